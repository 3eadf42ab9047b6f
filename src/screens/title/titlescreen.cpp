/*
 * Drives the full-size title pages, picked by g_nScreenId at Initialise: the intro clip (115), the
 * title menu (91), the credits (59), country selection (79), game initialise (112) and the
 * progress and week summary pages (114 and the rest). Each draw copies m_pPicture into m_pWork,
 * adds the page's texts and blits the work surface. A page timer moves the intro through its
 * states, steps initialisation and scrolls the credits. Pages change through OpenTitlePage, which
 * sets g_nScreenId and hands a new CTitleScreen to the screen manager. Long operations update
 * progress pages through SetProgress and SetText, which push the frame to the screen at once.
 */
#include "screens/title/titlescreen.h"

#include <cstdio>
#include <variant>

#include "platform/msgformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/services.h"
#include "platform/window/ui.h"
#include "shell/animation/introclip.h"
#include "shell/screenglobals.h"
#include "shell/screenmanager/screenmanager.h"
#include "shell/setupstate.h"
#include "shell/soundengine.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/world/datafile.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;
using platform::gfx::Surface;

namespace {

constexpr unsigned kDisclaimerText = 44001;
constexpr unsigned kClickToContinue = 34422;
constexpr int kCreditsFooterTop = 446;
constexpr unsigned kMenuTexts[3] = {21446, 21449, 10060};  // New Game, Load Game, Credits

struct CreditLine {
    int style;  // 1 a job title, 0 the names
    // The credit counter value at which the line appears at the bottom.
    int start;
    unsigned text;
};
// Titles every 150 ticks from 50, names 50 ticks after each; the last title
// closes the roll.
constexpr CreditLine kCredits[] = {
    {1, 50, 44002},  {0, 100, 44003}, {1, 200, 44004},  {0, 250, 44005}, {1, 350, 44006},
    {0, 400, 44007}, {1, 500, 44008}, {0, 550, 44009},  {1, 650, 44010}, {0, 700, 44011},
    {1, 800, 44012}, {0, 850, 44013}, {1, 950, 44003},  {0, 1000, 44001}, {1, 1100, 44014},
};

CScreen* MakeTitleScreen() { return new CTitleScreen(); }

}  // namespace

// Every constructor starts from Reset, so the progress constructors only override the count, text
// and step.
CTitleScreen::CTitleScreen() { Reset(); }

CTitleScreen::CTitleScreen(int count, unsigned textId, int step) {
    Reset();
    m_nProgressCount = count;
    m_strProgressText = platform::LoadString(textId);
    m_nProgressStep = step;
}

CTitleScreen::CTitleScreen(int count, std::string text, int step) {
    Reset();
    m_nProgressCount = count;
    m_strProgressText = std::move(text);
    m_nProgressStep = step;
}

CTitleScreen::~CTitleScreen() = default;

// Only ProgressPageParams change anything; any other kind of params is ignored. A nonzero textId
// wins over the given text, the caption becomes the step count, and the bar starts empty.
void CTitleScreen::SetPageParams(const PageParams& params) {
    const auto* progress = std::get_if<ProgressPageParams>(&params);
    if (!progress) return;
    m_nProgressCount = progress->caption;
    m_strProgressText = progress->textId ? platform::LoadString(progress->textId) : progress->text;
    m_nProgressStep = 0;
    m_bWeekSummary = progress->flag ? 1 : 0;
}

void CTitleScreen::Reset() {
    SetBackground("gfx\\backgrounds\\34.bmp");
    m_bDirectDrawPage = 1;
    m_nTimer = 0;
    m_nIntroState = 0;
    m_bStepDone = 0;
    // -1 in both means nothing is highlighted and nothing has been drawn, so the first hover over
    // an item redraws.
    m_nHovered = m_nLastDrawn = -1;
    m_nCredits = 0;
    m_nProgressStep = 0;
    m_nProgressCount = 1;
    m_bWeekSummary = 0;
}

