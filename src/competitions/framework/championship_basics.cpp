/*
 * Registers three framework enums with the type table, each with its value names in the order of
 * its declaration.
 */
#include "competitions/framework/championship_basics.h"

#include "engine/core/type_table.h"

namespace Championship {

ENGINE_ENUM(MatchSpeed).Values({"MatchSpeed1", "MatchSpeed2", "MatchSpeed3"});
ENGINE_ENUM(YourTeamInMatch).Values({"None", "First", "Second"});
ENGINE_ENUM(HomeAwayStyle).Values({"Alternating", "Fixed", "PlayOff"});

}  // namespace Championship
