// The newspaper page (86) of the news section: a country's paper, laid out
// afresh once per game day, paged through its front page, a fixtures and a
// table spread per division, and its back page.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/gfx/font.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/services.h"
#include "screens/news/newsscreen.h"
#include "screens/news/storyplaces.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/soundengine.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/federationcup.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/playoff.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/scriptedport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"

using namespace platform::win;
using platform::gfx::ColourRef;
using newspaper::StoryPlace;
using newspaper::StoryPage;
using newspaper::StoryTable;

namespace {

constexpr int kEngland = 55;
constexpr int kPageSample = 19;
constexpr int kFront = 1, kBack = 2, kTableBase = 10, kFixturesBase = 20;
constexpr int kWordCount = 4;
// Filler kinds: their first string id and how many there are.
constexpr unsigned kFillerFirst[4] = {20200, 20400, 20016, 20600};
constexpr int kFillerTop[4] = {34, 42, 77, 10};

constexpr ColourRef kHeadlineText = 0x4F4957;
constexpr ColourRef kHeadlineShadow = 0x595361;
constexpr ColourRef kTableText = 0x322F36;
constexpr ColourRef kNumberText = 0x635D6B;
constexpr ColourRef kBlack = 0x000000;
constexpr ColourRef kSchemeFirst[4] = {0x0000CE, 0x987B0A, 0x565656, 0x565656};
constexpr ColourRef kSchemeSecond[4] = {0x565656, 0x565656, 0x0000CE, 0x987B0A};

constexpr unsigned kMatchFixtures = 49030, kMatchResults = 49031, kTeamOfTheWeek = 49032, kPlayerHeading = 49033,
                   kClubHeading = 49034, kBy = 49035, kThisCan = 49036, kTableHeading = 49037,
                   kScorerHeading = 49038;
// A story above a short list: the room its columns' words take, and the
// room a side photograph (72 px high) needs beneath them.
constexpr int kSpreadColumnText = 64, kSpreadPhotoRoom = 72 + 12;
// The line under a fixtures or results heading with nothing to list.
constexpr unsigned kNoFixtures = 58400, kNoResults = 58401;
constexpr unsigned kGossipFirst = 49020;
constexpr unsigned kLocalNewsAddress = 49060;

const char* const kJournalists[21] = {
    "Mick Harrow",    "Dave Pellow",   "Terry Vance",   "Sandra Cole",  "Phil Roarke",   "Gary Lomax",
    "Steve Maddox",   "Alan Brierley", "Karen Tully",   "Rob Kessler",  "Ian Dunmore",   "Jim Catterall",
    "Tony Fairbrass", "Nigel Ashdown", "Pete Quinlan",  "Carl Wyman",   "Lynn Marchant", "Bob Stannard",
    "Ray Holloway",   "Sue Penrose",   "Martin Kearns",
};

// What the body columns print, too small to read: a paper's words that
// tell of nothing that happened, since they stand under any headline; that
// speak of no page, since they stand on any page of a paper of any size;
// and of no day, since they stand in every paper of the year. The walk
// counts their words, so a line reworded keeps its count.
const char* const kFillerLines[20] = {
    "we will return to the subject whenever there is fresh news",
    "our reporters will follow this one closely in the weeks to come",
    "readers may write to the sports desk with their views on this",
    "more on the matter is expected to follow in due course",
    "our writers keep a close watch on clubs across the league",
    "comment from those involved will follow in a later edition",
    "a fuller picture of it all should emerge in good time",
    "our columnists will offer their verdict on it before long",
    "supporters will find plenty more on the game in these columns",
    "our correspondent offers his own thoughts on the matter here",
    "every development will be reported here as soon as it comes to light",
    "there will be more to say on this as the weeks go by",
    "a longer piece on the subject is planned for a coming edition",
    "the paper always welcomes the opinions of its readers on this",
    "readers will no doubt have views of their own",
    "as ever the last word will be had out on the pitch",
    "the coaching staff will have their say in the days ahead",
    "there is little to add for now but readers will be kept posted",
    "later editions will carry the latest from the training ground",
    "our sports desk will bring readers every twist as it unfolds",
};

// The paper's faces by name, in the order of its face numbers.
const char* const kFaceNames[6] = {"Haettenschweiler", "Arial",         "Arial Black",
                                   "Times New Roman",  "MS Sans Serif", "Courier New"};

// The lead's headline box, whose two lines take half its height each.
constexpr int kLeadBoxHeight = 64;
// How far the lead's byline stands above the foot of the lead's last line.
constexpr int kBylineRise = 3;
// The size at which the day's headlines are chosen to fit their boxes.
constexpr int kSmallestHeadline = 12;
// How far a headline box steps down for a line that does not fit at that
// size: a story is not chosen to fit, and a line wider than its box loses
// its last words below it.
constexpr int kSmallestStoryHeadline = 7;
using newspaper::kLongChars;
// A story leads the paper for the week from the first paper that prints it.
constexpr int kStoryDays = 7;

// The paper's faces as the label pool's font choices.
int FontChoice(int face) {
    switch (face) {
        case CNewsScreen::kHaettenschweiler: return 0;
        case CNewsScreen::kArial: return 6;
        case CNewsScreen::kArialBlack: return 2;
        case CNewsScreen::kTimes: return 3;
        case CNewsScreen::kSansSerif: return 4;
        default: return 5;
    }
}

// Heights on the paper are pixel heights; the pool's labels take points.
int PaperPoints(int height) { return std::max(1, (height * 72 + 48) / 96); }

std::string Padded(const std::string& s, size_t width, char pad) {
    std::string out = s.substr(0, width);
    out.append(width - out.size(), pad);
    return out;
}

// A line with a capital that carries a mark above it (Windows-1252: À to Þ
// but ×, and Š, Ž, Ÿ).
bool ReachesAboveCapitals(const std::string& line) {
    return std::any_of(line.begin(), line.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8E || c == 0x9F;
    });
}

// The row under the lowest ink of a headline's lines, each line's shadow a
// pixel lower included.
int InkFoot(const std::vector<CXStatic*>& lines) {
    int foot = 0;
    for (CXStatic* line : lines) {
        const platform::gfx::FontRef font = line->GetFont();
        const int bottom = line->WindowRect().top + font->Metrics().ascent + font->InkDepth(line->GetText());
        foot = std::max(foot, std::min(bottom, line->WindowRect().bottom) + 1);
    }
    return foot;
}

// The words of `text` that fill whole lines of the label, as it wraps them:
// a column's last line must not be cut at its foot. Fewer words never take
// more lines, so the longest that fits is found by halving.
std::string WholeLines(CXStatic& label, const std::string& text) {
    const int room = label.WindowRect().Height();
    if (label.WrappedHeight(text) <= room) return text;
    std::vector<size_t> ends;
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) ends.push_back(i);
    size_t fits = 0, over = ends.size();  // ends[fits - 1] fits (none when 0); ends[over] does not
    while (fits < over) {
        const size_t mid = (fits + over + 1) / 2;
        if (label.WrappedHeight(text.substr(0, ends[mid - 1])) <= room) fits = mid;
        else over = mid - 1;
    }
    return fits == 0 ? std::string() : text.substr(0, ends[fits - 1]);
}

// A headline's lines as its box sets them: one below 31 characters, else
// two, split at the first blank from its middle on.
std::vector<std::string> HeadlineLines(const std::string& text) {
    if (text.size() < 31) return {text};
    size_t cut = text.find(' ', text.size() / 2);
    if (cut == std::string::npos) cut = text.rfind(' ');
    if (cut == std::string::npos) return {text};
    return {text.substr(0, cut), text.substr(cut + 1)};
}

// Whether each of a headline's lines fits a box `width` across at the
// smallest size the box steps down to, in every face of `faces` (a bit for
// each face number).
bool HeadlineFits(const std::string& text, int width, unsigned faces) {
    const std::vector<std::string> lines = HeadlineLines(text);
    for (int face = 0; face < 6; ++face) {
        if (!(faces & (1u << face))) continue;
        const auto font = platform::gfx::Font::Create(
            kFaceNames[face], -platform::gfx::MulDiv(PaperPoints(kSmallestHeadline), platform::gfx::kLogPixelsY, 72),
            700);
        for (const std::string& line : lines)
            if (font->Measure(line) > width) return false;
    }
    return true;
}

