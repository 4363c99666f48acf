/*
 * Paints the strategy buttons of one line as selected, unlocked or locked, and writes purchases
 * and choices back to that line's record. Opening the popup, SetSelection, the toggles and a
 * purchase lead to PopulateStrategies, which picks the panel, buttons and economy entries for the
 * current line and type and hands them to SelectStrategy. A button only forwards its presses to
 * the popup, so it needs the parent that the popup's OnEnable gives it. Line numbers 0 to 5 tie
 * everything together: button sets, economy lists and strategy records are all found by them.
 */
#include "club/screens/strategy_popup.h"

#include <algorithm>

#include "club/decks/deck.h"
#include "club/decks/team_deck.h"
#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "match/teams/formation_loader.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/virtual_item.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;

namespace Club {

using Formation = HockeyBase::FormationType;
using LineInfo = FranchiseLineStrategy::LineStrategyInfo;

ENGINE_TYPE(FormationDiagram, Engine::Component)
    .Field("Skaters", &FormationDiagram::Skaters)
    .Field("Puck", &FormationDiagram::Puck)
    .Field("FromY", &FormationDiagram::FromY)
    .Field("ToY", &FormationDiagram::ToY);

// The parent link is not registered here, because the popup sets it at run time.
ENGINE_TYPE(StrategyButton, Engine::Component)
    .Method("OnBuyPressed", &StrategyButton::OnBuyPressed)
    .Method("OnSelectPressed", &StrategyButton::OnSelectPressed)
    .Field("BuyButton", &StrategyButton::BuyButton)
    .Field("SelectButton", &StrategyButton::SelectButton)
    .Field("BuyPrice", &StrategyButton::BuyPrice)
    .Field("SelectedHighlight", &StrategyButton::SelectedHighlight)
    .Field("Strategy", &StrategyButton::Strategy)
    .Field("Diagram", &StrategyButton::Diagram);

ENGINE_TYPE(StrategyPopup::EconomyStrategyLookup)
    .Field("Strategy", &StrategyPopup::EconomyStrategyLookup::Strategy)
    .Field("ItemName", &StrategyPopup::EconomyStrategyLookup::ItemName);

// BuyPressed and SelectPressed are not registered, since the buttons call them directly. The
// selected line and type are not either, so both start at 0.
ENGINE_TYPE(StrategyPopup, Engine::Component)
    .Method("LineTogglePressed", &StrategyPopup::LineTogglePressed)
    .Method("TypeTogglePressed", &StrategyPopup::TypeTogglePressed)
    .Field("OffensiveStrategies", &StrategyPopup::OffensiveStrategies)
    .Field("DefensiveStrategies", &StrategyPopup::DefensiveStrategies)
    .Field("PressureStrategies", &StrategyPopup::PressureStrategies)
    .Field("PowerPlayStrategies", &StrategyPopup::PowerPlayStrategies)
    .Field("PenaltyKillStrategies", &StrategyPopup::PenaltyKillStrategies)
    .Field("OffenseContainer", &StrategyPopup::OffenseContainer)
    .Field("DefenseContainer", &StrategyPopup::DefenseContainer)
    .Field("PressureContainer", &StrategyPopup::PressureContainer)
    .Field("PowerPlayContainer", &StrategyPopup::PowerPlayContainer)
    .Field("PenaltyKillContainer", &StrategyPopup::PenaltyKillContainer)
    .Field("LineToggles", &StrategyPopup::LineToggles)
    .Field("TypeToggles", &StrategyPopup::TypeToggles)
    .Field("StrategyPoints", &StrategyPopup::StrategyPoints)
    .Field("TypeToggleContainer", &StrategyPopup::TypeToggleContainer)
    .Field("DisableForPlayOffMode", &StrategyPopup::DisableForPlayOffMode)
    .Field("EconomyLine1", &StrategyPopup::EconomyLine1)
    .Field("EconomyLine2", &StrategyPopup::EconomyLine2)
    .Field("EconomyLine3", &StrategyPopup::EconomyLine3)
    .Field("EconomyLine4", &StrategyPopup::EconomyLine4)
    .Field("EconomyPowerPlay", &StrategyPopup::EconomyPowerPlay)
    .Field("EconomyPenaltyKill", &StrategyPopup::EconomyPenaltyKill);

namespace {

// The data is loaded on the first call and kept for the rest of the run, so every diagram shares
// one copy and the returned reference stays valid.
const HockeyBase::FormationData& Formations() {
    static const HockeyBase::FormationData data =
        HockeyBase::LoadBinaryFormationData("FormationData");
    return data;
}

/// The row of the puck that shows a formation best: where its kind of play happens.
int RowFor(Formation formation) {
    using enum HockeyBase::FormationGridY;
    using enum Formation;
    // The defending shapes put the puck at the defended goal line. Any formation not named here
    // falls back to the neutral row.
    switch (formation) {
        case Cycle:
        case BehindNet:
        case CrashNet:
        case Umbrella:
        case OneThreeOne:
        case Overload: return static_cast<int>(GoalLineOffense);
        case TwoOneTwo:
        case OneTwoTwo:
        case Zone:
        case TwoTwo:
        case OneTwoOne:
        case OneOneTwo: return static_cast<int>(GoalLineDefend);
        default: return static_cast<int>(Neutral);
    }
}

// Null without an economy controller, so callers must check it: ShowBalance then shows 0 and
// SetLocked disables the buy button.
std::shared_ptr<Tolvane::Economy::Currency> StrategyCurrency() {
    EconomyController* economy = EconomyController::Instance();
    return economy ? economy->GetStrategyCurrency() : nullptr;
}

void RaiseSquadChanged() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged();
    }
}

