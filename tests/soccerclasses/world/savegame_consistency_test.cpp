// What the game saves it loads again, and what it loads it can save: a
// record changed under a good checksum so that the lists no longer agree is
// refused with "Not a valid save-game file", and a world whose file its own
// load would refuse is never reported saved (the file it had is kept).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/trace.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/game_driver.h"
#include "support/save_damage.h"
#include "support/test_env.h"

namespace savegame_consistency {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kAustralia = 9;   // one division
constexpr uint8_t kScotland = 150;  // two divisions
constexpr unsigned kNotASave = 411;
constexpr unsigned kNotSaved = 406;

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutLe32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (size_t k = 0; k < 4; ++k) b[at + k] = uint8_t(v >> (8 * k));
}

// The checksum made again over changed bytes, as a faulty writer makes it.
void Resum(std::vector<uint8_t>& b) { PutLe32(b, b.size() - 4, ChecksumOf(b.data(), b.size() - 4)); }

// Two followed leagues, one of them of two divisions, twelve days in; the
// other countries' clubs are in the world, unfollowed.
class SaveConsistency : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kAustralia, kScotland});
        game->RunDays(12);
    }
    CWorldData& W() { return *GetWorldData(); }
    fs::path Path(const std::string& name) { return testenv::TestFolder() / name; }
    const CDivision& DivisionOf(uint8_t country, int i) { return *W().GetCountry(country)->GetDivision(i); }
    int32_t DivisionIndexOf(uint8_t country, int i) {
        return static_cast<int32_t>(W().GetCountry(country)->GetDivisionIndex(i));
    }
    // Two divisions of countries not followed.
    std::vector<int32_t> UnfollowedDivisions() {
        std::vector<int32_t> out;
        for (const auto& c : W().GetCountryList())
            for (int i = 0; i < c->GetDivisionCount() && out.size() < 2; ++i)
                if (!c->IsFollowed() && c->GetDivision(i)->GetClubCount() > 0)
                    out.push_back(static_cast<int32_t>(c->GetDivisionIndex(i)));
        return out;
    }
    std::vector<uint8_t> Saved(const std::string& name) {
        EXPECT_TRUE(W().SaveGame(Path(name).string())) << name;
        return testsupport::ReadFileBytes(Path(name));
    }
    std::vector<uint8_t> WrittenUnchecked() { return testsupport::WriteGameUnchecked(Path("unchecked.qzs")); }
    // Where club c's division is in the file: the four bytes a save with
    // the club in `other` (a division alike followed, so that the record
    // keeps its shape) changes.
    size_t DivisionFieldAt(const std::vector<uint8_t>& good, int c, int32_t other) {
        CClub& club = *W().GetClub(c);
        const int32_t was = club.GetDivisionIndex();
        club.SetDivisionIndex(other);
        const std::vector<uint8_t> moved = WrittenUnchecked();
        club.SetDivisionIndex(was);
        EXPECT_EQ(moved.size(), good.size());
        size_t at = 0;
        while (at < good.size() && moved[at] == good[at]) ++at;
        for (size_t k = at + 4; k + 4 < good.size(); ++k) EXPECT_EQ(moved[k], good[k]) << "club " << c << " at " << k;
        return at;
    }
    // The good file with the bytes `make` changes in the world's record
    // (one field, four bytes at most) and the checksum made again.
    std::vector<uint8_t> FieldChanged(const std::vector<uint8_t>& good, const std::function<void()>& make,
                                      const std::function<void()>& undo) {
        make();
        const std::vector<uint8_t> changed = WrittenUnchecked();
        undo();
        EXPECT_EQ(changed.size(), good.size());
        if (changed.size() != good.size()) return good;
        size_t from = 0, to = good.size() - 4;
        while (from < to && changed[from] == good[from]) ++from;
        while (to > from && changed[to - 1] == good[to - 1]) --to;
        EXPECT_LT(from, to);
        EXPECT_LE(to - from, 4u);
        std::vector<uint8_t> bad = good;
        std::copy(changed.begin() + static_cast<std::ptrdiff_t>(from), changed.begin() + static_cast<std::ptrdiff_t>(to),
                  bad.begin() + static_cast<std::ptrdiff_t>(from));
        Resum(bad);
        return bad;
    }
    // Refused with the notice, the running game kept, and the load's trace
    // naming `fault`.
    void ExpectRefused(const std::vector<uint8_t>& bytes, const std::string& fault) {
        WriteBytes(Path("load.qzs"), bytes);
        CWorldData* before = GetWorldData();
        const size_t boxes = game->Port().Boxes().size();
        platform::TraceCapture trace;
        EXPECT_EQ(CWorldData::LoadGame(Path("load.qzs").string()), 0) << fault;
        EXPECT_EQ(GetWorldData(), before) << fault;
        EXPECT_EQ(g_bGameInProgress, 1) << fault;
        EXPECT_EQ(game->Port().Boxes().size(), boxes + 1) << fault;
        if (game->Port().Boxes().size() > boxes) {
            EXPECT_EQ(game->Port().Boxes().back().stringId, kNotASave) << fault;
        }
        EXPECT_TRUE(trace.Contains(fault)) << fault;
    }

    std::unique_ptr<testsupport::GameDriver> game;
};

