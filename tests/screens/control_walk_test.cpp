// The control walk: every page the game opens from its commands, in a game
// with a human manager, and on each every visible, enabled control pressed
// with the mouse as a player presses it (the pointer brought over it, the
// button down and up through the window system's hit testing and capture).
// Each control must do what its kind promises: a push button sends its page
// its command, a check box flips and keeps its state, a radio button picks
// itself and clears its group, a list row selects, a spin field steps. From
// every page the player opens himself the tool bar works and Back returns.
// Buttons and tabs a page draws on its own picture are pressed the same way.
// Every list a page fills is checked too: no cell repeats its row's first
// text unless the page means it. The walk runs on the first day and again
// a few weeks in, when results, bookings and messages fill the lists. In a
// short run (the sanitizers') the two walks share the pages between them, so
// that each page is still walked once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "platform/window/sendwatch.h"
#include "screens/club/graphscreen.h"
#include "screens/club/kitscreen.h"
#include "screens/manager/manprofscreen.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/tactscreen.h"
#include "screens/squad/trainscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/screenglobals.h"
#include "shell/soundengine.h"
#include "soccerclasses/people/player.h"
#include "support/human_game_app.h"
#include "support/label_ink.h"
#include "support/list_header.h"
#include "support/pixel_digest.h"
#include "support/test_env.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xspinedit.h"
#include "ui/xstatic.h"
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
    {CGraphScreen::kLeaguePage, 901, "Clear has nothing to clear until a club is drawn from the tree"},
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

bool Numeric(const char* t) {
    for (; *t; ++t)
        if (!std::isdigit(static_cast<unsigned char>(*t)) && !std::isspace(static_cast<unsigned char>(*t)) && *t != '-')
            return false;
    return true;
}

bool Blank(const char* t) {
    if (!t) return true;
    for (; *t; ++t)
        if (!std::isspace(static_cast<unsigned char>(*t))) return false;
    return true;
}

constexpr int kMidSeasonDays = 35;
constexpr int kTransferListPage = 47;
constexpr uint32_t kTransferListButton = 23232;
constexpr int kManagerProfilePage = 95, kManagerProfileCommand = 32795;

enum class Kind { Push, Check, Radio, ListRow, SpinUp, SpinDown, Drawn };

struct Target {
    Kind kind;
    Window* control;
    uint32_t id;
    // A button a page draws on its own picture: its record, numbered
    // from 900 in the page's order.
    const SurfaceButton* drawn = nullptr;
};

// The tabs a page draws on its picture: where each is pressed, in the
// page's coordinates.
std::vector<Point> DrawnTabs(CScreen* page) {
    if (dynamic_cast<CTrainScreen*>(page)) return {{100, 121}, {300, 121}, {490, 121}};
    if (dynamic_cast<CTactScreen*>(page)) return {{150, 121}, {440, 121}};
    if (dynamic_cast<CManProfScreen*>(page)) return {{190, 255}, {440, 255}};
    return {};
}

int DrawnTab(CScreen* page) {
    if (auto* p = dynamic_cast<CTrainScreen*>(page)) return p->GetTab();
    if (auto* p = dynamic_cast<CTactScreen*>(page)) return p->GetTab();
    if (auto* p = dynamic_cast<CManProfScreen*>(page)) return p->GetMode();
    return -1;
}

