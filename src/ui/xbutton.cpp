/*
 * An owner-drawn button that paints itself into its parent page's work canvas, using pictures by
 * role (base, ticked, unticked, overlays, greyed), numbered frames for the animated and two-frame
 * styles, and a text with a shadow. Each drawing asks the parent for that canvas, draws into it,
 * sends kMsgDrawingDone, and invalidates the button's area of the parent. Before drawing, the
 * parent is asked to restore the background under the button when the pressed, text, tick, greyed
 * or frame state has changed since the last draw. Animation steps come from a Ui periodic timer
 * whose callback checks a shared alive flag. Presses drive ticks, radio groups and sounds;
 * releases and moves the button does not handle go on to the parent in the parent's coordinates.
 */
#include "ui/xbutton.h"

#include <algorithm>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/soundengine.h"
#include "ui/xmessages.h"
#include "ui/xwnd.h"

using namespace platform::win;
using platform::gfx::Canvas;
using platform::gfx::ColourRef;
using platform::gfx::RGB;

// The alive flag is shared with the timer callbacks, which hold it only weakly, so a step can tell
// that its button is gone.
CXButton::CXButton() : m_Alive(std::make_shared<bool>(true)) {}

CXButton::~CXButton() {
    *m_Alive = false;
    KillAnimTimer();
}

bool CXButton::Create(const std::string& text, uint32_t windowStyle, const Rect& rect, Window* parent, uint32_t id,
                      uint32_t buttonStyle) {
    m_dwButtonStyle = buttonStyle;
    // Only the frame styles reset their frame and animation state; kButtonTurnAtEnd makes the
    // forward pass turn back at the last frame instead of wrapping to frame 0.
    if (buttonStyle & (kButtonAnimated | kButtonTwoFrame)) {
        m_nCurrentFrame = 0;
        m_nAnimState = 0;
        m_bTurnAtEnd = (buttonStyle & kButtonTurnAtEnd) ? 1 : 0;
    }
    // Starting with the creation text means Draw sees no text change, and so does no restore, on
    // the first paint.
    m_strLastText = text;
    return CreateButton(text, (windowStyle | WS_CHILD) | BS_OWNERDRAW, rect, parent, id);
}

bool CXButton::SetBitmaps(const char* p1, const char* p2, const char* p3, const char* p4, const char* p5,
                          const char* p6) {
    // The base path is required, and the base picture is always loaded again; the other roles are
    // loaded only while they are still empty, so a later call cannot replace them, and a null path
    // leaves its role as it was.
    if (!p1) return false;
    auto load = [&](int role, const char* path, bool again) {
        if (!path) return;
        if (m_Bitmaps[role] && !again) return;
        if (!m_Bitmaps[role]) m_Bitmaps[role] = std::make_unique<CXBitmap>();
        m_Bitmaps[role]->Load(path);
    };
    load(kBase, p1, true);
    load(kTicked, p2, false);
    load(kUnticked, p3, false);
    load(kOverlay, p4, false);
    load(kOverlayPressed, p5, false);
    load(kBaseGreyed, p6, false);
    m_bHasBitmaps = 1;
    return true;
}

// Unlike SetBitmaps, this reloads every overlay role given, so it can swap the overlays of a
// button that already has them.
void CXButton::SetOverlayBitmaps(const char* p1, const char* p2, const char* p3) {
    if (!p1) return;
    auto load = [&](int role, const char* path) {
        if (!path) return;
        if (!m_Bitmaps[role]) m_Bitmaps[role] = std::make_unique<CXBitmap>();
        m_Bitmaps[role]->Load(path);
    };
    load(kOverlay, p1);
    load(kOverlayPressed, p2);
    load(kOverlayGreyed, p3);
    m_bHasBitmaps = 1;
}

// The frame is appended even when its load fails; Draw then finds it unloaded and traces instead
// of drawing.
bool CXButton::AddFrame(const std::string& path) {
    auto b = std::make_unique<CXBitmap>();
    b->Load(path);
    m_Frames.push_back(std::move(b));
    return true;
}

