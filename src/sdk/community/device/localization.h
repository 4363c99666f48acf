#pragma once

#include "backend/api/device.h"
#include "sdk/core/plugin_interface.h"

namespace Tolvane::Platform {

/// The operating system's locale.
class Localization {
public:
    /// Such as "en".
    static NullableText OSLanguage() { return TakeString(Call(Native::kxPlatform_getOSLanguageR)); }
    /// Such as "CA"; null if the locale names no country.
    static NullableText CountryCode() {
        return TakeString(Call(Native::kxPlatform_getCountryCodeR));
    }
};

}  // namespace Tolvane::Platform
