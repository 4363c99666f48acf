#include "engine/serial/preferences.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>

#include "engine/content/files.h"
#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/math/scalar.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/serial/json.h"
#include "engine/text/strings.h"

namespace Engine::Preferences {
namespace {

/// The game keeps a few dozen small values here. A file many times that size was not written by
/// it, and reading it would only hold up the start.
constexpr std::uintmax_t kLargestFile = 1 << 20;

struct Store;
Store* gOpen = nullptr;

struct Store {
    Store() {
        gOpen = this;
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(path, missing);
        if (missing) return;
        try {
            if (size > kLargestFile)
                throw std::runtime_error(
                    fmt::format("it holds {} bytes, more than {}", size, kLargestFile));
            values = FromJson<decltype(values)>(ReadTextFile(path));
        } catch (const std::exception& failure) {
            std::error_code ignored;
            std::filesystem::rename(path, path.string() + ".damaged", ignored);
            Log::Warning("The preferences are damaged and were set aside: {}", failure.what());
        }
    }

    /// What changed in the last moments is stored when the application ends.
    ~Store() {
        SaveIfChanged();
        gOpen = nullptr;
    }

    void SaveIfChanged() {
        if (!changed) return;
        changed = false;
        try {
            WriteFile(path, ToJson(values));
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
    }

    const std::filesystem::path path = Application::DataFolder() / "preferences.json";
    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

/// Changes are stored together once a frame, rather than the whole file once for each.
const FrameSystem kSave(FramePhase::FrameEnd, [] {
    if (gOpen) gOpen->SaveIfChanged();
});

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
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = value;
    store.changed = true;
}

void Remove(std::string_view key) {
    Store& store = PerApplication<Store>();
    if (store.values.erase(std::string(key)) > 0) store.changed = true;
}

}  // namespace Engine::Preferences