void CXButton::SetFont(const std::string& face, int points, bool bold, bool italic, bool underline) {
    // The face is cut to 31 characters, and the font itself is rebuilt by TextFont on its next
    // use.
    m_LogFont = {};
    m_nPoints = points;
    m_LogFont.weight = bold ? 700 : 400;
    m_LogFont.italic = italic;
    m_LogFont.underline = underline;
    m_LogFont.face = face.substr(0, 31);
    m_bFontDirty = 1;
}

void CXButton::SetText(const std::string& text) {
    // The old text is stored as the last drawn one, so the next Draw sees the change and restores
    // the background before the new text lands.
    m_strLastText = Text();
    Button::SetText(text);
}

void CXButton::SetTextId(unsigned id) { SetText(platform::LoadString(id)); }

Rect CXButton::RectInParent() const { return WindowRect(); }

// The canvas belongs to the parent, which returns it through kMsgGetWorkDC; without a parent there
// is nothing to draw in and the result is null.
Canvas* CXButton::GetWorkDC() {
    if (!Parent()) {
        platform::Trace("CXButton: no parent to draw in\n");
        return nullptr;
    }
    return reinterpret_cast<Canvas*>(Parent()->Send(ui::kMsgGetWorkDC));
}

void CXButton::DoneWithWorkDC() {
    if (Parent()) Parent()->Send(ui::kMsgDrawingDone);
}