// The buttons a page draws on its picture and hit-tests itself, those of
// the tab in front.
std::vector<const SurfaceButton*> DrawnButtons(CScreen* page) {
    std::vector<const SurfaceButton*> out;
    if (auto* p = dynamic_cast<CKitScreen*>(page))
        for (int i = 0; i < CKitScreen::kButtons; ++i) out.push_back(&p->GetSurfaceButton(i));
    if (auto* p = dynamic_cast<CGraphScreen*>(page))
        for (int i = 0; i < 3; ++i) out.push_back(&p->GetButton(i));
    if (auto* p = dynamic_cast<CTrainScreen*>(page); p && p->GetTab() == CTrainScreen::kIndividual)
        for (int i = 0; i < CTrainScreen::kButtons; ++i) out.push_back(&p->GetButton(i));
    if (auto* p = dynamic_cast<CTactScreen*>(page)) {
        if (p->GetTab() == 0)
            for (int i = 0; i < CTactScreen::kPlayerButtons; ++i) out.push_back(&p->GetPlayerButton(i));
        else
            for (int i = 0; i < CTactScreen::kTeamButtons; ++i) out.push_back(&p->GetTeamButton(i));
    }
    if (auto* p = dynamic_cast<CSquadSelectScreen*>(page))
        for (int i = 0; i < CSquadSelectScreen::kFilterButtons; ++i) out.push_back(&p->GetFilterButton(i));
    return out;
}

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
        for (const std::string& c : cutLabels) ADD_FAILURE() << c;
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
        uint32_t n = 900;
        for (const SurfaceButton* b : DrawnButtons(page)) {
            ++n;
            if (b->flags & (kSbHidden | kSbDisabled) || b->HitRect().IsEmpty()) continue;
            out.push_back({Kind::Drawn, page, n, b});
        }
        return out;
    }

    uint64_t PageDigest() {
        const Rect r = Page()->ClientRect();
        const Point a = InMain(*Page(), Point{r.left, r.top}), b = InMain(*Page(), Point{r.right, r.bottom});
        return testsupport::PixelDigest(backend->LastFrame(), Rect{a.x, a.y, b.x, b.y});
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
        // The one-button notice that the window is shut takes no Escape.
        if (t.id == kTransferListButton && !World().GetCurrentCountry()->GetTransferWindow()) {
            skipped.push_back("screen " + std::to_string(screen) + " control " + std::to_string(t.id) +
                              ": the transfer window is shut, the button only says so");
            return;
        }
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
            case Kind::Drawn: {
                // A drawn toggle flips (or, in a group, picks itself); any
                // other drawn button changes what the page shows or says.
                const Rect r = t.drawn->HitRect();
                const Point mid{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                ASSERT_TRUE(HitsAt(*Page(), mid)) << "another window covers the drawn button";
                const int32_t state = t.drawn->state;
                const bool toggle = t.drawn->IsToggle();
                Run(300);
                const uint64_t before = PageDigest();
                const CScreen* page = Page();
                const int boxes = modals;
                // The kit editor's parts may look alike in the kit's colours:
                // its promise is the kit it writes into the club.
                const auto kits = [this] { return std::make_pair(club->GetHomeKit(), club->GetAwayKit()); };
                const auto kitsBefore = kits();
                // The training arrows step a share unless it is at its end;
                // the filters pick one group of players.
                if (auto* train = dynamic_cast<CTrainScreen*>(Page())) {
                    const int i = static_cast<int>(t.id) - 901;
                    if (i < 16) {
                        const int category = i / 2, share = train->GetShare(category);
                        PressAt(*Page(), mid);
                        const bool atEnd = (i % 2 == 0 && share == 0) || (i % 2 == 1 && share == 100) ||
                                           train->IsLocked(category);
                        if (!atEnd) {
                            EXPECT_NE(train->GetShare(category), share) << "a share arrow steps its share";
                        }
                        break;
                    }
                    if (i >= 24) {
                        PressAt(*Page(), mid);
                        EXPECT_EQ(train->GetFilter(), i - 24) << "a filter picks its group";
                        break;
                    }
                }
                PressAt(*Page(), mid);
                if (Page() != page) return;
                if (dynamic_cast<CKitScreen*>(Page())) {
                    EXPECT_NE(kits(), kitsBefore) << "a kit editor's button changes the kit";
                    break;
                }
                if (toggle) {
                    EXPECT_TRUE(t.drawn->state != state || state == 1) << "a drawn toggle flips or stays picked";
                    break;
                }
                EXPECT_TRUE(PageDigest() != before || !commands.empty() || modals != boxes)
                    << "the drawn button changes the page, sends a command or asks";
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
                        // A number may stand in two columns by chance (played 1, won 1).
                        if (Blank(first) || Numeric(first)) continue;
                        for (int c = 1; c < l->GetColumnCount() && !found; ++c) {
                            const char* t = l->GetItemText(r, c);
                            if (!t || std::string(t) != first || MeantSame(screen, l->Id(), c)) continue;
                            // One line a list is enough to find the fill.
                            ADD_FAILURE() << "screen " << screen << " list " << l->Id() << " row " << r << " column "
                                          << c << " repeats \"" << first << "\"";
                            found = true;
                        }
                    }
                    CheckCells(screen, *l);
                    ++listsChecked;
                } else {
                    visit(w);
                }
            }
        };
        visit(page);
    }

    // Every cell of the list holds its text whole: drawn 2 pixels in (4 from
    // a right-aligned column's edge). A text too long for its column would
    // be cut short with ".", so a column narrower than its texts is found.
    void CheckCells(int screen, CListControl& l) {
        const platform::gfx::FontRef font = l.GetRowFont();
        if (!font) return;
        for (int c = 0; c < l.GetColumnCount(); ++c) {
            // Pictures and blobs show no text.
            if (l.GetColumnFormat(c) & (kColumnPicture | kColumnBlobs)) continue;
            const int margin = (l.GetColumnFormat(c) & kColumnRight) ? 4 : 2;
            for (int r = 0; r < l.GetRowCount(); ++r) {
                const char* t = l.GetItemText(r, c);
                if (!t || font->Measure(t) + margin <= l.GetColumnWidth(c)) continue;
                std::ostringstream f;
                f << "screen " << screen << " list " << l.Id() << " column " << c << " (" << l.GetColumnWidth(c)
                  << " px) cuts \"" << t << "\" (" << font->Measure(t) + margin << " px)";
                cutLabels.push_back(f.str());
                break;  // one row a column is enough to find the width
            }
        }
    }

    // Every label of the page holds its text: its words, drawn as the label
    // draws them but unclipped, leave no ink outside its window. One finding
    // a label and text.
    void CheckLabels(int screen, CScreen* page) {
        std::function<void(Window*)> visit = [&](Window* parent) {
            for (Window* w : parent->Children()) {
                if (!w->IsAlive() || !w->IsVisible()) continue;
                auto* l = dynamic_cast<CXStatic*>(w);
                if (!l) {
                    visit(w);
                    continue;
                }
                const std::string& text = l->GetText();
                if (text.empty() || (l->GetLabelStyle() & kLabelNoClip)) continue;
                ++labelsChecked;
                const Rect r = l->WindowRect();
                const Rect ink = InkOutside(*l);
                if (ink.IsEmpty()) continue;
                std::ostringstream f;
                f << "screen " << screen << " label " << l->Id() << " at (" << r.left << ", " << r.top << ") "
                  << r.Width() << "x" << r.Height() << " cuts \"" << text << "\" (its ink spans " << ink.left << ".."
                  << ink.right << " x " << ink.top << ".." << ink.bottom << " of the window's 0.." << r.Width()
                  << " x 0.." << r.Height() << ")";
                if (std::find(cutLabels.begin(), cutLabels.end(), f.str()) == cutLabels.end())
                    cutLabels.push_back(f.str());
            }
        };
        visit(page);
    }
    // The ink of the label's text outside its window, in the window's
    // coordinates; empty when all of it falls inside.
    static Rect InkOutside(CXStatic& l) {
        const Rect r = l.WindowRect();
        Rect out;
        for (const platform::gfx::Point p : testsupport::LabelInk(l, false)) {
            // A glyph's edge may stray a pixel over or under the line's
            // cell, which no eye tells from a whole letter.
            if (p.x >= r.left && p.x < r.right && p.y >= r.top - 1 && p.y <= r.bottom) continue;
            const Rect q{p.x - r.left, p.y - r.top, p.x - r.left + 1, p.y - r.top + 1};
            out = out.IsEmpty() ? q : Rect{std::min(out.left, q.left), std::min(out.top, q.top),
                                           std::max(out.right, q.right), std::max(out.bottom, q.bottom)};
        }
        return out;
    }

    // Opens screen `screen` with its command; false when the game did not.
    // Pages the history knows no command for, opened by their menus' commands.
    static int CommandFor(int screen) {
        if (screen == kManagerProfilePage) return kManagerProfileCommand;
        return CScreenManager::GetCommandForScreen(screen);
    }

    bool OpenByCommand(int screen) {
        const int command = CommandFor(screen);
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
        const std::vector<Point> tabs = DrawnTabs(Page());
        for (size_t k = 0; k < tabs.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "tab " << k);
            if (g_nCurrentScreen != screen && !open()) break;
            ++pressed;
            PressAt(*Page(), tabs[k]);
            EXPECT_EQ(DrawnTab(Page()), static_cast<int>(k)) << "a tab pressed comes to the front";
            WalkTargets(screen, open);
        }
        if (!tabs.empty()) return true;
        return WalkTargets(screen, open);
    }

    bool WalkTargets(int screen, const std::function<bool()>& open) {
        const int tab = DrawnTab(Page());
        CheckLists(screen, Page());
        CheckLabels(screen, Page());
        const size_t count = Targets(Page()).size();
        if (count == 0) nothingToPress.push_back(screen);
        for (size_t i = 0; i < count; ++i) {
            if (g_nCurrentScreen != screen && !open()) break;
            // A page opened again shows its first tab.
            if (tab >= 0 && DrawnTab(Page()) != tab) PressAt(*Page(), DrawnTabs(Page())[static_cast<size_t>(tab)]);
            const std::vector<Target> now = Targets(Page());
            if (i >= now.size()) break;
            Press(screen, now[i]);
            // What a control shows (a sub-page, a choice) holds its text too.
            if (g_nCurrentScreen == screen && Page()) CheckLabels(screen, Page());
        }
        return true;
    }

