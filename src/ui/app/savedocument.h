#pragma once

// The open save, shared by every window. It owns the working copy and the
// in-memory window over the save, knows whether there are unsaved changes, and
// is the only way the windows change the save: each user-level operation is a
// method here, each change is one step on the document's undo stack, and each
// change (and each undo and redo) is announced, so that every view of the
// changed slot or letter repaints itself.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "letters/letters.h"
#include "patterns/patternrecord.h"
#include "save/fileio.h"
#include "save/saveimage.h"
#include "save/snapshot.h"

struct SavePatch;
struct SaveRange;
struct TouchedParts;

class SaveDocument : public QObject {
    Q_OBJECT
  public:
    // `workingFolder` holds the working copy "save.tmp"; `backupFolder` takes a
    // copy of the save before Save replaces it (empty: no backups).
    SaveDocument(const QString& workingFolder, const QString& backupFolder,
                 QObject* parent = nullptr);
    ~SaveDocument() override;

    // The save as the core sees it, for reading.
    const qm::SaveImage& image() const { return *save_; }
    // The same for writing behind the document's back, as another program would:
    // for tests only; the windows change the save through the operations below.
    qm::SaveImage& imageForTests() { return *save_; }
    bool loaded() const { return save_->loaded(); }
    // The chosen save file's name without its folder ("rvforest.dat"); empty while
    // none is open.
    QString fileName() const;
    // The chosen save file's full path; empty while none is open.
    QString filePath() const;

    // ------------------------------------------------------------ the file

    enum class OpenResult { Opened, CopyFailed };
    // Copies `path` to a working copy and loads it. CopyFailed: failureReason()
    // says why. Throws qm::Error when the file cannot be a save.
    // With a save open, the other one is loaded beside it (into a working copy of
    // its own) and replaces it only once loaded; when it fails, the open save stays
    // open and untouched.
    OpenResult open(const QString& path);
    // What the chosen save is now, when another program wrote it since it was
    // opened or last saved (see qm::SaveImage::changedOnDisk).
    std::optional<qm::FileFingerprint> changedOnDisk() const;
    // Save: backs the file on disk up (unless the newest backup of it holds the
    // same bytes), then writes the working copy over it; with `replacing`, only while the file
    // still is that. Throws qm::Error when the backup cannot be made (nothing is replaced then).
    // Saved: the new file is on disk. CopyFailed: it could not be replaced ("Error
    // 2"); failureReason() says why. ChangedOnDisk: another program wrote it since;
    // nothing was replaced.
    enum class SaveResult { Saved, CopyFailed, ChangedOnDisk };
    SaveResult save(const std::optional<qm::FileFingerprint>& replacing);
    // Why the last open() or save() failed, in words for the user.
    QString failureReason() const;
    // End of the run: closes and deletes the working copy. False when it could
    // not be deleted ("Error 3").
    bool close();

    // Whether the save differs from what was last opened or saved, whoever wrote
    // it. A change undone counts as none; what cannot be compared counts as changed.
    bool isModified() const;

    // The checksum regions of the opened file that do not match their data.
    QStringList mismatchedChecksums() const;

    // Whether `path` names the open save or its working copy (through any link).
    bool isSaveFile(const QString& path) const;

    // The record of a .pat file, for an import from any window. Refuses, with
    // qm::Error, the open save and its working copy, and any other save file
    // (see qm::ReadPatFile), so that no slot gets a save's first bytes.
    qm::PatternRecord readPatternFile(const QString& path) const;

    // ----------------------------------------------------------- patterns

    qm::PatternRecord record(int slot) const;
    bool isEmpty(int slot) const;
    // One 32 x 32 section of a slot drawn 64 x 64 (every pixel 2 x 2) into
    // `picture`, which is made 64 x 64 when it is not. `palette` is the palette
    // selector's choice (0 "Default", 1..16, -1 typed text naming no palette).
    void drawSection(int slot, int section, int palette, QImage& picture) const;

    // Every change below is one step on undoStack(), named after what it did
    // ("Import into P1-3"); a change that leaves every byte as it was is none.

