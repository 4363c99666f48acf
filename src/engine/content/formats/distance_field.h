#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Image;

/// One byte a pixel; row 0 is the top one.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Values;
};

/// How far a field reaches on either side of an outline, in texels; also its blank margin.
inline constexpr int kFieldReach = 8;

/// Turns the coverage of a shape into the distance from its outline, which stays sharp at any
/// magnification: 0.5 on the outline, 1 at `kFieldReach` inside it, 0 as far outside. The field has
/// one texel for `oversampling` pixels each way; the shape's top left corner is just inside the
/// margin.
Bitmap MakeDistanceField(const Bitmap& coverage, int oversampling);

/// White, with the bitmap as its opacity.
Image ToWhiteImage(const Bitmap& bitmap);

}  // namespace Engine
