/*
 * Opens the SDL window with its OpenGL ES context and graphics device, and links them to the rest
 * of the engine. The constructor works in a fixed order: hints, SDL itself, context attributes,
 * window, context, device. After that, `PumpEvents` hands queued events to the input and the
 * application and brings the screen size up to date, and `Present` swaps the drawn frame in.
 * `Native` owns the SDL handles and takes them down in reverse order.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <optional>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/gpu/device.h"
#include "engine/render/graphics.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/application.h"

#if __has_feature(address_sanitizer)
// Unloaded, the graphics driver would leave what its globals hold looking like leaks of ours.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Engine {
namespace {

// Also the size of the off-screen window, whatever size the options ask for.
const glm::ivec2 kSmallestWindow{480, 270};

// Adds SDL's last error to the message, so call it before another SDL call can replace that error.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Must run before `SDL_Init`, which reads the video driver hint when it picks a driver.
void SetHints(bool isOffScreen) {
    if (isOffScreen) {
        // Only the override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this, SDL drops controller events while no window of ours has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Leaves SIGINT and SIGTERM to the process instead of turning them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise each touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window its focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

/// A picture decoded on another thread would leave its megabytes in that thread's heap for good.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // Blocks of 3 MiB or more are mapped on their own and go back to the system when freed.
    // Setting a threshold also stops glibc from raising it by itself as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 3 << 20);
    mallopt(M_TRIM_THRESHOLD, 6 << 20);
#endif
}

// SDL applies these attributes to windows created afterwards, so this comes before
// `SDL_CreateWindow`.
void RequestContext() {
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
}

/// Finding no display, the library falls back on drawing where nobody can see it.
bool FellBackOffScreen() {
    // A driver asked for by hint, as `SetHints` does, or by the environment is a choice and not a
    // fallback.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
           !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Whether the event sends the game to the background or brings it back.
std::optional<bool> PauseNotice(const SDL_Event& event) {
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return false;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return false;
        default: return std::nullopt;
    }
}

}  // namespace

struct Window::Native {
    ~Native() {
        // Members are destroyed after this body has run, which would be too late: the device has
        // to go while its context still exists.
        device.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Gpu::Device> device;
    // The swap interval last set; it starts at the 1 that the constructor asks for.
    int vSyncCount = 1;
};

// `_native` is complete before the body runs, so a throw from any step below still runs `~Native`,
// whose null checks cope with a half-opened window.
Window::Window(const WindowOptions& options)
    : _native(std::make_unique<Native>()), _isOffScreen(options.isOffScreen) {
    ReturnLargeBlocksToTheSystem();
    SetHints(_isOffScreen);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (FellBackOffScreen()) throw std::runtime_error("There is no display to open a window on");
    // The game is playable without controllers, so a failure here is not one.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    RequestContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 size = _isOffScreen ? kSmallestWindow : options.size;
    _native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (_native->window) _native->context = SDL_GL_CreateContext(_native->window);
    // One check covers both failures, since without a window the context stays null.
    if (!_native->context) Fail("The game needs OpenGL ES 3.0, which this machine does not offer");

    SDL_SetWindowMinimumSize(_native->window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Comes last because creating the context also made it current on this thread.
    _native->device.emplace();
}

// Defined here, where `Native` is a complete type, as `unique_ptr` needs to delete it.
Window::~Window() = default;

void Window::PumpEvents(bool willPresent) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        SdlInput::Handle(event);
        if (event.type == SDL_QUIT) Application::Quit();
        // The condition tests whether there is a notice, not what it says: a notice of false
        // resumes the game.
        if (const auto paused = PauseNotice(event)) Application::Current().SetPaused(*paused);
    }
    if (_isOffScreen) return;

    glm::ivec2 pixels;
    // On a high-density display this is larger than the window's size, which is not counted in
    // pixels.
    SDL_GL_GetDrawableSize(_native->window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
    Graphics::SetDrawsIntoWindow(willPresent &&
                                 !(SDL_GetWindowFlags(_native->window) & SDL_WINDOW_MINIMIZED));
}

void Window::Present() {
    // SDL takes -1 as adaptive sync, so negative settings count as 0. The driver is asked only
    // when the value changes.
    if (const int vSync = std::max(0, Quality().VSyncCount); vSync != _native->vSyncCount) {
        SDL_GL_SetSwapInterval(vSync);
        _native->vSyncCount = vSync;
    }
    SDL_GL_SwapWindow(_native->window);
}

}  // namespace Engine
