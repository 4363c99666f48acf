#pragma once

#include "engine/scene/component.h"

namespace HockeyBase {

/// A trigger volume that cares only for the puck.
class PuckTrigger : public Engine::Component {
public:
    void OnCreate() override;

protected:
    virtual void OnPuckEntered() = 0;
};

}  // namespace HockeyBase
