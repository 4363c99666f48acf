/*
 * Runs the parts of a pick-a-team tournament that do not depend on its format: team slots, the
 * user's selection, fixture lookup, the user's deck and simulated play. Subclasses supply the
 * record through Progress() and the round's fixtures through CurrentFixture and
 * CurrentFixtureCount, and OnRoundComplete has to move Status on. A simulated run goes
 * SetDefaults, SetChampMode, SetupChampionship, then MatchPrepare, a user win and OnRoundComplete
 * until the status is Finished. The simple getters accept a null record, while set-up methods such
 * as SetDefaults and InitChampionship dereference it at once.
 */
#include "competitions/picked_team_mode.h"

#include <algorithm>
#include <array>

#include "club/team_list.h"
#include "competitions/hockey/hockey_championship_data.h"
#include "competitions/hockey/hockey_fixture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Championship {

using Championship::Finished;
using Championship::NotStarted;
using Club::Deck;
using Club::TeamDeck;

const HockeyChampionshipData* PickedTeamMode::Definition() const {
    return dynamic_cast<const HockeyChampionshipData*>(GetSettings());
}

// Writes the selection and leaves slot 0 alone, so GetUserTeamId keeps its old answer until
// SetupChampionship copies the choice into the slot.
void PickedTeamMode::SetUserTeamId(int teamId) {
    if (Progress()) Progress()->Selection.SelectedTeamId = teamId;
}

int PickedTeamMode::GetSelTeamID() const {
    return Progress() ? Progress()->Selection.SelectedTeamId : Championship::kTeamIdRandom;
}

void PickedTeamMode::SetSelSpeed(MatchSpeed speed) {
    if (Progress()) Progress()->Selection.Speed = speed;
}

MatchSpeed PickedTeamMode::GetSelSpeed() const {
    return Progress() ? Progress()->Selection.Speed : MatchSpeed::MatchSpeed1;
}

int PickedTeamMode::GetNumberOfTeams() const {
    return Progress() ? static_cast<int>(Progress()->Teams.size()) : 0;
}

int PickedTeamMode::GetTeamId(int index) const {
    return index >= 0 && index < GetNumberOfTeams() ? Progress()->Teams[index].TeamId
                                                    : Championship::kTeamIdRandom;
}

ChampionshipTeam* PickedTeamMode::GetTeam(int index) {
    return index >= 0 && index < GetNumberOfTeams() ? &Progress()->Teams[index] : nullptr;
}

ChampionshipTeam* PickedTeamMode::GetChampionshipTeamById(int teamId) {
    // GetTeamIndexById answers 0 both for the user's slot and for a team that is not entered, so
    // the id found there is compared again before the slot is handed out.
    return GetTeam(GetTeamIndexById(teamId)) && GetTeamId(GetTeamIndexById(teamId)) == teamId
               ? GetTeam(GetTeamIndexById(teamId))
               : nullptr;
}

int PickedTeamMode::GetTeamIndexById(int teamId) const {
    for (int index = 0; index < GetNumberOfTeams(); ++index) {
        if (Progress()->Teams[index].TeamId == teamId) return index;
    }
    return 0;
}

void PickedTeamMode::SetTeamID(int index, int teamId) {
    if (ChampionshipTeam* team = GetTeam(index)) team->SetTeamID(teamId);
}

PickedTeamMode::TeamType PickedTeamMode::GetTeamType(int teamId) const {
    const auto team = std::dynamic_pointer_cast<Club::HockeyTeamData>(GetOriginalTeamData(teamId));
    return team ? team->Type : TeamType::International;
}

int PickedTeamMode::RandomEligibleTeam() const {
    return GetEligibleTeamId(Engine::Random::Range(0, GetNumberOfEligibleTeams() - 1));
}

void PickedTeamMode::ResetSlots(int count) {
    Progress()->Teams.assign(count, ChampionshipTeam{});
    // Marks the slots as free; the play-off draw fills only slots that hold kNoTeam and keeps the
    // others.
    for (ChampionshipTeam& team : Progress()->Teams) team.SetTeamID(FixtureResultTeam::kNoTeam);
}

