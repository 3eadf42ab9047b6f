// The shipped photo-fit art: the hair-style table's rows, every path a face
// can name found in the archive at its layer's size, and a sheet of faces
// for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/gfx/blit.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/png.h"
#include "platform/random.h"
#include "shell/archive/archive.h"
#include "shell/archive/archive_bitmap.h"
#include "shell/faces/photofit.h"
#include "soccerclasses/people/person.h"
#include "support/test_env.h"

namespace {

using platform::gfx::Surface;

// The suite loads the archive indexes into g_archives once and frees them when it ends. Every
// archived picture these tests read depends on them.
class PhotofitArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadArchiveIndexes(g_archives)); }
    static void TearDownTestSuite() { FreeArchiveIndexes(g_archives); }

    // The picture's size, from the archive; {-1, -1} when it is missing.
    static std::pair<int, int> SizeOf(const std::string& path) {
        // The cache is function-static, so it lasts across all tests. Misses are cached too, so
        // each path is loaded from the archive at most once.
        static std::map<std::string, std::pair<int, int>> seen;
        if (auto it = seen.find(path); it != seen.end()) return it->second;
        std::pair<int, int> size{-1, -1};
        if (auto b = LoadArchivedBitmap8(path)) size = {b->width, b->height};
        seen[path] = size;
        return size;
    }
};

TEST(PhotofitHairTable, RowsHoldTheirSingleAndLayeredCountsAndBeginAlike) {
    const HairStyleTable& t = GetHairStyleTable();
    // Expected counts for each skin, in kSkinFolders order.
    const int singles[] = {22, 17, 23, 21, 23}, layered[] = {20, 6, 19, 9, 21};
    for (int skin = 0; skin < kPhotofitSkinCount; ++skin) {
        SCOPED_TRACE(kSkinFolders[skin]);
        const HairStyleRow& row = t[skin];
        int s = 0, l = 0;
        bool emptySeen = false;
        for (const HairStyleEntry& e : row) {
            // Empty entries may only come at the end of a row. A style found after an empty entry
            // fails.
            if (e.kind == kHairKindEmpty) {
                emptySeen = true;
                continue;
            }
            EXPECT_FALSE(emptySeen) << "a style after an empty entry";
            EXPECT_GE(e.picture, 1);
            (e.kind == kHairKindSingle ? s : l) += 1;
        }
        EXPECT_EQ(s, singles[skin]);
        EXPECT_EQ(l, layered[skin]);
        // Every row must begin with the single styles 1, 4, 5 and 6, in that order.
        const int first[] = {1, 4, 5, 6};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(row[i].kind, kHairKindSingle);
            EXPECT_EQ(row[i].picture, first[i]);
        }
    }
    // In the first row, picture 9 must appear both as a single style and as a layered one.
    bool nineSingle = false, nineLayered = false;
    for (const HairStyleEntry& e : t[0])
        if (e.picture == 9) (e.kind == kHairKindSingle ? nineSingle : nineLayered) = true;
    EXPECT_TRUE(nineSingle && nineLayered);
}

TEST(PhotofitHairTable, TheReaderRefusesShortRowsAndBadEntries) {
    HairStyleTable t;
    std::string why;
    // A row with only three entries is refused, and the message names the row.
    EXPECT_FALSE(ParseHairStyleTable("white: 1 2 3", t, &why));
    EXPECT_NE(why.find("white"), std::string::npos);
    EXPECT_FALSE(ParseHairStyleTable("purple: 1", t, &why));
    std::string row;
    // Builds a table with a row of 45 entries for every skin name, which the reader must accept.
    for (int i = 0; i < 45; ++i) row += " 1";
    std::string all;
    for (const char* s : kSkinFolders) all += std::string(s) + ":" + row + "\n";
    EXPECT_TRUE(ParseHairStyleTable(all, t, &why)) << why;
    EXPECT_FALSE(ParseHairStyleTable(all + "white: 2\n", t, &why)) << "a row twice";
    std::string bad = all;
    // Swaps the first entry for the malformed " 3/xx", which the reader must refuse.
    bad.replace(bad.find(" 1"), 2, " 3/xx");
    EXPECT_FALSE(ParseHairStyleTable(bad, t, &why));
}

