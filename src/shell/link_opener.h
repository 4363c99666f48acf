#pragma once

#include <string>

namespace LinkOpener {

/// In the system's browser. Only a web address is handed over, and to no shell. Seeded and
/// windowless runs only log it.
void OpenLink(const std::string& url);

/// The last link asked for, for tests and scripts.
const std::string& LastLink();

}  // namespace LinkOpener
