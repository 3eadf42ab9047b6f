/*
 * Tracks a side's match ratings: each of sixteen slots holds 130 minute bytes and a running total,
 * and four signed team series sit beside them. The event methods turn an event kind or value into
 * a step of at most 6 either way. They apply that step to the slot's minutes through Apply and
 * pass the same step to one team series through Series. Series changes wait in a queue of up to 64
 * and are worked in only when a reader asks or the queue fills. StartMatch must run before the
 * events so that the totals are zero and each slot starts from its base.
 */
#include "soccerclasses/people/playerperformance.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "soccerclasses/world/globals.h"

namespace {
// Out-of-range minutes are pinned to 0 or 129 rather than rejected.
int ClampMinute(int m) { return std::clamp(m, 0, CSoccerPlayerPerformance::kMinutes - 1); }
}  // namespace

void CSoccerPlayerPerformance::Apply(int minute, int d) {
    minute = ClampMinute(minute);
    // m_Total is a byte and wraps; SetRating reads it back as signed, so a total of -2 is stored
    // as 254.
    m_Total = static_cast<uint8_t>(m_Total + d);
    const int now = m_Minutes.GetAt(minute);
    if (d <= 0) {
        // A step down keeps the minute above 10 where it can. At 50 a step of -4 subtracts, but at
        // 13 it would reach 9, so 10 is filled from that minute instead.
        if (now - (-d) > 10)
            m_Minutes.SubtractWithoutUnderflow(static_cast<uint8_t>(-d), minute);
        else
            m_Minutes.FillFrom(10, minute);
        return;
    }
    // A step up is cut so the value stops at 99: at 97 a +6 becomes +2, and at 99 nothing is
    // added.
    d = std::min(d, 99 - now);
    if (d > 0) m_Minutes.AddWithoutOverflow(static_cast<uint8_t>(d), minute);
}

void CSoccerPlayerPerformance::FillAll(uint8_t v) {
    // memset writes exactly kMinutes bytes, so it is used only when the array has that size; any
    // other size goes through FillFrom.
    if (m_Minutes.GetSize() != kMinutes) {
        m_Minutes.FillFrom(v, 0);
        return;
    }
    std::memset(m_Minutes.GetData(), v, kMinutes);
}

int CSoccerPlayerPerformance::ScoreRandom(int minute) {
    const int r = Random(120) - 60;
    // Six bands of r: above 50 gives -6, 26 to 50 gives -4, 2 to 25 gives -2, -24 to 1 gives +2,
    // -49 to -25 gives +4, and anything lower gives +6.
    const int d = r > 50 ? -6 : r >= 26 ? -4 : r >= 2 ? -2 : r >= -24 ? 2 : r >= -49 ? 4 : 6;
    Apply(minute, d);
    return d;
}

int CSoccerPlayerPerformance::ScoreValue(int8_t value, int minute) {
    // Bad values lower, good ones raise, by how far they lie from nought.
    const int v = value;
    // A value of 0 counts as good and gives +2.
    const int d = v <= -40 ? -6 : v <= -20 ? -4 : v < 0 ? -2 : v < 20 ? 2 : v < 40 ? 4 : 6;
    Apply(minute, d);
    return d;
}

CSoccerPlayerPerformanceList::CSoccerPlayerPerformanceList() {
    for (int i = 0; i < kSlots; ++i) m_Slots.push_back(std::make_unique<CSoccerPlayerPerformance>());
    for (auto& s : m_Series) s.SetSizeAndFill(kMinutes, 0);
}

void CSoccerPlayerPerformanceList::StartMatch(const std::array<uint8_t, kSlots>& bases) {
    m_Totals.fill(0);
    for (int i = 0; i < kSlots; ++i) {
        CSoccerPlayerPerformance& p = *m_Slots[static_cast<size_t>(i)];
        // A base of 0 leaves that slot as the last match left it. Only slots 0 to 10 keep their
        // base; the others are filled with 0.
        if (!bases[static_cast<size_t>(i)]) continue;
        assert(bases[static_cast<size_t>(i)] < 100);
        p.m_Total = 0;
        p.m_Base = i <= 10 ? bases[static_cast<size_t>(i)] : 0;
        p.FillAll(p.m_Base);
    }
}

