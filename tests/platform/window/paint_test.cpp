/*
 * Tests painting with the headless backend. The PaintTest fixture starts each test from a painted,
 * quiet state: a blue main window with a red child covering (10,10) to (110,60), all pending
 * messages drained and the message records cleared. The tests then check pixels in the last frame
 * the backend presented. They cover the order of paints, hiding and moving, holding redraw back,
 * pop-ups drawn over the main picture, recovery after paint handlers throw, tree queries, when
 * presents happen, the caret and cursors, and writing frames as PNG.
 */
#include <new>

#include "platform/window/frame_png.h"
#include "support/file_bytes.h"
#include "window_fixture.h"

namespace wintest {
namespace {

class PaintTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        main.paintColour = Rgb(0, 0, 255);
        // The last argument is the child's id; TreeQueries looks windows up by this number through
        // FindChild.
        ASSERT_TRUE(child.Create(&main, {10, 10, 110, 60}, WS_CHILD | WS_VISIBLE, 1));
        child.paintColour = Rgb(255, 0, 0);
        // The creation paints have to finish before the records are cleared, or each test would
        // count them as its own.
        Drain();
        main.seen.clear();
        child.seen.clear();
    }
    // This reads the backend's last presented frame, not a window's picture, so a pixel changes
    // here only after a present; CaretBlinksInTheShownFrame relies on that difference.
    uint32_t Shown(int x, int y) { return backend->LastFrame().Get(x, y); }
    Recorder child;
};

TEST_F(PaintTest, ParentsPaintBeforeChildrenAndShareOnePicture) {
    EXPECT_EQ(Shown(5, 5), Rgb(0, 0, 255));
    EXPECT_EQ(Shown(10, 10), Rgb(255, 0, 0));
    // The corners show that a rect's right and bottom edges are exclusive: 109,59 is still red and
    // 110,60 is blue again.
    EXPECT_EQ(Shown(109, 59), Rgb(255, 0, 0));
    EXPECT_EQ(Shown(110, 60), Rgb(0, 0, 255));
    // Invalidating the parent over the child paints the child again, after it.
    std::vector<Window*> order;
    main.hook = [&](uint32_t m, uintptr_t, intptr_t) { if (m == WM_PAINT) order.push_back(&main); };
    child.hook = [&](uint32_t m, uintptr_t, intptr_t) { if (m == WM_PAINT) order.push_back(&child); };
    // This rect overlaps the child's corner at 10..20, so the child is damaged as well and
    // repaints after its parent.
    main.InvalidateRect({0, 0, 20, 20});
    Drain();
    EXPECT_EQ(order, (std::vector<Window*>{&main, &child}));
    EXPECT_EQ(Shown(12, 12), Rgb(255, 0, 0));
}

TEST_F(PaintTest, HidingAndMovingRepaintWhatWasUnder) {
    child.Show(false);
    Drain();
    EXPECT_EQ(Shown(50, 30), Rgb(0, 0, 255));
    // Hiding the child repaints the parent's area under it, and the child gets no WM_PAINT of its
    // own.
    EXPECT_EQ(child.Count(WM_PAINT), 0);
    child.Show(true);
    // The new rect is in the parent's client coordinates, so the old area at 50,30 must be
    // repainted blue.
    child.Move({200, 100, 220, 120});
    Drain();
    EXPECT_EQ(Shown(50, 30), Rgb(0, 0, 255));
    EXPECT_EQ(Shown(205, 105), Rgb(255, 0, 0));
}

TEST_F(PaintTest, RedrawOffHoldsPaintingBack) {
    child.SetRedraw(false);
    child.paintColour = Rgb(0, 255, 0);
    child.Invalidate();
    Drain();
    // While redraw is off, the invalidation is held: no paint reaches the child.
    EXPECT_EQ(child.Count(WM_PAINT), 0);
    child.SetRedraw(true);
    Drain();
    // Turning redraw back on delivers exactly one paint, with the colour set while redraw was off.
    EXPECT_EQ(child.Count(WM_PAINT), 1);
    EXPECT_EQ(Shown(20, 20), Rgb(0, 255, 0));
}

