// The newspaper (page 86) over a small world: its page list and buttons,
// the day's rolls and their folding, the headline pool and story tables,
// paging with wipes, and the rules of its layout.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>

#include "platform/gfx/font.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_reading.h"
#include "screens/news/storyplaces.h"
#include "screens/squad/squad_fixture.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/file_bytes.h"
#include "support/label_ink.h"
#include "support/open_page.h"
#include "ui/tree.h"

namespace squadtest {
namespace {

// A league round of division 0 with `pairs` matches, every one between
// the world's first two clubs but the last, which swaps the sides: today's
// fixtures, or, when played, the scores of the match day before. The
// division gets back its clubs, schedule, calendar and fixtures when the
// round goes.
class LeagueRound {
public:
    LeagueRound(CWorldData& world, int pairs, bool played)
        : d_(*world.GetDivision(0)), first_(d_.GetFirstClub()), clubs_(d_.GetClubCount()), old_(d_.m_Schedule) {
        d_.SetClubRange(0, static_cast<uint8_t>(2 * pairs));
        schedule_.SetSizeAndFill(2 * pairs, 0);
        for (int m = 0; m < pairs; ++m) {
            schedule_.SetAt(2 * m, m == pairs - 1 ? 2 : 1);
            schedule_.SetAt(2 * m + 1, m == pairs - 1 ? 1 : 2);
        }
        d_.m_Schedule = &schedule_;
        CMatchTime day = world.GetMatchTime();
        if (played) day.PreviousMatchDay();
        slot_ = day.GetMatchDay();
        code_ = d_.GetCalendarSlot(slot_);
        d_.SetCalendarSlot(slot_, 1);
        // The first round's scores are looked for from the list's start.
        fixtures_ = d_.m_Fixtures.GetSize();
        if (played)
            for (int m = 0; m < pairs; ++m) {
                const bool swapped = m == pairs - 1;
                d_.m_Fixtures.AddFixture(CFixture::kLeague, swapped ? 1 : 0, swapped ? 0 : 1, 5, 3, 0, -1);
                d_.m_Fixtures.GetAt(fixtures_ + m)->m_HomeGoals = static_cast<uint8_t>(m % 5);
            }
    }
    ~LeagueRound() {
        while (d_.m_Fixtures.GetSize() > fixtures_) d_.m_Fixtures.RemoveAt(d_.m_Fixtures.GetSize() - 1);
        d_.SetCalendarSlot(slot_, code_);
        d_.m_Schedule = old_;
        d_.SetClubRange(first_, clubs_);
    }
    LeagueRound(const LeagueRound&) = delete;
    LeagueRound& operator=(const LeagueRound&) = delete;
    int Slot() const { return slot_; }
    bool ScoresFound() const { return fixtures_ == 0; }

private:
    CDivision& d_;
    int32_t first_;
    uint8_t clubs_;
    const CExtByteArray* old_;
    CExtByteArray schedule_;
    int slot_ = 0, fixtures_ = 0;
    uint8_t code_ = 0;
};

class Newspaper : public SquadPages {
protected:
    // A played league fixture of the division with this score; its index.
    static int AddScore(CDivision& d, int home, int away) {
        auto f = std::make_unique<CFixture>();
        f->Set(0, 0, 1, 5, 3, 0);
        f->m_HomeGoals = static_cast<uint8_t>(home);
        f->m_AwayGoals = static_cast<uint8_t>(away);
        return d.m_Fixtures.Add(std::move(f));
    }
    void SetUp() override {
        SquadPages::SetUp();
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        world.GetCountry(1)->AddDivision(0);
        world.GetCountry(2)->AddDivision(1);
        world.GetClock().Set(2, 5, 0, 2000, 7, 15);
        g_bNewspaperRefresh = 1;
    }
    void TearDown() override {
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        SquadPages::TearDown();
    }
    CNewsScreen* OpenPaper() {
        CNewsScreen* page = testsupport::OpenPage<CNewsScreen>(manager, CNewsScreen::kPaperPage);
        Drain();
        return page;
    }
    // The paper of a country whose first division is division 0 of the
    // world: k is 0, so that the page variant is the roll itself and every
    // variant shows.
    CNewsScreen* OpenFirstCountrysPaper() {
        world.GetDivision(0)->SetCountry(0);
        world.GetCountry(0)->AddDivision(0);
        g_nTreeSelectionLevel = kContextCountry;
        g_nTreeSelectionData = reinterpret_cast<uintptr_t>(world.GetCountry(0));
        return OpenPaper();
    }
    static std::vector<std::string> Texts(CNewsScreen& page) {
        std::vector<std::string> out;
        for (CXStatic* l : page.GetShownPaperLabels()) out.push_back(l->GetText());
        return out;
    }
    static std::vector<std::string> Pictures(CNewsScreen& page) {
        EXPECT_EQ(static_cast<int>(page.GetPictureNames().size()), page.GetOverlayCount());
        return page.GetPictureNames();
    }
    std::vector<int> ShownButtonXs(CNewsScreen& page) {
        std::vector<int> xs;
        for (int i = 0; i < CNewsScreen::kPaperButtons; ++i)
            if (page.GetPageButton(i).IsShownFlag()) xs.push_back(page.GetPageButton(i).WindowRect().left);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

// What the window shows of the page in a rectangle, row by row.
class NewspaperPixels : public Newspaper {
protected:
    using Grab = std::vector<std::vector<platform::gfx::Pixel>>;
    Grab Shown(const Rect& r) {
        platform::win::Ui::Get().PresentNow();
        const platform::gfx::Surface& frame = backend->LastFrame();
        Grab rows(size_t(r.Height()), std::vector<platform::gfx::Pixel>(size_t(r.Width())));
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const Point at = main.ScreenToClient(manager.GetCurrentPage()->ClientToScreen(Point{x, y}));
                rows[size_t(y - r.top)][size_t(x - r.left)] = frame.Get(at.x, at.y);
            }
        return rows;
    }
    static Grab Of(const platform::gfx::Surface& s, const Rect& r) {
        Grab rows(size_t(r.Height()), std::vector<platform::gfx::Pixel>(size_t(r.Width())));
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) rows[size_t(y - r.top)][size_t(x - r.left)] = s.Get(x, y);
        return rows;
    }
    static int Differing(const Grab& a, const Grab& b) {
        int n = 0;
        for (size_t y = 0; y < a.size(); ++y)
            for (size_t x = 0; x < a[y].size(); ++x) n += a[y][x] != b[y][x];
        return n;
    }
    void Turn(uint32_t id) {
        auto* page = dynamic_cast<CNewsScreen*>(manager.GetCurrentPage());
        page->OnPageCommand(id);
        Drain();
    }
};

// A page turn shows the new page alone: the desk beside the single page,
// the spread's centre fold and the single page's margin, where no label of
// their own page stands, show their pictures and nothing of the page before.
TEST_F(NewspaperPixels, APageTurnLeavesNothingOfThePageBefore) {
    CNewsScreen* page = OpenPaper();
    ASSERT_NE(page, nullptr);
    const OverlayBitmap* single = page->GetOverlay(0);
    const OverlayBitmap* spread = page->GetOverlay(1);
    ASSERT_TRUE(single && single->bitmap.IsLoaded() && spread && spread->bitmap.IsLoaded());
    // A part of an overlay's picture, in page coordinates.
    auto picture = [](const OverlayBitmap& o, const Rect& r) {
        return Of(o.bitmap.GetSurface(), Rect{r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y});
    };
    const Rect fold{297, 36, 309, 420};        // the front page's lead headline crosses it
    const Rect margin{146, 90, 158, 420};       // the spread's left page prints there
    const Rect desks[] = {{0, 0, 145, 430}, {460, 0, CScreen::kWidth, 430}};
    auto frontIsClean = [&](const char* when) {
        EXPECT_EQ(page->GetPaperPage(), 0);
        for (const Rect& desk : desks)
            EXPECT_EQ(Differing(Shown(desk), Of(page->GetBackBuffer(), desk)), 0) << when << ": the desk at x " << desk.left;
        EXPECT_EQ(Differing(Shown(margin), picture(*single, margin)), 0) << when << ": the single page's margin";
    };
    frontIsClean("opened");
    const Rect whole{0, 0, CScreen::kWidth, 430};
    const Grab opened = Shown(whole);
    Save("newspaper-turn-front");
    for (uint32_t spreadId : {20652u, 20653u}) {
        Turn(spreadId);
        EXPECT_EQ(Differing(Shown(fold), picture(*spread, fold)), 0) << "the centre fold of spread " << spreadId;
        Save("newspaper-turn-spread-" + std::to_string(spreadId));
        Turn(CNewsScreen::kFrontPage);
        frontIsClean("back from a spread");
        EXPECT_EQ(Differing(Shown(whole), opened), 0) << "the front page reads as it did when the paper opened";
    }
    Turn(CNewsScreen::kBackPage);
    EXPECT_EQ(Differing(Shown(margin), picture(*single, margin)), 0) << "the back page's margin";
    Turn(20652);
    EXPECT_EQ(Differing(Shown(fold), picture(*spread, fold)), 0) << "the fold after the back page";
    Save("newspaper-turn-spread-after-back");
}

TEST_F(Newspaper, ButtonPositionsForEveryCount) {
    const std::vector<std::vector<int>> want = {
        {241, 301},
        {212, 272, 332},
        {181, 241, 301, 361},
        {152, 212, 272, 332, 392},
        {121, 181, 241, 301, 361, 421},
        {92, 152, 212, 272, 332, 392, 452},
        {61, 121, 181, 241, 301, 361, 421, 481},
        {32, 92, 152, 212, 272, 332, 392, 452, 512},
        {1, 61, 121, 181, 241, 301, 361, 421, 481, 541},
    };
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(CNewsScreen::PageButtonPositions(n), want[size_t(n - 2)]) << n;
}

TEST_F(Newspaper, RollsFoldIntoTheirRanges) {
    struct Case {
        const char* what;
        int got, want;
    };
    const Case cases[] = {
        {"a variant sum above 4 loses 4", CNewsScreen::FoldPageVariant(4, 3), 3},
        {"a variant sum of 9 loses 4 twice", CNewsScreen::FoldPageVariant(4, 5), 1},
        {"variant 0 stays 0", CNewsScreen::FoldPageVariant(0, 0), 0},
        {"a headline byte sum above 9 loses 9", CNewsScreen::FoldVariantByte(8, 5), 4},
        {"a headline byte of 9 stays", CNewsScreen::FoldVariantByte(9, 0), 9},
        {"a percentage past 100 folds", CNewsScreen::FoldRoll(99, 5, 100), 4},
        {"a big picture past 108 folds", CNewsScreen::FoldRoll(107, 55, 108), 54},
        {"a per-division byte folds into 1 to 10", CNewsScreen::FoldRoll(100, 0, 10), 10},
        {"a zero roll is 1", CNewsScreen::FoldRoll(0, 0, 101), 1},
        {"a small number + 1 past 101 is 1", CNewsScreen::PictureNumber(101 + 1, 101), 1},
        {"picture 0 is 1", CNewsScreen::PictureNumber(0, 103), 1},
        {"picture 103 stays", CNewsScreen::PictureNumber(103, 103), 103},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Newspaper, BylinesWalkTheTwentyVariantBytesRound) {
    uint8_t v[20];
    for (int i = 0; i < 20; ++i) v[i] = uint8_t(i % 10);
    v[19] = 3;
    v[0] = 5;
    EXPECT_EQ(CNewsScreen::BylineIndex(v, 19), 8) << "the 20th byline reads v[19] and v[0]";
    EXPECT_EQ(CNewsScreen::BylineIndex(v, 0), 5 + 1);
    v[4] = 9;
    v[5] = 9;
    EXPECT_EQ(CNewsScreen::BylineIndex(v, 4), 18);
    v[6] = 9;
    v[7] = 9;
    v[5] = 9;
    EXPECT_EQ(CNewsScreen::BylineIndex(v, 5), 18);
    EXPECT_EQ(CNewsScreen::BylineIndex(v, 6), 18);
}

TEST_F(Newspaper, TheEmblemPicture) {
    EXPECT_EQ(CNewsScreen::LogoPicture(0, false), "gfx\\newspaper\\tlogo1.bmp");
    EXPECT_EQ(CNewsScreen::LogoPicture(24, false), "gfx\\newspaper\\tlogo22.bmp");
    EXPECT_EQ(CNewsScreen::LogoPicture(7, true), "gfx\\newspaper\\tlogo7.bmp");
    EXPECT_EQ(CNewsScreen::LogoPicture(23, false), "gfx\\newspaper\\tlogo23.bmp");
    EXPECT_EQ(CNewsScreen::LogoPicture(23, true), "gfx\\newspaper\\tlogo23b.bmp");
}

// The story pages over many days' rolls: each variant places its stories,
// rules and pictures where the rolls put them. h is the lead headline's
// measured height, read from where the big picture stands.
TEST_F(Newspaper, TheStoryPagesPlaceTheirStoriesRulesAndPicturesByTheRolls) {
    struct Placed {
        std::string name;
        int x, y;
    };
    auto pictures = [](CNewsScreen& page) {
        std::vector<Placed> out;
        for (int i = 3; i < page.GetOverlayCount(); ++i)
            out.push_back({page.GetPictureNames()[size_t(i)], page.GetOverlay(i)->x, page.GetOverlay(i)->y});
        return out;
    };
    // A label at (x, y) that shows a line of `text`, or begins with it.
    auto labelAt = [](CNewsScreen& page, int x, int y, const std::string& text) {
        for (CXStatic* l : page.GetShownPaperLabels()) {
            const std::string& shown = l->GetText();
            if (l->WindowRect().left == x && l->WindowRect().top == y && !shown.empty() &&
                (text.rfind(shown, 0) == 0 || shown.rfind(text, 0) == 0))
                return true;
        }
        return false;
    };
    auto hasLine = [](CNewsScreen& page, int x1, int y1, int x2, int y2) {
        for (int i = 0; i < page.GetLineCount(); ++i) {
            const LineRecord* l = page.GetLine(i);
            if (l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2) return true;
        }
        return false;
    };
    CNewsScreen* page = OpenFirstCountrysPaper();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetShownCountry(), world.GetCountry(0));
    ASSERT_EQ(page->GetPaperK(), 0);
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 150 && seen.size() < 11; ++seed) {
        platform::SeedRandom(seed);
        g_bNewspaperRefresh = 1;
        page->BuildNewspaper();
        const NewspaperRolls& r = page->GetFoldedRolls();
        for (bool back : {false, true}) {
            if (back) page->OnPageCommand(CNewsScreen::kBackPage);
            const int set = back ? 1 : 0;
            const int variant = back ? r.backVariant : r.frontVariant;
            SCOPED_TRACE(testing::Message() << "seed " << seed << (back ? " back" : " front") << " variant " << variant);
            ASSERT_LE(variant, 4);
            const std::vector<Placed> placed = pictures(*page);
            auto find = [&](const std::string& family) -> const Placed* {
                for (const Placed& p : placed)
                    if (p.name.find("\\" + family + "\\") != std::string::npos) return &p;
                return nullptr;
            };
            const Placed* big = find("big");
            ASSERT_NE(big, nullptr);
            EXPECT_EQ(big->name, "gfx\\newspaper\\big\\" + std::to_string(CNewsScreen::PictureNumber(r.big[set], 108)) + ".bmp");
            EXPECT_EQ(big->x, r.percent[0] < 51 ? 159 : 333);
            const int h = big->y - 78;
            EXPECT_GE(h, 12) << "the lead headline is measured";
            EXPECT_TRUE(labelAt(*page, 159, 79, page->GetLongHeadlines()[back ? 2 : 0]) || !page->GetGossip().empty());
            EXPECT_TRUE(hasLine(*page, 159, h + 234, 444, h + 234)) << "the rule under the lead story";
            EXPECT_TRUE(labelAt(*page, r.percent[0] < 51 ? 275 : 159, h + 76, "By ")) << "the lead story's byline";
            const Placed* side = find("side");
            int smalls = 0;
            for (const Placed& p : placed) smalls += p.name.find("\\small\\") != std::string::npos;
            if (variant < 2) {
                EXPECT_TRUE(labelAt(*page, 159, h + 236, page->GetLongHeadlines()[back ? 3 : 1])) << "the second story across";
                EXPECT_EQ(smalls, 0);
                if (variant == 0) {
                    EXPECT_EQ(side, nullptr);
                } else {
                    ASSERT_NE(side, nullptr);
                    EXPECT_EQ(side->name, "gfx\\newspaper\\side\\" +
                                              std::to_string(CNewsScreen::PictureNumber(r.side[set], 103)) + ".bmp");
                    EXPECT_EQ(side->x, r.percent[1] < 51 ? 159 : 333);
                    seen.insert(std::string("variant 1 picture ") + (r.percent[1] < 51 ? "left" : "right"));
                }
            } else {
                EXPECT_EQ(side, nullptr);
                EXPECT_EQ(smalls, 2);
                const bool narrowLeft = r.percent[2] < 13;
                const int ruleX = narrowLeft ? 273 : 330, secondX = narrowLeft ? 278 : 159, thirdX = narrowLeft ? 159 : 333;
                EXPECT_TRUE(hasLine(*page, ruleX, h + 236, ruleX, 420)) << "the rule between the stories";
                EXPECT_TRUE(labelAt(*page, secondX, h + 236, page->GetShortHeadlines()[size_t(set)]));
                EXPECT_TRUE(labelAt(*page, thirdX, h + 236, page->GetFeatureHeadlines()[size_t(set)]));
                // The feature's narrow box takes the condensed display face,
                // in which it fits on its one line without stepping below
                // 15 px: no word of it wraps below the box.
                int features = 0;
                for (CXStatic* l : page->GetShownPaperLabels()) {
                    if (l->GetText() != page->GetFeatureHeadlines()[size_t(set)] || l->WindowRect().top < h + 236) continue;
                    ++features;
                    EXPECT_EQ(l->GetFont()->Requested().face, "Haettenschweiler");
                    EXPECT_LE(l->GetFont()->Requested().height, -15) << l->GetText();
                    EXPECT_LE(l->WrappedHeight(l->GetText()), l->GetTextExtent().cy) << l->GetText();
                    EXPECT_LE(l->GetTextExtent().cx, std::min(thirdX + 111, 444) - thirdX) << l->GetText();
                }
                EXPECT_EQ(features, 2) << "the feature and its shadow";
                // Each small picture at its story's left edge, or its right
                // edge when its percentage is 51 or more.
                const int secondRight = std::min(secondX + 169, 444), thirdRight = std::min(thirdX + 111, 444);
                const int small = CNewsScreen::PictureNumber(r.small[set], 101);
                const int small2 = CNewsScreen::PictureNumber(r.small[set] + 1, 101);
                std::vector<std::pair<std::string, int>> want = {
                    {"gfx\\newspaper\\small\\" + std::to_string(small) + ".bmp", r.percent[3] >= 51 ? secondRight - 52 : secondX},
                    {"gfx\\newspaper\\small\\" + std::to_string(small2) + ".bmp", r.percent[4] >= 51 ? thirdRight - 52 : thirdX},
                };
                std::vector<std::pair<std::string, int>> got;
                for (const Placed& p : placed)
                    if (p.name.find("\\small\\") != std::string::npos) got.push_back({p.name, p.x});
                EXPECT_EQ(got, want);
                seen.insert(std::string("rule at ") + std::to_string(ruleX));
            }
            seen.insert("variant " + std::to_string(variant));
            seen.insert(std::string("big picture ") + (r.percent[0] < 51 ? "left" : "right"));
        }
        // The back page's pictures are the second set, each unlike the front's.
        EXPECT_NE(r.big[0], r.big[1]);
        EXPECT_NE(r.side[0], r.side[1]);
        EXPECT_NE(r.small[0], r.small[1]);
    }
    EXPECT_EQ(seen.size(), 11u) << testing::PrintToString(seen);
}

// No text of a story page prints over another, a headline's two lines
// included, and no headline or byline over a photograph, in every layout
// of the front and back pages over many days' rolls. The greeked body text
// is left out: it is meant to run beside and under the pictures.
TEST_F(Newspaper, NoStoryTextPrintsOverAnotherOrOverAPhotograph) {
    using platform::gfx::Point;
    CNewsScreen* page = OpenFirstCountrysPaper();
    ASSERT_NE(page, nullptr);
    std::set<int> variants[2];
    int twoLines = 0;
    // A round with the filler headlines, then one where the clubs take long
    // names with accented capitals, which reach above the others, and lead
    // the headlines as champions and runners-up.
    struct RestoreNames {
        ~RestoreNames() { SetClubNameSource({}); }
    } restoreNames;
    CDivision& division = *world.GetDivision(0);
    const int first = division.GetFirstClub();
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            SetClubNameSource([first](int club) {
                return std::string(club == first ? "\xC5LESUNDS \xD6STER\xC5KER \xC9TOILE"
                                                 : "\xDC"
                                                   "BERLINGEN \xC4NGELHOLM \xD8RNE");
            });
            division.m_NewsPaperEvents.SetChampion(first);
            division.m_NewsPaperEvents.SetRunnerUp(first + 1);
        }
        // Seeds far apart: the first draw of seeds side by side is alike.
        for (uint32_t n = 1; n <= 60; ++n) {
            const uint32_t seed = n * 1000003u;
            platform::SeedRandom(seed);
            g_bNewspaperRefresh = 1;
            page->BuildNewspaper();
            for (bool back : {false, true}) {
                page->OnPageCommand(back ? CNewsScreen::kBackPage : CNewsScreen::kFrontPage);
                const int variant =
                    back ? page->GetFoldedRolls().backVariant : page->GetFoldedRolls().frontVariant;
                variants[back].insert(variant);
                SCOPED_TRACE(testing::Message() << "seed " << seed << (back ? " back" : " front")
                                                << " variant " << variant);
                struct Inked {
                    CXStatic* label;
                    std::vector<Point> ink;
                };
                std::vector<Inked> texts;
                for (CXStatic* l : page->GetShownPaperLabels())
                    if (std::abs(l->GetFont()->Requested().height) > 4) {
                        // Row by row, left to right: the order the
                        // intersection below wants.
                        texts.push_back({l, testsupport::LabelInk(*l, true)});
                    }
                // A line and its shadow, a pixel down and right, print together.
                auto shadowPair = [](const CXStatic& a, const CXStatic& b) {
                    const int dx = b.WindowRect().left - a.WindowRect().left,
                              dy = b.WindowRect().top - a.WindowRect().top;
                    return a.GetText() == b.GetText() && std::abs(dx) == 1 && dx == dy;
                };
                // The first line of a headline set in two.
                for (const Inked& t : texts)
                    for (const std::string& h : page->GetLongHeadlines())
                        twoLines += h.size() >= 31 && h != t.label->GetText() &&
                                    h.rfind(t.label->GetText() + " ", 0) == 0;
                for (size_t i = 0; i < texts.size(); ++i) {
                    for (size_t j = i + 1; j < texts.size(); ++j) {
                        if (shadowPair(*texts[i].label, *texts[j].label)) continue;
                        std::vector<Point> both;
                        std::set_intersection(
                            texts[i].ink.begin(), texts[i].ink.end(), texts[j].ink.begin(),
                            texts[j].ink.end(), std::back_inserter(both),
                            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
                        EXPECT_TRUE(both.empty())
                            << "\"" << texts[i].label->GetText() << "\" and \""
                            << texts[j].label->GetText() << "\" share " << both.size()
                            << " pixels, the first at (" << both.front().x << ", " << both.front().y
                            << ")";
                    }
                    // Headlines and bylines stand clear of the photographs.
                    for (int o = 3; o < page->GetOverlayCount(); ++o) {
                        const OverlayBitmap* pic = page->GetOverlay(o);
                        const Rect area = Rect::XYWH(pic->x, pic->y, pic->bitmap.GetWidth(),
                                                     pic->bitmap.GetHeight());
                        const auto over =
                            std::count_if(texts[i].ink.begin(), texts[i].ink.end(), [&](Point p) {
                                return p.x >= area.left && p.x < area.right && p.y >= area.top &&
                                       p.y < area.bottom;
                            });
                        EXPECT_EQ(over, 0) << "\"" << texts[i].label->GetText() << "\" prints over "
                                           << page->GetPictureNames()[size_t(o)];
                    }
                }
            }
        }
    }
    EXPECT_EQ(variants[0].size(), 5u);
    EXPECT_EQ(variants[1].size(), 5u);
    EXPECT_GT(twoLines, 0) << "headlines of two lines were laid out";
}

