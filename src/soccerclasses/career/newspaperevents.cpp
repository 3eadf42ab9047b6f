/*
 * Gathers the day's newspaper material and turns it into headlines. The Set methods are fed
 * results, injuries, transfers and suspensions as they happen and each keeps only the strongest
 * case of its kind, as a fixture, player, club or manager index with -1 for none. The Get headline
 * methods read a stored index back and fill a text picked by the caller's variant from a block of
 * string ids, with Headline putting possessives into capitals. Reset empties the set; Write and
 * Read share one field order.
 */
#include "soccerclasses/career/newspaperevents.h"

#include <cctype>

#include "platform/msgformat.h"
#include "soccerclasses/competitions/fixture.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/worldlinks.h"

namespace {
// A headline's possessive is in capitals like the rest ("ATOWN'S SCALP",
// "SV ULM 1898'S MANAGEMENT"), and a name ending in S takes the apostrophe
// alone ("ROVERS' NEW SIGNING", never "ROVERS'S").
std::string Headline(unsigned id, std::initializer_list<platform::MsgArg> args) {
    std::string text = platform::FormatMessageId(id, args);
    // Each apostrophe before an S ending a word is checked: after an S the extra S is erased,
    // "ROVERS'S" becoming "ROVERS'"; after any character but a lower-case letter the s is raised,
    // "1898's" becoming "1898'S"; after a lower-case letter it is left alone.
    for (size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 1)) {
        // An apostrophe at either end of the text, or not followed by s or S, is skipped, as is
        // one followed by S and another letter, as in "O'SULLIVAN".
        if (at == 0 || at + 1 >= text.size() || std::toupper(static_cast<unsigned char>(text[at + 1])) != 'S') continue;
        if (at + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 2]))) continue;
        const char before = text[at - 1];
        if (before == 'S' || before == 's')
            text.erase(at + 1, 1);
        else if (!std::islower(static_cast<unsigned char>(before)))
            text[at + 1] = 'S';
    }
    return text;
}

// Picks one of count ids from first; the double modulo keeps negative variants in range, e.g. with
// count 10, variant -1 gives first + 9 and variant 12 gives first + 2.
unsigned Variant(unsigned first, int variant, int count) {
    return first + static_cast<unsigned>(((variant % count) + count) % count);
}

// A win is a shock when the winner's popularity row lies this far below the
// loser's: a much smaller club beat a much bigger one.
constexpr int kShockGap = 20;

// A small club that leads the table, or stands above its bigger victim, is
// no lowly side: the winner must also stand below the loser.
bool WinnerStandsBelow(const CFixture& f) { return ClubStandsBelow(f.GetWinnerIndex(), f.GetLoserIndex()); }

// How many popularity rows the winner stands below the loser; 0 for a draw
// or a result between clubs of one size.
int ShockGap(const CFixture& f) {
    // Example: winner on row 45, loser on row 20 gives 25, enough for kShockGap; a missing club
    // index or a row below 0 gives 0.
    if (f.IsDraw() || f.m_Home < 0 || f.m_Away < 0) return 0;
    const int winner = ClubPopularityRow(f.GetWinnerIndex()), loser = ClubPopularityRow(f.GetLoserIndex());
    return winner < 0 || loser < 0 ? 0 : winner - loser;
}
}  // namespace

// Swaps two club indexes in the champion, runner-up and transfer club fields: with a = 3 and b =
// 7, a stored 7 becomes 3 and a stored 5 stays 5.
void CNewsPaperEvents::SwapClubIndexes(int a, int b) {
    for (int32_t* club : {&m_Champion, &m_RunnerUp, &m_TransferClub})
        *club = *club == a ? b : *club == b ? a : *club;
}

