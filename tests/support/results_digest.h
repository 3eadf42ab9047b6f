#pragma once
// Digests of a season's results: every league match, cup tie and replay a
// day played, with its goals, cards and scorers (FNV-1a over the fields).
// The pinned season test and the season benchmark both use them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace testsupport {

class Digest {
public:
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i) m_Hash = (m_Hash ^ p[i]) * 0x100000001b3ULL;
    }
    void Add(int v) { Add(&v, sizeof v); }
    void Add(const std::vector<uint8_t>& bytes) { Add(bytes.data(), bytes.size()); }
    uint64_t Value() const { return m_Hash; }

private:
    uint64_t m_Hash = 0xcbf29ce484222325ULL;
};

inline void AddFixture(Digest& d, const CFixture& f) {
    d.Add(f.m_Home);
    d.Add(f.m_Away);
    d.Add(f.m_HomeGoals);
    d.Add(f.m_AwayGoals);
    for (int e = 0; e < f.m_Events.GetSize(); ++e) {
        const CMatchEvent& ev = *f.m_Events.GetAt(e);
        d.Add(ev.m_Minute);
        d.Add(ev.m_Type);
        const std::string name(ev.m_Name);
        d.Add(name.data(), name.size());
    }
}

// The ties and replays of the cup's rounds played on `day`; their count.
inline int AddCupDay(Digest& d, const CCup& cup, int day) {
    int matches = 0;
    for (int r = 0; r < cup.GetRoundCount(); ++r) {
        const CCupRound* round = cup.GetRound(r);
        if (round->m_MatchSlot == day)
            for (int t = 0; t < round->m_Ties.GetSize(); ++t)
                if (round->m_Ties.GetAt(t)->HasBeenPrepared()) {
                    AddFixture(d, *round->m_Ties.GetAt(t));
                    ++matches;
                }
        if (round->HasReplaySlot() && round->m_ReplaySlot == day)
            for (int t = 0; t < round->m_Replays.GetSize(); ++t)
                if (round->m_Replays.GetAt(t)->HasBeenPrepared()) {
                    AddFixture(d, *round->m_Replays.GetAt(t));
                    ++matches;
                }
    }
    return matches;
}

// The matches the day just played: league fixtures the divisions moved past,
// and the ties and replays of every cup's rounds on that day.
class ResultsDigest {
public:
    explicit ResultsDigest(CWorldData& w) {
        for (const auto& div : w.GetDivisionList()) m_Played.push_back(div->m_NextFixture);
    }
    void AfterDay(CWorldData& w, int day) {
        for (int i = 0; i < w.GetDivisionList().GetSize(); ++i) {
            const CDivision* div = w.GetDivision(i);
            int& before = m_Played[static_cast<size_t>(i)];
            const int from = div->m_NextFixture < before ? 0 : before;
            for (int f = from; f < div->m_NextFixture && f < div->m_Fixtures.GetSize(); ++f) {
                AddFixture(m_Digest, *div->m_Fixtures.GetAt(f));
                ++m_Matches;
            }
            before = div->m_NextFixture;
        }
        for (const auto& country : w.GetCountryList())
            for (const auto& cup : country->GetCups()) m_Matches += AddCupDay(m_Digest, *cup, day);
    }
    uint64_t Value() const { return m_Digest.Value(); }
    int Matches() const { return m_Matches; }

private:
    Digest m_Digest;
    std::vector<int> m_Played;
    int m_Matches = 0;
};

}  // namespace testsupport
