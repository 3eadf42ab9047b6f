// The widest club and player names of the generated world, laid over the
// match-day pictures in the page's own fonts: each stays inside the part of
// its panel that is left for it, clear of the scores, kits and figures
// beside it.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "screens/matchday/highscreen_fixture.h"
#include "soccerclasses/clubs/clublist.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/match/matchevent.h"
#include "soccerclasses/people/player.h"
#include "support/drawn_text.h"
#include "ui/cuttext.h"

namespace hstest {
namespace {

using platform::gfx::Surface;
using namespace highscreen;

// Fixture for name-fit checks: helpers that find the generated world's widest names in a given
// page font, and a column diff that turns two renders of the same surface into the span of ink a
// change of name left.
class HighScreenNames : public HighScreenPage {
protected:
    // The generated name that is widest in the page's font.
    std::string WidestClubName(CHighScreen& p, int font) {
        // Scans every club of the list, skipping empty entries, and keeps the name the font
        // measures widest; with no clubs it returns an empty string.
        std::string widest;
        int best = -1;
        CClubList& clubs = W().GetClubList();
        for (int i = 0; i < clubs.GetSize(); ++i)
            if (const CClub* c = clubs.GetAt(i)) {
                const int w = p.GetPageFont(font)->Measure(c->GetName());
                // The comparison is strict, so of equally wide names the first one met is kept;
                // best starts at -1 so even a zero-width first name is taken.
                if (w > best) best = w, widest = c->GetName();
            }
        return widest;
    }
    // Measures each player's full name as the page would show it, but returns forename and surname
    // apart so a test can set them back on one player separately.
    std::pair<std::string, std::string> WidestPlayerName(CHighScreen& p, int font) {
        std::pair<std::string, std::string> widest;
        int best = -1;
        CPlayerList& players = W().GetPlayerList();
        for (int i = 0; i < players.GetSize(); ++i)
            if (const CPlayer* pl = players.GetAt(i)) {
                const int w = p.GetPageFont(font)->Measure(pl->GetName());
                if (w > best) best = w, widest = {pl->Person().GetForename(), pl->Person().GetSurname()};
            }
        return widest;
    }
    // The columns of rows y0..y1 in which two pictures of a surface differ.
    static std::set<int> Differing(const Surface& a, const Surface& b, int y0, int y1) {
        // Rows are clamped to the first surface's height and columns run over its width, so both
        // pictures must be the same size; the result is a sorted set, so its first and last
        // elements are the leftmost and rightmost changed columns.
        std::set<int> columns;
        for (int y = std::max(0, y0); y < std::min(a.Height(), y1); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Get(x, y) != b.Get(x, y)) columns.insert(x);
        return columns;
    }
};

// Each case paints its view twice, once with the name blanked and once with the widest name, and
// requires every changed column to lie within the case's room.
TEST_F(HighScreenNames, TheWidestGeneratedNamesStayInsideTheirPanels) {
    MakeHuman(Club(0));
    OpenAndInspect([&](CHighScreen& p) {
        // The widest names are found once, in the fonts given here, and reused by every case
        // below.
        const std::string wideClub = WidestClubName(p, 5);
        const auto widePlayer = WidestPlayerName(p, 1);
        CPlayer* player = Club(0).GetPlayer(0);
        ASSERT_NE(player, nullptr);

        // Each view factory returns a painter closure; view is captured by value because the
        // closure is called later, after the factory has returned. View 0 draws the match view; a
        // higher view first sets up the team sheet of side view-1.
        auto intro = [&](int view) {
            return [&, view] {
                p.m_nView = view;
                if (view > 0) p.SetUpTeamSheet(view - 1);
                p.DrawIntroPage();
                return p.PageSurface();
            };
        };
        // Setting the dirty flag makes the paint redraw the panel from the current names rather
        // than keep the last picture; the score panel has its own surface, the two player panels
        // one per side.
        auto panel = [&](int which) {
            return [&, which] {
                p.m_bDirty[static_cast<size_t>(which)] = 1;
                if (which == kScorePanel) {
                    p.PaintScorePanel(false);
                    return p.ScoreSurface();
                }
                p.PaintPlayersPanel(which == kHomePanel ? 0 : 1, false);
                return p.PanelSurface(which == kHomePanel ? 0 : 1);
            };
        };
        auto squad = [&](int side) {
            // The panel painter is copied into the closure, so the returned painter stays valid
            // after this factory's locals are gone.
            return [&, side, paint = panel(side == 0 ? kHomePanel : kAwayPanel)] {
                p.m_nPanelView[static_cast<size_t>(side)] = 0;
                return paint();
            };
        };
        // Panel view 1 with card player 0 shows the card of slot 0, the player whose names the
        // card case swaps, since that case carries no club.
        auto card = [&, paint = panel(kHomePanel)] {
            p.m_nPanelView[0] = 1;
            p.m_nCardPlayer[0] = 0;
            return paint();
        };
        auto result = [&](int view) {
            return [&, view] {
                p.m_nView = view;
                p.DrawResultPage();
                return p.PageSurface();
            };
        };
        struct Case {
            const char* what;
            std::function<const Surface*()> paint;  // paints the view and gives its surface
            CClub* club;                            // whose name; none: the card player's
            int y0, y1, left, right;                // the name's rows; its room
        };
        // The rooms: inside the panel the name stands on, clear of the kits
        // (the intro page's end at x 229), of the scores ("(9) 10" at most)
        // and of the goals.
        const Case introCases[] = {
            {"intro page, home", intro(0), &Club(0), 128, 183, 232, 696},
            {"intro page, away", intro(0), &Club(1), 336, 391, 232, 696},
            {"team sheet", intro(1), &Club(0), 100, 125, 28, 534},
        };
        // These views belong to the match itself, so they are checked only after the intro cases
        // and the Proceed below.
        const Case matchCases[] = {
            {"score panel, home", panel(kScorePanel), &Club(0), 36, 62, 118, 350},
            {"score panel, away", panel(kScorePanel), &Club(1), 69, 95, 118, 350},
            {"home squad list", squad(0), &Club(0), 4, 26, 0, 208},
            {"away squad list", squad(1), &Club(1), 4, 26, 0, 211},
            {"player card", card, nullptr, 6, 26, 66, 208},
        };
        const Case resultCases[] = {
            {"result, home", result(0), &Club(0), 104, 132, 98, 330},
            {"result, away", result(0), &Club(1), 104, 132, 398, 630},
            {"statistics, home", result(2), &Club(0), 133, 152, 16, 226},
            {"statistics, away", result(2), &Club(1), 133, 152, 570, 774},
        };
        auto check = [&](const Case& c) {
            SCOPED_TRACE(c.what);
            // The club's name and the player's two names are saved so both paints can change them
            // and the world is put back before the next case.
            const std::string name = c.club ? c.club->GetName() : std::string();
            const std::string forename = player->Person().GetForename(), surname = player->Person().GetSurname();
            // The bare picture has the name blanked and the named one has the widest name, so the
            // two pictures differ only where the name's ink falls.
            auto set = [&](bool wide) {
                if (c.club) {
                    c.club->SetName(wide ? wideClub : "");
                } else {
                    player->Person().SetForename(wide ? widePlayer.first : "");
                    player->Person().SetSurname(wide ? widePlayer.second : " ");
                }
            };
            set(false);
            // The painter returns the page's own surface, which the next paint overwrites, so each
            // picture is copied out at once.
            const Surface bare = *c.paint();
            set(true);
            const Surface named = *c.paint();
            if (c.club) c.club->SetName(name);
            player->Person().SetForename(forename);
            player->Person().SetSurname(surname);
            // The changed columns over the name's rows; their first and last must sit inside the
            // room.
            const std::set<int> ink = Differing(bare, named, c.y0, c.y1);
            ASSERT_FALSE(ink.empty()) << "the name was drawn";
            EXPECT_GE(*ink.begin(), c.left);
            EXPECT_LE(*ink.rbegin(), c.right);
        };
        // The intro page cases run while the page is still in its intro mode; Proceed then moves
        // it on to the match.
        for (const Case& c : introCases) check(c);
        p.Proceed();
        for (const Case& c : matchCases) check(c);
        {
            // The shoot-out board: a chosen kicker's name beside the board's marks.
            SCOPED_TRACE("shoot-out board");
            // The wide name is built through GetName, so the board gets the same joined form the
            // lists show; the player's own names are restored straight after.
            const std::string forename = player->Person().GetForename(), surname = player->Person().GetSurname();
            player->Person().SetForename(widePlayer.first);
            player->Person().SetSurname(widePlayer.second);
            const std::string wide = player->GetName();
            player->Person().SetForename(forename);
            player->Person().SetSurname(surname);
            // With the choice state at 1 and one taker chosen, the performance panel draws the
            // shoot-out board; both fields and the first taker are reset after the two paints.
            p.m_nChoiceState = 1;
            p.m_nTakersChosen = 1;
            auto board = [&](const std::string& name) {
                p.m_Takers[0].name = name;
                p.m_bDirty[kPerformance] = 1;
                p.DrawPerformancePanel(false);
                return *p.PerformanceSurface();
            };
            const Surface bare = board(""), named = board(wide);
            p.m_nChoiceState = 0;
            p.m_nTakersChosen = 0;
            p.m_Takers[0] = {};
            // Rows 57 to 80 hold the first kicker's line, whose ink must stay between columns 28
            // and 192.
            const std::set<int> ink = Differing(bare, named, 57, 80);
            ASSERT_FALSE(ink.empty());
            EXPECT_GE(*ink.begin(), 28);
            EXPECT_LE(*ink.rbegin(), 192);
        }
        // The result page is shown before its cases so that DrawResultPage draws the finished
        // match.
        p.ShowResultPage();
        for (const Case& c : resultCases) check(c);
    });
}

// The home ground's name on the score panel's band: at x 350 when it fits
// there; a longer one shows whole, ending inside the band and clear of the
// competition's title; one too long for any room is cut inside the band.
TEST_F(HighScreenNames, TheGroundsNameShowsWholeOnTheScorePanelsBand) {
    // Each band call opens a fresh page with leagueTitle set to the given text and returns a copy
    // of the painted score panel; on the way it also records the competition title, the font and
    // the widest stadium name of the world.
    MakeHuman(Club(0));
    std::string widest = "x";
    int widestWidth = 0;
    struct Case {
        std::string ground;
        bool atItsPlace, whole;
    };
    std::vector<Case> cases;
    std::string competition;
    platform::gfx::FontRef font;
    auto band = [&](const std::string& ground) {
        leagueTitle = ground;
        Surface shown;
        OpenAndInspect([&](CHighScreen& p) {
            p.Proceed();
            p.m_bDirty[kScorePanel] = 1;
            p.PaintScorePanel(false);
            shown = *p.ScoreSurface();
            p.GetMatchPlay()->GetCompetitionTitle(competition);
            font = p.GetPageFont(1);
            for (int i = 0; i < W().GetClubList().GetSize(); ++i)
                if (const CClub* c = W().GetClubList().GetAt(i))
                    if (const int w = font->Measure(c->GetStadiumName()); w > widestWidth)
                        widestWidth = w, widest = c->GetStadiumName();
        });
        return shown;
    };
    // The bare band, with no text, is the picture each case is compared against; this first call
    // also fills in the font and the competition title.
    const Surface bare = band("");
    ASSERT_TRUE(font);
    // Precondition: the widest ground, started at kGroundX, runs past kScoreBandEnd, so the second
    // case really needs a placement other than its usual one.
    ASSERT_GT(CHighScreen::kGroundX + widestWidth, CHighScreen::kScoreBandEnd)
        << "the world has a ground too wide for its place at x 350: " << widest;
    // Three cases: a short name drawn at its place, the world's widest drawn whole but moved, and
    // a name too long for any room, which is cut.
    cases = {{"Park Lane", true, true}, {widest, false, true},
             {"Municipal Recreation Ground of the Lower Borough 12 and Sports Park", false, false}};
    // The competition title is taken to end at its measured width from x 74; the ground's ink must
    // start more than 4 columns past that.
    const int competitionEnd = 74 + font->Measure(competition);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        const Surface named = band(c.ground);
        const std::set<int> ink = Differing(bare, named, 6, 34);
        ASSERT_FALSE(ink.empty()) << "the name was drawn";
        EXPECT_GT(*ink.begin(), competitionEnd + 4) << "clear of the competition's title";
        EXPECT_LE(*ink.rbegin(), CHighScreen::kScoreBandEnd + 1) << "inside the band";
        if (c.atItsPlace) {
            // A name that fits must begin within two columns of kGroundX.
            EXPECT_LE(*ink.begin(), CHighScreen::kGroundX + 2);
        }
        if (c.whole) {
            // The +2 lets the ink span fall up to two columns short of the font's measured width
            // and still count as the whole name.
            EXPECT_GE(*ink.rbegin() - *ink.begin() + 2, font->Measure(c.ground)) << "in full";
        }
    }
}

// The result page's goal, booking and sending-off lines with the widest
// generated player name, and with a name of many widest surnames that no
// font fits: each line stays in its side's room, clear of
// the other side's icons and of the panel's edge, and keeps its minute and
// mark whole.
TEST_F(HighScreenNames, TheResultPagesEventLinesKeepTheirMinuteInsideTheirRoom) {
    // Uses the result page's match view, where each side lists its goals, then its bookings and
    // sendings-off.
    MakeHuman(Club(0));
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        p.ShowResultPage();
        p.m_nView = 0;
        std::string widest, widestSurname;
        int best = -1, bestSurname = -1;
        CPlayerList& players = W().GetPlayerList();
        for (int i = 0; i < players.GetSize(); ++i)
            if (const CPlayer* pl = players.GetAt(i)) {
                // The widest full name and the widest surname are both measured in page font 3;
                // the repeated-surname name is grown against page font 1 until it exceeds
                // kResultLineRoom.
                const int w = p.GetPageFont(3)->Measure(pl->GetName());
                if (w > best) best = w, widest = pl->GetName();
                const int ws = p.GetPageFont(3)->Measure(pl->Person().GetSurname());
                if (ws > bestSurname) bestSurname = ws, widestSurname = pl->Person().GetSurname();
            }
        ASSERT_FALSE(widest.empty());
        // Our names are short: a name of many widest surnames makes the
        // narrow font too wide, so that the name must be cut.
        std::string many = widestSurname;
        while (p.GetPageFont(1)->Measure(many) <= CHighScreen::kResultLineRoom) many += "-" + widestSurname;

        // The page's fixture is changed in place, so its events and goals must be saved and
        // restored for each name.
        CFixture& f = *p.m_pFixture;
        for (const std::string& name : {widest, many}) {
            SCOPED_TRACE(name);
            const int events = f.m_Events.GetSize(), homeGoals = f.m_HomeGoals, awayGoals = f.m_AwayGoals;
            // The other events leave the lists; the page is drawn without them.
            std::vector<std::tuple<int, int, std::string>> kept;
            // Each event is copied as minute, type and name so the list can be emptied and the
            // same events re-added in the same order afterwards.
            for (int i = 0; i < events; ++i) {
                const CMatchEvent* e = f.m_Events.GetAt(i);
                kept.emplace_back(e->m_Minute, e->m_Type, std::string(e->m_Name.c_str()));
            }
            while (f.m_Events.GetSize() > 0) f.m_Events.RemoveAt(0);
            f.m_HomeGoals = f.m_AwayGoals = 0;
            // The bare page has no events and a 0-0 score, so the named page differs from it only
            // by the four lines added below.
            p.DrawResultPage();
            const Surface bare = *p.PageSurface();
            // Two events per side with the given name and distinct minutes, so each line's ending
            // identifies it: the home penalty goal and booking, the away own goal and sending-off.
            f.m_Events.Add(120, CMatchEvent::kHomePenaltyGoal, name);
            f.m_Events.Add(118, CMatchEvent::kHomeBooking, name);
            f.m_Events.Add(119, CMatchEvent::kAwayOwnGoal, name);
            f.m_Events.Add(117, CMatchEvent::kAwaySendingOff, name);
            f.m_HomeGoals = 1;
            f.m_AwayGoals = 1;
            // The lines are taken from the page before it draws, giving each line's text and its
            // row.
            const std::vector<CHighScreen::ResultLine> lines[2] = {p.ResultPageLines(0), p.ResultPageLines(1)};
            p.DrawResultPage();
            const Surface named = *p.PageSurface();
            while (f.m_Events.GetSize() > 0) f.m_Events.RemoveAt(0);
            for (const auto& [minute, type, who] : kept) f.m_Events.Add(minute, type, who);
            f.m_HomeGoals = homeGoals;
            f.m_AwayGoals = awayGoals;

            // Each line must end with these marks, the goal first and then the card for each side.
            const char* marks[2][2] = {{" 120 (Pen)", " (118) "}, {" 119 (OG)", " (117) "}};
            for (int side = 0; side < 2; ++side) {
                ASSERT_EQ(lines[side].size(), 2u);
                // The home room spans x 104 to 130 plus kResultLineRoom, and the away room spans
                // the same shifted by 300.
                const int left = side == 0 ? 104 : 404, right = (side == 0 ? 130 : 430) + CHighScreen::kResultLineRoom;
                for (size_t k = 0; k < 2; ++k) {
                    SCOPED_TRACE(lines[side][k].text);
                    // FitEventLine returns the font index and the possibly cut text it would draw;
                    // the text must fit the room in that font and still end with the minute.
                    const auto [font, text] = p.FitEventLine(lines[side][k].text, CHighScreen::kResultLineRoom);
                    EXPECT_LE(p.GetPageFont(font)->Measure(text), CHighScreen::kResultLineRoom);
                    const std::string mark = marks[side][k];
                    ASSERT_GE(text.size(), mark.size());
                    EXPECT_EQ(text.substr(text.size() - mark.size()), mark) << "the minute shows whole";
                    // Only the first two characters are compared, because a cut keeps the start of
                    // the name.
                    EXPECT_EQ(text.compare(0, 2, name, 0, 2), 0) << "the name starts the line";
                    const int y = lines[side][k].y;
                    std::set<int> ink;
                    // Ink is kept only on the side's half of the page, below or from x 398, so the
                    // other side's line and icons in the same rows do not count.
                    for (int x : Differing(bare, named, y - 2, y + 16))
                        if (x >= (side == 0 ? 0 : 398) && x < (side == 0 ? 398 : 788)) ink.insert(x);
                    ASSERT_FALSE(ink.empty()) << "the line was drawn";
                    EXPECT_GE(*ink.begin(), left);
                    EXPECT_LE(*ink.rbegin(), right);
                }
            }
        }
    });
}

