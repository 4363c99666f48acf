#pragma once

#include <optional>
#include <string>

#include "competitions/framework/championship_base.h"
#include "shell/active_mode.h"
#include "shell/settings/user_settings.h"

namespace Club {
class Deck;
}  // namespace Club

namespace HockeyBase {
class Match;
}

namespace Championship {

/// The base of the hockey modes: their teams, the user's deck, and what a played match counts for.
class HockeyChampionshipBase : public ChampionshipBase {
public:
    enum class StandingsType { League, Group, Knockout, History, None };

    /// What a mode changes about the user's matches, beyond their teams and difficulty.
    struct MatchRules {
        bool mayUseUserStadium = true;  ///< the user's own arena, when he is at home
        std::optional<std::string> stadiumOverride;
        std::string adBoards;  ///< the boards' adverts, where the mode has its own
        std::optional<Shell::UserSettings::RulesSettings> userRules;  ///< his choice for the mode
        bool importantHumanWin = false;
        bool easesANewCareer = false;  ///< the help of a new career's first matches
    };

    using ChampionshipBase::ChampionshipBase;

    virtual StandingsType GetStandingsType() const { return StandingsType::League; }
    /// Which mode this is, as the folders below the competitions tell them apart.
    virtual Shell::ActiveMode::Kind GetModeKind() const { return Shell::ActiveMode::Kind::Other; }

    /// The team as the database has it.
    virtual std::shared_ptr<ITeamData> GetOriginalTeamData(int teamId) const {
        return GetEligibleTeamById(teamId);
    }
    /// The team as it plays: for the user's id, the modes build it from their deck.
    virtual std::shared_ptr<ITeamData> GetTeamData(int teamId) {
        return GetOriginalTeamData(teamId);
    }
    virtual std::string GetTeamName(int teamId);

    /// Credits the deck and records the score on the user's fixture. False if it cannot stand.
    virtual bool OnUserMatchEnded(HockeyBase::Match* match, bool overtime);
    virtual Club::Deck* GetDeck() = 0;
    virtual void SaveDeck() { Save(std::nullopt); }

    /// The tier of the difficulty lists that the user's matches are played at, where the mode
    /// sets it; elsewhere the club's own tier does.
    virtual std::optional<int> GetModeDifficulty() const { return std::nullopt; }
    /// For the user's next match, in which his side is this team.
    virtual MatchRules GetMatchRules(int /*humanTeamId*/) const { return {}; }
    /// The level that analytics give a match of the mode: 0 where the mode has no levels.
    virtual int GetReportedLeagueLevel() const { return 0; }

    virtual bool UsesContracts() const { return true; }
    virtual bool UsesInjuries() const { return true; }
    virtual bool UsesEnergy() const { return false; }
};

}  // namespace Championship
