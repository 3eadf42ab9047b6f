// Page 23: another club's bid for the user's player, with the amount gauge.
#include <algorithm>
#include <cmath>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/view.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;

namespace {

constexpr uint32_t kSaleWhite = platform::gfx::RGB(255, 255, 255);
constexpr int kSaleMaxBid = 2147483647;
constexpr Rect kSaleReplyRect{28, 150, 568, 326};
// Between the title band and the reply panel, clear of the face.
constexpr Rect kGaugeRect{28, 106, 456, 144};

// The sale page's reluctance: thresholds, and the table by band and sell-on step.
constexpr int kThresholds[9] = {80, 70, 50, 35, 25, 15, 10, 5, 0};
// Rows are the gauge's bands 0 to 8, columns its sell-on steps 0 to 4; the value indexes
// kThresholds. Band 4 with step 2 gives 5, a threshold of 15; band 0 with step 0 gives 0, a
// threshold of 80.
constexpr int kReluctance[9][5] = {{0, 0, 1, 1, 2}, {1, 1, 2, 2, 3}, {2, 2, 3, 3, 4}, {3, 3, 4, 4, 5}, {4, 4, 5, 5, 6},
                                   {5, 5, 6, 6, 7}, {6, 6, 7, 7, 8}, {7, 7, 8, 8, 8}, {8, 8, 8, 8, 8}};

std::string SaleFmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

}  // namespace

// ---- Page 23: another club's bid for the user's player ----

void CPlayerScreen::SetupSalePanel() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CWorldData* w = GetWorldData();
    // A negative m_nBuyingClub or a missing world leaves no buyer, and the panel shows no data.
    CClub* buyer = w && m_nBuyingClub >= 0 ? w->GetClub(static_cast<int>(m_nBuyingClub)) : nullptr;
    if (!player || m_SubjectId.index < 0 || !buyer) {
        ShowNoDataAvailable();
        return;
    }
    m_nPlayerIndex = WorldIndexOf(*player);
    m_pSeller = player->GetClub();
    // The bid is clamped to 0 through the int maximum before it is shown or measured on the gauge.
    m_dBid = std::clamp(m_dSubjectAmount, 0.0, double(kSaleMaxBid));
    SetLabel(GetPageLabel(1), SaleFmt(1110, {buyer->GetName(), player->GetName()}));
    m_Reply.Create("", WS_CHILD | WS_VISIBLE, kSaleReplyRect, this, 23244, "Arial Narrow", 18,
                   kSaleWhite, 0, 0);
    AddReply("", true);
    ShowPersonFace(player->Person());
    // Buttons 3 to 6 stand for reasons 1 to 4, as SetRejectionReason maps them; only button 6 is
    // ticked to match m_nReason = 4.
    for (int b = 3; b < 7; ++b)
        if (CXButton* check = GetPageButton(b)) check->SetTicked(b == 6);
    m_nReason = 4;
    // The gauge measures the bid against the player's transfer fee in the current country, or else
    // his club's; with neither it is 0, which ComputeGauge handles on its own.
    const CCountry* country = w->GetCurrentCountry() ? w->GetCurrentCountry() : player->GetClubCountry();
    m_dReference = country ? player->GetTransferFee(*country) : 0;
    m_GaugeDisplay.Create(this, kGaugeRect, 0);
    ShowGauge();
    const std::string bid = MoneyText(m_dBid, m_pSeller);
    if (m_nSellOn > 0)
        AddReply(SaleFmt(1118, {buyer->GetName(), bid, int(m_nSellOn), player->GetName()}), true);
    else
        AddReply(SaleFmt(1125, {buyer->GetName(), bid, player->GetName()}), true);
}

// ---- The amount gauge ----

namespace {
// Cells and pips start after the 146-wide caption; a cell takes 28 plus a gap of 3, a pip 20 plus
// 4.
constexpr int kGaugeCaptionWidth = 146, kCellWidth = 28, kCellGap = 3, kCellHeight = 16;
constexpr int kPipWidth = 20, kPipGap = 4, kPipHeight = 9, kPipTop = 25;
constexpr unsigned kGaugeCaption = 58200, kSellOnCaption = 58201;
}  // namespace

