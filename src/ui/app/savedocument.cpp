/*
 * Holds one open save and edits its designs and letters, with undo. Besides the file on disk the
 * bytes live in two places: the window, accessed in place, and the working copy, read and written
 * at offsets. The edits go through change(), which keeps the bytes before and after, pushes them
 * as one undo step and announces what was touched; writePatches() puts such bytes back in either
 * direction. Whether anything is unsaved is found by comparing with a snapshot taken at loading
 * and saving, not by counting steps.
 */
#include "app/savedocument.h"

#include "app/savestep.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <algorithm>
#include <cstring>
#include <exception>

#include "letters/letters.h"
#include "patterns/palette.h"
#include "patterns/patfile.h"
#include "patterns/renderer.h"
#include "pictureio/designtile.h"
#include "pictureio/filenames.h"
#include "pictures/picture.h"
#include "pictures/png.h"
#include "save/accfcrc.h"
#include "save/backup.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/savelocation.h"
#include "save/slots.h"

namespace {

using qmpic::FromPath;
using qmpic::ToPath;

// One row of a section: 32 colours, each written twice across and onto two lines.
void ExpandRow(const qm::Rgb* src, quint32* top, quint32* bottom) {
    // Format_RGB32 expects 0xFF in the top byte of each pixel. Colour 3, for example, fills pixels
    // 6 and 7 of the upper line, and the finished 64 pixels are then copied to the lower one.
    for (int x = 0; x < 32; ++x)
        top[2 * x] = top[2 * x + 1] = 0xFF000000u | src[x];
    std::memcpy(bottom, top, 64 * sizeof(quint32));
}

SaveRange RecordIn(SaveRange::In in, int slot) {
    return {in, qm::PatternOffset(slot), static_cast<std::uint32_t>(qm::kPatternRecordSize)};
}

QString Label(int slot) {
    return qmpic::SlotLabel(slot);
}

QString LetterLabel(int index) {
    const std::string_view label = qm::LetterSlotTable.at(static_cast<std::size_t>(index)).label();
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

}  // namespace

// save_ is built from workingFolder_, and members are initialised in the order the class declares
// them, so workingFolder_ has to stay declared first. An empty `backupFolder` is kept as an empty
// path, which turns backups off.
SaveDocument::SaveDocument(const QString& workingFolder, const QString& backupFolder,
                           QObject* parent)
    : QObject(parent),
      workingFolder_(ToPath(workingFolder)),
      save_(std::make_unique<qm::SaveImage>(workingFolder_)),
      backupFolder_(backupFolder.isEmpty() ? std::filesystem::path() : ToPath(backupFolder)) {}

SaveDocument::~SaveDocument() = default;

QString SaveDocument::fileName() const {
    return save_->loaded() ? FromPath(save_->SaveFilePath().filename()) : QString();
}

QString SaveDocument::filePath() const {
    return save_->loaded() ? FromPath(save_->SaveFilePath()) : QString();
}

// ---------------------------------------------------------------- the file

SaveDocument::OpenResult SaveDocument::open(const QString& path) {
    if (save_->loaded()) {
        // Another save while one is open: loaded beside it, so that a file that
        // does not load leaves the open one as it was.
        auto next = std::make_unique<qm::SaveImage>(workingFolder_, save_->workingCopy().path());
        try {
            // An exception other than CopyFailed goes to the caller from here. The swap has not
            // happened yet, so the open save, its steps and its snapshot are still in place.
            next->load(ToPath(path));
        } catch (const qm::CopyFailed& e) {
            failure_ = QString::fromStdString(e.what());
            return OpenResult::CopyFailed;
        }
        // After the swap `next` holds the old save. The undo steps carry offsets and bytes of that
        // save, so they must go, or undoing would write them into the new one.
        save_.swap(next);
        undoStack_.clear();
        // The one replaced goes as it would at the end of the run; its working
        // copy is this program's own, so only a failing file system keeps it.
        next->end();
        // Taken before the signals go out, so that a listener asking isModified() is answered
        // against the new save.
        markSaved();
        emit fileChanged();
        // Every slot now shows another save's record.
        for (int slot = 0; slot < qm::kSlotCount; ++slot)
            emit recordChanged(slot);
        refreshModified();
        return OpenResult::Opened;
    }
    failure_.clear();
    try {
        save_->load(ToPath(path));
        markSaved();
    } catch (const qm::CopyFailed& e) {
        failure_ = QString::fromStdString(e.what());
        snapshot_.clear();
    }
    emit fileChanged();
    // No save was open before, so there was nothing unsaved; and now the snapshot
    // was just taken, or nothing is loaded. Comparing would only hash the window.
    setModified(false);
    return failure_.isEmpty() ? OpenResult::Opened : OpenResult::CopyFailed;
}

std::optional<qm::FileFingerprint> SaveDocument::changedOnDisk() const {
    return save_->changedOnDisk();
}

// Two failures come back as results: FileChanged as ChangedOnDisk, and CopyFailed with its text
// kept for failureReason(). Other exceptions reach the caller. `replacing` takes a fingerprint
// such as changedOnDisk() returns and passes it on to the save.
SaveDocument::SaveResult SaveDocument::save(const std::optional<qm::FileFingerprint>& replacing) {
    failure_.clear();
    // The file as it is on disk now is what the replace would lose.
    backUpBeforeSave();
    SaveResult result = SaveResult::Saved;
    try {
        if (replacing)
            save_->save(*replacing);
        else
            save_->save();
        // Only a save that went through moves the snapshot. The undo stack is kept, so a step made
        // before the save can still be undone, and the document then counts as modified again.
        markSaved();
        emit fileChanged();
    } catch (const qm::FileChanged&) {
        result = SaveResult::ChangedOnDisk;
    } catch (const qm::CopyFailed& e) {
        failure_ = QString::fromStdString(e.what());
        result = SaveResult::CopyFailed;
    }
    refreshModified();
    return result;
}

void SaveDocument::backUpBeforeSave() {
    if (!backupFolder_.empty())
        qm::BackUpIfChanged(save_->SaveFilePath(), backupFolder_);
}

QString SaveDocument::failureReason() const {
    return failure_;
}

bool SaveDocument::close() {
    const bool ended = save_->end();
    undoStack_.clear();
    snapshot_.clear();
    emit fileChanged();
    refreshModified();
    return ended;
}

// Compares contents, so undoing back to the saved state clears the mark. Without a loaded save or
// a snapshot there is nothing to compare, and the answer is false.
bool SaveDocument::isModified() const {
    if (!save_->loaded() || !snapshot_.taken())
        return false;
    try {
        return snapshot_.differs(*save_);
    } catch (const std::exception&) {
        // What cannot be compared may have changed.
        return true;
    }
}

void SaveDocument::markSaved() {
    snapshot_.take(*save_);
}

void SaveDocument::refreshModified() {
    setModified(isModified());
}

void SaveDocument::setModified(bool modified) {
    if (modified == modified_)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

QStringList SaveDocument::mismatchedChecksums() const {
    QStringList names;
    for (const qm::ChecksumRegion* region : qm::MismatchedChecksums(save_->workingCopy()))
        names.append(QString::fromLatin1(region->name));
    return names;
}

bool SaveDocument::isSaveFile(const QString& path) const {
    const std::filesystem::path file = ToPath(path);
    return qm::SameFile(file, save_->SaveFilePath()) ||
           qm::SameFile(file, save_->workingCopy().path());
}

qm::PatternRecord SaveDocument::readPatternFile(const QString& path) const {
    if (save_->loaded() && isSaveFile(path))
        throw qm::Error(
            tr("%1 is the save you are editing, not a pattern file.").arg(path).toStdString());
    return qm::ReadPatFile(ToPath(path));
}

// ---------------------------------------------------------------- patterns

qm::PatternRecord SaveDocument::record(int slot) const {
    // Designs are read from the window, where imports, renames and swaps write; letter() reads
    // from the working copy instead.
    return qm::ReadRecord(save_->window(), slot);
}

bool SaveDocument::isEmpty(int slot) const {
    return qm::EmptySlot(save_->window(), slot);
}

void SaveDocument::drawSection(int slot, int section, int palette, QImage& picture) const {
    const auto record = save_->window().bytes(qm::PatternOffset(slot), qm::kPatternRecordSize);
    const qm::SectionColours colours = qm::RenderSection(record, section, palette);
    if (picture.size() != QSize(64, 64) || picture.format() != QImage::Format_RGB32)
        picture = QImage(64, 64, QImage::Format_RGB32);
    // Each pattern pixel becomes a 2 x 2 block: build the even row, copy it below.
    const qsizetype stride = picture.bytesPerLine();
    uchar* row = picture.bits();
    for (int y = 0; y < 32; ++y, row += 2 * stride)
        ExpandRow(colours.data() + y * 32, reinterpret_cast<quint32*>(row),
                  reinterpret_cast<quint32*>(row + stride));
}

void SaveDocument::importPatternFile(int slot, const QString& path) {
    // The whole file is read before the slot is touched.
    importRecord(slot, readPatternFile(path));
}

void SaveDocument::importRecord(int slot, const qm::PatternRecord& record) {
    change(tr("Import into %1").arg(Label(slot)), {RecordIn(SaveRange::In::Window, slot)},
           {{slot}, {}}, [&] { qm::WriteRecord(save_->window(), slot, record); });
}

void SaveDocument::storeRecord(int slot, const qm::PatternRecord& record) {
    // StoreRecord is given the whole save, not just the window, so the record is kept from both
    // places; a range left out here would not be restored by undo. importRecord() writes to the
    // window and lists that alone.
    change(tr("Edit %1").arg(Label(slot)),
           {RecordIn(SaveRange::In::WorkingCopy, slot), RecordIn(SaveRange::In::Window, slot)},
           {{slot}, {}}, [&] { qm::StoreRecord(*save_, slot, record); });
}

std::u16string SaveDocument::patternText(int slot, const qm::TextField& field) const {
    return qm::DecodePatternText(
        save_->window().bytes(qm::PatternOffset(slot) + field.offset, field.bytes));
}

void SaveDocument::storePatternTexts(int slot, const std::vector<PatternText>& texts) {
    const std::uint32_t record = qm::PatternOffset(slot);
    // All the texts form one step. If encoding one of them throws, change() puts the record back,
    // so the slot is not left half renamed.
    change(tr("Rename %1").arg(Label(slot)), {RecordIn(SaveRange::In::Window, slot)}, {{slot}, {}},
           [&] {
               for (const PatternText& t : texts)
                   qm::EncodePatternText(
                       t.text, save_->window().bytes(record + t.field.offset, t.field.bytes));
           });
}

void SaveDocument::exportPatternFile(int slot, const QString& path) const {
    qm::ExportPattern(save_->window(), slot, ToPath(path));
}

void SaveDocument::exportPicture(int slot, const QString& path, int scale) const {
    const qm::PatternRecord design = record(slot);
    const qm::RgbaPicture picture = qm::RenderPatternPicture(
        design.bytes, qm::EffectivePalette(0, design.PaletteIndex()), scale, true);
    qm::ReplaceFileAtomically(ToPath(path), qm::EncodePng(picture));
}

// -------------------------------------------------------- arranging designs

void SaveDocument::swapDesigns(int a, int b) {
    if (a == b)
        return;
    // Both records are copied out before either is written; otherwise the second slot would get
    // its own design back. A single placeDesigns() call makes the swap one undo step.
    const qm::PatternRecord atA = record(a), atB = record(b);
    placeDesigns({{a, atB}, {b, atA}}, tr("Swap %1 and %2").arg(Label(a), Label(b)));
}

void SaveDocument::copyDesign(int from, int to) {
    if (from == to)
        return;
    placeDesigns({{to, record(from)}}, tr("Copy %1 onto %2").arg(Label(from), Label(to)));
}

void SaveDocument::placeDesigns(const std::vector<PlacedDesign>& designs, const QString& what) {
    if (designs.empty())
        return;
    std::vector<SaveRange> ranges;
    TouchedParts touched;
    for (const PlacedDesign& d : designs) {
        const SaveRange range = RecordIn(SaveRange::In::Window, d.slot);
        // A slot named twice is read once: its bytes before are the first record's.
        if (std::find(ranges.begin(), ranges.end(), range) == ranges.end()) {
            ranges.push_back(range);
            touched.records.push_back(d.slot);
        }
    }
    // The designs are written in order, so with {5, A} and {5, B} slot 5 ends up holding B, while
    // its one range keeps what was there before A. One undo brings that back.
    change(what, ranges, touched, [&] {
        for (const PlacedDesign& d : designs)
            qm::WriteRecord(save_->window(), d.slot, d.record);
    });
}

// ------------------------------------------------------------------- steps

void SaveDocument::change(const QString& text, const std::vector<SaveRange>& ranges,
                          const TouchedParts& touched, const std::function<void()>& make) {
    // `ranges` must cover every byte `make` may write: only those are put back when it throws, and
    // only those can be undone later. All of them are read before it runs.
    std::vector<SavePatch> patches;
    patches.reserve(ranges.size());
    for (const SaveRange& range : ranges)
        patches.push_back({range, readRange(range), {}});
    try {
        make();
    } catch (...) {
        // Only what differs is written back: an operation that failed before it
        // wrote (the usual case) leaves the working copy untouched.
        for (auto p = patches.rbegin(); p != patches.rend(); ++p)
            if (readRange(p->range) != p->before)
                writeRange(p->range, p->before);
        throw;
    }
    bool changed = false;
    for (SavePatch& p : patches) {
        p.after = readRange(p.range);
        changed = changed || p.after != p.before;
    }
    // The after bytes must be filled in by now, because QUndoStack::push() takes ownership of the
    // step and calls its redo() at once. Without a difference no step is pushed, which also spares
    // the steps waiting to be redone, since a push discards them.
    if (changed)
        undoStack_.push(new SaveStep(*this, text, std::move(patches), touched));
    announce(touched);
}

std::vector<std::uint8_t> SaveDocument::readRange(const SaveRange& range) const {
    std::vector<std::uint8_t> bytes(range.length);
    if (range.in == SaveRange::In::WorkingCopy) {
        save_->workingCopy().readAt(range.offset, bytes);
    } else {
        const auto from = save_->window().bytes(range.offset, range.length);
        std::copy(from.begin(), from.end(), bytes.begin());
    }
    return bytes;
}

void SaveDocument::writeRange(const SaveRange& range, const std::vector<std::uint8_t>& bytes) {
    if (range.in == SaveRange::In::WorkingCopy) {
        save_->workingCopy().writeAt(range.offset, bytes);
    } else {
        // std::copy writes as many bytes as it is given, so `bytes` must not be longer than the
        // range. The patches built in change() keep to this, holding what readRange() returned for
        // the same range.
        const auto to = save_->window().bytes(range.offset, range.length);
        std::copy(bytes.begin(), bytes.end(), to.begin());
    }
}

void SaveDocument::writePatches(const std::vector<SavePatch>& patches, bool before) {
    auto write = [&](SaveRange::In in) {
        if (before) {
            for (auto p = patches.rbegin(); p != patches.rend(); ++p)
                if (p->range.in == in)
                    writeRange(p->range, p->before);
        } else {
            for (const SavePatch& p : patches)
                if (p.range.in == in)
                    writeRange(p.range, p.after);
        }
    };
    // The working copy goes first in both directions, so an exception from writing it leaves the
    // window untouched. In a single backward pass, undoing storeRecord() would reach the window
    // first, as its ranges are listed working copy, then window.
    write(SaveRange::In::WorkingCopy);
    write(SaveRange::In::Window);
}

void SaveDocument::announce(const TouchedParts& touched) {
    for (int slot : touched.records)
        emit recordChanged(slot);
    for (int letter : touched.letters)
        emit letterChanged(letter);
    refreshModified();
}

void SaveDocument::undo() {
    undoStack_.undo();
    settleStep();
}

void SaveDocument::redo() {
    undoStack_.redo();
    settleStep();
}

void SaveDocument::settleStep() {
    if (stepFailure_.isEmpty())
        return;
    const QString why = std::exchange(stepFailure_, QString());
    // After a failed step the bytes may match neither side of the remaining steps, so the whole
    // stack is given up. The modified state is refreshed before the throw, which would otherwise
    // skip it.
    undoStack_.clear();
    refreshModified();
    throw qm::Error(why.toStdString());
}

// ----------------------------------------------------------------- letters

qm::LetterTexts SaveDocument::letter(int index) const {
    return qm::LoadLetter(save_->workingCopy(), index);
}

void SaveDocument::storeLetter(int index, const qm::LetterTexts& texts, qm::KeptLetterFields keep) {
    // The letter's record in the working copy and in the window, and the four
    // players' checksums, which the letter's store recomputes.
    const std::uint32_t offset = qm::LetterSlotTable.at(static_cast<std::size_t>(index)).offset;
    constexpr auto kLength = static_cast<std::uint32_t>(qm::kLetterRecordSize);
    std::vector<SaveRange> ranges{{SaveRange::In::WorkingCopy, offset, kLength},
                                  {SaveRange::In::Window, offset, kLength}};
    // Each checksum field is 4 bytes, making six ranges with the two above. Without these four, an
    // undo would bring back the old text but leave the checksums computed for the new one.
    for (qm::RegionId id : {qm::kPlayer1, qm::kPlayer2, qm::kPlayer3, qm::kPlayer4})
        ranges.push_back({SaveRange::In::WorkingCopy, qm::kChecksumRegions[id].field, 4});
    change(tr("Edit letter %1").arg(LetterLabel(index)), ranges, {{}, {index}},
           [&] { qm::StoreLetter(save_->workingCopy(), save_->window(), index, texts, keep); });
}
