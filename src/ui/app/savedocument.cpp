#include "app/savedocument.h"

#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <algorithm>
#include <cstring>
#include <exception>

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
    for (int x = 0; x < 32; ++x)
        top[2 * x] = top[2 * x + 1] = 0xFF000000u | src[x];
    std::memcpy(bottom, top, 64 * sizeof(quint32));
}

}  // namespace

// One of the gallery's steps: the records of the slots it touches before and
// after it.
class DesignStep : public QUndoCommand {
  public:
    DesignStep(SaveDocument& document, std::vector<SaveDocument::PlacedDesign> before,
               std::vector<SaveDocument::PlacedDesign> after, const QString& text)
        : QUndoCommand(text),
          document_(document),
          before_(std::move(before)),
          after_(std::move(after)) {}

    void redo() override { document_.writeDesigns(after_); }
    void undo() override { document_.writeDesigns(before_); }

    bool touches(int slot) const {
        return std::any_of(after_.begin(), after_.end(),
                           [slot](const SaveDocument::PlacedDesign& d) { return d.slot == slot; });
    }

  private:
    SaveDocument& document_;
    std::vector<SaveDocument::PlacedDesign> before_;
    std::vector<SaveDocument::PlacedDesign> after_;
};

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
            next->load(ToPath(path));
        } catch (const qm::CopyFailed& e) {
            failure_ = QString::fromStdString(e.what());
            return OpenResult::CopyFailed;
        }
        save_.swap(next);
        undoStack_.clear();
        // The one replaced goes as it would at the end of the run; its working
        // copy is this program's own, so only a failing file system keeps it.
        next->end();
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

// ---------------------------------------------------------------- patterns

qm::PatternRecord SaveDocument::record(int slot) const {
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
    qm::ImportPattern(save_->window(), slot, ToPath(path));
    forgetStepsTouching(slot);
    emit recordChanged(slot);
    refreshModified();
}

void SaveDocument::importRecord(int slot, const qm::PatternRecord& record) {
    qm::WriteRecord(save_->window(), slot, record);
    forgetStepsTouching(slot);
    emit recordChanged(slot);
    refreshModified();
}

void SaveDocument::storeRecord(int slot, const qm::PatternRecord& record) {
    qm::StoreRecord(*save_, slot, record);
    forgetStepsTouching(slot);
    emit recordChanged(slot);
    refreshModified();
}

std::u16string SaveDocument::patternText(int slot, const qm::TextField& field) const {
    return qm::DecodePatternText(
        save_->window().bytes(qm::PatternOffset(slot) + field.offset, field.bytes));
}

void SaveDocument::storePatternTexts(int slot, const std::vector<PatternText>& texts) {
    const std::uint32_t record = qm::PatternOffset(slot);
    for (const PatternText& t : texts)
        qm::EncodePatternText(t.text,
                              save_->window().bytes(record + t.field.offset, t.field.bytes));
    forgetStepsTouching(slot);
    emit recordChanged(slot);
    refreshModified();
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
    const qm::PatternRecord atA = record(a), atB = record(b);
    undoStack_.push(
        new DesignStep(*this, {{a, atA}, {b, atB}}, {{a, atB}, {b, atA}},
                       tr("Swap %1 and %2").arg(qmpic::SlotLabel(a), qmpic::SlotLabel(b))));
}

void SaveDocument::copyDesign(int from, int to) {
    if (from == to)
        return;
    undoStack_.push(
        new DesignStep(*this, {{to, record(to)}}, {{to, record(from)}},
                       tr("Copy %1 onto %2").arg(qmpic::SlotLabel(from), qmpic::SlotLabel(to))));
}

void SaveDocument::placeDesigns(const std::vector<PlacedDesign>& designs, const QString& what) {
    std::vector<PlacedDesign> before;
    bool changes = false;
    for (const PlacedDesign& d : designs) {
        before.push_back({d.slot, record(d.slot)});
        changes = changes || before.back().record.bytes != d.record.bytes;
    }
    if (!changes)
        return;
    // Undone in reverse, so that a slot named twice gets its first record back.
    std::reverse(before.begin(), before.end());
    undoStack_.push(new DesignStep(*this, std::move(before), designs, what));
}

void SaveDocument::writeDesigns(const std::vector<PlacedDesign>& designs) {
    for (const PlacedDesign& d : designs)
        qm::WriteRecord(save_->window(), d.slot, d.record);
    for (const PlacedDesign& d : designs)
        emit recordChanged(d.slot);
    refreshModified();
}

void SaveDocument::forgetStepsTouching(int slot) {
    for (int i = 0; i < undoStack_.count(); ++i) {
        const auto* step = dynamic_cast<const DesignStep*>(undoStack_.command(i));
        if (step && step->touches(slot)) {
            undoStack_.clear();
            return;
        }
    }
}

// ----------------------------------------------------------------- letters

qm::LetterTexts SaveDocument::letter(int index) const {
    return qm::LoadLetter(save_->workingCopy(), index);
}

void SaveDocument::storeLetter(int index, const qm::LetterTexts& texts, qm::KeptLetterFields keep) {
    qm::StoreLetter(save_->workingCopy(), save_->window(), index, texts, keep);
    emit letterChanged(index);
    refreshModified();
}
