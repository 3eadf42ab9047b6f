// The title page's week summary: the weekly result's line, and the
// summary of the user's club kept per date, slot and club.
#include <gtest/gtest.h>

#include <string>

#include "screens/title/newgame_fixture.h"

using namespace platform::win;
using newgametest::ManagerSetupTest;

namespace {

TEST(WeekSummaryTest, AResultOfZeroAndALossComeUnderLoss) {
    struct Case {
        double net;
        unsigned label;
        double shown;
    };
    const Case cases[] = {
        {0.0, 849, 0.0}, {-1234.7, 849, 1234.0}, {-0.4, 849, 0.0}, {500.5, 848, 500.5}};
    for (const Case& c : cases) {
        const auto [label, shown] = CTitleScreen::WeeklyResultLine(c.net);
        EXPECT_EQ(label, c.label) << c.net;
        EXPECT_DOUBLE_EQ(shown, c.shown) << c.net;
    }
}

TEST_F(ManagerSetupTest, TheWeekSummaryShowsTheUsersClubAndIsKeptPerDateSlotAndClub) {
    StartTwoCountryGame();
    CWorldData* w = GetWorldData();
    const int first = ClubOf(55);
    MakeManager("Kit Moran", 44, 55, first);
    Command(21510);
    ASSERT_EQ(g_nCurrentScreen, 96);
    CClub* club = w->GetClubList().GetAt(first);
    CTitleScreen::WeekSummary& s = CTitleScreen::GetWeekSummary();
    ASSERT_TRUE(CTitleScreen::UpdateWeekSummary(*w));
    EXPECT_EQ(s.clubName, club->GetName());
    EXPECT_EQ(s.values[3], std::to_string(club->GetStadiumCapacity()));
    EXPECT_EQ(s.values[6], std::to_string(club->GetSquadSize()));
    EXPECT_EQ(s.values[5], std::to_string(club->GetTablePosition() + 1));
    // The same date, slot and club: the stored summary stays.
    s.values[6] = "kept";
    CTitleScreen::UpdateWeekSummary(*w);
    EXPECT_EQ(s.values[6], "kept");
    // A new date computes it again; without a coach or physio "-" shows.
    while (club->GetCoach()) club->Staff().RemoveAt(club->Staff().FindIndex(club->GetCoach()));
    for (int k; (k = club->FindEmployeeOfType(1)) >= 0;) club->Staff().RemoveAt(k);
    w->GetClock().AddDays(1);
    CTitleScreen::UpdateWeekSummary(*w);
    EXPECT_EQ(s.values[6], std::to_string(club->GetSquadSize()));
    EXPECT_EQ(s.values[10], "-");
    EXPECT_EQ(s.values[11], "-");

    // The processing page in week-summary mode draws it with its bar.
    ProgressPage* bar = manager->ShowProgressScreen(9, "Saturday", 1);
    ASSERT_NE(bar, nullptr);
    bar->SetProgress(4, 0);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetBarLayout().x, 45) << "the week summary's bar";
    EXPECT_EQ(Page()->GetPicturePath(), "gfx\\backgrounds\\progress.bmp");
}

}  // namespace
