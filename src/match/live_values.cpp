/*
 * Passes the key and its default on to the SDK's key values.
 */
#include "match/live_values.h"

#include "sdk/economy/key_values.h"

namespace HockeyBase {

int LiveValue(const char* key, int defaultValue) {
    return Tolvane::Economy::KeyValues::GetKeyValue(key, defaultValue);
}

}  // namespace HockeyBase
