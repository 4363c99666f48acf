#pragma once

#include <utility>

#include "backend/api/key_values.h"
#include "backend/api/simulation.h"
#include "sdk/core/plugin_interface.h"
#include "sdk/core/types/sequence.h"

namespace Tolvane::Economy {

/// Live configuration: named integers (`keyValues` in content/backend). A key that the library
/// lacks gives the caller's default.
class KeyValues {
public:
    static int GetKeyValue(Text key, int defaultValue, bool* success = nullptr);
    /// The key's value without its variation.
    static int GetKeyValueDefault(Text key, int defaultValue, bool* success = nullptr);
    static bool IsKeyValueVariationSet(Text key) {
        return Call(Native::zqEconomyKeyValue_isKeyValueVariationSet, key);
    }

    static int KeyValueCount() { return Call(Native::zqEconomyKeyValue_getKeyValueCount); }
    static std::pair<NullableText, int> GetKeyValue(int index);
    static Sequence<std::pair<NullableText, int>> KeyValuePairs();

    /// Sets a live value as the server would, for testers; the local library only.
    static void SetForTesting(Text key, int value) {
        Call(Native::tolvaneSimulation_setKeyValue, key, value);
    }
};

}  // namespace Tolvane::Economy