// The parent is kept as m_pPage because Draw paints on the page's work canvas, not its own.
bool CSaleGauge::Create(Window* parent, const Rect& rect, uint32_t id) {
    if (!parent) return false;
    m_pPage = parent;
    m_Rect = rect;
    platform::gfx::LogFont lf;
    lf.height = 16;
    lf.weight = 400;
    lf.face = "Arial Narrow";
    m_pFont = platform::gfx::Font::Create(lf);
    return Window::Create(parent, rect, WS_CHILD | WS_VISIBLE, id);
}

// In the page's coordinates: band 4 starts at m_Rect.left + 146 + 4 * 31, which is left + 270.
Rect CSaleGauge::CellRect(int band) const {
    const int x = m_Rect.left + kGaugeCaptionWidth + band * (kCellWidth + kCellGap);
    return {x, m_Rect.top + 3, x + kCellWidth, m_Rect.top + 3 + kCellHeight};
}

Rect CSaleGauge::PipRect(int step) const {
    const int x = m_Rect.left + kGaugeCaptionWidth + step * (kPipWidth + kPipGap);
    return {x, m_Rect.top + kPipTop, x + kPipWidth, m_Rect.top + kPipTop + kPipHeight};
}

// Bands 0 to 4 blend low into mid and 4 to 8 mid into high, in quarters. Band 2 gives 217, 107, 30
// lit; unlit, 20 + 217 / 4 gives a red of 74.
uint32_t CSaleGauge::CellColour(int band, bool lit) {
    // Red through amber at the value to green; an unlit cell is a dim shade.
    struct C {
        int r, g, b;
    };
    constexpr C kLow{200, 40, 30}, kMid{235, 175, 30}, kHigh{40, 195, 70};
    const int i = std::clamp(band, 0, kCells - 1);
    const C& a = i <= 4 ? kLow : kMid;
    const C& b = i <= 4 ? kMid : kHigh;
    const int t = i <= 4 ? i : i - 4;
    const int r = a.r + (b.r - a.r) * t / 4, g = a.g + (b.g - a.g) * t / 4, bl = a.b + (b.b - a.b) * t / 4;
    if (lit) return platform::gfx::RGB(r, g, bl);
    return platform::gfx::RGB(20 + r / 4, 28 + g / 4, 40 + bl / 4);
}

uint32_t CSaleGauge::PipColour(bool lit) {
    return lit ? platform::gfx::RGB(120, 200, 230) : platform::gfx::RGB(30, 55, 70);
}

// The band is clamped to a cell index, while the step may reach kPips itself, since it counts lit
// pips.
void CSaleGauge::Set(int band, int step) {
    m_nBand = std::clamp(band, 0, kCells - 1);
    m_nStep = std::clamp(step, 0, kPips);
    Redraw();
}

// Redraw paints straight onto the page and invalidates the area; it does nothing while the gauge
// is hidden or not yet created.
void CSaleGauge::Redraw() {
    if (IsAlive() && IsVisible()) Draw(nullptr, true);
}

void CSaleGauge::OnPaint(const PaintContext& pc) {
    if (IsVisible()) Draw(&pc, false);
}

// Each path after asking for the work canvas sends kMsgDrawingDone, the failed one included. The
// background under the gauge is restored first so the new cells are not drawn over the old.
void CSaleGauge::Draw(const PaintContext* pc, bool invalidate) {
    if (!m_pPage) return;
    auto* dc = reinterpret_cast<platform::gfx::Canvas*>(m_pPage->Send(ui::kMsgGetWorkDC));
    if (!dc) {
        m_pPage->Send(ui::kMsgDrawingDone);
        return;
    }
    Rect wr = WindowRect();
    m_pPage->Send(ui::kMsgRestoreBackground, reinterpret_cast<uintptr_t>(&wr), 0);
    dc->SaveDC();
    dc->SelectFont(m_pFont);
    dc->SetBkMode(platform::gfx::TRANSPARENT);
    dc->SetTextColor(platform::gfx::RGB(170, 205, 195));
    dc->TextOut(m_Rect.left + 2, m_Rect.top + 2, platform::LoadString(kGaugeCaption));
    dc->TextOut(m_Rect.left + 2, m_Rect.top + kPipTop - 4, platform::LoadString(kSellOnCaption));
    for (int i = 0; i < kCells; ++i) {
        const Rect r = CellRect(i);
        dc->FillSolidRect(r, CellColour(i, i == m_nBand));
        if (i == m_nBand) dc->FrameRect(r.Inflate(1, 1), platform::gfx::RGB(255, 255, 255));
    }
    // The value's own cell is marked beneath, whichever band is lit.
    const Rect mid = CellRect(4);
    dc->FillSolidRect({mid.left + kCellWidth / 2 - 1, mid.bottom + 1, mid.left + kCellWidth / 2 + 1, mid.bottom + 4},
                      platform::gfx::RGB(235, 175, 30));
    // The first m_nStep pips are lit, so a step of 3 lights three of them.
    for (int s = 0; s < kPips; ++s) dc->FillSolidRect(PipRect(s), PipColour(s < m_nStep));
    dc->RestoreDC(-1);
    // From OnPaint the finished area is copied from the work canvas into the paint context; from
    // Redraw the page is invalidated instead.
    if (pc) {
        platform::gfx::Canvas out = pc->MakeCanvas();
        out.BitBlt(0, 0, wr.Width(), wr.Height(), dc->Target(), wr.left, wr.top);
    }
    if (invalidate) m_pPage->InvalidateRect(wr, false);
    m_pPage->Send(ui::kMsgDrawingDone);
}