public:
    // In a short run, the walk's share of the pages: the first day's walk
    // takes those below the split, in the order (and so with the draws) of
    // the whole walk, the mid-season walk the rest.
    static constexpr int kShortRunSplit = 60;
    virtual bool InShortRunShare(int screen) const { return screen < kShortRunSplit; }
    // What a whole walk's expectation comes to in a short run, where each
    // walk sees about half the pages.
    static int Share(int whole) { return testenv::ShortRuns() ? whole / 2 : whole; }

    int WalkAll() {
        std::vector<int> notOpened;
        int pages = 0;
        for (int screen = 1; screen < 120; ++screen) {
            if (!WalkedByCommand(screen)) continue;
            if (testenv::ShortRuns() && !InShortRunShare(screen)) continue;
            SCOPED_TRACE(testing::Message() << "screen " << screen);
            if (screen == kTransferListPage && !World().GetCurrentCountry()->GetTransferWindow()) {
                skipped.push_back("screen 47: the transfer window is shut, the command only says so (a notice "
                                  "box that takes no Escape)");
                continue;
            }
            if (!WalkPage(screen, [this, screen] { return OpenByCommand(screen); })) {
                notOpened.push_back(screen);
                continue;
            }
            ++pages;
            if (g_nCurrentScreen != screen && !OpenByCommand(screen)) continue;
            ExpectBackReturns(screen);
        }
        std::ostringstream note, empty;
        for (int s : notOpened) note << " " << s;
        for (int s : nothingToPress) empty << " " << s;
        std::cout << "[control walk] " << pages << " pages, " << pressed << " controls pressed, " << listsChecked
                  << " lists checked; not opened in this game:" << note.str() << "; nothing to press on:"
                  << empty.str() << "\n";
        for (const std::string& s : skipped) std::cout << "[control walk] skipped " << s << "\n";
        std::cout << "[control walk] " << labelsChecked << " labels checked\n";
        return pages;
    }

