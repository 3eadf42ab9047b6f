// Boxes a manager meets over a season, each for its own event and as often
// as it happens: the youth's contract question until he is refused, the
// season's end for the manager of a club, and the pre-season hint once a
// season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screens/player/playerscreen.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/player_page_button.h"
#include "support/test_env.h"
#include "support/unattended_days.h"

namespace seasonboxes {
namespace {

constexpr uint8_t kScotland = 150;
constexpr uint32_t kSkip = 19424, kHalfWeek = 19423, kManagerScreens = 19410;
const std::string kSeasonOver = ", the domestic season has finished.";
const std::string kYouthAsked = "Youth player ";
const std::string kPreSeasonHint = ", the new season is approaching.";
constexpr int kRejectOffer = 2;  // the youth box's third button
constexpr unsigned kNegotiate = 940;
const std::string kSignedUp = " accepts your offer";

class SeasonBoxes : public testsupport::UnattendedDaysTest {
protected:
    void NewGame() {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotland});
        top = W().GetCountry(kScotland)->GetDivision(0);
        ASSERT_NE(top, nullptr);
        for (int s = 0; s < CDivision::kSlots && leagueEnd < 0; ++s)
            if (top->GetCalendarSlot(s) == CDivision::kLeagueEnd) leagueEnd = s;
        ASSERT_GT(leagueEnd, 30);
    }
    // The model alone until the clock stands `before` match days short of
    // the league's last day.
    void RunTo(int before) {
        while (W().GetSeason() == 0 && W().GetMatchDay() < leagueEnd - before) game->RunDays(1);
        ASSERT_EQ(W().GetSeason(), 0);
    }
    // Skip, or the half week on a match day, every employed manager's side
    // as his assistant picks it.
    void MoveOn() {
        for (int u = 0; u < 2; ++u) {
            CHumanManager& user = *W().GetUser(u);
            if (!user.IsEmployed()) continue;
            user.GetClub()->SelectTeam(5);
            user.ResetSelection();
        }
        ASSERT_TRUE(ClickToolBarCommand(g_bHumanMatchToday ? kHalfWeek : kSkip));
    }
    // The game saved and loaded again, and the manager's section shown.
    void SaveAndLoad(const std::string& name) {
        const std::string path = (testenv::TestFolder() / (name + ".qzs")).string();
        ASSERT_TRUE(W().SaveGame(path));
        ASSERT_EQ(CWorldData::LoadGame(path), 1);
        manager->RefreshTree(0);
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        Command(kManagerScreens);
    }
    // The manager joins the first top-division club with room for a signing,
    // and its youths are `count` new ones, the k-th of age group k % 3 + 1.
    CClub* JoinWithNewYouths(int count) {
        int own = -1;
        for (int i = 0; i < top->GetClubCount() && own < 0; ++i)
            if (W().GetClub(top->GetFirstClub() + i)->GetSquadSize() < 28) own = top->GetFirstClub() + i;
        if (own < 0) return nullptr;
        Join(0, kScotland, own);
        CClub& club = *W().GetClub(own);
        CYouthList& youths = club.Youths();
        while (youths.GetSize() > 0) youths.DeleteAt(0);
        for (int k = 0; k < count; ++k) youths.AddRandomYouth(*club.GetCountry(), *club.GetPopularity(), k % 3 + 1);
        return youths.GetSize() == count ? &club : nullptr;
    }
    int BoxesSaying(const std::string& words, size_t from = 0) const {
        int n = 0;
        for (size_t i = from; i < boxTexts.size(); ++i) n += boxTexts[i].find(words) != std::string::npos;
        return n;
    }

    CDivision* top = nullptr;
    int leagueEnd = -1;
};

