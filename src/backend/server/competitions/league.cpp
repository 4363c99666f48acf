/*
 * Runs one user's part in the recurring leagues: joining, the group of a period, its opponents,
 * results and table. Little is stored: the group and the games of the computer-run users are drawn
 * again from the stored seed whenever they are asked for, so a draw must keep giving the same
 * number for the same words. A user opts in and announces a team file in either order; after both,
 * the first need in a running period forms an entry, results move it on, and it is settled once
 * the period has ended. Teams still lacking wait in the store until the game provides them.
 */
#include "backend/server/competitions/league.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>

#include "backend/content/content.h"
#include "backend/core/text.h"
#include "backend/server/user_files.h"

namespace Backend {

namespace {

using Json = nlohmann::json;
using ComputerUser = CompetitionDefinition::ComputerUser;

constexpr std::string_view kFolder = "rcrleaguedata/";
// Both ends are inclusive. A sum with a computer-run user's strength is clamped to this range
// again, in asking for a team as in looking one up, so that both name the same rating.
constexpr int32_t kLowestRating = 1, kHighestRating = 99;

// Lives in memory only and starts at 0 with the process, so a value means nothing except in
// comparison with an earlier one.
std::atomic<uint64_t> changes{0};
/// Set whenever a team is wanted, so that the game can look without asking the store.
std::atomic<bool> teamsMayBeWanted{true};

/// A number drawn from the words, the same for the same words.
uint64_t Draw(std::string_view words) {
    // Sixteen hexadecimal digits are exactly 64 bits, so the conversion cannot overflow. Changing
    // the cut or the base would change every group, schedule and score that is drawn again from
    // the seed.
    return std::stoull(Digest(words).substr(0, 16), nullptr, 16);
}

/// The league's own seed: the run's, in a run that has one, so that the same seed plays the same.
uint64_t Seed(Context& context) {
    // The store keeps signed integers, so a seed with its top bit set is kept as a negative
    // number; the casts in both directions give back the same 64 bits.
    if (const auto row = context.cloud.First("SELECT seed FROM league_seed"))
        return static_cast<uint64_t>(row->Integer(0));
    std::random_device noise;
    // Two draws of 32 bits fill the upper and the lower half when the host gives no seed.
    const uint64_t seed =
        context.host.seed ? *context.host.seed : uint64_t{noise()} << 32 | noise();
    // Stored before its first use, because a group is not stored: with another seed at the next
    // call, a user would find different opponents in a period already begun.
    context.cloud.Run("INSERT INTO league_seed VALUES (?)", {static_cast<int64_t>(seed)});
    return seed;
}

/// The 8-4-4-4-12 form of 32 hexadecimal digits.
std::string AsGuid(const std::string& digits) {
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4),
                       digits.substr(12, 4), digits.substr(16, 4), digits.substr(20, 12));
}

