/*
 * Reads the parameters that a graph declares and the conditions that test them, and evaluates
 * conditions that have more than one test. The table gives each name an index in order of
 * declaration, and conditions and values use that index from then on, so a table must be read
 * before any condition that refers to it. A condition becomes a flat list of tests in which a flag
 * marks the end of each alternative. Evaluation works on the caller's values and clears triggers
 * in them.
 */
#include "engine/animation/parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>

#include "engine/animation/name_hash.h"
#include "engine/content/reading/node.h"
#include "engine/core/type_info.h"

namespace Engine {

void ParameterTable::Read(const Node& declarations) {
    declarations.AllowOnly({"triggers", "bools", "ints", "floats", "defaults", "named"});
    for (const auto& [key, kind] : {std::pair{"triggers", ParameterKind::Trigger},
                                    {"bools", ParameterKind::Bool},
                                    {"ints", ParameterKind::Int},
                                    {"floats", ParameterKind::Float}}) {
        // All names are declared before "named" and "defaults" are read, since both look their
        // parameters up, wherever they stand in the text.
        const Node* names = declarations.Find(key);
        if (!names) continue;
        for (const Node& name : names->Items()) Declare(name, kind);
    }
    if (const Node* named = declarations.Find("named")) {
        for (const Node& entry : named->Entries()) {
            const int index = Require(entry.Key(), entry);
            // Only integers can be compared with enumerators, which NamedValue later finds through
            // this list.
            if (_kinds[index] != ParameterKind::Int) entry.Fail("only an integer has named values");
            for (const Node& name : entry.Items()) {
                const auto& types = AllTypes();
                const auto type = std::ranges::find_if(types, [&](const TypeInfo* candidate) {
                    return candidate->kind == TypeKind::Enum && candidate->name == name.Text();
                });
                if (type == types.end())
                    name.Fail(fmt::format("there is no enumeration '{}'", name.Text()));
                _namingEnums[index].push_back(*type);
            }
        }
    }
    if (const Node* defaults = declarations.Find("defaults")) {
        for (const Node& value : defaults->Entries()) {
            const int index = Require(value.Key(), value);
            // Relies on Trigger and Bool being the first two kinds. A switch is kept as 1 or 0.
            _defaults[index] = _kinds[index] <= ParameterKind::Bool ? value.Bool() : value.Float();
        }
    }
}

void ParameterTable::Declare(const Node& name, ParameterKind kind) {
    // The size is the index that a new parameter is about to get. A name that is already known
    // keeps its index, and repeating it under the same kind changes nothing.
    const auto [entry, isNew] = _indexByHash.emplace(NameHash(name.Text()), _kinds.size());
    if (isNew) {
        _kinds.push_back(kind);
        _defaults.push_back(0);
    } else if (_kinds[entry->second] != kind) {
        name.Fail(fmt::format("the parameter '{}' is already of another kind", name.Text()));
    }
}

int ParameterTable::Require(std::string_view name, const Node& where) const {
    const int index = Find(NameHash(name));
    if (index < 0) where.Fail(fmt::format("unknown parameter '{}'", name));
    return index;
}

// "Mode.Idle" looks for Idle in the enumeration Mode only, and "Idle" in every one given to the
// parameter.
float ParameterTable::NamedValue(int parameter, std::string_view name, const Node& where) const {
    const std::size_t dot = name.find('.');
    const std::string_view scope = dot == std::string_view::npos ? "" : name.substr(0, dot);
    const std::string_view value = dot == std::string_view::npos ? name : name.substr(dot + 1);
    std::optional<std::int64_t> found;
    const auto named = _namingEnums.find(parameter);
    for (const TypeInfo* type :
         named == _namingEnums.end() ? std::vector<const TypeInfo*>{} : named->second) {
        if (!scope.empty() && type->name != scope) continue;
        for (const Enumerator& enumerator : type->enumerators) {
            if (enumerator.name != value) continue;
            // Two enumerations may share a name as long as it has the same value in both.
            if (found && *found != enumerator.value)
                where.Fail(
                    fmt::format("'{}' has two values; write it as Enumeration.{}", name, value));
            found = enumerator.value;
        }
    }
    if (!found) where.Fail(fmt::format("expected a number or a named value, not '{}'", name));
    return static_cast<float>(*found);
}

// Splits the text at white space, so operators need spaces around them: "Mode == 3", not
// "Mode==3". "and" binds tighter than "or", and "not" applies to the one test that follows it.
Condition Condition::Read(const Node& text, const ParameterTable& parameters) {
    static const std::unordered_map<std::string, int> kComparisons{
        {"==", kEqual},         {"!=", kLess | kGreater}, {"<", kLess},
        {"<=", kLess | kEqual}, {">", kGreater},          {">=", kGreater | kEqual}};
    std::istringstream stream(text.Text());
    const auto nextWord = [&stream] {
        std::string word;
        stream >> word;
        return word;
    };

    Condition condition;
    // Starting with "and" lets the first test go through the same steps as the later ones. The
    // loop ends when no word follows a test.
    for (std::string word = "and"; !word.empty();) {
        if (word != "and" && word != "or")
            text.Fail(fmt::format("expected 'and' or 'or' before '{}'", word));
        word = nextWord();
        const bool isNegated = word == "not";
        // Without a comparison, a test passes for whatever is not 0.
        Test test{parameters.Require(isNegated ? nextWord() : word, text), 0, kLess | kGreater};

        word = nextWord();
        if (const auto comparison = kComparisons.find(word); comparison != kComparisons.end()) {
            test.accepts = comparison->second;
            const std::string number = nextWord();
            if (number.empty()) text.Fail(fmt::format("expected a value after '{}'", word));
            const char* end = number.data() + number.size();
            const auto [stop, error] = std::from_chars(number.data(), end, test.value);
            // Text that is not a number to its last character is looked up as a named value.
            if (error != std::errc() || stop != end)
                test.value = parameters.NamedValue(test.parameter, number, text);
            word = nextWord();
        }
        // Flipping all three bits accepts exactly what was refused: "not Blocked" goes from less
        // or greater to equal, and so passes at 0.
        if (isNegated) test.accepts ^= kLess | kEqual | kGreater;
        // A negated trigger passes while it is not set, so there is nothing to reset.
        test.consumes = !isNegated && parameters.KindOf(test.parameter) == ParameterKind::Trigger;
        // The end of the text closes an alternative as "or" does. An unknown word does too, but
        // the next round rejects it.
        test.endsAlternative = word != "and";
        condition._tests.push_back(test);
    }
    return condition;
}

// Tries the alternatives from left to right and stops at the first in which every test passes.
// `first` marks where the present one begins.
Condition::Outcome Condition::ConsumeAlternatives(std::span<float> values) const {
    auto first = _tests.begin();
    for (auto test = first; test != _tests.end(); ++test) {
        if (!test->Passes(values[test->parameter])) {
            // The rest of this alternative cannot make it hold.
            while (!test->endsAlternative) ++test;
            first = test + 1;
            continue;
        }
        if (!test->endsAlternative) continue;
        Outcome outcome = Outcome::Holds;
        // Triggers are cleared only now that the whole alternative holds. With "Pass and Ready or
        // Mode == 3", a set Pass stays set if Ready fails.
        for (const Test& passed : std::span(first, test + 1)) {
            if (!passed.consumes) continue;
            values[passed.parameter] = 0;
            outcome = Outcome::ConsumedTrigger;
        }
        return outcome;
    }
    return _tests.empty() ? Outcome::Holds : Outcome::Fails;
}

}  // namespace Engine
