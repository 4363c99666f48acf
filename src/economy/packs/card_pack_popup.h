#pragma once

#include <string>

#include "economy/packs/pack.h"
#include "engine/scene/component.h"

class CannotAffordPurchasePopup;
class MenuNavigation;
class PackOpening;
class PlayerPackEntry;
class RewardPackSlotsManager;

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

/// A pack before it is opened: its kind, what it holds for certain and what it may hold, and the
/// one action that suits where it comes from.
class CardPackPopup : public Engine::Component {
public:
    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<PackOpening> Opening;
    Engine::Ref<CannotAffordPurchasePopup> CannotAffordPopup;
    Engine::Ref<RewardPackSlotsManager> Manager;
    Engine::Ref<Engine::UI::Image> PackImage, PackStripe, RushBuyCurrencyIcon, BuyCurrencyIcon;
    Engine::Ref<Engine::UI::Text> PackName, UnlockTime, RushBuyTimer, RushBuyPrice, BuyPrice;
    Engine::Ref<Engine::UI::Text> GuaranteedText, ChanceText;
    Engine::Ref<Engine::SceneObject> UnlockContainer, UnlockButton, RushBuyContainer, BuyContainer,
        OpenContainer, OpenOtherPackContainer;
    Engine::Ref<Engine::UI::Text> OtherPackDescription, OtherPackTimer, OtherPackRushBuyPrice;

    void SetPackSlot(int slot);
    void SetStorePack(PlayerPackEntry* storePack);

    void Unlock();
    void RushBuy();
    void Open();
    void Buy();
    void ButtonCancel();
    void OpenOtherPack();

    /// Texts of the guarantees and odds of a kind's pack at a tier.
    static std::string GuaranteesText(Pack::PackType type, int tier);
    static std::string ChancesText(Pack::PackType type, int tier);

private:
    void OnEnable() override;
    void Update() override;
    void SetButtonType(bool open);
    void RefreshOtherPack();
    void RefreshRushView();
    /// Finishes the countdown of the slot's pack at once, and makes it ready to open.
    bool RushSlot(int slot);

    int _packSlot = -1;
    Engine::Ref<PlayerPackEntry> _storePack;
    bool _timer = false;
    float _refreshTimer = 0;
};
