/*
 * While editing, Update applies the typed characters to the value and then looks for a reason to
 * stop; LateUpdate copies the value to the text and places the caret after its end. SetValue is
 * the one way in for both typing and code, so the limit and the change event hold for both. The
 * editing flag goes together with the claim on Back, which is taken and given up once per session.
 */
#include "engine/ui/widgets/text_field.h"

#include "engine/ui/navigator.h"

#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/text/text.h"

namespace Engine::UI {

ENGINE_TYPE(TextField, Control)
    .Field("Value", &TextField::_value)
    .Field("CharacterLimit", &TextField::CharacterLimit)
    .Field("OnValueChanged", &TextField::OnValueChanged)
    .Field("OnEndEdit", &TextField::OnEndEdit)
    .Field("text", &TextField::_text, kRequired)
    .Field("placeholder", &TextField::_placeholder)
    .Field("caret", &TextField::_caret);

namespace {

constexpr float kBlinkSeconds = 1.0f;

}  // namespace

void TextField::SetValue(std::string value) {
    std::u32string characters = ToUtf32(value);
    // The limit counts code points, not bytes, so an accented letter in UTF-8 isn't cut in half.
    if (CharacterLimit > 0 && std::ssize(characters) > CharacterLimit) {
        characters.resize(static_cast<std::size_t>(CharacterLimit));
        value = ToUtf8(characters);
    }
    if (std::exchange(_value, value) != value) OnValueChanged(value);
}

void TextField::BeginEditing() {
    if (!std::exchange(_isEditing, true)) NoteBackTaken(true);
    _beganInFrame = Time::FrameCount();
}

void TextField::EndEditing() {
    // The flag is cleared before OnEndEdit is raised, so a handler that calls this again does
    // nothing.
    if (!std::exchange(_isEditing, false)) return;
    NoteBackTaken(false);
    OnEndEdit(_value);
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) BeginEditing();
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Being disabled ends the editing without raising OnEndEdit.
    if (std::exchange(_isEditing, false)) NoteBackTaken(false);
}

void TextField::Update() {
    // Input from the frame that began the editing is skipped, so it can neither type nor end it.
    if (!_isEditing || _beganInFrame == Time::FrameCount()) return;
    // Taken first, so that characters typed in the same frame as Return reach OnEndEdit.
    TakeTypedText();
    if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::Escape) || IsPressedElsewhere())
        EndEditing();
}

void TextField::LateUpdate() {
    _text->RichText = false;
    _text->SetValue(_value);
    if (_placeholder) _placeholder->SetActive(_value.empty() && !_isEditing);
    if (!_caret) return;

    const bool isLit = Repeat(Time::RealSinceStart(), kBlinkSeconds) < 0.6f * kBlinkSeconds;
    _caret->Object().SetActive(_isEditing && isLit);
    const Box line = _text->Rect().Rect();
    if (_isEditing) _caret->Position.x = _text->Lines().EndOfText(line).x - line.Min.x;
}

void TextField::TakeTypedText() {
    std::u32string characters = ToUtf32(_value);
    for (char32_t character : Input::TypedText()) {
        // A backspace is itself below the space character, so after removing one it is skipped by
        // the next test, as other control characters are.
        if (character == U'\b' && !characters.empty()) characters.pop_back();
        if (character < U' ' || (CharacterLimit > 0 && std::ssize(characters) >= CharacterLimit))
            continue;
        if (ValidateInput) character = ValidateInput(character);
        if (character != 0) characters.push_back(character);
    }
    SetValue(ToUtf8(characters));
}

bool TextField::IsPressedElsewhere() const {
    return std::ranges::any_of(Input::TouchEvents(), [this](const Touch& touch) {
        return touch.Phase == TouchPhase::Began &&
               !RectTransform::Of(Object()).ContainsScreenPoint(touch.Position);
    });
}

}  // namespace Engine::UI
