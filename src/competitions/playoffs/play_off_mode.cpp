/*
 * Plays a play-off between two divisions as one knockout bracket. The definition pairs team types
 * into divisions; SetupTeams draws both halves, SetupChampionship seeds the bracket from them, and
 * then MatchPrepare and OnRoundComplete alternate for each round. Status counts rounds from 1
 * while the knockout counts from 0, so lookups subtract one. OnRoundComplete stops where the user
 * has a game, plays through rounds he sits out, and simulates the rest once he is out, with
 * HumanResult remembering how far he came.
 */
#include "competitions/playoffs/play_off_mode.h"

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
using Championship::PlayRound1;
using Club::TeamDeck;

ENGINE_ENUM(PlayOffMode::PlayoffResult)
    .StoredAs("PlayOffMode+PlayoffResult")
    .Value("None", PlayOffMode::PlayoffResult::None)
    .Values({"Won", "KnockedOutRound1", "KnockedOutRound2", "KnockedOutRound3", "KnockedOutRound4",
             "LostFinal"});

ENGINE_TYPE(PlayOffMode::ProgressData)
    .StoredAs("PlayOffMode+ProgressData")
    .Field("Teams", &PlayOffMode::ProgressData::Teams, Engine::kArray)
    .Field("Knockout", &PlayOffMode::ProgressData::Knockout)
    .Field("Status", &PlayOffMode::ProgressData::Status)
    .Field("HumanResult", &PlayOffMode::ProgressData::HumanResult)
    .Field("RewardClaimed", &PlayOffMode::ProgressData::RewardClaimed)
    .Field("ResultSeen", &PlayOffMode::ProgressData::ResultSeen)
    .Field("LegsPerTie", &PlayOffMode::ProgressData::LegsPerTie)
    .Field("MatchSpeed", &PlayOffMode::ProgressData::MatchSpeed)
    .Field("Selection", &PlayOffMode::ProgressData::Selection)
    .Field("Difficulty", &PlayOffMode::ProgressData::Difficulty)
    .Field("UserDeck", &PlayOffMode::ProgressData::UserDeck);

ENGINE_TYPE(PlayOffModeDefinition::DivisionGroup)
    .StoredAs("PlayOffModeDefinition+DivisionGroup")
    .Field("Division1", &PlayOffModeDefinition::DivisionGroup::Division1)
    .Field("Division1NameKey", &PlayOffModeDefinition::DivisionGroup::Division1NameKey,
           Engine::kTerm)
    .Field("Division2", &PlayOffModeDefinition::DivisionGroup::Division2)
    .Field("Division2NameKey", &PlayOffModeDefinition::DivisionGroup::Division2NameKey,
           Engine::kTerm);

ENGINE_TYPE(PlayOffModeDefinition, HockeyChampionshipData)
    .Field("TournamentGroups", &PlayOffModeDefinition::TournamentGroups);

namespace {

// Indexed by knockout phase, not by round, so the legs of one tie share a name.
constexpr std::array kRoundTerms{"Playoffs/Round1", "Playoffs/Round2", "Playoffs/Round3",
                                 "Playoffs/Final"};

}  // namespace

// The definition.

int PlayOffModeDefinition::GetGroupForTeamType(TeamType type) const {
    for (int group = 0; group < std::ssize(TournamentGroups); ++group) {
        if (TournamentGroups[group].Division1 == type || TournamentGroups[group].Division2 == type)
            return group;
    }
    // A type that belongs to no pair is treated as part of the first group; -1 comes back only
    // when no groups are defined. Callers that need real membership must compare the type
    // themselves.
    return TournamentGroups.empty() ? -1 : 0;
}

bool PlayOffModeDefinition::GetTeamTypeSide(TeamType type) const {
    const int group = GetGroupForTeamType(type);
    return group >= 0 && TournamentGroups[group].Division2 == type;
}

PlayOffModeDefinition::TeamType PlayOffModeDefinition::GetOpposingTeamType(TeamType type) const {
    const int group = GetGroupForTeamType(type);
    if (group < 0) return TeamType::International;
    const DivisionGroup& pair = TournamentGroups[group];
    // For a pair A and B, A gives B and B gives A. A type outside the pair, which arrives here
    // through the fallback to group 0, gives A.
    return pair.Division1 == type ? pair.Division2 : pair.Division1;
}

