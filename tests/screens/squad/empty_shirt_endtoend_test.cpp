// A starter of a human manager's club goes on the morning of his match day
// (sold, or released), while the best striker outside the eleven sits on
// the bench. The tool bar's day press plays the match all the same: the
// game gives the empty shirt to the best man of its place outside the
// eleven, from the bench, and the bench shirt he leaves to the best man
// without one. Nothing stops the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "support/team_sheet.h"
#include "support/unattended_days.h"

namespace {

constexpr uint8_t kShirtCountry = 150;
constexpr uint32_t kShirtHalfWeekButton = 19423, kShirtSkipButton = 19424;
constexpr int kShirtAttacker = 3, kShirtFirstBench = 12;

enum class ShirtLeaves { Sold, Released };

struct EmptyShirtCase {
    ShirtLeaves leaves;
    uint32_t press;  // the tool-bar command pressed on the match day
};

class EmptyShirtBeforeAMatch : public testsupport::UnattendedDaysTest,
                               public ::testing::WithParamInterface<EmptyShirtCase> {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kShirtCountry});
        const CCountry& country = *W().GetCountry(kShirtCountry);
        clubIndex = country.GetDivision(0)->GetFirstClub();
        rivalIndex = country.GetDivision(1)->GetFirstClub();
        Join(0, kShirtCountry, clubIndex);
        StartAtDesk(0);
    }
    CHumanManager& User() { return *W().GetUser(0); }
    CClub& Club() { return *W().GetClub(clubIndex); }
    int ShirtOf(uint16_t id) { return User().GetSelectedPlayer(Club().FindSlotOfPlayer(id)); }
    // The squad slot whose man wears `shirt`; -1 for none.
    int SlotOfShirt(int shirt) {
        for (int s = 0; s < kSquadSlots; ++s)
            if (Club().PlayerInSlot(s) && User().GetSelectedPlayer(s) == shirt) return s;
        return -1;
    }

    int clubIndex = -1, rivalIndex = -1;
};

TEST_P(EmptyShirtBeforeAMatch, TheDayPlaysWithTheBestManOfThePlaceInTheShirt) {
    const EmptyShirtCase& c = GetParam();
    for (int n = 0; n < 12 && !g_bHumanMatchToday; ++n) ASSERT_TRUE(ClickToolBarCommand(kShirtSkipButton));
    ASSERT_EQ(g_bHumanMatchToday, 1) << "Skip stops on his match day";
    CFixtureInfo match;
    ASSERT_TRUE(User().GetManager()->FindMatchOn(W().GetMatchDay(), match));
    const int wanted = 11 + match.substitutes;
    ASSERT_GE(match.substitutes, 1);

    // The striker who goes: a man of the eleven on an attacker's place.
    const int formation = User().GetCurrentTactic();
    int shirt = -1;
    for (int k = 2; k <= 11 && shirt < 0; ++k) {
        const int s = SlotOfShirt(k);
        if (s >= 0 && CClub::GetFormationPosition(formation, k - 1) == kShirtAttacker &&
            Club().PlayerInSlot(s)->GetPosition() == kShirtAttacker)
            shirt = k;
    }
    ASSERT_GT(shirt, 0) << "a striker in the eleven";
    const uint16_t leaving = Club().GetPlayerId(SlotOfShirt(shirt));

    // The best available striker outside the eleven; the manager gives him
    // the first bench shirt.
    uint16_t best = kEmptySlot;
    int bestAbility = -1, nextAbility = -1;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = Club().PlayerInSlot(s);
        const int n = User().GetSelectedPlayer(s);
        if (!p || !p->IsAvailable() || p->GetPosition() != kShirtAttacker || (n >= 1 && n <= 11)) continue;
        if (p->GetMatchAbility() > bestAbility) {
            nextAbility = bestAbility;
            bestAbility = p->GetMatchAbility();
            best = Club().GetPlayerId(s);
        } else {
            nextAbility = std::max(nextAbility, p->GetMatchAbility());
        }
    }
    ASSERT_NE(best, kEmptySlot) << "a striker outside the eleven";
    ASSERT_GT(bestAbility, nextAbility) << "he stands clear of the other strikers outside the eleven";
    User().SetSelectedPlayer(Club().FindSlotOfPlayer(best), kShirtFirstBench);
    ASSERT_EQ(ShirtOf(best), kShirtFirstBench);
    ASSERT_TRUE(User().CheckTeamReady()) << "the sheet was whole before he went";

    if (c.leaves == ShirtLeaves::Sold) {
        CContractOffer offer;
        Club().CompleteTransfer(leaving, *W().GetPlayer(leaving), 100000.0, *W().GetClub(rivalIndex), offer, false);
    } else {
        Club().ReleasePlayer(leaving, 0.0);
    }
    ASSERT_LT(Club().FindSlotOfPlayer(leaving), 0);
    ASSERT_LT(SlotOfShirt(shirt), 0) << "his shirt is left empty";

    const int day = W().GetMatchDay();
    boxTexts.clear();
    ASSERT_TRUE(ClickToolBarCommand(c.press));

    for (const std::string& text : boxTexts)
        EXPECT_EQ(text.find("there is no one selected"), std::string::npos) << text;
    EXPECT_NE(g_nCurrentScreen, 4) << "Team Selection did not open";
    EXPECT_GT(W().GetMatchDay(), day) << "the match day was played";
    if (match.fixture) {
        EXPECT_TRUE(match.fixture->HasBeenPrepared()) << "his match was played";
    }

    EXPECT_EQ(ShirtOf(best), shirt) << "the best striker outside the eleven took the shirt";
    const int benchSlot = SlotOfShirt(kShirtFirstBench);
    ASSERT_GE(benchSlot, 0) << "the bench shirt he left is worn";
    EXPECT_NE(Club().GetPlayerId(benchSlot), best);
    for (int k = 1; k <= wanted; ++k) EXPECT_GE(SlotOfShirt(k), 0) << "shirt " << k << " is worn";
    for (const std::string& fault : testsupport::SheetOutOfFormation(Club(), User())) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(, EmptyShirtBeforeAMatch,
                         ::testing::Values(EmptyShirtCase{ShirtLeaves::Sold, kShirtSkipButton},
                                           EmptyShirtCase{ShirtLeaves::Released, kShirtHalfWeekButton}),
                         [](const ::testing::TestParamInfo<EmptyShirtCase>& info) {
                             return info.param.leaves == ShirtLeaves::Sold ? std::string("SoldThenSkip")
                                                                      : std::string("ReleasedThenNextDay");
                         });

}  // namespace
