// The control walk: every page the game opens from its commands, in a game
// with a human manager, and on each every visible, enabled control pressed
// with the mouse as a player presses it (the pointer brought over it, the
// button down and up through the window system's hit testing and capture).
// Each control must do what its kind promises: a push button sends its page
// its command, a check box flips and keeps its state, a radio button picks
// itself and clears its group, a list row selects, a spin field steps. From
// every page the player opens himself the tool bar works and Back returns.
// Every list a page fills is checked too: no cell repeats its row's first
// text unless the page means it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window/sendwatch.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screenglobals.h"
#include "shell/soundengine.h"
#include "support/human_game_app.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xspinedit.h"
#include "ui/xtoolbar.h"

using namespace platform::win;

namespace controlwalk {
namespace {

// Controls the walk leaves alone, and why.
struct Skip {
    int screen;  // -1 any
    uint32_t id;
    const char* why;
};
const Skip kSkips[] = {
    {6, 28999, "New Game ends the game the walk runs in"},
    {6, 21449, "Load Game replaces the game the walk runs in"},
    {6, 29002, "Load Game replaces the game the walk runs in"},
};

// Lists whose cells repeat their row's first text by design.
struct SameText {
    int screen;
    uint32_t list;
    int column;
};
const std::vector<SameText> kSameTextMeant = {};

bool Skipped(int screen, uint32_t id, std::string* why) {
    for (const Skip& s : kSkips)
        if ((s.screen < 0 || s.screen == screen) && s.id == id) {
            if (why) *why = s.why;
            return true;
        }
    return false;
}

bool MeantSame(int screen, uint32_t list, int column) {
    for (const SameText& s : kSameTextMeant)
        if (s.screen == screen && s.list == list && (s.column < 0 || s.column == column)) return true;
    return false;
}

bool Blank(const char* t) {
    if (!t) return true;
    for (; *t; ++t)
        if (!std::isspace(static_cast<unsigned char>(*t))) return false;
    return true;
}

enum class Kind { Push, Check, Radio, ListRow, SpinUp, SpinDown };

struct Target {
    Kind kind;
    Window* control;
    uint32_t id;
};

class ControlWalk : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        testsupport::HumanGameApp::SetUp();
        SetSendWatcher([this](const Window* to, uint32_t msg, uintptr_t w, intptr_t l) {
            if (msg == WM_COMMAND) commands.push_back({to, static_cast<uint32_t>(w & 0xFFFF)});
            if (msg == kMsgSpinStepped) steps.push_back(reinterpret_cast<const Window*>(w));
            (void)l;
        });
    }
    void TearDown() override {
        SetSendWatcher({});
        testsupport::HumanGameApp::TearDown();
    }

