#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm {

class SaveWindow;
class WorkingCopy;

constexpr int kLetterSlotCount = 40;
constexpr std::size_t kLetterRecordSize = 912;  // 0x390

struct LetterSlot {
    int index;
    std::uint32_t offset;  // file offset of the record
    char labelText[8];     // "P1-1" ... "P4-10"
    // A bounded scan rather than strlen: GCC's -Wstringop-overread misfires on
    // strlen over the constant table once a loop over it is unrolled.
    constexpr std::string_view label() const {
        std::size_t n = 0;
        while (n < sizeof labelText && labelText[n] != '\0')
            ++n;
        return std::string_view(labelText, n);
    }
};

namespace detail {
constexpr std::array<LetterSlot, kLetterSlotCount> BuildLetterSlotTable() {
    std::array<LetterSlot, kLetterSlotCount> t{};
    for (int i = 0; i < kLetterSlotCount; ++i) {
        const int p = i / 10 + 1, k = i % 10 + 1;
        LetterSlot s{
            i, static_cast<std::uint32_t>(0x586E + 0x86C0 * (p - 1) + 0x390 * (k - 1)), {}};
        std::size_t n = 0;
        s.labelText[n++] = 'P';
        s.labelText[n++] = static_cast<char>('0' + p);
        s.labelText[n++] = '-';
        if (k >= 10)
            s.labelText[n++] = '1';
        s.labelText[n++] = static_cast<char>('0' + k % 10);
        s.labelText[n] = '\0';
        t[i] = s;
    }
    return t;
}
}  // namespace detail

// The 40 letters, "P1-1" ... "P4-10", in table order.
inline constexpr std::array<LetterSlot, kLetterSlotCount> LetterSlotTable =
    detail::BuildLetterSlotTable();

// Record offsets of a letter's fields.
namespace letter {
constexpr std::size_t kHeader = 0x000, kHeaderUnits = 33;
constexpr std::size_t kBody = 0x042, kBodyUnits = 193, kBodyShownUnits = 190;
constexpr std::size_t kFooter = 0x1C4, kFooterUnits = 33;
constexpr std::size_t kNamePosition = 0x206;
constexpr std::size_t kPaperStyle = 0x207;
constexpr std::size_t kPresent = 0x20A;
constexpr std::size_t kName = 0x224, kNameUnits = 9, kNameShownUnits = 8;
}  // namespace letter

using LetterRecord = std::array<std::uint8_t, kLetterRecordSize>;

// A letter's seven texts as the letter editor shows and takes them.
struct LetterTexts {
    std::u16string header;
    std::u16string body;  // line breaks as CR LF
    std::u16string footer;
    std::u16string name;
    std::u16string namePosition;  // decimal
    std::u16string paperStyle;    // decimal, at least two digits (all three from 100)
    std::u16string present;       // four upper-case hex digits

    bool operator==(const LetterTexts&) const = default;
};

// Decimal and hexadecimal conversion of the editor's number texts. Throw
// qm::InvalidNumber ("'<text>' is not a valid integer value") for anything else,
// an empty text included.
// Decimal: an optional '+' or '-', then ASCII digits only. Hexadecimal: an optional
// "$", "0x" or "0X", then hex digits of either case, no sign. Neither allows spaces
// anywhere; values must fit in a long long.
long long ParseDecimalText(std::u16string_view text);
long long ParseHexText(std::u16string_view text);

LetterTexts DecodeLetter(std::span<const std::uint8_t> record);  // record.size() >= 912

// Text fields that a store leaves as they are stored. Reading a text keeps only the
// low byte of each unit and skips zero units, so writing an unedited text back
// could change units the player never touched.
struct KeptLetterFields {
    bool header = false, body = false, footer = false, name = false;
};

// Writes the seven fields into a record and nothing else of it; the text fields
// named in `keep` are not written. The three numbers (name position, paper style,
// present) are converted first: when any is invalid, qm::InvalidNumber is thrown
// and the record is untouched.
void EncodeLetter(const LetterTexts& texts, std::span<std::uint8_t> record,
                  KeptLetterFields keep = {});

// Reads letter `slot` (0..39) from the working copy and decodes it.
LetterTexts LoadLetter(const WorkingCopy& copy, int slot);

// Writes the letter's fields into the working copy and the window, then recomputes
// the checksums of all four player regions in the working copy. Invalid numbers
// throw qm::InvalidNumber before anything is written.
// The text fields named in `keep` keep their stored units.
void StoreLetter(WorkingCopy& copy, SaveWindow& window, int slot, const LetterTexts& texts,
                 KeptLetterFields keep = {});

}  // namespace qm
