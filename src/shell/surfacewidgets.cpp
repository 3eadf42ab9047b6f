// The surface widgets' own records: scroll bars and tables. What needs the
// page (fonts, pictures) goes through the page given to the call.
#include "shell/surfacewidgets.h"

#include <algorithm>
#include <charconv>

#include "platform/trace.h"
#include "shell/screen.h"
#include "shell/soundengine.h"
#include "ui/cuttext.h"

using platform::gfx::Surface;

// An index outside the colour table falls back to its first colour.
SurfaceRgb SurfaceCellColour(int index) {
    if (index < 0 || index >= static_cast<int>(kSurfaceCellColours.size())) index = 0;
    return kSurfaceCellColours[static_cast<size_t>(index)];
}

// --- buttons ---------------------------------------------------------------

void SurfaceButton::Init(const std::string& text, int cx, int cy, int pr, int pg, int pb, int rr, int rg, int rb) {
    caption = text;
    captionX = cx;
    captionY = cy;
    // Each component is narrowed to one byte.
    pressedColour = {static_cast<uint8_t>(pr), static_cast<uint8_t>(pg), static_cast<uint8_t>(pb)};
    releasedColour = {static_cast<uint8_t>(rr), static_cast<uint8_t>(rg), static_cast<uint8_t>(rb)};
}

platform::gfx::Rect SurfaceButton::HitRect() const {
    // The overlay picture sets the size when kSbOverlay is set, otherwise the released picture
    // does. With no picture the rectangle has zero size.
    const Surface* s = (flags & kSbOverlay) ? overlay.get() : released.get();
    if (!s) return platform::gfx::Rect::XYWH(x, y, 0, 0);
    return platform::gfx::Rect::XYWH(x, y, s->Width(), s->Height());
}

// --- scroll bars -----------------------------------------------------------

void SurfaceScrollBar::Init(int nx, int ny, int w, int h, int items, int rowHeight) {
    x = nx;
    y = ny;
    width = w;
    height = h;
    total = items;
    // Rows that fit, capped at the item count. Example: height 200 with rows of 18 gives 11, or 5
    // when there are only 5 items. With no row height, page equals items. requested -1 means no
    // row is asked for.
    page = rowHeight > 0 ? std::min(h / rowHeight, items) : items;
    position = 0;
    requested = -1;
    upPressed = downPressed = dragging = 0;
    thumb = grab = 0;
}

void SurfaceScrollBar::PlaceThumb() {
    // A bar of 52 pixels or less has no track: its thumb stays at the top.
    if (TrackRoom() <= 0 || !Scrolls()) {
        thumb = 0;
        return;
    }
    // Proportional offset, with total - page as the divisor only once the earlier test has passed.
    // Example: room 100, position 3, total 20, page 11 gives 100*3/9 = 33.
    thumb = TrackRoom() * position / (total - page);
}

void SurfaceScrollBar::ShowItem(int item) {
    // An item on the first page keeps the top at 0. Otherwise the item becomes the top row,
    // clamped so the last page stays full: total 20, page 11, item 15 gives 9.
    position = item < page ? 0 : std::clamp(item, 0, std::max(0, total - page));
    PlaceThumb();
}

void SurfaceScrollBar::UpdateThumb() {
    // The requested row is scrolled to the top, within the same clamp.
    if (requested != -1) position = std::clamp(requested, 0, std::max(0, total - page));
    PlaceThumb();
}

void SurfaceScrollBar::Draw(CScreen& pageWnd, Surface* surface) {
    if (!Scrolls() || !surface) return;
    // While pressed, an arrow is drawn one pixel right and down.
    if (Surface* up = pageWnd.SharedPicture("gfx\\scroll\\uparrow.bmp"))
        pageWnd.BlitSurfaceKeyedAt(x + upPressed, y + 3 + upPressed, up, surface);
    if (Surface* ball = pageWnd.SharedPicture("gfx\\scroll\\scrollball.bmp"))
        pageWnd.BlitSurfaceKeyedAt(x, y + 18 + thumb, ball, surface);
    if (Surface* down = pageWnd.SharedPicture("gfx\\scroll\\downarrow.bmp"))
        pageWnd.BlitSurfaceKeyedAt(x + downPressed, y + height - 19 + downPressed, down, surface);
}

