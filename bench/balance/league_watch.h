#pragma once
// A few countries' top divisions season by season, club by club, for a
// study of why one club stays on top: its row, formation, squad against the
// others', money, wages, youth and moves.
#include <cstdio>
#include <string>
#include <vector>

class CWorldData;

namespace balance {

// Country names from a list such as "Malta,Azerbaijan".
std::vector<std::string> ParseNames(const char* names);

// The named countries' top divisions, their clubs strongest first.
void PrintLeagueWatch(FILE* out, CWorldData& world, const std::vector<std::string>& countries);

}  // namespace balance
