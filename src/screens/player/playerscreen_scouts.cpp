// Page 37: the scouts and each scout's reports.

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "ui/listcontrol.h"

using namespace platform::win;

namespace {

constexpr uint32_t kScoutsWhite = platform::gfx::RGB(255, 255, 255);
// Page 37's rows.
constexpr int kScoutTitleLabel = 0, kReportHeading = 2;
constexpr Rect kReportPanelRect{25, 148, 570, 260};

std::string ScoutsFmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

}  // namespace

// ---- Page 37: the scouts ----

void CPlayerScreen::InitialiseScoutsPage() {
    // The reply panel is created before the list checks, so it exists even when the page has no
    // scout list and RefreshScoutPanel's AddReply calls have a panel to write to.
    m_Reply.Create("", WS_CHILD | WS_VISIBLE, kReportPanelRect, this, 23256, "Arial Narrow", 21,
                   kScoutsWhite, 0, 0);
    CListControl* scouts = GetPageList(0);
    if (!scouts) return;
    scouts->m_bSelectable = 1;
    scouts->ResetContent();
    if (CClub* own = UserClub()) own->FillEmployeeRowsSummary(*scouts);
    // Each row is tagged as staff, the same kind the report rows in RefreshScoutPanel tag as
    // players.
    for (int r = 0; r < scouts->GetRowCount(); ++r) scouts->SetRowData2(r, kPersonListStaff);
    if (CListControl* reports = GetPageList(1)) reports->m_bSelectable = 1;
    // Both selections are forgotten before the first scout is chosen, so a page with no scouts
    // shows the heading-only view and the title from string 47052.
    m_pSelectedStaff = nullptr;
    m_pSelectedPlayer = nullptr;
    if (scouts->GetRowCount() > 0) {
        scouts->ClearSelected();
        scouts->AddSelected(0);
        scouts->SetSelection(0);
        // The row's item data is the employee pointer that ScoutRecordOf later matches against the
        // club's staff.
        m_pSelectedStaff = reinterpret_cast<CEmployee*>(scouts->GetItemData(0));
    }
    RefreshScoutPanel(true);
}

void CPlayerScreen::RefreshScoutPanel(bool rebuild) {
    CListControl* scouts = GetPageList(0);
    CListControl* reports = GetPageList(1);
    if (!scouts || !reports) return;
    CScout* record = nullptr;
    // A scout with no assigned record leaves record null, so the report list stays empty and no
    // report text is added.
    if (m_pSelectedStaff) record = ScoutRecordOf(m_pSelectedStaff);
    AddReply("", true);
    CXButton* buy = GetPageButton(0);
    const bool reportChosen = reports->GetSelectedCount() > 0 && m_pSelectedPlayer;
    // A rebuild clears m_pSelectedPlayer, so even with a report row chosen, a rebuild always ends
    // in the heading-only view with buy disabled.
    if (!reportChosen || rebuild) {
        if (rebuild) {
            reports->ResetContent();
            if (record) record->FillList(*reports);
            for (int r = 0; r < reports->GetRowCount(); ++r) reports->SetRowData2(r, kPersonListPlayers);
            // Reports are ordered by column 2 after each refill.
            reports->Sort(2);
            m_pSelectedPlayer = nullptr;
        }
        SetLabel(GetPageLabel(kReportHeading), platform::LoadString(34197));
        if (buy) buy->Enable(false);
    } else {
        // Format 47066 joins the report heading text and the chosen player's name.
        SetLabel(GetPageLabel(kReportHeading),
                 ScoutsFmt(47066, {platform::LoadString(34197), m_pSelectedPlayer->GetName()}));
        if (record) AddReply(record->MakeReport(*m_pSelectedPlayer), false);
        // Nobody buys a man already in his own squad.
        CClub* own = UserClub();
        // With no user club the button is enabled; otherwise only for a player whose club is not
        // the user's.
        if (buy) buy->Enable(!own || m_pSelectedPlayer->GetClub() != own);
    }
    if (m_pSelectedStaff) {
        ShowPersonFace(m_pSelectedStaff->Person());
        SetLabel(GetPageLabel(kScoutTitleLabel),
                 ScoutsFmt(47066, {m_pSelectedStaff->GetName(), m_pSelectedStaff->GetJobTitle()}));
    } else {
        SetLabel(GetPageLabel(kScoutTitleLabel), platform::LoadString(47052));
    }
    if (buy) buy->Redraw();
    scouts->Redraw();
    reports->Redraw();
    Repaint(0);
}

// Only the kFree and kTransfer results open a page, the contract page and the purchase page
// respectively; any other approach result leaves the screen as it is.
void CPlayerScreen::OnBuyScoutedPlayer() {
    CPlayer* p = m_pSelectedPlayer;
    if (!p) return;
    const Approach a = CheckApproach(*p, kScoutsPage);
    if (a == Approach::kFree) OpenNegotiation(kContractPage, p, kPersonListPlayers, 0, 0);
    else if (a == Approach::kTransfer) OpenNegotiation(kPurchasePage, p, kPersonListPlayers, 0, 0);
}
