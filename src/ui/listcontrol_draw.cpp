// How the list paints itself into its page's work buffer: header, rows,
// blobs, pictures and its own scroll bar.
#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/trace.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/xmessages.h"

using namespace platform::win;
using platform::gfx::Canvas;

namespace {
// Paints the list into a work buffer that the owning page supplies. Paint and OnPaint ask the
// owner for that buffer, and Draw rebuilds fonts and layout, has the owner restore the background
// under the list and bar, then draws the header, each visible row and the scroll bar. MakeFonts
// and LayOut must run before any drawing, because the header height, the number of rows that fit,
// bar visibility and thumb offset they set are read by GetRowRect, RowsArea and the draw steps.
// DrawRow is also used for drag images, drawing one row shifted into another canvas.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kPressedHeader = 0x0000FF;  // red
constexpr int kBlob = 12;
}  // namespace

int CListControl::ShownRows() const {
    // A limit of -1 means no limit. A limit below the count caps it, and a negative limit gives
    // zero rows. Example: 30 rows with limit 10 gives 10; with limit -1 or 40 it gives 30.
    return (m_nRowLimit != -1 && m_nRowLimit < m_nRowCount) ? std::max(m_nRowLimit, 0) : m_nRowCount;
}

void CListControl::MakeFonts() {
    for (FontSlot* slot : {&m_RowFont, &m_HeaderFont}) {
        // Only slots marked changed, or not yet created, are rebuilt, so calling this on every
        // draw costs nothing once the fonts exist.
        if (!slot->changed && slot->font) continue;
        platform::gfx::LogFont lf = slot->lf;
        int points = slot->points;
        // Small fonts on a large-font display were made 2 points smaller.
        if (platform::gfx::kLogPixelsY == 120) points -= 2;
        // Converts points to pixels at the display's vertical resolution; the negative height asks
        // for character height. Example: 12 points at 96 pixels per inch gives -16.
        lf.height = -platform::gfx::MulDiv(points, platform::gfx::kLogPixelsY, 72);
        slot->font = platform::gfx::Font::Create(lf);
        slot->changed = 0;
        if (slot == &m_HeaderFont) {
            // A new header font changes the header height, which moves every row, so the next
            // LayOut must recompute the scroll range.
            m_nHeaderHeight = slot->font->Metrics().height;
            m_bLayoutChanged = 1;
        }
    }
}

bool CListControl::GetRowRect(int row, Rect* rect, bool strict) const {
    const int clientHeight = ClientHeight();
    Rect r;
    // Rows are placed from their distance to the top row, below the header unless it is hidden.
    // Example: top row 2, row 5, row height 20, header 18 gives top 78.
    r.top = (row - m_nTopRow) * m_nRowHeight + (m_bHeaderHidden ? 0 : m_nHeaderHeight);
    r.left = 1;
    // The right edge keeps a one-pixel margin only while the bar is hidden.
    r.right = ClientWidth() - (m_bBarShown ? 0 : 1);
    r.bottom = r.top + m_nRowHeight;
    bool cut = false;
    // The last row is trimmed one pixel above the client bottom. The trimmed rect is still written
    // out even when false is returned.
    if (r.bottom > clientHeight - 1) {
        r.bottom = clientHeight - 1;
        cut = true;
    }
    if (rect) *rect = r;
    if (cut && strict) return false;
    // Without strict, a partly cut row still counts as visible. A row equal to the row count never
    // does.
    return r.top < clientHeight && row != m_nRowCount;
}

void CListControl::LayOut() {
    // A row height of at least 1 keeps the division below from dividing by zero.
    const int rowHeight = std::max(m_nRowHeight, 1);
    // Example: client height 200, header 20, row height 18 gives 180 / 18 = 10 rows.
    m_nRowsFit = (m_bHeaderHidden ? ClientHeight() : ClientHeight() - m_nHeaderHeight) / rowHeight;
    m_nRowsFit = std::max(m_nRowsFit, 0);
    const int shown = ShownRows();
    if (shown > m_nRowsFit) {
        // The range is recomputed only after a layout change or when the bar is just appearing, so
        // a bar already shown keeps its position across draws.
        if (m_bLayoutChanged || !m_bBarShown) {
            m_nScrollMin = 0;
            // Positions are top-row indexes. Example: 25 shown rows with 10 fitting gives
            // positions 0 to 15.
            m_nScrollMax = shown - m_nRowsFit;
            m_nScrollPos = std::clamp(m_nTopRow, 0, m_nScrollMax);
            m_nScrollPage = m_nRowsFit;
            // The track leaves room for three arrow-height pictures: the up arrow, the down arrow
            // and the thumb. Example: track 120 with maximum 15 gives 8 pixels per step.
            const int track = m_BarRect.Height() - 3 * m_nArrowHeight;
            // A bar too short for its three pictures, or a range without
            // steps, keeps the thumb at the top.
            if (m_nScrollMax < 1 || track <= 0)
                m_dPixelsPerStep = 0;
            else if (m_nScrollMax == 1)
                m_dPixelsPerStep = track;
            else
                m_dPixelsPerStep = static_cast<double>(track) / m_nScrollMax;
            // The thumb offset is capped at TrackEnd, and that cap is never taken below the arrow
            // height.
            m_nThumbPos = std::min(ThumbFor(m_nScrollPos), std::max(TrackEnd(), m_nArrowHeight));
        }
        m_bBarShown = 1;
    } else {
        m_bBarShown = 0;
    }
    m_bLayoutChanged = 0;
    // The rows area is cached only after the header and top row are final for this draw.
    m_RowsRect = RowsArea();
}

