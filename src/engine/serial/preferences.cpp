#include "engine/serial/preferences.h"

#include <map>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/math/scalar.h"
#include "engine/scene/application.h"
#include "engine/serial/json.h"
#include "engine/text/strings.h"

namespace Engine::Preferences {
namespace {

struct Store {
    Store() {
        if (!std::filesystem::exists(path)) return;
        try {
            values = FromJson<decltype(values)>(ReadTextFile(path));
        } catch (const std::exception& failure) {
            std::error_code ignored;
            std::filesystem::rename(path, path.string() + ".damaged", ignored);
            Log::Warning("The preferences are damaged and were set aside: {}", failure.what());
        }
    }

    void Save() const {
        try {
            WriteFile(path, ToJson(values));
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
    }

    const std::filesystem::path path = Application::DataFolder() / "preferences.json";
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace

bool Has(std::string_view key) {
    return PerApplication<Store>().values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return ToInt(ParseNumber(GetString(key)).value_or(fallback));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto& values = PerApplication<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SetString(std::string_view key, std::string_view value) {
    Store& store = PerApplication<Store>();
    store.values[std::string(key)] = value;
    store.Save();
}

void Remove(std::string_view key) {
    Store& store = PerApplication<Store>();
    if (store.values.erase(std::string(key)) > 0) store.Save();
}

}  // namespace Engine::Preferences
