// The club section: the hub (101) with its two advisors, Club Information
// (9) with the record modes and Club Honours (71).
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/club/club_fixture.h"
#include "screens/squad/youthscreen.h"
#include "shell/helpwindow.h"
#include "shell/screenmanager/history.h"
#include "soccerclasses/competitions/division.h"
#include "soccerclasses/world/country.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

namespace clubpagetest {
namespace {

// Fixture for the club hub page, screen 101. It adds two staff members to the base ClubPages world
// and keeps pointers to them. The tests pass these pointers to SelectAdvisor and compare them with
// GetAdvisor.
class ClubHub : public ClubPages {
protected:
    // The base SetUp runs first, so the club and world are built before the two employees are
    // hired into them. `chairman` and `fans` stay null until the Hire calls return.
    void SetUp() override {
        ClubPages::SetUp();
        chairman = Hire(7, "Boardman");
        fans = Hire(15, "Terrace");
    }
    // Opens the numbered screen through the base fixture's OpenAs and treats it as a CYouthScreen.
    // Screens 9, 71 and 101 are all opened through this one page class.
    CYouthScreen* Open(int screen) { return OpenAs<CYouthScreen>(screen); }
    // The dynamic_cast gives nullptr whenever the manager's current page is some other class.
    // Callers can therefore test the result before touching the page.
    CYouthScreen* Page() { return dynamic_cast<CYouthScreen*>(manager.GetCurrentPage()); }
    // Asks one advisor and returns the lines shown. If the current page is already the hub, that
    // same page instance is reused; otherwise screen 101 is opened fresh. Calling Advise twice in
    // a row therefore selects the advisor again on the same page. That is how the inbox tests
    // check that a repeated visit stores nothing new.
    std::vector<std::string> Advise(CEmployee* who) {
        CYouthScreen* page = Page() && Page()->GetPage() == CYouthScreen::kHubPage ? Page() : Open(101);
        page->SelectAdvisor(who);
        return page->GetAdvisorLines();
    }
    // Formats a string-table text with its arguments. Expectations therefore follow the table's
    // wording rather than copies of it, except where a test spells a sentence out on purpose.
    static std::string Text(unsigned id, std::initializer_list<platform::MsgArg> args = {}) {
        return platform::FormatMessageId(id, args);
    }
    // Both pointers are set by Hire in SetUp. The hub's advisor list and the advice tests depend
    // on them being the employees actually hired.
    CEmployee* chairman = nullptr;
    CEmployee* fans = nullptr;
};

// Checks the hub layout: five section buttons in a row, a one-column staff list, and the heading
// label.
TEST_F(ClubHub, BuildsItsSectionButtonsStaffListAndHeading) {
    CYouthScreen* page = Open(101);
    ASSERT_NE(page, nullptr);
    // Expected button ids from left to right. The last one, 23324, is the Club Transfers button
    // that the out-of-work test still finds usable.
    const uint32_t ids[] = {22201, 22202, 22203, 22204, 23324};
    ASSERT_EQ(page->GetButtonCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->GetButton(i).Id(), ids[i]);
        // Buttons are 84 pixels square and 98 apart, leaving a 14-pixel gap. For example, the
        // third button (i = 2) starts at x = 23 + 196 = 219, and the fifth at x = 415, all at y =
        // 378.
        EXPECT_EQ(page->GetButton(i).WindowRect(), Rect::XYWH(23 + 98 * i, 378, 84, 84));
        // Every button must carry eight loaded frames. A missing bitmap frame would show up here
        // as a lower count.
        EXPECT_EQ(page->GetButton(i).GetFrameCount(), 8) << "every frame of the club hub's button loads";
    }
    ASSERT_EQ(page->GetListCount(), 1);
    EXPECT_EQ(page->GetList(0).WindowRect().left, 23);
    EXPECT_EQ(page->GetList(0).WindowRect().top, 233);
    // Two rows are expected, one for each employee hired in SetUp.
    EXPECT_EQ(page->GetList(0).GetRowCount(), 2);
    // With no advisor chosen yet, the page defaults to the chairman, the first row of the list.
    EXPECT_EQ(page->GetAdvisor(), chairman) << "the chairman, listed first, advises on the first visit";
    // FindLabel looks a label up by its top-left position. Here (30, 22) is where the page heading
    // sits.
    EXPECT_EQ(page->FindLabel(30, 22)->GetText(), "Club Screens");
    Save("club-hub");
}

// With no messages waiting, the chairman shows only the busy line and files one inbox message with
// code 236. Asking him again must not file a second copy.
TEST_F(ClubHub, TheChairmanIsTooBusyOnceAndTheInboxKeepsOneMessage) {
    // Advise opens a fresh hub here, because no page is current yet.
    const auto lines = Advise(chairman);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "The Chairman is too busy to see you at the moment.");
    EXPECT_EQ(InboxCount(236), 1);
    // This second call reuses the hub page that the first call left current.
    Advise(chairman);
    // The count stays at 1, so the page guards against storing the busy message twice, not only
    // against showing it twice.
    EXPECT_EQ(InboxCount(236), 1) << "a second visit stores no second message";
}

// A message with code 199 is stored before the fans' secretary is asked. Because he does not
// report it, he falls back to the quiet text 33322 and files code 237 once.
TEST_F(ClubHub, TheFansSecretaryIsQuietOnceAndNeverHearsTheChairmansCode) {
    // The empty strings and -1 are the AddMessage arguments this message does not need. The same
    // pattern is used for every message added in these tests.
    User().AddMessage(199, "Harwick Albion", "", "", -1);
    const auto lines = Advise(fans);
    ASSERT_EQ(lines.size(), 1u) << "code 199 is the chairman's alone";
    EXPECT_EQ(lines[0], Text(33322));
    EXPECT_EQ(InboxCount(237), 1);
    Advise(fans);
    EXPECT_EQ(InboxCount(237), 1);
}

