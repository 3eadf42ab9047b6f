/*
 * Runs one process-wide message loop over a pluggable Backend. Backend input events are polled
 * into a FIFO shared with posted messages and are turned into window messages (mouse, keys,
 * characters, close) only when they reach its front. GetMessage also makes up paint and timer
 * messages and runs idle work before it waits on the backend, and DispatchMessage routes each
 * message to a window found by handle. Windows register for rising handles and top-levels are kept
 * bottom-to-top; each top-level owns an off-screen Picture that PresentNow hands to the backend
 * with the caret inverted in. Start must come before the loop is used, and Stop tears down every
 * window, queue and timer.
 */
#include "platform/window/ui.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>

#include <unistd.h>

#include "platform/cp1252.h"
#include "platform/gfx/system.h"
#include "platform/scoped.h"
#include "platform/trace.h"

namespace platform::win {

// The calls below pass a null window to ask whether a bar already tracks the pointer, and a target
// window to hand it a press outside that window's client area; true means the event was consumed.
bool ScrollBarMouse(Window* w, InputEvent::Kind kind, Point screen);  // scrollbars.cpp

namespace {
// Atomic so it can be set apart from the loop's own pass; GetMessage reads it with exchange, so
// each request turns into exactly one quit.
std::atomic<bool> g_terminate{false};
// The backend's own box is up: it runs a loop of its own that never looks
// at a termination request.
std::atomic<bool> g_backendBoxUp{false};

// Presses, double clicks included, are the messages whose ancestors get WM_PARENTNOTIFY before the
// window itself hears them.
bool IsButtonDown(uint32_t msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDOWN;
}
}  // namespace

// Once a session runs, the backend clock is used, so callers share the time base that timers,
// caret blink and message stamps use.
uint64_t MonotonicMs() {
    if (Ui::Get().Started()) return Ui::Get().NowMs();
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Function-local static: built on first use and shared by every caller.
Ui& Ui::Get() {
    static Ui ui;
    return ui;
}

void Ui::RequestTerminate() {
    // Such a box stands only where the program has failed or has nothing of
    // a game to keep, as the normal ending keeps nothing: it ends at once.
    if (g_backendBoxUp.load()) _exit(1);
    // Otherwise the request is only flagged; GetMessage turns it into a quit on its next pass.
    g_terminate.store(true);
}

// Stop first, so a restart drops every window, timer and queue of the earlier session. A null
// backend is accepted: the clock then reads 0 and GetMessage quits as soon as it would wait.
void Ui::Start(std::unique_ptr<Backend> backend) {
    Stop();
    backend_ = std::move(backend);
    g_terminate.store(false);
    closePending_ = false;
    caretEpoch_ = backend_ ? backend_->NowMs() : 0;
    // The metrics the layout reads are those of this backend's desktop.
    if (backend_) gfx::SetDesktopSize(backend_->DesktopSize());
}

// The loop ends only as each Destroy takes its window off topLevels_.
void Ui::Stop() {
    // Windows still alive end with the session; their objects belong to their owners.
    while (!topLevels_.empty()) topLevels_.back()->Destroy();
    // Taken out first: each window forgets itself from the list as it goes.
    std::vector<Window*> pending;
    pending.swap(pendingDeletes_);
    for (Window* w : pending) {
        w->deletePending_ = false;
        delete w;
    }
    queue_.clear();
    translated_.clear();
    windows_.clear();
    pictures_.clear();
    timers_.clear();
    idleHandlers_.clear();
    cursorImages_.clear();
    modalShown_.clear();
    leaveTracked_.clear();
    // Handle 0 means no window throughout this class.
    main_ = focus_ = capture_ = active_ = 0;
    appActive_ = true;
    quit_ = false;
    exitCode_ = 0;
    modalDepth_ = 0;
    timersFail_ = false;
    dirty_ = false;
    idleRan_ = false;
    repaintingPopups_ = false;
    paintDepth_ = 0;
    presents_ = 0;
    cursor_ = {};
    std::fill(std::begin(keys_), std::end(keys_), uint8_t{0});
    lastDownWindow_ = 0;
    lastDownCounts_ = false;
    cursor_id_ = 0;
    // Cursor ids in use are never -1, so the first PresentNow always sets the backend cursor.
    shownCursor_ = -1;
    waitCount_ = 0;
    caretOwner_ = 0;
    // The caret hide count starts at 1, which means hidden.
    caretHide_ = 1;
    backend_.reset();
}

uint64_t Ui::NowMs() {
    return backend_ ? backend_->NowMs() : 0;
}

// ---- windows -------------------------------------------------------------

WindowHandle Ui::Register(Window* w) {
    // Handles come from a rising counter, so appending keeps windows_ sorted by handle, which the
    // binary searches in Unregister and FromHandle depend on.
    WindowHandle h = nextHandle_++;
    windows_.emplace_back(h, w);
    return h;
}

void Ui::Unregister(Window* w) {
    WindowHandle h = w->Handle();
    auto it = std::lower_bound(windows_.begin(), windows_.end(), std::make_pair(h, (Window*)nullptr),
                               [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it != windows_.end() && it->first == h) windows_.erase(it);
    // The window's off-screen picture goes with it.
    pictures_.erase(std::remove_if(pictures_.begin(), pictures_.end(),
                                   [h](const PictureSlot& s) { return s.owner == h; }),
                    pictures_.end());
    // References to the handle are dropped, so nothing reads a dead window through main, active,
    // caret owner or double-click state.
    if (main_ == h) main_ = 0;
    if (active_ == h) active_ = 0;
    if (caretOwner_ == h) caretOwner_ = 0;
    if (lastDownWindow_ == h) lastDownWindow_ = 0;
}

Window* Ui::FromHandle(WindowHandle h) const {
    if (h == 0) return nullptr;
    auto it = std::lower_bound(windows_.begin(), windows_.end(), h,
                               [](const auto& a, WindowHandle v) { return a.first < v; });
    return (it != windows_.end() && it->first == h) ? it->second : nullptr;
}

// The end of topLevels_ is the top of the stacking order (WindowFromPoint walks it backwards). The
// first non-popup added becomes both main and active window.
void Ui::AddTopLevel(Window* w) {
    topLevels_.push_back(w);
    if (!w->IsPopup()) {
        if (main_ == 0) main_ = w->Handle();
        if (active_ == 0) active_ = w->Handle();
    }
}

void Ui::RemoveTopLevel(Window* w) {
    topLevels_.erase(std::remove(topLevels_.begin(), topLevels_.end(), w), topLevels_.end());
}

void Ui::BringTopLevelToTop(Window* w) {
    RemoveTopLevel(w);
    topLevels_.push_back(w);
}

void Ui::SetMainWindow(Window* w) {
    main_ = w ? w->Handle() : 0;
}

// One picture per top-level, made on first request and remade, its contents lost, whenever the
// client size changes. The returned pointer lives only until another picture is added or a window
// unregisters, as both move elements of pictures_.
Picture* Ui::PictureOf(Window* top) {
    if (!top || !top->IsAlive()) return nullptr;
    Rect c = top->ClientRect();
    for (auto& s : pictures_) {
        if (s.owner == top->Handle()) {
            if (s.picture.Width() != c.Width() || s.picture.Height() != c.Height())
                s.picture = Picture(c.Width(), c.Height());
            return &s.picture;
        }
    }
    pictures_.push_back({top->Handle(), Picture(c.Width(), c.Height())});
    return &pictures_.back().picture;
}

Picture* Ui::MainPicture() {
    return PictureOf(MainWindow());
}

// A hidden window or one with redraw off is skipped together with its whole subtree. Every shown
// popup top-level is appended after the owner's tree, in stacking order.
void Ui::Preorder(std::vector<Window*>& out, Window* pictureOwner) {
    // Painter's order: the owner's tree, then the pop-ups drawn over it.
    auto walk = [&](auto&& self, Window* w) -> void {
        if (!w->IsShownFlag() || !w->RedrawOn()) return;
        out.push_back(w);
        for (Window* c : w->Children()) self(self, c);
    };
    if (!pictureOwner) return;
    walk(walk, pictureOwner);
    for (Window* t : topLevels_)
        if (t->IsPopup()) walk(walk, t);
}

// Children are tried last-first, so the later sibling wins where two overlap; hidden or disabled
// children are passed over and the point falls to their parent. Child rects are in the parent's
// client coordinates, hence the conversion to screen.
Window* Ui::DeepestChildAt(Window* w, Point screen) {
    for (auto it = w->Children().rbegin(); it != w->Children().rend(); ++it) {
        Window* c = *it;
        if (!c->IsShownFlag() || !c->IsEnabled()) continue;
        Rect r = w->ClientToScreen(c->WindowRect());
        if (r.Contains(screen)) return DeepestChildAt(c, screen);
    }
    return w;
}

// Topmost first; the first shown top-level whose window rect holds the point decides, even if its
// deepest hit is the top-level itself.
Window* Ui::WindowFromPoint(Point screen) {
    for (auto it = topLevels_.rbegin(); it != topLevels_.rend(); ++it) {
        Window* t = *it;
        if (!t->IsShownFlag() || !t->WindowRect().Contains(screen)) continue;
        return DeepestChildAt(t, screen);
    }
    return nullptr;
}

// Kept free of duplicates, so a window is deleted once however often it is scheduled.
void Ui::ScheduleDelete(Window* w) {
    if (std::find(pendingDeletes_.begin(), pendingDeletes_.end(), w) == pendingDeletes_.end())
        pendingDeletes_.push_back(w);
}

void Ui::ForgetDelete(Window* w) {
    pendingDeletes_.erase(std::remove(pendingDeletes_.begin(), pendingDeletes_.end(), w),
                          pendingDeletes_.end());
}

// A window still busy (for example inside a paint dispatch) stays queued for a later pass. The
// index advances only when an entry is kept, since erase shifts the rest down.
void Ui::RunDeletions() {
    for (size_t i = 0; i < pendingDeletes_.size();) {
        Window* w = pendingDeletes_[i];
        if (w->busy_ == 0) {
            pendingDeletes_.erase(pendingDeletes_.begin() + long(i));
            w->deletePending_ = false;
            delete w;
        } else {
            ++i;
        }
    }
}

// ---- focus, capture, activation -----------------------------------------

Window* Ui::SetFocus(Window* w) {
    // focus_ changes before WM_KILLFOCUS, so the losing window's handler already sees the new
    // focus. WM_SETFOCUS is sent only if the new window survived that handler and focus was not
    // moved again meanwhile. A dead target changes nothing.
    Window* old = GetFocus();
    if (w && !w->IsAlive()) return old;
    if (old == w) return old;
    WindowHandle next = w ? w->Handle() : 0;
    focus_ = next;
    if (old) old->Send(WM_KILLFOCUS, next, 0);
    if (w && FromHandle(next) == w && focus_ == next) w->Send(WM_SETFOCUS, old ? old->Handle() : 0, 0);
    return old;
}

// A null window does not release; that is ReleaseCapture's job. The previous holder learns the new
// handle through lParam.
Window* Ui::SetCapture(Window* w) {
    Window* old = GetCapture();
    if (!w || !w->IsAlive()) return old;
    capture_ = w->Handle();
    if (old && old != w) old->Send(WM_CAPTURECHANGED, 0, intptr_t(capture_));
    return old;
}

// Cleared before the notice, so the handler sees no capture.
void Ui::ReleaseCapture() {
    Window* old = GetCapture();
    capture_ = 0;
    if (old) old->Send(WM_CAPTURECHANGED, 0, 0);
}

// Activation is kept at top-level granularity: activating a child records its top-level.
void Ui::SetActiveWindow(Window* w) {
    active_ = (w && w->IsAlive()) ? w->TopLevel()->Handle() : 0;
}

// Codes of 256 and above read as up and are ignored on set.
bool Ui::IsKeyDown(uint32_t vk) const {
    return vk < 256 && keys_[vk] != 0;
}

void Ui::SetKey(uint32_t vk, bool down) {
    if (vk < 256) keys_[vk] = down ? 1 : 0;
}

// Builds the MK_ flags that mouse messages carry in wParam from the key table.
uint32_t Ui::MouseFlags() const {
    uint32_t f = 0;
    if (IsKeyDown(VK_LBUTTON)) f |= MK_LBUTTON;
    if (IsKeyDown(VK_RBUTTON)) f |= MK_RBUTTON;
    if (IsKeyDown(VK_MBUTTON)) f |= MK_MBUTTON;
    if (IsKeyDown(VK_SHIFT)) f |= MK_SHIFT;
    if (IsKeyDown(VK_CONTROL)) f |= MK_CONTROL;
    return f;
}

// ---- timers --------------------------------------------------------------

uint32_t Ui::SetTimer(Window* w, uint32_t id, uint32_t intervalMs) {
    if (!w || !w->IsAlive() || timersFail_) return 0;
    // The first firing is at least 10 ms away, but the interval is stored as given; GetMessage
    // later reschedules with a 1 ms floor. For example, SetTimer(w, 5, 0) first fires 10 ms on,
    // then every 1 ms.
    uint64_t due = NowMs() + std::max<uint32_t>(intervalMs, 10);
    for (auto& t : timers_) {
        if (t.hwnd == w->Handle() && t.id == id) {
            t.interval = intervalMs;
            t.due = due;
            // Re-setting an existing timer only restarts it. An id of 0 is stored as 0 but
            // reported as 1.
            return id == 0 ? 1 : id;
        }
    }
    timers_.push_back({w->Handle(), id, intervalMs, due, nullptr});
    return id == 0 ? 1 : id;
}

// Every window timer whose window is root or lies below it moves ms later; periodic timers (hwnd
// 0) are not touched.
void Ui::PostponeTimers(Window* root, uint64_t ms) {
    for (auto& t : timers_) {
        if (t.hwnd == 0) continue;
        for (Window* w = FromHandle(t.hwnd); w; w = w->Parent())
            if (w == root) {
                t.due += ms;
                break;
            }
    }
}

bool Ui::KillTimer(Window* w, uint32_t id) {
    if (!w) return false;
    WindowHandle h = w->Handle();
    size_t before = timers_.size();
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) {
                                     // 0xFFFFFFFF removes every timer of the window; the hwnd
                                     // check keeps periodic timers out of reach of this call.
                                     return t.hwnd == h && t.hwnd != 0 && (t.id == id || id == 0xFFFFFFFFu);
                                 }),
                  timers_.end());
    return timers_.size() != before;
}