PageFactory CTitleScreen::GetPageFactory() const { return &MakeTitleScreen; }

// Three buttons 64 pixels tall, 72 apart, between x 432 and 752. The gaps between them return -1:
// y 95, for example, hits no item.
int CTitleScreen::MenuItemAt(int x, int y) {
    if (x < 432 || x > 752) return -1;
    if (y >= 28 && y <= 91) return 0;
    if (y >= 100 && y <= 163) return 1;
    if (y >= 172 && y <= 235) return 2;
    return -1;
}

// A line lives for 400 counter units and rises one pixel per unit from y 500. For start 50,
// counter 150 gives y 400, and the last visible value, counter 449, gives y 101. Any other counter
// returns -1.
int CTitleScreen::CreditLineY(int start, int counter) {
    if (counter < start || counter >= start + 400) return -1;
    return start - counter + 500;
}

// Pages 115 and 112 share the title picture, and any page not listed takes ProgressPicture. The
// name is kept for Shows. m_pWork is only created when missing and is sized like the picture.
void CTitleScreen::LoadPictures() {
    const char* picture = nullptr;
    switch (m_nScreen) {
        case 115: picture = "gfx\\backgrounds\\titlescreen.bmp"; break;
        case 112: picture = "gfx\\backgrounds\\titlescreen.bmp"; break;
        case 79: picture = "gfx\\backgrounds\\countryselectioneurope.BMP"; break;
        case 59: picture = "gfx\\backgrounds\\creditscreen.bmp"; break;
        case 91: picture = "gfx\\backgrounds\\92.bmp"; break;
        default: picture = ProgressPicture(); break;
    }
    m_strPicture = picture;
    if (BuildSurfaceFromBitmap(picture, m_pPicture) != 0 || !m_pPicture)
        m_pPicture = std::make_unique<Surface>(kWidth, kHeight);
    CreateFonts(m_pPicture.get());
    if (!m_pWork)
        m_pWork =
            std::make_unique<Surface>(SparePicture(m_pPicture->Width(), m_pPicture->Height()));
    CopySurface(m_pPicture.get(), m_pWork);
}

void CTitleScreen::Initialise() {
    // The page is fixed here from the global, not in the constructor, so OpenTitlePage sets the
    // global before it builds the page.
    m_nScreen = g_nScreenId;
    BuildScreen(m_nScreen);
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    LoadPictures();
    if (m_nScreen == 79) SetUpCountryPage();
    // The initialise page always has seven steps, whatever count the page was given.
    if (m_nScreen == 112) m_nProgressCount = 7;
    // The week summary's figures are refreshed only on page 114 and only when the params asked for
    // a summary.
    if (m_nScreen == 114 && m_bWeekSummary)
        if (CWorldData* world = GetWorldData()) UpdateWeekSummary(*world);
    m_nTimer = StartPageTimer(kPageTimer, kTickMs);
}

// The work surface's pixels go to the shared pool unless it is empty; the pointer is reset either
// way, and LoadPictures creates a new one when it is next needed.
void CTitleScreen::GiveUpPictures(std::vector<Surface>& into) {
    CScreensInfo::GiveUpPictures(into);
    if (m_pWork && !m_pWork->IsEmpty()) into.push_back(std::move(*m_pWork));
    m_pWork.reset();
}

void CTitleScreen::Close() {
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    StopVideo();
    m_pPicture.reset();
    m_pWork.reset();
    for (auto& map : m_pMaps) map.reset();
    m_pFlags.reset();
    m_pFlagsLo.reset();
    DeleteFonts();
    // After a run of days the tree shows the new state of the world.
    if (m_nScreen == 114 && g_SetupState.gameData != kGameDataNone)
        if (auto* manager = dynamic_cast<CScreenManager*>(Parent())) manager->RefreshTree(0);
    CScreensInfo::Close();
}

