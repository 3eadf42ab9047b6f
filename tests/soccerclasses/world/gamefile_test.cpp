#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/trace.h"
#include "soccerclasses/world/extdwordarray.h"
#include "soccerclasses/world/extstring.h"
#include "soccerclasses/world/gamefile.h"
#include "support/gone_process.h"
#include "support/file_bytes.h"
#include "support/test_env.h"

namespace {

std::string TestPath(const char* name) { return (testenv::TestFolder() / name).string(); }

void WriteRaw(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return v;
}

// Files in the target's folder named after it and ".tmp": what a write
// left behind.
std::vector<std::string> Leftovers(const std::string& target) {
    const std::filesystem::path t(target);
    const std::string prefix = t.filename().string() + ".tmp";
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(t.parent_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path().filename().string());
    return found;
}

// What each sync was given, as a path.
std::vector<std::string>& Synced() {
    static std::vector<std::string> synced;
    return synced;
}

int RecordSync(int fd) {
    char link[4096] = {};
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
    Synced().push_back(n > 0 ? std::string(link, static_cast<size_t>(n)) : "?");
    return ::fsync(fd);
}

class GameFileTest : public ::testing::Test {
protected:
    void TearDown() override { ResetGameFileChannel(); }
};

TEST_F(GameFileTest, ReadsAcrossBlockBoundaries) {
    // Reads that end just before, exactly at and just after the block end,
    // and one larger than a block.
    const size_t total = 3 * kGameFileBlock + 17;
    auto data = Pattern(total);
    std::string path = TestPath("blocks.bin");
    WriteRaw(path, data);
    for (size_t first : {kGameFileBlock - 1, kGameFileBlock, kGameFileBlock + 1, size_t(1), size_t(0)}) {
        FILE* f = OpenGameFile(path, "rb");
        ASSERT_NE(f, nullptr);
        std::vector<uint8_t> got(total);
        ReadGameFile(got.data(), first, f);
        EXPECT_EQ(GameFileBytesLeft(), total - first);
        SkipGameFile(nullptr, 5, f);
        size_t rest = total - first - 5;
        std::vector<uint8_t> tail(rest);
        ReadGameFile(tail.data(), rest, f);
        EXPECT_FALSE(GameFileDamaged()) << first;
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + first, data.begin())) << first;
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), data.begin() + first + 5)) << first;
        EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
    }
}

// Saved games carry this sum: it must stay the CRC-32 of zlib and gzip,
// whichever library computes it, and the same whether summed at once or as
// the channel reads and writes across its blocks.
TEST_F(GameFileTest, TheChecksumIsTheStandardCrc32HoweverTheBytesPass) {
    const char* check = "123456789";
    EXPECT_EQ(ChecksumOf(check, 9), 0xCBF43926u);
    EXPECT_EQ(ChecksumOf(check, 0), 0u);
    EXPECT_EQ(ChecksumOf("a", 1), 0xE8B7BE43u);

    const auto data = Pattern(2 * kGameFileBlock + 333);
    const uint32_t whole = ChecksumOf(data.data(), data.size());
    const std::string path = TestPath("summed.bin");
    FILE* w = OpenGameFile(path, "wb");
    ASSERT_NE(w, nullptr);
    for (size_t at = 0, piece = 1; at < data.size(); at += piece, piece = piece * 3 + 1)
        WriteGameFile(data.data() + at, 1, std::min(piece, data.size() - at), w);
    EXPECT_EQ(GameFileChecksum(), whole);
    ASSERT_EQ(CloseGameFile(w), kGameFileClosed);

    FILE* r = OpenGameFile(path, "rb");
    ASSERT_NE(r, nullptr);
    std::vector<uint8_t> first(kGameFileBlock - 3);
    ReadGameFile(first.data(), first.size(), r);
    SkipGameFile(nullptr, kGameFileBlock + 10, r);
    std::vector<uint8_t> rest(data.size() - first.size() - kGameFileBlock - 10);
    ReadGameFile(rest.data(), rest.size(), r);
    EXPECT_EQ(GameFileChecksum(), whole);
    EXPECT_EQ(CloseGameFile(r), kGameFileClosed);
}

