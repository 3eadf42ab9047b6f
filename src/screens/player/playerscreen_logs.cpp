// The transfer logs: a club's transfers (24), a player's history (93) and
// the user's bids in progress (117).

#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/market/transferhistory.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/cuttext.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

using namespace platform::win;

namespace {

// Tree node kinds the pages read: a node's level (federation 1, country 2,
// division 3, club 4, player 5).
constexpr int kLogsTreeClubNode = 4, kLogsTreePlayerNode = 5;
// Page 24's, 93's and 117's "No Data Available" label: the third label.
constexpr int kLogNoDataLabel24 = 6, kLogNoDataLabel = 2;

}  // namespace

// ---- Page 24: club transfers ----

CClub* CPlayerScreen::GetTransfersClub() const {
    if (m_nTreeKind == kLogsTreeClubNode && m_TreeData) return reinterpret_cast<CClub*>(m_TreeData);
    return UserClub();
}

void CPlayerScreen::ShowClubTransfers(int view) {
    m_nTransfersView = view;
    BuildClubTransfersPage();
    Repaint(0);
}

void CPlayerScreen::BuildClubTransfersPage() {
    CClub* club = GetTransfersClub();
    CListControl* list = GetPageList(0);
    if (!club || !list) {
        ShowNoDataAvailable();
        return;
    }
    if (CXStatic* name = GetPageLabel(0)) name->SetText(CutToLabel(*name, club->GetName()));
    SetLabel(GetPageLabel(1), platform::LoadString(m_nTransfersView ? 518 : 517));
    // Both figures of sales, the highest and each one's, are what reached
    // the club's bank, as Accounts books them.
    SetLabel(GetPageLabel(3), MoneyText(market::AmountReceived(club->Records().GetRecordFeeReceived()), club));
    SetLabel(GetPageLabel(5), MoneyText(club->Records().GetRecordFeePaid(), club));
    list->SetColumnHeaderId(3, m_nTransfersView ? 728 : 729);
    list->m_bSelectable = 1;
    list->ResetContent();
    const CCountry* country = MoneyCountry(club);
    // The logs: transfers in (bought) and out (sold).
    const CTransferHistoryList& log = club->TransferHistory(m_nTransfersView ? 0 : 1);
    log.FillList(*list, country);
    if (m_nTransfersView == 0 && country)
        for (int r = 0; r < list->GetRowCount() && r < log.GetSize(); ++r)
            if (!log.GetAt(r)->IsFree()) {
                std::string received;
                country->FormatMoney(received, market::AmountReceived(log.GetAt(r)->m_Fee));
                list->SetItem(r, 3, received);
            }
    for (int r = 0; r < list->GetRowCount(); ++r) list->SetRowData2(r, kPersonListPlayers);
    if (CXButton* bought = GetPageButton(0)) bought->Enable(m_nTransfersView == 0);
    if (CXButton* sold = GetPageButton(1)) sold->Enable(m_nTransfersView == 1);
    BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    ShowListOrNoData(list, kLogNoDataLabel24);
}

// ---- Page 93: a player's transfer history ----

void CPlayerScreen::BuildHistoryPage() {
    CPlayer* player =
        m_nTreeKind == kLogsTreePlayerNode ? reinterpret_cast<CPlayer*>(m_TreeData) : nullptr;
    CListControl* list = GetPageList(0);
    if (!list) return;
    list->ResetContent();
    if (!player) {
        SetLabel(GetPageLabel(0), "");
        ShowListOrNoData(list, kLogNoDataLabel);
        return;
    }
    SetLabel(GetPageLabel(0), player->GetName());
    player->m_TransferHistory.FillListControl(*list, MoneyCountry(player->GetClub()));
    ShowPersonFace(player->Person());
    ShowListOrNoData(list, kLogNoDataLabel);
}

// ---- Page 117: the user's bids in progress ----

void CPlayerScreen::BuildBidsPage() {
    CWorldData* w = GetWorldData();
    CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
    CClub* club = UserClub();
    CListControl* list = GetPageList(0);
    if (!list) return;
    list->m_bSelectable = 1;
    list->ResetContent();
    if (CXStatic* name = GetPageLabel(0)) name->SetText(CutToLabel(*name, club ? club->GetName() : ""));
    if (user) user->FillNegotiationList(*list);
    for (int r = 0; r < list->GetRowCount(); ++r) list->SetRowData2(r, kPersonListPlayers);
    if (club) BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    ShowListOrNoData(list, kLogNoDataLabel);
}
