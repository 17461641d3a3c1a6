/*
 * Turns one section of a packed pattern record into display colours. RenderSection resolves the
 * palette selector against the record's own palette index and hands over to
 * RenderSectionInPalette, which unpacks the tiles into a row-major image.
 */
#include "patterns/renderer.h"

#include <stdexcept>
#include <string>

#include "patterns/patternrecord.h"

namespace qm {

SectionColours RenderSectionInPalette(std::span<const std::uint8_t> record, int section,
                                      int palette) {
    if (section < 0 || section > 3)
        throw std::out_of_range("RenderSection: no section " + std::to_string(section));
    // A full record holds all four sections, so the unchecked pointer walk below stays inside it.
    if (record.size() < kPatternRecordSize)
        throw std::invalid_argument("RenderSection: " + std::to_string(record.size()) +
                                    " bytes are not a pattern record");

    // One lookup per pixel value; value 0 names no colour.
    std::array<Rgb, 16> colourOf{};
    // Value 0 asks for colour -1, which PaletteColour answers with kNoColour; value 15 asks for
    // colour 14, the last of a palette.
    for (int v = 0; v < 16; ++v)
        colourOf[static_cast<std::size_t>(v)] = PaletteColour(v - 1, palette);

    // Walk the section's bytes in storage order: 16 tiles of 8 rows of 4 bytes.
    SectionColours out;
    const std::uint8_t* src = record.data() + static_cast<std::size_t>(section) * kSectionBytes;
    for (std::size_t tile = 0; tile < 16; ++tile) {
        const std::size_t x0 = (tile % 4) * 8;
        const std::size_t y0 = (tile / 4) * 8;
        for (std::size_t row = 0; row < 8; ++row) {
            // Tile 5 starts at (8, 8), so its row 2 starts at element 10 * 32 + 8 = 328.
            Rgb* dst = out.data() + (y0 + row) * 32 + x0;
            for (std::size_t i = 0; i < 4; ++i) {
                const std::uint8_t b = *src++;
                // The high nibble is the left pixel of the pair, as in PixelOffset.
                dst[2 * i] = colourOf[b >> 4];
                dst[2 * i + 1] = colourOf[b & 0x0F];
            }
        }
    }
    return out;
}

SectionColours RenderSection(std::span<const std::uint8_t> record, int section, int selectorIndex) {
    // Needed here as well, because the palette index is read before the called function makes its
    // own check.
    if (record.size() < kPatternRecordSize)
        throw std::invalid_argument("RenderSection: " + std::to_string(record.size()) +
                                    " bytes are not a pattern record");
    return RenderSectionInPalette(record, section,
                                  EffectivePalette(selectorIndex, record[kPaletteIndexOffset]));
}

}  // namespace qm
