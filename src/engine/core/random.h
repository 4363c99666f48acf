#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// A small, fast generator that gives the same numbers on every platform. Effects that run only
/// when something is drawn or heard keep one of their own, so that they never change play.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Bits();
    /// 0 to 1, both ends included.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);

private:
    std::uint64_t _state;
};

/// The one source that all play draws from.
namespace Random {

void Seed(std::uint64_t seed);
/// Makes the next draws these fractions of their ranges (0 the lowest, 1 the highest), for tests.
void Script(std::initializer_list<float> fractions);

/// 0 to 1, both ends included.
float Value();
/// Both ends included.
float Range(float low, float high);
/// `high` is excluded; an empty range gives `low`.
int Range(int low, int high);

}  // namespace Random
}  // namespace Engine
