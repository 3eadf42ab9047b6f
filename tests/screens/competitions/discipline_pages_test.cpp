// The discipline section over a real game: the hub's advisers, and the
// fair-play, player and referee tables for the scope of the tree.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/competitions/disciplinescreen.h"
#include "screens/player/playerscreen.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/competitions/friendlymatch.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "support/drawn_text.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"

namespace competitionstest {
namespace {

constexpr uint32_t kDisciplineSection = 19418;  // the tool bar's Discipline
constexpr uint8_t kDisciplineEngland = 55;

class DisciplinePages : public CompetitionPages {
protected:
    CDisciplineScreen* OpenDiscipline(int screen) { return Open<CDisciplineScreen>(PageClass::Discipline, screen); }
    CHumanManager& User() { return *W().GetCurrentUser(); }
    int CountMessages(uint8_t code) {
        int n = 0;
        for (int s = 0; s < CHumanManager::kInboxSlots; ++s) n += User().GetMessage(s).code == code;
        return n;
    }
    CEmployee* StaffOfKind(CDisciplineScreen& hub, uint8_t kind) {
        CListControl* list = hub.GetStaffList();
        for (int r = 0; list && r < list->GetRowCount(); ++r)
            if (auto* e = reinterpret_cast<CEmployee*>(list->GetItemData(r)); e && e->m_JobKind == kind) return e;
        return nullptr;
    }
    // Each man of the club's squad, and whether the team sheet has him in
    // its eleven.
    std::map<const CPlayer*, bool> ElevenOfTheSheet() {
        std::map<const CPlayer*, bool> in;
        for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
            if (const CPlayer* p = W().GetPlayer(club->GetPlayerId(s)))
                in[p] = User().GetSelection(s) >= 1 && User().GetSelection(s) <= 11;
        return in;
    }
    // A list page reached as a player does: the hub's `button` pressed,
    // then `node` clicked in the navigator. The hub is opened by the tool
    // bar's Discipline button when asked.
    CDisciplineScreen* PressListPage(uint32_t button, int screen, const void* node, bool byToolBar) {
        if (byToolBar && !ClickToolBarCommand(kDisciplineSection)) return nullptr;
        CDisciplineScreen* hub = byToolBar ? dynamic_cast<CDisciplineScreen*>(manager->GetCurrentPage())
                                           : OpenDiscipline(CDisciplineScreen::kHubPage);
        if (!hub || g_nCurrentScreen != CDisciplineScreen::kHubPage) return nullptr;
        const platform::win::Window* pressed = nullptr;
        for (platform::win::Window* w : hub->Children())
            if (w->Id() == button && w->IsVisible()) pressed = w;
        ClickControl(pressed);
        if (g_nCurrentScreen != screen) return nullptr;
        auto* page = dynamic_cast<CDisciplineScreen*>(manager->GetCurrentPage());
        if (!page || !ClickTreeNode(node)) return nullptr;
        return page;
    }
    // Player Discipline on `node`, the club by default.
    CDisciplineScreen* PressPlayerDiscipline(const void* node = nullptr, bool byToolBar = false) {
        return PressListPage(CDisciplineScreen::kPlayerDiscipline, CDisciplineScreen::kPlayerPage, node ? node : club,
                             byToolBar);
    }
    // Club Discipline from the tool bar, on `node`; a club's scope has no
    // table, so a club is looked for in its division's.
    CDisciplineScreen* PressClubDiscipline(const void* node) {
        return PressListPage(CDisciplineScreen::kClubDiscipline, CDisciplineScreen::kClubPage, node, true);
    }
    // The fair-play row of `c`: played, yellow, red and points; empty when
    // the club is not listed.
    static std::vector<int> ClubRow(CListControl& list, const CClub* c) {
        for (int r = 0; r < list.GetRowCount(); ++r)
            if (reinterpret_cast<const CClub*>(list.GetItemData(r)) == c)
                return {std::atoi(list.GetItemText(r, 2)), std::atoi(list.GetItemText(r, 3)),
                        std::atoi(list.GetItemText(r, 4)), std::atoi(list.GetItemText(r, 5))};
        return {};
    }
    // The cards of the club's men as their own records hold them: yellow,
    // then red.
    std::pair<int, int> CardsOfTheMen(const CClub& c) {
        int yellow = 0, red = 0;
        for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
            if (const CPlayer* p = W().GetPlayer(c.GetPlayerId(s))) {
                yellow += p->m_SeasonBookings;
                red += p->m_SeasonSendingsOff;
            }
        return {yellow, red};
    }
    // A computer club taken for a friendly on each of the club's friendly
    // days where one is free; the days arranged.
    std::set<int> ArrangeFriendlies() {
        const int own = W().GetClubList().GetIndex(club);
        std::set<int> days;
        for (int slot = 0; slot < 4; ++slot) {
            const int day = club->GetFriendlyDay(slot);
            for (int c = 0; c < W().GetClubList().GetSize(); ++c) {
                const CClub* other = W().GetClub(c);
                if (c != own && !other->IsHumanManaged() && other->IsFriendlyDayFree(day) &&
                    W().GetClubList().ArrangeFriendly(day, own, c)) {
                    days.insert(day);
                    break;
                }
            }
        }
        return days;
    }
    int FirstLeagueDay() {
        for (int s = 0; s < CDivision::kSlots; ++s)
            if (top->GetCalendarSlot(s) > 0 && top->GetCalendarSlot(s) < CDivision::kNoMatch)
                return s;
        return -1;
    }
    // The season column of a man's Record, reached by a double click on his
    // row of the list: his games, his cup games and his bookings.
    struct SeasonRecord {
        std::string games, cupGames, bookings;
    };
    SeasonRecord RecordOfRow(CListControl& list, int row) {
        ClickRow(&list, row, true);
        auto* person = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        EXPECT_NE(person, nullptr) << "his own page";
        if (!person) return {};
        ClickControl(person->GetPageButton(CPlayerScreen::kFirstPanelButton + CPlayerScreen::kRecord));
        CListControl& record = *person->GetPageList(1);
        EXPECT_EQ(record.GetRowCount(), 5);
        if (record.GetRowCount() != 5) return {};
        return {record.GetItemText(0, 9), record.GetItemText(0, 8), record.GetItemText(3, 9)};
    }
    static int RowOf(CListControl& list, const CPlayer* man) {
        for (int r = 0; r < list.GetRowCount(); ++r)
            if (reinterpret_cast<const CPlayer*>(list.GetItemData(r)) == man) return r;
        return -1;
    }
    std::vector<int> Column(CListControl& list, int col) {
        std::vector<int> out;
        for (int r = 0; r < list.GetRowCount(); ++r) out.push_back(std::atoi(list.GetItemText(r, col)));
        return out;
    }
};

// Each adviser reads the codes 163 to 166 in his own words, and falls back
// on a line stored once.
TEST_F(DisciplinePages, TheAdvisersSpeakInTheirOwnWordsAndFallBackOnceEach) {
    CDisciplineScreen* hub = OpenDiscipline(CDisciplineScreen::kHubPage);
    ASSERT_NE(hub, nullptr);
    CEmployee* assistant = StaffOfKind(*hub, CBasicEmployee::kAssistantManager);
    CEmployee* secretary = StaffOfKind(*hub, CDisciplineScreen::kLeagueSecretary);
    if (!assistant) {
        club->HireNewEmployee(CBasicEmployee::kAssistantManager);
        hub = OpenDiscipline(CDisciplineScreen::kHubPage);
        assistant = StaffOfKind(*hub, CBasicEmployee::kAssistantManager);
        secretary = StaffOfKind(*hub, CDisciplineScreen::kLeagueSecretary);
    }
    ASSERT_NE(assistant, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        hub->SelectAdvisor(assistant);
        EXPECT_EQ(hub->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(51114)});
    }
    EXPECT_EQ(CountMessages(246), 1);
    if (secretary) {
        for (int pass = 0; pass < 2; ++pass) {
            hub->SelectAdvisor(secretary);
            EXPECT_EQ(hub->GetAdvisorLines(),
                      std::vector<std::string>{"The League Secretary is too busy to speak to you at the moment."});
        }
        EXPECT_EQ(CountMessages(235), 1);
    }
    struct Case {
        uint8_t code;
        unsigned assistantText, secretaryText;
    };
    for (const Case& c : {Case{163, 51109, 51122}, Case{164, 51110, 51123}, Case{165, 51111, 51124},
                          Case{166, 51112, 51125}}) {
        SCOPED_TRACE(int(c.code));
        User().AddMessage(c.code, "", "", "", -1);
        hub->SelectAdvisor(assistant);
        const auto& a = hub->GetAdvisorLines();
        EXPECT_NE(std::find(a.begin(), a.end(), platform::LoadString(c.assistantText)), a.end());
        if (secretary) {
            hub->SelectAdvisor(secretary);
            const auto& s = hub->GetAdvisorLines();
            EXPECT_NE(std::find(s.begin(), s.end(), platform::LoadString(c.secretaryText)), s.end());
        }
    }
}

// A message carries three texts; the four-name line leaves its fourth empty.
TEST_F(DisciplinePages, FourPlayersSentOffLeavesTheFourthNameEmpty) {
    CDisciplineScreen* hub = OpenDiscipline(CDisciplineScreen::kHubPage);
    CEmployee* assistant = StaffOfKind(*hub, CBasicEmployee::kAssistantManager);
    if (!assistant) {
        club->HireNewEmployee(CBasicEmployee::kAssistantManager);
        hub = OpenDiscipline(CDisciplineScreen::kHubPage);
        assistant = StaffOfKind(*hub, CBasicEmployee::kAssistantManager);
    }
    ASSERT_NE(assistant, nullptr);
    User().AddMessage(160, "Ames", "Bell", "Cole", -1);
    hub->SelectAdvisor(assistant);
    const std::string want =
        "Four players sent off in the last game boss Ames, Bell, Cole and . I think you're going to have to have a "
        "real go at them as we can't be expected to do well with just 7 men on the pitch.";
    const auto& lines = hub->GetAdvisorLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end());
}