// With every index at -1, the first qualifying call of each Set method is taken.
void CNewsPaperEvents::Reset() {
    m_BigWin = m_Draw = m_ShockWin = m_CupUpset = m_Champion = m_RunnerUp = -1;
    m_InjuredPlayer = -1;
    m_InjuryWeeks = 0xFF;
    m_TransferPlayer = m_TransferClub = -1;
    m_TransferFee.clear();
    m_TransferAmount = -1;
    m_ReturningPlayer = m_SuspendedPlayer = m_SuspendedSkill = m_TopScorer = m_ManagerOfTheMonth = -1;
    m_Reserved.SetSizeAndFill(11, 0xFFFFFFFFu);
    m_ReservedValue = -1;
    m_Sacked.RemoveAll();
    m_NewManagers.RemoveAll();
    m_DrawText.clear();
}

// A goal difference of 3 or more replaces the stored big win unless that one's difference is
// larger; a draw with 3 or more home goals, such as 3-3, always replaces the stored draw; a shock
// win replaces a stored one with an equal or smaller gap. Ties go to the later fixture.
void CNewsPaperEvents::SetResult(int fixtureIndex, const CFixtureList& fixtures) {
    const CFixture* f = fixtures.GetAt(fixtureIndex);
    if (!f) return;
    int d = f->GetGoalDifference();
    if (d >= 3) {
        const CFixture* stored = m_BigWin >= 0 ? fixtures.GetAt(m_BigWin) : nullptr;
        if (!stored || stored->GetGoalDifference() <= d) m_BigWin = fixtureIndex;
    }
    if (d == 0 && f->m_HomeGoals >= 3) m_Draw = fixtureIndex;
    if (const int gap = ShockGap(*f); gap >= kShockGap && WinnerStandsBelow(*f)) {
        const CFixture* stored = m_ShockWin >= 0 ? fixtures.GetAt(m_ShockWin) : nullptr;
        if (!stored || ShockGap(*stored) <= gap) m_ShockWin = fixtureIndex;
    }
}

// Keeps the longest lay-off, equal weeks replacing the stored one; the byte caps weeks at 255, so
// 300 is stored as 255.
void CNewsPaperEvents::SetInjury(int playerIndex, int weeks) {
    if (playerIndex < 0 || weeks <= 0) return;
    if (m_InjuredPlayer >= 0 && weeks < m_InjuryWeeks) return;
    m_InjuredPlayer = playerIndex;
    m_InjuryWeeks = static_cast<uint8_t>(weeks > 255 ? 255 : weeks);
}

// Keeps the dearest transfer, an equal amount replacing the stored one; the fee text is kept for
// the headline, the amount only for this comparison.
void CNewsPaperEvents::SetTransfer(int playerIndex, int buyerClub, const std::string& feeText, double amount) {
    if (playerIndex < 0) return;
    if (m_TransferPlayer >= 0 && m_TransferAmount > amount) return;
    m_TransferPlayer = playerIndex;
    m_TransferClub = buyerClub;
    m_TransferFee = feeText;
    m_TransferAmount = amount;
}

// Keeps the suspended player with the highest skill, an equal skill replacing the stored one.
void CNewsPaperEvents::SetSuspension(int playerIndex, int skill) {
    if (m_SuspendedPlayer >= 0 && skill < m_SuspendedSkill) return;
    m_SuspendedPlayer = playerIndex;
    m_SuspendedSkill = skill;
}

// Fills a text from firstId to firstId + count - 1, naming winner, loser and their goals when
// winnerFirst is set, else home, away and their goals. Empty when no fixture is stored or found.
std::string CNewsPaperEvents::FixtureHeadline(int fixtureIndex, const CFixtureList& fixtures, unsigned firstId,
                                              int count, int variant, bool winnerFirst) const {
    if (fixtureIndex < 0) return {};
    const CFixture* f = fixtures.GetAt(fixtureIndex);
    if (!f) return {};
    // Variants beyond a kind's texts wrap into them.
    unsigned id = firstId + static_cast<unsigned>(((variant % count) + count) % count);
    if (winnerFirst) {
        // A tie settled on penalties still has its winner; only a plain draw
        // has none to name.
        if (f->IsDraw() && !f->m_Events.HasShootout()) return {};
        const bool homeWon = f->GetWinnerIndex() == f->m_Home;
        const int winnerGoals = homeWon ? f->m_HomeGoals : f->m_AwayGoals;
        const int loserGoals = homeWon ? f->m_AwayGoals : f->m_HomeGoals;
        return Headline(id, {ClubNameConverted(f->GetWinnerIndex()), ClubNameConverted(f->GetLoserIndex()),
                                              winnerGoals, loserGoals});
    }
    return Headline(
        id, {ClubNameConverted(f->m_Home), ClubNameConverted(f->m_Away), int(f->m_HomeGoals), int(f->m_AwayGoals)});
}

