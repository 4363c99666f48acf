#include "backend/device.h"

namespace Backend {

Device::Device(std::string name, std::filesystem::path folder, bool heard, Host& host,
               const Content& content, Dispatcher& dispatcher, Database& cloud)
    : context(std::move(name), std::move(folder), heard, host, content, dispatcher, cloud) {}

void Device::Tick(float elapsedSeconds) {
    requests.Tick(elapsedSeconds);
    logins.Tick();
    economy.Tick(elapsedSeconds);
    saves.Tick(elapsedSeconds);
    store.Tick();
    analytics.Tick(elapsedSeconds);
    liveEvents.Tick();
    link.Tick(elapsedSeconds);
    try {
        notifications.Tick();
        // The server rounds off its periods whether or not this device can reach it.
        league.Tick();
        if (!link.IsConnected()) return;
        inbox.Exchange();
        friends.Exchange();
        leaderboards.Exchange();
    } catch (const StoreError&) {
        // All of it is tried again at the next tick; the link and the saves report a failing store.
    }
}

}  // namespace Backend
