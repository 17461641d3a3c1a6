/*
 * Builds the editor's tool buttons in a two-column grid and keeps one QAction behind each. The
 * constructor lays them out in order through add(), which places a button at the running row and
 * column, and addSeparator(), which starts the next group. Tool choices leave through toolChosen,
 * whether they come from a click, a key or setTool(); the other actions are left for their users
 * to connect. The order of the calls is the order on screen and in the action list.
 */
#include "widgets/patterntoolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QToolButton>

PatternToolBar::PatternToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("patternToolBar"));
    setAccessibleName(tr("Tools"));
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(2);
    grid_->setVerticalSpacing(2);

    toolGroup_ = new QActionGroup(this);
    toolGroup_->setExclusive(true);
    // QT_TR_NOOP only marks the names for translation; add() translates them later and also needs
    // the English form. The hints are translated here already.
    const std::array<std::tuple<Tool, const char*, QKeySequence, QString>, kToolCount> tools{{
        {Pen, QT_TR_NOOP("Pen"), QKeySequence(Qt::Key_P),
         tr("Shift+click fills. Right-click picks a colour, with any tool")},
        {Fill, QT_TR_NOOP("Fill"), QKeySequence(Qt::Key_F),
         tr("Fills the cells of one colour touching side by side")},
        {PickColour, QT_TR_NOOP("Pick colour"), QKeySequence(Qt::Key_I),
         tr("A click takes a cell's colour; so does a right-click with any tool")},
        {Line, QT_TR_NOOP("Line"), QKeySequence(Qt::Key_L),
         tr("Press, drag, release; Shift keeps it horizontal, vertical or at 45°")},
        {Rectangle, QT_TR_NOOP("Rectangle"), QKeySequence(Qt::Key_R),
         tr("Corner to corner; Shift makes a square")},
        {FilledRectangle, QT_TR_NOOP("Filled rectangle"), QKeySequence(Qt::SHIFT | Qt::Key_R),
         tr("Corner to corner; Shift makes a square")},
        {MoveTracing, QT_TR_NOOP("Move tracing picture"), QKeySequence(Qt::Key_V),
         tr("Drag moves the tracing picture, the wheel scales it; the arrow keys move it and "
            "Page Up and Page Down scale it")},
    }};
    for (const auto& [tool, name, key, hint] : tools) {
        QAction* action = add(name, key, hint, true);
        toolGroup_->addAction(action);
        // Stored by enum value, so tool() can turn an index back into a Tool even if the table's
        // order changes.
        tools_[static_cast<std::size_t>(tool)] = action;
        // triggered comes from clicks and keys but not from setChecked(), which is why setTool()
        // emits the signal itself. The init-capture is there because C++17 lambdas cannot capture
        // a structured binding by name.
        connect(action, &QAction::triggered, this, [this, tool = tool] { emit toolChosen(tool); });
    }
    // Checks the pen without emitting toolChosen, so an owner reads the starting tool from tool().
    tools_[Pen]->setChecked(true);
    addSeparator();
    mirrorLeftRight = add(QT_TR_NOOP("Mirror left–right"), QKeySequence(Qt::Key_M),
                          tr("Every drawing tool paints its mirror image too"), true);
    mirrorTopBottom = add(QT_TR_NOOP("Mirror top–bottom"), QKeySequence(Qt::SHIFT | Qt::Key_M),
                          tr("Every drawing tool paints its mirror image too"), true);
    addSeparator();
    flipLeftRight = add(QT_TR_NOOP("Flip left–right"), QKeySequence(Qt::Key_H));
    flipTopBottom = add(QT_TR_NOOP("Flip top–bottom"), QKeySequence(Qt::SHIFT | Qt::Key_H));
    rotateRight = add(QT_TR_NOOP("Rotate right"), QKeySequence(Qt::Key_E));
    rotateLeft = add(QT_TR_NOOP("Rotate left"), QKeySequence(Qt::SHIFT | Qt::Key_E));
    const QString wraps = tr("By one cell; what leaves one edge comes back at the other");
    shift[ShiftLeft] = add(QT_TR_NOOP("Shift left"), QKeySequence(Qt::ALT | Qt::Key_Left), wraps);
    shift[ShiftRight] =
        add(QT_TR_NOOP("Shift right"), QKeySequence(Qt::ALT | Qt::Key_Right), wraps);
    shift[ShiftUp] = add(QT_TR_NOOP("Shift up"), QKeySequence(Qt::ALT | Qt::Key_Up), wraps);
    shift[ShiftDown] = add(QT_TR_NOOP("Shift down"), QKeySequence(Qt::ALT | Qt::Key_Down), wraps);
    replaceColour = add(QT_TR_NOOP("Replace colour…"), QKeySequence(Qt::Key_C),
                        tr("Every cell of one colour becomes another"));
    applyToAll = add(QT_TR_NOOP("Apply to all sections"), QKeySequence(Qt::Key_A),
                     tr("Flip, rotate, shift and replace act on the four sections alike"), true);
    addSeparator();
    tiledPreview = add(QT_TR_NOOP("Tiled preview"), QKeySequence(Qt::Key_T),
                       tr("The shown section 3 × 3, to see the seams"), true);
    wholeDesign = add(QT_TR_NOOP("Whole design"), QKeySequence(Qt::Key_D),
                      tr("The four sections together; a click shows a section"), true);
    tracingPicture = add(QT_TR_NOOP("Tracing picture…"), QKeySequence(Qt::Key_O),
                         tr("A picture behind the grid to trace; never saved"));
    hideTracing =
        add(QT_TR_NOOP("Hide tracing picture"), QKeySequence(Qt::SHIFT | Qt::Key_O), {}, true);
    zoomIn =
        add(QT_TR_NOOP("Zoom in"), QKeySequence(Qt::CTRL | Qt::Key_Plus), tr("Also Ctrl+wheel"));
    // Replaces the single key given by add(), so Ctrl+Plus has to be listed again. Ctrl+Equal
    // serves keyboards where plus needs Shift. The tooltip, already built, names only the first.
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut =
        add(QT_TR_NOOP("Zoom out"), QKeySequence(Qt::CTRL | Qt::Key_Minus), tr("Also Ctrl+wheel"));
    // Both start switched on before anyone outside can connect to them, so their initial state
    // must be read with isChecked().
    tiledPreview->setChecked(true);
    wholeDesign->setChecked(true);
    // A row below all the buttons takes up the spare height, which keeps the groups packed at the
    // top.
    grid_->setRowStretch(row_ + 1, 1);
}

