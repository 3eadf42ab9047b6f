// Greece's longest club names ("Olympiakos Piraeus Nikaia", "Apollon
// Thessaloniki Kalamaria") where the running program draws them beside
// figures: the paper's result, fixture and table rows, the match summary
// and the navigator's league table. A name too long for its place ends with
// "." and stays clear of the figures, read as each page draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/window/ui.h"
#include "screens/competitions/competitions_fixture.h"
#include "screens/competitions/infoscreen.h"
#include "screens/news/newsscreen.h"
#include "shell/gameui/navigatortree.h"
#include "shell/gameui/treewindow.h"
#include "soccerclasses/competitions/fixture.h"
#include "support/drawn_text.h"
#include "support/label_ink.h"
#include "ui/xstatic.h"

namespace competitionstest {
namespace {

using platform::win::Point;
using platform::win::Rect;

constexpr uint8_t kGreece = 69;
constexpr uint32_t kPaperCommand = 32788;
const std::string kOlympiakos = "Olympiakos Piraeus Nikaia", kApollon = "Apollon Thessaloniki Kalamaria";

// `shown` is `name` whole, or its start ended with "." in place of the rest.
::testing::AssertionResult ShownAs(const std::string& shown, const std::string& name) {
    if (shown == name) return ::testing::AssertionSuccess();
    if (shown.size() >= 2 && shown.back() == '.' && shown.size() <= name.size() &&
        name.compare(0, shown.size() - 1, shown, 0, shown.size() - 1) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << shown << "\" is neither \"" << name << "\" nor its start cut with \".\"";
}

// The ink a small font leaves in `colour`: the pixels whose channels all lie
// within 64 of its own, counted column by column inside `r` of `s`.
testsupport::TextInk InkNear(const platform::gfx::Surface& s, const Rect& r, platform::gfx::ColourRef colour) {
    const platform::gfx::Pixel want = platform::gfx::ToPixel(colour);
    auto near = [&](platform::gfx::Pixel p) {
        return std::abs(platform::gfx::PixelR(p) - platform::gfx::PixelR(want)) <= 64 &&
               std::abs(platform::gfx::PixelG(p) - platform::gfx::PixelG(want)) <= 64 &&
               std::abs(platform::gfx::PixelB(p) - platform::gfx::PixelB(want)) <= 64;
    };
    std::vector<int> columns(static_cast<size_t>(r.Width()), 0);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) columns[static_cast<size_t>(x - r.left)] += near(s.Get(x, y));
    testsupport::TextInk ink;
    size_t first = 0, end = columns.size();
    while (first < end && columns[first] == 0) ++first;
    while (end > first && columns[end - 1] == 0) --end;
    if (first == end) return ink;
    ink.left = r.left + static_cast<int>(first);
    ink.height.assign(columns.begin() + static_cast<long>(first), columns.begin() + static_cast<long>(end));
    return ink;
}

// `text` drawn alone at (`left`, `top`) on a band of `background`, as the
// panel draws it, read back the same way inside `r`.
testsupport::TextInk InkNearOfText(const platform::gfx::FontRef& font, const std::string& text,
                                   platform::gfx::ColourRef colour, platform::gfx::Pixel background, const Rect& r,
                                   int left, int top) {
    platform::gfx::Surface scratch(r.right + 8, r.bottom + 8, background);
    platform::gfx::Canvas dc(scratch);
    dc.SelectFont(font);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextColor(colour);
    dc.TextOut(left, top, text);
    return InkNear(scratch, r, colour);
}

class GreekLongNames : public CompetitionPages {
protected:
    std::vector<uint8_t> GameCountries() const override { return {kGreece}; }
    uint8_t HomeCountry() const override { return kGreece; }

