// A saved game is taken only whole and sound: damage anywhere in the file,
// or references between the lists that do not hold, leave the running game
// as it was with "Not a valid save-game file".
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/random.h"
#include "soccerclasses/career/askedquestions.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/market/transfernegotiation.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worldcheck.h"
#include "soccerclasses/world/worlddata.h"
#include "support/file_bytes.h"
#include "support/game_driver.h"
#include "support/save_damage.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kIntegrityCountry = 9;  // Australia, a small league
constexpr uint8_t kUnfollowedCountry = 37;  // a league country the game does not follow
constexpr unsigned kNotASave = 411;

void IntegrityWrite(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A saved game with `with` written at `at` and its checksum made good:
// damage only the file's own checks can find.
std::vector<uint8_t> PatchedUnderItsChecksum(std::vector<uint8_t> b, size_t at, const std::vector<uint8_t>& with) {
    std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    const uint32_t crc = ChecksumOf(b.data(), b.size() - 4);
    for (int k = 0; k < 4; ++k) b[b.size() - 4 + static_cast<size_t>(k)] = uint8_t(crc >> (8 * k));
    return b;
}

// The header text starts after the marker (8 bytes) and the selection (255).
constexpr size_t kHeaderAt = 8 + 255;

// The file as an older format wrote it: the sections from `cutAt` on left
// out, its closing marker and checksum kept, the header's format digit
// `digit`, and the checksum made good.
std::vector<uint8_t> AsOlderFormat(const std::vector<uint8_t>& bytes, size_t cutAt, char digit) {
    std::vector<uint8_t> older(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cutAt));
    older[kHeaderAt + 4] = static_cast<uint8_t>(digit);
    older.insert(older.end(), bytes.end() - 12, bytes.end());
    return PatchedUnderItsChecksum(older, 0, {});
}

// Each man's friendlies and club games: a count, then 3 bytes a player.
size_t LeagueAndFriendlyGamesBytes(CWorldData& w) {
    return 4 + 3 * static_cast<size_t>(w.GetPlayerList().CountPlayers());
}

// The last section, each club's games of the season: a count, then 2 bytes
// a club.
size_t ClubSeasonGamesBytes(CWorldData& w) { return 4 + 2 * static_cast<size_t>(w.GetClubList().GetRealCount()); }

// Where the men's league and friendly games start, before the clubs' games
// of the season and the closing marker.
size_t LeagueAndFriendlyGamesAt(const std::vector<uint8_t>& bytes, CWorldData& w) {
    return bytes.size() - 4 - 8 - ClubSeasonGamesBytes(w) - LeagueAndFriendlyGamesBytes(w);
}

class SaveIntegrity : public ::testing::Test {
protected:
    void SetUp() override { game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kIntegrityCountry}); }
    void TearDown() override { game.reset(); }

    CWorldData& W() { return *running; }
    fs::path Path(const std::string& name) { return testenv::TestFolder() / name; }
    std::vector<uint8_t> Save(const std::string& name) {
        EXPECT_TRUE(GetWorldData()->SaveGame(Path(name).string()));
        return testsupport::ReadFileBytes(Path(name));
    }
    // Loads the bytes; on a refusal checks the message and that the running
    // world stayed installed.
    int Load(const std::vector<uint8_t>& bytes, const std::string& what) {
        IntegrityWrite(Path("load.qzs"), bytes);
        return LoadWritten(what);
    }
    // Loads load.qzs as it is on disk.
    int LoadWritten(const std::string& what) {
        CWorldData* before = GetWorldData();
        const size_t boxes = game->Port().Boxes().size();
        const int loaded = CWorldData::LoadGame(Path("load.qzs").string());
        if (!loaded) {
            EXPECT_EQ(GetWorldData(), before) << what;
            EXPECT_EQ(game->Port().Boxes().size(), boxes + 1) << what;
            if (game->Port().Boxes().size() > boxes) {
                EXPECT_EQ(game->Port().Boxes().back().stringId, expectedBox) << what;
            }
        }
        EXPECT_FALSE(GameFileIsOpen()) << what;
        return loaded;
    }

    std::unique_ptr<testsupport::GameDriver> game;
    CWorldData* running = nullptr;
    unsigned expectedBox = kNotASave;  // the refusal's message
};

TEST_F(SaveIntegrity, TheFileEndsWithTheChecksumAndNamesItsFormat) {
    running = &game->World();
    const std::vector<uint8_t> bytes = Save("game.qzs");
    // Closing marker, then the CRC-32 of everything before the last four bytes.
    ASSERT_GT(bytes.size(), 12u);
    const std::vector<uint8_t> closing = {4, 0, 0, 0, 'B', 'X', 'Q', 'T'};
    EXPECT_TRUE(std::equal(closing.begin(), closing.end(), bytes.end() - 12));
    EXPECT_EQ(Le32(bytes, bytes.size() - 4), ChecksumOf(bytes.data(), bytes.size() - 4));
    // The header text: the format's number, nothing else before any accounts.
    EXPECT_EQ(Le32(bytes, kHeaderAt), 1u);
    EXPECT_EQ(bytes[kHeaderAt + 4], '7');
    EXPECT_EQ(Load(bytes, "sound"), 1);
}

