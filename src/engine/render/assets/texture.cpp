/*
 * Holds a picture as a file, as pixels in memory and as a device copy, and moves it from one to
 * the next only when needed. `Bind` creates the device copy if there is none, then sends stale
 * rows and queued parts, and sets the sampling last. `Preload` lets worker threads do the decoding
 * beforehand, and `Bind` collects their result. The upload methods all act on the texture bound at
 * that moment, so they must run after it has been bound.
 */
#include "engine/render/assets/texture.h"

#include <algorithm>
#include <span>

#include <GLES3/gl3.h>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/core/worker_pool.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality_settings.h"

namespace Engine {
namespace {

constexpr GLenum kAnisotropyParameter = 0x84FE;
constexpr int kForcedAnisotropy = 8;
constexpr int kRowsInABand = 16;
constexpr Pixel kMissingColor{255, 0, 255, 255};
constexpr int kDecodingThreads = 3;

// A wanted value of 4 becomes 1, 4 or 8 under the three settings; forcing never lowers a larger
// value, so 16 stays 16.
int AllowedAnisotropy(int wanted) {
    switch (Quality().Anisotropic) {
        case AnisotropicFiltering::Off: return 1;
        case AnisotropicFiltering::Enabled: return wanted;
        case AnisotropicFiltering::Forced: return std::max(wanted, kForcedAnisotropy);
    }
    return 1;
}

WorkerPool& Decoders() {
    static WorkerPool pool(kDecodingThreads);
    return pool;
}

}  // namespace

ENGINE_TYPE(Texture, Asset).Loader({".png", ".jpg", ".jpeg"}, [](const ResourceFile& file) {
    return std::make_shared<Texture>(file.path);
});

const Image& Texture::Pixels() const {
    if (_pixels.IsEmpty() && !_file.empty()) {
        try {
            _pixels = Image::Load(_file);
        } catch (const ImageError& error) {
            Log::Error(error.what());
            _pixels = Image(1, 1, kMissingColor);
        }
    }
    return _pixels;
}

Image Texture::TakePixels() {
    Pixels();
    return std::exchange(_pixels, {});
}

void Texture::SetPixels(Image pixels) {
    // With the file's name left in place, `Pixels` could bring the old picture back. Queued parts
    // belonged to that picture too, and the device copy goes because its storage cannot change
    // size.
    _file.clear();
    _parts.clear();
    _pixels = std::move(pixels);
    _uploaded.Release();
}

void Texture::UpdateRegion(const Image& part, int x, int y) {
    // Only the device has the picture, so the part waits for the next `Bind`. In the other cases
    // the pixels in memory are changed and their rows marked stale.
    if (_uploaded && _file.empty() && _pixels.IsEmpty()) {
        _parts.push_back({part, x, y});
        return;
    }
    // Must come before the file's name is cleared below, as this call may still have to decode it.
    const int height = Pixels().Height();
    // The device may hold a file's picture at half its size.
    if (!std::exchange(_file, {}).empty()) _uploaded.Release();
    _pixels.Paste(part, x, y);
    // An empty range starts at the bottom so that the clamp can pull it up to y. In a picture 64
    // rows high, a part of 5 rows at y = 10 marks 10 to 15; another of 3 rows at y = 2 widens that
    // to 2 to 15, rows between included.
    if (_firstStaleRow >= _staleRowsEnd) _firstStaleRow = height;
    _firstStaleRow = std::clamp(y, 0, _firstStaleRow);
    _staleRowsEnd = std::clamp(y + part.Height(), _staleRowsEnd, height);
}

void Texture::Bind() const {
    _lastDrawnFrame = Time::FrameCount();
    if (!_uploaded) Allocate();
    glBindTexture(GL_TEXTURE_2D, _uploaded.Id());
    if (_firstStaleRow < _staleRowsEnd) UploadChanges();
    if (!_parts.empty()) UploadParts();
    ApplySampling();
}

bool Texture::Preload() const {
    if (_uploaded || _file.empty()) return false;
    if (!_pixels.IsEmpty()) return true;
    if (!_preparing.valid())
        _preparing = Decoders().Run([file = _file, options = LevelOptions()] {
            return TextureLevels::Load(file, options);
        });
    // A wait of zero only asks for the state and does not hold up the caller.
    return _preparing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::ForgetDeviceCopy() {
    if (_file.empty()) return;
    _uploaded.Release();
    _preparing = {};
}

TextureLevels::Options Texture::LevelOptions() const {
    return {.halvesLarge = HasMipMaps && Quality().ShaderDetail() == 0, .hasMipMaps = HasMipMaps};
}

void Texture::Allocate() const {
    // A new device texture has default parameters; forgetting the old ones makes `ApplySampling`
    // set them all again. The stale rows are cleared because the whole picture is about to be
    // sent.
    _sampling = {};
    _firstStaleRow = _staleRowsEnd = 0;
    glBindTexture(GL_TEXTURE_2D, _uploaded.Create(Gpu::Handle::Kind::Texture));
    if (!_file.empty()) {
        Upload(FileLevels());
        // Dropped even when `KeepsPixels` is set, since the file can be decoded again.
        _pixels = {};
        return;
    }
    _width = _pixels.Width();
    _height = _pixels.Height();
    if (_pixels.IsEmpty()) return;
    // The levels are made here rather than by the driver, which a software one does slowly.
    Upload(TextureLevels(KeepsPixels ? _pixels : std::exchange(_pixels, {}),
                         {.hasMipMaps = HasMipMaps}));
}

TextureLevels Texture::FileLevels() const {
    try {
        std::optional<TextureLevels> prepared;
        // `get` empties the future, so a result is used once or discarded. It also rethrows an
        // error stored by the decoding, which is why it stands inside the try.
        if (_preparing.valid()) prepared = _preparing.get();
        // The quality class may have changed since the decoding began.
        if (prepared && prepared->GetOptions() == LevelOptions()) return std::move(*prepared);
        return _pixels.IsEmpty() ? TextureLevels::Load(_file, LevelOptions())
                                 : TextureLevels(std::exchange(_pixels, {}), LevelOptions());
    } catch (const ImageError& error) {
        Log::Error(error.what());
        return TextureLevels(Image(1, 1, kMissingColor), LevelOptions());
    }
}

void Texture::Upload(const TextureLevels& prepared) const {
    // The picture's own size and not that of the first level, which may have been halved.
    _width = prepared.PictureWidth();
    _height = prepared.PictureHeight();
    const auto levels = prepared.Levels();
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()),
                   IsAlphaOnly ? GL_R8 : GL_RGBA8, levels.front().width, levels.front().height);
    if (IsAlphaOnly) {
        // A stored byte of 128 is sampled as white with an alpha of 128 / 255.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    for (std::size_t index = 0; index < levels.size(); ++index) {
        Send(static_cast<int>(index), 0, 0, levels[index].width, levels[index].height,
             prepared.Texels(levels[index]));
    }
}

