// The test page: labels, buttons of every style and a scroll bar on the
// title picture, driven by scripted input; pixels checked where the rules
// fix them.
#include <gtest/gtest.h>

#include "support/label_ink.h"
#include "support/widget_page_fixture.h"
#include "ui/cuttext.h"
#include "ui/xbutton.h"
#include "ui/xmessagedisplay.h"
#include "ui/xscroll.h"
#include "ui/xstatic.h"

using namespace platform::win;
using platform::gfx::MakePixel;
using platform::gfx::RGB;

namespace {

// Fixture for the widget tests: a page whose commands and scroll notices land in the two vectors
// below, so each test can check what its scripted mouse input produced. Button builds a button and
// loads the pictures and font that its style bits need.
class WidgetPage : public uitest::PageTest {
protected:
    // Ids of the buttons that reported BN_CLICKED, in order; tests compare the whole vector, so a
    // missing or doubled click fails.
    std::vector<uint32_t> clicks;
    // Code and position of every scroll notice, in arrival order; the scroll tests read both the
    // count and each entry.
    std::vector<std::pair<uint32_t, int>> scrolls;

    // Listens to the page's commands and scroll notices.
    struct Listener : CScreen {
        // Back pointer into the fixture, set before the page is created so that no notice can
        // arrive while it is still null.
        WidgetPage* t = nullptr;
        // Records only BN_CLICKED; other notification codes are dropped, yet every command is
        // reported as handled.
        bool OnCommand(uint32_t id, uint32_t code, Window*) override {
            if (code == BN_CLICKED) t->clicks.push_back(id);
            return true;
        }
        // Keeps the code and position and ignores the direction flag and the sender, since the
        // scroll tests check only those two values.
        void OnScroll(bool, uint32_t code, int pos, Window*) override { t->scrolls.push_back({code, pos}); }
    };
    // Replaces the base fixture's page with a Listener, then creates, shows and enables it on the
    // title picture before any test adds widgets.
    void SetUp() override {
        uitest::PageTest::SetUp();
        // The old page is destroyed before the Listener is made, so at no point do two pages
        // exist.
        page.reset();
        auto* l = new Listener;
        l->t = this;
        page.reset(l);
        // Back(x, y) in the pixel checks is compared against this picture, so a widget that leaves
        // no mark must show exactly these pixels.
        page->SetBackground("gfx\\backgrounds\\titlescreen.bmp");
        ASSERT_TRUE(page->Create(&main));
        page->Show();
        page->Enable();
        // Runs pending work so that each test starts on a fully painted page.
        Drain();
    }
    // Builds a button with the given id, rectangle and style and picks its pictures from the style
    // bits, in this order: animated and two-frame first, then check boxes, then plain pictures.
    // Text buttons get a bold 10-point Arial font. A button without kButtonBitmaps gets no
    // pictures at all.
    std::unique_ptr<CXButton> Button(uint32_t id, Rect r, uint32_t style, const std::string& text = "") {
        auto b = std::make_unique<CXButton>();
        EXPECT_TRUE(b->Create(text, WS_VISIBLE, r, page.get(), id, style));
        if (style & kButtonText) b->SetFont("Arial", 10, true);
        if (style & kButtonBitmaps) {
            // kButtonTwoFrame takes priority here, so a style with both bits set gets two frames,
            // not eight.
            if (style & (kButtonAnimated | kButtonTwoFrame)) {
                if (style & kButtonTwoFrame) {
                    b->AddFrame("gfx\\buttons\\widget_two0.bmp");
                    b->AddFrame("gfx\\buttons\\widget_two1.bmp");
                } else {
                    // Eight frames, numbered 00 to 07; the animation tests depend on this count
                    // (800 ms over eight frames is 100 ms a frame, and frame 7 is the last).
                    for (int k = 0; k < 8; ++k) {
                        char n[64];
                        std::snprintf(n, sizeof n, "gfx\\animation\\widget_anim%02d.bmp", k);
                        b->AddFrame(n);
                    }
                }
            } else if (style & kButtonCheck) {
                // Radio buttons and check boxes share the base picture; only the plain check box
                // also gets a sixth picture.
                if (style & kButtonRadio)
                    b->SetBitmaps("gfx\\buttons\\widget_base.bmp", "gfx\\match\\surfaces\\radio_on.bmp",
                                  "gfx\\match\\surfaces\\radio_off.bmp");
                else
                    b->SetBitmaps("gfx\\buttons\\widget_base.bmp", "gfx\\buttons\\check_on.bmp",
                                  "gfx\\buttons\\check_off.bmp", nullptr, nullptr, "gfx\\buttons\\check_dis.bmp");
            } else {
                // A plain picture button gets all six slots except the second and third, which the
                // check-box branch uses.
                b->SetBitmaps("gfx\\buttons\\widget_base.bmp", nullptr, nullptr, "gfx\\buttons\\widget_overlay.bmp",
                              "gfx\\buttons\\widget_overlay_down.bmp", "gfx\\buttons\\widget_base_grey.bmp");
            }
        }
        return b;
    }
};

// Draws a wide text, then a much shorter one, and expects the freed area to show the page's
// picture again, with no trace of the old W glyphs.
TEST_F(WidgetPage, LabelRestoresTheBackgroundAndLeavesNoOldGlyphs) {
    CXStatic label;
    ASSERT_TRUE(label.Create("WWWWWWWW", WS_VISIBLE, Rect{100, 100, 400, 130}, page.get(), 10));
    label.SetLabelStyle(kLabelSingleLine);
    label.SetFont("Arial", 16, true);
    label.SetColours(RGB(255, 255, 0), RGB(0, 0, 0));
    label.SetText("WWWWWWWW");
    label.Refresh();
    Drain();
    int changed = 0;
    for (int x = 100; x < 400; ++x)
        for (int y = 100; y < 130; ++y) changed += At(x, y) != Back(x, y);
    // More than 100 changed pixels shows that the first text really painted, so the later equality
    // checks can't pass against an empty label.
    EXPECT_GT(changed, 100);
    label.SetText("i");
    label.Refresh();
    Drain();
    // Everything right of the short text is the page's own picture again.
    for (int x = 120; x < 400; x += 3)
        for (int y = 100; y < 130; y += 2) ASSERT_EQ(At(x, y), Back(x, y)) << x << "," << y;
    // Writes a snapshot of the page after the text change.
    Save("label_after_settext");
}

// A new text shows at the next paint without the page asking for one,
// for a label keeping its size and for one that shrinks to its text.
TEST_F(WidgetPage, ANewLabelTextShowsWithoutARefresh) {
    // Each case pairs a label style with a name for SCOPED_TRACE, so a failure tells which style
    // broke.
    struct Case {
        uint32_t style;
        const char* name;
    };
    for (Case c : {Case{kLabelSingleLine, "fixed"}, {kLabelSingleLine | kLabelGrow | kLabelShrink, "shrinking"},
                   {0, "wrapped"}}) {
        SCOPED_TRACE(c.name);
        CXStatic label;
        ASSERT_TRUE(label.Create("", WS_VISIBLE, Rect{100, 100, 400, 130}, page.get(), 10));
        label.SetLabelStyle(c.style);
        label.SetFont("Arial", 16, true);
        label.SetColours(RGB(255, 255, 0), RGB(0, 0, 0));
        label.SetText("WWWWWWWW");
        // No Refresh here, unlike the test above: only the pending work is run, which is the point
        // of this test.
        Drain();
        // Counts pixels in exactly the label's yellow between columns x0 and x1 over the label's
        // rows 100 to 129.
        auto ink = [&](int x0, int x1) {
            int n = 0;
            for (int x = x0; x < x1; ++x)
                for (int y = 100; y < 130; ++y) n += At(x, y) == MakePixel(255, 255, 0);
            return n;
        };
        EXPECT_GT(ink(100, 400), 100) << "the first text";
        label.SetText("i");
        Drain();
        // Columns 120 and onward lie past the single "i", so any yellow left there would be an old
        // glyph.
        EXPECT_EQ(ink(120, 400), 0) << "the old glyphs are gone";
        EXPECT_GT(ink(100, 120), 0) << "the new text is there";
        // Destroying the label and erasing its area leaves a clean background for the next case in
        // the same page.
        label.Destroy();
        label.EraseBackground();
        Drain();
    }
}

TEST_F(WidgetPage, LabelStyles) {
    struct Case {
        uint32_t style;
        const char* name;
    };
    // Five styles: three alignments, a band and a shadow, each of which the checks below tell
    // apart by where the white starts and whether red appears.
    for (Case c : {Case{kLabelShadow, "shadow"}, {kLabelCentred | kLabelSingleLine, "centred"},
                   {kLabelRight | kLabelSingleLine, "right"}, {kLabelBand | kLabelSingleLine, "band"}, {0, "wrapped"}}) {
        SCOPED_TRACE(c.name);
        CXStatic label;
        ASSERT_TRUE(label.Create("Gate 12", WS_VISIBLE, Rect{200, 200, 400, 240}, page.get(), 11));
        label.SetLabelStyle(c.style);
        label.SetFont("Arial", 12, false);
        label.SetColours(RGB(255, 255, 255), RGB(200, 0, 0));
        label.SetText("Gate 12");
        label.Refresh();
        Drain();
        // Where the ink starts says the alignment; the band and the shadow
        // bring the second colour.
        int first = -1, red = 0;
        // Finds the leftmost column holding white ink; the loop stops as soon as a column has one.
        for (int x = 200; x < 400 && first < 0; ++x)
            for (int y = 200; y < 240; ++y)
                if (At(x, y) == MakePixel(255, 255, 255)) {
                    first = x;
                    break;
                }
        // The red count spans columns 198 to 401, two pixels wider than the label on each side, so
        // a band that starts just outside the label is still counted.
        for (int x = 198; x < 402; ++x)
            for (int y = 200; y < 240; ++y) red += At(x, y) == MakePixel(200, 0, 0);
        ASSERT_GE(first, 0);
        // The label spans 200 to 400 with its centre at 300: centred text of "Gate 12" should
        // start past 250, right-aligned text past 320, and the others within the first 10 pixels.
        if (c.style & kLabelCentred) {
            EXPECT_GT(first, 250);
        } else if (c.style & kLabelRight) {
            EXPECT_GT(first, 320);
        } else {
            EXPECT_LT(first, 210);
        }
        if (c.style & (kLabelBand | kLabelShadow)) {
            EXPECT_GT(red, 5);
        } else {
            EXPECT_EQ(red, 0);
        }
        // Read from the page's work buffer rather than the screen: column 199 is one pixel left of
        // the label's own rectangle.
        if (c.style & kLabelBand) {
            // The band starts a pixel left of the label, in the page's buffer.
            EXPECT_EQ(page->GetWorkBuffer().Get(199, 204), MakePixel(200, 0, 0));
        }
        // Destroyed and erased so the next style's red and white counts see only its own drawing.
        label.Destroy();
        label.EraseBackground();
        Drain();
    }
}

// A name too long for a label is cut to the room the label's style gives
// its text, inset, shadow and all: ended with ".", one line, every pixel of
// its ink (the shadow's too) inside the label.
TEST_F(WidgetPage, ANameCutToItsLabelEndsWithADotInsideIt) {
    // Measured wider than the 130-pixel label in the chosen font (checked below), so every case
    // must cut it.
    const std::string name = "Apollon Thessaloniki Kalamaria";
    struct Case {
        uint32_t style;
        const char* name;
    };
    for (Case c : {Case{kLabelShadow, "shadow"}, {kLabelShadow | kLabelCentred, "centred shadow"},
                   {kLabelShadow | kLabelRight, "right shadow"}, {kLabelSingleLine, "single line"},
                   {kLabelNoRestore, "wrapped"}}) {
        SCOPED_TRACE(c.name);
        CXStatic label;
        ASSERT_TRUE(label.Create("", WS_VISIBLE, Rect{200, 200, 330, 230}, page.get(), 11));
        label.SetLabelStyle(c.style);
        label.SetFont("Arial", 14, true);
        ASSERT_GT(label.GetFont()->Measure(name), 130);
        // CutToLabel decides the text from the label's style and width; the checks below then
        // judge only the result.
        label.SetText(CutToLabel(label, name));
        const std::string shown = label.GetText();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.back(), '.');
        // rfind at position 0 returning 0 means the shown text minus its dot is a prefix of the
        // name.
        EXPECT_EQ(name.rfind(shown.substr(0, shown.size() - 1), 0), 0u) << shown;
        // Under two line heights proves that the cut text did not wrap, even for the wrapped style
        // with no single-line bit.
        EXPECT_LT(label.WrappedHeight(shown), 2 * label.GetTextExtent().cy) << "one line";
        // Every inked pixel, the shadow's included, must lie in columns 200 to 329, the label's
        // own width.
        const std::vector<Point> ink = testsupport::LabelInk(label, false);
        ASSERT_FALSE(ink.empty());
        for (const Point& p : ink) {
            ASSERT_GE(p.x, 200) << shown;
            ASSERT_LT(p.x, 330) << shown;
        }
        // A letter more would not have been inside.
        const std::string more = name.substr(0, shown.size()) + ".";
        EXPECT_GT(label.GetFont()->Measure(more), LabelTextRoom(label)) << more;
        label.Destroy();
    }
}