// A bid the seller accepted waits for the player's talks with its fee as the
// user typed it: a fraction of a pound (a currency of small units) comes
// back from the saved game as it went in. A fraction that is not the bid's
// own, or one bid too many or too few, is damage.
TEST_F(SaveIntegrity, AWaitingBidComesBackToItsFraction) {
    running = &game->World();
    CClub* own = game->HumanManagesTopClub(kIntegrityCountry);
    ASSERT_NE(own, nullptr);
    CClub* seller = nullptr;
    for (int c = 0; c < W().GetClubList().GetSize() && !seller; ++c)
        if (CClub* club = W().GetClub(c); club && club != own && club->PlayerInSlot(0)) seller = club;
    ASSERT_NE(seller, nullptr);
    const int man = W().FindPlayerIndex(seller->PlayerInSlot(0));
    std::string reply;
    W().GetCurrentUser()->StartNegotiation(reply, man, 485775.5, seller, 0);
    const std::vector<uint8_t> bytes = Save("bid.qzs");
    ASSERT_EQ(Load(bytes, "bid"), 1);
    running = GetWorldData();
    CTransferNegotiationList& bids = W().GetUserList().GetAt(0)->GetNegotiations();
    ASSERT_EQ(bids.GetSize(), 1);
    EXPECT_EQ(bids.GetAt(0)->m_Fee, 485775.5);
    EXPECT_EQ(bids.GetAt(0)->m_Player, man);
    EXPECT_EQ(Save("again.qzs"), bytes);

    // User 0's fee: the last slot's count of bids is the one before it, and
    // the slots' questions (none asked) follow the bids.
    const size_t askedAt = LeagueAndFriendlyGamesAt(bytes, W()) - 4 * CUserList::kSlots;
    for (int slot = 0; slot < CUserList::kSlots; ++slot) ASSERT_EQ(Le32(bytes, askedAt + 4 * size_t(slot)), 0u);
    const size_t feeAt = askedAt - 4 * (CUserList::kSlots - 1) - 8;
    ASSERT_EQ(Le32(bytes, feeAt - 4), 1u);
    auto patched = [&](size_t at, const std::vector<uint8_t>& with) { return PatchedUnderItsChecksum(bytes, at, with); };
    auto asBytes = [](double v) {
        std::vector<uint8_t> b(8);
        std::memcpy(b.data(), &v, 8);
        return b;
    };
    EXPECT_EQ(Load(patched(feeAt, asBytes(485775.75)), "another fraction of the same pound"), 1);
    running = GetWorldData();
    EXPECT_EQ(W().GetUserList().GetAt(0)->GetNegotiations().GetAt(0)->m_Fee, 485775.75);
    EXPECT_EQ(Load(patched(feeAt, asBytes(485777.5)), "another pound"), 0);
    EXPECT_EQ(Load(patched(feeAt, asBytes(std::nan(""))), "no number"), 0);
    EXPECT_EQ(Load(patched(feeAt - 4, {2, 0, 0, 0}), "two bids"), 0);
}

// Bytes written over the file in place: a damaged copy costs the damaged
// bytes, not a whole file, so hundreds of cases stay quick.
void IntegrityPatch(const fs::path& p, size_t at, const uint8_t* bytes, size_t n) {
    std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(at));
    f.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(n));
}

TEST_F(SaveIntegrity, DamageAnywhereIsRefused) {
    running = &game->World();
    game->RunDays(12);
    const std::vector<uint8_t> good = Save("good.qzs");
    IntegrityWrite(Path("load.qzs"), good);
    // A fixed generator and plain modulo picks: the same cases everywhere.
    std::mt19937 rng(41);
    auto at = [&](size_t width) { return size_t(rng() % (good.size() - width + 1)); };
    int tried = 0, refused = 0;
    for (int kind = 0; kind < 4; ++kind)
        for (int n = 0; n < 150; ++n) {
            size_t i = 0, width = 1;
            std::vector<uint8_t> bad;
            std::string what;
            if (kind == 0) {  // one bit flipped
                i = at(1);
                bad = {uint8_t(good[i] ^ (1u << (rng() % 8)))};
                what = "bit flip at " + std::to_string(i);
            } else if (kind <= 2) {  // a 16- or 32-bit field overwritten
                width = kind == 1 ? 2 : 4;
                i = at(width);
                const uint32_t v = static_cast<uint32_t>(rng());
                for (size_t k = 0; k < width; ++k) bad.push_back(uint8_t(v >> (8 * k)));
                what = std::to_string(width * 8) + "-bit field at " + std::to_string(i);
            } else {  // a 4 KiB block zeroed
                width = std::min<size_t>(4096, good.size());
                i = at(width);
                bad.assign(width, 0);
                what = "zeroed block at " + std::to_string(i);
            }
            // The same bytes are no damage.
            if (std::equal(bad.begin(), bad.end(), good.begin() + static_cast<std::ptrdiff_t>(i))) continue;
            ++tried;
            IntegrityPatch(Path("load.qzs"), i, bad.data(), width);
            if (LoadWritten(what) == 0) ++refused;
            else {
                ADD_FAILURE() << what << " was loaded";
                running = GetWorldData();
            }
            IntegrityPatch(Path("load.qzs"), i, good.data() + i, width);
        }
    EXPECT_GT(tried, 550);
    EXPECT_EQ(refused, tried);
    // The file is whole again, and the running game is the one that was saved.
    EXPECT_EQ(testsupport::ReadFileBytes(Path("load.qzs")), good);
    EXPECT_EQ(Save("after.qzs"), good);
}

