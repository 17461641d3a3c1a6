#pragma once

// A picture turned into a pattern: every pixel the palette colour nearest to it
// by CIEDE2000, optionally with error diffusion.

#include <array>
#include <cstdint>

#include "patterns/patternrecord.h"
#include "pictures/picture.h"

namespace qm {

enum class Dithering {
    None,
    // Floyd-Steinberg, serpentine; the error is carried in CIELAB.
    FloydSteinberg,
};

// Where a quantised picture goes: 32 x 32 into all four sections, or 64 x 64
// holding the four sections 2 x 2 (0 top left, 1 top right, 2 bottom left, 3
// bottom right).
enum class PictureLayout { AllSections, Grid };

struct Quantised {
    int palette = 0;  // palette number 1..16
    // PixelValue per pixel: values[section][y * 32 + x]; 0 where transparent.
    std::array<std::array<std::uint8_t, 32 * 32>, 4> values{};
    double totalError = 0;  // sum of CIEDE2000 over the opaque pixels
    int opaquePixels = 0;
    // Mean CIEDE2000 between each opaque pixel's colour and its palette colour; 0
    // for a picture without opaque pixels.
    double meanError() const { return opaquePixels ? totalError / opaquePixels : 0.0; }
};

// The layout a picture of this size takes: 32 x 32 is all sections, 64 x 64 the
// grid. Throws std::invalid_argument for any other size.
PictureLayout LayoutOf(const RgbaPicture& picture);

// The picture (32 x 32 or 64 x 64, see LayoutOf) in palette number `palette`
// (1..16). Pixels with alpha below 128 become PixelValue 0.
Quantised QuantisePicture(const RgbaPicture& picture, int palette, Dithering dithering);

// The picture in each of the 16 palettes; element p-1 is palette p.
std::array<Quantised, 16> QuantiseInAllPalettes(const RgbaPicture& picture, Dithering dithering);

// The palette of least total error. Equal totals go to `preferred` (a palette
// number, or 0 for none) and otherwise to the lowest palette number.
int BestPalette(const std::array<Quantised, 16>& results, int preferred = 0);

// Automatic palette: the best of all 16 results.
Quantised QuantiseAutomatic(const RgbaPicture& picture, Dithering dithering, int preferred = 0);

// Writes the pixel values and PaletteIndex (palette - 1) into the record; every
// other byte stays.
void ApplyQuantised(PatternRecord& record, const Quantised& result);

}  // namespace qm
