#pragma once

#include <string>

namespace Shell {

class LinkOpener {
public:
    /// In the system's browser. Only a web address is handed over, and to no shell. Seeded and
    /// windowless runs only log it.
    static void OpenLink(const std::string& url);

    /// The last link asked for, for tests and scripts.
    static const std::string& LastLink();
};

}  // namespace Shell
