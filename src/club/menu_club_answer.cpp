#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_progress_data.h"
#include "shell/menus/menu_club.h"
#include "shell/menus/menu_navigation.h"

namespace Club {

namespace {

using WexmoorGameControls::TutorialEvents;

/// The user's club, as its manager holds it, for the menus.
class MenuClubAnswer final : public Shell::MenuClub {
public:
    void MenusStarted(Shell::MenuNavigation& navigation) override {
        Manager().MenuNavigation = &navigation;
    }

    bool Founded() const override { return Fired(TutorialEvents::kFranchiseCreated); }
    bool TutorialMatchPlayed() const override { return Fired(TutorialEvents::kMatchPlayed); }
    void CountTutorialMatchPlayed() override {
        Club().Tutorials().AddEvent(TutorialEvents::kMatchPlayed);
        Club().Save();
    }

    bool TakeLostClubNotice() override { return Manager().TakeLostClubNotice(); }
    bool LastSaveFailed() const override { return Club().LastSaveFailed(); }

private:
    static FranchiseTeamManager& Manager() { return *FranchiseTeamManager::Instance(); }
    static Franchise& Club() { return Manager().GetFranchise(); }
    static bool Fired(const char* event) { return Club().Tutorials().HasEventFired(event); }
};

const Shell::MenuClub::Answering kClubAnswers([]() -> Shell::MenuClub* {
    static MenuClubAnswer answer;
    return FranchiseTeamManager::Instance() ? &answer : nullptr;
});

}  // namespace

}  // namespace Club
