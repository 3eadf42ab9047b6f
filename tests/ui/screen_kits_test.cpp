// Kits on pages: the colour ramps, the three sizes built from the shipped
// patterns, the kit slots and their release, printing through the shirt
// mask, and every club's kits of a generated world.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/gfx/canvas.h"
#include "platform/gfx/png.h"
#include "platform/trace.h"
#include "shell/faces/kitcolours.h"
#include "soccerclasses/clubs/club.h"
#include "soccerclasses/clubs/clubrecords.h"
#include "support/generated_world.h"
#include "support/test_env.h"
#include "support/widget_page_fixture.h"

using namespace platform::win;
using platform::gfx::Surface;

namespace {

// Key colour that marks the see-through pixels of a built kit surface; every comparison masks both
// sides with 0xFFFFFF, so only the colour channels count.
constexpr uint32_t kKitKey = ui::kKeyPixel;

// Packs the eight kit bytes in this order: sleeves pattern, shirt pattern, shorts pattern, then
// five colour indexes. Each int is cut to uint8_t, so a value like 200 passes unchanged and the
// colour lookup is what rejects it.
CKits KitOf(int sleeves, int shirt, int shorts, int c3, int c4, int c5, int c6, int c7) {
    CKits k;
    k.bytes = {static_cast<uint8_t>(sleeves), static_cast<uint8_t>(shirt), static_cast<uint8_t>(shorts),
               static_cast<uint8_t>(c3),      static_cast<uint8_t>(c4),    static_cast<uint8_t>(c5),
               static_cast<uint8_t>(c6),      static_cast<uint8_t>(c7)};
    return k;
}

class ScreenKitsTest : public uitest::PageTest {
protected:
    // The palette indexes of a shipped pattern.
    std::vector<uint8_t> Pattern(const std::string& path, int* w = nullptr) {
        // Room for 256 four-byte palette entries; LoadBitmap8 fills it, and Pattern throws it away
        // because only the index of each pixel is needed.
        uint8_t pal[1024];
        std::vector<uint8_t> px;
        int width = 0, height = 0;
        // EXPECT rather than ASSERT, so a failed load is reported with its path and the test goes
        // on.
        EXPECT_EQ(page->LoadBitmap8(path, pal, px, &width, &height), 0) << path;
        if (w) *w = width;
        return px;
    }
    // Invalidates and paints at once, so the window pixels read next show the page's current
    // state.
    void Paint() {
        page->Invalidate(false);
        page->UpdateNow();
    }
    // Reads the painted picture at page coordinates by adding its origin. With no picture it
    // returns 0xFFFFFFFF, which no masked pixel can equal because masking clears the top byte.
    uint32_t OnWindow(int x, int y) {
        Point origin;
        Picture* p = page->PaintPicture(&origin);
        return p ? p->Get(origin.x + x, origin.y + y) & 0xFFFFFF : 0xFFFFFFFF;
    }
};

// Each entry is four bytes, blue then green then red, and step k is the colour minus k eighths of
// it, truncated. A step count of zero or below writes nothing.
TEST(KitColourRamp, EightStepsDownFromTheColourAndNothingForNoSteps) {
    // Ten four-byte entries, which is more than the eight a ramp writes.
    uint8_t t[40];
    // 0xEE marks bytes the ramp never touched.
    std::memset(t, 0xEE, sizeof t);
    CScreen::BuildColourRamp(t, 255, 255, 255, 8);
    // 255 - k * 31.875, truncated. For k = 1 that is 223.125, which becomes 223.
    const int want[] = {255, 223, 191, 159, 127, 95, 63, 31};
    for (int k = 0; k < 8; ++k)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(t[4 * k + c], want[k]) << k;
    // 127.5 in every channel: the first entry truncates to 127.
    CScreen::BuildColourRamp(t, 255 / 2.0, 255 / 2.0, 255 / 2.0, 8);
    EXPECT_EQ(t[0], 127) << "a dimmed white starts at 127";
    // Blue, green, red in that order.
    CScreen::BuildColourRamp(t, 200, 100, 40, 8);
    // The third argument lands in byte 0, so it is the blue byte.
    EXPECT_EQ(t[0], 40);
    EXPECT_EQ(t[1], 100);
    EXPECT_EQ(t[2], 200);
    // Refilled, so the last check sees only what the zero and negative calls wrote.
    std::memset(t, 0xEE, sizeof t);
    CScreen::BuildColourRamp(t, 255, 255, 255, 0);
    CScreen::BuildColourRamp(t, 255, 255, 255, -3);
    for (uint8_t b : t) EXPECT_EQ(b, 0xEE) << "no steps, no entries";
}

// Full kits are 128 x 128. The shirt's entries 1..8 take the red ramp and the shorts' entries
// 33..40 the blue ramp, and a pixel covered by sleeves or shorts is not held to the shirt colour.
TEST_F(ScreenKitsTest, AFullKitPaintsTheMainRampWhereTheShirtUsesIt) {
    // Red shirt, white second colour and trim, blue shorts.
    const CKits kit = KitOf(2, 0, 0, 7, 15, 15, 11, 11);
    std::unique_ptr<Surface> s;
    page->BuildKitSurface(s, CScreen::kKitFull, kit);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Width(), 128);
    ASSERT_EQ(s->Height(), 128);
    const auto shirt = Pattern("gfx\\kits\\kits\\shirt00.bmp");
    const auto sleeves = Pattern("gfx\\kits\\kits\\sleeves02.bmp");
    const auto shorts = Pattern("gfx\\kits\\kits\\shorts00.bmp");
    // Counted so the test fails if hardly any pixel was checked.
    int red = 0, blue = 0;
    for (int i = 0; i < 128 * 128; ++i) {
        // Patterns are row-major at 128 wide: i = 130 is x 2, y 1.
        const int x = i % 128, y = i / 128;
        const uint32_t got = s->Get(x, y) & 0xFFFFFF;
        if (sleeves[i] != 0 || shorts[i] != 0) {
            // Only shorts pixels the sleeves pattern leaves alone are checked. For entry 35, k is
            // 2, and 255 - 63.75 truncates to 191 blue.
            if (shorts[i] >= 33 && shorts[i] <= 40 && sleeves[i] == 0) {
                const int k = shorts[i] - 33;
                EXPECT_EQ(got, platform::gfx::MakePixel(0, 0, static_cast<int>(255 - k * 31.875))) << x << "," << y;
                ++blue;
            }
            continue;
        }
        // The shirt's main ramp. Entry 1 is full red and entry 8 is 255 - 223.125, which truncates
        // to 31.
        if (shirt[i] >= 1 && shirt[i] <= 8) {
            const int k = shirt[i] - 1;
            const int want = static_cast<int>(255 - k * 31.875);
            EXPECT_EQ(got, platform::gfx::MakePixel(want, 0, 0)) << x << "," << y;
            ++red;
        }
    }
    // Bounds that prove the loops really found the shirt and the shorts.
    EXPECT_GT(red, 1000) << "most of the shirt";
    EXPECT_GT(blue, 500) << "most of the shorts";
}

