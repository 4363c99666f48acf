#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "players/player_position.h"
#include "shell/min_max_range.h"

namespace Engine {
class LightCone;
}

namespace HockeyBase {

class Player;
class StadiumLightBase;

/// Something that a show light does. It runs only while the light's group is on.
class StadiumLightBehaviourBase : public Engine::Component {
public:
    virtual void UpdateBehaviour() = 0;

protected:
    void OnCreate() override;

    Engine::Ref<StadiumLightBase> _stadiumLight;
};

/// Faces the stadium's camera, and grows as that looks straight at it.
class StadiumLightBehaviourBillboardFaceCamera : public StadiumLightBehaviourBase {
public:
    float WidthScale = 1.0f;
    float HeightScale = 1.0f;
    float ZRotation = 30.0f;
    float HighlightConeSize = 10.0f;
    float MinimumSize = 1.0f;
    float MaximumSize = 10.0f;

    void UpdateBehaviour() override;
};

class StadiumLightBehaviourDisableAfterDuration : public StadiumLightBehaviourBase {
public:
    float Duration = 0.0f;  ///< seconds of game time

    void UpdateBehaviour() override;

private:
    float _elapsed = 0.0f;
};

/// Sweeps about the way that it pointed at first.
class StadiumLightBehaviourSineMovement : public StadiumLightBehaviourBase {
public:
    Shell::MinMaxRangeFloat AmplitudeXRange, AmplitudeYRange;  ///< degrees of pitch and of yaw
    Shell::MinMaxRangeFloat SpeedXRange, SpeedYRange;          ///< radians of phase a frame

    void UpdateBehaviour() override;

private:
    void OnStart() override;

    Engine::Vector2 _speed, _amplitude, _phase;
    Engine::Vector3 _startRotation;
};

/// Follows whoever plays this position when the light first looks.
class StadiumLightBehaviourTrackPlayer : public StadiumLightBehaviourBase {
public:
    bool HomeTeam = false;
    HockeyBase::PlayerPosition PlayerPosition{};
    bool DisableLightWhenPlayerOutOfBounds = false;

    void UpdateBehaviour() override;

private:
    void OnCreate() override;

    Engine::Ref<Player> _player;
    Engine::Ref<Engine::LightCone> _lightBeam;
};

}  // namespace HockeyBase
