// The match page's players panels as the user works them: the squad list's
// presses and drags (substitutions by drag and drop), the player card with
// its six buttons, and the penalty taker and shoot-out kickers chosen on it.
#include <algorithm>
#include <vector>

#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/matchday/highscreen.h"
#include "screens/matchday/highscreen_texts.h"
#include "screens/matchday/matchanimation.h"
#include "shell/animation/flcclips.h"
#include "shell/soundengine.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/matchplay.h"

using platform::LoadString;
using namespace highscreen;

namespace {

// The card buttons' corners, home then away: "Previous player", "Next
// player", "Take Penalty", "Praise", "Encourage", "Discipline".
constexpr int kHsCardX[2][6] = {{14, 178, 10, 15, 80, 144}, {8, 176, 10, 8, 73, 137}};
// Only the x columns differ between home and away; both sides share these rows: the two arrows at
// y 6, the three touchline buttons at y 32 and the penalty bar at y 138.
constexpr int kHsCardY[6] = {6, 6, 138, 32, 32, 32};
// The touchline clips of "Praise", "Encourage" and "Discipline" by side.
constexpr int kHsTouchlineClips[2][3] = {{315, 314, 316}, {318, 317, 319}};

// A small arrow for the card's player buttons, drawn on the key colour.
std::shared_ptr<platform::gfx::Surface> HsArrow(bool right, bool pressed) {
    // The 18 by 18 size is fixed, and the loop below assumes it.
    auto s = std::make_shared<platform::gfx::Surface>(18, 18);
    const platform::gfx::Pixel key = platform::gfx::MakePixel(255, 0, 143);
    const platform::gfx::Pixel fill = pressed ? platform::gfx::MakePixel(255, 255, 0) : platform::gfx::MakePixel(220, 224, 232);
    const platform::gfx::Pixel edge = platform::gfx::MakePixel(30, 34, 44);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            // A triangle pointing left or right, with a dark rim.
            const int dx = right ? x - 3 : 14 - x;
            // The triangle narrows by one row at each end every two columns. At dx 0 it spans y 2
            // to 15, and at dx 12 (half 6) only y 8 to 9. So the base sits at x 3 for a right
            // arrow or x 14 for a left one, with the tip twelve columns on. Columns outside dx 0
            // to 12 stay the key colour.
            const int half = dx / 2;
            const bool inside = dx >= 0 && dx <= 12 && y >= 8 - (6 - half) && y <= 9 + (6 - half);
            const bool rim = inside && (dx == 0 || dx == 12 || y == 8 - (6 - half) || y == 9 + (6 - half));
            s->Set(x, y, !inside ? key : rim ? edge : fill);
        }
    // The key makes the unfilled corners transparent, so only the triangle shows over the card.
    s->SetColourKey(key);
    return s;
}

}  // namespace

// Only manager kind 1 counts. With no match play, neither side counts as human.
bool CHighScreen::IsHumanSide(int side) const { return m_pMatchPlay && m_pMatchPlay->GetManagerKind(side & 1) == 1; }

// The row is checked against the squad slots before the club is asked. A missing club or an empty
// slot reads as unfilled.
bool CHighScreen::IsFilledRow(int side, int row) const {
    if (row < 0 || row >= m_nSquadSlots) return false;
    const CClub* club = SideClub(side);
    return club && club->GetPlayer(row) != nullptr;
}

