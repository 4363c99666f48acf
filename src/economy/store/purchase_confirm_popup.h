#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Tolvane::Economy {
class CurrencyExchange;
class OfferCurrencyExchange;
}  // namespace Tolvane::Economy

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class CannotAffordPurchasePopup;
class CurrencyReceivedPopup;

/// Asks before one currency is traded for another.
class PurchaseConfirmPopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<CannotAffordPurchasePopup> CannotAfford;
    Engine::Ref<CurrencyReceivedPopup> ReceivedPopup;
    Engine::Ref<Engine::UI::Image> GivenCurrencyIcon, TakenCurrencyIcon;
    Engine::Ref<Engine::UI::Text> GivenAmount, TakenAmount;
    /// Set before it is shown; forgotten when it closes.
    std::shared_ptr<Tolvane::Economy::CurrencyExchange> CurrencyExchange;
    /// The same for a trade among the day's offers, at the offer's price.
    std::shared_ptr<Tolvane::Economy::OfferCurrencyExchange> OfferCurrencyExchange;

    void ConfirmButton();
    void CancelButton();

private:
    void OnEnable() override;
    void ConfirmOffer();
    void OnDisable() override;
};

}  // namespace Economy
