#include "engine/content/formats/wave.h"
#include "engine/content/resources.h"
#include "support/application_test.h"

namespace {

using BakedSoundsTest = Testing::ApplicationTest;

TEST_F(BakedSoundsTest, AreAudibleLeaveHeadroomAndEndWhereTheyBegin) {
    const auto files = Engine::Resources::List("sounds", ".wav");
    ASSERT_FALSE(files.empty());
    for (const Engine::ResourceFile& file : files) {
        const auto samples = Engine::Wave::Load(file.path).samples;
        int peak = 0;
        double change = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            change += std::abs(samples[i] - samples[i - 1]);
        }
        EXPECT_GT(peak, 3000) << file.name;
        EXPECT_LT(peak, 17000) << file.name;
        // A loop's seam, or a one-shot's two ends, must be no larger a step than is usual in it.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 4 * change / samples.size())
            << file.name;
    }
}

}  // namespace