// Table-driven check of how stored message codes become advisor lines. Lines come out in the order
// the codes were stored. A confidence code (70 for the chairman, 84 for the fans) yields its line
// only when no other code produced one. For example, {70, 46} shows only 33075, while {70} alone
// shows 33058.
TEST_F(ClubHub, AdviceComesInTheOrderAskedAndConfidenceOnlyWhenNothingElseSpoke) {
    struct Case {
        const char* name;
        // Codes are added one by one in this order. The expected `texts` list follows the same
        // order, not any sort by code.
        std::vector<uint8_t> codes;  // stored in this order
        bool chairmanAsked;          // else the fans' secretary
        std::vector<unsigned> texts;
    };
    const Case cases[] = {
        {"season start before stadium and transfers", {86, 67, 198}, true, {33229, 33027, 33065}},
        {"confidence alone", {70}, true, {33058}},
        {"confidence held back by a tactics line", {70, 46}, true, {33075}},
        {"personal and tactics", {47, 51}, true, {33053, 33076}},
        {"fans: season start and stadium", {68, 198}, false, {33241, 33141}},
        {"fans: confidence alone", {84}, false, {33127}},
        {"fans: confidence held back", {84, 211}, false, {33254}},
    };
    // SCOPED_TRACE tags each failure with the case name. ClearMessages empties the inbox first, so
    // codes from one case never reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().ClearMessages();
        // Every message carries the same three arguments. The expected text is formatted with the
        // same three, so each text quotes whichever of them it needs.
        for (uint8_t code : c.codes) User().AddMessage(code, "Harwick Albion", "12", "£1,000", -1);
        const auto lines = Advise(c.chairmanAsked ? chairman : fans);
        // An ASSERT here stops a case before the per-line loop can index past the shorter vector.
        ASSERT_EQ(lines.size(), c.texts.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], Text(c.texts[i], {"Harwick Albion", "12", "£1,000"}));
        // Code 236 is the chairman's busy message. None may be stored while real lines are
        // showing, and this holds for the fans' cases as well.
        EXPECT_EQ(InboxCount(236), 0) << "nothing stored while a line shows";
    }
}

// Cup messages pick their wording by the user's division. Codes 14 and 23 read as texts 33039 and
// 33046 in a lower division, and as 33030 and 33037 once the club's division is the top one.
TEST_F(ClubHub, CupWordsFollowTheUsersDivision) {
    User().AddMessage(14, "National", "", "", -1);
    User().AddMessage(23, "National", "", "", -1);
    // `lower` is captured before the world changes, while the club's division is not yet the top
    // one.
    const auto lower = Advise(chairman);
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_EQ(lower[0], Text(33039, {"National"}));
    EXPECT_EQ(lower[1], Text(33046, {"National"}));
    // After AddDivision(0) on country 1, the club's division counts as the top division, as the
    // next assertion confirms before any wording is checked.
    world.GetCountry(1)->AddDivision(0);
    ASSERT_TRUE(Club().GetDivision()->IsTopDivision());
    // Advise reuses the same hub page, so the new wording must come from the page reading the
    // division when asked, not when opened.
    const auto top = Advise(chairman);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], Text(33030, {"National"}));
    EXPECT_EQ(top[1], Text(33037, {"National"}));
}

// The chairman calls a sale a club record only when no sale of the club
// ever brought more, whatever the buyer paid before: two men sold, the
// second for less, each to a club paying its own record.
TEST_F(ClubHub, TheChairmanCallsASaleARecordOnlyWhenItIsTheClubsOwn) {
    // Builds one squad player with the given ability, a three-year contract and twenty weeks at
    // the club. It adds him to the user's squad and returns his world id.
    auto seasoned = [&](int ability) {
        const uint16_t id = AddPlayer(2);
        SetAbility(id, ability);
        world.GetPlayer(id)->Person().SetContractYears(3);
        world.GetPlayer(id)->Person().SetWeeksAtClub(20);
        Club().AddPlayerToSquad(id);
        return id;
    };
    // Abilities 85 and 60 are set so the first sale brings the larger fee. The final assertion
    // checks that fees[0] > fees[1].
    const uint16_t dear = seasoned(85), cheap = seasoned(60);
    // Both buyers get a balance of 1e9 before they approach for a player.
    for (CClub* buyer : {&OldTown(), &PortEllis()}) buyer->SetBankBalance(1e9);
    struct Sale {
        uint16_t man;
        CClub* buyer;
        bool record;
    };
    // `n` indexes both `fees` and the club's transfer history. Each sale appends one history
    // entry, so entry n is the sale just made.
    double fees[2] = {0, 0};
    int n = 0;
    for (const Sale& sale : {Sale{dear, &OldTown(), true}, Sale{cheap, &PortEllis(), false}}) {
        SCOPED_TRACE(world.GetPlayer(sale.man)->GetName());
        User().ClearMessages();
        // The number of message boxes is noted before the approach, so the box it raises is the
        // one at index `boxes`.
        const size_t boxes = port.Boxes().size();
        // Queues a Yes for the next box the code shows. The following lines check that this box is
        // the one whose first button reads string 523.
        port.AnswerNext(kAnswerYes);  // "Accept Offer"
        // ApproachForPlayer must return true, meaning the sale went through with the queued
        // answer.
        ASSERT_TRUE(sale.buyer->ApproachForPlayer(sale.man, 0));
        ASSERT_GT(port.Boxes().size(), boxes);
        EXPECT_EQ(port.Boxes()[boxes].buttons.at(0), platform::LoadString(523));
        // TransferHistory(1) is read at entry n. Its m_Fee is the fee this sale brought the club.
        const CTransferHistory& out = *Club().TransferHistory(1).GetAt(n);
        fees[n++] = out.m_Fee;
        // Neither buyer has paid a fee before, so each sale becomes that buyer's record paid. This
        // is why the buyer's record cannot decide the chairman's wording.
        EXPECT_EQ(sale.buyer->Records().GetRecordFeePaid(), out.m_Fee) << "the buyer pays its own record";
        // Money is formatted by the selling club and the player's name is taken from the world.
        // The expected lines then match what the page formats.
        const std::string money = Club().FormatMoney(out.m_Fee), name = world.GetPlayer(sale.man)->GetName();
        const auto lines = Advise(chairman);
        const std::string record = Text(33067, {name, money, sale.buyer->GetName()});
        const std::string plain = Text(33065, {name, money, sale.buyer->GetName()});
        // The first sale is the club's record received, so it shows text 33067 once and never
        // 33065. The cheaper second sale is not a record, so the counts flip.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), record), sale.record ? 1 : 0);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), plain), sale.record ? 0 : 1);
    }
    EXPECT_GT(fees[0], fees[1]) << "the second sale brought less";
    // The record received is still the first, larger fee. The second sale did not overwrite it.
    EXPECT_EQ(Club().Records().GetRecordFeeReceived(), fees[0]);
}

