#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

TEST(FramePacerTest, AFrameThatMayRunAheadWaitsForNothingAndIsShownOnlyOnceTheDisplayIsDue) {
    // At one frame a second, no frame is due before a second has passed.
    FramePacer slow;
    for (int frame = 0; frame < 3; ++frame) {
        const FramePacer::Frame ahead = slow.WaitForFrame(1, true);
        EXPECT_FALSE(ahead.isShown);
        EXPECT_LT(ahead.seconds, 0.5f);
    }

    FramePacer fast;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(fast.WaitForFrame(1000, true).isShown);
    EXPECT_TRUE(fast.WaitForFrame(1000).isShown);
}

}  // namespace
}  // namespace Engine
