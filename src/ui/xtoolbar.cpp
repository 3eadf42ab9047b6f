/*
 * Draws the view's button bar from a background strip and each button's highlighted, alternative
 * and disabled pictures, composing into m_Composition and copying the clip to the screen.
 * SetButtons loads a layout from ToolBarLayout and adds one hot spot per record in order, so a
 * hot-spot index, a button index and an index into the picture, path and command arrays are the
 * same number. The bar asks its parent view whether it is held and whether today is a match day;
 * on a match day day buttons 13 and 14 show pictures 17 and 18. A click posts the button's command
 * to the main window, and the back menu and history commands go to the view.
 */
#include "ui/xtoolbar.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/menu.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;

namespace {

constexpr int kSampleHover = 4;
constexpr int kSamplePress = 2;
constexpr int kSampleDisabled = 3;

struct LayoutRow {
    uint32_t command;
    const char* name;
    Rect rect;
};

// The view's two layouts: the nine sections (or shortcuts), then the small
// buttons, the day buttons and the match buttons in the day buttons' places.
constexpr LayoutRow kLayouts[2][19] = {
    {{19410, "manager", {119, 10, 183, 64}},   {19411, "squad", {184, 10, 248, 64}},
     {19412, "club", {249, 10, 313, 64}},      {19413, "player", {314, 10, 378, 64}},
     {19414, "finance", {379, 10, 443, 64}},   {19415, "fixtures", {444, 10, 508, 64}},
     {19416, "info", {509, 10, 573, 64}},      {19417, "news", {574, 10, 638, 64}},
     {19418, "discip", {639, 10, 703, 64}},    {19419, "options", {14, 10, 42, 36}},
     {19420, "back", {14, 37, 42, 64}},        {19421, "load", {43, 10, 71, 36}},
     {19422, "help", {72, 37, 97, 64}},        {19423, "nextday", {725, 10, 779, 36}},
     {19424, "skip", {725, 37, 779, 64}},      {19425, "forward", {43, 37, 71, 64}},
     {19426, "nextmanager", {72, 10, 97, 36}}, {19430, "match", {725, 10, 779, 36}},
     {19431, "results", {725, 37, 779, 64}}},
    {{19432, "nsquad", {121, 11, 180, 66}},    {19433, "tactics", {186, 11, 245, 66}},
     {19434, "physio", {251, 11, 310, 66}},    {19435, "kiteditor", {316, 11, 375, 66}},
     {19436, "mom", {380, 11, 439, 66}},       {19437, "topscorers", {446, 11, 505, 66}},
     {19438, "cupfixtures", {511, 11, 570, 66}}, {19439, "playerdisc", {576, 11, 635, 66}},
     {19440, "reftables", {641, 11, 700, 66}}, {19419, "options", {8, 9, 33, 37}},
     {19420, "back", {8, 40, 33, 67}},         {19421, "load", {37, 9, 62, 37}},
     {19422, "help", {66, 40, 91, 67}},        {19423, "nextday", {730, 10, 785, 36}},
     {19424, "skip", {730, 40, 785, 66}},      {19425, "forward", {37, 40, 62, 67}},
     {19426, "nextmanager", {66, 10, 91, 37}}, {19430, "match", {730, 10, 785, 36}},
     {19431, "results", {730, 40, 785, 66}}},
};

// The four buttons that get a lo_ picture; DrawButton shows it for buttons 13 and 14 when enabled
// and not hovered.
bool HasAlternative(int button) { return button == 13 || button == 14 || button == 17 || button == 18; }

// The commands of the section menus that the view handles before anyone else.
bool ForwardedToView(uint32_t id) {
    // OnCommand sends a command in these ranges to the view first and then reports it handled.
    return (id >= 32775 && id <= 32786) || (id >= 32788 && id <= 32792) || (id >= 32795 && id <= 32826) ||
           id == 32828 || id == 32829 || id == 32831 || id == 32834 || (id >= 32837 && id <= 32841) ||
           id == 32859 || id == 32977 || id == 33217 || id == 33218;
}

}  // namespace

