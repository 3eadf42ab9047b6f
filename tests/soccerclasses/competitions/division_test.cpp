/*
 * Checks CDivision's fixture schedule, calendar walks, play-off lookups, startup file and saved
 * section, along with CTeamOfTheWeek's choice and storage of players. MakeDivision gives each
 * division a name, club range, record bytes and a calendar from FillCalendar. SetUp then builds
 * fixtures from a double round-robin taken from the per-size cache in Schedules through
 * ScheduleFor. Files are written to bytes with recordtest helpers and read back, and most checks
 * compare a second write with the first.
 */
#include "soccerclasses/competitions/division.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/teamoftheweek.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/datafile.h"
#include "support/records_roundtrip.h"

namespace {

// A season calendar: 202 on slot 1, friendlies on 3 to 6, league days from 8
// every slot, 203 after the last, 201 on slot 103.
void FillCalendar(CDivision& d, int leagueDays) {
    // Every slot is cleared first, so no code from a division's earlier calendar remains.
    for (int s = 0; s < CDivision::kSlots; ++s) d.SetCalendarSlot(s, CDivision::kNoMatch);
    d.SetCalendarSlot(1, CDivision::kSeasonFirst);
    // Codes 208 to 211 go on slots 3 to 6. GetCalendarMarkerIndex maps 210 to 2, so these are
    // markers 0 to 3.
    for (int k = 0; k < 4; ++k) d.SetCalendarSlot(3 + k, static_cast<uint8_t>(208 + k));
    for (int m = 1; m <= leagueDays; ++m) d.SetCalendarSlot(7 + m, static_cast<uint8_t>(m));
    // The league's end follows the last league day. With 10 league days, those fill slots 8 to 17
    // and the end falls on 18.
    d.SetCalendarSlot(8 + leagueDays, CDivision::kLeagueEnd);
    d.SetCalendarSlot(103, CDivision::kSeasonLast);
}

std::unique_ptr<CDivision> MakeDivision(int clubs, int firstClub = 0, int leagueDays = -1) {
    auto d = std::make_unique<CDivision>();
    d->SetName("Test League");
    d->SetClubRange(firstClub, static_cast<uint8_t>(clubs));
    // These bytes are read back as picture 7, abroad search percent 20 and tier value 3.
    d->m_RecordBytes = {7, 20, 3, 1, 0};
    // A leagueDays of −1 means as many days as ScheduleMatchDays gives for the club count.
    FillCalendar(*d, leagueDays < 0 ? CDivision::ScheduleMatchDays(clubs) : leagueDays);
    return d;
}

std::map<int, CExtByteArray>& Schedules() {
    // The map is filled once, on the first call, and never changed after that. So the pointers
    // ScheduleFor hands out stay valid for the whole run.
    static std::map<int, CExtByteArray> s;
    if (s.empty())
        for (int n : {6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26}) s[n] = recordtest::RoundRobin(n);
    return s;
}

const CExtByteArray* ScheduleFor(int n) {
    auto it = Schedules().find(n);
    // Club counts missing from the cache, such as 7, get nullptr.
    return it == Schedules().end() ? nullptr : &it->second;
}

TEST(Division, TestSchedulesAreWholeDoubleRoundRobins) {
    // The schedule's size is 2·n·(n−1): for 6 clubs that is 60, matching the last index of 59 seen
    // later.
    for (auto& [n, s] : Schedules()) EXPECT_EQ(s.GetSize(), 2 * n * (n - 1)) << n;
}

TEST(Division, EveryPairMeetsOnceAtEachGroundAndNoClubPlaysTwiceADay) {
    for (int n : {6, 9, 17, 20, 26}) {
        // Starting at club 100 checks that the pairs use the division's own club indices.
        auto d = MakeDivision(n, 100);
        d->SetUp(ScheduleFor(n));
        // The count per day rounds the club count down to even: 9 clubs give 8.
        EXPECT_EQ(d->m_Fixtures.GetSize(), (n & ~1) * CDivision::ScheduleMatchDays(n));
        std::set<std::pair<int, int>> met;
        for (int s = 0; s < CDivision::kSlots; ++s) {
            std::set<int> today;
            for (auto [h, a] : d->GetPairsForSlot(s)) {
                EXPECT_TRUE(d->HoldsClub(h) && d->HoldsClub(a));
                EXPECT_TRUE(today.insert(h).second && today.insert(a).second) << n << " slot " << s;
                EXPECT_TRUE(met.insert({h, a}).second) << n;
            }
        }
        // Every ordered pair appears once, n·(n−1) in all, so each club hosts every other exactly
        // once.
        EXPECT_EQ(met.size(), static_cast<size_t>(n * (n - 1))) << n;
    }
}

TEST(Division, ScheduleArithmetic) {
    auto nine = MakeDivision(9);
    nine->SetUp(ScheduleFor(9));
    EXPECT_EQ(nine->GetMatchesPerRound(), 8);
    // With nine clubs only four pairs play on a slot, although the round is counted as 8 matches.
    EXPECT_EQ(nine->GetPairsForSlot(8).size(), 4u);  // one club rests
    EXPECT_EQ(nine->m_Fixtures.GetSize(), 8 * nine->CountLeagueSlots());
    // After SetUp, m_ClubPointers holds one null entry per club.
    EXPECT_EQ(nine->m_ClubPointers, std::vector<CClub*>(9, nullptr));  // a slot per club, all empty

    auto twenty = MakeDivision(20);
    twenty->SetUp(ScheduleFor(20));
    // League day 37 starts at fixture (37 − 1) × 20 = 720.
    twenty->SetCalendarSlot(60, 37);
    EXPECT_EQ(twenty->GetFixtureIndexForSlot(60), 720);

    auto six = MakeDivision(6, 0, 12);  // two more days than the schedule's ten
    six->SetUp(ScheduleFor(6));
    EXPECT_EQ(six->GetScheduleLastIndex(), 59);
    // The schedule has ten days (60 fixtures, last index 59), so day 11 wraps back to fixture 0.
    EXPECT_EQ(six->GetFixtureIndexForSlot(7 + 11), 0);  // match day 11 starts again
    EXPECT_EQ(six->GetFixtureIndexForSlot(3), -1);      // a friendly day
    EXPECT_EQ(CDivision::GetCalendarMarkerIndex(210), 2);
    // Code 203 is not a marker, so the index given is 65535.
    EXPECT_EQ(CDivision::GetCalendarMarkerIndex(203), 65535);
}

TEST(Division, CalendarWalksStayInsideTheSeason) {
    auto d = MakeDivision(10);
    d->SetUp(ScheduleFor(10));
    // Marker 0 sits on slot 3 and marker 3 on slot 6.
    EXPECT_EQ(d->FindMarkerSlot(0), 3);
    EXPECT_EQ(d->FindMarkerSlot(3), 6);
    // From slot 1 to the first friendly on slot 3 is 2 match days.
    EXPECT_EQ(d->CountMatchDaysToFriendlyDay(1), 2);
    EXPECT_EQ(d->CountToSeasonEnd(103), 0);
    int end = 8 + CDivision::ScheduleMatchDays(10);
    // The count to the season's end is given in fours: from slot 0 it is the league's end slot
    // divided by 4.
    EXPECT_EQ(d->CountToSeasonEnd(0), end / 4);
    // A calendar without the code looked for: the walk ends and says so.
    d->SetCalendarSlot(5, CDivision::kNoMatch);
    // Clearing slot 5 removes marker 2, so searching from slot 2 finds nothing.
    EXPECT_EQ(d->FindMarkerSlot(2), -1);
    EXPECT_EQ(d->CountMatchDaysToFriendlyDay(7), -1);
    d->SetCalendarSlot(end, CDivision::kNoMatch);
    d->SetCalendarSlot(103, CDivision::kNoMatch);
    // With both the league's end and the season's last marker cleared, the walk has no end to
    // reach.
    EXPECT_EQ(d->CountToSeasonEnd(10), -1);
}

TEST(Division, PlayOffIdsZeroAndMinusOneMeanNone) {
    auto d = MakeDivision(12);
    for (int id : {0, -1}) {
        d->m_PromotionPlayOff = id;
        d->m_RelegationPlayOff = id;
        EXPECT_FALSE(d->HasPlayOff());
        EXPECT_FALSE(d->HasRelegationPlayOff());
        EXPECT_EQ(d->GetPlayOffExtraPlaces(), 0);
    }
    // With no play-off below, the relegation places equal the exchange count. The same holds when
    // there is no division below.
    d->m_ExchangeCount = 3;
    auto below = MakeDivision(12, 12);
    EXPECT_EQ(d->GetRelegationPlaces(below.get()), 3);
    EXPECT_EQ(d->GetRelegationPlaces(nullptr), 3);
}

std::vector<uint8_t> DivisionFileOf(const std::vector<const CDivision*>& ds) {
    return recordtest::Write([&](FILE* f) { CDivisionList::WriteFile(f, ds); });
}

TEST(Division, StartupFileReadsBackAndUnusableOnesAreRefused) {
    auto a = MakeDivision(20, 0), b = MakeDivision(9, 20);
    b->m_Country = 3;
    b->m_StrengthIndex = 1;
    auto good = DivisionFileOf({a.get(), b.get()});
    // The file holds 4 leading bytes and then 171 bytes per division, 346 in all.
    EXPECT_EQ(good.size(), 4 + 2 * (4 + 11 + 5 + 106 + 8 + 4 + 8 + 12 + 2 + 8 + 3));
    // The limits are 29 clubs (0–19 and 20–28), a country below 5 and a strength below 4. The bad
    // cases below lower each of them by one step to get a refusal.
    CDivisionList::Limits limits{29, 5, 4};
    recordtest::InstallGameFile(CDivisionList::kFileName, good);
    CDivisionList list;
    // ScheduleFor gives each division its schedule by club count, so nine clubs get 8 × 18
    // fixtures.
    list.ReadFile(CDivisionList::kFileName, limits, ScheduleFor);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(1)->GetName(), "Test League");
    EXPECT_EQ(list.GetAt(1)->GetPictureNumber(), 7);
    EXPECT_EQ(list.GetAt(1)->GetAbroadSearchPercent(), 20);
    EXPECT_EQ(list.GetAt(1)->GetTierValue(), 3);
    EXPECT_EQ(list.GetAt(1)->m_Fixtures.GetSize(), 8 * 18);
    std::vector<const CDivision*> back{list.GetAt(0), list.GetAt(1)};
    // Writing the list that was read back gives the same bytes.
    EXPECT_EQ(DivisionFileOf(back), good);

