/*
 * Looks up a set of characters once for each font used by the texts below the object, so that
 * their glyphs are in the atlas early.
 */
#include "shell/layout/font_prewarm.h"

#include <set>

#include "engine/core/type_table.h"
#include "engine/text/unicode.h"
#include "engine/ui/drawing/shape_atlas.h"
#include "engine/ui/text/text.h"

namespace UI = Engine::UI;

namespace Shell {

ENGINE_TYPE(FontPrewarm, Engine::Component)
    .Field("CharactersToPrewarm", &FontPrewarm::CharactersToPrewarm)
    .Field("MinimumSizeToPrewarm", &FontPrewarm::MinimumSizeToPrewarm)
    .Field("MaximumSizeToPrewarm", &FontPrewarm::MaximumSizeToPrewarm);

void FontPrewarm::OnCreate() {
    std::set<UI::Font> fonts;
    for (const auto* text : Object().GetComponentsInChildren<UI::Text>(Engine::Inactive::Include)) {
        const int size = Engine::RoundToInt(text->Size);
        // The size is rounded first, so 14.6 still passes the default minimum of 15. The set keeps
        // a font shared by many texts from being walked again.
        if (size >= MinimumSizeToPrewarm && size <= MaximumSizeToPrewarm) fonts.insert(text->Font);
    }
    // A glyph is a distance field, so one picture serves every size.
    for (const UI::Font font : fonts) {
        // The lookup is made for its effect on the atlas, and its result is dropped.
        for (const char32_t character : Engine::ToUtf32(CharactersToPrewarm))
            UI::FindGlyph(font, character);
    }
}

}  // namespace Shell
