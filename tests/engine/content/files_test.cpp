/*
 * Lets two processes write one path over and over and checks that every write succeeds and that
 * one complete text is left, with no other file beside it.
 */
#include "engine/content/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/platform/folders.h"

namespace FilesTesting {

using namespace Engine;

// As two runs that take pictures of one name into one folder.
TEST(FilesTest, TwoProcessesWritingOneFileAtOnceBothSucceedAndLeaveOneWholeFile) {
    const ScratchFolder folder;
    const std::filesystem::path path = folder.Path() / "picture.png";
    // The texts differ in letter and length, so a mixed or cut file equals neither.
    const std::string texts[] = {std::string(1 << 16, 'a'), std::string(1 << 17, 'b')};
    constexpr int kWrites = 300;
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = fork();
        if (writers[writer] == 0) {
            try {
                for (int write = 0; write < kWrites; ++write) WriteFile(path, texts[writer]);
            } catch (const std::exception&) {
                _exit(1);
            }
            // The child leaves by _exit, so it neither goes on with the test run nor destroys the
            // folder that the parent still uses.
            _exit(0);
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    EXPECT_THAT(ReadTextFile(path), testing::AnyOf(texts[0], texts[1]));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    // Counts everything in the folder, so a temporary file left by either writer fails the test.
    EXPECT_EQ(files, 1) << "drafts are left behind";
}

}  // namespace FilesTesting
