// What a player sees after a press, frame by frame, in the whole program with
// the real window's deferred presents: the press answered at once, the new
// page on screen before a change of ambient set blocks, and the wipe of a
// page switch showing the old page giving way to the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/window/picture.h"
#include "shell/ambient.h"
#include "shell/screen.h"
#include "shell/soundengine.h"
#include "support/human_game_app.h"

using namespace platform::win;

namespace {

class PageSwitchFramesTest : public testsupport::HumanGameApp {
protected:
    struct Shown {
        uint64_t at;
        int ambientSet;
        Picture picture;
    };
    void TearDown() override {
        backend->SetPresentAction(nullptr);
        g_bFade = 1;
        HumanGameApp::TearDown();
    }
    void Record() {
        frames.clear();
        backend->SetPresentAction([this](const Picture& p, uint64_t at) { frames.push_back({at, g_nAmbientSet, p}); });
    }
    // The page's area in the main frame's picture.
    Rect PageArea() {
        CScreen* page = manager->GetCurrentPage();
        const Point at = ToMain(Point{0, 0});
        return Rect::XYWH(at.x, at.y, page->ClientRect().Width(), page->ClientRect().Height());
    }
    static bool SameIn(const Picture& a, const Picture& b, const Rect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((a.Get(x, y) & 0xFFFFFF) != (b.Get(x, y) & 0xFFFFFF)) return false;
        return true;
    }
    // Pixels of `r` in `shown` that are those of `a` and not of `b`.
    static int OnlyLike(const Picture& shown, const Picture& a, const Picture& b, const Rect& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const uint32_t s = shown.Get(x, y) & 0xFFFFFF;
                n += s == (a.Get(x, y) & 0xFFFFFF) && s != (b.Get(x, y) & 0xFFFFFF);
            }
        return n;
    }
    // A section button whose hub has another ambient set than the page on
    // display, so that the press changes the set.
    int SectionChangingTheSet() {
        for (int b = 0; b <= 8; ++b)
            if (AmbientSetForPage(99 + b) != g_nAmbientSet && AmbientSetForPage(99 + b) != 0) return b;
        return -1;
    }
    // Presses and releases section button `b` the way a quick click does;
    // the virtual time of the press.
    uint64_t PressSection(int b, uint64_t holdMs) {
        const Point p = ToolBarButtonPoint(b);
        backend->MoveTo(p, 10);
        Run(50);
        const uint64_t pressAt = Ui::Get().NowMs() + 10;
        backend->Press(p, MouseButton::Left, 10);
        backend->Release(p, MouseButton::Left, holdMs);
        return pressAt;
    }

    // Presses section button `b` and runs until its page has settled; the
    // frames after the press, and the last one before it.
    Picture PressAndRecord(int b, uint64_t holdMs) {
        Record();
        Picture before = backend->LastFrame();
        const uint64_t pressAt = PressSection(b, holdMs);
        Run(1500);
        while (!frames.empty() && frames.front().at < pressAt) {
            before = frames.front().picture;
            frames.erase(frames.begin());
        }
        this->pressAt = pressAt;
        return before;
    }

    // The real window's deferred presents with "Fade" as given; the section
    // button to press.
    int Prepare(uint8_t fade) {
        g_bFade = fade;
        backend->SetDefersUpdates(true);
        Run(200);
        return SectionChangingTheSet();
    }

    std::vector<Shown> frames;
    uint64_t pressAt = 0;
};

TEST_F(PageSwitchFramesTest, ASectionPressShowsItsPageBeforeTheAmbientSetChanges) {
    const int b = Prepare(0);
    ASSERT_GE(b, 0);
    const int setBefore = g_nAmbientSet;
    for (const uint64_t hold : {uint64_t{0}, uint64_t{80}}) {
        SCOPED_TRACE(hold);
        Command(19410);  // back to a page of the first set
        Run(1000);
        ASSERT_EQ(g_nAmbientSet, setBefore);
        const Picture before = PressAndRecord(b, hold);
        ASSERT_EQ(g_nCurrentScreen, 99 + b);
        ASSERT_NE(g_nAmbientSet, setBefore);
        ASSERT_FALSE(frames.empty());
        // Whatever comes first after the press already differs.
        EXPECT_NE(frames.front().picture, before);
        EXPECT_LT(frames.front().at, pressAt + 100);
        // The finished page is shown within 100 ms of the release, while the
        // old set is still current: the set's wait comes after it.
        const Rect area = PageArea();
        const Picture& settled = backend->LastFrame();
        size_t first = 0;
        while (first < frames.size() && !SameIn(frames[first].picture, settled, area)) ++first;
        ASSERT_LT(first, frames.size());
        EXPECT_LT(frames[first].at, pressAt + hold + 100);
        EXPECT_EQ(frames[first].ambientSet, setBefore);
        EXPECT_FALSE(SameIn(before, settled, area)) << "the press changed the page";
    }
}

// With "Fade" on, the old page stays while the new one is drawn out of
// sight, and the wipe's frames show the new page coming in over it strip by
// strip; the last shows the new page whole. The page is complete within
// 100 ms of the release.
TEST_F(PageSwitchFramesTest, TheWipeOfASwitchShowsBothPagesThenTheNewOne) {
    const int b = Prepare(1);
    ASSERT_GE(b, 0);
    const Picture before = PressAndRecord(b, 0);
    ASSERT_EQ(g_nCurrentScreen, 99 + b);
    const Rect area = PageArea();
    const Picture settled = backend->LastFrame();
    ASSERT_FALSE(SameIn(before, settled, area));
    int mixed = 0;
    size_t complete = frames.size();
    for (size_t i = 0; i < frames.size(); ++i) {
        const Picture& f = frames[i].picture;
        if (SameIn(f, settled, area)) {
            complete = std::min(complete, i);
            continue;
        }
        EXPECT_EQ(complete, frames.size()) << "frame " << i << ": the new page went again";
        const int old = OnlyLike(f, before, settled, area), fresh = OnlyLike(f, settled, before, area);
        EXPECT_GT(old, 0) << "frame " << i << " shows nothing of the old page";
        mixed += old > 0 && fresh > 0;
    }
    EXPECT_GE(mixed, 3) << "the wipe is seen in steps";
    ASSERT_LT(complete, frames.size());
    EXPECT_LT(frames[complete].at, pressAt + 100);
    EXPECT_EQ(manager->GetCurrentPage()->GetLastWipe() != 0, true);
}

}  // namespace
