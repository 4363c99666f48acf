#pragma once

#include "engine/content/asset.h"
#include "engine/math/vector.h"

namespace HockeyBase {

/// A goalie's reach in one stance. Each radius is half a box around his skates, across and up.
class GoalieSaveParameters : public Engine::Asset {
public:
    float speedFactor = 1.0f;
    Engine::Vector2 saveCalculatingRadius;  ///< the box that the save matrices and poses span
    Engine::Vector2 savePossibleRadius;     ///< beyond it he cannot save
    Engine::Vector2 saveAttemptRadius;      ///< beyond it he does not try
};

}  // namespace HockeyBase