std::vector<ToolBarButton> ToolBarLayout(int set) {
    std::vector<ToolBarButton> out;
    // Set 1 picks the second layout; any other value picks the first.
    const int s = set == 1 ? 1 : 0;
    for (int i = 0; i < 19; ++i) {
        const LayoutRow& row = kLayouts[s][i];
        ToolBarButton b;
        // Paths come from the row's name: nextday gives gfx\toolbar\hi_nextday.bmp,
        // dis_nextday.bmp and, as one of the four with an alternative, lo_nextday.bmp.
        b.highlighted = std::string("gfx\\toolbar\\hi_") + row.name + ".bmp";
        b.disabled = std::string("gfx\\toolbar\\dis_") + row.name + ".bmp";
        if (HasAlternative(i)) b.alternative = std::string("gfx\\toolbar\\lo_") + row.name + ".bmp";
        b.command = row.command;
        b.rect = row.rect;
        out.push_back(b);
    }
    return out;
}

CXToolBar::CXToolBar() {
    // Every command stays all bits set until SetButtons fills it.
    m_Commands.fill(static_cast<uint32_t>(-1));
    SetMenuIndex(-2);
}

CXToolBar::~CXToolBar() = default;

bool CXToolBar::Create(Window* parent, const Rect& rect) {
    return Window::Create(parent, rect, WS_CHILD, 0, "Toolbar");
}

void CXToolBar::SetButtons(const std::string& strip, const ToolBarButton* records, int count) {
    // The arrays are made once for nineteen buttons; a longer layout would
    // write past them.
    count = std::clamp(count, 0, kMaxButtons);
    m_Background.Load(strip);
    m_Composition = m_Background.GetSurface();
    m_bCreated = 1;
    // The last two records are counted out: with nineteen records, 17 buttons take states and are
    // drawn in OnPaint's loop, while records 17 and 18 still get pictures, commands and hot spots
    // and serve as the day buttons' match pictures. Fewer than two records give no buttons.
    m_nButtonCount = std::max(count - 2, 0);
    for (int i = 0; i < m_nButtonCount; ++i) m_States[i] = 1;
    // The new layout's spots replace the old ones, so a spot's index stays
    // its button's.
    RemoveAllHotSpots();
    for (int i = 0; i < count; ++i) {
        const ToolBarButton& r = records[i];
        m_Highlighted[i].Load(r.highlighted);
        // An alternative path of at most one character clears the picture instead of loading it.
        if (r.alternative.size() > 1)
            m_Alternative[i].Load(r.alternative);
        else
            m_Alternative[i].Clear();
        m_Disabled[i].Load(r.disabled);
        // The highlighted path is kept so a press can reload the picture.
        m_Paths[i] = r.highlighted;
        m_Commands[i] = r.command;
        AddHotSpot(r.rect, kSpotToolTip | kSpotHover, r.command);
    }
    if (IsAlive()) {
        Invalidate(false);
        UpdateNow();
    }
}

bool CXToolBar::SetButtonState(int button, uint8_t state) {
    // Indices up to m_nButtonCount inclusive are accepted, so state 17, which OnPaint reads, can
    // be set here though SetAllButtonStates stops before it.
    if (button < 0 || button > m_nButtonCount || button >= kMaxButtons) return false;
    m_States[button] = state;
    if (IsAlive()) Invalidate(false);
    return true;
}

void CXToolBar::SetAllButtonStates(uint8_t state) {
    for (int i = 0; i < m_nButtonCount; ++i) m_States[i] = state;
    if (IsAlive()) Invalidate(false);
}

bool CXToolBar::GetButtonState(int button) const { return GetState(button) != 0; }

uint8_t CXToolBar::GetState(int button) const {
    if (button < 0 || button >= kMaxButtons) return 0;
    // The view knows whether a command of the bar can run now; the states
    // the pages set stay, and show again once it can.
    Window* view = Parent();
    if (view && view->Send(ui::kMsgToolBarHeld) != 0) return 0;
    return m_States[button];
}

