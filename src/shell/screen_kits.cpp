// Kits: a club's three pattern pictures recoloured through one shared
// palette whose five ramps take the kit's colours, laid over each other in
// the kit slots; and a kit printed through the shirt mask.
#include <array>
#include <cstdio>

#include "platform/trace.h"
#include "shell/ddsurface.h"
#include "shell/faces/kitcolours.h"
#include "shell/screen.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubrecords.h"

using platform::gfx::Surface;
using platform::win::Rect;

namespace {

// The kit slots' rectangles: what a release draws again.
const Rect kKitSlotRect{524, 31, 572, 79};
// Both rectangles match PictureSlotRect for their slots, so a repaint covers exactly what the
// picture covered: 524,31 to 572,79 is the 48 by 48 kit slot.
const Rect kSecondSlotRect{464, 137, 564, 237};

// Palette entries of the five ramps, by kit colour byte 3, 4, 6, 7, 5.
constexpr int kRampEntries[5] = {1, 17, 33, 49, 65};
// Each ramp takes eight entries from its start, so entries 1-8, 17-24, 33-40, 49-56 and 65-72 are
// written, and the entries between them keep what the pattern files gave.
constexpr int kRampBytes[5] = {3, 4, 6, 7, 5};

// For example, folder "smallkits", stem "Shirt" and n 3 give gfx\kits\smallkits\Shirt03.bmp. A
// longer result is cut to fit the 96-byte buffer.
std::string PatternPath(const char* folder, const char* stem, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "gfx\\kits\\%s\\%s%02d.bmp", folder, stem, n);
    return buf;
}

}  // namespace

// Writes n four-byte entries in blue, green, red order, fading linearly toward black: red 200 with
// n 8 gives 200, 175, 150 ... 25. The fourth byte is left untouched, and a null table or n below 1
// writes nothing.
void CScreen::BuildColourRamp(uint8_t* table, double red, double green, double blue, int n) {
    if (!table || n < 1) return;
    for (int k = 0; k < n; ++k) {
        table[4 * k + 0] = static_cast<uint8_t>(blue - k * (blue / n));
        table[4 * k + 1] = static_cast<uint8_t>(green - k * (green / n));
        table[4 * k + 2] = static_cast<uint8_t>(red - k * (red / n));
    }
}

// Full wins over tiny, and only the full 128-pixel kit has shorts. The dimmed flag halves each
// ramp colour before it is spread.
void CScreen::BuildKitSurface(std::unique_ptr<Surface>& surface, int flags, const CKits& kit) {
    const bool full = (flags & kKitFull) != 0;
    const bool tiny = !full && (flags & kKitTiny) != 0;
    const char* folder = full ? "kits" : tiny ? "tinykits" : "smallkits";
    const int size = full ? 128 : tiny ? 22 : 32;
    const double divisor = (flags & kKitDimmed) ? 2.0 : 1.0;

    // The parts in laying order; each keeps its pixels until it is written.
    struct Part {
        std::string path;
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
        bool loaded = false;
    };
    std::vector<Part> parts(full ? 3 : 2);
    parts[0].path = PatternPath(folder, "Shirt", kit.bytes[CKits::kShirt]);
    parts[1].path = PatternPath(folder, "Sleeves", kit.bytes[CKits::kSleeves]);
    if (full) parts[2].path = PatternPath(folder, "Shorts", kit.bytes[CKits::kShorts]);
    // All the parts share this one palette, and each loaded file copies its colours over the last.
    std::array<uint8_t, 1024> palette{};
    for (Part& p : parts) p.loaded = LoadBitmap8(p.path, palette.data(), p.pixels, &p.width, &p.height) == 0;

    for (int i = 0; i < 5; ++i) {
        int index = kit.bytes[static_cast<size_t>(kRampBytes[i])];
        if (index >= kKitColourCount) {
            platform::TraceF("BuildKitSurface - colour %d out of range, drawn as colour 0\n", index);
            index = 0;
        }
        const KitColour c = kKitColours[static_cast<size_t>(index)];
        // This must run after every LoadBitmap8 and before any BuildBitmapSurface. Otherwise a
        // file's palette would cover the ramps, or a part would keep its file's own colours.
        BuildColourRamp(palette.data() + 4 * kRampEntries[i], c.red / divisor, c.green / divisor, c.blue / divisor, 8);
    }

    std::unique_ptr<Surface> result;
    if (int r = CreatePlainSurface(result, size, size); r != DD_OK) {
        ReportDirectDrawError(r, __FILE__, __LINE__);
        // The caller's surface is emptied rather than left holding an older kit.
        surface.reset();
        return;
    }
    // Starting from the key pixel keeps whatever no part covers see-through on the page.
    result->Fill(platform::gfx::kKeyPixel);
    if (full) {
        // The highlight is the kit's base: copied whole, its see-through
        // pixels staying see-through.
        std::unique_ptr<Surface> highlight;
        if (BuildSurfaceFromBitmap("gfx\\kits\\kits\\kit_highlight.bmp", highlight) == 0)
            BlitSurfaceToSurface(0, 0, highlight.get(), result.get());
    }
    for (Part& p : parts) {
        if (!p.loaded) continue;  // the kit is composed from what was found
        std::unique_ptr<Surface> s;
        if (CreatePlainSurface(s, p.width, p.height) != DD_OK) continue;
        BuildBitmapSurface(p.pixels.data(), s.get(), palette.data(), p.width, p.height);
        // Parts are keyed at the origin in order, so the sleeves cover the shirt and the shorts
        // cover both.
        BlitSurfaceKeyedAt(0, 0, s.get(), result.get());
        p.pixels.clear();
    }
    surface = std::move(result);
}

