#pragma once

#include "shell/asked.h"

namespace Shell {

/// The consent to personalised adverts, where the settings offer it in place of the statistics
/// switch. The consent controller answers.
class PrivacyConsent : public Asked<PrivacyConsent> {
public:
    virtual ~PrivacyConsent() = default;

    /// The user is known to be in the EU, where consent must be asked.
    virtual bool InEU() const = 0;
    /// Asks for it again.
    virtual void ShowPromptForConsent() = 0;
};

}  // namespace Shell
