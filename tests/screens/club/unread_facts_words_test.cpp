// Lines whose rules read one fact, read by their managers in the cases where
// another fact the words could have claimed does not hold.
//
// Eight managers take clubs of Hungary, a league of one division from which
// nobody goes down, as a new game's managers do, and play its first season
// from their desks: the fans near the bottom of the table speak of no
// relegation; the fans on opening day claim no crowd, whatever the gate
// turns out to be; the board after a cup exit, read on Club Messages,
// blames no draw, the tie lost to a smaller club. Eight more take the
// clubs of Scotland's lower division: a quarter-final reached in a cup, the
// commercial director speaks of no television money, which no cup pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "screens/manager/managerscreen.h"
#include "screens/news/newsscreen.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/xbutton.h"

namespace unreadfacts {
namespace {

constexpr uint8_t kUnreadHungary = 79, kUnreadScotland = 150;
constexpr uint32_t kUnreadFinance = 19414, kUnreadFixtures = 19415, kUnreadNewsTool = 19417;
constexpr uint8_t kUnreadFan = 8, kUnreadCommercial = 10;
constexpr uint8_t kUnreadCupLost[] = {14, 17, 20, 23};

std::string UnreadLower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// Whether `words` stand in `line` as words of their own: "full" is not in
// "fully" nor in "wonderful".
bool UnreadSays(const std::string& line, const std::string& words) {
    const std::string l = UnreadLower(line), w = UnreadLower(words);
    for (size_t at = l.find(w); at != std::string::npos; at = l.find(w, at + 1)) {
        const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(l[at - 1]));
        const size_t end = at + w.size();
        const bool after = end >= l.size() || !std::isalpha(static_cast<unsigned char>(l[end]));
        if (before && after) return true;
    }
    return false;
}

// An advisor's line for a code on his hub, and the words that would claim a
// fact the code's rule never reads.
struct HubLine {
    const char* what;
    uint8_t code;
    uint32_t section;
    uint8_t kind;
    const char* says;  // words of the line, to know it among his others
    std::vector<std::string> claims;
};
const std::vector<std::string> kRelegationWords = {"relegation", "relegated", "the drop", "go down", "going down",
                                                   "stay up", "staying up"};
const HubLine kNearTheBottomFan{"the fans near the bottom", 28, kUnreadFixtures, kUnreadFan,
                                "where we are in the table", kRelegationWords};
const HubLine kNearTheBottomCommercial{"the commercial director near the bottom", 28, kUnreadFinance,
                                       kUnreadCommercial, "struggling in the league", kRelegationWords};
const HubLine kOpeningDayFan{"the fans on opening day", 224, kUnreadFixtures, kUnreadFan, "kick-off is today",
                             {"full", "packed", "sold out", "sell-out", "ticket", "tickets", "crowd"}};
const HubLine kQuarterFinalCommercial{"the commercial director at a quarter-final", 15, kUnreadFinance,
                                      kUnreadCommercial, "quarter-finals of the", {"television", "tv"}};

class UnreadFactsWords : public testsupport::UnattendedDaysTest {
protected:
    // Eight managers join eight clubs as a new game's managers do.
    void JoinAsNewGame(uint8_t country, const std::vector<int>& clubs) {
        ASSERT_EQ(clubs.size(), size_t(CUserList::kSlots));
        for (int u = 0; u < CUserList::kSlots; ++u) {
            CHumanManager& user = *W().GetUser(u);
            user.SetManager(W().GetManagerList().AddManager(*W().GetCountry(country)));
            user.TakeFirstClub(clubs[size_t(u)]);
            ASSERT_EQ(user.GetClub(), W().GetClub(clubs[size_t(u)]));
        }
        StartAtDesk(0);
        // A job the board offers him is turned down: Reject, then Exit Screen.
        onPage = [this] {
            auto* page = dynamic_cast<CManagerScreen*>(manager->GetCurrentPage());
            CXButton* reject = page && page->GetPage() == CManagerScreen::kVacanciesPage
                                   ? PageButton({CManagerScreen::kReject})
                                   : nullptr;
            if (!reject) return false;
            const platform::win::Rect r = reject->WindowRect();
            backend->Click(InMain({(r.left + r.right) / 2, (r.top + r.bottom) / 2}), platform::win::MouseButton::Left,
                           600);
            backend->Call([this] {
                if (CXButton* exit = PageButton({CManagerScreen::kAccept})) {
                    const platform::win::Rect e = exit->WindowRect();
                    backend->Click(InMain({(e.left + e.right) / 2, (e.top + e.bottom) / 2}),
                                   platform::win::MouseButton::Left, 10);
                }
            });
            return true;
        };
    }
    bool Posted(int slot, uint8_t code) {
        const auto& inbox = W().GetUser(slot)->GetInbox();
        return std::any_of(inbox.begin(), inbox.end(), [&](const auto& m) { return m.code == code; });
    }
    bool InPost(int slot, const CClub& club) { return W().GetUser(slot)->GetClub() == &club; }
    // The advisor's line on his hub, as the manager at the desk clicks him:
    // the claims it makes are failures; false when no line of his is it.
    bool ReadHubLine(const HubLine& h, const std::string& fact) {
        SCOPED_TRACE(testing::Message() << h.what << ", " << fact);
        const std::vector<std::string> lines = HubAdvisorLines(h.section, h.kind);
        for (const std::string& line : lines) {
            if (UnreadLower(line).find(UnreadLower(h.says)) == std::string::npos) continue;
            for (const std::string& claim : h.claims) EXPECT_FALSE(UnreadSays(line, claim)) << line;
            return true;
        }
        ADD_FAILURE() << "no line of the code: " << testing::PrintToString(lines);
        return false;
    }
    // Club Messages from the News hub, one day back with the left arrow:
    // the cup's results are the day's before the clock moved on.
    std::vector<std::string> YesterdaysClubMessages() {
        EXPECT_TRUE(ClickToolBarCommand(kUnreadNewsTool));
        CXButton* club = PageButton({CNewsScreen::kClubMessages});
        if (!club) {
            ADD_FAILURE() << "the News hub's Club Messages";
            return {};
        }
        ClickOnPage(club->WindowRect());
        auto* page = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
        if (!page || page->GetPage() != CNewsScreen::kClubPage || !page->GetLeftDateButton()) {
            ADD_FAILURE() << "Club Messages";
            return {};
        }
        ClickOnPage(page->GetLeftDateButton()->WindowRect());
        return page->GetShownLines();
    }
    // The tie the club played last in `cup` and its opponent, -1 for none.
    static int LastOpponent(const CCup& cup, int club) {
        for (int i = cup.GetRoundCount() - 1; i >= 0; --i) {
            const CCupRound& r = *cup.GetRound(i);
            for (int t = 0; t < r.m_Ties.GetSize(); ++t) {
                const CFixture& f = *r.m_Ties.GetAt(t);
                if ((f.m_Home == club || f.m_Away == club) && f.HasBeenPrepared())
                    return f.m_Home == club ? f.m_Away : f.m_Home;
            }
        }
        return -1;
    }
    const CCup* CupNamed(const CCountry& country, const std::string& name) {
        for (const auto& cup : country.GetCups())
            if (name == cup->m_Name) return cup.get();
        return nullptr;
    }
    // After a cup exit: the board's words on Club Messages, when the tie
    // was lost to a smaller league club (a higher popularity index). True
    // when read.
    bool ReadBoardAfterExitToSmaller(int slot, const CCountry& country) {
        const CClub& club = *W().GetUser(slot)->GetClub();
        for (const auto& m : W().GetUser(slot)->GetInbox()) {
            if (std::find(std::begin(kUnreadCupLost), std::end(kUnreadCupLost), m.code) == std::end(kUnreadCupLost))
                continue;
            const CCup* cup = CupNamed(country, m.text1);
            const int opponent = cup ? LastOpponent(*cup, W().GetClubIndex(&club)) : -1;
            if (opponent < 0 || opponent >= W().GetClubCount()) continue;
            if (W().GetClub(opponent)->GetPopularityIndex() <= club.GetPopularityIndex()) continue;
            SCOPED_TRACE(testing::Message() << club.GetName() << " out of the " << m.text1 << " to "
                                            << W().GetClub(opponent)->GetName());
            EXPECT_NO_FATAL_FAILURE(TakeDesk(slot));
            const std::vector<std::string> news = YesterdaysClubMessages();
            const std::string exit = "the exit from the " + m.text1;
            for (const std::string& line : news) {
                if (line.find(exit) == std::string::npos) continue;
                EXPECT_FALSE(UnreadSays(line, "draw")) << line;
                return true;
            }
            ADD_FAILURE() << "the board's words on the exit: " << testing::PrintToString(news);
        }
        return false;
    }
    // A club's ground was far from full for its match of `day` in the
    // league when fewer than three in four of its places were taken.
    bool GroundFarFromFull(const CClub& club, int day, std::string& fact) {
        CFixtureInfo info;
        if (club.GetLeagueFixture(info, day) != 1 || !info.fixture || !info.fixture->HasBeenPrepared()) return false;
        const int capacity = W().GetClub(info.home)->GetStadiumCapacity();
        const int crowd = info.fixture->m_Attendance;
        fact = std::to_string(crowd) + " of " + std::to_string(capacity);
        return crowd > 0 && 4 * crowd < 3 * capacity;
    }

};

TEST_F(UnreadFactsWords, AOneDivisionLeagueTellsOfNoRelegationNoFullGroundAndNoUnkindDraw) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kUnreadHungary});
    const CCountry& hungary = *W().GetCountry(kUnreadHungary);
    ASSERT_EQ(hungary.GetDivisionCount(), 1) << "a league nobody goes down from";
    const CDivision& league = *hungary.GetDivision(0);
    ASSERT_GE(league.GetClubCount(), CUserList::kSlots);
    // The biggest three, who lose their cup ties to smaller clubs, and the
    // smallest five, who sit near the bottom.
    std::vector<int> clubs;
    for (int c = league.GetFirstClub(); c < league.GetFirstClub() + league.GetClubCount(); ++c) clubs.push_back(c);
    std::sort(clubs.begin(), clubs.end(),
              [&](int a, int b) { return W().GetClub(a)->GetPopularityIndex() < W().GetClub(b)->GetPopularityIndex(); });
    clubs.erase(clubs.begin() + 3, clubs.end() - 5);
    ASSERT_NO_FATAL_FAILURE(JoinAsNewGame(kUnreadHungary, clubs));

    int nearTheBottom = 0, openingDays = 0, farFromFull = 0, exitsToSmaller = 0;
    std::vector<int> openingDay(CUserList::kSlots, -1);
    for (int step = 0; step < 400 && W().GetSeason() == 0; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayNextDay());
        for (int u = 0; u < CUserList::kSlots; ++u) {
            const CClub& club = *W().GetClub(clubs[size_t(u)]);
            if (!InPost(u, club)) continue;
            // The opening day's gate, known once the game is played.
            std::string gate;
            if (openingDay[size_t(u)] >= 0 && club.LeagueRow().GetPlayed() > 0) {
                if (GroundFarFromFull(club, openingDay[size_t(u)], gate)) ++farFromFull;
                openingDay[size_t(u)] = -2;
            }
            if (Posted(u, kOpeningDayFan.code) && openingDay[size_t(u)] == -1) {
                ASSERT_NO_FATAL_FAILURE(TakeDesk(u));
                openingDays += ReadHubLine(kOpeningDayFan, club.GetName());
                openingDay[size_t(u)] = W().GetMatchDay();
            }
            // Near the bottom, read a few times a manager.
            if (Posted(u, kNearTheBottomFan.code) && nearTheBottom < 12) {
                const std::string place = club.GetName() + " " + std::to_string(club.GetTablePosition() + 1) + "/" +
                                          std::to_string(league.GetClubCount());
                ASSERT_NO_FATAL_FAILURE(TakeDesk(u));
                nearTheBottom += ReadHubLine(kNearTheBottomFan, place);
                ReadHubLine(kNearTheBottomCommercial, place);
            }
            exitsToSmaller += ReadBoardAfterExitToSmaller(u, hungary);
        }
    }
    EXPECT_GE(openingDays, CUserList::kSlots - 1) << "the opening day read";
    EXPECT_GE(farFromFull, 1) << "an opening day with the ground far from full";
    EXPECT_GE(nearTheBottom, 2) << "the bottom fifth of a league nobody goes down from read";
    EXPECT_GE(exitsToSmaller, 1) << "a cup exit to a smaller club read";
}

