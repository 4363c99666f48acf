#pragma once

namespace HockeyBase {

/// A number of the live configuration.
int LiveValue(const char* key, int defaultValue);

/// A fraction that it stores as a whole number of hundredths.
inline float LiveHundredths(const char* key, int defaultValue) {
    return static_cast<float>(LiveValue(key, defaultValue)) / 100;
}

}  // namespace HockeyBase
