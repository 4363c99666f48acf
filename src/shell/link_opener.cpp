/*
 * Hands web links to the desktop's opener program and remembers the last one accepted.
 */
#include "shell/link_opener.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/per_application.h"
#include "engine/scene/application.h"

namespace Shell {

namespace {

struct Opened {
    std::string last;
};

}  // namespace

void LinkOpener::OpenLink(const std::string& url) {
    // A refused address leaves LastLink as it was.
    if (!url.starts_with("https://")) return Engine::Log::Warning("Not a web link: {}", url);
    Engine::Log::Info("Opening {}", url);
    // Stored before the early return, so that runs which open nothing can still be checked through
    // LastLink.
    Engine::PerApplication<Opened>().last = url;
    if (Engine::Application::IsSeeded() ||
        (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")))
        return;
    char opener[] = "xdg-open";
    // The argument list takes pointers to writable characters, hence the local copies.
    std::string address = url;
    char* arguments[] = {opener, address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0)
        Engine::Log::Warning("Could not open {}", url);
}

const std::string& LinkOpener::LastLink() {
    return Engine::PerApplication<Opened>().last;
}

}  // namespace Shell
