/*
 * Runs the training page, whose three tabs share one work surface that Compose rebuilds from the
 * current tab's background on every redraw. On the schedule tab the user drags session kinds from
 * a palette onto a day-by-slot board kept in the human manager's m_TableA; each drop, and Close,
 * condenses that board into the club's squad-training settings and set-piece hours. On the
 * individual tab a chosen player's training is split into eight percentage shares: seven are
 * stored on the player and the eighth is derived. Arrows, locks and a position filter work on the
 * player grid. On the team tab, a single click on a formation stores it as training setting 9 and
 * a double click opens the tactics editor. A press captures the mouse, and a repeat timer re-runs
 * held arrow presses at the last mouse position.
 */
#include "screens/squad/trainscreen.h"

#include <algorithm>
#include <cstdio>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"
#include "screens/squad/squadscreen_fit.h"
#include "screens/squad/tactscreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/soundengine.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/match/squadtraining.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;
using platform::gfx::Surface;

namespace {

constexpr unsigned kTrainingTitle = 10036;
constexpr unsigned kTabs[3] = {48200, 48201, 48202};
// X centres of the three tab labels; Press splits the same strip into its three click zones at x
// 201 and 393.
constexpr int kTabX[3] = {108, 298, 490};
constexpr unsigned kTrainNoData = 735;
constexpr unsigned kSessionsText = 48203;
constexpr unsigned kDayTexts = 48211;   // "Mon" .. "Fri"
constexpr unsigned kTimeTexts = 48216;  // the four session times
// Indexed by session kind, as are the palette pictures below. Kinds 0 and 2 stay out of the team
// total in Condense, and kinds 4 to 7 also give the set-piece hours.
constexpr unsigned kTrainKindTexts[8] = {48204, 48205, 48201, 45056, 48206, 48207, 48208, 48209};
constexpr const char* kTrainKindPictures[8] = {
    "train_freetime", "train_5aside",  "train_individual",  "train_tactics",
    "train_setpiece", "train_corners", "train_offsidetrap", "train_penalties"};
constexpr unsigned kCategoryTexts[8] = {48220, 48221, 48222, 48223, 45099, 45100, 48224, 48225};
constexpr unsigned kShareFormat = 48226;
// One pair per share category, indexed by the down arrow (0) and the up arrow (1); the first four
// categories share a pair.
constexpr unsigned kArrowTips[8][2] = {{48230, 48231}, {48230, 48231}, {48230, 48231}, {48230, 48231},
                                       {48232, 48233}, {48234, 48235}, {48236, 48237}, {48238, 48239}};
constexpr unsigned kLockTips[8] = {48240, 48240, 48240, 48240, 48241, 48242, 48243, 48244};
constexpr unsigned kFilterTips[5] = {48102, 48076, 48077, 48078, 48079};
constexpr const char* kTrainFilterPictures[5] = {"all", "keeper", "def", "mid", "strike"};
// Twelve grid columns: name, a movement mark, known ability and nine attributes. The starts are
// pixel offsets, 33 apart after the name column.
constexpr unsigned kGridHeads[12] = {45071, 48250, 48252, 45073, 45074, 45075, 45077, 45078, 45079, 45080, 48253, 45082};
constexpr unsigned kGridTips[12] = {45091, 48251, 45092, 45093, 45094, 45095, 45097, 45098, 45099, 45100, 48224, 45102};
constexpr int kGridStarts[12] = {0, 98, 131, 164, 197, 230, 263, 296, 329, 362, 395, 428};
constexpr unsigned kSetPieceTexts[4] = {48206, 48207, 48208, 48209};
// Eleven entries so that RatingWord's clamped rating divided by 10 (0 to 10) always has a word;
// 100 takes the last one.
constexpr unsigned kRatingWords[11] = {48260, 48260, 48261, 3, 8, 8, 978, 48262, 48263, 48263, 48263};
constexpr CKits kTrainKeeperKit{{0, 0, 0, 3, 3, 15, 15, 15}};

// The page factory that both GetPageFactory and RegisterTrainScreen hand out; each call builds a
// fresh page.
CScreen* MakeTrainScreen() { return new CTrainScreen(); }

// Decimal text of a value; 16 bytes hold any 32-bit int with its sign.
std::string TrainNumber(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

// Palette picture of a session kind: kinds 0 to 3 go down the left column and 4 to 7 down the
// right one, 32 pixels apart. For example, kind 5 sits at (308, 200).
Point KindPalettePlace(int kind) { return {kind < 4 ? 32 : 308, 168 + 32 * (kind % 4)}; }

}  // namespace

// --- the timetable board ----------------------------------------------------

namespace timetable {

// Maps a point to a board index, or -1 when it misses the board. The board is 405 pixels wide
// (five 81-pixel days) and 116 tall (four 29-pixel rows), and the index is day-major. For example,
// (260, 360) gives day 85/81 = 1 and slot 39/29 = 1, so index kSlots + 1.
int SlotAt(int x, int y) {
    if (x < 175 || x >= 580 || y < 321 || y >= 437) return -1;
    const int day = (x - 175) / 81, slot = (y - 321) / 29;
    return day < kDays && slot < kSlots ? day * kSlots + slot : -1;
}

// The inverse of SlotAt: the top-left of a cell's picture, inset 3 pixels from the cell's corner.
Point CellPlace(int index) { return {178 + 81 * (index / kSlots), 324 + 29 * (index % kSlots)}; }

// Draws the heading, one label per day above its column and one label per session time beside its
// row.
void DrawFrame(CScreen& page, Surface* surface) {
    page.DrawShadowText(1, platform::gfx::TA_LEFT, surface, platform::LoadString(kSessionsText), 34, 144);
    for (int d = 0; d < kDays; ++d)
        page.DrawShadowText(1, platform::gfx::TA_LEFT, surface, platform::LoadString(kDayTexts + unsigned(d)),
                            212 + 81 * d, 300);
    for (int s = 0; s < kSlots; ++s)
        page.DrawShadowText(1, platform::gfx::TA_LEFT, surface, platform::LoadString(kTimeTexts + unsigned(s)), 98,
                            325 + 29 * s);
}

// Draws each board cell's kind picture, then the dragged picture last so that it lies on top. A
// null table skips the cells, and a null dragged picture draws no drag.
void DrawCells(CScreen& page, Surface* surface, const std::array<int32_t, kCells>* table,
               const std::unique_ptr<Surface>* kinds, int kindCount, Surface* dragged, int dragX, int dragY) {
    for (int i = 0; table && i < kCells; ++i) {
        int kind = (*table)[size_t(i)];
        // A stored kind outside the picture range is drawn as kind 0 and not used as an index.
        if (kind < 0 || kind >= kindCount) kind = 0;
        const platform::win::Point at = CellPlace(i);
        if (kinds[kind]) page.BlitSurfaceKeyedAt(at.x, at.y, kinds[kind].get(), surface);
    }
    if (dragged) page.BlitSurfaceKeyedAt(dragX, dragY, dragged, surface);
}

}  // namespace timetable

// --- the model side ---------------------------------------------------------

CTrainScreen::Condensed CTrainScreen::Condense(const std::array<int32_t, 20>& table) {
    std::array<int, kKinds> count{};
    bool damaged = false;
    for (int32_t kind : table) {
        // An unknown kind is counted as free time (kind 0), so the counts still add up to the 20
        // sessions.
        if (kind < 0 || kind >= kKinds) {
            damaged = true;
            kind = 0;
        }
        ++count[size_t(kind)];
    }
    if (damaged) platform::TraceF("Training: a session of an unknown kind counted as free time\n");
    Condensed c;
    const int team = 2 * (count[1] + count[3] + count[4] + count[5] + count[6] + count[7]);
    c.settings[0] = static_cast<uint8_t>(team);
    c.settings[1] = static_cast<uint8_t>(2 * count[2]);
    const int kinds[6] = {1, 3, 4, 5, 6, 7};
    // With no team sessions the percentages stay 0, which avoids a division by zero.
    for (int i = 0; i < 6; ++i)
        c.settings[size_t(2 + i)] = team ? static_cast<uint8_t>(2 * count[size_t(kinds[i])] * (100.0 / team)) : 0;
    // Hours for the four set-piece kinds, 4 to 7, in that order.
    for (int i = 0; i < 4; ++i) c.setPieceHours[size_t(i)] = static_cast<uint8_t>(2 * count[size_t(4 + i)]);
    return c;
}

std::string CTrainScreen::RatingWord(int rating) {
    // Values outside 0 to 100 are clamped first; for example, 57 gives index 5 and 140 gives index
    // 10.
    return platform::LoadString(kRatingWords[std::clamp(rating, 0, 100) / 10]);
}

CTrainScreen::CTrainScreen() {
    m_bDirectDrawPage = 1;
    SetBackground("gfx\\backgrounds\\36a.bmp");
    SetTitle(platform::LoadString(kTrainingTitle));
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    // Without a world, an employed user and a current club, m_club stays null. Compose then shows
    // only the no-data text, and Press and User do nothing.
    if (!world || !user || !user->IsEmployed() || !world->GetCurrentClub()) return;
    m_club = world->GetCurrentClub();
    const CSoccerSquadTraining* t = m_club->GetSquadTraining();
    m_formation = t ? t->GetSetting(9) : 0;
    // Setting 9 holds the practised formation, and PressTeam writes it. An index past the user's
    // formations falls back to formation 0.
    if (m_formation >= user->GetTacticCount()) {
        platform::TraceF("Training: practised formation %d shown as formation 0\n", m_formation);
        m_formation = 0;
    }
    FillFormations();
    FillGrid();
    // Opens with the first squad slot's shares, but only if that slot holds a player.
    if (PlayerOfSlot(0)) LoadShares(0);
}

CTrainScreen::~CTrainScreen() = default;

PageFactory CTrainScreen::GetPageFactory() const { return &MakeTrainScreen; }

void RegisterTrainScreen() { RegisterPageFactory(PageClass::Train, &MakeTrainScreen); }

// Every tip index gives an empty text and reports success.
bool CTrainScreen::GetToolTipText(int /*index*/, std::string& text) {
    text.clear();
    return true;
}

// Null whenever the page has no club, so each caller's null check also covers the no-club page.
CHumanManager* CTrainScreen::User() const {
    CWorldData* world = GetWorldData();
    return m_club && world ? world->GetCurrentUser() : nullptr;
}

CPlayer* CTrainScreen::PlayerOfSlot(int slot) const {
    if (!m_club || slot < 0 || slot >= kSquadSlots) return nullptr;
    const uint16_t id = m_club->GetPlayerId(slot);
    // kEmptySlot marks an unfilled squad slot.
    return id == kEmptySlot ? nullptr : GetWorldData()->GetPlayer(id);
}

// Rebuilds the grid from the squad, filtered by m_filter: 0 keeps everyone, and f keeps players
// whose position is f - 1. Only the first kMaxRows filtered players get rows. The grid and its bar
// are re-initialised each time, so every call starts from scratch.
void CTrainScreen::FillGrid() {
    m_gridSlots.clear();
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerOfSlot(s); p && (m_filter == 0 || p->GetPosition() == m_filter - 1))
            m_gridSlots.push_back(s);
    const int rows = std::min(static_cast<int>(m_gridSlots.size()), SurfaceTable::kMaxRows);
    m_gridBar.Init(557, 298, 26, 144, rows, 24);
    m_grid.Init(90, 301, 460, 144, 12, rows, 24);
    m_grid.headerTop = 280;
    m_grid.sortable = 0;
    for (int c = 0; c < 12; ++c) {
        m_grid.SetColumn(platform::LoadString(kGridHeads[c]), platform::LoadString(kGridTips[c]), c, 0, kAlignLeft);
        m_grid.columnStart[size_t(c)] = kGridStarts[c];
    }
    m_grid.columns[1].movement = 1;
    for (int r = 0; r < rows; ++r) {
        const CPlayer* p = PlayerOfSlot(m_gridSlots[size_t(r)]);
        const CSoccerPlayer& f = p->Football();
        // Available players are coloured by position (1 to 4); unavailable ones all take colour 5.
        const int colour = p->IsAvailable() ? 1 + std::clamp(p->GetPosition(), 0, 3) : 5;
        // U for a player who has improved, D for one who has declined, and blank otherwise; column
        // 1 is marked for this movement display.
        const std::string moving = f.HasImproved() ? "U" : f.HasDeclined() ? "D" : "";
        const int values[9] = {f.m_Handling, f.m_Tackling, f.m_Passing, f.m_Shooting, f.m_Heading,
                               f.m_Pace,     f.m_Strength, f.m_Fitness, f.m_Energy};
        // The cell is clipped at the column's edge; a long name ends with "." before it.
        SetSurfaceTableCell(m_grid, 0, r, FitPageText(*this, 0, p->GetName(), kGridStarts[1] - kGridStarts[0] - 6),
                            colour);
        SetSurfaceTableCell(m_grid, 1, r, moving, colour);
        SetSurfaceTableCell(m_grid, 2, r, TrainNumber(p->GetKnownAbility(false)), colour);
        for (int k = 0; k < 9; ++k) SetSurfaceTableCell(m_grid, 3 + k, r, TrainNumber(values[k]), colour);
    }
}

