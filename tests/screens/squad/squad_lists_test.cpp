// The squad section's list pages: the physio's injury list (page 36) and the
// youth squad beside the country's available youths (page 40).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squad_fixture.h"
#include "shell/screentables.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/popularity.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "support/label_ink.h"
#include "ui/listcontrol.h"
#include "ui/xbutton.h"
#include "ui/xstatic.h"

namespace squadtest {
namespace {

// Hurt injures a player and writes the time left, cast to uint8_t, with a fixed kind. Tests then
// read the list cells and the report back from this same injury.
class PhysioPage : public SquadPages {
protected:
    CInjury& Hurt(uint16_t id, int timeLeft) {
        Injure(id);
        CInjury& in = *world.GetInjuryList().GetAt(world.GetPlayer(id)->m_Injury);
        in.m_TimeLeft = static_cast<uint8_t>(timeLeft);
        in.m_Kind = 3;
        return in;
    }
};

// With one fit player the physio page shows only the "No Injuries" label, at x 0. The list is
// hidden and the report is empty.
TEST_F(PhysioPage, NobodyInjuredShowsOnlyTheNoInjuriesLine) {
    Sign(CSoccerPlayer::kDefender, "Fit");
    CSquadScreen* page = Open(CSquadScreen::kPhysioPage);
    ASSERT_NE(page->GetNoInjuriesLabel(), nullptr);
    EXPECT_TRUE(page->GetNoInjuriesLabel()->IsVisible());
    EXPECT_EQ(page->GetNoInjuriesLabel()->GetText(), "No Injuries");
    EXPECT_EQ(page->GetNoInjuriesLabel()->WindowRect().left, 0);
    EXPECT_FALSE(page->GetInjuryList()->IsVisible());
    EXPECT_EQ(page->GetInjuryReport()->GetText(), "");
    EXPECT_EQ(page->GetInjuryReport()->WindowRect(), Rect::XYWH(26, 338, 550, 100));
}

// Slot order is keeper, fit defender, striker, then a quiet midfielder. The striker is hurt before
// the keeper, yet the keeper's row comes first. The midfielder's injury has m_ShownInLists 0, so
// he gets no row, leaving 2.
TEST_F(PhysioPage, ListsTheReportedInjuriesInSlotOrderAndReportsOnAClick) {
    const uint16_t a = Sign(CSoccerPlayer::kGoalkeeper, "Keeper");
    Sign(CSoccerPlayer::kDefender, "Fit");
    const uint16_t c = Sign(CSoccerPlayer::kAttacker, "Striker");
    const uint16_t hidden = Sign(CSoccerPlayer::kMidfielder, "Quiet");
    Hurt(c, 6);
    Hurt(a, 2);
    Hurt(hidden, 4).m_ShownInLists = 0;
    CSquadScreen* page = Open(CSquadScreen::kPhysioPage);
    CListControl& list = *page->GetInjuryList();
    EXPECT_TRUE(list.IsVisible());
    EXPECT_FALSE(page->GetNoInjuriesLabel()->IsVisible());
    ASSERT_EQ(list.GetRowCount(), 2);
    const CInjury& in = *world.GetPlayer(a)->GetInjury();
    // The columns are the name, the capitalised injury name, the total time and the time left.
    // Each is compared with the injury's own texts.
    EXPECT_EQ(list.GetItemText(0, 0), world.GetPlayer(a)->GetName());
    EXPECT_EQ(list.GetItemText(0, 1), in.GetNameCapitalised());
    EXPECT_EQ(list.GetItemText(0, 2), in.GetTotalTimeText());
    EXPECT_EQ(list.GetItemText(0, 3), in.GetTimeText());
    EXPECT_EQ(list.GetItemText(1, 0), world.GetPlayer(c)->GetName());
    // The first cell takes the list colour of the keeper's position.
    EXPECT_EQ(list.GetCell(0, 0)->colour, world.GetListColour(CSoccerPlayer::kGoalkeeper));
    Save("physio");

    // Beside the rows with nothing selected the report stays as it is.
    Click(300, 118 + 23 + 23 * 3);
    EXPECT_EQ(page->GetInjuryReport()->GetText(), "");
    // y 118 + 23 + 23 + 10 is 10 pixels into row 1, the striker.
    Click(60, 118 + 23 + 23 + 10);
    const CPlayer& striker = *world.GetPlayer(c);
    EXPECT_EQ(page->GetInjuryReport()->GetText(), striker.GetName() + " " + striker.GetInjury()->GetStatusText());
    // The report is a sentence or two longer than the panel is wide: it
    // runs on to further lines, none of its words past the panel's edge.
    CXStatic& report = *page->GetInjuryReport();
    // The wrap check means something only if the report measures wider than its box.
    ASSERT_GT(report.GetTextExtent().cx, report.WindowRect().Width()) << "a report that fits one line shows nothing";
    const Rect box = report.WindowRect();
    int outside = 0;
    // LabelInk gives the points the label's text inks. Any point outside the box counts, with one
    // pixel of slack above the top and the bottom row allowed.
    for (const Point p : testsupport::LabelInk(report, false))
        outside += !(p.x >= box.left && p.x < box.right && p.y >= box.top - 1 && p.y <= box.bottom);
    EXPECT_EQ(outside, 0) << report.GetText();
}

// A double click on an injury row reports on him as a click does; the page
// opens nothing.
TEST_F(PhysioPage, ADoubleClickOnAnInjuryRowReportsAndStays) {
    // A double click reports just as a single click does. The current page and screen id stay the
    // physio's.
    const uint16_t a = Sign(CSoccerPlayer::kGoalkeeper, "Keeper");
    Hurt(a, 2);
    CSquadScreen* page = Open(CSquadScreen::kPhysioPage);
    CListControl& list = *page->GetInjuryList();
    const Point row = OnListRow(list, 0);
    ASSERT_GE(row.y, 0);
    Click(row.x, row.y, true);
    EXPECT_EQ(manager.GetCurrentPage(), page);
    EXPECT_EQ(g_nScreenId, CSquadScreen::kPhysioPage);
    const CPlayer& keeper = *world.GetPlayer(a);
    EXPECT_EQ(page->GetInjuryReport()->GetText(), keeper.GetName() + " " + keeper.GetInjury()->GetStatusText());
}

// The club's kit stays in sight beside the title lines: no control of the
// physio's or the youth squad's page lies over its corner.
TEST_F(SquadPages, TheListPagesLeaveTheClubKitUncovered) {
    // On both list pages the kit picture must be loaded. Every visible child must miss the kit
    // slot's rectangle, and exactly two visible children stand at the title places, left 30 with
    // top 22 or 61.
    Sign(CSoccerPlayer::kDefender, "Fit");
    for (const int screen : {CSquadScreen::kPhysioPage, CSquadScreen::kYouthPage}) {
        SCOPED_TRACE(screen);
        CSquadScreen* page = Open(screen);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->GetPictureSurface(kSlotKit), nullptr);
        const Rect kit = PictureSlotRect(kSlotKit);
        int titles = 0;
        for (const platform::win::Window* w : page->Children()) {
            if (!w->IsVisible()) continue;
            const Rect r = w->WindowRect();
            // The bool adds 1 for each visible child at one of the two title places.
            titles += r.left == 30 && (r.top == 22 || r.top == 61);
            EXPECT_TRUE(r.Intersect(kit).IsEmpty()) << "a control at " << r.left << "," << r.top << " over the kit";
        }
        EXPECT_EQ(titles, 2);
    }
}

// The title definition that many pages share ends short of the club's kit,
// and every title it is given, on any page, fits in it whole.
TEST_F(SquadPages, EveryTitleOfTheSharedTitleDefinitionFitsShortOfTheKit) {
    namespace st = screentables;
    // The physio title at (30, 22) must be exactly the definition's width, and that width must end
    // at or before the kit's left edge.
    constexpr int kTitleDefinition = 119;
    const st::TextDefinition* d = st::FindText(kTitleDefinition);
    ASSERT_NE(d, nullptr);
    CSquadScreen* page = Open(CSquadScreen::kPhysioPage);
    ASSERT_NE(page, nullptr);
    CXStatic* title = nullptr;
    for (platform::win::Window* w : page->Children())
        if (auto* label = dynamic_cast<CXStatic*>(w); label && label->WindowRect().left == 30 && label->WindowRect().top == 22)
            title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->WindowRect().Width(), d->width);
    EXPECT_LE(30 + d->width, PictureSlotRect(kSlotKit).left);

