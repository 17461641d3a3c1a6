#include "letters/letters.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "save/accfcrc.h"
#include "save/errors.h"
#include "save/savewindow.h"
#include "save/workingcopy.h"

namespace qm {

namespace {

// The stretches of a record that EncodeLetter writes: header, body and footer with
// the two number bytes behind them, the present code, and the name.
struct ByteRange {
    std::size_t offset, length;
};
constexpr ByteRange kWrittenRanges[] = {
    {letter::kHeader, letter::kPaperStyle + 1 - letter::kHeader},
    {letter::kPresent, 2},
    {letter::kName, 2 * letter::kNameUnits},
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-8 for the error text; an unpaired surrogate shows as U+FFFD.
std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

[[noreturn]] void ThrowInvalidNumber(std::u16string_view text) {
    throw InvalidNumber("'" + ToUtf8(text) + "' is not a valid integer value");
}

int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Digits in the given base (10 or 16) to a value. `ok` turns false when there are no
// digits, a character is not a digit of that base, or the value exceeds `limit`.
unsigned long long ParseMagnitude(std::u16string_view digits, unsigned base,
                                  unsigned long long limit, bool& ok) {
    ok = false;
    if (digits.empty())
        return 0;
    unsigned long long value = 0;
    for (char16_t c : digits) {
        const int d = base == 10 ? (c >= u'0' && c <= u'9' ? c - u'0' : -1) : HexDigitValue(c);
        if (d < 0)
            return 0;
        if (value > (limit - static_cast<unsigned>(d)) / base)
            return 0;
        value = value * base + static_cast<unsigned>(d);
    }
    ok = true;
    return value;
}

void CheckRecordSize(std::size_t size) {
    if (size < kLetterRecordSize)
        throw std::out_of_range("letter record of " + std::to_string(size) + " bytes, 912 needed");
}

const LetterSlot& SlotAt(int slot) {
    if (slot < 0 || slot >= kLetterSlotCount)
        throw std::out_of_range("letter slot " + std::to_string(slot) + " does not exist");
    return LetterSlotTable[static_cast<std::size_t>(slot)];
}

// Low bytes of `units` big-endian units; zero bytes are skipped. In the body a
// line feed becomes CR LF.
std::u16string DecodeUnits(std::span<const std::uint8_t> record, std::size_t offset,
                           std::size_t units, bool body) {
    std::u16string text;
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint8_t low = record[offset + 2 * i + 1];
        if (low == 0)
            continue;
        if (body && low == 0x0A)
            text += u"\r\n";
        else
            text += static_cast<char16_t>(low);
    }
    return text;
}

// Each code unit of `text` big-endian into the field, zero units after the text;
// whatever does not fit is dropped.
void EncodeUnits(std::u16string_view text, std::span<std::uint8_t> record, std::size_t offset,
                 std::size_t units) {
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t c = i < text.size() ? text[i] : u'\0';
        record[offset + 2 * i] = static_cast<std::uint8_t>(c >> 8);
        record[offset + 2 * i + 1] = static_cast<std::uint8_t>(c & 0xFF);
    }
}

std::u16string CrLfToLf(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        out += text[i];
    }
    return out;
}

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

}  // namespace

long long ParseDecimalText(std::u16string_view text) {
    std::u16string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits.remove_prefix(1);
    }
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    bool ok = false;
    const unsigned long long magnitude = ParseMagnitude(digits, 10, negative ? kMax + 1 : kMax, ok);
    if (!ok)
        ThrowInvalidNumber(text);
    if (!negative)
        return static_cast<long long>(magnitude);
    return magnitude == kMax + 1 ? std::numeric_limits<long long>::min()
                                 : -static_cast<long long>(magnitude);
}

