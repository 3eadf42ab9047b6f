// The club section: the hub (101) with its two advisors, Club Information
// (9) with the record modes and Club Honours (71).
#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/club_fixture.h"
#include "screens/youthscreen.h"
#include "shell/helpwindow.h"
#include "shell/history.h"
#include "soccerclasses/country.h"
#include "soccerclasses/division.h"
#include "ui/listcontrol.h"
#include "ui/tree.h"

namespace clubpagetest {
namespace {

// Fixture for the club hub (screen 101): on top of the ClubPages setup it hires two advisors, and
// its helpers open the hub and read what the chosen advisor says.
class ClubHub : public ClubPages {
protected:
    void SetUp() override {
        ClubPages::SetUp();
        // The chairman is hired before the fans' secretary.
        // BuildsItsSectionButtonsStaffListAndHeading expects the chairman to be listed first and
        // to advise on the first visit.
        chairman = Hire(7, "Boardman");
        fans = Hire(15, "Terrace");
    }
    CYouthScreen* Open(int screen) { return OpenAs<CYouthScreen>(screen); }
    CYouthScreen* Page() { return dynamic_cast<CYouthScreen*>(manager.GetCurrentPage()); }
    std::vector<std::string> Advise(CEmployee* who) {
        // When the hub is already current its page is reused rather than reopened, so a second
        // Advise in one test selects the advisor again on the same page. That is how the "second
        // visit" checks below are made.
        CYouthScreen* page = Page() && Page()->GetPage() == CYouthScreen::kHubPage ? Page() : Open(101);
        page->SelectAdvisor(who);
        return page->GetAdvisorLines();
    }
    // Builds an expected line from the string table, filling its placeholders with the same
    // arguments the test stored in the messages.
    static std::string Text(unsigned id, std::initializer_list<platform::MsgArg> args = {}) {
        return platform::FormatMessageId(id, args);
    }
    CEmployee* chairman = nullptr;
    CEmployee* fans = nullptr;
};

// The five buttons sit 98 pixels apart from a left edge of 23: button i starts at 23 + 98*i, so
// the fifth (i = 4) spans 415 to 499.
TEST_F(ClubHub, BuildsItsSectionButtonsStaffListAndHeading) {
    CYouthScreen* page = Open(101);
    ASSERT_NE(page, nullptr);
    const uint32_t ids[] = {22201, 22202, 22203, 22204, 23324};
    ASSERT_EQ(page->GetButtonCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->GetButton(i).Id(), ids[i]);
        EXPECT_EQ(page->GetButton(i).WindowRect(), Rect::XYWH(23 + 98 * i, 378, 84, 84));
        EXPECT_EQ(page->GetButton(i).GetFrameCount(), 8) << "every frame of the club hub's button loads";
    }
    ASSERT_EQ(page->GetListCount(), 1);
    EXPECT_EQ(page->GetList(0).WindowRect().left, 23);
    EXPECT_EQ(page->GetList(0).WindowRect().top, 233);
    EXPECT_EQ(page->GetList(0).GetRowCount(), 2);
    EXPECT_EQ(page->GetAdvisor(), chairman) << "the chairman, listed first, advises on the first visit";
    EXPECT_EQ(page->FindLabel(30, 22)->GetText(), "Club Screens");
    Save("club-hub");
}

// The refusal is stored once as an inbox message under code 236. Asking again on the same hub
// leaves the count at one, so repeated clicks do not pile up messages.
TEST_F(ClubHub, TheChairmanIsTooBusyOnceAndTheInboxKeepsOneMessage) {
    const auto lines = Advise(chairman);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "The Chairman is too busy to see you at the moment.");
    EXPECT_EQ(InboxCount(236), 1);
    Advise(chairman);
    EXPECT_EQ(InboxCount(236), 1) << "a second visit stores no second message";
}

// A code-199 message is stored first. The fans' secretary still gives only his single quiet text
// 33322, so that code does not reach him. His stored message is counted under 237, the counterpart
// of the chairman's 236.
TEST_F(ClubHub, TheFansSecretaryIsQuietOnceAndNeverHearsTheChairmansCode) {
    User().AddMessage(199, "Harwick Albion", "", "", -1);
    const auto lines = Advise(fans);
    ASSERT_EQ(lines.size(), 1u) << "code 199 is the chairman's alone";
    EXPECT_EQ(lines[0], Text(33322));
    EXPECT_EQ(InboxCount(237), 1);
    Advise(fans);
    EXPECT_EQ(InboxCount(237), 1);
}

