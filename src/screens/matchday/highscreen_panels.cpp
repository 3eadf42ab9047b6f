// The match page's panels: the score panel with the clock and the run
// buttons, the control strip, the clip frame, both players panels and the
// performance panel. Each paints only when its dirty flag is set and the
// enlarged clip view is off.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/gfx/canvas.h"
#include "platform/stringtable.h"
#include "screens/matchday/highscreen.h"
#include "screens/matchday/highscreen_texts.h"
#include "shell/faces/kitcolours.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/match/matchplayer.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"

using platform::LoadString;
using platform::gfx::Surface;
using platform::gfx::TA_CENTER;
using platform::gfx::TA_LEFT;
using platform::gfx::TA_RIGHT;
using namespace highscreen;

namespace {

std::string HsNumber(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

// Nine edges bound the strip's eight sections. Section i spans kHsStripEdges[i] to kHsStripEdges[i
// + 1], so section 3 covers x 139 to 183.
constexpr int kHsStripEdges[9] = {0, 49, 94, 139, 183, 229, 274, 318, 365};

}  // namespace

// Uses the displayed score rather than the fixture's. In a second-leg tie the first-leg goals come
// first in brackets, as in "(2) 1".
std::string CHighScreen::DisplayedScoreText(int side) const {
    const int goals = m_nDisplayedScore[static_cast<size_t>(side & 1)];
    if (!m_pMatchPlay || !m_pMatchPlay->IsSecondLegTie()) return HsNumber(goals);
    char text[32];
    std::snprintf(text, sizeof text, "(%d) %d", m_pMatchPlay->GetFirstLegGoals(side), goals);
    return text;
}

// Sets the banner lines to home name, home score, away name and away score, in that order.
void CHighScreen::FillEnlargedViewLines() {
    if (!m_pMatchPlay) return;
    m_strBanner = {m_pMatchPlay->GetHomeTeamName(), DisplayedScoreText(0), m_pMatchPlay->GetAwayTeamName(),
                   DisplayedScoreText(1)};
}

void CHighScreen::DrawNameInRoom(int font, int smaller, unsigned align, Surface* s, const std::string& name, int x,
                                 int y, int room) {
    // When a font is missing or the name fits, the big font is used. Otherwise the name is cut
    // with a dot to fit room in the smaller font. It is moved down by half the height difference
    // so both fonts share a middle; heights 20 and 14 move it 3 pixels.
    const platform::gfx::FontRef big = GetPageFont(font), small = GetPageFont(smaller);
    if (!big || !small || big->Measure(name) <= room) {
        DrawShadowText(font, align, s, name, x, y);
        return;
    }
    DrawShadowText(smaller, align, s, CutWithDot(small, name, room), x,
                   y + (big->Metrics().height - small->Metrics().height) / 2);
}

void CHighScreen::DrawGroundName(Surface* s, const std::string& competition) {
    const std::string& ground = m_pMatchPlay->GetFixtureTitle();
    const platform::gfx::FontRef font = GetPageFont(1);
    // A ground name that ends before kScoreBandEnd starts at kGroundX.
    if (!font || kGroundX + font->Measure(ground) <= kScoreBandEnd) {
        DrawShadowText(1, TA_LEFT, s, ground, kGroundX, 14);
        return;
    }
    // A longer name ends at the band's end, reaching left as far as the
    // competition's title leaves room, so that it shows whole.
    const int start = std::min(kGroundX, 74 + font->Measure(competition) + 12);
    DrawNameInRoom(1, 3, TA_RIGHT, s, ground, kScoreBandEnd, 14, kScoreBandEnd - start);
}

// Returns a font index and text. Font 3 is used if the line fits, font 1 if that fits. Otherwise
// font 1 is used with the name cut and a dot kept before the minute.
std::pair<int, std::string> CHighScreen::FitEventLine(const std::string& line, int room) const {
    const platform::gfx::FontRef normal = GetPageFont(3), narrow = GetPageFont(1);
    if (!normal || !narrow || normal->Measure(line) <= room) return {3, line};
    if (narrow->Measure(line) <= room) return {1, line};
    // The minute starts at the last space before a digit or "(digit": the
    // name before it may hold spaces, the minute and its mark never do.
    size_t tail = std::string::npos;
    // Scans from the end for the space before the minute, skipping a space in last position.
    for (size_t i = line.size(); i-- > 0;) {
        if (line[i] != ' ' || i + 1 >= line.size()) continue;
        const char next = line[i + 1], after = i + 2 < line.size() ? line[i + 2] : '\0';
        if (std::isdigit(static_cast<unsigned char>(next)) ||
            (next == '(' && std::isdigit(static_cast<unsigned char>(after)))) {
            tail = i;
            break;
        }
    }
    // With no minute found, the whole line is the name and the mark is empty.
    if (tail == std::string::npos) tail = line.size();
    const std::string mark = line.substr(tail);
    // Characters come off the name's end until name, dot and mark fit, then trailing spaces go, so
    // "Goalscorer 23" might become "Goalsc. 23". If the name empties, only the mark is returned.
    std::string name = line.substr(0, tail);
    while (!name.empty() && narrow->Measure(name + "." + mark) > room) name.pop_back();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return {1, name.empty() ? mark : name + "." + mark};
}

void CHighScreen::PaintScorePanel(bool blit) {
    if (!m_pScore || !m_pMatchPlay) return;
    const std::string scores[2] = {DisplayedScoreText(0), DisplayedScoreText(1)};
    // In the enlarged view each call only refreshes the banner lines and leaves the dirty flag
    // set, so the panel paints once the view closes.
    if (m_bEnlargedView) {
        FillEnlargedViewLines();
        return;
    }
    if (!m_bDirty[kScorePanel]) return;
    Surface* s = m_pScore.get();
    if (m_pScoreBack) BlitSurfaceToSurface(0, 0, m_pScoreBack.get(), s);
    // A paused match shows the play picture and a running one shows pause. A match that is neither
    // running nor paused shows the dark pause picture.
    Surface* run = m_bPaused ? m_pPlay.get() : (m_bRunning ? m_pPause.get() : m_pPauseDark.get());
    if (run) BlitSurfaceKeyedAt(0, 70, run, s);
    if (Surface* exit = m_bSkipAsked ? m_pExitDark.get() : m_pExit.get()) BlitSurfaceKeyedAt(0, 123, exit, s);
    std::string competition;
    m_pMatchPlay->GetCompetitionTitle(competition);
    DrawShadowText(1, TA_LEFT, s, competition, 74, 14);
    DrawGroundName(s, competition);
    DrawShadowText(4, TA_CENTER, s, HsNumber(m_nMinute), 46, 11);
    if (m_bExtraTimeShown) DrawShadowText(3, TA_LEFT, s, LoadString(hstext::kExtraTime), 9, 16);
    // The names end short of the widest score, "(9) 10".
    DrawNameInRoom(4, 1, TA_LEFT, s, m_pMatchPlay->GetHomeTeamName(), 120, 38, 226);
    DrawNameInRoom(4, 1, TA_LEFT, s, m_pMatchPlay->GetAwayTeamName(), 120, 71, 226);
    DrawShadowText(4, TA_RIGHT, s, scores[0], 396, 38);
    DrawShadowText(4, TA_RIGHT, s, scores[1], 396, 71);
    DrawShadowText(1, TA_LEFT, s, LoadString(hstext::kLatestScore), 74, 198);
    // The latest scores text is left off while m_nHalfTimeHandled is 1 and once the match is
    // finished.
    if (m_nHalfTimeHandled != 1 && m_nFinished == 0) {
        const std::string latest = m_pMatchPlay->GetLatestScoresText();
        if (!latest.empty()) DrawShadowText(1, TA_LEFT, s, latest, 154, 198);
    }
    // The small kits are keyed at x 74 in 24-pixel boxes beside each name row, at y 37 and 70.
    for (int side = 0; side < 2; ++side)
        if (Surface* kit = m_pSmallKit[static_cast<size_t>(side)].get())
            BlitSurfaceKeyed(74, side == 0 ? 37 : 70, 24, 24, kit, s);
    if (!m_bCommentaryHidden) DrawWrappedShadowText(1, TA_LEFT, s, m_strCaption, 80, 114, 340, 64);
    if (m_nTipPanel == kScorePanel) DrawToolTip(s);
    if (blit) BlitSurfaceToScreen(s, 0, 0);
    m_bDirty[kScorePanel] = 0;
}

void CHighScreen::PaintControlStrip(bool blit) {
    if (!m_pStrip || m_bEnlargedView || !m_bDirty[kStrip]) return;
    Surface* s = m_pStrip.get();
    if (m_pStripUnlit) BlitSurfaceToSurface(0, 0, m_pStripUnlit.get(), s);
    // Clamped to 0..7 so that section + 1 stays inside the nine edges.
    const int section = std::clamp(m_nSection, 0, 7);
    // Only the chosen section is copied from the lit picture over the unlit one.
    if (m_pStripLit)
        CopySurfaceRectTo(kHsStripEdges[section], 0, kHsStripEdges[section + 1] - kHsStripEdges[section], 59,
                          m_pStripLit.get(), kHsStripEdges[section], 0, s);
    // The section names, when the strip's pictures do not carry them.
    for (int i = 0; i < 8 && !m_bStripPictures; ++i) {
        const int mid = (kHsStripEdges[i] + kHsStripEdges[i + 1]) / 2;
        // The chosen section's name gets blue 0, so it shows yellow while the others are white.
        DrawClippedText(kHsStripEdges[i + 1] - kHsStripEdges[i] + 2, 3, TA_CENTER, s,
                        LoadString(hstext::kSections + static_cast<unsigned>(i)), mid, 20, 255, 255,
                        i == section ? 0 : 255);
    }
    if (m_nTipPanel == kStrip) DrawToolTip(s);
    if (blit) BlitSurfaceToScreen(s, 210, 493);
    m_bDirty[kStrip] = 0;
}

void CHighScreen::PaintClipFrame(bool blit) {
    if (!m_bClipFrameDirty || m_bEnlargedView) return;
    // The surface is blitted here only when asked; Redraw passes false and blits it itself. The
    // flag clears either way.
    if (blit && m_pClipFrame) BlitSurfaceToScreen(m_pClipFrame.get(), 440, 0);
    m_bClipFrameDirty = 0;
}

void CHighScreen::PaintPlayersPanel(int side, bool blit) {
    const size_t sd = static_cast<size_t>(side & 1);
    const int panel = side == 0 ? kHomePanel : kAwayPanel;
    Surface* s = m_pPanel[sd].get();
    if (!s || m_bEnlargedView || !m_bDirty[static_cast<size_t>(panel)]) return;
    const CClub* club = SideClub(side);
    const CSoccerMatchPlayerList* squad = m_pMatchPlay->GetSquad(side);
    const bool home = side == 0;
    // Panel view 0 is the squad list; any other view shows one player's card.
    if (m_nPanelView[sd] == 0) {
        if (m_pPanelBack[sd]) BlitSurfaceToSurface(0, 0, m_pPanelBack[sd].get(), s);
        DrawNameInRoom(1, 3, TA_LEFT, s, home ? m_pMatchPlay->GetHomeTeamName() : m_pMatchPlay->GetAwayTeamName(),
                       home ? 20 : 14, 6, home ? 185 : 190);
        for (int slot = 0; slot < m_nSquadSlots && club; ++slot) {
            const CPlayer* p = club->GetPlayer(slot);
            // An empty slot is a blank row.
            if (!p) continue;
            // Rows are 17 pixels apart from y 35, one per slot, so a gap stays where a slot is
            // empty.
            const int y = 35 + 17 * slot;
            const CSoccerMatchPlayer* entry = squad ? squad->GetAt(slot) : nullptr;
            const bool substituted = home ? m_pMatchPlay->IsHomePlayerSubstituted(slot)
                                          : m_pMatchPlay->IsAwayPlayerSubstituted(slot);
            // Substituted players are grey. Others take the position colour, position + 1 as on
            // the team sheet.
            const SurfaceRgb colour = substituted ? SurfaceRgb{192, 192, 192} : SurfaceCellColour(p->GetPosition() + 1);
            DrawColourText(3, TA_CENTER, s, HsNumber((entry ? entry->m_Slot : slot) + 1), home ? 25 : 187, y,
                           colour.red, colour.green, colour.blue);
            // Status 1 to 4 picks one of four icons. The slot is capped at kMaxSquadSlots - 1 to
            // stay inside the status array.
            const int status = m_nPlayerStatus[sd][static_cast<size_t>(std::min(slot, kMaxSquadSlots - 1))];
            if (status >= 1 && status <= 4 && m_pStatusIcon[static_cast<size_t>(status - 1)])
                BlitSurfaceKeyedAt(home ? 132 : 163, 34 + 17 * slot, m_pStatusIcon[static_cast<size_t>(status - 1)].get(), s);
            const int room = home ? 107 : 108;
            DrawClippedText(room, 3, TA_LEFT, s, CutWithDot(GetPageFont(3), p->GetName(), room - 4), home ? 38 : 68, y,
                            255, 255, 255);
            if (slot < 11) {
                const int value = home ? m_pMatchPlay->GetHomePlayerMinuteValue(slot, m_nMinute)
                                       : m_pMatchPlay->GetAwayPlayerMinuteValue(slot, m_nMinute);
                // The first eleven get a bar half their minute value, at most 99 pixels. So 150
                // gives 75, and anything from 198 up gives 99.
                const int bar = std::min(99, value / 2);
                if (bar > 0) FillSurfaceRect(s, home ? 150 : 11, 36 + 17 * slot, bar, 11, 255, 0, 0);
            }
        }
        // The dragged player follows the pointer.
        if (m_nDragState == 1 && m_nPressSide == side + 1 && m_DragPoint.x != -1 && club) {
            if (const CPlayer* p = club->GetPlayer(m_nDragSource)) {
                const std::string name = p->GetName();
                // The name starts about four pixels per character left of the pointer and six
                // above it.
                DrawShadowText(3, TA_LEFT, s, name, m_DragPoint.x - 4 * static_cast<int>(name.size()), m_DragPoint.y - 6);
            }
        }
    } else {
        DrawPlayerCard(side);
    }
    if (m_nTipPanel == panel) DrawToolTip(s);
    if (blit) BlitSurfaceToScreen(s, home ? 0 : 575, 225);
    m_bDirty[static_cast<size_t>(panel)] = 0;
}

void CHighScreen::DrawPlayerCard(int side) {
    const size_t sd = static_cast<size_t>(side & 1);
    const bool home = side == 0;
    Surface* s = m_pPanel[sd].get();
    const int tab = m_nCardTab[sd];
    // Tab 0 (performance) and tab 1 (tactics) each have their own background.
    Surface* back = (tab == 0 ? m_pCardBack[sd] : m_pCardTabBack[sd]).get();
    if (back) BlitSurfaceToSurface(0, 0, back, s);
    const int slot = m_nCardPlayer[sd];
    const CClub* club = SideClub(side);
    const CPlayer* p = club ? club->GetPlayer(slot) : nullptr;
    if (p) {
        const CSoccerMatchPlayerList* squad = m_pMatchPlay->GetSquad(side);
        const CSoccerMatchPlayer* entry = squad ? squad->GetAt(slot) : nullptr;
        // The away card's labels stand four pixels left of the home card's.
        const int dx = home ? 0 : -4;
        DrawShadowText(1, TA_LEFT, s, HsNumber((entry ? entry->m_Slot : slot) + 1), home ? 47 : 41, 8);
        DrawNameInRoom(1, 3, TA_LEFT, s, p->GetName(), home ? 70 : 64, 8, home ? 134 : 142);
        DrawShadowText(1, TA_LEFT, s, LoadString(hstext::kRating), home ? 17 : 13, 66);
        DrawShadowText(1, TA_LEFT, s, LoadString(hstext::kPercentSign), home ? 165 : 160, 66);
        DrawShadowText(1, TA_LEFT, s, HsNumber(p->GetAbility()), home ? 181 : 176, 66);
        const CSoccerPlayer& f = p->Football();
        const int values[7] = {f.m_Handling, f.m_Tackling, f.m_Passing, f.m_Dribbling, f.m_Shooting, f.m_Heading, f.m_Pace};
        static constexpr int kLabelX[7] = {17, 65, 112, 161, 17, 65, 112};
        static constexpr int kValueX[7] = {46, 94, 143, 188, 46, 94, 143};
        for (int i = 0; i < 7; ++i) {
            // The seven attributes sit in two rows, four at y 88 and three at y 110. The position
            // and foot close the second row.
            const int y = i < 4 ? 88 : 110;
            DrawShadowText(1, TA_LEFT, s, LoadString(hstext::kAttributeLabels[i]), kLabelX[i] + dx, y);
            DrawShadowText(1, TA_LEFT, s, HsNumber(values[i]), kValueX[i] + dx, y);
        }
        // The position is clamped to 0..3 before indexing the names, and the foot text is
        // appended.
        const std::string position = LoadString(hstext::kPositionNames[std::clamp(f.GetPosition(), 0, 3)]) +
                                     LoadString(f.IsLeftFooted() ? hstext::kLeftSide : hstext::kRightSide);
        DrawShadowText(1, TA_LEFT, s, position, 162 + dx, 110);
        const int counts[4] = {entry ? entry->m_Goals : 0, entry ? entry->m_ShotsOn : 0, entry ? entry->m_ShotsOff : 0,
                               entry ? entry->m_Fouls : 0};
        static constexpr int kCountY[4] = {161, 178, 195, 212};
        for (int i = 0; i < 4; ++i) {
            DrawShadowText(1, TA_LEFT, s, LoadString(home ? hstext::kHomeCounts[i] : hstext::kAwayCounts[i]),
                           home ? 20 : 14, kCountY[i]);
            DrawShadowText(1, TA_LEFT, s, HsNumber(counts[i]), home ? 160 : 154, kCountY[i]);
        }
        const int grey = 128;
        // The selected tab's title is white and the other is grey 128.
        DrawColourText(3, TA_LEFT, s, LoadString(hstext::kPerformance), 20, 238, tab == 0 ? 255 : grey,
                       tab == 0 ? 255 : grey, tab == 0 ? 255 : grey);
        DrawColourText(3, TA_LEFT, s, LoadString(hstext::kTactics), 122, 238, tab == 1 ? 255 : grey,
                       tab == 1 ? 255 : grey, tab == 1 ? 255 : grey);
        if (tab == 1) {
            // No instructions for the keeper or the bench.
            if (slot >= 1 && slot <= 10 && IsHumanSide(side))
                DrawSurfaceButtons(s, m_InstructionButtons[sd].data(), 18);
        } else if (m_nMinute > 0) {
            // In extra time the graph shows minutes 91 on over the width
            // ninety take; the graph stops at 90 in normal time.
            const bool extra = m_bExtraTimeShown != 0;
            // In normal time, values run from minute 0 to the lesser of m_nMinute and 90, so
            // minute 30 gives 31 points. In extra time they run from 91 to the lesser of m_nMinute
            // and 120, and the vector stays empty while m_nMinute is 90 or less.
            const int first = extra ? 91 : 0, last = extra ? std::min(m_nMinute, 120) : std::min(m_nMinute, 90);
            std::vector<int> values;
            for (int m = first; m <= last; ++m)
                values.push_back(home ? m_pMatchPlay->GetHomePlayerMinuteValue(slot, m)
                                      : m_pMatchPlay->GetAwayPlayerMinuteValue(slot, m));
            DrawLineGraph(22, 303, extra ? 5.86 : 1.9, 2.0, values, s, 255, 0, 0);
        }
    }
    // The card buttons are drawn on every card, with or without a player.
    DrawSurfaceButtons(s, m_CardButtons[sd].data(), kCardButtons);
}