// Starts from a 10 by 5 label and sets first a longer text and then a shorter one; with grow and
// shrink both set, the window must match the text extent exactly each time, at the same top-left
// corner.
TEST_F(WidgetPage, LabelGrowAndShrinkEndAtTheTextExtent) {
    CXStatic label;
    ASSERT_TRUE(label.Create("", WS_VISIBLE, Rect{100, 100, 110, 105}, page.get(), 10));
    label.SetLabelStyle(kLabelGrow | kLabelShrink | kLabelSingleLine);
    label.SetFont("Arial", 12, false);
    for (const char* t : {"A longer text than the label", "Short"}) {
        label.SetText(t);
        auto ext = label.GetTextExtent();
        EXPECT_EQ(label.WindowRect(), Rect::XYWH(100, 100, ext.cx, ext.cy)) << t;
    }
}

// A page's pool hands a label out again with a new font: before it paints,
// it measures in that font, not in the one it last drew with.
TEST_F(WidgetPage, ALabelSetUpAgainMeasuresInItsNewFont) {
    // The window is 60 pixels wide, so a long sentence must wrap into several lines.
    CXStatic label;
    ASSERT_TRUE(label.Create("", WS_VISIBLE, Rect{100, 100, 160, 300}, page.get(), 10));
    label.SetFont("Arial", 20, true);
    label.SetText("Headline");
    Drain();
    const platform::gfx::FontRef big = label.GetFont();
    ASSERT_TRUE(big);
    // Swaps the 20-point bold font for a 2-point normal one on the same label, after it has
    // already painted with the big font.
    label.SetFont("Arial", 2, false);
    const std::string text = "the ball was played wide to the winger who crossed for the header";
    const platform::gfx::FontRef small = label.GetFont();
    ASSERT_TRUE(small);
    // The test expects this exact height and weight in the font request for 2 points with bold
    // off.
    EXPECT_EQ(small->Requested().height, -3);
    EXPECT_EQ(small->Requested().weight, 400);
    const int line = small->Metrics().height;
    ASSERT_LT(line, big->Metrics().height);
    const int h = label.WrappedHeight(text);
    // The wrapped height must be a whole number of the small font's lines, which shows the
    // measuring used the new font and not the one last drawn with.
    EXPECT_EQ(h % line, 0) << "whole lines of the new font";
    EXPECT_GT(h / line, 1) << "wrapped at the window's 60 px";
    // Five of the big font's lines is an upper bound that a measurement in the old font would
    // exceed.
    EXPECT_LT(h, 5 * big->Metrics().height);
}

