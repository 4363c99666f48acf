#include "engine/ui/navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

namespace Engine::UI {

ENGINE_TYPE(SubmitButton, Component);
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
/// How many controls gone out of reach are remembered, the latest kept.
constexpr std::size_t kCoveredKept = 16;

struct Changes {
    int count = 0;
};

struct BackTakers {
    int count = 0;
    std::int64_t releasedInFrame = -1;
};

Box ScreenRect(SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    const Box local = rect.Rect();
    const Vector2 corner = rect.LocalToScreen(local.Min);
    const Vector2 opposite = rect.LocalToScreen(local.Max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// The control that a graphic belongs to, unless navigation is kept away from it.
Control* ControlOf(SceneObject* object) {
    Control* found = nullptr;
    for (; object; object = object->Parent()) {
        if (object->GetComponent<NoNavigation>()) return nullptr;
        if (found) continue;
        for (Component* component : object->Components()) {
            auto* control = dynamic_cast<Control*>(component);
            if (control && control->IsActiveAndEnabled()) found = control;
        }
    }
    return found;
}

SceneObject* FrontmostAt(const std::vector<ShownGraphic>& graphics, Vector2 point) {
    for (const ShownGraphic& graphic : graphics | std::views::reverse) {
        if (graphic.Look.BlocksPointer && graphic.Look.Clip.Contains(point) &&
            graphic.Source->Rect().ContainsScreenPoint(point)) {
            return &graphic.Source->Object();
        }
    }
    return nullptr;
}

Canvas* CanvasOf(const Control& control) {
    return control.Object().GetComponentInParent<Canvas>();
}

/// The screen or popup that a control belongs to: what stands right under its canvas, since one
/// canvas may hold several, such as a pack opened over the store.
const SceneObject* ScreenOf(const Control& control) {
    const Canvas* canvas = CanvasOf(control);
    const SceneObject* top = canvas ? &canvas->Object() : nullptr;
    const SceneObject* object = &control.Object();
    while (object->Parent() && object->Parent() != top) object = object->Parent();
    return object;
}

bool IsUsable(const Control* control) {
    return control && control->IsActiveAndEnabled() && control->IsInteractable();
}

bool IsEditingText(const Control* control) {
    const auto* field = dynamic_cast<const TextField*>(control);
    return field && field->IsEditing();
}

Vector2 DirectionOf(int command) {
    constexpr Vector2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return kDirections[command - 1];
}

}  // namespace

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
    if (_focus && _focus.Get() != &control && ScreenOf(*_focus) != ScreenOf(control)) {
        _covered.push_back({_focus, _focusRect});
        if (_covered.size() > kCoveredKept) _covered.erase(_covered.begin());
    }
    _awaited = &control;
    _awaitUntil = Time::RealSinceStart() + kAwaitSeconds;
    Mark(control);
}

void Navigator::Mark(Control& control) {
    _focus = &control;
    _focusRect = ScreenRect(control.Object());
    _focusCanvas = CanvasOf(control);
    if (auto* scroller = control.Object().GetComponentInParent<ScrollView>()) {
        scroller->ShowInView(RectTransform::Of(control.Object()));
    }
    if (_marking) ShowMark();
}

std::vector<Control*> Navigator::Reachable() {
    Gather();
    std::vector<Control*> controls;
    for (const Candidate& candidate : _candidates) controls.push_back(candidate.control);
    return controls;
}

void Navigator::ForgetMarksWithin(const SceneObject& screen) {
    std::erase_if(_covered, [&](const Covered& covered) {
        return !covered.control || covered.control->Object().IsInside(screen);
    });
}

void Navigator::OnPointerPressed(Control& control) {
    if (ControlOf(&control.Object()) != &control) return;
    _waiting.reset();
    std::erase_if(_covered,
                  [&](const Covered& covered) { return covered.control.Get() == &control; });
    _focus = &control;
    _focusRect = ScreenRect(control.Object());
    _focusCanvas = CanvasOf(control);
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

void Navigator::Gather() {
    // Controls that came this frame have not been laid out yet.
    ForceUpdateCanvases();
    _seenChanges = ControlChanges();
    _candidates.clear();
    ListScreenGraphics(_graphics);
    const Box onScreen{{0, 0}, Screen::Size()};
    SceneObject* last = nullptr;
    for (const ShownGraphic& graphic : _graphics) {
        SceneObject* object = &graphic.Source->Object();
        if (object == last) continue;
        last = object;
        Control* control = ControlOf(object);
        if (!IsUsable(control) ||
            std::ranges::find(_candidates, control, &Candidate::control) != _candidates.end()) {
            continue;
        }
        SceneObject& controlObject = control->Object();
        const Box rect = ScreenRect(controlObject);
        // A row scrolled out of a list is still within reach: the list brings it back.
        Vector2 probe = rect.Center();
        SceneObject* within = &controlObject;
        if (auto* scroller = controlObject.GetComponentInParent<ScrollView>()) {
            const Box view = ScreenRect(scroller->Viewport().Object());
            if (!view.Contains(probe)) {
                probe = view.Center();
                within = &scroller->Object();
            }
        }
        // Nor is one slid off the screen, which a popup's dimmer does not cover.
        if (!onScreen.Contains(probe)) continue;
        SceneObject* front = FrontmostAt(_graphics, probe);
        if (!front || !(front->IsInside(*within) || within->IsInside(*front))) continue;
        const bool beside = controlObject.GetComponentInParent<BesideEveryScreen>() != nullptr;
        _candidates.push_back({control, rect, graphic.Look.SortOrder, beside});
    }
    // An open list, drawn over everything on a canvas of its own, is all there is to choose from.
    // What stands beside every screen stays, but does not decide which canvas is in front.
    int front = std::numeric_limits<int>::min();
    for (const Candidate& candidate : _candidates) {
        if (!candidate.beside) front = std::max(front, candidate.sortOrder);
    }
    std::erase_if(_candidates,
                  [front](const Candidate& c) { return !c.beside && c.sortOrder < front; });
    // Reading order: rows from the top, each from the left. A row holds what begins within half
    // a height of its first control.
    std::ranges::sort(_candidates, std::greater{}, [](const Candidate& c) { return c.rect.Max.y; });
    std::vector<std::pair<int, float>> keys;
    int row = 0;
    float rowTop = 0.0f, rowHeight = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (keys.empty() || rowTop - candidate.rect.Max.y > 0.5f * rowHeight) {
            row += keys.empty() ? 0 : 1;
            rowTop = candidate.rect.Max.y;
            rowHeight = candidate.rect.Height();
        }
        keys.emplace_back(row, candidate.rect.Min.x);
    }
    std::vector<std::size_t> order(_candidates.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::sort(order, {}, [&](std::size_t index) { return keys[index]; });
    std::vector<Candidate> sorted;
    for (std::size_t index : order) sorted.push_back(_candidates[index]);
    _candidates = std::move(sorted);
}

/// Moves the mark off a control that has gone, been hidden or been covered, back to one that went
/// before if it is within reach again.
void Navigator::Validate() {
    if (const auto here = std::ranges::find(_candidates, _focus.Get(), &Candidate::control);
        here != _candidates.end()) {
        _focusRect = here->rect;
        if (_awaited == _focus) _awaited = nullptr;
        return;
    }
    // Given the mark on its way in, it keeps it, unless a popup has come over its screen.
    if (_awaited && _awaited == _focus && IsUsable(_focus.Get())) {
        const Canvas* own = CanvasOf(*_focus);
        if (_candidates.empty() || std::ranges::any_of(_candidates, [own](const Candidate& c) {
                return CanvasOf(*c.control) == own;
            }))
            return;
    }
    _awaited = nullptr;
    // A control that was hidden by itself, rather than covered or gone with its screen, may have
    // made way for one in its place.
    const SceneObject* parent = _focus ? _focus->Object().Parent() : nullptr;
    const bool hidden =
        _focus && !IsUsable(_focus.Get()) && parent && parent->IsActiveInHierarchy();
    // One destroyed while its canvas stays, as a list is built again after a change, leaves the
    // mark where it stood, to the control built in its place.
    const bool rebuilt = !_focus && _focusCanvas && _focusCanvas->IsActiveAndEnabled() &&
                         _focusCanvas->Object().IsActiveInHierarchy();
    // Covered or hidden, it may come back: going back to a menu or a popup finds its mark again.
    if (_focus) {
        _covered.push_back({_focus, _focusRect});
        if (_covered.size() > kCoveredKept) _covered.erase(_covered.begin());
    }
    _focus = nullptr;
    if (Control* next = Pick(hidden || rebuilt ? &_focusRect : nullptr, rebuilt)) Mark(*next);
    if (!_focus) _focusCanvas = nullptr;
}

bool Navigator::KeepInView() {
    if (!_focus) return false;
    auto* scroller = _focus->Object().GetComponentInParent<ScrollView>();
    if (!scroller) return false;
    const Box view = ScreenRect(scroller->Viewport().Object());
    const Box rect = ScreenRect(_focus->Object());
    constexpr float kSlack = 1.0f;
    if (rect.Min.x >= view.Min.x - kSlack && rect.Min.y >= view.Min.y - kSlack &&
        rect.Max.x <= view.Max.x + kSlack && rect.Max.y <= view.Max.y + kSlack)
        return false;
    const Vector2 before = scroller->Content->Position;
    scroller->ShowInView(RectTransform::Of(_focus->Object()));
    if (scroller->Content->Position == before) return false;
    ForceUpdateCanvases();
    return true;
}

/// When a part that takes the mark comes, such as the strip that a row's button opens, the mark
/// goes into it, at its main button, else at its first control.
void Navigator::EnterNewPart() {
    SceneObject* part = nullptr;
    Control* entry = nullptr;
    for (const Candidate& candidate : _candidates) {
        const auto* taker = candidate.control->Object().GetComponentInParent<TakesTheMark>();
        if (!taker) continue;
        SceneObject* object = &const_cast<TakesTheMark*>(taker)->Object();
        if (part && object != part) continue;
        part = object;
        if (!entry || (candidate.control->Object().GetComponent<SubmitButton>() &&
                       !entry->Object().GetComponent<SubmitButton>()))
            entry = candidate.control;
    }
    if (part == _enteredPart.Get()) return;
    _enteredPart = part;
    if (entry && entry != _focus.Get()) Mark(*entry);
}

bool Navigator::IsCandidate(const Control* control) const {
    return std::ranges::find(_candidates, control, &Candidate::control) != _candidates.end();
}

/// The control nearest a place, on the screen in front.
Control* Navigator::Nearest(const Box& place, const Canvas* canvas) const {
    Control* best = nullptr;
    float bestDistance = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (candidate.beside || (canvas && CanvasOf(*candidate.control) != canvas)) continue;
        const Vector2 offset = glm::max(
            glm::max(candidate.rect.Min - place.Center(), place.Center() - candidate.rect.Max),
            Vector2(0.0f));
        const float distance = glm::length(offset);
        if (!best || distance < bestDistance) {
            best = candidate.control;
            bestDistance = distance;
        }
    }
    return best;
}

/// The latest control that went out of reach and is back, else one that stands where the lost one
/// stood, else the main button, else the first. Where the lost one was built again with the rest
/// of its list, the mark stays with the nearest control before it goes to the main button.
Control* Navigator::Pick(const Box* lostPlace, bool rebuilt) {
    std::erase_if(_covered, [](const Covered& covered) { return !covered.control; });
    bool waited = false;
    for (auto entry = _covered.rbegin(); entry != _covered.rend(); ++entry) {
        Control* control = entry->control.Get();
        // One hidden in place while it was covered, alone or with the part that holds it, such as
        // a build's button that a popup over it turned into a rush, hands the mark to the control
        // of its own screen that now stands where it stood: never to one of the screen beneath, as
        // a popup's close button, dimmed while the popup goes, does not stand for the hub's main
        // button under it.
        const SceneObject* parent = control->Object().Parent();
        const SceneObject* holder = parent ? parent->Parent() : nullptr;
        const bool hidden = !IsUsable(control) && holder && holder->IsActiveInHierarchy();
        const SceneObject* screen = ScreenOf(*control);
        const Candidate* there = nullptr;
        if (hidden) {
            const auto at = std::ranges::find_if(_candidates, [&](const Candidate& candidate) {
                return !candidate.beside && candidate.rect.Contains(entry->rect.Center()) &&
                       ScreenOf(*candidate.control) == screen;
            });
            if (at != _candidates.end()) there = &*at;
        }
        if (!IsCandidate(control) && !there) {
            // The latest of them hidden by itself may yet come back, or something in its place.
            if (hidden && !waited && parent->IsActiveInHierarchy()) {
                waited = true;
                _waiting = Waiting{control, entry->rect, {}};
                for (const Candidate& candidate : _candidates)
                    _waiting->seen.emplace_back(candidate.control);
            }
            continue;
        }
        _covered.erase(std::prev(entry.base()));
        return there ? there->control : control;
    }

    // Such as the tick of a choice made, which takes the place of the button that made it.
    if (lostPlace) {
        for (const Candidate& candidate : _candidates) {
            if (!candidate.beside && candidate.rect.Contains(lostPlace->Center()))
                return candidate.control;
        }
    }
    if (lostPlace && rebuilt) {
        if (Control* near = Nearest(*lostPlace)) return near;
    }
    // What stands beside every screen is marked only when the mark is moved there, never when the
    // screen in front comes and goes.
    for (const Candidate& candidate : _candidates) {
        if (!candidate.beside && candidate.control->Object().GetComponent<SubmitButton>())
            return candidate.control;
    }
    // Without one, it waits near where the one that may come back stood.
    if (waited) {
        if (Control* near = Nearest(_waiting->rect, CanvasOf(*_waiting->control))) return near;
    }
    const auto first = std::ranges::find(_candidates, false, &Candidate::beside);
    return first == _candidates.end() ? nullptr : first->control;
}

/// The next of the marked toggle's own group straight that way, such as the tab beyond one that is
/// locked: a row of tabs or choices is walked along, never left for a control on a slant.
Control* Navigator::AlongGroup(const Candidate& from, Command direction) const {
    const auto* toggle = dynamic_cast<const Toggle*>(from.control);
    const ToggleGroup* group =
        toggle ? toggle->Object().GetComponentInParent<ToggleGroup>() : nullptr;
    if (!group) return nullptr;
    const Vector2 way = DirectionOf(static_cast<int>(direction));
    const Vector2 side = glm::abs(Vector2{way.y, way.x});
    const Box& here = from.rect;
    Control* best = nullptr;
    float bestAhead = 0.0f;
    for (const Candidate& candidate : _candidates) {
        const auto* other = dynamic_cast<const Toggle*>(candidate.control);
        if (!other || other == toggle ||
            other->Object().GetComponentInParent<ToggleGroup>() != group)
            continue;
        const Box& there = candidate.rect;
        const float ahead = Dot(there.Center() - here.Center(), way);
        const bool inBand = Dot(side, there.Min) <= Dot(side, here.Max) &&
                            Dot(side, here.Min) <= Dot(side, there.Max);
        if (ahead <= 1.0f || !inBand) continue;
        if (!best || ahead < bestAhead) {
            best = candidate.control;
            bestAhead = ahead;
        }
    }
    const bool across = direction == Command::Up || direction == Command::Down;
    if (best || !across || !group->LeadsToMainButton) return best;
    // Off the row: into the page, at its main button, past what stands nearer on the way.
    for (const Candidate& candidate : _candidates) {
        if (!candidate.beside && candidate.control->Object().GetComponent<SubmitButton>() &&
            Dot(candidate.rect.Center() - here.Center(), way) > 1.0f)
            return candidate.control;
    }
    return nullptr;
}

/// The tab that shows the page of the marked control, when a step towards the row of tabs would
/// leave the page: a row of tabs that leads into its page is also where the page leads back to,
/// past what stands nearer on the way, as the pack slots do beside the hub's tabs.
Control* Navigator::BackToTab(const Candidate& from, Command direction) const {
    if (direction != Command::Up && direction != Command::Down) return nullptr;
    const Vector2 way = DirectionOf(static_cast<int>(direction));
    const Box& here = from.rect;
    const auto farEdge = [&way](const Box& box) {
        return Dot(way, way.x + way.y > 0 ? box.Max : box.Min);
    };
    const auto ahead = [&](const Box& there) {
        return Dot(there.Center() - here.Center(), way) > 1.0f &&
               farEdge(there) > farEdge(here) + 1.0f;
    };
    for (const Candidate& candidate : _candidates) {
        const auto* tab = dynamic_cast<const Toggle*>(candidate.control);
        const ToggleGroup* group =
            tab ? tab->Object().GetComponentInParent<ToggleGroup>() : nullptr;
        if (!group || !group->LeadsToMainButton || !tab->IsOn() || !tab->Page ||
            !from.control->Object().IsInside(*tab->Page) || !ahead(candidate.rect))
            continue;
        const bool pageGoesOn = std::ranges::any_of(_candidates, [&](const Candidate& other) {
            return other.control != from.control && other.control->Object().IsInside(*tab->Page) &&
                   ahead(other.rect);
        });
        return pageGoesOn ? nullptr : candidate.control;
    }
    return nullptr;
}

/// The nearest control that way. What overlaps the marked control's band that way is straight
/// ahead and costs only its distance; what lies outside the band costs, besides, how far it stands
/// from the band's middle, so that a wide control does not take a neighbour on a slant for one
/// above it, while a small one still steps into the row just past it rather than jump to one in
/// line far beyond. A control that reaches back alongside the marked one lies more beside it than
/// ahead, and pays for how far it reaches.
Control* Navigator::Beside(Command direction) const {
    const auto from = std::ranges::find(_candidates, _focus.Get(), &Candidate::control);
    if (from == _candidates.end()) return nullptr;
    if (Control* along = AlongGroup(*from, direction)) return along;
    if (Control* tab = BackToTab(*from, direction)) return tab;
    const Vector2 way = DirectionOf(static_cast<int>(direction));
    const Vector2 across{way.y, way.x};
    const Box& here = from->rect;
    Control* best = nullptr;
    float bestScore = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (candidate.control == _focus.Get()) continue;
        const Box& there = candidate.rect;
        const float ahead = Dot(there.Center() - here.Center(), way);
        const float farEdge = Dot(way, way.x + way.y > 0 ? there.Max : there.Min);
        const float ownFarEdge = Dot(way, way.x + way.y > 0 ? here.Max : here.Min);
        if (ahead <= 1.0f || farEdge <= ownFarEdge + 1.0f) continue;
        const float nearEdge = Dot(way, way.x + way.y > 0 ? there.Min : there.Max);
        const float gap = std::max(0.0f, nearEdge - ownFarEdge);
        const float reachBack = std::max(0.0f, ownFarEdge - nearEdge);
        const Vector2 side = glm::abs(across);
        const float lowA = Dot(side, here.Min), highA = Dot(side, here.Max);
        const float lowB = Dot(side, there.Min), highB = Dot(side, there.Max);
        const float middle = Dot(side, here.Center());
        const bool inBand = lowB <= highA && lowA <= highB;
        const float aside = inBand ? 0.0f : std::max(lowB - middle, middle - highB);
        const float centres = std::abs(Dot(there.Center() - here.Center(), side));
        // Off the band, reaching back alongside, and further across than ahead, either over most
        // of the marked one or twice as far across: such a control lies above or below it rather
        // than that way, as the energy bar and the rewards' button over the hub's team card do
        // when left is pressed on the card.
        const float ownLength = Dot(glm::abs(way), here.Size());
        if (!inBand && reachBack > 0.0f && centres > ahead &&
            (reachBack > 0.5f * ownLength || centres > 2.0f * ahead))
            continue;
        const float score = gap + 2.0f * reachBack + aside + 0.25f * centres;
        if (!best || score < bestScore) {
            best = candidate.control;
            bestScore = score;
        }
    }
    return best;
}

