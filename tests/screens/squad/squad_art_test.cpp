// The squad pages' pictures as the built archives ship them: every path the
// pages load resolves, at its size, keyed with exactly the key colour; the
// hub buttons carry their caption band; each chosen look differs from its
// plain twin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/gfx/bmp.h"
#include "platform/gfx/surface.h"
#include "shell/archive/archive.h"
#include "support/shipped_archives.h"
#include "support/test_env.h"
#include "ui/xmessages.h"

namespace {

using platform::gfx::Surface;

// A fixture whose static helpers decode shipped archive entries into surfaces and compare their
// 24-bit colours; each test below loads pictures by archive path through Load and checks them with
// these helpers.
class SquadArt : public testsupport::ShippedArchivesPerTest {
protected:
    // Gives nullopt both when the entry can't be read and when DecodeBmp8 rejects its bytes, so a
    // test only learns that the path failed; that is why every caller streams the path into its
    // assertion.
    static std::optional<Surface> Load(const std::string& path) {
        auto bytes = LoadArchiveEntry(path);
        if (!bytes) return std::nullopt;
        auto b = platform::gfx::DecodeBmp8(*bytes);
        if (!b) return std::nullopt;
        return platform::gfx::ToSurface(*b);
    }
    // Masks off the top byte, so every comparison below looks only at red, green and blue.
    static uint32_t Rgb(const Surface& s, int x, int y) { return s.Get(x, y) & 0xFFFFFF; }
    // Counts pixels exactly equal to ui::kKeyPixel; the tests ask for more than zero, or more than
    // a threshold, to show that a picture has see-through areas.
    static int CountKey(const Surface& s) {
        int n = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) n += Rgb(s, x, y) == ui::kKeyPixel;
        return n;
    }
    // Counts pixels that are close to the key colour but not equal to it: red above 235, green
    // below 20 and blue from 124 to 162. For example, r=240, g=5, b=144 counts unless that value
    // is the key itself. The tests demand zero, so keyed areas must use the exact key.
    static int CountNearKey(const Surface& s) {
        int n = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                const uint32_t p = Rgb(s, x, y);
                const int r = p >> 16, g = (p >> 8) & 255, b = p & 255;
                n += p != ui::kKeyPixel && r > 235 && g < 20 && b > 123 && b < 163;
            }
        return n;
    }
    // Walks only a's width and height, so b must be at least that large; callers check sizes
    // first. It returns true only when every compared pixel matches in RGB.
    static bool Same(const Surface& a, const Surface& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (Rgb(a, x, y) != Rgb(b, x, y)) return false;
        return true;
    }
};

// Six hub buttons, eight frames each, numbered 00 to 07.
TEST_F(SquadArt, TheHubButtonsLoadEveryFrameWithItsCaptionBand) {
    const char* names[] = {"team selection", "youth squad", "training", "physio", "tactics editor", "youth training"};
    for (const char* name : names) {
        std::optional<Surface> rest;
        bool moves = false;
        for (int f = 0; f < 8; ++f) {
            char path[96];
            // The %02d gives two digits, so frame 3 of "physio" becomes
            // "gfx\\animation\\squadhub\\physio03.bmp"; the 96-byte buffer holds the longest name.
            std::snprintf(path, sizeof path, "gfx\\animation\\squadhub\\%s%02d.bmp", name, f);
            auto s = Load(path);
            ASSERT_TRUE(s) << path;
            ASSERT_EQ(s->Width(), 84);
            ASSERT_EQ(s->Height(), 84);
            EXPECT_GT(CountKey(*s), 0) << path << ": the rounded corners are keyed";
            EXPECT_EQ(CountNearKey(*s), 0) << path;
            // The band along the foot: dark, with bright caption strokes.
            int dark = 0, bright = 0;
            // The band is rows 66 to 79 and columns 6 to 77, which is 14×72 = 1008 pixels. At
            // least 301 of them must be dark and at least 41 bright.
            for (int y = 66; y < 80; ++y)
                for (int x = 6; x < 78; ++x) {
                    const uint32_t p = Rgb(*s, x, y);
                    // Luminance is the plain mean of the channels, so (255,255,255) gives 255
                    // (bright) and (30,30,30) gives 30 (dark).
                    const int lum = ((p >> 16) + ((p >> 8) & 255) + (p & 255)) / 3;
                    dark += lum < 50;
                    bright += lum > 200;
                }
            EXPECT_GT(dark, 300) << path;
            EXPECT_GT(bright, 40) << path << ": the page's name is written in the band";
            // Frame 0 is kept. moves becomes true as soon as any of frames 1 to 7 differs from it,
            // so a button passes if at least one frame changes.
            if (!rest)
                rest = std::move(s);
            else
                moves |= !Same(*rest, *s);
        }
        EXPECT_TRUE(moves) << name << " animates";
    }
}