    struct Bad { const char* what; std::function<void(CDivision&)> change; CDivisionList::Limits limits; } bad[] = {
        {"club count 21", [](CDivision& d) { d.SetClubRange(20, 21); }, limits},
        {"calendar code 0", [](CDivision& d) { d.SetCalendarSlot(50, 0); }, limits},
        {"calendar code 240", [](CDivision& d) { d.SetCalendarSlot(50, 240); }, limits},
        {"block past the clubs", [](CDivision&) {}, {28, 5, 4}},
        {"overlapping blocks", [](CDivision& d) { d.SetClubRange(19, 9); }, limits},
        {"country", [](CDivision&) {}, {29, 3, 4}},
        {"strength", [](CDivision&) {}, {29, 5, 1}},
        {"substitutes", [](CDivision& d) { d.m_SubsAllowed = 0; }, limits},
    };
    // Each changed file throws DataFileError and leaves the list empty, not partly read.
    for (auto& c : bad) {
        auto changed = MakeDivision(9, 20);
        changed->m_Country = 3;
        changed->m_StrengthIndex = 1;
        c.change(*changed);
        recordtest::InstallGameFile(CDivisionList::kFileName,
                                    DivisionFileOf({a.get(), changed.get()}));
        CDivisionList l;
        EXPECT_THROW(l.ReadFile(CDivisionList::kFileName, c.limits, ScheduleFor), DataFileError) << c.what;
        EXPECT_EQ(l.GetSize(), 0) << c.what;
    }
    // A file cut 3 bytes short is refused as well.
    recordtest::InstallGameFile(CDivisionList::kFileName, std::vector<uint8_t>(good.begin(), good.end() - 3));
    CDivisionList cut;
    EXPECT_THROW(cut.ReadFile(CDivisionList::kFileName, limits, ScheduleFor), DataFileError);
}

