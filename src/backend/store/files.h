#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/object.h"

namespace Backend {

/// Nothing if the file cannot be read or is larger than `limit` bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit);
/// The file is either replaced whole or left as it was.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// Appends a dated line to a log meant for people. A full log becomes "<name>.1", replacing the
/// one before, so the two never grow beyond twice `kJournalLimit`.
void AppendToJournal(const std::filesystem::path& file, Instant time, std::string_view line);
inline constexpr size_t kJournalLimit = 256 * 1024;

}  // namespace Backend