// Lists the user's formations with their familiarity text. The first kBuiltIn rows are coloured 0
// and the rest 2. The practised formation is scrolled into view and marked when it falls inside
// the list.
void CTrainScreen::FillFormations() {
    const CHumanManager* user = User();
    const int count = user ? std::min(user->GetTacticCount(), SurfaceTable::kMaxRows) : 0;
    m_formations.Init(26, 164, 249, 161, 2, count, 23);
    m_formations.headerTop = 141;
    m_formations.sortable = 0;
    m_formations.SetColumn(platform::LoadString(48111), platform::LoadString(48112), 0, 0, kAlignLeft);
    m_formations.SetColumn(platform::LoadString(45092), platform::LoadString(48113), 1, 0, kAlignLeft);
    m_formations.columnStart = {0, 188};
    m_formationBar.Init(281, 163, 26, 161, count, 23);
    m_formationBar.ShowItem(m_formation);
    for (int r = 0; r < count; ++r) {
        const CSoccerTactic* t = user->GetTactic(static_cast<uint8_t>(r));
        const int colour = r < CSoccerTacticList::kBuiltIn ? 0 : 2;
        SetSurfaceTableCell(m_formations, 0, r, user->GetTacticName(r), colour);
        SetSurfaceTableCell(m_formations, 1, r, t ? t->GetFamiliarityText() : std::string(), colour);
    }
    m_formations.selected.fill(0);
    if (m_formation < count) m_formations.selected[size_t(m_formation)] = 1;
}

