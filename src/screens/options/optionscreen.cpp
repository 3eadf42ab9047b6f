/*
 * Serves several page numbers from one class: the constructor and Initialise copy g_nScreenId into
 * m_nScreen, build that page's controls and run its own set-up, and Show, Close, GetToolTipText
 * and OnCommand branch on m_nScreen. A move to a new options page sets g_nScreenId first and then
 * asks the parent screen manager to show a freshly made page, which reads the number back. Game
 * Options flips global settings as they are clicked, and Close writes them to the profile. Load,
 * save and new game drive the world data and the manager, with g_bGameLoaded and
 * g_SetupState.saving set around each dialog.
 */
#include "screens/options/optionscreen.h"

#include <algorithm>
#include <cstdlib>

#include "platform/profile.h"
#include "platform/stringtable.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"
#include "screens/title/titlescreen.h"
#include "shell/ambient.h"
#include "shell/mainframe.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/soundengine.h"
#include "shell/view.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/world/gameflags.h"
#include "soccerclasses/world/userport.h"
#include "soccerclasses/world/worlddata.h"
#include "ui/xbutton.h"
#include "ui/xedit.h"
#include "ui/xstatic.h"

using namespace platform::win;

namespace {

// Page numbers as held in g_nScreenId and m_nScreen; the set-up pages 97, 90 and 61 appear as bare
// numbers further on.
constexpr int kHubScreen = 98;
constexpr int kGameOptionsScreen = 6;
constexpr int kStartPageScreen = 96;
constexpr int kManagerSelectionScreen = 111;
constexpr int kTitleMenuScreen = 91;

// Inbox codes of the welcome messages: a Saturday start and any other day.
constexpr uint8_t kWelcomeSaturday = 198;
constexpr uint8_t kWelcomeOtherDay = 199;

// Every options page is made here; which page it becomes depends only on g_nScreenId when it is
// constructed and initialised.
CScreen* MakeOptionScreen() { return new COptionScreen(); }

// Null when the parent is not a screen manager; each caller checks the result before using it.
CScreenManager* OptionManager(Window* parent) { return dynamic_cast<CScreenManager*>(parent); }

// Does nothing when the main window is not a CMainFrame.
void UpdateOptionStatusBar() {
    if (auto* frame = dynamic_cast<CMainFrame*>(Ui::Get().MainWindow())) frame->UpdateStatusBar();
}

}  // namespace

COptionScreen::COptionScreen() {
    SetBackground("gfx\\backgrounds\\titlescreen2.bmp");
    // Initialise reads g_nScreenId again, so a value set between construction and Initialise is
    // the one that counts.
    m_nScreen = g_nScreenId;
}

COptionScreen::~COptionScreen() = default;

PageFactory COptionScreen::GetPageFactory() const { return &MakeOptionScreen; }

// Linear search over the page's live buttons; the first with a matching id wins, and null means
// the page has none, so callers test before use.
CXButton* COptionScreen::FindButton(uint32_t id) {
    for (int i = 0; i < GetButtonCount(); ++i)
        if (GetButton(i).IsAlive() && GetButton(i).Id() == id) return &GetButton(i);
    return nullptr;
}

// Labels are found by the exact top-left corner of their window rectangle, not by an id, so moving
// a label in the page layout breaks every lookup that names its old position.
CXStatic* COptionScreen::FindLabel(int x, int y) {
    for (int i = 0; i < GetLabelCount(); ++i) {
        const Rect r = GetLabel(i).WindowRect();
        if (GetLabel(i).IsAlive() && r.left == x && r.top == y) return &GetLabel(i);
    }
    return nullptr;
}

CXEdit* COptionScreen::FindEdit(uint32_t id) {
    for (int i = 0; i < GetEditCount(); ++i)
        if (GetEdit(i).IsAlive() && GetEdit(i).Id() == id) return &GetEdit(i);
    return nullptr;
}

