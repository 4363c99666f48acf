/*
 * Runs the user's club through a career of league seasons, with all lasting progress in SaveData.
 * OnRoundComplete is the engine: by the saved status it builds a season, finishes a round, closes
 * the season or moves on to the next. SetUpSeasonForLevel makes the clubs, fixtures and table, and
 * MatchPrepare readies the current round, which has to happen before the user's fixture can be
 * looked up. Rounds without the user are played through at once, so control comes back either at a
 * match of his or at the end of the season.
 */
#include "competitions/franchise/franchise_league.h"

#include <algorithm>

#include "club/cards/card_metrics.h"
#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "club/team_list.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/hockey/hockey_fixture.h"
#include "competitions/objectives/objective_manager.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/content/asset.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "match/teams/kit_data.h"
#include "online/achievements.h"
#include "online/metrics.h"
#include "sdk/community/social/social_services.h"
#include "shell/settings/user_settings_accessor.h"
#include "shell/settings/user_stats_accessor.h"

using Online::CompleteAchievement;
using Online::Metrics;
using Online::SocialInterface;

using Economy::RewardPackAwardsManager;

namespace Championship {

using Club::Deck;
using Club::Franchise;
using Club::FranchiseTeamManager;
using Shell::UserStatsAccessor;
using Status = FranchiseLeague::FranchiseStatus;
using Store = Tolvane::Cloud::CloudSaveData::DataObjectManager;
namespace Log = Engine::Log;

ENGINE_ENUM(FranchiseLeague::FranchiseStatus)
    .Values({"None", "Created", "NewSeason", "SeasonReady", "SeasonInProgress", "SeasonEnded"})
    .StoredAs("FranchiseLeague+FranchiseStatus");

ENGINE_TYPE(FranchiseLeague::ProgressData)
    .StoredAs("FranchiseLeague+ProgressData")
    .Field("UserTeamId", &FranchiseLeague::ProgressData::UserTeamId)
    .Field("Level", &FranchiseLeague::ProgressData::Level)
    .Field("Teams", &FranchiseLeague::ProgressData::Teams, Engine::kArray)
    .Field("League", &FranchiseLeague::ProgressData::League)
    .Field("Status", &FranchiseLeague::ProgressData::Status)
    .Field("SeasonsPlayed", &FranchiseLeague::ProgressData::SeasonsPlayed)
    .Field("Difficulty", &FranchiseLeague::ProgressData::Difficulty)
    .Field("MatchSpeed", &FranchiseLeague::ProgressData::MatchSpeed);

namespace {

/// Each kit pattern has its crest, and the user chose his club's. A club of the league drawn in
/// that pattern plays in the next one of the table, in its own colours, so that only the user's
/// club wears the crest.
std::shared_ptr<ITeamData> OutOfTheClubsPattern(std::shared_ptr<ITeamData> team) {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    const auto* other = dynamic_cast<const Club::HockeyTeamData*>(team.get());
    if (!manager || !other) return team;
    const std::vector<std::string>& home = manager->KitTextureNames;
    const std::vector<std::string>& away = manager->AwayKitTextureNames;
    // The user's pattern is an index into the table of home textures, and the away table is read
    // with the same index.
    const int ours = manager->GetFranchise().TeamInfo().KitSelection;
    // With fewer than two patterns there is no other to move to, and an index outside the table
    // names none.
    if (home.size() < 2 || ours < 0 || ours >= std::ssize(home)) return team;
    // One kit in the user's home or away texture is enough to change the team; without one the
    // original object is returned uncopied.
    const auto worn = std::ranges::find_if(other->Kits, [&](const auto& kit) {
        return kit && (kit->KitTextureName == home[static_cast<std::size_t>(ours)] ||
                       (ours < std::ssize(away) &&
                        kit->KitTextureName == away[static_cast<std::size_t>(ours)]));
    });
    if (worn == other->Kits.end()) return team;

    // The step wraps round: of 8 patterns, 6 moves to 7 and 7 moves to 0.
    const std::size_t next = (static_cast<std::size_t>(ours) + 1) % home.size();
    // The change is made on a clone, as the team passed in may be shared with others who hold it.
    auto changed = Engine::Clone(*other);
    for (auto& kit : changed->Kits) {
        if (!kit) continue;
        // A new kit object takes the new texture, so a kit that is also held elsewhere keeps its
        // own.
        auto moved = std::make_shared<HockeyBase::KitData>(*kit);
        if (moved->KitTextureName == home[static_cast<std::size_t>(ours)])
            moved->KitTextureName = home[next];
        else if (ours < std::ssize(away) && next < away.size() &&
                 moved->KitTextureName == away[static_cast<std::size_t>(ours)])
            moved->KitTextureName = away[next];
        kit = std::move(moved);
    }
    return changed;
}

// NameOf reads this by the number of the status, so it has to follow the order of the names
// registered above.
constexpr const char* kStatusNames[] = {"None",        "Created",          "NewSeason",
                                        "SeasonReady", "SeasonInProgress", "SeasonEnded"};
constexpr const char* kLeagueNameTerm = "Standings/LeagueLevelTierName";
/// The user's place in a league of the team list, where no club exists.
constexpr int kStandInTeamId = 1;

const char* NameOf(Status status) {
    // A negative value turns into a huge index here, so it fails the size test below like any
    // other unknown status.
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kStatusNames) ? kStatusNames[index] : "None";
}

void SetLeagueScore(int score) {
    const auto scores = Tolvane::Social::SocialServices::PrimaryScoresService();
    if (scores) scores->GetLeaderboard(SocialInterface::kLeaderboardsLeague)->SetScore(score, 0);
}

}  // namespace

