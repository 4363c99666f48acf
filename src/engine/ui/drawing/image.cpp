/*
 * Builds the polygons that show a sprite in a rectangle, and rebuilds them only when the rectangle
 * or the style differs from the last build. Refresh turns the sprite into a Source, slices each
 * axis in three and crosses the two sets into at most nine textured cells. ApplyFill cuts those
 * cells down to the filled part, and a last pass tints the vertices that remain. Shapes, textures
 * and plain rectangles share this path and differ only in their Source.
 */
#include "engine/ui/drawing/image.h"

#include "engine/core/type_table.h"
#include "engine/render/assets/texture.h"
#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {

ENGINE_ENUM(ImageStyle::FillMethod)
    .Values({"None", "FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise"});

ENGINE_TYPE(Image, Graphic)
    .Field("Sprite", &Image::Sprite)
    .Field("BorderScale", &Image::BorderScale)
    .Field("PreserveAspect", &Image::PreserveAspect)
    .Field("Fill", &Image::Fill)
    .Field("FillAmount", &Image::FillAmount)
    .Field("Gradient", &Image::Gradient)
    .Field("GradientRunsRight", &Image::GradientRunsRight)
    .Field("Blur", &Image::Blur);

namespace {

using FillMethod = ImageStyle::FillMethod;

/// A sprite's texels, whichever kind it is.
struct Source {
    Box Uv;
    Vector2 Size;
    Vector4 Border{};
    float Margin = 0.0f;  ///< texels that `Uv` holds around `Size`, drawn outside the rectangle
};

Source SourceOf(const Sprite& sprite) {
    if (sprite.Texture) {
        const Vector2 size(sprite.Texture->Width(), sprite.Texture->Height());
        // A Uv that runs backwards has a negative size, hence the absolute value. A quarter of a
        // texture 512 texels wide counts as 128.
        return {sprite.Uv, size * glm::abs(sprite.Uv.Size()), sprite.Border};
    }
    if (const Shape* shape = FindShape(sprite.Shape)) {
        return {shape->Uv(), shape->Size, shape->Border, kFieldReach};
    }
    // With neither a texture nor a known shape, the Uv is a single point, so every corner samples
    // the same solid place.
    return {SolidUv(), Vector2(1.0f)};
}

/// Where the slices begin and end along one axis, in the rectangle and in the texture.
struct Slices {
    std::array<float, 4> Positions;
    std::array<float, 4> Uvs;
};

// With borders of 10, a scale of 1 and no margin, a rectangle from 0 to 100 is sliced at 0, 10, 90
// and 100. From 0 to 12 the scale drops to 0.6 and the slices are at 0, 6, 6 and 12, which leaves
// no middle.
Slices Slice(const Source& source, const Box& rect, int axis, float borderScale) {
    const float low = source.Border[axis];
    const float high = source.Border[axis + 2];
    const float min = rect.Min[axis];
    const float max = rect.Max[axis];
    // Borders shrink when they would overlap; an axis without any stretches as a whole.
    const float scale = low + high > 0.0f ? std::min(borderScale, (max - min) / (low + high))
                                          : (max - min) / source.Size[axis];
    const float margin = source.Margin * scale;
    // Uv spans the margin on both sides as well, so both count among the texels that share it.
    const float texel = source.Uv.Size()[axis] / (source.Size[axis] + 2.0f * source.Margin);
    const float uvMin = source.Uv.Min[axis];
    const float uvMax = source.Uv.Max[axis];
    // The outer slices get no width here, so the middle one carries the whole axis.
    if (low + high <= 0.0f) {
        return {{min - margin, min - margin, max + margin, max + margin},
                {uvMin, uvMin, uvMax, uvMax}};
    }
    return {{min - margin, min + low * scale, max - high * scale, max + margin},
            {uvMin, uvMin + (source.Margin + low) * texel, uvMax - (source.Margin + high) * texel,
             uvMax}};
}

// A shape of 50 by 50 in a rectangle of 200 by 100 has the ratios 4 and 2. The smaller one wins
// and gives a centred square of 100.
Box FitAspect(const Box& rect, Vector2 shape) {
    const Vector2 ratio = rect.Size() / shape;
    const Vector2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

/// Sweeps from twelve o'clock. A sweep of more than half is not convex, so each half is cut apart.
void SweepClockwise(std::vector<Polygon>& polygons, Vector2 center, float amount) {
    const float angle = 2.0f * kPi * amount;
    // A cut keeps the side its normal points to. At an amount of 0.25 the hand points right and
    // this is (0, 1), so what lies above the hand stays.
    const Vector2 behindHand(-std::cos(angle), std::sin(angle));
    // The count is fixed before the loop because the loop appends left halves, which must not be
    // swept again.
    const std::size_t count = polygons.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (amount > 0.5f) {
            Polygon left = polygons[i];
            left.Cut(center, {-1.0f, 0.0f});
            left.Cut(center, behindHand);
            polygons.push_back(left);
        } else {
            polygons[i].Cut(center, behindHand);
        }
        polygons[i].Cut(center, {1.0f, 0.0f});
    }
}

void ApplyFill(std::vector<Polygon>& polygons, const Box& rect, FillMethod fill, float amount) {
    if (fill == FillMethod::None || amount >= 1.0f) return;
    // Written as a negation so that a NaN amount also clears the polygons.
    if (!(amount > 0.0f)) return polygons.clear();
    if (fill == FillMethod::Clockwise) return SweepClockwise(polygons, rect.Center(), amount);

    const bool fromMin = fill == FillMethod::FromLeft || fill == FillMethod::FromBottom;
    const bool across = fill == FillMethod::FromLeft || fill == FillMethod::FromRight;
    // One point on the diagonal serves both axes, since only the coordinate along the normal
    // matters. FromRight at 0.25 cuts at 0.75 and keeps what is to the right.
    const Vector2 edge = rect.At(Vector2(fromMin ? amount : 1.0f - amount));
    const Vector2 filledSide = Vector2(across, !across) * (fromMin ? -1.0f : 1.0f);
    for (Polygon& polygon : polygons) polygon.Cut(edge, filledSide);
}

}  // namespace

