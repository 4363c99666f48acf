// The shipped stadium as a match goes on in it.

#include "engine/content/resources.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "fixtures/match_test.h"
#include "match/rink/goal.h"
#include "match/rink/goal_light.h"
#include "match/rink/stadium.h"
#include "match/teams/bench.h"
#include "match/teams/kit_data.h"
#include "players/motion/hockey_player_motion.h"
#include "presentation/atmosphere/effects/ice_particles.h"
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"
#include "presentation/atmosphere/markers/goal_spotlight.h"
#include "presentation/atmosphere/markers/player_spotlight.h"
#include "presentation/atmosphere/stadium/crowd.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"

namespace HockeyBase {
namespace {

using Engine::MeshRenderer;
using Mood = Crowd::ExcitementLevel;

// Runs matches in stadium_04 and judges the stadium mostly by what is drawn: materials, property
// blocks and active objects. The accessors look things up afresh on each call, so they follow the
// current match.
class StadiumInPlayTest : public Testing::MatchTest {
protected:
    StadiumInPlayTest() { generator->StadiumSceneName = "stadium_04"; }

    Engine::SceneObject& Part(std::string_view path) const {
        return *match->GetStadium()->Object().Find(path);
    }
    MeshRenderer& RendererOf(std::string_view path) const {
        return *Part(path).GetComponent<MeshRenderer>();
    }
    // Gives NaN for a property that was not set. Comparisons with NaN are false, so a missing
    // value fails a check instead of passing as zero.
    float Property(std::string_view path, const char* name) const {
        const Engine::Vector4* value = RendererOf(path).GetPropertyBlock().FindVector(name);
        return value ? value->x : Engine::kNaN;
    }
    StadiumRealtimeLighting& Lighting() const { return *AtmosphereOf(*match).realtimeLighting; }
    Crowd& Fans() const { return *AtmosphereOf(*match).crowd; }
    // What the crowd shows, as opposed to what Fans reports. The two can differ for a while,
    // because the figures change their state with a delay.
    float MoodDrawn() const {
        return RendererOf("Building/Crowd").SharedMaterial()->GetFloat("_StateFrom");
    }
    static bool IsLit(const Engine::Component* spotlight) {
        return spotlight->Object().GetComponent<MeshRenderer>()->IsActiveAndEnabled();
    }
};

TEST_F(StadiumInPlayTest, TheIntroIsDarkWithAnOpenGateAndPlayIsFullyLit) {
    Generate();
    RunSeconds(1);
    EXPECT_EQ(Lighting().CurrentLighting(), &Lighting().IntroLighting);
    // Kept to the end of the test, to be compared with the material that the same lighting hands
    // out the second time.
    const auto dimmed = RendererOf("Building/Stands").SharedMaterial();
    EXPECT_LT(dimmed->GetColor("_Tint").g, 0.5f);
    EXPECT_TRUE(Part("Rink/GateOpen").IsActiveSelf());
    EXPECT_TRUE(IsLit(SpotlightOf(Home())));

    StartPlay();
    EXPECT_EQ(Lighting().CurrentLighting(), &Lighting().FullLighting);
    const auto full = RendererOf("Building/Stands").SharedMaterial();
    EXPECT_EQ(full->GetColor("_Tint"), Engine::kWhite);
    // Only the tint may differ between the two lightings, not the picture.
    EXPECT_EQ(full->MainTexture(), dimmed->MainTexture());
    EXPECT_FALSE(Part("Rink/GateOpen").IsActiveSelf());
    EXPECT_FALSE(IsLit(SpotlightOf(Home())));

    Lighting().SetCurrentLighting(Lighting().IntroLighting);
    // The same material object must come back, because making a new one at each change of lighting
    // would pile up copies.
    EXPECT_EQ(RendererOf("Building/Stands").SharedMaterial(), dimmed) << "made only once";
}

TEST_F(StadiumInPlayTest, BenchesInTheSamePatternKeepTheirOwnColoursInEveryLighting) {
    StartPlay();
    // Finds the first figure whose material has the kit's colour property, since not everybody on
    // a bench need wear one. It throws when there is none, so the test ends with a clear message
    // and not on a null pointer.
    const auto kitOn = [](const TeamObjectCollection& end) {
        for (auto* figure : end.regularBench->Object().GetComponentsInChildren<MeshRenderer>()) {
            if (figure->SharedMaterial()->HasProperty("_ColorSwapG")) return figure;
        }
        throw std::runtime_error("nobody on the bench wears a kit");
    };
    const MeshRenderer* hosts = kitOn(match->HomeTeamObjects());
    const MeshRenderer* guests = kitOn(match->AwayTeamObjects());
    // With one texture for both benches only the colours tell their materials apart, so lit copies
    // looked up by texture alone would get mixed up.
    guests->SharedMaterial()->SetMainTexture(hosts->SharedMaterial()->MainTexture());
    const Engine::Color colour = guests->SharedMaterial()->GetColor("_ColorSwapG");
    // If the colours were equal, the loop below would pass without proving anything.
    ASSERT_NE(colour, hosts->SharedMaterial()->GetColor("_ColorSwapG"));

    for (const auto* profile : {&Lighting().GoalLighting, &Lighting().FullLighting}) {
        Lighting().SetCurrentLighting(*profile);
        EXPECT_EQ(guests->SharedMaterial()->GetColor("_ColorSwapG"), colour);
    }
}

TEST_F(StadiumInPlayTest, AGoalLightsItsOwnEndAndTheScorerUntilTheNextDraw) {
    StartStagedPlay();
    // The home side scores at the far end, so it is the away team's goal that has to light up.
    const Goal& goal = *match->AwayTeamObjects().goal;
    const Player& scorer = Home();
    Score(Home());
    // At 60 frames a second this is frame 30. The goal's spotlight flips each twentieth frame, so
    // it is lit from 20 to 39.
    RunSeconds(0.5f);
    EXPECT_EQ(Lighting().CurrentLighting(), &Lighting().GoalLighting);
    EXPECT_TRUE(goal.redLight->IsOn());
    EXPECT_FALSE(match->HomeTeamObjects().goal->redLight->IsOn());
    EXPECT_TRUE(IsLit(SpotlightOf(scorer)));
    EXPECT_TRUE(IsLit(SpotlightOf(goal)));
    const Engine::Vector4 ice =
        *RendererOf("Rink/Ice").GetPropertyBlock().FindVector("_AlbedoTint");
    // Red and blue nearly equal mean that the ice has no colour cast.
    EXPECT_NEAR(ice.x, ice.z, 0.05f) << "the ice is tinted with the home colours";
    // Brings the spotlight to about frame 50, inside its dark spell from 40 to 59, which shows
    // that it blinks and does not just stay on.
    RunSeconds(0.33f);
    EXPECT_FALSE(IsLit(SpotlightOf(goal)));

    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    EXPECT_EQ(Lighting().CurrentLighting(), &Lighting().FullLighting);
    EXPECT_FALSE(goal.redLight->IsOn() || IsLit(SpotlightOf(goal)) || IsLit(SpotlightOf(scorer)));
}

TEST_F(StadiumInPlayTest, TheShowLightsCheerOnlyTheHomeSidesGoalsFromTheHornToTheCelebrationsEnd) {
    static constexpr std::string_view kGoal = "Period.OutOfPlay.StopPlayGoal";
    static constexpr std::string_view kCelebration = "Period.OutOfPlay.PostGoalTimelineCelebration";
    StartStagedPlay();
    // The visitors' goal passes through the same two states, so the states alone must not be
    // enough to start the beams.
    Score(Away());
    ASSERT_TRUE(RunToState(kGoal));
    EXPECT_FALSE(Part("LightShow/SweepingBeams").IsActiveSelf());
    ASSERT_TRUE(RunToState(kCelebration));
    // One more frame gives the light show time to answer the new state before it is checked.
    RunFrames();
    EXPECT_FALSE(Part("LightShow/SweepingBeams").IsActiveSelf());

    StartStagedPlay();
    Score(Home());
    ASSERT_TRUE(RunToState(kGoal));
    EXPECT_TRUE(Part("LightShow/SweepingBeams").IsActiveSelf()) << "with the horn";
    ASSERT_TRUE(RunToState(kCelebration));
    RunFrames();
    EXPECT_TRUE(Part("LightShow/SweepingBeams").IsActiveSelf());
    // A skip leaves the celebration's timeline playing on behind the next state.
    manager->Skip(true);
    ASSERT_TRUE(RunUntil([this] { return State() != kCelebration; }, 2));
    // The beams have to go out with the state, even though the timeline behind it has not
    // finished, while the flares are on for play.
    EXPECT_FALSE(Part("LightShow/SweepingBeams").IsActiveSelf());
    EXPECT_TRUE(Part("LightShow/RigFlares").IsActiveSelf());
}

TEST_F(StadiumInPlayTest, TheCrowdRisesWithAHomeAttackAndSinksAfterAnAwayGoal) {
    StartStagedPlay();
    // Deep in the home side's own end for long enough that the excitement left from the start dies
    // down.
    GivePuck(Home(), {0, -20});
    RunSeconds(7);
    EXPECT_EQ(Fans().Excitement, Mood::Idle);
    Carry(Home(), {0, 20});
    RunSeconds(5);
    EXPECT_EQ(Fans().Excitement, Mood::Excited);
    // The drawn state is 2 when the crowd is excited and 0 when it is seated.
    EXPECT_EQ(MoodDrawn(), 2);

    // The home goal stands at the negative end, so adding 10 puts the visitors ten metres in front
    // of it.
    const float goalLine = match->HomeTeamObjects().goal->Object().Position().z;
    GivePuck(Away(), {0, goalLine + 10});
    RunSeconds(1);
    EXPECT_NEAR(Fans().CurrentExcitement(), 0.4f, 0.01f);
    Score(Away());
    // The excitement drops to zero with the goal itself, while the figures may take up to six
    // seconds to sit down.
    EXPECT_EQ(Fans().CurrentExcitement(), 0);
    EXPECT_TRUE(RunUntil([this] { return MoodDrawn() == 0; }, 6));
}

TEST_F(StadiumInPlayTest, TheIceWearsThroughAPeriodAndIsCleanForTheNext) {
    StartStagedPlay();
    EXPECT_LT(Property("Rink/Ice", "_Scratches"), 0.1f);
    // Wear follows the clock, so halving the time left stands in for half a period of skating and
    // should give scratches of 0.5.
    clock->remainingTime /= 2;
    RunFrames(2);
    EXPECT_NEAR(Property("Rink/Ice", "_Scratches"), 0.5f, 0.05f);
    EndPeriod();
    ASSERT_TRUE(RunToState("Period.EndPeriodStats"));
    // The ice is still fully worn while the statistics are shown. It is renewed only by the time
    // the next period is played.
    EXPECT_NEAR(Property("Rink/Ice", "_Scratches"), 1, 0.01f);
    StartPlay();
    EXPECT_LT(Property("Rink/Ice", "_Scratches"), 0.1f);
}

TEST_F(StadiumInPlayTest, OrdinaryPlaySpraysIceAndShakesTheGlass) {
    // Both are watched from the opening draw, over the whole first period with its stoppages: a
    // crash into the boards may come in the first seconds, and a goal may follow soon after.
    StartPlay();
    bool sprayed = false;
    bool shook = false;
    // The rate must pass 20, so a faint trace of ice from ordinary gliding does not count as a
    // spray.
    Home().Object().GetComponent<IceParticles>()->OnPlayerEmitIceParticles.Add(
        nullptr, [&](const Player*, float rate) { sprayed |= rate > 20; });
    ASSERT_TRUE(RunPlayUntil(
        [&] {
            // Sampled at each check and latched, because the shaking fades within two seconds and
            // stays above 0.9 for only about a fifth of a second.
            shook |= Property("Rink/Glass", "_Intensity") > 0.9f;
            // Stops early once both were seen, and otherwise at the end of the period, where the
            // two checks below say which was missing.
            return (sprayed && shook) || State() == "Period.EndPeriod";
        },
        600));
    EXPECT_TRUE(sprayed);
    EXPECT_TRUE(shook);
}

}  // namespace
}  // namespace HockeyBase