TEST_F(DisciplinePages, PlayerDisciplineOpensOnlyForAnEmployedManager) {
    CDisciplineScreen* hub = OpenDiscipline(CDisciplineScreen::kHubPage);
    CManager* m = W().GetCurrentManager();
    const int clubIndex = m->GetClubIndex();
    m->SetClubIndex(-1);
    PageCommand(CDisciplineScreen::kPlayerDiscipline);
    EXPECT_EQ(manager->GetCurrentPage(), hub);
    m->SetClubIndex(clubIndex);
    PageCommand(CDisciplineScreen::kPlayerDiscipline);
    EXPECT_EQ(g_nCurrentScreen, CDisciplineScreen::kPlayerPage);
}

TEST_F(DisciplinePages, TheTablesRankTheWholeScopeOnPointsAndAClubScopeHasNoFairPlayOrReferees) {
    RunDays(60);
    struct Case {
        int screen;
        int points;
    };
    for (const Case& c : {Case{CDisciplineScreen::kClubPage, 5}, Case{CDisciplineScreen::kPlayerPage, 5},
                          Case{CDisciplineScreen::kRefereePage, 4}}) {
        SCOPED_TRACE(c.screen);
        CDisciplineScreen* page = OpenDiscipline(c.screen);
        ASSERT_TRUE(Select(&Scotland()));
        EXPECT_EQ(page->GetScopeLabel()->GetText(), Scotland().GetName());
        CListControl& list = *page->GetDisciplineList();
        ASSERT_GT(list.GetRowCount(), 0);
        EXPECT_TRUE(list.IsVisible());
        EXPECT_EQ(list.m_nRowLimit, CDisciplineScreen::kTopRows);
        const std::vector<int> points = Column(list, c.points);
        std::vector<int> best = points;
        std::sort(best.rbegin(), best.rend());
        const size_t shown = std::min<size_t>(points.size(), CDisciplineScreen::kTopRows);
        for (size_t r = 0; r < shown; ++r) EXPECT_EQ(points[r], best[r]) << "row " << r;

        ASSERT_TRUE(Select(club));
        if (c.screen == CDisciplineScreen::kPlayerPage) {
            EXPECT_GT(list.GetRowCount(), 0);
        } else {
            EXPECT_EQ(list.GetRowCount(), 0);
            EXPECT_FALSE(list.IsVisible());
            EXPECT_TRUE(page->GetNoDataLabel()->IsVisible());
            EXPECT_EQ(page->GetNoDataLabel()->GetText(), "No Data Available");
        }
    }
}