void CXButton::Draw(Canvas* dc, bool pressed, bool inParent) {
    if (!IsAlive() || !dc) return;
    const Rect r = RectInParent();
    // Inside the parent the button sits at its own corner; when drawing for a drag image (inParent
    // false) it is drawn at 0,0 and no background is restored.
    const Point o = inParent ? Point{r.left, r.top} : Point{0, 0};
    const int w = r.Width(), h = r.Height();
    // A button with no style flags gets only a system push-button frame: no pictures, no text.
    if (m_dwButtonStyle == 0) {
        dc->DrawPushButtonFrame(Rect::XYWH(o.x, o.y, w, h), pressed ? unsigned{platform::gfx::DFCS_PUSHED} : 0u);
        return;
    }
    auto restore = [&] {
        if (inParent && Parent()) {
            Rect rr = r;
            Parent()->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&rr), 0);
        }
    };
    const bool greyed = IsGreyed();
    bool erased = false;
    // Only the first changed state in this chain has its remembered value updated by this draw;
    // the greyed state is remembered every time.
    if ((pressed ? 1 : 0) != m_bLastPressed) {
        m_bLastPressed = pressed ? 1 : 0;
        erased = true;
    } else if (Text() != m_strLastText) {
        m_strLastText = Text();
        erased = true;
    } else if (m_bTicked != m_bLastTicked) {
        m_bLastTicked = m_bTicked;
        erased = true;
    } else if ((greyed ? 1 : 0) != m_bLastGreyed) {
        // A transparent greyed picture must not land on the normal one.
        erased = true;
    }
    m_bLastGreyed = greyed ? 1 : 0;
    if (erased) restore();

    if (m_dwButtonStyle & kButtonBitmaps) {
        const CXBitmap* base = nullptr;
        const CXBitmap* overlay = nullptr;
        int shift = 0;
        if (m_dwButtonStyle & kButtonTwoFrame) {
            if (m_nCurrentFrame >= 0 && m_nCurrentFrame < GetFrameCount()) base = m_Frames[m_nCurrentFrame].get();
            // Two-frame buttons restore the background only when the frame shown differs from the
            // one drawn before.
            if (m_nCurrentFrame != m_nLastFrameDrawn && !erased) {
                restore();
                erased = true;
            }
            m_nLastFrameDrawn = m_nCurrentFrame;
            if (pressed && !greyed) shift = 1;
        } else if (m_dwButtonStyle & kButtonAnimated) {
            if (m_nCurrentFrame >= 0 && m_nCurrentFrame < GetFrameCount()) base = m_Frames[m_nCurrentFrame].get();
            // While an animation runs, every draw restores the background first, so transparent
            // frames do not pile up on each other.
            if (m_nAnimState != 0 && !erased) {
                restore();
                erased = true;
            }
        } else {
            // The greyed overlay is used when greyed, the pressed overlay when pressed or ticked,
            // else the plain one; a missing greyed base falls back to the normal base.
            overlay = greyed ? Role(kOverlayGreyed)
                                : (pressed || m_bTicked) ? Role(kOverlayPressed)
                                                         : Role(kOverlay);
            base = greyed ? Role(kBaseGreyed) : Role(kBase);
            if (greyed && !base) base = Role(kBase);
            const bool check = (m_dwButtonStyle & kButtonCheck) != 0;
            // The 1-pixel shift makes the picture look pressed; a check box that is not a radio
            // and has no overlay never shifts.
            if ((pressed && !greyed) || (check && m_bTicked && overlay)) shift = 1;
            if (check && !(m_dwButtonStyle & kButtonRadio) && !overlay) shift = 0;
        }
        if (!base || !base->IsLoaded()) {
            platform::Trace("CXButton: no base picture to draw\n");
        } else {
            const int x = o.x + shift, y = o.y + shift;
            const bool check = (m_dwButtonStyle & kButtonCheck) != 0;
            // In opaque mode only the base is drawn and the overlay is not; in transparent mode
            // the overlay goes first and check boxes skip the base.
            if (!(m_dwButtonStyle & kButtonTransparent)) {
                base->Draw(*dc, x, y);
            } else {
                if (overlay) overlay->DrawTransparent(*dc, x, y, platform::gfx::kKeyColourRef);
                if (!check) base->DrawTransparent(*dc, x, y, platform::gfx::kKeyColourRef);
            }
            // The tick mark is drawn unshifted at the corner, and not while pressed; a greyed
            // check box shows its kBaseGreyed picture as the mark.
            if (check && !pressed) {
                const CXBitmap* mark = greyed ? Role(kBaseGreyed) : m_bTicked ? Role(kTicked) : Role(kUnticked);
                if (mark) {
                    if (m_dwButtonStyle & kButtonTransparent)
                        mark->DrawTransparent(*dc, o.x, o.y, platform::gfx::kKeyColourRef);
                    else
                        mark->Draw(*dc, o.x, o.y);
                }
            }
        }
    }

    if (m_dwButtonStyle & kButtonText) {
        dc->SaveDC();
        dc->SelectFont(TextFont());
        dc->SetBkMode(platform::gfx::TRANSPARENT);
        dc->IntersectClipRect(Rect::XYWH(o.x, o.y, w, h));
        Rect box = TextRect(*dc, o);
        // Only plain push buttons move their text with the press, matching the picture shift.
        if (pressed && (m_dwButtonStyle & kButtonPush) && !(m_dwButtonStyle & kButtonCheck)) box = box.Offset(1, 1);
        // A non-empty text box means centred text wrapped at spaces; otherwise a single line is
        // aligned left, centred or right. Both draw the shadow 1 pixel down and right, then the
        // text, grey 128 when greyed.
        if (!m_TextBox.IsEmpty()) {
            const unsigned format = platform::gfx::DT_CENTER | platform::gfx::DT_WORDBREAK | platform::gfx::DT_NOPREFIX;
            Rect shadow = box.Offset(1, 1);
            dc->SetTextColor(m_ShadowColour);
            dc->DrawText(Text(), shadow, format);
            dc->SetTextColor(greyed ? RGB(128, 128, 128) : m_TextColour);
            dc->DrawText(Text(), box, format);
        } else {
            unsigned align = platform::gfx::TA_LEFT;
            int x = box.left;
            if (m_dwButtonStyle & kButtonCentred) {
                x = (box.left + box.right) / 2;
                align = platform::gfx::TA_CENTER;
            } else if (m_dwButtonStyle & kButtonRight) {
                x = box.right;
                align = platform::gfx::TA_RIGHT;
            }
            dc->SetTextAlign(align);
            dc->SetTextColor(m_ShadowColour);
            dc->TextOut(x + 1, box.top + 1, Text());
            dc->SetTextColor(greyed ? RGB(128, 128, 128) : m_TextColour);
            dc->TextOut(x, box.top, Text());
        }
        dc->RestoreDC(-1);
    }
}

