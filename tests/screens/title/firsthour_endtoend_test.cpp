// The first hour of a new user, in the running program, with the mouse and
// the keyboard only: the intro clicked away, a new game of one country, a
// manager with a typed name at a club chosen in the tree, a look at each
// section's first page, Club Information following a rival picked in the
// tree, Next Day and Skip to the first match, the match
// watched with a substitution and a tactics change, its result, a bid for a
// player and his contract talks, a bid for one of the user's players turned
// down with a reason, the options changed and kept, save, quit, a second
// run of the program that loads the game and finds it as it was left.
// Every page on the road leaves a picture in first-hour-shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/msgformat.h"
#include "platform/profile.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/matchday/highscreen.h"
#include "screens/matchday/highscreen_texts.h"
#include "screens/options/optionscreen.h"
#include "screens/pages.h"
#include "screens/sectionhub.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "screens/squad/youthscreen.h"
#include "screens/title/titlescreen.h"
#include "shell/brixholmapp.h"
#include "shell/gameui/treewindow.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/soundengine.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/selectablecountries.h"
#include "soccerclasses/world/worlddata.h"
#include "support/player_page_button.h"
#include "support/test_env.h"
#include "support/ui_loop.h"
#include "ui/filedialogwnd.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"
#include "ui/xmenu.h"
#include "ui/xstatic.h"
#include "ui/xtoolbar.h"

#include "program_run.h"

using namespace platform::win;

