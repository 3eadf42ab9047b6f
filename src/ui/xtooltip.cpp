/*
 * Draws a one-line tip as a pop-up of the owner's top-level window, placed under a screen point
 * and held inside that window's client area. The owner calls Show and Hide. Show repaints only
 * when the text changes and moves only when the rectangle changes. Mouse presses and releases on
 * the tip are converted through screen coordinates into the owner's client coordinates and sent on
 * to it. A press hides the tip first.
 */
#include "ui/xtooltip.h"

#include "platform/gfx/canvas.h"
#include "platform/trace.h"
#include "platform/window/ui.h"

using namespace platform::win;

// A null owner gets no window, so Show later finds nothing to show and returns early.
bool CXToolTip::Create(Window* owner) {
    if (!owner) {
        platform::Trace("CXToolTip: no owner\n");
        return false;
    }
    m_pOwner = owner;
    SetClassStyle(CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS);
    return CreatePopup(owner->TopLevel(), Rect{0, 0, 0, 0}, WS_POPUP);
}

// A function-local static: the font is created on the first call and shared by every tip and by
// the measuring in Show.
platform::gfx::FontRef CXToolTip::TipFont() {
    static const auto font = platform::gfx::Font::Create("MS Sans Serif", 8, 400);
    return font;
}

// Example: x=100, y=50 and a 60×13 text give {97,66,165,84}, which is 68 wide and 18 high. With a
// right bound of 150 this becomes {82,66,150,84}. If the bottom passes the bound, the tip flips
// above the point to {.,30,.,48}. The top check runs last, so a tip with no room above is pinned
// to the bound's top.
Rect CXToolTip::TipRect(int x, int y, Size extent, const Rect* bounds) {
    Rect r{x - 3, y + 16, x - 3 + extent.cx + 8, y + 16 + extent.cy + 5};
    if (!bounds) return r;
    const int w = r.Width(), h = r.Height();
    if (r.right > bounds->right) r = {bounds->right - w, r.top, bounds->right, r.bottom};
    if (r.left < bounds->left) r = {bounds->left, r.top, bounds->left + w, r.bottom};
    if (r.bottom > bounds->bottom) r = {r.left, y - 2 - h, r.right, y - 2};
    if (r.top < bounds->top) r = {r.left, bounds->top, r.right, bounds->top + h};
    return r;
}

void CXToolTip::Show(int x, int y, const std::string& text) {
    if (!IsAlive() || text.empty()) {
        platform::Trace("CXToolTip: shown without a window or a text\n");
        return;
    }
    if (text != m_strText) {
        m_strText = text;
        Invalidate(true);
    }
    // The size comes from the same font OnPaint draws with, so the box fits the drawn text plus
    // its padding.
    auto f = TipFont();
    // A tip never runs past the edge of the window it helps in.
    Window* top = m_pOwner ? m_pOwner->TopLevel() : nullptr;
    const Rect area = top ? top->ClientToScreen(top->ClientRect()) : Rect{};
    const Rect r = TipRect(x, y, {f->Measure(text), f->Metrics().height}, top ? &area : nullptr);
    if (!(r == m_Rect)) {
        m_Rect = r;
        Move(r, true);
    }
    if (!IsShownFlag()) {
        // Shown without taking the activation from the window it helps.
        Ui& ui = Ui::Get();
        Window* active = ui.GetActiveWindow();
        Window::Show(true);
        if (active && active->IsAlive() && ui.GetActiveWindow() != active) ui.SetActiveWindow(active);
    }
}

void CXToolTip::Hide() {
    if (IsAlive()) Window::Show(false);
}

void CXToolTip::OnPaint(const PaintContext& pc) {
    platform::gfx::Canvas dc = pc.MakeCanvas();
    Rect c = ClientRect();
    dc.FillSolidRect(c, platform::gfx::RGB(255, 255, 225));
    dc.DrawEdge(c, platform::gfx::EDGE_RAISED, platform::gfx::BF_RECT);
    if (m_strText.empty()) return;
    dc.SelectFont(TipFont());
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextColor(platform::gfx::RGB(0, 0, 0));
    dc.TextOut(3, 2, m_strText);
}

// Routed through screen coordinates because the tip and its owner have different client origins.
void CXToolTip::PassOn(uint32_t msg, uint32_t flags, Point pt) { PassOnAt(msg, flags, ClientToScreen(pt)); }

void CXToolTip::PassOnAt(uint32_t msg, uint32_t flags, Point screen) {
    if (!m_pOwner || !m_pOwner->IsAlive()) return;
    m_pOwner->Send(msg, flags, MakePointParam(m_pOwner->ScreenToClient(screen)));
}

// A press on the tip is meant for what lies under it: the tip goes and the
// owner takes the press, a right one (its menu) as well as a left one.
void CXToolTip::OnLButtonDown(uint32_t f, Point p) {
    // The point is converted while the tip still sits where it was pressed. Hiding it then leaves
    // the owner's window under the pointer when it takes the press.
    const Point screen = ClientToScreen(p);
    Hide();
    PassOnAt(WM_LBUTTONDOWN, f, screen);
}
// Releases are passed on without hiding, since the press already hid the tip.
void CXToolTip::OnLButtonUp(uint32_t f, Point p) { PassOn(WM_LBUTTONUP, f, p); }
void CXToolTip::OnRButtonDown(uint32_t f, Point p) {
    const Point screen = ClientToScreen(p);
    Hide();
    PassOnAt(WM_RBUTTONDOWN, f, screen);
}
void CXToolTip::OnRButtonUp(uint32_t f, Point p) { PassOn(WM_RBUTTONUP, f, p); }

// The owner is told too: it gets the handle of the window taking the focus, so it can drop its own
// hover state.
void CXToolTip::OnKillFocus(Window* next) {
    Hide();
    if (m_pOwner && m_pOwner->IsAlive()) m_pOwner->Send(WM_KILLFOCUS, reinterpret_cast<uintptr_t>(next), 0);
    CXWnd::OnKillFocus(next);
}