// The body columns' small filler ends on a whole line above each column's
// foot: drawn as its label wraps it, but unclipped, no ink falls below the
// label (a glyph may stray a pixel, as a whole letter does). Short columns
// come when a long headline pushes a block down; many days' rolls. The
// front page built again, its labels taken afresh from the pool, reads alike.
TEST_F(Newspaper, EveryBodyColumnEndsOnAWholeLine) {
    namespace gfx = platform::gfx;
    CNewsScreen* page = OpenFirstCountrysPaper();
    ASSERT_NE(page, nullptr);
    int columns = 0, full = 0;
    gfx::Surface scratch;  // every column's look, kept
    for (uint32_t n = 1; n <= 40; ++n) {
        platform::SeedRandom(n * 1000003u);
        g_bNewspaperRefresh = 1;
        page->BuildNewspaper();
        const std::vector<std::string> front = Texts(*page);
        for (uint32_t id : {CNewsScreen::kBackPage, 20652u, 20653u, CNewsScreen::kFrontPage}) {
            page->OnPageCommand(id);
            SCOPED_TRACE(testing::Message() << "seed " << n * 1000003u << " page " << page->GetPaperPage());
            if (id == CNewsScreen::kFrontPage) {
                EXPECT_EQ(Texts(*page), front) << "the front page built again";
            }
            for (CXStatic* l : page->GetShownPaperLabels()) {
                if (std::abs(l->GetFont()->Requested().height) > 4 || l->GetText().empty()) continue;
                ++columns;
                const Rect r = l->WindowRect();
                // Room below the label for ink past its foot, clipped where
                // a picture of this size would end.
                const int width = r.Width(), height = r.Height() + 64;
                const Rect area = testsupport::ClearScratch(scratch, width, height);
                gfx::Canvas dc(scratch);
                dc.SelectClipRect(area);
                dc.SelectFont(l->GetFont());
                dc.SetTextColor(gfx::RGB(255, 255, 255));
                dc.SetBkMode(gfx::TRANSPARENT);
                Rect box{0, 0, r.Width(), r.Height()};
                dc.DrawText(l->GetText(), box, gfx::DT_WORDBREAK | gfx::DT_NOCLIP);
                // The lowest row with ink.
                int lowest = width > 0 ? height - 1 : -1;
                while (lowest >= 0 && testsupport::RowIsBlank(scratch, lowest, width)) --lowest;
                EXPECT_LE(lowest, r.Height()) << r.Width() << "x" << r.Height() << " at (" << r.left << ", "
                                              << r.top << "): \"" << l->GetText() << "\"";
                // A column the filler would have overrun is full to its last line.
                full += lowest >= r.Height() - l->GetFont()->Metrics().height;
            }
        }
    }
    EXPECT_GT(columns, 400);
    EXPECT_GT(full, 0) << "some columns were short enough to fill";
}