// Each case clears the inbox, stores its codes in order, asks one advisor and expects one text per
// line in the stored order. A confidence code (70 for the chairman, 84 for the fans) yields its
// own text only when it is alone: beside 46 or 211, only that other line shows.
TEST_F(ClubHub, AdviceComesInTheOrderAskedAndConfidenceOnlyWhenNothingElseSpoke) {
    struct Case {
        const char* name;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().ClearMessages();
        // Every message carries the same three arguments, so any placeholder in any expected text
        // is filled with "Harwick Albion", "12" and "£1,000" whichever code it came from.
        for (uint8_t code : c.codes) User().AddMessage(code, "Harwick Albion", "12", "£1,000", -1);
        const auto lines = Advise(c.chairmanAsked ? chairman : fans);
        ASSERT_EQ(lines.size(), c.texts.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], Text(c.texts[i], {"Harwick Albion", "12", "£1,000"}));
        // Code 236 is the too-busy message. Whenever some line shows, nothing is stored under it.
        EXPECT_EQ(InboxCount(236), 0) << "nothing stored while a line shows";
    }
}

// The same two stored codes (14 and 23) read differently by division: 33039 and 33046 while the
// club is in a lower division, 33030 and 33037 once its division is the top one.
TEST_F(ClubHub, CupWordsFollowTheUsersDivision) {
    User().AddMessage(14, "National", "", "", -1);
    User().AddMessage(23, "National", "", "", -1);
    const auto lower = Advise(chairman);
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_EQ(lower[0], Text(33039, {"National"}));
    EXPECT_EQ(lower[1], Text(33046, {"National"}));
    // After this call the club's division counts as the top division, which the next assert checks
    // before the second reading.
    world.GetCountry(1)->AddDivision(0);
    ASSERT_TRUE(Club().GetDivision()->IsTopDivision());
    const auto top = Advise(chairman);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], Text(33030, {"National"}));
    EXPECT_EQ(top[1], Text(33037, {"National"}));
}

// Without a club the staff list is empty, no advisor is chosen and no lines show. Commands 22202
// to 22204 leave the same page current; only Club Information (screen 9) and Club Transfers
// (screen 24) still open.
TEST_F(ClubHub, OutOfWorkOnlyInformationAndTransfersOpen) {
    SackUser();
    CYouthScreen* page = Open(101);
    EXPECT_EQ(page->GetList(0).GetRowCount(), 0);
    EXPECT_EQ(page->GetAdvisor(), nullptr);
    EXPECT_TRUE(page->GetAdvisorLines().empty());
    for (uint32_t refused : {22202u, 22203u, 22204u}) {
        page->Send(WM_COMMAND, refused, 0);
        Drain();
        EXPECT_EQ(Page(), page) << refused << " does nothing without a club";
    }
    page->Send(WM_COMMAND, CYouthScreen::kClubInformation, 0);
    Drain();
    EXPECT_EQ(g_nCurrentScreen, 9);
    // The hub is reopened because the previous command moved to screen 9.
    Open(101)->Send(WM_COMMAND, CYouthScreen::kClubTransfers, 0);
    Drain();
    EXPECT_EQ(g_nCurrentScreen, 24);
}

// Each hub command opens its own screen: 22201 to 9, 22202 to 34, 22203 to 71, 22204 to 72,
// transfers to 24. The hub is reopened for every case because each command leaves it.
TEST_F(ClubHub, EmployedTheSectionsOpenTheirPages) {
    struct Case {
        uint32_t command;
        int screen;
    };
    for (const Case c : {Case{22201, 9}, Case{22202, 34}, Case{22203, 71}, Case{22204, 72},
                         Case{CYouthScreen::kClubTransfers, 24}}) {
        Open(101)->Send(WM_COMMAND, c.command, 0);
        Drain();
        EXPECT_EQ(g_nCurrentScreen, c.screen) << c.command;
    }
}

class ClubInformation : public ClubHub {
protected:
    std::string At(int x, int y) {
        CXStatic* l = Page()->FindLabel(x, y);
        return l ? l->GetText() : "<none>";
    }
    CYouthScreen* OpenOn(CClub* club) {
        // Opens screen 9 with a callback that sets the shown club on the page.
        return OpenAs<CYouthScreen>(9, [club](CYouthScreen& page) { page.SetShownClub(club); });
    }
};

