#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "match/teams/team_data.h"
#include "players/team_attitude.h"

namespace HockeyBase {

class UserControls;
class Match;
class Player;
class SinBinKeeping;
class TeamAI;
class TeamDifficultySettings;
struct TeamObjectCollection;

using PlayerList = std::vector<Engine::Ref<Player>>;

/// One side of a running match. It sorts its players between ice, bench and sin bin. A line is
/// first prepared, as often as anyone likes, and comes on with the next `DoLineChange`.
class Team : public Engine::Component {
public:
    using AdvantageType = Rulebook::AdvantageType;

    std::shared_ptr<TeamData> teamData;  ///< a private copy once finalised
    std::shared_ptr<TeamDifficultySettings> teamDifficultySettings;
    Engine::Ref<TeamAI> teamAI;
    PlayerList players;  ///< in the order of the data's squad
    Engine::Ref<Match> match;
    bool humanControl = false;
    Engine::Ref<UserControls> userControls;  ///< on the side that the user steers
    int score = 0;
    int regularLineSize = 5;  ///< skaters at even strength
    float initialForwardZValue = 1.0f;
    float forwardZValue = 1.0f;  ///< the sign of z that it attacks now
    TeamAttitude teamAttitude;
    TeamLineData CurrentLineData;              ///< the line prepared last
    float CurrentLineRealtimeDuration = 0.0f;  ///< the shift so far, in seconds of running play
    Engine::Event<> OnFaceoffTakePuck;

    bool IsHome() const;
    Team* OpposingTeam() const;
    bool IsHomeDirection() const { return forwardZValue > 0; }
    /// The goal it defends now.
    const TeamObjectCollection& CurrentTeamObjects() const;
    /// Its benches, which stay where they are when the sides swap ends.
    const TeamObjectCollection& PermanentTeamObjects() const;
    void SwapEnds() { forwardZValue = -forwardZValue; }

    // Worked out once a frame, so they can lag a penalty that began or ended in this one.
    AdvantageType currentAdvantage() const;
    AdvantageType delayAdvantage() const;
    int CurrentLineSizeOffset() const;
    int CurrentLineSize() const { return regularLineSize + CurrentLineSizeOffset(); }
    int CurrentLineIndex() const { return _currentLineIndex; }

    const PlayerList& AllPlayers() const { return players; }
    /// The current line, its members in the sin bin included.
    const PlayerList& AllActivePlayers() const { return _activePlayers; }
    const PlayerList& ActiveRinkPlayers() const { return _activeRinkPlayers; }
    const PlayerList& AllInactivePlayers() const { return _inactivePlayers; }
    const PlayerList& PreparedLinePlayers() const { return _preparedLinePlayers; }
    const PlayerList& SinBinnedPlayers() const { return _sinBinnedPlayers; }
    Player* GetActivePlayer(PlayerPosition position) const;
    Player* GetPreparedLinePlayer(PlayerPosition position) const;
    /// Of those on the ice.
    Player* GetFormationPlayer(PlayerPosition position) const;

    bool Offside() const;
    bool HasPlayerInOffensiveZone(const Player* excludePlayer,
                                  bool onlyCheckOffsideOnEnteringOffensiveZonePlayers) const;

    /// The index wraps around the line set for this advantage and the current line size.
    void PrepareLineChange(AdvantageType advantage, int lineIndex);
    void PrepareLineChange(AdvantageType advantage) {
        PrepareLineChange(advantage, _preparedLineIndex);
    }
    void PrepareLineChange(int lineIndex) { PrepareLineChange(currentAdvantage(), lineIndex); }
    void PrepareLineChange() { PrepareLineChange(currentAdvantage()); }
    void PrepareLineCycle(AdvantageType advantage) {
        PrepareLineChange(advantage, _currentLineIndex + 1);
    }
    void PrepareLineCycle() { PrepareLineCycle(currentAdvantage()); }
    void PrepareGoalieLineChange(int lineIndex);
    void PrepareExtraManLineChange(int lineIndex);
    void DoLineChange(bool warpPlayers);
    void WarpActivePlayersToInitialLineup();

    void SendToSinBin(Player& player);
    /// Ends his stay without bringing him back on.
    void ReleaseFromSinBin(Player& player);
    void ReenterSinBinPlayer(Player& player);
    void EnterAdvantagePlayer(Player& player);

    bool PullGoalie() const { return _pullGoalie; }
    /// An extra skater comes on at once in running play; the goalie returns at a line change.
    void SetPullGoalie(bool pull);

    Player* CurrentShootoutTaker() const;
    void BeginNewShootoutTaker() { ++_currentShootoutIndex; }

    /// Parks the skaters beside the ice, or lets them back, to watch the other side undisturbed.
    void DebugDisableToggle(bool exceptCenter);
    bool IsDisabled() const { return _debugDisabled; }
    bool IsDisabledExceptCenter() const { return _debugDisabledExceptCenter; }

    /// Completes the data and puts the first line out. Harmless to repeat.
    void Finalise();

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct CachedAdvantage {
        AdvantageType value = AdvantageType::NoAdvantage;
        int frame = -1;
    };

    const SinBinKeeping& SinBin() const;
    bool IsClockRunning() const;
    void PrepareShootoutLine();
    int ChooseForSlot(const std::vector<TeamLineData>& lines, size_t lineIndex, size_t slot) const;
    void PrepareLastMan(const std::vector<int>& candidates, int lineIndex, bool mustBeOffIce);
    bool IsFree(const Player& player) const;
    void Prepare(Player& player, PlayerPosition position);
    void SendOff(Player& player, bool warp);
    void BringOn(Player& player);
    void JoinPlay(Player& player);
    Engine::Routine ReplaceGoalieAfter(float delay);
    void PrepareNextLine() { PrepareLineCycle(); }

    mutable CachedAdvantage _currentAdvantage;
    mutable CachedAdvantage _delayAdvantage;
    PlayerList _activePlayers;
    PlayerList _activeRinkPlayers;
    PlayerList _sinBinnedPlayers;
    PlayerList _inactivePlayers;
    PlayerList _preparedLinePlayers;
    int _preparedLineIndex = 0;
    int _currentLineIndex = 0;
    int _currentShootoutIndex = -1;
    bool _pullGoalie = false;
    bool _debugDisabled = false;
    bool _debugDisabledExceptCenter = false;
};

using TeamEvent = Engine::Event<Team*>;

}  // namespace HockeyBase
