// The match-day page's touchline controls and keys: the intro and result
// pages' buttons, the run and skip-to-end buttons, the control strip's
// sections, the space bar and the hidden enlarged view.
#include <algorithm>
#include <array>

#include "platform/stringtable.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"
#include "screens/matchday/highscreen.h"
#include "screens/matchday/highscreen_texts.h"
#include "shell/soundengine.h"
#include "soccerclasses/match/matchplay.h"

using namespace highscreen;

namespace {

// The keys typed on the page, newest first, kept for the whole run.
std::array<uint8_t, 6> g_HsKeyHistory{};
// Set only once the last six keys typed equal kHsHiddenCode. While it is set, the F key toggles
// the enlarged clip view. It stays set until ForgetTypedKeys clears it.
bool g_bHsHiddenMode = false;
// "REPLAY", newest key first.
constexpr std::array<uint8_t, 6> kHsHiddenCode{'Y', 'A', 'L', 'P', 'E', 'R'};

}  // namespace

// Empties the key history as well as the flag, so the whole code must be typed again before F
// works.
void highscreen::ForgetTypedKeys() {
    g_HsKeyHistory.fill(0);
    g_bHsHiddenMode = false;
}

void CHighScreen::OnPaint(const platform::win::PaintContext& pc) {
    CScreensInfo::OnPaint(pc);
    if (Valid()) Redraw();
}

// The intro and result pages mark the page dirty first, because their redraw functions return
// early on a clean page. The match page marks every panel dirty and paints each into its own
// surface without blitting. It then blits each surface at the same origin the mouse handlers
// subtract, with the performance panel drawing itself straight away.
void CHighScreen::Redraw() {
    if (m_nMode == 0) {
        m_bPageDirty = 1;
        RedrawIntroPage();
    } else if (m_nMode == 2) {
        m_bPageDirty = 1;
        RedrawResultPage();
    } else {
        m_bModeRepaint = 1;
        SetAllDirty();
        m_bClipFrameDirty = 1;
        PaintClipFrame(false);
        PaintHomePlayersPanel(false);
        PaintAwayPlayersPanel(false);
        PaintScorePanel(false);
        PaintControlStrip(false);
        DrawPerformancePanel(true);
        if (m_pPanel[0]) BlitSurfaceToScreen(m_pPanel[0].get(), 0, 225);
        if (m_pPanel[1]) BlitSurfaceToScreen(m_pPanel[1].get(), 575, 225);
        if (m_pStrip) BlitSurfaceToScreen(m_pStrip.get(), 210, 493);
        if (m_pScore) BlitSurfaceToScreen(m_pScore.get(), 0, 0);
        if (m_pClipFrame) BlitSurfaceToScreen(m_pClipFrame.get(), 440, 0);
        DrawMatchStateBanner();
    }
}

intptr_t CHighScreen::OnMessage(uint32_t msg, uintptr_t w, intptr_t l) {
    // A double click is a second press.
    if (msg == platform::win::WM_LBUTTONDBLCLK) {
        // The position is packed in l, x in the low 16 bits and y in the high 16. The int16_t
        // casts keep points left of or above the window negative. Returning 0 means the base
        // handler never sees a double click.
        OnLButtonDown(static_cast<uint32_t>(w), platform::win::Point{static_cast<int16_t>(l & 0xFFFF),
                                                                     static_cast<int16_t>((l >> 16) & 0xFFFF)});
        return 0;
    }
    return CScreensInfo::OnMessage(msg, w, l);
}

void CHighScreen::OnLButtonDown(uint32_t flags, platform::win::Point pt) {
    if (!Valid()) {
        CScreensInfo::OnLButtonDown(flags, pt);
        return;
    }
    // The page shown at press time is kept, so the release goes to the same page even when the
    // press itself changed m_nMode, as Proceed and LeaveScreen's page switch do.
    m_nPressMode = m_nMode;
    if (m_nMode == 0) {
        PressIntroPage(pt.x, pt.y);
    } else if (m_nMode == 2) {
        PressResultPage(pt.x, pt.y);
    } else {
        // Each panel gets coordinates local to its own surface, found by subtracting the origin it
        // is blitted at. The score panel sits at 0,0 and the home panel at x 0, so those
        // coordinates pass through unchanged.
        switch (PanelAt(pt.x, pt.y)) {
            case kScorePanel: PressScorePanel(pt.x, pt.y); break;
            case kStrip: PressControlStrip(pt.x - 210, pt.y - 493); break;
            case kHomePanel: PressPlayersPanel(0, pt.x, pt.y - 225); break;
            case kAwayPanel: PressPlayersPanel(1, pt.x - 575, pt.y - 225); break;
            case kPerformance: PressPerformancePanel(pt.x - 210, pt.y - 225); break;
            default: break;
        }
    }
}

