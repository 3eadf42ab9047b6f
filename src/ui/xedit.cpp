/*
 * Draws a one-line text field into its parent page's work buffer and edits it from the keyboard.
 * SetFont only records the font, and MakeFont builds it lazily for Measure, Fits, Draw and
 * PlaceCaret. Each handled key changes m_strText and m_nCaret, then PlaceCaret and Redraw follow.
 * m_strConfirmed holds the last confirmed text, and NotifyIfChanged compares against it on Enter
 * or focus loss before sending the owner one WM_COMMAND. Fits reads the width recorded by Create,
 * so Create must run before text is set or typed.
 */
#include "ui/xedit.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/msgformat.h"
#include "platform/scoped.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;

// Bytes below 0x80 other than A-Z and a-z, digits and blanks among them, are not letters here;
// OnChar admits those through its own flag tests.
bool CXEdit::IsLetter(uint8_t ch) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
    switch (ch) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: return true;
        default: break;
    }
    return ch >= 0xC0 && ch != 0xD7 && ch != 0xF7;
}

// The window is always made a child. m_nFieldWidth takes the rectangle's width, and Fits and
// right-aligned caret placement both depend on it.
bool CXEdit::Create(uint32_t style, const Rect& rect, Window* parent, uint32_t id, uint32_t /*extra*/,
                    uint32_t flags, const std::string& windowName, uint32_t textColour, Window* notify) {
    if (!Window::Create(parent, rect, style | WS_CHILD, id, windowName)) return false;
    m_dwFlags = flags;
    m_pNotify = notify;
    m_crText = textColour;
    m_nFieldWidth = rect.Width();
    return true;
}

// Only records the request: m_bFontChanged makes the next MakeFont rebuild, and the face is cut to
// 31 characters.
void CXEdit::SetFont(const std::string& face, int points, bool bold, bool italic, bool underline) {
    m_LogFont = {};
    m_LogFont.weight = bold ? 700 : 400;
    m_LogFont.italic = italic;
    m_LogFont.underline = underline;
    m_LogFont.face = face.substr(0, 31);
    m_nPoints = points;
    m_bFontChanged = 1;
}

void CXEdit::MakeFont() {
    // Rebuilds only after SetFont or when no font exists yet.
    if (!m_bFontChanged && m_pFont) return;
    platform::gfx::LogFont lf = m_LogFont;
    int points = m_nPoints;
    // At 120 pixels per logical inch the size drops by two points: 10 points becomes 8*120/72,
    // about 13 pixels, the same height as 10 points at 96.
    if (platform::gfx::kLogPixelsY == 120) points -= 2;
    lf.height = -platform::gfx::MulDiv(points, platform::gfx::kLogPixelsY, 72);
    m_pFont = platform::gfx::Font::Create(lf);
    m_bFontChanged = 0;
}

int CXEdit::Measure(const std::string& text) {
    MakeFont();
    return m_pFont->Measure(text);
}

// The 5 is the margin Draw leaves before the text. In a field 100 wide, text 94 wide fits (99 <
// 100) and text 95 wide does not.
bool CXEdit::Fits(const std::string& text) { return Measure(text) + 5 < m_nFieldWidth; }

void CXEdit::SetText(const std::string& text) {
    std::string t = text;
    if (!Fits(t)) {
        // The longest beginning that fits, found by halves: a long text
        // (a long name) is measured a few dozen times, not once a letter.
        size_t fits = 0, tooLong = t.size();
        // Invariant: the first fits characters are taken to fit and the first tooLong do not. For
        // 10 letters of which 6 fit, mid runs 5, 7, 6 and the loop ends with fits at 6.
        while (tooLong - fits > 1) {
            const size_t mid = fits + (tooLong - fits) / 2;
            if (Fits(t.substr(0, mid))) fits = mid;
            else tooLong = mid;
        }
        t.resize(fits);
    }
    // Cleared however the setting ends: left set by a throw, the field
    // would never again be drawn when the focus leaves it.
    const platform::ScopedChange setting([this] { m_bSettingText = 1; }, [this] { m_bSettingText = 0; });
    m_strText = t;
    m_strConfirmed = t;
    // The caret is clamped into the new text; while editing it moves to the end instead, and the
    // system caret follows.
    m_nCaret = std::min<int>(m_nCaret, static_cast<int>(m_strText.size()));
    if (m_bEditing) m_nCaret = static_cast<int>(m_strText.size());
    if (m_bEditing) PlaceCaret();
    Redraw();
}

