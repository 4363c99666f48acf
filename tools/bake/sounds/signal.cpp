/*
 * Implements the sample buffer behind every baked sound, along with the contours that steer it.
 * Noise and Tone fill a buffer, the filters, Shaped, Saturated and InHall derive new buffers from
 * it, and Mix adds one into another in place. Contours are evaluated every kControlStep samples:
 * Shaped ramps between the readings, while Tone and Filtered hold each one. Save comes last, as it
 * clips whatever exceeds a peak of 1.
 */
#include "bake/sounds/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bake/dice.h"
#include "engine/content/formats/wave.h"

namespace Bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Contours are slow, so they are read once in this many samples.
constexpr std::size_t kControlStep = 8;

// Times must not be negative, as the conversion to an unsigned count would give a huge size.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Signal::kRate));
}

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / Signal::kRate;
}

float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

/// A saw whose jump is spread over two samples, which keeps it from aliasing.
float Saw(float phase, float step) {
    const float raw = 2.0f * phase - 1.0f;
    // Just after the jump the correction lifts -1 to 0, and just before it the mirrored one lowers
    // 1 to 0, so the wave crosses the jump through zero.
    if (phase < step) return raw + (1.0f - phase / step) * (1.0f - phase / step);
    const float left = (1.0f - phase) / step;
    return left < 1.0f ? raw - (1.0f - left) * (1.0f - left) : raw;
}

void AddEchoes(std::span<const float> dry, std::span<float> sum, float delay, float seconds) {
    std::vector<float> line(SampleCount(delay));
    // An echo returns every `delay` seconds and should be down to 0.001 after `seconds`. For
    // 0.0431 s in a 2 s hall each round keeps about 0.86.
    const float feedback = std::pow(0.001f, delay / seconds);
    float dulled = 0.0f;
    for (std::size_t i = 0, at = 0; i < sum.size(); ++i, at = (at + 1) % line.size()) {
        sum[i] += line[at];
        // A running average dulls the echo on every round, so high tones die sooner than low ones.
        dulled += (line[at] - dulled) * 0.55f;
        line[at] = dry[i] + dulled * feedback;
    }
}

/// Smears echoes in time without colouring them.
void Diffuse(std::span<float> samples, float delay) {
    // The same gain is used forwards and backwards. That balance is what passes all frequencies
    // equally, so the two uses must not be tuned apart.
    constexpr float kGain = 0.62f;
    std::vector<float> line(SampleCount(delay));
    std::size_t at = 0;
    for (float& sample : samples) {
        const float stored = sample + line[at] * kGain;
        sample = line[at] - stored * kGain;
        line[at] = stored;
        at = (at + 1) % line.size();
    }
}

}  // namespace

Contour Strike(float attack, float decay) {
    return [=](float t) { return t < attack ? t / attack : std::exp((attack - t) / decay); };
}

// The two ramps are multiplied, so if attack and release together exceed the length they overlap
// and the peak stays below 1. Beyond `length` the value remains 0.
Contour Swell(float attack, float release, float length) {
    return [=](float t) { return Smooth(t / attack) * Smooth((length - t) / release); };
}

// Both ends must be non-zero and of the same sign. Halfway lies the geometric mean: 160 to 50
// passes about 89.
Contour Glide(float from, float to, float seconds) {
    return [=](float t) { return from * std::pow(to / from, std::min(t / seconds, 1.0f)); };
}

Signal::Signal(float seconds) : _samples(SampleCount(seconds)) {}

Signal Signal::Noise(float seconds, std::uint32_t seed) {
    Dice dice(seed);
    Signal noise(seconds);
    for (float& sample : noise._samples) sample = dice.Between(-1.0f, 1.0f);
    return noise;
}

Signal Signal::Tone(Wave wave, float seconds, const Contour& hertz) {
    Signal tone(seconds);
    float phase = 0.0f;
    float step = 0.0f;
    for (std::size_t i = 0; i < tone._samples.size(); ++i) {
        // Phase is accumulated from steps rather than computed from time, so a moving pitch bends
        // without clicks.
        if (i % kControlStep == 0) step = hertz(TimeOf(i)) / kRate;
        float& sample = tone._samples[i];
        sample = wave == Wave::Sine ? std::sin(2.0f * kPi * phase) : Saw(phase, step);
        // Subtracting a saw half a cycle away cancels the slopes and leaves -1 in the first half,
        // +1 in the second.
        if (wave == Wave::Square) sample -= Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        phase += step;
        // One subtraction is enough only while the frequency stays below kRate.
        if (phase >= 1.0f) phase -= 1.0f;
    }
    return tone;
}

Signal Signal::Tone(Wave wave, float seconds, float hertz) {
    return Tone(wave, seconds, [hertz](float) { return hertz; });
}