// The controls for the page number are built first so that the set-up below can find its buttons,
// labels and fields; pages with no case, the hub among them, get only the built controls.
void COptionScreen::Initialise() {
    m_nScreen = g_nScreenId;
    BuildScreen(m_nScreen);
    switch (m_nScreen) {
        case kGameOptionsScreen: ShowGameOptions(); break;
        case kStartPageScreen: ShowStartPage(); break;
        case kManagerSelectionScreen: ShowManagerSelection(); break;
        case 97: SetUpManagerGeneration(); break;
        case 90: SetUpClubNegotiation(); break;
        case 61: SetUpConfirmation(); break;
        default: break;
    }
}

void COptionScreen::Show() {
    CScreensInfo::Show();
    // After the manager has set the tool box for the page: the hub and
    // Manager Generation keep it off, as Game Options does before a game.
    if (m_nScreen == kHubScreen || m_nScreen == 97 || (m_nScreen == kGameOptionsScreen && !g_bGameLoaded))
        NotifyToolboxState(false);
}

void COptionScreen::Close() {
    // Leaving Manager Selection puts the manager's tree back into mode 0.
    if (m_nScreen == kManagerSelectionScreen)
        if (CScreenManager* manager = OptionManager(Parent())) manager->SetTreeMode(0);
    if (m_nScreen == kGameOptionsScreen) {
        // Under "Use Default Currency" the display currency is Sterling; the
        // currency list keeps the file's rates.
        if (g_bGameLoaded)
            if (CWorldData* world = GetWorldData()) {
                // The exchange index is reset to 1 before it is passed on, and the reset value is
                // also what the profile receives below.
                if (g_bCurrency) g_nExchange = 1;
                world->ChangeCurrencyOptions(g_bCurrency, g_nExchange);
            }
        // The Game Options settings are written on every close of this page, whether or not a game
        // is loaded, so the next start reads them back.
        platform::WriteProfileInt("Options", "Fade", g_bFade);
        platform::WriteProfileInt("Options", "Ambient", g_bAmbient);
        platform::WriteProfileInt("Options", "Musicon", g_bMusicon);
        platform::WriteProfileInt("Options", "Sfx", g_bSfx);
        platform::WriteProfileInt("Options", "Currency", g_bCurrency);
        platform::WriteProfileInt("Options", "Exchange", g_nExchange);
    }
    CScreensInfo::Close();
}

bool COptionScreen::GetToolTipText(int index, std::string& text) {
    // The hub shows no tips: it answers true with an empty text rather than falling back to the
    // base class.
    if (m_nScreen == kHubScreen) {
        text.clear();
        return true;
    }
    if (index < 0 || index >= GetButtonCount()) return CScreensInfo::GetToolTipText(index, text);
    // A button's tip is its string-table text after the first line break: "Load\nOpen a saved
    // game" gives "Open a saved game"; a text with no break is used whole.
    text = platform::LoadString(GetButton(index).Id());
    const size_t br = text.find('\n');
    if (br != std::string::npos) text = text.substr(br + 1);
    return true;
}

// --- Game Options (6) ---

void COptionScreen::ShowGameOptions() {
    // Without a loaded game the save button (29003) and the load button (29002), as OnCommand
    // routes them, are disabled.
    if (!g_bGameLoaded) {
        if (CXButton* b = FindButton(29003)) b->Enable(false);
        if (CXButton* b = FindButton(29002)) b->Enable(false);
    }
    // Each tick box mirrors its global; OnCommand flips the global on a click and Close writes it
    // out.
    if (CXButton* b = FindButton(21453)) b->SetTicked(g_bFade);
    if (CXButton* b = FindButton(21454)) b->SetTicked(g_bAmbient);
    if (CXButton* b = FindButton(21455)) b->SetTicked(g_bSfx);
    if (CXButton* b = FindButton(21452)) b->SetTicked(g_bCurrency);
    SetCurrencyControls();
}