// The latest scores of the other ties: the widest name on either side of
// the score stays between the panel's edge and the goals.
TEST_F(HighScreenNames, TheWidestNamesOfTheOtherMatchesStayBesideTheirGoals) {
    // Builds a cup tie between the first two clubs of the division and one related tie between the
    // next two, with the random seed fixed, so the page has exactly one other match to list.
    MakeHuman(Club(0));
    platform::SeedRandom(5);
    world->RefillRotations();
    cupRound = std::make_unique<CCupRound>();
    cupRound->m_Kind = 1;
    cupRound->m_ReplaySlot = CCupRound::kNoReplay;
    const int16_t first = static_cast<int16_t>(Div().GetFirstClub());
    cupFixture = std::make_unique<CFixture>(CFixture::kCupHome, first, static_cast<int16_t>(first + 1), 5, 3, 0);
    ASSERT_TRUE(cupRound->m_Ties.AddFixture(CFixture::kCupHome, static_cast<int16_t>(first + 2),
                                            static_cast<int16_t>(first + 3), 5, 3, 0, 0));
    bool done = false;
    // InspectOnce runs the check once while the engine plays the cup tie and sets done; the last
    // lambda starts that tie.
    PlayOnPage(
        InspectOnce(
            [&](CHighScreen& p) {
                p.Proceed();
                ASSERT_EQ(p.GetMatchPlay()->GetRelatedFixtures().size(), 1u);
                const std::string wide = WidestClubName(p, 1);
                struct Case {
                    const char* what;
                    CClub* club;
                    int left, right;  // the goals stand from x 150 to 214
                };
                const Case cases[] = {{"home", &Club(2), 2, 144}, {"away", &Club(3), 220, 363}};
                // Section 4 with the ticker at 0 makes DrawLatestScores show the one other tie
                // from its start.
                p.m_nSection = 4;
                p.m_nTickerPosition = 0;
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.what);
                    const std::string name = c.club->GetName();
                    c.club->SetName("");
                    p.DrawLatestScores(false);
                    const Surface bare = *p.PerformanceSurface();
                    c.club->SetName(wide);
                    p.DrawLatestScores(false);
                    const Surface named = *p.PerformanceSurface();
                    c.club->SetName(name);
                    // Rows 30 to 54 hold the other tie's line; home ink must end before x 144,
                    // left of the goals, and away ink must start after them.
                    const std::set<int> ink = Differing(bare, named, 30, 54);
                    ASSERT_FALSE(ink.empty()) << "the name was drawn";
                    EXPECT_GE(*ink.begin(), c.left);
                    EXPECT_LE(*ink.rbegin(), c.right);
                }
            },
            &done),
        [&] { Engine().PlayCupTie(cupFixture.get(), nullptr, cupRound.get(), "Cup"); });
    // Fails if the page never reached the inspection, which would otherwise pass silently.
    EXPECT_TRUE(done);
}

