// A man his club has not listed may refuse a human manager's approach ("…
// has no intention of playing for …"). A manager asks in two ways: "Buy"
// on the man's row menu on the transfer list, and "Approach" on the man's
// own page, opened from the same row. Both ask one rule, his club's
// popularity row's chance, so the same draw gets the same answer either
// way, and a big club's man refuses more often than a small club's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/player/playerscreen.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/player_page_button.h"
#include "support/scripted_match_driver.h"
#include "ui/listcontrol.h"
#include "ui/xmenu.h"

namespace unlistedrefusal {
namespace {

using namespace platform::win;

constexpr uint8_t kRefusalCountry = 150;
constexpr uint32_t kPlayerHub = 19413, kManagerHub = 19410, kBuyCommand = 32900;
constexpr int kUnlistedView = 3;  // the transfer list's fourth view, "Unlisted Players"
constexpr unsigned kNoIntention = 837;

// What a manager got for asking.
enum class Answer { kRefused, kTalks, kOther };
const char* Name(Answer a) {
    return a == Answer::kRefused ? "refused" : a == Answer::kTalks ? "talks" : "other";
}

enum class Way { kBuyOnTheMenu, kApproachOnHisPage };

class UnlistedRefusal : public testsupport::HeadlessAppTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kRefusalCountry});
        CWorldData& w = W();
        CCountry& country = *w.GetCountry(kRefusalCountry);
        std::vector<CClub*> clubs;
        for (int d = 0; d < country.GetDivisionCount(); ++d) {
            const CDivision* div = country.GetDivision(d);
            for (int k = 0; k < div->GetClubCount(); ++k)
                clubs.push_back(w.GetClub(div->GetFirstClub() + k));
        }
        std::stable_sort(clubs.begin(), clubs.end(), [](const CClub* a, const CClub* b) {
            return a->GetPopularityIndex() < b->GetPopularityIndex();
        });
        ASSERT_GE(clubs.size(), 3u);
        // A club of middling standing, whose squad men of both ends of the
        // country would join; it takes a new manager as a new game's does.
        club = clubs[clubs.size() / 2];
        CHumanManager& user = *w.GetUser(0);
        user.SetManager(w.GetManagerList().AddManager(country));
        user.JoinClub(w.GetClubList().GetIndex(club));
        ASSERT_EQ(club->GetHumanManager(), &user);
        club->SetBankBalance(1e12);
        club->SetBudgetPercentage(100);
        ASSERT_TRUE(country.GetTransferWindow() != 0) << "the window is open at a new game";
        // The biggest and the smallest club with a man for him.
        for (CClub* c : clubs)
            if (!big) big = Wanted(*c);
        for (auto c = clubs.rbegin(); c != clubs.rend() && !small; ++c) small = Wanted(**c);
        ASSERT_NE(big, nullptr);
        ASSERT_NE(small, nullptr);
        ASSERT_LT(big->GetClub()->GetPopularityIndex(), small->GetClub()->GetPopularityIndex());
        w.RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
        RegisterGamePages();
        StartApp();
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        answer = [this] {
            OnModal();
            backend->OnModalShown(answer);
        };
        backend->OnModalShown(answer);
        backend->SetEndWhenScriptDone(false);
        Command(kManagerHub);
    }
    void TearDown() override {
        StopApp();
        scope.reset();
        game.reset();
    }
    CWorldData& W() { return *GetWorldData(); }
    Window& Main() { return *app->GetMainFrame(); }
    CPlayerScreen* Page() { return dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage()); }
    void Run(uint64_t ms) { testsupport::RunVirtualTime(*backend, Main(), ms); }

    // A man of `seller`, a computer club, that the menu offers to buy: not
    // listed, under contract, at home, one his club can spare, and willing
    // to join the user's club.
    CPlayer* Wanted(CClub& seller) {
        if (&seller == club || !seller.HasManager() || seller.IsHumanManaged()) return nullptr;
        for (int s = 0; s < kSquadSlots; ++s) {
            CPlayer* p = seller.GetPlayer(s);
            if (!p || p->m_AskingPrice != -1.0 || p->IsFreeAgent() || p->IsOnLoan()) continue;
            const int pos = p->GetPosition();
            if (seller.CountFitPlayersInPosition(pos) <= CClub::GetMinPlayersInPosition(pos))
                continue;
            if (club->CanSignPlayer(p, false) != 0 || !p->GetRefusalText(*club, false).IsAccepted())
                continue;
            return p;
        }
        return nullptr;
    }
    uint8_t ChanceOf(const CPlayer& man) {
        return man.GetClub()->GetPopularity()->m_UnlistedRefusalChance;
    }

    // Boxes are read and closed with Enter; the row menu is answered with
    // the keys that reach "Buy", when it is offered.
    void OnModal() {
        if (auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow())) {
            boxes.push_back(box->ShownText());
            backend->Key(VK_RETURN, 10);
            return;
        }
        if (const CXMenu* m = CXMenu::Tracking()) {
            int at = -1;
            for (int i = 0; i < m->GetItemCount(); ++i)
                if (m->GetItemId(i) == kBuyCommand) at = i;
            buyOffered = at >= 0 && !m->IsItemDisabled(at);
            if (!buyOffered) {
                backend->Key(VK_ESCAPE, 10);
                return;
            }
            for (int i = 0; i <= at; ++i) backend->Key(VK_DOWN, 10);
            backend->Key(VK_RETURN, 10);
        }
    }
    void PressButton(int b) {
        Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(Main(), Page(), b, at));
        backend->Click(at, MouseButton::Left, 20);
        Run(600);  // past the double-click time
    }
    // A point on `man`'s row of the transfer list, scrolled into view.
    Point RowPoint(const CPlayer& man) {
        CListControl* list = Page()->GetPageList(0);
        int row = -1;
        for (int r = 0; r < list->GetRowCount() && row < 0; ++r)
            if (list->GetItemData(r) == reinterpret_cast<uintptr_t>(&man)) row = r;
        if (row < 0) return {-1, -1};
        list->SetTopRow(row);
        Run(50);
        const Rect r = list->WindowRect();
        for (int y = r.top; y < r.bottom; ++y)
            if (Page()->HitTestListRow(r.left + 40, y) == row) return {r.left + 40, y + 3};
        return {-1, -1};
    }
    void MouseAt(Point p, MouseButton button, bool dbl = false) {
        const Point at = Main().ScreenToClient(Page()->ClientToScreen(p));
        backend->Click(at, button, 20);
        if (dbl) backend->Click(at, button, 60);
        Run(800);
    }
    // The transfer list of the seller's men he has not listed, as a manager
    // reaches it: the player section's Transfer List, the club's row in the
    // navigator and the view arrows. `at` is the man's row.
    void ShowUnlistedOf(const CPlayer& man, Point& at) {
        Command(kPlayerHub);
        ASSERT_NE(Page(), nullptr);
        ASSERT_EQ(Page()->GetPage(), CPlayerScreen::kHubPage);
        ASSERT_NO_FATAL_FAILURE(PressButton(0));  // Transfer List
        ASSERT_EQ(Page()->GetPage(), CPlayerScreen::kTransferListPage);
        ASSERT_TRUE(ClickTreeNode(man.GetClub()));
        for (int i = 0; i < 4 && Page()->GetListFilter() != kUnlistedView; ++i)
            ASSERT_NO_FATAL_FAILURE(PressButton(CPlayerScreen::kViewRightButton));
        ASSERT_EQ(Page()->GetListFilter(), kUnlistedView);
        at = RowPoint(man);
        ASSERT_GE(at.y, 0) << man.GetName() << " is listed among his club's men";
    }
    // What the manager hears on asking for `man` one way; the draw that
    // decides comes from `setDraw`, called just before the asking press.
    void Ask(Way way, CPlayer& man, const std::function<void()>& setDraw, Answer& got) {
        got = Answer::kOther;
        Point at;
        ASSERT_NO_FATAL_FAILURE(ShowUnlistedOf(man, at));
        const size_t before = boxes.size();
        if (way == Way::kBuyOnTheMenu) {
            buyOffered = false;
            setDraw();
            MouseAt(at, MouseButton::Right);
            ASSERT_TRUE(buyOffered) << "the menu offers Buy for " << man.GetName();
        } else {
            MouseAt(at, MouseButton::Left, true);
            ASSERT_NE(Page(), nullptr);
            ASSERT_EQ(Page()->GetPage(), CPlayerScreen::kPersonPage);
            ASSERT_EQ(Page()->m_pSubject, &man);
            setDraw();
            ASSERT_NO_FATAL_FAILURE(PressButton(CPlayerScreen::kActionButton));
        }
        const std::string refusal =
            platform::FormatMessageId(kNoIntention, {man.GetName(), club->GetName()});
        if (boxes.size() == before + 1 && boxes.back() == refusal)
            got = Answer::kRefused;
        else if (boxes.size() == before && Page() &&
                 Page()->GetPage() == CPlayerScreen::kPurchasePage && Page()->m_pSubject == &man)
            got = Answer::kTalks;
        else
            ADD_FAILURE() << "neither a refusal nor the talks; last box: "
                          << (boxes.size() > before ? boxes.back() : std::string("none"));
    }

    std::unique_ptr<testsupport::GameDriver> game;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope;
    std::function<void()> answer;
    std::vector<std::string> boxes;
    bool buyOffered = false;
    CClub* club = nullptr;
    CPlayer *big = nullptr, *small = nullptr;
};

