// The first eleven as the match engine's pickers hold it: the same slots and
// the same draws as the club's own walks of the eleven, over elevens of every
// make-up, and a script that reads again the man each card changed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matcheleven.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/extbytearray.h"
#include "soccerclasses/world/globals.h"
#include "support/league_match.h"

namespace {

class MatchElevenTest : public testsupport::LeagueMatchTest {
protected:
    // A league fixture of the division's first two clubs, both sides set up
    // as at kick-off, every man of both squads fresh for the match.
    CFixture& KickedOff() {
        CFixture& f = world->LeagueFixture(division, 0, 1);
        MV().SetClubs(f.m_Home, f.m_Away);
        MV().Reset();
        for (int side = 0; side < 2; ++side) {
            Club(side).PickMatchSquad(5);
            for (int s = 0; s < kSquadSlots; ++s)
                if (CPlayer* p = Club(side).GetPlayer(s)) p->m_MatchStatus = 0;
        }
        MV().LoadHomeClubSettings();
        MV().LoadAwayClubSettings();
        f.SetUpSide(0, 0);
        f.SetUpSide(1, 0);
        return f;
    }
};

TEST_F(MatchElevenTest, ItsPickersDrawAsTheClubsWalksOfTheEleven) {
    CClub& club = Club(0);
    int bench = -1;
    for (int s = 11; s < kSquadSlots && bench < 0; ++s)
        if (club.GetPlayerId(s) == kEmptySlot) bench = s;
    ASSERT_GE(bench, 0);
    platform::SeedRandom(41);
    int strongSeen = 0;
    for (int round = 0; round < 400; ++round) {
        // An eleven of any make-up: lines, injuries, cards, now and then a
        // slot left empty.
        const int emptied = Random(3) == 0 ? Random(10) : -1;
        if (emptied >= 0) club.SwapSquadSlots(emptied, bench);
        for (int s = 0; s <= 10; ++s) {
            CPlayer* p = club.GetPlayer(s);
            if (!p) continue;
            p->Football().SetPosition(Random(4), false);
            // Either side of the strong midfielder's flair.
            p->Football().m_Flair = static_cast<uint8_t>(CClub::kStrongMidfielderFlair - 3 + Random(7));
            p->m_Injury = -1;
            if (Random(6) == 0) p->Injure(club, 4);
            const int card = Random(5);
            p->m_MatchStatus = card == 0 ? CPlayer::kMatchBooked : card == 1 ? CPlayer::kMatchSentOff : 0;
        }
        CMatchEleven eleven;
        eleven.Take(&club);
        for (int s = 0; s <= 10; ++s) {
            EXPECT_EQ(eleven.Player(s), club.GetPlayer(s));
            EXPECT_EQ(eleven.CanPlay(s), club.GetPlayer(s) && club.GetPlayer(s)->CanPlay());
        }
        EXPECT_EQ(eleven.CountStrongMidfielders(), club.CountStrongMidfielders()) << round;
        strongSeen += club.CountStrongMidfielders();
        for (int position = -2; position <= 4; ++position) {
            const auto seed = static_cast<uint32_t>(1000 + round * 10 + position);
            platform::SeedRandom(seed);
            const int walked = club.GetRandomFirstTeamSlot(position);
            const uint32_t afterWalk = platform::RandomState();
            platform::SeedRandom(seed);
            EXPECT_EQ(eleven.RandomSlot(position), walked) << round << " line " << position;
            EXPECT_EQ(platform::RandomState(), afterWalk);

            platform::SeedRandom(seed);
            const int shuffled = club.GetRandomFitInLine(position, true);
            const bool playing = shuffled >= 0 && shuffled != kEmptySlot && club.GetPlayer(shuffled)->CanPlay();
            const uint32_t afterShuffle = platform::RandomState();
            platform::SeedRandom(seed);
            EXPECT_EQ(eleven.RandomPlayingInLine(position), playing ? shuffled : -1) << round << " line " << position;
            EXPECT_EQ(platform::RandomState(), afterShuffle);
        }
        const int carded = eleven.DrawCarded();
        bool anyoneOnPitch = false;
        for (int s = 0; s <= 10; ++s) anyoneOnPitch = anyoneOnPitch || (club.GetPlayer(s) && club.GetPlayer(s)->IsOnPitch());
        if (carded >= 0) {
            EXPECT_TRUE(club.GetPlayer(carded)->IsOnPitch());
        } else {
            EXPECT_FALSE(anyoneOnPitch);
        }
        if (emptied >= 0) club.SwapSquadSlots(emptied, bench);
    }
    EXPECT_GT(strongSeen, 0);
}

// A booked man is off the card draw and a man sent off plays no more: a
// script that read its elevens only at its start would book men twice and
// let a man sent off score.
TEST_F(MatchElevenTest, AScriptReadsAgainTheManEachCardChanged) {
    {
        CFixture& f = KickedOff();
        CExtByteArray script;
        script.SetSizeAndFill(95, 0);
        for (int m = 10; m < 40; ++m) script.SetAt(m, CMatchEvent::kHomeBooking);
        platform::SeedRandom(5);
        f.PlayScript(&script, 95);
        std::set<std::string> booked;
        for (const auto& e : f.m_Events) {
            if (e->m_Type == CMatchEvent::kHomeBooking) {
                EXPECT_TRUE(booked.insert(e->m_Name).second) << e->m_Name;
            }
        }
        EXPECT_GE(booked.size(), 9u);
        EXPECT_LE(booked.size(), 11u);
    }
    int scoredAfterRed = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        CFixture& f = KickedOff();
        MV().m_Aggression = {9, 9};
        CExtByteArray script;
        script.SetSizeAndFill(95, 0);
        script.SetAt(2, CMatchEvent::kHomeSendingOff);
        platform::SeedRandom(seed);
        f.PlayScript(&script, 95);
        std::string off;
        for (const auto& e : f.m_Events) {
            if (e->m_Type == CMatchEvent::kHomeSendingOff && off.empty()) {
                off = e->m_Name;
                continue;
            }
            if (off.empty() || (e->m_Type & 1) == 0) continue;
            scoredAfterRed += e->m_Type == CMatchEvent::kHomeGoal || e->m_Type == CMatchEvent::kHomePenaltyGoal;
            EXPECT_NE(e->m_Name, off) << "seed " << seed << " type " << int(e->m_Type);
        }
        EXPECT_FALSE(off.empty());
    }
    EXPECT_GT(scoredAfterRed, 10);
}

}  // namespace
