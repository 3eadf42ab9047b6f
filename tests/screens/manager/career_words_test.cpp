// What a manager reads after the events of his first weeks, as the pages
// show it: the bank manager on a new game's savings and on an overdraft,
// the assistant and the fans after friendlies and the opening game, the
// coaches' reports, the chairman's cup lines, the fanzine on each kind of
// transfer, a borrowed man's own words, a bid between two managers and the
// stadium's floodlights.
//
// A new game of Scotland: a manager joins a club of its top division and
// plays his days from the desk, RESULT on his match days and Next Day on
// the others, each box answered as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "screens/club/stadiumscreen.h"
#include "screens/club/standplan.h"
#include "screens/manager/managerscreen.h"
#include "screens/player/playerscreen.h"
#include "screens/sectionhub.h"
#include "screens/squad/youthscreen.h"
#include "shell/screenglobals.h"
#include "shell/screensinfo.h"
#include "shell/stadiumparts.h"
#include "soccerclasses/career/advisorwords.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/market/transfernegotiation.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "support/open_page.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace careerwords {
namespace {

using platform::win::Point;
using platform::win::Rect;

constexpr uint8_t kScotland = 150;
constexpr uint32_t kManagerHub = 19410, kSquadSection = 19411, kClubSection = 19412, kPlayerSection = 19413,
                   kFixturesSection = 19415, kNextDay = 19423, kResult = 19431;
// The contacts' job kinds: the chairman, the fan on the fixtures' hub, the
// fans' secretary and the fanzine's editor.
constexpr uint8_t kChairman = 7, kFan = 8, kFansSecretary = 15, kFanzine = 16;

std::string S(unsigned id) { return platform::LoadString(id); }
bool Says(const std::string& line, const std::string& words) {
    std::string a = line, b = words;
    for (char& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a.find(b) != std::string::npos;
}
bool SaysAny(const std::string& line, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return Says(line, w); });
}
// A word said twice running ("Cup Cup", "Division division").
bool RepeatsAWord(const std::string& line) {
    std::vector<std::string> words;
    std::string w;
    for (char c : line + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    for (size_t i = 1; i < words.size(); ++i)
        if (words[i] == words[i - 1]) return true;
    return false;
}

class CareerWords : public testsupport::UnattendedDaysTest {
protected:
    CDivision& Top() { return *W().GetCountry(kScotland)->GetDivision(0); }
    CHumanManager& User() { return *W().GetUser(0); }
    CManager& Boss() { return *W().GetManagerList().GetAt(User().GetManagerIndex()); }
    // A new game of Scotland whose manager joins the club at `position` of
    // the top division's table.
    void NewGame(int position) {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotland});
        ASSERT_NO_FATAL_FAILURE(Join(0, kScotland, Top().GetClubIndexAtPosition(position)));
        club = User().GetClub();
    }
    bool HasStaff(uint8_t job) const {
        for (int i = 0; i < club->Staff().GetSize(); ++i)
            if (const CEmployee* e = club->Staff().GetAt(i); e && e->m_JobKind == job) return true;
        return false;
    }
    void Hire(uint8_t job) {
        if (!HasStaff(job)) club->HireNewEmployee(job);
        ASSERT_TRUE(HasStaff(job));
    }
    // One day on as he plays it: RESULT on his match day, else Next Day.
    void PlayDay() {
        club->SelectTeam(5);
        User().ResetSelection();
        ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kResult : kNextDay));
    }
    void ClickAt(Point onPage, bool twice = false) {
        const Point at = InMain(onPage);
        backend->Click(at, platform::win::MouseButton::Left, 20);
        if (twice) backend->Click(at, platform::win::MouseButton::Left, 60);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // A click (or a double click) on the row of `list` whose data is `data`,
    // scrolled into view.
    bool ClickRowOf(CListControl& list, uintptr_t data, bool twice = false) {
        auto* page = dynamic_cast<CScreensInfo*>(manager->GetCurrentPage());
        for (int row = 0; page && row < list.GetRowCount(); ++row) {
            if (list.GetItemData(row) != data) continue;
            list.SetTopRow(row);
            Drain();
            const Rect r = list.WindowRect();
            for (int y = r.top; y < r.bottom; ++y)
                if (page->HitTestListRow(r.left + 40, y) == row) {
                    ClickAt({r.left + 40, y + 3}, twice);
                    return true;
                }
        }
        return false;
    }
    void ClickButton(const CXButton& b) {
        const Rect r = b.WindowRect();
        ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    // The section's hub, from the tool bar.
    CSectionHub* Hub(uint32_t section) {
        EXPECT_TRUE(ClickToolBarCommand(section));
        auto* hub = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        EXPECT_TRUE(hub && hub->GetStaffList()) << "the hub of section " << section;
        return hub && hub->GetStaffList() ? hub : nullptr;
    }
    static uintptr_t RowOfJob(CListControl& list, uint8_t job) {
        for (int r = 0; r < list.GetRowCount(); ++r)
            if (const auto* e = reinterpret_cast<const CEmployee*>(list.GetItemData(r)); e && e->m_JobKind == job)
                return list.GetItemData(r);
        return 0;
    }
    // What the advisor of the job says on the section's hub, his row clicked.
    std::vector<std::string> AdvisorSays(uint32_t section, uint8_t job) {
        CSectionHub* hub = Hub(section);
        if (!hub) return {};
        const uintptr_t row = RowOfJob(*hub->GetStaffList(), job);
        if (!row || !ClickRowOf(*hub->GetStaffList(), row)) {
            ADD_FAILURE() << "no advisor of job " << int(job) << " on section " << section;
            return {};
        }
        return hub->GetAdvisorLines();
    }
    // Player Comment pressed on the person page on display.
    std::vector<std::string> PressPlayerComment() {
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        if (!page || page->GetPage() != 60) {
            ADD_FAILURE() << "the person page";
            return {};
        }
        const CXButton* b = page->GetPageButton(CPlayerScreen::kFirstPanelButton + CPlayerScreen::kPlayerComment);
        if (!b || !b->IsEnabled()) {
            ADD_FAILURE() << "Player Comment";
            return {};
        }
        ClickButton(*b);
        EXPECT_EQ(page->GetSubPage(), CPlayerScreen::kPlayerComment);
        return page->GetPersonPanelLines();
    }
    // A man of the staff: his page opened by a double click on his row of
    // the section's hub, and Player Comment pressed.
    std::vector<std::string> StaffComments(uint32_t section, uint8_t job) {
        CSectionHub* hub = Hub(section);
        if (!hub) return {};
        const uintptr_t row = RowOfJob(*hub->GetStaffList(), job);
        if (!row || !ClickRowOf(*hub->GetStaffList(), row, true)) {
            ADD_FAILURE() << "no man of job " << int(job) << " on section " << section;
            return {};
        }
        return PressPlayerComment();
    }
    // A man's own words: his page opened as a double click on him opens it.
    std::vector<std::string> OwnWords(const CPlayer& man) {
        manager->OpenPersonPage(reinterpret_cast<intptr_t>(&man), 0);
        Drain();
        return PressPlayerComment();
    }
    std::vector<CHumanManager::AdvisorMessage> Inbox(uint8_t first, uint8_t last) {
        std::vector<CHumanManager::AdvisorMessage> out;
        for (const auto& m : User().GetInbox())
            if (m.code >= first && m.code <= last) out.push_back(m);
        return out;
    }
    int ClubIndex(const CClub& c) { return W().GetClubList().GetIndex(&c); }

    CClub* club = nullptr;
};

// ---- The bank manager ----------------------------------------------------------

// A new game's savings start at nothing, and nothing is no overdraft: the
// bank manager finds the account in good order, never "in order again".
TEST_F(CareerWords, ANewGamesAccountIsInGoodOrderNotInOrderAgain) {
    ASSERT_NO_FATAL_FAILURE(NewGame(3));
    StartAtDesk(0);
    int good = 0;
    for (int step = 0; step < 22; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        const auto said = AdvisorSays(kManagerHub, CManagerScreen::kBankManager);
        SCOPED_TRACE(testing::Message() << "day " << W().GetMatchDay() << ", savings " << Boss().m_Savings
                                        << " after " << Boss().m_PreviousSavings);
        EXPECT_EQ(std::count(said.begin(), said.end(), S(32965)), 0) << testing::PrintToString(said);
        good += static_cast<int>(std::count(said.begin(), said.end(), S(32966)));
    }
    EXPECT_GT(Boss().m_Savings, 0);
    EXPECT_GT(good, 0) << "an account in credit is in good order";
}

// A manager overdrawn stays overdrawn for some weeks while his wage pays it
// off. Each day the bank manager says so, with the sum, until his account
// is back in credit, which is "in order again". (No day of today's game
// overdraws an employed manager: one out of work who would be is out of
// the game. His savings are set as an earlier game could leave them.)
TEST_F(CareerWords, AnAccountStillOverdrawnHearsAnOverdraftUntilItIsInOrderAgain) {
    ASSERT_NO_FATAL_FAILURE(NewGame(5));
    // Overdrawn this week by a week's wage.
    Boss().m_Savings = -static_cast<int32_t>(Boss().Person().GetWeeklyWage());
    Boss().m_PreviousSavings = 0;
    StartAtDesk(0);
    int stillOverdrawn = 0, inOrderAgain = 0;
    for (int step = 0; step < 120 && !inOrderAgain; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        const int32_t savings = Boss().m_Savings, before = Boss().m_PreviousSavings;
        const auto said = AdvisorSays(kManagerHub, CManagerScreen::kBankManager);
        SCOPED_TRACE(testing::Message() << "day " << W().GetMatchDay() << ", savings " << savings << " after "
                                        << before << ": " << testing::PrintToString(said));
        EXPECT_EQ(std::count(said.begin(), said.end(), S(32966)), savings >= 0 && before >= 0 ? 1 : 0);
        if (savings < 0) {
            stillOverdrawn += before < 0 ? 1 : 0;
            const std::string sum = club->FormatMoney(-static_cast<double>(savings));
            int lines = 0;
            for (unsigned text : {32961u, 32962u, 32963u})
                lines += static_cast<int>(std::count(said.begin(), said.end(), platform::FormatMessageId(text, {sum})));
            EXPECT_EQ(lines, 1) << "an overdrawn account hears of its overdraft";
        } else if (before < 0) {
            EXPECT_EQ(std::count(said.begin(), said.end(), S(32965)), 1);
            ++inOrderAgain;
        }
    }
    EXPECT_GT(stillOverdrawn, 2) << "weeks overdrawn after the first were read";
    EXPECT_EQ(inOrderAgain, 1);
}

// ---- The games before the season and the first -----------------------------

// The code a club's manager is given for a friendly's result: rows won,
// lost, level; columns the two clubs close in size, his club the smaller,
// his club the bigger (a lower popularity index is a bigger club).
uint8_t FriendlyCode(int goalsFor, int goalsAgainst, int ownIndex, int otherIndex) {
    constexpr uint8_t kCodes[3][3] = {{214, 213, 215}, {217, 216, 218}, {220, 219, 221}};
    const int row = goalsFor > goalsAgainst ? 0 : goalsFor < goalsAgainst ? 1 : 2;
    const int column = std::abs(ownIndex - otherIndex) < 10 ? 0 : ownIndex > otherIndex ? 1 : 2;
    return kCodes[row][column];
}

// Words of a game still to come, which no line after a game may hold.
bool SpeaksOfAGameToCome(const std::string& line) {
    return SaysAny(line, {"coming up", "today", "upon us", " next, ", "will give", "should help", "will help",
                          "everybody looks for"});
}

// After each friendly and after the opening game the assistant (his page,
// Player Comment) and the fixtures' fan (the Fixtures hub) speak of the game
// as played and of its result, and each club is given the code of its own
// side: a draw held against a bigger club is not one drawn against a
// smaller one.
TEST_F(CareerWords, AfterTheFriendliesAndTheOpeningGameTheyTalkOfTheGamePlayed) {
    ASSERT_NO_FATAL_FAILURE(NewGame(5));
    ASSERT_NO_FATAL_FAILURE(Hire(CBasicEmployee::kAssistantManager));
    // The four friendly days, each against a club of another size: the
    // biggest and the smallest of the country's clubs first.
    const int own = ClubIndex(*club);
    std::vector<int> opponents;
    {
        std::vector<int> clubs;
        for (int d = 0; d < W().GetCountry(kScotland)->GetDivisionCount(); ++d) {
            const CDivision* div = W().GetCountry(kScotland)->GetDivision(d);
            for (int p = 0; p < div->GetClubCount(); ++p)
                if (div->GetClubIndexAtPosition(p) != own) clubs.push_back(div->GetClubIndexAtPosition(p));
        }
        std::sort(clubs.begin(), clubs.end(), [&](int a, int b) {
            return W().GetClub(a)->GetPopularityIndex() < W().GetClub(b)->GetPopularityIndex();
        });
        opponents = {clubs.front(), clubs.back(), clubs[clubs.size() / 2], clubs[1]};
    }
    std::vector<int> days;
    for (int slot = 0; slot < 4; ++slot) {
        const int day = club->GetFriendlyDay(slot);
        ASSERT_GT(day, W().GetMatchDay());
        ASSERT_TRUE(W().GetClubList().ArrangeFriendly(day, own, opponents[size_t(slot)])) << slot;
        days.push_back(day);
    }
    StartAtDesk(0);
    const int firstLeagueGame = [&] {
        for (int d = W().GetMatchDay(); d < 106; ++d) {
            CFixtureInfo info;
            if (club->GetLeagueFixture(info, d) == 1) return d;
        }
        return -1;
    }();
    ASSERT_GT(firstLeagueGame, days.back());
    int friendliesRead = 0;
    bool openingRead = false;
    for (int step = 0; step < 20 && !openingRead; ++step) {
        const int today = W().GetMatchDay();
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        std::vector<CHumanManager::AdvisorMessage> played = Inbox(213, 221);
        for (const auto& m : Inbox(225, 227)) played.push_back(m);
        if (played.empty()) continue;
        ASSERT_EQ(played.size(), 1u) << "one game a day";
        const auto& m = played[0];
        SCOPED_TRACE(testing::Message() << "day " << today << ", code " << int(m.code) << " against " << m.text1);
        const auto assistant = StaffComments(kSquadSection, CBasicEmployee::kAssistantManager);
        const auto fan = AdvisorSays(kFixturesSection, kFan);
        if (m.code <= 221) {
            const CFixture* friendly = nullptr;
            const CFriendlyMatchList& list = W().GetFriendlyMatchList();
            for (int i = 0; i < list.GetSize(); ++i)
                if (list.GetMatchDay(i) == today && list.GetAt(i)->IsClubInvolved(own)) friendly = list.GetAt(i);
            ASSERT_NE(friendly, nullptr);
            const bool home = friendly->m_Home == own;
            const int other = home ? friendly->m_Away : friendly->m_Home;
            const int goalsFor = home ? friendly->m_HomeGoals : friendly->m_AwayGoals;
            const int goalsAgainst = home ? friendly->m_AwayGoals : friendly->m_HomeGoals;
            EXPECT_EQ(m.code, FriendlyCode(goalsFor, goalsAgainst, club->GetPopularityIndex(),
                                           W().GetClub(other)->GetPopularityIndex()))
                << goalsFor << "-" << goalsAgainst << ", sizes " << int(club->GetPopularityIndex()) << " and "
                << int(W().GetClub(other)->GetPopularityIndex());
            ++friendliesRead;
        } else {
            EXPECT_EQ(today, firstLeagueGame);
            openingRead = true;
        }
        // The assistant's line of the game and the fan's.
        const std::string line = m.code <= 221 ? S(33273 + (m.code - 213u)) : S(33282 + (m.code - 225u));
        ASSERT_EQ(std::count(assistant.begin(), assistant.end(), line), 1) << testing::PrintToString(assistant);
        const unsigned fansText = m.code <= 221 ? 33255 + (m.code - 212u) : 33267 + (m.code - 225u);
        const std::string fans = platform::FormatMessageId(fansText, {m.text1});
        ASSERT_EQ(std::count(fan.begin(), fan.end(), fans), 1) << testing::PrintToString(fan);
        const int row = m.code <= 221 ? (m.code - 213) / 3 : m.code - 225;
        for (const std::string& said : {line, fans}) {
            SCOPED_TRACE(said);
            EXPECT_FALSE(SpeaksOfAGameToCome(said));
            if (row == 0) {
                EXPECT_TRUE(SaysAny(said, {"won", "win", "beat", "beating", "saw off", "better of"}));
            } else if (row == 1) {
                EXPECT_TRUE(SaysAny(said, {"lost", "losing", "lose", "defeat"}));
            } else {
                EXPECT_TRUE(SaysAny(said, {"draw", "level", "held", "holding"}));
            }
        }
        if (m.code > 221) {
            EXPECT_TRUE(SaysAny(line, {"opening game", "first game"}));
        }
    }
    EXPECT_EQ(friendliesRead, 4);
    EXPECT_TRUE(openingRead);
}

// ---- The coaches and the chairman over the first weeks ----------------------

// The coaches' reports name the man with one blank after his name, on the
// Squad hub and on the coach's own page; the chairman's and the fans'
// cup lines name the cup once, not "Scotland League Cup Cup".
TEST_F(CareerWords, CoachesReportsAndCupLinesReadAsSentences) {
    ASSERT_NO_FATAL_FAILURE(NewGame(0));
    ASSERT_NO_FATAL_FAILURE(Hire(CBasicEmployee::kHeadCoach));
    ASSERT_NO_FATAL_FAILURE(Hire(CBasicEmployee::kYouthCoach));
    StartAtDesk(0);
    int reports = 0, cupLines = 0;
    bool heard[2] = {false, false}, quarterFinal = false;
    for (int step = 0; step < 90 && (reports < 2 || !quarterFinal); ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        SCOPED_TRACE(testing::Message() << "day " << W().GetMatchDay());
        for (uint8_t job : {CBasicEmployee::kHeadCoach, CBasicEmployee::kYouthCoach}) {
            const bool head = job == CBasicEmployee::kHeadCoach;
            const auto notes = Inbox(head ? 42 : 64, head ? 43 : 65);
            bool& done = heard[head ? 0 : 1];
            if (notes.empty() || done) continue;
            done = true;
            const auto hub = AdvisorSays(kSquadSection, job);
            const auto page = StaffComments(kSquadSection, job);
            for (const auto& n : notes) {
                ASSERT_EQ(n.text2.rfind(' ', 0), 0u) << "a report is written to follow a name: " << n.text2;
                const std::string sentence = n.text1 + n.text2;
                for (const auto* lines : {&hub, &page}) {
                    EXPECT_EQ(std::count(lines->begin(), lines->end(), sentence), 1) << testing::PrintToString(*lines);
                    for (const std::string& l : *lines) EXPECT_EQ(l.find(n.text1 + "  "), std::string::npos) << l;
                }
            }
            ++reports;
        }
        const auto cups = Inbox(13, 23);
        if (cups.empty()) continue;
        const auto chairman = AdvisorSays(kClubSection, kChairman);
        const auto fan = AdvisorSays(kFixturesSection, kFan);
        for (const auto& m : cups) {
            SCOPED_TRACE(testing::Message() << "code " << int(m.code) << " of " << m.text1);
            if (m.code == 18 || m.code == 21) continue;  // draws the chairman keeps to himself
            EXPECT_EQ(m.text1.find("Final"), std::string::npos) << "the cup's name, not the round's";
            if (m.code != 15) continue;
            quarterFinal = true;
            const std::string said = FormatAdvisorMessageId(
                Top().IsTopDivision() ? 33031 : 33040, m.text1, "", "");
            EXPECT_EQ(std::count(chairman.begin(), chairman.end(), said), 1) << testing::PrintToString(chairman);
            EXPECT_TRUE(Says(said, "quarter-finals of the " + m.text1 + ".")) << said;
        }
        for (const auto* lines : {&chairman, &fan})
            for (const std::string& l : *lines) {
                if (!Says(l, "cup")) continue;
                ++cupLines;
                EXPECT_FALSE(RepeatsAWord(l)) << l;
                EXPECT_FALSE(Says(l, "Final Cup")) << l;
            }
    }
    EXPECT_EQ(reports, 2);
    EXPECT_GE(cupLines, 2);
    EXPECT_TRUE(quarterFinal) << "the club reached a quarter-final";
}

// ---- Transfers -----------------------------------------------------------------

// The fanzine's line on each kind of transfer, as the Player hub shows it
// when its editor's row is clicked: what happened, in words that fit it.
TEST_F(CareerWords, TheFanzineSaysWhatEachTransferWas) {
    ASSERT_NO_FATAL_FAILURE(NewGame(4));
    StartAtDesk(0);
    club->SetBankBalance(1e9);
    club->SetBudgetPercentage(100);
    const int own = ClubIndex(*club);
    // The other clubs of his division, computer clubs all, with money to spend.
    std::vector<CClub*> others;
    for (int p = 0; p < Top().GetClubCount(); ++p)
        if (Top().GetClubIndexAtPosition(p) != own) others.push_back(W().GetClub(Top().GetClubIndexAtPosition(p)));
    for (CClub* o : others) o->SetBankBalance(1e9);
    // A man of ours below thirty, not on loan.
    auto ourMan = [&]() -> CPlayer* {
        for (int s = 0; s < 30; ++s)
            if (CPlayer* p = W().GetPlayer(club->GetPlayerId(s)); p && !p->IsOnLoan() && p->GetAge() < 30) return p;
        return nullptr;
    };
    auto byFee = [&](bool dear) -> CPlayer* {
        CPlayer* best = nullptr;
        for (int s = 0; s < 30; ++s)
            if (CPlayer* p = W().GetPlayer(club->GetPlayerId(s)); p && !p->IsOnLoan() && p->GetAge() < 32) {
                const double fee = p->GetTransferFee(*club->GetCountry());
                if (fee > 0 && (!best || (fee > best->GetTransferFee(*club->GetCountry())) == dear)) best = p;
            }
        return best;
    };
    auto dearest = [&] { return byFee(true); };
    auto cheapest = [&] { return byFee(false); };
    auto theirMan = [&](CClub& from) -> CPlayer* {
        for (int s = 29; s >= 0; --s)
            if (CPlayer* p = W().GetPlayer(from.GetPlayerId(s)); p && !p->IsOnLoan() && p->GetAge() < 30) return p;
        return nullptr;
    };
    auto settle = [](CPlayer& p) {
        p.Person().SetWeeksAtClub(40);
        p.Person().SetContractYears(3);
        p.RemoveFromTransferList();
    };
    // A bid put to him in a box is accepted; a deal's contract page is signed.
    std::string bidFor;
    boxButton = [&](const CUserMessageBoxDlg& box) {
        return !bidFor.empty() && box.ShownText().find(bidFor) != std::string::npos ? 0 : -1;
    };
    // Make Contract Offer with the terms he asks, then again to leave the
    // talks he agreed to.
    bool talked = false;
    onPage = [&] {
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        CXButton* make = page && page->GetPage() == 62 && !talked ? PageButton({515}) : nullptr;
        if (!make) return false;
        talked = true;
        const Rect r = make->WindowRect();
        const Point at = InMain(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        backend->Click(at, platform::win::MouseButton::Left, 100);
        backend->Click(at, platform::win::MouseButton::Left, 1000);
        return true;
    };
    // A bid of ours for a man, agreed, then his terms signed on the day's decision.
    auto buy = [&](CClub& from, CPlayer& man, double fee) {
        talked = false;
        bidFor = man.GetName();
        User().GetNegotiations().Add(CClub::FindWorldIndex(man), fee, ClubIndex(from), 0, 1);
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        ASSERT_EQ(man.GetClub(), club) << "signed";
    };
    auto sell = [&](CPlayer& man, CClub& to) {
        bidFor = man.GetName();
        ASSERT_TRUE(to.ApproachForPlayer(static_cast<uint32_t>(CClub::FindWorldIndex(man)), own));
        ASSERT_EQ(man.GetClub(), &to) << "sold";
    };

    struct Case {
        const char* what;
        uint8_t code;
        // Gives the man it was about and his name, taken before a release or a
        // retirement takes him out of the world.
        std::function<void(CPlayer*&, std::string&)> event;
        std::vector<const char*> says, never;
    };
    const double recordPaid = club->Records().GetRecordFeePaid();
    std::vector<Case> cases = {
        {"a record sale", 88,
         [&](CPlayer*& man, std::string& name) {
             man = dearest();
             name = man->GetName();
             settle(*man);
             ASSERT_GT(man->GetTransferFee(*club->GetCountry()), club->Records().GetRecordFeeReceived())
                 << "he would bring a record";
             ASSERT_NO_FATAL_FAILURE(sell(*man, *others[0]));
         },
         {"record"},
         {"cheap", "loan", "join"}},
        {"a sale", 86,
         [&](CPlayer*& man, std::string& name) {
             man = cheapest();
             name = man->GetName();
             settle(*man);
             ASSERT_LT(man->GetTransferFee(*club->GetCountry()), club->Records().GetRecordFeeReceived());
             ASSERT_NO_FATAL_FAILURE(sell(*man, *others[1]));
         },
         {"sold"},
         {"record", "loan", "join", "welcome"}},
        {"a record purchase", 89,
         [&](CPlayer*& man, std::string& name) {
             man = theirMan(*others[2]);
             name = man->GetName();
             settle(*man);
             ASSERT_NO_FATAL_FAILURE(buy(*others[2], *man, std::max(recordPaid, 1e6) * 2));
         },
         {"record"},
         {"move on", "loan", "leave"}},
        {"a purchase", 87,
         [&](CPlayer*& man, std::string& name) {
             man = theirMan(*others[3]);
             name = man->GetName();
             settle(*man);
             ASSERT_NO_FATAL_FAILURE(buy(*others[3], *man, 1000));
         },
         {"signed"},
         {"record", "loan", "leave", "missed"}},
        {"a man released", 90,
         [&](CPlayer*& man, std::string& name) {
             man = ourMan();
             name = man->GetName();
             man->Person().SetAge(25);
             club->ReleasePlayer(static_cast<uint16_t>(CClub::FindWorldIndex(*man)), 0);
         },
         {"released"},
         {"joined", "welcome", "money"}},
        {"a man retired", 91,
         [&](CPlayer*& man, std::string& name) {
             man = ourMan();
             name = man->GetName();
             man->Person().SetAge(37);
             club->ReleasePlayer(static_cast<uint16_t>(CClub::FindWorldIndex(*man)), 0);
         },
         {"retire"},
         {"money", "joined", "welcome"}},
        {"a man borrowed", 92,
         [&](CPlayer*& man, std::string& name) {
             man = theirMan(*others[4]);
             name = man->GetName();
             club->BorrowPlayer(*others[4], static_cast<uint16_t>(CClub::FindWorldIndex(*man)), 6);
         },
         {"on loan"},
         {"out on loan", "leave"}},
        {"a man lent", 93,
         [&](CPlayer*& man, std::string& name) {
             man = ourMan();
             name = man->GetName();
             others[5]->BorrowPlayer(*club, static_cast<uint16_t>(CClub::FindWorldIndex(*man)), 6);
         },
         {"out on loan"},
         {"good enough", "join"}},
        {"a free agent signed", 95,
         [&](CPlayer*& man, std::string& name) {
             man = theirMan(*others[6]);
             name = man->GetName();
             man->Person().SetWeeksAtClub(40);
             man->Person().SetContractYears(0);
             man->Person().SetAge(27);
             const auto index = static_cast<uint32_t>(CClub::FindWorldIndex(*man));
             ASSERT_TRUE(club->ApproachForPlayer(index, ClubIndex(*others[6])));
         },
         {"free"},
         {"loan", "leave"}},
        {"a man whose contract ran out", 96,
         [&](CPlayer*& man, std::string& name) {
             man = ourMan();
             name = man->GetName();
             man->Person().SetWeeksAtClub(40);
             man->Person().SetContractYears(0);
             man->Person().SetAge(27);
             ASSERT_TRUE(others[7]->ApproachForPlayer(static_cast<uint32_t>(CClub::FindWorldIndex(*man)), own));
         },
         {"contract"},
         {"loan", "welcome"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().ClearMessages();
        CPlayer* man = nullptr;
        std::string name;
        c.event(man, name);
        if (HasFatalFailure()) return;
        ASSERT_NE(man, nullptr);
        const auto posted = Inbox(86, 97);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].code, c.code);
        const auto said = AdvisorSays(kPlayerSection, kFanzine);
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
        EXPECT_TRUE(Says(said[0], name)) << said[0];
        for (const char* w : c.says) EXPECT_TRUE(Says(said[0], w)) << "\"" << said[0] << "\" says " << w;
        for (const char* w : c.never) EXPECT_FALSE(Says(said[0], w)) << "\"" << said[0] << "\" never says " << w;
        // A man who came on loan speaks of his loan, not of being unhappy.
        if (c.code == 92) {
            const auto words = OwnWords(*man);
            ASSERT_EQ(words.size(), 1u) << testing::PrintToString(words);
            EXPECT_TRUE(Says(words[0], "loan")) << words[0];
            EXPECT_FALSE(Says(words[0], "not happy")) << words[0];
        }
    }
}

// A bid between two managers without a sell-on is put to the seller in the
// words of a bid without a clause, as a computer club's bids are; the box
// answers Yes or No, so it asks whether he accepts. Each button does what it
// says: Yes lets the buyer talk to the man, No refuses the bid.
class BidWithoutSellOn : public CareerWords {
protected:
    struct Outcome {
        std::string box;
        std::vector<std::string> labels;
        std::vector<std::string> replies;
        bool agreed = false;
        bool talks = false;
        std::string bid;
    };
    Outcome PutBid(unsigned answer) {
        Outcome out;
        NewGame(2);
        if (HasFatalFailure()) return out;
        seller = W().GetClub(Top().GetClubIndexAtPosition(6));
        Join(1, kScotland, ClubIndex(*seller));
        if (HasFatalFailure()) return out;
        club->SetBankBalance(1e9);
        club->SetBudgetPercentage(100);
        StartAtDesk(0);
        for (int s = 0; s < 30 && !target; ++s)
            if (CPlayer* p = W().GetPlayer(seller->GetPlayerId(s)); p && !p->IsOnLoan()) target = p;
        if (!target) {
            ADD_FAILURE() << "a man of the seller's";
            return out;
        }
        target->Person().SetWeeksAtClub(40);
        target->m_AskingPrice = 400000;  // listed
        // The purchase page, opened on him as the transfer list opens it.
        PersonPageParams params;
        params.subject = target;
        testsupport::OpenPage<CScreen>(*manager, 22, [&] {
            auto* page = new CPlayerScreen();
            page->SetPageParams(params);
            return page;
        });
        Drain();
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        if (!page || page->GetPage() != 22) {
            ADD_FAILURE() << "the purchase page";
            return out;
        }
        EXPECT_EQ(page->GetDealField(CPlayerScreen::kSellOnField).GetShownValue(), 0);
        out.bid = seller->FormatMoney(page->ReadField(CPlayerScreen::kAmountField));
        boxButton = [&](const CUserMessageBoxDlg& box) {
            if (box.ShownText().find(target->GetName()) == std::string::npos) return -1;
            out.labels = box.GetButtonLabels();
            const auto it = std::find(out.labels.begin(), out.labels.end(), S(answer));
            return it == out.labels.end() ? -1 : static_cast<int>(it - out.labels.begin());
        };
        CXButton* offer = PageButton({503});
        if (!offer) {
            ADD_FAILURE() << "Make Offer";
            return out;
        }
        const size_t boxes = boxTexts.size();
        ClickButton(*offer);
        boxButton = nullptr;
        if (boxTexts.size() != boxes + 1) {
            ADD_FAILURE() << "the bid is put to the seller's manager";
            return out;
        }
        out.box = boxTexts[boxes];
        if (auto* after = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage()); after == page) {
            out.replies = page->GetReplyLines();
            out.agreed = page->DealAgreed();
        }
        out.talks = User().GetNegotiations().HasPlayer(target);
        return out;
    }
    CClub* seller = nullptr;
    CPlayer* target = nullptr;
};

TEST_F(BidWithoutSellOn, TheBoxAsksAndYesAcceptsTheBid) {
    const Outcome out = PutBid(487);  // Yes
    if (HasFatalFailure()) return;
    EXPECT_EQ(out.box, platform::FormatMessageId(10209, {club->GetName(), target->GetName(), out.bid,
                                                         seller->GetName(), seller->GetManagerName()}));
    EXPECT_EQ(out.box.substr(out.box.size() - 22), "Do you accept the bid?") << out.box;
    EXPECT_FALSE(Says(out.box, "sell on")) << out.box;
    EXPECT_EQ(out.labels, (std::vector<std::string>{S(487), S(486)})) << "a Yes/No box";
    EXPECT_TRUE(out.agreed) << testing::PrintToString(out.replies);
    ASSERT_FALSE(out.replies.empty());
    EXPECT_EQ(out.replies[0], platform::FormatMessageId(594, {seller->GetName(), target->GetName()}));
    EXPECT_TRUE(out.talks) << "the buyer may talk to the man";
}

TEST_F(BidWithoutSellOn, TheBoxAsksAndNoRefusesTheBid) {
    const Outcome out = PutBid(486);  // No
    if (HasFatalFailure()) return;
    EXPECT_EQ(out.box.substr(out.box.size() - 22), "Do you accept the bid?") << out.box;
    EXPECT_FALSE(out.agreed);
    EXPECT_EQ(out.replies, (std::vector<std::string>{platform::FormatMessageId(1178, {seller->GetName()})}));
    EXPECT_FALSE(out.talks);
}

// ---- The physio and the assistant -------------------------------------------------

// The physio's line on a man just hurt counts one week as one and gives the
// injury's name the article it takes; his report on a man out injured, when
// no fresher line has come, counts the same way. Read on the squad's hub,
// the physio's row clicked.
TEST_F(CareerWords, ThePhysioCountsOneWeekAndGivesAnInjuryItsArticle) {
    ASSERT_NO_FATAL_FAILURE(NewGame(3));
    ASSERT_NO_FATAL_FAILURE(Hire(CBasicEmployee::kHeadPhysio));
    StartAtDesk(0);
    auto physioOn = [&](const std::string& name) {
        std::vector<std::string> his;
        for (const std::string& l : AdvisorSays(kSquadSection, CBasicEmployee::kHeadPhysio))
            if (l.find(name) != std::string::npos) his.push_back(l);
        return his;
    };
    struct Case {
        int place;   // in the injury table's draw, 0 to 99
        bool knock;  // a knock's severity takes a draw of its own
        const char* out;
    };
    const Case cases[] = {
        {45, true, "will be out for 1 week with a pulled muscle."},
        {6, true, "will be out for 1 week with bruised ribs."},
        {65, true, "will be out for 1 week with an abdominal stomach pull."},
        {95, false, "will be out for 12 weeks with ruptured knee ligaments."},
    };
    CPlayer* man = nullptr;
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        man = nullptr;
        for (; slot < 30 && !man; ++slot)
            if (CPlayer* p = W().GetPlayer(club->GetPlayerId(slot)); p && !p->IsInjured()) man = p;
        ASSERT_NE(man, nullptr);
        User().ClearMessages();
        {
            // The injury's kind, its severity's spread, no extra time, the
            // physio's draw.
            platform::ScopedRandomScript script;
            script.Push(c.place * 331);
            if (c.knock) script.Push(0);
            script.Push(0);
            script.Push(0);
            ASSERT_TRUE(man->Injure(*club, 4));
            EXPECT_EQ(script.Pending(), 0);
        }
        EXPECT_EQ(physioOn(man->GetName()), (std::vector<std::string>{"Bad news boss, " + man->GetName() + " " + c.out}));
    }
    // The last man is out: the physio's report on him, at 12 weeks and when
    // one is left, on the hub and on the physio's own page.
    ASSERT_TRUE(man->IsInjured());
    struct Report {
        uint8_t timeLeft;
        const char* hub;
        const char* page;
    };
    for (const Report& r : {Report{25, "in about 12 weeks time.", "in about 12 weeks."},
                            Report{3, "in about 1 week's time.", "in about 1 week."}}) {
        man->GetInjury()->m_TimeLeft = r.timeLeft;
        User().ClearMessages();
        EXPECT_EQ(physioOn(man->GetName()),
                  (std::vector<std::string>{man->GetName() +
                                            " is responding well to treatment to his ruptured knee ligaments and "
                                            "should be fit again " +
                                            r.hub}));
        User().ClearMessages();
        EXPECT_EQ(StaffComments(kSquadSection, CBasicEmployee::kHeadPhysio),
                  (std::vector<std::string>{man->GetName() +
                                            " is responding well to treatment for his ruptured knee ligaments. I "
                                            "expect him back " +
                                            r.page}));
    }
}

