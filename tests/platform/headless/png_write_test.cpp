// PNG pictures of surfaces: a valid file of the right size, and a clean
// failure where no file can be written.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "png_write.h"

namespace {

TEST(PngWrite, WritesAnRgbPictureThatReadsBack) {
    // The stride is wider than the picture, so a writer that took rows to be 5 pixels apart would
    // misplace the later ones.
    const int width = 5, height = 3, stride = 8;
    std::vector<uint32_t> pixels(static_cast<size_t>(stride) * height, 0x000000);
    pixels[0] = 0x123456;
    // Index 8 * 2 + 4 = 20 is row 2, column 4: the last pixel of the picture.
    pixels[stride * 2 + 4] = 0xFF8000;
    std::string path = ::testing::TempDir() + "kavr-gdi-png-test.png";
    ASSERT_TRUE(plat::WritePng(path, pixels.data(), width, height, stride));
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 5u);
    EXPECT_EQ(image.height, 3u);
    // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer from it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(rgb[0], 0x12);
    EXPECT_EQ(rgb[1], 0x34);
    EXPECT_EQ(rgb[2], 0x56);
    // The rows read back are packed, three bytes a pixel without the stride's gap, so the last
    // pixel starts at (2 * 5 + 4) * 3 = 42.
    size_t last = (2 * 5 + 4) * 3;
    EXPECT_EQ(rgb[last], 0xFF);
    EXPECT_EQ(rgb[last + 1], 0x80);
    EXPECT_EQ(rgb[last + 2], 0x00);
    std::remove(path.c_str());
}

TEST(PngWrite, RefusesBadArgumentsAndUnwritablePaths) {
    uint32_t pixel = 0;
    EXPECT_FALSE(plat::WritePng("/nonexistent-dir/x.png", &pixel, 1, 1, 1));
    EXPECT_FALSE(plat::WritePng(::testing::TempDir() + "x.png", nullptr, 1, 1, 1));
    // A width of 2 with a stride of 1 would make the rows overlap, so it is refused.
    EXPECT_FALSE(plat::WritePng(::testing::TempDir() + "x.png", &pixel, 2, 1, 1));
}

}  // namespace
