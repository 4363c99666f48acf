/*
 * Answers number lookups from one map per application, which starts as a copy of the content
 * table. Set writes to that same map, so a later value replaces the one from content for every
 * reader.
 */
#include "engine/platform/remote_settings.h"

#include <cmath>
#include <optional>

#include "engine/content/resources.h"
#include "engine/core/per_application.h"
#include "engine/core/type_table.h"

namespace Engine {

ENGINE_TYPE(RemoteSettingsTable, Asset).Field("values", &RemoteSettingsTable::values);

namespace {

struct Values {
    void SetUpOnFirstUse() {
        // Without a table the map starts empty, and readers get their own defaults.
        if (const auto table = Resources::Load<RemoteSettingsTable>("engine/remote_settings"))
            byKey.insert(table->values.begin(), table->values.end());
    }

    // The transparent comparison lets Find look up a string_view without building a string.
    std::map<std::string, double, std::less<>> byKey;
};

std::optional<double> Find(std::string_view key) {
    const auto& byKey = PerApplication<Values>().byKey;
    const auto found = byKey.find(key);
    if (found == byKey.end()) return std::nullopt;
    return found->second;
}

}  // namespace

bool RemoteSettings::HasKey(std::string_view key) {
    return Find(key).has_value();
}

int RemoteSettings::GetInt(std::string_view key, int defaultValue) {
    const auto value = Find(key);
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return value ? static_cast<int>(std::lround(*value)) : defaultValue;
}

float RemoteSettings::GetFloat(std::string_view key, float defaultValue) {
    const auto value = Find(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

void RemoteSettings::Set(std::string_view key, double value) {
    PerApplication<Values>().byKey.insert_or_assign(std::string(key), value);
}

}  // namespace Engine
