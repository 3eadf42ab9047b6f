// The lead story's headline on the front page shows every word of its
// lines, in either of its faces: a story the paper did not choose to fit
// its box (the shield's, with two long club names) steps its size down
// until each line fits, as the day's headlines do; a lead, on the front
// page or the back, stands no smaller than the headlines under it, and one
// set again for them takes the largest size any split of its words gives;
// over a country's first weeks, the lead's letters stand clear of the
// byline and the photograph under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "platform/gfx/surface.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_reading.h"
#include "screens/news/storyplaces.h"
#include "screens/pages.h"
#include "screens/squad/squad_fixture.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/game_driver.h"
#include "support/open_page.h"
#include "support/ui_loop.h"

namespace {

// A headline's lines as a reader finds them on the page, the face and the
// width of the box they stand in.
struct LeadfitHeadline {
    std::vector<std::string> lines;
    std::string face;
    int width = 0;
};

// The largest size in points, `most` at most, at which each line of the
// headline stands on one line of its box in its face, bold; 0 when none.
int LeadfitLargestPoints(const LeadfitHeadline& h, int most) {
    for (int points = most; points > 0; --points) {
        const platform::gfx::FontRef font =
            platform::gfx::Font::Create(h.face, -platform::gfx::MulDiv(points, platform::gfx::kLogPixelsY, 72), 700);
        const bool fits = std::all_of(h.lines.begin(), h.lines.end(), [&](const std::string& line) {
            return font->Measure(line) <= h.width &&
                   platform::gfx::BreakTextLines(*font, line, h.width, platform::gfx::DT_WORDBREAK).size() == 1;
        });
        if (fits) return points;
    }
    return 0;
}

// Each headline under the lead on `page`: a story placed there and the
// label that opens its headline (its whole text, or its first line), with
// the label as read. `visit` returns true when the story needs no other
// label.
template <class Visit>
void EachHeadlineUnderTheLead(CNewsScreen& paper, int page, Visit&& visit) {
    const std::vector<CXStatic*> labels = paper.GetShownPaperLabels();
    papertest::ShownPage onPage;
    for (CXStatic* l : labels) onPage.push_back({l->GetText(), l->WindowRect()});
    for (const CNewsScreen::PlacedStory& s : paper.GetPlacedStories()) {
        if (s.page != page || s.place == newspaper::StoryPlace::kFrontLead ||
            s.place == newspaper::StoryPlace::kBackLead)
            continue;
        for (size_t i = 0; i < labels.size(); ++i) {
            const papertest::ShownLabel& l = onPage[i];
            if (papertest::IsShadow(onPage, l) || l.text.empty() ||
                !(l.text == s.text || s.text.rfind(l.text + " ", 0) == 0))
                continue;
            if (visit(s, *labels[i], l)) break;
        }
    }
}

// A headline box is 64 px high for the lead and 32 for the others; one
// line takes the box's height, each of two half of it and 3 px more.
int LeadfitStartPoints(int boxHeight, size_t lines) {
    const int pixels = lines == 1 ? boxHeight : (boxHeight + 6) / 2;
    return (pixels * 72 + 48) / 96;
}

// The split of a headline of 31 letters or more that its box makes: at the
// first blank from its middle on.
std::vector<std::string> LeadfitBoxSplit(const std::string& text) {
    if (text.size() < 31) return {text};
    size_t cut = text.find(' ', text.size() / 2);
    if (cut == std::string::npos) cut = text.rfind(' ');
    if (cut == std::string::npos) return {text};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

class LeadFitPaper : public squadtest::SquadPages {
protected:
    void SetUp() override {
        SquadPages::SetUp();
        if (HasFatalFailure()) return;
        g_nTreeSelectionKind = 0;
        world.GetClock().Set(2, 5, 0, 2000, 7, 15);
        world.GetDivision(0)->SetCountry(0);
        world.GetCountry(0)->AddDivision(0);
        g_nTreeSelectionLevel = kContextCountry;
        g_nTreeSelectionData = reinterpret_cast<uintptr_t>(world.GetCountry(0));
    }
    void TearDown() override {
        world.GetCountry(0)->SetPaperStory("");
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        SquadPages::TearDown();
    }
    CNewsScreen* OpenLeadFitPaper(uint32_t seed) {
        platform::SeedRandom(seed);
        g_bNewspaperRefresh = 1;
        auto* page = testsupport::OpenPage<CNewsScreen>(manager, CNewsScreen::kPaperPage);
        Drain();
        return page;
    }
};

// The shield's story of today leads the front page. Each of its lines is
// one label whose words all stand inside the lead's box (285 pixels
// across) and inside the label's own height: a label wraps a line wider
// than itself and shows only what its height holds, so a word past the
// box's edge fell out of sight under the line.
TEST_F(LeadFitPaper, EveryWordOfALongLeadStoryShowsInEitherFace) {
    const std::vector<std::string> stories = {
        // The middle falls inside the second club's name: a first line of 38 letters.
        "HARWICK ROVERS BEAT NORTHWOLD ATHLETIC IN THE CHARITY SHIELD",
        // Two of the longest names a club has: a first line of 40.
        "NORTHAMPTON WANDERERS BEAT KIDDERMINSTER WANDERERS IN THE CHARITY SHIELD",
        // A short one, whose lines fit at a size of their own.
        "PORT ELLIS BEAT HARWICK IN THE SHIELD",
    };
    for (const std::string& story : stories) {
        std::set<std::string> faces;
        for (uint32_t n = 1; n <= 40 && faces.size() < 2; ++n) {
            const uint32_t seed = n * 1000003u;
            world.GetCountry(0)->SetPaperStory(story);
            CNewsScreen* paper = OpenLeadFitPaper(seed);
            ASSERT_NE(paper, nullptr);
            SCOPED_TRACE(testing::Message() << story << ", seed " << seed);
            const std::vector<CXStatic*>& lines = paper->GetLeadHeadlineLines();
            std::string lead;
            for (CXStatic* l : lines) lead += (lead.empty() ? "" : " ") + l->GetText();
            if (lead != story) {
                EXPECT_FALSE(paper->GetGossip().empty()) << "only the gossip leads before today's story: " << lead;
                continue;
            }
            ASSERT_EQ(lines.size(), story.size() < 31 ? 1u : 2u);
            const std::vector<CXStatic*> shown = paper->GetShownPaperLabels();
            for (CXStatic* l : lines) {
                ASSERT_NE(std::find(shown.begin(), shown.end(), l), shown.end()) << "on the front page";
                const platform::win::Rect r = l->WindowRect();
                EXPECT_EQ(r.left, 159);
                EXPECT_EQ(r.right, 444);
                EXPECT_LE(l->GetTextExtent().cx, r.Width()) << l->GetText();
                EXPECT_LE(l->WrappedHeight(l->GetText()), r.Height()) << l->GetText() << ": a word falls below";
                faces.insert(l->GetFont()->Requested().face);
            }
        }
        EXPECT_EQ(faces, (std::set<std::string>{"Arial", "Haettenschweiler"})) << story << ": both lead faces";
    }
}

// A lead whose lines, as its box splits them, would take a smaller size
// than a headline under it (the super cup's story of two long club names in
// the wide face; a long headline leading the back page) keeps a size no
// smaller than any headline under it: its two lines split where they take
// a larger size, and the headlines under it no larger than it. Its lines
// stay inside its box, whole. Read on the front page, and on the back page
// turned to with its button, over the day's layouts and both lead faces.
TEST_F(LeadFitPaper, ALeadStandsNoSmallerThanTheHeadlinesUnderIt) {
    const std::vector<std::string> stories = {
        // Split at the middle already: only smaller headlines under it keep the rule.
        "ATHINAIKOS KALLITHEA BEAT APOLLON CHALKIDA IN THE GREECE SUPER CUP",
        // A first line of 40 letters at the middle's blank.
        "NORTHAMPTON WANDERERS BEAT KIDDERMINSTER WANDERERS IN THE CHARITY SHIELD",
        // Split at the middle, a long first line over a short one.
        "LAMBROU SIGNED UP FOR OLYMPIAKOS PIRAEUS NIKAIA",
    };
    // The lead's lines and every headline of the page's other stories.
    auto check = [](CNewsScreen& paper, int page, const std::string& lead) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const std::vector<CXStatic*>& lines = paper.GetLeadHeadlineLines();
        ASSERT_FALSE(lines.empty());
        ASSERT_LE(lines.size(), 2u);
        std::string joined;
        for (CXStatic* l : lines) joined += (joined.empty() ? "" : " ") + l->GetText();
        if (!lead.empty()) {
            EXPECT_EQ(joined, lead);
        }
        const int size = -lines[0]->GetFont()->Requested().height;
        for (CXStatic* l : lines) {
            EXPECT_EQ(-l->GetFont()->Requested().height, size) << "the lead's lines share one size";
            const platform::win::Rect r = l->WindowRect();
            EXPECT_EQ(r.left, 159);
            EXPECT_EQ(r.right, 444);
            EXPECT_LE(l->GetTextExtent().cx, r.Width()) << l->GetText();
            EXPECT_LE(l->WrappedHeight(l->GetText()), r.Height()) << l->GetText() << ": a word falls below";
        }
        int under = 0;
        EachHeadlineUnderTheLead(paper, page, [&](const CNewsScreen::PlacedStory&, CXStatic& label,
                                                  const papertest::ShownLabel& l) {
            ++under;
            EXPECT_LE(-label.GetFont()->Requested().height, size)
                << "\"" << l.text << "\" under the lead \"" << joined << "\"";
            return false;
        });
        EXPECT_GE(under, 1) << "a headline under the lead";
    };
    for (const std::string& story : stories) {
        std::set<std::string> faces;
        std::set<int> layouts;
        for (uint32_t n = 1; n <= 12; ++n) {
            const uint32_t seed = n * 1000003u;
            world.GetCountry(0)->SetPaperStory(story);
            CNewsScreen* paper = OpenLeadFitPaper(seed);
            ASSERT_NE(paper, nullptr);
            SCOPED_TRACE(testing::Message() << story << ", seed " << seed);
            if (!paper->GetGossip().empty() && paper->GetGossip() != story) continue;
            check(*paper, 0, story);
            faces.insert(paper->GetLeadHeadlineLines()[0]->GetFont()->Requested().face);
            layouts.insert(paper->GetFoldedRolls().frontVariant < 2 ? 0 : 1);
            const platform::win::Rect back = paper->GetPageButton(1).WindowRect();
            Click((back.left + back.right) / 2, (back.top + back.bottom) / 2);
            testsupport::RunVirtualTime(*backend, main, 1000);
            ASSERT_EQ(paper->GetPaperPage(), 9);
            check(*paper, 9, "");
        }
        EXPECT_EQ(faces, (std::set<std::string>{"Arial", "Haettenschweiler"})) << story << ": both lead faces";
        EXPECT_EQ(layouts.size(), 2u) << story << ": a story across the page and two side by side under it";
    }
}

// The lead takes the size of the split its box makes when that stands no
// smaller than the headlines under it would stand at their boxes' own
// sizes; otherwise its words are split where they take the largest size
// that any split of them, the box's own included, gives in the lead's box.
// Each size is found by measuring the lines in the lead's face. Read on the
// front page and on the back page turned to with its button, over the
// day's layouts and both lead faces; among them leads set again, which the
// box's own split would leave smaller (the shield's story of two long club
// names at 8 px in the plain face).
TEST_F(LeadFitPaper, ALeadSetAgainTakesTheLargestSizeAnySplitOfItsWordsGives) {
    const std::vector<std::string> stories = {
        "NORTHAMPTON WANDERERS BEAT KIDDERMINSTER WANDERERS IN THE CHARITY SHIELD",
        "LAMBROU SIGNED UP FOR OLYMPIAKOS PIRAEUS NIKAIA",
        "HARWICK ROVERS BEAT NORTHWOLD ATHLETIC IN THE CHARITY SHIELD",
    };
    int setAgain = 0, asTheBoxSplits = 0;
    auto check = [&](CNewsScreen& paper, int page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const std::vector<CXStatic*>& lines = paper.GetLeadHeadlineLines();
        ASSERT_FALSE(lines.empty());
        LeadfitHeadline shown{{}, lines[0]->GetFont()->Requested().face, lines[0]->WindowRect().Width()};
        std::string lead;
        for (CXStatic* l : lines) {
            shown.lines.push_back(l->GetText());
            lead += (lead.empty() ? "" : " ") + l->GetText();
        }
        const int points = lines[0]->GetPoints();
        SCOPED_TRACE(testing::Message() << "\"" << lead << "\" in " << shown.face << " at " << points << " points");

        // What the headlines under the lead would take in their own boxes.
        int under = 0;
        EachHeadlineUnderTheLead(paper, page, [&](const CNewsScreen::PlacedStory& s, CXStatic& label,
                                                  const papertest::ShownLabel& l) {
            LeadfitHeadline h{{l.text}, label.GetFont()->Requested().face, l.at.Width()};
            if (l.text != s.text) h.lines.push_back(s.text.substr(l.text.size() + 1));
            under = std::max(under, LeadfitLargestPoints(h, LeadfitStartPoints(32, h.lines.size())));
            return true;
        });

        LeadfitHeadline boxSplit = shown;
        boxSplit.lines = LeadfitBoxSplit(lead);
        const int asBoxed = LeadfitLargestPoints(boxSplit, LeadfitStartPoints(64, boxSplit.lines.size()));
        int largest = asBoxed;
        std::vector<std::string> best = boxSplit.lines;
        for (size_t cut = lead.find(' '); cut != std::string::npos; cut = lead.find(' ', cut + 1)) {
            LeadfitHeadline split = shown;
            split.lines = {lead.substr(0, cut), lead.substr(cut + 1)};
            if (const int p = LeadfitLargestPoints(split, LeadfitStartPoints(64, 2)); p > largest) {
                largest = p;
                best = split.lines;
            }
        }
        if (asBoxed >= under) {
            ++asTheBoxSplits;
            EXPECT_EQ(shown.lines, boxSplit.lines) << "no headline under it stands larger than its box's split";
            EXPECT_EQ(points, asBoxed);
        } else {
            ++setAgain;
            EXPECT_EQ(points, largest) << "a headline under it takes " << under << " points, the box's split "
                                       << asBoxed << "; the largest split is \"" << best[0] << "\" over \""
                                       << (best.size() > 1 ? best[1] : "") << "\"";
        }
    };
    for (const std::string& story : stories) {
        for (uint32_t n = 1; n <= 12; ++n) {
            const uint32_t seed = n * 1000003u;
            world.GetCountry(0)->SetPaperStory(story);
            CNewsScreen* paper = OpenLeadFitPaper(seed);
            ASSERT_NE(paper, nullptr);
            SCOPED_TRACE(testing::Message() << story << ", seed " << seed);
            check(*paper, 0);
            const platform::win::Rect back = paper->GetPageButton(1).WindowRect();
            Click((back.left + back.right) / 2, (back.top + back.bottom) / 2);
            testsupport::RunVirtualTime(*backend, main, 1000);
            ASSERT_EQ(paper->GetPaperPage(), 9);
            check(*paper, 9);
        }
    }
    EXPECT_GT(setAgain, 0) << "a lead the box's split leaves smaller than a headline under it";
    EXPECT_GT(asTheBoxSplits, 0) << "a lead its box's split sets no smaller than the headlines under it";
}

// ---- the lead's letters and what stands under them, day by day ----

// The rows a label's letters ink, drawn as the label draws them: wrapped in
// its box and cut at its edges. Empty (first > last) when it inks none.
struct LeadfitInk {
    int first = 1 << 20, last = -1;
    void Add(const LeadfitInk& o) {
        first = std::min(first, o.first);
        last = std::max(last, o.last);
    }
};

LeadfitInk LeadfitInkOf(CXStatic& label) {
    const platform::win::Rect r = label.WindowRect();
    platform::gfx::Surface picture(r.Width(), r.Height(), platform::gfx::kBlack);
    platform::gfx::Canvas dc(picture);
    dc.SelectFont(label.GetFont());
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextColor(platform::gfx::RGB(255, 255, 255));
    platform::gfx::Rect box{0, 0, r.Width(), r.Height()};
    dc.DrawText(label.GetText(), box, platform::gfx::DT_WORDBREAK);
    LeadfitInk ink;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            if (picture.Get(x, y) != platform::gfx::kBlack) {
                ink.Add({r.top + y, r.top + y});
                break;
            }
    return ink;
}

class LeadClearDays : public ::testing::Test {
protected:
    void Start(uint8_t country) {
        id = country;
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{country});
        auto made = std::make_unique<platform::win::HeadlessBackend>(platform::win::Size{1024, 768});
        backend = made.get();
        platform::win::Ui::Get().Start(std::move(made));
        ASSERT_TRUE(LoadArchiveIndexes());
        ASSERT_TRUE(main.Create(nullptr, platform::win::Rect{0, 0, 800, 600}, platform::win::WS_VISIBLE));
        platform::win::Ui::Get().SetMainWindow(&main);
        ASSERT_TRUE(manager.Create(&main, platform::win::Rect::XYWH(2, 2, CScreen::kWidth, CScreen::kHeight)));
        RegisterGamePages();
        started = true;
    }
    void TearDown() override {
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionData = 0;
        g_nTreeSelectionLevel = 0;
        if (started) {
            manager.Destroy();
            main.Destroy();
            platform::win::Ui::Get().Stop();
            FreeArchiveIndexes();
        }
        game.reset();
    }
    // The day's paper of the country, chosen in the tree.
    CNewsScreen* OpenThePaper() {
        g_bNewspaperRefresh = 1;
        g_nTreeSelectionKind = 0;
        g_nTreeSelectionLevel = kContextCountry;
        g_nTreeSelectionData = reinterpret_cast<uintptr_t>(game->World().GetCountry(id));
        testsupport::OpenPage<CNewsScreen>(manager, CNewsScreen::kPaperPage);
        testsupport::DrainMessages(main);
        return dynamic_cast<CNewsScreen*>(manager.GetCurrentPage());
    }
    void PressPageButton(CNewsScreen& paper, int button) {
        const platform::win::Rect r = paper.GetPageButton(button).WindowRect();
        const platform::win::Point at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        backend->Click(main.ScreenToClient(paper.ClientToScreen(at)), platform::win::MouseButton::Left, 20);
        testsupport::RunVirtualTime(*backend, main, 1300);
    }

