// A fixture computed whole, without the match screen: the script played
// into goals, cards and penalties, then the statistics, the man of the
// match, injuries and the clubs' after-match steps. The goal and card
// operations serve the match screen's engine as well.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/trace.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/nonleagueclub.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/match/matcheleven.h"
#include "soccerclasses/match/matchvars.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/extbytearray.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

namespace {

CMatchVars& PlayVars() { return *GetWorldData()->GetMatchVars(); }

bool Found(int slot) { return slot >= 0 && slot != kEmptySlot; }

// Counters saturate, so 255 stays 255 rather than wrapping to 0.
uint8_t Inc(uint8_t v) { return v < 255 ? static_cast<uint8_t>(v + 1) : v; }

// The best player of a line in the first eleven who can play, by the
// skill of his line; -1 when none.
int BestPlayingInLine(const CClub& club, int position) {
    // bestSkill starts at -1 so a player with skill 0 still counts. Position 1 is judged on
    // defending, 2 on midfield and any other position on attacking.
    int best = -1, bestSkill = -1;
    for (int s = 0; s <= 10; ++s) {
        const CPlayer* p = club.GetPlayer(s);
        if (!p || p->GetPosition() != position || !p->CanPlay()) continue;
        const int skill = position == 1 ? p->GetMatchDefending() : position == 2 ? p->GetMatchMidfield()
                                                                                 : p->GetMatchAttacking();
        // The strict comparison keeps the lowest slot when two skills tie.
        if (skill > bestSkill) {
            bestSkill = skill;
            best = s;
        }
    }
    return best;
}

// Both sides' elevens: held by a script while it is played, taken afresh
// for each question otherwise.
struct Elevens {
    std::array<CMatchEleven, 2> side;
    // While an owning ElevensHold is alive, Eleven, SidePlayer, SideCanPlay and
    // SideStrongMidfielders answer from this snapshot instead of from the clubs.
    bool held = false;
};
// A single pair is shared by every fixture, so only one script can hold it at a time.
Elevens g_Elevens;

const CMatchEleven& Eleven(int side) {
    CMatchEleven& e = g_Elevens.side[static_cast<size_t>(side & 1)];
    // When unheld, each call takes the side again from its club, so the answer tracks the club's
    // current state. When held, the snapshot is returned, and GiveCard and TryInjury renew the
    // slot they change.
    if (!g_Elevens.held) e.Take(PlayVars().GetClub(side & 1));
    return e;
}

// Eight minutes of the script with nothing in them.
bool QuietEight(const uint8_t* codes) {
    uint64_t eight;
    // memcpy reads the eight bytes whatever their alignment; the caller must make sure eight bytes
    // remain within the played length.
    std::memcpy(&eight, codes, sizeof eight);
    return eight == 0;
}

// The names the watched match's commentary reads at once. A script played
// whole has no commentary, and the next match starts with none.
void NameForCommentary(std::string& name, const CPlayer& p) {
    if (!g_Elevens.held) name = p.Person().GetSurname();
}

}  // namespace

// Only the outermost hold takes both elevens and owns the flag. Play holds them and then calls
// PlayScript, whose own hold finds the flag already set, takes nothing and leaves the flag set
// when it ends.
CFixture::ElevensHold::ElevensHold() : owner_(!g_Elevens.held) {
    if (!owner_) return;
    for (int s = 0; s < 2; ++s) g_Elevens.side[static_cast<size_t>(s)].Take(PlayVars().GetClub(s));
    g_Elevens.held = true;
}

CFixture::ElevensHold::~ElevensHold() {
    if (owner_) g_Elevens.held = false;
}

const CMatchEleven* CFixture::HeldEleven(int side) {
    return g_Elevens.held ? &g_Elevens.side[static_cast<size_t>(side & 1)] : nullptr;
}

CPlayer* CFixture::SidePlayer(int side, int slot) const {
    // Held slots are eleven slots. Beyond kSlots, or when unheld, the club's squad slot is used,
    // up to kSquadSlots.
    if (g_Elevens.held && slot >= 0 && slot < CMatchEleven::kSlots)
        return g_Elevens.side[static_cast<size_t>(side & 1)].Player(slot);
    const CClub* club = PlayVars().GetClub(side);
    return club && slot >= 0 && slot < kSquadSlots ? club->GetPlayer(slot) : nullptr;
}

bool CFixture::SideCanPlay(int side, int slot) const {
    if (g_Elevens.held && slot >= 0 && slot < CMatchEleven::kSlots)
        return g_Elevens.side[static_cast<size_t>(side & 1)].CanPlay(slot);
    const CPlayer* p = SidePlayer(side, slot);
    return p && p->CanPlay();
}

int CFixture::SideStrongMidfielders(int side) const {
    // When held, the count comes from the snapshot as GiveCard and TryInjury have renewed it, and
    // this count feeds the goal target.
    if (g_Elevens.held) return g_Elevens.side[static_cast<size_t>(side & 1)].CountStrongMidfielders();
    const CClub* club = PlayVars().GetClub(side);
    return club ? club->CountStrongMidfielders() : 0;
}

