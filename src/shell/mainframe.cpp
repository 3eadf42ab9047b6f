/*
 * Runs the main window: a centred, fixed-height frame with a status bar and a sunken edge drawn
 * around the view. The status bar has a stretching first pane and three panes filled from the
 * world data. Those three stay disabled until UpdateStatusBar clears m_bStatusBarEmpty, after
 * which the update handler widens and enables them. The full-page flag holds the width at 800 and
 * keeps OnSize from laying out again. Closing asks a yes/no question, and F1, Ctrl+F1 and Ctrl+P
 * are turned into posted commands.
 */
#include "shell/mainframe.h"

#include <algorithm>

#include "platform/gfx/system.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "shell/helpcontext.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;

namespace {
constexpr int kFrameWidth = 800;
constexpr int kFrameHeightBelowCaption = 581;
constexpr int kFrameMaxWidth = 1600;
constexpr int kFrameMinHeight = 600;
}  // namespace

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

Rect CMainFrame::InitialRect() {
    using namespace platform::gfx;
    // A 1024 x 720 area with a 20-pixel caption gives a height of 601 and the origin (112, 69).
    const int fullW = GetSystemMetrics(SM_CXFULLSCREEN);
    const int fullH = GetSystemMetrics(SM_CYFULLSCREEN);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int height = caption + kFrameHeightBelowCaption;
    return Rect::XYWH((fullW - kFrameWidth) / 2, (fullH + caption - height) / 2, kFrameWidth, height);
}

bool CMainFrame::CreateMainFrame(std::string title) {
    return CreateFrame(std::move(title), InitialRect(), WS_CAPTION | WS_VISIBLE);
}

int CMainFrame::OnCreate() {
    // Without a status bar the frame answers -1 and the progress control is never created.
    if (!m_wndStatusBar.CreateBar(this)) {
        platform::Trace("Failed to create status bar\n");
        return -1;
    }
    m_wndStatusBar.SetIndicators({ID_SEPARATOR, kPaneIds[0], kPaneIds[1], kPaneIds[2]});
    // Pane 0 takes whatever width is left. The three data panes start disabled at zero width.
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
    for (size_t i = 0; i < 3; ++i) m_wndStatusBar.SetPaneInfo(i + 1, kPaneIds[i], SBPS_DISABLED, 0);
    m_wndStatusBar.SetUpdateHandler(
        [this](size_t index, uint32_t, StatusBar::PaneUpdate& u) { OnUpdatePane(index, u); });
    SetStatusBarWindow(&m_wndStatusBar);
    m_wndProgress.CreateProgress(this, {0, 0, 0, 0}, 0, 0);
    return 0;
}

void CMainFrame::OnUpdatePane(size_t index, StatusBar::PaneUpdate& u) {
    if (index == 0) {
        u.enabled = true;
        return;
    }
    // Until UpdateStatusBar has run, the handler leaves the data panes as they are.
    if (m_bStatusBarEmpty == 0) {
        // A hundred pixels at least, more for a name that needs it: a long
        // club's name is read whole, not cut short.
        const int width = std::max(kPaneWidth, MeasureText(m_wndStatusBar.GetPaneText(index)) + 2);
        m_wndStatusBar.SetPaneInfo(index, kPaneIds[index - 1], SBPS_NORMAL, width);
        u.enabled = true;
    }
}

void CMainFrame::UpdateStatusBar() {
    m_bStatusBarEmpty = 0;
    std::string texts[3];
    // With no world data, all three panes get empty text.
    if (CWorldData* world = GetWorldData()) {
        texts[0] = world->GetCurrentManagerName();
        texts[1] = world->GetCurrentClubName();
        texts[2] = world->GetDateText();
    }
    for (size_t i = 0; i < 3; ++i) m_wndStatusBar.SetPaneText(i + 1, texts[i]);
}

void CMainFrame::ResetStatusBar() {
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
    for (size_t i = 0; i < 3; ++i) {
        m_wndStatusBar.SetPaneInfo(i + 1, kPaneIds[i], SBPS_DISABLED, 0);
        m_wndStatusBar.SetPaneText(i + 1, "");
    }
}

void CMainFrame::SetFullPage(uint8_t flag) {
    // The flag is stored before RecalcLayout so that the new layout sees it.
    m_bFullPage = flag;
    RecalcLayout();
    SyncBackend();
}

void CMainFrame::ResizeTo800x600() {
    Rect r = WindowRect();
    // Keeps the top-left corner and sets the size to 800 by 600.
    Move(Rect::XYWH(r.left, r.top, kFrameWidth, kFrameMinHeight));
}

