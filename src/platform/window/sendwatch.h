#pragma once
// A watch on every message sent to a window, seen before the window handles
// it: how tests see a control's notice reach its page.
#include <cstdint>
#include <functional>

namespace platform::win {

class Window;

using SendWatcher = std::function<void(const Window* to, uint32_t msg, uintptr_t w, intptr_t l)>;
// Empty stops the watch.
void SetSendWatcher(SendWatcher fn);

}  // namespace platform::win
