#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"

namespace clubtest {
namespace {

class TeamSelection : public ClubWorld {
protected:
    void SetUp() override {
        ClubWorld::SetUp();
        list.ReadFile(WriteClubs({Record("Harwick Albion", 0)}));
    }
    CClub& Club() { return *list.GetAt(0); }
    // Fills the squad in slot order with players of these positions.
    void Squad(std::initializer_list<int> positions, int ability = 50) {
        for (int p : positions) {
            const uint16_t id = AddPlayer(p);
            SetAbility(id, ability);
            ASSERT_TRUE(Club().AddPlayerToSquad(id));
        }
    }
    int PositionIn(int slot) { return Club().PlayerInSlot(slot)->GetPosition(); }
    CClubList list;
};

TEST_F(TeamSelection, FiveThreeTwoFillsTheFormationsPositions) {
    Squad({3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, 1, 2, 3, 2, 1, 0, 0, 1, 2, 0, 3, 0, 1, 2, 3});
    Club().SetTacticIndex(3);
    Club().SelectTeam(5);
    EXPECT_EQ(PositionIn(0), 0);
    const int expected[10] = {1, 1, 1, 1, 1, 2, 2, 3, 3, 2};
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(PositionIn(s), expected[s - 1]) << "slot " << s;
    for (int s = 11; s <= 14; ++s) {
        EXPECT_NE(PositionIn(s), 0) << "slot " << s;
        EXPECT_TRUE(CanPlayerPlay(*Club().PlayerInSlot(s)));
    }
    EXPECT_EQ(PositionIn(15), 0);  // the substitute goalkeeper (a draw among many)
}

TEST_F(TeamSelection, OfEqualGoalkeepersTheLowerSlotPlays) {
    Squad({1, 0, 0});
    const uint16_t first = Club().GetPlayerId(1);
    EXPECT_TRUE(Club().FillSlotWithBestPlayer(0, 0));
    EXPECT_EQ(Club().GetPlayerId(0), first);
}

TEST_F(TeamSelection, BestOutfieldPlayerStandsInForAMissingDefender) {
    Squad({0, 2, 3, 3});
    const uint16_t best = Club().GetPlayerId(3);
    SetAbility(best, 80);
    EXPECT_TRUE(Club().FillSlotWithBestPlayer(1, 1));
    EXPECT_EQ(Club().GetPlayerId(1), best);
}

// The sheet ranks men by what they would bring to the match today: the
// abler keeper or defender out of form, carrying a knock or tired gives
// way to a lesser man at his best, in the team pick and in the one-place
// search alike.
TEST_F(TeamSelection, FormKnocksAndTirednessDecideWhoPlays) {
    struct Case {
        const char* what;
        int ability;  // the abler man's; the other is 60 and at his best
        void (*weaken)(CPlayer&, CWorldData&);
        bool ablerPlays;
    };
    const Case cases[] = {
        {"at his best", 70, [](CPlayer&, CWorldData&) {}, true},
        {"out of form", 70, [](CPlayer& p, CWorldData&) { p.Football().m_Rating.Init(40); }, false},
        {"a knock", 70,
         [](CPlayer& p, CWorldData& w) {
             p.m_Injury = w.GetInjuryList().NewInjury();
             w.GetInjuryList().GetAt(p.m_Injury)->SetSeverity(50);
         },
         false},
        {"tired", 65, [](CPlayer& p, CWorldData&) { p.Football().m_Energy = 60; }, false},
        {"tired but still better", 70, [](CPlayer& p, CWorldData&) { p.Football().m_Energy = 60; }, true},
    };
    for (const Case& c : cases) {
        for (bool wholeSheet : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (wholeSheet ? ", team pick" : ", one place"));
            for (int s = 0; s < 30; ++s)
                if (Club().GetPlayerId(s) != kEmptySlot) Club().SetPlayerId(s, kEmptySlot);
            // The place's two men stand side by side, the lesser first; the
            // rest of the squad is weaker than both.
            const int slot = wholeSheet ? 0 : 1, position = wholeSheet ? 0 : 1;
            if (wholeSheet) Squad({0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 3, 1, 2});
            else Squad({0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 3, 1, 2});
            const uint16_t lesser = Club().GetPlayerId(slot), abler = Club().GetPlayerId(slot + 1);
            ASSERT_EQ(world.GetPlayer(abler)->GetPosition(), position);
            SetAbility(lesser, 60);
            SetAbility(abler, c.ability);
            for (uint16_t id : {lesser, abler}) world.GetPlayer(id)->Football().m_Energy = 90;
            c.weaken(*world.GetPlayer(abler), world);
            if (wholeSheet) {
                Club().SetTacticIndex(0);
                Club().SelectTeam(5);
                EXPECT_EQ(Club().GetPlayerId(0), c.ablerPlays ? abler : lesser);
            } else {
                EXPECT_TRUE(Club().FillSlotWithBestPlayer(1, 1));
                EXPECT_EQ(Club().GetPlayerId(1), c.ablerPlays ? abler : lesser);
            }
        }
    }
}

// The rule every pick of a place shares, over rows of candidates.
TEST(BestManForPlace, TheHighestScoreAndOfEqualScoresTheLowestSlot) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> scores;  // slot, score
        int best;
    };
    const Case cases[] = {
        {"nobody", {}, -1},
        {"one man", {{7, 10}}, 7},
        {"the abler of two", {{3, 40}, {12, 60}}, 12},
        {"of equals the lower slot", {{21, 60}, {4, 60}, {9, 59}}, 4},
        {"slot 0 is a slot like any", {{0, 70}, {1, 70}}, 0},
        {"the squad's last slot", {{5, 10}, {29, 99}}, 29},
    };
    for (const Case& c : cases) {
        CClub::PlaceCandidates row{};
        for (auto [slot, score] : c.scores) row[size_t(slot)] = int16_t(score);
        EXPECT_EQ(CClub::BestManForPlace(row), c.best) << c.what;
    }
}

