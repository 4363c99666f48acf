#include "backend/library.h"

#include "backend/device/machine.h"

namespace Backend {

std::recursive_mutex& Library::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

Host& Library::TheHost() {
    static Host host;
    return host;
}

std::unique_ptr<Library>& Library::Running() {
    static std::unique_ptr<Library> running;
    return running;
}

Library::Library(const std::filesystem::path& contentFolder,
                 const std::filesystem::path& dataFolder)
    : _folder(dataFolder),
      _folderLock(dataFolder),
      _content(Content::Load(contentFolder)),
      _cloud(TheHost().conditions.cloudFolder.value_or(dataFolder) / "cloud.db", !TheHost().seed) {
    _cloud.Transaction([this] {
        _current = &_devices.emplace_back(TheHost().conditions.deviceName.value_or(Machine::Name()),
                                          _folder, true, TheHost(), _content, _dispatcher, _cloud);
    });
    if (!TheHost().seed) _dispatcher.StartWorker();
}

void Library::ActAs(const std::string& deviceName) {
    const auto known = std::ranges::find_if(_devices, [&](const Device& device) {
        return deviceName.empty() || device.context.name == deviceName;
    });
    _current = known != _devices.end()
                   ? &*known
                   : &_devices.emplace_back(deviceName, _folder / "devices" / Digest(deviceName),
                                            false, TheHost(), _content, _dispatcher, _cloud);
}

void Library::Tick(float elapsedSeconds) {
    for (Device& device : _devices) device.Tick(elapsedSeconds);
}

void Library::Stop() {
    for (Device& device : _devices) {
        device.economy.Stop();
        device.analytics.Send();
        device.saves.CatchUp();
        device.link.Stop();
    }
}

}  // namespace Backend
