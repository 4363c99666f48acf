/*
 * Checks text in three layers: markup parsed into letters, letters laid out in a box, and the
 * component that shows them in an interface. ParseRichText and TextLayout are called directly,
 * with no scene. The last two tests build a small interface with Show, then hold on to one Text
 * and change what it depends on: its parameters, the language or the glyph atlas. That one
 * component has to follow each change without being made anew.
 */
#include "engine/ui/text/text.h"

#include "engine/text/localization.h"
#include "engine/text/text_parameters.h"
#include "engine/text/unicode.h"
#include "engine/ui/drawing/shape_atlas.h"
#include "engine/ui/interface_test.h"

namespace Engine::UI {
namespace {

using InterfaceTextTest = InterfaceTest;

TEST_F(InterfaceTextTest, TagsStyleLettersAndAnythingElseIsShownAsWritten) {
    // A closing tag with nothing open is swallowed, while a tag whose value can't be used stays in
    // the text as written.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><i>b</i></color>", "ab"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>x", "<x"},
        {"<color=red>a<size=0>b<icon=nothing>", "<color=red>a<size=0>b<icon=nothing>"},
        {"a<b", "a<b"},
    };
    for (const auto& [written, shown] : cases) {
        std::u32string characters;
        for (const Letter& letter : ParseRichText(written, Font::Body, 40))
            characters += letter.Character;
        EXPECT_EQ(ToUtf8(characters), shown);
    }

    const auto letters =
        ParseRichText("<color=#FF0000><size=20><b>a</b></size>b</color>c", Font::Body, 40);
    EXPECT_EQ(letters[0].Font, Font::Bold);
    // The tag's 20 is measured against the base size of 40 passed in, so the scale is 20 / 40 =
    // 0.5.
    EXPECT_EQ(letters[0].Scale, 0.5f);
    EXPECT_EQ(letters[1].Tint, (Color{1, 0, 0, 1}));
    // The second letter stands after the closed size but inside the colour, so only its scale goes
    // back.
    EXPECT_EQ(letters[1].Scale, 1.0f);
    EXPECT_FALSE(letters[2].Tint);
}

TEST_F(InterfaceTextTest, ShrinksBeforeItSplitsAWordAndNeverBelowItsMinimum) {
    const TextStyle style{.Size = 60, .MinSize = 26};
    const TextLayout shrunk("Championship", style, {200, 400});
    // At 200 wide the word fits on one line at some size between 26 and 60. The lower bound on the
    // width shows that it shrinks no further than it must.
    EXPECT_EQ(shrunk.LineCount(), 1u);
    EXPECT_LE(shrunk.Extent().x, 200.5f);
    EXPECT_GT(shrunk.Extent().x, 185);

    // At 80 wide the word is too long even at 26, so the size stops there and the word is split.
    const TextLayout split("Championship", style, {80, 400});
    EXPECT_EQ(split.FontSize(), 26);
    EXPECT_GT(split.LineCount(), 1u);
    EXPECT_FALSE(split.Overflows());
    EXPECT_TRUE(TextLayout("Championship", style, {0, 0}).Overflows());
}

// A number and its unit are held together on a line, and are not a word left on its own there.
TEST_F(InterfaceTextTest, ASpaceThatDoesNotBreakHoldsItsWordsOnOneLine) {
    // Equal sizes rule out shrinking, so the line count depends on wrapping alone.
    const TextStyle style{.Size = 40, .MinSize = 40};
    const TextLayout held("Neue in 19\u00A0Std.", style, {170, 400});
    ASSERT_EQ(held.LineCount(), 2u);
    EXPECT_FALSE(held.LeavesWordAlone());
    EXPECT_TRUE(
        TextLayout("Neue Belohnungen in 19\u00A0Std.", style, {170, 400}).LeavesWordAlone());
}

TEST_F(InterfaceTextTest, ATermFollowsItsParametersAndTheLanguage) {
    WriteContent("text/en/trial.yaml", "Trial: {Scorer: 'Goal by {Name}'}");
    WriteContent("text/de/trial.yaml", "Trial: {Scorer: 'Tor von {Name}'}");
    Restart();
    Show(R"(
      - name: Banner
        components: {TextParameters: {}}
        children: [{name: Line, from: ui/label, with: {term: Trial/Scorer}}])");
    Text& line = Get<Text>("Line");
    // The second name shows that the value read for the first isn't kept.
    for (const std::string name : {"Aho", "Berg"}) {
        Get<TextParameters>("Banner").Set("Name", name);
        EXPECT_EQ(line.Value(), "Goal by " + name);
    }
    Localization::SetLanguage("de");
    EXPECT_EQ(line.Value(), "Tor von Berg");
    // A value set directly takes the place of the term.
    line.SetValue("2 - 1");
    EXPECT_EQ(line.Value(), "2 - 1");
}

TEST_F(InterfaceTextTest, IsBuiltAgainAfterTheAtlasHasFilledUp) {
    Show("  - {name: Line, from: ui/label, with: {value: Goal}}");
    Text& line = Get<Text>("Line");
    line.Refresh(line.Rect().Rect());
    // Nothing has changed since the call above, so there is nothing to rebuild.
    EXPECT_FALSE(line.Refresh(line.Rect().Rect()));

    const int generation = GlyphGeneration();
    // Looks up new characters until the atlas starts a new generation, which is what ends the
    // loop.
    for (char32_t arrow = 0x2190; GlyphGeneration() == generation; ++arrow)
        FindGlyph(Font::Body, arrow);
    // The rectangle is the same, so only the new generation can cause this rebuild.
    EXPECT_TRUE(line.Refresh(line.Rect().Rect()));
}

}  // namespace
}  // namespace Engine::UI
