// The pictures of the list and the tool bar: each under its lower-case
// name, at its size, keyed pictures with the exact key and nothing near it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/archive/archive.h"
#include "support/test_env.h"
#include "ui/xbitmap.h"

namespace {

// One expected picture: its archive path, whether it must contain the exact key colour, and its
// width and height in pixels.
struct Pic {
    std::string path;
    bool keyed;
    int w, h;
};

// Builds 112 entries: 8 list and tool-bar pictures, 2 intro pictures, three tree pictures for each
// of 9 names (27), 3 tree glyphs, 12 tree icons and 60 tool-bar buttons.
std::vector<Pic> ListAndToolBarPictures() {
    std::vector<Pic> pics = {
        {"gfx\\temp\\listblobs.bmp", true, 60, 12},        {"gfx\\temp\\shirt.bmp", true, 14, 14},
        {"gfx\\temp\\s10trophy.bmp", true, 14, 14},        {"gfx\\listcontrol\\pos_up.bmp", true, 11, 11},
        {"gfx\\listcontrol\\pos_down.bmp", true, 11, 11},  {"gfx\\listcontrol\\pos_same.bmp", true, 11, 11},
        {"gfx\\toolbar\\toolbar.bmp", false, 1588, 75},    {"gfx\\toolbar\\toolbar2.bmp", false, 1588, 75},
    };
    const char* set0[] = {"manager", "squad", "club", "player", "finance", "fixtures", "info", "news", "discip"};
    const char* set1[] = {"nsquad", "tactics", "physio", "kiteditor", "mom", "topscorers", "cupfixtures",
                          "playerdisc", "reftables"};
    const char* small[] = {"options", "back", "load", "help", "forward", "nextmanager"};
    const char* day[] = {"nextday", "skip", "match", "results"};
    pics.push_back({"gfx\\tree\\intro_logo.bmp", false, 183, 469});
    pics.push_back({"gfx\\tree\\intro.bmp", false, 64, 64});
    for (const char* n : {"manager", "squad", "club", "player", "financial", "fixtures", "info", "news", "discipline"}) {
        pics.push_back({std::string("gfx\\tree\\") + n + ".bmp", false, 64, 64});
        pics.push_back({std::string("gfx\\tree\\table\\backg_") + n + ".bmp", true, 166, 452});
        pics.push_back({std::string("gfx\\tree\\table\\row_") + n + ".bmp", true, 156, 14});
    }
    for (const char* n : {"expandable", "expanded", "shortcut"})
        pics.push_back({std::string("gfx\\tree\\") + n + ".bmp", false, 9, 9});
    for (const char* n : {"world", "europe", "restofworld", "division", "club", "player", "cup", "fed_cup", "americas",
                          "afc", "caf", "ofc"})
        pics.push_back({std::string("gfx\\tree\\icons\\") + n + ".bmp", true, 16, 16});
    // Each button name gets an hi_ and a dis_ picture of one size, and the day buttons also get
    // lo_. So set0, set1, small and day give 18 + 18 + 12 + 8 = 56 entries, plus 4 lo_ entries.
    auto both = [&](const char* name, int w, int h) {
        pics.push_back({std::string("gfx\\toolbar\\hi_") + name + ".bmp", true, w, h});
        pics.push_back({std::string("gfx\\toolbar\\dis_") + name + ".bmp", true, w, h});
    };
    for (const char* n : set0) both(n, 64, 54);
    for (const char* n : set1) both(n, 59, 55);
    for (const char* n : small) both(n, 25, 26);
    for (const char* n : day) {
        both(n, 54, 26);
        pics.push_back({std::string("gfx\\toolbar\\lo_") + n + ".bmp", true, 54, 26});
    }
    return pics;
}

TEST(ListAndToolBarArt, EveryPictureHasItsSizeAndTheExactKey) {
    ArchiveTable table;
    ASSERT_TRUE(LoadArchiveIndexes(table));
    const uint32_t key = 0xFF008F;
    const auto pics = ListAndToolBarPictures();
    // Pins the number of entries, so adding or dropping a name fails here before any picture is
    // loaded.
    EXPECT_EQ(pics.size(), 8u + 56u + 4u + 2u + 27u + 3u + 12u);
    for (const Pic& p : pics) {
        SCOPED_TRACE(p.path);
        CXBitmap b;
        ASSERT_TRUE(b.Load(p.path, table));
        EXPECT_EQ(b.GetWidth(), p.w);
        EXPECT_EQ(b.GetHeight(), p.h);
        // exact counts pixels whose low 24 bits equal key. near counts the other pixels whose
        // Manhattan distance from the channels 255, 0 and 143 below is under 24; for example (250,
        // 5, 140) gives 5 + 5 + 3 = 13 and counts.
        int exact = 0, near = 0;
        const auto& s = b.GetSurface();
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                const uint32_t px = s.Get(x, y) & 0xFFFFFF;
                if (px == key) {
                    ++exact;
                } else {
                    const int r = px >> 16, g = (px >> 8) & 255, bl = px & 255;
                    near += std::abs(r - 255) + g + std::abs(bl - 143) < 24;
                }
            }
        // No picture may hold an almost-key pixel. Keyed pictures need at least one exact key
        // pixel, and the others must have none.
        EXPECT_EQ(near, 0);
        if (p.keyed)
            EXPECT_GT(exact, 0);
        else
            EXPECT_EQ(exact, 0);
    }
    // The first blob fills the picture's top-left 12 x 12 square, and only that.
    CXBitmap blobs;
    ASSERT_TRUE(blobs.Load("gfx\\temp\\listblobs.bmp", table));
    // The centre (6, 6) of the first 12 x 12 square is not key, while the corner (0, 0) is.
    EXPECT_NE(blobs.GetSurface().Get(6, 6) & 0xFFFFFF, key);
    EXPECT_EQ(blobs.GetSurface().Get(0, 0) & 0xFFFFFF, key);
    FreeArchiveIndexes(table);
}

