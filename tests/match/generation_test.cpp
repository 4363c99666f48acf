/*
 * Covers how a match is built and how it is taken down again. Building is spread over frames, so
 * the first test watches it frame by frame until the announcement. The second feeds in names that
 * point outside their folders and expects the defaults. The third quits from several situations
 * and then builds anew, because time scale, physics settings and pending changes belong to the
 * process and would outlive the match.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/scene/scenes.h"
#include "fixtures/match_test.h"
#include "match/teams/kit_data.h"
#include "match/teams/team_generator.h"

namespace HockeyBase {
namespace {

using GenerationTest = Testing::MatchTest;

TEST_F(GenerationTest, BuildsOnePlayerAFrameAndAnnouncesTheMatchInItsIntro) {
    // Also serves as the signal to stop waiting, as it stays empty until the match is announced.
    std::string stateWhenAnnounced;
    generator->OnMatchGenerated.Add(nullptr, [&] {
        stateWhenAnnounced = generator->GeneratedMatch->StateManager->StateMachine.CurrentPath();
    });
    generator->GenerateMatch(false, false);

    size_t built = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const size_t now =
                Engine::Scenes::FindComponents<Player>(Engine::Inactive::Include).size();
            // The exchange returns the last frame's count and stores this one. After 7 players, 8
            // passes and 9 fails.
            EXPECT_LE(now, std::exchange(built, now) + 1);
            return !stateWhenAnnounced.empty();
        },
        5));
    EXPECT_EQ(built, 44u);
    EXPECT_EQ(stateWhenAnnounced, "Intro");

    const Engine::SceneObject& root = generator->GeneratedMatch->Object();
    EXPECT_EQ(root.Name(), "Match Cinderfall Foxes @ Marlwick Herons");
    for (int index = 0; index < 24; ++index)
        EXPECT_FALSE(root.Find(fmt::format("IntroPuck{}", index))->IsActiveSelf());
    // Lines are filled in for the match, but the team in the setup must stay as it was loaded.
    EXPECT_TRUE(generator->HomeTeamSetup.Team->RegularLines.empty())
        << "the shared asset was changed";
}

TEST_F(GenerationTest, NamesFromAnotherUsersTeamReachOnlyStadiumsAndKits) {
    generator->DefaultStadiumSceneName = "stadium_bare";
    generator->StadiumSceneName = "../match/generator";
    // The team is cloned first, so the new kit doesn't end up in the shared asset.
    auto& visitors = generator->AwayTeamSetup.Team = Engine::Clone(*generator->AwayTeamSetup.Team);
    visitors->Kits = {std::make_shared<KitData>(
        KitData{.KitTextureName = "../figures/digits", .TextureIsColourised = true})};
    Generate();

    EXPECT_EQ(Engine::Scenes::Active().Name(), "stadium_bare");
    const TeamGenerator& teams = *generator->TeamGenerator;
    // The kit name is refused, so the material keeps the texture of the one it was based on.
    EXPECT_EQ(teams.GeneratedKitMaterials[0]->MainTexture(),
              teams.ColourisedKitBaseMaterials[0]->MainTexture());
}

TEST_F(GenerationTest, AQuitFromAnywhereLeavesNothingBehindForTheNextMatch) {
    // Three points to quit from: plain play, a replay during which physics doesn't step by itself,
    // and a state change that is still waiting.
    const std::function<void()> situations[] = {
        [] {},
        [&] {
            RunSeconds(2);
            Score(Home());
            ASSERT_TRUE(RunToState("Period.OutOfPlay.Replay"));
            ASSERT_FALSE(Engine::Physics::AutoSimulation());
        },
        [&] {
            manager->StopPlayManual();
            ASSERT_TRUE(RunUntil(&MatchStateMachine::IsChangePending, 10));
        },
    };
    for (const auto& reach : situations) {
        StartStagedPlay();
        reach();
        std::vector<std::string> heard;
        // The match pointer is the probe: it must still be set when the end is announced and be
        // cleared by the time of the destruction.
        generator->OnMatchEnded.Add(
            nullptr, [&] { heard.emplace_back(match ? "ended" : "ended too late"); });
        generator->OnMatchDestroyed.Add(
            nullptr, [&] { heard.emplace_back(match ? "destroyed too soon" : "destroyed"); });
        match->OnPauseRequest();
        match->OnExitRequest();
        EXPECT_THAT(heard, testing::ElementsAre("ended", "destroyed"));
        EXPECT_EQ(endReason, Match::MatchEndReason::Quit);

        // The teams play on for as long as the fade takes.
        RunSeconds(6);
        // Destroying the generator also drops the handlers that refer to this pass's list.
        Engine::Destroy(&generator->Object());
        MakeGenerator();
        Generate();
        EXPECT_EQ(Engine::Time::Scale(), 1);
        EXPECT_TRUE(Engine::Physics::AutoSimulation());
        EXPECT_FALSE(Engine::Physics::IsLayerCollisionIgnored(16, 16));
        EXPECT_FALSE(MatchStateMachine::IsChangePending());
    }
    // A clean start isn't enough: the last match built must also reach play.
    StartPlay();
}

TEST(OverlayLayout, NamesBeginBelowTheLastRowOfNumbers) {
    // Number 7 is in the second column and second row, at one and a half times 170 and 152. The 23
    // numbers fill 4 rows of six, so names begin at 4 * 152 = 608. Name 5 is in the second of four
    // columns, 96 further down.
    const OverlayLayout layout{1024, 23};
    EXPECT_EQ(layout.NumberCentre(7), Engine::Vector2(255, 228));
    EXPECT_EQ(layout.NameCentre(5), Engine::Vector2(384, 4 * 152 + 96));
}

}  // namespace
}  // namespace HockeyBase
