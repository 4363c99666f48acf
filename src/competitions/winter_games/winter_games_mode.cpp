/*
 * Runs the winter games from the draw to the medals: three groups of four, a qualifying round,
 * then a knockout with a game for third place. SaveData holds the progress, and its Status says
 * which stage is being played. SetupChampionship draws the teams and builds the stages; from then
 * on MatchPrepare readies the current fixtures and OnRoundComplete closes the round, seeds the
 * next stage and moves Status on. Rounds without the user's team are run through at once by
 * PassRound, until HumanResult is set and the user's part is over.
 */
#include "competitions/winter_games/winter_games_mode.h"

#include <algorithm>

#include "club/team_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "shell/settings/user_settings_accessor.h"

namespace Championship {

using Championship::Finished;
using Club::TeamDeck;

ENGINE_TYPE(LeagueStage<WinterGamesLeagueTeam>, RoundRobin)
    .StoredAs("Championship.LeagueStage`1[[WinterGamesLeagueTeam]]");
ENGINE_TYPE(GroupStage<WinterGamesLeagueTeam>, Championship::Groups)
    .StoredAs("Championship.GroupStage`1[[WinterGamesLeagueTeam]]");

// The names after None are given by position, so they must follow the order of the enumerators.
// That order is not one of merit; GetFinalPosition does the ranking.
ENGINE_ENUM(WinterGamesMode::WinterGamesResult)
    .StoredAs("WinterGamesMode+WinterGamesResult")
    .Value("None", WinterGamesMode::WinterGamesResult::None)
    .Values({"Gold", "KnockedOutQualifyingRound", "KnockedOutQF", "Lost3rdPlacePlayoff", "Bronze",
             "Silver"});

ENGINE_TYPE(WinterGamesMode::ProgressData)
    .StoredAs("WinterGamesMode+ProgressData")
    .Field("Teams", &WinterGamesMode::ProgressData::Teams, Engine::kArray)
    .Field("GroupStage", &WinterGamesMode::ProgressData::GroupStage)
    .Field("Qualifiers", &WinterGamesMode::ProgressData::Qualifiers, Engine::kArray)
    .Field("Knockout", &WinterGamesMode::ProgressData::Knockout)
    .Field("Status", &WinterGamesMode::ProgressData::Status)
    .Field("HumanResult", &WinterGamesMode::ProgressData::HumanResult)
    .Field("RewardClaimed", &WinterGamesMode::ProgressData::RewardClaimed)
    .Field("ResultSeen", &WinterGamesMode::ProgressData::ResultSeen)
    .Field("MatchSpeed", &WinterGamesMode::ProgressData::MatchSpeed)
    .Field("Selection", &WinterGamesMode::ProgressData::Selection)
    .Field("Difficulty", &WinterGamesMode::ProgressData::Difficulty)
    .Field("UserDeck", &WinterGamesMode::ProgressData::UserDeck);

ENGINE_TYPE(WinterGamesModeDefinition, HockeyChampionshipData)
    .Field("GroupNameKeys", &WinterGamesModeDefinition::GroupNameKeys, Engine::kTerm)
    .Field("RoundNameKeys", &WinterGamesModeDefinition::RoundNameKeys, Engine::kTerm)
    .Field("NumberOfPreferredEntrants", &WinterGamesModeDefinition::NumberOfPreferredEntrants)
    .Field("Stadiums", &WinterGamesModeDefinition::Stadiums);

namespace {

constexpr int kNoTeam = FixtureResultTeam::kNoTeam;
constexpr int kUnseeded = 100;
/// The combined table's places that meet in the qualifying round, home side first.
constexpr std::array<std::array<int, 2>, WinterGamesMode::kNumberOfQualifierMatches>
    kQualifierPlaces{{{6, 9}, {5, 10}, {4, 11}, {7, 8}}};
/// The combined table's places that wait in the quarter-finals, in bracket order.
constexpr std::array kSeededPlaces{1, 2, 3, 0};
constexpr int kOutsiderEntry = 10;

}  // namespace

// The definition.

std::string WinterGamesModeDefinition::GetGroupName(int group) const {
    if (group >= 0 && group < std::ssize(GroupNameKeys) && !GroupNameKeys[group].empty()) {
        std::string name = Engine::Localization::Translate(GroupNameKeys[group]);
        if (!name.empty()) return name;
    }
    return GetDisplayName();
}

std::optional<std::string> WinterGamesModeDefinition::GetRoundName(int round) const {
    // No key means no name, but a key without a translation is returned as it is, so that the
    // round does not go nameless.
    if (round < 0 || round >= std::ssize(RoundNameKeys) || RoundNameKeys[round].empty())
        return std::nullopt;
    std::string name = Engine::Localization::Translate(RoundNameKeys[round]);
    return name.empty() ? RoundNameKeys[round] : name;
}

std::shared_ptr<ChampionshipBase> WinterGamesModeDefinition::CreateChampionship() {
    return std::make_shared<WinterGamesMode>(
        std::static_pointer_cast<WinterGamesModeDefinition>(shared_from_this()));
}

// The mode.

void WinterGamesMode::ProgressData::InitialiseToDefaults(Engine::Component*) {
    RewardClaimed = false;
    UserDeck = std::make_shared<TeamDeck>();
    Teams.assign(kNumberOfTeams, ChampionshipTeam{});
    // The places exist but are empty until MakeStages fills them, so readers of the qualifiers
    // have to allow for null.
    Qualifiers.assign(kNumberOfQualifierMatches, nullptr);
}

WinterGamesMode::WinterGamesMode(std::shared_ptr<WinterGamesModeDefinition> definition)
    : PickedTeamMode(definition) {
    if (definition) _numberOfPreferredEntrants = definition->NumberOfPreferredEntrants;
}

const WinterGamesModeDefinition* WinterGamesMode::WinterDefinition() const {
    return dynamic_cast<const WinterGamesModeDefinition*>(GetSettings());
}

void WinterGamesMode::ResetStages() {
    ProgressData& data = *SaveData();
    if (data.GroupStage) data.GroupStage->Reset();
    if (data.Knockout) data.Knockout->Reset();
    for (const auto& qualifier : data.Qualifiers) {
        if (!qualifier) continue;
        qualifier->Reset();
        // Required again after the reset, because SeedKnockout takes a winner from each qualifier
        // and a draw would give none.
        qualifier->SetWinnerRequired(true);
    }
}

void WinterGamesMode::SetChampMode(bool isNewGame) {
    PickedTeamMode::SetChampMode(isNewGame);
    if (GetGroupStage()) GetGroupStage()->SortTables();
}

int WinterGamesMode::GetSeedingRank(int teamId) const {
    for (int index = 0; index < GetNumberOfEligibleTeams(); ++index) {
        if (GetEligibleTeamId(index) == teamId) return index;
    }
    return kUnseeded;
}

void WinterGamesMode::SetupTeams() {
    int user = GetUserTeamId();
    // A random choice is settled before the draw, so that everything below works with a real team
    // id.
    if (user == Championship::kTeamIdRandom) user = RandomEligibleTeam();
    ResetSlots(kNumberOfTeams);
    std::vector<int> entries(kNumberOfTeams, kNoTeam);
    for (int i = 0; i < std::min(_numberOfPreferredEntrants, kNumberOfTeams); ++i)
        entries[i] = GetEligibleTeamId(i);
    if (std::ranges::find(entries, user) == entries.end()) entries[kOutsiderEntry] = user;

    const auto rank = [this](int team) {
        return team == kNoTeam ? kUnseeded : GetSeedingRank(team);
    };
    // The preferred entrants are already in rank order, so in effect this moves the user's team
    // and sends empty entries to the end. With twelve preferred teams, a user ranked 20 takes
    // entry 10, changes places with rank 11 and ends up last.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < kNumberOfTeams; ++i) {
            if (rank(entries[i]) > rank(entries[i + 1])) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
    }
    // Pots of three: of each pair of neighbouring seeds one goes to group 2 and one to group 1,
    // and the next to group 0.
    for (int pot = 0, next = 0; pot < kTeamsPerGroup; ++pot, next += 3) {
        // Range excludes its upper end, so first is 0 or 1. In pot 1, next is 3: with first 1,
        // entry 4 goes to slot 9, entry 3 to slot 5 and entry 5 to slot 1.
        const int first = Engine::Random::Range(0, 2);
        SetTeamID(2 * kTeamsPerGroup + pot, entries[next + first]);
        SetTeamID(kTeamsPerGroup + pot, entries[next + 1 - first]);
        SetTeamID(pot, entries[next + 2]);
    }
    const int userSlot = GetTeamIndexById(user);
    // The user's group becomes group 0 by changing places as a whole, so each group keeps the
    // opponents it was drawn with.
    if (userSlot >= kTeamsPerGroup) {
        const int group = userSlot / kTeamsPerGroup;
        for (int i = 0; i < kTeamsPerGroup; ++i)
            std::swap(SaveData()->Teams[i], SaveData()->Teams[group * kTeamsPerGroup + i]);
    }
    if (const int slot = GetTeamIndexById(user); slot > 0 && slot < kTeamsPerGroup)
        std::swap(SaveData()->Teams[0], SaveData()->Teams[slot]);
    if (GetGroupStage()) GetGroupStage()->SortTables();
}

