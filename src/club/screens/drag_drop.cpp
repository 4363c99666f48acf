/*
 * Moves cards between places, either by dragging or by choosing one place and then another; both
 * ways end in DropFrom, which swaps through the active deck. A press starts a timed lift, and
 * either that timer or the start of a drag brings up the shared DragPlayerHost and sets _pickedUp.
 * OnBeginDrag decides whether the gesture moves the card or scrolls the list around it, and the
 * later drag events follow that decision. The host and the chosen place live in one
 * per-application state, so the places share a single lifted card and a single choice.
 */
#include "club/screens/drag_drop.h"

#include <cmath>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "presentation/position_names.h"
#include "shell/menus/menu_navigation.h"

namespace Club {

ENGINE_TYPE(DragPlayerHost, Engine::Component)
    .Field("DragPlayer", &DragPlayerHost::DragPlayer)
    .Field("DragGoalie", &DragPlayerHost::DragGoalie);

ENGINE_TYPE(DragDropPlayerContainer, Engine::UI::Control)
    .Field("DragDelay", &DragDropPlayerContainer::DragDelay)
    .Field("PlayerView", &DragDropPlayerContainer::PlayerView)
    .Field("ChosenMark", &DragDropPlayerContainer::ChosenMark)
    .Field("LetGoNote", &DragDropPlayerContainer::LetGoNote)
    .Field("PickOnClick", &DragDropPlayerContainer::PickOnClick);

namespace {

struct DragState {
    Engine::Ref<DragPlayerHost> host;
    Engine::Ref<DragDropPlayerContainer> chosen;
    /// What the chosen place showed when it was chosen; only compared, never followed.
    const PlayerCard* chosenCard = nullptr;
};

DragState& State() {
    return Engine::PerApplication<DragState>();
}

bool IsGoalie(const PlayerCard& card) {
    return card.Position == HockeyBase::PlayerPosition::Goalie;
}

// Serves the log line in DropFrom alone: a view without a name text gives an empty name and does
// not hold up the drop.
std::string NameOn(PlayerCardView* view) {
    if (!view || view->PlayerName.empty() || !view->PlayerName.front()) return {};
    return view->PlayerName.front()->Value();
}

}  // namespace

bool DragPlayerHost::IsShown() const {
    return Object().IsActiveSelf();
}

void DragPlayerHost::SetPlayer(PlayerCard& card) {
    const bool goalie = IsGoalie(card);
    // The card first: a view that comes on shows what it holds, which may be a card sold since.
    for (const auto& [view, shown] :
         {std::pair{DragPlayer, !goalie}, std::pair{DragGoalie, goalie}}) {
        if (!view) continue;
        if (shown) {
            view->SetPlayer(&card, PlayerCardView::InitialFacing::None);
        } else {
            view->Forget();
        }
        view->Object().SetActive(shown);
    }
}

void DragPlayerHost::SlideHome(Engine::Vector3 place) {
    // A slide still running would fight the new one over the position.
    _slide.Stop();
    const Engine::Vector3 from = Engine::UI::RectTransform::Of(Object()).WorldPosition();
    // The host keeps its own z, so it glides home at the depth it was dragged at.
    _slide = StartRoutine(Slide(from, {place.x, place.y, from.z}));
}

Engine::Routine DragPlayerHost::Slide(Engine::Vector3 from, Engine::Vector3 to) {
    Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(Object());
    for (float t = 0; t < kSlideHomeSeconds; t += Engine::Time::Delta()) {
        // Quick at first and settling into place.
        const float along = 1 - std::pow(1 - t / kSlideHomeSeconds, 2.0f);
        rect.SetWorldPosition(from + (to - from) * along);
        co_await Engine::NextFrame();
    }
    // The loop ends on the first frame past the duration, with the last step short of the goal, so
    // the exact place is set here.
    rect.SetWorldPosition(to);
    Object().SetActive(false);
}

// The routine has to stop as well: left running, it would go on moving the host and then switch it
// off, even if another card had been lifted by then.
void DragPlayerHost::Hide() {
    _slide.Stop();
    Object().SetActive(false);
}

Engine::Ref<DragPlayerHost>& DragDropPlayerContainer::DragContainer() {
    return State().host;
}

DragDropPlayerContainer* DragDropPlayerContainer::Chosen() {
    return State().chosen.Get();
}

void DragDropPlayerContainer::ClearChosen() {
    if (DragDropPlayerContainer* chosen = Chosen()) chosen->MarkChosen(false);
    State().chosen = nullptr;
    State().chosenCard = nullptr;
}

// An empty place refuses before the earlier choice is touched, so a failed call leaves that choice
// standing.
bool DragDropPlayerContainer::Choose() {
    if (!View() || !View()->GetPlayerCard()) return false;
    ClearChosen();
    State().chosen = this;
    State().chosenCard = View()->GetPlayerCard();
    MarkChosen(true);
    return true;
}

void DragDropPlayerContainer::LetGo() {
    if (Chosen() == this) ClearChosen();
    if (!LetGoNote) return;
    LetGoNote->SetActive(true);
    // Letting go again within the 1.2 seconds starts the time afresh; otherwise the first timer
    // would hide the second note early.
    _letGoNote.Stop();
    _letGoNote = CallAfter(kLetGoNoteSeconds, [note = LetGoNote] {
        if (note) note->SetActive(false);
    });
}

void DragDropPlayerContainer::FollowChosenCard(std::span<DragDropPlayerContainer* const> places) {
    DragDropPlayerContainer* chosen = Chosen();
    const PlayerCard* card = State().chosenCard;
    // A place that still shows the remembered card keeps the choice. The card is compared by
    // address only, so it need not exist any more.
    if (!chosen || (chosen->View() && chosen->View()->GetPlayerCard() == card)) return;
    for (DragDropPlayerContainer* place : places) {
        if (place && place->IsActiveAndEnabled() && place->View() &&
            place->View()->GetPlayerCard() == card) {
            place->Choose();
            return;
        }
    }
    ClearChosen();
}

void DragDropPlayerContainer::MarkChosen(bool chosen) {
    if (!ChosenMark) return;
    ChosenMark->SetActive(chosen);
    // Over the card, which was made after it: a ring of the pad's mark round the card would hide
    // a frame round it alone.
    if (chosen) ChosenMark->SetSiblingIndex(static_cast<int>(Object().Children().size()));
    if (chosen && LetGoNote) LetGoNote->SetActive(false);
}

// The first call looks the view up and keeps it in PlayerView. Some methods call this for that
// effect alone and then use PlayerView directly.
PlayerCardView* DragDropPlayerContainer::View() {
    if (!PlayerView) PlayerView = Object().GetComponentInChildren<PlayerCardView>();
    return PlayerView.Get();
}

Engine::UI::ScrollView* DragDropPlayerContainer::ScrollParent() {
    // A flag marks the search as done, not the result: a place outside any list would otherwise
    // search its ancestors again on every Update. A place moved under another list later keeps its
    // first answer.
    if (!_scrollParentLookedUp) {
        _scrollParentLookedUp = true;
        if (Engine::SceneObject* parent = Object().Parent())
            _scrollParent = parent->GetComponentInParent<Engine::UI::ScrollView>();
    }
    return _scrollParent.Get();
}

void DragDropPlayerContainer::OnPointerPress(const Engine::UI::PointerEvent& pointer) {
    Control::OnPointerPress(pointer);
    // Cleared even when dragging is disabled, so that no press starts with the mark of an earlier
    // lift.
    _pickedUp = false;
    if (!_dragDropEnabled) return;
    _pickupCancelled = false;
    _downTime = Engine::Time::RealSinceStart();
    _pickup.Stop();
    // With DragDelay at 0 the card lifts after 0.3 seconds; with 0.5 it lifts after 0.5.
    _pickup = StartRoutine(PickUpItem(DragDelay > 0 ? DragDelay : kDefaultPickupTime));
}

Engine::Routine DragDropPlayerContainer::PickUpItem(float delayTime) {
    co_await Engine::WaitForSeconds(delayTime);
    // A drag that began during the wait may have lifted the card already or given the gesture to
    // the list; both set this flag.
    if (!_pickupCancelled) ShowDragObject();
}

void DragDropPlayerContainer::OnPointerRelease(const Engine::UI::PointerEvent& pointer) {
    Control::OnPointerRelease(pointer);
    // The event system also sends this when the finger begins to drag: the lifted card stays.
    if (pointer.IsDragging) return;
    // The hold ended without a drag. _pickedUp stays set, which is how OnPointerClick tells a held
    // card from a plain click.
    _pickup.Stop();
    HideDragObject();
}

void DragDropPlayerContainer::OnPointerClick(const Engine::UI::PointerEvent& pointer) {
    // Neither a scroll nor a held card that was let go in place is a choice.
    if (pointer.IsDragging || _pickedUp || !_dragDropEnabled || !IsInteractable() || !PickOnClick)
        return;
    DragDropPlayerContainer* chosen = Chosen();
    if (chosen == this) {
        LetGo();
        return;
    }
    if (!chosen) {
        Choose();
        return;
    }
    PlaceChosen();
}

// Stands in for a drag and drop when cards are moved by clicks: the chosen place plays the dragged
// one.
bool DragDropPlayerContainer::PlaceChosen() {
    DragDropPlayerContainer* chosen = Chosen();
    if (!chosen || chosen == this) return false;
    // The choice ends before the swap, because DropFrom tells the squad's listeners, and they
    // would otherwise still find the old choice.
    ClearChosen();
    chosen->_pickedUp = true;
    chosen->_scrollPassThrough = false;
    const bool placed = DropFrom(*chosen);
    if (placed) return true;
    // A place that refuses him, such as one held still by the onboarding, leaves him chosen for
    // the next.
    chosen->_pickedUp = false;
    chosen->Choose();
    return false;
}

void DragDropPlayerContainer::OnBeginDrag(const Engine::UI::PointerEvent& pointer) {
    Engine::UI::ScrollView* scroll = ScrollParent();
    if (DragDelay > 0) {
        // With a delay the list gets the gesture unless something below claims it for the card: a
        // long enough hold, no list at all, or, in a list that is not horizontal, nothing to
        // scroll or a mostly sideways move.
        _scrollPassThrough = true;
        const float now = Engine::Time::RealSinceStart();
        bool drag = false;
        // With DragDelay at 0.3, a drag that begins 0.4 seconds after the press lifts the card,
        // and one after 0.1 seconds scrolls. The press time is then used up.
        if (_downTime > 0 && now - _downTime > DragDelay) {
            drag = true;
            _downTime = 0;
        }
        if (!scroll) drag = true;
        if (scroll && !scroll->Horizontal) {
            const Engine::UI::Box viewport = scroll->Viewport().Rect();
            const bool nothingToScroll = scroll->NormalizedPosition().y == 1.0f &&
                                         viewport.Size().y > scroll->Content->Rect().Size().y;
            const Engine::Vector2 moved = pointer.Position - pointer.PressPosition;
            // A move of 40 across and 25 down counts as sideways and takes the card.
            if (nothingToScroll || std::abs(moved.x) > std::abs(moved.y)) drag = true;
        }
        if (drag) _scrollPassThrough = false;
    } else {
        _scrollPassThrough = false;
    }
    // Kept for the whole gesture: SetDragDropEnabled may be called in the middle of a drag, and
    // OnDrag and OnEndDrag must finish it the way it began.
    _dragWasEnabled = _dragDropEnabled;
    View();

    if (!_scrollPassThrough && _dragWasEnabled) {
        const Engine::Ref<DragPlayerHost>& host = DragContainer();
        // The hold timer may have lifted the card already; it is then simply dragged on.
        if (host && !host->IsShown() && PlayerView) ShowDragObject();
        return;
    }
    // The list has the gesture now, so a lift still waiting on its timer must not happen in
    // mid-scroll.
    _pickupCancelled = true;
    _pickup.Stop();
    if (scroll) scroll->OnBeginDrag(pointer);
}

void DragDropPlayerContainer::OnDrag(const Engine::UI::PointerEvent& pointer) {
    if (!_scrollPassThrough && _dragWasEnabled) {
        const Engine::Ref<DragPlayerHost>& host = DragContainer();
        if (!host || !PlayerView || !_pickedUp) return;
        Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(host->Object());
        const Engine::Vector3 at = rect.WorldPosition();
        // Moves by the pointer's step, not to its position, so the card keeps the offset from the
        // finger that the lift gave it.
        rect.SetWorldPosition({at.x + pointer.Delta.x, at.y + pointer.Delta.y, at.z});
        return;
    }
    if (Engine::UI::ScrollView* scroll = ScrollParent()) scroll->OnDrag(pointer);
}

void DragDropPlayerContainer::OnEndDrag(const Engine::UI::PointerEvent& pointer) {
    if (!_scrollPassThrough && _dragWasEnabled) {
        // The drop came first: a card still lifted was refused, or let go where nothing takes it.
        const Engine::Ref<DragPlayerHost>& host = DragContainer();
        // DropFrom clears _pickedUp after a swap, so a card that was taken goes to the other
        // branch: the host vanishes at once, as both places already show the result.
        if (_pickedUp && host && host->IsShown() && !host->IsSlidingHome()) {
            host->SlideHome(Engine::UI::RectTransform::Of(Object()).WorldCenter());
            _pickupCancelled = true;
        } else {
            HideDragObject();
        }
        return;
    }
    if (Engine::UI::ScrollView* scroll = ScrollParent()) scroll->OnEndDrag(pointer);
}

void DragDropPlayerContainer::OnDrop(const Engine::UI::PointerEvent& pointer) {
    if (!_dragDropEnabled || !pointer.Dragged) return;
    auto* dragged = pointer.Dragged->GetComponent<DragDropPlayerContainer>();
    // A drag that scrolled the list may also end over a place; it carries no card and must not
    // swap.
    if (!dragged || !dragged->_pickedUp || dragged->_scrollPassThrough || !dragged->View()) return;
    DropFrom(*dragged);
}

// The shared end of both ways to move a card. A refusal returns before anything is saved, redrawn
// or announced, and leaves dragged._pickedUp set, from which OnEndDrag knows to slide the card
// home.
bool DragDropPlayerContainer::DropFrom(DragDropPlayerContainer& dragged) {
    if (!_dragDropEnabled || !View() || !dragged.View()) return false;
    Engine::Log::Info("Dropping " + NameOn(dragged.PlayerView.Get()) + " on " +
                      NameOn(PlayerView.Get()));
    Deck* deck = Deck::GetActiveDeck();
    PlayerCard* draggedCard = dragged.PlayerView->GetPlayerCard();
    PlayerCard* targetCard = PlayerView->GetPlayerCard();
    if (!deck || !deck->SwapPlayers(draggedCard, targetCard)) return false;

    Deck::SaveActiveDeck();
    dragged.PlayerView->SetPlayer(targetCard, PlayerCardView::InitialFacing::None);
    PlayerView->SetPlayer(draggedCard, PlayerCardView::InitialFacing::None);
    dragged._pickedUp = false;
    // The listeners come last, when the deck is saved and both places show their new cards.
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        if (manager->MenuNavigation) manager->MenuNavigation->OnSquadChanged();
    }
    return true;
}

