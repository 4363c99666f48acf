#pragma once

#include "engine/render/gpu/handle.h"

namespace Engine {
class Mesh;
}

namespace Engine::Gpu {

/// The device's copy of a mesh.
class MeshBuffers {
public:
    void MarkStale() { _isStale = true; }
    /// Makes it the device's current mesh, sending it if it changed. False, with one logged error,
    /// for a mesh whose arrays do not fit together.
    bool Bind(const Mesh& mesh);

private:
    void Upload(const Mesh& mesh);

    Handle _layout;
    Handle _vertices;
    Handle _indices;
    bool _isStale = true;
    bool _isSound = false;
};

}  // namespace Engine::Gpu