    std::vector<std::string> texts;
    // Collects every screen-table control using this definition whose low three flag bits equal 1,
    // with its string loaded. More than 40 are expected. Each is then set on the title and must
    // measure no wider than the definition.
    for (int i = 0; i < st::kControlCount; ++i) {
        const st::ControlRow& row = st::kControls[i];
        if (row.definition == kTitleDefinition && (row.flags & 0x7) == 0x1)
            texts.push_back(platform::LoadString(static_cast<unsigned>(row.stringId)));
    }
    EXPECT_GT(texts.size(), 40u);
    for (const std::string& text : texts) {
        title->SetText(text);
        EXPECT_LE(title->GetTextExtent().cx, d->width) << text;
    }
}

// A club name too long for the title line ends with "." short of the kit.
TEST_F(SquadPages, ALongClubNameEndsWithADotShortOfTheKit) {
    // A club name with UTF-8 escaped letters, longer than the title line can hold.
    Club().SetName("Vestmannaeyjar \xC3\x8D\xC3\xBE\xC3\xB3ttabandalag Reserves");
    for (const int screen : {CSquadScreen::kPhysioPage, CSquadScreen::kYouthPage}) {
        SCOPED_TRACE(screen);
        CSquadScreen* page = Open(screen);
        CXStatic* name = nullptr;
        // The name label is the child at (30, 61). Its text must end with '.', start with the
        // name's first word, fit its own width, and end left of the kit.
        for (platform::win::Window* w : page->Children())
            if (auto* label = dynamic_cast<CXStatic*>(w); label && label->WindowRect().left == 30 && label->WindowRect().top == 61)
                name = label;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetText().back(), '.') << name->GetText();
        // rfind with position 0 is a starts-with test: it returns 0 only when the text begins with
        // the prefix.
        EXPECT_EQ(name->GetText().rfind("Vestmannaeyjar ", 0), 0u) << name->GetText();
        EXPECT_LE(name->GetTextExtent().cx, name->WindowRect().Width());
        EXPECT_LE(name->WindowRect().right, PictureSlotRect(kSlotKit).left);
    }
}

