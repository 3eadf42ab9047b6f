// vt_moneysoak [seasons] [countries]: a long career of the headless world,
// one line a season of the largest money figures seen on any day of it: the
// clubs' balances, loans, week's net and offers to a manager, the managers'
// weekly wages, living costs, savings and transfer sums, the players'
// wages, values, asking prices and signing-on demands, the staff's wages,
// the accounts and the transfer logs. Then the highest offer against its
// ceiling at a club with a manager and at a vacant one, the posts vacant at
// the season's end, the computer managers in work, and whether the game
// saved. Countries as vt_balance takes them ("all", the default; "default";
// ids). It reads the world and never changes it: the seasons are those of
// any other run of the same countries.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "balance/season_balance.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "support/game_driver.h"

namespace {

namespace fs = std::filesystem;

enum Figure {
    kBalance, kLoan, kWeekNet, kOffer, kManagerWage, kLivingCosts, kSavings, kManagerSums, kSeasonSums,
    kPlayerWage, kPlayerValue, kAskingPrice, kSigningDemand, kStaffWage, kAccounts, kTransferFee,
    kHeldOfCeiling, kVacantOfCeiling, kFigures
};
constexpr const char* kNames[kFigures] = {"balance", "loan", "weeknet", "offer", "mgrwage", "living",
                                          "savings", "mgrsums", "seasums", "plwage", "plvalue", "asking",
                                          "signing", "staffwg", "accounts", "fee", "held/ceil", "vac/ceil"};
static_assert(std::size(kNames) == kFigures);

struct Maxima {
    double v[kFigures] = {};
    void Note(Figure f, double x) { v[f] = std::max(v[f], std::fabs(x)); }
};

void MeasureClubs(CWorldData& w, Maxima& m) {
    CClubList& clubs = w.GetClubList();
    for (int i = 0; i < clubs.GetSize(); ++i) {
        const CClub* c = clubs.GetAt(i);
        if (!c) continue;
        m.Note(kBalance, c->GetBankBalance());
        m.Note(kLoan, c->GetLoan());
        m.Note(kWeekNet, c->GetWeekNet());
        m.Note(kOffer, c->GetManagerWage());
        m.Note(c->HasManager() ? kHeldOfCeiling : kVacantOfCeiling, c->GetManagerWage() / c->GetManagerOfferCeiling());
        const CEmployeeList& staff = c->Staff();
        for (int e = 0; e < staff.GetSize(); ++e)
            if (const CEmployee* em = staff.GetAt(e)) m.Note(kStaffWage, em->Person().GetWeeklyWage());
        if (const CAccountsItemList* a = c->GetAccounts())
            for (int k = 0; k < CAccountsItemList::kItems; ++k) m.Note(kAccounts, a->GetSeasonFigure(k));
        for (int t = 0; t < 2; ++t) {
            const CTransferHistoryList& h = c->TransferHistory(t);
            for (int k = 0; k < h.GetSize(); ++k) m.Note(kTransferFee, h.GetAt(k)->m_Fee);
        }
    }
}

void MeasurePeople(CWorldData& w, Maxima& m) {
    CManagerList& managers = w.GetManagerList();
    for (int i = 0; i < managers.GetSize(); ++i) {
        const CManager* mg = managers.GetAt(i);
        if (!mg) continue;
        m.Note(kManagerWage, mg->Person().GetWeeklyWage());
        m.Note(kLivingCosts, mg->m_LivingCosts);
        m.Note(kSavings, mg->m_Savings);
        for (const auto& h : mg->m_History) {
            m.Note(kManagerSums, h.m_Sales);
            m.Note(kManagerSums, h.m_Purchases);
        }
        m.Note(kSeasonSums, mg->m_SeasonSales);
        m.Note(kSeasonSums, mg->m_SeasonPurchases);
    }
    CPlayerList& players = w.GetPlayerList();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetAt(i);
        if (!p) continue;
        m.Note(kPlayerWage, p->Person().GetWeeklyWage());
        // At the largest wage factor a country may have.
        m.Note(kPlayerValue, p->GetAdjustedValue(255));
        m.Note(kAskingPrice, p->m_AskingPrice);
        m.Note(kSigningDemand, p->m_SigningOnDemand);
    }
}

struct Posts {
    int vacant = 0, managersInWork = 0;
};

Posts CountPosts(CWorldData& w) {
    Posts p;
    for (int i = 0; i < w.GetClubList().GetSize(); ++i)
        if (const CClub* c = w.GetClub(i); c && !c->HasManager()) ++p.vacant;
    for (int i = 0; i < w.GetManagerList().GetSize(); ++i)
        if (const CManager* m = w.GetManagerList().GetAt(i); m && !m->IsHuman() && m->IsEmployed()) ++p.managersInWork;
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    const int seasons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 45;
    const std::string countryArg = argc > 2 ? argv[2] : "";
    const fs::path scratch = fs::temp_directory_path() / "vt_moneysoak";
    fs::create_directories(scratch);
    // Saved games and the profile stay out of the user's folders.
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
    const char* gameDir = std::getenv("VT_GAME");
    testsupport::GameDriver game(balance::CountriesNamed(countryArg),
                                 gameDir && *gameDir ? gameDir : VT_GAME_DIR, scratch);
    std::printf("season");
    for (const char* n : kNames) std::printf(" %9s", n);
    std::printf("  vacant  in work  saved\n");
    for (int s = 1; s <= seasons; ++s) {
        Maxima m;
        game.RunSeason([&](CWorldData& w) {
            MeasureClubs(w, m);
            MeasurePeople(w, m);
        });
        const Posts posts = CountPosts(game.World());
        const bool saved = game.World().SaveGame((scratch / "soak.qzs").string());
        std::printf("%6d", s);
        for (double x : m.v) std::printf(" %9.3g", x);
        std::printf("  %6d  %7d  %s\n", posts.vacant, posts.managersInWork, saved ? "yes" : "NO");
        std::fflush(stdout);
    }
    return 0;
}
