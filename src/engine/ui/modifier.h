#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine::UI {

/// What an object inherits from the objects above it when it is drawn or pointed at.
struct Appearance {
    Matrix4 ToCanvas{1.0f};  ///< to screen pixels, or to a world canvas's own space
    Color Tint{1.0f, 1.0f, 1.0f, 1.0f};
    Box Clip = kEverywhere;
    int SortOrder = 0;
    bool BlocksPointer = true;

    bool operator==(const Appearance&) const = default;
};

/// A component that changes how its object and everything below it appears.
class Modifier : public Component {
public:
    /// Called only while the component is enabled.
    virtual void Modify(Appearance& appearance) = 0;

protected:
    /// Shifts the branch, and scales it about its centre, for the eye only.
    void Nudge(Appearance& appearance, Vector2 offset, float scale) const;
};

/// Fades a whole branch, or takes it out of reach. Nested groups multiply.
class CanvasGroup : public Modifier {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksPointer = true;

    void Modify(Appearance& appearance) override;
};

/// Hides whatever lies outside its object's rectangle, from the eye and from the pointer.
class Mask : public Modifier {
public:
    void Modify(Appearance& appearance) override;
};

/// Fades and slides a branch in whenever it is shown, on unscaled time. It changes no transform.
///
///     Entrance: {From: [0, -60], Duration: 0.2}
class Entrance : public Modifier {
public:
    Vector2 From{};  ///< where it starts, from where it belongs
    float FromScale = 1.0f;
    float Duration = 0.2f;  ///< seconds

    void OnEnable() override;
    void Modify(Appearance& appearance) override;

private:
    float _shownAt = 0.0f;
};

/// Draws the eye to a branch by rocking it to and fro, on unscaled time. It changes no transform.
class Pulse : public Modifier {
public:
    Vector2 Sway{};
    float Swell = 0.0f;   ///< 0.1 grows by a tenth
    float Period = 1.0f;  ///< seconds

    void Modify(Appearance& appearance) override;
};

}  // namespace Engine::UI
