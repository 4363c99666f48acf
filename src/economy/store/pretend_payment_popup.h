#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/economy/in_app_purchase.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Text;
}

namespace Economy {

/// The dialog of the desktop's store, which takes no money: the user says whether the payment
/// goes through, is cancelled, or fails. The store then answers as a real one would, later.
class PretendPaymentPopup : public Engine::Component {
public:
    using Product = Tolvane::Economy::InAppPurchase;
    using Status = Product::PurchaseStatus;
    /// Told when the store would not even begin the purchase.
    using Refusal = std::function<void(Status)>;

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::UI::Text> ProductName, PriceText;

    static PretendPaymentPopup* Current();
    /// Asks the user about a purchase of the product, under the name the player knows it by; a
    /// purchase with no dialog begins at once. Without a name, an amount of currency is named by
    /// its amount, and anything else by the product's id.
    static void Begin(const std::shared_ptr<Product>& product, Refusal onRefused,
                      const std::string& shownName = {});

    void Pay() { Answer(Status::NoError); }
    void Cancel() { Answer(Status::StoreUserCancelled); }
    void Fail() { Answer(Status::StorePaymentFailed); }
    bool IsAsking() const { return _product != nullptr; }

private:
    void OnDisable() override;
    void Answer(Status status);

    std::shared_ptr<Product> _product;
    Refusal _onRefused;
};

}  // namespace Economy
