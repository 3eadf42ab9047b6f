/*
 * Builds the team selection page for the current or a browsed club: a squad table ordered by shirt
 * number, a formation tab, five position filters and drag-and-drop of shirts and names. FillTable
 * turns the club's filled slots into Row values and copies their texts into m_table, and Compose
 * paints background, table, kits, icons and any drag picture onto m_pWork, which Redraw blits
 * whole or only over kDragArea. A press starts a drag in Press or PressTable, OnMouseMove moves
 * it, and OnLButtonUp hands it to Drop, whose DropShirt, DropName or DropHeld writes numbers
 * through the current user's selection and calls Refill to rebuild the table at its scroll
 * position. A shirt can be parked aside in m_heldNumber and m_heldSlot, and FollowHeldShirt finds
 * its slot again after each change. For a club the user does not manage, m_readOnly is set:
 * numbers come from slot order and skills show as dashes.
 */
#include "screens/squad/squadselectscreen.h"

#include <algorithm>
#include <cstdio>

#include "platform/gfx/canvas.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "screens/squad/squadscreen_fit.h"
#include "shell/pagemenus.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/soundengine.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/tree.h"

using namespace platform::win;
using platform::gfx::Surface;

namespace {

constexpr unsigned kPageTitle = 10005;  // "Team Selection"
constexpr unsigned kSquadTab = 19432;   // "Squad"
constexpr unsigned kFormationTab = 45055;
constexpr unsigned kNoData = 735;
constexpr unsigned kShortHeadings = 45070;  // "No." .. "En."
constexpr unsigned kLongHeadings = 45090;   // "Shirt number" .. "Energy"
constexpr unsigned kHoldingTip = 48100;
constexpr unsigned kPrintTitle = 48101;  // "Current Squad"
// Index k matches m_filter: 0 keeps everyone, and k from 1 to 4 keeps players whose GetPosition()
// is k - 1 (see FillTable); kFilterPictures below uses the same order.
constexpr unsigned kFilterTexts[5] = {48102, 48076, 48077, 48078, 48079};
// Left x offset of each column inside the table; column 1 holds the name, so ShownName gets 150 -
// 38 - 10 = 102 pixels, and RowIcon draws at the right end of that column.
constexpr int kColumnStart[CSquadSelectScreen::kColumns] = {0,   38,  150, 178, 206, 234, 262,
                                                            290, 318, 346, 374, 402, 430};
constexpr const char* kFilterPictures[5] = {"all", "keeper", "def", "mid", "strike"};
// Filter button k has its top at 144 + 37k, so the fifth (k = 4) sits at y 292; Press hit-tests
// the same rectangles.
constexpr int kFilterX = 23, kFilterY = 144, kFilterStep = 37, kFilterW = 64, kFilterH = 30;
// Drags redraw only the part of the page they can touch.
constexpr Rect kDragArea = Rect::XYWH(16, 101, 574, 359);
// A position has one colour on every page: the surface cells' 1 to 4, as
// the lists and the match pages show it; 5 is the grey of a man who cannot
// play.
constexpr int kUnavailableCell = 5;
// The goalkeeper's kit: plain green shirt, white trim.
constexpr CKits kKeeperKit{{0, 0, 0, 3, 3, 15, 15, 15}};

// Registered for PageClass::SquadSelect below and also returned by GetPageFactory, so both paths
// build the same page type.
CScreen* MakeSquadSelectScreen() { return new CSquadSelectScreen(); }

// Output longer than 47 characters is cut off by snprintf rather than overflowing the buffer.
std::string SelectNumber(const char* format, int v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The three digits sort the column and print; a man without a shirt is
// left out of the side, so his row shows no number at all.
std::string ShirtText(int number) {
    // Zero padding makes the text order match the number order, e.g. 7 gives "007" and 12 gives
    // "012".
    return number == CSquadSelectScreen::kNoNumber ? std::string() : SelectNumber("%03d", number);
}

}  // namespace

void RegisterSquadSelectScreen() { RegisterPageFactory(PageClass::SquadSelect, &MakeSquadSelectScreen); }

PageFactory CSquadSelectScreen::GetPageFactory() const { return &MakeSquadSelectScreen; }

// Without a world, user or club, or with an unemployed user, only m_bNoClub is set and m_club
// stays empty; Compose then draws the no-data text and Press ignores clicks.
CSquadSelectScreen::CSquadSelectScreen() {
    m_bDirectDrawPage = 1;
    SetBackground("gfx\\backgrounds\\7.bmp");
    SetTitle(platform::LoadString(kPageTitle));
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    CClub* club = world ? world->GetCurrentClub() : nullptr;
    if (!club || !user || !user->IsEmployed()) {
        m_bNoClub = 1;
        return;
    }
    m_club = club;
    m_readOnly = 0;
    // The clamp keeps 11 + m_substitutes at most kShirts, so every shirt in play has a tiny kit
    // built in BuildKits.
    m_substitutes = std::clamp(club->GetSubstitutesForNextMatch(), 0, kShirts - 11);
    // Every shirt up to the bench's last is worn when the page opens.
    user->CompleteSelection(*club, m_substitutes);
    FillTable();
}

CSquadSelectScreen::~CSquadSelectScreen() = default;

CHumanManager* CSquadSelectScreen::User() const {
    CWorldData* world = GetWorldData();
    return world ? world->GetCurrentUser() : nullptr;
}

// Out-of-range slots and slots whose id is kEmptySlot give nullptr, which every drop handler
// checks before acting.
CPlayer* CSquadSelectScreen::PlayerOfSlot(int slot) const {
    if (!m_club || slot < 0 || slot >= kSquadSlots) return nullptr;
    const uint16_t id = m_club->GetPlayerId(slot);
    return id == kEmptySlot ? nullptr : GetWorldData()->GetPlayer(id);
}

// On an editable page the number is the user's own selection. Read-only, it is the slot's place
// among filled slots: with slots 0, 2 and 3 filled, slot 3 is place 3; a place beyond 11 +
// m_substitutes gives 0, meaning no shirt.
int CSquadSelectScreen::NumberOfSlot(int slot) const {
    if (!m_club || !m_club->PlayerInSlot(slot)) return 0;
    if (!m_readOnly) {
        const CHumanManager* user = User();
        return user ? user->GetSelectedPlayer(slot) : 0;
    }
    int place = 0;
    for (int s = 0; s <= slot; ++s)
        if (m_club->PlayerInSlot(s)) ++place;
    return place > 11 + m_substitutes ? 0 : place;
}

// Rows are rebuilt from scratch on every call, and the scrollbar and table are re-initialised to
// the new row count, so callers that want the scroll position kept go through Refill.
void CSquadSelectScreen::FillTable() {
    m_rows.clear();
    if (!m_club) return;
    int subs = m_club->GetSubstitutesForNextMatch();
    if (subs > kShirts - 11) {
        // The club's count is reported and capped rather than trusted, matching the clamp in the
        // constructor.
        platform::TraceF("Team selection: %d substitutes served as %d\n", subs, kShirts - 11);
        subs = kShirts - 11;
    }
    m_substitutes = std::max(0, subs);
    const CHumanManager* user = User();
    m_filledSlots = 0;
    for (int s = 0; s < kSquadSlots; ++s) {
        const CPlayer* p = m_club->PlayerInSlot(s);
        if (!p) continue;
        // m_filledSlots counts every filled slot before the filter test, so a read-only number
        // stays the man's place in the whole squad even while a filter hides others.
        const int place = ++m_filledSlots;
        if (m_filter != 0 && p->GetPosition() != m_filter - 1) continue;
        Row row;
        row.slot = s;
        if (!m_readOnly)
            row.number = user ? user->GetSelectedPlayer(s) : 0;
        else
            row.number = place > 11 + m_substitutes ? kNoNumber : place;
        // A selection of 0 means no shirt; it is stored as kNoNumber, which ShirtText shows as an
        // empty cell and the drag handlers treat as shirtless.
        if (row.number == 0) row.number = kNoNumber;
        // Available players take surface cell 1 to 4 from their position, clamped to 0 to 3;
        // anyone unavailable takes cell 5 whatever his position.
        row.colour = SurfaceCellColour(p->IsAvailable() ? 1 + std::clamp(p->GetPosition(), 0, 3) : kUnavailableCell);
        row.cells[0] = ShirtText(row.number);
        row.cells[1] = p->GetName();
        const int rating = p->GetKnownAbility(false);
        // On another club's page an unknown rating (0) shows as "?"; the user's own page always
        // prints the number.
        row.cells[2] = m_readOnly && rating == 0 ? std::string("?") : SelectNumber("%d", rating);
        const CSoccerPlayer& f = p->Football();
        const int skills[10] = {f.m_Handling, f.m_Tackling, f.m_Passing, f.m_Dribbling, f.m_Shooting,
                                f.m_Heading,  f.m_Pace,     f.m_Strength, f.m_Flair,  f.m_Energy};
        // Columns 3 to 12 hold the ten skills in heading order; a read-only page fills each with
        // "-".
        for (int k = 0; k < 10; ++k) row.cells[size_t(3 + k)] = m_readOnly ? std::string("-") : SelectNumber("%d", skills[k]);
        m_rows.push_back(std::move(row));
    }
    // The sort is stable, so rows with equal numbers, such as several shirtless men, keep their
    // slot order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) { return a.number < b.number; });
    m_bar.Init(557, kTableTop, 26, kTableHeight, static_cast<int>(m_rows.size()), kRowHeight);
    m_table.Init(kTableX, kTableTop, kTableWidth, kTableHeight, kColumns, static_cast<int>(m_rows.size()), kRowHeight);
    m_table.headerTop = kHeaderTop;
    // Heading clicks must not reorder the rows: drops find their target through m_rows by index,
    // and that index must match what is drawn.
    m_table.sortable = 0;
    for (int c = 0; c < kColumns; ++c) {
        m_table.SetColumn(platform::LoadString(kShortHeadings + unsigned(c)), platform::LoadString(kLongHeadings + unsigned(c)),
                          c, 0, kAlignLeft);
        m_table.columnStart[size_t(c)] = kColumnStart[c];
    }
    WriteCells();
}

// Only the first kMaxRows rows get cells; ComposeSquadTab stops at the same limit.
void CSquadSelectScreen::WriteCells() {
    for (size_t r = 0; r < m_rows.size() && r < size_t(SurfaceTable::kMaxRows); ++r)
        for (int c = 0; c < kColumns; ++c) {
            SurfaceTableCell& cell = m_table.cells[r][size_t(c)];
            cell.text = m_rows[r].cells[size_t(c)];
            cell.normal = m_rows[r].colour;
            cell.highlight = {255, 0, 0};
        }
}

// Timers left from an earlier opening are killed before new ones start; each filter button's state
// is taken from m_filter, so a chosen filter survives reopening.
void CSquadSelectScreen::Initialise() {
    BuildScreen(kScreen);
    for (uint32_t* t : {&m_timer, &m_repeatTimer})
        if (*t) KillTimer(*t), *t = 0;
    BuildSurfaces();
    CreateFonts(m_pWork.get());
    for (int k = 0; k < 5; ++k) {
        SurfaceButton& b = m_filters[size_t(k)];
        b = SurfaceButton{};
        b.x = kFilterX;
        b.y = kFilterY + kFilterStep * k;
        b.flags = kSbPicture | kSbToggle2;
        b.state = k == m_filter ? 1 : 0;
        b.caption = b.tip = platform::LoadString(kFilterTexts[k]);
        std::unique_ptr<Surface> normal, lit;
        BuildSurfaceFromBitmap(std::string("gfx\\buttons\\") + kFilterPictures[k] + ".bmp", normal);
        BuildSurfaceFromBitmap(std::string("gfx\\buttons\\") + kFilterPictures[k] + "_lo.bmp", lit);
        // The pictures move from unique ownership into the buttons' shared pointers; Close resets
        // both.
        b.released = std::shared_ptr<Surface>(std::move(normal));
        b.pressed = std::shared_ptr<Surface>(std::move(lit));
    }
    m_timer = StartPageTimer(kTickTimer, kTickMs);
}

// Cached tab backgrounds are dropped so Background reads them again on first use; the work surface
// starts as a copy of the squad tab's background.
void CSquadSelectScreen::BuildSurfaces() {
    for (auto& back : m_pBack) back.reset();
    CopySurface(Background(0), m_pWork);
    m_pNamePlate = std::make_unique<Surface>(100, 23);
    BuildKits();
}

// A tab's background is read when the tab first shows: the page opens on
// the squad, and reading the formation's picture of the page's size too at
// every opening was a third of the page's making.
Surface* CSquadSelectScreen::Background(int tab) {
    static constexpr const char* kBacks[2] = {"gfx\\backgrounds\\5a.BMP", "gfx\\backgrounds\\5b.BMP"};
    std::unique_ptr<Surface>& back = m_pBack[size_t(tab)];
    // If the bitmap fails to load or gives no surface, a blank page-sized surface is used instead,
    // so Compose always has a source to copy.
    if (!back && (BuildSurfaceFromBitmap(kBacks[tab], back) != 0 || !back))
        back = std::make_unique<Surface>(kWidth, kHeight);
    return back.get();
}

// Builds one tiny kit per shirt number 1 to kShirts, number 1 in the keeper's kit, with that
// number's bitmap keyed on top, e.g. n = 7 reads number07.bmp. A kit that fails stays null and
// DrawKit skips it; a failed number leaves the kit plain.
void CSquadSelectScreen::BuildKits() {
    for (auto& k : m_pKits) k.reset();
    m_pClubKit.reset();
    if (!m_club) return;
    for (int n = 1; n <= kShirts; ++n) {
        std::unique_ptr<Surface>& kit = m_pKits[size_t(n - 1)];
        BuildKitSurface(kit, kKitTiny, n == 1 ? kKeeperKit : m_club->GetHomeKit());
        if (!kit) continue;
        std::unique_ptr<Surface> number;
        if (BuildSurfaceFromBitmap(SelectNumber("gfx\\kits\\tinykits\\number%02d.bmp", n), number) == 0 && number)
            BlitSurfaceKeyedAt(0, 0, number.get(), kit.get());
    }
    BuildKitSurface(m_pClubKit, kKitFull, m_club->GetHomeKit());
}

// Frees everything Initialise, BuildSurfaces, BuildKits and RowIcon created, then lets the base
// class close.
void CSquadSelectScreen::Close() {
    for (uint32_t* t : {&m_timer, &m_repeatTimer})
        if (*t) KillTimer(*t), *t = 0;
    DeleteFonts();
    m_pWork.reset();
    for (auto& s : m_pBack) s.reset();
    m_pNamePlate.reset();
    for (auto& s : m_pKits) s.reset();
    for (auto& s : m_pInjury) s.reset();
    for (auto& s : m_pSuspension) s.reset();
    m_pClubKit.reset();
    for (SurfaceButton& b : m_filters) b.released.reset(), b.pressed.reset();
    CScreensInfo::Close();
}

// A club is editable only when the user is employed and manages it. The drag and the parked shirt
// are cleared because their numbers belong to the previous club.
void CSquadSelectScreen::SetClub(CClub* club) {
    const CHumanManager* user = User();
    m_club = club;
    m_bNoClub = club ? 0 : 1;
    const bool own = user && user->IsEmployed() && user->GetClub() == club;
    m_readOnly = own ? 0 : 1;
    m_dragging = 0;
    m_heldNumber = 0;
    m_heldSlot = -1;
    // A computer club shows the team it would pick.
    if (club && m_readOnly && !club->IsHumanManaged()) club->SelectTeam(5);
    BuildKits();
    FillTable();
}

// The base class handles the tree first; an item that names no club leaves the page showing the
// club it had.
void CSquadSelectScreen::OnTreeSelect(const TreeNotice* item) {
    CScreensInfo::OnTreeSelect(item);
    CClub* club = ClubOfTreeItem(item);
    if (!club) return;
    SetClub(club);
    Redraw(true);
}

// Maps a point to an index in m_rows: with the bar at position 3 and y one pixel into the third
// visible row, the result is 3 + 2 = 5. Points outside the table or below the last row give -1.
int CSquadSelectScreen::RowAt(int x, int y) const {
    if (x < kTableX || x >= kTableX + kTableWidth || y < kTableTop || y >= kTableTop + kTableHeight) return -1;
    const int index = m_bar.position + (y - kTableTop) / kRowHeight;
    return index >= 0 && index < static_cast<int>(m_rows.size()) ? index : -1;
}

// --- drawing ---------------------------------------------------------------

void CSquadSelectScreen::OnPaint(const PaintContext& pc) {
    // Every paint rebuilds the composed page and blits it whole.
    CScreensInfo::OnPaint(pc);
    Redraw(true);
}

void CSquadSelectScreen::DrawKit(int number, int x, int y) {
    if (number < 1 || number > kShirts || !m_pKits[size_t(number - 1)]) return;
    BlitSurfaceKeyedAt(x, y, m_pKits[size_t(number - 1)].get(), m_pWork.get());
}

// A parked shirt is drawn only at the holding spot, so the row it came from shows neither its kit
// nor, through ComposeSquadTab, a blank cell.
bool CSquadSelectScreen::ShowsShirt(const Row& row) const {
    return row.number >= 1 && row.number <= kShirts && m_pKits[size_t(row.number - 1)] &&
           !(m_heldNumber != 0 && row.number == m_heldNumber);
}

// Draws in layers: tab background, club kit, title and club name, then either the no-data text or
// the active tab, with the tooltip always last so it sits on top.
void CSquadSelectScreen::Compose() {
    Surface* work = m_pWork.get();
    if (!work) return;
    Surface* back = Background(m_page);
    CopySurfaceRect(0, 0, kWidth, kHeight, back, work);
    if (m_pClubKit) BlitSurfaceKeyed(524, 31, 48, 48, m_pClubKit.get(), work);
    DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(kPageTitle), 32, 22);
    if (m_club) DrawShadowText(4, platform::gfx::TA_LEFT, work, FitName(4, m_club->GetName(), kTitleWidth), 32, 61);
    if (!m_club) {
        DrawShadowText(2, platform::gfx::TA_CENTER, work, platform::LoadString(kNoData), 300, 220);
        DrawToolTip(work);
        return;
    }
    // The active tab's caption is white (255) and the other grey (128).
    const int grey[2] = {m_page == 0 ? 255 : 128, m_page == 1 ? 255 : 128};
    DrawColourText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kSquadTab), 30, 114, grey[0], grey[0], grey[0]);
    DrawColourText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kFormationTab), 330, 114, grey[1], grey[1],
                   grey[1]);
    if (m_page == 0)
        ComposeSquadTab();
    else
        ComposeFormationTab();
    DrawToolTip(work);
}

