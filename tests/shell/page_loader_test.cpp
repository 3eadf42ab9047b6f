// The page-side picture loaders on archives of our own: palettes and rows
// as the pages take them, damaged pictures refused, missing ones reported
// once per path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/gfx/bmp.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "shell/archive/archive.h"
#include "shell/archive/archive_writer.h"
#include "shell/screen.h"
#include "support/test_env.h"

using namespace platform::gfx;

namespace {

// A BMP file written field by field, so tests can give it any header.
struct BmpSpec {
    // Defaults make a 4 by 3 picture of 8 bits, rows stored bottom-up, with a full palette;
    // MakeBmp derives every size and offset field from these and a test changes only the field it
    // means to damage.
    int width = 4;
    int height = 3;
    int bitCount = 8;
    uint32_t compression = 0;
    // Zero makes MakeBmp write 256 palette entries; a nonzero value is written to the header as
    // given, but at most 256 entries follow it, so 300 claims more than the file holds.
    uint32_t coloursUsed = 0;
    uint32_t pixelOffset = 0;  // 0: right behind the palette
    int cutBytes = 0;          // bytes missing at the end
};

// Writes the 14-byte file header, the 40-byte info header, n palette entries and then the rows
// from the bottom one up, each row padded to its stride with 0xEE; `pixel` is called with a byte
// index within the row, not a pixel index, so at 24 bits x runs up to three times the width.
std::vector<uint8_t> MakeBmp(const BmpSpec& s, const std::function<uint8_t(int x, int y)>& pixel) {
    // No palette above 8 bits; otherwise coloursUsed capped at 256, or 256 when it is zero. With
    // coloursUsed = 16 the palette takes 64 bytes and ends at 54 + 64 = 118.
    const int n = s.bitCount <= 8 ? (s.coloursUsed ? static_cast<int>(std::min<uint32_t>(s.coloursUsed, 256)) : 256) : 0;
    // Whole bytes from 8 bits up (3 pixels at 24 bits give 9); below 8 bits the bits are rounded
    // up to a byte, so 13 pixels of one bit take 2 bytes.
    const int bytesPerRow = s.bitCount >= 8 ? s.width * s.bitCount / 8 : (s.width * s.bitCount + 7) / 8;
    // Rows are padded out to the stride: 10 bytes give a stride of 12, which is what the ten-pixel
    // test checks the file size against.
    const int stride = BmpStride(bytesPerRow);
    // A nonzero pixelOffset is only written to the header; the rows are still laid out right
    // behind the palette, so the loader must not trust this field to find them.
    const uint32_t offset = s.pixelOffset ? s.pixelOffset : 54u + 4u * static_cast<uint32_t>(n);
    platform::ByteWriter w;
    w.U8('B');
    w.U8('M');
    // Provisional file size, taken with the absolute height so a top-down picture still gets a
    // positive size; it is overwritten below once any cut is made.
    w.U32(54 + 4 * n + stride * std::abs(s.height));
    w.U32(0);
    w.U32(offset);
    // Info header size, then the width and height as signed values, so a negative height goes into
    // the file unchanged.
    w.U32(40);
    w.I32(s.width);
    w.I32(s.height);
    w.U16(1);
    w.U16(static_cast<uint16_t>(s.bitCount));
    w.U32(s.compression);
    // Image size field, again from the absolute height so it matches the rows actually written.
    w.U32(static_cast<uint32_t>(stride * std::abs(s.height)));
    // Horizontal and vertical resolution fields, then colours used and colours important.
    w.I32(3780);
    w.I32(3780);
    w.U32(s.coloursUsed);
    w.U32(0);
    // Entry i is blue i, green 255 - i and red 3i kept to a byte, so entry 255 has red 765 mod 256
    // = 253, which is what the wide test reads back.
    for (int i = 0; i < n; ++i) {  // blue, green, red, reserved
        w.U8(static_cast<uint8_t>(i));
        w.U8(static_cast<uint8_t>(255 - i));
        w.U8(static_cast<uint8_t>(i * 3));
        w.U8(0);
    }
    // The header and palette bytes become the start of the file; rows are appended after them.
    std::vector<uint8_t> out = w.Take();
    // Bottom-up order: the last picture row (y = height - 1) is the first stored, so for the 5 by
    // 2 picture row y = 1 begins right at the palette's end.
    for (int y = std::abs(s.height) - 1; y >= 0; --y) {
        for (int x = 0; x < bytesPerRow; ++x) out.push_back(pixel(x, y));
        // The padding bytes are 0xEE so a loader that copied padding into its rows shows it, as
        // the ten-pixel test counts.
        out.insert(out.end(), static_cast<size_t>(stride - bytesPerRow), 0xEE);
    }
    // The cut is clamped to the file's length so a large cutBytes empties the file instead of
    // underflowing. With the defaults the file is 54 + 1024 + 3 rows of 4 = 1090 bytes; cutting
    // 1012 leaves 78, the headers and 6 palette entries.
    out.resize(out.size() - static_cast<size_t>(std::min<int>(s.cutBytes, static_cast<int>(out.size()))));
    // The file header's size never claims more than the bytes hold.
    platform::StoreU32(out.data() + 2, static_cast<uint32_t>(out.size()));
    return out;
}

// Values stay in 0 to 15, so every pixel names an entry written even in a 16-colour palette, and
// neighbours differ: (1, 0) is 7 and (0, 1) is 13.
uint8_t Diagonal(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) & 15); }