// A builder's headline at `variant`; when that is longer than a long box
// takes, the next of its texts that is not, or the shortest of them when
// every one is.
template <class Build>
std::string FittingHeadline(int variant, Build&& build) {
    std::string best = build(variant);
    if (best.size() <= kLongChars) return best;
    for (int i = 1; i < 10; ++i) {
        std::string s = build((variant + i) % 10);
        if (s.empty()) continue;
        if (s.size() <= kLongChars) return s;
        if (s.size() < best.size()) best = std::move(s);
    }
    return best;
}

// Whether the country's story is news on `today`: first printed less than
// a week before. A story no paper printed in the week after it was written
// is old news; else the first paper to print it dates it.
bool StoryIsNews(CCountry& country, const CMatchTime& today) {
    if (country.GetPaperStory().empty()) return false;
    auto fresh = [&] {
        const int age = today.GetDays() - country.GetPaperStoryDay();
        return age >= 0 && age < kStoryDays;
    };
    if (!country.IsPaperStoryPrinted()) {
        if (!fresh()) return false;
        country.PrintPaperStory(today.GetDays());
    }
    return fresh();
}

NewspaperRolls& RawRolls() {
    static NewspaperRolls rolls;
    return rolls;
}

}  // namespace

// ---- rules ----

int CNewsScreen::FoldRoll(int roll, int k, int top) {
    int v = roll + k;
    while (v > top) v -= top;
    return v < 1 ? 1 : v;
}

int CNewsScreen::FoldVariantByte(int roll, int k) {
    int v = roll + k;
    while (v > 9) v -= 9;
    return v;
}

int CNewsScreen::FoldPageVariant(int roll, int k) {
    int v = roll + k;
    while (v > 4) v -= 4;
    return v;
}

int CNewsScreen::PictureNumber(int n, int top) { return n < 1 || n > top ? 1 : n; }

std::vector<int> CNewsScreen::PageButtonPositions(int n) {
    std::vector<int> xs;
    if (n < 1 || n > kPaperButtons) return xs;
    // Centred on x 301 when even, 272 when odd, 60 px apart.
    const int first = (n % 2 == 0) ? 301 - 60 * (n / 2) : 272 - 60 * (n / 2);
    for (int i = 0; i < n; ++i) xs.push_back(first + 60 * i);
    return xs;
}

std::string CNewsScreen::LogoPicture(int logo, bool backPage) {
    if (logo == 23) return backPage ? "gfx\\newspaper\\tlogo23b.bmp" : "gfx\\newspaper\\tlogo23.bmp";
    const int n = logo < 1 ? 1 : (logo > 23 ? 22 : logo);
    return "gfx\\newspaper\\tlogo" + std::to_string(n) + ".bmp";
}

int CNewsScreen::BylineIndex(const uint8_t (&v)[20], int j) {
    const int index = v[j % 20] + v[(j + 1) % 20];
    return index > 20 ? 4 : index;
}

const NewspaperRolls& CNewsScreen::GetRawRolls() { return RawRolls(); }

CCountry* CNewsScreen::ChooseNewspaperCountry() {
    CWorldData* world = GetWorldData();
    if (!world) return nullptr;
    auto has = [](const CCountry* c) { return c && c->GetDivisionCount() > 0; };
    if (CCountry* c = CountryOfTreeItem(g_nTreeSelectionLevel, g_nTreeSelectionKind, g_nTreeSelectionData); has(c)) return c;
    if (CCountry* c = world->GetCurrentCountry(); has(c)) return c;
    if (kEngland < world->GetCountryList().GetSize() && has(world->GetCountry(kEngland)))
        return world->GetCountry(kEngland);
    for (int i = 0; i < world->GetCountryList().GetSize(); ++i)
        if (has(world->GetCountry(i))) return world->GetCountry(i);
    return nullptr;
}

const std::vector<NewspaperRow>& CNewsScreen::GetFixtureRows(int slot, bool cup) const {
    return m_Fixtures[cup ? 1 : 0][std::clamp(slot, 0, 3)];
}

const std::vector<NewspaperRow>& CNewsScreen::GetResultRows(int slot, bool cup) const {
    return m_Results[cup ? 1 : 0][std::clamp(slot, 0, 3)];
}

// ---- the build ----

void CNewsScreen::CreatePageButtons() {
    for (int i = 0; i < kPaperButtons; ++i) {
        CXButton& b = m_PageButtons[static_cast<size_t>(i)];
        const uint32_t id = kFrontPage + static_cast<uint32_t>(i);
        const Rect r{60 * i + 10, 431, 60 * i + 70, 467};
        b.Create(platform::LoadString(id), 0x5000000B, r, this, id, 0xF);
        const char* normal = i == 0 ? "gfx\\newspaper\\new\\newsright.bmp"
                                    : (i == 1 ? "gfx\\newspaper\\new\\newsleft.bmp" : "gfx\\newspaper\\new\\newsdouble.bmp");
        const char* pressed = i == 0 ? "gfx\\newspaper\\new\\newsright1.bmp"
                                     : (i == 1 ? "gfx\\newspaper\\new\\newsleft1.bmp" : "gfx\\newspaper\\new\\newsdouble1.bmp");
        b.SetBitmaps(normal, pressed, nullptr, nullptr, nullptr, normal);
        b.SetColours(platform::gfx::RGB(255, 255, 255), 0);
        // The captions are wider than a button: they wrap into the 20 px
        // under the page icon, in a face small enough for two lines.
        b.SetFont("Arial", PaperPoints(9), true);
        b.SetTextBox(Rect{0, 15, 60, 35});
        b.Show(false);
    }
}

void CNewsScreen::DrawRolls() {
    NewspaperRolls& r = RawRolls();
    r.frontVariant = static_cast<uint8_t>(Random(49) / 10);
    r.backVariant = static_cast<uint8_t>(Random(49) / 10);
    for (uint8_t& p : r.percent) p = static_cast<uint8_t>(Random(100));
    r.big[0] = Random(108);
    r.side[0] = Random(103);
    r.small[0] = Random(101);
    // The back page's pictures differ from the front page's.
    do r.big[1] = Random(108); while (r.big[1] == r.big[0]);
    do r.side[1] = Random(103); while (r.side[1] == r.side[0]);
    do r.small[1] = Random(101); while (r.small[1] == r.small[0]);
    for (uint8_t& b : r.perDivision) b = static_cast<uint8_t>(Random(101));
    r.fillerOffset[0] = Random(34);
    r.fillerOffset[1] = Random(42);
    r.fillerOffset[2] = Random(77);
    r.fillerOffset[3] = Random(10);
    for (uint8_t& v : r.variant) v = static_cast<uint8_t>(Random(9));
}

void CNewsScreen::MakeGossip() {
    CWorldData* world = GetWorldData();
    if (!world || !m_pCountry) return;
    if (Random(30) != 7) return;
    const CDivision* top = m_pCountry->GetDivision(0);
    if (!top || top->GetClubCount() == 0) return;
    const CClub* club = world->GetClub(top->GetRandomOtherClub(-1));
    const CPlayer* player = club ? club->GetRandomPlayer() : nullptr;
    if (!player) return;
    const int age = player->Person().GetAge();
    if (age < 20 || age > 25) return;
    const unsigned text = kGossipFirst + static_cast<unsigned>(std::min(Random(5), 4));
    m_pCountry->SetPaperStory(platform::FormatMessageId(text, {platform::Cp1252Upper(player->Person().GetSurname())}));
}

void CNewsScreen::AddToPool(const std::string& text) {
    if (!text.empty() && static_cast<int>(m_Pool.size()) < kPoolSize) m_Pool.push_back(text);
}

std::string CNewsScreen::Filler(int kind) {
    int n = m_Folded.fillerOffset[kind] + m_FillerUsed[kind]++ + m_nPaperK;
    const int count = kFillerTop[kind] + 1;
    while (n >= count) n -= count;
    return platform::LoadString(kFillerFirst[kind] + static_cast<unsigned>(std::max(n, 0)));
}

