/*
 * Runs the base page: it composes a page-sized work buffer from a background picture, overlays and
 * lines, copies it to its window on paint (whole or in wipe strips), and routes mouse and keyboard
 * input to its child widgets. Create builds the buffer, SetBackground only marks it for reloading,
 * and OnPaint rebuilds whatever is marked before copying. Widgets draw into the same buffer
 * through canvases that kMsgGetWorkDC hands out and kMsgDrawingDone takes back. Presses a list
 * passes back to the page carry ui::kRelayedFlags, which the mouse handlers tell apart from the
 * pointer's own.
 */
#include "shell/screen.h"

#include <algorithm>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/commonctrls.h"
#include "platform/window/notify.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "shell/view.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"
#include "ui/xscroll.h"
#include "ui/xspinedit.h"

using namespace platform::win;
using platform::gfx::Canvas;
using platform::gfx::Surface;

CScreen::CScreen() = default;

CScreen::~CScreen() = default;

bool CScreen::Create(Window* parent) {
    // Without a parent there is no client area to cover, so nothing is made.
    if (!parent) {
        platform::Trace("CScreen::Create without a parent\n");
        return false;
    }
    if (!CreateChild(parent->ClientRect(), parent)) return false;
    // The page stays disabled until its Enable is called.
    Window::Enable(false);
    m_nWidth = kWidth;
    m_nHeight = kHeight;
    // A picture passed on by the previous page is reused when it has the page size.
    m_Work = SparePicture(kWidth, kHeight);
    LoadBackground();
    RebuildWorkBuffer();
    StartAmbientSound();
    return true;
}

void CScreen::GiveUpPictures(std::vector<Surface>& into) {
    // The work buffer leaves the page; RebuildWorkBuffer makes a new one if this page paints
    // again.
    if (!m_Work.IsEmpty()) into.push_back(std::move(m_Work));
}

Surface CScreen::SparePicture(int width, int height) {
    // The first exact size match wins; it is taken out of the pool and blacked, since it still
    // holds the old page's pixels.
    for (auto it = m_SparePictures.begin(); it != m_SparePictures.end(); ++it)
        if (it->Width() == width && it->Height() == height) {
            Surface picture = std::move(*it);
            m_SparePictures.erase(it);
            picture.Fill(platform::gfx::kBlack);
            return picture;
        }
    return Surface(width, height);
}

void CScreen::Close() {
    // Each timer is killed only when running and always reset to 0, so a second Close kills
    // nothing twice.
    for (uint32_t* timer : {&m_nAnimationTimer, &m_nAmbientTimer, &m_nThirdTimer}) {
        if (*timer) KillTimer(*timer);
        *timer = 0;
    }
    for (int slot = 0; slot < kPictureSlotCount; ++slot) ReleasePictureSurface(slot);
    StopVideo();
    StopHover();
    m_Back.Clear();
    m_Work = {};
    m_WorkDCs.clear();
}

void CScreen::StopHover() {
    if (m_pHoveredButton) m_pHoveredButton->StopAnimation();
    m_pHoveredButton = nullptr;
    m_bNoHover = 1;
}

void CScreen::SetBackground(const std::string& name) {
    // Only records the name; the picture is loaded and the buffer rebuilt at the next OnPaint.
    m_strBackground = name;
    m_bBackgroundDirty = 1;
}

void CScreen::LoadBackground() {
    if (m_strBackground.empty() || !m_Back.Load(m_strBackground)) {
        // Without its picture the page shows black rather than garbage.
        m_Back.SetSurface(Surface(kWidth, kHeight));
    }
}

void CScreen::RebuildWorkBuffer() {
    if (m_Work.IsEmpty()) m_Work = Surface(kWidth, kHeight);
    {
        Canvas dc(m_Work);
        // Cleared to black first, so any area the background leaves uncovered shows black.
        dc.FillSolidRect(m_Work.Bounds(), 0);
        m_Back.Draw(dc, 0, 0);
    }
    // Overlays and lines go on after the canvas above is closed, on top of the background.
    DrawOverlaysAndLines();
    m_bWorkBuilt = 1;
}

void CScreen::Repaint(int wipe) {
    RepaintHidden();
    RepaintWithWipe(wipe);
}

void CScreen::RepaintHidden() {
    // A whole repaint composes the page afresh: text a label left in the
    // work buffer when it went goes with it.
    m_bWorkBuilt = 0;
    // With m_bShow at 0 the forced paint rebuilds the buffer but copies nothing to the window.
    m_bShow = 0;
    Invalidate(true);
    UpdateNow();
    m_bShow = 1;
}

