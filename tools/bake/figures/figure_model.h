#pragma once

#include "engine/content/formats/model_file.h"

namespace Engine {
class Node;
}

namespace Bake::Figures {

/// The model that players are put together from: the skeleton, and every piece of gear, head and
/// haircut as a skinned mesh named "<part>_LOD<level>".
Engine::ModelFile BuildFigureModel(const Engine::Node& gear, const Engine::Node& faces);

/// One of the plain figures that the gear lists for the benches.
Engine::ModelFile BuildBenchFigure(const Engine::Node& gear, std::string_view name);

}  // namespace Bake::Figures
