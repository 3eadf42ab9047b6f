#pragma once
// The SDL2 backend: a real window whose drawable is the main frame's client,
// scaled by the largest whole factor that fits the display, sharp; mouse and
// keys come back divided by that factor.
#include <memory>
#include <string>
#include <string_view>

#include "platform/window/backend.h"

namespace platform::win {

// Null, with the reason in `error`, when there is no display to open.
std::unique_ptr<Backend> OpenSdlBackend(std::string* error);

// The largest whole factor by which a frame of `frame` pixels fits `usable`.
int WholeScale(Size usable, Size frame);

// A system box's text broken into lines of at most `columns` letters: the
// system's box draws each line whole, so a long one makes it wider than the
// screen and cuts off its end. Lines break between words; a word longer than
// a line (a folder's path) after one of its '/', else where it must.
inline constexpr size_t kSystemBoxColumns = 72;
std::string WrapSystemBoxText(std::string_view text, size_t columns = kSystemBoxColumns);

}  // namespace platform::win
