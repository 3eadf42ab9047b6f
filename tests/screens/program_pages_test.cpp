// The running program's frame round the pages, over a game with a human
// manager, worked with the real mouse and keys: F1's own topics for Team
// Selection and the Transfer List, the navigator's "Tree To Left", a
// navigator tip that never stands over a box, a page's tip kept inside
// the part of the page the navigator leaves in view, and the section hubs'
// buttons whole inside their foot panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "screens/options/optionscreen.h"
#include "screens/player/playerscreen.h"
#include "screens/sectionhub.h"
#include "screens/squad/trainscreen.h"
#include "shell/gameui/treewindow.h"
#include "shell/helpwindow.h"
#include "shell/screenglobals.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/country.h"
#include "support/human_game_app.h"
#include "support/player_page_button.h"
#include "ui/titletip.h"
#include "ui/tree.h"
#include "ui/xstatic.h"

namespace {

using namespace platform::win;

constexpr uint32_t kSquadHub = 19411, kPlayerHub = 19413, kClubInformation = 32801;
constexpr int kProgramStartPage = 96;
constexpr unsigned kGameReady = 44020;  // "Your game is ready. Run your club from the tool box above."

class ProgramPages : public testsupport::HumanGameApp {
protected:
    // A squad hub's section button, as the player presses it.
    void SquadSection(int button) {
        Command(kSquadHub);
        ASSERT_EQ(g_nCurrentScreen, 100);
        ClickAt({27 + 94 * button + 42, 378 + 42});
    }
    // F1 on the page on display: the help context asked for.
    uint32_t PressF1() {
        const size_t before = HelpRequests().size();
        backend->Key(VK_F1, 10);
        Run(600);
        EXPECT_EQ(HelpRequests().size(), before + 1);
        return HelpRequests().empty() ? 0 : HelpRequests().back();
    }
    CTree& Tree() { return view->GetTreeWindow()->GetTree(); }
    // The middle of drawn navigator row `i`, in the frame's client.
    Point RowPoint(int i) {
        const CTree::Row& row = Tree().GetRow(i);
        return Main().ScreenToClient(
            Tree().ClientToScreen(Point{row.rect.left + 30, (row.rect.top + row.rect.bottom) / 2}));
    }
    bool TitleTipShown() {
        const CTitleTip* tip = Tree().GetTitleTip();
        return tip && tip->IsAlive() && tip->IsShownFlag();
    }
};

// A newcomer's F1 on Team Selection learns that shirts are dragged; on the
// Transfer List, how to search, buy and scout.
TEST_F(ProgramPages, F1OnTeamSelectionAndTheTransferListOpensTheirOwnTopics) {
    auto ownTopic = [&](uint32_t context, const char* title, const char* words) {
        SCOPED_TRACE(title);
        EXPECT_EQ(PressF1(), context);
        const HelpTopic& topic = HelpTopicFor(static_cast<int>(context));
        EXPECT_NE(&topic, &HelpTopicFor(1)) << "a topic of its own";
        EXPECT_EQ(topic.title, title);
        EXPECT_NE(topic.text.find(words), std::string::npos) << topic.text;
    };
    SquadSection(0);
    ASSERT_EQ(g_nCurrentScreen, 4);
    ownTopic(5, "Team Selection", "drag a shirt");

    Command(kPlayerHub);
    auto* hub = dynamic_cast<CPlayerScreen*>(manager->GetCurrentPage());
    Point at;
    ASSERT_NO_FATAL_FAILURE(testsupport::PlayerPageButtonMiddle(Main(), hub, 0, at));
    backend->Click(at, MouseButton::Left, 20);
    Run(800);
    ASSERT_EQ(g_nCurrentScreen, 47);
    ownTopic(48, "Transfer List", "Buy Player");
}

// "Tree To Left" chosen from the navigator's own menu moves the navigator
// to the left of the page, and the menu then offers it back to the right.
TEST_F(ProgramPages, TreeToLeftFromTheNavigatorsMenuMovesTheNavigator) {
    answerKey = VK_SHIFT;  // the menu stays up for the keys below
    Command(kClubInformation);  // a page whose navigator lists the clubs
    const Rect pageBefore = manager->WindowRect();
    ASSERT_GT(Tree().GetRowsDrawn(), 0);
    const Point row = RowPoint(0);
    backend->Click(row, MouseButton::Right, 20);
    backend->Key(VK_DOWN, 100);
    backend->Key(VK_RETURN, 30);
    Run(800);
    ASSERT_FALSE(menus.empty());
    EXPECT_EQ(menus.back().front(), kCmdToggleTree);
    EXPECT_EQ(view->GetTreeWindow()->WindowRect(), (Rect{0, 80, 182, 550}));
    EXPECT_EQ(manager->WindowRect(), (Rect{188, 81, 788, 551}));
    EXPECT_NE(manager->WindowRect(), pageBefore);
}

// A navigator row too long for the pane shows its whole name in a tip;
// a box coming up hides it, and it does not come back after the box.
TEST_F(ProgramPages, ANavigatorTipNeverStandsOverABoxNorAfterIt) {
    Command(kClubInformation);
    ASSERT_TRUE(ClickTreeNode(club));
    int longRow = -1;
    for (int i = 0; i < Tree().GetRowsDrawn() && longRow < 0; ++i) {
        backend->MoveTo(RowPoint(i));
        Run(200);
        if (TitleTipShown()) longRow = i;
    }
    ASSERT_GE(longRow, 0) << "no navigator row needs a tip";
    bool shownOverTheBox = false;
    int framesUnderTheBox = 0;
    backend->SetPresentAction([&](const auto&, uint64_t) {
        if (Ui::Get().ModalDepth() == 0) return;
        ++framesUnderTheBox;
        shownOverTheBox = shownOverTheBox || TitleTipShown();
    });
    backend->Close(10);  // the quit question; the fixture answers No
    Run(1500);
    backend->SetPresentAction(nullptr);
    EXPECT_GT(framesUnderTheBox, 0) << "the box was shown";
    EXPECT_FALSE(shownOverTheBox);
    EXPECT_FALSE(TitleTipShown()) << "not back after the box";
}

// A club's name too long for the navigator's pane is cut short with ".",
// as the README says of every name: its letters stop short of the pane's
// edge and the last ink drawn is a dot, not half a letter.
TEST_F(ProgramPages, ANavigatorNameTooLongForThePaneEndsWithADot) {
    Command(kClubInformation);
    ASSERT_TRUE(ClickTreeNode(club));
    Ui::Get().PresentNow();
    const auto& frame = backend->LastFrame();
    const int width = Tree().ClientRect().Width();
    const platform::gfx::FontRef font = Tree().GetItemFont();
    ASSERT_TRUE(font);
    int cut = 0;
    for (int i = 0; i < Tree().GetRowsDrawn(); ++i) {
        const CTree::Row& row = Tree().GetRow(i);
        if (row.node->selected || row.rect.left + font->Measure(row.node->text) <= width - 2) continue;
        SCOPED_TRACE(row.node->text);
        ++cut;
        // The columns holding the name's own colour, left to right.
        std::vector<int> heights(static_cast<size_t>(width), 0);
        for (int y = row.rect.top; y < row.rect.bottom; ++y)
            for (int x = row.rect.left; x < width; ++x) {
                const Point at = Main().ScreenToClient(Tree().ClientToScreen(Point{x, y}));
                if ((frame.Get(at.x, at.y) & 0xFFFFFF) == (platform::gfx::ToPixel(row.node->colour) & 0xFFFFFF))
                    ++heights[static_cast<size_t>(x)];
            }
        int last = width - 1;
        while (last > row.rect.left && heights[static_cast<size_t>(last)] == 0) --last;
        EXPECT_LT(last, width - 2) << "the letters stop short of the edge";
        // The dot: the ink's last columns are no taller than a dot.
        for (int x = last; x > last - 2 && x > row.rect.left; --x)
            EXPECT_LE(heights[static_cast<size_t>(x)], 3) << "column " << x << " is part of a letter";
    }
    EXPECT_GT(cut, 0) << "no club's name is too long for the pane";
}

// The start page's "Your game is ready..." stands clear of the title
// picture's logo: the rows of the logo's gold letters, found in the page
// as it is shown, and the words' place do not meet.
TEST_F(ProgramPages, TheStartPagesWordsStandClearOfTheLogo) {
    auto* start = Open<COptionScreen>(PageClass::Option, kProgramStartPage);
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(g_nCurrentScreen, kProgramStartPage);
    ASSERT_GE(start->GetLabelCount(), 1);
    const CXStatic& words = start->GetLabel(0);
    ASSERT_EQ(words.GetText(), platform::LoadString(kGameReady));
    Ui::Get().PresentNow();
    const auto& frame = backend->LastFrame();
    // The logo's letters run from pale to deep gold; the words are white.
    auto gold = [](uint32_t p) {
        const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        return r >= 150 && g >= 70 && b <= 110 && r - b >= 100;
    };
    const Rect page = start->ClientRect();
    Rect logo;
    for (int y = 0; y < page.Height() / 2; ++y) {
        int count = 0, left = page.Width(), right = -1;
        for (int x = 0; x < page.Width(); ++x) {
            const Point at = ToMain({x, y});
            if (!gold(frame.Get(at.x, at.y))) continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // A row through the letters holds many gold pixels; the first row
        // without, below them, ends the logo.
        if (count >= 60) {
            const Rect row{left, y, right + 1, y + 1};
            logo = logo.IsEmpty() ? row : Rect{std::min(logo.left, row.left), logo.top,
                                               std::max(logo.right, row.right), y + 1};
        } else if (!logo.IsEmpty()) {
            break;
        }
    }
    ASSERT_GT(logo.Height(), 40) << "the logo is in the picture";
    ASSERT_GT(logo.Width(), 300);
    const Rect place = words.WindowRect();
    EXPECT_TRUE(place.Intersect(logo).IsEmpty())
        << "the words at " << place.left << "," << place.top << "-" << place.right << "," << place.bottom
        << " meet the logo at " << logo.left << "," << logo.top << "-" << logo.right << "," << logo.bottom;
    EXPECT_LE(place.bottom, page.Height()) << "and stand in the page";
}

// Beside the navigator a page shows 599 of its 788 pixels: a tip near the
// right edge ("More Pace Training") moves left to be read whole.
TEST_F(ProgramPages, APagesTipNearTheNavigatorIsShownWhole) {
    SquadSection(2);
    auto* train = dynamic_cast<CTrainScreen*>(manager->GetCurrentPage());
    ASSERT_NE(train, nullptr);
    ClickAt({300, 120});  // Individual Training, where the shares' arrows are
    const SurfaceButton& more = train->GetButton(9);
    ASSERT_EQ(more.tip, platform::LoadString(48233));
    backend->MoveTo(ToMain({more.x + 4, more.y + 4}));
    Run(1600);
    Ui::Get().PresentNow();
    const auto& frame = backend->LastFrame();
    const int shown = train->ClientRect().Width();
    ASSERT_LT(shown, 700) << "the navigator is beside the page";
    auto isTip = [](uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFDF || (p & 0xFFFFFF) == 0xDFFFFF; };
    int right = -1, rows = 0;
    for (int y = more.y; y < more.y + 60; ++y) {
        bool any = false;
        for (int x = 0; x < shown; ++x) {
            const Point at = ToMain({x, y});
            if (!isTip(frame.Get(at.x, at.y))) continue;
            right = std::max(right, x);
            any = true;
        }
        rows += any;
    }
    ASSERT_GT(rows, 5) << "the tip is shown";
    ASSERT_LT(right + 1, shown);
    const Point border = ToMain({right + 1, more.y + 16 + 8});
    EXPECT_EQ(frame.Get(border.x, border.y) & 0xFFFFFF, 0u) << "its right border is in view";
}

// F1 on Game Options, where games are saved and loaded, tells what the
// load list shows of a game (its name alone) and what a name may hold.
TEST_F(ProgramPages, F1OnGameOptionsSaysWhatTheLoadListShows) {
    Command(19419);
    ASSERT_EQ(g_nCurrentScreen, 6);
    const std::string& text = HelpTopicFor(static_cast<int>(PressF1())).text;
    EXPECT_NE(text.find("by the names they were saved under"), std::string::npos) << text;
    EXPECT_NE(text.find("- and _"), std::string::npos) << text;
}

// Each hub's section buttons stand whole inside the panel along its foot,
// clear of the page's edge beside the navigator: six buttons as well as five.
TEST_F(ProgramPages, EveryHubsSectionButtonsStandInsideItsFootPanel) {
    // The hubs' foot panel as their backgrounds draw it, less its rim.
    constexpr Rect kFoot = Rect::XYWH(16, 372, 576, 95).Inflate(-3, -3);
    for (uint32_t hub : {19410u, 19411u, 19412u, 19414u, 19415u, 19416u, 19417u, 19418u}) {
        SCOPED_TRACE(hub);
        Command(hub);
        auto* page = dynamic_cast<CSectionHub*>(manager->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        const int shown = page->ClientRect().Width();
        ASSERT_GE(page->GetButtonCount(), 3);
        for (int i = 0; i < page->GetButtonCount(); ++i) {
            const Rect r = page->GetButton(i).WindowRect();
            EXPECT_TRUE(r.left >= kFoot.left && r.top >= kFoot.top && r.right <= kFoot.right &&
                        r.bottom <= kFoot.bottom)
                << "button " << page->GetButton(i).Id() << " at " << r.left << ".." << r.right;
            EXPECT_LT(r.right, shown) << "button " << page->GetButton(i).Id() << " is cut by the page's edge";
        }
    }
}

}  // namespace
