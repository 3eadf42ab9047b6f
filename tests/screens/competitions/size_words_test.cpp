// Lines that say which of two clubs is the bigger, read where a manager
// reads them. A club's popularity row counts down from the biggest club
// (row 0): the higher the row, the smaller the club.
//
// A new game of England, the one country of four divisions. Managers join
// their clubs through the career's own join, each takes his desk, and reads
// his assistant on the Fixtures hub and on the assistant's own page (Player
// Comment), and his fan on the Fixtures hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "screens/sectionhub.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"

namespace sizewords {
namespace {

using platform::win::MouseButton;
using platform::win::Point;
using platform::win::Rect;

constexpr uint8_t kSizeEngland = 55;
constexpr uint32_t kSizeFixturesSection = 19415;
constexpr uint8_t kSizeFan = 8;

bool SizeHolds(const std::vector<std::string>& lines, const std::string& words) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(words) != std::string::npos; });
}

class SizeWords : public testsupport::UnattendedDaysTest {
protected:
    CCountry& England() { return *W().GetCountry(kSizeEngland); }
    int Row(int club) { return W().GetClub(club)->GetPopularityIndex(); }
    void JoinWithAssistant(int slot, int club) {
        ASSERT_NO_FATAL_FAILURE(Join(slot, kSizeEngland, club));
        CClub& c = *W().GetClub(club);
        bool assistant = false;
        for (int i = 0; i < c.Staff().GetSize(); ++i)
            if (const CEmployee* e = c.Staff().GetAt(i); e && e->m_JobKind == CBasicEmployee::kAssistantManager)
                assistant = true;
        if (!assistant) c.HireNewEmployee(CBasicEmployee::kAssistantManager);
    }
    // The assistant's row on the Fixtures hub clicked twice: his own page,
    // then its Player Comment.
    std::vector<std::string> AssistantsPageLines() {
        EXPECT_TRUE(ClickToolBarCommand(kSizeFixturesSection));
        auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        CListControl* list = hub ? hub->GetStaffList() : nullptr;
        if (!list) {
            ADD_FAILURE() << "the Fixtures hub";
            return {};
        }
        for (int row = 0; row < list->GetRowCount(); ++row) {
            const auto* e = reinterpret_cast<const CEmployee*>(list->GetItemData(row));
            if (!e || e->m_JobKind != CBasicEmployee::kAssistantManager) continue;
            list->SetTopRow(row);
            Drain();
            const Rect r = list->WindowRect();
            for (int y = r.top; y < r.bottom; ++y) {
                if (hub->HitTestListRow(r.left + 40, y) != row) continue;
                const Point at = InMain({r.left + 40, y + 3});
                backend->Click(at, MouseButton::Left, 20);
                backend->Click(at, MouseButton::Left, 60);
                testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
                auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
                if (!page || page->GetPage() != CPlayerScreen::kPersonPage) {
                    ADD_FAILURE() << "the assistant's page";
                    return {};
                }
                const CXButton* b =
                    page->GetPageButton(CPlayerScreen::kFirstPanelButton + CPlayerScreen::kPlayerComment);
                if (!b || !b->IsEnabled()) {
                    ADD_FAILURE() << "Player Comment";
                    return {};
                }
                ClickOnPage(b->WindowRect());
                return page->GetPersonPanelLines();
            }
        }
        ADD_FAILURE() << "no assistant's row on the Fixtures hub";
        return {};
    }
};

