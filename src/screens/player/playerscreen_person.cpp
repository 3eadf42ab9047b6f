// Page 60, person information: a player, a club's employee, a job-market
// employee, a youth of the user's squad, a market youth or a referee, with
// the player's five sub-pages and the staff's comments; and its actions:
// approach, listing, release, hiring and renewal.
#include <algorithm>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "screens/player/playerscreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/competitions/referee.h"
#include "soccerclasses/market/marketrules.h"
#include "soccerclasses/people/availableemployee.h"
#include "soccerclasses/people/availableyouth.h"
#include "soccerclasses/people/employee.h"
#include "soccerclasses/people/injury.h"
#include "soccerclasses/people/player.h"
#include "soccerclasses/people/youth.h"
#include "soccerclasses/world/country.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/listcontrol.h"

using namespace platform::win;

namespace {

// String id loaded for every detail and skill value that has nothing to show, and written again
// when a player is taken off the list or released.
constexpr unsigned kDash = 485;
constexpr uint32_t kPersonWhite = platform::gfx::RGB(255, 255, 255);
constexpr uint32_t kPersonRecordFigures = platform::gfx::RGB(255, 214, 64);

// The sub-pages' headings and backgrounds.
constexpr unsigned kSubHeadings[5] = {257, 969, 971, 972, 973};
// Backgrounds indexed by sub-page, in the same order as kSubHeadings, so m_nSubPage picks both the
// heading and the picture.
const char* const kSubBackgrounds[5] = {"gfx\\backgrounds\\61.bmp", "gfx\\backgrounds\\61b.bmp",
                                        "gfx\\backgrounds\\61b.bmp", "gfx\\backgrounds\\61c.bmp",
                                        "gfx\\backgrounds\\61a.bmp"};
// Background used by pages with no sub-page grid: employees, market youths and referees.
constexpr const char* kCommentsBackground = "gfx\\backgrounds\\61b.bmp";

// A player's own words, by the inbox code stored for him.
struct PlayerWords {
    // Inbox code asked of the user's messages, paired with the text id they are formatted with.
    uint8_t code;
    unsigned textId;
};
// The player's comment page asks for each code in table order, so lines appear grouped in this
// order rather than by date.
constexpr PlayerWords kPlayerWords[] = {
    {87, 33194},  {89, 33195},  {92, 33196},  {94, 33197},  {95, 33198},  {98, 33199},  {99, 33200},
    {100, 33201}, {101, 33202}, {102, 33203}, {103, 33204}, {104, 33205}, {105, 33206}, {106, 33207},
    {107, 33208}, {108, 33209}, {109, 33210}, {110, 33211}, {111, 33212}, {112, 33213}, {113, 33214},
    {114, 33215}, {115, 33216},
};

// What each job says on the person page, and its default.
struct StaffComments {
    // Compared with CEmployee::m_JobKind, so each job finds at most the first rule with its value.
    uint8_t job;
    unsigned heading;
    std::vector<PlayerWords> codes;
    // Asked for only when none of the codes above yields a line; a code of 0 means the job has no
    // default.
    PlayerWords fallback;  // code 0: none
};

// Built once, on the first call, by the lambda that initialises the static, and shared by every
// later call.
const std::vector<StaffComments>& StaffCommentRules() {
    static const std::vector<StaffComments> kRules = [] {
        std::vector<StaffComments> r;
        r.push_back({CBasicEmployee::kHeadCoach,
                     1066,
                     {{198, 33221}, {200, 33222}, {223, 33223}, {42, 33323}, {43, 33324}},
                     {190, 33387}});
        r.push_back({CBasicEmployee::kHeadPhysio,
                     1067,
                     {{198, 33224}, {200, 33225}, {223, 33226}, {60, 32973}, {61, 32974}},
                     {0, 0}});
        // The scout's heading is 969, the same string as the scout-comments sub-page heading.
        r.push_back({CBasicEmployee::kScout, 969, {{85, 34193}}, {241, 33313}});
        r.push_back({CBasicEmployee::kYouthCoach, 1069, {{198, 33227}, {200, 33228}, {64, 33323}, {65, 33324}},
                     {66, 33334}});
        // The assistant manager's codes come in runs that map to consecutive text ids, so they are
        // added in loops.
        StaffComments assistant{CBasicEmployee::kAssistantManager, 970, {{197, 34312}}, {239, 33311}};
        // Codes 198 to 200 map to 33270 to 33272; for example, code 199 gives 33270 + 1 = 33271.
        for (uint8_t c = 198; c <= 200; ++c) assistant.codes.push_back({c, 33270u + (c - 198u)});
        // Codes 213 to 221 map to 33273 to 33281, continuing straight on from the previous run.
        for (uint8_t c = 213; c <= 221; ++c) assistant.codes.push_back({c, 33273u + (c - 213u)});
        // Codes 225 to 227 map to 33282 to 33284.
        for (uint8_t c = 225; c <= 227; ++c) assistant.codes.push_back({c, 33282u + (c - 225u)});
        assistant.codes.push_back({1, 32979});
        assistant.codes.push_back({2, 32978});
        assistant.codes.push_back({3, 32982});
        assistant.codes.push_back({4, 32981});
        // Codes 126 to 139 map to 32983 to 32996; for example, 130 gives 32983 + 4 = 32987.
        for (uint8_t c = 126; c <= 139; ++c) assistant.codes.push_back({c, 32983u + (c - 126u)});
        assistant.codes.push_back({140, 33371});
        r.push_back(assistant);
        return r;
    }();
    return kRules;
}

// Passes an advisor's lines to the page's panel.
class PersonPanelLines : public CMessageLines {
public:
    // Holds a reference to the caller's vector, which must outlive this object; the screen passes
    // its own m_PanelLines.
    explicit PersonPanelLines(std::vector<std::string>& out) : m_Out(out) {}
    // Only stores the line. The callers push the collected lines to m_PersonPanel themselves
    // afterwards.
    void AddLine(const std::string& line) override { m_Out.push_back(line); }

private:
    std::vector<std::string>& m_Out;
};

std::string Number(int n) { return platform::StrPrintf("%d", n); }

// Formats string id with the given arguments, in the order the message's placeholders expect.
std::string PersonFmt(unsigned id, std::initializer_list<platform::MsgArg> args) {
    return platform::FormatMessageId(id, args);
}

}  // namespace

