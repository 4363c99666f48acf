#pragma once

#include <array>
#include <string>

#include "economy/packs/pack.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine {
class TextParameters;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class CannotAffordPurchasePopup;
class PackOpening;
class PlayerPackEntry;
struct PackRow;
class RewardPackSlotsManager;
class StoreDailyOffer;

/// A pack before it is opened: its kind, what it holds for certain and what it may hold, and the
/// one action that suits where it comes from.
class CardPackPopup : public Engine::Component {
public:
    /// A panel of a pack's contents: an icon for each kind of card, with what the pack holds of it
    /// for certain, or the chance of it in each free draw.
    struct ContentsIcons {
        static constexpr int kKinds = 12;  ///< one for each `Pack::PackCard`, in its order

        std::array<Engine::Ref<Engine::SceneObject>, kKinds> PackCardIconPanel;
        Engine::Ref<Engine::SceneObject> GuaranteedMinimumCardsPanel;
        Engine::Ref<Engine::UI::Text> GuaranteedMinimumCardsText;
        /// Terms of the guarantees, filled from the panel's text parameters.
        std::string GuaranteedCards, GuaranteedBronzePlayers, GuaranteedSilverPlayers,
            GuaranteedGoldPlayers, GuaranteedLegendaryPlayers, GuaranteedCash,
            GuaranteedGoldenPucks;
        /// Guarantees, or else odds.
        bool Guaranteed = false;
        /// Where the terms find their numbers.
        Engine::Ref<Engine::TextParameters> Parameters;

        /// The text inside each icon, found once.
        void Collect();
        void Refresh(Pack::PackType type, int tier);

    private:
        void ShowGuarantees(const PackRow& row);
        void ShowOdds(const PackRow& row);

        std::array<Engine::Ref<Engine::UI::Text>, kKinds> _packCardText;
    };

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<PackOpening> Opening;
    Engine::Ref<CannotAffordPurchasePopup> CannotAffordPopup;
    Engine::Ref<RewardPackSlotsManager> Manager;
    Engine::Ref<Engine::UI::Image> PackImage, PackStripe, RushBuyCurrencyIcon, BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> PackName, UnlockTime, RushBuyTimer, RushBuyPrice, BuyPrice;
    ContentsIcons ContentsIconsGuaranteed, ContentsIconsChance;
    Engine::Ref<Engine::SceneObject> UnlockContainer, UnlockButton, RushBuyContainer, BuyContainer,
        OpenContainer, OpenOtherPackContainer;
    /// The pack of another slot that counts down, which must be opened before this one unlocks.
    Engine::Ref<Engine::UI::Image> OtherPackImage, OtherPackStripe, OtherPackRushBuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> OtherPackDescription, OtherPackTimer, OtherPackRushBuyPrice;
    /// The term that tells of the other pack, by its "{CARDQUALITY}".
    std::string PackDescriptionText;

    /// Where the pack comes from: a reward slot, a pack of the store, or one of the day's offers.
    /// Each forgets the others.
    void SetPackSlot(int slot);
    void SetStorePack(PlayerPackEntry* storePack);
    void SetOfferIndex(int itemOfferIndex, StoreDailyOffer* storeDailyOffer);

    void Unlock();
    void RushBuy();
    void Open();
    void Buy();
    void ButtonCancel();
    void OpenOtherPack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void SetButtonType(bool open);
    bool ShowsOffer() const { return _itemOfferIndex != -1; }
    void BuyOffer();
    void RefreshOtherPack();
    void RefreshRushView();
    /// Finishes the countdown of the slot's pack at once, and makes it ready to open.
    bool RushSlot(int slot);

    int _packSlot = -1;
    Engine::Ref<PlayerPackEntry> _storePack;
    int _itemOfferIndex = -1;
    Engine::Ref<StoreDailyOffer> _storeDailyOffer;
    /// The kind of the other pack last drawn.
    std::string _otherPackType;
    Engine::Ref<Engine::TextParameters> _localisationParamsManager;
    bool _timer = false;
    float _refreshTimer = 0;
};

}  // namespace Economy
