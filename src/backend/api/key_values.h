#pragma once

#include "backend/api/types.h"

namespace Tolvane::Native {

#pragma GCC visibility push(default)
extern "C" {

// An unknown key leaves `value` as it is and gives false.
Bool zqEconomyKeyValue_getKeyValue(Utf8 key, int32_t* value);
Bool zqEconomyKeyValue_getKeyValueDefault(Utf8 key, int32_t* value);

Bool zqEconomyKeyValue_isKeyValueVariationSet(Utf8 key);
int32_t zqEconomyKeyValue_getKeyValueByIndex(int32_t index, StringHandle* key);
int32_t zqEconomyKeyValue_getKeyValueCount();
}
#pragma GCC visibility pop

}  // namespace Tolvane::Native