// A man who can play is rated 10 at the least, so a row's 0 for "no
// candidate" hides nobody: the one keeper at his weakest (a knock, out of
// form, tired and low) keeps goal whichever pick fills the place, and a
// keeper injured out, rated 0, by none.
TEST_F(TeamSelection, EveryPickFindsTheWeakestManWhoCanPlayAndNoManInjuredOut) {
    for (const char* pick : {"team pick", "one place", "empty shirt"}) {
        for (bool injuredOut : {false, true}) {
            SCOPED_TRACE(std::string(pick) + (injuredOut ? ", injured out" : ", at his weakest"));
            for (int s = 0; s < 30; ++s)
                if (Club().GetPlayerId(s) != kEmptySlot) Club().SetPlayerId(s, kEmptySlot);
            Squad({1, 1, 1, 1, 2, 0, 2, 2, 2, 3, 3, 1, 2, 3, 1, 2, 3});
            const uint16_t keeper = Club().GetPlayerId(5);
            CPlayer& k = *world.GetPlayer(keeper);
            SetAbility(keeper, 1);
            k.Football().m_Energy = 60;
            k.Person().SetMorale(10);
            k.m_Injury = world.GetInjuryList().NewInjury();
            world.GetInjuryList().GetAt(k.m_Injury)->SetSeverity(injuredOut ? 100 : 99);
            ASSERT_EQ(IsPlayerAvailable(k), !injuredOut);
            ASSERT_EQ(k.GetMatchAbility(), injuredOut ? 0 : 10);
            int inGoal = -1;
            if (std::string(pick) == "team pick") {
                Club().SetTacticIndex(0);
                Club().SelectTeam(5);
                inGoal = Club().GetPlayerId(0);
            } else if (std::string(pick) == "one place") {
                Club().FillSlotWithBestPlayer(0, 0);
                inGoal = Club().GetPlayerId(0);
            } else {
                const int slot = Club().FindManForShirt(1, 5, [](int) { return true; });
                ASSERT_GE(slot, 0);
                inGoal = Club().GetPlayerId(slot);
            }
            EXPECT_EQ(inGoal == keeper, !injuredOut);
        }
    }
}

TEST_F(TeamSelection, ThreeSuspensionsMeanNoAggression) {
    Squad({0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 3, 1, 2, 3, 2, 1});
    for (int s : {12, 13, 14}) world.GetPlayer(Club().GetPlayerId(s))->m_Suspension = 1;
    for (int seed = 0; seed < 10; ++seed) {
        Club().SelectTeam(3);
        EXPECT_EQ(Club().GetAggression(), 0);
    }
}

