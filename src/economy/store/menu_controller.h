#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/economy/currency.h"
#include "sdk/economy/in_app_purchase.h"

namespace Shell {
class GenericErrorPopup;
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Economy {

class CannotAffordPurchasePopup;
class PackOpening;
class CurrencyReceivedPopup;
class PretendPaymentPopup;
class PurchaseConfirmPopup;

/// What the user sees of purchases for money: a waiting popup while the store works, the message
/// of its outcome, and the confirmation of purchases paid for but not yet delivered.
class MenuController : public Engine::Component {
public:
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;
    using Product = Tolvane::Economy::InAppPurchase;

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::SceneObject> EconomyWaitingPopup;
    Engine::Ref<CurrencyReceivedPopup> ReceivedPopup;
    Engine::Ref<PurchaseConfirmPopup> ConfirmPopup;
    Engine::Ref<CannotAffordPurchasePopup> CannotAfford;
    Engine::Ref<PretendPaymentPopup> PaymentDialog;
    Engine::Ref<PackOpening> Opening;

    static MenuController* Current();

    void ShowEconomyWaitingPopup(bool show);
    void ShowEconomyWaitingPopup(bool show, const CurrencyPair& attemptedPurchase);
    void ShowEconomyWaitingPopup(bool show, std::vector<CurrencyPair> attemptedPurchases);
    void ShowCannotConnectToStorePopup();

    void PurchaseFailed(std::shared_ptr<Product> iap, Product::PurchaseStatus errorCode,
                        bool willAutoRetry);
    void PurchaseSuccess(std::shared_ptr<Product> iap,
                         Tolvane::Economy::TransactionPtr transaction);

    const std::optional<std::vector<CurrencyPair>>& LastAttemptedPurchases() const {
        return _lastAttemptedCurrencyPurchases;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    /// Pays a special offer's cash, pucks and pack, once; false if the product is no offer's.
    /// The pack is the user's at once, and shows now or when the message closes.
    bool GrantOffer(const std::string& productId, bool showPackNow);
    std::optional<std::vector<CurrencyPair>> _lastAttemptedCurrencyPurchases;
    /// Shows the pack that a purchase gave, once its message has closed.
    void ShowPackAfterMessage();
    Shell::GenericErrorPopup* Messages() const;
};

}  // namespace Economy
