#pragma once

// Synthetic saves and small file helpers for the tests. Nothing here needs real
// game data: the save format is a set of fixed offsets.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qmtest {

using Bytes = std::vector<std::uint8_t>;

// Slots the synthetic save sets up on purpose.
constexpr int kKnownSlot = 0;     // P1-1: KnownRecord(1)
constexpr int kEmptySlot = 1;     // P1-2: all zero, an empty slot
constexpr int kKnownSlot2 = 60;   // SP1-1: KnownRecord(2)
constexpr int kEmptySlot2 = 315;  // SP4-64: all zero

// A save of `size` bytes filled with deterministic pseudo-random bytes, with the
// slots above set up and all six checksums stored correctly (when size allows).
Bytes MakeSyntheticSave(std::size_t size = 0x20F320, std::uint32_t seed = 1);

// A recognisable 2176-byte record: every pixel non-zero, PaletteIndex seed % 16,
// DesignKind 1, names "Name<seed>", "Maker", "Town".
Bytes KnownRecord(int seed);

// Copies a record into the save bytes at the slot's offset.
void PutRecord(Bytes& save, int slot, std::span<const std::uint8_t> record);
Bytes GetRecord(const Bytes& save, int slot);

// Recomputes and stores all six checksums with zlib (for building fixtures).
void FixChecksums(Bytes& save);

// zlib's CRC-32 over save[offset, offset + length), and whether all six stored
// checksums of a save match, computed independently of the program's code.
std::uint32_t ZlibCrc(const Bytes& save, std::size_t offset, std::size_t length);
bool ChecksumsValid(const Bytes& save);

Bytes ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A fresh folder under the system's temp folder, removed with its content.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace qmtest