// The four fixture kinds differ only in stored index, id block, text count and name order; the
// draw alone names the home side first.
std::string CNewsPaperEvents::GetBigWinHeadline(int variant, const CFixtureList& fixtures) const {
    return FixtureHeadline(m_BigWin, fixtures, 547, 10, variant, true);
}
std::string CNewsPaperEvents::GetDrawHeadline(int variant, const CFixtureList& fixtures) const {
    return FixtureHeadline(m_Draw, fixtures, 557, 10, variant, false);
}
std::string CNewsPaperEvents::GetShockWinHeadline(int variant, const CFixtureList& fixtures) const {
    return FixtureHeadline(m_ShockWin, fixtures, 567, 9, variant, true);
}
std::string CNewsPaperEvents::GetCupUpsetHeadline(int variant, const CFixtureList& fixtures) const {
    return FixtureHeadline(m_CupUpset, fixtures, 613, 11, variant, true);
}

std::string CNewsPaperEvents::GetChampionsHeadline(int variant) const {
    if (m_Champion < 0) return {};
    return Headline(Variant(624, variant, 10), {ClubNameConverted(m_Champion)});
}

std::string CNewsPaperEvents::GetRunnersUpHeadline(int variant) const {
    if (m_RunnerUp < 0) return {};
    return Headline(Variant(634, variant, 10),
                                     {ClubNameConverted(m_RunnerUp), ClubNameConverted(m_Champion)});
}

// Read mirrors this order field by field, so a field added to one must go into the other at the
// same place.
void CNewsPaperEvents::Write(FILE* f) const {
    for (int32_t v : {m_BigWin, m_Draw, m_ShockWin, m_CupUpset, m_Champion, m_RunnerUp, m_InjuredPlayer})
        SaveInt32(f, v);
    SaveInt32(f, m_TransferPlayer);
    SaveInt32(f, m_TransferClub);
    m_TransferFee.Save(f);
    SaveByte(f, m_InjuryWeeks);
    for (int32_t v : {m_ReturningPlayer, m_SuspendedPlayer, m_TopScorer, m_ManagerOfTheMonth}) SaveInt32(f, v);
    m_Reserved.Save(f);
    SaveInt32(f, m_ReservedValue);
    m_Sacked.Save(f);
    m_NewManagers.Save(f);
    m_DrawText.Save(f);
}

void CNewsPaperEvents::Read(FILE* f) {
    for (int32_t* v : {&m_BigWin, &m_Draw, &m_ShockWin, &m_CupUpset, &m_Champion, &m_RunnerUp, &m_InjuredPlayer})
        *v = LoadInt32(f);
    m_TransferPlayer = LoadInt32(f);
    m_TransferClub = LoadInt32(f);
    m_TransferFee.Load(f);
    m_InjuryWeeks = LoadByte(f);
    for (int32_t* v : {&m_ReturningPlayer, &m_SuspendedPlayer, &m_TopScorer, &m_ManagerOfTheMonth}) *v = LoadInt32(f);
    m_Reserved.Load(f);
    m_ReservedValue = LoadInt32(f);
    m_Sacked.Load(f);
    m_NewManagers.Load(f);
    m_DrawText.Load(f);
    // Neither is saved, so the next of each replaces the loaded one.
    m_SuspendedSkill = -1;
    m_TransferAmount = -1;
}


