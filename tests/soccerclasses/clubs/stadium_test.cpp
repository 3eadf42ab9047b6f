/*
 * Tests stadium data. It reads the stadiums file through CStadiumList::ReadFile and refuses
 * damaged or missing files with DataFileError. It also covers save/load of the building works,
 * weekly progress of works, capacity changes, the places a stand layout gives, the layout rules
 * and the plans file. Ground() builds records whose capacity equals the sum of their eight stands'
 * places, so a stadium read back can be checked against GetPlacesOfStands. After each file test,
 * TearDown resets the game file channel.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "soccerclasses/clubs/clubsdata.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gamefile.h"
#include "support/file_bytes.h"
#include "support/records_roundtrip.h"
#include "support/test_env.h"

namespace {

StadiumFileRecord Ground(const std::string& name) {
    StadiumFileRecord s;
    s.name = name;
    s.firstFigure = 1904;
    // Every stand gets the same layout, which CheckStandLayout accepts.
    for (int i = 0; i < 8; ++i) s.stands[size_t(i)] = {3, 1, 1, 0};
    s.capacity = 0;
    // Capacity is summed from the stands so the file agrees with GetPlacesOfStands.
    for (int i = 0; i < 8; ++i) s.capacity += GetStandPlaces(i, s.stands[size_t(i)]);
    return s;
}

class StadiumFile : public ::testing::Test {
protected:
    void TearDown() override { ResetGameFileChannel(); }
    std::string Path() const { return (testenv::TestFolder() / "Stadiums.bin").string(); }
};

TEST_F(StadiumFile, ReadsStadiumsWithNoWorkInProgress) {
    ASSERT_TRUE(WriteStadiumsFile(Path(), {Ground("Mill Lane"), Ground("Abbey Park")}));
    CStadiumList list;
    list.ReadFile(Path());
    ASSERT_EQ(list.GetSize(), 2);
    const CStadium& s = *list.GetAt(1);
    EXPECT_EQ(s.name, "Abbey Park");
    EXPECT_EQ(s.firstFigure, 1904);
    EXPECT_EQ(s.GetCapacity(), s.GetPlacesOfStands());
    for (int i = 0; i < 8; ++i) {
        // A freshly read stadium has no work in progress on any stand.
        EXPECT_EQ(s.stands[i].workState, 0);
        EXPECT_EQ(s.stands[i].weeksLeft, 0);
        EXPECT_EQ(s.stands[i].seatsBeingAdded, 0);
        EXPECT_EQ(s.stands[i].layout, (StandLayout{3, 1, 1, 0}));
    }
}

TEST_F(StadiumFile, RefusesDamagedFiles) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    ASSERT_TRUE(WriteStadiumsFile(Path(), {Ground("Mill Lane")}));
    const std::vector<uint8_t> good = testsupport::ReadFileBytes(Path());
    const std::vector<Case> cases = {
        {"truncated", [](auto& b) { b.resize(b.size() - 3); }},
        {"negative count", [](auto& b) { b[3] = 0x80; }},
        {"count beyond the file", [](auto& b) { b[0] = 50; }},
        {"empty name", [](auto& b) {
             // name length 0: drop the name's bytes
             b.erase(b.begin() + 8, b.begin() + 8 + 9);
             b[4] = 0;
         }},
    };
    for (const auto& c : cases) {
        // Each case damages its own copy of the good file.
        auto bytes = good;
        c.damage(bytes);
        {
            // The inner scope closes the stream, so the bytes are on disk before ReadFile opens
            // the file.
            std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        CStadiumList list;
        EXPECT_THROW(list.ReadFile(Path()), DataFileError) << c.what;
        // A refused file leaves the list empty, not partly filled.
        EXPECT_EQ(list.GetSize(), 0) << c.what;
        // The channel is reset between cases, as TearDown does once at the end.
        ResetGameFileChannel();
    }
}

TEST_F(StadiumFile, MissingFileIsReported) {
    CStadiumList list;
    try {
        // The ".none" suffix names a file that is not there.
        list.ReadFile(Path() + ".none");
        FAIL();
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.GetKind(), DataFileError::kMissing);
        EXPECT_NE(std::string(e.what()).find("ERROR! Cannot find file : "), std::string::npos);
    }
}

TEST_F(StadiumFile, SaveAndLoadKeepTheWorks) {
    ASSERT_TRUE(WriteStadiumsFile(Path(), {Ground("Mill Lane")}));
    CStadiumList list;
    list.ReadFile(Path());
    CStand& st = list.GetAt(0)->stands[4];
    st.workState = 1;
    st.weeksLeft = 3;
    st.seatsBeingAdded = 2000;
    st.secondFigure = 7;
    st.newLayout = {4, 2, 1, 1};
    const auto bytes = recordtest::Write([&](FILE* f) { list.Save(f); });
    CStadiumList other;
    // Load is applied to a list read from the file: the file gives the stadiums and Load restores
    // the works on them.
    other.ReadFile(Path());
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { other.Load(f); }));
    EXPECT_EQ(recordtest::Write([&](FILE* f) { other.Save(f); }), bytes);
    EXPECT_EQ(other.GetAt(0)->CountStandsInWork(), 1);
}

TEST(Stadium, WorkWithOneWeekLeftFinishesAtTheNextStep) {
    CStadium s;
    s.stands.totalCapacity = 10000;
    s.stands[2].workState = 1;
    s.stands[2].weeksLeft = 2;
    s.stands[2].seatsBeingAdded = 1500;
    s.stands[2].newLayout = {3, 1, 1, 1};
    // With two weeks left, the first step returns false and capacity stays at 10000.
    EXPECT_FALSE(s.AdvanceWorks());
    EXPECT_EQ(s.GetCapacity(), 10000);
    // The second step finishes the work: 10000 + 1500 = 11500, the new layout is applied and the
    // work fields are cleared.
    EXPECT_TRUE(s.AdvanceWorks());
    EXPECT_EQ(s.GetCapacity(), 11500);
    EXPECT_EQ(s.stands[2].layout, (StandLayout{3, 1, 1, 1}));
    EXPECT_EQ(s.stands[2].workState, 0);
    EXPECT_EQ(s.stands[2].seatsBeingAdded, 0);
}

TEST(Stadium, CapacityChangesBelowOneAreIgnored) {
    CStadium s;
    s.stands.totalCapacity = 500;
    // Zero and negative changes are ignored, so capacity is still 500 until a reduction of 100
    // brings it to 400.
    s.ReduceCapacity(0);
    s.IncreaseCapacity(-5);
    EXPECT_EQ(s.GetCapacity(), 500);
    s.ReduceCapacity(100);
    EXPECT_EQ(s.GetCapacity(), 400);
}

TEST(Stands, PlacesFollowTheSizeStepsAndStandingRoom) {
    EXPECT_EQ(GetStandPlaces(3, {5, 0, 1, 0}), 13000);  // end stand, seated
    EXPECT_EQ(GetStandPlaces(1, {2, 0, 0, 0}), 2600);   // side stand, standing
    EXPECT_EQ(GetStandPlaces(0, {1, 0, 0, 0}), 0);      // corner size 1
    EXPECT_EQ(GetStandPlaces(7, {3, 1, 1, 1}), 1050);
}

TEST(Stands, LayoutRules) {
    std::array<StandLayout, 8> s;
    for (auto& l : s) l = {3, 1, 1, 0};
    // An empty string means the layout is accepted; any text is a refusal.
    EXPECT_EQ(CheckStandLayout(0, s, false), "");
    s[0].size = 4;  // corner larger than its neighbours
    EXPECT_NE(CheckStandLayout(0, s, false), "");
    s[0] = {1, 1, 0, 0};  // roof on a small corner
    EXPECT_NE(CheckStandLayout(0, s, false), "");
    s[0] = {0, 0, 0, 0};  // corner below size 1
    EXPECT_NE(CheckStandLayout(0, s, false), "");
    s[3] = {2, 1, 1, 1};  // boxes on a small end stand
    EXPECT_NE(CheckStandLayout(3, s, false), "");
    s[4] = {4, 1, 0, 0};  // standing terrace of size 4
    EXPECT_EQ(CheckStandLayout(4, s, false), "");
    // The same size-4 terrace is refused when the last argument is true.
    EXPECT_NE(CheckStandLayout(4, s, true), "");
}

TEST_F(StadiumFile, PlansRoundTrip) {
    const std::string path = (testenv::TestFolder() / "Plans.bin").string();
    // Plan 2 has no bytes, yet it is still read as an entry of its own.
    ASSERT_TRUE(WritePlansFile(path, {{1, {1, 2, 3}}, {2, {}}}));
    CStadiumPlanList plans;
    plans.ReadFile(path);
    ASSERT_EQ(plans.GetSize(), 2);
    EXPECT_EQ(plans.GetAt(0)->bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(plans.GetAt(1)->firstFigure, 2);
}

}  // namespace
