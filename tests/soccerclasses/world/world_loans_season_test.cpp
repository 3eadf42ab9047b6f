// A loan that runs over the season end: a human manager's club borrows a
// reserve from the club that goes down and from the club that goes up, the
// season ends and moves both to other places in the club list, the game is
// saved and loaded, and when each loan ends the man goes back to the club
// that lent him, which no longer counts him as out on loan.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/test_env.h"

namespace {

constexpr uint8_t kLoanCountry = 150;  // two divisions: one club goes down, one up

struct Loan {
    const char* what;
    std::string lender;  // clubs are named: indexes move, pointers die at a load
    int player = -1;
    int lenderOutBefore = 0;
    int lenderDivisionBefore = -1;
};

class LoansOverTheSeasonEnd : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kLoanCountry});
    }
    // A new manager in user slot 0 joins a club, as the game's joining does.
    void HumanJoins(int club) {
        CHumanManager& user = *W().GetUser(0);
        user.SetManager(W().GetManagerList().AddManager(*W().GetCountry(kLoanCountry)));
        W().RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
        user.JoinClub(club);
        borrower = W().GetClub(club)->GetName();
    }
    CWorldData& W() { return game->World(); }
    CClub& Named(const std::string& name) {
        const int i = W().GetClubList().FindByName(name);
        EXPECT_NE(i, 65535) << name;
        return *W().GetClub(i);
    }
    void Day() {
        game->RunDays(1, [&](CWorldData& w) {
            testsupport::CheckWorldInvariants(w, problems);
            season->AfterDay(w, problems);
        });
    }
    // The next day step is the country's season end: every league match
    // is played, the tables are final.
    bool SeasonEndsNext() {
        return W().GetMatchDay() + 1 == W().GetCountry(kLoanCountry)->GetSeasonEndDay();
    }
    // A young reserve of the club who can go on loan and whose contract
    // outlasts the season end.
    int Reserve(const CClub& club) {
        for (int s = kSquadSlots - 1; s >= 11; --s) {
            const uint16_t id = club.GetPlayerId(s);
            const CPlayer* p = W().GetPlayer(id == kEmptySlot ? -1 : id);
            if (p && !p->IsOnLoan() && !p->IsInjured() && p->Person().GetContractYears() >= 2 && p->GetAge() < 28 &&
                p->Person().GetStatus() != CPerson::kStatusRetiring)
                return id;
        }
        return -1;
    }
    void SaveAndLoad(const char* file) {
        const std::vector<uint8_t> bytes = game->SavedGame();
        ASSERT_FALSE(bytes.empty());
        const std::filesystem::path path = testenv::TestFolder() / file;
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        ASSERT_EQ(CWorldData::LoadGame(path.string()), 1);
        season = std::make_unique<testsupport::SeasonChecker>(W());
    }

    std::unique_ptr<testsupport::GameDriver> game;
    std::unique_ptr<testsupport::SeasonChecker> season;
    std::vector<std::string> problems;
    std::string borrower;
};

TEST_F(LoansOverTheSeasonEnd, ABorrowedManGoesBackToTheClubThatLentHimWhereverItNowPlays) {
    season = std::make_unique<testsupport::SeasonChecker>(W());
    for (int day = 0; !SeasonEndsNext() && day < 400; ++day) Day();
    ASSERT_TRUE(SeasonEndsNext());
    ASSERT_EQ(season->SeasonEnds(), 0);
    const CCountry& country = *W().GetCountry(kLoanCountry);
    const CDivision& top = *country.GetDivision(0);
    const CDivision& second = *country.GetDivision(1);
    // The borrower stays where he is: the middle of the top division.
    HumanJoins(top.GetClubIndexAtPosition(4));
    ASSERT_TRUE(Named(borrower).IsHumanManaged());
    Loan loans[] = {{"relegated lender", W().GetClub(top.GetBottomClubIndex())->GetName()},
                    {"promoted lender", W().GetClub(second.GetClubIndexAtPosition(0))->GetName()}};
    for (Loan& loan : loans) {
        SCOPED_TRACE(loan.what);
        ASSERT_NE(loan.lender, borrower);
        CClub& lender = Named(loan.lender);
        loan.player = Reserve(lender);
        ASSERT_GE(loan.player, 0);
        loan.lenderOutBefore = lender.GetPlayersOutsideSlots();
        loan.lenderDivisionBefore = lender.GetDivisionIndex();
        Named(borrower).BorrowPlayer(lender, static_cast<uint16_t>(loan.player), 8);
        ASSERT_TRUE(W().GetPlayer(loan.player)->IsOnLoan());
        ASSERT_EQ(W().GetPlayer(loan.player)->GetClub(), &Named(borrower));
    }

    for (int day = 0; season->SeasonEnds() == 0 && day < 100; ++day) Day();
    ASSERT_EQ(season->SeasonEnds(), 1);
    for (const Loan& loan : loans) {
        SCOPED_TRACE(loan.what);
        ASSERT_NE(W().GetPlayer(loan.player), nullptr);
        const CPlayer& p = *W().GetPlayer(loan.player);
        ASSERT_TRUE(p.IsOnLoan()) << "eight weeks outlast the season end";
        EXPECT_NE(Named(loan.lender).GetDivisionIndex(), loan.lenderDivisionBefore) << "the lender changed division";
        ASSERT_GE(p.m_LoanClub, 0);
        EXPECT_EQ(W().GetClub(p.m_LoanClub)->GetName(), loan.lender) << "he is still the lender's man";
    }

    SaveAndLoad("loans.qzs");
    auto onLoan = [&](const Loan& loan) {
        const CPlayer* p = W().GetPlayer(loan.player);
        return p && p->IsOnLoan();
    };
    for (int day = 0; day < 60 && (onLoan(loans[0]) || onLoan(loans[1])); ++day) Day();
    for (const Loan& loan : loans) {
        SCOPED_TRACE(loan.what);
        ASSERT_NE(W().GetPlayer(loan.player), nullptr);
        const CPlayer& p = *W().GetPlayer(loan.player);
        ASSERT_FALSE(p.IsOnLoan());
        EXPECT_EQ(p.m_LoanClub, -1);
        ASSERT_NE(p.GetClub(), nullptr);
        EXPECT_EQ(p.GetClub()->GetName(), loan.lender) << "back at the club that lent him";
        EXPECT_EQ(Named(loan.lender).GetPlayersOutsideSlots(), loan.lenderOutBefore) << "no man left out on loan";
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