TEST_F(ScreenKitsTest, TheThreeSizesAndTheirParts) {
    // One kit drawn at every size: sleeves 4, shirt 5, shorts 3.
    const CKits kit = KitOf(4, 5, 3, 10, 4, 15, 15, 10);
    struct Case {
        int flags;
        int size;
        const char* folder;
    };
    // No flags gives 32 pixels and kKitTiny gives 22; dimming does not change the size. Full
    // together with tiny gives 128, so kKitFull wins.
    for (const Case c : {Case{0, 32, "smallkits"}, Case{CScreen::kKitTiny, 22, "tinykits"},
                         Case{CScreen::kKitTiny | CScreen::kKitDimmed, 22, "tinykits"},
                         Case{CScreen::kKitFull | CScreen::kKitTiny, 128, "kits"}}) {
        SCOPED_TRACE(c.flags);
        std::unique_ptr<Surface> s;
        page->BuildKitSurface(s, c.flags, kit);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->Width(), c.size);
        ASSERT_EQ(s->Height(), c.size);
        // The 128 size only has its dimensions checked here; its pixels are covered by the other
        // full-kit tests.
        if (c.size == 128) continue;
        // Small and tiny kits are the shirt and its sleeves, nothing else.
        const auto shirt = Pattern(std::string("gfx\\kits\\") + c.folder + "\\shirt05.bmp");
        const auto sleeves = Pattern(std::string("gfx\\kits\\") + c.folder + "\\sleeves04.bmp");
        for (int i = 0; i < c.size * c.size; ++i) {
            // Any pixel that is not the key belongs to the kit; it must match the shirt or sleeves
            // pattern, so small and tiny kits draw no shorts.
            const bool kitPixel = (s->Get(i % c.size, i / c.size) & 0xFFFFFF) != (kKitKey & 0xFFFFFF);
            EXPECT_EQ(kitPixel, shirt[i] != 0 || sleeves[i] != 0) << i;
        }
    }
    // Dimmed is darker: the brightest component of the kit halves.
    std::unique_ptr<Surface> bright, dim;
    page->BuildKitSurface(bright, 0, kit);
    page->BuildKitSurface(dim, CScreen::kKitDimmed, kit);
    int maxBright = 0, maxDim = 0;
    // Only the green channel is compared, at pixels where the bright kit is not the key. The kit's
    // brightest green, 255, becomes 127 when dimmed, since 127.5 truncates as the ramp test
    // showed.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if ((bright->Get(x, y) & 0xFFFFFF) == (kKitKey & 0xFFFFFF)) continue;
            maxBright = std::max(maxBright, platform::gfx::PixelG(bright->Get(x, y)));
            maxDim = std::max(maxDim, platform::gfx::PixelG(dim->Get(x, y)));
        }
    EXPECT_EQ(maxBright, 255);
    EXPECT_EQ(maxDim, 127);
}

