#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/math/vector.h"

namespace HockeyBase {

class HockeyPlayerIK;
class HockeyPlayerMotion;
class HumanController;
class UserControls;
class Match;
class Player;
class PlayerMovementAI;
class PlayerStateManager;
class PossessionKeeping;
class Puck;
class Team;
class TeamAI;
class TeamDifficultySettings;
class TimeKeeping;
struct PlayerAttitude;

/// What every behaviour of a brain graph has: its player, the choice between the human's stick and
/// the AI, and the pace at which the AI thinks.
class PlayerStateBlank : public Engine::StateBehaviour {
public:
    enum class HumanMode {
        HumanWithoutDrive,  ///< an active human only keeps the AI out
        HumanWithDrive,     ///< an active human steers
        AI,                 ///< the AI runs whoever controls him
    };
    enum class AIThinkMode { Immediate, Delayed };

    HumanMode humanMode = HumanMode::HumanWithoutDrive;
    AIThinkMode thinkMode = AIThinkMode::Immediate;
    // Seconds to the first think, and between later ones, when thinking is delayed.
    float initialMinimumThinkTime = 0.0f;
    float initialMaximumThinkTime = 0.0f;
    float minimumThinkTime = 0.0f;
    float maximumThinkTime = 0.0f;
    bool humanAIFallback = true;  ///< the AI plays for a human's side when no human is driving

    /// For use before the graph has ever entered it.
    void GetStateManager(const Engine::Animator& animator);

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&) final;
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&) final;
    void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&) final { OnExit(); }
    void OnMachineEnter(Engine::Animator& animator) final;

protected:
    // On a machine, the first three also run for every state inside.
    virtual void OnEnter() {}
    virtual void OnFrame() { Step(); }
    virtual void OnExit() {}
    virtual void OnEnterMachine() {}

    virtual void OnHumanStateUpdate(HumanController& humanController);
    virtual void OnAIStateUpdate() {}

    /// Runs the human's update or the AI's, whichever is due.
    void Step();
    /// Starts the think timer, and takes the first step at once.
    void Begin();
    void Think();
    void Rethink();
    /// The human steers while he moves the stick, and the AI while he does not.
    void DriveOrThink(HumanController& humanController);
    /// Coasts straight on, while an action plays.
    void Glide();
    /// Turns a pass or shot animation towards a direction.
    void AimAnimation(Engine::Vector2 direction);

    PlayerStateManager& StateManager() const { return *_stateManager; }
    Engine::Animator& Brain() const { return *_brain; }
    Player& GetPlayer() const;
    PlayerMovementAI& Steering() const;
    HockeyPlayerMotion& PlayerMotion() const;
    HockeyPlayerIK& PlayerIK() const;
    const PlayerAttitude& Attitude() const;
    TeamAI& GetTeamAI() const;
    Team& GetTeam() const;
    Team& Opponents() const;
    const TeamDifficultySettings& Difficulty() const;
    Match& GetMatch() const;
    Puck& GetPuck() const;
    const TimeKeeping& Clock() const;
    const PossessionKeeping& Possession() const;

    Engine::Vector2 RinkPosition() const;
    /// The sign of the rink y that he attacks.
    float ForwardZ() const;
    Engine::Vector2 TeamHeading() const { return {0.0f, ForwardZ()}; }
    /// Whoever has the puck, on either side.
    Player* Carrier() const;
    /// The clock runs, or it is a shootout, where it never does.
    bool IsPuckLive() const;
    /// Null unless a human controls his side.
    UserControls* HumanControls() const;
    /// He is the one skater whom the human's controls are on.
    bool IsControlledByHuman() const;
    bool IsOnAutopilot() const;
    /// Whether anybody of the other side is within this distance.
    bool IsOpponentWithin(float distance) const;
    /// Degrees from his heading to a direction, positive to his right.
    float TurnTo(Engine::Vector2 direction) const;

private:
    void UpdateAI();

    Engine::Ref<PlayerStateManager> _stateManager;
    Engine::Ref<Engine::Animator> _brain;
    float _thinkTime = 0.0f;
};

/// A behaviour for a state: it takes its first step on entry.
class PlayerStateBase : public PlayerStateBlank {
protected:
    void OnEnter() override { Begin(); }
};

/// A behaviour for a machine: it goes on thinking at its own pace while the states inside change.
class PlayerStateMachineBase : public PlayerStateBlank {
protected:
    void OnEnterMachine() override { Begin(); }
};

/// How far a skater leans into his turns at this distance from what he is after: fully when close.
float TurnInterestAt(float distance, float least);

}  // namespace HockeyBase
