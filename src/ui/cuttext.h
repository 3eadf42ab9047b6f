#pragma once
// A text too long for its room, cut short with "." as every list, label and
// the navigator show a club's or a player's name.
#include <functional>
#include <string>

#include "platform/gfx/font.h"

using TextMeasure = std::function<int(const std::string&)>;

// `text` as drawn in `room` pixels by `measure`: whole when it fits; else
// cut before the edge, never after a space or a hyphen, and ended with ".".
// The game's texts are one byte a character (Windows-1252), so a cut may
// fall after any byte: Š, Ž or é are letters like any other.
std::string CutWithDot(std::string text, int room, const TextMeasure& measure);
std::string CutWithDot(const platform::gfx::FontRef& font, std::string text, int room);
