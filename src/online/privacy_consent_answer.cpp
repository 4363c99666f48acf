// The consent controller answers the settings' question of the privacy choice.

#include "online/gdpr_consent_controller.h"
#include "shell/settings/privacy_consent.h"

namespace Online {

namespace {

// Holds no state: each call asks the controller that exists at that moment.
class PrivacyConsentAnswer final : public Shell::PrivacyConsent {
public:
    bool InEU() const override {
        const GDPRConsentController* consent = GDPRConsentController::Instance();
        // An unknown location counts as outside the EU, and so does a missing controller.
        return consent && consent->InEU() == GDPRConsentController::InEUStatus::kInEU;
    }
    void ShowPromptForConsent() const override {
        if (GDPRConsentController* consent = GDPRConsentController::Instance())
            consent->ShowPromptForConsent();
    }
};

// Must stay above kAnswering, which is built from it: objects in one file are constructed in order
// of definition.
const PrivacyConsentAnswer kPrivacyConsentAnswer;
const Shell::PrivacyConsent::Answering kAnswering(kPrivacyConsentAnswer);

}  // namespace

}  // namespace Online