    uint8_t id = 0;
    bool started = false;
    std::unique_ptr<testsupport::GameDriver> game;
    platform::win::HeadlessBackend* backend = nullptr;
    platform::win::Window main;
    CScreenManager manager;
};

// On the page on show: the lead's letters, their shadows a pixel lower
// included, end a blank row or more above the first letters of the byline
// under them and above the top of the lead's photograph. Whether the page
// has a lead, and whether its letters reach the last 3 rows of its last
// line's cell, where the byline stands at the size the box gives.
struct LeadfitSeen {
    bool lead = false, nearFoot = false;
};

LeadfitSeen LeadfitCheckClear(CNewsScreen& paper) {
    const std::vector<CXStatic*>& lines = paper.GetLeadHeadlineLines();
    if (lines.empty()) return {};
    const std::vector<CXStatic*> shown = paper.GetShownPaperLabels();
    LeadfitInk lead;
    std::string text;
    for (CXStatic* line : lines) {
        text += (text.empty() ? "" : " ") + line->GetText();
        lead.Add(LeadfitInkOf(*line));
        const platform::win::Rect r = line->WindowRect();
        for (CXStatic* l : shown)
            if (l->GetText() == line->GetText() && l->WindowRect().left == r.left + 1 &&
                l->WindowRect().top == r.top + 1)
                lead.Add(LeadfitInkOf(*l));
    }
    SCOPED_TRACE(testing::Message() << "the lead \"" << text << "\" at " << lines[0]->GetPoints()
                                    << " points, its letters down to row " << lead.last);
    EXPECT_LE(lead.first, lead.last) << "the lead inks nothing";
    // The lead's byline is the first under it; the others stand lower.
    const std::string by = platform::LoadString(49035) + " ";
    CXStatic* byline = nullptr;
    for (CXStatic* l : shown)
        if (l->GetText().rfind(by, 0) == 0 && (!byline || l->WindowRect().top < byline->WindowRect().top)) byline = l;
    EXPECT_NE(byline, nullptr) << "a byline under the lead";
    if (byline) {
        const LeadfitInk ink = LeadfitInkOf(*byline);
        EXPECT_LT(lead.last + 1, ink.first) << "\"" << byline->GetText() << "\" inks from row " << ink.first;
    }
    int photographs = 0;
    for (size_t i = 0; i < paper.GetPictureNames().size(); ++i) {
        if (paper.GetPictureNames()[i].find("\\big\\") == std::string::npos) continue;
        ++photographs;
        const OverlayBitmap* photo = paper.GetOverlay(static_cast<int>(i));
        EXPECT_NE(photo, nullptr);
        if (photo) {
            EXPECT_LT(lead.last + 1, photo->y) << "the photograph's top";
        }
    }
    EXPECT_EQ(photographs, 1) << "the lead's photograph";
    return {true, lead.last >= lines.back()->WindowRect().bottom - 3};
}

