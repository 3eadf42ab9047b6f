// The negotiation pages: the purchase page's opening lines and the bid's
// judgement (22), the contract page's talks and the completed signing (62),
// the sale page's gauge and answers (23), and the model's side of an
// accepted bid for a human manager's player.
#include <cmath>
#include <functional>
#include <memory>

#include "platform/msgformat.h"
#include "platform/random.h"
#include "platform/stringtable.h"
#include "screens/player/player_fixture.h"
#include "shell/pagemenus.h"
#include "soccerclasses/market/contractclause.h"
#include "soccerclasses/market/transfernegotiation.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "support/open_page.h"
#include "support/pesetas_shown.h"
#include "support/ui_loop.h"

namespace playertest {
namespace {

std::string DealText(unsigned id) { return platform::LoadString(id); }

// The amount a money field shows, in its currency, as the player reads it:
// the figure without its thousands' marks, times the "t" or "m" beside the
// symbol.
double FieldAmount(CXSpinedit& field) {
    std::string digits;
    for (char c : field.GetEdit().GetText())
        if (c >= '0' && c <= '9') digits += c;
    const std::string& symbol = field.GetSymbolText();
    const double unit = symbol.find('m') != std::string::npos   ? 1e6
                        : symbol.find('t') != std::string::npos ? 1e3
                                                                : 1;
    return std::stod(digits) * unit;
}

class DealPages : public PlayerPages {
protected:
    void SetUp() override {
        PlayerPages::SetUp();
        Club().SetBankBalance(50000000);
        Club().SetBudgetPercentage(100);
        Other().SetBankBalance(5000000);
        // A seller with men to spare in every position.
        for (int pos = 0; pos < 4; ++pos)
            for (int i = 0; i < 6; ++i) Sign(Other(), pos, "Depth" + std::to_string(pos * 10 + i));
        target = Sign(Other(), CSoccerPlayer::kMidfielder, "Target");
        target->Person().SetContractYears(3);
        target->Person().SetWeeksAtClub(40);
    }
    CPlayerScreen* OpenWith(int screen, const PersonPageParams& params) {
        testsupport::OpenPage<CScreen>(
            manager, screen,
            [&] {
                auto* page = new CPlayerScreen();
                page->SetPageParams(params);
                return page;
            },
            {});
        Drain();
        return Page();
    }
    CPlayerScreen* OpenDeal(int screen, CPlayer* p, intptr_t value = 0, uint8_t loan = 0, uint8_t sellOn = 0,
                            intptr_t club = -1) {
        PersonPageParams params;
        params.subject = p;
        params.kind = 0;
        params.value = value;
        params.amount = double(value);
        params.loan = loan;
        params.sellOn = sellOn;
        params.club = club;
        return OpenWith(screen, params);
    }
    // Contract talks (page 62) with a person of the list kind.
    CPlayerScreen* OpenContractTalks(void* who, int kind) {
        PersonPageParams params;
        params.subject = who;
        params.kind = kind;
        return OpenWith(62, params);
    }
    void Press(uint32_t id) {
        Page()->Send(WM_COMMAND, id, 0);
        Drain();
    }
    std::string LastReply() { return Page()->GetReplyLines().empty() ? "" : Page()->GetReplyLines().front(); }