// Damage written as a faulty program would write it: the checksum is made
// over the damaged bytes. Fields overwritten in the sections that name
// each other (players, managers, clubs, users, injuries) are refused, or
// load into a world whose cross-references and invariants hold.
TEST_F(SaveIntegrity, DamageUnderAGoodChecksumNeverAdoptsABrokenWorld) {
    running = &game->World();
    game->RunDays(12);
    const std::vector<uint8_t> good = Save("good.qzs");
    // The markers before the players' section and after the users' one.
    const std::vector<uint8_t> marker = {4, 0, 0, 0, 'B', 'X', 'Q', 'T'};
    std::vector<size_t> markers;
    for (auto it = good.begin(); (it = std::search(it, good.end(), marker.begin(), marker.end())) != good.end(); ++it)
        markers.push_back(size_t(it - good.begin()));
    ASSERT_EQ(markers.size(), 12u);
    const size_t from = markers[3] + marker.size(), to = markers[7];
    IntegrityWrite(Path("load.qzs"), good);
    std::mt19937 rng(4141);
    int adopted = 0, refused = 0;
    // One copy's room for every case: a save is a block the sanitizer's
    // allocator would map and fault in afresh.
    std::vector<uint8_t> bad;
    // Each case that loads is a whole load: few cases, each a real one.
    for (int n = 0; n < 48; ++n) {
        const size_t width = n % 3 == 0 ? 1 : n % 3 == 1 ? 2 : 4;
        const size_t i = from + size_t(rng() % (to - from - width));
        bad.assign(good.begin(), good.end());
        const uint32_t v = static_cast<uint32_t>(rng());
        for (size_t k = 0; k < width; ++k) bad[i + k] = width == 1 ? uint8_t(bad[i] ^ (1u << (v % 8))) : uint8_t(v >> (8 * k));
        const uint32_t crc = ChecksumOf(bad.data(), bad.size() - 4);
        for (size_t k = 0; k < 4; ++k) bad[bad.size() - 4 + k] = uint8_t(crc >> (8 * k));
        const std::string what = std::to_string(width * 8) + "-bit damage at " + std::to_string(i);
        IntegrityPatch(Path("load.qzs"), i, bad.data() + i, width);
        IntegrityPatch(Path("load.qzs"), bad.size() - 4, bad.data() + bad.size() - 4, 4);
        if (LoadWritten(what)) {
            ++adopted;
            running = GetWorldData();
            std::vector<std::string> problems;
            testsupport::CheckWorldInvariants(*running, problems);
            EXPECT_EQ(problems, std::vector<std::string>{}) << what;
        } else {
            ++refused;
        }
        IntegrityPatch(Path("load.qzs"), i, good.data() + i, width);
        IntegrityPatch(Path("load.qzs"), good.size() - 4, good.data() + good.size() - 4, 4);
    }
    // Both happen: the damage reached the readers and the checks.
    EXPECT_GT(adopted, 0);
    EXPECT_GT(refused, 0);
}

// The checksum read with the file, too: a file that changed after the first
// look is still refused.
TEST_F(SaveIntegrity, TheReaderChecksTheSumItself) {
    running = &game->World();
    std::vector<uint8_t> bytes = Save("game.qzs");
    auto read = [&](const std::vector<uint8_t>& b) {
        IntegrityWrite(Path("read.qzs"), b);
        // A world of the same countries, as a load builds it.
        CWorldData fresh;
        ScopedWorld installed(&fresh);
        fresh.SelectCountry(kIntegrityCountry, true);
        for (int stage = 0; stage <= 6; ++stage) fresh.NewGame(stage);
        FILE* f = OpenGameFile(Path("read.qzs").string(), "rb");
        EXPECT_NE(f, nullptr);
        const bool ok = f && fresh.ReadSavedGame(f);
        if (f) CloseGameFile(f);
        return ok;
    };
    EXPECT_TRUE(read(bytes));
    bytes[bytes.size() - 1] ^= 0x80;
    EXPECT_FALSE(read(bytes));
    bytes[bytes.size() - 1] ^= 0x80;
    bytes[bytes.size() / 2] ^= 0x01;
    EXPECT_FALSE(read(bytes));
}