// Two youths of 18 near the season's end, each refused with "Reject Offer"
// the first time he is asked: neither is asked about again that season, a
// save and a load between; another youth is still asked, and next season,
// when the youngest is 18, he is asked once in his turn.
TEST_F(SeasonBoxes, AYouthRefusedIsNotAskedAboutAgainThatSeason) {
    ASSERT_NO_FATAL_FAILURE(NewGame());
    // Before the last weeks, when the club asks about its youths of 18.
    ASSERT_NO_FATAL_FAILURE(RunTo(30));
    CClub* joined = JoinWithNewYouths(3);
    ASSERT_NE(joined, nullptr);
    CClub& club = *joined;
    CYouthList& youths = club.Youths();
    const std::string first = youths.GetAt(0)->GetName(), second = youths.GetAt(1)->GetName(),
                      youngest = youths.GetAt(2)->GetName();
    ASSERT_NE(first, second);
    youths.GetAt(0)->m_Person.SetAge(18);
    youths.GetAt(1)->m_Person.SetAge(18);
    youths.GetAt(2)->m_Person.SetAge(17);
    // Every youth's question answered with its third button, "Reject Offer".
    std::map<std::string, int> asked;
    boxButton = [&](const CUserMessageBoxDlg& box) {
        const std::string text = box.ShownText();
        const size_t at = text.find(kYouthAsked);
        if (at == std::string::npos) return -1;
        for (const std::string& name : {first, second, youngest})
            if (text.compare(at + kYouthAsked.size(), name.size(), name) == 0) ++asked[name];
        return kRejectOffer;
    };
    StartAtDesk(0);

    bool reloaded = false;
    for (int step = 0; step < 60 && BoxesSaying(kSeasonOver) == 0; ++step) {
        ASSERT_NO_FATAL_FAILURE(MoveOn());
        if (!reloaded && asked[first] > 0) {
            ASSERT_NO_FATAL_FAILURE(SaveAndLoad("refused"));
            reloaded = true;
        }
    }
    ASSERT_EQ(BoxesSaying(kSeasonOver), 1) << "the season played to its last day";
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(asked[first], 1) << "refused, he is not asked again, the game saved and loaded between";
    EXPECT_EQ(asked[second], 1) << "the other youth is asked once in his turn";
    EXPECT_EQ(asked[youngest], 0) << "17 this season";
    EXPECT_EQ(BoxesSaying(kYouthAsked), 2);

    // The next season's last weeks: the two have left, the youngest is 18.
    const size_t boxesBefore = boxTexts.size();
    for (int step = 0; step < 300 && BoxesSaying(kSeasonOver, boxesBefore) == 0; ++step)
        ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_EQ(W().GetSeason(), 1);
    ASSERT_EQ(BoxesSaying(kSeasonOver, boxesBefore), 1) << "the next season played to its last day";
    CYouthList& later = W().GetUser(0)->GetClub()->Youths();
    for (int i = 0; i < later.GetSize(); ++i) {
        EXPECT_NE(later.GetAt(i)->GetName(), first);
        EXPECT_NE(later.GetAt(i)->GetName(), second);
    }
    EXPECT_EQ(asked[first], 1);
    EXPECT_EQ(asked[second], 1);
    EXPECT_EQ(asked[youngest], 1) << "asked once, in the season he is 18";
}

