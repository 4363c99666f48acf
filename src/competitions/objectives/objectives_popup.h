#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Championship {

class Objective;
class ObjectiveController;
class ObjectiveManager;
class ObjectivesPopup;

/// One objective in the list: icon, description, progress, reward, and its go and claim buttons.
/// A long-term entry stands for its whole ladder, and its arrows step through the levels.
class ObjectiveEntry : public Engine::Component {
public:
    enum class ButtonType {
        DailyGo,
        DailyClaim,
        LongTermGo,
        LongTermClaim,
        LongTermLeftArrow,
        LongTermRightArrow,
    };
    using TextRef = Engine::Ref<Engine::UI::Text>;
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Engine::UI::Image> Icon;
    TextRef Name, Desc;
    ObjectRef DailyProgressContainer;
    TextRef DailyTierText, DailyProgressText;
    Engine::Ref<Engine::UI::Image> DailyProgressSlider;
    ObjectRef LongTermProgressContainer;
    TextRef LongTermTierText, LongTermProgressText;
    Engine::Ref<Engine::UI::Image> LongTermProgressSlider;
    ObjectRef CompletedObject, DailyExpiredObject, LongTermExpiredObject;
    Engine::Ref<Engine::UI::Image> PackRewardImage;
    /// The pack's first, then one for each currency; each inside an object of its own.
    std::vector<TextRef> RewardsText;
    std::vector<ObjectRef> Buttons;  ///< by `ButtonType`

    void SetDailyObjective(std::shared_ptr<Objective> objective, ObjectivesPopup& popup);
    void SetLongTermObjectives(std::vector<std::shared_ptr<Objective>> group,
                               ObjectivesPopup& popup);
    Objective* GetObjective() const { return _objective.get(); }
    void RefreshObjective(std::shared_ptr<Objective> objective);

    void GoPressed();
    void ClaimPressed();
    void LeftArrowPressed();
    void RightArrowPressed();

private:
    void ShowIcon();
    void ShowDescription();
    void ShowProgress(bool daily);
    void ShowReward();
    void ShowButtons();
    /// Moves through the ladder by `step` levels, round from either end.
    void StepLevel(int step);
    ObjectiveController* Controller() const;

    Engine::Ref<ObjectivesPopup> _popup;
    std::shared_ptr<Objective> _objective;
    bool _daily = true;
    std::vector<std::shared_ptr<Objective>> _group;
};

/// The user's objectives in two views: the day's with the time until the next, and the long-term
/// ladders, one entry to a group.
class ObjectivesPopup : public Engine::Component {
public:
    Engine::Ref<ObjectiveController> ObjectiveController;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> ObjectivePrefab;
    std::vector<Engine::Ref<Engine::UI::Toggle>> Toggles;  ///< the second shows the long term
    Engine::Ref<Engine::SceneObject> TimerContainer;
    Engine::Ref<Engine::UI::Text> TimerText;
    Engine::Ref<Engine::SceneObject> ObjectivesContainer;

    /// Raised each time the popup opens; the first visit is an onboarding step.
    static Engine::Event<>& OnObjectivesSeen();

    void PopulateObjectives();
    void ResetObjectiveList();
    void ToggleChanged(bool isOn);
    void OnDailyObjectivesTimerRefresh();
    void RefreshTimer();
    void Close();
    /// Collected objectives last; the rest by type.
    static int CompletedCollectedComparator(const Objective& x, const Objective& y);

    const std::vector<Engine::Ref<ObjectiveEntry>>& Entries() const { return _entries; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool LongTermView() const;
    ObjectiveEntry& AddEntry();

    ObjectiveManager* _manager = nullptr;
    std::vector<Engine::Ref<ObjectiveEntry>> _entries;
    Engine::RoutineHandle _timer;
};

}  // namespace Championship
