/*
 * Ties two window actions to the document's undo stack. Signals of the stack lead to follow(),
 * which sets the actions' texts and enabled states; a triggered action calls the document's undo()
 * or redo() inside ShowErrors(). This object and both actions are children of the window and go
 * with it, while the document and prompts are held by reference and must stay alive as long as the
 * actions can run.
 */
#include "widgets/undoactions.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

#include "app/prompts.h"
#include "app/savedocument.h"

namespace {

// The platform's keys, and the two every desktop knows for Redo.
QList<QKeySequence> KeysFor(QKeySequence::StandardKey key, QList<QKeySequence> also) {
    // The platform's keys stay first; an extra one is added only if missing, so Ctrl+Z is not
    // listed twice where the platform already has it.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence& k : also)
        if (!keys.contains(k))
            keys.append(k);
    return keys;
}

}  // namespace

UndoActions::UndoActions(SaveDocument& document, Prompts& prompts, QWidget* window)
    : QObject(window), document_(document), undo_(new QAction(window)), redo_(new QAction(window)) {
    undo_->setShortcuts(KeysFor(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    redo_->setShortcuts(KeysFor(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    for (QAction* action : {undo_, redo_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // Being the window's child is not enough: a shortcut works only once its action has been
        // added to a widget.
        window->addAction(action);
    }
    connect(undo_, &QAction::triggered, this, [this, &prompts, window] {
        ShowErrors(prompts, window, [this] { document_.undo(); });
    });
    connect(redo_, &QAction::triggered, this, [this, &prompts, window] {
        ShowErrors(prompts, window, [this] { document_.redo(); });
    });

    const QUndoStack* stack = &document_.undoStack();
    // One step can emit several of these signals. follow() reads everything afresh from the stack,
    // so repeated calls and their order do no harm.
    connect(stack, &QUndoStack::indexChanged, this, &UndoActions::follow);
    connect(stack, &QUndoStack::canUndoChanged, this, &UndoActions::follow);
    connect(stack, &QUndoStack::canRedoChanged, this, &UndoActions::follow);
    connect(stack, &QUndoStack::undoTextChanged, this, &UndoActions::follow);
    connect(stack, &QUndoStack::redoTextChanged, this, &UndoActions::follow);
    // The signals tell of changes only; this call sets the texts and states for the stack as it is
    // now.
    follow();
}

void UndoActions::follow() {
    const QUndoStack& stack = document_.undoStack();
    undo_->setEnabled(stack.canUndo());
    redo_->setEnabled(stack.canRedo());
    undo_->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("Undo"));
    redo_->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("Redo"));
}
