// Page 47: the transfer list, its search over the tree's scope, the three
// views, the first presses of buy and loan and the players handed to a scout.
#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "shell/gameui/countrycurrency.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/career/scout.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/playersearch.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/federation.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/listcontrol.h"
#include "ui/xspinedit.h"

using namespace platform::win;

namespace {

// White text for the info and buy panels created in InitialiseTransferList.
constexpr uint32_t kListWhite = platform::gfx::RGB(255, 255, 255);
// Arrow pictures passed to every search spin edit in CreateSearchFields.
constexpr const char* kMarketLeftArrow = "gfx\\scroll\\leftarrow.bmp";
constexpr const char* kMarketRightArrow = "gfx\\scroll\\rightarrow.bmp";
// Tree levels the scope is read by.
constexpr int kScopeFederation = 1, kScopeCountry = 2, kScopeDivision = 3, kScopeClub = 4;
// Used by FillTransferList while m_nSortColumn is negative.
constexpr int kDefaultSortColumn = 4;
constexpr int kRatingColumn = 2;
// String shown in a rating cell that came back empty or null.
constexpr unsigned kUnknownRating = 58202;
// In scout view up to this many rows may be marked at once; CollectScoutPlayers then takes at most
// CScout::kMaxPlayers of them.
constexpr int kScoutSelectable = 10;
// The list filter's names, 0 to 3.
constexpr unsigned kFilterNames[4] = {179, 354, 251, 252};
// Six spin edit ids in pairs: even index is a minimum, odd a maximum, for value, skill and age in
// that order.
constexpr uint32_t kFieldIds[CPlayerScreen::kSearchFields] = {23243, 23245, 23247, 23249, 23251, 23253};
// The three range rows: minimum and maximum fields.
constexpr int kRangeRowY[3] = {324, 352, 380};
// Upper bound of the money fields; saved values above it are cut to it when the fields are made.
constexpr int kMaxSearchValue = 99999999;

std::string ListFmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

// Every page-47 method reads and writes the search through this, so the static default is one
// shared object whose changes persist between calls.
CPlayerSearch& MarketSearch() {
    CWorldData* w = GetWorldData();
    if (CPlayerSearch* s = w ? w->GetCurrentPlayerSearch() : nullptr) return *s;
    // Without a user the page still searches, with the defaults.
    static CPlayerSearch fallback;
    return fallback;
}

// Builds "gfx\buttons\<name>.bmp"; for example "keeper_lo" gives gfx\buttons\keeper_lo.bmp.
void MarketButtonPictures(CXButton* b, const std::string& name) {
    if (!b) return;
    const std::string path = "gfx\\buttons\\" + name + ".bmp";
    b->SetBitmaps(path.c_str());
    b->Redraw();
}

}  // namespace

// ---- Page 47: set-up ----

