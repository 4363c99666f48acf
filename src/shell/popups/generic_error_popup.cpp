/*
 * Fills a shared message popup and, once it closes, hands over what was bought. The setters write
 * the texts at once, while the pack and currency setters only store what is to follow; OnDisable
 * then passes that to PurchaseHandover. A failed purchase or a finished restore drops what was
 * stored, but a successful purchase keeps it. SetRestorePurchases has to come before the result it
 * applies to, because the result setters choose their wording by that flag. ShowKind fills the
 * popup and opens it in one call.
 */
#include "shell/popups/generic_error_popup.h"

#include "engine/core/type_table.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "shell/menus/menu_navigation.h"
#include "shell/popups/purchase_handover.h"

namespace Shell {

using Engine::Localization::Translate;

ENGINE_TYPE(GenericErrorPopup, Engine::Component)
    .Field("Header", &GenericErrorPopup::Header, Engine::kRequired)
    .Field("Message", &GenericErrorPopup::Message, Engine::kRequired)
    .Field("Button", &GenericErrorPopup::Button, Engine::kRequired)
    .Field("CurrencyReceivedPopup", &GenericErrorPopup::CurrencyReceivedPopup)
    .Field("PackOpening", &GenericErrorPopup::PackOpening)
    .Method("SetCannotConnectToStore", &GenericErrorPopup::SetCannotConnectToStore)
    .Method("SetRestorePurchases", &GenericErrorPopup::SetRestorePurchases)
    .Method("SetAwardPackOnClose", &GenericErrorPopup::SetAwardPackOnClose)
    .Method("ShowKind", &GenericErrorPopup::ShowKind);

ENGINE_ENUM(GenericErrorPopup::Kind)
    .Values({"CannotConnect", "PurchaseFailed", "RestoreIncomplete", "PurchaseSuccessful",
             "RestoreSuccessful", "Message"});

namespace {

constexpr const char* kOk = "Error/PurchaseButton_OK";

}  // namespace

void GenericErrorPopup::Show(const char* header, const char* message) {
    Header->SetValue(Translate(header));
    Message->SetValue(Translate(message));
    Button->SetValue(Translate(kOk));
}

// Lowers the flags only. The stored pack type and currencies stay behind, but OnDisable reads them
// only while their flag is up.
void GenericErrorPopup::ClearCloseActions() {
    _showCurrencyReceivedPopupOnClose = false;
    _awardPackOnClose = false;
}

void GenericErrorPopup::SetCannotConnectToStore() {
    Show("Error/Header_UnableToConnect", "Error/UnableToConnectMessage");
}

void GenericErrorPopup::SetInAppPurchaseFailed(const InAppPurchase*, int) {
    // Reading the flag also lowers it, so one SetRestorePurchases affects one result, and the next
    // failure is worded as a failed purchase again.
    if (std::exchange(_restorePurchases, false)) {
        Show("Error/Header_RestoreIncomplete", "Error/RestoreIncompleteMessage");
    } else {
        Show("Error/Header_PurchaseFailed", "Error/PurchaseFailedMessage");
    }
    // Nothing was bought, so there is nothing to hand over on closing.
    ClearCloseActions();
}

void GenericErrorPopup::SetInAppPurchaseSuccess(const InAppPurchase*) {
    if (std::exchange(_restorePurchases, false)) {
        Show("Error/Header_RestoreSuccessful", "Error/RestoreSuccessfulMessage");
        ClearCloseActions();
    } else {
        // The close actions are left alone here, so a pack or currencies stored before this call
        // are still handed over on closing.
        Show("Error/PurchaseSuccessful", "Error/PurchaseSuccessfulMessage");
    }
}

// Takes finished text, not keys, and the body comes before the title, the reverse of Show. Only
// the fallback button label is translated.
void GenericErrorPopup::SetMessage(const std::string& body, const std::string& title,
                                   const std::string& button) {
    Header->SetValue(title);
    Message->SetValue(body);
    Button->SetValue(button.empty() ? Translate(kOk) : button);
}

void GenericErrorPopup::SetMessageKeys(const std::string& body, const std::string& title,
                                       const std::string& button) {
    const std::string message = Translate(body);
    // A body without a translation is shown as it was passed in, so plain text works here too.
    Message->SetValue(message.empty() ? body : message);
    Header->SetValue(title.empty() ? "" : Translate(title));
    Button->SetValue(Translate(button.empty() ? kOk : button));
}

void GenericErrorPopup::SetShowCurrencyReceivedOnClose(const CurrencyPair& currencyPair) {
    SetShowCurrenciesReceivedOnClose({currencyPair});
}

void GenericErrorPopup::SetShowCurrenciesReceivedOnClose(std::vector<CurrencyPair> currencies) {
    _showCurrencyReceivedPopupOnClose = true;
    // Replaces the earlier list instead of adding to it: after two calls before one close, only
    // the second list is shown.
    _showCurrencyReceivedCurrencyPairs = std::move(currencies);
}

void GenericErrorPopup::SetAwardPackOnClose(PackType packType) {
    _awardPackOnClose = true;
    _awardPackType = packType;
}

void GenericErrorPopup::OnDisable() {
    const PurchaseHandover& handover = PurchaseHandover::Answer();
    if (_awardPackOnClose) {
        // The currencies go with the pack, and are not shown on their own as well.
        std::optional<std::vector<CurrencyPair>> currencies;
        // Left unset when no currencies were asked for, which differs from a list that is set but
        // empty.
        if (_showCurrencyReceivedPopupOnClose) currencies = _showCurrencyReceivedCurrencyPairs;
        // Lowered before the call, so that closing again does not award the pack twice and
        // anything stored during OpenPack is not wiped afterwards.
        ClearCloseActions();
        handover.OpenPack(PackOpening.Get(), _awardPackType, std::move(currencies));
    } else if (_showCurrencyReceivedPopupOnClose && !_showCurrencyReceivedCurrencyPairs.empty()) {
        // Lowered even if there is no popup to show them in, so these currencies do not turn up at
        // a later close.
        _showCurrencyReceivedPopupOnClose = false;
        if (CurrencyReceivedPopup)
            handover.ShowCurrencies(*CurrencyReceivedPopup,
                                    std::vector(_showCurrencyReceivedCurrencyPairs));
    }
}

void GenericErrorPopup::ShowKind(Kind kind) {
    switch (kind) {
        case Kind::CannotConnect: SetCannotConnectToStore(); break;
        case Kind::PurchaseFailed: SetInAppPurchaseFailed(nullptr, 0); break;
        case Kind::RestoreIncomplete:
            // Raises the flag that the next call reads and lowers, which selects the restore
            // wording. The null purchase is fine, as neither result setter looks at it.
            SetRestorePurchases();
            SetInAppPurchaseFailed(nullptr, 0);
            break;
        case Kind::PurchaseSuccessful: SetInAppPurchaseSuccess(nullptr); break;
        case Kind::RestoreSuccessful:
            SetRestorePurchases();
            SetInAppPurchaseSuccess(nullptr);
            break;
        case Kind::Message: SetMessageKeys("Shell/LeaveDetail", "Settings/Title"); break;
    }
    // Comes last, so the texts are in place before the popup appears. Outside the menu scene there
    // is no navigation, and the texts are set without the popup being opened.
    if (MenuNavigation* navigation = MenuNavigation::Instance()) navigation->PopupShow(&Object());
}

}  // namespace Shell
