// Sorting the list by a column, and the set of marked rows.
#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/scoped.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "ui/listcontrol.h"

using namespace platform::win;

namespace {

// Text compares a padded 32-byte copy of the cell; every other kind compares one 64-bit number, so
// Less needs only the kind to pick a field.
enum class SortKind { Value, Number, Text, Digits, LongDate, Role, ShortDate };

// Leading blanks, a sign, then digits up to the first other character.
int64_t LeadingNumber(const std::string& s) {
    // Trace of "  -42kg": two blanks are skipped, the minus is read, 4 and 2 give 42, and "k"
    // stops the loop, so the result is -42. Text with no leading digits gives 0.
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    int64_t v = 0;
    // Once the value reaches a million million, later digits are dropped rather than multiplied
    // in, so a long run of digits keeps its leading part and cannot overflow.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (v < 1'000'000'000'000LL) v = v * 10 + (s[i] - '0');
    return negative ? -v : v;
}

// Every digit of the text as one number, scaled by a "t" (thousands) or "m"
// (millions) right after the last digit, negative when a minus comes before
// the first: money texts such as "-£1,500t".
int64_t DigitsKey(const std::string& s) {
    // Trace of "-£1,500t": the minus comes before any digit, so negative is set; the digits 1, 5,
    // 0, 0 give 1500; "t" follows the last digit, so the key is -1500000.
    int64_t v = 0;
    bool any = false, negative = false;
    size_t last = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            // Digits past a hundred thousand million are dropped, so even a million scale
            // afterwards stays well inside 64 bits.
            if (v < 100'000'000'000LL) v = v * 10 + (ch - '0');
            any = true;
            // last marks only the final digit, so a suffix counts only when it touches it: "1,500
            // t" keeps 1500.
            last = i;
        } else if (ch == '-' && !any) {
            negative = true;
        }
    }
    // With no digit the key is 0, even after a minus, so such cells sort with a literal zero.
    if (!any) return 0;
    if (last + 1 < s.size()) {
        if (s[last + 1] == 't') v *= 1000;
        if (s[last + 1] == 'm') v *= 1'000'000;
    }
    return negative ? -v : v;
}

// Whole, case-sensitive match; any other word gives 0, which sorts ahead of January.
int MonthOf(const std::string& name) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        if (name == kMonths[m]) return m + 1;
    return 0;
}

int WeekdayOf(const std::string& name) {
    static const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int d = 0; d < 7; ++d)
        if (name == kDays[d]) return d + 1;
    return 0;
}

// Splits on blanks only; runs of blanks make no empty words, and tabs stay inside words.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::string w;
    for (char ch : s) {
        if (ch == ' ') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += ch;
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

// "Sat 3 Jul 99" (with the day name) or "3 Jul 99": a calendar order, two-
// digit years 00-49 read as 2000-2049, a weekday digit last.
int64_t DateKey(const std::string& s, bool withDayName) {
    // Trace of "Sat 3 Jul 99" with the day name: weekday 7, day 3, month 7, and year 99 widened to
    // 1999, so the key is ((1999*100+7)*100+3)*10+7 = 199907037.
    const std::vector<std::string> w = Words(s);
    const size_t need = withDayName ? 4 : 3;
    // Too few words gives key 0, ahead of every readable date.
    if (w.size() < need) return 0;
    const size_t at = withDayName ? 1 : 0;
    const int weekday = withDayName ? WeekdayOf(w[0]) : 0;
    // The clamps keep each field inside its decimal slot, so a day or year never spills into the
    // next field.
    const int64_t day = std::clamp<int64_t>(LeadingNumber(w[at]), 0, 99);
    const int month = MonthOf(w[at + 1]);
    int64_t year = std::clamp<int64_t>(LeadingNumber(w[at + 2]), 0, 9999);
    // Only years written in one or two characters are widened: "49" becomes 2049, "50" becomes
    // 1950, and "2049" stays as written.
    if (w[at + 2].size() <= 2) year += year < 50 ? 2000 : 1900;
    return ((year * 100 + month) * 100 + day) * 10 + weekday;
}

// The key is one plus the index of the first table row holding a string-table entry whose loaded
// text equals the cell; ids of 0 are skipped, and unmatched text gives 0, which sorts first.
int RoleKey(const std::string& s) {
    static const unsigned kIds[4][3] = {{395, 21, 35}, {396, 22, 36}, {397, 23, 0}, {398, 24, 0}};
    for (int r = 0; r < 4; ++r)
        for (unsigned id : kIds[r])
            if (id && s == platform::LoadString(id)) return r + 1;
    return 0;
}

struct SortKey {
    int64_t number = 0;
    std::string text;  // the text kind: 32 bytes, compared unsigned
};

bool Less(const SortKey& a, const SortKey& b, SortKind kind) {
    if (kind != SortKind::Text) return a.number < b.number;
    // SortRowsBy pads both texts to exactly 32 bytes, so the memcmp stays inside each buffer;
    // bytes compare unsigned, so case matters.
    return std::memcmp(a.text.data(), b.text.data(), 32) < 0;
}

}  // namespace

