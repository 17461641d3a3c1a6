// Letter records: decoding any 912 bytes and encoding the texts back must give a
// record that decodes to the same texts, and must leave every byte outside the
// seven fields alone. Input past the first 912 bytes is also taken as seven
// arbitrary texts to encode.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "letters/letters.h"
#include "save/errors.h"

namespace {

struct Range {
    std::size_t from, to;  // inclusive
};
constexpr Range kUntouched[] = {{0x208, 0x209}, {0x20C, 0x223}, {0x236, 0x38F}};

bool UntouchedEqual(const qm::LetterRecord& a, const qm::LetterRecord& b) {
    for (const Range& r : kUntouched)
        if (!std::equal(a.begin() + r.from, a.begin() + r.to + 1, b.begin() + r.from))
            return false;
    return true;
}

std::u16string TakeText(FuzzedDataProvider& in) {
    const std::string bytes = in.ConsumeRandomLengthString(600);
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                      static_cast<unsigned char>(bytes[i + 1]));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::LetterRecord original{};
    const std::size_t n = std::min(size, original.size());
    std::copy_n(data, n, original.begin());

    // Round trip: decode, encode into the same record, decode again.
    const qm::LetterTexts first = qm::DecodeLetter(original);
    qm::LetterRecord encoded = original;
    qm::EncodeLetter(first, encoded);  // decoded numbers are always valid
    FUZZ_CHECK(UntouchedEqual(encoded, original));
    FUZZ_CHECK(encoded[qm::letter::kNamePosition] == original[qm::letter::kNamePosition]);
    FUZZ_CHECK(encoded[qm::letter::kPaperStyle] == original[qm::letter::kPaperStyle]);
    FUZZ_CHECK(encoded[qm::letter::kPresent] == original[qm::letter::kPresent]);
    FUZZ_CHECK(encoded[qm::letter::kPresent + 1] == original[qm::letter::kPresent + 1]);
    const qm::LetterTexts second = qm::DecodeLetter(encoded);
    FUZZ_CHECK(second == first);

    // Once normalised, encoding is a fixed point.
    qm::LetterRecord again = encoded;
    qm::EncodeLetter(second, again);
    FUZZ_CHECK(again == encoded);

    // Arbitrary texts: only the fields change, or nothing at all when a number is
    // not one.
    if (size > n) {
        FuzzedDataProvider in(data + n, size - n);
        qm::LetterTexts t;
        t.header = TakeText(in);
        t.body = TakeText(in);
        t.footer = TakeText(in);
        t.name = TakeText(in);
        t.namePosition = TakeText(in);
        t.paperStyle = TakeText(in);
        t.present = TakeText(in);
        qm::LetterRecord r = original;
        try {
            qm::EncodeLetter(t, r);
            FUZZ_CHECK(UntouchedEqual(r, original));
            const qm::LetterTexts d = qm::DecodeLetter(r);
            FUZZ_CHECK(d.header.size() <= qm::letter::kHeaderUnits);
            FUZZ_CHECK(d.footer.size() <= qm::letter::kFooterUnits);
            FUZZ_CHECK(d.name.size() <= qm::letter::kNameShownUnits);
            FUZZ_CHECK(d.body.size() <= 2 * qm::letter::kBodyShownUnits);
        } catch (const qm::InvalidNumber&) {
            FUZZ_CHECK(r == original);
        }
    }
    return 0;
}
