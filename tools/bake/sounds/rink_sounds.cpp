/*
 * Synthesises every effect from decaying sines, filtered noise and gliding oscillators. Small
 * helpers build the struck, hissing and thudding layers, and the public functions stack these with
 * Mix at chosen gains and start times. Each public function ends with InHall, so its result is
 * longer than the dry sound by the hall's time. Nothing is shared between calls, and the noise
 * seeds are constants or come from the arguments. Final peaks are not levelled here, so they
 * differ from one effect to the next.
 */
#include "bake/sounds/rink_sounds.h"

#include <cmath>

#include "bake/dice.h"

namespace Bake::RinkSounds {
namespace {

/// One way in which a struck thing rings.
struct Mode {
    float hertz;
    float gain;
    float decay;  ///< seconds
};

// Each tone lasts seven decays, by which time it is down to about 0.001 of its peak and can stop
// without a click. Because the sum is normalised, only the ratios between the gains matter.
Signal Ring(std::initializer_list<Mode> modes) {
    Signal sum;
    for (const Mode& mode : modes) {
        sum.Mix(Signal::Tone(Wave::Sine, mode.decay * 7, mode.hertz)
                    .Shaped(Strike(0.0005f, mode.decay)),
                mode.gain);
    }
    return sum.Normalised();
}

// The centre frequency doubles as the seed, so layers at different pitches get different noise.
// Normalising comes last because a narrow band passes little of the noise, and the callers' gains
// count on a peak of 1.
Signal Burst(float hertz, float decay, float sharpness = 0.8f) {
    return Signal::Noise(decay * 7, static_cast<std::uint32_t>(hertz))
        .BandPass(hertz, sharpness)
        .Shaped(Strike(0.0005f, decay))
        .Normalised();
}

// The pitch starts at 1.8 times its goal and drops within 0.05 s, which gives the blow its weight:
// 72 Hz begins near 130 Hz.
Signal Thump(float hertz, float decay) {
    return Signal::Tone(Wave::Sine, decay * 7, Glide(hertz * 1.8f, hertz, 0.05f))
        .Shaped(Strike(0.002f, decay));
}

/// Loose panes knocking in their posts, ever more weakly.
Signal Rattle(float seconds, std::uint32_t seed) {
    // One Dice feeds pitch, strength and gap in turn, so an added draw changes every later knock.
    // With gaps of 28 to 50 ms, 0.34 s holds 7 to 13 knocks.
    Dice dice(seed);
    Signal sum;
    for (float t = 0.0f; t < seconds; t += dice.Between(0.028f, 0.05f)) {
        const float pitch = dice.Between(0.9f, 1.12f);
        const Signal knock = Ring({{610 * pitch, 1, 0.02f},
                                   {1340 * pitch, 0.8f, 0.014f},
                                   {2870 * pitch, 0.4f, 0.01f}})
                                 .Mix(Burst(2100 * pitch, 0.007f), 0.7f);
        // The exponential falls from 1 to about 0.03 over the rattle. Mix grows the sum, so the
        // last knock may ring on beyond `seconds`.
        sum.Mix(knock, std::exp(-3.5f * t / seconds) * dice.Between(0.6f, 1.0f), t);
    }
    return sum.Normalised();
}

Signal Pads(float pitch) {
    return Thump(72 * pitch, 0.07f)
        .Mix(Burst(330 * pitch, 0.05f), 0.9f)
        .Mix(Burst(1500 * pitch, 0.014f), 0.6f, 0.004f)
        .Mix(Burst(950 * pitch, 0.02f, 2.5f), 0.4f, 0.045f)
        .Mix(Burst(3400, 0.06f), 0.12f, 0.02f);
}

}  // namespace

Signal Whistle() {
    constexpr float kLength = 0.62f;
    // The pea circles the chamber some 34 times a second and chokes the note on each round.
    const auto pea = [](float t) { return std::sin(214.0f * t + 2.0f * std::sin(19.0f * t)); };
    // The note starts 10% flat and climbs with a time constant of 1/45 s, while the pea bends it
    // by 3% either way. Both tones use this contour, so the upper one stays an exact octave above.
    const auto pitch = [&](float t) { return (1.0f - 0.1f * std::exp(-t * 45)) + 0.03f * pea(t); };
    Signal sum = Signal::Noise(kLength, 5).BandPass(3100, 3);
    sum.Mix(Signal::Tone(Wave::Sine, kLength, [&](float t) { return 2860 * pitch(t); }), 1.2f);
    sum.Mix(Signal::Tone(Wave::Sine, kLength, [&](float t) { return 5720 * pitch(t); }), 0.12f);
    return sum.Shaped([&](float t) { return 0.68f + 0.32f * pea(t); })
        .Shaped(Swell(0.02f, 0.07f, kLength))
        .InHall(1.2f, 0.3f);
}

Signal GoalHorn() {
    constexpr float kLength = 2.6f;
    Signal chord;
    // The near pairs beat slowly: 116.5 against 117.1 Hz swells 0.6 times a second. Every note
    // slides up from 10% below.
    for (const float hertz : {116.5f, 117.1f, 146.8f, 174.6f, 175.4f, 233.5f}) {
        chord.Mix(Signal::Tone(Wave::Saw, kLength, Glide(hertz * 0.9f, hertz, 0.13f)));
    }
    // LowPass and BandPass both read the untouched chord, since filters return new signals. The
    // swell must follow Saturated, whose curve would otherwise flatten the fades.
    return chord.LowPass(2300)
        .Mix(chord.BandPass(720, 2), 1.4f)
        .Saturated(2.2f)
        .Shaped(Swell(0.07f, 0.3f, kLength))
        .InHall(2.0f, 0.4f);
}

Signal PeriodBuzzer() {
    constexpr float kLength = 1.5f;
    return Signal::Tone(Wave::Square, kLength, 233)
        .Mix(Signal::Tone(Wave::Saw, kLength, 352), 0.8f)
        .Mix(Signal::Tone(Wave::Saw, kLength, 118), 0.5f)
        .BandPass(1100, 0.7f)
        .Saturated(2.5f)
        .Shaped(Swell(0.012f, 0.05f, kLength))
        .InHall(1.6f, 0.35f);
}

Signal Whoosh() {
    constexpr float kLength = 0.7f;
    // The band rises from about 440 Hz to 3500 Hz at 0.3 s and falls back. The swell below also
    // peaks at 0.3 s, and the thump starts just before it, so the three must move together.
    const auto sweep = [](float t) { return 300 + 3200 * std::exp(-35 * (t - 0.3f) * (t - 0.3f)); };
    return Signal::Noise(kLength, 9)
        .BandPass(sweep, 1.6f)
        .Shaped(Swell(0.3f, 0.4f, kLength))
        .Mix(Thump(60, 0.09f), 0.25f, 0.28f)
        .InHall(0.6f, 0.2f);
}

Signal Scrape(float seconds, float brightness) {
    const auto seed = static_cast<std::uint32_t>(brightness);
    // The body, the low band and the top hiss are all filtered from this one noise.
    const Signal noise = Signal::Noise(seconds, seed);
    // The edge bites and skips, which gives the hiss its grain.
    const Signal chatter = Signal::Noise(seconds + 0.01f, seed + 1).LowPass(140).Normalised();
    // Shaped asks for the gain up to eight samples past the end. The extra 0.01 s of chatter, 320
    // samples, keeps that index in range.
    const auto grain = [&](float t) {
        return 0.45f +
               1.2f * std::abs(chatter.Samples()[static_cast<std::size_t>(t * Signal::kRate)]);
    };
    // The hiss above 7500 Hz is mixed in after the grain, so it stays smooth while the other two
    // bands flutter.
    return noise.BandPass(Glide(brightness * 1.3f, brightness * 0.7f, seconds), 1.1f)
        .Mix(noise.BandPass(Glide(1100, 620, seconds), 2.5f), 0.7f)
        .Shaped(grain)
        .Mix(noise.HighPass(7500).Shaped(Swell(seconds * 0.5f, 0.1f, seconds)), 0.2f)
        .Shaped(Swell(0.035f, seconds * 0.75f, seconds))
        .InHall(0.35f, 0.12f);
}

// Force changes the tone more than the level, since Saturated normalises first. At 0 the thump is
// absent and the burst sits at 2000 Hz for 5 ms; at 1 it sits at 3100 Hz for 16 ms, with a drive
// of 2.5.
Signal StickHit(float force) {
    return Ring({{430, 0.7f, 0.016f}, {1010, 1, 0.013f}, {1790, 0.7f, 0.009f}})
        .Mix(Burst(2000 + 1100 * force, 0.005f + 0.011f * force, 0.6f), 0.6f + 1.3f * force)
        .Mix(Thump(150, 0.02f), 0.6f * force)
        .Saturated(1.0f + 1.5f * force)
        .InHall(0.5f + 0.7f * force, 0.12f + 0.2f * force);
}

Signal PuckOnPost() {
    // The two lowest modes lie 7 Hz apart, so the ring shimmers seven times a second.
    return Ring({{1184, 0.8f, 0.24f},
                 {1191, 0.4f, 0.28f},
                 {2310, 1, 0.17f},
                 {3790, 0.55f, 0.1f},
                 {5570, 0.3f, 0.05f}})
        .Mix(Burst(3600, 0.005f), 0.7f)
        .InHall(1.2f, 0.25f);
}

Signal PuckOnBoards() {
    return Ring({{104, 1, 0.06f}, {171, 0.9f, 0.05f}, {283, 0.7f, 0.035f}, {497, 0.45f, 0.02f}})
        .Mix(Burst(420, 0.025f), 0.7f)
        .Mix(Burst(1500, 0.005f), 0.45f)
        .InHall(1.0f, 0.3f);
}

Signal PuckOnGlass() {
    return Ring({{340, 0.6f, 0.04f}, {890, 1, 0.035f}, {1930, 0.8f, 0.025f}, {3310, 0.5f, 0.015f}})
        .Mix(Burst(3000, 0.006f), 0.8f)
        .Mix(Rattle(0.34f, 3), 0.55f, 0.035f)
        .InHall(1.0f, 0.25f);
}

Signal PuckOnIce() {
    const Signal slap = Ring({{720, 1, 0.009f}, {1460, 0.6f, 0.006f}}).Mix(Burst(2400, 0.004f));
    // Mix changes the signal it is called on, so the echo is added to a copy while `slap` is read
    // unchanged.
    return Signal(slap).Mix(slap, 0.35f, 0.055f).InHall(0.5f, 0.15f);
}

Signal BodyOnBoards() {
    return Ring({{58, 1, 0.14f}, {97, 0.9f, 0.1f}, {163, 0.6f, 0.07f}})
        .Mix(Pads(0.9f), 0.6f)
        .Mix(Rattle(0.7f, 8), 0.45f, 0.03f)
        .InHall(1.3f, 0.3f);
}

Signal CheckGiven() {
    return Pads(1.15f).Mix(StickHit(0.1f), 0.3f, 0.09f).Saturated(2.0f).InHall(0.8f, 0.2f);
}

Signal CheckTaken() {
    const Signal grunt = Signal::Tone(Wave::Saw, 0.2f, Glide(150, 95, 0.2f))
                             .BandPass(560, 3)
                             .Shaped(Swell(0.02f, 0.15f, 0.2f));
    return Pads(0.85f).Mix(grunt, 1.1f, 0.04f).Saturated(2.0f).InHall(0.8f, 0.2f);
}

Signal Fall() {
    return Pads(0.8f)
        .Mix(Pads(1.05f), 0.5f, 0.13f)
        .Mix(StickHit(0.2f), 0.35f, 0.21f)
        .Mix(Scrape(0.6f, 2300).Normalised(), 0.25f, 0.1f)
        .InHall(0.8f, 0.2f);
}

}  // namespace Bake::RinkSounds
