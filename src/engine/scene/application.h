#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

enum class Platform { Linux, Android, IOS };

struct ApplicationOptions {
    /// Saves, preferences and the log. Made if missing.
    std::filesystem::path dataFolder;
    /// Authored and baked content; a later folder wins over an earlier one.
    std::vector<std::filesystem::path> contentFolders;
    /// With a seed the run is repeatable: the calendar is pinned and follows the frames.
    std::optional<std::uint64_t> seed;
    Platform platform = Platform::Linux;
    /// Whether the contents of content files are kept for the applications that the process starts
    /// after this one, as tests and tools start many. The game, which starts one, lets go of what
    /// its readers have taken in.
    bool keepsParsedContent = true;
};

/// One run of the game, with or without a window. There is one at a time; the next starts fresh.
class Application {
public:
    static constexpr std::string_view kProductName = "Wexmoor Hockey";
    static constexpr std::string_view kVersion = "1.0.0";
    static constexpr std::string_view kIdentifier = "com.wexmoorgames.hockey";

    /// Throws if the data folder cannot be written.
    explicit Application(ApplicationOptions options);
    /// Sends the quit notice, destroys every scene and resets all per-application state.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame that took `seconds` of real time.
    void RunFrame(float seconds = 1.0f / 60.0f);
    /// Tells the components that the game went to the background, or came back.
    void SetPaused(bool paused);

    static bool Exists();
    static Application& Current();
    static const ApplicationOptions& Options();
    static const std::filesystem::path& DataFolder() { return Options().dataFolder; }
    /// For files that can be made again.
    static std::filesystem::path TemporaryFolder();
    static Platform GetPlatform() { return Options().platform; }
    static bool IsSeeded() { return Options().seed.has_value(); }

    /// Asks whoever runs the frames to stop.
    static void Quit();
    /// Asks them to stop and to tell the player why: for a fault that the game cannot go on from.
    /// The first reason is kept.
    static void QuitWithError(std::string reason);
    static bool WantsToQuit();
    /// Empty unless `QuitWithError` was called.
    static const std::string& QuitError() { return Current()._quitError; }
    /// True from the quit notice on.
    static bool IsQuitting();
    /// At most 60, since some effects count frames.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// While set, whoever runs the frames need not wait for the display between them, and shows
    /// only those that it is due: for work that is spread over frames behind a loading screen.
    static bool MayRunAhead();
    static void SetMayRunAhead(bool mayRunAhead);
    static Event<bool>& OnPause();

private:
    ApplicationOptions _options;
    Event<bool> _onPause;
    int _targetFrameRate = 60;
    bool _paused = false, _wantsToQuit = false, _quitting = false, _mayRunAhead = false;
    std::string _quitError;
};

}  // namespace Engine
