// The team screen's collection: every card of the deck outside the squad, its position filters,
// the card that follows a drag, and the sell area.

#include <algorithm>

#include "club/decks/deck.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_modes.h"
#include "club/screens/drag_drop.h"
#include "club/screens/squad_problems.h"
#include "club/screens/team_management.h"
#include "engine/core/log.h"
#include "engine/core/stable_sort.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/toggle.h"
#include "shell/layout/scroll_rect_ensure_visible.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using WexmoorGameControls::TutorialEvents;

namespace Club {

using HockeyBase::PlayerPosition;
using Facing = PlayerCardView::InitialFacing;

namespace {

// Decides a card's spare list, its prefab and the flag kept with its container.
bool IsGoalie(const PlayerCard& card) {
    return card.Position == PlayerPosition::Goalie;
}

}  // namespace

// Reads the scene's children rather than _entries, so the result follows the order on screen.
// Children without a container are passed over, and inactive ones are included.
std::vector<DragDropPlayerContainer*> TeamManagement::CollectionEntries() const {
    if (!CollectionParent) return {};
    std::vector<DragDropPlayerContainer*> entries;
    for (Engine::SceneObject* child : CollectionParent->Children()) {
        if (auto* container = child->GetComponent<DragDropPlayerContainer>())
            entries.push_back(container);
    }
    return entries;
}

void TeamManagement::ClearCollection() {
    // Entries go to the spares rather than being destroyed: a population that follows takes them
    // up again without building a card.
    for (auto& [container, goalie] : _entries) {
        // A container that has been destroyed meanwhile is dropped instead of being kept as a
        // spare.
        if (!container) continue;
        // The view lets go of its card before it is stored, because the card may be gone by the
        // time the view is used again.
        if (PlayerCardView* view = container->View()) view->Forget();
        // Moving the container out of CollectionParent also takes it out of what CollectionEntries
        // returns.
        container->Object().SetParent(_spares.Get(), Engine::Keep::LocalPose);
        (goalie ? _spareGoalies : _spareSkaters).push_back(container);
    }
    _entries.clear();
}

// The old entries are cleared before the checks, so without a deck the collection ends up empty
// rather than showing stale cards.
void TeamManagement::FillCollection() {
    Deck* deck = Deck::GetActiveDeck();
    ClearCollection();
    if (!deck || !CollectionParent || !LinePlayerPrefab || !ContainerPrefab) return;
    // The deck's list is read once: some decks make it afresh at every reading.
    CardCollection& cards = deck->Cards();
    // Highest value first. The sort is stable, so two cards of value 85 keep their relative order
    // and do not trade places between populations.
    Engine::StableSort(
        cards, [](const auto& a, const auto& b) { return a->GetSortValue() > b->GetSortValue(); });
    for (const auto& card : cards) {
        if (card) _entries.emplace_back(&TakeContainer(*card), IsGoalie(*card));
    }
    // Reused containers still carry the active state of an earlier filter, so the current one has
    // to be applied again.
    FilterPlayerList(_selectedFilter);
}

// Takes spares of the card's kind from the back and discards those whose container or view no
// longer exists, until one is usable. Only when none is left is a new container built.
DragDropPlayerContainer& TeamManagement::TakeContainer(PlayerCard& card) {
    auto& spares = IsGoalie(card) ? _spareGoalies : _spareSkaters;
    while (!spares.empty()) {
        Engine::Ref<DragDropPlayerContainer> container = spares.back();
        spares.pop_back();
        if (!container || !container->View()) continue;
        container->Object().SetParent(CollectionParent.Get(), Engine::Keep::LocalPose);
        // Asks for the place after the last child, so containers line up in the order in which the
        // sorted cards are handed in, whatever order the spares come in.
        container->Object().SetSiblingIndex(static_cast<int>(CollectionParent->Children().size()));
        container->View()->SetPlayer(&card, _cardFacing);
        return *container;
    }
    auto& container = Engine::Instantiate(ContainerPrefab, CollectionParent.Get());
    // Without a goalie prefab, goalies use the skaters' prefab, yet their containers still count
    // as goalies' when they are stored.
    container.PlayerView = &MakeView(
        IsGoalie(card) && LineGoaliePrefab ? LineGoaliePrefab.Get() : LinePlayerPrefab.Get(),
        container.Object(), &card, true, false);
    return container;
}

// Needed when cards are dealt anew to existing containers: the third container may have held a
// winger and now be due a goalie, whose view comes from another prefab.
PlayerCardView& TeamManagement::ViewFor(DragDropPlayerContainer& container, PlayerCard& card) {
    // If both kinds share one prefab, any existing view fits any card and nothing is rebuilt.
    const bool sameTemplates =
        !LineGoaliePrefab || LineGoaliePrefab.Get() == LinePlayerPrefab.Get();
    auto entry = std::ranges::find_if(
        _entries, [&container](const auto& e) { return e.first.Get() == &container; });
    // The kind comes from the stored flag, not from the view's old card, which may no longer
    // exist. A container that is not in _entries counts as a skater's.
    const bool heldGoalie = entry != _entries.end() && entry->second;
    if (PlayerCardView* view = container.View()) {
        if (sameTemplates || heldGoalie == IsGoalie(card)) return *view;
        Engine::DestroyImmediate(&view->Object());
        container.PlayerView = nullptr;
    }
    const PlayerCardView* prefab =
        IsGoalie(card) && LineGoaliePrefab ? LineGoaliePrefab.Get() : LinePlayerPrefab.Get();
    PlayerCardView& view = MakeView(prefab, container.Object(), &card, true, false);
    container.PlayerView = &view;
    // The flag must follow the new view, since ClearCollection uses it to pick the spare list.
    if (entry != _entries.end()) entry->second = IsGoalie(card);
    return view;
}

// A card whose position is in none of the three groups appears only under All.
bool TeamManagement::MatchesFilter(const PlayerCard& card, PlayerFilter filter) {
    switch (filter) {
        case PlayerFilter::Goalie: return card.Position == PlayerPosition::Goalie;
        case PlayerFilter::Defence:
            return card.Position == PlayerPosition::LeftDefend ||
                   card.Position == PlayerPosition::RightDefend;
        case PlayerFilter::Offence:
            return card.Position == PlayerPosition::Center ||
                   card.Position == PlayerPosition::LeftWing ||
                   card.Position == PlayerPosition::RightWing;
        default: return true;
    }
}

void TeamManagement::FilterPlayerList(PlayerFilter filter) {
    _selectedFilter = filter;
    for (DragDropPlayerContainer* entry : CollectionEntries()) {
        PlayerCardView* view = entry->View();
        const bool shown =
            view && view->GetPlayerCard() && MatchesFilter(*view->GetPlayerCard(), filter);
        // Entries already in the right state are left alone, so only those that the filter changes
        // are switched.
        if (entry->Object().IsActiveSelf() != shown) entry->Object().SetActive(shown);
    }
}

// The toggles must stand in their group in the order of PlayerFilter: index 0 is Offence, 1
// Defence, 2 Goalie and 3 All. A toggle outside a group gives -1 and shows every card.
void TeamManagement::OnPlayerFilterChanged(Engine::UI::Toggle* toggle) {
    if (!toggle) return;
    if (toggle->IsOn()) {
        const int index = IndexInGroup(*toggle);
        FilterPlayerList(index < 0 ? PlayerFilter::All : static_cast<PlayerFilter>(index));
        return;
    }
    // Going from one filter to another also switches the first toggle off. That counts as All only
    // when no toggle in the group is active, so it does not undo the new choice.
    if (FilterGroup && !FilterGroup->ActiveToggle()) FilterPlayerList(PlayerFilter::All);
}

// Deals the sorted cards to the existing containers by index, without building the list again.
void TeamManagement::SortCollectionPlayers() {
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) return;
    CardCollection& cards = deck->Cards();
    Engine::StableSort(
        cards, [](const auto& a, const auto& b) { return a->GetSortValue() > b->GetSortValue(); });
    const auto entries = CollectionEntries();
    // Each card needs its own container, hidden ones included. With 10 containers and 9 cards the
    // views stay as they are, though the cards themselves are already sorted.
    if (entries.size() != cards.size()) {
        Engine::Log::Info(
            "Can't refresh Player Collection if there are a different number of players in the "
            "list than there are in the franchise.");
        return;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ViewFor(*entries[i], *cards[i]).SetPlayer(cards[i].get(), Facing::None);
    }
    // A container may now hold a card of another position, so its visibility has to be worked out
    // again.
    FilterPlayerList(_selectedFilter);
}