void CSoccerPlayerPerformanceList::Series(int k, int d, int minute) {
    // The running total is updated at once, outside the queue, so SetOffsets can refill each
    // series from it. Series 1, 2 and 3 are the ones the defence, midfield and attack getters
    // read.
    m_Totals[static_cast<size_t>(k)] += d;
    QueueSeriesChange({static_cast<uint8_t>(k), false, static_cast<uint8_t>(ClampMinute(minute)), static_cast<uint32_t>(d)});
}

void CSoccerPlayerPerformanceList::QueueSeriesChange(const SeriesChange& change) {
    // A full queue is worked in before the new change is stored, so changes always apply in the
    // order they came.
    if (m_PendingCount == static_cast<int>(m_Pending.size())) ApplySeriesChanges();
    m_Pending[static_cast<size_t>(m_PendingCount++)] = change;
}

// Declared const so that readers can call it; the series, the queue and its count are mutable.
void CSoccerPlayerPerformanceList::ApplySeriesChanges() const {
    for (int i = 0; i < m_PendingCount; ++i) {
        const SeriesChange& c = m_Pending[static_cast<size_t>(i)];
        CExtDWordArray& series = m_Series[c.k];
        if (c.fill) series.FillFrom(c.value, c.minute);
        else series.AddFrom(c.value, c.minute);
    }
    m_PendingCount = 0;
}

void CSoccerPlayerPerformanceList::AddResult2(int slot, int minute) { Series(0, Slot(slot).ScoreRandom(minute), minute); }

namespace {
// Kinds up to 4 give 2, kinds 5 to 8 give 4, and higher kinds give 6.
int KindDelta(int kind) { return kind <= 4 ? 2 : kind <= 8 ? 4 : 6; }
}  // namespace

void CSoccerPlayerPerformanceList::AddEvent(int slot, int kind, int minute) {
    const int d = KindDelta(kind);
    Slot(slot).Apply(minute, d);
    Series(3, d, minute);
}

void CSoccerPlayerPerformanceList::AddBadEvent(int slot, int kind, int minute) {
    const int d = -KindDelta(kind);
    Slot(slot).Apply(minute, d);
    Series(1, d, minute);
}

void CSoccerPlayerPerformanceList::AddTeamEvent(int slot, int kind, int minute, bool flag) {
    // Kinds up to 3 leave the slot unchanged but still queue a zero step.
    const int d = kind <= 3 ? 0 : kind <= 6 ? 2 : kind <= 8 ? 4 : 6;
    if (d) Slot(slot).Apply(minute, d);
    Series(flag ? 2 : 1, d, minute);
}

void CSoccerPlayerPerformanceList::AddResult(int slot, int8_t value, int minute) {
    Series(3, Slot(slot).ScoreValue(value, minute), minute);
}

void CSoccerPlayerPerformanceList::SetRating(int slot, uint8_t value, int minute) {
    CSoccerPlayerPerformance& p = Slot(slot);
    p.m_Base = value;
    // Example: a total of 254 (signed -2) and a value of 70 sum to 324, which as int8 is 68,
    // already inside 10 to 99.
    const int rating = std::clamp<int>(static_cast<int8_t>(p.m_Total + value), 10, 99);
    if (minute <= 0) p.FillAll(static_cast<uint8_t>(rating));
    else p.m_Minutes.FillFrom(static_cast<uint8_t>(rating), ClampMinute(minute));
}