void CPlayerScreen::InitialiseTransferList() {
    CPlayerSearch& search = MarketSearch();
    // Position flags are copied as 0 or 1 into m_Positions, which SetPositionPictures and
    // OnPositionButton keep in step with the search.
    for (int i = 0; i < 4; ++i) m_Positions[static_cast<size_t>(i)] = search.GetPositionFlag(i) ? 1 : 0;
    // A filter from an old saved search outside the four names counts as the first.
    m_nListFilter = search.GetOption1() >= 0 && search.GetOption1() <= 3 ? search.GetOption1() : 0;
    // Writing the corrected index back keeps the search and kFilterNames indexing in agreement.
    search.m_Option1 = m_nListFilter;
    SetPositionPictures();
    SetModePictures();
    if (CXButton* b = GetPageButton(kFiltersOnButton)) b->SetTicked(search.GetOption4() == 1);
    if (CXButton* b = GetPageButton(kScoutedOnlyButton)) b->SetTicked(search.m_Option3 != 0);
    for (int b : {kOkButton, kBuyButton, kLoanButton})
        if (CXButton* button = GetPageButton(b)) button->Enable(false);
    SetLabel(GetPageLabel(kFilterNameLabel), platform::LoadString(kFilterNames[m_nListFilter]));
    CreateSearchFields();
    CClub* own = UserClub();
    // Without a user club the funds label shows string 485, the same text as the empty valuation.
    SetLabel(GetPageLabel(kFundsValue), own ? MoneyText(own->GetTransferBudget(), own) : platform::LoadString(485));
    SetLabel(GetPageLabel(kValuationValue), platform::LoadString(485));
    // Made again from the history: the scope the page showed; else the tree's.
    if (m_bHistoryValueSet)
        AdoptScope(static_cast<uintptr_t>(m_nHistoryValue), m_nHistorySubValue == 255 ? 0 : m_nHistorySubValue);
    else
        AdoptScope(g_nTreeSelectionData, TreeNodeKind(g_nTreeSelectionLevel, g_nTreeSelectionKind));
    // The tree is moved to the stored scope only when the page is being restored from history and
    // a scope is held.
    if (auto* manager = dynamic_cast<CScreenManager*>(Parent()); manager && m_bHistoryValueSet && m_TreeData)
        if (CTreeNode* node = manager->FindTreeItem(m_TreeData)) manager->SelectTreeNode(node);
    m_InfoPanel.Create("", WS_CHILD | WS_VISIBLE, kInfoPanelRect, this, 23254, "Arial Narrow", 14,
                       kListWhite, 0, 0);
    m_BuyPanel.Create("", WS_CHILD | WS_VISIBLE, kBuyPanelRect, this, 23255, "Arial Narrow", 14,
                      kListWhite, 0, 0);
    if (CListControl* list = GetPageList(0)) {
        list->m_bSelectable = 1;
        // One marked row outside scout view; SetViewMode raises this to kScoutSelectable for scout
        // view.
        list->m_nMarkedSlotCount = 1;
    }
    if (CListControl* scouts = GetPageList(1)) scouts->m_bSelectable = 1;
    // Called after the panels exist, so ApplyViewMode inside it can show and clear them.
    FillTransferList(true);
}

void CPlayerScreen::CreateSearchFields() {
    const CPlayerSearch& search = MarketSearch();
    const CCountry* country = MoneyCountry(nullptr);
    // Money limits are capped before the int cast, so a saved value above 99999999 cannot
    // overflow.
    const int values[kSearchFields] = {static_cast<int>(std::min<double>(search.GetMinValue(), kMaxSearchValue)),
                                       static_cast<int>(std::min<double>(search.GetMaxValue(), kMaxSearchValue)),
                                       search.GetMinSkill(),
                                       search.GetMaxSkill(),
                                       search.GetMinAge(),
                                       search.GetMaxAge()};
    for (int i = 0; i < kSearchFields; ++i) {
        // Two fields per row, for example i = 3 gives row 1 (skill), odd, so the maximum field at
        // x 310 to 480, y 352 to 374.
        const int row = i / 2;
        const Rect r = i % 2 == 0 ? Rect{130, kRangeRowY[row], 300, kRangeRowY[row] + 22}
                                  : Rect{310, kRangeRowY[row], 480, kRangeRowY[row] + 22};
        const bool money = row == 0;
        // Ranges are 0 to 99999999 for money, 10 to 99 for skill and 15 to 45 for age.
        const int minimum = money ? 0 : row == 1 ? 10 : 15;
        const int maximum = money ? kMaxSearchValue : row == 1 ? 99 : 45;
        // Money fields show the country's currency and step by 10000; skill and age have no
        // currency and step by 1.
        m_SearchFields[static_cast<size_t>(i)].Create("", WS_VISIBLE, r, this, kFieldIds[i], kMarketLeftArrow,
                                                       kMarketRightArrow, minimum, maximum,
                                                       CountryCurrency(money ? country : nullptr), 4, values[i],
                                                       money ? 10000 : 1, "Arial Narrow", 11, "");
    }
    // Each field limits its partner.
    for (int row = 0; row < 3; ++row) {
        CXSpinedit& lo = m_SearchFields[static_cast<size_t>(2 * row)];
        CXSpinedit& hi = m_SearchFields[static_cast<size_t>(2 * row + 1)];
        // Both values are read before either range changes, so the second call still sees the
        // original minimum.
        const double loValue = lo.GetShownValue(), hiValue = hi.GetShownValue();
        // The minimum field may not pass the maximum's value and the reverse; ages 18 and 30 give
        // the minimum field 15 to 30 and the maximum field 18 to 45.
        lo.SetShownRange(lo.GetShownMin(), hiValue);
        hi.SetShownRange(loValue, hi.GetShownMax());
    }
}

// ---- Page 47: filling ----

