// The club's board and its manager: the terms it offers him, its review of a
// computer manager, the end of a manager's contract, and every departure.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/msgformat.h"
#include "platform/trace.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/currency.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

using platform::FormatMessageId;

namespace {

// Message codes handed to AddMessage when the board warns about or sacks a computer manager.
constexpr uint8_t kBoardWorriedMessage = 150;
constexpr uint8_t kManagerSackedMessage = 192;
// The same screen number the appointment code opens, run here with a last argument of 1 instead of
// 0.
constexpr int kBoardVacanciesScreen = 116;
constexpr uint8_t kBoardNewsCategory = 5;
// Every attempt to fill a vacant post renews the offer a few per cent higher,
// and a post that stays vacant for decades would compound it past anything
// the game can pay, count or save. It stops at this many times the most the
// table offers its most popular row in the club's country, above what
// renewals alone bring any club's offer in forty-odd seasons.
constexpr double kOfferCeilingMultiple = 10.0;

// Every human manager in play hears of another club's trouble.
void TellEveryHuman(uint8_t code, const std::string& t1, const std::string& t2) {
    // Only slots whose user has a manager get the message, with t1 and t2 as its first two texts
    // and the third left empty.
    CUserList& users = GetWorldData()->GetUserList();
    for (int u = 0; u < CUserList::kSlots; ++u)
        if (CHumanManager* h = users.GetAt(u); h->HasManager()) h->AddMessage(code, t1, t2, "", -1);
}

// The news text of a computer manager's departure, by a draw of 0..55.
unsigned DepartureNewsId(int r) {
    // Tests run in order and the first match wins: r = 12 lies in 9..15 and gives 140, r = 45
    // gives 145, and r = 7 matches none of them and gives 144.
    if (r == 0 || (r >= 9 && r <= 15)) return 140;
    if (r == 1 || (r >= 16 && r <= 22)) return 141;
    if (r == 2 || (r >= 23 && r <= 31)) return 142;
    if (r == 3 || (r >= 32 && r <= 40)) return 143;
    if (r == 5 || (r >= 41 && r <= 50)) return 145;
    return 144;  // 4, 6-8 and 51-55
}

}  // namespace

// Returns an empty string when the post is vacant.
std::string CClub::GetManagerNameOrNone() const {
    const CManager* m = GetManagerObject();
    return m ? m->GetName() : std::string();
}

// Returns the manager's raw m_IsHuman value, or 0 for a vacant post.
uint8_t CClub::GetManagerKind() const {
    const CManager* m = GetManagerObject();
    return m ? m->m_IsHuman : 0;
}

// Searches the user slots for the one whose manager index equals manager_. A vacant post, or a
// manager held by no slot, logs a trace and gives -1.
int CClub::GetHumanManagerIndex() const {
    if (manager_ >= 0) {
        CUserList& users = GetWorldData()->GetUserList();
        for (int u = 0; u < CUserList::kSlots; ++u)
            if (users.GetAt(u)->GetManagerIndex() == manager_) return u;
    }
    platform::Trace("A club without a human manager was asked for his user slot\n");
    return -1;
}

// False for an empty slot or a user not rated for this club's popularity.
bool CClub::IsManagerRatedFor(int user) const {
    const CHumanManager* h = GetWorldData()->GetUserList().GetAt(user);
    return h && h->IsRatedFor(popularity_);
}

// An existing offer grows to 102 + Random(3) per cent, so 52000 with a draw of 1 becomes 53560
// before rounding. Years then drop by one on a coin flip but never below 1, and the bonus is
// redrawn on a second coin flip. With no existing offer, the table gives a weekly wage that is
// rounded and then multiplied by 52, so the yearly sum is a whole number of weeks. That case sets
// four years and always sets a bonus. With no offer and an empty table, nothing changes.
void CClub::RenewManagerTerms() {
    const CCountry* country = GetCountry();
    const CPopularityList& table = GetWorldData()->GetPopularityList();
    bool newBonus = true;
    if (managerWage_ > 0.0) {
        managerWage_ = RoundMoney(managerWage_ / 100.0 * (102 + Random(3)), country);
        if (Random(2) == 1 && managerYears_ > 1) --managerYears_;
        newBonus = Random(2) == 1;
    } else if (table.GetSize() > 0) {
        const uint8_t factor = country ? country->GetWageFactor() : 100;
        const double weekly = table.GetManagerWage(popularity_, factor) / 52.0;
        managerWage_ = RoundMoney(weekly, country) * 52.0;
        managerYears_ = 4;
    }
    // Renewals compound, so every path is capped. The cap is infinite when the table is empty.
    managerWage_ = std::min(managerWage_, GetManagerOfferCeiling());
    if (newBonus && table.GetSize() > 0) managerBonus_ = table.GetManagerBonus(popularity_);
}

