/*
 * Tests the growable arrays of bytes, 16-bit words and 32-bit words, the indexed sort and the
 * owning list. The file tests write arrays through the game file channel and check the exact
 * little-endian bytes: a 32-bit count then the elements, or the elements alone for SaveFixed. They
 * also check that loads refuse bad counts by marking the channel damaged. The other tests trace
 * each helper on small arrays, compare the sixteen-at-a-time average with a plain walk, and check
 * that the random helpers draw nothing when there is nothing to pick.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/random.h"
#include "soccerclasses/world/extbytearray.h"
#include "soccerclasses/world/extdwordarray.h"
#include "soccerclasses/world/extwordarray.h"
#include "soccerclasses/world/gamefile.h"
#include "soccerclasses/world/indexedintarray.h"
#include "support/file_bytes.h"
#include "support/test_env.h"

namespace {

// All file tests share this one path, so each run overwrites the last one's file.
std::string ArraysFilePath() { return (testenv::TestFolder() / "arrays.bin").string(); }

std::vector<uint8_t> ReadRaw() {
    return testsupport::ReadFileBytes(ArraysFilePath());
}

void WriteRawArrays(const std::vector<uint8_t>& bytes) {
    std::ofstream out(ArraysFilePath(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ArrayFileTest : public ::testing::Test {
protected:
    // Resets the channel, so a damaged flag or open file from one test does not leak into the
    // next.
    void TearDown() override { ResetGameFileChannel(); }
};

TEST_F(ArrayFileTest, ArraysSaveCountThenElementsAndLoadBack) {
    CExtByteArray b{1, 2, 255};
    CExtWordArray w{0x1234, 65535};
    CExtDWordArray d{0xDEADBEEF, 7};
    FILE* f = OpenGameFile(ArraysFilePath(), "wb");
    b.Save(f);
    w.Save(f);
    d.Save(f);
    d.SaveFixed(f);
    ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
    // Bytes: count 3 then 1,2,255; count 2 then 0x1234 as 34 12 and 65535 as FF FF; count 2 then
    // DEADBEEF and 7 low byte first; then SaveFixed's same eight bytes with no count.
    EXPECT_EQ(ReadRaw(), (std::vector<uint8_t>{3, 0, 0, 0, 1, 2, 255,                       //
                                               2, 0, 0, 0, 0x34, 0x12, 0xFF, 0xFF,          //
                                               2, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE, 7, 0, 0, 0,  //
                                               0xEF, 0xBE, 0xAD, 0xDE, 7, 0, 0, 0}));
    f = OpenGameFile(ArraysFilePath(), "rb");
    // Starting with five 9s shows that Load replaces the size and contents rather than writing
    // over the front.
    CExtByteArray b2{9, 9, 9, 9, 9};
    CExtWordArray w2;
    CExtDWordArray d2, d3;
    b2.Load(f);
    w2.Load(f);
    d2.Load(f);
    // SaveFixed wrote no count, so the reader must pass the element count, here 2.
    d3.LoadFixed(f, 2);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(w2, w);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(d3, d);
}

TEST_F(ArrayFileTest, AbsurdOrTruncatedCountsAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // FF FF FF FF reads as -1; 00 90 01 00 is 0x19000, that is 102,400; the last case claims 4
    // bytes where only 2 follow.
    const Case cases[] = {
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"a block of data", {0x00, 0x90, 0x01, 0x00}},  // 102,400 bytes
        {"more than the file", {4, 0, 0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        WriteRawArrays(c.bytes);
        FILE* f = OpenGameFile(ArraysFilePath(), "rb");
        CExtByteArray a{1};
        a.Load(f);
        EXPECT_TRUE(GameFileDamaged()) << c.what;
        // A refused load leaves the array empty, not holding its old element.
        EXPECT_EQ(a.GetSize(), 0) << c.what;
        CloseGameFile(f);
    }
}

TEST_F(ArrayFileTest, OversizedArrayMakesTheSaveFail) {
    CExtDWordArray d;
    // kGameFileBlock/4 dwords fill kGameFileBlock bytes, and with the 4-byte count before them the
    // write is larger still; the failure shows only at close.
    d.SetSizeAndFill(kGameFileBlock / 4, 1);
    FILE* f = OpenGameFile(ArraysFilePath(), "wb");
    d.Save(f);
    EXPECT_EQ(CloseGameFile(f), kGameFileFailed);
}

TEST(ExtByteArray, Operations) {
    CExtByteArray a{7, 5, 9, 5};
    // Among equal values the byte version gives the first index (1), unlike the dword version
    // below.
    EXPECT_EQ(a.FindSmallestAtLeast(5), 1);
    EXPECT_EQ(a.FindSmallestAtLeast(10), -1);
    EXPECT_EQ(a.Find(5), 1);
    EXPECT_EQ(a.Find(5, 2), 3);
    EXPECT_EQ(a.Find(6), -1);
    EXPECT_EQ(a.Sum(), 26);
    EXPECT_EQ(a.Count(5), 2);
    // Of 7,5,9,5 only 9 lies above 8, so the count is 3.
    EXPECT_EQ(a.CountBetweenZeroAnd(8), 3);

    CExtByteArray o{250, 245, 0};
    // From index 0, 250+10 would pass 255 and stays 250, 245 becomes 255 and 0 becomes 10.
    o.AddWithoutOverflow(10, 0);
    EXPECT_EQ(o, (CExtByteArray{250, 255, 10}));
    // From index 1, 255-11 gives 244, 10 is less than 11 and stays, and index 0 is untouched.
    o.SubtractWithoutUnderflow(11, 1);
    EXPECT_EQ(o, (CExtByteArray{250, 244, 10}));
    o.DecrementNonZero();
    EXPECT_EQ(o, (CExtByteArray{249, 243, 9}));

    // A match record's length, with bytes either side of every limit: the
    // long loops work sixteen bytes at a time, and each byte keeps its rule.
    for (const int start : {-3, 0, 1, 17, 64, 129, 130})
        for (const int v : {1, 6, 128, 255}) {
            CExtByteArray before;
            before.SetSizeAndFill(130, 0);
            // i*37+200 wraps past 255, giving varied bytes across the array.
            for (int i = 0; i < 130; ++i) before.SetAt(i, static_cast<uint8_t>(i * 37 + 200));
            // Each side of both limits, within the vectorised stretch.
            for (const int b : {255 - v, 256 - v, v - 1, v}) before.SetAt(110 + (b & 7), static_cast<uint8_t>(b));
            CExtByteArray up = before, down = before;
            up.AddWithoutOverflow(static_cast<uint8_t>(v), start);
            down.SubtractWithoutUnderflow(static_cast<uint8_t>(v), start);
            for (int i = 0; i < 130; ++i) {
                const int b = before.GetAt(i);
                const bool touched = i >= start;
                EXPECT_EQ(up.GetAt(i), touched && b + v <= 255 ? b + v : b) << start << " " << v << " " << i;
                EXPECT_EQ(down.GetAt(i), touched && b >= v ? b - v : b) << start << " " << v << " " << i;
            }
        }

    CExtByteArray r{3, 0, 2};
    // The running sums are 3, 3 and 5: values up to 3 fall at index 0, and 4 or 5 skip the zero at
    // index 1 to reach index 2.
    for (int v : {1, 2, 3}) EXPECT_EQ(r.IndexOfRunningSum(v), 0) << v;
    for (int v : {4, 5}) EXPECT_EQ(r.IndexOfRunningSum(v), 2) << v;
    // 6 passes the total of 5, giving the size, 3.
    EXPECT_EQ(r.IndexOfRunningSum(6), 3);
    EXPECT_EQ(CExtByteArray().IndexOfRunningSum(1), 0);

    CExtByteArray z{4, 0, 6, 0, 9};
    // The first four are 4,0,6,0: 10 over the two non-zero bytes gives 5.
    EXPECT_EQ(z.AverageNonZero(4), 5);
    // A count of 0 averages the whole array: 19 over three non-zero bytes gives 6 by integer
    // division.
    EXPECT_EQ(z.AverageNonZero(0), 6);
    // With no non-zero byte, the result is 0 rather than a division by zero.
    EXPECT_EQ(CExtByteArray{0}.AverageNonZero(1), 0);
    // A match record's length (130 minutes), read sixteen at a time: every
    // length across the chunk edges, with high bytes and scattered zeros.
    CExtByteArray minutes;
    minutes.SetSizeAndFill(130, 0);
    // There is a zero at every i%7==3 and the other bytes run from 56 to 255, so each n checks the
    // integer mean of the non-zero bytes among the first n.
    for (int i = 0; i < 130; ++i) minutes.SetAt(i, static_cast<uint8_t>(i % 7 == 3 ? 0 : 255 - (i * 37) % 200));
    for (int n = 1; n <= 130; ++n) {
        int sum = 0, count = 0;
        for (int i = 0; i < n; ++i) sum += minutes.GetAt(i), count += minutes.GetAt(i) != 0;
        EXPECT_EQ(minutes.AverageNonZero(static_cast<uint8_t>(n)), sum / count) << n;
    }
    EXPECT_EQ(z.CountZero(), 2);

    CExtByteArray f;
    f.SetSizeAndFill(5, 1);
    // Value 2 from index 3 on, then value 3 over indices 1 and 2, giving {1,3,3,2,2} before the
    // swap.
    f.FillFrom(2, 3);
    f.FillRange(3, 1, 2);
    f.Swap(0, 4);
    EXPECT_EQ(f, (CExtByteArray{2, 3, 3, 2, 1}));
}

// The sixteen-at-a-time average against the plain walk: rows of every
// length about the block edges and past 256 bytes, from all zeros to none,
// the highest byte common, each read for every count.
TEST(ExtByteArray, AverageNonZeroAgreesWithThePlainWalk) {
    // A fixed seed makes every row repeatable, so a failure names the same row each run.
    std::mt19937 draw(2000);
    for (int size : {0, 1, 15, 16, 17, 31, 33, 100, 129, 130, 255, 256, 257, 300}) {
        for (int zeroShare = 0; zeroShare <= 8; ++zeroShare) {
            CExtByteArray row;
            row.SetSizeAndFill(size, 0);
            for (int i = 0; i < size; ++i) {
                uint8_t byte = 0;
                // zeroShare in eighths sets the chance of a zero, and a third of the non-zero
                // bytes are 255.
                if (draw() % 8 >= unsigned(zeroShare))
                    byte = draw() % 3 == 0 ? 255 : static_cast<uint8_t>(1 + draw() % 255);
                row.SetAt(i, byte);
            }
            // Counts run from 0 to 255, which takes in 0 and counts longer than the row.
            for (int n = 0; n <= 255; ++n) {
                const auto count = static_cast<uint8_t>(n);
                ASSERT_EQ(row.AverageNonZero(count), row.AverageNonZeroPlain(count))
                    << size << " bytes, " << zeroShare << "/8 zeros, count " << n;
            }
        }
    }
}

TEST(ExtByteArray, RandomIndexOfDrawsOnlyWhenACandidateExists) {
    platform::SeedRandom(5);
    CExtByteArray a{0, 1, 0, 0, 1};
    for (int i = 0; i < 100; ++i) {
        int j = a.RandomIndexOf(1);
        ASSERT_TRUE(j == 1 || j == 4);
    }
    // With no element equal to 7, RandomIndexOf must return -1 without moving the generator's
    // state.
    uint32_t before = platform::RandomState();
    EXPECT_EQ(a.RandomIndexOf(7), -1);
    EXPECT_EQ(platform::RandomState(), before) << "no draw without a candidate";
    EXPECT_EQ(CExtByteArray().RandomIndexOf(0), -1);
}

TEST(ExtDWordArray, Operations) {
    CExtDWordArray a{7, 5, 9, 5};
    EXPECT_EQ(a.FindSmallestAtLeast(5), 3) << "ties give the later index";
    EXPECT_EQ(a.Max(), 9u);
    EXPECT_TRUE(a.HasDuplicates());
    EXPECT_FALSE((CExtDWordArray{1, 2, 3}).HasDuplicates());
    EXPECT_EQ(CExtDWordArray().Max(), 0u);

    CExtDWordArray w{0xFFFFFFFF, 1};
    // Adds the element at index 1 to each element from index 0, so 0xFFFFFFFF+1 wraps to 0 and 1
    // becomes 2.
    w.AddFrom(1, 0);
    EXPECT_EQ(w, (CExtDWordArray{0, 2})) << "32-bit wrap";

    CExtDWordArray r{1, 2, 3, 2, 1};
    // Each listed value removes its first occurrence only, and 8 is absent and ignored, leaving
    // the later 2 and 1.
    r.RemoveEach(CExtDWordArray{2, 1, 8});
    EXPECT_EQ(r, (CExtDWordArray{3, 2, 1}));

    CExtDWordArray from{1, 2, 3, 4}, to{9};
    // The last two elements move off from and are appended last-first, as 4 then 3.
    to.TakeLast(from, 2);
    EXPECT_EQ(to, (CExtDWordArray{9, 4, 3}));
    EXPECT_EQ(from, (CExtDWordArray{1, 2}));

    CExtDWordArray out;
    (CExtDWordArray{5, 1, 7, 3, 0xFFFFFFFF}).CopyInRange(3, 7, out);
    // Bounds 3 and 7 are inclusive and order is kept, so 1 and 0xFFFFFFFF are dropped.
    EXPECT_EQ(out, (CExtDWordArray{5, 7, 3}));

    EXPECT_EQ(CExtDWordArray().GetRandomElement(), CExtDWordArray::kNone);
    EXPECT_EQ(CExtDWordArray().RandomIndex(), 0);
    EXPECT_EQ(CExtDWordArray{42}.GetRandomElement(), 42u);
}

TEST(ExtDWordArray, ShufflesKeepTheElements) {
    platform::SeedRandom(11);
    CExtDWordArray a;
    for (uint32_t i = 0; i < 20; ++i) a.Add(i);
    CExtDWordArray s = a;
    s.Shuffle();
    // With seed 11 the twenty elements end in another order, and sorting them back proves nothing
    // was lost or doubled.
    EXPECT_NE(s, a);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, a);

    CExtDWordArray two{1, 2, 3, 4};
    uint32_t before = platform::RandomState();
    // This range of two elements is left as it was and costs no draw.
    two.ShuffleRange(1, 2);
    EXPECT_EQ(two, (CExtDWordArray{1, 2, 3, 4})) << "a range of two stays";
    EXPECT_EQ(platform::RandomState(), before);
    CExtDWordArray part = a;
    part.ShuffleRange(5, 14);
    // Elements outside indices 5 to 14 keep their places.
    for (int i : {0, 4, 15, 19}) EXPECT_EQ(part[i], a[i]);
}

TEST(ExtWordArray, Operations) {
    CExtWordArray w;
    w.SetSizeAndFill(3, 65535);
    w[1] = 4;
    EXPECT_EQ(w.Find(4), 1);
    // The second argument is where the search starts, skipping the 65535 at index 0.
    EXPECT_EQ(w.Find(65535, 1), 2);
    CExtWordArray c{1};
    // Copy resizes c from one element to three.
    c.Copy(w);
    EXPECT_EQ(c, w);
    c.Fill(0);
    EXPECT_EQ(c, (CExtWordArray{0, 0, 0}));
}

TEST(IndexedIntArray, SortsByValueDescendingAndStable) {
    CIndexedIntArray a;
    a.Add(0, 5);
    a.Add(1, -3);
    a.Add(2, 9);
    a.Add(3, 5);
    a.SortDescending();
    std::vector<int> order;
    for (int i = 0; i < a.GetSize(); ++i) order.push_back(a.GetIndexAt(i));
    // Values 9,5,5,-3 in descending order, and the two 5s keep the order they were added in: index
    // 0 before index 3.
    EXPECT_EQ(order, (std::vector<int>{2, 0, 3, 1}));
}

}  // namespace

#include "soccerclasses/world/owninglist.h"

namespace {

TEST(OwningList, OwnsAndHandsOverElements) {
    // alive counts the Items not yet destroyed, so it shows which ones the list deleted.
    static int alive = 0;
    struct Item {
        int v;
        explicit Item(int x) : v(x) { ++alive; }
        ~Item() { --alive; }
    };
    {
        OwningList<Item> list;
        list.Add(new Item(1));
        list.Add(std::make_unique<Item>(2));
        list.Add(new Item(3));
        EXPECT_EQ(list.GetSize(), 3);
        EXPECT_EQ(list.GetAt(3), nullptr);
        EXPECT_EQ(list.GetAt(-1), nullptr);
        EXPECT_EQ(list.IndexOf(list.GetAt(1)), 1);
        // TakeLast hands item 3 over to a unique_ptr, so it stays alive outside the list.
        auto last = list.TakeLast();
        EXPECT_EQ(last->v, 3);
        list.RemoveAt(0);
        EXPECT_EQ(list.GetAt(0)->v, 2);
        // Item 2 in the list and item 3 in last remain, since RemoveAt destroyed item 1.
        EXPECT_EQ(alive, 2);
    }
    // The list's destructor and last's unique_ptr have destroyed the remaining two items.
    EXPECT_EQ(alive, 0);
}

}  // namespace
