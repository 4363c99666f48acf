/*
 * Cuts a script line into words once, in the constructor, and then hands them out through a cursor
 * that moves forward only. The typed readers take their word through Next, which throws at the end
 * of the line. Each word keeps its place in the line, so that Rest can give back the original
 * spelling.
 */
#include "lab/drive/words.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/text/strings.h"

namespace Lab {
namespace {

constexpr const char* kBlanks = " \t\r";

// A leading plus is taken off before parsing, so "+5" reads as 5. The message still shows the word
// as written.
double ToNumber(std::string_view word) {
    const auto number = Engine::ParseNumber(word.starts_with('+') ? word.substr(1) : word);
    if (!number) throw std::runtime_error(fmt::format("'{}' is not a number", word));
    return *number;
}

}  // namespace

Words::Words(std::string_view line) : _line(line) {
    std::size_t start = line.find_first_not_of(kBlanks);
    // `#` counts only at the start of a word: `a#b` stays one word, and a quoted "#1" is kept,
    // since it starts with the quote.
    while (start != std::string_view::npos && line[start] != '#') {
        std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        std::string_view text = line.substr(start, end - start);
        if (line[start] == '"') {
            const std::size_t close = line.find('"', start + 1);
            if (close == std::string_view::npos) throw std::runtime_error("a quote is not closed");
            // The text loses its quotes but the positions keep them. For `"a b"` at 0 the closing
            // quote is at 4, the text is `a b` and the end is 5.
            text = line.substr(start + 1, close - start - 1);
            end = close + 1;
        }
        _words.push_back({std::string(text), start, end});
        start = line.find_first_not_of(kBlanks, end);
    }
}

bool Words::NextIsNumber() const {
    return !IsAtEnd() && Engine::ParseNumber(_words[_next].text);
}

bool Words::Accept(std::string_view word) {
    const bool matches = !IsAtEnd() && _words[_next].text == word;
    if (matches) ++_next;
    return matches;
}

std::string Words::Next() {
    if (IsAtEnd()) throw std::runtime_error("the line ends too soon");
    return _words[_next++].text;
}

float Words::Number() {
    return static_cast<float>(ToNumber(Next()));
}

int Words::Integer() {
    return Engine::ToInt(ToNumber(Next()));
}

Engine::Vector3 Words::Vector() {
    // Braces make the three reads run from left to right; as arguments in parentheses they could
    // run in another order.
    return {Number(), Number(), Number()};
}

int Words::Frames() {
    const std::string word = Next();
    if (!word.ends_with('s')) return Engine::ToInt(ToNumber(word));
    // Seconds are divided by the fixed time step and rounded: with a step of 0.02, "0.5s" would be
    // 25 frames.
    return Engine::RoundToInt(ToNumber(word.substr(0, word.size() - 1)) /
                              Engine::Time::kFixedDelta);
}

std::string Words::Rest() {
    if (IsAtEnd()) return {};
    // The cursor jumps to the end while its old place gives the start. The cut stops at the last
    // word's end, so a comment and trailing blanks are left off.
    const std::size_t start = _words[std::exchange(_next, _words.size())].start;
    return _line.substr(start, _words.back().end - start);
}

}  // namespace Lab
