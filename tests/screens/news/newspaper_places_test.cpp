// What the paper's pages print where, read off the labels of each page the
// reader turns to with its button: the body text under every headline
// tells of nothing that happened and speaks of no page its paper lacks; a
// day whose only news is a long headline leads with it on the lead's two
// lines; the shield's story, played on a day step before the paper's day,
// leads for the week from that paper; every story place the day's
// headlines are placed by is printed on its page, in its place's box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_desk.h"
#include "screens/news/paper_reading.h"
#include "screens/news/storyplaces.h"
#include "screens/pages.h"
#include "screens/squad/squad_fixture.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/game_driver.h"
#include "support/open_page.h"
#include "support/ui_loop.h"

namespace {

using namespace platform::win;
using papertest::ShownPage;

const ShownPage* PlacingPage(const std::vector<std::pair<int, ShownPage>>& pages, int number) {
    for (const auto& [n, p] : pages)
        if (n == number) return &p;
    return nullptr;
}

// ---- what the body lines say of the paper's pages ----

// The paper a body line stands in: which spreads it has, and whether the
// line stands on its back page.
struct PaperShape {
    bool fixtures, tables, backPage;
};

// Words that speak of a page, and when that page is there: the paper has
// no comment pages, no inside pages when it is a front and a back page
// only, and nothing overleaf of its back page. Longer words first: each
// word of a line is read by the first that takes it.
using PageClaim = papertest::WordClaim<PaperShape>;
bool Never(const PaperShape&) { return false; }
bool Spreads(const PaperShape& p) { return p.fixtures || p.tables; }
bool Fixtures(const PaperShape& p) { return p.fixtures; }
bool Tables(const PaperShape& p) { return p.tables; }
bool NotTheBackPage(const PaperShape& p) { return !p.backPage; }
const PageClaim kPageClaims[] = {
    {"comment pages", Never},     {"inside pages", Spreads},  {"inside", Spreads},  {"overleaf", NotTheBackPage},
    {"over the page", NotTheBackPage}, {"next page", NotTheBackPage}, {"fixtures", Fixtures}, {"tables", Tables},
    {"table", Tables},            {"page", Never},            {"pages", Never},     {"section", Never},
    {"supplement", Never},
};

// The words of `text` that speak of a page the paper of `shape` lacks.
std::vector<std::string> FalseClaims(const std::string& text, const PaperShape& shape) {
    return papertest::FalseWordClaims(text, shape, kPageClaims);
}

// Whether a label is a body column: its text opens with a body line, or
// is the start of one.
bool IsBodyColumn(const std::string& text) {
    if (text.size() < 12) return false;
    for (const std::string& line : CNewsScreen::BodyLines())
        if (text.rfind(line.substr(0, std::min(line.size(), text.size())), 0) == 0) return true;
    return false;
}

// Every body line can stand under any headline of any page the paper
// prints: its words claim no page that a paper of any shape lacks, the
// smallest (a front and a back page) and the back page included.
TEST(PaperBodyLines, NoLineSpeaksOfAPageThePaperMayLack) {
    const std::vector<std::string>& lines = CNewsScreen::BodyLines();
    ASSERT_EQ(lines.size(), 20u);
    // The table reads the claims it is meant to.
    EXPECT_TRUE(FalseClaims("more on the inside pages", {true, false, false}).empty());
    EXPECT_EQ(FalseClaims("more on the inside pages", {false, false, false}), std::vector<std::string>{"inside pages"});
    EXPECT_EQ(FalseClaims("it continues overleaf", {true, true, true}), std::vector<std::string>{"overleaf"});
    EXPECT_EQ(FalseClaims("the tables and fixtures", {true, false, false}), std::vector<std::string>{"tables"});
    for (const std::string& line : lines)
        for (int shape = 0; shape < 8; ++shape) {
            const PaperShape paper{(shape & 1) != 0, (shape & 2) != 0, (shape & 4) != 0};
            const std::vector<std::string> wrong = FalseClaims(line, paper);
            EXPECT_TRUE(wrong.empty()) << "\"" << line << "\" speaks of \"" << wrong.front() << "\" in a paper "
                                       << (paper.fixtures ? "with" : "without") << " fixtures, "
                                       << (paper.tables ? "with" : "without") << " a table"
                                       << (paper.backPage ? ", on its back page" : "");
        }
}

// ---- the small world: one division, one human manager ----

class PaperWords : public squadtest::SquadPages {
protected:
    void SetUp() override {
        SquadPages::SetUp();
        if (HasFatalFailure()) return;
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        world.GetClock().Set(2, 5, 0, 2000, 7, 15);
        // Division 0 is the first country's: k is 0 and every layout shows.
        world.GetDivision(0)->SetCountry(0);
        world.GetCountry(0)->AddDivision(0);
        g_nTreeSelectionLevel = kContextCountry;
        g_nTreeSelectionData = reinterpret_cast<uintptr_t>(world.GetCountry(0));
    }
    void TearDown() override {
        SetClubNameSource({});
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        SquadPages::TearDown();
    }
    CNewsScreen* OpenThePaper(uint32_t seed) {
        platform::SeedRandom(seed);
        g_bNewspaperRefresh = 1;
        auto* page = testsupport::OpenPage<CNewsScreen>(manager, CNewsScreen::kPaperPage);
        Drain();
        return page;
    }
    std::vector<std::pair<int, ShownPage>> ReadByButtons(CNewsScreen& paper) {
        return papertest::ReadByButtons(paper, [this](int x, int y) {
            Click(x, y);
            // Time enough that the next press is no double click.
            testsupport::RunVirtualTime(*backend, main, 1000);
        });
    }
};

// The lines under every headline are the paper's words around the news:
// none tells of a goal, a card, an injury, a signing or any other event,
// since they stand under any headline. The front page prints them.
TEST_F(PaperWords, TheBodyTextUnderEveryHeadlineClaimsNoEvent) {
    const std::vector<std::string>& lines = CNewsScreen::BodyLines();
    ASSERT_EQ(lines.size(), 20u);
    const std::vector<std::string> events = {
        "goal",     "goals",   "scored",  "scores",  "scorer",   "score",   "penalty", "penalties", "spot",
        "card",     "booked",  "booking", "sent",    "red",      "yellow",  "foul",    "tackle",    "challenge",
        "injury",   "injured", "injuries", "hurt",   "knock",    "sign",    "signed",  "signing",   "transfer",
        "fee",      "bid",     "loan",    "sacked",  "sack",     "win",     "won",     "wins",      "beat",
        "beaten",   "draw",    "drew",    "lost",    "lose",     "defeat",  "victory", "header",    "cross",
        "crossed",  "save",    "saves",   "shot",    "kick",     "corner",  "referee", "striker",   "debut",
        "twice",    "hat",     "winner",  "equaliser", "champions", "relegated", "promoted", "record", "crowd",
        "packed",   "sold",    "deadline", "promised", "lifted", "settled", "awarded", "missed", "scoring",
    };
    std::set<std::string> distinct;
    for (const std::string& line : lines) {
        distinct.insert(line);
        std::string padded = " ";
        for (char c : line) padded += std::isalpha(static_cast<unsigned char>(c)) ? c : ' ';
        padded += ' ';
        for (const std::string& w : events) EXPECT_EQ(padded.find(" " + w + " "), std::string::npos) << line;
    }
    EXPECT_EQ(distinct.size(), lines.size());

    CNewsScreen* paper = OpenThePaper(1000003u);
    ASSERT_NE(paper, nullptr);
    const std::vector<std::pair<int, ShownPage>> pages = ReadByButtons(*paper);
    const ShownPage* front = PlacingPage(pages, 0);
    ASSERT_NE(front, nullptr);
    int columns = 0;
    for (const papertest::ShownLabel& l : *front)
        columns += std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return l.text.find(line) != std::string::npos;
        });
    EXPECT_GE(columns, 3) << "the lead's body columns print the lines";
}

