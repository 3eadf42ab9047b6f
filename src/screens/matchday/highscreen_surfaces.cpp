// The match-day page's pictures and samples, loaded at its three moments:
// the intro page's at set-up, the match page's at "Proceed", the result
// page's when the match is over.
#include <algorithm>
#include <cstdio>

#include "platform/gfx/colour.h"
#include "platform/trace.h"
#include "screens/matchday/highscreen.h"
#include "shell/archive/archive.h"
#include "shell/ddsurface.h"
#include "shell/faces/kitcolours.h"
#include "shell/soundengine.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/match/matchplay.h"
#include "soccerclasses/world/globals.h"
#include "soccerclasses/world/worlddata.h"

using platform::gfx::MakePixel;
using platform::gfx::Surface;
using namespace highscreen;

namespace {

// This colour is treated as transparent on every keyed picture built here, and on the card arrows.
constexpr platform::gfx::Pixel kHsKey = MakePixel(255, 0, 143);

// A panel in the style of the page backgrounds: dark blue-grey with a steel
// bevel, for a picture the archive does not hold.
void HsDrawPanel(Surface& s) {
    // The shade rises from 30 down the surface; at height 325 the last row gets 30 + 17 = 47. max
    // keeps a zero height from dividing by zero.
    const int w = s.Width(), h = s.Height();
    for (int y = 0; y < h; ++y) {
        const int shade = 30 + (18 * y) / std::max(1, h);
        const platform::gfx::Pixel p = MakePixel(shade - 6, shade, shade + 14);
        for (int x = 0; x < w; ++x) s.Set(x, y, p);
    }
    const platform::gfx::Pixel light = MakePixel(168, 176, 190), dark = MakePixel(52, 56, 66);
    for (int x = 0; x < w; ++x) {
        s.Set(x, 0, light);
        s.Set(x, h - 1, dark);
    }
    // The column pass runs second, so the top-right corner ends dark and the bottom-left light.
    for (int y = 0; y < h; ++y) {
        s.Set(0, y, light);
        s.Set(w - 1, y, dark);
    }
}

}  // namespace

void CHighScreen::LoadMatchPicture(const char* name, SurfacePtr& surface, int width, int height, bool keyed) {
    // Every match picture lives under this one folder, with the extension added here.
    LoadPicture(std::string("gfx\\match\\surfaces\\") + name + ".bmp", surface, width, height, keyed);
}

// The width and height are used only when the entry cannot be opened or built into a surface.
void CHighScreen::LoadPicture(const std::string& path, SurfacePtr& surface, int width, int height, bool keyed) {
    ArchiveEntryRef entry;
    if (OpenArchiveEntry(path, entry) == 0 && BuildSurfaceFromBitmap(path, surface) == 0 && surface) {
        if (keyed) surface->SetColourKey(kHsKey);
        return;
    }
    surface = std::make_unique<Surface>(width, height);
    if (keyed) {
        // A keyed picture that is missing shows a plain plate with a rim.
        surface->Fill(kHsKey);
        for (int y = 1; y + 1 < height; ++y)
            for (int x = 1; x + 1 < width; ++x) surface->Set(x, y, MakePixel(70, 92, 128));
        surface->SetColourKey(kHsKey);
        return;
    }
    HsDrawPanel(*surface);
}

