// A game of two human managers, both joined as a new game's managers join:
// the first has the desk, the second leads the top division in its last
// weeks. Each box that speaks to the second (the loan of one of his men
// ending at the first's club, his staff's last day and retirement, the
// board's word on the title) stands at his own desk: the status bar names
// him while it is up, and the first manager again after. So does the first
// manager's request for a friendly with the second's club, on the new
// game's first day.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "screens/competitions/fixturescreen.h"
#include "shell/mainframe.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/ui_loop.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace {

constexpr uint8_t kHotSeatCountry = 150;
constexpr uint32_t kHotSeatSkipOrResult = 19424;
constexpr int kHotSeatDeskUser = 0, kHotSeatOtherUser = 1;
constexpr unsigned kHotSeatLoanExtensionText = 32890, kHotSeatStaffLastDayText = 32892,
                   kHotSeatStaffRetiredText = 33, kHotSeatChampionsText = 32863,
                   kHotSeatFriendlyRefusedText = 298;

class HotSeatDesks : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override { NewGameOfTwoManagers(true); }
    // The second manager takes the top club, the first the sixth: in the
    // top division's last weeks, the world's own days run to them, or on
    // the new game's first day.
    void NewGameOfTwoManagers(bool lastWeeks) {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kHotSeatCountry});
        top = W().GetCountry(kHotSeatCountry)->GetDivision(0);
        for (int day = 0; lastWeeks && day < 400 && top->CountToSeasonEnd() > 1; ++day)
            game->RunDays(1);
        if (lastWeeks) {
            ASSERT_EQ(top->CountToSeasonEnd(), 1);
        }
        Join(kHotSeatOtherUser, kHotSeatCountry, top->GetClubIndexAtPosition(0));
        Join(kHotSeatDeskUser, kHotSeatCountry, top->GetClubIndexAtPosition(5));
        desk = W().GetUser(kHotSeatDeskUser)->GetClub();
        other = W().GetUser(kHotSeatOtherUser)->GetClub();
        deskName = W().GetUser(kHotSeatDeskUser)->GetManagerName();
        otherName = W().GetUser(kHotSeatOtherUser)->GetManagerName();
    }
    // Skip or RESULT, the sides as their assistants pick them.
    void Press() {
        for (int u : {kHotSeatDeskUser, kHotSeatOtherUser}) {
            W().GetUser(u)->GetClub()->SelectTeam(5);
            W().GetUser(u)->ResetSelection();
        }
        ASSERT_TRUE(ClickToolBarCommand(kHotSeatSkipOrResult));
    }
    // The desk each box of `text` stood at; empty when none came.
    std::vector<std::string> DesksOf(const std::string& text) const {
        std::vector<std::string> desks;
        for (size_t i = 0; i < boxTexts.size(); ++i)
            if (boxTexts[i] == text) desks.push_back(boxDesks[i]);
        return desks;
    }

    CDivision* top = nullptr;
    CClub* desk = nullptr;
    CClub* other = nullptr;
    std::string deskName, otherName;
};

TEST_F(HotSeatDesks, EachBoxOfTheOtherManagersClubStandsAtHisDesk) {
    // One of his men on a week's loan at the desk's club, with a contract
    // his club could extend it on.
    CPlayer* lent = nullptr;
    for (int s = kSquadSlots - 1; s >= 11 && !lent; --s)
        if (CPlayer* p = other->GetPlayer(s);
            p && !p->IsOnLoan() && p->Person().GetContractYears() >= 2)
            lent = p;
    ASSERT_NE(lent, nullptr);
    desk->BorrowPlayer(*other, static_cast<uint16_t>(CClub::FindWorldIndex(*lent)), 1);
    ASSERT_EQ(lent->GetClub(), desk);
    // Two of his staff: one whose contract ends with the season, one who
    // retires at it.
    ASSERT_GE(other->Staff().GetSize(), 2);
    CEmployee& leaving = *other->Staff().GetAt(0);
    CEmployee& retiring = *other->Staff().GetAt(1);
    leaving.Person().SetContractYears(1);
    leaving.Person().SetAge(40);
    leaving.Person().SetStatus(CPerson::kStatusNone);
    retiring.Person().SetContractYears(3);
    retiring.Person().SetAge(65);
    const std::string extension = platform::FormatMessageId(
        kHotSeatLoanExtensionText, {lent->GetName(), otherName, desk->GetName()});
    const std::string lastDay = platform::FormatMessageId(
        kHotSeatStaffLastDayText, {leaving.GetName(), leaving.GetJobTitle()});
    const std::string retired = platform::FormatMessageId(
        kHotSeatStaffRetiredText, {retiring.GetName(), retiring.GetJobTitle()});
    const std::string title =
        platform::FormatMessageId(kHotSeatChampionsText, {top->GetName(), otherName});
    const std::string otherClub = other->GetName(), deskClub = desk->GetName();

    StartAtDesk(kHotSeatDeskUser);
    driver.WinEveryMatchOf(other);
    const int season = W().GetSeason();
    for (int step = 0; step < 120 && W().GetSeason() == season; ++step)
        ASSERT_NO_FATAL_FAILURE(Press());
    ASSERT_NE(W().GetSeason(), season) << "the season ended";

    for (const std::string& text : {extension, lastDay, retired, title}) {
        const std::vector<std::string> desks = DesksOf(text);
        ASSERT_EQ(desks.size(), 1u) << text;
        EXPECT_EQ(desks[0], otherName) << text;
    }
    // Every box that names one manager or his club and not the other's
    // stands at that manager's desk.
    for (size_t i = 0; i < boxTexts.size(); ++i) {
        const std::string& t = boxTexts[i];
        const bool his =
            t.find(otherClub) != std::string::npos || t.find(otherName) != std::string::npos;
        const bool own =
            t.find(deskClub) != std::string::npos || t.find(deskName) != std::string::npos;
        if (his == own) continue;
        EXPECT_EQ(boxDesks[i], his ? otherName : deskName) << t;
    }
    EXPECT_EQ(W().GetCurrentUserIndex(), kHotSeatDeskUser)
        << "the desk goes back to the first manager";
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(1), deskName);
}