void CTitleScreen::OnPaint(const PaintContext& pc) {
    CScreensInfo::OnPaint(pc);
    DrawPage();
}

// Each label sits 16 pixels below the top of its button (item 1 at y 116). The hovered item is
// drawn in colour, and m_nLastDrawn lets OnMouseMove skip redraws when the hover has not changed.
void CTitleScreen::DrawTitleMenu() {
    CopySurface(m_pPicture.get(), m_pWork);
    for (int i = 0; i < 3; ++i) {
        const int y = 28 + 72 * i + 16;
        if (i == m_nHovered)
            DrawColourText(2, platform::gfx::TA_CENTER, m_pWork.get(), platform::LoadString(kMenuTexts[i]), 592, y,
                           255, 214, 90);
        else
            DrawShadowText(2, platform::gfx::TA_CENTER, m_pWork.get(), platform::LoadString(kMenuTexts[i]), 592, y);
    }
    DrawColourText(4, platform::gfx::TA_CENTER, m_pWork.get(), platform::LoadString(kDisclaimerText), 394, 518, 210,
                   210, 210);
    m_nLastDrawn = m_nHovered;
}

void CTitleScreen::DrawCredits() {
    CopySurface(m_pPicture.get(), m_pWork);
    for (const CreditLine& line : kCredits) {
        const int y = CreditLineY(line.start, m_nCredits);
        if (y < 0) continue;
        if (line.style == 1)
            DrawColourText(4, platform::gfx::TA_CENTER, m_pWork.get(), platform::LoadString(line.text), 400, y, 0, 64,
                           192);
        else
            DrawColourText(4, platform::gfx::TA_CENTER, m_pWork.get(), platform::LoadString(line.text), 400, y, 0,
                           128, 255);
    }
    // The lines rise from under "Click to continue": below its top they are
    // hidden, so no line is ever read through it.
    CopySurfaceRect(0, kCreditsFooterTop, kWidth, kHeight, m_pPicture.get(), m_pWork.get());
    DrawColourText(4, platform::gfx::TA_CENTER, m_pWork.get(), platform::LoadString(kClickToContinue), 400, 450, 128,
                   64, 0);
}

// After the first credits frame, only the band from y 90, 420 pixels tall, goes to the screen. The
// initialise and progress pages return early, so the full blit and draw count below are left out
// for them.
void CTitleScreen::DrawPage() {
    if (!m_pPicture || !IsAlive()) return;
    switch (m_nScreen) {
        case 91: DrawTitleMenu(); break;
        case 59:
            DrawCredits();
            if (m_bDrawnOnce) {
                BlitSurfaceRectToScreen(m_pWork.get(), 0, 90, kWidth, 420);
                ++m_nDraws;
                return;
            }
            m_bDrawnOnce = 1;
            break;
        case 115: CopySurface(m_pPicture.get(), m_pWork); break;
        case 79: DrawCountryPage(); break;
        case 112: DrawInitialisePage(); return;
        default: DrawProgress(); return;
    }
    BlitSurfaceToScreen(m_pWork.get(), 0, 0);
    ++m_nDraws;
}

bool CTitleScreen::ManagerEmployed() const {
    // No user, or no user list while the world is reset, counts as out of work.
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    // A user counts as employed only with a manager who is in work.
    return user && user->HasManager() && user->IsEmployed();
}

const char* CTitleScreen::ProgressPicture() const {
    // A week summary uses the progress picture only for an employed manager; other pages choose by
    // whether a game is being saved.
    if (m_bWeekSummary) return ManagerEmployed() ? "gfx\\backgrounds\\progress.bmp" : "gfx\\backgrounds\\loadsave.bmp";
    return g_SetupState.saving ? "gfx\\backgrounds\\loadsave.bmp" : "gfx\\backgrounds\\loadsave2.bmp";
}