void WinterGamesMode::MakeStages() {
    ProgressData& data = *SaveData();
    data.GroupStage = std::make_shared<Groups>(*GetSettings(), kGroupCount, kTeamsPerGroup, 1);
    data.Knockout = std::make_shared<KnockoutStage>(*GetSettings(), kTotalAutoQualifiers, 1, true,
                                                    false, HomeAwayStyle::Alternating);
    for (auto& qualifier : data.Qualifiers) {
        qualifier = std::make_shared<HockeyFixture>(*GetSettings());
        qualifier->SetWinnerRequired(true);
    }
}

void WinterGamesMode::SetupChampionship() {
    ProgressData& data = *SaveData();
    data.MatchSpeed = data.Selection.Speed;
    // The chosen team goes in first: SetupTeams asks GetUserTeamId for it before it resets the
    // slots.
    SetTeamID(Championship::kUserTeamIndex, data.Selection.SelectedTeamId);
    SetupTeams();
    data.Status = kGroupRound1Stage;
    MakeStages();
    std::vector<int> starting;
    for (int slot = 0; slot < kNumberOfTeams; ++slot) {
        Engine::Log::Info("Starting team {}: {}", slot, GetTeamId(slot));
        starting.push_back(GetTeamId(slot));
    }
    data.GroupStage->SetStartingTeams(starting);
    // Every row of a group finishes: the combined table, not the groups, decides who goes on.
    data.GroupStage->SetNumberOfQualifiers(kQualifiersPerGroup,
                                           kNumberOfTeams - kGroupCount * kQualifiersPerGroup);
    data.GroupStage->BuildFixtureList();
    // If the user has no game in the first round, it is run through here, so that he starts at a
    // round of his own.
    if (!data.GroupStage->IsTeamInRound(GetUserTeamId(), 0)) PassRound();
}