class YouthPage : public SquadPages {
protected:
    // Squad and market are filled before any page opens. The squad starts empty, so five added
    // youths give five rows, and their surnames run Youth1 to Youth5.
    void SetUp() override {
        SquadPages::SetUp();
        CCountry& country = *Club().GetCountry();
        ASSERT_NE(country.GetYouthMarket(), nullptr);
        country.AddDivision(0);
        // The same popularity row from the fixture's table feeds both the market updates and the
        // squad youths.
        const CPopularity& row = *table->GetAt(1);
        // Each update may add market youths. The cap of 40 ends the loop in the assertion below if
        // the market never reaches 5.
        for (int i = 0; i < 40 && country.GetYouthMarket()->GetSize() < 5; ++i)
            country.GetYouthMarket()->Update(country, row, 0, 10);
        ASSERT_GE(country.GetYouthMarket()->GetSize(), 5);
        // Defender, attacker, defender, keeper, defender: squad indices 0, 2 and 4 are defenders,
        // so the defenders filter shows 3 rows.
        for (int pos : {CSoccerPlayer::kDefender, CSoccerPlayer::kAttacker, CSoccerPlayer::kDefender,
                        CSoccerPlayer::kGoalkeeper, CSoccerPlayer::kDefender}) {
            Club().Youths().AddRandomYouth(country, row, pos);
            CYouth& y = *Club().Youths().GetAt(Club().Youths().GetSize() - 1);
            // The position is also set on the youth's football data, so the filter counts are
            // exactly as listed.
            y.m_Football.SetPosition(pos, false);
            y.m_Person.SetSurname("Youth" + std::to_string(Club().Youths().GetSize()));
        }
    }
    CAvailableYouthList& Market() { return *Club().GetCountry()->GetYouthMarket(); }
    // A click the list passes back on a row (its place in the displayed order).
    void ClickRow(CListControl& list, int row) {
        ASSERT_TRUE(list.SetSelection(row));
        list.ClearSelected();
        list.AddSelected(row);
        Page()->OnListClick(&list, row, 0);
    }
    // The row a click chose, -1 for none.
    static int Chosen(const CListControl& list) { return list.GetSelectedCount() > 0 ? list.GetSelected(0) : -1; }
    void MovePointer(Point p) {
        // Converts page coordinates to the main window's client coordinates, then runs 100 ms of
        // virtual time so the move's hover handling happens.
        backend->MoveTo(main.ScreenToClient(Page()->ClientToScreen(p)), 30);
        testsupport::RunVirtualTime(*backend, main, 100);
    }
    // Integer midpoint: a rectangle from x 303 to 423 has its middle at 363.
    static Point Middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
};

