#pragma once

#include <memory>

#include "engine/timeline/playable_asset.h"

namespace HockeyBase {

class StadiumLightManager;

/// Is bound to the stadium's `StadiumLightManager`.
class LightShowPlayableTrack : public Engine::TimelineTrack {};

/// Switches on the stadium's goal lights as its clip begins. The match puts them out again as it
/// leaves the celebration, which may be skipped long before its timeline ends.
class GoalLightsPlayableBehaviour : public Engine::PlayableBehaviour {
public:
    void ProcessFrame(Engine::Component* binding) override;

private:
    bool _played = false;
};

class GoalLightsPlayableClip : public Engine::TimelineClip {
public:
    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(
        const Engine::TimelinePlayer&) const override {
        return std::make_unique<GoalLightsPlayableBehaviour>();
    }
};

}  // namespace HockeyBase
