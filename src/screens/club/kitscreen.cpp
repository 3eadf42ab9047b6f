/*
 * Lets the user edit their club's home and away kits: 32 arrow buttons step each kit's three
 * patterns and five colours, and every step is written straight into the club. A press hit-tests
 * the buttons, ApplyButton changes one kit byte, and the changed kit's picture is rebuilt. Compose
 * then redraws the whole page from the kept background onto the working surface and the window.
 * Holding the mouse down starts a repeat timer that presses again at the last pointer position, so
 * moving off the arrow stops the stepping. Initialise must run before Compose draws anything,
 * since the surfaces it needs start out empty.
 */
#include "screens/club/kitscreen.h"

#include <algorithm>

#include "platform/stringtable.h"
#include "platform/window/ui.h"
#include "screens/pages.h"
#include "shell/brixholmapp.h"
#include "shell/faces/kitcolours.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;
using platform::gfx::Surface;

namespace {

constexpr const char* kBackground = "gfx\\backgrounds\\74.bmp";
constexpr const char* kPrevious = "gfx\\scroll\\leftarrow.bmp";
constexpr const char* kNext = "gfx\\scroll\\rightarrow.bmp";
// Resource string ids. The five swatch labels and the sixteen button tips are reached by adding an
// offset to kFirstSwatchLabel and kFirstTip.
constexpr unsigned kKitTitle = 29184, kPressTip = 29021, kHomeKit = 53340, kAwayKit = 53341,
                   kSleeves = 53342, kShirt = 53343, kShorts = 53344, kFirstTip = 53345,
                   kFirstSwatchLabel = 29190;

// Each field's previous and next arrows, home then away.
struct KitButtonPlace {
    // Screen coordinates of one field's four arrows, which share a single y.
    int homePrevX, homeNextX, awayPrevX, awayNextX, y;
};
// Indexed by field, that is (button mod 16) / 2. The first three rows are the pattern arrows
// beside the kit pictures; the last five are the colour arrows beside the swatches.
constexpr KitButtonPlace kPlaces[8] = {
    {24, 230, 342, 546, 194}, {24, 230, 342, 546, 229}, {24, 230, 342, 546, 264}, {20, 275, 304, 553, 328},
    {20, 275, 304, 553, 351}, {20, 275, 304, 553, 374}, {20, 275, 304, 553, 397}, {20, 275, 304, 553, 420},
};
// Top of each of the five colour swatch rows, which are also the y of their labels.
constexpr int kSwatchRows[5] = {332, 355, 378, 401, 424};

CScreen* MakeKitScreen() { return new CKitScreen(); }

// Stored colour bytes outside 0..15 are drawn, and compared against, as colour 0.
int ShownColour(int stored) { return stored >= 0 && stored < CKitScreen::kColourCount ? stored : 0; }

}  // namespace

// Lets the page system build this screen by its page class.
void RegisterKitScreen() { RegisterPageFactory(PageClass::Kit, &MakeKitScreen); }

PageFactory CKitScreen::GetPageFactory() const { return &MakeKitScreen; }

CKitScreen::CKitScreen() {
    SetBackground(kBackground);
    SetTitle(platform::LoadString(kKitTitle));
    // With no world data the club stays null, and the page then draws no kits and ignores presses.
    if (CWorldData* w = GetWorldData()) m_pClub = w->GetCurrentClub();
}

CKitScreen::~CKitScreen() = default;

// Sleeves, shirt, and anything else counted as shorts. The floor of 1 keeps the modulo in
// ApplyButton from dividing by zero when a count is 0.
int CKitScreen::PatternCount(int part) {
    const int count = part == CKits::kSleeves ? NumberOfSleeves : part == CKits::kShirt ? NumberOfShirts : NumberOfShorts;
    return std::max(1, count);
}

