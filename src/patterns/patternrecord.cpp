/*
 * Packs and unpacks 2176-byte pattern records and moves them between slots. Pixel access goes
 * through PixelOffset, which turns section coordinates into a byte and a nibble, while text access
 * goes through FieldBytes, which bounds the field before the bytes are decoded or encoded. Slot
 * operations locate a record with PatternOffset and then work on a window, on the bytes of a whole
 * save, or on both the working copy and its window. The copy and swap templates serve the first
 * two through the RecordIn overloads.
 */
#include "patterns/patternrecord.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "save/saveimage.h"
#include "save/savewindow.h"

namespace qm {

namespace {

std::span<const std::uint8_t> FieldBytes(std::span<const std::uint8_t> record, const TextField& f) {
    // Comparing bytes with the space left, rather than adding offset and bytes, keeps a huge value
    // from wrapping round and passing. The first test must come first, because it keeps the
    // subtraction from going below zero.
    if (f.offset > record.size() || f.bytes > record.size() - f.offset)
        throw std::out_of_range("text field at " + std::to_string(f.offset) +
                                " lies outside the record");
    return record.subspan(f.offset, f.bytes);
}

std::span<std::uint8_t> FieldBytes(std::span<std::uint8_t> record, const TextField& f) {
    if (f.offset > record.size() || f.bytes > record.size() - f.offset)
        throw std::out_of_range("text field at " + std::to_string(f.offset) +
                                " lies outside the record");
    return record.subspan(f.offset, f.bytes);
}

}  // namespace

PixelAddress PixelOffset(int section, int x, int y) {
    if (section < 0 || section > 3 || x < 0 || x > 31 || y < 0 || y > 31)
        throw std::out_of_range("PixelOffset: no pixel (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") in section " + std::to_string(section));
    // Tiles are 8 x 8 pixels, four to a row, and take 32 bytes each. For section 1, pixel (13,
    // 10), the tile is 1 * 4 + 1 = 5 and the offset is 512 + 160 + 2 * 4 + 2 = 682; x is odd, so
    // the pixel is the low nibble.
    const std::size_t tile = static_cast<std::size_t>((y / 8) * 4 + x / 8);
    const std::size_t offset = static_cast<std::size_t>(section) * kSectionBytes + tile * 32 +
                               static_cast<std::size_t>((y % 8) * 4 + (x % 8) / 2);
    return {offset, x % 2 == 0};
}

std::u16string DecodePatternText(std::span<const std::uint8_t> field) {
    std::u16string text;
    // Goes byte by byte, not by pairs: a character stored as 41 00 yields one 'A', since its zero
    // high byte drops out.
    for (std::uint8_t b : field)
        if (b != 0)
            text.push_back(static_cast<char16_t>(b));
    return text;
}

void EncodePatternText(std::u16string_view text, std::span<std::uint8_t> field) {
    // Clearing first removes the tail of a longer earlier text. Writing "Ab" to a 16-byte field
    // leaves 41 00 62 00 and twelve zero bytes.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    // Longer text is cut without an error. Rounding down means an odd last byte of a field stays
    // zero.
    const std::size_t n = std::min(text.size(), field.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        field[2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
        field[2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

PatternRecord PatternRecord::FromBytes(std::span<const std::uint8_t> src) {
    // Only a short source is refused; bytes past the first 2176 are ignored.
    if (src.size() < kPatternRecordSize)
        throw std::invalid_argument("PatternRecord::FromBytes: " + std::to_string(src.size()) +
                                    " bytes, a record needs " + std::to_string(kPatternRecordSize));
    PatternRecord r;
    std::copy_n(src.begin(), kPatternRecordSize, r.bytes.begin());
    return r;
}

std::u16string PatternRecord::Text(const TextField& f) const {
    return DecodePatternText(FieldBytes(std::span<const std::uint8_t>(bytes), f));
}

void PatternRecord::SetText(const TextField& f, std::u16string_view text) {
    EncodePatternText(text, FieldBytes(std::span<std::uint8_t>(bytes), f));
}

int PatternRecord::Pixel(int section, int x, int y) const {
    const PixelAddress a = PixelOffset(section, x, y);
    const std::uint8_t b = bytes[a.offset];
    return a.highNibble ? b >> 4 : b & 0x0F;
}

void PatternRecord::SetPixel(int section, int x, int y, int value) {
    // Checked before the byte is touched, because a larger value would spill into the neighbouring
    // pixel's nibble.
    if (value < 0 || value > 15)
        throw std::out_of_range("SetPixel: pixel value " + std::to_string(value) + " is not 0..15");
    const PixelAddress a = PixelOffset(section, x, y);
    std::uint8_t& b = bytes[a.offset];
    // The mask keeps the other pixel of the pair: storing 3 in the high nibble of 0xA5 gives 0x35.
    b = a.highNibble ? static_cast<std::uint8_t>((b & 0x0F) | value << 4)
                     : static_cast<std::uint8_t>((b & 0xF0) | value);
}

bool PatternRecord::Empty() const {
    return EmptySlot(bytes);
}

bool EmptySlot(std::span<const std::uint8_t> record) {
    // The palette index is the furthest byte read, so this asks only that the span reaches it, not
    // that it holds a full record.
    if (record.size() <= kPaletteIndexOffset)
        throw std::invalid_argument("EmptySlot: " + std::to_string(record.size()) +
                                    " bytes are not a pattern record");
    return record[kPaletteIndexOffset] == 0 && record[0] == 0;
}

// Reads the two deciding bytes straight from the window, which spares copying a whole record for
// each slot tested.
bool EmptySlot(const SaveWindow& window, int slot) {
    const std::uint32_t offset = PatternOffset(slot);
    return window.at(offset + kPaletteIndexOffset) == 0 && window.at(offset) == 0;
}

PatternRecord ReadRecord(const SaveWindow& window, int slot) {
    return PatternRecord::FromBytes(window.bytes(PatternOffset(slot), kPatternRecordSize));
}

void WriteRecord(SaveWindow& window, int slot, const PatternRecord& record) {
    const auto dst = window.bytes(PatternOffset(slot), kPatternRecordSize);
    std::copy(record.bytes.begin(), record.bytes.end(), dst.begin());
}

namespace {

std::span<std::uint8_t> RecordIn(SaveWindow& window, int slot) {
    return window.bytes(PatternOffset(slot), kPatternRecordSize);
}

// The end of the record is compared with the size, so a save cut off in the middle of the slot is
// refused too.
std::span<std::uint8_t> RecordIn(std::span<std::uint8_t> save, int slot) {
    const std::uint32_t offset = PatternOffset(slot);
    if (save.size() < std::size_t{offset} + kPatternRecordSize)
        throw std::out_of_range("a save of " + std::to_string(save.size()) +
                                " bytes does not hold slot " + std::to_string(slot));
    return save.subspan(offset, kPatternRecordSize);
}

// Two slots' records never overlap; one slot's is left alone (std::copy and
// std::swap_ranges are not for a range onto itself).
template <typename Save>
void CopyIn(Save&& save, int from, int to) {
    // Both slots are resolved before a byte moves, so a save too short for either one is left
    // unchanged. This check also runs when the two slots are the same.
    const std::span<std::uint8_t> src = RecordIn(save, from), dst = RecordIn(save, to);
    if (from != to)
        std::copy(src.begin(), src.end(), dst.begin());
}

template <typename Save>
void SwapIn(Save&& save, int a, int b) {
    const std::span<std::uint8_t> first = RecordIn(save, a), second = RecordIn(save, b);
    if (a != b)
        std::swap_ranges(first.begin(), first.end(), second.begin());
}

}  // namespace

void CopyRecord(SaveWindow& window, int from, int to) {
    CopyIn(window, from, to);
}

void SwapRecords(SaveWindow& window, int a, int b) {
    SwapIn(window, a, b);
}

void CopyRecord(std::span<std::uint8_t> save, int from, int to) {
    CopyIn(save, from, to);
}

void SwapRecords(std::span<std::uint8_t> save, int a, int b) {
    SwapIn(save, a, b);
}

void StoreRecord(SaveImage& save, int slot, const PatternRecord& record) {
    const std::uint32_t offset = PatternOffset(slot);
    // The file first: a failed write must not leave the window ahead of it.
    save.workingCopy().writeAt(offset, record.bytes);
    WriteRecord(save.window(), slot, record);
}

}  // namespace qm
