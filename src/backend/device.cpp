#include "backend/device.h"

namespace Backend {

Device::Device(std::string name, std::filesystem::path folder, bool heard, Host& host,
               const Content& content, Dispatcher& dispatcher, Database& cloud)
    : context(std::move(name), std::move(folder), heard, host, content, dispatcher, cloud) {}

void Device::Tick(float elapsedSeconds) {
    requests.Tick(elapsedSeconds);
    logins.Tick();
    economy.Settle();
    store.Tick();
    analytics.Tick(elapsedSeconds);
    link.Tick(elapsedSeconds);
}

}  // namespace Backend
