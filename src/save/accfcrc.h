#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qm {

class WorkingCopy;

// One CRC-32 protected stretch of the save; its 4-byte checksum field lies
// directly in front of the data. All values are file offsets.
struct ChecksumRegion {
    const char* name;
    std::uint32_t field;
    std::uint32_t dataStart;
    std::uint32_t dataLength;

    constexpr std::uint32_t dataEnd() const { return dataStart + dataLength; }
};

constexpr std::uint32_t kPlayerStride = 0x86C0;
constexpr std::uint32_t kPlayerRegionLength = 30108;

constexpr std::array<ChecksumRegion, 6> kChecksumRegions{{
    {"player 1", 0x1140, 0x1144, kPlayerRegionLength},
    {"player 2", 0x1140 + 1 * kPlayerStride, 0x1144 + 1 * kPlayerStride, kPlayerRegionLength},
    {"player 3", 0x1140 + 2 * kPlayerStride, 0x1144 + 2 * kPlayerStride, kPlayerRegionLength},
    {"player 4", 0x1140 + 3 * kPlayerStride, 0x1144 + 3 * kPlayerStride, kPlayerRegionLength},
    {"region 5", 0x5EC60, 0x5EC64, 84348},
    {"region 6", 0x73600, 0x73604, 1686812},
}};

// Region indexes into kChecksumRegions.
enum RegionId : int { kPlayer1 = 0, kPlayer2, kPlayer3, kPlayer4, kRegion5, kRegion6 };

// CRC-32 (zlib / IEEE 802.3) of a byte stretch.
std::uint32_t Crc32(std::span<const std::uint8_t> data);

// Computes the checksum of the region's data as the working copy holds it now and,
// unless computeOnly, stores it big-endian in the region's checksum field.
// Returns the checksum value. Throws qm::Error when the working copy ends before
// the region does; nothing is stored then.
std::uint32_t UpdateChecksum(WorkingCopy& copy, const ChecksumRegion& region, bool computeOnly);

// The checksum currently stored in the region's field (big-endian).
std::uint32_t StoredChecksum(const WorkingCopy& copy, const ChecksumRegion& region);

// The same operations on a whole save held in memory (file offset = index).
// Both throw qm::Error when `save` ends before the region does.
std::uint32_t RegionChecksum(std::span<const std::uint8_t> save, const ChecksumRegion& region);
std::uint32_t StoredChecksum(std::span<const std::uint8_t> save, const ChecksumRegion& region);
void StoreChecksum(std::span<std::uint8_t> save, const ChecksumRegion& region, std::uint32_t crc);

// The regions whose stored checksum does not match their data as the working copy
// holds it, in table order. Regions that reach past its end are left out: they
// cannot be checked. Throws qm::Error when the working copy cannot be read.
std::vector<const ChecksumRegion*> MismatchedChecksums(const WorkingCopy& copy);
// The same for a whole save held in memory.
std::vector<const ChecksumRegion*> MismatchedChecksums(std::span<const std::uint8_t> save);

}  // namespace qm
