// Gameplay recordings, fetched back from the stand-in server for testers.

#include <fstream>

#include "engine/scene/scenes.h"
#include "lab/drive/command.h"
#include "online/recording/gameplay_recorder.h"
#include "online/recording/gameplay_uploader.h"
#include "sdk/core/cloud_services.h"
#include "sdk/core/file_transfers.h"

namespace Lab {
namespace {

using namespace WexmoorPackages::Analytics;

const DriveCommand kSaveRecording(
    "save-recording NAME CORELOOP BLOCK",
    "Writes the uploaded recording of that match and block to NAME.rec in the output folder; "
    "`hockey-lab recording` prints it",
    [](Driver& driver, Words& words) {
        const std::string name = words.Next();
        const int coreLoop = std::stoi(words.Next()), block = std::stoi(words.Next());
        const GameplayUploader* uploader = GameplayUploader::Instance();
        if (!uploader) throw std::runtime_error("there is no gameplay uploader");
        Tolvane::Cloud::Files::UserFileDownloader download(
            Tolvane::Cloud::CloudServices::CurrentUserID().value_or(""),
            uploader->FileNameOf(coreLoop, block), false);
        const Engine::Wait done = download.Connect();
        constexpr int kPatience = 600;
        if (!driver.RunUntil(done.condition, kPatience))
            throw std::runtime_error("the store did not answer");
        const auto bytes = download.ReceivedData();
        const std::string text = download.ReceivedString().value_or("");
        if (!bytes || text.find("<Code>NoSuchKey</Code>") != text.npos)
            throw std::runtime_error("there is no such recording in the store");
        std::ofstream(driver.Options.outFolder / (name + ".rec"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()),
                   static_cast<std::streamsize>(bytes->size()));
    });

}  // namespace
}  // namespace Lab
