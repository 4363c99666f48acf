/*
 * Checks the colours chosen for kits, numbers and badges, the lookup of kit pictures by name, and
 * the baked team data. Most tests build small kits in place. The last one loads the real team list
 * and measures each kit's mask picture with Coverage, to compare the declared base colour with
 * what the picture shows.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "club/team_list.h"
#include "engine/content/resources.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_data.h"
#include "presentation/characters/kits/kit_art.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::Color;
using KitTest = Testing::ApplicationTest;
using enum Rulebook::KitRule;

// Red and blue are equally saturated, which makes them a tie, while grey has no saturation at all.
constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGrey{0.6f, 0.6f, 0.6f};

TEST_F(KitTest, TheVividColourIsTheMoreSaturatedAndATieGoesToTheSecond) {
    EXPECT_EQ((KitData{"", true, kRed, kGrey}).PrimaryVividColour(), kRed);
    EXPECT_EQ((KitData{"", true, kRed, kGrey}).SecondaryVividColour(), kGrey);
    EXPECT_EQ((KitData{"", true, kRed, kBlue}).PrimaryVividColour(), kBlue);
}

TEST_F(KitTest, NumbersAreWhiteOnlyOnADarkKitOfADarkColour) {
    const KitData blue{"", true, kBlue}, grey{"", true, kGrey};
    // The flag and the rule together decide whether the kit is worn as the dark one: true with
    // HomeKitIsDark, or false with HomeKitIsLight. Grey gets black numbers even then, because the
    // colour itself is too pale.
    EXPECT_EQ(blue.GetNumberColour(true, HomeKitIsDark), Engine::kWhite);
    EXPECT_EQ(blue.GetNumberColour(false, HomeKitIsLight), Engine::kWhite);
    EXPECT_EQ(blue.GetNumberColour(false, HomeKitIsDark), Engine::kBlack);
    EXPECT_EQ(grey.GetNumberColour(true, HomeKitIsDark), Engine::kBlack);
}

TEST_F(KitTest, OnlyOurOwnKitNamesFindPictures) {
    for (const int number : {1, 8, 101, 108, 201, 208}) {
        EXPECT_TRUE(GetKit2DSprite({fmt::format("kit_{:03}", number)})) << number;
    }
    // Names that are empty, lack the prefix, lead to another folder or carry a suffix must find
    // nothing in either lookup.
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
    // Both materials are requested before either is checked. If they were shared, this second
    // request would overwrite the light badge's colours.
    const auto dark = GetCircleMaterial(team, false, HomeKitIsLight);
    EXPECT_EQ(light->GetColor("_ColorA"), Engine::kWhite);
    EXPECT_EQ(light->GetColor("_ColorB"), kRed);
    EXPECT_EQ(dark->GetColor("_ColorA"), kBlue);
    EXPECT_EQ(dark->GetColor("_ColorB"), kGrey);
}

/// How much of a kit picture each mask channel covers: green, red and blue, from 0 to 1.
glm::vec3 Coverage(const Engine::Texture& picture) {
    glm::dvec3 total{0.0};
    // The order is green, red, blue, so x is the share of the base colour, y of the second colour
    // and z of white. A picture of pure green gives (1, 0, 0).
    for (const Engine::Pixel& p : picture.Pixels().Pixels()) total += glm::dvec3{p.g, p.r, p.b};
    return glm::vec3(total / (255.0 * static_cast<double>(picture.Pixels().Pixels().size())));
}

TEST_F(KitTest, EveryBakedKitsBaseColourIsTheColourThatMostOfItShows) {
    // The strip and its numbers take a kit's base colour for the whole kit, so a kit that is
    // mostly white must not have its trim's colour as its base.
    std::map<std::string, glm::vec3> coverage;
    const auto teams = Engine::Resources::Require<Club::TeamList>("club/teams");
    for (const auto& team : teams->Teams) {
        for (const auto& kit : team->Kits) {
            auto [entry, isNew] = coverage.try_emplace(kit->KitTextureName);
            // Kits that share a picture have it measured only once, as try_emplace reports a new
            // entry just the first time.
            if (isNew) entry->second = Coverage(*kit->GetKitTexture());
            std::map<std::tuple<float, float, float>, float> shown;
            // Shares of equal colours add up. A white base covering 0.4 and a white channel
            // covering 0.3 count as 0.7 of white.
            const auto add = [&](Color c, float share) { shown[{c.r, c.g, c.b}] += share; };
            add(kit->BaseColour, entry->second.x);
            add(kit->SecondColour, entry->second.y);
            add(Engine::kWhite, entry->second.z);
            const auto most = std::ranges::max_element(
                shown, {}, [](const auto& colourAndShare) { return colourAndShare.second; });
            const auto [r, g, b] = most->first;
            EXPECT_EQ((Color{r, g, b}), kit->BaseColour)
                << team->TeamName << " in " << kit->KitTextureName;
        }
    }
}

}  // namespace
}  // namespace HockeyBase
