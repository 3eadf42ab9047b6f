// Every page that lists a league's matches, over the season's change in
// France and England, where clubs go up and down, and in the Netherlands,
// one division where nobody does: from the day of the season-end box
// through the step that moves the clubs, 1 July and the coming season's
// start to the day after its first league match day. The pages are opened
// by the tool bar, by navigator clicks and by Back, and every result,
// pairing, position and gate they list is held against a record of who
// played, taken on the day each match was played. A pairing of a day still
// ahead is held against the matches once that day is played.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/competitions/close_season_fixture.h"
#include "screens/competitions/fixturescreen.h"
#include "screens/competitions/infoscreen.h"
#include "screens/news/newsscreen.h"
#include "shell/screenmanager/history.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"

namespace seasonchangepages {
namespace {

constexpr uint8_t kEngland = 55, kNetherlands = 121;
constexpr uint32_t kInfoSection = 19416, kNewsSection = 19417;
constexpr int kToolBarForward = 15;

// Every match played, under the names of the clubs that played it: each
// league fixture taken once, on the step that played it; cup ties follow
// their clubs wherever they stand.
class PlayedMatches {
public:
    struct Result {
        std::string score;
        int gate = 0;
    };
    void Take(CWorldData& w) {
        CDivisionList& divisions = w.GetDivisionList();
        taken_.resize(size_t(divisions.GetSize()), 0);
        for (int i = 0; i < divisions.GetSize(); ++i) {
            const CDivision& d = *divisions.GetAt(i);
            int& before = taken_[size_t(i)];
            // The season's start blanks the fixtures and starts them again.
            for (int f = d.m_NextFixture < before ? 0 : before; f < d.m_NextFixture; ++f) Add(*d.m_Fixtures.GetAt(f));
            before = d.m_NextFixture;
        }
        for (const auto& country : w.GetCountryList())
            for (const auto& cup : country->GetCups()) AddTies(*cup);
        for (const auto& shield : w.GetCharityShieldList()) AddTies(*shield);
        for (const auto& playOff : w.GetPlayOffList()) AddTies(*playOff);
        for (const auto& cup : w.GetFederationCupList()) AddTies(*cup);
    }
    const Result* Find(const std::string& date, const std::string& home, const std::string& away) const {
        const auto it = played_.find(Key(date, home, away));
        return it == played_.end() ? nullptr : &it->second;
    }

private:
    static std::string Key(const std::string& date, const std::string& home, const std::string& away) {
        return date + " | " + home + " | " + away;
    }
    void Add(const CFixture& f) {
        played_.emplace(Key(f.m_Date, f.GetHomeTeamName(), f.GetAwayTeamName()),
                        Result{std::to_string(f.m_HomeGoals) + " - " + std::to_string(f.m_AwayGoals), f.m_Attendance});
    }
    // A competition whose season ends in the step that plays its last day
    // (a play-off final) holds the ties it closed until the next step.
    void AddTies(const CCup& cup) {
        for (int r = 0; r < cup.GetRoundCount(); ++r)
            for (bool replay : {false, true})
                for (const auto& f : cup.GetTieList(r, replay))
                    if (f->m_Home != -1 && f->HasBeenPrepared()) Add(*f);
    }

    std::map<std::string, Result> played_;
    std::vector<int> taken_;
};

class SeasonChangePages : public closeseason::CloseSeasonPages {
protected:
    std::vector<uint8_t> Countries() const override { return {closeseason::kFrance, kEngland, kNetherlands}; }
    // At the desk the third club of France's top division, which stays;
    // beside him the second division's leader, which goes up.
    void JoinManagers() override {
        closeseason::CloseSeasonPages::JoinManagers();
        Join(1, closeseason::kFrance, France()->GetDivision(1)->GetClubIndexAtPosition(0));
    }
    void SetUp() override {
        closeseason::CloseSeasonPages::SetUp();
        if (HasFatalFailure()) return;
        played.Take(W());
        // Every day of three seasons by its text, as the pages write it.
        CMatchTime t = CMatchTime::GameStart();
        for (int i = 0; i < 3 * CMatchTime::kSlotsPerSeason; ++i, t.NextMatchDay()) {
            std::string text;
            t.GetDateText(text);
            days.emplace(text, t);
        }
        startSeason = W().GetSeason();
        for (int s = 0; s < CDivision::kSlots && firstLeagueDay < 0; ++s)
            if (top->GetCalendarSlot(s) == 1) firstLeagueDay = s;
        ASSERT_GT(firstLeagueDay, 0);
        const CDivision& premier = *England()->GetDivision(0);
        const CDivision& first = *England()->GetDivision(1);
        // Clubs the season's end moves and clubs it leaves where they are,
        // England's first: chosen after a club of France's second division,
        // a club of England is left out of the navigator's view (a fault of
        // the tree's scrolling, not of these pages).
        clubs = {W().GetClub(premier.GetBottomClubIndex()), W().GetClub(first.GetClubIndexAtPosition(0)),
                 Stayer(), Climber(), W().GetClub(top->GetBottomClubIndex()),
                 W().GetClub(Dutch()->GetClubIndexAtPosition(0))};
    }

