/*
 * Checks how a picture is turned into the chain of levels a device takes: their sizes and number,
 * the order of their rows and the mean colour of each smaller level.
 */
#include "engine/render/assets/texture_levels.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

TEST(TextureLevelsTest, LevelsHalveAsTheDeviceCountsThemDownToOneTexel) {
    struct Case {
        int width, height;
        TextureLevels::Options options;
        int firstWidth, firstHeight;
        std::size_t count;
    };
    // Sizes halve rounding down, so 1000 goes 500, 250, 125, 62, 31, 15, 7, 3, 1, ten levels in
    // all. With halvesLarge, a side of 2048 is brought to 1024 before the first level, while 1024
    // stays as it is.
    const Case cases[] = {
        {1000, 180, {}, 1000, 180, 10},
        {2048, 512, {.halvesLarge = true}, 1024, 256, 11},
        {1024, 1024, {.halvesLarge = true}, 1024, 1024, 11},
        {2048, 16, {.halvesLarge = true, .hasMipMaps = false}, 1024, 8, 1},
        {3, 1, {}, 3, 1, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
        const TextureLevels prepared(Image(test.width, test.height, kBlue), test.options);
        const auto levels = prepared.Levels();
        EXPECT_EQ(prepared.PictureWidth(), test.width);
        EXPECT_EQ(prepared.PictureHeight(), test.height);
        ASSERT_EQ(levels.size(), test.count);
        EXPECT_EQ(levels.front().width, test.firstWidth);
        EXPECT_EQ(levels.front().height, test.firstHeight);
        // Without mip maps the one level is the picture itself, 1024 x 8, so the chain does not
        // end at one texel.
        if (test.count > 1) EXPECT_EQ(levels.back().width * levels.back().height, 1);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, std::max(1, levels[i - 1].width / 2));
            EXPECT_EQ(levels[i].height, std::max(1, levels[i - 1].height / 2));
            EXPECT_EQ(*prepared.Texels(levels[i]), kBlue);
        }
    }
}

TEST(TextureLevelsTest, RowsRunFromTheBottomAndClearTexelsDoNotDarkenTheMean) {
    Image picture(2, 2, kClear);
    picture.At(0, 1) = kRed;
    const TextureLevels prepared(picture, {});
    const auto levels = prepared.Levels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(prepared.Texels(levels[0])[0], kRed);
    EXPECT_EQ(prepared.Texels(levels[0])[2], kClear);
    // Alpha is the plain mean, 255 / 4 = 64 rounded, but colour is weighted by alpha, so the red
    // stays 255 instead of fading to 64.
    EXPECT_EQ(*prepared.Texels(levels[1]), (Pixel{255, 0, 0, 64}));

    const TextureLevels clear(Image(4, 4, kClear), {});
    // Here the weights add up to 0, and the mean must still come out as clear.
    EXPECT_EQ(*clear.Texels(clear.Levels().back()), kClear);
}

}  // namespace
}  // namespace Engine