// The position within the group is the line or type number, so the order of the toggles matters. A
// toggle that is not in the group counts as 0.
int IndexIn(const Engine::UI::ToggleGroup& group, const Engine::UI::Toggle& toggle) {
    const auto toggles = group.Toggles();
    const auto found = std::ranges::find(toggles, &toggle);
    return found == toggles.end() ? 0 : static_cast<int>(found - toggles.begin());
}

// Points into the list it is given, so the result holds only while that list is unchanged. With
// several entries for a formation the first one wins; null means there is none.
const StrategyPopup::EconomyStrategyLookup* FirstFor(const StrategyPopup::Lookups& lookups,
                                                     Formation formation) {
    const auto found =
        std::ranges::find(lookups, formation, &StrategyPopup::EconomyStrategyLookup::Strategy);
    return found == lookups.end() ? nullptr : &*found;
}

}  // namespace

// The diagram.

void FormationDiagram::Show(Formation formation) {
    const auto& formations = Formations().formations;
    // Formations are keyed by name in the data. One without an entry leaves the diagram as it was.
    const auto found = formations.find(HockeyBase::GetName(formation));
    if (found == formations.end()) return;
    const int row = RowFor(formation);
    constexpr int kCentreColumn = 1;
    auto place = [this](Engine::UI::Image* image, Engine::Vector2 rinkPoint) {
        if (!image) return;
        // Rink x runs from the centre line, so 0 lands at 0.5, the middle of the diagram. For y,
        // the default range of -30.5 to 30.5 turns 15.25 into 45.75 / 61 = 0.75.
        const float x = rinkPoint.x / HockeyBase::kRinkWidth + 0.5f;
        const float y = (rinkPoint.y - FromY) / (ToY - FromY);
        auto& rect = image->Rect();
        // Equal anchors pin the image to one point of its parent, and the zero position leaves no
        // offset, so the marker keeps its relative place when the diagram changes size.
        rect.SetAnchors({x, y}, {x, y});
        rect.Position = {0, 0};
        // A marker beyond the shown stretch of rink is hidden instead of being drawn outside the
        // diagram. This also shows it again once a later formation brings it back into range.
        image->Object().SetActive(y >= 0 && y <= 1);
    };
    // Stops at the shorter of the two counts, so a diagram with fewer images than positions still
    // works. The order of Skaters must match the position order of the data.
    for (int i = 0; i < std::ssize(Skaters) && i < HockeyBase::kPlayerPositionCount; ++i)
        place(Skaters[i].Get(), found->second.positions[i][row][kCentreColumn]);
    // The puck uses the same row that chose the skaters' positions, so the two belong together.
    place(Puck.Get(), {0, HockeyBase::GRID_Y_INTERPOLATION_POSITION[row]});
}

// A button.

void StrategyButton::OnEnable() {
    if (Diagram) Diagram->Show(Strategy);
}

// Each of the three state setters sets the highlight and both buttons, so they can follow one
// another in any order without leaving parts of an earlier state visible.
void StrategyButton::SetSelected() {
    if (SelectedHighlight) SelectedHighlight->SetActive(true);
    if (BuyButton) BuyButton->Object().SetActive(false);
    if (SelectButton) SelectButton->Object().SetActive(false);
}

void StrategyButton::SetUnlocked() {
    if (SelectedHighlight) SelectedHighlight->SetActive(false);
    if (BuyButton) BuyButton->Object().SetActive(false);
    if (SelectButton) SelectButton->Object().SetActive(true);
}