void CSoccerPlayerPerformanceList::SetOffsets(int32_t o1, int32_t o2, int32_t o3, int32_t o4, int minute) {
    m_Offsets = {o1, o2, o3, o4};
    const int from = ClampMinute(minute);
    // Filled from the first minute, the series keep nothing of the changes before.
    if (from == 0) m_PendingCount = 0;
    // Each series is refilled with its running total plus its new offset.
    for (size_t k = 0; k < 4; ++k)
        QueueSeriesChange({static_cast<uint8_t>(k), true, static_cast<uint8_t>(from),
                           static_cast<uint32_t>(m_Totals[k] + m_Offsets[k])});
}

void CSoccerPlayerPerformanceList::SwapSlots(int i, int j) {
    std::swap(m_Slots.at(static_cast<size_t>(i)), m_Slots.at(static_cast<size_t>(j)));
}

void CSoccerPlayerPerformanceList::ExtendToExtraTime() {
    // Extra time from minute 90 continues each slot's value from minute 89.
    for (auto& p : m_Slots) p->m_Minutes.FillFrom(p->m_Minutes.GetAt(89), 90);
}

uint8_t CSoccerPlayerPerformanceList::GetMinuteByte(int slot, int minute) const {
    assert(minute < kMinutes);
    return m_Slots.at(static_cast<size_t>(slot))->m_Minutes.GetAt(ClampMinute(minute));
}

void CSoccerPlayerPerformanceList::ClearMinuteByte(int slot, int minute) { Slot(slot).m_Minutes.FillFrom(0, ClampMinute(minute)); }

void CSoccerPlayerPerformanceList::ClearBefore(int slot, int minute) {
    CExtByteArray& m = Slot(slot).m_Minutes;
    for (int i = 0; i < std::min(minute, kMinutes); ++i) m.SetAt(i, 0);
}

int CSoccerPlayerPerformanceList::GetAverageRating(int slot, int n) const {
    n = std::clamp(n, 1, kMinutes);
    // n is clamped to 1 through 130 before it narrows to a byte, and the average is capped at 100.
    return std::min<int>(100, m_Slots.at(static_cast<size_t>(slot))->m_Minutes.AverageNonZero(static_cast<uint8_t>(n)));
}

void CSoccerPlayerPerformanceList::GetAverageRatings(int n, int count, uint8_t* out) const {
    const auto minutes = static_cast<uint8_t>(std::clamp(n, 1, kMinutes));
    // out must hold min(count, 16) bytes; a count of 0 or less writes nothing.
    for (int slot = 0; slot < std::min(count, kSlots); ++slot)
        out[slot] = std::min<uint8_t>(100, m_Slots[static_cast<size_t>(slot)]->m_Minutes.AverageNonZero(minutes));
}

uint32_t CSoccerPlayerPerformanceList::GetTeamRating(int minute) const {
    const int m = ClampMinute(minute);
    // The bad-event series runs below nought: read as unsigned it would
    // make one booking worth a billion points.
    ApplySeriesChanges();
    auto s = [&](int k) { return static_cast<int64_t>(static_cast<int32_t>(m_Series[static_cast<size_t>(k)].GetAt(m))); };
    // Example: attack 30, midfield 30, defence -40 and value series 20 give (10 + 10 - 10 + 20) /
    // 4 = 7. A negative result becomes 0.
    const int64_t r = (s(3) / 3 + s(2) / 3 + s(1) / 4 + s(0)) / 4;
    return static_cast<uint32_t>(std::max<int64_t>(0, r));
}

int32_t CSoccerPlayerPerformanceList::SeriesAt(int k, int minute) const {
    ApplySeriesChanges();
    return static_cast<int32_t>(m_Series[static_cast<size_t>(std::clamp(k, 0, 3))].GetAt(ClampMinute(minute)));
}

uint32_t CSoccerPlayerPerformanceList::GetValueAt(int minute) const {
    ApplySeriesChanges();
    return m_Series[0].GetAt(ClampMinute(minute));
}