void TeamManagement::OnShowPlayersTab(bool show) {
    if (show) SortCollectionPlayers();
}

// Does nothing on the way back from another screen, outside the franchise league, or until the
// user has swapped players once.
void TeamManagement::CheckAndShowNewPlayers() {
    if (MenuNavigation::LastOperation() == MenuNavigation::NavigationType::Backwards) return;
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!CollectionTabToggle || !manager || !IsFranchiseLeagueActive()) return;
    Franchise& club = manager->GetFranchise();
    if (!club.HasNewPlayers() || !club.Tutorials().HasEventFired(TutorialEvents::kSwappedPlayers))
        return;
    CollectionTabToggle->SetIsOn(true);
    // A new card of another position would be hidden by the current filter. Switching its toggle
    // off relies on OnPlayerFilterChanged to fall back to All; without a group the filter is set
    // directly.
    if (_selectedFilter != PlayerFilter::All) {
        if (FilterGroup) {
            const auto toggles = FilterGroup->Toggles();
            const auto index = static_cast<std::size_t>(_selectedFilter);
            if (index < toggles.size()) toggles[index]->SetIsOn(false);
        } else {
            FilterPlayerList(PlayerFilter::All);
        }
    }
    if (!_extensionOpen) OpenPanelAtOnce();
    if (!AutoScroller) return;
    const auto entries = CollectionEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PlayerCardView* view = entries[i]->View();
        // Only the first newly added card is scrolled to, as the loop ends there.
        if (!view || !view->GetPlayerCard() || !view->GetPlayerCard()->JustAdded) continue;
        Engine::Log::Info("Player is " + view->GetPlayerCard()->FullName() + " at index " +
                          std::to_string(i));
        // The call is deferred, so it holds its own references and tests both: the scroller or the
        // entry may be destroyed before it runs.
        CallAfter(0, [scroll = AutoScroller, entry = Engine::Ref(entries[i])] {
            if (scroll && entry)
                scroll->CenterOnItem(Engine::UI::RectTransform::Of(entry->Object()), true);
        });
        break;
    }
}

