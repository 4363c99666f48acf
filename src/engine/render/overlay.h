#pragma once

#include "engine/render/assets/mesh.h"

namespace Engine {

class Material;
class PropertyBlock;

/// Draws flat things at once, in the order given, in pixels from the bottom left. Depth and
/// culling are off, whatever the shader says.
class OverlayPass {
public:
    explicit OverlayPass(Vector2 size) : _size(size) {}

    Vector2 Size() const { return _size; }
    void Draw(const Mesh& mesh, const Material& material, const PropertyBlock* properties,
              IndexRange range, const Matrix4& toPixels = Matrix4(1.0f));

private:
    Vector2 _size;
};

/// Something drawn over the screen after all cameras, from `Graphics::AddOverlay` until
/// `Graphics::RemoveOverlay`. It is called only for frames that are really drawn.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// A higher one is drawn later; equal ones in the order they were added.
    virtual int OverlayOrder() const = 0;
    virtual void Draw(OverlayPass& pass) = 0;
};

}  // namespace Engine