void CScreen::RepaintWithWipe(int wipe) {
    m_bShow = 1;
    // The wipe runs only with the global fade option on; otherwise the copy is plain.
    m_nWipeMode = g_bFade ? wipe : 0;
    m_nLastWipe = m_nWipeMode;
    Invalidate(true);
    UpdateNow();
    // Reset so that later partial paints copy only their clip rectangle.
    m_nWipeMode = 0;
}

std::vector<Rect> CScreen::WipeStrips(int mode, int width, int height) {
    std::vector<Rect> strips;
    auto column = [&](int x) { strips.push_back({x, 0, x + 1, height}); };
    auto row = [&](int y) { strips.push_back({0, y, width, y + 1}); };
    switch (mode) {
        case 1:  // vertical blinds
            // Eight passes, one column apart: with width 16 the order is 7, 15, 6, 14, and so on
            // down to 0, 8.
            for (int k = 7; k >= 0; --k)
                for (int x = k; x < width; x += 8) column(x);
            break;
        case 2:  // horizontal blinds
            for (int k = 7; k >= 0; --k)
                for (int y = k; y < height; y += 8) row(y);
            break;
        case 3:
            for (int x = 0; x < width; ++x) column(x);
            break;
        case 4:
            for (int x = width - 1; x >= 0; --x) column(x);
            break;
        case 5: {  // odd columns from the right, even ones from the left, in turn
            // right starts on the last odd column, so width 788 gives 787 and width 5 gives 3;
            // width 5 then runs 3, 0, 1, 2, 4. right stops above 0 because the even columns belong
            // to left.
            int left = 0, right = (width - 1) % 2 ? width - 1 : width - 2;
            while (left < width || right >= 1) {
                if (right >= 1) column(right);
                if (left < width) column(left);
                left += 2;
                right -= 2;
            }
            break;
        }
        case 6: {  // even rows from the top, odd ones from the bottom, in turn
            // The same interleave on rows, with the top row of each pair drawn first.
            int top = 0, bottom = (height - 1) % 2 ? height - 1 : height - 2;
            while (top < height || bottom >= 1) {
                if (top < height) row(top);
                if (bottom >= 1) row(bottom);
                top += 2;
                bottom -= 2;
            }
            break;
        }
        case 7:
            for (int y = 0; y < height; ++y) row(y);
            break;
        case 8:
            for (int y = height - 1; y >= 0; --y) row(y);
            break;
        default:
            // Mode 0 and any unknown mode give one strip, the whole page.
            strips.push_back({0, 0, width, height});
            break;
    }
    return strips;
}

void CScreen::CopyToWindow(const PaintContext& pc) {
    Canvas dc = pc.MakeCanvas();
    // A plain showing copies only the invalidated clip; a wipe ignores the clip and covers the
    // whole page.
    if (m_nWipeMode < 1 || m_nWipeMode > 8) {
        const Rect box = pc.clip;
        dc.BitBlt(box.left, box.top, box.Width(), box.Height(), m_Work, box.left, box.top);
        return;
    }
    ShowStripsInSteps(m_nWipeMode, [&](const Rect& r) { dc.BitBlt(r.left, r.top, r.Width(), r.Height(), m_Work, r.left, r.top); });
}

void CScreen::ShowStripsInSteps(int mode, const std::function<void(const Rect&)>& copy) {
    // Shown in a few steps so the transition can be seen, on the clock
    // rather than by sleeping, and short enough that a press is answered
    // with a complete page within a tenth of a second. Each step has its
    // time from the start: a present that waits for the display's refresh
    // makes the next step bring the strips due by then, rather than
    // stretching the wipe by its own length every step.
    constexpr int kSteps = 8;
    constexpr uint64_t kStepMs = 8;
    const std::vector<Rect> strips = WipeStrips(mode, m_nWidth, m_nHeight);
    // per rounds up, so eight steps always suffice: 788 columns give 99 strips a step.
    const size_t per = (strips.size() + kSteps - 1) / kSteps;
    Ui& ui = Ui::Get();
    const uint64_t start = ui.NowMs();
    size_t done = 0;
    for (uint64_t step = 1; done < strips.size(); ++step) {
        // A late step catches up: 20 ms after the start, step becomes 3, so 297 of those columns
        // are due.
        step = std::max(step, (ui.NowMs() - start) / kStepMs + 1);
        const size_t due = std::min(strips.size(), static_cast<size_t>(step) * per);
        for (; done < due; ++done) copy(strips[done]);
        // The last batch is not presented here; the paint or WipeInOver shows it.
        if (done < strips.size()) {
            ui.PresentNow();
            ui.GetBackend().Wait(start + step * kStepMs);
        }
    }
}