protected:
    static bool WalkedByCommand(int screen) {
        // The commands that are history or title ids rather than a page's own.
        if (screen == 60 || screen == 96 || screen == 110) return false;
        return CommandFor(screen) > 0;
    }

    std::vector<std::pair<const Window*, uint32_t>> commands;
    std::vector<const Window*> steps;
    std::vector<std::string> skipped;
    std::vector<int> nothingToPress;
    int pressed = 0;
    int listsChecked = 0;
    int labelsChecked = 0;
    std::vector<std::string> cutLabels;
};

TEST_F(ControlWalk, EveryControlOfEveryPageAnswersThePlayersPress) {
    const int pages = WalkAll();
    EXPECT_GT(pages, Share(40));
    EXPECT_GT(pressed, Share(100));
}

// A walk a few weeks into the season, when the lists of results, scorers,
// bookings, messages and managers have rows to press.
template <class Walk>
class InMidSeason : public Walk {
protected:
    void SetUp() override {
        this->daysBeforeStart = kMidSeasonDays;
        Walk::SetUp();
    }
    bool InShortRunShare(int screen) const override { return screen >= ControlWalk::kShortRunSplit; }
};

using ControlWalkMidSeason = InMidSeason<ControlWalk>;

TEST_F(ControlWalkMidSeason, EveryControlAnswersInMidSeason) {
    const int pages = WalkAll();
    EXPECT_GT(pages, Share(40));
    EXPECT_GT(pressed, Share(150));
}