TEST_F(SquadArt, TheFilterButtonsAreKeyedAndTheirChosenLookDiffers) {
    for (const char* name : {"all", "keeper", "def", "mid", "strike"}) {
        auto plain = Load(std::string("gfx\\buttons\\") + name + ".bmp");
        // The chosen look is spelled with different capitals and a "_LO" suffix, and it must still
        // load.
        auto chosen = Load(std::string("GFX\\Buttons\\") + name + "_LO.bmp");
        ASSERT_TRUE(plain && chosen) << name;
        EXPECT_EQ(plain->Width(), 64);
        EXPECT_EQ(plain->Height(), 30);
        EXPECT_EQ(chosen->Width(), 64);
        EXPECT_EQ(chosen->Height(), 30);
        EXPECT_GT(CountKey(*plain), 0);
        // Both counts are non-negative, so a zero sum means neither picture has near-key pixels.
        EXPECT_EQ(CountNearKey(*plain) + CountNearKey(*chosen), 0);
        EXPECT_FALSE(Same(*plain, *chosen)) << name;
    }
}

TEST_F(SquadArt, TheSectionBackgroundsHoldTheirPanels) {
    // Inside a panel the field is darker than just outside it.
    struct Case {
        const char* path;
        int insideX, insideY, outsideX, outsideY;
    };
    // Each case gives one point inside a panel and one point just outside it. Only the width, 788,
    // is checked, so the points must lie inside the picture's height.
    const Case cases[] = {
        {"gfx\\backgrounds\\101.bmp", 300, 160, 300, 104},  // the advisor panel
        {"gfx\\backgrounds\\38.bmp", 300, 200, 300, 290},   // the injury list
        {"gfx\\backgrounds\\43.bmp", 50, 200, 50, 285},     // the filter column
        {"gfx\\backgrounds\\5a.BMP", 300, 300, 300, 455},    // the squad table
        {"gfx\\backgrounds\\5b.BMP", 60, 300, 60, 420},      // the bench
    };
    for (const Case& c : cases) {
        auto s = Load(c.path);
        ASSERT_TRUE(s) << c.path;
        ASSERT_EQ(s->Width(), 788);
        auto lum = [&](int x, int y) {
            const uint32_t p = Rgb(*s, x, y);
            // This luminance is the sum of the channels (0 to 765), not a mean; only the
            // comparison matters.
            return int(p >> 16) + int((p >> 8) & 255) + int(p & 255);
        };
        EXPECT_LT(lum(c.insideX, c.insideY), lum(c.outsideX, c.outsideY)) << c.path;
    }
}

TEST_F(SquadArt, TheFormationBackgroundHasAGrassPitch) {
    auto s = Load("gfx\\backgrounds\\5b.bmp");
    ASSERT_TRUE(s);
    // Grass across the pitch: green above red and blue.
    for (const platform::gfx::Point p : {platform::gfx::Point{200, 170}, {450, 420}, {300, 300}}) {
        // At each point, green must exceed red by more than 30; blue is not read.
        const uint32_t c = Rgb(*s, p.x, p.y);
        EXPECT_GT(int((c >> 8) & 255), int(c >> 16) + 30) << p.x << "," << p.y;
    }
}

