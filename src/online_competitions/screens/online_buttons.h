#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "competitions/hub/mode_buttons.h"
#include "engine/core/date_time.h"

namespace Shell {
class MenuAssetReferences;
}  // namespace Shell

namespace WexmoorPackages::RecurringLeaderboardsAndLeagues {

class OnlineMode;
class OnlineModeDefinition;

/// The online league's play button on the hub: locked, offline, waiting, not joined, between
/// periods, or the next fixture with the tier badges of this period and the last.
class OnlineButton : public Championship::ModeButton {
public:
    /// A tier badge: its name on a coloured strip, an icon, stars, the number within the band and
    /// a rank. The standings and the period's-end popup show it too.
    struct CompetitionInfo {
        ObjectRef Container;
        TextRef Name;
        ImageRef NameBackground, Icon;
        std::vector<ImageRef> Stars;
        TextRef SubTier, Rank;
    };

    Engine::Ref<Shell::MenuAssetReferences> AssetReferences;
    ObjectRef NotOptedInContainer, NextMatchContainer, EndOfSeasonContainer,
        NoActiveTournamentContainer, NoConnectionContainer, LockedContainer,
        NotOptedInNoActiveTournament, NotOptedInTournamentInProgress, NextFixtureContainer,
        UnknownFixtureContainer;
    /// The card's NEXT GAME: a locked league offers no game.
    ObjectRef GoContainer;
    TextRef NotOptedInPendingTimer, NotOptedInActiveTimer, ButtonName, HomeTeamName, AwayTeamName,
        HomeTeamOverall, AwayTeamOverall, ActiveTimer, PendingTimer;
    ImageRef HomeTeamShirt, AwayTeamShirt, HomeTeamOverallRadial, AwayTeamOverallRadial;
    CompetitionInfo CurrentUserTier, ActiveCompetition, LastCompetition;
    float TimeOutTime = 5;

    void Refresh() override;
    void SetPendingTimers();
    void SetActiveTimers();
    void ShowCompetitionInfo(const CompetitionInfo& info, int tier,
                             const std::string& competitionInstanceId);
    static void HideCompetitionInfo(const CompetitionInfo& info);
    /// The user's place in the current period's league; 0 before a score.
    static int GetLeaderboardRank(const std::string& competitionId, bool activeLeague);

    /// Draws a badge's name, strip, icon, stars and number for a tier, by the definition's bands.
    static void DrawTier(const CompetitionInfo& info, const OnlineModeDefinition& definition,
                         int tier, const Shell::MenuAssetReferences* assets);

private:
    /// Now, on the device's clock, for the two time-outs.
    static double SecondsNow();
    void Show(std::initializer_list<const ObjectRef*> shown,
              std::initializer_list<const ObjectRef*> hidden) const;
    OnlineMode* Mode() const;

    bool _disconnected = false;
    double _disconnectedTime = 0;
    bool _waiting = false;
    double _waitStartedTime = 0;
};

/// A summary of the user's place in the current league, beside the play button.
class StandingsButtonOnline : public Championship::ModeButton {
public:
    ObjectRef Container, NotStartedContainer;
    TextRef LevelName, TierText;
    ImageRef TierBackground;
    TextRef LeaguePosition, Played, Won, Points, ActiveTimer;

    void Refresh() override;
    bool PopulateLeaderboardRow(const std::string& competitionId);
    void SetActiveTimers();
};

/// A countdown to a time on the cloud's clock, in seconds since 2001.
std::string CountdownTo(int64_t secondsSince2001);

}  // namespace WexmoorPackages::RecurringLeaderboardsAndLeagues
