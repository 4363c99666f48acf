#pragma once

#include <cstdint>
#include <iterator>

namespace Bake {

/// Chance that falls the same way for the same seed on every machine and in every thread.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint32_t Next() {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>((_state ^ (_state >> 29)) >> 24);
    }
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Next() >> 8) / 16777216.0f;
    }
    int Below(int count) { return static_cast<int>((Next() >> 8) % static_cast<unsigned>(count)); }
    bool Chance(float probability) { return Between(0.0f, 1.0f) < probability; }
    const auto& Pick(const auto& choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(std::size(choices))))];
    }

private:
    std::uint64_t _state;
};

}  // namespace Bake
