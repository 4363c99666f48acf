#pragma once

#include <string>

#include "engine/text/localization.h"

namespace Testing {

/// Shows the game in another language for as long as it lives, then in English again.
class InLanguage {
public:
    explicit InLanguage(const std::string& language) {
        Engine::Localization::SetLanguage(language);
    }
    ~InLanguage() { Engine::Localization::SetLanguage("en"); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

}  // namespace Testing
