#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "players/motion/animation_state.h"
#include "players/motion/avoidance_option.h"

namespace HockeyBase {

class Bench;
class HockeyPlayerIK;
class HumanController;
class Player;
class PlayerMovementAI;
class PlayerStateAutoplayRunAtGoal;
class PlayerStateDepossess;
class PlayerStateFloatClearance;
class PlayerStateGoToSetupPosition;
class PlayerStateHardClearance;
class PlayerStatePass;
class PlayerStatePrepareReceivePass;
class PlayerStateSlapShotRelease;
class PlayerStateWristShot;
class TeamAI;

/// The front door of a player's brain, which is an animator graph. A request hands its settings
/// to the state that will carry it out and sets a parameter; the graph acts at its next
/// evaluation. Requests to a hidden player are dropped, so a whole squad can be addressed.
class PlayerStateManager : public Engine::Component {
public:
    Engine::Ref<Player> player;
    Engine::Ref<PlayerMovementAI> playerMovementAI;
    Engine::Ref<HockeyPlayerIK> playerIK;
    Engine::Ref<TeamAI> teamAI;
    Engine::Ref<HumanController> activeHumanController;
    bool puckInStealRange = false;
    bool puckInPokeCheckRange = false;
    std::vector<Engine::Ref<Player>> playersInBodyCheckRange;  ///< opponents only
    bool PokeCheckChasing = false;
    bool BodyCheckChasing = false;
    bool GoingToBench = false;

    // Set pieces. An interest point is what he faces once he is in place.
    void StartIdle(AvoidanceOption avoidance = AvoidanceOption::AllNormal);
    void StartGoToSetup(Engine::Vector2 interestPoint);
    void WarpToSetup(Engine::Vector2 interestPoint,
                     std::optional<AnimationState> animationState = {});
    bool IsReadyAtSetupPoint(bool facingAlsoReady) const;
    void StartFaceoff();
    void StartFaceoffReady();
    void StartGoToBench(Bench* targetBench, bool urgent);
    void StopGoToBench();
    void WarpToBench(Bench* targetBench);
    void StartGoToGate(Engine::Vector2 gatePosition, Engine::Vector2 tunnelPosition);
    /// Out through the stadium's gate.
    static void GoToGate(PlayerStateManager& playerStateManager);
    void StartDumbCoast(float duration);
    void EndDumbCoast();
    void StartPathMovement(std::vector<Engine::Vector2> positions, std::vector<float> speeds,
                           std::vector<float> maxSpeeds, bool loop);
    void StartCircleMovement(Engine::Vector2 circleCenter, float circleRadius,
                             std::optional<float> circleInitialAngle, float circleAngleSign,
                             float speed);
    void StartCelebrate();
    void StartEndGameCelebrate();
    void StartJoinCelebrate(Player* playerToJoin);
    void StartDeject();

    // Flags. All read false while he is hidden.
    void SetPlayerPossession(bool hasPossession);
    bool GetPlayerPossession() const;
    void SetOwnTeamPossession(bool hasPossession);
    bool GetOwnTeamPossession() const;
    void SetOpposingTeamPossession(bool hasPossession);
    bool GetOpposingTeamPossession() const;
    void SetPlayerChaser(bool isChaser);
    bool GetPlayerChaser() const;
    void SetShootoutEnabled(bool enabled);
    bool GetShootoutEnabled() const;
    void SetHasEnteredShootoutEnabled(bool enabled);
    bool GetHasEnteredShootoutEnabled() const;
    /// What a value means depends on who has the puck: see movement_mode.h.
    void SetMovementMode(int movementMode);
    int GetMovementMode() const;
    /// Forgets pending actions and who has the puck.
    void Reset();
    virtual void ResetActions();

    // Passes. With `correctVelocity` the pass is bent to the team-mate it is aimed nearest to.
    void StartPass(Engine::Vector2 velocity, bool correctVelocity);
    void StartPass(Player* targetPlayer, float intensity);
    void StartPass(float intensity, bool longPass);
    void StartPass(Engine::Vector2 direction, float intensity, bool correctVelocity);
    /// `targetTime` is the game time at which the puck should be there.
    void StartReceivePass(Engine::Vector2 targetPosition, float targetTime);
    void StartOneTimerShot(float intensity);
    void TriggerOneTimerShot();
    Player* ChooseBestPassPlayerDirectional(bool longPass,
                                            std::optional<Engine::Vector2> rinkDirection);
    Player* ChooseBestPassPlayerFromOpportunity(float& opportunityValue, bool tryGuaranteePass);
    Player* ChooseBestPassPlayerCorrected(bool longPass, float intensity,
                                          std::optional<Engine::Vector2> rinkDirection);
    void SetCanDecidePass(bool canDecidePass);