void CScreen::WipeInOver(const Picture& before, Picture& incoming, int wipe) {
    // Drawn whole as a plain showing draws it, then taken back to what was
    // there and brought in again strip by strip.
    RepaintWithWipe(0);
    // With fade off or a mode outside 1 to 8, the plain showing above is all that happens.
    if (!g_bFade || wipe < 1 || wipe > 8) return;
    m_nLastWipe = wipe;
    Point origin;
    Picture* pic = PaintPicture(&origin);
    const Rect area = OffsetBy(ClientRect(), origin);
    // Without a window picture, with an empty client area, or when the old picture's size differs,
    // the new page stays shown whole.
    if (!pic || area.IsEmpty() || before.Width() != pic->Width() || before.Height() != pic->Height()) return;
    // incoming is reallocated only on a size change; otherwise it is cleared and reused.
    if (incoming.Width() != area.Width() || incoming.Height() != area.Height())
        incoming = Surface(area.Width(), area.Height());
    else
        incoming.Fill(platform::gfx::kBlack);
    // Saves the new page's area, puts the old picture back there, then the strips copy the saved
    // area over it.
    Canvas(incoming).BitBlt(0, 0, area.Width(), area.Height(), *pic, area.left, area.top);
    Canvas dc(*pic);
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), before, area.left, area.top);
    ShowStripsInSteps(m_nLastWipe, [&](const Rect& r) {
        dc.BitBlt(area.left + r.left, area.top + r.top, r.Width(), r.Height(), incoming, r.left,
                  r.top);
    });
    // Shows the final batch, which ShowStripsInSteps leaves unpresented.
    Ui::Get().PresentNow();
}

void CScreen::OnPaint(const PaintContext& pc) {
    // Direct-draw pages do all their own drawing; only the focus request below is served for them.
    if (!m_bDirectDrawPage) {
        if (m_bBackgroundDirty) {
            LoadBackground();
            RebuildWorkBuffer();
            m_bBackgroundDirty = 0;
        }
        if (!m_bWorkBuilt) RebuildWorkBuffer();
        if (m_bShow) {
            CopyToWindow(pc);
            DrawPictureSlots();
        }
    }
    if (g_bFocusRequest) {
        Ui::Get().SetFocus(this);
        g_bFocusRequest = 0;
    }
}

intptr_t CScreen::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    switch (msg) {
        case ui::kMsgRestoreBackground: {
            // w carries the rectangle in page coordinates; the background under it replaces
            // whatever a widget drew there in the work buffer. 0 means nothing was restored.
            auto* r = reinterpret_cast<const Rect*>(w);
            if (!r) {
                platform::Trace("CScreen: background restore without a rectangle\n");
                return 0;
            }
            if (m_Work.IsEmpty()) return 0;
            Canvas dc(m_Work);
            dc.BitBlt(r->left, r->top, r->Width(), r->Height(), m_Back.GetSurface(), r->left, r->top);
            return 1;
        }
        case ui::kMsgCopyBackBuffer: {
            auto* dc = reinterpret_cast<Canvas*>(w);
            auto* r = reinterpret_cast<const Rect*>(l);
            if (!dc || !r) {
                platform::Trace("CScreen: back-buffer copy without a rectangle\n");
                return 0;
            }
            // l arrives in screen coordinates; the background at that place goes to the canvas's
            // origin.
            const Rect page = ScreenToClient(*r);
            dc->BitBlt(0, 0, page.Width(), page.Height(), m_Back.GetSurface(), page.left, page.top);
            return 1;
        }
        case ui::kMsgGetWorkDC: {
            if (!IsAlive() || m_Work.IsEmpty()) return 0;
            // The canvas stays alive on the stack until kMsgDrawingDone; nested requests each get
            // their own.
            m_WorkDCs.push_back(std::make_unique<Canvas>(m_Work));
            return reinterpret_cast<intptr_t>(m_WorkDCs.back().get());
        }
        case ui::kMsgDrawingDone:
            if (!m_WorkDCs.empty()) m_WorkDCs.pop_back();
            return 1;
        default:
            return CXWnd::OnMessage(msg, w, l);
    }
}