    void SetUp() override {
        CompetitionPages::SetUp();
        if (HasFatalFailure()) return;
        for (const std::string& name : {kOlympiakos, kApollon}) {
            bool found = false;
            for (int i = 0; i < top->GetClubCount(); ++i) found |= name == W().GetClub(top->GetFirstClub() + i)->GetName();
            ASSERT_TRUE(found) << name << " plays in Greece's league";
        }
    }
    // Day steps until the human manager's club has played `games` league games.
    void PlayLeagueGames(int games) {
        for (int d = 0; d < 200 && club->LeagueRow().GetPlayed() < games; ++d) RunDays(1);
        ASSERT_GE(club->LeagueRow().GetPlayed(), games);
    }
    platform::win::Window& Frame() { return *app->GetMainFrame(); }
    Point PageToFrame(Point p) { return Frame().ScreenToClient(manager->GetCurrentPage()->ClientToScreen(p)); }

    // The paper, opened as the tool bar's command opens it, turned to the
    // page of `code` by its button; null when the day's paper has no such page.
    CNewsScreen* PaperAt(int code) {
        Command(kPaperCommand);
        auto* paper = dynamic_cast<CNewsScreen*>(manager->GetCurrentPage());
        if (!paper) return nullptr;
        const std::vector<int> list = paper->GetPageList();
        const auto at = std::find(list.begin(), list.end(), code);
        if (at == list.end()) return nullptr;
        const std::vector<int> xs = CNewsScreen::PageButtonPositions(static_cast<int>(list.size()));
        ClickOnPage({xs[static_cast<size_t>(at - list.begin())] + 28, 431 + 18});
        return paper;
    }
    // The paper's fixed-pitch rows between x `left` and `right`, top down.
    static std::vector<CXStatic*> CourierRows(CNewsScreen& paper, int left, int right) {
        std::vector<CXStatic*> rows;
        for (CXStatic* l : paper.GetShownPaperLabels())
            if (l->GetFont() && l->GetFont()->Requested().face == "Courier New" && l->WindowRect().left >= left &&
                l->WindowRect().left < right)
                rows.push_back(l);
        std::stable_sort(rows.begin(), rows.end(), [](CXStatic* a, CXStatic* b) {
            return std::pair(a->WindowRect().left, a->WindowRect().top) < std::pair(b->WindowRect().left, b->WindowRect().top);
        });
        return rows;
    }
    // The row's ink, as its label draws it, ends inside its column.
    static void ExpectInsideItsColumn(CXStatic& row) {
        int right = row.WindowRect().left;
        for (const Point& p : testsupport::LabelInk(row, false)) right = std::max(right, p.x + 1);
        EXPECT_LE(right, row.WindowRect().right) << row.GetText();
    }
    // The matches a list of the paper prints, each row split into the two
    // names as printed around `middle` (the score, or " v "), checked
    // against the match's own names; returns the names printed.
    std::vector<std::string> ExpectMatchRows(CNewsScreen& paper, const std::vector<NewspaperRow>& matches, int left,
                                             bool results) {
        std::vector<std::string> printed;
        const std::vector<CXStatic*> rows = CourierRows(paper, left, left + 285);
        size_t at = 0;
        for (const NewspaperRow& m : matches) {
            if (!m.heading.empty()) continue;
            std::string middle = " v ";
            if (results) middle = " " + std::to_string(m.homeGoals) + " - " + std::to_string(m.awayGoals) + " ";
            // The next row that prints this match's middle.
            while (at < rows.size() && rows[at]->GetText().find(middle) == std::string::npos) ++at;
            if (at >= rows.size()) {
                ADD_FAILURE() << m.home << middle << m.away << " is not printed";
                return printed;
            }
            CXStatic& row = *rows[at++];
            const std::string text = row.GetText();
            const size_t cut = text.find(middle);
            const std::string home = text.substr(0, cut), away = text.substr(cut + middle.size());
            EXPECT_TRUE(ShownAs(home, m.home));
            EXPECT_TRUE(ShownAs(away, m.away));
            EXPECT_LE(row.GetTextExtent().cx, row.WindowRect().Width()) << text;
            ExpectInsideItsColumn(row);
            printed.push_back(home);
            printed.push_back(away);
        }
        return printed;
    }
};

bool CutFrom(const std::vector<std::string>& printed, const std::string& name) {
    return std::any_of(printed.begin(), printed.end(), [&](const std::string& s) {
        return s != name && s.back() == '.' && name.rfind(s.substr(0, s.size() - 1), 0) == 0;
    });
}

// The fixtures spread on a match day and the day after: every result and
// fixture row prints both clubs, whole or cut with ".", and fits its
// column; the two longest names are among the cut ones.
TEST_F(GreekLongNames, ThePapersResultAndFixtureRowsEndACutNameWithADot) {
    bool fixturesRead = false, resultsRead = false;
    for (int d = 0; d < 60 && !(fixturesRead && resultsRead); ++d) {
        RunDays(1);
        CNewsScreen* paper = PaperAt(20);
        if (!paper) continue;
        ASSERT_EQ(paper->GetPaperPage(), 1);
        for (bool results : {false, true}) {
            const std::vector<NewspaperRow>& matches =
                results ? paper->GetResultRows(0, false) : paper->GetFixtureRows(0, false);
            if (matches.size() < 9 || (results ? resultsRead : fixturesRead)) continue;
            SCOPED_TRACE(results ? "results" : "fixtures");
            const std::vector<std::string> printed = ExpectMatchRows(*paper, matches, results ? 309 : 11, results);
            EXPECT_TRUE(CutFrom(printed, kOlympiakos)) << "its 25 letters are more than a row gives a name";
            EXPECT_TRUE(CutFrom(printed, kApollon));
            (results ? resultsRead : fixturesRead) = true;
        }
    }
    EXPECT_TRUE(fixturesRead) << "a day's full round of fixtures";
    EXPECT_TRUE(resultsRead) << "a day's full round of results";
}

// The table spread: a name longer than the table's 19 places is cut with
// its dot inside them, a blank follows every name, and the games played and points stand where every
// other row has them.
TEST_F(GreekLongNames, ThePapersLeagueTableCutsALongNameInsideItsPlaces) {
    ASSERT_NO_FATAL_FAILURE(PlayLeagueGames(3));
    CNewsScreen* paper = nullptr;
    for (int d = 0; d < 20 && !paper; ++d) {
        paper = PaperAt(10);
        if (!paper) RunDays(1);
    }
    ASSERT_NE(paper, nullptr) << "a day with the league table";
    ASSERT_EQ(paper->GetPaperPage(), 2);
    const std::vector<CXStatic*> rows = CourierRows(*paper, 11, 240);
    ASSERT_GE(rows.size(), 19u) << "the heading and the league's 18 clubs";
    ASSERT_EQ(rows.front()->GetText().find('P'), 21u) << "the heading's P over the games played's last figure";
    int longer = 0;
    for (int i = 0; i < top->GetClubCount(); ++i) {
        const CClub* c = W().GetClub(top->GetFirstClub() + i);
        const std::string full = c->GetName();
        const std::string text = rows.at(static_cast<size_t>(c->GetTablePosition()) + 1)->GetText();
        SCOPED_TRACE(text);
        ASSERT_GT(text.size(), 19u);
        // A shorter name's padding dots go; a cut one keeps its own, and a
        // blank stands between the name and the figures.
        const std::string name = text.substr(0, std::min<size_t>(19, full.size()));
        EXPECT_TRUE(ShownAs(name, full));
        EXPECT_EQ(text[19], ' ') << "a blank before the games played";
        longer += full.size() > 19;
        char numbers[16];
        std::snprintf(numbers, sizeof numbers, "%2d %3d ", c->GetGamesPlayed(), static_cast<int>(c->GetPoints()));
        EXPECT_EQ(text.substr(20, 7), numbers) << "the games played and points in their places";
    }
    EXPECT_GE(longer, 2) << "Olympiakos Piraeus Nikaia and Apollon Thessaloniki Kalamaria are longer than 19 letters";
}

// The summary of Apollon Thessaloniki Kalamaria's match, opened from the
// day's League Fixtures with a double click: each name is whole or cut
// with ".", drawn as that text, and a blank's width clear of its score.
TEST_F(GreekLongNames, TheMatchSummaryCutsANameClearOfItsScore) {
    ASSERT_NO_FATAL_FAILURE(PlayLeagueGames(2));
    ASSERT_NE(Open<CFixtureScreen>(PageClass::Fixture, CFixtureScreen::kHubPage), nullptr);
    ClickControl(manager->GetCurrentPage()->FindChild(CFixtureScreen::kLeagueFixtures));
    auto* fixtures = dynamic_cast<CFixtureScreen*>(manager->GetCurrentPage());
    ASSERT_NE(fixtures, nullptr);
    // Back to a day already played.
    const CFixture* match = nullptr;
    int row = -1;
    for (int k = 0; k < 10 && !match; ++k) {
        CListControl& list = *fixtures->GetFixtureList();
        for (int r = 0; r < list.GetRowCount() && !match; ++r) {
            const auto index = static_cast<intptr_t>(list.GetItemData(r));
            const CFixture* f = index >= 0 ? top->m_Fixtures.GetAt(static_cast<int>(index)) : nullptr;
            if (f && f->HasBeenPrepared() && (f->GetHomeTeamName() == kApollon || f->GetAwayTeamName() == kApollon)) {
                match = f;
                row = r;
            }
        }
        if (!match) ClickControl(fixtures->GetLeftButton());
    }
    ASSERT_NE(match, nullptr) << "Apollon's match of a day played";
    ClickRow(fixtures->GetFixtureList(), row, true);
    auto* summary = dynamic_cast<CInfoScreen*>(manager->GetCurrentPage());
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(summary->GetSummaryFixture(), match);
    Drain();
    platform::win::Ui::Get().PresentNow();
    const platform::gfx::Surface& frame = backend->LastFrame();
    struct Side {
        int nameX, scoreX;
        std::string name, score;
    };
    const Side sides[] = {{33, 234, match->GetHomeTeamName(), std::to_string(match->m_HomeGoals)},
                          {310, 511, match->GetAwayTeamName(), std::to_string(match->m_AwayGoals)}};
    int cut = 0;
    for (const Side& s : sides) {
        SCOPED_TRACE(s.name);
        CXStatic* name = summary->FindLabel(s.nameX, 119);
        CXStatic* score = summary->FindLabel(s.scoreX, 119);
        ASSERT_TRUE(name && score);
        ASSERT_EQ(score->GetText(), s.score);
        const std::string shown = name->GetText();
        EXPECT_TRUE(ShownAs(shown, s.name));
        cut += shown != s.name;
        const platform::gfx::FontRef font = name->GetFont();
        // Read from the frame: the name's white ink is the text shown, and
        // the score's begins a blank or more after it.
        const Rect band = name->WindowRect();
        const Point nameAt = PageToFrame({band.left, band.top}), scoreAt = PageToFrame({score->WindowRect().left, band.top});
        const testsupport::TextInk nameInk = testsupport::InkOfColour(
            frame, Rect{nameAt.x, nameAt.y, scoreAt.x, nameAt.y + band.Height()}, 0xFFFFFF);
        const testsupport::TextInk scoreInk = testsupport::InkOfColour(
            frame, Rect{scoreAt.x, nameAt.y, scoreAt.x + score->WindowRect().Width(), nameAt.y + band.Height()}, 0xFFFFFF);
        ASSERT_GE(nameInk.left, 0);
        ASSERT_GE(scoreInk.left, 0);
        EXPECT_TRUE(testsupport::SameInk(nameInk, testsupport::InkOfText(font, shown, 0xFFFFFF, nameAt.x + 2)));
        const int nameEnd = nameInk.left + static_cast<int>(nameInk.height.size());
        EXPECT_GE(scoreInk.left - nameEnd, font->Measure(" ")) << "the name ends a blank short of its score";
    }
    EXPECT_GE(cut, 1) << "Apollon Thessaloniki Kalamaria is too long for the summary";
}

// The navigator's league table on two pages that show it: every club's
// name is drawn whole or cut with ".", and ends a blank short of the
// games played; the two longest are cut.
TEST_F(GreekLongNames, TheNavigatorsLeagueTableKeepsNamesClearOfTheFigures) {
    ASSERT_NO_FATAL_FAILURE(PlayLeagueGames(3));
    // The table of the day, as the day's progress page has it built.
    manager->RefreshTree(1);
    CNavigatorTree& tree = manager->GetTreeWindow()->GetTree();
    const platform::gfx::FontRef font =
        platform::gfx::Font::Create("Arial Narrow", platform::gfx::MulDiv(8, -platform::gfx::kLogPixelsY, 72), 400);
    struct Hub {
        PageClass kind;
        int screen;
    };
    for (const Hub hub : {Hub{PageClass::Squad, 100}, Hub{PageClass::Manager, 99}}) {
        SCOPED_TRACE(hub.screen);
        ASSERT_NE((Open<CScreen>(hub.kind, hub.screen)), nullptr);
        ASSERT_EQ(tree.GetPanelMode(), 1) << "the page shows the table";
        tree.PaintBuffer();
        const platform::gfx::Surface& panel = tree.GetBuffer();
        const std::vector<int>& order = tree.GetPanelClubsDrawn();
        ASSERT_EQ(order.size(), 18u);
        int cut = 0;
        for (size_t p = 0; p < order.size(); ++p) {
            const CClub* c = W().GetClub(order[p]);
            SCOPED_TRACE(c->GetName());
            const platform::gfx::ColourRef colour = c == club ? 0x00FFFF : 0xFFFFFF;
            const int y = CNavigatorTree::TableRowTop(static_cast<int>(p), 18);
            // The row's own band, between its place and its name.
            const platform::gfx::Pixel band = panel.Get(34, y + 7);
            // The games played, right-aligned at x 142.
            const std::string played = std::to_string(c->LeagueRow().GetPlayed());
            const int playedLeft = 142 - font->Measure(played);
            // The name read back from its ink before the figures: the name
            // whole, or the start of it that ends with ".".
            const Rect before{37, y, playedLeft, y + 14};
            const testsupport::TextInk name = InkNear(panel, before, colour);
            ASSERT_GE(name.left, 0) << "the name is drawn";
            const std::string full = c->GetName();
            std::string shown;
            for (size_t n = full.size(); n >= 1 && shown.empty(); --n) {
                const std::string t = n == full.size() ? full : full.substr(0, n) + ".";
                if (testsupport::SameInk(name, InkNearOfText(font, t, colour, band, before, 37, y))) shown = t;
            }
            ASSERT_FALSE(shown.empty()) << "the ink before the games played is neither the name nor its start with \".\"";
            cut += shown != full;
            EXPECT_LE(37 + font->Measure(shown) + font->Measure(" "), playedLeft) << shown << ": a blank short of the figures";
            // Under the games played, their own ink alone.
            const Rect under{playedLeft - 2, y, 143, y + 14};
            EXPECT_TRUE(testsupport::SameInk(InkNear(panel, under, colour),
                                             InkNearOfText(font, played, colour, band, under, playedLeft, y)))
                << "nothing of the name under the figures";
        }
        EXPECT_GE(cut, 2) << "Olympiakos Piraeus Nikaia and Apollon Thessaloniki Kalamaria";
    }
}

}  // namespace
}  // namespace competitionstest
