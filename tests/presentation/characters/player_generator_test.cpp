/*
 * Builds skaters and goalies from content templates and checks the merged meshes, bones, kit
 * textures, shadows and bench poses that result. The fixture holds one player's data and one kit;
 * a test alters the data or a generator first and then calls Build, which generates a definition
 * and merges it onto a body. The results are then read from that body by object name, such as
 * Kit_LOD1. The last two tests drive the shadow and bench components directly, without Build.
 */
#include "presentation/characters/player_generator.h"

#include <set>

#include "engine/content/resources.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderers/lod_group.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "players/player_data.h"
#include "presentation/characters/bench_player_bake.h"
#include "support/application_test.h"

namespace HockeyBase {
namespace {

using Engine::SceneObject;
using Engine::SkinnedMeshRenderer;
using Engine::Vector4;

class PlayerGeneratorTest : public Testing::ApplicationTest {
protected:
    // Each call instantiates another generator, so a test that alters one keeps the reference and
    // passes it to the first Build; the second Build makes its own.
    static PlayerGenerator& Generator(const std::string& role) {
        return *Engine::Instantiate("characters/" + role + "_generator")
                    .GetComponent<PlayerGenerator>();
    }

    SceneObject& Build(PlayerGenerator& generator, SceneObject& body) {
        generator.GenerateAndCombineMeshes(*generator.GenerateDefinition(data, 0, kit, kit, kit),
                                           body);
        return body;
    }
    SceneObject& Build(const std::string& role) {
        return Build(Generator(role), Engine::Instantiate("characters/studio_" + role));
    }

