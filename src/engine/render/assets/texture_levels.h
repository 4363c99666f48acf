#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/content/formats/image.h"

namespace Engine {

/// A picture made ready for the device, which another thread can do for a file: decoded, perhaps
/// halved, and with each level of detail that the device samples, their rows from the bottom.
class TextureLevels {
public:
    struct Options {
        bool halvesLarge = false;  ///< a picture above `kLongestSideHalved` goes at half its size
        bool hasMipMaps = true;

        bool operator==(const Options&) const = default;
    };
    struct Level {
        int width = 0, height = 0;
        std::size_t first = 0;  ///< its first texel in `Texels`
    };
    static constexpr int kLongestSideHalved = 1024;

    /// Of a picture with row 0 at the top, as `Image` has it.
    TextureLevels(Image picture, Options options);
    /// Throws `ImageError`.
    static TextureLevels Load(const std::filesystem::path& file, Options options);

    Options GetOptions() const { return _options; }
    int PictureWidth() const { return _pictureWidth; }  ///< before halving
    int PictureHeight() const { return _pictureHeight; }
    /// The largest first, then down to one texel.
    std::span<const Level> Levels() const { return _levels; }
    const Pixel* Texels(const Level& level) const { return _texels.data() + level.first; }

private:
    /// From the one before, at half its size.
    void MakeLevel(std::size_t index);

    Options _options;
    int _pictureWidth = 0, _pictureHeight = 0;
    std::vector<Level> _levels;
    // All levels in one block, which goes back to the system as a whole once it is freed.
    std::vector<Pixel> _texels;
};

}  // namespace Engine
