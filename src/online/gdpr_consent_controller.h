#pragma once

#include <string>

#include "engine/scene/service.h"

/// Asks users located in the EU for their consent. Its stored answer and the location lookup come
/// with the account screens; until a scene holds one, every user counts as outside the EU.
class GDPRConsentController : public Engine::Service<GDPRConsentController> {
public:
    enum class InEUStatus { kUnknown, kInEU, kNotInEU };

    /// The consent popup's template.
    std::string PopupTemplate;

    InEUStatus InEU() const { return _lastInEU; }
    bool IsPromptActive() const { return _promptActive; }
    /// Opens the consent popup, unless it is open already.
    void ShowPromptForConsent();

private:
    template <class>
    friend struct TypeTable;

    InEUStatus _lastInEU = InEUStatus::kUnknown;
    bool _promptActive = false;
    bool _postConsentAdWatchRequired = false;
};
