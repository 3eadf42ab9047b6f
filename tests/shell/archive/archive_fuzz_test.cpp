// Damaged inputs by the thousand: mutated index records, packed streams and
// bitmap files go through the readers, which must refuse or load them
// without reading or writing outside their buffers (the sanitizer build
// watches that).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/gfx/bmp.h"
#include "shell/archive/archive.h"
#include "shell/archive/archive_bitmap.h"
#include "shell/archive/archive_writer.h"
#include "support/test_env.h"

using namespace platform::gfx;

namespace {

// Returns a damaged copy after one to four random edits: overwrite a byte, flip one bit, truncate
// at the chosen position, or write one of the fixed 32-bit values from hostile where four bytes
// fit. A truncation that empties the vector ends the edits early.
std::vector<uint8_t> Mutate(std::vector<uint8_t> v, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !v.empty(); ++e) {
        const size_t at = rng() % v.size();
        switch (rng() % 4) {
            case 0: v[at] = static_cast<uint8_t>(rng()); break;
            case 1: v[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
            case 2: v.resize(at); break;
            default: {
                static const uint32_t hostile[] = {0, 1, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 256, 257, 4096};
                if (at + 4 <= v.size()) platform::StoreU32(v.data() + at, hostile[rng() % 8]);
            }
        }
    }
    return v;
}

// A 13 by 7 picture with all 256 palette entries set; 13 is not a multiple of four, so each stored
// row carries padding the readers must skip.
Bitmap8 Picture() {
    Bitmap8 b;
    b.width = 13;
    b.height = 7;
    b.coloursUsed = 256;
    for (int i = 0; i < 1024; ++i) b.palette[i] = static_cast<uint8_t>(i * 7);
    for (int i = 0; i < 13 * 7; ++i) b.pixels.push_back(static_cast<uint8_t>(i / 5));
    return b;
}

TEST(ReaderFuzzTest, BmpReaders) {
    // The seed is fixed, so every run makes the same 4000 mutations.
    std::mt19937 rng(1234);
    const auto good = EncodeBmp8(Picture());
    int loaded = 0;
    for (int i = 0; i < 4000; ++i) {
        auto f = Mutate(good, rng);
        for (PixelStart start : {PixelStart::AfterPalette, PixelStart::FromHeader}) {
            // Whatever either pixel-start mode or the 24-bit reader accepts must hold exactly
            // width times height pixels (three bytes each for 24-bit) and at most 256 colours.
            auto b = DecodeBmp8(f, start);
            if (b) {
                ++loaded;
                ASSERT_EQ(b->pixels.size(), static_cast<size_t>(b->width) * b->height);
                ASSERT_LE(b->coloursUsed, 256);
            }
        }
        auto b24 = DecodeBmp24(f);
        if (b24) {
            ASSERT_EQ(b24->pixels.size(), static_cast<size_t>(b24->width) * b24->height * 3);
        }
    }
    // Guards against a reader that refuses everything, which would pass the checks above without
    // proving anything.
    EXPECT_GT(loaded, 0) << "harmless mutations still load";
}

TEST(ReaderFuzzTest, RunLengthStreams) {
    std::mt19937 rng(99);
    std::vector<uint8_t> data;
    // Twenty repeats of 7, then twenty changing bytes, so the packed stream holds both runs and
    // literals.
    for (int i = 0; i < 600; ++i) data.push_back(static_cast<uint8_t>(i % 40 < 20 ? 7 : i));
    const auto packed = RlePack(data);
    for (int i = 0; i < 4000; ++i) {
        auto s = Mutate(packed, rng);
        // The expected size moves by up to 49 either way, 551 to 649, so the unpackers also meet
        // streams too long or too short for it.
        const size_t expected = data.size() + (rng() % 3 == 0 ? rng() % 50 : 0) - (rng() % 3 == 0 ? rng() % 50 : 0);
        std::vector<uint8_t> out;
        RleResult r = RleUnpackChecked(s, expected, out);
        ASSERT_EQ(out.size(), expected);
        // One byte more than expected, filled with 0xCD, so any write past the expected size shows
        // in the last byte.
        std::vector<uint8_t> dst(expected + 1, 0xCD);
        const int code = RleUnpack(dst.data(), s, static_cast<int>(expected));
        // The raw unpacker's zero code and the checked unpacker's Exact must agree on every
        // stream.
        ASSERT_EQ(code == 0, r == RleResult::Exact);
        ASSERT_EQ(dst[expected], 0xCD) << "nothing written past the expected size";
    }
}

TEST(ReaderFuzzTest, IndexesAndEntries) {
    const auto root = testenv::TestFolder() / "install";
    std::filesystem::create_directories(root / "gfx");
    // Every archive pair gets the same valid writer output so the indexes load; only the menu pair
    // is damaged anew each round.
    platform::SetInstallFolder(root);
    ArchiveWriter w;
    const auto bmp = EncodeBmp8(Picture());
    w.Add("a.bmp", bmp);
    w.AddStored("b.bmp", bmp);
    w.Add("sub\\c.bmp", std::vector<uint8_t>(3000, 1));
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root / "gfx" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    std::mt19937 rng(7);
    for (const char* name : kArchiveNames) {
        write(std::string(name) + ".idx", w.Index());
        write(std::string(name) + ".wad", w.Data());
    }
    for (int i = 0; i < 400; ++i) {
        write("menu.idx", Mutate(w.Index(), rng));
        write("menu.wad", Mutate(w.Data(), rng));
        ArchiveTable table;
        // A fresh table each round rereads the newly damaged menu files, and loading the indexes
        // is expected to succeed even so.
        ASSERT_TRUE(LoadArchiveIndexes(table));
        for (const char* entry : {"a.bmp", "b.bmp", "sub\\c.bmp"}) {
            ArchiveError err;
            auto bytes = LoadArchiveEntry(std::string("gfx\\menu\\") + entry, &err, table);
            if (bytes) {
                auto ref = FindArchiveEntry(std::string("gfx\\menu\\") + entry, table);
                ASSERT_TRUE(ref);
                ASSERT_EQ(bytes->size(), ref->record.unpackedSize);
                // The result is dropped: the decoder only has to stay inside the bytes.
                DecodeBmp8(*bytes);
                // The pages' loaders on the same entry: refused or whole.
                if (auto b = LoadArchivedBitmap8(*ref, PixelStart::AfterPalette, &err, nullptr)) {
                    ASSERT_EQ(b->pixels.size(), static_cast<size_t>(b->width) * b->height);
                }
                if (auto p = LoadArchivedPicture(*ref, &err, nullptr); p && std::holds_alternative<Bitmap24>(*p)) {
                    const Bitmap24& b = std::get<Bitmap24>(*p);
                    ASSERT_EQ(b.pixels.size(), static_cast<size_t>(b.width) * b.height * 3);
                }
            } else {
                // A refused entry must report a reason.
                ASSERT_NE(err, ArchiveError::None);
            }
        }
    }
    // Undoes SetInstallFolder so later tests do not read this install.
    platform::ResetFolders();
}

}  // namespace
