#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "players/motion/obstacle_avoidance.h"

namespace HockeyBase {

class HockeyPlayerMotion;

/// A way to face, given as a heading in degrees or as a rink vector.
struct Facing {
    Facing(float headingAngle) : angle(headingAngle) {}
    Facing(Engine::Vector2 direction);

    float angle;
};

/// Steering: turns "go there" into the desired values of the skating model, bent around obstacles.
///
/// `targetVelocity` is the speed wanted on arrival and `allowRange` the distance that counts as
/// arrived; `avoidanceLookahead` is in seconds. The 1D requests skate where they face; the 2D ones
/// also step sideways, to hold a facing. Without a facing he faces the target.
class PlayerMovementAI : public Engine::Component {
public:
    Engine::Ref<HockeyPlayerMotion> playerMotion;

    Engine::Vector3 Position() const;
    Engine::Vector2 RinkPosition() const;
    Engine::Vector2 RinkForward() const;
    float RinkForwardHeadingAngle() const;
    /// Where the last request sent him; empty once he is within its range.
    std::optional<Engine::Vector2> DesiredTarget() const { return _realDesiredTarget; }

    void WarpToTarget(Engine::Vector2 targetPoint, Facing targetFacing);

    /// Forwards or backwards, whichever arrives nearer the facing.
    void GoToTarget(Engine::Vector2 targetPoint, Facing targetFacing, float targetVelocity,
                    float maximumSpeed, AvoidanceOption avoidanceOption, float allowRange,
                    float avoidanceLookahead);
    void GoToTarget(Engine::Vector2 targetPoint, float targetVelocity, float maximumSpeed,
                    AvoidanceOption avoidanceOption, float allowRange, float avoidanceLookahead);
    void GoToTargetByForward(Engine::Vector2 targetPoint, Facing targetFacing, float targetVelocity,
                             float maximumSpeed, AvoidanceOption avoidanceOption, float allowRange,
                             float avoidanceLookahead);
    void GoToTargetByForward(Engine::Vector2 targetPoint, float targetVelocity, float maximumSpeed,
                             AvoidanceOption avoidanceOption, float allowRange,
                             float avoidanceLookahead);
    void GoToTargetByBackward(Engine::Vector2 targetPoint, Facing targetFacing,
                              float targetVelocity, float maximumSpeed,
                              AvoidanceOption avoidanceOption, float allowRange,
                              float avoidanceLookahead);
    void GoToVelocity1D(float targetVelocity, Facing targetFacing, float turnInterest,
                        AvoidanceOption avoidanceOption, float avoidanceLookahead);

    void GoToTarget2D(Engine::Vector2 targetPoint, Facing targetFacing, float targetVelocity,
                      float maximumSpeed, float turnInterest, AvoidanceOption avoidanceOption,
                      float allowRange, float avoidanceLookahead);
    void GoToTarget2D(Engine::Vector2 targetPoint, float targetVelocity, float maximumSpeed,
                      float turnInterest, AvoidanceOption avoidanceOption, float allowRange,
                      float avoidanceLookahead);
    void GoToVelocity2D(Engine::Vector2 targetVelocity, Facing targetFacing, float turnInterest,
                        AvoidanceOption avoidanceOption, float avoidanceLookahead);

    void Coast(Facing targetFacing, float turnInterest, AvoidanceOption avoidanceOption,
               float avoidanceLookahead, float deceleration);
    /// Keeps the desired heading, unless something is in the way.
    void Coast(AvoidanceOption avoidanceOption, float avoidanceLookahead, float deceleration);

private:
    struct Approach {
        Engine::Vector2 point;
        float facingAngle;
        float arrivalSpeed;
        float maximumSpeed;
        AvoidanceOption avoidance;
        float allowRange;
        float lookahead;
    };

    /// `travelSign` is 1 to skate forwards and -1 to skate backwards.
    void CurveIn(const Approach& approach, float travelSign);
    bool TryFlipTurn(Engine::Vector2 targetVelocity, float targetFacingAngle);
    /// Looks ahead along a velocity; true if the result holds a way round something.
    bool MustBend(AvoidanceOption avoidanceOption, Engine::Vector2 desiredVelocity,
                  float avoidanceLookahead);

    std::optional<Engine::Vector2> _realDesiredTarget;
    bool _approachesForwards = true;
    AvoidanceResult _closestAvoidanceResult;
};

}  // namespace HockeyBase