void CPlayerScreen::ShowGauge() {
    const Gauge g = ComputeGauge(m_dBid, m_dReference, m_nSellOn);
    m_GaugeDisplay.Set(g.band, g.step);
}

// A bid of 1100000 against 1000000 is 110 percent, a difference of 10 and band 6; a sell-on of 15
// is step 3, and kReluctance[6][3] gives 7. The percentage is clamped to ±1000 so the int cast
// stays bounded.
CPlayerScreen::Gauge CPlayerScreen::ComputeGauge(double bid, double reference, int sellOn) {
    Gauge g;
    if (reference <= 0) {
        g.band = bid <= 0 ? 4 : 8;
    } else {
        const double percent = std::clamp(bid * 100.0 / reference, -1000.0, 1000.0);
        g.difference = static_cast<int>(percent) - 100;
        const int d = g.difference;
        g.band = d < -20 ? 0 : d <= -15 ? 1 : d <= -10 ? 2 : d <= -5 ? 3 : d <= 4 ? 4 : d <= 9 ? 5 : d <= 14 ? 6
               : d <= 20 ? 7 : 8;
    }
    g.step = std::clamp(sellOn / 5, 0, 4);
    g.reluctance = kReluctance[g.band][g.step];
    return g;
}

// Exactly one of buttons 3 to 6 stays ticked, the one at reason + 2.
void CPlayerScreen::SetRejectionReason(int reason) {
    m_nReason = std::clamp(reason, 1, 4);
    for (int b = 3; b < 7; ++b)
        if (CXButton* check = GetPageButton(b)) {
            check->SetTicked(b - 2 == m_nReason);
            check->Redraw();
        }
}

// The result is kept for OnBreakOffTalks to pass to EndScreenModal; button 0 becomes the exit and
// buttons 1 and 2 are disabled, so no second decision can be made.
void CPlayerScreen::EndSaleTalks(int result) {
    m_nDealResult = static_cast<uint8_t>(result);
    m_bDecided = 1;
    if (CXButton* first = GetPageButton(0)) {
        first->SetTextId(kExitScreenText);
        first->Redraw();
    }
    for (int b = 1; b <= 2; ++b)
        if (CXButton* button = GetPageButton(b)) button->Enable(false);
}