// The best defender, sent off in a midweek cup tie, is left out of the
// Saturday league match whatever the day steps between, and picked again
// for the match after it.
TEST_F(TeamSelection, AManSentOffInMidweekMissesTheSaturdayMatchAndOnlyThat) {
    Squad({0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 3, 1, 2, 3, 2, 1, 1, 2});
    Club().SetTacticIndex(0);
    Club().SelectTeam(5);
    const uint16_t best = Club().GetPlayerId(1);
    SetAbility(best, 90);
    CFixture cupTie, league;
    cupTie.m_Kind = CFixture::kCupHome;
    league.m_Kind = CFixture::kLeague;
    auto picked = [&] {
        for (int s = 0; s <= 15; ++s)
            if (Club().GetPlayerId(s) == best) return true;
        return false;
    };
    ScriptedUserPort port;
    world.GetPlayer(best)->SendOff(Club());
    Club().ProcessAfterMatch(5, 0, 1, 0, &cupTie, 0);
    for (bool saturday : {false, true}) Club().ProcessDay(saturday, true);
    Club().SelectTeam(5);
    EXPECT_FALSE(picked()) << "he plays the Saturday match";
    Club().ProcessAfterMatch(5, 0, 1, 0, &league, 0);
    Club().SelectTeam(5);
    EXPECT_TRUE(picked()) << "he misses a second match";
}

TEST_F(TeamSelection, ShortSquadGetsGeneratedPlayers) {
    Squad({0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2});  // 14 available
    const int before = world.GetPlayerList().GetSize();
    Club().SelectTeam(5);
    ASSERT_EQ(world.GetPlayerList().GetSize(), before + 2);
    EXPECT_EQ(world.GetPlayer(before)->GetPosition(), 0);
    EXPECT_EQ(world.GetPlayer(before + 1)->GetPosition(), 1);
    EXPECT_EQ(Club().CountFilledSlots(), 16);
}

// The men made for a short squad stand on the sheet like the others: with
// the only keeper suspended, a new keeper keeps goal; the suspended men
// still count against the aggression.
TEST_F(TeamSelection, AShortSquadsNewMenArePickedAndItsSuspensionsCounted) {
    Squad({0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 1, 2, 3});
    for (int s : {0, 12, 13}) world.GetPlayer(Club().GetPlayerId(s))->m_Suspension = 1;
    const int before = world.GetPlayerList().GetSize();
    Club().SelectTeam(5);  // 11 available, 16 wanted
    ASSERT_EQ(world.GetPlayerList().GetSize(), before + 5);
    EXPECT_GE(Club().GetPlayerId(0), before) << "a made keeper keeps goal";
    EXPECT_EQ(PositionIn(0), 0);
    for (int s = 0; s <= 15; ++s) EXPECT_TRUE(IsPlayerAvailable(*Club().PlayerInSlot(s))) << s;
    EXPECT_EQ(Club().GetAggression(), 0);
}

// Twenty available men are enough to risk the match's injuries; the
// injured, the suspended and the sent off do not count, wherever they stand.
TEST_F(TeamSelection, TwentyAvailableMenAreEnough) {
    struct Case {
        int men;
        std::vector<int> outSlots;
        bool enough;
    };
    const Case cases[] = {
        {19, {}, false}, {20, {}, true}, {22, {0, 21}, true}, {22, {5, 12, 21}, false}, {30, {29}, true},
    };
    for (const Case& c : cases) {
        list.GetAt(0)->DeleteSquadPlayers();
        for (int i = 0; i < c.men; ++i) Squad({i % 4});
        for (size_t k = 0; k < c.outSlots.size(); ++k) {
            CPlayer& p = *world.GetPlayer(Club().GetPlayerId(c.outSlots[k]));
            if (k % 3 == 0) Injure(Club().GetPlayerId(c.outSlots[k]));
            if (k % 3 == 1) p.m_Suspension = 2;
            if (k % 3 == 2) p.m_MatchStatus = CPlayer::kMatchSentOff;
        }
        EXPECT_EQ(Club().HasEnoughAvailablePlayers(), c.enough) << c.men << " men, " << c.outSlots.size() << " out";
        EXPECT_EQ(Club().HasEnoughAvailablePlayers(), Club().CountAvailablePlayers() >= 20);
    }
}

