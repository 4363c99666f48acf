/*
 * Checks that ParticlePlayers on a screen share the three bursts of its particle canvas, and that
 * a player without a canvas reports errors. The screen is written as content and instantiated, so
 * the players find the canvas the way they would in a real screen.
 */
#include "presentation/atmosphere/effects/particle_canvas.h"

#include "engine/render/renderers/particle_system.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "support/application_test.h"

namespace {

using Engine::SceneObject;
using HockeyBase::ParticlePlayer;
using ParticleCanvasTest = Testing::ApplicationTest;

TEST_F(ParticleCanvasTest, TheFourthBurstRestartsTheFirstWithItsOwnSettings) {
    WriteContent("screen.yaml", R"(
components: {Canvas: {}}
children:
  - {name: Bursts, from: effects/particle_canvas}
  - name: Plain
    components: {RectTransform: {Size: [100, 100], Position: [-300, 0]}, ParticlePlayer: {}}
  - name: Sparse
    components:
      RectTransform: {Size: [100, 100], Position: [300, 100]}
      ParticlePlayer: {OverrideMaxParticles: true, MaxParticles: 4}
)");
    SceneObject& screen = Engine::Instantiate("screen");
    RunFrames();
    // Three triggers from Plain occupy the three bursts, so the one from Sparse has to take over
    // the first.
    for (const char* control : {"Plain", "Plain", "Plain", "Sparse"}) {
        screen.Find(control)->GetComponent<ParticlePlayer>()->OnShowParticleTrigger();
        RunFrames();
    }

    const auto bursts = screen.GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(bursts.size(), 3u);
    EXPECT_EQ(bursts[0]->Particles().size(), 4u);
    // The limit of 4 belongs to Sparse alone, so a burst that Plain started must still hold more.
    EXPECT_GT(bursts[1]->Particles().size(), 4u);
    EXPECT_LT(Engine::Distance(bursts[0]->Object().Position(),
                               Engine::UI::RectTransform::Of(*screen.Find("Sparse")).WorldCenter()),
              0.1f);
}

TEST_F(ParticleCanvasTest, APlayerWithoutACanvasSaysSo) {
    // Both messages have to be announced before the player exists, since either may come as soon
    // as he looks for his canvas.
    ExpectError("Couldn't find ParticleController");
    ExpectError("SetupParticleCanvasAccess failed!");
    auto& player = SceneObject::Create("Button").AddComponent<ParticlePlayer>();
    RunFrames();
    player.OnShowParticleTrigger();
}

}  // namespace
