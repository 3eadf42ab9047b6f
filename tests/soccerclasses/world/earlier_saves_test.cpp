// Games saved by earlier releases of the second to sixth formats (made as
// tests/data/earlier-saves/README.md says): each loads through the game's
// own load, keeps its human manager and his borrowed men's lenders, plays
// to a season end under the day checks, and saves and loads again.
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/forwarding_port.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kScotland = 150;

struct EarlierLoan {
    int player;
    const char* lender;  // by name: the release left the index behind
};

struct EarlierSave {
    const char* file;
    int format;
    const char* release;
    const char* humanClub;
    std::vector<EarlierLoan> loans;
};

// The first four saved ten days after the first season end, with a loan
// made the day before it that the club swap of that release left under the
// lender's old place.
const EarlierSave kSaves[] = {
    {"format2-13bd4bb5.qzs.gz", 2, "13bd4bb5", "Aberdeen Thistle", {{22780, "Perth Wanderers"}}},
    // The lender took the borrower's place: the man named his own club.
    {"format3-055b917.qzs.gz", 3, "055b917", "Perth Wanderers", {{22785, "Airdrie Athletic"}}},
    {"format3-52de3f86.qzs.gz", 3, "52de3f86", "Aberdeen Thistle", {{22775, "Perth Wanderers"}}},
    // The last release of the fourth format, whose clubs change places with
    // their scouts and lenders: nothing to put right.
    {"format4-75eddd3f.qzs.gz", 4, "75eddd3f", "Aberdeen Thistle", {{4115, "Kilmarnock Rovers"}}},
    // The last releases of the fifth and sixth formats, three days into a
    // new game (made by scripts/earlier-save.sh).
    {"format5-2085cf58.qzs.gz", 5, "2085cf58", "Aberdeen Thistle", {}},
    {"format6-bd2e749a.qzs.gz", 6, "bd2e749a", "Aberdeen Thistle", {}},
};

// The saved game, unpacked into the test's folder.
fs::path Unpacked(const std::string& name) {
    std::ifstream in(testenv::SourceDir() / "tests/data/earlier-saves" / name, std::ios::binary);
    const std::vector<uint8_t> packed{std::istreambuf_iterator<char>(in), {}};
    if (packed.size() < 18) return {};
    // gzip's trailer ends with the unpacked size.
    const size_t n = size_t(packed[packed.size() - 4]) | size_t(packed[packed.size() - 3]) << 8 |
                     size_t(packed[packed.size() - 2]) << 16 | size_t(packed[packed.size() - 1]) << 24;
    std::vector<uint8_t> bytes(n);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    const libdeflate_result r = libdeflate_gzip_decompress(d, packed.data(), packed.size(), bytes.data(), n, nullptr);
    libdeflate_free_decompressor(d);
    if (r != LIBDEFLATE_SUCCESS) return {};
    const fs::path path = testenv::TestFolder() / fs::path(name).stem();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(n));
    return path;
}

// The player answers a question with its first button, and one asked
// again at once (its first button showed him more) with the next.
class AnsweringPort : public testsupport::ForwardingPort {
public:
    using ForwardingPort::ForwardingPort;
    int ShowMessageBox(const MessageBoxRequest& request) override {
        if (request.type != kBoxThreeButtons) return ForwardingPort::ShowMessageBox(request);
        static constexpr int kButtons[] = {kAnswerYes, kAnswerNo, 2};
        asked_ = request.text == last_ ? asked_ + 1 : 0;
        last_ = request.text;
        return kButtons[asked_ % 3];
    }

private:
    std::string last_;
    int asked_ = 0;
};

std::string LenderName(CWorldData& w, int player) {
    const CPlayer* p = w.GetPlayer(player);
    const CClub* lender = p && p->m_LoanClub >= 0 ? w.GetClub(p->m_LoanClub) : nullptr;
    return lender ? lender->GetName() : std::string("(none)");
}