void CPlayerScreen::FillTransferList(bool refill) {
    CListControl* list = GetPageList(0);
    CWorldData* w = GetWorldData();
    if (!list || !w) return;
    const CPlayerSearch& search = MarketSearch();
    if (refill) list->ResetContent();
    std::string scopeName;
    // Empty results mean a fresh search over the scope, appending players to m_SearchResults,
    // their clubs to m_SearchClubs in the same order, and rows to the list; otherwise rows are
    // rebuilt from those kept results.
    if (m_SearchResults.GetSize() == 0) {
        const CClub* own = UserClub();
        // Computer clubs of a division; a club scope lists its squad, never the user's own.
        auto addClub = [&](const CClub* club, bool computerOnly) {
            if (!club || club == own) return;
            // Inside a division only clubs with a computer manager take part; a club scope passes
            // false and lists any club except the user's.
            if (computerOnly && (!club->HasManager() || club->IsHumanManaged())) return;
            club->AddMatchingPlayers(search, m_SearchResults, m_SearchClubs, list);
        };
        auto addDivision = [&](const CDivision* d) {
            if (!d) return;
            // A division's clubs are the consecutive world indices starting at GetFirstClub.
            for (int k = 0; k < d->GetClubCount(); ++k) addClub(w->GetClub(d->GetFirstClub() + k), true);
        };
        auto addCountry = [&](const CCountry* c) {
            if (!c) return;
            for (int i = 0; i < c->GetDivisionCount(); ++i) addDivision(c->GetDivision(i));
            // Free players of the country are added after all its divisions.
            c->AddFreePlayers(search, m_SearchResults, m_SearchClubs, list);
        };
        const CCountry* fallback = w->GetCurrentCountry();
        // With no tree data the scope is the world's current country.
        switch (m_TreeData ? m_nTreeKind : -1) {
            case kScopeFederation: {
                // m_TreeData is read as whatever object m_nTreeKind names, so the kind and the
                // pointer must have been set together.
                const auto* f = reinterpret_cast<const CFederation*>(m_TreeData);
                // A federation holds country indices, which are looked up in the world one by one.
                for (int i = 0; i < f->GetCountryCount(); ++i)
                    addCountry(w->GetCountry(static_cast<int>(f->GetCountryIndex(i))));
                scopeName = f->GetName();
                break;
            }
            case kScopeCountry: {
                const auto* c = reinterpret_cast<const CCountry*>(m_TreeData);
                addCountry(c);
                scopeName = c->GetName();
                break;
            }
            case kScopeDivision: {
                const auto* d = reinterpret_cast<const CDivision*>(m_TreeData);
                addDivision(d);
                scopeName = d->GetName();
                break;
            }
            case kScopeClub: {
                const auto* club = reinterpret_cast<const CClub*>(m_TreeData);
                addClub(club, false);
                scopeName = club->GetName();
                break;
            }
            default:
                addCountry(fallback);
                if (fallback) scopeName = fallback->GetName();
                break;
        }
    } else {
        for (int i = 0; i < m_SearchResults.GetSize(); ++i)
            if (const CPlayer* p = m_SearchResults.GetAt(i))
                p->AddTransferRow(*list, m_SearchClubs[static_cast<size_t>(i)], false, search);
        if (CXStatic* scope = GetPageLabel(kScopeLabel)) {
            const std::string& t = scope->GetText();
            // The scope name is recovered from a label such as "Italy - All" by cutting at the
            // last " - ", giving "Italy"; a label without the separator is taken whole.
            const size_t sep = t.rfind(" - ");
            scopeName = sep == std::string::npos ? t : t.substr(0, sep);
        }
    }
    // The label is always rebuilt as scope name, " - ", then the current filter name, the shape
    // the recovery above expects.
    SetLabel(GetPageLabel(kScopeLabel), scopeName + " - " + platform::LoadString(kFilterNames[m_nListFilter]));
    for (int r = 0; r < list->GetRowCount(); ++r) {
        list->SetRowData2(r, kPersonListPlayers);
        // A rating no scout has reported is unknown, not missing.
        const char* rating = list->GetItemText(r, kRatingColumn);
        if (!rating || !*rating) list->SetItem(r, kRatingColumn, platform::LoadString(kUnknownRating));
    }
    // Sorting follows the filling, so new and rebuilt rows are ordered alike.
    list->Sort(m_nSortColumn < 0 ? kDefaultSortColumn : m_nSortColumn);
    // The view is applied after every fill, which also rebuilds the scouts list and clears both
    // panels.
    ApplyViewMode();
    // The list is redrawn only on a refill, but the page is repainted every time.
    if (refill) list->Redraw();
    Repaint(0);
}