// A club's or a player's name that no font of its room holds, as a world
// of longer names than ours would give: it ends with "." inside its room,
// as the lists cut names.
TEST_F(HighScreenNames, ANameNoFontHoldsEndsWithADotInsideItsRoom) {
    MakeHuman(Club(0));
    const std::string name = "Sportverein Vantorelkirchen-Oberwesterwald Vereinigte Reserves";
    const platform::gfx::ColourRef white = platform::gfx::RGB(255, 255, 255);
    OpenAndInspect([&](CHighScreen& p) {
        p.Proceed();
        Club(0).SetName(name);
        p.m_bDirty[kScorePanel] = 1;
        p.PaintScorePanel(false);
        const platform::gfx::FontRef small = p.GetPageFont(1);
        // The name is cut in page font 1 to 226 columns and must end with the dot the cut adds.
        const std::string club = CutWithDot(small, name, 226);
        ASSERT_EQ(club.back(), '.');
        // The white ink inside the score panel's name rectangle must match the ink of the cut text
        // drawn in white from x 120.
        EXPECT_TRUE(testsupport::SameInk(testsupport::InkOfColour(*p.ScoreSurface(), {120, 36, 350, 62}, white),
                                         testsupport::InkOfText(small, club, white, 120)))
            << "score panel: \"" << club << "\"";

        // The squad list's row, against the same row with the cut name
        // written by the page itself over the bare row.
        CPlayer* player = Club(0).GetPlayer(0);
        ASSERT_NE(player, nullptr);
        auto row = [&](const std::string& forename, const std::string& surname) {
            player->Person().SetForename(forename);
            player->Person().SetSurname(surname);
            p.m_nPanelView[0] = 0;
            p.m_bDirty[kHomePanel] = 1;
            p.PaintPlayersPanel(0, false);
            return *p.PanelSurface(0);
        };
        // The bare row has its name blanked; the named row has a surname too long for the list's
        // room.
        const Surface bare = row("", " ");
        const Surface named = row("J", "Vandenbroucke-Featherstonehaugh");
        // The name is cut to 107 minus 4 columns in page font 3; the cut falls just after the
        // hyphen, and the expected text shows the hyphen dropped before the dot.
        const std::string shown = CutWithDot(p.GetPageFont(3), player->GetName(), 107 - 4);
        EXPECT_EQ(shown, "J.Vandenbroucke.") << "no hyphen before the dot";
        Surface want = bare;
        // The expected row is the bare row with the cut name drawn by the page's own clipped-text
        // call; no column may differ from the painted row over the name's rows.
        p.DrawClippedText(107, 3, platform::gfx::TA_LEFT, &want, shown, 38, 35, 255, 255, 255);
        EXPECT_TRUE(Differing(want, named, 35, 52).empty()) << "squad list: \"" << shown << "\"";
    });
}

}  // namespace
}  // namespace hstest
