/*
 * Gives the engine's type table the abstract builder, with no fields.
 */
#include "match/teams/player_builder.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(PlayerBuilder, Engine::Component);

}  // namespace HockeyBase