void Texture::Send(int level, int x, int y, int width, int height, const Pixel* texels) const {
    if (!IsAlphaOnly) {
        glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels);
        return;
    }
    std::vector<std::uint8_t> alphas(static_cast<std::size_t>(width) * height);
    std::ranges::transform(std::span(texels, alphas.size()), alphas.begin(), &Pixel::a);
    // Rows of single bytes are not padded to four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE,
                    alphas.data());
    // Back to the default of four, which other uploads may count on.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture::UploadChanges() const {
    // The device counts rows from the bottom. Turning a band at a time needs no second picture.
    for (int top = _firstStaleRow; top < _staleRowsEnd; top += kRowsInABand) {
        // With rows 10 to 40 stale in a picture 64 high, the bands are 10 to 26 and 26 to 40, sent
        // to device rows 64 - 26 = 38 and 64 - 40 = 24.
        const int bottom = std::min(top + kRowsInABand, _staleRowsEnd);
        Image band = _pixels.Cropped(0, top, _pixels.Width(), bottom - top);
        band.FlipVertically();
        Send(0, 0, _pixels.Height() - bottom, band.Width(), band.Height(), band.Pixels().data());
    }
    if (HasMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    _firstStaleRow = _staleRowsEnd = 0;
    if (!KeepsPixels) _pixels = {};
}

void Texture::UploadParts() const {
    // Sent in the order they were queued, so a later part covers an earlier one where they
    // overlap.
    for (const Part& part : _parts) {
        // What falls outside the picture is dropped, as `Image::Paste` drops it.
        const int left = std::max(part.x, 0), top = std::max(part.y, 0);
        // A part 8 wide at x = -3 has left 0 and right 5, so its columns 3 to 7 are sent.
        const int right = std::min(part.x + part.picture.Width(), _width);
        const int bottom = std::min(part.y + part.picture.Height(), _height);
        if (right <= left || bottom <= top) continue;
        Image inside =
            part.picture.Cropped(left - part.x, top - part.y, right - left, bottom - top);
        inside.FlipVertically();
        Send(0, left, _height - bottom, inside.Width(), inside.Height(), inside.Pixels().data());
    }
    _parts.clear();
    if (HasMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::ApplySampling() const {
    // Blending two mip levels doubles the work of a software rasteriser.
    const GLenum mipFilter =
        Quality().ShaderDetail() > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLenum filter = IsSmooth ? GL_LINEAR : GL_NEAREST;
    // Without smoothing only the largest level is sampled, and anisotropy stays at 1.
    const bool usesMipMaps = HasMipMaps && IsSmooth;
    const int maxAnisotropy = Gpu::Device::Current().Facts().maxAnisotropy;
    const Sampling wanted{
        usesMipMaps ? mipFilter : filter, filter,
        static_cast<GLenum>(Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE),
        usesMipMaps ? std::clamp(AllowedAnisotropy(Anisotropy), 1, maxAnisotropy) : 1};
    // Spares the device calls on each `Bind` while neither the fields nor the quality settings
    // have changed the outcome.
    if (wanted == _sampling) return;

    _sampling = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(wanted.minify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(wanted.magnify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wanted.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wanted.wrap));
    if (maxAnisotropy > 1) glTexParameteri(GL_TEXTURE_2D, kAnisotropyParameter, wanted.anisotropy);
}

}  // namespace Engine