void FranchiseLeague::ProgressData::InitialiseToDefaults(Engine::Component*) {
    *this = {};
}

// Replaces last season's teams and league. The league is told only how many teams there are; the
// caller hands it their ids afterwards.
void FranchiseLeague::ProgressData::SetUpSeason(const FranchiseLeagueDefinition& asset,
                                                std::span<const int> ids, int timesToPlay) {
    Teams.assign(ids.size(), {});
    // SetTeamID also fills the squad and lineup, so each club starts the season without fatigue or
    // injuries.
    for (std::size_t i = 0; i < ids.size(); ++i) Teams[i].SetTeamID(ids[i]);
    League = std::make_shared<LeagueStage<ClubLeagueTeam>>(asset, static_cast<int>(ids.size()),
                                                           timesToPlay);
}

// Progress exists from the start, so the mode can be used before Load. The base copies the pointer
// before the member moves it; the last initialiser reads the member, as the parameter is empty by
// then, and so depends on the order in which the members are declared. The definition must not be
// null.
FranchiseLeague::FranchiseLeague(std::shared_ptr<FranchiseLeagueDefinition> definition)
    : HockeyChampionshipBase(definition),
      SaveData(std::make_shared<ProgressData>()),
      _definition(std::move(definition)),
      _timesToPlay(_definition->TimesToPlay) {}

void FranchiseLeague::SetDefaults() {
    SaveData->MatchSpeed = MatchSpeed::MatchSpeed1;
    SaveData->Difficulty = 0;
    SaveData->UserTeamId = Shell::GameModeConstants::kUserTeamId;
}

void FranchiseLeague::InitChampionship(bool fullReset) {
    // The count and the list can differ, for example before a first season, so the smaller one
    // bounds the loop.
    const int teams = std::min(_numberOfTeams, static_cast<int>(SaveData->Teams.size()));
    for (int i = 0; i < teams; ++i) {
        // The argument is inverted: a full reset passes false for statsOnly, which also sets the
        // team id to kTeamIdRandom. ResetPlayers follows because it depends on the id.
        SaveData->Teams[i].ResetTeam(!fullReset);
        SaveData->Teams[i].ResetPlayers();
    }
    if (fullReset) SaveData->MatchSpeed = MatchSpeed::MatchSpeed1;
    // From Created, the next OnRoundComplete builds a new season, whether the reset was full or
    // partial.
    SaveData->Status = Status::Created;
}

void FranchiseLeague::SetChampMode(bool isNewGame) {
    if (isNewGame) InitChampionship(true);
    // A new mode has no league yet.
    if (SaveData->League) SaveData->League->SortTable();
}

// A partial reset keeps the league and the team ids and renews the players; a full one resets
// those too. Both end in Created.
void FranchiseLeague::Reset(bool partial) {
    if (!partial && SaveData->League) SaveData->League->Reset();
    InitChampionship(!partial);
}

