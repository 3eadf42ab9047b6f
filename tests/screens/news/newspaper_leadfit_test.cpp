// The lead story's headline on the front page shows every word of its
// lines, in either of its faces: a story the paper did not choose to fit
// its box (the shield's, with two long club names) steps its size down
// until each line fits, as the day's headlines do; and a lead, on the
// front page or the back, stands no smaller than the headlines under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/random.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_reading.h"
#include "screens/news/storyplaces.h"
#include "screens/squad/squad_fixture.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/open_page.h"
#include "support/ui_loop.h"

namespace {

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
        const std::vector<CXStatic*> shown = paper.GetShownPaperLabels();
        papertest::ShownPage labels;
        for (CXStatic* l : shown) labels.push_back({l->GetText(), l->WindowRect()});
        int under = 0;
        for (const CNewsScreen::PlacedStory& s : paper.GetPlacedStories()) {
            if (s.page != page || s.place == newspaper::StoryPlace::kFrontLead ||
                s.place == newspaper::StoryPlace::kBackLead)
                continue;
            for (size_t i = 0; i < shown.size(); ++i) {
                const papertest::ShownLabel& l = labels[i];
                if (papertest::IsShadow(labels, l) || l.text.empty() ||
                    !(l.text == s.text || s.text.rfind(l.text + " ", 0) == 0))
                    continue;
                ++under;
                EXPECT_LE(-shown[i]->GetFont()->Requested().height, size)
                    << "\"" << l.text << "\" under the lead \"" << joined << "\"";
            }
        }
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

}  // namespace
