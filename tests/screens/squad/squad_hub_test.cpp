// The squad hub (page 100) and the section hub it is built on: the staff
// list, the advisor panel's table and fallbacks, the section buttons.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "screens/player/playerscreen.h"
#include "screens/squad/squad_fixture.h"
#include "shell/screenmanager/history.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "ui/listcontrol.h"

namespace squadtest {
namespace {

// Each test starts with the head coach, physio, youth coach and assistant hired, in that order.
// The hub's staff list therefore has four rows, and the head coach, hired first, is the advisor
// the hub opens on.
class SquadHub : public SquadPages {
protected:
    void SetUp() override {
        SquadPages::SetUp();
        HireSquadStaff();
    }
    // Finds the hired employee of a kind through the club's staff. SetUp hires one of each of the
    // four squad kinds.
    CEmployee* Staff(uint8_t kind) { return Club().Staff().FindKind(kind); }
    // The advisor's lines for a kind, the panel rebuilt `visits` times.
    std::vector<std::string> Advise(uint8_t kind, int visits = 1) {
        // Uses the page already open if there is one, so a test that opened or clicked the hub
        // first is advised on that same page. Otherwise it opens the hub.
        CSquadScreen* page = Page() ? Page() : Open(CSquadScreen::kHubPage);
        // Each SelectAdvisor call rebuilds the panel. Calling it more than once shows whether a
        // fallback is stored in the inbox once or again on every visit.
        for (int i = 0; i < visits; ++i) page->SelectAdvisor(Staff(kind));
        return page->GetAdvisorLines();
    }
    // Counts inbox messages with one code. A count of 1 after several rebuilds means the later
    // rebuilds found the stored line and added nothing.
    int InboxCount(uint8_t code) {
        const auto inbox = User().GetInbox();
        return static_cast<int>(std::count_if(inbox.begin(), inbox.end(), [code](const auto& m) { return m.code == code; }));
    }
    // Injures the player, then writes the injury's fields directly. m_TimeLeft is cast to uint8_t,
    // so timeOut must lie in 0..255. `absence` switches between the physio's named report (false)
    // and the other report (true). The kind is fixed at 5 for every case.
    CInjury& InjureFor(uint16_t player, int timeOut, bool absence) {
        Injure(player);
        CInjury& in = *world.GetInjuryList().GetAt(world.GetPlayer(player)->m_Injury);
        in.m_TimeLeft = static_cast<uint8_t>(timeOut);
        in.m_Absence = absence ? 1 : 0;
        in.m_Kind = 5;
        return in;
    }
    // Formats a string-table message with its arguments, so expected lines follow the table rather
    // than copied wording.
    static std::string Text(unsigned id, std::initializer_list<platform::MsgArg> args) {
        return platform::FormatMessageId(id, args);
    }
};

// Nine controls: six section buttons, one staff list, the advisor label and the advisor panel.
TEST_F(SquadHub, BuildsItsNineControlsAtTheirPlaces) {
    CSquadScreen* page = Open(CSquadScreen::kHubPage);
    ASSERT_NE(page, nullptr);
    struct Want {
        uint32_t id;
        int x;
    };
    // Command id and left edge of each button in order. The lefts step by 94, an 84-wide button
    // plus a 10-pixel gap: 27, 121, 215 and so on.
    const Want buttons[] = {{10005, 27}, {10041, 121}, {10036, 215}, {10037, 309}, {10027, 403}, {10181, 497}};
    ASSERT_EQ(page->GetButtonCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Rect r = page->GetButton(i).WindowRect();
        EXPECT_EQ(page->GetButton(i).Id(), buttons[i].id);
        EXPECT_EQ(r, Rect::XYWH(buttons[i].x, 378, 84, 84));
        EXPECT_EQ(page->GetButton(i).GetFrameCount(), 8) << "every frame of the section button loads";
    }
    ASSERT_EQ(page->GetListCount(), 1);
    EXPECT_EQ(page->GetList(0).WindowRect(), Rect::XYWH(23, 233, 553, 112));
    EXPECT_EQ(page->GetList(0).GetColumnCount(), 3);
    // Column 1 holds the ability, "70" in the next test, and must carry the number format bit.
    EXPECT_EQ(page->GetList(0).GetColumnFormat(1) & kColumnNumber, kColumnNumber);
    ASSERT_NE(page->GetAdvisorLabel(), nullptr);
    EXPECT_EQ(page->GetLabel(1).GetText(), "Squad Screens");
    // Only left, top and bottom are compared with kPanelRect; the panel's right edge is not
    // checked.
    const Rect panel = page->GetAdvisorPanel().WindowRect();
    EXPECT_EQ(panel.left, CSectionHub::kPanelRect.left);
    EXPECT_EQ(panel.top, CSectionHub::kPanelRect.top);
    EXPECT_EQ(panel.bottom, CSectionHub::kPanelRect.bottom);
}

TEST_F(SquadHub, ListsTheSquadStaffAndShowsTheFirstAsAdvisor) {
    CSquadScreen* page = Open(CSquadScreen::kHubPage);
    CListControl& list = page->GetList(0);
    ASSERT_EQ(list.GetRowCount(), 4);
    // The first row starts selected, and its employee, the head coach, becomes the advisor.
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_STREQ(list.GetItemText(0, 1), "70");
    CEmployee* coach = Staff(CBasicEmployee::kHeadCoach);
    EXPECT_EQ(page->GetAdvisor(), coach);
    EXPECT_EQ(page->GetAdvisorLabel()->GetText(), Text(48001, {coach->GetName(), coach->GetJobTitle()}));
    // The face is found among the page's overlays: any overlay placed at (kFaceX, kFaceY) counts.
    bool face = false;
    for (int i = 0; i < page->GetOverlayCount(); ++i)
        face |= page->GetOverlay(i)->x == CSectionHub::kFaceX && page->GetOverlay(i)->y == CSectionHub::kFaceY;
    EXPECT_TRUE(face) << "the advisor's face stands at (39, 104)";
    Save("squad-hub");
}

TEST_F(SquadHub, OutOfWorkTheListIsEmptyAndNoSectionOpens) {
    // Setting the club of the manager's first history entry to -1 leaves him out of work.
    world.GetManagerList().GetAt(Club().GetManager())->m_History[0].m_Club = -1;
    CSquadScreen* page = Open(CSquadScreen::kHubPage);
    EXPECT_EQ(page->GetList(0).GetRowCount(), 0);
    EXPECT_EQ(page->GetAdvisor(), nullptr);
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(58530)}) << "why it stays shut";
    // OpenSection still returns true, but the page stays and the history count is unchanged, so
    // nothing was recorded.
    const int entries = manager.GetHistory().GetCount();
    EXPECT_TRUE(page->OpenSection(CSquadScreen::kPhysio));
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(manager.GetHistory().GetCount(), entries);
}

