// The boxes a manager meets in the running program over real days: a box
// about one of his men shows that man's face, and the day's questions and
// warnings come again only when something they are about has changed, a save
// and a load included; a man listed or released from his own page is asked
// about and shown as what he has become. The manager joins his club as a new
// game's manager does; days move on with the tool bar's button; every box is
// answered by its key or a click on its button, and the game's file dialog
// by a typed name or a click on its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/png.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/options/optionscreen.h"
#include "screens/pages.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squadselectscreen.h"
#include "shell/faces/photofit.h"
#include "shell/gameui/usermessagebox.h"
#include "shell/screenglobals.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/person.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "ui/filedialogwnd.h"
#include "ui/listcontrol.h"
#include "ui/xstatic.h"
#include "support/app_fixture.h"
#include "support/game_driver.h"
#include "support/own_mans_page.h"
#include "support/player_page_button.h"
#include "support/scripted_match_driver.h"
#include "support/test_env.h"
#include "support/ui_loop.h"

using namespace platform::win;

namespace {

constexpr uint8_t kPlayerBoxesScotland = 150;
constexpr uint32_t kPlayerBoxesHalfWeekButton = 19423, kPlayerBoxesPlayerHub = 19413, kPlayerBoxesOptions = 19419,
                   kPlayerBoxesSave = 19421;
// Game Options' Load button.
constexpr uint32_t kPlayerBoxesLoadButton = 29002;
// The box's button that opens the contract talks.
constexpr unsigned kPlayerBoxesNegotiate = 940;
// The tool bar's day buttons, Next Day and Skip.
constexpr int kPlayerBoxesNextDay = 13, kPlayerBoxesSkip = 14;

// One box as the player saw it.
struct SeenBox {
    std::string text;
    std::vector<std::string> buttons;
    std::optional<PhotofitFace> face;
};

class PlayerBoxes : public testsupport::HeadlessAppTest {
protected:
    void SetUp() override {
        game =
            std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{kPlayerBoxesScotland});
        CWorldData& w = W();
        CCountry& scotland = *w.GetCountry(kPlayerBoxesScotland);
        club = w.GetClub(scotland.GetDivision(0)->GetFirstClub());
        ASSERT_NE(club, nullptr);
        // He takes the club as a new game's manager does.
        CHumanManager& user = *w.GetUser(0);
        user.SetManager(w.GetManagerList().AddManager(scotland));
        user.JoinClub(w.GetClubList().GetIndex(club));
        ASSERT_EQ(club->GetHumanManager(), &user);
        // A contract that outlasts the season: its end does not release him.
        user.GetManager()->Person().SetContractYears(4);
        // A game begun, as the new game's last page leaves it: Game Options
        // saves and loads.
        g_bGameLoaded = 1;
        w.RestoreCurrentUser(0);
        CWorldData::SelectedUserSlot() = 0;
        RegisterGamePages();
        StartApp();
        scope = std::make_unique<testsupport::ScopedMatchDriver>(&driver);
        AnswerBoxes();
        Command(19410);
    }
    void TearDown() override {
        StopApp();
        scope.reset();
        game.reset();
    }
    CWorldData& W() { return game->World(); }

