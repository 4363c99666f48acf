#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/timeline/playable_asset.h"

namespace HockeyBase {

class StadiumLightManager;

/// Is bound to the stadium's `StadiumLightManager`.
class LightShowPlayableTrack : public Engine::TimelineTrack {};

/// The stadium's goal lights for as long as its clip plays, and the match's lights after it.
class GoalLightsPlayableBehaviour : public Engine::PlayableBehaviour {
public:
    void ProcessFrame(Engine::Component* binding) override;
    void OnPause() override;

private:
    Engine::Ref<StadiumLightManager> _lights;
};

class GoalLightsPlayableClip : public Engine::TimelineClip {
public:
    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable(
        const Engine::TimelinePlayer&) const override {
        return std::make_unique<GoalLightsPlayableBehaviour>();
    }
};

}  // namespace HockeyBase
