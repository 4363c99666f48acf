/*
 * Bakes the game's sounds into WAV files through three recipes: rink effects, crowd sounds and
 * tunes. The first two call synthesis functions with fixed names and peaks, while tunes are read
 * from a YAML source and performed. All of them end in the same Save, which sets the peak and asks
 * the oven for the path. The type tables at the top describe tunes to the reader.
 */
#include <fmt/format.h>

#include "bake/recipe.h"
#include "bake/sounds/crowd_sounds.h"
#include "bake/sounds/rink_sounds.h"
#include "bake/sounds/tune.h"
#include "engine/content/reading/value_reader.h"
#include "engine/core/type_table.h"

namespace Bake {

// Pairs each quoted name with a member, for Engine::Read<Tune> in BakeTunes. A Tune holds its
// parts, so both types need a table.
ENGINE_TYPE(TunePart)
    .Field("Instrument", &TunePart::Instrument)
    .Field("Notes", &TunePart::Notes)
    .Field("Gain", &TunePart::Gain)
    .Field("Start", &TunePart::Start)
    .Field("Repeat", &TunePart::Repeat);

ENGINE_TYPE(Tune)
    .Field("StepsPerMinute", &Tune::StepsPerMinute)
    .Field("Hall", &Tune::Hall)
    .Field("Loops", &Tune::Loops)
    .Field("Parts", &Tune::Parts);

namespace {

/// Peaks leave room for everything that can sound at once: a goal is a horn, a cheer and a bed.
void Save(Oven& oven, std::string_view name, const Signal& sound, float peak) {
    // Normalising here makes `peak` alone decide the final peak, whatever gain the synthesis ended
    // with.
    sound.Normalised(peak).Save(oven.Output(fmt::format("sounds/{}.wav", name)));
}

// Holds finished sound, so a whole list is synthesised and kept in memory before its first file is
// saved.
struct OneShot {
    const char* name;
    Signal sound;
    float peak;
};

void SaveAll(Oven& oven, std::initializer_list<OneShot> shots) {
    for (const OneShot& shot : shots) Save(oven, shot.name, shot.sound.Trimmed(), shot.peak);
}

void BakeRinkSounds(Oven& oven) {
    using namespace RinkSounds;
    // The stick sounds rise in peak along with the argument of StickHit: 0.22 at 0, 0.34 at 0.35
    // and 0.5 at 1.
    SaveAll(oven, {{"whistle", Whistle(), 0.32f},
                   {"goal_horn", GoalHorn(), 0.4f},
                   {"period_end", PeriodBuzzer(), 0.34f},
                   {"transition", Whoosh(), 0.3f},
                   {"scrape_1", Scrape(0.42f, 3900), 0.36f},
                   {"scrape_2", Scrape(0.55f, 3100), 0.36f},
                   {"scrape_3", Scrape(0.34f, 4700), 0.36f},
                   {"stick_tap", StickHit(0.0f), 0.22f},
                   {"stick_pass", StickHit(0.35f), 0.34f},
                   {"stick_shot", StickHit(1.0f), 0.5f},
                   {"puck_frame", PuckOnPost(), 0.5f},
                   {"puck_boards", PuckOnBoards(), 0.5f},
                   {"puck_glass", PuckOnGlass(), 0.45f},
                   {"puck_ice", PuckOnIce(), 0.3f},
                   {"player_boards", BodyOnBoards(), 0.45f},
                   {"player_check", CheckGiven(), 0.45f},
                   {"player_checked", CheckTaken(), 0.45f},
                   {"player_fall", Fall(), 0.35f}});
}

void BakeCrowdSounds(Oven& oven) {
    using namespace CrowdSounds;
    // The two loops skip SaveAll because trimming could shorten them and break the seam.
    Save(oven, "crowd_murmur", Murmur(), 0.2f);
    Save(oven, "crowd_roar", Roar(), 0.26f);
    SaveAll(oven, {{"crowd_cheer", Cheer(), 0.38f},
                   {"crowd_oh", Oh(), 0.3f},
                   {"crowd_disappointed", Groan(), 0.32f},
                   {"crowd_entry", Welcome(), 0.34f},
                   {"crowd_clapping", RhythmicClapping(), 0.2f},
                   {"crowd_chant", Chant(), 0.2f},
                   {"crowd_whistles", FingerWhistles(), 0.13f},
                   {"crowd_drum", DrumAndShout(), 0.2f}});
}

void BakeTunes(Oven& oven) {
    const Engine::Node tunes = oven.ReadSource("sounds/tunes.yaml");
    for (const Engine::Node& tune : tunes.Entries()) {
        // The entry's key becomes the file name, so a new tune needs an entry in the source and no
        // code here.
        Save(oven, tune.Key(), Perform(Engine::Read<Tune>(tune)), 0.5f);
    }
}

constexpr const char* kCode = "tools/bake/sounds";

// The dice header lies outside the sounds folder, so it is listed by itself; otherwise a change to
// it would not run these recipes again.
const Recipe kRink("rink sounds", {kCode, "tools/bake/dice.h"}, &BakeRinkSounds);
const Recipe kCrowd("crowd sounds", {kCode, "tools/bake/dice.h"}, &BakeCrowdSounds);
const Recipe kTunes("tunes", {kCode, "content/sources/sounds"}, &BakeTunes);

}  // namespace
}  // namespace Bake