TEST_F(YouthPage, StartsWithEveryYouthShownAndBothButtonsDisabled) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    // -1 means every position. Its button is ticked and the position buttons 0 to 3 are not. With
    // nothing chosen both action buttons are disabled and the second one reads "Hire Player".
    EXPECT_EQ(page->GetYouthFilter(), -1);
    EXPECT_EQ(page->GetAvailableFilter(), -1);
    EXPECT_TRUE(page->GetFilterButton(-1)->IsTicked());
    for (int p = 0; p <= 3; ++p) EXPECT_FALSE(page->GetFilterButton(p)->IsTicked());
    EXPECT_FALSE(page->GetOfferButton()->IsEnabled());
    EXPECT_FALSE(page->GetSackHireButton()->IsEnabled());
    EXPECT_EQ(page->GetSackHireButton()->Text(), "Hire Player");
    EXPECT_EQ(page->GetCurrentYouthList()->GetRowCount(), 5);
    EXPECT_EQ(page->GetAvailableYouthList()->GetRowCount(), Market().GetSize());
    EXPECT_EQ(page->GetCurrentYouthList()->WindowRect(), Rect::XYWH(90, 118, 491, 156));
    EXPECT_EQ(page->GetAvailableYouthList()->WindowRect(), Rect::XYWH(28, 287, 550, 110));
    Save("youth-squad");
}

// The two push buttons write their captions in their middle, clear of the
// frame on both sides.
TEST_F(YouthPage, TheButtonsCentreTheirCaptions) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    for (CXButton* b : {page->GetOfferButton(), page->GetSackHireButton()}) {
        SCOPED_TRACE(b->Text());
        const Rect r = b->WindowRect();
        Point origin;
        Picture* pic = page->PaintPicture(&origin);
        ASSERT_NE(pic, nullptr);
        // The caption's light, colourless pixels.
        int first = r.right, last = r.left - 1;
        for (int y = r.top + 4; y < r.bottom - 4; ++y)
            for (int x = r.left + 4; x < r.right - 4; ++x) {
                const platform::gfx::Pixel p = pic->Get(origin.x + x, origin.y + y);
                const int red = platform::gfx::PixelR(p), green = platform::gfx::PixelG(p),
                          blue = platform::gfx::PixelB(p);
                // Caption pixels are light grey: red above 100, with each neighbouring pair of
                // channels within 24. The scan stays 4 pixels inside the frame.
                if (red > 100 && std::abs(red - green) < 24 && std::abs(green - blue) < 24) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        ASSERT_LT(first, last) << "a caption drawn";
        // The caption must start at least 8 in from the left. Its left and right margins must
        // agree within 4: first at left + 20 with last 22 short of the right passes.
        EXPECT_GE(first - r.left, 8);
        EXPECT_NEAR(first - r.left, r.right - 1 - last, 4);
    }
}

// A double click on a youth opens his page: mode 3 for one of the club's,
// mode 4 for one of the country's.
TEST_F(YouthPage, ADoubleClickOpensTheYouthsPage) {
    for (const bool current : {true, false}) {
        SCOPED_TRACE(current ? "the club's youth" : "an available youth");
        CSquadScreen* page = Open(CSquadScreen::kYouthPage);
        CListControl& list = current ? *page->GetCurrentYouthList() : *page->GetAvailableYouthList();
        const Point row = OnListRow(list, 1);
        ASSERT_GE(row.y, 0);
        // Row 1's item data is the person pointer. The person page must receive it as its subject,
        // with mode 3 for the club's youth and 4 for the market's.
        const uintptr_t shown = list.GetItemData(1);
        ASSERT_NE(shown, 0u);
        Click(row.x, row.y, true);
        auto* person = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage());
        ASSERT_NE(person, nullptr) << "the person page opened";
        EXPECT_EQ(g_nScreenId, 60);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(person->m_pSubject), shown);
        EXPECT_EQ(person->m_nSubjectKind, current ? 3 : 4);
    }
}