void CHighScreen::LoadRecolouredPicture(const std::string& path, SurfacePtr& surface, uint8_t red, uint8_t green,
                                        uint8_t blue) {
    // The palette holds 256 four-byte entries. Entry 255 is written as blue, green, red, so that
    // one index takes the given colour.
    std::array<uint8_t, 1024> palette{};
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    ArchiveEntryRef entry;
    if (OpenArchiveEntry(path, entry) == 0 && LoadBitmap8(path, palette.data(), pixels, &width, &height) == 0 &&
        width > 0 && height > 0) {
        palette[255 * 4] = blue;
        palette[255 * 4 + 1] = green;
        palette[255 * 4 + 2] = red;
        surface = std::make_unique<Surface>(width, height);
        BuildBitmapSurface(pixels.data(), surface.get(), palette.data(), width, height);
    } else {
        // A ball in the colour on the key, with a dark rim.
        surface = std::make_unique<Surface>(20, 20);
        surface->Fill(kHsKey);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // d is the squared distance from the centre (10,10). Pixels with d up to 64
                // (radius 8) are drawn, and those with d from 49 (radius 7) upward form the rim.
                const int d = (x - 10) * (x - 10) + (y - 10) * (y - 10);
                if (d <= 64) surface->Set(x, y, d >= 49 ? MakePixel(20, 20, 20) : MakePixel(red, green, blue));
            }
    }
    surface->SetColourKey(kHsKey);
}

std::string CHighScreen::TrophyPath(int competitionId) {
    // Cup ids from 10000, division ids below, each the competition's own
    // picture number; none for no competition.
    if (competitionId < 0) return {};
    char path[96];
    // The number is zero-padded to two digits: 10003 gives cup trophy03 and 7 gives division
    // trophy07.
    if (competitionId >= 10000)
        std::snprintf(path, sizeof path, "gfx\\trophies\\cup\\trophy%02d.bmp", competitionId - 10000);
    else
        std::snprintf(path, sizeof path, "gfx\\trophies\\division\\trophy%02d.bmp", competitionId);
    return path;
}

void CHighScreen::LoadIntroSurfaces() {
    // The page surface is screen-sized. The intro picture falls back to a full-screen panel.
    m_pPage = std::make_unique<Surface>(CScreen::kWidth, CScreen::kHeight);
    LoadMatchPicture("intro", m_pIntroBack, CScreen::kWidth, CScreen::kHeight, false);
    // The team sheet's picture is read on the intro page's first idle tick.
    m_pSheetBack.reset();
    SurfacePtr released, pressed;
    LoadMatchPicture("intro1", released, 144, 24, true);
    LoadMatchPicture("introl1", pressed, 144, 24, true);
    m_pIntroButton = std::move(released);
    m_pIntroButtonPressed = std::move(pressed);
    static constexpr const char* kIcons[4] = {"yellow", "injured", "injuredyellow", "red"};
    for (int i = 0; i < 4; ++i) LoadMatchPicture(kIcons[i], m_pStatusIcon[static_cast<size_t>(i)], 12, 14, true);
    m_pCompetition.reset();
    m_strTrophyFile.clear();
    // The trophy is kept only when it builds, and its path is recorded then. Otherwise the trophy
    // stays empty and the path blank.
    const std::string trophy = TrophyPath(m_pMatchPlay ? m_pMatchPlay->GetCompetitionId() : -1);
    if (!trophy.empty()) {
        ArchiveEntryRef entry;
        if (OpenArchiveEntry(trophy, entry) == 0 && BuildSurfaceFromBitmap(trophy, m_pCompetition) == 0 &&
            m_pCompetition) {
            m_pCompetition->SetColourKey(kHsKey);
            m_strTrophyFile = trophy;
        }
    }
    // A side with no club, or a screen with no match play, keeps whatever kit surfaces it had. The
    // eight kit bytes are read one by one from the engine.
    for (int side = 0; side < 2; ++side) {
        const CClub* club = SideClub(side);
        if (!club || !m_pMatchPlay) continue;
        CKits kit;
        for (int k = 0; k < 8; ++k)
            kit.bytes[static_cast<size_t>(k)] =
                side == 0 ? m_pMatchPlay->GetHomeKitByte(k) : m_pMatchPlay->GetAwayKitByte(k);
        BuildKitSurface(m_pKit[static_cast<size_t>(side)], kKitFull, kit);
        BuildKitSurface(m_pSmallKit[static_cast<size_t>(side)], 0, kit);
        BuildKitSurface(m_pDimKit[static_cast<size_t>(side)], kKitDimmed, kit);
    }
    BuildNumberedShirts();
}

