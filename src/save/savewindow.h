#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qm {

// File offsets of the stretch of the save held in memory.
constexpr std::uint32_t kWindowStart = 0x1160;
constexpr std::uint32_t kWindowEnd = 0xFD220;                     // first offset after the window
constexpr std::uint32_t kWindowSize = kWindowEnd - kWindowStart;  // 1,032,384 bytes

// Sizes a save must have: enough to fill the window, and enough for every checksum.
constexpr std::uint32_t kMinLoadableSize = kWindowEnd;
constexpr std::uint32_t kFullSaveSize = 0x20F320;  // 2,159,392 bytes

// The save's bytes 0x1160..0xFD21F in memory, addressed by file offset.
// Any access outside that range is a programming error and throws std::out_of_range.
class SaveWindow {
  public:
    SaveWindow();  // all zero

    std::uint8_t& at(std::uint32_t fileOffset);
    std::uint8_t at(std::uint32_t fileOffset) const;

    // `length` bytes starting at a file offset; the whole stretch must lie in the window.
    std::span<std::uint8_t> bytes(std::uint32_t fileOffset, std::size_t length);
    std::span<const std::uint8_t> bytes(std::uint32_t fileOffset, std::size_t length) const;

    // All of it: element 0 is file offset kWindowStart.
    std::span<std::uint8_t> all() { return bytes_; }
    std::span<const std::uint8_t> all() const { return bytes_; }

    void clear();

  private:
    std::vector<std::uint8_t> bytes_;  // kWindowSize bytes; none once moved from
};

}  // namespace qm
