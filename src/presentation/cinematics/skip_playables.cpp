/*
 * Registers the skip clip and track types, with SkipName as a clip field.
 */
#include "presentation/cinematics/skip_playables.h"

#include "engine/core/type_table.h"

namespace HockeyBase {

ENGINE_TYPE(SkipPlayableClip, Engine::TimelineClip).Field("SkipName", &SkipPlayableClip::SkipName);
ENGINE_TYPE(SkipPlayableTrack, Engine::TimelineTrack);

}  // namespace HockeyBase
