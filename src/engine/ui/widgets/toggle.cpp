/*
 * A toggle's state changes in Set, which switches off the others of its group, updates the visuals
 * and then raises the events if asked to. The group holds no state: it searches the tree on each
 * call, so toggles added later take part without being registered.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/core/type_table.h"
#include "engine/ui/drawing/graphic.h"

namespace Engine::UI {

ENGINE_TYPE(Toggle, Control)
    .Field("IsOn", &Toggle::_isOn)
    .Field("OnValueChanged", &Toggle::OnValueChanged)
    .Field("OnSwitchedOn", &Toggle::OnSwitchedOn)
    .Field("ShownWhenOn", &Toggle::ShownWhenOn)
    .Field("ShownWhenOff", &Toggle::ShownWhenOff)
    .Field("Page", &Toggle::Page)
    .Field("Label", &Toggle::Label)
    .Field("LabelColorWhenOn", &Toggle::LabelColorWhenOn)
    .Field("LabelColorWhenOff", &Toggle::LabelColorWhenOff)
    .Method("SetIsOn", &Toggle::SetIsOn);

ENGINE_TYPE(ToggleGroup, Component)
    .Field("AllowSwitchOff", &ToggleGroup::AllowSwitchOff)
    .Field("LeadsToMainButton", &ToggleGroup::LeadsToMainButton);

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotice(bool on) {
    Set(on, false);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    // A loaded _isOn hasn't gone through Set, so the visuals are brought into line here.
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const auto* group = Object().GetComponentInParent<ToggleGroup>();
    // This holds for clicks only; SetIsOn(false) can still leave a group with none on.
    const bool mustStayOn = _isOn && group && !group->AllowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    // Stored before the others go off, so their handlers already find this one on. The nested
    // calls pass false and so never look for a group.
    _isOn = on;
    if (const auto* group = on ? Object().GetComponentInParent<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    ShowState();
    if (!notify) return;
    OnValueChanged(on);
    if (on) OnSwitchedOn();
}

void Toggle::ShowState() {
    if (Label) Label->Color = _isOn ? LabelColorWhenOn : LabelColorWhenOff;
    if (Page) Page->SetActive(_isOn);
    for (SceneObject* object : ShownWhenOn) {
        if (object) object->SetActive(_isOn);
    }
    for (SceneObject* object : ShownWhenOff) {
        if (object) object->SetActive(!_isOn);
    }
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    auto toggles = Object().GetComponentsInChildren<Toggle>(Inactive::Include);
    // Drops toggles that sit under a nested group, since those belong to that one.
    std::erase_if(toggles, [this](const Toggle* toggle) {
        return toggle->Object().GetComponentInParent<ToggleGroup>() != this;
    });
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto toggles = Toggles();
    const auto active = std::ranges::find_if(toggles, &Toggle::IsOn);
    return active == toggles.end() ? nullptr : *active;
}

}  // namespace Engine::UI
