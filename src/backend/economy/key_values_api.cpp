#include "backend/api/key_values.h"
#include "backend/library.h"

namespace Tolvane::Native {
using namespace Backend;

namespace {

std::optional<LiveValue> Find(const Context& context, std::string_view key) {
    std::optional<LiveValue> value;
    if (const auto listed = context.content.keyValues.find(key);
        listed != context.content.keyValues.end())
        value = listed->second;
    const auto& imposed = context.host.conditions.keyValues;
    if (const auto set = imposed.find(key); set != imposed.end())
        value = LiveValue{value ? value->standard : set->second, set->second};
    return value;
}

std::optional<LiveValue> Find(Utf8 key) {
    return Enter([&](Device& device) { return Find(device.context, key ? key : ""); });
}

}  // namespace

Bool zqEconomyKeyValue_getKeyValue(Utf8 key, int32_t* value) {
    const auto found = Find(key);
    if (found) Put(value, found->variation.value_or(found->standard));
    return found.has_value();
}

Bool zqEconomyKeyValue_getKeyValueDefault(Utf8 key, int32_t* value) {
    const auto found = Find(key);
    if (found) Put(value, found->standard);
    return found.has_value();
}

Bool zqEconomyKeyValue_isKeyValueVariationSet(Utf8 key) {
    return Find(key).value_or(LiveValue{}).variation.has_value();
}

int32_t zqEconomyKeyValue_getKeyValueByIndex(int32_t index, StringHandle* key) {
    return Enter([&](Device& device) {
        const auto& values = device.context.content.keyValues;
        int32_t value = 0;
        if (index < 0 || index >= CountOf(values)) return value;
        const std::string& name = std::next(values.begin(), index)->first;
        Put(key, LendString(name));
        zqEconomyKeyValue_getKeyValue(name.c_str(), &value);
        return value;
    });
}

int32_t zqEconomyKeyValue_getKeyValueCount() {
    return Enter([](Device& device) { return CountOf(device.context.content.keyValues); });
}

}  // namespace Tolvane::Native
