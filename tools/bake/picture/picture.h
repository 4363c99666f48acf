#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {
class Image;
}

namespace Bake {

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1.
using Pixel = glm::vec4;

/// A picture being painted. As in SVG, x runs right and y runs down from the top left corner.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = Pixel(0.0f));
    explicit Picture(const Engine::Image& image);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// Calls `paint(x, y, pixel)` for every pixel, row by row.
    void Paint(const std::function<void(int, int, Pixel&)>& paint);
    /// Replaces pixels, alpha included: for filling the cells of an atlas.
    void Paste(const Picture& source, int x, int y);
    /// Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedColour(int distance = 4);

    /// Averages blocks of `factor` by `factor` pixels.
    Picture Reduced(int factor) const;
    Picture Blurred(int radius) const;

    Engine::Image ToImage() const;
    /// Writes a PNG file and the folders above it. Throws when it cannot.
    void Save(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
               static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Bake