std::vector<int> PlayOffModeDefinition::GetTeamIdsForType(TeamType type) const {
    std::vector<int> ids;
    if (!EligibleTeams) return ids;
    for (const auto& team : EligibleTeams->Teams) {
        if (team && team->Type == type) ids.push_back(team->TeamId);
    }
    return ids;
}

std::string PlayOffModeDefinition::GetDivisionName(int group, int index) const {
    if (group < 0 || group >= std::ssize(TournamentGroups) || index < 0 || index > 1)
        return GetDisplayName();
    const std::string& key = index == 0 ? TournamentGroups[group].Division1NameKey
                                        : TournamentGroups[group].Division2NameKey;
    if (key.empty()) return GetDisplayName();
    const std::string name = Engine::Localization::Translate(key);
    // A term without a translation shows its key, whereas a bad index or an empty key above shows
    // the mode's display name.
    return name.empty() ? key : name;
}

std::shared_ptr<ChampionshipBase> PlayOffModeDefinition::CreateChampionship() {
    // shared_from_this needs the definition to be owned by a shared_ptr already; the mode then
    // shares that ownership.
    return std::make_shared<PlayOffMode>(
        std::static_pointer_cast<PlayOffModeDefinition>(shared_from_this()));
}

// The mode.

void PlayOffMode::ProgressData::InitialiseToDefaults(Engine::Component*) {
    RewardClaimed = false;
    LegsPerTie = kDefaultLegsPerTie;
    UserDeck = std::make_shared<TeamDeck>();
    // Creates the slots up front, because SetTeamID ignores an index outside the list and the
    // defaults write slot 0.
    Teams.assign(kNumberOfTeams, ChampionshipTeam{});
}

PlayOffMode::PlayOffMode(std::shared_ptr<PlayOffModeDefinition> definition)
    : PickedTeamMode(std::move(definition)) {}

const PlayOffModeDefinition* PlayOffMode::PlayOffDefinition() const {
    return dynamic_cast<const PlayOffModeDefinition*>(GetSettings());
}

void PlayOffMode::FillDivision(int first, std::vector<int> candidates) {
    for (int slot = first; slot < first + kTeamsPerDivision; ++slot) {
        // Slots already taken, such as the user's, are passed over. Each drawn team leaves the
        // local candidate list, so one list entry cannot fill two slots; when the list runs out,
        // the remaining slots stay at kNoTeam.
        if (GetTeamId(slot) != FixtureResultTeam::kNoTeam || candidates.empty()) continue;
        const int drawn = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        SetTeamID(slot, candidates[drawn]);
        candidates.erase(candidates.begin() + drawn);
    }
}

void PlayOffMode::SetupTeams() {
    // Read before ResetSlots, which wipes slot 0 along with the others.
    int user = GetUserTeamId();
    if (user == Championship::kTeamIdRandom) {
        user = RandomEligibleTeam();
        Engine::Log::Info("Assigning user team {}", user);
    }
    ResetSlots(kNumberOfTeams);
    const PlayOffModeDefinition* definition = PlayOffDefinition();
    const TeamType type = GetTeamType(user);
    std::vector<int> own = definition ? definition->GetTeamIdsForType(type) : std::vector<int>{};
    // The user's team goes into slot 0 by hand, so it must leave the candidates or it could be
    // drawn again as its own rival.
    std::erase(own, user);
    SetTeamID(Championship::kUserTeamIndex, user);
    FillDivision(0, std::move(own));
    const TeamType opposing =
        definition ? definition->GetOpposingTeamType(type) : TeamType::International;
    FillDivision(kTeamsPerDivision,
                 definition ? definition->GetTeamIdsForType(opposing) : std::vector<int>{});
}

