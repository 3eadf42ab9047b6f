#pragma once

#include <span>

// When a person leaves the world (retired, released, regenerated, game
// over) nothing may keep his index: a reused slot would point at someone
// else. Each list that holds people's indexes drops them here.
void ForgetPlayerIndex(int player);
// The same for several at once, each a real index (a whole squad).
void ForgetPlayerIndexes(std::span<const int> players);
// The player leaves the world's list, forgotten first.
void DeletePlayerFromWorld(int player);
