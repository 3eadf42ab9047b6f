/*
 * Measures text in a page font by selecting that font, when the page has one, into a canvas over a
 * one-pixel scratch surface and reading the extent's width. FitPageText cuts text with CutWithDot,
 * measuring each try this way, and labels are cut by CutToLabel.
 */
#include "screens/squad/squadscreen_fit.h"

#include "platform/gfx/canvas.h"
#include "shell/screen.h"
#include "ui/cuttext.h"
#include "ui/xstatic.h"

int PageTextWidth(const CScreen& page, int font, const std::string& text) {
    platform::gfx::Surface measure(1, 1);
    platform::gfx::Canvas dc(measure);
    if (platform::gfx::FontRef f = page.GetPageFont(font)) dc.SelectFont(f);
    return dc.GetTextExtent(text).cx;
}

std::string FitPageText(const CScreen& page, int font, const std::string& text, int width) {
    return CutWithDot(text, width,
                      [&](const std::string& t) { return PageTextWidth(page, font, t); });
}

void SetFittedLabelText(CXStatic& label, const std::string& text) {
    label.SetText(CutToLabel(label, text));
}
