#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace Bake {

/// A value over time in seconds.
using Contour = std::function<float(float)>;

/// Rises over `attack` seconds, then falls to 1/e every `decay` seconds.
Contour Strike(float attack, float decay);
/// Rises smoothly over `attack`, holds, and has fallen to 0 at `length`.
Contour Swell(float attack, float release, float length);
/// From `from` to `to` over `seconds`, evenly in pitch, then level.
Contour Glide(float from, float to, float seconds);

enum class Wave { Sine, Saw, Square };

/// One channel of sound. Every shaping step returns a new signal, so that steps chain.
class Signal {
public:
    static constexpr int kRate = 32000;

    explicit Signal(float seconds = 0.0f);
    static Signal Noise(float seconds, std::uint32_t seed);
    static Signal Tone(Wave wave, float seconds, const Contour& hertz);
    static Signal Tone(Wave wave, float seconds, float hertz);

    float Seconds() const { return static_cast<float>(_samples.size()) / kRate; }
    std::span<const float> Samples() const { return _samples; }

    /// Adds `other` from `start` seconds on, growing to hold it.
    Signal& Mix(const Signal& other, float gain = 1.0f, float start = 0.0f);

    Signal Shaped(const Contour& gain) const;
    Signal LowPass(float hertz) const;
    Signal HighPass(float hertz) const;
    Signal BandPass(float hertz, float sharpness) const;
    Signal BandPass(const Contour& hertz, float sharpness) const;
    /// Rounds off the peaks; a higher drive is louder and harsher.
    Signal Saturated(float drive) const;
    /// As heard in a hall where it takes `seconds` to die away; that much longer.
    Signal InHall(float seconds, float wet) const;
    Signal Normalised(float peak = 1.0f) const;

    /// Starts and ends at zero, without its silent tail.
    Signal Trimmed() const;
    /// A loop of `seconds` in which whatever rings on past the end sounds over the start.
    Signal Wrapped(float seconds) const;

    void Save(const std::filesystem::path& file) const;

private:
    enum class Band { Low, Middle, High };
    Signal Filtered(Band band, const Contour& hertz, float sharpness) const;
    float Peak() const;

    std::vector<float> _samples;
};

}  // namespace Bake