CXButton* CScreen::ButtonAtPoint(int x, int y) {
    Window* w = ChildFromPoint({x, y}, true);
    return w == this ? nullptr : dynamic_cast<CXButton*>(w);
}

CListControl* CScreen::GetListUnderMouse() const {
    return dynamic_cast<CListControl*>(Ui::Get().FromHandle(m_hListUnderMouse));
}

void CScreen::Relay(Window* child, uint32_t msg, uint32_t flags, Point pt) {
    // Maps the page point to the screen, then into the child's client coordinates.
    child->Send(msg, flags, MakePointParam(child->ScreenToClient(ClientToScreen(pt))));
}

void CScreen::OnMouseMove(uint32_t flags, Point pt) {
    Window* fg = Ui::Get().GetForegroundWindow();
    // Moves are ignored while the foreground window is not under the main window, unless a drag is
    // on.
    if (!IsDragging() && (!fg || fg->TopLevel() != Ui::Get().MainWindow())) return;
    if (!IsDragging()) {
        // kRelayedFlags marks a move that a child passed back to the page.
        const bool relayed = flags == ui::kRelayedFlags;
        Window* child = ChildFromPoint(pt, true);
        auto* list = dynamic_cast<CListControl*>(child);
        // The list the mouse came from loses its hover selection, also when
        // the mouse goes straight onto another list; a list passing back its
        // own drag keeps it.
        if (CListControl* previous = GetListUnderMouse(); previous && previous != list) {
            previous->ClearSelection();
            m_hListUnderMouse = 0;
        }
        if (list && !relayed) {
            // A button the mouse came straight from stops as if left for the page.
            if (m_pHoveredButton) {
                m_pHoveredButton->ReverseAnimation();
                m_pHoveredButton = nullptr;
                m_bNoHover = 1;
            }
            // The list works in page coordinates when told so.
            list->Send(WM_MOUSEMOVE, ui::kRelayedFlags, MakePointParam(pt));
            m_hListUnderMouse = list->Handle();
            return;
        }
        CXButton* b = ButtonAtPoint(pt.x, pt.y);
        // A greyed button answers no pointer: it keeps its still look.
        if (b && (!(b->GetButtonStyle() & (kButtonAnimated | kButtonTwoFrame)) || b->IsGreyed())) b = nullptr;
        if (b) {
            if (b != m_pHoveredButton) {
                if (m_pHoveredButton)
                    m_pHoveredButton->ReverseAnimation();
                else
                    PlaySample(4, 0);
                m_pHoveredButton = b;
                m_bNoHover = 0;
                b->StartAnimation(true);
            }
        } else if (m_pHoveredButton) {
            m_pHoveredButton->ReverseAnimation();
            m_pHoveredButton = nullptr;
            m_bNoHover = 1;
        }
        // Scroll bars also see the move, mapped into their own coordinates.
        if (auto* bar = dynamic_cast<CXScroll*>(child); bar && !relayed)
            Relay(bar, WM_MOUSEMOVE, ui::kRelayedFlags, pt);
    }
    CXWnd::OnMouseMove(flags, pt);
}

void CScreen::OnLButtonDown(uint32_t flags, Point pt) {
    Window* child = ChildFromPoint(pt, true);
    // Push buttons take the press first, relayed or not.
    if (auto* b = dynamic_cast<CXButton*>(child); b && (b->GetButtonStyle() & kButtonPush)) {
        Relay(b, WM_LBUTTONDOWN, flags, pt);
        return;
    }
    if (flags == ui::kRelayedFlags) {
        // A list passing back a press on one of its rows.
        if (auto* list = dynamic_cast<CListControl*>(child)) {
            // Both the relayed press and the relayed release reach OnListClick.
            OnListClick(list, list->GetPointerRow(), list->GetPointerColumn());
            return;
        }
        // Other relayed presses go on with the marker cleared to 0.
        CXWnd::OnLButtonDown(0, pt);
        return;
    }
    if (dynamic_cast<CListControl*>(child) || dynamic_cast<CXScroll*>(child) || dynamic_cast<CXSpinedit*>(child)) {
        Relay(child, WM_LBUTTONDOWN, flags, pt);
        return;
    }
    if (auto* edit = dynamic_cast<CXEdit*>(child)) {
        // An edit field is only focused; it is not sent the press.
        Ui::Get().SetFocus(edit);
        return;
    }
    CXWnd::OnLButtonDown(flags, pt);
}

