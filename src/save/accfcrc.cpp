/*
 * Calculates CRC-32 values over fixed stretches of a save and keeps them as four big-endian bytes
 * outside the data they cover. The work comes in two forms: one goes through a WorkingCopy's
 * readAt and writeAt, the other indexes a save held in memory after a bounds check. In both,
 * finding mismatches means recalculating each region that fits and comparing the result with its
 * stored field.
 */
#include "save/accfcrc.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

#include "save/errors.h"
#include "save/workingcopy.h"

namespace qm {

namespace {

// A save that ends exactly at dataEnd() passes. The field lies before the data, so this one check
// covers both.
void CheckFits(std::size_t size, const ChecksumRegion& region) {
    if (size < region.dataEnd()) {
        throw Error("The save ends at byte " + std::to_string(size) + ", before the end of the " +
                    region.name + " checksum region at byte " + std::to_string(region.dataEnd()));
    }
}

std::array<std::uint8_t, 4> BigEndian(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more would be
// shifted into the sign bit. The span must hold at least four bytes.
std::uint32_t FromBigEndian(std::span<const std::uint8_t> b) {
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

// The checksum of the region's data as the working copy holds it, read in pieces
// small enough to be reused from the heap: the largest region is 1.6 MB.
std::uint32_t CopyRegionChecksum(const WorkingCopy& copy, const ChecksumRegion& region) {
    // A 30108-byte region takes one read; one of 1686812 bytes takes 26, the last of 48412 bytes.
    std::vector<std::uint8_t> piece(std::min<std::size_t>(region.dataLength, 64 << 10));
    std::uint32_t crc = 0;
    for (std::size_t done = 0; done < region.dataLength;) {
        const std::size_t n = std::min(piece.size(), region.dataLength - done);
        const std::span<std::uint8_t> part = std::span(piece).first(n);
        copy.readAt(region.dataStart + done, part);
        // Passing the previous result back in makes the pieces add up to the CRC of the whole
        // stretch.
        crc = static_cast<std::uint32_t>(crc32_z(crc, part.data(), part.size()));
        done += n;
    }
    return crc;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
    return static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size()));
}

std::uint32_t UpdateChecksum(WorkingCopy& copy, const ChecksumRegion& region, bool computeOnly) {
    const std::uint32_t crc = CopyRegionChecksum(copy, region);
    if (!computeOnly)
        copy.writeAt(region.field, BigEndian(crc));
    return crc;
}

std::uint32_t StoredChecksum(const WorkingCopy& copy, const ChecksumRegion& region) {
    std::array<std::uint8_t, 4> b{};
    copy.readAt(region.field, b);
    return FromBigEndian(b);
}

std::uint32_t RegionChecksum(std::span<const std::uint8_t> save, const ChecksumRegion& region) {
    CheckFits(save.size(), region);
    return Crc32(save.subspan(region.dataStart, region.dataLength));
}

std::uint32_t StoredChecksum(std::span<const std::uint8_t> save, const ChecksumRegion& region) {
    CheckFits(save.size(), region);
    return FromBigEndian(save.subspan(region.field, 4));
}

void StoreChecksum(std::span<std::uint8_t> save, const ChecksumRegion& region, std::uint32_t crc) {
    CheckFits(save.size(), region);
    const auto b = BigEndian(crc);
    std::copy(b.begin(), b.end(), save.begin() + region.field);
}

std::vector<const ChecksumRegion*> MismatchedChecksums(const WorkingCopy& copy) {
    std::vector<const ChecksumRegion*> mismatched;
    const std::uint64_t size = copy.size();
    for (const ChecksumRegion& region : kChecksumRegions) {
        if (size < region.dataEnd())
            continue;
        if (CopyRegionChecksum(copy, region) != StoredChecksum(copy, region))
            mismatched.push_back(&region);
    }
    return mismatched;
}

std::vector<const ChecksumRegion*> MismatchedChecksums(std::span<const std::uint8_t> save) {
    std::vector<const ChecksumRegion*> mismatched;
    // The size test must come first, since RegionChecksum throws for a region that does not fit.
    for (const ChecksumRegion& region : kChecksumRegions)
        if (save.size() >= region.dataEnd() &&
            RegionChecksum(save, region) != StoredChecksum(save, region))
            mismatched.push_back(&region);
    return mismatched;
}

}  // namespace qm