// Files whose every field reads well and whose checksum holds, written by a
// game whose lists contradict each other.
TEST_F(SaveIntegrity, CrossReferenceFaultsAreNeverAdopted) {
    running = &game->World();
    CWorldData& w = W();
    CClubList& clubs = w.GetClubList();
    auto firstFilled = [](const CClub& c) {
        for (int s = 0; s < kSquadSlots; ++s)
            if (c.GetPlayerId(s) != kEmptySlot) return s;
        return -1;
    };
    auto firstEmpty = [](const CClub& c) {
        for (int s = 0; s < kSquadSlots; ++s)
            if (c.GetPlayerId(s) == kEmptySlot) return s;
        return -1;
    };
    // Two clubs of the followed league, whose squads are filled.
    const int first = w.GetCountry(kIntegrityCountry)->GetDivision(0)->GetFirstClub();
    CClub& a = *clubs.GetAt(first);
    CClub& b = *clubs.GetAt(first + 1);
    ASSERT_GE(firstFilled(a), 0);
    ASSERT_GE(firstEmpty(b), 0);
    const int players = w.GetPlayerList().GetSize();
    const int managers = w.GetManagerList().GetSize();

    struct Fault {
        std::string what;
        std::function<void()> make, undo;
    };
    const int aSlot = firstFilled(a), bSlot = firstEmpty(b);
    const uint16_t aPlayer = a.GetPlayerId(aSlot);
    const int aManager = a.GetManager();
    const int aStadium = a.GetStadiumIndex();
    const int aCareer = w.GetPlayer(aPlayer)->m_CareerAppearances;
    ASSERT_LT(aCareer, 255) << "a friendly past his career fits its byte";
    const std::vector<Fault> faults = {
        {"a squad slot names a player past the list", [&] { a.SetPlayerId(aSlot, uint16_t(players + 3)); },
         [&] { a.SetPlayerId(aSlot, aPlayer); }},
        {"one player in two clubs' squads", [&] { b.SetPlayerId(bSlot, aPlayer); },
         [&] { b.SetPlayerId(bSlot, kEmptySlot); }},
        {"a club's manager past the list", [&] { a.SetManagerIndex(managers + 7); }, [&] { a.SetManagerIndex(aManager); }},
        {"a user who is a manager past the list", [&] { w.GetUser(2)->SetManagerIndex(managers); },
         [&] { w.GetUser(2)->SetManagerIndex(-1); }},
        {"a stadium past the list", [&] { a.SetStadiumIndex(w.GetStadiumList().GetSize()); },
         [&] { a.SetStadiumIndex(aStadium); }},
        {"the clock's match day off its date", [&] { w.GetClock().SetMatchDay(w.GetClock().GetMatchDay() + 1); },
         [&] { w.GetClock().SetMatchDay(w.GetClock().GetMatchDay() - 1); }},
        {"a selected country not followed", [&] { w.GetCountrySelection()[kUnfollowedCountry] = kUnfollowedCountry; },
         [&] { w.GetCountrySelection()[kUnfollowedCountry] = 0; }},
        {"a cup round moved to another day", [&] { ++w.GetCountry(kIntegrityCountry)->GetCups().GetAt(0)->GetRound(0)->m_MatchSlot; },
         [&] { --w.GetCountry(kIntegrityCountry)->GetCups().GetAt(0)->GetRound(0)->m_MatchSlot; }},
        {"a player injured in a slot past the injury list",
         [&] { w.GetPlayer(aPlayer)->m_Injury = w.GetInjuryList().GetSize() + 1; },
         [&] { w.GetPlayer(aPlayer)->m_Injury = -1; }},
        {"a friendly more than the games of his career",
         [&] { w.GetPlayer(aPlayer)->m_SeasonFriendlies = uint8_t(std::min(255, aCareer + 1)); },
         [&] { w.GetPlayer(aPlayer)->m_SeasonFriendlies = 0; }},
        {"a game for his club more than the games of his career",
         [&] { w.GetPlayer(aPlayer)->m_ClubLeagueAndFriendlyGames = uint16_t(aCareer + 1); },
         [&] { w.GetPlayer(aPlayer)->m_ClubLeagueAndFriendlyGames = 0; }},
    };
    ASSERT_EQ(FindWorldReferenceFault(w), "");
    const std::vector<uint8_t> sound = Save("sound.qzs");
    for (const Fault& f : faults) {
        f.make();
        // A cup's definition is checked against the game data as a load reads it.
        if (f.what != "a cup round moved to another day") {
            EXPECT_NE(FindWorldReferenceFault(w), "") << f.what;
        }
        // The game's own save refuses it; a program without its checks writes it.
        EXPECT_FALSE(GetWorldData()->SaveGame(Path("fault.qzs").string())) << f.what;
        const std::vector<uint8_t> bytes = testsupport::WriteGameUnchecked(Path("fault.qzs"));
        EXPECT_EQ(Le32(bytes, bytes.size() - 4), ChecksumOf(bytes.data(), bytes.size() - 4)) << f.what;
        // A refused load leaves the running game's draws and seeds as they were.
        const platform::RandomSnapshot draws = platform::TakeRandomSnapshot();
        EXPECT_EQ(Load(bytes, f.what), 0) << f.what;
        const platform::RandomSnapshot after = platform::TakeRandomSnapshot();
        EXPECT_EQ(after.state, draws.state) << f.what;
        EXPECT_EQ(after.counter, draws.counter) << f.what;
        EXPECT_TRUE(after.usedSeeds == draws.usedSeeds) << f.what;
        f.undo();
        EXPECT_EQ(FindWorldReferenceFault(w), "") << f.what;
    }
    EXPECT_EQ(Save("again.qzs"), sound);
    EXPECT_EQ(Load(sound, "sound"), 1);
}

