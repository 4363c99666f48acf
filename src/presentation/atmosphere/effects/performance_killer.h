#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

/// Burns processor time every frame, to see how the game behaves on a slow device.
class PerformanceKiller : public Engine::Component {
public:
    static constexpr int kMaximumSquareRootKCount = 10000;

    int SquareRootKCount = 0;  ///< thousands of square roots a frame

private:
    void Update() override;

    float _rootValue = 0.0f;
};

}  // namespace HockeyBase
