/*
 * Lays out a picture and its smaller levels in one buffer, bottom row first, ready to be sent to
 * the device. The constructor halves the picture if asked, works out where each level begins,
 * copies in the largest and then derives each further level from the one before, so they must be
 * made in rising order. It makes no device calls, which lets decoding threads run it.
 */
#include "engine/render/assets/texture_levels.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

std::size_t AreaOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

/// Weighted by alpha, so that clear texels do not darken the edges of what is drawn.
Pixel MeanOf(const Pixel& a, const Pixel& b, const Pixel& c, const Pixel& d) {
    const unsigned alpha = unsigned{a.a} + b.a + c.a + d.a;
    // Four clear texels have no weights to divide by, so the first is returned as it is.
    if (alpha == 0) return a;
    const auto weighted = [&](std::uint8_t Pixel::* channel) {
        const unsigned sum =
            a.*channel * a.a + b.*channel * b.a + c.*channel * c.a + d.*channel * d.a;
        // Half the divisor is added to round to nearest. One opaque texel with red 200 beside
        // three clear ones keeps red 200, with alpha (255 + 2) / 4 = 64.
        return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
    };
    return {weighted(&Pixel::r), weighted(&Pixel::g), weighted(&Pixel::b),
            static_cast<std::uint8_t>((alpha + 2) / 4)};
}

}  // namespace

TextureLevels::TextureLevels(Image picture, Options options)
    : _options(options), _pictureWidth(picture.Width()), _pictureHeight(picture.Height()) {
    // Odd sides round up, so 5 becomes 3. The picture's size was stored above and stays the
    // original one.
    if (options.halvesLarge && std::max(picture.Width(), picture.Height()) > kLongestSideHalved)
        picture = picture.Resized((picture.Width() + 1) / 2, (picture.Height() + 1) / 2);

    std::size_t total = 0;
    // A 5 by 3 picture gives levels of 5 by 3, 2 by 1 and 1 by 1, starting at texels 0, 15 and 17,
    // with 18 in total.
    for (int width = picture.Width(), height = picture.Height();;
         width = std::max(1, width / 2), height = std::max(1, height / 2)) {
        _levels.push_back({width, height, total});
        total += AreaOf(width, height);
        if (!options.hasMipMaps || (width == 1 && height == 1)) break;
    }
    _texels.resize(total);
    // The device counts rows from the bottom.
    const std::span<const Pixel> rows = picture.Pixels();
    const auto width = static_cast<std::size_t>(picture.Width());
    for (int y = 0; y < picture.Height(); ++y) {
        std::ranges::copy(
            rows.subspan(static_cast<std::size_t>(y) * width, width),
            _texels.begin() + static_cast<std::ptrdiff_t>(
                                  static_cast<std::size_t>(picture.Height() - 1 - y) * width));
    }
    for (std::size_t level = 1; level < _levels.size(); ++level) MakeLevel(level);
}

TextureLevels TextureLevels::Load(const std::filesystem::path& file, Options options) {
    return TextureLevels(Image::Load(file), options);
}

void TextureLevels::MakeLevel(std::size_t index) {
    const Level& larger = _levels[index - 1];
    const Level& level = _levels[index];
    const auto at = [&](int x, int y) -> const Pixel& {
        // Clamped because a side that is already 1 has no second row or column; the same texel
        // then counts twice.
        return _texels[larger.first + AreaOf(larger.width, std::min(y, larger.height - 1)) +
                       static_cast<std::size_t>(std::min(x, larger.width - 1))];
    };
    Pixel* out = _texels.data() + level.first;
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            *out++ = MeanOf(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                            at(2 * x + 1, 2 * y + 1));
        }
    }
}

}  // namespace Engine
