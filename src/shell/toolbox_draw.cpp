#include "shell/toolbox_draw.h"

#include <algorithm>
#include <cassert>

#include "platform/gfx/system.h"

using platform::gfx::Blit;
using platform::gfx::Canvas;
using platform::gfx::COLOR_3DDKSHADOW;
using platform::gfx::COLOR_3DFACE;
using platform::gfx::COLOR_BTNSHADOW;
using platform::gfx::ColourRef;
using platform::gfx::GetSysColor;
using platform::gfx::Pen;
using platform::gfx::Pixel;
using platform::gfx::Point;
using platform::gfx::Rect;
using platform::gfx::RGB;
using platform::gfx::Surface;
using platform::gfx::ToPixel;

void DrawToolboxDivider(Canvas* dc, int x1, int y1, int x2, int y2, bool vertical) {
    assert(dc);
    if (!dc) return;
    struct Line {
        int offset;
        ColourRef colour;
    };
    const Line lines[] = {
        {0, GetSysColor(COLOR_3DDKSHADOW)},
        {5, GetSysColor(COLOR_3DDKSHADOW)},
        {1, RGB(255, 255, 255)},
        {2, GetSysColor(COLOR_3DFACE)},
        {3, GetSysColor(COLOR_3DFACE)},
        {4, GetSysColor(COLOR_BTNSHADOW)},
    };
    const Pen old = dc->CurrentPen();
    for (const Line& l : lines) {
        dc->SelectPen(Pen::Solid(l.colour, 1));
        if (vertical) {
            dc->MoveTo(x1 + l.offset, y1);
            dc->LineTo(x1 + l.offset, y2);
        } else {
            dc->MoveTo(x1, y1 + l.offset);
            dc->LineTo(x2, y1 + l.offset);
        }
    }
    dc->SelectPen(old);
}

void DrawTransparentBitmap(Canvas* dc, const Surface* bitmap, int x, int y, ColourRef transparent,
                           int height, int width) {
    if (!dc || !bitmap || bitmap->IsEmpty()) return;
    const int w = width == -1 ? bitmap->Width() : width;
    const int h = height == -1 ? bitmap->Height() : height;
    if (w <= 0 || h <= 0) return;
    if (bitmap == &dc->Target()) {
        // Drawn over itself: from a copy, as each pixel must be read before it is written.
        const Surface copy(*bitmap);
        DrawTransparentBitmap(dc, &copy, x, y, transparent, height, width);
        return;
    }
    // What the mask technique gives, in one pass: the picture where it is
    // not the key colour, the destination elsewhere (also past the
    // picture's edge), both through the raster operations' 24-bit masks.
    // Worked in place, one clip rectangle at a time, rather than on
    // a copy of the area: a second pass over a pixel gives what the first
    // did, so clip rectangles that overlap draw as one.
    const Point d = dc->LPtoDP(Point{x, y});
    const Point o = dc->Origin();
    const Rect at = Rect::XYWH(d.x + o.x, d.y + o.y, w, h);
    Surface& target = dc->Target();
    const Pixel key = ToPixel(transparent);
    const int pw = std::min(w, bitmap->Width()), ph = std::min(h, bitmap->Height());
    for (const Rect& clip : dc->ClipRects()) {
        const Rect t = at.Intersect(target.Bounds()).Intersect(clip);
        for (int y0 = t.top; y0 < t.bottom; ++y0) {
            Pixel* out = target.Row(y0);
            const int row = y0 - at.top;
            const Pixel* in = row < ph ? bitmap->Row(row) : nullptr;
            for (int x0 = t.left; x0 < t.right; ++x0) {
                const int col = x0 - at.left;
                out[x0] = (in && col < pw && in[col] != key ? in[col] : out[x0]) & 0xFFFFFF;
            }
        }
    }
}
