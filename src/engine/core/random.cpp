/*
 * Draws pseudo-random numbers from a 64-bit state and lets a script stand in for the shared draws.
 * The functions in `Random` use up the next scripted fraction if there is one, which leaves the
 * shared source's state as it was, and otherwise draw from that source.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/core/per_application.h"
#include "engine/math/scalar.h"

namespace Engine {

std::uint64_t RandomSource::Bits() {
    // A counter stepped by the golden ratio, then scrambled: neighbouring seeds share nothing.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // The low 24 bits, 0 to 16777215, fit a float exactly, so the ends come out as exactly 0 and
    // 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Bits() & kSteps) / static_cast<float>(kSteps);
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as `high - low` can overflow an int. For 2 and 5 the span is 3, giving 2, 3
    // or 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

namespace Random {
namespace {

struct SharedSource {
    std::optional<float> NextScripted() {
        if (script.empty()) return std::nullopt;
        const float fraction = script.front();
        script.pop_front();
        return fraction;
    }

    RandomSource source;
    std::deque<float> script;
};

SharedSource& Shared() {
    return PerApplication<SharedSource>();
}

}  // namespace

void Seed(std::uint64_t seed) {
    Shared().source = RandomSource(seed);
}

void Script(std::initializer_list<float> fractions) {
    Shared().script.assign(fractions);
}

float Value() {
    const auto scripted = Shared().NextScripted();
    return scripted ? *scripted : Shared().source.Value();
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

int Range(int low, int high) {
    const auto scripted = Shared().NextScripted();
    if (!scripted) return Shared().source.Range(low, high);
    // An empty range has still used up its scripted fraction.
    if (high <= low) return low;
    // From 0 to 4, fraction 0.5 gives 2; fraction 1 gives 4, which `min` brings down to 3.
    return std::min(high - 1, FloorToInt(low + *scripted * (static_cast<double>(high) - low)));
}

}  // namespace Random
}  // namespace Engine