void CListControl::SetSortable(bool sortable) {
    for (auto& c : m_Columns) c->sortable = sortable ? 1 : 0;
}

void CListControl::Sort(int col) {
    if (m_nRowCount <= 0) return;
    bool sorted = false;
    {
        // Down again however the sort ends: it allocates its keys, and a
        // throw must not leave the wait cursor up for good.
        Ui& ui = Ui::Get();
        const platform::ScopedChange waiting([&ui] { ui.BeginWaitCursor(); }, [&ui] { ui.EndWaitCursor(); });
        sorted = SortRowsBy(col);
    }
    // The owner is told only when SortRowsBy returns true, that is for a valid sortable column,
    // and only while it is alive.
    if (sorted && m_pOwner && m_pOwner->IsAlive()) m_pOwner->Send(kMsgListSorted, Id(), col);
}

bool CListControl::SortRowsBy(int col) {
    // The pointer row and every mark are reset before the column checks, so even a refused sort
    // drops them.
    m_nPointerRow = -1;
    m_Marked.fill(-1);
    if (!ColumnInRange(col) || !m_Columns[col]->sortable) return false;
    CListColumn& column = *m_Columns[col];
    // A new column restarts the toggle: its first sort keeps the direction it already holds, and
    // only a repeat click flips it.
    if (col != m_nLastSorted) {
        m_nLastSorted = col;
        m_bSameColumnAgain = 0;
    }
    int n = (m_nRowLimit != -1 && m_nRowLimit < m_nRowCount) ? m_nRowLimit : m_nRowCount;
    // Rows counted without cells (added before any column) cannot move.
    for (auto& c : m_Columns) n = std::min(n, static_cast<int>(c->cells.size()));
    n = std::max(n, 0);

    // Renumbering is considered only on the first sort of a column, and only when kListNumberRows
    // is set and cell (0,0) has empty text.
    bool numbering = false;
    if (m_bSameColumnAgain) {
        column.direction = column.direction == 0 ? 1 : 0;
    } else {
        m_bSameColumnAgain = 1;
        const CListCell* first = GetCell(0, 0);
        numbering = (m_dwListFlags & kListNumberRows) && first && first->text.empty();
    }

    SortKind kind;
    // Flags are tested in this order, so the first one set wins. Without any, the first cell
    // decides: "12 km" reads 12, above zero, so the column sorts as numbers; "0" or "abc" sorts as
    // text unless kColumnNumber is set.
    const uint32_t f = column.format;
    if (f & kColumnBlobs)
        kind = SortKind::Value;
    else if (f & kColumnDigits)
        kind = SortKind::Digits;
    else if (f & kColumnLongDate)
        kind = SortKind::LongDate;
    else if (f & kColumnRole)
        kind = SortKind::Role;
    else if (f & kColumnShortDate)
        kind = SortKind::ShortDate;
    else if ((n > 0 && LeadingNumber(column.cells[0].text) > 0) || (f & kColumnNumber))
        kind = SortKind::Number;
    else
        kind = SortKind::Text;

    // keys is indexed by absolute row, the same indices the runs sort.
    std::vector<SortKey> keys(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        const CListCell& cell = column.cells[r];
        SortKey& k = keys[r];
        switch (kind) {
            case SortKind::Value: k.number = cell.value; break;
            case SortKind::Number: k.number = LeadingNumber(cell.text); break;
            case SortKind::Text:
                // Cut to 32 bytes and padded with blanks, so "ab" compares as "ab" followed by 30
                // spaces.
                k.text = cell.text.substr(0, 32);
                k.text.resize(32, ' ');
                break;
            case SortKind::Digits: k.number = DigitsKey(cell.text); break;
            case SortKind::LongDate: k.number = DateKey(cell.text, true); break;
            case SortKind::ShortDate: k.number = DateKey(cell.text, false); break;
            case SortKind::Role: k.number = RoleKey(cell.text); break;
        }
    }

    const bool ascending = column.direction == 1;
    auto sortRun = [&](int from, int to) {  // [from, to)
        if (to - from < 2) return;
        std::vector<int> order(static_cast<size_t>(to - from));
        std::iota(order.begin(), order.end(), from);
        // stable_sort keeps rows with equal keys in their earlier order; descending swaps the
        // arguments rather than negating the test, so ties stay stable both ways.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? Less(keys[a], keys[b], kind) : Less(keys[b], keys[a], kind);
        });
        for (auto& c : m_Columns) {
            std::vector<CListCell> moved;
            moved.reserve(order.size());
            // Each column's cells are moved out in the new order first and then written back from
            // the run's start, since moving them in place would overwrite cells still to be read;
            // every column takes the same order, so rows stay whole.
            for (int r : order) moved.push_back(std::move(c->cells[r]));
            for (size_t i = 0; i < moved.size(); ++i) c->cells[from + i] = std::move(moved[i]);
        }
        // The numbering column is rewritten by position, 1-based: row 0 shows "1".
        if (numbering)
            for (int r = from; r < to; ++r) m_Columns[0]->cells[r].text = std::to_string(r + 1);
    };
    // Fixed rows stay where they are and split the rows into runs.
    int start = 0;
    // The loop runs one step past the end so the last run is sorted too. With five rows and row 2
    // fixed (style 1), rows 0-1 and rows 3-4 are sorted separately.
    for (int r = 0; r <= n; ++r) {
        if (r == n || column.cells[r].style == 1) {
            sortRun(start, r);
            start = r + 1;
        }
    }
    return true;
}