// With nobody playable within reach the search ends and says so.
TEST_F(TeamSelection, NoPlayablePlayerLeavesTheSlotAndEnds) {
    Squad({0, 1, 2});
    for (int s = 0; s < 3; ++s) Injure(Club().GetPlayerId(s));
    platform::TraceCapture trace;
    EXPECT_FALSE(Club().FillSlotWithBestPlayer(0, 0));
    EXPECT_TRUE(trace.Contains("No playable player"));
    EXPECT_EQ(Club().CountFilledSlots(), 3);
}

TEST_F(TeamSelection, EveryMatchSquadIsPlayableAndKeepsEachPlayerOnce) {
    Squad({0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 0, 1, 2, 3, 1, 2, 0, 3});
    for (int round = 0; round < 30; ++round) {
        for (int s = 0; s < 22; ++s) {
            const uint16_t id = Club().GetPlayerId(s);
            if (id == kEmptySlot) continue;
            Heal(id);
            if ((round + s) % 7 == 0) Injure(id);
        }
        Club().SelectTeam(5);
        std::set<uint16_t> seen;
        for (int s = 0; s < kSquadSlots; ++s) {
            if (Club().GetPlayerId(s) != kEmptySlot) {
                EXPECT_TRUE(seen.insert(Club().GetPlayerId(s)).second);
            }
        }
        for (int s = 0; s <= 15; ++s) EXPECT_TRUE(CanPlayerPlay(*Club().PlayerInSlot(s))) << round << " " << s;
        EXPECT_EQ(PositionIn(0), 0);
        for (int d = 0; d < 4; ++d) {
            const int32_t id = Club().GetDesignatedPlayer(d);
            ASSERT_NE(id, kEmptySlot);
            const int slot = Club().FindSlotOfPlayer(uint16_t(id));
            EXPECT_TRUE(slot >= 0 && slot <= 11) << slot;
        }
    }
}

class HumanSelection : public TeamSelection {
protected:
    void SetUp() override {
        TeamSelection::SetUp();
        Squad({0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 3, 1, 2, 3, 1, 2});
        MakeHuman(Club());
        user = world.GetUserList().GetAt(2);
        user->SetManagerIndex(Club().GetManager());
        for (int s = 0; s < 30; ++s) before[size_t(s)] = Club().GetPlayerId(s);
    }
    void AllFit() {
        for (int s = 0; s < 30; ++s) {
            const uint16_t id = Club().GetPlayerId(s);
            if (id == kEmptySlot) continue;
            Heal(id);
            world.GetPlayer(id)->m_Suspension = 0;
        }
    }
    CHumanManager* user = nullptr;
    std::array<uint16_t, 30> before{};
};

TEST_F(HumanSelection, TheTeamSheetGoesIntoTheSlotsForTheMatchAndBackAfterIt) {
    // Shirts 1..16 reversed over slots 4..19, slots 0..3 left out.
    for (int s = 0; s < 30; ++s) user->SetSelection(s, s >= 4 && s < 20 ? uint8_t(20 - s) : 0);
    user->GetTacticList().GetCurrentTactic()->m_Aggression = 3;
    Club().PickMatchSquad(5);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(Club().GetPlayerId(k), before[size_t(19 - k)]) << "position " << k + 1;
    // The unpicked follow in their old order: slots 0..3, then 20 on.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Club().GetPlayerId(16 + k), before[size_t(k)]);
    EXPECT_EQ(Club().GetPlayerId(20), kEmptySlot);
    EXPECT_EQ(Club().GetAggression(), 3);
    EXPECT_TRUE(user->IsSquadInSelectionOrder());
    user->RestoreClubSquadOrder(Club());
    for (int s = 0; s < 30; ++s) EXPECT_EQ(Club().GetPlayerId(s), before[size_t(s)]);
}

TEST_F(HumanSelection, AShirtNobodyWearsTakesTheBestUnpickedManOfItsPlace) {
    user->SetSelection(3, 0);  // shirt 4, a defender's place in every formation, is given to no one
    SetAbility(before[18], 60);  // an unpicked defender, abler than the one who lost the shirt
    Club().PickMatchSquad(5);
    std::set<uint16_t> seen;
    for (int s = 0; s < 30; ++s)
        if (Club().GetPlayerId(s) != kEmptySlot) {
            EXPECT_TRUE(seen.insert(Club().GetPlayerId(s)).second);
        }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(Club().GetPlayerId(3), before[18]);
}

