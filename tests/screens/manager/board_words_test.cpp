// What the board's people say to a manager who is still in post, read on
// the hubs as a player reads them: a board that has lost all confidence, a
// club deep in debt and a manager ill with stress hear that his position is
// in danger, and none of them that he has been sacked. Only the board's
// real sacking by the balance rule says so, in its own box.
//
// A new game of Scotland: a manager joins a club and plays his days from
// the desk with Next Day, his matches played out on the match-day screen,
// each box answered as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "shell/screensinfo.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace boardwords {
namespace {

using platform::win::Point;
using platform::win::Rect;

constexpr uint8_t kBoardCountry = 150;  // Scotland
constexpr uint32_t kBoardManagerHub = 19410, kBoardClubHub = 19412, kBoardFinanceHub = 19414,
                   kBoardNextDay = 19423;
// The hubs whose advisors read the board's codes, and the men who read them.
constexpr uint8_t kBoardChairman = 7, kBoardFinancialDirector = 9, kBoardFansSecretary = 15;
constexpr int kBoardDoctor = 6;
constexpr uint8_t kLostConfidence = 76, kBreakingDown = 59, kDeepInDebt = 123;
constexpr unsigned kBalanceSackBox = 32923, kNoClubLine = 58530;
// What the chairman says of a manager ill with stress.
constexpr unsigned kHealthWorryText = 33962;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
bool Holds(const std::string& line, const std::string& words) {
    return Lower(line).find(Lower(words)) != std::string::npos;
}
// Words that say a manager's job has already been taken from him.
bool ClaimsASack(const std::string& line) {
    for (const char* w :
         {"been sacked", "sack you", "terminate your contract", "contract has been terminated",
          "you have been released", "been dismissed"})
        if (Holds(line, w)) return true;
    return false;
}

// Words that make his post hang on something: a consequence to come.
bool ThreatensHisPost(const std::string& line) {
    if (ClaimsASack(line)) return true;
    for (const char* w : {"your position", "in danger", "your contract", "think about your"})
        if (Holds(line, w)) return true;
    return false;
}

class BoardWords : public testsupport::UnattendedDaysTest {
protected:
    CHumanManager& User() { return *W().GetUser(0); }
    CManager& Boss() { return *W().GetManagerList().GetAt(User().GetManagerIndex()); }
    CDivision& Division(int d) { return *W().GetCountry(kBoardCountry)->GetDivision(d); }
    // A new game of Scotland whose manager joins the club at `position` of
    // the division's table, with the staff who read the board's codes.
    void NewGame(int division, int position) {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kBoardCountry});
        ASSERT_NO_FATAL_FAILURE(JoinAt(Division(division).GetClubIndexAtPosition(position)));
    }
    void JoinAt(int clubIndex) {
        ASSERT_NO_FATAL_FAILURE(Join(0, kBoardCountry, clubIndex));
        club = User().GetClub();
        for (uint8_t job : {kBoardChairman, kBoardFinancialDirector, kBoardFansSecretary}) {
            bool has = false;
            for (int i = 0; i < club->Staff().GetSize(); ++i)
                if (const CEmployee* e = club->Staff().GetAt(i); e && e->m_JobKind == job)
                    has = true;
            if (!has) club->HireNewEmployee(job);
        }
    }
    // The advisors call a balance below half the club's reference amount
    // deep in debt, the amount drawn anew each day from this least one up;
    // the board sacks its manager below its limit.
    double LeastReference(const CClub& c) {
        return c.GetPopularity()->m_BalanceBase / 100.0 * c.GetCountry()->GetWageFactor();
    }
    double RuinLine(const CClub& c) {
        return W().GetPopularityList().GetPercentValue(c.GetPopularityIndex(),
                                                       c.GetCountry()->GetWageFactor());
    }
    // Every match of his club ends in a heavy defeat, whatever was played.
    void LoseEveryMatch() {
        driver.onMinute = [this](CMatchPlay& e) {
            CFixture* f = e.GetFixture();
            if (!f) return;
            const bool home = W().GetMatchVars()->GetHomeClub() == club;
            uint8_t& against = home ? f->m_AwayGoals : f->m_HomeGoals;
            const uint8_t own = home ? f->m_HomeGoals : f->m_AwayGoals;
            against = std::max<uint8_t>(against, uint8_t(own + 3));
        };
    }
    // One day on as he plays it: Next Day, his matches played out on the
    // match-day screen.
    void PlayDay() {
        club->SelectTeam(5);
        User().ResetSelection();
        ASSERT_TRUE(ClickToolBarCommand(kBoardNextDay));
    }
    void ClickAt(Point onPage) {
        backend->Click(InMain(onPage), platform::win::MouseButton::Left, 20);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // A click on the row of the hub's staff list that holds `data`.
    bool ClickStaffRow(CListControl& list, uintptr_t data) {
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        for (int row = 0; page && row < list.GetRowCount(); ++row) {
            if (list.GetItemData(row) != data) continue;
            list.SetTopRow(row);
            Drain();
            const Rect r = list.WindowRect();
            for (int y = r.top; y < r.bottom; ++y)
                if (page->HitTestListRow(r.left + 40, y) == row) {
                    ClickAt({r.left + 40, y + 3});
                    return true;
                }
        }
        return false;
    }
    // What the advisor of the job says on the section's hub, his row clicked.
    std::vector<std::string> AdvisorLines(uint32_t section, int job) {
        EXPECT_TRUE(ClickToolBarCommand(section));
        auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        if (!hub || !hub->GetStaffList()) {
            ADD_FAILURE() << "the hub of section " << section;
            return {};
        }
        CListControl& list = *hub->GetStaffList();
        for (int r = 0; r < list.GetRowCount(); ++r) {
            const auto* e = reinterpret_cast<const CEmployee*>(list.GetItemData(r));
            if (!e || e->m_JobKind != job) continue;
            if (!ClickStaffRow(list, list.GetItemData(r))) break;
            EXPECT_TRUE(hub->GetAdvisor() && hub->GetAdvisor()->m_JobKind == job)
                << "the click chose him";
            return hub->GetAdvisorLines();
        }
        ADD_FAILURE() << "no advisor of job " << job << " on section " << section;
        return {};
    }
    // Every line of every advisor who reads the board's codes.
    std::vector<std::string> EveryReaderSays() {
        std::vector<std::string> all;
        for (auto [section, job] : {std::pair{kBoardClubHub, int(kBoardChairman)},
                                    std::pair{kBoardClubHub, int(kBoardFansSecretary)},
                                    std::pair{kBoardFinanceHub, int(kBoardFinancialDirector)},
                                    std::pair{kBoardManagerHub, kBoardDoctor}}) {
            const auto lines = AdvisorLines(section, job);
            all.insert(all.end(), lines.begin(), lines.end());
        }
        return all;
    }
    void ExpectNoSackClaimed(const std::vector<std::string>& said) {
        for (const std::string& line : said) EXPECT_FALSE(ClaimsASack(line)) << line;
    }
    std::vector<std::string> ChairmanSays() { return AdvisorLines(kBoardClubHub, kBoardChairman); }
    static bool SpeaksOfDanger(const std::vector<std::string>& said) {
        return std::any_of(said.begin(), said.end(), [](const std::string& l) {
            return Holds(l, "your position as manager is") && Holds(l, "danger");
        });
    }

    CClub* club = nullptr;
};

