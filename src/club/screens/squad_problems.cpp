/*
 * Lets the player bring a squad back within its rules, by selling surplus cards or by paying to
 * heal players and renew contracts. A dropped or chosen card is held in the sell area until SELL
 * is pressed; the resulting squad change makes the too-many-players popup recount and, once within
 * the limit, confirm the pack cards and close. In the other popup two tables build a row per
 * player. Each fix saves the club, refreshes its table's totals and has the popup check both
 * tables, closing it when nobody is left. The injured table must be filled before the contract
 * table.
 */
#include "club/screens/squad_problems.h"

#include <algorithm>
#include <cmath>

#include "club/economy_controller.h"
#include "club/franchise_team_manager.h"
#include "club/screens/club_popups.h"
#include "club/screens/drag_drop.h"
#include "club/screens/store_front.h"
#include "engine/core/log.h"
#include "engine/core/stable_sort.h"
#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "engine/ui/navigator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "presentation/position_names.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/inventory.h"
#include "sdk/economy/virtual_item_info.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;

namespace Club {

ENGINE_TYPE(SellPlayerArea, Engine::Component)
    .Method("OnSellButtonPressed", &SellPlayerArea::OnSellButtonPressed)
    .Method("OfferChosen", &SellPlayerArea::OfferChosen)
    .Field("MenuNavigation", &SellPlayerArea::MenuNavigation)
    .Field("ListParents", &SellPlayerArea::ListParents)
    .Field("SellingPrice", &SellPlayerArea::SellingPrice)
    .Field("TradePlayer", &SellPlayerArea::TradePlayer)
    .Field("TradeGoalie", &SellPlayerArea::TradeGoalie)
    .Field("CardHost", &SellPlayerArea::CardHost)
    .Field("OfferObject", &SellPlayerArea::OfferObject)
    .Field("HintObject", &SellPlayerArea::HintObject)
    .Field("RefusalText", &SellPlayerArea::RefusalText);

ENGINE_TYPE(TooManyPlayersPopup, Engine::Component)
    .Field("MenuNavigation", &TooManyPlayersPopup::MenuNavigation)
    .Field("MenuAssetReferences", &TooManyPlayersPopup::MenuAssetReferences)
    .Field("SellPlayersMessage", &TooManyPlayersPopup::SellPlayersMessage)
    .Field("CollectionParent", &TooManyPlayersPopup::CollectionParent)
    .Field("PackParent", &TooManyPlayersPopup::PackParent)
    .Field("ContainerPrefab", &TooManyPlayersPopup::ContainerPrefab)
    .Field("PlayerPrefab", &TooManyPlayersPopup::PlayerPrefab)
    .Field("GoaliePrefab", &TooManyPlayersPopup::GoaliePrefab)
    .Field("DragItem", &TooManyPlayersPopup::DragItem)
    .Field("TradePlayerArea", &TooManyPlayersPopup::TradePlayerArea);

ENGINE_TYPE(InjuredRow, Engine::Component)
    .Method("OnFixButtonPressed", &InjuredRow::OnFixButtonPressed)
    .Field("PlayerName", &InjuredRow::PlayerName)
    .Field("Position", &InjuredRow::Position)
    .Field("Cost", &InjuredRow::Cost)
    .Field("FixButton", &InjuredRow::FixButton);

// Lists just the field it adds; the button method and the other fields are registered with the
// base, InjuredRow.
ENGINE_TYPE(OutOfContractRow, InjuredRow).Field("Amount", &OutOfContractRow::Amount);

ENGINE_TYPE(IneligiblePlayerTable, Engine::Component)
    .Method("OnFixAllButtonPressed", &IneligiblePlayerTable::OnFixAllButtonPressed)
    .Method("OnAddCurrencyButtonPressed", &IneligiblePlayerTable::OnAddCurrencyButtonPressed)
    .Field("TableParent", &IneligiblePlayerTable::TableParent)
    .Field("RowPrefab", &IneligiblePlayerTable::RowPrefab)
    .Field("CurrencyAmount", &IneligiblePlayerTable::CurrencyAmount)
    .Field("FixAllCost", &IneligiblePlayerTable::FixAllCost)
    .Field("FixAllButton", &IneligiblePlayerTable::FixAllButton)
    .Field("StoreTab", &IneligiblePlayerTable::StoreTab);

ENGINE_TYPE(IneligiblePlayersPopup, Engine::Component)
    .Method("OnClosePressed", &IneligiblePlayersPopup::OnClosePressed)
    .Field("OutOfContractTable", &IneligiblePlayersPopup::OutOfContractTable)
    .Field("InjuredTable", &IneligiblePlayersPopup::InjuredTable)
    .Field("MenuNavigation", &IneligiblePlayersPopup::MenuNavigation)
    .Field("NotEnoughCurrencyPopup", &IneligiblePlayersPopup::NotEnoughCurrencyPopup)
    .Field("StoreMenu", &IneligiblePlayersPopup::StoreMenu)
    .Field("Frame", &IneligiblePlayersPopup::Frame)
    .Field("ListViewport", &IneligiblePlayersPopup::ListViewport)
    .Field("List", &IneligiblePlayersPopup::List);

namespace {

bool IsGoalie(const PlayerCard& card) {
    return card.Position == HockeyBase::PlayerPosition::Goalie;
}

// Raises the event on the manager's MenuNavigation, the same object TooManyPlayersPopup subscribes
// to, and not on a popup's own reference. Does nothing if either is missing.
void RaiseSquadChanged() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged();
    }
}