TEST_F(PaintTest, PopupsDrawOverTheMainPictureAndLeaveNoTrace) {
    Recorder tip;
    tip.paintColour = Rgb(255, 255, 225);
    Point origin = main.ClientToScreen(Point{0, 0});
    // The pop-up's rect is in screen coordinates, built from main's client origin, so it covers
    // main's client 50..80 by 40..50, which lies over the child.
    ASSERT_TRUE(tip.CreatePopup(&main, Rect::XYWH(origin.x + 50, origin.y + 40, 30, 10), WS_VISIBLE));
    Drain();
    EXPECT_EQ(Shown(55, 45), Rgb(255, 255, 225));
    // A repaint of the child under the tip keeps the tip on top.
    child.Invalidate();
    Drain();
    EXPECT_EQ(Shown(55, 45), Rgb(255, 255, 225));
    tip.Show(false);
    Drain();
    EXPECT_EQ(Shown(55, 45), Rgb(255, 0, 0));
    // Once the tip is hidden, hit testing at that point goes past it to the child.
    EXPECT_EQ(Ui::Get().WindowFromPoint(main.ClientToScreen(Point{55, 45})), &child);
}

// A paint handler that throws once (out of memory is a caught error) leaves
// nothing half set: the window paints again, and so do the pop-ups, which
// wait for the end of a painting pass.
TEST_F(PaintTest, AWindowWhosePaintThrowsOncePaintsAgain) {
    bool throwOnce = true;
    child.hook = [&](uint32_t m, uintptr_t, intptr_t) {
        if (m == WM_PAINT && throwOnce) {
            throwOnce = false;
            throw std::bad_alloc();
        }
    };
    child.paintColour = Rgb(0, 255, 0);
    child.Invalidate();
    // The handler's bad_alloc travels out of Drain itself.
    EXPECT_THROW(Drain(), std::bad_alloc);
    EXPECT_FALSE(throwOnce);
    child.seen.clear();
    child.Invalidate();
    Drain();
    // Exactly one paint means the failed attempt left no extra pending paint behind.
    EXPECT_EQ(child.Count(WM_PAINT), 1);
    EXPECT_EQ(Shown(20, 20), Rgb(0, 255, 0));
    // A pop-up shown over the child is painted over it at once.
    Recorder tip;
    tip.paintColour = Rgb(255, 255, 225);
    const Point origin = main.ClientToScreen(Point{0, 0});
    ASSERT_TRUE(tip.CreatePopup(&main, Rect::XYWH(origin.x + 50, origin.y + 40, 30, 10), WS_VISIBLE));
    Drain();
    // One paint shows that pop-ups still get painted after the earlier pass was cut short by the
    // throw.
    EXPECT_EQ(tip.Count(WM_PAINT), 1);
    EXPECT_EQ(Shown(55, 45), Rgb(255, 255, 225));
}

// A page that writes straight into the picture under a pop-up has the
// pop-up drawn again over the write. One such drawing that throws leaves
// the next write drawn over too.
TEST_F(PaintTest, APopupWhosePaintThrowsOnceOverADirectWriteIsDrawnOverTheNext) {
    const uint32_t tipColour = Rgb(255, 255, 225), written = Rgb(0, 255, 0);
    Recorder tip;
    tip.paintColour = tipColour;
    const Rect onScreen = main.ClientToScreen(Rect::XYWH(50, 40, 30, 10));
    ASSERT_TRUE(tip.CreatePopup(&main, onScreen, WS_VISIBLE));
    Drain();
    ASSERT_EQ(Shown(55, 45), tipColour);
    // This writes into the child's area of the shared picture directly, with no WM_PAINT, then
    // asks pop-ups over the child's screen rect to paint again and presents the result.
    const auto writeUnderTip = [&] {
        Point origin;
        // The child's picture is shared with its parent; origin receives where the child's client
        // area starts in it.
        Picture* picture = child.PaintPicture(&origin);
        ASSERT_NE(picture, nullptr);
        picture->FillRect(Rect::XYWH(origin.x, origin.y, 100, 50), written);
        Ui::Get().RepaintPopupsOver(child.ClientToScreen(child.ClientRect()));
        Ui::Get().PresentNow();
    };
    bool throwOnce = true;
    tip.hook = [&](uint32_t m, uintptr_t, intptr_t) {
        if (m == WM_PAINT && throwOnce) {
            throwOnce = false;
            throw std::bad_alloc();
        }
    };
    // The first time, the tip's paint throws from inside RepaintPopupsOver, so PresentNow is never
    // reached.
    EXPECT_THROW(writeUnderTip(), std::bad_alloc);
    ASSERT_FALSE(throwOnce);
    tip.seen.clear();
    writeUnderTip();
    EXPECT_EQ(tip.Count(WM_PAINT), 1);
    EXPECT_EQ(Shown(55, 45), tipColour) << "the write covers the pop-up";
    // 25,25 lies inside the child but outside the tip, so it keeps the directly written colour.
    EXPECT_EQ(Shown(25, 25), written);
}

