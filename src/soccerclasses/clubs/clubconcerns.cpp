// What the board and staff tell a human manager from day to day (missing
// staff, thin cover, tired players, the disciplinary record), and the end
// of a borrowed player's loan.
#include <cassert>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/indexedintarray.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using platform::FormatMessageId;

namespace {

struct StaffConcern {
    uint8_t kind;
    int draw;
    unsigned text;
};
// In the order the board looks at them.
constexpr StaffConcern kStaffConcerns[] = {
    {CBasicEmployee::kHeadCoach, 18, 148},
    {CBasicEmployee::kHeadPhysio, 18, 149},
    {CBasicEmployee::kAssistantManager, 16, 32906},
    {CBasicEmployee::kYouthCoach, 20, 32907},
    {CBasicEmployee::kScout, 23, 32908},
};

// What the board asks him to buy, with its article.
constexpr const char* kPositionNames[4] = {"a goalkeeper", "a defender", "a midfielder", "an attacker"};
constexpr int kTiredEnergy = 40;
constexpr int kLeagueCodeLast = 199;
constexpr int kLoanExtensionWeeks = 4;

}  // namespace

// A text of the board, addressed to the manager by name: in a box naming
// him, and in his inbox.
void CClub::TellManager(const std::string& text) {
    ManagerBox(text, kBoxNotice);
    SendMessageToHuman(text);
}

void CClub::CheckStaffConcerns() {
    for (const StaffConcern& c : kStaffConcerns)
        if (!staff_.FindKind(c.kind) && Random(c.draw) == 1) TellManager(FormatMessageId(c.text, {GetManagerName()}));
}

void CClub::CheckSquadConcerns() {
    int available = 0;
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s)) available += IsPlayerAvailable(*p);
    if (available == kSquadSlots) return;
    // The board speaks of a position again only when its cover has grown
    // thinner since, or was whole again in between.
    CAskedQuestions* asked = GetHumanManager() ? &GetHumanManager()->Asked() : nullptr;
    auto warn = [&](int pos, int fit) {
        if (!asked || asked->FellSinceTold(CAskedQuestions::kThinCover, pos, fit))
            TellManager(FormatMessageId(150, {GetManagerName(), kPositionNames[pos]}));
    };
    int fit[4];
    for (int pos = 0; pos < 4; ++pos) {
        fit[pos] = CountAvailableInPosition(pos);
        if (asked && fit[pos] >= GetMinPlayersInPosition(pos)) asked->Forget(CAskedQuestions::kThinCover, pos);
    }
    if (fit[0] < GetMinPlayersInPosition(0) && Random(18) == 1) warn(0, fit[0]);
    for (int pos = 1; pos < 4; ++pos) {
        if (fit[pos] < GetMinPlayersInPosition(pos) && Random(18) == 1) {
            warn(pos, fit[pos]);
            break;
        }
    }
    if (CountAvailablePlayers() < 20 && Random(18) == 1) TellManager(FormatMessageId(103, {GetManagerName()}));
    for (int s = 0; s <= 10; ++s) {
        const CPlayer* p = PlayerInSlot(s);
        if (!p || p->Football().m_Energy >= kTiredEnergy || Random(8) != 1) continue;
        const std::string text = FormatMessageId(151, {p->GetName(), name_});
        SendMessageToHuman(text);
        ManagerBox(text, kBoxNotice);
    }
}

