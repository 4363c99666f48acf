#include "engine/ui/navigator.h"

#include <algorithm>
#include <utility>

#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/navigator_reach.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"

namespace Engine::UI {

ENGINE_TYPE(SubmitButton, Component);
ENGINE_TYPE(Sells, Component);
ENGINE_TYPE(NoNavigation, Component);
ENGINE_TYPE(BesideEveryScreen, Component);
ENGINE_TYPE(TakesTheMark, Component);

namespace {

/// After the updates, so that a screen that answers the same key with an action of its own finds
/// itself as it was when the key went down.
const FrameSystem kStep(FramePhase::Animation, [] { Navigator::Instance().Step(); }, 100);

constexpr float kStickThreshold = 0.5f;
constexpr float kFirstRepeatSeconds = 0.4f;
constexpr float kRepeatSeconds = 0.12f;
/// How far the mark stands outside its control, in units of the control's canvas.
constexpr float kMarkMargin = 10.0f;
/// How long a control given the mark may take to come within reach, as a panel slides in.
constexpr float kAwaitSeconds = 1.0f;

struct Changes {
    int count = 0;
};

struct BackTakers {
    int count = 0;
    std::int64_t releasedInFrame = -1;
};

bool IsEditingText(const Control* control) {
    const auto* field = dynamic_cast<const TextField*>(control);
    return field && field->IsEditing();
}

}  // namespace

using namespace Reach;

int ControlChanges() {
    return PerApplication<Changes>().count;
}

void NoteControlChange() {
    ++PerApplication<Changes>().count;
}

bool IsBackTakenByWidget() {
    const BackTakers& takers = PerApplication<BackTakers>();
    return takers.count > 0 || takers.releasedInFrame == Time::FrameCount();
}

void NoteBackTaken(bool taken) {
    BackTakers& takers = PerApplication<BackTakers>();
    takers.count += taken ? 1 : -1;
    if (!taken) takers.releasedInFrame = Time::FrameCount();
}

Navigator& Navigator::Instance() {
    return PerApplication<Navigator>();
}

Control* Navigator::Focused() const {
    return _focus.Get();
}

void Navigator::Focus(Control& control) {
    // Led to another screen, as a guide's step leads it to the control it asks for, the mark leaves
    // the one it stood on to be found again when its screen is gone back to.
    if (_focus && _focus.Get() != &control && ScreenOf(*_focus) != ScreenOf(control))
        RememberCovered();
    _awaited = &control;
    _awaitUntil = Time::RealSinceStart() + kAwaitSeconds;
    Mark(control);
}

void Navigator::Mark(Control& control) {
    _focus = &control;
    _focusRect = ScreenRect(control.Object());
    _focusCanvas = CanvasOf(control);
    _focusScreen = const_cast<SceneObject*>(ScreenOf(control));
    if (auto* scroller = control.Object().GetComponentInParent<ScrollView>()) {
        scroller->ShowInView(RectTransform::Of(control.Object()));
    }
    if (_marking) ShowMark();
}

void Navigator::OnPointerPressed(Control& control) {
    if (ControlOf(&control.Object()) != &control) return;
    _waiting.reset();
    std::erase_if(_covered,
                  [&](const Covered& covered) { return covered.control.Get() == &control; });
    _focus = &control;
    _focusRect = ScreenRect(control.Object());
    _focusCanvas = CanvasOf(control);
    _focusScreen = const_cast<SceneObject*>(ScreenOf(control));
    if (_marking) ShowMark();
}

Navigator::Command Navigator::ReadCommand() {
    using Input::KeyDown;
    using Input::KeyHeld;
    // A bare application, without the game's inputs, is not navigated.
    if (!Input::HasInput("Submit")) return Command::None;
    if (KeyDown(Key::Tab)) {
        const bool back = KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift);
        return back ? Command::Previous : Command::Next;
    }
    // The match's "Submit" also takes the pass keys, which a player still presses as a match ends:
    // in the menus only Return, Space and A choose.
    if (KeyDown(Key::Return) || KeyDown(Key::Space) || KeyDown(Key::PadA)) return Command::Submit;

    const float stickX = Input::RawAxis("PadLeftX");
    const float stickY = Input::RawAxis("PadLeftY");
    Command held = Command::None;
    if (KeyHeld(Key::Up) || KeyHeld(Key::PadUp) || stickY < -kStickThreshold) held = Command::Up;
    if (KeyHeld(Key::Down) || KeyHeld(Key::PadDown) || stickY > kStickThreshold)
        held = Command::Down;
    if (KeyHeld(Key::Left) || KeyHeld(Key::PadLeft) || stickX < -kStickThreshold)
        held = Command::Left;
    if (KeyHeld(Key::Right) || KeyHeld(Key::PadRight) || stickX > kStickThreshold)
        held = Command::Right;

