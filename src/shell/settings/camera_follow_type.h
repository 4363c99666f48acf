#pragma once

namespace Shell {

/// Which of the follow cameras watches play: the user's choice, which the settings keep.
enum class CameraFollowType { Medium, Low, High };

}  // namespace Shell