// Detail labels come in label/value pairs from kFirstDetail; detail 2, for example, has its label
// at kFirstDetail+4 and its value at kFirstDetail+5.
CXStatic* CPlayerScreen::GetDetailLabel(int detail) { return GetPageLabel(kFirstDetail + 2 * detail); }
CXStatic* CPlayerScreen::GetDetailValue(int detail) { return GetPageLabel(kFirstDetail + 2 * detail + 1); }
// Skills use the same pairing from kFirstSkill, and only the odd (value) label of each pair is
// written.
CXStatic* CPlayerScreen::GetSkillValue(int skill) { return GetPageLabel(kFirstSkill + 2 * skill + 1); }

void CPlayerScreen::InitialisePersonPage() {
    // The panel must exist before SetupSubScreens, because every show routine feeds it lines
    // through AddPanelLine or the comment loops.
    m_PersonPanel.Create("", WS_CHILD, kPersonPanelRect, this, 1064, "Arial Narrow", 21,
                         kPersonWhite, 0, 0);
    // Each new visit to the page starts on the ratings sub-page; ShowPlayer falls back to it as
    // well if the chosen one is disabled.
    m_nSubPage = kRatings;
    SetupSubScreens(true);
    // The player's squad under his club's node, taken back on Close.
    if (m_nSubjectKind == kPersonListPlayers && m_pSubject && !m_bSubjectGone)
        FillSubjectClubNode(*static_cast<const CPlayer*>(m_pSubject));
}

// A modal page (one the negotiation flow waits on) always gives 580. Otherwise the tip follows the
// subject kind, and for a player it also depends on whether he is the user's and whether he is
// listed.
unsigned CPlayerScreen::GetActionTipId() const {
    if (IsModalPage()) return 580;
    switch (m_nSubjectKind) {
        case kPersonListPlayers: {
            const auto* player = static_cast<const CPlayer*>(m_pSubject);
            CClub* own = UserClub();
            if (!player || !own || player->GetClub() != own) return 542;
            return m_bListed ? 598 : 597;
        }
        case kPersonListStaff: return 20;
        case kPersonListStaffMarket: return 542;
        case kPersonListYouths: return 20;
        case kPersonListYouthMarket: return 544;
        default: return 20;
    }
}

// Puts every detail and skill value back to the dash string and empties both the stored lines and
// the panel, so a field a show routine skips reads as a dash.
void CPlayerScreen::ResetPersonTexts() {
    for (int d = 0; d < kDetails; ++d) SetLabel(GetDetailValue(d), platform::LoadString(kDash));
    for (int s = 0; s < kSkills; ++s) SetLabel(GetSkillValue(s), platform::LoadString(kDash));
    m_PanelLines.clear();
    if (m_PersonPanel.IsAlive()) m_PersonPanel.Clear();
}

// Keeps m_PanelLines and the visible panel in step. The panel is written only while its window is
// alive, but the vector always is.
void CPlayerScreen::AddPanelLine(const std::string& line) {
    m_PanelLines.push_back(line);
    if (m_PersonPanel.IsAlive()) m_PersonPanel.AddLine(line);
}

// Which of the sub-page's controls show: the skill grid, the adviser
// panel, a list (0 history, 1 record, -1 none) and the record's group heads.
void CPlayerScreen::SetSubPageControls(bool skills, bool panel, int list, bool groupHeads) {
    // Skill labels cover both halves of each pair, so the grid appears or disappears whole.
    for (int i = kFirstSkill; i < kFirstSkill + 2 * kSkills; ++i) ShowLabel(i, skills);
    for (int i = kFirstGroupHead; i < kFirstGroupHead + 3; ++i) ShowLabel(i, groupHeads);
    // The no-data label is hidden on every call; ShowEmployee shows it again afterwards for a
    // market employee.
    ShowLabel(kNoDataLabel, false);
    if (m_PersonPanel.IsAlive()) m_PersonPanel.Show(panel);
    // Only the list whose index equals list is shown, so -1 hides both.
    for (int l = 0; l < 2; ++l)
        if (CListControl* lc = GetPageList(l)) lc->Show(l == list);
}

// Bit b of enabledMask enables panel button b; for example, 0x1F enables all five. A button is
// ticked only when it is both enabled and the current sub-page.
void CPlayerScreen::SetPanelButtons(int enabledMask) {
    for (int b = 0; b < 5; ++b) {
        CXButton* button = GetPageButton(kFirstPanelButton + b);
        if (!button) continue;
        button->Enable((enabledMask >> b) & 1);
        button->SetTicked(b == m_nSubPage && ((enabledMask >> b) & 1));
        button->Redraw();
    }
}

// Places the face at the person page's position on page 60 and at page 93's position otherwise;
// the history page calls this too.
void CPlayerScreen::ShowPersonFace(const CPerson& person) {
    const CFace& f = person.GetFace();
    const int x = m_nPage == kPersonPage ? kPersonFaceX : kFaceX93;
    const int y = m_nPage == kPersonPage ? kPersonFaceY : kFaceY93;
    AddFaceOverlay(0, false, x, y, f.Race(), f.Colour(), f.Hair(), f.Eye(), f.Nose(), f.Chin(), f.Mouth(), f.Beard(),
                   -1);
}

// Sub-pages outside 0 to 4 are ignored, which keeps kSubHeadings and kSubBackgrounds in range.
void CPlayerScreen::ShowSubPage(int subPage) {
    if (subPage < 0 || subPage > 4) return;
    m_nSubPage = subPage;
    SetupSubScreens(true);
    Repaint(0);
}

