#pragma once

namespace Shell {

/// What the shell asks of a folder above it, as an interface that the higher folder answers. The
/// answering folder says once, at start-up, how to find the one that answers; until it does, or
/// while none is there, `Current` is null and the shell goes on without an answer.
///
///     class GameSound : public Asked<GameSound> { ... };
///     const GameSound::Answering kMixerAnswers([]() -> GameSound* { return Mixer::Instance(); });
template <class Question>
class Asked {
public:
    using Finder = Question* (*)();

    /// Names how to find the one that answers, in place of any named before.
    struct Answering {
        explicit Answering(Finder finder) { TheFinder() = finder; }
    };

    static Question* Current() {
        const Finder finder = TheFinder();
        return finder ? finder() : nullptr;
    }

protected:
    ~Asked() = default;

private:
    static Finder& TheFinder() {
        static Finder finder = nullptr;
        return finder;
    }
};

}  // namespace Shell