TEST_F(GameFileTest, ReadPastTheEndGivesZerosAndMarksTheFileDamaged) {
    std::string path = TestPath("short.bin");
    WriteRaw(path, {1, 2, 3});
    FILE* f = OpenGameFile(path, "rb");
    ASSERT_NE(f, nullptr);
    uint8_t buf[6];
    std::fill(std::begin(buf), std::end(buf), 0xEE);
    ReadGameFile(buf, 6, f);
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 6), (std::vector<uint8_t>{1, 2, 3, 0, 0, 0}));
    EXPECT_TRUE(GameFileDamaged());
    EXPECT_EQ(CloseGameFile(f), kGameFileFailed);
    EXPECT_TRUE(GameFileDamaged()) << "the mark outlives the close, for the loader to see";

    // A file exactly one block long, read one byte too far.
    WriteRaw(path, Pattern(kGameFileBlock));
    f = OpenGameFile(path, "rb");
    EXPECT_FALSE(GameFileDamaged()) << "opening clears the mark";
    std::vector<uint8_t> all(kGameFileBlock);
    ReadGameFile(all.data(), kGameFileBlock, f);
    EXPECT_FALSE(GameFileDamaged());
    EXPECT_EQ(LoadByte(f), 0);
    EXPECT_TRUE(GameFileDamaged());
    CloseGameFile(f);

    // A skip past the end also counts.
    f = OpenGameFile(path, "rb");
    SkipGameFile(nullptr, kGameFileBlock + 1, f);
    EXPECT_TRUE(GameFileDamaged());
    CloseGameFile(f);
}

TEST_F(GameFileTest, WritesOfAnySizeAreKept) {
    std::string path = TestPath("big.bin");
    auto big = Pattern(kGameFileBlock + 3);
    FILE* f = OpenGameFile(path, "wb");
    ASSERT_NE(f, nullptr);
    SaveInt32(f, -2);
    WriteGameFile(big.data(), 1, kGameFileBlock - 1, f);
    WriteGameFile(big.data(), 1, big.size(), f);
    SaveByte(f, 9);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
    auto bytes = testsupport::ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 4 + kGameFileBlock - 1 + big.size() + 1);
    EXPECT_EQ(bytes[0], 0xFE);
    EXPECT_TRUE(std::equal(big.begin(), big.end(), bytes.begin() + 4 + kGameFileBlock - 1));
    EXPECT_EQ(bytes.back(), 9);
}

// A field that does not fit in what is left of the block goes whole, its
// first bytes in this block and the rest in the next.
TEST_F(GameFileTest, FieldsAcrossTheBlockEdgeAreKeptWhole) {
    const std::string path = TestPath("edge.bin");
    const auto fill = Pattern(kGameFileBlock - 2);
    FILE* f = OpenGameFile(path, "wb");
    ASSERT_NE(f, nullptr);
    WriteGameFile(fill.data(), 1, fill.size(), f);
    SaveInt32(f, 0x01020304);
    SaveDouble(f, 1.5);
    SaveTextField(f, "ab");
    ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
    const auto bytes = testsupport::ReadFileBytes(path);
    const std::vector<uint8_t> tail = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 2, 0, 0, 0, 'a', 'b'};
    ASSERT_EQ(bytes.size(), fill.size() + tail.size());
    EXPECT_TRUE(std::equal(fill.begin(), fill.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.begin() + static_cast<std::ptrdiff_t>(fill.size())));
    f = OpenGameFile(path, "rb");
    SkipGameFile(nullptr, fill.size(), f);
    EXPECT_EQ(LoadInt32(f), 0x01020304);
    EXPECT_EQ(LoadDouble(f), 1.5);
    CExtString text;
    text.Load(f);
    EXPECT_EQ(std::string(text), "ab");
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
}

