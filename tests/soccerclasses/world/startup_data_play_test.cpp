// The start-up files as the game reads them past its start: at a new game,
// and again under every load (a game is read over them). A file that has
// gone or was cut to nothing is named for what it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kGoneCountry = 9;  // Australia
constexpr unsigned kGoneNotLoaded = 64042;  // "Game Not Loaded"

// A game folder of links to the built one's files, its Data folder its own
// so that a file of it can go or change.
fs::path GameFolderOfLinks(const std::string& name) {
    const fs::path folder = testenv::TestFolder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "Data");
    for (const auto& e : fs::directory_iterator(testenv::GameDir()))
        if (e.path().filename() != "Data") fs::create_symlink(e.path(), folder / e.path().filename());
    for (const auto& e : fs::directory_iterator(testenv::GameDir() / "Data"))
        fs::create_symlink(e.path(), folder / "Data" / e.path().filename());
    return folder;
}

// A save reads no start-up file, so it goes on; the load that needs the
// file names it and leaves the running game as it was.
TEST(StartupDataInPlay, AFileGoneDuringPlayIsNamedWhenAGameIsLoaded) {
    const fs::path folder = GameFolderOfLinks("gone-in-play");
    testsupport::GameDriver game({kGoneCountry}, folder, testenv::TestFolder());
    game.RunDays(3);
    const fs::path path = testenv::TestFolder() / "gone.qzs";
    fs::remove(folder / "Data" / "Clubs.bin");
    ASSERT_TRUE(game.World().SaveGame(path.string()));
    const int32_t day = game.World().GetClock().GetDays();
    EXPECT_EQ(game.World().LoadGame(path.string()), 0);
    ASSERT_FALSE(game.Port().Boxes().empty());
    const MessageBoxRequest& box = game.Port().Boxes().back();
    EXPECT_EQ(box.stringId, kGoneNotLoaded);
    EXPECT_NE(box.text.find((folder / "Data" / "Clubs.bin").string()), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("is missing"), std::string::npos) << box.text;
    EXPECT_EQ(GetWorldData(), &game.World()) << "the running game stays";
    EXPECT_EQ(game.World().GetClock().GetDays(), day);
}

// A zeroed "Data\\Clubs.bin" reads as a file of no clubs: the new game
// stops at it, not at the players' file that names its clubs.
TEST(StartupDataInPlay, AZeroedClubsFileIsNamedAtTheNewGame) {
    const fs::path folder = GameFolderOfLinks("zeroed-clubs");
    const fs::path clubs = folder / "Data" / "Clubs.bin";
    const auto size = fs::file_size(clubs);
    fs::remove(clubs);
    std::ofstream(clubs, std::ios::binary) << std::string(size, '\0');
    ResetModuleState();
    platform::SetInstallFolder(folder);
    ScriptedUserPort port;
    std::string named;
    {
        CWorldData w;
        SetWorldData(&w);
        w.SelectCountry(kGoneCountry, true);
        w.ClearGame();
        try {
            for (int stage = 0; stage <= 6; ++stage) w.NewGame(stage);
        } catch (const DataFileError& e) {
            named = e.GetPath();
        }
        SetWorldData(nullptr);
    }
    ResetModuleState();
    platform::ResetFolders();
    EXPECT_EQ(named, "Data\\Clubs.bin");
}

}  // namespace