Rect CListControl::RowsArea() const {
    const Point o = ClientOrigin();
    // The area is in the same coordinates as the list rectangle: the client origin plus the
    // header. With no visible rows its height is zero.
    const int top = o.y + (m_bHeaderHidden ? 0 : m_nHeaderHeight);
    int bottom = top;
    Rect r;
    for (int row = m_nTopRow; row < ShownRows() && GetRowRect(row, &r, false); ++row) bottom = o.y + r.bottom;
    return {m_ListRect.left + 1, top, m_ListRect.right - 1, bottom};
}

int CListControl::ThumbFor(int position) const {
    // The result is the thumb's pixel offset from the bar top, truncated. Example: position 3, 8
    // pixels per step, arrow height 16 gives 40.
    return static_cast<int>(position * m_dPixelsPerStep + m_nArrowHeight);
}

void CListControl::Paint(bool invalidate) {
    // Without a live owner nothing is drawn and no drawing-done notice is sent.
    if (!m_pOwner || !m_pOwner->IsAlive()) {
        platform::Trace("CListControl: drawn without an owner\n");
        return;
    }
    // The owner's reply to this message is the canvas pointer, or zero when it has no buffer.
    auto* dc = reinterpret_cast<Canvas*>(m_pOwner->Send(ui::kMsgGetWorkDC));
    if (dc)
        Draw(*dc, invalidate);
    else
        platform::Trace("CListControl: the owner gives no work buffer\n");
    // The owner is told drawing is done even when no buffer came back.
    m_pOwner->Send(ui::kMsgDrawingDone);
}

void CListControl::Draw(Canvas& dc, bool invalidate) {
    if (!IsShownFlag()) return;
    MakeFonts();
    LayOut();
    Rect list = m_ListRect;
    // Text and pictures are drawn with a transparent background, so the page background must be
    // repainted under the list first; otherwise old rows would show through.
    m_pOwner->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&list), 0);
    Rect bar = m_BarRect;
    // The bar gets its own restore only when it lies outside the list rectangle.
    if (!m_ListRect.Contains(bar)) m_pOwner->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&bar), 0);

    // Clipping to the list is saved and undone before the bar is drawn, because the bar may lie
    // outside the list.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(m_ListRect);
    if (!m_bHeaderHidden) DrawHeader(dc);
    if (!m_bEmpty) {
        Rect r;
        for (int row = m_nTopRow; row < ShownRows() && GetRowRect(row, &r, false); ++row) DrawRow(dc, row);
    }
    dc.RestoreDC(saved);
    if (m_bBarShown) DrawBar(dc);
    // Asks the owner to repaint the drawn areas on screen, counting the bar separately only when
    // it lies outside the list.
    if (invalidate) {
        m_pOwner->InvalidateRect(m_ListRect, true);
        if (!m_ListRect.Contains(m_BarRect)) m_pOwner->InvalidateRect(m_BarRect, true);
    }
}

void CListControl::DrawHeader(Canvas& dc) {
    dc.SelectFont(m_HeaderFont.font);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextAlign(platform::gfx::TA_LEFT | platform::gfx::TA_TOP);
    const Point o = ClientOrigin();
    int x = m_ListRect.left;
    for (int col = 0; col < static_cast<int>(m_Columns.size()); ++col) {
        const CListColumn& c = *m_Columns[col];
        dc.SetTextColor(kBlack);
        // Each header is drawn twice: first a black shadow one pixel down and right, then the text
        // in its colour. The pressed header uses the pressed colour.
        dc.TextOut(x + 3, o.y + 1, c.header);
        dc.SetTextColor(col == m_nPressedHeader ? kPressedHeader : m_crHeader);
        dc.TextOut(x + 2, o.y, c.header);
        // Columns start at the list's left edge and each one advances by its width plus the gap.
        x += c.width + m_nColumnGap;
    }
}