int CFixture::RandomDefender(int side) const {
    const CMatchEleven& eleven = Eleven(side);
    if (!eleven.Club()) return -1;
    // Lines are tried in the order 1, 2, 3 and the first line with a slot wins; a side without a
    // club gives -1.
    for (int position = 1; position <= 3; ++position) {
        const int s = eleven.RandomSlot(position);
        if (s >= 0) return s;
    }
    return -1;
}

void CFixture::AddPerformance(int slot, int side, int minute) {
    if (slot < 0 || slot >= CSoccerPlayerPerformanceList::kSlots) return;
    // Slots outside the performance list are ignored; the event carries code 5 at the given
    // minute.
    if (CWorldData* w = GetWorldData()) w->GetMatchVars()->GetPerformanceList(side).AddBadEvent(slot, 5, minute);
}

void CFixture::CreditPossession(int side, int minute) {
    const CClub* club = PlayVars().GetClub(side);
    const int s = club ? club->GetRandomFirstTeamSlot(-1) : -1;
    if (s < 0) return;
    PlayVars().AddPossession(side, s);
    PlayVars().GetPerformanceList(side).AddEvent(s, 1, minute);
}

void CFixture::SetExtraTimeFlag(int minutes) {
    // This must run before FillScriptFrom, whose goal and card planning divides by three only when
    // m_ExtraTime is 1.
    m_ExtraTime = 1;
    PlayVars().ExtendPerformance(minutes);
}

CSoccerReferee* CFixture::GetReferee() const {
    CWorldData* w = GetWorldData();
    return w && m_Referee >= 0 ? w->GetReferee(m_Referee) : nullptr;
}

std::string CFixture::GetRefereeName() const {
    const CSoccerReferee* r = GetReferee();
    return r ? r->m_Person.GetName() : std::string();
}

std::array<uint8_t, CFixture::kRatedSlots> CFixture::GetMatchRatings(int side, int count) const {
    static_assert(kRatedSlots == CSoccerPlayerPerformanceList::kSlots);
    std::array<uint8_t, kRatedSlots> ratings{};
    CWorldData* w = GetWorldData();
    if (!w) return ratings;
    // Extra time is played on the record's later minutes.
    const int minutes = m_ScriptLength + (m_ExtraTime ? 33 : 0);
    const CSoccerPlayerPerformanceList& record = w->GetMatchVars()->GetPerformanceList(side);
    record.GetAverageRatings(minutes, std::min(count, kRatedSlots), ratings.data());
    return ratings;
}

std::string CFixture::GetManOfTheMatchName() const {
    CWorldData* w = GetWorldData();
    // m_ManOfTheMatch holds a player id, as ChooseManOfTheMatch stores it, and it is looked up in
    // the world's player table.
    const CPlayer* p = w && m_ManOfTheMatch >= 0 && m_ManOfTheMatch != kEmptySlot ? w->GetPlayer(m_ManOfTheMatch) : nullptr;
    return p ? p->GetName() : std::string();
}

void CFixture::BorrowNonLeagueSlots() {
    CWorldData* w = GetWorldData();
    // A negative number stands for the non-league club at index -1 - number, so -1 is index 0 and
    // -5 is index 4. The club is copied into the spare slot, the number is saved in kept, and the
    // fixture then points at the slot.
    auto borrow = [&](int16_t& number, int16_t& kept, int slot, int16_t otherNumber) {
        if (number >= 0) return;
        const CNonLeagueClub* nl = w->GetNonLeagueClubList().GetAt(-1 - number);
        CClub* club = w->GetClub(slot);
        if (!nl || !club) return;
        // The borrowed club plays as a club of its country's lowest division.
        const CCountry* country = w->GetCountry(nl->m_Country);
        // A borrowed club without a country of its own takes the other side's country.
        if (!country && otherNumber >= 0 && w->GetClub(otherNumber)) country = w->GetClub(otherNumber)->GetCountry();
        club->SetFromNonLeagueClub(nl, country ? country->GetLastDivision() : -1);
        kept = number;
        number = static_cast<int16_t>(slot);
    };
    // Home takes the first slot past the real clubs and away takes the next one. When both sides
    // are non-league, the away call sees m_Home already turned into the home slot, so its fallback
    // country is that of the borrowed home club.
    borrow(m_Home, m_BorrowedHome, w->GetClubCount(), m_Away);
    borrow(m_Away, m_BorrowedAway, w->GetClubCount() + 1, m_Home);
}

