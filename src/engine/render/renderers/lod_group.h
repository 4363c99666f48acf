#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Engine {

class Renderer;
struct View;

struct LodLevel {
    /// The share of the screen's height below which the next level takes over.
    float Height = 0.0f;
    std::vector<Ref<Renderer>> Renderers;
};

/// Shows one of several versions of a thing, by its size on screen; below the last level, none.
///
///     LodGroup: {Levels: [{Height: 0.3, Renderers: [./Near]}, {Height: 0.01, Renderers: [./Far]}]}
class LodGroup : public Component {
public:
    std::vector<LodLevel> Levels;  ///< finest first

    /// Measures the renderers again, when the next view needs it.
    void RecalculateBounds() { _localBounds.reset(); }
    /// The level that a view shows, or the number of levels for none.
    std::size_t LevelFor(const View& view) const;
    /// Hides the renderers of every other level from the view about to be drawn.
    void Choose(const View& view) { ShowOnly(LevelFor(view)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOnly(std::size_t level);
    const Bounds& LocalBounds() const;

    mutable std::optional<Bounds> _localBounds;
};

}  // namespace Engine
