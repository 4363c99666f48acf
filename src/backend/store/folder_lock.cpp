#include "backend/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace Backend {

namespace {

using namespace std::chrono_literals;

/// A copy that has just been killed keeps its lock until the system has torn it down, which takes
/// tens of milliseconds. A copy started again at once waits that out rather than give up.
constexpr auto kWaitForADyingCopy = 2s;
constexpr auto kRetryEvery = 10ms;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _descriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "Cannot write to " + folder.string());
    }
    const auto giveUpAt = std::chrono::steady_clock::now() + kWaitForADyingCopy;
    while (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUpAt) {
            close(_descriptor);
            throw std::runtime_error("Another copy of the game is using the data folder " +
                                     folder.string() + ". Close it first.");
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace Backend
