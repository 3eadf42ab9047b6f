/*
 * Checks that a player's club, club country, club name and user come from whichever club squad
 * holds him, and that a player in no squad has none of them. The fixture loads two clubs from
 * records, and its helpers dereference club indices and player ids without checks. One test
 * replaces two players from the same source and expects only the one at the human-managed club to
 * become known to that club's user. The last test drives a local player list's FillList over a
 * slot holding null.
 */
#include <gtest/gtest.h>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class PlayerClub : public ClubWorld {
protected:
    // The clubs take list indices 0 and 1 in record order, which is why Club(1) is expected to be
    // named "Port Ellis".
    void SetUp() override {
        ClubWorld::SetUp();
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), Record("Port Ellis", 1)}));
    }
    // Both helpers dereference the looked-up pointer directly, so callers must pass an index or id
    // that exists.
    CClub& Club(int i) { return *world.GetClubList().GetAt(i); }
    CPlayer& Player(uint16_t id) { return *world.GetPlayer(id); }
};

// AddPlayerToSquad is the only link made here, yet the player reports that club, its country, its
// name and its name in capitals.
TEST_F(PlayerClub, TheSquadThatHoldsHimGivesHisClubTexts) {
    const uint16_t id = AddPlayer(2);
    ASSERT_TRUE(Club(1).AddPlayerToSquad(id));
    EXPECT_EQ(Player(id).GetClub(), &Club(1));
    EXPECT_EQ(Player(id).GetClubCountry(), Club(1).GetCountry());
    EXPECT_EQ(Player(id).GetClubName(), "Port Ellis");
    EXPECT_EQ(Player(id).GetClubNameConverted(), "PORT ELLIS");
}

// A player placed in the world but in no squad gets null pointers, empty names and -1 as user, and
// so does a player the world never held.
TEST_F(PlayerClub, APlayerOfNoSquadHasNoClub) {
    const uint16_t id = AddPlayer(1);
    EXPECT_EQ(Player(id).GetClub(), nullptr);
    EXPECT_EQ(Player(id).GetClubCountry(), nullptr);
    EXPECT_EQ(Player(id).GetClubName(), "");
    EXPECT_EQ(Player(id).GetClubNameConverted(), "");
    EXPECT_EQ(Player(id).GetClubUser(), -1);
    CPlayer outside;  // not in the world's list at all
    EXPECT_EQ(outside.GetClub(), nullptr);
}

TEST_F(PlayerClub, AReplacedPlayerBecomesKnownOnlyToTheHumanWhoManagesHisClub) {
    const uint16_t human = AddPlayer(3), computer = AddPlayer(3), source = AddPlayer(0);
    Club(0).AddPlayerToSquad(human);
    Club(1).AddPlayerToSquad(computer);
    MakeHuman(Club(0));
    // User 5 is bound to the manager of club 0, so GetClubUser for that club's player is expected
    // to return 5 and not the index of any other user.
    world.GetUserList().GetAt(5)->SetManagerIndex(Club(0).GetManager());
    CContractOffer offer;
    offer.m_Years = 3;
    offer.m_WeeklyWage = 1234.0;

    // Both calls use the same source and offer, so any difference in who knows each player comes
    // only from the club that holds him.
    Player(human).ReplaceWith(Player(source), offer);
    Player(computer).ReplaceWith(Player(source), offer);

    EXPECT_EQ(Player(human).GetClubUser(), 5);
    EXPECT_TRUE(Player(human).Football().IsKnownBy(5));
    EXPECT_FALSE(Player(human).Football().IsKnownBy(0));
    EXPECT_FALSE(Player(computer).Football().IsKnownBy(5));
    // Whatever position the source had, the replaced player is expected at position 0, with the
    // offer's years and wage as his contract.
    EXPECT_EQ(Player(human).GetPosition(), 0);
    EXPECT_EQ(Player(human).Person().GetContractYears(), 3);
    EXPECT_EQ(Player(human).Person().GetWeeklyWage(), 1234.0);
}

// The id handed to the callback is picked by slot position, not by visit count: a sits in slot 0
// and gets ids[0] = 10, and b sits in slot 2, past the end of the two-entry array, so he gets
// kNoPlayer instead of 11.
TEST_F(PlayerClub, FillingAScreenListVisitsOccupiedSlotsWithTheirIds) {
    CPlayerList local(false);
    CPlayer a, b;
    local.Append(&a);
    local.Append(nullptr);
    local.Append(&b);
    RecordingListRows rows;
    std::vector<std::pair<const CPlayer*, uint16_t>> seen;
    local.FillList(rows, 77, {10, 11}, [&](const CPlayer& p, CListRows& list, uint16_t extra, uint16_t value) {
        EXPECT_EQ(extra, 77);
        list.AddRow("r", 0, 0, 0);
        seen.emplace_back(&p, value);
    });
    // The null slot is skipped, so two visits and two rows are expected from three slots.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(static_cast<const CPlayer*>(&a), uint16_t(10)));
    // Past the end of a short id array the slot gets the empty mark.
    EXPECT_EQ(seen[1], std::make_pair(static_cast<const CPlayer*>(&b), CPlayer::kNoPlayer));
    EXPECT_EQ(rows.Rows().size(), 2u);
}

}  // namespace
}  // namespace clubtest