// Read from the frame, opened from the tool bar: each name and figure of
// the first rows is drawn in white, its white ink the cell's text drawn
// alone in the list's font, on the Referee Tables as on Club Discipline.
// The manager's own club is red there, and is passed over.
TEST_F(DisciplinePages, TheRefereeTablesDrawTheirNamesAndFiguresWhiteAsClubDisciplineDoes) {
    RunDays(60);
    // Back on a page of the game, as the day's pages leave him.
    Command(19410);
    struct Case {
        uint32_t button;
        int screen;
        int lastColumn;
    };
    for (const Case& c : {Case{CDisciplineScreen::kClubDiscipline, CDisciplineScreen::kClubPage, 5},
                          Case{CDisciplineScreen::kRefereeTables, CDisciplineScreen::kRefereePage, 4}}) {
        SCOPED_TRACE(c.screen);
        CDisciplineScreen* page = PressListPage(c.button, c.screen, top, true);
        ASSERT_NE(page, nullptr);
        CListControl& list = *page->GetDisciplineList();
        ASSERT_GE(list.GetRowCount(), 4);
        SaveShot(c.screen == CDisciplineScreen::kRefereePage ? "referee-tables" : "club-discipline");
        const platform::gfx::Surface& frame = backend->LastFrame();
        const platform::gfx::FontRef font = list.GetRowFont();
        ASSERT_TRUE(font);
        auto toFrame = [&](platform::win::Point p) {
            return app->GetMainFrame()->ScreenToClient(page->ClientToScreen(p));
        };
        const platform::win::Rect area = list.GetListRect();
        int cells = 0;
        for (int row = list.GetTopRow(); row < list.GetTopRow() + 4; ++row) {
            if (reinterpret_cast<const CClub*>(list.GetItemData(row)) == club) continue;
            int top = -1, bottom = -1;
            for (int y = area.top; y < area.bottom; ++y)
                if (list.RowFromPoint(area.left + 2, y) == row) {
                    if (top < 0) top = y;
                    bottom = y + 1;
                }
            ASSERT_GE(top, 0) << "row " << row << " is in view";
            int x = area.left;
            for (int col = 0; col <= c.lastColumn; ++col) {
                const int width = list.GetColumnWidth(col);
                const std::string text = CutWithDot(font, list.GetItemText(row, col), width - 4);
                if (col >= 1) {
                    SCOPED_TRACE(text);
                    const platform::win::Point corner = toFrame({x, top});
                    const testsupport::TextInk ink = testsupport::InkOfColour(
                        frame, platform::win::Rect{corner.x, corner.y, corner.x + width, corner.y + bottom - top},
                        0xFFFFFF);
                    EXPECT_TRUE(testsupport::SameInk(ink, testsupport::InkOfText(font, text, 0xFFFFFF, corner.x + 2)));
                    ++cells;
                }
                x += width + list.m_nColumnGap;
            }
        }
        EXPECT_GE(cells, 3 * c.lastColumn) << "three rows or more read";
    }
}

TEST_F(DisciplinePages, PlayerPointsAreThreeAPerBookingAndSixPerSendingOff) {
    RunDays(60);
    CDisciplineScreen* page = OpenDiscipline(CDisciplineScreen::kPlayerPage);
    ASSERT_TRUE(Select(top));
    CListControl& list = *page->GetDisciplineList();
    ASSERT_GT(list.GetRowCount(), 0);
    for (int r = 0; r < std::min(list.GetRowCount(), 50); ++r) {
        const int yellow = std::atoi(list.GetItemText(r, 3)), red = std::atoi(list.GetItemText(r, 4));
        EXPECT_EQ(std::atoi(list.GetItemText(r, 5)), (yellow + 2 * red) * 3) << "row " << r;
    }
}

// "Played" beside a man's bookings is his own games of the season, not his
// club's: a man who came on in few of them shows few.
TEST_F(DisciplinePages, PlayedIsEachMansOwnGames) {
    RunDays(60);
    CDisciplineScreen* page = OpenDiscipline(CDisciplineScreen::kPlayerPage);
    ASSERT_TRUE(ClickTreeNode(club));
    CListControl& list = *page->GetDisciplineList();
    ASSERT_GT(list.GetRowCount(), 1);
    std::vector<int> played;
    for (int r = 0; r < list.GetRowCount(); ++r) {
        const auto* man = reinterpret_cast<const CPlayer*>(list.GetItemData(r));
        ASSERT_NE(man, nullptr);
        played.push_back(std::atoi(list.GetItemText(r, 2)));
        EXPECT_EQ(played.back(), man->GetSeasonGames()) << man->GetName();
    }
    EXPECT_NE(*std::min_element(played.begin(), played.end()), *std::max_element(played.begin(), played.end()))
        << "men of one club who played different numbers of games";
}

