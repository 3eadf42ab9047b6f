/*
 * Creates the tree window's tab control with the 8-point MS Sans Serif font, reports each change
 * of tab to the owner's callback, and passes right clicks up to the parent.
 */
#include "ui/xtabctrl.h"

#include "platform/gfx/font.h"

using namespace platform::win;

bool CXTabCtrl::Create(Window* parent, const Rect& rect, uint32_t id) {
    if (!CreateTabs(parent, rect, WS_CHILD, id)) return false;
    SetFont(platform::gfx::Font::CreatePoint(80, "MS Sans Serif"));
    return true;
}

bool CXTabCtrl::OnSelChange() {
    if (m_OnChange) m_OnChange(GetCurSel());
    return true;
}

void CXTabCtrl::OnRButtonDown(uint32_t flags, Point pt) {
    if (Window* parent = Parent())
        parent->Send(WM_RBUTTONDOWN, flags, MakePointParam(parent->ScreenToClient(ClientToScreen(pt))));
}