// Over the same seeds, Buy and Approach answer alike for each man, and the
// big club's man refuses more often than the small club's, as their rows'
// chances say.
TEST_F(UnlistedRefusal, BuyAndApproachRefuseAlikeAndABigClubsManMoreOften) {
    ASSERT_GT(ChanceOf(*big), ChanceOf(*small)) << "the rows' chances fall with the row";
    constexpr uint32_t kSeeds = 30;
    struct Tally {
        CPlayer* man;
        int refused[2] = {0, 0};
    };
    Tally tallies[] = {{big}, {small}};
    for (Tally& t : tallies) {
        SCOPED_TRACE(t.man->GetClub()->GetName());
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(seed);
            const auto seeded = [seed] { platform::SeedRandom(seed); };
            Answer buy = Answer::kOther, approach = Answer::kOther;
            ASSERT_NO_FATAL_FAILURE(Ask(Way::kBuyOnTheMenu, *t.man, seeded, buy));
            ASSERT_NO_FATAL_FAILURE(Ask(Way::kApproachOnHisPage, *t.man, seeded, approach));
            EXPECT_EQ(Name(buy), std::string(Name(approach))) << "one draw, one answer";
            t.refused[0] += buy == Answer::kRefused;
            t.refused[1] += approach == Answer::kRefused;
        }
    }
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Buy" : "Approach");
        EXPECT_GT(tallies[0].refused[way], tallies[1].refused[way])
            << "a big club's man (row chance " << int(ChanceOf(*big))
            << "%) against a small club's (" << int(ChanceOf(*small)) << "%)";
    }
}

