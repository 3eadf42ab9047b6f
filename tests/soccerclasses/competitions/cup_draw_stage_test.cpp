// A draw tells a manager which round his club is in by the round's place in
// its competition, never by how many clubs the round takes: every knock-out
// round of every competition of the start-up data (domestic and league
// cups, federation cups, play-offs, shields) is announced to a manager whose
// club is among its entrants, and the message he gets is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/selectablecountries.h"
#include "support/game_driver.h"

namespace cupdrawstage {
namespace {

constexpr uint8_t kStageScotland = 150;
constexpr uint8_t kStageQuarterFinal = 15, kStageSemiFinal = 18, kStageFinal = 21, kStageOtherRound = 24;

// The code a round's place calls for, read from the clubs left to play
// after it: a quarter-final's winners meet four clubs, then two; a
// semi-final's, two; a final is the last draw. A group stage still to come
// makes any round an early one.
uint8_t StageCodeFromClubsLeft(const CCup& cup, int i) {
    std::vector<int> later;
    for (int j = i + 1; j < cup.GetRoundCount(); ++j) {
        const CCupRound& r = *cup.GetRound(j);
        if (CCupRound::IsGroupKind(r.m_Kind)) return kStageOtherRound;
        if (!r.IsReplayOfPrevious(cup.GetRound(j - 1))) later.push_back(r.m_Entrants);
    }
    if (later.empty()) return kStageFinal;
    if (later == std::vector<int>{2}) return kStageSemiFinal;
    if (later == std::vector<int>{4, 2}) return kStageQuarterFinal;
    return kStageOtherRound;
}

// The code the round's own name gives, where its name says its place
// ("Quarter Final", "Semi Final", "Final" and their legs); 0 otherwise.
uint8_t StageCodeFromName(const CCupRound& r) {
    const std::string name = platform::LoadString(r.m_FullNameId);
    if (name.rfind("Quarter Final", 0) == 0) return kStageQuarterFinal;
    if (name.rfind("Semi Final", 0) == 0) return kStageSemiFinal;
    if (name.rfind("Final", 0) == 0) return kStageFinal;
    return 0;
}

class CupDrawStage : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(AllSelectableCountries());
        club = game->HumanManagesTopClub(kStageScotland);
        ASSERT_NE(club, nullptr);
        user = W().GetUser(0);
        own = W().GetClubList().GetIndex(club);
    }
    CWorldData& W() { return game->World(); }

    // Every drawn knock-out round of the cup announced with the manager's
    // club among as many entrants as the round takes: the one message he
    // gets checked against the round's place.
    void CheckCup(const CCup& cup) {
        for (int i = 0; i < cup.GetRoundCount(); ++i) {
            CCupRound& r = *cup.GetRound(i);
            const CupRoundKind& kind = CCupRound::Kind(r.m_Kind);
            if (!kind.drawn || CCupRound::IsGroupKind(r.m_Kind)) continue;
            SCOPED_TRACE(cup.GetRoundFullName(i) + " of " + std::to_string(r.m_Entrants) + " clubs");
            CExtDWordArray entrants;
            entrants.Add(static_cast<uint32_t>(own));
            for (int c = 0; entrants.GetSize() < r.m_Entrants && c < W().GetClubCount(); ++c)
                if (c != own) entrants.Add(static_cast<uint32_t>(c));
            user->ClearMessages();
            r.AnnounceDraw(entrants, cup);
            const auto inbox = user->GetInbox();
            ASSERT_EQ(inbox.size(), 1u);
            const uint8_t expected = StageCodeFromClubsLeft(cup, i);
            EXPECT_EQ(inbox[0].code, expected);
            if (const uint8_t named = StageCodeFromName(r)) {
                EXPECT_EQ(named, expected) << "the data's name";
            }
            // The quarter-finals' words name the cup, the other draws' the round.
            EXPECT_EQ(inbox[0].text1, expected == kStageQuarterFinal ? std::string(cup.m_Name) : cup.GetRoundName(i));
            ++announced;
            if (r.m_Entrants == 8 && expected == kStageOtherRound) eightClubEarlyRounds.push_back(cup.m_Name);
            if (expected == kStageQuarterFinal) ++quarterFinals;
        }
    }

    std::unique_ptr<testsupport::GameDriver> game;
    CClub* club = nullptr;
    CHumanManager* user = nullptr;
    int own = -1;
    int announced = 0, quarterFinals = 0;
    std::vector<std::string> eightClubEarlyRounds;
};

TEST_F(CupDrawStage, EveryRoundOfEveryCompetitionIsAnnouncedByItsPlace) {
    for (int c = 0; c < W().GetCountryList().GetSize(); ++c)
        for (const auto& cup : W().GetCountry(c)->GetCups()) CheckCup(*cup);
    for (const auto& cup : W().GetFederationCupList()) CheckCup(*cup);
    for (const auto& cup : W().GetPlayOffList()) CheckCup(*cup);
    for (const auto& cup : W().GetCharityShieldList()) CheckCup(*cup);
    EXPECT_GT(announced, 300);
    EXPECT_GT(quarterFinals, 50);
    // The first rounds of eight clubs are no quarter-finals.
    for (const char* name : {"Scotland League Cup", "Greece Cup"})
        EXPECT_NE(std::find(eightClubEarlyRounds.begin(), eightClubEarlyRounds.end(), name),
                  eightClubEarlyRounds.end())
            << name;
}

}  // namespace
}  // namespace cupdrawstage
