#pragma once

#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class CannotAffordPurchasePopup;
class MenuController;
class PurchaseConfirmPopup;

/// Sells energy: a refill for another currency, a rewarded advert, or a time of unlimited energy.
class EnergyShopPopup : public Engine::Component {
public:
    static constexpr const char* kAdLocation = "EnergyShopPopup";

    Engine::Ref<Shell::MenuNavigation> MenuNavigation;
    Engine::Ref<Economy::MenuController> MenuController;
    Engine::Ref<Economy::CannotAffordPurchasePopup> CannotAffordPurchasePopup;
    /// Confirms the refill before it is paid.
    Engine::Ref<Economy::PurchaseConfirmPopup> PurchaseConfirmPopup;
    Engine::Ref<Engine::SceneObject> TimerPanel;
    Engine::Ref<Engine::UI::Text> MediumInfiniteEnergyDuration, MediumInfiniteEnergyPrice,
        RefillsInTimerText, RefillPrice;
    Engine::Ref<Engine::UI::Button> VideoButton;
    /// With all three bottles full a refill would change nothing: its button rests, its price
    /// goes and its words say that the bottles are full.
    Engine::Ref<Engine::UI::Button> RefillButton;
    Engine::Ref<Engine::SceneObject> RefillPriceGroup;
    Engine::Ref<Engine::UI::Text> RefillDetail;
    Engine::Ref<Engine::UI::CanvasGroup> VideoCanvasGroup;
    Engine::Ref<Engine::UI::Image> RefillCurrencyIcon;

    void Refresh();
    void OnWatchVideoPressed();
    void OnBuyUnlimitedPressed();
    void OnBuyRefillPressed();
    void Close();

private:
    /// Refreshes at once and then every second while enabled.
    void OnEnable() override;
};

}  // namespace Economy
