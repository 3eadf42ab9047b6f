// What the advisors say of a cup draw and of a relegation, as their hubs
// show them when a manager clicks their rows.
//
// The draws: a new game of Scotland in which one manager takes the last club
// of the pool, drawn into the League Cup's first round of eight clubs, and
// others the strongest clubs, who reach the quarter-finals. Each draw day
// every manager drawn takes the desk and reads his chairman on the Club
// hub, his commercial director on the Finance hub and his fan on the
// Fixtures hub. Only the real quarter-final is a quarter-final; a round's
// draw brings no sponsorship deal; the fans speak of a draw already made,
// whose tie the day's box has named.
//
// The relegation: a season of England played by the model to the day
// before its end, two managers joined at the two lowest clubs of the top
// division. Only the club that finished bottom hears "bottom of the table".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"

namespace drawanddropwords {
namespace {

constexpr uint8_t kDropEngland = 55, kDropScotland = 150;
constexpr uint32_t kDropClubSection = 19412, kDropFinanceSection = 19414, kDropFixturesSection = 19415;
constexpr uint8_t kDropChairman = 7, kDropFan = 8, kDropCommercial = 10;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
bool Holds(const std::string& line, const std::string& words) { return Lower(line).find(Lower(words)) != std::string::npos; }
bool HoldsAny(const std::vector<std::string>& lines, const std::string& words) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return Holds(l, words); });
}

class DrawAndDropWords : public testsupport::UnattendedDaysTest {
protected:
    std::vector<CHumanManager::AdvisorMessage> DrawMessages(int slot) {
        std::vector<CHumanManager::AdvisorMessage> out;
        for (const auto& m : W().GetUser(slot)->GetInbox())
            if (m.code == 15 || m.code == 18 || m.code == 21 || m.code == 24) out.push_back(m);
        return out;
    }
};

// The round of the cups drawn on the match days from `first` up to `end`
// with the club among its ties.
struct DrawnRound {
    const CCup* cup = nullptr;
    int round = -1;
};
DrawnRound RoundDrawnFor(const std::vector<const CCup*>& cups, int club, int first, int end) {
    for (const CCup* cup : cups)
        for (int day = first; day < end; ++day) {
            const int i = cup->GetRoundDrawnOn(day);
            if (i >= 0 && cup->GetRound(i)->GetClubFixture(club)) return {cup, i};
        }
    return {};
}

// Words of a draw still to come, which a made draw's lines must not use.
const std::initializer_list<const char*> kDrawToCome = {"looking forward to the", "hope we get", "can't wait for the",
                                                        "excited about the draw"};

TEST_F(DrawAndDropWords, EachDrawIsReadAsTheRoundItIsOnTheHubs) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kDropScotland});
    const CCountry& scotland = *W().GetCountry(kDropScotland);
    // The pool's last club enters the League Cup's first round; the
    // strongest clubs enter later and go furthest.
    const CDivision& bottom = *scotland.GetDivision(scotland.GetDivisionCount() - 1);
    std::vector<int> clubs = {bottom.GetClubIndexAtPosition(bottom.GetClubCount() - 1)};
    for (int p = 0; p < 4; ++p) clubs.push_back(scotland.GetDivision(0)->GetClubIndexAtPosition(p));
    for (size_t u = 0; u < clubs.size(); ++u) ASSERT_NO_FATAL_FAILURE(Join(int(u), kDropScotland, clubs[u]));
    StartAtDesk(0);
    // The country's cups and the federations' competitions its clubs enter.
    std::vector<const CCup*> cups;
    for (const auto& cup : scotland.GetCups()) cups.push_back(cup.get());
    for (const auto& cup : W().GetFederationCupList()) cups.push_back(cup.get());

    int eightClubFirstRounds = 0, quarterFinals = 0, otherRounds = 0;
    for (int step = 0; step < 140 && W().GetSeason() == 0 && W().GetMatchDay() <= 76; ++step) {
        const int before = W().GetMatchDay();
        ASSERT_NO_FATAL_FAILURE(PlayNextDay());
        const int after = W().GetMatchDay();
        for (int u = 0; u < int(clubs.size()); ++u) {
            const auto draws = DrawMessages(u);
            if (draws.empty()) continue;
            const DrawnRound drawn = RoundDrawnFor(cups, clubs[size_t(u)], before, after);
            ASSERT_NE(drawn.cup, nullptr) << "a draw message on a day a round was drawn: " << draws[0].text1;
            const CCupRound& round = *drawn.cup->GetRound(drawn.round);
            const std::string title = drawn.cup->GetRoundName(drawn.round);
            const bool quarterFinal = platform::LoadString(round.m_FullNameId).rfind("Quarter Final", 0) == 0;
            SCOPED_TRACE(testing::Message() << "day " << W().GetMatchDay() << ", " << title << " of "
                                            << int(round.m_Entrants) << ", manager " << u);
            ASSERT_EQ(draws.size(), 1u);
            ASSERT_NO_FATAL_FAILURE(TakeDesk(u));
            const auto chairman = HubAdvisorLines(kDropClubSection, kDropChairman);
            const auto commercial = HubAdvisorLines(kDropFinanceSection, kDropCommercial);
            const auto fan = HubAdvisorLines(kDropFixturesSection, kDropFan);
            const std::string said = testing::PrintToString(chairman) + testing::PrintToString(commercial) +
                                     testing::PrintToString(fan);
            EXPECT_FALSE(HoldsAny(commercial, "sponsorship deal")) << said;
            for (const auto* lines : {&chairman, &commercial, &fan})
                for (const std::string& l : *lines)
                    for (const char* words : kDrawToCome) EXPECT_FALSE(Holds(l, words)) << l;
            if (quarterFinal) {
                ++quarterFinals;
                const std::string cup = drawn.cup->m_Name;
                EXPECT_TRUE(HoldsAny(chairman, "quarter-finals of the " + cup + ".")) << said;
                EXPECT_TRUE(HoldsAny(fan, cup + " quarter-final") || HoldsAny(fan, "quarter-final in the " + cup))
                    << said;
                continue;
            }
            EXPECT_FALSE(HoldsAny(chairman, "quarter-final") || HoldsAny(commercial, "quarter-final") ||
                         HoldsAny(fan, "quarter-final"))
                << said;
            if (round.m_Entrants == 8 && drawn.round == 0) ++eightClubFirstRounds;
            if (draws[0].code != 24) continue;
            ++otherRounds;
            // The day's box named the tie the fans speak of.
            EXPECT_TRUE(BoxSaid("The " + title + " has been drawn")) << title;
            EXPECT_TRUE(HoldsAny(fan, title + " draw is made")) << said;
        }
    }
    EXPECT_GE(eightClubFirstRounds, 1) << "the League Cup's first round of eight read";
    EXPECT_GE(quarterFinals, 1) << "a real quarter-final read";
    EXPECT_GE(otherRounds, 2) << "other rounds' draws read";
}

