// The tree window filled from the generated world: its federations,
// countries, divisions and clubs, the modes, vacant clubs, the pop-up menu,
// its commands and the notices it passes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/gfx/png.h"
#include "platform/window/headless.h"
#include "platform/window/menu.h"
#include "platform/window/ui.h"
#include "shell/archive/archive.h"
#include "shell/gameui/treewindow.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/soundengine.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "support/generated_world.h"
#include "support/test_env.h"
#include "ui/xmenu.h"

using namespace platform::win;

namespace {

// Stands in for the view.
class TreeViewWnd : public Window {
public:
    // Message ids in arrival order: the three tree notices as they come, and for WM_COMMAND only
    // the low 16 bits of w, the command id.
    std::vector<uint32_t> seen;
    intptr_t WindowProc(uint32_t msg, uintptr_t w, intptr_t l) override {
        if (msg == kMsgTreeSelected || msg == kMsgTreeExpanded || msg == kMsgTreeCollapsed) seen.push_back(msg);
        if (msg == WM_COMMAND) seen.push_back(static_cast<uint32_t>(w & 0xFFFF));
        return Window::WindowProc(msg, w, l);
    }
};

class TreeWindowTest : public worldtest::GeneratedWorld {
protected:
    // Steps run in this order: the UI backend starts before any window exists, archive indexes
    // load before the 20 interface samples go into slots 0 to 19, and the pane is created last, as
    // a child of the view, after Build has made the world.
    void SetUp() override {
        Ui::Get().Start(std::make_unique<HeadlessBackend>(Size{1024, 768}));
        ASSERT_TRUE(LoadArchiveIndexes());
        ASSERT_EQ(StartDirectSound(), 0);
        for (int i = 0; i < 20; ++i)
            LoadSample(i, (std::string("SND\\GEN\\") + kInterfaceSampleNames[i] + ".wav").c_str());
        ASSERT_TRUE(main.Create(nullptr, Rect{0, 0, 800, 600}, WS_VISIBLE));
        Ui::Get().SetMainWindow(&main);
        ASSERT_TRUE(view.Create(&main, Rect{0, 0, 792, 554}, WS_CHILD | WS_VISIBLE));
        // The predicate accepts every index it is given.
        Build(3, [](int) { return true; });
        ASSERT_TRUE(pane.Create(&view, Rect{605, 80, 788, 550}, 9));
    }
    // Undoes SetUp in reverse: the pane, view and main window go child first, then sound, the UI
    // and the archives, and the generated world last.
    void TearDown() override {
        pane.Destroy();
        view.Destroy();
        main.Destroy();
        EndDirectSound();
        Ui::Get().Stop();
        FreeArchiveIndexes();
        worldtest::GeneratedWorld::TearDown();
    }
    // Texts of n's direct children in sibling order. With shownOnly, children whose visible flag
    // is clear are left out.
    std::vector<std::string> Children(const CTreeNode* n, bool shownOnly = false) {
        std::vector<std::string> out;
        for (const CTreeNode* c = n->firstChild; c; c = c->next)
            if (!shownOnly || c->visible) out.push_back(c->text);
        return out;
    }
    CTree& Tree() { return pane.GetTree(); }
    // True only when the slot has a sample and it is playing. It also stops that sample, so the
    // next check sees only sounds started after this one.
    bool Played(int slot) {
        const SampleRecord* s = GetSample(slot);
        const bool was = s && s->playing;
        StopSample(slot);
        return was;
    }

