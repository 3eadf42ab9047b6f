/*
 * Checks CExtString's file format through the game-file channel: a 4-byte length then the text's
 * bytes, damaged lengths refused with the object emptied and the channel marked damaged,
 * fixed-width fields cut at the first NUL, and the merging of numbered entries by name. Each
 * fixture test resets the channel in TearDown, so a failed test leaves no file open for the next.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "soccerclasses/world/extstring.h"
#include "soccerclasses/world/gamefile.h"
#include "support/test_env.h"

namespace {

// Every test writes and reads this one file, so each test overwrites the bytes of the one before.
std::string TextFilePath() { return (testenv::TestFolder() / "text.bin").string(); }

void WriteRawText(const std::vector<uint8_t>& bytes) {
    std::ofstream out(TextFilePath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ExtStringTest : public ::testing::Test {
protected:
    // The channel holds one file at a time, so this reset closes it even when an assertion ended
    // the test early.
    void TearDown() override { ResetGameFileChannel(); }
};

TEST_F(ExtStringTest, SavesLengthAndBytesAndLoadsThemBack) {
    FILE* f = OpenGameFile(TextFilePath(), "wb");
    CExtString("").Save(f);
    CExtString("Fran\xE7ois \xA3").Save(f);
    ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
    // Two 4-byte lengths, 0 and 10, plus the ten text bytes: the empty text writes nothing after
    // its length.
    EXPECT_EQ(std::filesystem::file_size(TextFilePath()), 4u + 4u + 10u);

    f = OpenGameFile(TextFilePath(), "rb");
    CExtString a("old"), b("old");
    a.Load(f);
    b.Load(f);
    EXPECT_EQ(a, "") << "an empty saved text replaces what the object held";
    EXPECT_EQ(b, "Fran\xE7ois \xA3");
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
}

TEST_F(ExtStringTest, DamagedLengthsAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Lengths are 4 bytes little-endian: FF FF FF FF reads as -1 and A0 86 01 00 as 100000. The
    // third case claims 5 bytes where only 2 follow, and the fourth ends after two bytes of the
    // length.
    const Case cases[] = {
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"100000", {0xA0, 0x86, 0x01, 0x00}},
        {"longer than the file", {5, 0, 0, 0, 'a', 'b'}},
        {"truncated length", {5, 0}},
    };
    for (const Case& c : cases) {
        WriteRawText(c.bytes);
        FILE* f = OpenGameFile(TextFilePath(), "rb");
        CExtString s("old");
        s.Load(f);
        EXPECT_TRUE(GameFileDamaged()) << c.what;
        // Starting from "old" shows that a refused load empties the text instead of keeping the
        // previous value.
        EXPECT_EQ(s, "") << c.what;
        CloseGameFile(f);
    }
}

TEST_F(ExtStringTest, FixedFieldEndsAtTheFirstNul) {
    std::vector<uint8_t> bytes = {'A', 'b', 'c'};
    bytes.resize(20, 0);
    bytes.insert(bytes.end(), {'x', 'y', 'z'});
    WriteRawText(bytes);
    FILE* f = OpenGameFile(TextFilePath(), "rb");
    CExtString s, t;
    s.LoadFixed(f, 20);
    // Reading "xyz" here shows the 20-byte read used up the whole field, padding included, not
    // just the bytes up to the NUL. This 3-byte field has no NUL, so its text runs to the field's
    // end.
    t.LoadFixed(f, 3);
    EXPECT_EQ(s, "Abc");
    EXPECT_EQ(t, "xyz");
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
}

// A number for a name already at the end of the text joins that entry's brackets. A new name
// starts a new entry after ", ".
TEST(ExtString, AppendNumberedMergesMinutesOfOneName) {
    CExtString s;
    s.AppendNumbered(23, "A");
    EXPECT_EQ(s, "(23) A");
    s.AppendNumbered(67, "A");
    EXPECT_EQ(s, "(23, 67) A");
    s.AppendNumbered(40, "B");
    EXPECT_EQ(s, "(23, 67) A, (40) B");
    s.AppendNumbered(88, "B");
    EXPECT_EQ(s, "(23, 67) A, (40, 88) B");
}

}  // namespace
