#include "ui/xbitmap.h"

#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/bytes.h"
#include "platform/gfx/bmp.h"
#include "platform/trace.h"

namespace {

// Each failing path is reported once, so a page that draws without its
// picture does not flood the trace.
void ReportOnce(const char* fmt, std::string_view path) {
    static std::set<std::string> seen;
    if (seen.insert(std::string(path)).second) platform::TraceF(fmt, std::string(path).c_str());
}

// The pictures decoded last, by their file's bytes, up to a budget of
// pixels. A page loads its background when made and again when its
// description names it, a page opened again loads the same pictures, and the
// processing page made for each day of a press makes its buttons again:
// decoding and converting them was most of such an opening. The same bytes
// give the same surface, so only the bytes are compared; tiny pictures
// decode quickly and are not kept.
struct DecodedPicture {
    std::vector<uint8_t> file;
    std::shared_ptr<const platform::gfx::Surface> surface;
};
constexpr int64_t kKeptPixels = 4 * 1024 * 1024;
constexpr int kKeptFromPixels = 64 * 64;

std::list<DecodedPicture>& KeptPictures() {
    static std::list<DecodedPicture> kept;
    return kept;
}

std::shared_ptr<const platform::gfx::Surface> FindKeptPicture(const std::vector<uint8_t>& file) {
    auto& kept = KeptPictures();
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (it->file == file) {
            kept.splice(kept.begin(), kept, it);  // the most recent first
            return kept.front().surface;
        }
    return nullptr;
}

int64_t& KeptPixelCount() {
    static int64_t pixels = 0;
    return pixels;
}

int64_t PixelsOf(const platform::gfx::Surface& s) { return int64_t(s.Width()) * s.Height(); }

void KeepPicture(const std::vector<uint8_t>& file,
                 std::shared_ptr<const platform::gfx::Surface> surface) {
    if (PixelsOf(*surface) < kKeptFromPixels || PixelsOf(*surface) > kKeptPixels / 4) return;
    auto& kept = KeptPictures();
    KeptPixelCount() += PixelsOf(*surface);
    kept.push_front({file, std::move(surface)});
    while (KeptPixelCount() > kKeptPixels) {
        KeptPixelCount() -= PixelsOf(*kept.back().surface);
        kept.pop_back();
    }
}

const platform::gfx::Surface& NoPicture() {
    static const platform::gfx::Surface none;
    return none;
}

// The entry's whole bytes into `buffers.bytes`, checked as a bitmap file;
// false (with a trace line) when it cannot be read.
bool ReadBitmapEntry(std::string_view path, const ArchiveTable& table,
                     ArchiveReadBuffers& buffers) {
    const char* kMissing = "CXBitmap::LoadFromFile - file %s does not exist in any WAD index\n";
    size_t first = path.find('\\');
    size_t second = first == std::string_view::npos ? first : path.find('\\', first + 1);
    if (second == std::string_view::npos) {
        ReportOnce(kMissing, path);
        return false;
    }
    std::string_view archive = path.substr(first + 1, second - first - 1);
    std::string_view entry = path.substr(second + 1);
    int k = 0;
    while (k < kArchiveCount && archive != kArchiveNames[k]) ++k;  // names compare with their case
    if (k == kArchiveCount || table.indexes[k].count == 0) {
        ReportOnce(kMissing, path);
        return false;
    }
    ArchiveEntryRef ref;
    for (int i = 0; i < table.indexes[k].count; ++i) {
        ArchiveRecord r = table.indexes[k].Record(i);
        if (r.name == entry) {
            ref.archive = k;
            ref.record = r;
            break;
        }
    }
    if (ref.archive < 0) {
        ReportOnce(kMissing, path);
        return false;
    }
    ref.dataPath = std::string(path.substr(0, second)) + ".wad";
    ArchiveError err = ArchiveError::None;
    if (!ReadArchiveEntryInto(ref, buffers, &err)) {
        ReportOnce("CXBitmap::LoadFromFile - WAD file %s does not exist!\n", ref.dataPath);
        return false;
    }
    const std::vector<uint8_t>& bytes = buffers.bytes;
    // The entry's own size bounds everything; a header that claims more, or
    // rows that start outside, is refused rather than read past.
    if (bytes.size() < 14 || bytes[0] != 'B' || bytes[1] != 'M') {
        ReportOnce("CXBitmap::LoadFromFile - %s is not a bitmap\n", path);
        return false;
    }
    const uint32_t fileSize = platform::LoadU32(bytes.data() + 2);
    const uint32_t bitsOffset = platform::LoadU32(bytes.data() + 10);
    if (fileSize > bytes.size() || bitsOffset < 14 || bitsOffset >= bytes.size()) {
        ReportOnce("CXBitmap::LoadFromFile - %s is damaged\n", path);
        return false;
    }
    return true;
}

}  // namespace

int CXBitmap::LoadFromFile(std::string_view path, std::vector<uint8_t>& dib, uint32_t& bitsOffset,
                           const ArchiveTable& table) {
    ArchiveReadBuffers buffers;
    if (!ReadBitmapEntry(path, table, buffers)) return 1;
    bitsOffset = platform::LoadU32(buffers.bytes.data() + 10);
    dib.assign(buffers.bytes.begin() + 14, buffers.bytes.end());
    return 0;
}

bool CXBitmap::Load(std::string_view path, const ArchiveTable& table) {
    m_Surface.reset();
    // Pages load their backgrounds at every opening: each read fills the
    // same memory.
    static ArchiveReadBuffers buffers;
    if (!ReadBitmapEntry(path, table, buffers)) {
        ReportOnce("failed to load %s\n", path);
        return false;
    }
    std::vector<uint8_t>& file = buffers.bytes;
    // The header the shared reader checks the rows against: the entry's
    // true size, no reserved words.
    platform::StoreU32(file.data() + 2, static_cast<uint32_t>(file.size()));
    platform::StoreU32(file.data() + 6, 0);
    if (auto kept = FindKeptPicture(file)) {
        m_Surface = std::move(kept);
        return true;
    }
    platform::gfx::BmpError why = platform::gfx::BmpError::None;
    auto b = platform::gfx::DecodeBmp8(file, platform::gfx::PixelStart::FromHeader, &why);
    if (!b) {
        ReportOnce("failed to load %s\n", path);
        return false;
    }
    m_Surface = std::make_shared<const platform::gfx::Surface>(platform::gfx::ToSurface(*b));
    KeepPicture(file, m_Surface);
    return true;
}

const platform::gfx::Surface& CXBitmap::GetSurface() const {
    return m_Surface ? *m_Surface : NoPicture();
}

void CXBitmap::SetSurface(platform::gfx::Surface s) {
    m_Surface = std::make_shared<const platform::gfx::Surface>(std::move(s));
}

void CXBitmap::Draw(platform::gfx::Canvas& dc, int x, int y) const {
    if (IsLoaded()) dc.BitBlt(x, y, GetWidth(), GetHeight(), *m_Surface, 0, 0);
}

void CXBitmap::DrawTransparent(platform::gfx::Canvas& dc, int x, int y, platform::gfx::ColourRef key) const {
    if (IsLoaded()) dc.KeyedBlt(x, y, *m_Surface, m_Surface->Bounds(), key);
}