    // Shots. A goal target is -1 to 1 across and up the mouth, as the shooter sees it.
    void StartWristShot(float intensity);
    void StartSlapShot();
    void ReleaseSlapShot(float intensity);
    void CancelSlapShot();
    void SetWristShotVelocity(Engine::Vector3 velocity);
    void SetWristShotTarget(Engine::Vector2 goalTarget);
    void SetWristShotIntensity(float intensity);
    void SetSlapShotVelocity(Engine::Vector3 velocity);
    void SetSlapShotTarget(Engine::Vector2 goalTarget);
    void SetSlapShotIntensity(float intensity);

    // Clearances.
    void StartFloatClearance();
    void StartHardClearance();
    void SetFloatClearanceVelocity(Engine::Vector3 velocity);
    void SetHardClearanceVelocity(Engine::Vector3 velocity);
    void SetFloatClearanceTargetPosition(Engine::Vector2 position);
    void SetHardClearanceTargetPosition(Engine::Vector2 position);

    // Checks, given and taken.
    void StartPokeCheck();
    void StartBodyCheck();
    void SetPokeCheckChaseState(bool pokeCheckChase);
    void SetBodyCheckChaseState(bool bodyCheckChase);
    void SetForceGuaranteePokeCheck(bool guarantee);
    void SetForceGuaranteeBodyCheck(bool guarantee);
    /// False if he cannot be checked.
    bool StartPokeChecked(Player* checkingPlayer, bool keepPuck, float intensity);
    bool StartBodyChecked(Player* checkingPlayer, bool keepPuck, float intensity);
    void EndChecked();
    void StartCheckTelegraph() { RequestActiveActionOverride(); }
    void DepossessFromStuckPuck();
    void SetAutoplayRunAtGoalSide(bool rightSide);
    /// Whether the body is in a pose from which an action can start.
    bool IsAnimationStateSafe() const;

    void StartHumanControl(HumanController* humanController);
    void EndHumanControl();
    /// True if a passive human takes his player back, in place of what the AI was about to do.
    bool RequestActiveActionOverride();
    void DoActiveAction(const std::function<void()>& action);
    void DoActionAfterRandomTime(std::function<void()> action, float maximumTime);

    Engine::AnimatorStateInfo GetCurrentStateInfo() const;
    /// The hash of the current state's short name: see brain_names.h.
    int GetCurrentStateHash() const;
    Engine::Vector2 RinkPosition() const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Engine::Animator& Brain() const;
    bool IsLive() const;
    void Fire(int trigger);
    void SetFlag(int parameter, bool value);
    bool GetFlag(int parameter) const;
    /// The graph's first behaviour of a class; null while he is hidden.
    template <class State>
    State* LiveState() const {
        return IsLive() ? Brain().GetBehaviour<State>() : nullptr;
    }
    /// What skaters and goalies both forget.
    void ResetCommonActions();

private:
    void LeaveTheIce(int trigger);
    bool CanAct() const;
    bool CanStartAction() const { return CanAct() && IsAnimationStateSafe(); }
    template <class Setup>
    void RequestPass(Setup setUp);
    void SetChaseState(bool& chasing, int parameter, bool chase);
    void FireActively(int trigger);
    PlayerStatePass* BoundPassState();
    PlayerStateGoToSetupPosition* GoToSetupState() const;
    PlayerStatePass* PassStateForQuery(std::string_view query, bool hasDirection);
    bool StartChecked(bool isBodyCheck, Player* checkingPlayer, bool keepPuck, float intensity);

    mutable Engine::Ref<Engine::Animator> _animator;
    // Owned by the animator, and known only while this component is enabled.
    PlayerStatePass* _passState = nullptr;
    std::vector<PlayerStatePrepareReceivePass*> _receivePassStates;
    std::vector<PlayerStateWristShot*> _wristShotStates;
    std::vector<PlayerStateSlapShotRelease*> _slapShotStates;
    PlayerStateFloatClearance* _floatClearanceState = nullptr;
    PlayerStateHardClearance* _hardClearanceState = nullptr;
    std::vector<PlayerStateDepossess*> _depossessStates;
    PlayerStateAutoplayRunAtGoal* _autoplayRunAtGoalState = nullptr;
    /// Asked after by every skater in every frame of a line-up; the brain keeps its behaviours.
    mutable PlayerStateGoToSetupPosition* _goToSetupState = nullptr;
};

}  // namespace HockeyBase
