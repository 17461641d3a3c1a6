/*
 * Turns command-line texts into checked values, loads saves from disk and makes texts fit for one
 * terminal line. A save is read to one of three extents: the window that is shown, the part under
 * checksums, or the whole file when it is to be written back. Failed checks are thrown as
 * qm::Error, or as UsageError for a number option, and nothing here prints them by itself. Quoted,
 * QuotedPath and PrintError all rest on Escaped, so a change there reaches every one of them.
 */
#include "cli/clisupport.h"

#include <sys/stat.h>
#include <QCoreApplication>

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "pictureio/filenames.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/slots.h"

namespace qmcli {

namespace fs = std::filesystem;

// Only names the folder; nothing here creates it.
fs::path BackupFolder() {
    // Quiltmark's own data folder, whatever this program is called.
    return ToPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/Quiltmark/backups"));
}

namespace {

// Worded to fit inside a sentence, as in "but a save holds at least".
constexpr std::string_view kSaveKind = "a save";

}  // namespace

qm::SaveWindow ReadSaveWindow(const fs::path& path) {
    const auto start = qm::ReadFilePrefix(path, qm::kMinLoadableSize, kSaveKind);
    qm::SaveWindow window;
    // The window starts kWindowStart bytes into the file. std::copy checks no bounds, so
    // window.all() needs room for kMinLoadableSize - kWindowStart bytes.
    std::copy(start.begin() + qm::kWindowStart, start.end(), window.all().begin());
    return window;
}

std::vector<std::uint8_t> ReadChecksummedPart(const fs::path& path) {
    return qm::ReadFilePrefix(path, qm::kFullSaveSize, kSaveKind);
}

namespace {

// Both limits are inclusive: 67108864 bytes (64 MiB) pass, 67108865 throw.
void CheckRewrittenSize(const fs::path& path, std::uint64_t size) {
    if (size > kMaxWholeSaveSize) {
        throw qm::Error("\"" + path.string() + "\" is " + std::to_string(size) +
                        " bytes long, but a save that is rewritten holds at most " +
                        std::to_string(kMaxWholeSaveSize) + " bytes (" +
                        std::to_string(kMaxWholeSaveSize >> 20) + " MiB)");
    }
    if (size < qm::kFullSaveSize) {
        throw qm::Error("\"" + path.string() + "\" is " + std::to_string(size) +
                        (size == 1 ? " byte" : " bytes") + " long, but " + std::string(kSaveKind) +
                        " holds at least " + std::to_string(qm::kFullSaveSize) + " bytes");
    }
}

}  // namespace

std::vector<std::uint8_t> ReadWholeSave(const fs::path& path) {
    // A file that cannot be examined here is left to ReadFilePrefix, whose message
    // says why; so is one that is too short.
    std::uint64_t count = qm::kFullSaveSize;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        if (size > kMaxWholeSaveSize)
            CheckRewrittenSize(path, size);
        // Never below kFullSaveSize, so a short file fails in the read instead of coming back as a
        // short vector.
        count = std::max(count, size);
    }
    return qm::ReadFilePrefix(path, static_cast<std::size_t>(count), kSaveKind);
}

std::vector<std::uint8_t> ReadWholeSave(const qm::LockedFile& file, qm::FileFingerprint& read) {
    // Comes before the read, so that an oversized file is refused before its bytes fill memory.
    CheckRewrittenSize(file.path(), file.size());
    std::vector<std::uint8_t> bytes;
    read = file.fingerprint(&bytes);
    // Measured again: a program that does not lock may have written it meanwhile.
    CheckRewrittenSize(file.path(), bytes.size());
    return bytes;
}

// Text made only of digits is taken as an index and never tried as a label: "007" gives 7, while
// "316" throws. Everything else, "-1" included, goes to FindSlot.
int ParseSlot(const QString& text) {
    const bool allDigits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        // Compares with ASCII digits, since QChar::isDigit would also accept those of other
        // scripts.
        return c >= u'0' && c <= u'9';
    });
    if (allDigits) {
        bool ok = false;
        const int index = text.toInt(&ok);
        if (ok && index >= 0 && index < qm::kSlotCount)
            return index;
    } else if (const auto found = qm::FindSlot(text.toStdString())) {
        return *found;
    }
    throw qm::Error("unknown slot \"" + text.toStdString() +
                    "\"; a slot is a label from P1-1 to SP4-64 or an index from 0 to 315");
}

int ParseIntOption(const QString& text, const QString& option, int min, int max) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // On failure toInt returns 0, which may lie within the range, so `ok` has to be tested too.
    // Base 10 reads "010" as 10 and refuses "0x10".
    if (!ok || value < min || value > max) {
        // The user's text is filled in last: a "%3" inside it would otherwise be replaced by a
        // later arg.
        throw UsageError(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                             .arg(option)
                             .arg(min)
                             .arg(max)
                             .arg(text)
                             .toStdString());
    }
    return value;
}

// Works on UTF-16 units; surrogate halves fall to the default case and pass unchanged, so
// characters beyond U+FFFF survive.
QString Escaped(QStringView text, bool quotes) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'"':
                out += quotes ? QStringLiteral("\\\"") : QStringLiteral("\"");
                break;
            case u'\\':
                // Doubled so that a typed backslash and n (shown as \\n) stays distinct from a
                // real line break (shown as \n).
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            case 0x2028:
            case 0x2029:
                out += QStringLiteral("\\u%1").arg(unsigned{c.unicode()}, 4, 16, QChar(u'0'));
                break;
            default:
                // Covers DEL and the C1 controls besides those below the space, as terminals may
                // act on them; ESC becomes \x1b.
                if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                    out += QStringLiteral("\\x%1").arg(unsigned{c.unicode()}, 2, 16, QChar(u'0'));
                else
                    out += c;
        }
    }
    return out;
}

QString Quoted(QStringView text) {
    return QLatin1Char('"') + Escaped(text, true) + QLatin1Char('"');
}

QString Quoted(const std::u16string& text) {
    return Quoted(QStringView(text));
}

QString QuotedPath(const fs::path& path) {
    return Quoted(QString::fromStdString(path.string()));
}

// Takes raw text and escapes it here; a part already passed through Quoted gets its backslashes
// doubled again.
void PrintError(QTextStream& err, QStringView command, QStringView text) {
    err << "quiltmark-cli: ";
    if (!command.isEmpty())
        err << Escaped(command) << ": ";
    err << Escaped(text) << "\n";
}

void PrintWarning(QTextStream& err, QStringView command, QStringView text) {
    PrintError(err, command, QCoreApplication::translate("Cli", "warning: %1").arg(text));
    // The command goes on after a warning, so it is pushed out now rather than left in the buffer.
    err.flush();
}

// Pads but never cuts: 0xAB with 4 digits gives 0x00AB, 0x1A2B with 2 still gives 0x1A2B. The
// prefix is added after toUpper, which keeps its x small.
QString Hex(std::uint64_t value, int digits) {
    return QStringLiteral("0x") +
           QString::number(value, 16).toUpper().rightJustified(digits, QChar(u'0'));
}

}  // namespace qmcli