void CHighScreen::SetUpCardButtons() {
    SurfacePtr light[3], dark[3], penalty;
    static constexpr const char* kLight[3] = {"4button1light", "4button2light", "4button3light"};
    static constexpr const char* kDark[3] = {"4button1dark", "4button2dark", "4button3dark"};
    for (int i = 0; i < 3; ++i) {
        LoadMatchPicture(kLight[i], light[i], 60, 22, true);
        LoadMatchPicture(kDark[i], dark[i], 60, 22, true);
    }
    LoadMatchPicture("4leftbuttonpenalty", penalty, 190, 18, true);
    // The pictures move into shared pointers so one surface can back both sides' buttons, and, for
    // the penalty bar, both of its states.
    std::shared_ptr<platform::gfx::Surface> lightShared[3], darkShared[3];
    for (int i = 0; i < 3; ++i) {
        lightShared[i] = std::move(light[i]);
        darkShared[i] = std::move(dark[i]);
    }
    std::shared_ptr<platform::gfx::Surface> penaltyShared = std::move(penalty);
    static constexpr unsigned kTips[6] = {hstext::kPreviousPlayer, hstext::kNextPlayer, hstext::kTakePenalty,
                                          hstext::kPraise,         hstext::kEncourage,  hstext::kDiscipline};
    // Each button is reset to a default first, so calling this again keeps no flags, state or
    // pictures from the last set-up.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < kCardButtons; ++i) {
            SurfaceButton& b = m_CardButtons[static_cast<size_t>(side)][static_cast<size_t>(i)];
            b = SurfaceButton{};
            b.x = kHsCardX[side][i];
            b.y = kHsCardY[i];
            b.tip = LoadString(kTips[i]);
            // Buttons 0 and 1 are the arrows: button 1 ("Next player") points right and button 0
            // points left.
            if (i < 2) {
                b.flags = kSbPicture | kSbMomentary;
                b.released = HsArrow(i == 1, false);
                b.pressed = HsArrow(i == 1, true);
            } else if (i == 2) {
                // Hidden until a choice of taker opens on this side. The
                // caption's top is at y 1, on the bar: the bar is drawn first
                // and the caption (centred on its point) over it.
                b.Init(LoadString(hstext::kTakePenalty), 95, 9, 255, 255, 0, 255, 255, 255);
                b.flags = kSbHidden | kSbPicture | kSbCaption;
                b.released = b.pressed = penaltyShared;
            } else {
                // The words are in the pictures.
                b.flags = kSbPicture | kSbMomentary;
                // Buttons 3 to 5 map onto pictures 0 to 2.
                b.released = lightShared[i - 3];
                b.pressed = darkShared[i - 3];
            }
        }
}

// Buttons 3 to 5 show only on a human side's card whose player is in rows 0 to 10. A card opened
// on a bench row hides them.
void CHighScreen::ShowTouchlineButtons(int side) {
    const size_t sd = static_cast<size_t>(side & 1);
    const bool show = IsHumanSide(side) && m_nCardPlayer[sd] >= 0 && m_nCardPlayer[sd] <= 10;
    for (int i = 3; i < kCardButtons; ++i) {
        SurfaceButton& b = m_CardButtons[sd][static_cast<size_t>(i)];
        b.flags = show ? (b.flags & ~kSbHidden) : (b.flags | kSbHidden);
    }
}

void CHighScreen::SetTakePenaltyButton(int side, bool shown) {
    SurfaceButton& b = m_CardButtons[static_cast<size_t>(side & 1)][2];
    b.flags = shown ? (b.flags & ~kSbHidden) : (b.flags | kSbHidden);
    // Resetting the state means a bar hidden mid-press does not come back drawn pressed.
    b.state = 0;
    m_bDirty[side == 0 ? kHomePanel : kAwayPanel] = 1;
}

// In choice state 1, home chooses when it is human and away otherwise. Every other state uses the
// side the penalty was given to.
int CHighScreen::ChoosingSide() const {
    if (m_nChoiceState == 1) return IsHumanSide(0) ? 0 : 1;
    return m_nPenaltySide & 1;
}

// Both bars are hidden first and then one is shown, so exactly one side ends up with it whichever
// side chooses.
void CHighScreen::ShowTakePenaltyButton() {
    SetTakePenaltyButton(0, false);
    SetTakePenaltyButton(1, false);
    SetTakePenaltyButton(ChoosingSide(), true);
}

// Panel view 1 is the card and 0 the squad list. The touchline and instruction buttons are
// rechecked for the new row.
void CHighScreen::OpenCard(int side, int row) {
    const size_t sd = static_cast<size_t>(side & 1);
    m_nPanelView[sd] = 1;
    m_nCardPlayer[sd] = row;
    ShowTouchlineButtons(side);
    PressInstructionButtons(side);
}