TEST_F(PaintTest, TreeQueries) {
    Recorder second, hidden;
    // Windows created later sit above earlier ones, so second covers child where they overlap,
    // around 60,30.
    ASSERT_TRUE(second.Create(&main, {50, 20, 150, 80}, WS_CHILD | WS_VISIBLE, 2));
    ASSERT_TRUE(hidden.Create(&main, {0, 0, 400, 300}, WS_CHILD, 3));
    EXPECT_EQ(main.ChildFromPoint({60, 30}), &second);
    EXPECT_EQ(main.ChildFromPoint({15, 15}), &child);
    // A point that no visible child covers returns the window itself.
    EXPECT_EQ(main.ChildFromPoint({300, 200}), &main);
    // Passing false also finds hidden children.
    EXPECT_EQ(main.ChildFromPoint({300, 200}, false), &hidden);
    EXPECT_EQ(main.ChildFromPoint({500, 200}), nullptr);
    // Sibling order runs from top to bottom: the newer window comes first.
    EXPECT_EQ(second.NextSibling(), &child);
    EXPECT_EQ(child.PrevSibling(), &second);
    child.BringToTop();
    EXPECT_EQ(main.ChildFromPoint({60, 30}), &child);
    EXPECT_EQ(main.FindChild(3), &hidden);
    // The child sits at 10,10 in main, so its client 1,2 is main's 11,12.
    EXPECT_EQ(child.ClientToScreen(Point{1, 2}), main.ClientToScreen(Point{11, 12}));
}

// A backend whose presents wait for the screen shows what a loop turn painted
// once, when the loop goes idle; one that does not shows every update at once.
struct TurnCase {
    // Whether presents wait until the loop goes idle; the two counts are the presents made during
    // the call and the total after the run.
    bool defers;
    uint64_t presentsInTurn, presentsAfter;
};

class PresentTurnTest : public PaintTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PresentTurnTest, UpdatesInOneTurn) {
    const TurnCase& c = GetParam();
    backend->SetDefersUpdates(c.defers);
    const uint64_t before = backend->Presents();
    uint64_t inTurn = 0;
    uint32_t shownInTurn = 0;
    // Both updates run inside one scripted call, so they fall in a single loop turn.
    backend->Call([&] {
        child.paintColour = Rgb(0, 255, 0);
        child.Invalidate(true);
        child.UpdateNow();
        child.paintColour = Rgb(255, 255, 255);
        child.Invalidate(true);
        main.UpdateNow();
        inTurn = backend->Presents() - before;
        shownInTurn = Shown(15, 15);
    });
    RunToEnd();
    EXPECT_EQ(inTurn, c.presentsInTurn);
    // A deferring backend has presented nothing during the turn, so the frame still shows the
    // child's first red.
    EXPECT_EQ(shownInTurn, c.defers ? Rgb(255, 0, 0) : Rgb(255, 255, 255));
    EXPECT_EQ(backend->Presents() - before, c.presentsAfter);
    EXPECT_EQ(Shown(15, 15), Rgb(255, 255, 255));
}

// The name function turns each case into a readable test name, Deferring or Immediate.
INSTANTIATE_TEST_SUITE_P(Backends, PresentTurnTest,
                         ::testing::Values(TurnCase{true, 0, 1}, TurnCase{false, 2, 2}),
                         [](const auto& info) { return std::string(info.param.defers ? "Deferring" : "Immediate"); });

TEST_F(PaintTest, AnExplicitPresentIsShownAtOnceWhereUpdatesWait) {
    backend->SetDefersUpdates(true);
    const uint64_t before = backend->Presents();
    child.paintColour = Rgb(0, 255, 0);
    child.Invalidate(true);
    child.UpdateNow();
    // UpdateNow paints, but a deferring backend does not present for it.
    EXPECT_EQ(backend->Presents(), before);
    Ui::Get().PresentNow();
    EXPECT_EQ(backend->Presents(), before + 1);
    EXPECT_EQ(Shown(15, 15), Rgb(0, 255, 0));
}

