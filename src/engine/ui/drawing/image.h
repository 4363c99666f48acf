#pragma once

#include "engine/ui/drawing/graphic.h"
#include "engine/ui/drawing/sprite.h"

namespace Engine::UI {

/// How a sprite is spread over a rectangle.
struct ImageStyle {
    enum class FillMethod { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    /// Without one the rectangle is plain. One that has a border is sliced: only its middle
    /// stretches.
    UI::Sprite Sprite;
    float BorderScale = 1.0f;
    bool PreserveAspect = false;
    FillMethod Fill = FillMethod::None;
    float FillAmount = 1.0f;
    /// Multiplies the colour at the bottom (or right) edge, fading to nothing at the other.
    Engine::Color Gradient{1.0f, 1.0f, 1.0f, 1.0f};
    bool GradientRunsRight = false;
    float Blur = 0.0f;  ///< 0 to 1: softens a shape's outline, for glows and shadows

    bool operator==(const ImageStyle&) const = default;
};

///     Image: {Sprite: slant, Color: "#16263F"}
///     Image: {Sprite: thick_ring, Fill: Clockwise, FillAmount: 0.25}
class Image : public Graphic, public ImageStyle {
public:
    bool Refresh(const Box& rect) override;
    std::shared_ptr<Texture> Picture() const override { return Sprite.Texture; }

private:
    ImageStyle _builtStyle;
    Box _builtRect = kNowhere;
};

}  // namespace Engine::UI