    // A box's button clicked with the mouse.
    void ClickBoxButton(const CUserMessageBoxDlg& box, size_t button) {
        const Rect b = box.GetButtonRects()[button];
        const Point p = app->GetMainFrame()->ScreenToClient(box.ClientToScreen(Point{b.left + 10, b.top + 10}));
        backend->Click(p, MouseButton::Left, 10);
    }
    // A question is turned down as a manager keeping his men would: "Refuse"
    // or "Reject Offer" clicked where a box offers it, No (Escape) on other
    // questions, Return on a notice. `onBox` sees each box first, while it is
    // up and the day waits on it.
    // `choose` may pick a box's button itself (its index, or -1 to leave the
    // box to the rules above); the file dialog takes `fileAnswer`.
    void AnswerBoxes() {
        answer = [this] {
            Window* active = Ui::Get().GetActiveWindow();
            auto* box = dynamic_cast<CUserMessageBoxDlg*>(active);
            if (auto* dialog = dynamic_cast<CFileDialogWnd*>(active)) {
                AnswerFileDialog(*dialog);
            } else if (!box) {
                if (!onPage || !onPage()) {
                    ++otherModals;
                    backend->Key(VK_ESCAPE, 10);
                }
            } else {
                SeenBox seen{box->ShownText(), box->GetButtonLabels(), std::nullopt};
                if (const PhotofitFace* f = box->GetFace()) seen.face = *f;
                if (onBox) onBox(seen);
                seenBoxes.push_back(seen);
                const int chosen = choose ? choose(seen) : -1;
                size_t turnDown = seen.buttons.size();
                for (size_t i = 0; i < seen.buttons.size(); ++i)
                    if (seen.buttons[i] == platform::LoadString(133) || seen.buttons[i] == platform::LoadString(521))
                        turnDown = i;
                if (chosen >= 0)
                    ClickBoxButton(*box, static_cast<size_t>(chosen));
                else if (turnDown < seen.buttons.size())
                    ClickBoxButton(*box, turnDown);
                else
                    backend->Key(box->GetButtonRects().size() > 1 ? VK_ESCAPE : VK_RETURN, 10);
            }
            backend->OnModalShown(answer);
        };
        backend->OnModalShown(answer);
        backend->SetEndWhenScriptDone(false);
    }
    // Days in the model up to the club's next match day; then back on a page
    // of the game, as the day's pages leave him, the side as the assistant
    // picks it.
    void ToTheNextMatchDay() {
        CFixtureInfo info;
        for (int day = 0; day < 60 && !W().GetUser(0)->GetManager()->FindMatchOn(W().GetMatchDay(), info); ++day)
            W().ProcessDay(0, 0);
        ASSERT_TRUE(W().GetUser(0)->GetManager()->FindMatchOn(W().GetMatchDay(), info));
        Command(19410);
        ASSERT_EQ(g_bHumanMatchToday, 1);
        club->SelectTeam(5);
        W().GetUser(0)->ResetSelection();
    }
    // One press of the tool bar's day button, the side as the assistant
    // picks it.
    void NextDay() {
        club->SelectTeam(5);
        W().GetUser(0)->ResetSelection();
        ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesHalfWeekButton));
    }
    // The man of his squad a text names first.
    const CPlayer* SquadManNamed(const std::string& text) const {
        const CPlayer* best = nullptr;
        size_t at = std::string::npos;
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club->GetPlayer(s)) {
                const size_t found = text.find(p->GetName());
                if (found != std::string::npos && (found < at || (found == at && p->GetName().size() > best->GetName().size())))
                    best = p, at = found;
            }
        return best;
    }

    // The save named is typed; the game loaded is the row of that name
    // clicked. Then OK.
    void AnswerFileDialog(CFileDialogWnd& dialog) {
        if (!fileAnswer) {
            ADD_FAILURE() << "a file dialog nobody expected";
            backend->Key(VK_ESCAPE, 10);
            return;
        }
        const auto [name, typed] = *std::exchange(fileAnswer, std::nullopt);
        if (typed) {
            backend->Type(name, 10);
        } else {
            int row = -1;
            for (size_t i = 0; i < dialog.GetEntries().size(); ++i)
                if (dialog.GetEntries()[i].name == name) row = static_cast<int>(i);
            if (row < 0) {
                ADD_FAILURE() << name << " is not listed";
                backend->Key(VK_ESCAPE, 10);
                return;
            }
            Rect r;
            dialog.GetList()->GetRowRect(row, &r, false);
            const Rect list = dialog.GetList()->GetListRect();
            backend->Click(InMain(dialog, {list.left + 40, list.top + 1 + r.top + 6}), MouseButton::Left, 10);
        }
        const Rect ok = dialog.GetOkRect();
        backend->Click(InMain(dialog, {ok.left + 10, ok.top + 10}), MouseButton::Left, 30);
    }
    void Run(uint64_t ms) { testsupport::RunVirtualTime(*backend, *app->GetMainFrame(), ms); }
    // The pixels of tool-bar button `b` the frame shows in a colour, not a
    // grey: a disabled button's picture is all greys.
    int ColouredPixels(int b) {
        Ui::Get().PresentNow();
        const Picture& frame = backend->LastFrame();
        const Rect r = ToolBarLayout(view->GetToolBarSet())[static_cast<size_t>(b)].rect;
        const Point c = ToolBarButtonPoint(b);
        int n = 0;
        for (int y = c.y - r.Height() / 2; y < c.y + r.Height() / 2; ++y)
            for (int x = c.x - r.Width() / 2; x < c.x + r.Width() / 2; ++x) {
                const uint32_t p = frame.Get(x, y);
                const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
                n += std::max({red, green, blue}) - std::min({red, green, blue}) > 40;
            }
        return n;
    }
    // Most of the button's pixels, or hardly any.
    bool InColour(int b) {
        const Rect r = ToolBarLayout(view->GetToolBarSet())[static_cast<size_t>(b)].rect;
        return ColouredPixels(b) * 2 > r.Width() * r.Height();
    }
    bool Grey(int b) {
        const Rect r = ToolBarLayout(view->GetToolBarSet())[static_cast<size_t>(b)].rect;
        return ColouredPixels(b) * 20 < r.Width() * r.Height();
    }
    void ClickToolBarButton(int b) {
        const Point p = ToolBarButtonPoint(b);
        backend->MoveTo(p);
        backend->Click(p, MouseButton::Left, 100);
    }
    void ClickPlayerPageButton(int b) {
        Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(*app->GetMainFrame(), PlayerPage(), b, at));
        backend->Click(at, MouseButton::Left, 20);
    }
    Point InMain(const Window& w, Point p) { return app->GetMainFrame()->ScreenToClient(w.ClientToScreen(p)); }
    CPlayerScreen* PlayerPage() { return dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage()); }
    // A press of button `b` of the player page on display, where it stands.
    void PressPlayerPageButton(int b) {
        Point at;
        ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(*app->GetMainFrame(), PlayerPage(), b, at));
        backend->Click(at, MouseButton::Left, 20);
        Run(kDoubleClickMs + 300);  // a press of its own, not half of a double click
    }
    // His own man's page as a manager reaches it.
    void OpenOwnMansPage(const CPlayer& man) {
        testsupport::OpenOwnMansPage(*backend, *app->GetMainFrame(), *manager,
                                     [this](uint32_t command) { return ClickToolBarCommand(command); }, man);
    }
    // The tool bar's Save, the game's file dialog given `name`.
    void SaveFromTheToolBar(const std::string& name) {
        fileAnswer.emplace(name, true);
        ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesSave)) << "Save stands on the tool bar";
        Run(500);
        ASSERT_FALSE(fileAnswer) << "the save asked for no file";
    }
    // Game Options' Load, not saving first, the file `name` chosen in the
    // game's file dialog.
    void LoadFromGameOptions(const std::string& name) {
        ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesOptions)) << "Options stands on the tool bar";
        auto* options = dynamic_cast<COptionScreen*>(manager->GetCurrentPage());
        ASSERT_NE(options, nullptr);
        CXButton* load = options->FindButton(kPlayerBoxesLoadButton);
        ASSERT_NE(load, nullptr);
        ASSERT_TRUE(load->IsEnabled()) << "a game is running";
        const Rect r = load->ClientRect();
        fileAnswer.emplace(name, false);
        backend->Click(InMain(*load, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}), MouseButton::Left, 100);
        Run(2000);
        ASSERT_FALSE(fileAnswer) << "the load asked for no file";
    }

    // Each box whose text is one of `texts` goes to `said`, with the match
    // day it came on.
    void CollectBoxes(std::vector<std::string> texts, std::vector<std::string>& said) {
        onBox = [this, texts = std::move(texts), &said](const SeenBox& box) {
            if (std::find(texts.begin(), texts.end(), box.text) != texts.end())
                said.push_back(box.text + " (match day " + std::to_string(W().GetMatchDay()) + ")");
        };
    }
    // Next Day until a box is collected in `said` or the season ends.
    void NextDayUntilSaid(const std::vector<std::string>& said) {
        const int season = W().GetSeason();
        for (int step = 0; step < 1500 && said.empty() && W().GetSeason() == season; ++step)
            ASSERT_NO_FATAL_FAILURE(NextDay());
    }
    // Saved from the tool bar as `name` and loaded from Game Options: the
    // club is the loaded game's.
    void SaveAndLoadAgain(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(SaveFromTheToolBar(name));
        const CWorldData* before = &W();
        ASSERT_NO_FATAL_FAILURE(LoadFromGameOptions(name + ".qzs"));
        ASSERT_NE(&W(), before) << "a loaded game";
        club = W().GetUser(0)->GetClub();
        ASSERT_NE(club, nullptr);
    }
    // Next Day to the end of `season` (or of his job).
    void NextDayToTheEndOf(int season) {
        int steps = 0;
        for (; steps < 1500 && W().GetSeason() == season && W().GetUser(0)->IsEmployed(); ++steps)
            ASSERT_NO_FATAL_FAILURE(NextDay());
        EXPECT_GT(steps, 0) << "days ran";
    }

    std::function<void()> answer;
    std::function<void(const SeenBox&)> onBox;
    // Works a page a box opened; false when it is not the page expected.
    std::function<bool()> onPage;
    std::function<int(const SeenBox&)> choose;
    std::optional<std::pair<std::string, bool>> fileAnswer;
    std::vector<SeenBox> seenBoxes;
    int otherModals = 0;
    std::unique_ptr<testsupport::GameDriver> game;
    testsupport::ScriptedMatchDriver driver;
    std::unique_ptr<testsupport::ScopedMatchDriver> scope;
    CClub* club = nullptr;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A man of the team sheet is injured on the match day: the box that stops