// Periodic timers have hwnd 0, ids from their own counter and a callback; DispatchMessage runs
// that callback instead of sending a message.
uint32_t Ui::StartPeriodicTimer(uint32_t intervalMs, std::function<void()> fn) {
    if (timersFail_ || !fn) return 0;
    uint32_t id = nextPeriodicId_++;
    timers_.push_back({0, id, intervalMs, NowMs() + std::max<uint32_t>(intervalMs, 1), std::move(fn)});
    return id;
}

void Ui::StopPeriodicTimer(uint32_t id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.hwnd == 0 && t.id == id; }),
                  timers_.end());
}

// Picks the earliest overdue timer. Timers of windows already gone are skipped but stay in the
// list. The pointer is valid only until timers_ changes.
Ui::Timer* Ui::FindDueTimer(uint64_t now) {
    Timer* best = nullptr;
    for (auto& t : timers_) {
        if (t.due > now) continue;
        if (t.hwnd != 0 && !FromHandle(t.hwnd)) continue;
        if (!best || t.due < best->due) best = &t;
    }
    return best;
}

// ---- cursors and caret ----------------------------------------------------

int Ui::CreateImageCursor(CursorImage image) {
    cursorImages_.push_back(std::move(image));
    // Ids 0 and 1 stand for the arrow and the wait cursor, so images start at 2: the first image
    // makes the size 1 and returns 2, which PresentNow maps back to index 0.
    return int(cursorImages_.size()) + 1;
}

