#include "soccerclasses/world/gamefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <libdeflate.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <signal.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/bytes.h"
#include "platform/stringtable.h"
#include "platform/trace.h"
#include "soccerclasses/world/extstring.h"

namespace {

struct Channel {
    std::vector<uint8_t> block;  // kGameFileBlock bytes once a file is opened
    size_t position = 0;      // next byte in the block
    size_t blockLength = 0;   // valid bytes in the block (reading)
    FILE* file = nullptr;
    bool readMode = false;
    bool damaged = false;
    bool atEnd = false;       // the file has nothing after the block
    uint64_t fileSize = 0;
    uint64_t consumed = 0;    // bytes read, skipped or written so far
    std::string target;       // writing: the file the temporary one replaces
    std::string temporary;
    uint32_t crc = 0;         // of the bytes before crcMark in this block, and every block before
    size_t crcMark = 0;
    int32_t textLimit = CExtString::kMaxLength;
    bool plainTexts = false;  // a NUL in a text field is damage
};

// Every field read goes through it: a function's static would be checked
// for its first use each time. Nothing reads a game file before main.
Channel g_channel;

Channel& Ch() { return g_channel; }

// No figure a reader takes is this large (see LoadDouble).
constexpr double kLargestFigure = 1e15;
// "the file read back from the disc is not the file written"
constexpr unsigned kNotAsWrittenText = 64041;

GameFileWatch* g_watch = nullptr;

// The system's words for the last failure to open, write or replace a file;
// kept apart from the channel, which an open clears.
std::string& FailureReason() {
    static std::string reason;
    return reason;
}

int (*g_SyncHook)(int) = nullptr;

int SyncFd(int fd) { return g_SyncHook ? g_SyncHook(fd) : ::fsync(fd); }

// A temporary file is named after its target, this process and a count:
// two games saving one name never share it, and one whose process is gone
// is known as left over, and as the target's.
constexpr const char* kTemporaryTag = ".tmp.";
// The longest name a folder takes (Linux's NAME_MAX), and the longest tail
// the tag, a process number and a count add.
constexpr size_t kLongestName = 255;
constexpr size_t kLongestTail = 5 + 10 + 1 + 10;

// A target's name that leaves no room for the tail gives way to its first
// letters (whole UTF-8 letters) and the checksum of the whole name, so that
// every name the folder takes can be saved and its temporaries known.
std::string TemporaryStem(const std::string& name) {
    if (name.size() + kLongestTail <= kLongestName) return name;
    char sum[10];
    std::snprintf(sum, sizeof sum, "~%08x", libdeflate_crc32(0, name.data(), name.size()));
    size_t keep = kLongestName - kLongestTail - (sizeof sum - 1);
    while (keep > 0 && (static_cast<uint8_t>(name[keep]) & 0xC0) == 0x80) --keep;
    return name.substr(0, keep) + sum;
}

FILE* OpenTemporary(const std::string& target, std::string& name) {
    static unsigned counter = 0;
    const std::filesystem::path path(target);
    const std::string filename = path.filename().string();
    if (filename.size() > kLongestName) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    const std::string stem = TemporaryStem(filename);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (path.parent_path() / (stem + kTemporaryTag + std::to_string(::getpid()) + "." +
                                      std::to_string(counter++)))
                   .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            FILE* f = ::fdopen(fd, "wb");
            if (!f) ::close(fd);
            return f;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// The folder's entry for the renamed file reaches the disc too.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int r = SyncFd(fd);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    // Some file systems cannot sync a folder; that is no failure of ours.
    return r == 0 || saved == EINVAL;
}

// The block is large; keep it allocated across files.
void ClearKeepingBlock(Channel& c) {
    std::vector<uint8_t> block = std::move(c.block);
    c = Channel();
    c.block = std::move(block);
}

bool IsOpenFile(FILE* file, const char* what) {
    Channel& c = Ch();
    if (!c.file || file != c.file) {
        platform::Trace(what);
        return false;
    }
    return true;
}

// Brings the running checksum up to the block's position.
void UpdateCrc(Channel& c) {
    if (c.position > c.crcMark)
        c.crc = libdeflate_crc32(c.crc, c.block.data() + c.crcMark, c.position - c.crcMark);
    c.crcMark = c.position;
}

bool Refill() {
    Channel& c = Ch();
    if (c.atEnd) return false;
    UpdateCrc(c);
    c.crcMark = 0;
    c.blockLength = std::fread(c.block.data(), 1, kGameFileBlock, c.file);
    c.position = 0;
    if (c.blockLength < kGameFileBlock) c.atEnd = true;
    return c.blockLength > 0;
}

void Damage(const char* why) {
    Channel& c = Ch();
    if (!c.damaged) platform::TraceF("== damaged game file: %s ==\n", why);
    c.damaged = true;
}

// A failure the system reported in errno.
void SystemFailure(const char* why) {
    const int e = errno;
    if (!Ch().damaged) FailureReason() = std::strerror(e);
    Damage(why);
}

bool FlushBlock() {
    Channel& c = Ch();
    if (c.position == 0) return true;
    UpdateCrc(c);
    c.crcMark = 0;
    bool ok = std::fwrite(c.block.data(), 1, c.position, c.file) == c.position;
    c.consumed += c.position;
    c.position = 0;
    if (!ok) SystemFailure("write failed");
    return ok;
}

}  // namespace

