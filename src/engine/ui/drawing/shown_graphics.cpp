/*
 * Flattens the trees of canvases into a list of graphics in drawing order. ListBranch walks from
 * parent to child and hands down a copy of the Appearance, so a change reaches the branch below
 * but not the siblings. Sort then orders the list by SortOrder and keeps the tree's order among
 * equals.
 */
#include "engine/ui/drawing/shown_graphics.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/graphic.h"

namespace Engine::UI {
namespace {

/// `look` already holds the object's own transform.
void ListBranch(SceneObject& object, Appearance look, std::vector<ShownGraphic>& graphics) {
    // A disabled canvas hides its whole branch. One with its own SortOrder also leaves the masks
    // of the objects above it.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        if (canvas->SortOrder) {
            look.SortOrder = *canvas->SortOrder;
            look.Clip = kEverywhere;
        }
    }
    const Box rect = RectTransform::Of(object).Rect();
    // All modifiers run before the first graphic is listed, so their place among the components
    // does not matter to it.
    for (Component* component : object.Components()) {
        auto* modifier = dynamic_cast<Modifier*>(component);
        if (modifier && modifier->IsEnabled()) modifier->Modify(look);
    }
    for (Component* component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->IsEnabled()) continue;
        Appearance& own = graphics.emplace_back(graphic, rect, look).Look;
        // The graphic's own tint goes into its entry and not into `look`, so children do not
        // inherit it.
        own.Tint = own.Tint * graphic->Tint();
        own.BlocksPointer &= graphic->BlocksPointer;
    }
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        Appearance inherited = look;
        inherited.ToCanvas *=
            ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        ListBranch(*child, inherited, graphics);
    }
}

/// Stable, and quick on a list that is nearly in order.
void Sort(std::vector<ShownGraphic>& graphics) {
    // Each element moves behind the last one that is not greater. Orders 0, 5, 0 become 0, 0, 5,
    // with the two zeros in their former order.
    const auto order = [](const ShownGraphic& graphic) { return graphic.Look.SortOrder; };
    for (auto next = graphics.begin(); next != graphics.end(); ++next) {
        std::rotate(std::ranges::upper_bound(graphics.begin(), next, order(*next), {}, order), next,
                    next + 1);
    }
}

}  // namespace

void ListScreenGraphics(std::vector<ShownGraphic>& graphics) {
    graphics.clear();
    for (const Canvas* canvas : OutermostCanvases()) {
        if (!canvas->CoversScreen()) continue;
        ListBranch(canvas->Object(), {.ToCanvas = canvas->Object().LocalToWorld()}, graphics);
    }
    Sort(graphics);
}

void ListWorldGraphics(SceneObject& canvas, std::vector<ShownGraphic>& graphics) {
    graphics.clear();
    // The canvas's own transform is left out, so clips are in its local space.
    ListBranch(canvas, {}, graphics);
    Sort(graphics);
}

}  // namespace Engine::UI