// Auto-size keeps the largest size that fits: two letters in a 780 by 500 label are expected to
// reach 63 points, while a longer title in a 120 by 30 label must end between 7 and 11 points.
TEST_F(WidgetPage, LabelAutoSizeTakesTheLargestThatFits) {
    CXStatic big, small;
    ASSERT_TRUE(big.Create("", WS_VISIBLE, Rect{0, 0, 780, 500}, page.get(), 10));
    big.SetLabelStyle(kLabelAutoSize);
    big.SetFont("Arial", 10, false);
    big.SetText("ab");
    EXPECT_EQ(big.GetPoints(), 63);
    ASSERT_TRUE(small.Create("", WS_VISIBLE, Rect{0, 0, 120, 30}, page.get(), 11));
    small.SetLabelStyle(kLabelAutoSize);
    small.SetFont("Arial", 10, false);
    small.SetText("Manager of the Month");
    EXPECT_GE(small.GetPoints(), 7);
    EXPECT_LT(small.GetPoints(), 12);
    auto f = small.GetFont();
    // Whatever size was chosen, the title must still measure at most the label's 120 pixels.
    EXPECT_LE(f->Measure("Manager of the Month"), 120);
}

TEST_F(WidgetPage, LabelForwardsTheMouseInPageCoordinates) {
    CXStatic label;
    ASSERT_TRUE(label.Create("x", WS_VISIBLE, Rect{300, 300, 400, 330}, page.get(), 10));
    // A press spot under the label's whole rectangle, so that only a pointer position forwarded by
    // the label can set the cursor state.
    page->AddHotSpot({300, 300, 400, 330}, 0x4, 77);
    backend->MoveTo({350, 310});
    RunFor(50);
    EXPECT_EQ(page->GetCursorState(), 4);  // the page saw its press spot under the label
}

