// F1 on every page a player reaches opens a help topic of that page's own,
// never the general topic that says "Press F1 on any page for help on that
// page". Each page of the screen table is named below once: opened the way
// the game opens it (its command, its section's class, a person's page of
// each kind, a negotiation in each mode, a tab pressed) and F1 pressed as
// a key; or one of the title, set-up and options pages the game gives the
// general topic, whose text then speaks of it; or the match-day page, whose
// six views are pressed in its own tests; or a row no player reaches. A new
// page that is none of these fails here until it has its place and topic.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/trainscreen.h"
#include "shell/helpcontext.h"
#include "shell/helpwindow.h"
#include "shell/screentables.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "support/human_game_app.h"
#include "support/open_page.h"

namespace {

using namespace platform::win;

// How a page is reached.
enum class Way {
    Command,      // its menu or tool-bar command
    Class,        // its section's page class, as a hub's button opens it
    Person,       // a person's page, of the list kind `value`
    Negotiation,  // the purchase page, a loan when `value` is 1
    Sale,         // the sale page, a bid for the human manager's player
    Contract,     // contract talks with the human manager's player
    TrainingTab,  // Training, tab `value` pressed
};

struct PressedPage {
    int screen;
    Way way;
    int value;
    const char* name;
};

// Pages opened in a running game and F1 pressed on them.
const PressedPage kPressed[] = {
    {1, Way::Command, 0, "Cup Schedule"},
    {2, Way::Command, 0, "Cup Fixtures"},
    {4, Way::Command, 0, "Team Selection"},
    {7, Way::Command, 0, "Payroll"},
    {8, Way::Command, 0, "Manager Ratings"},
    {9, Way::Command, 0, "Club Information"},
    {10, Way::Command, 0, "League Messages"},
    {13, Way::Command, 0, "Club Messages"},
    {16, Way::Class, 0, "Match Summary"},
    {17, Way::Command, 0, "League Schedule"},
    {18, Way::Command, 0, "League Fixtures"},
    {21, Way::Command, 0, "Manager Funding"},
    {22, Way::Negotiation, 0, "Player Purchase Negotiations"},
    {22, Way::Negotiation, 1, "Loan Negotiations"},
    {23, Way::Sale, 0, "Player Sale Negotiations"},
    {24, Way::Command, 0, "Club Transfers"},
    {25, Way::Command, 0, "Accounts"},
    {26, Way::Command, 0, "Tactics Editor"},
    {28, Way::Command, 0, "Attendance Graph"},
    {32, Way::Command, 0, "Leading Goal Scorers"},
    {33, Way::Command, 0, "League Graph"},
    {34, Way::Command, 0, "Stadium Development"},
    {35, Way::TrainingTab, CTrainScreen::kSchedule, "Training: Schedule"},
    {35, Way::TrainingTab, CTrainScreen::kIndividual, "Training: Individual Training"},
    {35, Way::TrainingTab, CTrainScreen::kTeam, "Training: Team Training"},
    {36, Way::Command, 0, "Physio"},
    {37, Way::Command, 0, "Scouts"},
    {38, Way::Command, 0, "Job Centre"},
    {40, Way::Command, 0, "Youth Squad"},
    {42, Way::Command, 0, "Average Gates"},
    {43, Way::Command, 0, "Club Discipline"},
    {45, Way::Command, 0, "Manager of the Month"},
    {47, Way::Command, 0, "Transfer List"},
    {49, Way::Command, 0, "League Table"},
    {53, Way::Command, 0, "Friendlies"},
    {60, Way::Person, kPersonListPlayers, "a player's page"},
    {60, Way::Person, kPersonListStaff, "Employee Information"},
    {60, Way::Person, kPersonListStaffMarket, "a job seeker's page"},
    {60, Way::Person, kPersonListYouths, "a youth's page"},
    {60, Way::Person, kPersonListYouthMarket, "a youth on the market"},
    {60, Way::Person, kPersonListReferees, "a referee's page"},
    {62, Way::Contract, 0, "Contract Negotiations"},
    {70, Way::Command, 0, "Manager Honours"},
    {71, Way::Command, 0, "Club Honours"},
    {72, Way::Command, 0, "Kit Editor"},
    {73, Way::Class, 0, "Next 7 Day Fixtures"},
    {75, Way::Command, 0, "Cup Route"},
    {77, Way::Command, 0, "Highest Gates"},
    {78, Way::Command, 0, "Man of the Match"},
    {80, Way::Command, 0, "Youth Training"},
    {84, Way::Command, 0, "Player Discipline"},
    {86, Way::Command, 0, "Newspaper"},
    {87, Way::Command, 0, "Referee Tables"},
    {88, Way::Command, 0, "Referee Information"},
    {92, Way::Command, 0, "Successive Wins"},
    {95, Way::Command, 0, "Manager Profile"},
    {99, Way::Command, 0, "Manager Screens"},
    {100, Way::Command, 0, "Squad Screens"},
    {101, Way::Command, 0, "Club Screens"},
    {102, Way::Command, 0, "Player Screens"},
    {103, Way::Command, 0, "Financial Screens"},
    {104, Way::Command, 0, "Fixture Screens"},
    {105, Way::Command, 0, "Information Screens"},
    {106, Way::Command, 0, "News Screens"},
    {107, Way::Command, 0, "Discipline Screens"},
    {109, Way::Class, 0, "Stand Development"},
    {110, Way::Class, 0, "View Stadium"},
    {113, Way::Command, 0, "Accounts Chart"},
    {116, Way::Command, 0, "Manager Vacancies"},
    {117, Way::Command, 0, "Transfer Negotiations"},
    {118, Way::Command, 0, "Match Results"},
    {119, Way::Command, 0, "Cup & League Information"},
};

// The title, set-up and options pages, and the processing page between
// days: the game gives them the general topic, which speaks of each.
struct GeneralPage {
    int screen;
    const char* words;  // what the general topic says of it
};
const GeneralPage kGeneral[] = {
    {6, "Save Game"},         {59, "Credits"},         {61, "add up to eight managers"},
    {79, "country page"},     {90, "club choice"},     {91, "title page"},
    {96, "The tool bar"},     {97, "make your manager"}, {98, "Options"},
    {111, "Manager Selection"}, {114, "shows how far"},
    {115, "title page"},
};

// The match-day page, whose topics by the page's state are pressed in the
// match-day tests, and the page that reads the football data for a new
// game, pressed in the title tests: here each has its topic.
const int kMatchDay = 64, kInitialise = 112;

// Rows of the screen table no player meets: rows no command or page opens
// (copies of other pages' rows, Ticket Prices, Past Winners, League
// Results, Past Meeting Results, Language Selection), and the rows whose
// commands (19441, 32800, 32807, 32808) no menu, button or page sends
// (Scenario Results, Youth Team Coach, Player Transfer History and an
// empty Employee Information row).
const std::set<int> kNotReached = {0,  3,  5,  11, 12, 14, 15, 19, 20, 27, 29, 30, 31, 39, 41, 44, 46, 48, 50, 51,
                                   52, 54, 55, 56, 57, 58, 63, 65, 66, 67, 68, 69, 74, 76, 81, 82, 83, 85, 89, 93,
                                   94, 108};

class HelpOnEveryPage : public testsupport::HumanGameApp {
protected:
    void SetUp() override {
        HumanGameApp::SetUp();
        if (HasFatalFailure()) return;
        World().GetUser(0)->NewContacts(*club);
    }

