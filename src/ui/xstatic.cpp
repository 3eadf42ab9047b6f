/*
 * Draws a text label straight into the parent page's work buffer, taken with kMsgGetWorkDC and
 * released with kMsgDrawingDone, then copies that patch of the buffer onto the label's own window.
 * SetFont only describes the font; BuildFont makes it whenever it is marked dirty or absent, so
 * SetFont, ResetFont and an auto-size in SetText take effect at the next draw or measure. SetText
 * may refit the point size or the window rect to the text, restoring the page under the old rect
 * before it moves. Mouse input goes up to the page in the page's coordinates.
 */
#include "ui/xstatic.h"

#include <cstdlib>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;

// The window is always a child, whatever style is passed, and the text is stored before creation
// so it is there for the first paint.
bool CXStatic::Create(const std::string& text, uint32_t windowStyle, const Rect& rect, Window* parent, uint32_t id) {
    m_strText = text;
    return Window::Create(parent, rect, windowStyle | WS_CHILD, id);
}

void CXStatic::SetFont(const std::string& face, int points, bool bold, bool italic, bool underline) {
    // Starting from an empty description keeps no field of an earlier font; the height is left for
    // MakeFont and the face is cut to 31 characters. Nothing is built here: the dirty mark makes
    // the next BuildFont make it.
    m_LogFont = {};
    m_nPoints = points;
    m_LogFont.weight = bold ? 700 : 400;
    m_LogFont.italic = italic;
    m_LogFont.underline = underline;
    m_LogFont.face = face.substr(0, 31);
    m_bFontDirty = 1;
}

void CXStatic::ResetFont() {
    // With the font dropped and marked dirty, the next BuildFont remakes it from the stored
    // description and point size.
    m_pFont.reset();
    m_bFontDirty = 1;
}

platform::gfx::FontRef CXStatic::MakeFont(int points) const {
    platform::gfx::LogFont lf = m_LogFont;
    // A negative height asks for the character height in pixels, points times the vertical pixels
    // per inch over 72: 12 points at 96 pixels per inch gives -16.
    lf.height = -platform::gfx::MulDiv(points, platform::gfx::kLogPixelsY, 72);
    return platform::gfx::Font::Create(lf);
}

void CXStatic::BuildFont() {
    // Rebuilds only when marked dirty or when no font is held yet.
    if (!m_bFontDirty && m_pFont) return;
    m_pFont = MakeFont(m_nPoints);
    m_bFontDirty = 0;
}

void CXStatic::SetText(const std::string& text) {
    m_strText = text;
    Window* parent = Parent();
    if (!parent) {
        platform::Trace("CXStatic: no parent\n");
        return;
    }
    auto* dc = reinterpret_cast<Canvas*>(parent->Send(ui::kMsgGetWorkDC));
    if (!dc) {
        platform::Trace("CXStatic: the page gives no work buffer\n");
        return;
    }
    const Rect r = WindowRect();
    // Auto-size runs only while the font is dirty, so once per SetFont or ResetFont. It keeps the
    // largest size from 8 to 63 whose text fits the window in both width and height: if 20 is the
    // first size too big, 19 is kept; if even 8 is too big, 7; if every size fits, 63.
    if (m_bFontDirty && (m_dwLabelStyle & kLabelAutoSize)) {
        int chosen = 63;
        for (int size = 8; size <= 63; ++size) {
            auto f = MakeFont(size);
            const int w = f->Measure(m_strText), h = f->Metrics().height;
            if (w > r.Width() || h > r.Height()) {
                chosen = size - 1;
                break;
            }
        }
        m_nPoints = chosen;
    }
    // The font is still dirty here, so this builds it at the size just chosen.
    BuildFont();
    const platform::gfx::Size ext{m_pFont->Measure(m_strText), m_pFont->Metrics().height};
    Rect nr = r;
    // Grow and shrink both set the rect to exactly the text's extent at the same top-left corner,
    // so a text wider but shorter than the window also loses height.
    if ((m_dwLabelStyle & kLabelGrow) && (ext.cx > r.Width() || ext.cy > r.Height()))
        nr = Rect::XYWH(r.left, r.top, ext.cx, ext.cy);
    // Shrink compares against the rect as grow left it.
    if ((m_dwLabelStyle & kLabelShrink) && (ext.cx < nr.Width() || ext.cy < nr.Height()))
        nr = Rect::XYWH(r.left, r.top, ext.cx, ext.cy);
    if (!(nr == r)) {
        // The old place shows the page again before the label moves.
        Rect old = r;
        parent->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&old), 0);
        parent->InvalidateRect(old, true);
        // The move does not repaint; the Invalidate below paints the label at its new place.
        Move(nr, false);
    }
    // Releases the work buffer taken above.
    parent->Send(ui::kMsgDrawingDone);
    // The new text shows at the next paint, as a label control's would.
    Invalidate(false);
}

void CXStatic::SetTextId(unsigned id) { SetText(platform::LoadString(id)); }

void CXStatic::SetNumber(int n) { SetText(std::to_string(n)); }

void CXStatic::EraseBackground() {
    Window* parent = Parent();
    if (!parent) return;
    // The background is restored only when the page gives a work buffer; kMsgDrawingDone and the
    // immediate repaint of the label's rect follow either way.
    if (parent->Send(ui::kMsgGetWorkDC)) {
        Rect r = WindowRect();
        parent->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&r), 0);
    }
    parent->Send(ui::kMsgDrawingDone);
    parent->InvalidateRect(WindowRect(), true);
    parent->UpdateNow();
}