// An odd k sets both front masthead texts in italics and moves the second
// to x 283; an even one keeps them upright, the second at x 293.
TEST_F(Newspaper, AnOddKSetsTheFrontMastheadInItalics) {
    CNewsScreen* page = OpenPaper();
    for (CCountry* country : {world.GetCountry(1), world.GetCountry(2)}) {
        TreeNotice n{"", kContextCountry, 2, 0, reinterpret_cast<uintptr_t>(country), 0};
        page->OnTreeSelect(&n);
        ASSERT_EQ(page->GetShownCountry(), country);
        const bool odd = page->GetPaperK() % 2 != 0;
        SCOPED_TRACE(page->GetPaperK());
        // The masthead labels come first among the shown ones: texts 1 and 2, the date line, the
        // price.
        const std::vector<CXStatic*> labels = page->GetShownPaperLabels();
        ASSERT_GE(labels.size(), 4u);
        EXPECT_EQ(labels[0]->WindowRect().left, 203);
        EXPECT_EQ(labels[1]->WindowRect().left, odd ? 283 : 293);
        EXPECT_EQ(labels[1]->WindowRect().right, odd ? 391 : 401);
        for (int i : {0, 1}) EXPECT_EQ(labels[size_t(i)]->GetFont()->Requested().italic, odd) << i;
    }
}

TEST_F(Newspaper, ALeagueNotStartedShowsOnlyTheFrontAndBackPages) {
    CNewsScreen* page = OpenPaper();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShownCountry(), Club().GetCountry());
    EXPECT_EQ(page->GetPageList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ShownButtonXs(*page), (std::vector<int>{241, 301}));
    EXPECT_TRUE(page->GetPageButton(0).IsShownFlag());
    EXPECT_TRUE(page->GetPageButton(1).IsShownFlag());
    EXPECT_EQ(page->GetPaperPage(), 0);
    EXPECT_EQ(page->GetPendingWipe(), 3);
    EXPECT_EQ(g_bNewspaperRefresh, 0) << "the rolls are drawn once for the day";
    // Each shown button has its tool-tip spot, 56 px wide, with its command.
    for (const auto& [command, x] : {std::pair<uint32_t, int>{CNewsScreen::kFrontPage, 241}, {CNewsScreen::kBackPage, 301}}) {
        const CHotSpot* spot = nullptr;
        for (int i = 0; i < CXWnd::kMaxHotSpots; ++i)
            if (page->GetHotSpot(i) && page->GetHotSpot(i)->Id() == command) spot = page->GetHotSpot(i);
        ASSERT_NE(spot, nullptr) << command;
        EXPECT_EQ(spot->GetRect(), (Rect{x, 431, x + 56, 467})) << command;
    }
    Save("newspaper-front");
}

TEST_F(Newspaper, ReopeningOnTheSameDayGivesTheSamePaperAndANewDayAnother) {
    CNewsScreen* page = OpenPaper();
    const auto texts = Texts(*page);
    const auto pictures = Pictures(*page);
    ASSERT_FALSE(texts.empty());
    page = OpenPaper();
    EXPECT_EQ(Texts(*page), texts);
    EXPECT_EQ(Pictures(*page), pictures);
    // Another day: the rolls are drawn again.
    std::vector<NewspaperRolls> seen;
    bool differs = false;
    for (int day = 0; day < 4 && !differs; ++day) {
        g_bNewspaperRefresh = 1;
        page = OpenPaper();
        differs = Texts(*page) != texts || Pictures(*page) != pictures;
    }
    EXPECT_TRUE(differs);
    Save("newspaper-front-next-day");
}

