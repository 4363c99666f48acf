#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/scratch_vector.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/assets/property_block.h"
#include "engine/ui/drawing/geometry.h"
#include "engine/ui/drawing/shown_graphics.h"

namespace Engine {
class DrawList;
class Material;
struct DrawItem;
}  // namespace Engine

namespace Engine::UI {

/// The triangles of a list of graphics, in as few draw calls as their overlaps allow.
class CanvasMesh {
public:
    /// Builds the mesh again only if something differs from last time.
    void Update(std::span<const ShownGraphic> graphics);
    /// Builds it from loose polygons of the atlas.
    void Update(std::span<const Polygon> polygons);

    const Mesh& GetMesh() const { return _mesh; }
    std::size_t BatchCount() const { return _batches.size(); }
    DrawItem Item(std::size_t batch) const;
    /// Adds every batch to a camera's drawing.
    void Submit(DrawList& list, const Matrix4& toWorld) const;
    int RebuildCount() const { return _rebuildCount; }

private:
    /// What two graphics must have in common to share a draw call.
    struct Paint {
        std::shared_ptr<Engine::Material> Material;
        std::shared_ptr<Texture> Picture;

        bool operator==(const Paint&) const = default;
    };
    struct Entry {
        const Graphic* Source;
        Appearance Look;
        CanvasMesh::Paint Paint;

        bool operator==(const Entry&) const = default;
    };
    struct Batch {
        CanvasMesh::Paint Paint;
        ScratchVector<Box> Covered;
        ScratchVector<std::uint32_t> Indices;
        IndexRange Range;
    };

    void Begin();
    void Add(std::span<const Polygon> polygons, const Appearance& look, const Paint& paint);
    Batch& BatchFor(const Paint& paint, const Box& bounds);
    void Finish();

    std::shared_ptr<Material> _standardMaterial;
    Mesh _mesh;
    std::vector<Entry> _built, _wanted;
    std::vector<Batch> _batches;
    std::vector<PropertyBlock> _properties;  ///< one for each batch, kept from build to build
    int _rebuildCount = 0;
};

}  // namespace Engine::UI