// Only recorded; the backend cursor changes at the next PresentNow.
int Ui::SetCursor(int cursor) {
    int old = cursor_id_;
    cursor_id_ = cursor;
    return old;
}

// Counted, so nested begin/end pairs work; the wait cursor shows while the count is above zero.
void Ui::BeginWaitCursor() {
    ++waitCount_;
}

void Ui::EndWaitCursor() {
    if (waitCount_ > 0) --waitCount_;
}

// Any earlier caret is destroyed first, since only one caret exists; its size is at least 1 by 1.
void Ui::CreateCaret(Window* w, int width, int height) {
    if (!w || !w->IsAlive()) return;
    DestroyCaret();
    caretOwner_ = w->Handle();
    caretSize_ = {std::max(1, width), std::max(1, height)};
    caretPos_ = {};
    caretHide_ = 1;  // a new caret is hidden until shown
    caretEpoch_ = NowMs();
}

void Ui::DestroyCaret() {
    // Dirty only if the caret is currently drawn, so the next present erases it.
    if (caretOwner_ && CaretShownNow()) MarkDirty();
    caretOwner_ = 0;
    caretHide_ = 1;
}

void Ui::SetCaretPos(Point p) {
    caretPos_ = p;
    // Restarting the blink epoch makes the caret show at once at its new place.
    caretEpoch_ = NowMs();
    MarkDirty();
}

