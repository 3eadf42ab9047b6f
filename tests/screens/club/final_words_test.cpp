// What a manager reads of a final his club won or lost, as the pages show
// it: the advisors on their hubs (the chairman on the Club hub, the
// commercial director on the Finance hub, the fan on the Fixtures hub) and
// his Club Messages on the day, and at the next pre-season the fans'
// secretary on the Club hub and the assistant on the Information hub.
//
// A game of England and Sweden, whose second federation cup's final is
// between two English clubs, and a game of England alone, whose First
// Division play-off final is between two clubs of its second level. Each is
// run by the model until the final is drawn; managers then join both
// finalists as a new game's managers do and play on from their desks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/news/newsscreen.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/xbutton.h"

namespace finalwords {
namespace {

constexpr uint8_t kEngland = 55, kSweden = 165;
constexpr uint32_t kClubSection = 19412, kFinanceSection = 19414, kFixturesSection = 19415, kInfoSection = 19416,
                   kNewsSection = 19417;
constexpr uint8_t kChairman = 7, kFan = 8, kCommercial = 10, kFansSecretary = 15;
constexpr uint8_t kWonFinal = 22, kLostFinal = 23, kFinalWonLastSeason = 209, kFinalLostLastSeason = 210;
constexpr unsigned kCupWonNews = 32869, kFinalLostNews = 177;

// Each advisor's words for a final, by the club's level.
struct FinalTexts {
    unsigned chairman, commercial, fan;
};
constexpr FinalTexts kWonTop{33036, 34430, 33092}, kWonLower{33045, 33161, 33101};
constexpr FinalTexts kLostTop{33037, 34438, 33093}, kLostLower{33046, 34429, 33102};
// The next pre-season's: the fans' secretary's and the assistant's.
constexpr unsigned kFansWon = 33252, kFansLost = 33253, kAssistantWon = 33293, kAssistantLost = 33294;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
bool Holds(const std::string& line, const std::string& words) {
    return Lower(line).find(Lower(words)) != std::string::npos;
}
bool HoldsAny(const std::string& line, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return Holds(line, w); });
}
// A text filled with the competition's name, which says it is a cup: a
// "Cup" that follows the name is left out.
std::string Filled(unsigned id, const std::string& name) {
    std::string text = platform::LoadString(id);
    for (const std::string mark : {"%1!s! Cup", "%1!s!"})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size()))
            text.replace(at, mark.size(), name);
    return text;
}
size_t Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

