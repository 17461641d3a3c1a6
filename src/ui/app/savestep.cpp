#include "app/savestep.h"

#include <exception>
#include <utility>

#include "app/savedocument.h"

SaveStep::SaveStep(SaveDocument& document, const QString& text, std::vector<SavePatch> patches,
                   TouchedParts touched)
    : QUndoCommand(text),
      document_(document),
      patches_(std::move(patches)),
      touched_(std::move(touched)) {}

void SaveStep::redo() {
    if (std::exchange(made_, false))
        return;
    write(false);
}

void SaveStep::undo() {
    write(true);
}

void SaveStep::write(bool before) {
    // No exception may leave a command: QUndoStack would be left halfway. The
    // document reports the failure once the stack has returned.
    try {
        document_.writePatches(patches_, before);
    } catch (const std::exception& e) {
        document_.stepFailed(QString::fromStdString(e.what()));
        return;
    }
    document_.announce(touched_);
}