void Ui::ShowCaret(Window* w) {
    // Only the owner may show it; a show with the count already at 0 is ignored, so shows never
    // push the count below zero.
    if (!w || w->Handle() != caretOwner_ || caretHide_ == 0) return;
    if (--caretHide_ == 0) {
        caretEpoch_ = NowMs();
        MarkDirty();
    }
}

void Ui::HideCaret(Window* w) {
    if (!w || w->Handle() != caretOwner_) return;
    // Hides nest without limit; each needs a matching show.
    if (caretHide_++ == 0) MarkDirty();
}

bool Ui::CaretShownNow() {
    Window* w = FromHandle(caretOwner_);
    if (!w || caretHide_ != 0 || !w->IsVisible()) return false;
    // The caret is on during even blink intervals since its epoch: at epoch plus 1.5 intervals the
    // phase is 1, so it is off.
    return ((NowMs() - caretEpoch_) / kCaretBlinkMs) % 2 == 0;
}

// ---- idle, presenting ------------------------------------------------------

int Ui::AddIdleHandler(std::function<void()> fn) {
    int id = nextIdleId_++;
    idleHandlers_.emplace_back(id, std::move(fn));
    return id;
}

void Ui::RemoveIdleHandler(int id) {
    idleHandlers_.erase(std::remove_if(idleHandlers_.begin(), idleHandlers_.end(),
                                       [id](const auto& p) { return p.first == id; }),
                        idleHandlers_.end());
}

// The caret is inverted into the picture only for the present and inverted back afterwards, so the
// picture keeps page pixels only.
void Ui::PresentNow() {
    if (!backend_) return;
    Window* main = MainWindow();
    Picture* pic = MainPicture();
    if (!main || !pic) return;
    bool caretOn = CaretShownNow();
    Rect caret;
    if (caretOn) {
        Window* owner = FromHandle(caretOwner_);
        Point origin;
        // PaintPicture yields where the owner's client sits in the picture; the caret rect is
        // clipped to the owner's visible client and moved there.
        owner->PaintPicture(&origin);
        caret = Rect::XYWH(caretPos_.x, caretPos_.y, caretSize_.cx, caretSize_.cy)
                    .Intersect(owner->VisibleClient());
        caret = OffsetBy(caret, origin);
        InvertRect(*pic, caret);
    }
    // A pending wait count overrides the chosen cursor. Ids of 2 or more pick an image; an unknown
    // id falls back to the arrow. The backend is only called on a change.
    int wanted = waitCount_ > 0 ? 1 : cursor_id_;
    if (wanted != shownCursor_) {
        if (wanted >= 2 && size_t(wanted - 2) < cursorImages_.size())
            backend_->SetImageCursor(cursorImages_[size_t(wanted - 2)]);
        else
            backend_->SetStandardCursor(wanted == 1 ? StandardCursor::Wait : StandardCursor::Arrow);
        shownCursor_ = wanted;
    }
    backend_->Present(*pic);
    if (caretOn) InvertRect(*pic, caret);
    caretPresentedOn_ = caretOn;
    dirty_ = false;
    ++presents_;
}

// Backends that defer updates get one present later from RunIdle or ShowPending instead of one per
// call.
void Ui::PresentUpdate() {
    if (backend_ && backend_->DefersUpdates())
        dirty_ = true;
    else
        PresentNow();
}