// What a cell shows, as a player orders it: a role, a date, an amount (money
// with its thousands and millions, a count with its unit), or else its words.
// A cell with no letter or digit shows nothing to order by.
class Shown {
public:
    enum Kind { None, Role, Date, Amount, Words };

    static Kind KindOf(const std::string& t) {
        if (std::none_of(t.begin(), t.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); }))
            return None;
        if (RoleOrder(t) > 0) return Role;
        if (IsFree(t)) return Amount;
        if (std::regex_match(t, DateForm())) return Date;
        // A score orders by its first figure, the home side's goals.
        if (std::regex_match(t, AmountForm()) || std::regex_match(t, ScoreForm())) return Amount;
        return Words;
    }

    // Orders two cells of a column whose every shown cell is of `kind`:
    // -1, 0 or 1.
    static int Compare(Kind kind, const std::string& a, const std::string& b) {
        if (kind == Words) {
            const std::string x = Padded(a), y = Padded(b);
            const int c = std::memcmp(x.data(), y.data(), 32);
            return (c > 0) - (c < 0);
        }
        const double x = Key(kind, a), y = Key(kind, b);
        return (x > y) - (x < y);
    }

private:
    static const std::regex& DateForm() {
        static const std::regex r(R"(^\s*((Sun|Mon|Tue|Wed|Thu|Fri|Sat) )?\d{1,2} [A-Z][a-z]{2} \d{2}\s*$)");
        return r;
    }
    // One figure, perhaps signed and with a symbol before, its thousands
    // grouped, a "t" or "m" after it and a unit after that.
    static const std::regex& AmountForm() {
        static const std::regex r(R"(^\s*-?[^\d\s-]*\d[\d,.]*[^\d]*$)");
        return r;
    }
    static const std::regex& ScoreForm() {
        static const std::regex r(R"(^\s*\d+ - \d+\s*$)");
        return r;
    }
    static int RoleOrder(const std::string& t) {
        static const char* const kRoles[4][3] = {{"G", "Goalkeeper", "Head Coach"},
                                                 {"D", "Defender", "Head Physio"},
                                                 {"M", "Midfielder", ""},
                                                 {"F", "Attacker", ""}};
        for (int r = 0; r < 4; ++r)
            for (const char* name : kRoles[r])
                if (*name && t == name) return r + 1;
        return 0;
    }
    static std::string Padded(const std::string& t) {
        std::string p = t.substr(0, 32);
        p.resize(32, ' ');
        return p;
    }
    static double Key(Kind kind, const std::string& t) {
        if (kind == Role) return RoleOrder(t);
        if (kind == Date) return DateKey(t);
        return AmountKey(t);
    }
    static double DateKey(const std::string& t) {
        static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
        std::smatch m;
        static const std::regex parts(R"((\d{1,2}) ([A-Z][a-z]{2}) (\d{2})\s*$)");
        if (!std::regex_search(t, m, parts)) return 0;
        int year = std::stoi(m[3]);
        year += year < 50 ? 2000 : 1900;
        const size_t month = kMonths.find(m[2].str());
        return (year * 100.0 + (month == std::string::npos ? 0 : month / 3 + 1)) * 100 + std::stoi(m[1]);
    }
    // A move that cost nothing says so in words.
    static bool IsFree(const std::string& t) { return t == platform::LoadString(834); }
    static double AmountKey(const std::string& t) {
        if (IsFree(t)) return 0;
        const size_t first = t.find_first_of("0123456789");
        size_t end = first;
        while (end < t.size() && (std::isdigit(static_cast<unsigned char>(t[end])) || t[end] == ',' || t[end] == '.'))
            ++end;
        std::string figure = t.substr(first, end - first);
        while (!figure.empty() && !std::isdigit(static_cast<unsigned char>(figure.back()))) figure.pop_back();
        // Groups of three after a separator are thousands; anything else
        // after a point is a fraction.
        static const std::regex grouped(R"(^\d{1,3}([,.]\d{3})+$)");
        double v = 0;
        if (std::regex_match(figure, grouped)) {
            for (char ch : figure)
                if (std::isdigit(static_cast<unsigned char>(ch))) v = v * 10 + (ch - '0');
        } else {
            figure.erase(std::remove(figure.begin(), figure.end(), ','), figure.end());
            v = std::stod(figure);
        }
        if (end < t.size() && t[end] == 't') v *= 1e3;
        if (end < t.size() && t[end] == 'm') v *= 1e6;
        const bool negative = t.find('-') < first;
        return negative ? -v : v;
    }
};

