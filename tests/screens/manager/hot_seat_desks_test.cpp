// A game of two human managers, both joined as a new game's managers join:
// the first has the desk, the second leads the top division in its last
// weeks. Each box that speaks to the second (the loan of one of his men
// ending at the first's club, his staff's last day and retirement, the
// board's word on the title) stands at his own desk: the status bar names
// him while it is up, and the first manager again after.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "shell/mainframe.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/unattended_days.h"

namespace {

constexpr uint8_t kHotSeatCountry = 150;
constexpr uint32_t kHotSeatSkipOrResult = 19424;
constexpr int kHotSeatDeskUser = 0, kHotSeatOtherUser = 1;
constexpr unsigned kHotSeatLoanExtensionText = 32890, kHotSeatStaffLastDayText = 32892,
                   kHotSeatStaffRetiredText = 33, kHotSeatChampionsText = 32863;

class HotSeatDesks : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kHotSeatCountry});
        top = W().GetCountry(kHotSeatCountry)->GetDivision(0);
        // The world's own days to the top division's last weeks.
        for (int day = 0; day < 400 && top->CountToSeasonEnd() > 1; ++day) game->RunDays(1);
        ASSERT_EQ(top->CountToSeasonEnd(), 1);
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
    // The club's matches end in its win, whatever was played.
    void WinEveryMatch(const CClub* winner) {
        driver.onMinute = [this, winner](CMatchPlay& e) {
            CFixture* f = e.GetFixture();
            if (!f) return;
            const bool home = W().GetMatchVars()->GetHomeClub() == winner;
            if (!home && W().GetMatchVars()->GetAwayClub() != winner) return;
            uint8_t& own = home ? f->m_HomeGoals : f->m_AwayGoals;
            const uint8_t against = home ? f->m_AwayGoals : f->m_HomeGoals;
            own = std::max<uint8_t>(own, uint8_t(against + 2));
        };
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
    WinEveryMatch(other);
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

}  // namespace