// Unlike SetText, this skips the width check and leaves m_strConfirmed unchanged.
void CXEdit::SetNumber(double value) {
    m_strText = platform::StrPrintf("%.0f", value);
    m_nCaret = std::min<int>(m_nCaret, static_cast<int>(m_strText.size()));
    Redraw();
}

void CXEdit::Refresh() {
    if (Window* parent = Parent()) {
        parent->InvalidateRect(WindowRect(), true);
        parent->UpdateNow();
    }
}

// With pc null only the work buffer is drawn; with a paint context the result is also copied to
// the field's own surface. Each path that obtains a work buffer ends with kMsgDrawingDone to the
// parent.
void CXEdit::Draw(const PaintContext* pc) {
    Window* parent = Parent();
    if (!parent || !IsAlive()) return;
    auto* dc = reinterpret_cast<Canvas*>(parent->Send(ui::kMsgGetWorkDC));
    if (!dc) {
        platform::Trace("CXEdit: the page gives no work buffer\n");
        parent->Send(ui::kMsgDrawingDone);
        return;
    }
    Rect r = WindowRect();
    // A transparent field asks the page to put its background back over the rectangle; any other
    // field is filled with m_crBackground.
    if (m_dwFlags & kEditTransparent)
        parent->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&r), 0);
    else
        dc->FillSolidRect(r, m_crBackground);
    MakeFont();
    // An empty field is measured as one W, so it still records the width of one letter.
    m_nTextWidth = m_pFont->Measure(m_strText.empty() ? std::string("W") : m_strText);
    m_nTextHeight = m_pFont->Metrics().height;
    // Centred vertically: a field 24 high with text 14 high gets m_nTextTop 5.
    m_nTextTop = (r.Height() - m_nTextHeight) / 2;
    // Saving and restoring keeps this field's clip, font and colours from staying on the page's
    // shared buffer.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(r);
    dc->SelectFont(m_pFont);
    dc->SetBkMode(platform::gfx::TRANSPARENT);
    dc->SetTextColor(m_crText);
    const int width = m_pFont->Measure(m_strText);
    // Right-aligned text ends 5 pixels from the right edge; otherwise it starts 5 pixels from the
    // left.
    const int x = (m_dwFlags & kEditRight) ? r.right - 5 - width : r.left + 5;
    dc->TextOut(x, r.top + m_nTextTop, m_strText);
    dc->RestoreDC(saved);
    if (pc) {
        // The work buffer's own pixels: the field may draw through a parent
        // that moved the buffer's origin.
        const Point at = dc->LPtoDP(Point{r.left, r.top});
        Canvas out = pc->MakeCanvas();
        out.BitBlt(0, 0, r.Width(), r.Height(), dc->Target(), at.x, at.y);
    }
    parent->Send(ui::kMsgDrawingDone);
}

void CXEdit::Redraw() {
    // A dead or hidden field draws nothing. The parent is invalidated without erasing, because the
    // work buffer already holds the new pixels.
    if (!IsAlive() || !IsShownFlag()) return;
    Draw(nullptr);
    if (Parent()) Parent()->InvalidateRect(WindowRect(), false);
}

void CXEdit::OnPaint(const PaintContext& pc) { Draw(&pc); }

// The caret's x is relative to the field and mirrors Draw: 5 plus the width before the caret, or
// for right alignment the field width less 5 less the width after it.
void CXEdit::PlaceCaret() {
    MakeFont();
    const int before = m_pFont->Measure(m_strText.substr(0, static_cast<size_t>(m_nCaret)));
    const int after = m_pFont->Measure(m_strText.substr(static_cast<size_t>(m_nCaret)));
    const int h = m_pFont->Metrics().height;
    m_nTextTop = (WindowRect().Height() - h) / 2;
    m_CaretPoint = {(m_dwFlags & kEditRight) ? m_nFieldWidth - 5 - after : 5 + before, m_nTextTop};
    // Only a field being edited owns the system caret, so only then is the caret moved.
    if (m_bEditing) Ui::Get().SetCaretPos(m_CaretPoint);
}

void CXEdit::NotifyIfChanged() {
    // Confirming the same text again sends nothing. m_strConfirmed is updated before the send, so
    // a handler that reads it sees the new text.
    if (m_strText == m_strConfirmed) return;
    m_strConfirmed = m_strText;
    if (m_pNotify && m_pNotify->IsAlive()) m_pNotify->Send(WM_COMMAND, kEditConfirmed, 0);
}

