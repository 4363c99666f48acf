#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. Each of these throws, naming the file, when it fails.
namespace Engine {

std::string ReadTextFile(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadBinaryFile(const std::filesystem::path& path);
/// Makes the folders, and replaces the file in one step: a reader sees the old one or the new one.
void WriteFile(const std::filesystem::path& path, std::string_view text);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace Engine
