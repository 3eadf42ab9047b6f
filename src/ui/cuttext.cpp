#include "ui/cuttext.h"

std::string CutWithDot(const platform::gfx::FontRef& font, std::string text, int room) {
    if (!font || font->Measure(text) <= room) return text;
    while (text.size() > 1 && font->Measure(text + ".") > room) {
        while (text.size() > 1 && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        text.pop_back();
    }
    while (text.size() > 1 && (text.back() == ' ' || text.back() == '-')) text.pop_back();
    return text + ".";
}