    CPlayer* target = nullptr;
};

// ---- The three pages ----

// The portrait's frame stands beside the title band: the band's darker strip
// has faded out before the frame, so the field just left of the frame is as
// light as the field right of it, where no band runs.
TEST_F(DealPages, ThePortraitStandsBesideTheTitleBandNotOverIt) {
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    mine->Person().SetContractYears(3);
    auto lightness = [&](CPlayerScreen* page, int left, int right) {
        Ui::Get().PresentNow();
        double sum = 0;
        int n = 0;
        for (int y = 30; y < 80; ++y)
            for (int x = left; x < right; ++x) {
                const Point at = main.ScreenToClient(page->ClientToScreen(Point{x, y}));
                const uint32_t p = backend->LastFrame().Get(at.x, at.y);
                sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
                ++n;
            }
        return sum / n;
    };
    for (int screen : {22, 23, 62}) {
        SCOPED_TRACE(screen);
        CPlayerScreen* page = screen == 22   ? OpenDeal(22, target)
                              : screen == 23 ? OpenDeal(23, mine, 400000, 0, 0, 1)
                                             : OpenContractTalks(target, 0);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->GetPage(), screen);
        const int frame = CPlayerScreen::kFaceX93 - 4;
        EXPECT_GE(lightness(page, frame - 14, frame - 2), 0.9 * lightness(page, frame + 105, frame + 135))
            << "the band runs on under the portrait's frame";
    }
}

// ---- Page 22 ----

TEST_F(DealPages, PurchaseOpeningLinesFollowTheAskingPrice) {
    struct Case {
        double price;
        uint8_t loan;
        unsigned line;
        double amount;  // the amount field's value
    };
    const Case cases[] = {
        {-1.0, 0, 1168, 0},
        {0.0, 0, 1058, 0},
        {400000.0, 0, 1056, 400000},
        {-1.0, 1, 1057, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        target->m_AskingPrice = c.price;
        CPlayerScreen* page = OpenDeal(22, target, 0, c.loan);
        ASSERT_FALSE(page->ShowsNoData());
        const std::string line = LastReply();
        EXPECT_EQ(line.substr(0, Other().GetName().size()), Other().GetName());
        EXPECT_NE(line.find(target->GetName()), std::string::npos);
        EXPECT_NE(DealText(c.line).find(" are prepared to "), std::string::npos);
        EXPECT_DOUBLE_EQ(page->ReadField(CPlayerScreen::kAmountField), c.amount);
        if (c.loan) {
            EXPECT_EQ(page->GetDealField(CPlayerScreen::kAmountField).GetMin(), 4);
            EXPECT_EQ(page->GetDealField(CPlayerScreen::kAmountField).GetMax(), 8);
            EXPECT_EQ(page->GetPageLabel(0)->GetText(), DealText(10231));
        }
        EXPECT_GE(page->GetRoundLimit(), 8);
        EXPECT_LE(page->GetRoundLimit(), 12);
        Save("purchase-" + std::to_string(c.line));
        EXPECT_EQ(Text(3), "\xA3" "50m") << "the funds beside their label";
    }
}

TEST_F(DealPages, ABidBelowHalfTheAskingPriceIsTooLowAndTwoRejectionsEndTheTalks) {
    target->m_AskingPrice = 400000;
    CPlayerScreen* page = OpenDeal(22, target);
    CXSpinedit& amount = page->GetDealField(CPlayerScreen::kAmountField);
    amount.SetValue(amount.GetShownValue() / 2 - 1000, false);
    Press(503);
    EXPECT_EQ(LastReply(), DealText(1089));
    EXPECT_FALSE(page->TalksEnded());
    Press(503);
    EXPECT_EQ(LastReply(), platform::FormatMessageId(1092, {target->GetName()}));
    EXPECT_TRUE(page->TalksEnded());
    EXPECT_EQ(page->GetOffersMade(), page->GetRoundLimit());
    EXPECT_TRUE(Club().HasBidForPlayer(uint32_t(WorldIndexOf(*target))));
    EXPECT_EQ(page->GetPageButton(1)->Text(), DealText(580));
    EXPECT_FALSE(page->GetDealField(CPlayerScreen::kAmountField).IsVisible());
    EXPECT_FALSE(page->GetDealField(CPlayerScreen::kSellOnField).IsVisible()) << "the sell-on closes with the talks";
}

// Bids the seller will not take, offered again and again: the talks end
// either when the club walks away ("F": 65) or at the round limit (593);
// the player becomes a bid target and both fields close.
TEST_F(DealPages, StubbornBidsEndWithTheClubWalkingAwayOrTheLimit) {
    target->m_AskingPrice = 400000;
    CPlayerScreen* page = OpenDeal(22, target);
    CXSpinedit& amount = page->GetDealField(CPlayerScreen::kAmountField);
    amount.SetValue(amount.GetShownValue() * 0.6, false);
    const std::string walkedAway = platform::FormatMessageId(65, {Other().GetName(), target->GetName()});
    const std::string limit = platform::FormatMessageId(593, {Other().GetName()});
    int offers = 0;
    while (!page->TalksEnded() && offers < 20) {
        Press(503);
        ++offers;
        if (!page->TalksEnded()) {
            EXPECT_NE(LastReply(), walkedAway);
            EXPECT_NE(LastReply(), limit);
        }
    }
    ASSERT_TRUE(page->TalksEnded());
    EXPECT_FALSE(page->DealAgreed());
    EXPECT_TRUE(LastReply() == walkedAway || LastReply() == limit) << LastReply();
    if (LastReply() == limit) {
        EXPECT_EQ(offers, page->GetRoundLimit()) << "the last round's answer is the limit";
    }
    EXPECT_LE(offers, 13);
    EXPECT_TRUE(Club().HasBidForPlayer(uint32_t(WorldIndexOf(*target))));
    EXPECT_FALSE(page->GetDealField(CPlayerScreen::kAmountField).IsVisible());
    EXPECT_FALSE(page->GetDealField(CPlayerScreen::kSellOnField).IsVisible());
    EXPECT_FALSE(page->GetDealField(CPlayerScreen::kSellOnField).IsSpinEnabled());
    EXPECT_EQ(User().GetNegotiations().GetSize(), 0) << "no talks started";
}

// Six players borrowed this season (the club's row 51) close the purchase
// page's "Make Offer"; five leave it open.
TEST_F(DealPages, MakeOfferClosesAtTheSixthLoanOfTheSeason) {
    target->m_AskingPrice = 400000;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        Club().LoanInPlayer(AddPlayer(CSoccerPlayer::kDefender));
        ASSERT_EQ(Club().GetLoansThisSeason(), n);
        CPlayerScreen* page = OpenDeal(22, target);
        EXPECT_EQ(page->GetPageButton(1)->IsEnabled(), n < 6);
    }
}

TEST_F(DealPages, ABidTheClubCannotPayIsNotCounted) {
    target->m_AskingPrice = 400000;
    Club().SetBankBalance(1000);
    CPlayerScreen* page = OpenDeal(22, target);
    Press(503);
    EXPECT_EQ(LastReply(), DealText(400));
    EXPECT_EQ(page->GetOffersMade(), 0);
    Press(503);
    EXPECT_EQ(page->GetOffersMade(), 0);
    EXPECT_FALSE(page->TalksEnded());
}

TEST_F(DealPages, AnAcceptedBidStartsTheTalksWithTheFeeAndTheSellOn) {
    // An asking price the board finds him worth.
    const double price = std::floor(target->GetAdjustedValue(Club().GetCountry()->GetWageFactor()));
    ASSERT_GT(price, 0);
    target->m_AskingPrice = price;
    CPlayerScreen* page = nullptr;
    // The seller's answer draws: try seeds until one accepts the asking price.
    for (uint32_t seed = 1; seed < 40; ++seed) {
        platform::SeedRandom(seed);
        page = OpenDeal(22, target);
        Press(503);
        if (page->DealAgreed()) break;
    }
    ASSERT_TRUE(page->DealAgreed()) << page->GetReplyLines().front();
    EXPECT_EQ(page->GetReplyLines()[0], platform::FormatMessageId(594, {Other().GetName(), target->GetName()}));
    const CTransferNegotiationList& bids = User().GetNegotiations();
    ASSERT_EQ(bids.GetSize(), 1);
    EXPECT_EQ(bids.GetAt(0)->m_Player, WorldIndexOf(*target));
    EXPECT_EQ(bids.GetAt(0)->m_Fee, int(price));
    EXPECT_EQ(bids.GetAt(0)->m_SellOn, uint8_t(page->ReadField(CPlayerScreen::kSellOnField)));
    EXPECT_EQ(page->GetPageButton(1)->Text(), DealText(580));
}

TEST_F(DealPages, LoansAskForFourToEightWeeksAndStopAtThreeBorrowed) {
    CPlayerScreen* page = OpenDeal(22, target, 0, 1);
    CXSpinedit& weeks = page->GetDealField(CPlayerScreen::kAmountField);
    weeks.SetValue(3, false);
    EXPECT_EQ(page->ReadField(CPlayerScreen::kAmountField), 4) << "never 3 weeks";
    weeks.SetValue(9, false);
    EXPECT_EQ(page->ReadField(CPlayerScreen::kAmountField), 8) << "never 9 weeks";
    for (int i = 0; i < 3; ++i) {
        CPlayer* lent = Sign(Other(), CSoccerPlayer::kDefender, "Lent" + std::to_string(i));
        const uint16_t idx = uint16_t(WorldIndexOf(*lent));
        Other().LoanOutPlayer(idx);
        Club().LoanInPlayer(idx);
    }
    page = OpenDeal(22, target, 0, 1);
    Press(503);
    EXPECT_EQ(LastReply(), DealText(964));
    EXPECT_TRUE(page->TalksEnded());
    EXPECT_EQ(target->GetClub(), &Other());
}

// An accepted loan, asked for on the purchase page: the player joins the
// user's club on loan for the weeks asked, the user hears of it (92) and a
// human lender hears of it too (93). A computer club's answer draws, so its
// case asks again until it agrees.
class LoanDeal : public DealPages, public ::testing::WithParamInterface<bool> {};

TEST_P(LoanDeal, AnAcceptedLoanMovesThePlayerAndTellsBothManagers) {
    const bool humanLender = GetParam();
    {
        if (humanLender) {
            MakeUser(Other(), 1);
            port.AnswerNext(kAnswerYes);
        }
        const int weeks = 6;
        const int index = WorldIndexOf(*target);
        const int lender = world.GetClubIndex(&Other());
        CPlayerScreen* page = nullptr;
        for (int tries = 0; tries < 200 && target->GetClub() == &Other(); ++tries) {
            page = OpenDeal(22, target, 0, 1);
            page->GetDealField(CPlayerScreen::kAmountField).SetValue(weeks, false);
            Press(503);
            ASSERT_TRUE(page->TalksEnded()) << "one answer ends a loan's talks";
        }
        ASSERT_EQ(target->GetClub(), &Club()) << LastReply();
        EXPECT_EQ(LastReply(), platform::FormatMessageId(591, {target->GetName()}));
        EXPECT_EQ(SlotsHolding(uint16_t(index)), 1);
        EXPECT_TRUE(target->IsOnLoan());
        EXPECT_EQ(target->m_LoanWeeks, weeks);
        EXPECT_EQ(target->m_LoanClub, lender);
        EXPECT_EQ(Club().GetPlayersOnLoanHere(), 1);
        auto messages = [&](CHumanManager& m, uint8_t code) {
            std::vector<CHumanManager::AdvisorMessage> out;
            for (const auto& msg : m.GetInbox())
                if (msg.code == code) out.push_back(msg);
            return out;
        };
        const auto borrowed = messages(User(), 92);
        ASSERT_EQ(borrowed.size(), 1u);
        EXPECT_EQ(borrowed[0].text1, target->GetName());
        EXPECT_EQ(borrowed[0].text2, Other().GetName());
        EXPECT_EQ(borrowed[0].text3, "6");
        EXPECT_EQ(borrowed[0].id, index);
        EXPECT_TRUE(messages(User(), 93).empty()) << "the borrower is not the lender";
        if (humanLender) {
            ASSERT_EQ(port.Boxes().size(), 1u) << "the lender's manager was asked";
            EXPECT_NE(port.Boxes()[0].text.find(Other().GetManagerName()), std::string::npos);
            EXPECT_NE(port.Boxes()[0].text.find(Club().GetName()), std::string::npos);
            const auto lent = messages(*world.GetUserList().GetAt(1), 93);
            ASSERT_EQ(lent.size(), 1u);
            EXPECT_EQ(lent[0].text1, target->GetName());
            EXPECT_EQ(lent[0].text2, Club().GetName());
            EXPECT_EQ(lent[0].text3, "6");
            EXPECT_EQ(lent[0].id, index);
        }
        EXPECT_EQ(page->GetPageButton(1)->Text(), DealText(580));
    }
}
INSTANTIATE_TEST_SUITE_P(Lenders, LoanDeal, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
    return std::string(i.param ? "HumanManagersClub" : "ComputerClub");
});

// A bid for a human manager's player is put to that manager in a yes/no box
// and nothing else judges it: a bid below half the price and the same bid
// again are not turned down by the page, no round is counted, a "no" leaves
// the talks open and a "yes" starts the contract talks. No sale page opens:
// the seller answers in the box.
TEST_F(DealPages, ABidForAHumanManagersPlayerIsPutToHimAlone) {
    MakeUser(Other(), 1);
    target->m_AskingPrice = 400000;
    CPlayerScreen* page = OpenDeal(22, target);
    CXSpinedit& amount = page->GetDealField(CPlayerScreen::kAmountField);
    amount.SetValue(amount.GetShownValue() / 4, false);
    const std::string refused = platform::FormatMessageId(1178, {Other().GetName()});
    for (int no = 0; no < 3; ++no) port.AnswerNext(kAnswerNo);
    for (int bid = 1; bid <= 3; ++bid) {
        SCOPED_TRACE(bid);
        Press(503);
        ASSERT_EQ(port.Boxes().size(), size_t(bid)) << "every bid reaches the seller's manager";
        EXPECT_NE(port.Boxes().back().text.find(target->GetName()), std::string::npos);
        EXPECT_NE(port.Boxes().back().text.find(Other().GetManagerName()), std::string::npos);
        EXPECT_EQ(LastReply(), refused);
        EXPECT_EQ(page->GetOffersMade(), 0) << "bids to a human manager use no round";
        EXPECT_FALSE(page->TalksEnded());
    }
    port.AnswerNext(kAnswerYes);
    Press(503);
    EXPECT_TRUE(page->DealAgreed());
    EXPECT_EQ(page->GetReplyLines()[0], platform::FormatMessageId(594, {Other().GetName(), target->GetName()}));
    ASSERT_EQ(User().GetNegotiations().GetSize(), 1);
    EXPECT_EQ(User().GetNegotiations().GetAt(0)->m_Fee, page->ReadField(CPlayerScreen::kAmountField));
    EXPECT_TRUE(port.Screens().empty()) << "no page is opened for the seller";
    EXPECT_EQ(target->GetClub(), &Other()) << "he moves only when his contract is agreed";
}

