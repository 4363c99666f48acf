#pragma once

#include "engine/ui/modifier.h"
#include "engine/ui/pointer.h"

namespace Engine::UI {

/// What all widgets share: they sink and darken under a finger, and dim while out of use.
class Control : public Modifier, public PressHandler {
public:
    bool Interactable = true;
    float PressedScale = 0.96f;

    /// Also asks the canvas groups above.
    bool IsInteractable() const;

    /// Sinks and darkens it for a moment, as a tap does: for a click by key or pad.
    void ShowPress();

    void OnPointerPress(const PointerEvent&) override;
    void OnPointerRelease(const PointerEvent&) override;
    void OnEnable() override;
    void OnDisable() override;
    void Modify(Appearance& appearance) override;

private:
    int _fingersDown = 0;
    float _releasedAt = -1.0f;
};

}  // namespace Engine::UI
