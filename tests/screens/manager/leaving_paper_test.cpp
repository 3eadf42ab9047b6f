// What the paper prints of a manager who leaves his club. One who takes
// another club's post on Manager Vacancies, his board having let him go,
// is in no "sacked" headline of his old club, that day or the next; one
// whom the board sacks after a defeat is, in that day's paper. Everything
// by the mouse: the tool bar, the hubs' buttons, a club clicked in the
// navigator, Approach and Accept, each box answered by its key.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/manager/managerscreen.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_reading.h"
#include "shell/mainframe.h"
#include "shell/setupstate.h"
#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace competitionstest {
namespace {

using platform::win::Rect;

constexpr uint32_t kLeaverManagerTool = 19410, kLeaverNewsTool = 19417, kLeaverSkip = 19424, kLeaverHalfWeek = 19423;
constexpr int kLeaverWeeksBeforeRelease = 6;
constexpr int kLeaverGamesBeforeSacking = 11;

class LeaverInThePaper : public CompetitionPages {
protected:
    void SetUp() override {
        CompetitionPages::SetUp();
        // The pages put in the match-day screen's driver: the scripted one
        // goes in over it.
        scope.reset();
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        g_SetupState.turnedDown.clear();
    }
    CHumanManager& User() { return *W().GetUser(0); }
    CManager& Boss() { return *User().GetManager(); }

