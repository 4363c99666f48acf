#pragma once

#include "presentation/cinematics/timeline_control_base.h"

namespace HockeyBase {

/// A celebration of a goal or a win, bound anew each time. "Home" player tracks are for the side
/// that celebrates; "Home" camera tracks film the +z end and "Away" ones the other.
class TimelineControlCelebrationGoal : public TimelineControlBase {
public:
    std::string LightShowTrackName;  ///< whole name; it plays when the home side celebrates

    void Setup(Match* match,
               std::shared_ptr<Engine::PlayableAsset> overridePlayable = nullptr) override;
    void Play() override;
    /// Otherwise it is the side that scored last.
    void SetCelebratingTeam(const Team* team);

private:
    void OnGoalScored(const ScoredGoalInfo& goal);
    void SetupCamera(const Engine::TimelineTrack& track);
    void SetupLightShow(const Engine::TimelineTrack& track);
    void SetupPlayer(const Engine::TimelineTrack& track, Match::TeamType trackTeam);

    bool _invertTeamBindings = false;  ///< the away side celebrates
};

}  // namespace HockeyBase