const platform::gfx::FontRef& CXButton::TextFont() {
    // Rebuilt only after SetFont or before the first use; the height is the points scaled by
    // kLogPixelsY over 72 and negated, so 9 points at a kLogPixelsY of 96 gives -12.
    if (m_bFontDirty || !m_pFont) {
        platform::gfx::LogFont lf = m_LogFont;
        lf.height = -platform::gfx::MulDiv(m_nPoints, platform::gfx::kLogPixelsY, 72);
        m_pFont = platform::gfx::Font::Create(lf);
        m_bFontDirty = 0;
    }
    return m_pFont;
}

// `dc` has the text font selected; `o` is the button's corner in it.
Rect CXButton::TextRect(Canvas& dc, Point o) {
    const Rect r = RectInParent();
    const int w = r.Width(), h = r.Height();
    // Boxed text: the height comes from DrawText's measuring pass and is centred vertically; for
    // example a 40-pixel box with 16 pixels of lines starts 12 pixels down.
    if (!m_TextBox.IsEmpty()) {
        const Rect box = m_TextBox.Offset(o.x, o.y);
        Rect lines = box;
        dc.DrawText(Text(), lines, platform::gfx::DT_CENTER | platform::gfx::DT_WORDBREAK | platform::gfx::DT_NOPREFIX |
                                       platform::gfx::DT_CALCRECT);
        const int top = box.top + (box.Height() - lines.Height()) / 2;
        // The widest line, broken at spaces as DrawText breaks it.
        int widest = 0;
        std::string line;
        auto flush = [&] {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            widest = std::max(widest, dc.GetTextExtent(line).cx);
            line.clear();
        };
        const std::string& text = Text();
        for (size_t i = 0; i < text.size();) {
            size_t end = text.find(' ', i);
            if (end == std::string::npos) end = text.size();
            const std::string word = text.substr(i, end - i);
            // A word that does not fit starts a new line, but a line never starts empty, so a word
            // wider than the box stands alone and may make the widest line exceed the box.
            if (!line.empty() && dc.GetTextExtent(line + word).cx > box.Width()) flush();
            line += word;
            // Spaces are kept inside a line and trimmed at its end by flush, so they count toward
            // breaking but not toward the width.
            for (i = end; i < text.size() && text[i] == ' '; ++i)
                if (!line.empty()) line += ' ';
        }
        flush();
        const int left = box.left + (box.Width() - widest) / 2;
        return Rect{left, top, left + widest, top + lines.Height()};
    }
    const int width = dc.GetTextExtent(Text()).cx;
    // TextFont has been called before any TextRect, so the font exists; the 0 covers only a
    // missing font.
    const int height = m_pFont ? m_pFont->Metrics().height : 0;
    int x = o.x + 2;
    // Unboxed text sits 2 pixels in from the edge; centred, a 40-pixel text in a 100-pixel button
    // starts at 50 - 2 - 20 = 28.
    if (m_dwButtonStyle & kButtonCentred) x = o.x + w / 2 - 2 - width / 2;
    else if (m_dwButtonStyle & kButtonRight) x = o.x + w - 2 - width;
    const int y = o.y + h / 2 - height / 2;
    return Rect{x, y, x + width, y + height};
}

Rect CXButton::GetTextRect() {
    // A 1-by-1 scratch surface is enough to select the font and measure; the result is relative to
    // the button's own corner.
    platform::gfx::Surface scratch(1, 1);
    Canvas dc(scratch);
    dc.SelectFont(TextFont());
    return TextRect(dc, Point{0, 0});
}

