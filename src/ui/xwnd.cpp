/*
 * Gives custom-drawn windows a table of up to 35 hot spots and turns mouse messages into calls on
 * them. A left press records the spot and takes the capture. Moves then track hover, tips, the
 * cursor and, after a drag source agrees, a floating drag image. The release either drops onto an
 * accepting spot through OnDrop or flies the image back. Tool tips go through a timing object
 * whose hooks call back into ToolHitTest and ShowSpotToolTip. The right button opens a fixed menu
 * or one chosen per spot.
 */
#include "ui/xwnd.h"

#include <algorithm>
#include <cstdlib>

#include "platform/trace.h"
#include "platform/window/tooltips.h"
#include "platform/window/ui.h"
#include "shell/timer.h"
#include "ui/cursors.h"
#include "ui/flyingwindow.h"
#include "ui/listcontrol.h"
#include "ui/xmenu.h"
#include "ui/xtooltip.h"

using namespace platform::win;
using namespace ui;

int g_bFocusRequest = 0;

namespace {

// A programming error the old code asserted; we trace it and carry on.
void Fault(const char* what) { platform::TraceF("CXWnd: %s\n", what); }

Window* MainWindow() { return Ui::Get().MainWindow(); }

// The drag image counts as ours. So does any window whose chain of owners reaches one whose top
// level is the main window. With another application in front, ToolHitTest and OnMouseMove do
// nothing.
bool ForegroundIsOurs(Window* dragImage) {
    Window* fg = Ui::Get().GetForegroundWindow();
    if (!fg) return false;
    if (dragImage && fg == dragImage) return true;
    // The main window, or a pop-up it owns (a tip, the drag image).
    for (Window* w = fg; w; w = w->Owner())
        if (w->TopLevel() == MainWindow()) return true;
    return false;
}

}  // namespace

bool CHotSpot::AcceptsDragFrom(const Window* source) const {
    if (!source) {
        Fault("a drop target was asked about no source");
        return false;
    }
    // Compared by handle, so the list holds no pointers to windows that may be gone.
    return std::find(m_Sources.begin(), m_Sources.end(), source->Handle()) != m_Sources.end();
}

bool CHotSpot::AddAcceptedSource(const Window* source) {
    if (!source) return false;
    // A zero handle marks a free entry. A source already in the list is not looked for, so adding
    // it twice takes two entries.
    for (auto& s : m_Sources)
        if (s == 0) {
            s = source->Handle();
            return true;
        }
    return false;
}

// Fails to compile if the documented delay drifts from the layer's initial value.
static_assert(CXWnd::kToolTipDelayMs == kToolTipInitialMs);

CXWnd::CXWnd() {
    // Without this class style the window would get no double-click messages for OnLButtonDblClk.
    SetClassStyle(CS_DBLCLKS);
    m_pToolTipTiming = std::make_unique<ToolTipTiming>();
    // The hooks are the timing's way back in: find the tip spot under a point, show the tip of a
    // spot, hide it. The hide hook hides but does not reset the timing, unlike HideToolTip.
    m_pToolTipTiming->SetHooks({[this](Point p) { return ToolHitTest(p, nullptr); },
                              [this](int i) { return ShowSpotToolTip(i); },
                              [this] {
                                  if (m_pToolTip && m_pToolTip->IsAlive()) m_pToolTip->Hide();
                              }});
}

CXWnd::~CXWnd() { HideToolTip(); }

CXToolTip* CXWnd::GetShownToolTip() const {
    return m_pToolTip && m_pToolTip->IsAlive() && m_pToolTip->IsShownFlag() ? m_pToolTip.get() : nullptr;
}

void CXWnd::HideToolTip() {
    m_pToolTipTiming->Reset();
    if (m_pToolTip && m_pToolTip->IsAlive()) m_pToolTip->Hide();
}

void CXWnd::PopToolTip() { m_pToolTipTiming->Pop(); }

// The tip of a tool-tip spot, shown and hidden by the layer's tip timing.
bool CXWnd::ShowSpotToolTip(int i) {
    // The timing decided after a delay, so the spot is checked again against where the cursor is
    // now. A pointer that has moved on gets no tip.
    Point now = ScreenToClient(Ui::Get().CursorPos());
    if (TipSpotFromPoint(now) != i) return false;
    std::string text;
    if (!GetToolTipText(i, text) || text.empty()) return false;
    if (text.size() > 79) text.resize(79);  // the notification's 80-character buffer
    // The tip window is created on the first show and kept for later ones. If its creation fails,
    // no tip is reported as shown.
    if (!m_pToolTip) m_pToolTip = std::make_unique<CXToolTip>();
    if (!m_pToolTip->IsAlive() && !m_pToolTip->Create(this)) return false;
    const Point at = Ui::Get().CursorPos();
    m_pToolTip->Show(at.x, at.y, text);
    return true;
}

