#pragma once

#include "presentation/cinematics/timeline_control_base.h"

namespace HockeyBase {

/// The cinematic before the first faceoff. A player track names a team and a position. Camera and
/// goalie tracks come in variations, "Variation1" onwards, of which one is drawn for the match.
class TimelineControlIntro : public TimelineControlBase {
public:
    void Setup(Match* match,
               std::shared_ptr<Engine::PlayableAsset> overridePlayable = nullptr) override;

private:
    void SetupCameras(const Engine::TimelineTrack& track, int variation);
    void SetupPlayer(const Engine::TimelineTrack& track, Match::TeamType team, int goalieVariation);
};

}  // namespace HockeyBase
