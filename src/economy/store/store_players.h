#pragma once

#include <string>

#include "economy/offers/special_offer_popup.h"
#include "economy/packs/pack.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class CannotAffordPurchasePopup;
class CardPackPopup;
class MenuController;
class PackOpening;
class PlayerPackEntry;
class PlayerPackSpecialOffer;

/// The store's tab of card packs: Bronze, Silver and Gold for game currency, the Club pack, the
/// daily pack that an advert pays for, and the running special offer for money. Silver and Gold
/// open up as the club's cards improve.
class StorePlayers : public Engine::Component {
public:
    static constexpr const char* kAdPlacementNameDailyFreePack = "PlayerStoreDaily";

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::SceneObject> TooManyPlayersPopup;
    Engine::Ref<CardPackPopup> ConfirmPackPopup;
    Engine::Ref<PackOpening> Opening;
    Engine::Ref<PlayerPackEntry> PlayerPackBronze, PlayerPackSilver, PlayerPackGold, PackClub,
        PackDaily;
    Engine::Ref<PlayerPackSpecialOffer> PackSpecialOffer;

    void OnButtonClickBronzePack() { Tap(PlayerPackBronze); }
    void OnButtonClickSilverPack() { Tap(PlayerPackSilver); }
    void OnButtonClickGoldPack() { Tap(PlayerPackGold); }
    void OnButtonClickClubPack() { Tap(PackClub); }
    void OnButtonClickDailyPack();
    void OnButtonClickSpecialOfferPack();
    void Refresh();

    /// Whether the daily pack's advert can be watched now.
    static bool DailyBonusReadyToUnlockViaAd();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tap(const Engine::Ref<PlayerPackEntry>& entry);
    void OnPackOpened();
};

/// One pack for sale in the players tab.
class PlayerPackEntry : public Engine::Component {
public:
    Pack::PackType PackType = Pack::PackType::Bronze;
    std::string VirtualItemName;
    Engine::Ref<Engine::UI::Text> Cost, MinimumCash, GuaranteedPlayers, GuaranteedPucks;
    Engine::Ref<Engine::UI::Text> ChancePercentPlayerRarity1, ChancePercentPlayerRarity2,
        ChancePercentPlayerRarity3;
    Engine::Ref<Engine::UI::Text> ChancePercentArena, ChancePercentStrategy, ChancePercentContracts;
    Engine::Ref<Engine::SceneObject> Locked;
    Engine::Ref<Engine::UI::Text> LockedReason;
    Engine::Ref<PackOpening> Opening;
    Engine::Ref<CannotAffordPurchasePopup> CannotAfford;
    Engine::Ref<Shell::MenuNavigation> Navigation;  ///< set by the tab
    /// The pack that an advert pays for once a day: locked while no advert can be watched.
    bool IsDaily = false;

    void Refresh();
    /// Buys one and opens it, or sends the user where the missing money is sold.
    void OnBuyButtonClick();
    bool Buy();
    void Open(bool daily);

    static bool IsSilverPackAvailable();
    static bool IsGoldPackAvailable();
    bool IsPackAvailable() const;
    static int OwnedBronzePlayers();
    static int OwnedSilverPlayers();
    static int MininumBronzePlayersToUnlockSilver();
    static int MininumSilverPlayersToUnlockGold();
    /// The whole percentage of a chance, truncated; 0 for what is not a number.
    static int WholePercent(float chance);
    /// A chance as the store shows it: "12%", truncated; below one per cent to a tenth, "0.3%",
    /// and "<0.1%" below that, so that a rare card never reads as no chance at all.
    static std::string OddsText(float chance);

private:
    /// A Silver or Gold pack stays locked until the club owns enough players of the tier below.
    void RefreshTierLock();
    void RefreshDailyLock();
};

/// The running special offer among the packs: its cash, pucks and pack for money, while it lasts.
class PlayerPackSpecialOffer : public SpecialOfferDisplay {
public:
    /// Shown only while an offer runs.
    Engine::Ref<Engine::SceneObject> Container;

    void Refresh();
    void OnBuyButtonClick();
};

}  // namespace Economy