void CNewsScreen::AddDivisionHeadlines(const CDivision& division, int d) {
    const CNewsPaperEvents& e = division.m_NewsPaperEvents;
    const CFixtureList& f = division.m_Fixtures;
    const uint8_t* v = m_Folded.variant;
    auto wrap = [](int x) { return x % 10; };
    // A season's end leads with its title race: the champions and the runners-up
    // come before the day's sackings, which a last day brings in numbers.
    AddToPool(FittingHeadline(v[d + 4], [&](int k) { return e.GetChampionsHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 5], [&](int k) { return e.GetRunnersUpHeadline(k); }));
    for (int i = 0, var = v[12]; i < e.m_Sacked.GetSize(); ++i, var = wrap(var + 1))
        AddToPool(FittingHeadline(var, [&](int k) { return e.GetManagerSackedHeadline(k, i); }));
    for (int i = 0, var = v[14]; i < e.m_NewManagers.GetSize(); ++i, var = wrap(var + 1))
        AddToPool(FittingHeadline(var, [&](int k) { return e.GetNewManagerHeadline(k, i); }));
    AddToPool(FittingHeadline(v[d + 10], [&](int k) { return e.GetManagerOfTheMonthHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 2], [&](int k) { return e.GetShockWinHeadline(k, f); }));
    AddToPool(FittingHeadline(v[d + 3], [&](int k) { return e.GetCupUpsetHeadline(k, f); }));
    AddToPool(FittingHeadline(v[d], [&](int k) { return e.GetBigWinHeadline(k, f); }));
    AddToPool(FittingHeadline(v[d + 1], [&](int k) { return e.GetDrawHeadline(k, f); }));
    AddToPool(FittingHeadline(v[d + 8], [&](int k) { return e.GetSuspensionHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 6], [&](int k) { return e.GetInjuryHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 10], [&](int k) { return e.GetTransferHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 7], [&](int k) { return e.GetReturnFromInjuryHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 9], [&](int k) { return e.GetTopScorerHeadline(k); }));
    AddToPool(FittingHeadline(v[d + 11], [&](int k) { return e.GetPlayerOfTheSeasonHeadline(k); }));
}

namespace {

NewspaperRow PaperRowOf(const CSoccerResult& r) {
    NewspaperRow row;
    row.home = r.m_HomeName;
    row.away = r.m_AwayName;
    if (r.HasScore()) {
        row.homeGoals = r.m_HomeGoals;
        row.awayGoals = r.m_AwayGoals;
    }
    return row;
}

void PaperAddCapped(std::vector<NewspaperRow>& table, NewspaperRow row) {
    if (static_cast<int>(table.size()) < CNewsScreen::kResultCap) table.push_back(std::move(row));
}

}  // namespace

void CNewsScreen::CollectLeagueMatches(const CDivision& division, int d) {
    CWorldData* world = GetWorldData();
    if (!world) return;
    CMatchTime previous = world->GetMatchTime();
    previous.PreviousMatchDay();
    for (const CMatchTime& day : {world->GetMatchTime(), previous}) {
        CSoccerResultList results;
        division.GetResultsForDay(day, results);
        for (int i = 0; i < results.GetSize(); ++i) {
            const CSoccerResult& r = *results.GetAt(i);
            PaperAddCapped(r.HasScore() ? m_Results[0][d] : m_Fixtures[0][d], PaperRowOf(r));
        }
    }
}

void CNewsScreen::CollectCupMatches() {
    CWorldData* world = GetWorldData();
    if (!world || !m_pCountry) return;
    CMatchTime previous = world->GetMatchTime();
    previous.PreviousMatchDay();
    auto collect = [&](const CCup& cup) {
        for (const CMatchTime& day : {world->GetMatchTime(), previous}) {
            const std::string round = cup.GetRoundNameForDay(day.GetMatchDay());
            if (round.empty()) continue;
            CSoccerResultList results;
            cup.GetResultsForDay(day, results);
            bool headed[2] = {false, false};
            for (int i = 0; i < results.GetSize(); ++i) {
                const CSoccerResult& r = *results.GetAt(i);
                if (r.m_HomeCountry != m_pCountry && r.m_AwayCountry != m_pCountry) continue;
                const int played = r.HasScore() ? 1 : 0;
                auto& table = played ? m_Results[1][0] : m_Fixtures[1][0];
                if (!headed[played]) {
                    NewspaperRow heading;
                    heading.heading = round;
                    PaperAddCapped(table, heading);
                    headed[played] = true;
                }
                PaperAddCapped(table, PaperRowOf(r));
            }
        }
    };
    for (int i = 0; i < m_pCountry->GetCups().GetSize(); ++i)
        if (const CCup* cup = m_pCountry->GetCups().GetAt(i)) collect(*cup);
    // Its play-offs, the last of them on the season's last day.
    for (int i = 0; i < m_pCountry->GetPlayOffs().GetSize(); ++i)
        if (const CPlayOff* playOff = m_pCountry->GetPlayOff(i)) collect(*playOff);
    // Then the federation's cups, where the country's clubs play abroad.
    if (m_pCountry->GetFederation() < world->GetFederationList().GetSize())
        if (const CFederation* fed = world->GetFederation(m_pCountry->GetFederation()))
            for (int i = 0; i < fed->GetCupCount(); ++i)
                if (const CCup* cup = fed->GetCup(i)) collect(*cup);
}

std::vector<std::string>& CNewsScreen::StoryTableOf(const newspaper::StoryPlaceRow& row) {
    switch (row.table) {
        case StoryTable::kShort: return m_Short;
        case StoryTable::kFeature: return m_Feature;
        default: return m_Long;
    }
}

std::string& CNewsScreen::StorySlot::Text(CNewsScreen& paper) const {
    return paper.StoryTableOf(*row)[newspaper::PlaceEntry(*row, division)];
}

const std::string& CNewsScreen::Story(StoryPlace place, int d) {
    return StorySlot{&newspaper::PlaceRow(place), d, 0}.Text(*this);
}

bool CNewsScreen::PlaceShown(StoryPlace place, int d) const {
    // A story stands over a list that leaves it room.
    auto overList = [&](bool results) {
        std::vector<NewspaperRow> fixtures, rows;
        SpreadRows(d, fixtures, rows);
        return ListLayout(static_cast<int>((results ? rows : fixtures).size()), results).headingY > 63;
    };
    const bool noResults = m_Results[0][d].empty() && m_Results[1][d].empty();
    switch (place) {
        case StoryPlace::kFrontLead: return m_Gossip.empty();
        case StoryPlace::kFrontSecond: return m_Folded.frontVariant < 2;
        case StoryPlace::kFrontShort:
        case StoryPlace::kFrontFeature: return m_Folded.frontVariant >= 2;
        case StoryPlace::kBackLead: return true;
        case StoryPlace::kBackSecond: return m_Folded.backVariant < 2;
        case StoryPlace::kBackShort:
        case StoryPlace::kBackFeature: return m_Folded.backVariant >= 2;
        case StoryPlace::kOverFixtures: return overList(false);
        case StoryPlace::kOverResults: return overList(true);
        case StoryPlace::kTableRight: return noResults;
        case StoryPlace::kTableFeature: return !noResults;
        default: return false;
    }
}

std::vector<CNewsScreen::StorySlot> CNewsScreen::ShownStorySlots(bool backStories) {
    std::vector<StorySlot> slots;
    auto pagePlaces = [&](StoryPage page, int d, int number) {
        for (const newspaper::StoryPlaceRow& row : newspaper::kStoryPlaces)
            if (row.page == page && PlaceShown(row.place, d)) slots.push_back({&row, d, number});
    };
    pagePlaces(StoryPage::kFront, 0, 0);
    if (backStories) pagePlaces(StoryPage::kBack, 0, 9);
    for (int code : m_PageList) {
        if (code >= kFixturesBase) {
            const int d = code - kFixturesBase;
            pagePlaces(StoryPage::kFixtures, d, 1 + 2 * d);
        } else if (code >= kTableBase) {
            const int d = code - kTableBase;
            pagePlaces(StoryPage::kTable, d, 2 + 2 * d);
        }
    }
    return slots;
}