// After the user is sacked, the hub lists no staff and has no advisor. It shows only string 58530.
// Club Information and Club Transfers still open, while the other three section buttons do
// nothing.
TEST_F(ClubHub, OutOfWorkOnlyInformationAndTransfersOpen) {
    SackUser();
    CYouthScreen* page = Open(101);
    // Without a club there is no staff to list, so the advisor list is empty.
    EXPECT_EQ(page->GetList(0).GetRowCount(), 0);
    EXPECT_EQ(page->GetAdvisor(), nullptr);
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(58530)}) << "why they stay shut";
    for (uint32_t refused : {22202u, 22203u, 22204u}) {
        // Drain runs the queued messages, so any page switch the command triggered would already
        // be current at the check below.
        page->Send(WM_COMMAND, refused, 0);
        Drain();
        // Comparing with the same page pointer shows that no new page replaced the hub.
        EXPECT_EQ(Page(), page) << refused << " does nothing without a club";
    }
    // g_nCurrentScreen is read after Drain, because the switch to screen 9 happens through the
    // queue.
    page->Send(WM_COMMAND, CYouthScreen::kClubInformation, 0);
    Drain();
    EXPECT_EQ(g_nCurrentScreen, 9);
    // A fresh hub is opened first, because the previous command left screen 9 current.
    Open(101)->Send(WM_COMMAND, CYouthScreen::kClubTransfers, 0);
    Drain();
    EXPECT_EQ(g_nCurrentScreen, 24);
}

// While employed, each of the five commands opens its own screen. A fresh hub is opened for every
// case, so each command starts from screen 101.
TEST_F(ClubHub, EmployedTheSectionsOpenTheirPages) {
    struct Case {
        uint32_t command;
        int screen;
    };
    // Command-to-screen pairs: 22201 → 9, 22202 → 34, 22203 → 71, 22204 → 72, and Club Transfers →
    // 24.
    for (const Case c : {Case{22201, 9}, Case{22202, 34}, Case{22203, 71}, Case{22204, 72},
                         Case{CYouthScreen::kClubTransfers, 24}}) {
        Open(101)->Send(WM_COMMAND, c.command, 0);
        Drain();
        EXPECT_EQ(g_nCurrentScreen, c.screen) << c.command;
    }
}

// Fixture for Club Information (screen 9) and Honours (71). It derives from ClubHub, so the two
// advisors are hired here too, and Page() and Open() work the same way.
class ClubInformation : public ClubHub {
protected:
    std::string At(int x, int y) {
        CXStatic* l = Page()->FindLabel(x, y);
        return l ? l->GetText() : "<none>";
    }
    // Opens screen 9 on a given club. The callback passed to OpenAs calls SetShownClub on the page
    // with the captured pointer.
    CYouthScreen* OpenOn(CClub* club) {
        return OpenAs<CYouthScreen>(9, [club](CYouthScreen& page) { page.SetShownClub(club); });
    }
};

// A gate record is added before the page opens, so the page is built with it. Gates are the
// starting mode, so its button is ticked and the gate lines are filled in.
TEST_F(ClubInformation, ShowsTheFactsAndGatesOfTheShownClub) {
    Club().Records().AddGate(23456, "Port Ellis", "3 Sep 1999");
    CYouthScreen* page = Open(9);
    EXPECT_EQ(page->GetShownClub(), &Club());
    EXPECT_EQ(At(30, 61), "Harwick Albion");
    // Position (305, 160) holds a year. YearZeroReadsUnknown shows that a zero there reads UNKNOWN
    // instead.
    EXPECT_EQ(At(305, 160), "1890");
    EXPECT_EQ(At(260, 194), Club().GetStadiumName());
    // The capacity is shown as the plain decimal string from std::to_string, with no thousands
    // separators.
    EXPECT_EQ(At(181, 228), std::to_string(Club().GetStadiumCapacity()));
    EXPECT_EQ(At(460, 228), Club().FormatTicketPrice(true));
    EXPECT_EQ(At(86, 277), "Record Gates");
    EXPECT_EQ(At(86, 310), "Highest Gate");
    EXPECT_EQ(At(305, 308), "23456");
    // Detail lines read "opponent (date)". Here that is "Port Ellis (3 Sep 1999)", built from the
    // AddGate arguments.
    EXPECT_EQ(At(86, 342), "Port Ellis (3 Sep 1999)");
    EXPECT_TRUE(page->FindButton(23137)->IsTicked());
    EXPECT_FALSE(page->FindButton(23138)->IsTicked());
    // kSlotKit is the picture slot that holds the shown club's kit.
    EXPECT_TRUE(Page()->IsPicturePresent(kSlotKit)) << "the club's kit in the corner";
    Save("club-information-gates");
}

// Each mode command swaps the heading and the two row titles. A club with no records shows "-" for
// both values and empty detail lines. Exactly one mode button is ticked at a time.
TEST_F(ClubInformation, EachModeHasItsLabelsAndAClubWithoutRecordsShowsDashes) {
    struct Case {
        uint32_t command;
        const char* heading;
        const char* first;
        const char* second;
    };
    // The table ends on 23137, so the page finishes back in gates mode, the mode it opened in.
    const Case cases[] = {{23138, "Record Results", "Biggest Victory", "Biggest Defeat"},
                          {23139, "Record Transfers", "Record Paid", "Record Received"},
                          {23137, "Record Gates", "Highest Gate", "Lowest Gate"}};
    CYouthScreen* page = Open(9);
    for (const Case& c : cases) {
        // Send is synchronous enough here that no Drain is needed before reading the labels.
        page->Send(WM_COMMAND, c.command, 0);
        EXPECT_EQ(At(86, 277), c.heading);
        EXPECT_EQ(At(86, 310), c.first);
        EXPECT_EQ(At(86, 378), c.second);
        // This test adds no records, so both values read "-" and the detail lines at y = 342 and
        // 410 stay empty in every mode.
        EXPECT_EQ(At(305, 308), "-");
        EXPECT_EQ(At(305, 376), "-");
        EXPECT_EQ(At(86, 342), "");
        EXPECT_EQ(At(86, 410), "");
        // The button of the current command is the only one ticked, whatever mode came before.
        for (uint32_t b : {23137u, 23138u, 23139u}) EXPECT_EQ(page->FindButton(b)->IsTicked(), b == c.command);
    }
}

