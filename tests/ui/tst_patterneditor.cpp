// The pattern editor: painting, sections, grid lines, palettes, Swap, Update and
// its failures, closing without Update, undo and redo, picking, filling, and the
// Edit and Pattern Info commands of the main window.

#include <fcntl.h>
#include <unistd.h>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "formfixture.h"
#include "widgets/cellgrid.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"

using namespace uitest;

namespace {

constexpr int kSlot = qmtest::kKnownSlot2;  // SP1-1

// A record whose pixels are all `value`, with the given palette and design kind;
// the rest is a known record's.
Bytes Flat(int value, std::uint8_t paletteIndex = 3, std::uint8_t designKind = 1) {
    Bytes record = qmtest::KnownRecord(2);
    std::fill(record.begin(), record.begin() + 0x800, static_cast<std::uint8_t>(value * 0x11));
    record[0x86F] = paletteIndex;
    record[0x870] = designKind;
    return record;
}

Bytes SaveWith(const Bytes& record, int slot = kSlot) {
    Bytes save = qmtest::MakeSyntheticSave();
    qmtest::PutRecord(save, slot, record);
    qmtest::FixChecksums(save);
    return save;
}

// Sets the nibble of pixel (x, y) of a section in a record.
void SetPixelIn(Bytes& record, int section, int x, int y, int value) {
    const std::size_t offset = static_cast<std::size_t>(section) * 0x200 +
                               static_cast<std::size_t>((y / 8) * 4 + x / 8) * 32 +
                               static_cast<std::size_t>(y % 8) * 4 +
                               static_cast<std::size_t>(x % 8) / 2;
    std::uint8_t& b = record[offset];
    b = x % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | value << 4)
                   : static_cast<std::uint8_t>((b & 0xF0) | value);
}

QPoint Centre(const CellGrid* grid, int col, int row) {
    return (grid->cellRect(col, row) & grid->rect().adjusted(2, 2, -2, -2)).center();
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, pos, to->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(to, &event);
}

// The main window on a save whose slot SP1-1 holds `record`, showing that slot,
// with the pattern editor created and open (as modeless, so the test can go on).
class Editing {
  public:
    explicit Editing(const Bytes& record, int palette = 0) : f(SaveWith(record)) {
        MainWindow& form = f.start();
        form.selectSlot(kSlot);
        form.paletteBox->setCurrentIndex(palette);
        form.onSlotChosen();
        form.patternEditor = editor =
            new PatternEditor(*f.document, *f.selection, f.prompts, &form);
        f.prompts.clear();
        open();
    }

    void open() {
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }
    MainWindow& form() { return *f.form; }

