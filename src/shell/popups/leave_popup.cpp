/*
 * Chooses the detail term whenever the popup is enabled, so it follows the outcome of the latest
 * save instead of an earlier one.
 */
#include "shell/popups/leave_popup.h"

#include "engine/core/type_table.h"
#include "engine/ui/text/text.h"
#include "shell/menus/menu_club.h"

namespace Shell {

ENGINE_TYPE(LeavePopup, Engine::Component).Field("Detail", &LeavePopup::Detail, Engine::kRequired);

void LeavePopup::OnEnable() {
    Detail->SetTerm(MenuClub::Answer().LastSaveFailed() ? "Shell/LeaveUnsaved"
                                                        : "Shell/LeaveDetail");
}

}  // namespace Shell