// The order of the list's rows that a sort moves, by the column: 1 when
// they stand in ascending order, -1 descending, 0 when every shown value is
// the same, 2 when neither. A fixed row stays and breaks the order in two.
int ShownOrder(const CListControl& l, int col, std::string* why) {
    const int n = (l.m_nRowLimit != -1 && l.m_nRowLimit < l.GetRowCount()) ? l.m_nRowLimit : l.GetRowCount();
    Shown::Kind kind = Shown::None;
    for (int r = 0; r < n; ++r) {
        const Shown::Kind k = Shown::KindOf(l.GetItemText(r, col));
        if (k == Shown::None || k == kind) continue;
        // Figures among words, or roles among other texts, read as words.
        kind = kind == Shown::None ? k : Shown::Words;
    }
    bool up = true, down = true;
    const char* last = nullptr;
    for (int r = 0; r < n; ++r) {
        const CListCell* cell = l.GetCell(r, col);
        if (cell && cell->style == 1) {
            last = nullptr;
            continue;
        }
        const char* t = l.GetItemText(r, col);
        if (Shown::KindOf(t) == Shown::None) continue;
        if (last) {
            const int c = Shown::Compare(kind, last, t);
            if (c > 0 && up) *why = std::string("\"") + last + "\" before \"" + t + "\"";
            if (c < 0 && down) *why = std::string("\"") + last + "\" before \"" + t + "\"";
            up = up && c <= 0;
            down = down && c >= 0;
        }
        last = t;
    }
    if (up && down) return 0;
    return up ? 1 : down ? -1 : 2;
}

// The rows a sort leaves where they stand, each with its cells' texts: the
// rows the page fixed, and those that plainly head, part or close a group
// whatever the page says: a heading (words in the first cell alone), a
// blank line between rows that show something, a total of the accounts.
using StandingRows = std::vector<std::pair<int, std::vector<std::string>>>;

