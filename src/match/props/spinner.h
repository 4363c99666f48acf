#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

/// Turns its object about z in steps, like a busy indicator.
class Spinner : public Engine::Component {
public:
    int Divisions = 12;
    bool PositiveRotation = false;
    float TimePerRotation = 0.2f;  ///< seconds of game time for each step

    void OnEnable() override { _spinning = StartRoutine(Spin()); }
    void OnDisable() override { _spinning.Stop(); }

private:
    Engine::Routine Spin();

    Engine::RoutineHandle _spinning;
};

}  // namespace HockeyBase
