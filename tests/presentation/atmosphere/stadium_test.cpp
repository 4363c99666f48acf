// The shipped stadium before any match is played in it.

#include "match/rink/stadium.h"

#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/render/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "match/match_generator.h"
#include "match/rink/goal.h"
#include "presentation/atmosphere/effects/glass_wobble.h"
#include "presentation/atmosphere/lighting/stadium_light_group.h"
#include "presentation/atmosphere/lighting/stadium_light_manager.h"
#include "presentation/atmosphere/markers/goal_spotlight.h"
#include "presentation/atmosphere/stadium/ad_board_texture_swap.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/atmosphere/stadium/stadium_recoloring.h"
#include "presentation/atmosphere/stadium/texture_frame_animation.h"
#include "presentation/atmosphere/stadium/video_screen_frame_animation.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::Vector2;
using Engine::Vector4;

// Loads the stadium scene by itself, with no match behind it. A second Load replaces the stadium,
// so parts fetched before it must not be used afterwards, and the accessors start from the current
// one each time.
class StadiumTest : public Testing::ApplicationTest {
protected:
    StadiumTest() { Load(); }

    void Load() {
        Engine::Scenes::LoadNow("stadium_04");
        stadium = Engine::Scenes::FindComponent<Stadium>();
    }
    Engine::SceneObject& Part(std::string_view path) { return *stadium->Object().Find(path); }
    StadiumAtmosphere& Atmosphere() { return *stadium->Object().GetComponent<StadiumAtmosphere>(); }
    Engine::MeshRenderer& RendererOf(std::string_view path) {
        return *Part(path).GetComponent<Engine::MeshRenderer>();
    }
    // An unset property comes back as NaN in each component, so comparing it with an expected
    // number fails.
    Vector4 Property(std::string_view path, const char* name) {
        const Vector4* value = RendererOf(path).GetPropertyBlock().FindVector(name);
        return value ? *value : Vector4(Engine::kNaN);
    }
    /// Where the sheet is shown from, in cells from its top left.
    Vector2 Cell(std::string_view path, Vector2 grid) {
        const Vector4 tiling = Property(path, "_MainTex_ST");
        // The vertical offset runs from the bottom, so it is turned round to count rows from the
        // top: in a sheet of 8 rows an offset of 0.875 is row 1.
        return Vector2(tiling.z, 1 - tiling.w) * grid;
    }
    // The sheet of the boards has two banks side by side with eight rows each.
    Vector2 BoardCell() { return Cell("Rink/EndScreens", {2, 8}); }

    Stadium* stadium = nullptr;
};

TEST_F(StadiumTest, BoardsStepThroughTheirRowsAndRollTheHomeFlag) {
    Atmosphere().stadiumAnimatedBoards->VerticalIsUsa = false;
    RunSeconds(2.5f);
    EXPECT_NEAR(BoardCell().x, 0.5f, 0.01f) << "half way to the second bank";
    // Having started 2.5 seconds in, each step of 5 lands well inside a row's time and not on the
    // change between two rows.
    for (int row = 1; row < 6; ++row) {
        RunSeconds(5);
        EXPECT_FLOAT_EQ(BoardCell().y, row);
    }
    const float bank = BoardCell().x;
    RunSeconds(Atmosphere().stadiumAnimatedBoards->FlashRate + 0.01f);
    // The bank is 0 or 1, so the old and the new add up to 1 only if it has changed, whichever
    // came first.
    EXPECT_EQ(BoardCell().x + bank, 1) << "flashed to the other bank";

    RunSeconds(2.87f);
    EXPECT_EQ(BoardCell().x, 1);
    // Half way between rows 6 and 7, so the flag is caught in the middle of its roll. Five seconds
    // later the cycle is back at row 0.
    EXPECT_NEAR(BoardCell().y, 6.5f, 0.03f);
    RunSeconds(5);
    EXPECT_EQ(BoardCell().y, 0);
}

