#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Engine::UI {

class Graphic;

/// On or off. It belongs to the nearest `ToggleGroup` above it, if there is one.
class Toggle : public Control {
public:
    /// Raised on every change, by a click or by code. In a group the one going off comes first.
    Event<bool> OnValueChanged;
    Event<> OnSwitchedOn;
    std::vector<Ref<SceneObject>> ShownWhenOn;
    std::vector<Ref<SceneObject>> ShownWhenOff;
    /// One more object to show while it is on, for the user of a template that sets the lists.
    Ref<SceneObject> Page;
    /// Takes one of the two colours.
    Ref<Graphic> Label;
    Color LabelColorWhenOn = Color::FromHex(0x0B1424);
    Color LabelColorWhenOff = kWhite;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotice(bool on);

    void OnEnable() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    template <class>
    friend struct TypeTable;

    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
};

/// Keeps at most one of the toggles below it on. It works while hidden too.
class ToggleGroup : public Component {
public:
    /// Whether a click on the toggle that is on switches it off.
    bool AllowSwitchOff = false;
    /// Whether a step off the row marks the main button lying that way before any nearer control,
    /// as a row of tabs leads into the page that it shows.
    bool LeadsToMainButton = false;

    /// In the order of the tree, inactive ones included.
    std::vector<Toggle*> Toggles() const;
    Toggle* ActiveToggle() const;
};

}  // namespace Engine::UI
