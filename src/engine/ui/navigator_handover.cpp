#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigator.h"
#include "engine/ui/navigator_reach.h"
#include "engine/ui/widgets/control.h"
#include "engine/ui/widgets/toggle.h"

// The navigator's rules of what takes the mark when the marked control goes, is hidden or is
// covered, and when a part comes that takes it.

namespace Engine::UI {

using namespace Reach;

void Navigator::RememberCovered() {
    _covered.push_back({_focus, _focusRect});
    if (_covered.size() > kCoveredKept) _covered.erase(_covered.begin());
}

void Navigator::ForgetMarksWithin(const SceneObject& screen) {
    std::erase_if(_covered, [&](const Covered& covered) {
        return !covered.control || covered.control->Object().IsInside(screen);
    });
    if (_waiting && _waiting->screen &&
        (_waiting->screen.Get() == &screen || _waiting->screen->IsInside(screen)))
        _waiting.reset();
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
    // One destroyed while its canvas and its screen stay, as a list is built again after a change,
    // leaves the mark where it stood, to the control built in its place; one gone with a popup
    // that closed, as its list is cleared, leaves nothing to stand in for it.
    const bool rebuilt = !_focus && _focusCanvas && _focusCanvas->IsActiveAndEnabled() &&
                         _focusCanvas->Object().IsActiveInHierarchy() && _focusScreen &&
                         _focusScreen->IsActiveInHierarchy();
    // Covered or hidden, it may come back: going back to a menu or a popup finds its mark again.
    if (_focus) RememberCovered();
    _focus = nullptr;
    if (Control* next = Pick(hidden || rebuilt ? &_focusRect : nullptr, rebuilt)) Mark(*next);
    if (!_focus) _focusCanvas = nullptr;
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
        if (!entry || (IsMainButton(*candidate.control) && !IsMainButton(*entry)))
            entry = candidate.control;
    }
    if (part == _enteredPart.Get()) return;
    _enteredPart = part;
    if (entry && entry != _focus.Get()) Mark(*entry);
}

/// The control nearest a place, on the screen in front.
Control* Navigator::Nearest(const Box& place, const Canvas* canvas,
                            const SceneObject* within) const {
    Control* best = nullptr;
    float bestDistance = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (candidate.beside || (canvas && CanvasOf(*candidate.control) != canvas) ||
            (within && !candidate.control->Object().IsInside(*within)))
            continue;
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

/// The tab within reach that shows a page.
Control* Navigator::TabShowing(const SceneObject& page) const {
    for (const Candidate& candidate : _candidates) {
        const auto* tab = dynamic_cast<const Toggle*>(candidate.control);
        if (!candidate.beside && tab && tab->Page.Get() == &page) return candidate.control;
    }
    return nullptr;
}

/// Where the mark waits for a control hidden in place with nothing in its place: the nearest
/// control of the smallest part around it that still holds one, and the tab that shows a page
/// before anything outside the page. So once a page's last button is gone, as when the store's
/// last free reward is claimed, the mark stays on what is left of the page, else on its tab,
/// rather than cross the screen to whatever stands nearest, such as another tab right above.
Control* Navigator::NearestAround(const Control& lost, const Box& place) const {
    const Canvas* canvas = CanvasOf(lost);
    for (const SceneObject* holder = lost.Object().Parent(); holder; holder = holder->Parent()) {
        if (Control* near = Nearest(place, canvas, holder)) return near;
        if (Control* tab = TabShowing(*holder)) return tab;
    }
    return Nearest(place, canvas);
}

/// The latest control that went out of reach and is back, else one that stands where the lost one
/// stood, else the main button, else the first. Where the lost one was built again with the rest
/// of its list, the mark stays with the nearest control before it goes to the main button.
Control* Navigator::Pick(const Box* lostPlace, bool rebuilt) {
    // A screen that comes back never finds its mark on a purchase, where the mark was left when the
    // screen went: that is a step away from its way out again.
    std::erase_if(_covered, [](const Covered& covered) {
        return !covered.control || IsPurchase(*covered.control);
    });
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
                _waiting = Waiting{control, const_cast<SceneObject*>(screen), entry->rect, {}};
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
        if (!candidate.beside && IsMainButton(*candidate.control)) return candidate.control;
    }
    // Without one, it waits near where the one that may come back stood.
    if (waited) {
        if (Control* near = NearestAround(*_waiting->control, _waiting->rect)) return near;
    }
    const auto first = std::ranges::find_if(_candidates, [](const Candidate& candidate) {
        return !candidate.beside && !IsPurchase(*candidate.control);
    });
    if (first != _candidates.end()) return first->control;
    const auto any = std::ranges::find(_candidates, false, &Candidate::beside);
    return any == _candidates.end() ? nullptr : any->control;
}

/// Where the mark waits for a control hidden in place, it goes back to it once it is within reach
/// again, or to a control that comes where it stood, or to a main button new on its screen; a key
/// pressed on that screen, or a finger, ends the wait, and so does the control's going, or its
/// screen's being opened afresh. A screen that only steps aside for a while, as the free rewards
/// do for the pack that a row pays, finds the wait where it left it when it comes back.
void Navigator::Resume(Command command) {
    if (!_waiting) return;
    Control* lost = _waiting->control.Get();
    const SceneObject* screen = _waiting->screen.Get();
    const SceneObject* parent = lost ? lost->Object().Parent() : nullptr;
    const SceneObject* holder = parent ? parent->Parent() : screen;
    if (!screen || !holder) return _waiting.reset();
    if (!holder->IsActiveInHierarchy()) return;
    // Until then another screen may be in front of it, such as the advert or the pack that it
    // opened, whose keys are that screen's.
    if (!_focus || ScreenOf(*_focus) != screen) return;
    if (command != Command::None) return _waiting.reset();
    const auto mine = [screen](const Candidate& candidate) {
        return !candidate.beside && ScreenOf(*candidate.control) == screen;
    };
    Control* next = lost && IsCandidate(lost) ? lost : nullptr;
    for (const Candidate& candidate : _candidates) {
        if (!next && mine(candidate) && candidate.rect.Contains(_waiting->rect.Center()))
            next = candidate.control;
    }
    Control* main = nullptr;
    float nearest = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (!mine(candidate) || !IsMainButton(*candidate.control) ||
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

}  // namespace Engine::UI