// An injury outranks a suspension. The count is capped at 24, so 30 weeks out reads redcross24;
// each count's picture is loaded on first use and cached. HasRowIcon guarantees the count is at
// least 1.
Surface* CSquadSelectScreen::RowIcon(const Row& row) {
    if (!HasRowIcon(row)) return nullptr;
    const int weeks = m_club->GetSlotInjuryEstimate(row.slot);
    const bool injured = weeks > 0;
    const int n = std::min(injured ? weeks : m_club->GetSlotSuspension(row.slot), 24);
    std::unique_ptr<Surface>& icon = (injured ? m_pInjury : m_pSuspension)[size_t(n - 1)];
    if (!icon)
        BuildSurfaceFromBitmap(std::string("gfx\\match\\surfaces\\") + (injured ? "redcross" : "red") +
                                   std::to_string(n) + ".bmp",
                               icon);
    return icon.get();
}

bool CSquadSelectScreen::HasRowIcon(const Row& row) const {
    return m_club && (m_club->GetSlotInjuryEstimate(row.slot) > 0 || m_club->GetSlotSuspension(row.slot) > 0);
}

// Fits the name into the 102-pixel column, giving up kIconWidth more when the row carries an icon.
std::string CSquadSelectScreen::ShownName(int index) const {
    const Row& row = m_rows[size_t(index)];
    const int room = kColumnStart[2] - kColumnStart[1] - 10;
    return FitName(0, row.cells[1], HasRowIcon(row) ? room - kIconWidth : room);
}