// Dispatches on m_nSubjectKind and casts m_pSubject to the matching class, so the kind and the
// pointer must always be set together.
void CPlayerScreen::SetupSubScreens(bool rebuild) {
    ResetPersonTexts();
    // Buttons 0 to 2 are disabled up front; only the Set*Buttons helpers or the show routines turn
    // them back on.
    for (int b = 0; b < 3; ++b)
        if (CXButton* button = GetPageButton(b)) button->Enable(false);
    // Only a person the world holds in a list of the subject's kind is
    // shown; anything else is nobody.
    if (!m_pSubject || m_SubjectId.index < 0) {
        // This runs after the reset, so no texts from a previous subject are left behind.
        ShowNoDataAvailable();
        return;
    }
    switch (m_nSubjectKind) {
        case kPersonListPlayers:
            ShowPlayer(*static_cast<CPlayer*>(m_pSubject), rebuild);
            break;
        case kPersonListStaff:
            ShowEmployee(static_cast<CEmployee*>(m_pSubject), nullptr);
            break;
        case kPersonListStaffMarket:
            ShowEmployee(nullptr, static_cast<CAvailableEmployee*>(m_pSubject));
            break;
        case kPersonListYouths: {
            auto* youth = static_cast<CYouth*>(m_pSubject);
            ShowYouth(youth->m_Person, youth->m_Football, true);
            break;
        }
        case kPersonListYouthMarket: {
            auto* youth = static_cast<CAvailableYouth*>(m_pSubject);
            ShowYouth(youth->m_Person, youth->m_Football, false);
            break;
        }
        case kPersonListReferees:
            ShowReferee(*static_cast<CSoccerReferee*>(m_pSubject));
            break;
        default:
            break;
    }
    // After new lines have been added, the panel is scrolled back to the top so the first line is
    // the one in view.
    if (m_PersonPanel.IsAlive()) {
        m_PersonPanel.ScrollToTop();
        m_PersonPanel.Redraw();
    }
    Repaint(0);
}

// ---- Kind 0: a player ----

void CPlayerScreen::ShowPlayer(CPlayer& player, bool rebuild) {
    CClub* club = player.GetClub();
    CClub* own = UserClub();
    // ours needs a user club; a clubless player, with a null club and a null own club, must not
    // count as the user's.
    const bool ours = own && club == own;
    SetLabel(GetPageLabel(kTitleLabel), platform::LoadString(481));
    SetLabel(GetPageLabel(kNameLabel), player.GetName());
    SetLabel(GetDetailValue(kAge), player.Person().GetAgeText());
    const std::string rating = player.GetKnownAbilityText(ours);
    // An empty rating text leaves the dash from ResetPersonTexts in place.
    if (!rating.empty()) SetLabel(GetDetailValue(kRating), rating);
    SetLabel(GetDetailValue(kPosition), player.GetPositionText());
    SetLabel(GetDetailValue(kNationality), player.Person().GetNationalityText());
    // Wage and asking price are written only when MoneyCountry gives a country for the club to
    // format money with.
    if (const CCountry* money = MoneyCountry(club)) {
        SetLabel(GetDetailValue(kWage), player.Person().GetWageText(*money));
        if (player.IsListed()) SetLabel(GetDetailValue(kPrice), player.GetAskingPriceText(*money));
    }
    // "Prev." is the club he came from: the one he left at his last move.
    const CPlayerTransferHistoryList& moves = player.m_TransferHistory;
    // The last entry in his transfer history names the club he left.
    if (moves.GetSize() > 0) SetLabel(GetDetailValue(kPrev), moves.GetAt(moves.GetSize() - 1)->m_Club);
    // m_bListed mirrors the player's listing; the action button and ToggleListing both read it.
    m_bListed = player.IsListed() ? 1 : 0;
    // A listed player gets 975 and a clubless one 59; any other player keeps the dash.
    if (player.IsListed()) SetLabel(GetDetailValue(kStatus), platform::LoadString(975));
    else if (!club) SetLabel(GetDetailValue(kStatus), platform::LoadString(59));
    SetLabel(GetDetailValue(kContract), player.Person().GetContractYearsText());
    SetLabel(GetDetailValue(kFoot), player.GetFootText());

    // Player Comment: his own words for his club's manager, a scout's
    // report for anyone else's.
    const bool commentOpen = ours || (own && CClub::IsPlayerScouted(player));
    int mask = 0x1F;
    if (!commentOpen) mask &= ~(1 << kPlayerComment);
    // If the remembered sub-page was disabled (for example, the comment page for an unscouted
    // player), it falls back to ratings before the buttons are ticked and the background is
    // chosen.
    if (!(mask >> m_nSubPage & 1)) m_nSubPage = kRatings;
    SetPanelButtons(mask);
    SetPlayerButtons(player);
    (void)rebuild;

    // kSubBackgrounds is indexed only after the check above, with m_nSubPage in 0 to 4.
    SetBackgroundPicture(kSubBackgrounds[m_nSubPage]);
    SetLabel(GetPageLabel(kSubHeading), platform::LoadString(kSubHeadings[m_nSubPage]));
    ShowPlayerPanel(player);

    // Trace lines mark the stages of the setup in the debug output.
    platform::Trace("Setup Screen 61 - Person Face\n");
    ShowPersonFace(player.Person());
    platform::Trace("Setup Screen 61 - Team Shirt\n");
    // Without a club, the kit surface is released so the previous subject's shirt does not stay on
    // screen.
    if (club) BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    else ReleaseKitSurface(false);
    platform::Trace("Setup Screen 61 - End of Routine\n");
}

