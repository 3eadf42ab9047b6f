// The league position's words on the step that closes a season: the club
// has moved and its table is empty when its manager reads them, so none are
// said; the step before, with the final table standing, says them.
//
// A new game of Scotland played by the model to two days before its
// season's end; a manager joins the top division's bottom club through the
// career's own join and plays the last two steps from his desk, reading his
// commercial director on the Finance page and his assistant on the
// Information page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "screens/sectionhub.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/world/country.h"
#include "support/unattended_days.h"
#include "ui/listcontrol.h"

namespace seasonclose {
namespace {

constexpr uint8_t kScotlandGame = 150;
constexpr uint32_t kFinancePage = 19414, kInfoPage = 19416;
constexpr uint8_t kCommercial = 10;
// The league position's lines, first to last: the commercial director's and
// the assistant's.
constexpr unsigned kCommercialPlaces = 34504, kAssistantPlaces = 32997;

class SeasonClosePosition : public testsupport::UnattendedDaysTest {
protected:
    // The lines among `lines` that are one of the five places' words.
    static std::vector<std::string> PlaceWords(const std::vector<std::string>& lines, unsigned first) {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            for (unsigned id = first; id < first + 5; ++id)
                if (line == platform::LoadString(id)) out.push_back(line);
        return out;
    }
};

TEST_F(SeasonClosePosition, TheClosingStepSaysNoPlaceAgainstTheNewTable) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotlandGame});
    CCountry& scotland = *W().GetCountry(kScotlandGame);
    ASSERT_GE(scotland.GetDivisionCount(), 2);
    while (W().GetSeason() == 0 && W().GetMatchDay() + 2 != scotland.GetSeasonEndDay()) game->RunDays(1);
    ASSERT_EQ(W().GetSeason(), 0);
    CDivision& top = *scotland.GetDivision(0);
    const int index = top.GetClubIndexAtPosition(top.GetClubCount() - 1);
    ASSERT_NO_FATAL_FAILURE(Join(0, kScotlandGame, index));
    CClub& club = *W().GetClub(index);
    if (!club.Staff().FindKind(CBasicEmployee::kAssistantManager))
        club.HireNewEmployee(CBasicEmployee::kAssistantManager);
    StartAtDesk(0);

    // The last step of the season: the final table stands, bottom.
    ASSERT_NO_FATAL_FAILURE(PlayNextDay());
    ASSERT_EQ(club.GetDivision(), &top);
    ASSERT_EQ(club.GetTablePosition(), top.GetClubCount() - 1);
    EXPECT_EQ(PlaceWords(HubAdvisorLines(kFinancePage, kCommercial), kCommercialPlaces),
              std::vector<std::string>{platform::LoadString(kCommercialPlaces + 4)});
    EXPECT_EQ(PlaceWords(HubAdvisorLines(kInfoPage, CBasicEmployee::kAssistantManager), kAssistantPlaces),
              std::vector<std::string>{platform::LoadString(kAssistantPlaces + 4)});

    // The step that closes it: relegated, in a table not yet played.
    ASSERT_NO_FATAL_FAILURE(PlayNextDay());
    ASSERT_EQ(W().GetUser(0)->GetClub(), &club) << "still in post";
    ASSERT_EQ(club.GetDivision(), scotland.GetDivision(1));
    EXPECT_EQ(PlaceWords(HubAdvisorLines(kFinancePage, kCommercial), kCommercialPlaces), std::vector<std::string>{});
    EXPECT_EQ(PlaceWords(HubAdvisorLines(kInfoPage, CBasicEmployee::kAssistantManager), kAssistantPlaces),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace seasonclose