void CMainFrame::OnGetMinMaxInfo(MinMaxInfo& info) {
    info.minTrack = {kFrameWidth, kFrameMinHeight};
    // The height is fixed at 600. The width can grow to 1600 only when full-page mode is off.
    info.maxTrack = {m_bFullPage ? kFrameWidth : kFrameMaxWidth, kFrameMinHeight};
}

void CMainFrame::OnSize(int cx, int cy) {
    // In full-page mode the layout stays as it is; only the backend hears.
    if (m_bFullPage) {
        SyncBackend();
        return;
    }
    FrameWindow::OnSize(cx, cy);
}

void CMainFrame::OnPaint(const PaintContext& pc) {
    // The sunken edge the view's client sits in.
    if (Window* view = ActiveView()) {
        Rect v = view->WindowRect();
        auto sys = [](int i) { return platform::gfx::ToPixel(platform::gfx::GetSysColor(i)); };
        // Two-pixel sunken edge: the outer top and left are in shadow and the inner ones dark,
        // while the outer bottom and right are highlighted and the inner ones drawn in the face
        // colour.
        const uint32_t shadow = sys(platform::gfx::COLOR_3DSHADOW), dark = sys(platform::gfx::COLOR_3DDKSHADOW),
                       light = sys(platform::gfx::COLOR_3DHIGHLIGHT), face = sys(platform::gfx::COLOR_3DFACE);
        pc.Line({v.left, v.top}, {v.right - 1, v.top}, shadow);
        pc.Line({v.left, v.top}, {v.left, v.bottom - 1}, shadow);
        pc.Line({v.left + 1, v.top + 1}, {v.right - 2, v.top + 1}, dark);
        pc.Line({v.left + 1, v.top + 1}, {v.left + 1, v.bottom - 2}, dark);
        pc.Line({v.left, v.bottom - 1}, {v.right - 1, v.bottom - 1}, light);
        pc.Line({v.right - 1, v.top}, {v.right - 1, v.bottom - 1}, light);
        pc.Line({v.left + 1, v.bottom - 2}, {v.right - 2, v.bottom - 2}, face);
        pc.Line({v.right - 2, v.top + 1}, {v.right - 2, v.bottom - 2}, face);
    }
}

void CMainFrame::OnClose() {
    const int answer = UserMessageBoxEx(787, kBoxExYesNo, 0, platform::LoadString(487), platform::LoadString(486), "",
                                        kNoPicture, 0, kNoTrophy, kDivisionTrophy);
    // Only a No answer keeps the window; any other answer destroys it.
    if (answer == kAnswerNo) return;
    Destroy();
}

void CMainFrame::HideTreeTitleTip() {
    if (auto* view = dynamic_cast<CBrixholmView*>(ActiveView())) view->HideTreeTitleTip();
}

void CMainFrame::OnKillFocus(Window*) {
    // Tips are hidden only while a game is in progress.
    if (g_bGameInProgress) HideTreeTitleTip();
}

// A box or a waiting page disables the frame: a tip of the navigator's,
// the tool bar's or the page's would stand over it until the pointer moved.
void CMainFrame::OnEnable(bool enabled) {
    if (enabled) return;
    if (auto* view = dynamic_cast<CBrixholmView*>(ActiveView())) view->HideTips();
}

void CMainFrame::OnHelp() {
    HelpModes modes;
    int context;
    // When no help modes are available, the context is the screen id plus one.
    if (QueryHelpModes(modes)) context = HelpContextFor(GetCurrentScreenId(), modes);
    else context = GetCurrentScreenId() + 1;
    ShowHelp(static_cast<uint32_t>(context));
}

bool CMainFrame::OnFrameCommand(uint32_t id, uint32_t) {
    if (id == ID_HELP) {
        OnHelp();
        return true;
    }
    // kEmptyCommand32835 is claimed here with nothing done; any other unknown id goes unhandled.
    return id == kEmptyCommand32835;
}

bool CMainFrame::PreTranslateKey(uint32_t msg, uint32_t vk) {
    // The frame's accelerators: F1 for help, Ctrl+F1 for the about box,
    // Ctrl+P to print the page on display.
    if (msg != WM_KEYDOWN) return false;
    const bool ctrl = Ui::Get().IsKeyDown(VK_CONTROL);
    if (vk == 'P' && ctrl) {
        // Posted with notification code 1, the value Windows gives accelerators, so the command
        // runs after this key has been processed.
        Post(WM_COMMAND, MakeWParam(CBrixholmView::kPrintCommand, 1), 0);
        return true;
    }
    if (vk != VK_F1) return false;
    // Ctrl+F1 opens the about box, and plain F1 or any other modifier opens help.
    Post(WM_COMMAND, MakeWParam(ctrl ? ID_APP_ABOUT : ID_HELP, 1), 0);
    return true;
}
