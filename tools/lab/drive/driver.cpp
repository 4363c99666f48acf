/*
 * Owns a running game and steps it frame by frame for a script. Commands reach the game through
 * RunFrames, whether directly or by way of RunUntil and Capture, and each frame advances by a
 * fixed time. An error that the game logs is held by NoteError and thrown at the end of the frame
 * or script line, which ends the script with its place. Restart replaces the application while the
 * calendar, a plugged pad and the options carry over.
 */
#include "lab/drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/quality_settings.h"
#include "engine/text/strings.h"
#include "lab/drive/command.h"

namespace Lab {
namespace {

constexpr std::array<std::string_view, 4> kQualityNames{"Low", "Medium", "High", "VeryHigh"};
// An index into kQualityNames, so High and VeryHigh are smoothed.
constexpr int kFirstSmoothedLevel = 2;
constexpr int kSamples = 4;

/// Where the calendar stood when a run on the data folder last noted it, in Unix seconds, so that
/// the next run on it goes on from there as a device's clock would, even after a kill.
constexpr std::string_view kCalendarFile = "calendar";
constexpr int kFramesBetweenCalendarNotes = 600;

// A missing file and one that holds no number both give nothing, and the calendar is then not
// pinned at the start.
std::optional<Engine::DateTime> NotedCalendar(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kCalendarFile;
    if (!std::filesystem::exists(file)) return std::nullopt;
    try {
        return Engine::DateTime::FromUnixSeconds(std::stod(Engine::ReadTextFile(file)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The level is the name's index, so the order of kQualityNames matters: "Low" is 0 and "VeryHigh"
// is 3.
int ParseQuality(const std::string& name) {
    const auto found = std::ranges::find(kQualityNames, name);
    if (found == kQualityNames.end()) {
        throw std::runtime_error("the quality is Low, Medium, High or VeryHigh, not '" + name +
                                 "'");
    }
    return static_cast<int>(found - kQualityNames.begin());
}

void ForceQuality(int level) {
    Engine::QualitySettings& quality = Engine::Quality();
    quality.ForcedLevel = level;
    quality.SetLevel(level);
    // Set after the level. Medium, for example, gets no smoothing but does get anisotropic
    // filtering; High gets 4 samples and the filtering.
    quality.AntiAliasing = level >= kFirstSmoothedLevel ? kSamples : 0;
    quality.Anisotropic =
        level > 0 ? Engine::AnisotropicFiltering::Enabled : Engine::AnisotropicFiltering::Off;
}

Driver::Driver(DriveOptions options) : Options(std::move(options)), _window({.isOffScreen = true}) {
    Restart();
}

// The calendar is noted while the application still stands. The listener goes last, since it holds
// `this` and may be called during the shutdown.
Driver::~Driver() {
    if (_application) NoteCalendar();
    Pad.reset();
    _application.reset();
    Engine::Log::OnMessage().Remove(this);
}

void Driver::Restart() {
    // Drops what listened to the frames of the old application before that is destroyed.
    OnFrame.Clear();
    // A pad left plugged in is there again when the game starts anew, as on a real machine.
    const bool padPlugged = Pad != nullptr;
    Pad.reset();
    // The calendar goes on over a restart: a device's clock does not go back as the game starts.
    const std::optional<Engine::DateTime> calendar =
        _application ? Engine::Time::UtcNow() : NotedCalendar(Options.dataFolder);
    // The old application is gone before the new one is constructed, so the two never exist
    // together.
    _application.reset();

    Engine::ApplicationOptions options{Options.dataFolder, Engine::ShippedContentFolders(),
                                       Options.seed};
    std::ranges::copy(Options.extraContent, std::back_inserter(options.contentFolders));
    _application.emplace(std::move(options));
    if (calendar) Engine::Time::PinCalendar(*calendar);
    NoteCalendar();
    Engine::Log::OpenFile(Options.dataFolder / "hockey.log");
    // Removed first, so that a restart leaves one listener and not two.
    Engine::Log::OnMessage().Remove(this);
    Engine::Log::OnMessage().Add(this, [this](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) NoteError(message);
    });

    // The screen and quality are set again for each new application, and the set-up steps run
    // last, when everything else is in place.
    Engine::Screen::SetSize(Options.size.x, Options.size.y);
    if (Options.quality) ForceQuality(*Options.quality);
    if (padPlugged) Pad = std::make_unique<Engine::VirtualDevices::Pad>();
    RunSetUps(*this);
}

void Driver::NoteError(std::string_view message) {
    const auto allows = [&](const std::string& part) { return Engine::Contains(message, part); };
    // Only the first error is kept, as later ones often follow from it. An error is allowed if it
    // contains one of the allowed texts.
    if (!_error && std::ranges::none_of(_allowedErrors, allows)) _error = message;
}

void Driver::ThrowLoggedError() {
    // Taking the error out means it is thrown once and does not fail the next line as well.
    if (_error) throw std::runtime_error("the game logged: " + *std::exchange(_error, {}));
}

void Driver::RunScript(const std::filesystem::path& script) {
    // Kept to be put back at the end, so a script can run another. A failure in the inner one
    // passes through both catches, and its message names the line in each.
    const std::filesystem::path outer = std::exchange(_script, script);
    int number = 0;
    for (const std::string& line : Engine::Split(Engine::ReadTextFile(script), '\n')) {
        ++number;
        try {
            Words words(line);
            if (!words.IsAtEnd()) RunCommand(*this, words);
            // Catches errors logged by a command that ran no frame.
            ThrowLoggedError();
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}:{}: {}\n{}", script.string(), number,
                                                 Engine::Trim(line), failure.what()));
        }
    }
    _script = outer;
}

void Driver::RunFrames(int count) {
    // Mixing costs time, so the device is open only while a recording is made.
    if (Recording && !_sound) _sound.emplace(Engine::AudioOutput::Kind::Recording);
    if (!Recording) _sound.reset();

    for (int frame = 0; frame < count; ++frame) {
        if (++_framesSinceCalendarNote >= kFramesBetweenCalendarNotes) NoteCalendar();
        OnFrame();
        _window.PumpEvents();
        _application->RunFrame(Engine::Time::kFixedDelta);
        // Records exactly the time that the frame advanced, so sound and game stay in step however
        // slowly the frames are drawn.
        if (Recording) _sound->Record(Engine::Time::kFixedDelta, *Recording);
        // Checked in each frame, so a long run stops at the frame that failed.
        ThrowLoggedError();
    }
}

// Tests before the first frame and after each one: with `mostFrames` 2, up to three tests and two
// frames. A condition that already holds runs none.
bool Driver::RunUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= mostFrames) return false;
        RunFrames();
    }
    return true;
}

void Driver::NoteCalendar() {
    // Every note restarts the count, so the next periodic one comes 600 frames after the latest,
    // whatever caused it.
    _framesSinceCalendarNote = 0;
    Engine::WriteFile(Options.dataFolder / kCalendarFile,
                      fmt::format("{:.3f}\n", Engine::Time::UtcNow().UnixSeconds()));
}

Engine::Image Driver::Capture() {
    // Shared, since the frame may be cut short and leave the request standing.
    const auto picture = std::make_shared<Engine::Image>();
    Engine::Graphics::CaptureNextFrame(
        [picture](Engine::Image drawn) { *picture = std::move(drawn); });
    RunFrames();
    // The image is not a local variable, so without the move it would be copied.
    return std::move(*picture);
}

void Driver::Save(const Engine::Image& picture, const std::string& name) const {
    const std::filesystem::path file = Options.outFolder / (name + ".png");
    Engine::WriteFile(file, picture.EncodePng());
    fmt::print("{}\n", file.string());
}

}  // namespace Lab
