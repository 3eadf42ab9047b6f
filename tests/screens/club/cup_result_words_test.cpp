// What the advisors say of a cup tie won or lost, as their hubs show them
// when a manager clicks their rows.
//
// A new game of Scotland played by the model until the League Cup's first
// round of eight clubs is drawn; managers then join both clubs of two of
// its ties and the four strongest clubs of the country, who go furthest.
// Each day every manager told a result takes the desk and reads his
// chairman on the Club hub, his commercial director on the Finance hub and
// his fan on the Fixtures hub. A round before the quarter-finals is read as
// such, the eight-club first round too; a real quarter-final as the
// quarter-final; the fans of a club knocked out early never say who was
// bigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"

namespace cupresultwords {
namespace {

constexpr uint8_t kResultScotland = 150;
constexpr uint32_t kResultClubSection = 19412, kResultFinanceSection = 19414, kResultFixturesSection = 19415;
constexpr uint8_t kResultChairman = 7, kResultFan = 8, kResultCommercial = 10;
constexpr uint8_t kResultCodes[] = {13, 14, 16, 17, 19, 20, 22, 23};

std::string ResultLower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
bool ResultHolds(const std::string& line, const std::string& words) {
    return ResultLower(line).find(ResultLower(words)) != std::string::npos;
}
bool ResultHoldsAny(const std::vector<std::string>& lines, const std::string& words) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return ResultHolds(l, words); });
}

// The round's place as its name gives it.
enum class ResultPlace { kEarlier, kQuarterFinal, kSemiFinal, kFinal };
ResultPlace PlaceByName(const CCupRound& r) {
    const std::string name = platform::LoadString(r.m_FullNameId);
    if (name.rfind("Quarter Final", 0) == 0) return ResultPlace::kQuarterFinal;
    if (name.rfind("Semi Final", 0) == 0) return ResultPlace::kSemiFinal;
    if (name.rfind("Final", 0) == 0) return ResultPlace::kFinal;
    return ResultPlace::kEarlier;
}

// The tie the club played last in the cup: its round and its opponent.
struct PlayedTie {
    int round = -1;
    int opponent = -1;
};
PlayedTie LastPlayedTie(const CCup& cup, int club) {
    for (int i = cup.GetRoundCount() - 1; i >= 0; --i) {
        const CCupRound& r = *cup.GetRound(i);
        if (CCupRound::IsGroupKind(r.m_Kind)) continue;
        for (int t = 0; t < r.m_Ties.GetSize(); ++t) {
            const CFixture& f = *r.m_Ties.GetAt(t);
            if ((f.m_Home == club || f.m_Away == club) && f.HasBeenPrepared())
                return {i, f.m_Home == club ? f.m_Away : f.m_Home};
        }
    }
    return {};
}

class CupResultWords : public testsupport::UnattendedDaysTest {
protected:
    std::vector<CHumanManager::AdvisorMessage> ResultMessages(int slot) {
        std::vector<CHumanManager::AdvisorMessage> out;
        for (const auto& m : W().GetUser(slot)->GetInbox())
            if (std::find(std::begin(kResultCodes), std::end(kResultCodes), m.code) != std::end(kResultCodes))
                out.push_back(m);
        return out;
    }
};

