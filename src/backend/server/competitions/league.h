#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/server/competitions/catalogue.h"
#include "backend/server/game_server.h"

namespace Backend {

/// One period of a competition, numbered from its first.
struct LeaguePeriod {
    int64_t number = 0;
    Instant start = 0, end = 0;
    std::string id;  ///< an MD5, unique across competitions
};

LeaguePeriod PeriodOf(const CompetitionDefinition& competition, int64_t number);
/// The last period that has begun by `now`; it may have ended.
LeaguePeriod LatestPeriod(const CompetitionDefinition& competition, Instant now);

/// The server's side of one user in the recurring leagues. It lives inside one call, within its
/// transaction; everything it knows is in the cloud's store.
class League {
public:
    League(const ServerCall& call, const CompetitionDefinition& competition);

    /// Creates the tables; done once a device, which then looks for teams wanted.
    static void Define(Database& cloud);
    /// Rounds off every period of the user's that has ended, in every competition: places them,
    /// moves their tier and posts the result to their inbox. True if anything was settled.
    static bool SettleEnded(const ServerCall& call);
    /// When the user's next unsettled period ends; nothing if none waits.
    static std::optional<Instant> NextSettlement(const ServerCall& call);
    /// Moved on by every change, so that a watcher knows to look again.
    static uint64_t Changes();

    nlohmann::json Configuration() const;
    /// "ReadyToParticipate", "WaitingForGameData", or "NotOptedIn".
    std::string Status() const;
    bool IsMember() const;
    int32_t Tier() const;
    int32_t ExperienceLevel() const;

    void OptIn(int32_t tier, int32_t experienceLevel);
    void SetTier(int32_t tier);
    void SetExperienceLevel(int32_t level);
    /// False if the path is not one of the user's league files.
    bool AnnounceFile(const std::string& path);

    /// The group of the period; null if the user had none in it and `form` is false or the
    /// period is over.
    nlohmann::json Board(const LeaguePeriod& period, bool form);
    /// The answer's `TimePeriodMD5`, `LeagueNextGameNumber` and `Opponents`, for the current
    /// period.
    nlohmann::json Opponents();
    /// Counts the points of one game once, however often it is sent. A game of a period that
    /// is over is taken without counting.
    void Result(const std::string& period, int32_t game, int32_t points);
    /// "Set" replaces the user's score in the current period, "Inc" adds to it.
    void AdjustScore(double score, bool add);

    LeaguePeriod Current() const { return LatestPeriod(_competition, _call.context.Now()); }
    LeaguePeriod Previous() const { return PeriodOf(_competition, Current().number - 1); }

private:
    /// A user's part in one period: the group they play in and how far they have come.
    struct Entry {
        LeaguePeriod period;
        int32_t tier = 0, rating = 0;
        std::string league;
        int32_t first = 0, step = 1, nextGame = 0;
        double bonus = 0;
        bool settled = false;
        std::vector<int> group;  ///< the computer-run users, by their place in the catalogue
    };

    struct Standing {
        std::string id, userName, gamerName, country;
        double score = 0;
        int32_t games = 0;
        bool isUser = false;
    };

    std::optional<Entry> FindEntry(const LeaguePeriod& period) const;
    /// The user's group of a running period, formed on first need.
    std::optional<Entry> FormEntry(const LeaguePeriod& period);
    const CompetitionDefinition::ComputerUser& OpponentOf(const Entry& entry, int32_t game) const;
    std::vector<Standing> Standings(const Entry& entry, Instant at) const;
    nlohmann::json BoardOf(const Entry& entry, Instant at) const;
    /// The computer-run user's team for a rating, or the nearest that the game has made.
    std::optional<std::string> TeamFile(const std::string& user, int32_t rating) const;
    int32_t RatingFor(int32_t tier, int32_t experienceLevel) const;
    void WantTeams(int32_t rating) const;
    void Settle(const Entry& entry);

    const ServerCall& _call;
    const CompetitionDefinition& _competition;
};

/// The computer-run users' teams that the league still lacks, as a JSON list.
std::string WantedLeagueTeams(Context& context);
int32_t CountWantedLeagueTeams(Context& context);
/// Without the lock or the store: false once a count has found none wanted, until one is.
bool LeagueTeamsMayBeWanted();
/// Stores a team that the game made for the key of a wanted one; false for an unknown key.
bool ProvideLeagueTeam(Context& context, const std::string& key, const Bytes& team);
/// How far the clock must move to end the period that runs now, or, between two, to begin
/// the next; 0 without competitions.
int64_t SecondsToNextPeriodBoundary(const Content& content, Instant now);

}  // namespace Backend
