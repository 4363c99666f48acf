/*
 * Sets styled letters into lines that fit a box and draws them as polygons. The constructor does
 * all the fitting: it measures the letters once in ems, breaks them at full size, then again at
 * smaller sizes while they overflow or a word is split. Placement waits for `Draw` or `EndOfText`,
 * which derive a line's start from the box and the alignment. `AddLine` and `LineStart` must count
 * line heights the same way, or the block drifts from its place.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {
namespace {

constexpr float kShrinkStep = 0.96f;
/// A box sized from a measured text must not wrap it over a rounding error.
constexpr float kTolerance = 1.001f;
constexpr float kSlant = 0.2f;

// In ems.
constexpr float kIconSide = 1.05f;
constexpr float kIconAdvance = 1.15f;
constexpr float kIconMiddle = 0.36f;
const Vector2 kShadowOffset{0.0f, -0.04f};

constexpr float kShadowSoftness = 0.6f;
constexpr float kFieldPerEm = 0.5f * kGlyphTexelsPerEm / kFieldReach;

/// The letter's picture and where it goes, in ems from the pen.
std::optional<Glyph> PictureOf(const Letter& letter) {
    if (!letter.Icon) return FindGlyph(letter.Font, letter.Character);
    const Vector2 middle(kIconAdvance / 2.0f, kIconMiddle);
    const Vector2 size = letter.Icon->Size;
    // Scales the icon to `kIconSide` in height and keeps its proportions, so a 64 by 32 shape
    // covers 2.1 by 1.05 em. The field's margin around it grows by the same factor.
    const Vector2 half = (size / 2.0f + Vector2(kFieldReach)) * (kIconSide / size.y);
    return Glyph{{middle - half, middle + half}, letter.Icon->Uv()};
}

}  // namespace

/// One pass over all the letters: their shadow, their outline or their faces.
struct TextLayout::Coat {
    Color Tint;
    UI::Edge Edge;
    Vector2 Offset{};
    bool IsFace = false;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vector2 room)
    : _style(style),
      _room(room),
      _letters(style.RichText ? ParseRichText(text, style.Font, style.Size)
                              : ParsePlainText(text, style.Font)) {
    MeasureLetters();
    BreakLines(style.Size);
    // The floor of a twentieth ends the shrinking when MinSize is 0. From 36 with a minimum of 26
    // the sizes run 34.56, 33.18 and so on to 27.05, and then 26 itself.
    const float smallest = std::max(style.MinSize, style.Size / 20.0f);
    while ((Overflows() || _splitsWord) && _fontSize > smallest) {
        BreakLines(std::max(smallest, _fontSize * kShrinkStep));
    }
}

bool TextLayout::Overflows() const {
    // The room above the first capitals and below the last baseline may stick out by half.
    const float slack = (LineHeight(_style.Font) - CapHeight(_style.Font)) * _fontSize / 2.0f;
    return _extent.x > _room.x * kTolerance || _extent.y - slack > _room.y * kTolerance;
}

bool TextLayout::LeavesWordAlone() const {
    if (_lines.size() < 2) return false;
    // A space that does not break, as between a number and its unit, still parts two words.
    const auto parts = [](const Letter& letter) {
        return letter.Character == U' ' || letter.Character == U'\u00A0';
    };
    return std::ranges::any_of(_lines, [&](const Line& line) {
        return line.End > line.First &&
               std::none_of(_letters.begin() + line.First, _letters.begin() + line.End, parts);
    });
}

void TextLayout::MeasureLetters() {
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        const Letter& letter = _letters[i];
        float advance = letter.Icon ? kIconAdvance : Advance(letter.Font, letter.Character);
        if (!letter.Icon && i + 1 < _letters.size() && !_letters[i + 1].Icon) {
            advance += Kerning(letter.Font, letter.Character, _letters[i + 1].Character);
        }
        // Line breaks get an entry too, so that both lists share their indices. Being in ems, the
        // advances serve every size tried.
        _advances.push_back((advance + _style.LetterSpacing) * letter.Scale);
    }
}

// Greedy: with advances of 1 and a limit of 3.5, `ab cd` overflows at `c`, goes back to
// `wordStart` = 3 and gives `ab` and `cd`. At a limit of 2.5, `abcd` has no earlier break, so it
// is cut before `c` and `_splitsWord` is set.
void TextLayout::BreakLines(float fontSize) {
    _fontSize = fontSize;
    _lines.clear();
    _extent = {};
    _splitsWord = false;
    if (_letters.empty()) return;

    const float limit = (_room.x * kTolerance) / fontSize;
    std::size_t first = 0, wordStart = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        const char32_t character = _letters[i].Character;
        if (character == U'\n') {
            AddLine(first, i);
            first = wordStart = i + 1;
            width = 0.0f;
            continue;
        }
        // Spaces may hang over the edge, as `AddLine` trims them. Without `i > first`, a box
        // narrower than one letter would add empty lines.
        if (_style.Wrap && character != U' ' && i > first && width + _advances[i] > limit) {
            _splitsWord |= wordStart == first;
            if (wordStart == first) wordStart = i;
            AddLine(first, wordStart);
            first = wordStart;
            width = std::accumulate(&_advances[first], &_advances[i], 0.0f);
        }
        width += _advances[i];
        if (character == U' ' || character == U'-') wordStart = i + 1;
    }
    AddLine(first, _letters.size());
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    while (end > first && _letters[end - 1].Character == U' ') --end;
    // A blank line has no letter to take a scale from, so it gets 1 to keep its height.
    Line line{first, end, 0.0f, end == first ? 1.0f : 0.0f};
    for (std::size_t i = first; i < end; ++i) {
        line.Width += _advances[i];
        line.Scale = std::max(line.Scale, _letters[i].Scale);
    }
    // LineSpacing counts only between lines: two Body lines at size 40 with spacing 1.5 take 48 +
    // 72 = 120.
    const float spacing = _lines.empty() ? 1.0f : _style.LineSpacing;
    _extent.x = std::max(_extent.x, line.Width * _fontSize);
    _extent.y += LineHeight(_style.Font) * spacing * line.Scale * _fontSize;
    _lines.push_back(line);
}

Vector2 TextLayout::LineStart(std::size_t line, const Box& box) const {
    const Vector2 align = AlignmentPoint(_style.Align);
    const float height = LineHeight(_style.Font) * _fontSize;
    // The top of the block, from which the lines are stepped down: a block 60 high, centred in a
    // box from 0 to 100, starts at 50 + 30 = 80.
    float bottom = box.At(align).y + _extent.y * (1.0f - align.y);
    for (std::size_t i = 0; i <= line; ++i) {
        bottom -= height * _lines[i].Scale * (i == 0 ? 1.0f : _style.LineSpacing);
    }
    // Capitals stand in the middle of their line, so that a label looks centred on its button.
    const float belowBaseline = (height - CapHeight(_style.Font) * _fontSize) / 2.0f;
    return {box.At(align).x - _lines[line].Width * _fontSize * align.x,
            bottom + belowBaseline * _lines[line].Scale};
}

Vector2 TextLayout::EndOfText(const Box& box) const {
    if (_lines.empty()) return box.At(AlignmentPoint(_style.Align));
    const auto first = _advances.begin() + static_cast<std::ptrdiff_t>(_lines.back().First);
    // Runs to the last letter, beyond the trimmed end of the line, so that trailing spaces still
    // move the position.
    const float width = std::accumulate(first, _advances.end(), 0.0f) * _fontSize;
    return LineStart(_lines.size() - 1, box) + Vector2(width, 0.0f);
}

// Coats go from back to front over the whole text, so that no letter's outline covers its
// neighbour's face.
void TextLayout::Draw(const Box& box, Color tint, std::vector<Polygon>& polygons) const {
    if (_style.Shadow > 0.0f) {
        const Color shade{0.0f, 0.0f, 0.0f, _style.Shadow * tint.a};
        DrawCoat(box, {shade, {0.4f, kShadowSoftness}, kShadowOffset}, polygons);
    }
    if (_style.Outline > 0.0f) {
        Color outline = _style.OutlineColor;
        outline.a *= tint.a;
        // A wider outline starts at a lower level of the field, further out than the letter's edge
        // at 0.5.
        const float level = std::max(0.5f - _style.Outline * kFieldPerEm, 0.1f);
        DrawCoat(box, {outline, {level}}, polygons);
    }
    DrawCoat(box, {.Tint = tint, .IsFace = true}, polygons);
}

void TextLayout::DrawCoat(const Box& box, const Coat& coat, std::vector<Polygon>& polygons) const {
    for (std::size_t line = 0; line < _lines.size(); ++line) {
        Vector2 pen = LineStart(line, box) + coat.Offset * _fontSize;
        for (std::size_t i = _lines[line].First; i < _lines[line].End; ++i) {
            const Letter& letter = _letters[i];
            if (const auto glyph = PictureOf(letter)) {
                Color tint = coat.Tint;
                if (coat.IsFace && letter.Tint) {
                    tint = *letter.Tint;
                    tint.a *= coat.Tint.a;
                }
                const float size = _fontSize * letter.Scale;
                const Box area{pen + glyph->Area.Min * size, pen + glyph->Area.Max * size};
                for (Vertex& corner : polygons.emplace_back(area, glyph->Uv, tint, coat.Edge)) {
                    // Shears about the baseline: a corner 10 above it moves 2 to the right, and
                    // one below it moves left.
                    if (letter.IsSlanted) corner.Position.x += (corner.Position.y - pen.y) * kSlant;
                }
            }
            // The advance already includes the letter's scale, and a letter without a picture
            // still takes its room.
            pen.x += _advances[i] * _fontSize;
        }
    }
}

}  // namespace Engine::UI
