// The simulated device and network.

#include "backend/api/device.h"
#include "backend/api/simulation.h"
#include "lab/drive/command.h"

namespace Lab {
namespace {

namespace Native = Tolvane::Native;

// Runs for each new application, so the choice survives a restart. With a keyboard the device's
// features are left as they are; without one, the touch screen is the only feature set.
const DriveSetUp kDevice([](Driver& driver) {
    if (driver.Options.hasKeyboard) return;
    Native::tolvaneSimulation_setDeviceFeatures(
        static_cast<int32_t>(Native::DeviceCapability::TouchScreen));
});

const DriveCommand kNetwork("network off|on",
                            "Cuts the device off from the cloud, or joins it again",
                            [](Driver&, Words& words) {
                                // Any word other than `off` joins the network again.
                                Native::tolvaneSimulation_setOffline(words.Next() == "off");
                            });

const DriveCommand kLocale(
    "locale NAME|machine",
    "Gives the device a locale such as de_DE, which chooses the club's region, or the machine's; "
    "a run has English of no country until told",
    [](Driver&, Words& words) {
        const std::string name = words.Next();
        // Null stands for the machine's own locale. The pointer is into `name`, which lives until
        // the call returns.
        Native::tolvaneSimulation_setLocale(name == "machine" ? nullptr : name.c_str());
    });

const DriveCommand kDisk(
    "disk full|free", "Fills the device's disk, so that no save can be stored, or makes room again",
    [](Driver&, Words& words) { Native::tolvaneSimulation_setDiskFull(words.Next() == "full"); });

}  // namespace
}  // namespace Lab
