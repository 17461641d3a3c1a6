/*
 * Creates the shared command actions once, each with a translated text, its keys and a fixed
 * object name. The constructor builds them through Command(), with Standard() merging in the
 * desktop's own keys, and addTo() attaches whatever all() lists, so several windows trigger one
 * and the same object.
 */
#include "widgets/commandactions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// The desktop's standard keys where there are such, `usual` first among them.
QList<QKeySequence> Standard(QKeySequence::StandardKey key, const QKeySequence& usual) {
    // Removing `usual` before prepending it avoids a duplicate: bindings X, Ctrl+S become Ctrl+S,
    // X. With no bindings the list is just `usual`. QAction treats the first key as its primary
    // shortcut.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    keys.removeAll(usual);
    keys.prepend(usual);
    return keys;
}

QAction* Command(QObject* owner, const QString& name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(name, owner);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

}  // namespace

CommandActions::CommandActions(QObject* parent)
    : QObject(parent),
      save(Command(this, tr("Save"), Standard(QKeySequence::Save, Qt::CTRL | Qt::Key_S))),
      open(Command(this, tr("Open"), Standard(QKeySequence::Open, Qt::CTRL | Qt::Key_O))),
      quit(Command(this, tr("Quit"), Standard(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q))),
      edit(Command(this, tr("Edit"), {Qt::CTRL | Qt::Key_E})),
      letters(Command(this, tr("Letters"), {Qt::CTRL | Qt::Key_L})),
      patternInfo(Command(this, tr("Pattern Info"), {Qt::CTRL | Qt::Key_N})),
      convert(Command(this, tr("Convert"), {Qt::CTRL | Qt::Key_K})),
      importDesign(Command(this, tr("Import"), {Qt::CTRL | Qt::Key_I})),
      exportDesign(Command(this, tr("Export"), {Qt::CTRL | Qt::SHIFT | Qt::Key_E})),
      showDesigns(Command(this, tr("Show all designs"), {Qt::CTRL | Qt::Key_G})) {
    // Unlike the texts above, these names are not translated, so finding an action by name works
    // in every language.
    save->setObjectName(QStringLiteral("saveAction"));
    open->setObjectName(QStringLiteral("openAction"));
    quit->setObjectName(QStringLiteral("quitAction"));
    edit->setObjectName(QStringLiteral("editAction"));
    letters->setObjectName(QStringLiteral("lettersAction"));
    patternInfo->setObjectName(QStringLiteral("patternInfoAction"));
    convert->setObjectName(QStringLiteral("convertAction"));
    importDesign->setObjectName(QStringLiteral("importAction"));
    exportDesign->setObjectName(QStringLiteral("exportAction"));
    showDesigns->setObjectName(QStringLiteral("showDesignsAction"));
}

// An action left out of this list is not attached by addTo(), so its keys would do nothing there.
QList<QAction*> CommandActions::all() const {
    return {save,        open,    quit,         edit,         letters,
            patternInfo, convert, importDesign, exportDesign, showDesigns};
}

// The window only refers to the actions; this object stays their parent.
void CommandActions::addTo(QWidget& window) const {
    window.addActions(all());
}