TEST_F(Newspaper, AnotherCountryOnTheSameDayGivesAnotherPaper) {
    CNewsScreen* page = OpenPaper();
    const auto pictures = Pictures(*page);
    const int k = page->GetPaperK();
    TreeNotice n{"", kContextCountry, 2, 0, reinterpret_cast<uintptr_t>(world.GetCountry(2)), 0};
    page->OnTreeSelect(&n);
    EXPECT_EQ(page->GetShownCountry(), world.GetCountry(2));
    EXPECT_NE(page->GetPaperK(), k);
    EXPECT_NE(Pictures(*page), pictures) << "the rolls are offset by the country's k";
    TreeNotice fed{"", kContextFederation, 2, 0, 99, 0};
    page->OnTreeSelect(&fed);
    EXPECT_EQ(page->GetShownCountry(), world.GetCountry(2)) << "a federation changes nothing";
    // A club node changes the paper to its country.
    TreeNotice club{"", kContextClub, 2, 0, reinterpret_cast<uintptr_t>(&Club()), 0};
    page->OnTreeSelect(&club);
    EXPECT_EQ(page->GetShownCountry(), Club().GetCountry());
    EXPECT_EQ(Pictures(*page), pictures) << "the first country's paper again, the same day";
}

TEST_F(Newspaper, PagingPlaysTheWipeOfItsDirectionAndTheCurrentPageDoesNothing) {
    CNewsScreen* page = OpenPaper();
    page->OnPageCommand(CNewsScreen::kBackPage);
    EXPECT_EQ(page->GetPaperPage(), 9);
    EXPECT_EQ(page->GetPendingWipe(), 4);
    const auto back = Texts(*page);
    page->OnPageCommand(CNewsScreen::kBackPage);
    EXPECT_EQ(page->GetPendingWipe(), 4);
    EXPECT_EQ(Texts(*page), back) << "pressing the page shown does nothing";
    page->OnPageCommand(CNewsScreen::kFrontPage);
    EXPECT_EQ(page->GetPaperPage(), 0);
    EXPECT_EQ(page->GetPendingWipe(), 3);
    page->OnPageCommand(20655);  // a table spread, from the front: forwards
    EXPECT_EQ(page->GetPendingWipe(), 4);
    EXPECT_EQ(page->GetPaperPage(), 4);
    page->OnPageCommand(20652);
    EXPECT_EQ(page->GetPendingWipe(), 3);
}

// From page 6 (the third division's table) back to page 3 (the second
// division's fixtures) the page comes in by wipe 3; forwards by wipe 4.
TEST_F(Newspaper, PagingBetweenSpreadsTakesTheWipeOfItsDirection) {
    CNewsScreen* page = OpenPaper();
    struct Case {
        uint32_t command;
        int page, wipe;
    };
    const Case cases[] = {{20657, 6, 4}, {20654, 3, 3}, {20657, 6, 4}, {20650, 0, 3}, {20654, 3, 4}, {20651, 9, 4}};
    for (const Case& c : cases) {
        page->OnPageCommand(c.command);
        EXPECT_EQ(page->GetPaperPage(), c.page) << c.command;
        EXPECT_EQ(page->GetPendingWipe(), c.wipe) << c.command;
    }
}

// The day's country news fills the back page as one block, cut after ten items.
TEST_F(Newspaper, TheBackPagesNewsBlockTakesAtMostTenItems) {
    std::string today;
    world.GetMatchTime().GetDateText(today);
    struct Case {
        int items, shown;
    };
    for (const Case c : {Case{20, 10}, Case{6, 6}, Case{3, 3}}) {
        Club().GetCountry()->GetNews().RemoveAll();
        for (int i = 0; i < c.items; ++i) Club().GetCountry()->GetNews().Add("Item " + std::to_string(i), 0, today);
        CNewsScreen* page = OpenPaper();
        page->OnPageCommand(CNewsScreen::kBackPage);
        std::string block;
        for (int i = 0; i < c.shown; ++i) block += "Item " + std::to_string(i) + " ** ";
        ASSERT_EQ(page->GetPageLabelCount(), 1) << c.items;
        bool found = false;
        for (CXStatic* l : page->GetShownPaperLabels()) found |= l->GetText() == block;
        EXPECT_TRUE(found) << c.items << " items";
    }
}

// A list runs in one column below 32 rows and in two from 32, at height 8,
// or 7 for 64 results or more; it stands at the foot of its page with its
// heading above it, and shows the rows that fit between y 63 and 416; an
// empty list keeps one row's room for the line that says so.
TEST_F(Newspaper, AListsColumnsAndRowHeightFollowItsLength) {
    struct Case {
        int count;
        bool results;
        int columns, height, shown, headingY;
    };
    const Case cases[] = {
        {0, true, 1, 9, 0, 390},       {1, false, 1, 9, 1, 390},     {31, true, 1, 9, 31, 90},
        {32, true, 2, 8, 32, 256},     {32, false, 2, 8, 32, 256},   {63, true, 2, 8, 63, 112},
        {64, true, 2, 7, 64, 144},     {64, false, 2, 8, 64, 112},   {65, true, 2, 7, 65, 136},
        {130, false, 2, 8, 78, 49},    {130, true, 2, 7, 88, 48},
    };
    for (const Case& c : cases) {
        const NewspaperListLayout l = CNewsScreen::ListLayout(c.count, c.results);
        SCOPED_TRACE(testing::Message() << c.count << (c.results ? " results" : " fixtures"));
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.height, c.height);
        EXPECT_EQ(l.step, c.height + 1) << "rows one text height plus 1 px apart";
        EXPECT_EQ(l.shown, c.shown);
        EXPECT_EQ(l.headingY, c.headingY);
        EXPECT_GE(l.headingY + 16, 63) << "the first row stands no higher than y 63";
        EXPECT_LE(l.headingY + 16 + l.rowsTall * l.step, 416) << "the last row ends by the text bottom";
    }
}

// On a day whose matches are still to come the fixtures spread has no
// results: "MATCH RESULTS" then keeps its place at the foot of the right
// page with the line that says so under it, below the page's story, and
// the left page lists the fixtures with no such line. A press photograph
// fills the room between each story and its short list.
// Every result table stops at 65 entries: a round of 66 matches leaves
// its last, the one that swaps the sides, out of the day's fixtures or
// results; 65 and fewer are kept whole.
TEST_F(Newspaper, AResultTableTakesAtMostSixtyFiveMatches) {
    const std::string first = world.GetClub(0)->GetName(), second = world.GetClub(1)->GetName();
    struct Case {
        int pairs;
        bool played;
        size_t kept;
    };
    const Case cases[] = {{64, false, 64}, {65, false, 65}, {66, false, 65}, {65, true, 65}, {66, true, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pairs << (c.played ? " played" : " to play"));
        LeagueRound round(world, c.pairs, c.played);
        ASSERT_GE(round.Slot(), 0);
        ASSERT_TRUE(round.ScoresFound());
        g_bNewspaperRefresh = 1;
        CNewsScreen* page = OpenPaper();
        ASSERT_NE(page, nullptr);
        const std::vector<NewspaperRow>& rows = c.played ? page->GetResultRows(0, false) : page->GetFixtureRows(0, false);
        EXPECT_TRUE((c.played ? page->GetFixtureRows(0, false) : page->GetResultRows(0, false)).empty());
        ASSERT_EQ(rows.size(), c.kept);
        EXPECT_EQ(rows.front().home, first);
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool swapped = int(i) == c.pairs - 1;
            EXPECT_EQ(rows[i].home, swapped ? second : first) << i;
            EXPECT_EQ(rows[i].homeGoals, c.played ? int(i % 5) : -1) << i;
        }
    }
}

