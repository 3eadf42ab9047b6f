/*
 * Builds and drives the navigator pane: a tab strip above a CNavigatorTree filled from the world
 * data with federations, their cups, followed countries, divisions, clubs and each country's
 * competitions. Each node's data is a pointer to its world record, and a kind byte marks
 * competitions apart from other records. SetMode refills the tree only when the wanted fill
 * differs from m_nCurrentFill, then chooses which competition and division nodes show. The
 * selection is mirrored in g_nTreeSelectionLevel, g_nTreeSelectionData and g_nTreeSelectionKind:
 * FillTree and SetMode reset it, and SelectItem and DeleteChildren update it. The tree's
 * selection, expand and collapse notices, and the tree-side command, go on to the parent window.
 */
#include "shell/gameui/treewindow.h"

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/menu.h"
#include "platform/window/ui.h"
#include "shell/screenglobals.h"
#include "shell/soundengine.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/charityshield.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;

namespace {

// The order fixes the icon indices passed to InsertItem: 3 division, 4 club, 5 player, 6 cup, 7
// fed_cup, and 1 and 8 to 11 for the federations in FillWorld. Country flags added by
// AddFederation follow these twelve, as kFirstFlagIcon = 12 in the header expects.
constexpr const char* kIcons[12] = {"world", "europe", "restofworld", "division", "club", "player",
                                    "cup",   "fed_cup", "americas",   "afc",      "caf",  "ofc"};
// A node's colour is white unless it is the human manager's club, which AddFederation gives
// kTreeYellow. ColourVacantClubs can also paint nodes, and kTreeYellow is also the tree's disabled
// colour.
constexpr uint32_t kTreeWhite = 0xFFFFFF;
constexpr uint32_t kTreeYellow = 0x00FFFF;

// The current human manager's club, or -1.
int HumanClub(CWorldData* w) {
    // Gives -1 when no game is in progress, when there is no world, when there is no current user,
    // or when the user's manager index is negative.
    if (!g_bGameInProgress || !w) return -1;
    CHumanManager* user = w->GetCurrentUser();
    if (!user || user->GetManagerIndex() < 0) return -1;
    CManager* m = w->GetManager(user->GetManagerIndex());
    return m ? m->GetClubIndex() : -1;
}

}  // namespace

CTreeWindow::CTreeWindow() {
    // The five captions match the five tabs that OnCreate inserts.
    for (size_t i = 0; i < m_Captions.size(); ++i) m_Captions[i] = "Tab " + std::to_string(i + 1);
    SetMenuIndex(0);
}

CTreeWindow::~CTreeWindow() = default;

bool CTreeWindow::Create(Window* parent, const Rect& rect, uint32_t id) {
    return Window::Create(parent, rect, WS_CHILD | WS_VISIBLE, id, "Tree Window");
}

void CTreeWindow::AddIcons() {
    // Clearing first means each call starts the list again from the twelve icons of kIcons, in
    // order, before any flags are added by a new fill.
    m_Tree.ClearIcons();
    for (const char* name : kIcons) m_Tree.AddIcon(std::string("gfx\\tree\\icons\\") + name + ".bmp");
}

int CTreeWindow::OnCreate() {
    const Rect c = ClientRect();
    // A tab change goes to SetCurrentTab, which refuses any index outside 0 to 4.
    m_Tabs.SetOnSelChange([this](int tab) { SetCurrentTab(tab); });
    // The captions are inserted only when the tab control is created.
    if (m_Tabs.Create(this, Rect{0, 1, c.right, 26}, 1))
        for (int i = 0; i < 5; ++i) m_Tabs.InsertItem(i, m_Captions[static_cast<size_t>(i)]);
    m_Tree.SetBackground("gfx\\tree\\intro.bmp", true, "");
    AddIcons();
    m_Tree.m_crLine = kTreeWhite;
    // Selected text draws in colour 0. Disabled rows draw in the same colour as the human club.
    m_Tree.m_crSelectedText = 0;
    m_Tree.m_crSelectedBack = 0x80FFFF;
    m_Tree.m_crDisabled = kTreeYellow;
    m_Tree.SetFont("Arial Narrow", 10, true, false, false);
    // The tree takes the rect that Refresh later restores: from y = 1 down to the bottom of the
    // client area, at full width.
    m_Tree.Create(Rect{0, 1, c.right, c.bottom}, this, 1);
    // The root node takes a string id for its text, as AddFederation's nodes do, with icon 0 and
    // kind kTreeKindRoot. The federations hang under it.
    m_Tree.InsertItem(805, 0, nullptr, 0, kTreeKindRoot, kTreeWhite);
    return 0;
}