// List rows are 17 pixels tall from y 36. A press at y 70 gives (70 - 36) / 17 = 2, so row 2.
// Presses above y 36 or on empty rows are ignored.
void CHighScreen::PressPlayersPanel(int side, int x, int y) {
    const size_t sd = static_cast<size_t>(side & 1);
    const int panel = side == 0 ? kHomePanel : kAwayPanel;
    m_bDirty[static_cast<size_t>(panel)] = 1;
    if (m_nPanelView[sd] == 0) {
        if (y < 36) return;
        const int row = (y - 36) / 17;
        if (row >= m_nSquadSlots || !IsFilledRow(side, row)) return;
        // The side is stored plus one, so 0 can mean no press. Release and drag-over match against
        // this value.
        m_nPressSide = side + 1;
        m_nDragSource = row;
        // Only a human side in phases 1 to 3 can drag. Capture keeps the moves coming to this
        // screen outside the panel, and the point stays -1,-1 until the first move. Drag state 2
        // makes the release open the card.
        if (IsHumanSide(side) && m_nPhase >= 1 && m_nPhase <= 3) {
            m_nDragState = 1;
            m_DragPoint = {-1, -1};
            platform::win::Ui::Get().SetCapture(this);
        } else {
            m_nDragState = 2;
        }
        return;
    }
    PressPlayerCard(side, x, y);
}

void CHighScreen::PressPlayerCard(int side, int x, int y) {
    const size_t sd = static_cast<size_t>(side & 1);
    auto& buttons = m_CardButtons[sd];
    // A hit of -1 means no button and falls through to the instruction buttons and the tab strip
    // below.
    const int hit = HitTestSurfaceButtons(buttons.data(), kCardButtons, x, y, false);
    const bool human = IsHumanSide(side);
    int& row = m_nCardPlayer[sd];
    switch (hit) {
        case 0:
        case 1: {
            // Empty slots are passed over; the ends stay where they are.
            const int step = hit == 0 ? -1 : 1;
            for (int r = row + step; r >= 0 && r < m_nSquadSlots; r += step)
                if (IsFilledRow(side, r)) {
                    row = r;
                    break;
                }
            ShowTouchlineButtons(side);
            PressInstructionButtons(side);
            return;
        }
        case 2:
            // This works only while a taker is being chosen and the card shows a starter in rows 0
            // to 10.
            if (m_bChoosing && row >= 0 && row <= 10) OnTakePenalty(side);
            return;
        case 3:
        case 4:
        case 5:
            // A touchline call needs all of these: a human side, phase 1 or 3, no earlier call by
            // this side, no shoot-out choice open, and a starter who can still play. The flag set
            // after the clip keeps it to one call per side.
            if (!human || (m_nPhase != 1 && m_nPhase != 3)) return;
            if (m_bTouchlineUsed[sd] || m_nChoiceState != 0 || row < 0 || row > 10) return;
            if (!m_pMatchPlay->CanPlayerContinue(side, row)) return;
            // The clip shows in the colours of the side whose panel asked.
            SetFlcExtraClip(kHsTouchlineClips[sd][hit - 3], side & 1);
            m_bTouchlineUsed[sd] = 1;
            return;
        default: break;
    }
    // Instruction buttons are live only on tab 1 and for rows 1 to 10, so the player in row 0 has
    // none.
    if (human && m_nCardTab[sd] == 1 && row >= 1 && row <= 10) {
        auto& set = m_InstructionButtons[sd];
        const int ib = HitTestSurfaceButtons(set.data(), 18, x, y, false);
        if (ib >= 0) {
            // Radio within the row; the choice goes into the side's own
            // manager's table under the formation its table shows.
            const int r = ib / 6, k = ib % 6;
            for (int i = 0; i < 6; ++i) set[static_cast<size_t>(r * 6 + i)].state = i == k ? 1 : 0;
            if (auto* table = InstructionTable(side))
                (*table)[static_cast<size_t>(r)][static_cast<size_t>(std::clamp(SelectedFormation(side), 0, 29))]
                        [static_cast<size_t>(row - 1)] = k;
            return;
        }
    }
    // In the tab strip, x at or past 132 (home) or 117 (away) picks tab 1 and anything left of it
    // picks tab 0. Other presses below y 26 close the card back to the list; presses higher up
    // that miss a button do nothing.
    if (human && y >= 236 && y <= 250) {
        m_nCardTab[sd] = x >= (side == 0 ? 132 : 117) ? 1 : 0;
    } else if (y > 26) {
        m_nPanelView[sd] = 0;
    }
}

