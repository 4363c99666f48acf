#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "players/player_position.h"

namespace HockeyBase {

class Player;
class PlayerStateManager;
class Puck;
class Team;
class TimeKeeping;
struct Formation;
struct FormationData;
struct Position;

/// One side's coach. Each frame it picks the next line, the formation, the chaser and how hard to
/// defend, and it tells the players where the formation wants them.
class TeamAI : public Engine::Component {
public:
    enum class Tactic { Normal, FullDefense, DesperateOffense };
    struct FormationChoice {
        std::string_view name;
        bool xFlip = false;
    };
    using Players = std::vector<Engine::Ref<Player>>;
    using PlayerAction = std::function<void(PlayerStateManager&)>;
    using TeamPlayerAction = std::function<void(TeamAI&, PlayerStateManager&)>;

    Engine::Ref<Team> team;
    Tactic tactic = Tactic::Normal;
    float chaseDelay = 0.0f;  ///< seconds until anybody may chase
    float checkDelay = 0.0f;  ///< seconds until anybody may check
    bool training = false;
    bool possession = false;
    bool LockChaserSelection = false;  ///< kept for the human's controls
    bool CurrentFormationXFlip = false;
    Engine::Ref<Player> ExpectedNextPossessionPlayer;  ///< the receiver of a pass under way
    float ExpectedNextPossessionPlayerTime = 0.0f;     ///< the game time at which that lapses

    /// Loaded at first use and shared by all teams.
    static const FormationData& FORMATION_DATA();

    /// The unit vector towards the end it attacks.
    Engine::Vector2 TeamHeading() const;
    TeamAI* OpposingTeamAI() const;
    /// Skaters on the ice, an extra attacker included.
    int ForwardPlayerCount() const;
    // Goalies never count.
    Player* NearestPlayerToPuck() const;
    Player* NearestPlayerToPuckNotBehindOwnGoalLine() const;
    Player* CurrentChaser() const { return _currentChaser; }
    /// As last worked out, which is not while nobody may chase.
    Player* QuickestToPuck() const { return _quickestToPuck; }

    std::string_view CurrentFormationName() const;
    /// A formation, or else a set of fixed positions. An unknown name sends all to centre ice.
    void SetCurrentFormationName(std::string_view name);
    std::string_view CurrentSetupPositionName() const;
    /// An unknown name is reported and changes nothing.
    void SetCurrentSetupPositionName(std::string_view name);

    /// Where a slot belongs, for where the puck is now.
    Engine::Vector2 GetBlendedFormationPosition(PlayerPosition position, bool canDoXFlip,
                                                bool forceOnSide) const;
    Engine::Vector2 GetFormationPositionForPlayer(PlayerPosition position, int gridY,
                                                  int gridX) const;
    /// With `adjustForFaceoff` the taker stands back from the spot.
    Engine::Vector2 GetSetupPositionForPlayer(PlayerPosition position, bool adjustForFaceoff) const;

    void DecideTactics();
    void DecideLine();
    void DecidePullGoalie();
    void DecideFormation();
    FormationChoice DecideFormationForFaceoffWon() const;
    FormationChoice DecideFormationForFaceoffLost() const;
    std::string_view DecideFormationForInPlay() const;
    /// `forceSwap` chooses afresh, whoever chases now and whatever the delay.
    void DecideChaser(bool forceSwap, float deltaTime);

    static void DoActionOnPlayers(const Players& players, const PlayerAction& action);
    static void DoActionOnPlayers(const Players& players, const TeamPlayerAction& action);
    /// Each acts after a delay of his own.
    static void DoActionOnPlayersWithRandomTime(const Players& players, const PlayerAction& action,
                                                float maximumRandomDuration);
    static void DoActionOnPlayersWithRandomTime(const Players& players,
                                                const TeamPlayerAction& action,
                                                float maximumRandomDuration);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

private:
    const TimeKeeping& Clock() const;
    const Puck& GetPuck() const;
    float DecideAggression(bool lastMinute);
    bool IsLateComebackOn() const;
    FormationChoice ChooseAtOwnFaceoff(std::string_view endZone,
                                       std::string_view neutralZone) const;
    Player* NearestSkaterToPuck(bool allowBehindOwnGoalLine) const;
    Player* FindQuickestToPuck() const;
    bool MayTakeOverChase(const Player& candidate) const;
    void ClearChaser();

    const Formation* _currentFormation = nullptr;
    const Position* _currentPositionFormation = nullptr;
    const Position* _currentSetupPosition = nullptr;
    Engine::Ref<Player> _currentChaser;
    Engine::Ref<Player> _quickestToPuck;
    float _currentChaserTime = 0.0f;
};

}  // namespace HockeyBase
