/*
 * Finds the program's folders through /proc and the environment, and makes temporary folders that
 * last as long as their object.
 */
#include "engine/platform/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::vector<fs::path> ShippedContentFolders() {
    return {ProgramFolder() / "baked", ProgramFolder() / "content"};
}

fs::path DefaultDataFolder() {
    constexpr auto kName = "wexmoor-hockey";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable set to empty text counts as unset.
    if (dataHome && *dataHome) return fs::path(dataHome) / kName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / kName;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "hockey-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    // mkdtemp has by now replaced the X's with the name it chose.
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace Engine