// A man in his contract's last year asks the manager for talks once a
// season: the question asked before a save is not asked again after the
// game is loaded. The questions' section refuses a kind the game does not
// ask and a subject past the players.
TEST_F(SaveIntegrity, AQuestionAskedBeforeASaveIsNotAskedAgainAfterTheLoad) {
    running = &game->World();
    CWorldData& w = W();
    CClub* own = w.GetClub(w.GetCountry(kIntegrityCountry)->GetDivision(0)->GetFirstClub());
    ASSERT_NE(own, nullptr);
    CHumanManager& user = *w.GetUser(0);
    user.SetManager(w.GetManagerList().AddManager(*w.GetCountry(kIntegrityCountry)));
    if (own->GetManagerWage() <= 0) own->RenewManagerTerms();
    own->SetManagerTerms(own->GetManagerWage(), 4);
    user.JoinClub(w.GetClubIndex(own));
    w.RestoreCurrentUser(0);
    ASSERT_EQ(user.GetClub(), own);
    ASSERT_TRUE(own->IsHumanManaged());

    auto asked = [&](const std::string& text) {
        int n = 0;
        for (const auto& b : game->Port().Boxes()) n += b.text == text;
        return n;
    };
    int man = -1;
    std::string question;
    for (int s = 0; s < kSquadSlots && man < 0; ++s) {
        CPlayer* p = own->GetPlayer(s);
        if (!p || p->IsOnLoan()) continue;
        p->m_Person.SetContractYears(1);
        p->m_Person.SetStatus(0);
        for (int k = 0; k < 200 && man < 0; ++k)
            if (p->RequestContractRenewal(*own)) man = w.FindPlayerIndex(p);
        if (man >= 0) question = platform::FormatMessageId(39, {own->GetName(), p->GetName()});
    }
    ASSERT_GE(man, 0) << "no man in his last year asked for talks";
    ASSERT_EQ(asked(question), 1);
    for (int k = 0; k < 200; ++k) w.GetPlayer(man)->RequestContractRenewal(*own);
    ASSERT_EQ(asked(question), 1) << "asked again before the save";

    const std::vector<uint8_t> bytes = Save("asked.qzs");
    ASSERT_EQ(Load(bytes, "asked"), 1);
    running = GetWorldData();
    CClub* loadedClub = W().GetCurrentClub();
    ASSERT_NE(loadedClub, nullptr);
    CPlayer* loadedMan = W().GetPlayer(man);
    ASSERT_EQ(loadedMan->GetClub(), loadedClub);
    for (int k = 0; k < 200; ++k) loadedMan->RequestContractRenewal(*loadedClub);
    EXPECT_EQ(asked(question), 1) << "asked again after the load";
    EXPECT_EQ(Save("again.qzs"), bytes);

    // Slot 0's one question: its kind, subject and state before the other
    // slots' empty counts, the league and friendly games and the closing marker.
    const size_t kindAt = LeagueAndFriendlyGamesAt(bytes, W()) - 4 * (CUserList::kSlots - 1) - 9;
    ASSERT_EQ(Le32(bytes, kindAt - 4), 1u);
    ASSERT_EQ(bytes[kindAt], uint8_t(CAskedQuestions::kRenewalRequest));
    ASSERT_EQ(Le32(bytes, kindAt + 1), uint32_t(man));
    auto patched = [&](size_t at, const std::vector<uint8_t>& with) { return PatchedUnderItsChecksum(bytes, at, with); };
    const uint32_t players = static_cast<uint32_t>(W().GetPlayerList().GetSize());
    auto le = [](uint32_t v) { return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; };
    EXPECT_EQ(Load(patched(kindAt, {3}), "a kind the game does not ask"), 0);
    EXPECT_EQ(Load(patched(kindAt + 1, le(players)), "a man past the players"), 0);
    EXPECT_EQ(Load(patched(kindAt, {uint8_t(CAskedQuestions::kThinCover)}), "a position past the forwards"), 0);
    EXPECT_EQ(Load(patched(kindAt + 1, le(players - 1)), "another man"), 1);
}

