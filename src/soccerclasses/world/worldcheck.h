#pragma once
// The cross-references a sound world keeps between its lists: a loaded game
// is taken only when they hold, so a file that reads well field by field
// but names people or clubs that do not exist never becomes the game.
#include <string>

class CWorldData;

// The first reference that does not hold, described; empty when all hold.
std::string FindWorldReferenceFault(CWorldData& world);