int CXToolBar::PictureOf(int button) const {
    // Only 13 and 14 change: they draw as 17 and 18 when the view answers 1 to kMsgIsMatchDay; any
    // other answer, or no view, keeps them.
    if (button != 13 && button != 14) return button;
    // The view knows whether the current manager plays today.
    Window* view = Parent();
    return view && view->Send(ui::kMsgIsMatchDay) == 1 ? button + 4 : button;
}

void CXToolBar::DrawButton(Canvas& dc, int button) {
    Rect r;
    // The hot spot's rect is the button's place; a button without a spot draws nothing.
    if (!GetHotSpotRect(button, &r)) return;
    const int pic = PictureOf(button);
    const auto key = platform::gfx::kKeyColourRef;
    const uint8_t state = GetState(button);
    // State 2 always draws highlighted and state 1 only while hovered; any other state, including
    // the 0 of a held bar, draws disabled. An enabled unhovered button shows the background strip,
    // except the day buttons, which show their lo_ picture.
    if (state == 2 || (state == 1 && m_Hover[button])) {
        m_Highlighted[pic].DrawTransparent(dc, r.left, r.top, key);
    } else if (state == 1) {
        if (button == 13 || button == 14)
            m_Alternative[pic].DrawTransparent(dc, r.left, r.top, key);
        else
            dc.BitBlt(r.left, r.top, r.Width(), r.Height(), m_Background.GetSurface(), r.left, r.top);
    } else {
        m_Disabled[pic].DrawTransparent(dc, r.left, r.top, key);
    }
}

void CXToolBar::ShowButton(int button) {
    // Redraws one button into the composition and pushes only its rect to the screen.
    if (m_Composition.IsEmpty() || button < 0 || button >= kMaxButtons) return;
    Rect r;
    if (!GetHotSpotRect(button, &r)) return;
    Canvas dc(m_Composition);
    DrawButton(dc, button);
    if (IsAlive()) {
        InvalidateRect(r, false);
        UpdateNow();
    }
}

void CXToolBar::OnPaint(const PaintContext& pc) {
    if (m_Composition.IsEmpty()) return;
    {
        Canvas dc(m_Composition);
        const Rect box = pc.clip;
        // Only the clip is reset to the strip; then every button whose look differs from the strip
        // is drawn over it.
        dc.BitBlt(box.left, box.top, box.Width(), box.Height(), m_Background.GetSurface(), box.left, box.top);
        // A hovered button keeps its look through a repaint.
        for (int i = 0; i < m_nButtonCount; ++i)
            if (GetState(i) != 1 || m_Hover[i]) DrawButton(dc, i);
        // Buttons 13 and 14 are drawn once more, after the loop, whenever state 17 is nonzero.
        if (GetState(17) != 0) {
            DrawButton(dc, 13);
            DrawButton(dc, 14);
        }
    }
    Canvas out = pc.MakeCanvas();
    out.BitBlt(pc.clip.left, pc.clip.top, pc.clip.Width(), pc.clip.Height(), m_Composition, pc.clip.left,
               pc.clip.top);
}

bool CXToolBar::OnHotSpotEnter(int index) {
    if (index < 0 || index >= kMaxButtons) return false;
    // The hover sample plays only for an enabled button; the return says whether the button is
    // active now.
    if (GetState(index) == 1) PlaySample(kSampleHover, 0);
    m_Hover[index] = 1;
    ShowButton(index);
    return GetState(index) != 0;
}

bool CXToolBar::OnHotSpotLeave(int index) {
    if (index < 0 || index >= kMaxButtons) return false;
    m_Hover[index] = 0;
    ShowButton(index);
    return true;
}