// ---- the marked rows ----

int CListControl::GetSelectedCount() const {
    // Only the first m_nMarkedSlotCount slots count, capped at kMarkSlots; an empty slot holds -1.
    int n = 0;
    for (int i = 0; i < std::min(m_nMarkedSlotCount, kMarkSlots); ++i)
        if (m_Marked[i] >= 0) ++n;
    return n;
}

int CListControl::GetSelected(int i) const {
    // An out-of-range slot is traced and reported as -1, the same value an empty slot holds.
    if (i < 0 || i >= std::min(m_nMarkedSlotCount, kMarkSlots)) {
        platform::TraceF("CListControl::GetSelected: no slot %d\n", i);
        return -1;
    }
    return m_Marked[i];
}

bool CListControl::IsSelected(int row) const {
    for (int i = 0; i < std::min(m_nMarkedSlotCount, kMarkSlots); ++i)
        if (m_Marked[i] == row) return true;
    return false;
}

bool CListControl::AddSelected(int row) {
    // Takes the first empty active slot and returns false when every active slot is full; the row
    // is not looked for first.
    for (int i = 0; i < std::min(m_nMarkedSlotCount, kMarkSlots); ++i) {
        if (m_Marked[i] == -1) {
            m_Marked[i] = row;
            return true;
        }
    }
    return false;
}

// Empties every slot, active or not, and always returns -1.
int CListControl::ClearSelected() {
    m_Marked.fill(-1);
    return -1;
}

// Clicking a marked row unmarks it; an unmarked row is added only when more than one slot is
// active, Ctrl is held and something is already marked, and otherwise it replaces the whole set.
void CListControl::MarkOnClick(int row, bool* ignored) {
    *ignored = false;
    const int count = std::clamp(m_nMarkedSlotCount, 0, kMarkSlots);
    for (int i = 0; i < count; ++i) {
        if (m_Marked[i] != row) continue;
        // With m_bKeepMark set and a single slot, the marked row stays marked and the click is
        // reported through ignored.
        if (m_bKeepMark == 1 && count == 1) {
            *ignored = true;
            return;
        }
        // Later slots shift down, so the marks stay packed from slot 0: {4, 7, 9} with 7 clicked
        // becomes {4, 9, -1}.
        for (int j = i; j + 1 < count; ++j) m_Marked[j] = m_Marked[j + 1];
        m_Marked[count - 1] = -1;
        return;
    }
    if (count == 0) return;
    const bool ctrl = Ui::Get().GetKeyState(VK_CONTROL) < 0;
    if (count >= 2 && ctrl && GetSelectedCount() > 0) {
        // The return of AddSelected is not checked, so when every slot is full the click changes
        // nothing.
        AddSelected(row);
        return;
    }
    ClearSelected();
    m_Marked[0] = row;
}
