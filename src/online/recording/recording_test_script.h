#pragma once

#include "engine/scene/component.h"

namespace WexmoorPackages::Analytics {

class GameplayRecorder;

/// A recording without a match, for testers: its object slides along x for a thousand frames as
/// "testscript", and the recording goes to the uploader like any other.
class TestScript : public Engine::Component {
public:
    static constexpr int kFrames = 1000;
    static constexpr float kStepPerFrame = 2.5f;  ///< units along x

    Engine::Ref<GameplayRecorder> Recorder;

private:
    void OnStart() override;
    void Update() override;

    int _frameCount = 0;
};

}  // namespace WexmoorPackages::Analytics
