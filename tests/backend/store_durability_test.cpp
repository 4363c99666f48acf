/*
 * Puts the save store through abrupt ends and a contested data folder: kills at random moments, a
 * file that can't grow, damaged bytes and a lock held elsewhere. Work that must die or live under
 * a limit runs through RunAndKill, after the test has shut its own store down. Afterwards the
 * store is reopened and must hold what was acknowledged, or start blank with the damaged file
 * kept.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/time.h>

#include <csignal>
#include <thread>

#include "engine/content/files.h"
#include "engine/core/random.h"
#include "engine/platform/folders.h"
#include "sdk/sdk_test.h"

namespace Testing {

namespace {

using DurabilityTest = SdkTest;
using enum DataObjectManager::Status;

/// Long enough to span several pages of the store.
std::string Entry(int number) {
    // The leading number can be read back with stoi, and the filler depends on it: Entry(1) is "1"
    // and 20,000 times 'b'. A mix of two entries therefore equals neither.
    return std::to_string(number) + std::string(20'000, static_cast<char>('a' + number % 26));
}

// SIGKILL can't be caught, so nothing is flushed or destroyed on the way out. A delay of 0 would
// disarm the timer instead of firing at once, and the zero interval makes it fire once.
void KillInMicroseconds(int delay) {
    signal(SIGALRM, [](int) { raise(SIGKILL); });
    const itimerval timer{{}, {0, delay}};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

TEST_F(DurabilityTest, NoAcknowledgedWriteIsLostInTwoHundredKills) {
    // Shared with the children, so that it tells what each had been promised when it died.
    auto& acknowledged = *static_cast<int*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Engine::RandomSource dice(3);
    // A bare content folder, for a quick start, with only the inputs that the engine reads.
    options.contentFolders = {scratch.Path() / "content"};
    std::filesystem::create_directories(scratch.Path() / "content/engine");
    for (const auto& folder : Engine::ShippedContentFolders()) {
        // copy_file throws if its target exists, so this relies on at most one of the folders
        // holding the file.
        if (std::filesystem::exists(folder / "engine/input.yaml"))
            std::filesystem::copy_file(folder / "engine/input.yaml",
                                       scratch.Path() / "content/engine/input.yaml");
    }
    // Entry 0 matches the shared counter, which starts at 0 because anonymous mappings are
    // zero-filled.
    WriteDiary(Entry(0));
    Shutdown();
    for (int round = 0; round < 200; ++round) {
        // The delay is drawn in the capture, before the child runs. Drawn inside, the advance of
        // the dice would die with the child and each round would repeat the same delay.
        RunAndKill([&, delay = dice.Range(1, 5000)] {
            const std::string entry = GetDiary()->entry;
            const int stored = std::stoi(entry);
            // A kill between the store's commit and the increment leaves the entry one ahead of
            // the counter. Anything lower is a lost write.
            ASSERT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
            ASSERT_EQ(entry, Entry(stored));
            acknowledged = stored;
            CloudServices::ServiceStart(false);
            KillInMicroseconds(delay);
            // The kill is the expected way out; only a refused write gets past the loop.
            while (WriteDiary(Entry(acknowledged + 1)) == SaveSuccessful) {
                ++acknowledged;
                CloudServices::SyncImmediately();
                RunFrames();
            }
            ADD_FAILURE() << "A write was refused.";
        });
    }
    EXPECT_GT(acknowledged, 0);
    munmap(&acknowledged, sizeof(int));
    Reopen();
    StartCloud();
    EXPECT_TRUE(CloudServices::Synchronised());
}

TEST_F(DurabilityTest, AFileThatCannotGrowFailsTheWriteAndKeepsTheRecord) {
    Shutdown();
    RunAndKill([] {
        EXPECT_EQ(WriteDiary("kept"), SaveSuccessful);
        // By default SIGXFSZ ends the process. Ignored, the write past the limit fails with an
        // error that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_EQ(WriteDiary(std::string(2 << 20, 'x')), SaveFailed_WriteDataFailed);
    });
    Reopen();
    EXPECT_EQ(GetDiary()->entry, "kept");
}

TEST_F(DurabilityTest, ADamagedStoreIsSetAsideUntouched) {
    WriteDiary("lost");
    Shutdown();
    const std::string damaged = DataFile("device.db").replace(4096, 4096, 4096, '\x7F');
    Engine::WriteFile(options.dataFolder / "tolvane/device.db", damaged);
    ExpectError("set aside as");
    Reopen();
    EXPECT_EQ(GetDiary()->entry, "blank");
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print the binary files.
    EXPECT_TRUE(DataFile("device.db.damaged-1") == damaged);
}

/// What another copy of the game does to the data folder: the lock, and not a byte more.
class OtherCopyTest : public DurabilityTest {
protected:
    // A flock lock belongs to the open file description, so this one shuts out a second open even
    // within the same process.
    OtherCopyTest() {
        std::filesystem::create_directories(folder);
        otherCopy = open((folder / "lock").c_str(), O_CREAT | O_RDWR, S_IRWXU);
        EXPECT_EQ(flock(otherCopy, LOCK_EX), 0);
    }
    // Closing the descriptor releases the lock. If a test closed it already, the value is -1 and
    // the call just fails.
    ~OtherCopyTest() override { close(otherCopy); }

    const std::filesystem::path folder = options.dataFolder / "tolvane";
    int otherCopy = -1;
};

TEST_F(OtherCopyTest, ASecondCopyOfTheGameIsRefused) {
    ExpectError("Another copy of the game");
    EXPECT_THROW(Tolvane::PluginInterface::EnsureSetup(), std::runtime_error);
    EXPECT_TRUE(Engine::Application::WantsToQuit());
    EXPECT_FALSE(std::filesystem::exists(folder / "device.db"));
}

TEST_F(OtherCopyTest, AGameStartedAgainTheMomentItWasKilledWaitsForTheOldCopyToGo) {
    // The lock goes 300 ms after the thread starts, so setup has to wait for it. The exchange
    // keeps the destructor from closing the same number twice, and jthread joins at the end of the
    // test.
    std::jthread teardown([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        close(std::exchange(otherCopy, -1));
    });
    EXPECT_NO_THROW(Tolvane::PluginInterface::EnsureSetup());
    EXPECT_FALSE(Engine::Application::WantsToQuit());
}

}  // namespace

}  // namespace Testing
