/*
 * Passes log lines to the host's callback, and drops them while none is set.
 */
#include "backend/core/log.h"

#include <atomic>

namespace Backend::Log {

namespace {

using Tolvane::Native::ErrorLevel;

std::atomic<Tolvane::Native::LogCallback> gCallback = nullptr;

void Write(ErrorLevel level, const std::string& line) {
    // Loaded once, so that a concurrent SetCallback(nullptr) cannot come between test and call.
    // The text lives only until the callback returns.
    if (const auto callback = gCallback.load()) callback(level, ("[Tolvane] " + line).c_str());
}

}  // namespace

void SetCallback(Tolvane::Native::LogCallback callback) {
    gCallback = callback;
}

void Info(const std::string& line) {
    Write(ErrorLevel::Info, line);
}
void Warning(const std::string& line) {
    Write(ErrorLevel::Warning, line);
}
void Error(const std::string& line) {
    Write(ErrorLevel::Error, line);
}

}  // namespace Backend::Log
