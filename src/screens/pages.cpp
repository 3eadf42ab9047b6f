/*
 * Gathers page registration in one place: RegisterGamePages calls the Register function of every
 * page file listed, one after another. The player page's own Register function, for one, records
 * its factory against its page class.
 */
#include "screens/pages.h"

#include "screens/matchday/highscreen.h"
#include "screens/title/titlescreen.h"

// Each page file gives one Register...() function; list it here.

void RegisterGamePages() {
    RegisterManagerScreen();
    RegisterYouthScreen();
    RegisterPlayerScreen();
    RegisterFinanceScreen();
    RegisterFixtureScreen();
    RegisterInfoScreen();
    RegisterNewsScreen();
    RegisterDisciplineScreen();
    RegisterKitScreen();
    RegisterStatsScreen();
    RegisterGraphScreen();
    RegisterManProfScreen();
    RegisterStadiumScreen();
    RegisterTitleScreen();
    RegisterHighScreen();
    RegisterSquadScreen();
    RegisterOptionScreen();
    RegisterSquadSelectScreen();
    RegisterTactScreen();
    RegisterTrainScreen();
    RegisterYTrainScreen();
}