    Window main;
    TreeViewWnd view;
    // The pane under test is a child of view, so the notices and commands it passes on end up in
    // view.seen.
    CTreeWindow pane;
};

// With nothing selected the test expects the selection globals at level 0 and kind 255. Levels
// count from the root at 0: federation 1, country 2, division 3, club 4.
TEST_F(TreeWindowTest, ANewDayShowsTheFiveFederationsAndANodeForEveryLeagueCountry) {
    pane.FillTree(5);
    // Mode 0 on fill 5 keeps the tree as filled and hides competition nodes.
    pane.SetMode(0);
    CTreeNode* root = Tree().GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text, "World");
    EXPECT_EQ(root->kind, kTreeKindRoot);
    EXPECT_EQ(Children(root), (std::vector<std::string>{"Europe", "America", "Asia", "Africa", "Oceania"}));
    int countries = 0;
    for (int i = 0; i < world->GetCountryList().GetSize(); ++i) {
        CCountry* c = world->GetCountry(i);
        const CTreeNode* n = Tree().FindItem(reinterpret_cast<uintptr_t>(c), 0);
        // A country gets a node only when it has at least one division and is followed. Any other
        // country must be missing from the tree, not merely hidden.
        if (c->GetDivisionCount() > 0 && c->GetFollowLevel() != kNotFollowed) {
            ASSERT_NE(n, nullptr) << c->GetName();
            EXPECT_EQ(n->GetLevel(), 2);
            EXPECT_GE(n->icon, CTreeWindow::kFirstFlagIcon);
            ++countries;
        } else {
            EXPECT_EQ(n, nullptr) << c->GetName();
        }
    }
    EXPECT_GE(countries, 71);
    // Federation 1 gets no node, so it holds no league country and no cup.
    CFederation* fed1 = world->GetFederation(1);
    ASSERT_NE(fed1, nullptr);
    EXPECT_EQ(fed1->GetCupCount(), 0);
    for (int i = 0; i < fed1->GetCountryCount(); ++i)
        EXPECT_EQ(world->GetCountry(int(fed1->GetCountryIndex(i)))->GetDivisionCount(), 0);
    // Divisions, then their clubs in order, each club with its placeholder.
    CDivision* d = world->GetDivision(0);
    CTreeNode* dn = Tree().FindItem(reinterpret_cast<uintptr_t>(d), 0);
    ASSERT_NE(dn, nullptr);
    EXPECT_EQ(dn->GetLevel(), 3);
    CTreeNode* first = dn->firstChild;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data, reinterpret_cast<uintptr_t>(world->GetClub(d->GetFirstClub())));
    ASSERT_NE(first->firstChild, nullptr);
    EXPECT_EQ(first->firstChild->text, "empty");
    EXPECT_EQ(first->firstChild->kind, kTreeKindRoot);
    EXPECT_EQ(g_nTreeSelectionLevel, 0);
    EXPECT_EQ(g_nTreeSelectionKind, 255);
    // A sheet of the filled navigator for people to look at.
    Tree().SetSelectableLevel(Tree().GetRoot(), 4, 1, false);
    pane.SelectItem(first->data, 0);
    Tree().PaintBuffer();
    const auto dir = testenv::BuildDir() / "widget-shots";
    std::filesystem::create_directories(dir);
    platform::gfx::WritePng(Tree().GetBuffer(), dir / "tree_filled.png");
}

TEST_F(TreeWindowTest, CountriesOfResultsOnlyAndTheirCupsGetNoNode) {
    CCountry* shown = nullptr;
    CCountry* hidden = nullptr;
    // Takes the first two countries that have divisions. The first one found goes to shown and the
    // second to hidden, and the loop stops once both are set.
    for (int i = 0; i < world->GetCountryList().GetSize() && (!shown || !hidden); ++i) {
        CCountry* c = world->GetCountry(i);
        if (c->GetDivisionCount() == 0) continue;
        (shown ? hidden : shown) = c;
    }
    ASSERT_TRUE(shown && hidden);
    // Unfollowing hidden must remove both its node and its cup's node. The cup added to shown gets
    // a competition node at level 3, beside its divisions.
    hidden->SetFollowLevel(kNotFollowed);
    auto cup = std::make_unique<CCup>();
    cup->m_Name = "Hidden Cup";
    hidden->GetCups().Add(std::move(cup));
    auto cup2 = std::make_unique<CCup>();
    cup2->m_Name = "League Cup";
    CCup* leagueCup = cup2.get();
    shown->GetCups().Add(std::move(cup2));
    pane.FillTree(5);
    EXPECT_EQ(Tree().FindItem(reinterpret_cast<uintptr_t>(hidden), 0), nullptr);
    CTreeNode* cn = Tree().FindItem(reinterpret_cast<uintptr_t>(leagueCup), kTreeKindCompetition);
    ASSERT_NE(cn, nullptr);
    EXPECT_EQ(cn->GetLevel(), 3);
    // Modes: competitions hidden (0), shown with divisions hidden (2), both (5).
    pane.SetMode(0);
    EXPECT_FALSE(cn->visible);
    CTreeNode* dn = Tree().FindItem(reinterpret_cast<uintptr_t>(shown->GetDivision(0)), 0);
    ASSERT_NE(dn, nullptr);
    EXPECT_TRUE(dn->visible);
    pane.SetMode(2);
    EXPECT_TRUE(cn->visible);
    EXPECT_FALSE(dn->visible);
    pane.SetMode(5);
    EXPECT_TRUE(cn->visible && dn->visible);
}