std::vector<CNewsScreen::PlacedStory> CNewsScreen::GetPlacedStories() {
    std::vector<PlacedStory> out;
    for (const StorySlot& slot : ShownStorySlots(!m_BackBlock))
        out.push_back({slot.page, slot.row->place, slot.Text(*this)});
    return out;
}

const std::vector<std::string>& CNewsScreen::BodyLines() {
    static const std::vector<std::string> lines(std::begin(kFillerLines), std::end(kFillerLines));
    return lines;
}

void CNewsScreen::FillStoryTables() {
    m_Words.clear();
    std::fill(std::begin(m_FillerUsed), std::end(m_FillerUsed), 0);
    // The day's news first, in its order, each to the first place a reader
    // sees that it fits; the fillers take only what is left. News that no
    // story takes goes to the back page in brief, ahead of the country's
    // news of the day, in place of its stories.
    std::vector<std::string> left;
    auto place = [&](bool backStories) {
        m_Long.assign(newspaper::kTableEntries[size_t(StoryTable::kLong)], {});
        m_Short.assign(newspaper::kTableEntries[size_t(StoryTable::kShort)], {});
        m_Feature.assign(newspaper::kTableEntries[size_t(StoryTable::kFeature)], {});
        left.clear();
        const std::vector<StorySlot> slots = ShownStorySlots(backStories);
        for (const std::string& text : m_Pool) {
            auto free = std::find_if(slots.begin(), slots.end(), [&](const StorySlot& slot) {
                const newspaper::StoryPlaceRow& row = *slot.row;
                return slot.Text(*this).empty() &&
                       (row.maxChars == newspaper::kAnyLength || text.size() <= size_t{row.maxChars}) &&
                       HeadlineFits(text, newspaper::NarrowestWidth(row), row.faces);
            });
            if (free == slots.end()) left.push_back(text);
            else free->Text(*this) = text;
        }
    };
    m_BackBlock = !m_PaperNews.empty();
    if (!m_BackBlock) {
        place(true);
        m_BackBlock = !left.empty();
    }
    if (m_BackBlock) place(false);
    m_Pool = left;
    m_Brief = m_BackBlock ? left : std::vector<std::string>{};
    for (std::string& s : m_Short)
        if (s.empty()) s = Filler(0);
    for (std::string& s : m_Feature)
        if (s.empty()) s = Filler(1);
    for (std::string& s : m_Long)
        if (s.empty()) s = Filler(2);
    for (int i = 0; i < kWordCount; ++i) m_Words.push_back(Filler(3));
}

void CNewsScreen::BuildNewspaper() {
    CWorldData* world = GetWorldData();
    ClearPage();
    for (CXStatic*& m : m_Mast) {
        if (m && m->IsAlive()) m->Destroy();
        m = nullptr;
    }
    m_PageList.clear();
    m_Pool.clear();
    m_Gossip.clear();
    for (auto& byKind : m_Fixtures)
        for (auto& t : byKind) t.clear();
    for (auto& byKind : m_Results)
        for (auto& t : byKind) t.clear();
    for (auto& t : m_TeamOfWeek) t.clear();
    m_PaperNews.clear();
    if (!world || !m_pCountry || m_pCountry->GetDivisionCount() == 0) {
        platform::Trace("CNewsScreen: no country with divisions for the paper\n");
        return;
    }
    std::string today;
    world->GetMatchTime().GetDateText(today);
    m_pCountry->FillNewsStrings(m_PaperNews, today);
    const CDivision* first = m_pCountry->GetDivision(0);
    m_nPaperK = first ? first->GetCountry() : 0;

    if (g_bNewspaperRefresh) {
        DrawRolls();
        MakeGossip();
        g_bNewspaperRefresh = 0;
    }
    const NewspaperRolls& raw = RawRolls();
    const int k = m_nPaperK;
    m_Folded.frontVariant = static_cast<uint8_t>(FoldPageVariant(raw.frontVariant, k));
    m_Folded.backVariant = static_cast<uint8_t>(FoldPageVariant(raw.backVariant, k));
    for (int i = 0; i < 6; ++i) m_Folded.percent[i] = static_cast<uint8_t>(FoldRoll(raw.percent[i], k, 100));
    for (int i = 0; i < 2; ++i) {
        m_Folded.big[i] = FoldRoll(raw.big[i], k, 108);
        m_Folded.side[i] = FoldRoll(raw.side[i], k, 103);
        m_Folded.small[i] = FoldRoll(raw.small[i], k, 101);
    }
    for (int i = 0; i < 4; ++i) {
        m_Folded.perDivision[i] = static_cast<uint8_t>(FoldRoll(raw.perDivision[i], k, 10));
        m_Folded.fillerOffset[i] = raw.fillerOffset[i];
    }
    for (int i = 0; i < 20; ++i) m_Folded.variant[i] = static_cast<uint8_t>(FoldVariantByte(raw.variant[i], k));
    m_nBylineStep = 0;
    m_nBodyWalk = 0;

    for (CXButton& b : m_PageButtons)
        if (b.IsAlive()) b.Show(false);
    RemoveAllHotSpots();

    CollectCupMatches();
    m_PageList.push_back(kFront);
    const int divisions = std::min(m_pCountry->GetDivisionCount(), 4);
    for (int d = 0; d < divisions; ++d) {
        const CDivision* division = m_pCountry->GetDivision(d);
        if (!division) continue;
        for (int i = 0; i < CTeamOfTheWeek::kPlaces; ++i)
            if (const CPlayerOfTheWeek* e = division->GetWeeklyBestEntry(i))
                m_TeamOfWeek[d].emplace_back(e->m_Player, e->m_Club);
        if (m_Gossip.empty() && StoryIsNews(*m_pCountry, world->GetMatchTime())) m_Gossip = m_pCountry->GetPaperStory();
        AddDivisionHeadlines(*division, d);
        CollectLeagueMatches(*division, d);
        const bool matches = !m_Fixtures[0][d].empty() || !m_Results[0][d].empty() ||
                             (d == 0 && (!m_Fixtures[1][0].empty() || !m_Results[1][0].empty()));
        if (matches) m_PageList.push_back(kFixturesBase + d);
        int leagueDays = 0;
        for (int s = 0; s < CMatchTime::kSlotsPerSeason; ++s) {
            const uint8_t c = division->GetCalendarSlot(s);
            if (c >= 1 && c <= 199) ++leagueDays;
        }
        const CClub* top = world->GetClub(division->GetFirstClub());
        const int played = top ? top->GetGamesPlayed() : 0;
        if (played >= 1 && played < leagueDays) m_PageList.push_back(kTableBase + d);
    }
    m_PageList.push_back(kBack);
    PlacePageButtons();

    m_Folded.big[0] = PictureNumber(m_Folded.big[0], 108);
    RemoveOverlayBitmapsFrom(0);
    m_PictureNames.clear();
    PaperPicture("gfx\\newspaper\\new\\fr4.bmp", 145, 5);
    PaperPicture("gfx\\newspaper\\new\\in4.bmp", 3, 5);
    PaperPicture(LogoPicture(m_pCountry->GetNewspaperLogo(), false), 159, 20);
    FillStoryTables();
    MakeMastheads();
    m_nPaperPage = 0;
    m_nPendingWipe = 3;
    ShowPaperPage(0);
}

void CNewsScreen::PlacePageButtons() {
    const std::vector<int> xs = PageButtonPositions(static_cast<int>(m_PageList.size()));
    for (size_t i = 0; i < m_PageList.size() && i < xs.size(); ++i) {
        const int code = m_PageList[i];
        uint32_t id = kFrontPage;
        if (code == kBack) id = kBackPage;
        else if (code >= kFixturesBase) id = 20652 + 2 * static_cast<uint32_t>(code - kFixturesBase);
        else if (code >= kTableBase) id = 20653 + 2 * static_cast<uint32_t>(code - kTableBase);
        CXButton& b = m_PageButtons[id - kFrontPage];
        if (!b.IsAlive()) continue;
        b.Move(Rect{xs[i], 431, xs[i] + 60, 467}, false);
        b.Show(true);
        AddHotSpot(Rect{xs[i], 431, xs[i] + 56, 467}, kSpotToolTip, id);
    }
}

