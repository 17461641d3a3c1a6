#include "conversion/acs.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "save/errors.h"
#include "save/fileio.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

bool EndsWithAcs(const std::string& name) {
    constexpr std::string_view kExt = ".acs";
    if (name.size() < kExt.size())
        return false;
    const std::string_view tail = std::string_view(name).substr(name.size() - kExt.size());
    return std::equal(tail.begin(), tail.end(), kExt.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string ShortAcsText(std::size_t size) {
    return "it holds " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
           ", a design file has at least " + std::to_string(kAcsMinSize);
}

}  // namespace

fs::path AcsOutputPath(const fs::path& input) {
    std::string name = input.filename().string();
    if (EndsWithAcs(name))
        name.resize(name.size() - 4);
    return input.parent_path() / (name + ".pat");
}

PatternRecord ConvertAcs(std::span<const std::uint8_t> acs, const ProgressFn& progress) {
    if (acs.size() < kAcsMinSize)
        throw Error("Cannot convert the design: " + ShortAcsText(acs.size()));

    // The picture is 32 rows of 16 bytes; the record wants 8 x 8 tiles of 4-byte
    // rows. Whole bytes move, so each pixel pair keeps its nibble order.
    const std::uint8_t* picture = acs.data() + kAcsPictureOffset;
    PatternRecord record;
    std::uint8_t* section0 = record.bytes.data();
    for (std::size_t t = 0; t < 16; ++t) {
        for (std::size_t k = 0; k < 8; ++k) {
            const std::uint8_t* from = picture + 128 * (t / 4) + 16 * k + 4 * (t % 4);
            std::copy_n(from, 4, section0 + 32 * t + 4 * k);
        }
        if (progress)
            progress(static_cast<int>(6 * (t + 1)));
    }
    for (std::size_t s = 1; s < 4; ++s)
        std::copy_n(section0, kSectionBytes, section0 + s * kSectionBytes);

    // The header stays zero (a simple design without names) apart from the palette.
    record.SetPaletteIndex(static_cast<std::uint8_t>(acs[kAcsPaletteOffset] - 1));
    return record;
}

AcsConversion ConvertAcsFile(const fs::path& input, const ProgressFn& progress) {
    const std::vector<std::uint8_t> acs = ReadFilePrefix(input, kAcsMinSize, "a design file");
    AcsConversion result{AcsOutputPath(input), ConvertAcs(acs), acs[kAcsPaletteOffset]};

    // Each tile of section 0 is reported once it is written into the new file, so
    // the progress never runs ahead of the disk: a file that cannot be created
    // reports nothing, a write that fails stops at the last tile written. The new
    // file replaces an older one only when it is complete.
    const std::span<const std::uint8_t> bytes(result.record.bytes);
    constexpr std::size_t kTileBytes = kSectionBytes / 16;
    ReplaceFileAtomically(result.output, [&](int fd) {
        for (std::size_t t = 0; t < 16; ++t) {
            WriteExactAt(fd, kTileBytes * t, bytes.subspan(kTileBytes * t, kTileBytes),
                         result.output);
            if (progress)
                progress(static_cast<int>(6 * (t + 1)));
        }
        WriteExactAt(fd, kSectionBytes, bytes.subspan(kSectionBytes), result.output);
    });
    return result;
}

}  // namespace qm