TEST_F(GameFileTest, FieldsAreLittleEndian) {
    std::string path = TestPath("fields.bin");
    FILE* f = OpenGameFile(path, "wb");
    SaveByte(f, 0xAB);
    SaveWord(f, 0x1234);
    SaveInt16(f, -2);
    SaveInt32(f, 0x01020304);
    SaveDouble(f, 1.5);
    ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
    EXPECT_EQ(testsupport::ReadFileBytes(path),
              (std::vector<uint8_t>{0xAB, 0x34, 0x12, 0xFE, 0xFF, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0,
                                    0xF8, 0x3F}));
    f = OpenGameFile(path, "rb");
    EXPECT_EQ(LoadByte(f), 0xAB);
    EXPECT_EQ(LoadWord(f), 0x1234);
    EXPECT_EQ(LoadInt16(f), -2);
    EXPECT_EQ(LoadInt32(f), 0x01020304);
    EXPECT_EQ(LoadDouble(f), 1.5);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
}

// A figure no game holds (infinite, not a number, past 1e15) is damage:
// the day step would count it down for ever.
TEST_F(GameFileTest, AFigureOutOfRangeIsDamage) {
    const std::string path = TestPath("figures.bin");
    for (double v : {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                     1e15, -2.5e11, 0.0}) {
        // Written as another program would (the channel writes no such figure).
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        std::vector<uint8_t> bytes(8);
        for (size_t k = 0; k < 8; ++k) bytes[k] = uint8_t(bits >> (8 * k));
        WriteRaw(path, bytes);
        FILE* f = OpenGameFile(path, "rb");
        const double read = LoadDouble(f);
        const bool sound = std::fabs(v) < 1e15;
        EXPECT_EQ(GameFileDamaged(), !sound) << v;
        EXPECT_EQ(read, sound ? v : 0.0) << v;
        CloseGameFile(f);
    }
}

// A field no reader takes is never written: the write fails, without a
// reason of the system's, and the target stays as it was. The texts' limit
// is the one the reader of that file sets (a saved game's), and holds only
// where the writer set it.
TEST_F(GameFileTest, AFieldNoReaderTakesFailsTheWrite) {
    const std::string path = TestPath("fields.bin");
    struct Case {
        const char* what;
        std::function<void(FILE*)> write;
        int32_t textLimit;  // 0: none set
        bool written;
    };
    const Case cases[] = {
        {"a figure of 1e15", [](FILE* f) { SaveDouble(f, 1e15); }, 0, false},
        {"a figure below -1e15", [](FILE* f) { SaveDouble(f, -2e15); }, 0, false},
        {"infinity", [](FILE* f) { SaveDouble(f, std::numeric_limits<double>::infinity()); }, 0, false},
        {"no number", [](FILE* f) { SaveDouble(f, std::numeric_limits<double>::quiet_NaN()); }, 0, false},
        {"a figure just in range", [](FILE* f) { SaveDouble(f, -9.99e14); }, 0, true},
        {"a text past the limit", [](FILE* f) { SaveTextField(f, std::string(2001, 'a')); }, 2000, false},
        {"a text at the limit", [](FILE* f) { SaveTextField(f, std::string(2000, 'a')); }, 2000, true},
        {"a NUL in a text", [](FILE* f) { SaveTextField(f, std::string("a\0b", 3)); }, 2000, false},
        {"a NUL in a text with no limit set", [](FILE* f) { SaveTextField(f, std::string("a\0b", 3)); }, 0, true},
        {"a long text with no limit set", [](FILE* f) { SaveTextField(f, std::string(5000, 'a')); }, 0, true},
    };
    for (const Case& c : cases) {
        WriteRaw(path, {7});
        FILE* f = OpenGameFile(path, "wb");
        ASSERT_NE(f, nullptr) << c.what;
        if (c.textLimit) LimitGameFileTexts(c.textLimit);
        SaveInt32(f, 1);
        c.write(f);
        EXPECT_EQ(CloseGameFile(f), c.written ? kGameFileClosed : kGameFileFailed) << c.what;
        EXPECT_EQ(testsupport::ReadFileBytes(path).size() == 1, !c.written) << c.what;
        EXPECT_EQ(GameFileFailureReason(), "") << c.what;
        EXPECT_TRUE(Leftovers(path).empty()) << c.what;
    }
}

// Changes to the synced file behind the channel's back, as a disc or a
// file system that kept other bytes than it took would make them.
enum class Tamper { kFlip, kCut, kExtend };
Tamper g_Tamper = Tamper::kFlip;

