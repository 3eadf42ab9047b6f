// The paper over a season of a small world, read every paper day page by
// page as each page draws its labels: Greece, one division where no club
// goes up or down, and Germany, two divisions with promotion and
// relegation. A reader finds: the season-opening shield leading for its
// week and no longer, then the day's first headline; the day's first
// headline printed while a story leads; every headline of the day printed,
// none left out while a filler fills a place it could take; no filler that
// speaks of relegation or promotion where there is none; and at the
// season's end each division's champions and runners-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/stringtable.h"
#include "platform/window/headless.h"
#include "platform/window/ui.h"
#include "screens/news/newsscreen.h"
#include "screens/news/paper_desk.h"
#include "screens/news/paper_reading.h"
#include "screens/pages.h"
#include "shell/archive/archive.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/newspaperevents.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/worlddata.h"
#include "support/game_driver.h"
#include "support/open_page.h"
#include "support/ui_loop.h"

namespace {

using namespace platform::win;
using papertest::ShownPage;

constexpr uint8_t kSeasonGreece = 69, kSeasonGermany = 67;

// A news event of the day: the texts its headline may take, one per variant.
struct DayEvent {
    std::string what;
    std::vector<std::string> variants;
};

std::vector<std::string> Strings(unsigned first, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(platform::LoadString(first + unsigned(i)));
    return out;
}

// The variant of an event the paper prints, or empty.
std::string PrintedVariant(const std::vector<ShownPage>& pages, const DayEvent& e) {
    for (const std::string& v : e.variants)
        if (papertest::TimesPrinted(pages, v) > 0) return v;
    return {};
}

class PaperOverASeason : public ::testing::TestWithParam<uint8_t>, protected papertest::PaperDesk {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameDriver>(std::vector<uint8_t>{GetParam()});
        ASSERT_NO_FATAL_FAILURE(OpenDesk());
    }
    void TearDown() override {
        CloseDesk();
        game.reset();
    }
    CWorldData& W() { return game->World(); }
    CCountry& Country() { return *W().GetCountry(GetParam()); }

    // The day's paper of the country, chosen in the tree, opened after the
    // day has run: its front page's lead, its lines joined, and its pages.
    std::vector<ShownPage> ReadPaper(std::string& lead) {
        CNewsScreen* paper = OpenCountryPaper(Country());
        if (!paper) return {};
        lead.clear();
        for (CXStatic* l : paper->GetLeadHeadlineLines()) lead += (lead.empty() ? "" : " ") + l->GetText();
        return papertest::ReadEveryPage(*paper);
    }

    // The day's events of the country's divisions, in the paper's order.
    std::vector<DayEvent> DayEvents() {
        std::vector<DayEvent> out;
        for (int d = 0; d < std::min(Country().GetDivisionCount(), 4); ++d) {
            const CDivision& division = *Country().GetDivision(d);
            const CNewsPaperEvents& e = division.m_NewsPaperEvents;
            const CFixtureList& f = division.m_Fixtures;
            auto add = [&](const std::string& what, auto&& build) {
                DayEvent ev{what, {}};
                for (int v = 0; v < 10; ++v)
                    if (std::string s = build(v); !s.empty()) ev.variants.push_back(s);
                if (!ev.variants.empty()) out.push_back(std::move(ev));
            };
            add("champions", [&](int v) { return e.GetChampionsHeadline(v); });
            add("runners-up", [&](int v) { return e.GetRunnersUpHeadline(v); });
            for (int i = 0; i < e.m_Sacked.GetSize(); ++i)
                add("sacked", [&](int v) { return e.GetManagerSackedHeadline(v, i); });
            for (int i = 0; i < e.m_NewManagers.GetSize(); ++i)
                add("new manager", [&](int v) { return e.GetNewManagerHeadline(v, i); });
            add("manager of the month", [&](int v) { return e.GetManagerOfTheMonthHeadline(v); });
            add("shock win", [&](int v) { return e.GetShockWinHeadline(v, f); });
            add("cup upset", [&](int v) { return e.GetCupUpsetHeadline(v, f); });
            add("big win", [&](int v) { return e.GetBigWinHeadline(v, f); });
            add("draw", [&](int v) { return e.GetDrawHeadline(v, f); });
            add("suspension", [&](int v) { return e.GetSuspensionHeadline(v); });
            add("injury", [&](int v) { return e.GetInjuryHeadline(v); });
            add("transfer", [&](int v) { return e.GetTransferHeadline(v); });
            add("back from injury", [&](int v) { return e.GetReturnFromInjuryHeadline(v); });
            add("top scorer", [&](int v) { return e.GetTopScorerHeadline(v); });
        }
        return out;
    }

    std::unique_ptr<testsupport::GameDriver> game;
};