void CScreen::OnLButtonUp(uint32_t flags, Point pt) {
    Window* child = ChildFromPoint(pt, true);
    if (auto* b = dynamic_cast<CXButton*>(child);
        b && (b->GetButtonStyle() & kButtonPush) && !IsDropTargetAt(pt.x, pt.y)) {
        Relay(b, WM_LBUTTONUP, flags, pt);
        return;
    }
    if (flags == ui::kRelayedFlags) {
        if (auto* list = dynamic_cast<CListControl*>(child))
            OnListClick(list, list->GetPointerRow(), list->GetPointerColumn());
    } else if (dynamic_cast<CListControl*>(child) || dynamic_cast<CXScroll*>(child) ||
               dynamic_cast<CXSpinedit*>(child)) {
        Relay(child, WM_LBUTTONUP, flags, pt);
    }
    // Unlike the press, the base handler always sees the release, with the relay marker cleared.
    CXWnd::OnLButtonUp(flags == ui::kRelayedFlags ? 0 : flags, pt);
}

void CScreen::OnRButtonDown(uint32_t flags, Point pt) {
    Window* child = ChildFromPoint(pt, true);
    // If the list passes the press back during the Relay below, this sets the flag checked after
    // it.
    if (flags == ui::kRelayedFlags) m_bListPassedRightPress = 1;
    if (!dynamic_cast<CXButton*>(child) && flags != ui::kRelayedFlags) {
        if (auto* list = dynamic_cast<CListControl*>(child)) {
            // A press on a row comes back relayed and opens the menu there;
            // the menu is shown once, not again here.
            m_bListPassedRightPress = 0;
            Relay(list, WM_RBUTTONDOWN, flags, pt);
            if (m_bListPassedRightPress) {
                m_bListPassedRightPress = 0;
                return;
            }
        }
    }
    CXWnd::OnRButtonDown(flags == ui::kRelayedFlags ? 0 : flags, pt);
}

// No page gives a right double click a meaning: the second press is a press
// like the first, so a quick second press on a row shows its menu again.
void CScreen::OnRButtonDblClk(uint32_t flags, Point pt) { OnRButtonDown(flags, pt); }

void CScreen::OnRButtonUp(uint32_t flags, Point pt) {
    Window* child = ChildFromPoint(pt, true);
    // Buttons and relayed releases are dropped; only lists are sent the release.
    if (dynamic_cast<CXButton*>(child) || flags == ui::kRelayedFlags) return;
    if (auto* list = dynamic_cast<CListControl*>(child)) Relay(list, WM_RBUTTONUP, flags, pt);
}

void CScreen::OnChar(uint8_t ch, uint32_t repeatCount) {
    // Characters reach only a focused edit field; anything else in focus gets none.
    if (auto* edit = dynamic_cast<CXEdit*>(Ui::Get().GetFocus()))
        edit->Send(WM_CHAR, ch, static_cast<intptr_t>(repeatCount));
}

void CScreen::OnKeyDown(uint32_t, uint32_t, intptr_t) { platform::Trace("CScreen::OnKeyDown()\n"); }

intptr_t CScreen::OnNotify(uintptr_t w, intptr_t l) {
    // An up-down control's step goes on to the field it drives.
    auto* hdr = reinterpret_cast<const NotifyHeader*>(l);
    if (hdr && hdr->code == UDN_DELTAPOS) {
        if (auto* updown = dynamic_cast<UpDownCtrl*>(hdr->from))
            if (Window* buddy = updown->GetBuddy()) return buddy->Send(WM_NOTIFY, UDN_DELTAPOS, l);
        // An up-down with no buddy swallows the step; it never reaches the base handler.
        return 0;
    }
    return CXWnd::OnNotify(w, l);
}

void CScreen::OnDestroy() {
    // Hover stops before the base teardown, so no animation is left running on a button the page
    // no longer tracks.
    StopHover();
    CXWnd::OnDestroy();
}

uint32_t CScreen::StartPageTimer(uint32_t id, uint32_t intervalMs) {
    constexpr unsigned kNoTimersText = 44000;
    const uint32_t timer = SetTimer(id, intervalMs);
    if (!timer) {
        platform::win::FailureMessageBox(platform::LoadString(kNoTimersText), platform::LoadString(843));
        // The quit is posted, so 0 still returns and the caller runs on until the message loop
        // sees it.
        platform::win::Ui::Get().PostQuitMessage(-1);
    }
    return timer;
}