TEST_F(UnreadFactsWords, ALowerDivisionQuarterFinalBringsNoTelevisionMoney) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kUnreadScotland});
    const CCountry& scotland = *W().GetCountry(kUnreadScotland);
    ASSERT_GE(scotland.GetDivisionCount(), 2);
    const CDivision& lower = *scotland.GetDivision(scotland.GetDivisionCount() - 1);
    ASSERT_FALSE(lower.IsTopDivision());
    std::vector<int> clubs;
    for (int p = 0; p < CUserList::kSlots; ++p) clubs.push_back(lower.GetClubIndexAtPosition(p));
    ASSERT_NO_FATAL_FAILURE(JoinAsNewGame(kUnreadScotland, clubs));

    int quarterFinals = 0;
    for (int step = 0; step < 400 && W().GetSeason() == 0; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayNextDay());
        for (int u = 0; u < CUserList::kSlots; ++u) {
            const CClub& club = *W().GetClub(clubs[size_t(u)]);
            if (!InPost(u, club) || !Posted(u, kQuarterFinalCommercial.code)) continue;
            ASSERT_FALSE(club.GetDivision()->IsTopDivision());
            ASSERT_NO_FATAL_FAILURE(TakeDesk(u));
            quarterFinals += ReadHubLine(kQuarterFinalCommercial, club.GetName());
        }
    }
    EXPECT_GE(quarterFinals, 1) << "a lower-division club's quarter-final read";
}

}  // namespace
}  // namespace unreadfacts