// A board that loses all confidence in a manager it keeps tells him his
// position is in danger, every day it is so, and never that he is sacked.
// The fall comes from defeats in his first ten games, before the board may
// judge him: he stays in post throughout.
TEST_F(BoardWords, ABoardThatHasLostConfidenceInAManagerInPostWarnsHimAndDoesNotSackHimInWords) {
    ASSERT_NO_FATAL_FAILURE(NewGame(0, 9));
    // A board of little faith, as a poor run of an earlier season leaves it.
    Boss().m_BoardConfidence = 34;
    LoseEveryMatch();
    StartAtDesk(0);
    int lostDays = 0, keptDays = 0, warnings = 0;
    for (int step = 0; step < 60 && lostDays < 3; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        ASSERT_TRUE(User().IsEmployed()) << "the board may not judge him before his eleventh game";
        if (!User().HasMessage(kLostConfidence)) {
            keptDays += Boss().m_BoardConfidence >= 31 ? 1 : 0;
            continue;
        }
        SCOPED_TRACE(testing::Message() << "day " << W().GetMatchDay() << ", board confidence "
                                        << int(Boss().m_BoardConfidence));
        EXPECT_LT(Boss().m_BoardConfidence, 31);
        const auto chairman = ChairmanSays();
        ExpectNoSackClaimed(chairman);
        ExpectNoSackClaimed(EveryReaderSays());
        // The confidence line stands behind the chairman's other news of a
        // day; when it shows, it warns.
        for (const std::string& l : chairman) {
            if (!Holds(l, "lost all confidence")) continue;
            EXPECT_TRUE(SpeaksOfDanger({l})) << l;
            ++warnings;
        }
        ++lostDays;
    }
    EXPECT_GT(keptDays, 0) << "his board's confidence fell below 31 while he played";
    EXPECT_EQ(lostDays, 3) << "the chairman was read on days the board had lost all confidence";
    EXPECT_GT(warnings, 0) << "his confidence line was read";
}

