#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/per_application.h"
#include "engine/scene/service.h"

/// Asks users located in the EU for their consent. Its stored answer and the location lookup come
/// with the account screens; until a scene holds one, every user counts as outside the EU.
class GDPRConsentController : public Engine::Service<GDPRConsentController> {
public:
    enum class InEUStatus { kUnknown, kInEU, kNotInEU };
    enum class ConsentStatus { kNotRequired, kGiven, kNotGiven };
    using ConsentEvent = Engine::Event<std::optional<ConsentStatus>>;

    /// Raised with each new answer; no value means that none is known.
    static ConsentEvent& ConsentChangedEvent() { return Engine::PerApplication<ConsentEvent>(); }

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
