/*
 * Checks how user files are uploaded, downloaded and listed. A test puts requests in the queue of
 * the uploader or downloader, a pump starts a routine if the pacing allows one, and running frames
 * lets that routine call back a component that notes what arrived. Queues and notes live in that
 * one component, made anew for each test, so a request has to be put before it is pumped, and
 * frames run before results are read. Listing goes past the queues, as a remote call answered in
 * JSON.
 */
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/serial/json.h"
#include "online/files/cs_user_files.h"
#include "online/files/rpc_user_file_downloader.h"
#include "online/files/rpc_user_file_uploader.h"
#include "online/online_test.h"
#include "sdk/core/rpc.h"

namespace {

using namespace Cloud::Rpc;

// The result holds a value even for empty text, which the MD5 checks at the end tell apart from
// having no bytes at all.
FileBytes BytesOf(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

/// Owns an uploader and a downloader, and notes what they deliver.
class Transfers : public Engine::Component,
                  public IRpcUserFileUploaderInterface,
                  public IRpcUserFileDownloaderInterface {
public:
    bool UserFileUploadComplete(const std::string& type,
                                const RpcUserFileUploaderDataObject& upload) override {
        // The type is the name given to UploadData, so file "b" sent by PumpUpload is noted as
        // "Test:b".
        uploaded.push_back(type + ":" + upload.Filename);
        return true;
    }
    bool UserFileDownloadComplete(const std::string&, const RpcUserFileDownloadDataObject&,
                                  const std::vector<uint8_t>& bytes) override {
        // Bytes become a string through its iterator constructor, so results compare directly with
        // literals.
        downloaded.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
    void PumpUpload() {
        if (!uploader.shouldMakeRequest()) return;
        // Marked before the routine starts, so the uploader already counts as busy when the
        // routine takes its first step.
        uploader.setRequestInProgress();
        StartRoutine(uploader.UploadData("Test", this));
    }
    void PumpDownload() {
        if (!downloader.shouldMakeRequest()) return;
        downloader.setRequestInProgress();
        StartRoutine(downloader.DownloadData("Test", this));
    }

    // Tests that need another request after a failure run 31 seconds, one more than the 30 given
    // here.
    RpcUserFileUploader uploader{RpcUserFileUploaderType::kQueuedRequest, 30};
    RpcUserFileDownloader downloader{30};
    std::vector<std::string> uploaded, downloaded;
};

}  // namespace

// Has to stand outside the unnamed namespace, which is closed above and opened again below for it.
// Transfers can still be named here because the enclosing scope sees its members.
ENGINE_TYPE(Transfers, Engine::Component);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = TransferPacing::RequestState;

class UserFilesTest : public Testing::OnlineTest {
protected:
    Transfers& transfers = Engine::SceneObject::Create("Transfers").AddComponent<Transfers>();

    void Upload(const std::string& path, std::string_view content, bool temporary = false) {
        transfers.uploader.putRequestData({"", path, temporary, BytesOf(content)});
    }
    void FinishUpload() {
        transfers.PumpUpload();
        // An empty queue is accepted here only while the last state is still kNotStarted. A failed
        // assertion leaves just this helper, so the calling test goes on without the ten frames.
        ASSERT_TRUE(transfers.uploader.LastRequestState() == State::kNotStarted ||
                    !transfers.uploader.PendingRequests().empty());
        RunFrames(10);
    }
    void Download(const std::string& user, const std::string& path, bool temporary = false) {
        transfers.downloader.putRequestData({"", user, path, temporary});
        // Starts at most one request, the one at the head, which need not be the one just put if
        // an earlier one was kept.
        transfers.PumpDownload();
        RunFrames(10);
    }
    // A call that brings no response yields the word "error", which is what the out-of-range
    // requests further down expect.
    std::string List(const std::string& json) {
        Tolvane::Cloud::RemoteProcedureCall call(
            CSUserFiles::kRpcClassName, CSUserFiles::kRpcMethodListFilesForAllUsers, json, true);
        const Engine::Wait wait = call.Connect();
        Await(wait.condition);
        return call.JSONResponse().value_or("error");
    }
};

TEST_F(UserFilesTest, AReplacementWaitsUnlessItHoldsTheSameBytes) {
    for (const bool same : {false, true}) {
        // A new uploader drops whatever the previous round left waiting. In the first round that
        // is "second", which is therefore never sent.
        transfers.uploader = RpcUserFileUploader(RpcUserFileUploaderType::kSingleReplaceable, 30);
        Upload("league/data", "first");
        transfers.PumpUpload();
        Upload("league/data", same ? "first" : "second");
        RunFrames(10);
        // With different bytes the replacement is still pending after the first upload ends; with
        // the same bytes there is nothing left to send.
        EXPECT_EQ(transfers.uploader.areRequestsPending(), !same) << same;
    }
    transfers.PumpUpload();
    RunFrames(10);
    Download(User(), "league/data");
    // The round with equal bytes ran last and nothing was pending after it, so the store still
    // holds "first".
    EXPECT_THAT(transfers.downloaded, ElementsAre("first"));
}

TEST_F(UserFilesTest, ASecondUploadIsIgnoredWhileOneWaitsWithoutOverwriting) {
    transfers.uploader = RpcUserFileUploader(RpcUserFileUploaderType::kSingleNoOverwrite, 30);
    Upload("a", "1");
    Upload("b", "2");
    // The request for "b" is dropped rather than queued or swapped in, so "a" stays at the head.
    ASSERT_EQ(transfers.uploader.PendingRequests().size(), 1u);
    EXPECT_EQ(transfers.uploader.getRequestData().Filename, "a");
}

TEST_F(UserFilesTest, AFailedUploadIsDroppedAndHoldsBackTheNext) {
    Upload("a", "1");
    Upload("b", "2");
    FailNext(Outcome::HttpError);
    FinishUpload();
    EXPECT_EQ(transfers.uploader.LastRequestState(), State::kFailed);
    ASSERT_EQ(transfers.uploader.PendingRequests().size(), 1u);
    // Only "a" left the queue. "b" is ready but held back until the delay after the failure has
    // passed.
    EXPECT_FALSE(transfers.uploader.shouldMakeRequest());
    RunSeconds(31);
    FinishUpload();
    // The failed "a" does not appear, so a failure does not reach the completion callback.
    EXPECT_THAT(transfers.uploaded, ElementsAre("Test:b"));
}

TEST_F(UserFilesTest, AMissingFileIsDroppedAndAnHttpErrorTriedAgainAtTheHead) {
    Download(User(), "nowhere");
    EXPECT_FALSE(transfers.downloader.areRequestsPending());
    EXPECT_THAT(transfers.downloaded, IsEmpty());

    Upload("here", "found");
    FinishUpload();
    // The missing file also counts as a request made, so the delay is sat out before the next
    // download.
    RunSeconds(31);
    // Armed only after the upload has finished, or the upload would take the error meant for the
    // download.
    FailNext(Outcome::HttpError);
    Download(User(), "here");
    transfers.downloader.putRequestData({"", User(), "nowhere", false});
    // The request that met the HTTP error kept its place, so the new one queues behind it and
    // "here" is tried again first.
    EXPECT_EQ(transfers.downloader.getRequestData().Filename, "here");
    RunSeconds(31);
    transfers.PumpDownload();
    RunFrames(10);
    EXPECT_THAT(transfers.downloaded, ElementsAre("found"));
}

TEST_F(UserFilesTest, TheTemporaryAndPersistentAreasAreApart) {
    Upload("pic", "kept", false);
    FinishUpload();
    Upload("pic", "for now", true);
    FinishUpload();
    Download(User(), "pic", true);
    Download(User(), "pic", false);
    // Both uploads use the path "pic". In a shared area the second would have replaced the first,
    // and both downloads would give "for now".
    EXPECT_THAT(transfers.downloaded, ElementsAre("for now", "kept"));
}

TEST_F(UserFilesTest, PathsAndUsersStayInsideTheStore) {
    // The length is passed because a constructor that reads up to the NUL would keep only "a".
    const std::string kNul("a\0b", 3);
    for (const std::string& path :
         {std::string("../escape"), std::string("/etc/passwd"), std::string("a/../../b"),
          std::string("a\\b"), std::string("a//b"), std::string("./a"), kNul}) {
        Upload(path, "x");
        FinishUpload();
        EXPECT_EQ(transfers.uploader.LastRequestState(), State::kFailed) << path;
    }
    for (const std::string& user : {std::string(".."), std::string("../") + User(),
                                    std::string("a/b"), std::string("a\\b"), kNul}) {
        transfers.downloader.putRequestData({"", user, "pic", false});
        transfers.PumpDownload();
        RunFrames(10);
        EXPECT_EQ(transfers.downloader.LastRequestState(), State::kFailed) << user;
        // A fresh downloader carries over neither the failed state nor its delay, so each kFailed
        // comes from that round's own user.
        transfers.downloader = RpcUserFileDownloader(30);
    }
    EXPECT_THAT(transfers.uploaded, IsEmpty());
}

TEST_F(UserFilesTest, OtherUsersFilesAreListedByPatternUpToTheirLimit) {
    for (const char* path : {"profilepic/picture.png", "profilepic/picture.jpg", "notes.txt"})
        Upload(path, "x", true);
    // Each call sends one request, so three queued files need three calls.
    for (int i = 0; i < 3; ++i) FinishUpload();

    CSUserFiles::RpcRequestListFilesForAllUsers request;
    // The dots are escaped to match literally, so the two pictures match and notes.txt does not.
    request.FileFilter.SetPathFilter(R"(profilepic/picture(?:\.png|\.jpg))");
    const auto all = Engine::FromJson<CSUserFiles::RpcResponseListFilesForAllUsers>(
        List(Engine::ToJson(request)));
    EXPECT_TRUE(all.Success);
    EXPECT_EQ(all.FileList.size(), 2u);
    // The user list runs beside the file list with one entry for each file, so the same user comes
    // twice.
    EXPECT_THAT(all.UserList, ElementsAre(User(), User()));

    request.MaxFiles = 1;
    EXPECT_EQ(Engine::FromJson<CSUserFiles::RpcResponseListFilesForAllUsers>(
                  List(Engine::ToJson(request)))
                  .FileList.size(),
              1u);

    // These numbers are far out of range: 1e19 is above the largest signed 64-bit integer, and 3e9
    // above the largest signed 32-bit one, 2147483647. The call has to fail instead of converting
    // them.
    for (const char* hostile :
         {R"({"MaxFiles": 1e300})", R"({"MaxFiles": -1e300})", R"({"MaxFiles": 1e19})",
          R"({"FileFilter": {"HasRelativeDateFilter": true, "DateFilterRelativeDays": 1e300}})",
          R"({"FileFilter": {"HasFileSizeFilter": true, "FileSizeFilterMaximum": 3e9}})"})
        EXPECT_EQ(List(hostile), "error") << hostile;
}

TEST(UserFileBytes, OnlyAnXmlErrorNamingNoSuchKeyIsAMissingFile) {
    const std::string kAnswer = "<?xml version=\"1.0\"?><Error><Code>NoSuchKey</Code></Error>";
    struct Case {
        FileBytes bytes;
        bool missing;
    };
    // Only an answer that starts with the XML mark and names the code counts. One leading space,
    // another error code, a short fragment or no bytes at all must not be taken for a missing
    // file.
    const Case cases[] = {
        {BytesOf(kAnswer), true},
        {std::nullopt, false},
        {BytesOf("<?xml<Error>1234"), false},  // 16 bytes
        {BytesOf(" " + kAnswer), false},
        {BytesOf("<?xml><Error><Code>AccessDenied</Code></Error>"), false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(RpcUserFileDownloader::IsS3NoSuchKeyError(test.bytes), test.missing);
    // No bytes give a marker instead of a digest, while zero bytes give the real MD5 of empty
    // input.
    EXPECT_EQ(CalculateMD5ByteArray(std::nullopt), "<none>");
    EXPECT_EQ(CalculateMD5ByteArray(BytesOf("")), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
