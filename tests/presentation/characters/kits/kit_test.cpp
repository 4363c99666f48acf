#include "engine/render/assets/material.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_data.h"
#include "presentation/characters/kits/kit_art.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::Color;
using KitTest = Testing::ApplicationTest;
using enum Rulebook::KitRule;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGrey{0.6f, 0.6f, 0.6f};

TEST_F(KitTest, TheVividColourIsTheMoreSaturatedAndATieGoesToTheSecond) {
    EXPECT_EQ((KitData{"", true, kRed, kGrey}).PrimaryVividColour(), kRed);
    EXPECT_EQ((KitData{"", true, kRed, kGrey}).SecondaryVividColour(), kGrey);
    EXPECT_EQ((KitData{"", true, kRed, kBlue}).PrimaryVividColour(), kBlue);
}

TEST_F(KitTest, NumbersAreWhiteOnlyOnADarkKitOfADarkColour) {
    const KitData blue{"", true, kBlue}, grey{"", true, kGrey};
    EXPECT_EQ(blue.GetNumberColour(true, HomeKitIsDark), Engine::kWhite);
    EXPECT_EQ(blue.GetNumberColour(false, HomeKitIsLight), Engine::kWhite);
    EXPECT_EQ(blue.GetNumberColour(false, HomeKitIsDark), Engine::kBlack);
    EXPECT_EQ(grey.GetNumberColour(true, HomeKitIsDark), Engine::kBlack);
}

TEST_F(KitTest, OnlyOurOwnKitNamesFindPictures) {
    for (const int number : {1, 8, 101, 108}) {
        EXPECT_TRUE(GetKit2DSprite({fmt::format("kit_{:03}", number)})) << number;
    }
    for (const char* name :
         {"", "01", "../Kits/kit_001", "../figures/skin_p01", "theirs_001", "kit_001#001"}) {
        EXPECT_FALSE(KitData{name}.GetKitTexture()) << name;
        EXPECT_FALSE(GetKit2DSprite({name})) << name;
    }
}

TEST_F(KitTest, TheLightBadgeIsRingedInTheHomeColourAndEachRequestGetsItsOwnMaterial) {
    TeamData team;
    team.Kits = {std::make_shared<KitData>("kit_001", true, kRed, kGrey),
                 std::make_shared<KitData>("kit_101", true, kBlue, kGrey)};
    const auto light = GetCircleMaterial(team, false, HomeKitIsDark);
    const auto dark = GetCircleMaterial(team, false, HomeKitIsLight);
    EXPECT_EQ(light->GetColor("_ColorA"), Engine::kWhite);
    EXPECT_EQ(light->GetColor("_ColorB"), kRed);
    EXPECT_EQ(dark->GetColor("_ColorA"), kBlue);
    EXPECT_EQ(dark->GetColor("_ColorB"), kGrey);
}

}  // namespace
}  // namespace HockeyBase
