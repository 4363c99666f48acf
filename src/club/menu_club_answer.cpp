// The user's club answers what the menus ask of it.

#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "shell/menus/menu_club.h"
#include "shell/menus/menu_navigation.h"

namespace Club {

namespace {

using WexmoorGameControls::TutorialEvents;

// Fetches the club anew for each answer, because a load replaces it. Without a manager the answers
// are false or empty, and nothing is counted.
class MenuClubAnswer final : public Shell::MenuClub {
public:
    void MenusStarted(Shell::MenuNavigation& navigation) const override {
        if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
            manager->MenuNavigation = &navigation;
    }

    bool HasPlayedTutorialMatch() const override {
        const Franchise* club = FranchiseTeamManager::UserClub();
        // Having founded the club counts as well, even if the match event never fired.
        return club && (Fired(*club, TutorialEvents::kMatchPlayed) ||
                        Fired(*club, TutorialEvents::kFranchiseCreated));
    }
    bool IsFirstTime() const override {
        const Franchise* club = FranchiseTeamManager::UserClub();
        // Not the opposite of HasPlayedTutorialMatch: after the match but before the founding
        // event both are true, and without a manager both are false.
        return club && !Fired(*club, TutorialEvents::kFranchiseCreated);
    }
    void CountTutorialMatchPlayed() const override {
        Franchise* club = FranchiseTeamManager::UserClub();
        if (!club) return;
        club->Tutorials().AddEvent(TutorialEvents::kMatchPlayed);
        // Saved at once, because adding the event changes only the club in memory.
        club->Save();
    }

    bool TakeLostClubNotice() const override {
        FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        // Asking clears the notice, so a second call gives false.
        return manager && manager->TakeLostClubNotice();
    }
    bool LastSaveFailed() const override {
        const Franchise* club = FranchiseTeamManager::UserClub();
        return club && club->LastSaveFailed();
    }
    std::string Name() const override {
        FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        return manager ? manager->GetFranchise().TeamInfo().TeamName.value_or("") : "";
    }

private:
    static bool Fired(const Franchise& club, const char* event) {
        return club.Tutorials().HasEventFired(event);
    }
};

// Stands before kAnswering, which takes it in its constructor: objects of one file are initialised
// from top to bottom.
const MenuClubAnswer kMenuClubAnswer;
const Shell::MenuClub::Answering kAnswering(kMenuClubAnswer);

}  // namespace

}  // namespace Club