void CClub::ReviewDiscipline() {
    const CDivision* d = GetDivision();
    assert(d);
    if (!d) return;
    const int played = leagueRow_.GetPlayed();
    int matchDays = 0;
    for (int slot = 0; slot < 106; ++slot) {
        const uint8_t code = d->GetCalendarSlot(slot);
        matchDays += code >= 1 && code <= kLeagueCodeLast;
    }
    if (played < 6 || matchDays - played < 3) return;

    CIndexedIntArray ranking;
    const int first = d->GetFirstClub(), n = d->GetClubCount();
    CWorldData* world = GetWorldData();
    for (int c = first; c < first + n; ++c)
        if (const CClub* club = world->GetClub(c)) ranking.Add(c, club->GetDisciplinePoints());
    ranking.SortDescending();
    const int self = world->GetClubList().GetIndex(this);
    int rank = -1;
    for (int i = 0; i < ranking.GetSize() && rank < 0; ++i)
        if (ranking.GetIndexAt(i) == self) rank = i;
    if (rank < 0) return;

    // The board scolds from the most points down, and below the worst only
    // the dirtier half: "calm things down" is left no room by a division of
    // ten or fewer, the chairman's urging none below the middle of a small one.
    const bool dirtierHalf = 2 * rank < n - 1;
    unsigned text = 0;
    if (rank == 0) text = 152;
    else if (rank <= 4 && dirtierHalf) text = 153;
    else if (rank <= 9 && dirtierHalf) text = 154;
    // The advisors speak of the Fair Play table, whose top is the club with
    // the fewest points; each end's words stay in its own half, and none
    // praises a club the board has just scolded.
    const int fairPlay = n - 1 - rank;
    const bool cleanerHalf = 2 * fairPlay < n - 1;
    uint8_t code = 0;
    if (fairPlay == 0) code = 163;
    else if (fairPlay <= 4 && cleanerHalf && !text) code = 164;
    else if (rank == 0) code = 166;
    else if (rank == 4 && dirtierHalf) code = 165;
    if (code && IsHumanManaged()) AddInboxMessage(code, "", "", "", -1);
    if (text) TellManager(FormatMessageId(text, {name_, GetManagerName()}));
}

bool CClub::WillExtendLoan(const CPlayer& player, const std::string& borrowerName) {
    if (player.Person().GetContractYears() < 1) return false;
    if (!IsHumanManaged()) return Random(2) != 1;
    const std::string text = FormatMessageId(32890, {player.GetName(), GetManagerName(), borrowerName});
    return ManagerBox(text, kBoxYesNo | kBoxEnterDeclines) != kAnswerNo;
}

bool CClub::ProcessLoanEnd(int slot) {
    CWorldData* world = GetWorldData();
    const uint16_t id = squad_.at(static_cast<size_t>(slot));
    CPlayer* player = world->GetPlayer(id == kEmptySlot ? -1 : id);
    if (!player) return false;
    CClub* lender = world->GetClub(player->m_LoanClub);
    if (!lender || lender == this) {
        // Nobody to go back to, or home already: he stays, his loan over.
        platform::Trace("A borrowed player has no other club to return to\n");
        if (lender == this && playersOutside_ > 0) --playersOutside_;
        player->m_LoanClub = -1;
        player->m_LoanWeeks = 0;
        return false;
    }
    const std::string returned = FormatMessageId(146, {name_, player->GetName(), lender->GetName()});
    if (IsHumanManaged()) {
        if (!lender->WillExtendLoan(*player, name_)) {
            ManagerBox(FormatMessageId(340, {name_, player->GetName(), lender->GetName()}),
                       kBoxPlain);
        } else {
            const std::string offer = FormatMessageId(341, {name_, player->GetName(), lender->GetName()});
            if (ManagerBox(offer, kBoxYesNo) == kAnswerYes) {
                player->m_LoanWeeks = kLoanExtensionWeeks;
                return false;
            }
            ManagerBox(returned, kBoxPlain);
        }
    }
    SendMessageToHuman(returned);
    loanDeals_.push_back(id);
    NoteLinkedPlayer(static_cast<int32_t>(id));
    assert(lender->playersOutside_ > 0);
    if (lender->playersOutside_ > 0) --lender->playersOutside_;
    player->m_LoanClub = -1;
    player->m_LoanWeeks = 0;
    RemoveFromSquad(slot);
    if (!lender->AddPlayerToSquad(id)) platform::Trace("The lending club had no slot for its returning player\n");
    if (loansOutNow_ > 0) --loansOutNow_;
    return true;
}
