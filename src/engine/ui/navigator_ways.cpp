#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/scene/scene_object.h"
#include "engine/ui/navigator.h"
#include "engine/ui/navigator_reach.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

// The navigator's rules of where the mark goes when a way is pressed, or Tab.

namespace Engine::UI {

namespace {

Vector2 DirectionOf(int command) {
    constexpr Vector2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return kDirections[command - 1];
}

}  // namespace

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
        if (!candidate.beside && Reach::IsMainButton(*candidate.control) &&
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

/// Where a way pressed takes the mark from the marked control.
Control* Navigator::Beside(Command direction) const {
    const auto from = std::ranges::find(_candidates, _focus.Get(), &Candidate::control);
    if (from == _candidates.end()) return nullptr;
    if (Control* along = AlongGroup(*from, direction)) return along;
    if (Control* tab = BackToTab(*from, direction)) return tab;
    // Out of a part that took the mark, such as the training points' strip, the panel that it
    // opened in comes first, its rows above the strip before a list that stands beside the panel.
    if (const auto* part = _focus->Object().GetComponentInParent<TakesTheMark>()) {
        for (const SceneObject* holder = part->Object().Parent(); holder;
             holder = holder->Parent()) {
            if (Control* near = NearestThatWay(*from, direction, holder)) return near;
        }
    }
    return NearestThatWay(*from, direction, nullptr);
}

/// The nearest control that way. What overlaps the marked control's band that way is straight
/// ahead and costs only its distance; what lies outside the band costs, besides, how far it stands
/// from the band's middle, so that a wide control does not take a neighbour on a slant for one
/// above it, while a small one still steps into the row just past it rather than jump to one in
/// line far beyond. A control that reaches back alongside the marked one lies more beside it than
/// ahead, and pays for how far it reaches.
Control* Navigator::NearestThatWay(const Candidate& from, Command direction,
                                   const SceneObject* within) const {
    const Vector2 way = DirectionOf(static_cast<int>(direction));
    const Vector2 across{way.y, way.x};
    const Box& here = from.rect;
    Control* best = nullptr;
    float bestScore = 0.0f;
    for (const Candidate& candidate : _candidates) {
        if (candidate.control == from.control) continue;
        if (within && !candidate.control->Object().IsInside(*within)) continue;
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

}  // namespace Engine::UI