// Table cells are swapped for display texts only while m_table draws and then restored, so the
// full number and name stay in m_table for Print and later frames.
void CSquadSelectScreen::ComposeSquadTab() {
    Surface* work = m_pWork.get();
    // A row's shirt carries its number, so the number's text is left out
    // under it; it shows only while the shirt is parked or for a player
    // without one. A name keeps clear of the injury or suspension icon
    // at the end of its column.
    struct Kept {
        int index;
        std::string number, name;
    };
    std::vector<Kept> kept;
    for (int r = 0; r < m_table.visibleRows; ++r) {
        const int index = m_bar.position + r;
        // Stops at kMaxRows because WriteCells gives no cells to rows beyond it.
        if (index < 0 || index >= static_cast<int>(m_rows.size()) || index >= SurfaceTable::kMaxRows) break;
        auto& cells = m_table.cells[size_t(index)];
        Kept k{index, cells[0].text, cells[1].text};
        if (ShowsShirt(m_rows[size_t(index)])) cells[0].text.clear();
        cells[1].text = ShownName(index);
        kept.push_back(std::move(k));
    }
    m_table.Draw(*this, work, m_bar);
    for (Kept& k : kept) {
        m_table.cells[size_t(k.index)][0].text = std::move(k.number);
        m_table.cells[size_t(k.index)][1].text = std::move(k.name);
    }
    m_bar.Draw(*this, work);
    // Second pass over the same visible rows draws shirts and icons over the table; visible row r
    // starts at kTableTop + r * kRowHeight.
    for (int r = 0; r < m_table.visibleRows; ++r) {
        const int index = m_bar.position + r;
        if (index < 0 || index >= static_cast<int>(m_rows.size())) break;
        const Row& row = m_rows[size_t(index)];
        const int top = kTableTop + r * kRowHeight;
        if (ShowsShirt(row)) DrawKit(row.number, kTableX + kShirtInset, top);
        if (Surface* icon = RowIcon(row)) BlitSurfaceKeyedAt(kTableX + kColumnStart[2] - kIconWidth, top, icon, work);
    }
    DrawSurfaceButtons(work, m_filters.data(), 5);
    // The parked shirt and then the drag picture come last so they lie above the rows; the offsets
    // centre the picture under the pointer, 30 by 11 for the plate and 11 by 11 for a kit.
    if (m_heldNumber) DrawKit(m_heldNumber, kHeldX, kHeldY);
    if (!m_dragging) return;
    if (m_dragKind == kDragName)
        BlitSurfaceKeyedAt(m_dragX - 30, m_dragY - 11, m_pNamePlate.get(), work);
    else
        DrawKit(m_dragNumber, m_dragX - 11, m_dragY - 11);
}

