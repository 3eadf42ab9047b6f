#pragma once
// Names and titles shortened to the room the squad pages give them, by the
// one cutting rule of every list and label (ui/cuttext.h).
#include <string>

class CScreen;
class CXStatic;

// The width of `text` in the page's surface font `font`.
int PageTextWidth(const CScreen& page, int font, const std::string& text);
// `text` cut to `width` pixels of the page's surface font `font`.
std::string FitPageText(const CScreen& page, int font, const std::string& text, int width);
// Gives the label `text`, shortened to the label's width in its own font.
void SetFittedLabelText(CXStatic& label, const std::string& text);
