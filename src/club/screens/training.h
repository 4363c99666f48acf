/*
 * Declares a card view for training a player's attributes and the popups that go with it. The view
 * keeps one record of widgets and numbers per row, the index of the chosen row and a reference to
 * the points popup. That popup is set up with a view, an amount of currency and one row, and keeps
 * a reference back to a view. The other two popups are each given a card through SetPlayer and
 * hold card views of their own to show it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "club/screens/player_card_view.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine::UI

namespace Tolvane::Economy {
class VirtualItemInfo;
}

namespace Club {

// The view refers to popups defined below it, while the points popup needs the view's full
// definition, so these names have to come first.
class TrainingMaxPotentialPopup;
class TrainingPlayerView;
class TrainingPointsPopup;
class TrainingQualityLimitPopup;

/// A card view with one training row for each attribute that can be trained. Points go into an
/// attribute until they pay for its next level; a limit refunds what is left over.
class TrainingPlayerView : public PlayerCardView {
public:
    // The values run from 0 without gaps, so Speed is 0, Checking is 5 and Agility is 9. A new
    // entry in the middle would shift the number of each one after it.
    enum class AttributeIndex {
        Speed,
        Stamina,
        Control,
        Passing,
        Shooting,
        Checking,
        Aggression,
        SaveHigh,
        SaveLow,
        Agility
    };

    // What one row of the view needs: the attribute it stands for, its widgets and its numbers. A
    // fresh record stands for Speed with all numbers at zero, so the attribute has to be set for
    // any other row.
    struct TrainingDetails {
        AttributeIndex PlayerAttribute = AttributeIndex::Speed;
        Engine::Ref<Engine::UI::Text> AttributeValue;  ///< the skill as it stands, beside its name
        Engine::Ref<Engine::UI::Text> PointsValue;
        Engine::Ref<Engine::UI::Image> PointsFill;
        Engine::Ref<Engine::UI::Button> TrainButton;
        Engine::Ref<Engine::SceneObject> PopupContainer;
        bool IsAbove = false;
        int CurrentValue = 0, TotalCost = 0, RemainingCost = 0;

        void SetValue(int value, int counter);
    };

    Engine::Ref<TrainingPointsPopup> PopupPrefab;
    std::vector<TrainingDetails> Training;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<TrainingMaxPotentialPopup> MaxPotentialPopup;
    Engine::Ref<TrainingQualityLimitPopup> QualityLimitPopup;
    Engine::Ref<Engine::SceneObject> CannotAffordPopup;

    // Default arguments follow the static type of the call: through a PlayerCardView pointer the
    // base's defaults apply, not these.
    void SetPlayer(PlayerCard* card, InitialFacing facing = InitialFacing::None,
                   bool forceCacheThumbnail = false) override;
    void TrainButtonClicked(int index);
    void TrainingPointsClicked(int amount, bool deductCurrency);
    void HidePopup();
    void ShowPopup(int row);
    void ShowCannotAffordPopup();
    void ShowTraining(PlayerCard& card);

    // Opens nothing: it lends the popup held in _popup, and the caller must not keep the pointer
    // beyond the popup's life.
    TrainingPointsPopup* OpenPopup() const { return _popup.Get(); }
    int SelectedIndex() const { return _selectedIndex; }
    // Hands out a reference, so an assignment to the result changes the number itself. Being
    // static, it works on whichever card is passed, without a view.
    static int& Attribute(PlayerCard& card, AttributeIndex index);
    // The companion of Attribute: the same index picks a second number, which can be written in
    // the same way.
    static int& Counter(PlayerCard& card, AttributeIndex index);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <class>
    friend struct TypeTable;

    void OpenLimitPopup();
    /// While the strip is the innermost thing open, Back closes it and not the screen.
    void TakeBackKey(bool take);

    Engine::Ref<TrainingPointsPopup> _popup;
    // Starts at -1, which is no valid position in Training, so check it before using it as an
    // index.
    int _selectedIndex = -1;
    bool _backTaken = false;
};

/// Buttons that buy training points for the chosen row.
class TrainingPointsPopup : public Engine::Component {
public:
    std::vector<std::string> VirtualItemNames;
    std::vector<int> ButtonAmounts;
    std::vector<Engine::Ref<Engine::UI::Button>> Buttons;
    std::vector<Engine::Ref<Engine::UI::Text>> ButtonLabels;
    Engine::Ref<Engine::UI::Text> UpgradeMessage, Cost;
    Engine::Ref<Engine::UI::Slider> FillBar;
    Engine::Ref<Engine::SceneObject> DownArrow, UpArrow;

    // TrainingDetails is nested in the view and cannot be declared ahead, which is why this class
    // must follow TrainingPlayerView. The row comes as const, so the popup cannot change its
    // numbers through it.
    void SetUpPopup(TrainingPlayerView* caller, std::int64_t currencyAmount,
                    const TrainingPlayerView::TrainingDetails& row);
    void OnButtonClicked(int index);

private:
    template <class>
    friend struct TypeTable;

    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<TrainingPlayerView> _caller;
    bool _initialized = false;
    // Shared ownership keeps the items alive for as long as the popup lists them.
    std::vector<std::shared_ptr<Tolvane::Economy::VirtualItemInfo>> _vItems;
};

/// Offers the promotion of a card that has reached the top of its rarity.
class TrainingQualityLimitPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuAssetReferences> MenuAssetReferences;
    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Engine::SceneObject> CannotAffordPurchasePopup;
    Engine::Ref<PlayerCardView> CardPrefab, GoaliePrefab;
    Engine::Ref<Engine::SceneObject> CardHost, UpgradedCardHost;
    Engine::Ref<Engine::UI::Text> Header, Message, Cost;
    Engine::Ref<Engine::UI::Image> ColourChange;
    Engine::Ref<Engine::UI::Button> BuyButton;

    void SetPlayer(PlayerCard* card);
    void OnUpgradeButtonPressed();
    PlayerCardView* UpgradedCardView() const { return _upgradedCardView.Get(); }

private:
    template <class>
    friend struct TypeTable;

    Engine::Ref<PlayerCardView> _cardView, _upgradedCardView;
    // Held by shared ownership, unlike the raw pointer SetPlayer receives, so this card lives at
    // least as long as the popup keeps it.
    std::shared_ptr<PlayerCard> _preview;
    PlayerCard::QualityUpgradeInfo _upgradeInfo;
};

/// Tells that a card has reached its potential.
class TrainingMaxPotentialPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuAssetReferences> MenuAssetReferences;
    Engine::Ref<PlayerCardView> CardPrefab, GoaliePrefab;
    Engine::Ref<Engine::SceneObject> CardHost;
    Engine::Ref<Engine::UI::Text> MaxPotential;

    void SetPlayer(PlayerCard* card);

private:
    template <class>
    friend struct TypeTable;

    // This pair is split by kind of card, as the two prefabs are, whereas the pair in
    // TrainingQualityLimitPopup is split into the card and its upgraded form.
    Engine::Ref<PlayerCardView> _playerCard, _goalieCard;
};

}  // namespace Club