// A day whose only news is a headline longer than a long box's 49
// characters (a new manager at a club of a long name) leads with it, on the
// lead's two lines, whatever the day's layout; no filler leads, and the
// back page prints its stories, not the headline in brief.
TEST_F(PaperWords, ADayWithOnlyALongHeadlineLeadsWithItOnTwoLines) {
    SetClubNameSource([](int) { return std::string("Port Ellis And District Wanderers Rovers"); });
    CNewsPaperEvents& e = world.GetDivision(0)->m_NewsPaperEvents;
    e.Reset();
    ASSERT_GE(Club().GetManager(), 0);
    e.AddNewManager(Club().GetManager());
    std::string news;
    for (int v = 0; v < 10; ++v) {
        const std::string h = e.GetNewManagerHeadline(v, 0);
        ASSERT_GE(h.size(), 50u) << h;
        if (news.empty() || h.size() < news.size()) news = h;
    }
    std::set<int> layouts;
    for (uint32_t n = 1; n <= 8; ++n) {
        const uint32_t seed = n * 1000003u;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << news);
        CNewsScreen* paper = OpenThePaper(seed);
        ASSERT_NE(paper, nullptr);
        layouts.insert(paper->GetFoldedRolls().frontVariant);
        const std::vector<std::pair<int, ShownPage>> pages = ReadByButtons(*paper);
        const ShownPage* front = PlacingPage(pages, 0);
        const ShownPage* back = PlacingPage(pages, 9);
        ASSERT_TRUE(front && back);
        // The lead's two lines, the first at the top of the lead's box.
        const size_t cut = news.find(' ', news.size() / 2);
        ASSERT_NE(cut, std::string::npos);
        const std::string top = news.substr(0, cut), bottom = news.substr(cut + 1);
        const papertest::ShownLabel* topLine = nullptr;
        const papertest::ShownLabel* bottomLine = nullptr;
        for (const papertest::ShownLabel& l : *front) {
            if (papertest::IsShadow(*front, l)) continue;
            if (l.text == top && l.at.top == 79 && l.at.left == 159) topLine = &l;
            if (l.text == bottom && l.at.left == 159) bottomLine = &l;
        }
        ASSERT_NE(topLine, nullptr) << "the lead's first line";
        ASSERT_NE(bottomLine, nullptr) << "the lead's second line";
        EXPECT_GT(bottomLine->at.top, topLine->at.top);
        EXPECT_LE(bottomLine->at.top, topLine->at.bottom) << "the second line under the first";
        EXPECT_EQ(papertest::TimesPrinted(*front, news), 1);
        EXPECT_FALSE(papertest::InBrief(*back, news)) << "not in brief on the back page";
        int printed = 0;
        for (const auto& [number, page] : pages) printed += papertest::TimesPrinted(page, news);
        EXPECT_EQ(printed, 1) << "printed once, as the lead";
    }
    EXPECT_GE(layouts.size(), 2u) << "more than one layout of the front page";
    e.Reset();
}

