/*
 * Routes each update of a player's brain graph either to the human who drives him or to the AI.
 * The engine's callbacks find his components and call the virtual hooks; Begin and Step then
 * choose between OnHumanStateUpdate and OnAIStateUpdate, with a countdown that spaces out delayed
 * thinking. The accessors dereference link after link from the state manager, so they need
 * GetStateManager to have run, and those that reach past the player need him to have a team.
 */
#include "players/brain/player_state_base.h"

#include "engine/scene/scene_object.h"
#include "match/teams/user_controls.h"
#include "players/brain/state_world.h"

namespace HockeyBase {

using namespace Engine;

ENGINE_ENUM(PlayerStateBlank::HumanMode).Values({"HumanWithoutDrive", "HumanWithDrive", "AI"});
ENGINE_ENUM(PlayerStateBlank::AIThinkMode).Values({"Immediate", "Delayed"});

ENGINE_TYPE(PlayerStateBlank, Engine::StateBehaviour)
    .Field("humanMode", &PlayerStateBlank::humanMode)
    .Field("thinkMode", &PlayerStateBlank::thinkMode)
    .Field("initialMinimumThinkTime", &PlayerStateBlank::initialMinimumThinkTime)
    .Field("initialMaximumThinkTime", &PlayerStateBlank::initialMaximumThinkTime)
    .Field("minimumThinkTime", &PlayerStateBlank::minimumThinkTime)
    .Field("maximumThinkTime", &PlayerStateBlank::maximumThinkTime)
    .Field("humanAIFallback", &PlayerStateBlank::humanAIFallback);
ENGINE_TYPE(PlayerStateBase, PlayerStateBlank);
ENGINE_TYPE(PlayerStateMachineBase, PlayerStateBlank);

void PlayerStateBlank::GetStateManager(const Animator& animator) {
    // Once the manager is found, the animator passed in is ignored, and both components stay as
    // they were first looked up.
    if (_stateManager) return;
    _stateManager = animator.Object().GetComponent<PlayerStateManager>();
    _brain = animator.Object().GetComponent<Animator>();
}

void PlayerStateBlank::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    GetStateManager(animator);
    OnEnter();
}

void PlayerStateBlank::OnStateUpdate(Animator&, const AnimatorStateInfo&) {
    // A brain can be evaluated before its player has started, and after his team has gone.
    if (GetPlayer().team) OnFrame();
}

void PlayerStateBlank::OnMachineEnter(Animator& animator) {
    GetStateManager(animator);
    OnEnterMachine();
}

// PlayerStateBase calls this on every state entry, PlayerStateMachineBase only on machine entry.
// The timer has to be set before the step, because Step already counts it down: with both initial
// times at 0 a delayed AI still acts on entry, while with 0.5 it waits about half a second.
void PlayerStateBlank::Begin() {
    if (thinkMode == AIThinkMode::Delayed) Think();
    // The entry callbacks do not check for a team as OnStateUpdate does, and Step may ask for it.
    if (GetPlayer().team) Step();
}

// An active human comes first. With a passive one or none, the AI acts if humanAIFallback is set
// or the side is not under human control; otherwise nothing happens in this update.
void PlayerStateBlank::Step() {
    if (humanMode != HumanMode::AI) {
        HumanController* human = StateManager().activeHumanController;
        if (human && human->active) return OnHumanStateUpdate(*human);
        if (!humanAIFallback && GetTeam().humanControl) return;
    }
    UpdateAI();
}

void PlayerStateBlank::UpdateAI() {
    if (thinkMode == AIThinkMode::Immediate) return OnAIStateUpdate();
    // Counts only the updates that reach the AI, so time in which a human steers brings the next
    // think no closer.
    _thinkTime -= Time::Delta();
    if (_thinkTime > 0) return;
    OnAIStateUpdate();
    Rethink();
}

void PlayerStateBlank::Think() {
    _thinkTime = Random::Range(initialMinimumThinkTime, initialMaximumThinkTime);
}

void PlayerStateBlank::Rethink() {
    // Adding, rather than setting, carries a frame's overshoot into the next wait: from 0.01 a
    // frame of 0.03 leaves -0.02, and an interval of 0.5 then makes 0.48.
    _thinkTime += Random::Range(minimumThinkTime, maximumThinkTime);
}

void PlayerStateBlank::OnHumanStateUpdate(HumanController& human) {
    if (humanMode == HumanMode::HumanWithoutDrive) return;
    constexpr auto kNone = AvoidanceOption::None;
    const Facing ahead = PlayerMotion().CurrentHeadingAngle();
    if (human.desiredCoast) {
        // While the stick is held, the coast follows human.currentVelocity, which the end of this
        // method refreshes, and not the direction of the stick.
        Steering().Coast(human.IsSteering() ? Facing(human.currentVelocity) : ahead, 1, kNone, 1,
                         1);
    } else if (human.IsSteering()) {
        const float intensity = Length(human.desiredVelocityIntensity);
        const float speed = Lerp(GetPlayer().GetNonSprintSpeed(intensity),
                                 GetPlayer().GetSprintSpeed(intensity), human.desiredSprint);
        Steering().GoToVelocity1D(speed, human.desiredVelocityIntensity, 1, kNone, 1);
    } else {
        Steering().GoToVelocity1D(0, ahead, 1, kNone, 1);
    }
    human.currentVelocity = PlayerMotion().CurrentVelocityVector();
}

