#pragma once
// What stood at each manager's desk at the end of a day, beside the boxes
// and messages of that day: whether he is still in post, at which club, his
// contract's years, the board's confidence, the bank balance and the squad's
// size. A box's words are checked against it (bench/sweep/check_boxes_paper.py).
//
// And what the inbox's comparing lines are read from (ComparedFacts): for a
// line that weighs his club against another, both clubs' popularity index
// as the step that posted it read them.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"

class CClub;
class CDivision;
class CWorldData;

// One line a manager who has joined: "date | M3 | club | contract 2 | board
// 41 | balance -12000 | squad 27", or "date | M3 | out of work".
void WriteDeskFacts(CWorldData& w, int joined, FILE* out);

// The quantities a comparing code's words claim something of, for the facts
// of its message ("; us=...; them=..."). A popularity index reads backwards:
// 0 is the biggest club, a higher index a smaller one; each is written with
// its row's crowd, which falls as the index grows. The indices are taken
// before the day step: they move only at a season's end, after the advisors
// have spoken, so these are the ones the step's lines were made from.
class ComparedFacts {
public:
    // Before a day step: every club's index, and each manager's league match
    // and friendly of the step (their scores are read after it).
    void BeforeStep(CWorldData& w, int joined);

    // The facts of message `m` to user `slot`, empty for a code that weighs
    // nothing: the next opponents (126-140), the league result's two clubs
    // and score (248), the friendly's (212-221).
    std::string For(CWorldData& w, int slot, const CHumanManager::AdvisorMessage& m) const;

private:
    struct Match {
        const CClub* club = nullptr;  // the manager's club before the step
        int home = -1, away = -1;     // club indices
        const CDivision* division = nullptr;
        int fixtureIndex = -1;        // the league's, -1 for a friendly
    };
    std::string Side(CWorldData& w, const char* key, int club) const;
    std::string Result(CWorldData& w, const Match& match, bool league) const;
    int IndexOf(CWorldData& w, int club) const;

    std::vector<int> m_Popularity;  // by club index, before the step
    std::array<Match, CUserList::kSlots> m_League{}, m_Friendly{};
};
