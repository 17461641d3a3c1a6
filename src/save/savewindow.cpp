#include "save/savewindow.h"

#include <sys/mman.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace qm {

namespace {

// The window lives in an anonymous mapping of its own, aligned to and asked to be
// backed by one huge page where the kernel offers them (transparent huge pages,
// "always" or "madvise"). Filled page by page, its megabyte costs some 250 page
// faults, which on a virtual machine take a few milliseconds of every load;
// one huge page is one fault. Without huge pages it is an ordinary mapping.
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
constexpr std::size_t kMappedSize = (kWindowSize + kHugePage - 1) / kHugePage * kHugePage;

std::uint8_t* MapZeroedWindow() {
    // Twice the size, so that an aligned stretch lies inside; the rest is given back.
    const std::size_t reserved = kMappedSize + kHugePage;
    void* mapped =
        ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    if (const std::size_t tail = start + reserved - (aligned + kMappedSize); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + kMappedSize), tail);
    auto* bytes = reinterpret_cast<std::uint8_t*>(aligned);
    ::madvise(bytes, kMappedSize, MADV_HUGEPAGE);  // a hint; refused, nothing changes
    return bytes;
}

void UnmapWindow(std::uint8_t* bytes) {
    if (bytes)
        ::munmap(bytes, kMappedSize);
}

void CheckRange(std::uint32_t fileOffset, std::size_t length) {
    if (fileOffset < kWindowStart || fileOffset > kWindowEnd || length > kWindowEnd - fileOffset) {
        throw std::out_of_range("SaveWindow: file offset " + std::to_string(fileOffset) + " + " +
                                std::to_string(length) + " lies outside 0x1160..0xFD21F");
    }
}
}  // namespace

std::uint8_t& SaveWindow::at(std::uint32_t fileOffset) {
    CheckRange(fileOffset, 1);
    return bytes_[fileOffset - kWindowStart];
}

std::uint8_t SaveWindow::at(std::uint32_t fileOffset) const {
    CheckRange(fileOffset, 1);
    return bytes_[fileOffset - kWindowStart];
}

std::span<std::uint8_t> SaveWindow::bytes(std::uint32_t fileOffset, std::size_t length) {
    CheckRange(fileOffset, length);
    return all().subspan(fileOffset - kWindowStart, length);
}

std::span<const std::uint8_t> SaveWindow::bytes(std::uint32_t fileOffset,
                                                std::size_t length) const {
    CheckRange(fileOffset, length);
    return all().subspan(fileOffset - kWindowStart, length);
}

SaveWindow::SaveWindow() : bytes_(MapZeroedWindow()) {}

SaveWindow::SaveWindow(const SaveWindow& other) : bytes_(MapZeroedWindow()) {
    std::memcpy(bytes_, other.bytes_, kWindowSize);
}

SaveWindow& SaveWindow::operator=(const SaveWindow& other) {
    if (this != &other) {
        if (!bytes_)
            bytes_ = MapZeroedWindow();
        std::memcpy(bytes_, other.bytes_, kWindowSize);
    }
    return *this;
}

SaveWindow::SaveWindow(SaveWindow&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)) {}

SaveWindow& SaveWindow::operator=(SaveWindow&& other) noexcept {
    std::swap(bytes_, other.bytes_);
    return *this;
}

SaveWindow::~SaveWindow() {
    UnmapWindow(bytes_);
}

void SaveWindow::clear() {
    std::memset(bytes_, 0, kWindowSize);
}

}  // namespace qm