std::vector<CHighScreen::PictureAhead> CHighScreen::MatchPagePictures() {
    std::vector<PictureAhead> list = {
        {"players_left", &m_pPanelBack[0], 210, 325, false},
        {"playerperf_left", &m_pCardBack[0], 210, 325, false},
        {"playerperf_left2", &m_pCardTabBack[0], 210, 325, false},
        {"players_right", &m_pPanelBack[1], 213, 325, false},
        {"playerperf_right", &m_pCardBack[1], 213, 325, false},
        {"playerperf_right2", &m_pCardTabBack[1], 213, 325, false},
        {"button play light", &m_pPlay, 48, 50, true},
        {"button pause light", &m_pPause, 48, 50, true},
        {"button pause dark", &m_pPauseDark, 48, 50, true},
        {"button exit light", &m_pExit, 48, 50, true},
        {"button exit dark", &m_pExitDark, 48, 50, true},
        {"top box", &m_pScoreBack, 440, 225, false},
        {"action box", &m_pClipFrame, 348, 225, false},
        {"buttons dark", &m_pStripUnlit, 365, 57, false},
        {"buttons light", &m_pStripLit, 365, 57, false},
        {"pen-goal", &m_pPenGoal, 24, 24, true},
        {"pen-miss", &m_pPenMiss, 24, 24, true},
    };
    static constexpr const char* kCentre[10] = {"centre zones",       "centre manmarking",     "centre territory light",
                                                "centre territory dark", "centre statistics",  "centre formation",
                                                "centresubstitutions", "centre playing styles", "centre motivation",
                                                "centre latest scores"};
    // The ten centre pictures are appended in the order of the centre surfaces' indices.
    for (int i = 0; i < 10; ++i) list.push_back({kCentre[i], &m_pCentre[static_cast<size_t>(i)], 365, 268, false});
    return list;
}

std::vector<CHighScreen::PictureAhead> CHighScreen::ResultPagePictures() {
    return {{"result", &m_pResultBack, CScreen::kWidth, CScreen::kHeight, false},
            {"scores", &m_pScoresBack, CScreen::kWidth, CScreen::kHeight, false},
            {"match stats", &m_pStatsBack, CScreen::kWidth, CScreen::kHeight, false},
            {"res_ball", &m_pResultIcon[0], 16, 16, true},
            {"res_yellow", &m_pResultIcon[1], 16, 16, true},
            {"res_red", &m_pResultIcon[2], 16, 16, true}};
}

void CHighScreen::LoadPictureAhead() {
    // The intro page waits for "Proceed", the match for its last whistle:
    // one picture a tick keeps each tick short.
    const bool intro = m_nMode == 0;
    // Modes other than 0 and 1 load nothing ahead.
    if (m_nMode != 0 && m_nMode != 1) return;
    // In the intro, the squad sheet comes first and takes a tick of its own.
    if (intro && !m_pSheetBack) {
        LoadMatchPicture("squad", m_pSheetBack, CScreen::kWidth, CScreen::kHeight, false);
        return;
    }
    size_t& done = intro ? m_nMatchAhead : m_nResultAhead;
    uint8_t& all = m_bAllAhead[intro ? 0 : 1];
    if (all) return;
    const std::vector<PictureAhead> list = intro ? MatchPagePictures() : ResultPagePictures();
    // With 17 fixed entries and 10 centre pictures, the match list is 27 long. After the sheet's
    // tick, the intro needs 27 more ticks before the flag is set.
    if (done < list.size()) {
        const PictureAhead& p = list[done++];
        LoadMatchPicture(p.name, *p.surface, p.width, p.height, p.keyed);
    }
    all = done >= list.size() ? 1 : 0;
}