long long ParseHexText(std::u16string_view text) {
    std::u16string_view digits = text;
    if (digits.starts_with(u"$"))
        digits.remove_prefix(1);
    else if (digits.starts_with(u"0x") || digits.starts_with(u"0X"))
        digits.remove_prefix(2);
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    bool ok = false;
    const unsigned long long value = ParseMagnitude(digits, 16, kMax, ok);
    if (!ok)
        ThrowInvalidNumber(text);
    return static_cast<long long>(value);
}

LetterTexts DecodeLetter(std::span<const std::uint8_t> record) {
    CheckRecordSize(record.size());
    LetterTexts t;
    t.header = DecodeUnits(record, letter::kHeader, letter::kHeaderUnits, false);
    t.body = DecodeUnits(record, letter::kBody, letter::kBodyShownUnits, true);
    t.footer = DecodeUnits(record, letter::kFooter, letter::kFooterUnits, false);
    t.namePosition = Ascii(std::to_string(record[letter::kNamePosition]));

    // Two digits at least; a value of 100 or more keeps all three.
    const unsigned style = record[letter::kPaperStyle];
    t.paperStyle = Ascii((style < 10 ? "0" : "") + std::to_string(style));

    static constexpr char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < 2; ++i) {
        const std::uint8_t b = record[letter::kPresent + i];
        t.present += static_cast<char16_t>(kHex[b >> 4]);
        t.present += static_cast<char16_t>(kHex[b & 0x0F]);
    }
    t.name = DecodeUnits(record, letter::kName, letter::kNameShownUnits, false);
    return t;
}

void EncodeLetter(const LetterTexts& texts, std::span<std::uint8_t> record, KeptLetterFields keep) {
    CheckRecordSize(record.size());
    // Every number is converted before the first byte is written, so a bad one
    // leaves the record as it was.
    const long long namePosition = ParseDecimalText(texts.namePosition);
    const long long paperStyle = ParseDecimalText(texts.paperStyle);
    const long long present = ParseHexText(texts.present);

    record[letter::kNamePosition] = static_cast<std::uint8_t>(namePosition);
    if (!keep.name)
        EncodeUnits(texts.name, record, letter::kName, letter::kNameUnits);
    if (!keep.header)
        EncodeUnits(texts.header, record, letter::kHeader, letter::kHeaderUnits);
    if (!keep.body)
        EncodeUnits(CrLfToLf(texts.body), record, letter::kBody, letter::kBodyUnits);
    if (!keep.footer)
        EncodeUnits(texts.footer, record, letter::kFooter, letter::kFooterUnits);
    record[letter::kPaperStyle] = static_cast<std::uint8_t>(paperStyle);
    record[letter::kPresent] = static_cast<std::uint8_t>(present >> 8);
    record[letter::kPresent + 1] = static_cast<std::uint8_t>(present);
}

LetterTexts LoadLetter(const WorkingCopy& copy, int slot) {
    const LetterSlot& s = SlotAt(slot);
    LetterRecord record;
    copy.readAt(s.offset, record);
    return DecodeLetter(record);
}

void StoreLetter(WorkingCopy& copy, SaveWindow& window, int slot, const LetterTexts& texts,
                 KeptLetterFields keep) {
    const LetterSlot& s = SlotAt(slot);
    LetterRecord record;
    copy.readAt(s.offset, record);
    EncodeLetter(texts, record, keep);

    // The working copy gets the whole record back (its other bytes are the ones
    // just read); the window gets only the fields, so that whatever else it holds
    // at those offsets stays as it is.
    copy.writeAt(s.offset, record);
    for (const ByteRange& r : kWrittenRanges) {
        const auto src = std::span<const std::uint8_t>(record).subspan(r.offset, r.length);
        const auto dst = window.bytes(s.offset + static_cast<std::uint32_t>(r.offset), r.length);
        std::copy(src.begin(), src.end(), dst.begin());
    }

    // Every player's checksum, whichever player the letter belongs to.
    for (RegionId id : {kPlayer1, kPlayer2, kPlayer3, kPlayer4})
        UpdateChecksum(copy, kChecksumRegions[id], false);
}

}  // namespace qm