void CXEdit::OnSetFocus(Window*) {
    // A read-only field never takes the caret. Editing starts with the caret after the last
    // character, one pixel wide and as tall as the font.
    if (m_dwFlags & kEditReadOnly) return;
    m_bEditing = 1;
    m_bEnter = 0;
    m_nCaret = static_cast<int>(m_strText.size());
    MakeFont();
    Ui& ui = Ui::Get();
    ui.CreateCaret(this, 1, m_pFont->Metrics().height);
    PlaceCaret();
    ui.ShowCaret(this);
}

void CXEdit::OnKillFocus(Window*) {
    if (m_dwFlags & kEditReadOnly) return;
    // The caret goes and the field is redrawn before m_bEditing clears. The owner is notified
    // last, when the field no longer reports itself as editing.
    Ui::Get().DestroyCaret();
    if (!m_bSettingText) Redraw();
    m_bEditing = 0;
    NotifyIfChanged();
}

void CXEdit::OnChar(uint8_t ch, uint32_t) {
    if (!m_bEditing || (m_dwFlags & kEditReadOnly)) return;
    // m_bEnter is cleared by every character and set only by a carriage return.
    m_bEnter = 0;
    const bool digit = ch >= '0' && ch <= '9';
    const bool accepted = ((m_dwFlags & kEditDigits) && digit) || ((m_dwFlags & kEditLetters) && (IsLetter(ch) || ch == ' ')) ||
                          ((m_dwFlags & kEditNameMarks) && (ch == '-' || ch == '_'));
    // Tab and carriage return never enter the text, whatever the flags.
    if (ch == '\t') return;
    if (ch == '\r') {
        m_bEnter = 1;
        return;
    }
    // The length limit is checked on the text before insertion, so the result holds at most
    // m_nMaxLength characters.
    if (accepted && static_cast<int>(m_strText.size()) < m_nMaxLength) {
        std::string next = m_strText;
        bool take = true;
        // A lone nought with the caret after it is replaced rather than extended: typing '7' gives
        // "7" with the caret still at 1, and another '0' is dropped.
        if (m_strText == "0" && m_nCaret == 1) {
            if (ch == '0')
                take = false;
            else
                next = std::string(1, static_cast<char>(ch));
        } else {
            next.insert(static_cast<size_t>(m_nCaret), 1, static_cast<char>(ch));
        }
        // A number never starts with a nought, but for the nought itself.
        if (take && (m_dwFlags & kEditDigits) && next.size() > 1 && next[0] == '0') take = false;
        if (take && Fits(next)) {
            // Equal length means the nought was replaced, so the caret stays put; an insertion
            // moves it past the new character. A result too wide is dropped whole.
            const bool replaced = next.size() == m_strText.size();
            m_strText = next;
            if (!replaced) ++m_nCaret;
        }
    }
    // Caret and field are redrawn even when a character is refused.
    PlaceCaret();
    Redraw();
}

void CXEdit::OnKeyDown(uint32_t vk, uint32_t, intptr_t) {
    if (!m_bEditing || (m_dwFlags & kEditReadOnly)) return;
    const int len = static_cast<int>(m_strText.size());
    // Keys not listed return without redrawing; Return confirms the text as leaving the field
    // does.
    switch (vk) {
        case VK_LEFT: m_nCaret = std::max(0, m_nCaret - 1); break;
        case VK_RIGHT: m_nCaret = std::min(len, m_nCaret + 1); break;
        case VK_HOME: m_nCaret = 0; break;
        case VK_END: m_nCaret = len; break;
        case VK_DELETE:
            if (m_nCaret < len) m_strText.erase(static_cast<size_t>(m_nCaret), 1);
            break;
        case VK_BACK:
            if (m_nCaret > 0) {
                m_strText.erase(static_cast<size_t>(m_nCaret - 1), 1);
                --m_nCaret;
            }
            break;
        case VK_RETURN: NotifyIfChanged(); break;
        default: return;
    }
    PlaceCaret();
    Redraw();
}

// Every key release redraws, whether or not the field is editing.
void CXEdit::OnKeyUp(uint32_t, intptr_t) { Redraw(); }

void CXEdit::OnLButtonDown(uint32_t, Point) {
    if (m_dwFlags & kEditReadOnly) return;
    m_bEditing = 1;
    // A clicked field takes the keys, as an edit control does; without it
    // the typing went to whichever window last had the focus.
    if (Ui::Get().GetFocus() != this) Ui::Get().SetFocus(this);
}