// ---- a season of a small world, run by the game driver ----

constexpr uint8_t kPlacingGreece = 69, kPlacingGermany = 67;

class PaperDays : public ::testing::Test, protected papertest::PaperDesk {
protected:
    void Start(uint8_t country) {
        id = country;
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{country});
        ASSERT_NO_FATAL_FAILURE(OpenDesk());
    }
    void TearDown() override {
        CloseDesk();
        game.reset();
    }
    CWorldData& W() { return game->World(); }
    CCountry& Country() { return *W().GetCountry(id); }

    // The day's paper of the country, chosen in the tree, after the day.
    CNewsScreen* OpenThePaper() {
        return OpenCountryPaper(Country());
    }
    static std::string Lead(CNewsScreen& paper) {
        std::string lead;
        for (CXStatic* l : paper.GetLeadHeadlineLines()) lead += (lead.empty() ? "" : " ") + l->GetText();
        return lead;
    }
    std::vector<std::pair<int, ShownPage>> ReadByButtons(CNewsScreen& paper) {
        return ReadPaperByButtons(paper);
    }
    // Each of the next `days` days: the day played, its paper opened and
    // turned through with its buttons, and its placed stories read beside
    // the pages, under the day's date.
    template <class Read>
    void ReadPlacingDays(int days, Read&& read) {
        for (int day = 0; day < days && !HasFatalFailure(); ++day) {
            game->RunDays(1);
            CNewsScreen* paper = OpenThePaper();
            ASSERT_NE(paper, nullptr);
            std::string date;
            W().GetMatchTime().GetDateText(date);
            SCOPED_TRACE(date);
            read(paper->GetPlacedStories(), ReadByButtons(*paper));
        }
    }

    uint8_t id = 0;
    std::unique_ptr<testsupport::GameDriver> game;
};

