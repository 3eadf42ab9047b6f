#pragma once
// Which text a page drew in a part of the frame: the pixels of exactly the
// text's colour, counted column by column, against the same text drawn
// alone in the same font. A letter more or less, or a cut at the other
// end, changes the columns.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/surface.h"

namespace testsupport {

struct TextInk {
    int left = -1;            // the first column holding ink, -1 for none
    std::vector<int> height;  // the ink of each column from there to the last inked one
};

inline void PrintTo(const TextInk& ink, std::ostream* os) {
    *os << "from x " << ink.left << ":";
    for (int h : ink.height) *os << ' ' << h;
}

// Whether `drawn` is the ink of `text`: from the same column to the same
// column, each column within a pixel of it (an edge pixel of a letter
// blended over the page's own art may match the colour as well).
inline ::testing::AssertionResult SameInk(const TextInk& drawn, const TextInk& text) {
    bool same = drawn.left == text.left && drawn.height.size() == text.height.size();
    for (size_t i = 0; same && i < drawn.height.size(); ++i)
        same = std::abs(drawn.height[i] - text.height[i]) <= 1;
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "drawn ";
    PrintTo(drawn, &out);
    out << "\n the text ";
    PrintTo(text, &out);
    return ::testing::AssertionFailure() << out.str();
}

// The ink of `colour` (a COLORREF) inside `r` of `s`.
inline TextInk InkOfColour(const platform::gfx::Surface& s, const platform::gfx::Rect& r,
                           platform::gfx::ColourRef colour) {
    const platform::gfx::Pixel want = platform::gfx::ToPixel(colour) & 0xFFFFFF;
    std::vector<int> columns(static_cast<size_t>(r.Width()), 0);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if ((s.Get(x, y) & 0xFFFFFF) == want) ++columns[static_cast<size_t>(x - r.left)];
    TextInk ink;
    size_t first = 0, end = columns.size();
    while (first < end && columns[first] == 0) ++first;
    while (end > first && columns[end - 1] == 0) --end;
    if (first == end) return ink;
    ink.left = r.left + static_cast<int>(first);
    ink.height.assign(columns.begin() + static_cast<long>(first),
                      columns.begin() + static_cast<long>(end));
    return ink;
}

// The ink of `text` drawn alone in `font` and `colour`, its left column at `left`.
inline TextInk InkOfText(const platform::gfx::FontRef& font, const std::string& text,
                         platform::gfx::ColourRef colour, int left) {
    const int width = font->Measure(text) + 8, height = font->Metrics().height + 8;
    platform::gfx::Surface scratch(width, height, platform::gfx::kBlack);
    platform::gfx::Canvas dc(scratch);
    dc.SelectFont(font);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextColor(colour);
    dc.TextOut(4, 4, text);
    TextInk ink = InkOfColour(scratch, platform::gfx::Rect{0, 0, width, height}, colour);
    if (ink.left >= 0) ink.left += left - 4;
    return ink;
}

}  // namespace testsupport
