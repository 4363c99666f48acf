#pragma once

#include <string>

#include "engine/math/vector.h"

/// Acts as the player's hands: what is done here arrives through the window's own event queue.
/// Points are pixels from the bottom left. An unknown name throws `std::invalid_argument`.
namespace Engine::VirtualDevices {

enum class Contact { Press, Move, Lift };

void Finger(int finger, Contact contact, Vector2 point);
void Mouse(Contact contact, Vector2 point);
/// "W", "Space", "Escape", "Left Shift", ...
void SetKey(const std::string& name, bool held);
void Type(const std::string& text);
void SetFocus(bool hasFocus);

/// A controller that is plugged in for as long as this lives.
class Pad {
public:
    Pad();
    Pad(const Pad&) = delete;
    ~Pad();

    /// "a", "b", "x", "y", "start", "back", "leftshoulder", "dpup", ...
    void SetButton(const std::string& name, bool held);
    /// "leftx", "lefty", "rightx", "righty" from -1 to 1; "lefttrigger", "righttrigger" from 0.
    void SetAxis(const std::string& name, float value);

private:
    int _instance;
};

}  // namespace Engine::VirtualDevices
