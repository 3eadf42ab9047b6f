// The processing page and the status bar name the same date while a day
// runs: the clock moves half-way through the day, and the status bar shows
// the new date as soon as a user is looked at.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screens/title/titlescreen.h"
#include "shell/pageparams.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/forwarding_port.h"
#include "support/human_game_app.h"

namespace {

constexpr uint32_t kMoveHalfWeekAhead = 19423;

// At every refresh of the status bar: the date it shows and the date the
// processing page shows, while that page is up.
class StatusBarWatch : public testsupport::ForwardingPort {
public:
    StatusBarWatch(UserPort& shell, CScreenManager& manager) : ForwardingPort(shell), manager_(manager) {}
    void UpdateStatusBar() override {
        ForwardingPort::UpdateStatusBar();
        const auto* page = dynamic_cast<const CTitleScreen*>(manager_.GetProgressPage());
        if (page && GetWorldData()) seen.emplace_back(GetWorldData()->GetDateText(), page->GetProgressText());
    }
    std::vector<std::pair<std::string, std::string>> seen;

private:
    CScreenManager& manager_;
};

class ProcessingDate : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        HumanGameApp::SetUp();
        answerKey = platform::win::VK_RETURN;  // the day's notices closed
    }
};

TEST_F(ProcessingDate, ThePageNamesTheDateTheStatusBarShows) {
    UserPort& shell = GetUserPort();
    StatusBarWatch watch(shell, *manager);
    SetUserPort(&watch);
    const std::string before = World().GetDateText();
    if (!ClickToolBarCommand(kMoveHalfWeekAhead, 3000)) Command(kMoveHalfWeekAhead);
    SetUserPort(&shell);
    ASSERT_NE(World().GetDateText(), before) << "a day ran";
    bool newDateSeen = false;
    for (const auto& [bar, page] : watch.seen) {
        EXPECT_EQ(page, bar);
        newDateSeen = newDateSeen || bar != before;
    }
    EXPECT_TRUE(newDateSeen) << "the status bar moved on while the page was up";
}

}  // namespace
