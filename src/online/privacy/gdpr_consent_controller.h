#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/per_application.h"

/// The user's answer on privacy consent, and its announcements to those who must follow it.
class GDPRConsentController {
public:
    enum class ConsentStatus { kNotRequired, kGiven, kNotGiven };
    using ConsentEvent = Engine::Event<std::optional<ConsentStatus>>;

    /// Raised with each new answer; no value means that none is known.
    static ConsentEvent& ConsentChangedEvent() { return Engine::PerApplication<ConsentEvent>(); }
};