void COptionScreen::SetCurrencyControls() {
    // With the default currency on, the label and the currency name turn grey and both steppers
    // are disabled; with it off they are white and enabled.
    const bool fixed = g_bCurrency != 0;
    const platform::gfx::ColourRef colour = fixed ? platform::gfx::RGB(128, 128, 128) : platform::gfx::RGB(255, 255, 255);
    if (CXStatic* label = FindLabel(30, 243)) label->SetColours(colour, 0), label->Invalidate(false);
    if (CXStatic* name = FindLabel(350, 243)) {
        name->SetColours(colour, 0);
        // The name is string 34287 plus the exchange index capped at 9: an index of 3 shows string
        // 34290, and anything above 9 shows 34296.
        name->SetText(platform::LoadString(34287u + std::min<unsigned>(g_nExchange, 9)));
    }
    if (CXButton* b = FindButton(21394)) b->Enable(!fixed);
    if (CXButton* b = FindButton(21395)) b->Enable(!fixed);
}

void COptionScreen::OnNewGame() {
    // A No leaves everything as it was. After a Yes the loaded flag is cleared even when no
    // manager is found.
    if (UserMessageBox(787, MB_YESNO | MB_ICONQUESTION, -1) == IDNO) return;
    if (CScreenManager* manager = OptionManager(Parent())) manager->StartNewGame();
    g_bGameLoaded = 0;
}

void COptionScreen::OnSaveGame() {
    CWorldData* world = GetWorldData();
    CScreenManager* manager = OptionManager(Parent());
    if (!world || !manager) return;
    // The loaded flag is cleared and the saving flag set for the dialog; the lambda sets the
    // loaded flag back to 1 when the dialog returns, whatever it returned.
    g_bGameLoaded = 0;
    g_SetupState.saving = 1;
    // A failed save makes this page again, the flag back first.
    const bool saved = manager->KeepPageThrough([world] {
        const bool done = world->SaveGameDialog();
        g_bGameLoaded = 1;
        return done;
    });
    if (saved) {
        // After a successful save the manager goes back one step; when there is nothing to go back
        // to, a fresh Game Options page is made with the tool bar on.
        if (!manager->GoBack(1)) {
            g_nScreenId = kGameOptionsScreen;
            manager->SetScreen(MakePage(PageClass::Option), {.enableToolBar = true});
        }
    }
    // The saving flag is cleared on every path that got past the null checks.
    g_SetupState.saving = 0;
}

void COptionScreen::OnLoadGame() {
    CWorldData* world = GetWorldData();
    CScreenManager* manager = OptionManager(Parent());
    if (!world || !manager) return;
    // Kept so that a cancelled or failed load can restore it.
    const uint8_t loadedBefore = g_bGameLoaded;
    // With a game loaded, a Yes to message 828 saves first; a No goes straight to the load dialog.
    if (g_bGameLoaded && UserMessageBox(828, MB_YESNO | MB_ICONQUESTION, -1) == IDYES) {
        g_SetupState.saving = 1;
        // A failed save gives this page back before the load's dialog.
        manager->KeepPageThrough([world] { return world->SaveGameDialog(); });
        g_SetupState.saving = 0;
    }
    g_bGameLoaded = 0;
    // Only a result of 1 counts as a load; any other result takes the restoring path below.
    if (CWorldData::LoadGameDialog() == 1) {
        // After a load the set-up's turned-down list is emptied and the world tree, the manager's
        // history and tree and the status bar are refreshed before the start page opens.
        g_SetupState.turnedDown.clear();
        if (CWorldData* loaded = GetWorldData()) loaded->RefreshTree();
        manager->ClearHistory();
        manager->RefreshTree(0);
        UpdateOptionStatusBar();
        // The processing page has replaced this one: the manager shows the next.
        g_nScreenId = kStartPageScreen;
        manager->SetScreen(MakePage(PageClass::Option), {.addToHistory = true, .enableToolBar = true});
        g_bGameLoaded = 1;
        g_SetupState.saving = 0;
        return;
    }
    // A cancel or a failure leaves the flags as they were.
    g_bGameLoaded = loadedBefore;
    g_SetupState.saving = 0;
    // Only Game Options and the hub are rebuilt after a cancel; the tool bar comes on only for
    // Game Options with a game that was loaded beforehand.
    if (m_nScreen == kGameOptionsScreen || m_nScreen == kHubScreen) {
        g_nScreenId = m_nScreen;
        manager->SetScreen(MakePage(PageClass::Option),
                           {.enableToolBar = m_nScreen == kGameOptionsScreen && loadedBefore});
    }
}

