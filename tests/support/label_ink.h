#pragma once
// Where a label's text puts its ink: the text drawn as the label draws it
// (its font, alignment, single line or wrapped) on a scratch picture with
// room all round, so that tests can tell text cut at the window's edge, or
// two texts printed over each other.
#include <algorithm>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"
#include "ui/xstatic.h"

namespace testsupport {

// Readies a kept scratch picture for a look of width x height: grown to the
// largest size asked for (a fresh picture per look was most of the cost),
// that corner cleared. Returns the corner, the clip that stands where a
// picture of the size asked would end.
inline platform::gfx::Rect ClearScratch(platform::gfx::Surface& kept, int width, int height) {
    namespace gfx = platform::gfx;
    if (kept.Width() < width || kept.Height() < height)
        kept = gfx::Surface(std::max(width, kept.Width()), std::max(height, kept.Height()),
                            gfx::kBlack);
    const gfx::Rect area{0, 0, width, height};
    kept.FillRect(area, gfx::kBlack);
    return area;
}

// Whether row `y` holds no ink in its first `width` pixels, compared whole.
inline bool RowIsBlank(const platform::gfx::Surface& s, int y, int width) {
    const platform::gfx::Pixel* row = s.Row(y);
    return std::all_of(row, row + width,
                       [](platform::gfx::Pixel p) { return p == platform::gfx::kBlack; });
}

// The inked pixels of the label's text in its parent's coordinates, row by
// row from the top and left to right in each row; with `clipped` only those
// inside the label's window, as the screen shows them.
inline std::vector<platform::gfx::Point> LabelInk(CXStatic& l, bool clipped) {
    namespace gfx = platform::gfx;
    const gfx::Rect r = l.WindowRect();
    const gfx::Size ext = l.GetTextExtent();
    // Room all round for ink past the window; none is needed when only the
    // window's own pixels are wanted (the canvas clips at the picture's
    // edge).
    const int m = clipped ? 2 : std::max(ext.cx, ext.cy) + 8;
    const int width = r.Width() + 2 * m, height = r.Height() + (clipped ? 2 : 4) * m;
    static gfx::Surface scratch;
    const gfx::Rect area = ClearScratch(scratch, width, height);
    gfx::Canvas dc(scratch);
    dc.SelectClipRect(area);
    dc.SelectFont(l.GetFont());
    dc.SetBkMode(gfx::TRANSPARENT);
    dc.SetTextColor(gfx::RGB(255, 255, 255));
    const uint32_t style = l.GetLabelStyle();
    const gfx::Rect box{m, m, m + r.Width(), m + r.Height()};
    if (style & (kLabelShadow | kLabelSingleLine)) {
        int x = box.left + 2;
        unsigned align = gfx::TA_LEFT;
        if (style & kLabelCentred) {
            x = box.left + r.Width() / 2;
            align = gfx::TA_CENTER;
        } else if (style & kLabelRight) {
            x = box.right - 2;
            align = gfx::TA_RIGHT;
        }
        dc.SetTextAlign(align);
        dc.ExtTextOut(x, box.top, 0, nullptr, l.GetText());
    } else {
        unsigned fmt = gfx::DT_LEFT;
        if (style & kLabelCentred) fmt = gfx::DT_CENTER;
        else if (style & kLabelRight) fmt = gfx::DT_RIGHT;
        gfx::Rect wrapped = box;
        dc.DrawText(l.GetText(), wrapped, fmt | gfx::DT_WORDBREAK | gfx::DT_NOCLIP);
    }
    std::vector<gfx::Point> ink;
    for (int y = 0; y < height; ++y) {
        if (RowIsBlank(scratch, y, width)) continue;  // most rows
        const gfx::Pixel* row = scratch.Row(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] == gfx::kBlack) continue;
            if (clipped && !(x >= box.left && x < box.right && y >= box.top && y < box.bottom)) continue;
            ink.push_back({r.left + x - m, r.top + y - m});
        }
    }
    return ink;
}

}  // namespace testsupport