    CPlayer* OwnPlayer() { return club->GetPlayer(0); }
    CPlayer* OtherPlayer() {
        CWorldData& w = World();
        for (int i = 0; i < w.GetClubList().GetSize(); ++i) {
            CClub* c = w.GetClubList().GetAt(i);
            if (c && c != club && c->GetPlayer(0)) return c->GetPlayer(0);
        }
        return nullptr;
    }
    // The first person of the kind, one put on the market when it is empty.
    void* PersonOf(int kind) {
        CCountry* country = World().GetCurrentCountry();
        if (kind == kPersonListStaffMarket && country && country->GetStaffMarket()->GetSize() == 0) {
            CBasicEmployee e;
            e.m_JobKind = CBasicEmployee::kScout;
            e.m_Ability = 50;
            e.Person().Set("M", "Seeker", 40, 1);
            country->GetStaffMarket()->AddCopy(e);
        }
        if ((kind == kPersonListYouths || kind == kPersonListYouthMarket) && country) {
            // The markets fill week by week; a youth of the club comes from there.
            for (int week = 0; week < 10 && country->GetYouthMarket()->GetSize() == 0; ++week)
                country->UpdateStaffLists(*World().GetPopularity(0), 0, *club);
            if (kind == kPersonListYouths && club->Youths().GetSize() == 0 && country->GetYouthMarket()->GetSize())
                club->Youths().Add(std::make_unique<CYouth>(*country->GetYouthMarket()->GetAt(0)));
        }
        switch (kind) {
            case kPersonListPlayers: return OwnPlayer();
            case kPersonListStaff: return club->Staff().GetSize() ? club->Staff().GetAt(0) : nullptr;
            case kPersonListStaffMarket:
                return country && country->GetStaffMarket()->GetSize() ? country->GetStaffMarket()->GetAt(0) : nullptr;
            case kPersonListYouths: return club->Youths().GetSize() ? club->Youths().GetAt(0) : nullptr;
            case kPersonListYouthMarket:
                return country && country->GetYouthMarket()->GetSize() ? country->GetYouthMarket()->GetAt(0) : nullptr;
            case kPersonListReferees: return World().GetReferee(0);
            default: return nullptr;
        }
    }
    CScreen* OpenPlayerPage(int screen, const PersonPageParams& params) {
        testsupport::OpenPage<CScreen>(
            *manager, screen,
            [&] {
                CScreen* page = MakePage(PageClass::Player);
                page->SetPageParams(params);
                return page;
            },
            {});
        Drain();
        return manager->GetCurrentPage();
    }

