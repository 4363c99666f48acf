#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/tournament_runner.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "lab/match_setup.h"
#include "lab/verb.h"
#include "match/match.h"
#include "online_competitions/mode/online_mode.h"
#include "online_competitions/online_competition_controller.h"
#include "online_competitions/recurring_leaderboards_and_leagues_api.h"
#include "sdk/core/stand_in_league.h"
#include "sdk/economy/currency.h"

using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineCompetitionController;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::OnlineMode;

using Championship::TournamentRunner;

using Club::FranchiseTeamManager;

namespace Lab {
namespace {

using Championship::ChampionshipManager;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::LeaderboardData;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RecurringLeaderboardsAndLeaguesApi;
using WexmoorPackages::RecurringLeaderboardsAndLeagues::RewardData;
using LeagueBoard = LeaderboardData::LeaderboardType;
using Update = WexmoorPackages::RecurringLeaderboardsAndLeagues::CompetitionLeagueUpdateData;

/// Longer than the client's least wait between two fetches of a kind, in frames.
constexpr int kRefetchFrames = 65 * 60;
constexpr int kMostWaitFrames = 3 * kRefetchFrames;

/// What one period gave.
struct PeriodRecord {
    // The defaults show what did not arrive: rank 0 is no place, since places count from 1, and
    // credited must end at 1, for a reward collected twice but paid once.
    int tier = -1, rank = 0, points = 0, games = 0, credited = 0;
    std::vector<std::string> opponents;
    int errors = 0;
};

/// A user of the online league from the first promotion on, with the user's matches simulated and
/// written into the online mode's fixture as the match loader writes a played one; everything else
/// is the real client, mode and stand-in server.
class OnlineCareer : public Engine::Tracked {
public:
    explicit OnlineCareer(std::uint64_t seed)
        : _application({_data.Path(), Engine::ShippedContentFolders(), seed}) {
        Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view text) {
            if (level != Engine::Log::Level::Error) return;
            ++_errors;
            fmt::print(stderr, "{}\n", text);
        });
    }

    /// Prints a line for each period, and returns whether every period held to the rules.
    bool Play(int periods) {
        Open();
        bool sound = true;
        // Tier -1 marks that no period came before, so the first one is not compared with a
        // predecessor.
        int previousTier = -1, previousChange = 0;
        for (int period = 1; period <= periods; ++period) {
            const PeriodRecord record = PlayPeriod();
            // The tier moves as far as the band of the place says, short of either end.
            const int band = BandChange(record.rank);
            // The change must equal the band's, except at the ends. A band of -2 in tier 1 would
            // lead to -1, so exactly -1 is expected there. Upwards the top tier is not known here,
            // so any smaller change from 0 is accepted: for a band of 2, also 0 or 1.
            const bool bandHeld =
                _lastChange == band ||
                (band < 0 && record.tier + band < 0 && _lastChange == -record.tier) ||
                (band > 0 && _lastChange < band && _lastChange >= 0);
            // Ties two periods together: after tier 2 with a change of 1, this one must have been
            // played in tier 3.
            const bool movedByTheBands =
                bandHeld && (previousTier < 0 || record.tier == previousTier + previousChange);
            // Only neighbours count, so A, B, A passes and A, A fails. The last opponent is kept
            // in a member, which also compares a period's first game with the last of the period
            // before.
            bool repeats = false;
            for (const std::string& opponent : record.opponents) {
                repeats |= opponent == _lastOpponent;
                _lastOpponent = opponent;
            }
            sound &= record.errors == 0 && record.credited == 1 && movedByTheBands && !repeats;
            if (!movedByTheBands)
                fmt::print(stderr, "period {}: the tier did not follow the bands\n", period);
            fmt::print(
                "{{\"period\": {}, \"tier\": {}, \"rank\": {}, \"points\": {}, \"games\": {}, "
                "\"credited\": {}, \"opponents\": [{}], \"errors\": {}}}\n",
                period, record.tier, record.rank, record.points, record.games, record.credited,
                fmt::join(Quoted(record.opponents), ", "), record.errors);
            // Puts each line out at once, so that finished periods are still reported if a later
            // wait throws.
            std::fflush(stdout);
            previousTier = record.tier;
            previousChange = _lastChange;
        }
        return sound;
    }

private:
    static OnlineCompetitionController& Controller() {
        return *OnlineCompetitionController::Instance();
    }
    static RecurringLeaderboardsAndLeaguesApi& Client() {
        return *RecurringLeaderboardsAndLeaguesApi::instance();
    }
    static OnlineMode& Mode() {
        auto* mode = ChampionshipManager::Active<OnlineMode>();
        if (!mode) throw std::runtime_error("the online mode is not active");
        return *mode;
    }