    PlayerData data;
    MaterialList kit{Engine::Resources::Require<Engine::Material>("characters/materials/kit")};
};

// The builder passes over what it cannot find, so a wrong name would only show as a missing head.
TEST_F(PlayerGeneratorTest, EveryAppearanceNamesPartsThatTheModelHas) {
    const SceneObject& model =
        *Engine::Resources::LoadTemplate(Generator("skater").ModelTemplateName);
    PlayerAppearance looks;
    // Counts through 384 combinations as a number with mixed digits, where each divisor is the
    // product of the ranges before it: 2, 8, 32, 96. For i = 101 that gives face 1, head 50 % 4 =
    // 2, hair 1 + 12 % 4 = 1, facial hair 3 % 3 = 0 and hair colour 1 % count. A face with fewer
    // than four hair colours meets some of them twice.
    for (int i = 0; i < 2 * 4 * 4 * 3 * 4; ++i) {
        looks.FaceType = static_cast<PlayerAppearance::ModelGroup>(i % 2);
        looks.HeadModel = i / 2 % 4;
        looks.HairStyle = 1 + i / 8 % 4;
        looks.FacialHair = static_cast<PlayerAppearance::FacialHairType>(i / 32 % 3);
        looks.HairColour = i / 96 % PlayerAppearance::GetHairColours(looks.FaceType);
        for (const std::string& path : looks.SkinPartPaths()) {
            ASSERT_TRUE(model.Find(path + "_LOD0") && model.Find(path + "_LOD3")) << path;
        }
    }
    looks = {.HeadModel = 2,
             .HairStyle = 3,
             .FacialHair = PlayerAppearance::FacialHairType::LongBeard,
             .HairColour = 1};
    EXPECT_EQ(looks.SkinPartPaths(), (std::vector<std::string>{"p01_back_c/p01_back_c_head_07",
                                                               "p01_back_c/p01_back_c_hair_10"}));
}

TEST_F(PlayerGeneratorTest, EachLevelHasItsGroupsAndKeepsToItsTriangles) {
    constexpr std::size_t kMostTriangles[] = {5000, 2500, 1200, 500};
    data.Appearance.HairStyle = 3;
    for (const bool isGoalie : {false, true}) {
        data.position = isGoalie ? PlayerPosition::Goalie : PlayerPosition::Center;
        const auto& levels =
            Build(isGoalie ? "goalie" : "skater").GetComponent<Engine::LodGroup>()->Levels;
        ASSERT_EQ(levels.size(), 4u);
        for (int level = 0; level < 4; ++level) {
            // Kit and skin; a goalie's pads and mask; a skater's visor, only from close up.
            EXPECT_EQ(levels[level].Renderers.size(), isGoalie ? 4u : level == 0 ? 3u : 2u);
            std::size_t triangles = 0;
            for (Engine::Renderer* renderer : levels[level].Renderers) {
                // The cast is unchecked, so every renderer in a level, visor and pads included,
                // has to be a skinned one.
                const auto& mesh = *static_cast<SkinnedMeshRenderer*>(renderer)->SharedMesh;
                EXPECT_FALSE(mesh.Indices.empty()) << renderer->Object().Name();
                triangles += mesh.Indices.size() / 3;
            }
            EXPECT_LE(triangles, kMostTriangles[level]) << "level " << level;
        }
    }
}

TEST_F(PlayerGeneratorTest, MergedPartsShareBoneSlotsAndStayWhereTheyWereModelled) {
    auto& merged = *Build("skater").Find("Kit_LOD1")->GetComponent<SkinnedMeshRenderer>();
    // A set drops repeats, so equal sizes mean that no bone fills two slots.
    const std::set<SceneObject*> distinct(merged.Bones.begin(), merged.Bones.end());
    EXPECT_EQ(distinct.size(), merged.Bones.size());

    // Nothing has been animated yet, so baking the skin should give back the modelled vertices. A
    // wrong bind pose or bone index after the merge would move them.
    Engine::Mesh atRest;
    merged.BakeMesh(atRest);
    for (std::size_t i = 0; i < atRest.Positions.size(); ++i) {
        ASSERT_LT(Engine::Distance(atRest.Positions[i], merged.SharedMesh->Positions[i]), 1e-3f)
            << i;
    }
}

TEST_F(PlayerGeneratorTest, AChildBecomesItsBoneOnlyIfAMeshUsesThatBone) {
    auto& generator = Generator("skater");
    generator.TargetBoneNames = {"Bip001 L Calf", "PuckBone"};
    SceneObject& body = Engine::Instantiate("characters/studio_skater");
    SceneObject& calf = SceneObject::Create("Bip001 L Calf", &body);
    SceneObject& puck = SceneObject::Create("PuckBone", &body);
    Build(generator, body);
    // Comparing addresses shows that the child itself now sits in the skeleton, not a new bone of
    // the same name. The unused PuckBone child stays directly under the body, and the skeleton has
    // a PuckBone of its own.
    EXPECT_EQ(body.Find("Bip001/Bip001 Pelvis/Bip001 L Thigh/Bip001 L Calf"), &calf);
    EXPECT_EQ(puck.Parent(), &body);
    EXPECT_TRUE(body.Find("Bip001/PuckBone"));
    EXPECT_FALSE(body.FindDescendant("GoalieStick"));
    EXPECT_EQ(body.Find("Bip001")->Children().at(0)->Name(), "Bip001 Pelvis");
}

TEST_F(PlayerGeneratorTest, AnUnknownHeadGivesAnEmptyMeshAndNoError) {
    data.Appearance.HeadModel = 2'147'483'647;
    data.Appearance.SkinToneOverlay = -5;
    EXPECT_TRUE(Build("skater")
                    .Find("Skin_LOD0")
                    ->GetComponent<SkinnedMeshRenderer>()
                    ->SharedMesh->Indices.empty());
}

TEST_F(PlayerGeneratorTest, PicksHisCellsOfTheTeamSheetOrHisDigits) {
    auto& generator = Generator("skater");
    const auto cells = generator.GeneratePlayerKitPropertyBlock(data, 9, *kit[0]);
    // Times 1024 the fractions become pixels: width, height, then the offset of the cell, with y
    // counted from the bottom. With six cells of 170 to a row, index 9 is column 3 of the second
    // row: x = 510, y = 1024 - 304 = 720.
    EXPECT_EQ(*cells.FindVector("_OverlayTex_ST") * 1024.0f,
              Vector4(170, 152, 3 * 170, 1024 - 2 * 152));
    // These cells are 256 by 64, four to a row, below the first 608 = 4 * 152 pixels. Index 9 = 2
    // * 4 + 1 is column 1 of the third row, so y = 1024 - 608 - 192 = 224.
    EXPECT_EQ(*cells.FindVector("_OverlayBST") * 1024.0f,
              Vector4(256, 64, 256, 1024 - 608 - 3 * 64));

    // With the flag off the number is made from digits. For 42 the expected x is 4 / 10 and z is 2
    // / 10 + 0.05; for 7 both follow the one digit, 0.7 and 0.75.
    generator.UseNewMeshCombinations = false;
    for (const auto& [number, offsets] :
         {std::pair(7, Vector4(0.7f, 0.5f, 0.75f, 0.5f)), {42, Vector4(0.4f, 0, 0.25f, 0)}}) {
        data.ShirtNumber = number;
        const auto digits = generator.GeneratePlayerKitPropertyBlock(data, 0, *kit[0]);
        EXPECT_LT(Engine::Distance(*digits.FindVector("_RemapOffset"), offsets), 1e-5f) << number;
    }
}

TEST_F(PlayerGeneratorTest, TheShadowIsASecondPassOnGoodDevicesAndACardOnWeakOnes) {
    // Level 0 is the weak device here, with a Shadow child and one kit material. Level 3 has no
    // such child but a second material for the shadow pass.
    for (const int level : {0, 3}) {
        Engine::Quality().SetLevel(level);
        const SceneObject& body = Build("skater");
        EXPECT_EQ(body.Find("Shadow") != nullptr, level == 0);
        EXPECT_EQ(body.Find("Kit_LOD2")->GetComponent<Engine::Renderer>()->Materials.size(),
                  level == 0 ? 1u : 2u);
    }
    // Light falling at 45 degrees goes as far sideways as down, so from height 2 it lands 2 away.
    // Level light never comes down to the ice, and the answer expected for it is 0.
    EXPECT_FLOAT_EQ(
        CharacterShadow::calculateLightDistance(2, Engine::Normalized(Engine::Vector3(0, -1, 1))),
        2);
    EXPECT_EQ(CharacterShadow::calculateLightDistance(2, Engine::kForward), 0);
}

TEST_F(PlayerGeneratorTest, TheNightFanLiesOnTheIceAndIsAddedOnce) {
    SceneObject& body = SceneObject::Create("Body");
    const SceneObject* card = Engine::Resources::LoadTemplate("characters/blob_shadow");
    CharacterShadow shadow;
    for (int i = 0; i < 2; ++i) {
        shadow.AddCharacterShadow(body, {}, {}, CharacterShadow::DevicePerformance::PerformanceHigh,
                                  false, card, card, false);
    }
    ASSERT_EQ(body.Children().size(), 1u);
    const Engine::Mesh& fan = *body.GetComponentInChildren<Engine::MeshRenderer>()->SharedMesh;
    EXPECT_EQ(fan.Indices.size(), 24u);
    EXPECT_LT(Engine::Distance(fan.Positions.at(0), Engine::Vector3(1.532f, 0, 1.346f)), 1e-3f);
}

TEST_F(PlayerGeneratorTest, ABenchFreezesSeatedPosesOnce) {
    auto& bake =
        *Engine::Instantiate("characters/bench_skater_bake").GetComponent<BenchPlayerBake>();
    bake.Initialise();
    // This is a copy, so the second Initialise cannot change what it is compared with.
    const auto first = bake.BakedMeshes;
    RunFrames();
    bake.Initialise();
    EXPECT_EQ(bake.BakedMeshes, first);
    ASSERT_EQ(std::ssize(first), bake.SampleCount);
    EXPECT_NEAR(first[0].at(1)->GetBounds().Max().y, 1.4f, 0.15f) << "the head of someone sitting";
    EXPECT_FALSE(bake.Object().GetComponentInChildren<SkinnedMeshRenderer>());
}

}  // namespace
}  // namespace HockeyBase
