#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/economy/currency.h"
#include "shell/pack_type.h"

namespace Engine::UI {
class Text;
}

namespace Tolvane::Economy {
class InAppPurchase;
}

namespace Shell {

/// The one message popup of the menus: a header, a message and a button. Store, purchase,
/// currency, pack, training and sale code fill it here and show it with `PopupShow`. On closing it
/// can open an awarded pack, or show the currencies received.
class GenericErrorPopup : public Engine::Component {
public:
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;
    using InAppPurchase = Tolvane::Economy::InAppPurchase;

    Engine::Ref<Engine::UI::Text> Header, Message, Button;
    /// What closing it may show, through the store's `PurchaseHandover`: a popup of currencies
    /// received, and the pack opening screen.
    Engine::Ref<Engine::SceneObject> CurrencyReceivedPopup, PackOpening;

    void SetCannotConnectToStore();
    /// Neither the purchase nor the code is shown.
    void SetInAppPurchaseFailed(const InAppPurchase* iap, int errorCode);
    void SetInAppPurchaseSuccess(const InAppPurchase* iap);
    /// The next purchase result belongs to a restore of purchases.
    void SetRestorePurchases() { _restorePurchases = true; }
    /// Texts as they stand. No title leaves the header empty; no button says OK.
    void SetMessage(const std::string& body, const std::string& title = "",
                    const std::string& button = "");
    /// The same from terms; a message term without a text shows the term itself.
    void SetMessageKeys(const std::string& body, const std::string& title = "",
                        const std::string& button = "");
    void SetShowCurrencyReceivedOnClose(const CurrencyPair& currencyPair);
    void SetShowCurrenciesReceivedOnClose(std::vector<CurrencyPair> currencies);
    void SetAwardPackOnClose(PackType packType);

    /// Each kind of message the store can give, for the debug console.
    enum class Kind {
        CannotConnect,
        PurchaseFailed,
        RestoreIncomplete,
        PurchaseSuccessful,
        RestoreSuccessful,
        Message
    };
    /// Fills it with that kind and shows it through menu navigation.
    void ShowKind(Kind kind);

private:
    template <class>
    friend struct TypeTable;

    void OnDisable() override;
    void Show(const char* header, const char* message);
    void ClearCloseActions();

    bool _restorePurchases = false;
    bool _showCurrencyReceivedPopupOnClose = false;
    std::vector<CurrencyPair> _showCurrencyReceivedCurrencyPairs;
    bool _awardPackOnClose = false;
    PackType _awardPackType = PackType::Bronze;
};

}  // namespace Shell
