/*
 * Draws one of three chart pages, chosen once at construction from g_nScreenId: attendance bars
 * for one club, league-position lines for up to kMaxGraphClubs clubs of a single division, or
 * income and expenditure pies for the current club. Initialise builds the back and work surfaces,
 * the kit picture, the fonts and the surface buttons, and starts a tick timer; Close releases
 * them, and Compose returns early while they are missing. Each change (a tree selection, a button,
 * the weekly or season switch, a tooltip step, a paint) ends in Compose, which redraws the whole
 * work surface and blits it to the screen. LayOutAttendance and LayOutLeague turn club data into a
 * GraphLayout that serves both the screen drawing and the printed versions. The printed versions
 * redraw in printer units with negative y, and PaintPie is shared by both through its down
 * argument.
 */
#include "screens/club/graphscreen.h"

#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/tree.h"

using namespace platform::win;
using platform::gfx::Canvas;
using platform::gfx::ColourRef;
using platform::gfx::Surface;

namespace {

// GraphTitle maps the page to one of these three, and GetHeadings reuses the accounts and
// attendance ids for the printed title.
constexpr unsigned kAttendanceTitle = 21530;  // "Attendance Graph"
constexpr unsigned kLeagueTitle = 21532;      // "League Graph"
constexpr unsigned kAccountsTitle = 23321;    // "Accounts Chart"
// Ours.
constexpr unsigned kClearText = 50100, kClearTip = 50101, kWeeklyTip = 50102, kSeasonTip = 50103;
// Axis captions and pie headings; DrawFrame draws the axis caption given to it, and DrawAccounts
// and DrawAccountsPrint draw the two pie headings.
constexpr unsigned kAttendanceAxis = 50104, kPositionAxis = 50105, kIncome = 50106, kExpenditure = 50107;
constexpr unsigned kLeaguePosition = 50108, kXTitle = 50109, kGraphWeekEnding = 50110;
// These carry the same numbers as CFinanceScreen's kWeekly and kSeason commands, so the mode
// buttons show the Accounts page's own words.
constexpr unsigned kWeeklyText = 29009, kSeasonText = 21714;
// The Accounts page's name for its season's view: the chart's printout
// names its view as that page does ("Weekly", "Season to date").
constexpr unsigned kSeasonToDateText = 29008;
// Caps the number of attendance bars; for example a 46-slot division gives 46 / 2 + 1 = 24
// columns, which is cut to 23.
constexpr int kMaxAttendanceColumns = 23;
// Twenty steps of 13 pixels give 260 pixels, the same height as kPlotHeight.
constexpr int kAttendanceSteps = 20, kAttendanceStepHeight = 13;
// The plot area in pixels; league columns and steps are these sizes divided by the number of
// columns and clubs.
constexpr double kPlotWidth = 464, kPlotHeight = 260;
// The cursor must lie less than this many pixels above or below a line for that club's name to be
// offered as a tip.
constexpr double kTipDistance = 8.0;

// Indexed by byte 3 of a club's home kit through ClubColour; any byte of 21 or more uses entry 0.
constexpr ColourRef kClubColours[21] = {
    platform::gfx::RGB(50, 50, 50),    platform::gfx::RGB(110, 140, 140), platform::gfx::RGB(0, 130, 45),
    platform::gfx::RGB(0, 170, 0),     platform::gfx::RGB(255, 255, 0),   platform::gfx::RGB(255, 190, 10),
    platform::gfx::RGB(255, 130, 10),  platform::gfx::RGB(255, 0, 0),     platform::gfx::RGB(215, 10, 0),
    platform::gfx::RGB(230, 0, 185),   platform::gfx::RGB(10, 70, 160),   platform::gfx::RGB(0, 0, 255),
    platform::gfx::RGB(90, 150, 250),  platform::gfx::RGB(0, 196, 196),   platform::gfx::RGB(254, 245, 200),
    platform::gfx::RGB(255, 255, 255), platform::gfx::RGB(192, 192, 192), platform::gfx::RGB(142, 255, 159),
    platform::gfx::RGB(255, 255, 128), platform::gfx::RGB(131, 179, 255), platform::gfx::RGB(255, 205, 132),
};

// Income items take the first indices and expenditure items continue after them; SliceColour
// clamps the index, so items beyond the eighteenth share the last colour.
constexpr ColourRef kSliceColours[18] = {
    platform::gfx::RGB(255, 0, 0),     platform::gfx::RGB(255, 0, 240),   platform::gfx::RGB(0, 255, 0),
    platform::gfx::RGB(18, 0, 255),    platform::gfx::RGB(80, 225, 255),  platform::gfx::RGB(255, 255, 0),
    platform::gfx::RGB(255, 115, 0),   platform::gfx::RGB(255, 174, 1),   platform::gfx::RGB(255, 0, 133),
    platform::gfx::RGB(163, 255, 0),   platform::gfx::RGB(190, 190, 190), platform::gfx::RGB(128, 128, 128),
    platform::gfx::RGB(172, 162, 132), platform::gfx::RGB(255, 255, 255), platform::gfx::RGB(176, 0, 45),
    platform::gfx::RGB(214, 85, 119),  platform::gfx::RGB(53, 230, 160),  platform::gfx::RGB(125, 47, 213),
};

// One factory serves both the registration and GetPageFactory, so both create the same kind of
// page.
CScreen* MakeGraphScreen() { return new CGraphScreen(); }

// A league position that counts: 255 is none, and 0 is what a country not
// followed in detail keeps.
bool GraphHasPosition(const CClub& club, int game) {
    // The game argument is a zero-based index into the club's season, which LayOutLeague walks
    // from 0 upwards.
    const uint8_t p = club.GetLeaguePositionAfterGame(game);
    return p != 255 && p != 0;
}

// A null division counts as zero league days, and LayOutLeague then returns a grid with no lines.
int GraphLeagueDays(const CDivision* d) { return d ? d->CountLeagueSlots() : 0; }

// Any page id other than attendance or accounts gets the league title, which matches the
// constructor's fallback.
unsigned GraphTitle(int screen) {
    switch (screen) {
        case CGraphScreen::kAttendancePage: return kAttendanceTitle;
        case CGraphScreen::kAccountsPage: return kAccountsTitle;
        default: return kLeagueTitle;
    }
}

}  // namespace

