/*
 * Keeps one side's players sorted between ice, bench and sin bin, and settles who takes which
 * position. The Prepare methods collect men in `_preparedLinePlayers`; `DoLineChange` copies that
 * list to `_activePlayers` and puts those who are not penalised on the ice. Skaters and the last
 * man, goalie or extra, are prepared separately, so one can be replaced while the other stays. The
 * sin bin's counts give the line size and the advantage, and these two choose the line set. Line
 * data refers to players by index, so `players` must keep the order of the squad.
 */
#include "match/teams/team.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scenes.h"
#include "match/match.h"
#include "match/rink/puck.h"
#include "match/rink/stadium.h"
#include "match/rules/goal_keeping.h"
#include "match/rules/sin_bin_keeping.h"
#include "match/rules/time_keeping.h"
#include "match/states/match_state_manager.h"
#include "match/teams/line_generation.h"
#include "match/teams/team_difficulty_settings.h"
#include "match/teams/user_controls.h"
#include "players/goalie/goalie_state_manager.h"
#include "players/motion/hockey_player_motion.h"
#include "players/player.h"
#include "players/player_data.h"
#include "players/player_metrics.h"
#include "players/team_ai.h"

namespace HockeyBase {
namespace {

using AdvantageType = Rulebook::AdvantageType;
using Lines = std::vector<TeamLineData>;

constexpr int kFewestSkaters = 3;
// Also the number of shootout takers after which the positions start over.
constexpr int kMostSkaters = 5;
constexpr float kGoalieOutletPassIntensity = 0.7f;
constexpr float kGoalieOutletPassSeconds = 1.8f;
constexpr Engine::Vector2 kBesideTheIce{50, 0};

std::span<const PlayerPosition> LineupOf(int size) {
    if (size == 3) return kPlayer3ManLineup;
    if (size == 4) return kPlayer4ManLineup;
    return kPlayer5ManLineup;
}

/// A short-handed five or a power play of three (the advantage lags, or overtime has run out of
/// places) plays as at even strength.
const Lines& LineSetFor(const TeamData& data, AdvantageType advantage, int size) {
    // Size and advantage are separate questions. With one man of each side penalised, both play
    // with four but the advantage is 0, so `Regular4ManLines` is used and not a penalty kill set.
    const bool shortHanded = advantage < AdvantageType::NoAdvantage;
    const bool powerPlay = advantage > AdvantageType::NoAdvantage;
    if (size == 3) return shortHanded ? data.PenaltyKill3ManLines : data.Regular3ManLines;
    if (size == 5) return powerPlay ? data.PowerPlay5ManLines : data.RegularLines;
    if (shortHanded) return data.PenaltyKill4ManLines;
    return powerPlay ? data.PowerPlay4ManLines : data.Regular4ManLines;
}

bool Contains(const PlayerList& players, const Player* player) {
    return std::ranges::find(players, player) != players.end();
}

// `std::invoke` accepts a pointer to a field as well as to a method, so one search serves the
// active, prepared and formation lookups. The first match in list order wins. Entries are
// dereferenced untested, so the list must not hold null.
template <class Projection>
Player* FindAt(const PlayerList& players, PlayerPosition position, Projection positionOf) {
    for (Player* player : players) {
        if (std::invoke(positionOf, *player) == position) return player;
    }
    return nullptr;
}

// The enum's values are signed counts of men, which lets a plain difference be cast. A difference
// beyond two men is logged and counts as even strength; it is not cut down to the nearest value.
AdvantageType CheckedAdvantage(int value, const char* complaint) {
    if (std::abs(value) <= static_cast<int>(AdvantageType::PowerPlayTwo))
        return static_cast<AdvantageType>(value);
    Engine::Log::Error("{}{}", complaint, value);
    return AdvantageType::NoAdvantage;
}

}  // namespace

ENGINE_TYPE(Team, Engine::Component)
    .Field("teamData", &Team::teamData)
    .Field("teamDifficultySettings", &Team::teamDifficultySettings)
    .Field("teamAI", &Team::teamAI, Engine::kRequired);

void Team::Finalise() {
    if (!teamData) {
        Engine::Log::Warning("Team has no team data assigned. Generating default team data.");
        teamData = std::make_shared<TeamData>();
    }
    if (!teamDifficultySettings) {
        Engine::Log::Info(
            "Team has no difficulty settings data assigned. Generating default difficulty "
            "settings.");
        teamDifficultySettings = std::make_shared<TeamDifficultySettings>();
        teamDifficultySettings->SetAssetName("Default Settings");
    }
    if (!match) match = Object().GetComponentInParent<Match>();
    if (players.empty()) {
        for (Player* player : Object().GetComponentsInChildren<Player>())
            players.emplace_back(player);
    }
    // Stands before the early return, so it runs again whenever `Finalise` is repeated.
    teamDifficultySettings->SetUpForMatch(*match, *this);
    if (humanControl) userControls = Engine::Scenes::FindComponent<UserControls>();
    // A line that is already out marks a finished team. Going on would clone the data again and
    // throw the match back to its first line.
    if (!_activePlayers.empty()) return;

    // `EnsureLines` writes into the data, so it must work on a copy; otherwise the team asset that
    // was assigned would change with it.
    teamData = Engine::Clone(*teamData);
    EnsureLines(*teamData);
    // The advantage is given outright, so the other team is not asked for its count here. The line
    // size still comes from the sin bin, so the match needs its state manager by now.
    PrepareLineChange(AdvantageType::NoAdvantage, 0);
    PrepareGoalieLineChange(0);
    DoLineChange(true);
    WarpActivePlayersToInitialLineup();
}

void Team::OnStart() {
    Finalise();
    // Not before now, so that the sin bin has heard of a goal first and has let its man out.
    match->StateManager->goalKeeping->OnGoalScored.Add(this, &Team::PrepareNextLine);
    match->StateManager->timeKeeping->onEndPeriod.Add(this, &Team::PrepareNextLine);
}

void Team::Update() {
    if (IsClockRunning()) CurrentLineRealtimeDuration += Engine::Time::Delta();
}

void Team::OnDestroy() {
    for (Player* player : players) {
        if (player) player->NullOutTeam();
    }
}

const SinBinKeeping& Team::SinBin() const {
    return *match->StateManager->sinBinKeeping;
}

bool Team::IsClockRunning() const {
    return match->StateManager->timeKeeping->inPlay;
}

bool Team::IsHome() const {
    return match->HomeTeam() == this;
}

Team* Team::OpposingTeam() const {
    return match->GetOpposingTeam(this);
}

const TeamObjectCollection& Team::CurrentTeamObjects() const {
    return match->GetTeamObjects(*this, true, false);
}

const TeamObjectCollection& Team::PermanentTeamObjects() const {
    return match->GetTeamObjects(*this, true, true);
}

AdvantageType Team::currentAdvantage() const {
    // The exchange stores this frame's number and compares the old one, so the first call in a
    // frame does the sum and later calls reuse it. With one of our men penalised and none of
    // theirs, it is -1 - 0 = -1, short-handed.
    if (std::exchange(_currentAdvantage.frame, Engine::Time::FrameCount()) !=
        Engine::Time::FrameCount()) {
        _currentAdvantage.value =
            CheckedAdvantage(CurrentLineSizeOffset() - OpposingTeam()->CurrentLineSizeOffset(),
                             "Team currentAdvantage out of range! ");
    }
    return _currentAdvantage.value;
}

AdvantageType Team::delayAdvantage() const {
    if (std::exchange(_delayAdvantage.frame, Engine::Time::FrameCount()) !=
        Engine::Time::FrameCount()) {
        // The other way round from the sum above: their delayed penalties count for us. One
        // against them and none against us gives 1.
        _delayAdvantage.value =
            CheckedAdvantage(SinBin().GetDelayPenalisedPlayerCount(OpposingTeam()) -
                                 SinBin().GetDelayPenalisedPlayerCount(this),
                             "Team delayAdvantage out of range! ");
    }
    return _delayAdvantage.value;
}

// Added to `regularLineSize`. Five with one man penalised makes four, and three with one advantage
// player also makes four.
int Team::CurrentLineSizeOffset() const {
    return SinBin().GetAdvantageousPlayerCount(this) - SinBin().GetPenalisedPlayerCount(this);
}

Player* Team::GetActivePlayer(PlayerPosition position) const {
    return FindAt(_activePlayers, position, &Player::linePosition);
}

Player* Team::GetPreparedLinePlayer(PlayerPosition position) const {
    return FindAt(_preparedLinePlayers, position, &Player::preparedLinePosition);
}

Player* Team::GetFormationPlayer(PlayerPosition position) const {
    return FindAt(_activeRinkPlayers, position, &Player::FormationPosition);
}

bool Team::Offside() const {
    return std::ranges::any_of(_activeRinkPlayers,
                               [](const Player* player) { return player->Offside(); });
}

bool Team::HasPlayerInOffensiveZone(const Player* excludePlayer,
                                    bool onlyCheckOffsideOnEnteringOffensiveZonePlayers) const {
    // A null `excludePlayer` leaves nobody out.
    return std::ranges::any_of(_activeRinkPlayers, [&](const Player* player) {
        return player != excludePlayer &&
               player->CurrentRinkZoneOffsetToFeet() >= RinkZone::Offensive &&
               (!onlyCheckOffsideOnEnteringOffensiveZonePlayers ||
                player->metrics->OffsideOnEnteringOffensiveZone());
    });
}

void Team::PrepareLineChange(AdvantageType advantage, int lineIndex) {
    // Clears the skaters but keeps a goalie or extra man who is already prepared, because he has a
    // preparation of his own.
    std::erase_if(_preparedLinePlayers, [](const Player* player) {
        return player->preparedLinePosition != PlayerPosition::GoalieOrExtra;
    });
    if (match->StateManager->timeKeeping->IsShootout()) {
        PrepareShootoutLine();
        return;
    }
    // `LineSetFor` and `LineupOf` know only three to five skaters. Three penalties at once would
    // leave 5 - 3 = 2, which is raised to 3.
    const int size = std::clamp(CurrentLineSize(), kFewestSkaters, kMostSkaters);
    const Lines& lines = LineSetFor(*teamData, advantage, size);
    if (lines.empty()) return;

    _preparedLineIndex = lineIndex % static_cast<int>(lines.size());
    CurrentLineData = lines[_preparedLineIndex];
    for (size_t slot = 0; slot < CurrentLineData.LinePlayerIndexes.size(); ++slot) {
        // The choice is written to `CurrentLineData`, a copy, so substitutes show there while the
        // set in `teamData` keeps its own men. `Prepare` has to follow at once, since it is what
        // stops the next slot from choosing the same man.
        const int chosen = CurrentLineData.LinePlayerIndexes[slot] =
            ChooseForSlot(lines, _preparedLineIndex, slot);
        if (chosen != TeamLineData::kEmptySlot) Prepare(*players[chosen], LineupOf(size)[slot]);
    }
}

/// The line's own man if he is free, or else the next line's in the same slot. Failing those, any
/// free skater from outside the line, so that a side is never shorter than the rules make it.
int Team::ChooseForSlot(const Lines& lines, size_t lineIndex, size_t slot) const {
    const auto isFree = [this](int index) {
        return index != TeamLineData::kEmptySlot && IsFree(*players.at(index));
    };
    for (size_t step = 0; step < lines.size(); ++step) {
        const int candidate = lines[(lineIndex + step) % lines.size()].LinePlayerIndexes[slot];
        if (isFree(candidate)) return candidate;
    }
    // The line's own men are left out here because a later slot may still need them. Taking one
    // now would only move the gap.
    const std::vector<int>& line = lines[lineIndex].LinePlayerIndexes;
    for (int candidate = 0; candidate < std::ssize(players); ++candidate) {
        if (isFree(candidate) && players[candidate]->IsOutfield() &&
            std::ranges::count(line, candidate) == 0)
            return candidate;
    }
    return TeamLineData::kEmptySlot;
}

void Team::PrepareShootoutLine() {
    // Supplies the formations only. The men come from `ShootoutOrder`, which may name more than
    // five.
    CurrentLineData = teamData->RegularLines.front();
    _preparedLineIndex = 0;
    int place = 0;
    for (const int index : teamData->ShootoutOrder) {
        // An extra skater who was kept on for the goalie takes his turn like anybody else.
        std::erase(_preparedLinePlayers, players.at(index));
        // The sixth taker gets position 0 again, so positions can repeat in this list and a lookup
        // by position finds the earliest taker. The cast needs the skater positions to be the
        // enum's values 0 to 4.
        Prepare(*players[index], static_cast<PlayerPosition>(place++ % kMostSkaters));
    }
}

void Team::PrepareGoalieLineChange(int lineIndex) {
    PrepareLastMan(teamData->GoalieIndexes, lineIndex, false);
}

void Team::PrepareExtraManLineChange(int lineIndex) {
    PrepareLastMan(teamData->ExtraManIndexes, lineIndex, true);
}

void Team::PrepareLastMan(const std::vector<int>& candidates, int lineIndex, bool mustBeOffIce) {
    // The place is emptied before the search, so the present holder is free to be chosen again. If
    // no candidate is free, it stays empty. With nobody prepared there the lookup gives null,
    // which matches no entry.
    std::erase(_preparedLinePlayers, GetPreparedLinePlayer(PlayerPosition::GoalieOrExtra));
    for (size_t step = 0; step < candidates.size(); ++step) {
        Player& player = *players.at(candidates[(lineIndex + step) % candidates.size()]);
        // Goalies are not held to `mustBeOffIce`: the one in goal is on the ice, and would
        // otherwise be passed over for his substitute at each preparation.
        if (!IsFree(player) || (mustBeOffIce && Contains(_activeRinkPlayers, &player))) continue;
        Prepare(player, PlayerPosition::GoalieOrExtra);
        return;
    }
}

// Looks at the prepared list and not at the ice, so a man who is playing now can be prepared to
// stay on.
bool Team::IsFree(const Player& player) const {
    return !player.sinBinned && !Contains(_preparedLinePlayers, &player);
}

void Team::Prepare(Player& player, PlayerPosition position) {
    player.preparedLinePosition = position;
    _preparedLinePlayers.emplace_back(&player);
}

void Team::DoLineChange(bool warpPlayers) {
    // The shift goes on when the same line index comes out again, as when only the goalie is
    // replaced.
    if (std::exchange(_currentLineIndex, _preparedLineIndex) != _preparedLineIndex)
        CurrentLineRealtimeDuration = 0;
    // A copy, so the prepared list survives and another change without new preparation repeats the
    // same line.
    _activePlayers = _preparedLinePlayers;
    _activeRinkPlayers.clear();
    _inactivePlayers = players;

    for (Player* player : _activePlayers) {
        player->linePosition = player->preparedLinePosition;
        std::erase(_inactivePlayers, player);
        // He may have been penalised after he was prepared. He then stays in `_activePlayers` but
        // is not among the men on the ice.
        if (player->sinBinned) {
            SendOff(*player, warpPlayers);
        } else {
            BringOn(*player);
        }
    }
    for (Player* player : _inactivePlayers) SendOff(*player, warpPlayers);
}

void Team::SendOff(Player& player, bool warp) {
    const TeamObjectCollection& benches = PermanentTeamObjects();
    Bench* bench = player.sinBinned ? benches.sinBinBench : benches.regularBench;
    if (warp) {
        player.stateManager->WarpToBench(bench);
    } else {
        player.stateManager->StartGoToBench(bench, !player.sinBinned && IsClockRunning());
    }
}

void Team::BringOn(Player& player) {
    // Adds without looking for a double entry. `DoLineChange` has cleared the list before, and
    // `JoinPlay` has taken the man out.
    _activeRinkPlayers.emplace_back(&player);
    // A hidden man is halted before he is shown, so that he does not appear with old movement. One
    // on his way to the bench is called back, and one already playing is left undisturbed.
    if (!player.IsVisible()) {
        player.Motion().ForceHalt();
        player.SetVisible(true);
    } else if (player.stateManager->GoingToBench) {
        player.stateManager->StopGoToBench();
    }
}

void Team::WarpActivePlayersToInitialLineup() {
    for (Player* player : _activeRinkPlayers) {
        player->SetRinkPosition(kBesideTheIce);
        player->SetRinkForward({-1, 0});
    }
}

void Team::SendToSinBin(Player& player) {
    // Must be set before `SendOff`, which picks the bench by this flag.
    player.sinBinned = true;
    _sinBinnedPlayers.emplace_back(&player);
    SendOff(player, false);
}

void Team::ReleaseFromSinBin(Player& player) {
    player.sinBinned = false;
    std::erase(_sinBinnedPlayers, &player);
}

void Team::ReenterSinBinPlayer(Player& player) {
    ReleaseFromSinBin(player);
    JoinPlay(player);
}

void Team::EnterAdvantagePlayer(Player& player) {
    std::erase(_inactivePlayers, &player);
    _activePlayers.emplace_back(&player);
    JoinPlay(player);
}

void Team::JoinPlay(Player& player) {
    // Being sent to the sin bin does not take a man off this list; the next line change does.
    // Without the removal he could be listed twice, and he would find his own position taken by
    // himself.
    std::erase(_activeRinkPlayers, &player);
    if (GetFormationPlayer(player.linePosition)) {
        // If somebody on the ice holds his position, he takes the first open one in five-man
        // order. With all five taken he keeps his own.
        const auto& lineup = kPlayer5ManLineup;
        const auto open = std::ranges::find_if(
            lineup, [this](PlayerPosition position) { return !GetFormationPlayer(position); });
        if (open != lineup.end()) player.linePosition = *open;
    }
    BringOn(player);
}

void Team::SetPullGoalie(bool pull) {
    // Repeating the present setting does nothing, so a second call cannot start a second routine.
    if (std::exchange(_pullGoalie, pull) == pull) return;
    if (!pull) {
        PrepareGoalieLineChange(0);
        return;
    }
    const Player* goalie = GetActivePlayer(PlayerPosition::GoalieOrExtra);
    const bool hasPuck = goalie && goalie == match->PossessionPlayer();
    if (hasPuck) {
        // The last man may be an extra skater, whose state manager is not a goalie's; the cast
        // then gives null. A smother is ended before the pass is started.
        if (auto* brain = dynamic_cast<GoalieStateManager*>(goalie->stateManager.Get()))
            brain->EndSmother();
        goalie->stateManager->StartPass(teamAI->NearestPlayerToPuckNotBehindOwnGoalLine(),
                                        kGoalieOutletPassIntensity);
    }
    // A goalie with the puck gets 1.8 seconds to pass it before he is replaced. Without it there
    // is nothing to wait for.
    StartRoutine(ReplaceGoalieAfter(hasPuck ? kGoalieOutletPassSeconds : 0));
}

Engine::Routine Team::ReplaceGoalieAfter(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Asked again after the wait, because play may have stopped or the goalie been called back
    // meanwhile.
    if (!IsClockRunning() || !_pullGoalie) co_return;
    // The prepared list may already hold the next line, so the current one is prepared afresh. The
    // skaters come before the extra man, who is then chosen from those left over; the other way
    // round he could be missing from his own line.
    PrepareLineChange(_currentLineIndex);
    PrepareExtraManLineChange(0);
    DoLineChange(false);
}

Player* Team::CurrentShootoutTaker() const {
    // The index starts at -1, so there is no taker until `BeginNewShootoutTaker` has been called.
    // In an order of five, index 5 is the first man again.
    if (_currentShootoutIndex < 0) return nullptr;
    const std::vector<int>& order = teamData->ShootoutOrder;
    return players.at(order.at(_currentShootoutIndex % order.size()));
}

void Team::DebugDisableToggle(bool exceptCenter) {
    for (Player* player : _activePlayers) {
        if (player->IsGoalieOrExtra() ||
            (exceptCenter && player->linePosition == PlayerPosition::Center))
            continue;
        // Half the shirt number spreads them out: 10 stands at 5 and 11 at 5.5.
        player->SetRinkPosition(
            {kRinkWidth, static_cast<float>(player->playerData->ShirtNumber) / 2});
    }
    // The puck is freed and put back at the origin, so that no parked skater keeps it.
    match->PuckGoesLoose();
    match->GetPuck()->ResetPuck({});
    // The two switches are independent. Men are parked at both turns of a switch, also when it
    // lets them play again.
    bool& disabled = exceptCenter ? _debugDisabledExceptCenter : _debugDisabled;
    disabled = !disabled;
}

}  // namespace HockeyBase
