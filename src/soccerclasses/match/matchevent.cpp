/*
 * Keeps a match's events in order, in a list whose events are taken from the world's pool and
 * handed back to it. Append takes a pooled event and sets its minute and type, and the two Adds
 * then write the name. Queries walk the list in order, counting by type or finding the nth goal or
 * card, and the text builders format these with string-table messages. Save writes the count and
 * then each event's minute, type and name; Load reads them back into a list resized through the
 * pool.
 */
#include "soccerclasses/match/matchevent.h"

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worldlinks.h"

bool CMatchEvent::IsGoal() const { return IsHomeGoal() || IsAwayGoal(); }

CMatchEvent* CMatchEventList::Append(int minute, int type) {
    // At 149 events nothing is taken from the pool, and each Add returns false.
    if (GetSize() >= kMaxEvents) return nullptr;
    // Room for a match's usual goals and cards at once, rather than growing
    // the list at its first, second, third and fifth event.
    if (IsEmpty()) Reserve(kUsualEvents);
    // Append leaves the event's name to its caller; both Adds set it.
    std::unique_ptr<CMatchEvent> e = TakePooledMatchEvent();
    e->m_Minute = static_cast<uint8_t>(minute);
    e->m_Type = static_cast<uint8_t>(type);
    CMatchEvent* added = e.get();
    OwningList::Add(std::move(e));
    return added;
}

bool CMatchEventList::Add(int minute, int type, std::string name) {
    CMatchEvent* e = Append(minute, type);
    if (e) e->m_Name = std::move(name);
    return e != nullptr;
}

bool CMatchEventList::Add(int minute, int type, const CPlayer& player) {
    CMatchEvent* e = Append(minute, type);
    if (e) player.Person().AssignName(e->m_Name);
    return e != nullptr;
}

// Events are taken from the end until the list is empty.
void CMatchEventList::ReturnAll() {
    while (!IsEmpty()) ReturnPooledMatchEvent(TakeLast());
}

int CMatchEventList::CountType(uint8_t type) const {
    int n = 0;
    for (const auto& e : *this) n += e->m_Type == type;
    return n;
}

int CMatchEventList::CountHomeGoals(int minute) const {
    int n = 0;
    // Counts goals at or before the minute; shoot-out kicks have types of their own and never
    // count here.
    for (const auto& e : *this) n += e->IsHomeGoal() && e->m_Minute <= minute;
    return n;
}

int CMatchEventList::CountAwayGoals(int minute) const {
    int n = 0;
    for (const auto& e : *this) n += e->IsAwayGoal() && e->m_Minute <= minute;
    return n;
}

bool CMatchEventList::IsGoalInMinute(int minute) const {
    for (const auto& e : *this)
        if (e->IsGoal() && e->m_Minute == minute) return true;
    return false;
}

// n counts from 0 among that side's goals only, so n 1 gives the side's second goal. An n past its
// goals gives null, and the goal text is then empty.
const CMatchEvent* CMatchEventList::NthGoal(bool home, int n) const {
    for (const auto& e : *this)
        if ((home ? e->IsHomeGoal() : e->IsAwayGoal()) && n-- == 0) return e.get();
    return nullptr;
}

const CMatchEvent* CMatchEventList::NthOfType(uint8_t type, int n) const {
    for (const auto& e : *this)
        if (e->m_Type == type && n-- == 0) return e.get();
    return nullptr;
}

bool CMatchEventList::IsHomeGoalPenalty(int n) const {
    auto e = NthGoal(true, n);
    return e && e->m_Type == CMatchEvent::kHomePenaltyGoal;
}
bool CMatchEventList::IsAwayGoalPenalty(int n) const {
    auto e = NthGoal(false, n);
    return e && e->m_Type == CMatchEvent::kAwayPenaltyGoal;
}
bool CMatchEventList::IsHomeGoalOwnGoal(int n) const {
    auto e = NthGoal(true, n);
    return e && e->m_Type == CMatchEvent::kHomeOwnGoal;
}
bool CMatchEventList::IsAwayGoalOwnGoal(int n) const {
    auto e = NthGoal(false, n);
    return e && e->m_Type == CMatchEvent::kAwayOwnGoal;
}

std::string CMatchEventList::GoalText(const CMatchEvent* e) const {
    if (!e) return {};
    std::string text = platform::StrPrintf(platform::LoadString(kGoalTextId).c_str(), e->m_Name.c_str(), e->m_Minute);
    // An own goal or a penalty gets its suffix after the name-and-minute text.
    if (e->m_Type == CMatchEvent::kHomeOwnGoal || e->m_Type == CMatchEvent::kAwayOwnGoal)
        text += platform::LoadString(kOwnGoalSuffixId);
    else if (e->m_Type == CMatchEvent::kHomePenaltyGoal || e->m_Type == CMatchEvent::kAwayPenaltyGoal)
        text += platform::LoadString(kPenaltySuffixId);
    return text;
}

std::string CMatchEventList::CardText(const CMatchEvent* e) const {
    if (!e) return {};
    return platform::StrPrintf(platform::LoadString(kCardTextId).c_str(), e->m_Name.c_str(), e->m_Minute);
}

std::string CMatchEventList::GetShootoutText(const std::string& homeName, const std::string& awayName) const {
    int home = CountHomeShootoutGoals(), away = CountAwayShootoutGoals();
    // Equal tallies name the away side as winner, since GetShootoutWinner returns 0 only when the
    // home side scored more kicks.
    bool homeWon = GetShootoutWinner() == 0;
    return platform::FormatMessageId(kShootoutTextId,
                                     {homeWon ? homeName : awayName, homeWon ? home : away, homeWon ? away : home});
}

void CMatchEventList::Save(FILE* f) const {
    // The count as a 32-bit value, then a minute byte, a type byte and the name for each event,
    // the order Load reads them in.
    SaveInt32(f, GetSize());
    for (const auto& e : *this) {
        SaveByte(f, e->m_Minute);
        SaveByte(f, e->m_Type);
        e->m_Name.Save(f);
    }
}

void CMatchEventList::Load(FILE* f) {
    int32_t n = LoadCount(f, 6);
    // A count above the limit marks the file damaged and empties the list; no event is then read.
    if (n > kMaxEvents) {
        MarkGameFileDamaged("too many match events");
        n = 0;
    }
    while (GetSize() > n) ReturnPooledMatchEvent(TakeLast());
    while (GetSize() < n) OwningList::Add(TakePooledMatchEvent());
    for (const auto& e : *this) {
        e->m_Minute = LoadByte(f);
        e->m_Type = LoadByte(f);
        e->m_Name.Load(f);
    }
}