    Bytes buffer() const {
        return Bytes(editor->editedRecord().bytes.begin(), editor->editedRecord().bytes.end());
    }
    Bytes stored() const { return f.record(kSlot); }
    Bytes workingCopyRecord() const {
        return qmtest::GetRecord(qmtest::ReadFile(f.workingCopy()), kSlot);
    }

    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(editor->pixelGrid, button, modifiers, Centre(editor->pixelGrid, x, y));
    }
    void pickRow(int row) {
        QTest::mouseClick(editor->paletteColumn, Qt::LeftButton, Qt::NoModifier,
                          Centre(editor->paletteColumn, 0, row));
    }
    // Press on one cell, one move to another point, release there.
    void drag(QPoint fromCell, QPoint to) {
        CellGrid* grid = editor->pixelGrid;
        const QPoint from = Centre(grid, fromCell.x(), fromCell.y());
        SendMouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(grid, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        SendMouse(grid, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Colour shown at a cell of a grid.
    static QRgb shown(CellGrid* grid, int col, int row) {
        return grid->grab().toImage().pixel(Centre(grid, col, row)) & 0xFFFFFF;
    }

    Fixture f;
    PatternEditor* editor = nullptr;  // owned by the main window
};

}  // namespace

class TestPatternEditor : public QObject {
    Q_OBJECT

  private slots:
    void layout();
    void paintsOneNibble_data();
    void paintsOneNibble();
    void displayPaletteAndUpdate_data();
    void displayPaletteAndUpdate();
    void swapTwice();
    void closeDiscardsEdits();
    void reopenResetsColourKeepsSectionAndGrid();
    void zeroPixelsStayZero();
    void dragPaintsEveryCellCrossed();
    void screenShowsWhatInputPainted();
    void arrowKeysPaint();
    void undoRedo();
    void fillFourConnectedInSection();
    void rightClickPicksColour();
    void captionFollowsPointer();
    void updateThenSaveKeepsChecksumsValid();
    void failedWriteKeepsEditorOpen();
    void commandsOpenModalWindows();
    void commandsRefuseWithoutSave();
};

void TestPatternEditor::layout() {
    Editing e(Flat(1));
    PatternEditor& ed = *e.editor;
    QCOMPARE(ed.windowTitle(), QStringLiteral("Pattern Editor"));
    QCOMPARE(ed.size(), QSize(494, 495));
    QCOMPARE(ed.pixelGrid->geometry(), QRect(8, 8, 419, 419));
    QCOMPARE(ed.paletteColumn->geometry(), QRect(453, 35, 24, 365));
    QCOMPARE(ed.paletteLabel->pos(), QPoint(446, 16));
    QCOMPARE(ed.paletteLabel->text(), QStringLiteral("Palette:"));
    QCOMPARE(ed.designKindLabel->pos(), QPoint(279, 446));
    QCOMPARE(ed.sectionGroup->geometry(), QRect(8, 442, 265, 46));
    QCOMPARE(ed.sectionGroup->title(), QStringLiteral("Pattern Section"));
    QCOMPARE(ed.gridGroup->geometry(), QRect(441, 432, 45, 55));
    QCOMPARE(ed.gridGroup->title(), QStringLiteral("Grid"));
    QCOMPARE(ed.swapButton->geometry(), QRect(279, 465, 75, 25));
    QCOMPARE(ed.swapButton->text(), QStringLiteral("Swap"));
    QCOMPARE(ed.updateButton->geometry(), QRect(360, 465, 75, 25));
    QCOMPARE(ed.updateButton->text(), QStringLiteral("Update"));
    // Every label and item shows its whole text.
    for (QWidget* w :
         {static_cast<QWidget*>(ed.paletteLabel), static_cast<QWidget*>(ed.designKindLabel)})
        QVERIFY(w->width() >= w->sizeHint().width());
    for (QRadioButton* item : ed.sectionButtons)
        QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
    for (QRadioButton* item : ed.gridButtons) {
        QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
        QVERIFY(ed.gridGroup->rect().contains(item->geometry()));
    }

    // Keyboard order: grid, palette column, section selector, Update, grid selector, Swap.
    ed.pixelGrid->setFocus();
    QList<QWidget*> order{ed.focusWidget()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(ed.focusWidget(), Qt::Key_Tab);
        order.append(ed.focusWidget());
    }
    const QList<QWidget*> expected{ed.pixelGrid,    ed.paletteColumn,  ed.sectionButtons[0],
                                   ed.updateButton, ed.gridButtons[0], ed.swapButton};
    QCOMPARE(order, expected);
}

void TestPatternEditor::paintsOneNibble_data() {
    QTest::addColumn<int>("item");  // section selector item, 0 for "1"
    QTest::addColumn<bool>("gridOn");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("byte");  // record offset
    QTest::addColumn<bool>("high");

    QTest::newRow("1: (0, 0)") << 0 << true << 0 << 0 << 0 << true;
    QTest::newRow("1: (1, 0)") << 0 << true << 1 << 0 << 0 << false;
    QTest::newRow("1: (8, 0)") << 0 << true << 8 << 0 << 32 << true;
    QTest::newRow("1: (0, 1)") << 0 << true << 0 << 1 << 4 << true;
    QTest::newRow("1: (0, 8)") << 0 << true << 0 << 8 << 128 << true;
    QTest::newRow("1: (31, 31)") << 0 << true << 31 << 31 << 511 << false;
    QTest::newRow("2: (0, 0)") << 1 << true << 0 << 0 << 1024 << true;
    QTest::newRow("3: (0, 0)") << 2 << true << 0 << 0 << 1536 << true;
    QTest::newRow("4: (0, 0)") << 3 << true << 0 << 0 << 512 << true;
    QTest::newRow("1 without lines: (31, 31)") << 0 << false << 31 << 31 << 511 << false;
    QTest::newRow("4 without lines: (13, 20)")
        << 3 << false << 13 << 20 << 512 + (2 * 4 + 1) * 32 + 4 * 4 + 2 << false;
}

void TestPatternEditor::paintsOneNibble() {
    QFETCH(int, item);
    QFETCH(bool, gridOn);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, byte);
    QFETCH(bool, high);

    const Bytes original = Flat(1);
    Editing e(original);
    e.editor->sectionButtons[static_cast<std::size_t>(item)]->click();
    e.editor->gridButtons[gridOn ? 0 : 1]->click();
    QCOMPARE(e.editor->pixelGrid->width(), gridOn ? 419 : 420);
    QCOMPARE(e.editor->pixelGrid->cellWidth(), gridOn ? 12 : 13);
    e.pickRow(4);
    QCOMPARE(e.editor->currentColour(), 5);

    e.click(x, y);
    Bytes expected = original;
    expected[static_cast<std::size_t>(byte)] = high ? 0x51 : 0x15;
    QCOMPARE(e.buffer(), expected);
    QCOMPARE(Editing::shown(e.editor->pixelGrid, x, y), qm::PaletteColour(4, OwnPalette(original)));
    // Nothing is written before Update.
    QCOMPARE(e.stored(), original);
}