// Each test adds its entries to `writer` first and then calls Install once, which writes the
// archives and only then builds the page.
class PageLoaderTest : public pagetest::PageFixture {
protected:
    // Each test's install root lives in the test folder, with the gfx folder the archives go into.
    void SetUp() override {
        PageFixture::SetUp();
        root = testenv::TestFolder() / "install";
        std::filesystem::create_directories(root / "gfx");
    }
    // The archive indexes and the install folder are global settings, so they are released and
    // reset here before the base fixture tears down the page and the UI.
    void TearDown() override {
        FreeArchiveIndexes();
        platform::ResetFolders();
        PageFixture::TearDown();
    }
    // Every archive holds the same entries; the pages ask "gfx\backgrounds\...".
    void Install() {
        // Every archive name gets the same index and data bytes, so a lookup through any of them
        // finds the entries this test added.
        for (const char* name : kArchiveNames) {
            std::ofstream(root / "gfx" / (std::string(name) + ".idx"), std::ios::binary)
                .write(reinterpret_cast<const char*>(writer.Index().data()),
                       static_cast<std::streamsize>(writer.Index().size()));
            std::ofstream(root / "gfx" / (std::string(name) + ".wad"), std::ios::binary)
                .write(reinterpret_cast<const char*>(writer.Data().data()),
                       static_cast<std::streamsize>(writer.Data().size()));
        }
        // LoadArchiveIndexes takes no path, so the install folder is set before it is called.
        platform::SetInstallFolder(root);
        ASSERT_TRUE(LoadArchiveIndexes());
        // The page comes after the indexes load; an entry added to `writer` after Install is in no
        // archive file.
        MakePage();
    }
    // The number of message boxes the headless backend has recorded, used to see whether a failure
    // showed a box.
    size_t Boxes() const { return backend->Boxes().size(); }

    std::filesystem::path root;
    // Collects the entries; its index and data bytes are what Install writes to each archive's two
    // files.
    ArchiveWriter writer;
};

