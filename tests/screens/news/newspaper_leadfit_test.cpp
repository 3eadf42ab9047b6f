// The lead story's headline on the front page shows every word of its
// lines, in either of its faces: a story the paper did not choose to fit
// its box (the shield's, with two long club names) steps its size down
// until each line fits, as the day's headlines do.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/random.h"
#include "screens/news/newsscreen.h"
#include "screens/squad/squad_fixture.h"
#include "shell/screenglobals.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worldlinks.h"
#include "support/open_page.h"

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

}  // namespace
