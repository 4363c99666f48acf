#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <mutex>

#include "backend/content/content.h"
#include "backend/core/log.h"
#include "backend/core/text.h"
#include "backend/core/token.h"
#include "backend/device.h"
#include "backend/store/folder_lock.h"

namespace Backend {

/// Everything between setupPlugin and destroyPlugin.
class Library {
public:
    /// Guards all of the library's state, the host's included.
    static std::recursive_mutex& Lock();
    static Host& TheHost();
    /// Empty unless the library is set up.
    static std::unique_ptr<Library>& Running();

    Library(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

    /// The device on which entry points act.
    Device& Current() { return *_current; }
    /// An empty name is the device that the game runs on.
    void ActAs(const std::string& deviceName);
    void Tick(float elapsedSeconds);
    /// Lets every device upload what it has left.
    void Stop();

private:
    std::filesystem::path _folder;
    FolderLock _folderLock;
    Content _content;
    Database _cloud;
    std::list<Device> _devices;
    Device* _current = nullptr;
    /// Last, so that its thread ends before anything that its jobs use.
    Dispatcher _dispatcher{Lock()};
};

/// The body of an entry point. It runs under the lock; if the library is not set up, or the body
/// throws, the result is null, 0 or false.
template <class Body>
auto Enter(Body&& body) noexcept -> decltype(body(std::declval<Device&>())) {
    const std::lock_guard lock(Library::Lock());
    try {
        if (Library::Running()) return body(Library::Running()->Current());
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    return decltype(body(std::declval<Device&>()))();
}

/// The same for an entry point that takes a handle of this kind.
template <class Body>
auto Enter(Handle handle, Kind kind, Body&& body) noexcept {
    using Result = decltype(body(std::declval<Device&>(), std::declval<const Token&>()));
    const Token* token = AsToken(handle, kind);
    return token ? Enter([&](Device& device) { return body(device, *token); }) : Result();
}

/// The same where `find(device, token)` has to turn the handle into something first. `body` may
/// also be a pointer to one of that thing's fields.
template <class Find, class Body>
auto EnterWith(Handle handle, Kind kind, Find&& find, Body&& body) noexcept {
    return Enter(handle, kind, [&](Device& device, const Token& token) {
        const auto found = find(device, token);
        const auto run = [&] {
            if constexpr (std::is_member_pointer_v<std::remove_cvref_t<Body>>) {
                return std::invoke(body, *found);
            } else {
                return body(device, *found);
            }
        };
        return found ? run() : decltype(run())();
    });
}

/// What other users see of a user; null if there is no name.
inline Api::StringHandle LendPublicName(const std::string& user) {
    return Enter([&](Device& device) { return LendStringIfAny(device.accounts.PublicName(user)); });
}

/// For what needs no running library.
template <class Body>
auto EnterHost(Body&& body) {
    const std::lock_guard lock(Library::Lock());
    return body(Library::TheHost());
}

}  // namespace Backend
