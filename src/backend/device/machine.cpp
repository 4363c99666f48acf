/*
 * Reads the computer's description from uname and sysfs, and the user's language from the
 * environment.
 */
#include "backend/device/machine.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace Backend::Machine {

namespace {

utsname Describe() {
    // Zeroed so that the fields read as empty texts if uname fails.
    utsname description{};
    uname(&description);
    return description;
}

}  // namespace

std::string Name() {
    return Describe().nodename;
}
std::string System() {
    return Describe().sysname;
}
std::string Architecture() {
    return Describe().machine;
}

std::string Vendor() {
    std::string vendor;
    // If the file cannot be opened, nothing is read and the vendor stays empty.
    std::getline(std::ifstream("/sys/class/dmi/id/sys_vendor"), vendor);
    return vendor;
}

Locale ParseLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", ""};
    const size_t split = name.find('_');
    return {std::string(name.substr(0, split)),
            split == name.npos ? "" : std::string(name.substr(split + 1))};
}

Locale UserLocale() {
    // The first variable that is set and not empty decides, even if it is "C": LC_ALL=C gives
    // English whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return ParseLocale(value);
    }
    return {"en", ""};
}

}  // namespace Backend::Machine
