/*
 * Cuts text to a room and ends it with a dot; every form feeds the measure-based CutWithDot, which
 * a font's width, a byte count or a label's room supplies.
 */
#include "ui/cuttext.h"

#include "ui/xstatic.h"

std::string CutWithDot(std::string text, int room, const TextMeasure& measure) {
    // Whole if it fits; else a byte goes at a time until the text plus its dot fits, keeping at
    // least one. In 6 characters "Real Madrid" stops at "Real " (6 with the dot), loses the space
    // and returns "Real.".
    if (measure(text) <= room) return text;
    while (text.size() > 1 && measure(text + ".") > room) text.pop_back();
    while (text.size() > 1 && (text.back() == ' ' || text.back() == '-')) text.pop_back();
    return text + ".";
}

std::string CutWithDot(const platform::gfx::FontRef& font, std::string text, int room) {
    // With no font nothing can be measured, so the text comes back whole.
    if (!font) return text;
    return CutWithDot(std::move(text), room,
                      [&](const std::string& t) { return font->Measure(t); });
}

std::string CutToCharacters(std::string text, int characters) {
    return CutWithDot(std::move(text), characters, [](const std::string& t) { return static_cast<int>(t.size()); });
}

int LabelTextRoom(CXStatic& label) {
    const uint32_t style = label.GetLabelStyle();
    const int width = label.WindowRect().Width();
    // A wrapped label writes from its very edge; the others stand two pixels in.
    if (!(style & (kLabelShadow | kLabelSingleLine))) return width;
    const int shadow = (style & kLabelShadow) ? 1 : 0;
    if (style & kLabelCentred) return width - shadow;
    return width - 2 - shadow;
}

std::string CutToLabel(CXStatic& label, const std::string& text, int room) {
    return CutWithDot(label.GetFont(), text, room < 0 ? LabelTextRoom(label) : room);
}
