#pragma once

#include "engine/render/renderers/ribbon.h"

namespace Engine {

/// A ribbon from its object back along the way it came.
///
///     TrailRenderer: {Duration: 0.3, EndWidth: 0, EndColor: "#FFFFFF00", Materials: [...]}
class TrailRenderer : public Ribbon {
public:
    float Duration = 0.5f;  ///< seconds of game time
    float MinVertexDistance = 0.1f;
    bool Emitting = true;

    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vector3 position;
        float time;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void CollectPoints(std::vector<Vector3>& points) const override;

    std::vector<Mark> _marks;  ///< oldest first
};

}  // namespace Engine
