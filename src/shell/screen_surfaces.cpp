// The page's surface services: building, copying and blitting surfaces,
// fills, and the match-state banner over the animation. Every blit is
// clipped to both surfaces; blits to the window go into the frame's picture
// at the page's client position, cut to the client.
#include <cstdio>

#include "platform/gfx/blit.h"
#include "platform/gfx/pixelformat.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "platform/window/ui.h"
#include "shell/ddsurface.h"
#include "shell/screen.h"
#include "shell/view.h"

using platform::gfx::kKeyPixel;
using platform::gfx::Surface;
using platform::win::Rect;

namespace {

// The transparent colour as the source key of a keyed blit.
void SetTransparentKey(Surface* source) {
    // Sets the key on the surface itself, so it stays set after the blit. The keyed
    // surface-to-surface blits below read it back through ColourKey() and dereference it at once.
    SetSurfaceColourKeyRGB(source, 255, 0, 143);
}

// A null surface and an empty one both fail this test. Every blit here reports DDERR_INVALIDPARAMS
// and draws nothing when either side fails it.
bool Usable(const Surface* s) {
    return s && !s->IsEmpty();
}

// The string-table texts of the banner.
constexpr uint32_t kBannerTextBase = 29229;
// Each enumerator is an offset added to kBannerTextBase to form a string-table id, so the order of
// the list fixes the id. For example, kTextPressPlay is 8 and loads kBannerTextBase + 8.
enum BannerText : uint32_t {
    kTextPaused = 0,
    kTextHalfTime,
    kTextFullTime,
    kTextInjury,
    kTextPenalty,
    kTextExtraTime,
    kTextShootout,
    kTextFullTimeAet,
    kTextPressPlay,
    kTextChooseTaker,
    kTextChooseFive,
};
// Marks an absent line. It cannot collide with a BannerText, since those count up from 0.
constexpr int kNoText = -1;

// The first line's vertical position differs by state. DrawMatchStateBanner always draws the
// second line at y 100, so it is not kept here.
struct BannerLines {
    int first;
    int second;
    int firstY;
};

// Paused shows one line at y 90; the other known states show two, the first at y 80. An unknown
// state yields no text, but the scratch surface is still presented.
BannerLines BannerFor(int state) {
    switch (state) {
        case kBannerPaused: return {kTextPaused, kNoText, 90};
        case kBannerHalfTime: return {kTextHalfTime, kTextPressPlay, 80};
        case kBannerFullTime: return {kTextFullTime, kTextPressPlay, 80};
        case kBannerInjury: return {kTextInjury, kTextPressPlay, 80};
        case kBannerPenalty: return {kTextPenalty, kTextChooseTaker, 80};
        case kBannerExtraTime: return {kTextExtraTime, kTextPressPlay, 80};
        case kBannerShootout: return {kTextShootout, kTextChooseFive, 80};
        case kBannerFullTimeAet: return {kTextFullTimeAet, kTextPressPlay, 80};
        default: return {kNoText, kNoText, 0};
    }
}

}  // namespace

// Converts 8-bit indexed pixels through the palette into the locked surface memory, in the desktop
// format the platform reports, passing m_nTransparentIndex along. Null inputs or a non-positive
// size return silently without locking.
void CScreen::BuildMixBitmapSurface(const uint8_t* pixels, Surface* surface, const uint8_t* palette, int width,
                                    int height) {
    if (!surface || !pixels || !palette || width <= 0 || height <= 0) return;
    auto bits = surface->Lock();
    // A failed lock is only traced; the surface is not unlocked, because it was never locked.
    if (!bits) {
        platform::Trace("DDLock Error BuildMixBitmapSurface\n");
        return;
    }
    platform::gfx::WriteBitmap8(platform::gfx::ReportedDesktopFormat(), platform::gfx::FromLocked(*bits), pixels,
                                palette, width, height, m_nTransparentIndex);
    // Pairs with the successful Lock; returning before this point would leave the surface locked.
    surface->Unlock();
}