TEST_F(TreeWindowTest, TheSameModeTwiceRefillsNothingAndModeThreeLeavesTheRoot) {
    pane.SetMode(0);
    // Right after SetUp, SetMode(0) leaves the current fill at 5.
    EXPECT_EQ(pane.GetCurrentFill(), 5);
    // The marker goes in at top level (parent nullptr) with data 4242. It survives the second
    // SetMode(0), which shows that repeating a mode does not refill the tree.
    CTreeNode* marker = pane.InsertItem("marker", 0, nullptr, 4242, 0);
    pane.SetMode(0);
    EXPECT_EQ(Tree().FindItem(4242, 0), marker);
    // Mode 3 refills to 3: a root with no children.
    pane.SetMode(3);
    EXPECT_EQ(pane.GetCurrentFill(), 3);
    EXPECT_EQ(Tree().GetRoot()->firstChild, nullptr);
    pane.SetMode(6);
    EXPECT_EQ(pane.GetCurrentFill(), 6);
    pane.SetMode(9);  // ignored
    EXPECT_EQ(pane.GetCurrentFill(), 6);
}

TEST_F(TreeWindowTest, VacantClubsAndTheirWayUpTakeTheColourUntilReset) {
    pane.FillTree(5);
    // The second club of division 0 loses its manager and the first gets manager 0, so exactly one
    // of the two is vacant.
    CClub* vacant = world->GetClub(world->GetDivision(0)->GetFirstClub() + 1);
    vacant->ClearManager();
    CClub* managed = world->GetClub(world->GetDivision(0)->GetFirstClub());
    managed->SetManagerIndex(0);
    CTreeNode* n = Tree().FindItem(reinterpret_cast<uintptr_t>(vacant), 0);
    // The colour spreads from the vacant club up to its division and its country, and stops below
    // the federation. The managed club keeps 0xFFFFFF.
    pane.ColourVacantClubs(0x0000FF, false);
    EXPECT_EQ(n->colour, 0x0000FFu);
    EXPECT_EQ(Tree().FindItem(reinterpret_cast<uintptr_t>(managed), 0)->colour, 0xFFFFFFu);
    EXPECT_EQ(n->parent->colour, 0x0000FFu);
    EXPECT_EQ(n->parent->parent->colour, 0x0000FFu);
    EXPECT_EQ(n->parent->parent->parent->colour, 0xFFFFFFu);  // the federation stays
    // Passing true turns the coloured nodes back to 0xFFFFFF.
    pane.ColourVacantClubs(0x0000FF, true);
    EXPECT_EQ(n->colour, 0xFFFFFFu);
    EXPECT_EQ(n->parent->parent->colour, 0xFFFFFFu);
}

TEST_F(TreeWindowTest, ThePopUpLabelsItsCommandsAndTheCommandsWork) {
    pane.FillTree(5);
    Menu menu;
    // FillPopupMenu sets labels and grey flags on the menu it is given, so each check starts from
    // a fresh copy of submenu 0's items.
    for (const auto& item : GetSubMenu(0)->items) menu.Append(MF_STRING, item.id, item.text);
    ASSERT_TRUE(pane.FillPopupMenu(&menu, 0));
    EXPECT_EQ(menu.FindItem(kCmdToggleBackground)->text, "Hide Background Bitmap");
    EXPECT_EQ(menu.FindItem(kCmdToggleTree)->text, "Tree To Left");
    EXPECT_EQ(menu.FindItem(kCmdToggleShortcut)->text, "Add Shortcut");
    EXPECT_TRUE(menu.FindItem(kCmdToggleShortcut)->flags & MF_GRAYED);  // no right click yet

    // Each toggle changes the pane's state, which changes the labels on the next fill: a hidden
    // background reads "Show Background Bitmap" and a moved tree reads "Tree To Right".
    pane.Send(WM_COMMAND, kCmdToggleBackground, 0);
    EXPECT_EQ(Tree().m_bShowPicture, 0);
    // The tree toggle reaches the view as a WM_COMMAND carrying this id.
    pane.Send(WM_COMMAND, kCmdToggleTree, 0);
    EXPECT_EQ(view.seen.back(), kCmdToggleTree);
    Menu again;
    for (const auto& item : GetSubMenu(0)->items) again.Append(MF_STRING, item.id, item.text);
    pane.FillPopupMenu(&again, 0);
    EXPECT_EQ(again.FindItem(kCmdToggleBackground)->text, "Show Background Bitmap");
    EXPECT_EQ(again.FindItem(kCmdToggleTree)->text, "Tree To Right");

    // A right click on a row allows the shortcut, which the command makes.
    pane.SetRootExpanded(true);
    Tree().Show(true);
    Tree().Invalidate(false);
    Tree().UpdateNow();
    ASSERT_GT(Tree().GetRowsDrawn(), 1);
    const Rect r = Tree().GetRow(1).rect;
    Tree().Send(WM_RBUTTONDOWN, 0, MakePointParam(Point{r.left + 2, r.top + 3}));
    Menu third;
    for (const auto& item : GetSubMenu(0)->items) third.Append(MF_STRING, item.id, item.text);
    pane.FillPopupMenu(&third, 0);
    EXPECT_FALSE(third.FindItem(kCmdToggleShortcut)->flags & MF_GRAYED);
    // The shortcut appears as the sibling right after the root, with its shortcut flag set.
    pane.Send(WM_COMMAND, kCmdToggleShortcut, 0);
    ASSERT_NE(Tree().GetRoot()->next, nullptr);
    EXPECT_TRUE(Tree().GetRoot()->next->shortcut);
}

