/*
 * Runs the crowd's sound component forward in time and checks the volume and playing state of its
 * sources. The fixture builds a new component for each test, which calls its methods directly and
 * then advances time. Adverts reach it by another path, through AdProvider's static events.
 */
#include "presentation/audio/crowd_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "online/adverts/ad_provider.h"
#include "support/application_test.h"

using Online::AdProvider;

namespace HockeyBase {
namespace {

class CrowdAudioTest : public Testing::ApplicationTest {
protected:
    bool Chants() const {
        return std::ranges::any_of(crowd.incidental,
                                   [](auto source) { return source->IsPlaying(); });
    }

    CrowdAudio& crowd = *Engine::Instantiate("audio/crowd_audio").GetComponent<CrowdAudio>();
};

TEST_F(CrowdAudioTest, BedsCrossFadeInRealTimeWhileChantsWaitForPlay) {
    Engine::Time::SetScale(0);
    crowd.StartAmbient();
    crowd.UpdateAmbientBlend(0.5f);
    RunSeconds(0.25f);
    // The game's time scale is 0 here, so a volume that has risen at all shows that the fade
    // counts real time.
    EXPECT_NEAR(crowd.ambient->Volume, 0.25f, 0.02f);
    RunSeconds(11);
    EXPECT_FLOAT_EQ(crowd.ambient->Volume, 0.4f);
    EXPECT_FLOAT_EQ(crowd.ambientAway->Volume, 0.5f);
    EXPECT_FALSE(Chants());

    Engine::Time::SetScale(1);
    EXPECT_TRUE(RunUntil([&] { return Chants(); }, 10.1f));
}

TEST_F(CrowdAudioTest, AChantThatFallsDueDuringACheerIsLeftOut) {
    // Scripted draws fix when the chant falls due, so the test can demand silence for 13.9 seconds
    // and a chant within the next 0.3.
    Engine::Random::Script({0, 0, 0, 0});
    crowd.StartAmbient();
    crowd.OnTrigger(CrowdAudio::AudioTrigger::Celebration);
    EXPECT_FALSE(RunUntil([&] { return Chants(); }, 13.9f));
    EXPECT_TRUE(RunUntil([&] { return Chants(); }, 0.3f));
}

TEST_F(CrowdAudioTest, ACheerIsNotStartedAgain) {
    crowd.OnTrigger(CrowdAudio::AudioTrigger::Celebration);
    // Half a second of the cheer is left. Unless the second trigger restarts it, it has ended 0.1
    // seconds before the check.
    RunSeconds(crowd.cheer->Clip->Length() - 0.5f);
    crowd.OnTrigger(CrowdAudio::AudioTrigger::Celebration);
    RunSeconds(0.6f);
    EXPECT_FALSE(crowd.cheer->IsPlaying());
}

TEST_F(CrowdAudioTest, AnAdvertStopsEverythingAndTheBedsReturnFromSilence) {
    crowd.StartAmbient();
    crowd.UpdateAmbientBlend(1);
    crowd.OnTrigger(CrowdAudio::AudioTrigger::Exclamation);
    RunSeconds(1);
    AdProvider::AdStarting()(nullptr);
    EXPECT_FALSE(crowd.ambient->IsPlaying() || crowd.ambientAway->IsPlaying() ||
                 crowd.oh->IsPlaying());
    AdProvider::AdFinishing()(nullptr, AdProvider::AdFinishResult::kShownNoReward);
    EXPECT_TRUE(crowd.ambient->IsPlaying() && crowd.ambientAway->IsPlaying());
    // No frame has run since the advert finished, so the fade has not begun to lift the bed.
    EXPECT_EQ(crowd.ambient->Volume, 0);
}

}  // namespace
}  // namespace HockeyBase