bool CKitScreen::ApplyButton(CKits& home, CKits& away, int button) {
    if (button < 0 || button >= kButtons) return false;
    // Example: button 21 is away (not below 16), field (21 mod 16) / 2 = 2, and odd, so it steps
    // forward.
    CKits& kit = button < 16 ? home : away;
    const CKits& other = button < 16 ? away : home;
    const int field = (button % 16) / 2;
    const int step = button % 2 ? 1 : -1;
    const int count = field < CKits::kFirstColour ? PatternCount(field) : kColourCount;
    int value = kit.bytes[size_t(field)];
    // A stored pattern at or past its count is first treated as 0. With a count of 4, a stored 6
    // and a previous press give (0 - 1 + 4) mod 4 = 3.
    if (value >= count) value = 0;
    // Adding count before the modulo keeps the previous step non-negative. For colours, 0 stepped
    // back gives (0 - 1 + 16) mod 16 = 15.
    value = (value + step + count) % count;
    // Skips one more place if the new main colour equals the other kit's. Example: home at 15
    // steps to 0, the away main colour is 0, so home becomes 1.
    if (field == CKits::kFirstColour && value == ShownColour(other.bytes[size_t(CKits::kFirstColour)]))
        value = (value + step + count) % count;
    kit.bytes[size_t(field)] = static_cast<uint8_t>(value);
    return true;
}

void CKitScreen::Initialise() {
    BuildScreen(g_nScreenId);
    // Stops a tip timer left from an earlier Initialise so two never run at once.
    if (m_nTipTimer) KillTimer(m_nTipTimer), m_nTipTimer = 0;
    // A failed or empty bitmap load falls back to a blank surface of the page's size, so Compose's
    // background check still passes.
    if (BuildSurfaceFromBitmap(kBackground, m_pBack) != 0 || !m_pBack)
        m_pBack = std::make_unique<Surface>(kWidth, kHeight);
    // The working surface starts as a copy of the background. The fonts below are created on it,
    // so this copy must come first.
    CopySurface(m_pBack.get(), m_pWork);
    BuildKits();
    CreateFonts(m_pWork.get());
    SetUpButtons();
    m_nTipTimer = StartPageTimer(kTipTimer, kTipMs);
}

void CKitScreen::Close() {
    if (m_nTipTimer) KillTimer(m_nTipTimer), m_nTipTimer = 0;
    if (m_nRepeatTimer) KillTimer(m_nRepeatTimer), m_nRepeatTimer = 0;
    DeleteFonts();
    // The arrow pictures are shared between buttons; each button drops its references here.
    for (SurfaceButton& b : m_Buttons) b.released.reset(), b.pressed.reset();
    m_pWork.reset();
    m_pBack.reset();
    m_pCorner.reset();
    m_pHome.reset();
    m_pAway.reset();
    CScreensInfo::Close();
}

void CKitScreen::SetUpButtons() {
    // Loads a bitmap and turns it into a shared surface, so all sixteen previous buttons share one
    // picture, and all sixteen next buttons share another.
    auto picture = [this](const char* path) {
        std::unique_ptr<Surface> s;
        BuildSurfaceFromBitmap(path, s);
        return std::shared_ptr<Surface>(std::move(s));
    };
    const auto previous = picture(kPrevious), next = picture(kNext);
    for (int b = 0; b < kButtons; ++b) {
        SurfaceButton& button = m_Buttons[size_t(b)];
        // Resets any state left from an earlier set-up before the button is filled in.
        button = SurfaceButton{};
        const KitButtonPlace& p = kPlaces[(b % 16) / 2];
        const bool home = b < 16, isNext = b % 2 != 0;
        // Example: b = 21 uses kPlaces[2] and is an away next arrow, so it sits at x 546, y 264.
        button.x = home ? (isNext ? p.homeNextX : p.homePrevX) : (isNext ? p.awayNextX : p.awayPrevX);
        button.y = p.y;
        button.released = button.pressed = isNext ? next : previous;
        button.Init("", 0, 0, 255, 255, 255, 255, 255, 255);
        button.flags = kSbPicture;
        // Made with the plain "Press", then given the field's own words.
        button.tip = platform::LoadString(kPressTip);
        // The tip depends on b mod 16 only, so home and away arrows in the same position share
        // their text.
        button.tip = platform::LoadString(kFirstTip + static_cast<unsigned>(b % 16));
    }
}