// The pound abbreviates: the field keeps the amount in thousands and writes
// it as the money texts do. Left alone it reads back the asking price to
// the unit; changed, the thousands it holds are read times 1000.
TEST_F(DealPages, MoneyFieldsReadBackTheirBaseAmountUntilChanged) {
    target->m_AskingPrice = 400123;
    CPlayerScreen* page = OpenDeal(22, target);
    CXSpinedit& amount = page->GetDealField(CPlayerScreen::kAmountField);
    EXPECT_DOUBLE_EQ(amount.GetShownValue(), 400.123) << "thousands, and the rest of the price";
    EXPECT_EQ(amount.GetSymbolText() + amount.GetEdit().GetText(), "\xA3" "400,123");
    EXPECT_EQ(page->ReadField(CPlayerScreen::kAmountField), 400123) << "the asking price, to the unit";
    amount.SetValue(401, false);
    EXPECT_EQ(page->ReadField(CPlayerScreen::kAmountField), 401000);
    amount.SetValue(400.123, false);
    EXPECT_EQ(page->ReadField(CPlayerScreen::kAmountField), 400123) << "back to the shown value: the price again";
}

// A weekly demand of no whole number of thousands shows to the pound
// ("3,300" beside "£" for £3,300, never "3"), as the offer gives it; an
// arrow pressed moves it along the ladder, and the man signs on the wage
// the field shows when the player presses "Offer".
TEST_F(DealPages, TheWageFieldShowsWhatTheOfferGivesAndTheManSignsForIt) {
    CPlayer* man = nullptr;
    for (int s = 0; s < 30 && !man; ++s) {
        CPlayer* p = Other().GetPlayer(s);
        CContractOffer d;
        if (p) p->GetContractDemands(d, Club(), &Other());
        if (p && std::fmod(std::round(d.m_WeeklyWage), 1000.0) != 0) man = p;
    }
    ASSERT_NE(man, nullptr) << "a man who asks for no whole number of thousands";
    man->m_AskingPrice = 400000;
    man->Person().SetContractYears(3);
    const int index = WorldIndexOf(*man);
    User().GetNegotiations().Add(index, 400000, 1, 10, 0);
    Club().OfferTargets().push_back(uint32_t(index));
    CPlayerScreen* page = OpenDeal(62, man, 400000, 0, 10);
    ASSERT_FALSE(page->ShowsNoData());
    const CCountry& country = *Club().GetCountry();
    CXSpinedit& wage = page->GetDealField(CPlayerScreen::kWageField);
    ASSERT_EQ(wage.GetSymbolText(), "\xA3");
    // What the player reads.
    auto shown = [&] { return FieldAmount(wage); };
    const double demand = page->GetDemands().m_WeeklyWage;
    EXPECT_EQ(shown(), std::round(country.ToLocalMoney(demand))) << wage.GetEdit().GetText();
    EXPECT_DOUBLE_EQ(country.ToBaseMoney(shown()), page->ReadField(CPlayerScreen::kWageField));

    // The arrows, as the player presses them: up the ladder and down again,
    // the offer always the figure shown.
    const Rect field = wage.WindowRect();
    const int middle = (field.top + field.bottom) / 2;
    Click(field.right - 4, middle);
    testsupport::RunVirtualTime(*backend, main, 600);
    const double raised = shown();
    EXPECT_GT(raised, std::round(country.ToLocalMoney(demand))) << "the increase arrow steps up";
    EXPECT_DOUBLE_EQ(page->ReadField(CPlayerScreen::kWageField), country.ToBaseMoney(raised));
    Click(field.left + 4, middle);
    testsupport::RunVirtualTime(*backend, main, 600);
    EXPECT_LT(shown(), raised) << "the decrease arrow steps down";
    EXPECT_DOUBLE_EQ(page->ReadField(CPlayerScreen::kWageField), country.ToBaseMoney(shown()));

    // Talks again, the field as it opens: "Offer" signs him on what it shows.
    page = OpenDeal(62, man, 400000, 0, 10);
    CXSpinedit& again = page->GetDealField(CPlayerScreen::kWageField);
    const double offered = FieldAmount(again);
    EXPECT_EQ(offered, std::round(country.ToLocalMoney(page->GetDemands().m_WeeklyWage)));
    const CXButton* offer = nullptr;
    for (Window* w : page->Children())
        if (auto* b = dynamic_cast<CXButton*>(w); b && b->Id() == 515 && b->IsVisible()) offer = b;
    ASSERT_NE(offer, nullptr);
    const Rect b = offer->WindowRect();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    ASSERT_EQ(man->GetClub(), &Club()) << LastReply();
    EXPECT_NEAR(country.ToLocalMoney(man->Person().GetWeeklyWage()), offered, 0.5) << "he signs on the wage shown";
}

// In pesetas (252 to the pound, thousands after the figure) a price of
// 520m is a fraction of a pound: the page offers it as the price shown
// everywhere else, not one unit below it.
TEST_F(DealPages, AnAskingPriceInAnotherCurrencyIsOfferedAsItIsShown) {
    const testsupport::PesetasShown pesetas;
    target->m_AskingPrice = 520e6 / 252;
    std::string price;
    Club().GetCountry()->FormatMoney(price, target->m_AskingPrice);
    ASSERT_EQ(price, "520mPts");
    CPlayerScreen* page = OpenDeal(22, target);
    EXPECT_NE(LastReply().find(price), std::string::npos) << LastReply();
    EXPECT_DOUBLE_EQ(page->ReadField(CPlayerScreen::kAmountField), target->m_AskingPrice)
        << "the offer left alone is the price";
}

// Every money field of an offer opens as the sentence above it states the
// demand, in every currency: the same figure with the same marks, its "t"
// or "m" beside the symbol; and the offer left alone is the demand exactly.
// The pages are opened from the man's own page with its buttons: the
// transfer offer of a listed man, the contract terms of a free agent and
// the renewal of one's own man.
struct ShownMoney {
    const char* name;
    bool own;  // the world's own pound; else every amount shown in this money
    double rate;
    const char* symbol;
    uint8_t symbolAfter;
    int32_t separatorFlag;
    int32_t abbreviate;
    double price;  // the asking price, in this money
};

class OfferFields : public DealPages, public ::testing::WithParamInterface<ShownMoney> {
protected:
    void SetUp() override {
        DealPages::SetUp();
        const ShownMoney& m = GetParam();
        if (m.own) return;
        CurrencyDisplay& shown = GetCurrencyDisplay();
        shown.option = 0;
        shown.rate = m.rate;
        shown.symbol = m.symbol;
        shown.symbolAfter = m.symbolAfter;
        shown.separatorFlag = m.separatorFlag;
        shown.abbreviate = m.abbreviate;
    }
    void TearDown() override {
        ResetCurrencyDisplay();
        DealPages::TearDown();
    }
    // A press of the page's button `id` with the mouse, where it stands.
    void PressWithMouse(uint32_t id) {
        const CXButton* button = nullptr;
        for (Window* w : Page()->Children())
            if (auto* b = dynamic_cast<CXButton*>(w); b && b->Id() == id && b->IsVisible()) button = b;
        ASSERT_NE(button, nullptr) << id;
        const Rect r = button->WindowRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        testsupport::RunVirtualTime(*backend, main, 600);
    }
    // The field reads as `text`, the money text the sentence writes: its
    // figure in the edit, its unit beside the symbol.
    void ExpectReadsAs(CXSpinedit& field, const std::string& text) {
        const ShownMoney& m = GetParam();
        const std::string symbol = m.symbol;
        ASSERT_GT(text.size(), symbol.size());
        const std::string figure = m.symbolAfter ? text.substr(0, text.size() - symbol.size()) : text.substr(symbol.size());
        const size_t digits = figure.find_last_of("0123456789") + 1;
        const std::string unit = figure.substr(digits);
        EXPECT_EQ(field.GetEdit().GetText(), figure.substr(0, digits)) << text;
        EXPECT_EQ(field.GetSymbolText(), m.symbolAfter ? unit + symbol : symbol + unit) << text;
    }
    // Each money field: the sentence names its demand, the field reads as
    // the sentence, and the offer left alone is the demand.
    void ExpectFieldsAsStated(const std::vector<std::pair<int, double>>& fields) {
        const std::string sentence = LastReply();
        for (const auto& [f, demand] : fields) {
            SCOPED_TRACE(f);
            ASSERT_TRUE(Page()->GetDealField(f).IsAlive());
            std::string money;
            Club().GetCountry()->FormatMoney(money, demand);
            ASSERT_NE(sentence.find(money), std::string::npos) << money << " in " << sentence;
            ExpectReadsAs(Page()->GetDealField(f), money);
            EXPECT_EQ(Page()->ReadField(f), demand) << "the offer sent is the demand";
        }
    }
};