// Returns 0 for the up arrow, 1 for the down arrow, 2 for track above the thumb, 3 for track below
// it, 4 for the thumb, and -1 for a miss. Example: y 0, height 200, thumb 20: up is py 3..17, down
// is 179..194, and the thumb is 36..49.
int SurfaceScrollBar::HitTest(int px, int py) const {
    if (!Scrolls()) return -1;
    if (px < x || px > x + width || py < y + 3 || py > y + height - 6) return -1;
    const int t = py - (y + 3);
    if (t < 15) return 0;
    if (py >= y + height - 6 - 15) return 1;
    const int u = t - 13;
    if (u < thumb) return 2;
    if (u > thumb + 13) return 3;
    return 4;
}

// Returns 1 after a move, 2 when a drag starts and 0 on a miss. The sound plays and the thumb is
// re-placed even when the list is already at its end.
int SurfaceScrollBar::OnClick(int px, int py) {
    const int part = HitTest(px, py);
    switch (part) {
        case 0:
            upPressed = 1;
            if (position >= 1) --position;
            break;
        case 1:
            downPressed = 1;
            if (position < total - page) ++position;
            break;
        // Paging moves by page - 1 so one row of the old page stays in view; from position 9 with
        // page 11 it reaches 0.
        case 2: position = std::max(0, position - (page - 1)); break;
        case 3: position = std::min(total - page, position + (page - 1)); break;
        case 4:
            dragging = 1;
            // Records where on the thumb the pointer took it, so OnDrag moves the thumb by the
            // pointer's travel.
            grab = py - thumb - y - 15;
            return 2;
        default: return 0;
    }
    PlaySample(kSampleScroll, 0);
    PlaceThumb();
    return 1;
}

int SurfaceScrollBar::OnDrag(int /*px*/, int py) {
    if (!dragging || !Scrolls() || TrackRoom() <= 0) return 0;
    thumb = std::clamp(py - grab - (y + 3) - 13, 0, TrackRoom());
    // Inverse of PlaceThumb: thumb 50 with room 100 and total - page 9 gives position 4. EndDrag
    // then snaps the thumb back to 36.
    position = thumb * (total - page) / TrackRoom();
    return 1;
}

int SurfaceScrollBar::EndDrag() {
    if (dragging && Scrolls()) PlaceThumb();
    upPressed = downPressed = dragging = 0;
    return 0;
}

// --- tables ----------------------------------------------------------------

void SurfaceTable::Init(int nx, int ny, int w, int h, int cols, int rows, int rh) {
    // Counts over the maxima are traced and clamped. A row height of at least 1 keeps the
    // divisions by rowHeight away from zero.
    if (cols > kMaxColumns || rows > kMaxRows)
        platform::TraceF("SurfaceTable: %d columns, %d rows cut to %d, %d\n", cols, rows, kMaxColumns, kMaxRows);
    x = nx;
    bodyTop = ny;
    width = w;
    height = h;
    rowHeight = std::max(1, rh);
    columnCount = std::clamp(cols, 0, kMaxColumns);
    rowCount = std::clamp(rows, 0, kMaxRows);
    visibleRows = std::min(h / rowHeight, rowCount);
    for (auto& c : columns) c = SurfaceTableColumn{};
    for (auto& r : cells)
        for (auto& c : r) c = SurfaceTableCell{};
    selected.fill(0);
    columnStart.fill(0);
    clickedColumn = -1;
    sortColumn = -1;
    // With sortAscending set, the first header click sorts ascending.
    sortAscending = 1;
    sortable = 1;
    hideFirstColumn = 0;
}

