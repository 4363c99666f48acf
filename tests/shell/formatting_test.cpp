/*
 * Checks how the shell turns durations, numbers, tokens, markup and timestamps into what is
 * displayed. Most tests are tables of inputs and results placed on both sides of the point where a
 * format changes. The language is switched for a single test by an object that lives as long as
 * that test.
 */
#include "shell/formatting.h"
#include "shell/text/text_replacement.h"
#include "shell/time/duration_texts.h"
#include "shell/time/timestamp_attribute.h"
#include "support/application_test.h"
#include "support/in_language.h"

using Shell::GetCountdownString;
using Shell::GetDeliveryString;
using Shell::GetStopWatchString;
using Shell::LocalisedNumber;
using Shell::RoundToNearestRelevantScale;
using Shell::StripTags;
using Shell::UnixTimestampAttribute;
using Shell::WexmoorTimestampAttribute;

namespace {

using namespace std::chrono_literals;
using FormattingTest = Testing::ApplicationTest;

// Small units disappear at fixed limits: seconds from 10 minutes, minutes from 12 hours, hours
// from 7 days. So 9m 59s keeps its seconds while 10m 30s becomes 10m. The delivery text differs
// from the countdown when one unit is left, which it spells out. A negative duration gives an
// empty text.
TEST_F(FormattingTest, DropsTheSmallUnitsOfALongDuration) {
    const struct {
        std::chrono::seconds duration;
        const char *countdown, *delivery;
    } cases[] = {
        {-90s, "", ""},
        {1s, "1s", "1 second"},
        {9min + 59s, "9m 59s", "9m 59s"},
        {10min + 30s, "10m", "10 minutes"},
        {11h + 59min, "11h 59m", "11h 59m"},
        {12h + 30min, "12h", "12 hours"},
        {24h, "1 day", "1 day"},
        {6 * 24h + 23h, "6 days 23h", "6 days 23h"},
        {7 * 24h + 5h, "7 days", "7 days"},
    };
    for (const auto& [duration, countdown, delivery] : cases) {
        EXPECT_EQ(GetCountdownString(duration), countdown);
        EXPECT_EQ(GetDeliveryString(duration), delivery);
    }
    // The stopwatch shows no days: 26 hours wrap at 24 and read 02.
    EXPECT_EQ(GetStopWatchString(26h + 3min + 4s), "02:03:04");
}

TEST_F(FormattingTest, KeepsAGermanUnitApartFromItsNumberOnOneLine) {
    const Testing::InLanguage german("de");
    // The no-break space keeps number and unit on one line. Between two units, and before the
    // written-out "Tage" and "Stunden", an ordinary space allows a break.
    EXPECT_EQ(GetCountdownString(19h), "19\u00A0h");
    EXPECT_EQ(GetCountdownString(3h + 39min), "3\u00A0h 39\u00A0min");
    EXPECT_EQ(GetCountdownString(2 * 24h + 5h), "2 Tage 5\u00A0h");
    EXPECT_EQ(GetDeliveryString(4h), "4 Stunden");
}

TEST_F(FormattingTest, GroupsDigitsAndRoundsHalvesToTheEvenStep) {
    EXPECT_EQ(LocalisedNumber(-123456), "-123,456");
    // This is 2^53 + 1, which a double cannot hold; a detour through floating point would end in
    // 992.
    EXPECT_EQ(LocalisedNumber(9007199254740993), "9,007,199,254,740,993");
    // The step grows with the value: 155 is 15.5 tens and goes to 16, 165 is 16.5 tens and also
    // goes to 16. 12500 is 12.5 thousands and goes to 12. Values below 100, negative ones
    // included, stay as they are.
    for (const auto& [value, rounded] : {std::pair(-155, -155),
                                         {99, 99},
                                         {101, 100},
                                         {155, 160},
                                         {165, 160},
                                         {12500, 12000},
                                         {1234567, 1230000}}) {
        EXPECT_EQ(RoundToNearestRelevantScale(value), rounded);
    }
}

TEST_F(FormattingTest, FillsTokensAndStripsMarkup) {
    using enum TextReplacement::Token;
    EXPECT_EQ(ReplaceText("{type} {TYPE} {type}", Type, "a", false), "a {TYPE} a");
    // The token is filled in although the text ends up in capitals, and the number goes in without
    // grouping.
    EXPECT_EQ(ReplaceText("Spiel {XNUM} für dich", XNum, 1200, true), "SPIEL 1200 FÜR DICH");
    // Besides removing tags, this joins the e and its combining accent into one character, trims
    // both ends and keeps a lone "<" that opens no tag.
    EXPECT_EQ(StripTags("\u00A0 <b>Rene\u0301</b>&nbsp; 1 < 2\n"), "Ren\u00E9 1 < 2");
}

TEST(TimestampAttribute, CountsWholeSecondsFromItsEpoch) {
    using Engine::DateTime;
    EXPECT_EQ(WexmoorTimestampAttribute::GetValue(86400), DateTime::FromParts({2001, 1, 2}));
    EXPECT_EQ(UnixTimestampAttribute::GetValue(0), DateTime::FromParts({1970, 1, 1}));
    // A count far beyond the calendar ends in its last year instead of overflowing.
    EXPECT_EQ(UnixTimestampAttribute::GetValue(INT64_MAX).ToParts().year, 9999);
    const WexmoorTimestampAttribute stamp;
    // Five and a half seconds before the epoch count as -5: the fraction is cut towards zero, not
    // rounded down to -6.
    EXPECT_EQ(stamp.GetSecondsSinceEpoch(stamp.GetTime(-5).AddSeconds(-0.5)), -5);
}

}  // namespace
