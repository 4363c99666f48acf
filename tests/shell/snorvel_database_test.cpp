/*
 * Builds small database files in memory with the bake tool's writer, reads them back through
 * SnorvelDatabase and compares the rows. Both tests bind SampleRow to a table called "t", and Read
 * turns a refused file into an empty optional, so that a refusal stays distinct from a table
 * without rows. The first test covers how columns are matched to fields. The second writes over a
 * few bytes of a good file at a time and checks which rows are left.
 */
#include "shell/quality/snorvel/snorvel_database.h"

#include <gmock/gmock.h>

#include "bake/devices/snorvel_writer.h"
#include "engine/core/type_table.h"

namespace WexmoorPackages::SnorvelDb {

// Each default differs from what the first row of the first test's file holds, so a field that was
// never filled shows up.
struct SampleRow {
    int Whole = -1;
    std::uint8_t Small = 0;
    bool Flag = false;
    float Single = 0, Mistyped = 7;
    double Precise = 0;
    NullableString Text = "unset";
};

ENGINE_TYPE(SampleRow)
    .Field("Whole", &SampleRow::Whole)
    .Field("Small", &SampleRow::Small)
    .Field("Flag", &SampleRow::Flag)
    .Field("Single", &SampleRow::Single)
    .Field("Mistyped", &SampleRow::Mistyped)
    .Field("Precise", &SampleRow::Precise)
    .Field("Text", &SampleRow::Text);

namespace {

using enum DataType;
using Bake::Snorvel::Raw;
using Bake::Snorvel::Tagged;
using Bake::Snorvel::Write;

/// Nothing if the file is refused.
std::optional<std::vector<SampleRow>> Read(const std::string& file) {
    SnorvelDatabase database;
    database.DefineTable<SampleRow>("t");
    if (!database.ReadFromFile(std::vector<std::uint8_t>(file.begin(), file.end()))) return {};
    const auto rows = database.GetTable<SampleRow>("t")->Rows();
    // Copied, since the database is local and ends with this call.
    return std::vector(rows.begin(), rows.end());
}

TEST(SnorvelDatabase, FillsTheFieldsThatAColumnMatchesInNameAndType) {
    // Longer than 255 characters, so its length does not fit in one byte.
    const std::string longText(300, 'x');
    const auto rows = Read(Write({
                               {"other", {{"Whole", kDataTypeInteger}}, {{9}}},
                               {"t",
                                {{"Text", kDataTypeString},
                                 {"Unknown", kDataTypeDouble},
                                 {"Mistyped", kDataTypeInteger},
                                 {"Whole", kDataTypeInteger},
                                 {"Small", kDataTypeByte},
                                 {"Flag", kDataTypeBoolean},
                                 {"Single", kDataTypeFloat},
                                 {"Precise", kDataTypeDouble}},
                                {{longText, 1.0, 2, -300000, std::uint8_t{200}, true, 1.5f, 0.1},
                                 {NullableString(), 1.0, 2, 0, std::uint8_t{0}, false, 0.0f, 0.0}}},
                           }))
                          .value();
    ASSERT_EQ(rows.size(), 2u);
    // Mistyped keeps its 7 although the file holds 2, because the column is an integer and the
    // field a float.
    EXPECT_THAT(rows[0], testing::FieldsAre(-300000, 200, true, 1.5f, 7.0f, 0.1, longText));
    // A null string in the file replaces the default "unset"; it does not leave it standing.
    EXPECT_EQ(rows[1].Text, std::nullopt);
}

TEST(SnorvelDatabase, LosesNoMoreThanWhatIsDamaged) {
    const std::string file = Write({{"t", {{"Whole", kDataTypeInteger}}, {{11}, {22}, {33}}}});
    // The tag byte of the second row's value; the byte before it is that row's marker.
    const std::size_t secondValue = file.find(Tagged(22));
    // The last four bytes hold the offset of the third row, so damage there costs only the 33.
    const std::size_t lastRowOffset = file.size() - 4;
    // A length follows directly after its four-letter identifier.
    const auto lengthOf = [&](const char* identifier) { return file.find(identifier) + 4; };
    using Rows = std::vector<int>;
    // `expected` lists the values of Whole that remain, or is nullopt where the whole file must be
    // refused.
    const struct {
        const char* what;
        std::size_t at;
        std::string bytes;
        std::optional<Rows> expected;
    } cases[] = {
        {"an earlier version", 4, Raw(-1), Rows{11, 22, 33}},
        {"a later version", 4, Raw(2), std::nullopt},
        {"the magic", 0, "X", std::nullopt},
        {"the file's length", 8, Raw(static_cast<int>(file.size()) + 1), std::nullopt},
        {"a row's marker", secondValue - 1, Raw(kRowEndMarkerByte), Rows{11, 33}},
        {"a value's tag", secondValue, Raw(kDataTypeFloat), Rows{11, 33}},
        {"a row beyond the end", lastRowOffset, Raw(INT_MAX), Rows{11, 22}},
        {"a row before the start", lastRowOffset, Raw(-999), Rows{11, 22}},
        {"a section of no length", lengthOf("ROWS"), Raw(0), Rows{}},
        {"a section that runs backwards", lengthOf("ATDS"), Raw(-8), Rows{}},
        {"a record of no length", lengthOf("TBDF"), Raw(0), Rows{}},
        {"a record longer than the file", lengthOf("TBRI"), Raw(INT_MAX), Rows{}},
        {"a row count", file.rfind(Tagged(3)) + 1, Raw(INT_MAX), Rows{}},
    };
    for (const auto& [what, at, bytes, expected] : cases) {
        std::optional<Rows> found;
        // As many bytes go out as come in, so the file keeps its size and no later offset shifts.
        if (const auto rows = Read(std::string(file).replace(at, bytes.size(), bytes))) {
            found.emplace();
            for (const SampleRow& row : *rows) found->push_back(row.Whole);
        }
        EXPECT_EQ(found, expected) << what;
    }
}

}  // namespace
}  // namespace WexmoorPackages::SnorvelDb