// Tells a caller whether this live page 114 already shows exactly this text, count and summary
// flag with the picture it would choose now, so that an unchanged page can be kept.
bool CTitleScreen::Shows(const std::string& text, int count, uint8_t weekSummary) const {
    return m_nScreen == 114 && IsAlive() && m_strProgressText == text && m_nProgressCount == count &&
           m_bWeekSummary == (weekSummary ? 1 : 0) && m_strPicture == ProgressPicture();
}

// An empty bar for step 0 or below, a full bar from step count-1 on or when count is 1 or less,
// otherwise a share rounded down. full 377, step 2 and count 7 give 377*2/6 = 125.
int CTitleScreen::ProgressBarWidth(int full, int step, int count) {
    if (step <= 0) return 0;
    if (count <= 1 || step >= count - 1) return full;
    return full * step / (count - 1);
}

// Gives the bar's x, y, full width and height for the page in hand; the initialise page is checked
// first, so its layout does not depend on employment or saving.
CTitleScreen::BarLayout CTitleScreen::GetBarLayout() const {
    const bool employed = ManagerEmployed();
    if (m_nScreen == 112) return {386, 301, 379, 26};
    if (m_bWeekSummary && employed) return {45, 390, 497, 28};
    if ((m_bWeekSummary && !employed) || g_SetupState.saving) return {301, 392, 267, 31};
    return {48, 428, 377, 25};
}

// A count of 0 keeps the current count. Nothing is redrawn when neither the step nor the count
// changed.
void CTitleScreen::SetProgress(int step, int count) {
    if (step == m_nProgressStep && (count == 0 || count == m_nProgressCount)) return;
    m_nProgressStep = step;
    if (count != 0) m_nProgressCount = count;
    DrawProgress();
    // Shown now: the operation that steps the bar does not return to the loop.
    if (Window* main = Ui::Get().MainWindow()) main->UpdateNow();
    Ui::Get().PresentNow();
}

// Identical text is ignored, so repeated calls do not redraw and present the page every time.
void CTitleScreen::SetText(const std::string& text) {
    if (text == m_strProgressText) return;
    m_strProgressText = text;
    DrawProgress();
    if (Window* main = Ui::Get().MainWindow()) main->UpdateNow();
    Ui::Get().PresentNow();
}

void CTitleScreen::DrawProgress() {
    if (!m_pPicture || !IsAlive()) return;
    const bool employed = ManagerEmployed();
    // Without an employed manager, every page but initialise swaps its picture for the load and
    // save background once; m_bFallbackBuilt stops the bitmap being read again on every draw.
    if (m_nScreen != 112 && !employed && !m_bFallbackBuilt) {
        if (BuildSurfaceFromBitmap("gfx\\backgrounds\\loadsave.bmp", m_pPicture) != 0 || !m_pPicture)
            m_pPicture = std::make_unique<Surface>(kWidth, kHeight);
        m_bFallbackBuilt = 1;
    }
    CopySurface(m_pPicture.get(), m_pWork);
    const BarLayout bar = GetBarLayout();
    const bool summary = m_bWeekSummary && employed;
    if (summary) {
        const WeekSummary& s = GetWeekSummary();
        std::string date;
        if (CWorldData* world = GetWorldData()) world->GetMatchTime().GetDateText(date);
        DrawShadowText(2, platform::gfx::TA_CENTER, m_pWork.get(), platform::FormatMessageId(958, {s.clubName, date}),
                       300, 34);
        // The twelve label and value rows of the week summary, top to bottom.
        static constexpr int kRows[12] = {63, 83, 103, 129, 149, 175, 201, 221, 241, 261, 281, 299};
        for (int i = 0; i < 12; ++i) {
            DrawColourText(0, platform::gfx::TA_LEFT, m_pWork.get(), s.labels[i], 40, kRows[i], 255, 255, 255);
            DrawColourText(0, platform::gfx::TA_LEFT, m_pWork.get(), s.values[i], 305, kRows[i], 255, 255, 255);
        }
        DrawShadowText(2, platform::gfx::TA_CENTER, m_pWork.get(),
                       platform::FormatMessageId(734, {m_strProgressText}), 300, 355);
    } else {
        const std::string text = m_bWeekSummary ? platform::FormatMessageId(734, {m_strProgressText}) : m_strProgressText;
        // Only the layout at x 301 leaves room on the left, so the text goes beside the bar there;
        // elsewhere it is centred above it.
        if (bar.x == 301)
            DrawShadowText(2, platform::gfx::TA_LEFT, m_pWork.get(), text, 35, 394);
        else
            DrawShadowText(2, platform::gfx::TA_CENTER, m_pWork.get(), text, 214, 378);
    }
    // A black box two pixels larger than the bar frames it, and the yellow fill starts one pixel
    // inside.
    FillSurfaceRect(m_pWork.get(), bar.x, bar.y, bar.full + 2, bar.height + 2, 0, 0, 0);
    const int width = ProgressBarWidth(bar.full, m_nProgressStep, m_nProgressCount);
    if (width > 0) FillSurfaceRect(m_pWork.get(), bar.x + 1, bar.y + 1, width, bar.height, 254, 209, 69);
    BlitSurfaceToScreen(m_pWork.get(), 0, 0);
    ++m_nDraws;
}

