#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Camera;
}

namespace WexmoorGameControls {

/// Where and how large to mark a skater whom the camera does not show. Positions are on the rink.
class OffscreenMarker {
public:
    /// Where the line from him to the middle of the picture comes into view.
    static Engine::Vector2 PositionFor(const Engine::Camera& camera, Engine::Vector2 skater);
    /// The further he is from the marker, the smaller it is.
    static float ScaleAt(float distance);
};

}  // namespace WexmoorGameControls