// Only the full size is checked here, with every colour index set to 7.
TEST_F(ScreenKitsTest, AFullKitStandsOnTheHighlight) {
    std::unique_ptr<Surface> s;
    page->BuildKitSurface(s, CScreen::kKitFull, KitOf(0, 0, 0, 7, 7, 7, 7, 7));
    ASSERT_TRUE(s);
    const auto high = Pattern("gfx\\kits\\kits\\kit_highlight.bmp");
    const auto shirt = Pattern("gfx\\kits\\kits\\shirt00.bmp");
    const auto sleeves = Pattern("gfx\\kits\\kits\\sleeves00.bmp");
    const auto shorts = Pattern("gfx\\kits\\kits\\shorts00.bmp");
    int shown = 0;
    for (int i = 0; i < 128 * 128; ++i) {
        const uint32_t got = s->Get(i % 128, i / 128) & 0xFFFFFF;
        // A pixel outside all four patterns must stay the key colour.
        if (high[i] == 0 && shirt[i] == 0 && sleeves[i] == 0 && shorts[i] == 0) {
            EXPECT_EQ(got, kKitKey & 0xFFFFFF) << "outside the kit stays see-through";
        }
        // Highlight pixels no kit pattern covers must be grey, with equal red and green, which no
        // kit ramp colour gives.
        if (high[i] != 0 && shirt[i] == 0 && sleeves[i] == 0 && shorts[i] == 0) {
            // The inside of the neck: the highlight's grey, not the kit's red.
            EXPECT_EQ(platform::gfx::PixelR(got), platform::gfx::PixelG(got)) << i;
            ++shown;
        }
    }
    // At least some highlight pixels were checked.
    EXPECT_GT(shown, 20);
}

