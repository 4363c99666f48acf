#include "online/gdpr_consent_controller.h"
#include "shell/settings/privacy_consent.h"

namespace Online {

namespace {

/// The consent controller's answer, for the settings.
class PrivacyConsentAnswer final : public Shell::PrivacyConsent {
public:
    bool InEU() const override {
        return Controller().InEU() == GDPRConsentController::InEUStatus::kInEU;
    }
    void ShowPromptForConsent() override { Controller().ShowPromptForConsent(); }

private:
    static GDPRConsentController& Controller() { return *GDPRConsentController::Instance(); }
};

const Shell::PrivacyConsent::Answering kConsentAnswers([]() -> Shell::PrivacyConsent* {
    static PrivacyConsentAnswer answer;
    return GDPRConsentController::Instance() ? &answer : nullptr;
});

}  // namespace

}  // namespace Online
