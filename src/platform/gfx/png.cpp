/*
 * Converts between a Surface and PNG data with libpng. WritePng packs each pixel into a reused
 * 3-byte RGB row and has libpng encode into a byte vector through AppendBytes; only the finished
 * vector goes to WriteFileAtomic. ReadPng streams from an open FILE and has libpng turn any input
 * into 8-bit RGB before it unpacks the rows into a new Surface. Both install OnError, which
 * longjmps back to each function's setjmp point, so a libpng failure becomes a false or empty
 * result after the libpng structs are destroyed; OnWarning discards warnings.
 */
#include "platform/gfx/png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/files.h"

namespace platform::gfx {
namespace {
// Deleter for the unique_ptr in ReadPng, so the FILE is closed on every return, including the
// returns after a longjmp lands at setjmp.
struct FileCloser {
    void operator()(FILE* f) const { if (f) std::fclose(f); }
};
// Failures come back as results; libpng prints nothing.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}
// The io pointer is the vector that WritePng registered, so each chunk libpng emits is appended in
// order; no flush callback is needed because nothing is held outside the vector.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
}  // namespace

bool WritePng(const Surface& s, const std::filesystem::path& file, std::optional<Pixel> transparent) {
    // The PNG format has no zero-sized image, so an empty surface fails before any libpng or file
    // work.
    if (s.IsEmpty()) return false;
    // The picture is made in memory and written whole, so that a write that
    // fails (a full disc, a file-size limit) leaves no part of a file behind.
    std::error_code ec;
    // A bare file name has no parent and is not checked. The error_code overload keeps
    // is_directory from throwing and reports an unreadable parent as not a directory.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) return false;
    std::vector<uint8_t> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Allocated before setjmp so a longjmp never skips its construction; 3 bytes a pixel, so width
    // 100 gives 300 bytes.
    std::vector<uint8_t> row(static_cast<size_t>(s.Width()) * 3);
    // OnError longjmps here. Both structs are freed, and the half-encoded bytes are dropped
    // without touching the disc.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, AppendBytes, nullptr);
    // Bit depth 8, RGB and no alpha channel: any transparency comes only from the tRNS key below.
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.Width()), static_cast<png_uint_32>(s.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (transparent) {
        png_color_16 key{};
        key.red = static_cast<png_uint_16>(PixelR(*transparent));
        key.green = static_cast<png_uint_16>(PixelG(*transparent));
        key.blue = static_cast<png_uint_16>(PixelB(*transparent));
        // For an RGB image, tRNS holds one colour key and no alpha table, hence the null array and
        // zero count. Readers treat pixels exactly equal to the key as transparent.
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    for (int y = 0; y < s.Height(); ++y) {
        const Pixel* p = s.Row(y);
        for (int x = 0; x < s.Width(); ++x) {
            // Pixel 0x00336699 becomes the bytes 0x33, 0x66, 0x99.
            row[x * 3] = static_cast<uint8_t>(PixelR(p[x]));
            row[x * 3 + 1] = static_cast<uint8_t>(PixelG(p[x]));
            row[x * 3 + 2] = static_cast<uint8_t>(PixelB(p[x]));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return WriteFileAtomic(file, bytes);
}

std::optional<Surface> ReadPng(const std::filesystem::path& file) {
    // Opened before the libpng structs, so a missing file costs no libpng setup.
    std::unique_ptr<FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
    if (!f) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    std::optional<Surface> out;
    std::vector<uint8_t> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    // Palette and low-bit grey images expand to 8 bits, 16-bit samples drop to 8, any alpha is
    // removed and grey becomes RGB. read_update_info then reports the row layout after these
    // changes.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    out = Surface::Make(w, h);
    // Make rejects sizes that are zero or beyond kMaxSide. The row-size check confirms exactly 3
    // bytes a pixel before rows are read into a buffer of that size.
    if (!out || png_get_rowbytes(png, info) != static_cast<size_t>(w) * 3) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    row.resize(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        png_read_row(png, row.data(), nullptr);
        Pixel* p = out->Row(y);
        // Each RGB triple is repacked into one pixel; for example, bytes 0x33, 0x66, 0x99 give
        // 0x00336699.
        for (int x = 0; x < w; ++x) p[x] = MakePixel(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

}  // namespace platform::gfx
