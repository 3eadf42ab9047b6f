// The edit field, the spin field and the meter on a page.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "shell/gameui/countrycurrency.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"
#include "support/failing_allocation.h"
#include "support/widget_page_fixture.h"
#include "ui/xedit.h"
#include "ui/xmeter.h"
#include "ui/xspinedit.h"

using namespace platform::win;

namespace {

// A window that records the notices of the fields it owns.
class NoticeWnd : public Window {
public:
    // Only WM_COMMAND notices are recorded, and the second member holds the notice's lParam, not
    // its wParam.
    std::vector<std::pair<uint32_t, uintptr_t>> seen;  // message (WM_COMMAND: its wParam), w
    // Swallows WM_COMMAND with 0 and hands every other message to the base window.
    intptr_t WindowProc(uint32_t msg, uintptr_t w, intptr_t l) override {
        if (msg == WM_COMMAND) {
            seen.push_back({static_cast<uint32_t>(w), static_cast<uintptr_t>(l)});
            return 0;
        }
        return Window::WindowProc(msg, w, l);
    }
};

// Each test builds one field through Make, and that field reports to a 1x1 child window of the
// page.
class EditTest : public uitest::PageTest {
protected:
    void SetUp() override {
        uitest::PageTest::SetUp();
        // The notice window must exist before any field, because Make hands its address to each
        // field as the target of its notices.
        ASSERT_TRUE(notify.Create(page.get(), Rect{0, 0, 1, 1}, WS_CHILD));
    }
    // The field goes first, because it points at the notice window, and the page goes last.
    void TearDown() override {
        edit.reset();
        notify.Destroy();
        uitest::PageTest::TearDown();
    }
    // Builds a new field each call, and the unique_ptr frees the previous one, so a reference from
    // an earlier Make dangles afterwards. It gives id 9, height 24 and the 10-point Arial that
    // Width measures with.
    CXEdit& Make(uint32_t flags, int width = 200) {
        edit = std::make_unique<CXEdit>();
        EXPECT_TRUE(edit->Create(WS_VISIBLE, Rect::XYWH(100, 100, width, 24), page.get(), 9, 0, flags, "", 0xFFFFFF,
                                 &notify));
        edit->SetFont("Arial", 10, false, false, false);
        return *edit;
    }
    void Type(const std::string& s) {
        // The char goes through uint8_t so bytes above 0x7F arrive as 128..255 rather than
        // negative values.
        for (char c : s) edit->Send(WM_CHAR, static_cast<uint8_t>(c), 1);
    }
    void Key(uint32_t vk) { edit->Send(WM_KEYDOWN, vk, 1); }
    // Measures with the field's own font: 10 points scaled by kLogPixelsY/72 and stored negated,
    // so with kLogPixelsY of 96 the height is -13.
    static int Width(const std::string& s) {
        platform::gfx::LogFont lf;
        lf.face = "Arial";
        lf.height = -platform::gfx::MulDiv(10, platform::gfx::kLogPixelsY, 72);
        return platform::gfx::Font::Create(lf)->Measure(s);
    }