bool Image::Refresh(const Box& rect) {
    const ImageStyle& style = *this;
    // Textures are compared by pointer, so new pixels in the same texture do not cause a rebuild.
    if (rect == _builtRect && style == _builtStyle) return false;
    _builtRect = rect;
    _builtStyle = style;
    _polygons.clear();

    const Source source = SourceOf(Sprite);
    const Box area = PreserveAspect ? FitAspect(rect, source.Size) : rect;
    // The build counts as done, with no polygons. Leaving here also keeps the tinting below from
    // dividing by a size of zero.
    if (area.IsEmpty()) return true;
    const Slices across = Slice(source, area, 0, BorderScale);
    const Slices up = Slice(source, area, 1, BorderScale);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Box cell{{across.Positions[x], up.Positions[y]},
                           {across.Positions[x + 1], up.Positions[y + 1]}};
            const Box uv{{across.Uvs[x], up.Uvs[y]}, {across.Uvs[x + 1], up.Uvs[y + 1]}};
            if (!cell.IsEmpty()) _polygons.emplace_back(cell, uv, kWhite, Edge{.Softness = Blur});
        }
    }
    // Filling comes before tinting, so the corners that a cut creates get their colour from their
    // own position too.
    ApplyFill(_polygons, area, Fill, FillAmount);

    for (Polygon& polygon : _polygons) {
        for (Vertex& vertex : polygon) {
            const Vector2 place = (vertex.Position - area.Min) / area.Size();
            vertex.Tint = Lerp(kWhite, Gradient, GradientRunsRight ? place.x : 1.0f - place.y);
        }
    }
    return true;
}

}  // namespace Engine::UI