void TestPatternEditor::displayPaletteAndUpdate_data() {
    QTest::addColumn<QString>("choice");  // the main window's palette selector text
    QTest::addColumn<int>("palette");     // what both grids paint with
    QTest::addColumn<int>("stored");      // PaletteIndex after Update

    QTest::newRow("Default keeps the record's palette") << "Default" << 4 << 3;
    QTest::newRow("7 becomes the record's palette") << "7" << 7 << 6;
    QTest::newRow("16") << "16" << 16 << 15;
    QTest::newRow("typed text naming no palette") << "x" << 4 << 3;
}

void TestPatternEditor::displayPaletteAndUpdate() {
    QFETCH(QString, choice);
    QFETCH(int, palette);
    QFETCH(int, stored);

    Editing e(Flat(1, 3));
    MainWindow& form = e.form();
    form.paletteBox->setEditText(choice);
    e.editor->pixelGrid->update();
    QCOMPARE(e.editor->displayPalette(), palette);
    for (int row = 0; row < 15; ++row)
        QCOMPARE(Editing::shown(e.editor->paletteColumn, 0, row), qm::PaletteColour(row, palette));
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 7, 7), qm::PaletteColour(0, palette));

    e.pickRow(10);
    e.click(3, 4);
    QTest::mouseClick(e.editor->updateButton, Qt::LeftButton);
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.editor->result(), int(QDialog::Accepted));
    QVERIFY(e.f.prompts.errors().isEmpty());

    Bytes expected = Flat(1, 3);
    SetPixelIn(expected, 0, 3, 4, 11);
    expected[0x86F] = static_cast<std::uint8_t>(stored);
    QCOMPARE(e.stored(), expected);
    QCOMPARE(e.workingCopyRecord(), expected);
    // The rest of the working copy is as it was.
    Bytes whole = e.f.original;
    qmtest::PutRecord(whole, kSlot, expected);
    QCOMPARE(qmtest::ReadFile(e.f.workingCopy()), whole);
    // The main window shows the new record.
    QCOMPARE(e.f.picturesDiffer(expected, palette), QString());
}

void TestPatternEditor::swapTwice() {
    const Bytes original = Flat(1, 3, 2);
    Editing e(original);
    QCOMPARE(e.editor->designKindLabel->text(), QStringLiteral("Pro Design"));
    e.editor->swapButton->click();
    QCOMPARE(e.editor->designKindLabel->text(), QStringLiteral("Simple Design"));
    Bytes expected = original;
    expected[0x870] = 0;
    QCOMPARE(e.buffer(), expected);
    e.editor->swapButton->click();
    QCOMPARE(e.editor->designKindLabel->text(), QStringLiteral("Pro Design"));
    expected[0x870] = 1;
    QCOMPARE(e.buffer(), expected);
    QVERIFY(e.editor->designKindLabel->width() >= e.editor->designKindLabel->sizeHint().width());
}

