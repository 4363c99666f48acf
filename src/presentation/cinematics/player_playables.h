#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "players/motion/animation_state.h"
#include "players/motion/avoidance_option.h"
#include "presentation/cinematics/templated_clip.h"

namespace HockeyBase {

class Player;

/// Is bound to one `Player`.
class PlayerPlayableTrack : public Engine::TimelineTrack {};

/// Gives the track's player one order as its clip begins; his own skating carries it out.
class PlayerPlayableBehaviour : public Engine::PlayableBehaviour {
public:
    void ProcessFrame(Engine::Component* binding) final;
    void OnPause() final { _hasActed = false; }

private:
    virtual void Act(Player& player) = 0;

    bool _hasActed = false;
};

class PlayerPlayableIdleBehaviour : public PlayerPlayableBehaviour {
public:
    AvoidanceOption Avoidance = AvoidanceOption::AllNormal;
    Engine::Vector2 Position, Heading;
    bool SetPositionAndHeading = true;
    /// A positive `Position.y` is then in his team's own half, and he faces its goal.
    bool AdjustForTeamHeading = false;
    bool FlipAdjustedHeading = false;

private:
    void Act(Player& player) override;
};

/// An order to skate, from a flying start if it sets his position.
class PlayerPlayableSkatingBehaviour : public PlayerPlayableBehaviour {
public:
    Engine::Vector2 StartPosition, StartHeading;
    Engine::Vector2 StartVelocity;  ///< forward and to the right
    bool SetPositionAndHeading = true;

protected:
    void PlaceAtStart(Player& player) const;
};

class PlayerPlayableCirclePathBehaviour : public PlayerPlayableSkatingBehaviour {
public:
    Engine::Vector2 CircleCenter;
    float CircleRadius = 1;
    float CircleInitialAngle = 0;
    float CircleAngleSign = 1;
    float Speed = 1;

private:
    void Act(Player& player) override;
};

class PlayerPlayablePathBehaviour : public PlayerPlayableSkatingBehaviour {
public:
    std::vector<Engine::Vector2> Waypoints;
    std::vector<float> Speeds, MaxSpeeds;
    bool Loop = true;

private:
    void Act(Player& player) override;
};

/// Sends him to his place for the faceoff.
class PlayerPlayableFormationBehaviour : public PlayerPlayableBehaviour {
private:
    void Act(Player& player) override;
};

class PlayerPlayableAnimationBehaviour : public PlayerPlayableBehaviour {
public:
    HockeyBase::AnimationState AnimationState = AnimationState::Skate;
    int AnimationVariant = 0;
    bool SetAnimationVariant = false;
    bool IsKinematic = false;
    bool SetIsKinematic = false;
    Engine::Vector3 ObjectPosition;
    bool SetObjectPosition = false;
    float HeadingAngle = 0, ForwardVelocity = 0, RightVelocity = 0;
    bool SetHeadingAndVelocity = false;

private:
    void Act(Player& player) override;
};

/// Shoots one of the match's intro pucks at a goalie.
class PlayerPlayableGoalieSaveBehaviour : public PlayerPlayableBehaviour {
public:
    Engine::Vector3 InitialPuckPosition, PuckVelocity;
    bool MirrorX = false, MirrorZ = false;

private:
    void Act(Player& player) override;
};

class PlayerPlayableGoalieClearPucksBehaviour : public PlayerPlayableBehaviour {
private:
    void Act(Player& player) override;
};

class PlayerPlayableIdleClip : public TemplatedClip<PlayerPlayableIdleBehaviour> {};
class PlayerPlayableCirclePathClip : public TemplatedClip<PlayerPlayableCirclePathBehaviour> {};
class PlayerPlayablePathClip : public TemplatedClip<PlayerPlayablePathBehaviour> {};
class PlayerPlayableFormationClip : public TemplatedClip<PlayerPlayableFormationBehaviour> {};
class PlayerPlayableAnimationClip : public TemplatedClip<PlayerPlayableAnimationBehaviour> {};
class PlayerPlayableGoalieSaveClip : public TemplatedClip<PlayerPlayableGoalieSaveBehaviour> {};
class PlayerPlayableGoalieClearPucksClip
    : public TemplatedClip<PlayerPlayableGoalieClearPucksBehaviour> {};

}  // namespace HockeyBase
