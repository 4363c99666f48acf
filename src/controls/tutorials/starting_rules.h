#pragma once

#include <optional>

#include "engine/core/answered.h"
#include "shell/settings/user_settings.h"

namespace WexmoorGameControls {

/// The rule choices that a new user starts with, which live values give under names that the
/// economy holds. The economy answers; with no economy, as in a match that the tools start, there
/// are none.
class StartingRules : public Engine::Answered<StartingRules> {
public:
    using Rules = Shell::UserSettings::RulesSettings;

    virtual ~StartingRules() = default;

    virtual std::optional<Rules> Read() const { return std::nullopt; }
};

}  // namespace WexmoorGameControls