void CFixture::ReturnNonLeagueSlots() {
    CWorldData* w = GetWorldData();
    auto give = [&](int16_t& number, int16_t& kept) {
        // A non-negative kept means nothing was borrowed, and resetting kept to 0 makes a second
        // call do nothing.
        if (kept >= 0) return;
        if (CClub* club = w->GetClub(number)) club->DeleteSquadPlayers();
        number = kept;
        kept = 0;
    };
    give(m_Home, m_BorrowedHome);
    give(m_Away, m_BorrowedAway);
}

// Plays the whole fixture without the match screen. It borrows non-league clubs, prepares the
// match, then plans and plays the script. Statistics, man of the match, injuries and the
// after-match steps follow, and the borrowed slots are returned last. A slot of 999 skips both
// injuries and FinishMatch.
void CFixture::Play(int slot) {
    BorrowNonLeagueSlots();
    CExtByteArray script;
    PrepareMatch(slot, &script);
    SetUpSide(0, 0);
    SetUpSide(1, 0);
    CMatchVars& mv = PlayVars();
    const CClub* home = mv.GetHomeClub();
    const CClub* away = mv.GetAwayClub();
    {
        // From the plan to the injuries only a card or an injury changes
        // who can play, and each reads again the man it changed.
        const ElevensHold elevens;
        FillScriptFrom(0, &script);
        PlayScript(&script, m_ScriptLength);
        CalcStatistics();
        ChooseManOfTheMatch(slot);
        if (slot != 999) {
            auto injuries = [&](int side, const CClub* club, uint8_t level) {
                // Injuries fall only on a human-managed club or one with enough available players.
                // Each side's chances come from the opponent's aggression: an away level of 8
                // gives the home side two TryInjury calls.
                if (!club || !(club->IsHumanManaged() || club->HasEnoughAvailablePlayers())) return;
                int n = 0;
                for (int k = GetChanceCount(level); k > 0; --k) n += TryInjury(side);
                m_Injuries[static_cast<size_t>(side)] = static_cast<uint8_t>(n);
            };
            injuries(0, home, mv.m_Aggression[1]);
            injuries(1, away, mv.m_Aggression[0]);
        }
    }
    if (slot != 999) FinishMatch(slot, home ? home->GetTacticIndex() : 0, away ? away->GetTacticIndex() : 0);
    ReturnNonLeagueSlots();
}

void CFixture::PlayScript(CExtByteArray* script, int length) {
    if (!script) return;
    const ElevensHold elevens;
    // A length past the script is traced and cut to the script size, so the reads below stay
    // inside it.
    if (length > script->GetSize()) {
        platform::Trace("PlayScript: a length beyond the script\n");
        length = script->GetSize();
    }
    // A red card re-plans the minutes after it in place: the script keeps
    // its size, and most of its minutes are quiet.
    const uint8_t* codes = script->GetData();
    for (int i = 0; i < length; ++i) {
        // Aligned blocks of eight quiet minutes are skipped whole, since i += 7 plus the loop step
        // moves on eight. In a 90-minute script the blocks start at 0 to 80, and minutes 88 and 89
        // are read one by one.
        if (i % 8 == 0 && i + 8 <= length && QuietEight(codes + i)) {
            i += 7;
            continue;
        }
        const uint8_t code = codes[i];
        if (code == 0) continue;
        // Extra-time minutes are recorded after the first 90, so script minute 5 becomes 95.
        const auto minute = static_cast<uint8_t>(i + 90 * m_ExtraTime);
        switch (code) {
            case 1:
            case 2: {
                const int side = code - 1;
                // Once 7 goals are in, a goal code goes on only when Random(10) is below 3.
                if (m_HomeGoals + m_AwayGoals >= 7 && Random(10) >= 3) break;
                const int defender = RandomDefender(side ^ 1);
                // An own goal by the conceding side's defender takes the place of the shot.
                // Otherwise the scoring side shoots, and the shot can still be saved.
                if (defender >= 0 && TryOwnGoal(side, minute, defender)) break;
                const int shooter = PickShooter(side);
                if (shooter > 0) TakeShot(static_cast<uint8_t>(side), shooter, minute, 1);
                break;
            }
            case 3:
            case 4: {
                const int side = code - 3;
                GiveCard(side, 0, minute);
                // A booking gives the other side a penalty on Random(15) == 2, and a sending off
                // does so on Random(5) == 2.
                if (Random(15) == 2) AwardPenalty(side ^ 1, minute);
                break;
            }
            case 5:
            case 6: {
                const int side = code - 5;
                GiveCard(side, 1, minute);
                if (Random(5) == 2) AwardPenalty(side ^ 1, minute);
                // FillScriptFrom(i) rewrites goal targets, aggression and cards from this minute
                // on, and the loop then goes on into the rewritten codes.
                FillScriptFrom(static_cast<uint8_t>(i), script);
                break;
            }
            default: break;
        }
    }
}

