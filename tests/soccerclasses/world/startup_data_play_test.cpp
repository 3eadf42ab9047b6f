// The start-up files as the game reads them past its start: at a new game,
// and again under every load (a game is read over them). A file that has
// gone or was cut to nothing is named for what it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/datamanifest.h"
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
constexpr unsigned kChangedNotASave = 411;  // "Not a valid save-game file"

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

// A save goes on, its own load of the file stopped by the gone file as any
// load is (the file is as sound as the checks before the writing found
// it); the load that needs the file names it and leaves the running game
// as it was.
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

// A file of the game's data changed during play, in a way its reader
// takes: the load that reads it again checks it as the start did, and
// names it, rather than blaming the saved game or building a world of it
// that breaks at the season end. The running game plays on past its
// season end and saves, and once the file is whole again the load goes
// through.
TEST(StartupDataInPlay, AFileChangedDuringPlayIsNamedWhenAGameIsLoaded) {
    struct Change {
        const char* file;
        std::function<void(std::string&)> change;
    } const changes[] = {
        // A letter of the country's cup's name: the reader takes any name.
        {"cups.bin", [](std::string& bytes) { bytes[bytes.find("Australia Cup") + 10] = 'K'; }},
        // Zeroed: every schedule reads as one of no matches.
        {"fixtures.bin", [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.file);
        const fs::path folder = GameFolderOfLinks(std::string("changed-in-play-") + c.file);
        testsupport::GameDriver game({kGoneCountry}, folder, testenv::TestFolder());
        // The program's start checks its data before any game, as here.
        CheckDataManifest();
        game.RunDays(3);
        const fs::path path = testenv::TestFolder() / "changed.qzs";
        ASSERT_TRUE(game.World().SaveGame(path.string()));
        const fs::path file = folder / "Data" / c.file;
        std::string bytes = testsupport::ReadFileText(file);
        c.change(bytes);
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
        const int32_t day = game.World().GetClock().GetDays();
        EXPECT_EQ(game.World().LoadGame(path.string()), 0);
        ASSERT_FALSE(game.Port().Boxes().empty());
        const MessageBoxRequest& box = game.Port().Boxes().back();
        EXPECT_EQ(box.stringId, kGoneNotLoaded) << box.text;
        EXPECT_NE(box.stringId, kChangedNotASave);
        EXPECT_EQ(box.text, "Game Not Loaded (the game data file " + file.string() + " is damaged)");
        EXPECT_EQ(GetWorldData(), &game.World()) << "the running game stays";
        EXPECT_EQ(game.World().GetClock().GetDays(), day);
        const int season = game.World().GetSeason();
        game.RunSeason();
        EXPECT_EQ(game.World().GetSeason(), season + 1);
        EXPECT_TRUE(game.World().SaveGame(path.string()));
        fs::remove(file);
        fs::create_symlink(testenv::GameDir() / "Data" / c.file, file);
        EXPECT_EQ(game.World().LoadGame(path.string()), 1);
    }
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
