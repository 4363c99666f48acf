/*
 * Tests how text is formatted, translated, encoded and matched, and how preferences and JSON are
 * stored. Most cases run inside an application from the fixture, because languages, content files
 * and preferences belong to a running application; Restart ends it and starts another over the
 * same data folder. The preference tests read the stored file directly to tell what has reached
 * the disk from what is only in memory. ScoreSheet and its type table serve the JSON test alone.
 */
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "engine/content/files.h"
#include "engine/core/type_table.h"
#include "engine/serial/encodings.h"
#include "engine/serial/json.h"
#include "engine/serial/preferences.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/text/regex.h"
#include "engine/text/unicode.h"
#include "support/application_test.h"

namespace Engine {

using TextTest = Testing::ApplicationTest;

TEST_F(TextTest, NumbersFollowTheirPattern) {
    // The less obvious rows: 2.5 is an exact tie and rounds away from zero, not to the even 2. In
    // a pattern of three sections the negative one writes its own sign, and -0.04, which rounds to
    // zero, takes the third, so no "-0.0" appears. A percent sign multiplies by 100 before
    // rounding, so 0.256 gives 26%.
    const std::tuple<double, const char*, const char*> cases[] = {
        {5, "00", "05"},
        {59.94, "0.0", "59.9"},
        {2.5, "0", "3"},
        {1234567, "N0", "1,234,567"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1.5, "+0.##", "+1.5"},
        {2, "+0.##", "+2"},
        {-0.26, "+0.0;-0.0;0.0", "-0.3"},
        {-0.04, "+0.0;-0.0;0.0", "0.0"},
        {0.256, "0%", "26%"},
        {7, "D3", "007"},
        {0.5, "", "0.5"},
        {3, "", "3"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // Placeholders without a matching argument, by name or by number, stay in the text as written.
    // The float prints as 0.1, not with the extra digits of its value as a double.
    EXPECT_EQ(Format("{1}:{0:00} {2} {3} {pts} {9}", 5, "2", 0.1f, true),
              "2:05 0.1 True {pts} {9}");
}

TEST_F(TextTest, SwitchingTheLanguageChangesTextsAndNumbers) {
    WriteContent("text/en/trial.yaml", "Trial: {Goal: 'Goal by {Who}', Only: English}");
    WriteContent("text/de/trial.yaml", "Trial: {Goal: 'Tor von {Who}'}");
    int changes = 0;
    Localization::OnLanguageChanged().Add(nullptr, [&changes] { ++changes; });
    Localization::SetLanguage("de");
    // No texts exist for this language, so the call must neither notify the listener nor displace
    // German, as the checks below show.
    Localization::SetLanguage("xx");

    EXPECT_EQ(changes, 1);
    // Values may hold placeholders themselves: `Who` becomes "#{Number}", which in turn becomes
    // "#9".
    EXPECT_EQ(Localization::Translate("Trial/Goal", {{"Who", "#{Number}"}, {"Number", "9"}}),
              "Tor von #9");
    // The German file lacks this key, so the English text stands in; a key found in neither gives
    // an empty string.
    EXPECT_EQ(Localization::Translate("Trial/Only"), "English");
    EXPECT_EQ(Localization::Translate("Trial/Missing"), "");
    EXPECT_EQ(FormatNumber(1234.5, "N1"), "1.234,5");
}

TEST_F(TextTest, UnicodeAndEncodings) {
    EXPECT_EQ(ToUtf8(ToUtf32("Åke 🏒")), "Åke 🏒");
    EXPECT_EQ(ToUtf32("a\xff"), U"a\uFFFD");
    EXPECT_EQ(ToUpper(Normalize("a\u030Ake")), "ÅKE");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::vector<std::uint8_t> bytes{'p', 'u', 'c', 'k'};
    EXPECT_EQ(ToBase64(bytes), "cHVjaw==");
    EXPECT_EQ(FromBase64("cHVjaw=="), bytes);
    EXPECT_EQ(FromBase64("cHV*aw=="), std::nullopt);
    // A group that took no part in the match still has its place, as an empty string, so group
    // numbers stay valid as indices.
    EXPECT_EQ(Regex("pad(\\d+)(x)?", Regex::Case::Ignored).Search("My PAD12"),
              (std::vector<std::string>{"PAD12", "12", ""}));
    // A malformed pattern matches nothing and does not throw.
    EXPECT_FALSE(Regex("(").Matches("("));
    EXPECT_EQ(ToUpper(FirstCharacters("åsa", 3)), "ÅSA");
    EXPECT_EQ(ToUpper(FirstCharacters("Öl", 3)), "ÖL");
    // Counts characters, not bytes: each of these takes four bytes in UTF-8. A text with fewer
    // characters than asked for, as above, comes back whole.
    EXPECT_EQ(FirstCharacters("🏒🏒🏒🏒", 3), "🏒🏒🏒");
}

TEST_F(TextTest, EachMatchIsReplacedByWhatItsHandlerMakes) {
    const auto stars = [](std::string_view match) { return std::string(match.size(), '*'); };
    const auto bracket = [](std::string_view match) { return "[" + std::string(match) + "]"; };
    const std::tuple<const char*, const char*, std::function<std::string(std::string_view)>,
                     const char*>
        cases[] = {
            {"darn", "Big darn Darn team", stars, "Big **** Darn team"},
            {"a*", "baaac", bracket, "[]b[aaa][]c[]"},
            {"x*", "åb", bracket, "[]å[]b[]"},
            {"^o", "oo", bracket, "[o]o"},
            {"(", "text", bracket, "text"},
        };
    for (const auto& [pattern, text, replace, result] : cases)
        EXPECT_EQ(Regex(pattern).ReplaceEach(text, replace), result) << pattern;
    int calls = 0;
    Regex("o").ReplaceEach("goal of old", [&calls](std::string_view) {
        ++calls;
        return std::string("0");
    });
    EXPECT_EQ(calls, 3);
}

TEST_F(TextTest, PreferencesSurviveARestart) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("name", "Åke\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "Åke\n");
    EXPECT_EQ(Preferences::GetInt("other", 4), 4);
}

TEST_F(TextTest, PreferencesAreStoredOnceAFrameAndWhenTheApplicationEnds) {
    // Reads the file afresh at each call. Numbers are kept as strings, hence the map of strings.
    const auto stored = [this] {
        return FromJson<std::map<std::string, std::string>>(
            ReadTextFile(options.dataFolder / "preferences.json"));
    };
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "preferences.json"));
    RunFrames();
    EXPECT_EQ(stored(), (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));

    Preferences::SetInt("a", 3);
    Preferences::Remove("b");
    // No frame runs after the changes above, so only the ending of the application can have stored
    // them.
    Restart();
    EXPECT_EQ(stored(), (std::map<std::string, std::string>{{"a", "3"}}));
    EXPECT_EQ(Preferences::GetInt("a"), 3);
}

TEST_F(TextTest, ManyPreferencesAreReadAndWrittenInOnePassAndTooManyAreSetAside) {
    std::map<std::string, std::string> many;
    // Padding to five digits makes the order of the text keys that of the numbers, so "k49999"
    // comes last and a walk from the front would be at its slowest.
    for (int i = 0; i < 50'000; ++i) many[fmt::format("k{:05}", i)] = std::to_string(i);
    const std::filesystem::path path = options.dataFolder / "preferences.json";
    WriteFile(path, ToJson(many));
    Restart();
    // Walking the map, or the written object, from its start for each key took many seconds.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Preferences::GetString("k49999"), "49999");
    Preferences::SetInt("k00000", -1);
    // Stores the change before the clock is read, so the limit covers both reading and writing.
    RunFrames();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    many["k00000"] = "-1";
    EXPECT_EQ(FromJson<decltype(many)>(ReadTextFile(path)), many);

    // Many times more than the game writes: the start would wait for it.
    for (int i = 50'000; i < 100'000; ++i) many[fmt::format("k{:05}", i)] = std::to_string(i);
    WriteFile(path, ToJson(many));
    Restart();
    EXPECT_FALSE(Preferences::Has("k00000"));
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged"));
    // After the oversized file is set aside the store must still work, which a value that survives
    // another restart shows.
    Preferences::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

struct ScoreSheet {
    int zebra = 1;
    float ratio = 0.1f;
    std::optional<std::string> note;
    std::vector<int> goals;
    int secret = 5;
};

ENGINE_TYPE(ScoreSheet)
    .Field("zebra", &ScoreSheet::zebra)
    .Field("ratio", &ScoreSheet::ratio)
    .Field("note", &ScoreSheet::note)
    .Field("goals", &ScoreSheet::goals)
    .Field("secret", &ScoreSheet::secret, kPrivate);

TEST(JsonTest, MapsPublicFieldsInOrderAndRefusesBadText) {
    // A private field is neither read nor written, so `secret` stays 5 despite the 9. The unknown
    // key is skipped, and fields without a key keep their initial values.
    const auto sheet = FromJson<ScoreSheet>(R"({"goals": [3, 4], "unknown": {}, "secret": 9})");
    EXPECT_EQ(ToJson(sheet), R"({"zebra":1,"ratio":0.1,"note":null,"goals":[3,4]})");
    EXPECT_EQ(sheet.secret, 5);
    // Besides broken syntax: a list where an object belongs, a number too large for an int, and
    // 5000 open brackets, which must be refused before nesting exhausts the stack.
    for (const std::string& bad : std::vector<std::string>{
             "", "{", "[]", R"({"zebra": "x"})", R"({"zebra": 1e30})", std::string(5000, '[')}) {
        EXPECT_THROW(FromJson<ScoreSheet>(bad), JsonError) << bad.substr(0, 20);
    }
}

}  // namespace Engine