void FranchiseLeague::SetupChampionship() {
    Log::Info("[Setup] Setting up new game, with user team {}", SaveData->UserTeamId);
    // The span passed below points at this local copy, which outlives the call.
    const int user = SaveData->UserTeamId;
    SetUpSeasonForLevel(SaveData->Level, {&user, 1}, {});
}

// Builds a season from the tier to the sorted table. SetupChampionship and OnRoundComplete name
// just the user's club as included, while ProcessEndOfSeason passes the clubs that move with him
// and those that do not.
void FranchiseLeague::SetUpSeasonForLevel(int level, std::span<const int> includeTeams,
                                          std::span<const int> excludeTeams) {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        if (const auto* row = _definition->FindProgressionDataForLevel(level)) {
            Franchise& club = manager->GetFranchise();
            // The old tier is taken before it is overwritten. After a season that stays in the
            // same tier the two are equal, and a level without a progression row leaves both as
            // they were.
            club.Data->PreviousTier = club.Data->Tier;
            club.Data->Tier = row->Tier;
            club.Save();
        }
    } else {
        Log::Info("Can't see the Franchise from here.");
    }
    Log::Info("Season {}, level {}", SaveData->SeasonsPlayed + 1, level);

    std::vector<int> ids =
        _definition->GetTeamIDsForLevel(*this, level, includeTeams, excludeTeams);
    // The user's team leads the list, as it did last season.
    const int previousFirst = GetUserTeamId();
    // The user's club is swapped with the first rather than inserted: with the user as 0, the list
    // 7, 3, 0 becomes 0, 3, 7. If he is not in the list, the order stays.
    if (!ids.empty() && ids.front() != previousFirst) {
        const auto found = std::find(ids.begin() + 1, ids.end(), previousFirst);
        if (found != ids.end()) std::iter_swap(ids.begin(), found);
    }

    // From here on the league is a new object, so references to the fixtures or teams of the last
    // season no longer hold.
    SaveData->SetUpSeason(*_definition, ids, _timesToPlay);
    // Sized from the clubs chosen: the progression row decides the league's size, not the level.
    _numberOfTeams = static_cast<int>(ids.size());
    // These indexes point into the fixtures of the old league, so they are dropped until
    // MatchPrepare fills them again.
    _otherMatches.clear();
    _myMatchIndex = -1;
    // The ids go in before the fixtures are built from them, and the list is already in its final
    // order.
    SaveData->League->SetStartingTeams(ids);
    SaveData->League->BuildFixtureList();
    SaveData->League->SortTable();
    // The status has to change before the bye below. If it were still NewSeason, OnRoundComplete
    // would come straight back here and build the season again.
    SaveData->Status = Status::SeasonReady;

    // If the user sits out the opening round, it is prepared and finished here, and
    // OnRoundComplete then passes over further byes by itself.
    if (!UserPlaysInCurrentRound()) {
        Log::Info("First round bye.");
        MatchPrepare();
        OnRoundComplete();
    }
}

// False for a bye, and also while there is no league.
bool FranchiseLeague::UserPlaysInCurrentRound() const {
    const auto& league = SaveData->League;
    return league && league->IsTeamInRound(GetUserTeamId(), league->GetCurrentRound());
}

void FranchiseLeague::MatchPrepare() {
    // Cleared before the early return, so that between seasons GetUserFixture finds nothing
    // instead of a match from an earlier round.
    _matchCount = 0;
    _myMatchIndex = -1;
    _otherMatches.clear();
    const auto& league = SaveData->League;
    if (IsNonMatchStage() || !league || league->HasEnded()) return;
    const int round = league->GetCurrentRound();
    _matchCount = league->GetFixturesForRound(round);
    for (int index = 0; index < _matchCount; ++index) {
        Fixture& fixture = league->GetFixture(round, index);
        const int user = SaveData->UserTeamId;
        // The mark tells SetYourMatchResult which side gets the user's score, or that the match is
        // to be simulated.
        fixture.YourTeam = fixture.HomeTeamId() == user   ? YourTeamInMatch::First
                           : fixture.AwayTeamId() == user ? YourTeamInMatch::Second
                                                          : YourTeamInMatch::None;
        fixture.Round = round;
        fixture.Speed = SaveData->MatchSpeed;
        // A hockey table has no points for a draw: a level score would count as an away win.
        fixture.SetWinnerRequired(true);
        for (const auto& side : fixture.Teams)
            PreMatchStore(*side, side->TeamId, GetRank(side->TeamId));
        // The round's fixtures are split in two: with four matches and the user in the second,
        // _myMatchIndex is 1 and _otherMatches holds 0, 2 and 3.
        if (fixture.IsYourTeamPlaying()) {
            _myMatchIndex = index;
        } else {
            _otherMatches.push_back(index);
        }
    }
}