TEST_F(DrawAndDropWords, OnlyTheBottomClubHearsItFinishedBottom) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kDropEngland});
    const CCountry& england = *W().GetCountry(kDropEngland);
    while (W().GetSeason() == 0 && W().GetMatchDay() + 1 != england.GetSeasonEndDay()) game->RunDays(1);
    const CDivision& top = *england.GetDivision(0);
    // The clubs change places in the world's list at the season's end.
    const CClub* last = W().GetClub(top.GetClubIndexAtPosition(top.GetClubCount() - 1));
    const CClub* aboveLast = W().GetClub(top.GetClubIndexAtPosition(top.GetClubCount() - 2));
    ASSERT_NO_FATAL_FAILURE(Join(0, kDropEngland, W().GetClubList().GetIndex(last)));
    ASSERT_NO_FATAL_FAILURE(Join(1, kDropEngland, W().GetClubList().GetIndex(aboveLast)));
    StartAtDesk(0);
    for (int day = 0; day < 4 && !W().GetUser(0)->HasDeferredMessage(); ++day) ASSERT_NO_FATAL_FAILURE(PlayNextDay());
    ASSERT_TRUE(W().GetUser(0)->HasDeferredMessage()) << "the season ended";
    ASSERT_NE(last->GetDivision(), &top) << "relegated";
    ASSERT_NE(aboveLast->GetDivision(), &top) << "relegated";

    const std::string relegated = platform::LoadString(33116), bottomAndRelegated = platform::LoadString(33118);
    const std::string sponsorLess = platform::LoadString(33167), sponsorLost = platform::LoadString(33169);
    struct Drop {
        const char* what;
        int slot;
        bool bottom;
    };
    for (const Drop& d : {Drop{"bottom", 0, true}, Drop{"second from bottom", 1, false}}) {
        SCOPED_TRACE(d.what);
        ASSERT_NO_FATAL_FAILURE(TakeDesk(d.slot));
        const auto fan = HubAdvisorLines(kDropFixturesSection, kDropFan);
        const auto commercial = HubAdvisorLines(kDropFinanceSection, kDropCommercial);
        EXPECT_EQ(std::count(fan.begin(), fan.end(), bottomAndRelegated), d.bottom ? 1 : 0)
            << testing::PrintToString(fan);
        EXPECT_EQ(std::count(fan.begin(), fan.end(), relegated), d.bottom ? 0 : 1) << testing::PrintToString(fan);
        EXPECT_EQ(std::count(commercial.begin(), commercial.end(), sponsorLost), d.bottom ? 1 : 0)
            << testing::PrintToString(commercial);
        EXPECT_EQ(std::count(commercial.begin(), commercial.end(), sponsorLess), d.bottom ? 0 : 1)
            << testing::PrintToString(commercial);
        for (const std::string& l : fan) EXPECT_FALSE(!d.bottom && Holds(l, "bottom of the table")) << l;
    }
}

}  // namespace
}  // namespace drawanddropwords
