// A box over the running match: F1's help stands whole over the panels
// and the clip, the match's clock waits for it, and what it says of the
// page's own rules.
#include <gtest/gtest.h>

#include "platform/window/services.h"
#include "screens/matchday/highscreen_fixture.h"
#include "shell/helpwindow.h"
#include "support/pixel_digest.h"

namespace hstest {
namespace {

class HighScreenBoxes : public HighScreenPage {
protected:
    HighScreenBoxes() { shortClips = true; }
    // The box on display: the active window while its loop runs.
    Rect BoxInPicture() {
        Window* box = Ui::Get().GetActiveWindow();
        if (!box || !box->IsPopup()) return {};
        return app->GetMainFrame()->ScreenToClient(box->WindowRect());
    }
};

TEST_F(HighScreenBoxes, HelpOverTheRunningMatchStaysWholeAndTheMatchWaitsForIt) {
    MakeHuman(Club(0));
    constexpr int kOpenTicks = 200;  // eleven seconds
    bool asked = false, closed = false;
    int openTicks = 0, minuteOpened = -1, minuteClosing = -1;
    Rect box;
    uint64_t first = 0, last = 0;
    CFixture& f = PlayThrough(31, [&](CHighScreen& p) {
        CMatchPlay& engine = *p.GetMatchPlay();
        const int minute = engine.GetMinute() + engine.GetStoppagePlayed();
        if (!asked) {
            if (p.m_nPhase == 1 && !p.m_bPaused && minute >= 3) {
                asked = true;
                backend->Key(VK_F1);
            }
            return;
        }
        if (closed || BoxInPicture().IsEmpty()) return;
        if (++openTicks == 3) {
            box = BoxInPicture();
            first = testsupport::PixelDigest(*Ui::Get().MainPicture(), box);
            minuteOpened = minute;
        } else if (openTicks == kOpenTicks) {
            last = testsupport::PixelDigest(*Ui::Get().MainPicture(), box);
            minuteClosing = minute;
            closed = true;
            backend->Key(VK_ESCAPE);
        }
    });
    ASSERT_TRUE(closed) << "help never opened over the match";
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_EQ(first, last) << "the match drew over the box";
    EXPECT_EQ(minuteOpened, minuteClosing) << "the clock ran on behind the box";
    // Once answered the match goes on to its end.
    ExpectCompleteFixture(f);

    // The help F1 gave says what the page's own rules are, where a
    // newcomer looked for something else: how the player card closes, that
    // the match restarts itself after "Take Penalty", that the strip waits
    // for the kick-off, and that after a skip his assistant runs his side.
    ASSERT_FALSE(HelpRequests().empty());
    const HelpTopic& topic = HelpTopicFor(static_cast<int>(HelpRequests().back()));
    EXPECT_EQ(topic.title, "The match-day screen");
    for (const char* words : {"click the card anywhere below the bar with his name",
                              "Escape and the right button leave the card as it is",
                              "The match goes on by itself as soon as the taker is chosen",
                              "during the clip before the kick-off it does nothing", "the match waits for you",
                              "your assistant runs your side for it", "he makes the substitutions he sees fit"})
        EXPECT_NE(topic.text.find(words), std::string::npos) << words;
}

}  // namespace
}  // namespace hstest
