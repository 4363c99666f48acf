#include "engine/render/assets/texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality_settings.h"

namespace Engine {
namespace {

constexpr GLenum kAnisotropyParameter = 0x84FE;
constexpr int kForcedAnisotropy = 8;
constexpr int kRowsInABand = 16;
constexpr Pixel kMissingColor{255, 0, 255, 255};

int AllowedAnisotropy(int wanted) {
    switch (Quality().Anisotropic) {
        case AnisotropicFiltering::Off: return 1;
        case AnisotropicFiltering::Enabled: return wanted;
        case AnisotropicFiltering::Forced: return std::max(wanted, kForcedAnisotropy);
    }
    return 1;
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

void Texture::SetPixels(Image pixels) {
    _file.clear();
    _pixels = std::move(pixels);
    _uploaded.Release();
}

void Texture::UpdateRegion(const Image& part, int x, int y) {
    const int height = Pixels().Height();
    // The device may hold a file's picture at half its size.
    if (!std::exchange(_file, {}).empty()) _uploaded.Release();
    _pixels.Paste(part, x, y);
    if (_firstStaleRow >= _staleRowsEnd) _firstStaleRow = height;
    _firstStaleRow = std::clamp(y, 0, _firstStaleRow);
    _staleRowsEnd = std::clamp(y + part.Height(), _staleRowsEnd, height);
}

void Texture::Bind() const {
    if (!_uploaded) Allocate();
    glBindTexture(GL_TEXTURE_2D, _uploaded.Id());
    if (_firstStaleRow < _staleRowsEnd) UploadChanges();
    ApplySampling();
}

bool Texture::Preload() const {
    if (_uploaded || _file.empty()) return false;
    if (!_pixels.IsEmpty()) return true;
    if (!_preparing.valid())
        _preparing = std::async(std::launch::async, &TextureLevels::Load, _file, LevelOptions());
    return _preparing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TextureLevels::Options Texture::LevelOptions() const {
    return {.halvesLarge = HasMipMaps && Quality().ShaderDetail() == 0, .hasMipMaps = HasMipMaps};
}

void Texture::Allocate() const {
    if (!_file.empty()) return AllocateFile();
    _width = Pixels().Width();
    _height = Pixels().Height();
    _sampling = {};
    _firstStaleRow = 0;
    _staleRowsEnd = _pixels.Height();
    glBindTexture(GL_TEXTURE_2D, _uploaded.Create(Gpu::Handle::Kind::Texture));
    if (_pixels.IsEmpty()) return;
    // All levels at once, or the driver copies the picture into new storage to add them.
    const auto longerSide = static_cast<unsigned>(std::max(_pixels.Width(), _pixels.Height()));
    glTexStorage2D(GL_TEXTURE_2D, HasMipMaps ? std::bit_width(longerSide) : 1, GL_RGBA8,
                   _pixels.Width(), _pixels.Height());
}

void Texture::AllocateFile() const {
    std::optional<TextureLevels> prepared;
    try {
        if (_preparing.valid()) prepared = _preparing.get();
        // The quality class may have changed since the decoding began.
        if (!prepared || prepared->GetOptions() != LevelOptions()) {
            prepared = _pixels.IsEmpty()
                           ? TextureLevels::Load(_file, LevelOptions())
                           : TextureLevels(std::exchange(_pixels, {}), LevelOptions());
        }
    } catch (const ImageError& error) {
        Log::Error(error.what());
        prepared.emplace(Image(1, 1, kMissingColor), LevelOptions());
    }
    _pixels = {};
    _width = prepared->PictureWidth();
    _height = prepared->PictureHeight();
    _sampling = {};
    _firstStaleRow = _staleRowsEnd = 0;
    glBindTexture(GL_TEXTURE_2D, _uploaded.Create(Gpu::Handle::Kind::Texture));
    const auto levels = prepared->Levels();
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8,
                   levels.front().width, levels.front().height);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, 0, levels[index].width,
                        levels[index].height, GL_RGBA, GL_UNSIGNED_BYTE,
                        prepared->Texels(levels[index]));
    }
}

void Texture::UploadChanges() const {
    // The device counts rows from the bottom. Turning a band at a time needs no second picture.
    for (int top = _firstStaleRow; top < _staleRowsEnd; top += kRowsInABand) {
        const int bottom = std::min(top + kRowsInABand, _staleRowsEnd);
        Image band = _pixels.Cropped(0, top, _pixels.Width(), bottom - top);
        band.FlipVertically();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _pixels.Height() - bottom, band.Width(), band.Height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, band.Pixels().data());
    }
    if (HasMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    _firstStaleRow = _staleRowsEnd = 0;
    if (!KeepsPixels) _pixels = {};
}

void Texture::ApplySampling() const {
    // Blending two mip levels doubles the work of a software rasteriser.
    const GLenum mipFilter =
        Quality().ShaderDetail() > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLenum filter = IsSmooth ? GL_LINEAR : GL_NEAREST;
    const bool usesMipMaps = HasMipMaps && IsSmooth;
    const int maxAnisotropy = Gpu::Device::Current().Facts().maxAnisotropy;
    const Sampling wanted{
        usesMipMaps ? mipFilter : filter, filter,
        static_cast<GLenum>(Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE),
        usesMipMaps ? std::clamp(AllowedAnisotropy(Anisotropy), 1, maxAnisotropy) : 1};
    if (wanted == _sampling) return;

    _sampling = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(wanted.minify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(wanted.magnify));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wanted.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wanted.wrap));
    if (maxAnisotropy > 1) glTexParameteri(GL_TEXTURE_2D, kAnisotropyParameter, wanted.anisotropy);
}

}  // namespace Engine
