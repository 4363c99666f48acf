#include "shell/settings/language_choice.h"

#include "engine/serial/preferences.h"
#include "engine/text/localization.h"

namespace Shell {

namespace {

constexpr std::string_view kKey = "Language";

}  // namespace

void LanguageChoice::Restore() {
    if (Engine::Preferences::Has(kKey))
        Engine::Localization::SetLanguage(Engine::Preferences::GetString(kKey));
}

void LanguageChoice::Choose(std::string_view code) {
    Engine::Localization::SetLanguage(code);
    // An unknown code changes nothing, and is not kept either.
    if (Engine::Localization::Language() == code) Engine::Preferences::SetString(kKey, code);
}

}  // namespace Shell