// With 16 colours the palette ends at 118, while the header claims 1078; the rows must be read
// from 118 and only 16 entries copied.
TEST_F(PageLoaderTest, SixteenColoursGiveSixteenEntriesAndRowsAtOffset118) {
    BmpSpec s;
    s.width = 5;
    s.height = 2;
    s.coloursUsed = 16;
    s.pixelOffset = 1078;  // a wrong header offset: the loader goes by the palette
    auto file = MakeBmp(s, Diagonal);
    writer.AddStored("pal16.bmp", file);
    Install();
    uint8_t palette[1024];
    // Filling the palette with 0xAB shows which bytes the loader wrote and which it left alone.
    std::memset(palette, 0xAB, sizeof palette);
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    ASSERT_EQ(page->LoadBitmap8("gfx\\backgrounds\\pal16.bmp", palette, pixels, &w, &h), 0);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 2);
    // Only the blue, green and red bytes of each entry are checked; the reserved byte is not.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(palette[4 * i + 0], i);
        EXPECT_EQ(palette[4 * i + 1], 255 - i);
        EXPECT_EQ(palette[4 * i + 2], i * 3);
    }
    EXPECT_EQ(palette[4 * 16], 0xAB) << "entries past the file's 16 are left as they were";
    EXPECT_EQ(palette[1023], 0xAB);
    // Ten bytes for 5 by 2, although each stored row is 8 bytes with padding: rows come back
    // packed and top row first.
    ASSERT_EQ(pixels.size(), 10u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(pixels[static_cast<size_t>(y * 5 + x)], Diagonal(x, y));
    // The bottom row sits right at 118 in the file.
    EXPECT_EQ(file[118], Diagonal(0, 1));
}

// Width 10 at 8 bits gives 10 bytes a row and a stride of 12; the test checks the rows come back
// as 10 bytes each with no padding.
TEST_F(PageLoaderTest, TenPixelsWideIsAStrideOfTwelveLoadedAsRowsOfTen) {
    BmpSpec s;
    s.width = 10;
    s.height = 3;
    auto file = MakeBmp(s, Diagonal);
    // 54 header bytes plus 256 palette entries of 4 bytes make 1078, then 3 rows of 12.
    ASSERT_EQ(file.size(), 1078u + 12 * 3);
    writer.Add("wide10.bmp", file);  // packed
    Install();
    uint8_t palette[1024] = {};
    std::vector<uint8_t> pixels;
    // The path differs in case from the entry's name and is still found.
    ASSERT_EQ(page->LoadBitmap8("gfx\\Backgrounds\\WIDE10.BMP", palette, pixels), 0);
    ASSERT_EQ(pixels.size(), 30u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(pixels[static_cast<size_t>(y * 10 + x)], Diagonal(x, y)) << x << "," << y;
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xEE), 0) << "no padding byte in the rows";
    EXPECT_EQ(palette[4 * 255 + 2], static_cast<uint8_t>(255 * 3)) << "n = 0 copies all 256 entries";
    // The page kept the numbers of the record it found.
    const ArchiveBitmapState& st = page->GetArchiveBitmapState();
    auto ref = FindArchiveEntry("gfx\\backgrounds\\wide10.bmp");
    ASSERT_TRUE(ref);
    EXPECT_EQ(st.packed, ref->record.packed);
    // The entry was added packed, so its record's packed field is nonzero.
    EXPECT_NE(st.packed, 0u);
    EXPECT_EQ(st.offset, ref->record.offset);
    EXPECT_EQ(st.storedSize, ref->record.storedSize);
    // The unpacked size matches the BMP's own byte count, not the stored (packed) size.
    EXPECT_EQ(st.unpackedSize, static_cast<uint32_t>(file.size()));
}

// Width 5001 gives a stride of 5004 bytes, more than four kilobytes; both rows must load whole.
TEST_F(PageLoaderTest, AStrideAboveFourKilobytesIsNoOverflow) {
    BmpSpec s;
    s.width = 5001;
    s.height = 2;
    writer.Add("huge.bmp", MakeBmp(s, [](int x, int y) { return static_cast<uint8_t>(x + y); }));
    Install();
    uint8_t palette[1024];
    std::vector<uint8_t> pixels;
    ASSERT_EQ(page->LoadBitmap8("gfx\\backgrounds\\huge.bmp", palette, pixels), 0);
    ASSERT_EQ(pixels.size(), 10002u);
    // Row 0 at x = 5000 holds 5000 kept to a byte, 136; row 1 at x = 4999 holds 4999 + 1, also
    // 136.
    EXPECT_EQ(pixels[5000], static_cast<uint8_t>(5000 + 0));
    EXPECT_EQ(pixels[5001 + 4999], static_cast<uint8_t>(4999 + 1));
}