// Only the biggest victory and the heaviest defeat are kept. The 3 - 1 win, added second, does not
// replace the 6 - 0 one.
TEST_F(ClubInformation, ResultsShowTheBiggestVictoryAndTheHeaviestDefeatWithTheirOpponentsAndDates) {
    Club().Records().AddWin(6, 0, "Old Town", "Kingsmead Park", "6 - 0", "12 Mar 1998");
    // A margin of 2 does not beat the stored margin of 6, so this win leaves the record unchanged.
    Club().Records().AddWin(3, 1, "Port Ellis", "Ellis Road", "3 - 1", "2 Feb 1999");  // no bigger: kept out
    Club().Records().AddDefeat(1, 5, "Port Ellis", "Ellis Road", "1 - 5", "9 Oct 1997");
    CYouthScreen* page = Open(9);
    page->Send(WM_COMMAND, 23138, 0);
    EXPECT_EQ(At(86, 277), "Record Results");
    EXPECT_EQ(At(305, 308), "6 - 0");
    EXPECT_EQ(At(86, 342), "Old Town (12 Mar 1998)");
    // The defeat fills the second row: the score at y = 376 and its opponent and date at y = 410.
    EXPECT_EQ(At(305, 376), "1 - 5");
    EXPECT_EQ(At(86, 410), "Port Ellis (9 Oct 1997)");
    Save("club-information-results");
}

// Record fees are formatted through the club's country, and the record mode is held by the class,
// not the page. After the transfers button the mode reads 2. Opening screen 9 again resets it to
// 0, which is gates.
TEST_F(ClubInformation, RecordFeesAreInTheUsersMoneyAndTheModeStartsAtGatesEachTime) {
    Club().Records().SetTransferPaid("A.Striker", "Port Ellis", 1500000.0, "1 Jul 1999");
    Club().Records().SetTransferReceived("B.Winger", "Old Town", 2250000.0, "30 Aug 1999");
    CYouthScreen* page = Open(9);
    page->Send(WM_COMMAND, 23139, 0);
    std::string money;
    // The expected text comes from the country's own FormatMoney, so the test does not fix the
    // currency format.
    Club().GetCountry()->FormatMoney(money, 1500000.0);
    EXPECT_EQ(At(305, 308), money);
    // Transfer detail lines read "player - other club (date)".
    EXPECT_EQ(At(86, 342), "A.Striker - Port Ellis (1 Jul 1999)");
    Save("club-information-transfers");
    // GetRecordMode is static and is read with no page in hand. The transfers command left it at
    // 2.
    EXPECT_EQ(CYouthScreen::GetRecordMode(), 2);
    // The return value is ignored. Only the mode reset that opening causes is being checked.
    Open(9);
    EXPECT_EQ(CYouthScreen::GetRecordMode(), 0);
    EXPECT_EQ(At(86, 277), "Record Gates");
}

// Port Ellis's country is remade from a record of its own with a dollar at
// one and a half times the base rate, dots between thousands; the user's country keeps the
// pound. While employed every fee shows in the pound; out of work there is
// no user's country and a club's fee shows in its own money.
TEST_F(ClubInformation, OutOfWorkAClubsRecordFeesAreInItsOwnMoney) {
    // Adds currency 1, written "$", with the rate of 1.5 that the comment above describes.
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(1, "$", 0, 1, 1.5, 1));
    // The test relies on Port Ellis being in a different country from the user's club. The
    // assertion guards that before the country is replaced.
    const int other = PortEllis().GetCountryIndex();
    ASSERT_NE(other, Club().GetCountryIndex());
    CountryRecord r;
    r.id = uint8_t(other);
    r.name = "Country " + std::to_string(other);
    r.currency = 1;
    // Detach followed by InsertAt at the same index replaces the country in place. Every club's
    // country index then resolves to the new country, which uses currency 1.
    world.GetCountryList().Detach(other);
    world.GetCountryList().InsertAt(other, std::make_unique<CCountry>(r));
    ASSERT_EQ(PortEllis().GetCountry()->GetCurrency(), 1);
    // Both sides of one sale of 1,500,000 are recorded: as paid by Port Ellis and as received by
    // the user's club.
    PortEllis().Records().SetTransferPaid("C.Keeper", "Harwick Albion", 1500000.0, "2 Jan 2000");
    Club().Records().SetTransferReceived("C.Keeper", "Port Ellis", 1500000.0, "2 Jan 2000");
    struct Case {
        bool employed;
        CClub* shown;
        const char* fee;
    };
    // A sale shows what reached the seller's bank: 0.67 of the fee.
    const Case cases[] = {{true, &PortEllis(), "\xA3" "1,500t"},
                          {true, &Club(), "\xA3" "1,005t"},
                          {false, &PortEllis(), "$2.250t"},
                          {false, &Club(), "\xA3" "1,005t"}};
    // The employed cases come first. SackUser is called when the first out-of-work case is
    // reached, and the user stays sacked for the last one. The ASSERT on IsEmployed catches any
    // reordering that would break this.
    for (const Case& c : cases) {
        if (!c.employed) SackUser();
        ASSERT_EQ(User().IsEmployed(), c.employed);
        CYouthScreen* page = Open(9);
        // ClubRowNotice builds the tree notice of the club's navigator row. OnTreeSelect then
        // makes that club the shown one.
        const TreeNotice item = testsupport::ClubRowNotice(*c.shown);
        page->OnTreeSelect(&item);
        ASSERT_EQ(page->GetShownClub(), c.shown);
        page->Send(WM_COMMAND, 23139, 0);
        // Port Ellis holds only a paid record and the user's club only a received one. The fee
        // sits at y = 308 for paid and y = 376 for received, and the other row reads "-".
        const bool paid = c.shown == &PortEllis();
        EXPECT_EQ(At(305, paid ? 308 : 376), c.fee)
            << c.shown->GetName() << (c.employed ? " shown by a manager at work" : " shown out of work");
        EXPECT_EQ(At(305, paid ? 376 : 308), "-");
    }
}

// Old Town's year is zero, and the page shows string 19999, "UNKNOWN", in its place.
TEST_F(ClubInformation, YearZeroReadsUnknown) {
    OpenOn(&OldTown());
    EXPECT_EQ(At(30, 61), "Old Town");
    EXPECT_EQ(At(305, 160), "UNKNOWN");
}