// The draw is compared with the row's chance itself: a draw equal to it
// refuses, one above it gets the talks, either way of asking. (Both ways
// draw the man's fee first, for the funds check: the lowest fee here.)
TEST_F(UnlistedRefusal, ADrawUpToTheRowsChanceRefusesAndAboveItTalks) {
    // A raw value of the generator that Random(100) turns into `draw`.
    const auto rawFor = [](int draw) {
        int raw = 0;
        while (raw < platform::kRandMax && ScaleDraw(raw, 100) < draw) ++raw;
        return raw;
    };
    for (CPlayer* man : {big, small}) {
        const int chance = ChanceOf(*man);
        for (const Way way : {Way::kBuyOnTheMenu, Way::kApproachOnHisPage}) {
            for (const int draw : {chance, chance + 1}) {
                SCOPED_TRACE(man->GetClub()->GetName() +
                             (way == Way::kBuyOnTheMenu ? " Buy, draw " : " Approach, draw ") +
                             std::to_string(draw));
                std::unique_ptr<platform::ScopedRandomScript> script;
                Answer got = Answer::kOther;
                ASSERT_NO_FATAL_FAILURE(Ask(
                    way, *man,
                    [&] {
                        script = std::make_unique<platform::ScopedRandomScript>(
                            std::initializer_list<int>{0, rawFor(draw)});
                    },
                    got));
                EXPECT_EQ(script->Pending(), 0) << "the fee and the refusal drew";
                EXPECT_EQ(Name(got),
                          std::string(Name(draw == chance ? Answer::kRefused : Answer::kTalks)));
            }
        }
    }
}

}  // namespace
}  // namespace unlistedrefusal
