// The club's transfer list: random listings by computer clubs, taking a
// position off the list, the bid and loan lists, and a player's own
// request to leave.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubplayers.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using platform::FormatMessageId;

namespace {

constexpr int kPlayerInfoScreen = 60;
// What a player says when his request to leave is turned down.
constexpr unsigned kRefusedRequestTexts[] = {123, 124, 125, 126, 127, 129, 130};

unsigned PickReaction() {
    constexpr int n = static_cast<int>(std::size(kRefusedRequestTexts));
    return kRefusedRequestTexts[std::min(Random(n - 1), n - 1)];
}

// The man's own answer to a refused request: his words, his face.
void TellPlayerReaction(uint16_t index, const CPlayer& player) {
    UserMessageBoxText(FormatMessageId(PickReaction(), {player.GetName()}), kBoxNotice, index, &player.Person());
}

int AppendPlayer(std::vector<uint32_t>& list, const CPlayer& player) {
    const int index = CClub::FindWorldIndex(player);
    if (index < 0) return -1;
    list.push_back(static_cast<uint32_t>(index));
    return static_cast<int>(list.size()) - 1;
}

}  // namespace

int CClub::TransferListRandomPlayers(int n) {
    CCountry* country = GetCountry();
    if (!country || IsHumanManaged()) return 0;
    // The squad's available men and those already on the market, in one walk.
    int available = 0, onMarket = 0;
    ForEachSquadPlayer([&](const CPlayer& p) {
        available += IsPlayerAvailable(p);
        onMarket += p.IsOnMarket();
    });
    if (available <= market::kSquadFloor || onMarket >= market::kMaxListedPerClub) return 0;
    CWorldData* world = GetWorldData();
    int added = 0;
    for (int pass = 0; pass < std::clamp(n, 0, 7); ++pass) {
        const int slot = Random(4) == 1 ? DrawFilledSlot(0, 29) : DrawFilledSlot(11, 18);
        if (slot < 0) break;
        CPlayer* player = world->GetPlayer(squad_[size_t(slot)]);
        if (!player || player->GetAge() >= market::kNeverListedFromAge || !player->IsWillingToMove()) continue;
        const bool was = player->IsOnMarket();
        player->ListAtPrice(market::DrawListingPrice(player->GetTransferFee(*country)), *country);
        added += int(player->IsOnMarket()) - int(was);
    }
    return added;
}

void CClub::DelistPlayersInPosition(int position) {
    for (int s = 0; s < kSquadSlots; ++s)
        if (const CPlayer* p = PlayerInSlot(s); p && p->GetPosition() == position)
            GetWorldData()->GetPlayer(squad_[size_t(s)])->RemoveFromTransferList();
}

int CClub::AddBidTarget(const CPlayer& player) {
    const int at = AppendPlayer(offerTargets_, player);
    if (at >= 0) NoteLinkedPlayer(static_cast<int32_t>(offerTargets_[size_t(at)]));
    return at;
}

int CClub::AddLoanTarget(const CPlayer& player) {
    const int at = AppendPlayer(loanDeals_, player);
    if (at >= 0) NoteLinkedPlayer(static_cast<int32_t>(loanDeals_[size_t(at)]));
    return at;
}

void CClub::HandleTransferRequest(uint16_t index, CPlayer* player) {
    // A man already on the list has what he would ask for: no request, and
    // nothing for a refusal to take back.
    if (!player || player->IsListed() || CountAvailableNotOnLoan() < 19) return;
    const bool human = IsHumanManaged();
    // His question, its pages and the man's answer stand at his desk.
    CUserDeskScope desk(*this);
    auto refuse = [&] {
        TellPlayerReaction(index, *player);
        player->Unsettle();
    };
    if (human) {
        // A man refused this season is not asked about again: the refusal
        // stands, and he takes it as before, his words going to the inbox.
        CHumanManager* user = GetHumanManager();
        if (user && !user->Asked().AskAgain(CAskedQuestions::kTransferRequest, index, GetWorldData()->GetSeason())) {
            SendMessageToHuman(FormatMessageId(PickReaction(), {player->GetName()}));
            player->Unsettle();
            return;
        }
        const std::string question = FormatMessageId(132, {player->GetName(), name_, GetManagerName()});
        for (;;) {
            // The three buttons answer 6, 7 and 2 in order.
            const int answer = UserMessageBoxTextEx(question, kBoxThreeButtons, 0, platform::LoadString(133),
                                                    platform::LoadString(522), platform::LoadString(577), manager_,
                                                    kNoTrophy, kDivisionTrophy, "");
            if (answer == kAnswerNo) {
                GetUserPort().RunScreenModal(kPlayerInfoScreen, player, 0, 0, 0);
                continue;
            }
            // Nobody answered: the program is ending, and nothing is decided.
            if (answer == kAnswerNone) {
                if (user) user->Asked().Forget(CAskedQuestions::kTransferRequest, index);
                return;
            }
            if (answer != 2) {
                refuse();
                return;
            }
            // Listed: should he ask again, the question is put again.
            if (user) user->Asked().Forget(CAskedQuestions::kTransferRequest, index);
            break;
        }
    } else if (Random(1) != 1) {
        return;
    }

    CCountry* country = GetCountry();
    if (!country) return;
    std::string news;
    if (!player->ListAtComputedFee(*country)) {
        news = FormatMessageId(Random(10) < 6 ? 134 : 135, {name_, player->GetName()});
    } else {
        // Nobody would pay for him. A computer club's board takes its own
        // advice; a human manager is asked.
        const bool release = !human || ManagerBox(FormatMessageId(136, {player->GetName()}),
                                                  kBoxYesNo | kBoxEnterDeclines) == kAnswerYes;
        if (release) {
            news = FormatMessageId(137, {name_, player->GetName()});
            // Late in a last contract year the reckoning can fall below
            // nothing; a release never pays the club.
            ReleasePlayer(index, std::max(0.0, player->GetRemainingWages()));
        } else {
            player->WithdrawFromList();
            TellPlayerReaction(index, *player);
        }
    }
    if (!news.empty()) PostCountryNews(news);
}

int CClub::ReviewTransferList() {
    // The limits' counts and the market's in one walk: most weeks nothing
    // comes off the list, and the count the division's stocking asks for
    // next is the walk's own.
    int available = 0, onMarket = 0, inPosition[4] = {};
    ForEachSquadPlayer([&](const CPlayer& p) {
        const bool counts = IsPlayerAvailable(p);
        const int pos = p.GetPosition();
        available += counts;
        if (pos < 4) inPosition[pos] += counts;
        onMarket += p.IsOnMarket();
    });
    bool within = available >= market::kSquadFloor;
    for (int pos = 0; pos < 4 && within; ++pos) within = inPosition[pos] >= GetMinPlayersInPosition(pos);
    if (within) return onMarket;
    KeepSquadLimits();
    return CountListedOrUncontractedPlayers();
}

int CClub::AddApproachedEmployee(const CAvailableEmployee& employee) {
    const CCountry* country = GetWorldData()->GetCurrentCountry();
    const int index = country ? country->FindAvailableEmployee(&employee) : -1;
    // The market answers 65535 for a man it does not hold.
    if (index < 0 || !country->GetStaffMarket() || index >= country->GetStaffMarket()->GetSize()) return -1;
    approachedStaff_.push_back(static_cast<uint32_t>(index));
    return static_cast<int>(approachedStaff_.size()) - 1;
}
