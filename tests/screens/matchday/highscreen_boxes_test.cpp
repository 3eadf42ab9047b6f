// A box over the running match: F1's help stands whole over the panels
// and the clip, the match's clock waits for it, and what it says of the
// page's own rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/services.h"
#include "screens/matchday/highscreen_fixture.h"
#include "shell/helpwindow.h"
#include "support/help_text_shown.h"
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

// The page's topic is longer than the help window: its end, how to close
// a player's card, is reached through the window's scroll bar, the wheel
// and the keys.
TEST_F(HighScreenBoxes, HelpOfTheMatchScrollsToTheEndOfItsTopic) {
    using testsupport::HelpLineShown;
    MakeHuman(Club(0));
    bool asked = false, closed = false;
    int step = 0, wait = 0;
    int lastLine = -1, view = 0;
    std::vector<int> tops;  // the first line in view after each input
    bool lastShownAtFirst = true, lastShownAtEnd = false;
    CHelpText* text = nullptr;
    // A point of the window's scroll bar in the main window's client.
    auto onBar = [&](int fromBottom) {
        Rect bar = text->ClientToScreen(text->ScrollBarRect(SB_VERT));
        return app->GetMainFrame()->ScreenToClient(Point{bar.left + 8, bar.bottom - fromBottom});
    };
    PlayThrough(31, [&](CHighScreen& p) {
        const int minute = p.GetMatchPlay()->GetMinute();
        if (!asked) {
            if (p.m_nPhase == 1 && !p.m_bPaused && minute >= 3) {
                asked = true;
                backend->Key(VK_F1);
            }
            return;
        }
        CHelpWindow* help = testsupport::HelpOnDisplay();
        if (closed || !help || ++wait < 4) return;
        wait = 0;
        text = &help->Text();
        if (step > 0) tops.push_back(text->TopLine());
        switch (step++) {
        case 0:
            lastLine = int(text->Lines().size()) - 1;
            view = text->LinesInView();
            lastShownAtFirst = HelpLineShown(*text, lastLine);
            backend->Click(onBar(8));  // the down arrow
            break;
        case 1: {
            InputEvent wheel{InputEvent::Kind::Wheel};
            wheel.pt = onBar(kScrollBarSize + 4);
            wheel.delta = -120;  // a notch towards the player
            backend->Add(0, wheel);
            break;
        }
        case 2: backend->Key(VK_NEXT); break;
        case 3: backend->Key(VK_UP); break;
        case 4: backend->Click(onBar(kScrollBarSize + 2)); break;  // the track below the thumb
        default:
            // Page Down until the end shows.
            if (HelpLineShown(*text, lastLine) || step > 40) {
                lastShownAtEnd = HelpLineShown(*text, lastLine);
                closed = true;
                backend->Key(VK_ESCAPE);
            } else {
                backend->Key(VK_NEXT);
            }
        }
    });
    ASSERT_TRUE(closed) << "help never opened over the match";
    ASSERT_GT(lastLine, view) << "the topic fits the window: nothing to scroll";
    EXPECT_FALSE(lastShownAtFirst);
    ASSERT_GE(tops.size(), 5u);
    const int page = view - 1;
    EXPECT_EQ(tops[0], 1) << "the down arrow";
    EXPECT_EQ(tops[1], 1 + CHelpText::kWheelLines) << "the wheel";
    EXPECT_EQ(tops[2], 1 + CHelpText::kWheelLines + page) << "Page Down";
    EXPECT_EQ(tops[3], CHelpText::kWheelLines + page) << "Up";
    EXPECT_EQ(tops[4], std::min(CHelpText::kWheelLines + 2 * page, lastLine + 1 - view)) << "the track below the thumb";
    EXPECT_TRUE(lastShownAtEnd) << "the topic's last line never showed";
    EXPECT_EQ(tops.back(), lastLine + 1 - view) << "the last page ends with the topic";
}

}  // namespace
}  // namespace hstest