// "Played" counts a man's league games and cup ties alike, as the club
// played them with him in its eleven: day by day the club's games (its
// manager's results, league and cup) are counted against the team sheet
// the day played with. One starter is dropped after the first league game.
TEST_F(DisciplinePages, PlayedCountsEachMansLeagueGamesAndCupTies) {
    CHumanManager& user = User();
    CManager* boss = club->GetManagerObject();
    ASSERT_NE(boss, nullptr);
    auto games = [&] { return boss->m_SeasonWins + boss->m_SeasonDraws + boss->m_SeasonLosses; };
    std::map<const CPlayer*, int> expected;
    std::set<const CPlayer*> unsure;  // off and on the sheet within a day with a game
    int league = 0, cup = 0;
    bool dropped = false;
    for (int day = 0; day < 150 && (league < 3 || cup < 1); ++day) {
        const auto before = ElevenOfTheSheet();
        const int leagueBefore = club->LeagueRow().GetPlayed(), gamesBefore = games();
        RunDays(1);
        const int newLeague = club->LeagueRow().GetPlayed() - leagueBefore;
        const int newGames = games() - gamesBefore;
        league += newLeague;
        cup += newGames - newLeague;
        if (newGames == 0) continue;
        for (const auto& [man, starts] : ElevenOfTheSheet()) {
            const auto was = before.find(man);
            if (was == before.end() || was->second != starts) unsure.insert(man);
            if (starts) expected[man] += newGames;
        }
        if (!dropped && league > 0) {
            // A starter makes way for a substitute.
            for (int a = 0; a < CHumanManager::kSquadSlots && !dropped; ++a)
                for (int b = 0; b < CHumanManager::kSquadSlots && !dropped; ++b) {
                    const CPlayer* pa = W().GetPlayer(club->GetPlayerId(a));
                    const CPlayer* pb = W().GetPlayer(club->GetPlayerId(b));
                    const int sa = user.GetSelection(a), sb = user.GetSelection(b);
                    if (!pa || !pb || sa < 2 || sa > 11 || sb < 12) continue;
                    user.SetSelection(a, static_cast<uint8_t>(sb));
                    user.SetSelection(b, static_cast<uint8_t>(sa));
                    dropped = true;
                }
        }
    }
    ASSERT_GE(league, 3);
    ASSERT_GE(cup, 1) << "a cup tie among the days";
    ASSERT_TRUE(dropped);

    CDisciplineScreen* page = PressPlayerDiscipline();
    ASSERT_NE(page, nullptr) << "Player Discipline with the club chosen";
    CListControl& list = *page->GetDisciplineList();
    ASSERT_GT(list.GetRowCount(), 11);
    int checked = 0;
    std::set<int> shown;
    for (int r = 0; r < list.GetRowCount(); ++r) {
        const auto* man = reinterpret_cast<const CPlayer*>(list.GetItemData(r));
        ASSERT_NE(man, nullptr);
        if (unsure.count(man)) continue;
        const int played = std::atoi(list.GetItemText(r, 2));
        EXPECT_EQ(played, expected[man]) << man->GetName();
        shown.insert(played);
        ++checked;
    }
    EXPECT_GE(checked, 11);
    EXPECT_GE(shown.size(), 3u) << "the regulars, the man dropped or brought in, and those never picked";
}