FILE* OpenGameFile(const std::string& path, const char* mode) {
    Channel& c = Ch();
    if (c.file) {
        platform::Trace("== File already open==\n");
        return nullptr;
    }
    bool read = mode && mode[0] == 'r';
    bool replace = mode && mode[0] == 'w';
    FailureReason().clear();
    std::string openPath = path;
    // Asked for before the temporary file exists: running out after it
    // would leave the file behind, unknown to the channel.
    std::string target = replace ? path : std::string();
    FILE* f = nullptr;
    if (replace) {
        // Past a file-size limit a write fails, as on a full disc, instead
        // of the signal ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        f = OpenTemporary(path, openPath);
    } else {
        f = std::fopen(path.c_str(), mode ? mode : "rb");
    }
    if (!f) {
        FailureReason() = std::strerror(errno);
        return nullptr;
    }
    ClearKeepingBlock(c);
    c.file = f;
    c.readMode = read;
    if (replace) {
        c.target = std::move(target);
        c.temporary = std::move(openPath);
    }
    // Running out here leaves the file to the channel's reset.
    c.block.resize(kGameFileBlock);
    if (read) {
        struct stat st {};
        if (fstat(fileno(f), &st) == 0) c.fileSize = static_cast<uint64_t>(st.st_size);
        Refill();
    }
    return f;
}

namespace {

void ReadBytes(void* dest, size_t count, FILE* file) {
    auto* out = static_cast<uint8_t*>(dest);
    Channel& c = Ch();
    // Most fields lie within the block read.
    if (file && file == c.file && c.readMode && count <= c.blockLength - c.position) {
        std::memcpy(out, c.block.data() + c.position, count);
        c.position += count;
        c.consumed += count;
        return;
    }
    if (!IsOpenFile(file, " No file is open to read from \n") || !c.readMode) {
        if (count) std::memset(out, 0, count);
        if (c.file) Damage("read from a file not open for reading");
        return;
    }
    while (count > 0) {
        if (c.position == c.blockLength && !Refill()) {
            std::memset(out, 0, count);
            Damage("read past the end");
            return;
        }
        size_t take = std::min(count, c.blockLength - c.position);
        std::memcpy(out, c.block.data() + c.position, take);
        c.position += take;
        c.consumed += take;
        out += take;
        count -= take;
    }
}

}  // namespace

void ReadGameFile(void* dest, size_t count, FILE* file) {
    if (g_watch) [[unlikely]] g_watch->Field(Ch().consumed, count, true);
    ReadBytes(dest, count, file);
}

void SetGameFileWatch(GameFileWatch* watch) { g_watch = watch; }

void NoteGameFileSection(const char* name) {
    if (g_watch) g_watch->Section(name);
}

void SkipGameFile(void*, size_t count, FILE* file) {
    Channel& c = Ch();
    if (!IsOpenFile(file, " No file is open to read from \n") || !c.readMode) {
        if (c.file) Damage("skip in a file not open for reading");
        return;
    }
    while (count > 0) {
        if (c.position == c.blockLength && !Refill()) {
            Damage("skip past the end");
            return;
        }
        size_t take = std::min(count, c.blockLength - c.position);
        c.position += take;
        c.consumed += take;
        count -= take;
    }
}