// One damaged picture: a label for failure output, its spec, and the printf format of the box
// text, filled in with the entry's path.
struct Damaged {
    const char* what;
    BmpSpec spec;
    const char* loader8Message;  // the box LoadBitmap8 shows
};

TEST_F(PageLoaderTest, DamagedPicturesAreRefusedWithTheirMessage) {
    // Only a depth other than 8 bits gets its own message; every other damage is reported with the
    // same text as a missing file.
    const char* kMissing = "Cannot find file : %s\n";
    const char* kNot8 = "Bitmap ' %s ' is not 8 Bit.";
    // Builds a spec from the defaults with the one change `f` makes.
    auto spec = [](auto f) {
        BmpSpec s;
        f(s);
        return s;
    };
    const std::vector<Damaged> cases = {
        {"zero width", spec([](BmpSpec& s) { s.width = 0; }), kMissing},
        {"top-down rows", spec([](BmpSpec& s) { s.height = -3; }), kMissing},
        {"four bits", spec([](BmpSpec& s) { s.bitCount = 4; s.coloursUsed = 16; }), kNot8},
        {"one bit", spec([](BmpSpec& s) { s.bitCount = 1; s.coloursUsed = 2; s.width = 13; }), kNot8},
        {"sixteen bits", spec([](BmpSpec& s) { s.bitCount = 16; s.width = 7; }), kNot8},
        {"compressed", spec([](BmpSpec& s) { s.compression = 1; }), kMissing},
        {"300 colours", spec([](BmpSpec& s) { s.coloursUsed = 300; }), kMissing},
        {"rows cut short", spec([](BmpSpec& s) { s.cutBytes = 5; }), kMissing},
        {"palette cut short", spec([](BmpSpec& s) { s.cutBytes = 1000 + 4 * 3; }), kMissing},
    };
    // All damaged pictures go into the archive before the single Install, named bad0, bad1 and so
    // on by their place in `cases`.
    for (size_t i = 0; i < cases.size(); ++i)
        writer.AddStored("bad" + std::to_string(i) + ".bmp", MakeBmp(cases[i].spec, Diagonal));
    Install();
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string path = "gfx\\backgrounds\\bad" + std::to_string(i) + ".bmp";
        uint8_t palette[1024] = {};
        std::vector<uint8_t> pixels{1, 2, 3};
        // Each path is new, so each refusal must add exactly one box.
        const size_t before = Boxes();
        EXPECT_EQ(page->LoadBitmap8(path, palette, pixels), 1) << cases[i].what;
        ASSERT_EQ(Boxes(), before + 1) << cases[i].what;
        char want[200];
        std::snprintf(want, sizeof want, cases[i].loader8Message, path.c_str());
        EXPECT_EQ(backend->Boxes().back().text, want) << cases[i].what;

        // The surface builder refuses them all, other depths included, and
        // leaves the surface it was given.
        auto surface = std::make_unique<Surface>(2, 2, MakePixel(1, 2, 3));
        // Comparing the pointer shows the builder neither replaced nor released the caller's
        // surface.
        Surface* kept = surface.get();
        EXPECT_EQ(page->BuildSurfaceFromBitmap(path, surface), 1) << cases[i].what;
        EXPECT_EQ(surface.get(), kept) << cases[i].what;
    }
}