int TamperingSync(int fd) {
    const int synced = ::fsync(fd);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return synced;
    // The channel's descriptor may be write-only: the file again, to read.
    const int rw = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDWR);
    if (rw < 0) return synced;
    uint8_t b = 0;
    switch (g_Tamper) {
        case Tamper::kFlip:
            if (::pread(rw, &b, 1, st.st_size / 2) == 1) {
                b ^= 0x10;
                (void)!::pwrite(rw, &b, 1, st.st_size / 2);
            }
            break;
        case Tamper::kCut: (void)!::ftruncate(rw, st.st_size - 1); break;
        case Tamper::kExtend: (void)!::pwrite(rw, &b, 1, st.st_size); break;
    }
    ::fsync(rw);
    ::close(rw);
    return synced;
}

// The file is read back from the disc after it is synced and before it
// replaces the target: its length and checksum must be what was written.
TEST_F(GameFileTest, AFileTheDiscGivesBackOtherwiseNeverReplacesTheTarget) {
    const std::string path = TestPath("tampered.bin");
    const std::vector<uint8_t> data = Pattern(2 * kGameFileBlock + 77);
    for (const auto& [what, tamper] : {std::pair{"a byte changed", Tamper::kFlip}, std::pair{"cut short", Tamper::kCut},
                                       std::pair{"a byte added", Tamper::kExtend}}) {
        WriteRaw(path, {1, 2, 3});
        g_Tamper = tamper;
        SetGameFileSyncHook(TamperingSync);
        FILE* f = OpenGameFile(path, "wb");
        ASSERT_NE(f, nullptr);
        WriteGameFile(data.data(), 1, data.size(), f);
        const int closed = CloseGameFile(f);
        SetGameFileSyncHook(nullptr);
        EXPECT_EQ(closed, kGameFileFailed) << what;
        EXPECT_EQ(GameFileFailureReason(),
                  "the file read back from the disc was not the file written, so no file was replaced")
            << what;
        EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{1, 2, 3})) << what;
        EXPECT_TRUE(Leftovers(path).empty()) << what;
    }
    FILE* f = OpenGameFile(path, "wb");
    WriteGameFile(data.data(), 1, data.size(), f);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
    EXPECT_TRUE(testsupport::ReadFileBytes(path) == data);
}

TEST_F(GameFileTest, OneFileAtATimeAndMisuseIsTraced) {
    std::string a = TestPath("a.bin"), b = TestPath("b.bin");
    WriteRaw(a, {5, 6});
    WriteRaw(b, {7});
    platform::TraceCapture trace;
    FILE* fa = OpenGameFile(a, "rb");
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(OpenGameFile(b, "rb"), nullptr);
    EXPECT_TRUE(trace.Contains("== File already open=="));
    EXPECT_EQ(LoadByte(fa), 5) << "the open file is undisturbed";
    EXPECT_EQ(CloseGameFile(fa), kGameFileClosed);
    EXPECT_EQ(CloseGameFile(fa), kGameFileNotOpen);
    EXPECT_TRUE(trace.Contains("== No file open to close=="));
    EXPECT_EQ(OpenGameFile(TestPath("missing.bin"), "rb"), nullptr);
    EXPECT_FALSE(GameFileIsOpen());
}

TEST_F(GameFileTest, WriteReplacesTheTargetOnlyWhenComplete) {
    std::string path = TestPath("save.bin");
    WriteRaw(path, {1, 2, 3});
    FILE* f = OpenGameFile(path, "wb");
    SaveInt32(f, 77);
    EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{1, 2, 3}))
        << "old file intact while writing";
    ResetGameFileChannel();  // abandoned
    EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(Leftovers(path).empty());
}

// The temporary file is this process's own; the file, then the folder that
// names it, reach the disc before a write counts as done.
TEST_F(GameFileTest, TheTemporaryFileIsOursAndTheFolderIsSyncedAfterTheRename) {
    const std::string path = TestPath("synced.bin");
    Synced().clear();
    SetGameFileSyncHook(RecordSync);
    FILE* f = OpenGameFile(path, "wb");
    ASSERT_NE(f, nullptr);
    const std::vector<std::string> during = Leftovers(path);
    SaveInt32(f, 5);
    EXPECT_EQ(CloseGameFile(f), kGameFileClosed);
    SetGameFileSyncHook(nullptr);
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].rfind("synced.bin.tmp." + std::to_string(getpid()) + ".", 0), 0u) << during[0];
    const std::string folder = std::filesystem::canonical(testenv::TestFolder()).string();
    ASSERT_EQ(Synced().size(), 2u);
    EXPECT_EQ(Synced()[0], folder + "/" + during[0]);
    EXPECT_EQ(Synced()[1], folder);
    EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{5, 0, 0, 0}));
    EXPECT_TRUE(Leftovers(path).empty());
}