void PlayOffMode::SetupChampionship() {
    ProgressData& data = *SaveData();
    data.MatchSpeed = data.Selection.Speed;
    SetTeamID(Championship::kUserTeamIndex, data.Selection.SelectedTeamId);
    SetupTeams();
    data.Status = PlayRound1;
    data.Knockout = std::make_shared<KnockoutStage>(
        *GetSettings(), kMaxMatchesPerRound, data.LegsPerTie, false, true, HomeAwayStyle::PlayOff);
    // The division of first-division type comes first, so the divisions meet only in the final.
    const PlayOffModeDefinition* definition = PlayOffDefinition();
    // Slots 0 to kTeamsPerDivision - 1 hold the user's division, whichever it is. If that is the
    // pair's second division, the halves are swapped for the bracket: with eight teams to a
    // division, slots 8 to 15 are seeded first and then 0 to 7. The slots themselves do not move,
    // so the user stays in slot 0.
    const bool userSecond = definition && definition->GetTeamTypeSide(GetTeamType(GetUserTeamId()));
    std::vector<int> order;
    for (int half : userSecond ? std::array{1, 0} : std::array{0, 1}) {
        for (int slot = 0; slot < kTeamsPerDivision; ++slot)
            order.push_back(GetTeamId(half * kTeamsPerDivision + slot));
    }
    data.Knockout->SetStartingTeams(order);
    data.Knockout->Begin();
    // A user with no game in the opening round has it played at once; OnRoundComplete then carries
    // on to his first game.
    if (!data.Knockout->IsTeamInRound(GetUserTeamId(), 0)) {
        MatchPrepare();
        OnRoundComplete();
    }
}

int PlayOffMode::CurrentFixtureCount() const {
    const KnockoutStage* knockout = GetKnockout();
    // Status 1 means knockout round 0. Outside the playing rounds the count is 0, which makes
    // CurrentFixture return null before it touches the knockout.
    return knockout && !IsNonMatchStage() ? knockout->GetFixturesForRound(GetChampStage() - 1) : 0;
}

Fixture* PlayOffMode::CurrentFixture(int index) const {
    if (index < 0 || index >= CurrentFixtureCount()) return nullptr;
    return &GetKnockout()->GetFixture(GetChampStage() - 1, index);
}

void PlayOffMode::MatchPrepare() {
    KnockoutStage* knockout = GetKnockout();
    if (!knockout || IsNonMatchStage()) return;
    const int round = GetChampStage() - 1;
    const int phase = knockout->GetPhaseForRound(round);
    const int pairs = knockout->GetNumberOfPairsForPhase(phase);
    Engine::Log::Info("Phase {} round {} should have {} matches", phase, round, pairs);
    // Relies on the round having at least as many fixtures as its phase has pairs, since
    // CurrentFixture's pointer is dereferenced without a test.
    for (int tie = 0; tie < pairs; ++tie) PrepareFixture(*CurrentFixture(tie), round, true);
    _matchResultDisplayCount = pairs;
}

bool PlayOffMode::NoteUserOut() {
    ProgressData& data = *SaveData();
    // Set once for each run. Only the call that first finds the user out returns true, and that is
    // what starts the simulation of the remaining rounds; a win returns false because nothing is
    // left to play.
    if (data.HumanResult != PlayoffResult::None) return false;
    if (DidWin()) {
        data.HumanResult = PlayoffResult::Won;
        data.RewardClaimed = false;
        return false;
    }
    const KnockoutStage& knockout = *data.Knockout;
    // Counts the rounds completed, so one less is the round that put the user out. If the knockout
    // now stands at round 2, round 1 decided it; with one leg to a tie that is phase 1, stored as
    // KnockedOutRound2.
    const int lastRound =
        data.Status == Finished ? knockout.GetNumberOfRounds() : knockout.GetCurrentRound();
    const int phase = knockout.GetPhaseForRound(lastRound - 1);
    constexpr std::array kOutIn{PlayoffResult::KnockedOutRound1, PlayoffResult::KnockedOutRound2,
                                PlayoffResult::KnockedOutRound3, PlayoffResult::LostFinal};
    data.HumanResult = kOutIn[std::clamp(phase, 0, 3)];
    return true;
}

void PlayOffMode::OnRoundComplete() {
    ProgressData& data = *SaveData();
    if (data.Status == Finished || !data.Knockout) return;
    KnockoutStage& knockout = *data.Knockout;
    knockout.OnRoundComplete();
    // With four rounds, a current round of 1 gives status 2, and a current round of 4 gives
    // Finished.
    data.Status = knockout.GetCurrentRound() >= knockout.GetNumberOfRounds()
                      ? Finished
                      : knockout.GetCurrentRound() + 1;
    const int user = GetUserTeamId();
    // The champion is still in once the bracket has ended, but has no more rounds to play.
    if (data.Status != Finished && knockout.IsTeamStillIn(user)) {
        if (knockout.IsTeamInRound(user, knockout.GetCurrentRound())) return;
        // Rounds that the user sits out are played through, up to his next game.
        MatchPrepare();
        OnRoundComplete();
        return;
    }
    // SimulateRemainingMatches calls back into this method for each round. HumanResult is set by
    // then, so NoteUserOut returns false and the simulation does not start again inside itself.
    if (NoteUserOut()) SimulateRemainingMatches();
}

