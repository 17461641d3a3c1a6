/*
 * Brings designs into the slots of the open save and takes them out again as files, pictures or
 * clipboard data. What comes from outside is first turned into a PatternRecord and then handed to
 * the document through placeDesigns(), after mayReplace() has obtained consent for a slot that is
 * not empty. Within the save, a copy asks the same question, while moves and swaps do not. The
 * data made by MimeForDesign() and MimeForCut() is what placeFrom() later reads back, so the
 * formats and their contents must agree on both sides.
 */
#include "app/designarranger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <exception>
#include <vector>

#include "app/savedocument.h"
#include "patterns/patfile.h"
#include "pictureio/designtile.h"
#include "pictureio/filenames.h"
#include "pictureio/picturefile.h"
#include "pictures/png.h"
#include "save/fileio.h"
#include "save/slots.h"

namespace {

QString PatternFilter() {
    return QCoreApplication::translate("DesignArranger", "Pattern File (*.pat)");
}

using qmpic::ToPath;

// fromStdString() reads the message as UTF-8.
QString ErrorText(const std::exception& e) {
    return QString::fromStdString(e.what());
}

// The empty slots after `slot` in its group, in list order.
std::vector<int> FollowingEmptySlots(const SaveDocument& document, int slot) {
    std::vector<int> empty;
    const qm::SlotGroup group = qm::PatternSlotTable[static_cast<std::size_t>(slot)].group;
    // Stops at the first slot of another group, so it relies on the slots of a group standing next
    // to each other in PatternSlotTable. Empty slots before `slot` are not considered.
    for (int s = slot + 1; s < qm::kSlotCount && qm::PatternSlotTable[s].group == group; ++s)
        if (document.isEmpty(s))
            empty.push_back(s);
    return empty;
}

// A list for a message box: its first lines, and how many more there are (a
// folder that refuses every file would otherwise fill the screen).
QString FirstLines(const QStringList& lines) {
    // Eight lines are shown whole; ten become the first eight and a count of 2 more.
    constexpr qsizetype kShown = 8;
    if (lines.size() <= kShown)
        return lines.join(QLatin1Char('\n'));
    const int more = static_cast<int>(lines.size() - kShown);
    return lines.first(kShown).join(QLatin1Char('\n')) +
           QCoreApplication::translate("DesignArranger", "\n… and %n more", nullptr, more);
}

// The files `mime` names when they are all local .pat files and pictures;
// none otherwise.
QStringList ImportFiles(const QMimeData* mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    // One unsuitable URL empties the whole list, so a mixed selection is never imported in part.
    // For placeFrom() an empty list means that it goes on to look for image data.
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        const QString path = url.toLocalFile();
        if (QFileInfo(path).suffix().compare(QLatin1String("pat"), Qt::CaseInsensitive) != 0 &&
            !qmpic::IsPictureFileName(path))
            return {};
        paths.append(path);
    }
    return paths;
}

// Marks a design on the clipboard as cut: "<process id>:<slot>".
constexpr const char* kCutMimeType = "application/x-quiltmark-cut";

}  // namespace

DesignArranger::DesignArranger(SaveDocument& document, Prompts& prompts)
    : document_(document), prompts_(prompts) {}

// An empty slot is accepted without a question. Callers must ask before they change the document,
// since a No has to leave the slot as it is.
bool DesignArranger::mayReplace(QWidget* parent, int slot) {
    return document_.isEmpty(slot) ||
           prompts_.askDefaultNo(parent,
                                 tr("Replace the design in %1?").arg(qmpic::SlotLabel(slot)));
}

void DesignArranger::swap(int from, int to) {
    document_.swapDesigns(from, to);
}

bool DesignArranger::copyOnto(QWidget* parent, int from, int to) {
    if (from == to || !mayReplace(parent, to))
        return false;
    document_.copyDesign(from, to);
    return true;
}

bool DesignArranger::paste(QWidget* parent, int slot, const qm::PatternRecord& record) {
    return place(parent, slot, record, tr("Paste into %1").arg(qmpic::SlotLabel(slot)));
}

bool DesignArranger::place(QWidget* parent, int slot, const qm::PatternRecord& record,
                           const QString& what) {
    if (!mayReplace(parent, slot))
        return false;
    document_.placeDesigns({{slot, record}}, what);
    return true;
}

