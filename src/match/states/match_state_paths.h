#pragma once

#include <array>
#include <string_view>

namespace HockeyBase {

// The match's states by their paths from the root, as `MatchStateManager::State` takes them. Code
// names a state by one of these, so that a misspelt one does not compile; content and scripts
// name them by the same texts. `match_state_tree.cpp` lays the tree out, and the manager checks
// as it is made that each of these is in it.

inline constexpr std::string_view kLoadState = "Load";
inline constexpr std::string_view kIntroState = "Intro";

inline constexpr std::string_view kPeriodState = "Period";
inline constexpr std::string_view kStartPeriodState = "Period.StartPeriod";
inline constexpr std::string_view kOutOfPlayState = "Period.OutOfPlay";
inline constexpr std::string_view kStopPlayNormalState = "Period.OutOfPlay.StopPlayNormal";
inline constexpr std::string_view kStopPlaySuspendState = "Period.OutOfPlay.StopPlaySuspend";
inline constexpr std::string_view kStopPlayGoalState = "Period.OutOfPlay.StopPlayGoal";
inline constexpr std::string_view kPostGoalCelebrationState =
    "Period.OutOfPlay.PostGoalTimelineCelebration";
inline constexpr std::string_view kReplayState = "Period.OutOfPlay.Replay";
inline constexpr std::string_view kPrepareFaceoffState = "Period.OutOfPlay.PrepareFaceoff";
inline constexpr std::string_view kFaceoffState = "Period.OutOfPlay.Faceoff";
inline constexpr std::string_view kInPlayState = "Period.InPlay";
inline constexpr std::string_view kEndPeriodState = "Period.EndPeriod";
inline constexpr std::string_view kEndPeriodStatsState = "Period.EndPeriodStats";
inline constexpr std::string_view kIntervalState = "Interval";

inline constexpr std::string_view kShootoutState = "Shootout";
inline constexpr std::string_view kPrepareShootoutState = "Shootout.PrepareShootout";
inline constexpr std::string_view kShootoutSkateOnState = "Shootout.SkateOn";
inline constexpr std::string_view kShootoutInPlayState = "Shootout.InPlay";
inline constexpr std::string_view kShootoutEndPlayState = "Shootout.EndPlay";
inline constexpr std::string_view kShootoutCelebrateState = "Shootout.Celebrate";

inline constexpr std::string_view kPostMatchState = "PostMatch";
inline constexpr std::string_view kMatchResultsState = "PostMatch.MatchResults";
inline constexpr std::string_view kEndMatchState = "PostMatch.EndMatch";

inline constexpr std::array kMatchStatePaths = {
    kLoadState,
    kIntroState,
    kPeriodState,
    kStartPeriodState,
    kOutOfPlayState,
    kStopPlayNormalState,
    kStopPlaySuspendState,
    kStopPlayGoalState,
    kPostGoalCelebrationState,
    kReplayState,
    kPrepareFaceoffState,
    kFaceoffState,
    kInPlayState,
    kEndPeriodState,
    kEndPeriodStatsState,
    kIntervalState,
    kShootoutState,
    kPrepareShootoutState,
    kShootoutSkateOnState,
    kShootoutInPlayState,
    kShootoutEndPlayState,
    kShootoutCelebrateState,
    kPostMatchState,
    kMatchResultsState,
    kEndMatchState,
};

}  // namespace HockeyBase
