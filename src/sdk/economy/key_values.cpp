/*
 * Looks up named integers by key or by index; the two lookups by key share Read, and the list of
 * pairs is built on the lookup by index.
 */
#include "sdk/economy/key_values.h"

namespace Tolvane::Economy {

namespace {

// The value starts as the caller's default and is overwritten in place: with a default of 5 and a
// missing key, 5 comes back and success becomes false.
int Read(Native::Bool (*entryPoint)(Native::Utf8, int32_t*), Text key, int32_t value,
         bool* success) {
    const bool found = Call(entryPoint, key, &value);
    if (success) *success = found;
    return value;
}

}  // namespace

int KeyValues::GetKeyValue(Text key, int defaultValue, bool* success) {
    return Read(Native::zqEconomyKeyValue_getKeyValue, key, defaultValue, success);
}
int KeyValues::GetKeyValueDefault(Text key, int defaultValue, bool* success) {
    return Read(Native::zqEconomyKeyValue_getKeyValueDefault, key, defaultValue, success);
}

std::pair<NullableText, int> KeyValues::GetKeyValue(int index) {
    Helpers::Exceptions::CheckIndex(index, KeyValueCount());
    Native::StringHandle key = nullptr;
    const int value = Native::zqEconomyKeyValue_getKeyValueByIndex(index, &key);
    return {BorrowedString(key), value};
}

Sequence<std::pair<NullableText, int>> KeyValues::KeyValuePairs() {
    // The lambda picks the int overload of GetKeyValue, as the bare name would be ambiguous.
    return Indexed(KeyValueCount, [](int index) { return GetKeyValue(index); });
}

}  // namespace Tolvane::Economy
