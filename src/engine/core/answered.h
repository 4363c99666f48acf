#pragma once

namespace Engine {

/// A question that one part of the game asks and a part that it may not include answers. The
/// asker derives `Interface` from this, with defaults that hold while nothing answers; the answerer
/// derives from `Interface` and keeps an `Answering` beside its answer, both at namespace scope, so
/// that the answer stands before the first question and lasts as long as the process.
template <class Interface>
class Answered {
public:
    /// Answers from now on, in place of any answer before.
    struct Answering {
        explicit Answering(const Interface& answer) { Current() = &answer; }
    };

    /// Whatever answers now, or the defaults.
    static const Interface& Answer() {
        static const Interface unanswered;
        return Current() ? *Current() : unanswered;
    }

protected:
    Answered() = default;
    ~Answered() = default;

private:
    static const Interface*& Current() {
        static const Interface* answer = nullptr;
        return answer;
    }
};

}  // namespace Engine