void Ui::RepaintPopupsOver(const Rect& screenRect) {
    Window* main = MainWindow();
    // repaintingPopups_ stops painting a popup from re-entering this method.
    if (!main || screenRect.IsEmpty() || repaintingPopups_) return;
    for (Window* t : topLevels_)
        if (t->IsPopup() && t->IsShownFlag()) t->InvalidateScreen(screenRect, true);
    // Inside a painting pass the pop-ups come last in it, after the
    // controls over the page: painted now, those would cover them.
    if (paintDepth_ > 0) return;
    const ScopedChange repainting([this] { repaintingPopups_ = true; }, [this] { repaintingPopups_ = false; });
    // Handles, not pointers, are collected, since painting one window may destroy another.
    std::vector<Window*> order;
    Preorder(order, main);
    std::vector<WindowHandle> handles;
    for (Window* w : order)
        if (w->TopLevel()->IsPopup()) handles.push_back(w->Handle());
    for (WindowHandle h : handles)
        if (Window* w = FromHandle(h); w && w->NeedsPaint()) w->PaintNow();
}

void Ui::ShowPending() {
    if (dirty_ || CaretShownNow() != caretPresentedOn_) PresentNow();
}

// Idle handlers run once per idle stretch; GetMessage resets idleRan_ when it returns a message or
// timer. They run from a copy, so a handler may add or remove handlers.
void Ui::RunIdle() {
    RunDeletions();
    if (!idleRan_) {
        idleRan_ = true;
        auto handlers = idleHandlers_;
        for (auto& h : handlers) h.second();
    }
    if (CaretShownNow() != caretPresentedOn_) dirty_ = true;
    if (dirty_) PresentNow();
    // Each modal level reports itself to the backend once, the first time its loop goes idle.
    if (modalDepth_ > 0 && size_t(modalDepth_) <= modalShown_.size() && !modalShown_[size_t(modalDepth_ - 1)]) {
        modalShown_[size_t(modalDepth_ - 1)] = true;
        if (backend_) backend_->ModalLoopShown(modalDepth_);
    }
}

// Earliest due timer of a live window or periodic timer, or the next caret flip; UINT64_MAX when
// nothing is due. With blink interval B, epoch E and now E + 1.2B, the phase is 1 and the deadline
// is E + 2B.
uint64_t Ui::NextDeadline() {
    uint64_t next = UINT64_MAX;
    for (auto& t : timers_)
        if (t.hwnd == 0 || FromHandle(t.hwnd)) next = std::min(next, t.due);
    Window* caretWin = FromHandle(caretOwner_);
    if (caretWin && caretHide_ == 0 && caretWin->IsVisible()) {
        uint64_t now = NowMs();
        uint64_t phase = (now - caretEpoch_) / kCaretBlinkMs;
        next = std::min(next, caretEpoch_ + (phase + 1) * kCaretBlinkMs);
    }
    return next;
}

// ---- the loop ----------------------------------------------------------------

bool Ui::Post(Window* w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    // Fails for a dead window. A null window gives hwnd 0, which DispatchMessage drops unless it
    // is a periodic WM_TIMER.
    if (w && !w->IsAlive()) return false;
    Queued q{false, {w ? w->Handle() : 0, msg, wp, lp, NowMs()}, {}};
    queue_.push_back(std::move(q));
    return true;
}

// Raw input shares the FIFO with posted messages and is translated only at the front, so input and
// posts stay in arrival order.
void Ui::QueueInput(const InputEvent& e) {
    queue_.push_back({true, {}, e});
}

void Ui::PostQuitMessage(int exitCode) {
    // The first exit code wins over later quits.
    if (!quit_) exitCode_ = exitCode;
    quit_ = true;
}

void Ui::PollBackend() {
    if (!backend_) return;
    std::vector<InputEvent> events;
    backend_->Poll(events);
    for (auto& e : events) QueueInput(e);
}

// Paint order: main tree and popups first, then other non-popup top-levels. A window already
// inside its own paint is not offered again.
Window* Ui::FindPaint() {
    std::vector<Window*> order;
    Window* main = MainWindow();
    Preorder(order, main);
    for (Window* t : topLevels_)
        if (!t->IsPopup() && t != main) Preorder(order, t);
    for (Window* w : order)
        if (w->NeedsPaint() && !w->inPaint_) return w;
    return nullptr;
}

bool Ui::PeekMessage(Message& out) {
    // Extra messages one input produced (characters after a key) are handed out before anything
    // new is read.
    if (!translated_.empty()) {
        out = translated_.front();
        translated_.pop_front();
        return true;
    }
    PollBackend();
    while (!queue_.empty()) {
        Queued q = std::move(queue_.front());
        queue_.pop_front();
        if (q.isInput) {
            if (Translate(q.input, out)) return true;
            if (!translated_.empty()) {
                out = translated_.front();
                translated_.pop_front();
                return true;
            }
            // Input that produced no message is consumed and dropped.
            continue;
        }
        if (q.msg.hwnd != 0 && !FromHandle(q.msg.hwnd)) continue;  // its window is gone
        out = q.msg;
        return true;
    }
    return false;
}

