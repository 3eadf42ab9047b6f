// A box opened over a page that goes on drawing by itself (Team Selection's
// tip steps, its first showing) stays whole in the frame's picture until it
// is answered; the answer comes by its key, as the player gives it.
#include <gtest/gtest.h>

#include "platform/window/ui.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screenglobals.h"
#include "support/human_game_app.h"
#include "support/pixel_digest.h"

namespace {

using namespace platform::win;

constexpr uint32_t kBoxesOverPagesSquadHub = 19411;

class BoxesOverPages : public testsupport::HumanGameApp {
protected:
    void ClickAt(Point p) {
        backend->Click(ToMain(p), MouseButton::Left, 700);
        Run(800);
    }
    // The box on display: the active window while a modal loop runs.
    Rect BoxInPicture() {
        Window* box = Ui::Get().GetActiveWindow();
        if (!box || box == &Main() || !box->IsPopup()) return {};
        return Main().ScreenToClient(box->WindowRect());
    }
    // Presses `key` with the pointer resting at `pointer` on the page, and
    // keeps the box it opens up for `openMs` of the page's ticks: where the
    // box stands, and its pixels as first shown and as last shown.
    struct Seen {
        Rect box;
        uint64_t first = 0, last = 0;
    };
    Seen OpenBoxAndWait(Point pointer, uint32_t key, uint64_t openMs) {
        Seen seen;
        answerKey = VK_SHIFT;  // the box is answered below, after the wait
        backend->MoveTo(ToMain(pointer), 700);
        backend->Key(key, 10);
        backend->Call(
            [&] {
                seen.box = BoxInPicture();
                seen.first = testsupport::PixelDigest(backend->LastFrame(), seen.box);
            },
            300);
        backend->Call([&] { seen.last = testsupport::PixelDigest(backend->LastFrame(), seen.box); }, openMs);
        backend->Key(VK_ESCAPE, 10);
        Run(openMs + 2000);
        return seen;
    }
};

// The player rests the pointer on a filter button (its tip comes after a
// second and goes after five) and opens help: the box stays over the page.
TEST_F(BoxesOverPages, HelpOverTeamSelectionStaysWholeWhileThePageTicks) {
    Command(kBoxesOverPagesSquadHub);
    ASSERT_EQ(g_nCurrentScreen, 100);
    ClickAt({23 + 42, 378 + 42});
    ASSERT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen);
    const Seen seen = OpenBoxAndWait({23 + 32, 144 + 37 + 15}, VK_F1, 6000);
    ASSERT_FALSE(seen.box.IsEmpty()) << "no box opened";
    EXPECT_EQ(seen.first, seen.last) << "the page drew over the box";
    EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen);
}

}  // namespace