TEST_F(StadiumTest, BoardsPassOverTheFlagsOfATeamWithoutOne) {
    Atmosphere().stadiumAnimatedBoards->ShowVertical = false;
    // Six rows of 5 seconds end at 30, so a second later the flag would be rolling if it were not
    // passed over.
    RunSeconds(31);
    EXPECT_EQ(BoardCell().y, 0);
}

TEST_F(StadiumTest, JumbotronPlaysItsClipOnceAndThenItsAdverts) {
    Part("Jumbotron2").SetActive(true);
    // Numbers the cells row by row: column 4 of row 0 is frame 4, and column 7 of row 7 is frame
    // 63, the last.
    const auto frame = [&] { return Engine::Dot(Cell("Jumbotron2/Screens", {8, 8}), {1, 8}); };
    RunFrames(2);
    EXPECT_EQ(frame(), 4);
    RunSeconds(8);
    // The clip has run out and rests on its last frame until the adverts take over.
    EXPECT_EQ(frame(), 63);
    // Each advert gets ten seconds, and after the fourth the series begins again.
    for (const int advert : {0, 1, 2, 3, 0}) {
        RunSeconds(10);
        EXPECT_EQ(frame(), advert);
    }
}

TEST_F(StadiumTest, TheBoardsTakeTheAdvertsOfTheGeneratorThatLoadsThem) {
    // The generator and its texture name have to exist before the stadium is loaded, since the
    // boards take their adverts while loading.
    Engine::Instantiate("match/generator").GetComponent<MatchGenerator>()->AdBoardTextureName =
        "ads_wg";
    Load();
    RunFrames();
    EXPECT_EQ(RendererOf("Rink/Adverts").SharedMaterial()->MainTexture()->AssetName(), "ads_wg");
}

TEST_F(StadiumTest, TournamentAdvertsReachEveryBoardButNotTheSharedMaterial) {
    auto& swap = *stadium->Object().GetComponent<AdBoardTextureSwap>();
    const auto usual = RendererOf("Rink/Adverts").SharedMaterial();
    for (const char* nothing : {"", "no_such_sheet"}) swap.SetAdBoardTexture(nothing);
    // A name without a sheet behind it must leave the very same material in place, not an equal
    // copy.
    EXPECT_EQ(RendererOf("Rink/Adverts").SharedMaterial(), usual);

    swap.SetAdBoardTexture("ads_wg");
    for (const char* board : {"Rink/Adverts", "Rink/EndScreens", "Building/Ribbon"}) {
        EXPECT_EQ(RendererOf(board).SharedMaterial()->MainTexture()->AssetName(), "ads_wg");
    }
    // The old material must keep its texture. The swap therefore has to give the boards a material
    // of their own, or whatever else uses the shared one would change too.
    EXPECT_EQ(usual->MainTexture()->AssetName(), "board_adverts");
}

TEST_F(StadiumTest, RecolouringPassesOverAnEmptyList) {
    constexpr Engine::Color kRed{1, 0, 0, 1};
    // With no primary renderers the black has nowhere to go: the boards stay white, and the
    // secondary list must still be coloured.
    Atmosphere().stadiumRecoloring->PrimaryRecolorRenderers.clear();
    Atmosphere().stadiumRecoloring->SetColorsOnRecolorRenderers(Engine::kBlack, kRed);
    EXPECT_EQ(RendererOf("Building/Secondary").SharedMaterial()->GetColor("_Tint"), kRed);
    EXPECT_EQ(RendererOf("Rink/Boards").SharedMaterial()->GetColor("_Tint"), Engine::kWhite);
}

