#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/formats/model_file.h"

namespace Bake {

/// A model in the game's axes as a binary glTF. The same model always gives the same bytes.
std::vector<std::uint8_t> EncodeGlb(Engine::ModelFile model);

/// Adds a mesh and a node of the same name that shows it; returns the node.
int AddMeshNode(Engine::ModelFile& model, Engine::ModelMesh mesh, int parent = -1, int skin = -1);

}  // namespace Bake