void RegisterGraphScreen() { RegisterPageFactory(PageClass::Graph, &MakeGraphScreen); }

PageFactory CGraphScreen::GetPageFactory() const { return &MakeGraphScreen; }

CGraphScreen::CGraphScreen() {
    // An unknown screen id falls back to the league page, so m_nScreen is always one of the three
    // pages.
    m_nScreen = g_nScreenId == kAttendancePage || g_nScreenId == kAccountsPage ? g_nScreenId : kLeaguePage;
    m_bDirectDrawPage = 1;
    SetBackground("gfx\\backgrounds\\34.bmp");
    SetTitle(platform::LoadString(GraphTitle(m_nScreen)));
    CWorldData* world = GetWorldData();
    // With no world or no current club the page stays empty; every drawing path checks m_club
    // before reading from it.
    m_club = world ? world->GetCurrentClub() : nullptr;
    if (m_club) {
        // The current club starts as the only line on the league graph and fixes the division that
        // later tree selections are compared against.
        m_graphClubs[0] = m_club;
        m_graphClubCount = 1;
        m_graphDivision = m_club->GetDivision();
    }
}

CGraphScreen::~CGraphScreen() = default;

ColourRef CGraphScreen::ClubColour(const CClub& club) {
    // Byte 3 of the home kit picks the colour; for example a value of 7 takes entry 7, and a value
    // of 30 takes entry 0.
    const uint8_t i = club.GetHomeKit().bytes[3];
    return kClubColours[i < 21 ? i : 0];
}

// For example a slice index of 25 is clamped to 17, and a negative index is clamped to 0.
ColourRef CGraphScreen::SliceColour(int slice) { return kSliceColours[size_t(std::clamp(slice, 0, 17))]; }

platform::gfx::Point CGraphScreen::LegendSquare(int k, bool income) {
    // The first seven items fill the left column and the rest the right; for example k = 9 gives
    // column 1, row 2, which is (226, 176) for income and (226, 319) for expenditure.
    const int column = k < 7 ? 0 : 1, row = k < 7 ? k : k - 7;
    return {200 * column + 26, (income ? 144 : 287) + 16 * row};
}

void CGraphScreen::Initialise() {
    BuildScreen(m_nScreen);
    // Any earlier timer is stopped before a new one starts, so calling Initialise again does not
    // leave two timers ticking.
    if (m_timer) KillTimer(m_timer), m_timer = 0;
    const char* background = m_nScreen == kAttendancePage ? "gfx\\backgrounds\\29.bmp"
                             : m_nScreen == kAccountsPage ? "gfx\\backgrounds\\114.bmp"
                                                          : "gfx\\backgrounds\\34.bmp";
    // If the bitmap fails to load, a blank surface of page size takes its place, so Compose always
    // has a back surface to copy.
    if (BuildSurfaceFromBitmap(background, m_pBack) != 0 || !m_pBack)
        m_pBack = std::make_unique<Surface>(kWidth, kHeight);
    CopySurface(m_pBack.get(), m_pWork);
    BuildKit();
    CreateFonts(m_pWork.get());
    SetUpButtons();
    // The tick timer drives tooltip stepping in OnTimerTick.
    m_timer = StartPageTimer(kTickTimer, kTickMs);
}

void CGraphScreen::Close() {
    // The timer is stopped before the surfaces are released; Compose also returns early once the
    // work or back surface is gone.
    if (m_timer) KillTimer(m_timer), m_timer = 0;
    DeleteFonts();
    for (SurfaceButton& b : m_buttons) b.released.reset(), b.pressed.reset();
    m_pWork.reset();
    m_pBack.reset();
    m_pKit.reset();
    CScreensInfo::Close();
}

void CGraphScreen::BuildKit() {
    m_pKit.reset();
    // The kit is rebuilt from m_club, so after a tree selection it shows the newly chosen club.
    CClub* club = m_nScreen == kAccountsPage ? m_club : m_club;
    if (club) BuildKitSurface(m_pKit, kKitFull, club->GetHomeKit());
}

