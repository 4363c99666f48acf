#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {
struct IKGoals;
}

namespace HockeyBase {

/// Turns the head and pulls the hands towards world points, on top of what the model plays. The
/// goals stay until they are overwritten or reset.
class HockeyPlayerIK : public Engine::Component {
public:
    Engine::Vector3 desiredLookAt;
    float desiredLookAtWeight = 0.0f;
    Engine::Vector3 desiredLeftHandPosition;
    float desiredLeftHandWeight = 0.0f;
    Engine::Vector3 desiredRightHandPosition;
    float desiredRightHandWeight = 0.0f;

    void ResetIK();

    void OnStart() override;

private:
    void OnIKPass(Engine::IKGoals& goals) const;
};

}  // namespace HockeyBase