// A transparent text push button: pressing plays sound 0 and shifts the picture one pixel right
// and down; releasing sends one click and restores the picture.
TEST_F(WidgetPage, PushButtonPressesOneDownClicksAndSounds) {
    auto b = Button(20, {100, 400, 220, 432}, kButtonBitmaps | kButtonPush | kButtonTransparent | kButtonText, "Continue");
    Drain();
    Save("button_up");
    const uint32_t before = At(150, 420);
    backend->Press({150, 416});
    RunFor(30);
    EXPECT_TRUE(Played(0));
    Save("button_down");
    // The picture moved one pixel right and down.
    EXPECT_EQ(At(151, 421), before);
    backend->Release({150, 416});
    RunFor(30);
    EXPECT_EQ(clicks, (std::vector<uint32_t>{20}));
    EXPECT_EQ(At(150, 420), before);
}

TEST_F(WidgetPage, DoubleClickCountsAsAPress) {
    // Two press and release pairs 50 ms apart; both must count, so the second press of a double
    // click is not swallowed.
    auto b = Button(20, {100, 400, 220, 432}, kButtonBitmaps | kButtonPush);
    Drain();
    backend->Press({150, 416});
    backend->Release({150, 416}, MouseButton::Left, 20);
    backend->Press({150, 416}, MouseButton::Left, 50);  // within the double-click time
    backend->Release({150, 416}, MouseButton::Left, 20);
    RunFor(200);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(WidgetPage, GreyedPushButtonSoundsButNeverClicks) {
    // A greyed button must draw its text in mid grey, play sound 1 rather than sound 0 when
    // clicked, and send no click.
    auto b = Button(21, {100, 400, 220, 432}, kButtonBitmaps | kButtonPush | kButtonText, "Sack");
    b->SetGreyed(true);
    b->SetColours(RGB(255, 255, 255), RGB(0, 0, 0));
    b->Redraw();
    Drain();
    Save("button_greyed");
    int grey = 0;
    for (int x = 100; x < 220; ++x)
        for (int y = 400; y < 432; ++y) grey += At(x, y) == MakePixel(128, 128, 128);
    // More than ten pixels of exact grey (128, 128, 128) in the button shows the greyed text.
    EXPECT_GT(grey, 10);
    backend->Click({150, 416});
    RunFor(50);
    EXPECT_TRUE(Played(1));
    EXPECT_FALSE(Played(0));
    EXPECT_TRUE(clicks.empty());
}

// Disabling a button gives it the look its page would give it by greying
// it, at once and without a redraw of the page's own; enabling it again
// brings back the normal look.
TEST_F(WidgetPage, DisabledButtonsOfEveryKindShowTheGreyedLook) {
    struct Case {
        const char* name;
        uint32_t style;
        bool onePicture;  // a plain picture button as the screen builder makes it
        const char* text;
    };
    const Case cases[] = {
        {"push with greyed picture", kButtonBitmaps | kButtonPush | kButtonTransparent | kButtonText, false, "Sack"},
        {"opaque push", kButtonBitmaps | kButtonPush | kButtonText | kButtonCentred, false, "Renew"},
        {"text only", kButtonPush | kButtonText, false, "Release"},
        {"one picture", kButtonBitmaps | kButtonText | kButtonCentred, true, "Record"},
        {"check box", kButtonBitmaps | kButtonPush | kButtonCheck | kButtonTransparent, false, ""},
        {"two-frame", kButtonBitmaps | kButtonTwoFrame | kButtonTransparent | kButtonText, false, "Youth"},
        {"animated", kButtonBitmaps | kButtonAnimated | kButtonTransparent | kButtonText, false, "Scout"},
    };
    // All cases reuse one rectangle, so look() compares the same pixels each time.
    const Rect r{100, 400, 220, 432};
    // Drains first, then copies the button's pixels row by row, giving a snapshot that can be
    // compared whole.
    auto look = [&] {
        Drain();
        std::vector<uint32_t> px;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) px.push_back(At(x, y));
        return px;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CXButton> b;
        // Built directly rather than through Button, so the button has a single picture and no
        // others.
        if (c.onePicture) {
            b = std::make_unique<CXButton>();
            ASSERT_TRUE(b->Create(c.text, WS_VISIBLE, r, page.get(), 40, c.style));
            b->SetFont("Arial", 10, true);
            b->SetBitmaps("gfx\\buttons\\widget_base.bmp");
        } else {
            b = Button(40, r, c.style, c.text);
        }
        b->Redraw();
        const auto normal = look();
        b->SetGreyed(true);
        b->Redraw();
        const auto greyed = look();
        // Greying must change the picture; otherwise the equality checks below would prove
        // nothing.
        EXPECT_NE(greyed, normal);
        b->SetGreyed(false);
        b->Redraw();
        EXPECT_EQ(look(), normal);

        // Enable(false) must set the greyed flag and give the same pixels as SetGreyed(true), with
        // no page redraw in between.
        b->Enable(false);
        EXPECT_TRUE(b->IsGreyed());
        EXPECT_EQ(look(), greyed);
        b->Enable(true);
        EXPECT_FALSE(b->IsGreyed());
        EXPECT_EQ(look(), normal);
        // Resetting the button and repainting the whole page clears its pixels before the next
        // case is drawn in the same place.
        b.reset();
        page->Repaint(0);
        Drain();
    }
}

