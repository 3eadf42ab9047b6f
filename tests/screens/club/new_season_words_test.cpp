// What a manager's advisors say of his last season when the next one
// starts, and of his new club when he moves, as their hubs show it.
//
// A new game of England, played by the model to the day before its season's
// end: managers take clubs of every kind of finish through the join, the
// season ends with them at their desks, and on the day the pre-season hint
// posts what the season left behind each takes the desk on Manager
// Selection and reads his chairman and his fans' secretary on the Club page,
// his assistant on the Information page and his commercial director on the
// Finance page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"

namespace newseasonwords {
namespace {

constexpr uint8_t kEngland = 55, kScotland = 150;
constexpr uint32_t kManagerSection = 19410, kSquadSection = 19411, kClubSection = 19412, kFinanceSection = 19414,
                   kInfoSection = 19416;
constexpr uint8_t kChairman = 7, kFansSecretary = 15, kFinancialDirector = 9, kCommercialDirector = 10;

// The advisors' words for the new season after the last, codes 201 to 211.
constexpr unsigned kChairmanFirst = 33232;   // 201 to 208 (33232 to 33239), 211 (33240)
constexpr unsigned kAssistantFirst = 33285;  // 201 to 211
constexpr unsigned kCommercialChampions = 34434, kCommercialRunnersUp = 34435;
// The fans' words for a club promoted by place, champions, or up through the
// play-offs (codes 203 to 205), each naming the division it plays in now.
constexpr unsigned kFansNewSeasonFirst = 33246;

class AdvisorPages : public testsupport::UnattendedDaysTest {
protected:
    static bool HasStaff(const CClub& club, uint8_t kind) {
        for (int i = 0; i < club.Staff().GetSize(); ++i)
            if (const CEmployee* e = club.Staff().GetAt(i); e && e->m_JobKind == kind) return true;
        return false;
    }
};

// Where a manager's club finishes, and what his advisers say of it at the
// next season's start.
struct Finish {
    const char* what;
    int division;  // of England, 0 the top
    int position;  // from the top; below 0 from the bottom (-1 the last)
    int next;      // the division the club plays in next season
    int code;      // the words held for the next season; 0 none
};
// The two clubs of the First Division's play-off final, drawn the day
// before the season ends: the winner goes up with the play-offs' words, the
// loser stays with the words of a final lost, naming the play-offs.
constexpr int kFinalHome = 100, kFinalAway = 101, kPlayOffs = -1, kFinalLost = 210;

struct FinishGroup {
    const char* name;
    std::vector<Finish> finishes;  // one manager each, eight at most
};
const FinishGroup kGroups[] = {
    {"TheTopAndTheFirstDivision",
     {{"champions of the top division, told on the day", 0, 0, 0, 0},
      {"runners-up of the top division", 0, 1, 0, 202},
      {"champions of the First Division", 1, 0, 0, 204},
      {"runners-up of the First Division, promoted by place", 1, 1, 0, 203},
      {"the play-off final's home club", 1, kFinalHome, kPlayOffs, kPlayOffs},
      {"the play-off final's away club", 1, kFinalAway, kPlayOffs, kPlayOffs},
      {"bottom of the top division, relegated", 0, -1, 1, 206},
      {"relegated from above the top division's bottom", 0, -2, 1, 208}}},
    {"TheLowerDivisions",
     {{"bottom of the bottom division", 3, -1, 3, 207},
      {"mid-table in the top division", 0, 10, 0, 0},
      {"champions of the Third Division", 3, 0, 2, 204},
      {"third in the Third Division, promoted by place", 3, 2, 2, 203},
      {"relegated from the top division for the play-off winner", 0, -3, 1, 208},
      {"runners-up of the Second Division, promoted by place", 2, 1, 1, 203},
      {"bottom of the Second Division, relegated", 2, -1, 3, 206},
      {"relegated from the Second Division for the play-off winner", 2, -4, 3, 208}}},
};

class NewSeasonWords : public AdvisorPages, public ::testing::WithParamInterface<FinishGroup> {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kEngland});
        england = W().GetCountry(kEngland);
        ASSERT_EQ(england->GetDivisionCount(), 4);
        // The model alone to the day before the season's end: every table
        // is final and the play-off finals are drawn.
        while (W().GetSeason() == 0 && W().GetMatchDay() + 1 != england->GetSeasonEndDay()) game->RunDays(1);
        ASSERT_EQ(W().GetSeason(), 0);
        const std::vector<Finish>& finishes = GetParam().finishes;
        ASSERT_LE(finishes.size(), size_t(CUserList::kSlots));
        for (size_t u = 0; u < finishes.size(); ++u) {
            const int index = ClubAt(finishes[u]);
            ASSERT_GE(index, 0) << finishes[u].what;
            ASSERT_NO_FATAL_FAILURE(Join(int(u), kEngland, index));
            CClub& club = *W().GetClub(index);
            if (!HasStaff(club, CBasicEmployee::kAssistantManager))
                club.HireNewEmployee(CBasicEmployee::kAssistantManager);
            // An assistant who stays over the summer: years on his contract,
            // and far from retiring.
            CEmployee* assistant = club.Staff().FindKind(CBasicEmployee::kAssistantManager);
            ASSERT_NE(assistant, nullptr);
            assistant->Person().SetContractYears(3);
            assistant->Person().SetAge(40);
            clubs.push_back(&club);
        }
        StartAtDesk(0);
    }
    int ClubAt(const Finish& f) {
        const CDivision& d = *england->GetDivision(f.division);
        if (f.position == kFinalHome || f.position == kFinalAway) {
            CPlayOff* p = d.GetPlayOff();
            CCupRound* last = p && p->GetRoundCount() > 0 ? p->GetRound(p->GetRoundCount() - 1) : nullptr;
            if (!last || last->m_Ties.GetSize() != 1) return -1;
            const CFixture& final = *last->m_Ties.GetAt(0);
            return f.position == kFinalHome ? final.m_Home : final.m_Away;
        }
        return d.GetClubIndexAtPosition(f.position >= 0 ? f.position : d.GetClubCount() + f.position);
    }
    // The line among `lines` that is one of the templates' (the text before
    // the first insert), or none.
    static std::vector<std::string> SeasonLines(const std::vector<std::string>& lines,
                                                const std::vector<unsigned>& templates) {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            for (unsigned id : templates) {
                const std::string t = platform::LoadString(id);
                const std::string lead = t.substr(0, t.find('%'));
                if (!lead.empty() && line.rfind(lead, 0) == 0) {
                    out.push_back(line);
                    break;
                }
            }
        return out;
    }

    CCountry* england = nullptr;
    std::vector<CClub*> clubs;
};

