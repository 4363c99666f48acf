#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/service.h"

namespace Online {

/// What a phone's own tracking question looks like, drawn here since a desktop has none. It opens
/// whenever the system is asked for the permission, and its buttons give the system its answer.
class SystemTrackingDialog : public Engine::Service<SystemTrackingDialog> {
public:
    std::string DialogTemplate;

    void OnAllowPressed();
    void OnDenyPressed();
    bool IsShowing() const { return _dialog; }

private:
    void Update() override;
    void Answer(bool allowed);

    Engine::Ref<Engine::SceneObject> _dialog;
};

/// The dialog's buttons, which hand the answer to the one that opened it.
class SystemTrackingAnswer : public Engine::Component {
public:
    void Allow();
    void Deny();
};

}  // namespace Online
