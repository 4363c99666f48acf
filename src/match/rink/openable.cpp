/*
 * Switches a fixture between two looks by activating one list of objects and deactivating the
 * other; a null entry is skipped, and an object in both lists follows the closed one, set last.
 */
#include "match/rink/openable.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(Openable, Engine::Component)
    .Field("openObjects", &Openable::openObjects)
    .Field("closedObjects", &Openable::closedObjects)
    .Method("Open", &Openable::Open)
    .Method("Close", &Openable::Close);

void Openable::UpdateActive(bool isOpen) {
    for (Engine::SceneObject* object : openObjects) {
        if (object) object->SetActive(isOpen);
    }
    for (Engine::SceneObject* object : closedObjects) {
        if (object) object->SetActive(!isOpen);
    }
}

}  // namespace HockeyBase