void TestPatternEditor::closeDiscardsEdits() {
    const Bytes original = Flat(2, 5, 0);
    Editing e(original);
    e.pickRow(8);
    e.click(0, 0);
    e.drag({1, 1}, Centre(e.editor->pixelGrid, 20, 1));
    e.editor->swapButton->click();
    QVERIFY(e.buffer() != original);

    e.f.prompts.unappliedAnswers.append(Prompts::Unapplied::Discard);
    e.editor->close();  // the close box
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.editor->result(), int(QDialog::Rejected));
    QCOMPARE(e.stored(), original);
    QCOMPARE(qmtest::ReadFile(e.f.workingCopy()), e.f.original);
    QCOMPARE(e.f.picturesDiffer(original, OwnPalette(original)), QString());

    e.open();
    QCOMPARE(e.buffer(), original);
    QCOMPARE(e.editor->designKindLabel->text(), QStringLiteral("Simple Design"));
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 0, 0), qm::PaletteColour(1, 6));
    QVERIFY(!e.editor->canUndo());

    // Escape leaves the editor open with its edits.
    e.click(5, 5);
    QTest::keyClick(e.editor->pixelGrid, Qt::Key_Escape);
    QVERIFY(e.editor->isVisible());
    QVERIFY(e.buffer() != original);
}

void TestPatternEditor::reopenResetsColourKeepsSectionAndGrid() {
    Editing e(Flat(1));
    QCOMPARE(e.editor->currentColour(), 1);
    QCOMPARE(e.editor->shownSection(), 0);
    e.pickRow(8);
    e.editor->sectionButtons[2]->click();
    e.editor->gridButtons[1]->click();
    QCOMPARE(e.editor->shownSection(), 1536);
    e.editor->close();

    e.open();
    QCOMPARE(e.editor->currentColour(), 1);
    QCOMPARE(e.editor->paletteColumn->currentCell(), QPoint(0, 0));
    QVERIFY(e.editor->sectionButtons[2]->isChecked());
    QCOMPARE(e.editor->shownSection(), 1536);
    QVERIFY(e.editor->gridButtons[1]->isChecked());
    QCOMPARE(e.editor->pixelGrid->size(), QSize(420, 420));
    QCOMPARE(e.editor->pixelGrid->lineWidth(), 0);

    // Painting now goes into section 3 (record order), the one shown.
    e.pickRow(6);
    e.click(4, 4);
    Bytes expected = Flat(1);
    SetPixelIn(expected, 3, 4, 4, 7);
    QCOMPARE(e.buffer(), expected);
}

void TestPatternEditor::zeroPixelsStayZero() {
    Bytes original = Flat(0, 1);
    SetPixelIn(original, 0, 10, 10, 4);
    Editing e(original);
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 0, 0), qm::kNoColour);
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 10, 10), qm::PaletteColour(3, 2));
    // A pick on a pixel of value 0 picks nothing.
    e.pickRow(2);
    e.click(0, 0, Qt::RightButton);
    QCOMPARE(e.editor->currentColour(), 3);

    e.click(31, 0);
    e.editor->updateButton->click();
    Bytes expected = original;
    SetPixelIn(expected, 0, 31, 0, 3);
    QCOMPARE(e.stored(), expected);
    QCOMPARE(PixelValueAt(e.stored(), 0, 30, 0), 0);
}

void TestPatternEditor::dragPaintsEveryCellCrossed() {
    const Bytes original = Flat(1);
    Editing e(original);
    e.pickRow(5);
    // One move event from cell (2, 5) to (29, 5).
    e.drag({2, 5}, Centre(e.editor->pixelGrid, 29, 5));
    Bytes expected = original;
    for (int x = 2; x <= 29; ++x)
        SetPixelIn(expected, 0, x, 5, 6);
    QCOMPARE(e.buffer(), expected);

    // Leaving the grid paints up to its edge, the way the pointer went.
    e.drag({28, 9},
           QPoint(e.editor->pixelGrid->width() + 40, Centre(e.editor->pixelGrid, 0, 12).y()));
    for (const QPoint cell : {QPoint(28, 9), QPoint(29, 10), QPoint(30, 11), QPoint(31, 12)})
        SetPixelIn(expected, 0, cell.x(), cell.y(), 6);
    QCOMPARE(e.buffer(), expected);

    // A move with the button up paints nothing.
    SendMouse(e.editor->pixelGrid, QEvent::MouseMove, Centre(e.editor->pixelGrid, 0, 20),
              Qt::NoButton, Qt::NoButton);
    QCOMPARE(e.buffer(), expected);
}