// The division is the last thing of a club's record the load reads, after
// the accounts whose presence it decides: a followed club named into an
// unfollowed division loaded and then saved without its accounts (a file
// the next load refused), an unfollowed one named into a followed division
// loaded without accounts and crashed the next save, and a club named into
// the other division of its own league played on outside its division.
TEST_F(SaveConsistency, AClubRecordNamingAnotherDivisionIsRefused) {
    const std::vector<uint8_t> good = Saved("good.qzs");
    const std::vector<int32_t> unfollowed = UnfollowedDivisions();
    ASSERT_EQ(unfollowed.size(), 2u);
    const int australian = DivisionOf(kAustralia, 0).GetFirstClub();
    const int scottish = DivisionOf(kScotland, 0).GetFirstClub();
    const int stranger = W().GetDivision(unfollowed[0])->GetFirstClub();
    struct Case {
        const char* what;
        int club;
        int32_t alike;  // a division of the same following, to find the field
        int32_t named;  // what the damaged record names
        const char* fault;
    };
    const Case cases[] = {
        {"a followed club in an unfollowed division", australian, DivisionIndexOf(kScotland, 0), unfollowed[0],
         "a club's division of a country followed otherwise"},
        {"an unfollowed club in a followed division", stranger, unfollowed[1], DivisionIndexOf(kAustralia, 0),
         "a club's division of a country followed otherwise"},
        {"a club in the other division of its league", scottish, DivisionIndexOf(kScotland, 1),
         DivisionIndexOf(kScotland, 1), "names a division that does not hold it"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        PutLe32(bad, DivisionFieldAt(good, c.club, c.alike), static_cast<uint32_t>(c.named));
        Resum(bad);
        ExpectRefused(bad, c.fault);
    }
    // The game as it was saves and loads as before.
    EXPECT_EQ(Saved("again.qzs"), good);
    EXPECT_EQ(CWorldData::LoadGame(Path("good.qzs").string()), 1);
}

// A tie of the cups not yet played, of a round with two or more.
CFixtureList* UnplayedTies(CWorldData& w) {
    for (const auto& country : w.GetCountryList())
        for (const auto& cup : country->GetCups())
            for (int i = 0; i < cup->GetRoundCount(); ++i) {
                CFixtureList& ties = cup->GetRound(i)->m_Ties;
                if (ties.GetSize() >= 2 && !ties.GetAt(0)->HasBeenPrepared() && !ties.GetAt(1)->HasBeenPrepared())
                    return &ties;
            }
    return nullptr;
}

// A world in which one value no longer agrees with the rest: its save says
// "File Not Saved" and leaves the file it had; the same world written by a
// program without the checks is refused by the load, naming what is wrong.
TEST_F(SaveConsistency, AWorldItsOwnLoadWouldRefuseIsNeverReportedSaved) {
    // A cup drawn and not yet played.
    for (int day = 0; day < 200 && !UnplayedTies(W()); ++day) game->RunDays(1);
    CFixtureList* ties = UnplayedTies(W());
    ASSERT_NE(ties, nullptr);
    const std::vector<uint8_t> good = Saved("game.qzs");
    CClub& club = *W().GetClub(DivisionOf(kScotland, 0).GetFirstClub());
    const std::string name = club.GetName();
    CPlayer& man = *W().GetPlayer(club.GetPlayerId(0));
    const int position = man.Football().GetPosition();
    CCup& cup = *W().GetCountry(kAustralia)->GetCups().GetAt(0);
    const int stranger = W().GetDivision(UnfollowedDivisions()[0])->GetFirstClub();
    const int16_t home = ties->GetAt(1)->m_Home;
    CClub& neighbour = *W().GetClub(DivisionOf(kScotland, 0).GetFirstClub() + 1);
    const int32_t neighboursManager = neighbour.GetManager();
    struct Fault {
        const char* what;
        std::function<void()> make, undo;
        const char* fault;     // what the load's trace names
        bool writable = true;  // a faulty program can write it at all
    };
    const Fault faults[] = {
        {"a cup round moved to another day", [&] { ++cup.GetRound(0)->m_MatchSlot; },
         [&] { --cup.GetRound(0)->m_MatchSlot; }, "competitions unlike the game data's"},
        {"a club's name of 5,000 letters", [&] { club.SetName(std::string(5000, 'a')); },
         [&] { club.SetName(name); }, "text field length"},
        {"a club's name with a NUL inside", [&] { club.SetName(name + std::string(1, '\0') + "x"); },
         [&] { club.SetName(name); }, "a NUL in a text field"},
        {"a player whose ability his skills do not give",
         [&] { man.Football().SetPosition((position + 1) % 4, false); },
         [&] { man.Football().SetPosition(position, false); }, "has an ability his skills do not give"},
        {"a player on loan from another club", [&] { man.m_LoanClub = stranger; }, [&] { man.m_LoanClub = -1; },
         "men on loan here"},
        {"a club in two ties of one day", [&] { ties->GetAt(1)->m_Home = ties->GetAt(0)->m_Home; },
         [&] { ties->GetAt(1)->m_Home = home; }, "in two ties of one day"},
        {"one manager held by two clubs", [&] { neighbour.SetManagerIndex(club.GetManager()); },
         [&] { neighbour.SetManagerIndex(neighboursManager); }, "held by club"},
        {"a followed club moved to the other division of its league",
         [&] { club.SetDivisionIndex(DivisionIndexOf(kScotland, 1)); },
         [&] { club.SetDivisionIndex(DivisionIndexOf(kScotland, 0)); }, "names a division that does not hold it"},
        // Its record has no accounts to write: the save must not reach it.
        {"an unfollowed club moved into a followed division",
         [&] { W().GetClub(stranger)->SetDivisionIndex(DivisionIndexOf(kAustralia, 0)); },
         [&] { W().GetClub(stranger)->SetDivisionIndex(UnfollowedDivisions()[0]); }, "", false},
    };
    for (const Fault& f : faults) {
        f.make();
        if (std::string(f.what) == "a player whose ability his skills do not give") {
            ASSERT_FALSE(man.Football().AbilityAgreesWithSkills());
        }
        const size_t boxes = game->Port().Boxes().size();
        EXPECT_FALSE(W().SaveGame(Path("game.qzs").string())) << f.what;
        EXPECT_EQ(game->Port().Boxes().size(), boxes + 1) << f.what;
        if (game->Port().Boxes().size() > boxes) {
            EXPECT_EQ(game->Port().Boxes().back().stringId, kNotSaved) << f.what;
            EXPECT_NE(game->Port().Boxes().back().text.find("would not load again"), std::string::npos) << f.what;
        }
        EXPECT_EQ(testsupport::ReadFileBytes(Path("game.qzs")), good) << f.what;
        EXPECT_EQ(g_bGameInProgress, 1) << f.what;
        if (f.writable) ExpectRefused(WrittenUnchecked(), f.fault);
        f.undo();
    }
    EXPECT_EQ(Saved("game.qzs"), good);
}

// A cup's substitutes and its rounds' entrants are what its draw needs to
// make a tie: a byte of a cup's record zeroed (its substitutes named, or a
// round's entrants) loaded, and its first round came to its day without a
// match. The start-up files refuse the substitutes a tie refuses; the
// entrants are not among what the game data fixes (the draws size some
// rounds afresh), but fewer than two pair nobody.
TEST_F(SaveConsistency, ACupWhoseDrawCanMakeNoTieIsRefused) {
    const std::vector<uint8_t> good = Saved("good.qzs");
    CCup& cup = *W().GetCountry(kScotland)->GetCups().GetAt(0);
    ASSERT_GE(cup.GetRoundCount(), 3);
    ASSERT_GE(cup.GetRound(0)->m_Entrants, 2);
    ASSERT_GE(cup.GetRound(2)->m_Entrants, 2);
    ASSERT_GE(cup.m_SubsNamed, 2);
    struct Case {
        const char* what;
        uint8_t* field;
        uint8_t value;
        const char* fault;
    };
    const Case cases[] = {
        {"no substitutes named", &cup.m_SubsNamed, 0, "substitutes its ties refuse"},
        {"no substitute allowed", &cup.m_SubsAllowed, 0, "substitutes its ties refuse"},
        {"more allowed than named", &cup.m_SubsAllowed, static_cast<uint8_t>(cup.m_SubsNamed + 1),
         "substitutes its ties refuse"},
        {"six named", &cup.m_SubsNamed, 6, "substitutes its ties refuse"},
        {"a first round of no entrants", &cup.GetRound(0)->m_Entrants, 0, "a round of fewer than two entrants"},
        {"a later round of one", &cup.GetRound(2)->m_Entrants, 1, "a round of fewer than two entrants"},
    };
    for (const Case& c : cases) {
        const uint8_t was = *c.field;
        ExpectRefused(FieldChanged(good, [&] { *c.field = c.value; }, [&] { *c.field = was; }), c.fault);
    }
    EXPECT_EQ(Saved("again.qzs"), good);
    EXPECT_EQ(CWorldData::LoadGame(Path("good.qzs").string()), 1);
}

// A country's cups draw their league clubs from its club ranking (copied
// into each cup's pool when its season starts) and the clubs a cup holds
// back: a bit flipped in a ranking's place let another country's club into
// a league cup's draw, and a place naming one of its own clubs twice enters
// that club twice.
TEST_F(SaveConsistency, ACupDrawingAStrangerOrAClubTwiceIsRefused) {
    // A cup whose pool holds the clubs still to enter.
    auto pooled = [&]() -> CCup* {
        for (uint8_t id : {kAustralia, kScotland})
            for (const auto& cup : W().GetCountry(id)->GetCups())
                if (cup->m_Pool.GetSize() >= 2) return cup.get();
        return nullptr;
    };
    for (int day = 0; day < 200 && !pooled(); ++day) game->RunDays(1);
    CCup* cup = pooled();
    ASSERT_NE(cup, nullptr);
    const std::vector<uint8_t> good = Saved("good.qzs");
    CExtDWordArray& ranking = W().GetCountry(kScotland)->GetClubRanking();
    ASSERT_GE(ranking.GetSize(), 2);
    const uint32_t stranger = static_cast<uint32_t>(W().GetDivision(UnfollowedDivisions()[0])->GetFirstClub());
    struct Case {
        const char* what;
        CExtDWordArray& clubs;
        uint32_t named;
        const char* fault;
    };
    const Case cases[] = {
        {"a ranking's place of another country's club", ranking, stranger, "the club ranking is not one place"},
        {"a ranking's place of one of its clubs twice", ranking, ranking.GetAt(1), "the club ranking is not one place"},
        {"a pool's club of another country", cup->m_Pool, stranger, "a club to enter not its country's"},
        {"a pool's club twice", cup->m_Pool, cup->m_Pool.GetAt(1), "a club to enter not its country's"},
    };
    for (const Case& c : cases) {
        const uint32_t was = c.clubs.GetAt(0);
        ExpectRefused(FieldChanged(good, [&] { c.clubs.SetAt(0, c.named); }, [&] { c.clubs.SetAt(0, was); }),
                      c.fault);
    }
    EXPECT_EQ(Saved("again.qzs"), good);
    EXPECT_EQ(CWorldData::LoadGame(Path("good.qzs").string()), 1);
}

// A club's scout at work is its own: a scout slot with no club (nobody's)
// whose employee number was zeroed loaded as at work for no club, and the
// day checks found it.
TEST_F(SaveConsistency, AScoutAtWorkForNoClubIsRefused) {
    const std::vector<uint8_t> good = Saved("good.qzs");
    CClub& club = *W().GetClub(DivisionOf(kScotland, 0).GetFirstClub());
    CScout* idle = nullptr;
    for (CScout& s : club.Scouts())
        if (!s.IsAssigned() && s.GetClubIndex() != W().GetClubList().GetIndex(&club)) idle = &s;
    ASSERT_NE(idle, nullptr);
    ExpectRefused(FieldChanged(good, [&] { idle->SetEmployee(0); }, [&] { idle->SetEmployee(-1); }),
                  "has a scout of another club");
    EXPECT_EQ(Saved("again.qzs"), good);
    EXPECT_EQ(CWorldData::LoadGame(Path("good.qzs").string()), 1);
}

}  // namespace
}  // namespace savegame_consistency
