// The assistant's warning of a man close to a suspension names his points
// as Player Discipline shows them.
//
// A new game of Norway: a manager joins its top club, whose men come to the
// season's next match days with bookings behind them, some of them after a
// suspension already served. On each of his match days he presses RESULT;
// every warning of the day, in his inbox and in the assistant's words on the
// Discipline page, is read against the man's row on Player Discipline.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/msgformat.h"
#include "screens/competitions/disciplinescreen.h"
#include "screens/news/newsscreen.h"
#include "shell/screenglobals.h"
#include "shell/screensinfo.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace suspensionwarning {
namespace {

constexpr uint8_t kNorway = 128;
constexpr uint32_t kNextDay = 19423, kResult = 19431, kDisciplineSection = 19418;
constexpr unsigned kWarningText = 51113;  // "%1!s! is very close to getting suspended boss. He's on %2!s! points."
constexpr unsigned kBackText = 51108;     // "%1!s! is back from suspension boss and available for selection."
constexpr unsigned kServedText = 43;      // " %1!s! (%2!s!) has served his suspension."
constexpr uint32_t kNewsSection = 19417;

// A man's season before the match days: his bookings and the suspensions
// they brought (22 points off each), and the discipline points left, which
// one more booking brings to 21, 20 or 19.
struct Season {
    int bookings, suspensions, points;
};
constexpr Season kSeasons[] = {{6, 0, 18}, {13, 1, 17}, {20, 2, 16}};

class SuspensionWarning : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kNorway});
        const CDivision* top = W().GetCountry(kNorway)->GetDivision(0);
        ASSERT_NO_FATAL_FAILURE(Join(0, kNorway, top->GetClubIndexAtPosition(0)));
        club = W().GetUser(0)->GetClub();
        if (!HasStaff(CBasicEmployee::kAssistantManager)) club->HireNewEmployee(CBasicEmployee::kAssistantManager);
        ASSERT_TRUE(HasStaff(CBasicEmployee::kAssistantManager));
        StartAtDesk(0);
    }
    // The seasons behind the men, given on his first match day (the season's
    // start before it clears them).
    void GiveTheSquadItsSeasons() {
        for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
            if (CPlayer* p = W().GetPlayer(club->GetPlayerId(s))) {
                const Season& season = kSeasons[s % std::size(kSeasons)];
                p->m_SeasonBookings = static_cast<uint8_t>(season.bookings);
                p->m_SeasonSuspensions = static_cast<uint8_t>(season.suspensions);
                p->m_DisciplinePoints = static_cast<uint8_t>(season.points);
            }
    }
    bool HasStaff(uint8_t kind) const {
        for (int i = 0; i < club->Staff().GetSize(); ++i)
            if (const CEmployee* e = club->Staff().GetAt(i); e && e->m_JobKind == kind) return true;
        return false;
    }
    void ReadyTeam() {
        club->SelectTeam(5);
        W().GetUser(0)->ResetSelection();
    }
    CDisciplineScreen* Page() { return dynamic_cast<CDisciplineScreen*>(manager->GetCurrentPage()); }
    void ClickAt(platform::win::Point onPage) {
        backend->Click(InMain(onPage), platform::win::MouseButton::Left, 20);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // A click on the row of `list` whose data is `data`, scrolled into view.
    bool ClickRowOf(CListControl& list, uintptr_t data) {
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        for (int row = 0; page && row < list.GetRowCount(); ++row) {
            if (list.GetItemData(row) != data) continue;
            list.SetTopRow(row);
            Drain();
            const platform::win::Rect r = list.WindowRect();
            for (int y = r.top; y < r.bottom; ++y)
                if (page->HitTestListRow(r.left + 40, y) == row) {
                    ClickAt({r.left + 40, y + 3});
                    return true;
                }
        }
        return false;
    }
    // The assistant's words on the Discipline page: the tool bar's
    // Discipline, then a click on his row of the staff.
    std::vector<std::string> AssistantsWords() {
        EXPECT_TRUE(ClickToolBarCommand(kDisciplineSection));
        CDisciplineScreen* hub = Page();
        if (!hub || !hub->GetStaffList()) {
            ADD_FAILURE() << "the Discipline page";
            return {};
        }
        CListControl& staff = *hub->GetStaffList();
        for (int r = 0; r < staff.GetRowCount(); ++r)
            if (const auto* e = reinterpret_cast<const CEmployee*>(staff.GetItemData(r));
                e && e->m_JobKind == CBasicEmployee::kAssistantManager) {
                EXPECT_TRUE(ClickRowOf(staff, staff.GetItemData(r)));
                return hub->GetAdvisorLines();
            }
        ADD_FAILURE() << "no assistant among the staff";
        return {};
    }
    // Each man's points on Player Discipline, reached from the Discipline
    // page's button with the club clicked in the navigator.
    std::map<const CPlayer*, std::string> PointsOnPlayerDiscipline() {
        std::map<const CPlayer*, std::string> points;
        EXPECT_TRUE(ClickToolBarCommand(kDisciplineSection));
        const CXButton* button = PageButton({CDisciplineScreen::kPlayerDiscipline});
        if (!button) {
            ADD_FAILURE() << "Player Discipline's button";
            return points;
        }
        const platform::win::Rect b = button->WindowRect();
        ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        EXPECT_EQ(g_nCurrentScreen, CDisciplineScreen::kPlayerPage);
        EXPECT_TRUE(ClickTreeNode(club));
        CListControl* list = Page() ? Page()->GetDisciplineList() : nullptr;
        for (int r = 0; list && r < list->GetRowCount(); ++r)
            points[reinterpret_cast<const CPlayer*>(list->GetItemData(r))] = list->GetItemText(r, 5);
        return points;
    }
    const CPlayer* ManNamed(const std::string& name) {
        for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
            if (const CPlayer* p = W().GetPlayer(club->GetPlayerId(s)); p && p->GetName() == name) return p;
        return nullptr;
    }

    CClub* club = nullptr;
};