TEST_F(SquadHub, EachSectionButtonOpensItsPageAndRecordsIt) {
    struct Case {
        uint32_t command;
        int screen;
    };
    // The same command ids as the buttons test, in the same order, each paired with the screen it
    // must open.
    const Case cases[] = {{10005, 4}, {10041, 40}, {10036, 35}, {10037, 36}, {10027, 26}, {10181, 80}};
    for (const Case& c : cases) {
        Open(CSquadScreen::kHubPage);
        const int before = manager.GetHistory().GetCount();
        ASSERT_TRUE(Page()->OpenSection(c.command));
        Drain();
        EXPECT_EQ(g_nCurrentScreen, c.screen);
        EXPECT_EQ(manager.GetHistory().GetAt(manager.GetHistory().GetCurrent())->screenId, c.screen);
        // The history may already be full. The count only has to reach before + 1, capped at
        // kMaxEntries, so a full history passes with its count unchanged.
        EXPECT_GE(manager.GetHistory().GetCount(), std::min(before + 1, CHistory::kMaxEntries));
    }
}

TEST_F(SquadHub, AClickOnTheSectionButtonOpensThePhysio) {
    Open(CSquadScreen::kHubPage);
    // 309 + 42 and 378 + 42 is the middle of the fourth button (84 square at x 309, y 378). Its
    // command, 10037, opens screen 36.
    Click(309 + 42, 378 + 42);
    EXPECT_EQ(g_nCurrentScreen, CSquadScreen::kPhysioPage);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->GetPage(), CSquadScreen::kPhysioPage);
}

