/*
 * Runs modal dialogs and paints a progress bar. DoModal centres a popup over the main window, or
 * over the desktop when there is none, and makes it active and focused. It lets OnInitDialog veto,
 * then spins the Ui modal loop until EndDialog clears running_. Afterwards it restores the
 * previous active and focus windows if they still exist. Return, Escape and command ids 1 and 2
 * lead to OnOK or OnCancel. ProgressCtrl keeps its position between low and high and fills blocks
 * in proportion to it.
 */
#include "platform/window/dialog.h"

#include <algorithm>

#include "platform/gfx/system.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"

namespace platform::win {

namespace {
uint32_t DialogSysPixel(int index) {
    return gfx::ToPixel(gfx::GetSysColor(index));
}
}  // namespace

int Dialog::DoModal(Window* owner, Size size, std::string caption) {
    Ui& ui = Ui::Get();
    caption_ = std::move(caption);
    Rect centre{0, 0, gfx::DesktopSize().cx, gfx::DesktopSize().cy};
    if (Window* main = ui.MainWindow()) centre = main->WindowRect();
    // A 300-wide dialog over a main window spanning 0..800 gets left = 250.
    Rect r = Rect::XYWH(centre.left + (centre.Width() - size.cx) / 2, centre.top + (centre.Height() - size.cy) / 2,
                        size.cx, size.cy);
    // Every path that does not end normally returns -1.
    result_ = -1;
    if (!CreatePopup(owner, r, WS_VISIBLE)) return -1;
    // The handle is kept so a later lookup can tell whether this object still owns its window.
    WindowHandle self = Handle();
    Window* oldActive = ui.GetActiveWindow();
    Window* oldFocus = ui.GetFocus();
    ui.SetActiveWindow(this);
    ui.SetFocus(this);
    if (!OnInitDialog()) {
        Destroy();
        return -1;
    }
    // If OnInitDialog destroyed the window, the handle no longer maps to this, and the loop ends
    // at once.
    running_ = ui.FromHandle(self) == this;
    bool ended = ui.RunModalLoop(owner ? owner : ui.MainWindow(), [this] { return running_; });
    running_ = false;
    if (IsAlive()) Destroy();
    // Windows saved on entry may have been destroyed while the dialog ran, so each is checked
    // before use.
    if (oldActive && oldActive->IsAlive()) ui.SetActiveWindow(oldActive);
    if (oldFocus && oldFocus->IsAlive()) ui.SetFocus(oldFocus);
    return ended ? result_ : -1;
}

void Dialog::EndDialog(int result) {
    result_ = result;
    running_ = false;
    Ui::Get().Post(nullptr, WM_NULL, 0, 0);  // wakes the loop so it sees the end
}

bool Dialog::PreTranslateKey(uint32_t msg, uint32_t vk) {
    // Character messages for Enter (13) and Escape (27) are consumed because the key-down has
    // already acted; other characters pass on.
    if (msg != WM_KEYDOWN) return msg == WM_CHAR && (vk == 13 || vk == 27);
    if (vk == VK_RETURN) {
        OnOK();
        return true;
    }
    if (vk == VK_ESCAPE) {
        OnCancel();
        return true;
    }
    return false;
}

bool Dialog::OnCommand(uint32_t id, uint32_t code, Window*) {
    // Only button clicks with ids 1 and 2 are handled; everything else is left to the caller.
    if (code != BN_CLICKED) return false;
    if (id == 1) OnOK();
    else if (id == 2) OnCancel();
    else return false;
    return true;
}

void Dialog::OnPaint(const PaintContext& pc) {
    Rect c = ClientRect();
    pc.Fill(c, DialogSysPixel(gfx::COLOR_3DFACE));
    gfx::Canvas dc = pc.MakeCanvas();
    Rect edge = c;
    dc.DrawEdge(edge, gfx::EDGE_RAISED, gfx::BF_RECT);
    if (!caption_.empty()) {
        // The caption bar the system would have drawn round a real window.
        pc.Fill({3, 3, c.right - 3, 3 + kCaptionBar}, gfx::MakePixel(0, 0, 128));
        PaintText(pc, {7, 3, c.right - 6, 3 + kCaptionBar}, caption_, gfx::MakePixel(255, 255, 255));
    }
}

bool ProgressCtrl::CreateProgress(Window* parent, const Rect& rect, uint32_t style, uint32_t id) {
    return Create(parent, rect, style | WS_CHILD, id);
}

void ProgressCtrl::SetRange(int low, int high) {
    low_ = low;
    // high is kept at least low + 1 so the span is never zero: SetRange(5, 5) gives 5..6.
    high_ = std::max(low + 1, high);
    pos_ = std::clamp(pos_, low_, high_);
    Invalidate();
}

int ProgressCtrl::SetPos(int pos) {
    int old = pos_;
    pos_ = std::clamp(pos, low_, high_);
    if (pos_ != old) Invalidate();
    return old;
}

int ProgressCtrl::StepIt() {
    int old = pos_;
    int next = pos_ + step_;
    // With range 0..100, step 10 and pos 95, next 105 becomes 5.
    if (next > high_) next = low_ + (next - high_);  // wraps, as the control did
    pos_ = next;
    Invalidate();
    return old;
}

void ProgressCtrl::OnPaint(const PaintContext& pc) {
    Rect c = ClientRect();
    pc.Fill(c, DialogSysPixel(gfx::COLOR_3DFACE));
    gfx::Canvas dc = pc.MakeCanvas();
    Rect edge = c;
    dc.DrawEdge(edge, gfx::EDGE_SUNKEN, gfx::BF_RECT | gfx::BF_ADJUST);
    // An inner width of 200 with range 0..100 and pos 25 fills 50 pixels.
    int filled = (edge.Width() * (pos_ - low_)) / std::max(1, high_ - low_);
    // Blocks are two thirds of the height, at least 2 wide, with 2-pixel gaps; the last block is
    // cut at the filled edge.
    int block = std::max(2, edge.Height() * 2 / 3);
    for (int x = edge.left + 1; x < edge.left + filled; x += block + 2)
        pc.Fill({x, edge.top + 1, std::min(x + block, edge.left + filled), edge.bottom - 1},
                DialogSysPixel(gfx::COLOR_HIGHLIGHT));
}

}  // namespace platform::win
