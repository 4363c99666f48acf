#include "engine/content/files.h"

#include <fmt/format.h>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

template <class Bytes>
Bytes ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    Bytes bytes(error ? 0 : size, 0);
    if (error || !file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    }
    return bytes;
}

/// A draft of its own for each write: two processes, or two threads, that write one file at once,
/// as two runs that take pictures of one name into one folder, would otherwise rename or truncate
/// each other's draft.
std::filesystem::path DraftOf(const std::filesystem::path& path) {
    static std::atomic<unsigned> drafts = 0;
    return fmt::format("{}.{}-{}.part", path.string(), getpid(), drafts++);
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

std::vector<std::uint8_t> ReadBinaryFile(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path draft = DraftOf(path);
    std::ofstream file(draft, std::ios::binary);
    file.write(text.data(), std::ssize(text));
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (!file || error) {
        std::filesystem::remove(draft, error);
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Engine