// Loads a player's seven stored shares, and the eighth share is whatever is left of 100, floored
// at 0. For example, stored shares adding up to 90 give share 7 = 10. An empty slot leaves the
// current player unchanged.
void CTrainScreen::LoadShares(int slot) {
    const CPlayer* p = PlayerOfSlot(slot);
    if (!p) return;
    m_currentSlot = slot;
    int sum = 0;
    for (int k = 0; k < 7; ++k) sum += m_shares[size_t(k)] = p->Football().m_Training[size_t(k)];
    m_shares[7] = std::max(0, 100 - sum);
}

void CTrainScreen::WriteShares() {
    CPlayer* p = PlayerOfSlot(m_currentSlot);
    if (!p) return;
    // Only the seven stored shares are written back; the eighth is always derived again in
    // LoadShares.
    for (int k = 0; k < 7; ++k) p->Football().m_Training[size_t(k)] = static_cast<uint8_t>(m_shares[size_t(k)]);
}

void CTrainScreen::WriteTimetable() {
    CHumanManager* user = User();
    if (!user || !m_club) return;
    // Recomputed from the whole board each time, so repeated calls give the same settings.
    const Condensed c = Condense(user->m_TableA);
    if (CSoccerSquadTraining* t = m_club->SquadTraining())
        for (int n = 0; n < 8; ++n) t->SetSetting(n + 1, c.settings[size_t(n)]);
    user->m_TrainLoad = c.setPieceHours;
}