void SaveClub() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance())
        manager->GetFranchise().Save();
}

}  // namespace

// The sell area.

void SellPlayerArea::SetPlayer(PlayerCard* card) {
    _sellPlayer = card;
    // A goalie gives false for TradePlayer and true for TradeGoalie, a skater the reverse. Null
    // gives false for both, so both views let go of their card and hide.
    const bool goalie = card && IsGoalie(*card);
    // The card first: a view that comes on shows what it holds, which may be a card sold since.
    for (const auto& [view, shown] :
         {std::pair{TradePlayer, card && !goalie}, std::pair{TradeGoalie, goalie}}) {
        if (!view) continue;
        if (shown) {
            view->SetPlayer(card);
        } else {
            view->Forget();
        }
        view->Object().SetActive(shown);
    }
    // With no card the area shows a price of 0 and the hint in place of the offer. The refusal
    // text is emptied in either case, so a reason given for the last card does not stay beside the
    // next.
    if (SellingPrice) SellingPrice->SetValue(card ? LocalisedNumber(card->GetSalePrice()) : "0");
    if (OfferObject) OfferObject->SetActive(card != nullptr);
    if (HintObject) HintObject->SetActive(card == nullptr);
    if (RefusalText) RefusalText->SetValue("");
}

// A drop merely puts the card on offer; the sale waits for OnSellButtonPressed. A container that
// is scrolling is ignored, because that drag moves the list and not a card.
void SellPlayerArea::OnDrop(const Engine::UI::PointerEvent& pointer) {
    if (!pointer.Dragged) return;
    auto* container = pointer.Dragged->GetComponent<DragDropPlayerContainer>();
    if (!container || container->IsScrolling() || !container->View()) return;
    PlayerCardView* view = container->View();
    const std::string name = view->PlayerName.empty() || !view->PlayerName.front()
                                 ? ""
                                 : view->PlayerName.front()->Value();
    Engine::Log::Info("Dropping " + name + " on Sell Area");
    SetPlayer(view->GetPlayerCard());
}

// The way to offer a card without dragging: it takes the card of the container marked as chosen.
// The card is fetched before the choice is cleared, and the container is not touched after that.
void SellPlayerArea::OfferChosen() {
    DragDropPlayerContainer* chosen = DragDropPlayerContainer::Chosen();
    if (!chosen || !chosen->View() || !chosen->View()->GetPlayerCard()) return;
    PlayerCard* card = chosen->View()->GetPlayerCard();
    DragDropPlayerContainer::ClearChosen();
    // The offer's own button comes where this one stood, and takes the mark: a second press of
    // SELL sells him.
    SetPlayer(card);
}

void SellPlayerArea::Refuse(const char* term) {
    // Where the message popup says why, the area writes nothing under it: the team screen's has
    // no room for it beside the price and SELL.
    if (MenuNavigation && MenuNavigation->GenericErrorPopup) {
        Club::ShowMessage(MenuNavigation.Get(), term, "Error/TradePlayers_Header");
        return;
    }
    // Without the message popup, as in the too-many-players popup, the area says why itself.
    if (RefusalText) RefusalText->SetTerm(term);
}