    // Skip to the next match day, or play the match of the day, with the
    // side as the assistant picks it.
    void MoveOn() {
        if (User().IsEmployed()) {
            User().GetClub()->SelectTeam(5);
            User().ResetSelection();
        }
        ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kLeaverHalfWeek : kLeaverSkip));
    }
    // The club's matches end in a heavy defeat, whatever was played.
    void LoseEveryMatch() {
        driver.onMinute = [this](CMatchPlay& e) {
            CFixture* f = e.GetFixture();
            if (!f) return;
            const bool home = W().GetMatchVars()->GetHomeClub() == club;
            uint8_t& against = home ? f->m_AwayGoals : f->m_HomeGoals;
            const uint8_t own = home ? f->m_HomeGoals : f->m_AwayGoals;
            against = std::max<uint8_t>(against, uint8_t(own + 3));
        };
    }
    void ClickButton(CXButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->IsVisible() && b->IsEnabled()) << b->Text();
        const Rect r = b->WindowRect();
        ClickOnPage({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // A club of the country, under a computer manager, outside its table's
    // top quarter and rating him: one that may take him.
    CClub* ClubThatMayTakeHim() {
        for (int d = Scotland().GetDivisionCount() - 1; d >= 0; --d) {
            CDivision* division = Scotland().GetDivision(d);
            for (int pos = int(division->GetClubCount()) - 1; pos >= int(division->GetClubCount()) / 4; --pos) {
                CClub* c = W().GetClub(division->GetClubIndexAtPosition(pos));
                if (c && c != club && c->GetManagerKind() == 0 && c->GetManager() >= 0 && c->IsManagerRatedFor(0))
                    return c;
            }
        }
        return nullptr;
    }
    // The news section's Newspaper button, pressed from the tool bar's News:
    // every page of the day's paper as it draws them.
    std::vector<papertest::ShownPage> ReadTheDaysPaper() {
        std::vector<papertest::ShownPage> pages;
        EXPECT_TRUE(ClickToolBarCommand(kLeaverNewsTool));
        auto* hub = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
        EXPECT_NE(hub, nullptr);
        if (!hub) return pages;
        CXButton* paperButton = nullptr;
        for (int i = 0; i < hub->GetButtonCount(); ++i)
            if (hub->GetButton(i).IsAlive() && hub->GetButton(i).Id() == CNewsScreen::kNewspaper)
                paperButton = &hub->GetButton(i);
        ClickButton(paperButton);
        auto* paper = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
        EXPECT_NE(paper, nullptr);
        if (!paper || paper->GetPage() != CNewsScreen::kPaperPage) {
            ADD_FAILURE() << "the Newspaper button opens no paper";
            return pages;
        }
        // Out of work, he picks his country's paper in the navigator.
        if (paper->GetShownCountry() != &Scotland()) {
            EXPECT_TRUE(ClickTreeNode(&Scotland()));
            paper = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
            if (!paper) return pages;
        }
        EXPECT_EQ(paper->GetShownCountry(), &Scotland());
        return papertest::ReadEveryPage(*paper);
    }
    // Every "sacked" headline the paper has for the manager, each variant,
    // naming the club he was at last.
    static std::vector<std::string> SackedHeadlinesOf(int managerIndex) {
        CNewsPaperEvents events;
        events.Reset();
        events.AddSackedManager(managerIndex);
        std::vector<std::string> out;
        for (int v = 0; v < 10; ++v) out.push_back(events.GetManagerSackedHeadline(v, 0));
        return out;
    }
    static int TimesAnyPrinted(const std::vector<papertest::ShownPage>& pages, const std::vector<std::string>& texts) {
        int n = 0;
        for (const std::string& t : texts) n += papertest::TimesPrinted(pages, t);
        return n;
    }
};

TEST_F(LeaverInThePaper, AManagerWhoTakesAnotherPostIsNotSackedInThePaper) {
    CClub* const old = club;
    CDivision* const oldDivision = old->GetDivision();
    const int self = User().GetManagerIndex();
    // Long enough at his club for the board to let him go.
    for (int step = 0; step < 40 && Boss().Person().GetWeeksAtClub() < kLeaverWeeksBeforeRelease; ++step)
        ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_GE(Boss().Person().GetWeeksAtClub(), kLeaverWeeksBeforeRelease);
    CClub* target = ClubThatMayTakeHim();
    ASSERT_NE(target, nullptr) << "no club of the country rates him";

    // Manager Vacancies from the manager section; the club picked in the
    // navigator and approached, on a day his board is in the mood to let
    // him go ("disappointed ... but will allow you to leave").
    CManagerScreen* page = nullptr;
    bool offered = false;
    for (int day = 0; day < 20 && !offered; ++day) {
        ASSERT_TRUE(ClickToolBarCommand(kLeaverManagerTool));
        auto* hub = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
        ASSERT_NE(hub, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClickButton(hub->GetVacancyButton(CManagerScreen::kVacancies)));
        page = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetPage(), CManagerScreen::kVacanciesPage);
        ASSERT_TRUE(ClickTreeNode(target));
        ASSERT_EQ(page->GetTarget(), target);
        ASSERT_NO_FATAL_FAILURE(ClickButton(page->GetVacancyButton(CManagerScreen::kApproach)));
        offered = page->IsOfferMade();
        if (!offered) {
            ASSERT_NO_FATAL_FAILURE(MoveOn());
        }
    }
    ASSERT_TRUE(offered) << "his board never let him go";
    EXPECT_NE(std::find(boxTexts.begin(), boxTexts.end(), platform::LoadString(53614)), boxTexts.end())
        << "his board lets him go";
    // Savings above his living costs: the departure the papers would count.
    ASSERT_GT(Boss().m_Savings, Boss().m_LivingCosts);
    ASSERT_NO_FATAL_FAILURE(ClickButton(page->GetVacancyButton(CManagerScreen::kAccept)));
    ASSERT_EQ(User().GetClub(), target);
    ASSERT_EQ(Boss().GetPreviousClubIndex(), W().GetClubList().GetIndex(old));

    const std::vector<std::string> sacked = SackedHeadlinesOf(self);
    ASSERT_NE(sacked[2].find(old->GetNameConverted()), std::string::npos) << sacked[2];
    EXPECT_EQ(oldDivision->m_NewsPaperEvents.m_Sacked.Find(uint32_t(self)), -1);
    const std::vector<papertest::ShownPage> sameDay = ReadTheDaysPaper();
    ASSERT_FALSE(sameDay.empty());
    EXPECT_EQ(TimesAnyPrinted(sameDay, sacked), 0) << "the day's paper, read after he moved";
    ASSERT_NO_FATAL_FAILURE(MoveOn());
    const std::vector<papertest::ShownPage> nextDay = ReadTheDaysPaper();
    ASSERT_FALSE(nextDay.empty());
    EXPECT_EQ(TimesAnyPrinted(nextDay, sacked), 0) << "the next paper";
}

TEST_F(LeaverInThePaper, AManagerTheBoardSacksIsInThatDaysPaper) {
    const int self = User().GetManagerIndex();
    for (int step = 0; step < 60 && club->LeagueRow().GetPlayed() < kLeaverGamesBeforeSacking; ++step)
        ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_TRUE(User().IsEmployed());
    // Long at the club, and a board that has lost faith in him.
    Boss().Person().SetWeeksAtClub(20);
    Boss().m_BoardConfidence = 5;
    LoseEveryMatch();
    for (int step = 0; step < 12 && User().IsEmployed(); ++step) ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_FALSE(User().IsEmployed()) << "sacked after a defeat";
    ASSERT_GE(club->GetDivision()->m_NewsPaperEvents.m_Sacked.Find(uint32_t(self)), 0)
        << "his savings above his living costs put him on the day's list";
    const std::vector<papertest::ShownPage> pages = ReadTheDaysPaper();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(TimesAnyPrinted(pages, SackedHeadlinesOf(self)), 1) << "the sacking's headline, once";
}

}  // namespace
}  // namespace competitionstest
