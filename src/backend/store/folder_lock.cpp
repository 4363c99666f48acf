#include "backend/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace Backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _descriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "Cannot write to " + folder.string());
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(_descriptor);
        throw std::runtime_error("Another copy of the game is using the data folder " +
                                 folder.string() + ". Close it first.");
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace Backend