TEST_F(PhotofitArtTest, EveryPathAFaceCanNameExistsAtItsLayersSize) {
    const std::map<FaceLayerRole, std::pair<int, int>> sizes = {
        {FaceLayerRole::Back, {90, 115}},  {FaceLayerRole::Rear, {92, 120}}, {FaceLayerRole::Eyes, {92, 62}},
        {FaceLayerRole::Chin, {92, 72}},   {FaceLayerRole::Mouth, {28, 16}}, {FaceLayerRole::Nose, {20, 30}},
        {FaceLayerRole::Beard, {92, 120}}, {FaceLayerRole::Hair, {92, 120}},
    };
    int checked = 0;
    // Walks every skin, hair colour, style and layered flag, with step -1, 0 and 1.
    for (int skin = 0; skin < kPhotofitSkinCount; ++skin)
        for (int colour = 0; colour < kPhotofitHairColourCount; ++colour)
            for (int style = 0; style < kHairStyleCount; ++style)
                for (int layered = 0; layered < 2; ++layered)
                    for (int step = -1; step <= 1; ++step) {
                        PhotofitFace f;
                        f.skin = static_cast<int8_t>(skin);
                        f.hairColour = static_cast<int8_t>(colour);
                        f.hairStyle = static_cast<int8_t>(style);
                        f.layered = static_cast<int8_t>(layered);
                        f.step = static_cast<int8_t>(step);
                        // The other features run through their ranges alongside.
                        f.eyes = static_cast<int8_t>(style % 5);
                        f.nose = static_cast<int8_t>(style % 6);
                        f.mouth = static_cast<int8_t>(style % 7);
                        f.chin = static_cast<int8_t>(style % 12);
                        f.beard = static_cast<int8_t>(style % 8);
                        f.back = static_cast<int8_t>(style % 7);
                        const std::string hair = f.GetHairPath(false);
                        // The base hair picture is always 92 by 120. A layered style also needs an
                        // overlay of the same size.
                        ASSERT_EQ(SizeOf(hair), (std::pair{92, 120})) << hair;
                        if (f.layered) {
                            ASSERT_EQ(SizeOf(f.GetHairOverlayPath()), (std::pair{92, 120}));
                        }
                        std::array<FaceLayer, 8> layers;
                        // PhotofitLayers fills the array and returns how many layers it used. Each
                        // layer's picture must match the size expected for its role.
                        const int n = PhotofitLayers(f, true, layers);
                        for (int i = 0; i < n; ++i) {
                            ASSERT_EQ(SizeOf(layers[i].path), sizes.at(layers[i].role)) << layers[i].path;
                            ++checked;
                        }
                    }
    // The lower bound is 47250 checked layers.
    EXPECT_GT(checked, 5 * 5 * 45 * 6 * 7);
    // Every rear layer of every skin and colour, whatever the row uses.
    for (const char* skin : kSkinFolders)
        for (const char* colour : kHairColourFolders)
            for (const char* rear : kRearHairNames)
                EXPECT_EQ(SizeOf(std::string("gfx\\photofit\\hair\\") + skin + "\\" + colour + "\\" + rear + ".bmp"),
                          (std::pair{92, 120}));
    EXPECT_EQ(SizeOf("gfx\\match\\surfaces\\faceback.bmp"), (std::pair{100, 125}));
}

TEST_F(PhotofitArtTest, NoBeardIsAllKeyAndAFaceIsOpaqueWhereTheHeadIs) {
    // Beard 0 must be key colour in every pixel, so it draws nothing.
    auto none = LoadArchivedSurface("gfx\\photofit\\beards\\white\\black\\0.bmp");
    ASSERT_TRUE(none);
    for (int y = 0; y < none->Height(); ++y)
        for (int x = 0; x < none->Width(); ++x) ASSERT_EQ(none->Get(x, y), platform::gfx::kKeyPixel);
    // Eyes and chin together leave no key colour down the face's middle.
    Surface face(92, 120, platform::gfx::kKeyPixel);
    platform::gfx::Canvas dc(face);
    PhotofitFace f;
    f.back = -1;
    auto eyes = LoadArchivedSurface(f.GetEyesPath());
    auto chin = LoadArchivedSurface(f.GetChinPath());
    ASSERT_TRUE(eyes && chin);
    dc.KeyedBlt(0, 0, *eyes, eyes->Bounds(), platform::gfx::kKeyColourRef);
    // The chin goes 48 pixels below the eyes. Column 46, the middle of the 92-wide face, must be
    // covered from y 20 to 95.
    dc.KeyedBlt(0, 48, *chin, chin->Bounds(), platform::gfx::kKeyColourRef);
    for (int y = 20; y < 96; ++y) EXPECT_NE(face.Get(46, y), platform::gfx::kKeyPixel) << y;
}

