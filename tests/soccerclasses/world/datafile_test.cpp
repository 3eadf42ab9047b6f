/*
 * Tests how a game path such as "Data\\both.bin" is found on disk and how a missing or damaged
 * data file is reported. SetUp points the install and disc folders at two folders under the test
 * folder, Put writes bytes into them, and each test then resolves, opens or refuses a game path.
 * The install copy wins over the disc copy, and letter case in the game path need not match. A
 * DataFileError keeps the game path as given, while its message names the system path. TearDown
 * resets the game file channel and the folders, so no open or damaged file carries into a later
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/startupfile.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

// Parent folders are made first, since neither folder tree exists until a test writes into it.
void Put(const fs::path& path, std::vector<uint8_t> bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        install = testenv::TestFolder() / "install";
        disc = testenv::TestFolder() / "disc";
        platform::SetInstallFolder(install);
        platform::SetDiscFolder(disc);
    }
    // Clears any file left open or marked damaged by a test that threw part way, then undoes the
    // folder settings.
    void TearDown() override {
        ResetGameFileChannel();
        platform::ResetFolders();
    }
    fs::path install, disc;
};

TEST_F(DataFileTest, InstallFolderFirstThenDisc) {
    Put(install / "Data" / "both.bin", {1});
    Put(disc / "Data" / "both.bin", {2});
    Put(disc / "Data" / "Disc.BIN", {3});
    EXPECT_EQ(FindDataFile("Data\\both.bin"), (install / "Data" / "both.bin").string());
    // Upper-case "DATA" and "disc.bin" still find "Data/Disc.BIN", and since the install folder
    // has no such file, the disc copy is returned.
    EXPECT_EQ(FindDataFile("DATA\\disc.bin"), (disc / "Data" / "Disc.BIN").string());
    EXPECT_EQ(FindDataFilePath("Data\\both.bin"), (install / "Data" / "both.bin").string());
    // FindDataFilePath differs from FindDataFile where no file exists: it returns the disc path
    // instead of throwing.
    EXPECT_EQ(FindDataFilePath("Data\\none.bin"), (disc / "Data" / "none.bin").string())
        << "without a file, the disc path and no stop";
}

TEST_F(DataFileTest, MissingFileIsReportedToTheCaller) {
    try {
        // Neither folder holds the file, so this throws, with the game path kept and the disc path
        // in the message.
        FindDataFile("Data\\Currency.bin");
        FAIL() << "no exception";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.GetKind(), DataFileError::kMissing);
        EXPECT_EQ(e.GetPath(), "Data\\Currency.bin");
        EXPECT_EQ(std::string(e.what()),
                  "ERROR! Cannot find file : " + (disc / "Data" / "Currency.bin").string());
    }
}

TEST_F(DataFileTest, DamagedFileIsReportedOnClose) {
    // Four bytes hold exactly one little-endian 32-bit value, so the second LoadInt32 reads past
    // the end.
    Put(install / "Data" / "short.bin", {5, 0, 0, 0});
    FILE* f = OpenDataFile("Data\\short.bin");
    ASSERT_NE(f, nullptr);
    LoadInt32(f);
    LoadInt32(f);  // past the end
    try {
        // The read past the end left the channel damaged, and closing turns that into a kDamaged
        // error.
        CloseDataFile(f, "Data\\short.bin");
        FAIL() << "no exception";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.GetKind(), DataFileError::kDamaged);
        EXPECT_EQ(e.GetPath(), "Data\\short.bin");
        EXPECT_EQ(std::string(e.what()), "ERROR! Damaged file : " + (install / "Data" / "short.bin").string());
    }
    // The file is closed even though CloseDataFile threw.
    EXPECT_FALSE(GameFileIsOpen());
}

// A damaged file is named by the path the game opened, in the system's own
// style as the folders beside it in the box: where it was found, in the
// installation or on the disc, or the system path a reader was handed.
TEST_F(DataFileTest, ADamagedFileIsNamedByThePathOpened) {
    // This file lies outside both folders, for the case of a system path handed straight to a
    // reader.
    const fs::path own = testenv::TestFolder() / "own" / "short.bin";
    for (const fs::path& p : {install / "Data" / "short.bin", disc / "Data" / "Disc.BIN", own}) Put(p, {5, 0, 0, 0});
    struct Case {
        std::string gamePath;
        fs::path shown;
    };
    for (const Case& c : {Case{"Data\\short.bin", install / "Data" / "short.bin"},
                          Case{"DATA\\disc.bin", disc / "Data" / "Disc.BIN"}, Case{own.string(), own}}) {
        SCOPED_TRACE(c.gamePath);
        try {
            ThrowDamagedDataFile(c.gamePath);
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.GetPath(), c.gamePath);
            EXPECT_EQ(std::string(e.what()), "ERROR! Damaged file : " + c.shown.string());
        }
    }
    // A value refused names it the same way, with the fault.
    FILE* f = OpenDataFile("Data\\short.bin");
    ASSERT_NE(f, nullptr);
    try {
        // RefuseDataFile closes f and throws, adding the refused value's name in brackets after
        // the path.
        RefuseDataFile(f, "Data\\short.bin", "club count");
    } catch (const DataFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "ERROR! Damaged file : " + (install / "Data" / "short.bin").string() + " (club count)");
    }
    EXPECT_FALSE(GameFileIsOpen());
}

}  // namespace
