// Text on a canvas: single lines with GDI's alignment, and DrawText's
// wrapped and measured rectangles.
#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/fontface.h"

namespace platform::gfx {
namespace {

// Anti-aliased coverage over a pixel, except over the key colour: a blend
// there would make colours near the key that a keyed blit keeps as fringe.
inline void Cover(Pixel& d, Pixel text, int c) {
    // Coverage runs from 0 to 255. Full or zero coverage skips the blend and its rounding.
    if (c == 0) return;
    if (c == 255) {
        d = text;
        return;
    }
    // Over the key colour the edge is hard: coverage of 128 or more paints text, and anything less
    // leaves the key untouched.
    if (d == kKeyPixel) {
        if (c >= 128) d = text;
        return;
    }
    const int inv = 255 - c;
    // A rounded blend: text 255 over 0 at coverage 128 gives (255×128 + 127) / 255 = 128.
    int r = (PixelR(text) * c + PixelR(d) * inv + 127) / 255;
    int g = (PixelG(text) * c + PixelG(d) * inv + 127) / 255;
    int b = (PixelB(text) * c + PixelB(d) * inv + 127) / 255;
    d = MakePixel(r, g, b);
}

// DrawText's prefix rule: "&x" shows x, "&&" shows "&".
std::string StripPrefix(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A '&' with a character after it is skipped and that character is copied, so "&&" yields
        // one '&'. A final lone '&' is dropped. "Save && &Exit" becomes "Save & Exit".
        if (s[i] == '&' && i + 1 < s.size()) ++i;
        else if (s[i] == '&') continue;
        out += s[i];
    }
    return out;
}

}  // namespace

const FontRef& Canvas::FontOrDefault() const {
    if (st_.font) return st_.font;
    // The system font a fresh DC holds.
    static const FontRef system = Font::Create("MS Sans Serif", PointsToHeight(8), 700);
    return system;
}

const FontRef& Canvas::DeviceFont() const {
    const FontRef& f = FontOrDefault();
    if (!f) return f;  // no font installed at all: text draws nothing
    // When the mode is text, or the viewport and window heights are equal, logical heights are
    // already device pixels.
    if (st_.mapMode == MapMode::Text || st_.vpExt.cy == st_.winExt.cy) return f;
    const Size key{st_.vpExt.cy, st_.winExt.cy};
    // The scaled font is reused only while the same source font and the same pair of extents are
    // in force; any change rebuilds it.
    if (scaledFont_ && scaledFrom_ == f && scaledFor_ == key) return scaledFont_;
    LogFont lf = f->Requested();
    int h = lf.height == 0 ? PointsToHeight(10) : lf.height;
    // Height -16 with a viewport of 200 and a window of 100 gives -32. The ratio uses absolute
    // extents, so a flipped axis keeps the font's sign.
    lf.height = MulDiv(h, std::abs(st_.vpExt.cy), std::abs(st_.winExt.cy));
    // Keeps at least one unit, with the source height's sign, when the scale rounds to zero.
    if (lf.height == 0) lf.height = h < 0 ? -1 : 1;
    scaledFont_ = Font::Create(lf);
    // If the scaled font cannot be made, the unscaled one is used and the cache keeps its previous
    // contents.
    if (!scaledFont_) return f;
    scaledFrom_ = f;
    scaledFor_ = key;
    return scaledFont_;
}

TextMetrics Canvas::GetTextMetrics() const {
    if (!DeviceFont()) return {};
    TextMetrics m = DeviceFont()->Metrics();
    if (st_.mapMode != MapMode::Text) {
        // Device-pixel metrics go back to logical units by the inverse ratio, heights through the
        // y extents and widths through the x extents. abs hides a flipped axis.
        auto back = [&](int v) { return std::abs(MulDiv(v, st_.winExt.cy, st_.vpExt.cy)); };
        m.height = back(m.height);
        m.ascent = back(m.ascent);
        m.descent = back(m.descent);
        m.internalLeading = back(m.internalLeading);
        m.externalLeading = back(m.externalLeading);
        m.aveCharWidth = std::abs(MulDiv(m.aveCharWidth, st_.winExt.cx, st_.vpExt.cx));
        m.maxCharWidth = std::abs(MulDiv(m.maxCharWidth, st_.winExt.cx, st_.vpExt.cx));
    }
    return m;
}

