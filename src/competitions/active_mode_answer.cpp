// The competitions' answers to what the folders below them ask of the mode that the user plays.

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "competitions/framework/championship_manager.h"
#include "competitions/franchise/franchise_league.h"
#include "competitions/hockey/hockey_championship_base.h"
#include "competitions/tournament_runner.h"
#include "shell/active_mode.h"

namespace Championship {

namespace {

// Asks for the active championship on each call, so no answer holds on to one that has since been
// replaced. Every caller here tests the result for null.
HockeyChampionshipBase* Mode() {
    return ChampionshipManager::Active<HockeyChampionshipBase>();
}

// Keeps no state: each answer is worked out when it is asked for, which lets one constant object
// serve throughout.
class ActiveHockeyMode final : public Shell::ActiveMode {
public:
    Kind GetKind() const override {
        const HockeyChampionshipBase* mode = Mode();
        return mode ? mode->GetModeKind() : Kind::None;
    }
    std::string InternalName() const override {
        const HockeyChampionshipBase* mode = Mode();
        return mode ? mode->GetInternalName() : std::string();
    }
    std::optional<int> ModeDifficulty() const override {
        const HockeyChampionshipBase* mode = Mode();
        return mode ? mode->GetModeDifficulty() : std::nullopt;
    }
    int ReportedLevel() const override {
        const HockeyChampionshipBase* mode = Mode();
        return mode ? mode->GetReportedLeagueLevel() : 0;
    }
    // With no mode active the answer is yes, here and for injuries, whereas energy counts as
    // unused when there is no runner.
    bool UsesContracts() const override {
        const HockeyChampionshipBase* mode = Mode();
        return !mode || mode->UsesContracts();
    }
    bool UsesInjuries() const override {
        const HockeyChampionshipBase* mode = Mode();
        return !mode || mode->UsesInjuries();
    }
    bool UsesEnergy() const override {
        const TournamentRunner* runner = TournamentRunner::Instance();
        return runner && runner->IsEnergyConsumingGameMode();
    }
    Club::Deck* GetDeck() const override {
        HockeyChampionshipBase* mode = Mode();
        return mode ? mode->GetDeck() : nullptr;
    }
    void SaveDeck() const override {
        if (HockeyChampionshipBase* mode = Mode()) mode->SaveDeck();
    }
    // PlayNextMatch does not call this itself; it only passes the click on to the runner.
    bool MayPlayNextMatch() const override {
        TournamentRunner* runner = TournamentRunner::Instance();
        return runner && runner->CheckEnergy();
    }
    void PlayNextMatch() const override {
        if (TournamentRunner* runner = TournamentRunner::Instance())
            runner->OnTournamentPlayClicked();
    }
    std::string UserTeamName() const override {
        HockeyChampionshipBase* mode = Mode();
        return mode ? mode->GetTeamName(mode->GetUserTeamId()) : std::string();
    }
    // The kind comes from the caller, not from the active mode. At most one flag is true: PlayOffs
    // gives false, true, false, and a kind outside these three gives false for all of them.
    int GameDayIncome(Kind kind) const override {
        const Club::EconomyController* economy = Club::EconomyController::Instance();
        return economy ? economy->GetUserStadiumGameDayIncome(kind == Kind::OnlineLeague,
                                                              kind == Kind::PlayOffs,
                                                              kind == Kind::WinterGames)
                       : 0;
    }

    int UserTier() const override { return Club::FranchiseTeamManager::UserTier(); }
    // Zero stands alike for no runner, no league, no save data and no season played. The tests run
    // in that order because each pointer is reached through the one before.
    int LeagueSeasonsPlayed() const override {
        const TournamentRunner* runner = TournamentRunner::Instance();
        const auto league = runner ? runner->GetLeague() : nullptr;
        return league && league->SaveData ? league->SaveData->SeasonsPlayed : 0;
    }
};

// Stands before kAnswering, which takes it in its constructor: objects in one file are initialised
// in the order of their definitions.
const ActiveHockeyMode kActiveHockeyMode;
const Shell::ActiveMode::Answering kAnswering(kActiveHockeyMode);

}  // namespace

}  // namespace Championship