TEST_F(YouthPage, AFilterRefillsTheCurrentListAndResetsTheButtons) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    // Choosing a row first enables Sack/Hire, so the test sees the filter disable it again.
    ClickRow(*page->GetCurrentYouthList(), 0);
    ASSERT_TRUE(page->GetSackHireButton()->IsEnabled());
    // The click lands in the middle of the "Defenders" button. Three squad youths are defenders,
    // so three rows remain.
    Click(24 + 32, 181 + 15);  // "Defenders"
    EXPECT_EQ(page->GetYouthFilter(), CSoccerPlayer::kDefender);
    EXPECT_EQ(page->GetCurrentYouthList()->GetRowCount(), 3);
    EXPECT_TRUE(page->GetFilterButton(CSoccerPlayer::kDefender)->IsTicked());
    EXPECT_FALSE(page->GetFilterButton(-1)->IsTicked());
    EXPECT_FALSE(page->GetOfferButton()->IsEnabled());
    EXPECT_FALSE(page->GetSackHireButton()->IsEnabled());
    EXPECT_EQ(page->GetSackHireButton()->Text(), "Hire Player");
}

TEST_F(YouthPage, ListClicksKeepTheButtonsInStepWithTheSelection) {
    struct Case {
        const char* what;
        bool current;  // a row of the Current Youth List, else of the Available
        int youths;    // in the club's squad
        bool offer, sackHire;
        const char* text;
        int currentSel, availableSel;  // -1 none, 0 the row clicked
    };
    // The cases run in order on one fixture. Midfielders are added only in the third, to reach
    // twelve. With twelve, a market youth cannot be hired: the button stays disabled and the row
    // is not kept as chosen.
    const Case cases[] = {
        {"a current youth", true, 5, true, true, "Sack Player", 0, -1},
        {"an available youth with room", false, 5, false, true, "Hire Player", -1, 0},
        {"an available youth with twelve", false, 12, false, false, "Hire Player", -1, -1},
    };
    for (const Case& c : cases) {
        while (Club().Youths().GetSize() < c.youths)
            Club().Youths().AddRandomYouth(*Club().GetCountry(), *table->GetAt(1), CSoccerPlayer::kMidfielder);
        CSquadScreen* page = Open(CSquadScreen::kYouthPage);
        CListControl& other = c.current ? *page->GetAvailableYouthList() : *page->GetCurrentYouthList();
        // A row of the other list is chosen before the click, to show that a click in one list
        // clears the other list's choice.
        other.SetSelection(1);
        other.AddSelected(1);
        ClickRow(c.current ? *page->GetCurrentYouthList() : *page->GetAvailableYouthList(), 0);
        EXPECT_EQ(page->GetOfferButton()->IsEnabled(), c.offer) << c.what;
        EXPECT_EQ(page->GetSackHireButton()->IsEnabled(), c.sackHire) << c.what;
        EXPECT_EQ(page->GetSackHireButton()->Text(), c.text) << c.what;
        std::string tip;
        // The tooltip of the Sack/Hire hot spot must read the same as the button's caption.
        page->GetToolTipText(page->HotSpotFromId(CSquadScreen::kSackHire), tip);
        EXPECT_EQ(tip, c.text) << c.what;
        EXPECT_EQ(Chosen(*page->GetCurrentYouthList()), c.currentSel) << c.what;
        EXPECT_EQ(Chosen(*page->GetAvailableYouthList()), c.availableSel) << c.what;
    }
}

