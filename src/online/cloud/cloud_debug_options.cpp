#include "sdk/core/cloud_services.h"
#include "sdk/core/server_testing.h"
#include "shell/debug/debug_options.h"

using Shell::DebugOptions;

namespace Online {

// What another device or the cloud's operators can do to this one's account, so that testers can
// bring up the hub's cloud popups from a desk.
namespace {

using Tolvane::Cloud::ServerTesting;

const DebugOptions::Registration kCloudRoads({
    {.category = "Cloud",
     .name = "Newer Save Elsewhere",
     .sort = 9,
     .press = [] { ServerTesting::PlayOnAnotherDevice(true); }},
    {.category = "Cloud",
     .name = "Opened Elsewhere",
     .sort = 10,
     .press = [] { ServerTesting::PlayOnAnotherDevice(false); }},
    {.category = "Cloud",
     .name = "Require Update",
     .sort = 11,
     .press =
         [] {
             ServerTesting::RequireVersion("99.0");
             Tolvane::Cloud::CloudServices::SyncImmediately();
         }},
    {.category = "Cloud",
     .name = "Accept Any Version",
     .sort = 12,
     .press = [] { ServerTesting::RequireVersion(""); }},
});

}  // namespace

}  // namespace Online
