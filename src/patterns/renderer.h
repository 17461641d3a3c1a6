#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "patterns/palette.h"

namespace qm {

// Display colours of one 32 x 32 section, row-major: element y * 32 + x.
using SectionColours = std::array<Rgb, 32 * 32>;

// Colours of `section` (0..3) of a 2176-byte record in palette number `palette`
// (outside 1..16 every pixel is kNoColour). Pixel value v takes PaletteColour(v - 1, palette).
SectionColours RenderSectionInPalette(std::span<const std::uint8_t> record, int section,
                                      int palette);

// The same for the main window's palette selector index (see EffectivePalette).
SectionColours RenderSection(std::span<const std::uint8_t> record, int section, int selectorIndex);

}  // namespace qm
