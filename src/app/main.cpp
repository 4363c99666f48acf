/*
 * Turns the command line into window and application options and then runs the game. Play sets up
 * the window, application, backend, log and sound in that order, loads the first scene and runs
 * paced frames until a quit is requested. Failures reach main as exceptions, which it prints
 * before returning 1; a malformed size returns 2 before a window opens.
 */
#include <fmt/format.h>

#include "app/first_scene.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "sdk/core/plugin_interface.h"

using Engine::Application;

namespace App {
namespace {

constexpr int kUsageExitCode = 2;

/// A service that cannot start, as on a data folder that another copy is using, logs why and quits.
void LoadFirstScene() {
    // Shared with the listener, which is still registered when this function returns; a plain
    // local captured by reference would dangle.
    const auto firstError = std::make_shared<std::string>();
    Engine::Log::OnMessage().Add(nullptr,
                                 [firstError](Engine::Log::Level level, std::string_view message) {
                                     // Later errors do not replace the first, which is the one to
                                     // report.
                                     if (level == Engine::Log::Level::Error && firstError->empty())
                                         *firstError = message;
                                 });
    Engine::Scenes::LoadNow(kFirstScene);
    // Both conditions are needed. An error alone does not stop the game, and a quit without an
    // error returns normally, after which the loop in Play ends before its first frame.
    if (Application::WantsToQuit() && !firstError->empty()) throw std::runtime_error(*firstError);
}

void Play(const Engine::WindowOptions& windowOptions, const Engine::ApplicationOptions& options) {
    Engine::Window window(windowOptions);
    Application application(options);
    // The library holds the data folder for this copy; a second copy stops here, before it
    // could take the first one's log.
    Tolvane::PluginInterface::EnsureSetup();
    Engine::Log::OpenFile(options.dataFolder / "hockey.log");
    Engine::AudioOutput sound(Engine::AudioOutput::Kind::Speakers);
    Application::OnPause().Add(nullptr, [&sound](bool paused) { sound.SetSuspended(paused); });

    window.PumpEvents();
    LoadFirstScene();
    for (Engine::FramePacer pacer; !Application::WantsToQuit();) {
        // A frame may come back as not shown. The game still advances by its seconds, but nothing
        // is presented.
        const auto frame =
            pacer.WaitForFrame(Application::TargetFrameRate(), Application::MayRunAhead());
        window.PumpEvents(frame.isShown);
        application.RunFrame(frame.seconds);
        if (frame.isShown) window.Present();
    }
    // Turns an error recorded with the quit into an exit code of 1; without one, the quit counts
    // as normal and gives 0.
    if (!Application::QuitError().empty()) throw std::runtime_error(Application::QuitError());
}

}  // namespace
}  // namespace App

int main(int count, char** arguments) {
    Engine::WindowOptions window{.title = std::string(Application::kProductName)};
    Engine::ApplicationOptions options{.contentFolders = Engine::ShippedContentFolders(),
                                       .keepsParsedContent = false};
    std::string dataFolder = Engine::DefaultDataFolder();
    // Holds the default size as text, so a run without --size goes through the same parsing as one
    // with it.
    std::string size = fmt::format("{}x{}", window.size.x, window.size.y);

    Engine::CommandLine commandLine("hockey", window.title);
    commandLine.Option("--data-dir", dataFolder, "Where saves and the log are kept");
    commandLine.Option("--size", size, "The window's size, as WxH");
    commandLine.Flag("--fullscreen", window.isFullscreen, "Fill the display");
    commandLine.Option("--seed", options.seed, "Start the random source from this number");
    commandLine.Version(fmt::format("{} {}", window.title, Application::kVersion));
    // A value here means that the run ends now, with no window or application created.
    if (const auto exitCode = commandLine.Parse(count, arguments)) return *exitCode;

    const auto parsedSize = Engine::Screen::ParseSize(size);
    if (!parsedSize) {
        fmt::print(stderr, "hockey: --size must be like 1280x720, not '{}'\n", size);
        return App::kUsageExitCode;
    }
    // The parser filled local strings, so the options can take these two values only after it has
    // run.
    window.size = *parsedSize;
    options.dataFolder = dataFolder;

    try {
        App::Play(window, options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "hockey: {}\n", failure.what());
        return 1;
    }
}
