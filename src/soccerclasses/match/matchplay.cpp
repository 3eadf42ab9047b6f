// The engine object: set-up, the play loop behind the match driver, kick-
// off, breaks, fast play and the ending.
#include "soccerclasses/match/matchplay.h"

#include <algorithm>

#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/cup.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/match/matchplayer.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/match/soccertactic.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// Function-local static holding the installed driver; it stays null until SetMatchDriver stores
// one, and both SetMatchDriver and GetMatchDriver read and write this one slot.
CMatchDriver*& InstalledDriver() {
    static CMatchDriver* driver = nullptr;
    return driver;
}

}  // namespace

// Plays the whole match synchronously and then marks it left, so the pump loop in Play sees the
// state already at kLeft and never calls PumpOne.
void CInstantMatchDriver::Open(CMatchPlay& engine) {
    engine.KickOff();
    engine.PlayToEnd();
    engine.SetState(CMatchPlay::kLeft);
}

// Only reached if the state is still below kLeft; it forces kLeft and returns true, so Play's loop
// ends after this single pump.
bool CInstantMatchDriver::PumpOne(CMatchPlay& engine) {
    engine.SetState(CMatchPlay::kLeft);
    return true;
}

void SetMatchDriver(CMatchDriver* driver) { InstalledDriver() = driver; }

// With no driver installed, or after SetMatchDriver(nullptr), the shared static instant driver is
// returned, so Play always has a driver to call.
CMatchDriver* GetMatchDriver() {
    static CInstantMatchDriver instant;
    return InstalledDriver() ? InstalledDriver() : &instant;
}

// Example: base 10, away side (1), outcome 0 gives k = 2 and 10 + 1 + 4 = 15; home with outcome 1
// gives 10. Any outcome other than 1 or 2 falls in the scored group, and only the low bit of side
// counts.
int matchevent::Penalty(int base, int side, int outcome) {
    // Each group lists outcome 1, then 2, then 0 (scored), home before away.
    const int k = outcome == 1 ? 0 : outcome == 2 ? 1 : 2;
    return base + (side & 1) + 2 * k;
}

// Every squad and tactic slot is allocated here, so later code dereferences them without null
// checks.
CMatchPlay::CMatchPlay() {
    for (auto& s : m_Squads) s = std::make_unique<CSoccerMatchPlayerList>();
    for (auto& t : m_Tactics) t = std::make_unique<CSoccerTactic>();
}

CMatchPlay::~CMatchPlay() = default;

// Only the league entry passes a division and the caller byte; the cup entries differ only in
// whether a first leg is given, and a friendly passes no competition at all.
void CMatchPlay::PlayLeagueMatch(CFixture* fixture, CDivision* division, const std::string& title, uint8_t callerByte) {
    SetUp(fixture, division, callerByte, nullptr, nullptr, nullptr, title);
}

void CMatchPlay::PlayCupTie(CFixture* fixture, CCup* cup, CCupRound* round, const std::string& title) {
    SetUp(fixture, nullptr, 0, cup, round, nullptr, title);
}

void CMatchPlay::PlayCupSecondLeg(CFixture* fixture, CCup* cup, CCupRound* round, CFixture* firstLeg,
                                  const std::string& title) {
    SetUp(fixture, nullptr, 0, cup, round, firstLeg, title);
}

void CMatchPlay::PlayFriendly(CFixture* fixture, const std::string& title) {
    SetUp(fixture, nullptr, 0, nullptr, nullptr, nullptr, title);
}

// Clears all per-match tallies and texts. A slot or penalty side of -1 means none, and clearing
// m_KickedOff and m_Ended makes FinishUnplayed and PlayToEnd start the match from scratch.
void CMatchPlay::ResetCounters() {
    for (auto& c : m_Counts) c = {0, 0};
    m_Zones = {0, 1.0, 0};
    m_PossessionMinutes = {0, 0};
    m_PossessionPercent = {0, 0};
    m_ReplanDelay = m_QuietMinutes = m_SubstitutionPause = 0;
    m_Fast = 0;
    m_Changed = 1;
    m_CommentaryKind = -1;
    m_Commentary.clear();
    m_SecondLine.clear();
    m_EventCode = 0;
    m_CurrentSlot = -1;
    m_CurrentPlayer = nullptr;
    m_PendingPenaltySide = -1;
    m_KickedOff = m_Ended = false;
    for (int s = 0; s < 2; ++s) {
        m_ScorerLines[s].clear();
        m_SubstitutionTexts[s].clear();
        m_WentOff[s].clear();
        m_CameOn[s].clear();
    }
}