// Needs no question, because no design is overwritten: either the target is empty, or the two
// slots trade places. Dropping a design on its own slot changes nothing and returns false.
bool DesignArranger::moveOnto(int from, int to) {
    if (from == to)
        return false;
    if (document_.isEmpty(to)) {
        // Both records are read before either slot is written, and both go in with one call. The
        // empty target's own record goes back to the source slot, which is what makes this a move
        // and not a copy.
        const qm::PatternRecord moved = document_.record(from), left = document_.record(to);
        document_.placeDesigns(
            {{to, moved}, {from, left}},
            tr("Move %1 to %2").arg(qmpic::SlotLabel(from), qmpic::SlotLabel(to)));
    } else {
        document_.swapDesigns(from, to);
    }
    return true;
}

int DesignArranger::movingFrom(const QMimeData* mime) const {
    // Cut here and still where it was cut from: it moves. Changed since, it is
    // pasted as what was cut.
    const int from = CutSlot(mime);
    if (from < 0 || !document_.loaded())
        return -1;
    const std::optional<qm::PatternRecord> design = DesignFromMime(mime);
    return design && document_.record(from).bytes == design->bytes ? from : -1;
}

// The order of the tests matters. MimeForDesign() also attaches an image, so the design format is
// tried first; otherwise a design copied here would come back through the picture chooser. Files
// come next and bare image data last. A design that was cut and is still in its slot is moved;
// otherwise it is placed like a copied one.
bool DesignArranger::placeFrom(QWidget* parent, int slot, const QMimeData* mime, bool drop) {
    if (!mime)
        return false;
    const QString what =
        (drop ? tr("Drop onto %1") : tr("Paste into %1")).arg(qmpic::SlotLabel(slot));
    const std::optional<qm::PatternRecord> design = DesignFromMime(mime);
    if (design) {
        if (const int from = movingFrom(mime); from >= 0)
            return moveOnto(from, slot);
        return place(parent, slot, *design, what);
    }
    const QStringList paths = ImportFiles(mime);
    if (!paths.isEmpty())
        return placeFiles(parent, slot, paths, what);
    if (!mime->hasImage())
        return false;
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    // The image is tested first, so the user is not asked to replace a design when there is no
    // picture to put there.
    if (image.isNull() || !mayReplace(parent, slot))
        return false;
    const QString source = drop ? tr("the dropped picture") : tr("the picture on the clipboard");
    const std::optional<qm::PatternRecord> record =
        recordFromPicture(parent, slot, qmpic::PreparePicture(image, source), source, nullptr);
    if (!record)
        return false;
    document_.placeDesigns({{slot, *record}}, what);
    return true;
}

// Goes by the file name alone: names IsPictureFileName() accepts are loaded as pictures and pass
// through the chooser, all others are read as pattern files. An empty result from the picture
// branch means that no record was chosen.
std::optional<qm::PatternRecord> DesignArranger::recordFromFile(QWidget* parent, int slot,
                                                                const QString& path) {
    if (!qmpic::IsPictureFileName(path))
        return document_.readPatternFile(path);
    // A picture is named after its file.
    const std::u16string name = QFileInfo(path).completeBaseName().toStdU16String();
    return recordFromPicture(parent, slot, qmpic::LoadPicture(path), path, &name);
}

// Changes only `base`, a local record; placing the result is up to the caller. With `name` null
// the base keeps its own name, so a picture pasted over a design starts out with the name of the
// design it replaces.
std::optional<qm::PatternRecord> DesignArranger::recordFromPicture(
    QWidget* parent, int slot, const qmpic::LoadedPicture& picture, const QString& source,
    const std::u16string* name) {
    // A picture brings pixels and a palette. A slot that held a design keeps its
    // maker, town and kind; an empty one starts from nothing, as a simple design.
    qm::PatternRecord base = document_.isEmpty(slot) ? qm::PatternRecord{} : document_.record(slot);
    if (name)
        base.SetText(qm::kPatternNameField, *name);
    // Without a chooser the result is the same as for a cancelled choice: no record, and nothing
    // is placed.
    if (!choosePicture_)
        return std::nullopt;
    return choosePicture_(parent, slot, picture, source, base);
}

