#pragma once
// A player page's button where a player presses it, for the end-to-end
// runs that work the page with the mouse.
#include <gtest/gtest.h>

#include "platform/window/window.h"
#include "screens/player/playerscreen.h"

namespace testsupport {

// The middle of button `b` of `page`, in `main`'s client coordinates; the
// test fails when the page has no such button or it cannot be pressed.
inline void PlayerPageButtonMiddle(const platform::win::Window& main, CPlayerScreen* page, int b,
                                   platform::win::Point& at) {
    ASSERT_NE(page, nullptr);
    CXButton* button = page->GetPageButton(b);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsVisible() && button->IsEnabled()) << "button " << b << " of page " << page->GetPage();
    const platform::win::Rect r = button->ClientRect();
    at = main.ScreenToClient(button->ClientToScreen(platform::win::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
}

}  // namespace testsupport
