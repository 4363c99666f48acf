#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace Lab {

/// Works the shipped controls through the devices, as a person would: one stick and one button at
/// a time. It lets go of everything when it is destroyed.
class Hands {
public:
    /// The mouse is a single finger, so it stops steering while it holds a button.
    enum class Device { Keys, Pad, Touch, Mouse };
    enum class Button { Pass, Shoot, Poke, Body, Confirm, Continue };

    explicit Hands(Device device) : _device(device) {}
    Hands(const Hands&) = delete;
    ~Hands();

    /// Called once a frame. Up on the stick is up the screen; keys give the nearest of eight ways.
    void Work(Engine::Vector2 stick, std::optional<Button> button);

private:
    void SetButton(Button button, bool held);
    void SetStick(Engine::Vector2 stick);
    void DragThumb(Engine::Vector2 stick);

    Device _device;
    std::optional<Button> _held;
    bool _isThumbDown = false;
};

}  // namespace Lab