TEST_F(StadiumTest, GlassSettlesInTwoRealSecondsAndASecondBlowStartsItAgain) {
    const auto intensity = [&] { return Property("Rink/Glass", "_Intensity").x; };
    // Game time stands still for the whole test, so the glass can settle only if it counts real
    // time.
    Engine::Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(intensity(), 0);
    Atmosphere().glassWobble->SetImpact({13, 1, 5}, {6, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(intensity(), 0.5f, 0.01f);

    Atmosphere().glassWobble->SetImpact({-13, 1, 0}, {-4, 0, 0});
    RunFrames();
    // The second blow comes when the first is half spent. It must start again from full strength,
    // and one frame of a two second fade costs less than 0.01.
    EXPECT_GT(intensity(), 0.98f);
    EXPECT_EQ(Property("Rink/Glass", "_ImpactPoint").x, -13);
    RunSeconds(2);
    EXPECT_EQ(intensity(), 0);
}

TEST_F(StadiumTest, GoalSpotlightFlipsEveryTwentiethFrame) {
    GoalSpotlight& spotlight = *SpotlightOf(*stadium->teamObjects[0].goal);
    const auto& light = *spotlight.Object().GetComponent<Engine::Renderer>();
    spotlight.Enable();
    for (int frame = 1; frame <= 60; ++frame) {
        RunFrames();
        // Integer division makes the spells: 1 to 19 gives 0 and dark, 20 to 39 gives 1 and lit,
        // 40 to 59 gives 2 and dark, and 60 is lit again.
        ASSERT_EQ(light.IsEnabled(), frame / 20 % 2 == 1) << frame;
    }
    // Frame 60 left it lit, so Disable has to put it out as well as stop the flipping.
    spotlight.Disable();
    RunSeconds(1);
    EXPECT_FALSE(light.IsEnabled());
}

TEST_F(StadiumTest, AWeakDeviceFillsEveryOtherSocket) {
    // Looks the group up on each call, because the beams counted the second time belong to a newly
    // loaded stadium.
    const auto beams = [&] {
        return Part("LightShow/SweepingBeams").GetComponentsInChildren<StadiumLightBeam>().size();
    };
    EXPECT_EQ(beams(), 12u) << "VeryHigh falls back to the sequence of High";
    Engine::Quality().SetLevel(0);
    // The sockets are filled when the stadium loads, so the lower quality shows only after loading
    // again.
    Load();
    EXPECT_EQ(beams(), 6u);
}

TEST_F(StadiumTest, MatchLightsPutOutOnlyTheSpecialKindsOfBeam) {
    // Both groups are allowed during a match, so any difference between them comes from their
    // kinds of beam.
    for (const char* group : {"LightShow/SweepingBeams", "LightShow/OverTheStands"}) {
        Part(group).GetComponent<StadiumLightGroup>()->ActiveDuringMatch = true;
    }
    Atmosphere().stadiumLightManager->StopLights();
    Atmosphere().stadiumLightManager->PlayMatchLights();
    EXPECT_TRUE(Part("LightShow/SweepingBeams").GetComponentInChildren<StadiumLightBeam>());
    EXPECT_FALSE(Part("LightShow/OverTheStands").GetComponentInChildren<StadiumLightBeam>());
    // This group was not marked as active during a match, so it is switched off as a whole.
    EXPECT_FALSE(Part("LightShow/FollowSpots").IsActiveSelf());
}

TEST_F(StadiumTest, OnlyALampThatTheCameraLooksIntoDazzlesIt) {
    Engine::SceneObject& camera = stadium->camera->Object();
    const Engine::SceneObject& lamp = Part("HouseLights/Lamps/3");
    camera.SetPosition({0, 2, 0});
    camera.LookAt(lamp.Position());
    RunFrames();
    const Engine::Mesh& glows = *RendererOf("HouseLights").SharedMesh;
    // Four corners are a single quad, so of the lamps only the one being looked at has a glow.
    ASSERT_EQ(glows.Positions.size(), 4u);
    EXPECT_NEAR(Engine::Distance(glows.Positions[0], glows.Positions[1]), 24, 0.01f);
    // Copied as a number, because lamp is a reference and its scale changes once the camera turns
    // away.
    const float largest = lamp.LocalScale().x;

    // Turning by 20 is enough to take the lamp out of the line of sight, so the glow has to vanish
    // and the lamp itself to shrink.
    camera.SetRotation(camera.Rotation() * Engine::FromEuler(20, 0, 0));
    RunFrames();
    EXPECT_TRUE(glows.Indices.empty());
    EXPECT_LT(lamp.LocalScale().x, largest);
}

}  // namespace
}  // namespace HockeyBase