void FranchiseLeague::PreMatchStore(FixtureResultTeam& res, int team, int rank) {
    res.TeamId = team;
    res.Rank = rank;
}

// Takes three kinds of index: 0 and up is the place in the round, kUserMatchResult the user's
// match, and from -2 down the matches of the others. The answer is null when there is no such
// fixture or the season is over.
Fixture* FranchiseLeague::GetFixture(int index) const {
    const auto& league = SaveData->League;
    if (!league || league->HasEnded()) return nullptr;
    if (index == Championship::kUserMatchResult) {
        index = _myMatchIndex;
    } else if (index < 0) {
        // -2 is the first of the others and -3 the second. With 0, 2 and 3 in _otherMatches, -3
        // gives 1 here and so fixture 2.
        const int other = -index - 2;
        index = other < std::ssize(_otherMatches) ? _otherMatches[other] : -1;
    }
    const int round = league->GetCurrentRound();
    // This also catches the -1 that stands for no user match or no such other match.
    if (index < 0 || index >= league->GetFixturesForRound(round)) return nullptr;
    return &league->GetFixture(round, index);
}

Fixture* FranchiseLeague::GetUserFixture() const {
    return GetFixture(Championship::kUserMatchResult);
}

// Unlike the look-up by index this one checks nothing, so a league must exist and both numbers
// must be in range.
Fixture* FranchiseLeague::GetFixture(int round, int row) const {
    return &SaveData->League->GetFixture(round, row);
}

int FranchiseLeague::GetNumberOfFixturesForRound(int round) const {
    return SaveData->League ? SaveData->League->GetFixturesForRound(round) : 0;
}

// There is a single table, so the group number is ignored.
LeagueBase* FranchiseLeague::GetLeague(int) const {
    return SaveData->League ? &SaveData->League->LeagueTable : nullptr;
}

int FranchiseLeague::GetNumberOfRounds() const {
    return SaveData->League ? SaveData->League->GetNumberOfRounds() : 0;
}

int FranchiseLeague::GetRound() const {
    return SaveData->League ? SaveData->League->GetCurrentRound() : ChampionshipBase::GetRound();
}

int FranchiseLeague::GetTeamId(int index) const {
    const auto& teams = SaveData->Teams;
    return index >= 0 && index < std::ssize(teams) ? teams[index].TeamId : -1;
}

// The pointer leads into the list of teams and is good only until the next season is set up.
ChampionshipTeam* FranchiseLeague::GetChampionshipTeamById(int teamId) {
    const auto found = std::ranges::find(SaveData->Teams, teamId, &ChampionshipTeam::TeamId);
    return found == SaveData->Teams.end() ? nullptr : &*found;
}

// In these stages MatchPrepare leaves the round without matches.
bool FranchiseLeague::IsNonMatchStage() const {
    const Status status = SaveData->Status;
    return status == Status::Created || status == Status::NewSeason ||
           status == Status::SeasonEnded;
}

FranchiseLeague::RoundType FranchiseLeague::GetCurrentRoundType() {
    const auto& league = SaveData->League;
    return !league || league->HasEnded() ? RoundType::SeasonEnded : RoundType::Match;
}

