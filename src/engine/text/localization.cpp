/*
 * Looks up texts by term in the current language and fills named parameters into them.
 * ReadLanguage gathers the terms of a language's files and adds the English ones it lacks. The
 * language, its terms and the change event live in one State per application; the terms are read
 * at the first lookup or by SetLanguage.
 */
#include "engine/text/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/content/content_index.h"
#include "engine/core/per_application.h"
#include "engine/text/strings.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view kBaseLanguage = "en";
/// Bounds a parameter whose value names itself.
constexpr int kDeepestNesting = 4;

using Terms = std::map<std::string, std::string, std::less<>>;

// Nested keys become paths: "start" inside "menu" is "menu/start". A repeated term is accepted if
// its text is the same; emplace keeps the first text, and a different one is reported through
// Fail.
void AddTerms(Terms& terms, const Node& map, const std::string& prefix) {
    for (const Node& entry : map.Entries()) {
        const std::string term = prefix + entry.Key();
        if (entry.IsMap()) {
            AddTerms(terms, entry, term + "/");
        } else if (const auto [known, isNew] = terms.emplace(term, entry.Text());
                   !isNew && known->second != entry.Text()) {
            entry.Fail(fmt::format("the term '{}' has another text elsewhere", term));
        }
    }
}

Terms ReadLanguage(std::string_view code) {
    Terms terms;
    for (const ResourceFile& file : Resources::List("text/" + std::string(code), ".yaml")) {
        AddTerms(terms, *ContentIndex::Get().Document(file), "");
        ContentIndex::Get().Forget(file);
    }
    // merge moves only the keys that are still absent, so the language's own texts win. The base
    // language skips this step, which ends the recursion.
    if (code != kBaseLanguage) terms.merge(ReadLanguage(kBaseLanguage));
    return terms;
}

struct State {
    const Terms& CurrentTerms() {
        if (!terms) terms = ReadLanguage(language);
        return *terms;
    }

    std::string language{kBaseLanguage};
    std::optional<Terms> terms;
    Event<> onChanged;
};

// Pairs the first closing brace with the nearest opening one before it, so the innermost pair is
// tried first. Values are filled one level deeper, and at the limit braces stay as they are: with
// X set to "a{X}", the text "{X}" ends as "aaaa{X}".
std::string Apply(std::string_view text, const Parameters& parameters, int depth) {
    std::string result;
    for (;;) {
        const std::size_t close = text.find('}');
        if (close == text.npos) return result.append(text);
        const std::size_t open = text.rfind('{', close);
        const auto parameter = open == text.npos
                                   ? parameters.end()
                                   : parameters.find(text.substr(open + 1, close - open - 1));
        if (parameter == parameters.end() || depth == kDeepestNesting) {
            result.append(text.substr(0, close + 1));
        } else {
            result.append(text.substr(0, open))
                .append(Apply(parameter->second, parameters, depth + 1));
        }
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::string Translate(std::string_view term) {
    const Terms& terms = PerApplication<State>().CurrentTerms();
    const auto found = terms.find(term);
    return found == terms.end() ? "" : found->second;
}

std::string Translate(std::string_view term, const Parameters& parameters) {
    return ApplyParameters(Translate(term), parameters);
}

bool HasTerm(std::string_view term) {
    return PerApplication<State>().CurrentTerms().contains(term);
}

std::string ApplyParameters(std::string_view text, const Parameters& parameters) {
    return Apply(text, parameters, 0);
}

std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    for (const ResourceFile& file : Resources::List("text", ".yaml")) {
        const std::string code = Split(file.name, '/')[1];
        // Only neighbours are compared, so a code is listed once as long as the files of its
        // folder come one after another.
        if (codes.empty() || codes.back() != code) codes.push_back(code);
    }
    return codes;
}

const std::string& Language() {
    return PerApplication<State>().language;
}

void SetLanguage(std::string_view code) {
    if (std::ranges::count(Languages(), code) == 0) return;
    State& state = PerApplication<State>();
    // Read even when the language stays the same, which refreshes its terms without raising the
    // event. If reading throws, the former terms and language remain.
    state.terms = ReadLanguage(code);
    if (state.language == code) return;
    state.language = code;
    // Raised last, so that handlers already find the new language and its terms.
    state.onChanged();
}

Event<>& OnLanguageChanged() {
    return PerApplication<State>().onChanged;
}

}  // namespace Engine::Localization