namespace {

constexpr int kScotland = 150;
// The tool bar's buttons, by their place in the layout.
enum ToolButton {
    kManagerButton = 0,
    kSquadButton = 1,
    kClubButton = 2,
    kPlayerButton = 3,
    kFinanceButton = 4,
    kDisciplineButton = 8,
    kOptionsButton = 9,
    kNextDayButton = 13,
    kSkipButton = 14,
    kPlayMatchButton = 17,
};
constexpr uint32_t kFadeTick = 21453, kAmbientTick = 21454, kSaveGameButton = 29003;
constexpr int kStartPage = 96, kGameOptionsPage = 6, kNewspaperPage = 86;

// What must be the same after the load.
struct FirstHourGame {
    std::string manager, club, date;
    std::vector<int> squad;
    bool operator==(const FirstHourGame&) const = default;
};

// Clicks as a player clicks; a box is answered by the run's wish, and the
// pages the game works modally by the run.
class FirstHourRun : public testsupport::ProgramRun {
protected:
    FirstHourRun() : ProgramRun(Clicks::LikeAPlayer) { endWhenScriptDone = false; }
    void SetUp() override {
        ProgramRun::SetUp();
        std::filesystem::remove(platform::ProfilePath());
        std::filesystem::remove_all(ShotFolder());
    }
    void TearDown() override {
        StopProgram();
        // The options the run changed are not left to the tests after it.
        std::filesystem::remove(platform::ProfilePath());
        g_bFade = g_bAmbient = 1;
        ProgramRun::TearDown();
    }
    void IntroShown() override { Shot("intro"); }
    CWorldData& W() { return *GetWorldData(); }
    CHumanManager& User() { return *W().GetUser(0); }
    CClub& Club() { return *User().GetClub(); }
    static Point Middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    void ClickAt(Point inMain) { ProgramRun::ClickAt(inMain, 0); }
    void ClickControl(Window& w) { ClickAt(InMain(w, Middle(w.ClientRect()))); }
    CXButton* Button(uint32_t id) {
        CXButton* found = nullptr;
        std::function<void(Window*)> visit = [&](Window* parent) {
            for (Window* c : parent->Children()) {
                if (auto* b = dynamic_cast<CXButton*>(c); b && b->Id() == id && b->IsVisible()) found = b;
                if (!found) visit(c);
            }
        };
        if (Page()) visit(Page());
        return found;
    }
    void ClickButton(uint32_t id) {
        CXButton* b = Button(id);
        ASSERT_NE(b, nullptr) << "button " << id << " on page " << g_nCurrentScreen;
        ASSERT_TRUE(b->IsEnabled()) << "button " << id << " on page " << g_nCurrentScreen;
        ClickControl(*b);
    }
    void ClickToolBar(int button) {
        CXToolBar* bar = app->GetView()->GetToolBar();
        ASSERT_NE(bar->GetState(button), 0) << "tool bar button " << button << " is enabled on page " << g_nCurrentScreen;
        const Rect r = ToolBarLayout(app->GetView()->GetToolBarSet())[static_cast<size_t>(button)].rect;
        ClickAt(InMain(*bar, Middle(r)));
        Run(300);
    }
    // A shown control of the page over `r` (page coordinates), which would
    // hide what the page draws there.
    const Window* CoveringControl(const Rect& r) {
        for (const Window* c : Page()->Children())
            if (c->IsVisible() && !c->WindowRect().Intersect(r).IsEmpty()) return c;
        return nullptr;
    }
    static std::filesystem::path ShotFolder() { return testenv::BuildDir() / "first-hour-shots"; }
    void Shot(const std::string& name) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++shots);
        WriteShot(ShotFolder() / ("first-hour-" + std::string(number) + "-" + name + ".png"));
    }

    // A box is answered by the run's wish for it, else with its first
    // button (the wish returns -1 for a box it does not know).
    void AnswerBox(CUserMessageBoxDlg& box) override {
        int pick = boxWish ? boxWish(box.ShownText(), box.GetButtonLabels()) : -1;
        if (pick < 0) pick = 0;
        if (static_cast<size_t>(pick) < box.GetButtonRects().size()) {
            const Rect r = box.GetButtonRects()[static_cast<size_t>(pick)];
            backend->Click(InMain(box, {r.left + 20, r.top + 10}), MouseButton::Left, 10);
        } else {
            backend->Key(VK_RETURN, 10);
        }
    }
    // A menu is dismissed; a page the game works modally goes to the run's
    // wish, and one it does not know is noted and escaped.
    void AnswerOther() override {
        if (CXMenu::Tracking()) {
            backend->Key(VK_ESCAPE, 10);
        } else if (pageWish && pageWish()) {
            ++pagesWorked;
        } else {
            modalsLeft.push_back("page " + std::to_string(g_nCurrentScreen));
            backend->Key(VK_ESCAPE, 10);
        }
    }
    static int LabelIndex(const std::vector<std::string>& labels, const std::string& part) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    // Runs `step` on the UI thread once the input before it is handled and
    // no box is up.
    void Then(std::function<void()> step, int waits = 0) {
        backend->Call([this, step, waits] {
            if (dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow())) {
                if (waits < 40) Then(step, waits + 1);
                return;
            }
            step();
        }, kDoubleClickMs + 100);
    }
    CPlayerScreen* PlayerPage() { return dynamic_cast<CPlayerScreen*>(Page()); }
    // A press, moves and a release with the mouse, page coordinates.
    void DragPage(Point from, Point to) {
        const Point a = InMain(*Page(), from), b = InMain(*Page(), to);
        backend->MoveTo(a, kDoubleClickMs + 50);
        backend->Press(a, MouseButton::Left, 20);
        backend->MoveTo({(a.x + b.x) / 2, (a.y + b.y) / 2}, 30);
        backend->MoveTo(b, 30);
        backend->Release(b, MouseButton::Left, 30);
        Run(kDoubleClickMs + 100);
    }
    // Mends the team sheet the way he would when the day will not start
    // for a man who cannot play: on Team Selection each numbered man shown
    // as unavailable has his shirt parked in the holding area and dropped on
    // a fit man without a number, looked for on his position's list first.
    // Returns the shirts moved.
    int MendTeamSheet() {
        using Select = CSquadSelectScreen;
        ClickToolBar(kSquadButton);
        ClickPage(23 + 42, 378 + 42);
        auto* page = dynamic_cast<Select*>(Page());
        if (!page) {
            ADD_FAILURE() << "Team Selection, on page " << g_nCurrentScreen;
            return 0;
        }
        const int visibleRows = Select::kTableHeight / Select::kRowHeight;
        auto filterPoint = [](int filter) { return Point{23 + 32, 144 + 37 * filter + 15}; };
        auto rowPoint = [&](int row, int column) {
            const int shown = row - page->GetScrollBar().position;
            return Point{Select::kTableX + (column == 0 ? 11 : 60), Select::kTableTop + shown * Select::kRowHeight + 11};
        };
        auto shown = [&](int row) {
            const int r = row - page->GetScrollBar().position;
            return r >= 0 && r < visibleRows;
        };
        int moved = 0;
        for (int guard = 0; guard < Select::kShirts; ++guard) {
            // A numbered man who cannot play, on his position's list.
            const CPlayer* out = nullptr;
            for (int s = 0; s < kSquadSlots && !out; ++s) {
                const CPlayer* p = Club().PlayerInSlot(s);
                const int n = User().GetSelectedPlayer(s);
                if (p && n >= 1 && n <= 11 + page->GetSubstitutes() && !p->IsAvailable()) out = p;
            }
            if (!out) break;
            const int position = std::clamp(out->GetPosition(), 0, 3);
            ClickPage(filterPoint(position + 1).x, filterPoint(position + 1).y);
            int row = -1;
            for (size_t r = 0; r < page->GetRows().size(); ++r)
                if (Club().PlayerInSlot(page->GetRows()[r].slot) == out) row = static_cast<int>(r);
            if (row < 0 || !shown(row)) {
                ADD_FAILURE() << out->GetName() << " is not shown on his list";
                break;
            }
            const int number = page->GetRows()[size_t(row)].number;
            DragPage(rowPoint(row, 0), {Select::kHeldX + 10, Select::kHeldY + 10});
            if (page->GetHeldNumber() != number) {
                ADD_FAILURE() << out->GetName() << "'s shirt " << number << " was not parked";
                break;
            }
            bool dropped = false;
            for (int filter : {position + 1, 1, 2, 3, 4}) {
                if (dropped) break;
                ClickPage(filterPoint(filter).x, filterPoint(filter).y);
                for (size_t r = 0; r < page->GetRows().size() && !dropped; ++r) {
                    const Select::Row& candidate = page->GetRows()[r];
                    const CPlayer* p = Club().PlayerInSlot(candidate.slot);
                    if (candidate.number != Select::kNoNumber || !p || !p->IsAvailable() || !shown(int(r))) continue;
                    DragPage({Select::kHeldX + 10, Select::kHeldY + 10}, rowPoint(int(r), 1));
                    dropped = page->GetHeldNumber() == 0;
                }
            }
            if (!dropped) {
                ADD_FAILURE() << "no fit man without a number took shirt " << number;
                break;
            }
            ++moved;
        }
        Shot("team-mended");
        return moved;
    }
    // Clicks button `b` of the player page on display, from inside a modal loop.
    void PressPageButton(int b) {
        Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(Main(), PlayerPage(), b, at));
        backend->MoveTo(at, 20);
        backend->Click(at, MouseButton::Left, 20);
    }
    // A computer club's bid for one of the user's men: talks on the sale
    // page, "Money too Low" ticked and the offer rejected until the club
    // makes its last, which is rejected too.
    void WorkSalePage(CPlayerScreen* page) {
        SaleSeen sale;
        auto* man = static_cast<CPlayer*>(page->m_pSubject);
        sale.name = man ? man->GetName() : "";
        sale.index = man ? CClub::FindWorldIndex(*man) : -1;
        sale.firstBid = page->GetBid();
        sales.push_back(sale);
        Then([this] { Shot("sale"); PressPageButton(3); RejectOnce(); });
    }
    // The sale page, when a bid for one of his men has opened it, is worked
    // as above; false on any other page.
    bool WorkSalePageIfShown() {
        CPlayerScreen* page = PlayerPage();
        if (!page || page->GetPage() != CPlayerScreen::kSalePage) return false;
        WorkSalePage(page);
        return true;
    }
    void RejectOnce() {
        Then([this] {
            CPlayerScreen* page = PlayerPage();
            if (!page || page->GetPage() != CPlayerScreen::kSalePage) return;
            sales.back().reasonTicked = page->GetPageButton(3)->IsTicked();
            for (int b = 4; b < 7; ++b) sales.back().othersClear = sales.back().othersClear && !page->GetPageButton(b)->IsTicked();
            if (page->Decided()) {
                sales.back().replies = page->GetReplyLines();
                Shot("sale-refused");
                PressPageButton(0);  // "Exit Screen"
                return;
            }
            ++sales.back().rejections;
            PressPageButton(2);  // "Reject Offer"
            RejectOnce();
        });
    }

    bool PlaysToday() {
        CManager* m = User().GetManager();
        CFixtureInfo info;
        return m && m->FindMatchOn(W().GetMatchDay(), info);
    }
    FirstHourGame Game() {
        FirstHourGame g;
        g.manager = User().GetManager()->GetName();
        g.club = Club().GetName();
        W().GetMatchTime().GetDateText(g.date);
        for (int s = 0; s < kSquadSlots; ++s) g.squad.push_back(Club().GetPlayer(s) ? Club().GetPlayerId(s) : -1);
        return g;
    }

    std::function<int(const std::string&, const std::vector<std::string>&)> boxWish;
    std::function<bool()> pageWish;
    std::vector<std::string> modalsLeft;
    int pagesWorked = 0, shots = 0;
    struct SaleSeen {
        std::string name;
        int index = -1, rejections = 0;
        double firstBid = 0;
        bool reasonTicked = false, othersClear = true;
        std::vector<std::string> replies;
    };
    std::vector<SaleSeen> sales;
};

