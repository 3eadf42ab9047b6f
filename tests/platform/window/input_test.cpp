/*
 * Checks how the window layer turns scripted input into messages: double-click timing and
 * distance, hit testing past hidden and disabled children, mouse capture, leave tracking, key
 * repeat, typed text, focus, activation, and the script parser with its key chords. The fixture
 * places child recorder a at (0, 0)-(100, 100) with double clicks enabled and child b at (200,
 * 0)-(300, 100) without them. Tests queue timed events on the backend, then either RunToEnd or
 * pump until the script is done and drain, and read what each recorder saw.
 */
#include "window_fixture.h"

namespace wintest {
namespace {

class InputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(a.Create(&main, {0, 0, 100, 100}, WS_CHILD | WS_VISIBLE, 1));
        ASSERT_TRUE(b.Create(&main, {200, 0, 300, 100}, WS_CHILD | WS_VISIBLE, 2));
        // Only a asks for double clicks, so b turns the same clicks into plain presses.
        a.SetClassStyle(CS_DBLCLKS);
    }
    Recorder a, b;
};

TEST_F(InputTest, DoubleClickOrderAndTiming) {
    struct Case {
        const char* what;
        uint64_t gap;
        Point second;
        std::vector<uint32_t> expected;
    };
    // With the first click held 20 ms, the second press comes 120, 500 or 501 ms after the first;
    // 500 still pairs and 501 does not. Four pixels off on each axis still pairs, while 5 pixels
    // across does not.
    const std::vector<Case> cases = {
        {"quick and close", 100, {12, 10}, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"at the limit", 480, {14, 14}, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"too slow", 481, {10, 10}, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"too far", 100, {15, 10}, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a.seen.clear();
        backend->Click({10, 10}, MouseButton::Left, 1000);  // press, release 20 ms later
        backend->Press(c.second, MouseButton::Left, c.gap);
        backend->Release(c.second, MouseButton::Left, 20);
        while (!backend->ScriptDone()) Ui::Get().PumpOne();
        // Drain delivers whatever the pump left queued before the messages are compared.
        Drain();
        EXPECT_EQ(a.Messages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}), c.expected);
    }
}

