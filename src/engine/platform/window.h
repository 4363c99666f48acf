#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace Engine {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool isFullscreen = false;
    /// Needs no display: there is a graphics device, but only captured frames are drawn.
    bool isOffScreen = false;
};

/// The game's window with its graphics device. Open it before the application, and close it after.
class Window {
public:
    /// Throws `std::runtime_error`, with a message for the player, if there is no display or no
    /// OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Passes what has happened on to the input, the screen and the application. The frame that
    /// follows is drawn only if it will be presented.
    void PumpEvents(bool willPresent = true);
    /// Shows the frame that was drawn.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> _native;
    bool _isOffScreen;
};

}  // namespace Engine
