/*
 * Turns a GDI-style font request into a FreeType face at a pixel size, with GDI-like metrics.
 * Font::Create first looks in a cache keyed on the request. On a miss, Make maps the Windows face
 * name to a free family through FaceFor, asks fontconfig for a file through MatchFile, reads
 * design metrics from a probe face, derives the em and the cell, and opens the sized face through
 * SharedFace. Faces and fonts are each held in a weak map under its own mutex, and a ring of
 * strong references keeps recent ones alive. FontFace wraps one FT_Face and caches each
 * character's advance and rendered glyph on first use.
 */
#include "platform/gfx/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/cp1252.h"
#include "platform/gfx/fontface.h"
#include "platform/trace.h"

namespace platform::gfx {
namespace {

// Creates the FreeType library once, on the first call, through a static initialiser. If that init
// fails the library stays null for the rest of the run, and FontFace::Open then returns nothing.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// Face names are compared without regard to case under Windows-1252 rules, so "arial" matches
// "Arial".
bool SameFace(std::string_view a, std::string_view b) {
    return Cp1252CompareNoCase(a, b) == 0;
}

// What fontconfig matched: the file path, which is empty when nothing matched, and whether the
// match's own weight and slant are already bold or italic. Make uses those two flags to decide
// whether to synthesise bold or italic.
struct FileChoice {
    std::string file;
    bool isBold = false;
    bool isItalic = false;
};

// fontconfig's best file for a family and style.
FileChoice MatchFile(const std::string& family, bool bold, bool italic, bool condensed) {
    // The mutex is held for the whole call, so every fontconfig call below runs on one thread at a
    // time and the cache needs no second lock.
    static std::mutex m;
    static std::map<std::tuple<std::string, bool, bool, bool>, FileChoice> cache;
    std::lock_guard<std::mutex> lock(m);
    auto key = std::make_tuple(family, bold, italic, condensed);
    // Results are cached for each family, bold, italic and condensed combination, empty ones
    // included, so a missing family is traced once and never asked for again.
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    FileChoice choice;
    // fontconfig is initialised once, the first time any file is matched.
    static const bool started = [] {
        FcInit();
        // fontconfig keeps its configuration until told to let go.
        std::atexit([] { FcFini(); });
        return true;
    }();
    (void)started;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (condensed) FcPatternAddInteger(pat, FC_WIDTH, FC_WIDTH_CONDENSED);
    // Only scalable faces are matched, so FreeType can render them at whatever em size Make asks
    // for.
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // The config and default substitutions fill in what the pattern leaves open before matching,
    // as fontconfig requires.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            choice.file = reinterpret_cast<const char*>(file);
        int weight = 0, slant = 0;
        // Demibold or heavier counts as bold; any slant other than roman, oblique included, counts
        // as italic.
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
            choice.isBold = weight >= FC_WEIGHT_DEMIBOLD;
        if (FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch)
            choice.isItalic = slant != FC_SLANT_ROMAN;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (choice.file.empty()) TraceF("Font: no file for family %s\n", family.c_str());
    cache[key] = choice;
    return choice;
}

}  // namespace

// The product is formed in 64 bits so it cannot overflow an int, and rounding adds half the
// divisor to the magnitude before dividing. Example: MulDiv(-7, 3, 2) has p = -21, so q = (21 + 1)
// / 2 = 11, and the sign is restored to give -11: -10.5 rounds away from zero.
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t p = static_cast<int64_t>(a) * b;
    bool neg = (p < 0) != (c < 0);
    int64_t ap = p < 0 ? -p : p, ac = c < 0 ? -static_cast<int64_t>(c) : c;
    int64_t q = (ap + ac / 2) / ac;
    return static_cast<int>(neg ? -q : q);
}

// The third field is set only for the first two names, marking bitmap faces held to an 8-point
// minimum cell. The second field is set for the two heavy display names and makes Make force bold
// and ask for a condensed width. Any other name falls back to the default sans family.
FaceChoice FaceFor(std::string_view face) {
    if (SameFace(face, "MS Sans Serif") || SameFace(face, "SSerife"))
        return {"Liberation Sans", false, true};
    if (SameFace(face, "Arial")) return {"Liberation Sans", false, false};
    if (SameFace(face, "Arial Narrow")) return {"Liberation Sans Narrow", false, false};
    if (SameFace(face, "Times New Roman")) return {"Liberation Serif", false, false};
    if (SameFace(face, "Courier New")) return {"Liberation Mono", false, false};
    // An extra-condensed display face: the narrowest heavy face we have.
    if (SameFace(face, "Haettenschweiler")) return {"Liberation Sans Narrow", true, false};
    if (SameFace(face, "Arial Black") || SameFace(face, "AriBlk")) return {"DejaVu Sans", true, false};
    return {"Liberation Sans", false, false};
}