// Gates is the mode on opening: 23137 is ticked and 23138 is not. The highest gate's figure
// appears at (305, 308) and its opponent with the date at (86, 342).
TEST_F(ClubInformation, ShowsTheFactsAndGatesOfTheShownClub) {
    Club().Records().AddGate(23456, "Port Ellis", "3 Sep 1999");
    CYouthScreen* page = Open(9);
    EXPECT_EQ(page->GetShownClub(), &Club());
    EXPECT_EQ(At(30, 61), "Harwick Albion");
    EXPECT_EQ(At(305, 160), "1890");
    EXPECT_EQ(At(260, 194), Club().GetStadiumName());
    EXPECT_EQ(At(181, 228), std::to_string(Club().GetStadiumCapacity()));
    EXPECT_EQ(At(460, 228), Club().FormatTicketPrice(true));
    EXPECT_EQ(At(86, 277), "Record Gates");
    EXPECT_EQ(At(86, 310), "Highest Gate");
    EXPECT_EQ(At(305, 308), "23456");
    EXPECT_EQ(At(86, 342), "Port Ellis (3 Sep 1999)");
    EXPECT_TRUE(page->FindButton(23137)->IsTicked());
    EXPECT_FALSE(page->FindButton(23138)->IsTicked());
    EXPECT_TRUE(Page()->IsPicturePresent(kSlotKit)) << "the club's kit in the corner";
    Save("club-information-gates");
}

// The cases step through results, transfers and back to gates on one page. With no records, each
// value label reads "-" and each detail line is empty, and exactly the pressed mode button is
// ticked.
TEST_F(ClubInformation, EachModeHasItsLabelsAndAClubWithoutRecordsShowsDashes) {
    struct Case {
        uint32_t command;
        const char* heading;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{23138, "Record Results", "Biggest Victory", "Biggest Defeat"},
                          {23139, "Record Transfers", "Record Paid", "Record Received"},
                          {23137, "Record Gates", "Highest Gate", "Lowest Gate"}};
    CYouthScreen* page = Open(9);
    for (const Case& c : cases) {
        page->Send(WM_COMMAND, c.command, 0);
        EXPECT_EQ(At(86, 277), c.heading);
        EXPECT_EQ(At(86, 310), c.first);
        EXPECT_EQ(At(86, 378), c.second);
        EXPECT_EQ(At(305, 308), "-");
        EXPECT_EQ(At(305, 376), "-");
        EXPECT_EQ(At(86, 342), "");
        EXPECT_EQ(At(86, 410), "");
        for (uint32_t b : {23137u, 23138u, 23139u}) EXPECT_EQ(page->FindButton(b)->IsTicked(), b == c.command);
    }
}

TEST_F(ClubInformation, ResultsShowTheBiggestVictoryAndTheHeaviestDefeatWithTheirOpponentsAndDates) {
    Club().Records().AddWin(6, 0, "Old Town", "Kingsmead Park", "6 - 0", "12 Mar 1998");
    Club().Records().AddWin(3, 1, "Port Ellis", "Ellis Road", "3 - 1", "2 Feb 1999");  // no bigger: kept out
    Club().Records().AddDefeat(1, 5, "Port Ellis", "Ellis Road", "1 - 5", "9 Oct 1997");
    CYouthScreen* page = Open(9);
    page->Send(WM_COMMAND, 23138, 0);
    EXPECT_EQ(At(86, 277), "Record Results");
    // 6 - 0 stays the biggest victory: the later 3 - 1 wins by two goals against six, so it does
    // not replace the record.
    EXPECT_EQ(At(305, 308), "6 - 0");
    EXPECT_EQ(At(86, 342), "Old Town (12 Mar 1998)");
    EXPECT_EQ(At(305, 376), "1 - 5");
    EXPECT_EQ(At(86, 410), "Port Ellis (9 Oct 1997)");
    Save("club-information-results");
}

