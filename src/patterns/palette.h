#pragma once

#include <array>
#include <cstdint>

namespace qm {

using Rgb = std::uint32_t;  // 0xRRGGBB

// The colour shown where the palettes give none: pixel value 0, or a record
// whose PaletteIndex is above 15 drawn in its own palette.
inline constexpr Rgb kNoColour = 0xD4D0C8;

// The game's 16 palettes of 15 colours; row p-1 is palette number p.
extern const std::array<std::array<Rgb, 15>, 16> kPalettes;

// Colour `number` (0..14) of palette `palette` (1..16); kNoColour outside.
Rgb PaletteColour(int number, int palette);

// Palette number of a zero-based palette index: index + 1.
int PaletteNumber(int index);

// The palette number a record is drawn in, for the main window's palette
// selector index: 1..16 names that palette; 0 ("Default") and -1 (typed text
// matching no item) mean the record's own, paletteIndex + 1. The result may be
// outside 1..16 (a stored PaletteIndex above 15), which PaletteColour shows as kNoColour.
int EffectivePalette(int selectorIndex, std::uint8_t paletteIndex);

}  // namespace qm
