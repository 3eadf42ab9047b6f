#pragma once
// The notice a click on a club's row of the navigator sends, for page tests
// that run without a navigator: the tree marks a club by its level (world 0,
// federation 1, country 2, division 3, club 4), and its kind byte is 0. The
// click itself is tested in the running program (ClickTreeNode).
#include <cstdint>

#include "shell/screen.h"
#include "ui/tree.h"

class CClub;

namespace testsupport {

inline TreeNotice ClubRowNotice(const CClub& club) {
    TreeNotice notice;
    notice.level = kContextClub;
    notice.kind = 0;
    notice.data = reinterpret_cast<uintptr_t>(&club);
    return notice;
}

}  // namespace testsupport
