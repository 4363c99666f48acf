#pragma once

#include "engine/scene/component.h"

namespace Shell {

/// Scales each child that has a preferred size to fit inside this object's rectangle.
class RescaleContainer : public Engine::Component {
public:
    void RecalculateScale();

private:
    void OnStart() override { RecalculateNowAndNextFrame(); }
    void OnEnable() override { RecalculateNowAndNextFrame(); }
    void OnChildrenChanged() override { RecalculateNowAndNextFrame(); }
    /// A layout above may not have given the container its size yet.
    void RecalculateNowAndNextFrame();
};

}  // namespace Shell