// A club deep in debt: its chairman and its Financial Director warn the
// manager, and neither says "sack you" while he is in post. When the debt
// passes the board's limit the board sacks him, in its own box, and he
// reads no club advisor after it.
TEST_F(BoardWords, OnlyTheBalanceRulesRealSackingSaysSoADeepDebtInPostIsAWarning) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kBoardCountry});
    // The club whose board's limit lies furthest below the advisors' "deep
    // in debt" on a day of its least reference amount.
    int chosen = -1;
    double room = 0;
    for (int d = 0; d < W().GetCountry(kBoardCountry)->GetDivisionCount(); ++d)
        for (int pos = 0; pos < Division(d).GetClubCount(); ++pos) {
            const CClub& c = *W().GetClub(Division(d).GetClubIndexAtPosition(pos));
            const double below = (-LeastReference(c) / 2 - RuinLine(c)) / LeastReference(c);
            if (below <= room) continue;
            room = below;
            chosen = Division(d).GetClubIndexAtPosition(pos);
        }
    ASSERT_GE(chosen, 0) << "a club may be deep in debt and not yet ruined";
    ASSERT_NO_FATAL_FAILURE(JoinAt(chosen));
    const double ruin = RuinLine(*club);
    // Held deep in debt, just above the board's limit, since the week began:
    // no loan is looked at and no sacking is due.
    const double deep = ruin * 0.98;
    ASSERT_LT(deep, -0.5 * LeastReference(*club))
        << "deep in debt on a day of the least reference amount";
    auto holdDeepInDebt = [&] {
        club->SetBankBalance(deep);
        club->SetWeekOpeningBalance(deep);
    };
    StartAtDesk(0);
    int warned = 0;
    for (int step = 0; step < 20 && warned < 2; ++step) {
        holdDeepInDebt();
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        ASSERT_TRUE(User().IsEmployed())
            << "balance " << club->GetBankBalance() << " above " << ruin;
        if (!User().HasMessage(kDeepInDebt)) continue;
        SCOPED_TRACE(testing::Message()
                     << "day " << W().GetMatchDay() << ", balance " << club->GetBankBalance());
        ExpectNoSackClaimed(EveryReaderSays());
        EXPECT_TRUE(SpeaksOfDanger(ChairmanSays()));
        ++warned;
    }
    EXPECT_EQ(warned, 2) << "the chairman was read while the club was deep in debt";
    EXPECT_FALSE(BoxSaid(platform::LoadString(kBalanceSackBox)));

    // Left to itself, the club's spending takes it past the board's limit
    // within days, and the day's business sacks him.
    CClub* former = club;
    for (int step = 0; step < 20 && User().IsEmployed(); ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        if (User().IsEmployed()) ExpectNoSackClaimed(EveryReaderSays());
    }
    EXPECT_FALSE(User().IsEmployed()) << "the balance rule sacked him";
    EXPECT_LT(former->GetManager(), 0);
    EXPECT_TRUE(BoxSaid(platform::LoadString(kBalanceSackBox)))
        << "the board's own box says he is sacked";
    // Out of work, the club's hub lists nobody to read; it says why.
    ASSERT_TRUE(ClickToolBarCommand(kBoardClubHub));
    auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->GetStaffList(), nullptr);
    EXPECT_EQ(hub->GetStaffList()->GetRowCount(), 0);
    const auto& lines = hub->GetAdvisorLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), platform::LoadString(kNoClubLine)),
              lines.end());
}

// Stress of 92 and more: the chairman worries for the manager's health;
// nothing in the game acts on his stress, so the board neither ends his
// contract nor puts his position in danger.
TEST_F(BoardWords, AManagerIllWithStressHearsOfHisHealthAndOfNoThreatToHisPost) {
    ASSERT_NO_FATAL_FAILURE(NewGame(0, 4));
    // Worn down, as a long run of defeats in an earlier season leaves him.
    Boss().m_Discontent = 96;
    StartAtDesk(0);
    const std::string chairmanWords = platform::LoadString(kHealthWorryText);
    int read = 0;
    for (int step = 0; step < 6; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        ASSERT_TRUE(User().IsEmployed());
        if (!User().HasMessage(kBreakingDown)) continue;
        SCOPED_TRACE(testing::Message()
                     << "day " << W().GetMatchDay() << ", stress " << int(Boss().m_Discontent));
        ExpectNoSackClaimed(EveryReaderSays());
        const auto chairman = ChairmanSays();
        EXPECT_NE(std::find(chairman.begin(), chairman.end(), chairmanWords), chairman.end())
            << testing::PrintToString(chairman);
        EXPECT_TRUE(Holds(chairmanWords, "health")) << "speaks of him: " << chairmanWords;
        EXPECT_FALSE(ThreatensHisPost(chairmanWords)) << chairmanWords;
        ++read;
    }
    EXPECT_GT(read, 0) << "the chairman was read while the manager was breaking down";
}

}  // namespace
}  // namespace boardwords