void CXButton::DrawItem(const DrawItemInfo& info) {
    Canvas* dc = GetWorkDC();
    if (dc) {
        // Only push buttons that are not check boxes are drawn pressed while the item is selected.
        const bool push = (m_dwButtonStyle & kButtonPush) && !(m_dwButtonStyle & kButtonCheck);
        Draw(dc, push && (info.itemState & ODS_SELECTED), true);
        // What the page now holds under the button is what the button shows.
        if (info.paint) {
            const Rect r = RectInParent();
            Canvas out = info.paint->MakeCanvas();
            // The button's area of the work canvas is copied into the window's own paint target at
            // 0,0.
            out.BitBlt(0, 0, r.Width(), r.Height(), dc->Target(), r.left, r.top);
        }
    }
    // Sent even when no canvas was given, as Redraw and AnimationStep also do.
    DoneWithWorkDC();
}

void CXButton::Redraw() {
    if (!IsAlive()) return;
    if (Canvas* dc = GetWorkDC()) Draw(dc, false, true);
    DoneWithWorkDC();
    // The invalidation is erasing, unlike the animation step's.
    if (Parent()) Parent()->InvalidateRect(RectInParent(), true);
}

void CXButton::UncheckGroup() {
    // The group is the unbroken run of radio CXButtons on either side; the first sibling that is
    // not one stops the walk in that direction.
    auto visit = [&](Window* w) {
        auto* b = dynamic_cast<CXButton*>(w);
        if (!b || !(b->m_dwButtonStyle & kButtonRadio)) return false;
        if (b->m_bTicked) {
            b->m_bTicked = 0;
            if (b->IsAlive()) {
                if (Canvas* dc = b->GetWorkDC()) b->Draw(dc, false, true);
                b->DoneWithWorkDC();
                if (b->Parent()) b->Parent()->InvalidateRect(b->RectInParent(), true);
            }
        }
        return true;
    };
    // Forward siblings first, then backward ones; the button itself is not visited, so its own
    // tick stays.
    for (Window* w = NextSibling(); w && visit(w); w = w->NextSibling()) {
    }
    for (Window* w = PrevSibling(); w && visit(w); w = w->PrevSibling()) {
    }
}

void CXButton::KillAnimTimer() {
    if (m_nTimer) {
        // The id is cleared whether or not the Ui could still be asked to stop the timer.
        if (Ui::Get().Started()) Ui::Get().StopPeriodicTimer(m_nTimer);
        m_nTimer = 0;
    }
}

void CXButton::StartAnimTimer(uint32_t period) {
    if (m_nTimer) return;
    // A period of 0 is raised to 1, so a zero or very short duration still gives a running timer.
    period = std::max<uint32_t>(period, 1);
    m_nPeriod = period;
    std::weak_ptr<bool> alive = m_Alive;
    m_nTimer = Ui::Get().StartPeriodicTimer(period, [this, alive] {
        // A step queued for a button that is gone is dropped.
        auto a = alive.lock();
        if (!a || !*a || !IsAlive()) return;
        AnimationStep();
    });
}

void CXButton::StartAnimation(bool redraw) {
    if (!(m_dwButtonStyle & (kButtonAnimated | kButtonTwoFrame))) {
        platform::Trace("CXButton: StartAnimation on a button that does not animate\n");
        return;
    }
    if (m_dwButtonStyle & kButtonAnimated) {
        // With no frames there is nothing to step through, so the state is left as it was.
        if (GetFrameCount() == 0) return;  // nothing to step through
        // A finishing pass (state 1) runs at the halved period, so its timer is stopped and a new
        // one starts at the normal one; otherwise kButtonFromStart restarts at frame 0.
        if (m_nAnimState == 1)
            KillAnimTimer();
        else if (m_dwButtonStyle & kButtonFromStart)
            m_nCurrentFrame = 0;
        m_nAnimState = 2;
        m_bDirection = 1;
        m_PauseUntil = 0;
        // One step per frame over the duration: 1000 over 10 frames gives a step every 100.
        if (!m_nTimer) StartAnimTimer(m_dwDuration / static_cast<uint32_t>(GetFrameCount()));
        if (redraw) Invalidate(true);
    } else {
        m_nCurrentFrame = 1;
        Invalidate(true);
    }
}