void LoadPlayAndSaveAgain(const EarlierSave& save) {
    testsupport::GameDriver game({kScotland});
    AnsweringPort port(game.Port());
    SetUserPort(&port);
    struct Restore {
        UserPort& inner;
        ~Restore() { SetUserPort(&inner); }
    } restore{game.Port()};
    const fs::path path = Unpacked(save.file);
    ASSERT_FALSE(path.empty()) << "unreadable fixture";
    ASSERT_EQ(CWorldData::LoadGame(path.string()), 1) << "the game " << save.release << " saved is refused";
    CWorldData& w = *GetWorldData();
    const int user = w.GetUserList().FindFirstWithManager();
    ASSERT_GE(user, 0);
    ASSERT_NE(w.GetUser(user)->GetClub(), nullptr);
    EXPECT_EQ(w.GetUser(user)->GetClub()->GetName(), save.humanClub);
    // No release before the sixth format saved a man's friendlies or his
    // league games for his club: the load counts none.
    int games = 0;
    for (const CPlayer* p : w.GetPlayerList().Slots())
        if (p) games += p->m_SeasonFriendlies + p->m_ClubLeagueAndFriendlyGames;
    if (save.format < 6) {
        EXPECT_EQ(games, 0);
    }
    // None saved a club's games of the season: each is what its
    // competitions hold.
    for (int c = 0; c < w.GetClubList().GetRealCount(); ++c)
        EXPECT_EQ(w.GetClub(c)->GetSeasonGames(), w.GetClub(c)->CountSeasonGamesInCompetitions()) << c;
    for (const EarlierLoan& loan : save.loans) {
        ASSERT_NE(w.GetPlayer(loan.player), nullptr);
        EXPECT_EQ(LenderName(w, loan.player), loan.lender) << "player " << loan.player;
    }

    // Each man goes back to his lender when the loan ends; the season
    // plays to its end under the day checks.
    std::vector<std::string> problems, wentBackTo(save.loans.size());
    testsupport::SeasonChecker season(w);
    const int seasonEnds = season.SeasonEnds();
    for (int day = 0; day < 400 && season.SeasonEnds() == seasonEnds; ++day)
        game.RunDays(1, [&](CWorldData& world) {
            testsupport::CheckWorldInvariants(world, problems);
            season.AfterDay(world, problems);
            for (size_t i = 0; i < save.loans.size(); ++i) {
                const CPlayer* p = world.GetPlayer(save.loans[i].player);
                if (wentBackTo[i].empty() && p && p->m_LoanClub < 0 && p->GetClub())
                    wentBackTo[i] = p->GetClub()->GetName();
            }
        });
    EXPECT_GT(season.SeasonEnds(), seasonEnds);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (size_t i = 0; i < save.loans.size(); ++i)
        EXPECT_EQ(wentBackTo[i], save.loans[i].lender) << "player " << save.loans[i].player;

    // Saved by this release (its read-back included) and loaded again.
    const std::vector<uint8_t> again = game.SavedGame();
    ASSERT_FALSE(again.empty()) << "the game played on is not saved";
    const fs::path next = testenv::TestFolder() / "again.qzs";
    std::ofstream(next, std::ios::binary)
        .write(reinterpret_cast<const char*>(again.data()), std::streamsize(again.size()));
    EXPECT_EQ(CWorldData::LoadGame(next.string()), 1);
}

TEST(EarlierSaves, EachLoadsPlaysASeasonAndSavesAgain) {
    for (const EarlierSave& save : kSaves) {
        SCOPED_TRACE(save.file);
        LoadPlayAndSaveAgain(save);
    }
}

// The fourth-format game holds back the words of a shield final lost for
// the next season's start: this release reads them as that one wrote them,
// and writes them back unchanged.
TEST(EarlierSaves, AMessageHeldBackByAnEarlierReleaseStaysAsItStands) {
    testsupport::GameDriver game({kScotland});
    const fs::path path = Unpacked("format4-75eddd3f.qzs.gz");
    ASSERT_FALSE(path.empty()) << "unreadable fixture";
    ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
    const auto held = [] {
        CWorldData& w = *GetWorldData();
        return w.GetUser(w.GetUserList().FindFirstWithManager())->GetDeferredMessage();
    };
    const CHumanManager::AdvisorMessage loaded = held();
    EXPECT_EQ(loaded.code, 210) << "a final lost";
    EXPECT_EQ(loaded.text1, "Scottish Challenge Shield");
    EXPECT_EQ(loaded.text2, "");
    EXPECT_EQ(loaded.id, -1);

    const std::vector<uint8_t> again = game.SavedGame();
    ASSERT_FALSE(again.empty());
    const fs::path next = testenv::TestFolder() / "held.qzs";
    std::ofstream(next, std::ios::binary)
        .write(reinterpret_cast<const char*>(again.data()), std::streamsize(again.size()));
    ASSERT_EQ(CWorldData::LoadGame(next.string()), 1);
    EXPECT_EQ(held().code, loaded.code);
    EXPECT_EQ(held().text1, loaded.text1);
    EXPECT_EQ(held().id, loaded.id);
}

}  // namespace