// Number 1 has a fixed spot; 2 to 11 use the club's tactic grid, e.g. grid (2, 1) gives (33 * 2 +
// 138, 32 * 1 + 151) = (204, 183); the bench starts at 12 on x 54, y 187, then 40 pixels lower for
// each later number.
Point CSquadSelectScreen::FormationPlace(int number) const {
    if (number == 1) return {138, 279};
    if (number >= 2 && number <= 11)
        return {33 * m_club->GetTacticPositionX(number - 2) + 138, 32 * m_club->GetTacticPositionY(number - 2) + 151};
    return {54, 187 + 40 * (number - 12)};
}

// Scans every filled slot for the one whose NumberOfSlot matches; an empty string means no one
// wears that number.
std::string CSquadSelectScreen::FormationName(int number) const {
    if (!m_club) return {};
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = m_club->PlayerInSlot(s); p && NumberOfSlot(s) == number) return p->GetName();
    return {};
}

// Draws every shirt in play, 1 to 11 + m_substitutes, each with its label 24 pixels below the kit.
void CSquadSelectScreen::ComposeFormationTab() {
    Surface* work = m_pWork.get();
    for (int number = 1; number <= 11 + m_substitutes; ++number) {
        const Point at = FormationPlace(number);
        DrawKit(number, at.x, at.y);
        DrawColourText(1, platform::gfx::TA_LEFT, work, FormationLabel(number), at.x, at.y + 24, 255, 255, 255);
    }
}

