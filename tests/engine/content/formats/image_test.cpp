/*
 * Checks image decoding against pictures encoded here, PNG by Image itself and JPEG by libjpeg,
 * and that damaged or oversized input is refused and shrinking weighs colour by alpha.
 */
#include "engine/content/formats/image.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Colours and alpha vary by position, so swapped axes or channels show up. At 32 pixels wide the
// largest value is 31 * 7 = 217, which still fits a byte.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.At(x, y) = {std::uint8_t(x * 7), std::uint8_t(y * 7), 40, std::uint8_t(255 - x)};
        }
    }
    return image;
}

// Takes a copy because libjpeg wants rows it may write to. The buffer comes from jpeg_mem_dest,
// which allocates it with malloc, so it is freed by hand after copying.
Bytes EncodeJpeg(Image image) {
    jpeg_compress_struct state{};
    jpeg_error_mgr errors{};
    state.err = jpeg_std_error(&errors);
    jpeg_create_compress(&state);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&state, &data, &size);
    state.image_width = image.Width();
    state.image_height = image.Height();
    state.input_components = 4;
    state.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&state);
    jpeg_start_compress(&state, TRUE);
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&image.At(0, y));
        jpeg_write_scanlines(&state, &row, 1);
    }
    jpeg_finish_compress(&state);
    jpeg_destroy_compress(&state);
    Bytes bytes(data, data + size);
    std::free(data);
    return bytes;
}

TEST(ImageTest, PngKeepsEveryPixelAndJpegComesClose) {
    const Image image = Gradient(32, 20);
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);

    const Image photo = Image::Decode(EncodeJpeg(image));
    ASSERT_EQ(photo.Height(), 20);
    EXPECT_NEAR(photo.At(28, 3).r, image.At(28, 3).r, 10);
    EXPECT_NEAR(photo.At(28, 3).g, image.At(28, 3).g, 10);
    // JPEG has no alpha: the source had 255 - 28 = 227 here, and the decoded pixel is opaque.
    EXPECT_EQ(photo.At(28, 3).a, 255);
}

TEST(ImageTest, RefusesDamagedAndHugePictures) {
    for (const Bytes& whole : {Gradient(32, 20).EncodePng(), EncodeJpeg(Gradient(32, 20))}) {
        for (const std::size_t kept : {std::size_t{0}, std::size_t{9}, whole.size() - 30}) {
            EXPECT_THROW(Image::Decode(std::span(whole).first(kept)), ImageError) << kept;
        }
    }

    Bytes huge = EncodeJpeg(Gradient(8, 8));
    const Bytes frameMarker{0xFF, 0xC0};
    // After the two marker bytes come two of length and one of precision, then height and width in
    // two bytes each. Filling those four makes both sides 0xF0F0, or 61680 pixels.
    const auto sizes = std::ranges::search(huge, frameMarker).begin() + 5;
    std::fill_n(sizes, 4, 0xF0);
    EXPECT_THROW(Image::Decode(huge), ImageError);
}

TEST(ImageTest, ShrinkingDoesNotLetClearPixelsDarkenTheirNeighbours) {
    Image image(2, 1);
    image.At(0, 0) = {200, 100, 0, 255};
    // The clear pixel adds nothing to the colour, and alpha is the mean of 255 and 0, rounded up
    // to 128.
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{200, 100, 0, 128}));
}

}  // namespace
}  // namespace Engine
