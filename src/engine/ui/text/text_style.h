#pragma once

#include "engine/math/color.h"
#include "engine/ui/box.h"
#include "engine/ui/text/font.h"

namespace Engine::UI {

/// How a text is set. Lengths are in the units of the box it is set in.
struct TextStyle {
    UI::Font Font = Font::Body;
    float Size = 36.0f;
    /// Best fit: a text too large for its box shrinks, but not below this.
    float MinSize = 26.0f;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    /// Switch this off for anything that a user has written.
    bool RichText = true;
    float LetterSpacing = 0.0f;  ///< ems
    float LineSpacing = 1.0f;
    float Outline = 0.0f;  ///< ems, up to 0.1
    Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float Shadow = 0.0f;  ///< the opacity of a soft shadow beneath

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine::UI
