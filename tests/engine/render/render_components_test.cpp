/*
 * Checks the parts of rendering that need no window: camera hooks and projections, particle
 * counts, the combining of meshes, and the reading of materials and shaders. Each test works on
 * plain values, such as positions, counts and error texts, instead of pixels. Content files are
 * written first and picked up by a restart.
 */
#include <gmock/gmock.h>

#include "engine/content/reading/node.h"
#include "engine/content/resources.h"
#include "engine/render/assets/shader.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "support/application_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RenderComponentsTest : public Testing::ApplicationTest {};

TEST_F(RenderComponentsTest, CameraHooksAndProjectionsWorkWithoutAWindow) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Object().SetPose({3, 8, -12}, FromEuler(30, 20, 0));
    // The right half of the screen, so the conversions below have to allow for a viewport that
    // does not start at 0.
    camera.Viewport = {0.5f, 0, 0.5f, 1};
    std::string hooks;
    camera.OnPreRender.Add(nullptr, [&] { hooks += '<'; });
    camera.OnPostRender.Add(nullptr, [&] { hooks += '>'; });
    RunFrames(2);
    EXPECT_EQ(hooks, "<><>");

    const Vector3 spot{7, 0, 1};
    for (const bool isOrthographic : {false, true}) {
        camera.Orthographic = isOrthographic;
        const Vector3 onScreen = camera.WorldToScreenPoint(spot);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), spot), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // The distance is measured from the ray's own origin, which for an orthographic camera
        // differs from point to point, so one check serves both projections.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, spot)), spot), 1e-3f);
        EXPECT_TRUE(camera.Sees({spot}));
        EXPECT_FALSE(camera.Sees({{3, 8, -14}, Vector3(1)}));
    }
}

TEST_F(RenderComponentsTest, ParticlesKeepTheirRateAndLimitAndRestartWhenShownAgain) {
    auto& spray = SceneObject::Create("Spray").AddComponent<ParticleSystem>();
    spray.EmissionRate = 10;
    spray.Lifetime = Vector2(100);
    spray.MaxParticles = 15;
    // The extra 0.05 seconds keep the count clear of the moment a particle is due. A second later
    // 20 would be out, but the limit holds them at 15.
    RunSeconds(1.05f);
    EXPECT_EQ(spray.Particles().size(), 10u);
    RunSeconds(1);
    EXPECT_EQ(spray.Particles().size(), 15u);

    spray.EmissionRate = 0;
    spray.Burst = 4;
    spray.Loops = false;
    spray.Object().SetActive(false);
    // Showing the object again starts the system afresh: the 15 old particles are gone despite
    // their long lifetime, and the single burst of 4 is not repeated.
    spray.Object().SetActive(true);
    RunSeconds(3);
    EXPECT_EQ(spray.Particles().size(), 4u);
}

TEST_F(RenderComponentsTest, CombiningFillsInWhatAPartLacksAndKeepsMirroredPartsFacingOut) {
    const auto plain = Resources::Require<Mesh>("engine/meshes/quad");
    Mesh coloured = *plain;
    coloured.Colors.assign(4, kBlack);
    Mesh both;
    const Mesh::Part parts[] = {{plain.get()},
                                {&coloured, ComposeMatrix({4, 0, 0}, {}, {-1, 1, 1})}};
    both.Combine(parts);

    ASSERT_EQ(both.Colors.size(), 8u);
    EXPECT_EQ(both.Colors[3], kWhite);
    EXPECT_EQ(both.Colors[4], kBlack);
    // The first quad takes up indices 0 to 5, so the mirrored one starts at 6. Mirroring alone
    // would turn its normal to +z; the order of its corners has to be reversed to keep it at -z.
    const auto corner = [&](int i) { return both.Positions[both.Indices[6 + i]]; };
    EXPECT_LT(Cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0);
    EXPECT_EQ(both.GetBounds().Max().x, 4.5f);
}

TEST_F(RenderComponentsTest, MaterialsBuildOnOneAnotherAndFaultsNameTheirLine) {
    WriteContent("paints/red.yaml", "type: Material\nShader: lit\n_Tint: \"#FF0000\"\n");
    WriteContent("paints/shiny.yaml", "type: Material\nfrom: paints/red\n_Gloss: 0.9\n");
    WriteContent("paints/misspelt.yaml", "type: Material\nShader: lit\n_Tnit: 1\n");
    WriteContent("shaders/odd.shader", "\n#pragma blend sideways\n");
    Restart();

    const auto shiny = Resources::Require<Material>("paints/shiny");
    EXPECT_EQ(shiny->GetColor("_Tint"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shiny->GetFloat("_Gloss"), 0.9f);
    // Red sets no gloss, so this is the shader's default, and the value set in shiny has not
    // leaked back into it.
    EXPECT_EQ(Resources::Require<Material>("paints/red")->GetFloat("_Gloss"), 0.2f);
    EXPECT_THAT([] { Resources::Load<Material>("paints/misspelt"); },
                ThrowsMessage<ContentError>(HasSubstr("misspelt.yaml:3")));
    EXPECT_THAT([] { Shader::Find("odd"); },
                ThrowsMessage<ContentError>(HasSubstr("odd.shader:2")));
}

}  // namespace
}  // namespace Engine
