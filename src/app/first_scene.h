#pragma once

namespace App {

/// The scene that the game starts in.
inline constexpr const char* kFirstScene = "PreFrontEnd";

}  // namespace App
