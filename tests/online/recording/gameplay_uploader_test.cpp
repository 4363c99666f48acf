/*
 * Tests the component that fetches the recording settings from the server and names the
 * installation. Its settings limit which core loops the recorder accepts, so a test waits for them
 * before it starts a recording. Answers are also handed in directly to show which are refused.
 */
#include "online/recording/gameplay_uploader.h"

#include "engine/scene/scene_object.h"
#include "online/online_test.h"
#include "online/recording/gameplay_recorder.h"

namespace {

using namespace WexmoorPackages::Analytics;

class GameplayUploaderTest : public Testing::OnlineTest {
protected:
    static GameplayUploader& MakeUploader() {
        return Engine::SceneObject::Create("Uploader").AddComponent<GameplayUploader>();
    }
};

TEST_F(GameplayUploaderTest, NoMatchIsRecordedFromTheServersLimitOn) {
    GameplayUploader& uploader = MakeUploader();
    Await([&] { return uploader.HasServerSettings(); });
    EXPECT_EQ(uploader.CoreLoopLimit(), 4);
    auto& recorder = Engine::SceneObject::Create("Recorder").AddComponent<GameplayRecorder>();
    // The limit itself is excluded: with a limit of 4, loop 3 is the last one recorded.
    EXPECT_FALSE(recorder.StartRecording(4));
    EXPECT_TRUE(recorder.StartRecording(3));

    // An answer without success changes nothing.
    EXPECT_FALSE(uploader.ProcessJson("csuxmetrics", "getGameplayRecordingSettings",
                                      R"({"Success": false, "CoreLoopLimit": 0})"));
    EXPECT_FALSE(uploader.ProcessJson("csuserfiles", "getGameplayRecordingSettings",
                                      R"({"Success": true, "CoreLoopLimit": 0})"));
    EXPECT_EQ(uploader.CoreLoopLimit(), 4);
}

TEST_F(GameplayUploaderTest, AnAnswerWithoutSuccessIsAskedAgainOnlyAfterTheRetryInterval) {
    GameplayUploader& uploader = MakeUploader();
    // Handing in the failed answer before a frame has run makes it the first answer the uploader
    // sees. Its retry interval is longer than the 25 seconds below.
    uploader.ProcessJson("csuxmetrics", "getGameplayRecordingSettings", R"({"Success": false})");
    RunSeconds(25);
    EXPECT_FALSE(uploader.IsAskingForSettings());
    EXPECT_FALSE(uploader.HasServerSettings());
    Await([&] { return uploader.HasServerSettings(); });
}

TEST_F(GameplayUploaderTest, OneInstallationKeepsItsIdentity) {
    // Kept as a copy, because the uploader it came from does not outlast the restart. 36
    // characters are 32 hexadecimal digits and four hyphens.
    const std::string first = MakeUploader().InstallationId();
    EXPECT_EQ(first.size(), 36u);
    Restart();
    EXPECT_EQ(MakeUploader().InstallationId(), first);
}

}  // namespace
