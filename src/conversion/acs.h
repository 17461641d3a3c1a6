#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "patterns/patternrecord.h"

namespace qm {

constexpr std::size_t kAcsMinSize = 530;
constexpr std::size_t kAcsPaletteOffset = 16;
constexpr std::size_t kAcsPictureOffset = 18;

// Called after each of the 16 tiles with 6, 12, ... 96.
using ProgressFn = std::function<void(int percent)>;

// The .pat name for a .acs file: a final ".acs" (any case) becomes ".pat", any other
// name gets ".pat" appended; always in the input's folder.
std::filesystem::path AcsOutputPath(const std::filesystem::path& input);

// Builds the record from the bytes of a .acs file (at least 530 of them; throws
// qm::Error otherwise): the tiled picture in all four sections, header zero but
// PaletteIndex = palette byte - 1 (mod 256).
PatternRecord ConvertAcs(std::span<const std::uint8_t> acs, const ProgressFn& progress = {});

struct AcsConversion {
    std::filesystem::path output;  // the .pat written
    PatternRecord record;
    int palette;  // the palette number read from the file, for the preview
};

// Reads `input`, converts it and writes the .pat beside it (replacing an existing
// one only once the new file is complete). `progress` gets 6, 12, ... 96 as each
// tile of the first section has been written into the new file; nothing when the
// file cannot be created. Throws qm::Error naming the file; a failed conversion
// creates or replaces no file.
AcsConversion ConvertAcsFile(const std::filesystem::path& input, const ProgressFn& progress = {});

}  // namespace qm