TEST_P(OfferFields, OpenAsTheSentenceStatesTheDemand) {
    const ShownMoney& m = GetParam();
    const double rate = m.own ? 1.0 : m.rate;
    {
        SCOPED_TRACE("transfer offer");
        target->m_AskingPrice = m.price / rate;
        Open(60, target, 0);
        PressWithMouse(537);
        ASSERT_EQ(Page()->GetPage(), CPlayerScreen::kPurchasePage) << LastReply();
        ExpectFieldsAsStated({{CPlayerScreen::kAmountField, target->m_AskingPrice}});
    }
    auto contractFields = [&] {
        const CContractOffer& d = Page()->GetDemands();
        std::vector<std::pair<int, double>> fields = {{CPlayerScreen::kFeeField, d.m_SigningOnFee},
                                                      {CPlayerScreen::kWageField, d.m_WeeklyWage}};
        if (d.m_Relocation > 0) fields.push_back({CPlayerScreen::kRelocationField, d.m_Relocation});
        return fields;
    };
    {
        SCOPED_TRACE("contract terms");
        CPlayer* free = Sign(Other(), CSoccerPlayer::kMidfielder, "Freeman");
        free->Person().SetContractYears(0);
        free->Person().SetAge(29);
        Open(60, free, 0);
        PressWithMouse(537);
        ASSERT_EQ(Page()->GetPage(), CPlayerScreen::kContractPage) << LastReply();
        ExpectFieldsAsStated(contractFields());
    }
    {
        SCOPED_TRACE("renewal");
        CPlayer* own = Sign(Club(), CSoccerPlayer::kDefender, "Stayer");
        own->Person().SetContractYears(1);
        Open(60, own, 0);
        PressWithMouse(540);
        ASSERT_EQ(Page()->GetPage(), CPlayerScreen::kContractPage) << LastReply();
        ASSERT_EQ(Page()->m_pSubject, own);
        ExpectFieldsAsStated(contractFields());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, OfferFields,
    ::testing::Values(ShownMoney{"Pounds", true, 1, "\xA3", 0, 0, 1, 1250000},
                      ShownMoney{"Francs", false, 9.73, "F", 1, 1, 1, 8900000},
                      ShownMoney{"Pesetas", false, 252, "Pts", 1, 1, 1, 20250000},
                      ShownMoney{"Lire", false, 2850, "L", 0, 1, 1, 9500000000.0},
                      ShownMoney{"MarksUnabbreviated", false, 2.9, "DM", 1, 1, 0, 2500000}),
    [](const ::testing::TestParamInfo<ShownMoney>& i) { return std::string(i.param.name); });

TEST_F(DealPages, AHugeBidInAWeakCurrencyIsReadWithoutOverflow) {
    target->m_AskingPrice = 400000;
    CPlayerScreen* page = OpenDeal(22, target);
    CXSpinedit& amount = page->GetDealField(CPlayerScreen::kAmountField);
    amount.SetValue(99999999, false);
    const double read = page->ReadField(CPlayerScreen::kAmountField);
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 1e12);
}

// ---- Page 62 ----

TEST_F(DealPages, EqualDemandsSignThePlayerAndTheClauseIsKept) {
    target->m_AskingPrice = 400000;
    const int index = WorldIndexOf(*target);
    User().GetNegotiations().Add(index, 400000, 1, 10, 0);
    Club().OfferTargets().push_back(uint32_t(index));
    const double balance = Club().GetBankBalance();
    OpenDeal(62, target, 400000, 0, 10);
    ASSERT_FALSE(Page()->ShowsNoData());
    const std::string opening = LastReply();
    EXPECT_NE(opening.find(target->GetName()), std::string::npos);
    const CContractOffer demands = Page()->GetDemands();
    Save("contract-player");
    Press(515);
    EXPECT_EQ(LastReply(), platform::FormatMessageId(26, {target->GetName(), demands.m_Years, Club().GetName()}));
    EXPECT_EQ(target->GetClub(), &Club());
    EXPECT_EQ(SlotsHolding(uint16_t(index)), 1);
    EXPECT_LT(Club().GetBankBalance(), balance - 400000 + 1);
    const CContractClause* clause = world.GetContractClauseList().Find(uint32_t(index));
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->m_Percentage, 10);
    EXPECT_EQ(clause->m_Club, 1u);
    EXPECT_EQ(User().GetNegotiations().GetSize(), 0);
    EXPECT_TRUE(Club().OfferTargets().empty());
    EXPECT_EQ(target->m_TransferHistory.GetSize(), 1);
    EXPECT_TRUE(Page()->TalksEnded());
}

// Staff and youths talk terms on page 62 too: with the fields as they open
// (their own demands) a club's employee renews, a market employee joins the
// staff and leaves the market, and a youth of the club signs as a player.
TEST_F(DealPages, EqualDemandsAreAcceptedFromStaffMarketStaffAndYouths) {
    struct Case {
        const char* name;
        int kind;
        std::function<void*()> make;
        std::function<void(void*, const CContractOffer&)> check;
        const char* shot;
    };
    CAvailableEmployeeList& staffMarket = *Club().GetCountry()->GetStaffMarket();
    const std::vector<Case> cases = {
        {"an employee of the club renews", kPersonListStaff,
         [&]() -> void* { return Hire(Club(), CBasicEmployee::kScout, "Renewer", 1); },
         [&](void* who, const CContractOffer& d) {
             auto* e = static_cast<CEmployee*>(who);
             EXPECT_EQ(e->GetClub(), &Club());
             EXPECT_EQ(e->Person().GetContractYears() + e->Person().GetPendingYears(), 1 + d.m_Years);
         },
         "contract-employee"},
        {"a market employee joins the staff", kPersonListStaffMarket,
         [&]() -> void* {
             return OnStaffMarket(CBasicEmployee::kScout, 55, "Newcomer", 41);
         },
         [&](void*, const CContractOffer& d) {
             bool hired = false;
             for (int i = 0; i < Club().Staff().GetSize(); ++i)
                 if (CEmployee* e = Club().Staff().GetAt(i); e && e->GetName() == "M.Newcomer") {
                     hired = true;
                     EXPECT_EQ(e->Person().GetContractYears(), d.m_Years);
                 }
             EXPECT_TRUE(hired);
             for (int i = 0; i < staffMarket.GetSize(); ++i)
                 EXPECT_NE(staffMarket.GetAt(i)->GetName(), "M.Newcomer") << "still on the market";
         },
         "contract-market-employee"},
        {"a youth of the club signs", kPersonListYouths,
         [&]() -> void* {
             auto y = std::make_unique<CYouth>();
             y->m_Person.Set("Y", "Promoted", 17, 1);
             y->m_Football.SetPosition(CSoccerPlayer::kMidfielder, false);
             CYouth* raw = y.get();
             Club().Youths().Add(std::move(y));
             return raw;
         },
         [&](void*, const CContractOffer&) {
             for (int i = 0; i < Club().Youths().GetSize(); ++i)
                 EXPECT_NE(Club().Youths().GetAt(i)->m_Person.GetName(), "Y.Promoted") << "still a youth";
             bool signed_ = false;
             for (int s = 0; s < kSquadSlots; ++s)
                 if (const CPlayer* p = Club().PlayerInSlot(s); p && p->GetName() == "Y.Promoted") signed_ = true;
             EXPECT_TRUE(signed_);
         },
         "contract-youth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* who = c.make();
        OpenContractTalks(who, c.kind);
        ASSERT_FALSE(Page()->ShowsNoData());
        const CContractOffer demands = Page()->GetDemands();
        EXPECT_GT(demands.m_Years, 0);
        EXPECT_EQ(Page()->ReadField(CPlayerScreen::kWageField), demands.m_WeeklyWage);
        Save(c.shot);
        // The funds beside their label; the relocation's "None" left as it is.
        EXPECT_EQ(Page()->GetPageLabel(3)->GetText(), "\xA3" "50m");
        if (c.kind != kPersonListYouths && demands.m_Relocation <= 0) {
            EXPECT_EQ(Page()->GetPageLabel(9)->GetText(), DealText(47050));
        }
        Press(515);
        EXPECT_TRUE(Page()->TalksEnded());
        EXPECT_TRUE(Page()->DealAgreed()) << LastReply();
        c.check(who, demands);
    }
}

// A market coach hired replaces the club's coach, who goes for his
// contract capped at four weeks' wage (1157); a market employee below the
// club's level will not talk (835).
TEST_F(DealPages, AHiredCoachReplacesTheOldOneAtFourWeeksWage) {
    CEmployee* old = Hire(Club(), CBasicEmployee::kHeadCoach, "Oldcoach", 4);
    old->Person().SetWeeklyWage(1000);
    CAvailableEmployee* next = OnStaffMarket(CBasicEmployee::kHeadCoach, 50, "Newcoach", 44);
    // Asked before the talks, the board names what it will pay him, not
    // the four years left of his contract.
    Open(60, next, kPersonListStaffMarket);
    Press(537);
    EXPECT_TRUE(port.AskedText("you will have to pay \xA3" "4,000 compensation"));
    OpenContractTalks(next, kPersonListStaffMarket);
    const double balance = Club().GetBankBalance();
    Press(515);
    ASSERT_TRUE(Page()->DealAgreed()) << LastReply();
    ASSERT_FALSE(Page()->GetReplyLines().empty());
    EXPECT_EQ(Page()->GetReplyLines().front().rfind("J.Oldcoach has been sacked at a cost of ", 0), 0u)
        << Page()->GetReplyLines().front();
    EXPECT_NE(Page()->GetReplyLines().front().find("4,000"), std::string::npos) << "four weeks' wage";
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), balance - 4000);
    int coaches = 0;
    for (int i = 0; i < Club().Staff().GetSize(); ++i)
        if (CEmployee* s = Club().Staff().GetAt(i); s && s->m_JobKind == CBasicEmployee::kHeadCoach) {
            ++coaches;
            EXPECT_EQ(s->GetName(), "M.Newcoach");
        }
    EXPECT_EQ(coaches, 1);

    // A club of this row takes staff from level 30 up.
    ASSERT_NE(Club().GetPopularity(), nullptr);
    const_cast<CPopularity*>(Club().GetPopularity())->m_StaffLevelMinimum = 30;
    CAvailableEmployee* lowly = OnStaffMarket(CBasicEmployee::kYouthCoach, 20, "Lowly", 44);
    Open(60, lowly, kPersonListStaffMarket);
    Press(537);
    EXPECT_TRUE(port.AskedText(platform::FormatMessageId(835, {lowly->GetName(), Club().GetName()})));
    EXPECT_EQ(Page()->GetPage(), 60);
}