// Every league country's flag loads under its lower-case flag name: the
// navigator shows one beside each country it lists.
TEST(ListAndToolBarArt, EveryLeagueCountryHasItsFlag) {
    ArchiveTable table;
    ASSERT_TRUE(LoadArchiveIndexes(table));
    int flags = 0;
    // One flag per file in assets/world/leagues, named by the file's stem. The count at the end
    // pins these to 71.
    for (const auto& e : std::filesystem::directory_iterator(testenv::SourceDir() / "assets/world/leagues")) {
        const std::string code = e.path().stem().string();
        SCOPED_TRACE(code);
        CXBitmap b;
        ASSERT_TRUE(b.Load("gfx\\tree\\flags\\" + code + ".bmp", table));
        EXPECT_EQ(b.GetWidth(), 20);
        EXPECT_EQ(b.GetHeight(), 13);
        // Each flag must be 20 x 13, with a key pixel at (0, 0) and a non-key pixel at its centre
        // (10, 6).
        EXPECT_EQ(b.GetSurface().Get(0, 0) & 0xFFFFFF, 0xFF008Fu);  // keyed corners
        EXPECT_NE(b.GetSurface().Get(10, 6) & 0xFFFFFF, 0xFF008Fu);
        ++flags;
    }
    EXPECT_EQ(flags, 71);
    CXBitmap tile;
    // The intro tile must also load, with a width above zero.
    ASSERT_TRUE(tile.Load("gfx\\tree\\intro.bmp", table));
    EXPECT_GT(tile.GetWidth(), 0);
    FreeArchiveIndexes(table);
}

// China PR's flag as a page shows it beside its title: on the red field one
// large yellow star and four small ones, each a patch of its own.
TEST(ListAndToolBarArt, ChinasFlagHasItsFiveStars) {
    ArchiveTable table;
    ASSERT_TRUE(LoadArchiveIndexes(table));
    CXBitmap flag;
    ASSERT_TRUE(flag.Load("gfx\\flags\\flag37.bmp", table));  // China PR
    const auto& s = flag.GetSurface();
    const int w = s.Width(), h = s.Height();
    // A pixel counts as yellow when red is above 180, green above 130 and blue below 110.
    auto yellow = [&](int x, int y) {
        const uint32_t p = s.Get(x, y);
        return ((p >> 16) & 255) > 180 && ((p >> 8) & 255) > 130 && (p & 255) < 110;
    };
    // Yellow patches, pixels joined by their sides, and the size of each.
    std::vector<int> seen(size_t(w * h), 0), sizes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y * w + x)] || !yellow(x, y)) continue;
            int size = 0;
            // A stack-based flood fill. Each popped pixel is counted once, and a neighbour is
            // marked when it is pushed, so no pixel is pushed twice.
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[size_t(y * w + x)] = 1;
            while (!todo.empty()) {
                const auto [cx, cy] = todo.back();
                todo.pop_back();
                ++size;
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny * w + nx)] || !yellow(nx, ny)) continue;
                    seen[size_t(ny * w + nx)] = 1;
                    todo.push_back({nx, ny});
                }
            }
            sizes.push_back(size);
        }
    ASSERT_EQ(sizes.size(), 5u) << "stars";
    std::sort(sizes.begin(), sizes.end());
    // After sorting, the largest patch must be more than three times the second largest: 90
    // against 20 passes, 50 against 20 fails. The smallest patch must have more than 2 pixels.
    EXPECT_GT(sizes[4], 3 * sizes[3]) << "one large star, four small";
    EXPECT_GT(sizes[0], 2) << "each small star shows";
    // The pixel 4 in from the bottom-right corner must differ from the one at (w/6, h/4).
    EXPECT_NE(s.Get(w - 4, h - 4) & 0xFFFFFF, s.Get(w / 6, h / 4) & 0xFFFFFF) << "a field round the stars";
    FreeArchiveIndexes(table);
}

// The start-up pane's words stand inside it: nothing as light as its
// lettering within a few pixels of either side.
TEST(ListAndToolBarArt, TheStartUpPanesWordsStandInsideIt) {
    ArchiveTable table;
    ASSERT_TRUE(LoadArchiveIndexes(table));
    CXBitmap logo;
    ASSERT_TRUE(logo.Load("gfx\\tree\\intro_logo.bmp", table));
    const auto& s = logo.GetSurface();
    // Only columns within 6 pixels of either side are checked. For a width of 183 that means
    // columns 0 to 5 and 177 to 182.
    constexpr int kMargin = 6;
    int lettersAtEdge = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            if (x >= kMargin && x < s.Width() - kMargin) continue;
            const uint32_t px = s.Get(x, y) & 0xFFFFFF;
            // The ground is a dark blue; the words are pale blue and gold.
            if ((px >> 16) > 140) ++lettersAtEdge;
        }
    // Any pixel there whose red is above 140 counts as lettering, so one such pixel fails the
    // test.
    EXPECT_EQ(lettersAtEdge, 0);
    FreeArchiveIndexes(table);
}

}  // namespace