// A man's games and cards read the same on Player Discipline and on his own
// page's Record, reached by a double click on his row: pre-season
// friendlies in which some were booked, then league games and a cup tie.
// His friendlies are counted as the club played them with him in its eleven
// (its team sheet on each friendly's day); each of his games since counts
// for his career and his club, and so does each of his cards.
TEST_F(DisciplinePages, AMansGamesAndCardsReadTheSameOnDisciplineAndOnHisOwnRecord) {
    const std::set<int> friendlyDays = ArrangeFriendlies();
    ASSERT_FALSE(friendlyDays.empty());
    struct Before {
        int career, club, clubBookings, careerBookings, clubSendingsOff, careerSendingsOff;
    };
    std::map<const CPlayer*, Before> before;
    for (const auto& [p, in] : ElevenOfTheSheet())
        before[p] = {p->m_CareerAppearances, p->m_ClubAppearances,   p->m_ClubBookings,
                     p->m_CareerBookings,    p->m_ClubSendingsOff,   p->m_CareerSendingsOff};
    const int firstLeagueDay = FirstLeagueDay();
    std::map<const CPlayer*, int> friendlies;
    std::set<const CPlayer*> unsure;  // off and on the sheet within a friendly's day
    int friendlyDaysPlayed = 0;
    while (W().GetMatchDay() < firstLeagueDay) {
        const int today = W().GetMatchDay();
        const auto was = ElevenOfTheSheet();
        RunDays(1);
        if (!friendlyDays.count(today)) continue;
        ++friendlyDaysPlayed;
        for (const auto& [man, in] : ElevenOfTheSheet()) {
            const auto it = was.find(man);
            if (it == was.end() || it->second != in) unsure.insert(man);
            if (in) ++friendlies[man];
        }
    }
    ASSERT_EQ(friendlyDaysPlayed, static_cast<int>(friendlyDays.size())) << "the friendlies before the league";
    std::set<const CPlayer*> bookedInFriendlies;
    for (const auto& [man, games] : friendlies)
        if (man->m_SeasonBookings > 0 && games > 0 && !unsure.count(man)) bookedInFriendlies.insert(man);
    ASSERT_FALSE(bookedInFriendlies.empty()) << "a booking in the friendlies";
    const CPlayer* man = nullptr;
    for (int day = 0; day < 150 && !man; ++day) {
        RunDays(1);
        for (const CPlayer* p : bookedInFriendlies)
            if (!man && club->LeagueRow().GetPlayed() >= 3 && p->m_SeasonStarts > 0 && p->m_SeasonAppearances > 0 &&
                p->GetClub() == club && !p->IsOnLoan())
                man = p;
    }
    ASSERT_NE(man, nullptr) << "one of them in the league and the cup";
    SCOPED_TRACE(man->GetName());

    CDisciplineScreen* discipline = PressPlayerDiscipline();
    ASSERT_NE(discipline, nullptr) << "Player Discipline with the club chosen";
    CListControl& list = *discipline->GetDisciplineList();
    const int row = RowOf(list, man);
    ASSERT_GE(row, 0);
    const std::string played = list.GetItemText(row, 2), yellow = list.GetItemText(row, 3),
                      red = list.GetItemText(row, 4);
    EXPECT_NE(yellow, "0");
    const int games = std::atoi(played.c_str()), yellows = std::atoi(yellow.c_str()), reds = std::atoi(red.c_str());

    ClickRow(&list, row, true);
    auto* person = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(person, nullptr) << "his own page";
    ClickControl(person->GetPageButton(CPlayerScreen::kFirstPanelButton + CPlayerScreen::kRecord));
    ASSERT_EQ(person->GetSubPage(), CPlayerScreen::kRecord);
    CListControl& record = *person->GetPageList(1);
    ASSERT_EQ(record.GetRowCount(), 5);
    // Columns: label; career league, cup, total; club the same; season the same.
    EXPECT_EQ(std::string(record.GetItemText(0, 9)), played) << "his games of the season";
    const int league = std::atoi(record.GetItemText(0, 7)), cup = std::atoi(record.GetItemText(0, 8));
    EXPECT_GT(league, 0);
    EXPECT_GT(cup, 0);
    EXPECT_EQ(league + cup + friendlies[man], games) << "league, cup and his friendlies make his season";
    EXPECT_EQ(std::atoi(record.GetItemText(0, 3)), before[man].career + games)
        << "each of his games since is one of his career";
    EXPECT_EQ(std::atoi(record.GetItemText(0, 6)), before[man].club + games) << "and one for his club";
    EXPECT_EQ(std::string(record.GetItemText(3, 9)), yellow);
    EXPECT_EQ(std::string(record.GetItemText(4, 9)), red);
    EXPECT_EQ(std::atoi(record.GetItemText(3, 6)), before[man].clubBookings + yellows);
    EXPECT_EQ(std::atoi(record.GetItemText(3, 3)), before[man].careerBookings + yellows);
    EXPECT_EQ(std::atoi(record.GetItemText(4, 6)), before[man].clubSendingsOff + reds);
    EXPECT_EQ(std::atoi(record.GetItemText(4, 3)), before[man].careerSendingsOff + reds);
}

// Pre-season friendlies alone, no league match yet: Player Discipline lists
// the men of the clubs that played them, at the club's, its division's and
// its country's scope, with each man's games and cards as his own Record
// reads them.
TEST_F(DisciplinePages, FriendliesAloneListTheMenOfTheClubsThatPlayedThem) {
    const std::set<int> days = ArrangeFriendlies();
    ASSERT_FALSE(days.empty());
    std::set<const CClub*> played = {club};
    for (int slot = 0; slot < 4; ++slot)
        if (const CClub* opponent = W().GetClub(static_cast<int>(club->GetFriendlyOpponent(slot))))
            played.insert(opponent);
    for (int d = 0; d < 20 && W().GetMatchDay() <= *days.rbegin(); ++d) RunDays(1);
    ASSERT_GT(W().GetMatchDay(), *days.rbegin()) << "every friendly played";
    ASSERT_LT(W().GetMatchDay(), FirstLeagueDay());
    ASSERT_EQ(club->LeagueRow().GetPlayed(), 0);

    CDisciplineScreen* page = PressPlayerDiscipline();
    ASSERT_NE(page, nullptr) << "Player Discipline with the club chosen";
    struct Scope {
        const void* node;
        const char* name;
    };
    for (const Scope& scope :
         {Scope{club, "club"}, Scope{top, "division"}, Scope{&Scotland(), "country"}}) {
        SCOPED_TRACE(scope.name);
        ASSERT_TRUE(ClickTreeNode(scope.node));
        CListControl& list = *page->GetDisciplineList();
        EXPECT_TRUE(list.IsVisible());
        EXPECT_FALSE(page->GetNoDataLabel()->IsVisible());
        int own = 0, games = 0;
        for (int r = 0; r < list.GetRowCount(); ++r) {
            const auto* man = reinterpret_cast<const CPlayer*>(list.GetItemData(r));
            ASSERT_NE(man, nullptr);
            EXPECT_TRUE(played.count(man->GetClub()))
                << man->GetName() << " of a club that played no game";
            EXPECT_EQ(std::atoi(list.GetItemText(r, 2)), man->GetSeasonGames()) << man->GetName();
            own += man->GetClub() == club;
            games += man->GetSeasonGames();
        }
        EXPECT_EQ(own, static_cast<int>(club->GetSquadSize())) << "every man of the club";
        EXPECT_GE(games, 11) << "an eleven's friendlies";
    }

    // A man booked in the friendlies reads alike on the club's list and on
    // his Record, reached by a double click on his row.
    ASSERT_TRUE(ClickTreeNode(club));
    CListControl& list = *page->GetDisciplineList();
    const CPlayer* booked = nullptr;
    for (int s = 0; s < CHumanManager::kSquadSlots && !booked; ++s)
        if (const CPlayer* p = W().GetPlayer(club->GetPlayerId(s)); p && p->m_SeasonBookings > 0)
            booked = p;
    ASSERT_NE(booked, nullptr) << "a booking in the friendlies";
    const int row = RowOf(list, booked);
    ASSERT_GE(row, 0);
    const std::string gamesText = list.GetItemText(row, 2), yellow = list.GetItemText(row, 3);
    EXPECT_NE(gamesText, "0");
    const SeasonRecord record = RecordOfRow(list, row);
    EXPECT_EQ(record.games, gamesText) << "his games of the season";
    EXPECT_EQ(record.bookings, yellow) << "his bookings of the season";
}

