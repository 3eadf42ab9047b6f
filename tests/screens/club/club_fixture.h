#pragma once
// A headless session with the screen manager over a small world: one human
// manager at "Harwick Albion" (top division of country 1) in user slot 0,
// "Port Ellis" in a division of its own, and "Old Town" beside Harwick with
// no year founded. Club pages are opened as the game opens them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/gfx/png.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "screens/player/people_pages_fixture.h"
#include "shell/archive/archive.h"
#include "shell/screen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/stadium.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/scriptedport.h"
#include "support/club_row_notice.h"
#include "support/clubs_world.h"
#include "support/open_page.h"
#include "support/test_env.h"
#include "support/ui_loop.h"

namespace clubpagetest {

using namespace platform::win;

class ClubPages : public pagesfixture::PeoplePages {
protected:
    void PrepareWorld() override {
        auto oldTown = Record("Old Town", 0);
        oldTown.yearFounded = 0;
        world.GetClubList().ReadFile(WriteClubs({Record("Harwick Albion", 0), oldTown, Record("Port Ellis", 1)}));
        // Names a player could meet, on the pages and in their pictures.
        const char* grounds[] = {"Kingsmead Park", "Ellis Road"};
        for (int i = 0; i < 2; ++i)
            if (CStadium* s = world.GetStadiumList().GetAt(i)) s->name = grounds[i];
    }
    void SetUp() override {
        PeoplePages::SetUp();
        if (HasFatalFailure()) return;
        ForgetReportedPictures();
    }
    CClub& OldTown() { return *world.GetClub(1); }
    CClub& PortEllis() { return *world.GetClub(2); }
    CEmployee* Hire(uint8_t kind, const std::string& surname) {
        auto e = std::make_unique<CEmployee>();
        e->m_JobKind = kind;
        e->m_Ability = 70;
        e->Person().Set("J", surname, 45, 1);
        CEmployee* raw = e.get();
        Club().Staff().Add(std::move(e));
        return raw;
    }
    void SackUser() { world.GetManagerList().GetAt(Club().GetManager())->m_History[0].m_Club = -1; }
    int InboxCount(uint8_t code) {
        const auto inbox = User().GetInbox();
        return static_cast<int>(std::count_if(inbox.begin(), inbox.end(), [code](const auto& m) { return m.code == code; }));
    }
    // Opens page `screen` of a class as the section buttons do: the page is
    // made once the screen number is set, as its constructor reads it.
    template <typename Page, typename Prepare>
    Page* OpenAs(int screen, Prepare prepare) {
        Page* page = testsupport::OpenPage<Page>(manager, screen, [&] {
            auto* made = new Page();
            prepare(*made);
            return made;
        });
        Drain();
        return page;
    }
    template <typename Page>
    Page* OpenAs(int screen) {
        return OpenAs<Page>(screen, [](Page&) {});
    }
};

}  // namespace clubpagetest
