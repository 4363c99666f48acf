#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"

/// The log. Tests and `hockey-lab` fail on any error that they did not expect.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Safe on any thread; the listeners run on the calling one.
void Write(Level level, std::string_view message);
Event<Level, std::string_view>& OnMessage();

/// Sends messages to this file, keeping the previous run's beside it. Throws if it cannot be made.
void OpenFile(const std::filesystem::path& path);

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> text, const First& first,
          const Rest&... rest) {
    Info(fmt::vformat(text, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> text, const First& first,
             const Rest&... rest) {
    Warning(fmt::vformat(text, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> text, const First& first,
           const Rest&... rest) {
    Error(fmt::vformat(text, fmt::make_format_args(first, rest...)));
}

}  // namespace Engine::Log
