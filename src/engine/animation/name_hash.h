#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The number that stands for a parameter, state or tag: the same in every run, and 0 for "".
constexpr int NameHash(std::string_view name) {
    std::uint32_t hash = name.empty() ? 0 : 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

/// A name or its hash, whichever the caller has.
struct HashedName {
    constexpr HashedName(int nameHash) : hash(nameHash) {}
    template <class Text>
        requires std::is_convertible_v<const Text&, std::string_view>
    constexpr HashedName(const Text& name) : hash(NameHash(name)) {}

    int hash;
};

}  // namespace Engine
