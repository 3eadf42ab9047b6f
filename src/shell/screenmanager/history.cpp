/*
 * Keeps the ordered page entries and the index of the current one, and restores them for the
 * screen manager. Recording a page drops any entries after the current one, then drops the oldest
 * so that at most kMaxEntries remain; the new entry becomes current. The Mark and Set calls fill
 * in the current entry after it is recorded. RemoveHistoryEntries and SwapClubs keep stored
 * identities and the current index consistent when people vanish or clubs exchange places.
 */
#include "shell/screenmanager/history.h"
#include <algorithm>

#include "soccerclasses/world/userport.h"

namespace {

// A place after the clubs at a and b changed places.
intptr_t SwappedPlace(intptr_t place, int a, int b) {
    // For example, with a 3 and b 7: 3 becomes 7, 7 becomes 3, and any other place is unchanged.
    if (place == a) return b;
    if (place == b) return a;
    return place;
}

}  // namespace

HistoryState PersonHistoryState(intptr_t index, intptr_t owner, intptr_t kind) {
    // Only staff and youth lists have a club's place as their owner, so only they follow a club
    // swap.
    const bool clubList = kind == kPersonListStaff || kind == kPersonListYouths;
    return {index, owner, kind, clubList ? ClubWord::Owner : ClubWord::None};
}

const HistoryEntry* CHistory::GetAt(int index) const {
    return index >= 0 && index < GetCount() ? &m_Entries[static_cast<size_t>(index)] : nullptr;
}

HistoryEntry* CHistory::GetAt(int index) {
    return index >= 0 && index < GetCount() ? &m_Entries[static_cast<size_t>(index)] : nullptr;
}

void CHistory::SetCurrent(int index) {
    // An index outside the entries is ignored.
    if (index >= 0 && index < GetCount()) m_nCurrent = index;
}

// Unlike AddHistoryEntry, this neither drops later entries nor caps the count.
void CHistory::Add(const std::string& title) {
    HistoryEntry e;
    e.title = title;
    m_Entries.push_back(std::move(e));
    m_nCurrent = GetCount() - 1;
}

int CHistory::AddHistoryEntry(const std::string& title, PageFactory factory, const HistoryState& state, int screenId,
                              int commandId) {
    // For example, with 5 entries and current 2, entries 3 and 4 are removed.
    if (m_nCurrent + 1 < GetCount()) m_Entries.erase(m_Entries.begin() + m_nCurrent + 1, m_Entries.end());
    while (GetCount() >= kMaxEntries) m_Entries.erase(m_Entries.begin());
    HistoryEntry e;
    e.title = title;
    e.factory = factory;
    e.state = state;
    e.screenId = screenId;
    e.commandId = commandId;
    m_Entries.push_back(std::move(e));
    m_nCurrent = GetCount() - 1;
    return m_nCurrent;
}

void CHistory::MarkCurrentEntry(intptr_t value, uint8_t sub, bool valueIsClub) {
    if (HistoryEntry* e = GetAt(m_nCurrent)) {
        e->valueSet = 1;
        e->value = value;
        e->subValue = sub;
        e->valueIsClub = valueIsClub ? 1 : 0;
    }
}

void CHistory::SetCurrentFixture(const CMatchTime& time) {
    if (HistoryEntry* e = GetAt(m_nCurrent)) e->time = time;
}

void CHistory::SetCurrentState(const HistoryState& state) {
    if (HistoryEntry* e = GetAt(m_nCurrent)) e->state = state;
}

void CHistory::ClearAll() {
    m_Entries.clear();
    // The index is 0 on an empty list; GetAt(0) then returns null.
    m_nCurrent = 0;
}

bool CHistory::RemoveHistoryEntries(const HistoryState& person, bool wholeList) {
    bool currentGone = false;
    int current = m_nCurrent;
    // Walking backwards keeps the indices not yet visited valid across erases. For example,
    // entries 0–5 with current 3, removing 3 and 1: 3 sets current to 2 and marks it gone, then 1
    // lowers it to 1.
    for (int i = GetCount() - 1; i >= 0; --i) {
        const HistoryState& s = m_Entries[static_cast<size_t>(i)].state;
        const bool match = s.kind == person.kind && s.owner == person.owner && (wholeList || s.identity == person.identity);
        if (!match) continue;
        m_Entries.erase(m_Entries.begin() + i);
        if (i < current) {
            --current;
        } else if (i == current) {
            currentGone = true;
            current = i - 1;
        }
    }
    // An empty list gives min(current, -1) and then 0.
    m_nCurrent = std::max(0, std::min(current, GetCount() - 1));
    return currentGone;
}

void CHistory::SwapClubs(int a, int b) {
    for (HistoryEntry& e : m_Entries) {
        HistoryState& s = e.state;
        switch (s.club) {
            case ClubWord::Identity: s.identity = SwappedPlace(s.identity, a, b); break;
            case ClubWord::IdentityPlusOne:
                // The stored value is one above the place. For example, a 2, b 5 and identity 3
                // (place 2) become 6; identity 0 names no club and is left alone.
                if (s.identity > 0) s.identity = SwappedPlace(s.identity - 1, a, b) + 1;
                break;
            case ClubWord::Owner: s.owner = SwappedPlace(s.owner, a, b); break;
            case ClubWord::None: break;
        }
        if (e.valueIsClub) e.value = SwappedPlace(e.value, a, b);
    }
}

int CHistory::GetHistoryCommand(int n) const {
    const HistoryEntry* e = GetAt(n);
    return e ? e->commandId : -1;
}

// The titles come in entry order, with the current index alongside.
ui::HistoryTitles CHistory::Titles() const {
    ui::HistoryTitles t;
    for (const HistoryEntry& e : m_Entries) t.titles.push_back(e.title);
    t.current = m_nCurrent;
    return t;
}
