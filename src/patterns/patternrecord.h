#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "save/slots.h"

namespace qm {

class SaveImage;
class SaveWindow;

constexpr std::size_t kSectionBytes = 0x200;    // 32 x 32 pixels, 4 bits each
constexpr std::size_t kPixelDataBytes = 0x800;  // four sections
constexpr std::size_t kPatternHeaderBytes = 0x80;

// Record offsets of the header fields.
constexpr std::size_t kPaletteIndexOffset = 0x86F;
constexpr std::size_t kDesignKindOffset = 0x870;

// One of the three text fields of a record: 2 bytes per character, low byte first.
struct TextField {
    std::size_t offset;  // record offset of the first byte
    std::size_t bytes;
    constexpr std::size_t maxChars() const { return bytes / 2; }
};
constexpr TextField kCreatorTownField{0x823, 16};
constexpr TextField kCreatorNameField{0x839, 16};
constexpr TextField kPatternNameField{0x84D, 32};

// Where the pixel (x, y) of a section lives in a record.
struct PixelAddress {
    std::size_t offset;  // record offset of the byte
    bool highNibble;     // even x: bits 7-4; odd x: bits 3-0
};

// The tiled layout: section s, pixel (x, y) with x, y in 0..31.
// Throws std::out_of_range for coordinates outside a section.
PixelAddress PixelOffset(int section, int x, int y);

// Decodes a text field as the name editor shows it: every non-zero byte is one
// character of that code; zero bytes are skipped and do not end the text.
std::u16string DecodePatternText(std::span<const std::uint8_t> field);

// Encodes at most field.size()/2 characters, low byte first, and fills the rest of
// the field with zero bytes. Nothing is written outside `field`.
void EncodePatternText(std::u16string_view text, std::span<std::uint8_t> field);

// One 2176-byte pattern, as held in the save and in a .pat file. Bytes the program
// does not interpret are carried unchanged.
struct PatternRecord {
    std::array<std::uint8_t, kPatternRecordSize> bytes{};

    static PatternRecord FromBytes(std::span<const std::uint8_t> src);  // src.size() >= 2176

    std::span<std::uint8_t> PixelData() { return std::span(bytes).first(kPixelDataBytes); }
    std::span<const std::uint8_t> PixelData() const {
        return std::span(bytes).first(kPixelDataBytes);
    }
    std::span<std::uint8_t> PatternHeader() { return std::span(bytes).last(kPatternHeaderBytes); }
    std::span<const std::uint8_t> PatternHeader() const {
        return std::span(bytes).last(kPatternHeaderBytes);
    }

    std::uint8_t PaletteIndex() const { return bytes[kPaletteIndexOffset]; }
    void SetPaletteIndex(std::uint8_t v) { bytes[kPaletteIndexOffset] = v; }
    std::uint8_t DesignKind() const { return bytes[kDesignKindOffset]; }
    void SetDesignKind(std::uint8_t v) { bytes[kDesignKindOffset] = v; }

    std::u16string Text(const TextField& f) const;
    void SetText(const TextField& f, std::u16string_view text);
    std::u16string CreatorTown() const { return Text(kCreatorTownField); }
    std::u16string CreatorName() const { return Text(kCreatorNameField); }
    std::u16string PatternName() const { return Text(kPatternNameField); }

    int Pixel(int section, int x, int y) const;           // PixelValue 0..15
    void SetPixel(int section, int x, int y, int value);  // only that pixel's nibble changes

    bool Empty() const;  // EmptySlot
};

// A slot is empty when its PaletteIndex is 0 and its record's first byte is 0.
bool EmptySlot(std::span<const std::uint8_t> record);
bool EmptySlot(const SaveWindow& window, int slot);

// The record of a slot in the SaveWindow, and writing a whole record back.
PatternRecord ReadRecord(const SaveWindow& window, int slot);
void WriteRecord(SaveWindow& window, int slot, const PatternRecord& record);

// Designs moved between slots: every byte of the record goes, pixels, palette,
// kind, the three names and the bytes the program does not interpret. A slot
// copied onto itself or swapped with itself is left as it is.
void CopyRecord(SaveWindow& window, int from, int to);
void SwapRecords(SaveWindow& window, int a, int b);

// The same on the bytes of a whole save file (element 0 is file offset 0).
// Throws std::out_of_range when `save` is too short to hold the slots.
void CopyRecord(std::span<std::uint8_t> save, int from, int to);
void SwapRecords(std::span<std::uint8_t> save, int a, int b);

// Writes a whole record into the save being worked on: all 2176 bytes into the
// working copy at the slot's file offset, then into the window. If the working
// copy cannot be written (qm::Error), the window is left as it was.
void StoreRecord(SaveImage& save, int slot, const PatternRecord& record);

}  // namespace qm