class FinalWords : public testsupport::UnattendedDaysTest {
protected:
    CHumanManager& User(int slot) { return *W().GetUser(slot); }
    // A new manager takes the club as a new game's manager takes his first,
    // with an assistant who stays over the summer.
    void JoinFirstClub(int slot, int club) {
        CHumanManager& h = User(slot);
        h.SetManager(W().GetManagerList().AddManager(*W().GetClub(club)->GetCountry()));
        h.TakeFirstClub(club);
        ASSERT_EQ(h.GetClub(), W().GetClub(club));
        CClub& c = *h.GetClub();
        if (!c.Staff().FindKind(CBasicEmployee::kAssistantManager))
            c.HireNewEmployee(CBasicEmployee::kAssistantManager);
        CEmployee* assistant = c.Staff().FindKind(CBasicEmployee::kAssistantManager);
        ASSERT_NE(assistant, nullptr);
        assistant->Person().SetContractYears(3);
        assistant->Person().SetAge(40);
    }
    // The model's days to the final's draw; managers 0 and 1 join its home
    // and away clubs, and the program starts at the first's desk.
    void JoinTheFinalists(const CCupRound& final) {
        for (int day = 0; day < 200 && !final.HasFixtures(); ++day) game->RunDays(1);
        ASSERT_EQ(final.m_Ties.GetSize(), 1) << "the final drawn";
        const int home = final.m_Ties.GetAt(0)->m_Home, away = final.m_Ties.GetAt(0)->m_Away;
        ASSERT_NO_FATAL_FAILURE(JoinFirstClub(0, home));
        ASSERT_NO_FATAL_FAILURE(JoinFirstClub(1, away));
        StartAtDesk(0);
    }
    // Days on from the desk until the final is told; the winner's and the
    // loser's desks found by the message each was given.
    void PlayTheFinal(const std::string& name) {
        auto told = [&](int slot, uint8_t code) {
            for (const auto& m : User(slot).GetInbox())
                if (m.code == code && m.text1 == name) return true;
            return false;
        };
        for (int step = 0; step < 40 && winner < 0; ++step) {
            ASSERT_NO_FATAL_FAILURE(PlayNextDay());
            for (int s = 0; s < 2; ++s)
                if (told(s, kWonFinal)) winner = s;
        }
        ASSERT_GE(winner, 0) << "the final's winner told";
        loser = 1 - winner;
        ASSERT_TRUE(told(loser, kLostFinal)) << "the loser told the same day";
    }
    // Club Messages of today, from the News hub's button.
    std::vector<std::string> ClubMessages() {
        EXPECT_TRUE(ClickToolBarCommand(kNewsSection));
        CXButton* button = PageButton({CNewsScreen::kClubMessages});
        if (!button) {
            ADD_FAILURE() << "Club Messages";
            return {};
        }
        ClickOnPage(button->WindowRect());
        auto* news = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
        EXPECT_EQ(g_nCurrentScreen, CNewsScreen::kClubPage);
        return news ? news->GetShownLines() : std::vector<std::string>{};
    }
    // Each finalist at his desk: his advisors' words for the final as the
    // hubs show them, in the words of the level his club now plays at, and
    // the board's or the winner's words in his Club Messages. A play-off
    // final's words speak of no cup's money, trophy or holders.
    void ReadTheFinal(const std::string& name, bool playOff) {
        for (int slot : {winner, loser}) {
            const bool won = slot == winner;
            SCOPED_TRACE(won ? "the winner" : "the loser");
            ASSERT_NO_FATAL_FAILURE(TakeDesk(slot));
            const bool top = User(slot).GetClub()->GetDivision()->IsTopDivision();
            const FinalTexts& texts = won ? (top ? kWonTop : kWonLower) : (top ? kLostTop : kLostLower);
            const auto chairman = HubAdvisorLines(kClubSection, kChairman);
            const auto commercial = HubAdvisorLines(kFinanceSection, kCommercial);
            const auto fan = HubAdvisorLines(kFixturesSection, kFan);
            const struct {
                const char* who;
                const std::vector<std::string>& lines;
                unsigned text;
            } advisors[] = {{"the chairman", chairman, texts.chairman},
                            {"the commercial director", commercial, texts.commercial},
                            {"the fan", fan, texts.fan}};
            for (const auto& a : advisors) {
                SCOPED_TRACE(a.who);
                const std::string line = Filled(a.text, name);
                EXPECT_EQ(Count(a.lines, line), 1u) << testing::PrintToString(a.lines);
                EXPECT_FALSE(HoldsAny(line, {"Cup Cup", "Play-offs Cup"})) << line;
                const bool says = won ? HoldsAny(line, {"won", "winning", "victory", "winners"})
                                      : HoldsAny(line, {"lost", "losing"});
                EXPECT_TRUE(says) << line;
                const bool cupOnly = HoldsAny(line, {"cup final", "cup run", "money", "trophy", "holders"});
                EXPECT_FALSE(playOff && cupOnly) << line;
            }
            const std::string board = won ? platform::FormatMessageId(kCupWonNews, {User(slot).GetManagerName(), name})
                                          : platform::FormatMessageId(kFinalLostNews, {name});
            EXPECT_EQ(Count(ClubMessages(), board), 1u) << board;
        }
    }
    // Days on to the next pre-season, which posts what each manager's
    // season held back: a finalist who still holds his final's word reads
    // it from his fans' secretary and his assistant. Returns how many did.
    int ReadThePreSeason(const std::string& name) {
        CHumanManager::AdvisorMessage held[2];
        auto holding = [&] { return User(0).HasDeferredMessage() || User(1).HasDeferredMessage(); };
        const int season = W().GetSeason();
        for (int step = 0; step < 80 && (holding() || W().GetSeason() == season); ++step) {
            for (int s = 0; s < 2; ++s) held[s] = User(s).GetDeferredMessage();
            PlayNextDay();
            if (HasFatalFailure()) return 0;
        }
        EXPECT_FALSE(holding()) << "the pre-season posted what was held back";
        int read = 0;
        for (int slot : {winner, loser}) {
            const bool won = slot == winner;
            if (held[slot].code != (won ? kFinalWonLastSeason : kFinalLostLastSeason) || held[slot].text1 != name)
                continue;
            SCOPED_TRACE(won ? "the winner" : "the loser");
            TakeDesk(slot);
            const auto fans = HubAdvisorLines(kClubSection, kFansSecretary);
            const auto assistant = HubAdvisorLines(kInfoSection, CBasicEmployee::kAssistantManager);
            EXPECT_EQ(Count(fans, Filled(won ? kFansWon : kFansLost, name)), 1u) << testing::PrintToString(fans);
            EXPECT_EQ(Count(assistant, Filled(won ? kAssistantWon : kAssistantLost, name)), 1u)
                << testing::PrintToString(assistant);
            ++read;
        }
        return read;
    }

    int winner = -1, loser = -1;
};

// The second federation cup's final of a game of England and Sweden is
// between two English clubs. It is played before the champions' cup's, and
// told when the federation cups close, on the day of that one.
TEST_F(FinalWords, AFederationFinalWonAndLostOnTheHubs) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kEngland, kSweden});
    const CFederationCup& cup = *W().GetFederationCupList().GetAt(1);
    const CCupRound& final = *cup.GetRound(cup.GetRoundCount() - 1);
    ASSERT_NO_FATAL_FAILURE(JoinTheFinalists(final));
    const std::string name = cup.m_Name;
    ASSERT_NO_FATAL_FAILURE(PlayTheFinal(name));
    ASSERT_NO_FATAL_FAILURE(ReadTheFinal(name, false));
    EXPECT_GE(ReadThePreSeason(name), 1);
}

// The First Division's play-off final, played on the step that ends the
// season: both clubs of a lower division. The winner goes up, and his
// promotion's words take the place of his final's; the loser hears of his
// final at the next pre-season.
TEST_F(FinalWords, APlayOffFinalWonAndLostOnTheHubs) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kEngland});
    const CPlayOff& playOff = *W().GetCountry(kEngland)->GetDivision(1)->GetPlayOff();
    const CCupRound& final = *playOff.GetRound(playOff.GetRoundCount() - 1);
    ASSERT_NO_FATAL_FAILURE(JoinTheFinalists(final));
    const std::string name = playOff.m_Name;
    ASSERT_NO_FATAL_FAILURE(PlayTheFinal(name));
    ASSERT_NO_FATAL_FAILURE(ReadTheFinal(name, true));
    EXPECT_EQ(ReadThePreSeason(name), 1);
}

}  // namespace
}  // namespace finalwords