void PatternToolBar::addSeparator() {
    // A half-filled row is left as it is. After the seven tools the position is row 3, column 1,
    // so the gap becomes row 4 and the next group starts in row 5. After a full row add() has
    // already moved on, and no extra row is skipped.
    if (column_ > 0)
        ++row_;
    column_ = 0;
    grid_->setRowMinimumHeight(row_, 8);
    ++row_;
}

// Relies on actions_ and buttons_ having matching indexes. An action that is not from this bar
// gives nullptr.
QWidget* PatternToolBar::button(QAction* action) const {
    const qsizetype i = actions_.indexOf(action);
    return i < 0 ? nullptr : buttons_[i];
}

QAction* PatternToolBar::add(const char* englishName, const QKeySequence& key, const QString& hint,
                             bool checkable) {
    const QString name = tr(englishName);
    auto* action = new QAction(name, this);
    // The key works only once the action belongs to a widget; adding it to the bar makes it act
    // throughout the bar's window.
    addAction(action);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(checkable);
    const QString keyText = key.toString(QKeySequence::NativeText);
    // The arguments are filled in by one arg() call, so a percent sign in a name or hint is not
    // taken for a placeholder.
    action->setToolTip(hint.isEmpty() ? tr("%1 (%2)").arg(name, keyText)
                                      : tr("%1 (%2): %3").arg(name, keyText, hint));
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(name);
    // The English name serves as a language-independent object name. It is read as UTF-8 because
    // some names hold a dash or an ellipsis outside ASCII.
    button->setObjectName(QString::fromUtf8(englishName));
    grid_->addWidget(button, row_, column_);
    // Columns run 0, 1, then back to 0 on the next row.
    if (++column_ == 2) {
        column_ = 0;
        ++row_;
    }
    // Appended together so that button() can look one up by the other's index.
    actions_.append(action);
    buttons_.append(button);
    return action;
}

// The group is exclusive, so the first checked action is the only one; Pen is the fallback if none
// is checked.
PatternToolBar::Tool PatternToolBar::tool() const {
    for (std::size_t i = 0; i < tools_.size(); ++i)
        if (tools_[i]->isChecked())
            return static_cast<Tool>(i);
    return Pen;
}

// Emits even when `tool` is already chosen. `tool` must be a real tool, since kToolCount would
// index past the array.
void PatternToolBar::setTool(Tool tool) {
    tools_[static_cast<std::size_t>(tool)]->setChecked(true);
    emit toolChosen(tool);
}

QList<QAction*> PatternToolBar::allActions() const {
    return actions_;
}
