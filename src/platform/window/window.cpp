/*
 * Implements the Window class: its lifetime, its place in the window tree, its geometry,
 * invalidation, painting and message dispatch. A window gets its handle from the Ui singleton. A
 * child sits in its parent's children_ vector, bottom first; a window without WS_CHILD sits in the
 * Ui's top-level list. Invalidation adds an area to the update_ of this window and of every
 * overlapping window after it in the painting order. PaintNow and UpdateNow then draw that area
 * into the picture of the tree's top-level; pop-ups draw into the main window's picture. Send
 * passes each message through an optional global watcher to WindowProc, which unpacks it into the
 * virtual On handlers.
 */
#include "platform/window/window.h"

#include <algorithm>

#include "platform/scoped.h"
#include "platform/window/sendwatch.h"
#include "platform/window/ui.h"

namespace platform::win {

Window::Window() = default;

// A window deleted while still alive is destroyed first, so its handlers still hear WM_DESTROY.
// ForgetDelete then drops it from the Ui's pending-deletion list, so that list keeps no pointer to
// the freed object.
Window::~Window() {
    if (IsAlive()) Destroy();
    Ui::Get().ForgetDelete(this);
}

bool Window::Create(Window* parent, const Rect& rect, uint32_t style, uint32_t id, std::string name) {
    // Create fails on a window that already has a handle, and a child style needs a live parent.
    // WS_CHILD decides the link. With it, `parent` becomes the parent and rect is in that parent's
    // client coordinates. Without it, `parent` is only the owner, the window joins the top-levels,
    // and rect is in screen coordinates.
    if (IsAlive()) return false;
    Ui& ui = Ui::Get();
    if ((style & WS_CHILD) && (!parent || !parent->IsAlive())) return false;
    style_ = style;
    id_ = id;
    name_ = std::move(name);
    rect_ = rect;
    update_ = {};
    erasePending_ = false;
    redraw_ = true;
    parent_ = (style & WS_CHILD) ? parent : nullptr;
    owner_ = (style & WS_CHILD) ? nullptr : parent;
    handle_ = ui.Register(this);
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        ui.AddTopLevel(this);
    }
    // The handle is kept apart because a WM_CREATE handler may destroy the window. FromHandle(h)
    // then no longer returns this, and Create reports failure without touching the window again.
    WindowHandle h = handle_;
    if (Send(WM_CREATE) == -1) {
        if (ui.FromHandle(h) == this) Destroy();
        return false;
    }
    if (ui.FromHandle(h) != this) return false;
    Rect c = ClientRect();
    Send(WM_SIZE, 0, MakePointParam({c.Width(), c.Height()}));
    if (IsVisible()) Invalidate(true);
    return true;
}

bool Window::CreatePopup(Window* owner, const Rect& screenRect, uint32_t style) {
    // A pop-up never keeps WS_CHILD, so `owner` becomes its owner and screenRect is read in screen
    // coordinates.
    return Create(owner, screenRect, (style | WS_POPUP) & ~WS_CHILD);
}

void Window::Destroy() {
    if (!IsAlive()) return;
    Ui& ui = Ui::Get();
    if (IsVisible()) {
        // What was under it must be drawn again.
        Rect screen = WindowRect();
        if (parent_) screen = parent_->ClientToScreen(screen);
        Window* under = parent_ ? parent_ : nullptr;
        if (under) under->InvalidateScreen(screen, true);
        else if (Window* main = ui.MainWindow(); main && main != this) main->InvalidateScreen(screen, true);
    }
    Send(WM_DESTROY);
    // Children go after their parent heard of its own end, as on the old system.
    while (!children_.empty()) {
        // Each child's Destroy detaches it from children_, so taking back() again and again
        // empties the list, topmost child first.
        Window* c = children_.back();
        c->Destroy();
    }
    // The list is copied because destroying an owned pop-up removes it from the Ui's top-levels
    // during the loop.
    for (Window* t : std::vector<Window*>(ui.TopLevels())) {
        if (t->owner_ == this) t->Destroy();
    }
    // Capture and focus are dropped before the handle goes, so the Ui does not go on reporting
    // this window as holding either.
    if (ui.GetCapture() == this) ui.ReleaseCapture();
    if (ui.GetFocus() == this) ui.SetFocus(nullptr);
    ui.KillTimer(this, 0xFFFFFFFFu);
    DetachFromParent();
    ui.Unregister(this);
    handle_ = 0;
    update_ = {};
}