// A null fixture is traced and ignored, leaving earlier state untouched. Otherwise the context is
// stored, counters are reset and Play runs the whole match before SetUp returns.
void CMatchPlay::SetUp(CFixture* fixture, CDivision* division, uint8_t callerByte, CCup* cup, CCupRound* round,
                       CFixture* firstLeg, const std::string& title) {
    if (!fixture) {
        platform::Trace("CMatchPlay::SetUp without a fixture\n");
        return;
    }
    m_Fixture = fixture;
    m_Kind = fixture->m_Kind;
    m_Division = division;
    m_CallerByte = callerByte;
    m_Cup = cup;
    m_Round = round;
    m_FirstLeg = firstLeg;
    // Stored per side of this match: the home club's goals in the first leg
    // (where it played away) first.
    m_FirstLegGoals = firstLeg ? std::array<int, 2>{firstLeg->m_AwayGoals, firstLeg->m_HomeGoals}
                               : std::array<int, 2>{0, 0};
    m_Title = title;
    ResetCounters();
    Play();
}

void CMatchPlay::Play() {
    CWorldData* w = GetWorldData();
    // Without a fixture or world data nothing is played and the fixture is left as it was.
    if (!m_Fixture || !w) return;
    m_HalfTime = 0;
    m_StoppagePlayed = 0;
    m_StoppageLeft = static_cast<uint8_t>(Random(4) + 1);
    m_Minute = 0;
    m_StepFlag = 0;
    m_State = kNormalTime;
    m_Zones = {0, 1.0, 0};
    m_PossessionMinutes = {0, 0};
    // The other matches of the day or round, for the latest scores.
    m_Related.clear();
    // League matches gather the division's other fixtures dated today with a home side set (m_Home
    // >= 0); cup matches gather every other tie of the round.
    if (m_Division && m_Kind == CFixture::kLeague) {
        for (int i = 0; i < m_Division->m_Fixtures.GetSize(); ++i) {
            CFixture* f = m_Division->m_Fixtures.GetAt(i);
            if (f && f != m_Fixture && f->m_Date == w->GetDateText() && f->m_Home >= 0) m_Related.push_back(f);
        }
    } else if (m_Round) {
        for (int i = 0; i < m_Round->m_Ties.GetSize(); ++i)
            if (CFixture* f = m_Round->m_Ties.GetAt(i); f && f != m_Fixture) m_Related.push_back(f);
    }
    // Borrowed here and returned at the very end of Play, so every path that reaches the end keeps
    // the two calls paired.
    m_Fixture->BorrowNonLeagueSlots();
    CMatchVars& mv = *w->GetMatchVars();
    if (m_Division) mv.SetDivision(m_Division);
    m_Fixture->PrepareMatch(w->GetMatchDay(), &m_Script);
    // The away side is the human's only when the home club has no human manager.
    const CClub* home = SideClub(0);
    // Side 1 is chosen whenever the home club is not human-managed, even if the away club is not
    // human-managed either.
    m_HumanSide = home && home->IsHumanManaged() ? 0 : 1;

    CMatchDriver* driver = GetMatchDriver();
    driver->Open(*this);
    // A driver returning false stops the pumping early; FinishUnplayed then completes whatever the
    // driver left unplayed.
    while (m_State < kLeft)
        if (!driver->PumpOne(*this)) break;
    FinishUnplayed();
    m_State = kLeft;

    CopyTotalsToFixture();
    // The formation played longest is settled with the last one's minutes.
    for (int s = 0; s < 2; ++s)
        if (m_FormationMinutes[s] > m_LongestMinutes[s]) {
            m_LongestFormation[s] = m_CurrentFormation[s];
            m_LongestMinutes[s] = m_FormationMinutes[s];
        }
    // Puts back the formation each club started with, undoing formation changes made during the
    // match.
    for (int s = 0; s < 2; ++s)
        if (CClub* c = SideClub(s)) c->SetTacticIndex(static_cast<uint8_t>(m_StartFormation[s]));
    int homeSubs = 0, awaySubs = 0;
    SettleTakenOffPlayers(homeSubs, awaySubs);
    m_Fixture->FinishMatch(w->GetMatchDay(), static_cast<uint8_t>(m_LongestFormation[0]),
                           static_cast<uint8_t>(m_LongestFormation[1]), homeSubs, awaySubs);
    // Minutes played by those who came on or went off.
    for (int s = 0; s < 2; ++s) {
        // Those who went off get the minute they left. Those who came on get script length minus
        // the entry minute, floored at 0, so coming on at 70 of 90 gives 20. Because this loop
        // runs second, a player who came on and later went off keeps the came-on figure.
        for (const auto& [id, minute] : m_WentOff[s])
            if (CPlayer* p = w->GetPlayer(id)) p->m_MinutesLastMatch = static_cast<uint8_t>(minute);
        for (const auto& [id, minute] : m_CameOn[s])
            if (CPlayer* p = w->GetPlayer(id))
                p->m_MinutesLastMatch = static_cast<uint8_t>(std::max(0, m_Fixture->m_ScriptLength - minute));
    }
    m_Fixture->ReturnNonLeagueSlots();
    for (auto& n : m_Names) n.clear();
    for (auto& l : m_ScorerLines) l.clear();
    m_Related.clear();
}

