/*
 * Trains a card's attributes with bought points and offers a promotion when its quality holds it
 * back. A row's button opens a strip of point packs; the strip buys one from the store and hands
 * the amount to the view, which adds it to the card, raises the attribute as often as the points
 * allow, saves and redraws. The open strip and its row's index are set and cleared together. Once
 * the card is at its potential or its threshold, a limit popup comes up instead of a new strip.
 */
#include "club/screens/training.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_popups.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/navigator.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;
using Shell::MenuAssetReferences;

using WexmoorGameControls::TutorialEvents;

namespace Club {

using Engine::Localization::Translate;

// The order is shared with the arrays in Attribute and Counter, which are indexed by the same
// value: 7 is SaveHigh here and SavingHigh there. A new attribute has to be added at the same
// place in all three.
ENGINE_ENUM(TrainingPlayerView::AttributeIndex)
    .Values({"Speed", "Stamina", "Control", "Passing", "Shooting", "Checking", "Aggression",
             "SaveHigh", "SaveLow", "Agility"});

// The row's current value and costs are not listed, since SetValue works them out from the card.
ENGINE_TYPE(TrainingPlayerView::TrainingDetails)
    .Field("PlayerAttribute", &TrainingPlayerView::TrainingDetails::PlayerAttribute)
    .Field("AttributeValue", &TrainingPlayerView::TrainingDetails::AttributeValue)
    .Field("PointsValue", &TrainingPlayerView::TrainingDetails::PointsValue)
    .Field("PointsFill", &TrainingPlayerView::TrainingDetails::PointsFill)
    .Field("TrainButton", &TrainingPlayerView::TrainingDetails::TrainButton)
    .Field("PopupContainer", &TrainingPlayerView::TrainingDetails::PopupContainer)
    .Field("IsAbove", &TrainingPlayerView::TrainingDetails::IsAbove);

ENGINE_TYPE(TrainingPlayerView, PlayerCardView)
    .Method("TrainButtonClicked", &TrainingPlayerView::TrainButtonClicked)
    .Method("HidePopup", &TrainingPlayerView::HidePopup)
    .Field("PopupPrefab", &TrainingPlayerView::PopupPrefab)
    .Field("Training", &TrainingPlayerView::Training)
    .Field("MenuNavigation", &TrainingPlayerView::MenuNavigation)
    .Field("MaxPotentialPopup", &TrainingPlayerView::MaxPotentialPopup)
    .Field("QualityLimitPopup", &TrainingPlayerView::QualityLimitPopup)
    .Field("CannotAffordPopup", &TrainingPlayerView::CannotAffordPopup);

// ButtonAmounts holds the amounts to start from; OnStart replaces those for which the store's item
// carries its own.
ENGINE_TYPE(TrainingPointsPopup, Engine::Component)
    .Method("OnButtonClicked", &TrainingPointsPopup::OnButtonClicked)
    .Field("VirtualItemNames", &TrainingPointsPopup::VirtualItemNames)
    .Field("ButtonAmounts", &TrainingPointsPopup::ButtonAmounts)
    .Field("Buttons", &TrainingPointsPopup::Buttons)
    .Field("ButtonLabels", &TrainingPointsPopup::ButtonLabels)
    .Field("UpgradeMessage", &TrainingPointsPopup::UpgradeMessage)
    .Field("Cost", &TrainingPointsPopup::Cost)
    .Field("FillBar", &TrainingPointsPopup::FillBar)
    .Field("DownArrow", &TrainingPointsPopup::DownArrow)
    .Field("UpArrow", &TrainingPointsPopup::UpArrow);

ENGINE_TYPE(TrainingQualityLimitPopup, Engine::Component)
    .Method("OnUpgradeButtonPressed", &TrainingQualityLimitPopup::OnUpgradeButtonPressed)
    .Field("MenuAssetReferences", &TrainingQualityLimitPopup::MenuAssetReferences)
    .Field("MenuNavigation", &TrainingQualityLimitPopup::MenuNavigation)
    .Field("CannotAffordPurchasePopup", &TrainingQualityLimitPopup::CannotAffordPurchasePopup)
    .Field("CardPrefab", &TrainingQualityLimitPopup::CardPrefab)
    .Field("GoaliePrefab", &TrainingQualityLimitPopup::GoaliePrefab)
    .Field("CardHost", &TrainingQualityLimitPopup::CardHost)
    .Field("UpgradedCardHost", &TrainingQualityLimitPopup::UpgradedCardHost)
    .Field("Header", &TrainingQualityLimitPopup::Header)
    .Field("Message", &TrainingQualityLimitPopup::Message)
    .Field("Cost", &TrainingQualityLimitPopup::Cost)
    .Field("ColourChange", &TrainingQualityLimitPopup::ColourChange)
    .Field("BuyButton", &TrainingQualityLimitPopup::BuyButton);

ENGINE_TYPE(TrainingMaxPotentialPopup, Engine::Component)
    .Field("MenuAssetReferences", &TrainingMaxPotentialPopup::MenuAssetReferences)
    .Field("CardPrefab", &TrainingMaxPotentialPopup::CardPrefab)
    .Field("GoaliePrefab", &TrainingMaxPotentialPopup::GoaliePrefab)
    .Field("CardHost", &TrainingMaxPotentialPopup::CardHost)
    .Field("MaxPotential", &TrainingMaxPotentialPopup::MaxPotential);

namespace {

// Null while there is no economy controller, so callers test it before use.
std::shared_ptr<Tolvane::Economy::Currency> TrainingCurrency() {
    EconomyController* economy = EconomyController::Instance();
    return economy ? economy->GetTrainingCurrency() : nullptr;
}

std::int64_t TrainingBalance() {
    const auto currency = TrainingCurrency();
    return currency ? currency->DisplayBalance() : 0;
}

bool IsGoalie(const PlayerCard& card) {
    return card.Position == HockeyBase::PlayerPosition::Goalie;
}

// Replaces the first occurrence only. A translation without the token is left as it is.
void Replace(std::string& text, std::string_view token, const std::string& value) {
    if (const auto at = text.find(token); at != std::string::npos)
        text.replace(at, token.size(), value);
}

PlayerCardView& MakeCard(const PlayerCardView* prefab, Engine::SceneObject* host,
                         const Engine::Ref<MenuAssetReferences>& assets) {
    PlayerCardView& view = Engine::Instantiate(prefab, host);
    view.MenuAssetReferences = assets;
    view.Object().SetActive(true);
    return view;
}

}  // namespace

// Rows.

int& TrainingPlayerView::Attribute(PlayerCard& card, AttributeIndex index) {
    // The result refers to the card's own field, so a write through it changes the card. The index
    // is not checked.
    int* fields[] = {&card.Speed,     &card.Stamina,  &card.Control,    &card.Passing,
                     &card.Shooting,  &card.Checking, &card.Aggression, &card.SavingHigh,
                     &card.SavingLow, &card.Agility};
    return *fields[static_cast<int>(index)];
}

// The counter holds the points already put towards the attribute's next rise.
int& TrainingPlayerView::Counter(PlayerCard& card, AttributeIndex index) {
    PlayerCard::TrainingPoints& t = card.Training;
    int* fields[] = {&t.Speed,    &t.Stamina,    &t.Control,    &t.Passing,   &t.Shooting,
                     &t.Checking, &t.Aggression, &t.SavingHigh, &t.SavingLow, &t.Agility};
    return *fields[static_cast<int>(index)];
}

// Works out what the next rise still costs. If it needs 40 points and 10 are in, 30 remain and the
// row's bar stands at 0.75, so this bar empties as training goes on.
void TrainingPlayerView::TrainingDetails::SetValue(int value, int counter) {
    int required = PlayerCard::GetTrainingPointsRequired(value);
    int remaining = required - counter;
    if (AttributeValue) AttributeValue->SetValue(std::to_string(value));
    if (PointsValue) PointsValue->SetValue(std::to_string(remaining));
    // At the maximum there is no next rise: the points text is blank, and a requirement of 0 makes
    // the bar empty without a division.
    if (value >= PlayerCard::kMaximumAttribute) {
        remaining = 0;
        required = 0;
        if (PointsValue) PointsValue->SetValue("");
    }
    if (PointsFill)
        PointsFill->FillAmount = required > 0 ? static_cast<float>(remaining) / required : 0;
    // Kept for the strip, which reads these three numbers in SetUpPopup.
    CurrentValue = value;
    TotalCost = required;
    RemainingCost = remaining;
}

// The view.

void TrainingPlayerView::OnCreate() {
    for (int i = 0; i < std::ssize(Training); ++i) {
        if (Training[i].TrainButton)
            Training[i].TrainButton->OnClick.Add(this, [this, i] { TrainButtonClicked(i); });
    }
}

void TrainingPlayerView::SetPlayer(PlayerCard* card, InitialFacing facing,
                                   bool forceCacheThumbnail) {
    // Null is ignored and the view keeps its earlier card, so a caller with no card to show has to
    // hide the view itself.
    if (!card) return;
    // The strip belongs to a row of the earlier card. Setting the same card again leaves it open.
    if (card != _card) HidePopup();
    PlayerCardView::SetPlayer(card, facing, forceCacheThumbnail);
    ShowTraining(*card);
}

void TrainingPlayerView::ShowTraining(PlayerCard& card) {
    for (TrainingDetails& row : Training) {
        const int value = Attribute(card, row.PlayerAttribute);
        row.SetValue(value, Counter(card, row.PlayerAttribute));
        // A row is locked only at the attribute's maximum. At the card's potential or threshold it
        // stays pressable, because the press opens the popup that explains the limit.
        if (row.TrainButton) row.TrainButton->Interactable = value < PlayerCard::kMaximumAttribute;
    }
}

void TrainingPlayerView::OpenLimitPopup() {
    if (!MaxPotentialPopup || !QualityLimitPopup || !_card) return;
    // Potential is tested first, so a card at both limits is not offered a promotion.
    if (_card->HasReachedPotential()) {
        MaxPotentialPopup->SetPlayer(_card);
        if (MenuNavigation) MenuNavigation->PopupShow(&MaxPotentialPopup->Object());
    } else if (_card->HasReachedThreshold()) {
        QualityLimitPopup->SetPlayer(_card);
        if (MenuNavigation) MenuNavigation->PopupShow(&QualityLimitPopup->Object());
    }
}

void TrainingPlayerView::TrainButtonClicked(int index) {
    // A press on the row that is already open passes this test, so its strip can be closed even at
    // a limit.
    if (MaxPotentialPopup && QualityLimitPopup && index != _selectedIndex && _card &&
        (_card->HasReachedPotential() || _card->HasReachedThreshold())) {
        OpenLimitPopup();
        return;
    }
    // HidePopup resets the index, so it is copied first; otherwise a press on the open row would
    // close the strip and open it again.
    const int open = _selectedIndex;
    HidePopup();
    if (index != open) ShowPopup(index);
}

// May be called with no strip open; the claim on the Back key is dropped in either case.
void TrainingPlayerView::HidePopup() {
    TakeBackKey(false);
    if (!_popup) return;
    Engine::DestroyImmediate(&_popup->Object());
    _popup = nullptr;
    _selectedIndex = -1;
}

void TrainingPlayerView::OnDisable() {
    // A hidden view must not keep its strip or its hold on Back.
    HidePopup();
    PlayerCardView::OnDisable();
}

void TrainingPlayerView::TakeBackKey(bool take) {
    // The interface hears only of changes, so LateUpdate can call this every frame and each taking
    // is matched by one release.
    if (std::exchange(_backTaken, take) != take) Engine::UI::NoteBackTaken(take);
}

// Whether Back is the strip's is settled at the end of a frame, so that the Back that closes a
// popup over the strip leaves the strip open, and the next one closes it.
void TrainingPlayerView::LateUpdate() {
    const bool back =
        Engine::Input::KeyDown(Engine::Key::Escape) || Engine::Input::KeyDown(Engine::Key::PadB);
    if (_backTaken && back && _popup) {
        // Read before HidePopup sets it to -1, or the row to return to would be lost.
        const int row = _selectedIndex;
        HidePopup();
        // The mark goes back to the row whose strip it was.
        auto& navigator = Engine::UI::Navigator::Instance();
        Engine::UI::Button* train =
            row >= 0 && row < std::ssize(Training) ? Training[row].TrainButton.Get() : nullptr;
        if (train && navigator.IsMarking()) navigator.Focus(*train);
        return;
    }
    const Shell::MenuNavigation* menus = Shell::MenuNavigation::Instance();
    // Back is claimed while a strip is open and no menu popup is up. Without a menu the strip
    // alone decides.
    TakeBackKey(_popup && (!menus || menus->GetCurrentPopupName().empty()));
}

// The caller closes any earlier strip first, as TrainButtonClicked does, because _popup is
// overwritten here. A row without a container gets the strip under the view itself.
void TrainingPlayerView::ShowPopup(int row) {
    if (!PopupPrefab || row < 0 || row >= std::ssize(Training)) return;
    Engine::SceneObject* parent =
        Training[row].PopupContainer ? Training[row].PopupContainer.Get() : &Object();
    _popup = &Engine::Instantiate(PopupPrefab, parent);
    _popup->Object().SetActive(true);
    _selectedIndex = row;
    _popup->SetUpPopup(this, TrainingBalance(), Training[row]);
}

void TrainingPlayerView::ShowCannotAffordPopup() {
    Club::ShowCannotAfford(MenuNavigation.Get(), CannotAffordPopup.Get(), TrainingCurrency(),
                           false);
}

// Adds points to the open row's attribute. The strip passes false for deductCurrency because
// buying the pack has already paid for them.
void TrainingPlayerView::TrainingPointsClicked(int amount, bool deductCurrency) {
    if (!_card || _selectedIndex < 0 || _selectedIndex >= std::ssize(Training)) return;
    const auto currency = TrainingCurrency();
    if (deductCurrency && currency) currency->DeductCurrency("TrainPlayer", amount);

    TrainingDetails& row = Training[_selectedIndex];
    int& attribute = Attribute(*_card, row.PlayerAttribute);
    int& counter = Counter(*_card, row.PlayerAttribute);
    counter += amount;
    bool raised = false, limited = false;
    int refund = 0;
    // The requirement is asked again after each rise. Say a rise needs 40 points and the next one
    // 45: a counter of 30 plus 50 gives 80, one rise leaves 40, and the loop stops there.
    while (counter >= PlayerCard::GetTrainingPointsRequired(attribute)) {
        counter -= PlayerCard::GetTrainingPointsRequired(attribute);
        ++attribute;
        raised = true;
        // At a limit the points left over can buy nothing more, so they become the refund: in the
        // same example 40 go back and the counter is 0. Zeroing it also ends the loop, given a
        // next requirement above zero.
        if (_card->HasReachedPotential() || _card->HasReachedThreshold() ||
            attribute >= PlayerCard::kMaximumAttribute) {
            refund = counter;
            counter = 0;
            limited = true;
        }
    }
    // One leftover point is returned as one unit of the training currency, also when the points
    // came from a pack.
    if (refund > 0 && currency) currency->AwardCurrency("TrainPlayerChange", refund, false);

    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (manager) {
        Franchise& club = manager->GetFranchise();
        // The averages change only with an attribute, but the counter has moved in either case, so
        // the club is saved each time.
        if (raised) club.Squad().RecalculateAverages();
        club.Tutorials().AddEvent(TutorialEvents::kTrainingBought);
        club.Save();
    }
    if (raised) {
        if (manager && manager->MenuNavigation) manager->MenuNavigation->OnSquadChanged();
        Refresh();
        if (limited) {
            // The limit popup is filled first, then the strip goes and the rows are drawn again,
            // which also locks an attribute that reached its maximum.
            OpenLimitPopup();
            HidePopup();
            ShowTraining(*_card);
        }
    } else {
        // Only this row's counter moved, so the other rows need no redraw.
        row.SetValue(attribute, counter);
    }
    // The strip is tested again because the steps above may have closed it.
    if (_popup && _selectedIndex >= 0)
        _popup->SetUpPopup(this, TrainingBalance(), Training[_selectedIndex]);
}

// The points popup.

void TrainingPointsPopup::OnCreate() {
    for (int i = 0; i < std::ssize(Buttons); ++i) {
        if (Buttons[i]) Buttons[i]->OnClick.Add(this, [this, i] { OnButtonClicked(i); });
    }
}

void TrainingPointsPopup::OnStart() {
    // Asks the store for each pack's item and takes the first of its performance values as the
    // button's amount. A missing item leaves the set amount in place and _initialized false.
    if (!_initialized && EconomyController::Instance()) {
        bool all = true;
        _vItems.assign(VirtualItemNames.size(), nullptr);
        for (std::size_t i = 0; i < VirtualItemNames.size(); ++i) {
            _vItems[i] = EconomyController::GetVirtualItemInfo(VirtualItemNames[i]);
            if (!_vItems[i]) {
                all = false;
                continue;
            }
            const auto data = _vItems[i]->GamePerformanceData();
            if (!data.empty() && i < ButtonAmounts.size()) ButtonAmounts[i] = data.front();
        }
        _initialized = all;
    }
    // The labels are written even when the store gave nothing, from the amounts as they stand.
    // Unequal lists are skipped, since a label belongs to the amount at its index.
    if (!ButtonLabels.empty() && ButtonLabels.size() == ButtonAmounts.size()) {
        for (std::size_t i = 0; i < ButtonLabels.size(); ++i) {
            if (ButtonLabels[i]) ButtonLabels[i]->SetValue(std::to_string(ButtonAmounts[i]));
        }
    }
}

// Called when the strip opens and again after points are spent, so it sets everything that depends
// on the row or the balance.
void TrainingPointsPopup::SetUpPopup(TrainingPlayerView* caller, std::int64_t currencyAmount,
                                     const TrainingPlayerView::TrainingDetails& row) {
    _caller = caller;
    // Without a popup for lack of currency, a pack that costs too much is locked: a balance of 50
    // allows a pack of 50 but not one of 100. With the popup the buttons are left alone, so that a
    // press can lead to it.
    if (caller && !caller->CannotAffordPopup) {
        for (std::size_t i = 0; i < Buttons.size() && i < ButtonAmounts.size(); ++i) {
            if (Buttons[i]) Buttons[i]->Interactable = currencyAmount >= ButtonAmounts[i];
        }
    }
    if (Cost) Cost->SetValue(LocalisedNumber(row.RemainingCost));
    if (UpgradeMessage) {
        std::string text = Translate("Training/Upgrade");
        Replace(text, "{NUM}", LocalisedNumber(row.CurrentValue));
        Replace(text, "{NEWNUM}", std::to_string(row.CurrentValue + 1));
        UpgradeMessage->SetValue(text);
    }
    if (FillBar) {
        // Shows the share already reached, the reverse of the row's bar: 30 of 40 points remaining
        // gives 0.25. A total of 0, at the maximum, gives 0 without a division.
        FillBar->SetValue(row.TotalCost > 0 ? 1 - static_cast<float>(row.RemainingCost) /
                                                      static_cast<float>(row.TotalCost)
                                            : 0);
    }
    if (DownArrow) DownArrow->SetActive(row.IsAbove);
    if (UpArrow) UpArrow->SetActive(!row.IsAbove);
}

void TrainingPointsPopup::OnButtonClicked(int index) {
    if (!_caller || index < 0 || index >= std::ssize(Buttons) ||
        index >= std::ssize(VirtualItemNames))
        return;
    EconomyController* economy = EconomyController::Instance();
    // A local copy, because this popup's own members cannot be read once spending has destroyed
    // it.
    const Engine::Ref<TrainingPlayerView> caller = _caller;
    if (economy && economy->BuyItem(VirtualItemNames[index])) {
        const int amount = index < std::ssize(ButtonAmounts) ? ButtonAmounts[index] : 0;
        // Spending may close this popup.
        const Engine::Ref<TrainingPointsPopup> self(this);
        caller->TrainingPointsClicked(amount, false);
        // Nothing of this popup may be touched before this test. With a popup for lack of currency
        // the buttons are not locked, so there is nothing to update.
        if (!self || !caller || caller->CannotAffordPopup) return;
        for (std::size_t i = 0; i < Buttons.size() && i < VirtualItemNames.size(); ++i) {
            // The store is asked again about each pack, as the purchase may have left too little
            // for some of them.
            const auto info = EconomyController::GetVirtualItemInfo(VirtualItemNames[i]);
            if (Buttons[i])
                Buttons[i]->Interactable =
                    info && info->CanBuy(Tolvane::Economy::InventoryCollection::Root());
        }
        return;
    }
    // Reached when there is no economy or the purchase failed.
    if (caller && caller->CannotAffordPopup) caller->ShowCannotAffordPopup();
}

// The limit popups.

void TrainingQualityLimitPopup::SetPlayer(PlayerCard* card) {
    if (!card) return;
    // Cards of an earlier showing go: only this showing's are kept.
    for (const auto* view : {&_cardView, &_upgradedCardView}) {
        // The earlier preview view goes before _preview is replaced below, so it is not left
        // pointing at a card that no longer exists.
        if (*view) Engine::DestroyImmediate(&(*view)->Object());
    }
    const PlayerCardView* prefab =
        IsGoalie(*card) && GoaliePrefab ? GoaliePrefab.Get() : CardPrefab.Get();
    if (!prefab) return;
    _cardView = &MakeCard(prefab, CardHost ? CardHost.Get() : &Object(), MenuAssetReferences);
    _upgradedCardView = &MakeCard(prefab, UpgradedCardHost ? UpgradedCardHost.Get() : &Object(),
                                  MenuAssetReferences);
    _cardView->SetPlayer(card);
    // The promotion is tried on a copy, so the real card is unchanged until the user buys. The
    // copy is kept as a member because the view is given only a plain pointer to it.
    _preview = card->Clone();
    // Only a look at what the user would buy: no achievement for it.
    _preview->Promote(false);
    _upgradedCardView->SetPlayer(_preview.get());

    if (Header) {
        std::string text = Translate("PlayerQuality/LevelMaxedOut");
        Replace(text, "{QUALITY}", card->GetRarityName());
        Header->SetValue(text);
        Header->Color = card->GetRarityUIContrastColour();
    }
    if (Message) {
        std::string text = Translate("PlayerQuality/ReachedTopLevel_Message");
        Replace(text, "{Playername}", card->FullName());
        Replace(text, "{QUALITY_CURRENT}", card->GetRarityName());
        Replace(text, "{QUALITY_NEXT}", _preview->GetRarityName());
        Message->SetValue(text);
    }
    // Kept for OnUpgradeButtonPressed, which buys this item, so the price shown and the purchase
    // come from the same answer.
    _upgradeInfo = card->GetQualityUpgradeInfo();
    if (Cost) {
        Cost->SetValue(LocalisedNumber(_upgradeInfo.Cost));
        if (EconomyController* economy = EconomyController::Instance();
            economy && _upgradeInfo.VItem)
            Cost->Color = economy->GetPriceColour(_upgradeInfo.VItem->PurchaseCurrency().Currency,
                                                  _upgradeInfo.Cost);
    }
    if (ColourChange) ColourChange->Color = card->GetRarityUIColour();
    // A card that no promotion exists for offers none.
    if (BuyButton) BuyButton->Interactable = static_cast<bool>(_upgradeInfo.VItem);
}

// Works on the card and item of the last SetPlayer. The card is promoted only after the store has
// accepted the purchase.
void TrainingQualityLimitPopup::OnUpgradeButtonPressed() {
    if (!_upgradeInfo.VItem) {
        Engine::Log::Error("Problem with _upgradeInfo data being null");
        return;
    }
    // Asked before buying, so that too little currency and a store that fails each get their own
    // message.
    if (!_upgradeInfo.VItem->CanBuy(Tolvane::Economy::InventoryCollection::Root())) {
        Club::ShowCannotAfford(MenuNavigation.Get(), CannotAffordPurchasePopup.Get(),
                               _upgradeInfo.VItem->PurchaseCurrency().Currency, true);
        return;
    }
    EconomyController* economy = EconomyController::Instance();
    if (!economy || !economy->BuyItem(_upgradeInfo.VItem)) {
        Club::ShowCannotConnectToStore(MenuNavigation.Get());
        return;
    }
    // This view holds the real card, not the preview's copy, so the promotion here is the one that
    // gets saved.
    if (_cardView && _cardView->GetPlayerCard()) _cardView->GetPlayerCard()->Promote();
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        if (manager->MenuNavigation) manager->MenuNavigation->OnSquadChanged();
        manager->GetFranchise().Save();
    }
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

// Keeps up to two card views, one for a goalie and one for other players, makes each when first
// needed and reuses it at later showings.
void TrainingMaxPotentialPopup::SetPlayer(PlayerCard* card) {
    if (!card) return;
    const bool goalie = IsGoalie(*card);
    // These are references to the members, so a view assigned to chosen is still there the next
    // time.
    Engine::Ref<PlayerCardView>& chosen = goalie ? _goalieCard : _playerCard;
    Engine::Ref<PlayerCardView>& other = goalie ? _playerCard : _goalieCard;
    const PlayerCardView* prefab = goalie && GoaliePrefab ? GoaliePrefab.Get() : CardPrefab.Get();
    if (!chosen && prefab)
        chosen = &MakeCard(prefab, CardHost ? CardHost.Get() : &Object(), MenuAssetReferences);
    // The view of the other kind may still be showing from an earlier call.
    if (other) other->Object().SetActive(false);
    if (!chosen) return;
    chosen->SetPlayer(card);
    chosen->Object().SetActive(true);
    if (MaxPotential) MaxPotential->SetValue(std::to_string(card->Potential));
}

}  // namespace Club
