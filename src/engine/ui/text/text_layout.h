#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/drawing/geometry.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace Engine::UI {

/// A text broken into lines and shrunk to fit a box.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vector2 room);

    /// The room that the lines take.
    Vector2 Extent() const { return _extent; }
    float FontSize() const { return _fontSize; }
    std::size_t LineCount() const { return _lines.size(); }
    /// True when even the smallest size is too large for the box.
    bool Overflows() const;
    /// True when the text runs over more than one line and one of them holds a single word. Words
    /// joined by a space that does not break count as two.
    bool LeavesWordAlone() const;

    void Draw(const Box& box, Color tint, std::vector<Polygon>& polygons) const;
    /// Where on the last baseline a character would follow the text.
    Vector2 EndOfText(const Box& box) const;

private:
    struct Line {
        std::size_t First = 0, End = 0;
        float Width = 0.0f;  ///< ems, without the spaces it ends in
        float Scale = 1.0f;  ///< of its largest letter
    };
    struct Coat;

    void MeasureLetters();
    void BreakLines(float fontSize);
    void AddLine(std::size_t first, std::size_t end);
    Vector2 LineStart(std::size_t line, const Box& box) const;
    void DrawCoat(const Box& box, const Coat& coat, std::vector<Polygon>& polygons) const;

    TextStyle _style;
    Vector2 _room{};
    ScratchVector<Letter> _letters;
    ScratchVector<float> _advances;  ///< ems
    ScratchVector<Line> _lines;
    Vector2 _extent{};
    float _fontSize = 0.0f;
    bool _splitsWord = false;
};

}  // namespace Engine::UI
