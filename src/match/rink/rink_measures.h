#pragma once

/// The rink's measures in metres, for play, its sounds and the baker of its model alike. The
/// colliders and goals of content/match/rink.yaml are held to them by a test.
namespace HockeyBase {

inline constexpr float kRinkWidth = 26.0f;
inline constexpr float kRinkLength = 61.0f;
inline constexpr float kRinkCornerRadius = 8.5f;
/// From the centre line.
inline constexpr float kBlueLineOffset = 7.64f;
inline constexpr float kGoalLineOffset = 27.165f;
/// Above the ice: the top of the boards, and of the glass on them.
inline constexpr float kBoardHeight = 1.05f;
inline constexpr float kGlassHeight = 2.9f;

}  // namespace HockeyBase
