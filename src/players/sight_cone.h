#pragma once

#include "engine/math/vector.h"

namespace HockeyBase {

/// The slice of ice in which somebody is in the way from one point to another: within a half angle
/// of the line, and no farther than its end.
class SightCone {
public:
    SightCone(Engine::Vector2 from, Engine::Vector2 to, float halfAngle)
        : _from(from),
          _direction(Engine::Normalized(to - from)),
          _sqrLength(Engine::SqrLength(to - from)),
          _cosine(std::cos(halfAngle * Engine::kDegToRad)) {}

    bool Contains(Engine::Vector2 point) const {
        const Engine::Vector2 offset = point - _from;
        const float sqrDistance = Engine::SqrLength(offset);
        return sqrDistance <= _sqrLength &&
               Engine::Dot(offset, _direction) >= _cosine * std::sqrt(sqrDistance);
    }

private:
    Engine::Vector2 _from;
    Engine::Vector2 _direction;
    float _sqrLength;
    float _cosine;
};

}  // namespace HockeyBase