// Three youths of 18 and a younger one last in the list, near the season's
// end. The first asked about is signed from his box: "Negotiate", and on
// the contract page "Make Offer" with his own terms, then "Exit Screen".
// The day goes on past him to the youths after him, asked in the list's
// order; refused, each of them is asked once at most.
TEST_F(SeasonBoxes, AYouthSignedFromHisBoxLeavesTheOthersAskedInTurn) {
    ASSERT_NO_FATAL_FAILURE(NewGame());
    ASSERT_NO_FATAL_FAILURE(RunTo(30));
    CClub* joined = JoinWithNewYouths(4);
    ASSERT_NE(joined, nullptr);
    CClub& club = *joined;
    CYouthList& youths = club.Youths();
    std::vector<std::string> names;
    for (int k = 0; k < 4; ++k) {
        youths.GetAt(k)->m_Person.SetAge(k < 3 ? 18 : 17);
        names.push_back(youths.GetAt(k)->GetName());
    }
    ASSERT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u);
    // Each question as (day, place in the list); the first answered
    // "Negotiate", the rest "Reject Offer".
    std::vector<std::pair<int, int>> asked;
    std::string negotiated;
    boxButton = [&](const CUserMessageBoxDlg& box) {
        const std::string text = box.ShownText();
        const size_t at = text.find(kYouthAsked);
        if (at == std::string::npos) return -1;
        int who = -1;
        for (int k = 0; k < 4; ++k)
            if (text.compare(at + kYouthAsked.size(), names[size_t(k)].size(), names[size_t(k)]) == 0) who = k;
        asked.emplace_back(W().GetClock().GetDays(), who);
        if (!negotiated.empty() || who < 0) return kRejectOffer;
        negotiated = names[size_t(who)];
        const auto& labels = box.GetButtonLabels();
        const auto it = std::find(labels.begin(), labels.end(), platform::LoadString(kNegotiate));
        return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
    };
    // A youth's contract page: his terms offered as they stand, then left.
    // Other talks the days open are broken off.
    int pages = 0;
    std::string talksWith, reply;
    auto press = [&](int button) {
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        platform::win::Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(*app->GetMainFrame(), page, button, at));
        backend->Click(at, platform::win::MouseButton::Left, 20);
    };
    onPage = [&] {
        auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
        if (!page || page->GetPage() != CPlayerScreen::kContractPage || page->m_nSubjectKind != kPersonListYouths)
            return false;
        ++pages;
        talksWith = page->GetPageLabel(1)->GetText();
        press(1);  // Make Offer
        backend->Call([&] {
            auto* talks = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
            if (talks && !talks->GetReplyLines().empty()) reply = talks->GetReplyLines().front();
            press(1);  // Exit Screen
        }, platform::win::kDoubleClickMs + 300);
        return true;
    };
    StartAtDesk(0);
    for (int step = 0; step < 60 && BoxesSaying(kSeasonOver) == 0; ++step) ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_EQ(BoxesSaying(kSeasonOver), 1) << "the season played to its last day";

    ASSERT_FALSE(negotiated.empty()) << "no youth was asked about";
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(talksWith, negotiated + " - " + club.GetName());
    EXPECT_EQ(reply.rfind(negotiated + kSignedUp, 0), 0u) << reply;
    bool inSquad = false;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = club.PlayerInSlot(s); p && p->GetName() == negotiated) inSquad = true;
    EXPECT_TRUE(inSquad) << negotiated << " signed";
    for (int i = 0; i < club.Youths().GetSize(); ++i) EXPECT_NE(club.Youths().GetAt(i)->GetName(), negotiated);
    EXPECT_EQ(club.Youths().GetSize(), 3);
    // Each asked at most once, the younger never; a day's questions in the
    // list's order.
    std::map<int, int> times;
    for (const auto& [day, who] : asked) {
        EXPECT_GE(who, 0);
        ++times[who];
    }
    for (int k = 0; k < 3; ++k) EXPECT_LE(times[k], 1) << names[size_t(k)];
    EXPECT_EQ(times[3], 0) << "17 this season";
    for (size_t i = 1; i < asked.size(); ++i)
        if (asked[i].first == asked[i - 1].first) {
            EXPECT_GT(asked[i].second, asked[i - 1].second) << "in the list's order";
        }
}

