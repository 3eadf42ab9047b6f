// What the physio says of a man when his manager reads it after the step:
// a man fit again and then out again in the same step is not "match fit",
// and his page's word on a man just hurt counts the weeks he is out.
//
// A new game of Scotland: a manager joins a club of its top division through
// the career's own join; the physio's row is clicked on the squad's hub, or
// his page opened from it and Player Comment pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "screens/player/playerscreen.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "shell/screensinfo.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace physiostep {
namespace {

using platform::win::Point;
using platform::win::Rect;

constexpr uint8_t kScotlandLeague = 150;
constexpr uint32_t kSquadHubCommand = 19411;

class PhysioStepWords : public testsupport::UnattendedDaysTest {
protected:
    CHumanManager& User() { return *W().GetUser(0); }
    void SetUpGame() {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotlandLeague});
        CDivision& top = *W().GetCountry(kScotlandLeague)->GetDivision(0);
        ASSERT_NO_FATAL_FAILURE(Join(0, kScotlandLeague, top.GetClubIndexAtPosition(3)));
        club = User().GetClub();
        bool physio = false;
        for (int i = 0; i < club->Staff().GetSize(); ++i)
            if (const CEmployee* e = club->Staff().GetAt(i); e && e->m_JobKind == CBasicEmployee::kHeadPhysio)
                physio = true;
        if (!physio) club->HireNewEmployee(CBasicEmployee::kHeadPhysio);
        StartAtDesk(0);
    }
    CPlayer* FitMan(int& slot) {
        for (; slot < 30; ++slot)
            if (CPlayer* p = W().GetPlayer(club->GetPlayerId(slot)); p && !p->IsInjured()) return p;
        return nullptr;
    }
    // Hurt in a match with the injury table's draw at `place` (0 to 99).
    void HurtAt(CPlayer& man, int place, bool knock) {
        platform::ScopedRandomScript script;
        script.Push(place * 331);
        if (knock) script.Push(0);
        script.Push(0);
        script.Push(0);
        ASSERT_TRUE(man.Injure(*club, 4));
        EXPECT_EQ(script.Pending(), 0);
    }
    void ClickAt(Point onPage, bool twice) {
        const Point at = InMain(onPage);
        backend->Click(at, platform::win::MouseButton::Left, 20);
        if (twice) backend->Click(at, platform::win::MouseButton::Left, 60);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // The physio's row of the squad's hub clicked (twice: his page opens).
    CSectionHub* ClickPhysioRow(bool twice) {
        EXPECT_TRUE(ClickToolBarCommand(kSquadHubCommand));
        auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        if (!hub || !hub->GetStaffList()) {
            ADD_FAILURE() << "the squad's hub";
            return nullptr;
        }
        CListControl& list = *hub->GetStaffList();
        for (int row = 0; row < list.GetRowCount(); ++row) {
            const auto* e = reinterpret_cast<const CEmployee*>(list.GetItemData(row));
            if (!e || e->m_JobKind != CBasicEmployee::kHeadPhysio) continue;
            list.SetTopRow(row);
            Drain();
            const Rect r = list.WindowRect();
            for (int y = r.top; y < r.bottom; ++y)
                if (hub->HitTestListRow(r.left + 40, y) == row) {
                    ClickAt({r.left + 40, y + 3}, twice);
                    return hub;
                }
        }
        ADD_FAILURE() << "no physio's row";
        return nullptr;
    }
    std::vector<std::string> HubPhysio() {
        CSectionHub* hub = ClickPhysioRow(false);
        return hub ? hub->GetAdvisorLines() : std::vector<std::string>{};
    }
    std::vector<std::string> PagePhysio() {
        if (!ClickPhysioRow(true)) return {};
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        if (!page || page->GetPage() != 60) {
            ADD_FAILURE() << "the physio's page";
            return {};
        }
        const CXButton* b = page->GetPageButton(CPlayerScreen::kFirstPanelButton + CPlayerScreen::kPlayerComment);
        if (!b || !b->IsEnabled()) {
            ADD_FAILURE() << "Player Comment";
            return {};
        }
        const Rect r = b->WindowRect();
        ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, false);
        return page->GetPersonPanelLines();
    }
    static bool AnyHolds(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
        for (const std::string& l : lines)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }

    CClub* club = nullptr;
};

// A man's injury runs out in the club's day and, later in the same step, an
// absence takes him: neither the hub's physio nor his page says he is fit.
// Alone, the recovery is told on both.
TEST_F(PhysioStepWords, AManOutAgainInTheStepHeRecoveredIsNotMatchFit) {
    ASSERT_NO_FATAL_FAILURE(SetUpGame());
    int slot = 0;
    CPlayer* man = FitMan(slot);
    ASSERT_NE(man, nullptr);
    for (const bool outAgain : {false, true}) {
        SCOPED_TRACE(outAgain ? "out again" : "recovery alone");
        // Out with ruptured knee ligaments, on his last day of them.
        ASSERT_NO_FATAL_FAILURE(HurtAt(*man, 95, false));
        ASSERT_TRUE(man->GetInjury()->IsOut());
        man->GetInjury()->m_TimeLeft = 1;
        man->GetInjury()->m_SurgeryCountdown = 0;
        User().ClearMessages();
        man->InjuryDayStep(club);
        ASSERT_FALSE(man->IsInjured());
        if (outAgain) {
            ASSERT_TRUE(man->StartAbsence(*club));
        }
        EXPECT_EQ(AnyHolds(HubPhysio(), man->GetName(), "now match fit"), !outAgain);
        EXPECT_EQ(AnyHolds(PagePhysio(), man->GetName(), "ready for selection"), !outAgain);
        if (man->IsInjured()) man->HealNow();
    }
}

// The physio's own page on a man just hurt says how long he is out: one
// week as one, twelve as twelve.
TEST_F(PhysioStepWords, ThePhysiosPageCountsTheWeeksOfAFreshInjury) {
    ASSERT_NO_FATAL_FAILURE(SetUpGame());
    struct Case {
        int place;
        bool knock;
        const char* words;
    };
    const Case cases[] = {
        {45, true, "has picked up a pulled muscle and will be out for 1 week, boss."},
        {6, true, "has picked up bruised ribs and will be out for 1 week, boss."},
        {95, false, "has picked up ruptured knee ligaments and will be out for 12 weeks, boss."},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        CPlayer* man = FitMan(slot);
        ASSERT_NE(man, nullptr);
        User().ClearMessages();
        ASSERT_NO_FATAL_FAILURE(HurtAt(*man, c.place, c.knock));
        EXPECT_EQ(PagePhysio(),
                  (std::vector<std::string>{man->GetName() + " " + c.words + " I'll keep you posted."}));
        man->HealNow();
    }
}

}  // namespace
}  // namespace physiostep