// Nothing changes when the parent is not a screen manager. A given background replaces the one
// that Reset set.
void CTitleScreen::OpenTitlePage(int screen, const char* background) {
    auto* manager = dynamic_cast<CScreenManager*>(Parent());
    if (!manager) return;
    g_nScreenId = screen;
    auto* page = new CTitleScreen();
    if (background) page->SetBackground(background);
    manager->SetScreen(page, {.fullPage = true});
}

// One state per page tick: 0 draws and starts the clip, 1 waits for it to end and loads a blank
// picture, 2 redraws, starts sound and loads the twenty interface samples, 3 opens the title menu,
// and 4 and beyond do nothing.
void CTitleScreen::StepIntro() {
    switch (m_nIntroState) {
        case 0: {
            DrawPage();
            // The clip is a greeting, not the game: missing or damaged, it
            // is skipped, and the player told why on standard error.
            const std::string path = FindDataFilePath("SND\\intro.avi");
            std::string why;
            auto clip = CIntroClip::ReadFile(path, &why);
            auto skipped = [&path](const std::string& reason) {
                const std::string line = "the intro " + path + " " + reason + "; skipped\n";
                platform::Trace("Intro: " + line);
                std::fprintf(stderr, "vantorel: %s", line.c_str());
            };
            if (!clip) skipped("cannot be played (" + why + ")");
            else if (!PlayVideo(path, std::move(clip))) skipped("did not start");
            // The state moves on whether or not the clip started, so a skipped clip never stops
            // the intro.
            m_nIntroState = 1;
            break;
        }
        case 1:
            if (!CheckVideoFinished()) break;
            if (BuildSurfaceFromBitmap("gfx\\backgrounds\\blank.bmp", m_pPicture) != 0 || !m_pPicture)
                m_pPicture = std::make_unique<Surface>(kWidth, kHeight);
            m_nIntroState = 2;
            break;
        case 2:
            if (Window* main = Ui::Get().MainWindow()) main->Invalidate();
            DrawPage();
            StartDirectSound();
            for (int i = 0; i < 20; ++i)
                LoadSample(i, (std::string("SND\\GEN\\") + kInterfaceSampleNames[i] + ".wav").c_str());
            m_nIntroState = 3;
            break;
        case 3:
            // The state is raised before the new page opens, so a later tick on this page does not
            // open the menu again.
            m_nIntroState = 4;
            OpenTitlePage(91, "gfx\\backgrounds\\92.bmp");
            break;
        default: break;
    }
}