void StrategyButton::SetLocked(std::int64_t cost) {
    if (SelectedHighlight) SelectedHighlight->SetActive(false);
    if (SelectButton) SelectButton->Object().SetActive(false);
    if (BuyPrice) BuyPrice->SetValue(LocalisedNumber(cost));
    if (!BuyButton) return;
    BuyButton->Object().SetActive(true);
    const auto currency = StrategyCurrency();
    // The button stays visible but cannot be pressed when the balance falls short: at a cost of
    // 50, a balance of 50 enables it and 49 does not.
    BuyButton->Interactable = currency && currency->DisplayBalance() >= cost;
}

void StrategyButton::OnBuyPressed() {
    if (_parent) _parent->BuyPressed(*this);
}

void StrategyButton::OnSelectPressed() {
    if (_parent) _parent->SelectPressed(*this);
}

// The popup.

void StrategyPopup::OnCreate() {
    if (LineToggles) {
        for (Engine::UI::Toggle* toggle : LineToggles->Toggles()) {
            // The handler ignores the new value and passes the toggle on, because the pressed
            // methods read IsOn themselves.
            toggle->OnValueChanged.Add(
                this, [this, t = Engine::Ref(toggle)](bool) { LineTogglePressed(t.Get()); });
        }
    }
    if (TypeToggles) {
        for (Engine::UI::Toggle* toggle : TypeToggles->Toggles()) {
            toggle->OnValueChanged.Add(
                this, [this, t = Engine::Ref(toggle)](bool) { TypeTogglePressed(t.Get()); });
        }
    }
}

void StrategyPopup::OnEnable() {
    // Buttons of all five sets get their parent here, including those in hidden panels, as a press
    // without a parent does nothing.
    for (Buttons* set : {&OffensiveStrategies, &DefensiveStrategies, &PressureStrategies,
                         &PowerPlayStrategies, &PenaltyKillStrategies}) {
        for (const auto& button : *set) {
            if (button) button->SetParent(this);
        }
    }
    ShowBalance();
    PopulateStrategies(_selectedLine, _selectedType);
}

void StrategyPopup::ShowBalance() {
    if (!StrategyPoints) return;
    const auto currency = StrategyCurrency();
    StrategyPoints->SetValue(std::to_string(currency ? currency->DisplayBalance() : 0));
}

void StrategyPopup::SetSelection(int line, int type) {
    if (line < 0) line = _selectedLine;
    if (type < 0) type = _selectedType;
    // Stored before the toggles are switched, so that a change event from SetIsOn finds the line
    // and type already current and returns. The single call to PopulateStrategies below then does
    // the work.
    _selectedLine = line;
    _selectedType = type;
    auto turnOn = [](const Engine::Ref<Engine::UI::ToggleGroup>& group, int index) {
        if (!group) return;
        const auto toggles = group->Toggles();
        if (index < std::ssize(toggles)) toggles[index]->SetIsOn(true);
    };
    turnOn(LineToggles, line);
    turnOn(TypeToggles, type);
    PopulateStrategies(line, type);
    const bool teamDeck = dynamic_cast<TeamDeck*>(Deck::GetActiveDeck()) != nullptr;
    for (const auto& object : DisableForPlayOffMode) {
        if (object) object->SetActive(!teamDeck);
    }
}

StrategyPopup::Buttons* StrategyPopup::GetButtonSet(int line, int type) {
    if (line >= 0 && line <= 3) {
        return type == 0   ? &PressureStrategies
               : type == 1 ? &DefensiveStrategies
               : type == 2 ? &OffensiveStrategies
                           : nullptr;
    }
    return line == 4 ? &PowerPlayStrategies : line == 5 ? &PenaltyKillStrategies : nullptr;
}

// The order must stay the same as in AllLookups, whose result HasBoughtAnything indexes by line
// number.
StrategyPopup::Lookups* StrategyPopup::GetEconomyLookup(int line) {
    Lookups* lookups[] = {&EconomyLine1, &EconomyLine2,     &EconomyLine3,
                          &EconomyLine4, &EconomyPowerPlay, &EconomyPenaltyKill};
    return line >= 0 && line < 6 ? lookups[line] : nullptr;
}

// The active deck takes precedence, and the franchise's own strategy serves when there is none.
// The result is the record itself, not a copy: SelectPressed changes it through this pointer.
LineInfo* StrategyPopup::GetLineStrategyInfo(int line) {
    if (Deck* deck = Deck::GetActiveDeck()) return deck->Strategy().GetLineStrategyInfo(line);
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    return manager ? manager->GetFranchise().Strategy().GetLineStrategyInfo(line) : nullptr;
}