TEST_F(ClubInformation, RecordFeesAreInTheUsersMoneyAndTheModeStartsAtGatesEachTime) {
    Club().Records().SetTransferPaid("A.Striker", "Port Ellis", 1500000.0, "1 Jul 1999");
    Club().Records().SetTransferReceived("B.Winger", "Old Town", 2250000.0, "30 Aug 1999");
    CYouthScreen* page = Open(9);
    page->Send(WM_COMMAND, 23139, 0);
    std::string money;
    // The expected fee comes from the country's own FormatMoney for 1,500,000, so the check does
    // not hard-code a money format.
    Club().GetCountry()->FormatMoney(money, 1500000.0);
    EXPECT_EQ(At(305, 308), money);
    EXPECT_EQ(At(86, 342), "A.Striker - Port Ellis (1 Jul 1999)");
    Save("club-information-transfers");
    // The record mode lives on the class, not the page: transfers leaves it at 2, and opening
    // screen 9 again resets it to 0 (gates).
    EXPECT_EQ(CYouthScreen::GetRecordMode(), 2);
    Open(9);
    EXPECT_EQ(CYouthScreen::GetRecordMode(), 0);
    EXPECT_EQ(At(86, 277), "Record Gates");
}

// Port Ellis's country is remade from a record of its own with a dollar at
// one and a half times the base rate, dots between thousands; the user's country keeps the
// pound. While employed every fee shows in the pound; out of work there is
// no user's country and a club's fee shows in its own money.
TEST_F(ClubInformation, OutOfWorkAClubsRecordFeesAreInItsOwnMoney) {
    // Adds currency 1, the dollar that Port Ellis's rebuilt country uses below.
    world.GetCurrencyList().Add(std::make_unique<CCurrency>(1, "$", 0, 1, 1.5, 1));
    const int other = PortEllis().GetCountryIndex();
    ASSERT_NE(other, Club().GetCountryIndex());
    CountryRecord r;
    r.id = uint8_t(other);
    r.name = "Country " + std::to_string(other);
    r.currency = 1;
    // The country at Port Ellis's index is detached and a new country built from the record
    // (currency 1) is inserted at the same index. Port Ellis's country index therefore now
    // resolves to a dollar country, as the next assert confirms.
    world.GetCountryList().Detach(other);
    world.GetCountryList().InsertAt(other, std::make_unique<CCountry>(r));
    ASSERT_EQ(PortEllis().GetCountry()->GetCurrency(), 1);
    // One transfer is recorded from both sides: Port Ellis paid the fee and the user's club
    // received it.
    PortEllis().Records().SetTransferPaid("C.Keeper", "Harwick Albion", 1500000.0, "2 Jan 2000");
    Club().Records().SetTransferReceived("C.Keeper", "Port Ellis", 1500000.0, "2 Jan 2000");
    struct Case {
        bool employed;
        CClub* shown;
        const char* fee;
    };
    // Employed, every fee shows in the user's money as 1,500t. Out of work, Port Ellis's fee is
    // converted: 1,500,000 × 1.5 = 2,250,000, shown as "$2.250t" with a dot between thousands. The
    // pound byte is written as a separate literal because a hex escape would otherwise swallow the
    // following digit 1.
    const Case cases[] = {{true, &PortEllis(), "\xA3" "1,500t"},
                          {true, &Club(), "\xA3" "1,500t"},
                          {false, &PortEllis(), "$2.250t"},
                          {false, &Club(), "\xA3" "1,500t"}};
    for (const Case& c : cases) {
        // Cases run in order, so the first two are employed and the last two out of work. The
        // assert confirms the state before each page opens.
        if (!c.employed) SackUser();
        ASSERT_EQ(User().IsEmployed(), c.employed);
        CYouthScreen* page = Open(9);
        // The shown club is chosen the way the tree reports it: a club-kind notice at level 3
        // whose data is the club pointer.
        TreeNotice item;
        item.kind = kContextClub;
        item.level = 3;
        item.data = reinterpret_cast<uintptr_t>(c.shown);
        page->OnTreeSelect(&item);
        ASSERT_EQ(page->GetShownClub(), c.shown);
        page->Send(WM_COMMAND, 23139, 0);
        // Port Ellis's record is a fee paid, so it shows in the upper row (y 308). The user's club
        // received its fee, so that shows in the lower row (y 376). The other row reads "-".
        const bool paid = c.shown == &PortEllis();
        EXPECT_EQ(At(305, paid ? 308 : 376), c.fee)
            << c.shown->GetName() << (c.employed ? " shown by a manager at work" : " shown out of work");
        EXPECT_EQ(At(305, paid ? 376 : 308), "-");
    }
}