    NoticeWnd notify;
    std::unique_ptr<CXEdit> edit;
};

// Trace: the caret starts after the lone "0". A typed 5 replaces it. "0" at Home is refused, but
// "07" typed at the end makes "507" because the number still starts with 5. Left then Back removes
// the 0, giving "57", and Home then Delete removes the 5.
TEST_F(EditTest, ALoneNoughtIsReplacedAndNoNumberStartsWithOne) {
    CXEdit& e = Make(kEditDigits);
    e.SetText("0");
    Ui::Get().SetFocus(&e);
    ASSERT_TRUE(e.IsEditing());
    EXPECT_EQ(e.GetCaretIndex(), 1);
    Type("0");
    EXPECT_EQ(e.GetText(), "0");
    Type("5");
    EXPECT_EQ(e.GetText(), "5");
    EXPECT_EQ(e.GetCaretIndex(), 1);
    Key(VK_HOME);
    Type("0");
    EXPECT_EQ(e.GetText(), "5");  // "05" refused
    Type("x ");                   // not digits
    EXPECT_EQ(e.GetText(), "5");
    Key(VK_END);
    Type("07");
    EXPECT_EQ(e.GetText(), "507");
    Key(VK_LEFT);
    Key(VK_BACK);
    EXPECT_EQ(e.GetText(), "57");
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(e.GetText(), "7");
}

// IsLetter is static, so the byte classes can be checked apart from any field. The typed digit and
// the last two bytes are dropped while the blank stays.
TEST_F(EditTest, LettersOfWindows1252AndBlanks) {
    CXEdit& e = Make(kEditLetters);
    Ui::Get().SetFocus(&e);
    Type("Jos\xE9 M\xFCller 9\xD7\xF7");
    EXPECT_EQ(e.GetText(), "Jos\xE9 M\xFCller ");
    for (uint8_t ch : {uint8_t(0x8A), uint8_t(0x9F), uint8_t(0xC0), uint8_t(0xFF)}) EXPECT_TRUE(CXEdit::IsLetter(ch));
    for (uint8_t ch : {uint8_t('1'), uint8_t(0xD7), uint8_t(0xF7), uint8_t(0xA3), uint8_t(0xBF)})
        EXPECT_FALSE(CXEdit::IsLetter(ch));
}

// The field keeps a 5-pixel margin: a text fits while its width plus 5 is below the field's width.
// So t is the longest run of eights that fits, since one more would not.
TEST_F(EditTest, AFullWidthFieldTakesNoMore) {
    CXEdit& e = Make(kEditDigits, 50);
    Ui::Get().SetFocus(&e);
    Type(std::string(30, '8'));
    const std::string t = e.GetText();
    ASSERT_GT(t.size(), 2u);
    EXPECT_LT(t.size(), 30u);
    EXPECT_LT(Width(t) + 5, 50);
    EXPECT_GE(Width(t + "8") + 5, 50);
    // SetText cuts a text that does not fit to the longest beginning that does.
    e.SetText(std::string(30, '8'));
    EXPECT_EQ(e.GetText(), t);
}

TEST_F(EditTest, SetTextCutsAnyLengthToTheLongestBeginningThatFits) {
    CXEdit& e = Make(0, 120);
    std::string letters;
    // Letters step by 7 modulo 26, so neighbouring characters vary in width and the cut does not
    // fall on a regular pattern.
    for (int i = 0; i < 16000; ++i) letters += static_cast<char>('a' + (i * 7) % 26);
    // Length 0 checks an empty text, and 16000 checks a text far wider than the field. 40 and 41
    // sit next to each other to test the boundary.
    for (size_t length : {size_t(0), size_t(3), size_t(40), size_t(41), size_t(200), size_t(16000)}) {
        const std::string text = letters.substr(0, length);
        e.SetText(text);
        const std::string t = e.GetText();
        // The result must be a prefix of the text set, never some other cut.
        ASSERT_EQ(text.compare(0, t.size(), t), 0) << length;
        EXPECT_LT(Width(t) + 5, 120) << length;
        // Only a text that was cut must show that one more character would not have fitted.
        if (t.size() < text.size()) {
            EXPECT_GE(Width(text.substr(0, t.size() + 1)) + 5, 120) << length;
        }
    }
}

// A text set while the field is edited that runs out of memory part-way
// (its copy, its measuring, its drawing) leaves the field drawn again when
// the focus leaves it, as any other field is.
TEST_F(EditTest, ATextThatRunsOutOfMemoryLeavesTheFieldDrawnWhenLeft) {
    CXEdit& e = Make(0, 400);
    const std::string text(40, 'a');  // longer than a string holds without asking for memory
    Ui::Get().SetFocus(&e);
    // This first setting makes whatever is made only once, so the counted pass that follows sees
    // only the allocations each setting makes.
    e.SetText(text);  // what only a first setting makes is made
    std::vector<uint64_t> places;
    {
        // The counted pass yields one allocation number per place that allocates
        // (FirstAtEachPlace). Each of these numbers is then failed in turn below.
        testsupport::AllocationFailure counting(0);
        e.SetText(text);
        places = counting.FirstAtEachPlace();
    }
    ASSERT_FALSE(places.empty());
    int failed = 0;
    for (uint64_t nth : places) {
        // The focus is set again each round because the round before moved it to the notice
        // window.
        Ui::Get().SetFocus(&e);
        ASSERT_TRUE(e.IsEditing());
        {
            testsupport::AllocationFailure failing(nth);
            try {
                e.SetText(text);
            } catch (const std::bad_alloc&) {
            }
            failed += failing.Failed() ? 1 : 0;
        }
        // Pending paints are flushed so that the NeedsPaint check after the focus change reflects
        // only that change.
        Drain();
        ASSERT_FALSE(page->NeedsPaint());
        Ui::Get().SetFocus(&notify);
        EXPECT_TRUE(page->NeedsPaint()) << "allocation " << nth << " failed";
    }
    EXPECT_GT(failed, 0);
}

// The first Enter reports kEditConfirmed with lParam 0. The second Enter has nothing new to
// confirm and sends nothing. Leaving after typing sends a second notice and ends editing, while
// leaving with no change sends none.
TEST_F(EditTest, EnterTwiceNotifiesOnceAndLeavingNotifiesAChange) {
    CXEdit& e = Make(kEditDigits);
    e.SetText("12");
    Ui::Get().SetFocus(&e);
    Type("3");
    Key(VK_RETURN);
    Key(VK_RETURN);
    ASSERT_EQ(notify.seen.size(), 1u);
    EXPECT_EQ(notify.seen[0].first, kEditConfirmed);
    EXPECT_EQ(notify.seen[0].second, 0u);
    Type("4");
    Ui::Get().SetFocus(page.get());
    EXPECT_EQ(notify.seen.size(), 2u);
    EXPECT_FALSE(e.IsEditing());
    Ui::Get().SetFocus(&e);
    Ui::Get().SetFocus(page.get());  // nothing changed
    EXPECT_EQ(notify.seen.size(), 2u);
}

TEST_F(EditTest, AClickedFieldTakesTheFocusAndTheKeys) {
    CXEdit& e = Make(kEditLetters);
    Ui::Get().SetFocus(page.get());
    e.Send(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(Ui::Get().GetFocus(), &e);
    EXPECT_TRUE(e.IsEditing());
    Type("Kit");
    EXPECT_EQ(e.GetText(), "Kit");
    // A read-only field leaves the focus where it was.
    CXEdit other;
    // The second field is a local with id 10, placed 40 pixels below the first so the two do not
    // overlap.
    ASSERT_TRUE(other.Create(WS_VISIBLE, Rect::XYWH(100, 140, 200, 24), page.get(), 10, 0, kEditReadOnly, "", 0xFFFFFF,
                             &notify));
    other.Send(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(Ui::Get().GetFocus(), &e);
}

// The field takes the focus but never starts editing, so neither clicks nor keys reach the text.
TEST_F(EditTest, AReadOnlyFieldTakesNeitherFocusHandlingNorTyping) {
    CXEdit& e = Make(kEditDigits | kEditReadOnly);
    e.SetText("42");
    Ui::Get().SetFocus(&e);
    EXPECT_FALSE(e.IsEditing());
    e.Send(WM_LBUTTONDOWN, 0, 0);
    Type("7");
    Key(VK_BACK);
    EXPECT_EQ(e.GetText(), "42");
}

TEST_F(EditTest, TheCaretSitsAfterTheTextBeforeItInBothAlignments) {
    CXEdit& left = Make(kEditDigits);
    left.SetText("1234");
    Ui::Get().SetFocus(&left);
    Key(VK_LEFT);
    // For a left-aligned field, x is the 5-pixel margin plus the width of the text before the
    // caret, here "123" after one Left. The field's own answer and the shared caret position
    // agree.
    EXPECT_EQ(left.GetCaretPoint().x, 5 + Width("123"));
    EXPECT_EQ(Ui::Get().CaretPos().x, 5 + Width("123"));
    CXEdit& right = Make(kEditDigits | kEditRight);
    right.SetText("1234");
    Ui::Get().SetFocus(&right);
    Key(VK_LEFT);
    Key(VK_LEFT);
    // For a right-aligned field, x is measured back from the 200-pixel width: minus the margin and
    // the width of the text after the caret, here "34" after two Left.
    EXPECT_EQ(right.GetCaretPoint().x, 200 - 5 - Width("34"));
}

// ---- the spin field ----

class SpinTest : public uitest::PageTest {
protected:
    // The page records the spin field's stepped and typed notices and still passes every message
    // on.
    struct SpinPage : CScreen {
        std::vector<uint32_t> seen;
        intptr_t OnMessage(uint32_t msg, uintptr_t w, intptr_t l) override {
            if (msg == kMsgSpinStepped || msg == kMsgSpinTyped) seen.push_back(msg);
            return CScreen::OnMessage(msg, w, l);
        }
        int Count(uint32_t m) const { return static_cast<int>(std::count(seen.begin(), seen.end(), m)); }
    };
    // Swaps the fixture's page for a SpinPage, so notices from the spin field reach the recorder.
    // The old page is released before the new one is made.
    void SetUp() override {
        uitest::PageTest::SetUp();
        page.reset();
        spy = new SpinPage;
        page.reset(spy);
        spy->SetBackground("gfx\\backgrounds\\titlescreen.bmp");
        ASSERT_TRUE(spy->Create(&main));
        spy->Show();
        spy->Enable();
        Drain();
    }
    void TearDown() override {
        // The field is destroyed before the world is unset, and the global world pointer is
        // cleared so it never outlives a test's local world.
        spin.reset();
        SetWorldData(nullptr);
        uitest::PageTest::TearDown();
    }
    // A world of pounds and of one currency that groups its thousands with
    // points, and a country of each; the world is the game's while it lives.
    struct TwoCurrencies {
        CWorldData world{CWorldData::Empty{}};
        std::unique_ptr<CCountry> pounds, other;
        explicit TwoCurrencies(const char* symbol) {
            // The world is made global before its currencies are added, so the countries and
            // fields built afterwards find it.
            SetWorldData(&world);
            world.GetCurrencyList().Add(std::make_unique<CCurrency>(0, "\xA3", 0, 0, 1.0, 1));
            world.GetCurrencyList().Add(std::make_unique<CCurrency>(1, symbol, 1, 1, 1.0, 1));
            CountryRecord r;
            // A country record names its currency by index in the list, here 0 and then 1.
            r.currency = 0;
            pounds = std::make_unique<CCountry>(r);
            r.currency = 1;
            other = std::make_unique<CCountry>(r);
        }
    };
    // Replaces any earlier spin field, 160x26 at (100,300) with id 40. Without a country it gets
    // the "Age" label and no currency.
    CXSpinedit& Make(int minimum, int maximum, int initial, double step, const CCountry* country = nullptr,
                     bool moneyText = false) {
        spin = std::make_unique<CXSpinedit>();
        EXPECT_TRUE(spin->Create("spin", WS_VISIBLE, Rect::XYWH(100, 300, 160, 26), spy, 40, "gfx\\scroll\\leftarrow.bmp",
                                 "gfx\\scroll\\rightarrow.bmp", minimum, maximum, CountryCurrency(country, moneyText), 4, initial,
                                 step, "Arial", 10, country ? "" : "Age"));
        return *spin;
    }
    // The two points lie inside the left (down) and right (up) arrows, 3 and 4 pixels in from the
    // field's edges.
    Point Down() { return {3, 5}; }
    Point Up() { return {160 - 4, 5}; }
    void Press(Point p) { spin->Send(WM_LBUTTONDOWN, 0, MakePointParam(p)); }
    void Release(Point p) { spin->Send(WM_LBUTTONUP, 0, MakePointParam(p)); }

    SpinPage* spy = nullptr;
    std::unique_ptr<CXSpinedit> spin;
};

// Timer ticks are sent by hand so each step can be counted exactly. Ticks 1 to 6 add 1, reaching
// 6. Ticks 7 to 35 add 6 (12 after the 7th, 186 after the 35th). From the 36th a tick adds 36,
// giving 222, and the next ten ticks clamp at the maximum, 300.
TEST_F(SpinTest, HoldingTheIncreaseArrowSpeedsUpAndStopsAtTheMaximum) {
    CXSpinedit& s = Make(0, 300, 0, 1);
    Press(Up());
    RunFor(310);
    EXPECT_EQ(s.GetShownValue(), 1);  // one step in the first 300 ms
    for (int tick = 1; tick < 6; ++tick) s.Send(WM_TIMER, CXSpinedit::kRepeatTimer);
    EXPECT_EQ(s.GetShownValue(), 6);  // six ticks by 1
    s.Send(WM_TIMER, CXSpinedit::kRepeatTimer);
    EXPECT_EQ(s.GetShownValue(), 12);  // then by 6
    EXPECT_EQ(s.GetMultiplier(), 6);
    for (int tick = 7; tick < 36; ++tick) s.Send(WM_TIMER, CXSpinedit::kRepeatTimer);
    EXPECT_EQ(s.GetShownValue(), 6 + 30 * 6);
    s.Send(WM_TIMER, CXSpinedit::kRepeatTimer);  // the 36th tick on: by 36
    EXPECT_EQ(s.GetShownValue(), 186 + 36);
    for (int tick = 0; tick < 10; ++tick) s.Send(WM_TIMER, CXSpinedit::kRepeatTimer);
    EXPECT_EQ(s.GetShownValue(), 300);
    EXPECT_EQ(s.GetEdit().GetText(), "300");
    EXPECT_EQ(spy->Count(kMsgSpinStepped), 0);  // the repeat tells nothing
    // Capture lost: the repeat stops.
    Ui::Get().ReleaseCapture();
    EXPECT_FALSE(s.IsButtonDown());
    s.SetValue(10, true);
    RunFor(1000);
    EXPECT_EQ(s.GetShownValue(), 10);
}

// A currency of very small units takes the range past int's: the int
// bounds stop at int's ends instead of wrapping.
TEST_F(SpinTest, TheIntBoundsOfAHugeRangeStayInsideInt) {
    // Cases: bounds already inside int pass through. Bounds beyond int stop at int's ends. Both
    // 2^31-1 and 2^31 give INT_MAX. Plus and minus 12.7 give 12 and -12, truncating toward zero
    // rather than flooring to -13.
    CXSpinedit& s = Make(0, 100, 0, 1);
    struct Case {
        double low, high;
        int min, max;
    } cases[] = {
        {0, 100, 0, 100},
        {-3e9, 5e12, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
        {2147483647.0, 2147483648.0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-12.7, 12.7, -12, 12},
    };
    for (const Case& c : cases) {
        s.SetShownRange(c.low, c.high);
        EXPECT_EQ(s.GetMin(), c.min) << c.low;
        EXPECT_EQ(s.GetMax(), c.max) << c.high;
    }
}

// A press and release on an arrow makes one step of 5 and one notice and plays sample 0. A release
// away from the arrow (x=80 is mid-field) makes no step, so the count stays at 2.
TEST_F(SpinTest, AClickMakesOneStepAndOneNotice) {
    CXSpinedit& s = Make(0, 50, 20, 5);
    Press(Up());
    Release(Up());
    EXPECT_EQ(s.GetShownValue(), 25);
    EXPECT_EQ(spy->Count(kMsgSpinStepped), 1);
    EXPECT_TRUE(Played(0));
    Press(Down());
    Release(Down());
    Press(Down());
    Release({80, 5});  // released off the arrow: no step
    EXPECT_EQ(s.GetShownValue(), 20);
    EXPECT_EQ(spy->Count(kMsgSpinStepped), 2);
}

// Quick clicks on an arrow, as a player clicks through the window system:
// every second press within the double-click time comes as a double click,
// and each click is a step all the same.
TEST_F(SpinTest, QuickClicksOnAnArrowEachMakeAStep) {
    CXSpinedit& s = Make(16, 45, 35, 1);
    // The test driver works in the main window's coordinates, so the arrow points are taken
    // through the screen from the field into main.
    const Point up = main.ScreenToClient(s.ClientToScreen(Up()));
    const Point down = main.ScreenToClient(s.ClientToScreen(Down()));
    backend->MoveTo(up, 10);
    for (int i = 0; i < 4; ++i) backend->Click(up, MouseButton::Left, 150);
    RunFor(1000);
    // 35 plus four steps of 1 gives 39, and then two quick down clicks give 37.
    EXPECT_EQ(s.GetShownValue(), 39) << "four clicks 150 ms apart";
    EXPECT_EQ(spy->Count(kMsgSpinStepped), 4);
    backend->MoveTo(down, 10);
    backend->Click(down, MouseButton::Left, 100);
    backend->Click(down, MouseButton::Left, 100);
    RunFor(1000);
    EXPECT_EQ(s.GetShownValue(), 37) << "a double click on the down arrow";
    EXPECT_EQ(spy->Count(kMsgSpinStepped), 6);
}

TEST_F(SpinTest, TypedValuesAreBoundAndAnEmptyTextStartsFromTheMinimum) {
    // The largest value, 50, has two digits, so the edit takes at most 2. Typing 99 and Enter
    // clamps it to 50, rewrites the text and sends one typed notice.
    CXSpinedit& s = Make(10, 50, 20, 1);
    CXEdit& e = s.GetEdit();
    EXPECT_EQ(e.m_nMaxLength, 2);
    Ui::Get().SetFocus(&e);
    e.Send(WM_KEYDOWN, VK_BACK, 1);
    e.Send(WM_KEYDOWN, VK_BACK, 1);
    e.Send(WM_CHAR, '9', 1);
    e.Send(WM_CHAR, '9', 1);
    e.Send(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(s.GetShownValue(), 50);
    EXPECT_EQ(e.GetText(), "50");
    EXPECT_EQ(spy->Count(kMsgSpinTyped), 1);

    e.Send(WM_KEYDOWN, VK_BACK, 1);
    e.Send(WM_KEYDOWN, VK_BACK, 1);
    ASSERT_EQ(e.GetText(), "");
    // With the text cleared, the arrow steps from the minimum: 10 + 1 = 11.
    Press(Up());
    Release(Up());
    EXPECT_EQ(s.GetShownValue(), 11);
}

TEST_F(SpinTest, ArrowIdsTellTheArrowsApartAndADisabledFieldAnswersMinusOne) {
    // Each arrow's hot spot carries its arrow id, and that id differs from the field's own.
    // Disabled, the field answers -1 for bounds and ids and ignores clicks.
    CXSpinedit& s = Make(0, 99, 5, 1);
    EXPECT_EQ(s.GetMin(), 0);
    EXPECT_EQ(s.GetMax(), 99);
    EXPECT_NE(s.GetDownArrowId(), s.GetUpArrowId());
    EXPECT_NE(s.GetDownArrowId(), static_cast<int>(s.Id()));
    for (auto [pt, id] : {std::pair{Down(), s.GetDownArrowId()}, std::pair{Up(), s.GetUpArrowId()}}) {
        const int spot = s.HotSpotFromPoint(&pt);
        ASSERT_GE(spot, 0);
        EXPECT_EQ(static_cast<int>(s.GetHotSpot(spot)->Id()), id);
    }
    s.Enable(false);
    EXPECT_EQ(s.GetMin(), -1);
    EXPECT_EQ(s.GetMax(), -1);
    EXPECT_EQ(s.GetDownArrowId(), -1);
    EXPECT_EQ(s.GetUpArrowId(), -1);
    Press(Up());
    Release(Up());
    EXPECT_EQ(s.GetShownValue(), 5);
}

TEST_F(SpinTest, MoneyStepsOnTheTidyLadderInThousandsWhereTheCurrencyAbbreviates) {
    CWorldData world{CWorldData::Empty{}};
    SetWorldData(&world);
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(0, "\xA3", 0, 0, 1.0, 0));
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(1, "F", 1, 0, 1.0, 1));
    CountryRecord r;
    r.currency = 0;
    CCountry plain(r);
    r.currency = 1;
    CCountry abbreviating(r);

    // Money fields here step on a fixed ladder rather than by step 1: up from 100 gives 110, down
    // from 100 gives 95.
    CXSpinedit& s = Make(0, 1000, 100, 1, &plain);
    Press(Up());
    Release(Up());
    EXPECT_EQ(s.GetShownValue(), 110);
    s.SetValue(100, true);
    Press(Down());
    Release(Down());
    EXPECT_EQ(s.GetShownValue(), 95);
    EXPECT_EQ(s.GetValue(), 95);

    // This field shows thousands: 250,000 appears as "250" with a maximum of 5000, while GetValue
    // and GetText keep the full amount.
    CXSpinedit& k = Make(0, 5'000'000, 250'000, 1, &abbreviating);
    EXPECT_EQ(k.GetShownValue(), 250);
    EXPECT_EQ(k.GetEdit().GetText(), "250");
    EXPECT_EQ(k.GetValue(), 250'000);
    EXPECT_EQ(k.GetText(), "250000");
    EXPECT_EQ(k.GetMax(), 5000);
    EXPECT_EQ(k.GetSymbolText(), "tF") << "thousands of francs, as the money texts put it after the figure";
    // This Make destroys the field k refers to, so k must not be used after this line.
    EXPECT_EQ(Make(0, 1000, 100, 1, &plain).GetSymbolText(), "\xA3");
    SetWorldData(nullptr);
}

// A field in thousands shows the amount it holds to the unit: £3,300 is
// "3.3" (never "3"), and in a currency that groups its thousands with points
// "3,3". The arrows read the figure back whole before they step.
TEST_F(SpinTest, AFieldInThousandsShowsThePartOfAThousandWithTheCurrencysMark) {
    TwoCurrencies money("DM");
    const CCountry &pounds = *money.pounds, &marks = *money.other;
    struct Case {
        const CCountry* country;
        int amount;
        const char* shown;
    };
    for (const Case& c : {Case{&pounds, 3300, "3.3"}, Case{&pounds, 5700, "5.7"}, Case{&pounds, 12000, "12"},
                          Case{&pounds, 400123, "400.123"}, Case{&marks, 3300, "3,3"}, Case{&marks, 3125, "3,125"}}) {
        SCOPED_TRACE(c.shown);
        // Step 1000 with a country that abbreviates shows the amount in thousands, with decimals
        // to the unit, in the currency's own separator.
        CXSpinedit& s = Make(0, 1'000'000, c.amount, 1000, c.country);
        EXPECT_EQ(s.GetEdit().GetText(), c.shown);
        EXPECT_EQ(s.GetValue(), c.amount);
        EXPECT_EQ(s.GetText(), std::to_string(c.amount));
        const double thousands = c.amount / 1000.0;
        Press(Down());
        Release(Down());
        // The expected value is the next ladder amount below the exact thousands, e.g. 3.3 for
        // 3300, not below the shown figure.
        EXPECT_DOUBLE_EQ(s.GetShownValue(), NextNiceAmountDown(thousands)) << "a step down from the amount itself";
        // Resets the amount so the upward step also starts from the exact case value.
        s.SetBaseValue(c.amount, true);
        EXPECT_EQ(s.GetEdit().GetText(), c.shown);
        Press(Up());
        Release(Up());
        EXPECT_DOUBLE_EQ(s.GetShownValue(), NextNiceAmountUp(thousands));
    }
    SetWorldData(nullptr);
}

// A field that writes money as the texts do is typed in the unit it shows
// beside the symbol, the marks between thousands its own; the arrows step
// from the amount it holds, never from its shortened figure.
TEST_F(SpinTest, AMoneyTextFieldIsTypedInTheUnitItShows) {
    TwoCurrencies money("F");
    const CCountry &pounds = *money.pounds, &francs = *money.other;
    struct Case {
        const CCountry* country;
        int amount;
        const char *shown, *symbol, *typed;
        int taken;
        const char *after, *symbolAfter;
    };
    for (const Case& c : {Case{&francs, 35500, "35.500", "F", "42000", 42000, "42.000", "F"},
                          Case{&francs, 8900000, "8.900", "tF", "9500", 9500000, "9.500", "tF"},
                          Case{&francs, 8900000, "8.900", "tF", "12000", 12000000, "12", "mF"},
                          Case{&pounds, 1250000, "1,250", "\xA3t", "700", 700000, "700,000", "\xA3"}}) {
        SCOPED_TRACE(c.shown);
        // With moneyText true, the typed number is read in the unit next to the symbol. Typing
        // 9500 beside "tF" makes 9,500,000. Typing 12000 makes 12,000,000, which is then shown as
        // "12" with "mF". Pounds typed as 700 beside the thousands symbol become 700,000, shown
        // whole.
        CXSpinedit& s = Make(0, 50'000'000, c.amount, 1000, c.country, true);
        CXEdit& e = s.GetEdit();
        EXPECT_EQ(e.GetText(), c.shown);
        EXPECT_EQ(s.GetSymbolText(), c.symbol);
        Ui::Get().SetFocus(&e);
        // One backspace per shown character empties the edit before the new text is typed.
        for (size_t i = 0; i < std::string(c.shown).size(); ++i) e.Send(WM_KEYDOWN, VK_BACK, 1);
        for (char ch : std::string(c.typed)) e.Send(WM_CHAR, static_cast<uint8_t>(ch), 1);
        e.Send(WM_KEYDOWN, VK_RETURN, 1);
        EXPECT_EQ(s.GetValue(), c.taken);
        EXPECT_EQ(e.GetText(), c.after);
        EXPECT_EQ(s.GetSymbolText(), c.symbolAfter);
    }
    // 8,899,996 reads "8.899" beside "tF": a step starts from the amount.
    CXSpinedit& s = Make(0, 50'000'000, 8'899'996, 1000, &francs, true);
    ASSERT_EQ(s.GetEdit().GetText(), "8.899");
    Press(Down());
    Release(Down());
    EXPECT_DOUBLE_EQ(s.GetShownValue(), NextNiceAmountDown(8899.996));
    SetWorldData(nullptr);
}

// Pixel checks on the page's buffers: white counts light pixels, and differs counts pixels where
// the work buffer departs from the back buffer behind it.
TEST_F(SpinTest, TheNumberIsDrawnOnThePageInsideTheField) {
    CXSpinedit& s = Make(0, 99, 7, 1);
    s.Redraw();
    const Rect field = s.WindowRect();
    // The edit's rectangle is relative to the spin field, so it is shifted by the field's origin
    // to find its place on the page.
    const Rect inner = s.GetEdit().WindowRect().Offset(field.left, field.top);
    auto white = [&](const Rect& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const uint32_t p = spy->GetWorkBuffer().Get(x, y);
                n += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
            }
        return n;
    };
    auto differs = [&](const Rect& r) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += (spy->GetWorkBuffer().Get(x, y) & 0xFFFFFF) != (spy->GetBackBuffer().Get(x, y) & 0xFFFFFF);
        return n;
    };
    // Right-aligned light digits in the edit's place on the page, nothing
    // at the page's own corner where the edit's rectangle would land unmoved.
    const int seven = differs(inner);
    EXPECT_GT(seven, 10);
    const Rect corner = s.GetEdit().WindowRect();
    // The unshifted rectangle must show nothing, or the digits would have been drawn at the page's
    // corner.
    EXPECT_EQ(differs(corner), 0);
    Press(Up());
    Release(Up());
    EXPECT_EQ(s.GetEdit().GetText(), "8");
    EXPECT_GT(differs(inner), 10);
    s.SetValue(88, true);
    EXPECT_GT(white(inner), 0);
    EXPECT_GT(differs(inner), seven) << "two digits cover more than one";
    // A repaint of the page's window shows the same digits there.
    page->Invalidate(true);
    main.UpdateNow();
    int shown = 0;
    for (int y = inner.top; y < inner.bottom; ++y)
        for (int x = inner.left; x < inner.right; ++x)
            shown += (At(page->WindowRect().left + x, page->WindowRect().top + y) & 0xFFFFFF) ==
                     (spy->GetWorkBuffer().Get(x, y) & 0xFFFFFF);
    EXPECT_EQ(shown, inner.Width() * inner.Height());
    EXPECT_GT(differs(inner), seven) << "the digits are still there after the repaint";
    // A repaint of the field alone keeps them too.
    s.Invalidate(true);
    main.UpdateNow();
    EXPECT_GT(differs(inner), seven);
    int onWindow = 0;
    for (int y = inner.top; y < inner.bottom; ++y)
        for (int x = inner.left; x < inner.right; ++x)
            onWindow += (At(page->WindowRect().left + x, page->WindowRect().top + y) & 0xFFFFFF) !=
                        (spy->GetBackBuffer().Get(x, y) & 0xFFFFFF);
    EXPECT_GT(onWindow, seven);
}

// ---- the meter ----

class MeterTest : public uitest::PageTest {
protected:
    // The meter is destroyed before the page that is its parent.
    void TearDown() override {
        meter.Destroy();
        uitest::PageTest::TearDown();
    }
    // Creating the meter starts it, so every field a test sets must be set before Place. The
    // invalidate and immediate update give it a first paint.
    void Place() {
        ASSERT_TRUE(meter.Create(page.get(), Rect::XYWH(300, 300, 80, 50), WS_CHILD | WS_VISIBLE));
        page->InvalidateRect(Rect::XYWH(300, 300, 80, 50), true);
        main.UpdateNow();
    }
    CXMeter meter;
};

// The needle starts at 0.55 and each unit adds 2.15/100, so 5 gives 0.6575. The timer runs five
// ticks and stops on the tick after reaching the target.
TEST_F(MeterTest, ClimbsOneUnitPerTickToItsTarget) {
    meter.m_nTarget = 5;
    Place();
    ASSERT_TRUE(meter.IsStarted());
    EXPECT_DOUBLE_EQ(meter.NeedleAngle(), 0.55);
    for (int tick = 1; tick <= 5; ++tick) {
        meter.Send(WM_TIMER, CXMeter::kTimer);
        EXPECT_EQ(meter.m_nShown, tick);
    }
    EXPECT_TRUE(meter.TimerRunning());
    meter.Send(WM_TIMER, CXMeter::kTimer);
    EXPECT_FALSE(meter.TimerRunning());
    EXPECT_NEAR(meter.NeedleAngle(), 5 * 2.15 / 100 + 0.55, 1e-9);
}

TEST_F(MeterTest, ATargetOfNoughtStopsAtTheFirstTick) {
    Place();
    RunFor(40);
    EXPECT_FALSE(meter.TimerRunning());
    EXPECT_EQ(meter.m_nShown, 0);
    EXPECT_DOUBLE_EQ(meter.NeedleAngle(), 0.55);
}

// With equal bounds the needle stays at 0.55, and the marker sits 5 pixels in from the meter's
// left at 300. A target below the value shown is shown at once and ends the timer.
TEST_F(MeterTest, EqualBoundsAndASmallerTargetAreSafe) {
    meter.m_nMinimum = meter.m_nMaximum = 10;
    meter.m_nTarget = 3;
    meter.m_dwFlags = kMeterMarker;
    Place();
    for (int i = 0; i < 3; ++i) meter.Send(WM_TIMER, CXMeter::kTimer);
    EXPECT_DOUBLE_EQ(meter.NeedleAngle(), 0.55);
    EXPECT_EQ(meter.MarkerX(), 305);
    meter.m_nTarget = 1;  // below the needle: shown at once, and the climb ends
    meter.Send(WM_TIMER, CXMeter::kTimer);
    EXPECT_EQ(meter.m_nShown, 1);
    EXPECT_FALSE(meter.TimerRunning());
}

// With threshold 2 the needle keeps the low colour at 2 and switches to the high colour at 3. The
// count function scans the meter's 80x50 area in the page buffer.
TEST_F(MeterTest, TheNeedleTurnsToTheHighColourPastTheThreshold) {
    meter.m_dwFlags = kMeterThreshold;
    meter.m_crLow = platform::gfx::RGB(20, 250, 30);
    meter.m_crHigh = platform::gfx::RGB(250, 20, 240);
    meter.m_nThreshold = 2;
    meter.m_nTarget = 4;
    meter.m_nPenWidth = 3;
    Place();
    auto count = [&](uint32_t colour) {
        int n = 0;
        const auto want = platform::gfx::ToPixel(colour) & 0xFFFFFF;
        for (int y = 300; y < 350; ++y)
            for (int x = 300; x < 380; ++x) n += (page->GetWorkBuffer().Get(x, y) & 0xFFFFFF) == want;
        return n;
    };
    meter.Send(WM_TIMER, CXMeter::kTimer);
    meter.Send(WM_TIMER, CXMeter::kTimer);
    EXPECT_GT(count(meter.m_crLow), 10);
    EXPECT_EQ(count(meter.m_crHigh), 0);
    meter.Send(WM_TIMER, CXMeter::kTimer);  // 3: past the threshold
    EXPECT_GT(count(meter.m_crHigh), 10);
    EXPECT_EQ(count(meter.m_crLow), 0);
}

}  // namespace