Size Canvas::GetTextExtent(std::string_view text) const {
    const FontRef& f = DeviceFont();
    if (!f) return {};
    // The height is the font cell's height, not the height of this text's ink.
    Size s{f->Measure(text), f->Metrics().height};
    if (st_.mapMode != MapMode::Text) {
        s.cx = std::abs(MulDiv(s.cx, st_.winExt.cx, st_.vpExt.cx));
        s.cy = std::abs(MulDiv(s.cy, st_.winExt.cy, st_.vpExt.cy));
    }
    return s;
}

// x, yTop and clip are device coordinates relative to origin_. origin_ is added only where
// target_'s rows are addressed directly.
void Canvas::DrawTextLine(int x, int yTop, std::string_view text, const Rect* clip) {
    const FontRef& font = DeviceFont();
    if (!font) return;
    const TextMetrics& m = font->Metrics();
    const int width = font->Measure(text);
    if (st_.bkMode == OPAQUE) {
        Rect cell = Rect::XYWH(x, yTop, width, m.height);
        if (clip) cell = cell.Intersect(*clip);
        Pixel bk = ToPixel(st_.bkColour);
        for (int y = cell.top; y < cell.bottom; ++y) DeviceSpan(y, cell.left, cell.right, bk);
    }
    const Pixel colour = ToPixel(st_.textColour);
    const int baseline = yTop + m.ascent;
    int penX = x;
    FontFace& face = font->Face();
    for (char ch : text) {
        const Glyph& g = face.GlyphFor(static_cast<uint8_t>(ch));
        const int gx = penX + g.left + origin_.x, gy = baseline - g.top + origin_.y;
        Rect box = Rect::XYWH(gx, gy, g.width, g.rows);
        // Each glyph box is drawn once for each clip rectangle it meets, and is further cut by the
        // caller's clip.
        for (const Rect& cr : clipRects_) {
            Rect c = box.Intersect(cr);
            if (clip) c = c.Intersect(clip->Offset(origin_.x, origin_.y));
            for (int y = c.top; y < c.bottom; ++y) {
                Pixel* row = target_->Row(y);
                // Coverage is row-major with g.width bytes a row, so (xx - gx, y - gy) indexes it.
                const uint8_t* cov = g.coverage.data() + static_cast<size_t>(y - gy) * g.width;
                for (int xx = c.left; xx < c.right; ++xx) Cover(row[xx], colour, cov[xx - gx]);
            }
        }
        penX += g.advance;
    }
    if (font->Requested().underline) {
        // A font 40 pixels high gets 2 underline rows, starting one row below the baseline.
        int thick = std::max(1, m.height / 16);
        for (int i = 0; i < thick; ++i) {
            int y = baseline + 1 + i;
            int a = x, b = x + width;
            if (clip) {
                if (y < clip->top || y >= clip->bottom) continue;
                a = std::max(a, clip->left);
                b = std::min(b, clip->right);
            }
            DeviceSpan(y, a, b, colour);
        }
    }
}

void Canvas::TextOut(int x, int y, std::string_view text) { ExtTextOut(x, y, 0, nullptr, text); }

void Canvas::ExtTextOut(int x, int y, unsigned options, const Rect* rect, std::string_view text) {
    const FontRef& font = DeviceFont();
    if (!font) return;
    const TextMetrics& m = font->Metrics();
    Point d = LPtoDP(Point{x, y});
    const int width = font->Measure(text);
    // These are the horizontal and vertical alignment bits. Left and top are zero, so they need no
    // case; centring a 50-wide text at x 100 starts it at 75.
    const unsigned h = st_.textAlign & 6, v = st_.textAlign & 24;
    if (h == TA_CENTER) d.x -= width / 2;
    else if (h == TA_RIGHT) d.x -= width;
    if (v == TA_BASELINE) d.y -= m.ascent;
    else if (v == TA_BOTTOM) d.y -= m.height;
    std::optional<Rect> clip;
    if (rect) {
        Rect dr = LPtoDP(*rect);
        // The opaque fill covers the whole rectangle, even when the text is narrower. ETO_CLIPPED
        // also makes that rectangle the clip.
        if (options & ETO_OPAQUE) {
            Pixel bk = ToPixel(st_.bkColour);
            for (int yy = dr.top; yy < dr.bottom; ++yy) DeviceSpan(yy, dr.left, dr.right, bk);
        }
        if (options & ETO_CLIPPED) clip = dr;
    }
    DrawTextLine(d.x, d.y, text, clip ? &*clip : nullptr);
}

