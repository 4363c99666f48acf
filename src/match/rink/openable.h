#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace HockeyBase {

/// A fixture with an open and a closed look: the gate.
class Openable : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> openObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> closedObjects;

    void Open() { UpdateActive(true); }
    void Close() { UpdateActive(false); }
    void UpdateActive(bool isOpen);
};

}  // namespace HockeyBase
