#pragma once

#include <filesystem>
#include <vector>

namespace Engine {

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// `content` and `baked` beside the program, wherever it was started from.
std::vector<std::filesystem::path> ShippedContentFolders();
/// Under `XDG_DATA_HOME`.
std::filesystem::path DefaultDataFolder();

/// A new, empty folder that is removed with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Engine