TEST_F(YouthPage, OfferContractAsksFirstForAYouth) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    // With nothing chosen, the offer asks message 48082 and changes neither the squad nor the
    // screen.
    page->OnOfferContract();
    ASSERT_EQ(port.Boxes().size(), 1u);
    EXPECT_EQ(port.Boxes()[0].stringId, 48082u);
    EXPECT_EQ(Club().Youths().GetSize(), 5);
    EXPECT_EQ(g_nCurrentScreen, CSquadScreen::kYouthPage);

    ClickRow(*page->GetCurrentYouthList(), 0);
    const CYouth& first = *reinterpret_cast<const CYouth*>(page->GetCurrentYouthList()->GetItemData(0));
    // The youth is chosen and the answer is No. The question names him and his position's string,
    // and the box carries his person.
    port.AnswerNext(IDNO);
    page->OnOfferContract();
    ASSERT_EQ(port.Boxes().size(), 2u);
    EXPECT_EQ(port.Boxes()[1].text, platform::FormatMessageId(48083, {first.GetName(),
                                                                      platform::LoadString(21 + first.m_Football.GetPosition())}));
    EXPECT_EQ(port.Boxes()[1].person, &first.m_Person);
}

TEST_F(YouthPage, SackAndHireByButtonAskThenChangeTheSquadAndTheMarket) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    CListControl& current = *page->GetCurrentYouthList();
    ClickRow(current, 1);
    // Item data 2 of a row is the youth's index in the club's squad, which is what the sack
    // removes and what the history is told.
    const int index = static_cast<int>(current.GetItemData2(1));
    const std::string name = Club().Youths().GetAt(index)->GetName();
    port.AnswerNext(IDNO);
    page->OnSackHirePlayer();
    EXPECT_EQ(Club().Youths().GetSize(), 5) << "No keeps him";
    port.AnswerNext(IDYES);
    page->OnSackHirePlayer();
    EXPECT_EQ(port.Boxes().back().text, platform::FormatMessageId(48084, {name}));
    ASSERT_EQ(Club().Youths().GetSize(), 4);
    // The history hears which list lost whom, to drop that list's entries.
    ASSERT_EQ(port.DeletedPeople().size(), 1u);
    EXPECT_EQ(port.DeletedPeople()[0].kind, kPersonListYouths);
    EXPECT_EQ(port.DeletedPeople()[0].owner, 0);
    EXPECT_EQ(port.DeletedPeople()[0].index, index);
    EXPECT_EQ(current.GetRowCount(), 4);
    // After the sack the page refills the list with 4 rows, with none chosen and the button
    // disabled again.
    EXPECT_EQ(Chosen(current), -1);
    EXPECT_FALSE(page->GetSackHireButton()->IsEnabled());

    const int market = Market().GetSize();
    CListControl& available = *page->GetAvailableYouthList();
    ClickRow(available, 2);
    // In the market list, item data 2 is the market index. The hired youth goes to the end of the
    // squad, index 4, and the market loses him.
    const CAvailableYouth* chosen = Market().GetAt(static_cast<int>(available.GetItemData2(2)));
    const std::string hired = chosen->m_Person.GetName();
    port.AnswerNext(IDYES);
    page->OnSackHirePlayer();
    EXPECT_EQ(port.Boxes().back().text, platform::FormatMessageId(48085, {hired}));
    ASSERT_EQ(Club().Youths().GetSize(), 5);
    EXPECT_EQ(Club().Youths().GetAt(4)->GetName(), hired);
    EXPECT_EQ(Market().GetSize(), market - 1);
    ASSERT_EQ(port.DeletedPeople().size(), 2u);
    EXPECT_EQ(port.DeletedPeople()[1].kind, kPersonListYouthMarket);
    EXPECT_EQ(available.GetRowCount(), market - 1);
    EXPECT_EQ(page->GetSackHireButton()->Text(), "Hire Player");
}