void CPlayerScreen::ShowSearchFields(bool show) {
    // Spin edits are only enabled or disabled, while the labels and buttons below are shown or
    // hidden.
    for (CXSpinedit& f : m_SearchFields)
        if (f.IsAlive()) f.Enable(show);
    // The three range labels have consecutive ids starting at kFirstRangeLabel.
    for (int l = kFirstRangeLabel; l < kFirstRangeLabel + 3; ++l) ShowLabel(l, show);
    ShowLabel(kFiltersOnLabel, show);
    ShowLabel(kScoutedOnlyLabel, show);
    for (int b : {kFiltersOnButton, kScoutedOnlyButton})
        if (CXButton* button = GetPageButton(b)) {
            button->Show(show);
            button->Enable(show);
        }
}

void CPlayerScreen::ApplyViewMode() {
    const bool filters = m_nViewMode == kFiltersView, scout = m_nViewMode == kScoutView,
               buying = m_nViewMode == kApproachView;
    ShowSearchFields(filters);
    if (CXButton* ok = GetPageButton(kOkButton)) {
        ok->Show(scout);
        // OK starts disabled in every view; only PreviewScoutAssignment enables it.
        ok->Enable(false);
    }
    if (CListControl* scouts = GetPageList(1)) {
        // The scouts list is emptied in every view but refilled only in scout view.
        scouts->ResetContent();
        if (scout)
            if (CClub* own = UserClub()) own->FillEmployeeRowsSummary(*scouts);
        for (int r = 0; r < scouts->GetRowCount(); ++r) scouts->SetRowData2(r, kPersonListStaff);
        scouts->Show(scout);
    }
    if (m_InfoPanel.IsAlive()) m_InfoPanel.Show(scout);
    // The info panel is cleared each time, and in scout view it starts with prompt 1047.
    AddInfoLine(scout ? platform::LoadString(1047) : std::string(), true);
    for (int l : {kFundsLabel, kFundsValue, kValuationLabel, kValuationValue}) ShowLabel(l, buying);
    for (int b : {kBuyButton, kLoanButton})
        if (CXButton* button = GetPageButton(b)) button->Show(buying);
    if (m_BuyPanel.IsAlive()) m_BuyPanel.Show(buying);
    AddBuyLine("", true);
}

// Chosen is 0 when all four flags are set, else the first set position plus one; flags {0,1,1,0}
// light button 2, "def", and no set flag lights none.
void CPlayerScreen::SetPositionPictures() {
    static const char* const kNames[5] = {"all", "keeper", "def", "mid", "strike"};
    const bool all = std::all_of(m_Positions.begin(), m_Positions.end(), [](uint8_t v) { return v != 0; });
    int chosen = all ? 0 : -1;
    if (!all)
        for (int i = 0; i < 4; ++i)
            if (m_Positions[static_cast<size_t>(i)]) chosen = chosen == -1 ? i + 1 : chosen;
    // The position pictures are the squad pages' own: "_lo" is their lit look.
    for (int b = 0; b < 5; ++b)
        MarketButtonPictures(GetPageButton(kFirstPositionButton + b),
                             std::string(kNames[b]) + (b == chosen ? "_lo" : ""));
}

void CPlayerScreen::SetModePictures() {
    static const char* const kNames[3] = {"approach", "search", "scout"};
    // Button offsets map to views: 0 approach, 1 filters, 2 scout; the current view gets the plain
    // picture and the others "_lo".
    static const int kModeOf[3] = {kApproachView, kFiltersView, kScoutView};
    for (int b = 0; b < 3; ++b)
        MarketButtonPictures(GetPageButton(kApproachModeButton + b),
                             std::string(kNames[b]) + (kModeOf[b] == m_nViewMode ? "" : "_lo"));
}

