#pragma once
// What a cup line's words rest on: the round of a cup a manager's club
// stands in, the stage it really is (by the draws still to come after it),
// the tie's outcome, the rounds the club played before it and the opponent
// with both clubs' popularity rows. Read after the day step; a cup the step
// closed (its final told at the cup's or the season's close, the cup reset
// in the same step) is read from what stood before the step, and the
// final's outcome from the honour the step gave the club.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "soccerclasses/career/humanmanager.h"

class CClub;
class CCup;
class CWorldData;

class CupFacts {
public:
    // Before a day step: each manager's club's round of every cup it stands
    // in (the newest drawn with it), and its honours so far.
    void BeforeStep(CWorldData& w, int joined);

    // The facts of a line of manager `slot` about the cup that `text` names:
    // the whole insert ("England League Cup", "Charity Shield Final") when
    // `whole`, else the longest cup name found in it (a sentence of the
    // board). For a result (`played`) the newest round the club has played.
    // "round=not found" when no cup of the club's is named or it stands in
    // none of its rounds, before the step or after.
    std::string For(CWorldData& w, int slot, const CClub& club, const std::string& text, bool whole, bool played) const;

private:
    struct Before {
        const CClub* club = nullptr;
        int honours = 0;
        std::map<std::string, std::string> rounds;  // cup name -> its round's facts
        std::map<std::string, std::string> ties;    // cup name -> the tie's outcome then
    };
    std::array<Before, CUserList::kSlots> m_Before{};
};

// The cups a club may play in: its country's cups, play-offs and shield,
// and the federations' cups.
std::vector<const CCup*> ClubCups(CWorldData& w, const CClub& club);