TEST_F(CupResultWords, EachResultIsReadAsTheRoundItWasOnTheHubs) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kResultScotland});
    const CCountry& scotland = *W().GetCountry(kResultScotland);
    const CCup* leagueCup = nullptr;
    for (const auto& cup : scotland.GetCups())
        if (std::string(cup->m_Name) == "Scotland League Cup") leagueCup = cup.get();
    ASSERT_NE(leagueCup, nullptr);
    const CCupRound& first = *leagueCup->GetRound(0);
    ASSERT_EQ(first.m_Entrants, 8);
    for (int day = 0; day < 120 && first.m_Ties.GetSize() == 0; ++day) game->RunDays(1);
    ASSERT_EQ(first.m_Ties.GetSize(), 4) << "the first round drawn";
    ASSERT_FALSE(first.m_Ties.GetAt(0)->HasBeenPrepared());

    // Both clubs of two first-round ties, then the strongest clubs.
    std::vector<int> clubs;
    for (int t = 0; t < 2; ++t) {
        clubs.push_back(first.m_Ties.GetAt(t)->m_Home);
        clubs.push_back(first.m_Ties.GetAt(t)->m_Away);
    }
    for (int p = 0; clubs.size() < size_t(CUserList::kSlots); ++p) {
        const int c = scotland.GetDivision(0)->GetClubIndexAtPosition(p);
        if (std::find(clubs.begin(), clubs.end(), c) == clubs.end()) clubs.push_back(c);
    }
    for (size_t u = 0; u < clubs.size(); ++u) ASSERT_NO_FATAL_FAILURE(Join(int(u), kResultScotland, clubs[u]));
    StartAtDesk(0);
    std::vector<const CCup*> cups;
    for (const auto& cup : scotland.GetCups()) cups.push_back(cup.get());
    for (const auto& cup : W().GetFederationCupList()) cups.push_back(cup.get());

    int firstRoundWon = 0, firstRoundLost = 0, quarterFinalsWon = 0, quarterFinalsLost = 0;
    int outToBigger = 0, outToSmaller = 0;
    for (int step = 0; step < 300 && W().GetSeason() == 0; ++step) {
        ASSERT_NO_FATAL_FAILURE(PlayNextDay());
        for (int u = 0; u < int(clubs.size()); ++u) {
            const auto results = ResultMessages(u);
            if (results.empty()) continue;
            const int club = clubs[size_t(u)];
            if (W().GetUser(u)->GetClub() != W().GetClub(club)) continue;
            // Two cups' results in one step would mix their words.
            if (results.size() != 1) continue;
            const CCup* cup = nullptr;
            for (const CCup* c : cups)
                if (results[0].text1 == c->m_Name) cup = c;
            ASSERT_NE(cup, nullptr) << results[0].text1;
            const PlayedTie tie = LastPlayedTie(*cup, club);
            // The season's end closes the cup before the desk reads it.
            if (tie.round < 0) continue;
            const CCupRound& round = *cup->GetRound(tie.round);
            const ResultPlace place = PlaceByName(round);
            if (place == ResultPlace::kSemiFinal || place == ResultPlace::kFinal) continue;
            const uint8_t code = results[0].code;
            const bool won = code == 13 || code == 16 || code == 19 || code == 22;
            SCOPED_TRACE(testing::Message() << "day " << W().GetMatchDay() << ", " << cup->GetRoundFullName(tie.round)
                                            << " of " << int(round.m_Entrants) << ", manager " << u
                                            << (won ? " won" : " lost"));
            ASSERT_NO_FATAL_FAILURE(TakeDesk(u));
            const auto chairman = HubAdvisorLines(kResultClubSection, kResultChairman);
            const auto commercial = HubAdvisorLines(kResultFinanceSection, kResultCommercial);
            const auto fan = HubAdvisorLines(kResultFixturesSection, kResultFan);
            const std::string said = testing::PrintToString(chairman) + testing::PrintToString(commercial) +
                                     testing::PrintToString(fan);
            const std::string name = cup->m_Name;
            if (place == ResultPlace::kQuarterFinal) {
                if (won) {
                    ++quarterFinalsWon;
                    EXPECT_TRUE(ResultHoldsAny(chairman, "semi-finals of the " + name)) << said;
                    EXPECT_TRUE(ResultHoldsAny(fan, "semi-final") && ResultHoldsAny(commercial, "semi-final"))
                        << said;
                } else {
                    ++quarterFinalsLost;
                    EXPECT_TRUE(ResultHoldsAny(chairman, "lost the quarter-final")) << said;
                    EXPECT_TRUE(ResultHoldsAny(fan, "quarter-final") && ResultHoldsAny(commercial, "quarter-final"))
                        << said;
                }
                continue;
            }
            if (tie.round == 0 && cup == leagueCup) (won ? firstRoundWon : firstRoundLost)++;
            for (const auto* lines : {&chairman, &commercial, &fan})
                for (const std::string& l : *lines) {
                    EXPECT_FALSE(won && ResultHolds(l, "semi-final")) << l;
                    EXPECT_FALSE(!won && ResultHolds(l, "quarter-final")) << l;
                }
            if (won) {
                EXPECT_TRUE(ResultHoldsAny(chairman, "into the next round")) << said;
                EXPECT_TRUE(ResultHoldsAny(fan, "next round of the " + name)) << said;
                continue;
            }
            EXPECT_TRUE(ResultHoldsAny(chairman, "knocked out of the " + name)) << said;
            EXPECT_TRUE(ResultHoldsAny(fan, "Out of the " + name)) << said;
            // Whoever knocked the club out, the fans' words fit.
            const CClub* opponent = tie.opponent >= 0 && tie.opponent < W().GetClubCount() ? W().GetClub(tie.opponent)
                                                                                           : nullptr;
            // A lower popularity index is a bigger club.
            const bool bigger =
                opponent && opponent->GetPopularityIndex() < W().GetClub(club)->GetPopularityIndex();
            (bigger ? outToBigger : outToSmaller)++;
            EXPECT_FALSE(ResultHoldsAny(fan, "big clubs") || ResultHoldsAny(fan, "no shame")) << said;
        }
    }
    EXPECT_GE(firstRoundWon, 1) << "a winner of the League Cup's first round of eight read";
    EXPECT_GE(firstRoundLost, 1) << "a loser of the League Cup's first round of eight read";
    EXPECT_GE(quarterFinalsWon, 1) << "a real quarter-final won read";
    EXPECT_GE(quarterFinalsLost, 1) << "a real quarter-final lost read";
    EXPECT_GE(outToBigger, 1) << "an early exit to a bigger club read";
    EXPECT_GE(outToSmaller, 1) << "an early exit to a club no bigger read";
}

}  // namespace
}  // namespace cupresultwords
