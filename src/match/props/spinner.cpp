/*
 * Steps an object around z from a routine that loops until its handle is stopped.
 */
#include "match/props/spinner.h"

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"

namespace HockeyBase {

ENGINE_TYPE(Spinner, Engine::Component)
    .Field("Divisions", &Spinner::Divisions)
    .Field("PositiveRotation", &Spinner::PositiveRotation)
    .Field("TimePerRotation", &Spinner::TimePerRotation);

Engine::Routine Spinner::Spin() {
    for (int index = 0;;) {
        // Read afresh for each step; the floor of 1 keeps the modulo and division below from
        // dividing by zero.
        const int divisions = std::max(Divisions, 1);
        index = (index + 1) % divisions;
        // With 12 divisions, index 1 gives 30 degrees and index 11 gives 330, then it wraps to 0.
        const float degrees = 360.0f * static_cast<float>(index) / static_cast<float>(divisions);
        Object().SetLocalRotation(Engine::FromEuler(0, 0, PositiveRotation ? degrees : -degrees));
        co_await Engine::WaitForSeconds(TimePerRotation);
    }
}

}  // namespace HockeyBase