// Plays out the current round without the user. OnRoundComplete may call this again, so one call
// can run through several rounds; each pass raises Status first, which ends the chain.
void WinterGamesMode::PassRound() {
    MatchPrepare();
    OnRoundComplete();
}

HockeyFixture* WinterGamesMode::GetQualifier(int index) const {
    if (!SaveData() || index < 0 || index >= std::ssize(SaveData()->Qualifiers)) return nullptr;
    return SaveData()->Qualifiers[index].get();
}

int WinterGamesMode::CurrentFixtureCount() const {
    // Group stages count from 1 and the rounds inside a stage from 0, so stage 2 asks the groups
    // for round 1. A status outside all the stages has no fixtures.
    const int status = GetChampStage();
    if (status >= kGroupRound1Stage && status <= kGroupRound3Stage)
        return GetGroupStage() ? GetGroupStage()->GetFixturesForRound(status - 1) : 0;
    if (status == kQualificationStage) return kNumberOfQualifierMatches;
    if (status >= kKnockoutFirstStage && status <= kKnockoutFinalStage)
        return GetKnockout() ? GetKnockout()->GetFixturesForRound(status - kKnockoutFirstStage) : 0;
    return 0;
}

Fixture* WinterGamesMode::CurrentFixture(int index) const {
    // The count is 0 while the stage's object is missing, so this test also covers the
    // dereferences of the group and knockout stages below.
    if (index < 0 || index >= CurrentFixtureCount()) return nullptr;
    const int status = GetChampStage();
    if (status <= kGroupRound3Stage) return &GetGroupStage()->GetFixture(status - 1, index);
    if (status == kQualificationStage) return GetQualifier(index);
    return &GetKnockout()->GetFixture(status - kKnockoutFirstStage, index);
}

