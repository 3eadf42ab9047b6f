// The board's review of the club's disciplinary record as a manager meets
// it: the board's box, and the assistant's and the League Secretary's words
// on the Discipline hub. The board speaks from the most points, the advisors
// of the Fair Play table, whose top is the club with the fewest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "screens/competitions/disciplinescreen.h"
#include "screens/pages.h"
#include "shell/screenglobals.h"
#include "shell/screensinfo.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace fairplayreview {
namespace {

constexpr uint8_t kScotland = 150, kEngland = 55;
constexpr uint32_t kSkip = 19424, kHalfWeek = 19423, kDisciplineSection = 19418;
constexpr int kLeagueRoundsFirst = 8;  // the review waits for six games
// Each place of the disciplinary table this many points from the next: a
// few days of matches do not reorder it.
constexpr int kPointsApart = 90;

struct Case {
    const char* what;
    uint8_t country;
    int clubs;           // in its top division
    int rank;            // from the most points; -1 the club with the fewest
    const char* box;     // what the board's box says; "" none
    unsigned assistant;  // the assistant's line; 0 none of 51109-51112
    unsigned secretary;  // the League Secretary's; 0 none of 51122-51125
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class FairPlayReview : public testsupport::UnattendedDaysTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{c.country});
        top = W().GetCountry(c.country)->GetDivision(0);
        ASSERT_NE(top, nullptr);
        // The model alone into the season, past the review's six games.
        for (int day = 0; day < 150 && FirstClub().LeagueRow().GetPlayed() < kLeagueRoundsFirst; ++day)
            game->RunDays(1);
        ASSERT_GE(FirstClub().LeagueRow().GetPlayed(), kLeagueRoundsFirst);
        const int n = top->GetClubCount();
        ASSERT_EQ(n, c.clubs);
        rank = c.rank < 0 ? n - 1 : c.rank;
        own = top->GetFirstClub() + n / 2;
        Join(0, c.country, own);
        PlaceOnTheTable();
        CClub& club = *W().GetClub(own);
        if (club.FindEmployeeOfType(CBasicEmployee::kAssistantManager) < 0)
            club.HireNewEmployee(CBasicEmployee::kAssistantManager);
        // Aggression 5, where the board looks at the record now and then.
        W().GetUser(0)->GetCurrentTacticObject()->m_Aggression = 5;
        auto settings = club.GetMatchInstructions();
        settings[4] = 5;
        club.SetMatchInstructions(settings);
        StartAtDesk(0);
    }
    CClub& FirstClub() { return *W().GetClub(top->GetFirstClub()); }
    // The division's clubs given points so that the manager's club stands
    // at `rank` from the most, the others in club order around it.
    void PlaceOnTheTable() {
        const int n = top->GetClubCount();
        int most = 0;
        for (int i = 0; i < n; ++i) most = std::max(most, W().GetClub(top->GetFirstClub() + i)->GetDisciplinePoints());
        int place = 0;
        for (int i = 0; i < n; ++i) {
            const int index = top->GetFirstClub() + i;
            int at = index == own ? rank : place++;
            if (index != own && at >= rank) ++at;
            CClub& c = *W().GetClub(index);
            const int wanted = most + kPointsApart * (n - at);
            while (c.GetDisciplinePoints() < wanted) c.AddBooking();
        }
    }
    bool InboxHolds(uint8_t from, uint8_t to) {
        for (const auto& m : W().GetUser(0)->GetInbox())
            if (m.code >= from && m.code <= to) return true;
        return false;
    }
    bool BoardSpoke() {
        for (const char* words : {"disciplinary record", "calm things down"})
            if (BoxSaid(words)) return true;
        return false;
    }
    // Skip and play on, the side as the assistant picks it, until the board
    // has reviewed the record (a box, or an advisor's note).
    void PlayUntilTheReview() {
        for (int step = 0; step < 60 && !BoardSpoke() && !InboxHolds(163, 166); ++step) {
            CClub* club = W().GetUser(0)->GetClub();
            club->SelectTeam(5);
            W().GetUser(0)->ResetSelection();
            ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kHalfWeek : kSkip));
        }
        ASSERT_TRUE(BoardSpoke() || InboxHolds(163, 166)) << "the board never looked at the record";
    }
    // The lines of the advisor of `kind` on the Discipline hub, his row of
    // the staff list clicked.
    std::vector<std::string> AdvisorSays(uint8_t kind) {
        if (!ClickToolBarCommand(kDisciplineSection)) return {"no Discipline button"};
        auto* hub = dynamic_cast<CDisciplineScreen*>(manager->GetCurrentPage());
        if (!hub || g_nCurrentScreen != CDisciplineScreen::kHubPage) return {"no Discipline hub"};
        CListControl* list = hub->GetStaffList();
        for (int row = 0; list && row < list->GetRowCount(); ++row) {
            auto* e = reinterpret_cast<CEmployee*>(list->GetItemData(row));
            if (!e || e->m_JobKind != kind) continue;
            list->SetTopRow(row);
            Drain();
            const platform::win::Rect r = list->WindowRect();
            for (int y = r.top; y < r.bottom; ++y)
                if (hub->HitTestListRow(r.left + 40, y) == row) {
                    backend->Click(InMain({r.left + 40, y + 3}), platform::win::MouseButton::Left, 20);
                    testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
                    if (hub->GetAdvisor() != e) return {"the click chose another advisor"};
                    return hub->GetAdvisorLines();
                }
        }
        return {"nobody of that kind on the hub"};
    }
    static bool Holds(const std::vector<std::string>& lines, unsigned id) {
        return std::find(lines.begin(), lines.end(), platform::LoadString(id)) != lines.end();
    }

    CDivision* top = nullptr;
    int own = -1;
    int rank = 0;
};

TEST_P(FairPlayReview, TheBoardAndTheAdvisorsReadTheRecordFromTheirOwnEnds) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayUntilTheReview());
    const std::string name = W().GetUser(0)->GetManagerName();
    if (*c.box) {
        EXPECT_TRUE(BoxSaid(c.box)) << (boxTexts.empty() ? "" : boxTexts.back());
        EXPECT_TRUE(BoxSaid(name));
    } else {
        EXPECT_FALSE(BoardSpoke()) << boxTexts.back();
    }
    const std::vector<std::string> assistant = AdvisorSays(CBasicEmployee::kAssistantManager);
    const std::vector<std::string> secretary = AdvisorSays(CDisciplineScreen::kLeagueSecretary);
    for (unsigned id = 51109; id <= 51112; ++id)
        EXPECT_EQ(Holds(assistant, id), id == c.assistant) << platform::LoadString(id);
    for (unsigned id = 51122; id <= 51125; ++id)
        EXPECT_EQ(Holds(secretary, id), id == c.secretary) << platform::LoadString(id);
}

INSTANTIATE_TEST_SUITE_P(
    BothEnds, FairPlayReview,
    testing::Values(Case{"the most points", kScotland, 10, 0, "we've got the worst disciplinary record", 51112, 51125},
                    Case{"the fewest points", kScotland, 10, -1, "", 51109, 51122},
                    Case{"fifth from the fewest of ten", kScotland, 10, 5, "", 51110, 51123},
                    Case{"sixth from the most of twenty", kEngland, 20, 5, "calm things down on the pitch", 0, 0},
                    Case{"fifth from the most of twenty", kEngland, 20, 4, "poor disciplinary record", 51111,
                         51124}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

}  // namespace
}  // namespace fairplayreview
