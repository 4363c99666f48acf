// The team screen's lines: the line panel with its six places, the panels of the other three
// lines, the line tabs with their warnings, and the choice of a line's player.

#include <algorithm>

#include "club/decks/deck.h"
#include "club/screens/drag_drop.h"
#include "club/screens/team_management.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "players/player_tuning.h"

namespace Club {

using HockeyBase::PlayerPosition;
using Facing = PlayerCardView::InitialFacing;

// The views are listed in the order of their places, because the other methods find a view by its
// index. It has to run before PopulateLine and PopulateOtherLines, which show nothing for a view
// that was not made.
void TeamManagement::MakeLineViews() {
    LinePlayers.clear();
    for (std::size_t slot = 0; slot < LineContainers.size(); ++slot) {
        if (!LineContainers[slot]) continue;
        // A place's index is also its index in kPlayer5ManLineup, which says what position is
        // played there. The goalie's place takes its own prefab if one is set, and the common one
        // otherwise.
        const bool goalie = HockeyBase::kPlayer5ManLineup[slot] == PlayerPosition::Goalie;
        const PlayerCardView* prefab =
            goalie && LineGoaliePrefab ? LineGoaliePrefab.Get() : LinePlayerPrefab.Get();
        PlayerCardView& view = MakeView(prefab, *LineContainers[slot], nullptr, true, false);
        if (auto* container = LineContainers[slot]->GetComponent<DragDropPlayerContainer>())
            container->PlayerView = &view;
        LinePlayers.emplace_back(&view);
    }
    for (LinePanelGroup* group : {&DefensiveLines, &OffensiveLines}) {
        const PlayerCardView* prefab =
            SmallPlayerPrefab ? SmallPlayerPrefab.Get() : LinePlayerPrefab.Get();
        group->Players.clear();
        for (const ObjectRef& slot : group->Slots) {
            if (!slot) continue;
            PlayerCardView& view = MakeView(prefab, *slot, nullptr, true, false);
            // The other lines' places take part in choosing and dragging as the line's do.
            if (auto* container = slot->GetComponent<DragDropPlayerContainer>())
                container->PlayerView = &view;
            group->Players.emplace_back(&view);
        }
    }
}

// Shows one line, counted from 0, in the line panel. The line is remembered even when there is no
// active deck, since PopulateOtherLines and later clicks go by _selectedLine.
void TeamManagement::PopulateLine(int line, bool forceCacheThumbnail) {
    _selectedLine = line;
    Deck* deck = Deck::GetActiveDeck();
    if (!deck) return;
    float sum = 0;
    int count = 0;
    // The shorter list sets the bound, so a call before the views are made, or with fewer views
    // than containers, reads nothing past the end.
    const std::size_t slots = std::min(LineContainers.size(), LinePlayers.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        PlayerCard* card =
            deck->Squad().GetPlayerForLine(HockeyBase::kPlayer5ManLineup[slot], line);
        if (LinePlayers[slot]) {
            LinePlayers[slot]->Object().SetActive(card != nullptr);
            LinePlayers[slot]->SetPlayer(card, Facing::None, forceCacheThumbnail);
        }
        if (card) {
            sum += card->Overall();
            ++count;
        }
    }
    deck->Squad().RecalculateAverages();
    // The average counts filled places only: five cards with a sum of 412 give 82.4, shown as 82.
    // A line without cards shows an empty text, which also avoids dividing by zero.
    if (LineOverall)
        LineOverall->SetValue(count ? std::to_string(Engine::RoundToInt(sum / count)) : "");
    if (LineBoost) {
        // The boost has two sources, the cards of the line and the strategy chosen for it, and the
        // screen shows their sum.
        const float boost =
            deck->Squad().GetLineBoost(line, deck) + deck->Strategy().GetLineBoost(line);
        LineBoost->SetValue(Engine::FormatNumber(boost, "+0.##"));
    }
    // The places now hold other cards, so the toggles are set again to mark the selected player's
    // place, if he plays in this line.
    ResetPlayerSelection();
}

void TeamManagement::PopulateOtherLines(int selectedLine, PlayerPosition selectedPosition,
                                        bool forceCacheThumbnail) {
    if (!DefensiveLines.Parent && !OffensiveLines.Parent) return;
    Deck* deck = Deck::GetActiveDeck();
    for (int line = 0, k = 0; line < 4; ++line) {
        if (line == selectedLine) continue;
        for (LinePanelGroup* group : {&DefensiveLines, &OffensiveLines}) {
            if (k < std::ssize(group->LineNumbers) && group->LineNumbers[k])
                group->LineNumbers[k]->SetValue(std::to_string(line + 1));
        }
        if (deck) {
            auto show = [&](LinePanelGroup& group, int index, PlayerPosition position) {
                if (index >= std::ssize(group.Players) || !group.Players[index]) return;
                PlayerCard* card = deck->Squad().GetPlayerForLine(position, line);
                group.Players[index]->Object().SetActive(card != nullptr);
                group.Players[index]->SetPlayer(card, _cardFacing, forceCacheThumbnail);
            };
            show(DefensiveLines, 2 * k, PlayerPosition::LeftDefend);
            show(DefensiveLines, 2 * k + 1, PlayerPosition::RightDefend);
            show(OffensiveLines, 3 * k, PlayerPosition::LeftWing);
            show(OffensiveLines, 3 * k + 1, PlayerPosition::Center);
            show(OffensiveLines, 3 * k + 2, PlayerPosition::RightWing);
        }
        ++k;
    }
    // Filling works with one panel, but switching needs both, or the only panel could be hidden
    // with nothing in its place.
    if (!DefensiveLines.Parent || !OffensiveLines.Parent) return;
    using enum PlayerPosition;
    // A forward's place brings up the forwards of the other lines, a defender's the defenders. For
    // the goalie or None the panel shown before stays.
    if (selectedPosition == Center || selectedPosition == LeftWing ||
        selectedPosition == RightWing) {
        OffensiveLines.Parent->SetActive(true);
        DefensiveLines.Parent->SetActive(false);
    } else if (selectedPosition == LeftDefend || selectedPosition == RightDefend) {
        OffensiveLines.Parent->SetActive(false);
        DefensiveLines.Parent->SetActive(true);
    }
}

void TeamManagement::ValidateLines() {
    Deck* deck = Deck::GetActiveDeck();
    // The warnings are matched to lines by index, so a list of any other length is left alone.
    if (LineWarnings.size() != 4 || !deck) return;
    for (int line = 0; line < 4; ++line) {
        bool warn = false;
        for (const PlayerPosition position : HockeyBase::kPlayer5ManLineup) {
            const PlayerCard* card = deck->Squad().GetPlayerForLine(position, line);
            // An empty place raises no warning here; one injured or out-of-contract card is enough
            // to mark the line.
            warn |= card && (card->IsInjured(false) || card->IsOutOfContract(false));
        }
        if (LineWarnings[line]) LineWarnings[line]->SetActive(warn);
    }
}

void TeamManagement::OnLineToggleChanged(Engine::UI::Toggle* toggle) {
    // A change of tab may report both the toggle going off and the one going on. Acting on the
    // second alone fills the lines once.
    if (!toggle || !toggle->IsOn()) return;
    const int index = IndexInGroup(*toggle);
    // A toggle in a group whose index is not found falls back to the first line; one outside any
    // group is ignored.
    if (index < 0 && !toggle->Object().GetComponentInParent<Engine::UI::ToggleGroup>()) return;
    PopulateLine(std::max(index, 0), false);
    // This comes after PopulateLine, which sets the _selectedLine read here.
    PopulateOtherLines(_selectedLine, _selectedPosition, false);
    SortCollectionPlayers();
    // A card chosen to be moved to another line is still chosen once that line shows.
    DragDropPlayerContainer::FollowChosenCard(CardPlaces());
}

// Gathers the places a card can be chosen from or moved to: the collection first, then the shown
// line and the other lines. Slots that are unset or have no drag component are left out.
std::vector<DragDropPlayerContainer*> TeamManagement::CardPlaces() const {
    std::vector<DragDropPlayerContainer*> places = CollectionEntries();
    auto add = [&places](const ObjectRef& slot) {
        if (auto* place = slot ? slot->GetComponent<DragDropPlayerContainer>() : nullptr)
            places.push_back(place);
    };
    std::ranges::for_each(LineContainers, add);
    std::ranges::for_each(OffensiveLines.Slots, add);
    std::ranges::for_each(DefensiveLines.Slots, add);
    return places;
}

void TeamManagement::SelectFilterFor(PlayerPosition position) {
    using enum PlayerPosition;
    // Whatever is neither a defender nor the goalie falls to Offence, None included.
    const PlayerFilter wanted = position == LeftDefend || position == RightDefend
                                    ? PlayerFilter::Defence
                                : position == Goalie ? PlayerFilter::Goalie
                                                     : PlayerFilter::Offence;
    if (wanted == _selectedFilter) return;
    if (FilterGroup) {
        // The filter's value doubles as the index of its toggle. When that toggle exists it is
        // switched on and nothing more is done here; the list is filtered directly only without a
        // group or with too few toggles.
        const auto toggles = FilterGroup->Toggles();
        if (static_cast<std::size_t>(wanted) < toggles.size()) {
            toggles[static_cast<std::size_t>(wanted)]->SetIsOn(true);
            return;
        }
    }
    FilterPlayerList(wanted);
}

// Runs when a place's toggle goes on and when it goes off. Going on makes its card and position
// the selected ones; going off clears them only if no other place is on.
void TeamManagement::OnLinePlayerClick(Engine::UI::Toggle* toggle) {
    if (!toggle) return;
    const auto slot = std::ranges::find_if(
        LinePlayerToggles, [toggle](const ToggleRef& t) { return t.Get() == toggle; });
    if (slot == LinePlayerToggles.end()) return;
    const auto index = static_cast<std::size_t>(slot - LinePlayerToggles.begin());
    // A click on the place reaches it through its toggle: a card chosen before goes there. With
    // the squad beside the line, the place is chosen itself, for the card that is pressed next;
    // a second press lets it go.
    DragDropPlayerContainer* place =
        index < LineContainers.size() && LineContainers[index]
            ? LineContainers[index]->GetComponent<DragDropPlayerContainer>()
            : nullptr;
    // The flag is tested before PlaceChosen, so toggles switched off by the loop below cannot
    // receive the chosen card. If PlaceChosen did place a card, the press is used up and the place
    // itself is not chosen.
    if (place && !_turningOthersOff && !place->PlaceChosen()) {
        if (!toggle->IsOn() && DragDropPlayerContainer::Chosen() == place) {
            place->LetGo();
        } else if (toggle->IsOn() && IsSquadShown() && place->IsDragDropEnabled()) {
            place->Choose();
        }
    }
    if (toggle->IsOn()) {
        // Their places take no part in the choice: the card chosen is for the one clicked.
        _turningOthersOff = true;
        // Switching a toggle off can call this method again for that toggle. The pressed one is
        // still on then, so the inner call stops at the any_of test and keeps the selection.
        for (const ToggleRef& other : LinePlayerToggles) {
            if (other && other.Get() != toggle) other->SetIsOn(false);
        }
        _turningOthersOff = false;
        PlayerCard* card = index < LinePlayers.size() && LinePlayers[index]
                               ? LinePlayers[index]->GetPlayerCard()
                               : nullptr;
        // The toggles have to stand in the order of the lineup. The position is set even for an
        // empty place, so the filter and the other lines still follow the click.
        _selectedPosition = HockeyBase::kPlayer5ManLineup[index];
        SetSelectedPlayer(card);
        PopulateOtherLines(_selectedLine, _selectedPosition, false);
        SelectFilterFor(_selectedPosition);
        return;
    }
    if (std::ranges::any_of(LinePlayerToggles, [](const ToggleRef& t) { return t && t->IsOn(); }))
        return;
    // A player selected from elsewhere, such as the squad list, stays selected when a place is
    // switched off.
    if (std::ranges::any_of(LinePlayers, [this](const auto& view) {
            return view && view->GetPlayerCard() == _selectedPlayer;
        })) {
        SetSelectedPlayer(nullptr);
    }
    _selectedPosition = PlayerPosition::None;
    PopulateOtherLines(_selectedLine, _selectedPosition, false);
}

// The tab can be on while the panel is closed or its parent is hidden, so all three are asked.
bool TeamManagement::IsSquadShown() const {
    return _extensionOpen && CollectionTabToggle && CollectionTabToggle->IsOn() &&
           CollectionTabToggle->Object().IsActiveInHierarchy();
}

// Marks the first place that shows the selected player and unmarks the rest, so at most one toggle
// is on afterwards.
void TeamManagement::ResetPlayerSelection() {
    bool found = false;
    for (std::size_t i = 0; i < LinePlayerToggles.size(); ++i) {
        const ToggleRef& toggle = LinePlayerToggles[i];
        if (!toggle) continue;
        const bool shows = !found && _selectedPlayer && i < LinePlayers.size() && LinePlayers[i] &&
                           LinePlayers[i]->GetPlayerCard() == _selectedPlayer;
        found |= shows;
        // With a notice, OnLinePlayerClick would run and change the selection that is only being
        // shown here.
        if (toggle->IsOn() != shows) toggle->SetIsOnWithoutNotice(shows);
    }
}

void TeamManagement::RotateCardsButtonClick(bool showPlayer) {
    OnRotateButtonEvent()(!showPlayer);
    // Kept for PopulateOtherLines, so that cards shown there later face the same way as those just
    // turned.
    _cardFacing = showPlayer ? Facing::FaceUp : Facing::FaceDown;
}

}  // namespace Club
