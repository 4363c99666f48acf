#include "engine/ui/navigator_reach.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic.h"
#include "engine/ui/navigator.h"
#include "engine/ui/widgets/control.h"

// Which controls are within reach of the pad and the keys, and in what order they are read.

namespace Engine::UI {

namespace Reach {

Box ScreenRect(SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    const Box local = rect.Rect();
    const Vector2 corner = rect.LocalToScreen(local.Min);
    const Vector2 opposite = rect.LocalToScreen(local.Max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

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

Canvas* CanvasOf(const Control& control) {
    return control.Object().GetComponentInParent<Canvas>();
}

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

bool IsPurchase(const Control& control) {
    return control.Object().GetComponent<Sells>() != nullptr;
}

bool IsMainButton(const Control& control) {
    return control.Object().GetComponent<SubmitButton>() && !IsPurchase(control);
}

}  // namespace Reach

namespace {

SceneObject* FrontmostAt(const std::vector<ShownGraphic>& graphics, Vector2 point) {
    for (const ShownGraphic& graphic : graphics | std::views::reverse) {
        if (graphic.Look.BlocksPointer && graphic.Look.Clip.Contains(point) &&
            graphic.Source->Rect().ContainsScreenPoint(point)) {
            return &graphic.Source->Object();
        }
    }
    return nullptr;
}

}  // namespace

using namespace Reach;

std::vector<Control*> Navigator::Reachable() {
    Gather();
    std::vector<Control*> controls;
    for (const Candidate& candidate : _candidates) controls.push_back(candidate.control);
    return controls;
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
        const auto [probe, within] = ListedReach(controlObject, rect);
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

bool Navigator::IsCandidate(const Control* control) const {
    return std::ranges::find(_candidates, control, &Candidate::control) != _candidates.end();
}

}  // namespace Engine::UI