void CXWnd::TrackToolTip(Point pt) {
    // Set by AddHotSpot once any spot carries the tool-tip flag; without such a spot, moves are
    // not relayed.
    if (!m_bToolTips) return;
    m_pToolTipTiming->Relay(WM_MOUSEMOVE, pt);
}

bool CXWnd::CreateChild(const Rect& rect, Window* parent) { return Create(parent, rect, WS_CHILD | WS_VISIBLE, 1); }

int CXWnd::AddHotSpot(const Rect& rect, uint32_t flags, uint32_t id) {
    // Same rectangle and same id: the flags are merged into the existing spot and its index is
    // returned. Same rectangle with another id makes FindHotSpot return -1, so a second spot is
    // added. With all 35 slots taken the result is -1.
    int found = FindHotSpot(rect, id);
    if (found >= 0) {
        m_HotSpots[found]->m_dwFlags |= flags;
        if (flags & kSpotToolTip) m_bToolTips = 1;
        return found;
    }
    for (int i = 0; i < kMaxHotSpots; ++i)
        if (!m_HotSpots[i]) {
            m_HotSpots[i] = std::make_unique<CHotSpot>(rect, flags, id);
            if (flags & kSpotToolTip) m_bToolTips = 1;
            return i;
        }
    return -1;
}

bool CXWnd::RemoveHotSpot(int index) {
    if (index < 0 || index >= kMaxHotSpots || !m_HotSpots[index]) return false;
    m_HotSpots[index].reset();
    // Indices held for hover and press are cleared, so later mouse handlers do not reach into the
    // emptied slot.
    if (m_nHoverIndex == index) m_nHoverIndex = -1;
    if (m_nPressedIndex == index) m_nPressedIndex = -1;
    return true;
}

void CXWnd::RemoveAllHotSpots() {
    for (auto& s : m_HotSpots) s.reset();
    m_nHoverIndex = m_nPressedIndex = -1;
}

bool CXWnd::GetHotSpotRect(int index, Rect* rect) const {
    if (index < 0 || index >= kMaxHotSpots || !m_HotSpots[index] || !rect) return false;
    *rect = m_HotSpots[index]->GetRect();
    return true;
}

CHotSpot* CXWnd::GetHotSpot(int index) const {
    if (index < 0 || index >= kMaxHotSpots) return nullptr;
    return m_HotSpots[index].get();
}

int CXWnd::FindHotSpot(const Rect& rect, uint32_t id) const {
    // Every slot, not only those before the first free one: a removed spot
    // in the middle must not make the later ones invisible.
    for (int i = 0; i < kMaxHotSpots; ++i) {
        const auto& s = m_HotSpots[i];
        // The first spot with an equal rectangle decides. If its id differs the answer is -1, even
        // when a later slot has the same rectangle and the matching id.
        if (s && s->GetRect() == rect) return s->Id() == id ? i : -1;
    }
    return -1;
}

int CXWnd::HotSpotFromPoint(const Point* pt) const {
    if (!pt) return -1;
    // Overlapping spots resolve to the lowest index.
    for (int i = 0; i < kMaxHotSpots; ++i)
        if (m_HotSpots[i] && m_HotSpots[i]->Contains(*pt)) return i;
    return -1;
}

int CXWnd::HotSpotFromId(uint32_t id) const {
    for (int i = 0; i < kMaxHotSpots; ++i)
        if (m_HotSpots[i] && m_HotSpots[i]->Id() == id) return i;
    return -1;
}

bool CXWnd::IsDropTargetAt(int x, int y) const {
    Point p{x, y};
    int i = HotSpotFromPoint(&p);
    return i >= 0 && (m_HotSpots[i]->m_dwFlags & kSpotDropTarget) != 0;
}

void CXWnd::SetHoverIndex(const int* index) {
    // A null pointer or an unchanged index does nothing. Passing -1 leaves the old spot and then
    // calls OnHotSpotEnter(-1).
    if (!index || *index == m_nHoverIndex) return;
    if (m_nHoverIndex != -1) OnHotSpotLeave(m_nHoverIndex);
    m_nHoverIndex = *index;
    OnHotSpotEnter(m_nHoverIndex);
}

