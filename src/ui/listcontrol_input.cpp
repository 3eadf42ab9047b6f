// The list's mouse, keys, scroll bar, column tips, drag-and-drop answers
// and the notices to its page.
#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "ui/flyingwindow.h"
#include "ui/listcontrol.h"
#include "ui/xmessages.h"
#include "ui/xscroll.h"
#include "ui/xtooltip.h"

using namespace platform::win;
using platform::gfx::Canvas;

namespace {
// Handles the list's mouse, keys, timers and drag-and-drop queries, and passes notices to the
// owning page. Points are converted to the owner's client coordinates by ToOwner, then tested
// against the scroll bar, the header strip and the rows. The drawn scroll bar keeps its own state:
// position, thumb offset, pressed arrows, thumb drag and a repeat timer. BarButtonDown, LineUp,
// LineDown and ThumbDrag update that state and call OnVScroll, which moves the top row and
// repaints. Unlock clears every press flag on focus or capture loss, and a second timer shows a
// column's tip once the pointer rests.
constexpr int kSampleRow = 11;
constexpr int kSampleHeader = 12;
constexpr int kSampleScroll = 13;
}  // namespace

Point CListControl::ToOwner(uint32_t flags, Point pt) const {
    // Points carrying the relayed flags are already in owner coordinates. All others are converted
    // through screen coordinates.
    if (flags == ui::kRelayedFlags || !m_pOwner) return pt;
    return m_pOwner->ScreenToClient(ClientToScreen(pt));
}

void CListControl::SendToOwner(uint32_t msg, Point ownerPt) {
    if (!m_pOwner || !m_pOwner->IsAlive()) {
        platform::Trace("CListControl: a notice without an owner\n");
        return;
    }
    // Notices carry the relayed flags, the same marker that ToOwner treats as owner coordinates.
    m_pOwner->Send(msg, ui::kRelayedFlags, MakePointParam(ownerPt));
}

bool CListControl::IsOnScrollBar(int x, int y) const { return m_BarRect.Contains(Point{x, y}); }

bool CListControl::InHeaderStrip(Point p) const {
    if (m_bHeaderHidden) return false;
    // The strip reaches one pixel below the header, matching the one-pixel offset RowFromPoint
    // uses, so that line belongs to the header.
    const Rect strip{m_ListRect.left, m_ListRect.top, m_ListRect.right, m_ListRect.top + m_nHeaderHeight + 1};
    return strip.Contains(p);
}

int CListControl::RowFromPoint(int x, int y) const {
    Rect r = m_ListRect;
    if (!m_bHeaderHidden) r.top += m_nHeaderHeight + 1;
    // Points outside the rows, on the bar, or with a zero row height give -1.
    if (!r.Contains(Point{x, y}) || IsOnScrollBar(x, y) || m_nRowHeight <= 0) return -1;
    const int ly = y - m_ListRect.top;
    // Example: list top 100, header 18, row height 20, top row 4 and y = 150 give ly 50, (50 - 19)
    // / 20 = 1, so row 5.
    const int row = m_bHeaderHidden ? m_nTopRow + ly / m_nRowHeight
                                    : m_nTopRow + (ly - m_nHeaderHeight - 1) / m_nRowHeight;
    // Points below the last shown row give -1.
    return row < ShownRows() ? row : -1;
}

int CListControl::ColumnFromPoint(int x, int y, bool headerToo) const {
    if (m_Columns.empty()) return -1;
    if (!headerToo && !RowsArea().Contains(Point{x, y})) return -1;
    int left = m_ListRect.left;
    for (int col = 0; col < static_cast<int>(m_Columns.size()); ++col) {
        const int right = left + m_Columns[col]->width + m_nColumnGap;
        // Each column owns its width plus the gap, and the strict comparisons leave every boundary
        // pixel to neither side. Example: list left 0, width 100, gap 4: x = 50 gives column 0,
        // and x = 104 gives -1.
        if (x > left && x < right) return col;
        left = right;
    }
    return -1;
}

// ---- the scroll bar ----