// Priority on each pass: quit, queued messages, paints, due timers, then idle work and a wait.
// Returns false only with WM_QUIT filled in.
bool Ui::GetMessage(Message& out) {
    for (;;) {
        RunDeletions();
        if (g_terminate.exchange(false)) PostQuitMessage(0);
        if (quit_) {
            out = {0, WM_QUIT, uintptr_t(exitCode_), 0, NowMs()};
            return false;
        }
        if (PeekMessage(out)) {
            idleRan_ = false;
            return true;
        }
        // Translating input may itself have posted the quit.
        if (quit_) continue;
        if (Window* w = FindPaint()) {
            out = {w->Handle(), WM_PAINT, 0, 0, NowMs()};
            return true;
        }
        uint64_t now = NowMs();
        if (Timer* t = FindDueTimer(now)) {
            out = {t->hwnd, WM_TIMER, t->id, 0, now};
            // Rescheduled from now rather than from the old due time, so missed ticks do not pile
            // up.
            t->due = now + std::max<uint32_t>(t->interval, 1);
            idleRan_ = false;
            return true;
        }
        RunIdle();
        // Idle handlers may post, invalidate or start timers, so everything is checked again
        // before waiting.
        if (quit_ || !queue_.empty() || !translated_.empty() || FindPaint()) continue;
        if (FindDueTimer(NowMs())) continue;
        // Without a backend nothing could wake a wait, so the loop quits instead.
        if (!backend_) {
            PostQuitMessage(0);
            continue;
        }
        backend_->Wait(NextDeadline());
    }
}

void Ui::DispatchMessage(const Message& m) {
    // Messages without a window are dropped unless they tick a periodic timer; the WM_NULL that
    // wakes the loop ends here.
    if (m.hwnd == 0) {
        if (m.message == WM_TIMER) {
            for (auto& t : timers_) {
                if (t.hwnd == 0 && t.id == m.wParam) {
                    auto fn = t.fn;  // the callback may stop its own timer
                    fn();
                    break;
                }
            }
        }
        return;
    }
    Window* w = FromHandle(m.hwnd);
    if (!w) return;
    if (m.message == WM_PAINT) {
        // The busy count keeps RunDeletions from deleting the window while it paints.
        const ScopedChange busy([w] { ++w->busy_; }, [w] { --w->busy_; });
        w->PaintNow();
        return;
    }
    // A tick of a timer killed after it was chosen is dropped.
    if (m.message == WM_TIMER) {
        bool live = false;
        for (auto& t : timers_) live = live || (t.hwnd == m.hwnd && t.id == m.wParam);
        if (!live) return;
    }
    if (m.message == WM_KEYDOWN || m.message == WM_CHAR) {
        Window* top = w->TopLevel();
        // The top-level may swallow keys first; the handle is checked afterwards because its
        // handler can destroy the target.
        bool swallowed = top->PreTranslateKey(m.message, uint32_t(m.wParam));
        if (swallowed || !FromHandle(m.hwnd)) return;
    }
    if (IsButtonDown(m.message) && w->Parent()) {
        // The ancestors hear of a press on a child first, each in its own coordinates.
        Point screen = w->ClientToScreen(PointFromParam(m.lParam));
        // Double clicks reach the ancestors as plain presses.
        uint32_t event = m.message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN
                         : m.message == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN
                                                           : m.message;
        std::vector<WindowHandle> chain;
        for (Window* p = w->Parent(); p; p = p->Parent()) chain.push_back(p->Handle());
        for (WindowHandle h : chain)
            if (Window* p = FromHandle(h))
                p->Send(WM_PARENTNOTIFY, MakeWParam(event, 0), MakePointParam(p->ScreenToClient(screen)));
        if (!FromHandle(m.hwnd)) return;
    }
    w->Send(m.message, m.wParam, m.lParam);
    // The backend hears that a window timer finished only after the handler ran.
    if (m.message == WM_TIMER && backend_) backend_->TimerHandled(m.hwnd, uint32_t(m.wParam));
}

bool Ui::PumpOne() {
    Message m;
    if (!GetMessage(m)) return false;
    DispatchMessage(m);
    return true;
}

// Runs until WM_QUIT and returns the code given to PostQuitMessage.
int Ui::Run() {
    while (PumpOne()) {
    }
    return exitCode_;
}

// Pumps messages while keepRunning holds, with the owner's top-level disabled. The top-level is
// re-enabled by handle on the way out, so a window destroyed meanwhile is skipped. Returns false
// when a close request or a quit ended the loop.
bool Ui::RunModalLoop(Window* owner, const std::function<bool()>& keepRunning) {
    Window* top = owner ? owner->TopLevel() : nullptr;
    const WindowHandle disabled = top && top->IsEnabled() ? top->Handle() : 0;
    bool ended = true;
    {
        // In place before the disable: the window is disabled before it
        // hears so, and a handler that throws then must not keep it so.
        const ScopedChange ownerBack([] {}, [&] {
            if (Window* t = FromHandle(disabled)) t->Enable(true);
        });
        if (disabled) top->Enable(false);
        // The loop's slot is allocated before it is counted.
        const ScopedChange modal(
            [&] {
                modalShown_.push_back(false);
                ++modalDepth_;
            },
            [&] {
                --modalDepth_;
                if (!modalShown_.empty()) modalShown_.pop_back();  // a session stopped inside the loop cleared it
            });
        while (keepRunning()) {
            if (closePending_ || !PumpOne()) {
                ended = false;
                break;
            }
        }
    }
    // closePending_ stays set while any modal loop is open, so nested loops break one after
    // another and only the outermost posts the close.
    if (closePending_ && modalDepth_ == 0) {
        // Every box is down: the close reaches the window as it would have.
        closePending_ = false;
        if (Window* main = MainWindow()) Post(main, WM_CLOSE, 0, 0);
    }
    return ended;
}

