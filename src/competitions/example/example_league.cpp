/*
 * Runs a round robin from the draw to the last round and stores its progress as one ProgressData
 * object. A new run goes through SetDefaults, SetChampMode(true) and SetupChampionship; after that
 * each round needs MatchPrepare, then the user's result, then OnRoundComplete. MatchPrepare sorts
 * the round's fixtures into the user's and the others, and the lookup by a negative index works
 * from that sorting. Load replaces the progress as a whole, so MatchPrepare has to follow it too.
 */
#include "competitions/example/example_league.h"

#include <algorithm>

#include "competitions/framework/fixture.h"
#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/application.h"
#include "engine/serial/nrbf.h"

namespace Championship::Example {

ENGINE_TYPE(LeagueStage<ExampleLeagueTeam>, RoundRobin)
    .StoredAs("Championship.LeagueStage`1[[Championship.Example.ExampleLeagueTeam]]");

// Lists what goes into the save. The fixture indices of the current round are not among it, since
// MatchPrepare works them out again.
ENGINE_TYPE(ExampleLeague::ProgressData)
    .StoredAs("Championship.Example.ExampleLeague+ProgressData")
    .Field("Teams", &ExampleLeague::ProgressData::Teams, Engine::kArray)
    .Field("League", &ExampleLeague::ProgressData::League)
    .Field("ChampStatus", &ExampleLeague::ProgressData::ChampStatus)
    .Field("Difficulty", &ExampleLeague::ProgressData::Difficulty)
    .Field("TeamSelection", &ExampleLeague::ProgressData::TeamSelection)
    .Field("MatchSpeed", &ExampleLeague::ProgressData::MatchSpeed);

// The scores go in as user first, opponent second, not as home and away. The user's fixture is
// found through the index that MatchPrepare left, so that must have run for this round.
bool ExampleChampionshipBase::RecordUserResult(int userScore, int otherScore) {
    MatchUserResult result;
    result.Teams = {{{userScore}, {otherScore}}};
    Fixture* fixture = GetUserFixture();
    return !fixture || fixture->SetYourMatchResult(result);
}

ExampleLeague::ExampleLeague(std::shared_ptr<ExampleLeagueDefinition> definition)
    : ExampleChampionshipBase(definition),
      SaveData(std::make_shared<ProgressData>()),
      _definition(definition) {
    // The entries have no drawn teams yet; only their number is fixed here, and GetNumberOfTeams
    // reads it back from this vector.
    SaveData->Teams.resize(definition->NumberOfTeams());
    SaveData->League = std::make_shared<LeagueStage<ExampleLeagueTeam>>(
        *definition, definition->NumberOfTeams(), definition->TimesToPlay);
}

// The ids set here are provisional, because SetupChampionship assigns every place again. An
// earlier choice of team is wiped as well, so SetUserTeamId must come after this call.
void ExampleLeague::SetDefaults() {
    for (int i = 0; i < GetNumberOfTeams(); ++i)
        SaveData->Teams[i].SetTeamID(_definition->StartingTeams->Teams.at(i)->TeamId);
    SaveData->MatchSpeed = MatchSpeed::MatchSpeed1;
    SaveData->Difficulty = 0;
    SaveData->ChampStatus = NotStarted;
    SaveData->TeamSelection = {Championship::kTeamIdRandom};
}

// ResetTeam takes the opposite flag, hence the negation. A partial reset keeps the match speed,
// while the status and the league start over in both cases.
void ExampleLeague::InitChampionship(bool fullReset) {
    for (ChampionshipTeam& team : SaveData->Teams) {
        team.ResetTeam(!fullReset);
        team.ResetPlayers();
    }
    SaveData->ChampStatus = PlayRound1;
    if (fullReset) SaveData->MatchSpeed = MatchSpeed::MatchSpeed1;
    SaveData->League->Reset();
}

void ExampleLeague::SetChampMode(bool isNewGame) {
    if (!isNewGame) return;
    InitChampionship(true);
    SaveData->League->SortTable();
}

void ExampleLeague::Reset(bool partial) {
    InitChampionship(!partial);
}

// Relies on the first `taken` places already holding their final ids, as they do when
// SetupChampionship fills them in order.
int ExampleLeague::DrawTeam(int taken) const {
    const auto entrants = std::span(SaveData->Teams).first(taken);
    std::vector<int> available;
    for (const auto& team : _definition->StartingTeams->Teams) {
        if (std::ranges::count(entrants, team->TeamId, &ChampionshipTeam::TeamId) == 0)
            available.push_back(team->TeamId);
    }
    // The upper bound is the last index left when all entrants come from the starting list: with 8
    // teams and 3 taken, 5 remain and the bound is 4. Were no team left, size() - 1 would wrap to
    // a huge number and at() would throw.
    const std::size_t drawn =
        ChampionshipManager::GetGlobalRandom(0, GetNumberOfTeams() - taken - 1);
    return available.at(std::min(drawn, available.size() - 1));
}

// Each id goes both to the team entry and to the list for the league, so the two agree in order.
// The user's place comes first, so a chosen team is seated before any draw and cannot be drawn
// again; without a choice that place is drawn like the rest.
void ExampleLeague::SetupChampionship() {
    const auto [chosen, speed] = SaveData->TeamSelection;
    SaveData->MatchSpeed = speed;
    std::vector<int> teamIds;
    for (int i = 0; i < GetNumberOfTeams(); ++i) {
        const bool isChosen =
            i == Championship::kUserTeamIndex && chosen != Championship::kTeamIdRandom;
        SaveData->Teams[i].SetTeamID(teamIds.emplace_back(isChosen ? chosen : DrawTeam(i)));
    }
    SaveData->ChampStatus = PlayRound1;
    SaveData->League->SetStartingTeams(teamIds);
    SaveData->League->BuildFixtureList();
    PassRoundsWithoutUser();
}

// Calls OnRoundComplete, which calls this again, until a round includes the user or the league has
// ended. If the user is idle in round 2, finishing round 1 also plays out round 2 and stops at
// round 3. The prepared indices then still describe the skipped round, so callers run MatchPrepare
// afterwards.
void ExampleLeague::PassRoundsWithoutUser() {
    if (SaveData->League->IsTeamInRound(GetUserTeamId(), GetRound())) return;
    MatchPrepare();
    OnRoundComplete();
}

void ExampleLeague::MatchPrepare() {
    // Cleared before the early return, so that no user fixture is found once the league has ended.
    _myMatchIndex = -1;
    _otherMatches.clear();
    if (SaveData->ChampStatus < PlayRound1 || SaveData->League->HasEnded()) return;
    for (int index = 0; index < GetNumberOfFixturesForRound(GetRound()); ++index) {
        Fixture& fixture = *GetFixture(GetRound(), index);
        // GetRank is not overridden in this league, so both sides get the same default rank.
        for (const auto& side : fixture.Teams) side->Rank = GetRank(side->TeamId);
        fixture.Round = GetRound();
        fixture.Speed = SaveData->MatchSpeed;
        fixture.YourTeam = fixture.HomeTeamId() == GetUserTeamId()   ? YourTeamInMatch::First
                           : fixture.AwayTeamId() == GetUserTeamId() ? YourTeamInMatch::Second
                                                                     : YourTeamInMatch::None;
        if (fixture.IsYourTeamPlaying()) {
            _myMatchIndex = index;
        } else {
            _otherMatches.push_back(index);
        }
    }
}

void ExampleLeague::OnRoundComplete() {
    Engine::Log::Info("Round {}", SaveData->ChampStatus);
    SaveData->League->OnRoundComplete();
    // Checked after the league has closed the round and before the status moves on: GetRound is
    // derived from the status, which must not step past the last round.
    if (SaveData->League->HasEnded()) {
        SaveData->ChampStatus = Finished;
        return;
    }
    ++SaveData->ChampStatus;
    PassRoundsWithoutUser();
}

void ExampleLeague::ForceEnd() {
    constexpr int kRounds = 4;
    for (int i = 0; i < kRounds; ++i) {
        // Needed on every pass, because RecordUserResult finds the fixture through the index
        // prepared here.
        MatchPrepare();
        RecordUserResult(1, 0);
        OnRoundComplete();
    }
}

int ExampleLeague::GetTeamId(int index) const {
    return index >= 0 && index < GetNumberOfTeams() ? SaveData->Teams[index].TeamId
                                                    : Championship::kTeamIdRandom;
}

// The pointer leads into the Teams vector and is no longer valid once Load has replaced the
// progress.
ChampionshipTeam* ExampleLeague::GetChampionshipTeamById(int teamId) {
    const auto found = std::ranges::find(SaveData->Teams, teamId, &ChampionshipTeam::TeamId);
    return found == SaveData->Teams.end() ? nullptr : &*found;
}

Fixture* ExampleLeague::GetFixture(int index) const {
    if (index == Championship::kUserMatchResult) {
        index = _myMatchIndex;
    } else if (index < 0) {
        // Maps -2 to 0, -3 to 1 and so on. With three other fixtures, -5 gives 3, which is out of
        // range and ends as null.
        const int other = -index - 2;
        index = other < std::ssize(_otherMatches) ? _otherMatches[other] : -1;
    }
    return index < 0 ? nullptr : GetFixture(GetRound(), index);
}

bool ExampleLeague::DidWin() {
    if (!HasChampionshipEnded()) return false;
    // Sorted first because the winner is read from the first place of the finishing order.
    SaveData->League->SortTable();
    return SaveData->League->GetFinishingTeams().at(0) == GetUserTeamId();
}

ExampleLeague::RoundType ExampleLeague::GetCurrentRoundType() {
    const RoundType type = ChampionshipBase::GetCurrentRoundType();
    return type == RoundType::ChampionshipLost ? RoundType::SeasonEnded : type;
}

// An absolute filename replaces the data folder altogether, as the path operator does by
// definition.
std::filesystem::path ExampleLeague::PathOf(const FileName& filename) const {
    return Engine::Application::DataFolder() / filename.value_or(_definition->SaveFileName);
}

bool ExampleLeague::Load(const FileName& filename) {
    const std::filesystem::path path = PathOf(filename);
    if (!std::filesystem::exists(path)) return false;
    try {
        const auto loaded = Engine::FromNrbf<ProgressData>(Engine::ReadBinaryFile(path));
        // Refused here because the other methods use League without a null check. SaveData is
        // assigned only after this test, so a failed load leaves the earlier progress in place.
        if (!loaded->League) throw Engine::NrbfError("there is no league");
        SaveData = loaded;
    } catch (const std::runtime_error&) {
        Engine::Log::Info("File {} is the wrong type of thing, apparently.",
                          path.filename().string());
        return false;
    }
    OnLoaded();
    return true;
}

bool ExampleLeague::Save(const FileName& filename) {
    try {
        Engine::WriteFile(PathOf(filename), Engine::ToNrbf(*SaveData));
        return true;
    } catch (const std::runtime_error& failure) {
        Engine::Log::Error(failure.what());
        return false;
    }
}

// A file that does not exist is no error for remove, so deleting a run that was never saved
// returns true.
bool ExampleLeague::Delete(const FileName& filename) {
    std::error_code failure;
    std::filesystem::remove(PathOf(filename), failure);
    if (failure)
        Engine::Log::Error("The sample league could not be deleted: {}", failure.message());
    return !failure;
}

}  // namespace Championship::Example