// Fills the area for the current sub-page; SetSubPageControls decides each time which grid, panel
// or list is visible.
void CPlayerScreen::ShowPlayerPanel(CPlayer& player) {
    CClub* own = UserClub();
    const bool ours = own && player.GetClub() == own;
    switch (m_nSubPage) {
        case kRatings:
            SetSubPageControls(true, false, -1, false);
            // Only the user's own players show their skill numbers; anyone else keeps the dash
            // values.
            if (ours) ShowSkills(player.Football(), player.Person());
            break;
        case kScoutComments: {
            SetSubPageControls(false, true, -1, false);
            // A report stays his after he joins: the man scouted and then bought
            // keeps what was paid for, under the scout's own heading.
            std::string report;
            // A report is looked up only when the user's club employs at least one scout;
            // otherwise 424 is shown.
            if (own && own->CountScouts() > 0) report = CClub::GetScoutReport(player);
            // Heading 970 replaces 969 only for the user's own player with no report; a scouted
            // player keeps 969 after he joins.
            SetLabel(GetPageLabel(kSubHeading), platform::LoadString(ours && report.empty() ? 970 : 969));
            AddPanelLine(report.empty() ? platform::LoadString(424) : report);
            break;
        }
        case kPlayerComment: {
            SetSubPageControls(false, true, -1, false);
            CWorldData* w = GetWorldData();
            CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
            if (!ours) {
                // Another club's player speaks only through the scouts.
                const std::string report = CClub::GetScoutReport(player);
                AddPanelLine(report.empty() ? platform::LoadString(424) : report);
                break;
            }
            if (!user) break;
            // The lines go into m_PanelLines first, so the code can tell whether he has said
            // anything before the panel is touched.
            PersonPanelLines lines(m_PanelLines);
            // The player's world index is passed to GetMessages to select his own messages.
            const int index = WorldIndexOf(player);
            for (const PlayerWords& words : kPlayerWords) user->GetMessages(words.code, words.textId, lines, nullptr, index);
            // A man who has said nothing yet (a new game's first day): the
            // panel says so rather than standing empty.
            if (m_PanelLines.empty()) {
                AddPanelLine(platform::LoadString(424));
                break;
            }
            // The stored lines are copied into the panel in one pass, because PersonPanelLines
            // only appends to the vector.
            for (const std::string& line : m_PanelLines)
                if (m_PersonPanel.IsAlive()) m_PersonPanel.AddLine(line);
            break;
        }
        case kRecord:
            SetSubPageControls(false, false, 1, true);
            // The record uses list 1 and the club history list 0, matching the list index given to
            // SetSubPageControls.
            if (CListControl* list = GetPageList(1)) FillRecordList(*list, player);
            break;
        case kClubHistory:
            SetSubPageControls(false, false, 0, false);
            if (CListControl* list = GetPageList(0)) FillClubHistoryList(*list, player);
            break;
        default:
            break;
    }
}

void CPlayerScreen::ShowSkills(const CSoccerPlayer& f, const CPerson& person) {
    // -1 and -2 mark the temperament and morale slots, which show text instead of a number; the
    // order must match the skill labels on the page.
    const int numbers[kSkills] = {f.m_Handling, f.m_Tackling, f.m_Fitness, f.m_Shooting, f.m_Heading, -1, f.m_Strength,
                                  f.m_Passing,  f.m_Flair,    f.m_Dribbling, f.m_Energy, -2, f.m_Pace};
    for (int s = 0; s < kSkills; ++s) {
        std::string text;
        if (numbers[s] == -1) text = person.GetTemperamentText();
        else if (numbers[s] == -2) text = person.GetMoraleText();
        else text = Number(numbers[s]);
        SetLabel(GetSkillValue(s), text);
    }
}

// Fills five rows (games, goals, man-of-the-match, bookings, sendings-off), each with career, club
// and season figures.
void CPlayerScreen::FillRecordList(CListControl& list, const CPlayer& p) {
    list.ResetContent();
    // Rows are not selectable, so the record cannot be clicked into.
    list.m_bSelectable = 0;
    const std::string dash = platform::LoadString(kDash);
    struct Row {
        unsigned label;
        int career, club, seasonLeague, seasonCup, season;
    };
    // His games as Player Discipline counts them, whose cards are of the
    // same matches: league starts, cup ties and friendlies (in the season's
    // total, beside its league and cup columns).
    const int cupGoals = p.m_SeasonKindGoals;
    // A season league or cup value of -1 shows the dash; only games and goals have that split.
    const Row rows[5] = {
        {122, static_cast<int16_t>(p.m_CareerAppearances), static_cast<int16_t>(p.GetClubGames()), p.m_SeasonStarts,
         p.m_SeasonAppearances, p.GetSeasonGames()},
        {247, static_cast<int16_t>(p.m_CareerGoals), static_cast<int16_t>(p.m_ClubGoals), p.m_SeasonGoals - cupGoals,
         cupGoals, p.m_SeasonGoals},
        {248, static_cast<int16_t>(p.m_CareerMotm), static_cast<int16_t>(p.m_ClubMotm), -1, -1, p.m_SeasonMotm},
        {249, static_cast<int16_t>(p.m_CareerBookings), static_cast<int16_t>(p.m_ClubBookings), -1, -1,
         p.m_SeasonBookings},
        {250, static_cast<int16_t>(p.m_CareerSendingsOff), static_cast<int16_t>(p.m_ClubSendingsOff), -1, -1,
         p.m_SeasonSendingsOff},
    };
    for (const Row& r : rows) {
        // Column 0 holds the row label; the nine figure cells go into columns 1 to 9.
        const int row = list.AddRow(platform::LoadString(r.label), 0, 0, 0);
        // Columns 1, 2, 4 and 5 are always dashes; career goes in column 3 and club in column 6.
        const std::string cells[9] = {dash,
                                      dash,
                                      Number(r.career),
                                      dash,
                                      dash,
                                      Number(r.club),
                                      r.seasonLeague < 0 ? dash : Number(r.seasonLeague),
                                      r.seasonCup < 0 ? dash : Number(r.seasonCup),
                                      Number(r.season)};
        for (int c = 0; c < 9; ++c) list.SetItem(row, c + 1, cells[c]);
        // Figures are drawn in the record colour, and the label cell is drawn white afterwards.
        list.SetRowColour(row, kPersonRecordFigures);
        list.SetItemColour(row, 0, kPersonWhite);
    }
    list.Redraw();
}