// Old Town's year shows as "UNKNOWN", the text that string 19999 holds according to
// EveryTextAndHelpTopicOfThePagesExists.
TEST_F(ClubInformation, YearZeroReadsUnknown) {
    OpenOn(&OldTown());
    EXPECT_EQ(At(30, 61), "Old Town");
    EXPECT_EQ(At(305, 160), "UNKNOWN");
}

// Pressing a record-mode button refills the page but keeps the club chosen in the tree, and the
// global tree selection holds that club's pointer. A notice of kind 1 leaves the shown club
// unchanged.
TEST_F(ClubInformation, AClubChosenInTheTreeFillsThePageAndARecordButtonKeepsIt) {
    CYouthScreen* page = Open(9);
    TreeNotice item;
    item.kind = kContextClub;
    item.level = 3;
    item.data = reinterpret_cast<uintptr_t>(&PortEllis());
    page->OnTreeSelect(&item);
    EXPECT_EQ(page->GetShownClub(), &PortEllis());
    EXPECT_EQ(At(30, 61), "Port Ellis");
    page->Send(WM_COMMAND, 23138, 0);
    EXPECT_EQ(At(30, 61), "Port Ellis");
    EXPECT_EQ(g_nTreeSelectionData, reinterpret_cast<uintptr_t>(&PortEllis()));
    TreeNotice country;
    country.kind = 1;
    country.data = 7;
    page->OnTreeSelect(&country);
    EXPECT_EQ(page->GetShownClub(), &PortEllis()) << "a world or continent item is ignored";
}

// After moving to the hub, GoBack(1) rebuilds screen 9 still showing Port Ellis rather than the
// user's club.
TEST_F(ClubInformation, BackReopensThePageOnTheClubItShowed) {
    CYouthScreen* page = Open(9);
    TreeNotice item;
    item.kind = kContextClub;
    item.data = reinterpret_cast<uintptr_t>(&PortEllis());
    page->OnTreeSelect(&item);
    Open(101);
    ASSERT_TRUE(manager.GoBack(1));
    Drain();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetPage(), 9);
    EXPECT_EQ(Page()->GetShownClub(), &PortEllis());
    EXPECT_EQ(At(30, 61), "Port Ellis");
}

// Once sacked there is no shown club: the labels read "-", all three record buttons are greyed and
// no kit picture is drawn.
TEST_F(ClubInformation, WithoutAClubThePageShowsDashesAndGreysTheRecords) {
    SackUser();
    CYouthScreen* page = Open(9);
    EXPECT_EQ(page->GetShownClub(), nullptr);
    EXPECT_EQ(At(260, 125), "-");
    EXPECT_EQ(At(305, 308), "-");
    for (uint32_t b : {23137u, 23138u, 23139u}) EXPECT_TRUE(page->FindButton(b)->IsGreyed());
    EXPECT_FALSE(page->IsPicturePresent(kSlotKit));
}