bool DesignArranger::importInto(QWidget* parent, int slot) {
    importDialog_.title = tr("Open Pattern File");
    importDialog_.filter = qmpic::PatternAndPictureFilter();
    importDialog_.selectedFilter.clear();
    importDialog_.defaultSuffix = QStringLiteral("pat");
    // The folder has to be taken before the file name is cleared below. The dialog then starts in
    // the last folder without offering the last file again.
    if (!importDialog_.fileName.isEmpty())
        importDialog_.directory = QFileInfo(importDialog_.fileName).absolutePath();
    importDialog_.fileName.clear();
    const std::optional<QString> chosen = prompts_.openFile(parent, importDialog_);
    if (!chosen || chosen->isEmpty())
        return false;
    // Asked after the file is chosen, so cancelling the dialog never leads to this question, and
    // before the file is read, so a No opens no picture chooser.
    if (!mayReplace(parent, slot))
        return false;
    const std::optional<qm::PatternRecord> record = recordFromFile(parent, slot, *chosen);
    if (!record)
        return false;
    document_.placeDesigns({{slot, *record}}, tr("Import into %1").arg(qmpic::SlotLabel(slot)));
    return true;
}

void DesignArranger::dropFiles(QWidget* parent, int slot, const QStringList& paths) {
    placeFiles(parent, slot, paths, tr("Drop onto %1").arg(qmpic::SlotLabel(slot)));
}

// Only `slot` can need consent, as the further targets are empty ones. A single file lets its
// errors pass to the caller; with several files each error is caught and listed, and the remaining
// files are still tried. Returns true when at least one design was placed.
bool DesignArranger::placeFiles(QWidget* parent, int slot, const QStringList& paths,
                                const QString& what) {
    if (paths.isEmpty() || !mayReplace(parent, slot))
        return false;
    if (paths.size() == 1) {
        // One file: its errors are the standard error box, like an import's.
        const std::optional<qm::PatternRecord> record = recordFromFile(parent, slot, paths[0]);
        if (record)
            document_.placeDesigns({{slot, *record}}, what);
        return record.has_value();
    }

    // The files fill `slot` first and then the empty slots after it in the same group. With slot 4
    // chosen and 6 and 7 empty, three files go to 4, 6 and 7, and a fourth is reported as having
    // no slot.
    std::vector<int> targets{slot};
    for (int s : FollowingEmptySlots(document_, slot))
        targets.push_back(s);
    std::vector<SaveDocument::PlacedDesign> placed;
    QStringList went, notImported;
    std::size_t next = 0;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        // The loop goes on when the targets run out, so that each file left over is named in the
        // report.
        if (next == targets.size()) {
            notImported.append(
                tr("%1: no empty slot left in %2")
                    .arg(name, qmpic::GroupHeading(qm::PatternSlotTable[slot].group)));
            continue;
        }
        const int target = targets[next];
        try {
            const std::optional<qm::PatternRecord> record = recordFromFile(parent, target, path);
            if (!record) {
                notImported.append(tr("%1: cancelled").arg(name));
                continue;
            }
            placed.push_back({target, *record});
            went.append(QStringLiteral("%1 → %2").arg(name, qmpic::SlotLabel(target)));
            // Moves on only after a success: a file that was cancelled or could not be read leaves
            // its slot to the next file.
            ++next;
        } catch (const std::exception& e) {
            notImported.append(QStringLiteral("%1: %2").arg(name, ErrorText(e)));
        }
    }
    // All designs go in with one call. This loop has placed nothing in the document until here, so
    // each file was read against the slots' old contents.
    document_.placeDesigns(placed, what);

    const int tried = static_cast<int>(paths.size());
    // The list of file names is inserted last. Inserted earlier, a "%1" within a file name would
    // be taken for a placeholder by the next arg().
    QString report = went.isEmpty() ? tr("No file was imported.")
                                    : tr("Imported %1 of %n files:\n%2", nullptr, tried)
                                          .arg(went.size())
                                          .arg(went.join(QLatin1Char('\n')));
    prompts_.messageWithDetail(
        parent, report,
        notImported.isEmpty() ? QString()
                              : tr("Not imported:\n%1").arg(notImported.join(QLatin1Char('\n'))));
    return !placed.empty();
}

void DesignArranger::exportPatternFile(QWidget* parent, int slot) {
    exportDialog_.title = tr("Save Pattern File");
    exportDialog_.filter = PatternFilter();
    exportDialog_.defaultSuffix = QStringLiteral("pat");
    // The folder of the last file name wins over the starting directory. Only the folder is
    // reused; the name is made anew from this slot's design.
    const QString folder = exportDialog_.fileName.isEmpty()
                               ? exportDialog_.directory
                               : QFileInfo(exportDialog_.fileName).absolutePath();
    exportDialog_.fileName =
        QDir(folder).filePath(ExportFileName(slot, document_.record(slot).PatternName()));
    const std::optional<QString> chosen = prompts_.saveFile(parent, exportDialog_);
    if (!chosen || chosen->isEmpty())
        return;
    document_.exportPatternFile(slot, *chosen);
}