// --- the start page (96) and Manager Selection (111) ---

void COptionScreen::ShowStartPage() {
    CWorldData* world = GetWorldData();
    if (!world) return;
    const CMatchTime clock = world->GetMatchTime();
    // Welcome messages go out only at season 0, week 0 of the match clock; on any later week the
    // page adds nothing.
    if (clock.GetSeason() != 0 || clock.GetWeek() != 0) return;
    // One code for every user: whether the clock's day is a Saturday decides it.
    const uint8_t code = clock.IsSaturday() ? kWelcomeSaturday : kWelcomeOtherDay;
    CUserList& users = world->GetUserList();
    for (int slot = 0; slot < CUserList::kSlots; ++slot) {
        CHumanManager* user = users.GetAt(slot);
        if (!user || !user->HasManager()) continue;
        // Once per game: the page opens again through Back and after a save.
        if (user->HasMessage(kWelcomeSaturday) || user->HasMessage(kWelcomeOtherDay)) continue;
        const CClub* club = user->GetClub();
        // The club's name goes with the message, or an empty string when the user has no club.
        user->AddMessage(code, club ? club->GetName() : std::string(), "", "", -1);
    }
}

void COptionScreen::ShowManagerSelection() {
    CWorldData* world = GetWorldData();
    // Opens on the world's current user; a negative index or no world falls back to slot 0.
    SelectManagerSlot(world ? std::max(0, world->GetCurrentUserIndex()) : 0);
}

void COptionScreen::SelectManagerSlot(int slot) {
    CWorldData* world = GetWorldData();
    // An out-of-range slot or a missing world changes nothing, not even the selected slot.
    if (!world || slot < 0 || slot >= CUserList::kSlots) return;
    CWorldData::SelectedUserSlot() = static_cast<uint8_t>(slot);
    // Slot i uses button 21480 plus i, so slot 2 is button 21482. Buttons of slots with a manager
    // are enabled and white; the chosen slot's button is then enabled and painted red even when
    // its slot is empty.
    for (int i = 0; i < CUserList::kSlots; ++i) {
        CXButton* b = FindButton(21480u + unsigned(i));
        if (!b) continue;
        const CHumanManager* user = world->GetUserList().GetAt(i);
        const bool used = user && user->HasManager();
        b->Enable(used);
        b->SetColours(platform::gfx::RGB(255, 255, 255), 0);
        if (i == slot) {
            b->Enable(true);
            b->SetColours(platform::gfx::RGB(255, 0, 0), 0);
        }
        b->Invalidate(false);
    }
    // The chosen slot becomes the world's current user, and the status bar shows it.
    world->SetCurrentUser(slot);
    UpdateOptionStatusBar();
}

// --- commands ---