// A youth hears offers without limit; an employee's renewal ends after its
// round limit.
TEST_F(DealPages, AYouthTalksWithoutLimitAndAnEmployeeUpToHisRounds) {
    auto y = std::make_unique<CYouth>();
    y->m_Person.Set("Y", "Patient", 17, 1);
    y->m_Football.SetPosition(CSoccerPlayer::kDefender, false);
    CYouth* youth = y.get();
    Club().Youths().Add(std::move(y));
    CEmployee* scout = Hire(Club(), CBasicEmployee::kScout, "Haggler", 1);
    CAvailableEmployee* seeker = OnStaffMarket(CBasicEmployee::kScout, 55, "Seeker", 45);
    struct Case {
        void* who;
        int kind;
        bool limited;
    };
    for (const Case c : {Case{youth, kPersonListYouths, false}, Case{scout, kPersonListStaff, true},
                         Case{seeker, kPersonListStaffMarket, true}}) {
        SCOPED_TRACE(c.kind);
        OpenContractTalks(c.who, c.kind);
        // Ten years and a wage of nothing: never taken.
        Page()->GetDealField(CPlayerScreen::kWageField).SetValue(0, false);
        Page()->GetDealField(CPlayerScreen::kYearsField).SetValue(10, false);
        int offers = 0;
        while (!Page()->TalksEnded() && offers < 20) {
            Press(515);
            ++offers;
        }
        EXPECT_FALSE(Page()->DealAgreed());
        if (c.limited) {
            EXPECT_TRUE(Page()->TalksEnded());
            EXPECT_EQ(offers, Page()->GetRoundLimit() + 1);
            EXPECT_GE(offers, 9);
            EXPECT_LE(offers, 13);
            const std::vector<std::string>& replies = Page()->GetReplyLines();
            ASSERT_FALSE(replies.empty());
            EXPECT_EQ(replies.back(), platform::FormatMessageId(402, {c.kind == kPersonListStaff ? scout->GetName()
                                                                                                   : seeker->GetName()}));
        } else {
            EXPECT_FALSE(Page()->TalksEnded()) << "a youth never walks away";
        }
    }
    EXPECT_TRUE(Club().HasApproachedEmployee(*seeker)) << "he will not talk again";
}

TEST_F(DealPages, TheUsersOwnPlayerIsRenewedWhateverTheOpenerPassed) {
    CPlayer* own = Sign(Club(), CSoccerPlayer::kDefender, "Stayer");
    own->Person().SetContractYears(1);
    OpenDeal(62, own, 250000);
    const CContractOffer demands = Page()->GetDemands();
    Press(515);
    EXPECT_EQ(own->GetClub(), &Club());
    EXPECT_EQ(own->Person().GetContractYears(), 1 + demands.m_Years);
    EXPECT_EQ(SlotsHolding(uint16_t(WorldIndexOf(*own))), 1);
}

// A renewal agreed with Make Offer pressed on the page clears the terms:
// the relocation's "None" goes with the fields, as it would with a refusal.
TEST_F(DealPages, AnAcceptedRenewalClearsTheRelocationsNoneWithTheFields) {
    CPlayer* own = Sign(Club(), CSoccerPlayer::kDefender, "Stayer");
    own->Person().SetContractYears(1);
    OpenDeal(62, own);
    ASSERT_FALSE(Page()->ShowsNoData());
    ASSERT_EQ(Page()->GetDemands().m_Relocation, 0) << "a renewal asks no relocation";
    constexpr int kRelocationNone = 9;
    CXStatic* none = Page()->GetPageLabel(kRelocationNone);
    ASSERT_NE(none, nullptr);
    ASSERT_EQ(none->GetText(), platform::LoadString(47050));
    ASSERT_TRUE(none->IsVisible());
    CXButton* offer = nullptr;
    for (int i = 0; i < Page()->GetButtonCount() && !offer; ++i)
        if (Page()->GetButton(i).Id() == 515) offer = &Page()->GetButton(i);
    ASSERT_NE(offer, nullptr);
    const Rect r = offer->WindowRect();
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ASSERT_TRUE(Page()->TalksEnded()) << LastReply();
    EXPECT_EQ(own->Person().GetContractYears(), 1 + Page()->GetDemands().m_Years) << "renewed";
    EXPECT_FALSE(Page()->GetDealField(CPlayerScreen::kWageField).IsVisible());
    EXPECT_FALSE(none->IsVisible()) << "\"None\" clears with the fields";
}

TEST_F(DealPages, SevenYearsAreAlwaysRefusedAndTheLimitEndsTheTalks) {
    OpenDeal(62, target, 0);
    CPlayerScreen* page = Page();
    page->GetDealField(CPlayerScreen::kYearsField).SetValue(7, false);
    int presses = 0;
    while (!page->TalksEnded() && presses < 20) {
        Press(515);
        ++presses;
    }
    EXPECT_TRUE(page->TalksEnded());
    EXPECT_GE(presses, 8);
    EXPECT_LE(presses, 12);
    EXPECT_EQ(LastReply(), platform::FormatMessageId(38, {target->GetName()}));
    EXPECT_EQ(target->GetClub(), &Other());
}

