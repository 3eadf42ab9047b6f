/*
 * Tests the platform file layer against a real folder tree: resolving game-style paths in any case
 * and with either separator, mapping new paths onto existing folders, the order in which the
 * install folder is chosen, the disc-folder fallback, the user folders taken from XDG variables,
 * atomic writes and whole-file reads. Each test gets a fixture tree under the test folder whose
 * names mix upper and lower case, so case-insensitive lookup is really exercised. Some tests
 * change process-wide state, such as environment variables and the chosen folders.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/profile.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first so that nested paths can be touched directly. The default
// content "x" gives a non-empty file, and passing "" makes an empty one.
void Touch(const fs::path& p, const std::string& content = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

class FilesTest : public ::testing::Test {
protected:
    // The on-disk spellings deliberately differ from most lookups: an upper-case SND/AMB/CLUB
    // holds a lower-case loop.wav, and Backgrounds.WAD has a mixed-case extension.
    void SetUp() override {
        root = testenv::TestFolder() / "install";
        Touch(root / "Data" / "Clubs.bin");
        Touch(root / "SND" / "AMB" / "CLUB" / "loop.wav");
        Touch(root / "gfx" / "Backgrounds.WAD");
    }
    fs::path root;
};

TEST_F(FilesTest, ResolvesBackslashPathsInAnyCase) {
    struct Case {
        const char* gamePath;
        fs::path expect;
    } cases[] = {
        {"Data\\Clubs.bin", root / "Data" / "Clubs.bin"},
        {"DATA\\CLUBS.BIN", root / "Data" / "Clubs.bin"},
        {"data/clubs.bin", root / "Data" / "Clubs.bin"},
        {"\\Data\\\\Clubs.bin", root / "Data" / "Clubs.bin"},
        {"snd\\amb\\club\\LOOP.wav", root / "SND" / "AMB" / "CLUB" / "loop.wav"},
        {"gfx\\backgrounds.wad", root / "gfx" / "Backgrounds.WAD"},
        {".\\Data\\Clubs.bin", root / "Data" / "Clubs.bin"},
    };
    // Each lookup must return the on-disk spelling. For example, "DATA\\CLUBS.BIN" gives
    // root/Data/Clubs.bin, and a leading "\\" or ".\\" and doubled separators are skipped.
    for (const auto& c : cases) {
        auto found = platform::FindPath(root, c.gamePath);
        ASSERT_TRUE(found.has_value()) << c.gamePath;
        EXPECT_EQ(*found, c.expect) << c.gamePath;
    }
}

TEST_F(FilesTest, MissingFilesAreReportedNotCrashedOn) {
    EXPECT_FALSE(platform::FindPath(root, "Data\\Missing.bin"));
    EXPECT_FALSE(platform::FindPath(root, "NoFolder\\Clubs.bin"));
    // A path that continues below a regular file must fail rather than treat Clubs.bin as a
    // folder.
    EXPECT_FALSE(platform::FindPath(root, "Data\\Clubs.bin\\below"));
    // An empty root and a root that does not exist both give no result.
    EXPECT_FALSE(platform::FindPath(fs::path(), "Data\\Clubs.bin"));
    EXPECT_FALSE(platform::FindPath(root / "nowhere", "Data\\Clubs.bin"));
    EXPECT_FALSE(platform::ReadWholeFile(root / "nowhere.bin"));
}

TEST_F(FilesTest, MapPathKeepsExistingFoldersAndAppendsTheRest) {
    // Existing parts are matched in any case ("data" becomes "Data"). The missing "save" folder
    // and the file name are appended as written.
    EXPECT_EQ(platform::MapPath(root, "data\\New.bin"), root / "Data" / "New.bin");
    EXPECT_EQ(platform::MapPath(root, "save\\game1.qzs"), root / "save" / "game1.qzs");
}

TEST_F(FilesTest, InstallFolderIsFoundInOrder) {
    // Lowest first: the environment (ctest sets it to the build's game folder).
    setenv("VANTOREL_GAME_DIR", "/from/env", 1);
    // ResetFolders is called before each check so that InstallFolder looks its sources up again.
    // Each later source overrides the earlier ones: environment, then install setting, then
    // profile, then SetInstallFolder.
    platform::ResetFolders();
    EXPECT_EQ(platform::InstallFolder(), fs::path("/from/env"));

    ASSERT_TRUE(platform::WriteInstallSetting("Directory", "/from/settings"));
    platform::ResetFolders();
    EXPECT_EQ(platform::InstallFolder(), fs::path("/from/settings"));

    ASSERT_TRUE(platform::WriteProfileString("Install", "InstallDir", "/from/profile"));
    platform::ResetFolders();
    EXPECT_EQ(platform::InstallFolder(), fs::path("/from/profile"));

    platform::SetInstallFolder(root);
    EXPECT_EQ(platform::InstallFolder(), root);
    // Puts the variable back to the build's game folder so that later tests see the usual install.
    setenv("VANTOREL_GAME_DIR", testenv::GameDir().c_str(), 1);
}

TEST_F(FilesTest, GameFilesFallBackToTheDiscFolder) {
    fs::path disc = testenv::TestFolder() / "disc";
    Touch(disc / "Data" / "OnDisc.bin");
    platform::SetInstallFolder(root);
    EXPECT_FALSE(platform::FindGameFile("Data\\OnDisc.bin"));  // no disc folder yet
    platform::SetDiscFolder(disc);
    EXPECT_EQ(platform::FindGameFile("Data\\OnDisc.bin"), disc / "Data" / "OnDisc.bin");
    // A file that exists under the install folder resolves there, even once a disc folder is set.
    EXPECT_EQ(platform::FindGameFile("Data\\Clubs.bin"), root / "Data" / "Clubs.bin");
}

TEST_F(FilesTest, UserFoldersFollowXdg) {
    EXPECT_EQ(platform::ConfigFolder(), testenv::TestFolder() / "config" / "vantorel2000");
    EXPECT_EQ(platform::SaveFolder(), testenv::TestFolder() / "data" / "vantorel2000" / "save");
    // With XDG_DATA_HOME unset, SaveFolder falls back to .local/share below the test folder.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::SaveFolder(),
              testenv::TestFolder() / ".local" / "share" / "vantorel2000" / "save");
}

TEST_F(FilesTest, AtomicWriteReplacesOnlyWhenComplete) {
    fs::path target = root / "Data" / "Clubs.bin";
    const std::vector<uint8_t> bytes = {1, 2, 3, 4};
    ASSERT_TRUE(platform::WriteFileAtomic(target, bytes));
    EXPECT_EQ(platform::ReadWholeFile(target), bytes);
    // A successful write must leave no ".tmp" sibling behind.
    EXPECT_FALSE(fs::exists(target.string() + ".tmp"));

    // A write that cannot complete (the target is a folder) leaves what was there.
    fs::path folder = root / "Data" / "Folder";
    fs::create_directories(folder);
    Touch(folder / "inside.bin", "kept");
    // The target is a folder, so the write fails. The folder, its contents and the absence of a
    // ".tmp" file are all checked afterwards.
    EXPECT_FALSE(platform::WriteFileAtomic(folder, bytes));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::exists(folder / "inside.bin"));
    EXPECT_FALSE(fs::exists(folder.string() + ".tmp"));
}

TEST_F(FilesTest, WholeFilesReadWhateverTheirSize) {
    const fs::path empty = root / "Data" / "Empty.bin";
    Touch(empty, "");
    const auto none = platform::ReadWholeFile(empty);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());

    // Larger than any one buffer, and not a round size.
    std::vector<uint8_t> big(3 * 1024 * 1024 + 7);
    // Mixes i*131 with i>>12 so that blocks do not repeat. For example, byte 4096 is (536576+1)
    // mod 256 = 1. The 3 MiB+7 size forces reads across buffer boundaries.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 131 + (i >> 12));
    const fs::path large = root / "Data" / "Large.bin";
    ASSERT_TRUE(platform::WriteFileAtomic(large, big));
    EXPECT_EQ(platform::ReadWholeFile(large), big);

    // /proc gives its files a size of 0.
    const auto status = platform::ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    const std::string text(status->begin(), status->end());
    EXPECT_EQ(text.rfind("Name:", 0), 0u) << text;
    EXPECT_NE(text.find("\nPid:"), std::string::npos) << text;
}

TEST_F(FilesTest, AFolderIsNoFileToRead) {
    // A directory gives no result rather than empty contents.
    EXPECT_FALSE(platform::ReadWholeFile(root / "Data"));
}

}  // namespace