TEST_F(TreeWindowTest, NoticesArePassedOnAndSelectingSetsTheSelectionValues) {
    pane.FillTree(5);
    CClub* club = world->GetClub(world->GetDivision(0)->GetFirstClub());
    // Selecting a club stores its level 4, its data pointer and kind 0 in the selection globals.
    CTreeNode* n = pane.SelectItem(reinterpret_cast<uintptr_t>(club), 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(g_nTreeSelectionLevel, 4);
    EXPECT_EQ(g_nTreeSelectionData, reinterpret_cast<uintptr_t>(club));
    EXPECT_EQ(g_nTreeSelectionKind, 0);
    TreeNotice notice;
    // Only the selected notice plays slot 7. Expanded and collapsed are passed on to the view as
    // well but play nothing, so the second Played(7) is false.
    pane.Send(kMsgTreeSelected, reinterpret_cast<uintptr_t>(&notice), 0);
    EXPECT_TRUE(Played(7));
    pane.Send(kMsgTreeExpanded, reinterpret_cast<uintptr_t>(&notice), 0);
    pane.Send(kMsgTreeCollapsed, reinterpret_cast<uintptr_t>(&notice), 0);
    EXPECT_EQ(view.seen, (std::vector<uint32_t>{kMsgTreeSelected, kMsgTreeExpanded, kMsgTreeCollapsed}));
    EXPECT_FALSE(Played(7));
    // There are five tabs: index 4 is accepted, while 5 is rejected and leaves the current tab at
    // 4.
    EXPECT_TRUE(pane.SetCurrentTab(4));
    EXPECT_FALSE(pane.SetCurrentTab(5));
    EXPECT_EQ(pane.GetCurrentTab(), 4);
}

TEST_F(TreeWindowTest, NavigatingByTextsWalksDownFromTheRoot) {
    pane.FillTree(5);
    CTree& t = Tree();
    // The first argument picks the step: 0 goes to the root and expands it, 1 expands and selects
    // the current node's child with that text, and 3 selects such a child without expanding it.
    pane.Navigate(0, "");
    EXPECT_EQ(t.GetCurrent(), t.GetRoot());
    EXPECT_TRUE(t.GetRoot()->expanded);
    pane.Navigate(1, "Europe");
    CTreeNode* europe = t.GetCurrent();
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(europe->text, "Europe");
    EXPECT_TRUE(europe->expanded && europe->selected);
    const CTreeNode* firstCountry = europe->firstChild;
    while (firstCountry && firstCountry->kind != 0) firstCountry = firstCountry->next;  // past the cups
    ASSERT_NE(firstCountry, nullptr);
    pane.Navigate(1, firstCountry->text);
    CTreeNode* country = t.GetCurrent();
    EXPECT_EQ(country->parent, europe);
    EXPECT_TRUE(country->selected);
    EXPECT_FALSE(europe->selected) << "one selection at a time";
    // Closing selects as well; an unknown text leaves everything as it was.
    pane.Navigate(3, country->firstChild->text);
    CTreeNode* division = t.GetCurrent();
    EXPECT_EQ(division->parent, country);
    EXPECT_FALSE(division->expanded);
    EXPECT_TRUE(division->selected);
    // An unknown text, and steps 2 and 7 here, leave the current node as it was.
    pane.Navigate(1, "no such node");
    EXPECT_EQ(t.GetCurrent(), division);
    pane.Navigate(2, "");
    pane.Navigate(7, "Europe");
    EXPECT_EQ(t.GetCurrent(), division);
    // A refill deletes the current node; the walk then starts again.
    pane.FillTree(5);
    EXPECT_EQ(t.GetCurrent(), nullptr);
    pane.Navigate(1, "Europe");
    EXPECT_EQ(t.GetCurrent(), nullptr);
}

TEST_F(TreeWindowTest, TheViewsOperationsWorkFromTheRoot) {
    // Gives the first country with divisions a cup, so the search for a competition node below has
    // something to find.
    for (int i = 0; i < world->GetCountryList().GetSize(); ++i)
        if (CCountry* c = world->GetCountry(i); c->GetDivisionCount() > 0) {
            auto cup = std::make_unique<CCup>();
            cup->m_Name = "Main Cup";
            c->GetCups().Add(std::move(cup));
            break;
        }
    pane.FillTree(5);
    // Mode 5 shows both competitions and divisions.
    pane.SetMode(5);
    CTree& t = Tree();
    CTreeNode* europe = t.GetRoot()->firstChild;
    ASSERT_NE(europe, nullptr);
    // Making level 1 selectable sets the depth to 1 and marks the federations. The root, at level
    // 0, stays unselectable.
    pane.SetSelectableLevel(1, 1, false);
    EXPECT_EQ(t.GetSelectionDepth(), 1);
    EXPECT_TRUE(europe->selectable);
    EXPECT_FALSE(t.GetRoot()->selectable);
    // false clears only the selectable flags. The call with true further down also clears disabled
    // flags.
    pane.ClearSelectable(false);
    EXPECT_FALSE(europe->selectable);
    // Competition nodes become selectable while the federations stay unselectable.
    pane.SetCompetitionsSelectable(1);
    const CTreeNode* cup = nullptr;
    // Depth first over siblings and children. It stops at the first competition node, because the
    // loop checks cup.
    std::function<void(const CTreeNode*)> findCup = [&](const CTreeNode* n) {
        for (; n && !cup; n = n->next) {
            if (n->kind == kTreeKindCompetition) cup = n;
            findCup(n->firstChild);
        }
    };
    findCup(t.GetRoot());
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->selectable);
    EXPECT_FALSE(europe->selectable);
    // This call disables europe and also the sibling after it. The later call by text with 1
    // disables only the node named "Europe".
    pane.DisableItem(europe, 0, 0, true);
    EXPECT_TRUE(europe->disabled && europe->next->disabled);
    pane.ClearSelectable(true);
    EXPECT_FALSE(europe->disabled);
    pane.SetDisabledByText("Europe", 1);
    EXPECT_TRUE(europe->disabled);
    EXPECT_FALSE(europe->next->disabled);
    europe->expanded = 1;
    pane.CollapseLevel(1);
    EXPECT_FALSE(europe->expanded);
    pane.SetItemVisible(europe, false);
    EXPECT_FALSE(europe->visible);
    // A bitmap that cannot be found makes SetBackground return false.
    EXPECT_TRUE(pane.SetBackground("gfx\\tree\\club.bmp", true, "club"));
    EXPECT_FALSE(pane.SetBackground("gfx\\tree\\nosuch.bmp", true, ""));
    pane.SetExpandLimit(false, 2);
    EXPECT_EQ(t.GetExpandLimit(), 2);
    pane.BringIntoView(nullptr);  // nothing to bring

    // Colouring a node given, or found by data and kind; nothing to find
    // colours nothing.
    CClub* club = world->GetClub(world->GetDivision(0)->GetFirstClub());
    const auto clubData = reinterpret_cast<uintptr_t>(club);
    // With a null node, the node is looked up by data and kind. Data 0, or data that matches no
    // node, finds nothing, so the call returns false and colours nothing.
    EXPECT_TRUE(pane.SetItemColour(nullptr, clubData, 0, 0x00FF00));
    CTreeNode* clubNode = pane.FindItem(clubData);
    ASSERT_NE(clubNode, nullptr);
    EXPECT_EQ(clubNode->colour, 0x00FF00u);
    EXPECT_TRUE(pane.SetItemColour(europe, 0, 0, 0x0000FF));
    EXPECT_EQ(europe->colour, 0x0000FFu);
    EXPECT_FALSE(pane.SetItemColour(nullptr, 0, 0, 0x123456));
    EXPECT_FALSE(pane.SetItemColour(nullptr, 987654321, 0, 0x123456));
    // A club's parent data is its division.
    EXPECT_EQ(pane.GetParentData(clubData), reinterpret_cast<uintptr_t>(world->GetDivision(0)));
    // The players' screens replace a club's placeholder with its players.
    pane.DeleteChildren(clubNode);
    EXPECT_EQ(clubNode->firstChild, nullptr);
    CTreeNode* player = pane.InsertItem("A. Player", 5, clubNode, 4242, 0);
    EXPECT_EQ(player->parent, clubNode);
    // Newly inserted items start out 0xFFFFFF.
    EXPECT_EQ(player->colour, 0xFFFFFFu);
    EXPECT_EQ(pane.FindItem(4242), player);
    // A selected item that goes hands the selection to the item whose
    // children went; a selection elsewhere stays where it is.
    ASSERT_NE(pane.SelectItem(4242, 0), nullptr);
    // Deleting the selected player moves the selection to clubNode, and all three globals follow
    // it.
    pane.DeleteChildren(clubNode);
    EXPECT_EQ(g_nTreeSelectionData, clubNode->data);
    EXPECT_EQ(g_nTreeSelectionKind, clubNode->kind);
    EXPECT_EQ(g_nTreeSelectionLevel, clubNode->GetLevel());
    EXPECT_TRUE(clubNode->selected);
    CTreeNode* other = pane.InsertItem("B. Player", 5, clubNode, 4343, 0);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(pane.SelectItem(europe->data, europe->kind), nullptr);
    // Europe holds the selection, so deleting clubNode's children leaves it there.
    pane.DeleteChildren(clubNode);
    EXPECT_EQ(g_nTreeSelectionData, europe->data);
}