bool COptionScreen::OnCommand(uint32_t id, uint32_t code, Window* control) {
    // On Manager Generation the face steppers are handled before the switch: one step, then the
    // race, colour and length rules, then the labels and the picture are redrawn.
    if (m_nScreen == 97 && StepFace(EditedFace(), id)) {
        ApplyFaceRules(EditedFace());
        ShowFaceChoices();
        RedrawFace();
        return true;
    }
    switch (id) {
        case 21446:
            // This id and 21448 act only on the hub; on any other page they fall through to the
            // base class.
            if (m_nScreen != kHubScreen) break;
            // In a running game a new game takes the options page's road.
            if (g_bGameLoaded) {
                OnNewGame();
            } else {
                NotifyToolboxState(false);
                OpenSetUpPage(97);
            }
            return true;
        // These ids are swallowed and do nothing on any page.
        case 21447:
        case 21488:
        case 21457:
        case 21458: return true;
        case 21448:
            if (m_nScreen != kHubScreen) break;
            // Opening Game Options from the hub records it in the history; its tool bar is on only
            // with a game loaded.
            g_nScreenId = kGameOptionsScreen;
            if (CScreenManager* manager = OptionManager(Parent()))
                manager->SetScreen(MakePage(PageClass::Option),
                                   {.addToHistory = true, .enableToolBar = g_bGameLoaded != 0});
            return true;
        case 21449:
        case 29002: OnLoadGame(); return true;
        case 29003: OnSaveGame(); return true;
        case 28999: OnNewGame(); return true;
        case 29004:
            if (CScreenManager* manager = OptionManager(Parent())) manager->GoBack(1);
            return true;
        case 21453:
            // Each toggle moves only between 0 and 1; the profile is written later by Close.
            g_bFade = g_bFade ? 0 : 1;
            return true;
        case 21454:
            g_bAmbient = g_bAmbient ? 0 : 1;
            // The ambient loop starts or stops at once, without waiting for the page to close.
            if (g_bAmbient)
                PlaySample(kAmbientLoopSlot, 1);
            else
                StopSample(kAmbientLoopSlot);
            return true;
        case 21455:
            g_bSfx = g_bSfx ? 0 : 1;
            // Turning effects off also stops the ambient loop; turning them on restarts it only
            // when ambient sound is on.
            if (!g_bSfx)
                StopSample(kAmbientLoopSlot);
            else if (g_bAmbient)
                PlaySample(kAmbientLoopSlot, 1);
            return true;
        case 21452:
            g_bCurrency = g_bCurrency ? 0 : 1;
            SetCurrencyControls();
            return true;
        case 21394:
        case 21395:
            // The exchange moves only while the default currency is off, and stays within 0 to 9:
            // 0 stepped down stays 0 and 9 stepped up stays 9.
            if (g_bCurrency) return true;
            if (id == 21394 && g_nExchange > 0) --g_nExchange;
            if (id == 21395 && g_nExchange < 9) ++g_nExchange;
            SetCurrencyControls();
            return true;
        case 21505: OnManagerGenerationOk(); return true;
        case 21506:
            // With more than one manager the last one is dropped: a count of 3 becomes 2, slot 1
            // is selected and Confirmation opens. With one manager the press does nothing.
            if (g_SetupState.managerCount > 1) {
                --g_SetupState.managerCount;
                CWorldData::SelectedUserSlot() = static_cast<uint8_t>(g_SetupState.managerCount - 1);
                OpenSetUpPage(61);
            }
            return true;
        case 10192: OnClubNegotiationOk(); return true;
        case 10193: OnClubNegotiationCancel(); return true;
        case 21511: OnAddManager(); return true;
        case 520: OnDeleteManager(); return true;
        case 21510: OnConfirmationOk(); return true;
        case 21520: {
            // The title menu is a CTitleScreen with its own background, shown full page rather
            // than as an options page.
            g_nScreenId = kTitleMenuScreen;
            auto* page = new CTitleScreen();
            page->SetBackground("gfx\\backgrounds\\92.bmp");
            if (CScreenManager* manager = OptionManager(Parent())) manager->SetScreen(page, {.fullPage = true});
            return true;
        }
        default:
            // Manager Selection's slot buttons 21480 to 21487 select slots 0 to 7 by their offset
            // from 21480.
            if (m_nScreen == kManagerSelectionScreen && id >= 21480 && id <= 21487) {
                SelectManagerSlot(static_cast<int>(id - 21480));
                return true;
            }
            break;
    }
    return CScreensInfo::OnCommand(id, code, control);
}

void COptionScreen::OpenSetUpPage(int screen) {
    CScreenManager* manager = OptionManager(Parent());
    // Without a manager it returns before g_nScreenId is touched.
    if (!manager) return;
    g_nScreenId = screen;
    manager->SetScreen(MakePage(PageClass::Option), {});
}

// Registers the same factory that GetPageFactory returns, so pages made by class and pages remade
// from a page's factory are both options pages.
void RegisterOptionScreen() { RegisterPageFactory(PageClass::Option, &MakeOptionScreen); }