void CPlayerScreen::DisableBuyButtons() {
    // Clearing both ready flags sends the next buy or loan press back to its checking stage.
    m_bBuyReady = m_bLoanReady = 0;
    if (CXButton* buy = GetPageButton(kBuyButton)) {
        buy->SetTextId(1046);
        buy->Enable(false);
        // Captions go back to 1046 and 492, and a redraw is done only while the buttons are
        // visible in approach view.
        if (m_nViewMode == kApproachView) buy->Redraw();
    }
    if (CXButton* loan = GetPageButton(kLoanButton)) {
        loan->SetTextId(492);
        loan->Enable(false);
        if (m_nViewMode == kApproachView) loan->Redraw();
    }
}

namespace {

// The lines are kept beside the panel, which may not be made yet.
void AddKeptLine(std::vector<std::string>& lines, CXMessageDisplay& panel, const std::string& line, bool clear) {
    // With clear set, both the kept lines and a live panel are emptied.
    if (clear) {
        lines.clear();
        if (panel.IsAlive()) panel.Clear();
    }
    // An empty line adds nothing, so ("", true) only clears.
    if (!line.empty()) {
        lines.push_back(line);
        if (panel.IsAlive()) panel.AddLine(line);
    }
    if (panel.IsAlive()) panel.Redraw();
}

}  // namespace

void CPlayerScreen::AddInfoLine(const std::string& line, bool clear) {
    AddKeptLine(m_InfoLines, m_InfoPanel, line, clear);
}

void CPlayerScreen::AddBuyLine(const std::string& line, bool clear) { AddKeptLine(m_BuyLines, m_BuyPanel, line, clear); }

// ---- Page 47: the commands ----

void CPlayerScreen::OnPositionButton(int position) {
    // A negative position selects all four; otherwise only that one, so position 2 gives
    // {0,0,1,0}.
    for (int i = 0; i < 4; ++i) m_Positions[static_cast<size_t>(i)] = position < 0 || position == i ? 1 : 0;
    CPlayerSearch& search = MarketSearch();
    for (int i = 0; i < 4; ++i) search.SetPositionFlag(i, m_Positions[static_cast<size_t>(i)]);
    SetPositionPictures();
    DisableBuyButtons();
    // The results hold the scope's whole squads: the new criteria filter them again.
    FillTransferList(true);
}

void CPlayerScreen::OnViewStep(bool right) {
    // Adding 3 modulo 4 steps back one, so 0 goes to 3.
    m_nListFilter = right ? (m_nListFilter + 1) % 4 : (m_nListFilter + 3) % 4;
    MarketSearch().m_Option1 = m_nListFilter;
    SetLabel(GetPageLabel(kFilterNameLabel), platform::LoadString(kFilterNames[m_nListFilter]));
    // Emptying the results makes FillTransferList search the scope again under the new filter.
    m_SearchResults.SetSize(0);
    m_SearchClubs.clear();
    FillTransferList(true);
}

void CPlayerScreen::SetViewMode(int mode) {
    static const char* const kBackgrounds[3] = {"gfx\\backgrounds\\48b.bmp", "gfx\\backgrounds\\48a.bmp",
                                                "gfx\\backgrounds\\50.bmp"};
    // Modes outside kFiltersView to kApproachView are ignored; a valid mode indexes kBackgrounds
    // directly.
    if (mode < kFiltersView || mode > kApproachView) return;
    m_nViewMode = mode;
    SetBackgroundPicture(kBackgrounds[mode]);
    SetModePictures();
    if (CListControl* list = GetPageList(0)) {
        list->ClearSelected();
        // Marks are cleared first, so a switch out of scout view never keeps more marked rows than
        // the new limit.
        list->m_nMarkedSlotCount = mode == kScoutView ? kScoutSelectable : 1;
    }
    DisableBuyButtons();
    FillTransferList(true);
}

void CPlayerScreen::OnFiltersOn() {
    CPlayerSearch& search = MarketSearch();
    // A value of 1 becomes 0 and any other value becomes 1.
    search.m_Option4 = search.GetOption4() == 1 ? 0 : 1;
    if (CXButton* b = GetPageButton(kFiltersOnButton)) {
        b->SetTicked(search.GetOption4() == 1);
        b->Redraw();
    }
    DisableBuyButtons();
    FillTransferList(true);
}