// A picture too wide for any surface is refused by both loaders with
// result 1, and the builder leaves the caller's surface as it was: never
// an empty surface handed back as a success.
TEST_F(PageLoaderTest, APictureTooLargeForASurfaceIsAFailure) {
    BmpSpec wide;
    // Only the width is out of range; one row keeps the file small.
    wide.width = Surface::kMaxSide + 4;
    wide.height = 1;
    writer.AddStored("wide.bmp", MakeBmp(wide, Diagonal));
    Install();
    const std::string path = "gfx\\backgrounds\\wide.bmp";
    uint8_t palette[1024] = {};
    std::vector<uint8_t> pixels{7};
    EXPECT_EQ(page->LoadBitmap8(path, palette, pixels), 1);
    // A refused picture leaves the caller's pixels as they were.
    EXPECT_EQ(pixels, std::vector<uint8_t>{7});
    auto surface = std::make_unique<Surface>(2, 2, MakePixel(1, 2, 3));
    Surface* kept = surface.get();
    EXPECT_EQ(page->BuildSurfaceFromBitmap(path, surface), 1);
    EXPECT_EQ(surface.get(), kept);
    // The surface's contents are untouched as well as its pointer.
    EXPECT_EQ(surface->Get(1, 1), MakePixel(1, 2, 3));
}

TEST_F(PageLoaderTest, SurfacesFromEightAndTwentyFourBitPictures) {
    BmpSpec s8;
    s8.width = 3;
    s8.height = 2;
    // Index x + 3y, so pixel (1, 1) takes entry 4.
    writer.Add("p8.bmp", MakeBmp(s8, [](int x, int y) { return static_cast<uint8_t>(x + 3 * y); }));
    BmpSpec s24;
    s24.width = 3;
    s24.height = 2;
    s24.bitCount = 24;
    // At 24 bits the callback gives byte x of row y, so row y holds 10y, 10y + 1, ... in blue,
    // green, red order.
    writer.Add("p24.bmp", MakeBmp(s24, [](int x, int y) { return static_cast<uint8_t>(10 * y + x); }));
    Install();
    std::unique_ptr<Surface> surface;
    ASSERT_EQ(page->BuildSurfaceFromBitmap("gfx\\backgrounds\\p8.bmp", surface), 0);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->Width(), 3);
    EXPECT_EQ(surface->Height(), 2);
    // Index 4 at (1, 1): red 12, green 251, blue 4.
    EXPECT_EQ(surface->Get(1, 1), MakePixel(12, 251, 4));
    // The same surface pointer is built into again, now from a picture with no palette.
    ASSERT_EQ(page->BuildSurfaceFromBitmap("gfx\\backgrounds\\p24.bmp", surface), 0);
    // Bytes blue, green, red of pixel (1, 0) are 3, 4, 5 of row 0.
    EXPECT_EQ(surface->Get(1, 0), MakePixel(5, 4, 3));
    // Pixel (2, 1) is bytes 6, 7 and 8 of row 1: blue 16, green 17, red 18.
    EXPECT_EQ(surface->Get(2, 1), MakePixel(18, 17, 16));
}