void CKitScreen::BuildKits() {
    // Without a club no kit pictures exist, and DrawKit and the corner blit then skip them.
    if (!m_pClub) return;
    BuildKitSurface(m_pHome, kKitFull, m_pClub->GetHomeKit());
    BuildKitSurface(m_pAway, kKitFull, m_pClub->GetAwayKit());
    // The corner picture shows the home kit. The counter records every rebuild and is readable
    // through GetCornerBuilds.
    BuildKitSurface(m_pCorner, kKitFull, m_pClub->GetHomeKit());
    ++m_nCornerBuilds;
}

void CKitScreen::DrawKit(Surface* work, const CKits& kit, bool home) {
    const std::unique_ptr<Surface>& picture = home ? m_pHome : m_pAway;
    // The home picture goes at x 77 and the away picture at x 393. A kit whose picture was never
    // built is skipped, but its swatches are still drawn.
    if (picture) BlitSurfaceFastKeyed(home ? 77 : 393, 176, picture.get(), work);
    // Away swatches sit one pixel lower than home ones, while the labels of both stay on the
    // kSwatchRows lines.
    const int labelX = home ? 50 : 331, swatchX = home ? 234 : 512, lift = home ? 0 : 1;
    for (int i = 0; i < 5; ++i) {
        const KitColour c = KitColourAt(ShownColour(kit.bytes[size_t(CKits::kFirstColour + i)]));
        const int y = kSwatchRows[i] + lift;
        // A 32 by 17 black box with the colour filled one pixel inside it, giving each swatch a
        // one-pixel outline.
        FillSurfaceRect(work, swatchX, y, 32, 17, 0, 0, 0);
        FillSurfaceRect(work, swatchX + 1, y + 1, 30, 15, c.red, c.green, c.blue);
        DrawShadowText(1, platform::gfx::TA_LEFT, work, platform::LoadString(kFirstSwatchLabel + unsigned(i)), labelX,
                       kSwatchRows[i]);
    }
}

void CKitScreen::OnPaint(const PaintContext& pc) {
    CScreensInfo::OnPaint(pc);
    Compose();
}

void CKitScreen::Compose() {
    Surface* work = m_pWork.get();
    // Nothing is drawn before Initialise has made both surfaces, or once the screen is no longer
    // alive.
    if (!work || !m_pBack || !IsAlive()) return;
    // Every compose starts again from the clean background, so no earlier text or highlight is
    // left behind.
    CopySurfaceRect(0, 0, kWidth, kHeight, m_pBack.get(), work);
    if (m_pCorner) BlitSurfaceKeyed(524, 31, 48, 48, m_pCorner.get(), work);
    DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(kKitTitle), 32, 22);
    if (m_pClub) DrawShadowText(4, platform::gfx::TA_LEFT, work, m_pClub->GetName(), 32, 61);
    const unsigned centre = platform::gfx::TA_CENTER;
    DrawShadowText(1, centre, work, platform::LoadString(kHomeKit), 141, 129);
    DrawShadowText(1, centre, work, platform::LoadString(kAwayKit), 456, 129);
    DrawShadowText(1, centre, work, platform::LoadString(kSleeves), 298, 198);
    DrawShadowText(1, centre, work, platform::LoadString(kShirt), 298, 233);
    DrawShadowText(1, centre, work, platform::LoadString(kShorts), 298, 268);
    // Buttons are drawn before the kits and the tooltip last, so the tip lies over everything
    // else.
    DrawSurfaceButtons(work, m_Buttons.data(), kButtons);
    if (m_pClub) {
        DrawKit(work, m_pClub->GetHomeKit(), true);
        DrawKit(work, m_pClub->GetAwayKit(), false);
    }
    DrawToolTip(work);
    BlitSurfaceToScreen(work, 0, 0);
}