// Two managers in the hot seat. The first, whose board has lost faith in
// him, is sacked after a heavy defeat before the league's last day and goes
// on out of work: only the second, who still has a club, is told that the
// domestic season has finished.
TEST_F(SeasonBoxes, OnlyAManagerWithAClubIsToldTheSeasonHasFinished) {
    ASSERT_NO_FATAL_FAILURE(NewGame());
    ASSERT_NO_FATAL_FAILURE(RunTo(8));
    const int sacked = top->GetFirstClub() + 2, kept = top->GetFirstClub() + 5;
    Join(0, kScotland, sacked);
    Join(1, kScotland, kept);
    const std::string outOfWork = W().GetUser(0)->GetManagerName(), employed = W().GetUser(1)->GetManagerName();
    CManager& boss = *W().GetUser(0)->GetManager();
    boss.Person().SetWeeksAtClub(CManager::kWeeksBeforeSacking + 10);
    boss.m_BoardConfidence = 5;
    const CClub* loser = W().GetClub(sacked);
    driver.onMinute = [this, loser](CMatchPlay& e) {
        CFixture* f = e.GetFixture();
        const CMatchVars* vars = W().GetMatchVars();
        if (!f || (vars->GetHomeClub() != loser && vars->GetAwayClub() != loser)) return;
        const bool home = vars->GetHomeClub() == loser;
        uint8_t& against = home ? f->m_AwayGoals : f->m_HomeGoals;
        const uint8_t own = home ? f->m_HomeGoals : f->m_AwayGoals;
        against = std::max<uint8_t>(against, uint8_t(own + 3));
    };
    StartAtDesk(0);
    for (int step = 0; step < 30 && BoxesSaying(kSeasonOver) == 0; ++step) ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_TRUE(W().GetUser(0)->HasManager()) << "still in the game";
    ASSERT_FALSE(W().GetUser(0)->IsEmployed()) << "the board let him go";
    ASSERT_TRUE(W().GetUser(1)->IsEmployed());
    ASSERT_EQ(W().GetMatchDay(), leagueEnd) << "Skip stops on the league's last day";
    std::vector<std::string> told, desks;
    for (size_t i = 0; i < boxTexts.size(); ++i)
        if (boxTexts[i].find(kSeasonOver) != std::string::npos) {
            told.push_back(boxTexts[i].substr(0, boxTexts[i].find(',')));
            desks.push_back(boxDesks[i]);
        }
    EXPECT_EQ(told, std::vector<std::string>{employed}) << outOfWork << " has no club to act for";
    EXPECT_EQ(desks, std::vector<std::string>{employed}) << "at his own desk";
}

// A new game's first weeks, Skip from its first day to the first league
// match: the hint to arrange friendlies comes once, on its day, whether or
// not the game is saved and loaded after it; and once again the next
// season.
class PreSeasonHint : public SeasonBoxes, public testing::WithParamInterface<bool> {};

TEST_P(PreSeasonHint, ComesOnceASeason) {
    const bool reload = GetParam();
    ASSERT_NO_FATAL_FAILURE(NewGame());
    Join(0, kScotland, top->GetFirstClub() + 3);
    const std::string name = W().GetUser(0)->GetManagerName();
    StartAtDesk(0);
    for (int step = 0; step < 12 && !g_bHumanMatchToday; ++step) {
        ASSERT_NO_FATAL_FAILURE(MoveOn());
        if (reload && step == 0) {
            ASSERT_EQ(BoxesSaying(kPreSeasonHint), 1) << "the first Skip stops on the hint";
            ASSERT_NO_FATAL_FAILURE(SaveAndLoad("hinted"));
        }
    }
    ASSERT_TRUE(g_bHumanMatchToday) << "the first league match";
    EXPECT_EQ(BoxesSaying(name + kPreSeasonHint), 1);
    EXPECT_EQ(BoxesSaying(kPreSeasonHint), 1);

    // The season played out, and the next one's first weeks.
    for (int step = 0; step < 300 && W().GetSeason() == 0; ++step) ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_EQ(W().GetSeason(), 1);
    for (int step = 0; step < 12 && !g_bHumanMatchToday; ++step) ASSERT_NO_FATAL_FAILURE(MoveOn());
    ASSERT_TRUE(g_bHumanMatchToday) << "the next season's first league match";
    EXPECT_EQ(BoxesSaying(kPreSeasonHint), 2) << "once more, in the next season";
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, PreSeasonHint, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "SavedAndLoadedAfterIt" : "PlayedOn";
                         });

}  // namespace
}  // namespace seasonboxes