// Every refusal or failure returns before anything is removed, so the card stays on offer. After a
// sale the card's containers are taken out of the lists and the area is emptied.
void SellPlayerArea::OnSellButtonPressed() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (!_sellPlayer || !manager) return;
    // Needed although TooManyPlayersPopup leaves Initial cards out of its sellable list: a
    // provisional one still appears among the pack cards and can be dropped here.
    if (_sellPlayer->RarityType() == Card::Rarity::Initial) {
        Refuse("Error/TradePlayers_Initial22");
        return;
    }
    const CardCollection& collection = manager->GetFranchise().Cards();
    // Cards are matched by address, not by content. Passing this check also guarantees that the
    // search below finds an element to dereference.
    if (std::ranges::none_of(collection,
                             [this](const auto& card) { return card.get() == _sellPlayer; })) {
        Refuse("Error/TradePlayers_Squad");
        return;
    }
    // A local copy, because a listener that calls SetPlayer during the sale would change
    // _sellPlayer, while the clean-up of the lists still has to look for the sold card.
    PlayerCard* sold = _sellPlayer;
    // The sale raises the squad change, whose listeners may rebuild lists: the card stays alive
    // until the containers that show it are gone.
    const auto keep =
        *std::ranges::find_if(collection, [sold](const auto& c) { return c.get() == sold; });
    if (!manager->SellPlayer(*sold)) return;
    for (const auto& parent : ListParents) {
        if (!parent) continue;
        // The children are copied and walked from the back, since DestroyImmediate takes them out
        // of the parent during the loop.
        const std::vector<Engine::SceneObject*> children = parent->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            auto* container = (*child)->GetComponent<DragDropPlayerContainer>();
            if (container && container->View() && container->View()->GetPlayerCard() == sold)
                Engine::DestroyImmediate(*child);
        }
    }
    SetPlayer(nullptr);
}

// Too many players.

void TooManyPlayersPopup::OnEnable() {
    // Subscribed under this, the key that OnDisable removes, so each showing must pair the two.
    // The lists are filled even if there is no manager to subscribe to; they then come out empty.
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged.Add(this,
                                                    &TooManyPlayersPopup::OnSquadChangedEvent);
    }
    Fill();
}

void TooManyPlayersPopup::OnDisable() {
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
        manager && manager->MenuNavigation) {
        manager->MenuNavigation->OnSquadChanged.Remove(this);
    }
    // The drag container is shared by all the draggable cards, so it must not go on pointing at
    // this popup's item once hidden. Fill sets it again on the next showing.
    DragDropPlayerContainer::DragContainer() = nullptr;
}

void TooManyPlayersPopup::RefreshMessage() {
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    // Counts the whole collection, with provisional and Initial cards: three cards above the
    // maximum give 3. The size is cast to int first, so that a club below the limit gives a
    // negative number and does not wrap round.
    const int excess = manager ? static_cast<int>(manager->GetFranchise().Cards().size()) -
                                     Franchise::kMaximumCollectionPlayers
                               : 0;
    if (!SellPlayersMessage) return;
    std::string text = Engine::Localization::Translate("TooManyPlayers/SellMore");
    // The 5 is the length of "{num}". Just the first placeholder is replaced, and a translation
    // without one is shown as it stands.
    if (const auto at = text.find("{num}"); at != std::string::npos)
        text.replace(at, 5, std::to_string(excess));
    SellPlayersMessage->SetValue(text);
}

// The asset references are set before the card, so that they are in place when SetPlayer fills the
// view. A null card makes an empty view to be filled later, as the drag item and the sell area
// need.
PlayerCardView& TooManyPlayersPopup::MakeView(const PlayerCardView* prefab,
                                              Engine::SceneObject& parent, PlayerCard* card) {
    PlayerCardView& view = Engine::Instantiate(prefab, &parent);
    view.MenuAssetReferences = MenuAssetReferences;
    view.SetPlayer(card);
    return view;
}