namespace {

// The next n bytes of the block when the file being written is this one and
// the block has room for them all, else nothing (the caller writes through
// WriteGameFile, which flushes the full block or reports the misuse). A save
// is millions of small fields: each takes this path.
inline uint8_t* RoomInBlock(FILE* file, size_t n) {
    Channel& c = g_channel;
    if (!file || file != c.file || c.readMode || kGameFileBlock - c.position < n) return nullptr;
    uint8_t* p = c.block.data() + c.position;
    c.position += n;
    return p;
}

template <size_t N>
inline void WriteField(FILE* file, const uint8_t (&bytes)[N]) {
    if (uint8_t* p = RoomInBlock(file, N))
        std::memcpy(p, bytes, N);
    else
        WriteGameFile(bytes, 1, N, file);
}

}  // namespace

void WriteGameFile(const void* source, size_t size, size_t count, FILE* file) {
    size_t n = size * count;
    if (uint8_t* p = RoomInBlock(file, n)) {
        if (n) std::memcpy(p, source, n);
        return;
    }
    Channel& c = Ch();
    if (!IsOpenFile(file, " No file is open to read from \n")) return;
    if (c.readMode) {
        Damage("write to a file open for reading");
        return;
    }
    const auto* in = static_cast<const uint8_t*>(source);
    while (n > 0) {
        if (c.position == kGameFileBlock) FlushBlock();
        size_t take = std::min(n, kGameFileBlock - c.position);
        std::memcpy(c.block.data() + c.position, in, take);
        c.position += take;
        in += take;
        n -= take;
    }
}

namespace {

// The file written, as the disc gives it back, against what was written:
// its length and its checksum. The pages just synced are dropped from the
// system's cache first, so that the read reaches the disc where it can.
bool ReadsBackAsWritten(Channel& c) {
    const int fd = ::open(c.temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SystemFailure("reopen failed");
        return false;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    uint32_t crc = 0;
    uint64_t length = 0;
    for (;;) {
        const ssize_t n = ::read(fd, c.block.data(), kGameFileBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            SystemFailure("read back failed");
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        crc = libdeflate_crc32(crc, c.block.data(), static_cast<size_t>(n));
        length += static_cast<uint64_t>(n);
    }
    ::close(fd);
    if (length == c.consumed && crc == c.crc) return true;
    FailureReason() = platform::LoadString(kNotAsWrittenText);
    Damage("the file read back is not the file written");
    return false;
}

// `accept`'s verdict on the closed temporary file. Its reads open and close
// the channel, so the write's state is kept aside and put back after, as it
// is when `accept` runs out of memory (the caller's reset then removes the
// temporary file).
bool Accepted(Channel& c, const std::function<bool(const std::string& written)>& accept) {
    Channel write;
    write.target = c.target;
    write.temporary = c.temporary;
    write.consumed = c.consumed;
    write.crc = c.crc;
    struct PutBack {
        Channel& c;
        Channel& write;
        ~PutBack() {
            if (c.file) std::fclose(c.file);
            ClearKeepingBlock(c);
            c.target = std::move(write.target);
            c.temporary = std::move(write.temporary);
            c.consumed = write.consumed;
            c.crc = write.crc;
        }
    } putBack{c, write};
    return accept(write.temporary);
}

}  // namespace

int CloseGameFile(FILE* file) { return CloseGameFile(file, {}); }

int CloseGameFile(FILE* file, const std::function<bool(const std::string& written)>& accept) {
    Channel& c = Ch();
    if (!c.file || file != c.file) {
        platform::Trace("== No file open to close==\n");
        return kGameFileNotOpen;
    }
    // Asked for while the file is still open (running out here leaves the
    // channel to remove the temporary): nothing past the rename may ask for
    // memory, or running out there would say "not saved" of a file that was.
    const std::string folder = c.temporary.empty() ? std::string() : FolderOf(c.target);
    if (!c.readMode) {
        FlushBlock();
        if (std::fflush(c.file) != 0) SystemFailure("flush failed");
        if (!c.temporary.empty() && SyncFd(fileno(c.file)) != 0) SystemFailure("sync failed");
    }
    if (std::fclose(c.file) != 0 && !c.readMode) SystemFailure("close failed");
    c.file = nullptr;
    if (c.temporary.empty()) return c.damaged ? kGameFileFailed : kGameFileClosed;
    if (!c.damaged) ReadsBackAsWritten(c);
    if (!c.damaged && accept && !Accepted(c, accept)) Damage("the file written was not accepted");
    // `accept` read through the channel: it is the written file's again.
    if (!c.damaged && std::rename(c.temporary.c_str(), c.target.c_str()) != 0) SystemFailure("rename failed");
    if (c.damaged) std::remove(c.temporary.c_str());
    // Gone either way: nothing is left for a reset to remove.
    c.temporary.clear();
    if (!c.damaged && !SyncFolder(folder)) SystemFailure("folder sync failed");
    return c.damaged ? kGameFileFailed : kGameFileClosed;
}

uint32_t GameFileChecksum() {
    Channel& c = Ch();
    if (!c.file) return 0;
    UpdateCrc(c);
    return c.crc;
}

uint32_t ChecksumOf(const void* bytes, size_t count) { return libdeflate_crc32(0, bytes, count); }

const std::string& GameFileFailureReason() { return FailureReason(); }

void SetGameFileSyncHook(int (*sync)(int fd)) { g_SyncHook = sync; }

namespace {

// "<pid>.<count>", the pid's process gone.
bool NamesAGoneWrite(const std::string& rest) {
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot >= 10 || dot + 1 == rest.size()) return false;
    if (rest.find_first_not_of("0123456789") != dot ||
        rest.find_first_not_of("0123456789", dot + 1) != std::string::npos)
        return false;
    return ::kill(static_cast<pid_t>(std::stol(rest.substr(0, dot))), 0) != 0 && errno == ESRCH;
}

}  // namespace

int RemoveStaleGameFileTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string filename = path.filename().string();
    if (filename.empty() || filename.size() > kLongestName) return 0;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string ours = TemporaryStem(filename) + kTemporaryTag;
    // The one fixed name earlier versions wrote to.
    const std::string earlier = filename + ".tmp";
    // The system's own walk: the library's allocates inside functions that
    // may not throw, and out of memory there would end the game.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        const bool stale = name == earlier || (name.size() > ours.size() && name.compare(0, ours.size(), ours) == 0 &&
                                               NamesAGoneWrite(name.substr(ours.size())));
        if (!stale) continue;
        const std::string stalePath = (folder / name).string();
        struct stat st {};
        if (::stat(stalePath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(stalePath.c_str()) == 0) ++removed;
    }
    return removed;
}

