/*
 * Loads an archived bitmap in one call by looking the path up, reading the entry within its
 * checked bounds and decoding it with the platform BMP reader. A decoder refusal is reported to
 * the caller as ArchiveError::Damaged, while `bmpError` keeps the reader's own reason.
 */
#include "shell/archive/archive_bitmap.h"

using namespace platform::gfx;

std::optional<Bitmap8> LoadArchivedBitmap8(std::string_view path, PixelStart start, ArchiveError* error,
                                           BmpError* bmpError, const ArchiveTable& table) {
    // Reset first, so a lookup failure leaves None rather than an earlier caller's value.
    if (bmpError) *bmpError = BmpError::None;
    auto ref = FindArchiveEntry(path, table);
    if (!ref) {
        if (error) *error = ArchiveError::NotFound;
        return std::nullopt;
    }
    return LoadArchivedBitmap8(*ref, start, error, bmpError);
}

std::optional<Bitmap8> LoadArchivedBitmap8(const ArchiveEntryRef& entry, PixelStart start, ArchiveError* error,
                                           BmpError* bmpError) {
    if (bmpError) *bmpError = BmpError::None;
    auto bytes = ReadArchiveEntry(entry, error);
    if (!bytes) return std::nullopt;
    auto b = DecodeBmp8(*bytes, start, bmpError);
    // A refused bitmap turns the archive error into Damaged, even though reading succeeded.
    if (!b && error) *error = ArchiveError::Damaged;
    return b;
}

std::optional<ArchivedPicture> LoadArchivedPicture(const ArchiveEntryRef& entry, ArchiveError* error,
                                                   BmpError* bmpError) {
    if (bmpError) *bmpError = BmpError::None;
    auto bytes = ReadArchiveEntry(entry, error);
    if (!bytes) return std::nullopt;
    auto refuse = [&] {
        if (error) *error = ArchiveError::Damaged;
        return std::nullopt;
    };
    // Only a bit count of exactly 8 takes the palette path. Every other depth goes to the 24-bit
    // decoder, which does its own refusing.
    if (BmpBitCount(*bytes) == 8) {
        auto b = DecodeBmp8(*bytes, PixelStart::AfterPalette, bmpError);
        if (!b) return refuse();
        return ArchivedPicture(std::move(*b));
    }
    auto b = DecodeBmp24(*bytes, bmpError);
    if (!b) return refuse();
    return ArchivedPicture(std::move(*b));
}

std::optional<Surface> LoadArchivedSurface(std::string_view path, ArchiveError* error, const ArchiveTable& table) {
    // The BMP reader's reason is discarded here; only the archive error reaches the caller.
    auto b = LoadArchivedBitmap8(path, PixelStart::AfterPalette, error, nullptr, table);
    if (!b) return std::nullopt;
    return ToSurface(*b);
}
