/*
 * Builds a distance field from a coverage bitmap. MakeDistanceField places the shape inside a
 * margin on the oversampled grid and seeds two maps, the squared distances to the inside and to
 * the outside. Spread fills each map, and the difference of their roots, averaged over the pixels
 * of a texel, becomes a byte.
 */
#include "engine/content/formats/distance_field.h"

#include <algorithm>
#include <cmath>

#include "engine/content/formats/image.h"

namespace Engine {
namespace {

/// For every pixel, the squared distance to the nearest pixel of a region.
class SquaredDistances {
public:
    SquaredDistances(int width, int height, int reach, float initial)
        : _width(width), _height(height), _reach(reach), _values(Index(0, height), initial) {}

    float& At(int x, int y) { return _values[Index(x, y)]; }

    /// Distances split into a horizontal and a vertical part, so two passes find them all.
    void Spread() {
        // A pixel 3 across and 4 down from a seed of 0 gets 9 in the first pass and 9 + 16 = 25 in
        // the second, whose root is 5.
        Pass(1);
        Pass(static_cast<std::size_t>(_width));
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * _width + x); }

    // Rows run into each other here, which is harmless: the margins are as wide as the reach.
    void Pass(std::size_t stride) {
        // Costs must start from the values before the pass. Read from the array being changed, two
        // steps of one pixel would add up to 1 + 1 = 2, where the square of the distance is 4.
        const std::vector<float> before = _values;
        const std::size_t count = Index(0, _height);
        for (int step = 1; step <= _reach; ++step) {
            const std::size_t offset = stride * static_cast<std::size_t>(step);
            const auto cost = static_cast<float>(step * step);
            for (std::size_t i = offset; i < count; ++i) {
                _values[i] = std::min(_values[i], before[i - offset] + cost);
            }
            for (std::size_t i = offset; i < count; ++i) {
                _values[i - offset] = std::min(_values[i - offset], before[i] + cost);
            }
        }
    }

    int _width;
    int _height;
    int _reach;
    std::vector<float> _values;
};

// Its root, 1000, is enough to clamp a texel to 0 or 1 as long as the reach in pixels is no more
// than 1000.
constexpr float kFar = 1e6f;

}  // namespace

Bitmap MakeDistanceField(const Bitmap& coverage, int oversampling) {
    Bitmap field;
    // Rounds up, so a last partial block keeps its texel: 10 pixels at an oversampling of 4 take 3
    // texels, and 19 with both margins.
    field.Width = (coverage.Width + oversampling - 1) / oversampling + 2 * kFieldReach;
    field.Height = (coverage.Height + oversampling - 1) / oversampling + 2 * kFieldReach;

    const int reach = kFieldReach * oversampling;
    const int width = field.Width * oversampling;
    const int height = field.Height * oversampling;
    SquaredDistances toInside(width, height, reach, kFar);
    SquaredDistances toOutside(width, height, reach, 0.0f);
    auto pixel = coverage.Values.begin();
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x, ++pixel) {
            // A blank pixel keeps its initial values, far from the inside and 0 from the outside.
            if (*pixel == 0) continue;
            // The outline crosses a partly covered pixel this far from its centre.
            const float depth = static_cast<float>(*pixel) / 255.0f - 0.5f;
            // A value of 204 has depth 0.3 and seeds 0 here and 0.09 in toOutside; 51 has depth
            // -0.3 and seeds them the other way round.
            toInside.At(x + reach, y + reach) = depth < 0.0f ? depth * depth : 0.0f;
            toOutside.At(x + reach, y + reach) =
                *pixel == 255 ? kFar : (depth > 0.0f ? depth * depth : 0.0f);
        }
    }
    toInside.Spread();
    toOutside.Spread();

    // Takes the mean of a block, divides it by the reach and halves it. With an oversampling of 4
    // the reach is 32: sixteen pixels that each lie 16 inside sum to 256, which adds 0.25 and
    // stores 191.
    const float scale = 0.5f / static_cast<float>(reach * oversampling * oversampling);
    for (int top = 0; top < height; top += oversampling) {
        for (int left = 0; left < width; left += oversampling) {
            float sum = 0.0f;
            for (int y = top; y < top + oversampling; ++y) {
                for (int x = left; x < left + oversampling; ++x) {
                    // Positive inside the shape, negative outside.
                    sum += std::sqrt(toOutside.At(x, y)) - std::sqrt(toInside.At(x, y));
                }
            }
            const float value = std::clamp(0.5f + sum * scale, 0.0f, 1.0f);
            field.Values.push_back(static_cast<std::uint8_t>(std::lround(value * 255.0f)));
        }
    }
    return field;
}

Image ToWhiteImage(const Bitmap& bitmap) {
    Image image(bitmap.Width, bitmap.Height);
    std::ranges::transform(bitmap.Values, image.Pixels().begin(),
                           [](std::uint8_t value) { return Pixel{255, 255, 255, value}; });
    return image;
}

}  // namespace Engine
