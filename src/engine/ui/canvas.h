#pragma once

#include <optional>
#include <vector>

#include "engine/core/scratch_vector.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine::UI {

/// The root of an interface. Parents are drawn before their children, and children in order.
/// Disabling a canvas hides its branch, and takes it out of reach, while the branch stays active.
/// The outermost canvas covers the screen, unless a `WorldCanvas` beside it puts it in the scene.
class Canvas : public Component {
public:
    /// Higher is in front. A nested canvas without one is drawn in its place in the tree.
    std::optional<int> SortOrder;

    bool IsOutermost() const;
    bool CoversScreen() const;
    /// Pixels to a unit, if it covers the screen.
    float ScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// Chooses the size of a unit for the screen canvas beside it. Without one, a unit is a pixel.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode = ScaleMode::ScaleWithScreenSize;
    /// The canvas is never smaller than this: a screen of another shape makes it wider or taller.
    Vector2 ReferenceResolution{1920.0f, 1080.0f};
    float PixelsPerUnit = 1.0f;  ///< for `ConstantPixelSize`

    float ScaleFactor() const;
};

/// Those that are active and enabled, oldest first.
ScratchVector<Canvas*> OutermostCanvases();

/// Lays out every canvas now instead of at the end of the frame.
void ForceUpdateCanvases();

}  // namespace Engine::UI
