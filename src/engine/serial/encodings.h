#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string ToBase64(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);
/// "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx". Repeatable in a seeded run, without touching play's
/// draws.
std::string NewGuid();

}  // namespace Engine
