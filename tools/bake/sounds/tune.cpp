/*
 * Turns written tunes into sound. Perform has Play render each part's notes once through the
 * instrument found by name, then lays the phrase down as often as it repeats, adds the hall and
 * finally wraps or trims the whole. Instruments share one signature, so the drums accept a pitch
 * and a length and ignore them. Notes may ring past their written length, and for that reason a
 * phrase carries its musical duration apart from its samples.
 */
#include "bake/sounds/tune.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

using Instrument = Signal (*)(float hertz, float seconds);

Signal Organ(float hertz, float seconds) {
    // Pairs of frequency ratio and gain. The gains add up to 4.2, so at a quarter each the note
    // peaks at 1.05 at most.
    static constexpr std::pair<float, float> kDrawbars[] = {{0.5f, 0.6f}, {1, 1},    {1.5f, 0.45f},
                                                            {2, 0.8f},    {3, 0.5f}, {4, 0.45f},
                                                            {6, 0.2f},    {8, 0.2f}};
    Signal sum;
    for (const auto& [ratio, gain] : kDrawbars) {
        // A wobble of 0.5% about 6.5 times a second. Every ratio gets the same one, so the
        // partials stay in tune with each other.
        const auto vibrato = [&](float t) {
            return hertz * ratio * (1 + 0.005f * std::sin(41 * t));
        };
        sum.Mix(Signal::Tone(Wave::Sine, seconds, vibrato), gain * 0.25f);
    }
    // The note closes at 92% of its length, which leaves a gap that separates repeated notes.
    return sum.Shaped(Swell(0.006f, 0.035f, seconds * 0.92f));
}

Signal DetunedSaws(float hertz, float seconds) {
    Signal sum;
    // The slight spread makes the three beat against each other: 440 Hz becomes 437.8, 440 and
    // 442.6.
    for (const float detune : {0.995f, 1.0f, 1.006f}) {
        sum.Mix(Signal::Tone(Wave::Saw, seconds, hertz * detune), 0.33f);
    }
    return sum;
}

Signal Lead(float hertz, float seconds) {
    const Signal saws = DetunedSaws(hertz, seconds);
    return saws.LowPass(1900)
        .Mix(saws.BandPass(Glide(3400, 1100, 0.25f), 1.5f), 0.6f)
        .Shaped(Swell(0.012f, 0.07f, seconds));
}

Signal Pad(float hertz, float seconds) {
    // The extra 0.2 s equals the attack, so a note fades out while the next one fades in.
    return DetunedSaws(hertz, seconds + 0.2f)
        .LowPass(1100)
        .Shaped(Swell(0.2f, 0.4f, seconds + 0.2f));
}

Signal Bass(float hertz, float seconds) {
    // This saw rises through its cycle, so its fundamental is an inverted sine. The negative gain
    // hence strengthens the low end; a positive one would thin it.
    return Signal::Tone(Wave::Saw, seconds, hertz)
        .LowPass(620)
        .Mix(Signal::Tone(Wave::Sine, seconds, hertz), -0.6f)
        .Shaped(Strike(0.004f, 0.35f))
        .Shaped(Swell(0.002f, 0.03f, seconds));
}

// The length is ignored: a bell rings for its full 1.1 s, over whatever follows.
Signal Bell(float hertz, float) {
    return Signal::Tone(Wave::Sine, 1.1f, hertz)
        .Mix(Signal::Tone(Wave::Sine, 0.4f, hertz * 4).Shaped(Strike(0.001f, 0.05f)), 0.35f)
        .Shaped(Strike(0.002f, 0.17f));
}

Signal Kick(float, float) {
    return Signal::Tone(Wave::Sine, 0.5f, Glide(160, 50, 0.06f)).Shaped(Strike(0.001f, 0.08f));
}

Signal Snare(float, float) {
    return Signal::Noise(0.4f, 2)
        .BandPass(2600, 0.5f)
        .Mix(Signal::Tone(Wave::Sine, 0.12f, 185).Shaped(Strike(0.001f, 0.025f)), 0.8f)
        .Shaped(Strike(0.001f, 0.06f));
}

Signal Hat(float, float) {
    return Signal::Noise(0.14f, 3).HighPass(7500).Shaped(Strike(0.001f, 0.02f));
}

Instrument FindInstrument(const std::string& name) {
    static const std::map<std::string, Instrument> kInstruments = {
        {"organ", Organ}, {"lead", Lead}, {"pad", Pad},     {"bass", Bass},
        {"bell", Bell},   {"kick", Kick}, {"snare", Snare}, {"hat", Hat}};
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw std::runtime_error("Unknown instrument " + name);
    return found->second;
}

float Pitch(const std::string& note) {
    if (note == "x") return 0.0f;
    // A letter's place in the string is its semitone above C, with blanks for the black keys: E is
    // 4, F is 5.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const bool isAltered = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    // The size is checked first, so an empty note fails before its characters are read. Octaves
    // have one digit.
    if ((note.size() != 2 && !isAltered) || kSemitones.find(note[0]) == std::string_view::npos ||
        !std::isdigit(note.back())) {
        throw std::runtime_error("Unknown note " + note);
    }
    // A4 gives 9 + 48 = 57, which is concert A, and C4 gives 48, about 261.6 Hz.
    int semitone = static_cast<int>(kSemitones.find(note[0])) + 12 * (note.back() - '0');
    if (isAltered) semitone += note[1] == '#' ? 1 : -1;
    constexpr int kConcertA = 57;
    return 440.0f * std::exp2(static_cast<float>(semitone - kConcertA) / 12.0f);
}

struct Phrase {
    Signal sound;
    float seconds = 0.0f;  ///< without what rings on
};

Phrase Play(const TunePart& part, float step) {
    const Instrument instrument = FindInstrument(part.Instrument);
    Phrase phrase;
    std::istringstream words(part.Notes);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        const std::size_t colon = word.find(':');
        // The length follows the whole chord, so "C4+E4:2" holds both notes for two steps.
        // Fractions such as ":0.5" work as well.
        const float length = step * (colon == word.npos ? 1.0f : std::stof(word.substr(colon + 1)));
        std::istringstream chord(word.substr(0, colon));
        for (std::string note; std::getline(chord, note, '+');) {
            // A rest adds no sound but still moves the time on below.
            if (note != ".")
                phrase.sound.Mix(instrument(Pitch(note), length), 1.0f, phrase.seconds);
        }
        phrase.seconds += length;
    }
    return phrase;
}

}  // namespace

Signal Perform(const Tune& tune) {
    const float step = 60.0f / tune.StepsPerMinute;
    Signal mix;
    float length = 0.0f;
    for (const TunePart& part : tune.Parts) {
        const Phrase phrase = Play(part, step);
        float time = step * static_cast<float>(part.Start);
        // Repeats are spaced by the written duration, so the ringing end of one overlaps the start
        // of the next.
        for (int i = 0; i < part.Repeat; ++i, time += phrase.seconds) {
            mix.Mix(phrase.sound, part.Gain, time);
        }
        length = std::max(length, time);
    }
    // The hall must come before wrapping, so that its tail folds over the start and the loop has
    // no audible seam.
    const Signal heard = mix.InHall(1.8f, tune.Hall);
    return tune.Loops ? heard.Wrapped(length) : heard.Trimmed();
}

}  // namespace Bake