// m_locks holds one bit per locked category, 1 << k, and 0 in unused entries.
bool CTrainScreen::IsLocked(int category) const {
    const int bit = 1 << category;
    return std::find(m_locks.begin(), m_locks.end(), bit) != m_locks.end();
}

// Moves category k by 12 points, or by fewer. An up step is capped so that k plus the other locked
// shares stay within 100; for example, locked = 30 and share = 65 give a step of 5 and a share of
// 70. A down step is capped at the share itself. Locked categories and a missing player are left
// untouched.
void CTrainScreen::ChangeShare(int k, bool up) {
    if (m_currentSlot < 0 || IsLocked(k)) return;
    int locked = 0;
    for (int j = 0; j < kCategories; ++j)
        if (j != k && IsLocked(j)) locked += m_shares[size_t(j)];
    int& share = m_shares[size_t(k)];
    int step = 0;
    if (up) {
        step = share + 12 > 100 - locked ? 100 - locked - share : 12;
        step = std::max(0, step);
        share += step;
    } else {
        step = std::min(12, share);
        share -= step;
    }
    // The step goes back to (or comes from) the other free categories, one
    // point each in category order, pass after pass.
    for (bool changed = true; step > 0 && changed;) {
        changed = false;
        for (int j = 0; j < kCategories && step > 0; ++j) {
            if (j == k || IsLocked(j)) continue;
            int& other = m_shares[size_t(j)];
            if (!up && other < 100) {
                ++other;
                --step;
                changed = true;
            } else if (up && other > 0) {
                --other;
                --step;
                changed = true;
            }
        }
    }
    // Each change is stored on the player at once.
    WriteShares();
}

// Keeps m_locks newest first. Unlocking closes the gap and zeroes the last entry. Locking shifts
// every entry back one place, so the last entry falls off, and puts the new bit in front.
void CTrainScreen::ToggleLock(int k) {
    const int bit = 1 << k;
    auto it = std::find(m_locks.begin(), m_locks.end(), bit);
    if (it != m_locks.end()) {
        // The later entries close up, so the list stays newest first.
        std::copy(it + 1, m_locks.end(), it);
        m_locks.back() = 0;
    } else {
        std::copy_backward(m_locks.begin(), m_locks.end() - 1, m_locks.end());
        m_locks.front() = bit;
    }
    SetLockStates();
}

void CTrainScreen::SetLockStates() {
    // Buttons 16 to 23 are the lock toggles, one per category.
    for (int k = 0; k < kCategories; ++k) m_buttons[size_t(16 + k)].state = IsLocked(k) ? 1 : 0;
}

// --- set-up -----------------------------------------------------------------

void CTrainScreen::Initialise() {
    // The timers are killed first, so calling this again leaves no old timer running.
    BuildScreen(kScreen);
    for (uint32_t* t : {&m_timer, &m_repeatTimer})
        if (*t) KillTimer(*t), *t = 0;
    BuildSurfaces();
    CreateFonts(m_pWork.get());
    // The grid is filled again because name fitting needs the fonts that CreateFonts has just
    // made.
    if (m_club) FillGrid();  // again, its names fitted in the fonts made just now
    BuildButtons();
    // The tick timer only advances tooltips; see OnTimerTick.
    m_timer = StartPageTimer(kTickTimer, kTickMs);
}

Surface* CTrainScreen::Background(int page) {
    // A tab's picture is read when the tab first shows, not all three at
    // the opening.
    static constexpr const char* kBacks[3] = {"gfx\\backgrounds\\36a.bmp", "gfx\\backgrounds\\36b.bmp",
                                              "gfx\\backgrounds\\36c.bmp"};
    std::unique_ptr<Surface>& back = m_pBack[size_t(page)];
    // A tab's picture is loaded once and kept. If loading fails, a blank page-sized surface is
    // used instead, so valid pages 0 to 2 never return null.
    if (!back && (BuildSurfaceFromBitmap(kBacks[page], back) != 0 || !back))
        back = std::make_unique<Surface>(kWidth, kHeight);
    return back.get();
}