// Club Discipline over the season so far, opened from the tool bar with
// the division chosen in the navigator: after pre-season friendlies alone
// the club and its opponents are listed; then, with league games, a cup tie
// and the shield played since, the club's Played counts every game its
// cards came from, each day it had a match, and its cards are its men's.
TEST_F(DisciplinePages, ClubDisciplineCountsTheGamesTheCardsCameFrom) {
    const std::set<int> days = ArrangeFriendlies();
    ASSERT_FALSE(days.empty());
    std::set<const CClub*> opponents;
    for (int slot = 0; slot < 4; ++slot)
        if (const CClub* o = W().GetClub(static_cast<int>(club->GetFriendlyOpponent(slot)))) opponents.insert(o);
    std::set<uint16_t> squad;
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s) squad.insert(club->GetPlayerId(s));
    // Each day's step, counting the days on which the club had a match.
    int games = 0;
    auto playDay = [&] {
        CFixtureInfo info;
        games += club->GetFixtureInfoForDay(info, W().GetMatchDay());
        RunDays(1);
    };
    for (int d = 0; d < 20 && W().GetMatchDay() <= *days.rbegin(); ++d) playDay();
    ASSERT_GT(W().GetMatchDay(), *days.rbegin()) << "every friendly played";
    ASSERT_LT(W().GetMatchDay(), FirstLeagueDay());
    ASSERT_EQ(games, static_cast<int>(days.size())) << "the friendlies its only games";
    const auto [friendlyYellow, friendlyRed] = CardsOfTheMen(*club);
    ASSERT_GT(friendlyYellow, 0) << "a booking in the friendlies";

    // Back on a page of the game, as the day's pages leave him.
    Command(19410);
    CDisciplineScreen* page = PressClubDiscipline(top);
    ASSERT_NE(page, nullptr) << "Club Discipline with the division chosen";
    {
        SCOPED_TRACE("friendlies alone");
        CListControl& list = *page->GetDisciplineList();
        EXPECT_TRUE(list.IsVisible());
        EXPECT_FALSE(page->GetNoDataLabel()->IsVisible()) << "No Data Available";
        EXPECT_EQ(ClubRow(list, club),
                  (std::vector<int>{games, friendlyYellow, friendlyRed, (friendlyYellow + 2 * friendlyRed) * 3}));
        for (const CClub* o : opponents) {
            if (o->GetDivision() != top) continue;
            const std::vector<int> row = ClubRow(list, o);
            ASSERT_EQ(row.size(), 4u) << o->GetName() << " played a friendly";
            EXPECT_GE(row[0], 1) << o->GetName();
            EXPECT_EQ(row[1], CardsOfTheMen(*o).first) << o->GetName();
        }
        for (int r = 0; r < list.GetRowCount(); ++r) {
            const auto* listed = reinterpret_cast<const CClub*>(list.GetItemData(r));
            EXPECT_TRUE(listed == club || opponents.count(listed)) << listed->GetName() << " has played no game";
        }
    }

    // League games, a cup tie (in the manager's record beside the league's)
    // and the shield since.
    CManager* boss = club->GetManagerObject();
    ASSERT_NE(boss, nullptr);
    auto results = [&] { return boss->m_SeasonWins + boss->m_SeasonDraws + boss->m_SeasonLosses; };
    for (int d = 0; d < 150 && (club->LeagueRow().GetPlayed() < 3 || results() == club->LeagueRow().GetPlayed());
         ++d)
        playDay();
    ASSERT_GE(club->LeagueRow().GetPlayed(), 3);
    ASSERT_GT(results(), club->LeagueRow().GetPlayed()) << "a cup tie among the games";
    ASSERT_GT(games, results() + static_cast<int>(days.size())) << "a game on a neutral ground, out of his record";
    std::set<uint16_t> squadNow;
    for (int s = 0; s < CHumanManager::kSquadSlots; ++s) squadNow.insert(club->GetPlayerId(s));
    ASSERT_EQ(squadNow, squad) << "the same men all along";

    Command(19410);
    page = PressClubDiscipline(top);
    ASSERT_NE(page, nullptr) << "Club Discipline with the division chosen";
    SCOPED_TRACE("league and cups since");
    const auto [yellow, red] = CardsOfTheMen(*club);
    ASSERT_GT(yellow, friendlyYellow) << "bookings since the friendlies";
    const std::vector<int> row = ClubRow(*page->GetDisciplineList(), club);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], games) << "league games, ties and friendlies";
    EXPECT_EQ(row[1], yellow) << "the men's bookings";
    EXPECT_EQ(row[2], red);
    EXPECT_EQ(row[3], (yellow + 2 * red) * 3);
}

