/*
 * Turns touches and the mouse wheel into calls on the handlers of the object under the pointer.
 * Each finger that is down has a PointerEvent in `_pointers`, made by Press, updated by Move and
 * removed before Release. An event goes to the nearest object, from the hit one upwards, that has
 * an active handler of the kind. Handlers may disable the system in the middle of a dispatch, so
 * the stored state is brought up to date before they are called.
 */
#include "engine/ui/event_system.h"

#include <ranges>

#include "engine/core/per_application.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/drawing/shown_graphics.h"

namespace Engine::UI {
namespace {

/// How far a finger may wander before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;

/// After the input of the frame has been sampled.
const FrameSystem kDispatch(FramePhase::Input, [] { EventSystem::Instance().Dispatch(); }, 10);

template <class Handler>
bool Handles(const Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const Handler*>(component);
}

// The search starts with the object itself. It gives null when no ancestor handles the event, and
// for a null object, which Send then ignores.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && std::ranges::none_of(object->Components(), &Handles<Handler>)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(SceneObject* object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!object) return;
    // A handler may add and destroy components.
    for (Component* component : std::vector(object->Components())) {
        // Checked just before each call, so a component that an earlier handler has disabled is
        // passed over.
        if (!Handles<Handler>(component)) continue;
        Guarded(*component, [&] { (dynamic_cast<Handler*>(component)->*method)(argument); });
    }
}

/// `canvasPoint` is in the space that the graphics' masks are in.
SceneObject* Frontmost(const std::vector<ShownGraphic>& graphics, Vector2 screenPoint,
                       Vector2 canvasPoint) {
    // The list runs from back to front, so the reverse order meets the frontmost first. Tint is
    // not tested: a fully transparent graphic can still take the pointer.
    for (const ShownGraphic& graphic : graphics | std::views::reverse) {
        if (graphic.Look.BlocksPointer && graphic.Look.Clip.Contains(canvasPoint) &&
            graphic.Source->Rect().ContainsScreenPoint(screenPoint)) {
            return &graphic.Source->Object();
        }
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Instance() {
    return PerApplication<EventSystem>();
}

EventSystem* EventSystem::Current() {
    return Instance()._enabled ? &Instance() : nullptr;
}

void EventSystem::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return;
    // The list is emptied before the first handler runs, so a handler that disables the system
    // again releases nothing twice.
    for (const PointerEvent& pointer : std::exchange(_pointers, {})) Release(pointer, false);
}

SceneObject* EventSystem::ObjectAt(Vector2 screenPoint) {
    std::vector<ShownGraphic> graphics;
    ListScreenGraphics(graphics);
    // For canvases that cover the screen, screen points and canvas points are the same. They come
    // before all the others.
    if (SceneObject* hit = Frontmost(graphics, screenPoint, screenPoint)) return hit;

    for (const Canvas* canvas : OutermostCanvases()) {
        if (canvas->CoversScreen()) continue;
        ListWorldGraphics(canvas->Object(), graphics);
        const Vector2 canvasPoint = RectTransform::Of(canvas->Object()).ScreenToLocal(screenPoint);
        if (SceneObject* hit = Frontmost(graphics, screenPoint, canvasPoint)) return hit;
    }
    return nullptr;
}

void EventSystem::Dispatch() {
    for (const Touch& touch : Input::TouchEvents()) {
        // Tested for each touch, since the handlers of the one before may have disabled the
        // system.
        if (!_enabled) return;
        if (touch.Phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto found = std::ranges::find(_pointers, touch.FingerId, &PointerEvent::FingerId);
        // A finger that went down while the system was disabled has no entry and is ignored until
        // it is pressed anew.
        if (found == _pointers.end()) continue;
        if (!touch.HasEnded()) {
            Move(*found, touch.Position);
            continue;
        }
        // Copied and erased first: a handler could empty the list and leave `found` dangling.
        const PointerEvent pointer = *found;
        _pointers.erase(found);
        // A touch that ends in another way than by lifting is released without a click or a drop.
        Release(pointer, touch.Phase == TouchPhase::Ended);
    }
    if (_enabled && Input::MouseWheel() != Vector2(0.0f)) {
        SceneObject* handler = FindHandler<WheelHandler>(ObjectAt(Input::MousePosition()));
        Send(handler, &WheelHandler::OnWheel, Input::MouseWheel());
    }
}

// Handlers may switch the system off, which empties `_pointers`: so they are sent copies.

void EventSystem::Press(const Touch& touch) {
    // The two handlers can be different objects. On a button inside a scrolling list, the button
    // may take the press and the list the drag.
    SceneObject* hit = ObjectAt(touch.Position);
    const PointerEvent pointer{.FingerId = touch.FingerId,
                               .Position = touch.Position,
                               .PressPosition = touch.Position,
                               .Pressed = FindHandler<PressHandler>(hit),
                               .Dragged = FindHandler<DragHandler>(hit)};
    // Stored before the handler is called, so that disabling the system from there releases this
    // finger too.
    _pointers.push_back(pointer);
    Send(pointer.Pressed, &PressHandler::OnPointerPress, pointer);
}

void EventSystem::Move(PointerEvent& pointer, Vector2 position) {
    pointer.Delta = position - pointer.Position;
    pointer.Position = position;
    // On a screen 1000 pixels high a drag begins 12 pixels from where the finger went down.
    const float threshold = kDragThreshold * static_cast<float>(Screen::Height());
    const bool begins = !pointer.IsDragging && pointer.Dragged &&
                        Distance(position, pointer.PressPosition) >= threshold;
    pointer.IsDragging |= begins;

    // `pointer` refers into the list and may dangle after the first Send, so only the copy is used
    // from there on.
    const PointerEvent event = pointer;
    const bool losesPress = begins && event.Pressed.Get() != event.Dragged.Get();
    // A drag by another object ends the press without a click. Clearing it before the handlers run
    // keeps a Release caused by one of them from sending OnPointerRelease a second time.
    if (losesPress) pointer.Pressed = nullptr;
    if (begins) Send(event.Dragged, &DragHandler::OnBeginDrag, event);
    if (losesPress) Send(event.Pressed, &PressHandler::OnPointerRelease, event);
    // If OnBeginDrag disabled the system, OnEndDrag has already been sent and no OnDrag may follow
    // it.
    if (event.IsDragging && _enabled) Send(event.Dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(const PointerEvent& pointer, bool wasLifted) {
    // Looked up before the handlers run, since they may change what is there.
    const Ref<SceneObject> under = wasLifted ? ObjectAt(pointer.Position) : nullptr;
    Send(pointer.Pressed, &PressHandler::OnPointerRelease, pointer);
    // It is a click only if the finger is still over the pressed object or something in it that
    // has no press handler of its own.
    if (FindHandler<PressHandler>(under) == pointer.Pressed.Get()) {
        Send(pointer.Pressed, &PressHandler::OnPointerClick, pointer);
    }
    if (!pointer.IsDragging) return;
    // The target hears of the drop before the dragged object hears that the drag has ended.
    Send(FindHandler<DropHandler>(under), &DropHandler::OnDrop, pointer);
    Send(pointer.Dragged, &DragHandler::OnEndDrag, pointer);
}

}  // namespace Engine::UI
