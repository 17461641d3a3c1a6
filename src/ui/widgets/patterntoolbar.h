#pragma once

#include <QList>
#include <QWidget>
#include <array>

class QAction;
class QActionGroup;
class QGridLayout;
class QToolButton;

// The pattern editor's tools, each a button named for screen readers as it is
// shown, on a key that its tooltip tells. The drawing tools are one choice; the
// mirrors, "Apply to all sections", the panels and "Hide tracing picture" are
// toggles; the rest are commands. The buttons stand two to a row, in groups.
// Every button is reached with Tab.
class PatternToolBar : public QWidget {
    Q_OBJECT
  public:
    enum Tool { Pen, Fill, PickColour, Line, Rectangle, FilledRectangle, MoveTracing, kToolCount };
    enum Shift { ShiftLeft, ShiftRight, ShiftUp, ShiftDown };

    explicit PatternToolBar(QWidget* parent);

    Tool tool() const;
    void setTool(Tool tool);
    QAction* toolAction(Tool tool) const { return tools_[static_cast<std::size_t>(tool)]; }

    QAction* mirrorLeftRight;
    QAction* mirrorTopBottom;
    QAction* flipLeftRight;
    QAction* flipTopBottom;
    QAction* rotateRight;
    QAction* rotateLeft;
    std::array<QAction*, 4> shift;  // by Shift
    QAction* replaceColour;
    QAction* applyToAll;
    QAction* tiledPreview;
    QAction* wholeDesign;
    QAction* tracingPicture;
    QAction* hideTracing;
    QAction* zoomIn;
    QAction* zoomOut;

    // Every action, in the order of the buttons.
    QList<QAction*> allActions() const;
    // The button of an action.
    QWidget* button(QAction* action) const;

  signals:
    void toolChosen(PatternToolBar::Tool tool);

  private:
    QAction* add(const char* englishName, const QKeySequence& key, const QString& hint = {},
                 bool checkable = false);
    // The next button starts a new group, a little apart.
    void addSeparator();
    QGridLayout* grid_;
    int row_ = 0;
    int column_ = 0;
    QList<QAction*> actions_;
    QList<QToolButton*> buttons_;
    QActionGroup* toolGroup_;
    std::array<QAction*, kToolCount> tools_{};
};
