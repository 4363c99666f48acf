/*
 * Passes each message to the file, if one is open, and then to the listeners. The mutex, the file
 * and the event live in one state made at first use; `Write` and `OpenFile` both lock it, so the
 * file is not swapped in the middle of a message.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>

namespace Engine::Log {
namespace {

constexpr std::size_t kMostBytesPerFile = 4 << 20;

struct State {
    // Recursive, because listeners run while it is held and one of them may itself call `Write`.
    std::recursive_mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    Event<Level, std::string_view> onMessage;
};

/// The log outlasts applications: tools and tests listen across restarts.
State& TheLog() {
    static State* state = new State();
    return *state;
}

spdlog::level::level_enum Severity(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    if (log.file) log.file->log(Severity(level), spdlog::string_view_t(message));
    log.onMessage(level, message);
}

Event<Level, std::string_view>& OnMessage() {
    return TheLog().onMessage;
}

void OpenFile(const std::filesystem::path& path) {
    // Made before the swap below: if this throws, the earlier file stays in use.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(
        path.string(), kMostBytesPerFile, /*older files=*/1, /*start anew=*/true);
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.file = std::make_unique<spdlog::logger>("game", std::move(sink));
    log.file->set_pattern("%H:%M:%S.%e %l: %v");
    log.file->flush_on(spdlog::level::info);
}

}  // namespace Engine::Log