TEST_F(PaintTest, CaretBlinksInTheShownFrame) {
    Ui& ui = Ui::Get();
    ui.CreateCaret(&child, 2, 10);
    ui.SetCaretPos({5, 5});
    ui.ShowCaret(&child);
    Drain();
    Ui::Get().PresentNow();
    EXPECT_EQ(Shown(15, 15), Rgb(0, 255, 255));  // red inverted
    EXPECT_EQ(main.PaintPicture()->Get(15, 15), Rgb(255, 0, 0));  // the picture itself is clean
    // One blink period later the caret is off, so the plain red shows through.
    backend->AdvanceTime(kCaretBlinkMs);
    ui.PresentNow();
    EXPECT_EQ(Shown(15, 15), Rgb(255, 0, 0));
    ui.HideCaret(&child);
    backend->AdvanceTime(kCaretBlinkMs);
    ui.PresentNow();
    // After HideCaret, another blink period does not bring the caret back.
    EXPECT_EQ(Shown(15, 15), Rgb(255, 0, 0));
}

TEST_F(PaintTest, CursorsAndTheCountedWaitCursor) {
    Ui& ui = Ui::Get();
    ui.BeginWaitCursor();
    ui.BeginWaitCursor();
    ui.EndWaitCursor();
    ui.PresentNow();
    // Two begins and one end leave the wait count above zero, so the wait cursor is still shown.
    EXPECT_EQ(backend->Cursor(), 1);
    ui.EndWaitCursor();
    int hand = ui.CreateImageCursor({2, 2, {1, 1}, {0xFF000000u, 0, 0, 0xFF000000u}});
    EXPECT_GE(hand, 2);
    ui.SetCursor(hand);
    ui.PresentNow();
    EXPECT_EQ(backend->Cursor(), 2);
}

TEST_F(PaintTest, FramesAreWrittenAsPng) {
    auto path = std::filesystem::path(::testing::TempDir()) / "vt-frame.png";
    // The frame is saved at 10 ms of the script, which runs during RunToEnd.
    backend->SaveFrame(path, 10);
    RunToEnd();
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 33u);
    // Nothing changes after the save, so the file must match an encoding of the last frame byte
    // for byte.
    EXPECT_EQ(bytes, EncodePng(backend->LastFrame()));
    const uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(sig), std::end(sig), bytes.begin()));
    // PNG stores numbers big-endian; after the 8-byte signature come the IHDR chunk's length and
    // type, so the width starts at 16 and the height at 20.
    auto be32 = [&](size_t at) { return (uint32_t(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]; };
    EXPECT_EQ(be32(16), 400u);  // IHDR width
    EXPECT_EQ(be32(20), 300u);  // IHDR height
    // The image data holds the shown pixels, stored raw: find the blue row start.
    const uint8_t blue[] = {0, 0, 0, 255};  // filter byte, then 0,0,255
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), std::begin(blue), std::end(blue)), bytes.end());
}

TEST_F(PaintTest, AFrameShowsWhatCameBeforeItAndNothingAfter) {
    auto path = std::filesystem::path(::testing::TempDir()) / "vt-frame-order.png";
    child.hook = [&](uint32_t m, uintptr_t w, intptr_t) {
        if (m == WM_KEYDOWN && w == 'G') {
            child.paintColour = Rgb(0, 255, 0);
            child.Invalidate();
        }
        if (m == WM_KEYDOWN && w == 'W') {
            child.paintColour = Rgb(255, 255, 255);
            child.Invalidate();
        }
    };
    Ui::Get().SetFocus(&child);
    backend->Key('G', 10);
    // The save comes after G's key events and before W's, so the written frame must hold G's
    // repaint and none of W's.
    backend->SaveFrame(path, 0);   // at the same moment as the key up
    backend->Key('W', 0);
    RunToEnd();
    const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(path);
    Picture green = backend->LastFrame();
    // The expected frame starts from the final frame with a white child and fills the child's area
    // green again.
    green.FillRect({10, 10, 110, 60}, Rgb(0, 255, 0));
    EXPECT_EQ(bytes, EncodePng(green));
    EXPECT_EQ(Shown(20, 20), Rgb(255, 255, 255));
}

}  // namespace
}  // namespace wintest
