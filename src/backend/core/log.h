#pragma once

#include <string>

#include "backend/api/plugin.h"

namespace Backend::Log {

/// Lines go to the host's callback, on the calling thread.
void SetCallback(Tolvane::Native::LogCallback callback);

void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

}  // namespace Backend::Log