void DesignArranger::exportPicture(QWidget* parent, int slot) {
    pictureDialog_.title = tr("Export as PNG");
    pictureDialog_.filter = qmpic::PngFilter() + QStringLiteral(";;") + qmpic::EnlargedPngFilter();
    pictureDialog_.defaultSuffix = QStringLiteral("png");
    const std::optional<QString> chosen = prompts_.saveFile(parent, pictureDialog_);
    if (!chosen || chosen->isEmpty())
        return;
    // The file type chosen in the dialog decides the size, so the comparison needs the very text
    // that was put into the filter list above. Any other selection, an empty one included, gives
    // scale 1.
    const int scale = pictureDialog_.selectedFilter == qmpic::EnlargedPngFilter() ? 8 : 1;
    document_.exportPicture(slot, *chosen, scale);
}

void DesignArranger::exportAll(QWidget* parent) {
    std::vector<int> designs;
    for (int slot = 0; slot < qm::kSlotCount; ++slot)
        if (!document_.isEmpty(slot))
            designs.push_back(slot);
    if (designs.empty()) {
        prompts_.message(parent, tr("There are no designs to export."));
        return;
    }
    folderDialog_.title = tr("Export All Designs");
    const std::optional<QString> chosen = prompts_.chooseFolder(parent, folderDialog_);
    if (!chosen || chosen->isEmpty())
        return;
    const QDir folder(*chosen);

    // The names already taken are collected before the first file is written, so one question
    // covers them all. A No keeps those files but still exports the other designs.
    QStringList existing;
    for (int slot : designs) {
        const QString name = ExportFileName(slot, document_.record(slot).PatternName());
        if (QFileInfo::exists(folder.filePath(name)))
            existing.append(name);
    }
    bool replace = false;
    const int existingCount = static_cast<int>(existing.size());
    if (!existing.isEmpty())
        replace = prompts_.askDefaultNo(
            parent,
            tr("%n of these files already exist in \"%1\". Replace them?", nullptr, existingCount)
                .arg(QDir::toNativeSeparators(folder.absolutePath())));

    int written = 0;
    QStringList kept, failed;
    for (int slot : designs) {
        const qm::PatternRecord record = document_.record(slot);
        const QString name = ExportFileName(slot, record.PatternName());
        // Errors are caught for each design, so one file that cannot be written does not stop the
        // rest.
        try {
            if (existing.contains(name)) {
                if (!replace) {
                    kept.append(name);
                    continue;
                }
                qm::WritePatFile(ToPath(folder.filePath(name)), record);
            } else {
                // Never over a file that appeared meanwhile: that one is kept and
                // the design goes under the next free name.
                const QString stem = name.chopped(4);
                // The first try uses the plain name, the second "stem (2).pat", the third "stem
                // (3).pat". The stem is the name without the four characters of ".pat".
                qm::CreateNewFile(
                    ToPath(folder.absolutePath()), "design",
                    [&](int n) {
                        const QString free =
                            n == 1 ? name : QStringLiteral("%1 (%2).pat").arg(stem).arg(n);
                        return ToPath(free).native();
                    },
                    [&](int fd) {
                        qm::WriteExactAt(fd, 0, record.bytes, ToPath(folder.filePath(name)));
                    },
                    0644);
            }
            // Reached after a replaced file as well as a new one, but not for a kept file, which
            // left through the continue above.
            ++written;
        } catch (const std::exception& e) {
            failed.append(ErrorText(e));
        }
    }
    QString detail;
    if (!kept.isEmpty())
        detail = tr("Kept the existing files:\n%1").arg(FirstLines(kept));
    if (!failed.isEmpty())
        detail += (detail.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                  tr("Not exported:\n%1").arg(FirstLines(failed));
    const int designCount = static_cast<int>(designs.size());
    prompts_.messageWithDetail(parent,
                               tr("Exported %1 of %n designs to \"%2\".", nullptr, designCount)
                                   .arg(written)
                                   .arg(QDir::toNativeSeparators(folder.absolutePath())),
                               detail);
}

void DesignArranger::saveContactSheet(QWidget* parent, int palette, const QFont& font) {
    sheetDialog_.title = tr("Save Contact Sheet");
    sheetDialog_.filter = qmpic::PngFilter();
    sheetDialog_.defaultSuffix = QStringLiteral("png");
    if (sheetDialog_.fileName.isEmpty() && document_.loaded())
        sheetDialog_.fileName =
            QFileInfo(document_.filePath()).absolutePath() + QStringLiteral("/") +
            //: The contact sheet's file name offered; %1 the save's name without ".dat".
            tr("%1 designs.png").arg(QFileInfo(document_.filePath()).completeBaseName());
    const std::optional<QString> chosen = prompts_.saveFile(parent, sheetDialog_);
    if (!chosen || chosen->isEmpty())
        return;
    const QImage sheet = qmpic::ContactSheet(document_.image().window(), palette, 12, 1, font);
    // The picture is encoded completely before the file is touched, so an error in encoding leaves
    // an existing file as it was.
    qm::ReplaceFileAtomically(ToPath(*chosen), qm::EncodePng(qmpic::FromQImage(sheet)));
}

// Builds the slot's label, a space and the cleaned design name, then ".pat". A name "a/b. "
// becomes "a_b". CardExporter uses the result too and swaps the suffix, so the ending has to stay
// a single suffix.
QString DesignArranger::ExportFileName(int slot, const std::u16string& patternName) {
    QString name = QString::fromStdU16String(patternName);
    for (QChar& c : name) {
        const char16_t u = c.unicode();
        // Each half of a surrogate pair is replaced by itself, so one character outside the basic
        // plane, such as an emoji, becomes two underscores.
        if (u < 0x20 || u == 0x7F || QChar::isSurrogate(u) ||
            QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    // Names that end in spaces or dots trouble some file systems.
    while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')))
        name.chop(1);
    // Takes white space off the front as well. A name made only of spaces and dots is empty by
    // now, and the file is then named after the slot alone.
    name = name.trimmed();
    return qmpic::SlotLabel(slot) + (name.isEmpty() ? QString() : QStringLiteral(" ") + name) +
           QStringLiteral(".pat");
}

// The caller receives a new object without a parent and has to hand it on, to the clipboard or a
// drag for instance, or delete it.
QMimeData* DesignArranger::MimeForDesign(const qm::PatternRecord& record) {
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kDesignMimeType),
                  QByteArray(reinterpret_cast<const char*>(record.bytes.data()),
                             static_cast<qsizetype>(record.bytes.size())));
    // Other programs get the design as a picture, four times enlarged.
    mime->setImageData(qmpic::DesignPicture(record.bytes, 0).scaled(256, 256));
    return mime;
}

// Adds the mark to an ordinary copy, so a reader that does not know the mark still finds the
// design. The process id is needed because a slot number means something only in the instance that
// cut it; another instance pastes the design as a copy.
QMimeData* DesignArranger::MimeForCut(const qm::PatternRecord& record, int slot) {
    QMimeData* mime = MimeForDesign(record);
    mime->setData(
        QString::fromLatin1(kCutMimeType),
        QStringLiteral("%1:%2").arg(QCoreApplication::applicationPid()).arg(slot).toLatin1());
    return mime;
}

int DesignArranger::CutSlot(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QString::fromLatin1(kCutMimeType)))
        return -1;
    // For "1234:5" the slot is 5 if this process has the id 1234. Unless there are exactly two
    // parts, `ok` stays false, and the test below returns before it reads the first part.
    const QList<QByteArray> parts = mime->data(QString::fromLatin1(kCutMimeType)).split(':');
    bool ok = false;
    const int slot = parts.size() == 2 ? parts[1].toInt(&ok) : -1;
    if (!ok || parts[0].toLongLong() != QCoreApplication::applicationPid())
        return -1;
    // The number comes from clipboard data and is later used as a slot index, so it must lie
    // within 0 and kSlotCount - 1.
    return slot >= 0 && slot < qm::kSlotCount ? slot : -1;
}

// Looks only at the formats offered and the file names, not at the contents. placeFrom() can
// therefore still return false for data accepted here, such as an image that turns out to be null.
bool DesignArranger::Takes(const QMimeData* mime) {
    return mime && (mime->hasFormat(QString::fromLatin1(kDesignMimeType)) ||
                    !ImportFiles(mime).isEmpty() || mime->hasImage());
}

std::optional<qm::PatternRecord> DesignArranger::DesignFromMime(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QString::fromLatin1(kDesignMimeType)))
        return std::nullopt;
    const QByteArray data = mime->data(QString::fromLatin1(kDesignMimeType));
    // Only data of exactly one record's length is accepted. With any other length placeFrom()
    // treats the data as holding no design and tries files and images instead.
    if (data.size() != static_cast<qsizetype>(qm::kPatternRecordSize))
        return std::nullopt;
    return qm::PatternRecord::FromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                  static_cast<std::size_t>(data.size())));
}