// --- FontFace ------------------------------------------------------------------

std::shared_ptr<FontFace> FontFace::Open(const std::string& file, long em26_6, bool embolden,
                                         bool oblique) {
    // Returns nothing when FreeType is unavailable, the path is empty, or the file will not open.
    // A face that opened is closed again if its size cannot be set.
    FT_Library lib = Library();
    if (!lib || file.empty()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) return nullptr;
    // At 72 dpi a size in 26.6 points equals the same number of 1/64 pixels, so em26_6 is taken as
    // pixels. It is held to at least 64, which is one pixel, and a char width of 0 means the same
    // as the height.
    if (FT_Set_Char_Size(face, 0, std::max<long>(em26_6, 64), 72, 72) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::shared_ptr<FontFace> f(new FontFace);
    // A value of -1 marks every advance as not yet measured.
    f->advances_.fill(-1);
    f->file_ = file;
    f->face_ = face;
    f->embolden_ = embolden;
    f->oblique_ = oblique;
    return f;
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

int FontFace::UnitsPerEm() const { return static_cast<FT_Face>(face_)->units_per_EM; }

// Values are in font units. A zero or missing win value falls back to FreeType's ascender;
// FreeType's descender is negative, which is why Descender negates it to keep the result positive.
int FontFace::Ascender() const {
    FT_Face f = static_cast<FT_Face>(face_);
    // Windows' cell is the OS/2 table's win ascent and descent.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)); os2 && os2->usWinAscent)
        return os2->usWinAscent;
    return f->ascender;
}

int FontFace::Descender() const {
    FT_Face f = static_cast<FT_Face>(face_);
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)); os2 && os2->usWinDescent)
        return os2->usWinDescent;
    return -f->descender;
}

// This is GDI's external leading: the hhea line gap less whatever the win cell already spends
// beyond hhea's ascender-to-descender height. hhea's descender is negative, so subtracting it adds
// its size. With a gap of 67 and a win cell 100 units taller than hhea's, 67 - 100 clamps to 0;
// with equal heights the full 67 stays. Without an hhea table the result is 0.
int FontFace::LineGap() const {
    FT_Face f = static_cast<FT_Face>(face_);
    if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA)))
        return std::max<int>(0, hhea->Line_Gap - ((Ascender() + Descender()) - (hhea->Ascender - hhea->Descender)));
    return 0;
}

// The byte is mapped from Windows-1252 to Unicode before the index lookup. Emboldening and
// slanting are applied to the slot after loading, so both the advances and the bitmaps include
// them.
bool FontFace::LoadGlyph(uint8_t ch) {
    FT_Face f = static_cast<FT_Face>(face_);
    FT_UInt index = FT_Get_Char_Index(f, Cp1252ToCodePoint(ch));
    if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (embolden_) FT_GlyphSlot_Embolden(f->glyph);
    if (oblique_) FT_GlyphSlot_Oblique(f->glyph);
    return true;
}

// A glyph that has already been rendered supplies its own advance. Otherwise the glyph is loaded
// without rendering and its 26.6 advance is rounded to whole pixels: 450 becomes (450 + 32) >> 6 =
// 7. A failed load stores 0, which is not below zero, so it is never retried.
int FontFace::AdvanceOf(uint8_t ch) {
    if (glyphs_[ch].loaded) return glyphs_[ch].advance;
    int& a = advances_[ch];
    if (a < 0) {
        // Drawing moves nothing the advance depends on.
        a = LoadGlyph(ch) ? static_cast<int>((static_cast<FT_Face>(face_)->glyph->advance.x + 32) >> 6) : 0;
    }
    return a;
}