int CFixture::PickShooter(int side) {
    const CMatchVars& mv = PlayVars();
    const auto s = static_cast<size_t>(side & 1);
    const CExtDWordArray& weights = mv.m_ShootingWeights[s];
    const CExtDWordArray& sums = mv.m_WeightSums[s];
    // Index i of the weights belongs to slot i + 1, so slot 0 never shoots, and a return of 0
    // means no shooter. A zero total returns at once because there is nothing to draw from.
    const int n = std::min(weights.GetSize(), sums.GetSize());
    if (n == 0 || sums.GetAt(n - 1) == 0) return 0;
    const uint32_t* weight = weights.GetData();
    const uint32_t* sum = sums.GetData();
    // A weight of 0 is never drawn, and a player who cannot play never shoots.
    for (int draw = 0; draw < 100; ++draw) {
        // sum holds running totals, and the first index whose total reaches r is drawn. Example:
        // weights {3, 0, 5} give sums {3, 3, 8}, so r = 5 passes indices 0 and 1 and draws index
        // 2, which is slot 3. A drawn player who cannot play ends the scan and the draw is
        // repeated, up to 100 times, before the scan below takes the first player who can play.
        const auto r = static_cast<uint32_t>(Random(static_cast<int>(sum[n - 1])));
        for (int i = 0; i < n; ++i) {
            if (sum[i] < r || weight[i] == 0) continue;
            if (SideCanPlay(side, i + 1)) return i + 1;
            break;
        }
    }
    for (int i = 0; i < n; ++i)
        if (weight[i] > 0 && SideCanPlay(side, i + 1)) return i + 1;
    return 0;
}

bool CFixture::TakeShot(uint8_t side, int slot, uint8_t minute, uint8_t openPlay) {
    const CMatchVars& mv = PlayVars();
    const int s = side & 1;
    const CPlayer* p = SidePlayer(s, slot);
    if (!p) return false;
    // The keeper value is the opposing side's keeper-line strength.
    int keeper = m_Strengths[0][static_cast<size_t>(s ^ 1)];
    int shooter = p->GetMatchAttacking();
    // In open play, Random(10) >= 8 uses the low byte of GetMatchSkill68 in place of attacking.
    if (openPlay == 1 && Random(10) >= 8) shooter = p->GetMatchSkill68() & 0xFF;
    // Twists of fate: a side's own shots and the shots it faces. Worked in
    // int so that a doubled value cannot wrap.
    for (int t = 0; t < 2; ++t) {
        const uint8_t twist = mv.m_Twist[static_cast<size_t>(t)];
        if (twist == 0) continue;
        // A twist scales the shooter when it belongs to the shooting side and the keeper when it
        // belongs to the other side: twist 1 doubles, twist 2 halves.
        int& v = t == s ? shooter : keeper;
        v = twist == 1 ? v * 2 : v / 2;
    }
    // Example: shooter 50 against keeper 40 draws Random(110), and any roll above 40 scores.
    const int roll = Random(shooter + keeper + 20);
    const bool scored = roll > keeper;
    // In a shootout no goal is recorded here, because the caller records the kick itself.
    if (scored && minute != CMatchEvent::kShootoutMinute) ScoreGoal(s, minute, slot, 0, roll - keeper);
    return scored;
}

void CFixture::RecordScorer(int side, uint8_t minute, int slot, uint8_t type) {
    CMatchVars& mv = PlayVars();
    CPlayer* p = SidePlayer(side, slot);
    if (!p) return;
    NameForCommentary(mv.m_Names[0], *p);
    m_Events.Add(minute, type, *p);
    // Goal tallies by kind are kept only for kinds up to 7, and keeper appearances only for kinds
    // below kFriendly.
    if (m_Kind <= 7) p->RecordGoal(m_Kind);
    mv.AddGoal(side, slot, minute);
    uint8_t& goals = side == 0 ? m_HomeGoals : m_AwayGoals;
    goals = Inc(goals);
    // Every goal also counts as a shot on target.
    m_ShotsOn[static_cast<size_t>(side)] = Inc(m_ShotsOn[static_cast<size_t>(side)]);
    // The keeper who was beaten.
    mv.GetPerformanceList(side ^ 1).AddBadEvent(0, 5, minute);
    if (CPlayer* keeper = SidePlayer(side ^ 1, 0); keeper && m_Kind < kFriendly) keeper->RecordKeeperAppearance();
}

void CFixture::ScoreGoal(int side, uint8_t minute, int slot, uint8_t penalty, int margin) {
    (void)margin;
    CMatchVars& mv = PlayVars();
    const int s = side & 1;
    if (!penalty) {
        // Outside penalties, an assistant is credited. A defender of the conceding side, chosen as
        // a set-piece taker in mode 0, is charged a bad event of 3.
        const int helper = PickOtherPlayer(s, slot);
        if (helper >= 0) {
            CPlayer* assistant = SidePlayer(s, helper);
            NameForCommentary(mv.m_Names[1], *assistant);
            mv.AddAssist(s, helper, minute);
            if (m_Kind <= 7) assistant->RecordKindTally(m_Kind);
        }
        const int defender = PickSetPieceTaker(s ^ 1, 0);
        if (defender >= 0) mv.GetPerformanceList(s ^ 1).AddBadEvent(defender, 3, minute);
    }
    // Event types are 1 for a home goal, 2 for an away goal, 9 for a home penalty and 10 for an
    // away penalty.
    RecordScorer(s, minute, slot, static_cast<uint8_t>((penalty ? 9 : 1) + s));
}

