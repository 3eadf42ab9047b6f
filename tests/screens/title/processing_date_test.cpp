// The processing page and the status bar name the same date while a day
// runs: the clock moves half-way through the day, and the status bar shows
// the new date as soon as a user is looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "screens/title/titlescreen.h"
#include "shell/pageparams.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/forwarding_port.h"
#include "support/human_game_app.h"
#include "support/pixel_digest.h"
#include "ui/xstatusbar.h"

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

// Calls `onBox` as each of the model's boxes is about to be shown.
class BoxHook : public testsupport::ForwardingPort {
public:
    BoxHook(UserPort& shell, std::function<void()> onBox) : ForwardingPort(shell), onBox_(std::move(onBox)) {}
    int ShowMessageBox(const MessageBoxRequest& r) override {
        onBox_();
        return ForwardingPort::ShowMessageBox(r);
    }

private:
    std::function<void()> onBox_;
};

// The boxes of a dozen day steps, among them some told in the second half
// of a step, after the clock has moved (a retirement, a player unhappy):
// under each box the status bar names, and shows, the date the processing
// page names.
TEST_F(ProcessingDate, ABoxInTheDayStandsOverTheDateThePageShows) {
    CXStatusBar& bar = app->GetMainFrame()->GetStatusBar();
    constexpr size_t kDatePane = 3;
    const auto datePixels = [&] {
        const platform::win::Rect pane = bar.PaneRect(kDatePane);
        const platform::win::Point tl =
            Main().ScreenToClient(bar.ClientToScreen(platform::win::Point{pane.left, pane.top}));
        return testsupport::PixelDigest(backend->LastFrame(),
                                        platform::win::Rect::XYWH(tl.x, tl.y, pane.Width(), pane.Height()));
    };
    struct Seen {
        std::string bar, page;
        uint64_t pixels = 0;
    };
    std::vector<Seen> seen;
    // Looked at once the box has stood a while; the answerer gives its key
    // after that.
    UserPort& shell = GetUserPort();
    BoxHook hook(shell, [&] {
        const auto* page = dynamic_cast<const CTitleScreen*>(manager->GetProgressPage());
        if (!page) return;
        backend->Call([&, page] { seen.push_back({bar.GetPaneText(kDatePane), page->GetProgressText(), datePixels()}); },
                      300);
    });
    SetUserPort(&hook);
    int afterTheClock = 0;
    for (int day = 0; day < 12; ++day) {
        const std::string before = World().GetDateText();
        seen.clear();
        ASSERT_TRUE(ClickToolBarCommand(kMoveHalfWeekAhead, 3000)) << "Next Day stands on the tool bar";
        ASSERT_NE(World().GetDateText(), before) << "a day ran";
        // After the step the bar shows the date the page named in its second
        // half: the pixels the boxes of that half should have stood over.
        Run(1000);
        const std::string after = bar.GetPaneText(kDatePane);
        ASSERT_EQ(after, World().GetDateText());
        const uint64_t shownAfter = datePixels();
        for (const Seen& s : seen) {
            EXPECT_EQ(s.bar, s.page) << "the status bar's text under a box of the step from " << before;
            if (s.page != after) continue;
            ++afterTheClock;
            EXPECT_EQ(s.pixels, shownAfter) << "the status bar as painted under a box of the step from " << before;
        }
    }
    SetUserPort(&shell);
    EXPECT_GT(afterTheClock, 0) << "a box came up after the clock moved";
}

}  // namespace