// Each man's friendlies of the season and his league and friendly games for
// his club come back from a save; a file of the fifth format, which has no
// such section, gives none. The section's count is the number of players,
// and no man has more friendlies or club games than games in his career.
TEST_F(SaveIntegrity, AMansFriendliesAndClubGamesComeBackFromTheSave) {
    running = &game->World();
    std::vector<CPlayer*> men;
    for (CPlayer* p : W().GetPlayerList().Slots())
        if (p) men.push_back(p);
    ASSERT_GT(men.size(), 40u);
    std::vector<std::pair<int, int>> set;  // his friendlies and club games, by list order
    for (size_t i = 0; i < men.size(); ++i) {
        CPlayer& p = *men[i];
        p.m_SeasonFriendlies = static_cast<uint8_t>(std::min<int>(p.m_CareerAppearances, int(i % 5)));
        p.m_ClubLeagueAndFriendlyGames = static_cast<uint16_t>(std::min<int>(p.m_CareerAppearances, int(i % 7) * 40));
        set.emplace_back(p.m_SeasonFriendlies, p.m_ClubLeagueAndFriendlyGames);
    }
    // A man of few games, for the damage below.
    size_t few = men.size();
    for (size_t i = 0; i < men.size() && few == men.size(); ++i)
        if (men[i]->m_CareerAppearances > 0 && men[i]->m_CareerAppearances < 200) few = i;
    ASSERT_LT(few, men.size());
    const int career = men[few]->m_CareerAppearances;
    ASSERT_EQ(FindWorldReferenceFault(W()), "");
    const std::vector<uint8_t> bytes = Save("games.qzs");
    const size_t gamesAt = LeagueAndFriendlyGamesAt(bytes, W());
    ASSERT_EQ(Le32(bytes, gamesAt), uint32_t(men.size()));
    ASSERT_EQ(Load(bytes, "games"), 1);
    running = GetWorldData();
    std::vector<std::pair<int, int>> loaded;
    for (CPlayer* p : W().GetPlayerList().Slots())
        if (p) loaded.emplace_back(p->m_SeasonFriendlies, p->m_ClubLeagueAndFriendlyGames);
    EXPECT_EQ(loaded, set);
    EXPECT_EQ(Save("again.qzs"), bytes);

    // The fifth format: the section and the clubs' games after it left out
    // under its own header digit.
    ASSERT_EQ(bytes[kHeaderAt + 4], '7');
    ASSERT_EQ(Load(AsOlderFormat(bytes, gamesAt, '5'), "the fifth format"), 1);
    running = GetWorldData();
    int counted = 0;
    for (CPlayer* p : W().GetPlayerList().Slots())
        if (p) counted += p->m_SeasonFriendlies + p->m_ClubLeagueAndFriendlyGames;
    EXPECT_EQ(counted, 0) << "no games of a format without them";

    auto patched = [&](size_t at, const std::vector<uint8_t>& with) {
        return PatchedUnderItsChecksum(bytes, at, with);
    };
    auto le = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    const uint32_t n = uint32_t(men.size());
    EXPECT_EQ(Load(patched(gamesAt, le(n - 1)), "one man fewer"), 0);
    EXPECT_EQ(Load(patched(gamesAt, le(n + 1)), "one man more"), 0);
    EXPECT_EQ(Load(patched(gamesAt, le(0xFFFFFFFFu)), "a negative count"), 0);
    // More friendlies or club games than his career is damage.
    const size_t manAt = gamesAt + 4 + 3 * few;
    EXPECT_EQ(Load(patched(manAt, {uint8_t(career + 1), 0}), "club games past his career"), 0);
    EXPECT_EQ(Load(patched(manAt + 2, {uint8_t(career + 1)}), "friendlies past his career"), 0);
    ASSERT_EQ(Load(patched(manAt, {uint8_t(career), 0, uint8_t(career)}), "all his games"), 1);
    running = GetWorldData();
    std::vector<const CPlayer*> after;
    for (const CPlayer* p : W().GetPlayerList().Slots())
        if (p) after.push_back(p);
    ASSERT_EQ(after.size(), men.size());
    EXPECT_EQ(after[few]->m_SeasonFriendlies, career);
    EXPECT_EQ(after[few]->m_ClubLeagueAndFriendlyGames, career);
}

