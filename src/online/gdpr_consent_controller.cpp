#include "online/gdpr_consent_controller.h"

#include "engine/core/type_table.h"
#include "engine/scene/instantiate.h"

ENGINE_ENUM(GDPRConsentController::InEUStatus).Values({"kUnknown", "kInEU", "kNotInEU"});

ENGINE_TYPE(GDPRConsentController, Engine::Component)
    .Field("PopupTemplate", &GDPRConsentController::PopupTemplate)
    .Field("LastInEU", &GDPRConsentController::_lastInEU)
    .Method("ShowPromptForConsent", &GDPRConsentController::ShowPromptForConsent);

void GDPRConsentController::ShowPromptForConsent() {
    if (_promptActive || PopupTemplate.empty()) return;
    _postConsentAdWatchRequired = false;
    Engine::Instantiate(PopupTemplate);
    _promptActive = true;
}
