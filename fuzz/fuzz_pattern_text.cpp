// Pattern text fields: encoding any text into a field of any size writes inside
// the field only, and decoding it gives back the non-zero bytes of the stored
// characters, low byte first.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "patterns/patternrecord.h"

namespace {
constexpr std::size_t kGuard = 16;
constexpr std::uint8_t kGuardByte = 0xA5;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::size_t fieldSize = in.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::uint8_t fill = in.ConsumeIntegral<std::uint8_t>();
    const std::string raw = in.ConsumeRemainingBytesAsString();
    std::u16string text;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                      static_cast<unsigned char>(raw[i + 1]) << 8);

    // The field sits between guard bytes and starts out full of old content.
    std::vector<std::uint8_t> buf(kGuard + fieldSize + kGuard, kGuardByte);
    std::fill_n(buf.begin() + kGuard, fieldSize, fill);
    const std::span<std::uint8_t> field(buf.data() + kGuard, fieldSize);
    qm::EncodePatternText(text, field);

    for (std::size_t i = 0; i < kGuard; ++i) {
        FUZZ_CHECK(buf[i] == kGuardByte);
        FUZZ_CHECK(buf[kGuard + fieldSize + i] == kGuardByte);
    }

    const std::size_t stored = std::min(text.size(), fieldSize / 2);
    std::u16string expected;
    for (std::size_t i = 0; i < stored; ++i) {
        const char16_t c = text[i];
        FUZZ_CHECK(field[2 * i] == (c & 0xFF));
        FUZZ_CHECK(field[2 * i + 1] == (c >> 8));
        if (c & 0xFF)
            expected += static_cast<char16_t>(c & 0xFF);
        if (c >> 8)
            expected += static_cast<char16_t>(c >> 8);
    }
    for (std::size_t i = 2 * stored; i < fieldSize; ++i)
        FUZZ_CHECK(field[i] == 0);

    FUZZ_CHECK(qm::DecodePatternText(field) == expected);
    return 0;
}