std::vector<std::string> BreakTextLines(const Font& font, std::string_view text, int maxWidth, unsigned format) {
    // At line ends unless single-line, and at spaces when a word would pass
    // the right edge with word breaks on. A word longer than the line stays
    // whole, as Windows keeps it.
    std::vector<std::string> lines;
    std::string current;
    auto flush = [&] {
        lines.push_back(current);
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        // CR LF counts as one break, so "a\r\n\nb" yields "a", "" and "b".
        if (!(format & DT_SINGLELINE) && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            flush();
            continue;
        }
        if (format & DT_WORDBREAK && !(format & DT_SINGLELINE)) {
            // A word runs up to the next space or line end.
            size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\r' && text[end] != '\n') ++end;
            std::string word(text.substr(i, end - i));
            // The line's last glyph may ink past its advance: that too must fit.
            const int overhang = word.empty() ? 0 : font.InkOverhang(static_cast<uint8_t>(word.back()));
            // A word moves to a new line only when the line already holds text. So a first word
            // too long for the width stays whole on its own line.
            if (!current.empty() && font.Measure(current + word) + overhang > maxWidth) {
                while (!current.empty() && current.back() == ' ') current.pop_back();
                flush();
            }
            current += word;
            i = end;
            // Each space after a word adds one space, except at the start of a line, where spaces
            // are dropped.
            while (i < text.size() && text[i] == ' ') {
                if (!current.empty()) current += ' ';
                ++i;
            }
            continue;
        }
        current += c;
        ++i;
    }
    // Empty text still gives one empty line, so callers always count at least one line height.
    if (!current.empty() || lines.empty()) flush();
    if (format & DT_WORDBREAK)
        for (auto& l : lines)
            while (!l.empty() && l.back() == ' ') l.pop_back();
    return lines;
}

int Canvas::DrawText(std::string_view textIn, Rect& r, unsigned format) {
    const FontRef& font = DeviceFont();
    if (!font) return 0;
    const int lineHeight = font->Metrics().height;
    // Prefixes are removed before breaking, so widths are measured on the text that is shown.
    const std::string text = (format & DT_NOPREFIX) ? std::string(textIn) : StripPrefix(textIn);
    const Rect dr = LPtoDP(r);
    const int maxWidth = dr.Width();
    std::vector<std::string> lines = BreakTextLines(*font, text, maxWidth, format);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, font->Measure(l));
    const int total = lineHeight * static_cast<int>(lines.size());

    // Only the rectangle is updated and nothing is drawn. With word breaks the width can grow for
    // a long word but never shrinks; three lines of height 16 set bottom to top + 48.
    if (format & DT_CALCRECT) {
        Rect out = dr;
        if (format & DT_WORDBREAK)
            out.right = out.left + std::max(maxWidth, widest);
        else
            out.right = out.left + widest;
        out.bottom = out.top + total;
        r = DPtoLP(out);
        return total;
    }

    int y = dr.top;
    if (format & DT_SINGLELINE) {
        // Vertical centring and bottom alignment apply only to single-line text; multi-line text
        // starts at the top.
        if (format & DT_VCENTER) y = dr.top + (dr.Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = dr.bottom - lineHeight;
    }
    const Rect* clip = (format & DT_NOCLIP) ? nullptr : &dr;
    for (auto& l : lines) {
        // Characters are removed until the line plus "..." fits. If nothing fits, the line becomes
        // "..." alone.
        if ((format & DT_END_ELLIPSIS) && font->Measure(l) > dr.Width()) {
            // Cut the line so that it and the dots fit.
            while (!l.empty() && font->Measure(l + "...") > dr.Width()) l.pop_back();
            l += "...";
        }
        int w = font->Measure(l);
        int x = dr.left;
        // Integer halving: 7 spare pixels put 3 on the left.
        if (format & DT_CENTER) x = dr.left + (dr.Width() - w) / 2;
        else if (format & DT_RIGHT) x = dr.right - w;
        DrawTextLine(x, y, l, clip);
        y += lineHeight;
    }
    return total;
}

}  // namespace platform::gfx
