// A striker of a human manager's eleven goes on the morning of his match
// day: sold, a computer club's bid accepted with the box's button, or
// released from his own page. The manager has put the best striker outside
// the eleven on the bench with drags on Team Selection. The tool bar's day
// press then names the empty shirt in a box, answered with its key, and
// stops the day; Team Selection opens and gives the shirt to the best man
// of the place among those without one, while the bench stays as the
// manager left it. The next press plays the match. With two managers the
// box stands at the desk of the manager whose shirt it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/own_mans_page.h"
#include "support/player_page_button.h"
#include "support/ui_loop.h"
#include "support/unattended_days.h"

using namespace platform::win;

namespace {

constexpr uint8_t kShirtCountry = 150;
constexpr uint32_t kShirtHalfWeekButton = 19423, kShirtSkipButton = 19424, kShirtSquadHub = 19411;
constexpr unsigned kShirtNobodyText = 586, kShirtAcceptOfferText = 523;
constexpr int kShirtAttacker = 3, kShirtFirstBench = 12;
// Team Selection's "Attackers" filter and its holding area, on the page.
constexpr Point kShirtAttackersFilter{23 + 32, 144 + 37 * 4 + 15}, kShirtHoldingArea{48, 410};

enum class ShirtLeaves { Sold, Released };

using ShirtSheet = std::map<int, uint16_t>;  // shirt number -> player id

class EmptyShirtGame : public testsupport::UnattendedDaysTest {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kShirtCountry});
        top = W().GetCountry(kShirtCountry)->GetDivision(0);
    }
    CHumanManager& User(int user) { return *W().GetUser(user); }
    CClub& ClubOf(int user) { return *User(user).GetClub(); }
    void Run(uint64_t ms) { testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), ms); }
    bool PlaysToday(int user) {
        CFixtureInfo match;
        return User(user).GetManager()->FindMatchOn(W().GetMatchDay(), match);
    }
    // Skip pressed until a day on which every one of `users` plays.
    void SkipToMatchDayOf(std::initializer_list<int> users) {
        auto all = [&] {
            return std::all_of(users.begin(), users.end(), [&](int u) { return PlaysToday(u); });
        };
        for (int n = 0; n < 16 && !all(); ++n) ASSERT_TRUE(ClickToolBarCommand(kShirtSkipButton));
        ASSERT_TRUE(all()) << "Skip reached their match day";
        ASSERT_EQ(g_bHumanMatchToday, 1);
    }
    // Who wears each shirt; a man with no shirt is not in it.
    ShirtSheet Sheet(int user) {
        ShirtSheet sheet;
        for (int s = 0; s < kSquadSlots; ++s)
            if (ClubOf(user).PlayerInSlot(s) && User(user).GetSelectedPlayer(s) != 0)
                sheet[User(user).GetSelectedPlayer(s)] = ClubOf(user).GetPlayerId(s);
        return sheet;
    }
    static bool Wears(const ShirtSheet& sheet, uint16_t id) {
        return std::any_of(sheet.begin(), sheet.end(),
                           [&](const auto& worn) { return worn.second == id; });
    }
    // A shirt of the eleven on an attacker's place worn by a striker whom
    // `leaves` can take from the club; -1 for none.
    int StrikersShirt(int user, ShirtLeaves leaves) {
        const ShirtSheet sheet = Sheet(user);
        for (int shirt = 2; shirt <= 11; ++shirt) {
            if (!sheet.count(shirt) || CClub::GetFormationPosition(User(user).GetCurrentTactic(),
                                                                   shirt - 1) != kShirtAttacker)
                continue;
            const CPlayer& p = *W().GetPlayer(sheet.at(shirt));
            const bool canGo = leaves == ShirtLeaves::Sold
                                   ? p.IsWillingToMove() && !p.IsOnLoan()
                                   : p.IsWithinClubStanding(ClubOf(user)) && !p.IsOnLoan();
            if (p.GetPosition() == kShirtAttacker && canGo) return shirt;
        }
        return -1;
    }
    // The best available striker outside the eleven.
    uint16_t BestStrikerOutsideTheEleven(int user) {
        uint16_t best = kEmptySlot;
        for (int s = 0; s < kSquadSlots; ++s) {
            const CPlayer* p = ClubOf(user).PlayerInSlot(s);
            const int shirt = User(user).GetSelectedPlayer(s);
            if (!p || !p->IsAvailable() || p->GetPosition() != kShirtAttacker ||
                (shirt >= 1 && shirt <= 11))
                continue;
            if (best == kEmptySlot || p->GetMatchAbility() > W().GetPlayer(best)->GetMatchAbility())
                best = ClubOf(user).GetPlayerId(s);
        }
        return best;
    }

    // On Team Selection, reached by the Squad section's first button: the
    // first bench shirt parked in the holding area, then dropped on `man`
    // in the attackers' view.
    void PutOnTheBench(uint16_t man) {
        ASSERT_TRUE(ClickToolBarCommand(kShirtSquadHub));
        ClickAt({27 + 42, 378 + 42});
        auto* page = dynamic_cast<CSquadSelectScreen*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr) << "Team Selection";
        using Row = CSquadSelectScreen::Row;
        ASSERT_NO_FATAL_FAILURE(
            Drag(ShownRow(
                     *page, [](const Row& r) { return r.number == kShirtFirstBench; }, 11),
                 kShirtHoldingArea));
        ClickAt(kShirtAttackersFilter);
        auto his = [&](const Row& r) { return page->GetClub()->GetPlayerId(r.slot) == man; };
        ASSERT_NO_FATAL_FAILURE(Drag(kShirtHoldingArea, ShownRow(*page, his, 60)));
    }
    // The point `x` into the shown row that `wanted` picks.
    Point ShownRow(const CSquadSelectScreen& page,
                   const std::function<bool(const CSquadSelectScreen::Row&)>& wanted, int x) {
        const std::vector<CSquadSelectScreen::Row>& rows = page.GetRows();
        constexpr int kShown = CSquadSelectScreen::kTableHeight / CSquadSelectScreen::kRowHeight;
        for (size_t r = 0; r < rows.size(); ++r) {
            const int shown = int(r) - page.GetScrollBar().position;
            if (wanted(rows[r]) && shown >= 0 && shown < kShown)
                return {
                    CSquadSelectScreen::kTableX + x,
                    CSquadSelectScreen::kTableTop + CSquadSelectScreen::kRowHeight * shown + 11};
        }
        ADD_FAILURE() << "the row is not shown";
        return {0, 0};
    }
    void ClickAt(Point p) {
        backend->Click(InMain(p), MouseButton::Left, 700);
        Run(800);
    }
    void Drag(Point from, Point to) {
        backend->Press(InMain(from), MouseButton::Left, 700);
        backend->MoveTo(InMain({(from.x + to.x) / 2, (from.y + to.y) / 2}), 30);
        backend->MoveTo(InMain(to), 30);
        backend->Release(InMain(to), MouseButton::Left, 30);
        Run(1000);
    }

    // A computer club bids for him; his manager clicks the box's "Accept
    // Offer", wherever the box stands.
    void SellThroughTheBidBox(int user, uint16_t id) {
        CClub& club = ClubOf(user);
        CClub* buyer = nullptr;
        for (int c = 0; c < W().GetClubList().GetSize() && !buyer; ++c)
            if (CClub* k = W().GetClub(c); k && !k->IsHumanManaged() && k->GetDivision() &&
                                           k->GetSquadSize() < kSquadSlots - 2)
                buyer = k;
        ASSERT_NE(buyer, nullptr);
        const std::string name = W().GetPlayer(id)->GetName();
        int accepted = 0;
        boxButton = [&](const CUserMessageBoxDlg& box) {
            const std::vector<std::string>& labels = box.GetButtonLabels();
            const auto accept = std::find(labels.begin(), labels.end(),
                                          platform::LoadString(kShirtAcceptOfferText));
            if (box.ShownText().find(name) == std::string::npos || accept == labels.end())
                return -1;
            ++accepted;
            return int(accept - labels.begin());
        };
        bool sold = false;
        backend->Call(
            [&] { sold = buyer->ApproachForPlayer(id, W().GetClubList().GetIndex(&club)); }, 10);
        Run(2000);
        boxButton = nullptr;
        ASSERT_EQ(accepted, 1) << "the bid was put to his manager";
        ASSERT_TRUE(sold);
        ASSERT_LT(club.FindSlotOfPlayer(id), 0) << "sold";
    }
    // His page's "Release", the pay-off question answered with Enter (Yes).
    void ReleaseFromHisPage(int user, uint16_t id) {
        ClubOf(user).SetBankBalance(1e9);  // his pay-off within the bank
        ASSERT_NO_FATAL_FAILURE(testsupport::OpenOwnMansPage(
            *backend, *app->GetMainFrame(), *manager,
            [this](uint32_t c) { return ClickToolBarCommand(c); }, *W().GetPlayer(id)));
        Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(
            *app->GetMainFrame(), dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage()),
            CPlayerScreen::kReleaseButton, at));
        backend->Click(at, MouseButton::Left, 20);
        Run(kDoubleClickMs + 1500);
        ASSERT_LT(ClubOf(user).FindSlotOfPlayer(id), 0) << "released";
    }

    // `shirt`, empty in `before`, is worn by a man who wore none there: the
    // best available striker among those, or, with none, the best outfield man.
    void ExpectFilledFromTheMenWithout(int user, int shirt, const ShirtSheet& before) {
        const ShirtSheet now = Sheet(user);
        ASSERT_EQ(now.count(shirt), 1u) << "shirt " << shirt << " is worn";
        const CPlayer& wearer = *W().GetPlayer(now.at(shirt));
        EXPECT_FALSE(Wears(before, now.at(shirt))) << wearer.GetName() << " had a shirt already";
        EXPECT_TRUE(wearer.IsAvailable());
        int bestStriker = -1, bestOutfield = -1;
        for (int s = 0; s < kSquadSlots; ++s) {
            const CPlayer* p = ClubOf(user).PlayerInSlot(s);
            if (!p || !p->IsAvailable() || Wears(before, ClubOf(user).GetPlayerId(s))) continue;
            if (p->GetPosition() == kShirtAttacker)
                bestStriker = std::max(bestStriker, p->GetMatchAbility());
            if (p->GetPosition() != 0) bestOutfield = std::max(bestOutfield, p->GetMatchAbility());
        }
        if (bestStriker >= 0) {
            EXPECT_EQ(wearer.GetPosition(), kShirtAttacker) << "a striker was free";
            EXPECT_EQ(wearer.GetMatchAbility(), bestStriker) << "the best striker without a shirt";
        } else {
            EXPECT_NE(wearer.GetPosition(), 0);
            EXPECT_EQ(wearer.GetMatchAbility(), bestOutfield)
                << "the best outfield man without a shirt";
        }
    }
    // Every shirt but `emptied` is worn by the man who wore it in `before`.
    void ExpectAsLeftBut(int user, int emptied, const ShirtSheet& before) {
        const ShirtSheet now = Sheet(user);
        for (const auto& [shirt, id] : before) {
            if (shirt == emptied) continue;
            EXPECT_EQ(now.count(shirt) ? now.at(shirt) : kEmptySlot, id) << "shirt " << shirt;
        }
    }

    CDivision* top = nullptr;
};