constexpr uint8_t kLeadfitEngland = 55, kLeadfitGermany = 67, kLeadfitGreece = 69, kLeadfitHungary = 79;

// Every paper of a country's first five weeks, the front page as it opens
// and the back page turned to with its button. Among them are leads whose
// letters reach down to where the byline stood: the super cups' of two long
// club names at a small size (Hungary's on Sat 31 Jul 99, Greece's on Tue
// 03 Aug 99), and a comma's tail at a larger one.
class LeadClearOverTheFirstWeeks : public LeadClearDays, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(LeadClearOverTheFirstWeeks, TheLeadsLettersStandClearOfTheBylineAndThePhotograph) {
    Start(GetParam());
    if (HasFatalFailure()) return;
    const int first = game->World().GetMatchTime().GetDays();
    int leads = 0, nearFoot = 0;
    while (game->World().GetMatchTime().GetDays() < first + 35 && !HasFatalFailure()) {
        game->RunDays(1);
        std::string date;
        game->World().GetMatchTime().GetDateText(date);
        SCOPED_TRACE(date);
        CNewsScreen* paper = OpenThePaper();
        ASSERT_NE(paper, nullptr);
        for (int button : {-1, 1}) {
            if (button >= 0) {
                PressPageButton(*paper, button);
                ASSERT_EQ(paper->GetPaperPage(), 9) << "the back page";
            }
            SCOPED_TRACE(button < 0 ? "the front page" : "the back page");
            const LeadfitSeen seen = LeadfitCheckClear(*paper);
            leads += seen.lead;
            nearFoot += seen.nearFoot;
        }
    }
    EXPECT_GT(leads, 10);
    EXPECT_GT(nearFoot, 0) << "a lead whose letters reach the foot of its cell";
}

INSTANTIATE_TEST_SUITE_P(Countries, LeadClearOverTheFirstWeeks,
                         ::testing::Values(kLeadfitHungary, kLeadfitGreece, kLeadfitEngland, kLeadfitGermany),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                             switch (info.param) {
                                 case kLeadfitHungary: return std::string("Hungary");
                                 case kLeadfitGreece: return std::string("Greece");
                                 case kLeadfitEngland: return std::string("England");
                                 default: return std::string("Germany");
                             }
                         });

}  // namespace