// The list rules on a built fixtures spread: one column below 32 rows, two
// from 32, the second 145 px to the right; rows of height 9 in one column,
// 8 in two and 7 for 64 results or more, one text height plus 1 px apart.
// A list's rows are its matches and the division's name above them; 30,
// 31 and 65 or 66 rows put the heading at y 100, 90 and 103, where a short
// story still stands above it.
TEST_F(Newspaper, ABuiltSpreadSetsItsListInTheColumnsAndRowHeightsOfItsLength) {
    struct Case {
        int pairs;
        bool played;
        int columns, height;
        int cupTies = 0;  // a country cup's round on the same day, listed first
    };
    const Case cases[] = {
        {29, false, 1, 9}, {30, false, 1, 9}, {31, false, 2, 8}, {30, true, 1, 9},     {31, true, 2, 8},
        {62, true, 2, 8},  {63, true, 2, 7},  {64, false, 2, 8}, {65, false, 2, 8},    {64, true, 2, 7},
        {40, false, 2, 8, 32},  // 74 rows: the heading at y 67
        {40, true, 2, 7, 42},   // 84 rows: the heading at y 64
    };
    for (const Case& c : cases) {
        const int cupRows = c.cupTies ? c.cupTies + 1 : 0;
        SCOPED_TRACE(testing::Message() << cupRows + c.pairs + 1 << (c.played ? " result rows" : " fixture rows"));
        LeagueRound round(world, c.pairs, c.played);
        ASSERT_GE(round.Slot(), 0);
        ASSERT_TRUE(round.ScoresFound());
        CCupList& cups = Club().GetCountry()->GetCups();
        const int cupCount = cups.GetSize();
        if (c.cupTies) {
            auto cup = std::make_unique<CCup>();
            cup->m_Name = "Harwick Cup";
            auto r = std::make_unique<CCupRound>();
            r->m_FullNameId = 183;
            r->m_Kind = 0;
            r->m_MatchSlot = static_cast<uint8_t>(round.Slot());
            for (int t = 0; t < c.cupTies; ++t) r->m_Ties.AddFixture(CFixture::kCupHome, 0, 1, 3, 3, 0, 0);
            cup->m_Rounds.Add(std::move(r));
            cups.Add(std::move(cup));
        }
        // A low heading is tried under several days' rolls, so that long
        // two-line headlines stand above it as well as short ones.
        for (uint32_t seed = 1; seed <= (c.cupTies ? 12u : 1u); ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            platform::SeedRandom(seed);
            g_bNewspaperRefresh = 1;
            CNewsScreen* page = OpenPaper();
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(int((c.played ? page->GetResultRows(0, true) : page->GetFixtureRows(0, true)).size()), cupRows);
            page->OnPageCommand(20652);
            ASSERT_EQ(page->GetPaperPage(), 1);
            const int left = c.played ? 309 : 11;
            std::vector<CXStatic*> rows;
            for (CXStatic* l : page->GetShownPaperLabels())
                if (l->GetFont() && l->GetFont()->Requested().face == "Courier New" && l->WindowRect().left >= left &&
                    l->WindowRect().left < left + 285)
                    rows.push_back(l);
            std::stable_sort(rows.begin(), rows.end(), [](CXStatic* a, CXStatic* b) {
                return std::pair(a->WindowRect().left, a->WindowRect().top) < std::pair(b->WindowRect().left, b->WindowRect().top);
            });
            const int count = cupRows + c.pairs + 1, step = c.height + 1, tall = (count + c.columns - 1) / c.columns;
            ASSERT_EQ(int(rows.size()), count) << "every row fits";
            if (!c.cupTies) {
                EXPECT_EQ(rows.front()->GetText(), std::string(world.GetDivision(0)->GetName()));
            }
            std::map<int, int> perColumn;
            for (size_t i = 0; i < rows.size(); ++i) {
                const Rect r = rows[i]->WindowRect();
                ++perColumn[r.left];
                EXPECT_EQ(-rows[i]->GetFont()->Requested().height, c.height) << i;
                EXPECT_EQ(r.Height(), step) << i;
                EXPECT_LE(rows[i]->GetTextExtent().cx, r.Width()) << rows[i]->GetText();
                EXPECT_LE(r.bottom, CNewsScreen::kTextBottom) << i;
                if (i > 0 && rows[i - 1]->WindowRect().left == r.left) {
                    EXPECT_EQ(r.top, rows[i - 1]->WindowRect().top + step) << i;
                }
            }
            std::map<int, int> want{{left, tall}};
            if (c.columns == 2) want[left + 145] = count - tall;
            EXPECT_EQ(perColumn, want);
            // The heading just above the rows; when it lies lower than y 63 a
            // story fills the page above it, every line of it above the heading.
            const std::string headingText = platform::LoadString(c.played ? 49031 : 49030);
            const CXStatic* heading = nullptr;
            for (CXStatic* l : page->GetShownPaperLabels())
                if (l->GetText() == headingText) heading = l;
            ASSERT_NE(heading, nullptr);
            const int headingY = heading->WindowRect().top;
            EXPECT_EQ(headingY, CNewsScreen::kTextBottom - tall * step - 16);
            EXPECT_EQ(rows.front()->WindowRect().top, headingY + 16);
            ASSERT_GT(headingY, 63);
            bool headline = false;
            for (CXStatic* l : page->GetShownPaperLabels()) {
                const Rect r = l->WindowRect();
                if (r.left < left || r.left >= left + 285 || r.top >= headingY) continue;
                headline |= r.left == left && r.top == 35 && !l->GetText().empty();
                EXPECT_LE(r.top + l->GetTextExtent().cy, headingY) << l->GetText().substr(0, 30);
                EXPECT_LE(r.bottom, headingY) << l->GetText().substr(0, 30);
            }
            EXPECT_TRUE(headline) << "a story above the heading at " << headingY;
            if (c.cupTies && !c.played && seed == 1) Save("newspaper-fixtures-two-columns");
            for (int i = 3; i < page->GetOverlayCount(); ++i) {
                const OverlayBitmap* o = page->GetOverlay(i);
                if (o->x >= left && o->x < left + 285) {
                    EXPECT_LE(o->y + o->bitmap.GetHeight(), headingY) << page->GetPictureNames()[size_t(i)];
                }
            }
        }
        while (cups.GetSize() > cupCount) cups.RemoveAt(cups.GetSize() - 1);
    }
}

TEST_F(Newspaper, AnEmptyListSaysSoUnderItsHeading) {
    CDivision& d = *world.GetDivision(0);
    const uint8_t clubs = d.GetClubCount();
    const int32_t firstClub = d.GetFirstClub();
    ASSERT_GE(world.GetClubCount(), 2);
    d.SetClubRange(0, 2);
    // One round of the schedule, to be played today: the world's two clubs.
    CExtByteArray schedule;
    schedule.SetSizeAndFill(d.GetClubCount(), 0);
    for (int i = 0; i < d.GetClubCount(); ++i) schedule.SetAt(i, static_cast<uint8_t>(i + 1));
    d.m_Schedule = &schedule;
    d.SetCalendarSlot(world.GetMatchDay(), 1);
    CNewsScreen* page = OpenPaper();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->GetFixtureRows(0, false).empty()) << "the day's league fixtures";
    ASSERT_TRUE(page->GetResultRows(0, false).empty());
    ASSERT_NE(std::find(page->GetPageList().begin(), page->GetPageList().end(), 20), page->GetPageList().end());
    page->OnPageCommand(20652);
    const std::string resultsHeading = platform::LoadString(49031);
    const std::string none = platform::LoadString(58401), noFixtures = platform::LoadString(58400);
    ASSERT_FALSE(none.empty());
    CXStatic *heading = nullptr, *line = nullptr;
    int fixtureRows = 0, storyBottom = 0;
    for (CXStatic* l : page->GetShownPaperLabels()) {
        const Rect r = l->WindowRect();
        if (l->GetText() == resultsHeading) heading = l;
        if (l->GetText() == none) line = l;
        EXPECT_NE(l->GetText(), noFixtures) << "the fixtures are listed";
        if (r.left < 296 && l->GetText().find(" v ") != std::string::npos) ++fixtureRows;
        if (r.left >= 309 && r.top > 40 && r.top < 300) storyBottom = std::max(storyBottom, r.bottom);
    }
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(line, nullptr) << "the heading does not stand alone";
    EXPECT_GT(fixtureRows, 0);
    const Rect h = heading->WindowRect(), n = line->WindowRect();
    EXPECT_GE(n.left, 309);
    EXPECT_EQ(n.top, h.top + 16) << "right under the heading";
    EXPECT_LE(n.bottom, CNewsScreen::kTextBottom);
    EXPECT_GE(n.bottom, CNewsScreen::kTextBottom - 2) << "at the foot of the page";
    EXPECT_LE(storyBottom, h.top) << "the story ends above the heading";
    EXPECT_LE(line->GetTextExtent().cx, 594 - 309);
    // The room between the story's columns and the heading holds a press
    // photograph on either page, with no text on it.
    int photos = 0;
    for (int i = 3; i < page->GetOverlayCount(); ++i) {
        const std::string& name = page->GetPictureNames()[size_t(i)];
        if (name.find("\\side\\") == std::string::npos) continue;
        const OverlayBitmap* o = page->GetOverlay(i);
        ASSERT_TRUE(o->bitmap.IsLoaded()) << name;
        const Rect box = Rect::XYWH(o->x, o->y, o->bitmap.GetWidth(), o->bitmap.GetHeight());
        ++photos;
        if (box.left >= 309) {
            EXPECT_LT(box.bottom, h.top) << "above the heading";
        }
        EXPECT_TRUE(box.left >= 11 && box.right <= 594 && (box.right <= 296 || box.left >= 309)) << name;
        for (CXStatic* l : page->GetShownPaperLabels())
            EXPECT_TRUE(l->WindowRect().Intersect(box).IsEmpty()) << l->GetText().substr(0, 30) << " over " << name;
    }
    EXPECT_EQ(photos, 2);

    // No results for the slot: the table spread's right page carries a
    // story in place of the team of the week.
    page->OnPageCommand(20653);
    bool storyAtTop = false;
    for (CXStatic* l : page->GetShownPaperLabels()) {
        EXPECT_NE(l->GetText(), platform::LoadString(49032)) << "no team of the week";
        storyAtTop |= l->WindowRect().left == 309 && l->WindowRect().top == 35 && !l->GetText().empty();
    }
    EXPECT_TRUE(storyAtTop) << "a headline across the right page";
    for (const std::string& name : page->GetPictureNames()) EXPECT_EQ(name.find("teamweek"), std::string::npos);
    Save("newspaper-fixtures-no-results");
    d.m_Schedule = nullptr;
    d.SetClubRange(firstClub, clubs);
}

TEST_F(Newspaper, TheHeadlinePoolFollowsTheBuildersOrderAndFillersFillTheRest) {
    CNewsScreen* page = OpenPaper();
    CDivision& d = *world.GetDivision(0);
    AddScore(d, 5, 0);
    AddScore(d, 3, 3);
    d.m_NewsPaperEvents.Reset();
    d.m_NewsPaperEvents.SetResult(0, d.m_Fixtures);
    d.m_NewsPaperEvents.SetResult(1, d.m_Fixtures);
    const auto& v = page->GetFoldedRolls().variant;
    page->AddDivisionHeadlines(d, 0);
    const auto& pool = page->GetHeadlinePool();
    ASSERT_EQ(pool.size(), 2u) << "empty builders add nothing";
    EXPECT_EQ(pool[0], d.m_NewsPaperEvents.GetBigWinHeadline(v[0], d.m_Fixtures));
    EXPECT_EQ(pool[1], d.m_NewsPaperEvents.GetDrawHeadline(v[1], d.m_Fixtures));
    for (int i = 0; i < 60; ++i) page->AddDivisionHeadlines(d, 0);
    EXPECT_EQ(page->GetHeadlinePool().size(), 100u) << "the pool holds 100 texts";
    page->FillStoryTables();
    ASSERT_EQ(page->GetLongHeadlines().size(), 24u);
    ASSERT_EQ(page->GetShortHeadlines().size(), 10u);
    ASSERT_EQ(page->GetFeatureHeadlines().size(), 10u);
    ASSERT_EQ(page->GetOneWordLabels().size(), 4u);
    for (const std::string& s : page->GetShortHeadlines()) EXPECT_LE(s.size(), 23u) << s;
    for (const std::string& s : page->GetLongHeadlines()) EXPECT_LE(s.size(), 49u) << s;
    EXPECT_EQ(page->GetLongHeadlines()[0], pool.empty() ? "" : d.m_NewsPaperEvents.GetBigWinHeadline(v[0], d.m_Fixtures));
}