TEST_P(PaperOverASeason, LeadsWithTheDaysNewsPrintsAllOfItAndAnnouncesTheChampions) {
    const std::vector<std::string> longFillers = Strings(20016, 78);
    auto isLongFiller = [&](const std::string& s) {
        return std::find(longFillers.begin(), longFillers.end(), s) != longFillers.end();
    };
    // What a reader sees of the country's story: its text and the day of
    // the first paper that printed it, whether a step wrote it (the shield)
    // or the paper itself (the gossip).
    std::string story;
    int storyDay = 0;
    bool storyOfAStep = false;
    int shieldLeads = 0, shieldWeekAfter = 0, firstUnderStory = 0, seasonEnds = 0, days = 0;
    const int season = W().GetSeason();
    while (W().GetSeason() == season) {
        game->RunDays(1);
        ++days;
        if (Country().GetPaperStory() != story) {
            story = Country().GetPaperStory();
            storyDay = W().GetMatchTime().GetDays();
            storyOfAStep = true;
        }
        const std::vector<DayEvent> events = DayEvents();
        std::string lead;
        const std::vector<ShownPage> pages = ReadPaper(lead);
        std::string date;
        W().GetMatchTime().GetDateText(date);
        SCOPED_TRACE(date);
        ASSERT_FALSE(pages.empty());
        const int today = W().GetMatchTime().GetDays();
        if (Country().GetPaperStory() != story) {
            story = Country().GetPaperStory();
            storyDay = today;
            storyOfAStep = false;
        }

        // The lead: the story for the week from its first paper, then the
        // day's first headline, however long, else a filler.
        const int age = today - storyDay;
        if (!story.empty() && age < 7) {
            EXPECT_EQ(lead, story) << "the story of " << age << " days ago";
            shieldLeads += storyOfAStep;
            if (!events.empty()) {
                ++firstUnderStory;
                EXPECT_FALSE(PrintedVariant(pages, events[0]).empty())
                    << "the day's first headline, " << events[0].variants[0] << ", beside the story";
            }
        } else {
            shieldWeekAfter += storyOfAStep && !story.empty() && age < 14;
            auto first = events.begin();
            if (first != events.end())
                EXPECT_NE(std::find(first->variants.begin(), first->variants.end(), lead), first->variants.end())
                    << "the lead " << lead << " is not the day's first headline, " << first->variants[0];
            else
                EXPECT_TRUE(isLongFiller(lead)) << lead;
        }

        // Every headline of the day is printed; one in the back page's news
        // in brief means every long place took a headline, not a filler.
        bool briefOfLong = false;
        for (const DayEvent& e : events) {
            const std::string printed = PrintedVariant(pages, e);
            EXPECT_FALSE(printed.empty()) << e.what << ": " << e.variants[0];
            briefOfLong = briefOfLong || (printed.size() <= 49 && !printed.empty() &&
                                          std::any_of(pages.begin(), pages.end(), [&](const ShownPage& p) {
                                              return papertest::InBrief(p, printed);
                                          }));
        }
        if (briefOfLong) {
            for (const std::string& f : longFillers) EXPECT_EQ(papertest::TimesPrinted(pages, f), 0) << f;
        }

        // Greece has no club going up or down: no label of any page but the
        // day's headlines and news speaks of it.
        if (GetParam() == kSeasonGreece) {
            std::vector<std::string> news;
            for (const DayEvent& e : events)
                for (const std::string& v : e.variants) {
                    news.push_back(v);
                    for (size_t at = v.find(' '); at != std::string::npos; at = v.find(' ', at + 1)) {
                        news.push_back(v.substr(0, at));
                        news.push_back(v.substr(at + 1));
                    }
                }
            for (const ShownPage& p : pages)
                for (const papertest::ShownLabel& l : p) {
                    if (l.text.find(" ** ") != std::string::npos ||
                        std::find(news.begin(), news.end(), l.text) != news.end())
                        continue;
                    for (const char* word : {"RELEGAT", "PROMOT", "DROP", "GO DOWN", "GO UP", "GOING UP", "GOING DOWN"})
                        EXPECT_EQ(l.text.find(word), std::string::npos) << l.text;
                }
        }

        // The season's end: each division's champions and runners-up.
        if (W().GetMatchDay() == Country().GetSeasonEndDay()) {
            ++seasonEnds;
            for (int d = 0; d < Country().GetDivisionCount(); ++d) {
                const CDivision& division = *Country().GetDivision(d);
                CNewsPaperEvents named;
                named.SetChampion(division.GetChampion());
                named.SetRunnerUp(division.m_RunnerUp);
                DayEvent champions{"champions", {}}, runnersUp{"runners-up", {}};
                for (int v = 0; v < 10; ++v) {
                    champions.variants.push_back(named.GetChampionsHeadline(v));
                    runnersUp.variants.push_back(named.GetRunnersUpHeadline(v));
                }
                ASSERT_FALSE(champions.variants[0].empty()) << division.GetName();
                EXPECT_FALSE(PrintedVariant(pages, champions).empty()) << champions.variants[0];
                EXPECT_FALSE(PrintedVariant(pages, runnersUp).empty()) << runnersUp.variants[0];
                // The top division's title leads the day, unless a week-old story still does.
                if (d == 0 && (story.empty() || today - storyDay >= 7)) {
                    EXPECT_NE(std::find(champions.variants.begin(), champions.variants.end(), lead),
                              champions.variants.end())
                        << "the lead " << lead;
                }
            }
        }
    }
    EXPECT_GT(days, 90);
    EXPECT_EQ(seasonEnds, 1);
    EXPECT_GT(shieldLeads, 0) << "the shield's story led";
    EXPECT_GT(shieldWeekAfter, 0) << "a paper a week after the shield";
    EXPECT_GT(firstUnderStory, 0) << "a day with news while a story led";
}

INSTANTIATE_TEST_SUITE_P(GreeceAndGermany, PaperOverASeason, ::testing::Values(kSeasonGreece, kSeasonGermany),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                             return info.param == kSeasonGreece ? std::string("Greece") : std::string("Germany");
                         });

}  // namespace
