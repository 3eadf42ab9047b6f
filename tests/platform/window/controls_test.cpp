/*
 * Drives an owner-drawn button, a modal dialog and a status bar through the window fixture's
 * scripted input backend. OwnerDrawn records the item state of every draw request, and Clicks
 * counts BN_CLICKED notifications for control 42 that reached the main window, so the tests judge
 * behaviour from what was drawn and what the parent heard. One dialog test posts a message whose
 * hook calls DoModal, so the modal loop runs from inside message dispatch while the backend's
 * modal-shown callback scripts the input.
 */
#include "platform/window/button.h"
#include "platform/window/dialog.h"
#include "platform/window/statusbar.h"
#include "window_fixture.h"

namespace wintest {
namespace {

class OwnerDrawn : public Button {
public:
    std::vector<uint32_t> states;
    void DrawItem(const DrawItemInfo& info) override { states.push_back(info.itemState); }
};

class ControlsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Draws from creation are drained and cleared, so each test sees only the states its own
        // input causes.
        ASSERT_TRUE(button.CreateButton("Go", BS_OWNERDRAW | WS_VISIBLE, {10, 10, 60, 30}, &main, 42));
        Drain();
        button.states.clear();
    }
    int Clicks() const {
        int n = 0;
        // WM_COMMAND carries the control id in the low word of w and the notification code in the
        // high word.
        for (auto& s : main.seen) n += s.msg == WM_COMMAND && LowWord(s.w) == 42 && HighWord(s.w) == BN_CLICKED;
        return n;
    }
    OwnerDrawn button;
};

TEST_F(ControlsTest, ButtonClicksOnReleaseInsideOnly) {
    backend->Click({20, 20});
    // A 600 ms hold followed by a drag off the button: this press is released outside, so only the
    // earlier click counts, and the button must end unpushed with the capture released.
    backend->Press({20, 20}, MouseButton::Left, 600);
    backend->MoveTo({100, 100}, 10);  // dragged off: it pops up and no click comes
    backend->Release({100, 100}, MouseButton::Left, 10);
    RunToEnd();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(button.IsPushed());
    EXPECT_EQ(Ui::Get().GetCapture(), nullptr);
}

TEST_F(ControlsTest, ButtonDrawsPushedStatesAndTakesDoubleClicksAsPresses) {
    backend->Click({20, 20});
    // The second click comes 50 ms after the first and arrives as a double click; the button takes
    // it as a press, so two clicks result.
    backend->Click({20, 20}, MouseButton::Left, 50);  // a double click
    RunToEnd();
    EXPECT_EQ(Clicks(), 2);
    bool sawSelected = false, sawFocus = false;
    for (uint32_t s : button.states) {
        sawSelected |= (s & ODS_SELECTED) != 0;
        sawFocus |= (s & ODS_FOCUS) != 0;
    }
    EXPECT_TRUE(sawSelected);
    EXPECT_TRUE(sawFocus);
    // Disabling causes a redraw whose last state carries ODS_DISABLED.
    button.Enable(false);
    Drain();
    ASSERT_FALSE(button.states.empty());
    EXPECT_NE(button.states.back() & ODS_DISABLED, 0u);
}

TEST_F(ControlsTest, ButtonSpaceKey) {
    // The space key is sent to the focus, so the button must hold it to click.
    Ui::Get().SetFocus(&button);
    backend->Key(VK_SPACE);
    RunToEnd();
    EXPECT_EQ(Clicks(), 1);
}

class TestDialog : public Dialog {
public:
    Button ok;
    // OnInitDialog's result is whether the OK child was created; its id 1 matches the end code
    // expected for the OK case.
    bool OnInitDialog() override { return ok.CreateButton("OK", WS_VISIBLE, {10, 40, 80, 60}, this, 1); }
};

