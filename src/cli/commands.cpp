#include "cli/commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "cli/clisupport.h"
#include "cli/picturecommands.h"
#include "conversion/acs.h"
#include "letters/letters.h"
#include "patterns/palette.h"
#include "patterns/patfile.h"
#include "patterns/patternrecord.h"
#include "pictureio/designtile.h"
#include "pictureio/picturefile.h"
#include "pictures/picture.h"
#include "pictures/png.h"
#include "save/accfcrc.h"
#include "save/backup.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/savewindow.h"
#include "save/slots.h"

namespace qmcli {

namespace fs = std::filesystem;

namespace {

QString Text(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

void PrintJson(QTextStream& out, const QJsonArray& array) {
    out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// Runs `replace`, which passes the options it gets on to the replace of `target`,
// with a copy of the file it replaces put into the program's backup folder just
// before the rename, unless --no-backup. Returns the backup's path (empty when
// none was made).
fs::path ReplaceBackingUp(const Invocation& in, const fs::path& target,
                          const std::function<void(const qm::ReplaceOptions&)>& replace) {
    if (in.options.isSet("no-backup")) {
        replace({});
        return {};
    }
    return qm::ReplaceWithBackup(target, BackupFolder(), replace);
}

// "player 1", "player 1 and region 6", "player 1, player 2 and region 6"
QString RegionList(const std::vector<const qm::ChecksumRegion*>& regions) {
    QStringList names;
    for (const qm::ChecksumRegion* region : regions)
        names.append(QString::fromLatin1(region->name));
    if (names.size() < 2)
        return names.join(QString());
    //: The last two of a list of checksum regions: "player 1, player 2 and region 6".
    return QCoreApplication::translate("Cli", "%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

// A save whose checksums were already wrong before a rewrite that stores correct
// ones: said first, so that the rewrite does not hide the damage.
void WarnOfBadChecksums(const Invocation& in, std::span<const std::uint8_t> save,
                        const fs::path& path) {
    const std::vector<const qm::ChecksumRegion*> bad = qm::MismatchedChecksums(save);
    if (bad.empty())
        return;
    const int count = static_cast<int>(bad.size());
    //: %n how many checksums, %1 their regions ("player 1 and region 6"), %2 the
    //: save, %3 the command ("import").
    PrintWarning(in.err, in.command,
                 QCoreApplication::translate(
                     "Cli",
                     "the checksums of %1 in \"%2\" do not match the data they protect, so the "
                     "file may be damaged; the %3 goes on and stores correct checksums",
                     nullptr, count)
                     .arg(RegionList(bad), QString::fromStdString(path.string()), in.command));
}

// The save a command reads, noted as an input none of its outputs may be.
fs::path SaveArgument(const Invocation& in) {
    fs::path path = ToPath(in.args[0]);
    in.files.reading(path, "the save");
    return path;
}

}  // namespace

// How import, copy and swap change a save: `change` edits the bytes of the whole
// file, the six checksums are stored anew, and the result replaces SAVE or the
// --output file, backed up first unless --no-backup. In place (no --output, or
// one that is SAVE's own path), the save is locked from the reading to the
// replace, so that another command rewriting it waits for this one instead of
// undoing it. An --output that is SAVE under another name is refused.
Rewritten RewriteSave(const Invocation& in,
                      const std::function<void(std::vector<std::uint8_t>&)>& change) {
    const fs::path savePath = SaveArgument(in);
    Rewritten result{in.options.isSet("output") ? ToPath(in.options.value("output")) : savePath,
                     {}};
    const fs::path& target = result.target;
    const auto apply = [&](std::vector<std::uint8_t>& save) {
        WarnOfBadChecksums(in, save, savePath);
        change(save);
        for (const qm::ChecksumRegion& region : qm::kChecksumRegions)
            qm::StoreChecksum(save, region, qm::RegionChecksum(save, region));
    };
    if (SamePath(target, savePath)) {
        qm::LockedFile file(savePath, kLockPatience);
        qm::FileFingerprint read;
        auto save = ReadWholeSave(file, read);
        apply(save);
        result.backup = ReplaceBackingUp(in, savePath, [&](const qm::ReplaceOptions& o) {
            file.replace([&](int fd) { qm::WriteExactAt(fd, 0, save, savePath); }, read, o);
        });
        in.files.wrote(savePath);
    } else {
        // Refused before anything is read when it plainly is the save.
        in.files.refuseInput(target);
        // The whole file, as everything after the checksummed part is written back too.
        auto save = ReadWholeSave(savePath);
        apply(save);
        result.backup = ReplaceBackingUp(in, target, [&](const qm::ReplaceOptions& o) {
            in.files.replace(
                target, [&](int fd) { qm::WriteExactAt(fd, 0, save, target); }, o);
        });
    }
    return result;
}

void PrintBackup(const Invocation& in, const Rewritten& written) {
    if (!written.backup.empty())
        in.out << "backup of the file before: " << QuotedPath(written.backup) << "\n";
}

void Slots(const Invocation& in) {
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    const bool json = in.options.isSet("json");
    QJsonArray array;
    for (const qm::PatternSlot& slot : qm::PatternSlotTable) {
        const qm::PatternRecord record = qm::ReadRecord(window, slot.index);
        const bool empty = record.Empty();
        const QString label = qmpic::SlotLabel(slot.index);
        if (json) {
            array.append(QJsonObject{
                {"index", slot.index},
                {"label", label},
                {"offset", static_cast<qint64>(slot.offset)},
                {"empty", empty},
                {"paletteIndex", record.PaletteIndex()},
                {"designKind", record.DesignKind()},
                {"name", Text(record.PatternName())},
                {"creator", Text(record.CreatorName())},
                {"town", Text(record.CreatorTown())},
            });
            continue;
        }
        in.out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8  %9\n")
                      .arg(slot.index, 3)
                      .arg(label, -6)
                      .arg(Hex(slot.offset, 5))
                      .arg(empty ? QStringLiteral("empty") : QStringLiteral("used "))
                      .arg(record.PaletteIndex(), 3)
                      .arg(record.DesignKind() == 0 ? QStringLiteral("simple")
                                                    : QStringLiteral("pro   "))
                      .arg(Quoted(record.PatternName()), Quoted(record.CreatorName()),
                           Quoted(record.CreatorTown()));
    }
    if (json)
        PrintJson(in.out, array);
}

void Export(const Invocation& in) {
    const int slot = ParseSlot(in.args[1]);
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    const fs::path out = ToPath(in.args[2]);
    in.files.replace(out, qm::ReadRecord(window, slot).bytes);
    in.out << QStringLiteral("exported %1 to %2\n").arg(qmpic::SlotLabel(slot), QuotedPath(out));
}

void Import(const Invocation& in) {
    const int slot = ParseSlot(in.args[1]);
    // A picture replaces the slot's pixels and palette; the slot keeps its names
    // and design kind.
    const bool picture = qmpic::IsPictureFileName(in.args[2]);
    if (!picture)
        RefusePictureOptions(in);
    const PictureOptions options = picture ? ParsePictureOptions(in) : PictureOptions{};
    in.files.reading(ToPath(in.args[2]), picture ? "the picture" : "the pattern file");
    // The file to import is read whole before the save is locked: one that cannot be
    // read (a pipe, say) fails at once and never keeps the save locked.
    std::optional<qm::PatternRecord> patFile;
    std::optional<qmpic::LoadedPicture> loaded;
    if (picture)
        loaded = ReadPictureFile(in.args[2]);
    else
        patFile = qm::ReadPatFile(ToPath(in.args[2]));
    std::optional<qm::Quantised> quantised;
    const Rewritten written = RewriteSave(in, [&](std::vector<std::uint8_t>& save) {
        qm::PatternRecord record;
        if (picture) {
            record = qm::PatternRecord::FromBytes(
                std::span(save).subspan(qm::PatternOffset(slot), qm::kPatternRecordSize));
            // Under automatic, a tie goes to the palette the slot has now.
            quantised = QuantisePictureFile(*loaded, options, record.PaletteIndex() + 1);
            qm::ApplyQuantised(record, *quantised);
        } else
            record = *patFile;
        std::copy(record.bytes.begin(), record.bytes.end(),
                  save.begin() + static_cast<std::ptrdiff_t>(qm::PatternOffset(slot)));
    });
    in.out << QStringLiteral("imported %1 into %2 of %3%4; checksums updated\n")
                  .arg(QuotedPath(ToPath(in.args[2])), qmpic::SlotLabel(slot),
                       QuotedPath(written.target),
                       quantised ? " (" + QualityText(*quantised) + ")" : QString());
    PrintBackup(in, written);
}

namespace {

// A slot onto itself: no file is read or written.
bool SameSlot(const Invocation& in, int a, int b) {
    if (a != b)
        return false;
    in.out << QStringLiteral("both slots are %1: nothing to %2; no file written\n")
                  .arg(qmpic::SlotLabel(a), in.command);
    return true;
}

}  // namespace

void Copy(const Invocation& in) {
    const int from = ParseSlot(in.args[1]);
    const int to = ParseSlot(in.args[2]);
    if (SameSlot(in, from, to))
        return;
    const Rewritten written =
        RewriteSave(in, [&](std::vector<std::uint8_t>& save) { qm::CopyRecord(save, from, to); });
    in.out << QStringLiteral("copied %1 onto %2 in %3; checksums updated\n")
                  .arg(qmpic::SlotLabel(from), qmpic::SlotLabel(to), QuotedPath(written.target));
    PrintBackup(in, written);
}

void Swap(const Invocation& in) {
    const int a = ParseSlot(in.args[1]);
    const int b = ParseSlot(in.args[2]);
    if (SameSlot(in, a, b))
        return;
    const Rewritten written =
        RewriteSave(in, [&](std::vector<std::uint8_t>& save) { qm::SwapRecords(save, a, b); });
    in.out << QStringLiteral("swapped %1 and %2 in %3; checksums updated\n")
                  .arg(qmpic::SlotLabel(a), qmpic::SlotLabel(b), QuotedPath(written.target));
    PrintBackup(in, written);
}

void Render(const Invocation& in) {
    const int palette = ParseIntOption(in.options.value("palette"), "palette", 0, 16);
    const int scale = ParseIntOption(in.options.value("scale"), "scale", 1, 64);
    const fs::path source = ToPath(in.args[0]);
    qm::PatternRecord record;
    QString what;
    if (in.args.size() == 3) {
        const int slot = ParseSlot(in.args[1]);
        in.files.reading(source, "the save");
        record = qm::ReadRecord(ReadSaveWindow(source), slot);
        what = qmpic::SlotLabel(slot);
    } else {
        // Without a SLOT the source is a .pat file; a whole save is a slip.
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(source, ec);
        if (!ec && size >= qm::kMinLoadableSize) {
            throw UsageError("\"" + source.string() +
                             "\" is a save; name the SLOT to render, as in: render SAVE SLOT "
                             "OUT.png");
        }
        in.files.reading(source, "the pattern file");
        record = qm::ReadPatFile(source);
        what = QuotedPath(source);
    }
    const fs::path out = ToPath(in.args.back());
    const qm::RgbaPicture image =
        qm::RenderPatternPicture(record.bytes, qm::EffectivePalette(palette, record.PaletteIndex()),
                                 scale, in.options.isSet("transparent"));
    in.files.replace(out, qm::EncodePng(image));
    in.out << QStringLiteral("rendered %1 to %2 (%3 x %4)\n")
                  .arg(what, QuotedPath(out), QString::number(image.width),
                       QString::number(image.height));
}

namespace {

// A picture into a new .pat: the header is all zero but for PaletteIndex, as for a
// converted .acs design. Without OUT.pat the output lies beside the picture.
void ConvertPicture(const Invocation& in) {
    const PictureOptions options = ParsePictureOptions(in);
    in.files.reading(ToPath(in.args[0]), "the picture");
    const qm::Quantised result = QuantisePictureFile(ReadPictureFile(in.args[0]), options, 0);
    fs::path output;
    if (in.args.size() > 1) {
        output = ToPath(in.args[1]);
    } else {
        output = ToPath(in.args[0]);
        output.replace_extension(".pat");
    }
    qm::PatternRecord record;
    qm::ApplyQuantised(record, result);
    in.files.replace(output, record.bytes);
    std::error_code ec;
    const fs::path shown = fs::absolute(output, ec);
    in.out << QStringLiteral("converted %1 to %2: %3\n")
                  .arg(QuotedPath(ToPath(in.args[0])), QuotedPath(ec ? output : shown),
                       QualityText(result));
}

}  // namespace

void Convert(const Invocation& in) {
    const fs::path input = ToPath(in.args[0]);
    if (qmpic::IsPictureFileName(in.args[0])) {
        ConvertPicture(in);
        return;
    }
    RefusePictureOptions(in);
    // Beside the input as the converter window writes it, or under the name given,
    // used as it is.
    const fs::path output = in.args.size() > 1 ? ToPath(in.args[1]) : qm::AcsOutputPath(input);
    in.files.reading(input, "the design file");
    const auto acs = qm::ReadFilePrefix(input, qm::kAcsMinSize, "a design file");
    in.files.replace(output, qm::ConvertAcs(acs).bytes);
    std::error_code ec;
    const fs::path shown = fs::absolute(output, ec);
    // The converter window's words, the name shown as it is but on one line.
    in.out << ".PAT file exported to: "
           << Escaped(QString::fromStdString((ec ? output : shown).string())) << "\n";
}

void Checksums(const Invocation& in) {
    const fs::path path = SaveArgument(in);
    const bool fix = in.options.isSet("fix");
    const bool json = in.options.isSet("json");
    // Fixing rewrites the save in place: it is locked from the first reading on.
    std::optional<qm::LockedFile> lock;
    if (fix)
        lock.emplace(path, kLockPatience);
    // Checking needs only the part the checksums cover.
    const auto save = ReadChecksummedPart(path);
    struct Check {
        std::uint32_t stored, computed;
        bool ok() const { return stored == computed; }
    };
    std::vector<Check> checks;
    int mismatches = 0;
    for (const qm::ChecksumRegion& region : qm::kChecksumRegions) {
        checks.push_back({qm::StoredChecksum(save, region), qm::RegionChecksum(save, region)});
        mismatches += checks.back().ok() ? 0 : 1;
    }
    const bool fixing = fix && mismatches > 0;
    fs::path backup;
    if (fixing) {
        // Storing writes the whole file back, so it is read whole; the checksums are
        // taken from that reading, which is the content written.
        qm::FileFingerprint read;
        auto whole = ReadWholeSave(*lock, read);
        for (const qm::ChecksumRegion& region : qm::kChecksumRegions)
            qm::StoreChecksum(whole, region, qm::RegionChecksum(whole, region));
        backup = ReplaceBackingUp(in, path, [&](const qm::ReplaceOptions& o) {
            lock->replace([&](int fd) { qm::WriteExactAt(fd, 0, whole, path); }, read, o);
        });
        in.files.wrote(path);
    }

    QJsonArray array;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const qm::ChecksumRegion& region = qm::kChecksumRegions[i];
        const Check& check = checks[i];
        if (json) {
            array.append(QJsonObject{
                {"region", QString::fromLatin1(region.name)},
                {"field", static_cast<qint64>(region.field)},
                {"dataStart", static_cast<qint64>(region.dataStart)},
                {"dataLength", static_cast<qint64>(region.dataLength)},
                {"stored", static_cast<qint64>(check.stored)},
                {"computed", static_cast<qint64>(check.computed)},
                {"status", check.ok() ? "ok" : "mismatch"},
                {"fixed", !check.ok() && fixing},
            });
            continue;
        }
        in.out << QStringLiteral("%1  field %2  data %3..%4  stored %5  computed %6  %7\n")
                      .arg(QString::fromLatin1(region.name), -8)
                      .arg(Hex(region.field, 6), Hex(region.dataStart, 6),
                           Hex(region.dataEnd() - 1, 6), Hex(check.stored, 8),
                           Hex(check.computed, 8),
                           check.ok() ? QStringLiteral("ok")
                                      : (fixing ? QStringLiteral("mismatch, fixed")
                                                : QStringLiteral("mismatch")));
    }
    if (json)
        PrintJson(in.out, array);
    else if (fixing) {
        PrintBackup(in, {path, backup});
        in.out << QCoreApplication::translate("Cli", "stored %n corrected checksums in %1", nullptr,
                                              mismatches)
                      .arg(QuotedPath(path))
               << "\n";
    }
    if (!fix && mismatches > 0) {
        throw qm::Error(std::to_string(mismatches) + " of 6 checksums do not match in \"" +
                        path.string() + "\"; --fix stores the computed values");
    }
}

void Letters(const Invocation& in) {
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    const bool json = in.options.isSet("json");
    QJsonArray array;
    for (const qm::LetterSlot& slot : qm::LetterSlotTable) {
        const qm::LetterTexts letter =
            qm::DecodeLetter(window.bytes(slot.offset, qm::kLetterRecordSize));
        const QString label =
            QString::fromLatin1(slot.label().data(), static_cast<qsizetype>(slot.label().size()));
        if (json) {
            array.append(QJsonObject{
                {"slot", label},
                {"header", Text(letter.header)},
                {"body", Text(letter.body)},
                {"footer", Text(letter.footer)},
                {"name", Text(letter.name)},
                {"namePosition", Text(letter.namePosition)},
                {"paperStyle", Text(letter.paperStyle)},
                {"present", Text(letter.present)},
            });
            continue;
        }
        if (slot.index > 0)
            in.out << "\n";
        in.out << label << "\n";
        in.out << "  header        " << Quoted(letter.header) << "\n";
        in.out << "  name          " << Quoted(letter.name) << "\n";
        in.out << "  namePosition  " << Text(letter.namePosition) << "\n";
        // One quoted line per line of the body.
        const QStringList lines = Text(letter.body).split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            in.out << (i == 0 ? "  body          " : "                ")
                   << Quoted(lines[i].toStdU16String()) << "\n";
        }
        in.out << "  footer        " << Quoted(letter.footer) << "\n";
        in.out << "  paperStyle    " << Text(letter.paperStyle) << "\n";
        in.out << "  present       " << Text(letter.present) << "\n";
    }
    if (json)
        PrintJson(in.out, array);
}

void Dump(const Invocation& in) {
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    const fs::path dir = ToPath(in.args[1]);
    const bool png = in.options.isSet("png");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        throw qm::Error("Cannot create the folder \"" + dir.string() + "\": " + ec.message());
    }
    if (!fs::is_directory(dir, ec)) {
        throw qm::Error("Cannot write into \"" + dir.string() + "\": it is not a folder");
    }
    // Each file still replaces its namesake whole, by rename; flushing each of up to
    // 632 small files to disk one by one would cost far more than the dump itself.
    int written = 0;
    for (const qm::PatternSlot& slot : qm::PatternSlotTable) {
        if (qm::EmptySlot(window, slot.index))
            continue;
        const qm::PatternRecord record = qm::ReadRecord(window, slot.index);
        const std::string label(slot.label());
        in.files.replace(dir / (label + ".pat"), record.bytes, qm::Flush::No);
        if (png) {
            const qm::RgbaPicture image = qm::RenderPatternPicture(
                record.bytes, qm::EffectivePalette(0, record.PaletteIndex()), 2, false);
            in.files.replace(dir / (label + ".png"), qm::EncodePng(image), qm::Flush::No);
        }
        ++written;
    }
    const int skipped = qm::kSlotCount - written;
    //: %1 the folder; %2 the next text, "(%n empty slots skipped)".
    in.out << QCoreApplication::translate("Cli", "%n patterns written to %1 %2", nullptr, written)
                  .arg(QuotedPath(dir), QCoreApplication::translate(
                                            "Cli", "(%n empty slots skipped)", nullptr, skipped))
           << "\n";
}

void Sheet(const Invocation& in) {
    const int columns = ParseIntOption(in.options.value("columns"), "columns", 1, 64);
    const int scale = ParseIntOption(in.options.value("scale"), "scale", qmpic::kMinTileZoom,
                                     qmpic::kMaxTileZoom);
    const int palette = ParseIntOption(in.options.value("palette"), "palette", 0, 16);
    // The labels and names are text, drawn in the application's font.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw qm::Error("the contact sheet needs fonts, but no QGuiApplication was started");
    const qm::SaveWindow window = ReadSaveWindow(SaveArgument(in));
    const fs::path out = ToPath(in.args[1]);
    // Refused before the drawing, which takes a while, when it plainly is the save.
    in.files.refuseInput(out);
    const QImage sheet =
        qmpic::ContactSheet(window, palette, columns, scale, QGuiApplication::font());
    in.files.replace(out, qm::EncodePng(qmpic::FromQImage(sheet)));
    int designs = 0;
    for (const qm::PatternSlot& slot : qm::PatternSlotTable)
        designs += qm::EmptySlot(window, slot.index) ? 0 : 1;
    //: %1 the picture file, %2 x %3 its size in pixels.
    in.out << QCoreApplication::translate(
                  "Cli", "contact sheet of %n designs written to %1 (%2 x %3)", nullptr, designs)
                  .arg(QuotedPath(out), QString::number(sheet.width()),
                       QString::number(sheet.height()))
           << "\n";
}

}  // namespace qmcli
