/*
 * Checks which sounds the mixer lets through in the menus, in a match, when muted and around
 * adverts. Start creates a mixer, runs a frame and returns the shared instance, which the tests
 * then tell where the game is. Heard multiplies the listener's volume by a group's, so a zero in
 * either means silence.
 */
#include "presentation/audio/mixer_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "online/adverts/ad_provider.h"
#include "shell/settings/user_settings_accessor.h"
#include "support/application_test.h"

using Shell::UserSettingsAccessor;

using Online::AdProvider;

namespace {

using Engine::AudioGroup;
using HockeyBase::MixerController;

class MixerControllerTest : public Testing::ApplicationTest {
protected:
    MixerController& Start() {
        Engine::Instantiate("audio/mixer");
        RunFrames();
        return *MixerController::Instance();
    }
    static float Heard(AudioGroup group) {
        return Engine::AudioListener::Volume() * Engine::AudioMixer::GroupVolume(group);
    }
};

TEST_F(MixerControllerTest, MutingIsSilentAFifthOfASecondLaterEvenWhilePaused) {
    MixerController& mixer = Start();
    mixer.SetInGame();
    RunSeconds(2.1f);
    EXPECT_EQ(Heard(AudioGroup::Effects), 1);
    EXPECT_EQ(Heard(AudioGroup::Music), 0);

    Engine::Time::SetScale(0);
    mixer.SetMuted(true);
    // At 60 frames a second, 13 frames last about 0.217 seconds, just over the fifth allowed. The
    // time scale is 0, so the fade must not depend on game time.
    RunFrames(13);
    EXPECT_EQ(Engine::AudioMixer::GroupVolume(AudioGroup::Effects), 0);
    EXPECT_EQ(Heard(AudioGroup::None), 0);
}

TEST_F(MixerControllerTest, UnmutingAtOnceCancelsTheSilence) {
    MixerController& mixer = Start();
    mixer.SetInMenu();
    mixer.SetMuted(true);
    // Stops halfway through the mute, so that a silence still pending would show up in the second
    // that follows the unmuting.
    RunSeconds(0.1f);
    mixer.SetMuted(false);
    RunSeconds(1);
    EXPECT_EQ(Heard(AudioGroup::Music), 1);
    EXPECT_TRUE(mixer.MenuMusicSource->IsPlaying());
}

TEST_F(MixerControllerTest, WithSoundOffItOnlyRemembersWhereItIs) {
    UserSettingsAccessor::Instance().SetSoundOn(false);
    MixerController& mixer = Start();
    mixer.SetInMenu();
    RunSeconds(3);
    EXPECT_EQ(Heard(AudioGroup::Music), 0);
    // SetInMenu is not called again, so the music can only come from the place remembered while
    // sound was off.
    mixer.SetMuted(false);
    RunSeconds(0.25f);
    EXPECT_EQ(Heard(AudioGroup::Music), 1);
}

TEST_F(MixerControllerTest, MusicReturnsAfterAnAdvertOnlyInTheMenus) {
    MixerController& mixer = Start();
    const auto playsAfterAnAdvert = [&] {
        AdProvider::AdStarting()(nullptr);
        EXPECT_FALSE(mixer.MenuMusicSource->IsPlaying());
        AdProvider::AdFinishing()(nullptr, AdProvider::AdFinishResult::kShownNoReward);
        // No frame runs after either event, so the handlers themselves must stop and restart the
        // music.
        return mixer.MenuMusicSource->IsPlaying();
    };
    mixer.SetInMenu();
    EXPECT_TRUE(playsAfterAnAdvert());
    mixer.SetInGame();
    EXPECT_FALSE(playsAfterAnAdvert());
}

TEST_F(MixerControllerTest, ASecondOneGivesWayWithoutTouchingTheVolume) {
    MixerController& first = Start();
    EXPECT_EQ(&Start(), &first);
    EXPECT_EQ(Engine::AudioListener::Volume(), 1);
}

}  // namespace
