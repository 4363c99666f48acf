#pragma once

#include "match/states/match_state_base.h"

namespace HockeyBase {

/// Leaves by itself after a time; never during its entry, even with a duration of 0.
class MatchStateTimeout : public MatchStateBase {
public:
    float TimeoutDuration = 0.0f;  ///< seconds
    bool Realtime = false;         ///< count real time, which a pause does not stop
    bool TransitionOnTimeout = false;

    float CurrentTime() const;
    float ElapsedTime() const { return CurrentTime() - _startTime; }
    /// Negative once overdue.
    float TimeRemaining() const { return TimeoutDuration - ElapsedTime(); }

    void OnEnter() override;
    void OnUpdate() override;

private:
    float _startTime = 0.0f;
    bool _transitionCalled = false;
};

}  // namespace HockeyBase
