// The online league's answers to what the club's screens and the packs ask of it.

#include "club/decks/deck.h"
#include "club/online_league.h"
#include "competitions/tournament_runner.h"
#include "engine/core/log.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

namespace {

// Looked up afresh on each call, so a changed runner is noticed. Null when there is no runner or
// its online competition is not an `OnlineMode`.
std::shared_ptr<OnlineMode> RunnersMode() {
    const Championship::TournamentRunner* runner = Championship::TournamentRunner::Instance();
    return runner ? std::dynamic_pointer_cast<OnlineMode>(runner->GetOnline()) : nullptr;
}

class RunnersOnlineLeague final : public Club::OnlineLeague {
public:
    void UploadUserTeam() const override {
        if (const auto online = RunnersMode()) online->UploadUserTeam();
    }

    void AddPlayersIfBetter(std::span<Club::PlayerCard* const> players) const override {
        const auto online = RunnersMode();
        // The deck must exist already: `GetDeck()` would otherwise make one here as a side effect.
        if (!online || !online->HasUserDeckBeenCreated()) return;
        bool placed = false;
        // The call stands before `|| placed` so that it runs for every player; the other way
        // round, the first success would skip the rest.
        for (Club::PlayerCard* player : players)
            placed = online->GetDeck()->AddPlayerToSquadIfBetter(*player) || placed;
        if (placed) online->Save(std::nullopt);
    }

    void ListenForOpponents(Engine::ListenerOwner owner,
                            std::function<void()> heard) const override {
        RecurringLeaderboardsAndLeaguesApi::Events().OnLeagueOpponentsUpdated.Add(owner,
                                                                                  std::move(heard));
    }
    void StopListeningForOpponents(Engine::ListenerOwner owner) const override {
        RecurringLeaderboardsAndLeaguesApi::Events().OnLeagueOpponentsUpdated.Remove(owner);
    }

    bool TakeNewOpponent() const override {
        const auto online = RunnersMode();
        if (!online) return false;
        // Comes first because it discards the opponent and fixture of the previous period, and the
        // opponent is then asked for under the new competition's id.
        TakeNewCompetition(*online);
        const bool hasOpponent = online->GetNextOpponentTeamData() != nullptr;
        const bool hasFixture = online->GetUserFixture() != nullptr;
        if (hasOpponent && hasFixture) return true;
        Engine::Log::Info(std::string("We got a data download, but ") +
                          (hasFixture ? " " : "fixture is null ") +
                          (hasOpponent ? "" : "opponent is null"));
        return false;
    }

private:
    /// A new period of the competition gives the league its ids, and the tier that the server
    /// gives the user.
    static void TakeNewCompetition(OnlineMode& online) {
        const auto* controller = OnlineCompetitionController::Instance();
        const auto* client = RecurringLeaderboardsAndLeaguesApi::instance();
        if (!controller || !controller->IsCompetitionInProgress()) return;
        const auto active = controller->GetActiveCompetition();
        // Without this test each download would restart the same period, zeroing its match count
        // and dropping the opponent.
        if (!active || online.GetCompetitionInstanceId() == active->CurrentTimePeriodMD5()) return;
        online.SetNewCompetitionId(active->CompetitionUniqueIdentifier(),
                                   active->CurrentTimePeriodMD5());
        // Set after the new ids, because `SetUpCompetition()` records the old tier as that of the
        // period just ended.
        if (client)
            online.SaveData()->Tier = client->GetUserTier(active->CompetitionUniqueIdentifier());
    }
};

const RunnersOnlineLeague kRunnersOnlineLeague;
// Takes the object above by name, so it must stay below it: objects in one source file are
// initialised in order of definition.
const Club::OnlineLeague::Answering kAnswering(kRunnersOnlineLeague);

}  // namespace

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
