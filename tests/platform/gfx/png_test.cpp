#include <gtest/gtest.h>

#include "platform/gfx/png.h"
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_bytes.h"
#include "support/test_env.h"

namespace platform::gfx {
namespace {

TEST(PngTest, WritesAndReadsBack) {
    Surface s(7, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) s.Set(x, y, MakePixel(x * 30, y * 80, 255 - x));
    const auto file = testenv::TestFolder() / "frame.png";
    ASSERT_TRUE(WritePng(s, file));
    auto back = ReadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    EXPECT_FALSE(WritePng(s, testenv::TestFolder() / "no" / "such" / "dir.png"));
    EXPECT_FALSE(WritePng(Surface(), file));
    EXPECT_FALSE(ReadPng(testenv::TestFolder() / "missing.png"));
    std::ofstream(testenv::TestFolder() / "bad.png") << "not a png";
    EXPECT_FALSE(ReadPng(testenv::TestFolder() / "bad.png"));
}

TEST(PngTest, AKeyedPictureMarksItsKeyColourTransparent) {
    // The PNG's tRNS chunk for an RGB picture: four bytes of length 6, the
    // name, then the key's red, green and blue as 16-bit values.
    Surface s(4, 4, MakePixel(255, 0, 143));
    s.Set(1, 1, MakePixel(10, 20, 30));
    const auto keyed = testenv::TestFolder() / "keyed.png", plain = testenv::TestFolder() / "plain.png";
    ASSERT_TRUE(WritePng(s, keyed, MakePixel(255, 0, 143)));
    ASSERT_TRUE(WritePng(s, plain));
    const std::string chunk("\0\0\0\x06tRNS\0\xff\0\0\0\x8f", 14);
    EXPECT_NE(testsupport::ReadFileText(keyed).find(chunk), std::string::npos);
    EXPECT_EQ(testsupport::ReadFileText(plain).find("tRNS"), std::string::npos);
    EXPECT_EQ(*ReadPng(keyed), s) << "readers that ignore transparency see the same picture";
}

}  // namespace
}  // namespace platform::gfx
