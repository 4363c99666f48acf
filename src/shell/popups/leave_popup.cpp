#include "shell/popups/leave_popup.h"

#include "club/franchise.h"
#include "club/franchise_team_manager.h"
#include "engine/core/type_table.h"
#include "engine/ui/text/text.h"

namespace Shell {

ENGINE_TYPE(LeavePopup, Engine::Component).Field("Detail", &LeavePopup::Detail, Engine::kRequired);

void LeavePopup::OnEnable() {
    const Club::Franchise* club = Club::FranchiseTeamManager::UserClub();
    Detail->SetTerm(club && club->LastSaveFailed() ? "Shell/LeaveUnsaved" : "Shell/LeaveDetail");
}

}  // namespace Shell
