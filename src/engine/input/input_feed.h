#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/vector.h"

/// Where the platform, a script or a test reports what the devices do. It shows in `Input` from
/// the next frame on. Positions are pixels from the bottom left.
namespace Engine::InputFeed {

void SetKey(Key key, bool held);
void Type(std::u32string_view text);

/// `contact` is whatever number the device knows the finger by.
void PressFinger(std::int64_t contact, Vector2 position);
void MoveFinger(std::int64_t contact, Vector2 position);
void LiftFinger(std::int64_t contact);

/// The mouse is a finger while its left button is down.
void MoveMouse(Vector2 position);
void SetMouseButton(bool held);
void TurnWheel(Vector2 notches);

/// All controllers work the same buttons and axes. Unplugging one lets go of them.
void ConnectPad(int id, std::string name);
void DisconnectPad(int id);
/// Takes the value as the hardware gives it; the dead zone is applied when it is sampled.
void SetPadAxis(PadAxis axis, float value);

/// Cancels every finger and lets go of every key, since their releases will never be reported.
void LoseFocus();

}  // namespace Engine::InputFeed