TEST_F(SquadHub, AClickOnAStaffRowChangesTheAdvisor) {
    CSquadScreen* page = Open(CSquadScreen::kHubPage);
    // The list's top is at 233, its header 23 high, and each row 23 high. 233 + 23 + 46 + 10 = 312
    // lands 10 pixels into row 2, the youth coach, the third hired.
    Click(60, 233 + 23 + 23 * 2 + 10);  // the third row, under the header
    EXPECT_EQ(page->GetAdvisor(), Staff(CBasicEmployee::kYouthCoach));
    EXPECT_EQ(page->GetAdvisorLines(), std::vector<std::string>{platform::LoadString(48032)});
}

// Two presses of the real mouse on a staff row: his page opens, as hired
// staff (mode 1).
TEST_F(SquadHub, ADoubleClickOnAStaffRowOpensHisPage) {
    Open(CSquadScreen::kHubPage);
    CListControl& staff = *Page()->GetStaffList();
    // The point comes from the page's own row-at-point answer, not from row heights, so it follows
    // the list's real layout.
    const Point row = OnListRow(staff, 2);
    ASSERT_GE(row.y, 0);
    // The row's item data is the employee pointer. The opened page must get this same pointer as
    // its subject.
    auto* shown = reinterpret_cast<CEmployee*>(staff.GetItemData(2));
    ASSERT_NE(shown, nullptr);
    Click(row.x, row.y, true);
    auto* person = dynamic_cast<CPlayerScreen*>(manager.GetCurrentPage());
    ASSERT_NE(person, nullptr) << "the player screen opened";
    EXPECT_EQ(g_nScreenId, 60);
    EXPECT_EQ(person->m_pSubject, shown);
    EXPECT_EQ(person->m_nSubjectKind, 1);
}

TEST_F(SquadHub, TheHeadCoachGreetsFromTheInboxElseStoresHisFallbackOnce) {
    // Message 198 carries the club name. With it in the inbox the coach greets; cleared, he falls
    // back and stores the fallback as message 190. Two more rebuilds leave exactly one 190.
    User().AddMessage(198, Club().GetName(), "", "", -1);
    EXPECT_EQ(Advise(CBasicEmployee::kHeadCoach), std::vector<std::string>{Text(48010, {Club().GetName()})});
    User().ClearMessages();
    const std::vector<std::string> fallback{platform::LoadString(48014)};
    EXPECT_EQ(Advise(CBasicEmployee::kHeadCoach), fallback);
    EXPECT_EQ(InboxCount(190), 1);
    EXPECT_EQ(Advise(CBasicEmployee::kHeadCoach, 2), fallback) << "the second visit shows the stored line";
    EXPECT_EQ(InboxCount(190), 1);
}

TEST_F(SquadHub, ThePhysioReportsWhoIsOutAndForHowLong) {
    struct Case {
        const char* what;
        int timeOut;
        const char* weeks;  // as the line ends
    };
    // Per the case names, time left counts in halves of a week: 7 gives 3 weeks. Both 1 and 0 are
    // reported as one week, in the singular "week's".
    const Case cases[] = {{"seven halves to three", 7, "3 weeks time."},
                          {"one is a week", 1, "1 week's time."},
                          {"nothing left is a week", 0, "1 week's time."}};
    for (const Case& c : cases) {
        User().ClearMessages();
        // The surname takes the first letter of each case's weeks and what, giving "Hurt3s",
        // "Hurt1o" and "Hurt1n", so every case signs a different player.
        const uint16_t id = Sign(CSoccerPlayer::kDefender, std::string("Hurt") + c.weeks[0] + c.what[0]);
        CInjury& in = InjureFor(id, c.timeOut, false);
        const std::string line = world.GetPlayer(id)->GetName() + " is responding well to treatment to his " +
                                 in.GetText(false) + " and should be fit again in about " + c.weeks;
        EXPECT_EQ(Advise(CBasicEmployee::kHeadPhysio), std::vector<std::string>{line}) << c.what;
        // Healing and releasing the player leaves the next case's physio with only its own injured
        // player to report.
        Heal(id);
        Club().RemoveFromSquad(Club().FindSlotOfPlayer(id));
    }
}