void WinterGamesMode::MatchPrepare() {
    const int status = GetChampStage();
    if (status < kGroupRound1Stage || status > kKnockoutFinalStage) return;
    const int round = status <= kGroupRound3Stage ? status - 1 : status;
    for (int index = 0; index < CurrentFixtureCount(); ++index)
        PrepareFixture(*CurrentFixture(index), round, round > kQualificationRound);
    _matchResultDisplayCount =
        status <= kGroupRound3Stage ? kGroupMatchesPerRound : CurrentFixtureCount();
}

std::unique_ptr<League> WinterGamesMode::GetCombinedLeague() const {
    auto combined = std::make_unique<League>(&Championship::MakeRow<WinterGamesCombinedLeagueTeam>,
                                             kNumberOfTeams);
    const Groups* groups = GetGroupStage();
    if (!groups) return combined;
    std::vector<int> ids;
    for (int group = 0; group < kGroupCount; ++group) {
        for (int place = 0; place < kTeamsPerGroup; ++place)
            ids.push_back(groups->GetTable(group).GetRow(place)->TeamId);
    }
    // The ids go in by group and place, the same order in which the rows are filled below; the row
    // for group 1, place 2 is row 6. Sorting has to wait until all rows are filled.
    combined->SetTeams(ids);
    for (int group = 0, row = 0; group < kGroupCount; ++group) {
        for (int place = 0; place < kTeamsPerGroup; ++place, ++row) {
            const auto& from =
                static_cast<const ClubLeagueTeam&>(*groups->GetTable(group).GetRow(place));
            auto& to = static_cast<WinterGamesCombinedLeagueTeam&>(*combined->GetRow(row));
            to.SetFromLeagueRow(from);
            to.OriginalGroup = group;
            to.OriginalGroupPoints = from.TablePoints;
            to.OriginalGroupPosition = from.Position;
            // The tie-break is built from the place in the group, so that has to be set by now.
            to.CalculatePoints();
        }
    }
    combined->Sort();
    return combined;
}

std::vector<int> WinterGamesMode::GetCombinedLeagueTeams() const {
    const std::unique_ptr<League> combined = GetCombinedLeague();
    std::vector<int> ids;
    for (int row = 0; row < combined->GetNumberOfRows(); ++row)
        ids.push_back(combined->GetRow(row)->TeamId);
    return ids;
}

// Runs twice: after the groups it places the seeded teams, leaves their opponents open and fills
// the qualifying games; after those games it seeds again with the winners. The group games are
// over by the first call, so both calls see the same order.
void WinterGamesMode::SeedKnockout(bool withQualifierWinners) {
    const std::vector<int> order = GetCombinedLeagueTeams();
    std::vector<int> starting;
    for (int tie = 0; tie < kTotalAutoQualifiers; ++tie) {
        // Tie 0 sets place 1 of the combined table against the winner of places 6 and 9; tie 3
        // sets place 0, the best, against the winner of 7 and 8. A table with too few rows throws
        // here.
        starting.push_back(order.at(kSeededPlaces[tie]));
        starting.push_back(withQualifierWinners ? GetQualifier(tie)->WinnerId() : kNoTeam);
    }
    GetKnockout()->SetStartingTeams(starting);
    if (!withQualifierWinners) {
        for (int q = 0; q < kNumberOfQualifierMatches; ++q) {
            GetQualifier(q)->SetTeamIds(order.at(kQualifierPlaces[q][0]),
                                        order.at(kQualifierPlaces[q][1]));
        }
    }
}

// Tells whether the user is still in after the round. Status is raised here, so callers must not
// raise it again.
bool WinterGamesMode::CompleteKnockoutRound() {
    GetKnockout()->OnRoundComplete();
    ++SaveData()->Status;
    return GetKnockout()->IsTeamStillIn(GetUserTeamId());
}