void CListControl::BarButtonDown(Point p) {
    // Zones from the top: the up arrow, the down arrow at the bottom, the thumb (one arrow high,
    // at the thumb offset), and the rest of the track for paging. Pressing an arrow only marks it
    // and starts the repeat timer; the single step comes on release or on each tick.
    const Rect& b = m_BarRect;
    const int y = p.y - b.top;
    if (y < m_nArrowHeight) {
        m_bUpPressed = 1;
    } else if (y >= b.Height() - m_nArrowHeight) {
        m_bDownPressed = 1;
    } else if (y >= m_nThumbPos && y < m_nThumbPos + m_nArrowHeight) {
        m_bThumbDragging = 1;
        // The last y is kept so that ThumbDrag moves the thumb by the change since the previous
        // move.
        m_nDragLastY = p.y;
        return;
    } else {
        uint32_t code;
        if (y < m_nThumbPos) {
            // Example: position 12, page 10, minimum 0 gives 2.
            m_nScrollPos = std::max(m_nScrollPos - m_nScrollPage, m_nScrollMin);
            code = SB_PAGEUP;
        } else {
            m_nScrollPos = std::min(m_nScrollPos + m_nScrollPage, m_nScrollMax);
            code = SB_PAGEDOWN;
        }
        m_nThumbPos = ThumbFor(m_nScrollPos);
        // At either end the thumb and the position are snapped together, so the two agree at the
        // extremes.
        if (m_nThumbPos <= m_nArrowHeight) {
            m_nThumbPos = m_nArrowHeight;
            m_nScrollPos = m_nScrollMin;
        } else if (m_nThumbPos >= TrackEnd()) {
            m_nThumbPos = TrackEnd();
            m_nScrollPos = m_nScrollMax;
        }
        OnVScroll(code, m_nScrollPos);
        return;
    }
    if (SetTimer(kRepeatTimer, kTimerMs)) m_bRepeatRunning = 1;
    Paint(true);
}

void CListControl::LineUp() {
    // At the top nothing scrolls; the thumb is only reset to the top of the track.
    if (m_nScrollPos <= 0) {
        m_nThumbPos = m_nArrowHeight;
        return;
    }
    --m_nScrollPos;
    m_nThumbPos = std::max(ThumbFor(m_nScrollPos), m_nArrowHeight);
    OnVScroll(SB_LINEUP, m_nScrollPos);
}

void CListControl::LineDown() {
    // At the end nothing scrolls; the thumb is only set to the end of the track.
    if (m_nScrollPos + 1 > m_nScrollMax) {
        m_nThumbPos = TrackEnd();
        return;
    }
    ++m_nScrollPos;
    m_nThumbPos = std::min(ThumbFor(m_nScrollPos), m_nTrackLength);
    OnVScroll(SB_LINEDOWN, m_nScrollPos);
}

void CListControl::ThumbDrag(Point p) {
    const int dy = p.y - m_nDragLastY;
    m_nDragLastY = p.y;
    // Nothing moves without pointer travel or without a pixel scale. A zero scale also keeps the
    // division below from dividing by zero.
    if (dy == 0 || m_dPixelsPerStep <= 0) return;
    const int next = m_nThumbPos + dy;
    if (next >= TrackEnd()) {
        m_nThumbPos = TrackEnd();
        m_nScrollPos = m_nScrollMax;
    } else if (next <= m_nArrowHeight) {
        m_nThumbPos = m_nArrowHeight;
        m_nScrollPos = m_nScrollMin;
    } else {
        m_nThumbPos = next;
        // Maps the thumb offset back to a position. Example: thumb 40, arrow 16, 8 pixels per step
        // gives 3.
        m_nScrollPos = std::clamp(static_cast<int>((m_nThumbPos - m_nArrowHeight) / m_dPixelsPerStep), m_nScrollMin,
                                  std::max(m_nScrollMin, m_nScrollMax));
    }
    OnVScroll(SB_THUMBTRACK, m_nScrollPos);
}