void CHighScreen::LoadMatchPageSurfaces() {
    {
        const std::vector<PictureAhead> list = MatchPagePictures();
        // Loading starts at the counter, so only the pictures not yet read ahead are loaded here.
        for (size_t i = m_nMatchAhead; i < list.size(); ++i)
            LoadMatchPicture(list[i].name, *list[i].surface, list[i].width, list[i].height, list[i].keyed);
        // Another showing reads them all again.
        m_nMatchAhead = 0;
        m_bAllAhead[0] = 0;
    }
    m_pPanel[0] = std::make_unique<Surface>(210, 325);
    m_pPanel[1] = std::make_unique<Surface>(213, 325);
    SetUpCardButtons();
    m_pScore = std::make_unique<Surface>(440, 225);
    {
        // Drawn strips light their section in a brighter steel.
        ArchiveEntryRef entry;
        m_bStripPictures = OpenArchiveEntry("gfx\\match\\surfaces\\buttons light.bmp", entry) == 0 ? 1 : 0;
        if (!m_bStripPictures)
            for (int y = 2; y < m_pStripLit->Height() - 2; ++y)
                for (int x = 0; x < m_pStripLit->Width(); ++x) m_pStripLit->Set(x, y, MakePixel(70, 92, 128));
    }
    m_pStrip = std::make_unique<Surface>(365, 57);
    if (!m_pCentre[kCentreTerritoryLight]->IsEmpty() && !m_pCentre[kCentreTerritoryDark]->IsEmpty()) {
        ArchiveEntryRef entry;
        if (OpenArchiveEntry("gfx\\match\\surfaces\\centre territory light.bmp", entry) != 0)
            for (int y = 42; y < 247; ++y)
                for (int x = 35; x < 331; ++x) m_pCentre[kCentreTerritoryLight]->Set(x, y, MakePixel(40, 110, 50));
    }
    m_pPerformance = std::make_unique<Surface>(365, 268);
    for (int side = 0; side < 2; ++side) {
        // Kit byte 3 picks each side's ball colour.
        const KitColour c = KitColourAt(side == 0 ? m_pMatchPlay->GetHomeKitByte(3) : m_pMatchPlay->GetAwayKitByte(3));
        LoadRecolouredPicture("gfx\\match\\surfaces\\ball1.bmp", m_pBall[static_cast<size_t>(side)], c.red, c.green,
                              c.blue);
    }
    SetUpPanelButtons();
    for (int side = 0; side < 2; ++side) FillFormationTable(side);
    LoadMatchSamples();
    // The flag is set only after every surface, button, table and sample above is ready.
    m_bMatchSurfaces = 1;
}

void CHighScreen::LoadMatchSamples() {
    static constexpr const char* kLoops[7] = {"loop 02", "loop 09", "loop 10", "loop 19",
                                              "loop 25", "loop 35", "loop 36"};
    static constexpr const char* kHomeReactions[3] = {"reaction 09", "reaction 10", "reaction 11"};
    static constexpr const char* kAwayReactions[3] = {"reaction 08", "reaction 15", "reaction 16"};
    // The name becomes a path under the match sound folder with a .wav extension.
    auto load = [](int slot, const char* name) {
        char path[64];
        std::snprintf(path, sizeof path, "SND\\MAT\\%s.wav", name);
        LoadSample(slot, path);
    };
    // The draws in slot order: 20, 21, 26, 27.
    load(kCrowdHomeSlot, kLoops[RandomByte(7)]);
    load(kCrowdAwaySlot, kLoops[RandomByte(7)]);
    load(22, "kick 15");
    load(23, "kick 12");
    load(24, "whistle 04");
    load(25, "kick 28");
    load(26, kHomeReactions[RandomByte(3)]);
    load(27, kAwayReactions[RandomByte(3)]);
    m_nCrowdLevel = {10, 10};
    // Both crowds loop at the same volume, panned to opposite sides.
    PlaySample(kCrowdHomeSlot, 1);
    SetSamplePan(kCrowdHomeSlot, -1000);
    SetSampleVolume(kCrowdHomeSlot, -1000);
    PlaySample(kCrowdAwaySlot, 1);
    SetSamplePan(kCrowdAwaySlot, 1000);
    SetSampleVolume(kCrowdAwaySlot, -1000);
}

