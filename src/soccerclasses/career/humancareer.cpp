// A human manager's career: taking a job, and what the board says of his
// season's achievements.
#include <memory>

#include "platform/msgformat.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/inboxcodes.h"
#include "soccerclasses/career/userdesk.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/manager.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"

namespace {

// The board's boxes.
constexpr unsigned kChampionsTopText = 32863;
constexpr unsigned kChampionsText = 32864;
constexpr unsigned kPlayOffsWonText = 32865;
constexpr unsigned kRelegationAvoidedText = 32866;
constexpr unsigned kRelegatedText = 32867;
constexpr unsigned kPromotedText = 32868;
constexpr unsigned kCupWonText = 32870;
constexpr unsigned kBottomText = 32895;

// His advisers and contacts, in the order they join him.
constexpr uint8_t kContactKinds[] = {5, 6, 7, 8, 15, 16, 9, 10, 11, 12, 13, 14};

}  // namespace

void CHumanManager::JoinClub(int clubIndex) {
    CWorldData* w = GetWorldData();
    CManager* m = GetManager();
    CClub* club = w ? w->GetClub(clubIndex) : nullptr;
    if (!m || !club) return;
    // He works for one club at a time: the old one is let go quietly.
    if (m->IsEmployed()) {
        if (CClub* old = m->GetClub()) {
            if (IsSquadInSelectionOrder()) RestoreClubSquadOrder(*old);
            old->SetManagerIndex(-1);
        }
        m->LeaveClub(w->GetClock().GetDays());
    }

    // The club's sitting manager, if any, leaves it: two managers never
    // hold one club.
    if (CManager* sitting = club->GetManagerObject(); sitting && sitting != m) {
        sitting->LeaveClub(w->GetClock().GetDays());
        club->SetManagerIndex(-1);
    }

    ClearMessages();
    m_Asked.Clear();
    w->GetManagerList().AppointManager(m_ManagerIndex, clubIndex, *club);
    // His formations start afresh before the club's set-up hands him the
    // one its team sheet is picked for.
    m_Tactics.SetInitialFamiliarity();
    club->PrepareForNewHumanManager();

    m_Search.Reset();
    ResetSelection();
    m_SavedSquadOrder.assign(kSquadSlots, 0);
    for (int s = 0; s < kSquadSlots; ++s) m_SavedSquadOrder[size_t(s)] = club->GetPlayerId(s);
    m_MarkedPlayers.clear();
    m_News.DeleteAll();
    m_Negotiations.DeleteAll();

    // He knows every player of his new country, in every division.
    const int user = w->GetUserList().IndexOf(this);
    if (const CCountry* country = club->GetCountry(); country && user >= 0) {
        for (int i = 0; i < country->GetDivisionCount(); ++i) {
            const CDivision* division = country->GetDivision(i);
            if (!division) continue;
            for (int pos = 0; pos < division->GetClubCount(); ++pos) {
                const CClub* other = w->GetClub(division->GetClubIndexAtPosition(pos));
                if (!other) continue;
                for (int s = 0; s < kSquadSlots; ++s)
                    if (CPlayer* p = w->GetPlayer(other->GetPlayerId(s))) p->Football().SetKnownBy(uint8_t(user));
            }
        }
    }

    ResetPersonalValues();
    NewContacts(*club);
}

void CHumanManager::TakeFirstClub(int clubIndex) {
    CWorldData* w = GetWorldData();
    CManager* m = GetManager();
    CClub* club = w ? w->GetClub(clubIndex) : nullptr;
    const int user = w ? w->GetUserList().IndexOf(this) : -1;
    if (!m || !club || user < 0) return;
    const int32_t today = w->GetClock().GetDays();
    // The join refreshes the country's job markets: it must be followed first.
    if (CCountry* country = club->GetCountry(); country && !country->IsFollowed())
        country->Activate();
    if (club->HasManager())
        if (CManager* old = w->GetManagerList().GetAt(club->GetManager()); old && old != m) {
            old->LeaveClub(today);
            club->ClearManager();
        }
    if (club->GetManagerWage() <= 0) club->RenewManagerTerms();
    club->SetManagerTerms(club->GetManagerWage(), kFirstContractYears);
    // The join a job change makes: his record starts for the club, he knows
    // his country's players, and his formation is the one his sheet is for.
    JoinClub(clubIndex);
    club->SetManager(GetManagerIndex());
    w->SetCurrentUser(user);
    club->ProcessWeeklyAccounts();
    club->GiveOutOfContractPlayersContracts();
}