void CNewsScreen::MakeMastheads() {
    const int scheme = m_pCountry->GetNewspaperScheme() & 3;
    const ColourRef first = kSchemeFirst[scheme], second = kSchemeSecond[scheme];
    const bool odd = m_nPaperK % 2 != 0;
    const std::string t1 = m_pCountry->GetNewspaperText(1), t2 = m_pCountry->GetNewspaperText(2),
                      t3 = m_pCountry->GetNewspaperText(3);
    std::string date;
    if (CWorldData* world = GetWorldData()) world->GetMatchTime().GetDateText(date);
    std::string price;
    m_pCountry->FormatMoney(price, 1);
    auto make = [&](int l, int t, int r, int b, int h, ColourRef c, bool bold, bool italic, const std::string& s) {
        CXStatic* label = AddStatic(l, t, r, b, PaperPoints(h), c, bold, italic, false, kLabelNoRestore | kLabelSingleLine, s,
                                    FontChoice(kTimes));
        if (!label) {
            platform::TraceF("Ran out of Text Memory!! %d\n", kLabels);
            return label;
        }
        // The title stands where its box puts it; the box reaches down to
        // the foot of its letters, so that a "g" or a "p" keeps its tail.
        if (const int cell = label->GetTextExtent().cy; cell > b - t) label->Move(Rect{l, t, r, t + cell}, false);
        return label;
    };
    m_Mast[0] = make(203, 16, 411, 62, 39, first, true, odd, t1);
    m_Mast[1] = odd ? make(283, 31, 391, 54, 26, second, true, true, t2) : make(293, 31, 401, 54, 26, second, true, false, t2);
    m_Mast[2] = make(192, 13, 392, 57, 44, first, true, true, t3);
    m_Mast[3] = make(159, 69, 444, 80, 9, kHeadlineText, false, false, date);
    const std::string running = t1 + " " + t2 + " - " + date;
    m_Mast[4] = make(11, 20, 296, 31, 9, kHeadlineText, false, false, running);
    m_Mast[5] = make(309, 20, 594, 31, 9, kHeadlineText, false, false, running);
    m_Mast[6] = make(384, 69, 444, 80, 9, kHeadlineText, false, false, price);
    for (CXStatic* m : m_Mast)
        if (m) m->Show(false);
}

// ---- page building ----

void CNewsScreen::ClearPage() {
    for (CXStatic* l : m_PageLabels)
        if (l && l->IsAlive()) l->Destroy();
    m_PageLabels.clear();
    m_LeadLines.clear();
    if (GetOverlayCount() > 3) RemoveOverlayBitmapsFrom(3);
    else RemoveOverlayBitmapsFrom(GetOverlayCount());
    if (m_PictureNames.size() > 3) m_PictureNames.resize(3);
}

void CNewsScreen::PaperPicture(const std::string& name, int x, int y) {
    AddOverlayBitmap(name, x, y);
    m_PictureNames.push_back(name);
}

void CNewsScreen::PaperLogo(const std::string& name) {
    SetOverlayBitmap(name, 159, 20, 2);
    if (m_PictureNames.size() > 2) m_PictureNames[2] = name;
}

CXStatic* CNewsScreen::PaperLabel(int l, int t, int r, int b, int height, ColourRef colour, bool bold, bool italic,
                                  const std::string& text, int face) {
    // The page's pictures lie under the text: it draws over them as they are.
    CXStatic* label =
        AddStatic(l, t, r, b, PaperPoints(height), colour, bold, italic, false, kLabelNoRestore, text, FontChoice(face));
    if (!label) {
        platform::TraceF("Ran out of Text Memory!! %d\n", kLabels);
        return nullptr;
    }
    m_PageLabels.push_back(label);
    return label;
}

int CNewsScreen::LeadFace() {
    const int byte = m_Folded.variant[m_nBodyWalk % 20];
    return byte < 3 ? kArial : kHaettenschweiler;
}

int CNewsScreen::HeadlineBox(const std::string& text, int l, int t, int r, int boxHeight, int face) {
    return SetHeadline(HeadlineLines(text), l, t, r, boxHeight, face).bottom;
}

CNewsScreen::HeadlineSet CNewsScreen::SetHeadline(const std::vector<std::string>& lines, int l, int t, int r,
                                                  int boxHeight, int face, int largest) {
    const int height = lines.size() == 1 ? boxHeight : (boxHeight + 6) / 2;
    const int start = largest > 0 ? std::min(height, largest) : height;
    // The shadow first, a pixel down and right, so the headline prints over it.
    std::vector<std::pair<CXStatic*, CXStatic*>> made;  // label, shadow
    for (const std::string& line : lines) {
        // As wide as its line's box: a narrower one would wrap a line that just fits.
        CXStatic* shadow =
            PaperLabel(l + 1, t + 1, r + 1, t + height + 5, start, kHeadlineShadow, true, false, line, face);
        CXStatic* label = PaperLabel(l, t, r, t + height + 4, start, kHeadlineText, true, false, line, face);
        if (!label || !shadow) return {t, 0};
        made.emplace_back(label, shadow);
    }
    // The size steps down until every line fits the box; the lines share
    // it, so that the second keeps its place under the first. A line fits
    // when the label would not wrap it: its wrap counts the last letter's
    // overhang too, and a wrapped line's last words fall below the box.
    int h = start;
    auto overflows = [&](CXStatic* label, const std::string& line) {
        return label->GetTextExtent().cx > r - l || label->WrappedHeight(line) > label->GetTextExtent().cy;
    };
    for (size_t i = 0; i < made.size(); ++i) {
        CXStatic* label = made[i].first;
        // A line is tried at the size the lines above it came down to, not
        // at the box's: a step from there would take it one size too small.
        if (h != start) label->SetFont(label->GetFont()->Requested().face, PaperPoints(h), true);
        for (; h > kSmallestStoryHeadline && overflows(label, lines[i]); --h)
            label->SetFont(label->GetFont()->Requested().face, PaperPoints(h - 1), true);
    }
    // The second line stands 6 px closer at the box's own size, less as the
    // size steps down; one with accented capitals, which reach up into that
    // room, stands a plain line below, clear of the first.
    const int closer = lines.size() > 1 && !ReachesAboveCapitals(lines[1]) ? 6 * h / height : 0;
    int y = t;
    for (auto& [label, shadow] : made) {
        if (h != start) {
            label->SetFont(label->GetFont()->Requested().face, PaperPoints(h), true);
            shadow->SetFont(label->GetFont()->Requested().face, PaperPoints(h), true);
        }
        const int measured = label->GetTextExtent().cy;
        label->Move(Rect{l, y, r, y + measured}, false);
        shadow->Move(Rect{l + 1, y + 1, r + 1, y + 1 + measured}, false);
        y += measured - closer;
    }
    return {y + closer, h};
}

int CNewsScreen::LeadSize(const std::vector<std::string>& lines, newspaper::StoryBox box, int face) {
    // Set, measured and taken down again before the page is drawn.
    const size_t first = m_PageLabels.size();
    const int size = SetHeadline(lines, box.left, 0, box.right, kLeadBoxHeight, face).size;
    for (size_t i = first; i < m_PageLabels.size(); ++i)
        if (m_PageLabels[i] && m_PageLabels[i]->IsAlive()) m_PageLabels[i]->Destroy();
    m_PageLabels.resize(first);
    return size;
}

std::vector<std::string> CNewsScreen::LargestLeadLines(const std::string& text, newspaper::StoryBox box, int face) {
    std::vector<std::string> best = HeadlineLines(text);
    int size = LeadSize(best, box, face);
    for (size_t cut = text.find(' '); cut != std::string::npos; cut = text.find(' ', cut + 1)) {
        std::vector<std::string> lines{text.substr(0, cut), text.substr(cut + 1)};
        if (lines[0].empty() || lines[1].empty() || lines == best) continue;
        if (const int s = LeadSize(lines, box, face); s > size) {
            size = s;
            best = std::move(lines);
        }
    }
    return best;
}