    CCountry* France() const { return W().GetCountry(closeseason::kFrance); }
    CCountry* England() const { return W().GetCountry(kEngland); }
    CDivision* Dutch() const { return W().GetCountry(kNetherlands)->GetDivision(0); }
    CClub* Stayer() const { return W().GetUser(0)->GetClub(); }
    CClub* Climber() const { return W().GetUser(1)->GetClub(); }
    const CFederation* Europe() const {
        for (int f = 0; f < W().GetFederationList().GetSize(); ++f)
            for (int i = 0; i < W().GetFederation(f)->GetCountryCount(); ++i)
                if (W().GetFederation(f)->GetCountryIndex(i) == closeseason::kFrance) return W().GetFederation(f);
        return nullptr;
    }
    std::vector<const CDivision*> Divisions() const {
        return {top, France()->GetDivision(1), England()->GetDivision(0), England()->GetDivision(1), Dutch()};
    }
    bool AfterJuly() const { return W().GetSeason() > startSeason; }
    // From the season's end until the coming season's start day has been
    // played, the fixtures held are the season just played.
    bool HoldsLastSeason() const {
        return W().GetMatchDay() >= France()->GetSeasonEndDay() ||
               (AfterJuly() && W().GetMatchDay() <= France()->GetSeasonStartDay());
    }
    std::string Today() const { return W().GetDateText(); }

    static std::string Cell(CListControl& list, int row, int column) {
        const char* text = list.GetItemText(row, column);
        return text ? text : "";
    }
    static int Number(const std::string& text) {
        std::string digits;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits.empty() ? -1 : std::stoi(digits);
    }

    // A match as a page lists it. A score (and a gate, where the page has
    // one) must be the record's for those two clubs on that day; a pairing
    // without one must lie ahead, and is held against the matches once its
    // day is played.
    void ExpectPlayedBy(const std::string& where, const std::string& date, const std::string& home,
                        const std::string& away, const std::string& score, int gate) {
        const std::string match = where + ": " + date + " | " + home + " | " + score + " | " + away;
        if (score.empty() || score == "-") {
            const auto day = days.find(date);
            ASSERT_NE(day, days.end()) << match;
            EXPECT_FALSE(day->second.IsBefore(W().GetMatchTime()))
                << match << ": a pairing of a day gone by that these clubs never played";
            promised.emplace(date + " | " + home + " | " + away, match);
            return;
        }
        const PlayedMatches::Result* r = played.Find(date, home, away);
        EXPECT_NE(r, nullptr) << match << ": a result under clubs that never played it";
        if (!r) return;
        EXPECT_EQ(r->score, score) << match;
        if (gate >= 0) {
            EXPECT_EQ(r->gate, gate) << match;
        }
        if (HoldsLastSeason()) ++resultsBetweenSeasons;
    }
    void ExpectGate(const std::string& where, const std::string& date, const std::string& home,
                    const std::string& away, int gate) {
        const PlayedMatches::Result* r = played.Find(date, home, away);
        EXPECT_NE(r, nullptr) << where << ": a gate of " << gate << " on " << date << " under " << home << " and "
                              << away << ", who never played there";
        if (r) {
            EXPECT_EQ(r->gate, gate) << where;
        }
        if (HoldsLastSeason()) ++resultsBetweenSeasons;
    }