// At most the given panel stays active. A null container turns off all that are set.
void StrategyPopup::ShowPanel(Engine::SceneObject* container) {
    for (const auto* panel : {&OffenseContainer, &DefenseContainer, &PressureContainer,
                              &PowerPlayContainer, &PenaltyKillContainer}) {
        if (*panel) (*panel)->SetActive(panel->Get() == container);
    }
}

void StrategyPopup::PopulateStrategies(int line, int type) {
    Deck* deck = Deck::GetActiveDeck();
    LineInfo* record = deck ? deck->Strategy().GetLineStrategyInfo(line) : nullptr;
    if (!deck || (!record && line >= 0 && line <= 5)) {
        Engine::Log::Info("Strategies not set up.");
        return;
    }
    if (line == 4 || line == 5) {
        ShowPanel(line == 4 ? PowerPlayContainer.Get() : PenaltyKillContainer.Get());
        // Special teams have one choice instead of three. SelectPressed stores it as both offence
        // and defence, so reading the offence is enough.
        SelectStrategy(record->OffenseSelected, *record, *GetButtonSet(line, 0),
                       *GetEconomyLookup(line));
        if (TypeToggleContainer) TypeToggleContainer->SetActive(false);
        return;
    }
    if (line < 0 || line > 3) return;
    if (TypeToggleContainer) TypeToggleContainer->SetActive(true);
    // Both arrays follow the type order of GetButtonSet: pressure, defence, offence. Changing one
    // order means changing all of them, and the choice in SelectPressed too.
    Engine::SceneObject* panels[] = {PressureContainer.Get(), DefenseContainer.Get(),
                                     OffenseContainer.Get()};
    const Formation selected[] = {record->PressureSelected, record->DefenseSelected,
                                  record->OffenseSelected};
    // Must come before the arrays are indexed by type, and it also guarantees that GetButtonSet
    // does not return null.
    if (type < 0 || type > 2) return;
    ShowPanel(panels[type]);
    SelectStrategy(selected[type], *record, *GetButtonSet(line, type), *GetEconomyLookup(line));
}

// The first state that fits wins: selected, unlocked in the record, owned in the economy, and
// locked last. The selection is passed separately from the record, so SelectPressed can repaint
// before it stores the new choice.
void StrategyPopup::SelectStrategy(Formation selected, LineInfo& record, Buttons& buttons,
                                   const Lookups& lookups) {
    for (const auto& button : buttons) {
        if (!button) continue;
        const Formation formation = button->Strategy;
        if (formation == selected) {
            button->SetSelected();
            continue;
        }
        if ((std::ranges::find(record.Unlocked, formation) != record.Unlocked.end())) {
            button->SetUnlocked();
            continue;
        }
        const EconomyStrategyLookup* lookup = FirstFor(lookups, formation);
        if (lookup) {
            const auto owned = EconomyController::GetVirtualItem(lookup->ItemName);
            // The economy already has the item equipped though the record does not list the
            // formation. The deck is brought into line here, and saved only when the unlock
            // reports success, so merely showing the popup can write the deck.
            if (owned && owned->IsEquipped()) {
                Deck* deck = Deck::GetActiveDeck();
                if (deck && deck->UnlockStrategyForLine(&record, formation)) Deck::SaveActiveDeck();
                button->SetUnlocked();
                continue;
            }
        }
        std::int64_t cost = 0;
        // Takes the price from the first entry for this formation that has item info. Entries
        // without it are passed over, and the cost stays 0 if none has any.
        for (const EconomyStrategyLookup& entry : lookups) {
            if (entry.Strategy != formation) continue;
            if (const auto info = EconomyController::GetVirtualItemInfo(entry.ItemName)) {
                cost = info->PurchaseCurrency().Amount;
                break;
            }
        }
        button->SetLocked(cost);
    }
}

void StrategyPopup::BuyPressed(StrategyButton& button) {
    Lookups* lookups = GetEconomyLookup(_selectedLine);
    LineInfo* record = GetLineStrategyInfo(_selectedLine);
    EconomyController* economy = EconomyController::Instance();
    if (lookups && record && economy) {
        // Nothing is unlocked unless the purchase succeeds.
        if (const EconomyStrategyLookup* lookup = FirstFor(*lookups, button.Strategy);
            lookup && economy->BuyItem(lookup->ItemName)) {
            Deck* deck = Deck::GetActiveDeck();
            if (deck && deck->UnlockStrategyForLine(_selectedLine, button.Strategy)) {
                Deck::SaveActiveDeck();
            } else {
                // Without an active deck the record belongs to the franchise, so the unlock is
                // made there and the franchise is saved.
                record->Unlock(button.Strategy);
                if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
                    manager->GetFranchise().Save();
            }
            // The purchase changes the balance, so the whole set is painted again: the bought
            // formation becomes selectable, and others may no longer be affordable.
            ShowBalance();
            PopulateStrategies(_selectedLine, _selectedType);
        }
    }
    if (FranchiseTeamManager::Instance()) RaiseSquadChanged();
}

