#pragma once

// Pictures as the core takes them (already decoded by the caller), and the
// plain pixel work on them: cropping, reduction by area averaging, and the
// pattern drawn as a picture.

#include <cstdint>
#include <span>
#include <vector>

namespace qm {

// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

// Alpha below this counts as transparent.
inline constexpr int kOpaqueAlpha = 128;

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;  // row-major, width * height

    RgbaPicture() = default;
    RgbaPicture(int w, int h, Argb fill = 0);
    Argb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Argb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The largest centred square of the picture.
RgbaPicture CropToSquare(const RgbaPicture& picture);

// The picture resampled to side x side pixels: each new pixel is the average of
// the area of the picture it covers (fractions of pixels at its edges weighted by
// their share). Colours are averaged weighted by alpha, so the colour of fully
// transparent pixels does not bleed into their neighbours. A picture made of
// uniform k x k blocks reduced by the factor k comes out exactly.
RgbaPicture ReduceByAreaAverage(const RgbaPicture& picture, int side);

// The same for the square [left, left + size) x [top, top + size), given in units
// of 1/unit of a pixel, which may reach past the picture's edges: what lies
// outside counts as transparent.
RgbaPicture ReduceSquareByAreaAverage(const RgbaPicture& picture, std::int64_t left,
                                      std::int64_t top, std::int64_t size, int unit, int side);

// True for a square picture of 64·k pixels (k >= 1) whose k x k blocks are each
// of one colour: an enlarged drawing of a four-section pattern.
bool IsPatternGrid(const RgbaPicture& picture);

// The four sections of a record side by side (0 top left, 1 top right, 2 bottom
// left, 3 bottom right), each pattern pixel scale x scale picture pixels, in
// palette number `palette` (outside 1..16 every colour is the "no colour" grey).
// With `zeroTransparent`, pixel value 0 is drawn fully transparent.
RgbaPicture RenderPatternPicture(std::span<const std::uint8_t> record, int palette, int scale,
                                 bool zeroTransparent);

}  // namespace qm