struct EmptyShirtCase {
    ShirtLeaves leaves;
    uint32_t press;  // the tool-bar command pressed on the match day
};

class EmptyShirtBeforeAMatch : public EmptyShirtGame,
                               public ::testing::WithParamInterface<EmptyShirtCase> {};

TEST_P(EmptyShirtBeforeAMatch, TheBoxNamesTheShirtAndTeamSelectionFillsItFromTheMenWithoutOne) {
    const EmptyShirtCase& c = GetParam();
    Join(0, kShirtCountry, top->GetFirstClub());
    StartAtDesk(0);
    ASSERT_NO_FATAL_FAILURE(SkipToMatchDayOf({0}));
    CFixtureInfo match;
    ASSERT_TRUE(User(0).GetManager()->FindMatchOn(W().GetMatchDay(), match));
    ASSERT_GE(match.substitutes, 1);

    const int shirt = StrikersShirt(0, c.leaves);
    ASSERT_GT(shirt, 0) << "a striker of the eleven who can go";
    const uint16_t leaving = Sheet(0).at(shirt);
    const uint16_t benched = BestStrikerOutsideTheEleven(0);
    ASSERT_NE(benched, kEmptySlot) << "a striker outside the eleven";
    if (!Wears(Sheet(0), benched)) {
        ASSERT_NO_FATAL_FAILURE(PutOnTheBench(benched));
    }
    const int benchShirt = User(0).GetSelectedPlayer(ClubOf(0).FindSlotOfPlayer(benched));
    ASSERT_GT(benchShirt, 11) << "the manager put him on the bench";
    ASSERT_LE(benchShirt, 11 + match.substitutes);

    if (c.leaves == ShirtLeaves::Sold) {
        ASSERT_NO_FATAL_FAILURE(SellThroughTheBidBox(0, leaving));
    } else {
        ASSERT_NO_FATAL_FAILURE(ReleaseFromHisPage(0, leaving));
    }
    const ShirtSheet before = Sheet(0);
    ASSERT_EQ(before.count(shirt), 0u) << "his shirt is left empty";
    for (int k = 1; k <= 11 + match.substitutes; ++k)
        ASSERT_TRUE(k == shirt || before.count(k)) << "shirt " << k;

    const int day = W().GetMatchDay();
    boxTexts.clear();
    ASSERT_TRUE(ClickToolBarCommand(c.press));
    const std::string named =
        platform::FormatMessageId(kShirtNobodyText, {shirt, ClubOf(0).GetManagerName()});
    EXPECT_EQ(std::count(boxTexts.begin(), boxTexts.end(), named), 1)
        << "one box names the shirt, and only it";
    EXPECT_EQ(W().GetMatchDay(), day) << "the day stopped";
    EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen) << "Team Selection opened";
    EXPECT_NE(dynamic_cast<CSquadSelectScreen*>(manager->GetCurrentPage()), nullptr);
    ExpectFilledFromTheMenWithout(0, shirt, before);
    ExpectAsLeftBut(0, shirt, before);
    EXPECT_EQ(Sheet(0).at(benchShirt), benched)
        << "the man he put on the bench keeps his bench shirt";

    boxTexts.clear();
    ASSERT_TRUE(ClickToolBarCommand(c.press));
    EXPECT_FALSE(BoxSaid("there is no one selected"));
    EXPECT_GT(W().GetMatchDay(), day) << "the next press played the match day";
    if (match.fixture) {
        EXPECT_TRUE(match.fixture->HasBeenPrepared()) << "his match was played";
    }
}