// Takes one step of the career, and goes on by itself through steps that need no match of the
// user.
void FranchiseLeague::OnRoundComplete() {
    Log::Info("Round complete: {}", NameOf(SaveData->Status));
    switch (SaveData->Status) {
        // Created passes straight on to NewSeason, so a single call ends with a season set up.
        case Status::Created: SaveData->Status = Status::NewSeason; return OnRoundComplete();
        case Status::NewSeason: {
            Log::Info("Setting up new game, with user team {}", SaveData->UserTeamId);
            const int user = SaveData->UserTeamId;
            return SetUpSeasonForLevel(SaveData->Level, {&user, 1}, {});
        }
        case Status::SeasonReady:
        case Status::SeasonInProgress: {
            const auto& league = SaveData->League;
            if (!league) return;
            Log::Info("League round: {}", league->GetCurrentRound());
            // The league finishes its round first, as the tests below ask about the state after
            // it.
            league->OnRoundComplete();
            SaveData->Status = Status::SeasonInProgress;
            if (league->HasEnded()) {
                SaveData->Status = Status::SeasonEnded;
                // Trophy and history are logged now, while the final table, the level and the
                // season count are still those of the season just played. ProcessEndOfSeason
                // changes them on the next call.
                CheckLeagueTrophy();
                LogSeasonHistory();
                if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
                    manager->OnSeasonEnded();
                if (ObjectiveManager* objectives = ObjectiveManager::Instance()) {
                    const ClubLeagueTeam* user = GetUserLeagueTeam();
                    // Positions count from 0, so with two clubs promoted, 0 and 1 go up. The
                    // objectives are saved here only if the log took the event.
                    if (user && user->Position < GetNumberOfPromotedTeams() &&
                        objectives->ProgressLog()->AddEvent(ObjectiveManager::kPromotionEvent))
                        objectives->Save();
                    objectives->OnSeasonEnded(this);
                }
            }
            // Each bye calls this method again, until the user has a match or the season ends.
            // MatchPrepare goes first, to give the other clubs' fixtures their ranks and the need
            // for a winner.
            if (!league->HasEnded() && !UserPlaysInCurrentRound()) {
                Log::Info("Bye");
                MatchPrepare();
                OnRoundComplete();
            }
            return;
        }
        // The count goes up before the season is closed, so ProcessEndOfSeason sees 1 after the
        // first season.
        case Status::SeasonEnded: ++SaveData->SeasonsPlayed; return ProcessEndOfSeason();
        case Status::None: return;
    }
}

// Takes four steps in a row, handing in one goal for the user wherever he has a match. A step
// follows the current status, so it can also be the change of season.
void FranchiseLeague::ForceEnd() {
    constexpr int kRounds = 4;
    for (int i = 0; i < kRounds; ++i) {
        MatchPrepare();
        if (Fixture* fixture = GetUserFixture()) {
            HockeyMatchUserResult result;
            result.Teams[HockeyMatchUserResult::User].Score = 1;
            fixture->SetYourMatchResult(result);
        }
        OnRoundComplete();
    }
}

void FranchiseLeague::CheckLeagueTrophy() {
    const std::vector<int> finishing = SaveData->League->GetFinishingTeams();
    // A league smaller than the number of places is covered by taking the lesser of the two.
    const int places = std::min(GetNumberOfPromotedTeams(), static_cast<int>(finishing.size()));
    for (int position = 0; position < places; ++position) {
        if (finishing[position] != GetUserTeamId()) continue;
        // The position is logged from 0, and the season count does not yet include this season.
        UserStatsAccessor::LogTrophyWon(position, SaveData->SeasonsPlayed, SaveData->Level,
                                        FranchiseTeamManager::UserTier());
    }
}

void FranchiseLeague::LogSeasonHistory() {
    const LeagueBase* table = GetLeague(0);
    // Without a table the season is logged with no rows and no team for the user.
    History.LogSeason(SaveData->SeasonsPlayed, SaveData->Level, FranchiseTeamManager::UserTier(),
                      table ? table->GetNumberOfRows() : 0, GetUserLeagueTeam());
}