void PickedTeamMode::SetDefaults() {
    PickedTeamProgress& data = *Progress();
    // Goes through GetTeam, so with an empty Teams list this write is dropped; the slots have to
    // exist first.
    SetTeamID(Championship::kUserTeamIndex, RandomEligibleTeam());
    data.MatchSpeed = MatchSpeed::MatchSpeed1;
    data.Difficulty = 1;
    data.Status = NotStarted;
    data.Selection = {Championship::kTeamIdRandom, MatchSpeed::MatchSpeed1};
    ClearResult();
}

void PickedTeamMode::InitChampionship(bool fullReset) {
    PickedTeamProgress& data = *Progress();
    ClearResult();
    if (fullReset) data.MatchSpeed = MatchSpeed::MatchSpeed1;
    for (ChampionshipTeam& team : data.Teams) {
        team.ResetTeam(!fullReset);
        team.ResetPlayers();
    }
    ResetStages();
}

int PickedTeamMode::GetWinner() const {
    const KnockoutStage* knockout = GetKnockout();
    return knockout ? knockout->GetFinishingTeams().at(0) : FixtureResultTeam::kNoTeam;
}

bool PickedTeamMode::DidWin() {
    // The status is tested first, so the knockout is not asked for its finishers while rounds are
    // still to be played.
    return GetChampStage() == Finished && GetWinner() == GetUserTeamId();
}

PickedTeamMode::RoundType PickedTeamMode::GetCurrentRoundType() {
    if (GetChampStage() != Finished) return RoundType::Match;
    // Indexed by final position: 0 is the winner, 1 the losing finalist, and 4 or more falls past
    // the end and reads as KnockedOutGroup. The Finished test above also keeps out the -1 that
    // stands for no position yet.
    constexpr std::array kByPosition{RoundType::WonFinal, RoundType::KnockedOutFinal,
                                     RoundType::KnockedOutSemiFinal,
                                     RoundType::KnockedOutQuarterFinal};
    const int position = GetFinalPosition();
    return position < std::ssize(kByPosition) ? kByPosition[position] : RoundType::KnockedOutGroup;
}

bool PickedTeamMode::IsTeamInFinal(int teamId) const {
    const KnockoutStage* knockout = GetKnockout();
    if (!knockout) return false;
    const int last = knockout->GetNumberOfPhases() - 1;
    return knockout->GetFixture(knockout->GetFirstRoundForPhase(last), 0).IsTeamPlaying(teamId);
}

int PickedTeamMode::GetChampStage() const {
    return Progress() ? Progress()->Status : NotStarted;
}

Fixture* PickedTeamMode::GetUserFixture() const {
    return IsNonMatchStage() ? nullptr : GetMatchResult(Championship::kUserMatchResult);
}

Fixture* PickedTeamMode::GetMatchResult(int mid) const {
    if (!Progress() || mid >= CurrentFixtureCount()) return nullptr;
    if (mid >= 0) return CurrentFixture(mid);
    // Counts the fixtures without the user, so that his own does not use up a number. With
    // fixtures A, the user's and B, -2 gives A; for -3, A raises the count to 1, the user's is
    // passed over, and B matches -2 - 1.
    int others = 0;
    for (int index = 0; index < CurrentFixtureCount(); ++index) {
        Fixture* fixture = CurrentFixture(index);
        if (!fixture) continue;
        if (fixture->IsYourTeamPlaying()) {
            if (mid == Championship::kUserMatchResult) return fixture;
        } else if (mid == -2 - others++) {
            return fixture;
        }
    }
    return nullptr;
}

void PickedTeamMode::PrepareFixture(Fixture& fixture, int round, bool resultRequired) const {
    const int user = GetUserTeamId();
    fixture.YourTeam = fixture.HomeTeamId() == user   ? YourTeamInMatch::First
                       : fixture.AwayTeamId() == user ? YourTeamInMatch::Second
                                                      : YourTeamInMatch::None;
    fixture.Round = round;
    fixture.Speed = Progress()->MatchSpeed;
    fixture.ResultRequired = resultRequired;
    for (const auto& side : fixture.Teams) side->Rank = GetRank(side->TeamId);
}