void CXToolBar::OnLButtonDown(uint32_t flags, Point pt) {
    int i = HotSpotFromPoint(&pt);
    if (i < 0) return;
    SetHoverIndex(&i);
    // The button acted on is the first with its hover flag set, so a press while no spot has been
    // entered does nothing here.
    int hovered = -1;
    for (int b = 0; b < kMaxButtons && hovered < 0; ++b)
        if (m_Hover[b]) hovered = b;
    if (GetHoverIndex() >= 0 && hovered >= 0) {
        if (GetState(hovered) != 0) {
            // Pressed on a match day, the day buttons show the match picture
            // their hover showed.
            const int pic = PictureOf(hovered);
            m_Highlighted[pic].Load(m_Paths[pic]);
            ShowButton(hovered);
            // The command is posted, so it runs after this handler returns, and it is the pressed
            // button's own command rather than its picture's.
            if (Window* main = Ui::Get().MainWindow()) main->Post(WM_COMMAND, m_Commands[hovered], 0);
            PlaySample(kSamplePress, 0);
        } else {
            PlaySample(kSampleDisabled, 0);
        }
    }
    // The base handler runs for every press on a spot, enabled or not.
    CXWnd::OnLButtonDown(flags, pt);
}

std::string CXToolBar::GetItemText(uint32_t id) { return platform::LoadString(id); }

bool CXToolBar::GetToolTipText(int index, std::string& text) {
    if (index < 0 || index >= kMaxButtons) return false;
    // The tip follows the picture, so a day button on a match day shows the match button's tip;
    // only the text after the first newline is used, or the whole string when it has none.
    const std::string& s = platform::LoadString(m_Commands[PictureOf(index)]);
    const size_t nl = s.find('\n');
    text = nl == std::string::npos ? s : s.substr(nl + 1);
    return true;
}

bool CXToolBar::GetHotSpotMenu(int index, int* menuIndex) {
    // The nine sections map to menus 2 to 10 and later buttons skip two more, so button 9 gives
    // 13; the return says whether the button is active now.
    if (index < 0 || index >= kMaxButtons || !menuIndex) return false;
    *menuIndex = index <= 8 ? index + 2 : index + 4;
    return GetState(index) != 0;
}

namespace {

// The view's history; false when the view keeps none.
bool HistoryOf(Window* view, ui::HistoryTitles& out) {
    return view && view->Send(ui::kMsgGetHistory, reinterpret_cast<uintptr_t>(&out)) != 0;
}

}  // namespace

bool CXToolBar::FillPopupMenu(Menu* menu, int menuIndex) {
    // Only the back menu is filled; a view without history leaves it empty but still counts as
    // handled.
    if (menuIndex != kBackMenu || !menu) return false;
    ui::HistoryTitles history;
    if (!HistoryOf(Parent(), history)) return true;
    const int last = static_cast<int>(history.titles.size()) - 1;
    // Lists at most the eight newest entries, newest first, with the current one checked; each
    // entry's command is kHistoryCommand plus its index.
    for (int i = last; i >= 0 && i > last - 8; --i) {
        const uint32_t flags = MF_STRING | (i == history.current ? MF_CHECKED : 0);
        menu->Append(flags, kHistoryCommand + static_cast<uint32_t>(i), history.titles[static_cast<size_t>(i)]);
    }
    return true;
}

bool CXToolBar::OnCommand(uint32_t id, uint32_t code, Window* control) {
    Window* parent = Parent();
    if (!parent) return false;
    // Forwarded commands reach the view first and are reported handled at the end unless a history
    // case below takes them; 32786 is both forwarded and the step back.
    if (ForwardedToView(id)) parent->Send(WM_COMMAND, MakeWParam(id, code), reinterpret_cast<intptr_t>(control));
    ui::HistoryTitles history;
    const bool hasHistory = HistoryOf(parent, history);
    // A history command carries its entry's index as its offset from kHistoryCommand, up to 0x64.
    if (id >= kHistoryCommand && id <= kHistoryCommand + 0x64) {
        parent->Send(ui::kMsgGoHistory, id - kHistoryCommand, 0);
        return true;
    }
    // Back moves to the entry before the current one and does nothing at the first; forward below
    // stops at the last.
    if (id == 32786 && hasHistory && history.current >= 1) {
        parent->Send(ui::kMsgGoHistory, static_cast<uintptr_t>(history.current - 1), 0);
        return true;
    }
    if (id == 32787 && hasHistory && history.current < static_cast<int>(history.titles.size()) - 1) {
        parent->Send(ui::kMsgGoHistory, static_cast<uintptr_t>(history.current + 1), 0);
        return true;
    }
    return ForwardedToView(id);
}