void PlayerStateBlank::DriveOrThink(HumanController& human) {
    if (human.IsSteering()) {
        // The qualified name bypasses virtual dispatch: an override of OnHumanStateUpdate that
        // calls DriveOrThink would otherwise call itself without end. The other branch goes
        // straight to OnAIStateUpdate and ignores the think timer.
        PlayerStateBlank::OnHumanStateUpdate(human);
    } else {
        OnAIStateUpdate();
    }
}

void PlayerStateBlank::Glide() {
    Steering().Coast(PlayerMotion().CurrentHeadingAngle(), 1, AvoidanceOption::None, 1,
                     COAST_DECELERATION);
}

void PlayerStateBlank::AimAnimation(Vector2 direction) {
    constexpr float kDegreesPerStep = 45.0f;
    // The direction is counted in steps of 45 degrees: 90 to the right becomes 2, and 45 to the
    // left becomes -1.
    PlayerMotion().SetActionDirection(TurnTo(direction) / kDegreesPerStep);
}

Player& PlayerStateBlank::GetPlayer() const {
    return *_stateManager->player;
}

PlayerMovementAI& PlayerStateBlank::Steering() const {
    return *_stateManager->playerMovementAI;
}

HockeyPlayerMotion& PlayerStateBlank::PlayerMotion() const {
    return *Steering().playerMotion;
}

HockeyPlayerIK& PlayerStateBlank::PlayerIK() const {
    return *_stateManager->playerIK;
}

const PlayerAttitude& PlayerStateBlank::Attitude() const {
    return GetPlayer().playerAttitude;
}

TeamAI& PlayerStateBlank::GetTeamAI() const {
    return *GetTeam().teamAI;
}

Team& PlayerStateBlank::GetTeam() const {
    return *GetPlayer().team;
}

Team& PlayerStateBlank::Opponents() const {
    return *GetTeam().OpposingTeam();
}

const TeamDifficultySettings& PlayerStateBlank::Difficulty() const {
    return *GetTeam().teamDifficultySettings;
}

Match& PlayerStateBlank::GetMatch() const {
    return *GetTeam().match;
}

Puck& PlayerStateBlank::GetPuck() const {
    return *GetMatch().GetPuck();
}

const TimeKeeping& PlayerStateBlank::Clock() const {
    return *GetMatch().StateManager->timeKeeping;
}

const PossessionKeeping& PlayerStateBlank::Possession() const {
    return *GetMatch().StateManager->possessionKeeping;
}

Vector2 PlayerStateBlank::RinkPosition() const {
    return GetPlayer().RinkPosition();
}

float PlayerStateBlank::ForwardZ() const {
    return GetTeam().forwardZValue;
}

Player* PlayerStateBlank::Carrier() const {
    return GetPuck().PossessionPlayer();
}

bool PlayerStateBlank::IsPuckLive() const {
    return Clock().inPlay || Clock().IsShootout();
}

UserControls* PlayerStateBlank::HumanControls() const {
    return GetTeam().humanControl ? GetTeam().userControls.Get() : nullptr;
}

bool PlayerStateBlank::IsOnAutopilot() const {
    return HumanControls() && HumanControls()->AutopilotActive();
}

float PlayerStateBlank::TurnTo(Vector2 direction) const {
    return DeltaAngle(PlayerMotion().CurrentHeadingAngle(), Facing(direction).angle);
}

bool PlayerStateBlank::IsControlledByHuman() const {
    UserControls* controls = HumanControls();
    return controls && controls->GetHumanController()->ControlledPlayer() == &GetPlayer();
}

bool PlayerStateBlank::IsOpponentWithin(float distance) const {
    return std::ranges::any_of(Opponents().ActiveRinkPlayers(), [&](const Player* opponent) {
        // Comparing squares saves the root, and an opponent at exactly this distance does not
        // count. For a distance of 3, one who is 2 away on both axes gives 8 against 9 and is
        // within.
        return SqrLength(opponent->RinkPosition() - RinkPosition()) < distance * distance;
    });
}

float TurnInterestAt(float distance, float least) {
    // The far bound comes first, so the result rises as the distance falls: 5 gives least, 0.5
    // gives 1, and 2.75 with a least of 0.2 is halfway, at 0.6.
    return Lerp(least, 1.0f, InverseLerp(5, 0.5f, distance));
}

}  // namespace HockeyBase