    // The command of a page: the hubs' tool-bar buttons, Manager Profile's
    // menu item (the history knows no command for it), the others' rows.
    static uint32_t CommandFor(int screen) {
        if (screen >= 99 && screen <= 107) return static_cast<uint32_t>(19410 + (screen - 99));
        if (screen == 95) return 32795;
        return static_cast<uint32_t>(CScreenManager::GetCommandForScreen(screen));
    }

    // The class of a page a hub's button or another page opens.
    static PageClass ClassOf(int screen) {
        switch (screen) {
            case 16: return PageClass::Info;
            case 73: return PageClass::Fixture;
            default: return PageClass::Stadium;  // 109, 110
        }
    }

    // Opens the page; false when the game did not.
    bool Reach(const PressedPage& p) {
        Command(19410);
        view->SetAllToolBarButtons(true);
        switch (p.way) {
            case Way::Command:
                Command(CommandFor(p.screen));
                break;
            case Way::Class:
                Open<CScreen>(ClassOf(p.screen), p.screen);
                break;
            case Way::Person: {
                void* who = PersonOf(p.value);
                if (!who) return false;
                manager->OpenPersonPage(reinterpret_cast<intptr_t>(who), p.value);
                break;
            }
            case Way::Negotiation: {
                PersonPageParams params;
                params.subject = OtherPlayer();
                params.loan = static_cast<uint8_t>(p.value);
                OpenPlayerPage(p.screen, params);
                break;
            }
            case Way::Sale:
                manager->OpenScreenById(23, reinterpret_cast<intptr_t>(OwnPlayer()), MoneyWord(500000.0), 0,
                                        World().GetClubList().GetIndex(OtherPlayer()->GetClub()));
                break;
            case Way::Contract:
                manager->OpenScreenById(62, reinterpret_cast<intptr_t>(OwnPlayer()), MoneyWord(0.0), 0, 0);
                break;
            case Way::TrainingTab: {
                Command(static_cast<uint32_t>(CScreenManager::GetCommandForScreen(p.screen)));
                Run(300);
                auto* train = dynamic_cast<CTrainScreen*>(manager->GetCurrentPage());
                if (!train) return false;
                static constexpr Point kTabs[3] = {{100, 121}, {300, 121}, {490, 121}};
                const Point at = ToMain(kTabs[p.value]);
                backend->MoveTo(at, 20);
                backend->Click(at, MouseButton::Left, 20);
                Run(600);
                if (train->GetTab() != p.value) return false;
                break;
            }
        }
        Run(300);
        return g_nCurrentScreen == p.screen && manager->GetCurrentPage();
    }

