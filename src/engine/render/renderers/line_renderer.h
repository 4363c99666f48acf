#pragma once

#include "engine/render/renderers/ribbon.h"

namespace Engine {

///     LineRenderer: {Points: [[0, 0, 0], [0, 0, 1]], StartWidth: 0.1, Materials: [materials/line]}
class LineRenderer : public Ribbon {
public:
    std::vector<Vector3> Points;
    bool UseWorldSpace = true;

private:
    void CollectPoints(std::vector<Vector3>& points) const override;
};

}  // namespace Engine