TEST_F(ControlsTest, DialogEndCodesFromKeysAndButtons) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int expected;
    };
    const std::vector<Case> cases = {
        {"Enter", [&] { backend->Key(VK_RETURN); }, 1},
        {"Escape", [&] { backend->Key(VK_ESCAPE); }, 2},
        {"OK button", [&] {
             // Maps the dialog-client point (20, 50), inside the OK button at (10, 40)-(80, 60),
             // through the screen into main's client coordinates, which the backend's Click takes.
             Window* d = Ui::Get().GetActiveWindow();
             Point p = main.ScreenToClient(d->ClientToScreen(Point{20, 50}));
             backend->Click(p);
         }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDialog dlg;
        bool ownerDisabled = false;
        // Runs once the dialog is up: the owner must already be disabled, and then the case's
        // input ends the dialog.
        backend->OnModalShown([&] {
            ownerDisabled = !main.IsEnabled();
            c.act();
        });
        int code = -1;
        main.hook = [&](uint32_t m, uintptr_t, intptr_t) {
            if (m == WM_USER) code = dlg.DoModal(&main, {200, 100}, "Test");
        };
        main.Post(WM_USER);
        // Pumps until DoModal returns through the hook and stores the code, or until PumpOne
        // reports nothing left.
        while (code == -1 && Ui::Get().PumpOne()) {
        }
        main.hook = nullptr;
        EXPECT_EQ(code, c.expected);
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(main.IsEnabled());
        EXPECT_FALSE(dlg.IsAlive());
    }
}

TEST_F(ControlsTest, DialogIsCentredOnTheMainWindow) {
    TestDialog dlg;
    Rect placed;
    backend->OnModalShown([&] {
        placed = dlg.WindowRect();
        dlg.EndDialog(5);
    });
    EXPECT_EQ(dlg.DoModal(&main, {200, 100}), 5);
    Rect m = main.WindowRect();
    // The 200×100 dialog sits 100 in from main's left and top, which is (400 − 200) / 2 and (300 −
    // 100) / 2 for the 400×300 main window.
    EXPECT_EQ(placed, Rect::XYWH(m.left + 100, m.top + 100, 200, 100));
}

TEST_F(ControlsTest, StatusBarPanesLayOutAndUpdateWhenIdle) {
    StatusBar bar;
    ASSERT_TRUE(bar.CreateBar(&main));
    EXPECT_EQ(bar.WindowRect(), (Rect{0, 300 - kStatusBarHeight, 400, 300}));
    bar.SetIndicators({0, 369, 370});
    bar.SetPaneInfo(0, 0, SBPS_NOBORDERS | SBPS_STRETCH, 0);
    bar.SetPaneInfo(1, 369, SBPS_NORMAL, 100);
    bar.SetPaneInfo(2, 370, SBPS_DISABLED, 100);
    EXPECT_EQ(bar.CommandToIndex(370), 2);
    EXPECT_EQ(bar.CommandToIndex(500), -1);
    // Fixed panes keep their width plus their edges; the stretching one takes the rest.
    EXPECT_EQ(bar.PaneRect(1).Width(), 104);
    EXPECT_EQ(bar.PaneRect(2).right, 400 - 2);
    EXPECT_EQ(bar.PaneRect(0).left, 2);
    EXPECT_EQ(bar.PaneRect(1).left, bar.PaneRect(0).right + 2);
    int updates = 0;
    bar.SetUpdateHandler([&](size_t index, uint32_t, StatusBar::PaneUpdate& u) {
        ++updates;
        if (index == 2) {
            u.enabled = true;
            u.text = "Tuesday";
            u.setText = true;
        }
    });
    // The time limit gives RunToEnd idle time for the updates; the handler enables pane 2 and sets
    // its text, which must clear SBPS_DISABLED.
    backend->SetTimeLimit(10);
    RunToEnd();
    EXPECT_GE(updates, 3);
    EXPECT_EQ(bar.GetPaneText(2), "Tuesday");
    EXPECT_EQ(bar.GetPane(2).style & SBPS_DISABLED, 0u);
}

}  // namespace
}  // namespace wintest
