// A new game from the start-up database, in seven stages.
#include "platform/heapgrowth.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/competitionfiles.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// About what the largest world takes (30 MB): it is then built in large
// pages from one growth of the heap.
constexpr size_t kWorldHeapBytes = size_t(40) << 20;

// Every league country needs referees for its matches.
void RefuseCountriesWithoutReferees(CWorldData& w) {
    for (const auto& c : w.GetCountryList())
        if (c->GetDivisionCount() > 0 && c->GetRefereeCount() == 0)
            throw DataFileError(DataFileError::kDamaged, CSoccerRefereeList::kFileName,
                                "ERROR! " + std::string(c->GetName()) + " has no referees in " +
                                    DataFileShownPath(CSoccerRefereeList::kFileName));
}

}  // namespace

void CWorldData::ReadCompetitions() {
    ReadRefereesIntoWorld(*this);
    RefuseCountriesWithoutReferees(*this);
    m_StadiumPlans->ReadDataFile();
    ReadPlayOffsIntoWorld(*this);
    ReadShieldsIntoWorld(*this);
    ReadCupsIntoWorld(*this);
    NumberCompetitionPictures(*this);
    m_StartUpCompetitionsSum = CompetitionDefinitionsSum();
    m_Clock.NextMatchDay();
    m_Divisions->StartNewSeason();
}

void CWorldData::BuildForLoad() {
    NewGame(0);
    NewGame(1);
    // The loaded game draws from a generator seeded as a new game's is.
    platform::SeedRandomFromTime();
    ReadCompetitions();
}

void CWorldData::NewGame(int stage) {
    switch (stage) {
        case 0:
            // A world that held a game lets it go first.
            ClearGame();
            m_StartUpCompetitionsSum.reset();
            platform::ReserveHeapInLargePages(kWorldHeapBytes);
            m_Clock = CMatchTime::GameStart();
            ReadFederations();
            m_Stadiums->ReadDataFile();
            ReadCountries();
            SetDisplayCurrencyFromExchange();
            break;
        case 1:
            ReadDivisionsIntoWorld(*this);
            m_ClubCount = 0;
            platform::SeedRandomFromTime();
            m_Clubs->ReadDataFile();
            ReadFederationCupsIntoWorld(*this);
            break;
        case 2:
            m_Players->LoadDatabase(m_Clubs->GetRealCount());
            m_Clubs->UpdatePositionFigures();
            platform::SeedRandomFromTime();
            m_Clubs->CreateInitialStaff();
            ReadCompetitions();
            break;
        case 3:
            m_Countries->PrepareDivisions();
            break;
        case 4:
            m_Countries->BuildClubRankings();
            break;
        case 5:
            // The replay flag holds the computer clubs back from hiring and
            // trading while the calendar-year seasons catch up.
            m_NewGameFlag = 1;
            m_Countries->StartCalendarYearSeasons();
            m_NewGameFlag = 0;
            // The new game's paper draws rolls of its own.
            g_bNewspaperRefresh = 1;
            break;
        default:
            break;
    }
}
