/*
 * Manages a Surface's pixels as one contiguous block of width×height entries, rows top-down,
 * reached through Row. Constructors and assignments keep an empty surface at 0x0 with no
 * allocation, so every bulk operation tests PixelCount first and then uses memset, memcpy or
 * memcmp on the whole block. The constructor clamps bad sizes, while Make rejects them. Lock hands
 * the same block out as raw bytes with a pitch of four bytes a pixel.
 */
#include "platform/gfx/surface.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::gfx {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // One zero side makes both zero, so IsEmpty, PixelCount and equality agree. For example, (5,
    // -3) clamps to 5x0 and then becomes 0x0.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
    if (PixelCount() == 0) return;
    pixels_.reset(new Pixel[PixelCount()]);
    Fill(fill);
}

Surface::Surface(const Surface& o)
    : width_(o.width_), height_(o.height_), key_(o.key_), refuseLocks_(o.refuseLocks_) {
    if (PixelCount() == 0) return;
    pixels_.reset(new Pixel[PixelCount()]);
    // A deep copy: the two surfaces never share pixels.
    std::memcpy(pixels_.get(), o.pixels_.get(), PixelCount() * sizeof(Pixel));
}

// The source is left 0x0 with a null block, which is a valid empty surface. Its key and lock
// setting are copied, not reset.
Surface::Surface(Surface&& o) noexcept
    : width_(std::exchange(o.width_, 0)),
      height_(std::exchange(o.height_, 0)),
      pixels_(std::move(o.pixels_)),
      key_(o.key_),
      refuseLocks_(o.refuseLocks_) {}

Surface& Surface::operator=(const Surface& o) {
    if (this == &o) return *this;
    // A picture copied over one of its size (a frame presented) keeps its
    // memory, as a vector's assignment did.
    if (o.PixelCount() != PixelCount())
        pixels_.reset(o.PixelCount() ? new Pixel[o.PixelCount()] : nullptr);
    width_ = o.width_;
    height_ = o.height_;
    key_ = o.key_;
    refuseLocks_ = o.refuseLocks_;
    // Runs after the sizes are updated, so the count is the new one and matches the block that was
    // kept or reallocated above.
    if (PixelCount() != 0)
        std::memcpy(pixels_.get(), o.pixels_.get(), PixelCount() * sizeof(Pixel));
    return *this;
}

Surface& Surface::operator=(Surface&& o) noexcept {
    width_ = std::exchange(o.width_, 0);
    height_ = std::exchange(o.height_, 0);
    pixels_ = std::move(o.pixels_);
    key_ = o.key_;
    refuseLocks_ = o.refuseLocks_;
    return *this;
}

// Colour key and lock refusal play no part in equality. Two empty surfaces compare equal without
// their null blocks being read.
bool Surface::operator==(const Surface& o) const {
    return width_ == o.width_ && height_ == o.height_ &&
           (PixelCount() == 0 ||
            std::memcmp(pixels_.get(), o.pixels_.get(), PixelCount() * sizeof(Pixel)) == 0);
}

std::optional<Surface> Surface::Make(int width, int height, Pixel fill) {
    // Limits each side to 16384, which caps the block at 1 GiB at 32 bits a pixel.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Surface(width, height, fill);
}

Pixel Surface::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
    return Row(y)[x];
}

void Surface::Set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = p;
}

void Surface::Fill(Pixel p) {
    if (PixelCount() == 0) return;
    // A zero pixel has only zero bytes, so one memset fills the whole block.
    if (p == 0) {
        std::memset(pixels_.get(), 0, PixelCount() * sizeof(Pixel));
        return;
    }
    // One row by hand, the rest copied from it.
    Pixel* first = Row(0);
    std::fill(first, first + width_, p);
    // Copies each following row from the first, so the fill is done once by hand and then by
    // whole-row memcpy.
    for (int y = 1; y < height_; ++y)
        std::memcpy(Row(y), first, static_cast<size_t>(width_) * sizeof(Pixel));
}

void Surface::FillRect(const Rect& r, Pixel p) {
    // Clipping to Bounds first keeps every Row and fill range inside the block.
    Rect c = r.Intersect(Bounds());
    for (int y = c.top; y < c.bottom; ++y) std::fill(Row(y) + c.left, Row(y) + c.right, p);
}

std::optional<LockedBits> Surface::Lock() {
    if (IsEmpty() || refuseLocks_) return std::nullopt;
    // The pitch is width×4 because rows are packed with no padding between them.
    return LockedBits{reinterpret_cast<uint8_t*>(pixels_.get()), width_, height_, width_ * 4};
}

}  // namespace platform::gfx