// The club value carries a CClub pointer, and zero leaves the slot untouched. A failed build
// stores an empty pointer, which marks the slot absent.
void CScreen::BuildClubKitSurface(uintptr_t club) {
    const auto* c = reinterpret_cast<const CClub*>(club);
    if (!c) return;
    std::unique_ptr<Surface> s;
    BuildKitSurface(s, kKitFull, c->GetHomeKit());
    SetPictureSurface(kSlotKit, std::move(s));
}

// This is the same full home kit, put in the badge slot, where it is stretched to 100 by 100.
void CScreen::BuildSecondKitSurface(uintptr_t club) {
    const auto* c = reinterpret_cast<const CClub*>(club);
    if (!c) return;
    std::unique_ptr<Surface> s;
    BuildKitSurface(s, kKitFull, c->GetHomeKit());
    SetPictureSurface(kSlotBadge, std::move(s));
}

// Without repaint, the old pixels stay on screen until the next paint.
void CScreen::ReleaseKitSurface(bool repaint) {
    ReleasePictureSurface(kSlotKit);
    if (repaint) {
        InvalidateRect(kKitSlotRect, false);
        UpdateNow();
    }
}

void CScreen::ReleaseSecondKitSurface(bool repaint) {
    ReleasePictureSurface(kSlotBadge);
    if (repaint) {
        InvalidateRect(kSecondSlotRect, false);
        UpdateNow();
    }
}

// The kit is laid keyed over the shirt mask. Then each pixel of the first 128 by 128 whose low 24
// bits are not zero goes to dc at (x + col, -(y + row)).
int CScreen::PrintKitWithMask(platform::gfx::Canvas* dc, int x, int y, Surface* kit) {
    if (!dc || !kit || kit->IsEmpty()) return DDERR_INVALIDPARAMS;
    std::unique_ptr<Surface> mask;
    if (BuildSurfaceFromBitmap("gfx\\match\\surfaces\\shirtmask.bmp", mask) != 0) return DDERR_INVALIDPARAMS;
    BlitSurfaceKeyedAt(0, 0, kit, mask.get());
    auto bits = mask->Lock();
    if (!bits) {
        platform::Trace("DDLock Error BuildBitmapSurface\n");
        return DDERR_SURFACELOST;
    }
    const int w = std::min(128, mask->Width()), h = std::min(128, mask->Height());
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const platform::gfx::Pixel p = mask->Get(col, row);
            if ((p & 0xFFFFFF) == 0) continue;
            dc->SetPixel(x + col, -(y + row), platform::gfx::ToColourRef(p));
        }
    mask->Unlock();
    return DD_OK;
}
