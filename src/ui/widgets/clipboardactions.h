#pragma once

// Cut, Copy and Paste of designs, as a window offers them on the chosen slot
// (the shared selection): three actions on Ctrl+X, Ctrl+C and Ctrl+V, enabled
// when they can act. Copy puts the design on the clipboard; Cut marks it as cut
// from its slot, and the Paste that follows moves it: the design and the one in
// the slot pasted on change places (as a dragged tile does), one undo step, and
// Paste reads "Move P1-1 Here" or "Swap with P1-1". Paste also takes a design
// copied elsewhere, copied .pat files and pictures, and a picture itself (the
// "Import Picture" dialog). Everything goes through the DesignArranger; errors
// are shown in the error box.

#include <QObject>

class DesignArranger;
class Prompts;
class QAction;
class QWidget;
class SaveDocument;
class Selection;

class ClipboardActions : public QObject {
    Q_OBJECT
  public:
    // The actions belong to `window`; with `context` Qt::WidgetShortcut they act
    // while `window` has the focus, with Qt::WindowShortcut while its window is
    // the active one.
    ClipboardActions(SaveDocument& document, Selection& selection, DesignArranger& arranger,
                     Prompts& prompts, QWidget* window,
                     Qt::ShortcutContext context = Qt::WindowShortcut);

    QAction* cut() const { return cut_; }
    QAction* copy() const { return copy_; }
    QAction* paste() const { return paste_; }

    // Follows the slot, the document and the clipboard by itself; this is for a
    // window that shows its menu.
    void update();

  private:
    void onCut();
    void onCopy();
    void onPaste();
    // The chosen slot when it holds a design (or any slot: `anySlot`); -1 otherwise.
    int currentSlot(bool anySlot) const;

    SaveDocument& document_;
    Selection& selection_;
    DesignArranger& arranger_;
    Prompts& prompts_;
    QWidget* window_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
};
