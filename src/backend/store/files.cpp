/*
 * Reads a file whole, replaces one through a draft beside it, and keeps a journal that is renamed
 * away when full.
 */
#include "backend/store/files.h"

#include <algorithm>
#include <fstream>

#include "backend/core/clock.h"

namespace Backend {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file, size_t limit) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > limit) return std::nullopt;
    std::string content(size, '\0');
    // A file that shrank since its size was taken makes the read fall short, which counts as
    // failure.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool ReplaceFile(const fs::path& file, std::string_view content) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing writes out what is still buffered, so a disk that fills up at the end is noticed
    // before the rename.
    stream.close();
    if (stream) fs::rename(draft, file, error);
    const bool replaced = stream && !error;
    if (!replaced) fs::remove(draft, error);
    return replaced;
}

void AppendToJournal(const fs::path& file, Instant time, std::string_view line) {
    constexpr size_t kLongestLine = 4096;
    std::string entry = FormatTime(time) + " " + std::string(line.substr(0, kLongestLine));
    std::ranges::replace(entry, '\n', ' ');

    std::error_code error;
    const auto size = fs::file_size(file, error);
    // A missing file sets `error` and skips the renaming; the append below then creates it.
    if (!error && size + entry.size() >= kJournalLimit)
        fs::rename(file, file.string() + ".1", error);
    std::ofstream(file, std::ios::app) << entry << '\n';
}

}  // namespace Backend
