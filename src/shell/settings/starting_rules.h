#pragma once

#include <optional>

#include "engine/core/answered.h"
#include "shell/settings/user_settings.h"

namespace Shell {

/// The rule choices that a new user starts with, which live values give under names that the
/// economy holds. The economy answers; with no economy, as in a match that the tools start, no
/// value is named.
class StartingRules : public Engine::Answered<StartingRules> {
public:
    using Rules = UserSettings::RulesSettings;

    virtual ~StartingRules() = default;

    virtual std::optional<Rules> Read() const { return std::nullopt; }
};

}  // namespace Shell