int CNewsScreen::Byline(int x, int y) {
    const int index = BylineIndex(m_Folded.variant, m_nBylineStep);
    m_nBylineStep = (m_nBylineStep + 1) % 20;
    const std::string text = platform::LoadString(kBy) + " " + kJournalists[index];
    PaperLabel(x, y, x + 170, y + 11, 9, kHeadlineText, true, true, text, kArial);
    return y + 11;
}

int CNewsScreen::BodyColumns(int left, int top, int right, int bottom, int count, bool frontPage, bool firstOpens) {
    const uint8_t* v = m_Folded.variant;
    const int words = (right - left) / 4 - 2;
    const bool barHere = frontPage ? m_Folded.percent[5] < 50 : m_Folded.percent[5] >= 50;
    int x = left;
    for (int c = 0; c < count && x + 56 <= std::max(right, left + 56); ++c, x += 58) {
        int colTop = top;
        // A block narrower than a column keeps its text to itself.
        const int colRight = right > x ? std::min(x + 56, right) : x + 56;
        if (c == 0 && firstOpens) {
            PaperLabel(x, colTop, colRight, colTop + 8, 7, kBlack, true, false, platform::LoadString(kThisCan), kArial);
            colTop += 9;
        }
        int colBottom = bottom;
        // Only a full-width column that runs to the text bottom makes room for the bar.
        if (barHere && colTop <= 377 && bottom >= kTextBottom && colRight - x >= 56) {
            colBottom = 378;
            PaperPicture("gfx\\newspaper\\new\\bar1.bmp", x, 381);
        }
        if (colBottom - colTop < 4) continue;
        // The words walk through the filler lines by the variant bytes.
        std::string text;
        int n = 0;
        int walk = (m_nPaperK + m_nBodyWalk) % 20;
        while (n < std::max(words, 1)) {
            const std::string line = kFillerLines[(walk + v[walk]) % 20];
            text += line + " ";
            n += static_cast<int>(std::count(line.begin(), line.end(), ' ')) + 1;
            walk = (walk + 1) % 20;
        }
        text += kFillerLines[walk];
        m_nBodyWalk = (m_nBodyWalk + 1) % 20;
        if (CXStatic* label = PaperLabel(x, colTop, colRight, colBottom, 3, kBlack, false, false, text, kArial))
            label->SetText(WholeLines(*label, text));
    }
    return x;
}

void CNewsScreen::BuildStoryPage(bool back) {
    std::string lead = m_Gossip;
    if (back) lead = Story(StoryPlace::kBackLead);
    else if (PlaceShown(StoryPlace::kFrontLead, 0)) lead = Story(StoryPlace::kFrontLead);
    const int face = LeadFace();
    const int bylineStep = m_nBylineStep, bodyWalk = m_nBodyWalk;
    const StorySizes sizes = SetStoryPage(back, HeadlineLines(lead), face, false);
    if (sizes.lead >= sizes.under) return;
    // A lead smaller than a headline under it is set again, its two lines
    // split where they take the largest size, and the headlines under it
    // stand no larger than it.
    ClearPage();
    m_nBylineStep = bylineStep;
    m_nBodyWalk = bodyWalk;
    const newspaper::StoryBox box = newspaper::PlaceBox(back ? StoryPlace::kBackLead : StoryPlace::kFrontLead);
    SetStoryPage(back, LargestLeadLines(lead, box, face), face, true);
}

CNewsScreen::StorySizes CNewsScreen::SetStoryPage(bool back, const std::vector<std::string>& leadLines, int leadFace,
                                                  bool leadLargest) {
    const int set = back ? 1 : 0;
    const int variant = back ? m_Folded.backVariant : m_Folded.frontVariant;
    const int big = PictureNumber(m_Folded.big[set], 108), side = PictureNumber(m_Folded.side[set], 103);
    const int small = PictureNumber(m_Folded.small[set], 101), small2 = PictureNumber(m_Folded.small[set] + 1, 101);

    // The lead story.
    const size_t firstLead = m_PageLabels.size();
    const newspaper::StoryBox leadBox = newspaper::PlaceBox(back ? StoryPlace::kBackLead : StoryPlace::kFrontLead);
    const HeadlineSet leadSet = SetHeadline(leadLines, leadBox.left, 79, leadBox.right, kLeadBoxHeight, leadFace);
    StorySizes sizes{leadSet.size, 0};
    // The headlines under the lead stand no larger than it, when it asks.
    const int largest = leadLargest ? leadSet.size : 0;
    // The box makes each line's shadow before the line itself.
    for (size_t i = firstLead + 1; i < m_PageLabels.size(); i += 2) m_LeadLines.push_back(m_PageLabels[i]);
    // The byline and the photograph stand a few rows up into the foot of
    // the lead's last cell, where a line at the box's size has no ink; a
    // smaller size, or a comma's tail, reaches down into them, so they
    // stand lower, a clear row under the letters.
    const int h = std::max(leadSet.bottom, InkFoot(m_LeadLines) + kBylineRise + 1) - 79;
    const bool pictureLeft = m_Folded.percent[0] < 51;
    PaperPicture("gfx\\newspaper\\big\\" + std::to_string(big) + ".bmp", pictureLeft ? 159 : 333, h + 78);
    const int colLeft = pictureLeft ? 275 : 159;
    const int by = Byline(colLeft, h + 76);
    BodyColumns(colLeft, by, colLeft + 3 * 58 - 2, h + 231, 3, !back, true);
    AddLine(159, h + 234, 444, h + 234, kHeadlineText, 1);

    const int top = h + 236;
    if (const StoryPlace across = back ? StoryPlace::kBackSecond : StoryPlace::kFrontSecond; PlaceShown(across, 0)) {
        const std::string second = Story(across);
        const int face = top < 340 ? (m_Folded.variant[(m_nBodyWalk + 3) % 20] < 5 ? kArial : kTimes) : kArialBlack;
        const newspaper::StoryBox box = newspaper::PlaceBox(across);
        const HeadlineSet headline = SetHeadline(HeadlineLines(second), box.left, top, box.right, 32, face, largest);
        sizes.under = headline.size;
        const int hb = headline.bottom;
        const int by2 = Byline(159, hb);
        if (variant == 0) {
            BodyColumns(159, by2, 444, kTextBottom, 5, !back, true);
        } else {
            const bool left = m_Folded.percent[1] < 51;
            const int px = left ? 159 : 333;
            PaperPicture("gfx\\newspaper\\side\\" + std::to_string(side) + ".bmp", px, by2);
            const int cx = left ? 275 : 159;
            BodyColumns(cx, by2, cx + 3 * 58 - 2, kTextBottom, 3, !back, true);
            if (by2 + 72 < kTextBottom - 20 && top < 324)
                BodyColumns(px, by2 + 74, px + 110, kTextBottom, 2, !back, false);
        }
        return sizes;
    }
    const bool narrowLeft = m_Folded.percent[2] < 13;
    const int ruleX = narrowLeft ? 273 : 330;
    AddLine(ruleX, top, ruleX, 420, kHeadlineText, 1);
    const newspaper::SideBySide sides = narrowLeft ? newspaper::kFeatureFirst : newspaper::kShortFirst;
    struct SideStory {
        StoryPlace place;
        int picture;
        bool pictureRight;
        int face;
    };
    // The feature's narrow box takes the condensed display face.
    const SideStory stories[2] = {
        {back ? StoryPlace::kBackShort : StoryPlace::kFrontShort, small, m_Folded.percent[3] >= 51, kArialBlack},
        {back ? StoryPlace::kBackFeature : StoryPlace::kFrontFeature, small2, m_Folded.percent[4] >= 51,
         kHaettenschweiler},
    };
    for (const SideStory& s : stories) {
        const newspaper::StoryBox box = newspaper::PlaceBox(s.place, sides);
        const int x = box.left, right = box.right;
        const HeadlineSet headline = SetHeadline(HeadlineLines(Story(s.place)), x, top, right, 32, s.face, largest);
        sizes.under = std::max(sizes.under, headline.size);
        const int hb = headline.bottom;
        const int px = s.pictureRight ? right - 52 : x;
        PaperPicture("gfx\\newspaper\\small\\" + std::to_string(s.picture) + ".bmp", px, hb + 2);
        const int colX = s.pictureRight ? x : x + 56;
        if (right - colX >= 56) BodyColumns(colX, hb + 2, right, kTextBottom, (right - colX + 2) / 58, !back, true);
        BodyColumns(x, hb + 48, right, kTextBottom, std::max(1, (right - x + 2) / 58), !back, false);
    }
    return sizes;
}