bool CKitScreen::Press(Point pt) {
    const int hit = HitTestSurfaceButtons(m_Buttons.data(), kButtons, pt.x, pt.y, false);
    // A miss, or a page without a club, changes nothing, and the caller then neither redraws nor
    // starts the repeat timer.
    if (hit < 0 || !m_pClub) return false;
    // The edit goes directly into the club's own kit objects, with no separate confirm step.
    if (!ApplyButton(m_pClub->HomeKit(), m_pClub->AwayKit(), hit)) return false;
    m_nPressed = hit;
    // Only the changed kit's picture is rebuilt. The corner follows only home kit changes, since
    // it shows the home kit.
    BuildKitSurface(hit < 16 ? m_pHome : m_pAway, kKitFull, hit < 16 ? m_pClub->GetHomeKit() : m_pClub->GetAwayKit());
    if (hit < 16) {
        BuildKitSurface(m_pCorner, kKitFull, m_pClub->GetHomeKit());
        ++m_nCornerBuilds;
    }
    return true;
}

void CKitScreen::OnMouseMove(uint32_t flags, Point pt) {
    // Kept so the repeat timer presses wherever the pointer now is.
    m_LastPoint = pt;
    ClearToolTipText();
    HoverSurfaceButtons(m_Buttons.data(), kButtons, pt.x, pt.y, 100);
    TrackToolTip(pt.x, pt.y);
    CScreensInfo::OnMouseMove(flags, pt);
}

// A first click and a quick second click both step once, so fast clicking is not swallowed as a
// double click.
void CKitScreen::OnLButtonDown(uint32_t flags, Point pt) { OnLButtonDblClk(flags, pt); }

void CKitScreen::OnLButtonDblClk(uint32_t /*flags*/, Point pt) {
    m_LastPoint = pt;
    // Capture makes sure the button-up arrives even if the pointer leaves the page, so the repeat
    // timer always stops.
    Ui::Get().SetCapture(this);
    if (!Press(pt)) return;
    Compose();
    // Started only after a press that hit, and only if one is not already running.
    if (!m_nRepeatTimer) m_nRepeatTimer = StartPageTimer(kRepeatTimer, kRepeatMs);
}

void CKitScreen::OnLButtonUp(uint32_t /*flags*/, Point /*pt*/) {
    if (Ui::Get().GetCapture() == this) Ui::Get().ReleaseCapture();
    if (m_nRepeatTimer) KillTimer(m_nRepeatTimer), m_nRepeatTimer = 0;
    ReleaseSurfaceButtons(m_Buttons.data(), kButtons);
    // -1 marks that no arrow is held, which the repeat timer checks before pressing.
    m_nPressed = -1;
    Compose();
}

void CKitScreen::OnTimerTick(uint32_t id) {
    if (id == kTipTimer) {
        if (StepToolTip()) Compose();
        return;
    }
    if (id == kRepeatTimer) {
        // Held down, the button goes on stepping while the pointer stays on it.
        if (m_nPressed >= 0 && Press(m_LastPoint)) Compose();
        return;
    }
    // Timer ids other than these two are passed to the base screen.
    CScreensInfo::OnTimerTick(id);
}

bool CKitScreen::GetToolTipText(int /*index*/, std::string& text) {
    // Every index yields an empty text.
    text.clear();
    return true;
}

int CKitScreen::GetHistoryParams(HistoryState* block) {
    // A null block is ignored. The return value is 0 in every case.
    if (block) *block = m_HistoryBlock;
    return 0;
}

void CKitScreen::SetHistoryParams(const HistoryState* block) {
    if (block) m_HistoryBlock = *block;
}
