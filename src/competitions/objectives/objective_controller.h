#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "competitions/objectives/objective_definition.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/drawing/sprite.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Economy {
class CurrencyReceivedPopup;
class PackOpening;
}  // namespace Economy

namespace Championship {

class ObjectiveManager;

/// How the objectives screen shows one type of objective, and where its go button leads.
struct ObjectiveTypeStyle {
    enum class ObjectiveIcon {
        Matches,
        Goals,
        Player,
        Captain,
        AltCaptain,
        Shutouts,
        Increase,
        TeamLine,
        Trade,
        CardPack,
        Arena,
        Seating,
        Scoreboard,
        Trophies,
        DailyGoals,
    };
    static constexpr int kIconCount = 15;

    ObjectiveIcon Icon = ObjectiveIcon::Matches;
    std::string I2Term;
    Engine::Ref<Engine::SceneObject> GoMenu;  ///< none: no go button
    Engine::Ref<Engine::SceneObject> GoActiveToggle;
    int FlowType = 0;  ///< a `MenuNavigation::FlowType`
    Engine::Ref<Engine::SceneObject> GoPopup;
    Engine::Ref<Engine::SceneObject> ScrollTo;
};

/// Fills the objective lists from the designers' pools: the long-term list once, and the day's
/// lists whenever a day has ended and its rewards have been claimed.
class ObjectiveController : public Engine::Component {
public:
    using Definitions = std::vector<std::shared_ptr<ObjectiveDefinition>>;
    using ObjectiveIcon = ObjectiveTypeStyle::ObjectiveIcon;

    /// One random objective from each pool that is not empty, once the progress log holds
    /// `AfterProgressEvent`.
    struct DailyObjectiveSettings {
        std::string AfterProgressEvent;  ///< empty: always
        std::string SetProgressEvent;    ///< logged when the set is used; empty: none
        Definitions Pool1, Pool2, Pool3;
    };

    static constexpr float kRefreshInterval = 0.5f;  ///< seconds

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Economy::PackOpening> PackOpeningScript;
    Engine::Ref<Economy::CurrencyReceivedPopup> CurrencyReceivedPopup;
    Definitions DailyPool, MetaPool, LongTermPool;
    std::vector<DailyObjectiveSettings> RandomDaily;

    // What the objectives screen shows, each row under the name of what it shows.
    std::map<Objective::ObjectiveType, ObjectiveTypeStyle> ObjectiveTypeStyle;
    std::map<HockeyBase::FormationType, std::string> ObjectiveStrategyTerms;
    std::map<ObjectiveIcon, Engine::UI::Sprite> ObjectiveIcons;
    std::map<Economy::Pack::PackType, Engine::UI::Sprite> PackRewardSprites;

    bool UseDebugDayLength = false;
    int DebugDayMinutes = 10;
    bool AssignAllDailyGoals = false;  ///< every daily definition at once, for testing them

    Engine::Event<> OnDailyObjectivesTimerRefresh;

    void GenerateObjectives();
    void GenerateLongTermObjectives();
    void GenerateDailyObjectives();
    bool ShouldGenerateDailyObjectives() const;
    /// The last set whose event has happened; null if none has.
    const DailyObjectiveSettings* FindRandomDailySettings() const;
    void DailyObjectivesTimerRefresh() { OnDailyObjectivesTimerRefresh(); }
    void Refresh();
    void OnSquadChanged();
    void DebugTestAllDailyGoals();

    /// Null where the designers gave the type no row.
    const struct ObjectiveTypeStyle* StyleOf(Objective::ObjectiveType type) const;

private:
    template <class>
    friend struct TypeTable;

    void OnStart() override;
    void OnEnable() override;
    Engine::Routine GenerateWhenLoaded();
    /// Empties the day's lists and sets the start of the day when there were none.
    void BeginDay();
    void FinishDay();

    ObjectiveManager* _manager = nullptr;
    bool _squadListenerAdded = false;
    bool _timerSeenAtZero = false;
    bool _firstGenerationDone = false;
};

}  // namespace Championship