    const float now = Time::RealSinceStart();
    if (held != _held) {
        _held = held;
        _repeatAt = now + kFirstRepeatSeconds;
        return held;
    }
    if (held == Command::None || now < _repeatAt) return Command::None;
    _repeatAt = now + kRepeatSeconds;
    return held;
}

void Navigator::Step() {
    const bool enabled = EventSystem::Current() != nullptr;
    if (!enabled) {
        _wasEnabled = false;
        _held = Command::None;
        HideMark();
        return;
    }
    // The keys that end the typing must not also click the field again.
    const bool editing = IsEditingText(_focus.Get());
    if (std::exchange(_wasEditing, editing) || editing) return;
    const Command command = ReadCommand();
    // A control given the mark on its way in is looked for until it comes, or a key takes over.
    if (_awaited && (command != Command::None || Time::RealSinceStart() >= _awaitUntil))
        _awaited = nullptr;
    const bool mustLook = !std::exchange(_wasEnabled, true) || _seenChanges != ControlChanges() ||
                          (_focus && !IsUsable(_focus.Get())) || _awaited;
    if (command == Command::None && !(mustLook && _marking)) {
        // A window that changed shape lays its lists out again: the marked row stays in view.
        if (const Vector2 size = Screen::Size();
            size != std::exchange(_screenSize, size) && _marking) {
            ForceUpdateCanvases();
            KeepInView();
        }
        if (_marking) ShowMark();
        return;
    }
    // Where nothing could be worked and no control has come since, such as in a match, the keys
    // are the game's: the screen is not mustLook at again for each of them.
    if (!mustLook && _candidates.empty()) return;
    Gather();
    const Control* before = _focus.Get();
    Validate();
    EnterNewPart();
    // A marked row that the list has left partly out of view, as after the window changed shape,
    // is brought back into it before the next way is looked for from it.
    if (KeepInView()) {
        Gather();
        Validate();
    }
    Resume(command);
    const bool moved = _focus.Get() != before;

    switch (command) {
        case Command::None: break;
        case Command::Submit:
            if (!_focus) break;
            // A field opens for typing only by a key that types nothing itself: Space, J or Z
            // pressed for the game, as a match ends, would otherwise start the typing of the
            // keys that follow.
            if (dynamic_cast<TextField*>(_focus.Get()) && !Input::KeyDown(Key::Return) &&
                !Input::KeyDown(Key::PadA)) {
                _marking = true;
                break;
            }
            if (_marking ? moved : !IsMainButton(*_focus)) {
                _marking = true;
                break;
            }
            _focus->ShowPress();
            Guarded(*_focus, [&] {
                _focus->OnPointerClick(
                    PointerEvent{.Position = ScreenRect(_focus->Object()).Center()});
            });
            break;
        case Command::Next:
        case Command::Previous:
            if (Control* next = Following(command == Command::Next ? 1 : -1); next && _marking) {
                Mark(*next);
            }
            _marking = true;
            break;
        default:
            if (_marking && !moved && !Adjusts(command)) {
                if (Control* next = Beside(command)) Mark(*next);
            }
            _marking = true;
            break;
    }
    if (_marking && _focus) {
        ShowMark();
    } else {
        HideMark();
    }
}

void Navigator::ShowMark() {
    if (!_focus || !_focus->IsActiveAndEnabled()) return HideMark();
    if (!_mark) {
        _mark = &Instantiate("ui/focus_mark");
        _mark->SetName("NavigatorMark");
    }
    SceneObject* ring = _mark->FindDescendant("Ring");
    if (!ring) return;
    const auto* canvas = _mark->GetComponent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const Box rect = ScreenRect(_focus->Object());
    RectTransform& place = RectTransform::Of(*ring);
    place.SetAnchors({0, 0}, {0, 0});
    place.SetPivot({0, 0});
    place.Position = rect.Min / scale - Vector2(kMarkMargin);
    place.Size = rect.Size() / scale + Vector2(2 * kMarkMargin);
    _mark->SetActive(true);
}

void Navigator::HideMark() {
    if (_mark) _mark->SetActive(false);
}

}  // namespace Engine::UI