// Sorts the clubs into those that go up and those that stay, reports the season, and sets up the
// next one with whichever group the user belongs to.
void FranchiseLeague::ProcessEndOfSeason() {
    const int promotedCount = GetNumberOfPromotedTeams();
    std::vector<int> finishing;
    // The ids are copied out of the table, since setting up the next season replaces the league
    // that owns it.
    if (const LeagueBase* table = GetLeague(0)) {
        for (int row = 0; row < table->GetNumberOfRows(); ++row)
            finishing.push_back(table->GetRow(row)->TeamId);
    }
    std::vector<int> promoted, others;
    bool userPromoted = false;
    // Somebody must go up and somebody must stay. With 8 clubs and 2 places, rows 0 and 1 are
    // promoted and rows 2 to 7 are the others; with 2 clubs and 2 places the branch below applies.
    if (promotedCount > 0 && promotedCount < std::ssize(finishing)) {
        promoted.assign(finishing.begin(), finishing.begin() + promotedCount);
        others.assign(finishing.begin() + promotedCount, finishing.end());
        userPromoted = std::ranges::count(promoted, GetUserTeamId()) > 0;
        // Raised before the metrics and the new season, which both use the new level.
        if (userPromoted) ++SaveData->Level;
    } else {
        // With nobody going up, the club at least stays in its own league.
        others.push_back(SaveData->UserTeamId);
    }
    // A passing state: SetUpSeasonForLevel below replaces it with SeasonReady.
    SaveData->Status = Status::NewSeason;

    Club::CardMetrics::EndSeasonOptions season;
    season.Promoted = userPromoted;
    season.LeagueLevel = SaveData->Level;
    if (Deck* deck = GetDeck()) {
        for (const auto& card : deck->Squad()) {
            // A place in the squad can be empty.
            if (card) season.ProcessPlayer(*card, true);
        }
        for (const auto& card : deck->Cards()) {
            if (card) season.ProcessPlayer(*card, false);
        }
    }
    Club::CardMetrics::EndSeason(season);
    switch (SaveData->SeasonsPlayed) {
        case 1: Metrics::LogUsageGoal(Metrics::UsageGoal::CompleteSeason1); break;
        case 2: Metrics::LogUsageGoal(Metrics::UsageGoal::CompleteSeason2); break;
        case 3: Metrics::LogUsageGoal(Metrics::UsageGoal::CompleteSeason3); break;
        case 5: Metrics::LogUsageGoal(Metrics::UsageGoal::CompleteSeason5); break;
        default: break;
    }

    if (userPromoted) {
        // The clubs promoted with the user are asked for again and those left behind are kept out.
        // The branch below passes the two lists the other way round, so the user is in the
        // included one each time.
        SetUpSeasonForLevel(SaveData->Level, promoted, others);
        if (RewardPackAwardsManager* awards = RewardPackAwardsManager::Instance())
            awards->OnUserPromoted();
        CompleteAchievement(SocialInterface::kAchievementPromotion);
        // Levels are stored from 0 and shown from 1, so level 0 scores 1.
        SetLeagueScore(SaveData->Level + 1);
    } else {
        SetUpSeasonForLevel(SaveData->Level, others, promoted);
        // A first season without promotion still puts the user on the leaderboard. Later ones send
        // nothing, as the level has not changed.
        if (SaveData->SeasonsPlayed == 1) SetLeagueScore(SaveData->Level + 1);
    }
}

int FranchiseLeague::GetNumberOfPromotedTeams() const {
    return _definition ? _definition->NumberPromoted : 2;
}

FranchiseLeague::MatchRules FranchiseLeague::GetMatchRules(int humanTeamId) const {
    return {.userRules = Shell::UserSettingsAccessor::Instance().FranchiseRules(),
            .importantHumanWin = IsImportantMatchForTeam(humanTeamId),
            .easesANewCareer = true};
}

// True in the last round for a team in a promotion place that leads the first club outside by
// points.
bool FranchiseLeague::IsImportantMatchForTeam(int teamId) const {
    const auto& league = SaveData->League;
    // Rounds count from 0, so of 14 rounds the last is 13.
    if (!league || GetNumberOfRounds() != GetRound() + 1) return false;
    const League& table = league->LeagueTable;
    const LeagueTeam* row = table.FindTeamById(teamId);
    const int promoted = GetNumberOfPromotedTeams();
    if (!row || row->Position >= promoted) return false;
    // Row numbers start at 0, so with two places this is the third club. With 20 points against 19
    // the match is important; with 20 each it is not.
    const LeagueTeam* chaser = table.GetRow(promoted);
    // No such row means that every club has a place, and the lead is not asked for.
    return !chaser || row->TablePoints > chaser->TablePoints;
}

ClubLeagueTeam* FranchiseLeague::GetUserLeagueTeam() const {
    const LeagueBase* table = GetLeague(0);
    // Null also when the user has no row, since the cast passes a null pointer through.
    return table ? dynamic_cast<ClubLeagueTeam*>(table->FindTeamById(GetUserTeamId())) : nullptr;
}

