/*
 * Turns graphics into one mesh, split into batches that each need one draw call. `Update`
 * refreshes the visible graphics and compares them with the last build; if anything differs,
 * `Begin` clears the mesh, `Add` appends each graphic's polygons in canvas space, and `Finish`
 * joins the batches' indices and sets their properties. Graphics must be added from back to front,
 * because the order of the indices decides what covers what.
 */
#include "engine/ui/drawing/canvas_mesh.h"

#include <ranges>

#include "engine/render/assets/material.h"
#include "engine/render/assets/shader.h"
#include "engine/render/draw_list.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {

void CanvasMesh::Update(std::span<const ShownGraphic> graphics) {
    bool reshaped = false;
    _wanted.clear();
    for (const ShownGraphic& graphic : graphics) {
        if (!graphic.IsVisible()) continue;
        Graphic& source = *graphic.Source;
        // `|=` does not short-circuit, so every visible graphic is refreshed even after one has
        // changed.
        reshaped |= source.Refresh(graphic.Rect);
        _wanted.push_back({&source, graphic.Look, {source.Material, source.Picture()}});
    }
    if (!reshaped && _wanted == _built) return;

    // Swapping lets both lists keep their storage for the next update.
    _built.swap(_wanted);
    Begin();
    for (const Entry& entry : _built) Add(entry.Source->Polygons(), entry.Look, entry.Paint);
    Finish();
}

void CanvasMesh::Update(std::span<const Polygon> polygons) {
    Begin();
    // The empty paint stands for the standard material and the atlas.
    Add(polygons, {}, {});
    Finish();
}

DrawItem CanvasMesh::Item(std::size_t batch) const {
    const Batch& chosen = _batches[batch];
    const auto& material = chosen.Paint.Material ? chosen.Paint.Material : _standardMaterial;
    // The item holds plain pointers into this object, so it must not be used after the next
    // `Update`.
    return {&_mesh, chosen.Range, material.get(), &_properties[batch]};
}

void CanvasMesh::Submit(DrawList& list, const Matrix4& toWorld) const {
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        DrawItem item = Item(batch);
        item.model = toWorld;
        list.Add(item);
    }
}

void CanvasMesh::Begin() {
    if (!_standardMaterial)
        _standardMaterial = std::make_shared<Material>(Shader::Find("ui/interface"));
    _mesh.Clear();
    _batches.clear();
    ++_rebuildCount;
}

void CanvasMesh::Add(std::span<const Polygon> polygons, const Appearance& look,
                     const Paint& paint) {
    ScratchVector<std::uint32_t> indices;
    Box bounds = kNowhere;
    // Works on a copy, since the graphic keeps its polygons in its own space for later builds.
    for (Polygon polygon : polygons) {
        for (Vertex& vertex : polygon)
            vertex.Position = look.ToCanvas * Vector4(vertex.Position, 0.0f, 1.0f);
        // The clip box is in canvas space, so this has to follow the transformation.
        if (look.Clip != kEverywhere) polygon.ClipTo(look.Clip);
        if (polygon.IsEmpty()) continue;

        const auto first = static_cast<std::uint32_t>(_mesh.Positions.size());
        for (const Vertex& vertex : polygon) {
            _mesh.Positions.emplace_back(vertex.Position, 0.0f);
            _mesh.Uvs.push_back(vertex.Uv);
            _mesh.Uvs2.emplace_back(polygon.Edge.Level, polygon.Edge.Softness);
            _mesh.Colors.push_back(vertex.Tint * look.Tint);
            bounds = bounds.Including(vertex.Position);
        }
        for (std::uint32_t corner = 2; corner < polygon.Count(); ++corner) {
            // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4.
            indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
    }
    // Leaves before a batch is chosen, so a graphic that is clipped away whole makes no empty draw
    // call.
    if (indices.empty()) return;
    Batch& batch = BatchFor(paint, bounds);
    batch.Covered.push_back(bounds);
    batch.Indices.insert(batch.Indices.end(), indices.begin(), indices.end());
}

/// A graphic can join an earlier batch as long as nothing drawn since lies beneath it.
CanvasMesh::Batch& CanvasMesh::BatchFor(const Paint& paint, const Box& bounds) {
    const auto liesBeneath = [&bounds](const Box& box) { return box.Overlaps(bounds); };
    for (Batch& batch : _batches | std::views::reverse) {
        // Paint is compared before overlap because joining appends: the graphic still lands on top
        // of what the batch holds. With paints A, B, A the third joins the first unless it
        // overlaps something in B.
        if (batch.Paint == paint) return batch;
        if (std::ranges::any_of(batch.Covered, liesBeneath)) break;
    }
    return _batches.emplace_back(paint);
}

void CanvasMesh::Finish() {
    _properties.resize(_batches.size());
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        Batch& batch = _batches[i];
        const auto& picture = batch.Paint.Picture;
        _properties[i].SetTexture("_MainTex", picture ? picture : AtlasTexture());
        _properties[i].SetFloat("_IsField", picture ? 0.0f : 1.0f);
        // Start and count within the shared index list: batches of 6 and 12 indices get 0, 6 and
        // 6, 12.
        batch.Range = {static_cast<std::uint32_t>(_mesh.Indices.size()),
                       static_cast<std::uint32_t>(batch.Indices.size())};
        _mesh.Indices.insert(_mesh.Indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    _mesh.MarkChanged();
}

}  // namespace Engine::UI
