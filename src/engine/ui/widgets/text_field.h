#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Engine::UI {

class RectTransform;
class Text;

/// One line that the user types. A click begins the editing; Return or a press elsewhere ends it.
class TextField : public Control {
public:
    TextField() { PressedScale = 1.0f; }

    int CharacterLimit = 0;  ///< 0 is none
    /// Gives the character to add in place of a typed one, or 0 to refuse it.
    std::function<char32_t(char32_t)> ValidateInput;
    Event<std::string> OnValueChanged;  ///< raised on every change, by typing or by code
    Event<std::string> OnEndEdit;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    bool IsEditing() const { return _isEditing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    template <class>
    friend struct TypeTable;

    void TakeTypedText();
    bool IsPressedElsewhere() const;

    std::string _value;
    Ref<Text> _text;
    Ref<SceneObject> _placeholder;
    Ref<RectTransform> _caret;  ///< a child of the text
    bool _isEditing = false;
    int _beganInFrame = 0;
};

}  // namespace Engine::UI
