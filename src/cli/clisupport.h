#pragma once

// Helpers shared by the quiltmark-cli commands: reading input files with clear
// size messages, naming slots, printable texts and building pictures.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace qmcli {

// Wrong use of the command line: exit code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A command-line argument as a file system path.
std::filesystem::path ToPath(const QString& arg);

// The bytes of a regular file that holds at least `minSize` bytes; at most
// `maxRead` of them are read. Throws qm::Error, naming the file, when it cannot
// be read or is too short: "\"x\" is N bytes long; <kind> holds at least M bytes".
std::vector<std::uint8_t> ReadInputFile(
    const std::filesystem::path& path, std::size_t minSize, const std::string& kind,
    std::size_t maxRead = std::numeric_limits<std::size_t>::max());

// The size of an existing file, or -1 when it cannot be examined.
long long FileSizeOrMinusOne(const std::filesystem::path& path);

// A save read whole; `minSize` is kMinLoadableSize for reading patterns and
// letters, kFullSaveSize for anything that touches the checksums.
std::vector<std::uint8_t> ReadSave(const std::filesystem::path& path, std::size_t minSize);

// The list index of a slot given as a label ("SP2-7", any case) or as an index
// 0..315. Throws qm::Error for anything else.
int ParseSlot(const QString& text);

// A number option within [min, max]; throws UsageError naming the option.
int ParseIntOption(const QString& text, const QString& option, int min, int max);

// The 2176 bytes of a slot inside a whole save held in memory.
std::span<const std::uint8_t> SlotRecord(std::span<const std::uint8_t> save, int itemindex);

// A text as one line for the terminal, in double quotes: quotes and backslashes
// are escaped, line breaks and other control characters written as \n, \r, \t or
// \xNN.
QString Quoted(const std::u16string& text);

// "0x" and `digits` upper-case hexadecimal digits.
QString Hex(std::uint64_t value, int digits);

// The four sections of a record side by side as the main window shows them
// (0 top left, 1 top right, 2 bottom left, 3 bottom right), each pattern pixel
// `scale` x `scale` image pixels; `selectorIndex` 0 is the record's own palette,
// 1..16 that palette. The image is opaque.
QImage RenderRecord(std::span<const std::uint8_t> record, int selectorIndex, int scale);

// The image as PNG data: 8-bit RGB without alpha.
QByteArray EncodePng(const QImage& image);

// Replaces `target` with `bytes` through the core's safe replace.
void WriteOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
void WriteOutputFile(const std::filesystem::path& target, const QByteArray& bytes);

}  // namespace qmcli
