#pragma once

#include <string>
#include <string_view>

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
/// From a name such as "de_CH.UTF-8@euro"; English of no country if it names no language.
Locale ParseLocale(std::string_view name);
/// From the environment; English if that names no language.
Locale UserLocale();

}  // namespace Backend::Machine