// Unlike the shaping steps this alters the signal itself and returns a reference, so a chain begun
// on a temporary must be stored by value.
Signal& Signal::Mix(const Signal& other, float gain, float start) {
    const std::size_t first = SampleCount(start);
    _samples.resize(std::max(_samples.size(), first + other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) {
        _samples[first + i] += other._samples[i] * gain;
    }
    return *this;
}

Signal Signal::Shaped(const Contour& gain) const {
    Signal result = *this;
    float level = gain(0.0f);
    float slope = 0.0f;
    for (std::size_t i = 0; i < _samples.size(); ++i, level += slope) {
        // The slope aims from the level actually reached to the next reading, so rounding errors
        // do not build up. The contour is therefore asked for times slightly past the end.
        if (i % kControlStep == 0) slope = (gain(TimeOf(i + kControlStep)) - level) / kControlStep;
        result._samples[i] *= level;
    }
    return result;
}

// Two trapezoidal integrators in a loop, which stay stable while the frequency moves.
Signal Signal::Filtered(Band band, const Contour& hertz, float sharpness) const {
    Signal result = *this;
    const float damping = 1.0f / sharpness;
    float gain = 0.0f;
    float first = 0.0f;
    float second = 0.0f;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // The tangent makes the digital cutoff land on the requested frequency. It needs
        // frequencies below half of kRate, 16000 Hz.
        if (i % kControlStep == 0) gain = std::tan(kPi * hertz(TimeOf(i)) / kRate);
        const float high =
            (_samples[i] - (damping + gain) * first - second) / (1.0f + gain * (damping + gain));
        const float middle = first + gain * high;
        const float low = second + gain * middle;
        first = middle + gain * high;
        second = low + gain * middle;
        // Scaling the middle band by the damping keeps its centre at gain 1, so sharpness narrows
        // the band without making it louder.
        result._samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return result;
}

Signal Signal::LowPass(float hertz) const {
    return Filtered(Band::Low, [hertz](float) { return hertz; }, 0.707f);
}

Signal Signal::HighPass(float hertz) const {
    return Filtered(Band::High, [hertz](float) { return hertz; }, 0.707f);
}

Signal Signal::BandPass(float hertz, float sharpness) const {
    return BandPass([hertz](float) { return hertz; }, sharpness);
}

Signal Signal::BandPass(const Contour& hertz, float sharpness) const {
    return Filtered(Band::Middle, hertz, sharpness);
}

Signal Signal::Saturated(float drive) const {
    // Normalising first makes a drive mean the same at any input level; a drive of 2 then peaks at
    // tanh(2), about 0.96.
    Signal result = Normalised();
    for (float& sample : result._samples) sample = std::tanh(sample * drive);
    return result;
}

Signal Signal::InHall(float seconds, float wet) const {
    // The delays are unequal so that the echoes do not fall together and ring at one pitch.
    static constexpr std::array kWalls = {0.0431f, 0.0523f, 0.0617f, 0.0739f, 0.0853f, 0.1013f};
    Signal dry = Signal(Seconds() + seconds).Mix(*this);
    Signal echoes(dry.Seconds());
    // Converting a count to seconds and back may be off by a sample, and AddEchoes indexes the dry
    // samples by the length of the echoes.
    echoes._samples.resize(dry._samples.size());
    for (const float delay : kWalls) AddEchoes(dry._samples, echoes._samples, delay, seconds);
    for (const float delay : {0.0127f, 0.0071f, 0.0023f}) Diffuse(echoes._samples, delay);
    return dry.Mix(echoes, wet / 3.0f);
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (const float sample : _samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal Signal::Normalised(float peak) const {
    const float present = Peak();
    // Silent and empty signals come back unchanged, which avoids dividing by zero.
    return present > 0.0f ? Signal().Mix(*this, peak / present) : *this;
}

Signal Signal::Trimmed() const {
    // The cut is relative to the peak, so quiet sounds keep their tails too. A silent signal ends
    // up empty.
    const float inaudible = Peak() * 0.004f;
    Signal result = *this;
    while (!result._samples.empty() && std::abs(result._samples.back()) <= inaudible) {
        result._samples.pop_back();
    }
    return result.Shaped(Swell(0.0004f, 0.03f, result.Seconds()));
}

Signal Signal::Wrapped(float seconds) const {
    Signal loop(seconds);
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        // Samples past the end are added, not overwritten: in an 8 s loop what sounds at 9 s is
        // heard at 1 s. The loop must hold at least one sample for the modulo.
        loop._samples[i % loop._samples.size()] += _samples[i];
    }
    return loop;
}

void Signal::Save(const std::filesystem::path& file) const {
    Engine::Wave wave;
    wave.sampleRate = kRate;
    for (const float sample : _samples) {
        // Clamping before the conversion makes a sample that is too loud clip instead of wrapping
        // round to the opposite sign.
        const long level = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767);
        wave.samples.push_back(static_cast<std::int16_t>(level));
    }
    wave.Save(file);
}

}  // namespace Bake
