// Back over the step that closes the season, for a manager whose club goes
// up: the promoted club takes the place of the club it replaces in the
// world's list. The pages he left on the box's day (one of his staff, his
// club's information, his club's League Schedule) come back with Back,
// Forward and the Back menu showing his club and his man, the navigator on
// his club, never on the club whose place his took.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screens/competitions/close_season_fixture.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/youthscreen.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/userport.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xstatic.h"

namespace backafterclubsswap {
namespace {

constexpr uint32_t kClubSection = 19412;
constexpr int kToolBarForward = 15;

class BackAfterClubsSwap : public closeseason::CloseSeasonPages {
protected:
    // At the desk the second division's leader, which goes up.
    void JoinManagers() override {
        second = W().GetCountry(closeseason::kFrance)->GetDivision(1);
        ASSERT_NE(second, nullptr);
        Join(0, closeseason::kFrance, second->GetClubIndexAtPosition(0));
    }
    CClub* Own() const { return W().GetUser(0)->GetClub(); }
    int PlaceOf(const CClub* club) const { return W().GetClubList().GetIndex(club); }

    CYouthScreen* ClubInfo() {
        auto* page = dynamic_cast<CYouthScreen*>(manager->GetCurrentPage());
        return page && page->GetPage() == CYouthScreen::kInfoPage ? page : nullptr;
    }
    CPlayerScreen* PersonPage() {
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        return page && page->GetPage() == CPlayerScreen::kPersonPage ? page : nullptr;
    }
    std::string PersonName() {
        CXStatic* name = PersonPage() ? PersonPage()->GetPageLabel(CPlayerScreen::kNameLabel) : nullptr;
        return name ? name->GetText() : std::string();
    }

    // The first of the hub's staff who is his club's man, opened with a
    // double click on his row.
    CEmployee* OpenStaffMember() {
        auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        CListControl* staff = hub ? hub->GetStaffList() : nullptr;
        if (!staff) return nullptr;
        for (int r = 0; r < staff->GetRowCount(); ++r) {
            auto* e = reinterpret_cast<CEmployee*>(staff->GetItemData(r));
            if (!e || e->IsContact() || staff->GetItemData2(r) != uintptr_t(kPersonListStaff)) continue;
            DoubleClickRow(*staff, r);
            return PersonPage() ? e : nullptr;
        }
        return nullptr;
    }

    // The data of every node the navigator shows chosen.
    std::vector<uintptr_t> Highlighted() {
        std::vector<uintptr_t> chosen;
        std::function<void(const CTreeNode*)> walk = [&](const CTreeNode* n) {
            for (; n; n = n->next) {
                if (n->selected && n->data) chosen.push_back(n->data);
                walk(n->firstChild);
            }
        };
        walk(manager->GetTreeWindow()->GetTree().GetRoot());
        return chosen;
    }
    // The navigator chooses `club` and not `other`.
    void ExpectNavigatorOn(const CClub* club, const CClub* other, const char* how) {
        const std::vector<uintptr_t> chosen = Highlighted();
        const auto has = [&](const CClub* c) {
            return std::find(chosen.begin(), chosen.end(), reinterpret_cast<uintptr_t>(c)) != chosen.end();
        };
        EXPECT_TRUE(has(club)) << how << ": the navigator leaves " << club->GetName();
        EXPECT_FALSE(has(other)) << how << ": the navigator on " << other->GetName();
    }

    void ClickForward() {
        const platform::win::Point p = ToolBarButtonPoint(kToolBarForward);
        backend->MoveTo(p);
        backend->Click(p, platform::win::MouseButton::Left, 100);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // The entry `index` of the history picked from Back's menu (a right
    // click on Back), which lists the newest first.
    void PickFromBackMenu(int index) {
        const int downs = manager->GetHistory().GetCount() - index;
        const platform::win::Point p = ToolBarButtonPoint(closeseason::kToolBarBack);
        backend->MoveTo(p);
        backend->Click(p, platform::win::MouseButton::Right, 100);
        for (int k = 0; k < downs; ++k) backend->Key(platform::win::VK_DOWN, 30);
        backend->Key(platform::win::VK_RETURN, 30);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 800);
    }
    int EntryOfScreen(int screen) const {
        for (int i = manager->GetHistory().GetCount() - 1; i >= 0; --i)
            if (manager->GetHistory().GetAt(i)->screenId == screen) return i;
        return -1;
    }