// the day names him and shows his face, not the manager's.
TEST_F(PlayerBoxes, TheInjuredManOnTheTeamSheetShowsHisOwnFace) {
    ASSERT_NO_FATAL_FAILURE(ToTheNextMatchDay());
    CPlayer* striker = club->GetPlayer(9);
    ASSERT_NE(striker, nullptr);
    const int injury = W().GetInjuryList().NewInjury();
    W().GetInjuryList().GetAt(injury)->SetSeverity(100);
    striker->m_Injury = injury;
    ASSERT_TRUE(striker->IsInjured());

    const size_t before = seenBoxes.size();
    ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesHalfWeekButton));
    const std::string said = platform::FormatMessageId(117, {10, striker->GetName(), club->GetName()});
    const SeenBox* box = nullptr;
    for (size_t i = before; i < seenBoxes.size(); ++i)
        if (seenBoxes[i].text == said) box = &seenBoxes[i];
    ASSERT_NE(box, nullptr) << "the team sheet was refused";
    ASSERT_TRUE(box->face.has_value());
    EXPECT_EQ(*box->face, PhotofitFace::FromFace(striker->Person().GetFace())) << "his face";
    EXPECT_NE(*box->face, PhotofitFace::FromFace(W().GetUser(0)->GetManager()->Person().GetFace()));
}

// Two shirts cannot play on a match day, one left empty by a man released
// and one worn by an injured man: the box that stops the day names each
// starting a line of its own, set apart by a blank line, as the player sees
// it: the white ink of its text stands in two blocks, the gap between them
// taller than any gap between the lines of one.
TEST_F(PlayerBoxes, TheTeamCheckNamesEachShirtOnALineOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(ToTheNextMatchDay());
    CPlayer* striker = club->GetPlayer(9);
    ASSERT_TRUE(club->GetPlayer(7) && striker);
    club->ReleasePlayer(club->GetPlayerId(7), 0.0);  // shirt 8 is left empty
    const int injury = W().GetInjuryList().NewInjury();
    W().GetInjuryList().GetAt(injury)->SetSeverity(100);
    striker->m_Injury = injury;

    // The heights of the runs of rows without white ink between the first
    // and the last row with it, in the box's text area beside its picture.
    std::vector<int> gaps;
    onBox = [&](const SeenBox&) {
        Window* box = Ui::Get().GetActiveWindow();
        box->Invalidate(true);
        box->UpdateNow();
        Ui::Get().PresentNow();
        const Rect r = app->GetMainFrame()->ScreenToClient(box->WindowRect());
        const platform::gfx::Surface& frame = backend->LastFrame();
        const platform::gfx::Pixel white = platform::gfx::ToPixel(platform::gfx::RGB(255, 255, 255)) & 0xFFFFFF;
        int blank = -1;  // rows without ink since the last with it; -1 before the first
        for (int y = r.top + 20; y < r.top + 240; ++y) {
            bool ink = false;
            for (int x = r.left + 190; x < r.left + 480 && !ink; ++x) ink = (frame.Get(x, y) & 0xFFFFFF) == white;
            if (ink && blank > 0) gaps.push_back(blank);
            if (ink) blank = 0;
            else if (blank >= 0) ++blank;
        }
    };
    const size_t before = seenBoxes.size();
    ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesHalfWeekButton));
    ASSERT_EQ(seenBoxes.size(), before + 1) << "one box stops the day";
    const std::string shirt = platform::FormatMessageId(586, {8, club->GetManagerName()});
    const std::string hurt = platform::FormatMessageId(117, {10, striker->GetName(), club->GetName()});
    EXPECT_EQ(seenBoxes[before].text, shirt + "\n\n" + hurt);
    ASSERT_GE(gaps.size(), 2u) << "lines of text";
    std::sort(gaps.begin(), gaps.end());
    EXPECT_GT(gaps.back(), 2 * gaps[gaps.size() - 2]) << "one gap stands apart from those between lines";
}

// The team check's box as a team sheet can fill it: from one shirt that
// cannot play to every shirt of a match day, the eleven and the five on the
// bench. A sheet of sixteen needs two shirts left empty by men released
// (the squad full again with men who took no shirt): with fourteen men out
// and sixteen fit, no more shirts can fail.
constexpr int kTeamCheckMostComplaints = 16;

// The white ink a box's text makes, as the box's font lays it out at the
// width of its area: one line under another, white where a glyph covers a
// pixel whole.
struct TextTape {
    int width = 0, lineHeight = 0, lines = 0;
    std::vector<uint8_t> ink;  // width x (lines x lineHeight)
    bool At(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)] != 0; }
    bool LineHasInk(int line) const {
        for (int y = line * lineHeight; y < (line + 1) * lineHeight; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y)) return true;
        return false;
    }
};

