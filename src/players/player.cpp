/*
 * Keeps one player's pose, abilities and reading of the play current and answers questions about
 * them. Each frame the pose is copied from the scene object into a cache; if he has a team and is
 * not sin-binned, attributes, steal range, attitude, metrics and condition then follow in that
 * order. Later steps lean on earlier ones: attitude needs the cached pose and fresh attributes,
 * while attributes use the condition as it stood before this frame's condition update. Some
 * queries fall back to 0, None or NeutralCenter without a team; others dereference it and need
 * one.
 */
#include "players/player.h"

#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/rink_space.h"
#include "match/rink/stadium.h"
#include "match/rules/offside_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/bench.h"
#include "match/teams/team.h"
#include "players/brain/player_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/motion/player_movement_ai.h"
#include "players/player_attributes.h"
#include "players/player_condition.h"
#include "players/player_data.h"
#include "players/player_metrics.h"
#include "players/player_tuning.h"
#include "players/rink_ends.h"
#include "players/sight_cone.h"

namespace HockeyBase {

using namespace Engine;

// The state manager and movement AI are marked required because UpdateStealRange() and Motion()
// dereference them without a check.
ENGINE_TYPE(Player, Engine::Component)
    .Field("playerData", &Player::playerData)
    .Field("recorder", &Player::recorder, kRequired)
    .Field("stateManager", &Player::stateManager, kRequired)
    .Field("movementAI", &Player::movementAI, kRequired)
    .Field("SpineTransform", &Player::SpineTransform)
    .Field("immuneToChecks", &Player::immuneToChecks)
    .Field("speedFactor", &Player::speedFactor);

namespace {

constexpr float kFeetBehindBody = 0.5f;
const Bounds kNeverCulled{Vector3(0), Vector3(500)};

}  // namespace

// Both are defined here, not in the header, because the unique_ptr members point to types that the
// header only forward-declares, and destroying them needs the full types.
Player::Player() = default;
Player::~Player() = default;

void Player::OnCreate() {
    ReadPose();
}

// The order matters. PlayerAttributes dereferences playerData in its constructor, so the data must
// exist first. The condition must exist before attributes->Update(), since Condition() answers 0
// without it and the first multiplier would carry the full condition penalty. Without a Team among
// his parents none of the three helpers is made, and Update() stops after the pose.
void Player::OnStart() {
    if (!playerData) {
        Log::Warning("Player has no player data assigned. Generating default player data.");
        playerData = std::make_shared<PlayerData>();
    }
    team = Object().GetComponentInParent<Team>();
    if (!team) return;
    metrics = std::make_unique<PlayerMetrics>(*this);
    condition = std::make_unique<PlayerCondition>(*this);
    attributes = std::make_unique<PlayerAttributes>(*this);
    attributes->Update();
}

void Player::Update() {
    ReadPose();
    // In the sin bin his pose stays current, but attributes, attitude and puckInStealRange keep
    // the values of his last full frame.
    if (sinBinned || !team) return;
    attributes->Update();
    UpdateStealRange();
    playerAttitude.Update(*this);
    UpdateDebugOptions();
    metrics->Update();
    condition->Update();
}

void Player::OnDestroy() {
    // With the team gone, Condition() returns 0 without touching the helper that is about to be
    // destroyed.
    NullOutTeam();
    metrics.reset();
    condition.reset();
}

// Refreshes the three cached values together so that they describe the same moment. A move made
// directly on the scene object shows up in the getters only after the next call.
void Player::ReadPose() {
    _cachedPosition = Object().Position();
    _cachedForward = Object().Forward();
    _cachedRinkForwardHeadingAngle = RinkHeadingAngle(_cachedForward);
}

void Player::SetPosition(Vector3 position) {
    _cachedPosition = position;
    Object().SetPosition(position);
}

// Updates vector, heading and object together. Forward() returns the vector exactly as passed,
// whatever its length, until the next ReadPose().
void Player::SetForward(Vector3 forward) {
    _cachedForward = forward;
    _cachedRinkForwardHeadingAngle = RinkHeadingAngle(forward);
    Object().SetRotation(LookRotation(forward));
}

void Player::SetRinkForwardHeadingAngle(float headingAngle) {
    SetRinkForward(RinkHeadingVector(headingAngle));
    // SetRinkForward() has just cached an angle worked back from the vector; this puts the
    // caller's exact value in its place.
    _cachedRinkForwardHeadingAngle = headingAngle;
}

// Tries two paths and keeps the first bone found. While neither exists it returns null and
// searches again on the next call, so callers must expect null.
SceneObject* Player::PuckBone() const {
    // Found late, because his skeleton is built after he is.
    if (!_puckTransform) _puckTransform = Object().Find("Bip001/PuckBone");
    if (!_puckTransform) _puckTransform = Object().Find("PuckBone");
    return _puckTransform;
}

// Reads the live object rather than the cached pose. With a forwardZValue of -1, a z of -12 gives
// 12. Needs a team.
float Player::CurrentTeamZ() const {
    return Object().Position().z * team->forwardZValue;
}

HockeyPlayerMotion& Player::Motion() const {
    return *movementAI->playerMotion;
}

Vector2 Player::Velocity() const {
    return Motion().CurrentVelocityVector();
}

bool Player::IsGoalieOrExtra() const {
    return playerData->position == PlayerPosition::GoalieOrExtra;
}

PlayerPosition Player::FormationPosition() const {
    return team ? linePosition : PlayerPosition::None;
}

Player* Player::ExpectedLinePlayer() const {
    return team->GetPreparedLinePlayer(linePosition);
}

Player* Player::ActivePlayer() const {
    return team->GetActivePlayer(linePosition);
}

std::string Player::FullName() const {
    return fmt::format("{0} {1}", team->Object().Name(), Object().Name());
}

float Player::Condition() const {
    return team && condition ? condition->Condition() : 0.0f;
}

// The same spot is a different zone for each side, so the team's forwardZValue decides. Without a
// team the answer is NeutralCenter.
RinkZone Player::ZoneOf(Vector2 rinkPosition) const {
    return team ? GetRinkZone(rinkPosition, team->forwardZValue) : RinkZone::NeutralCenter;
}

RinkZone Player::CurrentRinkZone() const {
    return ZoneOf(RinkPosition());
}

// Judges a point half a metre behind him: facing straight up the rink at z 20, he is tested at z
// 19.5. Offside() uses this, so leaning over the line is not enough.
RinkZone Player::CurrentRinkZoneOffsetToFeet() const {
    return ZoneOf(RinkPosition() - RinkForward() * kFeetBehindBody);
}

bool Player::Offside() const {
    if (!IsAttackingEnd(CurrentRinkZoneOffsetToFeet())) return false;
    const Match& match = *team->match;
    return match.GetRulebook()->offsideRule &&
           !match.StateManager->offsideKeeping->IsPuckInOffensiveZone(team->forwardZValue);
}

// Like the other attribute getters here, answers 0 until OnStart() has run in a team, so callers
// need no null check.
float Player::NormalisedSpeedAttribute() const {
    return attributes ? attributes->Speed() : 0.0f;
}

float Player::NormalisedStaminaAttribute() const {
    return attributes ? attributes->Stamina() : 0.0f;
}

float Player::NormalisedControlAttribute() const {
    return attributes ? attributes->Control() : 0.0f;
}

float Player::NormalisedPassingAttribute() const {
    return attributes ? attributes->Passing() : 0.0f;
}

float Player::NormalisedShootingAttribute() const {
    return attributes ? attributes->Shooting() : 0.0f;
}

float Player::NormalisedSavingAttributeLow() const {
    return attributes ? attributes->SavingLow() : 0.0f;
}

float Player::NormalisedSavingAttributeHigh() const {
    return attributes ? attributes->SavingHigh() : 0.0f;
}

float Player::NormalisedCheckingAttribute() const {
    return attributes ? attributes->Checking() : 0.0f;
}

float Player::NormalisedAggressionAttribute() const {
    return attributes ? attributes->Aggression() : 0.0f;
}

float Player::NormalisedAgilityAttribute() const {
    return attributes ? attributes->Agility() : 0.0f;
}

// The speed attribute is the match-adjusted one, so condition, difficulty and line boosts can
// change his pace from frame to frame.
float Player::GetNonSprintSpeed(float intensity) const {
    return FORWARD_VELOCITY_NON_SPRINT_RANGE.GetSampleLerp(NormalisedSpeedAttribute(), intensity) *
           speedFactor;
}

float Player::GetSprintSpeed(float intensity) const {
    return FORWARD_VELOCITY_SPRINT_RANGE.GetSampleLerp(NormalisedSpeedAttribute(), intensity) *
           speedFactor;
}

float Player::GetSidestepSpeed(float intensity) const {
    return SIDESTEP_VELOCITY_RANGE.GetSampleLerp(NormalisedSpeedAttribute(), intensity) *
           speedFactor;
}

// The puck speeds from here on leave out speedFactor, which scales only his skating.
float Player::GetPassSpeed(float intensity) const {
    return PASS_SPEED_RANGE.GetSampleLerp(NormalisedPassingAttribute(), intensity);
}

float Player::GetWristShotSpeed(float intensity) const {
    return WRIST_SHOT_SPEED_RANGE.GetSampleLerp(NormalisedPassingAttribute(), intensity);
}

float Player::GetSlapShotSpeed(float intensity) const {
    return SLAP_SHOT_SPEED_RANGE.GetSampleLerp(NormalisedShootingAttribute(), intensity);
}

float Player::GetSnapShotSpeed(float intensity) const {
    return SNAP_SHOT_SPEED_RANGE.GetSampleLerp(NormalisedShootingAttribute(), intensity);
}

float Player::GetFloatClearanceSpeed(float intensity) const {
    return FLOAT_CLEARANCE_SPEED_RANGE.GetSampleLerp(NormalisedPassingAttribute(), intensity);
}

float Player::GetHardClearanceSpeed(float intensity) const {
    return HARD_CLEARANCE_SPEED_RANGE.GetSampleLerp(NormalisedPassingAttribute(), intensity);
}

// Counts skaters of both teams, since a team-mate blocks the way as well. Each cone is tested
// separately, so a man inside both is counted in both totals. Needs a team.
Player::BlockingPlayerCount Player::GetBlockingPlayerCount(Vector2 targetPosition,
                                                           float blockAngleRangeA,
                                                           float blockAngleRangeB) const {
    const SightCone coneA(RinkPosition(), targetPosition, blockAngleRangeA);
    const SightCone coneB(RinkPosition(), targetPosition, blockAngleRangeB);
    BlockingPlayerCount count;
    for (const Team* side : {team.Get(), team->OpposingTeam()}) {
        for (const Player* other : side->ActiveRinkPlayers()) {
            // Goalies are left out, so the one guarding the target net does not count as a
            // blocker.
            if (other == this || other->IsGoalieOrExtra()) continue;
            count.countRangeA += coneA.Contains(other->RinkPosition());
            count.countRangeB += coneB.Contains(other->RinkPosition());
        }
    }
    return count;
}

// Possession alone is enough. Otherwise the puck must be low, near and in front of him, all three
// at once. Distance is compared squared to spare a root, and toPuck keeps its height, so a raised
// puck also widens the angle to his flat forward direction.
void Player::UpdateStealRange() {
    const Vector3 puck = team->match->GetPuck()->Position();
    const Vector3 toPuck = puck - Position();
    stateManager->puckInStealRange =
        stateManager->GetPlayerPossession() ||
        (puck.y <= POKE_CHECK_MAX_HEIGHT &&
         SqrLength(toPuck) <= POKE_CHECK_DISTANCE * POKE_CHECK_DISTANCE &&
         Angle(RinkToWorldVector(RinkForward()), toPuck) <= POKE_CHECK_MAX_ANGLE);
}

// Parks skaters of a disabled team at the side, spread along z by shirt number: number 17 stands
// at z 17. This repeats each frame, so anything that moves them back is undone. Goalies stay where
// they are.
void Player::UpdateDebugOptions() {
    const bool isParked = team->IsDisabled() || (team->IsDisabledExceptCenter() &&
                                                 playerData->position != PlayerPosition::Center);
    if (isParked && IsOutfield()) {
        SetRinkPosition({kRinkWidth, static_cast<float>(playerData->ShirtNumber)});
    }
}

bool Player::IsVisible() const {
    return Object().IsActiveSelf();
}

void Player::SetVisible(bool visible) {
    Object().SetActive(visible);
    // Both benches are told to let him go, as nothing here records which of them he sat on.
    if (!visible || !team) return;
    const TeamObjectCollection& benches = team->PermanentTeamObjects();
    benches.regularBench->VacateBench(this);
    benches.sinBinBench->VacateBench(this);
}

// Switching culling off gives each mesh a huge box; switching it on restores the saved one. The
// first call must save the bounds before any are overwritten. They are matched by index, so the
// meshes and their order must stay the same afterwards.
void Player::SetMeshCulling(bool enabled) {
    const auto meshes = Object().GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (_meshBounds.empty()) {
        for (const auto* mesh : meshes) _meshBounds.push_back(mesh->LocalBounds());
    }
    for (size_t i = 0; i < meshes.size(); ++i) {
        // Only restoring needs a saved entry. With three saved and four meshes found, the first
        // three are restored before the error ends the loop.
        if (enabled && i >= _meshBounds.size()) {
            Log::Error("New meshes have been added during execution, this isn't supported");
            return;
        }
        meshes[i]->SetLocalBounds(enabled ? _meshBounds[i] : kNeverCulled);
    }
}

}  // namespace HockeyBase
