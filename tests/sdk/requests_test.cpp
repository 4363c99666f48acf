#include "engine/content/files.h"
#include "sdk/core/file_transfers.h"
#include "sdk/core/rpc.h"
#include "sdk/sdk_test.h"

namespace Testing {

namespace {

using namespace Tolvane::Cloud;
using namespace Tolvane::Cloud::Files;

class RequestsTest : public SdkTest {
protected:
    template <class T>
    void Complete(T& request) {
        const Engine::Wait wait = request.Connect();
        // Connecting only starts the request; its answer needs frames to run, so it cannot be done
        // yet.
        EXPECT_FALSE(request.IsDone());
        ASSERT_TRUE(RunUntil(wait.condition, 40));
    }
    std::string Ask(const char* className, const char* method, const char* json) {
        RemoteProcedureCall call(className, method, json, true);
        Complete(call);
        // The first kind of failure that applies names the result, and the response is read only
        // when none does.
        return call.IsHTTPError()   ? "http"
               : call.IsError()     ? "server"
               : call.IsCancelled() ? "cancelled"
                                    : call.JSONResponse().value();
    }
    std::string Report(const char* json = "{}") {
        return Ask("csdevicequalitysettings", "reportDeviceInfo", json);
    }
};

TEST_F(RequestsTest, EachWayOfFailingIsToldApart) {
    EXPECT_EQ(Ask("csnothing", "atAll", "{}"), "server");
    EXPECT_EQ(Report("not json"), "server");
    EXPECT_EQ(Report(R"({"GfxDeviceName": 7})"), "server");
    // The fault is set for the next request alone, so it is armed again before each case that
    // needs one.
    Native::tolvaneSimulation_failNext(Native::SimulatedOperation::Request,
                                       Native::SimulatedFault::Cancellation);
    EXPECT_EQ(Report(), "cancelled");
    Native::tolvaneSimulation_failNext(Native::SimulatedOperation::Request,
                                       Native::SimulatedFault::NoAnswer);
    EXPECT_EQ(Report(), "http");
    Native::tolvaneSimulation_setOffline(true);
    EXPECT_EQ(Report(), "http");

    RPC<Diary> unmade(nullptr, "method", std::nullopt);
    // A call without a class name throws on connecting, yet ends as done and cancelled, so code
    // that waits for it is not left waiting.
    EXPECT_THROW(unmade.Connect(), std::runtime_error);
    EXPECT_TRUE(unmade.IsDone() && unmade.IsCancelled());
}

TEST_F(RequestsTest, TheServerTellsASoftwareRendererFromAGraphicsProcessor) {
    // The delimiter j is needed because the text itself contains a closing bracket followed by a
    // quote, which would end a plain raw string.
    EXPECT_THAT(Report(R"j({"GfxDeviceName": "LLVMpipe (256 bits)"})j"),
                HasSubstr(R"("Benchmark":200,)"));
    EXPECT_THAT(Report(R"({"GfxDeviceName": "Kestrel 900"})"), HasSubstr(R"("Benchmark":80000,)"));
}

TEST_F(RequestsTest, OneUserDownloadsWhatAnotherUploaded) {
    // Includes a zero and a byte that is not valid UTF-8, so treating the picture as text anywhere
    // would show.
    const std::vector<uint8_t> picture = {0x89, 0, 0xFF, 7};
    UserFileUploader upload("profilepic/picture.png", true, picture);
    Complete(upload);
    const std::string owner = User();

    UseDevice("tablet");
    // Same owner and name, but the last argument differs from the one used for the upload, so the
    // second download gets the NoSuchKey answer as its text.
    UserFileDownloader found(owner, "profilepic/picture.png", true),
        missing(owner, "profilepic/picture.png", false);
    EXPECT_EQ(found.ReceivedData(), std::nullopt);
    Complete(found);
    Complete(missing);
    EXPECT_EQ(found.ReceivedData(), picture);
    EXPECT_EQ(found.RequestUserID(), User());
    EXPECT_THAT(missing.ReceivedString().value(), HasSubstr("<Code>NoSuchKey</Code>"));

    const char* filter =
        R"({"FileFilter": {"HasPathFilter": true, "PathFilter": "picture\\.png"}})";
    EXPECT_THAT(Ask("csuserfiles", "listFilesForAllUsers", filter), HasSubstr(owner));
    // The tablet's user has uploaded nothing, so the same filter finds the picture among all users
    // and nothing among the user's own files.
    EXPECT_THAT(Ask("csuserfiles", "listFilesForCurrentUser", filter),
                HasSubstr(R"("FileList":[])"));
}

TEST_F(RequestsTest, AContentDownloadWritesAFileAndCannotLeaveItsFolder) {
    const std::string output = scratch.Path() / "news.txt";
    // Both downloads name the same output file. The one that climbs out of the folder has to fail
    // first, and the text found at the end is that of the news.
    ContentFileDownloader escape("../catalogue.yaml", output), news("news.txt", output);
    Complete(escape);
    EXPECT_TRUE(escape.IsHTTPError());
    Complete(news);
    EXPECT_EQ(Engine::ReadTextFile(output), "Puck drop at seven.\n");
}

}  // namespace

}  // namespace Testing
