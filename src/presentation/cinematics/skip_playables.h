#pragma once

#include <string>

#include "presentation/cinematics/templated_clip.h"

namespace HockeyBase {

class SkipPlayableTrack : public Engine::TimelineTrack {};

/// Its start is a point that the user can skip to; it does nothing as it plays.
class SkipPlayableClip : public TemplatedClip<Engine::PlayableBehaviour> {
public:
    std::string SkipName;
};

}  // namespace HockeyBase
