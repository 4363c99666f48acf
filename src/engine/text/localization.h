#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// Texts by term. A language is the folder content/text/<code>/, whose files are maps from terms to
/// texts; nested maps join their keys with "/". A term that a language lacks falls back on English.
namespace Engine::Localization {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Empty for an unknown term.
std::string Translate(std::string_view term);
std::string Translate(std::string_view term, const Parameters& parameters);
bool HasTerm(std::string_view term);
/// Replaces each "{Name}" that has a value, also inside the values. Names are case-sensitive.
std::string ApplyParameters(std::string_view text, const Parameters& parameters);

/// Language codes, such as "en".
std::vector<std::string> Languages();
const std::string& Language();
/// An unknown language is ignored.
void SetLanguage(std::string_view code);
Event<>& OnLanguageChanged();

}  // namespace Engine::Localization