TEST_F(ScreenKitsTest, AColourPastTheTableIsColourZeroWithATrace) {
    // Collects the trace output written while it is alive.
    platform::TraceCapture trace;
    std::unique_ptr<Surface> odd, zero;
    // Indexes 16 and 200 fall past the colour table. The patterns are 0 in both kits, so any
    // difference could only come from the colours.
    page->BuildKitSurface(odd, 0, KitOf(0, 0, 0, 16, 200, 16, 16, 16));
    page->BuildKitSurface(zero, 0, KitOf(0, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(odd && zero);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(odd->Get(x, y), zero->Get(x, y));
    EXPECT_TRUE(trace.Contains("colour 16"));
    EXPECT_TRUE(trace.Contains("colour 200"));
}

TEST_F(ScreenKitsTest, ReleasingASlotDrawsItsWholeRectangleAgain) {
    Paint();
    // Two points in the kit and badge slots, sampled before either slot holds a picture.
    const uint32_t kitBackground = OnWindow(554, 46), badgeBackground = OnWindow(495, 184);
    CClub club;
    club.HomeKit() = KitOf(0, 1, 0, 7, 15, 15, 15, 15);
    // The club goes in by address. The first call fills kSlotKit and the second fills kSlotBadge,
    // as the next assertions check.
    page->BuildClubKitSurface(reinterpret_cast<uintptr_t>(&club));
    page->BuildSecondKitSurface(reinterpret_cast<uintptr_t>(&club));
    ASSERT_TRUE(page->IsPicturePresent(kSlotKit));
    ASSERT_TRUE(page->IsPicturePresent(kSlotBadge));
    Paint();
    // Both points lie in the kits' pictures, outside the rectangles once
    // given for their release.
    EXPECT_NE(OnWindow(554, 46), kitBackground);
    EXPECT_NE(OnWindow(495, 184), badgeBackground);
    // With true, releasing redraws each slot's whole rectangle, so the two points show the
    // background again.
    page->ReleaseKitSurface(true);
    page->ReleaseSecondKitSurface(true);
    EXPECT_FALSE(page->IsPicturePresent(kSlotKit));
    EXPECT_FALSE(page->IsPicturePresent(kSlotBadge));
    EXPECT_EQ(OnWindow(554, 46), kitBackground);
    EXPECT_EQ(OnWindow(495, 184), badgeBackground);
    // An empty slot: only the flag, and the redraw when asked.
    page->ReleaseKitSurface(true);
    page->ReleaseSecondKitSurface(false);
    EXPECT_FALSE(page->IsPicturePresent(kSlotKit));
}

TEST_F(ScreenKitsTest, TheClubContextPictureIsItsHomeKit) {
    CClub club;
    // Home and away kits differ, so a match below can only mean the home kit was used.
    club.HomeKit() = KitOf(3, 7, 2, 2, 15, 4, 0, 2);
    club.AwayKit() = KitOf(1, 1, 1, 4, 4, 4, 4, 4);
    // For a club, the context picture is the home kit built at full size in kSlotKit.
    page->ShowContextPicture(kContextClub, reinterpret_cast<uintptr_t>(&club), true, 0);
    ASSERT_TRUE(page->IsPicturePresent(kSlotKit));
    std::unique_ptr<Surface> want;
    page->BuildKitSurface(want, CScreen::kKitFull, club.GetHomeKit());
    Surface* got = page->GetPictureSurface(kSlotKit);
    ASSERT_EQ(got->Width(), 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) ASSERT_EQ(got->Get(x, y), want->Get(x, y));
}

TEST_F(ScreenKitsTest, PrintingSetsOnlyWhatIsNotBlackThroughTheMask) {
    std::unique_ptr<Surface> kit;
    page->BuildKitSurface(kit, CScreen::kKitFull, KitOf(6, 11, 5, 8, 15, 0, 15, 8));
    ASSERT_TRUE(kit);
    // Paper colour that is not black, so unprinted pixels can be told apart from printed black.
    constexpr uint32_t kPaper = 0x010203;
    Surface paper(300, 300, kPaper);
    platform::gfx::Canvas dc(paper);
    // The printing canvas counts y upwards: put its origin at the bottom.
    dc.SetViewportOrg({0, 299});
    // Prints the kit at 40, 30 on the upward-counting canvas. 0 means success.
    ASSERT_EQ(page->PrintKitWithMask(&dc, 40, 30, kit.get()), 0);
    // What the mask lets through, composed as printing composes it.
    std::unique_ptr<Surface> mask;
    // Builds the expected print: the kit blitted keyed onto the shirt mask, which overwrites the
    // mask's own surface.
    ASSERT_EQ(page->BuildSurfaceFromBitmap("gfx\\match\\surfaces\\shirtmask.bmp", mask), 0);
    page->BlitSurfaceKeyedAt(0, 0, kit.get(), mask.get());
    int printed = 0, left = 0;
    for (int row = 0; row < 128; ++row)
        for (int col = 0; col < 128; ++col) {
            const uint32_t want = mask->Get(col, row) & 0xFFFFFF;
            // Rows run upwards from the origin at 299. Row 0 of the kit is paper row 269, and row
            // 127 is paper row 142.
            const uint32_t got = paper.Get(40 + col, 299 - (30 + row)) & 0xFFFFFF;
            // Where the composed mask is black the paper must stay untouched; everywhere else it
            // takes the composed colour.
            if (want == 0) {
                EXPECT_EQ(got, kPaper) << col << "," << row;
                ++left;
            } else {
                EXPECT_EQ(got, want);
                ++printed;
            }
        }
    // Both outcomes must cover a large share of the 16384 pixels.
    EXPECT_GT(printed, 3000);
    EXPECT_GT(left, 3000);
    // Written under the build directory for people to look at; only the write's success is
    // checked.
    const auto dir = testenv::BuildDir() / "art-sheets";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(platform::gfx::WritePng(paper, dir / "kit_printed.png"));
}

// A sheet of every pattern in a few colourings, for people to look at.
TEST_F(ScreenKitsTest, SheetOfEveryPattern) {
    // Four colourings of five indexes each. KitOf receives them in the order 0, 1, 4, 2, 3.
    const int colourings[][5] = {{7, 15, 15, 15, 7}, {11, 4, 15, 11, 11}, {3, 15, 0, 0, 3}, {0, 6, 6, 15, 0}};
    // 1320 by 1560: five rows of shirts from 0, five rows for shorts from 660, and the small and
    // tiny strip from 1330, all on a grey background.
    Surface sheet(10 * 132, 5 * 132 * 2 + 3 * 80, platform::gfx::MakePixel(60, 64, 70));
    for (int shirt = 0; shirt < 50; ++shirt) {
        const int* c = colourings[shirt % 4];
        std::unique_ptr<Surface> s;
        // Every shirt 0..49; sleeves wrap at 30 and shorts at 34, the counts the world test
        // expects.
        page->BuildKitSurface(s, CScreen::kKitFull, KitOf(shirt % 30, shirt, shirt % 34, c[0], c[1], c[4], c[2], c[3]));
        page->BlitSurfaceKeyedAt((shirt % 10) * 132, (shirt / 10) * 132, s.get(), &sheet);
    }
    for (int shorts = 0; shorts < 34; ++shorts) {
        const int* c = colourings[(shorts + 1) % 4];
        std::unique_ptr<Surface> s;
        page->BuildKitSurface(s, CScreen::kKitFull, KitOf(shorts % 30, shorts % 50, shorts, c[0], c[1], c[4], c[2], c[3]));
        page->BlitSurfaceKeyedAt((shorts % 10) * 132, 660 + (shorts / 10) * 132, s.get(), &sheet);
    }
    for (int i = 0; i < 50; ++i) {
        const int* c = colourings[i % 4];
        for (int flags : {0, static_cast<int>(CScreen::kKitTiny)}) {
            std::unique_ptr<Surface> s;
            page->BuildKitSurface(s, flags, KitOf(i % 30, i, 0, c[0], c[1], c[4], c[2], c[3]));
            // Twenty kits to a row 64 apart, each tiny kit 36 to the right of its small one. For i
            // = 23: x 192 and 228, y 1370.
            page->BlitSurfaceKeyedAt((i % 20) * 64 + (flags ? 36 : 0), 1330 + (i / 20) * 40, s.get(), &sheet);
        }
    }
    const auto dir = testenv::BuildDir() / "art-sheets";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(platform::gfx::WritePng(sheet, dir / "kits.png"));
    // An empty box list means no message box was raised while loading any pattern.
    EXPECT_TRUE(backend->Boxes().empty()) << "no pattern missing";
}

// Every club of a generated world: both kits in all three sizes, nothing
// missing, and every pattern on the one palette.
class WorldKitsTest : public worldtest::GeneratedWorld {
protected:
    // Starts the UI on a 1024 x 768 headless backend before loading the archive indexes that the
    // patterns are read from.
    void SetUp() override {
        auto b = std::make_unique<HeadlessBackend>(Size{1024, 768});
        backend = b.get();
        Ui::Get().Start(std::move(b));
        ASSERT_TRUE(LoadArchiveIndexes());
    }
    void TearDown() override {
        // Teardown runs in the reverse order: stop the UI, free the indexes, then the generated
        // world's own teardown.
        Ui::Get().Stop();
        FreeArchiveIndexes();
        worldtest::GeneratedWorld::TearDown();
    }
    // Not owning; Ui took ownership of the backend in Start.
    HeadlessBackend* backend = nullptr;
};

TEST_F(WorldKitsTest, EveryClubsKitsBuildInEverySizeFromPatternsOnOnePalette) {
    // The predicate passed to Build returns true for every argument.
    Build(7, [](int) { return true; });
    CScreen page;
    ForgetReportedPictures();
    int built = 0;
    for (int i = 0; i < world->GetClubCount(); ++i) {
        const CClub* club = world->GetClub(i);
        // Two kits times three sizes gives six surfaces per club, so more than 600 surfaces means
        // more than 100 clubs.
        for (const CKits* kit : {&club->GetHomeKit(), &club->GetAwayKit()})
            for (int flags : {0, static_cast<int>(CScreen::kKitTiny), static_cast<int>(CScreen::kKitFull)}) {
                std::unique_ptr<Surface> s;
                page.BuildKitSurface(s, flags, *kit);
                ASSERT_TRUE(s);
                ++built;
            }
    }
    EXPECT_GT(built, 600);
    // On failure, prints the first box's text.
    EXPECT_TRUE(backend->Boxes().empty()) << (backend->Boxes().empty() ? "" : backend->Boxes().front().text);

    std::array<uint8_t, 1024> first{};
    bool haveFirst = false;
    int patterns = 0;
    for (const char* folder : {"kits", "smallkits", "tinykits"})
        for (const auto& [stem, count] : {std::pair{"shirt", 50}, {"sleeves", 30}, {"shorts", 34}}) {
            // Shorts exist only at full size.
            if (std::string(stem) == "shorts" && std::string(folder) != "kits") continue;
            for (int n = 0; n < count; ++n) {
                char path[64];
                // For folder smallkits, stem sleeves and n 4 the path is
                // gfx\kits\smallkits\sleeves04.bmp.
                std::snprintf(path, sizeof path, "gfx\\kits\\%s\\%s%02d.bmp", folder, stem, n);
                std::array<uint8_t, 1024> pal{};
                std::vector<uint8_t> px;
                ASSERT_EQ(page.LoadBitmap8(path, pal.data(), px), 0) << path;
                if (!haveFirst) first = pal, haveFirst = true;
                // The first palette loaded is the reference; every other pattern must carry the
                // same 1024 bytes.
                EXPECT_EQ(pal, first) << path;
                // Colour areas use the ramps only; outlines and the key are
                // the only other entries a pattern paints with.
                for (uint8_t p : px)
                    ASSERT_TRUE(p == 0 || p == 80 || (p >= 1 && p <= 8) || (p >= 17 && p <= 24) ||
                                (p >= 33 && p <= 40) || (p >= 49 && p <= 56) || (p >= 65 && p <= 72))
                        << path << " entry " << int(p);
                ++patterns;
            }
        }
    // 274 patterns: three folders of 50 shirts and 30 sleeves, plus 34 full-size shorts.
    EXPECT_EQ(patterns, 3 * 80 + 34);
    // The key colour at entry 0, exactly.
    EXPECT_EQ(first[0], 143);
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(first[2], 255);
}

}  // namespace