TEST_F(SquadHub, ThePhysioWithEveryoneFitSaysSoAndKeepsTheLine) {
    Sign(CSoccerPlayer::kDefender, "Fit");
    const std::vector<std::string> fit{platform::LoadString(48025)};
    EXPECT_EQ(Advise(CBasicEmployee::kHeadPhysio), fit);
    // The second call rebuilds twice more. The line stays the same and only one message 63 is
    // stored.
    EXPECT_EQ(Advise(CBasicEmployee::kHeadPhysio, 2), fit);
    EXPECT_EQ(InboxCount(63), 1);
}

TEST_F(SquadHub, AnInjuryWithoutANameIsReportedOnceHoweverOftenThePanelIsBuilt) {
    const uint16_t id = Sign(CSoccerPlayer::kMidfielder, "Absent");
    // With absence set, the report is message 48027 with "2" for a time left of 4. Three rebuilds
    // store message 249 once.
    InjureFor(id, 4, true);
    const std::string line = Text(48027, {world.GetPlayer(id)->GetName(), "2"});
    EXPECT_EQ(Advise(CBasicEmployee::kHeadPhysio, 3), std::vector<std::string>{line});
    EXPECT_EQ(InboxCount(249), 1);
}

TEST_F(SquadHub, AStoredInjuryNewsLineWinsOverThePhysiosReport) {
    const uint16_t id = Sign(CSoccerPlayer::kMidfielder, "Knock");
    InjureFor(id, 6, false);
    // An injury news message (code 60) with a name, a time and an injury is shown in place of the
    // physio's own report. No message 62 is stored.
    User().AddMessage(60, "A.Smith", "4", "broken toe", -1);
    EXPECT_EQ(Advise(CBasicEmployee::kHeadPhysio), std::vector<std::string>{Text(48023, {"A.Smith", "4", "broken toe"})});
    EXPECT_EQ(InboxCount(62), 0);
}

TEST_F(SquadHub, TheYouthCoachAndTheAssistantShowTheirCodesElseTheirFallbacks) {
    // The coach's words begin with a blank to follow the youth's name.
    User().AddMessage(64, "R.Young", " is coming on well.", "", -1);
    User().AddMessage(65, "T.Small", " has slowed down.", "", -1);
    EXPECT_EQ(Advise(CBasicEmployee::kYouthCoach),
              (std::vector<std::string>{"R.Young is coming on well.", "T.Small has slowed down."}));
    User().ClearMessages();
    EXPECT_EQ(Advise(CBasicEmployee::kYouthCoach), std::vector<std::string>{platform::LoadString(48032)});

    User().ClearMessages();
    User().AddMessage(213, "", "", "", -1);
    // For the assistant, message 213 gives a fixed line, 197 gives the team the user builds as a
    // suggestion, and an inbox with neither gives his fallback.
    EXPECT_EQ(Advise(CBasicEmployee::kAssistantManager), std::vector<std::string>{platform::LoadString(48043)});
    User().ClearMessages();
    User().AddMessage(197, "", "", "", -1);
    const auto suggested = Advise(CBasicEmployee::kAssistantManager);
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0], User().BuildSuggestedTeam());
    User().ClearMessages();
    EXPECT_EQ(Advise(CBasicEmployee::kAssistantManager), std::vector<std::string>{platform::LoadString(48059)});
}