void CTrainScreen::BuildSurfaces() {
    // The work surface starts as a copy of the first tab's background; Compose repaints over it
    // each frame.
    CopySurface(Background(0), m_pWork);
    for (int k = 0; k < kKinds; ++k)
        BuildSurfaceFromBitmap(std::string("gfx\\buttons\\") + kTrainKindPictures[k] + ".bmp",
                               m_pKinds[size_t(k)]);
    if (!m_club) return;
    BuildKitSurface(m_pKeeperKit, kKitTiny, kTrainKeeperKit);
    // Ten outfield kits in the home colours. Kit i gets shirt number i + 2 laid on top (kit 0 uses
    // number02.bmp), leaving 1 for the keeper's separate kit.
    for (int i = 0; i < 10; ++i) {
        BuildKitSurface(m_pKits[size_t(i)], kKitTiny, m_club->GetHomeKit());
        char path[64];
        std::snprintf(path, sizeof path, "gfx\\kits\\tinykits\\number%02d.bmp", i + 2);
        std::unique_ptr<Surface> number;
        if (m_pKits[size_t(i)] && BuildSurfaceFromBitmap(path, number) == 0 && number)
            BlitSurfaceKeyedAt(0, 0, number.get(), m_pKits[size_t(i)].get());
    }
    BuildKitSurface(m_pClubKit, kKitFull, m_club->GetHomeKit());
}

void CTrainScreen::BuildButtons() {
    // Pictures are handed out as shared_ptr, so one arrow or radio picture can serve many buttons.
    auto picture = [this](const std::string& path) {
        std::unique_ptr<Surface> s;
        BuildSurfaceFromBitmap(path, s);
        return std::shared_ptr<Surface>(std::move(s));
    };
    const auto left = picture("gfx\\scroll\\leftarrow.bmp"), right = picture("gfx\\scroll\\rightarrow.bmp");
    const auto off = picture("gfx\\match\\surfaces\\radio_off.bmp"), on = picture("gfx\\match\\surfaces\\radio_on.bmp");
    // Buttons are reset before layout so that a second Initialise starts clean.
    for (SurfaceButton& b : m_buttons) b = SurfaceButton{};
    // Buttons 2k and 2k + 1 are category k's down and up arrows, 73 pixels apart, and button 16 +
    // k is its lock. Categories 0 to 3 sit in the left column and 4 to 7 in the right one.
    for (int k = 0; k < kCategories; ++k) {
        const int x = k < 4 ? 180 : 458, y = 159 + 23 * (k % 4);
        for (int up = 0; up < 2; ++up) {
            SurfaceButton& b = m_buttons[size_t(2 * k + up)];
            b.x = x + 73 * up;
            b.y = y;
            b.flags = kSbPicture;
            b.released = b.pressed = up ? right : left;
            b.tip = platform::LoadString(kArrowTips[k][up]);
        }
        SurfaceButton& lock = m_buttons[size_t(16 + k)];
        lock.x = k < 4 ? 282 : 560;
        lock.y = 164 + 23 * (k % 4);
        lock.flags = kSbPicture | kSbToggle;
        lock.released = off;
        lock.pressed = on;
        lock.tip = platform::LoadString(kLockTips[k]);
    }
    // Buttons 24 to 28 are the position filters: three at 33-pixel spacing from y 275, then two
    // more from y 375. The button for the current filter starts pressed.
    for (int f = 0; f < 5; ++f) {
        SurfaceButton& b = m_buttons[size_t(24 + f)];
        b.x = 24;
        b.y = f < 3 ? 275 + 33 * f : 375 + 33 * (f - 3);
        b.flags = kSbPicture;
        b.released = picture(std::string("gfx\\buttons\\") + kTrainFilterPictures[f] + ".bmp");
        b.pressed = picture(std::string("gfx\\buttons\\") + kTrainFilterPictures[f] + "_lo.bmp");
        b.tip = platform::LoadString(kFilterTips[f]);
        b.state = f == m_filter ? 1 : 0;
    }
    SetLockStates();
}

// Releases everything Initialise built. The board is then condensed once more, so the club's
// training settings match the board when the page closes.
void CTrainScreen::Close() {
    for (uint32_t* t : {&m_timer, &m_repeatTimer})
        if (*t) KillTimer(*t), *t = 0;
    DeleteFonts();
    m_pWork.reset();
    for (auto& s : m_pBack) s.reset();
    for (auto& s : m_pKinds) s.reset();
    for (auto& s : m_pKits) s.reset();
    m_pKeeperKit.reset();
    m_pClubKit.reset();
    for (SurfaceButton& b : m_buttons) b.released.reset(), b.pressed.reset();
    WriteTimetable();
    CScreensInfo::Close();
}

// --- drawing ----------------------------------------------------------------

Point CTrainScreen::PitchPlace(int player) const {
    // Places outfield player i by the practised formation: depth (0 to 12) becomes x and width (0
    // to 8) becomes y, on 21 by 20 pixel cells. For example, depth 6 and width 4 give (431, 219);
    // the keeper is drawn at depth 0, width 4.
    const CHumanManager* user = User();
    const CSoccerTactic* t = user ? user->GetTactic(static_cast<uint8_t>(m_formation)) : nullptr;
    if (!t) return {0, 0};
    const int x = std::clamp(int(t->m_Depth[size_t(player)]), 0, 12), y = std::clamp(int(t->m_Width[size_t(player)]), 0, 8);
    return {305 + 21 * x, 139 + 20 * y};
}