void DragDropPlayerContainer::ShowDragObject() {
    View();
    const Engine::Ref<DragPlayerHost>& host = DragContainer();
    // A card still on its way home from the last drag makes way.
    if (host && host->IsSlidingHome()) host->Hide();
    if (host && !host->IsShown() && PlayerView && PlayerView->GetPlayerCard()) {
        Engine::UI::RectTransform& place = Engine::UI::RectTransform::Of(Object());
        Engine::UI::RectTransform& lifted = Engine::UI::RectTransform::Of(host->Object());
        const Engine::Vector3 centre = place.WorldCenter();
        const Engine::Vector2 size = place.Rect().Size() * Engine::Vector2(Object().WorldScale());
        // The offset is a share of the card's size in the world: a card 100 wide and 140 high is
        // lifted 50 to the left and 70 up. The negative depth offset is added to the place's own
        // z.
        lifted.SetWorldPosition({centre.x + kLiftOffset.x * size.x,
                                 centre.y + kLiftOffset.y * size.y, centre.z + kDragZOffset});
        host->SetPlayer(*PlayerView->GetPlayerCard());
        host->Object().SetActive(true);
        _pickedUp = true;
    }
    // Set whether or not a card was lifted, so a timer still waiting does not try a second time.
    _pickupCancelled = true;
}

