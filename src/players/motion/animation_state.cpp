/*
 * Registers the names of the poses with the engine's type table.
 */
#include "players/motion/animation_state.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

// The names follow the enum's numbers across the groups: nine, then six, which brings Crouch to
// 15. A new pose needs its name at the matching place.
ENGINE_ENUM(AnimationState)
    .Values({"Skate", "Stop", "Turn180", "Pass", "WristShot", "SlapShot", "SlapShotRelease",
             "Clearance", "Faceoff"})
    .Values({"PokeCheck", "BodyCheck", "PokeCheckedKeep", "BodyCheckedKeep", "PokeCheckedLose",
             "BodyCheckedLose"})
    .Values({"Crouch", "Butterfly", "GoalieSave", "GoalieHoldToChest", "GoalieSmotherPuck"})
    .Values({"FaceoffReady", "Celebrate", "EndGameCelebrate", "SlapShotCancel", "GoalieWarmUp"});

}  // namespace HockeyBase