// The tab control of the pane: its font, a change of tab reported to the
// pane, and right clicks passed to its parent in the parent's coordinates.
class TabParent : public Window {
public:
    // Each right click's point, read from l, as the parent receives it.
    std::vector<Point> rightClicks;
    intptr_t WindowProc(uint32_t msg, uintptr_t w, intptr_t l) override {
        if (msg == WM_RBUTTONDOWN) rightClicks.push_back(PointFromParam(l));
        return Window::WindowProc(msg, w, l);
    }
};

TEST_F(TreeWindowTest, TheTabControlReportsItsTabAndPassesRightClicksOn) {
    CXTabCtrl& tabs = pane.GetTabs();
    ASSERT_TRUE(tabs.IsAlive());
    EXPECT_EQ(tabs.GetItemCount(), 5);
    // The control holds its five tabs but is never shown.
    EXPECT_FALSE(tabs.IsVisible()) << "created, never shown";
    ASSERT_TRUE(tabs.GetFont());
    EXPECT_EQ(tabs.GetFont()->Requested().face, "MS Sans Serif");
    // The current tab is -1 until one is chosen.
    EXPECT_EQ(pane.GetCurrentTab(), -1);
    const Rect third = tabs.GetItemRect(2);
    // A left click 3 pixels inside the third tab's rectangle selects index 2, and the pane reports
    // the same index.
    tabs.Send(WM_LBUTTONDOWN, 1, MakePointParam(Point{third.left + 3, third.top + 3}));
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_EQ(pane.GetCurrentTab(), 2);

    TabParent holder;
    ASSERT_TRUE(holder.Create(&view, Rect{100, 40, 400, 140}, WS_CHILD | WS_VISIBLE));
    CXTabCtrl own;
    ASSERT_TRUE(own.Create(&holder, Rect{20, 10, 220, 36}, 3));
    // A right click at (5, 6) in a tab control placed at (20, 10) inside holder arrives at holder
    // as (25, 16).
    own.Send(WM_RBUTTONDOWN, 0, MakePointParam(Point{5, 6}));
    ASSERT_EQ(holder.rightClicks.size(), 1u);
    EXPECT_EQ(holder.rightClicks[0].x, 25);
    EXPECT_EQ(holder.rightClicks[0].y, 16);
    // own and holder live only in this test, so they are destroyed here, child first.
    own.Destroy();
    holder.Destroy();
}

}  // namespace
