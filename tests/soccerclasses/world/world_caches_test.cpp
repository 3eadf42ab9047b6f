// CheckCaches can see each cache wrong: a running world's caches are spoiled
// one at a time, by the narrowest means a test has (the cache alone where a
// friend can reach it, else the one fact it stands for changed behind its
// back, as a faulty change would), and each must give its own sentences and
// no other cache's; put back, the world gives none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"

// The caches no public call leaves wrong, reached directly.
struct CacheSpoiler {
    static int32_t& Slot(CPlayer& p) { return p.listSlot_; }
    static size_t& Mark(CInjuryList& l) { return l.firstFree_; }
    static size_t& Mark(CManagerList& l) { return l.firstFree_; }
    static CClubList::PlayerIndex& Named(CClubList& l) { return l.namedBy_; }
    static CClubList::PlayerIndex& Linked(CClubList& l) { return l.linkedBy_; }
};

namespace {

constexpr uint8_t kCountry = 150;  // two divisions, their cups and transfers

bool Says(const std::vector<std::string>& sentences, const std::string& fragment) {
    for (const std::string& s : sentences)
        if (s.find(fragment) != std::string::npos) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& sentences) {
    std::string all;
    for (const std::string& s : sentences) all += "\n  " + s;
    return all;
}

// A month into a new game (matches, transfers, scouting and injuries), with
// both of the club list's indexes built as a leaving player builds them.
class WorldCaches : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kCountry});
        game->RunDays(30);
        first = W().GetCountry(kCountry)->GetDivision(0)->GetFirstClub();
        W().GetClubList().ForgetPlayer(uint32_t(W().GetPlayerList().GetSize()) + 100);  // nobody
        ASSERT_NE(W().GetClubList().NamedPlayerIndex(), nullptr);
        ASSERT_NE(W().GetClubList().LinkedPlayerIndex(), nullptr);
    }
    CWorldData& W() { return game->World(); }
    // The followed country's top clubs, from its first; and as the sentences name them.
    CClub& Club(int c) { return *W().GetClub(first + c); }
    std::string ClubText(int c) const { return "club " + std::to_string(first + c); }
    CPlayer& SquadMan(int c, int slot) { return *W().GetPlayer(Club(c).GetPlayerId(slot)); }

    // The first (club, player) a club's lists name, by the club's own walk.
    std::pair<CClub*, uint32_t> FirstNamed(
        void (CClub::*visit)(const std::function<void(uint32_t)>&) const) {
        CClubList& clubs = W().GetClubList();
        for (int c = 0; c < clubs.GetSize(); ++c) {
            bool found = false;
            uint32_t player = 0;
            (clubs.GetAt(c)->*visit)([&](uint32_t p) {
                if (!found) player = p;
                found = true;
            });
            if (found) return {clubs.GetAt(c), player};
        }
        return {nullptr, 0};
    }
    // Takes the club out of the index's entry for the player; the undo puts it back.
    std::function<void()> Unlist(CClubList::PlayerIndex& index, std::pair<CClub*, uint32_t> named) {
        std::vector<CClub*>& clubs = index[named.second];
        std::erase(clubs, named.first);
        return [&index, named] { index[named.second].push_back(named.first); };
    }

    std::unique_ptr<testsupport::GameDriver> game;
    int first = 0;
};

