#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace Lab {

/// One line of a script, read from left to right. Double quotes join words, and a word that starts
/// with `#` ends the line. Asking for what is not there throws.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsAtEnd() const { return _next == _words.size(); }
    bool NextIsNumber() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    std::string Next();
    float Number();
    int Integer();
    Engine::Vector3 Vector();
    /// "30" frames or "0.5s".
    int Frames();
    /// The rest of the line as it was written.
    std::string Rest();

private:
    struct Word {
        std::string text;
        std::size_t start, end;
    };

    std::string _line;
    std::vector<Word> _words;
    std::size_t _next = 0;
};

}  // namespace Lab