// The page hands a press on a push button to the button even when it is
// disabled; the button answers as a greyed one.
TEST_F(WidgetPage, DisabledPushButtonSoundsGreyedAndNeverClicks) {
    // Same button as the greyed test, but made unusable with Enable(false) instead of SetGreyed;
    // the page must still pass the press through, so the greyed sound plays.
    auto b = Button(21, {100, 400, 220, 432}, kButtonBitmaps | kButtonPush | kButtonText, "Sack");
    b->Enable(false);
    Drain();
    backend->Click({150, 416});
    RunFor(50);
    EXPECT_TRUE(Played(1));
    EXPECT_FALSE(Played(0));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetPage, RadioGroupUnticksOnlyItsRun) {
    // Check boxes and radio buttons are push buttons too (the click sound).
    const uint32_t radio = kButtonBitmaps | kButtonPush | kButtonCheck | kButtonRadio | kButtonTransparent;
    // a and b form one run of radio buttons; stop, a check box without the radio bit, ends it, so
    // c is in a separate run.
    auto a = Button(30, {100, 100, 120, 120}, radio);
    auto b = Button(31, {130, 100, 150, 120}, radio);
    auto stop = Button(32, {160, 100, 180, 120}, kButtonBitmaps | kButtonPush | kButtonCheck);  // ends the run
    auto c = Button(33, {190, 100, 210, 120}, radio);
    a->SetTicked(true);
    c->SetTicked(true);
    Drain();
    // Clicking a radio button that is already ticked must do nothing at all, sound included.
    backend->Click({105, 105});  // already ticked: nothing, not even a sound
    RunFor(50);
    EXPECT_FALSE(Played(0));
    EXPECT_TRUE(a->IsTicked());
    backend->Click({135, 105});
    RunFor(50);
    EXPECT_TRUE(Played(0));
    EXPECT_TRUE(b->IsTicked());
    EXPECT_FALSE(a->IsTicked());
    // c stays ticked because the plain check box between them ends the run that b's click clears.
    EXPECT_TRUE(c->IsTicked());  // beyond the plain check box
    EXPECT_FALSE(stop->IsTicked());
}

TEST_F(WidgetPage, CheckBoxToggles) {
    auto box = Button(34, {100, 100, 116, 116}, kButtonBitmaps | kButtonPush | kButtonCheck | kButtonTransparent);
    Drain();
    backend->Click({105, 105});
    RunFor(50);
    EXPECT_TRUE(box->IsTicked());
    // The second click comes 600 ms later, and the extra run time lets it finish before the state
    // is read.
    backend->Click({105, 105}, MouseButton::Left, 600);
    RunFor(700);
    EXPECT_FALSE(box->IsTicked());
}

TEST_F(WidgetPage, HoverStartsTheAnimationWithOneSoundAndLeavingReverses) {
    // a is an eight-frame button that starts from frame 0, and b is a two-frame button right next
    // to it, so the pointer can pass from one to the other in a single move.
    auto a = Button(40, {100, 100, 164, 164}, kButtonBitmaps | kButtonAnimated | kButtonTransparent | kButtonFromStart);
    auto b = Button(41, {164, 100, 228, 164}, kButtonBitmaps | kButtonTwoFrame | kButtonTransparent);
    Drain();
    // The result is dropped; the call only clears any earlier sound 4, so the checks below see
    // only the sounds caused by the moves.
    Played(4);
    backend->MoveTo({130, 130});
    RunFor(30);
    EXPECT_TRUE(Played(4));
    // State 2 is the forward run started by the hover, stepping once every eighth of a second.
    EXPECT_EQ(a->GetAnimationState(), 2);
    EXPECT_EQ(a->GetTimerPeriod(), 1000u / 8);
    // The move goes from a straight onto b, with no step over the bare page in between.
    backend->MoveTo({190, 130});  // straight onto the other: no sound
    RunFor(30);
    EXPECT_FALSE(Played(4));
    EXPECT_EQ(a->GetAnimationState(), 1);  // running back at double speed
    // Leaving runs the animation back at half the period: 125 / 2 gives 62 in integer division.
    EXPECT_EQ(a->GetTimerPeriod(), 1000u / 8 / 2);
    EXPECT_EQ(b->GetCurrentFrame(), 1);
    backend->MoveTo({400, 400});
    // Two seconds after the pointer leaves, both buttons must be back at frame 0 and a's timer
    // removed.
    RunFor(2000);
    EXPECT_EQ(b->GetCurrentFrame(), 0);
    EXPECT_EQ(a->GetAnimationState(), 0);
    EXPECT_EQ(a->GetCurrentFrame(), 0);
    EXPECT_FALSE(a->HasTimer());
}