void CListControl::DrawRow(Canvas& dc, int row, Point shift) {
    Rect rr;
    // Rows above the top row, beyond the shown rows or not visible are skipped. The shift moves
    // every coordinate, which lets a drag image draw this row into its own canvas.
    if (row < m_nTopRow || row >= ShownRows() || !GetRowRect(row, &rr, false)) return;
    const Point o = ClientOrigin();
    rr = rr.Offset(o.x + shift.x, o.y + m_nTextOffset + shift.y);
    const Rect list = m_ListRect.Offset(shift.x, shift.y);
    // A row trimmed at the list bottom is shorter than the row height.
    const bool cut = rr.Height() < m_nRowHeight;
    const platform::gfx::FontRef& font = m_RowFont.font;
    dc.SelectFont(font);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextAlign(platform::gfx::TA_LEFT | platform::gfx::TA_TOP);
    const bool marked = IsSelected(row);
    int x = list.left;
    for (int col = 0; col < static_cast<int>(m_Columns.size()); ++col) {
        const CListColumn& c = *m_Columns[col];
        const Rect cellRect{x, rr.top, x + c.width, rr.bottom};
        x += c.width + m_nColumnGap;
        const CListCell* cell = GetCell(row, col);
        if (!cell) continue;
        // In blob columns the cell's value is a count of copies of the column's picture, drawn 12
        // pixels apart. Example: value 3 with the cell's left edge at 100 draws copies at 102, 114
        // and 126. Each copy is trimmed at the cell or list edge, and drawing stops at the first
        // copy with no width left.
        if (c.format & kColumnBlobs) {
            if (!c.picture || !c.picture->IsLoaded()) continue;
            const int h = std::min(cut ? rr.Height() - 2 : kBlob, c.picture->GetHeight());
            const int edge = std::min(cellRect.right, list.right);
            const int y = rr.top + (m_nRowHeight - kBlob) / 2 + 1;
            for (int i = 0; i < cell->value && h > 0; ++i) {
                const int bx = cellRect.left + 2 + i * kBlob;
                const int w = std::min({kBlob, edge - bx, c.picture->GetWidth()});
                if (w <= 0) break;
                dc.KeyedBlt(bx, y, c.picture->GetSurface(), Rect{0, 0, w, h}, platform::gfx::kKeyColourRef);
            }
            continue;
        }
        if (c.format & kColumnPicture) {
            if (!cell->picture || !cell->picture->IsLoaded()) continue;
            // The picture is centred in the cell. It is drawn only if it is narrower than the
            // column and ends above the list bottom; otherwise it is skipped whole rather than
            // clipped.
            const int px = cellRect.left + (c.width - cell->pictureWidth) / 2;
            const int py = rr.top + (rr.Height() - cell->pictureHeight) / 2;
            if (cell->pictureWidth < c.width && py + cell->pictureHeight < list.bottom)
                cell->picture->DrawTransparent(dc, px, py, platform::gfx::kKeyColourRef);
            continue;
        }
        // Colour priority: marked rows first, then the current selection unless the cell has style
        // 1, then a nonzero column colour, and otherwise the cell's own colour.
        uint32_t colour = cell->colour;
        if (marked)
            colour = m_crMarked;
        else if (row == m_nCurrentSelection && cell->style != 1)
            colour = m_crSelected;
        else if (c.colour != 0)
            colour = c.colour;
        std::string text = cell->text;
        int width = font ? font->Measure(text) : 0;
        const bool left = !(c.format & (kColumnRight | kColumnCentre));
        // Every list cuts a name too long for its column short with ".".
        if (font && left && width > cellRect.Width() - 4) {
            text = CutWithDot(font, text, cellRect.Width() - 4);
            width = font->Measure(text);
        }
        int tx = cellRect.left + 2;
        if (c.format & kColumnRight)
            tx = cellRect.right - 4 - width;
        else if (c.format & kColumnCentre)
            tx = cellRect.left + (c.width - width) / 2;
        const int th = font ? font->Metrics().height : 0;
        // Text is centred on the full row height, even when the row is cut.
        const int ty = rr.top + (m_nRowHeight - th) / 2;
        const int saved = dc.SaveDC();
        // Clipping to the cell keeps long text and its shadow out of the next column.
        dc.IntersectClipRect(Rect{cellRect.left, cellRect.top, cellRect.right, cellRect.bottom});
        dc.SetTextColor(kBlack);
        dc.TextOut(tx + 1, ty + 1, text);
        dc.SetTextColor(colour);
        dc.TextOut(tx, ty, text);
        dc.RestoreDC(saved);
    }
}

void CListControl::DrawBar(Canvas& dc) {
    const auto key = platform::gfx::kKeyColourRef;
    const Rect& b = m_BarRect;
    // A pressed arrow's flag is 1, so it moves the picture one pixel down and right.
    m_UpArrow.DrawTransparent(dc, b.left + m_bUpPressed, b.top + m_bUpPressed, key);
    m_DownArrow.DrawTransparent(dc, b.left + m_bDownPressed, b.bottom - m_nArrowHeight + m_bDownPressed, key);
    m_Thumb.DrawTransparent(dc, b.left, b.top + m_nThumbPos, key);
}

void CListControl::OnPaint(const PaintContext& pc) {
    if (!m_pOwner || !m_pOwner->IsAlive()) return;
    // The control is drawn into the work buffer without invalidating. Then the part of the buffer
    // at the window rectangle is copied to the paint target's origin.
    auto* dc = reinterpret_cast<Canvas*>(m_pOwner->Send(ui::kMsgGetWorkDC));
    if (dc) {
        Draw(*dc, false);
        Canvas out = pc.MakeCanvas();
        const Rect r = WindowRect();
        out.BitBlt(0, 0, r.Width(), r.Height(), dc->Target(), r.left, r.top);
    }
    m_pOwner->Send(ui::kMsgDrawingDone);
}
