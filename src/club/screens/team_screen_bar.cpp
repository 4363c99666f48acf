/*
 * Registers the team screen's bar interface in the engine's type table.
 */
#include "club/screens/team_screen_bar.h"

#include "engine/core/type_table.h"

namespace Club {

ENGINE_TYPE(ITeamScreenBar, Engine::Component);

}  // namespace Club