TEST(Division, SavedSectionRoundTrips) {
    auto d = MakeDivision(10);
    d->SetUp(ScheduleFor(10));
    platform::SeedRandom(3);
    auto pairs = d->GetPairsForSlot(8);
    for (size_t i = 0; i < pairs.size(); ++i) {
        CFixture* f = d->m_Fixtures.GetAt(static_cast<int>(i));
        ASSERT_TRUE(f->Set(0, static_cast<int16_t>(pairs[i].first), static_cast<int16_t>(pairs[i].second), 5, 3, 0));
        // Seed 3 fixes the random scores. Each fixture also gets an event, so the save carries
        // events.
        f->SetRandomScore();
        f->m_Events.Add(30, 1, "Scorer");
    }
    d->m_NextFixture = 5;
    d->m_DaysSinceAward = 4;
    d->m_SeasonStart = 931046400;
    d->m_ManagersOfTheMonth.Add("Aug 99", "A. Manager", "Club");
    d->m_NewsPaperEvents.SetResult(0, d->m_Fixtures);
    d->m_TeamOfTheWeek->Reset();
    // The lookup goes by the home club: pair 2's home club finds fixture 2, its away club gives
    // −1.
    EXPECT_EQ(d->GetFixtureIndexOfClub(8, pairs[2].first), 2);
    EXPECT_EQ(d->GetFixtureIndexOfClub(8, pairs[2].second), -1);
    auto bytes = recordtest::Write([&](FILE* f) { d->Save(f); });
    auto other = MakeDivision(10);
    // The section is loaded into a fresh division, and saving that again gives identical bytes.
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { other->Load(f); }));
    EXPECT_EQ(other->m_Fixtures.GetSize(), d->m_Fixtures.GetSize());
    EXPECT_EQ(other->m_NextFixture, 5);
    EXPECT_EQ(other->m_ManagersOfTheMonth.GetAt(0)->m_Month, "Aug 99");
    EXPECT_EQ(recordtest::Write([&](FILE* f) { other->Save(f); }), bytes);
}

