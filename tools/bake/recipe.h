#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/reading/node.h"

namespace Bake {

/// Where a recipe reads and writes.
class Oven {
public:
    Oven(std::filesystem::path repository, std::filesystem::path output)
        : _repository(std::move(repository)), _output(std::move(output)) {}

    /// A file or folder below content/sources.
    std::filesystem::path Source(std::string_view relativePath) const;
    Engine::Node ReadSource(std::string_view relativePath) const;

    /// The place of a baked file, such as "arenas/rink.glb", with its folder made. Files that a
    /// recipe made last time and no longer asks for are removed.
    std::filesystem::path Output(std::string_view relativePath);
    void Write(std::string_view relativePath, std::string_view text);
    void Write(std::string_view relativePath, std::span<const std::uint8_t> bytes);

    const std::vector<std::filesystem::path>& Outputs() const { return _outputs; }

private:
    std::filesystem::path _repository, _output;
    std::vector<std::filesystem::path> _outputs;
};

/// One independent step of the bake. It runs again only when one of its inputs has changed: list
/// its own code and its sources, as files or folders of the repository. Recipes run side by side.
///
///     const Recipe kSounds("sounds", {"tools/bake/sounds", "content/sources/sounds"},
///     &BakeSounds);
struct Recipe {
    Recipe(const char* name, std::initializer_list<const char*> inputs, void (*bake)(Oven& oven));
};

}  // namespace Bake
