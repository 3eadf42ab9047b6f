/*
 * Hands out the three people tables, taking an installed table first, then the world's own, and
 * throwing std::logic_error when neither exists. Installing null for a table sends its readers
 * back to the world's copy.
 */
#include "soccerclasses/people/peopletables.h"

#include <stdexcept>

#include "soccerclasses/world/worlddata.h"

namespace peopletables_detail {
// Kept outside the unnamed namespace because the inline CareerPathTable in the header reads it
// directly.
const CSoccerPlayerCareerPathList* g_paths = nullptr;

// Thrown out of line so the inline reader in the header holds only a call on its rare failure
// path.
void NoCareerPaths() { throw std::logic_error("no career paths installed"); }
}  // namespace peopletables_detail

using peopletables_detail::g_paths;

namespace {
const CSkillMoneyValueList* g_money = nullptr;
const CPopularityList* g_popularity = nullptr;
}  // namespace

// Takes effect for every later lookup; the tables are not copied, so they must outlive their use.
void InstallPeopleTables(const CSoccerPlayerCareerPathList* paths, const CSkillMoneyValueList* money,
                         const CPopularityList* popularity) {
    g_paths = paths;
    g_money = money;
    g_popularity = popularity;
}

const CSkillMoneyValueList& SkillMoneyTable() {
    if (g_money) return *g_money;
    if (CWorldData* w = GetWorldData()) return w->GetSkillMoneyValueList();
    throw std::logic_error("no skill-money table installed");
}

const CPopularityList& PopularityTable() {
    if (g_popularity) return *g_popularity;
    if (CWorldData* w = GetWorldData()) return w->GetPopularityList();
    throw std::logic_error("no popularity table installed");
}