TEST_F(SuspensionWarning, TheWarningNamesTheMansPointsAsPlayerDisciplineShowsThem) {
    // The discipline points (19, 20 or 21) of the men warned so far.
    std::set<int> warnedAt;
    int matches = 0;
    for (int step = 0; step < 120 && warnedAt.size() < std::size(kSeasons); ++step) {
        ReadyTeam();
        if (!g_bHumanMatchToday) {
            ASSERT_TRUE(ClickToolBarCommand(kNextDay));
            continue;
        }
        if (matches++ == 0) GiveTheSquadItsSeasons();
        ASSERT_TRUE(ClickToolBarCommand(kResult));
        std::vector<CHumanManager::AdvisorMessage> warnings;
        for (const auto& m : W().GetUser(0)->GetInbox())
            if (m.code == inbox::kDisciplineNineteen) warnings.push_back(m);
        if (warnings.empty()) continue;

        const auto shown = PointsOnPlayerDiscipline();
        const std::vector<std::string> words = AssistantsWords();
        for (const auto& m : warnings) {
            SCOPED_TRACE(m.text1);
            const CPlayer* man = ManNamed(m.text1);
            ASSERT_NE(man, nullptr) << "a man of the club";
            ASSERT_TRUE(shown.count(man)) << "his row on Player Discipline";
            const std::string& points = shown.at(man);
            EXPECT_EQ(m.text2, points) << "the inbox's figure";
            const std::string line = platform::FormatMessageId(kWarningText, {m.text1, points});
            EXPECT_NE(std::find(words.begin(), words.end(), line), words.end())
                << "the assistant says \"" << line << "\"; he says " << testing::PrintToString(words);
            EXPECT_GE(man->m_DisciplinePoints, 19);
            EXPECT_LT(man->m_DisciplinePoints, 22);
            warnedAt.insert(man->m_DisciplinePoints);
        }
    }
    EXPECT_EQ(warnedAt, (std::set<int>{19, 20, 21})) << "after " << matches << " matches";
}

// A man whose ban ends with the club's match: the assistant names him on the
// Discipline page, and League Messages still has the sentence of it.
TEST_F(SuspensionWarning, TheManBackFromHisBanIsNamedAndTheNewsKeepsTheSentence) {
    CPlayer* man = nullptr;
    for (int step = 0; step < 20 && !man; ++step) {
        ReadyTeam();
        if (!g_bHumanMatchToday) {
            ASSERT_TRUE(ClickToolBarCommand(kNextDay));
            continue;
        }
        // The last man of the squad has one match of a ban left.
        for (int s = CHumanManager::kSquadSlots - 1; s >= 0 && !man; --s) man = W().GetPlayer(club->GetPlayerId(s));
        ASSERT_NE(man, nullptr);
        man->m_Suspension = 1;
        ReadyTeam();
        ASSERT_TRUE(ClickToolBarCommand(kResult));
    }
    ASSERT_NE(man, nullptr) << "a match day";
    ASSERT_EQ(man->m_Suspension, 0) << "the ban served";
    std::vector<CHumanManager::AdvisorMessage> served;
    for (const auto& m : W().GetUser(0)->GetInbox())
        if (m.code == 162) served.push_back(m);
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0].text1, man->GetName());

    const std::vector<std::string> words = AssistantsWords();
    const std::string line = platform::FormatMessageId(kBackText, {man->GetName()});
    EXPECT_EQ(line, man->GetName() + " is back from suspension boss and available for selection.");
    EXPECT_NE(std::find(words.begin(), words.end(), line), words.end())
        << "the assistant says \"" << line << "\"; he says " << testing::PrintToString(words);

    // League Messages, from the News hub's button, back to the match's day.
    ASSERT_TRUE(ClickToolBarCommand(kNewsSection));
    const CXButton* league = PageButton({CNewsScreen::kLeagueMessages});
    ASSERT_NE(league, nullptr);
    const platform::win::Rect b = league->WindowRect();
    ClickAt({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    auto* news = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
    ASSERT_NE(news, nullptr);
    ASSERT_EQ(g_nCurrentScreen, CNewsScreen::kLeaguePage);
    const std::string sentence = platform::FormatMessageId(kServedText, {man->GetName(), club->GetName()});
    bool shown = false;
    for (int back = 0; back < 3 && !shown; ++back) {
        const auto& lines = news->GetShownLines();
        shown = std::find(lines.begin(), lines.end(), sentence) != lines.end();
        if (shown) break;
        const CXButton* left = news->GetLeftDateButton();
        ASSERT_TRUE(left && left->IsVisible());
        const platform::win::Rect r = left->WindowRect();
        ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    EXPECT_TRUE(shown) << "\"" << sentence << "\" in League Messages";
}

}  // namespace
}  // namespace suspensionwarning
