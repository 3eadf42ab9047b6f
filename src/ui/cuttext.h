#pragma once
// A text too long for its room, cut short with "." as the lists and the
// navigator show a club's or a player's name.
#include <string>

#include "platform/gfx/font.h"

// `text` as drawn in `room` pixels with `font`: whole when it fits; else
// cut before the edge, never on half a character nor after a space or a
// hyphen, and ended with ".".
std::string CutWithDot(const platform::gfx::FontRef& font, std::string text, int room);