void CGraphScreen::SetUpButtons() {
    // The lambda returns a shared pointer so that one plate bitmap can back both states of both
    // mode buttons; a failed load gives a null picture.
    auto picture = [this](const std::string& path) {
        std::unique_ptr<Surface> s;
        BuildSurfaceFromBitmap(path, s);
        return std::shared_ptr<Surface>(std::move(s));
    };
    // All buttons are reset first, so calling Initialise again starts from clean buttons.
    for (SurfaceButton& b : m_buttons) b = SurfaceButton{};
    SurfaceButton& clear = m_buttons[kClear];
    clear.x = 48;
    clear.y = 412;
    clear.released = picture("gfx\\match\\surfaces\\clearbutton.bmp");
    clear.pressed = picture("gfx\\match\\surfaces\\clearbuttonclicked.bmp");
    // When the bitmap is missing, fixed sizes are used instead; the caption is centred at half the
    // width and half the height.
    const int cw = clear.released ? clear.released->Width() : 56, ch = clear.released ? clear.released->Height() : 20;
    clear.Init(platform::LoadString(kClearText), cw / 2, ch / 2, 192, 192, 192, 255, 255, 255);
    clear.tip = platform::LoadString(kClearTip);
    clear.flags = kSbPicture | kSbCaption;
    // The Clear button exists only on the league page; on the other pages it is hidden and
    // disabled.
    if (m_nScreen != kLeaguePage) clear.flags |= kSbHidden | kSbDisabled;
    const auto plate = picture("gfx\\buttons\\button4_2.bmp");
    const int pw = plate ? plate->Width() : 126, ph = plate ? plate->Height() : 29;
    const struct {
        int x;
        unsigned text, tip;
    } modes[2] = {{27, kWeeklyText, kWeeklyTip}, {305, kSeasonText, kSeasonTip}};
    for (int i = 0; i < 2; ++i) {
        SurfaceButton& b = m_buttons[size_t(kWeekly + i)];
        b.x = modes[i].x;
        b.y = 405;
        b.released = b.pressed = plate;
        b.Init(platform::LoadString(modes[i].text), pw / 2, ph / 2, 192, 192, 192, 255, 255, 255);
        b.tip = platform::LoadString(modes[i].tip);
        b.flags = kSbPicture | kSbCaption;
        // The mode buttons belong only to the accounts page.
        if (m_nScreen != kAccountsPage) b.flags |= kSbHidden | kSbDisabled;
    }
    // The mode shown is the one that cannot be chosen.
    if (m_nScreen == kAccountsPage) m_buttons[m_weekly ? kWeekly : kSeason].flags |= kSbDisabled;
}

// --- the graphs' arithmetic ---------------------------------------------------

GraphLayout CGraphScreen::LayOutAttendance() const {
    GraphLayout g;
    g.steps = kAttendanceSteps;
    g.stepHeight = kAttendanceStepHeight;
    const CDivision* d = m_club ? m_club->GetDivision() : nullptr;
    // Columns are half the league days plus one, at most kMaxAttendanceColumns; a 38-slot division
    // gives 20 columns.
    g.columns = std::min(GraphLeagueDays(d) / 2 + 1, kMaxAttendanceColumns);
    // The scale is rounded up to the next whole thousand; for example 23,456 becomes 24,000, which
    // gives a unit of 1,200 people per step.
    const int top = m_club ? (m_club->GetGraphScale() / 1000 + 1) * 1000 : 0;
    g.unit = top / kAttendanceSteps;
    g.values.emplace_back();
    // With no club (or a zero unit) the chart becomes one empty column with a unit of 1,000, so
    // the axis labels still read 0 to 20,000.
    if (g.unit == 0 || !m_club) {
        g.columns = 1;
        g.unit = 1000;
    } else {
        for (int i = 0; i < g.columns; ++i) {
            const int gate = m_club->GetGameSeries1(i);
            // The first zero gate ends the series, so every column after it stays empty.
            if (gate == 0) break;
            // Gates are stored in whole steps and truncated; for example 18,500 at a unit of 1,200
            // becomes 15 steps.
            g.values[0].push_back(gate / g.unit);
        }
    }
    // Integer width: 464 / 20 = 23 pixels, so the bars can stop a few pixels short of the plot's
    // right edge.
    g.columnWidth = static_cast<int>(kPlotWidth) / g.columns;
    g.colours.push_back(m_club ? ClubColour(*m_club) : kClubColours[0]);
    return g;
}

GraphLayout CGraphScreen::LayOutLeague() const {
    GraphLayout g;
    const CDivision* d = m_club ? m_club->GetDivision() : nullptr;
    // At least one column and one step are kept, so the later divisions never divide by zero.
    g.columns = std::max(1, GraphLeagueDays(d));
    g.steps = std::max(1, d ? static_cast<int>(d->GetClubCount()) : 1);
    g.columnWidth = kPlotWidth / g.columns;
    g.stepHeight = kPlotHeight / g.steps;
    if (m_graphClubCount < 1 || !m_graphClubs[0] || GraphLeagueDays(d) == 0) return g;
    while (g.points < g.columns && GraphHasPosition(*m_graphClubs[0], g.points)) ++g.points;
    for (int c = 0; c < m_graphClubCount; ++c) {
        const CClub* club = m_graphClubs[size_t(c)];
        g.values.emplace_back();
        g.colours.push_back(club ? ClubColour(*club) : kClubColours[0]);
        if (!club) continue;
        // Each line ends at its own first missing position.
        for (int i = 0; i < g.points && GraphHasPosition(*club, i); ++i)
            g.values.back().push_back(g.steps - club->GetLeaguePositionAfterGame(i));
    }
    return g;
}

std::vector<GraphPieSlice> CGraphScreen::LayOutPie(const std::vector<double>& amounts) {
    std::vector<GraphPieSlice> slices;
    double total = 0;
    for (double a : amounts) total += a;
    // When nothing is positive no slices are returned, and PaintPie then draws a plain black disc.
    if (total <= 0) return slices;
    double angle = 0;
    for (size_t k = 0; k < amounts.size(); ++k) {
        // Each sweep is its share of the total; for example amounts of 300 and 100 give 270 and 90
        // degrees.
        const double sweep = amounts[k] / total * 360.0;
        // A sliver under a degree is not drawn and takes no room.
        if (amounts[k] <= 0 || sweep < 1.0) continue;
        // The slice keeps its original item index, so its colour still matches its legend square
        // when earlier items are skipped.
        slices.push_back({static_cast<int>(k), angle, sweep});
        angle += sweep;
    }
    return slices;
}

