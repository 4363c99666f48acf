/*
 * Fits children to their container by giving each its preferred size and then scaling it evenly,
 * now and once more after the layout has run.
 */
#include "shell/layout/rescale_container.h"

#include "engine/core/type_table.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace Shell {

using Engine::UI::RectTransform;

ENGINE_TYPE(RescaleContainer, Engine::Component);

void RescaleContainer::RecalculateScale() {
    const Engine::Vector2 room = RectTransform::Of(Object()).Rect().Size();
    for (Engine::SceneObject* child : Object().Children()) {
        const auto* element = child->GetComponent<Engine::UI::LayoutElement>();
        // Skipping sizes of zero or less also keeps the division below from dividing by zero.
        if (!element || element->PreferredSize.x <= 0 || element->PreferredSize.y <= 0) continue;
        const Engine::Vector2 fit = room / element->PreferredSize;
        // The smaller ratio wins: a child of 100 by 100 in a room of 300 by 200 is scaled by 2,
        // not 3.
        const float scale = std::min(fit.x, fit.y);
        RectTransform& rect = RectTransform::Of(*child);
        rect.Size = element->PreferredSize;
        rect.Refresh();
        child->SetLocalScale({scale, scale, 1.0f});
        child->SetLocalPosition({});
        rect.Refresh();
    }
}

void RescaleContainer::RecalculateNowAndNextFrame() {
    RecalculateScale();
    CallAfter(0, [this] { RecalculateScale(); });
}

}  // namespace Shell