// Sacked managers come first, from v[12], each next one a variant on and 9
// wrapping to 0; then the new managers from v[14]; then the division's
// other events in their order. A variant whose text is longer than a long
// box takes (49 characters) gives way to the next of its kind that is not:
// "HALLORAN APPOINTED AS HARWICK ALBION'S NEW MANAGER" has 50.
TEST_F(Newspaper, TheChampionsThenSackedAndNewManagersLeadThePoolWithTheirVariantsWrapping) {
    CDivision& d = *world.GetDivision(0);
    const int manager = Club().GetManager();
    ASSERT_GE(manager, 0);
    d.m_NewsPaperEvents.Reset();
    for (int i = 0; i < 3; ++i) d.m_NewsPaperEvents.AddSackedManager(manager);
    for (int i = 0; i < 2; ++i) d.m_NewsPaperEvents.AddNewManager(manager);
    d.m_NewsPaperEvents.SetChampion(0);
    CNewsScreen* page = OpenPaper();
    bool wrapped = false;
    int gaveWay = 0;
    for (uint32_t seed = 1; seed <= 60 && !(wrapped && gaveWay > 0); ++seed) {
        platform::SeedRandom(seed);
        g_bNewspaperRefresh = 1;
        page->BuildNewspaper();
        const uint8_t* v = page->GetFoldedRolls().variant;
        SCOPED_TRACE(testing::Message() << "v[12] " << int(v[12]) << ", v[14] " << int(v[14]));
        // What the build left in the pool stays: build it again after it.
        const size_t before = page->GetHeadlinePool().size();
        page->AddDivisionHeadlines(d, 0);
        const std::vector<std::string> pool(page->GetHeadlinePool().begin() + long(before), page->GetHeadlinePool().end());
        const CNewsPaperEvents& e = d.m_NewsPaperEvents;
        auto fitting = [&](int variant, auto&& build) {
            for (int k = 0; k < 10; ++k) {
                const std::string text = build((variant + k) % 10);
                if (text.size() <= 49) {
                    gaveWay += k > 0;
                    return text;
                }
            }
            return std::string();
        };
        const std::vector<std::string> want = {
            fitting(v[4], [&](int k) { return e.GetChampionsHeadline(k); }),
            fitting(v[12], [&](int k) { return e.GetManagerSackedHeadline(k, 0); }),
            fitting((v[12] + 1) % 10, [&](int k) { return e.GetManagerSackedHeadline(k, 1); }),
            fitting((v[12] + 2) % 10, [&](int k) { return e.GetManagerSackedHeadline(k, 2); }),
            fitting(v[14], [&](int k) { return e.GetNewManagerHeadline(k, 0); }),
            fitting((v[14] + 1) % 10, [&](int k) { return e.GetNewManagerHeadline(k, 1); }),
        };
        for (const std::string& w : want) ASSERT_FALSE(w.empty());
        EXPECT_EQ(pool, want);
        wrapped = wrapped || v[12] >= 8;
    }
    EXPECT_TRUE(wrapped) << "no day's rolls put the sacked managers' variants past 9";
    EXPECT_GT(gaveWay, 0) << "no day's rolls asked for a text longer than 49 characters";
}

// The masthead labels each page shows: the front page its two texts, the
// date line and the price; the back page its own text and the date line;
// a spread the two running headers.
TEST_F(Newspaper, EachPageShowsItsOwnMastheadLabels) {
    CNewsScreen* page = OpenPaper();
    struct Case {
        uint32_t command;
        std::vector<std::pair<int, int>> at;  // the shown masthead labels' top-left corners
    };
    const Case cases[] = {
        {CNewsScreen::kBackPage, {{192, 13}, {159, 69}}},
        {20652, {{11, 20}, {309, 20}}},
        {CNewsScreen::kFrontPage, {{203, 16}, {page->GetPaperK() % 2 ? 283 : 293, 31}, {159, 69}, {384, 69}}},
    };
    for (const Case& c : cases) {
        page->OnPageCommand(c.command);
        std::set<std::pair<int, int>> shown;
        for (CXStatic* l : page->GetShownPaperLabels())
            if (l->WindowRect().top <= 69 && l->GetFont() && l->GetFont()->Requested().face == "Times New Roman")
                shown.insert({l->WindowRect().left, l->WindowRect().top});
        const std::set<std::pair<int, int>> want(c.at.begin(), c.at.end());
        EXPECT_EQ(shown, want) << c.command;
    }
}

// Every filler fits its box in each face the paper may set it in, split as
// a headline box splits it, at 16 px or more: the long ones across the
// page, the short ones in "Arial Black" and the features in the condensed
// display face, each in the narrowest box of its story places; the one-word
// labels 53 px at 14.
TEST_F(Newspaper, EveryFillerFitsItsBoxInThePapersFaces) {
    using platform::gfx::Font;
    auto lines = [](const std::string& text) {
        if (text.size() < 31) return std::vector<std::string>{text};
        size_t cut = text.find(' ', text.size() / 2);
        if (cut == std::string::npos) cut = text.rfind(' ');
        if (cut == std::string::npos) return std::vector<std::string>{text};
        return std::vector<std::string>{text.substr(0, cut), text.substr(cut + 1)};
    };
    struct Kind {
        unsigned first;
        int count, width, height;
        size_t maxChars;
        std::vector<std::string> faces;
    };
    auto narrowest = [](newspaper::StoryTable table) {
        int width = 0;
        for (const newspaper::StoryPlaceRow& row : newspaper::kStoryPlaces)
            if (row.table == table && (width == 0 || newspaper::NarrowestWidth(row) < width))
                width = newspaper::NarrowestWidth(row);
        return width;
    };
    const int longBox = narrowest(newspaper::StoryTable::kLong), shortBox = narrowest(newspaper::StoryTable::kShort),
              featureBox = narrowest(newspaper::StoryTable::kFeature);
    const Kind kinds[] = {
        {20016, 78, longBox, 16, 49, {"Arial", "Haettenschweiler", "Times New Roman", "Arial Black"}},
        {20200, 35, shortBox, 16, 23, {"Arial Black"}},
        {20400, 43, featureBox, 16, 20, {"Haettenschweiler"}},
        {20600, 11, 53, 14, 6, {"Arial Black"}},
    };
    for (const Kind& k : kinds)
        for (const std::string& face : k.faces) {
            // The paper's labels take whole points: a height comes back
            // from its points a pixel larger or smaller.
            const int points = (k.height * 72 + 48) / 96;
            const auto font = Font::Create(face, -platform::gfx::MulDiv(points, platform::gfx::kLogPixelsY, 72), 700);
            ASSERT_TRUE(font);
            for (int i = 0; i < k.count; ++i) {
                const std::string text = platform::LoadString(k.first + unsigned(i));
                ASSERT_FALSE(text.empty()) << k.first + i;
                EXPECT_LE(text.size(), k.maxChars) << text;
                for (const std::string& line : lines(text))
                    EXPECT_LE(font->Measure(line), k.width) << face << ": " << line;
            }
        }
}

TEST_F(Newspaper, FillersAreNumberedByOffsetUseAndK) {
    CNewsScreen* page = OpenPaper();
    page->FillStoryTables();  // an empty pool: fillers only
    const auto& r = page->GetFoldedRolls();
    const int k = page->GetPaperK();
    for (int i = 0; i < 4; ++i) {
        int n = (r.fillerOffset[0] + i + k) % 35;
        EXPECT_EQ(page->GetShortHeadlines()[size_t(i)], platform::LoadString(20200 + unsigned(n))) << i;
        n = (r.fillerOffset[2] + i + k) % 78;
        EXPECT_EQ(page->GetLongHeadlines()[size_t(i)], platform::LoadString(20016 + unsigned(n))) << i;
        n = (r.fillerOffset[1] + i + k) % 43;
        EXPECT_EQ(page->GetFeatureHeadlines()[size_t(i)], platform::LoadString(20400 + unsigned(n))) << i;
        n = (r.fillerOffset[3] + i + k) % 11;
        EXPECT_EQ(page->GetOneWordLabels()[size_t(i)], platform::LoadString(20600 + unsigned(n))) << i;
    }
}

TEST_F(Newspaper, ADayWithCountryNewsFillsTheBackPageCutToTenItems) {
    std::string today;
    world.GetMatchTime().GetDateText(today);
    for (int i = 0; i < 12; ++i) Club().GetCountry()->GetNews().Add("Item " + std::to_string(i), 0, today);
    CNewsScreen* page = OpenPaper();
    page->OnPageCommand(CNewsScreen::kBackPage);
    ASSERT_EQ(page->GetPageLabelCount(), 1);
    std::string block;
    for (int i = 0; i < 10; ++i) block += "Item " + std::to_string(i) + " ** ";
    bool found = false;
    for (CXStatic* l : page->GetShownPaperLabels()) found |= l->GetText() == block;
    EXPECT_TRUE(found);
    Save("newspaper-back-news");
}

TEST_F(Newspaper, EveryPageKeepsItsLabelsInsideThePaperAndThePool) {
    platform::TraceCapture trace;
    CNewsScreen* page = OpenPaper();
    for (uint32_t id : {CNewsScreen::kBackPage, CNewsScreen::kFrontPage, 20652u, 20653u}) {
        page->OnPageCommand(id);
        const bool single = page->GetPaperPage() == 0 || page->GetPaperPage() == 9;
        const Rect frame = single ? Rect{145, 5, 459, 427} : Rect{3, 5, 599, 427};
        for (CXStatic* l : page->GetShownPaperLabels()) {
            const Rect r = l->WindowRect();
            EXPECT_TRUE(r.left >= frame.left && r.right <= frame.right && r.top >= frame.top && r.bottom <= frame.bottom)
                << "page " << page->GetPaperPage() << ": " << l->GetText().substr(0, 30);
        }
    }
    EXPECT_FALSE(trace.Contains("Ran out"));
    EXPECT_FALSE(trace.Contains("Failed to find"));
}

TEST_F(Newspaper, TheToolTipOfASpreadNamesItsDivision) {
    CNewsScreen* page = OpenPaper();
    page->AddHotSpot(Rect{0, 0, 10, 10}, kSpotToolTip, 20652);
    std::string tip;
    for (int i = 0; i < 35; ++i)
        if (page->GetHotSpot(i) && page->GetHotSpot(i)->Id() == 20652) page->GetToolTipText(i, tip);
    EXPECT_EQ(tip, "Fixtures / Results " + std::string(world.GetDivision(0)->GetName()));
}