    std::shared_ptr<LeaderboardData> Board() const {
        return Client().GetLeaderboard(_competition, LeagueBoard::kLeagueLeaderboard);
    }

    /// The tier change that the bands give a final place, from 1; 0 outside them.
    int BandChange(int rank) const {
        // Bands count places from 0 and include both ends: with a band from 0 to 9, rank 10 is
        // index 9 and belongs to it, rank 11 does not. The first band that fits decides.
        const auto& updates = Client().GetCompetition(_competition)->TierLeagueUpdates();
        for (const auto& band : updates.value_or(std::vector<Update>{})) {
            if (band.StartRank <= rank - 1 && rank - 1 <= band.EndRank) return band.ChangeAmount;
        }
        return 0;
    }

    static std::vector<std::string> Quoted(const std::vector<std::string>& texts) {
        std::vector<std::string> quoted;
        for (const std::string& text : texts) quoted.push_back("\"" + text + "\"");
        return quoted;
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) _application.RunFrame(Engine::Time::kFixedDelta);
    }

    template <class Condition>
    void RunUntil(Condition condition, const char* what) {
        for (int frame = 0; frame < kMostWaitFrames; ++frame) {
            if (condition()) return;
            RunFrames(1);
        }
        // What the client holds, to tell where the road stopped.
        if (auto* client = RecurringLeaderboardsAndLeaguesApi::instance(); client) {
            if (const auto competition = client->GetCompetition(_competition)) {
                fmt::print(stderr, "opted in {}, next opponent ready {}, requests waiting {}\n",
                           static_cast<int>(competition->OptInStatus()),
                           client->IsNextOpponentReadyToPlay(_competition),
                           client->PendingRequestCount());
            }
        }
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }

    /// A club past its first promotion, in the online mode, opted in.
    void Open() {
        // Added before the first load so that it catches that scene too; scenes without a club are
        // passed over.
        Engine::Scenes::OnLoaded().Add(this, [] {
            FranchiseTeamManager* club = FranchiseTeamManager::Instance();
            if (!club) return;
            MarkTutorialPlayed(club->GetFranchise());
        });
        // From the first scene, which starts the cloud and the stand-in league's team maker.
        Engine::Scenes::LoadNow("PreFrontEnd");
        RunUntil(
            [] {
                // The order matters: each instance is tested before it is used, and Controller()
                // dereferences without a test of its own.
                return TournamentRunner::Instance() && TournamentRunner::Instance()->GetLeague() &&
                       OnlineCompetitionController::Instance() &&
                       RecurringLeaderboardsAndLeaguesApi::instance() && Controller().IsReady();
            },
            "the menus and the competitions");
        Controller().SetUnlocked();
        TournamentRunner::Instance()->OnStartOnlineClicked();
        Controller().OptIn(/*teamIsExperienced=*/false);
        _competition = Controller().GetCompetitionId();
        if (_competition.empty()) throw std::runtime_error("no online competition runs");
    }

    /// As the hub does when the online mode opens: a new period is set up and the team sent.
    void JoinCurrentPeriod() {
        RunUntil([] { return Controller().GetActiveCompetition() != nullptr; }, "a running period");
        const auto active = Controller().GetActiveCompetition();
        OnlineMode& mode = Mode();
        if (mode.HasLastTournamentEnded()) mode.SetTournamentEnded();
        // Once the mode holds the running period's id, this is skipped and only the team is sent
        // again. The tier is filled in after the new id, from what the client knows of the user.
        if (mode.GetCompetitionInstanceId() != active->CurrentTimePeriodMD5()) {
            mode.SetNewCompetitionId(_competition, active->CurrentTimePeriodMD5());
            mode.SaveData()->Tier = Client().GetUserTier(_competition);
        }
        mode.UploadUserTeam();
    }

    // Results must be out and the tier read while the period still runs; then it is finished, its
    // reward collected and the final table read, before the next one starts.
    PeriodRecord PlayPeriod() {
        const int errorsBefore = _errors;
        JoinCurrentPeriod();
        PeriodRecord record;
        const int games = Engine::Random::Range(3, 25);
        for (int game = 0; game < games; ++game) {
            RunUntil([] { return Mode().GetUserFixture() != nullptr; }, "the next opponent");
            record.opponents.push_back(Mode().SaveData()->NextOpponentOnlineId.value_or("?"));
            PlayGame();
            ++record.games;
        }
        // The last result reaches the server before the period ends.
        RunUntil([] { return Client().PendingRequestCount() == 0; }, "the results to be sent");

        RunUntil([this] { return Board() != nullptr; }, "the period's table");
        record.tier = Board()->SplitValueAsInt();
        // Kept from before the finish, because afterwards the client may report another period's
        // end. It sorts out stale tables below: with an end of 1000, one fetched at 990 is refused
        // and one at 1000 is taken.
        const int64_t end = Client().GetCompetition(_competition)->CurrentPeriodEndTime();
        Tolvane::Cloud::StandInLeague::FinishPeriod();
        RunUntil(
            [this] {
                const auto* rewards = Client().GetPendingRewardsForCompetition(_competition);
                return rewards && !rewards->empty();
            },
            "the period's result");
        // A copy, because Collect needs the GUID for a second call, after the first may have
        // removed the entry from the client's list.
        const RewardData reward = Client().GetPendingRewardsForCompetition(_competition)->front();
        Collect(reward, record);
        // The final table, fetched again now that the period is over.
        RunUntil([&] { return Board() && Board()->LastRefreshTime >= end; }, "the final table");
        for (const auto& row : Board()->Scores) {
            if (row.IsLocalPlayerScore) record.points = static_cast<int>(row.Score);
        }
        // On to the next period's start, and past the client's least wait between fetches.
        Tolvane::Cloud::StandInLeague::FinishPeriod();
        RunFrames(kRefetchFrames);
        // The counter runs over the whole career: with 2 before the period and 5 now, 3 belong to
        // it.
        record.errors = _errors - errorsBefore;
        return record;
    }

    /// Collects the result as the ended popup does, twice, and counts how often the cash came.
    void Collect(const RewardData& reward, PeriodRecord& record) {
        int cash = 0;
        for (const auto& message : reward.RewardMessages) {
            if (message.Type == RewardData::RewardMessageType::kLeagueUpdate) {
                // The message counts places from 0, so its 0 becomes rank 1.
                record.rank = message.Rank + 1;
                _lastChange = message.ValueChange;
            }
            for (const auto& part :
                 message.MesssageRewards.value_or(std::vector<RewardData::Reward>{})) {
                if (part.Type == RewardData::RewardType::kCurrency &&
                    part.CurrencyOrItemName == "Cash")
                    cash += part.CurrencyOrItemAmount;
            }
        }
        const auto money = Tolvane::Economy::CurrencyCollection::GetCurrency("Cash");
        const int64_t before = money->Balance();
        Client().MarkPendingRewardForCompetitionAsCollected(_competition, reward.RewardGuid);
        RunFrames(10);
        // The same GUID again must not pay a second time; the frames in between let the first
        // collection take effect.
        Client().MarkPendingRewardForCompetitionAsCollected(_competition, reward.RewardGuid);
        RunFrames(10);
        // With 500 promised, a balance going from 1000 to 1500 gives 1, and to 2000 gives 2.
        // Without promised cash the result is 0, which avoids dividing by zero and fails the check
        // in Play.
        record.credited = cash > 0 ? static_cast<int>((money->Balance() - before) / cash) : 0;
    }

    /// The user's match, with a score drawn as an even contest, written into the fixture.
    void PlayGame() {
        OnlineMode& mode = Mode();
        int user = Engine::Random::Range(0, 7), other = Engine::Random::Range(0, 6);
        const bool overtime = user == other;
        // No match ends level: 4 to 4 becomes 5 to 4 or 4 to 5 with even chance. Overtime is fixed
        // before this goal, which would hide the tie.
        if (overtime) ++(Engine::Random::Value() < 0.5f ? user : other);
        {
            const PaperMatch paper(mode, user, other);
            mode.OnUserMatchEnded(&paper.Match(), overtime);
            mode.SaveDeck();
            ChampionshipManager::Instance()->AdvanceTournament();
        }
        RunFrames(4);
    }

    // Declared before the application, so the folder exists when the application is built on it
    // and outlasts it on destruction.
    Engine::ScratchFolder _data;
    Engine::Application _application;
    std::string _competition;
    std::string _lastOpponent;
    int _errors = 0, _lastChange = 0;
};

// Returns 0 if every period held to the rules and 1 if one did not; Parse can end the run earlier
// with a code of its own.
int Online(int count, char** arguments) {
    std::optional<std::uint64_t> seed;
    int periods = 3;
    Engine::CommandLine line("hockey-lab online",
                             "Plays periods of the online league against the stand-in server, "
                             "simulating the user's matches, and prints a line for each.");
    line.Option("--seed", seed, "Of the run and of the server's league");
    line.Option("--periods", periods, "How many periods");
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    // With no period to play, Play would report success without testing anything.
    if (periods < 1) throw std::runtime_error("--periods must be at least 1.");
    return OnlineCareer(seed.value_or(1)).Play(periods) ? 0 : 1;
}

const Verb kVerb("online", "Plays periods of the online league against the stand-in server",
                 &Online);

}  // namespace
}  // namespace Lab
