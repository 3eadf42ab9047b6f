#pragma once
// The cross-references and the agreements a sound world keeps between its
// lists: a loaded game is taken only when they hold, so a file that reads
// well field by field but names people or clubs that do not exist, or whose
// tables, clock or competitions contradict each other, never becomes the
// game. The tests' day checks run the same checks after every day of play.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CPlayer;
class CWorldData;

// The first fault, described; empty when all hold.
std::string FindWorldReferenceFault(CWorldData& world);
// Of those, the followed leagues' tables against the fixtures played: wins
// and defeats, goals for and against, each club's games.
std::string FindTableFault(CWorldData& world);
// What the start-up files define of every cup, shield, play-off and
// federation cup (rounds, their kinds, sizes and calendar slots) and of the
// federations (their members and cups), one text each: a saved game carries
// these again and must carry them unchanged.
std::vector<std::string> CompetitionDefinitions(CWorldData& world);

// The caches the day step keeps so as not to walk the world for every
// question (each list's mark below which no slot is free, the slot each
// player was told he stands in, the clubs' indexes of the players their
// lists name, the staff's job kinds, the free players' marks, the ability
// between skill changes, the clubs' loan counts, a match's held elevens),
// each made again from what it stands for and compared: one sentence for
// each mismatch (a cache's first few, then a count of the rest), none when
// all agree. Only reads; call it between day steps, where no match holds
// its elevens. The tests' day checks run it after every day.
std::vector<std::string> CheckCaches(CWorldData& world);
// The names of the caches it checks, in its order (a cache's count of
// mismatches past its first few is said under its name).
std::vector<std::string> CheckedCaches();

// Shared with the repair of earlier releases' saves, so that both name and
// count alike.
// A club as the checks and the repairs name it: "club 12".
std::string ClubLabel(int club);
// Each man a squad holds who names a lender that exists: the club he plays
// for, his id and himself, club by club and slot by slot.
void ForEachBorrowedMan(CWorldData& world,
                        const std::function<void(int club, uint16_t id, CPlayer& man)>& visit);
// The loans the squads hold, one count a club: men it lent out and men it
// borrowed (what its loan counts must say).
struct SquadLoans {
    std::vector<int> lent, borrowed;
};
SquadLoans CountSquadLoans(CWorldData& world);