void CHighScreen::DragOverPlayersPanel(int side, int x, int y) {
    const size_t sd = static_cast<size_t>(side & 1);
    // A move counts only while the list is showing, a drag is live and the press began on this
    // same side. Marking the panel dirty redraws the dragged player at the new point.
    if (m_nPanelView[sd] == 0 && m_nDragState == 1 && m_nPressSide == side + 1) {
        m_DragPoint = {x, y};
        m_bDirty[side == 0 ? kHomePanel : kAwayPanel] = 1;
    }
}

void CHighScreen::ReleasePlayersPanel(int side, int /*x*/, int y) {
    const size_t sd = static_cast<size_t>(side & 1);
    const int panel = side == 0 ? kHomePanel : kAwayPanel;
    m_bDirty[static_cast<size_t>(panel)] = 1;
    // On the card, a release only lets the buttons up. A release on a panel other than the pressed
    // one does nothing else.
    if (m_nPanelView[sd] != 0 || m_nPressSide != side + 1) {
        if (m_nPanelView[sd] != 0) ReleaseSurfaceButtons(m_CardButtons[sd].data(), kCardButtons);
        return;
    }
    const int row = y >= 36 ? (y - 36) / 17 : -1;
    if (row >= 0 && row < m_nSquadSlots && IsFilledRow(side, row)) {
        // Releasing on the pressed row, or after a press that could not drag, opens the card.
        // Dropping on another filled row tries a substitution. Dropping on an empty row or outside
        // the rows does neither, but capture is still released.
        if (row == m_nDragSource || m_nDragState != 1) {
            OpenCard(side, row);
        } else {
            TrySubstitution(side, m_nDragSource, row);
        }
    }
    if (platform::win::Ui::Get().GetCapture() == this) platform::win::Ui::Get().ReleaseCapture();
}

void CHighScreen::TrySubstitution(int side, int from, int to) {
    // The player coming on is read before the change: afterwards the rows
    // hold each other's players.
    const int incoming = from >= 11 ? from : to;
    const int position = side == 0 ? m_pMatchPlay->GetHomeMatchPlayerPosition(incoming)
                                    : m_pMatchPlay->GetAwayMatchPlayerPosition(incoming);
    const int result = m_pMatchPlay->Substitute(side & 1, from, to);
    // A result of 0 leaves the display order and markers untouched.
    if (result == 0) return;
    auto& order = m_nDisplayOrder[static_cast<size_t>(side & 1)];
    // The display order swaps the same two rows the engine swapped, so the list keeps matching the
    // engine.
    std::swap(order[static_cast<size_t>(from)], order[static_cast<size_t>(to)]);
    SyncPlayerMarkers();
    if (result == 1) {
        // The substitution's line is set between minutes: show it now.
        m_strCommentary = m_pMatchPlay->GetCommentaryText();
        m_pMatchPlay->ClearCommentary();
        if (m_nPhase == 1 || m_nPhase == 3) {
            // The kind comes from the side and whether the phase is 3. Home in phase 1 gives 0 and
            // in phase 3 gives 2; away gives 3 and 1.
            static constexpr int kKinds[2][2] = {{0, 2}, {3, 1}};
            AddFlcSubstitution(kKinds[side & 1][m_nPhase == 3 ? 1 : 0], std::clamp(position, 0, 3));
        }
    }
}