// Each club's games of the season come back from a save; a file of the
// sixth format, which has no such section, takes them from the competitions
// as they stand. The section's count is the number of clubs, and no club
// plays more games in a season than it has match days.
TEST_F(SaveIntegrity, AClubsGamesOfTheSeasonComeBackFromTheSave) {
    running = &game->World();
    game->RunDays(24);
    const int clubs = W().GetClubList().GetRealCount();
    std::vector<int> inCompetitions, set;
    for (int c = 0; c < clubs; ++c) {
        CClub& club = *W().GetClub(c);
        inCompetitions.push_back(club.CountSeasonGamesInCompetitions());
        // Games of competitions since closed, for some.
        club.SetSeasonGames(inCompetitions.back() + c % 3);
        set.push_back(club.GetSeasonGames());
    }
    ASSERT_GT(*std::max_element(inCompetitions.begin(), inCompetitions.end()), 3) << "games played";
    const std::vector<uint8_t> bytes = Save("season.qzs");
    const size_t sectionAt = bytes.size() - 4 - 8 - ClubSeasonGamesBytes(W());
    ASSERT_EQ(Le32(bytes, sectionAt), uint32_t(clubs));
    ASSERT_EQ(Load(bytes, "season games"), 1);
    running = GetWorldData();
    auto seasonGames = [&] {
        std::vector<int> games;
        for (int c = 0; c < W().GetClubList().GetRealCount(); ++c) games.push_back(W().GetClub(c)->GetSeasonGames());
        return games;
    };
    EXPECT_EQ(seasonGames(), set);
    EXPECT_EQ(Save("again.qzs"), bytes);

    // The sixth format: the section left out under its own header digit.
    ASSERT_EQ(bytes[kHeaderAt + 4], '7');
    ASSERT_EQ(Load(AsOlderFormat(bytes, sectionAt, '6'), "the sixth format"), 1);
    running = GetWorldData();
    EXPECT_EQ(seasonGames(), inCompetitions) << "the games its competitions hold";

    auto patched = [&](size_t at, const std::vector<uint8_t>& with) {
        return PatchedUnderItsChecksum(bytes, at, with);
    };
    auto le = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    const uint32_t n = uint32_t(clubs);
    EXPECT_EQ(Load(patched(sectionAt, le(n - 1)), "one club fewer"), 0);
    EXPECT_EQ(Load(patched(sectionAt, le(n + 1)), "one club more"), 0);
    EXPECT_EQ(Load(patched(sectionAt, le(0xFFFFFFFFu)), "a negative count"), 0);
    constexpr int kClub = 1;
    const size_t clubAt = sectionAt + 4 + 2 * kClub;
    const auto most = uint16_t(CDivision::kSlots);
    EXPECT_EQ(Load(patched(clubAt, {uint8_t(most + 1), uint8_t((most + 1) >> 8)}), "a game past the match days"), 0);
    ASSERT_EQ(Load(patched(clubAt, {uint8_t(most), uint8_t(most >> 8)}), "a game every match day"), 1);
    running = GetWorldData();
    EXPECT_EQ(W().GetClub(kClub)->GetSeasonGames(), most);
}

