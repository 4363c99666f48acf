/*
 * Keeps an image on the CPU and a GL texture that follows it. A file is decoded when its pixels
 * are first asked for, and the GL texture is made at the first Bind. Changes to a region only mark
 * rows as stale; the next Bind uploads that range, then sets the sampling parameters if they
 * differ from the last ones.
 */
#include "engine/render/texture.h"

#include <algorithm>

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
    if (!_file.empty()) {
        try {
            // The path is emptied before the load, so a file that fails is tried and logged only
            // once.
            _pixels = Image::Load(std::exchange(_file, {}));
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
    // The new image may have another size, so the next Bind must allocate storage afresh.
    _uploaded.Release();
}

void Texture::UpdateRegion(const Image& part, int x, int y) {
    const int height = Height();
    _pixels.Paste(part, x, y);
    // One range covers all the changes. With 256 rows and nothing stale, a 20-row part at y 10
    // gives 10 to 30; a 10-row part at y 50 then widens it to 10 to 60.
    if (_firstStaleRow >= _staleRowsEnd) _firstStaleRow = height;
    _firstStaleRow = std::clamp(y, 0, _firstStaleRow);
    _staleRowsEnd = std::clamp(y + part.Height(), _staleRowsEnd, height);
}

void Texture::Bind() const {
    if (!_uploaded) {
        glBindTexture(GL_TEXTURE_2D, _uploaded.Create(Gpu::Handle::Kind::Texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Sampling parameters belong to the GL texture object, so a new one must be given them
        // again.
        _sampling = {};
        _firstStaleRow = 0;
        _staleRowsEnd = Height();
    }
    glBindTexture(GL_TEXTURE_2D, _uploaded.Id());
    if (_firstStaleRow < _staleRowsEnd) UploadChanges();
    ApplySampling();
}

void Texture::UploadChanges() const {
    Image rows = _pixels.Cropped(0, _firstStaleRow, Width(), _staleRowsEnd - _firstStaleRow);
    rows.FlipVertically();
    // GL counts rows from the bottom: stale rows 10 to 30 of 256 go in flipped, at offset 226.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, Height() - _staleRowsEnd, rows.Width(), rows.Height(),
                    GL_RGBA, GL_UNSIGNED_BYTE, rows.Pixels().data());
    if (HasMipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    _firstStaleRow = _staleRowsEnd = 0;
}

void Texture::ApplySampling() const {
    // Blending two mip levels doubles the work of a software rasteriser.
    const GLenum mipFilter =
        Quality().ShaderDetail() > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLenum filter = IsSmooth ? GL_LINEAR : GL_NEAREST;
    const bool usesMipMaps = HasMipMaps && IsSmooth;
    const int maxAnisotropy = Gpu::Device::Current().Facts().maxAnisotropy;
    // Without mipmaps anisotropy stays at 1. With them, a wanted 2 that is forced up to 8 becomes
    // 4 on a device that allows 4.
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
