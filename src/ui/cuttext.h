#pragma once
// A text too long for its room, cut short with "." as every list, label and
// the navigator show a club's or a player's name.
#include <functional>
#include <string>

#include "platform/gfx/font.h"

class CXStatic;

using TextMeasure = std::function<int(const std::string&)>;

// `text` as drawn in `room` pixels by `measure`: whole when it fits; else
// cut before the edge, never after a space or a hyphen, and ended with ".".
// The game's texts are one byte a character (Windows-1252), so a cut may
// fall after any byte: Š, Ž or é are letters like any other.
std::string CutWithDot(std::string text, int room, const TextMeasure& measure);
std::string CutWithDot(const platform::gfx::FontRef& font, std::string text, int room);
// The same in a row of fixed-pitch characters (the paper's tables), its
// room counted in characters.
std::string CutToCharacters(std::string text, int characters);

// The pixels a label gives one line of its text: its width, less the two
// pixels a one-line label's text stands in from its edge and the pixel its
// shadow takes.
int LabelTextRoom(CXStatic& label);
// `text` cut to `room` pixels of the label's own font (its whole text room
// when `room` is negative).
std::string CutToLabel(CXStatic& label, const std::string& text, int room = -1);