void CFixture::ScoreFreeKickGoal(int side, uint8_t minute, int slot) {
    // A free-kick goal takes the open-play type but credits no assistant and charges no defender.
    RecordScorer(side & 1, minute, slot, static_cast<uint8_t>(1 + (side & 1)));
}

int CFixture::TryOwnGoal(int side, uint8_t minute, int defenderSlot) {
    // The single Random(60) draw must be 5. The defender belongs to the conceding side, the goal
    // counts for side s with event type 7 + s, and no scorer is recorded.
    if (Random(60) != 5) return 0;
    const int s = side & 1;
    const CPlayer* p = SidePlayer(s ^ 1, defenderSlot);
    if (!p || !p->CanPlay()) return 0;
    uint8_t& goals = s == 0 ? m_HomeGoals : m_AwayGoals;
    goals = Inc(goals);
    m_ShotsOn[static_cast<size_t>(s)] = Inc(m_ShotsOn[static_cast<size_t>(s)]);
    m_Events.Add(minute, 7 + s, *p);
    // Only the keeper is charged, as for any goal against.
    PlayVars().GetPerformanceList(s ^ 1).AddBadEvent(0, 5, minute);
    if (CPlayer* keeper = SidePlayer(s ^ 1, 0); keeper && m_Kind < kFriendly) keeper->RecordKeeperAppearance();
    return 1;
}

int CFixture::GetPenaltyTakerSlot(int side) {
    const CClub* club = PlayVars().GetClub(side);
    if (!club) return -1;
    const int taker = club->GetDesignatedPlayerSlot();
    // The designated player takes the kick only when found, in the first eleven and able to play.
    // Otherwise PickShooter chooses, and -1 means nobody can take it.
    if (Found(taker) && taker <= 10 && SideCanPlay(side, taker)) return taker;
    const int shooter = PickShooter(side);
    return shooter > 0 ? shooter : -1;
}

int CFixture::AwardPenalty(int side, uint8_t minute) {
    const int s = side & 1;
    const int taker = GetPenaltyTakerSlot(s);
    if (taker < 0) return -1;
    // No shot is taken: the taker goes straight to RecordScorer as a penalty goal.
    RecordScorer(s, minute, taker, static_cast<uint8_t>(9 + s));
    return taker;
}

int CFixture::GiveCard(int side, int red, uint8_t minute) {
    CMatchVars& mv = PlayVars();
    const int s = side & 1;
    CClub* club = mv.GetClub(s);
    const CClub* other = mv.GetClub(s ^ 1);
    // red must be 0 or 1, and both clubs must exist.
    if (!club || !other || (red != 0 && red != 1)) return -1;
    const CMatchEleven& own = Eleven(s);
    const CMatchEleven& theirs = Eleven(s ^ 1);
    const int slot = own.DrawCarded();
    if (slot < 0) return -1;
    CPlayer* carded = own.Player(slot);
    const int pos = carded->GetPosition();
    // The fouled man comes from the line that faces the carded one: a keeper or defender fouls an
    // attacker, a midfielder fouls a midfielder, and an attacker fouls a defender. Failing that,
    // any slot is used. With no one to foul, no card is given.
    const int answer = pos <= 1 ? 3 : pos == 2 ? 2 : 1;
    int fouled = theirs.RandomSlot(answer);
    if (fouled < 0) fouled = theirs.RandomSlot(-1);
    if (fouled < 0) return -1;
    NameForCommentary(mv.m_Names[2], *carded);
    NameForCommentary(mv.m_Names[3], *theirs.Player(fouled));
    if (red == 0) {
        carded->Book(*club);
        // Event types 3 + s and 5 + s match the script's booking and sending-off codes.
        m_Events.Add(minute, 3 + s, *carded);
        m_Bookings[static_cast<size_t>(s)] = Inc(m_Bookings[static_cast<size_t>(s)]);
        mv.AddBooking(s, slot);
        club->AddBooking();
    } else {
        carded->SendOff(*club);
        m_Events.Add(minute, 5 + s, *carded);
        m_SendingsOff[static_cast<size_t>(s)] = Inc(m_SendingsOff[static_cast<size_t>(s)]);
        mv.SetSentOff(s, slot);
        club->AddSendingOff();
    }
    // The carded man is no longer on the pitch, or cannot play on.
    if (g_Elevens.held) g_Elevens.side[static_cast<size_t>(s)].Renew(slot);
    // The card costs the man's rating only in the watched engine's card
    // handlers; the quick path charges nothing for it.
    return slot;
}

