#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigator.h"
#include "engine/ui/navigator_reach.h"
#include "engine/ui/widgets/control.h"
#include "engine/ui/widgets/scroll_view.h"

// The navigator's rules of lists: a row scrolled out of its list is still within reach, and the
// marked row is kept in the list's view.

namespace Engine::UI {

using namespace Reach;

/// A row scrolled out of a list is still within reach: the list brings it back. It is looked for
/// at the middle of the list's view, within the list, rather than where it stands.
std::pair<Vector2, SceneObject*> Navigator::ListedReach(SceneObject& controlObject,
                                                        const Box& rect) {
    Vector2 probe = rect.Center();
    SceneObject* within = &controlObject;
    if (auto* scroller = controlObject.GetComponentInParent<ScrollView>()) {
        const Box view = ScreenRect(scroller->Viewport().Object());
        if (!view.Contains(probe)) {
            probe = view.Center();
            within = &scroller->Object();
        }
    }
    return {probe, within};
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

}  // namespace Engine::UI
