#pragma once
// Opening a page as the game does: the screen number is set first, as a
// page's constructor reads it, then the screen manager shows the page; by
// default as a section button shows it (recorded in the history, the tool
// bar on).
#include "shell/screen.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"

namespace testsupport {

inline constexpr CScreenManager::PageShow kAsSectionButton{.addToHistory = true, .enableToolBar = true};

// `make` makes the page once the number is set; the page shown, as a Page
// (null when it is none).
template <class Page, class Make>
Page* OpenPage(CScreenManager& manager, int screen, Make make,
               const CScreenManager::PageShow& show = kAsSectionButton) {
    g_nScreenId = screen;
    manager.SetScreen(make(), show);
    return dynamic_cast<Page*>(manager.GetCurrentPage());
}

// A page of class Page, made by its default constructor.
template <class Page>
Page* OpenPage(CScreenManager& manager, int screen) {
    return OpenPage<Page>(manager, screen, [] { return new Page(); });
}

// A page of the class the registry makes for `kind`.
template <class Page>
Page* OpenPage(CScreenManager& manager, PageClass kind, int screen,
               const CScreenManager::PageShow& show = kAsSectionButton) {
    return OpenPage<Page>(manager, screen, [kind] { return MakePage(kind); }, show);
}

}  // namespace testsupport
