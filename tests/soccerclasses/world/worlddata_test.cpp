/*
 * Tests the world-data module: installing a world for the whole program, putting module state
 * back, choosing the current user among slots that hold managers, object pools, the world's fixed
 * tables, start-up failures reported through the user port, the data manifest, and the scripted
 * port and recording list rows that stand in for the interface. Each WorldTest resets module state
 * on teardown, so a world, port, open file or random seed that one test leaves behind does not
 * reach the next. Most tests build an empty world and install it with ScopedWorld, so free
 * functions such as TakePooledFixture reach it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/world/datamanifest.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/file_bytes.h"
#include "support/test_env.h"

namespace {

// TearDown calls ResetModuleState after every test of this fixture; ResetPutsEveryModuleStateBack
// checks what that call clears.
class WorldTest : public ::testing::Test {
protected:
    void TearDown() override { ResetModuleState(); }
};

// ScopedWorld installs its world for its lifetime and puts back whatever was installed before, so
// nested scopes act as a stack: b hides a, and leaving each scope brings back a, then null.
TEST_F(WorldTest, TestsInstallTheirOwnWorld) {
    EXPECT_EQ(GetWorldData(), nullptr);
    CWorldData a{CWorldData::Empty{}}, b{CWorldData::Empty{}};
    {
        ScopedWorld one(&a);
        EXPECT_EQ(GetWorldData(), &a);
        {
            ScopedWorld two(&b);
            EXPECT_EQ(GetWorldData(), &b);
        }
        EXPECT_EQ(GetWorldData(), &a);
    }
    EXPECT_EQ(GetWorldData(), nullptr);
}

// Gives every piece of module state a value other than its default, then checks that one
// ResetModuleState call puts each one back.
TEST_F(WorldTest, ResetPutsEveryModuleStateBack) {
    CWorldData w{CWorldData::Empty{}};
    SetWorldData(&w);
    GetCurrencyDisplay().option = 0;
    GetCurrencyDisplay().rate = 1.6;
    platform::SeedRandom(99);
    platform::Rand();
    std::string path = (testenv::TestFolder() / "open.bin").string();
    ASSERT_NE(OpenGameFile(path, "wb"), nullptr);
    // Constructing a ScriptedUserPort installs it as the user port; it is made on the heap so it
    // outlives the reset, and the test can then see that it is no longer installed.
    auto* port = new ScriptedUserPort;
    ResetModuleState();
    EXPECT_EQ(GetWorldData(), nullptr);
    EXPECT_EQ(GetCurrencyDisplay().option, 1);
    EXPECT_EQ(GetCurrencyDisplay().rate, 1.0);
    EXPECT_FALSE(GameFileIsOpen());
    EXPECT_NE(&GetUserPort(), port);
    // The reset must put the generator back in the state SeedRandom(1) gives, so the first draw
    // after the reset equals the first draw after that seed.
    platform::SeedRandom(1);
    int expected = platform::Rand();
    ResetModuleState();
    EXPECT_EQ(platform::Rand(), expected);
    SetUserPort(port);  // let it restore the default itself
    delete port;
}

TEST_F(WorldTest, CurrentUserFollowsTheSlotsWithManagers) {
    CWorldData w{CWorldData::Empty{}};
    ScopedWorld installed(&w);
    ScriptedUserPort port;
    // An empty world has no current user, so the index is -1 and the user is null.
    EXPECT_EQ(w.GetCurrentUserIndex(), -1);
    EXPECT_EQ(w.GetCurrentUser(), nullptr);
    // SetCurrentUser returns true only when the slot asked for holds a manager. Otherwise it falls
    // back to the first slot with a manager, or leaves the index at -1 when no slot has one.
    EXPECT_FALSE(w.SetCurrentUser(3));
    EXPECT_EQ(w.GetCurrentUserIndex(), -1) << "no slot has a manager: nothing changes";
    EXPECT_FALSE(w.SetCurrentUser(-1));

    w.GetUser(2)->SetManagerIndex(17);
    w.GetUser(5)->SetManagerIndex(4);
    // Slot 5 holds manager 4, so it is taken as asked.
    EXPECT_TRUE(w.SetCurrentUser(5));
    EXPECT_EQ(w.GetCurrentUserIndex(), 5);
    EXPECT_FALSE(w.SetCurrentUser(0));
    EXPECT_EQ(w.GetCurrentUserIndex(), 2) << "an empty slot gives the first with a manager";
    EXPECT_FALSE(w.SetCurrentUser(8));
    // Across the five SetCurrentUser calls the port counts exactly two status-bar refreshes.
    EXPECT_EQ(port.StatusBarUpdates(), 2);

    // Slots 5 and 6 now both hold manager 4.
    w.GetUser(6)->SetManagerIndex(4);
    w.SetCurrentUserByManager(4);
    EXPECT_EQ(w.GetCurrentUserIndex(), 6) << "the last slot with the manager wins";
    EXPECT_EQ(port.StatusBarUpdates(), 2) << "no status-bar refresh";
    // Manager -1 matches no slot, so the current index stays at 6.
    w.SetCurrentUserByManager(-1);
    EXPECT_EQ(w.GetCurrentUserIndex(), 6);
    // ResetCurrentUser takes its slot from the static SelectedUserSlot, here 2.
    CWorldData::SelectedUserSlot() = 2;
    w.ResetCurrentUser();
    EXPECT_EQ(w.GetCurrentUserIndex(), 2);
    // Slots 2, 5 and 6 hold managers, so the count is 3, and SelectFirstHumanUser lands on slot 2,
    // the lowest of them.
    EXPECT_EQ(w.GetHumanManagerCount(), 3);
    EXPECT_TRUE(w.HasHumanManager());
    w.SelectFirstHumanUser();
    EXPECT_EQ(w.GetCurrentUserIndex(), 2);
}

// A freed fixture goes into the world's pool, and the free function TakePooledFixture draws from
// that same pool: it gets the same object back and leaves the pool empty. A match event given back
// through ReturnPooledMatchEvent is handed out again by the next NewMatchEvent, and
// WorldSubstitutionVars gives the installed world's variables.
TEST_F(WorldTest, PoolsRecycleObjects) {
    CWorldData w{CWorldData::Empty{}};
    ScopedWorld installed(&w);
    auto f = w.NewFixture();
    CFixture* raw = f.get();
    w.FreeFixture(std::move(f));
    EXPECT_EQ(w.GetFixturePoolSize(), 1);
    EXPECT_EQ(TakePooledFixture().get(), raw) << "the competitions' pool is the world's";
    EXPECT_EQ(w.GetFixturePoolSize(), 0);
    auto e = w.NewMatchEvent();
    CMatchEvent* ev = e.get();
    ReturnPooledMatchEvent(std::move(e));
    EXPECT_EQ(w.NewMatchEvent().get(), ev);
    EXPECT_EQ(WorldSubstitutionVars(), w.GetSubstitutionVars());
}

// Checks values from the world's built-in tables. No world is installed here, so every call goes
// through w itself.
TEST_F(WorldTest, TablesOfTheWorld) {
    CWorldData w{CWorldData::Empty{}};
    EXPECT_EQ(w.GetFinanceCategoryStringId(0), 379u);
    EXPECT_EQ(w.GetFinanceCategoryStringId(16), 945u);
    // The colour packs three bytes, lowest first: 21, then 250 shifted by 8, then 255 shifted by
    // 16.
    EXPECT_EQ(w.GetListColour(15), 21u | (250u << 8) | (255u << 16));
    // Compatibility is not the same for every pair: 0 and 10 match in both orders, and 1 matches
    // 0, but 2 does not.
    EXPECT_TRUE(CWorldData::IsPositionCompatible(0, 10));
    EXPECT_TRUE(CWorldData::IsPositionCompatible(10, 0));
    EXPECT_FALSE(CWorldData::IsPositionCompatible(2, 0));
    EXPECT_TRUE(CWorldData::IsPositionCompatible(1, 0));
    EXPECT_EQ(w.GetSaveMarker(), "BXQT");
    // An index of -1, or an index no player holds, gives null, and a team index of -1 gives an
    // empty name.
    EXPECT_EQ(w.GetPlayer(-1), nullptr);
    EXPECT_EQ(w.GetPlayer(0), nullptr);
    EXPECT_EQ(w.GetTeamName(-1), "");
    // Schedule sizes depend on the index: 26 gives 1300 and 6 gives 60.
    EXPECT_EQ(w.GetSchedule(26)->GetSize(), 1300);
    EXPECT_EQ(w.GetSchedule(6)->GetSize(), 60);
    // SelectCountry stores each country's id at its own index in the selection.
    w.SelectCountry(55, true);
    w.SelectCountry(0, true);
    EXPECT_EQ(w.GetCountrySelection()[55], 55);
    EXPECT_EQ(w.GetCountrySelection()[0], 0);
    // With the clock at 3 July 1999, GetFutureDateText(2) moves 7 days per step, giving 10 July.
    // GetSeasonText(0) names the season that starts in the clock's year.
    w.GetClock().Set(0, 0, 0, 1999, 7, 3);
    EXPECT_EQ(w.GetDateText(), "Sat 03 Jul 99");
    EXPECT_EQ(w.GetFutureDateText(2), "Sat 10 Jul 99");
    EXPECT_EQ(w.GetSeasonText(0), "99-00");
}

// With neither folder holding the data, StartWorld returns null and shows exactly one notice. The
// message names the manifest's path under the disc folder and gives the install folder as the
// place the data is read from, and no game file is left open.
TEST_F(WorldTest, MissingStartUpFileIsReportedThroughThePort) {
    platform::SetInstallFolder(testenv::TestFolder() / "empty");
    platform::SetDiscFolder(testenv::TestFolder() / "disc");
    ScriptedUserPort port;
    EXPECT_EQ(StartWorld(), nullptr);
    ASSERT_EQ(port.Boxes().size(), 1u);
    // The file (the first looked for: the list of the others), where the
    // game's data was looked for, and what to do.
    EXPECT_EQ(port.Boxes()[0].text,
              "ERROR! Cannot find file : " + (testenv::TestFolder() / "disc" / "Data" / "Manifest.txt").string() +
                  "\n\nIts game data is read from " + (testenv::TestFolder() / "empty").string() +
                  ".\nVantorel 2000 cannot start without it. Install the game again, or set VANTOREL_GAME_DIR to "
                  "the folder that holds its Data folder.\nIf you changed its data yourself, build the data again "
                  "from its sources in assets/: cmake --build <build folder> --target gamedata.");
    EXPECT_EQ(port.Boxes()[0].type, kBoxNotice);
    EXPECT_FALSE(GameFileIsOpen());
    platform::ResetFolders();
}

// Copies the built data into a new folder and cuts fixtures.bin to 8000 bytes, so the start-up
// check fails on that file. Once ResetFolders points back at the built game folder, StartWorld
// succeeds.
TEST_F(WorldTest, DamagedStartUpFileIsReportedThroughThePort) {
    auto dir = testenv::TestFolder() / "install";
    std::filesystem::create_directories(dir / "Data");
    std::filesystem::copy(testenv::GameDir() / "Data", dir / "Data",
                          std::filesystem::copy_options::recursive);
    std::filesystem::resize_file(dir / "Data" / "fixtures.bin", 8000);
    platform::SetInstallFolder(dir);
    ScriptedUserPort port;
    EXPECT_EQ(StartWorld(), nullptr);
    ASSERT_EQ(port.Boxes().size(), 1u);
    // The file the game opened, written as the folder beside it is.
    const std::string& text = port.Boxes()[0].text;
    EXPECT_EQ(text.substr(0, text.find('\n')), "ERROR! Damaged file : " + (dir / "Data" / "fixtures.bin").string());
    EXPECT_NE(text.find("Its game data is read from " + dir.string()), std::string::npos) << text;
    // Game paths are written with a backslash, as the set built in the manifest test shows, yet
    // the message holds none: the path shown is the mapped file path.
    EXPECT_EQ(text.find('\\'), std::string::npos) << text;
    platform::ResetFolders();
    auto world = StartWorld();
    EXPECT_NE(world, nullptr) << "the built game folder is whole";
}

// The build's manifest lists every start-up file the build wrote, each as
// it is: a tool's new file cannot be left out of the check at the start.
TEST_F(WorldTest, TheManifestListsEveryStartUpFileAsBuilt) {
    // Each manifest entry must equal the description of the file's own bytes. The listed paths
    // must match the files in the Data folder (less the manifest) and the program's GameDataFiles
    // list. Encoding the entries again must give back the exact text.
    const auto text = testsupport::ReadFileText(testenv::GameDir() / "Data" / "Manifest.txt");
    const auto entries = DecodeDataManifest(text);
    ASSERT_TRUE(entries.has_value()) << text;
    std::set<std::string> listed, found;
    for (const DataManifestEntry& e : *entries) {
        listed.insert(e.gamePath);
        const auto bytes = platform::ReadWholeFile(platform::MapPath(testenv::GameDir(), e.gamePath));
        ASSERT_TRUE(bytes.has_value()) << e.gamePath;
        EXPECT_EQ(DescribeDataFile(e.gamePath, *bytes), e) << e.gamePath;
    }
    for (const auto& f : std::filesystem::directory_iterator(testenv::GameDir() / "Data"))
        if (f.path().filename() != "Manifest.txt") found.insert("Data\\" + f.path().filename().string());
    EXPECT_EQ(listed, found);
    // The files the program checks are its own list: the build's, every one.
    EXPECT_EQ(listed, std::set<std::string>(GameDataFiles().begin(), GameDataFiles().end()));
    EXPECT_EQ(EncodeDataManifest(*entries), text) << "written in name order";
}

// AnswerId gives id 405 one answer that is used once; the next ask finds no entry and gets the
// first button. AnswerNext answers the next box whatever its id, and an unanswered screen gives 0.
// The port records every box and screen it is shown.
TEST_F(WorldTest, PortAnswersFromATableAndRecords) {
    {
        ScriptedUserPort port;
        port.AnswerId(405, kAnswerNo);
        port.AnswerScreen(116, 1);
        EXPECT_EQ(UserMessageBoxEx(405, kBoxExYesNo, 0, "Yes", "No", "", -1, 0, -1, 1), kAnswerNo);
        EXPECT_EQ(UserMessageBoxEx(405, kBoxExYesNo, 0, "Yes", "No", "", -1, 0, -1, 1), kAnswerYes)
            << "after the table, the first button";
        EXPECT_EQ(UserMessageBoxText("Hello", kBoxNotice, 3), kAnswerOk);
        port.AnswerNext(2);
        EXPECT_EQ(UserMessageBoxTextEx("Offer", kBoxThreeButtons, 0, "A", "B", "C", 1, -1, 1, ""), 2);
        EXPECT_EQ(GetUserPort().RunScreenModal(116, nullptr, -1, 0, 0), 1);
        EXPECT_EQ(GetUserPort().RunScreenModal(60, nullptr, 0, 0, 0), 0);
        ASSERT_EQ(port.Boxes().size(), 4u);
        EXPECT_TRUE(port.Asked(405));
        EXPECT_EQ(port.Boxes()[3].buttons, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(port.Boxes()[2].picture, 3);
        ASSERT_EQ(port.Screens().size(), 2u);
        EXPECT_EQ(port.Screens()[0].screen, 116);
        // This world is not installed, yet RefreshTree still reaches the scripted port, which
        // records one fill with mode 0.
        CWorldData w{CWorldData::Empty{}};
        w.RefreshTree();
        EXPECT_EQ(port.TreeFills(), std::vector<int>{5});
        EXPECT_EQ(port.TreeModes(), std::vector<int>{0});
    }
    // Once the scripted port is gone, the default port writes the text and a newline to stderr and
    // answers Yes.
    testing::internal::CaptureStderr();
    EXPECT_EQ(UserMessageBoxText("No shell here", kBoxYesNo, -1), kAnswerYes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No shell here\n");
}

TEST(ListRows, RecordsRowsCellsColoursAndData) {
    // The recorder has three columns, so a cell at column 3 is refused with false. A number is
    // stored as its decimal text, and the third AddRow argument becomes data1.
    RecordingListRows rows(3);
    CListRows& list = rows;  // as model code sees it
    int r = list.AddRow("Gloucester Rangers", 0, 7, 0);
    EXPECT_TRUE(list.SetItemNumber(r, 1, 42));
    EXPECT_FALSE(list.SetItem(r, 3, "beyond"));
    // SetItemFromId fills the cell from a string id, giving the third cell's text shown below.
    EXPECT_TRUE(list.SetItemFromId(r, 2, 34055));
    list.SetRowColour(r, 255);
    list.SetRowData2(r, 9);
    list.SetSortable(true);
    list.Redraw();
    ASSERT_EQ(rows.Rows().size(), 1u);
    EXPECT_EQ(rows.Rows()[0].cells, (std::vector<std::string>{"Gloucester Rangers", "42", "England"}));
    EXPECT_EQ(rows.Rows()[0].colour, 255u);
    EXPECT_EQ(rows.Rows()[0].data1, 7u);
    EXPECT_EQ(rows.Rows()[0].data2, 9u);
    EXPECT_TRUE(rows.Sortable());
    // ResetContent clears every recorded row.
    rows.ResetContent();
    EXPECT_TRUE(rows.Rows().empty());
}

}  // namespace

#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/manager.h"

namespace {

// Two real clubs are added, then a manager of club 1. Until a user slot holds that manager, every
// current-user accessor gives null or an empty name.
TEST(WorldCurrentUser, DataOfTheCurrentUser) {
    CWorldData w{CWorldData::Empty{}};
    ScopedWorld installed(&w);
    ScriptedUserPort port;
    for (int i = 0; i < 2; ++i) {
        auto club = std::make_unique<CClub>();
        club->SetName(i ? "Gloucester Rangers" : "Ashford Rovers");
        w.GetClubList().AddRealClub(std::move(club));
    }
    auto m = std::make_unique<CManager>();
    m->m_Person.Set("Tom", "Hollins", 41, 1);
    m->SetClubIndex(1);
    int mi = w.GetManagerList().Add(std::move(m));

    EXPECT_EQ(w.GetCurrentClub(), nullptr);
    EXPECT_EQ(w.GetCurrentClubName(), "");
    EXPECT_EQ(w.GetCurrentManagerName(), "");
    EXPECT_EQ(w.GetCurrentManager(), nullptr);

    // Slot 3 is the only slot with a manager, so re-selection picks it, and the current club
    // becomes the manager's club 1.
    w.GetUser(3)->SetManagerIndex(mi);
    EXPECT_EQ(w.GetCurrentClub(), nullptr) << "direct accessors do not re-select";
    EXPECT_NE(w.GetCurrentManager(), nullptr) << "re-selecting accessors do";
    EXPECT_EQ(w.GetCurrentUserIndex(), 3);
    EXPECT_EQ(w.GetCurrentClub(), w.GetClub(1));
    EXPECT_EQ(w.GetCurrentClubName(), "Gloucester Rangers");
    EXPECT_FALSE(w.GetCurrentManagerName().empty());
    // FindClubByName returns the club's index, or 65535 when no club has that name.
    EXPECT_EQ(w.FindClubByName("Ashford Rovers"), 0);
    EXPECT_EQ(w.FindClubByName("Nowhere United"), 65535);
}

}  // namespace