void CMatchPlay::FinishUnplayed() {
    // However the loop ended, the fixture is returned complete.
    if (!m_KickedOff) KickOff();
    if (!m_Ended) PlayToEnd();
    if (IsShootoutDue()) {
        const uint8_t fast = m_Fast;
        // Fast mode is forced for the shootout and the caller's setting restored afterwards.
        // Kickers are chosen only when both lists are empty, so a shootout already started carries
        // on with its own takers.
        m_Fast = 1;
        if (m_HomeKickers.GetSize() == 0 && m_AwayKickers.GetSize() == 0) SetUpShootout();
        PlayShootoutAtOnce();
        m_Fast = fast;
    }
}

void CMatchPlay::CopyTotalsToFixture() {
    CFixture& f = *m_Fixture;
    // Each tally is clamped into 0 to 255 before being narrowed to a byte.
    auto byte = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    for (size_t s = 0; s < 2; ++s) {
        f.m_ShotsOn[s] = byte(m_Counts[kShotsOn][s]);
        f.m_ShotsOff[s] = byte(m_Counts[kShotsOff][s]);
        f.m_Corners[s] = byte(m_Counts[kCorners][s]);
        f.m_Offsides[s] = byte(m_Counts[kOffsides][s]);
        f.m_Bookings[s] = byte(m_Counts[kBookings][s]);
        f.m_SendingsOff[s] = byte(m_Counts[kSendingsOff][s]);
    }
    f.m_FreeKicks = {byte(m_Counts[kFreeKicks][1]), byte(m_Counts[kFreeKicks][0])};
    const double total = m_PossessionMinutes[0] + m_PossessionMinutes[1];
    // Truncates toward zero: 55 of 90 minutes gives 61.1, so home 61 and away 39. With no
    // possession recorded the split is 50/50.
    const int home = total > 0 ? static_cast<int>(100.0 * m_PossessionMinutes[0] / total) : 50;
    f.m_HomePossession = home;
    f.m_AwayPossession = 100 - home;
}

// The number who went off for each side is also that side's substitution count passed to
// FinishMatch.
void CMatchPlay::SettleTakenOffPlayers(int& homeSubs, int& awaySubs) {
    // Those taken off go to bench slots 11 onward in the order they went,
    // so that slots 0 to 10 + n are the players who took part.
    for (int s = 0; s < 2; ++s) {
        CClub* club = SideClub(s);
        const int n = static_cast<int>(m_WentOff[s].size());
        (s == 0 ? homeSubs : awaySubs) = n;
        if (!club) continue;
        for (int k = 0; k < n; ++k) {
            const int at = club->FindSlotOfPlayer(m_WentOff[s][static_cast<size_t>(k)].first);
            // Example: if the first player taken off sits in slot 3, slots 3 and 11 swap, so the
            // old slot-11 player moves to 3; the second player taken off goes to 12.
            if (at >= 0 && at != 11 + k) club->SwapSquadSlots(at, 11 + k);
        }
    }
}

void CMatchPlay::KickOff() {
    CWorldData* w = GetWorldData();
    CMatchVars& mv = *w->GetMatchVars();
    for (int s = 0; s < 2; ++s) {
        CClub* club = SideClub(s);
        // The club's tactic is copied into this side's own object, so in-match changes touch the
        // copy and not the club's object.
        if (club && club->GetTacticObject()) *m_Tactics[s] = *club->GetTacticObject();
        // The side starts with the instructions the club's settings gave it.
        m_Tactics[s]->m_Instructions = {mv.m_Bias[s], mv.m_PassingStyle[s], mv.m_OffsideTrap[s], mv.m_OnTheBreak[s]};
        m_Tactics[s]->m_Aggression = mv.m_Aggression[s];
        const int t = club ? club->GetTacticIndex() : 0;
        m_StartFormation[s] = m_CurrentFormation[s] = m_LongestFormation[s] = t;
        m_FormationMinutes[s] = m_LongestMinutes[s] = 0;
        // Between 0 and 5 named substitutes are used, whatever the fixture holds.
        if (club) m_Squads[s]->SetUp(*club, std::clamp<int>(m_Fixture->m_SubsNamed, 0, 5));
    }
    m_HomeKicks.RemoveAll();
    m_AwayKicks.RemoveAll();
    m_HomeKickers.RemoveAll();
    m_AwayKickers.RemoveAll();
    // One entry per minute from 0 to the script length inclusive.
    m_ZoneOfMinute.SetSizeAndFill(m_Fixture->m_ScriptLength + 1, 0);
    w->GetSubstitutionVars()->Reset(m_Fixture->m_SubsAllowed);
    m_SubstitutionPause = 0;
    m_HalfTimeGoals = {0, 0};
    m_ReplanDelay = 0;
    m_KickedOff = true;
    // Marked kicked off before AfterMinuteUpdate runs, so the opening state is published with the
    // match already started.
    AfterMinuteUpdate();
}