TEST(TeamOfTheWeek, PlacesAreTakenByBetterPlayersOnly) {
    CTeamOfTheWeek team;
    team.Reset();
    platform::SeedRandom(11);
    int taken = 0;
    // A place that has just been reset can be won by a draw; up to 100 tries are made.
    for (int i = 0; i < 100 && !taken; ++i) taken = team.Consider(3, "Smith", "Town", 60, 70);
    ASSERT_TRUE(taken);
    // A newcomer must not be lower in either value. Jones has more ability but less skill, and
    // Brown the reverse.
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(team.Consider(3, "Jones", "City", 80, 60));  // lower skill
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(team.Consider(3, "Brown", "City", 50, 90));  // lower ability
    EXPECT_EQ(team.GetEntry(3)->m_Player, "Smith");
    EXPECT_EQ(CTeamOfTheWeek::LineOfPlace(0), 0);
    EXPECT_EQ(CTeamOfTheWeek::LineOfPlace(4), 1);
    EXPECT_EQ(CTeamOfTheWeek::LineOfPlace(7), 2);
    EXPECT_EQ(CTeamOfTheWeek::LineOfPlace(10), 3);
    auto bytes = recordtest::Write([&](FILE* f) { team.Save(f); });
    // Eleven places of 10 bytes each plus 9 more bytes makes 119.
    EXPECT_EQ(bytes.size(), 11u * (8 + 2) + 5 + 4);
    CTeamOfTheWeek back;
    ASSERT_TRUE(recordtest::Read(bytes, [&](FILE* f) { back.Load(f); }));
    // Place 0 was never taken, so it keeps Reset's ability of −10.
    EXPECT_EQ(back.GetEntry(0)->m_Ability, -10);
    EXPECT_EQ(recordtest::Write([&](FILE* f) { back.Save(f); }), bytes);
}

