#pragma once

// The program's commands that more than one window offers: one action each, made
// once above the windows and added to every window that offers it, so that its
// keys work whichever of those windows is in front. The main window runs them;
// the Designs window shows the file commands in its menus.

#include <QList>
#include <QObject>

class QAction;
class QWidget;

class CommandActions : public QObject {
    Q_OBJECT
  public:
    explicit CommandActions(QObject* parent);

    // Adds the actions to `window`: their keys then work while it is active.
    void addTo(QWidget& window) const;

    QAction* const save;
    QAction* const open;
    QAction* const quit;
    QAction* const edit;  // the selected design in the pattern editor
    QAction* const letters;
    QAction* const patternInfo;
    QAction* const convert;
    QAction* const importDesign;  // into the selected slot
    QAction* const exportDesign;  // of the selected slot
    QAction* const showDesigns;   // the Designs window

    QList<QAction*> all() const;
};