// Shows the same transfer-history rows as page 93, with money formatted for the player's club's
// country.
void CPlayerScreen::FillClubHistoryList(CListControl& list, const CPlayer& player) {
    list.ResetContent();
    list.m_bSelectable = 0;
    player.m_TransferHistory.FillListControl(list, MoneyCountry(player.GetClub()));
    list.Redraw();
}

// The person menus' rules: see the decisions on page 60's buttons.
void CPlayerScreen::SetPlayerButtons(CPlayer& player) {
    CClub* club = player.GetClub();
    CClub* own = UserClub();
    const bool ours = own && club == own;
    const bool loan = player.IsOnLoan();
    CXButton* renew = GetPageButton(kRenewButton);
    CXButton* release = GetPageButton(kReleaseButton);
    CXButton* action = GetPageButton(kActionButton);
    if (!renew || !release || !action) return;
    renew->SetTextId(540);
    release->SetTextId(20);
    // Listing is allowed only in the last branch; ApproachPlayer reads this flag before calling
    // ToggleListing.
    m_bListingAllowed = 0;
    if (IsModalPage()) {
        action->SetTextId(580);
        action->Enable(true);
        release->SetTextId(598);
        // In the modal case the release button (captioned 598) is enabled only for the user's own
        // player; OnReleasePlayer then only takes him off the list.
        release->Enable(ours);
        renew->Enable(false);
        return;
    }
    // With no user club, a clubless player or a player on loan, every button is disabled.
    if (!own || !club || loan) {
        renew->Enable(false);
        release->Enable(false);
        action->SetTextId(542);
        action->Enable(false);
        return;
    }
    if (!ours) {
        action->SetTextId(542);
        // Another club's player can be approached only while TransferWindowOpen returns true.
        action->Enable(TransferWindowOpen());
        return;
    }
    // Renewal is offered while four or fewer contract years remain.
    renew->Enable(player.Person().GetContractYears() <= 4);
    release->Enable(true);
    m_bListingAllowed = 1;
    action->SetTextId(m_bListed ? 598 : 597);
    action->Enable(true);
}

// ---- Kinds 1 and 2: employees ----

void CPlayerScreen::ShowEmployee(CEmployee* employee, CAvailableEmployee* market) {
    // Exactly one of employee and market is expected to be non-null; the reference is bound to
    // whichever is given.
    const CBasicEmployee& e = employee ? static_cast<const CBasicEmployee&>(*employee) : *market;
    const CPerson& person = e.Person();
    SetLabel(GetPageLabel(kTitleLabel), platform::LoadString(489));
    SetLabel(GetPageLabel(kNameLabel), e.GetName());
    SetLabel(GetDetailValue(kAge), person.GetAgeText());
    SetLabel(GetDetailValue(kRating), Number(e.m_Ability));
    SetLabel(GetDetailValue(kPosition), e.GetJobTitle());
    SetLabel(GetDetailValue(kNationality), person.GetNationalityText());
    // Only a club's employee has a club, so a market employee's wage and contract stay dashes.
    CClub* club = employee ? employee->GetClub() : nullptr;
    if (club) {
        if (const CCountry* money = MoneyCountry(club)) SetLabel(GetDetailValue(kWage), person.GetWageText(*money));
        SetLabel(GetDetailValue(kContract), person.GetContractYearsText());
    }
    SetBackgroundPicture(kCommentsBackground);
    // The comments are what an employee's page shows: their button is the chosen one.
    if (employee) m_nSubPage = kPlayerComment;
    // An employee gets a single enabled button, the comments one; a market employee gets none.
    SetPanelButtons(employee ? 1 << kPlayerComment : 0);
    SetEmployeeButtons(employee);
    if (employee) {
        SetSubPageControls(false, true, -1, false);
        ShowStaffComments(*employee);
    } else {
        // A market employee has no panel, only the no-data label with 735, made visible after
        // SetSubPageControls hid it.
        SetSubPageControls(false, false, -1, false);
        SetLabel(GetPageLabel(kSubHeading), "");
        SetLabel(GetPageLabel(kNoDataLabel), platform::LoadString(735));
        ShowLabel(kNoDataLabel, true);
        // A page the model waits on keeps its way out.
        if (CXButton* action = GetPageButton(kActionButton)) {
            const bool modal = IsModalPage();
            action->SetTextId(modal ? 580 : 542);
            // Outside a modal page, approaching a market employee needs a user club.
            action->Enable(modal || UserClub());
        }
    }
    ShowPersonFace(person);
    if (club) BuildClubKitSurface(reinterpret_cast<uintptr_t>(club));
    else ReleaseKitSurface(false);
}

void CPlayerScreen::SetEmployeeButtons(CEmployee* employee) {
    CXButton* renew = GetPageButton(kRenewButton);
    CXButton* release = GetPageButton(kReleaseButton);
    CXButton* action = GetPageButton(kActionButton);
    // For a market employee (null) the buttons are left as SetupSubScreens set them: all disabled.
    if (!renew || !release || !action || !employee) return;
    CClub* own = UserClub();
    const bool ours = own && employee->GetClub() == own;
    const bool modal = IsModalPage();
    renew->SetTextId(540);
    // Renewal needs a non-modal page, the user's own employee, fewer than two contract years and
    // no pending years.
    renew->Enable(!modal && ours && employee->Person().GetContractYears() < 2 &&
                  employee->Person().GetPendingYears() == 0);
    release->SetTextId(538);
    release->Enable(false);
    action->SetTextId(modal ? 580 : 20);
    action->Enable(modal || ours);
}