void TooManyPlayersPopup::FillList(Engine::SceneObject* parent, PlayerCards& cards) {
    if (!parent || !ContainerPrefab) return;
    // Loops over a copy, as destroying a child changes the parent's own list. Children without a
    // drag container, such as other decoration of the list, are kept.
    for (Engine::SceneObject* child : std::vector(parent->Children())) {
        if (child->GetComponent<DragDropPlayerContainer>()) Engine::DestroyImmediate(child);
    }
    // Sorts the caller's vector itself, lowest value first. Equal values keep their order in the
    // collection: 70, 50, 70 becomes 50 followed by the two 70s as they stood.
    Engine::StableSort(
        cards, [](const auto& a, const auto& b) { return a->GetSortValue() < b->GetSortValue(); });
    for (const auto& card : cards) {
        auto& container = Engine::Instantiate(ContainerPrefab, parent);
        // A goalie falls back to the player prefab when no goalie prefab is set.
        const PlayerCardView* prefab =
            IsGoalie(*card) && GoaliePrefab ? GoaliePrefab.Get() : PlayerPrefab.Get();
        container.PlayerView = &MakeView(prefab, container.Object(), card.get());
        container.Object().SetActive(true);
    }
}

void TooManyPlayersPopup::Fill() {
    _sellablePlayers.clear();
    _packPlayers.clear();
    if (FranchiseTeamManager* manager = FranchiseTeamManager::Instance()) {
        for (const auto& card : manager->GetFranchise().Cards()) {
            // Provisional is tested first, so an Initial card from a pack still lands in the pack
            // list. An Initial card already in the club goes into neither list, though
            // RefreshMessage counts it.
            if (card->Provisional) {
                _packPlayers.push_back(card);
            } else if (card->RarityType() != Card::Rarity::Initial) {
                _sellablePlayers.push_back(card);
            }
        }
    }
    RefreshMessage();
    FillList(CollectionParent.Get(), _sellablePlayers);
    FillList(PackParent.Get(), _packPlayers);

    // The drag views are built on the first showing; after that DragPlayer is set and they are
    // reused. The item stays hidden until a drag needs it.
    if (DragItem && !DragItem->DragPlayer && PlayerPrefab) {
        DragItem->DragPlayer = &MakeView(PlayerPrefab.Get(), DragItem->Object(), nullptr);
        if (GoaliePrefab)
            DragItem->DragGoalie = &MakeView(GoaliePrefab.Get(), DragItem->Object(), nullptr);
        DragItem->Object().SetActive(false);
    }
    if (DragItem && DragItem->DragPlayer) DragDropPlayerContainer::DragContainer() = DragItem;

    // Set up once, like the drag item: a TradePlayer view that is already there skips this block.
    if (TradePlayerArea && !TradePlayerArea->TradePlayer && PlayerPrefab) {
        // Without navigation, Refuse has no message popup to open and writes the reason into the
        // area's own text.
        TradePlayerArea->MenuNavigation = nullptr;
        // These are the lists from which the area removes a sold card's containers.
        TradePlayerArea->ListParents = {CollectionParent, PackParent};
        Engine::SceneObject& host =
            TradePlayerArea->CardHost ? *TradePlayerArea->CardHost : TradePlayerArea->Object();
        TradePlayerArea->TradePlayer = &MakeView(PlayerPrefab.Get(), host, nullptr);
        if (GoaliePrefab)
            TradePlayerArea->TradeGoalie = &MakeView(GoaliePrefab.Get(), host, nullptr);
    }
    // Runs on each showing, so that an offer left from the last one is dropped and the hint is
    // back.
    if (TradePlayerArea) TradePlayerArea->SetPlayer(nullptr);
}

// During a sale this runs inside SellPlayer, before the sell area has removed the sold card's
// containers. It therefore leaves the lists alone and updates the message.
void TooManyPlayersPopup::OnSquadChangedEvent() {
    RefreshMessage();
    FranchiseTeamManager* manager = FranchiseTeamManager::Instance();
    if (MenuNavigation && manager && !manager->GetFranchise().HasTooManyPlayers()) {
        // Now within the limit: the cards from the pack can join the club.
        manager->GetFranchise().ConfirmPlayers();
        // Saved after the confirmation, so that the stored club holds the pack cards as confirmed.
        manager->GetFranchise().Save();
        MenuNavigation->PopupHideAll();
    }
}

// Rows.

void InjuredRow::OnCreate() {
    if (FixButton) FixButton->OnClick.Add(this, &InjuredRow::OnFixButtonPressed);
}