void CXStatic::Refresh() {
    if (!Parent()) return;
    // Repaints the page under the label's rect at once, erasing first.
    Parent()->InvalidateRect(WindowRect(), true);
    Parent()->UpdateNow();
}

platform::gfx::Size CXStatic::GetTextExtent() {
    BuildFont();
    return {m_pFont->Measure(m_strText), m_pFont->Metrics().height};
}

int CXStatic::WrappedHeight(const std::string& text) {
    BuildFont();
    // Measuring on a one-pixel scratch surface draws nothing visible: DT_CALCRECT grows the
    // zero-height box, at the window's width, to the wrapped text's height.
    platform::gfx::Surface scratch(1, 1);
    Canvas dc(scratch);
    dc.SelectFont(m_pFont);
    Rect box{0, 0, WindowRect().Width(), 0};
    dc.DrawText(text, box, WrapFormat() | platform::gfx::DT_CALCRECT);
    return box.Height();
}

unsigned CXStatic::WrapFormat() const {
    unsigned fmt = platform::gfx::DT_LEFT;
    // Centred wins when both the centre and right bits are set; word-breaking is always on.
    if (m_dwLabelStyle & kLabelCentred) fmt = platform::gfx::DT_CENTER;
    else if (m_dwLabelStyle & kLabelRight) fmt = platform::gfx::DT_RIGHT;
    return fmt | platform::gfx::DT_WORDBREAK | ((m_dwLabelStyle & kLabelNoClip) ? unsigned{platform::gfx::DT_NOCLIP} : 0u);
}

void CXStatic::Forward(uint32_t msg, uint32_t flags, Point pt) {
    // The point goes up in the page's coordinates, as every widget sends it.
    if (Window* parent = Parent()) parent->Send(msg, flags, MakePointParam(parent->ScreenToClient(ClientToScreen(pt))));
}

void CXStatic::OnPaint(const PaintContext& pc) {
    Window* parent = Parent();
    if (!parent) return;
    // With no work buffer nothing is drawn, yet kMsgDrawingDone is still sent.
    auto* dc = reinterpret_cast<Canvas*>(parent->Send(ui::kMsgGetWorkDC));
    if (!dc) {
        parent->Send(ui::kMsgDrawingDone);
        return;
    }
    BuildFont();
    Rect r = WindowRect();
    // WindowRect serves as the label's place in the page's work buffer; restoring it first keeps a
    // new text from drawing over the old one.
    if (!(m_dwLabelStyle & kLabelNoRestore)) parent->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&r), 0);
    // SaveDC and the RestoreDC(-1) below undo the font, mode, alignment and colour changes made on
    // the shared buffer.
    dc->SaveDC();
    dc->SelectFont(m_pFont);
    dc->SetBkMode(platform::gfx::TRANSPARENT);
    if (m_dwLabelStyle & kLabelBand) {
        // The band spans one pixel beyond each side and runs from three pixels below the top to
        // the font's requested height plus two, in the second colour.
        const int h = std::abs(m_pFont->Requested().height);
        dc->FillSolidRect({r.left - 1, r.top + 3, r.right + 1, r.top + 2 + h}, m_SecondColour);
    }
    // The anchor follows the alignment: two pixels in from the left, the middle, or two pixels in
    // from the right.
    int x = r.left + 2;
    unsigned align = platform::gfx::TA_LEFT;
    if (m_dwLabelStyle & kLabelCentred) {
        x = r.left + r.Width() / 2;
        align = platform::gfx::TA_CENTER;
    } else if (m_dwLabelStyle & kLabelRight) {
        x = r.right - 2;
        align = platform::gfx::TA_RIGHT;
    }
    const bool clip = !(m_dwLabelStyle & kLabelNoClip);
    dc->SetTextAlign(align);
    auto line = [&](int px, int py) {
        dc->ExtTextOut(px, py, clip ? unsigned{platform::gfx::ETO_CLIPPED} : 0u, clip ? &r : nullptr, m_strText);
    };
    // Shadow wins over single-line: the second colour one pixel down and right, then the text
    // colour over it.
    if (m_dwLabelStyle & kLabelShadow) {
        dc->SetTextColor(m_SecondColour);
        line(x + 1, r.top + 1);
        dc->SetTextColor(m_TextColour);
        line(x, r.top);
    } else if (m_dwLabelStyle & kLabelSingleLine) {
        dc->SetTextColor(m_TextColour);
        line(x, r.top);
    } else {
        // Wrapped text aligns by WrapFormat's flags instead, so the text alignment goes back to
        // left.
        dc->SetTextAlign(platform::gfx::TA_LEFT);
        dc->SetTextColor(m_TextColour);
        Rect box = r;
        dc->DrawText(m_strText, box, WrapFormat());
    }
    dc->RestoreDC(-1);
    // The label shows what the page now holds under it.
    Canvas out = pc.MakeCanvas();
    // Copies the label's patch of the work buffer to the label's own window at its origin.
    out.BitBlt(0, 0, r.Width(), r.Height(), dc->Target(), r.left, r.top);
    parent->Send(ui::kMsgDrawingDone);
}