// A Premier League club drawn against a Third Division club: each manager's
// assistant speaks of the other side as it is, on the hub and on his page.
TEST_F(SizeWords, TheAssistantSaysWhichSideOfACupTieIsTheStronger) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kSizeEngland});
    const CDivision* top = England().GetDivision(0);
    const CDivision* fourth = England().GetDivision(3);
    ASSERT_NE(fourth, nullptr);
    // The first tie drawn between a top club and a fourth-division club more
    // than 40 rows below it.
    const CCup* cup = nullptr;
    const CFixture* tie = nullptr;
    auto fourTiersApart = [&](const CFixture& f) {
        if (f.HasBeenPrepared() || f.m_Home < 0 || f.m_Away < 0) return false;
        const bool pair = (top->HoldsClub(f.m_Home) && fourth->HoldsClub(f.m_Away)) ||
                          (top->HoldsClub(f.m_Away) && fourth->HoldsClub(f.m_Home));
        return pair && std::abs(Row(f.m_Home) - Row(f.m_Away)) > 40;
    };
    for (int day = 0; day < 300 && !tie; ++day) {
        game->RunDays(1);
        for (const auto& c : England().GetCups())
            for (int i = 0; i < c->GetRoundCount() && !tie; ++i)
                for (int t = 0; t < c->GetRound(i)->m_Ties.GetSize() && !tie; ++t)
                    if (const CFixture* f = c->GetRound(i)->m_Ties.GetAt(t); fourTiersApart(*f)) {
                        tie = f;
                        cup = c.get();
                    }
    }
    ASSERT_NE(tie, nullptr) << "a top club drawn against a fourth-division club";
    const int big = top->HoldsClub(tie->m_Home) ? tie->m_Home : tie->m_Away;
    const int small = big == tie->m_Home ? tie->m_Away : tie->m_Home;
    ASSERT_NO_FATAL_FAILURE(JoinWithAssistant(0, big));
    ASSERT_NO_FATAL_FAILURE(JoinWithAssistant(1, small));
    StartAtDesk(0);

    struct Side {
        int slot, club, opponent;
        const char* words;  // of the opponents
        const char* wrong;
    };
    const Side sides[] = {{0, big, small, "far weaker than us", "stronger than us"},
                          {1, small, big, "far stronger than us", "weaker than us"}};
    bool read = false;
    for (int step = 0; step < 200 && !read && !tie->HasBeenPrepared(); ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayNextDay());
        // The day of the tie: the assistant's word on the opponents names the cup.
        const auto& inbox = W().GetUser(0)->GetInbox();
        const bool tieDay = std::any_of(inbox.begin(), inbox.end(), [&](const CHumanManager::AdvisorMessage& m) {
            return m.code >= 134 && m.code <= 140 && m.text1 == std::string(cup->m_Name);
        });
        if (!tieDay) continue;
        read = true;
        for (const Side& s : sides) {
            SCOPED_TRACE(W().GetClub(s.club)->GetName() + " (row " + std::to_string(Row(s.club)) + ") against " +
                         W().GetClub(s.opponent)->GetName() + " (row " + std::to_string(Row(s.opponent)) + ")");
            ASSERT_NO_FATAL_FAILURE(TakeDesk(s.slot));
            const auto hub = HubAdvisorLines(kSizeFixturesSection, CBasicEmployee::kAssistantManager);
            EXPECT_TRUE(SizeHolds(hub, s.words)) << testing::PrintToString(hub);
            EXPECT_FALSE(SizeHolds(hub, s.wrong)) << testing::PrintToString(hub);
            const auto page = AssistantsPageLines();
            EXPECT_TRUE(SizeHolds(page, s.words)) << testing::PrintToString(page);
            EXPECT_FALSE(SizeHolds(page, s.wrong)) << testing::PrintToString(page);
        }
        ASSERT_NO_FATAL_FAILURE(TakeDesk(0));
    }
    EXPECT_TRUE(read) << "the tie's day";
}

// The supporters' texts by the gap and the result from the reader's side
// (won by three or more, won, level, lost, lost by three or more): a club
// far the bigger, and one far the smaller.
constexpr unsigned kFarBiggerFans[5] = {33336, 33337, 33338, 33339, 33340};
constexpr unsigned kFarSmallerFans[5] = {33366, 33367, 33368, 33369, 33370};

int ResultFrom(int own, int other) {
    const int m = own - other;
    return m >= 3 ? 0 : m >= 1 ? 1 : m == 0 ? 2 : m >= -2 ? 3 : 4;
}