// Ten times the table's highest wage at index 0 under this country's wage factor, where a missing
// country counts as 100. It is rounded weekly like the offer itself.
double CClub::GetManagerOfferCeiling() const {
    const CPopularityList& table = GetWorldData()->GetPopularityList();
    if (table.GetSize() == 0) return std::numeric_limits<double>::infinity();
    const CCountry* country = GetCountry();
    const uint8_t factor = country ? country->GetWageFactor() : 100;
    const double weekly = kOfferCeilingMultiple * table.GetHighestManagerWage(0, factor) / 52.0;
    return RoundMoney(weekly, country) * 52.0;
}

void CClub::FormatManagerWage(std::string& out) const { out = FormatMoney(managerWage_); }

// Can only lower the offer. With 60000 on offer, 50000 gives 50000 and 70000 leaves 60000.
double CClub::CapManagerWage(double amount) {
    if (amount < managerWage_) managerWage_ = amount;
    return managerWage_;
}

// Lowers the years in the same way and returns them clamped to fit a byte.
uint8_t CClub::CapManagerYears(uint8_t years) {
    if (years < managerYears_) managerYears_ = years;
    return static_cast<uint8_t>(std::clamp(managerYears_, 0, 255));
}

// A club in trouble strengthens its weakest line, unless it is running
// away with its league: then the board cashes in, or overworks a player.
void CClub::TradeWhenStruggling() {
    // Only a dominant club with more than the squad floor available gambles. It sells 6 times in
    // 100, and otherwise has a separate 20-in-100 draw to injure a keeper or attacker. Either
    // branch returns, even when no player is found. All other cases strengthen the weakest line.
    if (IsDominatingLeague() && CountAvailablePlayers() > market::kSquadFloor) {
        if (Random(100) < 6) {
            SellPlayerToOtherClub(true);
            return;
        }
        if (Random(100) < 20) {
            if (CPlayer* p = GetRandomKeeperOrAttacker()) p->Injure(*this, 2);
            return;
        }
    }
    StrengthenWeakestLine();
}

void CClub::BoardReview() {
    CManager* m = GetManagerObject();
    if (!m || m->IsHuman()) return;
    // Skips human managers, the first ten games of the season and a manager's first six weeks.
    if (leagueRow_.GetPlayed() <= 10 || m->Person().GetWeeksAtClub() <= 6) return;
    const CDivision* d = GetDivision();
    const CCountry* country = GetCountry();
    if (!d) return;
    const int self = GetWorldData()->GetClubList().GetIndex(this);
    // The country switch allows a 1-in-200 review whatever the table says. Otherwise the club must
    // sit more than 9 points from safety and win a 3-in-10 draw.
    const bool anyway = country && country->GetBoardReviewSwitch() == 1 && Random(200) == 100;
    if (!anyway && !(d->GetPointsGapToSafety(self) > 9 && Random(10) < 3)) return;

    const int n = d->GetClubCount();
    const std::string managerName = m->GetName();
    // Positions count from 0, so n - 1 is bottom. A bottom club more than 12 points behind the
    // club above it keeps its manager: 10 points against 23 is only warned, tactic_ is set and the
    // club trades if its squad has room.
    const bool last = leagueRow_.m_Position == n - 1;
    if (last && n >= 2 && leagueRow_.m_Points + 12 < d->GetPointsAtPosition(n - 2)) {
        TellEveryHuman(kBoardWorriedMessage, managerName, name_);
        tactic_ = 1;
        if (GetSquadSize() < kSquadSlots) TradeWhenStruggling();
        return;
    }
    // Otherwise he is sacked a quarter of the time.
    if (Random(100) < 25) {
        TellEveryHuman(kManagerSackedMessage, managerName, name_);
        ManagerLeaves(1);
        return;
    }
    TellEveryHuman(kBoardWorriedMessage, managerName, name_);
    // A first warning only switches tactic_ from 0 to 1. A later one also trades.
    if (tactic_ == 0) {
        tactic_ = 1;
        return;
    }
    if (GetSquadSize() < kSquadSlots) TradeWhenStruggling();
}