INSTANTIATE_TEST_SUITE_P(, EmptyShirtBeforeAMatch,
                         ::testing::Values(EmptyShirtCase{ShirtLeaves::Sold, kShirtSkipButton},
                                           EmptyShirtCase{ShirtLeaves::Released,
                                                          kShirtHalfWeekButton}),
                         [](const ::testing::TestParamInfo<EmptyShirtCase>& info) {
                             return info.param.leaves == ShirtLeaves::Sold
                                        ? std::string("SoldThenSkip")
                                        : std::string("ReleasedThenNextDay");
                         });

// Two managers in one division; the second, away from the desk, sells a
// striker of his eleven on the match day. The box naming his shirt stands at
// his desk, and Team Selection opens on his club with the shirt filled.
using EmptyShirtHotSeat = EmptyShirtGame;

TEST_F(EmptyShirtHotSeat, TheBoxStandsAtTheDeskOfTheManagerWhoseShirtItNames) {
    constexpr int kDesk = 0, kAway = 1;
    Join(kAway, kShirtCountry, top->GetClubIndexAtPosition(0));
    Join(kDesk, kShirtCountry, top->GetClubIndexAtPosition(1));
    StartAtDesk(kDesk);
    ASSERT_NO_FATAL_FAILURE(SkipToMatchDayOf({kDesk, kAway}));
    const int shirt = StrikersShirt(kAway, ShirtLeaves::Sold);
    ASSERT_GT(shirt, 0);
    ASSERT_NO_FATAL_FAILURE(SellThroughTheBidBox(kAway, Sheet(kAway).at(shirt)));
    const ShirtSheet before = Sheet(kAway), deskBefore = Sheet(kDesk);
    const std::string awayName = ClubOf(kAway).GetManagerName();

    boxTexts.clear();
    boxDesks.clear();
    ASSERT_TRUE(ClickToolBarCommand(kShirtHalfWeekButton));
    const std::string named = platform::FormatMessageId(kShirtNobodyText, {shirt, awayName});
    const auto box = std::find(boxTexts.begin(), boxTexts.end(), named);
    ASSERT_NE(box, boxTexts.end()) << "the box names his shirt";
    EXPECT_EQ(boxDesks[size_t(box - boxTexts.begin())], awayName) << "at his own desk";
    ASSERT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen);
    auto* page = dynamic_cast<CSquadSelectScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetClub(), &ClubOf(kAway)) << "Team Selection of his club";
    EXPECT_EQ(W().GetCurrentUserIndex(), kAway);
    EXPECT_EQ(app->GetMainFrame()->GetStatusBar().GetPaneText(1), awayName);
    ExpectFilledFromTheMenWithout(kAway, shirt, before);
    ExpectAsLeftBut(kAway, shirt, before);
    EXPECT_EQ(Sheet(kDesk), deskBefore) << "the desk manager's sheet is his own";
}

}  // namespace