bool IsLeagueFile(std::string_view path) {
    constexpr size_t kGuidLength = 36;
    // The exact length is checked first, so the loop below sees 36 characters and no folder
    // further down can pass.
    if (!path.starts_with(kFolder) || path.size() != kFolder.size() + kGuidLength) return false;
    const std::string_view guid = path.substr(kFolder.size());
    for (size_t at = 0; at < guid.size(); ++at) {
        const char c = guid[at];
        // The dashes of 8-4-4-4-12 fall at 8, 13, 18 and 23; elsewhere only digits and lower-case
        // a to f count, so a path with upper-case letters is refused.
        const bool dash = at == 8 || at == 13 || at == 18 || at == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

const CompetitionDefinition* FindCompetition(const Content& content, const std::string& id) {
    const auto found = std::ranges::find(content.competitions, id, &CompetitionDefinition::id);
    return found == content.competitions.end() ? nullptr : &*found;
}

}  // namespace

// A period takes in its start but not its end, and the gap follows it. With a first period at
// 1000, 100 seconds of play and a gap of 20, number 2 runs from 1240 to 1340. The number may be
// negative. The id is made from the start, so moving the first period or changing a length gives
// new ids, under which stored entries are no longer found.
LeaguePeriod PeriodOf(const CompetitionDefinition& competition, int64_t number) {
    const Instant start =
        competition.firstPeriod + number * (competition.periodSeconds + competition.gapSeconds);
    return {number, start, start + competition.periodSeconds,
            Digest(fmt::format("{} {}", competition.id, start))};
}

LeaguePeriod LatestPeriod(const CompetitionDefinition& competition, Instant now) {
    const int64_t cycle = competition.periodSeconds + competition.gapSeconds;
    const int64_t since = now - competition.firstPeriod;
    // Division in C++ rounds towards zero, so a time before the first period needs one taken off.
    // With a cycle of 120, since = -1 gives 0 - 1 = -1, while -120 gives -1 with no remainder and
    // stays -1. The cycle must not be zero.
    return PeriodOf(competition, since / cycle - (since % cycle < 0));
}

League::League(const ServerCall& call, const CompetitionDefinition& competition)
    : _call(call), _competition(competition) {}

void League::Define(Database& cloud) {
    // A store that was used before may still want teams from the last run.
    teamsMayBeWanted = true;
    cloud.Define(R"(
        CREATE TABLE IF NOT EXISTS league_seed (seed);
        CREATE TABLE IF NOT EXISTS league_members (
            user, competition, opted DEFAULT 0, tier DEFAULT 0, experience DEFAULT 0,
            file DEFAULT '', PRIMARY KEY (user, competition)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS league_entries (
            user, competition, period, number, ends, tier, rating, league, first, step,
            next_game DEFAULT 0, bonus DEFAULT 0, settled DEFAULT 0,
            PRIMARY KEY (user, competition, period)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS league_results (
            user, competition, period, game, points,
            PRIMARY KEY (user, competition, period, game)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS league_teams (
            user, rating, path, PRIMARY KEY (user, rating)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS league_wanted (
            user, rating, PRIMARY KEY (user, rating)) WITHOUT ROWID;
    )");
}

uint64_t League::Changes() {
    return changes.load();
}

// Asks for the opted column and not for the row, since AnnounceFile also creates rows for users
// who have not joined.
bool League::IsMember() const {
    return _call.context.cloud.Number(
               "SELECT opted FROM league_members WHERE user = ? AND competition = ?",
               {_call.user, _competition.id}) != 0;
}

std::string League::Status() const {
    const auto row = _call.context.cloud.First(
        "SELECT opted, file FROM league_members WHERE user = ? AND competition = ?",
        {_call.user, _competition.id});
    // A file announced before the opt-in still reads as not opted in; the order of the two checks
    // matters.
    if (!row || row->Integer(0) == 0) return "NotOptedIn";
    return row->Text(1).empty() ? "WaitingForGameData" : "ReadyToParticipate";
}

int32_t League::Tier() const {
    return static_cast<int32_t>(_call.context.cloud.Number(
        "SELECT tier FROM league_members WHERE user = ? AND competition = ?",
        {_call.user, _competition.id}));
}

int32_t League::ExperienceLevel() const {
    return static_cast<int32_t>(_call.context.cloud.Number(
        "SELECT experience FROM league_members WHERE user = ? AND competition = ?",
        {_call.user, _competition.id}));
}

// The row may already exist, with a file but not opted in, so it is created if needed and then
// updated; replacing it would lose the file. The tier is clamped to 0 up to tiers - 1, which needs
// at least one tier.
void League::OptIn(int32_t tier, int32_t experienceLevel) {
    ++changes;
    Database& cloud = _call.context.cloud;
    cloud.Run("INSERT OR IGNORE INTO league_members (user, competition) VALUES (?, ?)",
              {_call.user, _competition.id});
    // Joining again keeps the tier that the user has earned.
    if (IsMember()) return;
    cloud.Run(
        "UPDATE league_members SET opted = 1, tier = ?, experience = ? WHERE user = ? AND "
        "competition = ?",
        {int64_t{std::clamp(tier, 0, _competition.tiers - 1)},
         int64_t{std::clamp(experienceLevel, 0, 1)}, _call.user, _competition.id});
    // Reads back what was just stored, so the teams are wanted for the clamped values and not for
    // the arguments.
    WantTeams(RatingFor(Tier(), ExperienceLevel()));
}

// An entry already formed keeps the tier and rating it was formed with; a new tier shows in the
// next one. The teams are asked for now, so that the game has time to make them before that.
void League::SetTier(int32_t tier) {
    if (!IsMember()) return;
    ++changes;
    _call.context.cloud.Run(
        "UPDATE league_members SET tier = ? WHERE user = ? AND competition = ?",
        {int64_t{std::clamp(tier, 0, _competition.tiers - 1)}, _call.user, _competition.id});
    WantTeams(RatingFor(Tier(), ExperienceLevel()));
}

void League::SetExperienceLevel(int32_t level) {
    if (!IsMember()) return;
    ++changes;
    _call.context.cloud.Run(
        "UPDATE league_members SET experience = ? WHERE user = ? AND competition = ?",
        {int64_t{std::clamp(level, 0, 1)}, _call.user, _competition.id});
    WantTeams(RatingFor(Tier(), ExperienceLevel()));
}

bool League::AnnounceFile(const std::string& path) {
    // The form of the path is not enough: the user must also hold a file there that is not
    // temporary.
    if (!IsLeagueFile(path) ||
        !_call.context.cloud.Number(
            "SELECT 1 FROM files WHERE user = ? AND NOT temporary AND path = ?",
            {_call.user, path}))
        return false;
    ++changes;
    // The file may come before the opt-in: it is kept for it.
    _call.context.cloud.Run(
        "INSERT OR IGNORE INTO league_members (user, competition) VALUES (?, ?)",
        {_call.user, _competition.id});
    _call.context.cloud.Run("UPDATE league_members SET file = ? WHERE user = ? AND competition = ?",
                            {path, _call.user, _competition.id});
    return true;
}

// With a first rating of 60, 5 for each tier and 3 for experience, tier 2 at level 1 gives 60 + 10
// + 3 = 73.
int32_t League::RatingFor(int32_t tier, int32_t experienceLevel) const {
    return std::clamp(_competition.firstRating + tier * _competition.ratingPerTier +
                          experienceLevel * _competition.experiencedRating,
                      kLowestRating, kHighestRating);
}

// Asks for one team from each computer-run user of the competition, at the given rating plus their
// own strength. A team that exists or is already wanted adds no row, so this can be called as
// often as needed, and the flag is raised only for a new wish.
void League::WantTeams(int32_t rating) const {
    for (const ComputerUser& user : _competition.users) {
        const int added = _call.context.cloud.Run(
            "INSERT OR IGNORE INTO league_wanted SELECT ?1, ?2 WHERE NOT EXISTS "
            "(SELECT 1 FROM league_teams WHERE user = ?1 AND rating = ?2)",
            {user.id, int64_t{std::clamp(rating + user.strength, kLowestRating, kHighestRating)}});
        if (added > 0) teamsMayBeWanted = true;
    }
}

// Of two teams equally near, the lower rating wins: with 70 and 74 in store, 72 gets the one for
// 70. Nothing comes back only if the user has no team at all.
std::optional<std::string> League::TeamFile(const std::string& user, int32_t rating) const {
    const auto row = _call.context.cloud.First(
        "SELECT path FROM league_teams WHERE user = ? ORDER BY abs(rating - ?), rating LIMIT 1",
        {user, int64_t{rating}});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

std::optional<League::Entry> League::FindEntry(const LeaguePeriod& period) const {
    const auto row = _call.context.cloud.First(
        "SELECT tier, rating, league, first, step, next_game, bonus, settled FROM league_entries "
        "WHERE user = ? AND competition = ? AND period = ?",
        {_call.user, _competition.id, period.id});
    if (!row) return std::nullopt;
    // The columns are selected in the order of the fields of Entry; the two must be changed
    // together.
    Entry entry{period,
                static_cast<int32_t>(row->Integer(0)),
                static_cast<int32_t>(row->Integer(1)),
                row->Text(2),
                static_cast<int32_t>(row->Integer(3)),
                static_cast<int32_t>(row->Integer(4)),
                static_cast<int32_t>(row->Integer(5)),
                row->Real(6),
                row->Integer(7) != 0};
    // The group follows from the seed, so that only the user's own part is stored.
    const uint64_t seed = Seed(_call.context);
    std::vector<int> everyone(_competition.users.size());
    std::iota(everyone.begin(), everyone.end(), 0);
    // Sorting by a draw for each user shuffles the catalogue in a way that is the same at every
    // call. The draws hang on the user ids, so adding or renaming a computer-run user can change
    // the groups of periods already running.
    std::ranges::sort(everyone, {}, [&](int index) {
        return Draw(
            fmt::format("{} {} {} {}", seed, period.id, _call.user, _competition.users[index].id));
    });
    // Leaves one place for the user. The catalogue must hold at least this many users: a longer
    // size would be filled with zeroes, which stand for its first user.
    everyone.resize(_competition.leagueSize - 1);
    // Puts the chosen back into catalogue order; the order of play comes from first and step
    // instead.
    std::ranges::sort(everyone);
    entry.group = std::move(everyone);
    return entry;
}

// An entry that exists is returned whatever the status or the time. A new one needs a user who is
// ready and a period that is running now, so neither a past nor a coming period gets a group
// afterwards.
std::optional<League::Entry> League::FormEntry(const LeaguePeriod& period) {
    if (auto entry = FindEntry(period)) return entry;
    const Instant now = _call.context.Now();
    if (Status() != "ReadyToParticipate" || now < period.start || now >= period.end)
        return std::nullopt;
    ++changes;
    const uint64_t seed = Seed(_call.context);
    const int32_t opponents = _competition.leagueSize - 1;
    const uint64_t draw = Draw(fmt::format("{} {} {} order", seed, period.id, _call.user));
    // Every step that shares no factor with the group's size meets each member once a round, so
    // that nobody is met twice in a row.
    std::vector<int32_t> steps;
    for (int32_t step = 1; step <= std::max(1, opponents - 1); ++step) {
        // For 9 opponents the steps are 1, 2, 4, 5, 7 and 8. Step 1 qualifies for any size, so the
        // list is never empty; a league needs at least two places, or the draw further down would
        // divide by zero.
        if (std::gcd(step, opponents) == 1) steps.push_back(step);
    }
    const int32_t rating = RatingFor(Tier(), ExperienceLevel());
    // The tier and rating are fixed here for the whole period. The end is stored too, so that
    // periods due for settling can be found by a query without working out their times.
    _call.context.cloud.Run(
        "INSERT INTO league_entries (user, competition, period, number, ends, tier, rating, "
        "league, first, step) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {_call.user, _competition.id, period.id, period.number, period.end, int64_t{Tier()},
         int64_t{rating}, Digest(fmt::format("{} {} league", period.id, _call.user)),
         static_cast<int64_t>(draw % static_cast<uint64_t>(opponents)),
         int64_t{steps[Draw(fmt::format("{} {} {} step", seed, period.id, _call.user)) %
                       steps.size()]}});
    // The rating of the entry may be one for which no team was wanted yet, for example if the
    // catalogue has changed since the opt-in.
    WantTeams(rating);
    auto entry = FindEntry(period);
    // Nor across the turn of a period: the first opponent is not the last one of the period before.
    const auto before = _call.context.cloud.First(
        "SELECT number FROM league_entries WHERE user = ? AND competition = ? AND number < ? AND "
        "next_game > 0 ORDER BY number DESC LIMIT 1",
        {_call.user, _competition.id, period.number});
    // Only an entry with a counted game can serve, since next_game moves on with results alone; it
    // need not be the period directly before.
    const auto last = before ? FindEntry(PeriodOf(_competition, before->Integer(0))) : std::nullopt;
    // In a group of one there is nobody else to begin with. In a larger one, moving first on by
    // one place lands on another member, and the entry is read again to carry the new value.
    if (last && entry->group.size() > 1 &&
        OpponentOf(*entry, 0).id == OpponentOf(*last, last->nextGame - 1).id) {
        _call.context.cloud.Run(
            "UPDATE league_entries SET first = (first + 1) % ? WHERE user = ? AND competition = ? "
            "AND period = ?",
            {int64_t{opponents}, _call.user, _competition.id, period.id});
        entry = FindEntry(period);
    }
    return entry;
}

// Works out the order of play without storing it. With 9 in the group, first 4 and step 2, games 0
// to 8 meet places 4, 6, 8, 1, 3, 5, 7, 0 and 2, and game 9 meets 4 again. The game must not be
// negative. The reference points into the competition's own list.
const CompetitionDefinition::ComputerUser& League::OpponentOf(const Entry& entry,
                                                              int32_t game) const {
    const auto size = static_cast<int32_t>(entry.group.size());
    return _competition.users[entry.group[(entry.first + game * entry.step) % size]];
}

// Replays the games of the computer-run users from the start of the period up to the given time,
// or to its end if that is earlier. Each game's draw depends on its number and not on the time
// asked, so a later look adds games but never changes those already counted.
std::vector<League::Standing> League::Standings(const Entry& entry, Instant at) const {
    const uint64_t seed = Seed(_call.context);
    const Instant until = std::min(at, entry.period.end);
    std::vector<Standing> standings;
    for (const int index : entry.group) {
        const ComputerUser& user = _competition.users[index];
        Standing& standing = standings.emplace_back(user.id, user.name, user.name, user.country);
        // The user whose league this is does not appear in these words, so a computer-run user
        // plays at the same times, and wins the same games, in every group of the period.
        const std::string who = fmt::format("{} {} {}", seed, entry.period.id, user.id);
        // Pace is in games a day: 4 gives one every 21600 seconds. The lower bound keeps a pace of
        // zero from dividing by zero.
        const auto interval = static_cast<int64_t>(kSecondsPerDay / std::max(user.pace, 0.01));
        // The first game falls somewhere within the first interval, so that users of the same pace
        // do not all score at the same moment.
        const Instant firstGame =
            entry.period.start + static_cast<int64_t>(Draw(who) % static_cast<uint64_t>(interval));
        const int32_t rating =
            std::clamp(entry.rating + user.strength, kLowestRating, kHighestRating);
        for (Instant game = firstGame; game < until; game += interval, ++standing.games) {
            // Different bits of one draw decide the goals, 1 to 4, the win and the extra points, 0
            // to 7. A strength of 0 wins 45 draws of 100, one of 5 wins 55. At rating 70 with 2
            // goals and 3 extra, a win brings 70 + 3 + 10 = 83 points and a loss 1 + 5 = 6.
            const uint64_t draw = Draw(fmt::format("{} {}", who, standing.games));
            const int32_t goals = static_cast<int32_t>(draw >> 8 & 3) + 1;
            const bool won = static_cast<int32_t>(draw % 100) < 45 + 2 * user.strength;
            standing.score += won ? rating + static_cast<int32_t>(draw >> 16 & 7) + 5 * goals
                                  : 1 + 5 * (goals - 1);
        }
    }
    Standing& own = standings.emplace_back();
    own.id = _call.user;
    own.userName = _call.accounts.UserName(_call.user);
    own.gamerName = _call.accounts.PublicName(_call.user);
    if (own.gamerName.empty()) own.gamerName = own.userName;
    own.country = _competition.countryCode;
    own.isUser = true;
    const auto row = _call.context.cloud.First(
        "SELECT count(*), total(points) FROM league_results WHERE user = ? AND competition = ? AND "
        "period = ?",
        {_call.user, _competition.id, entry.period.id});
    // An aggregate query gives a row even when nothing matches, and total() then gives 0.0 where
    // sum() would give null, so the row can be read unchecked.
    own.games = static_cast<int32_t>(row->Integer(0));
    // A negative bonus can take the score no lower than 0, but it is kept whole: with 40 points
    // and a bonus of -50 the score is 0, and 20 more points make it 10.
    own.score = std::max(0.0, row->Real(1) + entry.bonus);
    // Scores high to low, those without one last, and ties by id.
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        // False sorts before true, so positive scores come first; the minus sign puts the highest
        // at the top. The id makes the order complete, which keeps places the same from one call
        // to the next.
        return std::tuple(a.score <= 0, -a.score, a.id) < std::tuple(b.score <= 0, -b.score, b.id);
    });
    return standings;
}

Json League::BoardOf(const Entry& entry, Instant at) const {
    auto rows = Json::array();
    // Ranks start at 1 and stay distinct even for equal scores, while Settle counts places from 0.
    for (int64_t rank = 1; const Standing& standing : Standings(entry, at)) {
        rows.push_back({{"ID", standing.id},
                        {"UN", standing.userName},
                        {"GU", standing.gamerName},
                        {"CC", standing.country},
                        {"SC", standing.score},
                        {"RK", rank++},
                        {"CO", int64_t{standing.score > 0}}});
    }
    return {{"HighToLow", true},
            {"MainName", entry.league},
            {"LastRefreshTime", at},
            {"LowerScoresAllowed", false},
            {"NumberTopScores", rows.size()},
            {"ScoresAboveAndBelow", 0},
            {"SplitValue", std::to_string(entry.tier)},
            {"TopScores", rows}};
}

Json League::Board(const LeaguePeriod& period, bool form) {
    // Without form this only reads, so looking at a past period leaves nothing behind.
    const auto entry = form ? FormEntry(period) : FindEntry(period);
    return entry ? BoardOf(*entry, _call.context.Now()) : Json();
}

Json League::Opponents() {
    const LeaguePeriod period = Current();
    const auto entry = FormEntry(period);
    auto opponents = Json::array();
    if (entry && _call.context.Now() < period.end) {
        const auto size = static_cast<int32_t>(entry->group.size());
        // A full round meets each member once, so with no more games than members nobody is listed
        // twice.
        const int32_t listed = std::min(_competition.opponentsListed, size);
        for (int32_t game = entry->nextGame; game < entry->nextGame + listed; ++game) {
            const ComputerUser& user = OpponentOf(*entry, game);
            // The same rating that WantTeams asked for when the entry was formed. Until that team
            // is made, the nearest one in store stands in.
            const auto path = TeamFile(
                user.id, std::clamp(entry->rating + user.strength, kLowestRating, kHighestRating));
            const auto file = path ? _call.context.cloud.First(
                                         "SELECT data FROM files WHERE user = ? AND NOT temporary "
                                         "AND path = ?",
                                         {user.id, *path})
                                   : std::nullopt;
            // A list with a gap would hold up the game that falls in it.
            if (!file) break;
            opponents.push_back(
                {{"LeagueGuid", entry->league},
                 {"TimePeriodMD5", period.id},
                 {"LeagueGameNumber", game},
                 {"HomeGame", (Draw(fmt::format("{} {}", entry->league, game)) & 1) == 0},
                 {"UniqueIdentifier", user.id},
                 {"OpponentName", user.name},
                 {"OpponentCountry", user.country},
                 {"GameDataFilename", *path},
                 {"GameDataChecksum", Digest(file->Text(0))}});
        }
    }
    return {{"TimePeriodMD5", period.id},
            {"LeagueNextGameNumber", entry ? entry->nextGame : 0},
            {"Opponents", opponents}};
}

void League::Result(const std::string& periodId, int32_t game, int32_t points) {
    const LeaguePeriod period = Current();
    // A result that comes after its period has ended, or for one that is not the user's, counts
    // for nothing but is no error: the client sends what it queued.
    if (periodId != period.id || _call.context.Now() >= period.end) return;
    const auto entry = FindEntry(period);
    // Takes any game already passed and as many ahead as a list can hold: with next game 3 and 5
    // listed, 0 to 7 are accepted. A result does not form an entry.
    if (!entry || game < 0 || game >= entry->nextGame + _competition.opponentsListed) return;
    ++changes;
    // The key holds the game's number, so the points that came first stand and a repeat is
    // ignored, even with other points.
    _call.context.cloud.Run(
        "INSERT OR IGNORE INTO league_results VALUES (?, ?, ?, ?, ?)",
        {_call.user, _competition.id, period.id, int64_t{game}, int64_t{std::max(points, 0)}});
    // Taking the larger keeps a late result from moving the user back: after game 6, game 4 leaves
    // the next one at 7.
    _call.context.cloud.Run(
        "UPDATE league_entries SET next_game = max(next_game, ?) WHERE user = ? AND "
        "competition = ? AND period = ?",
        {int64_t{game} + 1, _call.user, _competition.id, period.id});
}

// The score is never stored itself, only the difference to the counted games. With 40 points
// counted, setting 100 stores a bonus of 60, and a game of 10 points afterwards makes 110.
void League::AdjustScore(double score, bool add) {
    const LeaguePeriod period = Current();
    const auto entry = FormEntry(period);
    if (!entry || _call.context.Now() >= period.end) return;
    ++changes;
    const double counted = _call.context.cloud
                               .First(
                                   "SELECT total(points) FROM league_results WHERE "
                                   "user = ? AND competition = ? AND period = ?",
                                   {_call.user, _competition.id, period.id})
                               ->Real(0);
    _call.context.cloud.Run(
        "UPDATE league_entries SET bonus = ? WHERE user = ? AND competition = ? AND period = ?",
        {add ? entry->bonus + score : score - counted, _call.user, _competition.id, period.id});
}

// Goes through the periods from the oldest on, because each settling starts from the tier that the
// one before it left. An entry whose competition is no longer in the content is passed over and
// stays unsettled.
bool League::SettleEnded(const ServerCall& call) {
    const Instant now = call.context.Now();
    bool settled = false;
    for (const Row& row : call.context.cloud.Query(
             "SELECT competition, number FROM league_entries WHERE user = ? AND NOT settled AND "
             "ends <= ? ORDER BY number",
             {call.user, now})) {
        const CompetitionDefinition* competition =
            FindCompetition(call.context.content, row.Text(0));
        if (!competition) continue;
        League league(call, *competition);
        if (const auto entry = league.FindEntry(PeriodOf(*competition, row.Integer(1)))) {
            league.Settle(*entry);
            settled = true;
        }
    }
    if (settled) ++changes;
    return settled;
}

std::optional<Instant> League::NextSettlement(const ServerCall& call) {
    const auto row = call.context.cloud.First(
        "SELECT min(ends) FROM league_entries WHERE user = ? AND NOT settled", {call.user});
    // min() over no rows still gives a row, holding null, so the column has to be checked as well
    // as the row.
    if (!row || std::holds_alternative<std::monostate>(row->columns[0])) return std::nullopt;
    return row->Integer(0);
}

// The key joins id and rating with a space, and ProvideLeagueTeam splits it at the first one, so
// an id must not contain a space.
std::string WantedLeagueTeams(Context& context) {
    auto wanted = Json::array();
    for (const Row& row :
         context.cloud.Query("SELECT user, rating FROM league_wanted ORDER BY user, rating")) {
        for (const CompetitionDefinition& competition : context.content.competitions) {
            const auto user = std::ranges::find(competition.users, row.Text(0), &ComputerUser::id);
            if (user == competition.users.end()) continue;
            wanted.push_back({{"Key", fmt::format("{} {}", user->id, row.Integer(1))},
                              {"Rating", row.Integer(1)},
                              {"Index", user - competition.users.begin()},
                              {"Name", user->name},
                              {"HomeKit", user->homeKit},
                              {"AwayKit", user->awayKit},
                              {"Stadium", user->stadium}});
            // A user may play in several competitions; the first that lists them describes the
            // team, so each wish appears once.
            break;
        }
    }
    return wanted.dump();
}

int32_t CountWantedLeagueTeams(Context& context) {
    const auto count =
        static_cast<int32_t>(context.cloud.Number("SELECT count(*) FROM league_wanted"));
    // The one place where the flag is lowered. Providing the last team leaves it raised until the
    // next count.
    if (count == 0) teamsMayBeWanted = false;
    return count;
}

bool LeagueTeamsMayBeWanted() {
    return teamsMayBeWanted;
}

bool ProvideLeagueTeam(Context& context, const std::string& key, const Bytes& team) {
    const auto gap = key.find(' ');
    if (gap == std::string::npos) return false;
    const std::string user = key.substr(0, gap);
    // Text that is no number reads as 0, which is never wanted, since ratings start at 1.
    const int64_t rating = std::atoi(key.c_str() + gap + 1);
    if (!context.cloud.Number("SELECT 1 FROM league_wanted WHERE user = ? AND rating = ?",
                              {user, rating}))
        return false;
    // The name comes from the content, so the same team bytes always lead to the same path.
    const std::string path =
        std::string(kFolder) +
        AsGuid(Digest(std::string_view(reinterpret_cast<const char*>(team.data()), team.size())));
    // The file, the team that points to it and the end of the wish go in together. A team without
    // its file would cut short the list in Opponents.
    context.cloud.Transaction([&] {
        context.cloud.Run("INSERT OR IGNORE INTO members VALUES (?)", {user});
        context.cloud.Run("INSERT OR IGNORE INTO files VALUES (?, 0, ?, ?, ?)",
                          {user, path, team, context.Now()});
        context.cloud.Run("INSERT OR REPLACE INTO league_teams VALUES (?, ?, ?)",
                          {user, rating, path});
        context.cloud.Run("DELETE FROM league_wanted WHERE user = ? AND rating = ?",
                          {user, rating});
    });
    ++changes;
    return true;
}

// Looks at the first competition only. The extra second lands just past the boundary: at 100 with
// an end at 160 it gives 61, and the clock then stands at 161.
int64_t SecondsToNextPeriodBoundary(const Content& content, Instant now) {
    if (content.competitions.empty()) return 0;
    const CompetitionDefinition& competition = content.competitions.front();
    const LeaguePeriod period = LatestPeriod(competition, now);
    const Instant boundary =
        now < period.end ? period.end : PeriodOf(competition, period.number + 1).start;
    return boundary - now + 1;
}

}  // namespace Backend