// ---- input ---------------------------------------------------------------------

bool Ui::Translate(const InputEvent& e, Message& out) {
    using K = InputEvent::Kind;
    // Returns true only when out holds a message; the other kinds act on state and return false.
    switch (e.kind) {
    case K::MouseMove:
    case K::ButtonDown:
    case K::ButtonUp:
    case K::Wheel: return TranslateMouse(e, out);
    case K::KeyDown:
    case K::KeyUp:
    case K::Text: return TranslateKey(e, out);
    case K::CloseRequest: {
        Window* main = MainWindow();
        if (!main) return false;
        if (!main->IsEnabled()) {
            // A box or a modal page is up: it ends, and the close follows.
            if (modalDepth_ > 0) {
                closePending_ = true;
                Post(nullptr, WM_NULL, 0, 0);  // wakes the loop so it sees the close
            }
            // With main disabled and no modal loop open, the close request is dropped.
            return false;
        }
        out = {main->Handle(), WM_CLOSE, 0, 0, NowMs()};
        return true;
    }
    case K::Activate: {
        // Repeated activation states are ignored.
        if (appActive_ == e.active) return false;
        appActive_ = e.active;
        std::vector<WindowHandle> tops;
        for (Window* t : topLevels_) tops.push_back(t->Handle());
        for (WindowHandle h : tops)
            if (Window* t = FromHandle(h)) t->Send(WM_ACTIVATEAPP, e.active ? 1 : 0, 0);
        if (!e.active) {
            // Keys and buttons held when the app loses activation would otherwise stay down, as
            // their releases may never arrive.
            std::fill(std::begin(keys_), std::end(keys_), uint8_t{0});
            if (Window* c = GetCapture()) {
                (void)c;
                ReleaseCapture();
            }
        }
        return false;
    }
    case K::Terminate: PostQuitMessage(0); return false;
    case K::Resize: ResizeMainClient(e.size); return false;
    case K::Expose: MarkDirty(); return false;
    }
    return false;
}

bool Ui::TranslateMouse(const InputEvent& e, Message& out) {
    using K = InputEvent::Kind;
    Window* main = MainWindow();
    if (!main) return false;
    // Backend points are in the main window's client coordinates.
    Point screen = main->ClientToScreen(e.pt);
    cursor_ = screen;
    PostMouseLeaves(screen);
    uint32_t vk = e.button == MouseButton::Left ? VK_LBUTTON : e.button == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
    // Button state changes before anything may swallow the event, so the key table and MouseFlags
    // stay correct.
    if (e.kind == K::ButtonDown) SetKey(vk, true);
    if (e.kind == K::ButtonUp) SetKey(vk, false);

    if (ScrollBarMouse(nullptr, e.kind, screen)) return false;  // a bar is tracking the mouse
    Window* target = GetCapture();
    if (!target) {
        target = WindowFromPoint(screen);
        if (!target) return false;
        Window* top = target->TopLevel();
        if (!top->IsEnabled()) return false;  // behind a modal loop
        // The wheel goes to the focus wherever the pointer is, over a bar too.
        if (e.kind != K::Wheel && !target->ScreenClientRect().Contains(screen)) {
            ScrollBarMouse(target, e.kind, screen);
            return false;  // a scroll bar, the caption or the border
        }
    }
    Point pt = target->ScreenToClient(screen);
    uint32_t flags = MouseFlags();
    uint64_t now = NowMs();
    uint32_t msg = WM_MOUSEMOVE;
    uintptr_t wp = flags;
    intptr_t lp = MakePointParam(pt);
    switch (e.kind) {
    case K::MouseMove: msg = WM_MOUSEMOVE; break;
    case K::Wheel:
        msg = WM_MOUSEWHEEL;
        // The signed wheel delta goes in the high word and lParam carries screen coordinates,
        // unlike the other mouse messages.
        wp = MakeWParam(flags, uint32_t(int16_t(e.delta)));
        lp = MakePointParam(screen);
        if (Window* f = GetFocus()) target = f;
        break;
    case K::ButtonDown: {
        // A press counts as a double click only on a CS_DBLCLKS window, with the same window and
        // button, within kDoubleClickMs and kDoubleClickDistance of the armed press. For example,
        // presses at (100,100) then (102,101) soon after give a double click.
        bool dbl = lastDownCounts_ && (target->ClassStyle() & CS_DBLCLKS) && lastDownWindow_ == target->Handle() &&
                   lastDownButton_ == e.button && now - lastDownTime_ <= kDoubleClickMs &&
                   std::abs(screen.x - lastDownPt_.x) <= kDoubleClickDistance &&
                   std::abs(screen.y - lastDownPt_.y) <= kDoubleClickDistance;
        if (dbl) {
            lastDownCounts_ = false;  // a third press starts again
        } else {
            lastDownCounts_ = true;
            lastDownWindow_ = target->Handle();
            lastDownButton_ = e.button;
            lastDownTime_ = now;
            lastDownPt_ = screen;
        }
        if (e.button == MouseButton::Left) msg = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        else if (e.button == MouseButton::Right) msg = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
        else msg = WM_MBUTTONDOWN;
        break;
    }
    case K::ButtonUp:
        msg = e.button == MouseButton::Left ? WM_LBUTTONUP : e.button == MouseButton::Right ? WM_RBUTTONUP : WM_MBUTTONUP;
        break;
    default: return false;
    }
    out = {target->Handle(), msg, wp, lp, now};
    return true;
}

