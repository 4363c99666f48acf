#pragma once

#include <string>

namespace Backend::Machine {

// What the operating system says about the computer. Each is empty if it does not say.

std::string Name();
/// Such as "Linux".
std::string System();
/// Such as "x86_64".
std::string Architecture();
std::string Vendor();

struct Locale {
    std::string language, country;
};
/// From the environment; English if that names no language.
Locale UserLocale();

}  // namespace Backend::Machine
