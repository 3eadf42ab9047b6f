/*
 * Keeps each side's match squad: a list owns sixteen entries made once, SetUp points them at a
 * club's squad slots and clears their counters, Tick ages them a minute at a time, and Swap and
 * RecordSubstitution reorder them.
 */
#include "soccerclasses/match/matchplayer.h"

#include <utility>

#include "soccerclasses/clubs/club.h"

void CSoccerMatchPlayer::Clear() {
    m_FirstByte = m_Countdown = 0;
    m_Goals = m_SecondCounter = m_ShotsOn = m_ShotsOff = m_Fouls = 0;
}

CSoccerMatchPlayerList::CSoccerMatchPlayerList() {
    // Every entry exists from here on, so GetAt never returns null for 0 to 15 and SetUp only
    // refills entries.
    for (auto& e : m_Entries) e = std::make_unique<CSoccerMatchPlayer>();
    m_Counters.SetSizeAndFill(3, 0);
}

bool CSoccerMatchPlayerList::SetUp(const CClub& club, int substitutes) {
    if (substitutes < 0 || substitutes > 5) return false;
    // With 5 substitutes i runs 0 to 15, all sixteen entries; with 0 it stops at entry 10.
    for (int i = 0; i <= 10 + substitutes; ++i) {
        CSoccerMatchPlayer& e = *m_Entries[static_cast<size_t>(i)];
        e.m_Player = club.GetPlayer(i);
        e.m_Slot = i;
        e.Clear();
    }
    m_Counters.SetSizeAndFill(3, 0);
    return true;
}

bool CSoccerMatchPlayerList::Tick(int minute) {
    if (minute < 0 || minute >= kMaxMinute) return false;
    m_Counters.DecrementNonZero();
    // Only the first eleven count down; substitutes' countdowns hold.
    for (int i = 0; i <= 10; ++i) {
        uint8_t& c = m_Entries[static_cast<size_t>(i)]->m_Countdown;
        if (c) --c;
    }
    return true;
}

bool CSoccerMatchPlayerList::Swap(int a, int b) {
    if (a == b || !GetAt(a) || !GetAt(b)) return false;
    std::swap(m_Entries[static_cast<size_t>(a)], m_Entries[static_cast<size_t>(b)]);
    return true;
}

bool CSoccerMatchPlayerList::RecordSubstitution(int a, int b) {
    if (!Swap(a, b)) return false;
    // Swap moved each entry with its own m_Slot, so swapping the slot numbers back leaves them
    // with the places: for a=3, b=12 the player now at place 3 carries slot 3.
    std::swap(m_Entries[static_cast<size_t>(a)]->m_Slot, m_Entries[static_cast<size_t>(b)]->m_Slot);
    return true;
}
