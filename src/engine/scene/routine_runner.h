#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Engine {

/// Resumes the routines that components have started, in the order they were started.
class RoutineRunner {
public:
    enum class Moment { AfterUpdates, EndOfFrame };

    /// Notes the routine in `ownersRoutines` before its first step, which may already stop them.
    RoutineHandle Start(Component& owner, Routine routine,
                        std::vector<RoutineHandle>& ownersRoutines);
    void Resume(Moment moment);
    /// Frees the routines that have ended, with their local variables.
    void Sweep();

private:
    static void Step(RoutineHandle::Run& run);

    std::vector<std::shared_ptr<RoutineHandle::Run>> _runs;
};

}  // namespace Engine