CClub* CGraphScreen::ClubNearLine(int x, int y) const {
    if (m_nScreen != kLeaguePage || m_graphClubCount < 1) return nullptr;
    // Only points inside the plot box count, and anything at or above y = 154 is ignored.
    if (x < kOriginX || x >= kOriginX + static_cast<int>(kPlotWidth) || y <= 154 || y > kOriginY) return nullptr;
    const GraphLayout g = LayOutLeague();
    // At least two points are needed to form a segment to measure against.
    if (g.points <= 1) return nullptr;
    const double rx = x - kOriginX, ry = kOriginY - y;
    // The segment under the cursor comes from x; for example with 38 columns (about 12.2 pixels
    // each), an offset of 50 falls in segment 4.
    const int i = static_cast<int>(rx / g.columnWidth);
    if (i >= g.points - 1) return nullptr;
    CClub* best = nullptr;
    double bestDistance = kTipDistance;
    for (size_t c = 0; c < g.values.size(); ++c) {
        const auto& v = g.values[c];
        // A line that stops before the end of this segment cannot be hit here.
        if (static_cast<int>(v.size()) < i + 2) continue;
        const double y0 = v[size_t(i)] * g.stepHeight, y1 = v[size_t(i + 1)] * g.stepHeight;
        const double f = (rx - i * g.columnWidth) / g.columnWidth;
        // The line's height is interpolated between the segment's two ends, and only the vertical
        // distance to it is measured.
        const double distance = std::abs(y0 + (y1 - y0) * f - ry);
        // Only a strictly closer line replaces the best, starting from kTipDistance, so on a tie
        // the club selected earlier wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = m_graphClubs[c];
        }
    }
    return best;
}

// --- commands -------------------------------------------------------------------

void CGraphScreen::ClearGraph() {
    m_graphClubs.fill(nullptr);
    m_graphClubCount = 0;
    // After a clear, the division stays the current club's, so the next tree pick from that
    // division fills slot 0 of an empty set.
    m_graphDivision = m_club ? m_club->GetDivision() : nullptr;
    Compose();
}

void CGraphScreen::SetWeekly(bool weekly) {
    m_weekly = weekly;
    // The button of the mode now shown is disabled and the other is enabled, as in SetUpButtons.
    m_buttons[kWeekly].flags = weekly ? m_buttons[kWeekly].flags | kSbDisabled : m_buttons[kWeekly].flags & ~kSbDisabled;
    m_buttons[kSeason].flags = weekly ? m_buttons[kSeason].flags & ~kSbDisabled : m_buttons[kSeason].flags | kSbDisabled;
    Compose();
}

void CGraphScreen::OnTreeSelect(const TreeNotice* item) {
    // The base class handles the selection first.
    CScreensInfo::OnTreeSelect(item);
    CClub* club = ClubOfTreeItem(item);
    // The accounts page always shows the club it started with, so tree selections only pass to the
    // base class there.
    if (!club || m_nScreen == kAccountsPage) return;
    m_club = club;
    // A club from another division replaces the whole set, because every line is drawn against one
    // division's grid.
    if (club->GetDivision() != m_graphDivision) {
        m_graphClubs.fill(nullptr);
        m_graphClubs[0] = club;
        m_graphClubCount = 1;
        m_graphDivision = club->GetDivision();
    } else if (m_graphClubCount < kMaxGraphClubs &&
               std::find(m_graphClubs.begin(), m_graphClubs.begin() + m_graphClubCount, club) ==
                   m_graphClubs.begin() + m_graphClubCount) {
        // A club from the same division is appended only if there is room and it is not already
        // present; otherwise the set is unchanged, though m_club and the kit still follow the
        // selection.
        m_graphClubs[size_t(m_graphClubCount++)] = club;
    }
    BuildKit();
    Compose();
}

// --- drawing ----------------------------------------------------------------------

void CGraphScreen::OnPaint(const PaintContext& pc) {
    CScreensInfo::OnPaint(pc);
    // Every paint recomposes the whole work surface.
    Compose();
}

void CGraphScreen::Compose() {
    Surface* work = m_pWork.get();
    if (!work || !m_pBack || !IsAlive()) return;
    // Each compose starts again from the back surface, so nothing drawn by an earlier compose
    // survives.
    CopySurfaceRect(0, 0, kWidth, kHeight, m_pBack.get(), work);
    if (m_pKit) BlitSurfaceKeyed(524, 31, 48, 48, m_pKit.get(), work);
    DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(GraphTitle(m_nScreen)), 32, 22);
    if (m_nScreen == kAccountsPage) {
        DrawShadowText(4, platform::gfx::TA_LEFT, work, AccountsPeriod(), 32, 61);
        DrawAccounts(work);
    } else {
        if (m_club) DrawShadowText(4, platform::gfx::TA_LEFT, work, m_club->GetName(), 32, 61);
        if (m_nScreen == kAttendancePage)
            DrawAttendance(work);
        else
            DrawLeague(work);
    }
    // Buttons and the tooltip are drawn last, over the charts.
    DrawSurfaceButtons(work, m_buttons.data(), static_cast<int>(m_buttons.size()));
    DrawToolTip(work);
    BlitSurfaceToScreen(work, 0, 0);
}

