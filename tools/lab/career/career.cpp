/*
 * Runs the real franchise league without a window for as many seasons as asked, with random scores
 * in place of the user's matches, and checks which teams each league holds. Each season starts the
 * game afresh on the same save folder, so progress passes from one to the next through the saves,
 * while the teams left behind by a promotion are carried in memory. Every season ends in one JSON
 * line, and the exit code is 1 if any season counted an error.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "club/franchise_team_manager.h"
#include "club/hockey_team_data.h"
#include "club/search/team_search.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_fixture.h"
#include "competitions/tournament_runner.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "lab/match_setup.h"
#include "lab/verb.h"
#include "sdk/economy/currency.h"

using Championship::ClubLeagueTeam;
using Championship::FranchiseLeague;
using Championship::HockeyMatchUserResult;
using Championship::TournamentRunner;
using Club::HockeyTeamData;

using Club::FranchiseTeamInfo;
using Club::FranchiseTeamManager;
using Club::TeamSearch;

namespace Lab {
namespace {

using Region = FranchiseTeamInfo::Region;
using Status = FranchiseLeague::FranchiseStatus;

// The spellings that --region accepts.
constexpr std::array<std::pair<const char*, Region>, 4> kRegions{{
    {"NorthAmerica", Region::NorthAmerica},
    {"Russia", Region::Russia},
    {"Europe", Region::Europe},
    {"RestOfWorld", Region::RestOfWorld},
}};

/// What one season leaves behind for the checks of the next.
struct Season {
    std::vector<int> teams;   ///< the league, in table order at the end
    std::vector<int> stayed;  ///< left behind when the user went up
    int level = 0;
};

/// Counts what should never happen: errors in the log, and leagues that could not be filled.
struct Faults {
    int count = 0;

    // The listener holds `this`, so it has to go before the object does.
    ~Faults() { Engine::Log::OnMessage().Remove(this); }
    void Listen() {
        Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view text) {
            // A message that meets both conditions still counts once.
            if (level == Engine::Log::Level::Error ||
                text.find("Unable to fill league") != text.npos) {
                ++count;
                fmt::print(stderr, "{}\n", text);
            }
        });
    }
};

/// Goals for a side of this strength against one of that, both 0 to 1: six chances, each taken
/// the more often the stronger the side is.
int Goals(float ours, float theirs) {
    constexpr int kChances = 6;
    constexpr float kEvenChance = 0.3f, kSteepness = 2.5f, kBestChance = 0.9f;
    // Equal sides get 0.3 a chance, so 1.8 goals on average. A lead of 0.2 gives 0.3 * e^0.5,
    // about 0.49; from a lead of about 0.44 the cap of 0.9 holds, so even the strongest side can
    // miss.
    const float chance =
        std::min(kEvenChance * std::exp(kSteepness * (ours - theirs)), kBestChance);
    int goals = 0;
    // Always draws six random numbers, whatever the strengths.
    for (int i = 0; i < kChances; ++i) goals += Engine::Random::Value() < chance ? 1 : 0;
    return goals;
}

/// Plays the user's match at his strength, as if he had played it, and lets the runner go on.
void PlayUserMatch(TournamentRunner& runner, FranchiseLeague& league, float skill) {
    Championship::Fixture& fixture = *league.GetUserFixture();
    const int opponentId =
        fixture.IsMatchFirstTeamYours() ? fixture.AwayTeamId() : fixture.HomeTeamId();
    const auto opponent = std::dynamic_pointer_cast<HockeyTeamData>(league.GetTeamData(opponentId));
    // Half strength stands in where the opponent's data is not a HockeyTeamData.
    const float theirs = opponent ? opponent->TeamAttributes.NormalisedOverall() : 0.5f;
    HockeyMatchUserResult result;
    // References into `result`, so the goals below are written straight into what the fixture
    // receives.
    int& ours = result.Teams[HockeyMatchUserResult::User].Score;
    int& other = result.Teams[HockeyMatchUserResult::Other].Score;
    ours = Goals(skill, theirs);
    other = Goals(theirs, skill);
    // No match stays level. One more goal goes to a side in proportion to its strength: with 0.6
    // against 0.4 the draw runs from 0 to 1, and the user wins when it falls below 0.6.
    if (ours == other) {
        result.Overtime = true;
        ++(Engine::Random::Range(0.0f, skill + theirs) < skill ? ours : other);
    }
    // The score goes into the fixture before the runner advances, since advancing moves on from
    // this match.
    fixture.SetYourMatchResult(result);
    runner.AdvanceTournament();
}

/// The game's services, up to a usable league.
FranchiseLeague* StartGame(Region region, bool isFirst) {
    // Added before the scene is loaded, so that the first season's club is set up as part of that
    // load. Later seasons change nothing here and take the club from the saves.
    Engine::Scenes::OnLoaded().Add(nullptr, [region, isFirst] {
        FranchiseTeamManager* club = FranchiseTeamManager::Instance();
        if (!club) return;
        if (!isFirst) return;
        // A user who has played the tutorial and founded his club.
        MarkTutorialPlayed(club->GetFranchise());
        club->GetFranchise().TeamInfo().HomeRegion = region;
        club->GetFranchise().Save();
    });
    Engine::Scenes::LoadNow("FrontEnd");
    // The league has to be the active championship, not merely exist. After 600 frames without
    // that, the run stops with an exception instead of waiting forever.
    for (int frame = 0; frame < 600; ++frame) {
        Engine::Application::Current().RunFrame();
        TournamentRunner* runner = TournamentRunner::Instance();
        FranchiseLeague* league = runner ? runner->GetLeague().get() : nullptr;
        if (league && Championship::ChampionshipManager::Active() == league) return league;
    }
    throw std::runtime_error("the franchise league never became active");
}

std::string Balances() {
    std::vector<std::string> entries;
    for (const auto& currency : Tolvane::Economy::CurrencyCollection::Currencies()) {
        if (currency)
            entries.push_back(fmt::format("\"{}\": {}", currency->ID(), currency->Balance()));
    }
    // The outer doubled braces print as one, giving for two currencies {"a": 5, "b": 2}, and {}
    // for none.
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

/// Ids that a league may never hold: no team, the all-star teams, and teams kept out this season.
int ForbiddenIds(const std::vector<int>& teams, const Season* previous) {
    // Counts breaches, not teams: an id that fails both tests adds two. With teams 0, 7 and 9 and
    // 7 among those that stayed, the result is 2. Without a previous season only the fixed ids are
    // tested.
    int found = 0;
    for (const int id : teams) {
        if (id <= 0 || id == TeamSearch::kEasternAllStars || id == TeamSearch::kWesternAllStars)
            ++found;
        if (previous && std::ranges::count(previous->stayed, id) > 0) ++found;
    }
    return found;
}

int Career(int count, char** arguments) {
    std::optional<std::uint64_t> seed;
    int seasons = 1;
    std::string regionName = "NorthAmerica";
    float skill = 0.5f;
    Engine::CommandLine line("hockey-lab career",
                             "Plays the franchise league season after season, the user's matches "
                             "simulated at his strength, and prints a JSON line for each season.");
    line.Option("--seed", seed, "Of the first season (1); each further one takes the next");
    line.Option("--seasons", seasons, "How many");
    line.Option("--region", regionName,
                "The club's home region: NorthAmerica, Russia, Europe or "
                "RestOfWorld");
    line.Option("--skill", skill, "The user's strength, 0 to 1");
    if (const auto exit = line.Parse(count, arguments)) return *exit;
    // Compares the text, not the pointers, because `regionName` is a std::string; upper and lower
    // case matter.
    const auto region =
        std::ranges::find(kRegions, regionName, &std::pair<const char*, Region>::first);
    if (region == kRegions.end()) throw std::runtime_error("unknown --region " + regionName);
    if (seasons < 1 || skill < 0 || skill > 1)
        throw std::runtime_error("--seasons is at least 1 and --skill from 0 to 1.");

    // Outlives the loop, so that each new application finds the saves of the season before.
    const Engine::ScratchFolder data;
    std::optional<Season> previous;
    int totalErrors = 0;
    // With --seed 5 the third season runs on seed 7.
    for (int number = 0; number < seasons; ++number) {
        // Every season in a process state of its own, as after a restart of the game.
        const Engine::Application application(
            {data.Path(), Engine::ShippedContentFolders(), seed.value_or(1) + number});
        // Made after the application and destroyed before it, so messages from the application's
        // own construction and destruction are not counted.
        Faults faults;
        faults.Listen();
        FranchiseLeague& league = *StartGame(region->second, number == 0);
        TournamentRunner& runner = *TournamentRunner::Instance();

        // The teams, level, tier and rounds are read before the first match, so the printed line
        // describes the league as the season began.
        std::vector<int> ids;
        for (int i = 0; i < league.GetNumberOfTeams(); ++i) ids.push_back(league.GetTeamId(i));
        const int forbidden = ForbiddenIds(ids, previous ? &*previous : nullptr);
        const int level = league.GetLevel();
        const int tier = FranchiseTeamManager::UserTier();
        const int rounds = league.GetNumberOfRounds();

        // Each pass plays one match of the user. PlayUserMatch dereferences the fixture unchecked,
        // hence the test here.
        while (league.GetStatus() != Status::SeasonEnded) {
            if (!league.GetUserFixture()) throw std::runtime_error("a round without a user match");
            PlayUserMatch(runner, league, skill);
        }
        // Position counts from 0 and is printed from 1. It is copied, like the points and the
        // table, before the runner moves on to the next season.
        const ClubLeagueTeam& user = *league.GetUserLeagueTeam();
        const int position = user.Position + 1, points = user.TablePoints;
        Season season{.level = level};
        for (int row = 0; row < league.GetLeague(0)->GetNumberOfRows(); ++row)
            season.teams.push_back(league.GetLeague(0)->GetRow(row)->TeamId);

        // On to the next season, as the play button does after the last match.
        runner.OnTournamentPlayClicked();
        // Only now can the level have risen, as the step to the next season has just been taken.
        const bool promoted = league.GetLevel() > level;
        if (promoted) {
            // The table is in final order, so the promoted teams come first and the rest stayed:
            // with 12 teams and 2 promoted, rows 3 to 12. Without a promotion the list stays empty
            // and bars nobody next season.
            season.stayed.assign(season.teams.begin() + league.Definition().NumberPromoted,
                                 season.teams.end());
        }
        // Read after the move to the next season, so a league that could not be filled then counts
        // against this one.
        const int errors = faults.count + forbidden;
        totalErrors += errors;
        fmt::print(
            "{{\"season\": {}, \"tier\": {}, \"level\": {}, \"league_size\": {}, \"rounds\": {}, "
            "\"position\": {}, \"points\": {}, \"promoted\": {}, \"teams\": [{}], \"balances\": "
            "{}, "
            "\"errors\": {}}}\n",
            number + 1, tier, level, ids.size(), rounds, position, points, promoted,
            fmt::join(ids, ", "), Balances(), errors);
        // Lets a reader of a pipe or file see each season at once, and keeps the finished ones if
        // a later one throws.
        std::fflush(stdout);
        previous = season;
    }
    return totalErrors > 0 ? 1 : 0;
}

const Verb kVerb("career", "Plays the franchise league for seasons on end and checks its leagues",
                 &Career);

}  // namespace
}  // namespace Lab
