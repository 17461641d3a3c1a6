/*
 * Keeps one stretch of the save in a zero-filled buffer and translates file offsets into indexes
 * by subtracting kWindowStart. Every access by file offset passes the same range check first,
 * while all() hands out the buffer directly.
 */
#include "save/savewindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm {

namespace {

void CheckRange(std::uint32_t fileOffset, std::size_t length) {
    // The offset is tested first so that the subtraction cannot wrap. At 0xFD21F one byte is left:
    // length 1 passes, 2 throws. Length 0 passes even at kWindowEnd.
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

SaveWindow::SaveWindow() : bytes_(kWindowSize) {}

void SaveWindow::clear() {
    // Overwrites in place, so the size and spans already handed out stay valid.
    std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
}

}  // namespace qm