// A club row picked in the tree becomes the shown club. Switching the record mode rebuilds the
// labels for the same club. The global tree selection keeps the club's address, and a non-club
// notice leaves the shown club as it was.
TEST_F(ClubInformation, AClubChosenInTheTreeFillsThePageAndARecordButtonKeepsIt) {
    CYouthScreen* page = Open(9);
    const TreeNotice item = testsupport::ClubRowNotice(PortEllis());
    page->OnTreeSelect(&item);
    EXPECT_EQ(page->GetShownClub(), &PortEllis());
    EXPECT_EQ(At(30, 61), "Port Ellis");
    page->Send(WM_COMMAND, 23138, 0);
    EXPECT_EQ(At(30, 61), "Port Ellis");
    // g_nTreeSelectionData holds the picked club's address as an integer. The navigator test looks
    // its row up by this same value.
    EXPECT_EQ(g_nTreeSelectionData, reinterpret_cast<uintptr_t>(&PortEllis()));
    // A notice at level 1 with data 7 is not a club row, so OnTreeSelect must ignore it.
    TreeNotice federation;
    federation.level = 1;
    federation.data = 7;
    page->OnTreeSelect(&federation);
    EXPECT_EQ(page->GetShownClub(), &PortEllis()) << "a world or continent item is ignored";
}

// Going back from the hub reopens Club Information on Port Ellis, the club picked there, not on
// the user's own club.
TEST_F(ClubInformation, BackReopensThePageOnTheClubItShowed) {
    CYouthScreen* page = Open(9);
    const TreeNotice item = testsupport::ClubRowNotice(PortEllis());
    page->OnTreeSelect(&item);
    Open(101);
    // GoBack(1) steps one page back in the history. Drain lets the reopened page finish building
    // before it is read.
    ASSERT_TRUE(manager.GoBack(1));
    Drain();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetPage(), 9);
    EXPECT_EQ(Page()->GetShownClub(), &PortEllis());
    EXPECT_EQ(At(30, 61), "Port Ellis");
}

// With no club, the page has no shown club. The name and value labels read "-", the three mode
// buttons are greyed, and no kit picture is placed.
TEST_F(ClubInformation, WithoutAClubThePageShowsDashesAndGreysTheRecords) {
    SackUser();
    CYouthScreen* page = Open(9);
    EXPECT_EQ(page->GetShownClub(), nullptr);
    EXPECT_EQ(At(260, 125), "-");
    EXPECT_EQ(At(305, 308), "-");
    for (uint32_t b : {23137u, 23138u, 23139u}) EXPECT_TRUE(page->FindButton(b)->IsGreyed());
    EXPECT_FALSE(page->IsPicturePresent(kSlotKit));
}

// Honours show a "No Data Available" label and hide the list when the club has none. Once trophies
// exist, the list shows and the label hides.
TEST_F(ClubInformation, HonoursListTheTrophiesOrSayNoDataAvailable) {
    CYouthScreen* page = Open(71);
    ASSERT_NE(page->GetHonoursList(), nullptr);
    ASSERT_NE(page->GetNoHonoursLabel(), nullptr);
    EXPECT_EQ(page->GetNoHonoursLabel()->GetText(), "No Data Available");
    EXPECT_TRUE(page->GetNoHonoursLabel()->IsVisible());
    EXPECT_FALSE(page->GetHonoursList()->IsVisible());
    EXPECT_EQ(At(30, 61), "Harwick Albion");
    // The honours are added after the first page was built, so the page is opened again to pick
    // them up.
    Club().Trophies().AddWinnerHonour("First League", "", "1998/99", 1, 0);
    Club().Trophies().AddRunnerUpHonour("Association Cup", "", "1996/97", 2, 1);
    page = Open(71);
    ASSERT_EQ(page->GetHonoursList()->GetRowCount(), 2);
    // A title won puts its season in column 2 of its row. A cup final lost puts its season in
    // column 3 and leaves column 2 empty, as the next check shows.
    EXPECT_EQ(std::string(page->GetHonoursList()->GetItemText(0, 2)), "1998/99") << "a title won";
    EXPECT_EQ(std::string(page->GetHonoursList()->GetItemText(1, 3)), "1996/97") << "a cup final lost";
    EXPECT_EQ(std::string(page->GetHonoursList()->GetItemText(1, 2)), "");
    EXPECT_TRUE(page->GetHonoursList()->IsVisible());
    EXPECT_FALSE(page->GetNoHonoursLabel()->IsVisible());
    Save("club-honours");
}

}  // namespace
}  // namespace clubpagetest

