#pragma once

// One change to the open save as a step on the document's undo stack: the bytes
// it changed, as they were before and after, in the in-memory window and in the
// working copy, and the slots and letters it touched. Undo writes the bytes
// before back, redo the bytes after; both announce what they touched.

#include <QString>
#include <QUndoCommand>
#include <cstdint>
#include <vector>

class SaveDocument;

// A stretch of the save a step may change, by file offset.
struct SaveRange {
    enum class In { Window, WorkingCopy };
    In in;
    std::uint32_t offset;
    std::uint32_t length;
    bool operator==(const SaveRange&) const = default;
};

// A stretch's bytes before and after the change.
struct SavePatch {
    SaveRange range;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
};

// What a step touched, for the announcements.
struct TouchedParts {
    std::vector<int> records;  // pattern slots
    std::vector<int> letters;
};

class SaveStep : public QUndoCommand {
  public:
    // The change itself is already made: the first redo(), which
    // QUndoStack::push() runs, does nothing.
    SaveStep(SaveDocument& document, const QString& text, std::vector<SavePatch> patches,
             TouchedParts touched);

    void redo() override;
    void undo() override;

  private:
    void write(bool before);

    SaveDocument& document_;
    std::vector<SavePatch> patches_;
    TouchedParts touched_;
    bool made_ = true;
};