// With the mouse: the buttons ask about the row a click chose, not the row
// the pointer crossed on its way to them (the list's hover highlight), nor
// a row of the other list it passed over.
TEST_F(YouthPage, TheButtonsActOnTheClickedRowNotTheOneThePointerCrossed) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    CListControl& current = *page->GetCurrentYouthList();
    CListControl& available = *page->GetAvailableYouthList();
    auto youthAtRow = [&](int row) {
        return Club().Youths().GetAt(static_cast<int>(current.GetItemData2(row)))->GetName();
    };
    auto pressButton = [&](CXButton* b) {
        const Point at = Middle(b->WindowRect());
        MovePointer(at);
        Click(at.x, at.y);
    };
    struct Case {
        const char* what;
        bool fromCurrent;  // the clicked row's list
        int clicked, crossedCurrent, crossedAvailable;
        bool offer;        // press "Offer Contract", else "Sack/Hire Player"
        unsigned question;  // asked on "Sack/Hire Player"
    };
    // Each case chooses a row, then moves the pointer across another row of each list before
    // pressing. The question must still name the chosen youth.
    const Case cases[] = {
        {"sack", true, 1, 3, 0, false, 48084},
        {"offer a contract", true, 2, 0, 1, true, 0},
        {"hire", false, 1, 0, 0, false, 48085},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CListControl& list = c.fromCurrent ? current : available;
        const Point row = OnListRow(list, c.clicked);
        ASSERT_GE(row.y, 0);
        MovePointer(row);
        Click(row.x, row.y);
        ASSERT_EQ(Chosen(list), c.clicked);
        MovePointer(OnListRow(current, c.crossedCurrent));
        MovePointer(OnListRow(available, c.crossedAvailable));
        const std::string name =
            c.fromCurrent ? youthAtRow(c.clicked)
                          : Market().GetAt(static_cast<int>(available.GetItemData2(c.clicked)))->m_Person.GetName();
        const size_t asked = port.Boxes().size();
        // Every question is answered No, so the squad stays at 5 and the chosen row stays chosen
        // for the next check.
        port.AnswerNext(IDNO);
        pressButton(c.offer ? page->GetOfferButton() : page->GetSackHireButton());
        ASSERT_EQ(port.Boxes().size(), asked + 1);
        const std::string& text = port.Boxes().back().text;
        // The offer names the position too; every question names the youth.
        if (!c.offer) {
            EXPECT_EQ(text, platform::FormatMessageId(c.question, {name}));
        }
        EXPECT_NE(text.find(name), std::string::npos) << text;
        EXPECT_EQ(Club().Youths().GetSize(), 5);
        EXPECT_EQ(Chosen(list), c.clicked) << "No leaves the youth chosen";
    }
}

TEST_F(YouthPage, ADropSacksTheYouthOfItsAddedPlaceWhateverTheSort) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    // Filtered to defenders and then sorted by column 0, the list's rows no longer follow the
    // order the youths were added.
    page->OnYouthFilter(CSoccerPlayer::kDefender);
    CListControl& current = *page->GetCurrentYouthList();
    current.Sort(0);
    // The second defender added is the club's youth 2.
    const std::string second = Club().Youths().GetAt(2)->GetName();
    DropInfo drop;
    drop.source = &current;
    drop.target = page->GetAvailableYouthList();
    // itemAndRow 1 is taken as the list's second entry in the order added, the defender at squad
    // index 2. The defenders are at 0, 2 and 4, and this holds however the sort placed them.
    drop.itemAndRow = 1;
    port.AnswerNext(IDYES);
    page->OnDrop(&drop);
    ASSERT_EQ(Club().Youths().GetSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(Club().Youths().GetAt(i)->GetName(), second);
    EXPECT_EQ(page->GetYouthFilter(), CSoccerPlayer::kDefender) << "the filter chosen stays";
    EXPECT_TRUE(page->GetFilterButton(CSoccerPlayer::kDefender)->IsTicked());
    // The filter stays on defenders, so after the sack two defender rows remain.
    EXPECT_EQ(current.GetRowCount(), 2);
}

TEST_F(YouthPage, ADropOntoTheSquadHiresEvenWithTwelveAndOtherPairsDoNothing) {
    // Twelve youths, the count at which the Hire button stays disabled, yet a drop from the market
    // still hires.
    while (Club().Youths().GetSize() < 12)
        Club().Youths().AddRandomYouth(*Club().GetCountry(), *table->GetAt(1), CSoccerPlayer::kMidfielder);
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    DropInfo drop;
    drop.source = page->GetCurrentYouthList();
    drop.target = page->GetCurrentYouthList();
    // A drop from the squad list onto itself asks nothing.
    page->OnDrop(&drop);
    EXPECT_TRUE(port.Boxes().empty());
    const std::string first = Market().GetAt(0)->m_Person.GetName();
    drop.source = page->GetAvailableYouthList();
    // Market entry 0 is hired and appended at squad index 12.
    drop.itemAndRow = 0;
    port.AnswerNext(IDYES);
    page->OnDrop(&drop);
    ASSERT_EQ(Club().Youths().GetSize(), 13);
    EXPECT_EQ(Club().Youths().GetAt(12)->GetName(), first);
}