// The name text is required: without it the row takes no player, and its fix button then does
// nothing. Null blanks the name and the position.
void InjuredRow::SetPlayerData(PlayerCard* player) {
    if (!PlayerName) return;
    _rowData = player;
    PlayerName->SetValue(player ? player->FullName() : "");
    if (Position) Position->SetValue(player ? PositionShortName(player->Position) : "");
}

void InjuredRow::SetRowData(PlayerCard* player) {
    if (!PlayerName) return;
    SetPlayerData(player);
    if (player) {
        // With no medical item to buy, _cost keeps the value it had.
        const auto medical = player->GetMedicalItem();
        if (medical.VItem) {
            _cost = static_cast<int>(medical.Cost);
            if (Cost) Cost->SetValue(LocalisedNumber(_cost));
        }
    }
    RefreshButton();
}

// Called for each row by the table's RefreshTotals, so it must not start a refresh of the totals
// itself.
void InjuredRow::RefreshButton() {
    if (!FixButton) return;
    FixButton->Interactable = !_fixed;
    if (Cost) Cost->SetValue(LocalisedNumber(GetCost()));
}

// Shared end of both kinds of fix. Callers change the card first, because the club is saved at
// once. _fixed has to be set before the totals are refreshed, as that refresh disables the button
// and asks whether everyone is fixed.
void InjuredRow::Fixed() {
    SaveClub();
    Engine::UI::Navigator& navigator = Engine::UI::Navigator::Instance();
    // Read before RefreshTotals, which disables this button and may close the popup, after which
    // the mark could be elsewhere.
    const bool marked =
        FixButton && navigator.IsMarking() && navigator.Focused() == FixButton.Get();
    _fixed = true;
    // Held in a local, since the refresh may close the popup and the row's own members should not
    // be needed afterwards.
    const Engine::Ref<IneligiblePlayerTable> table = _table;
    if (table) table->RefreshTotals();
    // By pad or keys the mark goes on to the next row to fix, not back to the top of the list.
    if (!marked || !table) return;
    const auto rows = table->Rows();
    // Searches from this row downwards without wrapping. If the second row was just fixed and the
    // third was fixed earlier, the fourth gets the mark; with no open row below, the mark is left
    // alone. If this row is no longer in the table, the search finds nothing.
    const auto next =
        std::find_if(std::ranges::find(rows, this), rows.end(),
                     [](const InjuredRow* row) { return !row->IsFixed() && row->FixButton; });
    if (next != rows.end()) navigator.Focus(*(*next)->FixButton);
}

void InjuredRow::OnFixButtonPressed() {
    if (_fixed || !_rowData) return;
    const auto medical = _rowData->GetMedicalItem();
    if (!medical.VItem) return;
    if (!medical.CanBuy()) {
        if (_table) _table->ShowCannotAffordPopup();
        return;
    }
    if (!medical.Buy()) return;
    // Reached after a successful purchase alone, and done before Fixed so that the save includes
    // it.
    _rowData->InjuredMatches = 0;
    Fixed();
}

void OutOfContractRow::SetRowData(PlayerCard* player) {
    if (!PlayerName) return;
    SetPlayerData(player);
    if (player) {
        const auto renewal = player->GetContractRenewalInfo();
        _cost = static_cast<int>(renewal.Cost);
        // Shows the price and the number of seasons that one renewal adds.
        if (Cost) Cost->SetValue(LocalisedNumber(renewal.Cost));
        if (Amount) Amount->SetValue(std::to_string(renewal.Seasons));
    }
    RefreshButton();
}

void OutOfContractRow::RefreshButton() {
    if (!FixButton) return;
    FixButton->Interactable = !_fixed;
    if (Cost) Cost->SetValue(LocalisedNumber(GetCost()));
}

void OutOfContractRow::OnFixButtonPressed() {
    if (_fixed || !_rowData) return;
    // Asked for afresh on the press, so the purchase goes by the present offer and not by the
    // figures written when the row was filled.
    const auto renewal = _rowData->GetContractRenewalInfo();
    if (!renewal.VItem) return;
    EconomyController* economy = EconomyController::Instance();
    if (!economy || !EconomyController::CanBuyItem(renewal.VItem)) {
        if (_table) _table->ShowCannotAffordPopup();
        return;
    }
    if (!economy->BuyItem(renewal.VItem)) return;
    // A count below zero is treated as zero, so the buyer gets every season paid for: -1 with a
    // renewal of 2 becomes 2, not 1.
    _rowData->Contracts = std::max(_rowData->Contracts, 0) + renewal.Seasons;
    Fixed();
}