using testsupport::GoneProcess;

// Only what writes of the target left behind goes, whatever else in the
// folder looks like a temporary file: a player's own files stay.
TEST_F(GameFileTest, TemporaryFilesOfGoneWritesOfTheTargetAreRemovedAndNoOthers) {
    const std::filesystem::path dir = testenv::TestFolder() / "stale";
    std::filesystem::create_directories(dir);
    const std::string gone = GoneProcess(), me = std::to_string(getpid());
    struct Entry {
        std::string name;
        bool stays;
    } entries[] = {
        {"a.qzs.tmp." + gone + ".0", false},  // a save of a.qzs cut short
        {"a.qzs.tmp", false},                 // the fixed name earlier versions gave a.qzs's
        {"a.qzs.tmp." + me + ".3", true},     // a save of a.qzs still running
        {"a.qzs", true},
        {"b.qzs.tmp." + gone + ".0", true},   // another game's
        {"b.qzs.tmp", true},
        {"xa.qzs.tmp." + gone + ".0", true},
        {"thesis.docx.tmp.4000000.1", true},  // a player's own
        {"a.qzs.tmp." + gone + ".x", true},   // not a name of ours
        {"a.qzs.tmp." + gone + ".", true},
        {"a.qzs.tmp." + gone, true},
        {"a.qzs.tmp..1", true},
    };
    for (const Entry& e : entries) WriteRaw((dir / e.name).string(), {1});
    EXPECT_EQ(RemoveStaleGameFileTemporaries((dir / "a.qzs").string()), 2);
    for (const Entry& e : entries) EXPECT_EQ(std::filesystem::exists(dir / e.name), e.stays) << e.name;
    EXPECT_EQ(RemoveStaleGameFileTemporaries((dir / "missing" / "a.qzs").string()), 0);
}

// Every name the folder takes (255 bytes) can be written: the temporary
// name stays within the limit, and what a gone write of a long name left
// is known as that name's and no other's. A longer name is refused with
// the system's reason before anything is written.
TEST_F(GameFileTest, NamesUpToTheFoldersLimitAreWrittenAndTheirTemporariesKnown) {
    const std::filesystem::path dir = testenv::TestFolder() / "long";
    std::filesystem::create_directories(dir);
    const std::string gone = GoneProcess();
    // "\xc3\xa9" is an e acute, two bytes: the name is cut between letters.
    const std::string accents = [] {
        std::string n;
        while (n.size() < 250) n += "\xc3\xa9";
        return n + ".qzs";
    }();
    for (const std::string& name : {std::string(200, 'a') + ".qzs", std::string(237, 'b') + ".qzs",
                                    std::string(251, 'c') + ".qzs", accents}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        const std::string target = (dir / name).string();
        FILE* f = OpenGameFile(target, "wb");
        ASSERT_NE(f, nullptr) << GameFileFailureReason();
        std::string temporary;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename() != name && e.path().filename().string().find(".tmp.") != std::string::npos)
                temporary = e.path().filename().string();
        SaveInt32(f, 9);
        ASSERT_EQ(CloseGameFile(f), kGameFileClosed);
        EXPECT_EQ(testsupport::ReadFileBytes(target), (std::vector<uint8_t>{9, 0, 0, 0}));
        ASSERT_FALSE(temporary.empty());
        EXPECT_LE(temporary.size(), 255u);
        // A gone write of this name, and of a name that differs in its last
        // letter: only the first goes with a save of this one.
        const std::string left = temporary.substr(0, temporary.find(".tmp.")) + ".tmp." + gone + ".7";
        WriteRaw((dir / left).string(), {1});
        std::string other = name;
        other[other.size() - 5] ^= 1;
        const std::string othersLeft = [&] {
            EXPECT_NE(OpenGameFile((dir / other).string(), "wb"), nullptr);
            std::string t;
            for (const auto& e : std::filesystem::directory_iterator(dir))
                if (e.path().filename().string().find(".tmp.") != std::string::npos &&
                    e.path().filename().string() != left)
                    t = e.path().filename().string();
            ResetGameFileChannel();
            return t.substr(0, t.find(".tmp.")) + ".tmp." + gone + ".7";
        }();
        WriteRaw((dir / othersLeft).string(), {1});
        EXPECT_EQ(RemoveStaleGameFileTemporaries(target), 1);
        EXPECT_FALSE(std::filesystem::exists(dir / left));
        EXPECT_TRUE(std::filesystem::exists(dir / othersLeft));
        std::filesystem::remove(dir / othersLeft);
        std::filesystem::remove(target);
    }
    EXPECT_EQ(OpenGameFile((dir / (std::string(252, 'd') + ".qzs")).string(), "wb"), nullptr);
    EXPECT_EQ(GameFileFailureReason(), std::strerror(ENAMETOOLONG));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// Past the file-size limit the write fails with the system's reason; the
