#pragma once
// In a game of several human managers, a box that speaks to one of them is
// shown with him as the current user, so that the status bar and the pages
// behind the box are his; the user before comes back when the scope ends.
// A club without a human manager changes nothing.
#include <cstdint>

class CClub;

class CUserDeskScope {
public:
    explicit CUserDeskScope(const CClub& club);
    ~CUserDeskScope();
    CUserDeskScope(const CUserDeskScope&) = delete;
    CUserDeskScope& operator=(const CUserDeskScope&) = delete;

private:
    int32_t m_PreviousUser = -1;
    bool m_bSwitched = false;
};