int CXWnd::GetHotSpotKind(const uint32_t* flags) {
    if (!flags) return 0;
    // Bits 0x200000 down to 0x2000 map to kinds 17 down to 9, and the highest set bit in that
    // range wins. So 0x2000 gives 9 and 0x100000 gives 16. Flags with none of these bits,
    // including kSpotClick, give 0.
    int kind = 17;
    for (uint32_t bit = 0x200000; bit >= 0x2000; bit >>= 1, --kind)
        if (*flags & bit) return kind;
    return 0;
}

bool CXWnd::OnHotSpotEnter(int) {
    Fault("OnHotSpotEnter is not overridden");
    return false;
}

bool CXWnd::OnHotSpotLeave(int) {
    Fault("OnHotSpotLeave is not overridden");
    return false;
}

std::string CXWnd::GetItemText(uint32_t) { return {}; }

platform::gfx::FontRef CXWnd::GetItemFont() { return nullptr; }

bool CXWnd::GetToolTipText(int, std::string&) {
    Fault("GetToolTipText is not overridden");
    return false;
}

bool CXWnd::GetHotSpotMenu(int, int*) {
    Fault("GetHotSpotMenu is not overridden");
    return false;
}

// The default adds nothing and reports success.
bool CXWnd::FillPopupMenu(platform::win::Menu*, int) { return true; }

int CXWnd::CursorOf(int state) { return CursorForState(state); }

void CXWnd::SetCursorState(int state) {
    // A state outside 0..10 is ignored, and the stored state is left as it was.
    if (state < 0 || state >= kCursorCount) return;
    m_nCursorState = state;
    Ui::Get().SetCursor(CursorOf(state));
}

int CXWnd::TipSpotFromPoint(Point pt) {
    // The first spot containing the point that is not a hidden control's decides. If it lacks the
    // tool-tip flag the result is -1, even when a later spot has one. A spot whose id names no
    // child counts as shown.
    for (int i = 0; i < kMaxHotSpots; ++i) {
        const CHotSpot* spot = m_HotSpots[i].get();
        if (!spot || !spot->Contains(pt)) continue;
        if (const Window* control = FindChild(spot->Id()); control && !control->IsVisible()) continue;
        return (spot->m_dwFlags & kSpotToolTip) ? i : -1;
    }
    return -1;
}

int CXWnd::ToolHitTest(Point pt, Rect* toolRect) {
    if (!ForegroundIsOurs(nullptr)) return -1;
    const int i = TipSpotFromPoint(pt);
    if (i < 0) return -1;
    // Remembered as the spot whose tip is current, read through GetToolTipIndex.
    m_nToolTipIndex = i;
    if (toolRect) *toolRect = m_HotSpots[i]->GetRect();
    return i;
}

void CXWnd::OnLButtonDown(uint32_t flags, Point pt) {
    // Relayed first, so the timing sees the press and can put the tip away before anything else
    // reacts.
    m_pToolTipTiming->Relay(WM_LBUTTONDOWN, pt);
    if (Window* main = MainWindow()) main->BringToTop();
    Ui& ui = Ui::Get();
    // A child under the point takes the focus; a press on no spot gives it to this window instead.
    if (Window* child = ChildFromPoint(pt); child && child != this) ui.SetFocus(child);
    int i = HotSpotFromPoint(&pt);
    if (i < 0) {
        ui.SetFocus(this);
        m_PressPoint = pt;
        return;
    }
    const uint32_t f = m_HotSpots[i]->m_dwFlags;
    (void)flags;
    // A spot's flags are checked in order: drag source, then click, then press. A spot with
    // several of them acts as the first only.
    if (f & kSpotDragSource) {
        m_nDragSourceId = static_cast<int>(m_HotSpots[i]->Id());
        ui.SetCapture(this);
    } else if (f & kSpotClick) {
        OnHotSpotClick(i);
    } else if (f & kSpotPress) {
        m_nPressedIndex = i;
        ui.SetCapture(this);
    }
    // Kept for the drag start (kMsgMayDrag is asked here), the moved test on release and the
    // relayed double click.
    m_PressPoint = pt;
}