void TeamManagement::PrepareDragAndSell() {
    // An existing DragPlayer means that the views were made on an earlier call, so repeated calls
    // add no second pair.
    if (DragItem && !DragItem->DragPlayer) {
        DragItem->DragPlayer =
            &MakeView(LinePlayerPrefab.Get(), DragItem->Object(), nullptr, true, false);
        if (LineGoaliePrefab) {
            DragItem->DragGoalie =
                &MakeView(LineGoaliePrefab.Get(), DragItem->Object(), nullptr, true, false);
        }
        DragItem->Object().SetActive(false);
    }
    // The slot is static and shared by all containers, so it is set on each call and not only when
    // the views are made.
    if (DragItem && DragItem->DragPlayer) DragDropPlayerContainer::DragContainer() = DragItem;

    if (TradePlayerArea && !TradePlayerArea->TradePlayer) {
        TradePlayerArea->MenuNavigation = MenuNavigation;
        TradePlayerArea->ListParents = {CollectionParent};
        // Without a separate host for the card, the views are placed in the sell area's own
        // object.
        Engine::SceneObject& host =
            TradePlayerArea->CardHost ? *TradePlayerArea->CardHost : TradePlayerArea->Object();
        TradePlayerArea->TradePlayer =
            &MakeView(LinePlayerPrefab.Get(), host, nullptr, true, false);
        if (LineGoaliePrefab)
            TradePlayerArea->TradeGoalie =
                &MakeView(LineGoaliePrefab.Get(), host, nullptr, true, false);
    }
    // Runs on each call, so the area does not keep a card from an earlier visit.
    if (TradePlayerArea) TradePlayerArea->SetPlayer(nullptr);
}

}  // namespace Club