StandingRows RowsThatStand(const CListControl& l) {
    static const std::vector<std::string> kTotals = {platform::LoadString(483), platform::LoadString(484),
                                                     platform::LoadString(401)};
    const int n = (l.m_nRowLimit != -1 && l.m_nRowLimit < l.GetRowCount()) ? l.m_nRowLimit : l.GetRowCount();
    auto shows = [&](int r, int c) { return Shown::KindOf(l.GetItemText(r, c)) != Shown::None; };
    auto rowShows = [&](int r, int from) {
        for (int c = from; c < l.GetColumnCount(); ++c)
            if (shows(r, c)) return true;
        return false;
    };
    StandingRows out;
    for (int r = 0; r < n; ++r) {
        const CListCell* first = l.GetCell(r, 0);
        bool stands = first && first->style == 1;
        if (l.GetColumnCount() >= 2 && !rowShows(r, 1)) {
            // A heading, or a blank line with something shown on both sides.
            const bool blank = !shows(r, 0);
            stands = stands || !blank || (r > 0 && r + 1 < n && rowShows(r - 1, 0) && rowShows(r + 1, 0));
        }
        const std::string name = first ? first->text : std::string();
        stands = stands || std::find(kTotals.begin(), kTotals.end(), name) != kTotals.end();
        if (!stands) continue;
        std::vector<std::string> cells;
        for (int c = 0; c < l.GetColumnCount(); ++c) cells.push_back(l.GetItemText(r, c));
        out.emplace_back(r, cells);
    }
    return out;
}

// Which standing row left its place, or "".
std::string RowMoved(const CListControl& l, const StandingRows& rows) {
    for (const auto& [r, cells] : rows)
        for (int c = 0; c < l.GetColumnCount(); ++c)
            if (r >= l.GetRowCount() || cells[size_t(c)] != l.GetItemText(r, c))
                return "row " + std::to_string(r) + " \"" + cells[0] + "\"";
    return "";
}

// Every sortable column of every list a page fills, pressed on its header
// as a player presses it: the rows come in the order of what the column
// shows, and a second press turns that order round.
class SortWalk : public ControlWalk {
protected:
    // The header of column `col`, in the list's owner's coordinates; false
    // when the list shows no header there.
    static bool HeaderPoint(const CListControl& l, int col, Point* p) { return testsupport::ListHeaderPoint(l, col, p); }

    void SortLists(int screen) {
        std::vector<CListControl*> lists;
        std::function<void(Window*)> visit = [&](Window* parent) {
            for (Window* w : parent->Children()) {
                if (!w->IsAlive() || !w->IsVisible()) continue;
                if (auto* l = dynamic_cast<CListControl*>(w))
                    lists.push_back(l);
                else
                    visit(w);
            }
        };
        visit(Page());
        for (CListControl* l : lists) {
            if (l->GetRowCount() < 2) continue;
            for (int col = 0; col < l->GetColumnCount(); ++col) {
                if (g_nCurrentScreen != screen || !l->IsAlive()) return;
                SortColumn(screen, *l, col);
            }
        }
    }

    void SortColumn(int screen, CListControl& l, int col) {
        Point p;
        if (!HeaderPoint(l, col, &p) || Ui::Get().WindowFromPoint(l.Parent()->ClientToScreen(p)) != &l) return;
        SCOPED_TRACE(testing::Message() << "screen " << screen << " list " << l.Id() << " column " << col << " \""
                                        << (l.GetColumnHeader(col) ? l.GetColumnHeader(col) : "") << "\"");
        const StandingRows standing = RowsThatStand(l);
        PressAt(*l.Parent(), p);
        if (g_nCurrentScreen != screen || !l.IsAlive() || l.GetPressedHeaderColumn() != col) return;
        ++columnsSorted;
        rowsHeld += static_cast<int>(standing.size());
        std::string why;
        const int first = ShownOrder(l, col, &why);
        EXPECT_NE(first, 2) << "the rows are not in the column's order: " << why;
        EXPECT_EQ(RowMoved(l, standing), "") << "a heading, blank line or total stays where it stood";
        PressAt(*l.Parent(), p);
        EXPECT_EQ(RowMoved(l, standing), "") << "and stays at the second press";
        const int second = ShownOrder(l, col, &why);
        if (first == 0) return;  // every row shows the same
        ++columnsReversed;
        EXPECT_EQ(second, -first) << "a second press turns the order round: " << why;
    }