void WinterGamesMode::OnRoundComplete() {
    ProgressData& data = *SaveData();
    const int user = GetUserTeamId();
    // Taken before the round is closed. Once the user has a result, it is not overwritten and no
    // further round is passed from here.
    const bool undecided = data.HumanResult == WinterGamesResult::None;
    bool justEliminated = false;
    switch (data.Status) {
        case kGroupRound1Stage:
        case kGroupRound2Stage:
        case kGroupRound3Stage:
            data.GroupStage->OnRoundComplete();
            data.GroupStage->SortTables();
            ++data.Status;
            if (data.Status < kQualificationStage) {
                // Status already points to the next round, so after the first round this asks for
                // round 1.
                if (!data.GroupStage->IsTeamInRound(user, data.Status - 1) && undecided)
                    PassRound();
                return;
            }
            SeedKnockout(false);
            if (undecided) {
                // The first four of the combined table skip the qualifying round. If the user is
                // among them, it is run through at once and he comes out in the quarter-finals.
                const std::vector<int> order = GetCombinedLeagueTeams();
                if (std::find(order.begin(), order.begin() + kTotalAutoQualifiers, user) !=
                    order.begin() + kTotalAutoQualifiers)
                    PassRound();
            }
            return;
        case kQualificationStage:
            for (const auto& qualifier : data.Qualifiers) {
                // Only unplayed games are simulated, so the user's own result stands. All must
                // have a winner before SeedKnockout reads them.
                if (qualifier->IsUnplayed()) qualifier->Simulate();
            }
            data.Status = kKnockoutFirstStage;
            SeedKnockout(true);
            data.Knockout->Begin();
            if (undecided && !data.Knockout->IsTeamStillIn(user)) {
                data.HumanResult = WinterGamesResult::KnockedOutQualifyingRound;
                justEliminated = true;
            }
            break;
        case kKnockoutQuarterFinalStage:
            if (!CompleteKnockoutRound() && undecided) {
                data.HumanResult = WinterGamesResult::KnockedOutQF;
                justEliminated = true;
            }
            break;
        case kKnockoutSemiFinalStage: {
            CompleteKnockoutRound();
            // The last phase is the final and the one before it the game for third place.
            const int thirdPlace = data.Knockout->GetNumberOfPhases() - 2;
            const bool playsForBronze =
                data.Knockout->GetPair(thirdPlace, 0).GetFixture(0).IsTeamPlaying(user);
            // An undecided user who does not play for bronze has won his semi-final; the game for
            // third place is run through and he waits at the final.
            if (!playsForBronze && undecided) PassRound();
            return;
        }
        case kKnockoutThirdPlacePlayoffStage: {
            const int thirdPlace = data.Knockout->GetNumberOfPhases() - 2;
            const Fixture& game = data.Knockout->GetPair(thirdPlace, 0).GetFixture(0);
            // The round is closed before the winner is read. Win or lose, the user's games end
            // here, and the final is played without him.
            CompleteKnockoutRound();
            if (game.IsTeamPlaying(user) && undecided) {
                data.HumanResult = game.WinnerId() == user ? WinterGamesResult::Bronze
                                                           : WinterGamesResult::Lost3rdPlacePlayoff;
                justEliminated = true;
            }
            break;
        }
        case kKnockoutFinalStage:
            // Status goes to Finished and not to a next stage, so CompleteKnockoutRound is not
            // used. Losers of earlier rounds have their result by now; an undecided user played in
            // the final, and not winning it means silver.
            data.Knockout->OnRoundComplete();
            data.Status = Finished;
            if (undecided)
                data.HumanResult = DidWin() ? WinterGamesResult::Gold : WinterGamesResult::Silver;
            break;
        default: return;
    }
    // Reached with the result set, so rounds completed from here on find the user decided and do
    // not start this again.
    if (justEliminated) SimulateRemainingMatches();
}

Fixture* WinterGamesMode::GetFixture(int round, int row) const {
    if (IsKnockoutRound(round))
        return GetKnockout() ? &GetKnockout()->GetFixture(GetKnockoutRound(round), row) : nullptr;
    if (IsQualificationRound(round)) return GetQualifier(row);
    return GetGroupStage() ? &GetGroupStage()->GetFixture(round, row) : nullptr;
}

int WinterGamesMode::GetNumberOfFixturesForRound(int round) const {
    if (IsKnockoutRound(round))
        return GetKnockout() ? GetKnockout()->GetFixturesForRound(GetKnockoutRound(round)) : 0;
    if (IsQualificationRound(round)) return kNumberOfQualifierMatches;
    return GetGroupStage() ? GetGroupStage()->GetFixturesForRound(round) : 0;
}