// A message box draws a face for (50, 58): every layer of it lies inside the
// box's picture frame, whose gold rim is found on the shipped background.
TEST_F(PhotofitArtTest, TheMessageBoxFrameHoldsTheWholeFace) {
    auto box = LoadArchivedSurface("gfx\\messagebox\\message_box_pic.bmp");
    ASSERT_TRUE(box);
    PhotofitFace face;
    std::array<FaceLayer, 8> layers;
    const int n = PhotofitLayers(face, true, layers);
    ASSERT_GT(n, 0);
    // Starts the box at the extremes, so the first layer sets all four bounds.
    int left = 1 << 20, top = 1 << 20, right = 0, bottom = 0;
    for (int i = 0; i < n; ++i) {
        const auto [w, h] = SizeOf(layers[static_cast<size_t>(i)].path);
        ASSERT_GT(w, 0) << layers[static_cast<size_t>(i)].path;
        const FaceLayer& l = layers[static_cast<size_t>(i)];
        // Layer offsets are relative to the face's place at (50, 58) in the box.
        const int x = 50 + l.x, y = 58 + l.y;
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + w), bottom = std::max(bottom, y + h);
    }
    auto gold = [&](int x, int y) {
        const platform::gfx::Pixel p = box->Get(x, y);
        // A pixel counts as gold when its red exceeds its blue by more than 60.
        return platform::gfx::PixelR(p) > platform::gfx::PixelB(p) + 60;
    };
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    for (int x = left; x < right; ++x) EXPECT_FALSE(gold(x, midY)) << "the rim cuts the face at x " << x;
    for (int y = top; y < bottom; ++y) EXPECT_FALSE(gold(midX, y)) << "the rim cuts the face at y " << y;
    // Steps outward from the face edge, 1 to 12 pixels, looking for gold.
    auto rimAt = [&](int x0, int y0, int dx, int dy) {
        for (int k = 1; k <= 12; ++k)
            if (gold(x0 + k * dx, y0 + k * dy)) return true;
        return false;
    };
    EXPECT_TRUE(rimAt(left, midY, -1, 0)) << "a rim left of the face";
    EXPECT_TRUE(rimAt(right - 1, midY, 1, 0)) << "a rim right of the face";
    EXPECT_TRUE(rimAt(midX, top, 0, -1)) << "a rim above the face";
    EXPECT_TRUE(rimAt(midX, bottom - 1, 0, 1)) << "a rim below the face";
}

TEST_F(PhotofitArtTest, SheetOfFiftyGeneratedFaces) {
    // A fixed seed makes the sheet the same on every run.
    platform::SeedRandom(2000);
    constexpr int kCols = 10, kW = 112, kH = 130;
    Surface sheet(kCols * kW, 5 * kH, platform::gfx::MakePixel(40, 40, 44));
    platform::gfx::Canvas dc(sheet);
    int drawn = 0;
    for (int i = 0; i < 50; ++i) {
        CFace face;
        face.Generate(i % 5, true);
        PhotofitFace p = PhotofitFace::FromFace(face);
        // i % 7 == 3 always gives beard 1 + 3 = 4. This happens for i = 3, 10, 17 and so on.
        if (i % 7 == 3) p.beard = static_cast<int8_t>(1 + i % 7);  // more beards than chance gives
        // Cell (i % 10, i / 10) is 112 by 130, and the face goes 18 right of and 4 below its
        // corner.
        drawn += DrawPhotofitFace(dc, p, (i % kCols) * kW + 18, (i / kCols) * kH + 4) ? 1 : 0;
    }
    EXPECT_EQ(drawn, 50);
    const auto dir = testenv::BuildDir() / "art-sheets";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(platform::gfx::WritePng(sheet, dir / "faces.png"));
    // The first row twice the size, to see the detail.
    Surface large(kCols * kW * 2 / 2, kH * 2, 0);
    Surface row(kCols * kW / 2, kH, 0);
    platform::gfx::Blit(row, 0, 0, sheet, platform::gfx::Rect::XYWH(0, 0, kCols * kW / 2, kH));
    platform::gfx::ScaleInteger(large, 0, 0, row, 2);
    EXPECT_TRUE(platform::gfx::WritePng(large, dir / "faces_large.png"));
}

}  // namespace