void CHumanManager::NewContacts(const CClub& club) {
    while (m_Contacts.GetSize() > 0) m_Contacts.RemoveAt(m_Contacts.GetSize() - 1);
    const CCountry* country = club.GetCountry();
    const CPopularity* row = club.GetPopularity();
    if (!country || !row) return;
    for (uint8_t kind : kContactKinds) m_Contacts.Add(std::make_unique<CEmployee>(kind, *country, *row));
}

void CHumanManager::ShowBoardMessage(const std::string& text) {
    // A season's and a cup's honours come while another may be at the desk.
    CUserDeskScope desk(*this);
    const CManager* m = GetManager();
    UserMessageBoxText(text, kBoxPlain, m_ManagerIndex, m ? &m->Person() : nullptr);
}

// Each finish holds back its own words for the next season, naming the
// division the club plays in then; a club that moves is told of it by the
// promotion's or relegation's event, not again by the move itself.
void CHumanManager::OnChampions(const std::string& division, bool topDivision, const std::string& clubName,
                                const std::string& nextDivision) {
    // The title is told at once: nothing of it is held for next season.
    if (topDivision) {
        AddMessage(inbox::kChampions, "", "", "", -1);
        AddMessage(inbox::kNextSeasonChampions, clubName, "", "", -1);
    } else {
        AddMessage(inbox::kPromoted, "", "", "", -1);
        SetDeferredMessage(inbox::kNextSeasonPromotedChampions, nextDivision, "", "", -1);
    }
    ShowBoardMessage(
        platform::FormatMessageId(topDivision ? kChampionsTopText : kChampionsText, {division, GetManagerName()}));
}

void CHumanManager::OnPromotedByDivision() { AddMessage(inbox::kPromoted, "", "", "", -1); }

void CHumanManager::OnRelegatedByDivision() { AddMessage(inbox::kRelegatedByDivision, "", "", "", -1); }

void CHumanManager::OnPlayOffsWon(const std::string& newDivision) {
    ShowBoardMessage(platform::FormatMessageId(kPlayOffsWonText, {GetManagerName()}));
    AddMessage(inbox::kPromoted, "", "", "", -1);
    SetDeferredMessage(inbox::kNextSeasonPlayOffs, newDivision, "", "", -1);
}

void CHumanManager::OnRelegationAvoided() {
    ShowBoardMessage(platform::FormatMessageId(kRelegationAvoidedText, {GetManagerName()}));
}

void CHumanManager::OnPromoted(const std::string& newDivision) {
    ShowBoardMessage(platform::FormatMessageId(kPromotedText, {GetManagerName()}));
    AddMessage(inbox::kAutoPromoted, "", "", "", -1);
    SetDeferredMessage(inbox::kNextSeasonPromoted, newDivision, "", "", -1);
}

void CHumanManager::OnRelegated(bool finishedBottom, const std::string& newDivision) {
    ShowBoardMessage(platform::FormatMessageId(kRelegatedText, {GetManagerName()}));
    // Only the club that finished bottom hears that it was bottom.
    AddMessage(finishedBottom ? inbox::kBottomRelegated : inbox::kRelegated, "", "", "", -1);
    SetDeferredMessage(finishedBottom ? inbox::kNextSeasonRelegatedBottom : inbox::kNextSeasonRelegated, newDivision,
                       "", "", -1);
}

void CHumanManager::OnBottomOfLeague(const std::string& division) {
    ShowBoardMessage(platform::FormatMessageId(kBottomText, {GetManagerName()}));
    AddMessage(inbox::kBottomOfAll, "", "", "", -1);
    SetDeferredMessage(inbox::kNextSeasonBottomOfAll, division, "", "", -1);
}

void CHumanManager::OnCupWon(const std::string& cup) {
    ShowBoardMessage(platform::FormatMessageId(kCupWonText, {GetManagerName(), cup}));
}

void CHumanManager::AddDivisionHonour(const std::string& division, const std::string& clubName,
                                      const std::string& season, uint8_t picture) {
    m_Honours.AddWinnerHonour(division, clubName, season, picture, 0);
}

void CHumanManager::AddCupHonour(const std::string& cup, const std::string& clubName, const std::string& season,
                                 uint8_t picture) {
    m_Honours.AddWinnerHonour(cup, clubName, season, picture, 1);
}
