#pragma once

#include "bake/arenas/arena_design.h"
#include "engine/content/formats/model_file.h"

namespace Bake {

/// The building round the rink, with one mesh for each material.
Engine::ModelFile ArenaModel(const ArenaDesign& design);
/// Hangs above centre ice, in rink space.
Engine::ModelFile JumbotronModel(const JumbotronDesign& design);

}  // namespace Bake
