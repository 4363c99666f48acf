#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "club/screens/player_card_view.h"
#include "engine/ui/pointer.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Tolvane::Economy {
class Currency;
}

namespace Club {

class DragDropPlayerContainer;
class DragPlayerHost;
class IneligiblePlayerTable;

/// Takes a dragged card and offers it for sale, for training points.
class SellPlayerArea : public Engine::Component, public Engine::UI::DropHandler {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    std::vector<Engine::Ref<Engine::SceneObject>> ListParents;
    Engine::Ref<Engine::UI::Text> SellingPrice;
    Engine::Ref<PlayerCardView> TradePlayer, TradeGoalie;
    /// Where the two views are made; the area itself without one.
    Engine::Ref<Engine::SceneObject> CardHost;
    /// Shown while a card is offered, and the hint while none is.
    Engine::Ref<Engine::SceneObject> OfferObject, HintObject;
    /// Where a refusal is written when there is no message popup.
    Engine::Ref<Engine::UI::Text> RefusalText;

    void SetPlayer(PlayerCard* card);
    PlayerCard* OfferedPlayer() const { return _sellPlayer; }
    void OnDrop(const Engine::UI::PointerEvent& pointer) override;
    /// Offers the card chosen by a click, for the pad and keys.
    void OfferChosen();
    void OnSellButtonPressed();

private:
    template <class>
    friend struct TypeTable;

    void Refuse(const char* term);

    PlayerCard* _sellPlayer = nullptr;
};

/// Shown while the club holds more cards than its collection allows: the user sells until it
/// does, and it closes itself.
class TooManyPlayersPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Shell::MenuAssetReferences> MenuAssetReferences;
    Engine::Ref<Engine::UI::Text> SellPlayersMessage;
    Engine::Ref<Engine::SceneObject> CollectionParent, PackParent;
    Engine::Ref<DragDropPlayerContainer> ContainerPrefab;
    Engine::Ref<PlayerCardView> PlayerPrefab, GoaliePrefab;
    Engine::Ref<DragPlayerHost> DragItem;
    Engine::Ref<SellPlayerArea> TradePlayerArea;

    void OnSquadChangedEvent();
    const PlayerCards& SellablePlayers() const { return _sellablePlayers; }
    const PlayerCards& PackPlayers() const { return _packPlayers; }

private:
    template <class>
    friend struct TypeTable;

    void OnEnable() override;
    void OnDisable() override;
    void Fill();
    void RefreshMessage();
    void FillList(Engine::SceneObject* parent, PlayerCards& cards);
    PlayerCardView& MakeView(const PlayerCardView* prefab, Engine::SceneObject& parent,
                             PlayerCard* card);

    PlayerCards _sellablePlayers, _packPlayers;
};

/// One injured squad player, and the treatment that makes him fit.
class InjuredRow : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> PlayerName, Position, Cost;
    Engine::Ref<Engine::UI::Button> FixButton;

    virtual void SetParent(IneligiblePlayerTable* table) { _table = table; }
    virtual void SetRowData(PlayerCard* player);
    virtual void RefreshButton();
    virtual void OnFixButtonPressed();
    void SetPlayerData(PlayerCard* player);
    int GetCost() const { return _fixed ? 0 : _cost; }
    bool IsFixed() const { return _fixed; }
    PlayerCard* Player() const { return _rowData; }

protected:
    void OnCreate() override;
    void Fixed();

    PlayerCard* _rowData = nullptr;
    int _cost = 0;
    Engine::Ref<IneligiblePlayerTable> _table;
    bool _fixed = false;
};

/// One squad player whose contract has run out, and the renewal.
class OutOfContractRow : public InjuredRow {
public:
    Engine::Ref<Engine::UI::Text> Amount;

    void SetRowData(PlayerCard* player) override;
    void RefreshButton() override;
    void OnFixButtonPressed() override;
};

class IneligiblePlayersPopup;

/// A list of rows that each pay for one fix, with a button that pays for all.
class IneligiblePlayerTable : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> TableParent;
    Engine::Ref<InjuredRow> RowPrefab;
    Engine::Ref<Engine::UI::Text> CurrencyAmount, FixAllCost;
    Engine::Ref<Engine::UI::Button> FixAllButton;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> NotEnoughCurrencyPopup, StoreMenu;
    int StoreTab = 0;
    Engine::Ref<IneligiblePlayersPopup> ParentPopup;

    void PopulateTable(const std::optional<PlayerCards>& players,
                       std::shared_ptr<Tolvane::Economy::Currency> currency);
    void ClearTable();
    void RefreshTotals();
    void OnFixAllButtonPressed();
    bool ShowCannotAffordPopup();
    void OnAddCurrencyButtonPressed();
    bool AllFixed() const;
    /// Those that are active.
    std::vector<InjuredRow*> Rows() const;
    int TotalCost() const { return _totalCost; }

private:
    template <class>
    friend struct TypeTable;

    std::optional<PlayerCards> _players;
    std::shared_ptr<Tolvane::Economy::Currency> _currency;
    int _totalCost = 0;
};

/// Before a league match: the squad players who are injured or out of contract, to be fixed
/// before the match can start. It closes itself when all are fixed.
class IneligiblePlayersPopup : public Engine::Component {
public:
    Engine::Ref<IneligiblePlayerTable> OutOfContractTable, InjuredTable;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> NotEnoughCurrencyPopup, StoreMenu;
    /// The frame grows with the list of both tables, up to the height it is given; the list
    /// scrolls beyond that.
    Engine::Ref<Engine::SceneObject> Frame, ListViewport, List;

    void SetInjuredPlayers(const std::optional<PlayerCards>& players);
    void SetOutOfContractPlayers(const std::optional<PlayerCards>& players);
    void CheckAllPlayers();
    void OnClosePressed();

private:
    template <class>
    friend struct TypeTable;

    void LateUpdate() override;
    void Fill(IneligiblePlayerTable& table, const std::optional<PlayerCards>& players,
              std::shared_ptr<Tolvane::Economy::Currency> currency);
    /// Tables are filled one after the other: the check waits for both.
    bool _filling = false;
    float _tallestFrame = 0;
};

}  // namespace Club