// The comments of the employee's job: his stored lines, else the job's
// default, stored once so that visits do not fill the inbox.
void CPlayerScreen::ShowStaffComments(CEmployee& employee) {
    // Finds the first rule for the employee's job; with no rule, heading 1081 is shown and the
    // panel stays empty.
    const auto& rules = StaffCommentRules();
    auto rule = std::find_if(rules.begin(), rules.end(),
                             [&](const StaffComments& r) { return r.job == employee.m_JobKind; });
    SetLabel(GetPageLabel(kSubHeading), platform::LoadString(rule == rules.end() ? 1081 : rule->heading));
    CWorldData* w = GetWorldData();
    CHumanManager* user = w ? w->GetCurrentUser() : nullptr;
    if (rule == rules.end() || !user) return;
    PersonPanelLines lines(m_PanelLines);
    // Each of the job's codes appends whatever stored lines it has, in rule order.
    for (const PlayerWords& c : rule->codes) user->GetMessages(c.code, c.textId, lines);
    if (m_PanelLines.empty()) {
        // The fallback is used only when no code produced any line.
        PlayerWords fallback = rule->fallback;
        std::string t1, t2, t3;
        if (employee.m_JobKind == CBasicEmployee::kHeadPhysio) {
            // The first injured player's recovery, or everyone fit.
            fallback = {63, 32976};
            if (const CClub* club = employee.GetClub())
                for (int s = 0; s < CHumanManager::kSquadSlots; ++s) {
                    const CPlayer* p = club->PlayerInSlot(s);
                    const CInjury* injury = p && p->IsInjured() ? p->GetInjury() : nullptr;
                    if (!injury) continue;
                    fallback = {62, 32975};
                    t1 = p->GetName();
                    t2 = injury->GetText(false);
                    // The weeks figure is halved and kept at least 1; for example, 5 weeks gives 2
                    // and 1 week gives 0, raised to 1.
                    t3 = Number(std::max(1, injury->GetWeeks() / 2));
                    break;
                }
        }
        if (fallback.code != 0) {
            // The message is added only if none with that code exists yet, so repeat visits read
            // the stored one.
            if (!user->HasMessage(fallback.code)) user->AddMessage(fallback.code, t1, t2, t3, -1);
            user->GetMessages(fallback.code, fallback.textId, lines);
        }
    }
    // As on the player comment page, collected lines go to the panel only after they are all
    // gathered.
    for (const std::string& line : m_PanelLines)
        if (m_PersonPanel.IsAlive()) m_PersonPanel.AddLine(line);
}

// ---- Kinds 3 and 4: youths ----

void CPlayerScreen::ShowYouth(CPerson& person, CSoccerPlayer& football, bool ofClub) {
    SetLabel(GetPageLabel(kTitleLabel), platform::LoadString(482));
    SetLabel(GetPageLabel(kNameLabel), person.GetName());
    SetLabel(GetDetailValue(kAge), person.GetAgeText());
    SetLabel(GetDetailValue(kRating), Number(football.GetAbility()));
    SetLabel(GetDetailValue(kPosition), football.GetPositionText());
    SetLabel(GetDetailValue(kNationality), person.GetNationalityText());
    CClub* own = UserClub();
    // A market youth has no wage or contract shown; those stay dashes.
    if (ofClub) {
        if (const CCountry* money = MoneyCountry(own)) SetLabel(GetDetailValue(kWage), person.GetWageText(*money));
        // Youth terms run to 19; an older youth has none left.
        SetLabel(GetDetailValue(kContract), Number(std::max(0, 19 - person.GetAge())));
    }
    // Youths have only the ratings sub-page, and it is enabled only for the user's own youth.
    m_nSubPage = kRatings;
    SetPanelButtons(ofClub ? 1 << kRatings : 0);
    SetBackgroundPicture(ofClub ? kSubBackgrounds[kRatings] : kCommentsBackground);
    if (ofClub) {
        SetSubPageControls(true, false, -1, false);
        SetLabel(GetPageLabel(kSubHeading), platform::LoadString(258));
        ShowSkills(football, person);
    } else {
        SetSubPageControls(false, false, -1, false);
        SetLabel(GetPageLabel(kSubHeading), "");
    }
    if (CXButton* action = GetPageButton(kActionButton)) {
        const bool modal = IsModalPage();
        // In the non-modal case the caption is 20 for the user's youth and 544 for a market youth;
        // either way it needs a user club.
        action->SetTextId(modal ? 580 : ofClub ? 20 : 544);
        action->Enable(modal || own);
    }
    if (CXButton* renew = GetPageButton(kRenewButton)) {
        // The renew button is captioned 543 for youths and is enabled only for the user's own
        // youth outside a modal page.
        renew->SetTextId(543);
        renew->Enable(ofClub && own && !IsModalPage());
    }
    ShowPersonFace(person);
    // The user's club kit is shown only for the user's own youth.
    if (ofClub && own) BuildClubKitSurface(reinterpret_cast<uintptr_t>(own));
    else ReleaseKitSurface(false);
}

// ---- Kind 5: a referee ----

void CPlayerScreen::ShowReferee(CSoccerReferee& referee) {
    // A referee has no club, no sub-pages and no contract actions, so only fixed details and the
    // face are shown.
    SetLabel(GetPageLabel(kTitleLabel), platform::LoadString(516));
    SetLabel(GetPageLabel(kNameLabel), referee.m_Person.GetName());
    SetLabel(GetDetailValue(kPosition), platform::LoadString(23054));
    SetLabel(GetDetailValue(kAge), referee.m_Person.GetAgeText());
    SetLabel(GetDetailValue(kNationality), referee.m_Person.GetNationalityText());
    SetLabel(GetDetailValue(kRating), Number(referee.GetGrade()));
    SetBackgroundPicture(kCommentsBackground);
    SetPanelButtons(0);
    SetSubPageControls(false, false, -1, false);
    SetLabel(GetPageLabel(kSubHeading), "");
    // Only a modal page enables the action button here; otherwise it stays disabled from
    // SetupSubScreens.
    if (IsModalPage())
        if (CXButton* action = GetPageButton(kActionButton)) {
            action->SetTextId(580);
            action->Enable(true);
        }
    ShowPersonFace(referee.m_Person);
    ReleaseKitSurface(false);
}