void CXWnd::OnLButtonDblClk(uint32_t flags, Point pt) {
    if (Window* main = MainWindow()) main->BringToTop();
    // A list hands a double click on its row back as a relayed one; sending
    // that to the list again would bounce it between the two for ever.
    if (flags == ui::kRelayedFlags) return;
    int i = HotSpotFromPoint(&pt);
    if (i < 0) {
        Ui::Get().SetFocus(this);
        m_PressPoint = pt;
        return;
    }
    // Lists take a double click on their spot; nothing else does. The point
    // goes as a relayed one, already in this window's coordinates, where the
    // list reads its rows.
    m_nDragSourceId = static_cast<int>(m_HotSpots[i]->Id());
    if (auto* list = dynamic_cast<CListControl*>(FindChild(m_HotSpots[i]->Id()))) {
        m_PressPoint = pt;
        list->Send(WM_LBUTTONDBLCLK, kRelayedFlags, MakePointParam(pt));
        return;
    }
    m_nDragSourceId = -1;
}

void CXWnd::OnMouseMove(uint32_t, Point pt) {
    Ui& ui = Ui::Get();
    if (!ForegroundIsOurs(m_pDragImage.get())) return;
    // The capture is taken on every move, so moves outside the window still arrive; the block
    // below releases it once the pointer is over a foreign window.
    if (ui.GetCapture() != this) ui.SetCapture(this);

    // A drag starts on the first move after a press on a drag-source spot, once the source answers
    // kMsgMayDrag with nonzero. On a refusal or a failed image the source id stays set, so the
    // next move asks again.
    if (!m_bDragging && m_nDragSourceId != -1) {
        Window* source = FindChild(static_cast<uint32_t>(m_nDragSourceId));
        if (!source) {
            Fault("the drag source names no child window");
            m_nDragSourceId = -1;
        } else {
            // Asked at the press point, where the item was picked up.
            Point at = m_PressPoint;
            if (source->Send(kMsgMayDrag, reinterpret_cast<uintptr_t>(&at), 0) != 0) {
                m_LastDragPos = ClientToScreen(pt);
                m_pDragImage = std::make_unique<CFlyingWindow>();
                if (m_pDragImage->Create(source, this, m_LastDragPos.x, m_LastDragPos.y)) {
                    m_bDragging = 1;
                    // With the last position one short on each axis, the image is moved by one
                    // pixel right and down on this same call.
                    m_LastDragPos.x -= 1;
                    m_LastDragPos.y -= 1;
                } else {
                    m_pDragImage.reset();
                }
            }
        }
    }
    // Hover ends when the pointer goes over another window. The capture is released only if that
    // window is not inside this one, so children keep sending moves here.
    if (!m_bDragging && m_nDragSourceId == -1) {
        Window* under = ui.WindowFromPoint(ClientToScreen(pt));
        // The pointer over our own tip is still ours: keeping the capture,
        // the move that leaves the window from there hides the tip.
        if (under && under != this && under != m_pToolTip.get()) {
            if (m_nHoverIndex != -1) {
                OnHotSpotLeave(m_nHoverIndex);
                m_nHoverIndex = -1;
            }
            bool ownChild = false;
            for (Window* w = under; w; w = w->Parent())
                if (w == this) ownChild = true;
            if (!ownChild && ui.GetCapture() == this) ui.ReleaseCapture();
        }
    }

    int i = HotSpotFromPoint(&pt);
    if (!m_bDragging) TrackToolTip(pt);
    if (!m_bDragging) {
        if (i >= 0) {
            const uint32_t f = m_HotSpots[i]->m_dwFlags;
            // Press spots only set cursor state 4 and leave the hover spot alone; spots with
            // neither flag change nothing.
            if (f & kSpotPress) {
                SetCursorState(4);
            } else if ((f & kSpotHover) && i != m_nHoverIndex) {
                if (m_nHoverIndex != -1) OnHotSpotLeave(m_nHoverIndex);
                m_nHoverIndex = i;
                OnHotSpotEnter(i);
            }
            return;
        }
        if (m_nHoverIndex != -1) {
            OnHotSpotLeave(m_nHoverIndex);
            m_nHoverIndex = -1;
        }
        // States 1, 6 and 9 survive leaving the spots; any other returns to 0.
        if (m_nCursorState != 1 && m_nCursorState != 6 && m_nCursorState != 9) SetCursorState(0);
        return;
    }

    // Dragging.
    Window* source = FindChild(static_cast<uint32_t>(m_nDragSourceId));
    // Off every spot the cursor is state 1. On a drop target accepting the source it is state 2,
    // and a refusing one leaves it unchanged. Another spot keeps 1, 4, 6 or 9, else 0. The
    // source's own spot changes nothing.
    if (i < 0) {
        SetCursorState(1);
    } else if (static_cast<int>(m_HotSpots[i]->Id()) != m_nDragSourceId) {
        const CHotSpot& s = *m_HotSpots[i];
        if (s.m_dwFlags & kSpotDropTarget) {
            if (source && s.AcceptsDragFrom(source)) SetCursorState(2);
        } else {
            int st = m_nCursorState;
            if (st != 1 && st != 4 && st != 6 && st != 9) st = 0;
            SetCursorState(st);
        }
    }
    Point screen = ClientToScreen(pt);
    // The image moves by the pointer's delta. A pointer going from (200,100) to (205,98) moves the
    // image 5 right and 2 up.
    if (screen.x != m_LastDragPos.x || screen.y != m_LastDragPos.y) {
        Rect r = m_pDragImage->WindowRect();
        m_pDragImage->MoveTo(r.left + screen.x - m_LastDragPos.x, r.top + screen.y - m_LastDragPos.y);
        m_LastDragPos = screen;
    }
    // A list under the drag shows where the item would go.
    auto* list = dynamic_cast<CListControl*>(ChildFromPoint(pt, true));
    SetDragOverList(list);
    if (list) list->Send(WM_MOUSEMOVE, kRelayedFlags, MakePointParam(pt));
}

