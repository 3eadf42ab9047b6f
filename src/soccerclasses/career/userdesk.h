#pragma once
// In a game of several human managers, a box that speaks to one of them is
// shown with him as the current user, so that the status bar and the pages
// behind the box are his; the user before comes back when the scope ends.
// A club without a human manager changes nothing.
#include <cstdint>

class CClub;
class CHumanManager;

class CUserDeskScope {
public:
    // The desk of the club's human manager.
    explicit CUserDeskScope(const CClub& club);
    // The desk of the user slot that holds him.
    explicit CUserDeskScope(const CHumanManager& user);
    ~CUserDeskScope();
    CUserDeskScope(const CUserDeskScope&) = delete;
    CUserDeskScope& operator=(const CUserDeskScope&) = delete;

private:
    void SwitchTo(int user);

    int32_t m_PreviousUser = -1;
    bool m_bSwitched = false;
};
