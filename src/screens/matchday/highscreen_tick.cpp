// The match-day page's 55-ms tick: clips frame by frame, the reactions to
// each ended clip, the engine's minutes whenever the clip queue runs dry,
// the crowd levels, the panels' periodic refresh and painting.
#include <algorithm>
#include <vector>

#include "platform/window/ui.h"
#include "screens/matchday/highscreen.h"
#include "shell/animation/flcclips.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplay.h"

using namespace highscreen;

namespace {

bool HsBetween(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void CHighScreen::OnTimerTick(uint32_t id) {
    // Only this screen's own running timer is handled here, and only while the screen is valid.
    // Any other id, a cleared id or an invalid screen goes to the base class. Mode 0 repaints the
    // intro page, mode 2 the result page, and every other mode runs the match.
    if (id != m_nTimerId || m_nTimerId == 0 || !Valid()) {
        CScreensInfo::OnTimerTick(id);
        return;
    }
    // The match waits for a box's answer, and draws nothing over it.
    if (IsStoppedByBox()) return;
    if (m_nMode == 0) {
        RedrawIntroPage();
        LoadPictureAhead();
    } else if (m_nMode == 2) {
        RedrawResultPage();
    } else {
        // The shown minute counts stoppage time already played, so minute 45 with 2 played gives
        // 47.
        m_nMinute = m_pMatchPlay->GetMinute() + m_pMatchPlay->GetStoppagePlayed();
        m_nMatchMinute = m_nMinute;
        // The enlarged view's frames carry the score lines: they are filled
        // before this tick's frame is drawn, not after it.
        if (m_bEnlargedView) FillEnlargedViewLines();
        // On a full redraw every panel is painted to its own surface without a blit. The surfaces
        // are then put on screen in one pass: score at (0,0), clip frame at (440,0), home panel at
        // (0,225), performance at (210,225), away panel at (575,225), and the strip at (210,493).
        // The banner goes over the clip frame before the panels are blitted.
        if (m_bRedrawAll) {
            SetAllDirty();
            m_bClipFrameDirty = 1;
            PaintClipFrame(false);
            PaintHomePlayersPanel(false);
            PaintAwayPlayersPanel(false);
            PaintScorePanel(false);
            PaintControlStrip(false);
            DrawPerformancePanel(false);
            // A clip already on show goes on; only an idle player starts one.
            if (!FlcState().open) AdvanceClips(false);
            if (m_pScore) BlitSurfaceToScreen(m_pScore.get(), 0, 0);
            if (m_pClipFrame) BlitSurfaceToScreen(m_pClipFrame.get(), 440, 0);
            DrawMatchStateBanner();
            if (m_pPanel[0]) BlitSurfaceToScreen(m_pPanel[0].get(), 0, 225);
            if (m_pPerformance) BlitSurfaceToScreen(m_pPerformance.get(), 210, 225);
            if (m_pPanel[1]) BlitSurfaceToScreen(m_pPanel[1].get(), 575, 225);
            if (m_pStrip) BlitSurfaceToScreen(m_pStrip.get(), 210, 493);
            m_bRedrawAll = 0;
        } else {
            LoadPictureAhead();
            // StartFastPlay sets m_nFastPlay to 2, so a skip request is acted on in one tick only.
            if (m_nFastPlay == 1) StartFastPlay();
            // While paused, no clip frame is decoded, no minute is played and the crowd does not
            // move. The panels below still repaint, so presses made during the hold show up.
            if (!m_bPaused) {
                PlayClipFrame();
                RunMinuteLoop();
                MoveCrowdLevels();
            }
            // The counter cycles through 0 to 17, so each panel is refreshed once every 18 ticks.
            // The refreshes fall on different ticks (4, 5, 10, 14), so no single tick repaints
            // them all.
            if (m_nTickCounter == 4) m_bDirty[kHomePanel] = 1;
            if (m_nTickCounter == 5) m_bDirty[kAwayPanel] = 1;
            if (m_nTickCounter == 10) m_bDirty[kScorePanel] = 1;
            if (m_nTickCounter == 14) m_bDirty[kPerformance] = 1;
            // In section 4 the performance panel shows the scrolling latest scores. Its ticker
            // moves and the panel repaints on every tick, not just on tick 14.
            if (m_nSection == 4) {
                AdvanceScoresTicker();
                m_bDirty[kPerformance] = 1;
            }
            // A tip that changed marks its panel dirty, but only when m_nTipPanel is a valid panel
            // index.
            if (StepToolTip() && m_nTipPanel >= 0 && m_nTipPanel < kPanels) m_bDirty[static_cast<size_t>(m_nTipPanel)] = 1;
            PaintHomePlayersPanel(true);
            PaintAwayPlayersPanel(true);
            PaintScorePanel(true);
            PaintControlStrip(true);
            DrawPerformancePanel(true);
            PaintClipFrame(true);
            if (m_nMatchState != kBannerNone) DrawMatchStateBanner();
            UpdateCrowdVolume();
            // m_nFinished reaches 2 only when clip 0 ends (see ReactToEndedClip), so the result
            // page opens once the final clip has played.
            if (m_nFinished == 2) ShowResultPage();
        }
    }
    // Both counters advance on every handled tick, intro and result pages included. m_nBlink wraps
    // after 48 ticks and m_nTickCounter after 18.
    m_nBlink = (m_nBlink + 1) % 48;
    m_nTickCounter = (m_nTickCounter + 1) % 18;
}

// Skips the match to its end. The open clip is closed and everything pending is dropped. Outside a
// shoot-out, the final whistle and then clip 0 are queued, and the engine plays all remaining
// minutes while the wait cursor shows. Ending clip 0 later sets m_nFinished to 2, which opens the
// result page. The final AdvanceClips call starts the queue that was just built.
void CHighScreen::StartFastPlay() {
    CloseFlc(true);
    FlcState().pending.clear();
    FlcState().extraClip = -1;
    if (!m_bShootout) QueueFinalWhistle();
    QueueClip(0, 0);
    if (!m_bShootout) {
        platform::win::Ui::Get().BeginWaitCursor();
        m_pMatchPlay->PlayToEnd();
        platform::win::Ui::Get().EndWaitCursor();
    } else if (m_nChoiceState == 1) {
        // The kickers are still being chosen: the engine completes the list
        // and kicks it now, so the result page shows the tie decided.
        m_pMatchPlay->PlayShootoutAtOnce();
        m_nChoiceState = 0;
    }
    // A choice of taker ends with the skip (the engine's taker stepped up).
    m_bChoosing = 0;
    m_bPenaltyPending = 0;
    SetTakePenaltyButton(0, false);
    SetTakePenaltyButton(1, false);
    SyncPlayerMarkers();
    SetDisplayedScoreFromFixture();
    m_strCaption.clear();
    m_bDirty[kHomePanel] = m_bDirty[kAwayPanel] = m_bDirty[kScorePanel] = 1;
    PaintScorePanel(true);
    m_bRunning = 0;
    m_nPhase = 4;
    m_bPaused = 0;
    m_nMatchState = kBannerNone;
    m_nFinished = 1;
    m_nFastPlay = 2;
    AdvanceClips(false);
}

void CHighScreen::SetDisplayedScoreFromFixture() {
    // Without a fixture, the score on show keeps its last value.
    if (!m_pFixture) return;
    m_nDisplayedScore = {m_pFixture->m_HomeGoals, m_pFixture->m_AwayGoals};
}

// Decodes only when a clip is open. Otherwise it tries to start the next queued clip.
void CHighScreen::PlayClipFrame() {
    const FlcPlayerState& f = FlcState();
    // Nothing on show and nothing to start: the engine is stepped instead.
    if (!f.open && f.QueueEmpty() && f.pending.empty() && f.extraClip == -1) return;
    AdvanceClips(f.open != 0);
}

// Either decodes one frame of the open clip or starts the next queued clip, then reacts to every
// clip that ended or was passed over. NextFlcFrame's -1 means no clip ended this frame, and
// nothing else is done. A result of 1000 or more means the clip ended and the queue ran dry: 1009
// gives ended clip 9 with dry set, while 9 gives clip 9 alone. When StartFlcClip returns -1,
// nothing started and the queue counts as dry.
void CHighScreen::AdvanceClips(bool decode) {
    FlcPlayerState& f = FlcState();
    int index = f.readIndex;
    int ended = -1;
    bool dry = false;
    if (decode && f.open) {
        const int result = NextFlcFrame();
        if (result == -1) return;
        ended = result >= 1000 ? result - 1000 : result;
        dry = result >= 1000;
    } else if (StartFlcClip() == -1) {
        dry = true;
    }
    // The clips the player passed over without showing (no row or no file)
    // count as shown at once, so the match's flow never waits on a picture.
    struct Passed {
        int clip, index;
    };
    std::vector<Passed> passed;
    // index holds the read position from before the call. When a clip is open, it sits just before
    // the new read position, so only the slots ahead of it were skipped. Example: old index 3, new
    // readIndex 6, clip open; last is 5, and slots 3 and 4 count as passed.
    const int last = f.open ? (f.readIndex + FlcPlayerState::kQueueSize - 1) % FlcPlayerState::kQueueSize : f.readIndex;
    for (; index != last; index = (index + 1) % FlcPlayerState::kQueueSize)
        passed.push_back({f.queue[static_cast<size_t>(index)].clip, index});
    UpdateBallTrail();
    std::vector<Passed> clips;
    // The clip that ended is handled first. Its index of -1 keeps it out of the hold check below,
    // since it is no longer in the queue.
    if (ended != -1) clips.push_back({ended, -1});
    clips.insert(clips.end(), passed.begin(), passed.end());
    for (const Passed& c : clips) {
        const uint8_t wasPaused = m_bPaused;
        const FlcClipRow* row = FlcClipAt(c.clip);
        // A clip row with a nonzero side brings the fixture's score and the engine's second
        // commentary line to the score panel. Side 1 also sets the caption side to 0. None of this
        // happens during a shoot-out.
        if (row && row->side != 0 && !m_bShootout) {
            SetDisplayedScoreFromFixture();
            if (row->side == 1) m_nCaptionSide = 0;
            m_strCaption = m_pMatchPlay->GetSecondCommentaryText();
            m_bDirty[kScorePanel] = 1;
        }
        ReactToEndedClip(c.clip);
        // If the reaction just paused the match, or finished it, the remaining passed clips are
        // left unplayed. The read position is set just after this clip, so they wait in the queue.
        if (c.index >= 0 && ((m_bPaused && !wasPaused) || m_nFinished == 2)) {
            // A hold stops the sequence here: what follows waits in the queue.
            if (f.open) CloseFlc(false);
            f.readIndex = (c.index + 1) % FlcPlayerState::kQueueSize;
            dry = f.QueueEmpty() && dry;
            break;
        }
    }
    // Once the queue is dry the caption is cleared, the player markers are re-read from the engine
    // (repainting both player panels only if one changed), and both touchline flags are reset.
    // m_bQueueEmpty lets RunMinuteLoop play on.
    if (dry) {
        m_bQueueEmpty = 1;
        m_nCaptionSide = -1;
        m_strCaption.clear();
        m_bDirty[kScorePanel] = 1;
        if (SyncPlayerMarkers()) m_bDirty[kHomePanel] = m_bDirty[kAwayPanel] = 1;
        m_bTouchlineUsed = {0, 0};
    }
}

// Applies what the end of a given clip number does to the match state. Exact clip numbers are
// checked first and return. Only unmatched clips reach the range checks below. The injury and
// penalty ranges act only while the matching pending flag is set.
void CHighScreen::ReactToEndedClip(int clip) {
    auto clearCaption = [this] {
        m_strCaption.clear();
        m_nCaptionSide = -1;
        m_bDirty[kScorePanel] = 1;
    };
    switch (clip) {
        // The end of clip 0 finishes the match (m_nFinished 2), and the next tick opens the result
        // page.
        case 0: m_nFinished = 2; return;
        case 4:
            m_bPaused = 1;
            m_nMatchState = kBannerShootout;
            m_bChoosing = 1;
            // Choice state 1 means the shoot-out takers are being picked. The list is emptied
            // before the take-penalty button appears.
            m_nChoiceState = 1;
            m_nTakersChosen = 0;
            m_Takers.fill({});
            ShowTakePenaltyButton();
            return;
        case 5:
            m_bRunning = 1;
            m_nPhase = 1;
            if (m_bExtraTime) {
                m_bExtraTimeShown = 1;
                m_bDirty[kScorePanel] = 1;
            }
            return;
        case 6:
            m_nMatchState = kBannerNone;
            m_bRunning = 1;
            m_nPhase = 3;
            // A value of 2 keeps RunMinuteLoop from queuing half-time again. The extra-time path
            // resets it to 0.
            m_nHalfTimeHandled = 2;
            m_bDirty[kScorePanel] = 1;
            return;
        case 9:
            SetDisplayedScoreFromFixture();
            clearCaption();
            m_bPaused = 1;
            m_bHalfTimeBanner = 1;
            m_nMatchState = kBannerHalfTime;
            m_bSecondHalf = 1;
            return;
        case 11: case 12: case 13:
            SetDisplayedScoreFromFixture();
            clearCaption();
            m_bPaused = 1;
            m_nMatchState = m_bExtraTime ? kBannerFullTimeAet : kBannerFullTime;
            return;
        case 14:
            m_nMatchState = kBannerExtraTime;
            clearCaption();
            m_bPaused = 1;
            m_bHalfTimeBanner = 1;
            return;
        default: break;
    }
    if (HsBetween(clip, 49, 66)) {
        clearCaption();
    } else if ((HsBetween(clip, 290, 295) || HsBetween(clip, 300, 309)) && m_bInjuryPending) {
        m_bPaused = 1;
        m_nMatchState = kBannerInjury;
        SetFlcInjury(true);
    } else if (HsBetween(clip, 320, 327) && m_bPenaltyPending) {
        m_bPaused = 1;
        m_nMatchState = kBannerPenalty;
        m_bChoosing = 1;
        m_nTakersChosen = 0;
        m_Takers.fill({});
        // The pending flag is cleared so the next clip in this range does not open a second
        // choice.
        m_bPenaltyPending = 0;
        ShowTakePenaltyButton();
    } else if (HsBetween(clip, 346, 377) && m_nChoiceState == 2) {
        ++m_nShootoutKicks;
        m_bDirty[kPerformance] = 1;
    }
}

// Plays engine minutes only while the match runs and the clip queue is dry. Each pass plays one
// minute when no shoot-out choice is open. The loop stops at the first minute with an event, at
// the end of the match, at half-time, at the end of ninety minutes and at a shoot-out; each of
// these queues its clips. Afterwards m_bQueueEmpty is cleared and AdvanceClips starts the queue.
// If nothing was queued, it finds the queue dry and sets the flag again.
void CHighScreen::RunMinuteLoop() {
    if (!m_bRunning || !m_bQueueEmpty) return;
    CMatchPlay& e = *m_pMatchPlay;
    // A match has at most 130 minutes and four breaks: the loop is bounded
    // even should the engine stop answering.
    for (int guard = 0; guard < 400; ++guard) {
        bool played = false, stop = false;
        if (m_nChoiceState == 0) {
            played = true;
            const bool goesOn = e.PlayMinute();
            const int event = e.GetEventCode();
            m_strCommentary = e.GetCommentaryText();
            e.ClearCommentary();
            if (event != 0) {
                QueueEventAnimation(event);
                // An event ends the loop. Its animation must play before another minute is played.
                break;
            }
            if (!goesOn && e.GetState() == CMatchPlay::kNormalTime) {
                // The engine could play no further minute: the match ends here.
                m_bRunning = 0;
                m_nPhase = 4;
                m_nFinished = 1;
                QueueFinalWhistle();
                QueueClip(0, 0);
                break;
            }
        }
        // Half-time is queued once per period: the flag goes 0 to 1 here and to 2 when clip 6
        // ends. It is skipped entirely during fast play.
        if (e.IsHalfTime() && m_nHalfTimeHandled == 0 && m_nFastPlay == 0) {
            m_nHalfTimeHandled = 1;
            m_bRunning = 0;
            m_nPhase = 2;
            QueueClip(394, 0);
            QueueClip(9, 0);
            QueueClip(10, 1);
            QueueClip(396, 1);
            QueueClip(6, 1);
            stop = true;
        } else if (m_nFinished == 0 && e.GetState() == CMatchPlay::kNinetyOver) {
            if (e.WentToExtraTime()) {
                m_bExtraTime = 1;
                m_nPhase = 0;
                m_nHalfTimeHandled = 0;
                for (int clip : {394, 14, 3, 396, 5}) QueueClip(clip, 0);
                // The state moves to extra time, so this ninety-minutes branch cannot fire on the
                // next pass.
                e.SetState(CMatchPlay::kExtraTime);
            } else {
                m_bRunning = 0;
                m_nPhase = 4;
                m_nFinished = 1;
                QueueFinalWhistle();
                QueueClip(0, 0);
            }
            stop = true;
        } else if (m_nFinished == 0 && e.GetState() == CMatchPlay::kShootout) {
            // Choice state 2 means the shoot-out has been kicked, so the match ends with clip 11
            // and then clip 0.
            if (m_nChoiceState == 2) {
                m_bRunning = 0;
                m_nPhase = 4;
                m_nFinished = 1;
                QueueClip(11, 0);
                QueueClip(0, 0);
            } else if (!m_bShootout) {
                if (e.IsShootoutDue()) {
                    m_bShootout = 1;
                    // The end of clip 4 opens the choice of takers (see ReactToEndedClip). Setting
                    // m_bShootout keeps this branch from queuing it twice.
                    for (int clip : {394, 4, 2}) QueueClip(clip, 0);
                } else {
                    m_bRunning = 0;
                    m_nPhase = 4;
                    m_nFinished = 1;
                    QueueFinalWhistle();
                    QueueClip(0, 0);
                }
            }
            stop = true;
        }
        // A pass that plays no minute cannot bring anything new.
        if (stop || !played) break;
    }
    m_bQueueEmpty = 0;
    AdvanceClips(false);
}

void CHighScreen::MoveCrowdLevels() {
    // Runs once every 18 ticks (on counter 0), from minute 1 until the match is finished.
    if (m_nTickCounter != 0 || m_pMatchPlay->GetMinute() < 1 || m_nFinished != 0) return;
    // The side in possession, taken from the newest ball-trail entry, gains one level and the
    // other side loses one. Levels stay between 5 and 15. Example: home 15 and away 5 stay put
    // while home keeps the ball.
    const bool awayHasBall = m_BallTrail[0].side == 1;
    int& home = m_nCrowdLevel[0];
    int& away = m_nCrowdLevel[1];
    if (awayHasBall) {
        home = std::max(5, home - 1);
        away = std::min(15, away + 1);
    } else {
        home = std::min(15, home + 1);
        away = std::max(5, away - 1);
    }
}

// When a clip has just started, the trail moves back one place and the newest entry goes first.
// Its position comes from the clip's end cell: column 2, row 3 gives x 35+46=81 and y 41+69=110.
// The started flag is cleared, so each clip adds one entry only.
void CHighScreen::UpdateBallTrail() {
    FlcPlayerState& f = FlcState();
    if (f.started) {
        for (size_t i = m_BallTrail.size() - 1; i > 0; --i) m_BallTrail[i] = m_BallTrail[i - 1];
        m_BallTrail[0] = {35 + 23 * f.endColumn, 41 + 23 * f.endRow, m_pMatchPlay->GetPossessionSide()};
        f.started = 0;
        // The first clip of an event's sequence shows the minute's line,
        // whatever its kind.
        if (!m_strCommentary.empty()) m_strCaption = m_strCommentary;
    }
    // A clip kind above 2 shows the minute's commentary and sets the caption side to kind minus 1.
    if (f.kind > 2) {
        m_nCaptionSide = f.kind - 1;
        m_strCaption = m_strCommentary;
    }
}

// Copies the engine's state for each home and away squad slot, at most kMaxSquadSlots of them.
// Returns true if any slot changed, so the caller repaints the player panels only then.
bool CHighScreen::SyncPlayerMarkers() {
    bool changed = false;
    const int n = std::min(m_nSquadSlots, kMaxSquadSlots);
    for (int i = 0; i < n; ++i) {
        const int home = m_pMatchPlay->GetHomePlayerState(i), away = m_pMatchPlay->GetAwayPlayerState(i);
        int& h = m_nPlayerStatus[0][static_cast<size_t>(i)];
        int& a = m_nPlayerStatus[1][static_cast<size_t>(i)];
        if (h != home || a != away) changed = true;
        h = home;
        a = away;
    }
    return changed;
}

// The fixture count is re-read on every call. The position moves 1 pixel per call and returns to 0
// once it passes 32 pixels per fixture line: with 10 fixtures it runs 0 to 320.
void CHighScreen::AdvanceScoresTicker() {
    m_nTickerLines = static_cast<int>(m_pMatchPlay->GetRelatedFixtures().size());
    if (++m_nTickerPosition > 32 * m_nTickerLines) m_nTickerPosition = 0;
}