void CXButton::ReverseAnimation() {
    if (m_dwButtonStyle & kButtonAnimated) {
        if (GetFrameCount() == 0) return;
        KillAnimTimer();
        if (m_dwButtonStyle & kButtonFromStart) {
            // The pass finishes in the direction it runs, twice as fast,
            // and the step that brings it to frame 0 stops it.
            m_nAnimState = 1;
            m_PauseUntil = 0;
            StartAnimTimer(m_dwDuration / static_cast<uint32_t>(GetFrameCount()) / 2);
            Invalidate(true);
        } else {
            // Without kButtonFromStart the animation stops where it is at its next step (state 3).
            m_nAnimState = 3;
        }
    } else if (m_dwButtonStyle & kButtonTwoFrame) {
        m_nCurrentFrame = 0;
        Invalidate(true);
    }
}

void CXButton::StopAnimation() {
    if (m_dwButtonStyle & kButtonAnimated) {
        KillAnimTimer();
        // The parent hears kMsgDrawingDone here even though nothing was drawn.
        if (Parent() && IsAlive()) Parent()->Send(ui::kMsgDrawingDone);
        m_nAnimState = 0;
    } else if (m_dwButtonStyle & kButtonTwoFrame) {
        m_nCurrentFrame = 0;
        if (IsAlive()) Invalidate(true);
    }
}

void CXButton::AnimationStep() {
    // States: 0 idle, 1 finishing a pass, 2 running, 3 stop after this step's draw.
    if (!IsAlive() || !(m_dwButtonStyle & kButtonAnimated) || m_nAnimState == 0) return;
    if (m_PauseUntil && Ui::Get().NowMs() < m_PauseUntil) return;  // the loop pause
    m_PauseUntil = 0;
    const int last = GetFrameCount() - 1;
    // State 3 keeps the current frame; the step only draws it once more and then stops.
    if (m_nAnimState != 3) {
        if (m_bDirection == 0) {
            if (--m_nCurrentFrame < 0) {
                m_nCurrentFrame = 0;
                if (m_nAnimState == 1) {
                    KillAnimTimer();
                    m_nAnimState = 3;
                } else {
                    m_bDirection = 1;
                }
            }
        } else if (++m_nCurrentFrame > last) {
            if (!m_bTurnAtEnd) {
                m_nCurrentFrame = 0;
                if (m_nAnimState == 1) m_nAnimState = 3;
            } else {
                m_nCurrentFrame = std::max(last, 0);
                m_bDirection = 0;
                // The loop pause waits only at the last frame, and not while a pass is finishing.
                if (m_nAnimState != 1 && m_dwLoopPause) m_PauseUntil = Ui::Get().NowMs() + m_dwLoopPause;
            }
        }
    }
    if (m_nAnimState != 0 && IsAlive()) {
        if (Canvas* dc = GetWorkDC()) Draw(dc, false, true);
        DoneWithWorkDC();
        // Not erasing: the frame is already drawn into the page's work canvas.
        if (Parent()) Parent()->InvalidateRect(RectInParent(), false);
    }
    if (m_nAnimState == 3) {
        m_nAnimState = 0;
        KillAnimTimer();
        // The stop repaints the button and updates it at once, so the frame it stopped on is shown
        // without waiting for a later paint.
        Invalidate(true);
        UpdateNow();
    }
}