void CListControl::OnVScroll(uint32_t code, int position) {
    // The hover selection is cleared because the rows move under the pointer. Unknown codes still
    // clear it but do nothing else.
    m_nCurrentSelection = -1;
    switch (code) {
        case SB_LINEUP:
            if (m_nTopRow > 0) --m_nTopRow;
            break;
        case SB_LINEDOWN:
            // Line steps move the top row by one, ignoring the position argument, and step down
            // only while rows remain below.
            if (m_nTopRow + m_nRowsFit < ShownRows()) ++m_nTopRow;
            break;
        case SB_PAGEUP:
        case SB_PAGEDOWN: m_nTopRow = position; break;
        case SB_THUMBPOSITION:
        // Thumb moves repaint without the scroll sound. Every other handled code repaints and
        // plays it.
        case SB_THUMBTRACK:
            m_nTopRow = position;
            Paint(true);
            return;
        default: return;
    }
    Paint(true);
    PlaySample(kSampleScroll, 0);
}

void CListControl::OnScroll(bool vertical, uint32_t code, int pos, Window*) {
    if (vertical) OnVScroll(code, pos);
}

void CListControl::Unlock() {
    // A repaint is needed only when an arrow was drawn pressed.
    const bool arrow = m_bUpPressed || m_bDownPressed;
    m_bButtonDown = 0;
    m_bRightDown = 0;
    m_bThumbDragging = 0;
    m_bUpPressed = m_bDownPressed = 0;
    if (m_bRepeatRunning) KillTimer(kRepeatTimer);
    m_bRepeatRunning = 0;
    if (arrow && IsAlive()) Paint(true);
}

// ---- the mouse ----

void CListControl::OnLButtonDown(uint32_t flags, Point pt) {
    // A second press before the release is ignored.
    if (m_bButtonDown) return;
    m_bButtonDown = 1;
    Ui& ui = Ui::Get();
    ui.SetFocus(this);
    // Capture makes the release arrive here even if it happens outside the list.
    ui.SetCapture(this);
    const Point p = ToOwner(flags, pt);
    if (IsOnScrollBar(p.x, p.y)) {
        // A press on the bar area while the bar is hidden does nothing more.
        if (m_bBarShown) BarButtonDown(p);
        return;
    }
    m_nPointerRow = RowFromPoint(p.x, p.y);
    m_nPointerColumn = ColumnFromPoint(p.x, p.y, true);
    if (m_bSelectable && m_nPointerRow >= 0) {
        bool ignored = false;
        // When MarkOnClick sets the flag, the press gets no sound, no selection change and no
        // notice.
        MarkOnClick(m_nPointerRow, &ignored);
        if (!ignored) {
            PlaySample(kSampleRow, 0);
            if (!SetSelection(m_nPointerRow)) Redraw();
            SendToOwner(WM_LBUTTONDOWN, p);
        }
    }
    // RowFromPoint never returns a row inside the header strip, so at most one of the row or
    // header branches acts.
    if (InHeaderStrip(p)) {
        const int col = ColumnFromPoint(p.x, p.y, true);
        m_nPressedHeader = col;
        if (col >= 0 && m_Columns[col]->sortable) {
            PlaySample(kSampleHeader, 0);
            // The pointer row is dropped because sorting reorders the rows.
            m_nPointerRow = -1;
            Sort(col);
            Redraw();
        } else {
            // An unsortable column leaves no header drawn as pressed.
            m_nPressedHeader = -1;
        }
    }
}