TextTape MakeTape(const std::string& text, int width) {
    using namespace platform::gfx;
    const FontRef font = Font::Create("AriBlk", 20, 400);
    const std::vector<std::string> lines = BreakTextLines(*font, text, width, DT_WORDBREAK | DT_NOPREFIX);
    TextTape tape;
    tape.width = width;
    tape.lineHeight = font->Metrics().height;
    tape.lines = static_cast<int>(lines.size());
    Surface s(width, std::max(1, tape.lines * tape.lineHeight), ToPixel(RGB(0, 0, 0)));
    Canvas c(s);
    c.SelectFont(font);
    c.SetBkMode(TRANSPARENT);
    c.SetTextColor(RGB(255, 255, 255));
    for (int i = 0; i < tape.lines; ++i) {
        Rect r{0, i * tape.lineHeight, width, (i + 1) * tape.lineHeight};
        c.DrawText(lines[size_t(i)], r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    tape.ink.resize(size_t(width) * size_t(tape.lines * tape.lineHeight));
    for (int y = 0; y < tape.lines * tape.lineHeight; ++y)
        for (int x = 0; x < width; ++x) tape.ink[size_t(y) * size_t(width) + size_t(x)] = (s.Get(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return tape;
}

// One look at the box: the lines of the tape its text area shows whole,
// [first, first + count), count 0 when what it shows is no run of whole
// lines above the OK button; whether text ink stands beside or under the
// button.
struct BoxLook {
    int first = 0, count = 0;
    bool belowButtonTop = false;
};

// The team check stops the day on a sheet of `complaints` failing shirts:
// the box is looked at as drawn, scrolled with the mouse on its bar's down
// arrow where it has a bar, looked at after each step, and answered with
// its OK button. The looks of every step, and whether every line of the
// text was seen whole.
class TeamCheckBox : public PlayerBoxes {
protected:
    // Every man fit, the squad full, shirts 1 to 16 on the first sixteen.
    void FullFitSquad() {
        club->AddGeneratedPlayers(kSquadSlots);
        for (int s = 0; s < kSquadSlots; ++s)
            if (CPlayer* p = club->GetPlayer(s)) {
                p->m_Injury = -1;
                p->m_Suspension = 0;
            }
        ASSERT_EQ(club->CountAvailablePlayers(), kSquadSlots);
        W().GetUser(0)->ResetSelection();
    }
    int SlotOfShirt(int shirt) {
        for (int s = 0; s < kSquadSlots; ++s)
            if (club->GetPlayer(s) && W().GetUser(0)->GetSelection(s) == shirt) return s;
        return -1;
    }
    // Shirts 1 .. n cannot play: the first (n - 14) left empty by a man
    // released and another come in without a shirt, the rest worn by a man
    // hurt (odd shirts) or suspended (even).
    void FailShirts(int n) {
        ASSERT_NO_FATAL_FAILURE(FullFitSquad());
        const int empty = std::max(0, n - (kSquadSlots - kTeamCheckMostComplaints));
        for (int shirt = 1; shirt <= n; ++shirt) {
            const int slot = SlotOfShirt(shirt);
            ASSERT_GE(slot, 0) << "shirt " << shirt;
            CPlayer& man = *club->GetPlayer(slot);
            if (shirt <= empty) {
                club->ReleasePlayer(club->GetPlayerId(slot), 0.0);
                club->AddGeneratedPlayers(1);
            } else if (shirt % 2) {
                const int injury = W().GetInjuryList().NewInjury();
                W().GetInjuryList().GetAt(injury)->SetSeverity(100);
                W().GetInjuryList().GetAt(injury)->m_TimeLeft = 30;
                man.m_Injury = injury;
            } else {
                man.m_Suspension = 3;
            }
        }
        ASSERT_GE(club->CountAvailablePlayers(), kTeamCheckMostComplaints) << "enough fit men for a sheet";
    }
    BoxLook Look(CUserMessageBoxDlg& box, const TextTape& tape) {
        box.Invalidate(true);
        box.UpdateNow();
        Ui::Get().PresentNow();
        const Rect at = app->GetMainFrame()->ScreenToClient(box.WindowRect());
        const Picture& frame = backend->LastFrame();
        const Rect area = box.GetTextRect();
        const Rect ok = box.GetButtonRects()[0];
        auto white = [&](int x, int y) {
            return (frame.Get(at.left + x, at.top + y) & 0xFFFFFF) == 0xFFFFFF;
        };
        BoxLook look;
        for (int y = ok.top; y < at.Height(); ++y)
            for (int x = area.left; x < ok.left; ++x) look.belowButtonTop |= white(x, y);
        int top = -1, bottom = -1;
        for (int y = 0; y < ok.top; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (white(x, y)) {
                    if (top < 0) top = y;
                    bottom = y;
                    break;
                }
        if (top < 0) return look;
        const int lh = tape.lineHeight;
        for (int first = 0; first < tape.lines; ++first) {
            int ink = first * lh;
            while (ink < tape.lines * lh && std::none_of(tape.ink.begin() + ptrdiff_t(ink) * tape.width,
                                                         tape.ink.begin() + ptrdiff_t(ink + 1) * tape.width,
                                                         [](uint8_t v) { return v != 0; }))
                ++ink;
            const int y0 = top - (ink - first * lh);
            if (ink >= tape.lines * lh || y0 < 0) continue;
            const int count = (bottom - y0) / lh + 1;
            if (first + count > tape.lines || y0 + count * lh > ok.top) continue;
            bool same = true;
            for (int y = 0; y < count * lh && same; ++y)
                for (int x = 0; x < area.Width() && same; ++x)
                    same = white(area.left + x, y0 + y) == tape.At(x, first * lh + y);
            if (same) {
                look.first = first;
                look.count = count;
                return look;
            }
        }
        return look;
    }
    struct Seen {
        std::string text;
        std::vector<BoxLook> looks;
        TextTape tape;
        std::vector<bool> lineSeen;
    };
    // Presses the day button and looks at the box it brings.
    void PressAndLook(Seen& seen, const std::string& shot) {
        seen = {};
        onBox = [&](const SeenBox& shown) {
            auto* box = dynamic_cast<CUserMessageBoxDlg*>(Ui::Get().GetActiveWindow());
            ASSERT_NE(box, nullptr);
            seen.text = shown.text;
            seen.tape = MakeTape(shown.text, box->GetTextRect().Width());
            seen.lineSeen.assign(size_t(seen.tape.lines), false);
            auto look = [&, box] {
                const BoxLook l = Look(*box, seen.tape);
                seen.looks.push_back(l);
                for (int i = l.first; i < l.first + l.count; ++i) seen.lineSeen[size_t(i)] = true;
                if (!shot.empty() && seen.looks.size() == 1) SaveShot(shot + "-top");
            };
            look();
            // The box's own scroll bar, where it has one: its down arrow.
            Window* bar = nullptr;
            for (Window* c : box->Children())
                if (c->IsVisible()) bar = c;
            if (!bar) return;
            const Rect b = bar->WindowRect();
            const Point down = InMain(*box, {(b.left + b.right) / 2, b.bottom - b.Width() / 2});
            for (int i = 0; i < seen.tape.lines; ++i) {
                backend->Click(down, MouseButton::Left, 20);
                backend->Call(look, 20);
            }
            if (!shot.empty()) backend->Call([this, shot] { SaveShot(shot + "-end"); }, 10);
        };
        choose = [](const SeenBox&) { return 0; };  // OK, clicked
        const size_t before = seenBoxes.size();
        ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesHalfWeekButton));
        onBox = nullptr;
        choose = nullptr;
        ASSERT_EQ(seenBoxes.size(), before + 1) << "one box stops the day";
    }
    void SaveShot(const std::string& name) {
        Ui::Get().PresentNow();
        auto dir = testenv::BuildDir() / "page-shots";
        std::filesystem::create_directories(dir);
        platform::gfx::WritePng(backend->LastFrame(), dir / (name + ".png"));
    }
};

TEST_F(TeamCheckBox, EveryComplaintOfEverySheetIsReadWholeAboveTheOkButton) {
    ASSERT_NO_FATAL_FAILURE(ToTheNextMatchDay());
    CFixtureInfo info;
    ASSERT_TRUE(W().GetUser(0)->GetManager()->FindMatchOn(W().GetMatchDay(), info));
    ASSERT_EQ(11 + info.substitutes, kTeamCheckMostComplaints) << "a match day of the most shirts";
    const int days = W().GetMatchTime().GetDays();
    for (int n = 1; n <= kTeamCheckMostComplaints; ++n) {
        SCOPED_TRACE(std::to_string(n) + " complaints");
        ASSERT_NO_FATAL_FAILURE(FailShirts(n));
        Seen seen;
        ASSERT_NO_FATAL_FAILURE(
            PressAndLook(seen, n == kTeamCheckMostComplaints ? "team-check-" + std::to_string(n) : ""));
        EXPECT_EQ(W().GetMatchTime().GetDays(), days) << "the day waits for the sheet";
        size_t complaints = 1;
        for (size_t at = seen.text.find("\n\n"); at != std::string::npos; at = seen.text.find("\n\n", at + 2))
            ++complaints;
        EXPECT_EQ(complaints, size_t(n)) << seen.text;
        ASSERT_FALSE(seen.looks.empty());
        for (size_t i = 0; i < seen.looks.size(); ++i) {
            EXPECT_GT(seen.looks[i].count, 0) << "look " << i << ": what the box shows is no run of whole lines above OK";
            EXPECT_FALSE(seen.looks[i].belowButtonTop) << "look " << i << ": text beside or under the OK button";
        }
        for (size_t line = 0; line < seen.lineSeen.size(); ++line) {
            if (!seen.tape.LineHasInk(int(line))) continue;
            EXPECT_TRUE(seen.lineSeen[line]) << "line " << line << " of " << seen.lineSeen.size() << " never seen whole";
        }
        EXPECT_EQ(g_nCurrentScreen, CSquadSelectScreen::kScreen) << "the answered check opens Team Selection";
    }
}

// A season of days at one club. Each question or warning is counted against
// what it is about:
// - a man's request for contract talks: once a season;
// - a man's request to leave: once a season;
// - the board's "buy a ..." for a position: again only when the fit men of
//   that position are fewer than when it last spoke, or the position had
//   its cover in between;
// - "has resumed training": once for each time the man was out.
// The man a box names is the face it shows.
TEST_F(PlayerBoxes, ASeasonsQuestionsComeAgainOnlyWhenSomethingChanged) {
    std::map<std::string, int> renewals, requests, recoveries;
    std::map<std::string, int> toldFit;  // position name -> fit men when the board last spoke
    std::set<std::string> outNow;         // men seen out of action since their last recovery box
    int thinCover = 0, faceless = 0;
    std::vector<std::string> problems;
    const char* positions[4] = {"Goalkeeper", "Defender", "Midfielder", "Attacker"};
    auto fitIn = [&](int pos) { return club->CountAvailableInPosition(pos); };
    auto lookAtSquad = [&] {
        for (int pos = 0; pos < 4; ++pos)
            if (fitIn(pos) >= club->GetMinPlayersInPosition(pos)) toldFit.erase(positions[pos]);
        for (int s = 0; s < kSquadSlots; ++s)
            if (const CPlayer* p = club->GetPlayer(s); p && p->m_Injury >= 0) outNow.insert(p->GetName());
    };
    onBox = [&](const SeenBox& box) {
        const CPlayer* man = SquadManNamed(box.text);
        if (Contains(box.text, "approaching the end of his contract and wants to negotiate")) {
            if (man) ++renewals[man->GetName()];
        } else if (Contains(box.text, "requests a transfer")) {
            if (man) ++requests[man->GetName()];
        } else if (Contains(box.text, "strongly advise you to buy a")) {
            ++thinCover;
            for (int pos = 0; pos < 4; ++pos) {
                if (!Contains(box.text, std::string("buy a ") + positions[pos])) continue;
                const auto told = toldFit.find(positions[pos]);
                if (told != toldFit.end() && fitIn(pos) >= told->second)
                    problems.push_back(std::string("told again of ") + positions[pos] + " with no fewer fit men");
                toldFit[positions[pos]] = fitIn(pos);
            }
        } else if (Contains(box.text, "resumed training") && man) {
            ++recoveries[man->GetName()];
            if (!outNow.erase(man->GetName())) problems.push_back(man->GetName() + " resumed training twice");
        }
        const bool aboutOneMan = Contains(box.text, "is disappointed") || Contains(box.text, "resumed training") ||
                                 Contains(box.text, "isn't available");
        if (aboutOneMan && man && (!box.face || *box.face != PhotofitFace::FromFace(man->Person().GetFace()))) {
            ++faceless;
            problems.push_back("not his face: " + box.text);
        }
    };
    const int season = W().GetSeason();
    lookAtSquad();
    for (int step = 0; step < 1500 && W().GetSeason() == season && W().GetUser(0)->IsEmployed(); ++step) {
        ASSERT_NO_FATAL_FAILURE(NextDay());
        lookAtSquad();
    }
    ASSERT_NE(W().GetSeason(), season) << "a whole season ran; day " << W().GetMatchDay() << " screen " << g_nCurrentScreen
                                       << " employed " << W().GetUser(0)->IsEmployed() << " other " << otherModals
                                       << " boxes " << seenBoxes.size() << " last " << (seenBoxes.empty() ? "" : seenBoxes.back().text);
    EXPECT_EQ(otherModals, 0) << "no page was opened by a box";
    for (const auto& [name, n] : renewals) EXPECT_LE(n, 1) << name << " asked for contract talks";
    for (const auto& [name, n] : requests) EXPECT_LE(n, 1) << name << " asked to leave";
    for (const std::string& p : problems) ADD_FAILURE() << p;
    EXPECT_EQ(faceless, 0);
    // The season did put its questions: the counts above are about something.
    int asked = 0;
    for (const auto& [name, n] : renewals) asked += n;
    for (const auto& [name, n] : requests) asked += n;
    RecordProperty("renewals", int(renewals.size()));
    RecordProperty("requests", int(requests.size()));
    RecordProperty("thinCover", thinCover);
    EXPECT_GT(asked + thinCover, 0);
}

// A man sold: Club Transfers shows, where the fee stands, what reached the
// club's bank, not the whole fee.
TEST_F(PlayerBoxes, ClubTransfersShowWhatASaleBroughtToTheBank) {
    CPlayer* man = club->GetPlayer(20);
    ASSERT_NE(man, nullptr);
    const std::string name = man->GetName();
    CClub* buyer = W().GetClub(W().GetClubList().GetIndex(club) + 1);
    ASSERT_NE(buyer, nullptr);
    const double before = club->GetBankBalance();
    club->SellPlayer(static_cast<uint16_t>(CClub::FindWorldIndex(*man)), 300000, *buyer, false, false);
    const double banked = club->GetBankBalance() - before;
    ASSERT_GT(banked, 0);
    ASSERT_LT(banked, 300000) << "the deal's costs";

    Command(32805);  // the player menu's Club Transfers
    auto* page = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetPage(), 24);
    CListControl& list = *page->GetPageList(0);
    std::string shown;
    for (int r = 0; r < list.GetRowCount(); ++r)
        if (name == list.GetItemText(r, 1)) shown = list.GetItemText(r, 3);
    std::string bank;
    club->GetCountry()->FormatMoney(bank, banked);
    EXPECT_EQ(shown, bank) << "the sale's row shows what the bank received";
}

// Men put on the transfer list with the button of their own pages ask for
// no transfer in the weeks that follow: every request box names a man off
// the list (and is refused), and each listed man stays listed at his club.
TEST_F(PlayerBoxes, AManListedFromHisPageAsksForNoTransfer) {
    constexpr size_t kListed = 12;
    constexpr int kHalfWeeks = 40;
    std::vector<CPlayer*> listed;
    for (int s = 0; s < kSquadSlots && listed.size() < kListed; ++s) {
        CPlayer* p = club->GetPlayer(s);
        if (!p || !p->IsWillingToMove() || p->IsOnLoan() || p->IsListed()) continue;
        ASSERT_NO_FATAL_FAILURE(OpenOwnMansPage(*p));
        ASSERT_EQ(PlayerPage()->GetPageButton(CPlayerScreen::kActionButton)->Text(), platform::LoadString(597));
        ASSERT_NO_FATAL_FAILURE(PressPlayerPageButton(CPlayerScreen::kActionButton));
        ASSERT_TRUE(p->IsListed()) << p->GetName() << ": the page's \"Transfer List\" lists him";
        EXPECT_EQ(PlayerPage()->GetPageButton(CPlayerScreen::kActionButton)->Text(), platform::LoadString(598));
        listed.push_back(p);
    }
    ASSERT_EQ(listed.size(), kListed);
    std::vector<std::string> askedWhileListed;
    int requests = 0;
    onBox = [&](const SeenBox& box) {
        if (!Contains(box.text, "requests a transfer")) return;
        ++requests;
        if (const CPlayer* man = SquadManNamed(box.text); man && man->IsListed())
            askedWhileListed.push_back(box.text + " (match day " + std::to_string(W().GetMatchDay()) + ")");
    };
    const int season = W().GetSeason();
    for (int step = 0; step < kHalfWeeks && W().GetSeason() == season && W().GetUser(0)->IsEmployed(); ++step)
        ASSERT_NO_FATAL_FAILURE(NextDay());
    for (const std::string& text : askedWhileListed) ADD_FAILURE() << "a listed man asked: " << text;
    for (const CPlayer* p : listed) {
        EXPECT_EQ(p->GetClub(), club) << p->GetName();
        EXPECT_TRUE(p->IsListed()) << p->GetName() << " stays listed";
    }
    RecordProperty("requests", requests);
}

// A man of 20 released with his page's "Release" (the pay-off question
// answered Yes with its button) is a free transfer: the Transfer List of his
// country in its "Free Transfer" view, stepped to with the view's arrow,
// shows him priced FREE and without a club; its "Bosman Players" view shows
// the men whose contracts ran out at their clubs (here a computer club's man
// of 27), and not him.
TEST_F(PlayerBoxes, AManReleasedAt20IsAFreeTransferNotABosman) {
    CClub* other = W().GetClub(W().GetClubList().GetIndex(club) + 1);
    ASSERT_NE(other, nullptr);
    ASSERT_FALSE(other->IsHumanManaged());
    CPlayer* bosman = other->GetPlayer(0);
    ASSERT_NE(bosman, nullptr);
    bosman->Person().SetAge(27);
    bosman->Person().SetContractYears(0);
    club->SetBankBalance(1e9);  // his pay-off within the bank
    CPlayer* man = nullptr;
    for (int s = kSquadSlots - 1; s >= 0 && !man; --s)
        if (CPlayer* p = club->GetPlayer(s); p && !p->IsOnLoan() && p->IsWithinClubStanding(*club) &&
                                             p->Person().GetContractYears() > 0)
            man = p;
    ASSERT_NE(man, nullptr);
    man->Person().SetAge(20);
    const std::string name = man->GetName();
    int payOffAsked = 0;
    choose = [&](const SeenBox& box) {
        if (!Contains(box.text, name) || !Contains(box.text, "to pay off")) return -1;
        ++payOffAsked;
        return 0;  // "Yes"
    };
    ASSERT_NO_FATAL_FAILURE(OpenOwnMansPage(*man));
    ASSERT_NO_FATAL_FAILURE(PressPlayerPageButton(CPlayerScreen::kReleaseButton));
    choose = nullptr;
    ASSERT_EQ(payOffAsked, 1);
    ASSERT_EQ(man->GetClub(), nullptr) << "released";

    // The Player section's Transfer List, his country's row of the navigator
    // for its scope.
    ASSERT_TRUE(ClickToolBarCommand(kPlayerBoxesPlayerHub));
    ASSERT_NE(PlayerPage(), nullptr);
    ASSERT_EQ(PlayerPage()->GetPage(), CPlayerScreen::kHubPage);
    ASSERT_NO_FATAL_FAILURE(PressPlayerPageButton(0));
    ASSERT_NE(PlayerPage(), nullptr);
    ASSERT_EQ(PlayerPage()->GetPage(), CPlayerScreen::kTransferListPage);
    ASSERT_TRUE(ClickTreeNode(club->GetCountry())) << "the country's row";
    struct Row {
        bool shown = false;
        std::string clubCell, priceCell;
    };
    struct View {
        Row released, bosman;
    };
    // Steps the view with its right arrow to `filter`; the two men's rows there.
    auto viewOf = [&](int filter, unsigned title) {
        View view;
        for (int k = 0; k < 4 && PlayerPage()->GetListFilter() != filter; ++k)
            PressPlayerPageButton(CPlayerScreen::kViewRightButton);
        EXPECT_EQ(PlayerPage()->GetListFilter(), filter);
        EXPECT_EQ(PlayerPage()->GetPageLabel(CPlayerScreen::kFilterNameLabel)->GetText(), platform::LoadString(title));
        CListControl& rows = *PlayerPage()->GetPageList(0);
        for (int r = 0; r < rows.GetRowCount(); ++r)
            for (auto [who, row] : {std::pair{man, &view.released}, std::pair{bosman, &view.bosman}})
                if (rows.GetItemData(r) == reinterpret_cast<uintptr_t>(who))
                    *row = {true, rows.GetItemText(r, 1), rows.GetItemText(r, 4)};
        return view;
    };
    const View free = viewOf(1, 354);
    EXPECT_TRUE(free.released.shown) << name << " under \"Free Transfer\"";
    EXPECT_EQ(free.released.clubCell, platform::LoadString(59)) << "\"Unemployed\"";
    EXPECT_EQ(free.released.priceCell, platform::LoadString(834)) << "\"FREE\"";
    EXPECT_FALSE(free.bosman.shown) << "the computer club's man out of contract";
    const View bosmans = viewOf(2, 251);
    EXPECT_FALSE(bosmans.released.shown) << name << " under \"Bosman Players\"";
    ASSERT_TRUE(bosmans.bosman.shown) << "the computer club's man out of contract";
    EXPECT_EQ(bosmans.bosman.clubCell, other->GetName());
}

// A member of staff in his contract's last year asks for new terms in the
// season's last weeks and is turned down ("Reject Offer"). The game saved
// from the tool bar and loaded from Game Options, the days to the season's
// end do not bring the question again; he may still make up his mind to
// retire or to leave, and says each once.
TEST_F(PlayerBoxes, AStaffMansQuestionIsAskedOnceASaveAndALoadIncluded) {
    CEmployee* scout = nullptr;
    for (int i = 0; i < club->Staff().GetSize() && !scout; ++i)
        if (CEmployee* e = club->Staff().GetAt(i); e && e->m_JobKind == CBasicEmployee::kScout) scout = e;
    ASSERT_NE(scout, nullptr);
    // In his last year, too young to retire, his mind not made up.
    scout->Person().SetContractYears(1);
    scout->Person().SetAge(40);
    scout->Person().SetStatus(CPerson::kStatusNone);
    const std::string name = scout->GetName(), clubName = club->GetName();
    const std::string asks = platform::FormatMessageId(30, {clubName, name, scout->GetJobTitle()});
    // What he may say of his contract's future: he asks for talks, he will
    // retire, he will leave.
    const std::vector<std::string> hisWord = {asks, platform::FormatMessageId(31, {name, clubName}),
                                              platform::FormatMessageId(32, {name, clubName})};
    std::vector<std::string> said;
    CollectBoxes(hisWord, said);
    const int season = W().GetSeason();
    ASSERT_NO_FATAL_FAILURE(NextDayUntilSaid(said));
    ASSERT_EQ(said.size(), 1u) << "he spoke once before the season's end";
    ASSERT_EQ(said[0].rfind(asks, 0), 0u) << "he asked for talks: " << said[0];

    ASSERT_NO_FATAL_FAILURE(SaveAndLoadAgain("asked-for-talks"));
    const CEmployee* loaded = nullptr;
    for (int i = 0; i < club->Staff().GetSize() && !loaded; ++i)
        if (const CEmployee* e = club->Staff().GetAt(i); e && e->GetName() == name) loaded = e;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Person().GetStatus(), CPerson::kStatusAskedForTalks) << "the saved game keeps that he asked";
    said.clear();
    ASSERT_NO_FATAL_FAILURE(NextDayToTheEndOf(season));
    std::map<std::string, int> told;
    for (const std::string& text : said) {
        EXPECT_NE(text.rfind(asks, 0), 0u) << "asked again after the load: " << text;
        ++told[text.substr(0, text.find(" (match day"))];
    }
    for (const auto& [text, n] : told) EXPECT_EQ(n, 1) << text;
    RecordProperty("decisionsAfterTheLoad", int(said.size()));
}

// A man in his contract's last year asks for talks once a season: turned
// down, he does not ask again before the season's end, a save from the tool
// bar and a load from Game Options included.
TEST_F(PlayerBoxes, AMansRequestForTalksIsPutOnceASeasonASaveAndALoadIncluded) {
    std::vector<std::string> names;
    for (int s = 0; s < kSquadSlots && names.size() < 4; ++s)
        if (CPlayer* p = club->GetPlayer(s); p && !p->IsOnLoan()) {
            p->m_Person.SetContractYears(1);
            p->m_Person.SetStatus(CPerson::kStatusNone);
            names.push_back(p->GetName());
        }
    ASSERT_EQ(names.size(), 4u);
    const std::string clubName = club->GetName();
    std::vector<std::string> asks;
    for (const std::string& name : names) asks.push_back(platform::FormatMessageId(39, {clubName, name}));
    std::vector<std::string> said;
    CollectBoxes(asks, said);
    const int season = W().GetSeason();
    ASSERT_NO_FATAL_FAILURE(NextDayUntilSaid(said));
    ASSERT_FALSE(said.empty()) << "none of them asked before the season's end";
    const std::string first = said[0].substr(0, said[0].find(" (match day"));
    ASSERT_EQ(said.size(), 1u);

    ASSERT_NO_FATAL_FAILURE(SaveAndLoadAgain("asked-for-a-contract"));
    said.clear();
    ASSERT_NO_FATAL_FAILURE(NextDayToTheEndOf(season));
    for (const std::string& text : said)
        if (text.rfind(first, 0) == 0) ADD_FAILURE() << "asked again after the load: " << text;
}

// A man whose contract runs out asks for talks inside a day step, and
// "Negotiate" opens them there: the day still runs, so the tool bar is grey
// and a press on Skip starts nothing. Broken off, the talks end, the day
// goes on to its end, and the tool bar is in colour and answers again.
TEST_F(PlayerBoxes, TalksOpenedInsideADayLeaveTheToolBarGreyUntilTheDayEnds) {
    for (int s = 0; s < kSquadSlots; ++s)
        if (CPlayer* p = club->GetPlayer(s); p && !p->IsOnLoan()) {
            p->m_Person.SetContractYears(1);
            p->m_Person.SetStatus(CPerson::kStatusNone);
        }
    bool asked = false;
    choose = [&](const SeenBox& box) {
        if (asked || !Contains(box.text, "is approaching the end of his contract")) return -1;
        asked = true;
        const auto it = std::find(box.buttons.begin(), box.buttons.end(), platform::LoadString(kPlayerBoxesNegotiate));
        return it == box.buttons.end() ? -1 : static_cast<int>(it - box.buttons.begin());
    };
    struct OnTheTalks {
        bool opened = false, nextDayGrey = false, skipGrey = false;
        bool stepRan = false;
        int days = -1, daysAfterSkip = -1;
        const void* man = nullptr;
    } talks;
    // The talks' page on display, its wait not yet ended.
    auto talking = [&] {
        return PlayerPage() && PlayerPage()->GetPage() == CPlayerScreen::kContractPage &&
               PlayerPage()->m_pSubject == talks.man && view->ModalBusy();
    };
    // Each step queues the next once its own input is in: the script runs
    // in the order it was given.
    onPage = [&] {
        if (!PlayerPage() || PlayerPage()->GetPage() != CPlayerScreen::kContractPage || talks.opened) return false;
        talks.opened = true;
        talks.man = PlayerPage()->m_pSubject;
        backend->Call([&] {
            talks.stepRan = manager->DayStepRunning();
            talks.nextDayGrey = Grey(kPlayerBoxesNextDay);
            talks.skipGrey = Grey(kPlayerBoxesSkip);
            talks.days = W().GetMatchTime().GetDays();
            ClickToolBarButton(kPlayerBoxesSkip);
            backend->Call([&] {
                talks.daysAfterSkip = W().GetMatchTime().GetDays();
                if (!talking()) {
                    // Nothing here can end the talks' wait: a quit ends them all.
                    ADD_FAILURE() << "the press on Skip left the talks for page " << g_nCurrentScreen;
                    Ui::Get().PostQuitMessage(0);
                    return;
                }
                ClickPlayerPageButton(0);  // "Break Off Negotiations"
                backend->Call([&] {
                    if (!talking()) return;
                    ADD_FAILURE() << "Break Off did not end the talks' wait";
                    Ui::Get().PostQuitMessage(0);
                }, 1000);
            }, 1000);
        }, 300);
        return true;
    };
    const int season = W().GetSeason();
    for (int step = 0; step < 400 && !talks.opened && W().GetSeason() == season; ++step)
        ASSERT_NO_FATAL_FAILURE(NextDay());
    ASSERT_TRUE(talks.opened) << "no man asked for talks before the season's end";
    EXPECT_TRUE(talks.stepRan);
    EXPECT_TRUE(talks.nextDayGrey) << "Next Day is drawn in colour on the talks' page";
    EXPECT_TRUE(talks.skipGrey) << "Skip is drawn in colour on the talks' page";
    EXPECT_EQ(talks.daysAfterSkip, talks.days) << "the press on Skip moved the clock";
    EXPECT_EQ(otherModals, 0);

    // Broken off, the talks ended the wait and the day ran to its end.
    EXPECT_FALSE(view->ModalBusy());
    EXPECT_FALSE(manager->DayStepRunning());
    EXPECT_EQ(g_nCurrentScreen, 86) << "the day ends on the newspaper";
    EXPECT_TRUE(InColour(kPlayerBoxesNextDay));
    EXPECT_TRUE(InColour(kPlayerBoxesSkip));
    const int days = W().GetMatchTime().GetDays();
    ASSERT_NO_FATAL_FAILURE(NextDay());
    EXPECT_GT(W().GetMatchTime().GetDays(), days) << "Next Day answers again";
}

}  // namespace