void CNewsScreen::BuildFrontPage() {
    BuildStoryPage(false);
    if (m_pCountry->GetNewspaperLogo() == 23) PaperLogo(LogoPicture(23, false));
}

void CNewsScreen::BuildBackPage() {
    if (m_BackBlock) {
        std::vector<std::string> items = m_Brief;
        for (size_t i = 0; i < m_PaperNews.size() && i < 10; ++i) items.push_back(m_PaperNews[i]);
        auto join = [&] {
            std::string block;
            for (const std::string& item : items) block += item + " ** ";
            return block;
        };
        // The block keeps to the page: its text steps down to 7 px, and then
        // the last items give way.
        if (CXStatic* label = PaperLabel(159, 84, 444, kTextBottom, 10, kBlack, false, false, join(), kArial)) {
            const int room = label->WindowRect().Height();
            for (int h = 10; h > 7 && label->WrappedHeight(join()) > room; --h)
                label->SetFont(label->GetFont()->Requested().face, PaperPoints(h - 1), false);
            while (items.size() > 1 && label->WrappedHeight(join()) > room) items.pop_back();
            label->SetText(join());
        }
    } else {
        BuildStoryPage(true);
    }
    PaperLogo(LogoPicture(m_pCountry->GetNewspaperLogo(), true));
}

NewspaperListLayout CNewsScreen::ListLayout(int count, bool results) {
    NewspaperListLayout l;
    const bool twoColumns = count >= 32;
    l.height = !twoColumns ? 9 : (results && count >= 64 ? 7 : 8);
    l.step = l.height + 1;
    l.columns = twoColumns ? 2 : 1;
    // The rows stand between y 63 and the text bottom; an empty list keeps
    // one row's room for the line that says so.
    const int perColumn = std::max(1, (kTextBottom - 63) / l.step);
    l.shown = std::clamp(count, 0, perColumn * l.columns);
    l.rowsTall = std::max(1, (l.shown + l.columns - 1) / l.columns);
    l.headingY = kTextBottom - l.rowsTall * l.step - 16;
    return l;
}

int CNewsScreen::ListRows(const std::vector<NewspaperRow>& rows, int left, int right, bool results, unsigned heading) {
    const NewspaperListLayout layout = ListLayout(static_cast<int>(rows.size()), results);
    const int height = layout.height, step = layout.step, shown = layout.shown, rowsTall = layout.rowsTall,
              headingY = layout.headingY;
    const int columnWidth = layout.columns == 2 ? 140 : 285;
    PaperLabel(left, headingY, right, headingY + 16, 14, kHeadlineText, true, false, platform::LoadString(heading), kArial);
    // A heading never stands alone: an empty list says there is nothing.
    if (shown == 0)
        PaperLabel(left, headingY + 16, right, headingY + 16 + step, height, kTableText, true, true,
                   platform::LoadString(results ? kNoResults : kNoFixtures), kArial);
    const size_t maxChars = static_cast<size_t>(columnWidth / 6);
    for (int i = 0; i < shown; ++i) {
        const NewspaperRow& r = rows[static_cast<size_t>(i)];
        const int col = i / rowsTall, at = i % rowsTall;
        const int x = left + col * 145, y = headingY + 16 + at * step;
        std::string text;
        if (!r.heading.empty()) {
            text = r.heading;
        } else if (r.homeGoals >= 0) {
            // Appended, not " " + ...: GCC 12 misreports a prefixed temporary at -O3 (bug 105329).
            std::string mid = " ";
            mid += std::to_string(r.homeGoals) + " - " + std::to_string(r.awayGoals) + " ";
            const int room = maxChars > mid.size() ? static_cast<int>(maxChars - mid.size()) / 2 : 1;
            text = CutToCharacters(r.home, room) + mid + CutToCharacters(r.away, room);
        } else {
            const int room = maxChars > 3 ? static_cast<int>(maxChars - 3) / 2 : 1;
            text = CutToCharacters(r.home, room) + " v " + CutToCharacters(r.away, room);
        }
        PaperLabel(x, y, x + columnWidth, y + step, height, kTableText, true, false, text, kCourier);
    }
    return headingY;
}

void CNewsScreen::SpreadRows(int d, std::vector<NewspaperRow>& fixtures, std::vector<NewspaperRow>& results) const {
    auto append = [](std::vector<NewspaperRow>& to, const std::vector<NewspaperRow>& from) {
        to.insert(to.end(), from.begin(), from.end());
    };
    const CDivision* division = m_pCountry ? m_pCountry->GetDivision(d) : nullptr;
    if (d == 0) {
        append(fixtures, m_Fixtures[1][0]);
        append(results, m_Results[1][0]);
    }
    NewspaperRow heading;
    heading.heading = division ? std::string(division->GetName()) : std::string();
    if (!m_Fixtures[0][d].empty()) fixtures.push_back(heading);
    if (!m_Results[0][d].empty()) results.push_back(heading);
    append(fixtures, m_Fixtures[0][d]);
    append(results, m_Results[0][d]);
}

void CNewsScreen::BuildFixturesSpread(int d) {
    std::vector<NewspaperRow> fixtures, results;
    SpreadRows(d, fixtures, results);
    struct Side {
        const std::vector<NewspaperRow>& rows;
        int left, right;
        bool results;
        unsigned heading;
        StoryPlace place;
    };
    for (const Side& s : {Side{fixtures, 11, 296, false, kMatchFixtures, StoryPlace::kOverFixtures},
                          Side{results, 309, 594, true, kMatchResults, StoryPlace::kOverResults}}) {
        const int headingY = ListRows(s.rows, s.left, s.right, s.results, s.heading);
        if (PlaceShown(s.place, d)) {
            const int side = s.results ? 1 : 0;
            const newspaper::StoryBox storyBox = newspaper::PlaceBox(s.place);
            // Under a low heading the headline's box shrinks, so that its
            // lines (about 1.12 box heights with their leading) end above it.
            const int box = std::clamp((headingY - 4 - 35 - 1) * 100 / 112, 12, 32);
            const int hb = HeadlineBox(Story(s.place, d), storyBox.left, 35, storyBox.right, box,
                                       m_Folded.variant[(m_nBodyWalk + 5) % 20] < 5 ? kArial : kHaettenschweiler);
            // The columns' few words leave a short list's page half empty:
            // a press photograph stands in the room between them and the list.
            int columnsBottom = headingY - 4;
            if (columnsBottom - (hb + 2) >= kSpreadColumnText + kSpreadPhotoRoom) {
                columnsBottom = hb + 2 + kSpreadColumnText;
                const int room = headingY - 4 - columnsBottom;
                const int photo = PictureNumber(m_Folded.side[1] + 1 + 2 * d + side, 103);
                PaperPicture("gfx\\newspaper\\side\\" + std::to_string(photo) + ".bmp",
                             storyBox.left + (storyBox.Width() - 111) / 2, columnsBottom + (room - 72) / 2);
            }
            if (columnsBottom - hb > 12)
                BodyColumns(storyBox.left, hb + 2, storyBox.right, columnsBottom, 5, false, true);
        }
    }
}

