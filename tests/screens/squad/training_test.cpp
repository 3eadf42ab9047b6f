// Training (page 35) and youth training (pages 80 and 94): the timetables
// condensed into the club's settings at every drop, the individual shares
// with their locks, the practised formation, the set-piece words.
#include "platform/stringtable.h"
#include "screens/squad/squad_fixture.h"
#include "screens/squad/squadscreen_fit.h"
#include "screens/squad/squadselectscreen.h"
#include "screens/squad/tactscreen.h"
#include "screens/squad/trainscreen.h"
#include "screens/squad/ytrainscreen.h"
#include "soccerclasses/match/squadtraining.h"
#include "soccerclasses/people/player.h"
#include "support/open_page.h"

namespace squadtest {
namespace {

using Train = CTrainScreen;

// Builds a 20-slot timetable by writing each (kind, count) run in order from slot 0. Any slots
// left over stay 0, which the cases below treat as free time. For example, {{1, 10}, {3, 5}, {2,
// 5}} gives ten 1s, then five 3s, then five 2s. The counts must add up to at most 20.
std::array<int32_t, 20> TrainTable(std::initializer_list<std::pair<int, int>> runs) {
    std::array<int32_t, 20> t{};
    size_t i = 0;
    for (auto [kind, count] : runs)
        for (int n = 0; n < count; ++n) t[i++] = kind;
    return t;
}

// Condense turns a whole timetable into the eight club settings and the four set-piece hour
// counts. Each case states both arrays in full, so a change to the condensing rule shows up as a
// failure of a named case.
TEST(TrainingCondense, TimetablesGiveTheClubsSettings) {
    struct Case {
        const char* name;
        std::array<int32_t, 20> table;
        std::array<uint8_t, 8> settings;
        std::array<uint8_t, 4> setPieces;
    };
    // Slot d * 4 + s is day d's slot s: four slots a day for five days. The table therefore runs
    // Monday 0-3, Tuesday 1-4 and so on up to Friday 4-7, so every kind from 0 to 7 appears.
    std::array<int32_t, 20> starting{};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 4; ++s) starting[size_t(d * 4 + s)] = d + s;
    // Ten sessions of kind 1 are followed by ten of free time. Slots 3 and 4, both kind 1 at
    // first, are then given the kinds 9 and -2, which leaves eight sessions of kind 1.
    std::array<int32_t, 20> damaged = TrainTable({{1, 10}, {0, 10}});
    damaged[3] = 9;
    damaged[4] = -2;
    const Case cases[] = {
        {"free time only", TrainTable({{0, 20}}), {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"ten five-a-side, five tactics, five individual", TrainTable({{1, 10}, {3, 5}, {2, 5}}),
         {30, 10, 66, 33, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"the new manager's week", starting, {32, 6, 12, 25, 25, 18, 12, 6}, {8, 6, 4, 2}},
        {"unknown kinds are free time", damaged, {16, 0, 100, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // Both arrays are compared whole, and the case's name is printed on a mismatch.
    for (const Case& c : cases) {
        const Train::Condensed got = Train::Condense(c.table);
        EXPECT_EQ(got.settings, c.settings) << c.name;
        EXPECT_EQ(got.setPieceHours, c.setPieces) << c.name;
    }
}

// Each session of a counted kind is worth two hours. Twenty sessions of kind 1 or ten each of
// kinds 5 and 2 give 40. In the last case the four of kind 7 add nothing and the six of kind 3
// give 12.
TEST(TrainingCondense, YouthHoursCountEveryTrainingSessionAlike) {
    EXPECT_EQ(CYTrainScreen::YouthHours(TrainTable({{0, 20}})), 0);
    EXPECT_EQ(CYTrainScreen::YouthHours(TrainTable({{1, 20}})), 40);
    EXPECT_EQ(CYTrainScreen::YouthHours(TrainTable({{5, 10}, {2, 10}})), 40);
    EXPECT_EQ(CYTrainScreen::YouthHours(TrainTable({{7, 4}, {3, 6}, {0, 10}})), 12) << "kind 7 is no youth kind";
}

// The boundaries lie at 25, 59 and 79. A value above 100, here 250, still gets the last word
// rather than indexing past the table.
TEST(TrainingCondense, RatingWordsByTens) {
    EXPECT_EQ(Train::RatingWord(0), "Terrible");
    EXPECT_EQ(Train::RatingWord(25), "Very Poor");
    EXPECT_EQ(Train::RatingWord(59), "Average");
    EXPECT_EQ(Train::RatingWord(79), "Very Good");
    EXPECT_EQ(Train::RatingWord(100), "Excellent");
    EXPECT_EQ(Train::RatingWord(250), "Excellent") << "a damaged rating stays in the table";
}

// SlotAt maps a page pixel to day * 4 + row. Days start at x 178 and are 81 pixels apart, and rows
// start at y 324 and are 29 apart. So Wednesday's first slot is 8, Thursday's is 12 and Friday's
// last is 19.
TEST(TrainingCondense, TheBoardHitsEveryPixelOfADrawnSlot) {
    using timetable::SlotAt;
    struct Case {
        int x, y, slot;
    };
    // The hit area reaches three pixels beyond the drawn pictures, from x 175 to 579 and y 321 to
    // 436. One pixel further out on any side gives -1.
    const Case cases[] = {
        {178, 324, 0},           {178 + 73, 324 + 21, 0},  // Monday's first picture, corner to corner
        {178 + 2 * 81 + 73, 330, 8},                       // Wednesday's last pixel column
        {178 + 3 * 81 + 73, 330, 12},                      // Thursday's
        {178 + 4 * 81 + 73, 324 + 3 * 29 + 21, 19},        // Friday's last pixel, last slot
        {175, 321, 0},           {579, 436, 19},
        {174, 330, -1},          {580, 330, -1},          {300, 437, -1}, {300, 320, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
}

// The fixture signs nine players in order: a goalkeeper, then three defenders (ids 1 to 3), then
// five attackers. There is no midfielder, which the filter test relies on.
class TrainingPage : public SquadPages {
protected:
    void SetUp() override {
        SquadPages::SetUp();
        for (int i = 0; i < 9; ++i)
            ids.push_back(Sign(i == 0 ? CSoccerPlayer::kGoalkeeper : i < 4 ? CSoccerPlayer::kDefender
                                                                       : CSoccerPlayer::kAttacker,
                               "Trainee" + std::to_string(i)));
    }
    // The page is opened and pending messages are drained before the cast. The result is null if
    // the current page is not a T.
    template <class T>
    T* OpenPage(int screen) {
        testsupport::OpenPage<T>(manager, screen);
        Drain();
        return dynamic_cast<T*>(manager.GetCurrentPage());
    }
    // A point in the page's client space is carried through screen coordinates into the main
    // window's client space, which is where the backend sends input.
    Point ToMain(Point p) { return main.ScreenToClient(manager.GetCurrentPage()->ClientToScreen(p)); }
    // The click comes after 700 ms of virtual time, and a double click adds a second one 40 ms
    // later. Then 800 ms are run so the page has handled the input before the test reads its
    // state.
    void ClickAt(Point p, bool dbl = false) {
        backend->Click(ToMain(p), MouseButton::Left, 700);
        if (dbl) backend->Click(ToMain(p), MouseButton::Left, 40);
        testsupport::RunVirtualTime(*backend, main, 800);
    }
    // `shot`: a picture for people to look at, taken half-way.
    void Drag(Point from, Point to, const char* shot = nullptr) {
        // The press is followed by a move to the midpoint so that the page sees motion and starts
        // a drag before the pointer reaches the target. The release then drops it, and 1000 ms let
        // the drop be written.
        backend->Press(ToMain(from), MouseButton::Left, 700);
        backend->MoveTo(ToMain({(from.x + to.x) / 2, (from.y + to.y) / 2}), 30);
        if (shot) backend->Call([this, shot] { Save(shot); }, 10);
        backend->MoveTo(ToMain(to), 30);
        backend->Release(ToMain(to), MouseButton::Left, 30);
        testsupport::RunVirtualTime(*backend, main, 1000);
    }
    // A copy of the club's squad training settings is returned; entry 8 holds the practised
    // formation.
    std::array<uint8_t, 9> Settings() { return Club().GetSquadTraining()->m_Settings; }
    // Player i is looked up by his place in ids, which follows signing order.
    CSoccerPlayer& Football(int i) { return world.GetPlayer(ids[size_t(i)])->Football(); }
    std::vector<uint16_t> ids;
};

// Table A starts as all free time, so after each drop only the dropped slot differs.
TEST_F(TrainingPage, EachDropWritesTheTimetableAndTheClubsSettings) {
    User().m_TableA = TrainTable({{0, 20}});
    Train* page = OpenPage<Train>(Train::kScreen);
    ASSERT_NE(page, nullptr);
    // "Tactics" (kind 3, the fourth of the left column) onto Wednesday's second slot.
    Drag({32 + 30, 264 + 10}, {178 + 2 * 81 + 40, 324 + 29 + 10}, "training-dragging");
    // Wednesday is day 2 and this is its second slot, so the slot is 2 * 4 + 1 = 9.
    EXPECT_EQ(User().m_TableA[9], 3);
    const Train::Condensed expected = Train::Condense(User().m_TableA);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(Settings()[size_t(n)], expected.settings[size_t(n)]) << n;
    EXPECT_EQ(Settings()[0], 2);
    // "Penalties" onto Friday's last slot: the set-piece hours follow at once.
    Drag({308 + 30, 264 + 10}, {178 + 4 * 81 + 40, 324 + 3 * 29 + 10});
    // Friday's last slot is 4 * 4 + 3 = 19; penalties are kind 7.
    EXPECT_EQ(User().m_TableA[19], 7);
    EXPECT_EQ(User().m_TrainLoad[3], 2);
    // Off the board nothing changes; a press beside the palette drags nothing.
    const auto before = User().m_TableA;
    Drag({32 + 30, 168 + 10}, {150, 330});
    Drag({32 + 30, 168 + 10}, {400, 440});
    Drag({200, 150}, {178 + 40, 324 + 10});
    EXPECT_EQ(User().m_TableA, before);
    EXPECT_FALSE(page->IsDragging());
    Save("training-schedule");
}

// The dragged picture follows the pointer with its grip kept, its corner
// held within x 23 to 512 and y 164 to 425 however far the pointer goes.
TEST_F(TrainingPage, TheDraggedPictureStaysOnThePage) {
    Train* page = OpenPage<Train>(Train::kScreen);
    ASSERT_NE(page, nullptr);
    // Each expected corner is the pointer minus the grip offset (30, 10), clamped to x 23-512 and
    // y 164-425. For example, (300, 300) gives (270, 290), and (53, 174) gives (23, 164) with no
    // clamping.
    const Point grip{32 + 30, 264 + 10};  // 30, 10 into "Tactics" at (32, 264)
    struct Case {
        Point to, corner;
    };
    const Case cases[] = {
        {{300, 300}, {270, 290}},  // inside: the grip kept
        {{780, 540}, {512, 425}},  // beyond the bottom right
        {{2, 2}, {23, 164}},       // beyond the top left
        {{53, 174}, {23, 164}},    // exactly at the lowest corner
        {{542, 435}, {512, 425}},  // exactly at the highest
    };
    for (const Case& c : cases) {
        Point corner{-1, -1};
        bool dragging = false;
        // A small first move is needed to start the drag before the pointer jumps to the target.
        // The release at (200, 150) is off the board, so no case changes the timetable.
        backend->Press(ToMain(grip), MouseButton::Left, 700);
        backend->MoveTo(ToMain({grip.x + 5, grip.y + 5}), 30);
        backend->MoveTo(ToMain(c.to), 30);
        backend->Call([&] {
            dragging = page->IsDragging();
            corner = page->GetDragCorner();
        }, 10);
        backend->Release(ToMain({200, 150}), MouseButton::Left, 30);
        testsupport::RunVirtualTime(*backend, main, 1000);
        EXPECT_TRUE(dragging) << c.to.x << "," << c.to.y;
        EXPECT_EQ(corner.x, c.corner.x) << c.to.x << "," << c.to.y;
        EXPECT_EQ(corner.y, c.corner.y) << c.to.x << "," << c.to.y;
    }
}

// The grid's "Mo." column: "U" for a player whose ability rose, "D" for one
// whose ability fell, nothing for one who stayed; the column draws them as
// the movement pictures.
TEST_F(TrainingPage, TheGridShowsWhoIsMovingUpOrDown) {
    struct Case {
        int player, previous, ability;
        const char* shown;
    };
    // Player 1's ability rose from 50 to 53, player 2's fell from 60 to 58, and player 3's is
    // unchanged.
    const Case cases[] = {{1, 50, 53, "U"}, {2, 60, 58, "D"}, {3, 44, 44, ""}};
    for (const Case& c : cases) {
        Football(c.player).m_PreviousAbility = static_cast<uint8_t>(c.previous);
        Football(c.player).m_Ability = static_cast<uint8_t>(c.ability);
    }
    Train* page = OpenPage<Train>(Train::kScreen);
    ASSERT_NE(page, nullptr);
    ClickAt({300, 120});  // Individual Training
    const SurfaceTable& grid = page->GetGrid();
    EXPECT_EQ(grid.columns[1].movement, 1);
    for (const Case& c : cases) {
        // Grid rows follow the page's own slot order rather than signing order, so each player's
        // row is found through his club slot.
        const int slot = Club().FindSlotOfPlayer(ids[size_t(c.player)]);
        const auto& slots = page->GetGridSlots();
        const auto row = std::find(slots.begin(), slots.end(), slot) - slots.begin();
        ASSERT_LT(row, static_cast<long>(slots.size()));
        EXPECT_EQ(grid.cells[size_t(row)][1].text, c.shown) << c.player;
    }
}

TEST_F(TrainingPage, TheTabsSwitchAtTheirRanges) {
    Train* page = OpenPage<Train>(Train::kScreen);
    struct Case {
        int x, tab;
    };
    // The boundaries are tab 1 from x 202 and tab 2 from x 394; x 14 is still tab 0.
    for (const Case c : {Case{201, 0}, Case{202, 1}, Case{393, 1}, Case{394, 2}, Case{14, 0}}) {
        ClickAt({c.x, 120});
        EXPECT_EQ(page->GetTab(), c.tab) << c.x;
    }
}

TEST_F(TrainingPage, SharesMoveInStepsAndGiveBackToTheFreeCategories) {
    // The seven stored shares add up to 100, so the eighth share, which has no stored entry, shows
    // 0.
    Football(0).m_Training = {95, 0, 2, 1, 1, 1, 0};
    Train* page = OpenPage<Train>(Train::kScreen);
    ASSERT_EQ(page->GetCurrentSlot(), 0);
    EXPECT_EQ(page->GetShare(7), 0);
    // Raising share 0 from 95 to 100 takes all five remaining points from the other categories,
    // leaving every one of them at 0.
    page->ChangeShare(0, true);
    EXPECT_EQ(page->GetShare(0), 100);
    for (int k = 1; k < 8; ++k) EXPECT_EQ(page->GetShare(k), 0) << k;
    EXPECT_EQ(Football(0).m_Training, (std::array<uint8_t, 7>{100, 0, 0, 0, 0, 0, 0}));

    Football(0).m_Training = {7, 20, 20, 20, 20, 13, 0};
    // The shares were written straight into the player, so his row is clicked again for the page
    // to reread them.
    ClickAt({300, 120});  // Individual Training
    ClickAt({90 + 40, 301 + 12});  // the keeper's row: his shares again
    // Lowering share 0 from 7 to 0 spreads the seven freed points over the other categories: share
    // 1 ends at 21 and shares 6 and 7 at 1 each, while the total stays 100.
    page->ChangeShare(0, false);
    EXPECT_EQ(page->GetShare(0), 0);
    EXPECT_EQ(page->GetShare(1), 21);
    EXPECT_EQ(page->GetShare(6), 1);
    EXPECT_EQ(page->GetShare(7), 1);
    int sum = 0;
    for (int k = 0; k < 8; ++k) sum += page->GetShare(k);
    EXPECT_EQ(sum, 100);
}

TEST_F(TrainingPage, LocksHoldSixAndTheArrowsOfALockedCategoryDoNothing) {
    // Seven shares of 10 leave 30 for share 7.
    Football(0).m_Training = {10, 10, 10, 10, 10, 10, 10};
    Train* page = OpenPage<Train>(Train::kScreen);
    page->ToggleLock(3);
    page->ChangeShare(3, true);
    EXPECT_EQ(page->GetShare(3), 10);
    // With 3 already locked, these make six locks: 0 to 5.
    for (int k : {0, 1, 2, 4, 5}) page->ToggleLock(k);
    // Six locked: 6 and 7 are free; 6 can take only what 7 holds.
    EXPECT_EQ(page->GetShare(7), 30);
    // Only share 7 is free to give, so three presses move all 30 of its points to share 6.
    page->ChangeShare(6, true);
    page->ChangeShare(6, true);
    page->ChangeShare(6, true);
    EXPECT_EQ(page->GetShare(6), 40);
    EXPECT_EQ(page->GetShare(7), 0);
    // A seventh lock lets the oldest go.
    page->ToggleLock(6);
    EXPECT_FALSE(page->IsLocked(3));
    EXPECT_TRUE(page->IsLocked(6));
    // An unlock in the middle, then a new lock: still six locked.
    page->ToggleLock(1);
    page->ToggleLock(3);
    int locked = 0;
    for (int k = 0; k < 8; ++k) locked += page->IsLocked(k);
    EXPECT_EQ(locked, 6);
    EXPECT_EQ(page->GetLocks()[0], 1 << 3);
    EXPECT_EQ(page->GetButton(16 + 3).state, 1);
    EXPECT_EQ(page->GetButton(16 + 1).state, 0);
}

TEST_F(TrainingPage, AHeldArrowRepeatsAndAnUnavailablePlayerIsNotShown) {
    Football(0).m_Training = {10, 10, 10, 10, 10, 10, 10};
    Injure(ids[1]);
    const uint8_t otherPace = Football(1).m_Training[4];
    Train* page = OpenPage<Train>(Train::kScreen);
    ClickAt({300, 120});
    // The injured defender has no row of his own, so the click leaves the keeper (slot 0)
    // selected.
    ClickAt({90 + 40, 301 + 24 + 12});  // the injured defender's row
    EXPECT_EQ(page->GetCurrentSlot(), 0);
    // The more arrow of "Pace" held for half a second: a step now, and one
    // every 125 ms.
    backend->Press(ToMain({531 + 5, 159 + 5}), MouseButton::Left, 700);
    backend->Release(ToMain({531 + 5, 159 + 5}), MouseButton::Left, 500);
    testsupport::RunVirtualTime(*backend, main, 1500);
    // One step here is 12, as the next test shows. The press and the repeats during the hold must
    // together give at least four steps, that is 58.
    EXPECT_GE(page->GetShare(4), 10 + 12 * 4);
    EXPECT_EQ(Football(0).m_Training[4], page->GetShare(4));
    // Only the selected keeper's share moves; the injured defender's Pace share keeps its value.
    EXPECT_EQ(Football(1).m_Training[4], otherPace);
    Save("training-individual");
}

// The arrows change the player a click chose, whichever rows the pointer
// crossed on its way to them.
TEST_F(TrainingPage, TheArrowsActOnTheClickedPlayerNotARowThePointerCrossed) {
    for (int i = 0; i < 5; ++i) Football(i).m_Training = {10, 10, 10, 10, 10, 10, 10};
    Train* page = OpenPage<Train>(Train::kScreen);
    ClickAt({300, 120});
    ClickAt({90 + 40, 301 + 2 * 24 + 12});
    ASSERT_EQ(page->GetCurrentSlot(), Club().FindSlotOfPlayer(ids[2]));
    // The pointer passes over rows 0, 4 and 1 without clicking, so the selection must stay on
    // player 2.
    for (int row : {0, 4, 1}) {
        backend->MoveTo(ToMain({90 + 40, 301 + row * 24 + 12}), 30);
        testsupport::RunVirtualTime(*backend, main, 100);
    }
    ClickAt({531 + 5, 159 + 5});  // "Pace", more
    // One click is one step, from 10 to 22, and it lands on player 2 only.
    EXPECT_EQ(Football(2).m_Training[4], 22);
    for (int i : {0, 1, 4}) EXPECT_EQ(Football(i).m_Training[4], 10) << i;
}

// A name too long for the grid's first column ends with "." inside it; a
// short one is whole.
TEST_F(TrainingPage, ALongNameEndsWithADotInsideItsColumn) {
    world.GetPlayer(ids[1])->Person().SetSurname("Vasilopoulos-Papadimitriou");
    Train* page = OpenPage<Train>(Train::kScreen);
    ClickAt({300, 120});
    const SurfaceTable& grid = page->GetGrid();
    const std::string shown = grid.cells[1][0].text;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), '.') << shown;
    // The cut name, dot included, must fit the first column's width less 4 pixels.
    EXPECT_LE(PageTextWidth(*page, 0, shown), grid.columnStart[1] - grid.columnStart[0] - 4) << shown;
    EXPECT_EQ(grid.cells[2][0].text, world.GetPlayer(ids[2])->GetName());
    Save("training-individual-long-name");
}

TEST_F(TrainingPage, AFilterTakesItsFirstRowAndAnEmptyOneKeepsThePlayer) {
    Train* page = OpenPage<Train>(Train::kScreen);
    ClickAt({300, 120});
    // Choosing a filter selects its first row, here the keeper's.
    ClickAt({24 + 30, 308 + 15});  // goalkeepers
    EXPECT_EQ(page->GetFilter(), 1);
    ASSERT_EQ(page->GetGridSlots().size(), 1u);
    // With defenders shown, the first defender, ids[1], becomes the current player.
    ClickAt({24 + 30, 341 + 15});  // defenders
    EXPECT_EQ(page->GetGridSlots().size(), 3u);
    EXPECT_EQ(page->GetCurrentSlot(), Club().FindSlotOfPlayer(ids[1]));
    // Choosing a filter with no players empties the grid but keeps the player who was current.
    ClickAt({24 + 30, 375 + 15});  // midfielders: nobody
    EXPECT_TRUE(page->GetGridSlots().empty());
    EXPECT_EQ(page->GetCurrentSlot(), Club().FindSlotOfPlayer(ids[1]));
    const auto& grid = page->GetGrid();
    EXPECT_EQ(grid.rowCount, 0);
}

TEST_F(TrainingPage, TeamTrainingRecordsThePractisedFormation) {
    User().m_TrainLevel = {100, 45, 12, 70};
    Train* page = OpenPage<Train>(Train::kScreen);
    ClickAt({450, 120});
    ASSERT_EQ(page->GetTab(), Train::kTeam);
    // The third row of the formation list is formation 2. It becomes the shown formation and is
    // stored in settings entry 8.
    ClickAt({60, 164 + 23 * 2 + 11});
    EXPECT_EQ(page->GetShownFormation(), 2);
    EXPECT_EQ(Settings()[8], 2);
    const CSoccerTactic& t = *User().GetTactic(2);
    // A marker's place is (305 + 21 * depth, 139 + 20 * width); for example, depth 2 and width 4
    // give (347, 219).
    EXPECT_EQ(page->PitchPlace(4), (Point{305 + 21 * t.m_Depth[4], 139 + 20 * t.m_Width[4]}));
    Save("training-team");
    // A double click on a list row opens the tactics editor.
    ClickAt({60, 164 + 23 * 3 + 11}, true);
    EXPECT_NE(dynamic_cast<CTactScreen*>(manager.GetCurrentPage()), nullptr);
    EXPECT_EQ(g_nScreenId, CTactScreen::kScreen);
}

TEST_F(TrainingPage, YouthTimetableDropsWriteTheYouthHours) {
    for (int screen : {80, 94}) {
        SCOPED_TRACE(screen);
        User().m_TableB = TrainTable({{0, 20}});
        // Youth development starts at 10, so the value 4 can only come from the drops.
        Club().SetYouthDevelopment(10);
        auto* page = OpenPage<CYTrainScreen>(screen);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetScreen(), screen);
        // "Pace" (kind 4) onto Tuesday's first slot and Monday's third.
        Drag({308 + 30, 200 + 10}, {178 + 81 + 40, 324 + 10});
        Drag({308 + 30, 200 + 10}, {178 + 40, 324 + 2 * 29 + 10});
        EXPECT_EQ(User().m_TableB[4], 4);
        EXPECT_EQ(User().m_TableB[2], 4);
        // Two Pace sessions at two hours each give 4 youth hours, which replace the earlier 10.
        EXPECT_EQ(Club().GetYouthDevelopment(), 4);
        // This drop lands at x 168, outside the board, so the value stays 4.
        Drag({308 + 30, 200 + 10}, {178 - 10, 330});
        EXPECT_EQ(Club().GetYouthDevelopment(), 4);
        Save(screen == 80 ? "youth-training" : "youth-training-94");
    }
}

TEST_F(TrainingPage, WithoutAClubNothingIsWrittenEvenOnClose) {
    CManager& boss = *User().GetManager();
    const int club = boss.GetClubIndex();
    // Setting the manager's club index to -1 leaves the page without a club. The index is restored
    // before the checks so that Club() and Settings() read the real club again.
    boss.SetClubIndex(-1);
    const auto settings = Settings();
    const auto tableA = User().m_TableA;
    Club().SetYouthDevelopment(17);
    Train* page = OpenPage<Train>(Train::kScreen);
    ASSERT_EQ(page->GetClub(), nullptr);
    // Neither these drops nor closing the youth page may write the timetable, the settings or the
    // youth hours.
    Drag({32 + 30, 264 + 10}, {178 + 40, 324 + 10});
    OpenPage<CYTrainScreen>(80);
    Drag({308 + 30, 200 + 10}, {178 + 40, 324 + 10});
    OpenPage<Train>(Train::kScreen);  // closes the youth page
    boss.SetClubIndex(club);
    EXPECT_EQ(Settings(), settings);
    EXPECT_EQ(User().m_TableA, tableA);
    EXPECT_EQ(Club().GetYouthDevelopment(), 17);
}

// The surface pages cannot run without their timer: each says so and the
// program ends.
TEST_F(TrainingPage, WithoutATimerEverySurfacePageSaysSoAndTheProgramEnds) {
    // The test first checks that the text really is this message, so the count below is looking
    // for the right words.
    const std::string text = platform::LoadString(44000);
    ASSERT_EQ(text, "No more timers available");
    // told counts the message boxes showing that text so far.
    const auto told = [&] {
        const auto& boxes = backend->Boxes();
        return std::count_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.text == text; });
    };
    // With timers failing, each page is still created, raises exactly one box and asks the program
    // to quit.
    Ui::Get().SetTimersFail(true);
    const std::pair<const char*, std::function<CScreen*()>> pages[] = {
        {"team selection", [&] { return OpenPage<CSquadSelectScreen>(4); }},
        {"tactics", [&] { return OpenPage<CTactScreen>(26); }},
        {"training", [&] { return OpenPage<Train>(Train::kScreen); }},
        {"youth training", [&] { return OpenPage<CYTrainScreen>(80); }},
        {"youth training from the youth page", [&] { return OpenPage<CYTrainScreen>(94); }},
    };
    for (const auto& [name, open] : pages) {
        const auto before = told();
        EXPECT_NE(open(), nullptr) << name;
        EXPECT_EQ(told(), before + 1) << name;
        EXPECT_TRUE(Ui::Get().QuitRequested()) << name;
    }
    // Timers are turned back on so later tests get them again.
    Ui::Get().SetTimersFail(false);
}

}  // namespace
}  // namespace squadtest
