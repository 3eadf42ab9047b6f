#pragma once
// The running program on its title pages, for the new game's road: the
// country page, the initialise page's stages, the manager pages and the
// options. `ManagerSetupTest` starts a game of England and Scotland and
// makes its managers as a player does.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/options/optionscreen.h"
#include "screens/pages.h"
#include "screens/title/titlescreen.h"
#include "shell/brixholmapp.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/view.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/open_page.h"
#include "support/ui_loop.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"

namespace newgametest {

using namespace platform::win;

inline const SelectableCountry& NewGameCountry(int id) {
    for (const SelectableCountry& c : GetSelectableCountries())
        if (c.id == id) return c;
    throw std::runtime_error("no such map country");
}

inline std::vector<int> NewGameSelected(const CWorldData& w) {
    std::vector<int> out;
    for (int i = 1; i < 255; ++i)
        if (w.GetCountrySelection()[i]) out.push_back(i);
    return out;
}

class NewGamePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_SetupState = SetupState{};
        ResetGameFlags();
        // A fixed clock, so every run seeds its games alike.
        platform::SetRandomClock([] { return int64_t(936000000); });
        CBrixholmApp::SetWorldFactory([] { return std::make_unique<CWorldData>(); });
        auto b = std::make_unique<HeadlessBackend>(Size{1024, 768});
        backend = b.get();
        Ui::Get().Start(std::move(b));
        RegisterGamePages();
        app = std::make_unique<CBrixholmApp>();
        ASSERT_TRUE(app->InitInstance({}));
        testsupport::DrainMessages(*app->GetMainFrame());
        manager = app->GetView()->GetScreenManager();
    }
    void TearDown() override {
        app.reset();
        Ui::Get().Stop();
        CBrixholmApp::SetWorldFactory(nullptr);
        g_SetupState = SetupState{};
        ResetGameFlags();
        platform::SetRandomClock(nullptr);
    }
    void Run(uint64_t ms) { testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), ms); }
    CTitleScreen* Page() { return dynamic_cast<CTitleScreen*>(manager->GetCurrentPage()); }
    Point OnPage(int x, int y) {
        return app->GetMainFrame()->ScreenToClient(Page()->ClientToScreen(Point{x, y}));
    }
    void Click(int x, int y) {
        backend->Click(OnPage(x, y));
        Run(60);
    }
    void OpenTitlePage(int screen, const char* background) {
        testsupport::OpenPage<CScreen>(*manager, screen,
                                       [background] {
                                           auto* page = new CTitleScreen();
                                           if (background) page->SetBackground(background);
                                           return page;
                                       },
                                       {.fullPage = true});
        testsupport::DrainMessages(*app->GetMainFrame());
    }
    // Clicks a flag's middle on the page.
    void ClickFlag(int id) {
        const SelectableCountry& c = NewGameCountry(id);
        Click(c.flagX + 9, c.flagY + 7);
    }
    // The country page with nothing chosen on either map, then the flags of
    // `countries` on the Europe map, and OK.
    void ChooseCountriesAndPressOk(std::initializer_list<int> countries) {
        OpenTitlePage(79, "gfx\\backgrounds\\data selection2.bmp");
        Click(17 + 30, 518 + 12);  // Europe "None"
        Click(450, 100);           // the World tab
        Click(17 + 30, 518 + 12);  // World "None"
        Click(100, 100);           // the Europe tab
        for (int id : countries) ClickFlag(id);
        Click(644 + 60, 50 + 16);  // OK
    }

    HeadlessBackend* backend = nullptr;
    std::unique_ptr<CBrixholmApp> app;
    CScreenManager* manager = nullptr;
};

// The program-wide currency choice, put back as it was when a test ends.
struct KeepCurrency {
    uint8_t currency = g_bCurrency, exchange = g_nExchange;
    ~KeepCurrency() { g_bCurrency = currency, g_nExchange = exchange; }
};

class ManagerSetupTest : public NewGamePagesTest {
protected:
    // England and Scotland only, through the country page and the stages.
    void StartTwoCountryGame() {
        ChooseCountriesAndPressOk({55, 150});
        Run(200);
        ASSERT_EQ(g_nCurrentScreen, 97);
    }
    COptionScreen* Options() { return dynamic_cast<COptionScreen*>(manager->GetCurrentPage()); }
    std::function<void()> answerNotice;
    void Command(uint32_t id) {
        ASSERT_NE(Options(), nullptr);
        Options()->OnCommand(id, 0, nullptr);
        Run(60);
    }
    void TreeSelect(int level, const void* data) {
        TreeNotice n;
        n.level = level;
        n.data = reinterpret_cast<uintptr_t>(data);
        Options()->OnTreeSelect(&n);
    }
    // The first club of a country that is not `except`.
    int ClubOf(int countryId, int except = -1) {
        CWorldData* w = GetWorldData();
        for (int i = 0; i < w->GetClubList().GetSize(); ++i) {
            const CClub* c = w->GetClubList().GetAt(i);
            if (c && c->GetCountry() && c->GetCountry()->GetId() == countryId && i != except &&
                c->HasManager())
                return i;
        }
        return -1;
    }
    void MakeManager(const std::string& name, int age, int countryId, int club) {
        ASSERT_EQ(g_nCurrentScreen, 97);
        CWorldData* w = GetWorldData();
        Options()->FindEdit(21474)->SetText(name);
        Options()->GetAgeField().SetValue(age, false);
        TreeSelect(2, w->GetCountry(countryId));
        Command(21505);
        ASSERT_EQ(g_nCurrentScreen, 90);
        TreeSelect(4, w->GetClubList().GetAt(club));
        ASSERT_TRUE(Options()->FindButton(10192)->IsEnabled());
        Command(10192);
        ASSERT_EQ(g_nCurrentScreen, 61);
    }
};

}  // namespace newgametest