// Clicks, drags and arrow keys paint their cells straight onto the window. What
// the window then shows must be what painting the whole grid afresh shows, with
// lines on and off; a widget laid over the grid keeps its place on top.
void TestPatternEditor::screenShowsWhatInputPainted() {
    Editing e(Flat(2));
    CellGrid* grid = e.editor->pixelGrid;
    grid->setFocus();
    auto onScreen = [&] {
        const QRect at(grid->mapTo(e.editor, QPoint(0, 0)), grid->size());
        return e.editor->screen()
            ->grabWindow(e.editor->winId(), at.x(), at.y(), at.width(), at.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    auto afresh = [&] { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    for (const int lines : {0, 1}) {
        e.editor->gridButtons[lines ? 0 : 1]->click();  // On, Off
        QCoreApplication::processEvents();
        e.pickRow(6);
        e.click(3, 3);
        e.drag(QPoint(5, 5), Centre(grid, 9, 8));
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        e.click(31, 31);
        QCOMPARE(onScreen(), afresh());
    }

    QWidget cover(e.editor);
    cover.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    cover.setPalette(red);
    cover.setGeometry(QRect(grid->mapTo(e.editor, Centre(grid, 14, 14)), QSize(30, 30)));
    cover.show();
    QCoreApplication::processEvents();
    e.drag(QPoint(12, 14), Centre(grid, 20, 14));  // along row 14, partly under the cover
    const QPoint inside = grid->mapTo(e.editor, Centre(grid, 15, 14) + QPoint(0, 3));
    QCOMPARE(e.editor->screen()
                 ->grabWindow(e.editor->winId(), inside.x(), inside.y(), 1, 1)
                 .toImage()
                 .pixel(0, 0),
             QColor(Qt::red).rgb());
}

void TestPatternEditor::arrowKeysPaint() {
    const Bytes original = Flat(1);
    Editing e(original);
    e.pickRow(11);
    e.click(30, 0);  // paints (30, 0) and makes it the current cell
    e.editor->pixelGrid->setFocus();
    QTest::keyClick(e.editor->pixelGrid, Qt::Key_Right);
    QTest::keyClick(e.editor->pixelGrid, Qt::Key_Right);  // at the edge: stays
    QTest::keyClick(e.editor->pixelGrid, Qt::Key_Down);
    Bytes expected = original;
    for (const QPoint cell : {QPoint(30, 0), QPoint(31, 0), QPoint(31, 1)})
        SetPixelIn(expected, 0, cell.x(), cell.y(), 12);
    QCOMPARE(e.buffer(), expected);
    QCOMPARE(e.editor->pixelGrid->currentCell(), QPoint(31, 1));
}

void TestPatternEditor::undoRedo() {
    const Bytes original = Flat(1);
    Editing e(original);
    PatternEditor& ed = *e.editor;
    ed.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    auto keys = [&ed](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(&ed, key, modifiers);
    };

    // One press-drag-release is one step.
    e.pickRow(2);
    e.drag({0, 3}, Centre(ed.pixelGrid, 9, 3));
    const Bytes afterDrag = e.buffer();
    QVERIFY(afterDrag != original);

    // A fill in another section is one step; undoing it shows its section again.
    ed.sectionButtons[3]->click();  // "4": record section 1
    e.pickRow(7);
    e.click(0, 0, Qt::LeftButton, Qt::ShiftModifier);
    Bytes afterFill = afterDrag;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            SetPixelIn(afterFill, 1, x, y, 8);
    QCOMPARE(e.buffer(), afterFill);

    // Swap is a step as well.
    ed.swapButton->click();
    Bytes afterSwap = afterFill;
    afterSwap[0x870] = 0;
    QCOMPARE(e.buffer(), afterSwap);

    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterFill);
    QCOMPARE(ed.designKindLabel->text(), QStringLiteral("Pro Design"));
    ed.sectionButtons[0]->click();
    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterDrag);
    QCOMPARE(ed.shownSection(), 512);
    QVERIFY(ed.sectionButtons[3]->isChecked());
    QCOMPARE(Editing::shown(ed.pixelGrid, 0, 0), qm::PaletteColour(0, 4));
    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), original);
    QCOMPARE(ed.shownSection(), 0);
    keys(Qt::ControlModifier, Qt::Key_Z);  // nothing more to take back
    QCOMPARE(e.buffer(), original);

    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterDrag);
    keys(Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(e.buffer(), afterFill);
    QCOMPARE(ed.shownSection(), 512);

    // A new edit drops what could be redone.
    e.pickRow(0);
    e.click(5, 5);
    QVERIFY(!ed.canRedo());
    keys(Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(PixelValueAt(e.buffer(), 1, 5, 5), 1);
    QVERIFY(ed.canUndo());

    // A fill that changes nothing is no step; a new opening has no history.
    ed.undo();
    const Bytes before = e.buffer();
    e.pickRow(7);
    const bool hadUndo = ed.canUndo();
    e.click(9, 9, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(e.buffer(), before);
    QCOMPARE(ed.canUndo(), hadUndo);
    e.f.prompts.unappliedAnswers.append(Prompts::Unapplied::Discard);
    ed.close();
    e.open();
    QVERIFY(!ed.canUndo());
    QVERIFY(!ed.canRedo());
}

void TestPatternEditor::fillFourConnectedInSection() {
    // Section 0 of value 2 with an L of 1s at (0, 0), (1, 0), (1, 1), (1, 2); a 1 that
    // touches it only at a corner (2, 3), and one far away (5, 5).
    Bytes original = Flat(2);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(1, 2), QPoint(2, 3), QPoint(5, 5)})
        SetPixelIn(original, 0, p.x(), p.y(), 1);
    // The same shape in section 1 must not be reached.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0)})
        SetPixelIn(original, 1, p.x(), p.y(), 1);
    Editing e(original);
    e.pickRow(9);
    e.click(1, 1, Qt::LeftButton, Qt::ShiftModifier);
    Bytes expected = original;
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(1, 2)})
        SetPixelIn(expected, 0, p.x(), p.y(), 10);
    QCOMPARE(e.buffer(), expected);
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 1, 2), qm::PaletteColour(9, 4));
    e.editor->undo();
    QCOMPARE(e.buffer(), original);
}