void CClub::ReviewExpiredContract() {
    CManager* m = GetManagerObject();
    if (!m) return;
    // Terms are renewed first, so any offer that follows uses the new wage and years.
    RenewManagerTerms();
    const CDivision* d = GetDivision();
    const int n = d ? d->GetClubCount() : 0;
    const int position = leagueRow_.m_Position;
    // Top half, or a lucky draw. With n = 20 and position 15, that draw is Random(7) == 1.
    const bool inclined = position < n / 2 || Random(n - position + 2) == 1;
    // He goes only when he wins 80 per cent or fewer and the board is not inclined. A computer
    // manager who stays gets a fresh contract of Random(5) years.
    if (m->GetWinPercentage() <= 80 && !inclined) {
        ManagerLeaves(1);
        return;
    }
    if (m->IsHuman())
        OfferNewContractToHuman();
    else
        m->Person().SetContractYears(static_cast<uint8_t>(Random(5)));
}

void CClub::OfferNewContractToHuman() {
    CWorldData* world = GetWorldData();
    CManager* m = GetManagerObject();
    if (!m) return;
    // The index is held aside and the post reads vacant while the user decides. kManagerInTalks
    // marks the talks for IsRenewalFor.
    const int32_t remembered = manager_;
    const int previousUser = world->GetCurrentUserIndex();
    world->SetCurrentUser(GetHumanManagerIndex());
    manager_ = -1;
    const int self = world->GetClubList().GetIndex(this);
    const std::string text = FormatMessageId(32876, {name_, m->GetName()});
    if (UserMessageBoxText(text, kBoxYesNo, remembered, &m->Person()) == kAnswerYes) {
        manager_ = kManagerInTalks;
        // The screen renews the contract itself when it is agreed; a
        // screen that only reports the agreement leaves it to us.
        const int agreed =
            GetUserPort().RunScreenModal(kBoardVacanciesScreen, this, self, remembered, 1);
        // Renews only if the screen left the index unset and he is still at this club.
        if (agreed == 1 && manager_ < 0 && m->GetClubIndex() == self) AgreeRenewal(remembered);
    }
    world->RestoreCurrentUser(previousUser);
    // A manager who took another club on the page has left this one already.
    if (manager_ < 0 && m->GetClubIndex() == self) {
        manager_ = remembered;
        ManagerResigns();
    }
}

// True only during talks, for an employed user whose club is this one.
bool CClub::IsRenewalFor(const CHumanManager& user) const {
    return IsInContractTalks() && user.IsEmployed() && user.GetClub() == this;
}

// Restores the index and signs him at the current offer, with the years clamped to a byte.
void CClub::AgreeRenewal(int32_t manager) {
    manager_ = manager;
    if (CManager* m = GetManagerObject())
        m->SignTerms(managerWage_, static_cast<uint8_t>(std::clamp(managerYears_, 0, 255)));
}

// A call made during talks first reinstates the manager, if he still belongs here. Reason 0 sends
// no message and no news, and the manager is not reported as sacked.
void CClub::LetManagerGo(int32_t manager) {
    CWorldData* world = GetWorldData();
    const CManager* m = world->GetManager(manager);
    if (manager_ < 0 && m && m->GetClubIndex() == world->GetClubList().GetIndex(this)) manager_ = manager;
    ManagerDeparts(0, false);
}

// Writes the retirement news, scrubs the index from every division's newspaper lists, then removes
// the manager from the world.
void CClub::RetireManager() {
    CManager* m = GetManagerObject();
    if (!m) return;
    if (CCountry* c = GetCountry())
        c->AddNews(FormatMessageId(109, {m->GetName(), name_}), kBoardNewsCategory);
    ForgetManagerIndex(manager_);
    GetWorldData()->GetManagerList().RemoveAt(manager_);
    manager_ = -1;
}