// ---- Page 60's actions ----

void CPlayerScreen::OnApproachOrRelease() {
    // On a modal page the button ends the modal run with 1; if that fails, the negotiation is left
    // with 1.
    if (IsModalPage()) {
        if (!EndModalRun(1)) LeaveNegotiation(1);
        return;
    }
    switch (m_nSubjectKind) {
        case kPersonListPlayers:
            if (auto* player = static_cast<CPlayer*>(m_pSubject)) ApproachPlayer(*player);
            break;
        case kPersonListStaff:
            if (auto* e = static_cast<CEmployee*>(m_pSubject)) ReleaseEmployee(*e);
            break;
        case kPersonListStaffMarket:
            if (auto* e = static_cast<CAvailableEmployee*>(m_pSubject)) ApproachEmployee(*e);
            break;
        case kPersonListYouths:
        case kPersonListYouthMarket:
            // Both youth kinds share one handler, which branches on m_nSubjectKind.
            HireOrReleaseYouth();
            break;
        default:
            break;
    }
}

void CPlayerScreen::ApproachPlayer(CPlayer& p) {
    CClub* own = UserClub();
    if (!own) return;
    // The action button on the user's own player toggles his listing, and does so only when
    // SetPlayerButtons allowed it.
    if (p.GetClub() == own) {
        if (m_bListingAllowed) ToggleListing(p);
        return;
    }
    // CheckApproach decides the route: a free player opens the contract page, a transfer opens the
    // purchase page, and any other result does nothing.
    const Approach a = CheckApproach(p, kPersonPage);
    if (a == Approach::kFree) OpenNegotiation(kContractPage, &p, kPersonListPlayers, 0, 0);
    else if (a == Approach::kTransfer) OpenNegotiation(kPurchasePage, &p, kPersonListPlayers, 0, 0);
}

void CPlayerScreen::ToggleListing(CPlayer& p) {
    CWorldData* w = GetWorldData();
    const CCountry* country = w ? w->GetCurrentCountry() : nullptr;
    CClub* own = UserClub();
    if (!country || !own) return;
    CXButton* action = GetPageButton(kActionButton);
    // Listing first requires SetTransferPrice to succeed, or the player to be listed already;
    // otherwise the page does not change.
    if (!m_bListed) {
        if (p.m_AskingPrice >= 1) return;
        // The price is set with -1 and the current country's money; the page is updated only if
        // the player ends up listed.
        if (!p.SetTransferPrice(-1, *country) && !p.IsListed()) return;
        SetLabel(GetDetailValue(kStatus), platform::LoadString(975));
        if (p.IsListed()) SetLabel(GetDetailValue(kPrice), p.GetAskingPriceText(*country));
        if (action) action->SetTextId(598);
        m_bListed = 1;
    } else {
        p.RemoveFromTransferList();
        if (action) {
            action->SetTextId(597);
            // After unlisting, the action is disabled when available players minus those outside
            // slots is at or below market::kSquadFloor.
            if (own->CountAvailablePlayers() - own->GetPlayersOutsideSlots() <= market::kSquadFloor)
                action->Enable(false);
        }
        SetLabel(GetDetailValue(kStatus), platform::LoadString(485));
        SetLabel(GetDetailValue(kPrice), platform::LoadString(485));
        m_bListed = 0;
    }
    if (action) action->Redraw();
    Repaint(0);
}

// Only the user's own player who is not on loan can be released.
void CPlayerScreen::OnReleasePlayer() {
    if (m_nSubjectKind != kPersonListPlayers) return;
    auto* player = static_cast<CPlayer*>(m_pSubject);
    CClub* own = UserClub();
    if (!player || !own || player->GetClub() != own || player->IsOnLoan()) return;
    // On a modal page, release just takes him off the transfer list and stays on this page.
    if (IsModalPage()) {
        player->RemoveFromTransferList();
        SetLabel(GetDetailValue(kStatus), platform::LoadString(485));
        if (CXButton* release = GetPageButton(kReleaseButton)) release->Enable(false);
        m_bListed = 0;
        Repaint(0);
        return;
    }
    // The remaining wages are the cost of releasing him; if that is more than the bank balance,
    // the release stops with message 18.
    const double cost = player->GetRemainingWages();
    if (cost > 0 && cost > own->GetBankBalance()) {
        UserMessageBox(18, kBoxNotice, -1);
        return;
    }
    // A player outside IsWithinClubStanding gets message 19 with his name and is not released.
    if (!player->IsWithinClubStanding(*own)) {
        UserMessageBoxText(PersonFmt(19, {player->GetName()}), kBoxNotice, WorldIndexOf(*player),
                           &player->Person());
        return;
    }
    // The yes/no question is asked only when there is a cost to pay.
    if (cost > 0) {
        const CCountry* country = own->GetCountry();
        const std::string text = country ? player->GetPayOffText(*country) : std::string();
        if (UserMessageBoxText(text, kBoxYesNo, WorldIndexOf(*player), &player->Person()) != kAnswerYes) return;
    }
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    // His identity is taken and his history entries removed before ReleasePlayer, while he is
    // still in the club's list.
    const PersonIdentity id = IdentifyPerson(player, kPersonListPlayers);
    if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
    // The kit surface is released before the player goes and the screen returns to the previous
    // one.
    ReleaseKitSurface(false);
    own->ReleasePlayer(static_cast<uint16_t>(id.index), cost);
    if (manager) manager->GoBack(1);
}

