#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Online {

/// The consent question: accept, refuse, or read the privacy policy first.
class GDPRConsentPopup : public Engine::Component {
public:
    std::string CancelButton;
    std::string CancelButtonNoConsentText;
    std::string CancelButtonWithdrawConsentText;
    std::string PrivacyPolicyURL;

    void OnPrivacyPolicyButtonClick();
    void OnAcceptButtonClick();
    void OnCancelButtonClick();
};

}  // namespace Online