void CGraphScreen::DrawFrame(Surface* work, const GraphLayout& g, unsigned yTitle, const std::vector<std::string>& yLabels,
                             const std::vector<int>& labelY) {
    DrawColourText(3, platform::gfx::TA_LEFT, work, platform::LoadString(yTitle), 80, 134, 255, 255, 255);
    for (size_t k = 0; k < yLabels.size(); ++k)
        DrawColourText(3, platform::gfx::TA_RIGHT, work, yLabels[k], 66, labelY[k], 255, 255, 255);
    // X labels go on every other gridline and count from 2; for example i = 1 labels the second
    // line "2".
    for (int i = 1; i < g.columns; i += 2)
        DrawColourText(3, platform::gfx::TA_CENTER, work, std::to_string(i + 1),
                       kOriginX + static_cast<int>(i * g.columnWidth), 418, 255, 255, 255);
    DrawColourText(3, platform::gfx::TA_CENTER, work, platform::LoadString(kXTitle), 302, 432, 255, 255, 255);
    Canvas dc(*work);
    // The grid's right and top edges come from the column and step sizes, so for the attendance
    // chart they follow its integer column width.
    const int right = kOriginX + static_cast<int>(g.columns * g.columnWidth);
    const int top = kOriginY - static_cast<int>(g.steps * g.stepHeight);
    dc.SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(192, 192, 192), 1));
    for (int i = 0; i <= g.columns; ++i) {
        const int x = kOriginX + static_cast<int>(i * g.columnWidth);
        dc.MoveTo(x, kOriginY);
        dc.LineTo(x, top);
    }
    for (int k = 0; k <= g.steps; ++k) {
        const int y = kOriginY - static_cast<int>(k * g.stepHeight);
        dc.MoveTo(kOriginX, y);
        dc.LineTo(right, y);
    }
}

void CGraphScreen::DrawAttendance(Surface* work) {
    const GraphLayout g = LayOutAttendance();
    std::vector<std::string> labels;
    std::vector<int> at;
    // There are 21 labels, from 0 to 20 units, each placed 6 pixels above its gridline; with a
    // unit of 1,200 the top label reads 24000.
    for (int k = 0; k <= kAttendanceSteps; ++k) {
        labels.push_back(std::to_string(k * g.unit));
        at.push_back(kOriginY - (kAttendanceStepHeight * k + 6));
    }
    DrawFrame(work, g, kAttendanceAxis, labels, at);
    Canvas dc(*work);
    // Integer column width, the same as the width LayOutAttendance computed.
    const int w = static_cast<int>(g.columnWidth);
    for (size_t i = 0; i < g.values[0].size(); ++i) {
        // The height is the stored steps times 13, so every bar ends on a gridline.
        const int h = g.values[0][i] * kAttendanceStepHeight;
        if (h <= 0) continue;
        const int x = kOriginX + static_cast<int>(i) * w;
        // A black block one pixel wider, with an inset fill in the club's colour, gives each bar a
        // dark outline.
        dc.FillSolidRect(Rect{x, kOriginY - h, x + w + 1, kOriginY}, platform::gfx::RGB(0, 0, 0));
        dc.FillSolidRect(Rect{x + 1, kOriginY + 1 - h, x + w - 1, kOriginY}, g.colours[0]);
    }
    dc.SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(0, 0, 0), 3));
    // The thick axes are drawn over the bars' left and bottom edges.
    dc.MoveTo(kOriginX, kOriginY - g.steps * kAttendanceStepHeight);
    dc.LineTo(kOriginX, kOriginY);
    dc.LineTo(kOriginX + g.columns * w, kOriginY);
}

void CGraphScreen::DrawLeague(Surface* work) {
    const GraphLayout g = LayOutLeague();
    std::vector<std::string> labels;
    std::vector<int> at;
    // Labels run from the bottom upwards; with 20 clubs the bottom row reads 20 and the top row
    // reads 1.
    for (int k = 0; k < g.steps; ++k) {
        labels.push_back(std::to_string(g.steps - k));
        at.push_back(kOriginY - static_cast<int>(20 + k * g.stepHeight));
    }
    DrawFrame(work, g, kPositionAxis, labels, at);
    Canvas dc(*work);
    for (size_t c = 0; c < g.values.size(); ++c) {
        const auto& v = g.values[c];
        if (v.empty()) continue;
        dc.SelectPen(platform::gfx::Pen::Solid(g.colours[c], 2));
        std::vector<platform::gfx::Point> pts;
        for (size_t i = 0; i < v.size(); ++i)
            pts.push_back({kOriginX + static_cast<int>(i * g.columnWidth),
                           kOriginY - static_cast<int>(v[i] * g.stepHeight)});
        // A single point is doubled so that Polyline has two points and draws a dot.
        if (pts.size() == 1) pts.push_back(pts[0]);
        dc.Polyline(pts);
    }
    dc.SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(0, 0, 0), 3));
    dc.MoveTo(kOriginX, kOriginY - static_cast<int>(g.steps * g.stepHeight));
    dc.LineTo(kOriginX, kOriginY);
    dc.LineTo(kOriginX + static_cast<int>(g.columns * g.columnWidth), kOriginY);
}