int CFixture::DrawCardedSlot(int side) const { return Eleven(side).DrawCarded(); }

int CFixture::PickSetPieceTaker(int side, uint8_t mode) {
    const CMatchEleven& eleven = Eleven(side);
    if (!eleven.Club()) return -1;
    // Mode 1 always looks to the defence first, and mode 0 does so on Random(10) < 7. After that
    // come midfield, attack and then defence.
    if (mode == 1 || (mode == 0 && Random(10) < 7)) {
        const int d = eleven.RandomPlayingInLine(1);
        if (d >= 0) return d;
    }
    for (int position : {2, 3, 1}) {
        const int s = eleven.RandomPlayingInLine(position);
        if (s >= 0) return s;
    }
    return -1;
}

int CFixture::PickOtherPlayer(int side, int slot) {
    const CMatchEleven& eleven = Eleven(side);
    if (!eleven.Club()) return -1;
    // Someone else must be able to help, or the search would never end.
    bool anyone = false;
    // Before any drawing, someone in slots 1 to 10 other than the scorer must be able to play and
    // have a position of 1 or more.
    for (int s = 1; s <= 10 && !anyone; ++s)
        if (s != slot && eleven.CanPlay(s) && eleven.Player(s)->GetPosition() >= 1) anyone = true;
    if (!anyone) return -1;
    for (int tries = 0; tries < 100; ++tries) {
        int pick = -1;
        // There are two separate draws. Random(10) > 7 tries a defender; otherwise Random(10) < 7
        // tries a midfielder; otherwise attack, midfield and defence are tried in turn. A pick
        // equal to the scorer, or no pick, tries again.
        if (Random(10) > 7) {
            pick = eleven.RandomPlayingInLine(1);
        } else if (Random(10) < 7) {
            pick = eleven.RandomPlayingInLine(2);
        } else {
            for (int position : {3, 2, 1})
                if ((pick = eleven.RandomPlayingInLine(position)) >= 0) break;
        }
        if (pick >= 0 && pick != slot) return pick;
    }
    return -1;
}

void CFixture::PlayExtraTime() {
    // Example: 32 extra minutes after a script length of 90 leave first-team players with 122
    // minutes for their last match.
    const int length = Random(2) + 31;
    CExtByteArray script;
    script.SetSizeAndFill(length, 0);
    SetExtraTimeFlag(length);
    FillScriptFrom(0, &script);
    PlayScript(&script, length);
    for (int side = 0; side < 2; ++side)
        if (const CClub* club = PlayVars().GetClub(side))
            for (int s = 0; s <= 10; ++s)
                if (CPlayer* p = club->GetPlayer(s)) p->m_MinutesLastMatch = static_cast<uint8_t>(m_ScriptLength + length);
}

void CFixture::PlayPenaltyShootout() {
    std::vector<int> lists[2];
    // Kickers are slots 10 down to 1 who can play. The keeper never kicks, and each man kicks at
    // most once because kick removes him from the front.
    for (int side = 0; side < 2; ++side)
        for (int s = 10; s >= 1; --s)
            if (SideCanPlay(side, s)) lists[side].push_back(s);
    std::string firstHomeName;
    // Without any home kicker, the home keeper's name is kept for the tie-break event below.
    if (!lists[0].empty()) firstHomeName = SidePlayer(0, lists[0].front())->GetName();
    else if (const CPlayer* k = SidePlayer(0, 0)) firstHomeName = k->GetName();
    int scored[2] = {0, 0};
    auto kick = [&](int side) {
        if (lists[side].empty()) return;
        const int s = lists[side].front();
        lists[side].erase(lists[side].begin());
        if (TakeShot(static_cast<uint8_t>(side), s, CMatchEvent::kShootoutMinute, 0)) {
            m_Events.Add(CMatchEvent::kShootoutMinute, CMatchEvent::kHomeShootoutGoal + side, *SidePlayer(side, s));
            ++scored[side];
        }
    };
    for (int r = 0; r < 5; ++r) {
        kick(0);
        kick(1);
        // After round r both sides have taken r + 1 kicks, and the shootout ends when a lead
        // exceeds 5 - r. For example, after the third round (r = 2) a lead of 4 ends it.
        if (scored[0] > scored[1] + 5 - r || scored[1] > scored[0] + 5 - r) return;
    }
    // Sudden death goes on in pairs while the score is level. When either side runs out of
    // kickers, one home shootout-goal event is added, named for the next home kicker or the saved
    // name, and the shootout stops.
    while (scored[0] == scored[1]) {
        if (lists[0].empty() || lists[1].empty()) {
            const std::string name = lists[0].empty() ? firstHomeName : SidePlayer(0, lists[0].front())->GetName();
            m_Events.Add(CMatchEvent::kShootoutMinute, CMatchEvent::kHomeShootoutGoal, name);
            return;
        }
        kick(0);
        kick(1);
    }
}

