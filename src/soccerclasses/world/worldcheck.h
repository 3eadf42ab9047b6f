#pragma once
// The cross-references and the agreements a sound world keeps between its
// lists: a loaded game is taken only when they hold, so a file that reads
// well field by field but names people or clubs that do not exist, or whose
// tables, clock or competitions contradict each other, never becomes the
// game. The tests' day checks run the same checks after every day of play.
#include <string>
#include <vector>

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