void CTitleScreen::OnTimerTick(uint32_t id) {
    if (id != kPageTimer) {
        CScreensInfo::OnTimerTick(id);
        return;
    }
    // Every tick of this page's timer clears the busy flag, including the flag set by the Load
    // Game choice.
    g_SetupState.busy = 0;
    switch (m_nScreen) {
        case 115: StepIntro(); break;
        case 112: StepInitialise(); break;
        case 59:
            // The counter moves 2 per tick, so a credit line rises two pixels a tick and the roll
            // starts over once the counter reaches kCreditsWrap.
            m_nCredits = m_nCredits >= kCreditsWrap ? 0 : m_nCredits + 2;
            DrawPage();
            break;
        default: break;
    }
}

void CTitleScreen::OnMouseMove(uint32_t flags, Point pt) {
    CScreensInfo::OnMouseMove(flags, pt);
    if (m_nScreen == 79) {
        const SelectableCountry* entry = nullptr;
        // The flag is looked up on the map tab now shown; a hit places the country name 22 pixels
        // right of its flag and 1 pixel lower.
        m_nHoveredCountry =
            FlagAt(m_nMapTab == 0 ? SelectableCountry::kEurope : SelectableCountry::kWorld, pt.x, pt.y, &entry);
        if (entry) m_nNameX = entry->flagX + 22, m_nNameY = entry->flagY + 1;
        DrawPage();
        return;
    }
    if (m_nScreen != 91) return;
    m_nHovered = MenuItemAt(pt.x, pt.y);
    // The menu is redrawn only when the hovered item changed since the last drawing.
    if (m_nHovered != m_nLastDrawn) DrawPage();
}

void CTitleScreen::OnLButtonDown(uint32_t, Point pt) { OnClick(pt); }
void CTitleScreen::OnLButtonDblClk(uint32_t, Point pt) { OnClick(pt); }

void CTitleScreen::OnLButtonUp(uint32_t flags, Point pt) {
    CScreensInfo::OnLButtonUp(flags, pt);
    if (m_nScreen != 79) return;
    // Any surface button held down on the country page is let go on every release before the page
    // is drawn again.
    ReleaseSurfaceButtons(s_ContinueButton, 1);
    ReleaseSurfaceButtons(s_EuropeGroupButtons, kEuropeGroupCount);
    ReleaseSurfaceButtons(s_WorldGroupButtons, kWorldGroupCount);
    DrawPage();
}
// No edit field is active on these pages: keys change nothing.
void CTitleScreen::OnKeyDown(uint32_t, uint32_t, intptr_t) {}
void CTitleScreen::OnChar(uint8_t, uint32_t) {}

// On the title menu the choice comes from the last mouse move's m_nHovered, not from pt. Load Game
// stores the path and sets the pending and busy flags only when ChooseSavedGame returns 1, then
// opens the initialise page.
void CTitleScreen::OnClick(Point pt) {
    switch (m_nScreen) {
        case 79: OnCountryPageClick(pt); break;
        case 115:
            // A click during the intro only stops the clip; state 1 then goes on once the video
            // counts as finished.
            if (IsVideoPlaying()) StopVideo();
            break;
        case 59: OpenTitlePage(91, "gfx\\backgrounds\\92.bmp"); break;
        case 91:
            if (m_nHovered == 2) {
                OpenTitlePage(59, nullptr);
            } else if (m_nHovered == 0) {
                OpenTitlePage(79, "gfx\\backgrounds\\data selection2.bmp");
            } else if (m_nHovered == 1) {
                std::string path = g_SetupState.loadPath;
                if (CWorldData::ChooseSavedGame(path) == 1) {
                    g_SetupState.loadPath = path;
                    g_SetupState.loadPending = 1;
                    g_SetupState.busy = 1;
                    OpenTitlePage(112, nullptr);
                }
            }
            break;
        default: break;
    }
}

void RegisterTitleScreen() { RegisterPageFactory(PageClass::Title, &MakeTitleScreen); }