void CFixture::CalcStatistics() {
    const CMatchVars& mv = PlayVars();
    const int mh = m_Strengths[2][0], ma = m_Strengths[2][1];
    // The recorded shots on target are widened by a draw and the goals are added on top. A
    // stronger midfield adds Random(2) more, and each total is capped at 255.
    int on0 = m_ShotsOn[0] + Random(m_ShotsOn[0] + 3) + m_HomeGoals;
    if (mh > ma) on0 += Random(2);
    int on1 = m_ShotsOn[1] + Random(m_ShotsOn[1] + 2) + m_AwayGoals;
    if (ma > mh) on1 += Random(2);
    m_ShotsOn = {static_cast<uint8_t>(std::min(on0, 255)), static_cast<uint8_t>(std::min(on1, 255))};
    // Shots off target and corners are drawn from the new shots on target, with a floor of 2 for
    // home and 1 for away.
    m_ShotsOff[0] = static_cast<uint8_t>(Random(m_ShotsOn[0] + 3) + 2);
    m_ShotsOff[1] = static_cast<uint8_t>(Random(m_ShotsOn[1] + 3) + 1);
    m_Corners[0] = static_cast<uint8_t>(Random(m_ShotsOn[0] + 2) + 2);
    m_Corners[1] = static_cast<uint8_t>(Random(m_ShotsOn[1] + 2) + 1);
    // Both draws stay, so the sequence is unchanged; the home side never
    // has more than 76 per cent of the ball.
    int p = Random(7) + (mh - ma) / 2 + 47;
    if (p < 77) p = Random(7) + (mh - ma) / 2 + 47;
    // Example: midfield 60 against 50 gives Random(7) + 52. The clamp keeps p in 0 to 76, and away
    // has the rest.
    p = std::clamp(p, 0, 76);
    m_HomePossession = p;
    m_AwayPossession = 100 - p;
    for (int s = 0; s < 2; ++s) {
        // Two draws in a fixed order, whatever the compiler's.
        const int onTheBreak = (Random(3) + 2) * (mv.m_OnTheBreak[static_cast<size_t>(s)] ? 1 : 0);
        // A side playing on the break adds Random(3) + 2 offsides to a base of Random(3) + 3.
        m_Offsides[static_cast<size_t>(s)] = static_cast<uint8_t>(onTheBreak + Random(3) + 3);
    }
    auto freeKicks = [&](int side, int possession) {
        const int b = m_Bookings[static_cast<size_t>(side)];
        const int base = b == 0 ? Random(possession + 4) + 2 : Random(possession + 4 * b) + 2 * b;
        return std::min(255, base + m_SendingsOff[static_cast<size_t>(side)] + m_Offsides[static_cast<size_t>(side)]);
    };
    // Home free kicks come from the away side's bookings, sendings off and offsides together with
    // home possession, and the other way round. Example: 2 away bookings and p = 55 give
    // Random(63) + 4 before the additions.
    m_FreeKicks[0] = static_cast<uint8_t>(freeKicks(1, p));
    m_FreeKicks[1] = static_cast<uint8_t>(freeKicks(0, 100 - p));
}

void CFixture::ChooseManOfTheMatch(int matchDay) {
    (void)matchDay;
    CMatchVars& mv = PlayVars();
    m_ManOfTheMatch = kEmptySlot;
    int side = 0, slot = -1;
    // A winner's man comes from attack on Random(100) >= 50, and otherwise, or failing that, from
    // midfield. Within each line, a further Random(100) >= 75 picks a random player; otherwise the
    // best is taken.
    if (m_HomeGoals != m_AwayGoals) {
        side = m_HomeGoals > m_AwayGoals ? 0 : 1;
        const CClub* club = mv.GetClub(side);
        if (!club) return;
        if (Random(100) >= 50) slot = Random(100) >= 75 ? Eleven(side).RandomPlayingInLine(3) : BestPlayingInLine(*club, 3);
        if (slot < 0) slot = Random(100) >= 75 ? Eleven(side).RandomPlayingInLine(2) : BestPlayingInLine(*club, 2);
    } else {
        // In a draw, the away side is taken when it had fewer shots on target. On Random(100) >=
        // 40 the side is chosen again, away when home had fewer shots in all, and a defender is
        // picked; otherwise the first side's keeper is picked when he can play.
        side = m_ShotsOn[1] < m_ShotsOn[0] ? 1 : 0;
        if (Random(100) >= 40) {
            side = m_ShotsOn[0] + m_ShotsOff[0] < m_ShotsOn[1] + m_ShotsOff[1] ? 1 : 0;
            if (const CClub* club = mv.GetClub(side))
                slot = Random(100) >= 75 ? Eleven(side).RandomPlayingInLine(1) : BestPlayingInLine(*club, 1);
        } else if (SideCanPlay(side, 0)) {
            slot = 0;
        }
    }
    if (slot < 0) {
        // The last resort stays in the first eleven, with a man who can play.
        const int start = std::min(Random(11), 10);
        for (int k = 0; k <= 10 && slot < 0; ++k)
            if (SideCanPlay(side, (start + k) % 11)) slot = (start + k) % 11;
    }
    CPlayer* p = SidePlayer(side, slot);
    const CClub* club = mv.GetClub(side);
    if (!p || !club) return;
    // The id rather than the slot is kept, because GetManOfTheMatchName reads it.
    m_ManOfTheMatch = club->GetPlayerId(slot);
    p->RecordManOfTheMatch();
}