    void CheckSchedule(CFixtureScreen& page, const std::string& how) {
        const CClub* club = page.GetClub();
        ASSERT_NE(club, nullptr) << how;
        CListControl& list = *page.GetFixtureList();
        if (!list.IsVisible()) return;
        for (int r = 0; r < list.GetRowCount(); ++r) {
            const bool home = Cell(list, r, 1) == "H";
            const std::string opponent = Cell(list, r, 2), result = Cell(list, r, 3);
            const std::string where = how + ", League Schedule of " + club->GetName();
            ExpectPlayedBy(where, Cell(list, r, 0), home ? club->GetName() : opponent,
                           home ? opponent : club->GetName(), result, result.empty() ? -1 : Number(Cell(list, r, 5)));
            if (!result.empty()) {
                EXPECT_GT(Number(Cell(list, r, 4)), 0) << where << ": a position for a match played";
            }
        }
    }
    void CheckFixtures(CFixtureScreen& page, const std::string& how) {
        CListControl& list = *page.GetFixtureList();
        if (!list.IsVisible() || !page.GetDivision()) return;
        std::string date;
        page.GetDate().GetDateText(date);
        EXPECT_EQ(std::string(page.GetDateLabel()->GetText()), date) << how;
        for (int r = 0; r < list.GetRowCount(); ++r) {
            const std::string score = Cell(list, r, 1);
            ExpectPlayedBy(how + ", League Fixtures of " + std::string(page.GetDivision()->GetName()), date,
                           Cell(list, r, 0), Cell(list, r, 2), score, score == "-" ? -1 : Number(Cell(list, r, 3)));
        }
    }
    void CheckGates(CInfoScreen& page, const std::string& how) {
        CListControl& list = *page.GetPageList();
        if (!list.IsVisible()) return;
        for (int r = 0; r < std::min(list.GetRowCount(), list.m_nRowLimit); ++r)
            ExpectGate(how + ", Highest Gates of " + std::string(page.GetHeading()->GetText()), Cell(list, r, 4),
                       Cell(list, r, 2), Cell(list, r, 3), Number(Cell(list, r, 1)));
    }
    void CheckResults(CInfoScreen& page, const std::string& how) {
        CListControl& list = *page.GetPageList();
        if (!list.IsVisible()) return;
        std::string date;
        page.GetResultsDate().GetDateText(date);
        for (int r = 0; r < list.GetRowCount(); ++r)
            ExpectPlayedBy(how + ", Match Results", date, Cell(list, r, 0), Cell(list, r, 2), Cell(list, r, 1),
                           Number(Cell(list, r, 3)));
    }
    void CheckPaper(CNewsScreen& page, const std::string& how) {
        const std::string where = how + ", the paper of " + std::string(page.GetShownCountry()->GetName());
        CMatchTime yesterday = W().GetMatchTime();
        yesterday.PreviousMatchDay();
        std::string before;
        yesterday.GetDateText(before);
        for (int d = 0; d < 4; ++d)
            for (bool cup : {false, true}) {
                if (cup && d > 0) continue;
                for (const NewspaperRow& row : page.GetResultRows(d, cup)) {
                    if (!row.heading.empty()) continue;
                    const std::string score = std::to_string(row.homeGoals) + " - " + std::to_string(row.awayGoals);
                    const bool today = played.Find(Today(), row.home, row.away) != nullptr;
                    ExpectPlayedBy(where, today ? Today() : before, row.home, row.away, score, -1);
                }
                for (const NewspaperRow& row : page.GetFixtureRows(d, cup))
                    if (row.heading.empty()) ExpectPlayedBy(where, Today(), row.home, row.away, "", -1);
            }
    }
    // The page on display, whichever it is; true when it lists matches.
    bool CheckShownPage(const std::string& how) {
        CScreen* shown = manager->GetCurrentPage();
        if (auto* f = dynamic_cast<CFixtureScreen*>(shown)) {
            if (f->GetPage() == CFixtureScreen::kLeagueSchedulePage) CheckSchedule(*f, how);
            if (f->GetPage() == CFixtureScreen::kLeagueFixturesPage) CheckFixtures(*f, how);
            return f->GetPage() == CFixtureScreen::kLeagueSchedulePage ||
                   f->GetPage() == CFixtureScreen::kLeagueFixturesPage;
        }
        if (auto* i = dynamic_cast<CInfoScreen*>(shown)) {
            if (i->GetPage() == CInfoScreen::kGatesPage) CheckGates(*i, how);
            if (i->GetPage() == CInfoScreen::kResultsPage) CheckResults(*i, how);
            return i->GetPage() == CInfoScreen::kGatesPage || i->GetPage() == CInfoScreen::kResultsPage;
        }
        if (auto* n = dynamic_cast<CNewsScreen*>(shown); n && n->GetPage() == CNewsScreen::kPaperPage) {
            CheckPaper(*n, how);
            return true;
        }
        return false;
    }

