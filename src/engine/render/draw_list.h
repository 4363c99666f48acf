#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/scratch_vector.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/view.h"

namespace Engine {

class Material;
class PropertyBlock;

/// One draw call. What it points to must last until its list has been drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    IndexRange range{};
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    Matrix4 model{1.0f};
    std::span<const glm::mat3x4> bones{};  ///< each bone's mesh-to-world matrix, by rows
    std::span<const Matrix4> instances{};
};

/// What one view draws, gathered from the renderers and put in order.
class DrawList {
public:
    struct Entry {
        int queue;
        int order;
        float depth;
        std::size_t item;

        auto operator<=>(const Entry&) const = default;
    };

    void Begin(const View& view);
    const View& GetView() const { return _view; }

    /// Where the items that follow stand when sorted. Those of one place and queue keep their
    /// order.
    void SetPlace(Vector3 centre, int order);
    void Add(const DrawItem& item);
    /// Adds `item` once for each material, on the sub-mesh of that number or else the last one.
    void AddSubMeshes(DrawItem item, std::span<const std::shared_ptr<Material>> materials);
    /// All placements of one mesh and material are one item, sorted where the first of them stood.
    void AddToBatch(const Mesh* mesh, const Material* material, const Matrix4& placement);

    /// By queue, then order; then solid things near to far, and see-through ones far to near.
    std::span<const Entry> Sorted();
    const DrawItem& ItemOf(const Entry& entry) const { return _items[entry.item]; }

private:
    struct Batch {
        std::size_t item;
        ScratchVector<Matrix4> placements;
    };

    View _view;
    std::vector<DrawItem> _items;
    std::vector<Entry> _entries;
    std::vector<Batch> _batches;
    float _distance = 0.0f;
    int _order = 0;
};

}  // namespace Engine
