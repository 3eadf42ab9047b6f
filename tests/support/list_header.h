#pragma once
// Where a player presses a list's column heading: a point inside the
// heading of one column, in the coordinates of the list's owner page (the
// page's mouse reaches the list through hit testing there).
#include <algorithm>
#include <string>

#include "platform/window/geometry.h"
#include "ui/listcontrol.h"

namespace testsupport {

// False when the list shows no heading for the column there.
inline bool ListHeaderPoint(const CListControl& l, int col, platform::win::Point* p) {
    const platform::win::Rect area = l.GetListRect();
    int left = area.left;
    for (int c = 0; c < col; ++c) left += l.GetColumnWidth(c) + l.m_nColumnGap;
    const int width = l.GetColumnWidth(col) + l.m_nColumnGap;
    if (width < 3) return false;
    *p = platform::win::Point{left + std::min(width / 2, 10), area.top + l.GetHeaderHeight() / 2};
    return p->x < area.right && l.RowFromPoint(p->x, p->y) < 0;
}

// The column headed `heading`, or -1.
inline int ListColumnHeaded(const CListControl& l, const std::string& heading) {
    for (int c = 0; c < l.GetColumnCount(); ++c)
        if (l.GetColumnHeader(c) && heading == l.GetColumnHeader(c)) return c;
    return -1;
}

}  // namespace testsupport
