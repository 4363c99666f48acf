/*
 * Feeds small YAML files to the content checker and matches the fault it returns, which names a
 * file, a line and a reason. Each test writes its case into a scratch folder, calls
 * tolvaneSimulation_checkContent on that folder and looks for the expected text in the answer. The
 * files are overwritten from case to case, so a call sees the current case alone. The cases cover
 * plain mistakes, aliases that would grow without bound, and keys repeated within a file or
 * between two.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "backend/api/simulation.h"
#include "engine/content/files.h"
#include "engine/platform/folders.h"

namespace Testing {

namespace {

/// A league of two with one computer-run user, with `change` in place of its own fields.
std::string League(std::string change) {
    // The map sorts by key, and the fields are all written on the second line of the file. That is
    // why each League case expects its fault at a.yaml:2, whichever field it changes.
    std::map<std::string, std::string> fields = {
        {"id", "L"},
        {"firstPeriod", "2020-01-06"},
        {"period", "1d"},
        {"tiers", "2"},
        {"leagueSize", "2"},
        {"message", "{lasts: 1d, text: t, tierChange: t, reward: t}"},
        {"users", "[{id: u, name: U, country: SE, pace: 1, homeKit: k, awayKit: k, stadium: s}]"}};
    // Splits at the first colon and skips the space after it: "leagueSize: 3" gives the key
    // leagueSize and the value 3. Colons further on stay in the value, so a change must start with
    // "key: ".
    const auto colon = change.find(':');
    fields[change.substr(0, colon)] = change.substr(colon + 2);
    std::string yaml = "competitions:\n- {";
    for (const auto& [key, value] : fields) yaml += key + ": " + value + ", ";
    // Each field was followed by a comma and a space; the last pair is dropped before the brace
    // closes.
    return yaml.substr(0, yaml.size() - 2) + "}";
}

TEST(BackendContentTest, FaultsAreReportedWithFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"currencies:\n- {id: Cash}\n- {id: Cash}",
         "a.yaml:3: the currency 'Cash' is defined twice"},
        {"itemGroups:\n- id: G\n  items: [{id: A, price: {Gold: 1}}]",
         "a.yaml:3: there is no currency 'Gold'"},
        {"itemGroups:\n- id: G\n  items: [{id: A, requires: B}]", "a.yaml:3: there is no item 'B'"},
        {"slots:\n- {id: Hat}", "a.yaml:2: there is no item group 'Hat'"},
        {"currencies:\n- {id: Cash, strat: 5}", "a.yaml:2: unknown field 'strat'"},
        {"currencies:\n- {id: Cash, start: -5}", "a.yaml:2: -5 is less than 0"},
        {"keyValues:\n  a: 1\n  a: 2", "a.yaml:3: 'a' is given twice"},
        {"keyValues:\n  a: 1.5", "a.yaml:2: '1.5' is not a whole number"},
        {League("tierChanges: [{id: up, ranks: [0, 2], change: 1}]"),
         "a.yaml:2: the group has fewer places"},
        {League("rewards: [{id: top, ranks: [0, 0], bundle: Gold}]"),
         "a.yaml:2: there is no such bundle"},
        {League("leagueSize: 3"), "a.yaml:2: too few users to fill a group"},
        {League("users: [{id: u, name: U, country: SE, pace: 0, homeKit: k, awayKit: k, "
                "stadium: s}]"),
         "a.yaml:2: a pace is more than 0"},
    };
    const Engine::ScratchFolder folder;
    for (const auto& [yaml, fault] : cases) {
        Engine::WriteFile(folder.Path() / "a.yaml", std::string_view(yaml));
        SCOPED_TRACE(yaml);
        // The matcher fails on a null pointer instead of reading it, so content accepted without a
        // fault fails the case here.
        EXPECT_THAT(Tolvane::Native::tolvaneSimulation_checkContent(folder.Path().c_str()),
                    testing::HasSubstr(fault));
    }
}

TEST(BackendContentTest, AliasesMayNotExpandWithoutEnd) {
    // Each line names the one above it ten times: twelve lines would be 10^12 values.
    std::string bomb = "keyValues:\n  l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 12; ++level) {
        bomb += fmt::format("  l{}: &l{} [", level, level);
        for (int i = 0; i < 10; ++i) bomb += fmt::format("{}*l{}", i ? ", " : "", level - 1);
        bomb += "]\n";
    }
    // A file of a megabyte whose aliases would copy its text to a gigabyte.
    std::string longText =
        fmt::format("keyValues:\n  text: &t {}\n  many: [", std::string(1 << 20, 'x'));
    // The list ends in a comma before its bracket, which YAML allows in a flow sequence.
    for (int i = 0; i < 1000; ++i) longText += "*t, ";
    const std::pair<std::string, const char*> cases[] = {
        {bomb, "a.yaml:7: aliases expand to more than"},
        {longText + "]", "a.yaml:3: aliases expand to more than 64 MB of text"},
        {"keyValues:\n  a: &a [1, *a]", "a.yaml:2: an alias is inside its own anchor"},
    };
    const Engine::ScratchFolder folder;
    for (const auto& [yaml, fault] : cases) {
        Engine::WriteFile(folder.Path() / "a.yaml", std::string_view(yaml));
        EXPECT_THAT(Tolvane::Native::tolvaneSimulation_checkContent(folder.Path().c_str()),
                    testing::HasSubstr(fault));
    }
}

/// What a fault quotes between its first two quotes.
std::string Quoted(const std::string& fault) {
    // Without a quote, find gives npos and adding one wraps to 0, so the whole text comes back.
    const std::size_t start = fault.find('\'') + 1;
    return fault.substr(start, fault.find('\'', start) - start);
}

TEST(BackendContentTest, AKeyGivenTwiceIsFoundInAnyFileAndQuotedOnlyInPartIfLong) {
    const Engine::ScratchFolder folder;
    // Both files are written on every call, so a b.yaml left by an earlier call can't affect the
    // next. A null answer, meaning no fault, becomes an empty string.
    const auto fault = [&](const std::string& a, const std::string& b = "") {
        Engine::WriteFile(folder.Path() / "a.yaml", std::string_view(a));
        Engine::WriteFile(folder.Path() / "b.yaml", std::string_view(b));
        const char* found = Tolvane::Native::tolvaneSimulation_checkContent(folder.Path().c_str());
        return std::string(found ? found : "");
    };
    EXPECT_THAT(fault("keyValues:\n  a: 1\n  b: 2", "keyValues:\n  c: 3\n  b: 4"),
                testing::HasSubstr("b.yaml:3: 'b' is given twice"));
    EXPECT_EQ(fault("keyValues:\n  a: 1", "keyValues:\n  b: 2"), "");

    // A key of a megabyte, of one byte or of two to a character after the first, is cut between
    // characters.
    for (const std::string letter : {"k", "\u00e4"}) {
        // The single-byte start puts the two-byte letters at odd offsets, so a cut after an even
        // number of bytes would split one.
        std::string key = "k";
        while (key.size() < (1 << 20)) key += letter;
        // The "? " form is needed because YAML limits a key written simply as "key:" to 1024
        // characters.
        const std::string found =
            fault(fmt::format("keyValues:\n  ? {}\n  : 1\n  a: 2\n  ? {}\n  : 3", key, key));
        SCOPED_TRACE(found.substr(0, 200));
        EXPECT_THAT(found, testing::HasSubstr("a.yaml:"));
        EXPECT_THAT(found, testing::EndsWith("...' is given twice"));
        const std::string quoted = Quoted(found);
        const std::string cut = quoted.substr(0, quoted.size() - 3);
        EXPECT_LT(cut.size(), 100u);
        EXPECT_TRUE(key.starts_with(cut));
        EXPECT_EQ((cut.size() - 1) % letter.size(), 0u) << "cut inside a character";
    }
}

}  // namespace

}  // namespace Testing