// A game played by itself from its first day to some days after the
// federation cups close, weeks before the season's end, counting each
// Scottish club's matches and its federation cup ties day by day.
class FederationCupDisciplinePages : public DisciplinePages {
protected:
    void PlayBeforeTheManagerJoins() override {
        CWorldData& w = game->World();
        for (const auto& f : w.GetFederationCupList())
            for (int r = 0; r < f->GetRoundCount(); ++r) {
                const CCupRound& round = *f->GetRound(r);
                lastFederationDay = std::max<int>(lastFederationDay, round.m_MatchSlot);
                if (round.HasReplaySlot()) lastFederationDay = std::max<int>(lastFederationDay, round.m_ReplaySlot);
            }
        const CCountry& scotland = *w.GetCountry(kCompetitionsScotland);
        ASSERT_LT(lastFederationDay + 4, scotland.GetSeasonEndDay()) << "the cups close weeks before the season's end";
        while (w.GetMatchDay() <= lastFederationDay + 3) {
            const int day = w.GetMatchDay();
            for (int c = scotland.FirstClubIndex(); c <= scotland.LastClubIndex(); ++c) {
                CFixtureInfo info;
                if (day == scotland.GetSeasonStartDay()) games[c] = ties[c] = 0;
                games[c] += w.GetClub(c)->GetFixtureInfoForDay(info, day);
                ties[c] += w.GetClub(c)->GetFederationCupFixtureInfo(info, day);
            }
            game->RunDays(1);
        }
        for (const auto& f : w.GetFederationCupList())
            for (int r = 0; r < f->GetRoundCount(); ++r) ASSERT_EQ(f->GetRound(r)->m_Ties.GetSize(), 0) << "closed";
    }
    int lastFederationDay = -1;
    std::map<int, int> games, ties;  // by club index, this season
};

// A club of a federation cup on Club Discipline days after the cup closed,
// beside the cards its men took in the cup's ties: its Played is every game
// it has played, those ties among them.
TEST_F(FederationCupDisciplinePages, PlayedKeepsTheFederationCupsTiesAfterTheyClose) {
    int most = -1;
    for (const auto& [c, n] : ties)
        if (most < 0 || n > ties[most]) most = c;
    ASSERT_GE(most, 0);
    ASSERT_GE(ties[most], 2) << "a club that played in a federation cup";
    const CClub* cupClub = W().GetClub(most);
    ASSERT_GT(games[most], ties[most]) << "league games besides";

    CDisciplineScreen* page = PressClubDiscipline(cupClub->GetDivision());
    ASSERT_NE(page, nullptr) << "Club Discipline with the club's division chosen";
    const std::vector<int> row = ClubRow(*page->GetDisciplineList(), cupClub);
    ASSERT_EQ(row.size(), 4u) << cupClub->GetName() << " listed";
    EXPECT_EQ(row[0], games[most]) << cupClub->GetName() << ": its games, the federation cup's ties among them";
}

// England, whose league cup opens with a round of its weakest clubs before
// any league match.
class EnglishDisciplinePages : public DisciplinePages {
protected:
    std::vector<uint8_t> GameCountries() const override { return {kDisciplineEngland}; }
    uint8_t HomeCountry() const override { return kDisciplineEngland; }
    // The country's cup whose first round comes first.
    CCup* EarliestCup() {
        CCup* first = nullptr;
        for (const auto& cup : W().GetCountry(kDisciplineEngland)->GetCups())
            if (cup->GetRoundCount() > 0 &&
                (!first || cup->GetRound(0)->m_MatchSlot < first->GetRound(0)->m_MatchSlot))
                first = cup.get();
        return first;
    }
};

// A club whose first game of the season is a cup tie: on the tie's day its
// men are on Player Discipline, each with the games and cards his own Record
// reads, the tie among them, at the club's scope and its division's.
TEST_F(EnglishDisciplinePages, ACupTieAloneListsTheMenOfTheClubsThatPlayedIt) {
    CCup* cup = EarliestCup();
    ASSERT_NE(cup, nullptr);
    const CCupRound& round = *cup->GetRound(0);
    for (int d = 0; d < 30 && W().GetMatchDay() <= round.m_MatchSlot; ++d) RunDays(1);
    // Back on a page of the game, as the day's pages leave him.
    Command(19410);
    ASSERT_EQ(W().GetMatchDay(), round.m_MatchSlot + 1) << "the round's day has just been played";
    // A computer club of a lower division that played the tie and nothing
    // else yet.
    const CClub* lower = nullptr;
    for (int t = 0; t < round.m_Ties.GetSize() && !lower; ++t) {
        const CFixture& tie = *round.m_Ties.GetAt(t);
        for (const CClub* c : {tie.GetHomeClub(), tie.GetAwayClub()})
            if (!lower && c && tie.HasBeenPrepared() && c->GetDivision() != top && !c->IsHumanManaged() &&
                c->LeagueRow().GetPlayed() == 0 &&
                !W().GetFriendlyMatchList().HasPlayedFriendly(W().GetClubList().GetIndex(c)))
                lower = c;
    }
    ASSERT_NE(lower, nullptr) << "a lower club whose first game was the tie";

    CDisciplineScreen* page = PressPlayerDiscipline(lower, true);
    ASSERT_NE(page, nullptr) << "Player Discipline with the club chosen in the navigator";
    for (const void* scope : {static_cast<const void*>(lower), static_cast<const void*>(lower->GetDivision())}) {
        ASSERT_TRUE(ClickTreeNode(scope));
        CListControl& list = *page->GetDisciplineList();
        EXPECT_TRUE(list.IsVisible());
        EXPECT_FALSE(page->GetNoDataLabel()->IsVisible()) << "No Data Available";
        int men = 0, games = 0;
        for (int r = 0; r < list.GetRowCount(); ++r) {
            const auto* man = reinterpret_cast<const CPlayer*>(list.GetItemData(r));
            ASSERT_NE(man, nullptr);
            EXPECT_EQ(std::atoi(list.GetItemText(r, 2)), man->GetSeasonGames()) << man->GetName();
            EXPECT_EQ(std::atoi(list.GetItemText(r, 3)), man->m_SeasonBookings) << man->GetName();
            if (man->GetClub() != lower) continue;
            ++men;
            games += man->GetSeasonGames();
        }
        EXPECT_EQ(men, static_cast<int>(lower->GetSquadSize())) << "every man of the club";
        EXPECT_GE(games, 11) << "the tie's eleven";
    }

    // A man of the tie reads alike on the club's list and on his Record,
    // reached by a double click on his row: the tie is his cup game.
    ASSERT_TRUE(ClickTreeNode(lower));
    CListControl& list = *page->GetDisciplineList();
    // (A man bought before the tie may bring games of his old club.)
    int row = -1;
    for (int r = 0; r < list.GetRowCount() && row < 0; ++r)
        if (const auto* p = reinterpret_cast<const CPlayer*>(list.GetItemData(r));
            p->m_SeasonAppearances > 0 && p->m_SeasonAppearances == p->GetSeasonGames())
            row = r;
    ASSERT_GE(row, 0) << "a man who played the tie";
    const auto* man = reinterpret_cast<const CPlayer*>(list.GetItemData(row));
    const std::string gamesText = list.GetItemText(row, 2), yellow = list.GetItemText(row, 3);
    const SeasonRecord record = RecordOfRow(list, row);
    EXPECT_EQ(record.games, gamesText) << man->GetName() << "'s games of the season";
    EXPECT_EQ(record.cupGames, gamesText) << "all of them cup games";
    EXPECT_EQ(record.bookings, yellow) << "his bookings of the season";
}

