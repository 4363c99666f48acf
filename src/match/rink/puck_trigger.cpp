/*
 * Forwards trigger entries by objects tagged "Puck" to the derived class's handler.
 */
#include "match/rink/puck_trigger.h"

#include "engine/core/type_table.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(PuckTrigger, Engine::Component);

void PuckTrigger::OnCreate() {
    // Each collider is hooked separately, so entering two volumes of one object calls the handler
    // twice.
    for (Engine::Collider* volume : Object().GetComponents<Engine::Collider>()) {
        volume->OnTriggerEnter.Add(this, [this](Engine::Collider& other) {
            if (other.Object().Tag() == "Puck") OnPuckEntered();
        });
    }
}

}  // namespace HockeyBase