void PickedTeamMode::SetTournamentEndedPopupSeen() {
    // Returning early once the flag is set keeps repeated calls from saving again.
    if (!Progress() || Progress()->ResultSeen) return;
    Progress()->ResultSeen = true;
    Save(std::nullopt);
}

void PickedTeamMode::RecordUserWin() {
    Fixture* fixture = GetUserFixture();
    if (!fixture) return;
    HockeyMatchUserResult result;
    result.Teams[MatchUserResult::User].Score = 1;
    // A false return means the one-goal score was not accepted, so the same result is offered
    // again with two goals.
    if (fixture->SetYourMatchResult(result)) return;
    result.Teams[MatchUserResult::User].Score = 2;
    fixture->SetYourMatchResult(result);
}

void PickedTeamMode::ForceEnd() {
    for (int game = 0; game < 2; ++game) {
        MatchPrepare();
        RecordUserWin();
        OnRoundComplete();
    }
}

void PickedTeamMode::SimulateRemainingMatches() {
    // Ends only because OnRoundComplete raises the status to Finished; an override that leaves the
    // status where it is would loop here for good.
    while (GetChampStage() != Finished && GetChampStage() != NotStarted) {
        MatchPrepare();
        OnRoundComplete();
    }
}

void PickedTeamMode::SimulateNextRound() {
    if (!HasChampionshipStarted()) {
        // The order matters: the defaults and the full reset clear the old run, and
        // SetupChampionship comes last because it reads the speed and team from the selection.
        SetDefaults();
        SetChampMode(true);
        SetUserTeamId(Championship::kTeamIdRandom);
        SetupChampionship();
    }
    MatchPrepare();
    if (!IsNonMatchStage()) RecordUserWin();
    if (!HasChampionshipEnded()) {
        OnRoundComplete();
        MatchPrepare();
    }
}

void PickedTeamMode::SimulateTournament() {
    SetDefaults();
    SetChampMode(true);
    SetUserTeamId(Championship::kTeamIdRandom);
    SetupChampionship();
    while (!HasChampionshipEnded()) {
        MatchPrepare();
        if (!IsNonMatchStage()) RecordUserWin();
        // This mode moves on, whichever competition the manager holds.
        if (!HasChampionshipEnded()) OnRoundComplete();
    }
}

std::shared_ptr<ITeamData> PickedTeamMode::GetTeamData(int teamId) {
    const auto original = GetOriginalTeamData(teamId);
    const auto team = std::dynamic_pointer_cast<Club::HockeyTeamData>(original);
    const HockeyChampionshipData* definition = Definition();
    // Only the user's team is replaced by his squad. GetDeck is called for its side effect too: it
    // creates the deck that the last line dereferences, and it returns null before the start, when
    // the original data is used.
    if (teamId != GetUserTeamId() || !team || !definition || !definition->EligibleTeams ||
        !GetDeck())
        return original;
    return Progress()->UserDeck->GetTeamData(*team, *definition->EligibleTeams);
}

Deck* PickedTeamMode::GetDeck() {
    if (!HasChampionshipStarted()) return nullptr;
    if (!Progress()->UserDeck) Progress()->UserDeck = std::make_shared<TeamDeck>();
    TeamDeck& deck = *Progress()->UserDeck;
    const auto team =
        std::dynamic_pointer_cast<Club::HockeyTeamData>(GetOriginalTeamData(GetUserTeamId()));
    const bool empty =
        std::ranges::none_of(deck.Squad(), [](const auto& card) { return card != nullptr; });
    // Fills the deck on first use after the start. A squad with even one card counts as the user's
    // own and is kept, and a negative team id is not used to fill it.
    if (empty && GetUserTeamId() >= 0 && team) deck.CreateSquadFromTeam(*team);
    return &deck;
}

void PickedTeamMode::DrawSeededSlots(int groupSize, int seededTeamsPerGroup, int* seededTeams) {
    for (int seed = 0; seed < seededTeamsPerGroup; ++seed) {
        seededTeams[0] = Engine::Random::Range(0, groupSize);
        do {
            seededTeams[1] = Engine::Random::Range(0, groupSize);
        } while (seededTeams[1] == seededTeams[0]);
    }
}

}  // namespace Championship