const Glyph& FontFace::GlyphFor(uint8_t ch) {
    Glyph& g = glyphs_[ch];
    if (g.loaded) return g;
    // loaded is set before FreeType is asked, so a glyph that fails to load or render stays empty
    // with a zero advance and is never tried again. AdvanceOf then reports 0 for it as well.
    g.loaded = true;
    FT_Face f = static_cast<FT_Face>(face_);
    if (!LoadGlyph(ch)) return g;
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return g;
    FT_GlyphSlot s = f->glyph;
    g.advance = static_cast<int>((s->advance.x + 32) >> 6);
    g.left = s->bitmap_left;
    g.top = s->bitmap_top;
    g.width = static_cast<int>(s->bitmap.width);
    g.rows = static_cast<int>(s->bitmap.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
    // FreeType's rows are pitch bytes apart, and pitch need not equal the width, so each row is
    // copied on its own into a tightly packed width * rows buffer.
    for (int y = 0; y < g.rows; ++y) {
        const uint8_t* src = s->bitmap.buffer + static_cast<ptrdiff_t>(y) * s->bitmap.pitch;
        std::copy(src, src + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.width);
    }
    return g;
}

// --- Font --------------------------------------------------------------------

namespace {

// The cell of the smallest size of the old bitmap face: 8 points, 13 pixels.
constexpr int kSmallestBitmapCell = 13;

// A face is shared only when the file, the em size and both synthesis flags all match; the
// defaulted <=> gives the ordering the map needs.
struct FaceKey {
    std::string file;
    long em26_6;
    bool embolden, oblique;
    auto operator<=>(const FaceKey&) const = default;
};

// Keeps the last `N` things handed out alive, so that the next request for
// one finds it in the weak map instead of opening and measuring it again: a
// page trying one headline size after another, or building the same paper
// again, asks for the same few dozen faces many times over.
template <class T, size_t N>
class KeptAlive {
public:
    // Overwrites the oldest slot, so Keep number N + 1 releases the first object kept. With N =
    // 256, an object stays alive at least until 256 later ones have been kept, and longer if
    // anything else still holds it.
    void Keep(std::shared_ptr<T> p) {
        ring_[next_] = std::move(p);
        next_ = (next_ + 1) % N;
    }

private:
    std::array<std::shared_ptr<T>, N> ring_;
    size_t next_ = 0;
};

// The weak map finds a face only while something still holds it. An expired entry is not erased;
// it is replaced when its key is opened again. A failed Open is not recorded, so the next request
// tries again.
std::shared_ptr<FontFace> SharedFace(const FaceKey& k) {
    static std::mutex m;
    static std::map<FaceKey, std::weak_ptr<FontFace>> faces;
    static KeptAlive<FontFace, 256> kept;
    std::lock_guard<std::mutex> lock(m);
    if (auto it = faces.find(k); it != faces.end())
        if (auto f = it->second.lock()) return f;
    auto f = FontFace::Open(k.file, k.em26_6, k.embolden, k.oblique);
    if (f) {
        faces[k] = f;
        kept.Keep(f);
    }
    return f;
}

}  // namespace

Font::Font(const LogFont& lf, std::shared_ptr<FontFace> face) : lf_(lf), face_(std::move(face)) {}

const std::string& Font::File() const { return face_->File(); }

std::shared_ptr<const Font> Font::Create(const LogFont& lfIn) {
    // Pages ask for the same few fonts again and again; one object each.
    static std::mutex m;
    static std::map<std::tuple<int, int, bool, bool, std::string>, std::weak_ptr<const Font>> made;
    static KeptAlive<const Font, 256> kept;
    // The key lowercases the face name, so requests that differ only in case share one Font.
    const auto key = std::make_tuple(lfIn.height, lfIn.weight, lfIn.italic, lfIn.underline,
                                     Cp1252Lower(lfIn.face));
    {
        std::lock_guard<std::mutex> lock(m);
        if (auto it = made.find(key); it != made.end())
            if (auto f = it->second.lock()) return f;
    }
    // The lock is released while Make runs, so two threads that miss on the same key may each
    // build a font; whichever is stored last stays in the map. A null result is never cached.
    auto font = Make(lfIn);
    if (font) {
        std::lock_guard<std::mutex> lock(m);
        made[key] = font;
        kept.Keep(font);
    }
    return font;
}

std::shared_ptr<const Font> Font::Make(const LogFont& lfIn) {
    LogFont lf = lfIn;
    FaceChoice choice = FaceFor(lf.face);
    // Bold means a requested weight of 600 or more, or a face that FaceFor marks as condensed and
    // heavy.
    const bool bold = lf.weight >= 600 || choice.condensedHeavy;
    FileChoice file = MatchFile(choice.family, bold, lf.italic, choice.condensedHeavy);
    // If the mapped family has no file, fontconfig's generic sans-serif family is tried without
    // the condensed request. Only when that also fails is there no font.
    if (file.file.empty()) file = MatchFile("sans-serif", bold, lf.italic, false);
    if (file.file.empty()) return nullptr;

    // Design metrics at a nominal size decide the em for the requested cell.
    auto probe = SharedFace({file.file, 64 * 64, false, false});
    if (!probe) return nullptr;
    // The probe's size does not matter, because only its design-unit metrics are read. cellPerEm
    // is how many ems tall the win cell is.
    const double upem = probe->UnitsPerEm();
    const double asc = probe->Ascender(), desc = probe->Descender();
    const double cellPerEm = (asc + desc) / upem;

    // A height of zero means PointsToHeight(10), which is -13.
    int height = lf.height == 0 ? PointsToHeight(10) : lf.height;
    double cell, em;
    // A negative height is the em, and the cell follows from it; a positive height is the cell,
    // and the em follows from that. With a cell 1.2 em tall, -13 gives em 13 and cell round(15.6)
    // = 16, while 16 gives cell 16 and em 13.33.
    if (height < 0) {
        em = -height;
        cell = std::max(1.0, std::round(em * cellPerEm));
    } else {
        cell = height;
        em = cell / cellPerEm;
    }
    // Faces marked as old bitmap faces never get a cell below 13 pixels, and the em is derived
    // again from the raised cell.
    if (choice.smallestEight && cell < kSmallestBitmapCell) {
        cell = kSmallestBitmapCell;
        em = cell / cellPerEm;
    }

    // Bold or italic is synthesised only when the matched file does not already have it, so a real
    // bold file is not emboldened a second time.
    auto face = SharedFace({file.file, std::lround(em * 64), bold && !file.isBold,
                            lf.italic && !file.isItalic});
    if (!face) return nullptr;
    auto font = std::make_shared<Font>(lf, face);
    TextMetrics& m = font->metrics_;
    m.height = static_cast<int>(cell);
    // Ascent takes the win ascent's share of the cell and descent takes the rest, so the two
    // always add up to height exactly.
    m.ascent = static_cast<int>(std::lround(cell * asc / (asc + desc)));
    m.descent = m.height - m.ascent;
    // Internal leading is how far the cell exceeds the rounded em and is never negative; external
    // leading is the line gap scaled from font units to this em.
    m.internalLeading = std::max(0, m.height - static_cast<int>(std::lround(em)));
    m.externalLeading = static_cast<int>(std::lround(em * probe->LineGap() / upem));
    // The average width is the rounded mean of the 26 lowercase advances; the widest is taken over
    // every character from space to 255. Measuring loads each of those glyphs once without
    // rendering and leaves their advances cached in the face.
    int total = 0, widest = 0, count = 0;
    for (int c = 'a'; c <= 'z'; ++c) {
        total += face->AdvanceOf(static_cast<uint8_t>(c));
        ++count;
    }
    for (int c = 32; c < 256; ++c) widest = std::max(widest, face->AdvanceOf(static_cast<uint8_t>(c)));
    m.aveCharWidth = count ? (total + count / 2) / count : 0;
    m.maxCharWidth = widest;
    return font;
}

std::shared_ptr<const Font> Font::Create(std::string_view face, int height, int weight, bool italic,
                                         bool underline) {
    LogFont lf;
    lf.face = std::string(face);
    lf.height = height;
    lf.weight = weight;
    lf.italic = italic;
    lf.underline = underline;
    return Create(lf);
}

std::shared_ptr<const Font> Font::CreatePoint(int tenths, std::string_view face) {
    // Converts tenths of a point to a negative em height at 96 pixels per inch: 100 tenths gives
    // -MulDiv(100, 96, 720) = -(9960 / 720) = -13.
    return Create(face, -MulDiv(tenths, kLogPixelsY, 720));
}

int Font::Advance(uint8_t ch) const { return face_->AdvanceOf(ch); }

// Works from the rendered glyph, rendering it first if needed. With left 1, width 8 and advance 7,
// the ink ends at column 9, which is 2 past the advance.
int Font::InkOverhang(uint8_t ch) const {
    const Glyph& g = face_->GlyphFor(ch);
    return std::max(0, g.left + g.width - g.advance);
}

// rows - top is the number of bitmap rows below the baseline, so a comma with top 2 and rows 5
// reaches 3 rows down. Every character in the text is rendered, and an empty text gives 0.
int Font::InkDepth(std::string_view text) const {
    int depth = 0;
    for (char c : text) {
        const Glyph& g = face_->GlyphFor(static_cast<uint8_t>(c));
        depth = std::max(depth, g.rows - g.top);
    }
    return depth;
}

// A plain sum of the per-character advances, with no kerning or overhang added; an empty text
// measures 0.
int Font::Measure(std::string_view text) const {
    int w = 0;
    for (char c : text) w += Advance(static_cast<uint8_t>(c));
    return w;
}

}  // namespace platform::gfx
