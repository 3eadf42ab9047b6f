// Window scroll bars: their geometry, drawing and the mouse on them.
#include <algorithm>

#include "platform/gfx/system.h"
#include "platform/window/notify.h"
#include "platform/window/ui.h"
#include "platform/window/window.h"

namespace platform::win {

namespace {

// Converts a system colour index into the pixel value that drawing takes.
uint32_t ScrollSysPixel(int index) {
    return gfx::ToPixel(gfx::GetSysColor(index));
}

// The shortest thumb drawn; a track shorter than this shows no thumb at all.
constexpr int kMinThumb = 8;

}  // namespace

void Window::SetScrollInfo(int bar, const ScrollInfo& info, bool redraw) {
    // Only SB_VERT selects the vertical bar; any other value sets the horizontal one.
    ScrollInfo& s = bar == SB_VERT ? vscroll_ : hscroll_;
    s = info;
    // The stored values are normalised: max is raised to min, page is kept between 0 and the size
    // of the range, and pos is kept between min and the last position at which a full page still
    // fits. With min 0, max 99 and page 10, pos runs from 0 to 90.
    if (s.max < s.min) s.max = s.min;
    s.page = std::clamp(s.page, 0, s.max - s.min + 1);
    s.pos = std::clamp(s.pos, s.min, std::max(s.min, s.max - std::max(s.page - 1, 0)));
    // Setting the info ends any drag position on show, moving the thumb back to pos.
    s.trackPos = s.pos;
    if (redraw && IsVisible() && HasScrollBar(bar)) PaintScrollBars();
}

// Returns the position from before the change; the new one may still be clamped by SetScrollInfo.
int Window::SetScrollPos(int bar, int pos, bool redraw) {
    ScrollInfo s = GetScrollInfo(bar);
    int old = s.pos;
    s.pos = pos;
    SetScrollInfo(bar, s, redraw);
    return old;
}

// Page and position are kept and clamped again into the new range.
void Window::SetScrollRange(int bar, int min, int max, bool redraw) {
    ScrollInfo s = GetScrollInfo(bar);
    s.min = min;
    s.max = max;
    SetScrollInfo(bar, s, redraw);
}

// Moves only where the thumb is drawn, clamped like pos, and leaves pos alone, so during a drag
// the owner decides when pos itself changes. It repaints whenever the window is visible.
void Window::SetScrollTrackPos(int bar, int trackPos) {
    ScrollInfo& s = bar == SB_VERT ? vscroll_ : hscroll_;
    s.trackPos = std::clamp(trackPos, s.min, std::max(s.min, s.max - std::max(s.page - 1, 0)));
    if (IsVisible()) PaintScrollBars();
}

void Window::ShowScrollBar(int bar, bool show) {
    uint32_t flag = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    // Nothing happens when the bar is already in the requested state, so no needless WM_SIZE is
    // sent.
    if (((style_ & flag) != 0) == show) return;
    Rect before = ClientRect();
    // The client rectangle depends on this style bit, so it is read after the change and sent as
    // the new client size with WM_SIZE.
    style_ = show ? (style_ | flag) : (style_ & ~flag);
    Rect after = ClientRect();
    if (IsVisible()) Invalidate(true);
    Send(WM_SIZE, 0, MakePointParam({after.Width(), after.Height()}));
    (void)before;
}

Rect Window::ScrollBarRect(int bar) const {
    // The bar lies just outside the client rectangle, to its right or below it, in client
    // coordinates and kScrollBarSize thick. The horizontal bar ends at the client's right edge, so
    // it never runs under the vertical bar.
    if (!HasScrollBar(bar)) return {};
    Rect c = ClientRect();
    if (bar == SB_VERT) return {c.right, 0, c.right + kScrollBarSize, c.bottom};
    return {0, c.bottom, c.right, c.bottom + kScrollBarSize};
}

Rect Window::ScrollThumbRect(int bar) const {
    Rect r = ScrollBarRect(bar);
    if (r.IsEmpty()) return {};
    const ScrollInfo& s = bar == SB_VERT ? vscroll_ : hscroll_;
    const bool vert = bar == SB_VERT;
    const int length = vert ? r.Height() : r.Width();
    // The track is the space left between the two arrow buttons. No thumb is shown when the track
    // is shorter than kMinThumb or the whole range fits in one page.
    const int track = length - 2 * kScrollBarSize;
    const int range = s.max - s.min + 1;
    if (track < kMinThumb || range <= std::max(s.page, 1)) return {};
    // The thumb's share of the track matches the page's share of the range, with kMinThumb as the
    // minimum; a zero page gives a square thumb. With a 168-pixel track, range 100 and page 10,
    // the thumb is max(8, 1680 / 100) = 16 long.
    int thumb = s.page > 0 ? std::max(kMinThumb, track * s.page / range) : kScrollBarSize;
    thumb = std::min(thumb, track);
    const int span = range - std::max(s.page, 1);
    // The thumb follows trackPos, not pos, so it moves during a drag. Continuing the example, span
    // is 90, and trackPos 45 puts the thumb at kScrollBarSize + 152 * 45 / 90 = kScrollBarSize +
    // 76.
    const int at = kScrollBarSize + (track - thumb) * (s.trackPos - s.min) / std::max(1, span);
    return vert ? Rect{r.left, r.top + at, r.right, r.top + at + thumb}
                : Rect{r.left + at, r.top, r.left + at + thumb, r.bottom};
}

void Window::PaintScrollBars() {
    if (!HasScrollBar(SB_VERT) && !HasScrollBar(SB_HORZ)) return;
    Point origin;
    // Paints straight into the window's picture, outside the usual paint pass, so the bars can be
    // redrawn whenever a scroll value changes.
    Picture* pic = PaintPicture(&origin);
    if (!pic || !IsVisible()) return;
    // The whole window, cut by its ancestors, in client coordinates.
    Rect screen = parent_ ? parent_->ClientToScreen(rect_) : rect_;
    ClippedByAncestors(screen);
    Rect visible = ScreenToClient(screen);
    for (int bar : {SB_VERT, SB_HORZ}) {
        Rect r = ScrollBarRect(bar);
        if (r.IsEmpty()) continue;
        PaintContext pc{pic, origin, r.Intersect(visible), false};
        pc.Fill(r, gfx::MakePixel(224, 224, 224));
        gfx::Canvas dc = pc.MakeCanvas();
        const bool vert = bar == SB_VERT;
        Rect first = vert ? Rect{r.left, r.top, r.right, r.top + kScrollBarSize}
                          : Rect{r.left, r.top, r.left + kScrollBarSize, r.bottom};
        Rect last = vert ? Rect{r.left, r.bottom - kScrollBarSize, r.right, r.bottom}
                         : Rect{r.right - kScrollBarSize, r.top, r.right, r.bottom};
        dc.DrawPushButtonFrame(first, gfx::DFCS_BUTTONPUSH);
        dc.DrawPushButtonFrame(last, gfx::DFCS_BUTTONPUSH);
        const uint32_t ink = ScrollSysPixel(IsEnabled() ? gfx::COLOR_BTNTEXT : gfx::COLOR_GRAYTEXT);
        // Each arrow is four lines, 1, 3, 5 and 7 pixels wide, each one pixel further from the
        // tip. The first button's arrow points up or left and the last one's points down or right.
        // A disabled window draws them in the grey text colour.
        for (int k = 0; k < 4; ++k) {
            if (vert) {
                int cx = first.left + kScrollBarSize / 2 - 1;
                pc.Line({cx - k, first.top + 6 + k}, {cx + k, first.top + 6 + k}, ink);
                pc.Line({cx - k, last.bottom - 7 - k}, {cx + k, last.bottom - 7 - k}, ink);
            } else {
                int cy = first.top + kScrollBarSize / 2 - 1;
                pc.Line({first.left + 6 + k, cy - k}, {first.left + 6 + k, cy + k}, ink);
                pc.Line({last.right - 7 - k, cy - k}, {last.right - 7 - k, cy + k}, ink);
            }
        }
        Rect thumb = ScrollThumbRect(bar);
        if (!thumb.IsEmpty()) dc.DrawPushButtonFrame(thumb, gfx::DFCS_BUTTONPUSH);
    }
    // The picture changed outside a paint, so the UI is told to present it.
    Ui::Get().MarkDirty();
}

// ---- the mouse on a bar ------------------------------------------------------

namespace {

// Only one press or drag is tracked at a time, across all windows. The window is held as a handle,
// so a window destroyed mid-drag is found missing and not used.
struct BarTrack {
    WindowHandle window = 0;
    int bar = SB_VERT;
    uint32_t code = SB_ENDSCROLL;  // what a held press repeats
    int grabOffset = 0;            // pointer to thumb start while dragging
    // Zero when no repeat timer is running.
    uint32_t repeatTimer = 0;
} g_track;

void SendScroll(Window* w, int bar, uint32_t code, int pos) {
    // The scroll code and the position travel together in the word parameter, and the long
    // parameter is 0.
    w->Send(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MakeWParam(code, uint32_t(pos)), 0);
}

void StopRepeat() {
    // Does nothing when no timer is running, so any path may call it.
    if (g_track.repeatTimer) Ui::Get().StopPeriodicTimer(g_track.repeatTimer);
    g_track.repeatTimer = 0;
}

}  // namespace

// Called by the loop for mouse input over a window's bars, or while a bar
// tracks the mouse. True when the bar took the input.
bool ScrollBarMouse(Window* w, InputEvent::Kind kind, Point screen) {
    using K = InputEvent::Kind;
    Ui& ui = Ui::Get();
    // While a bar is tracking, every mouse event goes to it, whatever window w is, and the event
    // is reported as taken.
    if (g_track.window) {
        Window* t = ui.FromHandle(g_track.window);
        // The tracked window no longer exists: the state is dropped and the event is left for
        // others.
        if (!t) {
            StopRepeat();
            g_track = {};
            return false;
        }
        Point pt = t->ScreenToClient(screen);
        // Dragging takes the pointer's offset along the free track, less the arrow and the point
        // where the thumb was grabbed, and scales it to the range. With 152 free pixels, span 90
        // and an offset of 76, pos = min + 76 * 90 / 152 = min + 45. Pointing past either end
        // clamps the offset to 0 or 152.
        if (kind == K::MouseMove && g_track.code == SB_THUMBTRACK) {
            Rect r = t->ScrollBarRect(g_track.bar);
            Rect thumb = t->ScrollThumbRect(g_track.bar);
            ScrollInfo s = t->GetScrollInfo(g_track.bar);
            const bool vert = g_track.bar == SB_VERT;
            int thumbLen = vert ? thumb.Height() : thumb.Width();
            int track = (vert ? r.Height() : r.Width()) - 2 * kScrollBarSize - thumbLen;
            int at = (vert ? pt.y - r.top : pt.x - r.left) - kScrollBarSize - g_track.grabOffset;
            int span = s.max - s.min + 1 - std::max(s.page, 1);
            int pos = s.min + (track > 0 ? std::clamp(at, 0, track) * span / track : 0);
            // A message goes out only when the position actually changes, not on every pixel of
            // motion.
            if (pos != s.trackPos) {
                t->SetScrollTrackPos(g_track.bar, pos);
                SendScroll(t, g_track.bar, SB_THUMBTRACK, pos);
            }
        }
        if (kind == K::ButtonUp) {
            StopRepeat();
            // The final drag position is reported as SB_THUMBPOSITION. The thumb is then put back
            // on pos, whatever the owner did in reply to that message.
            if (g_track.code == SB_THUMBTRACK) {
                ScrollInfo s = t->GetScrollInfo(g_track.bar);
                SendScroll(t, g_track.bar, SB_THUMBPOSITION, s.trackPos);
                t->SetScrollTrackPos(g_track.bar, t->GetScrollPos(g_track.bar));
            }
            int bar = g_track.bar;
            // The state is cleared and capture released before SB_ENDSCROLL is sent, so a handler
            // of that message sees no drag in progress.
            g_track = {};
            ui.ReleaseCapture();
            SendScroll(t, bar, SB_ENDSCROLL, 0);
        }
        return true;
    }
    // When nothing is being tracked, only a button press can start tracking.
    if (kind != K::ButtonDown || !w) return false;
    Point pt = w->ScreenToClient(screen);
    for (int bar : {SB_VERT, SB_HORZ}) {
        Rect r = w->ScrollBarRect(bar);
        if (!r.Contains(pt)) continue;
        const bool vert = bar == SB_VERT;
        int along = vert ? pt.y - r.top : pt.x - r.left;
        int length = vert ? r.Height() : r.Width();
        Rect thumb = w->ScrollThumbRect(bar);
        uint32_t code;
        // Order matters: the arrow ends are checked first, then the thumb, then the track on
        // either side of the thumb for a page scroll.
        if (along < kScrollBarSize) code = SB_LINEUP;
        else if (along >= length - kScrollBarSize) code = SB_LINEDOWN;
        else if (thumb.Contains(pt)) code = SB_THUMBTRACK;
        else if (vert ? pt.y < thumb.top : pt.x < thumb.left) code = SB_PAGEUP;
        else code = SB_PAGEDOWN;
        // The grab offset is stored for every press but is read only while dragging the thumb.
        g_track = {w->Handle(), bar, code, vert ? pt.y - thumb.top : pt.x - thumb.left, 0};
        // The window holds the mouse capture for as long as the bar tracks; the button release
        // frees it.
        ui.SetCapture(w);
        // Arrow and page presses scroll once immediately; a thumb press scrolls only when the
        // pointer moves.
        if (code != SB_THUMBTRACK) {
            SendScroll(w, bar, code, 0);
            WindowHandle h = w->Handle();
            // Held, the press repeats: after half a second, ten times a second.
            uint64_t started = ui.NowMs();
            // The timer ticks every 100 ms from the press but sends nothing for the first 500 ms.
            // It looks the window up by handle on each tick, so a window destroyed in the meantime
            // gets nothing.
            g_track.repeatTimer = ui.StartPeriodicTimer(100, [h, bar, code, started] {
                Window* tw = Ui::Get().FromHandle(h);
                if (tw && Ui::Get().NowMs() - started >= 500) SendScroll(tw, bar, code, 0);
            });
        }
        return true;
    }
    return false;
}

}  // namespace platform::win
