#pragma once

#include "engine/content/formats/model_file.h"

namespace Bake {

/// What every arena shares: ice, boards, glass, gate, benches and lamp posts, in rink space.
Engine::ModelFile RinkModel();
/// A goal with its mouth at the origin, open towards -z.
Engine::ModelFile GoalModel();
Engine::ModelFile LampModel();
/// With its origin in the middle of its underside.
Engine::ModelFile PuckModel();

}  // namespace Bake