void CPlayerScreen::OnScoutedOnly() {
    CPlayerSearch& search = MarketSearch();
    // Any nonzero value becomes 0 and zero becomes 1.
    search.m_Option3 = search.m_Option3 ? 0 : 1;
    if (CXButton* b = GetPageButton(kScoutedOnlyButton)) {
        b->SetTicked(search.m_Option3 != 0);
        b->Redraw();
    }
    DisableBuyButtons();
    FillTransferList(true);
}

void CPlayerScreen::OnSearchFieldChanged(CXSpinedit* field, bool stepped) {
    int i = 0;
    while (i < kSearchFields && &m_SearchFields[static_cast<size_t>(i)] != field) ++i;
    if (i == kSearchFields) return;
    // i ^ 1 pairs 0 with 1, 2 with 3 and 4 with 5.
    CXSpinedit& partner = m_SearchFields[static_cast<size_t>(i ^ 1)];
    const double shown = field->GetShownValue();
    // A moved minimum becomes the partner's lower bound; a moved maximum becomes its upper bound.
    if (i % 2 == 0) partner.SetShownRange(shown, partner.GetShownMax());
    else partner.SetShownRange(partner.GetShownMin(), shown);
    CPlayerSearch& search = MarketSearch();
    // The shown value is forced into 1 to 255 for the byte fields, so 300 becomes 255.
    const auto byte = static_cast<uint8_t>(std::clamp(shown, 1.0, 255.0));
    switch (i) {
        case 0:
        case 1: {
            const CCountry* country = MoneyCountry(nullptr);
            // Money uses the field's local value, converted to base money when a country is known,
            // truncated and kept at 0 or above.
            const double local = field->GetValue();
            const auto base = static_cast<float>(std::trunc(country ? country->ToBaseMoney(local) : local));
            if (i == 0) search.SetMinValue(std::max(0.0f, base));
            else search.SetMaxValue(std::max(0.0f, base));
            break;
        }
        // Skill is further held to 10 to 99; age keeps only the 1 to 255 clamp.
        case 2: search.SetMinSkill(std::clamp<uint8_t>(byte, 10, 99)); break;
        case 3: search.SetMaxSkill(std::clamp<uint8_t>(byte, 10, 99)); break;
        case 4: search.SetMinAge(byte); break;
        default: search.SetMaxAge(byte); break;
    }
    // A typed limit waits for the next refill.
    if (stepped) {
        DisableBuyButtons();
        FillTransferList(true);
    }
}

CPlayer* CPlayerScreen::SelectedListPlayer() const {
    // GetPageList is not const, hence the cast; only the first selected row counts.
    CListControl* list = const_cast<CPlayerScreen*>(this)->GetPageList(0);
    if (!list || list->GetSelectedCount() == 0) return nullptr;
    const int row = list->GetSelected(0);
    if (row < 0 || row >= list->GetRowCount()) return nullptr;
    return reinterpret_cast<CPlayer*>(list->GetItemData(row));
}

// Buy takes two presses: the first runs CheckApproach and arms m_bBuyReady, and the second opens a
// negotiation.
void CPlayerScreen::OnBuyPlayer() {
    CPlayer* p = SelectedListPlayer();
    if (!p) return;
    if (m_bBuyReady) {
        m_bBuyReady = 0;
        // The second press decides the page from the player's current state, not from the first
        // press's approach result; no club or a zero asking price counts as free.
        const bool free = p->IsFreeAgent() || !p->GetClub() || p->m_AskingPrice == 0.0;
        if (free) OpenNegotiation(kContractPage, p, kPersonListPlayers, 0, 0);
        else OpenNegotiation(kPurchasePage, p, kPersonListPlayers, 0, 0);
        return;
    }
    // Earlier buy text is cleared before the new check.
    AddBuyLine("", true);
    const Approach a = CheckApproach(*p, kTransferListPage);
    CXButton* buy = GetPageButton(kBuyButton);
    if (a == Approach::kRefused) {
        m_bBuyReady = 0;
        if (buy) buy->Enable(false);
        return;
    }
    const CClub* his = p->GetClub();
    if (a == Approach::kFree)
        AddBuyLine(ListFmt(1051, {p->GetName()}), false);
    else
        AddBuyLine(ListFmt(1050, {his ? his->GetName() : std::string(), p->GetName()}), false);
    if (buy) {
        buy->SetTextId(1101);
        buy->Enable(true);
        buy->Redraw();
    }
    m_bBuyReady = 1;
}