void CXButton::OnLButtonDown(uint32_t flags, Point pt) {
    // The page shows the button's tip: a press puts it away, as a press on
    // the page itself does, so no tip of the name before the press stays
    // over a renamed button or over a box the press opens.
    if (auto* page = dynamic_cast<CXWnd*>(Parent())) page->PopToolTip();
    m_bPressedHere = 1;
    const bool check = (m_dwButtonStyle & kButtonCheck) != 0;
    // A ticked radio button ignores the press entirely: no sound, no base handling, and the
    // release is then ignored too.
    if (check && (m_dwButtonStyle & kButtonRadio) && m_bTicked) {
        m_bPressedHere = 0;
        return;
    }
    // Check boxes sound sample 1 when greyed and sample 0 otherwise; push buttons sound sample 0
    // only when visible.
    if (check)
        PlaySample(IsGreyed() ? 1 : 0, 0);
    else if (m_dwButtonStyle & kButtonPush) {
        if (IsGreyed())
            PlaySample(1, 0);
        else if (IsVisible())
            PlaySample(0, 0);
    }
    if (IsGreyed() || !IsVisible()) return;
    // A press puts a two-frame button back on frame 0, and an animated one stops at its next step.
    if (m_dwButtonStyle & kButtonTwoFrame) {
        m_nCurrentFrame = 0;
        Invalidate(true);
    } else if (m_dwButtonStyle & kButtonAnimated) {
        KillAnimTimer();
        m_nAnimState = 3;
    }
    Button::OnLButtonDown(flags, pt);
}

// A double click is handled as a second press, so fast clicks each count.
void CXButton::OnLButtonDblClk(uint32_t flags, Point pt) { OnLButtonDown(flags, pt); }

void CXButton::OnLButtonUp(uint32_t flags, Point pt) {
    // A release counts only when the press began on this button and got past the checks in
    // OnLButtonDown.
    if (!m_bPressedHere) return;
    Ui& ui = Ui::Get();
    if (IsGreyed() || !IsVisible()) {
        m_bPressedHere = 0;
        if (ui.GetCapture() == this) ui.ReleaseCapture();
        return;
    }
    if (m_dwButtonStyle & kButtonCheck) {
        // The tick changes only when the release is over the button; a radio only ticks, then
        // clears the rest of its group.
        if (ui.WindowFromPoint(ClientToScreen(pt)) == this) {
            if (!(m_dwButtonStyle & kButtonRadio)) {
                m_bTicked = m_bTicked ? 0 : 1;
            } else if (!m_bTicked) {
                m_bTicked = 1;
                UncheckGroup();
            }
        }
    }
    Point inParent = Parent() ? Parent()->ScreenToClient(ClientToScreen(pt)) : pt;
    auto* page = dynamic_cast<CXWnd*>(Parent());
    // Buttons that are not push buttons hand the release to the parent, in the parent's
    // coordinates, unless the parent has a drop target under it.
    if (!(m_dwButtonStyle & kButtonPush) && !(page && page->IsDropTargetAt(inParent.x, inParent.y))) {
        m_bPressedHere = 0;
        if (ui.GetCapture() == this) ui.ReleaseCapture();
        if (Parent()) Parent()->Send(WM_LBUTTONUP, flags, MakePointParam(inParent));
        return;
    }
    m_bPressedHere = 0;
    Button::OnLButtonUp(flags, pt);
}

void CXButton::OnMouseMove(uint32_t flags, Point pt) {
    // While a push button holds the capture, the base tracks the pointer moving on and off it;
    // every other move goes on to the parent.
    if ((m_dwButtonStyle & kButtonPush) && Ui::Get().GetCapture() == this) {
        Button::OnMouseMove(flags, pt);
        return;
    }
    if (Parent()) Parent()->Send(WM_MOUSEMOVE, flags, MakePointParam(Parent()->ScreenToClient(ClientToScreen(pt))));
}

void CXButton::OnDestroy() {
    KillAnimTimer();
    m_nAnimState = 0;
}

// Disabling or enabling shows at once in the page; a hidden button is drawn
// when it is shown.
void CXButton::OnEnable(bool) {
    if (IsVisible()) Redraw();
}

intptr_t CXButton::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    // Drag images are drawn at 0,0 into the canvas passed in w, with no background restore.
    if (msg == ui::kMsgDrawDragItem) {
        Draw(reinterpret_cast<Canvas*>(w), false, false);
        return 1;
    }
    if (msg == ui::kMsgMayDrag) return 1;
    return Button::OnMessage(msg, w, l);
}
