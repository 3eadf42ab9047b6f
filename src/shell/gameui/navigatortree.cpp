/*
 * Paints the navigator panel in one of three modes: the league table of the user's current
 * division, his club's card, or the card with today's match. Table rows come from a per-day,
 * per-division cache when RefreshTable(1) has built one for the division being drawn. Otherwise
 * they come from a fresh ordering of the clubs. Each paint records the rows, division and clubs it
 * drew, which DrawPanel clears first, for the getters to report.
 */
#include "shell/gameui/navigatortree.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixtureinfo.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"

using namespace platform::win;
using platform::gfx::Canvas;

namespace {

// Colours are in 0x00BBGGRR order, so 0x00FFFF is yellow and 0xFF0000 is blue.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr int kTodayY = 424;
// The table's club names start at kNameLeft; the games played end at kPlayedRight.
constexpr int kNameLeft = 37, kPlayedRight = 142;

// The current user's manager, or null.
CManager* UserManager(CWorldData* w) {
    CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
    if (!user || user->GetManagerIndex() < 0) return nullptr;
    return w->GetManager(user->GetManagerIndex());
}

// A negative index names a non-league club: -1 is non-league club 0 and -3 is club 2. An unknown
// club gives an empty name.
std::string ClubName(CWorldData* w, int index) {
    if (index >= 0) {
        CClub* c = w->GetClub(index);
        return c ? std::string(c->GetName()) : std::string();
    }
    CNonLeagueClub* n = w->GetNonLeagueClub(-index - 1);
    return n ? std::string(n->GetName()) : std::string();
}

// The opponent of the manager's club today, found by club index so that a
// namesake is never taken for his own club; empty when he does not play.
bool OpponentToday(CWorldData* w, CManager* m, std::string& out) {
    CFixtureInfo info;
    if (!m || !m->FindMatchOn(w->GetMatchDay(), info)) return false;
    // Whichever side is not his club is the opponent; the result is true even when that name comes
    // out empty.
    out = ClubName(w, info.home != m->GetClubIndex() ? info.home : info.away);
    return true;
}

// The division's clubs in table order.
std::vector<int> ClubsByPosition(CWorldData* w, const CDivision* d) {
    // For each position 0, 1, ... the division's run of club indexes is scanned for the club
    // holding it. A position that no club holds is skipped, and a shared position lists only the
    // lowest index, so the list can be shorter than the club count.
    std::vector<int> out;
    for (int p = 0; p < d->GetClubCount(); ++p)
        for (int k = 0; k < d->GetClubCount(); ++k) {
            const int index = d->GetFirstClub() + k;
            const CClub* c = w->GetClub(index);
            if (c && c->GetTablePosition() == p) {
                out.push_back(index);
                break;
            }
        }
    return out;
}

}  // namespace

bool TodaysOpponent(std::string& out) {
    CWorldData* w = GetWorldData();
    return w && OpponentToday(w, UserManager(w), out);
}

// Rows are 15 pixels apart, or 14 for divisions of more than 24 clubs: row 3 starts at 99 with 20
// clubs and at 96 with 30.
int CNavigatorTree::TableRowTop(int row, int clubs) { return 54 + row * (clubs > 24 ? 14 : 15); }

// Mode 1 builds the cache for today's division. Any other mode clears and invalidates it, but only
// once the day or division has moved on, and it leaves the stored day and division unchanged.
void CNavigatorTree::RefreshTable(int mode) {
    CWorldData* w = GetWorldData();
    if (!w || !w->HasHumanManager()) return;
    CDivision* d = w->GetCurrentDivision();
    if (!d) return;
    const int today = w->GetMatchTime().GetDays();
    // A cache built for another day, or for another division (a second
    // manager took the desk), is rebuilt, however valid.
    if (m_nCacheDay == today && m_pCacheDivision == d && (mode != 1 || m_bCacheValid)) return;
    m_bCacheValid = mode == 1 ? 1 : 0;
    m_Cache.fill({});
    if (mode != 1) return;
    m_nCacheDay = today;
    m_pCacheDivision = d;
    // Counts only real rebuilds, for GetTableCacheBuilds.
    ++m_nCacheBuilds;
    const std::vector<int> order = ClubsByPosition(w, d);
    // At most kTableRows clubs are kept; unused rows keep club -1 from the fill.
    for (size_t p = 0; p < order.size() && p < m_Cache.size(); ++p) {
        const CClub* c = w->GetClub(order[p]);
        m_Cache[p] = {c->GetName(), c->LeagueRow().GetPlayed(), c->GetPoints(), order[p]};
    }
}

