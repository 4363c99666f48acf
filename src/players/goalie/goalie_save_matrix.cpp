/*
 * Turns nine grid chances into one by blending each row across and then blending the three results
 * up the box.
 */
#include "players/goalie/goalie_save_matrix.h"

namespace HockeyBase {

namespace {

/// `position` runs from -1 at `low` through `middle` to 1 at `high`.
float Blend(float low, float middle, float high, float position) {
    // With 20 at low and 60 in the middle, a position of -0.5 gives 40; the high value plays no
    // part.
    return Engine::Lerp(middle, position < 0 ? low : high, std::abs(position));
}

}  // namespace

float GoalieSaveMatrix::GetSuccessValue(Engine::Vector2 normalisedPosition) const {
    const float across = normalisedPosition.x;
    return Blend(Blend(bottomLeftSuccess, bottomMiddleSuccess, bottomRightSuccess, across),
                 Blend(centerLeftSuccess, centerMiddleSuccess, centerRightSuccess, across),
                 Blend(topLeftSuccess, topMiddleSuccess, topRightSuccess, across),
                 normalisedPosition.y);
}

}  // namespace HockeyBase
