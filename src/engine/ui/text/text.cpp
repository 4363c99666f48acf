/*
 * Resolves the string to show, lays it out and turns it into polygons, redoing each stage only
 * when its inputs change. `Refresh` drives this: `Value` supplies the translated or plain string,
 * `_shown` keeps its layout, and `_built` records what the polygons came from. The setters only
 * store strings, so a change is noticed by comparison later.
 */
#include "engine/ui/text/text.h"

#include "engine/core/type_table.h"
#include "engine/text/text_parameters.h"
#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {

// The base named here is `Graphic` alone, so the fields of `TextStyle` are listed again; a new one
// belongs both here and in the table in world_text.cpp.
ENGINE_TYPE(Text, Graphic)
    .Field("Term", &Text::_term, kTerm)
    .Field("Value", &Text::_value)
    .Field("Font", &Text::Font)
    .Field("Size", &Text::Size)
    .Field("MinSize", &Text::MinSize)
    .Field("Align", &Text::Align)
    .Field("Wrap", &Text::Wrap)
    .Field("RichText", &Text::RichText)
    .Field("LetterSpacing", &Text::LetterSpacing)
    .Field("LineSpacing", &Text::LineSpacing)
    .Field("Outline", &Text::Outline)
    .Field("OutlineColor", &Text::OutlineColor)
    .Field("Shadow", &Text::Shadow)
    .Method("SetValue", &Text::SetValue)
    .Method("SetTerm", &Text::SetTerm);

const std::string& Text::Value() const {
    if (_term.empty()) return _value;

    static const Localization::Parameters kNone;
    const auto* holder = Object().GetComponentInParent<TextParameters>();
    const Localization::Parameters& parameters = holder ? holder->Values() : kNone;
    const std::string& language = Localization::Language();
    if (_translation.Term != _term || _translation.Language != language ||
        _translation.Parameters != parameters) {
        _translation = {_term, language, parameters, Localization::Translate(_term, parameters)};
    }
    return _translation.Value;
}

void Text::SetValue(std::string value) {
    // `Value` prefers the term, so a leftover term would hide the new value.
    _term.clear();
    _value = std::move(value);
}

void Text::SetTerm(std::string term) {
    _term = std::move(term);
    _value.clear();
}

Vector2 Text::PreferredSize(float maxWidth) const {
    TextStyle style = *this;
    // With the minimum at full size the layout cannot shrink. `_measured` is separate so that
    // measuring does not replace the shown layout and force new polygons.
    style.MinSize = style.Size;
    return _measured.For(Value(), style, {maxWidth, kInfinity}).Extent();
}

const TextLayout& Text::Lines() const {
    return _shown.For(Value(), *this, Rect().Rect().Size());
}

bool Text::Refresh(const Box& rect) {
    const TextLayout& lines = _shown.For(Value(), *this, rect.Size());
    // The generation is read before drawing, so if `Draw` itself changes it, the next call sees a
    // difference and builds again.
    const Built wanted{_shown.Version(), GlyphGeneration(), rect, Color};
    if (wanted == _built) return false;
    _built = wanted;
    _polygons.clear();
    lines.Draw(rect, Color.WithAlpha(1.0f), _polygons);
    return true;
}

const TextLayout& Text::CachedLayout::For(const std::string& text, const TextStyle& style,
                                          Vector2 room) {
    if (room != _room || style != _style || text != _text) {
        _text = text;
        _style = style;
        _room = room;
        _layout = TextLayout(text, style, room);
        ++_version;
    }
    return _layout;
}

}  // namespace Engine::UI
