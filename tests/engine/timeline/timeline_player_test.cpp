/*
 * Checks which callbacks a timeline player makes as its time passes, jumps, pauses and ends. The
 * fixture puts three clips on one track; the playables they create write a line to a shared diary
 * for each callback, as does the stop event. A test moves the player, runs a frame with Step and
 * compares the lines, so both the calls and their order count.
 */
#include "engine/timeline/timeline_player.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/application_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

struct NotingPlayable : PlayableBehaviour {
    // Keeps a reference to the diary, which must therefore outlive the playable.
    NotingPlayable(std::string called, Diary& lines) : name(std::move(called)), diary(lines) {}

    void OnPlay() override { diary.push_back(name + " play"); }
    void OnPause() override { diary.push_back(name + " pause"); }
    void PrepareFrame(const ClipTime& time) override {
        diary.push_back(fmt::format("{} at {:.2f}", name, time.time));
    }
    void ProcessFrame(Component* binding) override {
        diary.push_back(name + (binding ? " bound" : " unbound"));
    }

    std::string name;
    Diary& diary;
};

struct NotingClip : TimelineClip {
    std::unique_ptr<PlayableBehaviour> CreatePlayable(const TimelinePlayer&) const override {
        return std::make_unique<NotingPlayable>(name, *diary);
    }

    std::string name;
    Diary* diary = nullptr;
};

class TimelinePlayerTest : public Testing::ApplicationTest {
protected:
    TimelinePlayerTest() : player(SceneObject::Create("Timeline").AddComponent<TimelinePlayer>()) {
        player.asset = std::make_shared<PlayableAsset>();
        player.asset->tracks = {track};
        // No clip sets a length, so the tests lean on the default: 1.5 must fall in B alone, and
        // 2.99 just before the end of C.
        for (const auto& [name, start] : {std::pair{"A", 0.0}, {"B", 1.0}, {"C", 2.0}}) {
            auto clip = std::make_shared<NotingClip>();
            clip->name = name;
            clip->start = start;
            clip->diary = &diary;
            track->clips.push_back(clip);
        }
        player.OnStopped.Add(nullptr, [this] { diary.push_back("stopped"); });
    }
    // Ends the application while the diary still exists. Members are destroyed before the base
    // class, so leaving this to the base could let late callbacks write to a dead diary.
    ~TimelinePlayerTest() override { Shutdown(); }

    Diary Step() {
        RunFrames();
        // Empties the diary as it returns it, so each expectation sees only the lines since the
        // last one.
        return std::exchange(diary, {});
    }

    Diary diary;
    std::shared_ptr<TimelineTrack> track = std::make_shared<TimelineTrack>();
    TimelinePlayer& player;
};

TEST_F(TimelinePlayerTest, AJumpPausesWhatItLeavesAndPassesOverTheRest) {
    player.Play();
    EXPECT_THAT(Step(), ElementsAre("A play", "A at 0.00", "A unbound"));
    player.Bind(*track, &player);
    player.SetTime(2.5);
    // Times are counted from the clip's start: 2.5 - 2 = 0.50. B was jumped over and leaves no
    // line.
    EXPECT_THAT(Step(), ElementsAre("A pause", "C play", "C at 0.50", "C bound"));
}

TEST_F(TimelinePlayerTest, RunsOnGameTimeAndStopsOnceAtItsEnd) {
    player.SetTime(2.99);
    player.Play();
    // With game time stopped, ten frames must not carry the player past the end.
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_TRUE(player.IsPlaying());

    Time::SetScale(1);
    diary.clear();
    EXPECT_THAT(Step(), ElementsAre("C pause", "stopped"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TimelinePlayerTest, PausingEndsTheClipAndResumingBeginsItAgain) {
    player.SetTime(1.5);
    player.Play();
    // Drops the lines of B's start, so that the next check sees the pause alone.
    Step();
    player.Pause();
    EXPECT_THAT(Step(), ElementsAre("B pause"));
    player.Play();
    EXPECT_THAT(Step(), ElementsAre("B play", "B at 0.50", "B unbound"));
}

}  // namespace
}  // namespace Engine