void CListControl::OnLButtonUp(uint32_t flags, Point pt) {
    const Point p = ToOwner(flags, pt);
    // The press state is read before it is cleared below, because the release handling depends on
    // it.
    const bool dragged = m_bThumbDragging != 0;
    const bool up = m_bUpPressed != 0, down = m_bDownPressed != 0;
    m_bButtonDown = 0;
    m_bThumbDragging = 0;
    if (m_bRepeatRunning) KillTimer(kRepeatTimer);
    m_bRepeatRunning = 0;
    m_bUpPressed = m_bDownPressed = 0;
    // A release off the bar ends a row press, and any pressed arrow is redrawn unpressed.
    if (!IsOnScrollBar(p.x, p.y)) {
        if (m_nPointerRow != -1) Redraw();
        m_nPointerRow = -1;
        if (up || down) Paint(true);
    } else if (up || down || dragged) {
        const int y = p.y - m_BarRect.top;
        // An arrow click steps once only if the release lands on the same arrow.
        if (up && y < m_nArrowHeight) LineUp();
        if (down && y >= m_BarRect.Height() - m_nArrowHeight) LineDown();
        Paint(true);
    }
    Ui& ui = Ui::Get();
    // Capture is released only if this control still holds it.
    if (ui.GetCapture() == this) ui.ReleaseCapture();
}

void CListControl::OnLButtonDblClk(uint32_t flags, Point pt) {
    if (!IsShownFlag()) return;
    const Point p = ToOwner(flags, pt);
    // Only double clicks on rows reach the owner.
    if (InHeaderStrip(p) || IsOnScrollBar(p.x, p.y)) return;
    m_nPointerRow = RowFromPoint(p.x, p.y);
    if (m_nPointerRow >= 0) SendToOwner(WM_LBUTTONDBLCLK, p);
}

void CListControl::OnRButtonDown(uint32_t flags, Point pt) {
    HideTip();  // the page's menu comes where the tip stood
    Ui::Get().SetFocus(this);
    m_bButtonDown = 1;
    m_bRightDown = 1;
    const Point p = ToOwner(flags, pt);
    if (InHeaderStrip(p) || IsOnScrollBar(p.x, p.y)) return;
    // Below the last row the press belongs to the page, whose own menu
    // shows there; the pointer row says no row was pressed.
    const int row = RowFromPoint(p.x, p.y);
    m_nPointerRow = row;
    // A column is recorded only when the press is on a row.
    m_nPointerColumn = row < 0 ? -1 : ColumnFromPoint(p.x, p.y, true);
    SendToOwner(WM_RBUTTONDOWN, p);
}

// Rows have no right double click: a quick second press is a press.
void CListControl::OnRButtonDblClk(uint32_t flags, Point pt) { OnRButtonDown(flags, pt); }

void CListControl::OnRButtonUp(uint32_t, Point) {
    m_bButtonDown = 0;
    m_bRightDown = 0;
    // The pointer row is cleared so later moves are not treated as a held row.
    m_nPointerRow = -1;
    Ui& ui = Ui::Get();
    if (ui.GetCapture() == this) ui.ReleaseCapture();
}

void CListControl::OnMouseMove(uint32_t flags, Point pt) {
    if (!IsShownFlag()) return;
    const Point p = ToOwner(flags, pt);
    // A move to the last known point is ignored.
    if (p.x == m_LastMouse.x && p.y == m_LastMouse.y) return;
    m_LastMouse = p;
    Ui& ui = Ui::Get();
    if (m_bThumbDragging || IsOnScrollBar(p.x, p.y)) {
        // While the thumb is dragged, every move goes to the bar, even off it.
        if (m_bThumbDragging) ThumbDrag(p);
        if (m_nCurrentSelection != -1) ClearSelection();
        return;
    }
    if (!m_bButtonDown || m_nPointerRow == -1) {
        const int col = m_ListRect.Contains(p) ? ColumnFromPoint(p.x, p.y, true) : -1;
        if (col < 0) {
            HideTip();
        } else {
            // Moving to another column hides a shown tip. Each move restarts the timer, so the tip
            // appears only after the pointer rests.
            if (m_bTipShown && col != m_nTipColumn) HideTip();
            m_strTip = m_Columns[col]->text2;
            m_nTipColumn = col;
            m_TipPoint = p;
            if (SetTimer(kTipTimer, kTimerMs)) m_bTipTimer = 1;
            // A move over another control never reaches the list.
            ui.TrackMouseLeave(this);
        }
        // While a flying window holds capture or is under the pointer, the hover selection is
        // cleared rather than moved.
        const bool dragImage = dynamic_cast<CFlyingWindow*>(ui.GetCapture()) != nullptr ||
                               dynamic_cast<CFlyingWindow*>(ui.WindowFromPoint(m_pOwner->ClientToScreen(p)));
        const int row = RowFromPoint(p.x, p.y);
        if (dragImage || row < 0) {
            if (m_nCurrentSelection != -1) ClearSelection();
        } else if (m_bHoverSelects) {
            SetSelection(row);
        }
        return;
    }
    // A row is held: the page drags it. Near the edges the list follows.
    if (dynamic_cast<CFlyingWindow*>(ui.GetCapture())) {
        const int row = RowFromPoint(p.x, p.y);
        const int lastVisible = m_nTopRow + m_nRowsFit - 1;
        if (row >= 0 && row == m_nTopRow && m_nTopRow > 0) {
            OnVScroll(SB_LINEUP, m_nTopRow - 1);
            m_nScrollPos = m_nTopRow;
        } else if (row >= 0 && row == lastVisible && m_nTopRow + m_nRowsFit < ShownRows()) {
            OnVScroll(SB_LINEDOWN, m_nTopRow + 1);
            m_nScrollPos = m_nTopRow;
        }
    }
    // Every move while a row is held is passed to the owner.
    SendToOwner(WM_MOUSEMOVE, p);
}