void CHighScreen::LoadResultSurfaces() {
    const std::vector<PictureAhead> list = ResultPagePictures();
    // As with the match page, only pictures not read ahead are loaded, then the counters reset for
    // another showing.
    for (size_t i = m_nResultAhead; i < list.size(); ++i)
        LoadMatchPicture(list[i].name, *list[i].surface, list[i].width, list[i].height, list[i].keyed);
    m_nResultAhead = 0;
    m_bAllAhead[1] = 0;
    // The crowd loops started with the match samples stop here.
    StopSample(kCrowdHomeSlot);
    StopSample(kCrowdAwaySlot);
}

void CHighScreen::BuildNumberedShirts() {
    // The keepers wear the fixed green and white kit.
    CKits keeper;
    keeper.bytes = {0, 0, 0, 3, 3, 15, 15, 15};
    // Each figure read once for both sides' shirts.
    std::array<std::array<SurfacePtr, kMaxSquadSlots + 1>, 2> figures;
    // Each figure is read at most once per size and number, even when the read fails. A failed
    // read leaves it empty and the number is drawn as text instead.
    std::array<std::array<bool, kMaxSquadSlots + 1>, 2> read{};
    auto numbered = [&](SurfacePtr& out, const SurfacePtr& shirt, int number, bool tiny) {
        if (!shirt) return;
        CopySurface(shirt.get(), out);
        if (!out) return;
        SurfacePtr& figure = figures[tiny ? 1 : 0][static_cast<size_t>(number)];
        if (!read[tiny ? 1 : 0][static_cast<size_t>(number)]) {
            read[tiny ? 1 : 0][static_cast<size_t>(number)] = true;
            char path[64];
            std::snprintf(path, sizeof path, "gfx\\kits\\%s\\number%02d.bmp", tiny ? "tinykits" : "smallkits",
                          number);
            ArchiveEntryRef entry;
            if (OpenArchiveEntry(path, entry) != 0 || BuildSurfaceFromBitmap(path, figure) != 0 || !figure)
                figure.reset();
            else
                figure->SetColourKey(kHsKey);
        }
        if (figure) {
            // The figure is laid over the copied shirt from its top-left corner, with its key
            // colour left out.
            BlitSurfaceFastKeyed(0, 0, figure.get(), out.get());
        } else {
            char text[8];
            std::snprintf(text, sizeof text, "%d", number);
            // The text is centred across the shirt and drawn six pixels above its middle.
            DrawShadowText(tiny ? 3 : 1, platform::gfx::TA_CENTER, out.get(), text, out->Width() / 2,
                           out->Height() / 2 - 6);
        }
    };
    for (int side = 0; side < 2; ++side) {
        const size_t sd = static_cast<size_t>(side);
        CKits kit;
        for (int k = 0; k < 8; ++k)
            kit.bytes[static_cast<size_t>(k)] =
                m_pMatchPlay ? (side == 0 ? m_pMatchPlay->GetHomeKitByte(k) : m_pMatchPlay->GetAwayKitByte(k)) : 0;
        SurfacePtr small, tiny, keeperSmall, keeperTiny;
        BuildKitSurface(small, 0, kit);
        BuildKitSurface(tiny, kKitTiny, kit);
        BuildKitSurface(keeperSmall, 0, keeper);
        BuildKitSurface(keeperTiny, kKitTiny, keeper);
        for (int n = 1; n <= kMaxSquadSlots; ++n) {
            const size_t i = static_cast<size_t>(n - 1);
            // Shirt 1 uses the keeper kit; shirts 2 up to the largest squad use the side's own
            // kit.
            numbered(m_pSmallShirt[sd][i], n == 1 ? keeperSmall : small, n, false);
            numbered(m_pTinyShirt[sd][i], n == 1 ? keeperTiny : tiny, n, true);
        }
        // The taker shirts 1 to 11 come only from the home side's tiny kit, number 1 included.
        if (side == 0)
            for (int n = 1; n <= 11; ++n) numbered(m_pTakerShirt[static_cast<size_t>(n - 1)], tiny, n, true);
    }
}