void Window::DetachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else {
        Ui::Get().RemoveTopLevel(this);
    }
}

void Window::DeleteLater() {
    // A second call does nothing. The window loses its handle at once, and the object waits on the
    // Ui's deletion list.
    if (deletePending_) return;
    Destroy();
    deletePending_ = true;
    Ui::Get().ScheduleDelete(this);
}

Window* Window::TopLevel() {
    Window* w = this;
    while (w->parent_) w = w->parent_;
    return w;
}

Window* Window::FindChild(uint32_t id) const {
    for (Window* c : children_)
        if (c->id_ == id) return c;
    return nullptr;
}

Window* Window::NextSibling() const {
    // children_ is bottom first: BringToTop appends and ChildFromPoint scans from the back. So
    // NextSibling is the child just beneath this one, or null for the bottom child; PrevSibling
    // below is the child just above it.
    if (!parent_) return nullptr;
    const auto& s = parent_->children_;
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end() || it == s.begin()) return nullptr;
    return *(it - 1);
}

Window* Window::PrevSibling() const {
    if (!parent_) return nullptr;
    const auto& s = parent_->children_;
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end() || it + 1 == s.end()) return nullptr;
    return *(it + 1);
}

void Window::BringToTop() {
    if (!IsAlive()) return;
    // Moving to the end of children_ makes the child drawn last and hit first. A top-level is
    // reordered in the Ui's list instead.
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        s.push_back(this);
    } else {
        Ui::Get().BringTopLevelToTop(this);
    }
    if (IsVisible()) Invalidate(true);
}

Rect Window::ClientRect() const {
    // The client area starts at 0,0. Its size is the window's less its insets and any scroll bar,
    // never below zero: 100 wide with insets of 2 and 2 and no bars gives 96.
    int vbar = (style_ & WS_VSCROLL) ? kScrollBarSize : 0, hbar = (style_ & WS_HSCROLL) ? kScrollBarSize : 0;
    return {0, 0, std::max(0, rect_.Width() - insets_.left - insets_.right - vbar),
            std::max(0, rect_.Height() - insets_.top - insets_.bottom - hbar)};
}

void Window::SetInsets(const Insets& in) {
    // Nothing is sent or invalidated here; ClientRect and the coordinate conversions simply use
    // the new insets from then on.
    insets_ = in;
}

void Window::Move(const Rect& rect, bool repaint) {
    // Before Create the rectangle is only stored. For a live window that is visible and asked to
    // repaint, the old area is invalidated beneath it and its whole new client is invalidated too.
    if (!IsAlive()) {
        rect_ = rect;
        return;
    }
    bool visible = IsVisible();
    Rect oldScreen = parent_ ? parent_->ClientToScreen(rect_) : rect_;
    Rect oldClient = ClientRect();
    rect_ = rect;
    Rect newClient = ClientRect();
    if (visible && repaint) {
        Window* base = parent_ ? parent_ : Ui::Get().MainWindow();
        if (base && base != this) base->InvalidateScreen(oldScreen, true);
        Invalidate(true);
    }
    // WM_SIZE goes out only when the client size changes; a pure move sends nothing.
    if (oldClient.Width() != newClient.Width() || oldClient.Height() != newClient.Height()) {
        Send(WM_SIZE, 0, MakePointParam({newClient.Width(), newClient.Height()}));
    }
}

Point Window::ClientToScreen(Point p) const {
    // Each level adds its insets and its rectangle's origin, up to a top-level whose rect is
    // already in screen coordinates. Example: point 5,0 in a child at 10 with left inset 2, inside
    // a top-level at 100 with inset 3, gives 5+2+10 = 17, then 17+3+100 = 120.
    Point q{p.x + insets_.left + rect_.left, p.y + insets_.top + rect_.top};
    return parent_ ? parent_->ClientToScreen(q) : q;
}

