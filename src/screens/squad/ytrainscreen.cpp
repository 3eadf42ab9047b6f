/*
 * Runs the youth squad's weekly training timetable page. The constructor chooses page 94 or 80
 * from g_nScreenId and keeps the current club only when the user is employed; Initialise loads the
 * background, the six kind pictures and the home kit, then starts the tick timer. Redraw builds
 * every frame on m_pWork from the back copy, and the shared timetable board draws the frame and
 * the cells from the user's m_TableB. A press on a palette picture starts a drag that follows the
 * mouse, and a release over a slot stores that kind and calls WriteHours to pass the new hours to
 * the club.
 */
#include "screens/squad/ytrainscreen.h"

#include <algorithm>

#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/messages.h"
#include "platform/window/ui.h"
#include "screens/squad/trainscreen.h"
#include "shell/screenmanager/screenmanager.h"
#include "soccerclasses/career/humanmanager.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/world/worlddata.h"

using namespace platform::win;
using platform::gfx::Surface;

namespace {

constexpr unsigned kYTrainTitle = 10181;  // "Youth Training"
constexpr unsigned kSchedule = 48200;  // "Schedule"
constexpr unsigned kYTrainNoData = 735;
constexpr unsigned kYTrainKindTexts[6] = {48204, 48205, 48210, 45056, 45099, 45100};
constexpr const char* kYTrainKindPictures[6] = {"train_freetime",   "train_5aside",
                                                "train_individual", "train_tactics",
                                                "train_pace",       "train_strength"};

CScreen* MakeYTrainScreen() { return new CYTrainScreen(); }

// Kinds 0 to 2 sit in a left column at x 32 and kinds 3 to 5 in a right column at x 308, with rows
// 32 pixels apart from y 168; kind 4, for example, gives (308, 200).
Point YouthPalettePlace(int kind) { return {kind < 3 ? 32 : 308, 168 + 32 * (kind % 3)}; }

}  // namespace

void RegisterYTrainScreen() { RegisterPageFactory(PageClass::YTrain, &MakeYTrainScreen); }

PageFactory CYTrainScreen::GetPageFactory() const { return &MakeYTrainScreen; }

// Each entry that is a known kind other than 0 adds one session. A table with seven such entries
// and thirteen zeros gives 14. Twenty entries give at most 40, so the value fits the uint8_t that
// WriteHours casts it to.
int CYTrainScreen::YouthHours(const std::array<int32_t, 20>& table) {
    int sessions = 0;
    for (int32_t kind : table) {
        if (kind < 0 || kind >= kKinds) {
            platform::TraceF("Youth training: a session of kind %d counted as free time\n", kind);
            continue;
        }
        sessions += kind != 0;
    }
    return 2 * sessions;
}

// Any screen id other than 94 becomes 80. m_club stays null with no world, no user or an
// unemployed user; the page then shows only the no-data text, and drags never start.
CYTrainScreen::CYTrainScreen() : m_nScreen(g_nScreenId == 94 ? 94 : 80) {
    m_bDirectDrawPage = 1;
    SetBackground("gfx\\backgrounds\\81.bmp");
    SetTitle(platform::LoadString(kYTrainTitle));
    CWorldData* world = GetWorldData();
    CHumanManager* user = world ? world->GetCurrentUser() : nullptr;
    if (world && user && user->IsEmployed()) m_club = world->GetCurrentClub();
}

CYTrainScreen::~CYTrainScreen() = default;

// This page has no tooltip texts: every index gets empty text.
bool CYTrainScreen::GetToolTipText(int /*index*/, std::string& text) {
    text.clear();
    return true;
}

// Returns null whenever there is no club, so every read or write of the timetable depends on the
// club chosen at construction.
CHumanManager* CYTrainScreen::User() const {
    CWorldData* world = GetWorldData();
    return m_club && world ? world->GetCurrentUser() : nullptr;
}

void CYTrainScreen::WriteHours() {
    if (CHumanManager* user = User()) m_club->SetYouthDevelopment(static_cast<uint8_t>(YouthHours(user->m_TableB)));
}

void CYTrainScreen::Initialise() {
    BuildScreen(m_nScreen);
    // Kills a timer left by an earlier Initialise, so that two timers never tick on this page.
    if (m_timer) KillTimer(m_timer), m_timer = 0;
    // A blank surface the size of the page stands in when the bitmap fails, so Redraw always has a
    // back to copy.
    if (BuildSurfaceFromBitmap("gfx\\backgrounds\\81.bmp", m_pBack) != 0 || !m_pBack)
        m_pBack = std::make_unique<Surface>(kWidth, kHeight);
    CopySurface(m_pBack.get(), m_pWork);
    for (int k = 0; k < kKinds; ++k)
        BuildSurfaceFromBitmap(std::string("gfx\\buttons\\") + kYTrainKindPictures[k] + ".bmp",
                               m_pKinds[size_t(k)]);
    // The kit picture exists only with a club; Redraw checks it before blitting.
    if (m_club) BuildKitSurface(m_pClubKit, kKitFull, m_club->GetHomeKit());
    CreateFonts(m_pWork.get());
    m_timer = StartPageTimer(kTickTimer, kTickMs);
}

