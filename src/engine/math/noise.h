#pragma once

namespace Engine {

/// Smooth noise in about 0 to 1; exactly 0.5 where both coordinates are whole.
float GradientNoise(float x, float y);

}  // namespace Engine