void CTrainScreen::OnPaint(const PaintContext& pc) {
    CScreensInfo::OnPaint(pc);
    // Every paint rebuilds the whole frame; no part of the page is redrawn from a cache.
    Redraw();
}

void CTrainScreen::ComposeSchedule() {
    Surface* work = m_pWork.get();
    timetable::DrawFrame(*this, work);
    for (int k = 0; k < kKinds; ++k) {
        const Point at = KindPalettePlace(k);
        if (m_pKinds[size_t(k)]) BlitSurfaceKeyedAt(at.x, at.y, m_pKinds[size_t(k)].get(), work);
        DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kTrainKindTexts[k]),
                       k < 4 ? 130 : 400, 171 + 32 * (k % 4));
    }
    const CHumanManager* user = User();
    // The dragged picture is drawn at the mouse minus the grab offset, so it stays where it was
    // picked up.
    timetable::DrawCells(*this, work, user ? &user->m_TableA : nullptr, m_pKinds.data(), kKinds,
                         m_dragging ? m_pKinds[size_t(m_dragKind)].get() : nullptr, m_mouseX - m_offsetX,
                         m_mouseY - m_offsetY);
}

void CTrainScreen::ComposeIndividual() {
    Surface* work = m_pWork.get();
    for (int k = 0; k < kCategories; ++k) {
        const int y = 162 + 23 * (k % 4);
        DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kCategoryTexts[k]), k < 4 ? 30 : 308, y);
        DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::FormatMessageId(kShareFormat, {m_shares[size_t(k)]}),
                       k < 4 ? 227 : 504, y);
    }
    m_grid.Draw(*this, work, m_gridBar);
    m_gridBar.Draw(*this, work);
    DrawSurfaceButtons(work, m_buttons.data(), kButtons);
}

void CTrainScreen::ComposeTeam() {
    Surface* work = m_pWork.get();
    if (m_pKeeperKit) BlitSurfaceKeyedAt(305, 219, m_pKeeperKit.get(), work);
    for (int i = 0; i < 10; ++i) {
        const Point at = PitchPlace(i);
        if (m_pKits[size_t(i)]) BlitSurfaceKeyedAt(at.x, at.y, m_pKits[size_t(i)].get(), work);
    }
    m_formations.Draw(*this, work, m_formationBar);
    m_formationBar.Draw(*this, work);
    const CHumanManager* user = User();
    for (int k = 0; k < 4; ++k) {
        DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kSetPieceTexts[k]), 40, 353 + 23 * k);
        if (user) {
            // m_TrainLevel holds one rating per set-piece kind, turned into words through
            // RatingWord.
            const int rating = user->m_TrainLevel[size_t(k)];
            DrawShadowText(1, platform::gfx::TA_LEFT, work, RatingWord(rating), 504, 353 + 23 * k);
        }
    }
}

// Copying the tab's background over the whole work surface wipes the last frame first. The tooltip
// is drawn last so that it covers everything else.
void CTrainScreen::Compose() {
    Surface* work = m_pWork.get();
    if (!work || m_page < 0 || m_page >= 3) return;
    Surface* back = Background(m_page);
    CopySurfaceRect(0, 0, kWidth, kHeight, back, work);
    DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(kTrainingTitle), 32, 22);
    if (!m_club) {
        DrawShadowText(2, platform::gfx::TA_CENTER, work, platform::LoadString(kTrainNoData), 300,
                       220);
        return;
    }
    DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(kTabs[m_page]), 32, 61);
    if (m_pClubKit) BlitSurfaceKeyed(524, 31, 48, 48, m_pClubKit.get(), work);
    for (int i = 0; i < 3; ++i) {
        // The current tab's label is drawn white and the others mid-grey.
        const int c = i == m_page ? 255 : 128;
        DrawColourText(1, platform::gfx::TA_CENTER, work, platform::LoadString(kTabs[i]), kTabX[i], 112, c, c, c);
    }
    switch (m_page) {
        case kSchedule: ComposeSchedule(); break;
        case kIndividual: ComposeIndividual(); break;
        // Any tab other than schedule and individual falls to the team tab.
        default: ComposeTeam(); break;
    }
    DrawToolTip(work);
}

void CTrainScreen::Redraw() {
    // Does nothing after Close has reset the work surface, or once the page is no longer alive.
    if (!m_pWork || !IsAlive()) return;
    Compose();
    BlitSurfaceToScreen(m_pWork.get(), 0, 0);
}

// --- the mouse --------------------------------------------------------------

void CTrainScreen::OnLButtonDown(uint32_t /*flags*/, Point pt) { Press(pt, false); }

void CTrainScreen::OnLButtonDblClk(uint32_t /*flags*/, Point pt) { Press(pt, true); }