// The length of a contract: a player refuses 7 years, and more than 3 once
// he is past 33; staff follow their own rule, which takes up to 9 years at
// any age, and no more.
TEST_F(DealPages, ContractLengthLimitsFollowWhoIsOffered) {
    CAvailableEmployee* market = OnStaffMarket(CBasicEmployee::kScout, 55, "Marketman", 52);
    CEmployee* staff = Hire(Club(), CBasicEmployee::kHeadCoach, "Staffman", 1);
    staff->Person().SetAge(58);
    CPlayer* veteran = Sign(Other(), CSoccerPlayer::kDefender, "Veteran");
    veteran->Person().SetContractYears(2);
    veteran->Person().SetWeeksAtClub(40);
    veteran->Person().SetAge(34);
    struct Case {
        const char* name;
        void* who;
        int kind;
        int years;
        bool accepted;
        std::vector<unsigned> replies;  // one of them, with the man's name
    };
    const Case cases[] = {
        {"a player, seven years", target, kPersonListPlayers, 7, false, {27}},
        {"a player past 33, four years", veteran, kPersonListPlayers, 4, false, {27}},
        {"a club's coach of 58, seven years", staff, kPersonListStaff, 7, true, {}},
        {"a club's coach, ten years", staff, kPersonListStaff, 10, false, {27}},
        {"a market scout, ten years", market, kPersonListStaffMarket, 10, false, {27, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenContractTalks(c.who, c.kind);
        ASSERT_FALSE(Page()->ShowsNoData());
        if (c.accepted) {
            ASSERT_LE(Page()->GetDemands().m_Years, c.years) << "more years than he asks, never fewer";
        }
        Page()->GetDealField(CPlayerScreen::kYearsField).SetValue(c.years, false);
        ASSERT_EQ(Page()->ReadField(CPlayerScreen::kYearsField), c.years);
        Press(515);
        EXPECT_EQ(Page()->DealAgreed(), c.accepted) << LastReply();
        if (!c.accepted) {
            const std::string name = c.kind == kPersonListPlayers ? static_cast<CPlayer*>(c.who)->GetName()
                                     : c.kind == kPersonListStaff ? static_cast<CEmployee*>(c.who)->GetName()
                                                                  : static_cast<CAvailableEmployee*>(c.who)->GetName();
            bool known = false;
            for (unsigned id : c.replies) known = known || LastReply() == platform::FormatMessageId(id, {name});
            EXPECT_TRUE(known) << LastReply();
        }
    }
    EXPECT_EQ(staff->Person().GetContractYears() + staff->Person().GetPendingYears(), 8) << "renewed for seven more";
}

// The tips of the negotiation pages: each button's own until the talks are
// over, when "Make Offer" has become "Exit Screen"; each field's arrows
// tell decrease from increase.
TEST_F(DealPages, NegotiationTipsFollowTheButtonsAndTheArrows) {
    struct Case {
        int screen;
        std::vector<int> fields;
        unsigned breakOff, offer;
    };
    const Case cases[] = {
        {22, {CPlayerScreen::kAmountField, CPlayerScreen::kSellOnField}, 501, 503},
        {62, {CPlayerScreen::kFeeField, CPlayerScreen::kWageField, CPlayerScreen::kYearsField}, 513, 515},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        CPlayerScreen* page = OpenDeal(c.screen, target, 0);
        ASSERT_FALSE(page->ShowsNoData());
        EXPECT_EQ(page->GetTipId(c.breakOff), c.breakOff);
        EXPECT_EQ(page->GetTipId(c.offer), c.offer);
        for (int f : c.fields) {
            CXSpinedit& field = page->GetDealField(f);
            std::string down, up;
            ASSERT_TRUE(page->GetArrowTip(static_cast<unsigned>(field.GetDownArrowId()), down)) << f;
            ASSERT_TRUE(page->GetArrowTip(static_cast<unsigned>(field.GetUpArrowId()), up)) << f;
            EXPECT_EQ(down, DealText(333)) << f;
            EXPECT_EQ(up, DealText(332)) << f;
        }
        // The pointer over "Make Offer" finds its tip through the hot spot.
        std::string spotTip;
        for (int i = 0; page->GetHotSpot(i); ++i)
            if (page->GetHotSpot(i)->Id() == c.offer) page->GetToolTipText(i, spotTip);
        std::string want = DealText(c.offer);
        if (const size_t br = want.find('\n'); br != std::string::npos) want = want.substr(br + 1);
        EXPECT_EQ(spotTip, want);
        // Over: an equal contract signs him; a walk-out ends the purchase.
        if (c.screen == 62) {
            Press(c.offer);
            ASSERT_TRUE(page->DealAgreed()) << LastReply();
        } else {
            page->GetDealField(CPlayerScreen::kAmountField).SetValue(1, false);
            for (int presses = 0; presses < 20 && !page->TalksEnded(); ++presses) Press(c.offer);
            ASSERT_TRUE(page->TalksEnded());
        }
        EXPECT_EQ(page->GetTipId(c.offer), 580u) << "Exit Screen";
        EXPECT_EQ(page->GetTipId(c.breakOff), c.breakOff);
    }
}

// What the panels leave out: a human seller asks no sell-on (its field
// hidden, "None" in its place); staff sign on without a fee; a youth asks
// no relocation.
TEST_F(DealPages, PanelsLeaveOutTheTermsTheOtherSideNeverAsks) {
    target->m_AskingPrice = 400000;
    CPlayerScreen* page = OpenDeal(22, target, 0);
    ASSERT_FALSE(page->ShowsNoData());
    const bool asked = page->m_nSellOn > 0;
    EXPECT_EQ(page->GetDealField(CPlayerScreen::kSellOnField).IsShownFlag(), asked) << "a computer club's demand";
    EXPECT_EQ(page->GetPageLabel(6)->IsShownFlag(), !asked);
    MakeUser(Other(), 1);
    ASSERT_TRUE(Other().IsHumanManaged());
    page = OpenDeal(22, target, 0);
    ASSERT_FALSE(page->ShowsNoData());
    EXPECT_FALSE(page->GetDealField(CPlayerScreen::kSellOnField).IsShownFlag());
    EXPECT_EQ(page->ReadField(CPlayerScreen::kSellOnField), 0);
    EXPECT_TRUE(page->GetPageLabel(6)->IsShownFlag());
    EXPECT_EQ(page->GetPageLabel(6)->GetText(), DealText(47050));

    CAvailableEmployeeList& staffMarket = *Club().GetCountry()->GetStaffMarket();
    OnStaffMarket(CBasicEmployee::kScout, 55, "Feeless", 41);
    auto y = std::make_unique<CYouth>();
    y->m_Person.Set("Y", "Stayhome", 17, 1);
    y->m_Football.SetPosition(CSoccerPlayer::kMidfielder, false);
    CYouth* youth = y.get();
    Club().Youths().Add(std::move(y));
    struct Case {
        const char* name;
        void* who;
        int kind;
        bool fee, relocationField;
    };
    const Case cases[] = {
        {"a club's employee", Hire(Club(), CBasicEmployee::kScout, "Feeless", 1), kPersonListStaff, false, false},
        {"a market employee", staffMarket.GetAt(staffMarket.GetSize() - 1), kPersonListStaffMarket, false, false},
        {"a youth", youth, kPersonListYouths, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenContractTalks(c.who, c.kind);
        ASSERT_FALSE(Page()->ShowsNoData());
        const bool feeShown = Page()->GetDealField(CPlayerScreen::kFeeField).IsAlive() &&
                              Page()->GetDealField(CPlayerScreen::kFeeField).IsShownFlag();
        EXPECT_EQ(feeShown, c.fee);
        EXPECT_EQ(Page()->GetPageLabel(5)->IsShownFlag(), c.fee) << "the fee's label goes with it";
        if (c.kind == kPersonListYouths) {
            EXPECT_FALSE(Page()->GetDealField(CPlayerScreen::kRelocationField).IsAlive() &&
                         Page()->GetDealField(CPlayerScreen::kRelocationField).IsShownFlag());
            EXPECT_TRUE(Page()->GetPageLabel(9)->IsShownFlag());
        }
        EXPECT_TRUE(Page()->GetDealField(CPlayerScreen::kWageField).IsShownFlag());
        EXPECT_TRUE(Page()->GetDealField(CPlayerScreen::kYearsField).IsShownFlag());
    }
}

TEST_F(DealPages, APlayerWhoLeftTheSellerIsNoLongerTheDeals) {
    OpenDeal(62, target, 300000);
    Other().SellPlayer(uint16_t(WorldIndexOf(*target)), 0, *world.GetClub(0), false, true);
    // Moved elsewhere meanwhile: nothing is signed.
    Press(515);
    EXPECT_TRUE(Page()->TalksEnded());
    EXPECT_NE(LastReply().find("The deal is off"), std::string::npos);
}

// ---- Page 23 ----

TEST(PlayerGauge, BandsAndReluctanceFollowTheBidAgainstTheValue) {
    struct Case {
        double bid, reference;
        int sellOn, band, reluctance;
    };
    const Case cases[] = {
        {1000000, 1000000, 0, 4, 4},   {1000000, 1000000, 20, 4, 6},  {790000, 1000000, 0, 0, 0},
        {800000, 1000000, 0, 1, 1},    {1210000, 1000000, 0, 8, 8},   {1150000, 1000000, 5, 7, 7},
        {0, 0, 0, 4, 4},               {500000, 0, 0, 8, 8},          {30000000, 1000000, 10, 8, 8},
        {950000, 1000000, 25, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        const CPlayerScreen::Gauge g = CPlayerScreen::ComputeGauge(c.bid, c.reference, c.sellOn);
        EXPECT_EQ(g.band, c.band);
        EXPECT_EQ(g.reluctance, c.reluctance);
        EXPECT_LE(g.step, 4);
    }
}

class SalePage : public DealPages {
protected:
    CPlayerScreen* OpenSale(CPlayer* p, int bid, uint8_t sellOn) { return OpenDeal(23, p, bid, 0, sellOn, 1); }
};

// A computer club's bid of 485,775t pesetas is a fraction of a pound: the
// sale page that "Negotiate" opens shows it as the box did.
TEST_F(SalePage, ABidInPesetasOpensThePageAsTheBoxShowedIt) {
    const testsupport::PesetasShown pesetas;
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    const double bid = 485775e3 / testsupport::PesetasShown::kRate;
    port.AnswerNext(9);  // the box's "Negotiate"
    EXPECT_FALSE(Club().OfferBidToHuman(*mine, bid, Other(), 0)) << "the page was left without a deal";
    ASSERT_EQ(port.Boxes().size(), 1u);
    EXPECT_NE(port.Boxes().back().text.find("485.775tPts"), std::string::npos) << port.Boxes().back().text;
    ASSERT_EQ(port.Screens().size(), 1u);
    const ScriptedUserPort::ScreenCall& call = port.Screens().back();
    ASSERT_EQ(call.screen, 23);
    manager.OpenScreenById(call.screen, reinterpret_cast<intptr_t>(call.object), call.value1, call.value2,
                           call.value3);
    Drain();
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Page()->GetPage(), 23);
    EXPECT_EQ(Page()->GetBid(), bid);
    EXPECT_NE(LastReply().find("485.775tPts"), std::string::npos) << LastReply();
}

TEST_F(SalePage, OpensWithTheBidAndRaisesFromNothing) {
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    CPlayerScreen* page = OpenSale(mine, 0, 0);
    ASSERT_FALSE(page->ShowsNoData());
    EXPECT_EQ(page->GetPageLabel(1)->GetText(), platform::FormatMessageId(1110, {Other().GetName(), mine->GetName()}));
    EXPECT_NE(LastReply().find("with no sell on clause"), std::string::npos);
    Save("sale");
    // Money too low, on seeds until the club raises rather than stops.
    for (uint32_t seed = 1; seed < 50 && page->GetBid() == 0; ++seed) {
        platform::SeedRandom(seed);
        page = OpenSale(mine, 0, 0);
        page->SetRejectionReason(1);
        Press(1112);
    }
    EXPECT_GE(page->GetBid(), 1000) << "a raise raises, even from nothing";
}

// The gauge as the window shows it: the bid's band lit in its own colour,
// the others dim, the sell-on pips lit up to the offer; a raise moves it.
TEST_F(SalePage, TheAmountGaugeShowsTheBidsBandAndTheSellOn) {
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    mine->Person().SetContractYears(3);
    // The value the page measures against is drawn afresh on each opening:
    // the same seed gives the same value.
    platform::SeedRandom(7);
    CPlayerScreen* page = OpenSale(mine, 0, 0);
    const double value = page->GetReferenceValue();
    ASSERT_GT(value, 10000) << "the fixture's player has a value to measure against";
    auto pixel = [&](const Rect& r) {
        Ui::Get().PresentNow();
        const Point at = main.ScreenToClient(page->ClientToScreen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
        return backend->LastFrame().Get(at.x, at.y);
    };
    struct Case {
        double bidOfValue;
        uint8_t sellOn;
        int band, pips;
    };
    const Case cases[] = {{0.0, 0, 0, 0}, {0.88, 5, 2, 1}, {1.0, 10, 4, 2}, {1.12, 15, 6, 3}, {1.5, 20, 8, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        platform::SeedRandom(7);
        page = OpenSale(mine, static_cast<int>(value * c.bidOfValue), c.sellOn);
        ASSERT_EQ(page->GetReferenceValue(), value);
        CSaleGauge& gauge = page->GetGaugeDisplay();
        ASSERT_EQ(gauge.GetBand(), c.band) << page->GetBid() << " against " << page->GetReferenceValue();
        for (int i = 0; i < CSaleGauge::kCells; ++i)
            EXPECT_EQ(pixel(gauge.CellRect(i)), platform::gfx::ToPixel(CSaleGauge::CellColour(i, i == c.band))) << i;
        for (int s = 0; s < CSaleGauge::kPips; ++s)
            EXPECT_EQ(pixel(gauge.PipRect(s)), platform::gfx::ToPixel(CSaleGauge::PipColour(s < c.pips))) << s;
    }
    // Every band has its own lit colour, and none is its dim one.
    for (int i = 0; i < CSaleGauge::kCells; ++i) {
        EXPECT_NE(CSaleGauge::CellColour(i, true), CSaleGauge::CellColour(i, false));
        if (i > 0) {
            EXPECT_NE(CSaleGauge::CellColour(i, true), CSaleGauge::CellColour(i - 1, true));
        }
    }
    // A rejection that raises the bid moves the lit cell up.
    int before = -1;
    for (uint32_t seed = 1; seed < 60; ++seed) {
        platform::SeedRandom(seed);
        page = OpenSale(mine, static_cast<int>(value * 0.88), 0);
        before = page->GetGaugeDisplay().GetBand();
        page->SetRejectionReason(1);
        Press(1112);
        if (!page->FinalOfferMade()) break;
    }
    ASSERT_FALSE(page->FinalOfferMade());
    const int after = page->GetGaugeDisplay().GetBand();
    EXPECT_EQ(after, CPlayerScreen::ComputeGauge(page->GetBid(), page->GetReferenceValue(), 0).band);
    EXPECT_GT(after, before);
    EXPECT_EQ(pixel(page->GetGaugeDisplay().CellRect(after)), platform::gfx::ToPixel(CSaleGauge::CellColour(after, true)));
    EXPECT_EQ(pixel(page->GetGaugeDisplay().CellRect(before)),
              platform::gfx::ToPixel(CSaleGauge::CellColour(before, false)));
}

TEST_F(SalePage, AfterAFinalOfferTheNextRejectionEndsTheTalks) {
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    CPlayerScreen* page = nullptr;
    for (uint32_t seed = 1; seed < 80; ++seed) {
        platform::SeedRandom(seed);
        page = OpenSale(mine, 5000000, 20);
        page->SetRejectionReason(2);
        Press(1112);
        if (page->FinalOfferMade() && !page->Decided()) break;
    }
    ASSERT_TRUE(page->FinalOfferMade());
    ASSERT_FALSE(page->Decided());
    EXPECT_EQ(LastReply(), DealText(1119));
    Press(1112);
    EXPECT_TRUE(page->Decided());
    EXPECT_EQ(LastReply(), DealText(1123));
    EXPECT_FALSE(page->GetPageButton(1)->IsEnabled());
    EXPECT_EQ(page->GetPageButton(0)->Text(), DealText(580));
    // Its tip says what it now reads.
    std::string tip;
    for (int i = 0; page->GetHotSpot(i); ++i)
        if (page->GetHotSpot(i)->Id() == 1117) page->GetToolTipText(i, tip);
    std::string want = DealText(580);
    if (const size_t br = want.find('\n'); br != std::string::npos) want = want.substr(br + 1);
    EXPECT_EQ(tip, want);
}

// The model's side: a completion after an accepted bid for a human
// manager's player takes the terms agreed on page 23.
TEST_F(DealPages, AnAcceptedBidIsCompletedOnTheTermsAgreedInTalks) {
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    const uint16_t index = uint16_t(WorldIndexOf(*mine));
    mine->m_SparePrice = 750000;
    mine->m_SpareSellOn = 15;
    const double balance = Club().GetBankBalance();
    Club().CompleteAcceptedBid(index, *mine, 500000, 5, Other());
    EXPECT_EQ(mine->GetClub(), &Other());
    EXPECT_GT(Club().GetBankBalance(), balance + 400000) << "paid at the raised fee";
    const CContractClause* clause = world.GetContractClauseList().Find(index);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->m_Percentage, 15);
    EXPECT_EQ(clause->m_Club, 0u);
    EXPECT_EQ(mine->m_SparePrice, -1.0);
    EXPECT_EQ(mine->m_SpareSellOn, -1);
}

TEST_F(DealPages, AcceptingThroughTheBoxKeepsTheBidsOwnSellOn) {
    CPlayer* mine = Sign(Club(), CSoccerPlayer::kAttacker, "Mine");
    const uint16_t index = uint16_t(WorldIndexOf(*mine));
    mine->m_SparePrice = 123;  // left from an earlier bid: the box resets it
    mine->m_SpareSellOn = 20;
    port.AnswerNext(6);  // the box's "accept"
    ASSERT_TRUE(Club().OfferBidToHuman(*mine, 600000, Other(), 10));
    EXPECT_EQ(mine->m_SparePrice, -1.0);
    EXPECT_EQ(mine->m_SpareSellOn, -1);
    Club().CompleteAcceptedBid(index, *mine, 600000, 10, Other());
    const CContractClause* clause = world.GetContractClauseList().Find(index);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->m_Percentage, 10);
}

// The fee of 480,000t pesetas is a fraction of a pound: the contract page
// gets it whole, not cut to the pound below.
TEST_F(DealPages, TheDaysDecisionOpensTheContractPageWithTheAgreedFeeAndSellOn) {
    const int index = WorldIndexOf(*target);
    const double fee = 480e6 / 252;
    User().GetNegotiations().Add(index, fee, 1, 15, 1);
    port.AnswerNext(kAnswerYes);
    User().GetNegotiations().GetAt(0)->Decide(Club());
    ASSERT_FALSE(port.Screens().empty());
    EXPECT_EQ(port.Screens().back().screen, 62);
    EXPECT_EQ(MoneyOfWord(port.Screens().back().value1), fee);
    EXPECT_EQ(port.Screens().back().value3, 15);
}

TEST_F(DealPages, TheDaysDecisionDropsABidWhoseManHasLeft) {
    const int index = WorldIndexOf(*target);
    User().GetNegotiations().Add(index, 300000, 1, 15, 1);
    Other().SellPlayer(uint16_t(index), 0, *world.GetClub(0), false, true);
    const size_t boxes = port.Boxes().size();
    User().GetNegotiations().GetAt(0)->Decide(Club());
    EXPECT_EQ(port.Boxes().size(), boxes);
    EXPECT_TRUE(port.Screens().empty());
}

TEST_F(DealPages, BigClubsSeldomLetAnUnlistedPlayerGo) {
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->GetSize(), 1);
    for (int i = 0; i < table->GetSize(); ++i) {
        SCOPED_TRACE(i);
        const uint8_t chance = table->GetAt(i)->m_UnlistedRefusalChance;
        EXPECT_GE(chance, 1);
        EXPECT_LE(chance, 100);
        if (i > 0) {
            EXPECT_LE(chance, table->GetAt(i - 1)->m_UnlistedRefusalChance);
        }
    }
}

}  // namespace
}  // namespace playertest

