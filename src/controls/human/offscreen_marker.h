#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Camera;
}

/// Where and how large to mark a skater whom the camera does not show. Positions are on the rink.
namespace HockeyBase::OffscreenMarker {

/// Where the line from him to the middle of the picture comes into view.
Engine::Vector2 PositionFor(const Engine::Camera& camera, Engine::Vector2 skater);
/// The further he is from the marker, the smaller it is.
float ScaleAt(float distance);

}  // namespace HockeyBase::OffscreenMarker
