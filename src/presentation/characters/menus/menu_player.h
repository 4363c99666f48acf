#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace HockeyBase {

/// A figure standing in a menu: he idles at a pace of his own, with a flourish now and then.
class MenuPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> PlayerAnimator;  ///< his own object's, if left out
    float MinimumTimeBetweenSpotAnims = 10.0f;     ///< seconds
    float MaximumTimeBetweenSpotAnims = 60.0f;
    float MinimumSpeedMultiplier = 0.9f;
    float MaximumSpeedMultiplier = 1.1f;
    std::string SpotTriggerName = "DoSpot";
    std::string SpeedMultiplierName = "SpeedVariance";
    std::vector<std::string> InitialAnimStates;
    std::string desiredIdleAnimation;  ///< the one chosen last

    /// Starts an idle other than `excludeIndex` if there is one, and returns its index.
    int ResetAnimations(int excludeIndex);

    void OnStart() override;
    void Update() override;

private:
    Engine::Animator& GetAnimator();
    int ConfigureIdle(int excludeIndex);
    void SetRandomSpeedVariation();
    void SetRandomSpotTimer();

    float _currentSpotTimer = 0.0f;
};

}  // namespace HockeyBase
