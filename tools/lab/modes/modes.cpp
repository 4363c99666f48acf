/*
 * Plays whole careers without a user and prints one JSON record for each. `Modes` starts every run
 * through `PlayInChild`, which forks, lets a `Career` play in the child and reads its record back
 * through a pipe. A `Career` opens the menus, then alternates between advancing the competition
 * and `PlayRound`, which hands a made-up result to the mode and the objectives and then acts as a
 * user would between matches. Every third round ends a day, when finished objectives are claimed
 * and the calendar moves on. The exit code is 1 if any record shows errors.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "club/franchise_team_manager.h"
#include "club/search/player_search.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/objectives/objective_manager.h"
#include "competitions/playoffs/play_off_mode.h"
#include "competitions/tournament_runner.h"
#include "competitions/winter_games/winter_games_mode.h"
#include "economy/packs/pack_opening.h"
#include "economy/store/currency_received_popup.h"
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
#include "match/match_stats.h"
#include "match/teams/team.h"
#include "players/player.h"
#include "players/player_data.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Championship::ClubLeagueTeam;
using Championship::FranchiseLeague;
using Championship::HockeyChampionshipBase;
using Championship::Objective;
using Championship::ObjectiveManager;
using Championship::PickedTeamMode;
using Championship::TournamentRunner;
using Championship::WinterGamesMode;
using Economy::CurrencyReceivedPopup;
using Economy::Pack;
using Economy::PackOpening;
using Online::Metrics;

using Club::Card;
using Club::Deck;
using Club::Franchise;
using Club::FranchiseLineStrategy;
using Club::FranchiseSquad;
using Club::FranchiseTeamManager;
using Club::PlayerCard;
using Club::PlayerSearchData;

namespace Lab {
namespace {

using Championship::ChampionshipManager;
using Championship::Fixture;
using Status = Objective::ObjectiveStatus;

constexpr double kDaySeconds = 24 * 60 * 60;
constexpr int kMatchesPerDay = 3;
// Bounds the matches of a career and, in the tournaments, also the advances made without a match,
// so that a mode that does not end cannot hold up the run.
constexpr int kMostRounds = 400;
constexpr int kFranchiseSeasons = 3;
constexpr const char* kModes[] = {"franchise", "playoffs", "winter"};
// Delivered in this order, one at a time; `_arenaBuilt` is the index of the next.
const std::vector<std::string> kArenaItems{
    "seats_01", "jumbotron_01", "stadium_02",   "seats_02", "jumbotron_02", "stadium_03",
    "seats_03", "stadium_04",   "jumbotron_03", "seats_04", "stadium_05",   "stadium_06"};
const std::vector<std::string> kStoreItems{"TrainingPoints005", "ContractBronze", "RenamePlayer"};

/// One career in one mode, in an application of its own, with the user's matches simulated and
/// written as the match loader writes a played one.
class Career : public Engine::Tracked {
public:
    Career(std::string mode, std::uint64_t seed)
        : _mode(std::move(mode)),
          _application({_data.Path(), Engine::ShippedContentFolders(), seed}) {
        // Logged errors do not stop a career; they are counted for the record. Their text goes to
        // stderr, which leaves stdout to the records.
        Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view text) {
            if (level != Engine::Log::Level::Error) return;
            ++_errors;
            fmt::print(stderr, "{}\n", text);
        });
    }

    std::string Play() {
        Open();
        // Between 0.5 and 0.9, drawn once, so it holds for the whole career.
        _skill = 0.5f + 0.4f * Engine::Random::Value();
        if (_mode == "franchise") PlayFranchise();
        if (_mode == "playoffs") PlayTournament(&TournamentRunner::OnStartPlayOffsClicked);
        if (_mode == "winter") PlayTournament(&TournamentRunner::OnStartWinterGamesClicked);
        return Report();
    }

private:
    // Dereferences without a check, so the runner must exist: `Open` tests `Instance` before it
    // calls this, and throws if the runner does not appear.
    static TournamentRunner& Runner() { return *TournamentRunner::Instance(); }

    void RunFrames(int count) {
        // Fixed steps, so the time that passes in a career does not depend on how fast the machine
        // is.
        for (int i = 0; i < count; ++i) _application.RunFrame(Engine::Time::kFixedDelta);
    }

    void Open() {
        // Added before the load below, so that it already runs for the front end. It runs for
        // later loads as well, and a scene that comes up without a club is passed over.
        Engine::Scenes::OnLoaded().Add(this, [] {
            FranchiseTeamManager* club = FranchiseTeamManager::Instance();
            if (!club) return;
            MarkTutorialPlayed(club->GetFranchise());
        });
        Engine::Scenes::LoadNow("FrontEnd");
        // Waits up to 600 frames for both the runner and its league. `Instance` is tested first,
        // since `Runner` would dereference null.
        for (int frame = 0; frame < 600 && !(TournamentRunner::Instance() && Runner().GetLeague());
             ++frame)
            RunFrames(1);
        if (!TournamentRunner::Instance() || !Runner().GetLeague())
            throw std::runtime_error("the menus never came up");
        RunFrames(60);
    }

    HockeyChampionshipBase* Active() const {
        return ChampionshipManager::Active<HockeyChampionshipBase>();
    }

    void PlayFranchise() {
        FranchiseLeague& league = *Runner().GetLeague();
        // Advancing does not count as a round; `_rounds` grows only in `PlayRound`.
        while (league.SaveData->SeasonsPlayed < kFranchiseSeasons && _rounds < kMostRounds) {
            if (league.IsNonMatchStage() || !league.GetUserFixture()) {
                // The table is read before the advance below, which may move on to the next
                // season. Each season's end overwrites the last, so the record shows the position
                // of the latest finished season.
                const ClubLeagueTeam* row = league.GetUserLeagueTeam();
                if (league.SaveData->Status == FranchiseLeague::FranchiseStatus::SeasonEnded && row)
                    _result = std::to_string(row->DisplayPosition());
                Runner().AdvanceTournament();
                continue;
            }
            PlayRound();
        }
        _team = league.GetTeamName(league.GetUserTeamId());
    }

    // `start` is the runner's handler for the mode's button, so the mode begins the way it does
    // from the menu.
    void PlayTournament(void (TournamentRunner::*start)()) {
        (Runner().*start)();
        auto* mode = ChampionshipManager::Active<PickedTeamMode>();
        if (!mode) throw std::runtime_error("the mode did not start");
        // The draw is an index among the eligible teams, which the mode turns into a team's id.
        const int team =
            mode->GetEligibleTeamId(Engine::Random::Range(0, mode->GetNumberOfEligibleTeams()));
        Runner().SetTeamSelected(team, -1);
        while (!mode->HasChampionshipEnded() && _rounds < kMostRounds) {
            // The user may have no match in a round, for instance once he is out. The competition
            // then moves on without him until it ends.
            if (!mode->GetUserFixture()) {
                ChampionshipManager::Instance()->AdvanceTournament();
                // Counted over the whole career and not reset by a match, so 401 such advances in
                // all end the run with an error.
                ++_stalls;
                if (_stalls > kMostRounds) throw std::runtime_error("the mode stalls");
                continue;
            }
            PlayRound();
        }
        _team = mode->GetTeamName(mode->GetUserTeamId());
        _result = ResultOf(*mode);
    }

    static std::string ResultOf(PickedTeamMode& mode) {
        // The final position is an index into the names, with 0 for the winner. A position outside
        // the list, as when the round limit stopped the mode, reads "unfinished".
        const int position = mode.GetFinalPosition();
        if (dynamic_cast<WinterGamesMode*>(&mode)) {
            constexpr const char* kNames[] = {"gold",   "silver",        "bronze",
                                              "fourth", "quarter-final", "qualifying"};
            return position >= 0 && position < 6 ? kNames[position] : "unfinished";
        }
        constexpr const char* kNames[] = {"won", "final", "division final", "second round",
                                          "first round"};
        return position >= 0 && position < 5 ? kNames[position] : "unfinished";
    }

    /// The user's match of the round, with a score drawn by the sides' strengths, and what a user
    /// does between matches.
    void PlayRound() {
        // Expects an active mode with a fixture for the user; both loops that call this check for
        // one first.
        HockeyChampionshipBase& mode = *Active();
        int user = Engine::Random::Range(0, 6), other = Engine::Random::Range(0, 5);
        if (Engine::Random::Value() < _skill) std::swap(user, other = std::min(user, other));
        // A level score is settled by one more goal: 2-2 becomes 3-2 or 2-3, and the mode is told
        // that it took overtime. No match ends in a draw.
        const bool overtime = user == other;
        if (overtime) ++(Engine::Random::Value() < _skill ? user : other);
        if (user < other && Engine::Random::Value() < _skill - 0.5f) std::swap(user, other);

        {
            // Built before the competition advances, because it reads the user's current fixture.
            // The block ends its life before any frame runs, but after the objectives have looked
            // at it.
            const PaperMatch paper(mode, user, other);
            WriteGoals(paper.Match(), paper.Human(), user);
            mode.OnUserMatchEnded(&paper.Match(), overtime);
            mode.SaveDeck();
            // The result and the deck are handed over first, so that the round advances with the
            // user's match already in it.
            ChampionshipManager::Instance()->AdvanceTournament();
            if (ObjectiveManager* objectives = ObjectiveManager::Instance())
                objectives->OnMatchEnded(&paper.Match());
        }
        ++_rounds;
        Tally();
        ActBetweenMatches();
        // Rounds 3, 6, 9 and so on close a day.
        if (_rounds % kMatchesPerDay == 0) NextDay();
        RunFrames(2);
    }

    /// The user's goals, each by a player of the squad and some on a power play or short-handed.
    void WriteGoals(HockeyBase::Match& match, HockeyBase::Team& human, int goals) {
        auto& stats = *match.GetMatchStats();
        using PeriodType = HockeyBase::MatchStats::PeriodType;
        using Advantage = HockeyBase::Rulebook::AdvantageType;
        for (int goal = 0; goal < goals; ++goal) {
            // Goals go round the three periods: the first four fall in periods 1, 2, 3 and 1.
            auto& period = stats.GetTeamPeriodStats(&human, 1 + goal % 3, PeriodType::Regulation);
            // Created beneath the human team, so it lives as long as the paper match and the
            // statistics may point to it. It stays inactive, as it is there to carry a player's id
            // and not to play.
            Engine::SceneObject& scorer = Engine::SceneObject::Create("Scorer", &human.Object());
            scorer.SetActive(false);
            auto& player = scorer.AddComponent<HockeyBase::Player>();
            player.playerData = std::make_shared<HockeyBase::PlayerData>();
            // The upper bound of `Range` is left out, so the offset is 2 to 7.
            player.playerData->PlayerId =
                Deck::kFirstFranchisePlayerId + Engine::Random::Range(2, 8);
            // The shot goes in first, since the goal refers to it by its index, the last one in
            // the period's list.
            period.ShotStats.push_back({.OnTarget = true, .ScoringPlayer = &player});
            // One draw picks the kind: below 0.15 a power play, from there to 0.2 short-handed,
            // and the remaining 80 percent at even strength.
            const float kind = Engine::Random::Value();
            period.GoalStats.push_back(
                {.ShotStatIndex = static_cast<int>(period.ShotStats.size()) - 1,
                 .ScoringTeamAdvantage = kind < 0.15f  ? Advantage::PowerPlay
                                         : kind < 0.2f ? Advantage::PenaltyKill
                                                       : Advantage::NoAdvantage});
        }
    }

    // Each action has a draw of its own, so several or none may happen in one visit. The draws
    // come from the seeded generator, so adding, removing or reordering one changes what every
    // later draw in the run decides.
    void ActBetweenMatches() {
        FranchiseTeamManager& club = *FranchiseTeamManager::Instance();
        ObjectiveManager& objectives = *ObjectiveManager::Instance();
        Franchise& franchise = club.GetFranchise();
        if (Engine::Random::Value() < 0.5f) {
            // There may be no pack, in which case nothing is applied or reported.
            if (const auto pack = Pack::GenerateCardPack(Pack::PackType::Daily,
                                                         FranchiseTeamManager::UserTier())) {
                pack->Apply();
                // Goes over the whole collection and not just the new cards, so an older card can
                // also move up into the squad.
                for (const auto& card : franchise.Cards())
                    if (card) club.AddPlayerToSquadIfBetter(*card);
                objectives.OnPackOpened(*pack, Metrics::PackSource::Daily);
            }
        }
        if (Engine::Random::Value() < 0.3f) objectives.OnPackUnlockStarted(0);
        // Sells the last card in the list. The list is tested for being empty first, as `back`
        // needs an element.
        if (Engine::Random::Value() < 0.3f && !franchise.Cards().empty()) {
            if (PlayerCard* card = franchise.Cards().back().get()) club.SellPlayer(*card);
        }
        // Only the objectives hear of the purchase; nothing is bought through the store here.
        if (Engine::Random::Value() < 0.4f)
            objectives.OnStorePurchase(
                kStoreItems[Engine::Random::Range(0, static_cast<int>(kStoreItems.size()))]);
        // The index is tested before it is used and raised, so each item is delivered at most once
        // and the deliveries stop after the twelfth.
        if (Engine::Random::Value() < 0.25f && _arenaBuilt < std::ssize(kArenaItems))
            objectives.OnItemDelivered(kArenaItems[_arenaBuilt++]);
        if (Engine::Random::Value() < 0.3f) club.AutoArrange(false);
        if (Engine::Random::Value() < 0.3f) PickStrategies(franchise);
        if (Engine::Random::Value() < 0.3f)
            BuildLine(club,
                      [](const PlayerCard& card) { return static_cast<int>(card.HomeCountry); });
        if (Engine::Random::Value() < 0.05f) SignLineOfOneClub(club);
        // Comes after the signing, so that five skaters signed a moment ago can be lined up in the
        // same visit.
        if (Engine::Random::Value() < 0.3f)
            BuildLine(club, [](const PlayerCard& card) { return card.OriginalTeamId; });
        // Told once, after everything above that may have changed the squad or its strategy.
        objectives.OnTeamChanged(&franchise);
        Tally();
    }

    /// A formation of each kind on the first line, of the ones a club can choose.
    static void PickStrategies(Franchise& franchise) {
        using Formation = HockeyBase::FormationType;
        // Returns a copy, as the list lives only for the call. The list must not be empty.
        const auto pick = [](std::initializer_list<Formation> choices) {
            return *(choices.begin() + Engine::Random::Range(0, static_cast<int>(choices.size())));
        };
        FranchiseLineStrategy& strategy = franchise.Strategy();
        strategy.Line1.PressureSelected =
            pick({Formation::Attacking, Formation::Defensive, Formation::Standard});
        strategy.Line1.OffenseSelected =
            pick({Formation::Cycle, Formation::BehindNet, Formation::CrashNet});
        strategy.Line1.DefenseSelected =
            pick({Formation::TwoOneTwo, Formation::OneTwoTwo, Formation::Zone});
        strategy.PowerPlay.OffenseSelected =
            pick({Formation::Umbrella, Formation::OneThreeOne, Formation::Overload});
        strategy.PenaltyKill.OffenseSelected = pick(
            {Formation::TwoTwo, Formation::OneTwoOne, Formation::OneOneTwo, Formation::ThreeMan});
    }

    /// Five skaters of one club of the database, as the player store would sell them.
    static void SignLineOfOneClub(FranchiseTeamManager& club) {
        using Position = HockeyBase::PlayerPosition;
        const auto& players = club.SearchData->Players;
        // The draw below needs at least one player to index.
        if (players.empty()) return;
        // Draws a player and takes his club, so the club has at least one player, and clubs with
        // more players come up more often.
        const int team = players[Engine::Random::Range(0, static_cast<int>(players.size()))].TeamId;
        for (const Position position :
             {Position::LeftDefend, Position::RightDefend, Position::LeftWing, Position::RightWing,
              Position::Center}) {
            // Takes the first match in the database's order, so the same club yields the same five
            // each time.
            const auto found = std::ranges::find_if(players, [&](const PlayerSearchData& player) {
                return player.TeamId == team && player.Position == position;
            });
            // A position the club cannot fill ends the signing there; cards added before it stay.
            if (found == players.end()) return;
            const auto card = found->CreateCard(Card::Rarity::Bronze, 2, club.TeamSource.get());
            card->ShirtNumber = club.GetDeck().AssignShirtNumber(card->ShirtNumber);
            club.GetFranchise().Cards().push_back(card);
        }
    }

    /// Puts five skaters who share a club or a country on the fourth line, if the user has them.
    template <class Key>
    static void BuildLine(FranchiseTeamManager& club, Key key) {
        using Position = HockeyBase::PlayerPosition;
        // Lines count from 0, so 3 is the fourth. Added to the start of a position's block, it
        // gives that line's place in the squad.
        constexpr int kLine = 3;
        const std::array<std::pair<Position, int>, 5> slots{
            {{Position::LeftDefend, FranchiseSquad::kLeftDefenceStart},
             {Position::RightDefend, FranchiseSquad::kRightDefenceStart},
             {Position::LeftWing, FranchiseSquad::kLeftWingStart},
             {Position::RightWing, FranchiseSquad::kRightWingStart},
             {Position::Center, FranchiseSquad::kCenterStart}}};
        Deck& deck = club.GetDeck();
        // Cards grouped by the shared value, then by position. `emplace` does not replace, so the
        // first card found for a position is the one used.
        std::map<int, std::map<Position, PlayerCard*>> byKey;
        for (PlayerCard* card : deck.AllCards()) {
            if (card) byKey[key(*card)].emplace(card->Position, card);
        }
        // Goes through the values in ascending order and uses the first group that covers all five
        // positions: if 3 and 7 both do, the line is built from 3 and 7 is not looked at.
        for (auto& [value, cards] : byKey) {
            if (!std::ranges::all_of(slots,
                                     [&](const auto& slot) { return cards.contains(slot.first); }))
                continue;
            for (const auto& [position, start] : slots) {
                PlayerCard* wanted = cards[position];
                PlayerCard* there = deck.Squad().At(start + kLine);
                // An empty place, or one the wanted player already holds, is left as it is.
                // Otherwise the two change places, so nobody drops out of the deck.
                if (wanted != there && there) deck.SwapPlayers(wanted, there);
            }
            return;
        }
    }

    /// Claims what is done, and lets the next day come.
    void NextDay() {
        // Counted before the claims below change any status.
        Tally();
        // Inactive objects are included, since these screens may be hidden when no pack or reward
        // is on show.
        auto* screen = Engine::Scenes::FindComponent<PackOpening>(Engine::Inactive::Include);
        auto* popup =
            Engine::Scenes::FindComponent<CurrencyReceivedPopup>(Engine::Inactive::Include);
        const ObjectiveManager& objectives = *ObjectiveManager::Instance();
        for (const auto& list :
             {objectives.Data->Daily, objectives.Data->Meta, objectives.Data->LongTerm}) {
            // Walks a copy of the list, because claiming a reward may change the list itself.
            for (const auto& objective : std::vector(*list)) {
                if (objective->Status == Status::Completed && !objective->Collect(screen, popup))
                    objective->Status = Status::Collected;  // a reward the lab cannot take
            }
        }
        // Moves on after the claims, so that they still fall on the day the objectives were done.
        // The frames that follow give the game time to notice the new date.
        Engine::Time::ShiftCalendar(kDaySeconds);
        RunFrames(90);
        // Closes whatever the claims or the new day have opened, so that it does not pile up over
        // a career.
        if (auto* navigation = Engine::Scenes::FindComponent<MenuNavigation>())
            navigation->PopupHideAll();
    }

    /// Counts each objective once, when it is first seen done.
    void Tally() {
        const ObjectiveManager* objectives = ObjectiveManager::Instance();
        if (!objectives) return;
        for (const auto& list :
             {objectives->Data->Daily, objectives->Data->Meta, objectives->Data->LongTerm}) {
            for (const auto& objective : *list) {
                // `insert` reports whether the objective was new, so one that stays completed over
                // many calls adds a single count for its type.
                if (objective->IsCompleted() && _counted.insert(objective).second)
                    ++_completions[Objective::TypeName(objective->TargetType)];
            }
        }
    }

    std::string Report() const {
        std::string counts;
        // `_completions` is a sorted map, so the types come in the same order in every record.
        for (const auto& [type, count] : _completions)
            counts += fmt::format("{}\"{}\": {}", counts.empty() ? "" : ", ", type, count);
        // Doubled braces print as single ones. `Modes` searches the record for the errors entry
        // followed by the closing brace, so that entry has to stay last and keep its spacing.
        return fmt::format(
            "{{\"mode\": \"{}\", \"team\": \"{}\", \"rounds\": {}, \"result\": \"{}\", "
            "\"objectives\": {{{}}}, \"errors\": {}}}",
            _mode, _team, _rounds, _result, counts, _errors);
    }

    std::string _mode;
    // Declared before the application, which is given its path: the folder then exists first and
    // is removed last.
    Engine::ScratchFolder _data;
    Engine::Application _application;
    // The result stays "unfinished" in a franchise that does not reach the end of a season.
    std::string _team, _result = "unfinished";
    int _rounds = 0, _stalls = 0, _errors = 0;
    int _arenaBuilt = 0;
    float _skill = 0.6f;  ///< the chance that the user wins an even match
    // Holds the objectives themselves and not just their addresses. One that the game drops stays
    // alive here, so a new one cannot get its address and be taken for counted.
    std::set<std::shared_ptr<Objective>> _counted;
    std::map<std::string, int> _completions;
};

/// A career in a child process, so that a crash costs only its own run.
std::string PlayInChild(const std::string& mode, std::uint64_t seed) {
    // The parent does not build a `Career` itself, so every child starts without an engine left
    // over from an earlier run.
    std::array<int, 2> ends{};
    pid_t process = -1;
    if (pipe(ends.data()) != 0 || (process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a run");
    if (process == 0) {
        close(ends[0]);
        std::string line;
        try {
            // The career is a temporary, so its application and scratch folder are gone before the
            // record is written. An exception leaves `line` empty, which the parent takes for a
            // crash.
            line = Career(mode, seed).Play();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{} seed {}: {}\n", mode, seed, failure.what());
        }
        const bool written = write(ends[1], line.data(), line.size()) == std::ssize(line);
        // Leaves without running exit handlers or flushing stdio buffers, both of which were
        // inherited from the parent and are the parent's to handle.
        std::_Exit(written && !line.empty() ? 0 : 1);
    }
    // The parent's copy of the writing end has to be closed, or the read below would never see the
    // end of the data.
    close(ends[1]);
    std::string line;
    char buffer[4096];
    // Reads until the child's end closes, which also happens when it crashes. This comes before
    // the wait, as a child with more to write than the pipe holds would otherwise block while the
    // parent waits for it.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) line.append(buffer, got);
    close(ends[0]);
    // Reaps the child. Its exit status is not looked at; an empty record tells enough.
    waitpid(process, nullptr, 0);
    // Has one error in it, so that `Modes` counts the run as failed.
    if (line.empty())
        line = fmt::format(
            "{{\"mode\": \"{}\", \"seed\": {}, \"result\": \"crashed\", \"errors\": 1}}", mode,
            seed);
    return line;
}

int Modes(int count, char** arguments) {
    std::optional<std::uint64_t> seed;
    int runs = 1;
    std::string only;
    Engine::CommandLine line("hockey-lab modes",
                             "Plays careers in the league, the play-offs and the winter games, "
                             "simulating the user's matches, and counts the objectives done.");
    line.Option("--seed", seed,
                "Of the first run of each mode (1); each further one takes the next");
    line.Option("--runs", runs, "How many of each mode");
    line.Option("--mode", only, "franchise, playoffs or winter; all three without it");
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    if (runs < 1) throw std::runtime_error("--runs must be at least 1.");
    bool failed = false;
    for (const char* mode : kModes) {
        if (!only.empty() && only != mode) continue;
        for (int run = 0; run < runs; ++run) {
            // Every mode starts from the same seed: with --seed 5 and --runs 3, each plays 5, 6
            // and 7. One run can be repeated by giving its seed and mode.
            const std::string record = PlayInChild(mode, seed.value_or(1) + run);
            failed |= record.find("\"errors\": 0}") == std::string::npos;
            fmt::print("{}\n", record);
            // Sends each record out before the next fork, which would copy an unflushed buffer
            // into the child, and lets a reader follow a long series as it goes.
            std::fflush(stdout);
        }
    }
    return failed ? 1 : 0;
}

const Verb kVerb("modes",
                 "Plays careers in every mode with simulated matches and counts objectives",
                 &Modes);

}  // namespace
}  // namespace Lab