// Tables.

std::vector<InjuredRow*> IneligiblePlayerTable::Rows() const {
    // Read from the scene on each call, in child order. Inactive rows are passed over, so they are
    // neither totalled nor destroyed by ClearTable.
    std::vector<InjuredRow*> rows;
    if (!TableParent) return rows;
    for (Engine::SceneObject* child : TableParent->Children()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* row = child->GetComponent<InjuredRow>()) rows.push_back(row);
    }
    return rows;
}

void IneligiblePlayerTable::PopulateTable(const std::optional<PlayerCards>& players,
                                          std::shared_ptr<Tolvane::Economy::Currency> currency) {
    _players = players;
    _currency = std::move(currency);
    if (!TableParent || !RowPrefab) return;
    ClearTable();
    // No list and an empty list both leave the table without rows.
    if (players) {
        for (const auto& card : *players) {
            if (!card) continue;
            InjuredRow& row = Engine::Instantiate(RowPrefab, TableParent.Get());
            // Switched on explicitly, because Rows skips inactive objects and the row would be
            // missing from the totals.
            row.Object().SetActive(true);
            row.SetParent(this);
            row.SetRowData(card.get());
        }
    }
    RefreshTotals();
}

void IneligiblePlayerTable::ClearTable() {
    if (!TableParent || !RowPrefab) return;
    // Rows returns its own vector, so destroying objects does not disturb the loop. They go
    // immediately, so that the refresh after filling does not count old rows.
    for (InjuredRow* row : Rows()) Engine::DestroyImmediate(&row->Object());
}

// Adds up the rows' present costs, updates the buttons and ends by asking the popup whether it can
// close. Callers must expect the popup to be gone when this returns.
void IneligiblePlayerTable::RefreshTotals() {
    const auto rows = Rows();
    Engine::Log::Info("Found " + std::to_string(rows.size()) + " rows");
    _totalCost = 0;
    for (InjuredRow* row : rows) {
        _totalCost += row->GetCost();
        row->RefreshButton();
    }
    if (FixAllCost) FixAllCost->SetValue(LocalisedNumber(_totalCost));
    // Without a currency the total is still written, but its colour, the fix-all button and the
    // balance are left as they were.
    if (_currency) {
        if (EconomyController* economy = EconomyController::Instance(); economy && FixAllCost)
            FixAllCost->Color = economy->GetPriceColour(_currency, _totalCost);
        if (FixAllButton) FixAllButton->Interactable = _totalCost > 0;
        if (CurrencyAmount) CurrencyAmount->SetValue(std::to_string(_currency->DisplayBalance()));
    }
    if (ParentPopup) ParentPopup->CheckAllPlayers();
}

void IneligiblePlayerTable::OnFixAllButtonPressed() {
    // All or nothing: with a balance of 100 and a total of 120 no row is bought, even if some
    // would be affordable alone. The balance is compared once, before the first purchase; each row
    // then makes its own check.
    if (!_currency || _currency->DisplayBalance() < _totalCost) {
        ShowCannotAffordPopup();
        return;
    }
    for (InjuredRow* row : Rows()) {
        // A fix may close the popup and clear the table.
        const Engine::Ref<InjuredRow> kept(row);
        if (kept && !kept->IsFixed()) kept->OnFixButtonPressed();
    }
}

bool IneligiblePlayerTable::ShowCannotAffordPopup() {
    return Club::ShowCannotAfford(MenuNavigation.Get(), NotEnoughCurrencyPopup.Get(), _currency,
                                  true);
}

void IneligiblePlayerTable::OnAddCurrencyButtonPressed() {
    Engine::Log::Info("Add currency pressed.");
    if (!MenuNavigation || !StoreMenu) return;
    // The store is told which tab to expect before the navigation, so that it knows when it opens.
    if (auto* store = StoreMenu->GetComponent<IStoreFront>())
        store->ExpectVisit(StoreTab, "IneligiblePlayersPopup");
    MenuNavigation->NavigateForward(StoreMenu);
}

