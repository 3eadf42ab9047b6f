/*
 * Reads the game's graphics archives: LoadArchiveIndexes keeps each of the 18 index files whole in
 * memory. FindArchiveEntry turns a "gfx\<archive>\<entry>" path into a decoded record plus the
 * data file's path. ReadArchiveEntryInto then checks that record against the data file's real size
 * before reading, and unpacks run-length entries with the bounded unpacker. RlePack writes the
 * same control-byte format that RleUnpackChecked reads. The index table must be loaded before any
 * lookup; an unloaded table has zero records and finds nothing.
 */
#include "shell/archive/archive.h"

#include <cstring>
#include <fstream>

#include "platform/bytes.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/trace.h"

// Order matters: an archive's position here is its number in ArchiveTable::indexes and
// ArchiveEntryRef::archive.
const std::array<const char*, kArchiveCount> kArchiveNames = {
    "animation", "backgrounds", "buttons",    "flags",     "flc",  "kits",
    "listcontrol", "match",     "menu",       "messagebox", "newspaper", "photofit",
    "scroll",    "temp",        "toolbar",    "tree",      "trophies", "stadium"};

ArchiveTable g_archives;

// Decodes record i as four little-endian 32-bit words (packed, offset, stored size, unpacked size)
// followed by the name at byte 16. An index outside the count or past the block gives a default
// record, with packed 0 and every size 0.
ArchiveRecord ArchiveIndex::Record(int i) const {
    ArchiveRecord r;
    if (i < 0 || i >= count || block.size() < (static_cast<size_t>(i) + 1) * kArchiveRecordSize) return r;
    const uint8_t* p = block.data() + static_cast<size_t>(i) * kArchiveRecordSize;
    r.packed = platform::LoadU32(p);
    r.offset = platform::LoadU32(p + 4);
    r.storedSize = platform::LoadU32(p + 8);
    r.unpackedSize = platform::LoadU32(p + 12);
    const char* name = reinterpret_cast<const char*>(p + 16);
    // strnlen caps the name at 48 bytes, so a name with no NUL still stops at the record's end.
    r.name.assign(name, strnlen(name, kArchiveNameSize));
    return r;
}

// Stops at the first missing file. Indexes read before it stay filled, but `loaded` stays false.
bool LoadArchiveIndexes(ArchiveTable& table) {
    for (int k = 0; k < kArchiveCount; ++k) {
        const std::string rel = std::string("gfx\\") + kArchiveNames[k] + ".idx";
        auto path = platform::FindGameFile(rel);
        auto bytes = path ? platform::ReadWholeFile(*path) : std::nullopt;
        if (!bytes) {
            platform::TraceF("CBrixholmView::StartDirectDraw - WAD index file %s does not exist!\n", rel.c_str());
            return false;
        }
        // Integer division drops a trailing partial record, so every counted record lies wholly
        // inside the block.
        table.indexes[k].count = static_cast<int>(bytes->size() / kArchiveRecordSize);
        table.indexes[k].block = std::move(*bytes);
    }
    table.loaded = true;
    return true;
}

void FreeArchiveIndexes(ArchiveTable& table) {
    for (auto& i : table.indexes) i = ArchiveIndex{};
    table.loaded = false;
}

// --- run-length packing -------------------------------------------------------

RleResult RleUnpackChecked(std::span<const uint8_t> src, size_t expected, std::vector<uint8_t>& out) {
    // Pre-filling with zeros means a Short result leaves the unwritten tail as zeros.
    out.assign(expected, 0);
    size_t in = 0, written = 0;
    while (in < src.size()) {
        // The control byte is read as signed. Example: 03 41 FE 42 43 00 with expected 5 writes
        // "AAA", then "BC", then hits the marker with exactly 5 written, giving Exact.
        const int n = static_cast<int8_t>(src[in++]);
        if (n == 0) return written == expected ? RleResult::Exact : RleResult::Short;
        if (n > 0) {
            if (in >= src.size() || written + n > expected) return RleResult::Damaged;
            std::memset(out.data() + written, src[in++], static_cast<size_t>(n));
            written += n;
        } else {
            const size_t len = static_cast<size_t>(-n);
            // The literal length is compared with the bytes still left, not with in + len, so the
            // test cannot wrap.
            if (len > src.size() - in || written + len > expected) return RleResult::Damaged;
            std::memcpy(out.data() + written, src.data() + in, len);
            in += len;
            written += len;
        }
    }
    // The stream ended without its marker.
    return RleResult::Short;
}