namespace playertest {
namespace {

TEST_F(DealPages, TheMenusTransferListAlsoClosesWithTheWindow) {
    Open(102);
    Club().GetCountry()->SetTransferWindow(0);
    manager.Send(WM_COMMAND, 32806, 0);
    Drain();
    EXPECT_TRUE(port.Asked(578));
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetPage(), 102);
}

TEST_F(DealPages, TheBoardStopsTheReleaseOfAPlayerAboveTheClubsStanding) {
    CPlayer* own = Sign(Club(), CSoccerPlayer::kDefender, "Leaver");
    own->Person().SetContractYears(4);
    own->Person().SetWeeklyWage(1000);
    SetAbility(uint16_t(WorldIndexOf(*own)), 99);
    Open(102);
    Open(60, own, 0);
    const double balance = Club().GetBankBalance();
    Press(538);
    EXPECT_TRUE(port.AskedText("The board refuse to allow you to sack"));
    EXPECT_EQ(own->GetClub(), &Club());
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), balance);
    EXPECT_EQ(Page()->GetPage(), 60);
}

// The person page's releases and refusals: each asks or says its text, a
// "No" changes nothing, a "Yes" pays and removes and goes back to the page
// before.
TEST_F(DealPages, ReleasesAskFirstPayAndGoBack) {
    // A player whose pay-off the club cannot meet: 18, nothing moves.
    CPlayer* dear = Sign(Club(), CSoccerPlayer::kDefender, "Dear");
    dear->Person().SetContractYears(4);
    dear->Person().SetWeeklyWage(1000000);
    Open(102);
    Open(60, dear, 0);
    Press(538);
    EXPECT_TRUE(port.Asked(18));
    EXPECT_EQ(dear->GetClub(), &Club());

    // A player released for his pay-off: asked first; "No" keeps him.
    CPlayer* leaver = Sign(Club(), CSoccerPlayer::kMidfielder, "Leaver");
    leaver->Person().SetContractYears(4);
    leaver->Person().SetWeeklyWage(2000);
    // The club's standing above his ability: the board lets him go.
    ASSERT_NE(Club().GetPopularity(), nullptr);
    const_cast<CPopularity*>(Club().GetPopularity())->m_StandingByte = 90;
    SetAbility(uint16_t(WorldIndexOf(*leaver)), 40);
    const double payOff = leaver->GetRemainingWages();
    ASSERT_GT(payOff, 0);
    const std::string question = leaver->GetPayOffText(*Club().GetCountry());
    Open(102);
    Open(60, leaver, 0);
    port.AnswerNext(kAnswerNo);
    Press(538);
    EXPECT_TRUE(port.AskedText(question));
    EXPECT_NE(question.find("to pay off " + leaver->GetName()), std::string::npos) << "355: " << question;
    EXPECT_EQ(leaver->GetClub(), &Club());
    EXPECT_EQ(Page()->GetPage(), 60);
    const double balance = Club().GetBankBalance();
    port.AnswerNext(kAnswerYes);
    Press(538);
    EXPECT_NE(leaver->GetClub(), &Club());
    EXPECT_NEAR(Club().GetBankBalance(), balance - payOff, 1.0) << "the compensation leaves the balance";
    EXPECT_EQ(Page()->GetPage(), 102) << "back to the page before";

    // An employee sacked with years left: 425 names four weeks' wages, as
    // the Job Centre and the pop-up menu do, and that is what leaves the bank.
    CEmployee* coach = Hire(Club(), CBasicEmployee::kHeadCoach, "Sacked", 4);
    coach->Person().SetWeeklyWage(500);
    const std::string coachName = coach->GetName();
    std::string fourWeeks;
    Club().GetCountry()->FormatMoney(fourWeeks, 4 * 500.0);
    Open(102);
    Open(60, coach, kPersonListStaff);
    port.AnswerNext(kAnswerNo);
    Press(537);
    ASSERT_FALSE(port.Boxes().empty());
    EXPECT_EQ(port.Boxes().back().text, platform::FormatMessageId(425, {coachName, fourWeeks}));
    EXPECT_GE(Club().Staff().FindIndex(coach), 0);
    const int staff = Club().Staff().GetSize();
    const double beforeSack = Club().GetBankBalance();
    port.AnswerNext(kAnswerYes);
    Press(537);
    EXPECT_EQ(port.Boxes().back().text, platform::FormatMessageId(425, {coachName, fourWeeks}));
    EXPECT_EQ(Club().Staff().GetSize(), staff - 1);
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), beforeSack - 4 * 500.0) << "the amount asked is the amount taken";
    EXPECT_EQ(Page()->GetPage(), 102);

    // A youth let go: 842, then he is gone.
    auto y = std::make_unique<CYouth>();
    y->m_Person.Set("Y", "Letgo", 17, 1);
    CYouth* youth = y.get();
    Club().Youths().Add(std::move(y));
    Open(102);
    Open(60, youth, kPersonListYouths);
    port.AnswerNext(kAnswerYes);
    Press(537);
    EXPECT_TRUE(port.AskedText(platform::FormatMessageId(842, {std::string("Y.Letgo")})));
    EXPECT_EQ(Club().Youths().GetSize(), 0);
    EXPECT_EQ(Page()->GetPage(), 102);
}