void CTreeWindow::Refresh() {
    // Does nothing while the tree window is not alive.
    if (!m_Tree.IsAlive()) return;
    const Rect c = ClientRect();
    m_Tree.Move(Rect{0, 1, c.right, c.bottom}, true);
    m_Tree.Invalidate(false);
}

void CTreeWindow::OnSize(int cx, int cy) {
    Refresh();
    // The tree is refitted to the new client size before the base class handles the size change.
    CXWnd::OnSize(cx, cy);
}

void CTreeWindow::OnKillFocus(Window* next) {
    CXWnd::OnKillFocus(next);
    // A title tip shown over a row would otherwise stay on screen after the focus leaves.
    m_Tree.HideTitleTip();
}

CTreeNode* CTreeWindow::InsertItem(const std::string& text, int icon, CTreeNode* parent, uintptr_t data,
                                   uint8_t kind) {
    // Every node inserted through this wrapper starts white.
    return m_Tree.InsertItem(text, icon, parent, data, kind, kTreeWhite);
}

namespace {

// Only the descendants of the node are checked, not the node itself. A null node gives false, and
// the search goes through the whole subtree.
bool HoldsSelection(const CTreeNode* node) {
    for (const CTreeNode* c = node ? node->firstChild : nullptr; c; c = c->next)
        if ((c->data == g_nTreeSelectionData && c->kind == g_nTreeSelectionKind) || HoldsSelection(c)) return true;
    return false;
}

}  // namespace

void CTreeWindow::DeleteChildren(CTreeNode* node) {
    // A selection among the items that go would leave the pages reading a
    // record the tree no longer offers (a cup group's round read as a
    // division): it moves up to the item whose children go.
    const bool selectionGoes = g_nTreeSelectionData != 0 && HoldsSelection(node);
    // Redraw stays off until both the deletion and the new selection are done, so no frame shows
    // the tree without a selection.
    m_Tree.SetRedraw(false);
    m_Tree.DeleteChildren(node);
    if (selectionGoes && node) {
        g_nTreeSelectionLevel = node->GetLevel();
        g_nTreeSelectionData = node->data;
        g_nTreeSelectionKind = node->kind;
        m_Tree.SelectItem(node->data, node->kind);
    }
    m_Tree.SetRedraw(true);
}

// Any kind from 0 to 5 clears the root's children and reloads the icons. Only kind 5 builds the
// world and records fill 5; kind 3 records fill 3 with only the root left; kinds 0, 1, 2 and 4
// leave m_nCurrentFill as it was. Kinds outside 0 to 5 change nothing in the tree, but they still
// reset the selection.
void CTreeWindow::FillTree(int kind) {
    Ui& ui = Ui::Get();
    // The tree stays hidden and unpainted for the whole fill. EndWaitCursor at the end pairs with
    // this call.
    ui.BeginWaitCursor();
    m_Tree.SetRedraw(false);
    m_Tree.Show(false);
    if (kind >= 0 && kind <= 5) {
        CTreeNode* root = m_Tree.GetRoot();
        if (root && root->firstChild) m_Tree.DeleteChildren(root);
        AddIcons();
        m_Tree.UpdateScrollBar(true);
        if (kind == 5) {
            FillWorld();
            m_nCurrentFill = 5;
        } else if (kind == 3) {
            m_nCurrentFill = 3;
        }
    }
    CTreeNode* root = m_Tree.GetRoot();
    // After any fill the selection points at the root level with data 0. Its kind is the root's
    // kind, or 255 when there is no root.
    g_nTreeSelectionLevel = 0;
    g_nTreeSelectionData = 0;
    g_nTreeSelectionKind = root ? root->kind : 255;
    m_Tree.SetRedraw(true);
    m_Tree.Show(true);
    m_Tree.Invalidate(false);
    ui.EndWaitCursor();
}