// Even a failed unpack copies all `expected` bytes: the written part and the zero fill.
int RleUnpack(uint8_t* destination, std::span<const uint8_t> source, int expected) {
    if (!destination || expected < 0) return 1;
    std::vector<uint8_t> out;
    RleResult r = RleUnpackChecked(source, static_cast<size_t>(expected), out);
    std::memcpy(destination, out.data(), out.size());
    return r == RleResult::Exact ? 0 : 1;
}

std::vector<uint8_t> RlePack(std::span<const uint8_t> data) {
    std::vector<uint8_t> out;
    size_t i = 0;
    const size_t n = data.size();
    // Measures the run starting at p, capped at 127 so its length fits a positive control byte.
    auto runAt = [&](size_t p) {
        size_t len = 1;
        while (p + len < n && data[p + len] == data[p] && len < 127) ++len;
        return len;
    };
    while (i < n) {
        size_t run = runAt(i);
        // Runs of 1 or 2 bytes go into literals, since a packed run costs two bytes. Example:
        // "ABCCCC" packs to FE 41 42 04 43 00.
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(data[i]);
            i += run;
            continue;
        }
        // A literal up to the next run worth packing.
        size_t start = i, len = 0;
        // A literal is capped at 128 so that -len still fits a signed control byte. It stops just
        // before any run of 3 or more.
        while (i < n && len < 128) {
            if (runAt(i) >= 3) break;
            ++i;
            ++len;
        }
        out.push_back(static_cast<uint8_t>(-static_cast<int>(len)));
        out.insert(out.end(), data.begin() + static_cast<ptrdiff_t>(start),
                   data.begin() + static_cast<ptrdiff_t>(start + len));
    }
    // The closing marker is always written, so empty input packs to one 0 byte, which unpacks
    // Exact when 0 bytes are expected.
    out.push_back(0);
    return out;
}

// --- lookup and reading -------------------------------------------------------

