#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "engine/content/asset.h"
#include "engine/content/formats/image.h"
#include "engine/render/assets/texture_levels.h"
#include "engine/render/gpu/handle.h"

namespace Engine {

enum class TextureWrap { Repeat, Clamp };

/// A picture that shaders sample, with (0, 0) at its bottom left. Content names a PNG or JPEG
/// file, which is not decoded until its pixels are wanted, nor kept once the device has them;
/// the device takes a file's picture with levels of detail made on the decoding thread.
class Texture : public Asset {
public:
    bool HasMipMaps = true;
    bool IsSmooth = true;
    /// If not, `Pixels` is empty once the device has them, and `UpdateRegion` sends it the part.
    bool KeepsPixels = true;
    /// For a picture that is white but for its alpha, such as distance fields: the device keeps a
    /// byte a texel, and shaders sample white with that alpha.
    bool IsAlphaOnly = false;
    TextureWrap Wrap = TextureWrap::Repeat;
    int Anisotropy = 4;    ///< used as `QualitySettings::Anisotropic` allows
    float MipBias = 0.0f;  ///< for shaders that declare `<texture>_Bias`

    Texture() = default;
    explicit Texture(Image pixels) : _pixels(std::move(pixels)) {}
    explicit Texture(std::filesystem::path file) : _file(std::move(file)) {}

    int Width() const { return _uploaded ? _width : Pixels().Width(); }
    int Height() const { return _uploaded ? _height : Pixels().Height(); }
    /// A file that cannot be decoded logs an error and gives one magenta pixel.
    const Image& Pixels() const;
    /// Leaves it without pixels, so that what only copies them out holds no second copy. A file's
    /// picture is decoded again when it is next wanted.
    Image TakePixels();
    void SetPixels(Image pixels);
    /// Replaces the part whose top left corner is column x, row y of the picture.
    void UpdateRegion(const Image& part, int x, int y);

    /// Makes it the texture of the device's active unit, sending whatever has changed.
    void Bind() const;
    /// Has another thread decode its file and make its levels, if the device lacks them. True
    /// while they are ready and waiting for a `Bind`.
    bool Preload() const;
    /// Has the device forget a file's picture, which is decoded again when it is next bound. One
    /// made in memory stays, as the device may hold its only copy.
    void ForgetDeviceCopy();
    bool IsOnDevice() const { return static_cast<bool>(_uploaded); }
    /// The frame that last drew with it, by `Time::FrameCount`; -1 if none has.
    int LastDrawnFrame() const { return _lastDrawnFrame; }

private:
    struct Sampling {
        unsigned minify = 0, magnify = 0, wrap = 0;
        int anisotropy = 0;

        bool operator==(const Sampling&) const = default;
    };

    TextureLevels::Options LevelOptions() const;
    void Allocate() const;
    TextureLevels FileLevels() const;
    void Upload(const TextureLevels& prepared) const;
    /// Into the bound texture's level, all four channels or only the alpha.
    void Send(int level, int x, int y, int width, int height, const Pixel* texels) const;
    void UploadChanges() const;
    void UploadParts() const;
    void ApplySampling() const;

    std::filesystem::path _file;  ///< for as long as it holds the same picture
    mutable Image _pixels;
    mutable std::future<TextureLevels> _preparing;
    mutable Gpu::Handle _uploaded;
    mutable int _width = 0, _height = 0;  ///< as it was when the device took it
    mutable Sampling _sampling;
    mutable int _firstStaleRow = 0;
    mutable int _staleRowsEnd = 0;
    mutable int _lastDrawnFrame = -1;
    struct Part {
        Image picture;
        int x = 0, y = 0;
    };
    mutable std::vector<Part> _parts;  ///< for the device, which holds the only copy
};

}  // namespace Engine