    CDivision* second = nullptr;
};

TEST_F(BackAfterClubsSwap, PagesLeftBeforeThePromotionComeBackOnHisClubAndHisMan) {
    CClub* own = Own();
    ASSERT_NE(own, nullptr);
    const int placeBefore = PlaceOf(own);
    // His staff signed for years to come, none near retiring: nobody leaves
    // his list at the season's end, which would close its places up.
    for (int i = 0; i < own->Staff().GetSize(); ++i) {
        own->Staff().GetAt(i)->m_Person.SetContractYears(3);
        own->Staff().GetAt(i)->m_Person.SetAge(40);
    }

    // One of his staff, from the Fixtures hub.
    ASSERT_TRUE(ClickToolBarCommand(closeseason::kFixturesSection));
    CEmployee* man = OpenStaffMember();
    ASSERT_NE(man, nullptr) << "a man of his staff on the hub";
    const std::string manName = PersonName();
    ASSERT_FALSE(manName.empty());
    const HistoryState& manState = manager->GetHistory().GetAt(manager->GetHistory().GetCurrent())->state;
    ASSERT_EQ(manState.kind, kPersonListStaff);
    ASSERT_EQ(manState.owner, placeBefore) << "his staff are named by the club's place";
    // His club's information, from the Club hub.
    ASSERT_TRUE(ClickToolBarCommand(kClubSection));
    ClickPageButton(CYouthScreen::kClubInformation);
    ASSERT_NE(ClubInfo(), nullptr);
    ASSERT_EQ(ClubInfo()->GetShownClub(), own);
    // His club's League Schedule, from the Fixtures hub.
    CFixtureScreen* schedule = OpenFixturesPage(CFixtureScreen::kLeagueSchedule, CFixtureScreen::kLeagueSchedulePage);
    ASSERT_NE(schedule, nullptr);
    ASSERT_EQ(schedule->GetClub(), own);

    ASSERT_NO_FATAL_FAILURE(CloseTheSeason());
    ASSERT_EQ(own->GetDivision(), top) << "his club went up";
    const int placeAfter = PlaceOf(own);
    ASSERT_NE(placeAfter, placeBefore) << "his club took another club's place";
    CClub* replaced = W().GetClub(placeBefore);
    ASSERT_NE(replaced, own);
    SCOPED_TRACE(own->GetName() + " in the place of " + replaced->GetName());

    auto expectSchedule = [&](const char* how) {
        ASSERT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueSchedulePage)) << how;
        EXPECT_EQ(Page()->GetClub(), own) << how << ": " << (Page()->GetClub() ? Page()->GetClub()->GetName() : "");
        EXPECT_EQ(Page()->GetHeading()->GetText(), own->GetName()) << how;
        ExpectNavigatorOn(own, replaced, how);
    };
    auto expectClubInfo = [&](const char* how) {
        ASSERT_NE(ClubInfo(), nullptr) << how;
        EXPECT_EQ(ClubInfo()->GetShownClub(), own)
            << how << ": " << (ClubInfo()->GetShownClub() ? ClubInfo()->GetShownClub()->GetName() : "");
        ExpectNavigatorOn(own, replaced, how);
    };
    auto expectMan = [&](const char* how) {
        ASSERT_NE(PersonPage(), nullptr) << how;
        EXPECT_EQ(PersonPage()->m_pSubject, man) << how;
        EXPECT_EQ(PersonName(), manName) << how;
    };

    ASSERT_TRUE(BackUntil([&] { return OnFixturesPage(CFixtureScreen::kLeagueSchedulePage); }));
    expectSchedule("Back");
    ASSERT_TRUE(BackUntil([&] { return ClubInfo() != nullptr; }));
    expectClubInfo("Back");
    ASSERT_TRUE(BackUntil([&] { return PersonPage() != nullptr; }));
    expectMan("Back");

    for (int k = 0; k < 6 && !ClubInfo(); ++k) ClickForward();
    expectClubInfo("Forward");
    for (int k = 0; k < 6 && !OnFixturesPage(CFixtureScreen::kLeagueSchedulePage); ++k) ClickForward();
    expectSchedule("Forward");

    const int manEntry = EntryOfScreen(CPlayerScreen::kPersonPage);
    ASSERT_GE(manEntry, 0);
    PickFromBackMenu(manEntry);
    expectMan("Back's menu");
    PickFromBackMenu(EntryOfScreen(CYouthScreen::kInfoPage));
    expectClubInfo("Back's menu");
    PickFromBackMenu(EntryOfScreen(CFixtureScreen::kLeagueSchedulePage));
    expectSchedule("Back's menu");
}

// SKIP runs on over the season's end to his next match: Back from wherever
// it stopped finds his schedule on his club.
TEST_F(BackAfterClubsSwap, SkipOverTheSeasonsEndThenBackShowsHisSchedule) {
    CClub* own = Own();
    const int placeBefore = PlaceOf(own);
    ASSERT_NE(OpenFixturesPage(CFixtureScreen::kLeagueSchedule, CFixtureScreen::kLeagueSchedulePage), nullptr);
    ReadyTeams();
    ASSERT_TRUE(ClickToolBarCommand(closeseason::kSkip));
    ASSERT_EQ(own->GetDivision(), top) << "his club went up";
    ASSERT_NE(PlaceOf(own), placeBefore);
    CClub* replaced = W().GetClub(placeBefore);

    ASSERT_TRUE(BackUntil([&] { return OnFixturesPage(CFixtureScreen::kLeagueSchedulePage); }));
    EXPECT_EQ(Page()->GetClub(), own) << (Page()->GetClub() ? Page()->GetClub()->GetName() : "");
    EXPECT_EQ(Page()->GetHeading()->GetText(), own->GetName());
    ExpectNavigatorOn(own, replaced, "Back after SKIP");
}

}  // namespace
}  // namespace backafterclubsswap