void CPlayerScreen::OnLoanPlayer() {
    CPlayer* p = SelectedListPlayer();
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!p || !own || !w) return;
    if (m_bLoanReady) {
        m_bLoanReady = 0;
        // The final argument here is 1, where a buy passes 0.
        OpenNegotiation(kPurchasePage, p, kPersonListPlayers, 0, 1);
        return;
    }
    AddBuyLine("", true);
    CXButton* loan = GetPageButton(kLoanButton);
    // Prints the text if there is any, disarms the loan and disables its button.
    auto refuse = [&](const std::string& text) {
        if (!text.empty()) AddBuyLine(text, false);
        m_bLoanReady = 0;
        if (loan) loan->Enable(false);
    };
    const std::string name = p->GetName();
    CClub* his = p->GetClub();
    // Borrowed, clubless and own players are not lent.
    if (p->IsOnLoan() || !his) return refuse(ListFmt(837, {name, own->GetName()}));
    if (his == own) return refuse("");
    // Any nonzero result from CanSignPlayer refuses without a message.
    if (own->CanSignPlayer(p, true) != 0) return refuse("");
    // The player's world index is the key the club's loan-deal and bid checks use.
    const uint32_t id = static_cast<uint32_t>(WorldIndexOf(*p));
    CHumanManager* user = w->GetCurrentUser();
    if (user && user->IsNegotiatingFor(p)) return refuse(ListFmt(840, {name}));
    if (own->HasLoanDealForPlayer(id) || own->HasBidForPlayer(id))
        return refuse(ListFmt(836, {name}));
    AddBuyLine(ListFmt(1103, {his->GetName(), name}), false);
    if (loan) {
        loan->SetTextId(1102);
        loan->Enable(true);
        loan->Redraw();
    }
    m_bLoanReady = 1;
}

// ---- Page 47: handing players to a scout ----

int CPlayerScreen::CollectScoutPlayers(CPlayer* players[10]) const {
    // Every slot is nulled, so callers find null after the last collected player.
    for (int i = 0; i < CScout::kMaxPlayers; ++i) players[i] = nullptr;
    CListControl* list = const_cast<CPlayerScreen*>(this)->GetPageList(0);
    if (!list) return 0;
    int n = 0;
    // At most kMaxPlayers marked rows are read; out-of-range rows and null data are skipped, so n
    // can be below the count and players stay packed at the front.
    for (int i = 0; i < std::min(list->GetSelectedCount(), CScout::kMaxPlayers); ++i) {
        const int row = list->GetSelected(i);
        if (row >= 0 && row < list->GetRowCount())
            if (auto* p = reinterpret_cast<CPlayer*>(list->GetItemData(row))) players[n++] = p;
    }
    return n;
}

CScout* CPlayerScreen::ScoutRecordOf(const CEmployee* scout) const {
    CClub* own = UserClub();
    if (!own || !scout) return nullptr;
    // A scout record is matched by the employee's index in the club's staff, and the first
    // assigned record with that index wins.
    const int index = own->Staff().FindIndex(scout);
    if (index < 0) return nullptr;
    for (CScout& s : own->Scouts())
        if (s.IsAssigned() && s.GetEmployee() == index) return &s;
    return nullptr;
}

// *scout is always written, so it can hold the chosen employee while the result is null because he
// has no record.
CScout* CPlayerScreen::SelectedScoutRecord(CEmployee** scout) const {
    *scout = nullptr;
    CListControl* scouts = const_cast<CPlayerScreen*>(this)->GetPageList(1);
    if (!scouts || scouts->GetSelectedCount() == 0) return nullptr;
    const int row = scouts->GetSelected(0);
    if (row < 0 || row >= scouts->GetRowCount()) return nullptr;
    *scout = reinterpret_cast<CEmployee*>(scouts->GetItemData(row));
    return ScoutRecordOf(*scout);
}

void CPlayerScreen::PreviewScoutAssignment() {
    CPlayer* players[CScout::kMaxPlayers];
    CollectScoutPlayers(players);
    CEmployee* employee = nullptr;
    CScout* record = SelectedScoutRecord(&employee);
    CXButton* ok = GetPageButton(kOkButton);
    AddInfoLine("", true);
    if (ok) ok->Enable(false);
    // A scout without a record takes no assignment.
    if (!record) return;
    std::string reply;
    // The same call the confirm makes, with false in place of true; its reply is shown, and OK is
    // enabled only for kAssignAsk.
    const CScout::AssignResult result = record->MakeAssignment(reply, players, false);
    AddInfoLine(reply, false);
    if (ok) {
        ok->Enable(result == CScout::kAssignAsk);
        ok->Redraw();
    }
}

