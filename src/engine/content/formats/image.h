#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace Engine {

/// Eight bits a channel; alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture is damaged, too large, or cannot be read or written.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A picture in memory. Row 0 is the top one, as in a file; as a texture its top edge is v = 1.
class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// Throws `ImageError` for a side below 0 or above `kMaxSide`.
    Image(int width, int height, Pixel fill = {});

    /// PNG or JPEG, told apart by their first bytes. Throws `ImageError`.
    static Image Decode(std::span<const std::uint8_t> bytes);
    static Image Load(const std::filesystem::path& file);

    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// Copies `source` with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    /// What lies outside this picture comes out transparent.
    Image Cropped(int x, int y, int width, int height) const;
    /// Each new pixel is the mean of those it covers, weighted by their alpha.
    Image Resized(int width, int height) const;
    void FlipVertically();

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
               static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
