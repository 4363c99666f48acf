// The user's club answers what the tutorials inside a match ask of it.

#include "club/franchise_team_manager.h"
#include "controls/tutorials/tutorial_club.h"

using WexmoorGameControls::TutorialClub;
using WexmoorGameControls::TutorialProgressData;

namespace Club {

namespace {

class FranchiseTutorials final : public TutorialClub {
public:
    TutorialProgressData* Log() const override {
        FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        return manager ? &manager->GetFranchise().Tutorials() : nullptr;
    }

    void Save() const override {
        if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
            manager->GetFranchise().Save();
    }
};

const FranchiseTutorials kFranchiseTutorials;
const TutorialClub::Answering kAnswering(kFranchiseTutorials);

}  // namespace

}  // namespace Club