// These are federations 0, 2, 3, 4 and 5, in that order under the root. Index 1 is not added. The
// icons are world and the four federation icons of kIcons.
void CTreeWindow::FillWorld() {
    AddFederation(0, 784, 1);
    AddFederation(2, 1083, 8);
    AddFederation(3, 1084, 9);
    AddFederation(4, 1085, 10);
    AddFederation(5, 1086, 11);
}

void CTreeWindow::AddFederation(int federation, unsigned textId, int icon) {
    CWorldData* w = GetWorldData();
    CFederation* fed = w ? w->GetFederation(federation) : nullptr;
    // With no world, or no federation at that index, nothing is added.
    if (!fed) return;
    // The federation node has kind 0. Its federation cups come first under it, with the fed_cup
    // icon and kind kTreeKindCompetition, and the countries follow.
    CTreeNode* fedNode = m_Tree.InsertItem(textId, icon, m_Tree.GetRoot(),
                                           reinterpret_cast<uintptr_t>(fed), 0, kTreeWhite);
    for (int i = 0; i < fed->GetCupCount(); ++i)
        if (CFederationCup* cup = fed->GetCup(i))
            m_Tree.InsertItem(cup->m_Name, 7, fedNode, reinterpret_cast<uintptr_t>(cup),
                              kTreeKindCompetition, kTreeWhite);
    // The human club is looked up once per federation. Its club node is drawn yellow.
    const int human = HumanClub(w);
    for (int i = 0; i < fed->GetCountryCount(); ++i) {
        CCountry* country = w->GetCountry(static_cast<int>(fed->GetCountryIndex(i)));
        // Countries without a division, and countries whose follow level is kNotFollowed, get no
        // node.
        if (!country || country->GetDivisionCount() < 1 || country->GetFollowLevel() == kNotFollowed) continue;
        // Each country adds its own flag icon, named from its third name, and the returned index
        // becomes that node's icon. Flags pile up until the next AddIcons.
        const int flag = m_Tree.AddIcon(std::string("gfx\\tree\\flags\\") + std::string(country->GetThirdName()) + ".bmp");
        CTreeNode* cNode = m_Tree.InsertItem(country->GetName(), flag, fedNode,
                                             reinterpret_cast<uintptr_t>(country), 0, kTreeWhite);
        for (int d = 0; d < country->GetDivisionCount(); ++d) {
            CDivision* div = country->GetDivision(d);
            if (!div) continue;
            CTreeNode* dNode = m_Tree.InsertItem(div->GetName(), 3, cNode,
                                                 reinterpret_cast<uintptr_t>(div), 0, kTreeWhite);
            for (int k = 0; k < div->GetClubCount(); ++k) {
                // A division's clubs are consecutive in the world's club list, starting at
                // GetFirstClub. The index found there is compared with HumanClub's index.
                const int index = div->GetFirstClub() + k;
                CClub* club = w->GetClub(index);
                if (!club) continue;
                CTreeNode* clubNode =
                    m_Tree.InsertItem(club->GetName(), 4, dNode, reinterpret_cast<uintptr_t>(club),
                                      0, index == human ? kTreeYellow : kTreeWhite);
                // A club whose first player slot is not kEmptySlot gets a single child with the
                // text "empty", data 0 and kind kTreeKindRoot. A club whose first slot is empty
                // gets no children.
                if (club->GetPlayerId(0) != kEmptySlot)
                    m_Tree.InsertItem("empty", 5, clubNode, 0, kTreeKindRoot, kTreeWhite);
            }
        }
        // The country's cups, its charity shield and its play-offs all sit under the country with
        // the cup icon, as competitions.
        for (auto& cup : country->GetCups())
            m_Tree.InsertItem(cup->m_Name, 6, cNode, reinterpret_cast<uintptr_t>(cup.get()),
                              kTreeKindCompetition, kTreeWhite);
        // Converting to CCup* before casting to an integer stores the CCup base's address. Data
        // read back as CCup* then points at the cup part of a shield or play-off.
        if (CCharityShield* shield = country->GetCharityShield())
            m_Tree.InsertItem(shield->m_Name, 6, cNode,
                              reinterpret_cast<uintptr_t>(static_cast<CCup*>(shield)),
                              kTreeKindCompetition, kTreeWhite);
        for (int p = 0; p < country->GetPlayOffs().GetSize(); ++p)
            if (CPlayOff* po = country->GetPlayOff(p))
                m_Tree.InsertItem(po->m_Name, 6, cNode,
                                  reinterpret_cast<uintptr_t>(static_cast<CCup*>(po)),
                                  kTreeKindCompetition, kTreeWhite);
    }
}

