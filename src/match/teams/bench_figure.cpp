/*
 * Registers the two bench interfaces as component types, with no fields.
 */
#include "match/teams/bench_figure.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(BenchPoses, Engine::Component);
ENGINE_TYPE(BenchFigure, Engine::Component);

}  // namespace HockeyBase
