/*
 * Asks the user how a pretend payment should end, then starts the purchase with that answer
 * already set in the pretend store. Begin puts the product and its refusal callback on the scene's
 * dialog and shows it. A button reaches Answer, and any other closing reaches OnDisable. Both take
 * the stored pair out and pass it to Settle, so one request is settled once.
 */
#include "economy/store/pretend_payment_popup.h"

#include "club/economy_controller.h"
#include "economy/store/menu_controller.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text/text.h"
#include "sdk/economy/pretend_store.h"
#include "shell/formatting.h"
#include "shell/menus/menu_navigation.h"

using Shell::LocalisedNumber;

namespace Economy {

using Club::EconomyController;
using Tolvane::Economy::PretendStore;

ENGINE_TYPE(PretendPaymentPopup, Engine::Component)
    .Method("Pay", &PretendPaymentPopup::Pay)
    .Method("Cancel", &PretendPaymentPopup::Cancel)
    .Method("Fail", &PretendPaymentPopup::Fail)
    .Field("Navigation", &PretendPaymentPopup::Navigation)
    .Field("ProductName", &PretendPaymentPopup::ProductName)
    .Field("PriceText", &PretendPaymentPopup::PriceText);

namespace {

/// "100 Pucks" for an amount of currency; otherwise the product's own name.
std::string DisplayName(const PretendPaymentPopup::Product& product) {
    // A product that is not a currency purchase gives null here and is named by its id, as is
    // every product while there is no economy controller.
    const auto* money = dynamic_cast<const Tolvane::Economy::CurrencyInAppPurchase*>(&product);
    const EconomyController* economy = EconomyController::Instance();
    if (!money || !economy) return product.ID();
    const auto given = money->GivenCurrency();
    if (!given.Currency) return product.ID();
    return LocalisedNumber(given.Amount) + " " +
           Engine::Localization::Translate(EconomyController::CurrencyNameTerm(
               economy->GetCurrencyI2Term(*given.Currency), given.Amount));
}

// The callback hears only of a purchase that Buy turned down on the spot. When Buy returns NoError
// it stays silent, even if the answer set beforehand was a cancel or a failure.
void Start(const std::shared_ptr<PretendPaymentPopup::Product>& product,
           const PretendPaymentPopup::Refusal& onRefused) {
    const auto status = product->Buy(false);
    if (status != PretendPaymentPopup::Status::NoError && onRefused) onRefused(status);
}

void Settle(const std::shared_ptr<PretendPaymentPopup::Product>& product,
            const PretendPaymentPopup::Refusal& onRefused, PretendPaymentPopup::Status status) {
    // The usual end of a closing that Answer began: the product is already taken, so OnDisable
    // arrives here with null and starts nothing.
    if (!product) return;
    // The answer has to be in place before Buy runs. A cancelled payment is started too, so that
    // its outcome comes from the store like the others.
    PretendStore::SetAnswer(status);
    Start(product, onRefused);
}

}  // namespace

PretendPaymentPopup* PretendPaymentPopup::Current() {
    const MenuController* flow = MenuController::Current();
    return flow ? flow->PaymentDialog.Get() : nullptr;
}

void PretendPaymentPopup::Begin(const std::shared_ptr<Product>& product, Refusal onRefused,
                                const std::string& shownName) {
    if (!product) {
        if (onRefused) onRefused(Status::StoreProductNotAvailable);
        return;
    }
    PretendPaymentPopup* dialog = Current();
    // With no dialog to ask, the purchase goes ahead as if Pay had been pressed.
    if (!dialog || !dialog->Navigation) {
        PretendStore::SetAnswer(Status::NoError);
        return Start(product, onRefused);
    }
    // The request and its texts are filled in before the popup is shown, since the buttons act on
    // whatever product is stored.
    dialog->_product = product;
    dialog->_onRefused = std::move(onRefused);
    if (dialog->ProductName)
        dialog->ProductName->SetValue(shownName.empty() ? DisplayName(*product) : shownName);
    if (dialog->PriceText) dialog->PriceText->SetValue(product->Price().value_or("-"));
    // The dialog opens as the first popup, or as a step forward from one that is already up.
    if (dialog->Navigation->GetCurrentPopupName().empty()) {
        dialog->Navigation->PopupShow(&dialog->Object());
    } else {
        dialog->Navigation->PopupNavigateForward(&dialog->Object());
    }
}

void PretendPaymentPopup::Answer(Status status) {
    // Taken before the dialog goes, so that its going is not read as a cancel.
    const std::shared_ptr<Product> product = std::exchange(_product, nullptr);
    const Refusal onRefused = std::exchange(_onRefused, nullptr);
    if (Navigation) Navigation->PopupNavigateBack(false);
    Settle(product, onRefused, status);
}

void PretendPaymentPopup::OnDisable() {
    // Put away without an answer, by the back key or a popup that hid the others: the user has
    // cancelled, or the purchase's waiting popup would wait for ever.
    const std::shared_ptr<Product> product = std::exchange(_product, nullptr);
    Settle(product, std::exchange(_onRefused, nullptr), Status::StoreUserCancelled);
}

}  // namespace Economy