void SurfaceTable::SetColumn(const std::string& header, const std::string& longHeader, int column, int colourIndex,
                             int align) {
    // A column at or past columnCount but under kMaxColumns is accepted and stored.
    if (column < 0 || column >= kMaxColumns) {
        platform::TraceF("SurfaceTable: no column %d\n", column);
        return;
    }
    SurfaceTableColumn& c = columns[static_cast<size_t>(column)];
    c.header = header;
    c.longHeader = longHeader;
    c.colour = SurfaceCellColour(colourIndex);
    c.align = align;
}

int SurfaceTable::ColumnEnd(int column) const {
    // Positions are relative to x; the last column ends at the table's width.
    return column + 1 < columnCount ? columnStart[static_cast<size_t>(column + 1)] : width;
}

// px is a page coordinate. A column whose start is not below the next column's start never
// matches.
int SurfaceTable::ColumnAt(int px) const {
    const int rel = px - x;
    for (int c = 0; c < columnCount; ++c)
        if (rel >= columnStart[static_cast<size_t>(c)] && rel < ColumnEnd(c)) return c;
    return -1;
}

namespace {

// Where a text of the column starts and how it is aligned.
struct SurfaceTextPlace {
    int x;
    unsigned align;
};

SurfaceTextPlace PlaceInColumn(int left, int right, int align) {
    // Right alignment wins over centre. Text keeps 2 pixels from the column edge it is aligned to.
    if (align & kAlignRight) return {right - 2, platform::gfx::TA_RIGHT};
    if (align & kAlignCentre) return {(left + right) / 2, platform::gfx::TA_CENTER};
    return {left + 2, platform::gfx::TA_LEFT};
}

bool SurfaceNumber(const std::string& s, long long& v) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be an integer: "-3" counts, while "12a", " 12" and "" do not.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Cells that both hold whole numbers compare by value, so "9" comes before "10".
int SurfaceCompareCells(const std::string& a, const std::string& b) {
    long long na, nb;
    if (SurfaceNumber(a, na) && SurfaceNumber(b, nb)) return na < nb ? -1 : (na > nb ? 1 : 0);
    // A number against text compares as text, so "10" sorts before "abc".
    return a.compare(b);
}

}  // namespace

void SurfaceTable::Draw(CScreen& pageWnd, Surface* surface, const SurfaceScrollBar& bar) {
    if (!surface) return;
    for (int c = hideFirstColumn ? 1 : 0; c < columnCount; ++c) {
        const int left = x + columnStart[static_cast<size_t>(c)], right = x + ColumnEnd(c);
        const SurfaceTextPlace p = PlaceInColumn(left, right, columns[static_cast<size_t>(c)].align);
        const bool sorted = c == sortColumn;
        // The sorted column's header is drawn red, the others white.
        pageWnd.DrawClippedText(right - left, 1, p.align, surface, columns[static_cast<size_t>(c)].header, p.x,
                                headerTop, 255, sorted ? 0 : 255, sorted ? 0 : 255);
    }
    for (int r = 0; r < visibleRows; ++r) {
        const int index = bar.position + r;
        if (index < 0 || index >= rowCount) break;
        const int top = bodyTop + r * rowHeight;
        // A row is lit when it is the requested row or one of the selected rows.
        const bool lit = index == bar.requested || selected[static_cast<size_t>(index)];
        for (int c = hideFirstColumn ? 1 : 0; c < columnCount; ++c) {
            const SurfaceTableCell& cell = cells[static_cast<size_t>(index)][static_cast<size_t>(c)];
            const int left = x + columnStart[static_cast<size_t>(c)], right = x + ColumnEnd(c);
            // In a movement column, a cell starting with 'U' or 'D' is drawn as an arrow centred
            // in the cell instead of text.
            if (columns[static_cast<size_t>(c)].movement && !cell.text.empty() &&
                (cell.text[0] == 'U' || cell.text[0] == 'D')) {
                Surface* pic = pageWnd.SharedPicture(cell.text[0] == 'U' ? "gfx\\listcontrol\\pos_up.bmp"
                                                                         : "gfx\\listcontrol\\pos_down.bmp");
                if (pic)
                    pageWnd.BlitSurfaceKeyedAt((left + right - pic->Width()) / 2,
                                               top + (rowHeight - pic->Height()) / 2, pic, surface);
                continue;
            }
            SurfaceRgb colour = cell.normal;
            if (lit) {
                colour = cell.highlight;
                // A highlight with any component at 128 is replaced by light grey.
                if (colour.red == 128 || colour.green == 128 || colour.blue == 128) colour = {192, 192, 192};
            }
            const SurfaceTextPlace p = PlaceInColumn(left, right, columns[static_cast<size_t>(c)].align);
            // A name too long for its cell ends with "." as in every list.
            pageWnd.DrawClippedText(right - left, 0, p.align, surface,
                                    CutWithDot(pageWnd.GetPageFont(0), cell.text, right - left - 4), p.x, top,
                                    colour.red, colour.green, colour.blue);
        }
    }
}