std::optional<ArchiveEntryRef> FindArchiveEntry(std::string_view path, const ArchiveTable& table) {
    // Normalise the separators: "/" is "\", and a doubled one is one.
    std::string norm;
    for (char c : path) {
        if (c == '/') c = '\\';
        if (c == '\\' && !norm.empty() && norm.back() == '\\') continue;
        norm += c;
    }
    // The first segment (normally "gfx") is kept as written and only names the data file's folder.
    const size_t first = norm.find('\\');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = norm.find('\\', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::string archive = platform::Cp1252Lower(norm.substr(first + 1, second - first - 1));
    // The entry is everything after the second separator, so any later separators stay part of the
    // name.
    const std::string entry = platform::Cp1252Lower(norm.substr(second + 1));
    int k = -1;
    for (int i = 0; i < kArchiveCount; ++i)
        if (archive == kArchiveNames[i]) k = i;
    // A name of 48 or more bytes could not fit a record with its NUL. The limit also keeps the
    // read of name[entry.size()] below inside the 64-byte record.
    if (k < 0 || entry.empty() || entry.size() >= kArchiveNameSize) return std::nullopt;
    const ArchiveIndex& index = table.indexes[k];
    for (int i = 0; i < index.count; ++i) {
        const uint8_t* name = index.block.data() + static_cast<size_t>(i) * kArchiveRecordSize + 16;
        // An exact byte match followed by NUL in the record. Stored names must therefore already
        // be lower-case to be found. Example: "GFX//Menu\Title.bmp" looks up "title.bmp" in "menu"
        // and reads from "GFX\menu.wad".
        if (std::memcmp(name, entry.data(), entry.size()) == 0 && name[entry.size()] == 0) {
            ArchiveEntryRef ref;
            ref.archive = k;
            ref.record = index.Record(i);
            ref.dataPath = norm.substr(0, first) + "\\" + archive + ".wad";
            return ref;
        }
    }
    return std::nullopt;
}

namespace {
// Returns nullopt_t so optional-returning readers can refuse in one statement; Refused is the same
// for bool results.
std::nullopt_t Refuse(ArchiveError* out, ArchiveError e) {
    if (out) *out = e;
    return std::nullopt;
}
bool Refused(ArchiveError* out, ArchiveError e) {
    Refuse(out, e);
    return false;
}
// Larger than any picture we ship; a record claiming more is damaged.
constexpr uint32_t kMaxEntrySize = 64u << 20;
}  // namespace

bool ReadArchiveEntryInto(const ArchiveEntryRef& ref, ArchiveReadBuffers& buffers,
                          ArchiveError* error) {
    // Cleared first, so a success leaves None even when the caller reuses the error.
    if (error) *error = ArchiveError::None;
    auto path = platform::FindGameFile(ref.dataPath);
    if (!path) {
        platform::TraceF("CXBitmap::LoadFromFile - WAD file %s does not exist!\n", ref.dataPath.c_str());
        return Refused(error, ArchiveError::NotFound);
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        platform::TraceF("CXBitmap::LoadFromFile - WAD file %s does not exist!\n", ref.dataPath.c_str());
        return Refused(error, ArchiveError::NotFound);
    }
    const ArchiveRecord& r = ref.record;
    in.seekg(0, std::ios::end);
    const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
    // Checked before any read: a size cap of 64 MiB, a 64-bit end position so offset + size cannot
    // wrap, and a plain entry's two sizes must agree.
    if (r.storedSize > kMaxEntrySize || r.unpackedSize > kMaxEntrySize ||
        static_cast<uint64_t>(r.offset) + r.storedSize > fileSize ||
        (r.packed == 0 && r.storedSize != r.unpackedSize))
        return Refused(error, ArchiveError::Damaged);
    in.seekg(r.offset);
    if (!in) {
        platform::TraceF("CXBitmap::LoadFromFile - WAD file seek failed at pos %d!\n", static_cast<int>(r.offset));
        return Refused(error, ArchiveError::Damaged);
    }
    // A plain entry is read straight into the result buffer. A packed one is read into `stored`
    // and unpacked into `bytes`.
    std::vector<uint8_t>& stored = r.packed == 0 ? buffers.bytes : buffers.stored;
    stored.resize(r.storedSize);
    if (!in.read(reinterpret_cast<char*>(stored.data()), static_cast<std::streamsize>(stored.size())))
        return Refused(error, ArchiveError::Damaged);
    if (r.packed == 0) return true;
    // Only Damaged is refused. A Short stream is accepted, with its missing tail left as zeros.
    if (RleUnpackChecked(stored, r.unpackedSize, buffers.bytes) == RleResult::Damaged)
        return Refused(error, ArchiveError::Damaged);
    return true;
}

std::optional<std::vector<uint8_t>> ReadArchiveEntry(const ArchiveEntryRef& ref,
                                                     ArchiveError* error) {
    // Fresh buffers on every call, unlike callers that keep an ArchiveReadBuffers across reads.
    ArchiveReadBuffers buffers;
    if (!ReadArchiveEntryInto(ref, buffers, error)) return std::nullopt;
    return std::move(buffers.bytes);
}

std::optional<std::vector<uint8_t>> LoadArchiveEntry(std::string_view path, ArchiveError* error,
                                                     const ArchiveTable& table) {
    auto ref = FindArchiveEntry(path, table);
    // A path that does not resolve reports NotFound, even for a malformed path.
    if (!ref) return Refuse(error, ArchiveError::NotFound);
    return ReadArchiveEntry(*ref, error);
}