    CScreen* Page() { return manager->GetCurrentPage(); }
    // A point of window `w` in the main frame's client.
    Point InMain(const Window& w, Point p) { return Main().ScreenToClient(w.ClientToScreen(p)); }
    bool HitsAt(const Window& w, Point p) { return Ui::Get().WindowFromPoint(w.ClientToScreen(p)) == &w; }
    void PressAt(const Window& w, Point p, bool twice = false) {
        // Well after the last press, so that only `twice` makes a double click.
        const Point at = InMain(w, p);
        backend->MoveTo(at, kDoubleClickMs + 100);
        backend->Click(at, MouseButton::Left, 20);
        if (twice) backend->Click(at, MouseButton::Left, 60);
        Run(kDoubleClickMs + 500);
    }
    void ClickToolBar(int button) {
        const Rect r = ToolBarLayout(view->GetToolBarSet())[static_cast<size_t>(button)].rect;
        CXToolBar* bar = view->GetToolBar();
        const Point p = InMain(*bar, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        backend->MoveTo(p, kDoubleClickMs + 100);
        backend->Click(p, MouseButton::Left, 100);
        Run(1500);
    }

    // The page's controls a player can press, in window order.
    std::vector<Target> Targets(CScreen* page) {
        std::vector<Target> out;
        std::function<void(Window*)> visit = [&](Window* parent) {
            for (Window* w : parent->Children()) {
                if (!w->IsAlive() || !w->IsVisible() || !w->IsEnabled()) continue;
                if (auto* b = dynamic_cast<CXButton*>(w)) {
                    if (b->IsGreyed()) continue;
                    const uint32_t s = b->GetButtonStyle();
                    // A picture made in code that only shows: it promises nothing.
                    if (!(s & (kButtonPush | kButtonCheck))) continue;
                    const Kind k = (s & kButtonCheck) ? ((s & kButtonRadio) ? Kind::Radio : Kind::Check) : Kind::Push;
                    out.push_back({k, b, b->Id()});
                } else if (auto* l = dynamic_cast<CListControl*>(w)) {
                    if (l->GetRowCount() > 0) out.push_back({Kind::ListRow, l, l->Id()});
                } else if (auto* s = dynamic_cast<CXSpinedit*>(w)) {
                    if (s->IsSpinEnabled()) {
                        out.push_back({Kind::SpinUp, s, s->Id()});
                        out.push_back({Kind::SpinDown, s, s->Id()});
                    }
                } else {
                    visit(w);
                }
            }
        };
        visit(page);
        return out;
    }

    // A point of the list's first row, `x` into it, in its owner's client
    // (the list keeps its rectangles in its owner's coordinates).
    static Point FirstRowPoint(CListControl& l, int x) {
        l.SetTopRow(0);
        Rect row;
        l.GetRowRect(0, &row, false);
        const Rect area = l.GetListRect();
        return {area.left + row.left + x, area.top + 1 + (row.top + row.bottom) / 2};
    }

    bool Sent(const Window* to, uint32_t id) const {
        return std::any_of(commands.begin(), commands.end(),
                           [&](const auto& c) { return c.first == to && c.second == id; });
    }

    // Presses target t of the page on screen `screen` and checks what its
    // kind promises; a control that opens another page has sent its command.
    void Press(int screen, const Target& t) {
        SCOPED_TRACE(testing::Message() << "screen " << screen << " control " << t.id);
        std::string why;
        if (Skipped(screen, t.id, &why)) {
            skipped.push_back("screen " + std::to_string(screen) + " control " + std::to_string(t.id) + ": " + why);
            return;
        }
        commands.clear();
        steps.clear();
        ++pressed;
        switch (t.kind) {
            case Kind::Push:
            case Kind::Check:
            case Kind::Radio: {
                auto* b = static_cast<CXButton*>(t.control);
                const Rect r = b->ClientRect();
                const Point mid{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                ASSERT_TRUE(HitsAt(*b, mid)) << "another window covers the button";
                const bool before = b->IsTicked();
                const Window* parent = b->Parent();
                const CScreen* page = Page();
                PressAt(*b, mid);
                if (t.kind == Kind::Radio && before) {
                    // The one picked already: the press changes nothing.
                    EXPECT_FALSE(Sent(parent, t.id));
                    EXPECT_TRUE(b->IsTicked());
                    return;
                }
                EXPECT_TRUE(Sent(parent, t.id)) << "the press sends the button's command";
                if (Page() != page || !b->IsAlive()) return;  // it opened another page
                if (t.kind == Kind::Check) {
                    EXPECT_NE(b->IsTicked(), before) << "a check box flips";
                    Run(300);
                    EXPECT_NE(b->IsTicked(), before) << "and keeps its state";
                } else if (t.kind == Kind::Radio) {
                    EXPECT_TRUE(b->IsTicked()) << "a radio button picks itself";
                    for (Window* w = b->NextSibling(); auto* o = dynamic_cast<CXButton*>(w); w = w->NextSibling()) {
                        if (!(o->GetButtonStyle() & kButtonRadio)) break;
                        EXPECT_FALSE(o->IsTicked()) << "and clears " << o->Id();
                    }
                    for (Window* w = b->PrevSibling(); auto* o = dynamic_cast<CXButton*>(w); w = w->PrevSibling()) {
                        if (!(o->GetButtonStyle() & kButtonRadio)) break;
                        EXPECT_FALSE(o->IsTicked()) << "and clears " << o->Id();
                    }
                }
                break;
            }
            case Kind::ListRow: {
                auto* l = static_cast<CListControl*>(t.control);
                const Point p = FirstRowPoint(*l, 12);
                ASSERT_EQ(Ui::Get().WindowFromPoint(l->Parent()->ClientToScreen(p)), l)
                    << "another window covers the list's first row";
                const CScreen* page = Page();
                PressAt(*l->Parent(), p);
                if (Page() != page || !l->IsAlive()) return;
                // Lists of rows to read only take no selection.
                if (l->m_bSelectable) {
                    EXPECT_TRUE(l->GetCurSel() == 0 || l->IsSelected(0)) << "a row pressed is selected";
                }
                break;
            }
            case Kind::SpinUp:
            case Kind::SpinDown: {
                auto* s = static_cast<CXSpinedit*>(t.control);
                const Rect r = s->ClientRect();
                const bool up = t.kind == Kind::SpinUp;
                // The arrows stand at the field's top corners.
                const Point p{up ? r.right - 3 : r.left + 3, r.top + 4};
                ASSERT_TRUE(HitsAt(*s, p)) << "another window covers the arrow";
                const double before = s->GetShownValue();
                const bool atEnd = up ? before >= s->GetShownMax() : before <= s->GetShownMin();
                const CScreen* page = Page();
                PressAt(*s, p);
                if (Page() != page || !s->IsAlive()) return;
                if (!atEnd) {
                    EXPECT_NE(s->GetShownValue(), before) << (up ? "the up arrow steps" : "the down arrow steps");
                    EXPECT_FALSE(steps.empty()) << "and tells the page";
                }
                break;
            }
        }
    }

    // Every list of the page: no cell repeats its row's first text.
    void CheckLists(int screen, CScreen* page) {
        std::function<void(Window*)> visit = [&](Window* parent) {
            for (Window* w : parent->Children()) {
                if (auto* l = dynamic_cast<CListControl*>(w)) {
                    if (!l->IsVisible()) continue;
                    bool found = false;
                    for (int r = 0; r < l->GetRowCount() && !found; ++r) {
                        const char* first = l->GetItemText(r, 0);
                        if (Blank(first)) continue;
                        for (int c = 1; c < l->GetColumnCount() && !found; ++c) {
                            const char* t = l->GetItemText(r, c);
                            if (!t || std::string(t) != first || MeantSame(screen, l->Id(), c)) continue;
                            // One line a list is enough to find the fill.
                            ADD_FAILURE() << "screen " << screen << " list " << l->Id() << " row " << r << " column "
                                          << c << " repeats \"" << first << "\"";
                            found = true;
                        }
                    }
                    ++listsChecked;
                } else {
                    visit(w);
                }
            }
        };
        visit(page);
    }

    // Opens screen `screen` with its command; false when the game did not.
    bool OpenByCommand(int screen) {
        const int command = CScreenManager::GetCommandForScreen(screen);
        Command(19410);
        view->SetAllToolBarButtons(true);
        Command(static_cast<uint32_t>(command));
        Run(200);
        return g_nCurrentScreen == screen && Page();
    }

    // Back from the page returns where the player was; the tool bar answers.
    void ExpectBackReturns(int screen) {
        SCOPED_TRACE(testing::Message() << "Back from screen " << screen);
        // Options and Manager Selection are shown with the tool bar off and
        // left by their own Exit; a full-window page has no tool bar.
        if (view->IsFullPage() || screen == 6 || screen == 111) return;
        CHistory& h = manager->GetHistory();
        ASSERT_GE(h.GetCurrent(), 1) << "the page is in the history";
        const int before = h.GetAt(h.GetCurrent() - 1)->screenId;
        EXPECT_NE(view->GetToolBar()->GetState(10), 0) << "Back is enabled";
        ClickToolBar(10);
        EXPECT_EQ(g_nCurrentScreen, before);
    }

    // Opens page `screen` with `open`, checks its lists and presses each of
    // its controls in turn, opening it again after a control that left it;
    // false when it did not open.
    bool WalkPage(int screen, const std::function<bool()>& open) {
        if (!open()) return false;
        CheckLists(screen, Page());
        const size_t count = Targets(Page()).size();
        for (size_t i = 0; i < count; ++i) {
            if (g_nCurrentScreen != screen && !open()) break;
            const std::vector<Target> now = Targets(Page());
            if (i >= now.size()) break;
            Press(screen, now[i]);
        }
        return true;
    }

    std::vector<std::pair<const Window*, uint32_t>> commands;
    std::vector<const Window*> steps;
    std::vector<std::string> skipped;
    int pressed = 0;
    int listsChecked = 0;
};

// The commands that are history or title ids rather than a page's own.
bool WalkedByCommand(int screen) {
    if (screen == 60 || screen == 96 || screen == 110) return false;
    return CScreenManager::GetCommandForScreen(screen) > 0;
}

TEST_F(ControlWalk, EveryControlOfEveryPageAnswersThePlayersPress) {
    std::vector<int> notOpened;
    int pages = 0;
    for (int screen = 1; screen < 120; ++screen) {
        if (!WalkedByCommand(screen)) continue;
        SCOPED_TRACE(testing::Message() << "screen " << screen);
        if (!WalkPage(screen, [this, screen] { return OpenByCommand(screen); })) {
            notOpened.push_back(screen);
            continue;
        }
        ++pages;
        if (g_nCurrentScreen != screen && !OpenByCommand(screen)) continue;
        ExpectBackReturns(screen);
    }
    std::ostringstream note;
    for (int s : notOpened) note << " " << s;
    std::cout << "[control walk] " << pages << " pages, " << pressed << " controls pressed, " << listsChecked
              << " lists checked; not opened in this game:" << note.str() << "\n";
    for (const std::string& s : skipped) std::cout << "[control walk] skipped " << s << "\n";
    EXPECT_GT(pages, 40);
    EXPECT_GT(pressed, 100);
}

// A player opened from Team Selection by a double click on his name is an
// ordinary page: the tool bar works and Back returns to Team Selection.
TEST_F(ControlWalk, APlayerOpenedFromTeamSelectionIsAnOrdinaryPage) {
    auto open = [this] {
        if (!OpenByCommand(CSquadSelectScreen::kScreen)) return false;
        auto* select = dynamic_cast<CSquadSelectScreen*>(Page());
        if (!select || select->GetRows().empty()) return false;
        const Point name{CSquadSelectScreen::kTableX + 60, CSquadSelectScreen::kTableTop + 11};
        PressAt(*select, name, true);
        return g_nCurrentScreen == 60;
    };
    ASSERT_TRUE(open());
    EXPECT_NE(dynamic_cast<CPlayerScreen*>(Page()), nullptr);
    EXPECT_NE(view->GetToolBar()->GetState(0), 0) << "the tool bar is enabled";
    ExpectBackReturns(60);
    EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen);
    // The person page's own controls: the sub-pages, the contract and
    // release buttons.
    ASSERT_TRUE(WalkPage(60, open));
    EXPECT_GT(pressed, 4);
}

// A list row double-clicked on any page that opens a person opens an
// ordinary page.
TEST_F(ControlWalk, EveryPersonOpenedFromAListIsAnOrdinaryPage) {
    int opened = 0;
    for (int screen = 1; screen < 120; ++screen) {
        if (!WalkedByCommand(screen) || !OpenByCommand(screen)) continue;
        const std::vector<Target> targets = Targets(Page());
        for (size_t i = 0; i < targets.size(); ++i) {
            if (g_nCurrentScreen != screen && !OpenByCommand(screen)) break;
            std::vector<Target> now = Targets(Page());
            if (i >= now.size() || now[i].kind != Kind::ListRow) continue;
            auto* l = static_cast<CListControl*>(now[i].control);
            PressAt(*l->Parent(), FirstRowPoint(*l, 40), true);
            if (g_nCurrentScreen != 60) continue;
            SCOPED_TRACE(testing::Message() << "from screen " << screen << " list " << now[i].id);
            ++opened;
            EXPECT_NE(view->GetToolBar()->GetState(0), 0) << "the tool bar is enabled";
            ExpectBackReturns(60);
            EXPECT_EQ(g_nCurrentScreen, screen);
        }
    }
    std::cout << "[control walk] " << opened << " person pages opened from lists\n";
    EXPECT_GT(opened, 3);
}

// The Options ticks are each an option on its own: pressed, a ticked one
// clears and its option goes off; pressed again, both come back.
TEST_F(ControlWalk, AnOptionsTickClearsAndSetsItsOption) {
    ASSERT_TRUE(OpenByCommand(6));
    struct Case {
        uint32_t id;
        uint8_t* option;
    };
    for (const Case c : {Case{21453, &g_bFade}, Case{21454, &g_bAmbient}}) {
        SCOPED_TRACE(c.id);
        CXButton* tick = nullptr;
        for (Window* w : Page()->Children())
            if (auto* b = dynamic_cast<CXButton*>(w); b && b->Id() == c.id) tick = b;
        ASSERT_NE(tick, nullptr);
        const bool was = *c.option != 0;
        ASSERT_EQ(tick->IsTicked(), was);
        const Rect r = tick->ClientRect();
        const Point mid{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        PressAt(*tick, mid);
        EXPECT_EQ(*c.option != 0, !was);
        EXPECT_EQ(tick->IsTicked(), !was);
        PressAt(*tick, mid);
        EXPECT_EQ(*c.option != 0, was);
        EXPECT_EQ(tick->IsTicked(), was);
    }
}

}  // namespace
}  // namespace controlwalk
