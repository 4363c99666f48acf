#pragma once

#include "controls/input/control_action.h"
#include "engine/scene/component.h"

namespace WexmoorGameControls {

/// What panels and joypads share: the hub switches them on and off, hides the canvas on their
/// object while it is paused, and has the canvas group there fade while they are idle.
class FadingControl : public Engine::Component {
public:
    bool Enabled() const { return _switchedOn; }
    void SetFadeOutSettings(const FadeSettings& fade) { _fade = fade; }
    void SetCanvasVisiblity(bool visible);

protected:
    /// False if it is in that state already, its object included.
    bool WouldChange(bool on) const {
        return on != _switchedOn || _switchedOn != IsActiveAndEnabled();
    }
    void Switch(bool on);
    void FadeFor(float idleSeconds);

private:
    bool _switchedOn = false;
    FadeSettings _fade;
};

}  // namespace WexmoorGameControls