// With no honours the "No Data Available" label shows and the list is hidden. The page is opened
// again after two honours are added, and then the list shows instead.
TEST_F(ClubInformation, HonoursListTheTrophiesOrSayNoDataAvailable) {
    CYouthScreen* page = Open(71);
    ASSERT_NE(page->GetHonoursList(), nullptr);
    ASSERT_NE(page->GetNoHonoursLabel(), nullptr);
    EXPECT_EQ(page->GetNoHonoursLabel()->GetText(), "No Data Available");
    EXPECT_TRUE(page->GetNoHonoursLabel()->IsVisible());
    EXPECT_FALSE(page->GetHonoursList()->IsVisible());
    EXPECT_EQ(At(30, 61), "Harwick Albion");
    Club().Trophies().AddWinnerHonour("First League", "", "1998/99", 1, 0);
    Club().Trophies().AddRunnerUpHonour("Association Cup", "", "1996/97", 2, 1);
    page = Open(71);
    ASSERT_EQ(page->GetHonoursList()->GetRowCount(), 2);
    EXPECT_EQ(std::string(page->GetHonoursList()->GetItemText(0, 2)), "1998/99") << "a title won";
    // A title's season sits in column 2 and a lost final's in column 3, with column 2 left empty
    // for the runner-up.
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
    // Single ids are listed here and inclusive ranges are expanded below. For example {33027,
    // 33047} adds 21 ids, and each one must load a non-empty string.
    std::vector<uint32_t> ids = {21602, 22201, 22202, 22203, 22204, 23324, 23137, 23138, 23139, 19999, 33140, 33141,
                                 33321, 33322, 32860, 19998, 21505, 29184, 29021, 21604, 21714, 29008, 29009, 32911,
                                 100, 101, 32914, 32915, 33163, 33167, 33170, 33171, 33176, 34423, 34434, 768, 334,
                                 32909, 1003, 425, 835, 379, 748, 945, 483, 484, 401, 23376, 23377};
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {33027, 33047}, {33052, 33076}, {33120, 33127}, {33229, 33241}, {33243, 33254}, {23332, 23336}, {23386, 23400}, {23403, 23413},
        {23415, 23428}, {20000, 20005}, {29190, 29194}, {23320, 23325}, {32924, 32926}, {33148, 33155},
        {33296, 33299}, {34504, 34509}, {32916, 32919}, {995, 999},     {381, 394},     {33158, 33162},
        {33164, 33166}, {33168, 33169}, {33172, 33175}, {34424, 34433}, {34435, 34438}};
    for (const auto& [first, last] : ranges)
        for (uint32_t id = first; id <= last; ++id) ids.push_back(id);
    for (uint32_t id : ids) EXPECT_FALSE(platform::LoadString(id).empty()) << "string " << id;
    // Strings 33234 and 33235 must load identical text.
    EXPECT_EQ(platform::LoadString(33234), platform::LoadString(33235));
    EXPECT_EQ(platform::LoadString(19999), "UNKNOWN");
    // Each listed help context must resolve to a topic other than the one returned for context 1,
    // and that topic's text must not be empty.
    for (int context : {102, 10, 72, 35, 110, 73, 104, 8, 22, 26, 39, 29, 34, 114}) {
        const HelpTopic& topic = HelpTopicFor(context);
        EXPECT_NE(&topic, &HelpTopicFor(1)) << "help context " << context;
        EXPECT_FALSE(topic.text.empty()) << "help context " << context;
    }
}

// The rating is set on the manager the club points to, and it reads back through the user. User
// slot 3 has no manager and reads 0.0.
TEST_F(ClubPages, TheUsersManagerRatingIsHisManagersRating) {
    world.GetManagerList().GetAt(Club().GetManager())->m_Rating = 63.5;
    EXPECT_DOUBLE_EQ(User().GetManagerRating(), 63.5);
    EXPECT_DOUBLE_EQ(world.GetUserList().GetAt(3)->GetManagerRating(), 0.0) << "a slot without a manager";
}

}  // namespace
}  // namespace clubpagetest

namespace clubpagetest {
namespace {

// A club whose country is active pays the whole cost: the call returns 250,000, the balance drops
// by that amount, and the week's figure under row 15 records it. A club in an inactive country
// pays nothing, so the call returns 0 and its balance is unchanged.
TEST_F(ClubPages, BuildingWorkIsPaidInBaseMoneyAndBookedOnlyForAFollowedClub) {
    ASSERT_TRUE(Club().IsCountryActive());
    const double before = Club().GetBankBalance();
    EXPECT_DOUBLE_EQ(Club().PayBuildingCost(250000.0), 250000.0);
    EXPECT_DOUBLE_EQ(Club().GetBankBalance(), before - 250000.0);
    EXPECT_DOUBLE_EQ(Club().GetAccounts()->GetWeekFigure(15), 250000.0) << "under \"Building work\"";
    CClub& abroad = PortEllis();
    ASSERT_FALSE(abroad.IsCountryActive());
    const double kept = abroad.GetBankBalance();
    EXPECT_DOUBLE_EQ(abroad.PayBuildingCost(250000.0), 0.0);
    EXPECT_DOUBLE_EQ(abroad.GetBankBalance(), kept);
}

// Both request weeks start as kNoRequest and keep set values until StartNewSeason, which resets
// both.
TEST_F(ClubPages, FundsRequestWeeksStartAsNoneAndANewSeasonForgetsThem) {
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), CClub::kNoRequest);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), CClub::kNoRequest);
    Club().SetLastFundsRequestWeek(12);
    Club().SetLastGrantedRequestWeek(9);
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), 12);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), 9);
    Club().StartNewSeason();
    EXPECT_EQ(Club().GetLastFundsRequestWeek(), CClub::kNoRequest);
    EXPECT_EQ(Club().GetLastGrantedRequestWeek(), CClub::kNoRequest);
}

}  // namespace
}  // namespace clubpagetest