// Mode 0 is a plain click and plays the row sound. A nonzero mode also lets 9-pixel strips above
// and below the body step the list, and mode 2 ignores the upper strip. Returns 1 for a row or
// step, 2 for a header sort and 0 otherwise.
int SurfaceTable::OnClick(SurfaceScrollBar& bar, int px, int py, int mode, uint32_t keyFlags) {
    if (px < x || px >= x + width) return 0;
    if (mode != 0) {
        // The strips just outside the body step the list.
        if (py >= bodyTop - 9 && py < bodyTop) {
            if (mode == 2) return 0;
            if (bar.position >= 1) --bar.position;
            bar.PlaceThumb();
            return 1;
        }
        if (py >= bodyTop + height && py < bodyTop + height + 9) {
            if (bar.position < bar.total - bar.page) ++bar.position;
            bar.PlaceThumb();
            return 1;
        }
    }
    if (py >= bodyTop && py < bodyTop + height) {
        const int row = (py - bodyTop) / rowHeight;
        if (row >= visibleRows) return 0;
        const int index = bar.position + row;
        if (index < 0 || index >= rowCount) return 0;  // below the last row: nothing to select
        // Without key flag 8 the selection is cleared first, so the clicked row always ends up
        // selected. With the flag the row toggles.
        if (!(keyFlags & 8)) {
            selected.fill(0);
            bar.requested = index;
        }
        if (selected[static_cast<size_t>(index)]) {
            selected[static_cast<size_t>(index)] = 0;
            bar.requested = -1;
            // After a row is deselected, the first row still selected becomes the requested row,
            // or -1 when none is left.
            for (int i = 0; i < rowCount; ++i)
                if (selected[static_cast<size_t>(i)]) {
                    bar.requested = i;
                    break;
                }
        } else {
            selected[static_cast<size_t>(index)] = 1;
        }
        clickedColumn = ColumnAt(px);
        if (mode == 0) PlaySample(kSampleRowClick, 0);
        return 1;
    }
    if (py >= headerTop && py < bodyTop && sortable) {
        const int column = ColumnAt(px);
        if (column < 0) return 0;
        // Clicking the same header again reuses the flag SortByColumn flipped, so the direction
        // alternates. A new column starts ascending.
        if (column != sortColumn) sortAscending = 1;
        sortColumn = column;
        SortByColumn(column, sortAscending != 0);
        bar.requested = -1;
        PlaySample(kSampleHeaderClick, 0);
        return 2;
    }
    return 0;
}

void SurfaceTable::SelectColumn(int column) {
    sortColumn = column;
    // Sorts descending and leaves sortAscending at 1, so the next click on this column sorts
    // ascending.
    sortAscending = 0;
    SortByColumn(column, false);
}