void CNewsScreen::BuildTableSpread(int d) {
    CWorldData* world = GetWorldData();
    const CDivision* division = m_pCountry->GetDivision(d);
    if (!world || !division) return;
    HeadlineBox(platform::LoadString(20653) + " " + std::string(division->GetName()), 11, 35, 240, 32, kArialBlack);
    PaperLabel(243, 35, 296, 57, 14, kHeadlineText, true, false, m_Words[static_cast<size_t>(d) % m_Words.size()],
               kArialBlack);
    PaperPicture("gfx\\newspaper\\small\\" + std::to_string(PictureNumber(m_Folded.perDivision[d], 101)) + ".bmp",
                     243, 58);
    BodyColumns(243, 104, 296, kTextBottom, 1, false, false);

    // The table, position by position.
    PaperLabel(11, 70, 240, 82, 9, kTableText, true, false, platform::LoadString(kTableHeading), kCourier);
    std::vector<const CClub*> order;
    for (int i = 0; i < division->GetClubCount(); ++i)
        if (const CClub* c = world->GetClub(division->GetFirstClub() + i)) order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const CClub* a, const CClub* b) { return a->GetTablePosition() < b->GetTablePosition(); });
    int y = 83;
    for (const CClub* c : order) {
        if (y + 10 > kTextBottom) break;
        char numbers[32];
        std::snprintf(numbers, sizeof numbers, "%2d %3d ", std::min(c->GetGamesPlayed(), 99), static_cast<int>(c->GetPoints()));
        // A blank between the name's 19 places and the figures, so that a
        // 19-letter name never runs into a two-figure games played.
        PaperLabel(11, y, 240, y + 10, 9, kTableText, true, false,
                   Padded(CutToCharacters(c->GetName(), 19), 19, '.') + " " + numbers + c->GetFormText(), kCourier);
        y += 10;
    }

    // The right page: the team of the week, or a story on a day without results.
    if (PlaceShown(StoryPlace::kTableRight, d)) {
        const newspaper::StoryBox box = newspaper::PlaceBox(StoryPlace::kTableRight);
        const int hb = HeadlineBox(Story(StoryPlace::kTableRight, d), box.left, 35, box.right, 22, kArial);
        BodyColumns(box.left, hb + 2, box.right, 200, 5, false, true);
        return;
    }
    // The rows start under the team photo, so no club's name runs beneath it.
    const int hb = HeadlineBox(platform::LoadString(kTeamOfTheWeek), 309, 35, 594, 14, kArial);
    PaperPicture("gfx\\newspaper\\teamweek.bmp", 494, hb + 2);
    const int heads = hb + 2 + 60 + 3;
    PaperLabel(330, heads, 450, heads + 12, 10, kTableText, true, false, platform::LoadString(kPlayerHeading), kArial);
    PaperLabel(450, heads, 594, heads + 12, 10, kTableText, true, false, platform::LoadString(kClubHeading), kArial);
    int row = heads + 14;
    for (size_t i = 0; i < m_TeamOfWeek[d].size(); ++i, row += 12) {
        PaperLabel(309, row, 328, row + 12, 8, kNumberText, true, false, std::to_string(i + 1), kArial);
        // A name too long for its column would wrap out of the row.
        auto name = [&](int left, int right, const std::string& text) {
            CXStatic* label = PaperLabel(left, row, right, row + 12, 9, kTableText, false, false, text, kArial);
            if (!label) return;
            if (const std::string shown = CutToLabel(*label, text); shown != text) label->SetText(shown);
        };
        name(330, 450, m_TeamOfWeek[d][i].first);
        name(450, 594, m_TeamOfWeek[d][i].second);
    }
    const int below = std::max(row + 8, 240);
    const newspaper::StoryBox feature = newspaper::PlaceBox(StoryPlace::kTableFeature);
    const int hf = HeadlineBox(Story(StoryPlace::kTableFeature, d), feature.left, below, feature.right, 20,
                               kHaettenschweiler);
    BodyColumns(feature.left, hf + 2, feature.right, kTextBottom, 1, false, true);
    const std::vector<NewspaperScorer> scorers = LeadingScorers(*division);
    if (scorers.empty()) return;
    PaperLabel(425, below, 594, below + 10, 9, kTableText, true, false, platform::LoadString(kScorerHeading), kCourier);
    int sy = below + 11;
    for (const NewspaperScorer& sc : scorers) {
        if (sy + 10 > kTextBottom) break;
        PaperLabel(425, sy, 594, sy + 10, 9, kTableText, true, false, ScorerRow(sc), kCourier);
        sy += 10;
    }
}

std::vector<NewspaperScorer> CNewsScreen::LeadingScorers(const CDivision& division) {
    RecordingListRows rows;
    division.FillTopScorerList(rows);
    std::vector<NewspaperScorer> out;
    for (const RecordingListRows::Row& r : rows.Rows()) {
        const auto* player = reinterpret_cast<const CPlayer*>(r.data1);
        if (!player || r.cells.size() < 6) continue;
        NewspaperScorer sc;
        sc.surname = player->Person().GetSurname();
        sc.league = std::atoi(r.cells[3].c_str());
        sc.cup = std::atoi(r.cells[4].c_str());
        sc.total = std::atoi(r.cells[5].c_str());
        out.push_back(std::move(sc));
    }
    std::stable_sort(out.begin(), out.end(), [](const NewspaperScorer& a, const NewspaperScorer& b) {
        return a.total != b.total ? a.total > b.total : a.league > b.league;
    });
    if (out.size() > 12) out.resize(12);
    return out;
}

std::string CNewsScreen::ScorerRow(const NewspaperScorer& s) {
    // The numbers end under the heading's L, C and T.
    char row[64];
    std::snprintf(row, sizeof row, "%-15s%2d%3d%4d", CutToCharacters(s.surname, 14).c_str(), std::clamp(s.league, 0, 99),
                  std::clamp(s.cup, 0, 99), std::clamp(s.total, 0, 999));
    return row;
}

std::vector<CXStatic*> CNewsScreen::GetShownPaperLabels() {
    std::vector<CXStatic*> out;
    for (CXStatic* m : m_Mast)
        if (m && m->IsAlive() && m->IsShownFlag()) out.push_back(m);
    for (CXStatic* l : m_PageLabels)
        if (l && l->IsAlive()) out.push_back(l);
    return out;
}

void CNewsScreen::FinishPaperPage() {
    const bool single = m_nPaperPage == 0 || m_nPaperPage == 9;
    ShowOverlayBitmap(0, single);
    ShowOverlayBitmap(1, !single);
    ShowOverlayBitmap(2, single);
    const bool visible[7] = {m_nPaperPage == 0, m_nPaperPage == 0, m_nPaperPage == 9, single,
                             !single,           !single,           m_nPaperPage == 0};
    for (int i = 0; i < 7; ++i)
        if (m_Mast[i] && m_Mast[i]->IsAlive()) m_Mast[i]->Show(visible[i]);
    Repaint(m_nPendingWipe);
}

void CNewsScreen::ShowPaperPage(int page) {
    if (!m_pCountry) return;
    ClearPage();
    m_nPaperPage = page;
    // Each page starts its bylines and body walks at a place of its own, so
    // it reads the same whenever it is turned to: the back page's bylines
    // follow the front page's two.
    m_nBylineStep = page == 9 ? 2 : 0;
    m_nBodyWalk = (7 * page) % 20;
    if (page == 0) BuildFrontPage();
    else if (page == 9) BuildBackPage();
    else if (page % 2 == 1) BuildFixturesSpread((page - 1) / 2);
    else BuildTableSpread((page - 2) / 2);
    FinishPaperPage();
}

void CNewsScreen::OnPageCommand(uint32_t id) {
    const int page = id == kBackPage ? 9 : (id == kFrontPage ? 0 : static_cast<int>(id - 20651));
    if (page == m_nPaperPage) return;
    PlaySample(kPageSample, 0);
    m_nPendingWipe = (id == kBackPage || page > m_nPaperPage) ? 4 : 3;
    ShowPaperPage(page);
}

std::string CNewsScreen::LocalNewsAddress() {
    const auto path = platform::MapPath(platform::InstallFolder(), platform::LoadString(kLocalNewsAddress));
    return "file://" + path.string();
}

bool CNewsScreen::OpenLocalNewsPage() {
    if (!m_pCountry || m_pCountry->GetNewspaperLogo() != 23) return false;
    platform::win::OpenUrl(LocalNewsAddress());
    return true;
}