void CTrainScreen::Press(Point pt, bool doubleClick) {
    // The point is kept so that the repeat timer can re-press at the same place.
    m_mouseX = pt.x;
    m_mouseY = pt.y;
    // The mouse is captured so that the button-up still reaches this page when it is released
    // outside.
    Ui::Get().SetCapture(this);
    if (!m_club) return;
    // m_pressPage records the tab the press began on. OnMouseMove scrolls the grid only for drags
    // that started on the individual tab.
    m_pressPage = m_page;
    // The tab strip covers the whole width; a press there only switches tabs.
    if (pt.y >= 110 && pt.y <= 132 && pt.x >= 14 && pt.x <= 585) {
        m_page = pt.x <= 201 ? kSchedule : pt.x <= 393 ? kIndividual : kTeam;
        m_pressPage = m_page;
        Redraw();
        return;
    }
    switch (m_page) {
        case kSchedule: PressSchedule(pt); break;
        case kIndividual: PressIndividual(pt, doubleClick); break;
        default: PressTeam(pt, doubleClick); break;
    }
    Redraw();
}

// A press on a palette picture starts a drag of that kind and remembers the grab offset inside the
// picture. A press anywhere else does nothing.
void CTrainScreen::PressSchedule(Point pt) {
    for (int k = 0; k < kKinds; ++k) {
        const Point at = KindPalettePlace(k);
        if (pt.x < at.x || pt.x >= at.x + timetable::kPictureW || pt.y < at.y || pt.y >= at.y + timetable::kPictureH)
            continue;
        m_dragging = 1;
        m_dragKind = k;
        m_offsetX = pt.x - at.x;
        m_offsetY = pt.y - at.y;
        return;
    }
}

void CTrainScreen::PressIndividual(Point pt, bool doubleClick) {
    // The scroll bar comes first. A click result of 1 starts repeat kind 2, unless a repeat is
    // already running.
    if (m_gridBar.HitTest(pt.x, pt.y) >= 0) {
        if (m_gridBar.OnClick(pt.x, pt.y) == 1 && !m_repeatTimer) {
            m_repeatKind = 2;
            m_repeatTimer = SetTimer(kRepeatTimer, kRepeatMs);
        }
        return;
    }
    if (m_grid.OnClick(m_gridBar, pt.x, pt.y, 0, 0) == 1) {
        // Turns the click height into a row index through the bar's scroll position.
        const int row = m_gridBar.position + (pt.y - m_grid.bodyTop) / m_grid.rowHeight;
        if (row < 0 || row >= static_cast<int>(m_gridSlots.size())) return;
        const int slot = m_gridSlots[size_t(row)];
        CPlayer* p = PlayerOfSlot(slot);
        if (doubleClick) {
            if (auto* manager = dynamic_cast<CScreenManager*>(Parent()); manager && p) {
                // Capture is released before the person page opens, since this page stops taking
                // input.
                Ui::Get().ReleaseCapture();
                manager->OpenPersonPage(reinterpret_cast<intptr_t>(p), 0);
            }
            return;
        }
        // Injured or suspended players keep their shares as they are.
        if (p && p->IsAvailable()) LoadShares(slot);
        return;
    }
    // Held share arrows repeat through kind 3; lock and filter presses act once, because a repeat
    // only acts on arrows.
    if (PressButton(pt, false)) {
        m_repeatKind = 3;
        if (!m_repeatTimer) m_repeatTimer = SetTimer(kRepeatTimer, kRepeatMs);
    }
}

// One button at the point; on a repeat only the arrow first pressed acts.
bool CTrainScreen::PressButton(Point pt, bool repeat) {
    for (int i = 0; i < kButtons; ++i) {
        const SurfaceButton& b = m_buttons[size_t(i)];
        // Hit sizes come from the button's picture. Without one, they fall back to 14 for arrows,
        // 16 for locks and 64 by 30 for filters.
        const int w = b.released ? b.released->Width() : (i < 16 ? 14 : i < 24 ? 16 : 64);
        const int h = b.released ? b.released->Height() : (i < 16 ? 14 : i < 24 ? 16 : 30);
        if (!Rect::XYWH(b.x, b.y, w, h).Contains(pt)) continue;
        // A repeat acts only while the pointer is still over the same arrow that was first
        // pressed. Locks and filters never repeat.
        if (repeat && (i >= 16 || i != m_repeatButton)) return false;
        if (!repeat) PlaySample(kSampleButtonPress, 0);
        m_repeatButton = i;
        if (i < 16) {
            // An even index moves category i / 2 down and an odd index moves it up; for example,
            // button 5 raises category 2.
            ChangeShare(i / 2, i % 2 == 1);
        } else if (i < 24) {
            ToggleLock(i - 16);
        } else if (i - 24 != m_filter) {
            m_filter = i - 24;
            for (int f = 0; f < 5; ++f) m_buttons[size_t(24 + f)].state = f == m_filter ? 1 : 0;
            FillGrid();
            m_grid.selected.fill(0);
            // An empty list keeps the player shown.
            if (!m_gridSlots.empty()) {
                m_grid.selected[0] = 1;
                LoadShares(m_gridSlots[0]);
            }
        }
        return true;
    }
    return false;
}