bool GameFileIsOpen() { return Ch().file != nullptr; }
bool GameFileDamaged() { return Ch().damaged; }
void MarkGameFileDamaged(const char* why) { Damage(why); }

void LimitGameFileTexts(int32_t maxLength) {
    Channel& c = Ch();
    c.textLimit = std::min(maxLength, CExtString::kMaxLength);
    c.plainTexts = true;
}

bool GameFileTextLengthFits(int32_t length) {
    if (length >= 0 && length <= Ch().textLimit) return true;
    Damage("text field length");
    return false;
}

void CheckGameFileTextLetters(std::string_view letters) {
    if (Ch().plainTexts && letters.find('\0') != std::string_view::npos) Damage("a NUL in a text field");
}

uint64_t GameFileBytesLeft() {
    const Channel& c = Ch();
    if (!c.file || !c.readMode || c.consumed >= c.fileSize) return 0;
    return c.fileSize - c.consumed;
}

void ResetGameFileChannel() {
    Channel& c = Ch();
    if (c.file) std::fclose(c.file);
    // A close cut short (out of memory for its reason) leaves its
    // temporary file too.
    if (!c.temporary.empty()) std::remove(c.temporary.c_str());
    ClearKeepingBlock(c);
}

void SaveByte(FILE* file, uint8_t v) {
    const uint8_t b[1] = {v};
    WriteField(file, b);
}
void SaveWord(FILE* file, uint16_t v) {
    uint8_t b[2];
    platform::StoreU16(b, v);
    WriteField(file, b);
}
void SaveInt16(FILE* file, int16_t v) { SaveWord(file, static_cast<uint16_t>(v)); }
void SaveUInt32(FILE* file, uint32_t v) {
    uint8_t b[4];
    platform::StoreU32(b, v);
    WriteField(file, b);
}
void SaveInt32(FILE* file, int32_t v) { SaveUInt32(file, static_cast<uint32_t>(v)); }
void SaveDouble(FILE* file, double v) {
    if (!(std::fabs(v) < kLargestFigure)) [[unlikely]]
        MarkGameFileDamaged("a figure out of range");
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    uint8_t b[8];
    platform::StoreU32(b, static_cast<uint32_t>(bits));
    platform::StoreU32(b + 4, static_cast<uint32_t>(bits >> 32));
    WriteField(file, b);
}

