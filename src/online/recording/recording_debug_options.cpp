// The debug console's view of gameplay recordings.

#include "engine/scene/instantiate.h"
#include "online/recording/gameplay_uploader.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOption;
using Shell::DebugOptions;

namespace WexmoorPackages::Analytics {

namespace {

// A namespace-scope object, so the options are registered during static initialisation without a
// call from elsewhere. The read functions look the uploader up afresh each time and show "-" while
// there is none.
const DebugOptions::Registration kRecordingOptions({
    {.category = "Recording",
     .name = "Record Test Path",
     .press = [] { Engine::Instantiate("online/recording/recording_test"); }},
    {.category = "Recording",
     .name = "Waiting Uploads",
     .kind = DebugOption::Kind::Readout,
     .sort = 1,
     .read =
         [] {
             const GameplayUploader* uploader = GameplayUploader::Instance();
             return uploader ? std::to_string(uploader->Uploads().PendingRequests().size())
                             : std::string("-");
         }},
    {.category = "Recording",
     .name = "Core Loop Limit",
     .kind = DebugOption::Kind::Readout,
     .sort = 1,
     .read =
         [] {
             const GameplayUploader* uploader = GameplayUploader::Instance();
             if (!uploader) return std::string("-");
             // Before the server has answered, this is the limit stored by an earlier run or the
             // default, which the suffix makes plain.
             return std::to_string(uploader->CoreLoopLimit()) +
                    (uploader->HasServerSettings() ? "" : " (not yet from the server)");
         }},
    {.category = "Recording",
     .name = "Installation",
     .kind = DebugOption::Kind::Readout,
     .sort = 1,
     .read =
         [] {
             const GameplayUploader* uploader = GameplayUploader::Instance();
             // The same id follows "gameplayrecording/" in the uploaded file names, so it can be
             // used to find this device's recordings.
             return uploader ? uploader->InstallationId() : std::string("-");
         }},
});

}  // namespace

}  // namespace WexmoorPackages::Analytics