// The assistant's line after a friendly speaks of the opponents as the code
// weighs them: class against a bigger club, mediocre, average or poor
// against a smaller one, nothing of them against a club of the same size.
TEST_F(SquadHub, TheAssistantsFriendlyLinesWeighTheOpponentsAsTheCodeDoes) {
    enum Size { kBigger, kLevel, kSmaller };
    const struct {
        uint8_t code;
        Size opponents;
    } cases[] = {{213, kBigger}, {214, kLevel}, {215, kSmaller}, {216, kBigger}, {217, kLevel},
                 {218, kSmaller}, {219, kBigger}, {220, kLevel}, {221, kSmaller}};
    for (const auto& c : cases) {
        User().ClearMessages();
        User().AddMessage(c.code, "", "", "", -1);
        const auto said = Advise(CBasicEmployee::kAssistantManager);
        ASSERT_EQ(said.size(), 1u) << int(c.code);
        const std::string& line = said[0];
        // Each line is searched for the words rather than matched whole, so only the weighing of
        // the opponents is tested.
        const bool classy = line.find("class") != std::string::npos;
        const bool lesser = line.find("mediocre opposition") != std::string::npos ||
                            line.find("average opposition") != std::string::npos ||
                            line.find("poor opposition") != std::string::npos;
        EXPECT_EQ(classy, c.opponents == kBigger) << int(c.code) << ": " << line;
        EXPECT_EQ(lesser, c.opponents == kSmaller) << int(c.code) << ": " << line;
    }
}

TEST_F(SquadHub, AnyOtherKindShowsNothing) {
    // A scout has no rule on the squad hub. Selecting him leaves both the line list and the drawn
    // panel empty.
    CEmployee* scout = Hire(CBasicEmployee::kScout, "Looker");
    CSquadScreen* page = Open(CSquadScreen::kHubPage);
    page->SelectAdvisor(scout);
    EXPECT_TRUE(page->GetAdvisorLines().empty());
    EXPECT_EQ(page->GetAdvisorPanel().GetLineCount(), 0);
}

// A hub of its own table: two kinds, a later group asked only while nothing
// was shown, and a fallback stored once over two visits.
class TestHub : public CSectionHub {
public:
    const std::vector<HubAdvisorRule>& AdvisorRules() const override {
        // The scout asks codes 11 and 12 as his first group and 13 as a later group, with 14 as
        // his fallback. The bank manager asks 21, with 22 as his fallback. Every entry uses
        // message 48013.
        static const std::vector<HubAdvisorRule> kRules = {
            {CBasicEmployee::kScout, {{{11, 48013}, {12, 48013}}, {{13, 48013}}}, {14, 48013}},
            {CBasicEmployee::kBankManager, {{{21, 48013}}}, {22, 48013}},
        };
        return kRules;
    }
    const std::vector<HubSection>& Sections() const override {
        static const std::vector<HubSection> kNone;
        return kNone;
    }
    int StaffGroup() const override { return 0; }
    int ToolboxButton() const override { return 3; }
};

TEST_F(SquadHub, ASectionHubAsksItsCodesInOrderAndStoresItsFallbackOnce) {
    // The rules come from a temporary TestHub. The reference stays valid after it because kRules
    // is a function-local static.
    const auto& rules = TestHub().AdvisorRules();
    struct Case {
        const char* what;
        std::vector<std::pair<uint8_t, std::string>> inbox;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the first group in its order", {{12, "b"}, {11, "a"}, {13, "c"}}, {"a", "b"}},
        {"the later group only when the first said nothing", {{13, "c"}}, {"c"}},
        {"the fallback", {}, {""}},
    };
    for (const Case& c : cases) {
        User().ClearMessages();
        for (const auto& [code, text] : c.inbox) User().AddMessage(code, text, "", "", -1);
        // Built on nullptr, the lines are only collected, and the test reads them back.
        HubPanelLines lines(nullptr);
        // AskRule returns true in all three cases, including the fallback.
        EXPECT_TRUE(CSectionHub::AskRule(User(), rules[0], lines));
        EXPECT_EQ(lines.Lines(), c.lines) << c.what;
    }
    // With an empty inbox the bank manager's rule gives one line on each of two visits, and his
    // fallback, code 22, is stored once in all.
    User().ClearMessages();
    for (int visit = 0; visit < 2; ++visit) {
        HubPanelLines lines(nullptr);
        CSectionHub::AskRule(User(), rules[1], lines);
        EXPECT_EQ(lines.Count(), 1) << "visit " << visit;
    }
    EXPECT_EQ(InboxCount(22), 1);
}

}  // namespace
}  // namespace squadtest
