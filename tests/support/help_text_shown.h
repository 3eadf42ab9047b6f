#pragma once
// What the help window's page shows: a line counts as shown when the
// page's pixels where it lies are the line drawn alone in the page's font.
#include <string>

#include "platform/gfx/canvas.h"
#include "platform/window/ui.h"
#include "shell/helpwindow.h"

namespace testsupport {

inline bool HelpLineShown(CHelpText& text, int line) {
    using namespace platform::gfx;
    if (line < 0 || line >= int(text.Lines().size())) return false;
    const Rect c = text.ClientRect();
    const int top = text.LineTop(line), height = text.LineHeight();
    if (top < 0 || top + height > c.bottom) return false;
    platform::win::Point origin;
    const Surface* picture = text.PaintPicture(&origin);
    if (!picture) return false;
    Surface alone(c.Width(), height, kWhite);
    Canvas dc(alone);
    dc.SelectFont(CHelpText::Font());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(CHelpText::kMarginX, 0, text.Lines()[size_t(line)]);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (picture->Row(origin.y + top + y)[origin.x + x] != alone.Row(y)[x]) return false;
    return true;
}

// The help window the modal loop shows, if it is one.
inline CHelpWindow* HelpOnDisplay() {
    return dynamic_cast<CHelpWindow*>(platform::win::Ui::Get().GetActiveWindow());
}

}  // namespace testsupport
