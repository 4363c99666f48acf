#pragma once

#include <filesystem>
#include <string>

#include "backend/core/host.h"
#include "backend/store/database.h"
#include "backend/store/settings.h"

namespace Backend {

struct Content;

/// What all services of one device work with.
class Context {
public:
    Context(std::string deviceName, std::filesystem::path deviceFolder, bool heard, Host& theHost,
            const Content& theContent, Dispatcher& theDispatcher, Database& cloudStore);

    Instant Now() const { return host.clock.Now(); }
    bool IsOnline() const { return !host.conditions.offline; }
    /// Runs `work` if the cloud answers. False if it does not, or if a store fails.
    bool TryCloud(Api::SimulatedOperation operation, const std::function<void()>& work) const;
    /// Sixteen hexadecimal digits that no device has given out before.
    std::string NewId();

    const std::string name;
    const std::filesystem::path folder;
    Host& host;
    const Content& content;
    Dispatcher& dispatcher;
    Events events;
    Database& cloud;
    Database local;
    Settings settings;
    const std::string deviceId;
};

}  // namespace Backend
