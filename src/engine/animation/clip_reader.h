#pragma once

namespace Engine {

class AnimatorGraph;
class Node;

/// Adds the skeletons and animations of the listed glTF files to a graph. The first file's are
/// read once for all graphs that hold them at the same time.
void ReadModelClips(AnimatorGraph& graph, const Node& modelNames);
/// Adds the clips that are written in the graph itself.
void ReadPropertyClips(AnimatorGraph& graph, const Node& clipsByName);

}  // namespace Engine