// A negative height asks for that character height in pixels. At 120 dpi, 8 points becomes 6, and
// 6 * 120 / 72 gives a height of -10.
platform::gfx::FontRef CNavigatorTree::PanelFont(bool bold, int points) {
    if (platform::gfx::kLogPixelsY == 120) points -= 2;
    return platform::gfx::Font::Create("Arial Narrow", platform::gfx::MulDiv(points, -platform::gfx::kLogPixelsY, 72),
                                       bold ? 700 : 400);
}

void CNavigatorTree::PanelText(Canvas& dc, const platform::gfx::FontRef& font, uint32_t colour, unsigned align,
                               int x, int y, const std::string& text) {
    dc.SelectFont(font);
    dc.SetBkMode(platform::gfx::TRANSPARENT);
    dc.SetTextColor(colour);
    dc.SetTextAlign(align | platform::gfx::TA_TOP);
    dc.TextOut(x, y, text);
    // Alignment is restored to left and top so the next caller starts from the default.
    dc.SetTextAlign(platform::gfx::TA_LEFT | platform::gfx::TA_TOP);
}

void CNavigatorTree::DrawPanel(Canvas& dc) {
    // Cleared first, so a mode that draws no table leaves the record empty.
    m_nPanelRows = 0;
    m_pPanelDivision = nullptr;
    m_PanelClubs.clear();
    switch (GetPanelMode()) {
        case 1: DrawTable(dc); break;
        case 2: DrawClubCard(dc, false); break;
        case 3: DrawClubCard(dc, true); break;
        default: break;
    }
}