std::string CNewsPaperEvents::GetInjuryHeadline(int variant) const {
    std::string name = PlayerSurnameUpper(m_InjuredPlayer);
    if (m_InjuredPlayer < 0 || name.empty()) return {};
    const int weeks = m_InjuryWeeks;
    // The last argument makes weeks plural: empty for 1, "S" for any other count, e.g. 3.
    return Headline(Variant(644, variant, 10), {name, ClubNameConverted(ClubOfPlayer(m_InjuredPlayer)), weeks,
                                                std::string(weeks == 1 ? "" : "S")});
}

std::string CNewsPaperEvents::GetReturnFromInjuryHeadline(int variant) const {
    std::string name = PlayerSurnameUpper(m_ReturningPlayer);
    if (m_ReturningPlayer < 0 || name.empty()) return {};
    const int weeks = PlayerInjuryTimeEstimate(m_ReturningPlayer);
    unsigned id = Variant(654, variant, 10);
    // The weeks are those still to go, none for a player who is back: the
    // lay-off text would read "0 WEEK", so he is simply back from injury.
    if (id == 661 && weeks < 1) id = 654;
    return Headline(id, {name, ClubNameConverted(ClubOfPlayer(m_ReturningPlayer)), weeks});
}

std::string CNewsPaperEvents::GetSuspensionHeadline(int variant) const {
    std::string name = PlayerSurnameUpper(m_SuspendedPlayer);
    if (m_SuspendedPlayer < 0 || name.empty()) return {};
    const int matches = PlayerMatchesSuspended(m_SuspendedPlayer);
    // The other texts speak of matches in the plural.
    const unsigned id = matches == 1 ? 672u : Variant(664, variant, 10);
    return Headline(id, {name, ClubNameConverted(ClubOfPlayer(m_SuspendedPlayer)), matches});
}

std::string CNewsPaperEvents::GetTransferHeadline(int variant) const {
    std::string name = PlayerSurnameUpper(m_TransferPlayer);
    if (m_TransferPlayer < 0 || name.empty()) return {};
    return Headline(Variant(1158, variant, 10),
                                     {name, ClubNameConverted(m_TransferClub), m_TransferFee});
}

std::string CNewsPaperEvents::GetTopScorerHeadline(int variant) const {
    if (m_TopScorer < 0) return {};
    return Headline(Variant(674, variant, 10),
                                     {PlayerSurnameUpper(m_TopScorer), ClubNameConverted(ClubOfPlayer(m_TopScorer)),
                                      PlayerSeasonGoals(m_TopScorer)});
}

std::string CNewsPaperEvents::GetManagerOfTheMonthHeadline(int variant) const {
    if (m_ManagerOfTheMonth < 0) return {};
    return Headline(Variant(684, variant, 10),
                                     {ManagerSurnameUpper(m_ManagerOfTheMonth),
                                      ClubNameConverted(ManagerClub(m_ManagerOfTheMonth, true))});
}

// Names the i-th sacked manager and the club he left, or "-" when he has none; empty for an index
// outside the list.
std::string CNewsPaperEvents::GetManagerSackedHeadline(int variant, int i) const {
    if (i < 0 || i >= m_Sacked.GetSize()) return {};
    int manager = static_cast<int32_t>(m_Sacked.GetAt(i));
    int club = ManagerPreviousClub(manager);
    return Headline(Variant(704, variant, 10),
                                     {ManagerSurnameUpper(manager), club >= 0 ? ClubNameConverted(club) : std::string("-")});
}

// Names the i-th new manager and the club ManagerClub gives for him; empty for an index outside
// the list.
std::string CNewsPaperEvents::GetNewManagerHeadline(int variant, int i) const {
    if (i < 0 || i >= m_NewManagers.GetSize()) return {};
    int manager = static_cast<int32_t>(m_NewManagers.GetAt(i));
    return Headline(Variant(714, variant, 10),
                                     {ManagerSurnameUpper(manager), ClubNameConverted(ManagerClub(manager, false))});
}
