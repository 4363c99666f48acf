/*
 * Enters UserControls in the type table beneath MatchObserver, with no fields.
 */
#include "match/teams/user_controls.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(UserControls, MatchObserver);

}  // namespace HockeyBase