// signal that would end the program is not delivered.
TEST_F(GameFileTest, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = TestPath("sized.bin");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit low{};
            getrlimit(RLIMIT_FSIZE, &low);
            low.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &low);
            FILE* f = OpenGameFile(path, "wb");
            const auto data = Pattern(kGameFileBlock);
            for (int i = 0; i < 2; ++i) WriteGameFile(data.data(), 1, data.size(), f);
            const bool failed = CloseGameFile(f) == kGameFileFailed;
            const bool reason = GameFileFailureReason() == std::strerror(EFBIG);
            std::_Exit(failed && reason && !std::filesystem::exists(path) ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "");
}

TEST_F(GameFileTest, FailedWriteIsReportedByClose) {
    // A file-size limit makes the write fail part-way, after the first block.
    std::string path = TestPath("limited.bin");
    WriteRaw(path, {1});
    auto old = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit low = saved;
    low.rlim_cur = 150000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    FILE* f = OpenGameFile(path, "wb");
    ASSERT_NE(f, nullptr);
    auto data = Pattern(kGameFileBlock);
    for (int i = 0; i < 3; ++i) WriteGameFile(data.data(), 1, data.size(), f);
    int result = CloseGameFile(f);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old);
    EXPECT_EQ(result, kGameFileFailed);
    EXPECT_EQ(testsupport::ReadFileBytes(path), (std::vector<uint8_t>{1}))
        << "the old file survives";
    EXPECT_TRUE(Leftovers(path).empty());
}

TEST_F(GameFileTest, CountsAndMarkersAreChecked) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t itemBytes;
        bool damaged;
    };
    const Case cases[] = {
        {"fits", {2, 0, 0, 0, 9, 9}, 1, false},
        {"zero", {0, 0, 0, 0}, 8, false},
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 1}, 1, true},
        {"more than the file holds", {3, 0, 0, 0, 1, 2}, 1, true},
        {"absurd", {0xFF, 0xFF, 0xFF, 0x7F}, 40, true},
        {"truncated count", {1, 0}, 1, true},
    };
    std::string path = TestPath("count.bin");
    for (const Case& c : cases) {
        WriteRaw(path, c.bytes);
        FILE* f = OpenGameFile(path, "rb");
        int32_t n = LoadCount(f, c.itemBytes);
        EXPECT_EQ(GameFileDamaged(), c.damaged) << c.what;
        if (c.damaged) {
            EXPECT_EQ(n, 0) << c.what;
        }
        CloseGameFile(f);
    }

    FILE* f = OpenGameFile(path, "wb");
    SaveMarker(f, "TEST1");
    SaveMarker(f, "TEST2");
    CloseGameFile(f);
    f = OpenGameFile(path, "rb");
    EXPECT_TRUE(LoadMarker(f, "TEST1"));
    EXPECT_FALSE(GameFileDamaged());
    EXPECT_FALSE(LoadMarker(f, "TEST3"));
    EXPECT_TRUE(GameFileDamaged());
    CloseGameFile(f);
}

}  // namespace