int CFixture::GetChanceCount(uint8_t level) {
    // Levels 3 to 7 give one chance, 8 gives two and 9 gives three; lower levels and 10 or more
    // give none.
    static constexpr int kChances[10] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 3};
    return level < 10 ? kChances[level] : 0;
}

int CFixture::TryInjury(int side) {
    CMatchVars& mv = PlayVars();
    const int s = side & 1;
    const CClub* club = mv.GetClub(s);
    if (!club) return 0;
    // Random(10) > 4 ends the attempt with no injury.
    if (Random(10) > 4) return 0;
    int slot = 0;
    // Random(60) == 1 picks the keeper directly, while a keeper reached by the random slot needs a
    // second Random(60) == 1.
    if (Random(60) != 1) {
        slot = Eleven(s).RandomSlot(-1);
        if (slot < 0) return 0;
        if (slot == 0 && Random(60) != 1) return 0;
    }
    CPlayer* p = club->GetPlayer(slot);
    if (!p || p->IsInjured()) return 0;
    const bool injured = p->Injure(*club, 4);
    // The held slot is renewed whether or not Injure reports an injury.
    if (g_Elevens.held) g_Elevens.side[static_cast<size_t>(s)].Renew(slot);
    if (!injured) return 0;
    NameForCommentary(mv.m_Names[4], *p);
    // Each injury overwrites m_InjuredSlot, so it holds the latest slot injured.
    mv.m_InjuredSlot = slot;
    return 1;
}

void CFixture::FinishMatch(int matchDay, uint8_t homeTactic, uint8_t awayTactic, int homeSubstitutions,
                           int awaySubstitutions) {
    CWorldData* w = GetWorldData();
    CMatchVars& mv = *w->GetMatchVars();
    if (m_Attendance <= 0) platform::Trace("FinishMatch: no attendance\n");
    CPlayerList& players = w->GetPlayerList();
    // Each first-eleven player found by id is given m_ScriptLength minutes.
    for (int side = 0; side < 2; ++side)
        if (const CClub* club = mv.GetClub(side))
            for (int s = 0; s <= 10; ++s)
                if (const uint16_t id = club->GetPlayerId(s); id != kEmptySlot)
                    if (CPlayer* p = players.GetAt(id)) p->m_MinutesLastMatch = m_ScriptLength;
    // The referee's record takes both sides' card totals.
    if (CSoccerReferee* r = GetReferee()) r->AddMatch(m_Bookings[0] + m_Bookings[1], m_SendingsOff[0] + m_SendingsOff[1], m_Kind);
    const bool odd = (matchDay & 1) != 0;
    CClub* clubs[2] = {mv.GetHomeClub(), mv.GetAwayClub()};
    const int numbers[2] = {m_Home, m_Away};
    const uint8_t tactics[2] = {homeTactic, awayTactic};
    const int subs[2] = {homeSubstitutions, awaySubstitutions};
    for (int side = 0; side < 2; ++side) {
        CClub* c = clubs[side];
        // A number outside the real clubs is skipped. Because ReturnNonLeagueSlots runs after
        // FinishMatch, a borrowed non-league side still sits at GetClubCount() or above, so it
        // gets no receipt and no after-match step.
        if (!c || numbers[side] < 0 || numbers[side] >= w->GetClubCount()) continue;
        const auto n = static_cast<uint8_t>(subs[side]);
        // An odd match day fills the club's second receipt, an even one its first.
        auto receipt = odd ? (side == 0 ? &CClub::SetHomeReceipt2 : &CClub::SetAwayReceipt2)
                           : (side == 0 ? &CClub::SetHomeReceipt1 : &CClub::SetAwayReceipt1);
        (c->*receipt)(m_Attendance, m_Kind, m_HomeGoals, m_AwayGoals, m_Popularity, n);
    }
    // All receipts are written before either club's after-match step, and that step is chosen by
    // the same match-day parity.
    for (int side = 0; side < 2; ++side) {
        CClub* c = clubs[side];
        if (!c || numbers[side] < 0 || numbers[side] >= w->GetClubCount()) continue;
        if (odd) c->ProcessAfterMatch2(subs[side], tactics[side], this, side);
        else c->ProcessAfterMatch1(subs[side], tactics[side], this, side);
    }
}