// The season's shield is played on a day step that runs on for some days
// before the paper is read, as a step to the next match day does: its
// story leads every paper of the week from the first that prints it, and
// not a paper a week after that. Each paper's rolls start from a seed of
// their own, none of which writes the gossip, which would take the lead.
TEST_F(PaperDays, TheShieldPlayedOnADayStepBeforeThePapersDayLeadsForTheWeek) {
    Start(kPlacingGreece);
    if (HasFatalFailure()) return;
    int steps = 0;
    while (Country().GetPaperStory().empty() && steps < 120) {
        game->RunDays(1);
        ++steps;
    }
    const std::string story = Country().GetPaperStory();
    ASSERT_FALSE(story.empty()) << "no shield in " << steps << " steps";
    const int played = Country().GetPaperStoryDay();
    // The step runs on three days or more before the paper is read.
    while (W().GetMatchTime().GetDays() < played + 3) game->RunDays(1);
    ASSERT_EQ(Country().GetPaperStory(), story);
    const int firstPaper = W().GetMatchTime().GetDays();
    int ledPastTheShieldsWeek = 0;
    for (uint32_t n = 1; n <= 12; ++n) {
        const int today = W().GetMatchTime().GetDays();
        std::string date;
        W().GetMatchTime().GetDateText(date);
        SCOPED_TRACE(testing::Message() << date << ", " << today - firstPaper << " days after the first paper, "
                                        << today - played << " after the shield");
        platform::SeedRandom(n * 1000003u);
        CNewsScreen* paper = OpenThePaper();
        ASSERT_NE(paper, nullptr);
        ASSERT_TRUE(paper->GetGossip().empty() || paper->GetGossip() == story) << "the seed writes gossip";
        if (today - firstPaper < 7) {
            EXPECT_EQ(Lead(*paper), story);
            ledPastTheShieldsWeek += today - played >= 7;
        } else {
            EXPECT_NE(Lead(*paper), story) << "a week after the first paper";
            const std::vector<std::pair<int, ShownPage>> pages = ReadByButtons(*paper);
            int printed = 0;
            for (const auto& [number, page] : pages) printed += papertest::TimesPrinted(page, story);
            EXPECT_EQ(printed, 0) << "the week is over";
            break;
        }
        game->RunDays(1);
    }
    EXPECT_GT(ledPastTheShieldsWeek, 0) << "a paper of the week more than a week after the shield";
    EXPECT_GE(W().GetMatchTime().GetDays(), firstPaper + 7) << "a paper after the week";
}

// The story places are one table: every place the day's headlines are
// placed by is printed on its page, read off the page its button turns to,
// whatever the day's layouts and lists; a page that printed its story
// from another place than the one placed would leave it unprinted.
TEST_F(PaperDays, EveryPlaceTheHeadlinesTakeIsPrintedOnItsPage) {
    Start(kPlacingGermany);
    if (HasFatalFailure()) return;
    // Into the league season, when the spreads have their lists and tables.
    game->RunDays(70);
    std::set<newspaper::StoryPlace> seen;
    ReadPlacingDays(14, [&](const std::vector<CNewsScreen::PlacedStory>& placed,
                            const std::vector<std::pair<int, ShownPage>>& pages) {
        for (const CNewsScreen::PlacedStory& s : placed) {
            const ShownPage* page = PlacingPage(pages, s.page);
            ASSERT_NE(page, nullptr) << "page " << s.page << " is in the page list";
            EXPECT_GE(papertest::TimesPrinted(*page, s.text), 1)
                << "place " << int(s.place) << " on page " << s.page << ": " << s.text;
            seen.insert(s.place);
        }
    });
    if (HasFatalFailure()) return;
    // The days showed the spreads' places and both layouts of the pages.
    for (newspaper::StoryPlace p : {newspaper::StoryPlace::kFrontSecond, newspaper::StoryPlace::kFrontFeature,
                                    newspaper::StoryPlace::kOverFixtures, newspaper::StoryPlace::kOverResults,
                                    newspaper::StoryPlace::kTableFeature})
        EXPECT_EQ(seen.count(p), 1u) << "place " << int(p) << " shown on one of the days";
}

