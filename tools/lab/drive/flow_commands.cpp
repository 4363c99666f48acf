// Starting the game, letting time pass, and expecting.

#include <filesystem>

#include "app/first_scene.h"
#include "backend/api/simulation.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "lab/drive/command.h"

namespace Lab {
namespace {

// 1800 frames, which is the 30 seconds that the help of `wait` states, at 60 frames a second; the
// two have to change together.
constexpr int kDefaultPatienceFrames = 30 * 60;

// A plain time just runs frames. After `until` the condition reads its own words first, so
// `within` is looked for only behind it. `RunUntil` gives false when the frames run out first, and
// that ends the script with an error.
void Wait(Driver& driver, Words& words) {
    if (!words.Accept("until")) return driver.RunFrames(words.Frames());
    const Test test = ReadCondition(driver, words);
    const int patience = words.Accept("within") ? words.Frames() : kDefaultPatienceFrames;
    if (!driver.RunUntil(test, patience)) throw std::runtime_error("the time ran out");
}

// Waits for the opposite: the test is negated, and the command fails as soon as `RunUntil` sees
// the condition broken. `expect C for 30` thus watches C for 30 frames, and without `for` the
// limit is 0 frames, which asks only about the present.
void Expect(Driver& driver, Words& words) {
    const Test test = ReadCondition(driver, words);
    const int frames = words.Accept("for") ? words.Frames() : 0;
    if (driver.RunUntil(std::not_fn(test), frames)) throw std::runtime_error("that is not so");
}

// The command is kept as text and gets a fresh `Words` each round, because reading a `Words` uses
// it up. `repeat 2 repeat 3 wait 1` therefore waits 6 frames. With a count of 0 the command is
// neither run nor checked.
void Repeat(Driver& driver, Words& words) {
    const int times = words.Integer();
    const std::string command = words.Rest();
    for (int i = 0; i < times; ++i) {
        Words again(command);
        RunCommand(driver, again);
    }
}

// The condition is read and tested at once, a single time, with no waiting. The command is taken
// from the line either way but read by `RunCommand` only if the condition holds, so a mistake in
// it stays unnoticed until then.
void If(Driver& driver, Words& words) {
    const bool holds = ReadCondition(driver, words)();
    Words command(words.Rest());
    if (holds) RunCommand(driver, command);
}

/// Another installation with saves of its own; "first" goes back to the first one.
void MoveToDevice(Driver& driver, const std::string& name) {
    DriveOptions& options = driver.Options;
    // Noted at the first move only, before `dataFolder` changes, so that devices lie side by side
    // and not inside one another: from `saves`, `on b` gives `saves/other-devices/b`, and `on c`
    // after it gives `saves/other-devices/c`.
    if (options.firstDataFolder.empty()) options.firstDataFolder = options.dataFolder;
    options.device = name == "first" ? "" : name;
    options.dataFolder = options.device.empty()
                             ? options.firstDataFolder
                             : options.firstDataFolder / "other-devices" / options.device;
    // A folder that exists already is left as it is, so coming back to a device finds its earlier
    // saves.
    std::filesystem::create_directories(options.dataFolder);
}

/// Every installation that the script has moved to shares the first one's cloud.
const DriveSetUp kSharedCloud([](Driver& driver) {
    const DriveOptions& options = driver.Options;
    // Empty until a script first says `restart on`, so a script that stays on one device shares no
    // cloud. Afterwards the first device is passed as null and the others by name.
    if (options.firstDataFolder.empty()) return;
    const std::string cloud = (options.firstDataFolder / "tolvane").string();
    Tolvane::Native::tolvaneSimulation_shareCloud(
        cloud.c_str(), options.device.empty() ? nullptr : options.device.c_str());
});

// Collects the changes in `driver.Options`, in whatever order they are written, and restarts once
// at the end so that the new application starts with all of them. The options last: after `restart
// touch`, a later plain `restart` has no keyboard either, and each `content` adds to the folders
// named before.
void Restart(Driver& driver, Words& words) {
    while (!words.IsAtEnd()) {
        if (words.Accept("touch")) {
            driver.Options.hasKeyboard = false;
        } else if (words.Accept("seed")) {
            driver.Options.seed = static_cast<std::uint64_t>(words.Integer());
        } else if (words.Accept("on")) {
            MoveToDevice(driver, words.Next());
        } else if (words.Accept("content")) {
            driver.Options.extraContent.push_back(driver.CurrentScript().parent_path() /
                                                  words.Next());
        } else {
            // An unknown word is left in `words`, and the application goes on without a restart.
            return;
        }
    }
    driver.Restart();
}

void SetSize(Driver& driver, Words& words) {
    const auto size = Engine::Screen::ParseSize(words.Next());
    if (!size) throw std::runtime_error("a size is like 1280x720");
    // Noted in the options as well as applied, since a restart starts from the options and would
    // otherwise bring back the old size.
    driver.Options.size = *size;
    Engine::Screen::SetSize(size->x, size->y);
}

const DriveCommand kCommands[] = {
    {"launch", "Starts the game from its first scene",
     [](Driver&, Words&) { Engine::Scenes::LoadNow(App::kFirstScene); }},
    {"scene NAME", "Loads a scene in place of the others",
     [](Driver&, Words& words) { Engine::Scenes::LoadNow(words.Next()); }},
    {"restart [touch] [seed N] [on DEVICE] [content FOLDER]",
     "Starts a new, empty application on the same saves, or on another DEVICE's that shares the "
     "cloud (\"first\" for the first); FOLDER is beside the script",
     &Restart},
    {"wait TIME | wait until CONDITION [within TIME]",
     "TIME is 30 (frames) or 0.5s; a condition has 30s unless told otherwise", &Wait},
    {"expect CONDITION [for TIME]", "Fails unless it holds, now or all that while", &Expect},
    {"if CONDITION COMMAND", "Runs the command if the condition holds now", &If},
    {"repeat N COMMAND", "Runs a command N times", &Repeat},
    {"include FILE", "Runs another script, named from this one's folder",
     [](Driver& driver, Words& words) {
         driver.RunScript(driver.CurrentScript().parent_path() / words.Next());
     }},
    {"allow-error TEXT", "From here on, logged errors that contain the text are passed over",
     [](Driver& driver, Words& words) { driver.AllowError(words.Next()); }},
    {"calendar SECONDS", "Moves the calendar clock",
     [](Driver&, Words& words) { Engine::Time::ShiftCalendar(words.Number()); }},
    {"size WxH", "Changes the screen's size", &SetSize},
    {"notch PIXELS", "Takes this much from the safe area's left and right",
     [](Driver&, Words& words) {
         // Read once and used for both sides, because a second `Number()` would take the next word
         // of the line.
         const float width = words.Number();
         Engine::Screen::SetSafePadding({.left = width, .right = width});
     }},
    {"quality Low|Medium|High|VeryHigh", "Overrules the device's quality level",
     [](Driver& driver, Words& words) {
         // An unknown name throws before the option changes. The level is kept for the next
         // restart and also forced on the running game.
         driver.Options.quality = ParseQuality(words.Next());
         ForceQuality(*driver.Options.quality);
     }},
};

// Each entry reads its words once and returns a test that may be called every frame. Whatever the
// test needs must be captured by value, as it can't go back to `words` later.
const DriveCondition kConditions[] = {
    {"scene NAME", "That scene is the active one",
     [](Driver&, Words& words) -> Test {
         return [name = words.Next()] { return Engine::Scenes::Active().Name() == name; };
     }},
    {"time-scale [<|<=|=|>=|>] NUMBER", "How fast game time runs",
     [](Driver&, Words& words) -> Test {
         return [holds = ReadComparison(words)] { return holds(Engine::Time::Scale()); };
     }},
};

}  // namespace
}  // namespace Lab