    // A .pat file's record replaces the slot's record (the in-memory save only).
    // The file is read through readPatternFile().
    void importPatternFile(int slot, const QString& path);
    // A record made elsewhere (a picture) replaces the slot's record (the
    // in-memory save only).
    void importRecord(int slot, const qm::PatternRecord& record);
    // The pattern editor's Update: the record goes into the working copy and
    // the in-memory save.
    void storeRecord(int slot, const qm::PatternRecord& record);
    // One of the slot's three texts, decoded; storing them encodes them into the
    // in-memory save, all as one step.
    std::u16string patternText(int slot, const qm::TextField& field) const;
    struct PatternText {
        qm::TextField field;
        std::u16string text;
    };
    void storePatternTexts(int slot, const std::vector<PatternText>& texts);
    // Exports the slot as a .pat file.
    void exportPatternFile(int slot, const QString& path) const;
    // Exports the slot as a PNG: the four sections in the design's own palette,
    // pixel value 0 transparent, each pattern pixel `scale` x `scale`.
    void exportPicture(int slot, const QString& path, int scale) const;

    // ------------------------------------------------- arranging designs

    // The one undo stack of the save: every window's changes are steps on it.
    // It is emptied only when another save is opened (and at the end of the run);
    // Save keeps it, and undoing past a Save makes the save modified again.
    const QUndoStack& undoStack() const { return undoStack_; }
    // Undo and redo the last step, announcing what it touched. Throws qm::Error
    // when the working copy cannot be written; the stack is emptied then, as
    // its steps no longer describe the save.
    void undo();
    void redo();

    // The Designs gallery's operations.
    void swapDesigns(int a, int b);
    void copyDesign(int from, int to);
    struct PlacedDesign {
        int slot;
        qm::PatternRecord record;
    };
    // Records from elsewhere (the clipboard, .pat files, pictures) into their
    // slots, as one step named `what` ("Paste", "Import", "Drop").
    void placeDesigns(const std::vector<PlacedDesign>& designs, const QString& what);

    // ------------------------------------------------------------ letters

    qm::LetterTexts letter(int index) const;
    // Writes the letter and recomputes the players' checksums.
    // The text fields named in `keep` keep their stored units.
    void storeLetter(int index, const qm::LetterTexts& texts, qm::KeptLetterFields keep = {});

  signals:
    // A slot's pattern record changed (any of its bytes).
    void recordChanged(int slot);
    void letterChanged(int index);
    void modifiedChanged(bool modified);
    // A save was opened, saved or closed.
    void fileChanged();

  private:
    // After every change: follows the unsaved-changes state and announces it.
    void refreshModified();
    // Announces `modified` when it is news; for a state known without comparing.
    void setModified(bool modified);
    // After an open or a successful Save: this is what "unchanged" means now.
    void markSaved();
    void backUpBeforeSave();
    // Makes a change as one step named `text`: reads `ranges`, runs `make`,
    // reads them again and keeps both on the undo stack. When `make` throws,
    // whatever it wrote of the ranges is put back before the error goes on.
    void change(const QString& text, const std::vector<SaveRange>& ranges,
                const TouchedParts& touched, const std::function<void()>& make);
    // The steps' access to the save.
    friend class SaveStep;
    std::vector<std::uint8_t> readRange(const SaveRange& range) const;
    void writeRange(const SaveRange& range, const std::vector<std::uint8_t>& bytes);
    // Writes each patch's bytes before (in reverse order) or after; the working
    // copy first, so that a failed write leaves the window as it was.
    void writePatches(const std::vector<SavePatch>& patches, bool before);
    void announce(const TouchedParts& touched);
    void stepFailed(const QString& why) { stepFailure_ = why; }
    // After the stack ran a step: a failure it met empties the stack and is thrown.
    void settleStep();

    std::filesystem::path workingFolder_;
    std::unique_ptr<qm::SaveImage> save_;
    qm::SaveSnapshot snapshot_;
    std::filesystem::path backupFolder_;
    bool modified_ = false;
    // Why opening another save failed, while the open one stays.
    QString failure_;
    QUndoStack undoStack_;
    QString stepFailure_;  // what the last undo or redo met
};