void CPlayerScreen::ReleaseEmployee(CEmployee& e) {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w || e.GetClub() != own) return;
    // The employee's index in the staff list is needed by DismissEmployee; if he is not found,
    // nothing happens.
    const int index = own->Staff().FindIndex(&e);
    if (index < 0) return;
    // The cost is computed for the current week; a zero cost skips the question.
    const double cost = e.Person().GetContractCost(true, w->GetWeek());
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (cost > 0) {
        const std::string text = PersonFmt(425, {e.GetName(), MoneyText(cost, own)});
        // His face beside the question, as his row's menu shows it.
        if (UserMessageBoxText(text, kBoxYesNo, -1, &e.Person()) != kAnswerYes) return;
    }
    // History entries are removed before DismissEmployee, while the employee can still be
    // identified.
    const PersonIdentity id = IdentifyPerson(&e, kPersonListStaff);
    if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
    own->DismissEmployee(index, cost);
    if (manager) manager->GoBack(1);
}

void CPlayerScreen::ApproachEmployee(CAvailableEmployee& e) {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    if (!own || !w) return;
    // An employee whose market index is already in the club's approached list gets message 1169
    // instead of a second approach.
    const int at = w->FindAvailableEmployee(&e);
    const auto& approached = own->ApproachedEmployees();
    if (at >= 0 && std::find(approached.begin(), approached.end(), static_cast<uint32_t>(at)) != approached.end()) {
        UserMessageBoxText(PersonFmt(1169, {e.GetName(), own->GetName()}), kBoxNotice, -1);
        return;
    }
    // A full staff list (kMaxEmployees) stops the approach with message 47064.
    if (own->Staff().GetSize() >= CEmployeeList::kMaxEmployees) {
        UserMessageBoxText(PersonFmt(47064, {own->GetName()}), kBoxNotice, -1);
        return;
    }
    // ConfirmHireEmployee must return exactly 1 to go on; any other value cancels silently.
    if (own->ConfirmHireEmployee(e.m_JobKind) != 1) return;
    // An ability the club does not accept gets message 835 before any negotiation is opened.
    if (!own->AcceptsLevel(e.m_Ability)) {
        UserMessageBoxText(PersonFmt(835, {e.GetName(), own->GetName()}), kBoxNotice, -1);
        return;
    }
    OpenNegotiation(kContractPage, &e, kPersonListStaffMarket, 0, 0);
}

void CPlayerScreen::HireOrReleaseYouth() {
    CClub* own = UserClub();
    CWorldData* w = GetWorldData();
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!own || !w || !m_pSubject) return;
    // The identity is copied first because m_pSubject is cleared at the end.
    const PersonIdentity id = m_SubjectId;
    if (m_nSubjectKind == kPersonListYouths) {
        auto* youth = static_cast<CYouth*>(m_pSubject);
        const int at = own->Youths().FindIndex(youth);
        if (at < 0) return;
        // Releasing a youth from the club needs the user's yes; a "no" changes nothing.
        if (UserMessageBoxText(PersonFmt(842, {youth->GetName()}), kBoxYesNo, -1) != kAnswerYes)
            return;
        if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
        own->Youths().DeleteAt(at);
    } else {
        auto* youth = static_cast<CAvailableYouth*>(m_pSubject);
        // A club at CYouthList::kCapacity youths cannot hire; message 47065 is shown.
        if (own->Youths().GetSize() >= CYouthList::kCapacity) {
            UserMessageBox(47065, kBoxNotice, -1);
            return;
        }
        CCountry* country = w->GetCurrentCountry();
        CAvailableYouthList* market = country ? country->GetYouthMarket() : nullptr;
        const int at = market ? market->FindIndex(youth) : -1;
        if (at < 0) return;
        if (manager) manager->RemoveHistoryEntries({id.index, id.owner, id.kind});
        // The club's new CYouth is built from the market entry before RemoveAt takes that entry
        // out of the market.
        own->Youths().Add(std::make_unique<CYouth>(*youth));
        market->RemoveAt(at);
    }
    // The subject is cleared before going back, since the page no longer refers to a valid person.
    m_pSubject = nullptr;
    if (manager) manager->GoBack(1);
}

void CPlayerScreen::OnRenewContract() {
    CClub* own = UserClub();
    // Renewal is never started from a modal page or without a user club and a subject.
    if (!own || !m_pSubject || IsModalPage()) return;
    switch (m_nSubjectKind) {
        case kPersonListPlayers: {
            auto* player = static_cast<CPlayer*>(m_pSubject);
            if (player->GetClub() != own) return;
            // No renewal while the club has a bid for him; the check uses his world index.
            if (own->HasBidForPlayer(static_cast<uint32_t>(WorldIndexOf(*player)))) return;
            const uint8_t status = player->Person().GetStatus();
            // Statuses 3 and 10 are refused with message 949, and a retiring player with 951.
            if (status == 3 || status == 10) {
                UserMessageBoxText(PersonFmt(949, {player->GetName()}), kBoxNotice,
                                   WorldIndexOf(*player), &player->Person());
                return;
            }
            if (status == CPerson::kStatusRetiring) {
                UserMessageBoxText(PersonFmt(951, {player->GetName()}), kBoxNotice,
                                   WorldIndexOf(*player), &player->Person());
                return;
            }
            // The player must agree to talk first; if AskToRenewContract fails, no negotiation
            // page opens.
            if (!player->AskToRenewContract(*own)) return;
            OpenNegotiation(kContractPage, player, kPersonListPlayers, -1, 0);
            break;
        }
        case kPersonListStaff:
        case kPersonListYouths:
            // Staff and youth renewals go straight to the contract page, with no checks beyond
            // those at the top.
            OpenNegotiation(kContractPage, m_pSubject, m_nSubjectKind, 0, 0);
            break;
        default:
            break;
    }
}
