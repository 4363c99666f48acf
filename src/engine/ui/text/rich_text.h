#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/scratch_vector.h"
#include "engine/math/color.h"
#include "engine/ui/text/font.h"

namespace Engine::UI {

struct Shape;

/// A character, or an icon in place of one, with the style that the tags around it give.
struct Letter {
    char32_t Character = 0;
    const Shape* Icon = nullptr;
    UI::Font Font = Font::Body;
    float Scale = 1.0f;  ///< of the text's size
    bool IsSlanted = false;
    std::optional<Color> Tint;
};

/// Reads `<b>`, `<i>`, `<color=#RRGGBB>`, `<size=40>`, `<size=75%>` (each with its closing tag)
/// and `<icon=coin>`. Anything else stays as it is written.
ScratchVector<Letter> ParseRichText(std::string_view text, Font font, float size);
ScratchVector<Letter> ParsePlainText(std::string_view text, Font font);

}  // namespace Engine::UI
