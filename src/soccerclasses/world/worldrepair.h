#pragma once
// What the releases before the fourth save format wrote wrongly, put right
// as such a game is loaded, before the load's checks run. Those releases
// moved clubs between places at a season end without their scouts and
// without the lenders their borrowed men name; a file that shows it is
// their ordinary work, not damage. A fourth-format file was written by a
// release that moves them, so the same faults there are refused.
#include <string>
#include <vector>

class CWorldData;

// Each repair made, one line each (for the trace); empty when the world
// needed none.
std::vector<std::string> RepairEarlierReleases(CWorldData& w);