void CClub::ManagerLeaves(int reason) { ManagerDeparts(reason, true); }

// A post already vacant is only reset to -1.
void CClub::ManagerDeparts(int reason, bool sacked) {
    CWorldData* world = GetWorldData();
    CManager* m = GetManagerObject();
    if (!m) {
        manager_ = -1;
        return;
    }
    const bool human = m->IsHuman();
    const std::string managerName = m->GetName();
    CHumanManager* user = human ? GetHumanManager() : nullptr;
    // When a human is sacked, the message depends on whether his contract has run out. If the club
    // is followed below level 2 and is short of players, it is topped up: two short with a draw of
    // 1 generates three.
    if (reason == 1 && human) {
        if (user) user->RestoreClubSquadOrder(*this);
        const std::string text = m->Person().GetContractYears() < 1 ? FormatMessageId(108, {managerName, name_})
                                                                     : FormatMessageId(140, {name_, managerName});
        ManagerBox(text, kBoxPlain);
        const CCountry* c = GetCountry();
        const int size = static_cast<int>(GetSquadSize());
        if (c && c->GetFollowLevel() < 2 && size < market::kSquadFloor) AddGeneratedPlayers(Random(3) + market::kSquadFloor - size);
        if (user) user->ClearNegotiations();
    } else if (reason == 1) {
        if (CCountry* c = GetCountry())
            c->AddNews(FormatMessageId(DepartureNewsId(Random(55)), {name_, managerName}),
                       kBoardNewsCategory);
    }
    // His savings move on whether or not the papers hear of him.
    if (m->TakeLivingCosts() > 0 && sacked)
        if (CDivision* d = GetDivision()) d->m_NewsPaperEvents.AddSackedManager(manager_);
    // Stamps his departure with the current day. The tree, markets and status bar refresh only for
    // humans.
    m->LeaveClub(world->GetClock().GetDays());
    manager_ = -1;
    if (!human) return;
    world->RefreshTree();
    if (CCountry* c = GetCountry()) c->ClearMarkets();
    GetUserPort().UpdateStatusBar();
}

// Needs both a manager and a human. It refuses before six weeks at the club, then follows the
// user's transfer flag.
bool CClub::BoardReleasesManager() const {
    const CManager* m = GetManagerObject();
    const CHumanManager* user = GetHumanManager();
    assert(m && user);
    if (!m || !user) return false;
    if (m->Person().GetWeeksAtClub() < 6) return false;
    return user->GetTransferFlag() != 0;
}

// A manager who leaves the world leaves no index in the newspapers' lists.
void CClub::ForgetManagerIndex(int manager) {
    // Negative indices are ignored.
    if (manager < 0) return;
    CDivisionList& divisions = GetWorldData()->GetDivisionList();
    for (int i = 0; i < divisions.GetSize(); ++i) {
        CNewsPaperEvents& e = divisions.GetAt(i)->m_NewsPaperEvents;
        // Both lists are scanned from the end, so RemoveAt never skips the entry that shifts into
        // the removed slot.
        for (CExtDWordArray* list : {&e.m_Sacked, &e.m_NewManagers})
            for (int k = list->GetSize() - 1; k >= 0; --k)
                if (list->GetAt(k) == static_cast<uint32_t>(manager)) list->RemoveAt(k);
    }
}

// The human manager goes of his own accord; the board finds a caretaker
// straight away.
void CClub::ManagerResigns() {
    CManager* m = GetManagerObject();
    if (!m) return;
    const std::string managerName = m->GetName();
    // One of three resignation texts is chosen by a draw.
    ManagerBox(FormatMessageId(54 + unsigned(Random(3)), {name_}), kBoxPlain);
    const std::string news = FormatMessageId(58, {name_, managerName});
    if (CHumanManager* user = GetHumanManager()) {
        user->AddNews(news);
        user->ClearNegotiations();
    }
    m->LeaveClub(GetWorldData()->GetClock().GetDays());
    manager_ = -1;
    if (CCountry* c = GetCountry()) c->AddNews(news, 6);
    // The board tries to fill the post at once: it promotes the head coach if there is one, and
    // otherwise tries a player-manager.
    if (staff_.FindKind(CBasicEmployee::kHeadCoach))
        PromoteCoachToManager();
    else
        AppointPlayerManager();
}