int CSquadSelectScreen::TextWidth(int font, const std::string& text) const { return PageTextWidth(*this, font, text); }

std::string CSquadSelectScreen::FitName(int font, const std::string& text, int width) const {
    return FitPageText(*this, font, text, width);
}

// A name that fits is kept whole; otherwise everything up to the first dot and the spaces after it
// is dropped, e.g. "J. Smith" becomes "Smith", and that is fitted.
std::string CSquadSelectScreen::PitchName(const std::string& name, int width) const {
    if (TextWidth(1, name) <= width) return name;
    std::string surname = name;
    if (const size_t dot = name.find('.'); dot != std::string::npos && dot + 1 < name.size()) {
        surname.erase(0, dot + 1);
        while (!surname.empty() && surname.front() == ' ') surname.erase(0, 1);
    }
    return FitName(1, surname, width);
}

// Compares this label with the label of every other shirt in play; only when a different name
// shortens to the same text does the full name get fitted instead.
std::string CSquadSelectScreen::FormationLabel(int number) const {
    // Two players side by side on the pitch stand 66 pixels apart.
    const auto room = [](int n) { return n >= 12 ? kBenchNameWidth : kPitchNameWidth; };
    const std::string name = FormationName(number);
    const std::string label = PitchName(name, room(number));
    // Two men who would read alike (two Fernández) keep their initials.
    for (int other = 1; other <= 11 + m_substitutes; ++other) {
        if (other == number) continue;
        const std::string otherName = FormationName(other);
        if (otherName != name && PitchName(otherName, room(other)) == label) return FitName(1, name, room(number));
    }
    return label;
}

// Nothing is drawn before Initialise has built the work surface or once the window is gone; a
// partial redraw blits only kDragArea, the part drags and the table can change.
void CSquadSelectScreen::Redraw(bool full) {
    if (!m_pWork || !IsAlive()) return;
    Compose();
    if (full)
        BlitSurfaceToScreen(m_pWork.get(), 0, 0);
    else
        BlitSurfaceRectToScreen(m_pWork.get(), kDragArea.left, kDragArea.top, kDragArea.Width(), kDragArea.Height());
    ++m_nRedraws;
}

// --- the mouse --------------------------------------------------------------

void CSquadSelectScreen::OnLButtonDown(uint32_t /*flags*/, Point pt) { Press(pt, false); }

void CSquadSelectScreen::OnLButtonDblClk(uint32_t /*flags*/, Point pt) { Press(pt, true); }

