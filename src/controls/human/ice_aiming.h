#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {
class LineRenderer;
class Renderer;
}  // namespace Engine

namespace HockeyBase {
class HumanController;
class Player;
}  // namespace HockeyBase

namespace WexmoorGameControls {

class HumanGameControls;

/// Draws on the ice where the controlled skater's pass would go, where his shot is aimed and how
/// good it is, and what he is chasing. The lines take their points as (rink x, rink z, -height).
class IceAiming : public Engine::Component {
public:
    bool ShowPassLine = true;
    bool ShowShotLine = true;
    bool ShowChaseLine = true;
    Engine::Ref<Engine::LineRenderer> PassLineRenderer;
    Engine::Ref<Engine::LineRenderer> ShotLineRenderer;
    Engine::Ref<Engine::LineRenderer> ChaseLineRenderer;
    Engine::Ref<Engine::Renderer> ShotMarker;  ///< its material has "_TintRGB"

    // "Locked" is with a receiver.
    Engine::Color LowIntensityLockedPassColor;
    Engine::Color HighIntensityLockedPassColor;
    Engine::Color LowIntensityUnlockedPassColor;
    Engine::Color HighIntensityUnlockedPassColor;
    Engine::Color ChaseColor;
    Engine::Color ShotColorBehindGoalLine;
    Engine::Color ShotColorGoaliePulled;
    Engine::Color ShotColorWorst;
    Engine::Color ShotColorBest;
    float ShotColorAimXYRatio = 0.0f;        ///< 0 judges the aim by its height, 1 by its width
    float ShotColorAimDistanceRatio = 0.0f;  ///< 0 judges the shot by its distance, 1 by its aim
    float ShotAlpha = 0.5f;

    /// The middle of the goal that the user attacks.
    Engine::Vector2 HumanGoalCenterRinkPosition() const;
    float PuckDistanceFromGoal() const;
    float PuckNormalisedDistanceFromGoal() const;

private:
    void LateUpdate() override;
    void DrawPassLine(const HockeyBase::Player& skater);
    void DrawShotLine(const HockeyBase::Player& skater);
    Engine::Color ShotColor() const;
    bool IsChasing(const HockeyBase::Player& skater) const;

    Engine::Ref<HockeyBase::HumanController> _humanController;
    Engine::Ref<HumanGameControls> _humanGameControls;
};

}  // namespace WexmoorGameControls
