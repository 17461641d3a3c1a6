#pragma once

#include <cstdint>
#include <span>

namespace qm {

// CRC-32 (zlib / IEEE 802.3) of `data`, continuing from `crc`, the value of the
// bytes before it (0 for none): the same result as zlib's crc32(crc, data, size).
// On processors with carry-less multiplication (PCLMULQDQ) long stretches are
// folded 64 bytes at a time, several times faster than zlib's tables.
std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> data);

// The same through zlib's tables alone, whatever the processor offers.
std::uint32_t Crc32UpdateByTable(std::uint32_t crc, std::span<const std::uint8_t> data);

}  // namespace qm
