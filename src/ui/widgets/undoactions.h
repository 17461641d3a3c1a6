#pragma once

// Undo and Redo of the document's one undo stack, as a window offers them: two
// actions on the desktop's standard keys, named after the step they would take
// back or make again ("Undo Import into P1-3"), enabled only when there is one.
// A failure (the working copy cannot be written) is shown in the error box.

#include <QObject>

class Prompts;
class QAction;
class QWidget;
class SaveDocument;

class UndoActions : public QObject {
    Q_OBJECT
  public:
    // The actions belong to `window` and act while it is the active window.
    UndoActions(SaveDocument& document, Prompts& prompts, QWidget* window);

    QAction* undo() const { return undo_; }
    QAction* redo() const { return redo_; }

  private:
    void follow();

    SaveDocument& document_;
    QAction* undo_;
    QAction* redo_;
};