void CPlayerScreen::OnRejectOffer() {
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CWorldData* w = GetWorldData();
    CClub* buyer = w && m_nBuyingClub >= 0 ? w->GetClub(static_cast<int>(m_nBuyingClub)) : nullptr;
    if (m_bDecided || !player || !buyer) return;
    const Gauge g = ComputeGauge(m_dBid, m_dReference, m_nSellOn);
    // The higher the reluctance, the lower the threshold, so a roll above it, which closes the
    // buyer's offers, comes more often.
    const int r = Random(99), threshold = kThresholds[g.reluctance];
    // A rejection after the buyer's final offer ends the talks with result 0.
    if (m_bFinalOffer) {
        AddReply(platform::LoadString(1123), true);
        EndSaleTalks(0);
        Repaint(0);
        return;
    }
    // The reference is lifted to the bid first, then 5% of the bid is added, floored: 1000000
    // rises by 50000. A bid under 20 has no whole 5%, so it rises by 5% of the reference, at least
    // 1000, and it never passes the int maximum.
    auto raiseBid = [&] {
        if (m_dBid > m_dReference) m_dReference = m_dBid;
        // A raise raises: a bid too small to grow by 5% grows by 5% of the value.
        const double step = std::floor(m_dBid * 5 / 100);
        const double rise = step >= 1 ? step : std::max(1000.0, std::trunc(m_dReference * 5 / 100));
        m_dBid = std::min(double(kSaleMaxBid), m_dBid + rise);
    };
    auto raiseSellOn = [&] { m_nSellOn = static_cast<uint8_t>(std::min(20, m_nSellOn + 5)); };
    unsigned reply = 0;
    bool final = false;
    int reason = m_nReason;
    // Reason 4 makes the offer final on a roll under 25, and is otherwise handled as reason 3.
    if (reason == 4) {
        if (r < 25) final = true;
        else reason = 3;
    }
    if (!final) {
        switch (reason) {
            case 1:
                if (r > threshold) final = true;
                else raiseBid(), reply = 1120;
                break;
            case 2:
                if (r > threshold || m_nSellOn >= 20) final = true;
                else raiseSellOn(), reply = 1121;
                break;
            default: {
                // Both rolls get a margin of 5. Both above the threshold make the offer final; the
                // first alone raises the sell-on, or makes it final at 20; the second alone raises
                // the bid; neither raises both.
                const bool a = r + 5 > threshold;
                const bool b = Random(99) + 5 > threshold;
                if (a && b) final = true;
                else if (a) {
                    if (m_nSellOn < 20) raiseSellOn(), reply = 1121;
                    else final = true;
                } else if (b) {
                    raiseBid(), reply = 1120;
                } else {
                    raiseBid();
                    if (m_nSellOn < 20) raiseSellOn();
                    reply = 1122;
                }
                break;
            }
        }
    }
    // A final offer keeps the bid as it is, and a roll above 75 ends the talks at once with result
    // 0.
    if (final) {
        m_bFinalOffer = 1;
        reply = 1119;
        if (Random(100) > 75) {
            AddReply(platform::LoadString(1123), true);
            EndSaleTalks(0);
            Repaint(0);
            return;
        }
    }
    AddReply(platform::LoadString(reply), true);
    ShowGauge();
    // A new terms line follows only while the buyer is still raising.
    if (!m_bFinalOffer) {
        const std::string bid = MoneyText(m_dBid, m_pSeller);
        if (m_nSellOn > 0)
            AddReply(SaleFmt(1124, {buyer->GetName(), bid, int(m_nSellOn), player->GetName()}),
                     false);
        else
            AddReply(SaleFmt(1126, {buyer->GetName(), bid, player->GetName()}), false);
    }
    Repaint(0);
}

void CPlayerScreen::OnAcceptOffer() {
    if (m_bDecided) return;
    EndSaleTalks(1);
    AddReply(platform::LoadString(34422), true);
    Repaint(0);
}

// Before a decision this button breaks off the talks with result 0; after one it has become the
// exit and closes the modal screen.
void CPlayerScreen::OnBreakOffTalks() {
    if (!m_bDecided) {
        EndSaleTalks(0);
        AddReply(platform::LoadString(34422), true);
        Repaint(0);
        return;
    }
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    CBrixholmView* view = manager ? manager->GetView() : nullptr;
    // Without a view running a modal screen, the exit does nothing.
    if (!view || !view->ModalBusy()) return;
    // When the modal may not be ended here, LeaveNegotiation(1) is used instead.
    if (!m_bMayEndModal) {
        LeaveNegotiation(1);
        return;
    }
    if (m_nDealResult == 1)
        if (auto* player = static_cast<CPlayer*>(m_pSubject)) {
            // The completion takes the terms agreed here.
            player->m_SparePrice = m_dBid;
            player->m_SpareSellOn = static_cast<int8_t>(m_nSellOn);
        }
    // The modal screen ends carrying the deal result that EndSaleTalks stored: 1 for an accepted
    // bid, 0 otherwise.
    view->EndScreenModal(0, m_nDealResult);
}
