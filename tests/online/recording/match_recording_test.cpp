/*
 * Plays part of a real match and checks the recording that arrives in the user's online store
 * against the play itself. The test notes the puck's position after every engine frame, leaves the
 * match, and lets the upload go out once Wi-Fi is back. It then downloads the file, decodes it and
 * looks for each recorded puck position among the noted ones just before that frame's time.
 */
#include <gmock/gmock.h>

#include "controls/input/game_controls.h"
#include "engine/scene/scenes.h"
#include "fixtures/front_end_test.h"
#include "match/rink/puck.h"
#include "match/states/match_state_manager.h"
#include "online/recording/gameplay_recorder.h"
#include "online/recording/gameplay_uploader.h"
#include "online/recording/recording_reader.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/file_transfers.h"
#include "sdk/core/server_testing.h"

namespace {

using namespace WexmoorPackages::Analytics;
using testing::Contains;
using testing::IsSupersetOf;
using Tolvane::Cloud::ServerTesting;

class MatchRecordingTest : public Testing::FrontEndTest {
protected:
    /// What the store holds under that name; nothing if it is not there.
    std::optional<GameplayRecording> Stored(const std::string& name) {
        // Needs a signed-in user, since value() throws without an ID; the test waits for
        // synchronisation first.
        Tolvane::Cloud::Files::UserFileDownloader download(
            Tolvane::Cloud::CloudServices::CurrentUserID().value(), name, false);
        const Engine::Wait wait = download.Connect();
        EXPECT_TRUE(RunUntil(wait.condition, 10));
        const auto bytes = download.ReceivedData();
        return bytes ? GameplayRecording::Read(*bytes) : std::nullopt;
    }
    static std::string State(const HockeyBase::Match& match) {
        return match.StateManager->StateMachine.CurrentPath();
    }
};

TEST_F(MatchRecordingTest, PlayIsRecordedAndReachesTheStoreAsItWasPlayed) {
    ASSERT_TRUE(RunUntil([] { return Tolvane::Cloud::CloudServices::Synchronised(); }, 30));
    // Wi-Fi is off before the match starts, so the finished recording has to wait in the queue,
    // where the test can observe it.
    ServerTesting::SetWifi(false);
    HockeyBase::Match& match = StartMatch();
    const auto* recorder = Engine::Scenes::FindComponent<GameplayRecorder>();
    ASSERT_TRUE(recorder);
    ASSERT_TRUE(RunUntil([&] { return State(match) == "Period.InPlay"; }, 60));
    // The controls' input reaches the recorder through the feed beside it.
    WexmoorGameControls::GameControls::ActionsTriggeredAction()({"FedByTheControls"});

    // The puck as it was, a sample a frame.
    std::vector<std::pair<float, Engine::Vector3>> played;
    float recorded = 0;
    for (int frame = 0; frame < 8 * 60 && State(match) == "Period.InPlay"; ++frame) {
        RunFrames();
        // Adding up the frame times gives the samples a clock that starts with play, to be
        // compared with the recorded frame times.
        recorded += Engine::Time::Delta();
        played.emplace_back(recorded, match.GetPuck()->Object().Position());
    }
    match.OnExitRequest();
    EXPECT_FALSE(recorder->IsRecordingActive());

    GameplayUploader& uploader = *GameplayUploader::Instance();
    // Block 0, because this is the first recording within its core loop. The name carries the
    // installation's identity, the loop after G and the block after B.
    const std::string name = uploader.FileNameOf(recorder->CoreLoopNumber(), 0);
    EXPECT_THAT(name, testing::MatchesRegex("gameplayrecording/[-0-9a-f]{36}-G[0-9]+-B0"));
    RunSeconds(2);
    EXPECT_TRUE(uploader.Uploads().areRequestsPending()) << "sent without Wi-Fi";
    ServerTesting::SetWifi(true);
    ASSERT_TRUE(RunUntil([&] { return !uploader.Uploads().areRequestsPending(); }, 10));

    const std::optional<GameplayRecording> recording = Stored(name);
    ASSERT_TRUE(recording);
    EXPECT_THAT(recording->entities, IsSupersetOf({"Puck", "HumanCenter", "AIGoalieOrExtra"}));
    EXPECT_THAT(recording->buttons, Contains("FedByTheControls"));
    // The place of the puck in the entity list is also its place in the positions of every frame.
    const auto puck = std::ranges::find(recording->entities, "Puck") - recording->entities.begin();
    // The recorder writes ten frames a second, so eight seconds of play give 80, one more or less
    // depending on where play stops.
    EXPECT_NEAR(recording->frames.size(), recorded * 10, 1);
    for (size_t i = 0; i < recording->frames.size(); ++i) {
        const GameplayRecording::Frame& frame = recording->frames[i];
        // Exactly every tenth frame also means that no extra key frame was needed, so no entity
        // joined late and none moved further than a delta can hold.
        EXPECT_EQ(frame.keyFrame, i % 10 == 0) << i;
        // A frame shows a sample of one of the frames just before its time.
        const auto after = std::ranges::find_if(
            played, [&](const auto& sample) { return sample.first >= frame.time - 1e-4f; });
        // The small allowance in the search above absorbs the rounding of the summed frame times.
        // Without a sample at or after the frame's time, the index below would point past the end.
        ASSERT_TRUE(after != played.end());
        const Engine::Vector3 shown = frame.positions.at(puck);
        float nearest = std::numeric_limits<float>::max();
        const auto last = after - played.begin();
        // Looks at the sample found and up to four before it. The index is signed so that the loop
        // can end below zero for the first frames.
        for (auto index = last; index >= 0 && last - index < 5; --index) {
            const Engine::Vector3 sample = played[static_cast<size_t>(index)].second;
            // The height is set to 0 because the recording keeps the puck's place on the ice only.
            nearest = std::min(nearest, Engine::Distance(shown, {sample.x, 0, sample.z}));
        }
        EXPECT_LT(nearest, 0.01f) << "frame " << i << " at " << frame.time;
    }
    EXPECT_FALSE(recording->frames.back().controlled.empty()) << "nobody under the user's control";
}

}  // namespace