TEST_F(InputTest, ThirdPressStartsAgainAndPlainWindowsGetNoDoubleClicks) {
    // After a double click, the third quick press on a starts a new sequence, so it arrives as a
    // plain down.
    for (int i = 0; i < 3; ++i) backend->Click({10, 10}, MouseButton::Left, 50);
    for (int i = 0; i < 2; ++i) backend->Click({210, 10}, MouseButton::Left, 50);
    RunToEnd();
    EXPECT_EQ(a.Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
    EXPECT_EQ(b.Count(WM_LBUTTONDBLCLK), 0);
    EXPECT_EQ(b.Count(WM_LBUTTONDOWN), 2);
}

TEST_F(InputTest, MouseGoesToTheVisibleEnabledWindowUnderIt) {
    Recorder hidden;
    ASSERT_TRUE(hidden.Create(&a, {0, 0, 50, 50}, WS_CHILD, 3));
    backend->Click({20, 30});
    backend->Click({250, 40}, MouseButton::Right);
    // b disables itself when its right button-up arrives, so the next left press at (260, 40)
    // falls through to the main window.
    b.hook = [&](uint32_t m, uintptr_t, intptr_t) {
        if (m == WM_RBUTTONUP) b.Enable(false);
    };
    backend->Click({260, 40}, MouseButton::Left, 10);  // a disabled child: its parent gets the press
    RunToEnd();
    ASSERT_EQ(a.Count(WM_LBUTTONDOWN), 1);
    // The hidden child covers (20, 30) inside a, but it is not visible, so a takes the press.
    EXPECT_TRUE(hidden.seen.empty() || hidden.Count(WM_LBUTTONDOWN) == 0);
    auto it = std::find_if(a.seen.begin(), a.seen.end(), [](auto& s) { return s.msg == WM_LBUTTONDOWN; });
    // a's origin matches main's, so the point is unchanged; b's right press at x 250 becomes 50 in
    // b's coordinates.
    EXPECT_EQ(PointFromParam(it->l), (Point{20, 30}));
    EXPECT_EQ(it->w & MK_LBUTTON, MK_LBUTTON);
    auto rb = std::find_if(b.seen.begin(), b.seen.end(), [](auto& s) { return s.msg == WM_RBUTTONDOWN; });
    ASSERT_NE(rb, b.seen.end());
    EXPECT_EQ(PointFromParam(rb->l), (Point{50, 40}));
    EXPECT_EQ(b.Count(WM_LBUTTONDOWN), 0);
    EXPECT_GE(main.Count(WM_LBUTTONDOWN), 1);
    // The parent heard of the press on its child, in its own coordinates.
    auto pn = std::find_if(main.seen.begin(), main.seen.end(), [](auto& s) { return s.msg == WM_PARENTNOTIFY; });
    ASSERT_NE(pn, main.seen.end());
    // The low word of w names the message that prompted the notice.
    EXPECT_EQ(LowWord(pn->w), WM_LBUTTONDOWN);
    EXPECT_EQ(PointFromParam(pn->l), (Point{20, 30}));
}

TEST_F(InputTest, CaptureKeepsTheMouseButWindowFromPointDoesNot) {
    bool captured = false;
    a.hook = [&](uint32_t m, uintptr_t, intptr_t) {
        if (m == WM_LBUTTONDOWN) {
            Ui::Get().SetCapture(&a);
            captured = true;
        }
        if (m == WM_LBUTTONUP) Ui::Get().ReleaseCapture();
    };
    // a takes the capture on its press, keeps the mouse while it is dragged over b, releases the
    // capture on the button-up there, and the final move then goes to b.
    backend->Press({10, 10});
    backend->MoveTo({250, 50}, 10);
    backend->Release({250, 50}, MouseButton::Left, 10);
    backend->MoveTo({251, 50}, 10);
    Window* underPointer = nullptr;
    // Wraps the capture hook so both run; WindowFromPoint ignores the capture and finds b during
    // the captured move.
    a.hook = [&, inner = a.hook](uint32_t m, uintptr_t w, intptr_t l) {
        inner(m, w, l);
        if (m == WM_MOUSEMOVE) underPointer = Ui::Get().WindowFromPoint(Ui::Get().CursorPos());
    };
    RunToEnd();
    EXPECT_TRUE(captured);
    auto mv = std::find_if(a.seen.begin(), a.seen.end(), [](auto& s) { return s.msg == WM_MOUSEMOVE; });
    ASSERT_NE(mv, a.seen.end());
    EXPECT_EQ(PointFromParam(mv->l), (Point{250, 50}));  // in a's coordinates, past its edge
    EXPECT_EQ(underPointer, &b);
    EXPECT_EQ(a.Count(WM_LBUTTONUP), 1);
    EXPECT_EQ(a.Count(WM_CAPTURECHANGED), 1);
    EXPECT_EQ(b.Count(WM_MOUSEMOVE), 1);  // after the release, moves go where the pointer is
    EXPECT_EQ(b.Count(WM_LBUTTONUP), 0);
}

// A window that asks hears once that the pointer went over another window,
// whoever holds the capture, and nothing while the pointer stays over it.
TEST_F(InputTest, AWindowThatAsksHearsOnceThatThePointerLeftIt) {
    // Plays the queued moves and returns how many WM_MOUSELEAVE messages a got, clearing its
    // record so each step counts alone.
    const auto leavesAfter = [&](std::initializer_list<Point> moves) {
        for (Point p : moves) backend->MoveTo(p, 10);
        while (!backend->ScriptDone()) Ui::Get().PumpOne();
        Drain();
        const int n = a.Count(WM_MOUSELEAVE);
        a.seen.clear();
        return n;
    };
    Ui::Get().TrackMouseLeave(&a);
    EXPECT_EQ(leavesAfter({{10, 10}, {20, 20}}), 0) << "still over it";
    EXPECT_EQ(leavesAfter({{250, 10}}), 1) << "over its sibling";
    // Tracking is one-shot: after a leave, returning and leaving again says nothing until
    // TrackMouseLeave is called again.
    EXPECT_EQ(leavesAfter({{20, 20}, {150, 50}}), 0) << "not asked again";
    Ui::Get().SetCapture(&b);
    Ui::Get().TrackMouseLeave(&a);
    EXPECT_EQ(leavesAfter({{30, 30}}), 0) << "over it, the capture elsewhere";
    // The window under the pointer decides the leave, not the capture holder; b never asked, so it
    // hears none.
    EXPECT_EQ(leavesAfter({{150, 50}}), 1) << "over its parent, the capture elsewhere";
    EXPECT_EQ(b.Count(WM_MOUSELEAVE), 0);
}

TEST_F(InputTest, KeyRepeatWhileHeld) {
    Ui::Get().SetFocus(&a);
    backend->HoldKey(VK_LEFT, 600);
    RunToEnd();
    std::vector<intptr_t> flags;
    for (auto& s : a.seen)
        if (s.msg == WM_KEYDOWN) flags.push_back(s.l);
    // Down at 0, repeats from 500 ms every 33 ms until released at 600.
    ASSERT_EQ(flags.size(), 5u);
    // Repeats at 500, 533, 566 and 599 ms plus the first down make five, and only the first lacks
    // the repeat bit.
    EXPECT_EQ(flags[0] & KF_REPEAT_BIT, 0);
    for (size_t i = 1; i < flags.size(); ++i) EXPECT_NE(flags[i] & KF_REPEAT_BIT, 0);
    EXPECT_EQ(a.Count(WM_KEYUP), 1);
    EXPECT_FALSE(Ui::Get().IsKeyDown(VK_LEFT));
}

TEST_F(InputTest, TypedCharactersAreWindows1252) {
    Ui::Get().SetFocus(&b);
    backend->Type("a\xC3\xA9\xE2\x82\xAC\xE2\x9C\x93\xC2\xA3");  // a é € ✓ £
    backend->Key(VK_RETURN);
    backend->Key('A');
    RunToEnd();
    std::vector<uintptr_t> chars;
    for (auto& s : b.seen)
        if (s.msg == WM_CHAR) chars.push_back(s.w);
    EXPECT_EQ(chars, (std::vector<uintptr_t>{'a', 0xE9, 0x80, 0xA3, 13}));
    // Return and 'A' give a key down and up each, four messages; 'A' adds no WM_CHAR, so the five
    // characters are four from the typed text and 13 from Return.
    EXPECT_EQ(b.Messages({WM_KEYDOWN, WM_CHAR, WM_KEYUP}).size(), 5u + 4u);
}

TEST_F(InputTest, FocusMessagesAndKeyState) {
    // SetFocus returns the previous holder, which is null at first.
    EXPECT_EQ(Ui::Get().SetFocus(&a), nullptr);
    EXPECT_EQ(Ui::Get().SetFocus(&b), &a);
    EXPECT_EQ(a.Count(WM_KILLFOCUS), 1);
    EXPECT_EQ(b.Count(WM_SETFOCUS), 1);
    b.Destroy();
    // Destroying the focused window leaves nothing focused.
    EXPECT_EQ(Ui::Get().GetFocus(), nullptr);
    backend->KeyDown(VK_CONTROL);
    backend->Click({10, 10}, MouseButton::Left, 10);
    RunToEnd();
    auto down = std::find_if(a.seen.begin(), a.seen.end(), [](auto& s) { return s.msg == WM_LBUTTONDOWN; });
    ASSERT_NE(down, a.seen.end());
    EXPECT_EQ(down->w & MK_CONTROL, MK_CONTROL);
    // A held key reads negative from GetKeyState.
    EXPECT_LT(Ui::Get().GetKeyState(VK_CONTROL), 0);
}

TEST_F(InputTest, ActivationReachesTopLevelWindows) {
    // Deactivation then activation, each 10 ms on, reach the top-level main window as
    // WM_ACTIVATEAPP with w of 0 and then 1.
    InputEvent off(InputEvent::Kind::Activate);
    off.active = false;
    backend->Add(10, off);
    InputEvent on(InputEvent::Kind::Activate);
    on.active = true;
    backend->Add(10, on);
    RunToEnd();
    std::vector<uintptr_t> states;
    for (auto& s : main.seen)
        if (s.msg == WM_ACTIVATEAPP) states.push_back(s.w);
    EXPECT_EQ(states, (std::vector<uintptr_t>{0, 1}));
    EXPECT_EQ(Ui::Get().GetForegroundWindow(), &main);
}

TEST_F(InputTest, ScriptFileSteps) {
    // LoadScript returns an error text for a bad step, here the unknown "fly", and nothing on
    // success.
    EXPECT_TRUE(backend->LoadScript("move 1 2\nfly 3").has_value());
    auto err = backend->LoadScript("# a script\nwait 50\nclick 10 10\nkey return\nhold left 40\ntext hé\n");
    EXPECT_FALSE(err.has_value()) << *err;
    Ui::Get().SetFocus(&a);
    RunToEnd();
    EXPECT_EQ(a.Count(WM_LBUTTONDOWN), 1);
    // Two key downs: Return and the held Left, whose 40 ms ends long before the first repeat at
    // 500 ms.
    EXPECT_EQ(a.Count(WM_KEYDOWN), 2);
    EXPECT_EQ(a.Count(WM_CHAR), 3);  // Return, h, é
}

// "key control+p": Control goes down before P and up after it, as a
// player's hand makes the chord; a chord short of its last key is refused.
TEST_F(InputTest, AScriptsChordHoldsItsFirstKeysAroundTheLast) {
    // A chord with nothing after the plus, or with an unknown last key, fails to load.
    EXPECT_TRUE(backend->LoadScript("key control+").has_value());
    EXPECT_TRUE(backend->LoadScript("key control+nokey").has_value());
    auto err = backend->LoadScript("key control+p\n");
    ASSERT_FALSE(err.has_value()) << *err;
    Ui::Get().SetFocus(&a);
    RunToEnd();
    std::vector<std::pair<uint32_t, uintptr_t>> keys;
    for (auto& s : a.seen)
        if (s.msg == WM_KEYDOWN || s.msg == WM_KEYUP) keys.emplace_back(s.msg, s.w);
    const std::vector<std::pair<uint32_t, uintptr_t>> chord = {
        {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'P'}, {WM_KEYUP, 'P'}, {WM_KEYUP, VK_CONTROL}};
    EXPECT_EQ(keys, chord);
    EXPECT_GE(Ui::Get().GetKeyState(VK_CONTROL), 0) << "Control is up again";
}

}  // namespace
}  // namespace wintest