int FranchiseLeague::GetWinner() const {
    if (!SaveData->League) return -1;
    const std::vector<int> finishing = SaveData->League->GetFinishingTeams();
    return finishing.empty() ? -1 : finishing.front();
}

void FranchiseLeague::OnLoaded() {
    HockeyChampionshipBase::OnLoaded();
    if (SaveData->League) SaveData->League->OnLoaded();
    // The count is not part of the progress, so it is taken from the loaded teams.
    _numberOfTeams = static_cast<int>(SaveData->Teams.size());
    // Indexes from before the load may not fit this league; MatchPrepare fills them again.
    _otherMatches.clear();
}

std::string FranchiseLeague::GetLeagueName(int group, std::string_view term) const {
    const std::string text = Engine::Localization::Translate(term.empty() ? kLeagueNameTerm : term);
    if (text.empty()) return ChampionshipBase::GetLeagueName(group, term);
    const std::string level = std::to_string(SaveData->Level + 1);
    // The tier is counted from 0 but its terms from 1: tier 0 reads Standings/Tier1Name.
    const std::string tier = Engine::Localization::Translate(
        "Standings/Tier" + std::to_string(FranchiseTeamManager::UserTier() + 1) + "Name");
    // The level goes in under two names, so a text may use either.
    return Engine::Localization::ApplyParameters(
        text, {{"NUM", level}, {"LEVNUM", level}, {"TIERNUM", tier}});
}

// False means that no stored career was loaded, even if a new place was just made for one.
// SaveData is replaced only by an object that was really obtained, so it does not become null
// here.
bool FranchiseLeague::Load(const FileName& filename) {
    if (!filename && !_definition) {
        Log::Info("Save file name not set up");
        return false;
    }
    const std::string identifier = filename.value_or(_definition->SaveFileName);
    if (!Store::DoesDataObjectExistForCurrentUser(identifier)) {
        Log::Info("Franchise league does not exist");
        if (auto created =
                Store::CreateNewDataObject<ProgressData>(identifier, nullptr, false, _saveDataMeta))
            SaveData = created;
        return false;
    }
    auto loaded =
        Store::LoadDataObjectForCurrentUser<ProgressData>(identifier, nullptr, true, _saveDataMeta);
    if (!loaded) return false;
    SaveData = loaded;
    Log::Info("Franchise league loaded");
    // Comes after the swap, because OnLoaded reads the new SaveData.
    OnLoaded();
    return true;
}

// The name is ignored: the target is what Load recorded in _saveDataMeta.
bool FranchiseLeague::Save(const FileName&) {
    const auto status = Store::SaveDataObject(SaveData, _saveDataMeta);
    // The status is the store's business: it reloads by itself when it must.
    (void)Store::DoesWriteStatusRequireReload(status);
    return true;
}

bool FranchiseLeague::Delete(const FileName&) {
    const auto status = Store::DeleteDataObject(_saveDataMeta);
    (void)Store::DoesWriteStatusRequireReload(status);
    return true;
}

std::shared_ptr<ITeamData> FranchiseLeague::GetOriginalTeamData(int teamId) const {
    return HockeyChampionshipBase::GetOriginalTeamData(
        teamId == SaveData->UserTeamId ? kStandInTeamId : teamId);
}

std::shared_ptr<ITeamData> FranchiseLeague::GetTeamData(int teamId) {
    // Only the other clubs can have their pattern moved; the user's own comes from the manager as
    // he set it.
    if (teamId != SaveData->UserTeamId)
        return OutOfTheClubsPattern(HockeyChampionshipBase::GetTeamData(teamId));
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        return manager->GetTeamData();
    return GetEligibleTeamById(kStandInTeamId);
}

std::string FranchiseLeague::GetTeamName(int teamId) {
    if (teamId != SaveData->UserTeamId) return HockeyChampionshipBase::GetTeamName(teamId);
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    // Without a manager the base class names the team. With one, a club that has no name yet gives
    // an empty text.
    if (!manager) return HockeyChampionshipBase::GetTeamName(teamId);
    return manager->GetFranchise().TeamInfo().TeamName.value_or("");
}

// The deck belongs to the manager. Null means that there is none, which callers have to check.
Deck* FranchiseLeague::GetDeck() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? &manager->GetDeck() : nullptr;
}

void FranchiseLeague::SaveDeck() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        manager->GetFranchise().Save();
}

}  // namespace Championship