void CYTrainScreen::Close() {
    if (m_timer) KillTimer(m_timer), m_timer = 0;
    DeleteFonts();
    m_pWork.reset();
    m_pBack.reset();
    for (auto& s : m_pKinds) s.reset();
    m_pClubKit.reset();
    // Writes the hours once more on leaving, so the club's figure matches the timetable even if no
    // drop happened.
    WriteHours();
    CScreensInfo::Close();
}

void CYTrainScreen::OnPaint(const PaintContext& pc) {
    CScreensInfo::OnPaint(pc);
    Redraw();
}

void CYTrainScreen::Redraw() {
    Surface* work = m_pWork.get();
    // Surfaces are gone after Close, and the page may no longer be alive, so drawing stops here.
    if (!work || !m_pBack || !IsAlive()) return;
    CopySurfaceRect(0, 0, kWidth, kHeight, m_pBack.get(), work);
    DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(kYTrainTitle), 32, 22);
    if (!m_club) {
        DrawShadowText(2, platform::gfx::TA_CENTER, work, platform::LoadString(kYTrainNoData), 300,
                       220);
    } else {
        DrawShadowText(4, platform::gfx::TA_LEFT, work, platform::LoadString(kSchedule), 32, 61);
        if (m_pClubKit) BlitSurfaceKeyed(524, 31, 48, 48, m_pClubKit.get(), work);
        timetable::DrawFrame(*this, work);
        for (int k = 0; k < kKinds; ++k) {
            const Point at = YouthPalettePlace(k);
            if (m_pKinds[size_t(k)]) BlitSurfaceKeyedAt(at.x, at.y, m_pKinds[size_t(k)].get(), work);
            DrawShadowText(1, platform::gfx::TA_LEFT, work,
                           platform::LoadString(kYTrainKindTexts[k]), k < 3 ? 130 : 400,
                           171 + 32 * (k % 3));
        }
        const CHumanManager* user = User();
        // A null table is passed when there is no user. While dragging, the picture is drawn with
        // its top-left corner at the mouse point minus the grab offset.
        timetable::DrawCells(*this, work, user ? &user->m_TableB : nullptr, m_pKinds.data(), kKinds,
                             m_dragging ? m_pKinds[size_t(m_dragKind)].get() : nullptr, m_mouseX - m_offsetX,
                             m_mouseY - m_offsetY);
    }
    DrawToolTip(work);
    BlitSurfaceToScreen(work, 0, 0);
}

// A plain click and a double click take the same path, so a quick second press still picks up a
// picture.
void CYTrainScreen::OnLButtonDown(uint32_t /*flags*/, Point pt) { OnLButtonDblClk(0, pt); }

void CYTrainScreen::OnLButtonDblClk(uint32_t /*flags*/, Point pt) {
    m_mouseX = pt.x;
    m_mouseY = pt.y;
    // The mouse is captured before the club check so that the release always arrives here, even
    // off the page; OnLButtonUp releases it.
    Ui::Get().SetCapture(this);
    if (!m_club) return;
    for (int k = 0; k < kKinds; ++k) {
        const Point at = YouthPalettePlace(k);
        if (pt.x < at.x || pt.x >= at.x + timetable::kPictureW || pt.y < at.y || pt.y >= at.y + timetable::kPictureH)
            continue;
        // The grab offset keeps the picture under the same point of the cursor while it moves.
        m_dragging = 1;
        m_dragKind = k;
        m_offsetX = pt.x - at.x;
        m_offsetY = pt.y - at.y;
        Redraw();
        return;
    }
}

void CYTrainScreen::OnMouseMove(uint32_t flags, Point pt) {
    if (m_dragging) {
        // The picture's top-left corner is held to 23..512 and 164..425, then the offset is added
        // back. With an offset of 5 and pt.x 10, 5 clamps to 23, so m_mouseX becomes 28.
        m_mouseX = std::clamp(pt.x - m_offsetX, 23, 512) + m_offsetX;
        m_mouseY = std::clamp(pt.y - m_offsetY, 164, 425) + m_offsetY;
        Redraw();
        return;
    }
    CScreensInfo::OnMouseMove(flags, pt);
}

void CYTrainScreen::OnLButtonUp(uint32_t /*flags*/, Point pt) {
    if (Ui::Get().GetCapture() == this) Ui::Get().ReleaseCapture();
    if (!m_dragging) return;
    m_dragging = 0;
    // The slot comes from the release point itself, not the clamped drawing position; a negative
    // index is outside the board, and the drop is dropped.
    const int index = timetable::SlotAt(pt.x, pt.y);
    if (CHumanManager* user = User(); user && index >= 0) {
        user->m_TableB[size_t(index)] = m_dragKind;
        WriteHours();
    }
    Redraw();
}

void CYTrainScreen::OnRButtonDown(uint32_t flags, Point pt) {
    // No menu opens while the left button is held, which keeps a drag from being cut short.
    if (!(flags & MK_LBUTTON)) ShowContextMenu(m_nScreen, pt.x, pt.y, 0);
    CScreensInfo::OnRButtonDown(flags, pt);
}

// The tick timer steps the tooltip and redraws only when it changed; the repeat timer is swallowed
// so the base class never sees it.
void CYTrainScreen::OnTimerTick(uint32_t id) {
    if (id == kTickTimer) {
        if (StepToolTip()) Redraw();
        return;
    }
    if (id == kRepeatTimer) return;
    CScreensInfo::OnTimerTick(id);
}