void CHighScreen::OnLButtonUp(uint32_t flags, platform::win::Point pt) {
    if (!Valid()) {
        CScreensInfo::OnLButtonUp(flags, pt);
        return;
    }
    // Ending the scroll bar drags here lets a drag that wanders off the bar still finish. The
    // capture taken at press time is what delivers this release.
    if (m_nPressMode == 0) {
        g_TeamSheetBar.EndDrag();
        ClearCurrentSurfaceButton();
        m_bPageDirty = 1;
    } else if (m_nPressMode == 2) {
        g_LatestScoresBar.EndDrag();
        ClearCurrentSurfaceButton();
    } else {
        switch (PanelAt(pt.x, pt.y)) {
            case kHomePanel: ReleasePlayersPanel(0, pt.x, pt.y - 225); break;
            case kAwayPanel: ReleasePlayersPanel(1, pt.x - 575, pt.y - 225); break;
            case kPerformance: ReleasePerformancePanel(); break;
            default: break;
        }
        // The drag state is reset after the panel release handlers have run, so a player drag ends
        // with the button even when it is released outside any panel.
        m_nDragState = m_nPressSide = 0;
    }
    if (platform::win::Ui::Get().GetCapture() == this) platform::win::Ui::Get().ReleaseCapture();
    m_nPressMode = m_nMode;
}

void CHighScreen::OnMouseMove(uint32_t flags, platform::win::Point pt) {
    if (!Valid()) {
        CScreensInfo::OnMouseMove(flags, pt);
        return;
    }
    if (m_nMode == 0) {
        // The team sheet's scroll bar is dragged only in views 1 and 2, and the latest scores bar
        // only in view 1.
        if (m_nView != 0 && g_TeamSheetBar.OnDrag(pt.x, pt.y)) m_bPageDirty = 1;
        return;
    }
    if (m_nMode == 2) {
        if (m_nView == 1 && g_LatestScoresBar.OnDrag(pt.x, pt.y)) m_bPageDirty = 1;
        return;
    }
    ClearToolTipText();
    const int panel = PanelAt(pt.x, pt.y);
    if (panel == kScorePanel) HoverScorePanel(pt.x, pt.y);
    if (panel == kStrip) HoverControlStrip(pt.x - 210);
    if (panel == kHomePanel) DragOverPlayersPanel(0, pt.x, pt.y - 225);
    if (panel == kAwayPanel) DragOverPlayersPanel(1, pt.x - 575, pt.y - 225);
    if (panel == kPerformance) HoverPerformancePanel(pt.x - 210, pt.y - 225);
    // Leaving a panel marks the panel that held the tip dirty, so its next paint drops the tip. A
    // negative m_nTipPanel means no panel holds it.
    if (panel != m_nTipPanel && m_nTipPanel >= 0) m_bDirty[static_cast<size_t>(m_nTipPanel)] = 1;
    m_nTipPanel = panel;
    TrackToolTip(pt.x, pt.y);
}

void CHighScreen::PressIntroPage(int x, int y) {
    // A scroll bar hit takes the click before the buttons are tested, and keeps the capture for
    // the drag.
    if (m_nView != 0 && g_TeamSheetBar.OnClick(x, y) == 1) {
        m_bPageDirty = 1;
        platform::win::Ui::Get().SetCapture(this);
        return;
    }
    const int hit = HitTestSurfaceButtons(g_IntroButtons.data(), kIntroButtons, x, y, false);
    if (hit >= 0) {
        // One of the four stands pressed: the view on show, or "Proceed".
        for (int i = 0; i < kIntroButtons; ++i) g_IntroButtons[static_cast<size_t>(i)].state = i == hit ? 1 : 0;
    }
    switch (hit) {
        case 0:
            if (m_nView != 0) {
                m_nView = 0;
                m_bPageDirty = 1;
            }
            break;
        case 1:
        case 2:
            if (m_nView != hit) {
                m_nView = hit;
                // Buttons 1 and 2 are the home and away sheets, so hit - 1 is the side, 0 or 1.
                SetUpTeamSheet(hit - 1);
                m_bPageDirty = 1;
            }
            break;
        case 3: Proceed(); break;
        default: break;
    }
    g_nMatchView = m_nView;
    // Capture is taken even on a miss, so the matching button-up always reaches OnLButtonUp.
    platform::win::Ui::Get().SetCapture(this);
}