LeagueBase* WinterGamesMode::GetLeague(int group) const {
    const Groups* groups = GetGroupStage();
    if (!groups) return nullptr;
    if (group < kGroupCount) return &groups->GetTable(std::max(group, 0));
    // A group number past the last means the combined table. It is built anew for each such call
    // and kept in _combined, so a pointer from an earlier call is no longer valid.
    _combined = GetCombinedLeague();
    return _combined.get();
}

// Gives the places from 0 for gold to 5, by which the ended popup picks its texts, and -1 until
// the games are over.
int WinterGamesMode::GetFinalPosition() const {
    if (GetChampStage() != Finished) return -1;
    switch (SaveData()->HumanResult) {
        case WinterGamesResult::Gold: return 0;
        case WinterGamesResult::Silver: return 1;
        case WinterGamesResult::Bronze: return 2;
        case WinterGamesResult::Lost3rdPlacePlayoff: return 3;
        case WinterGamesResult::KnockedOutQF: return 4;
        default: return 5;
    }
}

WinterGamesMode::StandingsType WinterGamesMode::GetStandingsType() const {
    const int round = GetRound();
    return HasChampionshipEnded() || IsKnockoutRound(round) || IsQualificationRound(round)
               ? StandingsType::Knockout
               : StandingsType::Group;
}

std::string WinterGamesMode::GetLeagueName(int group, std::string_view /*term*/) const {
    if (const WinterGamesModeDefinition* definition = WinterDefinition())
        return definition->GetGroupName(group);
    return Engine::Format("{0} - {1} {2}", GetDisplayName(), "Group", group + 1);
}

std::string WinterGamesMode::GetRoundName(int round) const {
    if (const WinterGamesModeDefinition* definition = WinterDefinition())
        return definition->GetRoundName(round).value_or("");
    return ChampionshipBase::GetRoundName(round);
}

void WinterGamesMode::OnLoaded() {
    PickedTeamMode::OnLoaded();
    if (!GetKnockout() || !GetGroupStage()) return;
    GetGroupStage()->OnLoaded();
    GetKnockout()->OnLoaded();
}

std::optional<std::string> WinterGamesMode::GetStadiumOverride() const {
    const WinterGamesModeDefinition* definition = WinterDefinition();
    if (!definition || definition->Stadiums.empty()) return std::nullopt;
    // Drawn afresh on each call, so two matches, or two calls for one match, may get different
    // stadiums.
    return definition->Stadiums[Engine::Random::Range(0, std::ssize(definition->Stadiums))];
}

WinterGamesMode::MatchRules WinterGamesMode::GetMatchRules(int humanTeamId) const {
    // The boards of the games carry their own adverts.
    return {.mayUseUserStadium = false,
            .stadiumOverride = GetStadiumOverride(),
            .adBoards = "ads_wg",
            .userRules = Shell::UserSettingsAccessor::Instance().WinterGamesRules(),
            .importantHumanWin = IsImportantMatchForTeam(humanTeamId)};
}

bool WinterGamesMode::IsImportantMatchForTeam(int teamId) const {
    const KnockoutStage* knockout = GetKnockout();
    if (!SaveData() || !knockout || !IsKnockoutRound(GetRound())) return false;
    const int phase = knockout->GetPhaseForRound(GetKnockoutRound(GetRound()));
    // Only the final counts: the last phase, with the team in it. The game for third place is the
    // phase before.
    return phase == knockout->GetNumberOfPhases() - 1 && IsTeamInFinal(teamId);
}

int WinterGamesMode::GetNumberOfQualifiers(int group) const {
    if (group >= kGroupCount) return kTotalAutoQualifiers;
    if (!HasChampionshipStarted() || !GetGroupStage()) return kQualifiersPerGroup;
    // The qualifying places belong to the combined table, so a group may hold more or fewer than
    // its nominal number: with its teams first and fourth there, it has 2.
    const std::vector<int> order = GetCombinedLeagueTeams();
    return static_cast<int>(
        std::count_if(order.begin(), order.begin() + kTotalAutoQualifiers,
                      [&](int team) { return GetGroupForTeam(team) == group; }));
}

bool WinterGamesMode::IsCupFinal(bool endOfMatch) const {
    // At the end of a match Status may have moved on from the final, so later stages count too.
    return endOfMatch ? GetChampStage() > kKnockoutThirdPlacePlayoffStage
                      : GetChampStage() == kKnockoutFinalStage;
}

}  // namespace Championship