TEST_P(NewSeasonWords, EachFinishHearsItsOwnWordsWhenTheNextSeasonStarts) {
    const std::vector<Finish>& finishes = GetParam().finishes;
    const int users = int(finishes.size());
    auto anyHeld = [&] {
        for (int u = 0; u < users; ++u)
            if (W().GetUser(u)->HasDeferredMessage()) return true;
        return false;
    };
    // The season's end, and the days to the next season's pre-season hint.
    for (int day = 0; day < 4 && !anyHeld(); ++day) ASSERT_NO_FATAL_FAILURE(PlayNextDay());
    ASSERT_TRUE(anyHeld()) << "the season ended";
    for (int day = 0; day < 20 && anyHeld(); ++day) ASSERT_NO_FATAL_FAILURE(PlayNextDay());
    ASSERT_FALSE(anyHeld()) << "the hint posted every manager's words";
    ASSERT_EQ(W().GetSeason(), 1);

    // The play-off final's winner went up; its loser stayed.
    int playOffWinners = 0;
    std::vector<unsigned> chairmanTexts, assistantTexts;
    for (unsigned id = kChairmanFirst; id <= kChairmanFirst + 8; ++id) chairmanTexts.push_back(id);
    for (unsigned id = kAssistantFirst; id <= kAssistantFirst + 10; ++id) assistantTexts.push_back(id);
    for (int u = 0; u < users; ++u) {
        const Finish& f = finishes[size_t(u)];
        SCOPED_TRACE(f.what);
        const CClub& club = *clubs[size_t(u)];
        ASSERT_EQ(W().GetUser(u)->GetClub(), &club) << "still at his club";
        int next = f.next, code = f.code;
        if (f.next == kPlayOffs) {
            const bool up = club.GetDivision() == england->GetDivision(f.division - 1);
            playOffWinners += up ? 1 : 0;
            next = up ? f.division - 1 : f.division;
            code = up ? 205 : kFinalLost;
        }
        const CDivision* division = england->GetDivision(next);
        ASSERT_EQ(club.GetDivision(), division) << "the club's division next season";

        ASSERT_NO_FATAL_FAILURE(TakeDesk(u));
        // The assistant names the division the club plays in now, or the
        // final it lost.
        std::vector<std::string> chairman, assistant, commercial;
        // The chairman has no words for a final lost last season.
        if (code != 0 && code != kFinalLost)
            chairman.push_back(platform::LoadString(kChairmanFirst + unsigned(code - 201)));
        if (code != 0) {
            const std::string named =
                code == kFinalLost ? std::string(division->GetPlayOff()->m_Name) : std::string(division->GetName());
            assistant.push_back(platform::FormatMessageId(kAssistantFirst + unsigned(code - 201), {named}));
        }
        if (code == 202) commercial.push_back(platform::LoadString(kCommercialRunnersUp));
        EXPECT_EQ(SeasonLines(HubAdvisorLines(kClubSection, kChairman), chairmanTexts), chairman) << "the chairman";
        EXPECT_EQ(SeasonLines(HubAdvisorLines(kInfoSection, CBasicEmployee::kAssistantManager), assistantTexts),
                  assistant)
            << "the assistant";
        // The fans name the division once, whatever it is called.
        std::vector<std::string> fans;
        if (code >= 203 && code <= 205) {
            std::string words = platform::LoadString(kFansNewSeasonFirst + unsigned(code - 203));
            const std::string insert = "%1!s! division";
            words.replace(words.find(insert), insert.size(), division->GetName());
            fans.push_back(words);
        }
        EXPECT_EQ(SeasonLines(HubAdvisorLines(kClubSection, kFansSecretary),
                              {kFansNewSeasonFirst, kFansNewSeasonFirst + 1, kFansNewSeasonFirst + 2}),
                  fans)
            << "the fans' secretary";
        EXPECT_EQ(SeasonLines(HubAdvisorLines(kFinanceSection, kCommercialDirector),
                              {kCommercialChampions, kCommercialRunnersUp}),
                  commercial)
            << "the commercial director";
    }
    if (std::any_of(finishes.begin(), finishes.end(), [](const Finish& f) { return f.next == kPlayOffs; })) {
        EXPECT_EQ(playOffWinners, 1) << "one finalist went up";
    }
}