// Switches to the match page. The match kicks off, the match page surfaces load and three opening
// clips are queued. The run, phase, half-time, finish and fast-play states then reset to a stopped
// match. The wait cursor covers the loading.
void CHighScreen::Proceed() {
    platform::win::Ui& ui = platform::win::Ui::Get();
    ui.BeginWaitCursor();
    m_pMatchPlay->KickOff();
    LoadMatchPageSurfaces();
    QueueClip(3, 0);
    QueueClip(396, 0);
    QueueClip(5, 0);
    PauseAmbientSound();
    m_nMode = 1;
    g_nMatchMode = 1;
    m_bRunning = 0;
    m_nPhase = m_nHalfTimeHandled = m_nFinished = 0;
    m_nFastPlay = 0;
    m_bQueueEmpty = 0;
    m_bRedrawAll = 1;
    SyncPlayerMarkers();
    ui.EndWaitCursor();
}

void CHighScreen::PressScorePanel(int x, int y) {
    if (x >= 3 && x <= 47 && y >= 74 && y <= 119) {
        ToggleRun();
    } else if (x >= 3 && x <= 47 && y >= 126 && y <= 171) {
        // Skip to end is taken once. After it, or once the match is finished or the final whistle
        // has gone, the press does nothing. m_bSkipAsked also switches the exit button to its dark
        // picture.
        if (m_nFastPlay == 0 && m_nFinished == 0 && !m_bFinalWhistle) {
            m_nFastPlay = 1;
            m_bSkipAsked = 1;
            m_bDirty[kScorePanel] = 1;
        }
    }
}

void CHighScreen::PressControlStrip(int x, int /*y*/) {
    // Sections can be chosen only once the phase reaches 1, and only while no choice is waiting.
    if (m_nPhase < 1 || m_nChoiceState != 0) return;
    const int section = StripSectionAt(x);
    if (section < 0) return;
    m_nSection = section;
    // The performance panel also depends on m_nSection, as HoverPerformancePanel shows, so it is
    // repainted with the strip.
    m_bDirty[kStrip] = m_bDirty[kPerformance] = 1;
}

namespace {

// The source number tells which item a tip belongs to. Here 600 to 603 are the score panel, 500
// plus the section is the strip, and 100 upward are the performance panel's buttons.
void HsSetTip(SurfaceWidgetState& w, std::string text, int source) {
    w.tip.candidate = std::move(text);
    w.tip.candidateSource = source;
}

}  // namespace

void CHighScreen::HoverScorePanel(int x, int y) {
    SurfaceWidgetState& w = SurfaceWidgets();
    if (x >= 9 && x <= 56 && y >= 73 && y <= 121) {
        // The run button's tip names what a click would do, so it changes with m_bPaused. The
        // panel is marked dirty to show it.
        HsSetTip(w, platform::LoadString(m_bPaused ? hstext::kContinueMatch : hstext::kPauseMatch), 600);
        m_bDirty[kScorePanel] = 1;
    } else if (x >= 9 && x <= 56 && y >= 126 && y <= 173) {
        HsSetTip(w, platform::LoadString(hstext::kSkipToEnd), 601);
    } else if (x >= 70 && x <= 435 && y >= 38 && y <= 63) {
        HsSetTip(w, m_pMatchPlay->GetHomeScorers(), 602);
    } else if (x >= 70 && x <= 435 && y >= 71 && y <= 99) {
        HsSetTip(w, m_pMatchPlay->GetAwayScorers(), 603);
    }
}

void CHighScreen::HoverControlStrip(int x) {
    const int section = StripSectionAt(x);
    if (section < 0) return;
    HsSetTip(SurfaceWidgets(), platform::LoadString(hstext::kSections + static_cast<unsigned>(section)), 500 + section);
    m_bDirty[kStrip] = 1;
}

void CHighScreen::HoverPerformancePanel(int x, int y) {
    if (m_nPhase < 1) return;
    // The formation bar drags only in section 5 and before phase 4. The & 1 keeps the side index
    // at 0 or 1.
    if (m_nSection == 5 && m_nPhase < 4 && m_FormationBar[static_cast<size_t>(m_nFormationSide & 1)].OnDrag(x, y))
        m_bDirty[kPerformance] = 1;
    if (m_nSection != 6) return;
    // Each button is a source of its own, so moving from one to the next
    // starts the next one's tip.
    if (!HoverSurfaceButtons(g_LevelButtons.data(), kLevelButtons, x, y, 100))
        HoverSurfaceButtons(m_TacticsButtons[static_cast<size_t>(m_nTacticsSide & 1)].data(), 2, x, y, 100 + kLevelButtons);
}