void CListControl::OnTimer(uint32_t id) {
    if (id == kRepeatTimer) {
        // Each tick steps once while an arrow stays pressed.
        if (m_bUpPressed)
            LineUp();
        else if (m_bDownPressed)
            LineDown();
        Paint(true);
        return;
    }
    if (id == kTipTimer) {
        KillTimer(kTipTimer);
        m_bTipTimer = 0;
        // The tip shows only if the pointer is still where it rested. Empty or single-space text
        // gives no tip.
        if (m_LastMouse.x != m_TipPoint.x || m_LastMouse.y != m_TipPoint.y) return;
        if (m_strTip.empty() || m_strTip == " " || !m_pTip || !m_pOwner) return;
        const Point s = m_pOwner->ClientToScreen(m_TipPoint);
        m_pTip->Show(s.x, s.y, m_strTip);
        m_bTipShown = 1;
    }
}

void CListControl::OnMouseLeave() {
    Ui& ui = Ui::Get();
    // The tip stands under the pointer that moved down onto it: still the
    // list's, until the pointer leaves the tip too.
    if (m_pTip && ui.WindowFromPoint(ui.CursorPos()) == m_pTip.get()) {
        ui.TrackMouseLeave(this);
        return;
    }
    HideTip();
}

void CListControl::HideTip() {
    // Hiding works when no tip or timer is active; it then only clears the flags.
    if (m_bTipTimer) KillTimer(kTipTimer);
    m_bTipTimer = 0;
    if (m_pTip) m_pTip->Hide();
    m_bTipShown = 0;
}

// ---- keys and focus ----

void CListControl::OnKeyDown(uint32_t vk, uint32_t repeatCount, intptr_t flags) {
    // Keys act only while this control has focus.
    if (Ui::Get().GetFocus() != this) return;
    if (vk == VK_DOWN) {
        // Down stops at the last shown row. Example: from no selection (-1) it selects row 0.
        if (m_nCurrentSelection < ShownRows() - 1) SetSelection(m_nCurrentSelection + 1);
        return;
    }
    if (vk == VK_UP) {
        // Up from row 0 clears the selection; with no selection it does nothing.
        if (m_nCurrentSelection == 0)
            ClearSelection();
        else if (m_nCurrentSelection > 0)
            SetSelection(m_nCurrentSelection - 1);
        return;
    }
    CXWnd::OnKeyDown(vk, repeatCount, flags);
}

void CListControl::OnSetFocus(Window* old) {
    // Focus moving here from another list hides that list's tip.
    if (auto* other = dynamic_cast<CListControl*>(old); other && other != this) other->HideTip();
}