// The mouse is captured first so the button-up still arrives if the pointer leaves the page. The
// tab strip is tested before anything else, and only the squad tab answers the scrollbar, table,
// filters and holding spot, in that order.
void CSquadSelectScreen::Press(Point pt, bool doubleClick) {
    Ui::Get().SetCapture(this);
    if (!m_club) return;
    if (pt.y >= 110 && pt.y <= 132 && pt.x >= 14 && pt.x <= 585) {
        m_page = pt.x < 300 ? 0 : 1;
        Redraw(true);
        return;
    }
    if (m_page != 0) return;
    if (m_bar.HitTest(pt.x, pt.y) >= 0) {
        // When the bar reports 1 for the click, the repeat timer starts, and OnTimerTick replays
        // the click while the arrow stays down.
        if (m_bar.OnClick(pt.x, pt.y) == 1 && !m_repeatTimer) m_repeatTimer = SetTimer(kRepeatTimer, kRepeatMs);
        Redraw(false);
        return;
    }
    if (pt.x >= kTableX && pt.x < kTableX + kTableWidth && pt.y >= kTableTop && pt.y < kTableTop + kTableHeight) {
        PressTable(pt, doubleClick);
        return;
    }
    for (int k = 0; k < 5; ++k) {
        const Rect r = Rect::XYWH(kFilterX, kFilterY + kFilterStep * k, kFilterW, kFilterH);
        // Clicking the filter already in use does nothing, so no sound plays and the table is not
        // rebuilt.
        if (!r.Contains(pt) || k == m_filter) continue;
        m_filter = k;
        for (int j = 0; j < 5; ++j) m_filters[size_t(j)].state = j == k ? 1 : 0;
        PlaySample(kSampleButtonPress, 0);
        FillTable();
        Redraw(false);
        return;
    }
    // The parked shirt can be picked up again only from its spot, x 38 to 62 and y 400 to 420, and
    // only on an editable page.
    if (m_heldNumber && !m_readOnly && pt.x >= 38 && pt.x <= 62 && pt.y >= 400 && pt.y <= 420) {
        m_dragging = 1;
        m_dragKind = kDragHeld;
        m_dragSlot = -1;
        m_dragNumber = m_heldNumber;
        m_dragX = pt.x;
        m_dragY = pt.y;
        Redraw(false);
    }
}

// The pressed row is marked selected before anything else, so even a read-only page shows the
// selection.
void CSquadSelectScreen::PressTable(Point pt, bool doubleClick) {
    const int index = RowAt(pt.x, pt.y);
    // Below the last row there is nobody to select or drag.
    if (index < 0) return;
    m_table.selected.fill(0);
    m_table.selected[size_t(index)] = 1;
    PlaySample(kSampleRowClick, 0);
    const Row& row = m_rows[size_t(index)];
    const int column = m_table.ColumnAt(pt.x);
    if (column == 1 && doubleClick) {
        // Capture is released before the person page opens, since this page will not see the
        // matching button-up.
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent()))
            if (CPlayer* p = PlayerOfSlot(row.slot)) {
                Ui::Get().ReleaseCapture();
                manager->OpenPersonPage(reinterpret_cast<intptr_t>(p), 0);
            }
        return;
    }
    if (m_readOnly) {
        Redraw(false);
        return;
    }
    // The shirt column drags a number only from a row that has one and whose shirt is not the
    // parked one.
    if (column == 0 && row.number != kNoNumber && row.slot != m_heldSlot) {
        m_dragging = 1;
        m_dragKind = kDragShirt;
        m_dragSlot = row.slot;
        m_dragNumber = row.number;
    } else if (column == 1) {
        // Any man's name drags; one without a shirt carries none.
        m_dragging = 1;
        m_dragKind = kDragName;
        m_dragSlot = row.slot;
        m_dragNumber = row.number == kNoNumber ? 0 : row.number;
        m_dragRow = index;
        StartNameDrag(row);
    }
    m_dragX = pt.x;
    m_dragY = pt.y;
    Redraw(false);
}

// The name is measured with page font 1 on a 1 by 1 surface, and the plate is 10 pixels wider,
// clamped between kMinPlateWidth and kMaxPlateWidth. The outer fill becomes a 1-pixel border
// around the dark inner rectangle, and the text takes the row's colour.
void CSquadSelectScreen::StartNameDrag(const Row& row) {
    // An opaque plate as wide as the name, so it reads over the rows it
    // passes.
    int width = kMinPlateWidth;
    {
        Surface measure(1, 1);
        platform::gfx::Canvas dc(measure);
        if (platform::gfx::FontRef font = GetPageFont(1)) dc.SelectFont(font);
        width = std::clamp(dc.GetTextExtent(row.cells[1]).cx + 10, kMinPlateWidth, kMaxPlateWidth);
    }
    m_pNamePlate = std::make_unique<Surface>(width, kRowHeight, platform::gfx::MakePixel(96, 150, 214));
    Surface* plate = m_pNamePlate.get();
    plate->FillRect(platform::gfx::Rect{1, 1, width - 1, kRowHeight - 1}, platform::gfx::MakePixel(14, 22, 44));
    DrawClippedText(width, 1, platform::gfx::TA_LEFT, plate, row.cells[1], 4, 2, row.colour.red, row.colour.green,
                    row.colour.blue);
}

