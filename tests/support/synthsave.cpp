/*
 * Builds save files in memory for tests, with repeatable contents and correct checksums, and
 * reads, writes and checks them. MakeSyntheticSave() fills the buffer with pseudo-random bytes,
 * places known and empty records, and computes the checksums last. PutRecord() does not touch
 * checksums, so a test that changes a save must call FixChecksums() before it expects
 * ChecksumsValid() to hold.
 */
#include "synthsave.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "save/slots.h"

namespace qmtest {

namespace {

// Offsets into the whole file. The checksum takes the four bytes at `field`, directly before
// `data`.
struct ChecksumSpan {
    std::size_t field, data, length;
};
// The spans do not overlap and no field lies in another span's data, so they can be fixed in any
// order. The last one ends at 0x73604 + 1686812 = 2159392, the least size for which
// ChecksumsValid() can return true.
constexpr ChecksumSpan kRegions[] = {
    {0x1140, 0x1144, 30108},   {0x9800, 0x9804, 30108},   {0x11EC0, 0x11EC4, 30108},
    {0x1A580, 0x1A584, 30108}, {0x5EC60, 0x5EC64, 84348}, {0x73600, 0x73604, 1686812},
};

// Writes one character per two bytes, low byte first: "Town" at 0x823 puts 'T' at 0x823 and 'o' at
// 0x825, with zeros between. The field is zeroed first, and longer text is cut, at 8 characters
// for 16 bytes.
void PutText(Bytes& rec, std::size_t offset, std::size_t bytes, const std::string& text) {
    for (std::size_t i = 0; i < bytes; ++i)
        rec[offset + i] = 0;
    for (std::size_t i = 0; i < text.size() && 2 * i < bytes; ++i)
        rec[offset + 2 * i] = static_cast<std::uint8_t>(text[i]);
}

}  // namespace

Bytes MakeSyntheticSave(std::size_t size, std::uint32_t seed) {
    Bytes save(size);
    // The same size and seed give the same bytes, so failures can be repeated.
    std::uint32_t x = seed * 2654435761u + 12345u;
    for (auto& b : save) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    const Bytes empty(qm::kPatternRecordSize, 0);
    // Smaller buffers stay purely random, as the known slots might not fit.
    if (size >= 0xFD220) {
        PutRecord(save, kKnownSlot, KnownRecord(1));
        PutRecord(save, kEmptySlot, empty);
        PutRecord(save, kKnownSlot2, KnownRecord(2));
        PutRecord(save, kEmptySlot2, empty);
    }
    // Must come after the records, which lie in checksummed data or may do so.
    FixChecksums(save);
    return save;
}

Bytes KnownRecord(int seed) {
    Bytes rec(qm::kPatternRecordSize, 0);
    for (std::size_t i = 0; i < 0x800; ++i) {
        // Both halves of the byte stay within 1 to 15, never 0. With seed 1, byte 0 is 0x22 and
        // byte 1 is 0x39 (1 + 2 and 1 + 8), so shifted or swapped data shows up.
        const int hi = 1 + static_cast<int>((i + seed) % 15);
        const int lo = 1 + static_cast<int>((i * 7 + seed) % 15);
        rec[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    // The remainder is taken before the sum, so the bytes run from 0xA0 to 0xAF and start over.
    for (std::size_t i = 0x800; i < 0x823; ++i)
        rec[i] = static_cast<std::uint8_t>(0xA0 + i % 16);
    PutText(rec, 0x823, 16, "Town");
    PutText(rec, 0x839, 16, "Maker");
    PutText(rec, 0x84D, 32, "Name" + std::to_string(seed));
    rec[0x86F] = static_cast<std::uint8_t>(seed % 16);
    rec[0x870] = 1;
    for (std::size_t i = 0x871; i < 0x880; ++i)
        rec[i] = static_cast<std::uint8_t>(0x50 + i % 7);
    return rec;
}

void PutRecord(Bytes& save, int slot, std::span<const std::uint8_t> record) {
    const std::size_t off = qm::PatternSlotTable.at(slot).offset;
    if (record.size() != qm::kPatternRecordSize || off + record.size() > save.size())
        throw std::invalid_argument("PutRecord: bad record or save size");
    std::copy(record.begin(), record.end(), save.begin() + static_cast<std::ptrdiff_t>(off));
}

// Returns a copy. The save must reach the end of the slot's record.
Bytes GetRecord(const Bytes& save, int slot) {
    const std::size_t off = qm::PatternSlotTable.at(slot).offset;
    return Bytes(save.begin() + static_cast<std::ptrdiff_t>(off),
                 save.begin() + static_cast<std::ptrdiff_t>(off + qm::kPatternRecordSize));
}

std::uint32_t ZlibCrc(const Bytes& save, std::size_t offset, std::size_t length) {
    if (offset + length > save.size())
        throw std::out_of_range("ZlibCrc: past the end");
    // This call returns zlib's starting value for a new checksum.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, save.data() + offset, static_cast<uInt>(length));
    return static_cast<std::uint32_t>(crc);
}

// Skips spans that run past the end, so short saves are allowed here, whereas ChecksumsValid()
// returns false for them.
void FixChecksums(Bytes& save) {
    for (const auto& r : kRegions) {
        if (r.data + r.length > save.size())
            continue;
        const std::uint32_t c = ZlibCrc(save, r.data, r.length);
        // Stored high byte first: 0x12345678 becomes 12 34 56 78.
        for (int i = 0; i < 4; ++i)
            save[r.field + i] = static_cast<std::uint8_t>(c >> (24 - 8 * i));
    }
}

bool ChecksumsValid(const Bytes& save) {
    for (const auto& r : kRegions) {
        if (r.data + r.length > save.size())
            return false;
        const std::uint32_t c = ZlibCrc(save, r.data, r.length);
        std::uint32_t stored = 0;
        for (int i = 0; i < 4; ++i)
            stored = stored << 8 | save[r.field + i];
        if (stored != c)
            return false;
    }
    return true;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    Bytes bytes(std::filesystem::file_size(path));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that gives fewer bytes than its reported size, which would leave zeros at the
    // end.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        throw std::runtime_error("short read of " + path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quiltmark-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the path is taken from the buffer afterwards.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which in a destructor would
    // end the program.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace qmtest
