#include <gmock/gmock.h>

#include <string>

#include "engine/content/reading/node.h"

namespace NodeTesting {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each line names the one above it ten times: `levels` lines expand to 10^levels values.
std::string Aliases(int levels) {
    std::string yaml = "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < levels; ++level) {
        const std::string below = "*l" + std::to_string(level - 1);
        yaml += "l" + std::to_string(level) + ": &l" + std::to_string(level) + " [";
        for (int i = 0; i < 10; ++i) yaml += (i ? ", " : "") + below;
        yaml += "]\n";
    }
    return yaml;
}

TEST(NodeTest, AliasesAreCopiesOfWhatTheyName) {
    const Node root = Node::ParseText("a: &a {x: 1, y: [2, 3]}\nb: [*a, *a]\nc: *a", "a.yaml");
    ASSERT_EQ(root["b"].Items().size(), 2u);
    EXPECT_EQ(root["b"][1]["y"][1].Int(), 3);
    EXPECT_EQ(root["c"]["x"].Int(), 1);
    EXPECT_EQ(Node::ParseText(Aliases(4))["l3"][9][9][9][9].Text(), "x");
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
    EXPECT_THAT([] { Node::ParseText("a: &a [1, *a]", "loop.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("loop.yaml:1: an alias is inside")));
}

}  // namespace NodeTesting