void CMatchPlay::StartNextPeriod() {
    m_HalfTime = 0;
    m_StoppagePlayed = 0;
    m_ReplanDelay = m_QuietMinutes = m_SubstitutionPause = 0;
    m_StoppageLeft = static_cast<uint8_t>(Random(4) + 1);
    // The minute moves past the break so the next period does not replay it, and each period draws
    // its own stoppage allowance.
    ++m_Minute;
}

void CMatchPlay::ResumeBreak() {
    // The screen would start extra time when it sees the ninety over.
    if (m_State == kNinetyOver && m_Fixture->m_ExtraTime) m_State = kExtraTime;
    StartNextPeriod();
}

void CMatchPlay::PlayToEnd() {
    if (!m_KickedOff) KickOff();
    // A penalty still waiting for the human manager's taker is taken by
    // the club's own, as a computer side's is.
    if (m_PendingPenaltySide >= 0) TakeHumanPenalty(m_PendingPenaltySide, -1);
    m_Fast = 1;
    if (m_HalfTime) ResumeBreak();
    // A match has at most four periods, each a few hundred steps at most.
    for (int guard = 0; !m_Ended && guard < 1000; ++guard) {
        // Play stops when PlayMinute reports the end, or after 1000 steps even if it never does.
        if (!PlayMinute()) {
            m_Ended = true;
            break;
        }
        if (m_HalfTime) ResumeBreak();
    }
    if (IsShootoutDue()) {
        if (m_HomeKickers.GetSize() == 0 && m_AwayKickers.GetSize() == 0) SetUpShootout();
        PlayShootoutAtOnce();
    }
}

CClub* CMatchPlay::SideClub(int side) const {
    CWorldData* w = GetWorldData();
    // Returns null when there is no world data, and callers skip the side in that case.
    return w ? w->GetMatchVars()->GetClub(side) : nullptr;
}

CPlayer* CMatchPlay::SidePlayer(int side, int slot) const {
    const CClub* c = SideClub(side);
    // A slot outside 0 to kSquadSlots - 1 gives null instead of reaching the club.
    return c && slot >= 0 && slot < kSquadSlots ? c->GetPlayer(slot) : nullptr;
}

bool CMatchPlay::BothHuman() const {
    const CClub* h = SideClub(0);
    const CClub* a = SideClub(1);
    return h && a && h->IsHumanManaged() && a->IsHumanManaged();
}

bool CMatchPlay::MatchNeedsWinner() const {
    if (!m_Fixture) return false;
    if (m_Division && m_Kind == CFixture::kLeague)
        return m_Division->m_PointsRule >= 254 && m_Fixture->m_HomeGoals == m_Fixture->m_AwayGoals;
    if (m_Round) return m_Round->NeedsExtraTime(m_FirstLeg, *m_Fixture);
    return false;
}

bool CMatchPlay::ShootoutAfterExtraTime() const {
    // A level first match of a round with replays goes to its replay; the
    // replay itself is settled on penalties.
    if (m_Round && !m_FirstLeg && m_Round->HasReplaySlot()) {
        for (int i = 0; i < m_Round->m_Replays.GetSize(); ++i)
            if (m_Round->m_Replays.GetAt(i) == m_Fixture) return true;
        return false;
    }
    return true;
}

bool CMatchPlay::IsShootoutDue() const {
    // Example: a cup tie level at 90 with no extra time, in the shootout state with no shootout
    // recorded, is due because the minute is under 120. After 120 minutes the round's replay rule
    // decides.
    return m_Fixture && m_State >= kShootout && MatchNeedsWinner() && !m_Fixture->m_Events.HasShootout() &&
           (m_Minute < 120 || ShootoutAfterExtraTime());
}