void CGraphScreen::DrawPie(Surface* work, int cx, int cy, const std::vector<double>& amounts, int firstSlice) {
    Canvas dc(*work);
    // With no pen, the slices on screen have no outline.
    dc.SelectPen(platform::gfx::Pen::None());
    // Radius 58 with down = 1, which follows the screen's downward y.
    PaintPie(dc, {cx, cy}, 58, 1, amounts, firstSlice);
}

void CGraphScreen::PaintPie(Canvas& dc, platform::gfx::Point centre, int radius, int down,
                            const std::vector<double>& amounts, int firstSlice) {
    const int cx = centre.x, cy = centre.y;
    const Rect box{cx - radius, cy - radius, cx + radius, cy + radius};
    const auto slices = LayOutPie(amounts);
    // With no slices to draw, a black disc marks the empty pie.
    if (slices.empty()) {
        dc.SelectBrush(platform::gfx::Brush::Solid(platform::gfx::RGB(0, 0, 0)));
        dc.Ellipse(box);
        return;
    }
    // Zero degrees points right; down multiplies the sine term, +1 on screen and -1 on a printed
    // page.
    auto at = [&](double degrees) {
        const double a = degrees * M_PI / 180.0;
        return platform::gfx::Point{cx + static_cast<int>(std::lround(radius * std::cos(a))),
                                    cy + down * static_cast<int>(std::lround(radius * std::sin(a)))};
    };
    for (const GraphPieSlice& s : slices) {
        dc.SelectBrush(platform::gfx::Brush::Solid(SliceColour(firstSlice + s.item)));
        // A slice covering the whole circle is drawn as an ellipse, because its start and end
        // radials would coincide.
        if (s.sweep >= 359.999) {
            dc.Ellipse(box);
            continue;
        }
        // Clockwise on the screen from start to end is counter-clockwise
        // from the end's radial to the start's; where y grows upwards (a
        // printed page) it is counter-clockwise from the start's.
        if (down > 0)
            dc.Pie(box, at(s.start + s.sweep), at(s.start));
        else
            dc.Pie(box, at(s.start), at(s.start + s.sweep));
    }
}

void CGraphScreen::DrawLegend(Surface* work, bool income, int count, int firstSlice) {
    // With no club there are no item names, so no legend is drawn.
    if (!m_club) return;
    for (int k = 0; k < count; ++k) {
        const platform::gfx::Point sq = LegendSquare(k, income);
        const platform::gfx::ColourRef c = SliceColour(firstSlice + k);
        FillSurfaceRect(work, sq.x, sq.y, 10, 10, platform::gfx::GetRValue(c), platform::gfx::GetGValue(c),
                        platform::gfx::GetBValue(c));
        // Item names are string ids taken from the club and then loaded.
        const uint32_t name = income ? m_club->GetIncomeItemName(k) : m_club->GetExpenditureItemName(k);
        DrawColourText(3, platform::gfx::TA_LEFT, work, platform::LoadString(name), sq.x + 19, sq.y - 2, 255, 255,
                       255);
    }
}

std::string CGraphScreen::AccountsPeriod() const {
    CWorldData* w = GetWorldData();
    // The accounts date is used when present, and otherwise the world's date text; either is put
    // into the week-ending message.
    std::string ending = w ? w->GetAccountsDate() : std::string();
    if (ending.empty() && w) ending = w->GetDateText();
    return platform::FormatMessageId(kGraphWeekEnding, {ending});
}

void CGraphScreen::GetAccountsAmounts(std::vector<double>& income, std::vector<double>& expenditure) const {
    const int incomeItems = m_club ? m_club->GetIncomeItemCount() : 0;
    const int expenditureItems = m_club ? m_club->GetExpenditureItemCount() : 0;
    // Both vectors are sized to the club's counts and zero filled; when either count is not
    // positive they stay zero, so both pies draw as black discs.
    income.assign(size_t(incomeItems), 0.0);
    expenditure.assign(size_t(expenditureItems), 0.0);
    if (!m_club || incomeItems <= 0 || expenditureItems <= 0) return;
    // m_weekly, set by the mode buttons, chooses between the weekly and the season figures.
    if (m_weekly) {
        m_club->GetWeeklyIncome(income.data());
        m_club->GetWeeklyExpenditure(expenditure.data());
    } else {
        m_club->GetSeasonIncome(income.data());
        m_club->GetSeasonExpenditure(expenditure.data());
    }
}

void CGraphScreen::DrawAccounts(Surface* work) {
    DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kIncome), 28, 124);
    DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kExpenditure), 28, 265);
    std::vector<double> income, expenditure;
    GetAccountsAmounts(income, expenditure);
    const int incomeItems = static_cast<int>(income.size());
    // The expenditure colours start after the income ones, so the two pies use different colours
    // until the clamp is reached.
    DrawPie(work, 509, 186, income, 0);
    DrawPie(work, 509, 328, expenditure, incomeItems);
    DrawLegend(work, true, incomeItems, 0);
    DrawLegend(work, false, static_cast<int>(expenditure.size()), incomeItems);
}

// --- input ------------------------------------------------------------------------

void CGraphScreen::OnMouseMove(uint32_t flags, Point pt) {
    // A hover over a button takes priority, and only otherwise is a league line looked for.
    if (!HoverSurfaceButtons(m_buttons.data(), static_cast<int>(m_buttons.size()), pt.x, pt.y, 100))
        if (CClub* club = ClubNearLine(pt.x, pt.y)) {
            SurfaceToolTip& tip = SurfaceWidgets().tip;
            tip.candidate = club->GetName();
            // The tip's source is 200 plus the club's slot, so moving onto another line counts as
            // a new tip; for example the club in slot 2 gives 202.
            tip.candidateSource = 200 + static_cast<int>(std::find(m_graphClubs.begin(), m_graphClubs.end(), club) -
                                                         m_graphClubs.begin());
        }
    TrackToolTip(pt.x, pt.y);
    CScreensInfo::OnMouseMove(flags, pt);
}

