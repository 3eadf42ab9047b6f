// What the fans say when one of the squad's best leaves on a bid the manager
// accepted in its box: "you've sold" for a fee, and not for a man he let go
// on a free transfer.
#include <gtest/gtest.h>

#include <string>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class FansOnASale : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        Clubs().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Harwick Town", 0)}));
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 22; ++i) Clubs().GetAt(c)->AddPlayerToSquad(AddPlayer(i % 4));
        MakeUser(Own(), 0);
    }
    CClubList& Clubs() { return world.GetClubList(); }
    CClub& Own() { return *Clubs().GetAt(0); }
    CClub& Buyer() { return *Clubs().GetAt(1); }
    // The squad's best man: the fans always care about him.
    uint16_t Best() {
        uint16_t best = 0xFFFF;
        for (int s = 0; s < 30; ++s) {
            const uint16_t id = Own().GetPlayerId(s);
            const CPlayer* p = id == 0xFFFF ? nullptr : world.GetPlayer(id);
            if (p && (best == 0xFFFF || p->GetAbility() > world.GetPlayer(best)->GetAbility())) best = id;
        }
        return best;
    }
};

TEST_F(FansOnASale, TheFansSaySoldOnlyForAFee) {
    struct Case {
        const char* what;
        double fee;
        const char* words;  // after the manager's name
        const char* never;
    };
    const Case cases[] = {
        {"a bid with a fee", 500000.0, ", the fans are upset you've sold ", "go for nothing"},
        {"a free transfer's bid", 0.0, ", the fans are upset you've let ", "you've sold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint16_t id = Best();
        ASSERT_NE(id, 0xFFFF);
        CPlayer& man = *world.GetPlayer(id);
        const std::string name = man.GetName();
        ScriptedUserPort port;
        // The bid's box, answered with its Accept Offer button; then the
        // deal as an accepted bid completes it.
        port.AnswerNext(6);
        ASSERT_TRUE(Own().MakeBid(man, c.fee, Buyer(), 0));
        ASSERT_EQ(port.Boxes().at(0).buttons.at(0), "Accept Offer");
        EXPECT_EQ(port.AskedText("on a free transfer. Do you accept the bid?"), c.fee == 0.0);
        Own().CompleteAcceptedBid(id, man, c.fee, 0, Buyer());
        ASSERT_GE(Buyer().FindSlotOfPlayer(id), 0) << "he left";
        EXPECT_TRUE(port.AskedText(Own().GetManagerName() + c.words + name)) << "the fans' box";
        EXPECT_FALSE(port.AskedText(c.never));
    }
}

}  // namespace
}  // namespace clubtest
