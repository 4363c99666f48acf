/*
 * Turns a string into a flat list of letters, each carrying its complete style, so that layout
 * never has to look at tags. Rich text is cut at each `>`, and `Parser` keeps the current style as
 * flags and stacks, which it stamps on the letters as it adds them. Plain text takes the same path
 * without the search for tags.
 */
#include "engine/ui/text/rich_text.h"

#include <charconv>

#include "engine/text/unicode.h"
#include "engine/ui/drawing/shape_atlas.h"

namespace Engine::UI {
namespace {

constexpr char32_t kIconCharacter = U'\uFFFC';

// Gives a factor of the text's size: at size 36, `40` becomes 40 / 36 = 1.11 and `75%` becomes
// 0.75. Only whole positive numbers pass, so `1.5` or an empty value makes the tag invalid.
std::optional<float> ParseScale(std::string_view value, float size) {
    const bool isPercent = value.ends_with('%');
    if (isPercent) value.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc{} || end != value.end() || number <= 0) return std::nullopt;
    return static_cast<float>(number) / (isPercent ? 100.0f : size);
}

class Parser {
public:
    Parser(Font font, float size) : _font(font), _size(size) {}

    ScratchVector<Letter> Letters;

    void AddText(std::string_view text) {
        for (const char32_t character : ToUtf32(text)) Add(character, nullptr);
    }

    /// False when what stood between the brackets is no tag.
    bool AddTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a `=` the name is the whole tag, and the clamp keeps the start within the
        // string, where `substr` would otherwise throw.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (tag == "b" || tag == "/b") {
            // Bold and slant are flags, not stacks, so one closing tag ends them however often
            // they were opened.
            _isBold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            _isSlanted = tag == "i";
        } else if (name == "color") {
            return Open(_tints, Color::FromHexText(value));
        } else if (name == "size") {
            return Open(_scales, ParseScale(value, _size));
        } else if (tag == "/color") {
            // A closing tag with nothing open is swallowed, not shown.
            if (!_tints.empty()) _tints.pop_back();
        } else if (tag == "/size") {
            if (!_scales.empty()) _scales.pop_back();
        } else if (const Shape* icon = name == "icon" ? FindShape(value) : nullptr) {
            Add(kIconCharacter, icon);
        } else {
            return false;
        }
        return true;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    void Add(char32_t character, const Shape* icon) {
        if (character == U'\r') return;
        Letters.push_back({character, icon, _isBold && _font == Font::Body ? Font::Bold : _font,
                           _scales.empty() ? 1.0f : _scales.back(), _isSlanted,
                           _tints.empty() ? std::nullopt : std::optional(_tints.back())});
    }

    Font _font;
    float _size;
    bool _isBold = false;
    bool _isSlanted = false;
    std::vector<Color> _tints;
    std::vector<float> _scales;
};

}  // namespace

ScratchVector<Letter> ParseRichText(std::string_view text, Font font, float size) {
    Parser parser(font, size);
    for (std::size_t close; (close = text.find('>')) != text.npos; text.remove_prefix(close + 1)) {
        // Takes the nearest `<` before the `>`: in `a<b<i>c`, `a<b` is text and `i` the tag. With
        // no `<`, `open` equals `close` and the piece goes in unchanged, `>` included.
        const std::size_t open = std::min(text.rfind('<', close), close);
        parser.AddText(text.substr(0, open));
        if (open < close && parser.AddTag(text.substr(open + 1, close - open - 1))) continue;
        parser.AddText(text.substr(open, close - open + 1));
    }
    parser.AddText(text);
    return std::move(parser.Letters);
}

ScratchVector<Letter> ParsePlainText(std::string_view text, Font font) {
    Parser parser(font, 1.0f);
    parser.AddText(text);
    return std::move(parser.Letters);
}

}  // namespace Engine::UI