// A file of the first format (an empty header text, nothing after the
// closing marker) and one of the second (no free players before the closing
// marker) are still read, each stepping the progress page to full; a later
// format than this program knows, or a header text of another kind, is not.
TEST_F(SaveIntegrity, OlderFormatsStillLoadAndUnknownFormatsAreRefused) {
    running = &game->World();
    const std::vector<uint8_t> bytes = Save("game.qzs");
    const uint32_t headerLength = Le32(bytes, kHeaderAt);
    // The free players' section, empty: its count before the users' bids,
    // then their questions, none in each slot, the men's league and friendly
    // games and the clubs' games of the season before the closing marker.
    const size_t clubGamesAt = bytes.size() - 4 - 8 - ClubSeasonGamesBytes(W());
    const size_t gamesAt = LeagueAndFriendlyGamesAt(bytes, W());
    const size_t askedAt = gamesAt - 4 * CUserList::kSlots;
    const size_t bidsAt = askedAt - 4 * CUserList::kSlots;
    const size_t freeAt = bidsAt - 4;
    ASSERT_EQ(Le32(bytes, freeAt), 0u);
    for (int slot = 0; slot < CUserList::kSlots; ++slot) {
        ASSERT_EQ(Le32(bytes, bidsAt + 4 * size_t(slot)), 0u);
        ASSERT_EQ(Le32(bytes, askedAt + 4 * size_t(slot)), 0u);
    }
    auto withHeader = [&](const std::string& text, bool checksum) {
        std::vector<uint8_t> b(bytes.begin(), bytes.begin() + kHeaderAt);
        const uint32_t n = static_cast<uint32_t>(text.size());
        for (int k = 0; k < 4; ++k) b.push_back(uint8_t(n >> (8 * k)));
        b.insert(b.end(), text.begin(), text.end());
        const bool withFree = !(text.empty() || text[0] == '2');
        const bool withBids = withFree && text[0] != '3';
        const bool withAsked = withBids && text[0] != '4';
        const bool withGames = withAsked && text[0] != '5';
        const bool withClubGames = withGames && text[0] != '6';
        b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(kHeaderAt + 4 + headerLength),
                 bytes.begin() + static_cast<std::ptrdiff_t>(freeAt));
        if (withFree) b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(freeAt), bytes.begin() + freeAt + 4);
        if (withBids)
            b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(bidsAt),
                     bytes.begin() + static_cast<std::ptrdiff_t>(bidsAt + 4 * CUserList::kSlots));
        if (withAsked)
            b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(askedAt),
                     bytes.begin() + static_cast<std::ptrdiff_t>(askedAt + 4 * CUserList::kSlots));
        if (withGames)
            b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(gamesAt),
                     bytes.begin() + static_cast<std::ptrdiff_t>(clubGamesAt));
        if (withClubGames)
            b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(clubGamesAt), bytes.end() - 12);
        b.insert(b.end(), bytes.end() - 12, bytes.end() - 4);
        if (checksum) {
            const uint32_t crc = ChecksumOf(b.data(), b.size());
            for (int k = 0; k < 4; ++k) b.push_back(uint8_t(crc >> (8 * k)));
        }
        return b;
    };
    constexpr unsigned kNewer = 64012;
    struct Case {
        std::string header;
        bool checksum;
        int loaded;
        unsigned box = kNotASave;
    } cases[] = {
        {"", false, 1},            // the first format
        {"", true, 0},             // the first format ends at its marker
        {"2", false, 0},           // the second needs its checksum
        {"2", true, 1},
        {"2;08 Jul 00", true, 1},  // with the accounts' date
        {"3", true, 1},            // the free players' format
        {"3;08 Jul 00", true, 1},
        {"4", true, 1},            // the bids' fractions' format
        {"4;08 Jul 00", true, 1},
        {"5", true, 1},            // the asked questions' format
        {"5;08 Jul 00", true, 1},
        {"6", true, 1},            // the league and friendly games' format
        {"6;08 Jul 00", true, 1},
        {"7", true, 1},            // the clubs' games of the season
        {"7;08 Jul 00", true, 1},
        {"8", true, 0, kNewer},    // a later format says so
        {"17;01 Jul 05", true, 0, kNewer},
        {"8", false, 0, kNewer},
        {"x2", true, 0},
        {"2x", true, 0},
        {"8x", true, 0},
        {"1", true, 0},
    };
    for (const Case& c : cases) {
        expectedBox = c.box;
        const std::vector<uint8_t> b = withHeader(c.header, c.checksum);
        const int steps = game->Port().ProgressSteps();
        EXPECT_EQ(Load(b, "header '" + c.header + "'"), c.loaded) << c.header << " " << c.checksum;
        if (c.loaded) {
            // Whatever it lacks, the file's load steps the bar to full.
            EXPECT_EQ(game->Port().ProgressSteps() - steps, game->Port().ProgressCounts().back() - 1) << c.header;
            // The world loaded saves in the present format, with what it read.
            EXPECT_EQ(GetWorldData()->GetAccountsDate(), c.header.size() > 2 ? c.header.substr(2) : "");
            running = GetWorldData();
        }
    }
}

// A file many times larger than any saved game is refused before it is read
// through: its first look stops at the size.
TEST_F(SaveIntegrity, AFileFarLargerThanAnySaveIsRefusedUnread) {
    running = &game->World();
    std::vector<uint8_t> bytes = Save("game.qzs");
    IntegrityWrite(Path("load.qzs"), bytes);
    // A sparse file: its size is past the limit, its blocks mostly holes.
    std::filesystem::resize_file(Path("load.qzs"), (uint64_t(1) << 30) + 1);
    // The bytes this process read through the system, before and after.
    auto readSoFar = [] {
        std::ifstream io("/proc/self/io");
        for (std::string key; io >> key;) {
            uint64_t v = 0;
            io >> v;
            if (key == "rchar:") return v;
        }
        return uint64_t(0);
    };
    const uint64_t before = readSoFar();
    EXPECT_EQ(LoadWritten("a gigabyte"), 0);
    EXPECT_LT(readSoFar() - before, uint64_t(1) << 20);
    std::filesystem::resize_file(Path("load.qzs"), bytes.size());
    EXPECT_EQ(LoadWritten("the save again"), 1);
}

TEST_F(SaveIntegrity, TheAccountsDateComesBackAsItWasSaved) {
    running = &game->World();
    running->SetAccountsDate("01 Jul 00");
    const std::vector<uint8_t> bytes = Save("game.qzs");
    // The running game's date moves on; the loaded one keeps the saved date.
    ASSERT_EQ(Load(bytes, "game"), 1);
    EXPECT_EQ(GetWorldData()->GetAccountsDate(), "01 Jul 00");
    EXPECT_EQ(Save("again.qzs"), bytes);
    // A game that has not booked a week has no date to keep.
    GetWorldData()->SetAccountsDate("");
    ASSERT_EQ(Load(Save("none.qzs"), "none"), 1);
    EXPECT_EQ(GetWorldData()->GetAccountsDate(), "");
}

}  // namespace