void CHighScreen::OnTakePenalty(int side) {
    side &= 1;
    const size_t sd = static_cast<size_t>(side);
    // Clips are gathered first and queued together at the end, so a rejected choice queues
    // nothing. Choice state 2 also queues nothing.
    std::vector<FlcQueueEntry> clips;
    auto add = [&clips](int list, int flag) { clips.push_back({DrawEventListClip(list), flag}); };
    const int row = m_nCardPlayer[sd];
    if (m_nChoiceState == 0) {
        // A penalty during play: only the side it was awarded to, with a
        // starter who is still on the pitch.
        if (!m_bChoosing || side != (m_nPenaltySide & 1)) return;
        if (row < 0 || row > 10 || !m_pMatchPlay->CanPlayerContinue(side, row)) return;
        SetTakePenaltyButton(side, false);
        m_pMatchPlay->TakeHumanPenalty(side, row);
        m_strCommentary = m_pMatchPlay->GetCommentaryText();
        m_pMatchPlay->ClearCommentary();
        m_bChoosing = 0;
        m_nMatchState = kBannerNone;
        m_bPaused = 0;
        const bool home = side == 0;
        const int flag = home ? 0 : 1;
        // The clips added depend on the stored outcome. Outcome 0 adds two more list clips and
        // then a fixed clip whose side flag is the opposite of the taker's.
        add(home ? 17 : 18, flag);
        switch (m_nPenaltyOutcome) {
            case 0:
                add(home ? 19 : 20, flag);
                add(home ? 11 : 12, flag);
                clips.push_back({home ? 7 : 8, home ? 1 : 0});
                break;
            case 1: add(home ? 21 : 22, flag); break;
            default: add(home ? 23 : 24, flag); break;
        }
    } else if (m_nChoiceState == 1) {
        if (side != ChoosingSide()) return;
        // Only takers already chosen are compared, so a row can be picked once.
        const bool taken = std::any_of(m_Takers.begin(), m_Takers.begin() + m_nTakersChosen,
                                       [row](const Taker& t) { return t.player == row; });
        if (row >= 0 && row <= 10 && !taken && m_nTakersChosen < 5 && m_pMatchPlay->CanPlayerContinue(side, row)) {
            Taker& t = m_Takers[static_cast<size_t>(m_nTakersChosen)];
            t.player = row;
            t.name = side == 0 ? m_pMatchPlay->GetHomeMatchPlayerName(row) : m_pMatchPlay->GetAwayMatchPlayerName(row);
            m_pMatchPlay->AddShootoutKicker(row);
            ++m_nTakersChosen;
            // Fewer than five who can still play end the choice once each
            // is chosen: the engine completes the list.
            int able = 0;
            for (int r = 0; r <= 10; ++r)
                if (m_pMatchPlay->CanPlayerContinue(side, r)) ++able;
            if (m_nTakersChosen >= std::min(5, able)) {
                SetTakePenaltyButton(side, false);
                const int kicks = m_pMatchPlay->PlayShootoutAtOnce();
                // Kicks alternate home then away. Kick k is side k % 2's kick number k / 2, so k =
                // 5 is the away side's kick 2. Each kick adds three clips chosen by outcome 0, 1
                // or any other.
                for (int k = 0; k < kicks; ++k) {
                    const int flag = k % 2;
                    const int outcome = flag == 0 ? m_pMatchPlay->GetHomeShootoutKick(k / 2)
                                                  : m_pMatchPlay->GetAwayShootoutKick(k / 2);
                    add(17, flag);
                    add(outcome == 0 ? 19 : outcome == 1 ? 21 : 23, flag);
                    add(outcome == 0 ? 25 : outcome == 1 ? 26 : 27, flag);
                }
                m_bChoosing = 0;
                m_nMatchState = kBannerNone;
                m_bPaused = 0;
                // State 2 ends the shoot-out choice; later calls add no taker.
                m_nChoiceState = 2;
            }
        }
        // The performance panel is redrawn even when the chosen row was refused.
        m_bDirty[kPerformance] = 1;
    }
    // In the second half each clip is passed through the end swap before it is queued, with the
    // side flag unchanged.
    for (const FlcQueueEntry& c : clips) QueueClip(m_bSecondHalf ? FlcEndSwap(c.clip) : c.clip, c.side);
}
