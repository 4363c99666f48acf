#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/render/assets/property_block.h"
#include "engine/render/assets/shader_source.h"
#include "engine/render/gpu/shader_prelude.h"
#include "engine/render/quality_settings.h"

namespace Engine {

namespace Gpu {
class Program;
}

/// A `.shader` file (see docs/rendering.md). Each variant is compiled when it is first drawn.
class Shader : public Asset {
public:
    explicit Shader(ShaderSource source) : _source(std::move(source)) {}

    /// By its resource name below `shaders/` or its `#pragma name`; null if there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const ShaderSource& Source() const { return _source; }
    /// Null if it has no such property.
    const ShaderProperty* FindProperty(PropertyId id) const;

    /// Null, with one logged error, if it does not compile. Needs the graphics device.
    Gpu::Program* Variant(Gpu::Placement placement, int detail) const;
    /// The frame that last drew with it, by `Time::FrameCount`; -1 if none has.
    int LastDrawnFrame() const { return _lastDrawnFrame; }
    /// Lets go of its compiled variants, which are compiled again when next drawn.
    void ForgetVariants();
    bool HasCompiledVariants() const;

private:
    static constexpr int kPlacementCount = 3;

    ShaderSource _source;
    mutable std::array<std::shared_ptr<Gpu::Program>,
                       kPlacementCount * QualitySettings::kLevelCount>
        _variants;
    mutable bool _isBroken = false;
    mutable int _lastDrawnFrame = -1;
};

}  // namespace Engine