void TestPatternEditor::rightClickPicksColour() {
    Bytes original = Flat(1);
    SetPixelIn(original, 2, 7, 8, 9);
    Editing e(original);
    e.editor->sectionButtons[1]->click();  // "2": record section 2
    e.click(7, 8, Qt::RightButton);
    QCOMPARE(e.editor->currentColour(), 9);
    QCOMPARE(e.editor->paletteColumn->currentCell(), QPoint(0, 8));
    QCOMPARE(e.buffer(), original);  // picking paints nothing
    e.click(0, 0);
    QCOMPARE(PixelValueAt(e.buffer(), 2, 0, 0), 9);
}

void TestPatternEditor::captionFollowsPointer() {
    Editing e(Flat(1));
    CellGrid* grid = e.editor->pixelGrid;
    e.pickRow(4);
    SendMouse(grid, QEvent::MouseMove, Centre(grid, 12, 30), Qt::NoButton, Qt::NoButton);
    // The caption changes at most every 30 ms, then shows the latest.
    QTRY_COMPARE(e.editor->windowTitle(),
                 QStringLiteral("Pattern Editor \u2014 (12, 30) colour 5"));
    e.click(12, 30, Qt::RightButton);  // the colour shown follows a pick
    QTRY_COMPARE(e.editor->windowTitle(),
                 QStringLiteral("Pattern Editor \u2014 (12, 30) colour 1"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    QTRY_COMPARE(e.editor->windowTitle(), QStringLiteral("Pattern Editor"));
}

void TestPatternEditor::updateThenSaveKeepsChecksumsValid() {
    const Bytes original = Flat(3, 0, 0);
    Editing e(original);
    e.pickRow(14);
    e.drag({0, 0}, Centre(e.editor->pixelGrid, 31, 31));
    e.editor->swapButton->click();
    e.editor->updateButton->click();
    const Bytes edited = e.stored();
    QVERIFY(edited != original);

    e.f.prompts.answers.append(true);
    e.form().onSaveClicked();
    QCOMPARE(e.f.prompts.messages(), QStringList{QStringLiteral("Saved!")});
    const Bytes saved = qmtest::ReadFile(e.f.savePath);
    QVERIFY(qmtest::ChecksumsValid(saved));
    QCOMPARE(qmtest::GetRecord(saved, kSlot), edited);
    QCOMPARE(edited[0x870], std::uint8_t{1});
}

void TestPatternEditor::failedWriteKeepsEditorOpen() {
    const Bytes original = Flat(1);
    Editing e(original);
    e.pickRow(3);
    e.click(6, 6);
    const Bytes edits = e.buffer();

    // The working copy's handle now refuses writes.
    qm::WorkingCopy& copy = e.form().document().imageForTests().workingCopy();
    const int readOnly = ::open(e.f.workingCopy().c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(readOnly >= 0);
    QVERIFY(::dup2(readOnly, copy.fd()) >= 0);
    ::close(readOnly);
    e.editor->updateButton->click();
    QCOMPARE(e.f.prompts.errors().size(), 1);
    QVERIFY2(e.f.prompts.errors().first().contains(QStringLiteral("save.tmp")),
             qPrintable(e.f.prompts.errors().first()));
    QCOMPARE(e.f.prompts.shown.first().parentCaption, QStringLiteral("Pattern Editor"));
    QVERIFY(e.editor->isVisible());
    QCOMPARE(e.buffer(), edits);
    QCOMPARE(e.stored(), original);
    QCOMPARE(e.f.picturesDiffer(original, OwnPalette(original)), QString());

    // Writable again: Update goes through.
    const int readWrite = ::open(e.f.workingCopy().c_str(), O_RDWR | O_CLOEXEC);
    QVERIFY(readWrite >= 0);
    QVERIFY(::dup2(readWrite, copy.fd()) >= 0);
    ::close(readWrite);
    e.editor->updateButton->click();
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.stored(), edits);
    QCOMPARE(e.workingCopyRecord(), edits);
    QCOMPARE(e.f.prompts.errors().size(), 1);
}

void TestPatternEditor::commandsOpenModalWindows() {
    Fixture f;
    MainWindow& form = f.start();
    form.patternEditor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    form.patternNameEditor = new PatternNameEditor(*f.document, f.prompts, &form);

    // Seen from inside the modal loop of each window.
    QWidget* seen = nullptr;
    auto closeWhenShown = [&seen](QDialog* window) {
        QTimer::singleShot(0, window, [&seen, window] {
            seen = QApplication::activeModalWidget();
            window->reject();
        });
    };
    closeWhenShown(form.patternEditor);
    QTest::mouseClick(form.editButton, Qt::LeftButton);
    QCOMPARE(seen, static_cast<QWidget*>(form.patternEditor));
    QVERIFY(!form.patternEditor->isVisible());

    seen = nullptr;
    closeWhenShown(form.patternNameEditor);
    QTest::mouseClick(form.patternInfoButton, Qt::LeftButton);
    QCOMPARE(seen, static_cast<QWidget*>(form.patternNameEditor));

    // An empty slot has nothing to edit; its names can still be changed.
    form.selectSlot(qmtest::kEmptySlot);
    form.onSlotChosen();
    seen = nullptr;
    closeWhenShown(form.patternEditor);  // in case it opens after all
    form.onEditClicked();
    QCOMPARE(seen, nullptr);
    QVERIFY(!form.patternEditor->isVisible());
    QVERIFY(f.prompts.errors().isEmpty());
}

void TestPatternEditor::commandsRefuseWithoutSave() {
    Fixture f;
    f.beforeLoad = [](const StartupContext&) { return false; };
    MainWindow& form = f.start();
    f.prompts.openFiles.clear();
    form.patternEditor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    form.patternNameEditor = new PatternNameEditor(*f.document, f.prompts, &form);
    form.onEditClicked();
    form.onPatternInfoClicked();
    QVERIFY(!form.patternEditor->isVisible());
    QVERIFY(!form.patternNameEditor->isVisible());
    QVERIFY(f.prompts.shown.isEmpty());
}

QTEST_MAIN(TestPatternEditor)
#include "tst_patterneditor.moc"