TEST_F(SquadArt, ShirtNumbersHoldOnlyKeyWhiteAndOutline) {
    for (const char* folder : {"tinykits", "smallkits"}) {
        // Tiny kits are 22 pixels square and small kits 32, each with numbers 01 to 16.
        const int size = std::string(folder) == "tinykits" ? 22 : 32;
        for (int n = 1; n <= 16; ++n) {
            char path[64];
            std::snprintf(path, sizeof path, "gfx\\kits\\%s\\number%02d.bmp", folder, n);
            auto s = Load(path);
            ASSERT_TRUE(s) << path;
            ASSERT_EQ(s->Width(), size);
            ASSERT_EQ(s->Height(), size);
            int white = 0, outline = 0, other = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const uint32_t p = Rgb(*s, x, y);
                    if (p == ui::kKeyPixel) continue;
                    // A non-key pixel counts as white when every channel is at least 235, and as
                    // outline when every channel is below 40. Any other pixel fails the picture.
                    if ((p >> 16) >= 235 && ((p >> 8) & 255) >= 235 && (p & 255) >= 235)
                        ++white;
                    else if ((p >> 16) < 40 && ((p >> 8) & 255) < 40 && (p & 255) < 40)
                        ++outline;
                    else
                        ++other;
                }
            EXPECT_EQ(other, 0) << path;
            EXPECT_GT(white, 6) << path;
            // The division rounds down, so 13 white pixels need at least 7 outline pixels.
            EXPECT_GT(outline, white / 2) << path;
            // The number sits on the chest, clear of the picture's edges.
            for (int i = 0; i < size; ++i) {
                EXPECT_EQ(Rgb(*s, i, 0), ui::kKeyPixel) << path;
                EXPECT_EQ(Rgb(*s, 0, i), ui::kKeyPixel) << path;
            }
        }
    }
}

TEST_F(SquadArt, InjuryAndSuspensionIconsAreKeyedAndDistinct) {
    for (const char* kind : {"redcross", "red"}) {
        std::optional<Surface> previous;
        // previous holds the icon just before, so each icon need only differ from its neighbour,
        // not from every other icon.
        for (int n = 1; n <= 24; ++n) {
            const std::string path = std::string("gfx\\match\\surfaces\\") + kind + std::to_string(n) + ".bmp";
            auto s = Load(path);
            ASSERT_TRUE(s) << path;
            EXPECT_EQ(s->Width(), 20);
            EXPECT_EQ(s->Height(), 20);
            // More than 40 of the 400 pixels are key.
            EXPECT_GT(CountKey(*s), 40) << path;
            EXPECT_EQ(CountNearKey(*s), 0) << path;
            if (previous) {
                EXPECT_FALSE(Same(*previous, *s)) << path;
            }
            previous = std::move(s);
        }
    }
    // Compares one pair across the two kinds. "red3" and "redcross3" are separate entries even
    // though one name is the start of the other.
    EXPECT_FALSE(Same(*Load("gfx\\match\\surfaces\\red3.bmp"), *Load("gfx\\match\\surfaces\\redcross3.bmp")));
}