void CXWnd::SetDragOverList(CListControl* list) {
    if (!list && !m_hDragOverList) return;
    // Held as a handle and looked up each time; the previous list is unmarked before the new one
    // is marked.
    auto* old = dynamic_cast<CListControl*>(Ui::Get().FromHandle(m_hDragOverList));
    if (old && old != list) old->SetDragOver(false);
    m_hDragOverList = list ? list->Handle() : 0;
    if (list) list->SetDragOver(true);
}

void CXWnd::EndDrag() {
    // With no drag running, this only clears the flag and the list mark; OnDestroy calls it
    // unconditionally.
    m_bDragging = 0;
    SetDragOverList(nullptr);
    if (m_pDragImage) {
        m_pDragImage->Destroy();
        m_pDragImage.reset();
    }
}

void CXWnd::FlyBack() {
    // A straight line back to where the item was picked up, in about 600 ms
    // whatever the distance; the larger axis steps, the other follows.
    Rect r = m_pDragImage->WindowRect();
    Point to = m_pDragImage->Origin();
    int x = r.left, y = r.top;
    const int dx = std::abs(to.x - x), dy = std::abs(to.y - y);
    const int sx = to.x >= x ? 1 : -1, sy = to.y >= y ? 1 : -1;
    const int longer = std::max(dx, dy), shorter = std::min(dx, dy);
    CTimer timer;
    // From (300,200) back to (100,150): dx=200, dy=50 and err starts at 100. Each step takes x
    // down by 1, and err goes negative on steps 3, 7, 11 and so on, moving y 50 times over the 200
    // steps.
    int err = longer / 2;
    int done = 0;
    while (done < longer) {
        // The timer says how many steps this frame should cover to finish in 600 ms. At least one
        // step is taken, so the loop always ends.
        int step = std::max(1, timer.Step(longer, 600));
        for (int k = 0; k < step && done < longer; ++k, ++done) {
            err -= shorter;
            bool side = err < 0;
            if (side) err += longer;
            if (dx >= dy) {
                x += sx;
                if (side) y += sy;
            } else {
                y += sy;
                if (side) x += sx;
            }
        }
        m_pDragImage->MoveTo(x, y);
        Ui::Get().PresentNow();
        // Each frame is presented and followed by a 10 ms wait. The call returns only when the
        // image is back at its origin.
        Ui::Get().GetBackend().Wait(Ui::Get().NowMs() + 10);
    }
}

