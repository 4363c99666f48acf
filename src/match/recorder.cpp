/*
 * Gives the recorder interface its type entry and applies one enabled state to a whole list of
 * components.
 */
#include "match/recorder.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(IRecorder, Engine::Component);

void EnableBehaviours(const std::vector<Engine::Ref<Engine::Component>>& behaviours, bool enabled) {
    for (Engine::Component* behaviour : behaviours) {
        if (behaviour) behaviour->SetEnabled(enabled);
    }
}

}  // namespace HockeyBase