TEST_F(WorldCaches, EachCacheSpoiledInTurnGivesItsOwnSentences) {
    ASSERT_EQ(CheckCaches(W()), std::vector<std::string>{}) << "a sound world";

    CPlayerList& players = W().GetPlayerList();
    CPlayer& man = SquadMan(0, 0);
    const int manIndex = Club(0).GetPlayerId(0);
    // The lowest slot below the player list's mark whose man is not on loan
    // (a man gone from the list while on loan would leave the loan counts
    // wrong as well).
    int emptied = -1;
    for (int i = 0; i < players.KnownFilled() && emptied < 0; ++i)
        if (players.GetAt(i)->m_LoanClub == -1) emptied = i;
    ASSERT_GE(emptied, 0) << "no slot below the mark " << players.KnownFilled();
    CPlayer* const* slots = players.Slots().data();
    CPlayer* emptiedMan = slots[emptied];
    const int position = man.Football().GetPosition();
    const std::pair<CClub*, uint32_t> named = FirstNamed(&CClub::ForEachNamedPlayer);
    const std::pair<CClub*, uint32_t> linked = FirstNamed(&CClub::ForEachLinkedPlayer);
    ASSERT_NE(named.first, nullptr) << "no club's logs or scouts name anybody a month in";
    ASSERT_NE(linked.first, nullptr)
        << "no club bids for, borrows or designates anybody a month in";
    CEmployee& employee = *Club(0).Staff().GetAt(0);
    const int borrower = first + 1;
    std::function<void()> putBack;
    std::unique_ptr<CFixture::ElevensHold> hold;
    CMatchVars& match = *W().GetMatchVars();
    const int homeBefore = match.GetClubIndex(0), awayBefore = match.GetClubIndex(1);
    const uint8_t statusBefore = man.m_MatchStatus;

    struct Spoil {
        const char* cache;
        std::function<void()> spoil, undo;
        std::vector<std::string> sentences;  // each must be said, and nothing else
    };
    const std::vector<Spoil> spoils = {
        {"player indexes",
         [&] { CacheSpoiler::Slot(man) = manIndex + 1; },
         [&] { CacheSpoiler::Slot(man) = manIndex; },
         {"player " + std::to_string(manIndex) + " was told he stands in slot " +
          std::to_string(manIndex + 1)}},
        // The slot emptied behind the list's back, the mark not lowered.
        {"the player list's free-slot mark",
         [&] { const_cast<CPlayer**>(slots)[emptied] = nullptr; },
         [&] { const_cast<CPlayer**>(slots)[emptied] = emptiedMan; },
         {"the player list: slot " + std::to_string(emptied) + " is free below the mark"}},
        {"the injury list's free-slot mark",
         [&] {
             CInjuryList& injuries = W().GetInjuryList();
             const int freed = W().NewInjury();
             W().NewInjury();
             injuries.Remove(freed);
             CacheSpoiler::Mark(injuries) = static_cast<size_t>(freed) + 1;
             putBack = [&injuries, freed] {
                 CacheSpoiler::Mark(injuries) = static_cast<size_t>(freed);
             };
         },
         [&] { putBack(); },
         {"the injury list: slot"}},
        {"the manager list's free-slot mark",
         [&] {
             CManagerList& managers = W().GetManagerList();
             const int freed = managers.Add(std::make_unique<CManager>());
             managers.Add(std::make_unique<CManager>());
             managers.RemoveAt(freed);
             CacheSpoiler::Mark(managers) = static_cast<size_t>(freed) + 1;
             putBack = [&managers, freed] {
                 CacheSpoiler::Mark(managers) = static_cast<size_t>(freed);
             };
         },
         [&] { putBack(); },
         {"the manager list: slot"}},
        {"the clubs naming a player in their logs and scouts' lists",
         [&] { putBack = Unlist(CacheSpoiler::Named(W().GetClubList()), named); },
         [&] { putBack(); },
         {"the transfer logs' and scouts' index: club " +
          std::to_string(W().GetClubList().GetIndex(named.first)) + " names player " +
          std::to_string(named.second) + ", the index does not"}},
        {"the clubs whose bids, loans or designated men may hold a player",
         [&] { putBack = Unlist(CacheSpoiler::Linked(W().GetClubList()), linked); },
         [&] { putBack(); },
         {"the bids', loans' and designated men's index: club " +
          std::to_string(W().GetClubList().GetIndex(linked.first)) + " names player " +
          std::to_string(linked.second) + ", the index does not"}},
        // A man's job kind is fixed once he is made: the kept kinds never look again.
        {"the staff's job kinds",
         [&] { employee.m_JobKind ^= 1; },
         [&] { employee.m_JobKind ^= 1; },
         {ClubText(0) + ": staff slot 0 kept as another job"}},
        {"the free players' marks",
         [&] { man.m_Released = 1; },
         [&] { man.m_Released = 0; },
         {"player " + std::to_string(manIndex) + " is marked released but not free"}},
        {"the ability between skill changes",
         [&] { man.Football().SetPosition((position + 1) % 4, false); },
         [&] { man.Football().SetPosition(position, false); },
         {"player " + std::to_string(manIndex) + " has an ability his skills do not give"}},
        // Lent by the second club without its count or the first's knowing.
        {"the clubs' loan counts",
         [&] { man.m_LoanClub = borrower; },
         [&] { man.m_LoanClub = -1; },
         {ClubText(0) + " counts other men on loan here",
          ClubText(1) + " counts other men out on loan"}},
        // A hold left standing after its match, whose club's eleven then changes.
        {"the held elevens",
         [&] {
             match.SetClubs(first, first + 1);
             hold = std::make_unique<CFixture::ElevensHold>();
             man.m_MatchStatus = CPlayer::kMatchSentOff;
         },
         [&] {
             man.m_MatchStatus = statusBefore;
             hold.reset();
             match.SetClubs(homeBefore, awayBefore);
         },
         {"side 0's eleven is held between day steps", "side 1's eleven is held between day steps",
          "side 0's held eleven is not its club's eleven now"}},
    };

    std::vector<std::string> covered;
    for (const Spoil& s : spoils) covered.emplace_back(s.cache);
    EXPECT_EQ(covered, CheckedCaches()) << "a cache without its spoiling, or a row of no cache";
    ASSERT_EQ(man.m_LoanClub, -1);
    ASSERT_TRUE(man.CanPlay());
    ASSERT_EQ(man.m_Released, 0);
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.cache);
        s.spoil();
        const std::vector<std::string> said = CheckCaches(W());
        for (const std::string& sentence : s.sentences)
            EXPECT_TRUE(Says(said, sentence)) << sentence << Joined(said);
        for (const std::string& sentence : said) {
            bool expected = false;
            for (const std::string& e : s.sentences)
                expected = expected || sentence.find(e) != std::string::npos;
            EXPECT_TRUE(expected) << "another cache's sentence: " << sentence;
        }
        s.undo();
        EXPECT_EQ(CheckCaches(W()), std::vector<std::string>{}) << "put back";
    }
}

// A cache wrong at many places says its first five and counts the rest
// under its name.
TEST_F(WorldCaches, ACacheWrongEverywhereSaysItsFirstFewAndCountsTheRest) {
    std::vector<std::pair<CPlayer*, int>> moved;
    for (int slot = 0; slot < 8; ++slot) {
        CPlayer& p = SquadMan(2, slot);
        moved.emplace_back(&p, p.Football().GetPosition());
        p.Football().SetPosition((p.Football().GetPosition() + 1) % 4, false);
    }
    int spoiled = 0;
    for (const auto& [p, position] : moved)
        spoiled += p->Football().AbilityAgreesWithSkills() ? 0 : 1;
    ASSERT_GT(spoiled, 5);
    const std::vector<std::string> said = CheckCaches(W());
    ASSERT_EQ(said.size(), 6u) << Joined(said);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NE(said[i].find("has an ability his skills do not give"), std::string::npos);
    EXPECT_EQ(said[5],
              "the ability between skill changes: " + std::to_string(spoiled - 5) + " more");
    for (const auto& [p, position] : moved) p->Football().SetPosition(position, false);
}

}  // namespace