void SurfaceTable::SortByColumn(int column, bool ascending) {
    if (column < 0 || column >= columnCount) return;
    const size_t c = static_cast<size_t>(column);
    // Bubble sort over the first rowCount rows. Equal cells keep their order, and each row moves
    // with its selected flag.
    for (int pass = 0; pass < rowCount; ++pass) {
        bool swapped = false;
        for (int i = 0; i + 1 < rowCount - pass; ++i) {
            const int cmp = SurfaceCompareCells(cells[static_cast<size_t>(i)][c].text, cells[static_cast<size_t>(i + 1)][c].text);
            if (ascending ? cmp > 0 : cmp < 0) {
                std::swap(cells[static_cast<size_t>(i)], cells[static_cast<size_t>(i + 1)]);
                std::swap(selected[static_cast<size_t>(i)], selected[static_cast<size_t>(i + 1)]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
    // Stores the opposite of the direction just used, ready for the next header click.
    sortAscending = ascending ? 0 : 1;
}

void SurfaceTable::PrintRows(CScreen& pageWnd, platform::gfx::Canvas* dc, platform::gfx::Point origin,
                             bool withHeader) const {
    if (!dc) return;
    // Page offsets are scaled by 3.6 for the printer canvas.
    auto colX = [&](int offset) { return origin.x + static_cast<int>(offset * 3.6); };
    const int right = colX(width);
    const int step = 2 * rowHeight;
    // Lines are placed step apart, each lower in value than the one before. Example: rowHeight 18
    // gives step 36; origin.y 1000 puts the top rule at 976 and the lines at 940, 904 and so on.
    const int firstLine = origin.y - 60;
    const int lines = rowCount + (withHeader ? 1 : 0);
    const int first = hideFirstColumn ? 1 : 0;
    dc->SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(0, 0, 0)));
    dc->SetBkMode(platform::gfx::TRANSPARENT);
    dc->SetTextColor(platform::gfx::RGB(0, 0, 0));
    if (platform::gfx::FontRef f = pageWnd.GetPageFont(0)) dc->SelectFont(f);
    // The line above the first row, then one under every row.
    dc->MoveTo(colX(columnStart[static_cast<size_t>(first)]), firstLine + step);
    dc->LineTo(right, firstLine + step);
    for (int line = 0; line < lines; ++line) {
        const int lineY = firstLine - line * step;
        dc->MoveTo(colX(columnStart[static_cast<size_t>(first)]), lineY);
        dc->LineTo(right, lineY);
        const bool header = withHeader && line == 0;
        const int row = withHeader ? line - 1 : line;
        for (int c = first; c < columnCount; ++c) {
            const std::string& text = header ? columns[static_cast<size_t>(c)].header
                                             : cells[static_cast<size_t>(row)][static_cast<size_t>(c)].text;
            const SurfaceTextPlace p = PlaceInColumn(colX(columnStart[static_cast<size_t>(c)]), colX(ColumnEnd(c)),
                                                     columns[static_cast<size_t>(c)].align);
            dc->SetTextAlign(p.align | platform::gfx::TA_BOTTOM);
            // Text stands on its line, bottom-aligned 2 units above it.
            dc->TextOut(p.x, lineY + 2, text);
        }
    }
    // Column rules run from the top rule to the last line, one at each column start and one more
    // at the right edge.
    for (int c = first; c <= columnCount; ++c) {
        const int cx = c < columnCount ? colX(columnStart[static_cast<size_t>(c)]) : right;
        dc->MoveTo(cx, firstLine + step);
        dc->LineTo(cx, firstLine - (lines - 1) * step);
    }
}

void SurfaceTable::Print(CScreen& pageWnd, platform::gfx::Canvas* dc, platform::gfx::Point origin) const {
    // Header line first, then every row.
    PrintRows(pageWnd, dc, origin, true);
}

void SurfaceTable::PrintStats(CScreen& pageWnd, platform::gfx::Canvas* dc, platform::gfx::Point origin) const {
    // Rows only, with no header line.
    PrintRows(pageWnd, dc, origin, false);
}
