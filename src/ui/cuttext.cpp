#include "ui/cuttext.h"

std::string CutWithDot(std::string text, int room, const TextMeasure& measure) {
    if (measure(text) <= room) return text;
    while (text.size() > 1 && measure(text + ".") > room) text.pop_back();
    while (text.size() > 1 && (text.back() == ' ' || text.back() == '-')) text.pop_back();
    return text + ".";
}

std::string CutWithDot(const platform::gfx::FontRef& font, std::string text, int room) {
    if (!font) return text;
    return CutWithDot(std::move(text), room,
                      [&](const std::string& t) { return font->Measure(t); });
}