    int SortAll() {
        int pages = 0;
        for (int screen = 1; screen < 120; ++screen) {
            if (!WalkedByCommand(screen)) continue;
            if (testenv::ShortRuns() && !InShortRunShare(screen)) continue;
            if (screen == kTransferListPage && !World().GetCurrentCountry()->GetTransferWindow()) continue;
            if (!OpenByCommand(screen)) continue;
            ++pages;
            const std::vector<Point> tabs = DrawnTabs(Page());
            if (tabs.empty()) SortLists(screen);
            for (const Point& tab : tabs) {
                if (g_nCurrentScreen != screen && !OpenByCommand(screen)) break;
                PressAt(*Page(), tab);
                SortLists(screen);
            }
        }
        std::cout << "[sort walk] " << pages << " pages, " << columnsSorted << " columns sorted, " << columnsReversed
                  << " of them with rows to turn round, " << rowsHeld << " standing rows held\n";
        return pages;
    }

    int columnsSorted = 0;
    int rowsHeld = 0;
    int columnsReversed = 0;
};

TEST_F(SortWalk, EverySortableColumnSortsByWhatItShowsBothWays) {
    SortAll();
    EXPECT_GT(columnsReversed, Share(20));
    // Payroll's section headings and the accounts' totals among them.
    EXPECT_GT(rowsHeld, 0);
}

// A man's own moves on his page's History: the dates sort by the calendar
// and the fees by their amounts (a free move, "FREE", is none), both ways.
// Each man of the squad has moved three times, dated so that the days of
// the month run against the calendar.
TEST_F(SortWalk, AMansMovesSortByTheirDatesAndFees) {
    for (int s = 0; s < 30; ++s)
        if (CPlayer* p = club->GetPlayer(s)) {
            p->m_TransferHistory.Add("20 Jul 96", 1250000, "Kirkby Vale");
            p->m_TransferHistory.Add("05 Aug 97", 0, "Port Ellis");
            p->m_TransferHistory.Add("12 Mar 99", 400000, "Harwick Albion");
        }
    ASSERT_TRUE(OpenByCommand(CSquadSelectScreen::kScreen));
    PressAt(*Page(), Point{CSquadSelectScreen::kTableX + 60, CSquadSelectScreen::kTableTop + 11}, true);
    ASSERT_EQ(g_nCurrentScreen, CPlayerScreen::kPersonPage);
    auto* person = dynamic_cast<CPlayerScreen*>(Page());
    ASSERT_NE(person, nullptr);
    ASSERT_NE(person->m_pSubject, nullptr);
    CXButton* history = nullptr;
    for (Window* w : Page()->Children())
        if (auto* b = dynamic_cast<CXButton*>(w); b && b->Id() == 539 && b->IsVisible()) history = b;
    ASSERT_NE(history, nullptr);
    const Rect r = history->ClientRect();
    PressAt(*history, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    const int before = columnsReversed;
    SortLists(CPlayerScreen::kPersonPage);
    EXPECT_EQ(columnsReversed - before, 3) << "the date, club and fee of his page's History";
}

using SortWalkMidSeason = InMidSeason<SortWalk>;

TEST_F(SortWalkMidSeason, EverySortableColumnSortsByWhatItShowsBothWaysInMidSeason) {
    SortAll();
    EXPECT_GT(columnsReversed, Share(40));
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