// The same drops made with the mouse: a name dragged from one list to the
// other asks, and Yes sacks or hires the youth of the row picked up, also
// after the list was sorted by its heading and after the page refilled it.
TEST_F(YouthPage, AYouthDraggedByTheMouseBetweenTheListsIsSackedOrHired) {
    CSquadScreen* page = Open(CSquadScreen::kYouthPage);
    CListControl& current = *page->GetCurrentYouthList();
    CListControl& available = *page->GetAvailableYouthList();
    // Every sack drags a squad row onto market row 1's point with the real mouse path.
    const Point market = OnListRow(available, 1);
    ASSERT_GE(market.y, 0);
    auto dragYouth = [&](int row) {
        const Point from = OnListRow(current, row);
        ASSERT_GE(from.y, 0);
        Drag(from, market);
    };
    auto youthAtRow = [&](int row) {
        return Club().Youths().GetAt(static_cast<int>(current.GetItemData2(row)))->GetName();
    };

    // No: nothing changes, and the picked-up row is back in its list.
    std::string picked = youthAtRow(1);
    // No: the squad keeps all five after the drop asked.
    port.AnswerNext(IDNO);
    dragYouth(1);
    ASSERT_EQ(port.Boxes().size(), 1u) << "the drop asked";
    EXPECT_EQ(Club().Youths().GetSize(), 5);

    port.AnswerNext(IDYES);
    dragYouth(1);
    ASSERT_EQ(Club().Youths().GetSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(Club().Youths().GetAt(i)->GetName(), picked);

    // Sorted by the heading, then refilled by the page after a sack.
    const Point heading{current.WindowRect().left + 20, current.WindowRect().top + 8};
    Click(heading.x, heading.y);
    Click(heading.x, heading.y);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        picked = youthAtRow(0);
        const int before = Club().Youths().GetSize();
        port.AnswerNext(IDYES);
        dragYouth(0);
        ASSERT_EQ(Club().Youths().GetSize(), before - 1);
        for (int i = 0; i < Club().Youths().GetSize(); ++i) EXPECT_NE(Club().Youths().GetAt(i)->GetName(), picked);
    }

    // From the market onto the squad.
    const std::string hired = Market().GetAt(static_cast<int>(available.GetItemData2(0)))->m_Person.GetName();
    const int before = Club().Youths().GetSize();
    port.AnswerNext(IDYES);
    Drag(OnListRow(available, 0), OnListRow(current, 0));
    ASSERT_EQ(Club().Youths().GetSize(), before + 1);
    EXPECT_EQ(Club().Youths().GetAt(before)->GetName(), hired);
}

TEST_F(YouthPage, OutOfWorkThePhysioAndYouthPagesShowNoDataAndChangeNothing) {
    CManager& boss = *User().GetManager();
    const int club = boss.GetClubIndex();
    // SetClubIndex(-1) leaves the manager out of work. It is restored before the checks at the
    // end.
    boss.SetClubIndex(-1);
    const int youths = Club().Youths().GetSize(), market = Market().GetSize();
    for (int screen : {CSquadScreen::kPhysioPage, CSquadScreen::kYouthPage}) {
        SCOPED_TRACE(screen);
        CSquadScreen* page = Open(screen);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->ShowsNoClub());
        EXPECT_TRUE(page->ShowsNoData());
        // Clicks where Sack/Hire and Defenders stand on the youth page must ask nothing and change
        // neither the squad nor the market.
        Click(303 + 60, 410 + 14);  // where "Sack/Hire Player" stands
        Click(24 + 32, 181 + 15);   // and "Defenders"
    }
    boss.SetClubIndex(club);
    EXPECT_EQ(Club().Youths().GetSize(), youths);
    EXPECT_EQ(Market().GetSize(), market);
    EXPECT_TRUE(port.Boxes().empty());
}

}  // namespace
}  // namespace squadtest
