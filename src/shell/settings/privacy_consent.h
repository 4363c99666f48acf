#pragma once

#include "engine/core/answered.h"

namespace Shell {

/// The consent to personalised adverts, where the settings offer it in place of the statistics
/// switch. The consent controller answers; without it nobody is known to be in the EU.
class PrivacyConsent : public Engine::Answered<PrivacyConsent> {
public:
    virtual ~PrivacyConsent() = default;

    /// The user is known to be in the EU, where consent must be asked.
    virtual bool InEU() const { return false; }
    /// Asks for it again.
    virtual void ShowPromptForConsent() const {}
};

}  // namespace Shell
