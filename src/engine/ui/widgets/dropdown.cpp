/*
 * A click on the drop-down makes one button for each option under the list's content, shows the
 * popup, and sizes and scrolls the list to the chosen entry. A click on such a button closes the
 * popup and then stores its index. The popup's active flag is the only record of whether the list
 * is open, and it decides whether the claim on Back has to be given up. The caption is rewritten
 * from the options in every LateUpdate, so SetValue doesn't touch it.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigator.h"

#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Engine::UI {

ENGINE_TYPE(Dropdown, Control)
    .Field("Options", &Dropdown::Options)
    .Field("Value", &Dropdown::_value)
    .Field("OnValueChanged", &Dropdown::OnValueChanged)
    .Field("maxListHeight", &Dropdown::_maxListHeight)
    .Field("chosenColor", &Dropdown::_chosenColor)
    .Field("caption", &Dropdown::_caption, kRequired)
    .Field("popup", &Dropdown::_popup, kRequired)
    .Field("list", &Dropdown::_list, kRequired)
    .Field("itemTemplate", &Dropdown::_itemTemplate, kRequired)
    .Method("SetValue", &Dropdown::SetValue)
    .Method("Close", &Dropdown::Close);

void Dropdown::SetValue(int value) {
    // The inner max keeps the upper bound at 0 when there are no options, so the range never turns
    // over. With three options, 7 becomes 2.
    value = Clamp(value, 0, std::max(static_cast<int>(Options.size()) - 1, 0));
    if (std::exchange(_value, value) != value) OnValueChanged(value);
}

void Dropdown::Open() {
    // Clears the items of an earlier opening, which OnDisable leaves behind.
    Close();
    for (int index = 0; const std::string& option : Options) {
        Button& item = Instantiate(_itemTemplate, &_list->Content->Object());
        item.Object().SetName(option);
        Text& label = *item.Object().GetComponentInChildren<Text>();
        label.SetValue(option);
        if (index == _value) label.Color = _chosenColor;
        item.OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        ++index;
    }
    _popup->SetActive(true);
    NoteBackTaken(true);
    PlaceList();
}

void Dropdown::Close() {
    if (_popup->IsActiveSelf()) NoteBackTaken(false);
    _popup->SetActive(false);
    for (SceneObject* item : _list->Content->Object().Children()) {
        item->SetActive(false);
        Destroy(item);
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // Unlike Close, this leaves the items in place; the next Open removes them.
    if (_popup && _popup->IsActiveSelf()) NoteBackTaken(false);
    if (_popup) _popup->SetActive(false);
}

void Dropdown::LateUpdate() {
    // Back closes the list, and only the list.
    if (_popup->IsActiveSelf() && EventSystem::Current() &&
        (Input::KeyDown(Key::Escape) || Input::KeyDown(Key::PadB))) {
        Close();
    }
    const auto index = static_cast<std::size_t>(_value);
    _caption->SetValue(index < Options.size() ? Options[index] : "");
}

/// Below the drop-down, or above it where the screen ends too soon.
void Dropdown::PlaceList() {
    // The items are new, so the layout runs now, before the content's height is read.
    ArrangeTree(*_popup);
    RectTransform& list = RectTransform::Of(_list->Object());
    RectTransform& own = RectTransform::Of(Object());
    list.Size.y = std::min(_list->Content->Rect().Height(), _maxListHeight);
    const bool fitsBelow = own.LocalToScreen(own.Rect().Min - Vector2(0.0f, list.Size.y)).y >= 0.0f;
    const float edge = fitsBelow ? 0.0f : 1.0f;
    list.SetAnchors({0.0f, edge}, {1.0f, edge});
    list.SetPivot({0.5f, 1.0f - edge});

    const float last = static_cast<float>(Options.size()) - 1.0f;
    // InverseLerp runs backwards because 1 is the top: with five options, index 0 gives 1, index 1
    // gives 0.75 and index 4 gives 0.
    _list->SetNormalizedPosition({0.0f, InverseLerp(last, 0.0f, static_cast<float>(_value))});
}

}  // namespace Engine::UI