void CTreeWindow::SetMode(int mode) {
    // Modes outside 0 to 6 are ignored, and m_nMode keeps its value.
    if (mode < 0 || mode > 6) return;
    m_nMode = mode;
    // Mode 6 keeps whatever the tree holds and clears the selection. Recording fill 6 makes the
    // next other mode refill the tree.
    if (mode == 6) {
        m_Tree.Show(true);
        m_nCurrentFill = 6;
        g_nTreeSelectionLevel = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionKind = 255;
        return;
    }
    const int fill = mode == 3 ? 3 : 5;
    // The world tree is kept while switching among modes 0, 1, 2, 4 and 5; only the ShowWhere
    // flags change. Mode 3 refills with nothing but the root and stops there.
    if (m_nCurrentFill != fill) FillTree(fill);
    if (mode == 3) return;
    // Mode 2 gives competitions 1 and divisions 0. Mode 5 gives 1 and 1. Modes 0, 1 and 4 give 0
    // and 1.
    const uint8_t competitions = (mode == 2 || mode == 5) ? 1 : 0;
    const uint8_t divisions = mode == 2 ? 0 : 1;
    m_Tree.ShowWhere(0, kTreeKindCompetition, m_Tree.GetRoot(), competitions, 3, divisions);
    m_Tree.UpdateScrollBar(false);
    m_Tree.Invalidate(false);
}

CTreeNode* CTreeWindow::SelectItem(uintptr_t data, uint8_t kind) {
    CTreeNode* n = m_Tree.SelectItem(data, kind);
    // When no node matches, the selection globals keep their old values and null is returned.
    if (n) {
        g_nTreeSelectionLevel = n->GetLevel();
        g_nTreeSelectionData = n->data;
        g_nTreeSelectionKind = n->kind;
    }
    return n;
}

bool CTreeWindow::SetItemColour(CTreeNode* node, uintptr_t data, uint8_t kind, uint32_t colour) {
    // A node that is passed in is used as it is. Otherwise the node is searched for by data and
    // kind, but data and kind both zero is refused at once.
    if (!node) {
        if (!data && !kind) return false;
        node = m_Tree.FindItem(data, kind);
    }
    if (!node) return false;
    node->colour = colour;
    m_Tree.Invalidate(false);
    return true;
}

void CTreeWindow::SetCompetitionsSelectable(uint8_t value) {
    // Applies from the root, at every level (-1), to the nodes of kind kTreeKindCompetition.
    m_Tree.SetSelectableWhere(m_Tree.GetRoot(), 0, kTreeKindCompetition, -1, value);
}

void CTreeWindow::SetRootExpanded(bool expanded) {
    // Only the flag and a repaint change here. The scroll bar is not updated.
    if (CTreeNode* root = m_Tree.GetRoot()) root->expanded = expanded ? 1 : 0;
    m_Tree.Invalidate(false);
}