// Large surfaces are kept by their entry's bytes. Built again, in any
// order and past the number kept, each is still its own picture, the one a
// first build gives; and the caller's surface is his own to draw on.
TEST_F(PageLoaderTest, LargeSurfacesBuiltAgainAreEachTheirOwnPicture) {
    // Each picture is 260 by 256, large enough to count as a large surface here.
    BmpSpec big;
    big.width = 260;
    big.height = 256;
    constexpr int kPictures = 6;
    for (int i = 0; i < kPictures; ++i)
        writer.Add("big" + std::to_string(i) + ".bmp",
                   MakeBmp(big, [i](int x, int y) { return static_cast<uint8_t>((x * (i + 1) + y * 3 + i) & 255); }));
    // A small one, which is never kept, between them.
    writer.Add("small.bmp", MakeBmp(BmpSpec{}, Diagonal));
    Install();
    // The entry path of large picture i.
    auto name = [](int i) { return "gfx\\backgrounds\\big" + std::to_string(i) + ".bmp"; };
    // Flattens a surface row by row so two surfaces compare as one vector.
    auto pixels = [](const Surface& s) {
        std::vector<Pixel> out;
        for (int y = 0; y < s.Height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
        return out;
    };
    // The pixels of each picture's first build, the reference every later build must equal.
    std::vector<std::vector<Pixel>> first;
    for (int i = 0; i < kPictures; ++i) {
        std::unique_ptr<Surface> surface;
        ASSERT_EQ(page->BuildSurfaceFromBitmap(name(i), surface), 0) << name(i);
        ASSERT_TRUE(surface);
        ASSERT_EQ(surface->Width(), 260);
        first.push_back(pixels(*surface));
    }
    EXPECT_NE(first[0], first[1]) << "two different pictures";
    // A caller's own copy, marked at (5, 5); the end of the test checks no later build drew over
    // it.
    std::unique_ptr<Surface> drawnOn;
    ASSERT_EQ(page->BuildSurfaceFromBitmap(name(2), drawnOn), 0);
    drawnOn->Set(5, 5, MakePixel(1, 2, 3));
    // One surface built into again and again, drawn on between, as a page
    // keeps its picture from one clip or visit to the next.
    std::unique_ptr<Surface> reused;
    // Out of order and with repeats, so a build must not depend on which picture was built just
    // before.
    for (int i : {1, 0, 1, 5, 4, 3, 2, 0, 0, 2}) {
        std::unique_ptr<Surface> again;
        ASSERT_EQ(page->BuildSurfaceFromBitmap(name(i), again), 0) << name(i);
        EXPECT_EQ(pixels(*again), first[size_t(i)]) << name(i);
        // `reused` already holds an earlier picture with a mark at (7, 7); after the build it must
        // equal the first build exactly, mark gone.
        ASSERT_EQ(page->BuildSurfaceFromBitmap(name(i), reused), 0) << name(i);
        EXPECT_EQ(pixels(*reused), first[size_t(i)]) << name(i);
        reused->Set(7, 7, MakePixel(9, 9, 9));
        std::unique_ptr<Surface> small;
        // A small picture built between large ones.
        ASSERT_EQ(page->BuildSurfaceFromBitmap("gfx\\backgrounds\\small.bmp", small), 0);
        EXPECT_EQ(small->Width(), 4);
        if (i == 0) {
            // Once in a while `reused` holds the small picture before the next large one is built
            // into it.
            ASSERT_EQ(page->BuildSurfaceFromBitmap("gfx\\backgrounds\\small.bmp", reused), 0);
            EXPECT_EQ(reused->Width(), 4);
        }
    }
    EXPECT_EQ(drawnOn->Get(5, 5), MakePixel(1, 2, 3))
        << "a later build draws over no earlier caller's picture";
    EXPECT_EQ(pixels(*drawnOn).size(), first[2].size());
}

TEST_F(PageLoaderTest, AMissingPictureIsShownOncePerPathThenTraced) {
    Install();
    // Collects the trace lines written while it is in scope.
    platform::TraceCapture trace;
    uint8_t palette[1024];
    std::vector<uint8_t> pixels;
    std::unique_ptr<Surface> surface;
    // Three rounds of both loaders: six failures on one path.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page->LoadBitmap8("gfx\\backgrounds\\gone.bmp", palette, pixels), 1);
        EXPECT_EQ(page->BuildSurfaceFromBitmap("gfx\\backgrounds\\gone.bmp", surface), 1);
    }
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(backend->Boxes()[0].text, "Cannot find file : gfx\\backgrounds\\gone.bmp\n");
    EXPECT_EQ(backend->Boxes()[0].caption, platform::LoadString(843));
    int traced = 0;
    for (const std::string& l : trace.Lines())
        if (l == "Cannot find file : gfx\\backgrounds\\gone.bmp\n") ++traced;
    // Six failures, one shown as a box, leave five traced lines.
    EXPECT_EQ(traced, 5);
    // Another path has its own first box; an unknown archive is missing too.
    EXPECT_EQ(page->LoadBitmap8("gfx\\nosuch\\gone.bmp", palette, pixels), 1);
    EXPECT_EQ(Boxes(), 2u);
    ArchiveEntryRef ref;
    // A folder name with no file in it is refused like a missing entry.
    EXPECT_EQ(page->OpenArchiveEntry("gfx\\backgrounds", ref), 1);
    // The failed builds left the null surface null: no empty surface handed back.
    EXPECT_FALSE(surface);
}

}  // namespace
