// Every button the screen tables build, pressed with the mouse as a player
// presses it (pointer brought over it, left button down and up through the
// window system's hit testing and capture), on every page of the tables:
// each does what its kind promises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/widget_page_fixture.h"
#include "shell/screensinfo.h"

using namespace platform::win;
namespace st = screentables;

namespace tablewalk {
namespace {

// A table page that notes the commands its buttons send it.
class WalkedPage : public CScreensInfo {
public:
    std::vector<uint32_t> commands;

protected:
    bool OnCommand(uint32_t id, uint32_t code, Window* control) override {
        if (code == 0 && control) commands.push_back(id);
        return true;
    }
};

class TableControlWalk : public uitest::PageTest {
protected:
    void TearDown() override {
        built.reset();
        uitest::PageTest::TearDown();
    }
    WalkedPage& Build(int p) {
        built.reset();
        page->platform::win::Window::Show(false);
        g_nScreenId = p;
        built = std::make_unique<WalkedPage>();
        EXPECT_TRUE(built->Create(&main));
        built->BuildScreen(p);
        built->Show();
        built->Enable();
        Drain();
        return *built;
    }
    // The button's middle in the main window, and whether the window system
    // finds the button there.
    Point Middle(CXButton& b, bool* hits) {
        const Rect r = b.ClientRect();
        const Point screen = b.ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        *hits = Ui::Get().WindowFromPoint(screen) == &b;
        return main.ScreenToClient(screen);
    }
    // A player's press: the pointer comes over the button, then the left
    // button goes down and up there. The tables put the panels of a page's
    // modes in one place and the page shows one at a time: what covers the
    // button here is put away for the press.
    void Press(CXButton& b) {
        std::vector<Window*> away;
        bool hits = false;
        Point p = Middle(b, &hits);
        while (!hits) {
            const Rect r = b.ClientRect();
            Window* top = Ui::Get().WindowFromPoint(b.ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
            while (top && top->Parent() && top->Parent() != built.get()) top = top->Parent();
            if (!top || top->Parent() != built.get() || top == &b) break;
            top->platform::win::Window::Show(false);
            away.push_back(top);
            p = Middle(b, &hits);
        }
        EXPECT_TRUE(hits) << "another window covers the button's middle";
        // Well after the last press, so no double click is made.
        backend->MoveTo(p, kDoubleClickMs + 100);
        backend->Click(p, MouseButton::Left, 20);
        RunFor(kDoubleClickMs + 200);
        for (Window* w : away) w->platform::win::Window::Show(true);
    }
    // The radio buttons of b's group: its run of radio siblings.
    static std::vector<CXButton*> GroupOf(CXButton& b) {
        std::vector<CXButton*> group;
        auto radio = [](Window* w) {
            auto* x = dynamic_cast<CXButton*>(w);
            return x && (x->GetButtonStyle() & kButtonRadio) ? x : nullptr;
        };
        for (Window* w = b.PrevSibling(); radio(w); w = w->PrevSibling()) group.push_back(radio(w));
        for (Window* w = b.NextSibling(); radio(w); w = w->NextSibling()) group.push_back(radio(w));
        return group;
    }

    std::unique_ptr<WalkedPage> built;
};

TEST_F(TableControlWalk, EveryButtonOfEveryPageAnswersThePlayersPress) {
    int pressed = 0;
    for (int p = 0; p < st::kPageCount; ++p) {
        if (st::kScreens[p].controlCount == 0) continue;
        WalkedPage& page = Build(p);
        for (int i = 0; i < page.GetButtonCount(); ++i) {
            CXButton& b = page.GetButton(i);
            if (!b.IsAlive() || !b.IsVisible() || !b.IsEnabled()) continue;
            const uint32_t style = b.GetButtonStyle();
            SCOPED_TRACE(testing::Message() << "page " << p << " button " << b.Id() << " style 0x" << std::hex
                                            << style);
            ++pressed;
            EXPECT_TRUE(style & kButtonPush) << "a button that ignores the player's press";
            const bool check = (style & kButtonCheck) != 0;
            const bool radio = check && (style & kButtonRadio);
            std::vector<CXButton*> group;
            if (radio) {
                group = GroupOf(b);
                for (CXButton* other : group) other->SetTicked(true);
                b.SetTicked(false);
            }
            const bool before = b.IsTicked();
            page.commands.clear();
            Press(b);
            EXPECT_EQ(page.commands, std::vector<uint32_t>{b.Id()}) << "one press, its one command";
            if (radio) {
                EXPECT_TRUE(b.IsTicked()) << "a radio picks itself";
                for (CXButton* other : group) EXPECT_FALSE(other->IsTicked()) << "and clears " << other->Id();
                // Pressed again it stays picked.
                Press(b);
                EXPECT_TRUE(b.IsTicked());
            } else if (check) {
                EXPECT_NE(b.IsTicked(), before) << "a check box flips";
                RunFor(200);
                EXPECT_NE(b.IsTicked(), before) << "and keeps its state";
                page.commands.clear();
                Press(b);
                EXPECT_EQ(b.IsTicked(), before) << "a second press flips it back";
                EXPECT_EQ(page.commands, std::vector<uint32_t>{b.Id()});
            } else {
                EXPECT_FALSE(b.IsTicked());
            }
        }
    }
    EXPECT_GT(pressed, 150) << "the walk reached the tables' buttons";
}

// A press that ends away from the button, or on a greyed button, sends
// nothing and leaves a check box as it was.
TEST_F(TableControlWalk, APressThatEndsElsewhereOrOnAGreyedButtonDoesNothing) {
    WalkedPage& options = Build(6);
    CXButton* tick = nullptr;
    for (int i = 0; i < options.GetButtonCount(); ++i)
        if (options.GetButton(i).GetButtonStyle() & kButtonCheck) tick = &options.GetButton(i);
    ASSERT_NE(tick, nullptr);
    bool hits = false;
    const Point p = Middle(*tick, &hits);
    ASSERT_TRUE(hits);
    const Point away{p.x + 200, p.y + 60};
    backend->MoveTo(p, 10);
    backend->Press(p, MouseButton::Left, 10);  // no earlier press on this page
    backend->MoveTo(away, 10);
    backend->Release(away, MouseButton::Left, 10);
    RunFor(120);
    EXPECT_FALSE(tick->IsTicked());
    EXPECT_TRUE(options.commands.empty());

    tick->SetGreyed(true);
    Press(*tick);
    EXPECT_FALSE(tick->IsTicked());
    EXPECT_TRUE(options.commands.empty());
}

}  // namespace
}  // namespace tablewalk
