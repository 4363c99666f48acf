#pragma once

#include "players/brain/player_state_base.h"

// Holding a place in the formation, with or without an eye on the opponents.
namespace HockeyBase {

struct Facing;

/// Skates to his point of the formation; a goalie takes up his place in front of the net.
class PlayerStateFollowFormation : public PlayerStateBase {
protected:
    void OnAIStateUpdate() override;

    Engine::Vector2 FormationPoint() const;
    void FollowFormationPositionNormal(Engine::Vector2 target);
    void FollowFormationGoalie(bool stayOnGoalLine);
    void FollowFormationPositionGoalie(Engine::Vector2 target);
    /// Moves with the play, stepping sideways or backwards to hold a facing.
    void ShadowPlay(Engine::Vector2 target, Facing facing);
    /// How fast he arrives at `target`: with the play, but never faster than he can stop there,
    /// going the `way` he is sent (straight at it if none is given).
    float SpeedOfPlayAt(Engine::Vector2 target, Engine::Vector2 way) const;
    float SpeedOfPlayAt(Engine::Vector2 target) const;

private:
    bool IsGoalUnthreatened(Engine::Vector2 home) const;
    float GoalieHeadingTowards(Engine::Vector2 direction) const;
};

/// The same, under a mode of its own, which the defenders read as a second man on a break.
class PlayerStateQuickBreak : public PlayerStateFollowFormation {};

/// Lets nearby opponents push him off his formation point, to be free for a pass.
class PlayerStateFindSpace : public PlayerStateFollowFormation {
protected:
    void OnAIStateUpdate() override;

private:
    Engine::Vector2 FindSpace(float avoidDistance, float avoidScale, Engine::Vector2 slot) const;
};

/// Leaves his formation point to get goal side of the opponents near it.
class PlayerStateMark : public PlayerStateFollowFormation {
protected:
    void OnHumanStateUpdate(HumanController& human) override { DriveOrThink(human); }
    void OnAIStateUpdate() override;

private:
    void MarkNormal();
    Engine::Vector2 CoverShift() const;
};

/// The assisted chase: keeps the human's skater tight on the carrier, whatever the stick says.
class PlayerStateMarkClose : public PlayerStateFollowFormation {
public:
    bool AimForPuck = false;
    bool ForceAimAtTarget = false;

protected:
    void OnEnter() override;
    void OnHumanStateUpdate(HumanController&) override { OnAIStateUpdate(); }
    void OnAIStateUpdate() override;
};

}  // namespace HockeyBase
