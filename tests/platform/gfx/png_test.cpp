#include <gtest/gtest.h>

#include <sys/resource.h>

#include "platform/gfx/png.h"
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// A picture larger than the file-size limit (a full disc fails the same
// way): the write fails and leaves no file, nor any part of one, beside the
// file of the same name already there, which it leaves as it was.
TEST(PngTest, AWriteThatFailsLeavesNoFileBehind) {
    Surface noise(200, 200);
    uint32_t v = 12345;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            v = v * 1103515245u + 12345u;
            noise.Set(x, y, MakePixel(int(v >> 24) & 255, int(v >> 16) & 255, int(v >> 8) & 255));
        }
    const auto folder = testenv::TestFolder() / "limited";
    std::filesystem::create_directories(folder);
    const auto kept = folder / "kept.png";
    const Surface small(2, 2, MakePixel(1, 2, 3));
    ASSERT_TRUE(WritePng(small, kept));
    auto oldXfsz = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit low = before;
    low.rlim_cur = 5 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    const bool newWritten = WritePng(noise, folder / "new.png");
    const bool keptWritten = WritePng(noise, kept);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldXfsz);
    EXPECT_FALSE(newWritten);
    EXPECT_FALSE(keptWritten);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"kept.png"});
    const auto back = ReadPng(kept);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, small);
    // Without the limit it is written whole.
    ASSERT_TRUE(WritePng(noise, folder / "new.png"));
    EXPECT_EQ(*ReadPng(folder / "new.png"), noise);
}

}  // namespace
}  // namespace platform::gfx