TEST(TeamOfTheWeek, AManWhoTakesAPlaceIsHeldByHisOwnNameAndClub) {
    // Each defender is set at position 1 with the given ability and tackling. His position skill
    // is read from the player afterwards.
    auto defender = [](const char* forename, const char* surname, uint8_t ability, uint8_t tackling) {
        auto p = std::make_unique<CPlayer>();
        p->Person().SetForename(forename);
        p->Person().SetSurname(surname);
        p->m_Football.SetPosition(1, false);
        p->m_Football.m_Ability = ability;
        p->m_Football.m_Tackling = tackling;
        return p;
    };
    // A long name first, then shorter ones: nothing of the one before stays.
    const auto first = defender("Maximiliano", "Fernandez-Castillo", 60, 70);
    const auto second = defender("@", "Li", 70, 80);
    const auto third = defender("", "Oyelaran", 75, 85);
    CClub town, city;
    town.SetName("Borough United Athletic");
    city.SetName("Ely");
    CTeamOfTheWeek team;
    team.Reset();
    platform::SeedRandom(5);
    // The name is stored as forename.surname. A forename of "@" or an empty one leaves only the
    // surname. Shorter names fully replace longer ones.
    const struct {
        const CPlayer& player;
        const CClub& club;
        const char* name;
        const char* clubName;
    } offers[] = {{*first, town, "Maximiliano.Fernandez-Castillo", "Borough United Athletic"},
                  {*second, city, "Li", "Ely"},
                  {*third, town, "Oyelaran", "Borough United Athletic"}};
    for (const auto& o : offers) {
        bool taken = false;
        for (int i = 0; i < 100 && !taken; ++i) taken = team.Consider(2, o.player, o.club);
        ASSERT_TRUE(taken) << o.name;
        EXPECT_EQ(team.GetEntry(2)->m_Player, o.name);
        EXPECT_EQ(team.GetEntry(2)->m_Player, o.player.GetName());
        EXPECT_EQ(team.GetEntry(2)->m_Club, o.clubName);
        EXPECT_EQ(int{team.GetEntry(2)->m_Ability}, int{o.player.GetAbility()});
        EXPECT_EQ(int{team.GetEntry(2)->m_PositionSkill}, int{o.player.m_Football.GetPositionSkill()});
    }
    // The first defender is weaker than Oyelaran, so he is refused, and the place stays
    // Oyelaran's.
    EXPECT_FALSE(team.Consider(2, *first, city));
    EXPECT_EQ(team.GetEntry(2)->m_Player, "Oyelaran");
}

}  // namespace

#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"

namespace {

TEST(Division, PlayOffsAreFoundByTheirIdsLastFirst) {
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
    const struct {
        uint8_t id, extra;
    } playOffs[] = {{0, 7}, {5, 1}, {255, 7}, {5, 2}, {6, 4}};
    for (const auto& p : playOffs) {
        auto playOff = std::make_unique<CPlayOff>();
        playOff->m_Id = p.id;
        playOff->m_ExtraPlaces = p.extra;
        world.GetPlayOffList().Add(std::move(playOff));
    }
    auto d = MakeDivision(12);
    d->m_ExchangeCount = 3;
    auto below = MakeDivision(12, 12);
    const struct {
        int32_t id;
        int found;  // index in the world's list, -1 none
    } cases[] = {{5, 3}, {6, 4}, {0x106, 4}, {0, -1}, {-1, -1}, {9, -1}};
    for (const auto& c : cases) {
        below->m_PromotionPlayOff = c.id;
        below->m_RelegationPlayOff = c.id;
        CPlayOff* expected = c.found < 0 ? nullptr : world.GetPlayOffList().GetAt(c.found);
        EXPECT_EQ(below->GetPlayOff(), expected) << c.id;
        EXPECT_EQ(below->GetRelegationPlayOff(), expected) << c.id;
        const int extra = expected ? expected->m_ExtraPlaces : 0;
        EXPECT_EQ(below->GetPlayOffExtraPlaces(), extra) << c.id;
        // Relegation places are the exchange count of 3 plus the found play-off's extra places.
        EXPECT_EQ(d->GetRelegationPlaces(below.get()), 3 + extra) << c.id;
    }
}

TEST(Division, TheCountryGivesThePlacesOfThePlayOffBelow) {
    CWorldData world{CWorldData::Empty{}};
    ScopedWorld installed{&world};
    auto playOff = std::make_unique<CPlayOff>();
    playOff->m_Id = 5;
    playOff->m_ExtraPlaces = 2;
    world.GetPlayOffList().Add(std::move(playOff));
    // Four divisions of 12 clubs each, starting at clubs 0, 12, 24 and 36.
    for (int i = 0; i < 4; ++i) world.GetDivisionList().Add(MakeDivision(12, 12 * i));
    world.GetDivisionList().GetAt(1)->m_PromotionPlayOff = 5;
    CCountry country;
    for (uint32_t i = 0; i < 3; ++i) country.AddDivision(i);  // the fourth is another country's
    const struct {
        int division;
        uint8_t places;
    } cases[] = {{0, 2}, {1, 0}, {2, 0}, {3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(country.PlayOffKindBelow(world.GetDivisionList().GetAt(c.division)), c.places) << c.division;
}

}  // namespace