// A single click does what a double click does.
void CGraphScreen::OnLButtonDown(uint32_t flags, Point pt) { OnLButtonDblClk(flags, pt); }

void CGraphScreen::OnLButtonDblClk(uint32_t /*flags*/, Point pt) {
    const int hit = HitTestSurfaceButtons(m_buttons.data(), static_cast<int>(m_buttons.size()), pt.x, pt.y, false);
    if (hit == kClear)
        ClearGraph();
    else if (hit == kWeekly)
        SetWeekly(true);
    else if (hit == kSeason)
        SetWeekly(false);
    else if (hit >= 0)
        Compose();
}

void CGraphScreen::OnLButtonUp(uint32_t /*flags*/, Point /*pt*/) {
    ReleaseSurfaceButtons(m_buttons.data(), static_cast<int>(m_buttons.size()));
    // The attendance page has no visible buttons, so it needs no redraw on release.
    if (m_nScreen != kAttendancePage) Compose();
}

void CGraphScreen::OnRButtonDown(uint32_t flags, Point pt) {
    // The context menu opens only when the left button is not also held.
    if (!(flags & MK_LBUTTON)) ShowContextMenu(m_nScreen, pt.x, pt.y, 0);
    CScreensInfo::OnRButtonDown(flags, pt);
}

void CGraphScreen::OnTimerTick(uint32_t id) {
    if (id == kTickTimer) {
        // The page is redrawn only when the tooltip has changed.
        if (StepToolTip()) Compose();
        return;
    }
    CScreensInfo::OnTimerTick(id);
}

bool CGraphScreen::GetToolTipText(int /*index*/, std::string& text) {
    // This path supplies no tip text; the line tips come from OnMouseMove.
    text.clear();
    return true;
}

// --- printing -----------------------------------------------------------------------

void CGraphScreen::GetHeadings(std::string& title, std::string& heading1, std::string& heading2,
                               std::string& heading3) {
    CWorldData* world = GetWorldData();
    // The league printout takes its title from the position caption rather than the page title.
    title = platform::LoadString(m_nScreen == kLeaguePage      ? kLeaguePosition
                                 : m_nScreen == kAccountsPage ? kAccountsTitle
                                                              : kAttendanceTitle);
    heading1 = m_club ? m_club->GetName() : std::string();
    heading2 = world ? world->GetDateText() : std::string();
    heading3 = m_club ? m_club->GetManagerNameOrNone() : std::string();
}

void CGraphScreen::Print(Canvas* dc, PrintInfo* /*info*/) {
    if (!dc) return;
    // Every printout is headed alike: the page, the club, the date and its manager.
    std::string lines[4];
    GetHeadings(lines[0], lines[1], lines[2], lines[3]);
    // The four heading lines go above the chart, then the chart for the current page is drawn.
    BeginPrintedPage(dc, lines, 150);
    DrawContent(dc);
    dc->RestoreDC(-1);
}

void CGraphScreen::DrawContent(Canvas* dc) {
    if (!dc) return;
    if (m_nScreen == kLeaguePage)
        DrawLeaguePrint(dc);
    else if (m_nScreen == kAttendancePage)
        DrawAttendancePrint(dc);
    else
        DrawAccountsPrint(dc);
}

namespace {

// The chart's place on the printed page: the page's pixels scaled from
// its legends' left edge and the top of its chart (26, 110) to the
// headings' left edge, under the period (150, -700).
platform::gfx::Point AccountsPrintPoint(int x, int y) { return {150 + (x - 26) * 16 / 5, -700 - (y - 110) * 16 / 5}; }

}  // namespace

void CGraphScreen::DrawAccountsPrint(Canvas* dc) {
    // The period first, as the page gives it under its title, and which of
    // the two views the pies show: the page's buttons say that, and a
    // printout has none.
    auto bold = platform::gfx::Font::Create("Arial", -40, 700);
    auto plain = platform::gfx::Font::Create("Arial", -40, 400);
    dc->SelectFont(bold);
    dc->SetTextAlign(platform::gfx::TA_LEFT | platform::gfx::TA_TOP);
    dc->TextOut(150, -500, AccountsPeriod());
    dc->TextOut(150, -570, platform::LoadString(m_weekly ? kWeeklyText : kSeasonToDateText));
    std::vector<double> income, expenditure;
    GetAccountsAmounts(income, expenditure);
    const int incomeItems = static_cast<int>(income.size());
    const struct {
        unsigned title;
        int titleY, pieY;
        bool income;
        const std::vector<double>* amounts;
        int firstSlice;
    } parts[2] = {{kIncome, 124, 186, true, &income, 0}, {kExpenditure, 265, 328, false, &expenditure, incomeItems}};
    for (const auto& part : parts) {
        dc->SelectFont(bold);
        const platform::gfx::Point title = AccountsPrintPoint(28, part.titleY);
        dc->TextOut(title.x, title.y, platform::LoadString(part.title));
        // A thin black edge keeps the white slice and its square on the paper.
        dc->SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(0, 0, 0), 3));
        // The radius scales the same way (58 * 16 / 5 = 185), and down = -1 matches the page's
        // upward y.
        PaintPie(*dc, AccountsPrintPoint(509, part.pieY), 58 * 16 / 5, -1, *part.amounts, part.firstSlice);
        dc->SelectFont(plain);
        // One square and name per amount; the square's corners go through AccountsPrintPoint, so a
        // 10-pixel square becomes 32 units wide.
        for (int k = 0; k < static_cast<int>(part.amounts->size()); ++k) {
            const platform::gfx::Point sq = LegendSquare(k, part.income);
            const platform::gfx::Point corner = AccountsPrintPoint(sq.x, sq.y);
            const platform::gfx::Point far = AccountsPrintPoint(sq.x + 10, sq.y + 10);
            dc->SelectBrush(platform::gfx::Brush::Solid(SliceColour(part.firstSlice + k)));
            dc->Rectangle(Rect{corner.x, corner.y, far.x, far.y});
            const uint32_t name =
                part.income ? m_club->GetIncomeItemName(k) : m_club->GetExpenditureItemName(k);
            const platform::gfx::Point text = AccountsPrintPoint(sq.x + 19, sq.y - 2);
            dc->TextOut(text.x, text.y, platform::LoadString(name));
        }
    }
}