namespace clubpagetest {
namespace {

// Every text the club, ground, kit and money pages ask for by number is in
// the string table (the gaps in the ranges are numbers no page uses), and every help context of their pages has its own topic.
TEST_F(ClubPages, EveryTextAndHelpTopicOfThePagesExists) {
    // String ids the club, ground, kit and money pages load one by one.
    std::vector<uint32_t> ids = {21602, 22201, 22202, 22203, 22204, 23324, 23137, 23138, 23139, 19999, 33140, 33141,
                                 33321, 33322, 32860, 19998, 21505, 29184, 29021, 21604, 21714, 29008, 29009, 32911,
                                 100, 101, 32914, 32915, 33163, 33167, 33170, 33171, 33176, 34423, 34434, 768, 334,
                                 32909, 1003, 425, 835, 379, 748, 945, 483, 484, 401, 23376, 23377};
    // Inclusive id ranges. For example, {995, 999} adds 995 to 999, five ids in all.
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {33027, 33047}, {33052, 33076}, {33120, 33127}, {33229, 33241}, {33243, 33254}, {23332, 23336}, {23386, 23400}, {23403, 23413},
        {23415, 23428}, {20000, 20005}, {29190, 29194}, {23320, 23325}, {32924, 32926}, {33148, 33155},
        {33296, 33299}, {34504, 34509}, {32916, 32919}, {995, 999},     {381, 394},     {33158, 33162},
        {33164, 33166}, {33168, 33169}, {33172, 33175}, {34424, 34433}, {34435, 34438}};
    // The `<=` bound includes each range's last id.
    for (const auto& [first, last] : ranges)
        for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
    // Each id must load a non-empty string. The message names the id that failed.
    for (uint32_t id : ids) EXPECT_FALSE(platform::LoadString(id).empty()) << "string " << id;
    // A promotion by place (203) is no title; the champions' promotion (204) is.
    EXPECT_EQ(platform::LoadString(33234).find("win the league"), std::string::npos);
    EXPECT_NE(platform::LoadString(33235).find("win the league"), std::string::npos);
    EXPECT_EQ(platform::LoadString(19999), "UNKNOWN");
    // Each help context must reach a topic of its own with text. A context that resolves to the
    // same topic object as context 1 counts as having none.
    for (int context : {102, 10, 72, 35, 110, 73, 104, 8, 22, 26, 39, 29, 34, 114}) {
        const HelpTopic& topic = HelpTopicFor(context);
        EXPECT_NE(&topic, &HelpTopicFor(1)) << "help context " << context;
        EXPECT_FALSE(topic.text.empty()) << "help context " << context;
    }
}

// The wording of every text the pages' descriptions quote, and of the decided
// texts of our own, as the player reads them.
TEST_F(ClubPages, EveryQuotedTextReadsAsQuoted) {
    // Exact wording of every quoted string, keyed by id. Placeholders such as %1!s! are kept as
    // they appear in the table.
    const std::pair<uint32_t, const char*> quoted[] = {
        {100, "Due to the club's current financial position, we do not think it would be prudent to make extra funds available to you.  You will have to manage the squad size and the club's wage bill more tightly to get the club back in credit before we will consider making extra funds available to you."},
        {101, "Although the club does not currently have this amount of money at its disposal we have come to an arrangement with our bank which will enable us to give you your requested funds.  We will obviously continue to monitor how you use these new funds."},
        {334, "Sack Employee"},
        {425, "You will have to pay %2!s! compensation.  Are you sure you wish to sack %1!s! ?"},
        {768, "Hire Employee"},
        {835, "%1!s! informs you that he currently has no intention of working for %2!s!."},
        {1169, "%1!s! does not wish to negotiate with %2!s! again."},
        {19998, "Planning permission has been rejected due to the Taylor report."},
        {19999, "UNKNOWN"},
        {20000, "The board will only allow building work to be carried out if it will improve the stadium."},
        {20001, "Planning permission for this work has been rejected."},
        {20002, "The club has insufficient funds to carry out these improvements. You must obtain extra finance or make less ambitious improvements to the ground."},
        {20003, "The Board will not allow you to decrease your stadium capacity by having too much development at once."},
        {20004, "Stand is already under improvement."},
        {20005, "The Board will not allow you to decrease your Stadium Capacity."},
        {21505, "OK"},
        {21604, "Financial Screen"},
        {21714, "Season"},
        {22201, "Club Information"},
        {22202, "Stadium Development"},
        {22203, "Club Honours"},
        {22204, "Kit Editor"},
        {23137, "Record Gates"},
        {23138, "Record Results"},
        {23139, "Record Transfers"},
        {23320, "Job Centre"},
        {23321, "Accounts Chart"},
        {23322, "Payroll"},
        {23323, "Manager Funding"},
        {23324, "Club Transfers"},
        {23325, "Accounts"},
        {23332, "View Stadium"},
        {23333, "Cancel"},
        {23334, "Improve"},
        {23335, "OK"},
        {23415, "Reverse View"},
        {23419, "North West Stand"},
        {23427, "Cut View"},
        {23428, "Normal View"},
        {29008, "Season to date"},
        {29009, "Weekly"},
        {29021, "Press"},
        {29184, "Kit Editor"},
        {32860, "Full View"},
        {32909, "Information"},
        {32914, "We do not have these kind of funds available,  try making a more realistic request next time."},
        {32915, "We are sorry but the club does not have this kind of money at the moment are we are not currently willing to raise this kind of money.  Your funding will have to stay as it is for the time being."},
        {32916, "The board are very surprised that you have found the time to approach them again so soon and suggest that you spend more time with the team and less time chasing them for money."},
        {32917, "The board advise you that it is only a week since they last saw you and they are not happy about seeing you again so soon.  Please try again in another week or two."},
        {32918, "The board would like to see you but not everyone can make a meeting at this time.  They suggest that you try again next week."},
        {32919, "The board apologise but they are just too busy to see you at the moment.  They suggest that you try again next week."},
        {32924, "We have approved your request for more funding. We will continue to monitor how you use these funds and alter this amount as required."},
        {32925, "We can't increase the money available to the amount you requested but we can raise the level of funding available to you. We hope this will help you and we will continue to monitor how you use these funds."},
        {32926, "We unfortunately have to refuse your request for more funds at this point in time due to the financial implications this might have for the club."},
        {33027, "We have endorsed your recent recommendations for the %1!s! week program of improvement to the stadium at a cost of %2!s!."},
        {33028, "Work has finished on the stadium improvement programme."},
        {33029, "The board are very pleased that the club has moved into the next round of the Cup and are looking forwards to the next game."},
        {33030, "The board are really disappointed that the club has been knocked out of the %1!s! Cup so soon. They will be looking for far better things next year."},
        {33031, "The board are very pleased that the team has won through to the quarter-finals of the %1!s! Cup."},
        {33032, "The board are delighted that the team have won through to the semi-finals of the %1!s! Cup and are really looking forwards to the semi-finals"},
        {33033, "The board are very disappointed that the team has lost the quarter-finals of the %1!s! Cup. Whilst they realise that the team have done well to come so far they will be looking for greater things next season."},
        {33034, "The board are really happy that the club will be in the final of the %1!s! Cup. They would like you to pass their warmest congratulations on to the team."},
        {33035, "The board are really disappointed that the team has lost the semi-finals of the %1!s! Cup. The team has done well to get so far but we must try and do better next season and win those important games."},
        {33036, "The board would like to pass on their warmest congratulations to you and the team on the victory in the %1!s! Cup. This is a great achievement."},
        {33037, "The board are naturally very disappointed that the club has lost the %1!s! Cup Final. However, it was a brave performance by the team and they are sure that next year we will be successful."},
        {33038, "The board are really pleased that the club has moved into the next round of the %1!s! Cup and are looking forwards to the next round."},
        {33039, "The board are disappointed that the club has been knocked out of the %1!s! Cup.  They will be hoping for far better things next year."},
        {33040, "The board are delighted that the club will be playing in the quarter-finals of the %1!s! Cup.  This is great news for everyone at the club and well done to you and the team."},
        {33041, "The board are really excited that the team have won through to the semi-finals of the %1!s! Cup.  This is a great achievement.  Well done to you and the team."},
        {33042, "The board are naturally disappointed that the team has lost the quarter-final of the %1!s! Cup.   However, they realise that the team has done really well to come so far.  Well done."},
        {33043, "The board can't wait to congratulate you on taking the club into the final of the %1!s! Cup.  This is a great achievement by all concerned.  Well done indeed."},
        {33044, "The board are naturally disappointed that the team has lost the semi-finals of the %1!s! Cup.  However, the team has done brilliantly to get so far so well done to all concerned."},
        {33045, "The board can hardly believe it.  Winners of the %1!s! Cup.  This is a glorious day for the club and they would like to congratulate you and the team on a magnificent achievement."},
        {33046, "The board are naturally very disappointed that the club has lost the %1!s! Cup Final.  However, it was a brave performance by you and the team to make it to the final."},
        {33047, "The board are delighted that the club will be taking part in the %1!s! Cup. Congratulations to you and the team."},
        {33052, "I was very concerned the other day to hear a rumour that your personal finances are in a very poor state. I do trust this is not the case as we pay you a fair salary and we do not need a manager with personal financial worries."},
        {33053, "I am afraid that the club can no longer tolerate your personal financial situation. Your contract has been terminated with immediate effect."},
        {33054, "You seem to be very tired at the moment. We need a fully fit manager to lead the club from the front and will have to think about your position if your health does not improve."},
        {33055, "You are obviously not coping with the demands of the job and it is making you ill. We have no choice other than to terminate your contract."},
        {33056, "The Financial Director has advised the board of the club's financial situation and in the circumstances we have no alternative other than to accept his recommendation and sack you."},
        {33057, "At this time the board have total confidence in you and your ability to bring success to the club."},
        {33058, "At this time the board have complete confidence in you and your ability to bring success to the club."},
        {33059, "At this time the board have plenty of confidence in you and your ability to bring success to the club."},
        {33060, "At this time the board have a lot of confidence in you and your ability to bring success to the club."},
        {33061, "At this time the board have a fair degree of confidence in you and your ability to bring success to the club."},
        {33062, "At this time the board's confidence in you and your ability to bring success to the club is not high."},
        {33063, "At this time the board's confidence in you and your ability to bring success to the club is very low."},
        {33064, "At this time the board has lost all confidence in you and your ability to bring success to the club and advises you that you have been sacked."},
        {33065, "We are pleased that the sale of %1!s! has now been completed and agree with your decision here."},
        {33066, "We are pleased that the purchase of %1!s! has now been completed. We look forwards to seeing how well he performs for the club in the coming weeks."},
        {33067, "We are very pleased that the sale of %1!s! has now been completed for a record transfer fee for the club."},
        {33068, "We are pleased that the purchase of %1!s! has now been completed for a record transfer for the club. We are really looking forwards to seeing how well he performs in the coming weeks."},
        {33069, "We agree with your decision to sack %1!s! from the club, but are concerned that this will have generated no income for the club."},
        {33070, "We note that %1!s! has retired. Please pass on to him the boards best wishes for the future."},
        {33071, "We are very happy to have acquired %1!s! under the Bosman ruling. Well spotted and well negotiated."},
        {33072, "We are very pleased that you have acquired the services of %1!s! on a Free Transfer. Well Spotted."},
        {33073, "We are very sorry to be losing %1!s!, particularly under the Bosman ruling. This means we will get no money for him. Couldn't this have been avoided?"},
        {33074, "We are very sorry to be losing %1!s!, particularly under a Free Transfer. We are amazed at your generosity with the club's resources and hope you know what you are doing."},
        {33075, "I have never been so embarrassed in all my life. If you ever play a tactic like that again you will get dismissed."},
        {33076, "I warned you about those stupid experimental tactics but you didn't listen. Your contract has been terminated."},
        {33120, "The fans think you are brilliant and have total confidence in you to bring success to the club."},
        {33121, "The fans think you are a great manager and have complete confidence in you and your ability to bring success to the club."},
        {33122, "The fans really like you as a manager and have plenty of confidence in you and your ability to bring success to the club."},
        {33123, "The fans like having you as the manager and have a lot of confidence in you and your ability to bring success to the club."},
        {33124, "The fans think you are a pretty good manager and have a fair degree of confidence in you and your ability to bring success to the club."},
        {33125, "The fans are a bit fed up with you as the manager and their confidence in you and your ability to bring success to the club is not high."},
        {33126, "The fans think you are a rubbish manager and their confidence in you and your ability to bring success to the club is very low."},
        {33127, "The fans think you are a dreadful manager and have lost all confidence in you and your ability to bring success to the club. Please resign!"},
        {33140, "The fans are really pleased to see the recent investment in the stadium."},
        {33141, "The fans are really pleased with the improvement to the %1!s!."},
        {33148, "The club's finances are in excellent shape. Let's try and keep it that way."},
        {33149, "The club's finances are very good at the moment."},
        {33150, "The financial situation at the club is satisfactory."},
        {33151, "The financial situation at the club could be better, but there is no need for any drastic action."},
        {33152, "The club has gone overdrawn. You should start to think about decreasing the wage bill or even selling players to ease the current financial situation. Until the club is back in credit no more funds will be made available to you."},
        {33153, "We are concerned that the club finances have been allowed to get into such a state. To avoid going overdrawn we have raised %1!s!.  We will continue to monitor the financial decisions as we don't want the club to get into this situation again."},
        {33154, "If you don't sell players soon or make some dramatic financial changes then I will have no alternative but to raise my concerns about you with the Chairman."},
        {33155, "The financial situation at the club is now desperate. I have passed the matter on to the Chairman for action."},
        {33163, "Great news. Due to our qualification in the %1!s! I have been able to attract a major new sponsorship deal."},
        {33167, "Bad news. Due to the relegation of the team we will have less TV revenues next year."},
        {33170, "10 games without a win.  The sponsors are not going to be too happy with that."},
        {33171, "10 wins in a row.  That's just the sort of news I need to keep the sponsors happy."},
        {33176, "Let's hope we can attract the fans to justify the expense of the stadium improvements."},
        {33229, "Welcome to %1!s!.  The board has very high expectations of you and the team and I am sure that you will not disappoint us.  Let's see what new silverware you can get for the trophy cabinet."},
        {33230, "I just want to remind you that we have made some transfer funds available to you to help you strengthen the squad.  Use this money wisely."},
        {33231, "Welcome to %1!s!.  You are joining us at a very important time and we are confident that you will be able to steer the club to success."},
        {33232, "It was great to end last season as the League Champions.  No reason why we can't repeat this feat with you at the helm."},
        {33233, "It was very frustrating to come so close to winning the league last year.  The board share my confidence that you will be able to deliver the Championship to us this year."},
        {33236, "It was great to win the play-offs and gain promotion last season.  We know it's going to be tough this year but the board are confident that you can take us forwards to even greater things this season."},
        {33237, "Last year was a dreadful one for the club, finishing bottom and relegated.  However, the board are prepared to let you try and steer the club back to early promotion."},
        {33238, "Last year was as bad as things can get.  Bottom place in the bottom league.  I am sure you will be doing your utmost to improve things this season and we will be watching how things go very closely."},
        {33239, "Last year was a dreadful one for the club ending in our relegation.  However, the board are prepared to let you try and steer the club back to early promotion."},
        {33240, "Getting the double last year was one of the greatest achievements of the club.  The board shares my confidence that you can take us forwards to even greater things."},
        {33241, "The fans are really pleased that you have taken the managers job at %1!s!.  We are expecting great things from you and the team this year."},
        {33243, "The fans are really pleased that you have taken the managers job at %1!s!.  You will get a lot of loyalty and support from the terraces as you seek success on the pitch."},
        {33244, "The fans are still on a high after winning the Championship last season.  We'd like more of the same this year please."},
        {33245, "The fans are naturally upset having seen the club come so close to the Championship last season.  The terraces will be giving you and the team every support to get the job done this year."},
        {33246, "The fans are really looking forwards to the new season in the %1!s! division.  You can be sure of plenty of vocal support as we seek even greater success this season."},
        {33247, "The fans are really looking forwards to the new season in the %1!s! division.  Let's hope we can make a good start to boost the teams confidence."},
        {33248, "The fans are still relishing the success in the play-offs last season.  We know it will be tough this year in the %1!s! division but you can be sure the fans will be right behind you and the team."},
        {33249, "The fans are still gutted after the dreadful performance last season.  We really need a good start this year to give them something to cheer about."},
        {33250, "Things could hardly have been worse last season and the fans are still in very low spirits.  Only a really bright start to the season will lift them."},
        {33251, "The fans are still getting over the shock of relegation.  Hopefully the team can make a bright start to the new season and give them something to cheer about again."},
        {33252, "Winning the %1!s! was a great boost to the fans.  This will have done a lot to lift their morale for the new season."},
        {33253, "Losing out on the %1!s! was a bitter blow to the fans.  Hopefully you can deliver a new trophy for the cabinet this year."},
        {33254, "The fans are still on a high from winning the double last year.  The mood on the terraces is going to be brilliant at the start of the new season."},
        {33296, "It's good to meet you.  I'm the Financial Director and I'll keep you informed on the club's finances."},
        {33298, "Good luck at %1!s!.  It's vital that we have success on the pitch as this will help the club gain new sponsors and advertisers.  I'll keep you posted as the season progresses."},
        {33299, "Welcome to %1!s!.  It's vital that we have success on the pitch as this will help the club gain new sponsors and advertisers.  I'll be watching the teams performance with interest."},
        {33321, "The Chairman is too busy to see you at the moment."},
        {33322, "The fans are sure to let me know what they think of any new developments at the club, as well as any team successes and failures.  All quiet at the moment."},
        {34423, "Well done on the win in the %1!s!.  A good run this year will be very helpful to the financial cause."},
        {34434, "Champions.  Sounds good doesn't it.  It will certainly do a lot to help us put some cash in the bank too."},
        {34509, "The Commercial Director is away at the moment visiting potential sponsors."},
        {50100, "Clear"},
        {50101, "Clear graph"},
        {50102, "Show weekly amounts"},
        {50103, "Show season amounts"},
        {50104, "Attendance :"},
        {50105, "Position:"},
        {50106, "Income"},
        {50107, "Expenditure"},
        {50108, "League position"},
        {50109, "Last 10 matches"},
        {50110, "Week Ending - %1!s!"},
        {53001, "Development Time"},
        {53003, "Approved Funds"},
        {53004, "Stand Size"},
        {53005, "Roof Type"},
        {53006, "Seating Type"},
        {53007, "Stand Boxes"},
        {53008, "Flood Lights"},
        {53320, "The directors will not authorise such a small funding increase."},
    };
    // Each text must match character for character, including the double spaces some of them
    // contain.
    for (const auto& [id, text] : quoted) EXPECT_EQ(platform::LoadString(id), text) << "string " << id;
    // FormatMessageId puts the number into the count texts. Zero is formatted like any other
    // count, as "Youths (0)" shows.
    EXPECT_EQ(platform::FormatMessageId(53316, {3}), "Employees (3)");
    EXPECT_EQ(platform::FormatMessageId(53317, {21}), "Players (21)");
    EXPECT_EQ(platform::FormatMessageId(53318, {0}), "Youths (0)");
}

// A user's manager rating is the m_Rating of the manager his club names. User slot 3 has no
// manager and reads 0.0.
TEST_F(ClubPages, TheUsersManagerRatingIsHisManagersRating) {
    // The rating is set directly on the manager record that Club().GetManager() indexes.
    world.GetManagerList().GetAt(Club().GetManager())->m_Rating = 63.5;
    EXPECT_DOUBLE_EQ(User().GetManagerRating(), 63.5);
    EXPECT_DOUBLE_EQ(world.GetUserList().GetAt(3)->GetManagerRating(), 0.0) << "a slot without a manager";
}

}  // namespace
}  // namespace clubpagetest