void CScreen::CopySurface(Surface* source, std::unique_ptr<Surface>& destination) {
    // A page that redraws from its picture (the progress bar, at every step
    // of a day) copies onto the surface it has rather than making a new one
    // each time: the copy covers every pixel.
    if (Usable(source) && destination && destination->GetSize() == source->GetSize()) {
        // Clearing the key and allowing locks again leaves the reused surface with neither a
        // colour key nor a lock refusal from its earlier use.
        destination->ClearColourKey();
        destination->SetRefuseLocks(false);
        platform::gfx::Blit(*destination, 0, 0, *source, source->Bounds());
        return;
    }
    // The old surface goes before the source is checked, so an unusable source leaves the
    // destination null rather than holding a stale picture.
    destination.reset();
    if (!Usable(source)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    // The new surface takes the source's size exactly. On failure the error is reported and
    // nothing is copied.
    if (int r = CreatePlainSurface(destination, source->Width(), source->Height()); r != DD_OK) {
        ReportDirectDrawError(r, __FILE__, __LINE__);
        return;
    }
    platform::gfx::Blit(*destination, 0, 0, *source, source->Bounds());
}

// Draws into the frame's picture, shifted by the origin PaintPicture gives for this page. An
// equal-size source and target are copied directly, keyed or not; any other size is stretched,
// with the key passed as an optional.
void CScreen::PresentToWindow(const Surface& source, const Rect& from, const Rect& to, bool keyed) {
    platform::win::Point origin;
    platform::win::Picture* picture = PaintPicture(&origin);
    if (!picture) {
        ReportDirectDrawError(DDERR_SURFACELOST, __FILE__, __LINE__);
        return;
    }
    // The client as far as it shows, in the picture's pixels: a blit is cut
    // at the client's edges and the source shrinks with it.
    const Rect visible = VisibleClient();
    // The clip and the target both move by the origin. For example, a visible client of
    // {0,0,640,480} with origin (200,50) gives a clip of {200,50,840,530}.
    const Rect clip = visible.Offset(origin.x, origin.y);
    // Nothing of the client shows: returns before drawing, before repainting pop-ups and before
    // marking the UI dirty.
    if (clip.IsEmpty()) return;
    const Rect target = to.Offset(origin.x, origin.y);
    const std::optional<platform::gfx::Pixel> key =
        keyed ? std::optional<platform::gfx::Pixel>(kKeyPixel) : std::nullopt;
    // Compares the target's size with the source rectangle's. BlitSurfaceRectToScreen passes the
    // same rectangle as both, so it always takes this direct path.
    if (target.Width() == from.Width() && target.Height() == from.Height()) {
        if (keyed)
            platform::gfx::BlitKeyed(*picture, target.left, target.top, source, from, kKeyPixel, clip);
        else
            platform::gfx::Blit(*picture, target.left, target.top, source, from, platform::gfx::RasterOp::SrcCopy,
                                clip);
    } else {
        platform::gfx::StretchBlit(*picture, target, source, from, key, clip);
    }
    platform::win::Ui& ui = platform::win::Ui::Get();
    // A box opened over the page stays whole however often the page shows.
    if (!TopLevel()->IsPopup()) ui.RepaintPopupsOver(ClientToScreen(to.Intersect(visible)));
    ui.MarkDirty();
}

// False for a page that is no longer alive, and for one whose top-level window is a pop-up.
bool CScreen::IsStoppedByBox() {
    // A box's loop disables the frame it stands over, and nothing else does.
    platform::win::Window* top = IsAlive() ? TopLevel() : nullptr;
    return top && !top->IsPopup() && !top->IsEnabled();
}

void CScreen::BlitSurfaceToScreen(Surface* surface, int x, int y) {
    if (!Usable(surface)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    // Source and target are the same size, so the whole surface is copied 1:1 with its top-left
    // corner at (x, y).
    PresentToWindow(*surface, surface->Bounds(), Rect::XYWH(x, y, surface->Width(), surface->Height()), false);
}

// The same rectangle is read from the surface and written to the client, so the block keeps its
// position. A zero width or height passes the check; only negative values are rejected.
void CScreen::BlitSurfaceRectToScreen(Surface* surface, int x, int y, int w, int h) {
    if (!Usable(surface) || w < 0 || h < 0) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    const Rect r = Rect::XYWH(x, y, w, h);
    PresentToWindow(*surface, r, r, false);
}

void CScreen::BlitSurfaceToScreenKeyed(Surface* surface, int x, int y, int w, int h) {
    if (!Usable(surface) || w < 0 || h < 0) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    SetTransparentKey(surface);
    // The whole surface goes into the w×h rectangle at (x, y) and is stretched when the sizes
    // differ. For example, a 100×50 surface sent with w 200 and h 100 is drawn at double size.
    PresentToWindow(*surface, surface->Bounds(), Rect::XYWH(x, y, w, h), true);
}

void CScreen::BlitSurfaceToSurface(int x, int y, Surface* source, Surface* destination) {
    if (!Usable(source) || !Usable(destination)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    // The whole source is copied with its top-left corner at (x, y) of the destination.
    platform::gfx::Blit(*destination, x, y, *source, source->Bounds());
}

void CScreen::CopySurfaceRect(int left, int top, int right, int bottom, Surface* source, Surface* destination) {
    if (!Usable(source) || !Usable(destination)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    // The rectangle is given by its edges, and its top-left corner is also the destination point,
    // so the block lands at the same position in the destination.
    platform::gfx::Blit(*destination, left, top, *source, Rect{left, top, right, bottom});
}

void CScreen::CopySurfaceRectTo(int x, int y, int w, int h, Surface* source, int dx, int dy, Surface* destination) {
    if (!Usable(source) || !Usable(destination)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    // Unlike CopySurfaceRect, the source rectangle is given as position plus size and may land
    // anywhere, at (dx, dy).
    platform::gfx::Blit(*destination, dx, dy, *source, Rect::XYWH(x, y, w, h));
}

void CScreen::BlitSurfaceKeyedAt(int x, int y, Surface* source, Surface* destination) {
    if (!Usable(source) || !Usable(destination)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    SetTransparentKey(source);
    // The dereference relies on SetTransparentKey having just given the source a key.
    platform::gfx::BlitKeyed(*destination, x, y, *source, source->Bounds(), *source->ColourKey());
}

void CScreen::BlitSurfaceRectKeyed(int dx, int dy, int sx, int sy, int w, int h, Surface* source,
                                   Surface* destination) {
    if (!Usable(source) || !Usable(destination)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    SetTransparentKey(source);
    platform::gfx::BlitKeyed(*destination, dx, dy, *source, Rect::XYWH(sx, sy, w, h), *source->ColourKey());
}

void CScreen::BlitSurfaceFastKeyed(int x, int y, Surface* source, Surface* destination) {
    // Identical to BlitSurfaceKeyedAt.
    BlitSurfaceKeyedAt(x, y, source, destination);
}

// The height comes before the width in the parameter list. The whole source is stretched into the
// w×h rectangle at (x, y), with its colour key applied.
void CScreen::BlitSurfaceKeyed(int x, int y, int h, int w, Surface* source, Surface* destination) {
    if (!Usable(source) || !Usable(destination) || w < 0 || h < 0) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    SetTransparentKey(source);
    platform::gfx::StretchBlit(*destination, Rect::XYWH(x, y, w, h), *source, source->Bounds(),
                               *source->ColourKey());
}

// Returns 0 on every path, including the invalid-surface one. A zero or negative width or height
// fills nothing.
int CScreen::FillSurfaceRect(Surface* surface, int x, int y, int w, int h, int red, int green, int blue) {
    if (!Usable(surface)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return 0;
    }
    if (w <= 0 || h <= 0) return 0;
    // MakePixel builds the fill value from the three channel values given.
    surface->FillRect(Rect::XYWH(x, y, w, h), platform::gfx::MakePixel(red, green, blue));
    return 0;
}

// Draws onto the shared scratch surface. In the normal view only the state's text is drawn, and
// the scratch is copied at (454, 13). In the enlarged view the minute and the four banner strings
// are added, and the scratch is presented over the whole client.
void CScreen::DrawMatchStateBanner() {
    Surface* scratch = g_pScratchSurface.get();
    if (!Usable(scratch)) {
        ReportDirectDrawError(DDERR_INVALIDPARAMS, __FILE__, __LINE__);
        return;
    }
    // Both state lines are centred on x 160 of the scratch surface.
    const BannerLines lines = BannerFor(m_nMatchState);
    if (lines.first != kNoText)
        DrawShadowText(2, platform::gfx::TA_CENTER, scratch, platform::LoadString(kBannerTextBase + lines.first), 160,
                       lines.firstY);
    if (lines.second != kNoText)
        DrawShadowText(1, platform::gfx::TA_CENTER, scratch, platform::LoadString(kBannerTextBase + lines.second),
                       160, 100);
    if (!m_bEnlargedView) {
        BlitSurfaceToScreen(scratch, 454, 13);
        return;
    }
    char minute[16];
    // An int needs at most 11 characters plus the terminator, so 16 bytes always hold it.
    std::snprintf(minute, sizeof minute, "%d", m_nMatchMinute);
    DrawShadowText(1, platform::gfx::TA_LEFT, scratch, minute, 4, 4);
    // The four strings are joined in pairs with a space: the first pair starts at x 8 and the
    // second at x 160, both at y 186.
    DrawShadowText(3, platform::gfx::TA_LEFT, scratch, m_strBanner[0] + " " + m_strBanner[1], 8, 186);
    DrawShadowText(3, platform::gfx::TA_LEFT, scratch, m_strBanner[2] + " " + m_strBanner[3], 160, 186);
    const Rect client = ClientRect();
    // The target is the client's size, so the scratch is stretched whenever the client differs
    // from it, and copied directly when they match.
    PresentToWindow(*scratch, scratch->Bounds(), {0, 0, client.Width(), client.Height()}, false);
}
