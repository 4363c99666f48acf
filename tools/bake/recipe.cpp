/*
 * Resolves a recipe's relative paths against the repository and the output folder, and keeps a
 * list of the outputs asked for. Both forms of writing get their path from Output, so a file is
 * listed and its folder made before its contents are written.
 */
#include "bake/recipe.h"

#include <mutex>

#include "engine/content/files.h"

namespace Bake {

std::filesystem::path Oven::Source(std::string_view relativePath) const {
    return _repository / "content/sources" / relativePath;
}

Engine::Node Oven::ReadSource(std::string_view relativePath) const {
    return Engine::Node::ParseFile(Source(relativePath));
}

std::filesystem::path Oven::Output(std::string_view relativePath) {
    // A recipe may share its work among threads.
    static std::mutex mutex;
    // Guards the growing list. It is released on return, so threads write their files side by
    // side.
    const std::scoped_lock lock(mutex);
    const std::filesystem::path path = _output / relativePath;
    std::filesystem::create_directories(path.parent_path());
    _outputs.push_back(path);
    return path;
}

void Oven::Write(std::string_view relativePath, std::string_view text) {
    Engine::WriteFile(Output(relativePath), text);
}

void Oven::Write(std::string_view relativePath, std::span<const std::uint8_t> bytes) {
    Engine::WriteFile(Output(relativePath), bytes);
}

}  // namespace Bake