// Leaving a button that starts from frame 0 finishes the pass at double
// speed in the direction it was going: forward to the wrap at frame 0, or,
// with a turn at the end, up to the last frame and straight back down.
TEST_F(WidgetPage, LeavingAFromTheStartButtonFinishesItsPassAtDoubleSpeed) {
    // The expected frames are sampled every 50 ms after the reverse: without a turn, forward
    // through 7 and wrapping to 0; with a turn, 4 to 7, one repeat of 7 at the turn, then down to
    // 0.
    struct Case {
        uint32_t extraStyle;
        std::vector<int> frames;  // every 50 ms after leaving
    } cases[] = {
        {0, {4, 5, 6, 7, 0}},
        {kButtonTurnAtEnd, {4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto a = Button(45, {100, 100, 164, 164},
                        kButtonBitmaps | kButtonAnimated | kButtonTransparent | kButtonFromStart | c.extraStyle);
        // 800 ms over eight frames makes 100 ms a frame; the 500 ms loop pause must not show in
        // the reverse pass, since the turn holds frame 7 for only one 50 ms step.
        a->SetDuration(800);  // 100 ms a frame
        a->SetLoopPause(500);
        Drain();
        a->StartAnimation(true);
        RunFor(350);
        // 350 ms at 100 ms a frame puts the animation on frame 3.
        ASSERT_EQ(a->GetCurrentFrame(), 3);
        a->ReverseAnimation();
        // Reversing halves the 100 ms period to 50 ms.
        EXPECT_EQ(a->GetTimerPeriod(), 50u);
        std::vector<int> frames;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            RunFor(50);
            frames.push_back(a->GetCurrentFrame());
        }
        EXPECT_EQ(frames, c.frames) << c.extraStyle;
        EXPECT_EQ(a->GetAnimationState(), 0);
        EXPECT_FALSE(a->HasTimer());
        // After the pass ends nothing runs on, so 300 ms later the frame is still 0.
        RunFor(300);
        EXPECT_EQ(a->GetCurrentFrame(), 0);
    }
}

TEST_F(WidgetPage, AnimationFramesFollowTheClockAndPauseAtTheTurn) {
    // Turn-at-end animation with a 100 ms frame step and a 500 ms pause at the last frame.
    auto a = Button(42, {100, 100, 164, 164}, kButtonBitmaps | kButtonAnimated | kButtonTurnAtEnd | kButtonTransparent);
    a->SetDuration(800);  // 100 ms a frame
    a->SetLoopPause(500);
    Drain();
    a->StartAnimation(true);
    std::vector<int> frames;
    for (int i = 0; i < 16; ++i) {
        RunFor(100);
        frames.push_back(a->GetCurrentFrame());
    }
    // Up to the last frame, five steps' worth of pause there, then back down.
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3};
    EXPECT_EQ(frames, expected);
    Save("animated_button");
}

TEST_F(WidgetPage, AnimationWithoutTurnWrapsAndDestroyingStopsTheTimer) {
    // Without a turn, after eight 100 ms steps frame 7 wraps to frame 0.
    auto a = Button(43, {100, 100, 164, 164}, kButtonBitmaps | kButtonAnimated | kButtonTransparent);
    a->SetDuration(800);
    Drain();
    a->StartAnimation(true);
    RunFor(850);
    EXPECT_EQ(a->GetCurrentFrame(), 0);  // wrapped after frame 7
    // Destroying must remove exactly one timer, the button's own.
    const size_t timers = Ui::Get().TimerCount();
    a->Destroy();
    EXPECT_EQ(Ui::Get().TimerCount(), timers - 1);
    // Running on after Destroy makes sure no timer step reaches the destroyed button.
    RunFor(300);  // no step reaches the destroyed button
}

TEST_F(WidgetPage, AButtonWithoutFramesDoesNotAnimate) {
    CXButton b;
    // The animated style with no frames added: StartAnimation must start neither a timer nor a
    // run.
    ASSERT_TRUE(b.Create("", WS_VISIBLE, {10, 10, 50, 50}, page.get(), 44, kButtonAnimated | kButtonBitmaps));
    b.StartAnimation(true);
    EXPECT_FALSE(b.HasTimer());
    EXPECT_EQ(b.GetAnimationState(), 0);
}