void CPlayerScreen::OnConfirmScoutAssignment() {
    CPlayer* players[CScout::kMaxPlayers];
    CollectScoutPlayers(players);
    CEmployee* employee = nullptr;
    CScout* record = SelectedScoutRecord(&employee);
    if (!record) return;
    std::string reply;
    const CScout::AssignResult result = record->MakeAssignment(reply, players, true);
    // Success shows string 32933; any other result shows the scout's reply.
    AddInfoLine(result == CScout::kAssignDone ? platform::LoadString(32933) : reply, true);
    if (CListControl* scouts = GetPageList(1)) {
        scouts->ResetContent();
        if (CClub* own = UserClub()) own->FillEmployeeRowsSummary(*scouts);
        for (int r = 0; r < scouts->GetRowCount(); ++r) scouts->SetRowData2(r, kPersonListStaff);
        scouts->Redraw();
    }
    if (CListControl* list = GetPageList(0)) {
        // Marks are cleared so the next assignment starts from no chosen players.
        list->ClearSelected();
        list->Redraw();
    }
    if (CXButton* ok = GetPageButton(kOkButton)) {
        ok->Enable(false);
        ok->Redraw();
    }
}

void CPlayerScreen::OnSearchListClick() {
    CListControl* list = GetPageList(0);
    if (!list) return;
    CPlayer* p = SelectedListPlayer();
    if (!p) {
        // With no player chosen the buy buttons are reset, and scout view returns to prompt 1047.
        DisableBuyButtons();
        if (m_nViewMode == kScoutView) {
            AddInfoLine(platform::LoadString(1047), true);
            if (CXButton* ok = GetPageButton(kOkButton)) ok->Enable(false);
        }
        return;
    }
    std::string valuation;
    // The valuation is the first non-empty grade text from any of the club's scouts, else string
    // 485.
    if (CClub* own = UserClub())
        for (const CScout& s : own->Scouts())
            if (valuation.empty()) valuation = s.GetGradeText(*p);
    SetLabel(GetPageLabel(kValuationValue), valuation.empty() ? platform::LoadString(485) : valuation);
    if (m_nViewMode == kScoutView) {
        CListControl* scouts = GetPageList(1);
        CXButton* ok = GetPageButton(kOkButton);
        // In scout view: no scouts gives 1087, a chosen scout gives a preview, and otherwise 1088
        // asks for a scout.
        if (!scouts || scouts->GetRowCount() == 0) {
            AddInfoLine(platform::LoadString(1087), true);
            if (ok) ok->Enable(false);
        } else if (scouts->GetSelectedCount() > 0) {
            PreviewScoutAssignment();
        } else {
            AddInfoLine(platform::LoadString(1088), true);
            if (ok) ok->Enable(false);
        }
        return;
    }
    if (m_nViewMode == kApproachView) {
        // A new player disarms both buttons, restores their captions and enables them, so the
        // first press runs its checks.
        m_bBuyReady = m_bLoanReady = 0;
        AddBuyLine("", true);
        for (int b : {kBuyButton, kLoanButton})
            if (CXButton* button = GetPageButton(b)) {
                button->SetTextId(b == kBuyButton ? 1046 : 492);
                button->Enable(true);
                button->Redraw();
            }
    }
}

void CPlayerScreen::OnScoutListClick() {
    // Only in scout view; with both a player and a scout chosen the assignment is previewed,
    // otherwise prompt 1088 when players are chosen and 1047 when not.
    if (m_nViewMode != kScoutView) return;
    CListControl* list = GetPageList(0);
    CListControl* scouts = GetPageList(1);
    const bool players = list && list->GetSelectedCount() > 0;
    const bool scout = scouts && scouts->GetSelectedCount() > 0;
    CXButton* ok = GetPageButton(kOkButton);
    if (players && scout) {
        PreviewScoutAssignment();
        return;
    }
    AddInfoLine(platform::LoadString(players ? 1088 : 1047), true);
    if (ok) ok->Enable(false);
}