TEST_F(HumanSelection, AComputerPickDrawsAFormationTheManagerShares) {
    Club().SetTacticIndex(10);
    Club().SelectTeam(5);
    EXPECT_LT(Club().GetTactic(), 10);
    EXPECT_EQ(user->GetCurrentTactic(), Club().GetTactic());
}

TEST_F(HumanSelection, ValidationNamesTheFirstShirtThatCannotPlay) {
    struct Case {
        const char* what;
        int slot;
        const char* fragment;
    };
    const Case cases[] = {
        {"missing shirt", -1, "there is no one selected in the number 3 shirt"},
        {"injured", 2, "(3) "},
        {"suspended", 2, "isn't available because of a 2 match suspension."},
    };
    for (const Case& c : cases) {
        ScriptedUserPort port;
        for (int s = 0; s < 30; ++s) user->SetSelection(s, s < 16 ? uint8_t(s + 1) : 0);
        AllFit();
        if (c.slot < 0) user->SetSelection(2, 0);
        else if (std::string(c.what) == "injured") Injure(Club().GetPlayerId(c.slot));
        else world.GetPlayer(Club().GetPlayerId(c.slot))->m_Suspension = 2;
        EXPECT_FALSE(Club().ValidateHumanSelection(5)) << c.what;
        ASSERT_EQ(port.Boxes().size(), 1u) << c.what;
        EXPECT_NE(port.Boxes()[0].text.find(c.fragment), std::string::npos) << port.Boxes()[0].text;
        if (std::string(c.what) == "injured") {
            EXPECT_NE(port.Boxes()[0].text.find("isn't available due to injury."), std::string::npos);
        }
    }
    AllFit();
    user->SetSelection(2, 3);
    ScriptedUserPort port;
    EXPECT_TRUE(Club().ValidateHumanSelection(5));
    EXPECT_TRUE(port.Boxes().empty());
    // Fewer than sixteen fit men: the sheet stands whatever it holds.
    user->SetSelection(2, 0);
    for (int s = 0; s < 5; ++s) Injure(Club().GetPlayerId(s));
    EXPECT_TRUE(Club().ValidateHumanSelection(5));
}

// A sheet with several shirts that cannot play is mended in one visit: one
// box names them all in shirt order, each starting a line of its own after
// a blank line.
TEST_F(HumanSelection, OneBoxNamesEveryShirtThatCannotPlay) {
    for (int s = 0; s < 30; ++s) user->SetSelection(s, s < 16 ? uint8_t(s + 1) : 0);
    AllFit();
    Injure(Club().GetPlayerId(4));
    world.GetPlayer(Club().GetPlayerId(13))->m_Suspension = 1;
    user->SetSelection(8, 0);
    ScriptedUserPort port;
    EXPECT_FALSE(Club().ValidateHumanSelection(5));
    ASSERT_EQ(port.Boxes().size(), 1u);
    const std::string& text = port.Boxes()[0].text;
    const size_t injured = text.find("(5) " + world.GetPlayer(Club().GetPlayerId(4))->GetName());
    const size_t missing = text.find("the number 9 shirt");
    const size_t suspended = text.find("(14) " + world.GetPlayer(Club().GetPlayerId(13))->GetName());
    ASSERT_NE(injured, std::string::npos) << text;
    ASSERT_NE(missing, std::string::npos) << text;
    ASSERT_NE(suspended, std::string::npos) << text;
    EXPECT_LT(injured, missing);
    EXPECT_LT(missing, suspended);
    std::vector<std::string> complaints;
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find("\n\n", from), text.size());
        complaints.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    ASSERT_EQ(complaints.size(), 3u) << text;
    for (const std::string& c : complaints) EXPECT_EQ(c.find('\n'), std::string::npos) << text;
    EXPECT_EQ(complaints[0].rfind("(5) ", 0), 0u) << "each complaint begins its own line";
    EXPECT_NE(complaints[1].find("the number 9 shirt"), std::string::npos);
    EXPECT_EQ(complaints[2].rfind("(14) ", 0), 0u);
}

}  // namespace
}  // namespace clubtest
