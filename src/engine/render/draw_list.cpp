/*
 * Collects the draws of one view and sorts small entries that refer to them by index, so the items
 * themselves never move in the order. `Begin` empties the list, `SetPlace` applies to the items
 * added after it, and `Sorted` comes last, as it also gives the batches their placements.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/assets/material.h"
#include "engine/render/assets/shader_source.h"

namespace Engine {

void DrawList::Begin(const View& view) {
    _view = view;
    _items.clear();
    _entries.clear();
    _batches.clear();
}

void DrawList::SetPlace(Vector3 centre, int order) {
    const Vector3 offset = centre - _view.position;
    _distance = _view.isOrthographic ? glm::dot(offset, _view.forward) : glm::length(offset);
    // A NaN has no order, and `std::sort` needs a consistent one.
    if (std::isnan(_distance)) _distance = 0.0f;
    _order = order;
}

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh || !item.material || item.range.Count == 0) return;
    const int queue = item.material->EffectiveQueue();
    // Sorting is ascending, so see-through distances 2 and 10 become -2 and -10, and the farther
    // is drawn first.
    const float depth = queue > RenderQueue::kLastSolid ? -_distance : _distance;
    _entries.push_back({queue, _order, depth, _items.size()});
    _items.push_back(item);
}

void DrawList::AddSubMeshes(DrawItem item, std::span<const std::shared_ptr<Material>> materials) {
    if (!item.mesh) return;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        item.material = materials[i].get();
        // Three materials on two sub-meshes use sub-meshes 0, 1 and 1.
        item.range = item.mesh->SubMesh(std::min(i, item.mesh->SubMeshCount() - 1));
        Add(item);
    }
}

void DrawList::AddToBatch(const Mesh* mesh, const Material* material, const Matrix4& placement) {
    if (!mesh || !material || mesh->SubMesh(0).Count == 0) return;
    for (Batch& batch : _batches) {
        const DrawItem& item = _items[batch.item];
        if (item.mesh == mesh && item.material == material)
            return batch.placements.push_back(placement);
    }
    // Records the index that `Add` is about to fill. The checks above match those in `Add`, so it
    // can't refuse the item.
    _batches.push_back({_items.size(), {placement}});
    Add({.mesh = mesh, .range = mesh->SubMesh(0), .material = material});
}

std::span<const DrawList::Entry> DrawList::Sorted() {
    // Set only now, because a span taken earlier would dangle once its placements grew.
    for (const Batch& batch : _batches) _items[batch.item].instances = batch.placements;
    std::sort(_entries.begin(), _entries.end());
    return _entries;
}

}  // namespace Engine
