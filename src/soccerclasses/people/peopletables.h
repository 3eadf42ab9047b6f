#pragma once
// The three start-up tables that people's figures come from: the world's,
// unless a test or a tool has installed its own.
#include "soccerclasses/people/careerpath.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/skillmoneyvalue.h"
#include "soccerclasses/world/worlddata.h"

void InstallPeopleTables(const CSoccerPlayerCareerPathList* paths, const CSkillMoneyValueList* money,
                         const CPopularityList* popularity);

namespace peopletables_detail {
extern const CSoccerPlayerCareerPathList* g_paths;
[[noreturn, gnu::cold]] void NoCareerPaths();
}  // namespace peopletables_detail

// Read at every man's training and match: inline.
inline const CSoccerPlayerCareerPathList& CareerPathTable() {
    if (const CSoccerPlayerCareerPathList* p = peopletables_detail::g_paths) return *p;
    if (CWorldData* w = GetWorldData()) return w->GetCareerPathList();
    peopletables_detail::NoCareerPaths();
}

const CSkillMoneyValueList& SkillMoneyTable();
const CPopularityList& PopularityTable();
