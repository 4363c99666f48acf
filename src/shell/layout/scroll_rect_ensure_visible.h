#pragma once

#include "engine/ui/widgets/scroll_view.h"

namespace Shell {

/// Brings an item of the scroll view beside it into view.
class ScrollRectEnsureVisible : public Engine::Component {
public:
    /// The visible area; the scroll view's viewport if unset.
    Engine::Ref<Engine::UI::RectTransform> MaskTransform;

    void CenterOnItem(Engine::UI::RectTransform& target, bool abortIfNonScrolling);

    // These put the target's pivot at a height of the view, even beyond the content's ends.
    void ItemAtTop(Engine::UI::RectTransform& target) { MoveToHeight(target, 1.0f); }
    void ItemAtBottom(Engine::UI::RectTransform& target) { MoveToHeight(target, 0.0f); }
    void SnapTo(Engine::UI::RectTransform& target) { MoveToHeight(target, 0.5f); }

private:
    Engine::UI::ScrollView& View() const;
    void MoveToHeight(Engine::UI::RectTransform& target, float fraction);
};

}  // namespace Shell