TEST_F(Newspaper, OnlyEmblem23OpensTheLocalNewsPage) {
    CNewsScreen* page = OpenPaper();
    EXPECT_FALSE(page->OpenLocalNewsPage()) << "emblem 0 has no page";
    EXPECT_TRUE(backend->Urls().empty());
    // The address names the page the tools ship in the installation.
    const std::string address = CNewsScreen::LocalNewsAddress();
    ASSERT_EQ(address.rfind("file://", 0), 0u) << address;
    const std::filesystem::path file = address.substr(7);
    EXPECT_EQ(file.filename(), "news.html");
    const std::string html = testsupport::ReadFileText(file);
    ASSERT_FALSE(html.empty()) << file;
    EXPECT_NE(html.find("<title>Vantorel 2000"), std::string::npos);
    EXPECT_NE(html.find("<h2>What is new in this version</h2>"), std::string::npos);
    EXPECT_NE(html.find("<h2>Credits</h2>"), std::string::npos);
    EXPECT_EQ(html.find("&lt;"), std::string::npos) << "nothing escaped that was not in the text";
}

TEST_F(Newspaper, LeadingScorersCountLeagueAndCupGoalsMostFirst) {
    CDivision* division = Club().GetDivision();
    ASSERT_NE(division, nullptr);
    ASSERT_EQ(world.GetClub(0), &Club());
    division->SetClubRange(0, 1);
    auto score = [&](int position, const std::string& surname, int season, int cup) {
        CPlayer* p = world.GetPlayer(Sign(position, surname));
        p->m_SeasonGoals = uint8_t(season);
        p->m_SeasonKindGoals = uint8_t(cup);
    };
    score(CSoccerPlayer::kAttacker, "Abernethy-Kilbride", 10, 4);
    score(CSoccerPlayer::kMidfielder, "Brook", 11, 0);
    score(CSoccerPlayer::kDefender, "Castle", 1, 1);       // one goal: not a leading scorer
    score(CSoccerPlayer::kGoalkeeper, "Dunmore", 6, 0);    // keepers are left out
    score(CSoccerPlayer::kAttacker, "Eastham", 10, 1);
    const std::vector<NewspaperScorer> top = CNewsScreen::LeadingScorers(*division);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].surname, "Brook");
    EXPECT_EQ(top[1].surname, "Eastham") << "on equal totals, more league goals first";
    EXPECT_EQ(top[2].surname, "Abernethy-Kilbride");
    EXPECT_EQ(top[2].league, 6);
    EXPECT_EQ(top[2].cup, 4);
    EXPECT_EQ(top[2].total, 10);

    // The numbers end under the heading's L, C and T; the name is cut to 14
    // places, its dot among them.
    const std::string heading = platform::LoadString(49038);
    const std::string row = CNewsScreen::ScorerRow(top[2]);
    EXPECT_EQ(row.substr(0, 15), "Abernethy-Kil. ");
    EXPECT_EQ(row[heading.find('L')], '6');
    EXPECT_EQ(row[heading.find('C')], '4');
    EXPECT_EQ(row.substr(heading.find('T') - 1, 2), "10");
    EXPECT_EQ(row.size(), heading.size());

    for (int i = 0; i < 14; ++i) score(CSoccerPlayer::kMidfielder, "Extra" + std::to_string(i), 2 + i % 3, 0);
    EXPECT_EQ(CNewsScreen::LeadingScorers(*division).size(), 12u) << "at most twelve rows";
}

TEST_F(Newspaper, EveryHeadlineLinePrintsOverItsShadow) {
    CNewsScreen* page = OpenPaper();
    for (uint32_t id : {CNewsScreen::kFrontPage, CNewsScreen::kBackPage, 20652u}) {
        page->OnPageCommand(id);
        const std::vector<CXStatic*> labels = page->GetShownPaperLabels();
        int pairs = 0;
        for (CXStatic* l : labels)
            for (CXStatic* s : labels) {
                const Rect a = l->WindowRect(), b = s->WindowRect();
                if (l != s && l->GetText() == s->GetText() && b.left == a.left + 1 && b.top == a.top + 1 &&
                    b.bottom == a.bottom + 1) {
                    ++pairs;
                    // As wide as its line: a narrower shadow wraps a line
                    // that just fits, and prints only its first words.
                    EXPECT_EQ(b.right, a.right + 1) << l->GetText();
                }
            }
        EXPECT_GE(pairs, 2) << "page " << page->GetPaperPage();
        // A shadow stands for every lead headline line, so the front page's
        // first headline text appears exactly twice.
        if (id == CNewsScreen::kFrontPage) {
            std::map<std::string, int> seen;
            for (CXStatic* l : labels) ++seen[l->GetText()];
            int twice = 0;
            for (const auto& [text, n] : seen) twice += n == 2;
            EXPECT_GE(twice, pairs);
        }
    }
}

// The day's events as the front and back pages print them, over the rolls
// of many days: an injury of one week, a 3-3 draw, a transfer for a fee
// and a new manager at a club whose name ends in a figure. Every headline
// line is in capitals with single blanks; the weeks, the draw's two sides
// and the possessive read as English.
TEST_F(Newspaper, TheDaysHeadlinesReadAsEnglishOnThePage) {
    CDivision& d = *world.GetDivision(0);
    Club().SetName("Harwick 1898");
    const uint16_t hurt = Sign(CSoccerPlayer::kDefender, "Dixon");
    const uint16_t bought = Sign(CSoccerPlayer::kAttacker, "Harris");
    auto add = [&d](int h, int a) { return AddScore(d, h, a); };
    CNewsPaperEvents& e = d.m_NewsPaperEvents;
    e.Reset();
    e.SetResult(add(3, 3), d.m_Fixtures);
    e.SetInjury(hurt, 1);
    e.SetTransfer(bought, 0, "\xA3" "13,250t", 13250000.0);
    e.AddNewManager(Club().GetManager());
    // A headline's line is printed over its shadow, a pixel down and right;
    // a headline of two lines is both lines, one under the other in a box.
    auto headlines = [](CNewsScreen& page) {
        std::vector<CXStatic*> lines;
        const std::vector<CXStatic*> labels = page.GetShownPaperLabels();
        for (CXStatic* l : labels)
            for (CXStatic* s : labels)
                if (l != s && l->GetText() == s->GetText() && s->WindowRect().left == l->WindowRect().left + 1 &&
                    s->WindowRect().top == l->WindowRect().top + 1)
                    lines.push_back(l);
        std::vector<std::string> texts;
        for (CXStatic* l : lines) texts.push_back(l->GetText());
        for (CXStatic* a : lines)
            for (CXStatic* b : lines) {
                const Rect ra = a->WindowRect(), rb = b->WindowRect();
                if (rb.left == ra.left && rb.right == ra.right && rb.top > ra.top && rb.top - ra.top <= 40)
                    texts.push_back(a->GetText() + " " + b->GetText());
            }
        return texts;
    };
    std::set<std::string> shown;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        platform::SeedRandom(seed);
        g_bNewspaperRefresh = 1;
        CNewsScreen* page = OpenPaper();
        for (int button : {1, 0}) {
            const Rect r = page->GetPageButton(button).WindowRect();
            Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            ASSERT_EQ(page->GetPaperPage(), button == 0 ? 0 : 9) << "seed " << seed;
            for (const std::string& text : headlines(*page)) shown.insert(text);
        }
    }
    const std::string fee = "\xA3" "13,250t", home = ClubNameConverted(0), away = ClubNameConverted(1);
    ASSERT_EQ(home, "HARWICK 1898");
    auto printed = [&](auto builder) {
        for (int v = 0; v < 10; ++v)
            if (shown.count(builder(v))) return true;
        return false;
    };
    EXPECT_TRUE(printed([&](int v) { return e.GetDrawHeadline(v, d.m_Fixtures); })) << "no draw printed";
    EXPECT_TRUE(printed([&](int v) { return e.GetInjuryHeadline(v); })) << "no injury printed";
    EXPECT_TRUE(printed([&](int v) { return e.GetTransferHeadline(v); })) << "no transfer printed";
    EXPECT_TRUE(printed([&](int v) { return e.GetNewManagerHeadline(v, 0); })) << "no new manager printed";
    bool week = false, possessive = false;
    for (std::string text : shown) {
        EXPECT_EQ(text.find("(S)"), std::string::npos) << text;
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
        EXPECT_EQ(text.find(home + " " + away), std::string::npos) << text;
        EXPECT_EQ(text.find("3 3 "), std::string::npos) << text;
        week |= text.find("DIXON") != std::string::npos && text.size() > 7 && text.substr(text.size() - 7) == " 1 WEEK";
        possessive |= text.find("1898'S") != std::string::npos;
        for (size_t at = text.find(fee); at != std::string::npos; at = text.find(fee)) text.erase(at, fee.size());
        for (const char c : text) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << text;
    }
    EXPECT_TRUE(week) << "no injury headline of its weeks printed";
    EXPECT_TRUE(possessive) << "no possessive of the club printed";
}