void DragDropPlayerContainer::HideDragObject() {
    const Engine::Ref<DragPlayerHost>& host = DragContainer();
    if (host && host->IsShown()) host->Hide();
    _pickupCancelled = true;
}

void DragDropPlayerContainer::Update() {
    Engine::UI::ScrollView* scroll = ScrollParent();
    // A lifted card's place is left as it is: switching its view off in mid-drag would disturb the
    // card being moved.
    if (!scroll || !View() || _pickedUp) return;
    if (!_viewport) _viewport = &scroll->Viewport();
    auto corners = [](Engine::UI::RectTransform& rect) {
        const Engine::UI::Box box = rect.Rect();
        return std::pair{rect.LocalToScreen(box.Min), rect.LocalToScreen(box.Max)};
    };
    const auto [min, max] = corners(Engine::UI::RectTransform::Of(Object()));
    const auto [viewMin, viewMax] = corners(*_viewport);
    // A little room above and below, so that a card is built before it comes into view.
    const float room = 0.25f * (max.y - min.y);
    const bool near = max.y > viewMin.y - room && min.y < viewMax.y + room && max.x > viewMin.x &&
                      min.x < viewMax.x;
    // Switched only when the answer changes, since this runs every frame.
    if (PlayerView->Object().IsActiveSelf() != near) PlayerView->Object().SetActive(near);
}

void DragDropPlayerContainer::OnDisable() {
    Control::OnDisable();
    // A place that goes off screen must not stay chosen, or the next click elsewhere would swap
    // with a card the user no longer sees.
    if (Chosen() == this) ClearChosen();
    if (LetGoNote) LetGoNote->SetActive(false);
}

}  // namespace Club
