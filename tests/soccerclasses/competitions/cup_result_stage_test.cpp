// A tie's result tells a manager which round his club won or lost by the
// round's place in its competition, while what a result is worth goes by the
// clubs the round takes: every deciding knock-out round of every
// competition of the start-up data is resolved with a manager's club as its
// winner, and the message and the cup winner's box he gets are read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/selectablecountries.h"
#include "support/game_driver.h"

namespace cupresultstage {
namespace {

constexpr uint8_t kResultStageScotland = 150;
constexpr unsigned kResultStageWonCupText = 32869;

// The message a won tie calls for, read from the clubs left to play after
// its round, as a draw reads them.
uint8_t WonCodeFromClubsLeft(const CCup& cup, int i) {
    int later = 0;
    for (int j = i + 1; j < cup.GetRoundCount(); ++j) {
        const CCupRound& r = *cup.GetRound(j);
        if (CCupRound::IsGroupKind(r.m_Kind)) return 13;
        const CupRoundKind& kind = CCupRound::Kind(r.m_Kind);
        if (kind.drawn && kind.play != CupPlayWay::kNotPlayed) ++later;
    }
    return later == 0 ? 22 : later == 1 ? 19 : later == 2 ? 16 : 13;
}

// A round whose ties a result decides (a first leg waits for its second).
bool Decides(const CCupRound& r) {
    const CupRoundKind& kind = CCupRound::Kind(r.m_Kind);
    if (kind.group != CupGroupStage::kNoGroups || kind.play == CupPlayWay::kNotPlayed || kind.firstLeg) return false;
    return kind.play != CupPlayWay::kSingle || kind.level == CupLevelResult::kReplay ||
           kind.level == CupLevelResult::kReplayDecided || kind.level == CupLevelResult::kNeutralReplay;
}

class CupResultStage : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(AllSelectableCountries());
        club = game->HumanManagesTopClub(kResultStageScotland);
        ASSERT_NE(club, nullptr);
        user = W().GetUser(0);
        own = W().GetClubList().GetIndex(club);
        other = own == 0 ? 1 : 0;
    }
    CWorldData& W() { return game->World(); }

    static CFixture& AddTie(CCupRound& r, int home, int away, int hg, int ag) {
        r.m_Ties.AddFixture(CFixture::kCupHome, static_cast<int16_t>(home), static_cast<int16_t>(away), 5, 3, 0, 0);
        CFixture& f = *r.m_Ties.GetAt(r.m_Ties.GetSize() - 1);
        f.m_HomeGoals = static_cast<uint8_t>(hg);
        f.m_AwayGoals = static_cast<uint8_t>(ag);
        f.m_ScriptLength = 90;
        return f;
    }

    // Every deciding round won by the manager's club, 1-0 at home (a
    // second leg after a goalless first).
    void CheckCup(CCup& cup) {
        for (int i = 0; i < cup.GetRoundCount(); ++i) {
            CCupRound& r = *cup.GetRound(i);
            if (!Decides(r)) continue;
            SCOPED_TRACE(cup.GetRoundFullName(i) + " of " + std::to_string(r.m_Entrants) + " clubs");
            const uint8_t expected = WonCodeFromClubsLeft(cup, i);
            // What a result is worth goes by the clubs: the cup is won in a
            // round of two, and only there.
            EXPECT_EQ(r.m_Entrants == 2, expected == 22);
            if (CCupRound::Kind(r.m_Kind).play == CupPlayWay::kSecondLeg) {
                CCupRound* firstLeg = cup.GetPreviousRound(&r);
                ASSERT_NE(firstLeg, nullptr);
                ASSERT_EQ(firstLeg->m_Ties.GetSize(), r.m_Ties.GetSize());
                AddTie(*firstLeg, other, own, 0, 0);
            }
            AddTie(r, own, other, 1, 0);
            user->ClearMessages();
            const int news = user->GetNews().GetSize();
            CExtDWordArray losers;
            ASSERT_EQ(r.ResolveTie(r.m_Ties.GetSize() - 1, losers, cup.m_Name, 0, cup), own);
            const auto inbox = user->GetInbox();
            ASSERT_EQ(inbox.size(), 1u);
            EXPECT_EQ(inbox[0].code, expected);
            const std::string won = platform::FormatMessageId(kResultStageWonCupText, {club->GetManagerName(), cup.m_Name});
            const bool boxed = user->GetNews().GetSize() > news &&
                               user->GetNews()[user->GetNews().GetSize() - 1]->GetText() == won;
            EXPECT_EQ(boxed, expected == 22) << "the cup winner's box";
            ++resolved;
            if (expected == 22) ++finals;
        }
    }

    std::unique_ptr<testsupport::GameDriver> game;
    CClub* club = nullptr;
    CHumanManager* user = nullptr;
    int own = -1, other = -1;
    int resolved = 0, finals = 0;
};

TEST_F(CupResultStage, EveryRoundWonIsToldByItsPlaceAndEveryFinalWonBoxed) {
    for (int c = 0; c < W().GetCountryList().GetSize(); ++c)
        for (const auto& cup : W().GetCountry(c)->GetCups()) CheckCup(*cup);
    for (const auto& cup : W().GetFederationCupList()) CheckCup(*cup);
    for (const auto& cup : W().GetPlayOffList()) CheckCup(*cup);
    for (const auto& cup : W().GetCharityShieldList()) CheckCup(*cup);
    EXPECT_GT(resolved, 200);
    EXPECT_GT(finals, 40);
}

}  // namespace
}  // namespace cupresultstage
