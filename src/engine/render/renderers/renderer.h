#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/property_block.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// Anything that cameras draw. Disable it to hide it.
class Renderer : public Component {
public:
    /// Shared with whatever else names them. One for each sub-mesh; a further one draws the last
    /// sub-mesh again.
    std::vector<std::shared_ptr<Material>> Materials;
    /// Decides before distance does, among things of one queue.
    int SortingOrder = 0;

    /// The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Makes the first material a copy that is this renderer's alone, unless it already is.
    const std::shared_ptr<Material>& OwnMaterial();

    /// Values that hold over those of the materials. The block is copied.
    const PropertyBlock& GetPropertyBlock() const { return _properties; }
    void SetPropertyBlock(const PropertyBlock& properties) { _properties = properties; }

    virtual Bounds WorldBounds() const = 0;
    /// Adds its draws for one view.
    virtual void Submit(DrawList& list) = 0;

    bool IsHiddenByLod() const { return _isHiddenByLod; }

protected:
    /// Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LodGroup;

    PropertyBlock _properties;
    std::shared_ptr<Material> _ownMaterial;
    bool _isHiddenByLod = false;
};

}  // namespace Engine