// The pages set every story's headline in its place's box of the table the
// headlines are chosen by: a page that drew its box wider or narrower than
// the table would set a headline in a box it was not chosen to fit. The two
// stories side by side stand the same way round.
TEST_F(PaperDays, EveryStoryStandsInItsPlacesBoxOfTheTable) {
    Start(kPlacingGermany);
    if (HasFatalFailure()) return;
    game->RunDays(70);
    std::set<std::pair<newspaper::StoryPlace, int>> seen;
    ReadPlacingDays(14, [&](const std::vector<CNewsScreen::PlacedStory>& placed,
                            const std::vector<std::pair<int, ShownPage>>& pages) {
        // The ways round each page's side-by-side stories stand, by page.
        std::map<int, std::set<int>> sides;
        for (const CNewsScreen::PlacedStory& s : placed) {
            SCOPED_TRACE(testing::Message() << "place " << int(s.place) << " on page " << s.page << ": " << s.text);
            const ShownPage* page = PlacingPage(pages, s.page);
            ASSERT_NE(page, nullptr);
            // The headline's first line: the whole of it, or its words up to a blank.
            const papertest::ShownLabel* first = nullptr;
            for (const papertest::ShownLabel& l : *page)
                if (!papertest::IsShadow(*page, l) && !l.text.empty() &&
                    (l.text == s.text || s.text.rfind(l.text + " ", 0) == 0) && (!first || l.at.top < first->at.top))
                    first = &l;
            ASSERT_NE(first, nullptr) << "its headline";
            const newspaper::StoryPlaceRow& row = newspaper::PlaceRow(s.place);
            std::set<int> ways;
            for (int i = 0; i < 2; ++i)
                if (first->at.left == row.box[i].left && first->at.right == row.box[i].right) ways.insert(i);
            EXPECT_FALSE(ways.empty()) << "drawn from x " << first->at.left << " to " << first->at.right;
            if (row.box[0].left != row.box[1].left) {
                auto [it, fresh] = sides.emplace(s.page, ways);
                if (!fresh) {
                    std::set<int> both;
                    for (int w : ways) both.insert(it->second.count(w) ? w : -1);
                    both.erase(-1);
                    EXPECT_FALSE(both.empty()) << "the short story and the feature the same way round";
                }
                for (int w : ways) seen.insert({s.place, w});
            } else {
                seen.insert({s.place, 0});
            }
        }
    });
    if (HasFatalFailure()) return;
    for (newspaper::StoryPlace p : {newspaper::StoryPlace::kFrontSecond, newspaper::StoryPlace::kFrontShort,
                                    newspaper::StoryPlace::kFrontFeature, newspaper::StoryPlace::kOverFixtures,
                                    newspaper::StoryPlace::kOverResults, newspaper::StoryPlace::kTableFeature})
        EXPECT_EQ(seen.count({p, 0}), 1u) << "place " << int(p) << " shown on one of the days";
}

// The papers of a country's first weeks, of a front and a back page and
// then with their spreads: every body column each page prints, read off
// the page its button turns to, speaks of no page its paper lacks.
TEST_F(PaperDays, NoBodyColumnSpeaksOfAPageItsPaperLacks) {
    Start(kPlacingGreece);
    if (HasFatalFailure()) return;
    std::set<size_t> sizes;
    int columns = 0;
    for (int day = 0; day < 12; ++day) {
        CNewsScreen* paper = OpenThePaper();
        ASSERT_NE(paper, nullptr);
        std::string date;
        W().GetMatchTime().GetDateText(date);
        SCOPED_TRACE(date);
        PaperShape shape{false, false, false};
        for (int code : paper->GetPageList()) {
            shape.fixtures = shape.fixtures || code >= 20;
            shape.tables = shape.tables || (code >= 10 && code < 20);
        }
        sizes.insert(paper->GetPageList().size());
        for (const auto& [number, page] : ReadByButtons(*paper)) {
            shape.backPage = number == 9;
            for (const papertest::ShownLabel& l : page) {
                if (!IsBodyColumn(l.text)) continue;
                ++columns;
                const std::vector<std::string> wrong = FalseClaims(l.text, shape);
                EXPECT_TRUE(wrong.empty()) << "page " << number << " of " << paper->GetPageList().size() << " says \""
                                           << wrong.front() << "\": " << l.text;
            }
        }
        game->RunDays(1);
    }
    EXPECT_EQ(sizes.count(2), 1u) << "a paper of a front and a back page";
    EXPECT_GE(*sizes.rbegin(), 4u) << "a paper with its spreads";
    EXPECT_GT(columns, 100);
}

}  // namespace
