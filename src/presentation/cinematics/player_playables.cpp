/*
 * Turns timeline clips into orders for the player bound to their track. ProcessFrame runs on every
 * frame of a clip but calls Act only once, on the first frame that has a player; a pause arms it
 * again. Each Act places the player if its settings ask for that, then hands over to his state
 * manager or his motion, which carry the order on without further calls from here. The goalie
 * orders also draw on the match's shared supply of intro pucks.
 */
#include "presentation/cinematics/player_playables.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/teams/team.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"

namespace HockeyBase {

ENGINE_TYPE(PlayerPlayableIdleBehaviour)
    .Field("Avoidance", &PlayerPlayableIdleBehaviour::Avoidance)
    .Field("Position", &PlayerPlayableIdleBehaviour::Position)
    .Field("Heading", &PlayerPlayableIdleBehaviour::Heading)
    .Field("SetPositionAndHeading", &PlayerPlayableIdleBehaviour::SetPositionAndHeading)
    .Field("AdjustForTeamHeading", &PlayerPlayableIdleBehaviour::AdjustForTeamHeading)
    .Field("FlipAdjustedHeading", &PlayerPlayableIdleBehaviour::FlipAdjustedHeading);
ENGINE_TYPE(PlayerPlayableSkatingBehaviour)
    .Field("StartPosition", &PlayerPlayableSkatingBehaviour::StartPosition)
    .Field("StartVelocity", &PlayerPlayableSkatingBehaviour::StartVelocity)
    .Field("StartHeading", &PlayerPlayableSkatingBehaviour::StartHeading)
    .Field("SetPositionAndHeading", &PlayerPlayableSkatingBehaviour::SetPositionAndHeading);
// Naming the skating behaviour as the base brings in the start fields, which are therefore not
// repeated here or for the path.
ENGINE_TYPE(PlayerPlayableCirclePathBehaviour, PlayerPlayableSkatingBehaviour)
    .Field("CircleCenter", &PlayerPlayableCirclePathBehaviour::CircleCenter)
    .Field("CircleRadius", &PlayerPlayableCirclePathBehaviour::CircleRadius)
    .Field("CircleInitialAngle", &PlayerPlayableCirclePathBehaviour::CircleInitialAngle)
    .Field("CircleAngleSign", &PlayerPlayableCirclePathBehaviour::CircleAngleSign)
    .Field("Speed", &PlayerPlayableCirclePathBehaviour::Speed);
ENGINE_TYPE(PlayerPlayablePathBehaviour, PlayerPlayableSkatingBehaviour)
    .Field("Waypoints", &PlayerPlayablePathBehaviour::Waypoints)
    .Field("Speeds", &PlayerPlayablePathBehaviour::Speeds)
    .Field("MaxSpeeds", &PlayerPlayablePathBehaviour::MaxSpeeds)
    .Field("Loop", &PlayerPlayablePathBehaviour::Loop);
ENGINE_TYPE(PlayerPlayableAnimationBehaviour)
    .Field("AnimationState", &PlayerPlayableAnimationBehaviour::AnimationState)
    .Field("AnimationVariant", &PlayerPlayableAnimationBehaviour::AnimationVariant)
    .Field("SetAnimationVariant", &PlayerPlayableAnimationBehaviour::SetAnimationVariant)
    .Field("IsKinematic", &PlayerPlayableAnimationBehaviour::IsKinematic)
    .Field("SetIsKinematic", &PlayerPlayableAnimationBehaviour::SetIsKinematic)
    .Field("ObjectPosition", &PlayerPlayableAnimationBehaviour::ObjectPosition)
    .Field("SetObjectPosition", &PlayerPlayableAnimationBehaviour::SetObjectPosition)
    .Field("HeadingAngle", &PlayerPlayableAnimationBehaviour::HeadingAngle)
    .Field("ForwardVelocity", &PlayerPlayableAnimationBehaviour::ForwardVelocity)
    .Field("RightVelocity", &PlayerPlayableAnimationBehaviour::RightVelocity)
    .Field("SetHeadingAndVelocity", &PlayerPlayableAnimationBehaviour::SetHeadingAndVelocity);
ENGINE_TYPE(PlayerPlayableGoalieSaveBehaviour)
    .Field("InitialPuckPosition", &PlayerPlayableGoalieSaveBehaviour::InitialPuckPosition)
    .Field("PuckVelocity", &PlayerPlayableGoalieSaveBehaviour::PuckVelocity)
    .Field("MirrorX", &PlayerPlayableGoalieSaveBehaviour::MirrorX)
    .Field("MirrorZ", &PlayerPlayableGoalieSaveBehaviour::MirrorZ);

ENGINE_TYPE(PlayerPlayableIdleClip, Engine::TimelineClip)
    .Field("Template", &PlayerPlayableIdleClip::Template);
ENGINE_TYPE(PlayerPlayableCirclePathClip, Engine::TimelineClip)
    .Field("Template", &PlayerPlayableCirclePathClip::Template);
ENGINE_TYPE(PlayerPlayablePathClip, Engine::TimelineClip)
    .Field("Template", &PlayerPlayablePathClip::Template);
ENGINE_TYPE(PlayerPlayableAnimationClip, Engine::TimelineClip)
    .Field("Template", &PlayerPlayableAnimationClip::Template);
ENGINE_TYPE(PlayerPlayableGoalieSaveClip, Engine::TimelineClip)
    .Field("Template", &PlayerPlayableGoalieSaveClip::Template);
// This clip and the next list no template, because their behaviours have no settings to store.
ENGINE_TYPE(PlayerPlayableFormationClip, Engine::TimelineClip);
ENGINE_TYPE(PlayerPlayableGoalieClearPucksClip, Engine::TimelineClip);
ENGINE_TYPE(PlayerPlayableTrack, Engine::TimelineTrack);

void PlayerPlayableBehaviour::ProcessFrame(Engine::Component* binding) {
    if (_hasActed) return;
    auto* player = dynamic_cast<Player*>(binding);
    if (!player) return;
    // The flag is set only once a player is found, so an order given to an empty binding stays
    // pending until one is there.
    _hasActed = true;
    Act(*player);
}

void PlayerPlayableIdleBehaviour::Act(Player& player) {
    if (SetPositionAndHeading) {
        if (AdjustForTeamHeading) {
            // The team's direction of play decides the end of the rink. With a forward value of 1,
            // a Position.y of 10 becomes -10 and he faces (0, -1), or (0, 1) if flipped; with -1
            // it stays 10 and he faces (0, 1). The clip's own Heading is not used in this case.
            const float forward = player.team->forwardZValue;
            Position.y *= -forward;
            Heading = {0, FlipAdjustedHeading ? forward : -forward};
        }
        player.SetRinkPosition(Position);
        player.Motion().ForceHalt(RinkHeadingAngle(Heading));
    }
    // This part runs whether or not he was placed, so without placing he idles where he is. Idle
    // is started after the reset, to be the last order he is given.
    player.stateManager->Reset();
    player.stateManager->StartIdle(Avoidance);
}

// Without the flag he sets off from wherever he is, with the heading and speed he already has.
// Otherwise he is put down already skating, so that the clip need not show him speeding up from
// rest.
void PlayerPlayableSkatingBehaviour::PlaceAtStart(Player& player) const {
    if (!SetPositionAndHeading) return;
    player.SetRinkPosition(StartPosition);
    player.Motion().ForceCurrentState(RinkHeadingAngle(StartHeading), StartVelocity.x,
                                      StartVelocity.y, 0, AnimationState::Skate);
}

void PlayerPlayableCirclePathBehaviour::Act(Player& player) {
    // Placing comes before the movement order, so that the order starts from the new position and
    // speed.
    PlaceAtStart(player);
    player.stateManager->StartCircleMovement(CircleCenter, CircleRadius, CircleInitialAngle,
                                             CircleAngleSign, Speed);
}

void PlayerPlayablePathBehaviour::Act(Player& player) {
    PlaceAtStart(player);
    player.stateManager->StartPathMovement(Waypoints, Speeds, MaxSpeeds, Loop);
}

void PlayerPlayableFormationBehaviour::Act(Player& player) {
    // Every player is given the same argument, so nothing here tells one place from another; that
    // is left to his state manager.
    player.stateManager->StartGoToSetup({0, 0});
}

void PlayerPlayableAnimationBehaviour::Act(Player& player) {
    // Idle comes first, so that the animation, heading and position set below come after whatever
    // it sets and are not replaced by it.
    player.stateManager->StartIdle(AvoidanceOption::AllNormal);
    HockeyPlayerMotion& motion = player.Motion();
    // Both branches set the animation state; only the first also forces heading and velocity.
    // HeadingAngle is passed as it is, while the idle and skating orders convert a direction with
    // RinkHeadingAngle.
    if (SetHeadingAndVelocity) {
        motion.ForceCurrentState(HeadingAngle, ForwardVelocity, RightVelocity, 0, AnimationState);
    } else {
        motion.SetAnimationState(AnimationState);
    }
    // Each value has its own flag, so that zero or false can be an order too: IsKinematic false
    // with SetIsKinematic true switches it off, while without the flag it is left as it was.
    if (SetAnimationVariant) motion.SetAnimationVariant(AnimationVariant);
    if (SetIsKinematic) motion.SetRigidbodyIsKinematic(IsKinematic);
    if (SetObjectPosition) player.SetPosition(ObjectPosition);
}

void PlayerPlayableGoalieSaveBehaviour::Act(Player& player) {
    player.stateManager->StartIdle(AvoidanceOption::AllNormal);
    // One mirror serves both position and velocity, so the shot keeps its shape. With MirrorX
    // alone, a velocity of (3, 1, -20) becomes (-3, 1, -20); height is never mirrored.
    const Engine::Vector3 mirror(MirrorX ? -1 : 1, 1, MirrorZ ? -1 : 1);
    InitialPuckPosition *= mirror;
    PuckVelocity *= mirror;
    // Only a goalie's state manager can start a save. Any other player stays idle, though the puck
    // is still shot.
    if (auto* goalie = dynamic_cast<GoalieStateManager*>(player.stateManager.Get())) {
        // He is given the same numbers that the puck gets below, so his save matches the shot.
        goalie->StartSave(InitialPuckPosition, PuckVelocity);
    }

    Match& match = *player.team->match;
    // Once the intro pucks have run out he still makes his save, but with no puck. This test must
    // come before the next one is taken, as that is used without a check.
    if (!match.HasIntroPuckLeft()) return;
    Puck& puck = *match.GetNextIntroPuck();
    puck.Object().SetActive(true);
    puck.ResetPuck(InitialPuckPosition);
    // Velocity is set last, so that the reset cannot undo it.
    puck.SetVelocity(PuckVelocity);
}

void PlayerPlayableGoalieClearPucksBehaviour::Act(Player& player) {
    // Destroys the intro pucks of the whole match, not just those shot at this goalie.
    player.team->match->DestroyIntroPucks();
    // Cleared by hand, so that the flag does not outlast the pucks that are now gone.
    player.stateManager->puckInStealRange = false;
}

}  // namespace HockeyBase
