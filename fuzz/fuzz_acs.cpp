// .acs conversion on arbitrary bytes: too short an input is refused with
// qm::Error; anything else gives a record with four identical sections holding
// the picture in tiles, and a header that is zero apart from the palette index.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "conversion/acs.h"
#include "fuzzcheck.h"
#include "save/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> acs(data, size);
    std::vector<int> progress;
    const auto onProgress = [&](int percent) { progress.push_back(percent); };

    if (size < qm::kAcsMinSize) {
        bool refused = false;
        try {
            qm::ConvertAcs(acs, onProgress);
        } catch (const qm::Error&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        FUZZ_CHECK(progress.empty());
        return 0;
    }

    const qm::PatternRecord r = qm::ConvertAcs(acs, onProgress);
    const auto& b = r.bytes;

    for (std::size_t s = 1; s < 4; ++s)
        for (std::size_t i = 0; i < qm::kSectionBytes; ++i)
            FUZZ_CHECK(b[s * qm::kSectionBytes + i] == b[i]);

    // Picture byte (row y, byte c of the row) lands in tile (y/8, c/4), row y%8.
    for (std::size_t y = 0; y < 32; ++y)
        for (std::size_t c = 0; c < 16; ++c) {
            const std::size_t tile = 4 * (y / 8) + c / 4;
            FUZZ_CHECK(b[32 * tile + 4 * (y % 8) + c % 4] ==
                       data[qm::kAcsPictureOffset + 16 * y + c]);
        }

    for (std::size_t i = qm::kPixelDataBytes; i < qm::kPatternRecordSize; ++i) {
        if (i == qm::kPaletteIndexOffset)
            FUZZ_CHECK(b[i] == static_cast<std::uint8_t>(data[qm::kAcsPaletteOffset] - 1));
        else
            FUZZ_CHECK(b[i] == 0);
    }

    FUZZ_CHECK(progress.size() == 16);
    for (std::size_t t = 0; t < progress.size(); ++t)
        FUZZ_CHECK(progress[t] == static_cast<int>(6 * (t + 1)));
    return 0;
}
