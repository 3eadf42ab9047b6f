#pragma once
// A headless session with the screen manager over the small two-club world:
// one human manager at "Harwick Albion" (user slot 0); "Port Ellis" is the
// other club. The player section's pages are opened as the game opens them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/gfx/png.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/player/people_pages_fixture.h"
#include "screens/player/playerscreen.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/clubs_world.h"
#include "support/open_page.h"
#include "support/test_env.h"
#include "support/ui_loop.h"

namespace playertest {

using namespace platform::win;

class PlayerPages : public pagesfixture::PeoplePages {
protected:
    void SetUp() override {
        PeoplePages::SetUp();
        if (HasFatalFailure()) return;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionLevel = 0;
    }
    CClub& Other() { return *world.GetClub(1); }
    CEmployee* Hire(CClub& club, uint8_t kind, const std::string& surname, int years = 3) {
        auto e = std::make_unique<CEmployee>();
        e->m_JobKind = kind;
        e->m_Ability = 64;
        e->Person().Set("J", surname, 45, 1);
        e->Person().SetContractYears(static_cast<uint8_t>(years));
        CEmployee* raw = e.get();
        club.Staff().Add(std::move(e));
        return raw;
    }
    // A newcomer on the country's staff market, as the market holds him.
    CAvailableEmployee* OnStaffMarket(uint8_t kind, int ability, const std::string& surname, int age) {
        CAvailableEmployeeList& market = *Club().GetCountry()->GetStaffMarket();
        CBasicEmployee e;
        e.m_JobKind = kind;
        e.m_Ability = static_cast<decltype(e.m_Ability)>(ability);
        e.Person().Set("M", surname, age, 1);
        market.AddCopy(e);
        return market.GetAt(market.GetSize() - 1);
    }
    // A player of the position in the club's next squad slot.
    CPlayer* Sign(CClub& club, int position, const std::string& surname) {
        const uint16_t id = AddPlayer(position);
        CPlayer* p = world.GetPlayer(id);
        p->Person().SetSurname(surname);
        EXPECT_TRUE(club.AddPlayerToSquad(id));
        return p;
    }
    // Opens a page of the class; page 60 and the negotiation pages with
    // their subject as the screen manager's openers give it.
    CPlayerScreen* Open(int screen, void* subject = nullptr, int kind = 0, bool record = true) {
        testsupport::OpenPage<CScreen>(
            manager, screen,
            [&] {
                auto* page = new CPlayerScreen();
                if (subject) {
                    PersonPageParams p;
                    p.subject = subject;
                    p.kind = kind;
                    page->SetPageParams(p);
                }
                return page;
            },
            {.addToHistory = record, .enableToolBar = true});
        Drain();
        return Page();
    }
    CPlayerScreen* Page() { return dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage()); }
    std::string Text(int label) { return Page()->GetPageLabel(label)->GetText(); }
    std::string Detail(int d) { return Page()->GetDetailValue(d)->GetText(); }
};

}  // namespace playertest
