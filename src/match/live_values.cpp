#include "match/live_values.h"

namespace HockeyBase {

int LiveValue(const char*, int defaultValue) {
    return defaultValue;
}

}  // namespace HockeyBase