void CSquadSelectScreen::OnMouseMove(uint32_t flags, Point pt) {
    if (!m_club || m_page != 0) {
        CScreensInfo::OnMouseMove(flags, pt);
        return;
    }
    if (m_dragging) {
        const bool name = m_dragKind == kDragName;
        // The clamps keep the drag picture on the page, giving the wider name plate a narrower
        // range of x than a kit.
        m_dragX = std::clamp(pt.x, name ? 62 : 32, name ? 530 : 570);
        m_dragY = std::clamp(pt.y, 112, 452);
        // Held over the table's edge the drag scrolls it now and then on the
        // repeat timer, so a shirt reaches a man a page away.
        if (!m_repeatTimer && StepDragScroll()) m_repeatTimer = SetTimer(kRepeatTimer, kRepeatMs);
        const int row = RowAt(pt.x, pt.y);
        // The row under the pointer is lit as the drop target, and a pointer off the rows lights
        // none.
        m_table.selected.fill(0);
        if (row >= 0) m_table.selected[size_t(row)] = 1;
        Redraw(false);
        return;
    }
    if (m_bar.OnDrag(pt.x, pt.y)) Redraw(false);
    SurfaceToolTip& tip = SurfaceWidgets().tip;
    // Only one tooltip candidate is set per move: table headings first, then filter buttons, and
    // only then the holding area.
    if (!TrackSurfaceTableHeaderTip(m_table, pt.x, pt.y, 100) && !HoverSurfaceButtons(m_filters.data(), 5, pt.x, pt.y, 200) &&
        kHoldingArea.Contains(pt)) {
        tip.candidate = platform::LoadString(kHoldingTip);
        tip.candidateSource = 300;
    }
    TrackToolTip(pt.x, pt.y);
    CScreensInfo::OnMouseMove(flags, pt);
}

// Capture and the repeat timer are released on every button-up, even without a club, so neither
// outlives the press.
void CSquadSelectScreen::OnLButtonUp(uint32_t /*flags*/, Point pt) {
    if (Ui::Get().GetCapture() == this) Ui::Get().ReleaseCapture();
    if (m_repeatTimer) KillTimer(m_repeatTimer), m_repeatTimer = 0;
    if (!m_club) return;
    if (m_dragging) {
        Drop(pt);
    } else {
        m_bar.EndDrag();
        ClearCurrentSurfaceButton();
    }
    Redraw(false);
}

// m_dragging is cleared before anything else, so an early return still ends the drag; a drop while
// the formation tab shows changes nothing.
void CSquadSelectScreen::Drop(Point pt) {
    m_dragging = 0;
    const int index = RowAt(pt.x, pt.y);
    if (m_page != 0) return;
    switch (m_dragKind) {
        case kDragShirt: DropShirt(index, kHoldingArea.Contains(pt)); break;
        case kDragName: DropName(index); break;
        case kDragHeld: DropHeld(index); break;
        default: break;
    }
    m_dragKind = kDragNone;
    m_dragRow = -1;
}

// Off the rows the shirt parks only over the holding area, and only if no shirt is parked yet. On
// a row, the target must be a different, available player; after the user's selection is set, the
// slot the shirt came from goes through LeaveOutIfUnfit.
void CSquadSelectScreen::DropShirt(int index, bool overHoldingArea) {
    if (index < 0) {
        // Off the rows the shirt can only be parked.
        if (overHoldingArea && !m_heldNumber) {
            m_heldNumber = m_dragNumber;
            m_heldSlot = m_dragSlot;
        }
        return;
    }
    const Row& target = m_rows[size_t(index)];
    const CPlayer* p = PlayerOfSlot(target.slot);
    if (!p || !p->IsAvailable() || target.slot == m_dragSlot) return;
    CHumanManager* user = User();
    if (!user) return;
    user->SetSelectedPlayer(target.slot, m_dragNumber);
    LeaveOutIfUnfit(m_dragSlot);
    FollowHeldShirt();
    Refill();
}

void CSquadSelectScreen::DropName(int index) {
    // Dropping a name back on its own row, or with no recorded row, does nothing.
    if (index < 0 || index == m_dragRow || m_dragRow < 0) return;
    const Row& target = m_rows[size_t(index)];
    const CPlayer* dragged = PlayerOfSlot(m_dragSlot);
    const CPlayer* p = PlayerOfSlot(target.slot);
    if (!dragged || !p || !p->IsAvailable()) return;
    CHumanManager* user = User();
    if (!user) return;
    if (m_dragNumber == 0) {
        // A man without a shirt dropped on one who wears one takes his
        // place and his number.
        if (target.number == kNoNumber || !dragged->IsAvailable()) return;
        user->SetSelectedPlayer(m_dragSlot, target.number);
    } else {
        user->SetSelectedPlayer(target.slot, m_dragNumber);
        LeaveOutIfUnfit(m_dragSlot);
    }
    FollowHeldShirt();
    Refill();
}

// Dropping the parked shirt on its own slot simply unparks it; any other target must be an
// available player without a shirt.
void CSquadSelectScreen::DropHeld(int index) {
    if (index < 0) return;
    const Row& target = m_rows[size_t(index)];
    if (target.slot == m_heldSlot) {
        m_heldNumber = 0;
        m_heldSlot = -1;
        return;
    }
    const CPlayer* p = PlayerOfSlot(target.slot);
    if (!p || !p->IsAvailable() || target.number != kNoNumber) return;
    CHumanManager* user = User();
    if (!user) return;
    // The slot that wore the shirt takes the target's none.
    user->SetSelectedPlayer(target.slot, m_heldNumber);
    m_heldNumber = 0;
    m_heldSlot = -1;
    Refill();
}

