// Moments of the stadium that depend on what happened just before.

#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "fixtures/match_test.h"
#include "match/rink/stadium.h"
#include "presentation/atmosphere/lighting/stadium_realtime_lighting.h"
#include "presentation/atmosphere/stadium/crowd.h"
#include "presentation/atmosphere/stadium/stadium_atmosphere.h"
#include "presentation/audio/match_audio.h"

namespace HockeyBase {
namespace {

using Mood = Crowd::ExcitementLevel;

class ArenaInAMatchTest : public Testing::MatchTest {
protected:
    // Both settings have to be in place before a test brings up its match, because the generator
    // builds the match from them.
    ArenaInAMatchTest() {
        generator->StadiumSceneName = "stadium_02_ai";
        generator->AudioTemplate = Engine::Resources::LoadTemplate("audio/match_audio");
    }

    Stadium& Arena() const { return *match->GetStadium(); }
    StadiumRealtimeLighting& Lighting() const { return *AtmosphereOf(*match).realtimeLighting; }
    Engine::SceneObject& Part(std::string_view path) const { return *Arena().Object().Find(path); }
    Engine::Renderer& RendererOf(std::string_view path) const {
        return *Part(path).GetComponent<Engine::Renderer>();
    }
    MatchAudio& Sounds() const { return *match->Object().GetComponentInChildren<MatchAudio>(); }
    // A channel counts only while it plays, so a clip still assigned to a silent one is not heard.
    bool Hears(const MatchAudio::Clip& clip) const {
        return std::ranges::any_of(Sounds().Channels, [&](const Engine::AudioSource* channel) {
            return channel->IsPlaying() && channel->Clip == clip;
        });
    }
};

TEST_F(ArenaInAMatchTest, ASeatedCrowdDoesNotLeapUpWhenTheVisitorsScoreFirst) {
    StartStagedPlay();
    GivePuck(Home(), {0, -15});
    // Lets the crowd settle first, so that whatever it does next comes from the goal.
    ASSERT_TRUE(RunUntil([&] { return AtmosphereOf(*match).crowd->Excitement == Mood::Idle; }, 12));
    Score(Away());
    ASSERT_EQ(Lighting().CurrentLighting(), &Lighting().GoalLighting);
    // The lights do change for the visitors' goal, yet the drawn crowd must still be in its seated
    // state, 0.
    EXPECT_EQ(RendererOf("Building/Crowd").SharedMaterial()->GetFloat("_StateFrom"), 0);
}

TEST_F(ArenaInAMatchTest, TheOrganFadesOutAsPlayStartsAndItsChannelGetsItsVolumeBack) {
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.PrepareFaceoff"));
    // The organ may play whichever of these clips was picked, so hearing one of them is enough.
    EXPECT_TRUE(std::ranges::any_of(Sounds().AudioClipPrepareFaceoff,
                                    [&](const auto& clip) { return Hears(clip); }));
    const Engine::AudioSource& channel = *Sounds().Channels[0];
    StartPlay();
    RunSeconds(1);
    // Half the volume after one second means a fade of about two seconds, which is over by the
    // checks at 2.2.
    EXPECT_NEAR(channel.Volume, Sounds().VolumePrepareFaceoff / 2, 0.05f);
    RunSeconds(1.2f);
    EXPECT_FALSE(channel.IsPlaying());
    // The volume has to return once the clip has stopped, or the next sound on this channel would
    // start silent.
    EXPECT_EQ(channel.Volume, Sounds().VolumePrepareFaceoff);
}

TEST_F(ArenaInAMatchTest, AHardStopSpraysAndScrapesButAGlideDoesNot) {
    StartStagedPlay();
    Player& skater = Home();
    const auto& spray = *skater.Object().GetComponentInChildren<Engine::ParticleSystem>();
    const auto sounds = skater.Object().GetComponents<Engine::AudioSource>();
    // Kept outside the lambda, so the second run goes on up the ice from where the first one
    // ended, at about -4.4.
    Engine::Vector2 position(5, -20);
    // Moves him by hand, a sixtieth of a second per frame: 90 frames at a steady 8, then 30 of
    // braking. Reports whether spray and scraping were ever there together while he braked.
    const auto brakeFromEight = [&](float deceleration) {
        bool spraysAndScrapes = false;
        for (int frame = -90; frame < 30; ++frame) {
            // By the last frame a deceleration of 16 leaves about 0.27 of the 8, while 3 still
            // leaves 6.55. The outer maximum keeps a harder stop from sending him backwards.
            position.y += std::max(0.0f, 8 - deceleration * std::max(frame, 0) / 60) / 60;
            Place(skater, position);
            RunFrames();
            spraysAndScrapes |= frame > 0 && !spray.Particles().empty() &&
                                std::ranges::any_of(sounds, &Engine::AudioSource::IsPlaying);
        }
        return spraysAndScrapes;
    };
    EXPECT_FALSE(brakeFromEight(3));
    EXPECT_TRUE(brakeFromEight(16));
}

}  // namespace
}  // namespace HockeyBase