// True for a table without rows, so an empty table does not keep the popup open.
bool IneligiblePlayerTable::AllFixed() const {
    return std::ranges::all_of(Rows(), &InjuredRow::IsFixed);
}

// The popup.

void IneligiblePlayersPopup::Fill(IneligiblePlayerTable& table,
                                  const std::optional<PlayerCards>& players,
                                  std::shared_ptr<Tolvane::Economy::Currency> currency) {
    // The references go in before PopulateTable, whose closing refresh already calls back through
    // ParentPopup.
    table.MenuNavigation = MenuNavigation;
    table.NotEnoughCurrencyPopup = NotEnoughCurrencyPopup;
    table.StoreMenu = StoreMenu;
    table.ParentPopup = this;
    table.PopulateTable(players, std::move(currency));
    // A table with nobody to fix leaves the room to the other.
    table.Object().SetActive(!table.Rows().empty());
}

void IneligiblePlayersPopup::LateUpdate() {
    if (!Frame || !ListViewport || !List) return;
    auto& frame = Engine::UI::RectTransform::Of(*Frame);
    // The first height seen is the most the frame may have; 0 means not yet measured. It must be
    // taken before the frame is resized below.
    if (_tallestFrame == 0) _tallestFrame = frame.Size.y;
    // Laid out now, so that a popup just shown measures its rows and not those it had before.
    Engine::UI::ArrangeTree(Object());
    // The height taken by everything but the list. With a frame of 600 and a viewport of 400 it is
    // 200: a list of 250 then wants 450, while one of 900 would want 1100 and is held to 600,
    // where it scrolls.
    const float around =
        frame.Rect().Height() - Engine::UI::RectTransform::Of(*ListViewport).Rect().Height();
    const float wanted =
        std::min(around + Engine::UI::RectTransform::Of(*List).Rect().Height(), _tallestFrame);
    // Differences under one unit are ignored, so that rounding does not resize the frame again and
    // again.
    if (std::abs(wanted - frame.Size.y) >= 1) frame.Size.y = wanted;
}

// Must be followed by SetOutOfContractPlayers, which lowers the _filling flag raised here. Until
// then CheckAllPlayers returns early and the popup does not close by itself.
void IneligiblePlayersPopup::SetInjuredPlayers(const std::optional<PlayerCards>& players) {
    // Filled afresh, the list starts at its top.
    if (Engine::SceneObject* list = ListViewport ? ListViewport->Parent() : nullptr) {
        if (auto* scroll = list->GetComponent<Engine::UI::ScrollView>())
            scroll->SetNormalizedPosition({0, 1});
    }
    if (!InjuredTable) return;
    // The second table follows at once; until it is filled nothing counts as all fixed.
    _filling = true;
    // Without an economy the currency is null; pressing fix-all then leads to the cannot-afford
    // popup.
    EconomyController* economy = EconomyController::Instance();
    Fill(*InjuredTable, players, economy ? economy->GetMedicalCurrency() : nullptr);
}

void IneligiblePlayersPopup::SetOutOfContractPlayers(const std::optional<PlayerCards>& players) {
    // Lowered before the table is tested and filled, so the refresh that ends the filling is the
    // first check to count both tables. If neither has rows and the popup is active, it closes at
    // once.
    _filling = false;
    if (!OutOfContractTable) return;
    EconomyController* economy = EconomyController::Instance();
    Fill(*OutOfContractTable, players, economy ? economy->GetContractsCurrency() : nullptr);
}

// Does nothing while the popup is hidden, so filling it before it is shown cannot close it. A
// table that is not set counts as fixed.
void IneligiblePlayersPopup::CheckAllPlayers() {
    if (_filling || !Object().IsActiveInHierarchy()) return;
    const bool injuredFixed = !InjuredTable || InjuredTable->AllFixed();
    const bool contractsFixed = !OutOfContractTable || OutOfContractTable->AllFixed();
    if (injuredFixed && contractsFixed) OnClosePressed();
}

// Serves both the close button and the automatic close. Listeners hear of the squad change before
// the popups are hidden, even if nothing was fixed.
void IneligiblePlayersPopup::OnClosePressed() {
    RaiseSquadChanged();
    if (MenuNavigation) MenuNavigation->PopupHideAll();
}

}  // namespace Club