TEST_F(FirstHourRun, ANewUsersFirstHourPlaysCleanAndTheSavedGameComesBack) {
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Shot("title");

    // --- A new game of Scotland alone: "None" on both maps, then its flag.
    ASSERT_NO_FATAL_FAILURE(ChooseCountries({kScotland}));
    ASSERT_EQ(CTitleScreen::CountSelectedCountries(W()), 1);
    Shot("countries");
    ClickPage(644 + 60, 50 + 16);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, 97) << "the manager set-up";

    // --- The manager: a typed name, the nationality from the tree.
    TypeInto(21474, "Alec Dunmore");
    ASSERT_NO_FATAL_FAILURE(ClickTreeRow("Scotland"));
    EXPECT_EQ(Options()->FindEdit(21474)->GetText(), "Alec Dunmore");
    Shot("manager-setup");
    ClickButton(21505);
    ASSERT_EQ(g_nCurrentScreen, 90) << "the club choice";
    // The club: the first of the top division, from the tree.
    const CDivision* top = W().GetCountry(kScotland)->GetDivision(0);
    ASSERT_NE(top, nullptr);
    const std::string clubName = W().GetClub(top->GetFirstClub())->GetName();
    ASSERT_NO_FATAL_FAILURE(ClickTreeRow(clubName));
    Run(300);
    Shot("club-choice");
    EXPECT_TRUE(Page()->IsPicturePresent(kSlotKit)) << "the chosen club's kit";
    EXPECT_EQ(CoveringControl(PictureSlotRect(kSlotKit)), nullptr) << "the kit shows";
    ClickButton(10192);
    ASSERT_EQ(g_nCurrentScreen, 61);
    // His face beside his details, not under the list of managers.
    ASSERT_GT(Page()->GetOverlayCount(), 0) << "the face";
    for (int i = 0; i < Page()->GetOverlayCount(); ++i) {
        const OverlayBitmap* o = Page()->GetOverlay(i);
        ASSERT_NE(o, nullptr);
        const Rect r = Rect::XYWH(o->x, o->y, o->bitmap.GetWidth(), o->bitmap.GetHeight());
        const Window* over = CoveringControl(r);
        EXPECT_EQ(over, nullptr) << "face layer " << i << " lies under control " << (over ? over->Id() : 0);
    }
    Shot("managers");
    ClickButton(21510);
    Run(300);
    ASSERT_EQ(g_nCurrentScreen, kStartPage);
    Shot("start-page");
    ASSERT_EQ(Club().GetName(), clubName);
    EXPECT_EQ(User().GetManager()->GetName(), "Alec Dunmore");

    // A bid for one of his men is talked over on the sale page and turned
    // down; every other box takes its first button.
    boxWish = [&](const std::string& text, const std::vector<std::string>& labels) {
        if (text.find("put in a bid") != std::string::npos) return LabelIndex(labels, "egotiat");
        return -1;
    };
    pageWish = [&] { return WorkSalePageIfShown(); };

    // --- A look at each section's first page, from the tool bar.
    for (int b = kManagerButton; b <= kDisciplineButton; ++b) {
        SCOPED_TRACE(b);
        ClickToolBar(b);
        EXPECT_EQ(g_nCurrentScreen, 99 + b) << "section " << b << "'s hub";
        Shot("section-" + std::to_string(b));
        if (b != kFinanceButton) continue;
        // The Financial Director, first in his list, greets the new man on
        // the game's first day, whatever day of the week it is.
        auto* hub = dynamic_cast<CSectionHub*>(Page());
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hub->GetAdvisor(), nullptr);
        EXPECT_EQ(hub->GetAdvisor()->m_JobKind, 9) << "the Financial Director";
        EXPECT_EQ(hub->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(33296)});
    }

    // --- Club Information from the club section's first button, then a
    // rival picked in the navigator: the page follows him.
    ClickToolBar(kClubButton);
    ClickPage(23 + 42, 378 + 42);
    auto* information = dynamic_cast<CYouthScreen*>(Page());
    ASSERT_NE(information, nullptr) << "Club Information, on page " << g_nCurrentScreen;
    ASSERT_EQ(information->GetShownClub(), &Club());
    const CClub* rival = W().GetClub(top->GetFirstClub() + 1);
    ASSERT_NO_FATAL_FAILURE(ClickTreeRow(rival->GetName()));
    EXPECT_EQ(information->GetShownClub(), rival) << "the page follows the club picked";
    Shot("club-information-rival");

    // --- Next Day, then Skip to each next match date until the club plays.
    const int firstDay = W().GetMatchTime().GetDays();
    ClickToolBar(kNextDayButton);
    Run(500);
    EXPECT_GT(W().GetMatchTime().GetDays(), firstDay) << "Next Day moves the clock";
    Shot("next-day");
    for (int k = 0; k < 20 && !PlaysToday(); ++k) {
        const int before = W().GetMatchTime().GetDays();
        ClickToolBar(kSkipButton);
        Run(500);
        ASSERT_GT(W().GetMatchTime().GetDays(), before) << "Skip moves the clock";
    }
    ASSERT_TRUE(PlaysToday()) << "Skip reaches the club's first match day";
    Shot("match-day");
    ASSERT_TRUE(User().CheckTeamReady()) << "the club's team sheet is full";

    // --- Team Selection, from the squad section's first button: his own men
    // with their ratings, none shown as 0.
    ClickToolBar(kSquadButton);
    ClickPage(23 + 42, 378 + 42);
    auto* selection = dynamic_cast<CSquadSelectScreen*>(Page());
    ASSERT_NE(selection, nullptr) << "Team Selection, on page " << g_nCurrentScreen;
    Shot("team-selection");
    ASSERT_FALSE(selection->GetRows().empty());
    for (const CSquadSelectScreen::Row& row : selection->GetRows())
        EXPECT_NE(row.cells[2], "0") << row.cells[1] << " is rated 0";

    // --- The match, watched: the intro's "Proceed"; in play, a substitution
    // dragged from the bench onto a starter and the highest aggression on
    // the tactics section; then "Skip to the end", the result's three views
    // and "Proceed".
    CFixture *fixture = nullptr, *current = nullptr;
    int matchesShown = 0;
    std::array<bool, 2> laterProceeded{false, false};
    int side = -1, introClicks = 0, resultStep = 0, lastBanner = -1, aggression = -1;
    long ticks = 0;
    uint16_t offId = 0, onId = 0;
    bool subDone = false, tacticsOpen = false, skipped = false;
    std::array<int, 3> resultViews{-1, -1, -1};
    auto left = [&] { return side == 0 ? 0 : 575; };
    auto click = [&](CHighScreen& p, int x, int y) {
        const Point at = InMain(p, {x, y});
        backend->MoveTo(at, 10);
        backend->Click(at, MouseButton::Left, 20);
    };
    auto tick = [&](CHighScreen& p) {
        if (++ticks > 20000) {
            ADD_FAILURE() << "the match did not end";
            p.GetMatchPlay()->SetState(CMatchPlay::kLeft);
            return;
        }
        CMatchPlay& e = *p.GetMatchPlay();
        if (e.GetFixture() != current) {
            current = e.GetFixture();
            ++matchesShown;
            if (!fixture) fixture = current;
            side = e.GetManagerKind(0) == 1 ? 0 : 1;
        }
        if (current != fixture) {
            // A later match: "Proceed", "Skip to the end", "Proceed".
            if (p.m_nMode == 0 || p.m_nMode == 2) {
                if (!laterProceeded[p.m_nMode / 2]) click(p, 610 + 72, 477 + 10);
                laterProceeded[p.m_nMode / 2] = true;
                return;
            }
            laterProceeded = {false, false};
            if (p.m_bPaused && p.m_nMatchState != lastBanner) {
                lastBanner = p.m_nMatchState;
                if (p.m_nMatchState == kBannerHalfTime || p.m_nMatchState == kBannerFullTime) click(p, 25, 96);
                else backend->Key(VK_SPACE);
                return;
            }
            if (!p.m_bPaused) lastBanner = -1;
            if (!p.m_bPaused && !p.m_nFastPlay && !p.m_nFinished && (p.m_nPhase == 1 || p.m_nPhase == 3)) click(p, 25, 148);
            return;
        }
        if (p.m_nMode == 0) {
            if (introClicks++ == 0) {
                Shot("match-intro");
                click(p, 610 + 72, 477 + 10);  // "Proceed"
            }
            return;
        }
        if (p.m_nMode == 2) {
            if (resultStep < 3) {
                if (resultStep > 0) resultViews[static_cast<size_t>(resultStep - 1)] = p.m_nView;
                static constexpr int kViewX[3] = {298, 454, 138};
                Shot("match-result-" + std::to_string(resultStep));
                click(p, kViewX[resultStep] + 72, 477 + 10);
            } else if (resultStep == 3) {
                resultViews[2] = p.m_nView;
                click(p, 610 + 72, 477 + 10);
            }
            ++resultStep;
            return;
        }
        if (p.m_bChoosing) {
            // A penalty for his side: the first fit starter from row 10 up,
            // then "Take Penalty".
            if (p.ChoosingSide() != side) return;
            const size_t sd = static_cast<size_t>(side);
            int want = -1;
            for (int r = 10; r >= 1 && want < 0; --r) {
                bool chosen = false;
                for (int k = 0; k < p.m_nTakersChosen; ++k) chosen = chosen || p.m_Takers[static_cast<size_t>(k)].player == r;
                if (e.CanPlayerContinue(side, r) && (p.m_nChoiceState == 0 || !chosen)) want = r;
            }
            if (want < 0) return;
            if (p.m_nPanelView[sd] == 0) {
                click(p, left() + 100, 225 + 36 + 17 * want + 8);
            } else if (p.m_nCardPlayer[sd] != want) {
                click(p, left() + 100, 225 + 100);
            } else {
                const SurfaceButton& b = p.m_CardButtons[sd][2];
                click(p, left() + b.x + 20, 225 + b.y + 8);
            }
            return;
        }
        if (p.m_bPaused && p.m_nMatchState != lastBanner) {
            lastBanner = p.m_nMatchState;
            if (p.m_nMatchState == kBannerHalfTime || p.m_nMatchState == kBannerFullTime)
                click(p, 25, 96);  // the run button
            else
                backend->Key(VK_SPACE);
            return;
        }
        if (!p.m_bPaused) lastBanner = -1;
        if (p.m_bPaused || (p.m_nPhase != 1 && p.m_nPhase != 3) || p.m_nFinished || p.m_nFastPlay) return;
        if (e.GetMinute() < 5) return;
        const size_t sd = static_cast<size_t>(side);
        if (!subDone) {
            if (p.m_nPanelView[sd] != 0) {
                click(p, left() + 100, 225 + 200);
                return;
            }
            // The first man on the bench onto the number 6.
            offId = Club().GetPlayerId(5);
            onId = Club().GetPlayerId(11);
            const Point from = InMain(p, {left() + 100, 225 + 36 + 17 * 11 + 8});
            const Point to = InMain(p, {left() + 100, 225 + 36 + 17 * 5 + 8});
            backend->MoveTo(from, 10);
            backend->Press(from);
            backend->MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
            backend->MoveTo(to);
            backend->Release(to);
            subDone = true;
            return;
        }
        if (!tacticsOpen) {
            click(p, 210 + (274 + 318) / 2, 493 + 20);  // the strip's "Tactics"
            tacticsOpen = true;
            return;
        }
        if (aggression < 0) {
            if (p.m_nSection != 6) return;
            const SurfaceButton& b = highscreen::g_LevelButtons[4];
            click(p, 210 + b.x + 6, 225 + b.y + 6);  // the highest aggression
            aggression = 0;
            return;
        }
        if (aggression == 0) {
            aggression = side == 0 ? e.GetHomeAggression() : e.GetAwayAggression();
            Shot("match-changed");
            return;
        }
        if (!skipped) {
            click(p, 25, 148);  // "Skip to the end"
            skipped = true;
        }
    };
    backend->SetTimerAction([&](uint32_t, uint32_t id) {
        auto* p = dynamic_cast<CHighScreen*>(Page());
        if (p && id == p->GetTimerId() && id != 0 && p->GetMatchPlay()->GetState() < CMatchPlay::kLeft) tick(*p);
    });
    ClickToolBar(kPlayMatchButton);
    ASSERT_NE(fixture, nullptr) << "the match was played on the match page";
    EXPECT_EQ(resultViews, (std::array<int, 3>{1, 2, 0})) << "scores, statistics, the result";
    EXPECT_TRUE(skipped);
    EXPECT_EQ(aggression, 9) << "the highest aggression reached the match";
    // His own substitution is the first; skipped to the end, the match may
    // bring on another man for one hurt.
    EXPECT_GE(side == 0 ? W().GetMatchPlay()->GetHomeSubstitutesUsed() : W().GetMatchPlay()->GetAwaySubstitutesUsed(), 1);
    std::string subLine;
    if (side == 0) W().GetMatchPlay()->GetHomeSubstitutionText(subLine, 0);
    else W().GetMatchPlay()->GetAwaySubstitutionText(subLine, 0);
    EXPECT_NE(subLine.find(W().GetPlayer(onId)->GetName()), std::string::npos) << subLine;
    EXPECT_NE(subLine.find(W().GetPlayer(offId)->GetName()), std::string::npos) << subLine;
    EXPECT_TRUE(fixture->HasBeenPrepared()) << "the result stands";
    EXPECT_EQ(g_nCurrentScreen, kNewspaperPage) << "the day ends on the newspaper";
    Shot("after-match");

    // --- A bid: the transfer list from the player section's first page, a
    // listed man of a computer club the budget can pay, "Buy", the
    // purchase page's "Make Offer" at the asking price.
    ClickToolBar(kPlayerButton);
    ASSERT_NE(PlayerPage(), nullptr);
    ClickControl(*PlayerPage()->GetPageButton(0));
    ASSERT_NE(PlayerPage(), nullptr);
    ASSERT_EQ(PlayerPage()->GetPage(), CPlayerScreen::kTransferListPage);
    Shot("transfer-list");
    CPlayer* bought = nullptr;
    for (int row = 0; row < PlayerPage()->GetPageList(0)->GetRowCount() && !bought; ++row) {
        CListControl* list = PlayerPage()->GetPageList(0);
        auto* p = reinterpret_cast<CPlayer*>(list->GetItemData(row));
        if (!p || !p->IsListed() || p->IsOnLoan() || !p->IsWillingToMove()) continue;
        CClub* seller = p->GetClub();
        if (!seller || seller->IsHumanManaged() || seller->CountAvailablePlayers() <= 18) continue;
        if (seller->CountAvailableInPosition(p->GetPosition()) <= CClub::GetMinPlayersInPosition(p->GetPosition())) continue;
        if (!p->GetRefusalText(Club(), false).IsAccepted()) continue;
        if (p->GetAskingPrice(*seller->GetCountry()) > Club().GetTransferBudget()) continue;
        // The row clicked where it shows.
        list->SetTopRow(row);
        Run(50);
        const Rect r = list->WindowRect();
        std::optional<Point> at;
        for (int y = r.top; y < r.bottom && !at; ++y)
            if (PlayerPage()->HitTestListRow(r.left + 40, y) == row) at = Point{r.left + 40, y + 3};
        ASSERT_TRUE(at) << "row " << row << " shows";
        ClickPage(at->x, at->y);
        ClickControl(*PlayerPage()->GetPageButton(CPlayerScreen::kBuyButton));
        ClickControl(*PlayerPage()->GetPageButton(CPlayerScreen::kBuyButton));
        ASSERT_EQ(PlayerPage()->GetPage(), CPlayerScreen::kPurchasePage);
        ASSERT_EQ(PlayerPage()->m_pSubject, p);
        ClickControl(*PlayerPage()->GetPageButton(1));  // "Make Offer"
        Shot("purchase");
        if (PlayerPage()->DealAgreed()) {
            bought = p;
            ClickControl(*PlayerPage()->GetPageButton(1));  // "Exit Screen"
            break;
        }
        // Turned down: "Break Off Deal" goes back to the list (the page
        // keeps the tool bar off while the talks stand).
        ClickControl(*PlayerPage()->GetPageButton(0));
        ASSERT_EQ(PlayerPage()->GetPage(), CPlayerScreen::kTransferListPage);
    }
    ASSERT_NE(bought, nullptr) << "no seller took the asking price";
    ASSERT_EQ(User().GetNegotiations().GetSize(), 1);

    // --- His contract talks: the day step asks, the contract page opens,
    // "Make Offer" on his demands, "Exit Screen".
    int contractPages = 0, contractYears = 0;
    std::vector<std::string> contractReplies;
    boxWish = [&](const std::string& text, const std::vector<std::string>& labels) {
        if (text.find("put in a bid") != std::string::npos) return LabelIndex(labels, "egotiat");
        if (text.find(bought->GetName()) != std::string::npos && text.find("contract") != std::string::npos)
            return std::max(0, LabelIndex(labels, "egotiat"));
        return -1;
    };
    pageWish = [&] {
        if (WorkSalePageIfShown()) return true;
        CPlayerScreen* page = PlayerPage();
        if (page && page->GetPage() == CPlayerScreen::kContractPage && page->m_pSubject == bought) {
            ++contractPages;
            Then([&] {
                Shot("contract");
                contractYears = PlayerPage()->GetDemands().m_Years;
                PressPageButton(1);  // "Make Offer" on his demands
                Then([&] {
                    contractReplies = PlayerPage()->GetReplyLines();
                    Shot("contract-agreed");
                    PressPageButton(1);  // "Exit Screen"
                });
            });
            return true;
        }
        return false;
    };
    // The talks may wait some days, and a computer club's bid for one of his
    // men comes about once in ten days, from a club whose level fits the
    // man: Next Day until both have come, at most eight weeks by the clock
    // (of 300 season starts measured, one in eight had no bid by the fourth
    // week, none by the ninth). A
    // match day that will not start for a man of his who cannot play (sent
    // off in the match, say) is answered as he would: the team sheet mended,
    // then Next Day again.
    int mended = 0, presses = 0;
    const int talksFrom = W().GetMatchTime().GetDays();
    for (; presses < 80 && (contractPages == 0 || sales.empty()) && W().GetMatchTime().GetDays() - talksFrom < 56;
         ++presses) {
        const int before = W().GetMatchTime().GetDays();
        ClickToolBar(kNextDayButton);
        if (contractPages > 0 || W().GetMatchTime().GetDays() > before) continue;
        ASSERT_LT(mended, 2) << "the day still will not start: " << (boxesSeen.empty() ? "" : boxesSeen.back());
        ASSERT_GT(MendTeamSheet(), 0) << "the day will not start: " << (boxesSeen.empty() ? "" : boxesSeen.back());
        ++mended;
    }
    ASSERT_EQ(contractPages, 1) << "the contract page opened once";
    EXPECT_EQ(bought->GetClub(), &Club()) << "he signed";
    EXPECT_GE(Club().FindSlotOfPlayer(static_cast<uint16_t>(CClub::FindWorldIndex(*bought))), 0);
    EXPECT_NE(std::find(contractReplies.begin(), contractReplies.end(),
                        platform::FormatMessageId(26, {bought->GetName(), contractYears, Club().GetName()})),
              contractReplies.end());
    EXPECT_GE(matchesShown, 1);

    // Every bid for his men was talked over with "Money too Low" ticked and
    // alone, turned down, and the man stayed.
    ASSERT_FALSE(sales.empty()) << "no computer club bid for one of his men";
    for (const SaleSeen& sale : sales) {
        SCOPED_TRACE(sale.name);
        EXPECT_TRUE(sale.reasonTicked) << "the reason's radio is ticked";
        EXPECT_TRUE(sale.othersClear) << "the other reasons are clear";
        EXPECT_GE(sale.rejections, 1);
        EXPECT_FALSE(sale.replies.empty());
        const CPlayer* man = W().GetPlayer(sale.index);
        ASSERT_NE(man, nullptr);
        EXPECT_EQ(man->GetClub(), &Club()) << "he stayed";
    }

    // --- The options: Screen Fades and Ambient Sounds cleared; the game
    // saved under a typed name, which goes back to the page before; the
    // profile keeps the choice.
    ClickToolBar(kOptionsButton);
    ASSERT_EQ(g_nCurrentScreen, kGameOptionsPage);
    for (uint32_t tick : {kFadeTick, kAmbientTick}) {
        ASSERT_NE(Button(tick), nullptr);
        ASSERT_TRUE(Button(tick)->IsTicked()) << tick << " starts ticked";
        ClickButton(tick);
        EXPECT_FALSE(Button(tick)->IsTicked()) << tick << " clears";
    }
    EXPECT_EQ(g_bFade, 0);
    EXPECT_EQ(g_bAmbient, 0);
    Shot("options");
    fileAnswer.emplace("firsthour", true);
    ClickButton(kSaveGameButton);
    Run(500);
    EXPECT_FALSE(fileAnswer) << "the save asked for a file";
    const std::filesystem::path saved = dialogFolder / "firsthour.qzs";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(g_nCurrentScreen, kNewspaperPage) << "the save goes back to the page before the options";
    const FirstHourGame savedGame = Game();
    const platform::IniFile profile = platform::IniFile::Load(platform::ProfilePath());
    EXPECT_EQ(profile.Get("Options", "Fade"), std::optional<std::string>("0"));
    EXPECT_EQ(profile.Get("Options", "Ambient"), std::optional<std::string>("0"));
    EXPECT_EQ(profile.Get("Options", "Sfx"), std::optional<std::string>("1"));

    // --- Quit: the window closed and the question answered "Yes".
    boxesSeen.clear();
    backend->Close(10);
    Ui::Get().Run();
    ASSERT_FALSE(Main().IsAlive()) << "the program quit";
    ASSERT_FALSE(boxesSeen.empty());
    EXPECT_EQ(boxesSeen.back(), "Are you sure you wish to quit this game?");
    StopProgram();

    // --- A second run: the options as they were left, the game loaded from
    // the title page and found as it was saved.
    ResetGameFlags();
    g_SetupState = SetupState{};
    g_bFade = g_bAmbient = 1;
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_EQ(g_bFade, 0) << "read from the profile";
    EXPECT_EQ(g_bAmbient, 0);
    fileAnswer.emplace("firsthour.qzs", false);
    ClickPage(600, 130);  // "Load Game"
    Run(1500);
    EXPECT_FALSE(fileAnswer) << "the load asked for its file";
    ASSERT_EQ(g_nCurrentScreen, kStartPage) << "the loaded game opens on the start page";
    Shot("loaded");
    EXPECT_EQ(Game(), savedGame);
    EXPECT_EQ(Game().manager, "Alec Dunmore");
    EXPECT_EQ(Game().club, clubName);
    EXPECT_GE(std::count_if(savedGame.squad.begin(), savedGame.squad.end(), [](int id) { return id >= 0; }), 16);
    ClickToolBar(kOptionsButton);
    ASSERT_EQ(g_nCurrentScreen, kGameOptionsPage);
    EXPECT_FALSE(Button(kFadeTick)->IsTicked()) << "the options page shows the kept choice";
    EXPECT_FALSE(Button(kAmbientTick)->IsTicked());
    Shot("options-kept");
    EXPECT_TRUE(modalsLeft.empty()) << "pages the run did not expect: " << ::testing::PrintToString(modalsLeft);
}

}  // namespace