namespace clubpagetest {
namespace {

// A club whose country is active pays building work from its bank. It returns the amount paid and
// books it in week figure 15. A club in an inactive country pays nothing: the call returns 0 and
// leaves its balance untouched.
TEST_F(ClubPages, BuildingWorkIsPaidInBaseMoneyAndBookedOnlyForAFollowedClub) {
    ASSERT_TRUE(Club().IsCountryActive());
    const double before = Club().GetBankBalance();
    // The returned 250,000 equals the amount asked for, and the bank balance falls by exactly that
    // much.
    EXPECT_DOUBLE_EQ(Club().PayBuildingCost(250000.0), 250000.0);
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), before - 250000.0);
    EXPECT_DOUBLE_EQ(Club().GetAccounts()->GetWeekFigure(15), 250000.0) << "under \"Building work\"";
    CClub& abroad = PortEllis();
    ASSERT_FALSE(abroad.IsCountryActive());
    const double kept = abroad.GetBankBalance();
    // Port Ellis is not in an active country, so the same call returns 0.0 and changes nothing.
    EXPECT_DOUBLE_EQ(abroad.PayBuildingCost(250000.0), 0.0);
    EXPECT_DOUBLE_EQ(abroad.GetBankBalance(), kept);
}

// Both funds-request weeks start at kNoRequest, keep any week set on them, and return to
// kNoRequest when a new season starts.
TEST_F(ClubPages, FundsRequestWeeksStartAsNoneAndANewSeasonForgetsThem) {
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), CClub::kNoRequest);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), CClub::kNoRequest);
    Club().SetLastFundsRequestWeek(12);
    Club().SetLastGrantedRequestWeek(9);
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), 12);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), 9);
    // StartNewSeason clears both weeks together. Neither survives into the next season.
    Club().StartNewSeason();
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), CClub::kNoRequest);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), CClub::kNoRequest);
}

}  // namespace
}  // namespace clubpagetest
