#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine::UI {
class RectTransform;
}
namespace WexmoorGameControls {

class HumanGameControls;
/// Shows how to aim after two unaimed shots in a row.
class TutorialAimShotTip : public Engine::Component {
public:
    Engine::Ref<HumanGameControls> HumanGameControls;
    Engine::Ref<Engine::SceneObject> AimShotTutorial;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShot(std::optional<Engine::Vector2> aim);

    int _unaimedShotCount = 0;
};

/// Tells a user without a chase button to hold a check button, after he has twice only tapped it
/// far from the puck.
class TutorialHoldButtonsToChase : public Engine::Component {
public:
    Engine::Ref<HumanGameControls> HumanGameControls;
    Engine::Ref<Engine::SceneObject> PokeCheckChaseTutorial;
    Engine::Ref<Engine::SceneObject> BodyCheckChaseTutorial;

private:
    struct Presses {
        float StartTime = 0.0f;
        int TapCount = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Watch(Engine::Event<>& start, Engine::Event<>& end, Presses& presses,
               Engine::Ref<Engine::SceneObject> tip);
    void OnChaseEnd(Presses& presses, Engine::SceneObject* tip);
    bool IsPuckPossessedByAIGoalkeeper() const;
    bool IsPuckFarAwayEnoughToWarrantMessage() const;

    Presses _pokeCheck;
    Presses _bodyCheck;
};

/// Keeps its element on top of the floating joypad.
class TutorialFloatingDpadTracker : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> TrackTransform;

private:
    void Update() override;
};

}  // namespace WexmoorGameControls