TEST_F(SquadArt, TacticsButtonsComeInTwoSizesWithADistinctPressedLook) {
    const char* names[] = {"lowaggress", "belowavaggress", "avaggress", "abovavaggress", "hiaggress",
                           "shortpass",  "mainlyshort",    "mixpass",   "mainlong",      "allongpass",
                           "verydefens", "defensive",      "Avdefens",  "attacking",     "alloutattack"};
    std::optional<Surface> previous;
    for (const char* n : names) {
        const std::string base = std::string("gfx\\buttons\\tactics\\") + n;
        // The pressed look prefixes "hi" to the name, so "hiaggress" is loaded as
        // "hihiaggress.bmp". The small pair takes the "a-" prefix.
        auto big = Load(base + ".bmp"), bigHi = Load(std::string("gfx\\buttons\\tactics\\hi") + n + ".bmp");
        auto small = Load(std::string("gfx\\buttons\\tactics\\a-") + n + ".bmp");
        auto smallHi = Load(std::string("gfx\\buttons\\tactics\\a-hi") + n + ".bmp");
        ASSERT_TRUE(big && bigHi && small && smallHi) << n;
        // Sizes are checked only for the plain big and small buttons. Same walks their dimensions
        // when comparing them with the pressed looks.
        EXPECT_EQ(big->Width(), 56);
        EXPECT_EQ(big->Height(), 36);
        EXPECT_EQ(small->Width(), 28);
        EXPECT_EQ(small->Height(), 17);
        EXPECT_FALSE(Same(*big, *bigHi)) << n;
        EXPECT_FALSE(Same(*small, *smallHi)) << n;
        EXPECT_EQ(CountNearKey(*big) + CountNearKey(*small), 0) << n;
        // Each big button must differ from the one listed just before it.
        if (previous) {
            EXPECT_FALSE(Same(*previous, *big)) << n;
        }
        previous = std::move(big);
    }
    for (const char* n : {"teamagg1", "teamagg2", "teamagg3"}) {
        auto plain = Load(std::string("gfx\\buttons\\tactics\\") + n + ".bmp");
        // Here the lit look is a space and "hi" after the name, as in "teamagg1 hi.bmp".
        auto lit = Load(std::string("gfx\\buttons\\tactics\\") + n + " hi.bmp");
        ASSERT_TRUE(plain && lit) << n;
        EXPECT_EQ(plain->Width(), 28);
        EXPECT_FALSE(Same(*plain, *lit)) << n;
    }
}

TEST_F(SquadArt, DirectionArrowsOutlineAndTickFitTheirPlaces) {
    for (int d = 1; d <= 8; ++d) {
        auto s = Load("gfx\\match\\surfaces\\warrow" + std::to_string(d) + ".bmp");
        ASSERT_TRUE(s) << d;
        EXPECT_EQ(s->Width(), 10);
        EXPECT_EQ(s->Height(), 10);
        EXPECT_GT(CountKey(*s), 10);
    }
    // Up and down are mirror images; so are back and forward.
    auto up = Load("gfx\\match\\surfaces\\warrow2.bmp"), down = Load("gfx\\match\\surfaces\\warrow7.bmp");
    // Row 1 of a 10-row picture mirrors row 9−1 = 8. So the pixel at (5,1) in warrow2 and the
    // pixel at (5,8) in warrow7 must both be keyed or both be opaque.
    EXPECT_EQ(Rgb(*up, 5, 1) == ui::kKeyPixel, Rgb(*down, 5, 8) == ui::kKeyPixel);
    EXPECT_FALSE(Same(*up, *down));
    for (const char* n : {"tiny outline", "tiny tick"}) {
        auto s = Load(std::string("gfx\\match\\surfaces\\") + n + ".bmp");
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->Width(), 22);
        EXPECT_EQ(s->Height(), 22);
        EXPECT_GT(CountKey(*s), 100) << n;
    }
    // The tick marks a kit in its corner and leaves every shirt number whole.
    auto tick = Load("gfx\\match\\surfaces\\tiny tick.bmp");
    // 22×22 = 484 pixels, so fewer than 454 may be key, which leaves more than 30 opaque.
    EXPECT_GT(22 * 22 - CountKey(*tick), 30) << "a tick big enough to see";
    // For every tiny number, no pixel may be opaque in both the tick and the number, so drawing
    // the tick over a kit never covers a stroke.
    for (int n = 1; n <= 16; ++n) {
        char name[48];
        std::snprintf(name, sizeof name, "gfx\\kits\\tinykits\\number%02d.bmp", n);
        auto number = Load(name);
        ASSERT_TRUE(number) << n;
        int shared = 0;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 22; ++x)
                shared += Rgb(*tick, x, y) != ui::kKeyPixel && Rgb(*number, x, y) != ui::kKeyPixel;
        EXPECT_EQ(shared, 0) << "the tick over number " << n;
    }
    // The outline leaves the middle clear, so the marker shows through.
    EXPECT_EQ(Rgb(*Load("gfx\\match\\surfaces\\tiny outline.bmp"), 11, 11), ui::kKeyPixel);
}

}  // namespace