void CTrainScreen::PressTeam(Point pt, bool doubleClick) {
    // The scroll bar comes first, and repeat kind 1 is used for the formation list's arrows.
    if (m_formationBar.HitTest(pt.x, pt.y) >= 0) {
        if (m_formationBar.OnClick(pt.x, pt.y) == 1 && !m_repeatTimer) {
            m_repeatKind = 1;
            m_repeatTimer = SetTimer(kRepeatTimer, kRepeatMs);
        }
        return;
    }
    if (m_formations.OnClick(m_formationBar, pt.x, pt.y, 0, 0) != 1) return;
    const int row = m_formationBar.position + (pt.y - m_formations.bodyTop) / m_formations.rowHeight;
    if (row < 0 || row >= m_formations.rowCount) return;
    // A double click on a formation's name opens the tactics editor as page kScreen, added to the
    // page history.
    if (doubleClick && m_formations.ColumnAt(pt.x) == 0) {
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) {
            Ui::Get().ReleaseCapture();
            g_nScreenId = CTactScreen::kScreen;
            manager->SetScreen(new CTactScreen(), {.addToHistory = true, .enableToolBar = true});
        }
        return;
    }
    // A single click makes the row the practised formation and stores it as training setting 9,
    // which the constructor reads back.
    m_formation = row;
    if (CSoccerSquadTraining* t = m_club->SquadTraining()) t->SetSetting(9, static_cast<uint8_t>(row));
}

void CTrainScreen::OnMouseMove(uint32_t flags, Point pt) {
    m_mouseX = pt.x;
    m_mouseY = pt.y;
    if (!m_club) {
        CScreensInfo::OnMouseMove(flags, pt);
        return;
    }
    if (m_dragging) {
        // While dragging, the picture's top-left is held within x 23 to 512 and y 164 to 425, and
        // the mouse is stored with the offset added back. For example, offset 10 and x = 600 give
        // 512 + 10 = 522.
        m_mouseX = std::clamp(pt.x - m_offsetX, 23, 512) + m_offsetX;
        m_mouseY = std::clamp(pt.y - m_offsetY, 164, 425) + m_offsetY;
        Redraw();
        return;
    }
    if (m_pressPage == kIndividual && m_page == kIndividual && m_gridBar.OnDrag(pt.x, pt.y)) {
        Redraw();
    } else if (m_page == kTeam && m_formationBar.OnDrag(pt.x, pt.y)) {
        Redraw();
    } else if (m_page == kIndividual) {
        // Column-header tips take precedence; button hover tips are tried only when no header is
        // under the pointer.
        if (!TrackSurfaceTableHeaderTip(m_grid, pt.x, pt.y, 100)) HoverSurfaceButtons(m_buttons.data(), kButtons, pt.x, pt.y, 200);
    } else if (m_page == kTeam) {
        TrackSurfaceTableHeaderTip(m_formations, pt.x, pt.y, 300);
    }
    TrackToolTip(pt.x, pt.y);
    CScreensInfo::OnMouseMove(flags, pt);
}

void CTrainScreen::OnLButtonUp(uint32_t /*flags*/, Point pt) {
    if (Ui::Get().GetCapture() == this) Ui::Get().ReleaseCapture();
    // Any button-up ends the repeat and forgets the repeated button.
    if (m_repeatTimer) KillTimer(m_repeatTimer), m_repeatTimer = 0;
    m_repeatKind = 0;
    m_repeatButton = -1;
    if (!m_club) return;
    if (m_dragging) {
        m_dragging = 0;
        // A drop over a board cell writes that kind into the cell and condenses the board at once.
        // A drop anywhere else throws the dragged session away.
        const int index = timetable::SlotAt(pt.x, pt.y);
        CHumanManager* user = User();
        if (index >= 0 && user) {
            user->m_TableA[size_t(index)] = m_dragKind;
            WriteTimetable();
        }
    }
    m_gridBar.EndDrag();
    m_formationBar.EndDrag();
    Redraw();
}

void CTrainScreen::OnRButtonDown(uint32_t flags, Point pt) {
    // No menu is shown while the left button is held, for example during a drag.
    if (!(flags & MK_LBUTTON)) ShowContextMenu(kScreen, pt.x, pt.y, 0);
    CScreensInfo::OnRButtonDown(flags, pt);
}

void CTrainScreen::OnTimerTick(uint32_t id) {
    if (id == kTickTimer) {
        if (StepToolTip()) Redraw();
        return;
    }
    if (id == kRepeatTimer) {
        bool changed = false;
        // The bars repeat only while one of their arrows stays pressed. Kind 3 goes through
        // PressButton in repeat mode, which also checks that the pointer is still on the same
        // arrow.
        if (m_repeatKind == 1 && (m_formationBar.upPressed || m_formationBar.downPressed))
            changed = m_formationBar.OnClick(m_mouseX, m_mouseY) == 1;
        else if (m_repeatKind == 2 && (m_gridBar.upPressed || m_gridBar.downPressed))
            changed = m_gridBar.OnClick(m_mouseX, m_mouseY) == 1;
        else if (m_repeatKind == 3)
            changed = PressButton({m_mouseX, m_mouseY}, true);
        if (changed) Redraw();
        return;
    }
    // Timers other than the two this page starts go to the base page.
    CScreensInfo::OnTimerTick(id);
}
