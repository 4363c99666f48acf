/*
 * Produces smooth, repeatable noise by blending the tilted planes of the four lattice points
 * around a position.
 */
#include "engine/math/noise.h"

#include <cstdint>

#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace Engine {
namespace {

/// The height at `offset` of a plane through a lattice point, tilted its own way.
float Slope(std::uint32_t x, std::uint32_t y, Vector2 offset) {
    constexpr float kDiagonal = 0.70710678f;
    static const Vector2 kTilts[] = {
        {1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
        {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    // The tilt depends on the lattice point alone, so neighbouring cells agree along their shared
    // edge.
    return Dot(kTilts[RandomSource(std::uint64_t{x} << 32 | y).Bits() % 8], offset);
}

// Flat at 0 and 1, so that no crease shows where cells meet.
float Ease(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float GradientNoise(float x, float y) {
    // Unsigned arithmetic lets the cell at -1 wrap round to column 0 for its right-hand neighbour.
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const Vector2 inside{Fraction(x), Fraction(y)};
    const auto alongRow = [&](unsigned step) {
        return Lerp(Slope(column, row + step, inside - Vector2(0, step)),
                    Slope(column + 1, row + step, inside - Vector2(1, step)), Ease(inside.x));
    };
    // The blend stays within about 0.707 of zero, so the result stays between 0 and 1; at a
    // lattice point it is exactly 0.5.
    return 0.5f + 0.7f * Lerp(alongRow(0), alongRow(1), Ease(inside.y));
}

}  // namespace Engine