// Ignored while m_bChoosing is set. Resuming from the half-time banner starts the next period
// before the banner clears. The banner state then follows the new paused flag.
void CHighScreen::ToggleRun() {
    if (m_bChoosing) return;
    m_bPaused = m_bPaused ? 0 : 1;
    m_bDirty[kScorePanel] = 1;
    if (!m_bPaused) {
        if (m_bHalfTimeBanner) {
            m_pMatchPlay->StartNextPeriod();
            m_bHalfTimeBanner = 0;
        }
        m_nMatchState = kBannerNone;
    } else {
        m_nMatchState = kBannerPaused;
    }
    PlaySample(0, 0);
}

void CHighScreen::ShowResultPage() {
    // The result buttons take the intro buttons' geometry, then their own captions. Button 0, the
    // result view, starts selected to match m_nView 0.
    CloseFlc(true);
    LoadResultSurfaces();
    static constexpr unsigned kCaptions[4] = {45005, 45006, 45007, 45003};
    for (int i = 0; i < 4; ++i) {
        SurfaceButton& b = g_ResultButtons[static_cast<size_t>(i)];
        b = g_IntroButtons[static_cast<size_t>(i)];
        b.caption = platform::LoadString(kCaptions[i]);
        b.state = i == 0 ? 1 : 0;
    }
    ClearCurrentSurfaceButton();
    m_nView = 0;
    g_nMatchView = 0;
    m_nMode = 2;
    g_nMatchMode = 2;
    m_nMatchState = kBannerNone;
    m_bPageDirty = 1;
    RedrawResultPage();
    ResumeAmbientSound();
}

void CHighScreen::PressResultPage(int x, int y) {
    const int hit = HitTestSurfaceButtons(g_ResultButtons.data(), 4, x, y, false);
    if (hit >= 0)
        for (int i = 0; i < 4; ++i) g_ResultButtons[static_cast<size_t>(i)].state = i == hit ? 1 : 0;
    switch (hit) {
        case 0:
        case 2:
            if (m_nView != hit) {
                m_nView = hit;
                m_bPageDirty = 1;
            }
            break;
        case 1:
            if (m_nView != 1) {
                FillLatestScores();
                m_nView = 1;
                m_bPageDirty = 1;
            }
            break;
        // Leaving returns at once, so no capture is taken for a page that is going away.
        case 3: LeaveScreen(); return;
        default: break;
    }
    g_nMatchView = m_nView;
    // In the scores view a click also goes to the scroll bar, then to the table. The page redraws
    // if either one took it.
    if (m_nView == 1 && (g_LatestScoresBar.OnClick(x, y) || g_LatestScores.OnClick(g_LatestScoresBar, x, y, 0, 0)))
        m_bPageDirty = 1;
    platform::win::Ui::Get().SetCapture(this);
}

void CHighScreen::LeaveScreen() {
    // m_bLeaving stops RedrawResultPage from drawing over the page. The page is filled with 0 and
    // blitted before the match is set to kLeft.
    m_bLeaving = 1;
    if (m_pPage) {
        m_pPage->Fill(0);
        BlitSurfaceToScreen(m_pPage.get(), 0, 0);
    }
    m_pMatchPlay->SetState(CMatchPlay::kLeft);
}

void CHighScreen::OnKeyDown(uint32_t vk, uint32_t repeatCount, intptr_t flags) {
    if (!Valid()) {
        CScreensInfo::OnKeyDown(vk, repeatCount, flags);
        return;
    }
    // Space holds and releases the match whichever page of the screen shows.
    if (vk == ' ') ToggleRun();
    // Turning the enlarged view on fills its banner lines. Turning it off marks every panel and
    // the clip frame dirty, since the panels skip painting while the view is on.
    if (g_bHsHiddenMode && vk == 'F') {
        m_bEnlargedView = m_bEnlargedView ? 0 : 1;
        if (m_bEnlargedView) FillEnlargedViewLines();
        if (!m_bEnlargedView) {
            SetAllDirty();
            m_bClipFrameDirty = 1;
        }
    }
    // The history shifts one place toward its end, dropping the oldest key, and the new key goes
    // in at index 0. Typing R, E, P, L, A, Y therefore leaves Y, A, L, P, E, R, which equals
    // kHsHiddenCode.
    std::copy_backward(g_HsKeyHistory.begin(), g_HsKeyHistory.end() - 1, g_HsKeyHistory.end());
    g_HsKeyHistory[0] = static_cast<uint8_t>(vk & 0xFF);
    if (g_HsKeyHistory == kHsHiddenCode) g_bHsHiddenMode = true;
}
