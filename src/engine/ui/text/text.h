#pragma once

#include <string>

#include "engine/text/localization.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace Engine::UI {

/// Shows a localised term, which follows the language and the named parameters, or a plain value.
/// See `TextStyle` for the other fields and rich_text.h for the tags.
///
///     Text: {Term: Pause/Title, Font: Heading, Size: 72, Align: Left}
///     Text: {Value: "0", Color: "#FFC233"}
class Text : public Graphic, public TextStyle {
public:
    Text() { BlocksPointer = false; }

    /// What is shown, tags included.
    const std::string& Value() const;
    /// Replaces the term too.
    void SetValue(std::string value);
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

    /// The room it needs at its full size, when its lines may be this wide.
    Vector2 PreferredSize(float maxWidth) const;
    /// The lines as they are set in the rectangle now.
    const TextLayout& Lines() const;

    bool Refresh(const Box& rect) override;
    /// Tags replace the colour, so the polygons hold it; only its opacity is applied to them.
    Engine::Color Tint() const override { return kWhite.WithAlpha(Color.a); }

private:
    template <class>
    friend struct TypeTable;

    /// Sets a text again only when something that it depends on has changed.
    class CachedLayout {
    public:
        const TextLayout& For(const std::string& text, const TextStyle& style, Vector2 room);
        int Version() const { return _version; }

    private:
        std::string _text;
        TextStyle _style;
        Vector2 _room{-1.0f};
        TextLayout _layout;
        int _version = 0;
    };

    struct Translation {
        std::string Term, Language;
        Localization::Parameters Parameters;
        std::string Value;
    };

    /// What the polygons were made from.
    struct Built {
        int LayoutVersion = 0;
        int GlyphGeneration = 0;
        Box Rect;
        Engine::Color Color;

        bool operator==(const Built&) const = default;
    };

    std::string _term;
    std::string _value;
    mutable Translation _translation;
    mutable CachedLayout _shown, _measured;
    Built _built;
};

}  // namespace Engine::UI
