#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

using std::chrono::milliseconds;
using std::this_thread::sleep_for;

// At ten frames a second, a picture is due a tenth of a second after the last one was done; the
// margins are wide, so that a busy machine does not decide.
TEST(FramePacerTest, FramesThatMayRunAheadWaitForNothingAndShowAPictureAPeriodAfterTheLast) {
    FramePacer pacer;
    for (int frame = 0; frame < 3; ++frame) {
        const FramePacer::Frame ahead = pacer.WaitForFrame(10, true);
        EXPECT_FALSE(ahead.isShown);
        EXPECT_LT(ahead.seconds, 0.05f);
    }
    sleep_for(milliseconds(120));
    EXPECT_TRUE(pacer.WaitForFrame(10, true).isShown);

    // A picture that takes most of a period: the next is a period after it was done.
    sleep_for(milliseconds(60));
    EXPECT_FALSE(pacer.WaitForFrame(10, true).isShown);
    sleep_for(milliseconds(50));
    EXPECT_FALSE(pacer.WaitForFrame(10, true).isShown);
    sleep_for(milliseconds(70));
    EXPECT_TRUE(pacer.WaitForFrame(10, true).isShown);
}

}  // namespace
}  // namespace Engine
