#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Engine::UI {

class Button;
class ScrollView;
class Text;

/// Shows one of its options, and a list of them all when it is clicked.
class Dropdown : public Control {
public:
    std::vector<std::string> Options;
    Event<int> OnValueChanged;  ///< raised on every change, by a click or by code

    /// The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int value);
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <class>
    friend struct TypeTable;

    void PlaceList();

    int _value = 0;
    float _maxListHeight = 480.0f;
    Ref<Text> _caption;
    Ref<SceneObject> _popup;  ///< the list, and behind it what catches a click elsewhere
    Ref<ScrollView> _list;
    Ref<Button> _itemTemplate;
    Color _chosenColor = Color::FromHex(0x5CC8FF);
};

}  // namespace Engine::UI