Control* Navigator::Following(int step) const {
    if (_candidates.empty()) return nullptr;
    const auto from = std::ranges::find(_candidates, _focus.Get(), &Candidate::control);
    const auto count = static_cast<int>(_candidates.size());
    const int index = from == _candidates.end()
                          ? (step > 0 ? 0 : count - 1)
                          : (static_cast<int>(from - _candidates.begin()) + step + count) % count;
    return _candidates[static_cast<std::size_t>(index)].control;
}

/// A marked slider takes left and right for itself.
bool Navigator::Adjusts(Command command) const {
    auto* slider = dynamic_cast<Slider*>(_focus.Get());
    if (!slider || (command != Command::Left && command != Command::Right)) return false;
    const float range = slider->MaxValue - slider->MinValue;
    const float step = slider->WholeNumbers ? 1.0f : range / 10.0f;
    slider->SetValue(slider->Value() + (command == Command::Right ? step : -step));
    return true;
}

/// Where the mark waits for a control hidden in place, it goes back to it once it is within reach
/// again, or to a control that comes where it stood, or to a main button new on its screen; a key
/// pressed on that screen, or a finger, ends the wait, and so does the screen's going.
void Navigator::Resume(Command command) {
    if (!_waiting) return;
    Control* lost = _waiting->control.Get();
    const SceneObject* parent = lost ? lost->Object().Parent() : nullptr;
    const SceneObject* holder = parent ? parent->Parent() : nullptr;
    if (!holder || !holder->IsActiveInHierarchy()) return _waiting.reset();
    const SceneObject* screen = ScreenOf(*lost);
    // Until then another screen may be in front of it, such as the advert or the pack that it
    // opened, whose keys are that screen's.
    if (!_focus || ScreenOf(*_focus) != screen) return;
    if (command != Command::None) return _waiting.reset();
    const auto mine = [screen](const Candidate& candidate) {
        return !candidate.beside && ScreenOf(*candidate.control) == screen;
    };
    Control* next = IsCandidate(lost) ? lost : nullptr;
    for (const Candidate& candidate : _candidates) {
        if (!next && mine(candidate) && candidate.rect.Contains(_waiting->rect.Center()))
            next = candidate.control;
    }
    Control* main = nullptr;
    float nearest = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (!mine(candidate) || !candidate.control->Object().GetComponent<SubmitButton>() ||
            std::ranges::find(_waiting->seen, Ref<Control>(candidate.control)) !=
                _waiting->seen.end())
            continue;
        const float distance = glm::length(candidate.rect.Center() - _waiting->rect.Center());
        if (!main || distance < nearest) {
            main = candidate.control;
            nearest = distance;
        }
    }
    if (!next) next = main;
    if (!next) return;
    _waiting.reset();
    if (next != _focus.Get()) Mark(*next);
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
            if (_marking ? moved : !_focus->Object().GetComponent<SubmitButton>()) {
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