    void PressToolBarButton(int button) {
        const platform::win::Point p = ToolBarButtonPoint(button);
        backend->MoveTo(p);
        backend->Click(p, platform::win::MouseButton::Left, 100);
        testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), 600);
    }
    // Back through the whole history, each page reached checked, then
    // Forward to where it started. The screen ids of the pages reached that
    // list matches.
    std::vector<int> WalkBack(const std::string& how) {
        std::vector<int> reached;
        int steps = 0;
        for (; steps < CHistory::kMaxEntries && view->GetToolBar()->GetState(closeseason::kToolBarBack) != 0;
             ++steps) {
            PressToolBarButton(closeseason::kToolBarBack);
            if (CheckShownPage(how + ", Back " + std::to_string(steps + 1))) reached.push_back(g_nCurrentScreen);
        }
        for (int k = 0; k < steps; ++k) PressToolBarButton(kToolBarForward);
        return reached;
    }

    void OpenByToolBar(uint32_t section, uint32_t button) {
        ASSERT_TRUE(ClickToolBarCommand(section));
        ClickPageButton(button);
    }
    void ChooseInNavigator(const void* node, const std::string& name, const std::string& how) {
        EXPECT_TRUE(ClickTreeNode(node)) << how << ": " << name;
        CheckShownPage(how + ": " + name);
    }
    // Each page by the tool bar, then by navigator clicks.
    void OpenEachPage(const std::string& day) {
        OpenByToolBar(closeseason::kFixturesSection, CFixtureScreen::kLeagueSchedule);
        ASSERT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueSchedulePage));
        CheckShownPage(day + ", the tool bar");
        for (const CClub* club : clubs) ChooseInNavigator(club, club->GetName(), day + ", the navigator");

        OpenByToolBar(closeseason::kFixturesSection, CFixtureScreen::kLeagueFixtures);
        ASSERT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueFixturesPage));
        CheckShownPage(day + ", the tool bar");
        for (const CDivision* d : Divisions()) ChooseInNavigator(d, d->GetName(), day + ", the navigator");

        OpenByToolBar(kInfoSection, CInfoScreen::kHighestGates);
        CheckShownPage(day + ", the tool bar");
        const std::vector<std::pair<const void*, std::string>> scopes = {
            {top, top->GetName()}, {France(), "France"}, {England()->GetDivision(0), "Premier League"},
            {England(), "England"}, {Europe(), "the federation"}};
        for (const auto& [scope, name] : scopes) ChooseInNavigator(scope, name, day + ", the navigator");
        EXPECT_TRUE(ClickTreeNode(Dutch()));
        auto* gates = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
        ASSERT_NE(gates, nullptr);
        CheckShownPage(day + ", the navigator");
        // Nobody went up or down: the season just played keeps its gates
        // until the coming season's start blanks its fixtures.
        if (HoldsLastSeason() || !AfterJuly()) {
            EXPECT_TRUE(gates->GetPageList()->IsVisible()) << day << ": the Dutch gates of the season just played";
            EXPECT_FALSE(gates->GetNoDataLabel()->IsVisible()) << day;
        }
        EXPECT_TRUE(ClickTreeNode(W().GetCountry(kNetherlands)));
        CheckShownPage(day + ", the navigator");

        Command(kCommandMultiPlayerResults);
        ASSERT_NE(dynamic_cast<CInfoScreen*>(manager->GetCurrentPage()), nullptr);
        CheckShownPage(day + ", the day step's command");

        OpenByToolBar(kNewsSection, CNewsScreen::kNewspaper);
        ASSERT_EQ(g_nCurrentScreen, CNewsScreen::kPaperPage);
        CheckShownPage(day + ", the tool bar");
        for (const CCountry* c : {England(), W().GetCountry(kNetherlands), France()}) {
            EXPECT_TRUE(ClickTreeNode(c)) << day;
            CheckShownPage(day + ", the navigator");
        }
    }

    // From the box's day to the day after the coming season's first league
    // day: `visit` on each day, then half a week on (on a day the managers'
    // clubs play, the day played without the match screen, as RESULT does).
    void EachDay(const std::function<void(const std::string& day)>& visit) {
        for (int step = 0; step < 30; ++step) {
            const std::string day = "season " + std::to_string(W().GetSeason()) + ", match day " +
                                    std::to_string(W().GetMatchDay()) + " (" + Today() + ")";
            SCOPED_TRACE(day);
            visit(day);
            if (HasFatalFailure()) return;
            if (AfterJuly() && W().GetMatchDay() > firstLeagueDay) return;
            ReadyTeams();
            ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? closeseason::kSkip : closeseason::kHalfWeek));
            played.Take(W());
        }
        ADD_FAILURE() << "the coming season's first league day was never reached";
    }

    // Every pairing shown for a day since played was played by those clubs.
    void ExpectPromisedPairingsPlayed() {
        int held = 0;
        for (const auto& [key, where] : promised) {
            const std::string date = key.substr(0, key.find(" | "));
            if (!days.at(date).IsBefore(W().GetMatchTime())) continue;
            const std::string rest = key.substr(date.size() + 3);
            const std::string home = rest.substr(0, rest.find(" | ")), away = rest.substr(home.size() + 3);
            EXPECT_NE(played.Find(date, home, away), nullptr) << where << ": a pairing those clubs never played";
            ++held;
        }
        EXPECT_GT(held, 0) << "the coming season's first pairings were seen before they were played";
    }

    PlayedMatches played;
    std::map<std::string, CMatchTime> days;
    std::map<std::string, std::string> promised;
    std::vector<const CClub*> clubs;
    int startSeason = 0;
    int firstLeagueDay = -1;
    int resultsBetweenSeasons = 0;  // scores and gates checked while the fixtures held are last season's
};