// A side short of fit defenders: the assistant's suggested team names the
// men there are, with no gap where a missing man would stand.
TEST_F(CareerWords, TheSuggestedTeamLeavesNoGapWhereAGroupIsShort) {
    ASSERT_NO_FATAL_FAILURE(NewGame(3));
    ASSERT_NO_FATAL_FAILURE(Hire(CBasicEmployee::kAssistantManager));
    StartAtDesk(0);
    for (int day = 0; day < 40 && Inbox(197, 197).empty(); ++day) ASSERT_NO_FATAL_FAILURE(PlayDay());
    ASSERT_FALSE(Inbox(197, 197).empty()) << "a match day";
    // Two defenders fit; every formation asks for three or more.
    std::vector<std::string> fit;
    for (int s = 0; s < 30; ++s) {
        CPlayer* p = W().GetPlayer(club->GetPlayerId(s));
        if (!p || p->GetPosition() != 1 || !p->CanPlay()) continue;
        if (fit.size() < 2) {
            fit.push_back(p->GetName());
        } else {
            ASSERT_TRUE(p->Injure(*club, 3));
        }
    }
    ASSERT_EQ(fit.size(), 2u);
    const std::string lead = S(34312).substr(0, S(34312).find('%'));
    std::vector<std::string> team;
    for (const std::string& l : AdvisorSays(kSquadSection, CBasicEmployee::kAssistantManager))
        if (l.rfind(lead, 0) == 0) team.push_back(l);
    ASSERT_EQ(team.size(), 1u);
    const std::string& line = team[0];
    EXPECT_EQ(line.find("  "), std::string::npos) << line;
    EXPECT_NE(line.back(), ' ') << line;
    for (const std::string& name : fit) EXPECT_NE(line.find(" " + name + " "), std::string::npos) << name << ": " << line;
}

