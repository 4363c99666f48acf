#pragma once

#include "bake/figures/pose.h"

namespace Engine {
class Node;
}

namespace Bake::Figures {

/// The skeleton with a clip for every motion of the source whose name starts with a capital.
Engine::ModelFile BakeClips(const Engine::Node& source, Role role);

}  // namespace Bake::Figures
