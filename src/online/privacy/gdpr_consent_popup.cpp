/*
 * Passes the consent popup's buttons on: accept and cancel go to the consent controller as true
 * and false, and the policy button opens the configured link. The popup stores no answer itself.
 */
#include "online/privacy/gdpr_consent_popup.h"

#include "engine/core/type_table.h"
#include "online/gdpr_consent_controller.h"
#include "shell/link_opener.h"

using Shell::LinkOpener;

namespace Online {

ENGINE_TYPE(GDPRConsentPopup, Engine::Component)
    .Field("CancelButton", &GDPRConsentPopup::CancelButton)
    .Field("CancelButtonNoConsentText", &GDPRConsentPopup::CancelButtonNoConsentText)
    .Field("CancelButtonWithdrawConsentText", &GDPRConsentPopup::CancelButtonWithdrawConsentText)
    .Field("PrivacyPolicyURL", &GDPRConsentPopup::PrivacyPolicyURL)
    .Method("OnPrivacyPolicyButtonClick", &GDPRConsentPopup::OnPrivacyPolicyButtonClick)
    .Method("OnAcceptButtonClick", &GDPRConsentPopup::OnAcceptButtonClick)
    .Method("OnCancelButtonClick", &GDPRConsentPopup::OnCancelButtonClick);

// Tells the controller nothing, so reading the policy leaves the question open.
void GDPRConsentPopup::OnPrivacyPolicyButtonClick() {
    LinkOpener::OpenLink(PrivacyPolicyURL);
}

void GDPRConsentPopup::OnAcceptButtonClick() {
    if (GDPRConsentController* consent = GDPRConsentController::Instance())
        consent->HidePromptForConsent(true);
}

void GDPRConsentPopup::OnCancelButtonClick() {
    // The flag carries the refusal along with the request to hide. Without a controller the press
    // does nothing, and the popup is not closed from here.
    if (GDPRConsentController* consent = GDPRConsentController::Instance())
        consent->HidePromptForConsent(false);
}

}  // namespace Online