// ---- The stadium -----------------------------------------------------------------

// Floodlights ordered for a corner reach the other corners free: the
// chairman endorses the one order once, with its weeks and its cost; and
// when the works finish the fans are pleased with the stand, not the club.
TEST_F(CareerWords, AFloodlightOrderIsEndorsedOnceAndTheFinishedStandIsNamed) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotland});
    // A club of the country with a corner of average lights and no works.
    auto averageCorner = [](const CClub& c) {
        const CStadium* ground = c.GetStadium();
        for (int stand : {1, 3, 6, 8})
            if (ground && ground->stands[stand - 1].workState == 0 && ground->stands[stand - 1].layout.boxes == 0 &&
                ground->stands[stand - 1].layout.size >= 1)
                return stand;
        return -1;
    };
    int corner = -1;
    for (int d = 0; d < W().GetCountry(kScotland)->GetDivisionCount() && corner < 0; ++d) {
        const CDivision* div = W().GetCountry(kScotland)->GetDivision(d);
        for (int p = 0; p < div->GetClubCount() && corner < 0; ++p) {
            corner = averageCorner(*W().GetClub(div->GetClubIndexAtPosition(p)));
            if (corner > 0) {
                ASSERT_NO_FATAL_FAILURE(Join(0, kScotland, div->GetClubIndexAtPosition(p)));
            }
        }
    }
    ASSERT_GT(corner, 0) << "a corner with average floodlights";
    club = User().GetClub();
    club->SetBankBalance(5e8);
    club->SetBudgetPercentage(100);
    CStadium& ground = *club->GetStadium();
    for (int stand : {1, 3, 6, 8}) ASSERT_EQ(ground.stands[stand - 1].workState, 0);
    StartAtDesk(0);
    ASSERT_TRUE(ClickToolBarCommand(kClubSection));
    CXButton* stadium = PageButton({CYouthScreen::kStadiumDevelopment});
    ASSERT_NE(stadium, nullptr);
    ClickButton(*stadium);
    ASSERT_EQ(g_nCurrentScreen, CStadiumScreen::kPlanPage);
    const stadiumparts::PlanRect r = stadiumparts::GetPlanRect(corner, ground.stands[corner - 1].layout.size);
    ClickAt({CStadiumScreen::kPlanX + (r.left + r.right) / 2, CStadiumScreen::kPlanY + (r.top + r.bottom) / 2});
    ASSERT_EQ(CStadiumScreen::GetSelectedStand(), corner);
    ClickAt({314 + 40, 431 + 12});  // Improve
    ASSERT_EQ(g_nCurrentScreen, CStadiumScreen::kStandPage);
    ClickAt({550 + 8, 358 + 8});  // the floodlights' right arrow: luxury
    auto* standPage = dynamic_cast<CStadiumScreen*>(manager->GetCurrentPage());
    ASSERT_NE(standPage, nullptr);
    ASSERT_EQ(standPage->FindLabelAt(302, 360)->GetText(), S(23418));
    const StandPlan plan = CStadiumScreen::GetPlan();
    CXButton* ok = standPage->FindButton(23335);
    ASSERT_NE(ok, nullptr);
    User().ClearMessages();
    ClickButton(*ok);  // the box's question answered Yes
    ASSERT_EQ(ground.stands[corner - 1].workState, 1) << "the works started";
    int others = 0;
    for (int stand : {1, 3, 6, 8}) others += stand != corner && ground.stands[stand - 1].workState == 2;
    ASSERT_EQ(others, 3) << "the floodlights reach the other corners";
    const std::string endorsed =
        platform::FormatMessageId(33027, {std::to_string(plan.weeks), club->FormatMoney(plan.cost)});
    const auto chairman = AdvisorSays(kClubSection, kChairman);
    EXPECT_EQ(std::count(chairman.begin(), chairman.end(), endorsed), 1) << testing::PrintToString(chairman);
    EXPECT_EQ(Inbox(67, 67).size(), 1u) << "one order, one line";

    // The weeks until the corner is finished.
    for (int step = 0; step < 90 && ground.stands[corner - 1].workState != 0; ++step)
        ASSERT_NO_FATAL_FAILURE(PlayDay());
    ASSERT_EQ(ground.stands[corner - 1].workState, 0);
    ASSERT_EQ(Inbox(68, 68).size(), 1u);
    const auto fans = AdvisorSays(kClubSection, kFansSecretary);
    int named = 0;
    for (const std::string& l : fans) {
        if (!Says(l, "improvement to the")) continue;
        ++named;
        EXPECT_FALSE(Says(l, club->GetName())) << l;
        EXPECT_TRUE(Says(l, "improvement to the " + S(23418 + static_cast<unsigned>(corner)))) << l;
        // No stand the order did not touch.
        for (int stand : {2, 4, 5, 7}) EXPECT_FALSE(Says(l, "the " + S(23418 + static_cast<unsigned>(stand)))) << l;
    }
    EXPECT_EQ(named, 1) << testing::PrintToString(fans);
}

}  // namespace
}  // namespace careerwords
