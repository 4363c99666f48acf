/*
 * Synthesises the sounds of a crowd from random voices, claps and whistles. A voice is a sawtooth
 * with some noise; many are summed into a buzz, and the whole buzz is then filtered into a vowel.
 * Calls share one vowel and one tune, while babble spreads unrelated syllables over all five
 * vowels. The public functions layer these parts, each drawing from its own Dice made with a fixed
 * number, and add the hall last or, for the two loops, just before wrapping and shaping.
 */
#include "bake/sounds/crowd_sounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "bake/dice.h"

namespace Bake::CrowdSounds {
namespace {

/// The three resonances of the mouth, in hertz.
using Vowel = std::array<float, 3>;
constexpr Vowel kAh = {780, 1220, 2650};
constexpr Vowel kEh = {590, 1800, 2600};
constexpr Vowel kOh = {480, 830, 2600};
constexpr Vowel kAw = {620, 960, 2550};
constexpr Vowel kEe = {340, 2200, 2900};
constexpr std::array kVowels = {kAh, kEh, kOh, kAw, kEe};

// Babble, Wrapped and Breath must agree on the loop's length, so they all take it from here.
constexpr float kLoopSeconds = 11.0f;
constexpr float kHallSeconds = 2.2f;

// The bands are filtered side by side from the same buzz and then added. Chained one after
// another, they would leave almost nothing. The last, broad band at 240 Hz keeps some body below
// the resonances.
Signal Mouthed(const Signal& buzz, const Vowel& vowel) {
    return buzz.BandPass(vowel[0], 3.5f)
        .Mix(buzz.BandPass(vowel[1], 4.5f), 0.9f)
        .Mix(buzz.BandPass(vowel[2], 4.0f), 0.45f)
        .Mix(buzz.BandPass(240, 1.2f), 0.25f);
}

/// One throat. `effort` raises the pitch from talking (1) to yelling (2).
Signal Voice(Dice& dice, float seconds, float effort, const Contour& tune) {
    // Two ranges of pitch, the lower one more often. At an effort of 2, the lower range becomes
    // 190 to 300 Hz.
    const float pitch =
        effort * (dice.Chance(0.6f) ? dice.Between(95, 150) : dice.Between(170, 250));
    const float waver = dice.Between(18, 42);
    // Divided by the length so that the pitch strays by at most 8 percent over the whole voice,
    // however long it is.
    const float drift = dice.Between(-0.08f, 0.08f) / seconds;
    const auto hertz = [&](float t) {
        return pitch * tune(t) * (1.0f + drift * t + 0.018f * std::sin(waver * t));
    };
    // The first Swell time is capped at a quarter of the voice, so a 0.24 s syllable gets 0.06 s
    // instead of 0.12 s.
    return Signal::Tone(Wave::Saw, seconds, hertz)
        .Mix(Signal::Noise(seconds, dice.Next()), 0.35f)
        .Shaped(Swell(std::min(0.12f, seconds * 0.25f), seconds * 0.55f, seconds));
}

/// Everybody calls the same thing, no two quite at once.
Signal Call(Dice& dice, const Vowel& vowel, float seconds, float effort, const Contour& tune) {
    Signal buzz;
    for (int i = 0; i < 70; ++i) {
        // The spread of starts shrinks with short calls: 0.42 s allows about 0.076 s, which keeps
        // a shout crisp. A late, full-length voice can end after `seconds`.
        buzz.Mix(Voice(dice, seconds * dice.Between(0.6f, 1.0f), effort, tune),
                 dice.Between(0.4f, 1.0f), dice.Between(0.0f, std::min(0.22f, seconds * 0.18f)));
    }
    return Mouthed(buzz, vowel).Normalised();
}

/// Unrelated syllables of about `syllable` seconds, starting anywhere within `seconds`.
Signal Babble(Dice& dice, float seconds, float perSecond, float syllable, float effort) {
    Signal sum;
    for (const Vowel& vowel : kVowels) {
        // A syllable may start at the very end and last 1.5 times `syllable`, so the buffer has
        // room to spare.
        Signal buzz(seconds + 2 * syllable);
        // The count is shared among the five vowels and cut to a whole number: 11 s at 130 per
        // second gives 286 each, while 2 s at 6 per second gives 2 each.
        for (int i = 0; i < static_cast<int>(seconds * perSecond / kVowels.size()); ++i) {
            const float length = syllable * dice.Between(0.5f, 1.5f);
            const Contour tune = Glide(1.08f, dice.Between(0.8f, 1.15f), length);
            const float nearness = dice.Between(0.45f, 1.0f);
            // Squaring favours quiet voices: a nearness of 0.45 gives a gain of about 0.2, so few
            // voices stand out.
            buzz.Mix(Voice(dice, length, effort, tune), nearness * nearness,
                     dice.Between(0.0f, seconds));
        }
        sum.Mix(Mouthed(buzz, vowel), vowel == kEe ? 0.5f : 1.0f);
    }
    return sum.Normalised();
}

Signal Claps(Dice& dice, int count, float seconds) {
    Signal sum;
    for (int i = 0; i < count; ++i) {
        const Signal clap = Signal::Noise(0.05f, dice.Next())
                                .BandPass(dice.Between(900, 2600), 2)
                                .Shaped(Strike(0.001f, 0.008f));
        sum.Mix(clap, dice.Between(0.3f, 1.0f), dice.Between(0.0f, seconds));
    }
    // Because of this, `count` changes how dense the clapping is, not its peak.
    return sum.Normalised();
}

Signal Whistles(Dice& dice, int count, float seconds) {
    Signal sum;
    for (int i = 0; i < count; ++i) {
        const float length = dice.Between(0.35f, 0.8f);
        const float top = dice.Between(2100, 3100);
        const auto hertz = [&](float t) {
            // The pitch starts at 72 percent of `top`, reaches it about 60 percent of the way
            // through, and falls back to about 86 percent.
            return top * (0.72f + 0.28f * std::sin(2.6f * t / length));
        };
        sum.Mix(Signal::Tone(Wave::Sine, length, hertz).Shaped(Swell(0.06f, 0.15f, length)),
                dice.Between(0.3f, 1.0f), dice.Between(0.0f, seconds));
    }
    return sum.Normalised();
}

float Level(float) {
    return 1.0f;
}

/// A house swells and settles as one: a slow breath with a quicker one on top. Both are whole
/// numbers of rounds to the loop, so that the loop stays seamless.
Contour Breath(int slowRounds, int quickRounds, float depth) {
    return [=](float t) {
        const float round = 2 * std::numbers::pi_v<float> * t / kLoopSeconds;
        // The two waves together swing by at most `depth` around 1 - depth, so the gain stays
        // between 1 - 2 * depth and 1. A depth of 0.2 gives 0.6 to 1.
        return 1.0f - depth + depth * 0.6f * std::sin(slowRounds * round) +
               depth * 0.4f * std::sin(quickRounds * round + 2.0f);
    };
}

}  // namespace

Signal Murmur() {
    Dice dice(1);
    // Babble and hall run past the loop's end, so wrapping has to follow them. Breath comes last
    // because its rounds are counted over the finished loop.
    return Babble(dice, kLoopSeconds, 130, 0.24f, 1.0f)
        .Mix(Babble(dice, kLoopSeconds, 2, 0.7f, 1.6f), 0.2f)
        .LowPass(2400)
        .InHall(kHallSeconds, 0.9f)
        .Wrapped(kLoopSeconds)
        .Shaped(Breath(1, 3, 0.2f));
}

Signal Roar() {
    Dice dice(2);
    return Babble(dice, kLoopSeconds, 50, 1.0f, 1.7f)
        .Mix(Babble(dice, kLoopSeconds, 60, 0.3f, 1.25f), 0.6f)
        .Mix(Claps(dice, 500, kLoopSeconds), 0.3f)
        .Mix(Whistles(dice, 4, kLoopSeconds), 0.06f)
        .InHall(kHallSeconds, 0.9f)
        .Wrapped(kLoopSeconds)
        .Shaped(Breath(2, 5, 0.24f));
}

Signal Cheer() {
    Dice dice(3);
    return Call(dice, kEh, 1.6f, 2.0f, Glide(0.8f, 1.1f, 0.3f))
        .Mix(Call(dice, kAh, 4.2f, 2.0f, Glide(1.1f, 0.92f, 4.0f)), 1.0f, 0.2f)
        .Mix(Babble(dice, 4.0f, 35, 0.9f, 2.1f).Shaped(Swell(0.4f, 3.0f, 5.5f)), 0.8f)
        .Mix(Claps(dice, 900, 5.5f).Shaped(Swell(1.0f, 2.5f, 5.5f)), 0.7f)
        .Mix(Whistles(dice, 7, 3.5f), 0.15f, 0.5f)
        .InHall(kHallSeconds, 0.8f)
        .Saturated(1.4f);
}

Signal Oh() {
    Dice dice(4);
    const auto riseAndFall = [](float t) {
        // The factor climbs from 0.85 to 1.15 at about 0.44 s and then falls. The cap at 3.3,
        // reached after about 0.92 s, holds it near 0.8 for the rest.
        return 0.85f + 0.3f * std::sin(std::min(t * 3.6f, 3.3f));
    };
    return Call(dice, kOh, 1.05f, 1.45f, riseAndFall).InHall(1.6f, 0.7f);
}

Signal Groan() {
    Dice dice(5);
    return Call(dice, kAw, 1.7f, 1.5f, Glide(1.2f, 0.66f, 1.5f)).InHall(1.8f, 0.7f);
}

Signal Welcome() {
    Dice dice(6);
    return Claps(dice, 1700, 6.0f)
        .Mix(Babble(dice, 5.0f, 36, 1.1f, 1.9f), 0.9f)
        .Mix(Whistles(dice, 9, 4.5f), 0.16f)
        .Shaped(Swell(1.1f, 2.8f, 6.0f))
        .InHall(kHallSeconds, 0.8f);
}

Signal RhythmicClapping() {
    Dice dice(7);
    Signal sum;
    float gap = 0.62f;
    // The old gap is added before it shrinks, so claps fall at 0, 0.62 and 1.178 s and so on, with
    // the gap never under 0.27 s. The gain grows from 0.5 towards 1.
    for (float t = 0.0f; t < 4.2f; t += gap, gap = std::max(0.27f, gap * 0.9f)) {
        sum.Mix(Claps(dice, 50, 0.06f), 0.5f + t * 0.12f, t);
    }
    return sum.InHall(1.8f, 0.7f);
}

Signal Chant() {
    Dice dice(8);
    Signal round = Call(dice, kOh, 0.42f, 1.55f, Level);
    round.Mix(Call(dice, kEe, 0.36f, 1.3f, Level), 0.8f, 0.45f);
    round.Mix(Call(dice, kOh, 0.6f, 1.55f, Glide(1.05f, 0.9f, 0.6f)), 1.0f, 0.9f);
    for (const float t : {1.58f, 1.8f}) round.Mix(Claps(dice, 50, 0.05f), 0.9f, t);
    // The round repeats at 2.25 s, five steps of 0.45 s, which keeps the beat of the calls at 0,
    // 0.45 and 0.9 s. The first pass is quieter.
    return Signal().Mix(round, 0.75f).Mix(round, 1.0f, 2.25f).InHall(2.0f, 0.8f);
}

Signal FingerWhistles() {
    Dice dice(9);
    return Babble(dice, 2.0f, 6, 0.7f, 2.1f).Mix(Whistles(dice, 4, 2.0f), 0.4f).InHall(2.0f, 0.9f);
}

Signal DrumAndShout() {
    Dice dice(10);
    // Glide gives hertz here, not a factor on a pitch as it does for voices.
    const Signal drum = Signal::Tone(Wave::Sine, 0.7f, Glide(130, 68, 0.06f))
                            .Mix(Signal::Noise(0.03f, 1).LowPass(900), 1.2f)
                            .Shaped(Strike(0.002f, 0.11f));
    Signal sum;
    for (const float bar : {0.0f, 1.5f, 3.0f}) {
        for (const float beat : {0.0f, 0.375f, 0.5625f}) sum.Mix(drum, 0.6f, bar + beat);
        sum.Mix(Call(dice, kEh, 0.38f, 1.8f, Glide(1.1f, 0.9f, 0.3f)), 1.0f, bar + 0.9f);
    }
    return sum.InHall(2.0f, 0.7f);
}

}  // namespace Bake::CrowdSounds
