#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/content/formats/image.h"
#include "engine/platform/virtual_devices.h"
#include "engine/platform/window.h"
#include "engine/scene/application.h"

namespace Lab {

struct DriveOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path outFolder;
    /// Content beside the shipped one.
    std::vector<std::filesystem::path> extraContent;
    glm::ivec2 size{1280, 720};
    std::optional<int> quality;
    bool hasKeyboard = true;
    /// Each `shapes` also reports what `texts-fit` and `texts-apart` would find at each shape.
    bool isSweep = false;
    std::uint64_t seed = 1;
    /// The first device's folder once the script has moved to another device, and which one.
    std::filesystem::path firstDataFolder;
    std::string device;
};

/// The real game, off screen and at a fixed step, in the hands of a script.
class Driver {
public:
    explicit Driver(DriveOptions options);
    ~Driver();

    /// Throws with the file and line of the first thing that goes wrong.
    void RunScript(const std::filesystem::path& script);
    const std::filesystem::path& CurrentScript() const { return _script; }

    /// These throw when the game logs an error.
    void RunFrames(int count = 1);
    bool RunUntil(const std::function<bool()>& condition, int mostFrames);
    /// Runs one frame and draws it.
    Engine::Image Capture();

    /// Saves a picture in the output folder and prints where.
    void Save(const Engine::Image& picture, const std::string& name) const;
    /// Ends the application and starts another with `Options`, on the same data folder.
    void Restart();
    /// Errors that contain this text no longer end the script.
    void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }

    DriveOptions Options;
    /// Raised before each frame; cleared by a restart.
    Engine::Event<> OnFrame;
    std::optional<Engine::Wave> Recording;
    std::unique_ptr<Engine::VirtualDevices::Pad> Pad;

private:
    void NoteError(std::string_view message);
    void ThrowLoggedError();
    /// Keeps the calendar in the data folder, for the next run on it.
    void NoteCalendar();

    Engine::Window _window;
    std::optional<Engine::AudioOutput> _sound;
    std::optional<Engine::Application> _application;
    std::filesystem::path _script;
    std::vector<std::string> _allowedErrors;
    std::optional<std::string> _error;
    int _framesSinceCalendarNote = 0;
};

/// "Low", "Medium", "High" or "VeryHigh" as 0 to 3. Throws for another name.
int ParseQuality(const std::string& name);
void ForceQuality(int level);

}  // namespace Lab