void CListControl::OnKillFocus(Window* next) {
    // Losing focus clears the selection, the tip and all press state.
    if (m_nCurrentSelection != -1) ClearSelection();
    HideTip();
    Unlock();
    CXWnd::OnKillFocus(next);
}

void CListControl::OnCaptureChanged(Window* next) {
    // A release another window took (a pop-up menu, the page's drag) must
    // not leave the list ignoring every later press.
    if (next != this) Unlock();
}

void CListControl::OnDestroy() {
    // The tip is hidden before the window goes away.
    HideTip();
    CXWnd::OnDestroy();
}

// ---- drag and drop ----

intptr_t CListControl::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    switch (msg) {
        // The point in w is in owner coordinates. The answer is 1 only for a visible row under it,
        // in the drag column and inside the rows area. The row is stored for the queries that
        // follow.
        case ui::kMsgMayDrag: {
            const auto* p = reinterpret_cast<const Point*>(w);
            if (!p) return 0;
            m_nDropRow = RowFromPoint(p->x, p->y);
            if (m_nDropRow < 0 || m_nDropRow >= m_nRowCount) return 0;
            Rect visible;
            if (m_nDropRow < m_nTopRow || !GetRowRect(m_nDropRow, &visible, false)) return 0;
            if (ColumnFromPoint(p->x, p->y, false) != m_nDragColumn) return 0;
            return RowsArea().Contains(*p) ? 1 : 0;
        }
        case ui::kMsgGetDragRect: {
            auto* r = reinterpret_cast<Rect*>(w);
            if (!r) return 0;
            Rect row;
            // A failed lookup writes an empty rect and returns 0.
            if (m_nDropRow < 0 || !ColumnInRange(m_nDragColumn) || !GetRowRect(m_nDropRow, &row, false)) {
                *r = Rect{};
                return 0;
            }
            int left = m_ListRect.left;
            // The left edge sums earlier columns' widths and gaps. Example: widths 100 and 80 with
            // gap 4 put column 2 at list left + 188.
            for (int c = 0; c < m_nDragColumn; ++c) left += m_Columns[c]->width + m_nColumnGap;
            const Point o = ClientOrigin();
            const Rect owner{left, o.y + row.top, left + m_Columns[m_nDragColumn]->width, o.y + row.bottom};
            *r = m_pOwner ? m_pOwner->ClientToScreen(owner) : owner;
            return 1;
        }
        case ui::kMsgDrawDragItem: {
            auto* dc = reinterpret_cast<Canvas*>(w);
            const auto* item = reinterpret_cast<const Rect*>(l);
            if (!dc || !item || m_nDropRow < 0) return 0;
            // The item is filled black, then the row is drawn shifted so the drag column's cell
            // starts at the canvas origin. MakeFonts runs first, since this may come before any
            // draw.
            dc->FillSolidRect(Rect{0, 0, item->Width(), item->Height()}, 0x000000);
            Rect row;
            if (!GetRowRect(m_nDropRow, &row, false)) return 0;
            int left = m_ListRect.left;
            for (int c = 0; c < m_nDragColumn && c < static_cast<int>(m_Columns.size()); ++c)
                left += m_Columns[c]->width + m_nColumnGap;
            MakeFonts();
            DrawRow(*dc, m_nDropRow, Point{-left, -(ClientOrigin().y + row.top) - 4});
            return 1;
        }
        case ui::kMsgDraggedItem: {
            if (m_nDropRow < 0) return -1;
            // After a header sort, the answer is the insertion row stored in the row's first cell,
            // or -1 if there is none; otherwise it is the row index.
            if (m_nPressedHeader != -1) {
                const CListCell* c = GetCell(m_nDropRow, 0);
                return c ? c->rowAtInsertion : -1;
            }
            return m_nDropRow;
        }
        case ui::kMsgRowAtPoint: {
            const auto* p = reinterpret_cast<const Point*>(w);
            // A null point gives -1.
            return p ? RowFromPoint(p->x, p->y) : -1;
        }
        case WM_MOUSELEAVE: OnMouseLeave(); return 0;
        default: return CXWnd::OnMessage(msg, w, l);
    }
}
