#pragma once

#include <array>
#include <cstdint>

#include "engine/math/shapes.h"
#include "engine/math/vector.h"

namespace Engine {

/// The six planes round what a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// May say true for a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vector4, 6> _planes;
};

/// Where one pass of drawing is seen from, and how it is lit.
struct View {
    Matrix4 worldToView{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0.0f};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool isOrthographic = false;
    bool isMirrored = false;
    std::uint32_t layers = ~0u;

    Vector3 lightDirection{0, -1, 0};
    Vector3 lightColor{0.0f};
    Vector3 ambientColor{1.0f};

    /// The share of the view's height that something `size` metres tall takes at `centre`.
    float RelativeHeight(Vector3 centre, float size) const;
    /// The same view, of a world mirrored in the level plane at `height`.
    View MirroredAt(float height) const;
};

}  // namespace Engine