Point Window::ScreenToClient(Point p) const {
    Point origin = ClientToScreen(Point{0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

Rect Window::ClientToScreen(const Rect& r) const {
    Point o = ClientToScreen(Point{0, 0});
    return OffsetBy(r, o);
}

Rect Window::ScreenToClient(const Rect& r) const {
    Point o = ClientToScreen(Point{0, 0});
    return r.Offset(-o.x, -o.y);
}

Rect Window::ScreenClientRect() const {
    return ClientToScreen(ClientRect());
}

bool Window::ClippedByAncestors(Rect& screenRect) const {
    // Clips screenRect in place by the client area of every ancestor; true while anything is left.
    for (Window* p = parent_; p; p = p->parent_) screenRect = screenRect.Intersect(p->ScreenClientRect());
    return !screenRect.IsEmpty();
}

void Window::Show(bool show) {
    if (!IsAlive()) {
        style_ = show ? (style_ | WS_VISIBLE) : (style_ & ~WS_VISIBLE);
        return;
    }
    // Only the window's own shown flag is compared. Showing a window under a hidden ancestor sets
    // the flag and sends WM_SHOWWINDOW but invalidates nothing.
    if (show == IsShownFlag()) return;
    if (!show && IsVisible()) {
        Rect screen = parent_ ? parent_->ClientToScreen(rect_) : rect_;
        Window* base = parent_ ? parent_ : Ui::Get().MainWindow();
        // The flag is cleared before the area beneath is invalidated, so the painting order walked
        // by InvalidateScreen no longer includes this window.
        style_ &= ~WS_VISIBLE;
        if (base && base != this) base->InvalidateScreen(screen, true);
        Ui& ui = Ui::Get();
        if (ui.GetFocus() == this) ui.SetFocus(nullptr);
    } else {
        style_ = show ? (style_ | WS_VISIBLE) : (style_ & ~WS_VISIBLE);
        if (IsVisible()) Invalidate(true);
    }
    Send(WM_SHOWWINDOW, show ? 1 : 0, 0);
}

bool Window::IsVisible() const {
    // Visible means alive, with the shown flag set on the window itself and on every ancestor.
    if (!IsAlive()) return false;
    for (const Window* w = this; w; w = w->parent_)
        if (!w->IsShownFlag()) return false;
    return true;
}

void Window::Enable(bool enable) {
    if (enable == IsEnabled()) return;
    // The style bit changes even before Create. Disabling a live window also releases its capture
    // and drops its focus.
    style_ = enable ? (style_ & ~WS_DISABLED) : (style_ | WS_DISABLED);
    if (!IsAlive()) return;
    Ui& ui = Ui::Get();
    if (!enable) {
        if (ui.GetCapture() == this) ui.ReleaseCapture();
        if (Window* f = ui.GetFocus(); f == this) ui.SetFocus(nullptr);
    }
    Send(WM_ENABLE, enable ? 1 : 0, 0);
}

Window* Window::ChildFromPoint(Point clientPt, bool skipInvisible) {
    // clientPt is in this window's client coordinates, the same coordinates its children's rects
    // are kept in. Children are tried topmost first, one level deep only, and skipInvisible checks
    // each child's own flag. A point inside the client that hits no child returns this window.
    if (!ClientRect().Contains(clientPt)) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Window* c = *it;
        if (skipInvisible && !c->IsShownFlag()) continue;
        if (c->rect_.Contains(clientPt)) return c;
    }
    return this;
}

void Window::Invalidate(bool erase) {
    InvalidateRect(ClientRect(), erase);
}

void Window::InvalidateRect(const Rect& clientRect, bool erase) {
    if (!IsAlive()) return;
    // The rectangle is clipped to the client before conversion, so nothing outside the client is
    // marked.
    InvalidateScreen(ClientToScreen(clientRect.Intersect(ClientRect())), erase);
}

void Window::InvalidateScreen(const Rect& screenRect, bool erase) {
    if (!IsAlive() || screenRect.IsEmpty()) return;
    Ui& ui = Ui::Get();
    // Every window drawn after this one over the area paints again too.
    std::vector<Window*> order;
    Window* top = TopLevel();
    // Pop-ups draw into the main window's picture, so their order comes from the main window's
    // tree; with no main window, the pop-up's own tree is used.
    Window* owner = top->IsPopup() ? ui.MainWindow() : top;
    if (!owner) owner = top;
    ui.Preorder(order, owner);
    auto it = std::find(order.begin(), order.end(), this);
    if (it == order.end()) {
        // Not drawn at the moment (hidden): just remember the area.
        Rect mine = ScreenToClient(screenRect).Intersect(ClientRect());
        update_ = update_.Union(mine);
        erasePending_ = erasePending_ || erase;
        return;
    }
    // From this window on, each window whose ancestor-clipped client meets the area gets that part
    // added to its update region, in its own coordinates. Windows earlier in the order lie beneath
    // and are left alone. Only this window follows `erase`; every window after it is marked for
    // erasing.
    for (; it != order.end(); ++it) {
        Window* w = *it;
        Rect vis = w->ScreenClientRect();
        if (!w->ClippedByAncestors(vis)) continue;
        Rect hit = vis.Intersect(screenRect);
        if (hit.IsEmpty()) continue;
        w->update_ = w->update_.Union(w->ScreenToClient(hit));
        w->erasePending_ = w->erasePending_ || erase || w != this;
    }
}

void Window::Validate() {
    update_ = {};
    erasePending_ = false;
}

void Window::SetRedraw(bool on) {
    redraw_ = on;
    // Turning redraw back on invalidates the whole client, with erasing.
    if (on && IsVisible()) Invalidate(true);
}

Picture* Window::PaintPicture(Point* clientOrigin) {
    // Returns the picture of the tree's top-level, or of the main window for a pop-up.
    // clientOrigin receives where this client's 0,0 lies in that picture: the difference of the
    // two client origins in screen coordinates.
    if (!IsAlive()) return nullptr;
    Ui& ui = Ui::Get();
    Window* top = TopLevel();
    Window* owner = top->IsPopup() ? ui.MainWindow() : top;
    if (!owner) return nullptr;
    Picture* pic = ui.PictureOf(owner);
    if (!pic) return nullptr;
    if (clientOrigin) *clientOrigin = SubPoints(ClientToScreen(Point{0, 0}), owner->ClientToScreen(Point{0, 0}));
    return pic;
}

Rect Window::VisibleClient() {
    // The drawable part of the client: clipped by every ancestor, then by the picture's bounds,
    // and given back in client coordinates. It is empty when the window is hidden or has no
    // picture.
    Point origin;
    Picture* pic = PaintPicture(&origin);
    if (!pic || !IsVisible()) return {};
    Rect screen = ScreenClientRect();
    ClippedByAncestors(screen);
    Rect inPicture = OffsetBy(ScreenToClient(screen), origin).Intersect(pic->Bounds());
    return inPicture.IsEmpty() ? Rect{} : inPicture.Offset(-origin.x, -origin.y);
}

void Window::PaintNow() {
    if (!IsAlive()) return;
    Point origin;
    Picture* pic = PaintPicture(&origin);
    // The update region is cleared before the handlers run, so anything they invalidate stays for
    // a later pass.
    Rect clip = update_.Intersect(VisibleClient());
    bool erase = erasePending_;
    Validate();
    if (!pic || inPaint_) return;
    // With nothing to draw, the scroll bars are still painted.
    if (clip.IsEmpty()) {
        PaintScrollBars();
        return;
    }
    PaintContext pc{pic, origin, clip, erase};
    {
        // A handler that throws (out of memory among others) must not
        // leave the window, or every pop-up, unable to paint again.
        Ui& ui = Ui::Get();
        const ScopedChange pass(
            [&] {
                inPaint_ = true;
                ui.EnterPaint();
            },
            [&] {
                ui.LeavePaint();
                inPaint_ = false;
            });
        // WM_PAINT is skipped when the erase handler destroyed the window.
        if (erase) Send(WM_ERASEBKGND, reinterpret_cast<uintptr_t>(&pc), 0);
        if (IsAlive()) Send(WM_PAINT, reinterpret_cast<uintptr_t>(&pc), 0);
    }
    if (IsAlive()) PaintScrollBars();
    Ui::Get().MarkDirty();
}

void Window::UpdateNow() {
    if (!IsAlive()) return;
    std::vector<Window*> order;
    Ui& ui = Ui::Get();
    Window* top = TopLevel();
    Window* owner = top->IsPopup() ? ui.MainWindow() : top;
    if (!owner) return;
    ui.Preorder(order, owner);
    // Handles are snapshotted because a paint handler may destroy windows; FromHandle then yields
    // null for them. Windows paint bottom first, so later ones cover earlier ones.
    std::vector<WindowHandle> handles;
    for (Window* w : order) handles.push_back(w->Handle());
    for (WindowHandle h : handles)
        if (Window* w = ui.FromHandle(h); w && w->NeedsPaint()) w->PaintNow();
    ui.PresentUpdate();
}

namespace {
// A single hook for the whole process; when set, it sees each message sent to a live window before
// the handler does.
SendWatcher g_SendWatcher;
}  // namespace

void SetSendWatcher(SendWatcher fn) { g_SendWatcher = std::move(fn); }

intptr_t Window::Send(uint32_t msg, uintptr_t w, intptr_t l) {
    // Sending to a window without a handle returns 0 and reaches neither the watcher nor a
    // handler.
    if (!IsAlive()) return 0;
    if (g_SendWatcher) g_SendWatcher(this, msg, w, l);
    // Counted down however the handler ends: a window deleted from a
    // handler that threw would otherwise never be freed.
    const ScopedChange busy([this] { ++busy_; }, [this] { --busy_; });
    return WindowProc(msg, w, l);
}

bool Window::Post(uint32_t msg, uintptr_t w, intptr_t l) {
    return Ui::Get().Post(this, msg, w, l);
}

uint32_t Window::SetTimer(uint32_t id, uint32_t intervalMs) {
    return Ui::Get().SetTimer(this, id, intervalMs);
}

bool Window::KillTimer(uint32_t id) {
    return Ui::Get().KillTimer(this, id);
}

intptr_t Window::WindowProc(uint32_t msg, uintptr_t w, intptr_t l) {
    Ui& ui = Ui::Get();
    // Mouse messages carry key flags in w and a packed point in l. WM_COMMAND carries id and code
    // in w's words and the control's handle in l. Focus and capture messages carry the other
    // window's handle, which becomes null once that window is gone. WM_PAINT with a w of 0 paints
    // at once; otherwise w points at the PaintContext of a pass already running. Unlisted messages
    // go to OnMessage.
    switch (msg) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_SIZE: {
        Point p = PointFromParam(l);
        OnSize(p.x, p.y);
        return 0;
    }
    case WM_PAINT:
        if (w == 0) PaintNow();
        else OnPaint(*reinterpret_cast<const PaintContext*>(w));
        return 0;
    case WM_ERASEBKGND:
        return w ? (OnEraseBackground(*reinterpret_cast<const PaintContext*>(w)) ? 1 : 0) : 0;
    case WM_MOUSEMOVE: OnMouseMove(uint32_t(w), PointFromParam(l)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(uint32_t(w), PointFromParam(l)); return 0;
    case WM_LBUTTONUP: OnLButtonUp(uint32_t(w), PointFromParam(l)); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(uint32_t(w), PointFromParam(l)); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(uint32_t(w), PointFromParam(l)); return 0;
    case WM_RBUTTONUP: OnRButtonUp(uint32_t(w), PointFromParam(l)); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(uint32_t(w), PointFromParam(l)); return 0;
    case WM_MOUSEWHEEL:
        // The high word is a signed wheel delta, so it is cast to int16_t first.
        OnMouseWheel(LowWord(w), static_cast<int16_t>(HighWord(w)), PointFromParam(l));
        return 0;
    // The low 16 bits of l are passed on their own, and the whole of l as well.
    case WM_KEYDOWN: OnKeyDown(uint32_t(w), uint32_t(l & 0xFFFF), l); return 0;
    case WM_KEYUP: OnKeyUp(uint32_t(w), l); return 0;
    case WM_CHAR: OnChar(uint8_t(w), uint32_t(l & 0xFFFF)); return 0;
    case WM_TIMER: OnTimer(uint32_t(w)); return 0;
    case WM_SETFOCUS: OnSetFocus(ui.FromHandle(WindowHandle(w))); return 0;
    case WM_KILLFOCUS: OnKillFocus(ui.FromHandle(WindowHandle(w))); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(ui.FromHandle(WindowHandle(l))); return 0;
    case WM_ACTIVATEAPP: OnActivateApp(w != 0); return 0;
    case WM_ENABLE: OnEnable(w != 0); return 0;
    case WM_SHOWWINDOW: OnShowWindow(w != 0); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_COMMAND:
        return OnCommand(LowWord(w), HighWord(w), ui.FromHandle(WindowHandle(l))) ? 1 : 0;
    case WM_NOTIFY: return OnNotify(w, l);
    case WM_GETMINMAXINFO:
        if (l) OnGetMinMaxInfo(*reinterpret_cast<MinMaxInfo*>(l));
        return 0;
    case WM_PARENTNOTIFY: OnParentNotify(LowWord(w), PointFromParam(l)); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnScroll(msg == WM_VSCROLL, LowWord(w), static_cast<int16_t>(HighWord(w)),
                 ui.FromHandle(WindowHandle(l)));
        return 0;
    default: return OnMessage(msg, w, l);
    }
}

intptr_t Window::DefaultProc(uint32_t msg, uintptr_t w, intptr_t l) {
    (void)w;
    (void)l;
    // Only WM_CLOSE has a default action, destroying the window; every other message returns 0.
    switch (msg) {
    case WM_CLOSE: Destroy(); return 0;
    default: return 0;
    }
}

}  // namespace platform::win