// A greyed button keeps its still look under the pointer, however it was
// greyed, and wakes again once it is live and the pointer moves.
TEST_F(WidgetPage, AGreyedButtonNeverAnimatesUnderThePointer) {
    // Each case greys the button in one of two ways, so both routes are checked for animated and
    // two-frame buttons alike.
    struct Case {
        const char* name;
        uint32_t style;
        bool disable;  // Enable(false); otherwise SetGreyed(true)
    };
    const Case cases[] = {
        {"animated, disabled", kButtonBitmaps | kButtonAnimated | kButtonTransparent | kButtonFromStart, true},
        {"animated, greyed", kButtonBitmaps | kButtonAnimated | kButtonTransparent | kButtonFromStart, false},
        {"two-frame, disabled", kButtonBitmaps | kButtonTwoFrame | kButtonTransparent, true},
        {"two-frame, greyed", kButtonBitmaps | kButtonTwoFrame | kButtonTransparent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Button(42, {100, 100, 164, 164}, c.style);
        if (c.disable) b->Enable(false);
        else b->SetGreyed(true);
        Drain();
        // Moving off first and clearing sound 4 makes the next move over the button a fresh entry.
        backend->MoveTo({400, 400});
        RunFor(30);
        Played(4);
        backend->MoveTo({130, 130});
        RunFor(300);
        EXPECT_FALSE(Played(4)) << "no hover sound";
        // The page must not treat a greyed button as hovered.
        EXPECT_EQ(page->GetHoveredButton(), nullptr);
        EXPECT_EQ(b->GetAnimationState(), 0);
        EXPECT_EQ(b->GetCurrentFrame(), 0);
        // Live again: the next move over it starts it.
        if (c.disable) b->Enable(true);
        else b->SetGreyed(false);
        // A 2-pixel move is enough: the button is live again, and the pointer is already over it.
        backend->MoveTo({132, 132});
        RunFor(30);
        EXPECT_EQ(page->GetHoveredButton(), b.get());
        EXPECT_TRUE(Played(4));
        if (c.style & kButtonTwoFrame) EXPECT_EQ(b->GetCurrentFrame(), 1);
        else EXPECT_EQ(b->GetAnimationState(), 2);
        // Greyed while lit: the next move runs it back as leaving does.
        if (c.disable) b->Enable(false);
        else b->SetGreyed(true);
        backend->MoveTo({134, 134});
        RunFor(2000);
        EXPECT_EQ(page->GetHoveredButton(), nullptr);
        EXPECT_EQ(b->GetCurrentFrame(), 0);
        // Moving off at the end leaves the pointer clear for the next case's fresh entry.
        backend->MoveTo({400, 400});
        RunFor(30);
    }
}

// Adds a 14 by 200 scroll bar with its top at y 100 and its left at x 700, with up and down arrows
// and a thumb picture. It is made after the page exists, since the bar needs it as parent.
class ScrollPage : public WidgetPage {
protected:
    void SetUp() override {
        WidgetPage::SetUp();
        ASSERT_TRUE(bar.Create("", WS_VISIBLE, Rect{700, 100, 714, 300}, page.get(), 50, "gfx\\scroll\\uparrow.bmp",
                               "gfx\\scroll\\downarrow.bmp", "gfx\\scroll\\scrollball.bmp"));
        Drain();
    }
    CXScroll bar;
};

// The thumb position is measured from the bar's top. The track is the bar's 200 pixels minus three
// 14-pixel pieces, 158, so the thumb runs from 14 to 172. For example, a maximum of 10 and a
// position of 5 give 14 + 158 * 5 / 10 = 93; a maximum of 0 or below leaves the thumb at 14.
TEST_F(ScrollPage, ThumbArithmeticAndEnds) {
    struct Case {
        int max, pos, thumb;
    };
    // Track 200 - 3 x 14 = 158 pixels.
    for (Case c : {Case{0, 0, 14}, {1, 1, 14 + 158}, {10, 5, 14 + 79}, {10, 10, 172}, {-3, 0, 14}}) {
        bar.SetScrollInfo(0, c.max, c.pos, 3, c.pos);
        EXPECT_EQ(bar.GetThumb(), c.thumb) << c.max << " " << c.pos;
    }
}

TEST_F(ScrollPage, HoldingUpAtZeroSendsNothingAndPagingStopsAtTheMaximum) {
    // Maximum 10, position 0, and a page step of 4 (the step the page-down notices below show).
    bar.SetScrollInfo(0, 10, 0, 4, 0);
    bar.Redraw();
    Drain();
    // Holding the up arrow (rows 100 to 113) for a second at position 0 must send no notice at
    // all.
    backend->Press({705, 105});
    backend->Release({705, 105}, MouseButton::Left, 1000);
    RunFor(1100);
    EXPECT_TRUE(scrolls.empty());
    // Below the thumb: a page down each click, never past the maximum.
    for (int i = 0; i < 3; ++i) backend->Click({705, 270}, MouseButton::Left, 600);
    RunFor(3000);
    ASSERT_EQ(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[0], (std::pair<uint32_t, int>{SB_PAGEDOWN, 4}));
    EXPECT_EQ(scrolls[1].second, 8);
    EXPECT_EQ(scrolls[2].second, 10);  // not 12
    // Position 10 of 10 puts the thumb at the end of the track, 14 + 158.
    EXPECT_EQ(bar.GetThumb(), 172);
    Save("scroll_bar");
    // The thumb picture is drawn at its place.
    EXPECT_NE(At(707, 279), Back(707, 279));
    EXPECT_EQ(At(707, 130), Back(707, 130));
}

TEST_F(ScrollPage, ArrowRepeatsWhileHeld) {
    bar.SetScrollInfo(0, 10, 0, 4, 0);
    // Row 295 is on the down arrow, the last 14 rows of the bar.
    backend->Press({705, 295});
    backend->Release({705, 295}, MouseButton::Left, 1000);
    RunFor(1100);
    // Three repeats in the second held, and one more on the release.
    ASSERT_EQ(scrolls.size(), 4u);
    for (auto& s : scrolls) EXPECT_EQ(s.first, SB_LINEDOWN);
    EXPECT_EQ(bar.GetPos(), 4);
}

TEST_F(ScrollPage, DraggingTheThumbAndAMaximumOfZero) {
    bar.SetScrollInfo(0, 0, 0, 4, 0);
    // With a maximum of 0 the press and drag must move neither the thumb nor the position.
    backend->Press({705, 20 + 100 - 100 + 107});
    backend->MoveTo({705, 250}, 20);
    backend->Release({705, 250}, MouseButton::Left, 20);
    RunFor(200);
    EXPECT_EQ(bar.GetThumb(), 14);  // nothing to scroll: the thumb stays
    EXPECT_EQ(bar.GetPos(), 0);
    scrolls.clear();
    bar.SetScrollInfo(0, 10, 0, 4, 0);
    // At position 0 the thumb covers rows 114 to 127, so the press at 120 grabs it. Dragging 79
    // pixels, half of the 158-pixel track, gives position 5 of 10.
    backend->Press({705, 120});
    backend->MoveTo({705, 199}, 20);
    backend->Release({705, 199}, MouseButton::Left, 20);
    RunFor(200);
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(scrolls.back().first, SB_THUMBTRACK);
    EXPECT_EQ(bar.GetPos(), 5);
}

TEST_F(ScrollPage, DisabledBarDrawsOnlyTheBackgroundAndIgnoresTheMouse) {
    bar.SetScrollInfo(0, 10, 0, 4, 0);
    bar.EnableBar(false);
    Drain();
    // Every seventh row of the bar's column must show only the page's picture, with no arrows or
    // thumb.
    for (int y = 100; y < 300; y += 7) ASSERT_EQ(At(707, y), Back(707, y));
    backend->Click({705, 280});
    RunFor(100);
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(ScrollPage, OnePageHoldsEveryWidgetAndTakesScriptedInput) {
    // Labels of each style bit down the left.
    std::vector<std::unique_ptr<CXStatic>> labels;
    // Ten label styles, one label each, stacked 26 pixels apart from y 20; the ids 100 + y keep
    // them distinct.
    const uint32_t labelStyles[] = {0,          kLabelShadow, kLabelNoRestore, kLabelGrow,       kLabelShrink,
                                    kLabelCentred | kLabelSingleLine, kLabelRight | kLabelSingleLine,
                                    kLabelBand | kLabelSingleLine, kLabelNoClip, kLabelAutoSize};
    int y = 20;
    for (uint32_t style : labelStyles) {
        auto l = std::make_unique<CXStatic>();
        ASSERT_TRUE(l->Create("Attendance", WS_VISIBLE, Rect{20, y, 180, y + 22}, page.get(), 100 + y));
        l->SetLabelStyle(style);
        l->SetFont("Arial", 10, true);
        l->SetColours(RGB(255, 255, 255), RGB(0, 0, 120));
        l->SetText("Attendance 21,400");
        l->Refresh();
        labels.push_back(std::move(l));
        y += 26;
    }
    // Buttons of every style across the middle.
    auto push = Button(20, {220, 20, 340, 52}, kButtonBitmaps | kButtonPush | kButtonText, "Continue");
    auto plain = Button(21, {220, 60, 340, 92}, kButtonBitmaps | kButtonPush | kButtonTransparent | kButtonText, "Back");
    auto greyed = Button(22, {220, 100, 340, 132}, kButtonBitmaps | kButtonPush | kButtonText, "Sack");
    greyed->SetGreyed(true);
    greyed->SetColours(RGB(255, 255, 255), RGB(0, 0, 0));
    auto check = Button(23, {220, 140, 236, 156}, kButtonBitmaps | kButtonPush | kButtonCheck | kButtonTransparent);
    const uint32_t radio = kButtonBitmaps | kButtonPush | kButtonCheck | kButtonRadio | kButtonTransparent;
    auto r1 = Button(24, {220, 170, 236, 186}, radio);
    auto r2 = Button(25, {240, 170, 256, 186}, radio);
    r1->SetTicked(true);
    auto two = Button(26, {360, 20, 424, 84}, kButtonBitmaps | kButtonTwoFrame | kButtonTransparent);
    auto turn = Button(27, {430, 20, 494, 84}, kButtonBitmaps | kButtonAnimated | kButtonTurnAtEnd | kButtonTransparent);
    auto fast = Button(28, {500, 20, 564, 84}, kButtonBitmaps | kButtonAnimated | kButtonFromStart | kButtonTransparent);
    auto loop = Button(29, {570, 20, 634, 84}, kButtonBitmaps | kButtonAnimated | kButtonTransparent);
    // A message panel and the scroll bar of the fixture.
    CXMessageDisplay panel;
    // A message panel that gets twelve lines, enough to need its own bar, which is checked below.
    ASSERT_TRUE(panel.Create("", WS_VISIBLE, Rect{220, 300, 600, 420}, page.get(), 60, "Arial", -13,
                             RGB(255, 255, 255), 1, 0));
    for (int i = 0; i < 12; ++i) panel.AddLine("Matchday " + std::to_string(i + 1) + ": a draw at home.");
    panel.Redraw();
    bar.SetScrollInfo(0, 10, 0, 4, 0);
    bar.Redraw();
    // Only these six are redrawn by hand; the animated buttons are left to hover.
    for (auto* b : {push.get(), plain.get(), greyed.get(), check.get(), r1.get(), r2.get()}) b->Redraw();
    Drain();
    // Clears any earlier sound 4 so that the hover checks below count only their own moves.
    Played(4);

    // Hover the animated ones, click a push button, a check box and a
    // radio button, page the bar down.
    backend->MoveTo({460, 50});
    RunFor(40);
    EXPECT_TRUE(Played(4));
    EXPECT_EQ(turn->GetAnimationState(), 2);
    // From turn straight onto fast, two adjacent 64-pixel buttons: the hover sound must not play
    // again.
    backend->MoveTo({530, 50});
    RunFor(40);
    EXPECT_FALSE(Played(4));  // straight from one to the next
    EXPECT_EQ(fast->GetAnimationState(), 2);
    // Moves the pointer to bare page before the clicks, so that no animated button is still
    // hovered.
    backend->MoveTo({200, 250});
    RunFor(40);
    backend->Click({280, 36}, MouseButton::Left, 10);
    backend->Click({228, 148}, MouseButton::Left, 600);
    backend->Click({248, 178}, MouseButton::Left, 600);
    // The greyed button's click must not appear in clicks.
    backend->Click({280, 116}, MouseButton::Left, 600);  // greyed: no click
    // One page down on the bar below its thumb gives a single notice at position 4.
    backend->Click({705, 270}, MouseButton::Left, 600);
    RunFor(3000);
    // The push button, the check box and the second radio button, in order; the greyed 22 is
    // absent.
    EXPECT_EQ(clicks, (std::vector<uint32_t>{20, 23, 25}));
    EXPECT_TRUE(check->IsTicked());
    EXPECT_TRUE(r2->IsTicked());
    EXPECT_FALSE(r1->IsTicked());
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0], (std::pair<uint32_t, int>{SB_PAGEDOWN, 4}));
    Save("test_page");

    // Pixels: the greyed text, the thumb after its page step, the panel's
    // bar at its first drawing.
    int grey = 0;
    for (int x = 220; x < 340; ++x)
        for (int yy = 100; yy < 132; ++yy) grey += At(x, yy) == MakePixel(128, 128, 128);
    EXPECT_GT(grey, 10);
    // After the page step the thumb must lie past the up arrow; 3 pixels into it must differ from
    // the background, while 2 rows below the arrow, on the bare track, must not.
    EXPECT_GT(bar.GetThumb(), bar.GetArrowHeight());
    const int thumbY = 100 + bar.GetThumb() + 3;
    EXPECT_NE(At(707, thumbY), Back(707, thumbY));
    EXPECT_EQ(At(707, 100 + bar.GetArrowHeight() + 2), Back(707, 100 + bar.GetArrowHeight() + 2));
    EXPECT_TRUE(panel.IsBarShown());
    EXPECT_EQ(panel.GetTopLine(), 0);
    int ink = 0;
    // The first label, style 0 at y 20, must show over 20 pixels of its white text in its top 20
    // rows.
    for (int x = 20; x < 180; ++x)
        for (int yy = 20; yy < 40; ++yy) ink += At(x, yy) == MakePixel(255, 255, 255);
    EXPECT_GT(ink, 20);
}

}  // namespace