// A club whose only game is a cup tie: the day after it, Club Discipline,
// opened from the tool bar with its division chosen in the navigator, lists
// it with that one game and the cards its men took in it, as Player
// Discipline lists its men.
TEST_F(EnglishDisciplinePages, ACupTieAloneListsTheClubOnClubDiscipline) {
    CCup* cup = EarliestCup();
    ASSERT_NE(cup, nullptr);
    const CCupRound& round = *cup->GetRound(0);
    for (int d = 0; d < 30 && W().GetMatchDay() <= round.m_MatchSlot; ++d) RunDays(1);
    Command(19410);
    ASSERT_EQ(W().GetMatchDay(), round.m_MatchSlot + 1) << "the round's day has just been played";
    // Computer clubs of lower divisions that played the tie and nothing else
    // yet: one booked in it, and one that was not, where the ties have them.
    struct Played {
        const CClub* club;
        int yellow, red;  // the tie's cards for its side
    };
    std::vector<Played> clubs;
    bool booked = false, clean = false;
    for (int t = 0; t < round.m_Ties.GetSize(); ++t) {
        const CFixture& tie = *round.m_Ties.GetAt(t);
        for (int side = 0; side < 2; ++side) {
            const CClub* c = side == 0 ? tie.GetHomeClub() : tie.GetAwayClub();
            if (!c || !tie.HasBeenPrepared() || c->GetDivision() == top || c->IsHumanManaged() ||
                c->LeagueRow().GetPlayed() != 0 ||
                W().GetFriendlyMatchList().HasPlayedFriendly(W().GetClubList().GetIndex(c)))
                continue;
            const bool cards = tie.m_Bookings[size_t(side)] > 0;
            if ((cards && booked) || (!cards && clean)) continue;
            (cards ? booked : clean) = true;
            clubs.push_back({c, tie.m_Bookings[size_t(side)], tie.m_SendingsOff[size_t(side)]});
        }
    }
    ASSERT_TRUE(booked) << "a lower club booked in its first game, the tie";

    for (const Played& p : clubs) {
        SCOPED_TRACE(p.club->GetName());
        CDisciplineScreen* page = PressClubDiscipline(p.club->GetDivision());
        ASSERT_NE(page, nullptr) << "Club Discipline with the club's division chosen";
        CListControl& list = *page->GetDisciplineList();
        EXPECT_TRUE(list.IsVisible());
        EXPECT_FALSE(page->GetNoDataLabel()->IsVisible()) << "No Data Available";
        const std::vector<int> row = ClubRow(list, p.club);
        ASSERT_EQ(row.size(), 4u) << "the club listed";
        const auto [yellow, red] = CardsOfTheMen(*p.club);
        int mostGames = 0;
        for (int s = 0; s < CHumanManager::kSquadSlots; ++s)
            if (const CPlayer* man = W().GetPlayer(p.club->GetPlayerId(s)))
                mostGames = std::max(mostGames, man->GetSeasonGames());
        EXPECT_EQ(row[0], 1) << "the tie";
        EXPECT_EQ(row[0], mostGames) << "as its men's records count it";
        EXPECT_EQ(row[1], yellow) << "its men's bookings";
        EXPECT_EQ(row[1], p.yellow) << "the tie's";
        EXPECT_EQ(row[2], red);
        EXPECT_EQ(row[2], p.red);
        EXPECT_EQ(row[3], (yellow + 2 * red) * 3);

        // Player Discipline lists its men by the same rule.
        CDisciplineScreen* players = PressPlayerDiscipline(p.club, true);
        ASSERT_NE(players, nullptr);
        EXPECT_EQ(players->GetDisciplineList()->GetRowCount(), static_cast<int>(p.club->GetSquadSize()));
    }
}

TEST_F(DisciplinePages, TheWorldScopeIsHeadedRestOfTheWorldAndPage88ShowsTheScopeAsItsTitle) {
    EXPECT_EQ(CDisciplineScreen::ScopeName(0, 0, 0), "Rest of the World");
    CDisciplineScreen* page = OpenDiscipline(CDisciplineScreen::kRefereeInfoPage);
    ASSERT_TRUE(Select(top));
    EXPECT_EQ(page->GetScopeLabel()->GetText(), std::string(top->GetName()));
    EXPECT_EQ(page->GetDisciplineList(), nullptr);
}

}  // namespace
}  // namespace competitionstest
