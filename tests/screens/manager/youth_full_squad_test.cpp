// A youth signed from his contract box can fill the squad: the youths the
// same day's walk comes to after him are not asked, as a full squad's never
// are.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "support/game_driver.h"
#include "support/player_page_button.h"
#include "support/unattended_days.h"

namespace youthfullsquad {
namespace {

constexpr uint8_t kScotland = 150;
const std::string kYouthAskedAbout = "Youth player ";
constexpr unsigned kNegotiateLabel = 940;
constexpr int kYouthRejectButton = 2;  // the youth box's third button
// Every draw of the walk at this value: each youth's day asks about him.
constexpr int kAskingValue = 10000;

class YouthFullSquad : public testsupport::UnattendedDaysTest {};

// Four youths of 18, the squad one short of full. The first asked about is
// signed from his box: "Negotiate", and on the contract page "Make Offer"
// with his own terms, then "Exit Screen". The squad is full, and the walk
// asks about none of the other three.
TEST_F(YouthFullSquad, AYouthWhoFillsTheSquadLeavesTheNextUnasked) {
    game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kScotland});
    const CDivision& top = *W().GetCountry(kScotland)->GetDivision(0);
    const int own = top.GetClubIndexAtPosition(4);
    ASSERT_NO_FATAL_FAILURE(Join(0, kScotland, own));
    CClub& club = *W().GetClub(own);
    CYouthList& youths = club.Youths();
    while (youths.GetSize() > 0) youths.DeleteAt(0);
    // The squad to 29 with youths of its own, signed on.
    while (club.GetSquadSize() < 29) {
        youths.AddRandomYouth(*club.GetCountry(), *club.GetPopularity(), 1);
        ASSERT_GE(club.PromoteYouth(youths.GetSize() - 1, 3), 0);
    }
    ASSERT_EQ(club.GetSquadSize(), 29u);
    std::vector<std::string> names;
    for (int k = 0; k < 4; ++k) {
        youths.AddRandomYouth(*club.GetCountry(), *club.GetPopularity(), k % 3 + 1);
        youths.GetAt(k)->m_Person.SetAge(18);
        names.push_back(youths.GetAt(k)->GetName());
    }
    std::vector<std::string> asked;
    boxButton = [&](const CUserMessageBoxDlg& box) {
        const std::string text = box.ShownText();
        const size_t at = text.find(kYouthAskedAbout);
        if (at == std::string::npos) return -1;
        for (const std::string& name : names)
            if (text.compare(at + kYouthAskedAbout.size(), name.size(), name) == 0) asked.push_back(name);
        if (asked.size() > 1) return kYouthRejectButton;
        const auto& labels = box.GetButtonLabels();
        const auto it = std::find(labels.begin(), labels.end(), platform::LoadString(kNegotiateLabel));
        return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
    };
    int pages = 0;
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
        press(1);  // Make Offer
        backend->Call([&] { press(1); }, platform::win::kDoubleClickMs + 300);  // Exit Screen
        return true;
    };
    StartAtDesk(0);
    {
        platform::ScopedRandomScript script;
        for (int k = 0; k < 40; ++k) script.Push(kAskingValue);
        youths.OfferContracts(club);
    }
    ASSERT_FALSE(asked.empty()) << "no youth was asked about";
    EXPECT_EQ(asked, std::vector<std::string>{names[0]}) << "only the first, who filled the squad";
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(club.GetSquadSize(), 30u);
    EXPECT_EQ(youths.GetSize(), 3);
    for (int i = 0; i < youths.GetSize(); ++i) EXPECT_NE(youths.GetAt(i)->GetName(), names[0]);
}

}  // namespace
}  // namespace youthfullsquad
