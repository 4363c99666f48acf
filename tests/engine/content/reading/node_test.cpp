#include <gmock/gmock.h>

#include <string>

#include "engine/content/reading/node.h"

namespace NodeTesting {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// `text` under `l0`, then each line names the one above it ten times.
std::string LongAliases(const std::string& text, int levels) {
    std::string yaml = "l0: &l0 " + text + "\n";
    for (int level = 1; level < levels; ++level) {
        const std::string below = "*l" + std::to_string(level - 1);
        yaml += "l" + std::to_string(level) + ": &l" + std::to_string(level) + " [";
        for (int i = 0; i < 10; ++i) yaml += (i ? ", " : "") + below;
        yaml += "]\n";
    }
    return yaml;
}

/// Ten values under `l0`: `levels` lines expand to 10^levels values.
std::string Aliases(int levels) {
    return LongAliases("[x, x, x, x, x, x, x, x, x, x]", levels);
}

/// A list of `count` aliases of one text.
std::string ManyAliases(const std::string& text, int count) {
    std::string yaml = "text: &t " + text + "\nmany: [";
    for (int i = 0; i < count; ++i) yaml += "*t, ";
    return yaml + "]\n";
}

TEST(NodeTest, AliasesAreCopiesOfWhatTheyName) {
    const Node root = Node::ParseText("a: &a {x: 1, y: [2, 3]}\nb: [*a, *a]\nc: *a", "a.yaml");
    ASSERT_EQ(root["b"].Items().size(), 2u);
    EXPECT_EQ(root["b"][1]["y"][1].Int(), 3);
    EXPECT_EQ(root["c"]["x"].Int(), 1);
    EXPECT_EQ(Node::ParseText(Aliases(4))["l3"][9][9][9][9].Text(), "x");
    // Long texts may be named many times over, as long as the copies stay within some megabytes.
    const std::string text(1 << 20, 'x');
    const Node copies = Node::ParseText(ManyAliases(text, 30));
    ASSERT_EQ(copies["many"].Items().size(), 30u);
    EXPECT_EQ(copies["many"][29].Text(), text);
}

TEST(NodeTest, AliasesThatExpandBeyondTheBudgetAreRefusedWhereTheyAreWritten) {
    // Twelve lines that would expand to 10^12 values.
    EXPECT_THAT([] { Node::ParseText(Aliases(12), "bomb.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("bomb.yaml:6: aliases expand to more than")));
    // Written values count as well: a long list of small aliases runs out too.
    std::string many = "a: &a [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]\nb: [";
    for (int i = 0; i < 100'000; ++i) many += "*a, ";
    EXPECT_THAT([&] { Node::ParseText(many + "]", "many.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("many.yaml:2: aliases expand")));
    // And so do bytes of text: files of a megabyte or less whose aliases would copy it to most of a
    // gigabyte.
    const std::pair<std::string, const char*> longTexts[] = {
        {ManyAliases(std::string(1 << 20, 'x'), 1000), "long.yaml:2: aliases expand to more than"},
        {LongAliases(std::string(1 << 16, 'x'), 5), "long.yaml:4: aliases expand to more than"},
    };
    for (const auto& [yaml, fault] : longTexts) {
        EXPECT_THAT([&] { Node::ParseText(yaml, "long.yaml"); },
                    ThrowsMessage<ContentError>(HasSubstr(fault)));
    }
    EXPECT_THAT([] { Node::ParseText("a: &a [1, *a]", "loop.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("loop.yaml:1: an alias is inside")));
}

TEST(NodeTest, AKeyWrittenTwiceIsRefusedAndQuotedOnlyInPartIfLong) {
    EXPECT_THAT([] { Node::ParseText("a: 1\nb: {c: 2, d: 3}\nb: 4", "twice.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("twice.yaml:3: 'b' is written twice")));
    // The same key in two maps, or in copies of one, is no fault.
    const Node root = Node::ParseText("a: &a {b: 1, c: 2}\nd: {b: 1}\ne: [*a, *a]");
    EXPECT_EQ(root["e"][1]["c"].Int(), 2);

    // A key of a megabyte, of one byte or of two to a character after the first, is cut between
    // characters.
    for (const std::string letter : {"k", "\u00e4"}) {
        std::string key = "k";
        while (key.size() < (1 << 20)) key += letter;
        try {
            Node::ParseText("? " + key + "\n: 1\na: 2\n? " + key + "\n: 3", "long.yaml");
            ADD_FAILURE() << "a key written twice was taken";
        } catch (const ContentError& fault) {
            const std::string found = fault.what();
            SCOPED_TRACE(found.substr(0, 200));
            EXPECT_TRUE(found.starts_with("long.yaml:4: '"));
            EXPECT_TRUE(found.ends_with("...' is written twice"));
            const std::string quoted = found.substr(14, found.size() - 14 - 21);
            EXPECT_LT(quoted.size(), 100u);
            EXPECT_TRUE(key.starts_with(quoted));
            EXPECT_EQ((quoted.size() - 1) % letter.size(), 0u) << "cut inside a character";
        }
    }
}

}  // namespace NodeTesting