void StrategyPopup::SelectPressed(StrategyButton& button) {
    const int line = _selectedLine;
    Buttons* buttons = GetButtonSet(line, line <= 3 ? _selectedType : 0);
    Lookups* lookups = GetEconomyLookup(line);
    LineInfo* record = GetLineStrategyInfo(line);
    // All three must be found before anything is painted or stored, so an unknown line changes
    // nothing.
    if (!buttons || !lookups || !record) return;
    SelectStrategy(button.Strategy, *record, *buttons, *lookups);
    if (line <= 3) {
        (_selectedType == 0   ? record->PressureSelected
         : _selectedType == 1 ? record->DefenseSelected
                              : record->OffenseSelected) = button.Strategy;
    } else {
        record->OffenseSelected = record->DefenseSelected = button.Strategy;
    }
    Deck::SaveActiveDeck();
}

void StrategyPopup::LineTogglePressed(Engine::UI::Toggle* toggle) {
    if (!toggle || !toggle->IsOn() || !LineToggles) return;
    const int line = IndexIn(*LineToggles, *toggle);
    // Also stops the events that SetSelection causes, as it has already stored the line.
    if (line == _selectedLine) return;
    _selectedLine = line;
    PopulateStrategies(_selectedLine, _selectedType);
}

// Works like LineTogglePressed, but for the type. The line is kept, so the same line is shown with
// another set of buttons.
void StrategyPopup::TypeTogglePressed(Engine::UI::Toggle* toggle) {
    if (!toggle || !toggle->IsOn() || !TypeToggles) return;
    const int type = IndexIn(*TypeToggles, *toggle);
    if (type == _selectedType) return;
    _selectedType = type;
    PopulateStrategies(_selectedLine, _selectedType);
}

std::vector<const StrategyPopup::Lookups*> StrategyPopup::AllLookups() const {
    return {&EconomyLine1, &EconomyLine2,     &EconomyLine3,
            &EconomyLine4, &EconomyPowerPlay, &EconomyPenaltyKill};
}

// One entry that CanBuyItem accepts, on any line, is enough, whichever line is selected.
bool StrategyPopup::CanBuySomething() {
    for (const Lookups* lookups : AllLookups()) {
        for (const EconomyStrategyLookup& entry : *lookups) {
            if (EconomyController::CanBuyItem(
                    EconomyController::GetVirtualItemInfo(entry.ItemName)))
                return true;
        }
    }
    return false;
}

bool StrategyPopup::CanBuyQuantity(int quantity) {
    // Buying nothing is possible even without a currency, and a single purchase is left to the
    // check of each item.
    if (quantity <= 0) return true;
    if (quantity == 1) return CanBuySomething();
    std::vector<std::int64_t> amounts;
    for (const Lookups* lookups : AllLookups()) {
        for (const EconomyStrategyLookup& entry : *lookups) {
            if (const auto info = EconomyController::GetVirtualItemInfo(entry.ItemName))
                amounts.push_back(info->PurchaseCurrency().Amount);
        }
    }
    if (std::ssize(amounts) <= quantity) return false;
    // Sorted so that the sum covers the cheapest items. With prices 30, 10 and 20 and a quantity
    // of 2, it is 10 + 20 = 30, so a balance of 30 is enough.
    std::ranges::sort(amounts);
    std::int64_t sum = 0;
    for (int i = 0; i < quantity; ++i) sum += amounts[i];
    const auto currency = StrategyCurrency();
    return currency && currency->Balance() >= sum;
}

bool StrategyPopup::HasBoughtAnything() {
    const auto all = AllLookups();
    for (int line = 0; line < 6; ++line) {
        const LineInfo* record = GetLineStrategyInfo(line);
        if (!record) continue;
        // Looks only for formations that the economy sells for this line. An unlocked formation
        // without an entry in the list does not count as bought.
        for (const EconomyStrategyLookup& entry : *all[line]) {
            if ((std::ranges::find(record->Unlocked, entry.Strategy) != record->Unlocked.end()))
                return true;
        }
    }
    return false;
}

}  // namespace Club