// Top-division clubs far apart meet in the league, won, drawn and lost: the
// fans of each side, home and away, read the result as the bigger club's
// or the smaller's.
TEST_F(SizeWords, TheSupportersReadALeagueResultFromTheSizeOfEachSide) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kSizeEngland});
    CDivision& top = *England().GetDivision(0);
    // The season's first league pairs of clubs more than 30 rows apart, no
    // club twice: the three clubs at the top meet the smallest.
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> days;
    std::vector<int> taken;
    auto isTaken = [&](int club) { return std::find(taken.begin(), taken.end(), club) != taken.end(); };
    for (int day = W().GetMatchDay(); day < CDivision::kSlots && pairs.size() < 3; ++day) {
        const uint8_t code = top.GetCalendarSlot(day);
        if (code < 1 || code >= CDivision::kNoMatch) continue;
        for (const auto& p : top.GetPairsForSlot(day)) {
            if (pairs.size() == 3 || std::abs(Row(p.first) - Row(p.second)) <= 30 || isTaken(p.first) ||
                isTaken(p.second))
                continue;
            pairs.push_back(p);
            days.push_back(day);
            taken.push_back(p.first);
            taken.push_back(p.second);
        }
    }
    ASSERT_EQ(pairs.size(), 3u);
    // The bigger club wins by four in one match and loses by one in
    // another, both played at the same end, so that a home side wins one and
    // loses the other; the third is drawn.
    auto bigAtHome = [&](size_t i) { return Row(pairs[i].first) < Row(pairs[i].second); };
    const size_t drawn = bigAtHome(0) == bigAtHome(1) ? 2 : bigAtHome(0) == bigAtHome(2) ? 1 : 0;
    const size_t bigWins = drawn == 0 ? 1 : 0, bigLoses = drawn == 2 ? 1 : 2;
    std::pair<int, int> scores[3];
    scores[drawn] = {1, 1};
    scores[bigWins] = bigAtHome(bigWins) ? std::make_pair(4, 0) : std::make_pair(0, 4);
    scores[bigLoses] = bigAtHome(bigLoses) ? std::make_pair(0, 1) : std::make_pair(1, 0);
    std::map<int, std::pair<int, int>> scoreOfHome;
    for (size_t i = 0; i < pairs.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(Join(int(2 * i), kSizeEngland, pairs[i].first));
        ASSERT_NO_FATAL_FAILURE(Join(int(2 * i + 1), kSizeEngland, pairs[i].second));
        scoreOfHome[pairs[i].first] = scores[i];
    }
    driver.onMinute = [&](CMatchPlay& e) {
        CFixture* f = e.GetFixture();
        const CMatchVars* vars = W().GetMatchVars();
        if (!f || !vars || f->m_Kind != CFixture::kLeague) return;
        auto it = scoreOfHome.find(W().GetClubList().GetIndex(vars->GetHomeClub()));
        if (it == scoreOfHome.end()) return;
        f->m_HomeGoals = uint8_t(it->second.first);
        f->m_AwayGoals = uint8_t(it->second.second);
    };
    StartAtDesk(0);

    int read = 0;
    // Won, drawn and lost (1, 0, -1) as read at home and away, and by the
    // bigger and the smaller club.
    std::set<std::pair<int, int>> byEnd, bySize;
    const int last = *std::max_element(days.begin(), days.end());
    for (int step = 0; step < 200 && W().GetMatchDay() <= last; ++step) {
        const int day = W().GetMatchDay();
        ASSERT_NO_FATAL_FAILURE(PlayNextDay());
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (days[i] != day) continue;
            const CFixture* played = nullptr;
            for (int k = 0; k < top.m_Fixtures.GetSize(); ++k)
                if (const CFixture* f = top.m_Fixtures.GetAt(k);
                    f->m_Home == pairs[i].first && f->m_Away == pairs[i].second && f->HasBeenPrepared())
                    played = f;
            ASSERT_NE(played, nullptr) << "the match played";
            ASSERT_EQ(std::make_pair(int(played->m_HomeGoals), int(played->m_AwayGoals)), scores[i]);
            for (int side = 0; side < 2; ++side) {
                const int own = side == 0 ? pairs[i].first : pairs[i].second;
                const int other = side == 0 ? pairs[i].second : pairs[i].first;
                const int gf = side == 0 ? played->m_HomeGoals : played->m_AwayGoals;
                const int ga = side == 0 ? played->m_AwayGoals : played->m_HomeGoals;
                const bool bigger = Row(own) < Row(other);
                SCOPED_TRACE(W().GetClub(own)->GetName() + (side == 0 ? " at home" : " away") + ", row " +
                             std::to_string(Row(own)) + " against row " + std::to_string(Row(other)) + ", " +
                             std::to_string(gf) + "-" + std::to_string(ga));
                ASSERT_NO_FATAL_FAILURE(TakeDesk(int(2 * i) + side));
                const auto fan = HubAdvisorLines(kSizeFixturesSection, kSizeFan);
                const unsigned want = (bigger ? kFarBiggerFans : kFarSmallerFans)[ResultFrom(gf, ga)];
                EXPECT_TRUE(SizeHolds(fan, platform::LoadString(want))) << testing::PrintToString(fan);
                for (unsigned text = kFarBiggerFans[0]; text <= kFarSmallerFans[4]; ++text)
                    if (text != want) {
                        EXPECT_FALSE(SizeHolds(fan, platform::LoadString(text))) << text;
                    }
                ++read;
                const int outcome = gf > ga ? 1 : gf == ga ? 0 : -1;
                byEnd.insert({side, outcome});
                bySize.insert({bigger ? 1 : 0, outcome});
            }
        }
    }
    EXPECT_EQ(read, 6) << "both sides of the three matches";
    EXPECT_EQ(byEnd.size(), 6u);
    EXPECT_EQ(bySize.size(), 6u);
}

}  // namespace
}  // namespace sizewords