INSTANTIATE_TEST_SUITE_P(England, NewSeasonWords, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<FinishGroup>& info) { return info.param.name; });

// A manager who moves from his first club to another is welcomed to the new
// one by every adviser whose words name the club.
class NewClubWords : public AdvisorPages {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotland});
        const CCountry& scotland = *W().GetCountry(kScotland);
        first = W().GetClub(scotland.GetDivision(0)->GetClubIndexAtPosition(0));
        second = W().GetClub(scotland.GetDivision(1)->GetClubIndexAtPosition(3));
        ASSERT_NO_FATAL_FAILURE(Join(0, kScotland, W().GetClubList().GetIndex(first)));
        StartAtDesk(0);
    }
    CClub* first = nullptr;
    CClub* second = nullptr;
};

struct WelcomeWords {
    const char* who;
    uint32_t section;
    uint8_t kind;
    unsigned text;
};
// Code 200's lines, each as its adviser gives it.
const WelcomeWords kWelcomes[] = {
    {"the bank manager", kManagerSection, CBasicEmployee::kBankManager, 33219},
    {"the doctor", kManagerSection, 6, 33220},
    {"the chairman", kClubSection, kChairman, 33231},
    {"the fans' secretary", kClubSection, kFansSecretary, 33243},
    {"the financial director", kFinanceSection, kFinancialDirector, 33297},
    {"the commercial director", kFinanceSection, kCommercialDirector, 33299},
    {"the head coach", kSquadSection, CBasicEmployee::kHeadCoach, 48011},
    {"the head physio", kSquadSection, CBasicEmployee::kHeadPhysio, 48021},
    {"the youth coach", kSquadSection, CBasicEmployee::kYouthCoach, 48031},
    {"the assistant manager", kSquadSection, CBasicEmployee::kAssistantManager, 48042},
};

TEST_F(NewClubWords, EveryAdviserWelcomesHimToTheClubHeJoined) {
    CHumanManager& user = *W().GetUser(0);
    const std::string name = user.GetManagerName();
    for (uint8_t kind : {CBasicEmployee::kHeadCoach, CBasicEmployee::kHeadPhysio, CBasicEmployee::kYouthCoach,
                         CBasicEmployee::kAssistantManager})
        if (!HasStaff(*second, kind)) second->HireNewEmployee(kind);
    user.JoinClub(W().GetClubList().GetIndex(second));
    ASSERT_EQ(user.GetClub(), second);
    ASSERT_TRUE(user.HasMessage(200)) << "a move from a first club";
    for (const WelcomeWords& w : kWelcomes) {
        SCOPED_TRACE(w.who);
        const std::vector<std::string> lines = HubAdvisorLines(w.section, w.kind);
        const std::string welcome = platform::FormatMessageId(w.text, {second->GetName()});
        EXPECT_NE(std::find(lines.begin(), lines.end(), welcome), lines.end())
            << "\"" << welcome << "\" among " << testing::PrintToString(lines);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(user.GetManager()->GetName()), std::string::npos) << line;
            EXPECT_EQ(line.find(first->GetName()), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace newseasonwords