// On each day every page by the tool bar, by navigator clicks (a club that
// stays, clubs that go up and down, every division, the countries and the
// federation), and again by Back through the pages left that day and the
// day before.
TEST_F(SeasonChangePages, EachPageOnEachDayByTheToolBarTheNavigatorAndBack) {
    std::set<std::string> daysBackReachedMatches;
    EachDay([&](const std::string& day) {
        CheckShownPage(day + ", the step");
        if (!WalkBack(day).empty()) daysBackReachedMatches.insert(day);
        ASSERT_NO_FATAL_FAILURE(OpenEachPage(day));
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AfterJuly());
    EXPECT_GT(resultsBetweenSeasons, 0) << "the Dutch gates and results between the seasons";
    EXPECT_GE(daysBackReachedMatches.size(), 8u);
    ExpectPromisedPairingsPlayed();
}

// The pages left on the box's day, Match Results of the last league day
// (the step's) and League Fixtures on that day, reached with Back on each
// day after 1 July while the history holds them: first as they were left,
// then as the day before left them.
TEST_F(SeasonChangePages, BackAfterJulyReachesThePagesLeftOnTheLastLeagueDay) {
    ASSERT_NE(dynamic_cast<CInfoScreen*>(manager->GetCurrentPage()), nullptr) << "the step's Match Results";
    ASSERT_TRUE(CheckShownPage("the box's day"));
    OpenByToolBar(closeseason::kFixturesSection, CFixtureScreen::kLeagueFixtures);
    ASSERT_TRUE(OnFixturesPage(CFixtureScreen::kLeagueFixturesPage));
    CheckShownPage("the box's day");
    std::map<int, std::set<std::string>> reached;  // page -> the days Back reached it
    EachDay([&](const std::string& day) {
        if (!AfterJuly()) return;
        for (int page : WalkBack(day)) reached[page].insert(day);
    });
    ASSERT_FALSE(HasFatalFailure());
    for (int page : {int(CInfoScreen::kResultsPage), CFixtureScreen::kLeagueFixturesPage})
        EXPECT_GE(reached[page].size(), 2u) << "page " << page << ": reached with Back on 1 July and the day after";
    ExpectPromisedPairingsPlayed();
}

}  // namespace
}  // namespace seasonchangepages