void CNavigatorTree::DrawTable(Canvas& dc) {
    CWorldData* w = GetWorldData();
    if (!w) return;
    const auto key = platform::gfx::kKeyColourRef;
    GetTableBack().DrawTransparent(dc, 9, 9, key);
    const int mid = GetBuffer().Width() / 2;
    CManager* m = UserManager(w);
    CDivision* d = m ? w->GetCurrentDivision() : nullptr;
    if (!m || !d) {
        const auto bold = PanelFont(true, 9);
        PanelText(dc, bold, kYellow, platform::gfx::TA_CENTER, mid, 20, platform::LoadString(21534));
        PanelText(dc, bold, kYellow, platform::gfx::TA_CENTER, mid, 40, platform::LoadString(424));
        return;
    }
    // The flag of the country the table is for, loaded again when that changes.
    if (CCountry* country = w->GetCurrentCountry()) {
        const std::string code = country->GetThirdName();
        if (code != m_strFlagLoaded) {
            // The code is recorded after the load is tried, so the flag is not reloaded on every
            // paint.
            m_Flag.Load("gfx\\tree\\flags\\" + code + ".bmp");
            m_strFlagLoaded = code;
        }
    }
    const auto bold8 = PanelFont(true, 8), regular8 = PanelFont(false, 8);
    m_pPanelDivision = d;
    PanelText(dc, bold8, kWhite, platform::gfx::TA_LEFT, 44, 19, d->GetName());
    m_Flag.DrawTransparent(dc, 21, 21, key);
    PanelText(dc, regular8, kWhite, platform::gfx::TA_LEFT, 39, 36, platform::LoadString(606));
    PanelText(dc, regular8, kWhite, platform::gfx::TA_CENTER, 134, 36, platform::LoadString(607));
    PanelText(dc, regular8, kWhite, platform::gfx::TA_CENTER, 157, 36, platform::LoadString(608));
    const CClub* first = w->GetClub(d->GetFirstClub());
    const CClub* second = w->GetClub(d->GetFirstClub() + 1);
    // When the division's first two clubs share a table position, a single message stands in for
    // all the rows.
    if (first && second && first->GetTablePosition() == second->GetTablePosition()) {
        PanelText(dc, regular8, kWhite, platform::gfx::TA_CENTER, mid, 80, platform::LoadString(424));
    } else {
        std::vector<TableRow> rows;
        // The rows are the heading's division's, whatever the cache holds.
        if (m_bCacheValid && m_pCacheDivision == d) {
            for (const TableRow& r : m_Cache)
                if (r.club >= 0) rows.push_back(r);
        } else {
            for (int index : ClubsByPosition(w, d)) {
                const CClub* c = w->GetClub(index);
                rows.push_back({c->GetName(), c->LeagueRow().GetPlayed(), c->GetPoints(), index});
            }
        }
        // A name stops a blank short of the widest figure under Pld.
        int widest = regular8->Measure("00");
        for (const TableRow& r : rows) widest = std::max(widest, regular8->Measure(platform::StrPrintf("%d", r.played)));
        // For example, with the widest figure at 10 pixels and a space at 3, names get 142 - 10 -
        // 3 - 37 = 92 pixels before being cut.
        const int nameRoom = kPlayedRight - widest - regular8->Measure(" ") - kNameLeft;
        for (size_t p = 0; p < rows.size(); ++p) {
            const int y = TableRowTop(static_cast<int>(p), d->GetClubCount());
            // With 30 clubs, rows 0..25 fit (row 25 ends at 419) and row 26 would end at 433, so
            // 26 are drawn; 24 clubs spaced 15 apart all fit.
            if (y + 15 > kTodayY) break;
            GetTableRow().DrawTransparent(dc, 13, y + 2, key);
            ++m_nPanelRows;
            m_PanelClubs.push_back(rows[p].club);
            const CClub* c = w->GetClub(rows[p].club);
            // Clubs run by a human are drawn in yellow; the number drawn is the row's place, not
            // the club's stored position.
            const uint32_t colour = c && c->IsHumanManaged() ? kYellow : kWhite;
            PanelText(dc, regular8, colour, platform::gfx::TA_RIGHT, 30, y, platform::StrPrintf("%d", int(p) + 1));
            PanelText(dc, regular8, colour, platform::gfx::TA_LEFT, kNameLeft, y, CutWithDot(regular8, rows[p].name, nameRoom));
            PanelText(dc, regular8, colour, platform::gfx::TA_RIGHT, kPlayedRight, y,
                      platform::StrPrintf("%d", rows[p].played));
            PanelText(dc, regular8, colour, platform::gfx::TA_RIGHT, 167, y, platform::StrPrintf("%d", rows[p].points));
        }
    }
    PanelText(dc, regular8, kWhite, platform::gfx::TA_LEFT, 23, kTodayY, platform::LoadString(601));
    std::string opponent;
    // With no match today, the fallback string takes the opponent's place.
    if (!OpponentToday(w, m, opponent)) opponent = platform::LoadString(599);
    PanelText(dc, regular8, kYellow, platform::gfx::TA_LEFT, 23, kTodayY + 16, opponent);
}

// Draws only for a user manager with a current club; withMatch adds today's date and opponent, or
// the no-match text.
void CNavigatorTree::DrawClubCard(Canvas& dc, bool withMatch) {
    CWorldData* w = GetWorldData();
    CManager* m = w ? UserManager(w) : nullptr;
    CClub* club = m ? w->GetCurrentClub() : nullptr;
    if (!club) return;
    const int mid = GetBuffer().Width() / 2;
    const auto bold = PanelFont(true, 9);
    PanelText(dc, bold, kBlue, platform::gfx::TA_CENTER, mid, 10, club->GetName());
    PanelText(dc, bold, kWhite, platform::gfx::TA_CENTER, mid, 30, club->GetManagerNameOrNone());
    if (!withMatch) return;
    std::string opponent;
    if (OpponentToday(w, m, opponent)) {
        std::string date;
        w->GetMatchTime().GetDateText(date);
        PanelText(dc, bold, kYellow, platform::gfx::TA_CENTER, mid, 90, date);
        PanelText(dc, bold, kWhite, platform::gfx::TA_CENTER, mid, 130, opponent);
    } else {
        PanelText(dc, bold, kYellow, platform::gfx::TA_CENTER, mid, 90, platform::LoadString(599));
    }
}
