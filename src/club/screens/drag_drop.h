#pragma once

#include <span>

#include "club/screens/player_card_view.h"
#include "engine/ui/widgets/control.h"

namespace Engine::UI {
class RectTransform;
class ScrollView;
}  // namespace Engine::UI

namespace Club {

/// The card that follows the finger while a card is dragged: one view for skaters and one for
/// goalies, made by the screen that owns it. It never catches the pointer itself.
class DragPlayerHost : public Engine::Component {
public:
    static constexpr float kSlideHomeSeconds = 0.15f;

    Engine::Ref<PlayerCardView> DragPlayer, DragGoalie;

    void SetPlayer(PlayerCard& card);
    bool IsShown() const;
    /// Glides back over the card's own place, where nothing took it, and is then put away.
    void SlideHome(Engine::Vector3 place);
    bool IsSlidingHome() const { return _slide.IsRunning(); }
    void Hide();

private:
    Engine::Routine Slide(Engine::Vector3 from, Engine::Vector3 to);

    Engine::RoutineHandle _slide;
};

/// A place that holds one card, which can be lifted and dropped on another such place to swap the
/// two. Inside a scrolling list a quick drag scrolls, and a drag that begins after a hold lifts the
/// card. By keys or a pad, choosing one card and then another swaps them too.
class DragDropPlayerContainer : public Engine::UI::Control,
                                public Engine::UI::DragHandler,
                                public Engine::UI::DropHandler {
public:
    /// Set while a screen that owns one is enabled; nothing lifts without it.
    static Engine::Ref<DragPlayerHost>& DragContainer();

    static constexpr float kDragZOffset = -0.1f;
    static constexpr float kDefaultPickupTime = 0.3f;
    /// Where the lifted card sits from its place, in card sizes: up and to the left, so that the
    /// finger covers none of it.
    static constexpr Engine::Vector2 kLiftOffset{-0.5f, 0.5f};

    /// Seconds of holding before a card lifts by itself; a positive value also lets a quick drag
    /// scroll the list.
    float DragDelay = 0;
    Engine::Ref<PlayerCardView> PlayerView;
    /// Whether a click chooses this card to be moved. A line's place, which is not, answers a
    /// click through its toggle, which its screen listens to.
    bool PickOnClick = true;
    /// Shown over the card while it is the one chosen to be swapped.
    Engine::Ref<Engine::SceneObject> ChosenMark;
    /// Shown for a moment when a second press on the chosen card lets it go again.
    Engine::Ref<Engine::SceneObject> LetGoNote;
    static constexpr float kLetGoNoteSeconds = 1.2f;

    bool IsScrolling() const { return _scrollPassThrough; }
    bool WasPickedUp() const { return _pickedUp; }
    void SetWasPickedUp(bool pickedUp) { _pickedUp = pickedUp; }
    void SetDragDropEnabled(bool enabled) { _dragDropEnabled = enabled; }
    bool IsDragDropEnabled() const { return _dragDropEnabled; }
    PlayerCardView* View();

    /// The card chosen by a click, waiting for the place that it goes to.
    static DragDropPlayerContainer* Chosen();
    static void ClearChosen();
    /// Makes this card the chosen one. False if the place shows none.
    bool Choose();
    /// Ends the choice of this card, as a second press on it does, and says so on it.
    void LetGo();
    /// Where the places were filled again, as when another line is shown, the choice moves to
    /// the place among them that now shows the chosen card, or ends if none does.
    static void FollowChosenCard(std::span<DragDropPlayerContainer* const> places);
    /// Swaps the chosen card with this one. False if none is chosen, or the deck refused.
    bool PlaceChosen();

    void OnPointerPress(const Engine::UI::PointerEvent& pointer) override;
    void OnPointerRelease(const Engine::UI::PointerEvent& pointer) override;
    void OnPointerClick(const Engine::UI::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::UI::PointerEvent& pointer) override;
    void OnDrag(const Engine::UI::PointerEvent& pointer) override;
    void OnEndDrag(const Engine::UI::PointerEvent& pointer) override;
    void OnDrop(const Engine::UI::PointerEvent& pointer) override;

    void ShowDragObject();
    void HideDragObject();
    /// Swaps this card with the dragged one, through the active deck. False if it refused.
    bool DropFrom(DragDropPlayerContainer& dragged);

protected:
    void OnDisable() override;
    /// In a scrolling list, the card is built into the frame only near what the list shows: a
    /// long collection would otherwise be laid out whole in every frame.
    void Update() override;

private:
    template <class>
    friend struct TypeTable;

    Engine::Routine PickUpItem(float delayTime);
    Engine::UI::ScrollView* ScrollParent();
    void MarkChosen(bool chosen);

    Engine::Ref<Engine::UI::ScrollView> _scrollParent;
    Engine::Ref<Engine::UI::RectTransform> _viewport;
    bool _scrollParentLookedUp = false;
    float _downTime = 0;
    bool _scrollPassThrough = false;
    bool _dragWasEnabled = true;
    bool _dragDropEnabled = true;
    bool _pickupCancelled = false;
    bool _pickedUp = false;
    Engine::RoutineHandle _pickup;
    Engine::RoutineHandle _letGoNote;
};

}  // namespace Club