TEST_F(Newspaper, GossipAboutAYoungTopDivisionPlayerLeadsTheFrontPage) {
    // The top division's draw of a club all but always takes the first of
    // two, the user's club, whose squad is one player.
    CDivision* division = Club().GetDivision();
    ASSERT_NE(division, nullptr);
    ASSERT_EQ(world.GetClub(0), &Club());
    ASSERT_NE(world.GetClub(1), nullptr);
    division->SetClubRange(0, 2);
    for (int s = 0; s < kSquadSlots; ++s)
        if (Club().PlayerInSlot(s)) Club().RemoveFromSquad(s);
    CPlayer* player = world.GetPlayer(Sign(CSoccerPlayer::kAttacker, "Starling"));
    auto paperOf = [&](uint32_t seed, int age) {
        player->Person().SetAge(uint8_t(age));
        Club().GetCountry()->SetPaperStory("");
        g_bNewspaperRefresh = 1;
        platform::SeedRandom(seed);
        return OpenPaper();
    };
    // A seed whose draw of the gossip roll comes out at 7.
    uint32_t seed = 0;
    for (uint32_t s = 1; s <= 200 && seed == 0; ++s)
        if (!paperOf(s, 22)->GetGossip().empty()) seed = s;
    ASSERT_NE(seed, 0u) << "no gossip in 200 days";
    CNewsScreen* page = paperOf(seed, 22);
    const std::string gossip = page->GetGossip();
    EXPECT_NE(gossip.find("STARLING"), std::string::npos) << gossip;
    EXPECT_EQ(Club().GetCountry()->GetPaperStory(), gossip) << "the gossip becomes the country's headline text";
    bool lead = false;
    for (CXStatic* l : page->GetShownPaperLabels()) lead |= gossip.find(l->GetText()) == 0 && !l->GetText().empty();
    EXPECT_TRUE(lead) << "the gossip leads the front page";
    // The same draws over a player of 26 make no gossip; nor over one of 19.
    for (int age : {26, 19}) {
        page = paperOf(seed, age);
        EXPECT_TRUE(page->GetGossip().empty()) << age;
        EXPECT_TRUE(Club().GetCountry()->GetPaperStory().empty()) << age;
    }
}

// The country's story (the shield's result, the gossip) leads the front
// page when a paper first prints it in the week after it was written, and
// not later: then the day's first headline leads. While the story leads, that headline is
// printed all the same, as the front page's second story when it runs
// across the page.
TEST_F(Newspaper, AStoryLeadsForTheWeekFromItsDayWithTheFirstHeadlineBesideIt) {
    CDivision& d = *world.GetDivision(0);
    const int win = AddScore(d, 5, 0);
    d.m_NewsPaperEvents.Reset();
    d.m_NewsPaperEvents.SetResult(win, d.m_Fixtures);
    const std::string story = "HARWICK ALBION BEAT PORT ELLIS IN THE SHIELD";
    ASSERT_NE(OpenFirstCountrysPaper(), nullptr);
    struct Case {
        int daysAgo;
        bool leads;
    };
    std::set<bool> across;  // the front page's second story across the page, or not
    const Case cases[] = {{0, true}, {3, true}, {6, true}, {7, false}, {10, false}, {60, false}};
    for (const Case c : cases) {
        world.GetClock().AddDays(-c.daysAgo);
        world.GetCountry(0)->SetPaperStory(story);
        world.GetClock().AddDays(c.daysAgo);
        // Seeds far apart: the first draw of seeds side by side is alike.
        for (uint32_t n = 1; n <= 8; ++n) {
            const uint32_t seed = n * 1000003u;
            platform::SeedRandom(seed);
            g_bNewspaperRefresh = 1;
            CNewsScreen* page = OpenPaper();
            ASSERT_NE(page, nullptr);
            const std::string fact =
                d.m_NewsPaperEvents.GetBigWinHeadline(page->GetFoldedRolls().variant[0], d.m_Fixtures);
            ASSERT_FALSE(fact.empty());
            SCOPED_TRACE(testing::Message() << c.daysAgo << " days, seed " << seed << ", " << fact);
            std::string lead;
            for (CXStatic* l : page->GetLeadHeadlineLines()) lead += (lead.empty() ? "" : " ") + l->GetText();
            EXPECT_EQ(lead, c.leads ? story : fact);
            const std::vector<papertest::ShownPage> pages = papertest::ReadEveryPage(*page);
            EXPECT_EQ(papertest::TimesPrinted(pages, fact), 1) << "the day's first headline";

            EXPECT_EQ(papertest::TimesPrinted(pages, story), c.leads ? 1 : 0) << "the story";
            if (c.leads && page->GetFoldedRolls().frontVariant < 2) {
                EXPECT_EQ(papertest::TimesPrinted(pages.front(), fact), 1) << "the front page's second story";
                across.insert(true);
            } else if (c.leads) {
                across.insert(false);
            }
        }
    }
    EXPECT_EQ(across.size(), 2u) << "the second story both across the page and beside the third";
    world.GetCountry(0)->SetPaperStory("");
}

// The day's headlines take the places the pages show before any filler
// does, the first headline the lead; what no story takes goes to the back
// page in brief, in place of its stories, and then no long place shows a
// filler. A few headlines, a dozen, or sixty, whose brief steps its text
// down to keep to the page, over many days' layouts.
TEST_F(Newspaper, TheDaysHeadlinesTakeTheShownPlacesBeforeFillersAndTheRestGoInBrief) {
    CDivision& d = *world.GetDivision(0);
    const int manager = Club().GetManager();
    ASSERT_GE(manager, 0);
    std::vector<std::string> longFillers;
    for (unsigned id = 20016; id <= 20093; ++id) longFillers.push_back(platform::LoadString(id));
    std::set<bool> briefSeen;
    ASSERT_NE(OpenFirstCountrysPaper(), nullptr);
    for (int count : {3, 12, 60}) {
        d.m_NewsPaperEvents.Reset();
        for (int i = 0; i < count; ++i) d.m_NewsPaperEvents.AddSackedManager(manager);
        for (uint32_t n = 1; n <= 10; ++n) {
            const uint32_t seed = n * 1000003u;
            platform::SeedRandom(seed);
            g_bNewspaperRefresh = 1;
            CNewsScreen* page = OpenPaper();
            ASSERT_NE(page, nullptr);
            SCOPED_TRACE(testing::Message() << count << " headlines, seed " << seed);
            // The day's headlines as the sacked managers give them, each a
            // variant on from v[12].
            std::map<std::string, int> want;
            std::string first;
            for (int i = 0; i < count; ++i) {
                const std::string h =
                    d.m_NewsPaperEvents.GetManagerSackedHeadline((page->GetFoldedRolls().variant[12] + i) % 10, i);
                ASSERT_LE(h.size(), 49u);
                ++want[h];
                if (i == 0) first = h;
            }
            std::string lead;
            for (CXStatic* l : page->GetLeadHeadlineLines()) lead += (lead.empty() ? "" : " ") + l->GetText();
            EXPECT_EQ(lead, first);
            const std::vector<papertest::ShownPage> pages = papertest::ReadEveryPage(*page);
            bool inBrief = false;
            for (const auto& [h, n] : want) {
                EXPECT_EQ(papertest::TimesPrinted(pages, h), n) << h;
                inBrief = inBrief || papertest::InBrief(pages.back(), h);
            }
            briefSeen.insert(inBrief);
            if (inBrief) {
                for (const std::string& f : longFillers) EXPECT_EQ(papertest::TimesPrinted(pages, f), 0) << f;
            }
        }
    }
    EXPECT_EQ(briefSeen.size(), 2u) << "days with and without news in brief";
    d.m_NewsPaperEvents.Reset();
}

// A headline whose every text is too long for a long box (49 characters)
// is printed all the same, in brief on the back page.
TEST_F(Newspaper, AHeadlineTooLongForEveryBoxIsPrintedInBrief) {
    struct RestoreNames {
        ~RestoreNames() { SetClubNameSource({}); }
    } restoreNames;
    CDivision& division = *world.GetDivision(0);
    const int first = division.GetFirstClub();
    SetClubNameSource([first](int club) {
        return std::string(club == first ? "Athletic Club Of Greater Harwick Town"
                                         : "Port Ellis And District Wanderers Rovers");
    });
    division.m_NewsPaperEvents.Reset();
    division.m_NewsPaperEvents.SetChampion(first);
    division.m_NewsPaperEvents.SetRunnerUp(first + 1);
    CNewsScreen* page = OpenFirstCountrysPaper();
    ASSERT_NE(page, nullptr);
    const std::string champions = division.m_NewsPaperEvents.GetChampionsHeadline(page->GetFoldedRolls().variant[4]);
    std::string runnersUp;
    for (int v = 0; v < 10; ++v) {
        const std::string h = division.m_NewsPaperEvents.GetRunnersUpHeadline(v);
        ASSERT_GT(h.size(), 49u) << h;
        if (runnersUp.empty() || h.size() < runnersUp.size()) runnersUp = h;
    }
    const std::vector<papertest::ShownPage> pages = papertest::ReadEveryPage(*page);
    EXPECT_EQ(papertest::TimesPrinted(pages, champions), 1) << champions;
    EXPECT_EQ(papertest::TimesPrinted(pages, runnersUp), 1) << "the shortest of its texts: " << runnersUp;
    EXPECT_TRUE(papertest::InBrief(pages.back(), runnersUp)) << runnersUp;
    division.m_NewsPaperEvents.Reset();
}

// The fillers are the paper's own words around the news: none claims that
// anything happened to a club, and none speaks of relegation or promotion,
// which a league without either would print.
TEST_F(Newspaper, NoFillerClaimsAnEventOrSpeaksOfRelegationOrPromotion) {
    const std::vector<std::string> words = {
        "WIN",     "WINS",      "WINNER",   "WON",      "BEAT",      "BEATEN",     "DEFEAT",    "DRAW",
        "DREW",    "LOSE",      "LOST",     "LOSS",     "THRILLER",  "VICTORY",    "FINAL",     "EXIT",
        "SACK",    "SACKED",    "SIGN",     "SIGNS",    "SIGNED",    "SIGNING",    "FEE",       "TRANSFER",
        "INJURY",  "INJURED",   "BAN",      "RECORD",   "CHAMPIONS", "RELEGATION", "PROMOTION", "DROP",
        "SHOCK",   "CRISIS",    "FURY",     "ROW",      "FINE",      "DEAL",       "DEBUT",     "CLUB",
        "HAT TRICK", "TOP SIX",  "TITLE RACE", "BEAT THE DROP", "UNBEATEN", "GALORE", "WINNER",
    };
    struct Kind {
        unsigned first;
        int count;
    };
    for (const Kind k : {Kind{20016, 78}, Kind{20200, 35}, Kind{20400, 43}, Kind{20600, 11}})
        for (int i = 0; i < k.count; ++i) {
            const std::string text = platform::LoadString(k.first + unsigned(i));
            // Word by word: "WINGERS" is no win.
            std::string padded = " ";
            for (char c : text) padded += std::isalpha(static_cast<unsigned char>(c)) ? c : ' ';
            padded += ' ';
            for (const std::string& w : words)
                EXPECT_EQ(padded.find(" " + w + " "), std::string::npos) << k.first + unsigned(i) << " " << text;
        }
}

}  // namespace
}  // namespace squadtest