void SaveTextField(FILE* file, std::string_view text) {
    int32_t length = static_cast<int32_t>(text.size());
    // Never write a field no reader would accept.
    const Channel& c = Ch();
    if (text.size() > static_cast<size_t>(c.textLimit)) [[unlikely]] {
        MarkGameFileDamaged("text field too long");
        length = c.textLimit;
    }
    if (c.plainTexts && text.find('\0') != std::string_view::npos) [[unlikely]]
        MarkGameFileDamaged("a NUL in a text field");
    SaveInt32(file, length);
    if (length > 0) WriteGameFile(text.data(), 1, static_cast<size_t>(length), file);
}

namespace {

// The next n bytes when the block holds them all, else nothing (the caller
// reads through ReadGameFile, which refills or marks the damage).
inline const uint8_t* TakeFromBlock(FILE* file, size_t n) {
    Channel& c = g_channel;
    if (!file || file != c.file || !c.readMode || c.blockLength - c.position < n) return nullptr;
    const uint8_t* p = c.block.data() + c.position;
    c.position += n;
    c.consumed += n;
    return p;
}

// A fixed-size field: straight from the block, or through the slow path.
template <size_t N>
inline const uint8_t* FieldBytes(FILE* file, uint8_t (&spare)[N]) {
    if (g_watch) [[unlikely]] g_watch->Field(g_channel.consumed, N, false);
    if (const uint8_t* p = TakeFromBlock(file, N)) return p;
    ReadBytes(spare, N, file);
    return spare;
}

}  // namespace

uint8_t LoadByte(FILE* file) {
    uint8_t spare[1];
    return *FieldBytes(file, spare);
}
uint16_t LoadWord(FILE* file) {
    uint8_t spare[2];
    return platform::LoadU16(FieldBytes(file, spare));
}
int16_t LoadInt16(FILE* file) { return static_cast<int16_t>(LoadWord(file)); }
uint32_t LoadUInt32(FILE* file) {
    uint8_t spare[4];
    return platform::LoadU32(FieldBytes(file, spare));
}
int32_t LoadInt32(FILE* file) { return static_cast<int32_t>(LoadUInt32(file)); }
double LoadDouble(FILE* file) {
    uint8_t spare[8];
    const uint8_t* b = FieldBytes(file, spare);
    uint64_t bits = uint64_t(platform::LoadU32(b)) | (uint64_t(platform::LoadU32(b + 4)) << 32);
    double v;
    std::memcpy(&v, &bits, 8);
    // No figure of the game comes near 1e15 (money, values, ratings): a
    // larger one, or one that is not a number, is damage, and the day step
    // would never finish counting it down.
    if (!(std::fabs(v) < kLargestFigure)) {
        Damage("a figure out of range");
        return 0.0;
    }
    return v;
}

int32_t LoadCount(FILE* file, size_t minItemBytes) {
    int32_t n = LoadInt32(file);
    if (GameFileDamaged()) return 0;
    if (n < 0) {
        Damage("negative count");
        return 0;
    }
    if (minItemBytes > 0 && static_cast<uint64_t>(n) * minItemBytes > GameFileBytesLeft()) {
        Damage("count larger than the file");
        return 0;
    }
    return n;
}

void SaveMarker(FILE* file, const char* marker) { CExtString(marker).Save(file); }

bool LoadMarker(FILE* file, const char* marker) {
    CExtString read;
    read.Load(file);
    if (read != marker) {
        Damage("section marker");
        return false;
    }
    return true;
}

bool ReadWholeGameFile(const std::string& path, const std::function<bool(FILE*)>& load,
                       std::string* why) {
    FILE* f = OpenGameFile(path, "rb");
    if (!f) {
        if (why) *why = "cannot open " + path;
        return false;
    }
    bool ok = load(f);
    ok = CloseGameFile(f) == kGameFileClosed && ok;
    if (!ok && why) *why = "damaged " + path;
    return ok;
}
