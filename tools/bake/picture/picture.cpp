/*
 * Holds a picture as float pixels and paints, pastes, filters and converts it to and from the
 * engine's 8-bit images. Pixels are stored with straight alpha, so the averaging code multiplies
 * colour by alpha, sums, and divides back at the end. Blurring is one row pass run twice, and
 * colour bleeding lays a blurred copy over the picture through the same clipped overlap that
 * pasting uses.
 */
#include "bake/picture/picture.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/content/formats/image.h"

namespace Bake {
namespace {

// Weights colour by alpha so that clear pixels add none to an average. Opaque red and clear black
// average to (0.5, 0, 0, 0.5), which Straight turns back into full red at half alpha.
Pixel Premultiplied(Pixel pixel) {
    return {glm::vec3(pixel) * pixel.a, pixel.a};
}

Pixel Straight(Pixel pixel) {
    return pixel.a > 0.0f ? Pixel(glm::vec3(pixel) / pixel.a, pixel.a) : Pixel(0.0f);
}

// Clamping comes first because converting an out-of-range float to a byte is undefined. The added
// 0.5 rounds to nearest: 0.5 gives 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// Calls `visit(target pixel, source pixel)` wherever the two overlap.
template <typename Visit>
void Overlap(Picture& target, const Picture& source, int left, int top, Visit visit) {
    // Clips to both pictures. With left at -2, x starts at 0 and reads source column 2.
    const int right = std::min(target.Width(), left + source.Width());
    const int bottom = std::min(target.Height(), top + source.Height());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            visit(target.At(x, y), source.At(x - left, y - top));
        }
    }
}

/// A box blur along the rows, written out transposed: run twice, it blurs both ways.
Picture BlurRowsAndTranspose(const Picture& source, int radius) {
    Picture result(source.Height(), source.Width());
    for (int y = 0; y < source.Height(); ++y) {
        const auto sample = [&](int x) {
            return Premultiplied(source.At(std::clamp(x, 0, source.Width() - 1), y));
        };
        // The sum slides: each step adds the sample entering the window and drops the one leaving,
        // so the cost per pixel does not grow with the radius. Samples past an edge repeat the
        // edge pixel.
        Pixel sum(0.0f);
        for (int x = -radius; x <= radius; ++x) sum += sample(x);
        for (int x = 0; x < source.Width(); ++x) {
            result.At(y, x) = Straight(sum / static_cast<float>(2 * radius + 1));
            sum += sample(x + radius + 1) - sample(x - radius);
        }
    }
    return result;
}

}  // namespace

// Index(0, height) is width times height. It reads _width, which is declared before _pixels and so
// is already set.
Picture::Picture(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(Index(0, height), fill) {}

Picture::Picture(const Engine::Image& image) : Picture(image.Width(), image.Height()) {
    std::ranges::transform(image.Pixels(), _pixels.begin(), [](Engine::Pixel pixel) {
        return Pixel(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
    });
}

void Picture::Paint(const std::function<void(int, int, Pixel&)>& paint) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) paint(x, y, At(x, y));
    }
}

void Picture::Paste(const Picture& source, int x, int y) {
    Overlap(*this, source, x, y, [](Pixel& below, Pixel above) { below = above; });
}

void Picture::BleedColour(int distance) {
    // Blurred before any pixel changes, so filled pixels do not feed their neighbours.
    const Picture surroundings = Blurred(distance);
    Overlap(*this, surroundings, 0, 0, [](Pixel& pixel, Pixel mean) {
        if (pixel.a <= 0.0f && mean.a > 1e-4f) pixel = Pixel(glm::vec3(mean), 0.0f);
    });
}

Picture Picture::Reduced(int factor) const {
    // Whole division drops leftovers: a width of 10 reduced by 4 gives 2, and the last two columns
    // are not read.
    Picture result(_width / factor, _height / factor);
    result.Paint([&](int x, int y, Pixel& pixel) {
        Pixel sum(0.0f);
        for (int i = 0; i < factor * factor; ++i) {
            sum += Premultiplied(At(x * factor + i % factor, y * factor + i / factor));
        }
        pixel = Straight(sum / static_cast<float>(factor * factor));
    });
    return result;
}

Picture Picture::Blurred(int radius) const {
    return BlurRowsAndTranspose(BlurRowsAndTranspose(*this, radius), radius);
}

Engine::Image Picture::ToImage() const {
    Engine::Image image(_width, _height);
    std::ranges::transform(_pixels, image.Pixels().begin(), [](Pixel pixel) {
        return Engine::Pixel{ToByte(pixel.r), ToByte(pixel.g), ToByte(pixel.b), ToByte(pixel.a)};
    });
    return image;
}

void Picture::Save(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    ToImage().SavePng(file);
}

}  // namespace Bake