void CXWnd::OnLButtonUp(uint32_t, Point pt) {
    Ui& ui = Ui::Get();
    // The capture is let go before any handler runs.
    if (ui.GetCapture() == this) ui.ReleaseCapture();
    int i = HotSpotFromPoint(&pt);
    if (m_bDragging) {
        Window* source = FindChild(static_cast<uint32_t>(m_nDragSourceId));
        CHotSpot* spot = i >= 0 ? m_HotSpots[i].get() : nullptr;
        if (spot && (spot->m_dwFlags & kSpotDropTarget) && source && spot->AcceptsDragFrom(source)) {
            // The image and the list mark go before OnDrop, so the handler sees no drag in
            // progress.
            EndDrag();
            DropInfo info;
            info.source = source;
            info.target = FindChild(spot->Id());
            info.sourceId = m_nDragSourceId;
            info.targetId = static_cast<int32_t>(spot->Id());
            // Compared in client coordinates. A release on the press point is no drop: the drag
            // ends without OnDrop and the source gets no release.
            const bool moved = pt.x != m_PressPoint.x || pt.y != m_PressPoint.y;
            if (info.target == source) {
                if (moved) {
                    auto item = static_cast<uint32_t>(source->Send(kMsgDraggedItem));
                    auto row = static_cast<uint32_t>(
                        info.target->Send(kMsgRowAtPoint, reinterpret_cast<uintptr_t>(&pt), 0));
                    if (item >= 35 || row >= 35) Fault("a dragged item or row is out of range");
                    // Item 3 and row 7 pack into 0x00070003.
                    info.itemAndRow = (item & 0xFFFF) | ((row & 0xFFFF) << 16);
                }
            } else if (dynamic_cast<CListControl*>(info.target)) {
                // A list target answers the row under the drop; a list source
                // adds the item it gives up.
                auto row = static_cast<uint32_t>(
                    info.target->Send(kMsgRowAtPoint, reinterpret_cast<uintptr_t>(&pt), 0));
                if (dynamic_cast<CListControl*>(source)) {
                    auto item = static_cast<uint32_t>(source->Send(kMsgDraggedItem));
                    info.itemAndRow = (item & 0xFFFF) | ((row & 0xFFFF) << 16);
                } else {
                    info.itemAndRow = row;
                }
            } else {
                // A target that is not a list gets only the source's item in the low word.
                info.itemAndRow = static_cast<uint32_t>(source->Send(kMsgDraggedItem));
            }
            m_nDragSourceId = -1;
            if (!moved) return;
            source->Send(WM_LBUTTONUP, 0, 0);
            OnDrop(&info);
            return;
        }
        // A release off an accepting target sends the image home before it is destroyed.
        FlyBack();
        EndDrag();
        if (source) {
            source->Send(WM_LBUTTONUP, 0, 0);
            Rect area = source->WindowRect();
            // WindowRect is read as parent-relative. When the source sits in a deeper child, it is
            // converted through the screen into this window's coordinates before repainting.
            if (source->Parent() != this) area = ScreenToClient(source->Parent()->ClientToScreen(area));
            InvalidateRect(area, true);
            UpdateNow();
        }
        m_nDragSourceId = -1;
        return;
    }
    // A press completes only when released over the same spot, still flagged as press. The index
    // is cleared before the call, so the handler sees no pressed spot.
    if (m_nPressedIndex != -1 && i == m_nPressedIndex && (m_HotSpots[i]->m_dwFlags & kSpotPress)) {
        m_nPressedIndex = -1;
        OnHotSpotPressed(i);
    }
    m_nPressedIndex = -1;
    m_nDragSourceId = -1;
}

void CXWnd::OnRButtonDown(uint32_t, Point pt) {
    m_pToolTipTiming->Relay(WM_RBUTTONDOWN, pt);
    // -1 means no menu. -2 means the spot under the point chooses through GetHotSpotMenu. Any
    // other value is one menu for the whole window.
    int menuIndex = m_nMenuIndex;
    if (menuIndex == -1) return;
    if (menuIndex == -2) {
        int i = HotSpotFromPoint(&pt);
        if (i < 0 || !GetHotSpotMenu(i, &menuIndex) || menuIndex == -2) return;
    }
    ShowHotSpotMenu(this, menuIndex, ClientToScreen(pt));
    // The menu took the pointer's attention, so the hover spot is left.
    if (m_nHoverIndex != -1) {
        OnHotSpotLeave(m_nHoverIndex);
        m_nHoverIndex = -1;
    }
}

void CXWnd::OnSize(int, int) { Refresh(); }

void CXWnd::OnKillFocus(Window*) {
    if (m_nHoverIndex != -1) OnHotSpotLeave(m_nHoverIndex);
    m_nHoverIndex = -1;
}

void CXWnd::OnActivateApp(bool active) {
    // Only coming back to the front sets the request; clearing it is the painter's job.
    if (active) g_bFocusRequest = 1;
}

void CXWnd::OnDestroy() {
    // The drag is ended and the tip destroyed while this window, the tip's owner, still exists.
    EndDrag();
    HideToolTip();
    if (m_pToolTip && m_pToolTip->IsAlive()) m_pToolTip->Destroy();
}
