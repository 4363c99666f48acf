#include "online/metrics.h"

#include "engine/core/log.h"
#include "shell/settings/user_settings_accessor.h"

void Metrics::GenericException(const std::string& exception) {
    if (UserSettingsAccessor::Instance().SendStats())
        Engine::Log::Info("GENERIC_EXCEPTION {}", exception);
}