void CTreeWindow::ColourVacantClubs(uint32_t colour, bool reset) {
    CWorldData* w = GetWorldData();
    if (!w) return;
    const int clubs = w->GetClubList().GetSize();
    // Clubs are scanned from index 0 to the third-to-last; the last two indices of the club list
    // are not visited. Clubs that have a manager are skipped, so their nodes keep their colour.
    for (int i = 0; i + 2 < clubs; ++i) {
        CClub* club = w->GetClub(i);
        if (!club || club->HasManager()) continue;
        CTreeNode* n = m_Tree.FindItem(reinterpret_cast<uintptr_t>(club), 0);
        if (!n) continue;
        // With reset set, the club, division and country nodes go back to white whatever colour
        // was passed.
        const uint32_t c = reset ? kTreeWhite : colour;
        // The club, its division and its country: the levels below the federations.
        for (CTreeNode* p = n; p && p->GetLevel() >= 2; p = p->parent) p->colour = c;
    }
    m_Tree.Invalidate(false);
}

void CTreeWindow::Navigate(int operation, const std::string& text) {
    switch (operation) {
        // Any operation other than 0 to 3 does nothing. Operation 2 repaints only while the tree
        // is alive.
        case 0: m_Tree.SetCurrent(); break;
        case 1: m_Tree.SelectChildByText(text); break;
        case 2:
            if (m_Tree.IsAlive()) m_Tree.Invalidate(false);
            break;
        case 3: m_Tree.DeselectChildByText(text); break;
        default: break;
    }
}

bool CTreeWindow::SetCurrentTab(int index) {
    // Only 0 to 4, the five tabs, are stored; any other index leaves the current tab unchanged.
    if (index < 0 || index > 4) return false;
    m_nCurrentTab = index;
    return true;
}

bool CTreeWindow::FillPopupMenu(Menu* menu, int) {
    // Always returns true, including when no menu is given.
    if (!menu) return true;
    const int right = m_Tree.GetRightClickRow();
    if (MenuItem* it = menu->FindItem(kCmdToggleBackground))
        it->text = platform::LoadString(m_Tree.m_bShowPicture ? 374 : 375);
    if (MenuItem* it = menu->FindItem(kCmdToggleTree)) it->text = platform::LoadString(m_bTreeOnLeft ? 373 : 372);
    if (MenuItem* it = menu->FindItem(kCmdToggleShortcut)) {
        // A right-click row of -2 relabels the shortcut item. A row of -1 greys it, and any other
        // row ungreys it.
        if (right == -2) it->text = platform::LoadString(23351);
        if (right == -1)
            it->flags |= MF_GRAYED;
        else
            it->flags &= ~MF_GRAYED;
    }
    return true;
}

bool CTreeWindow::OnCommand(uint32_t id, uint32_t code, Window* control) {
    switch (id) {
        case kCmdToggleTree:
            // The view moves the pane; it hears of it as the menu's command.
            m_bTreeOnLeft = m_bTreeOnLeft ? 0 : 1;
            // The parent gets the same id, code and control, so it handles the toggle as its own
            // command. m_bTreeOnLeft has already flipped to match.
            if (Window* parent = Parent()) parent->Send(WM_COMMAND, MakeWParam(id, code), reinterpret_cast<intptr_t>(control));
            return true;
        case kCmdToggleBackground:
            m_Tree.m_bShowPicture = m_Tree.m_bShowPicture ? 0 : 1;
            m_Tree.Invalidate(false);
            return true;
        case kCmdToggleShortcut: m_Tree.ToggleShortcut(); return true;
        // Any other id returns false and is left to the caller.
        default: return false;
    }
}

intptr_t CTreeWindow::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    switch (msg) {
        // Selection plays sample 7 and then goes on like expand and collapse.
        case kMsgTreeSelected:
            PlaySample(7, 0);
            [[fallthrough]];
        case kMsgTreeExpanded:
        case kMsgTreeCollapsed:
            // The parent's answer is returned. With no parent the answer is 0.
            if (Window* parent = Parent()) return parent->Send(msg, w, l);
            return 0;
        // Message 0x5FE is answered 0 here and never reaches CXWnd.
        case 0x5FE: return 0;
        default: return CXWnd::OnMessage(msg, w, l);
    }
}