// Acts only on an unavailable player who holds a number: his selection becomes 0 and
// CompleteSelection fills the bench again.
void CSquadSelectScreen::LeaveOutIfUnfit(int slot) {
    // A man who cannot play is no use on the bench either: a swap that would
    // hand him a shirt leaves him without one, and the shirt goes to the man
    // the club would pick among those without one, as when the page opens.
    const CPlayer* p = PlayerOfSlot(slot);
    CHumanManager* user = User();
    if (!p || !user || p->IsAvailable() || user->GetSelectedPlayer(slot) == 0) return;
    user->SetSelection(slot, 0);
    user->CompleteSelection(*m_club, m_substitutes);
}

void CSquadSelectScreen::Refill() {
    // The table is built again after each change, so it stays in number
    // order, at the place it was scrolled to.
    const int position = m_bar.position;
    // The bar position is read before FillTable, because FillTable re-initialises the bar.
    FillTable();
    ScrollTableTo(position);
}

// Setting requested and calling UpdateThumb moves the bar to the position; requested returns to -1
// straight after.
void CSquadSelectScreen::ScrollTableTo(int position) {
    // The table lights the row the bar's request names: the request is
    // spent on the move, or the row at the top would stay red.
    m_bar.requested = position;
    m_bar.UpdateThumb();
    m_bar.requested = -1;
}

// Above the table the step is -1 and below it +1, clamped to 0 to total - page: with 30 rows, a
// page of 15 and position 15, a step down stays at 15 and returns false, so no timer starts.
bool CSquadSelectScreen::StepDragScroll() {
    const int step = m_dragY < kTableTop ? -1 : m_dragY >= kTableTop + kTableHeight ? 1 : 0;
    const int to = std::clamp(m_bar.position + step, 0, std::max(0, m_bar.total - m_bar.page));
    if (step == 0 || to == m_bar.position) return false;
    ScrollTableTo(to);
    return true;
}

// After numbers change, finds the filled slot that now holds the parked number; if none does, the
// shirt is unparked.
void CSquadSelectScreen::FollowHeldShirt() {
    if (!m_heldNumber) return;
    const CHumanManager* user = User();
    m_heldSlot = -1;
    for (int s = 0; s < kSquadSlots && user; ++s)
        if (m_club->PlayerInSlot(s) && user->GetSelectedPlayer(s) == m_heldNumber) {
            m_heldSlot = s;
            return;
        }
    m_heldNumber = 0;
}

// A right click on a name in the user's own table opens the player menu for that player; off the
// rows it opens the page menu, but not while the left button is held. The base class sees every
// right click.
void CSquadSelectScreen::OnRButtonDown(uint32_t flags, Point pt) {
    const bool leftDown = (flags & MK_LBUTTON) != 0;
    const int index = m_club && m_page == 0 ? RowAt(pt.x, pt.y) : -1;
    if (index >= 0) {
        if (!m_readOnly && m_table.ColumnAt(pt.x) == 1)
            if (CPlayer* p = PlayerOfSlot(m_rows[size_t(index)].slot))
                ShowContextMenu(kPlayerMenuCode, pt.x, pt.y, reinterpret_cast<uintptr_t>(p));
    } else if (!leftDown) {
        ShowContextMenu(kScreen, pt.x, pt.y, 0);
    }
    CScreensInfo::OnRButtonDown(flags, pt);
}

// The tick timer advances the tooltip. During a drag the repeat timer scrolls the table; otherwise
// it replays the bar's click on the pressed arrow, at y + 5 for up and at y + height - 10 for
// down.
void CSquadSelectScreen::OnTimerTick(uint32_t id) {
    if (id == kTickTimer) {
        if (StepToolTip()) Redraw(true);
        return;
    }
    if (id == kRepeatTimer) {
        if (m_dragging) {
            if (StepDragScroll()) Redraw(false);
            return;
        }
        if ((m_bar.upPressed || m_bar.downPressed) && m_bar.OnClick(m_bar.x + 1, m_bar.upPressed ? m_bar.y + 5 : m_bar.y + m_bar.height - 10) == 1)
            Redraw(false);
        return;
    }
    CScreensInfo::OnTimerTick(id);
}

// --- printing ---------------------------------------------------------------

void CSquadSelectScreen::GetHeadings(std::string& title, std::string& heading1, std::string& heading2,
                                     std::string& heading3) {
    // The four lines are the print title, the club's name, the world's date text and the manager's
    // name; any missing source gives an empty line.
    CWorldData* world = GetWorldData();
    title = platform::LoadString(kPrintTitle);
    heading1 = m_club ? m_club->GetName() : std::string();
    heading2 = world ? world->GetDateText() : std::string();
    heading3 = m_club ? m_club->GetManagerNameOrNone() : std::string();
}

// Nothing prints without a canvas or a club. RestoreDC(-1) brings back the device-context state
// saved most recently.
void CSquadSelectScreen::Print(platform::gfx::Canvas* dc, PrintInfo* /*info*/) {
    if (!dc || !m_club) return;
    std::string lines[4];
    GetHeadings(lines[0], lines[1], lines[2], lines[3]);
    BeginPrintedPage(dc, lines, 150);
    m_table.Print(*this, dc, {150, -520});
    dc->RestoreDC(-1);
}
