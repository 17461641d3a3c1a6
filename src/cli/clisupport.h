#pragma once

// Helpers shared by the quiltmark-cli commands: reading saves, naming slots,
// printable texts and building pictures.

#include <QString>
#include <QStringView>
#include <QTextStream>

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictureio/filenames.h"
#include "save/fileio.h"
#include "save/savewindow.h"

namespace qmcli {

// Wrong use of the command line: exit code 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The folder of the backups taken before a save is rewritten: the program's
// data folder (the same one Quiltmark uses) + "/backups".
std::filesystem::path BackupFolder();

// Command-line arguments become paths as every file name does (filenames.h): the
// bytes they were given as, also when they are not UTF-8.
using qmpic::ToPath;

// The largest save read whole (by import and checksums --fix, which write every
// byte of it back). The checksums end at about 2 MB; a file thirty times that size
// is no save, and refusing it beats running out of memory on it.
constexpr std::uint64_t kMaxWholeSaveSize = 64ull << 20;

// The start of a save that patterns and letters are read from, held as the
// program holds it. Only the first kMinLoadableSize bytes are read. Throws
// qm::Error for a file that cannot be read or is shorter.
qm::SaveWindow ReadSaveWindow(const std::filesystem::path& path);

// The first kFullSaveSize bytes of a save: everything the checksums cover.
std::vector<std::uint8_t> ReadChecksummedPart(const std::filesystem::path& path);

// A whole save, for writing it back changed. Throws qm::Error for a file that cannot
// be read, is shorter than kFullSaveSize or longer than kMaxWholeSaveSize.
std::vector<std::uint8_t> ReadWholeSave(const std::filesystem::path& path);

// How long a command that rewrites a save waits for another one (or for
// Quiltmark's Save) that holds the save's lock.
constexpr std::chrono::milliseconds kLockPatience{30000};

// The same from a save held locked for rewriting it in place; `read` receives what
// the file was, for LockedFile::replace to check that no one wrote it meanwhile.
std::vector<std::uint8_t> ReadWholeSave(const qm::LockedFile& file, qm::FileFingerprint& read);

// The list index of a slot given as a label ("SP2-7", any case) or as an index
// 0..315. Throws qm::Error for anything else.
int ParseSlot(const QString& text);

// A number option within [min, max]; throws UsageError naming the option.
int ParseIntOption(const QString& text, const QString& option, int min, int max);

// A text as one line for the terminal: backslashes doubled, line breaks and other
// control characters written as \n, \r, \t, \xNN or \uNNNN (the line and
// paragraph separators); double quotes too, as \", when `quotes` says so. Every
// message that shows what was given on the command line or read from a file goes
// through here (by Quoted, QuotedPath or PrintError).
QString Escaped(QStringView text, bool quotes = false);

// Escaped, quotes included, in double quotes.
QString Quoted(QStringView text);
QString Quoted(const std::u16string& text);

// A file name quoted for a report line, its bytes that are not UTF-8 shown as U+FFFD.
QString QuotedPath(const std::filesystem::path& path);

// The one line "quiltmark-cli: <command>: <text>" on `err`, escaped: a file name
// or a label holding a line break cannot split it. An empty `command` is left out.
void PrintError(QTextStream& err, QStringView command, QStringView text);

// A warning the command goes on after: "quiltmark-cli: <command>: warning: <text>".
void PrintWarning(QTextStream& err, QStringView command, QStringView text);

// "0x" and `digits` upper-case hexadecimal digits.
QString Hex(std::uint64_t value, int digits);

}  // namespace qmcli