Fixture* PlayOffMode::GetFixture(int round, int row) const {
    // Takes the knockout's own round number from 0, not Status, and passes round and row on
    // without a range check.
    return GetKnockout() ? &GetKnockout()->GetFixture(round, row) : nullptr;
}

int PlayOffMode::GetNumberOfFixturesForRound(int round) const {
    return GetKnockout() ? GetKnockout()->GetFixturesForRound(round) : 0;
}

int PlayOffMode::GetNumberOfRounds() const {
    return GetKnockout() ? GetKnockout()->GetNumberOfRounds() : 0;
}

int PlayOffMode::GetFinalPosition() const {
    if (GetChampStage() != Finished) return -1;
    switch (SaveData()->HumanResult) {
        case PlayoffResult::Won: return 0;
        case PlayoffResult::LostFinal: return 1;
        case PlayoffResult::KnockedOutRound3: return 2;
        case PlayoffResult::KnockedOutRound2: return 3;
        // Covers KnockedOutRound1; position 4 lies past GetCurrentRoundType's table and so reads
        // as KnockedOutGroup.
        default: return 4;
    }
}

std::string PlayOffMode::GetLeagueName(int group, std::string_view /*term*/) const {
    if (PlayOffDefinition()) return GetDisplayName();
    return Engine::Format("{0} - {1} {2}", GetDisplayName(), "Group", group + 1);
}

std::string PlayOffMode::GetRoundName(int round) const {
    const KnockoutStage* knockout = GetKnockout();
    const int phase = knockout ? knockout->GetPhaseForRound(round) : -1;
    if (phase < 0 || phase >= std::ssize(kRoundTerms)) return ChampionshipBase::GetRoundName(round);
    return Engine::Localization::Translate(kRoundTerms[phase]);
}

void PlayOffMode::OnLoaded() {
    PickedTeamMode::OnLoaded();
    if (GetKnockout()) GetKnockout()->OnLoaded();
}

PlayOffMode::MatchRules PlayOffMode::GetMatchRules(int humanTeamId) const {
    return {.mayUseUserStadium = false,
            .userRules = Shell::UserSettingsAccessor::Instance().PlayOffRules(),
            .importantHumanWin = IsImportantMatchForTeam(humanTeamId)};
}

bool PlayOffMode::IsImportantMatchForTeam(int teamId) const {
    const KnockoutStage* knockout = GetKnockout();
    if (!knockout || IsNonMatchStage()) return false;
    // Only a deciding game in the last phase counts, so with four phases that is phase 3.
    return knockout->GetCurrentPhase() == knockout->GetNumberOfPhases() - 1 &&
           knockout->IsDeciderForTeam(teamId);
}

bool PlayOffMode::IsTeamInEasternDivision(int teamId) const {
    const PlayOffModeDefinition* definition = PlayOffDefinition();
    if (!definition) return false;
    const int group = definition->GetGroupForTeamType(GetTeamType(teamId));
    if (group < 0) return false;
    const auto& pair = definition->TournamentGroups[group];
    const TeamType type = GetTeamType(teamId);
    // The type is compared again because an unknown one falls back to group 0. A pair with the
    // same type on both sides counts as not eastern.
    return pair.Division2 == type && pair.Division1 != type;
}

int PlayOffMode::GetRandomUnusedTeam(std::span<const int> assignedTeams, int totalTeamsInTournament,
                                     std::span<const int> sourceTeams) {
    // Only the first totalTeamsInTournament entries count as assigned, clamped to the span's
    // length because first() may not go beyond it. With assigned 3, 7, 5, 9, a total of 2 and
    // sources 3, 5, 7, 9, the draw is between 5 and 9.
    const auto assigned = assignedTeams.first(
        std::min<std::size_t>(std::max(totalTeamsInTournament, 0), assignedTeams.size()));
    std::vector<int> unused;
    for (const int team : sourceTeams) {
        if (std::ranges::find(assigned, team) == assigned.end()) unused.push_back(team);
    }
    // Drawing until an unused one comes up would never end once every source team is taken.
    if (unused.empty()) return 0;
    return unused[Engine::Random::Range(0, static_cast<int>(unused.size()))];
}

}  // namespace Championship