void CGraphScreen::DrawLeaguePrint(Canvas* dc) {
    const GraphLayout g = LayOutLeague();
    // The grid is 1400 units wide and 1200 high; for example 38 columns are about 36.8 units each
    // and 20 clubs 60 units each.
    const double cw = 1400.0 / g.columns, sh = 1200.0 / g.steps;
    auto font = platform::gfx::Font::Create("Arial", -40, 400);
    dc->SelectFont(font);
    dc->SetTextAlign(platform::gfx::TA_RIGHT | platform::gfx::TA_TOP);
    dc->TextOut(360, -700, platform::LoadString(kPositionAxis));
    for (int k = 0; k < g.steps; ++k)
        dc->TextOut(386, -(2000 - static_cast<int>(50 + k * sh)), std::to_string(g.steps - k));
    dc->SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(128, 128, 128), 5));
    for (int i = 0; i <= g.columns; ++i) {
        // The vertical gridlines span y from -2000 to -800, which is the 1200 units of height.
        dc->MoveTo(400 + static_cast<int>(i * cw), -2000);
        dc->LineTo(400 + static_cast<int>(i * cw), -800);
    }
    for (int k = 0; k <= g.steps; ++k) {
        dc->MoveTo(400, -(2000 - static_cast<int>(k * sh)));
        dc->LineTo(1800, -(2000 - static_cast<int>(k * sh)));
    }
    for (size_t c = 0; c < g.values.size(); ++c) {
        const auto& v = g.values[c];
        if (v.empty()) continue;
        dc->SelectPen(platform::gfx::Pen::Solid(g.colours[c], 7));
        std::vector<platform::gfx::Point> pts;
        for (size_t i = 0; i < v.size(); ++i)
            pts.push_back({400 + static_cast<int>(i * cw), -(2000 - static_cast<int>(v[i] * sh))});
        if (pts.size() == 1) pts.push_back(pts[0]);
        dc->Polyline(pts);
    }
    dc->SetTextAlign(platform::gfx::TA_CENTER | platform::gfx::TA_TOP);
    for (int i = 1; i < g.columns; i += 2)
        dc->TextOut(400 + static_cast<int>(i * cw), -2004, std::to_string(i + 1));
    dc->TextOut(1100, -2120, platform::LoadString(kXTitle));
}

void CGraphScreen::DrawAttendancePrint(Canvas* dc) {
    const GraphLayout g = LayOutAttendance();
    auto font = platform::gfx::Font::Create("Arial", -40, 400);
    dc->SelectFont(font);
    dc->SetTextAlign(platform::gfx::TA_RIGHT | platform::gfx::TA_TOP);
    dc->TextOut(360, -700, platform::LoadString(kAttendanceAxis));
    // Fixed labels run from 0 to 30,000 in steps of 5,000, one every 200 units, whatever the
    // screen's scale.
    for (int k = 0; k <= 6; ++k) dc->TextOut(386, -(2000 - (40 + 200 * k)), std::to_string(5000 * k));
    // The page's bars in the printed frame: 0 to 30,000 over 1,200 units.
    const double cw = 1400.0 / g.columns;
    dc->SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(128, 128, 128), 5));
    dc->MoveTo(400, -800);
    dc->LineTo(400, -2000);
    dc->LineTo(1800, -2000);
    dc->SelectPen(platform::gfx::Pen::Solid(platform::gfx::RGB(0, 0, 0), 3));
    dc->SelectBrush(platform::gfx::Brush::Solid(g.colours[0]));
    for (size_t i = 0; i < g.values[0].size(); ++i) {
        // The gate is rebuilt from its stored steps, so the truncation stays; for example 15 steps
        // times 1,200 = 18,000 gives a height of 720, and anything above 30,000 stops at 1200.
        const int people = g.values[0][i] * g.unit;
        const int h = std::min(1200, people * 1200 / 30000);
        if (h <= 0) continue;
        const int x = 400 + static_cast<int>(i * cw);
        // Each bar is one full column wide, filled in the club's colour with a black edge.
        dc->Rectangle(Rect{x, -2000 + h, x + static_cast<int>(cw), -2000});
    }
    dc->SetTextAlign(platform::gfx::TA_CENTER | platform::gfx::TA_TOP);
    dc->TextOut(1100, -2120, platform::LoadString(kXTitle));
}