    // F1 pressed on the page: the context asked for and the title of the
    // help window that stood.
    std::pair<uint32_t, std::string> PressF1() {
        const size_t before = HelpRequests().size();
        std::string shown;
        answerKey = VK_SHIFT;  // the help stands until Escape below
        backend->Key(VK_F1, 20);
        backend->Call(
            [&] {
                if (auto* help = dynamic_cast<CHelpWindow*>(Ui::Get().GetActiveWindow())) shown = help->Caption();
            },
            300);
        backend->Key(VK_ESCAPE, 100);
        Run(800);
        answerKey = VK_ESCAPE;
        if (HelpRequests().size() != before + 1) return {0, shown};
        return {HelpRequests().back(), shown};
    }
};

// Every row of the screen table has its place above, once.
TEST(HelpOnEveryPageTable, EveryPageOfTheScreenTableIsNamedOnce) {
    std::multiset<int> named;
    for (const PressedPage& p : kPressed) named.insert(p.screen);
    std::set<int> once(named.begin(), named.end());
    for (const GeneralPage& g : kGeneral) {
        EXPECT_EQ(once.count(g.screen), 0u) << g.screen;
        once.insert(g.screen);
    }
    for (int s : kNotReached) {
        EXPECT_EQ(once.count(s), 0u) << s;
        once.insert(s);
    }
    for (int s : {kMatchDay, kInitialise}) {
        EXPECT_EQ(once.count(s), 0u) << s;
        once.insert(s);
    }
    for (int s = 0; s < screentables::kPageCount; ++s) EXPECT_EQ(once.count(s), 1u) << "page " << s << " has no place";
    EXPECT_EQ(static_cast<int>(once.size()), screentables::kPageCount);
}

// The general topic speaks of each page that opens it.
TEST(HelpOnEveryPageTable, TheGeneralTopicSpeaksOfThePagesThatOpenIt) {
    const HelpTopic& general = HelpTopicFor(1);
    for (const GeneralPage& g : kGeneral) {
        SCOPED_TRACE(g.screen);
        HelpModes none;
        EXPECT_EQ(HelpContextFor(g.screen, none), 1);
        EXPECT_NE(general.text.find(g.words), std::string::npos) << g.words;
    }
}

// The match-day page's topics, by the page's state, and the initialising
// page's.
TEST(HelpOnEveryPageTable, TheMatchDayAndInitialisingPagesHaveTheirTopics) {
    HelpModes initialising;
    initialising.titleFlag = 1;
    EXPECT_EQ(HelpTopics().count(HelpContextFor(kInitialise, initialising)), 1u);
    for (int a : {0, 1, 2})
        for (int b : {0, 1, 2, 3}) {
            HelpModes modes;
            modes.matchStateA = a;
            modes.matchStateB = b;
            const int context = HelpContextFor(kMatchDay, modes);
            EXPECT_NE(context, 1);
            EXPECT_EQ(HelpTopics().count(context), 1u) << "context " << context;
        }
}

TEST_F(HelpOnEveryPage, F1OnEveryPageAPlayerReachesOpensItsOwnTopic) {
    for (const PressedPage& p : kPressed) {
        SCOPED_TRACE(testing::Message() << "page " << p.screen << " (" << p.name << ")");
        if (!Reach(p)) {
            ADD_FAILURE() << "the page did not open";
            continue;
        }
        const auto [context, shown] = PressF1();
        EXPECT_NE(context, 0u) << "F1 asked for no help";
        EXPECT_NE(context, 1u) << "the general topic";
        EXPECT_EQ(HelpTopics().count(static_cast<int>(context)), 1u) << "no topic for context " << context;
        EXPECT_EQ(shown, HelpTopicFor(static_cast<int>(context)).title) << "the help window shows the topic";
        EXPECT_NE(shown, HelpTopicFor(1).title);
    }
}

}  // namespace
