/*
 * Measures time since entry and leaves once the duration is reached, plainly or behind a
 * transition.
 */
#include "match/states/match_state_timeout.h"

#include "engine/core/time.h"

namespace HockeyBase {

float MatchStateTimeout::CurrentTime() const {
    return Realtime ? Engine::Time::RealSinceStart() : Engine::Time::Now();
}

void MatchStateTimeout::OnEnter() {
    MatchStateBase::OnEnter();
    _startTime = CurrentTime();
    _transitionCalled = false;
}

void MatchStateTimeout::OnUpdate() {
    if (ElapsedTime() < TimeoutDuration) return;
    if (!TransitionOnTimeout) {
        Leave();
    } else if (!_transitionCalled && !IsTransitionRunning()) {
        // Later updates may still come here, overdue, until the transition has ended the state;
        // the flag keeps them from starting another.
        _transitionCalled = true;
        LeaveBehindTransition();
    }
}

}  // namespace HockeyBase
