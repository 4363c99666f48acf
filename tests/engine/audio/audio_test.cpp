/*
 * Plays generated tones through one source and checks timing, mixing and the keeping of samples,
 * then checks the wave format by itself. Timing tests need no output, as sources advance with the
 * frames; where loudness matters, a recording output is drained once per frame and its peak
 * compared.
 */
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/application_test.h"

namespace Engine {
namespace {

// A sine with a peak of 12000, well inside 16 bits. One sample per step makes the clip last the
// given time.
Wave Tone(float seconds) {
    Wave wave;
    for (int i = 0; i < seconds * wave.sampleRate; ++i) {
        wave.samples.push_back(static_cast<std::int16_t>(12000 * std::sin(i * 0.06)));
    }
    return wave;
}

class AudioTest : public Testing::ApplicationTest {
protected:
    // The source is a member with an initializer, so it exists before this body runs.
    AudioTest() { source.Clip = std::make_shared<AudioClip>(Tone(1)); }

    /// The peak of the last tenth of a second out of two.
    int Loudness(AudioOutput& output) {
        Wave wave;
        for (int frame = 0; frame < 12; ++frame) {
            // The first six frames are thrown away, so a change made just before the call does not
            // count in the peak.
            if (frame == 6) wave.samples.clear();
            RunFrames();
            output.Record(Time::kFixedDelta, wave);
        }
        return std::ranges::max(wave.samples);
    }

    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, ClipsTakeTheirRealTimeWithoutADeviceAndWhileTheGameIsPaused) {
    Time::SetScale(0);
    source.Play();
    RunSeconds(0.6f);
    // Paused at 0.6 s of a one-second clip. The five seconds do not count: play resumes at 0.6, is
    // still on at 0.9 and has ended by 1.1.
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunSeconds(5);
    source.Play();
    RunSeconds(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndDoNotLoop) {
    source.Loop = true;
    source.PlayOneShot(source.Clip);
    source.PlayOneShot(std::make_shared<AudioClip>(Tone(0.1f)));
    RunSeconds(0.9f);
    // The short tone ended long ago, but the long one still sounds. Loop is set and yet has no
    // effect on either.
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, SnapshotsBlendOnFromWhereTheMixerStands) {
    AudioMixerSnapshot quiet;
    quiet.Music = 0;
    quiet.TransitionTo(1);
    RunSeconds(0.5f);
    EXPECT_NEAR(AudioMixer::GroupVolume(AudioGroup::Music), 0.5f, 0.02f);
    EXPECT_EQ(AudioMixer::GroupVolume(AudioGroup::Effects), 1);

    AudioMixerSnapshot().TransitionTo(1);
    RunSeconds(0.5f);
    // The second blend starts at the 0.5 reached so far and is halfway to 1. Starting from the
    // first target, 0, would give 0.5.
    EXPECT_NEAR(AudioMixer::GroupVolume(AudioGroup::Music), 0.75f, 0.02f);
}

TEST_F(AudioTest, TheMixFollowsSourceGroupAndListenerVolumes) {
    AudioOutput output(AudioOutput::Kind::Recording);
    source.Loop = true;
    source.Play();
    const int full = Loudness(output);
    ASSERT_GT(full, 4000);

    source.Volume = 0.5f;
    AudioMixerSnapshot half;
    half.Effects = 0.5f;
    half.TransitionTo(0);
    // Half the source volume times half the group volume is a quarter; a transition of 0 seconds
    // applies at once.
    EXPECT_NEAR(Loudness(output), full / 4, full / 50);

    AudioListener::SetVolume(0);
    EXPECT_LE(Loudness(output), 2);
}

TEST_F(AudioTest, AFilesSamplesGoOnceTheDeviceHasThemAndComeBackFromTheFile) {
    AudioOutput output(AudioOutput::Kind::Recording);
    const Wave tone = Tone(1);
    tone.Save(scratch.Path() / "tone.wav");
    const auto file = std::make_shared<AudioClip>(tone, scratch.Path() / "tone.wav");
    const auto inMemory = std::make_shared<AudioClip>(tone);
    source.Loop = true;
    for (const auto& clip : {file, inMemory}) {
        source.Clip = clip;
        source.Play();
        EXPECT_GT(Loudness(output), 4000);
        source.Stop();
    }
    // Samples that can be read again from a file are dropped, while a clip without one must keep
    // its only copy. This is checked before GetWave, which needs the samples back.
    EXPECT_FALSE(file->HoldsSamples());
    EXPECT_TRUE(inMemory->HoldsSamples());
    EXPECT_EQ(file->GetWave().samples, tone.samples);
    EXPECT_EQ(file->Length(), tone.Seconds());
}

TEST(WaveTest, ReadsWhatItWritesAndRefusesWhatIsCutShort) {
    const Wave wave{22050, 2, {1, -2, 32767, -32768}};
    const std::vector<std::uint8_t> bytes = wave.Encode();
    const Wave read = Wave::Decode(bytes);
    EXPECT_EQ(read.samples, wave.samples);
    // Four samples in two channels are two moments of sound.
    EXPECT_EQ(read.Seconds(), 2 / 22050.0f);
    for (std::size_t kept = 0; kept < bytes.size(); ++kept) {
        EXPECT_THROW(Wave::Decode(std::span(bytes).first(kept)), std::runtime_error) << kept;
    }
}

}  // namespace
}  // namespace Engine
