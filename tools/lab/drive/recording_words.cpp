// Gameplay recordings, fetched back from the stand-in server for testers.

#include <fmt/format.h>

#include <fstream>

#include "engine/serial/json.h"
#include "lab/drive/command.h"
#include "online/files/cs_user_files.h"
#include "online/recording/gameplay_uploader.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/file_transfers.h"
#include "sdk/core/rpc.h"
#include "sdk/core/server_testing.h"

namespace Lab {
namespace {

using namespace WexmoorPackages::Analytics;

const DriveCommand kWifi("wifi off|on",
                         "Keeps the network but not over Wi-Fi, so that recordings wait; or gives "
                         "Wi-Fi back",
                         [](Driver&, Words& words) {
                             // Only the exact word `on` gives Wi-Fi back, and each other word
                             // takes it away. A line without a word throws in Next.
                             Tolvane::Cloud::ServerTesting::SetWifi(words.Next() == "on");
                         });

/// The newest of this user's recordings in the store; none if there is none.
std::optional<std::string> NewestRecording(Driver& driver) {
    namespace UserFiles = Cloud::Rpc::CSUserFiles;
    // One file is asked for and the first name is taken as it comes, with no sorting here, so
    // "newest" rests on the order in which the store lists the files.
    UserFiles::RpcRequestListFilesForCurrentUser request;
    request.FileFilter.SetPathFilter("^gameplayrecording/");
    request.MaxFiles = 1;
    request.UseTemporaryLocation = false;
    Tolvane::Cloud::RPC<UserFiles::RpcRequestListFilesForCurrentUser> call(
        UserFiles::kRpcClassName, UserFiles::kRpcMethodListFilesForCurrentUser, request, true);
    // The call is sent here and answered while the driver runs the game, so `call` has to stay
    // alive until RunUntil returns.
    const Engine::Wait done = call.Connect();
    constexpr int kPatience = 600;
    // A timeout and a failed call end as an empty store does, with no name, and save-recording
    // then reports that there is no recording.
    if (!driver.RunUntil(done.condition, kPatience) || call.IsAnyError()) return std::nullopt;
    // A reply without a body is read as an empty object, so that the parser still gets valid JSON.
    const auto files = Engine::FromJson<UserFiles::RpcResponseListFilesForCurrentUser>(
        call.JSONResponse().value_or("{}"));
    if (files.FileList.empty()) return std::nullopt;
    return files.FileList.front();
}

const DriveCommand kSaveRecording(
    "save-recording NAME",
    "Writes the newest recording in the store to NAME.rec in the output folder; `hockey-lab "
    "recording` prints it",
    [](Driver& driver, Words& words) {
        // The name is read before anything is fetched, so a line without one throws at once.
        const std::string name = words.Next();
        const std::optional<std::string> newest = NewestRecording(driver);
        if (!newest) throw std::runtime_error("there is no recording in the store");
        Tolvane::Cloud::Files::UserFileDownloader download(
            Tolvane::Cloud::CloudServices::CurrentUserID().value_or(""), *newest, false);
        const Engine::Wait done = download.Connect();
        constexpr int kPatience = 600;
        // Here a timeout or an HTTP error throws, unlike in the listing, because the store has
        // just named this file.
        if (!driver.RunUntil(done.condition, kPatience) || download.IsHTTPError())
            throw std::runtime_error("the store did not answer");
        // A download without data becomes an empty vector, and an empty file is then written.
        const auto bytes = download.ReceivedData().value_or(std::vector<uint8_t>());
        std::filesystem::create_directories(driver.Options.outFolder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is printed. Binary mode keeps the bytes from being changed as
        // line ends.
        std::ofstream(driver.Options.outFolder / (name + ".rec"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        fmt::print("{}\n", (driver.Options.outFolder / (name + ".rec")).string());
    });

const DriveCondition kRecordingsWaiting("recordings-waiting",
                                        "The uploader holds recordings that it has not sent yet",
                                        [](Driver&, Words&) -> Test {
                                            // The uploader is looked up at each test and not
                                            // captured, since it may appear only after the
                                            // condition was read. While there is none, nothing
                                            // counts as waiting.
                                            return [] {
                                                const GameplayUploader* uploader =
                                                    GameplayUploader::Instance();
                                                return uploader &&
                                                       uploader->Uploads().areRequestsPending();
                                            };
                                        });

}  // namespace
}  // namespace Lab