// A friendly asked of the other manager's club: by Arrange Home (a Yes/No
// box) or Arrange Away (Accept/Decline), answered with Enter or Escape.
struct HotSeatFriendlyCase {
    const char* name;
    bool home;
    uint32_t key;
    bool agreed;
};

// The same two managers on the new game's first day, the friendlies ahead.
class HotSeatFriendlies : public HotSeatDesks,
                          public ::testing::WithParamInterface<HotSeatFriendlyCase> {
protected:
    void SetUp() override { NewGameOfTwoManagers(false); }
    // A click of the real mouse at a point of the page on display.
    void ClickOnPage(platform::win::Point p) {
        backend->Click(InMain(p), platform::win::MouseButton::Left, 20);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    void ClickControl(const platform::win::Window* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->IsVisible() && control->IsEnabled());
        const platform::win::Rect r = control->WindowRect();
        ClickOnPage({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // Friendlies, reached by the tool bar's Fixtures and the hub's button.
    CFixtureScreen* OpenFriendlies() {
        if (!ClickToolBarCommand(kFixturesSection)) return nullptr;
        CScreen* hub = manager->GetCurrentPage();
        const platform::win::Window* button =
            hub ? hub->FindChild(CFixtureScreen::kFriendlies) : nullptr;
        if (!button) return nullptr;
        ClickControl(button);
        auto* page = dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage());
        return page && page->GetPage() == CFixtureScreen::kFriendliesPage ? page : nullptr;
    }
    // A click on the list's first friendly day to come; its slot, or -1.
    int PickOpenDay(CFixtureScreen& page) {
        CListControl& list = *page.GetFixtureList();
        const platform::win::Rect r = list.WindowRect();
        for (int row = 0; row < list.GetRowCount(); ++row) {
            if (page.FriendlyDayPassed(static_cast<int>(list.GetItemData(row)))) continue;
            for (int y = r.top; y < r.bottom; ++y)
                if (page.HitTestListRow(r.left + 40, y) == row) {
                    ClickOnPage({r.left + 40, y + 3});
                    return page.GetFriendlyPick() == row ? static_cast<int>(list.GetItemData(row))
                                                         : -1;
                }
        }
        return -1;
    }

    static constexpr uint32_t kFixturesSection = 19415;
};

// The question stands at the asked manager's desk; declined, the refusal
// is the asking manager's and stands at his.
TEST_P(HotSeatFriendlies, AFriendlyAskedOfTheOtherManagersClubStandsAtHisDesk) {
    const HotSeatFriendlyCase& c = GetParam();
    StartAtDesk(kHotSeatDeskUser);
    CFixtureScreen* page = OpenFriendlies();
    ASSERT_NE(page, nullptr) << "Friendlies";
    const int slot = PickOpenDay(*page);
    ASSERT_GE(slot, 0) << "a friendly day to come";
    ASSERT_TRUE(ClickTreeNode(other));
    ASSERT_EQ(page->GetOpponent(), other);
    boxKeys = {c.key};
    boxTexts.clear();
    boxDesks.clear();
    ClickControl(page->GetArrangeButton(c.home));
    ASSERT_EQ(boxTexts.size(), c.agreed ? 1u : 2u);
    EXPECT_NE(boxTexts[0].find(otherName), std::string::npos) << boxTexts[0];
    EXPECT_NE(boxTexts[0].find(desk->GetName()), std::string::npos) << boxTexts[0];
    EXPECT_EQ(boxDesks[0], otherName) << "his question at his desk";
    if (!c.agreed) {
        EXPECT_EQ(boxTexts[1],
                  platform::FormatMessageId(kHotSeatFriendlyRefusedText, {other->GetName()}));
        EXPECT_EQ(boxDesks[1], deskName) << "the refusal at the asking manager's desk";
    }
    EXPECT_EQ(desk->GetFriendlyOpponentName(slot), c.agreed ? other->GetName() : "");
    EXPECT_EQ(W().GetCurrentUserIndex(), kHotSeatDeskUser) << "the desk comes back";
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(1), deskName);
}

INSTANTIATE_TEST_SUITE_P(
    EachButtonAndAnswer, HotSeatFriendlies,
    ::testing::Values(HotSeatFriendlyCase{"HomeYes", true, platform::win::VK_RETURN, true},
                      HotSeatFriendlyCase{"AwayAccept", false, platform::win::VK_RETURN, true},
                      HotSeatFriendlyCase{"HomeNo", true, platform::win::VK_ESCAPE, false},
                      HotSeatFriendlyCase{"AwayDecline", false, platform::win::VK_ESCAPE, false}),
    [](const ::testing::TestParamInfo<HotSeatFriendlyCase>& info) { return info.param.name; });

}  // namespace
