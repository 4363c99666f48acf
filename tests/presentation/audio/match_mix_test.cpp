// What comes out of the speakers during a match.

#include <numeric>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/content/resources.h"
#include "engine/scene/instantiate.h"
#include "fixtures/match_test.h"
#include "presentation/audio/match_audio.h"
#include "presentation/audio/mixer_controller.h"

namespace HockeyBase {
namespace {

using Samples = std::vector<float>;

// Records what a match plays and searches the mixed samples for the openings of known clips.
class MatchMixTest : public Testing::MatchTest {
protected:
    MatchMixTest() {
        generator->StadiumSceneName = "stadium_01";
        generator->AudioTemplate = Engine::Resources::LoadTemplate("audio/match_audio");
    }

    void Record(float seconds) {
        // Each recording replaces the last, so Peak and Heard judge only the latest stretch.
        mix.samples.clear();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            output.Record(1.0f / 60, mix);
        }
    }

    int Peak() const {
        const auto [lowest, highest] = std::ranges::minmax(mix.samples);
        // Negating the lowest sample lets a deep trough count like a high crest. The recording
        // must not be empty, as minmax needs at least one element.
        return std::max<int>(-lowest, highest);
    }

    /// The first channel at the recording's rate. Differences leave out the crowd's rumble.
    Samples Slopes(const Engine::Wave& wave) const {
        // Source samples passed for each recorded one. A clip at half the recording's rate gives
        // 0.5, so every second value is interpolated midway between two of its samples.
        const double step = static_cast<double>(wave.sampleRate) / mix.sampleRate;
        Samples samples;
        for (double at = 0; at + 1 < wave.samples.size() / wave.channels; at += step) {
            const std::size_t whole = at;
            samples.push_back(std::lerp(wave.samples[whole * wave.channels],
                                        wave.samples[(whole + 1) * wave.channels], at - whole));
        }
        // The first element stays a plain sample, since it has no predecessor to subtract.
        std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
        return samples;
    }

    /// Whether the recording holds the sound's opening, begun on some frame. Full volume is 0.6.
    bool Heard(std::string_view name, float leastGain = 0.33f) const {
        constexpr std::size_t kOpening = 8000, kMostLatency = 100;  // samples
        const Samples all = Slopes(mix);
        const Samples sound = Slopes(Engine::Resources::Load<Engine::AudioClip>(name)->GetWave());
        // Reads kOpening values from both pointers unchecked, so a clip must yield at least 8000
        // slopes. The search loop's bound protects the recording's side, and a recording too short
        // for it counts as not heard.
        const auto dot = [](const float* a, const float* b) {
            return std::transform_reduce(a, a + kOpening, b, 0.0f);
        };
        // Dividing by the sound's product with itself turns a match into a gain. If the recording
        // holds the sound at 0.6, the product is 0.6 times own and the score is 0.6.
        const float own = dot(sound.data(), sound.data());
        float best = 0;
        for (std::size_t frame = 0; frame + kOpening + kMostLatency < all.size();
             frame += mix.sampleRate / 60) {
            // Sounds start on frame boundaries but may come out slightly late, so 100 offsets are
            // tried after each one.
            for (std::size_t late = 0; late < kMostLatency; ++late)
                best = std::max(best, dot(&all[frame + late], sound.data()) / own);
        }
        return best > leastGain;
    }

    Engine::AudioOutput output{Engine::AudioOutput::Kind::Recording};
    Engine::Wave mix;
};

TEST_F(MatchMixTest, ThePuckSoundsOfWhatItStrikes) {
    const struct {
        const char* sound;
        Engine::Vector3 from, velocity;
    } hits[] = {{"sounds/puck_boards", {-11, 0.7f, 0}, {-20, 0, 0}},
                {"sounds/puck_glass", {-11, 1.4f, 0}, {-20, 0, 0}},
                {"sounds/puck_frame", {0.96f, 0.6f, 25}, {0, 0, 20}}};
    StartStagedPlay();
    for (const auto& hit : hits) {
        // Three seconds with the puck at rest keep the previous strike from ringing on into the
        // next recording.
        Launch({}, {});
        Record(3);
        Launch(hit.from, hit.velocity);
        Record(0.4f);
        // Every strike is checked against all three sounds, so a wrong sound fails the test as
        // surely as a missing one.
        for (const auto& other : hits)
            EXPECT_EQ(Heard(other.sound), &other == &hit) << other.sound << " for " << hit.sound;
    }
}

TEST_F(MatchMixTest, AGoalAWhistleAndThePeriodsEndAreHeardAtOnceAndLeaveHeadroom) {
    StartStagedPlay();
    Record(4);
    EXPECT_GT(Peak(), 2000) << "the crowd";
    GivePuck(Home(), {0, 20});
    Launch({0, 0, 23}, {0, 1, 30});
    Record(0.5f);
    EXPECT_TRUE(Heard("sounds/goal_horn"));
    EXPECT_TRUE(Heard("sounds/whistle"));
    EXPECT_FALSE(Heard("sounds/period_end"));
    Record(3);
    EXPECT_LT(Peak(), 30000);

    StartStagedPlay();
    Record(4);
    // Less than one frame is left, so the period ends as soon as the clock next advances.
    clock->remainingTime = 0.001f;
    Record(0.4f);
    EXPECT_TRUE(Heard("sounds/period_end"));
    EXPECT_FALSE(Heard("sounds/goal_horn"));
}

TEST_F(MatchMixTest, PlayIsFullOfSkatesAndSticks) {
    Generate();
    ASSERT_TRUE(RunToState("Period.OutOfPlay.Faceoff"));
    Record(12);
    EXPECT_TRUE(Heard("sounds/stick_pass"));
    // Either scrape will do, and at 0.15 each needs less than half the usual gain.
    EXPECT_TRUE(Heard("sounds/scrape_1", 0.15f) || Heard("sounds/scrape_2", 0.15f));
}

TEST_F(MatchMixTest, TheMenusMixerLivesOnToOpenTheMatchsSoundAndToMuteIt) {
    Engine::Instantiate("audio/mixer");
    MixerController::Instance()->SetInTransition();
    StartPlay();
    ASSERT_TRUE(MixerController::Instance());
    MixerController::Instance()->SetInGame();
    Record(2);
    EXPECT_GT(Peak(), 2000);
    MixerController::Instance()->SetMuted(true);
    // Takes up the fade to silence. The next recording discards these 14 frames, so the peak is
    // measured on muted sound alone.
    Record(0.22f);
    Record(2);
    EXPECT_LE(Peak(), 2) << "no more than dither";
}

}  // namespace
}  // namespace HockeyBase