bool Ui::TranslateKey(const InputEvent& e, Message& out) {
    using K = InputEvent::Kind;
    // Keys go to the focus, or to the active window when nothing has focus. Key state is recorded
    // even when no window receives the key.
    Window* target = GetFocus();
    if (!target) target = GetActiveWindow();
    if (e.kind == K::KeyDown) SetKey(e.key, true);
    if (e.kind == K::KeyUp) SetKey(e.key, false);
    if (!target || !target->TopLevel()->IsEnabled()) return false;
    uint64_t now = NowMs();
    // Each UTF-8 code point becomes one WM_CHAR in the 1252 code page; decoding stops at the first
    // bad sequence. False is returned, so PeekMessage takes the first of them from translated_.
    if (e.kind == K::Text) {
        size_t pos = 0;
        while (pos < e.text.size()) {
            auto cp = DecodeUtf8(e.text, pos);
            if (!cp) break;
            auto b = CodePointToCp1252(*cp);
            if (!b || *b < 0x20 || *b == 0x7F) continue;  // 1252 cannot hold it, or a control
            translated_.push_back({target->Handle(), WM_CHAR, *b, 1, now});
        }
        return false;
    }
    if (e.kind == K::KeyUp) {
        // Bits 30 and 31 mark the previous state as down and the key as being released, as in
        // Win32 key-up messages.
        out = {target->Handle(), WM_KEYUP, e.key, intptr_t(1) | (intptr_t(1) << 30) | (intptr_t(1) << 31), now};
        return true;
    }
    out = {target->Handle(), WM_KEYDOWN, e.key, intptr_t(1) | (e.repeat ? KF_REPEAT_BIT : 0), now};
    // The control characters typed with these keys follow their key-down.
    uint8_t ch = 0;
    switch (e.key) {
    case VK_RETURN: ch = 13; break;
    case VK_ESCAPE: ch = 27; break;
    case VK_BACK: ch = 8; break;
    case VK_TAB: ch = 9; break;
    default: break;
    }
    if (ch) translated_.push_back({target->Handle(), WM_CHAR, ch, intptr_t(1) | (e.repeat ? KF_REPEAT_BIT : 0), now});
    return true;
}

// The backend reports a client size; the window is sized to it plus the frame insets, clamped to
// the limits its WM_GETMINMAXINFO handler sets, and keeps its position. With insets 4 and 4 a
// client width of 800 gives 808, raised to 900 if minTrack.cx is 900. If max is below min, min
// wins.
void Ui::ResizeMainClient(Size client) {
    Window* main = MainWindow();
    if (!main) return;
    Rect r = main->WindowRect();
    const Insets& in = main->GetInsets();
    // The default limits are large enough not to bind.
    MinMaxInfo mm{{0, 0}, {INT_MAX / 4, INT_MAX / 4}};
    main->Send(WM_GETMINMAXINFO, 0, reinterpret_cast<intptr_t>(&mm));
    int w = std::clamp(client.cx + in.left + in.right, mm.minTrack.cx, std::max(mm.minTrack.cx, mm.maxTrack.cx));
    int h = std::clamp(client.cy + in.top + in.bottom, mm.minTrack.cy, std::max(mm.minTrack.cy, mm.maxTrack.cy));
    main->Move(Rect::XYWH(r.left, r.top, w, h));
}

// One entry per window.
void Ui::TrackMouseLeave(Window* w) {
    if (!w || !w->IsAlive()) return;
    if (std::find(leaveTracked_.begin(), leaveTracked_.end(), w->Handle()) == leaveTracked_.end())
        leaveTracked_.push_back(w->Handle());
}

// Each tracked window not directly under the pointer gets one WM_MOUSELEAVE and stops being
// tracked, so tracking must be asked for again; moving onto a child counts as leaving. Gone
// windows are dropped quietly.
void Ui::PostMouseLeaves(Point screen) {
    if (leaveTracked_.empty()) return;
    const Window* under = WindowFromPoint(screen);
    std::erase_if(leaveTracked_, [&](WindowHandle h) {
        Window* w = FromHandle(h);
        if (w && w == under) return false;
        if (w) Post(w, WM_MOUSELEAVE, 0, 0);
        return true;
    });
}

// Without a backend the answer is No for yes/no boxes and Cancel otherwise. Main is disabled while
// the backend's box runs its own loop and is re-enabled by handle afterwards. While the box is up,
// RequestTerminate exits at once.
int Ui::MessageBox(std::string_view text, std::string_view caption, uint32_t type) {
    if (!backend_) return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    Window* main = MainWindow();
    const WindowHandle disabled = main && main->IsEnabled() ? main->Handle() : 0;
    // In place before the disable, as a modal loop's.
    const ScopedChange mainBack([] {}, [&] {
        if (Window* m = FromHandle(disabled)) m->Enable(true);
    });
    if (disabled) main->Enable(false);
    const ScopedChange boxUp([] { g_backendBoxUp.store(true); }, [] { g_backendBoxUp.store(false); });
    return backend_->MessageBox(text, caption, type);
}

}  // namespace platform::win
