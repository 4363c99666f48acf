#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

enum class RibbonAlignment {
    View,        ///< faces the camera
    TransformZ,  ///< lies across its object's z axis
    Ground,      ///< lies level
};

/// A strip through a run of points, with u from 0 at its start to 1 at its end and v across it.
/// Widths are in metres, whatever the object's scale.
class Ribbon : public Renderer {
public:
    Color StartColor = kWhite;
    Color EndColor = kWhite;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    RibbonAlignment Alignment = RibbonAlignment::View;
    bool TilesTexture = false;  ///< u counts metres instead

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    /// Adds its points in the world, from start to end.
    virtual void CollectPoints(std::vector<Vector3>& points) const = 0;

private:
    std::span<const Vector3> WorldPoints() const;

    mutable std::vector<Vector3> _worldPoints;
    Mesh _mesh;
};

}  // namespace Engine