// Renewals refused by the player's status, and a market employee the club
// has already approached.
TEST_F(DealPages, RenewalsAndApproachesRefusedSayWhy) {
    struct Case {
        uint8_t status;
        unsigned text;
    };
    for (const Case c : {Case{3, 949}, Case{10, 949}, Case{CPerson::kStatusRetiring, 951}}) {
        SCOPED_TRACE(c.text);
        CPlayer* p = Sign(Club(), CSoccerPlayer::kDefender, "Status" + std::to_string(c.status));
        p->Person().SetContractYears(1);
        p->Person().SetStatus(c.status);
        Open(60, p, 0);
        Press(540);
        EXPECT_TRUE(port.AskedText(platform::FormatMessageId(c.text, {p->GetName()})));
        EXPECT_EQ(Page()->GetPage(), 60) << "no contract page";
    }
    CAvailableEmployee* again = OnStaffMarket(CBasicEmployee::kYouthCoach, 40, "Again", 50);
    Club().AddApproachedEmployee(*again);
    Open(60, again, kPersonListStaffMarket);
    Press(537);
    EXPECT_TRUE(port.AskedText(platform::FormatMessageId(1169, {again->GetName(), Club().GetName()})));
    EXPECT_EQ(Page()->GetPage(), 60);
}

// Past the transfer deadline another club's man is neither bought nor
// borrowed, wherever he is met: his page's Approach is greyed and a press
// on it opens no talks, the talks' own check says the deadline has passed,
// and his menu's Buy and Loan are greyed as the transfer list is closed.
TEST_F(DealPages, PastTheDeadlineAnotherClubsManIsNotApproached) {
    target->m_AskingPrice = 400000.0;
    for (const uint8_t open : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(open));
        Club().GetCountry()->SetTransferWindow(open);
        CPlayerScreen* page = Open(60, target, 0);
        ASSERT_EQ(page->GetPage(), 60);
        CXButton* approach = page->GetPageButton(CPlayerScreen::kActionButton);
        ASSERT_NE(approach, nullptr);
        EXPECT_EQ(approach->IsEnabled(), open == 1);
        const Rect r = approach->WindowRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ASSERT_NE(Page(), nullptr);
        if (open) {
            EXPECT_FALSE(port.AskedText(DealText(578))) << "the window is open";
            continue;
        }
        EXPECT_EQ(Page()->GetPage(), 60) << "no purchase talks past the deadline";
        Press(537);  // the command itself, as the menus and the other pages reach the check
        EXPECT_TRUE(port.AskedText(DealText(578)));
        EXPECT_EQ(Page()->GetPage(), 60);
        PageMenuSubject subject;
        subject.employed = true;
        subject.userClub = &Club();
        subject.player = target;
        for (const PageMenuChoice& c : BuildPageMenuItems(11, subject)) {
            if (c.id == 32899 || c.id == 32900) {
                EXPECT_TRUE(c.disabled) << c.text;
            }
        }
    }
}

TEST_F(DealPages, TheListingToggleListsAndDelists) {
    CPlayer* own = Sign(Club(), CSoccerPlayer::kDefender, "Listable");
    for (int i = 0; i < 20; ++i) Sign(Club(), i % 4, "Squad" + std::to_string(i));
    own->Person().SetWeeksAtClub(40);
    CPlayerScreen* page = Open(60, own, 0);
    ASSERT_TRUE(page->GetPageButton(CPlayerScreen::kActionButton)->IsEnabled());
    Press(537);
    EXPECT_TRUE(own->IsListed());
    EXPECT_TRUE(page->IsListedShown());
    EXPECT_EQ(page->GetPageButton(CPlayerScreen::kActionButton)->Text(), DealText(598));
    Press(537);
    EXPECT_FALSE(own->IsListed());
    EXPECT_EQ(page->GetPageButton(CPlayerScreen::kActionButton)->Text(), DealText(597));
}

TEST_F(DealPages, FullListsTakeNoOneMore) {
    // A full youth squad takes no market youth.
    CAvailableYouthList& market = *Club().GetCountry()->GetYouthMarket();
    market.Update(*Club().GetCountry(), *table->GetAt(1), 0, 10);
    ASSERT_GT(market.GetSize(), 0);
    for (int i = 0; i < CYouthList::kCapacity; ++i) {
        auto y = std::make_unique<CYouth>();
        y->m_Person.Set("Y", "Full" + std::to_string(i), 17, 1);
        Club().Youths().Add(std::move(y));
    }
    const int before = market.GetSize();
    Open(60, market.GetAt(0), kPersonListYouthMarket);
    Press(537);
    EXPECT_TRUE(port.Asked(47065));
    EXPECT_EQ(market.GetSize(), before);
    EXPECT_EQ(Club().Youths().GetSize(), CYouthList::kCapacity);
    // A full staff list takes no market employee.
    for (int i = 0; i < CEmployeeList::kMaxEmployees; ++i) Hire(Club(), CBasicEmployee::kScout, "S" + std::to_string(i));
    Open(60, OnStaffMarket(CBasicEmployee::kHeadCoach, 40, "Waiting", 50), kPersonListStaffMarket);
    Press(537);
    EXPECT_TRUE(port.AskedText("has no room on the staff"));
    EXPECT_EQ(Page()->GetPage(), 60);
}

}  // namespace
}  // namespace playertest
