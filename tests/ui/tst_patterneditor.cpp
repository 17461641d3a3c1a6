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

#include "edit.h"
#include "formfixture.h"
#include "namedit.h"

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
        TForm1& form = f.start();
        form.SelectSlot(kSlot);
        form.ComboBox1->setCurrentIndex(palette);
        form.ListBox1Click();
        form.Form3 = editor = new TForm3(form, f.prompts);
        f.prompts.clear();
        open();
    }

    void open() {
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }
    TForm1& form() { return *f.form; }

    Bytes buffer() const {
        return Bytes(editor->EditBuffer().bytes.begin(), editor->EditBuffer().bytes.end());
    }
    Bytes stored() const { return f.record(kSlot); }
    Bytes workingCopyRecord() const {
        return qmtest::GetRecord(qmtest::ReadFile(f.workingCopy()), kSlot);
    }

    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(editor->StringGrid1, button, modifiers,
                          Centre(editor->StringGrid1, x, y));
    }
    void pickRow(int row) {
        QTest::mouseClick(editor->StringGrid2, Qt::LeftButton, Qt::NoModifier,
                          Centre(editor->StringGrid2, 0, row));
    }
    // Press on one cell, one move to another point, release there.
    void drag(QPoint fromCell, QPoint to) {
        CellGrid* grid = editor->StringGrid1;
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
    TForm3* editor = nullptr;  // owned by the main window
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
    TForm3& ed = *e.editor;
    QCOMPARE(ed.windowTitle(), QStringLiteral("Pattern Editor"));
    QCOMPARE(ed.size(), QSize(494, 495));
    QCOMPARE(ed.StringGrid1->geometry(), QRect(8, 8, 419, 419));
    QCOMPARE(ed.StringGrid2->geometry(), QRect(453, 35, 24, 365));
    QCOMPARE(ed.label1->pos(), QPoint(446, 16));
    QCOMPARE(ed.label1->text(), QStringLiteral("Palette:"));
    QCOMPARE(ed.Label2->pos(), QPoint(279, 446));
    QCOMPARE(ed.RadioGroup1->geometry(), QRect(8, 442, 265, 46));
    QCOMPARE(ed.RadioGroup1->title(), QStringLiteral("Pattern Section"));
    QCOMPARE(ed.RadioGroup2->geometry(), QRect(441, 432, 45, 55));
    QCOMPARE(ed.RadioGroup2->title(), QStringLiteral("Grid"));
    QCOMPARE(ed.Button4->geometry(), QRect(279, 465, 75, 25));
    QCOMPARE(ed.Button4->text(), QStringLiteral("Swap"));
    QCOMPARE(ed.Button1->geometry(), QRect(360, 465, 75, 25));
    QCOMPARE(ed.Button1->text(), QStringLiteral("Update"));
    // Every label and item shows its whole text.
    for (QWidget* w : {static_cast<QWidget*>(ed.label1), static_cast<QWidget*>(ed.Label2)})
        QVERIFY(w->width() >= w->sizeHint().width());
    for (QRadioButton* item : ed.RadioGroup1Items)
        QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
    for (QRadioButton* item : ed.RadioGroup2Items) {
        QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
        QVERIFY(ed.RadioGroup2->rect().contains(item->geometry()));
    }

    // Keyboard order: grid, palette column, section selector, Update, grid selector, Swap.
    ed.StringGrid1->setFocus();
    QList<QWidget*> order{ed.focusWidget()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(ed.focusWidget(), Qt::Key_Tab);
        order.append(ed.focusWidget());
    }
    const QList<QWidget*> expected{ed.StringGrid1, ed.StringGrid2,         ed.RadioGroup1Items[0],
                                   ed.Button1,     ed.RadioGroup2Items[0], ed.Button4};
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
    e.editor->RadioGroup1Items[static_cast<std::size_t>(item)]->click();
    e.editor->RadioGroup2Items[gridOn ? 0 : 1]->click();
    QCOMPARE(e.editor->StringGrid1->width(), gridOn ? 419 : 420);
    QCOMPARE(e.editor->StringGrid1->cellWidth(), gridOn ? 12 : 13);
    e.pickRow(4);
    QCOMPARE(e.editor->CurrentColour(), 5);

    e.click(x, y);
    Bytes expected = original;
    expected[static_cast<std::size_t>(byte)] = high ? 0x51 : 0x15;
    QCOMPARE(e.buffer(), expected);
    QCOMPARE(Editing::shown(e.editor->StringGrid1, x, y), qm::ColorFind(4, OwnPalette(original)));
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
    TForm1& form = e.form();
    form.ComboBox1->setEditText(choice);
    e.editor->StringGrid1->update();
    QCOMPARE(e.editor->DisplayPalette(), palette);
    for (int row = 0; row < 15; ++row)
        QCOMPARE(Editing::shown(e.editor->StringGrid2, 0, row), qm::ColorFind(row, palette));
    QCOMPARE(Editing::shown(e.editor->StringGrid1, 7, 7), qm::ColorFind(0, palette));

    e.pickRow(10);
    e.click(3, 4);
    QTest::mouseClick(e.editor->Button1, Qt::LeftButton);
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
    QCOMPARE(e.editor->Label2->text(), QStringLiteral("Pro Design"));
    e.editor->Button4->click();
    QCOMPARE(e.editor->Label2->text(), QStringLiteral("Simple Design"));
    Bytes expected = original;
    expected[0x870] = 0;
    QCOMPARE(e.buffer(), expected);
    e.editor->Button4->click();
    QCOMPARE(e.editor->Label2->text(), QStringLiteral("Pro Design"));
    expected[0x870] = 1;
    QCOMPARE(e.buffer(), expected);
    QVERIFY(e.editor->Label2->width() >= e.editor->Label2->sizeHint().width());
}

void TestPatternEditor::closeDiscardsEdits() {
    const Bytes original = Flat(2, 5, 0);
    Editing e(original);
    e.pickRow(8);
    e.click(0, 0);
    e.drag({1, 1}, Centre(e.editor->StringGrid1, 20, 1));
    e.editor->Button4->click();
    QVERIFY(e.buffer() != original);

    e.editor->close();  // the close box
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.editor->result(), int(QDialog::Rejected));
    QCOMPARE(e.stored(), original);
    QCOMPARE(qmtest::ReadFile(e.f.workingCopy()), e.f.original);
    QCOMPARE(e.f.picturesDiffer(original, OwnPalette(original)), QString());

    e.open();
    QCOMPARE(e.buffer(), original);
    QCOMPARE(e.editor->Label2->text(), QStringLiteral("Simple Design"));
    QCOMPARE(Editing::shown(e.editor->StringGrid1, 0, 0), qm::ColorFind(1, 6));
    QVERIFY(!e.editor->canUndo());

    // Escape leaves the editor open with its edits.
    e.click(5, 5);
    QTest::keyClick(e.editor->StringGrid1, Qt::Key_Escape);
    QVERIFY(e.editor->isVisible());
    QVERIFY(e.buffer() != original);
}

void TestPatternEditor::reopenResetsColourKeepsSectionAndGrid() {
    Editing e(Flat(1));
    QCOMPARE(e.editor->CurrentColour(), 1);
    QCOMPARE(e.editor->ShownSection(), 0);
    e.pickRow(8);
    e.editor->RadioGroup1Items[2]->click();
    e.editor->RadioGroup2Items[1]->click();
    QCOMPARE(e.editor->ShownSection(), 1536);
    e.editor->close();

    e.open();
    QCOMPARE(e.editor->CurrentColour(), 1);
    QCOMPARE(e.editor->StringGrid2->currentCell(), QPoint(0, 0));
    QVERIFY(e.editor->RadioGroup1Items[2]->isChecked());
    QCOMPARE(e.editor->ShownSection(), 1536);
    QVERIFY(e.editor->RadioGroup2Items[1]->isChecked());
    QCOMPARE(e.editor->StringGrid1->size(), QSize(420, 420));
    QCOMPARE(e.editor->StringGrid1->lineWidth(), 0);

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
    QCOMPARE(Editing::shown(e.editor->StringGrid1, 0, 0), qm::kNoColour);
    QCOMPARE(Editing::shown(e.editor->StringGrid1, 10, 10), qm::ColorFind(3, 2));
    // A pick on a pixel of value 0 picks nothing.
    e.pickRow(2);
    e.click(0, 0, Qt::RightButton);
    QCOMPARE(e.editor->CurrentColour(), 3);

    e.click(31, 0);
    e.editor->Button1->click();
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
    e.drag({2, 5}, Centre(e.editor->StringGrid1, 29, 5));
    Bytes expected = original;
    for (int x = 2; x <= 29; ++x)
        SetPixelIn(expected, 0, x, 5, 6);
    QCOMPARE(e.buffer(), expected);

    // Leaving the grid paints up to its edge, the way the pointer went.
    e.drag({28, 9},
           QPoint(e.editor->StringGrid1->width() + 40, Centre(e.editor->StringGrid1, 0, 12).y()));
    for (const QPoint cell : {QPoint(28, 9), QPoint(29, 10), QPoint(30, 11), QPoint(31, 12)})
        SetPixelIn(expected, 0, cell.x(), cell.y(), 6);
    QCOMPARE(e.buffer(), expected);

    // A move with the button up paints nothing.
    SendMouse(e.editor->StringGrid1, QEvent::MouseMove, Centre(e.editor->StringGrid1, 0, 20),
              Qt::NoButton, Qt::NoButton);
    QCOMPARE(e.buffer(), expected);
}

// Clicks, drags and arrow keys paint their cells straight onto the window. What
// the window then shows must be what painting the whole grid afresh shows, with
// lines on and off; a widget laid over the grid keeps its place on top.
void TestPatternEditor::screenShowsWhatInputPainted() {
    Editing e(Flat(2));
    CellGrid* grid = e.editor->StringGrid1;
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
        e.editor->RadioGroup2Items[lines ? 0 : 1]->click();  // On, Off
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
    e.editor->StringGrid1->setFocus();
    QTest::keyClick(e.editor->StringGrid1, Qt::Key_Right);
    QTest::keyClick(e.editor->StringGrid1, Qt::Key_Right);  // at the edge: stays
    QTest::keyClick(e.editor->StringGrid1, Qt::Key_Down);
    Bytes expected = original;
    for (const QPoint cell : {QPoint(30, 0), QPoint(31, 0), QPoint(31, 1)})
        SetPixelIn(expected, 0, cell.x(), cell.y(), 12);
    QCOMPARE(e.buffer(), expected);
    QCOMPARE(e.editor->StringGrid1->currentCell(), QPoint(31, 1));
}

void TestPatternEditor::undoRedo() {
    const Bytes original = Flat(1);
    Editing e(original);
    TForm3& ed = *e.editor;
    ed.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ed));
    auto keys = [&ed](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(&ed, key, modifiers);
    };

    // One press-drag-release is one step.
    e.pickRow(2);
    e.drag({0, 3}, Centre(ed.StringGrid1, 9, 3));
    const Bytes afterDrag = e.buffer();
    QVERIFY(afterDrag != original);

    // A fill in another section is one step; undoing it shows its section again.
    ed.RadioGroup1Items[3]->click();  // "4": record section 1
    e.pickRow(7);
    e.click(0, 0, Qt::LeftButton, Qt::ShiftModifier);
    Bytes afterFill = afterDrag;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            SetPixelIn(afterFill, 1, x, y, 8);
    QCOMPARE(e.buffer(), afterFill);

    // Swap is a step as well.
    ed.Button4->click();
    Bytes afterSwap = afterFill;
    afterSwap[0x870] = 0;
    QCOMPARE(e.buffer(), afterSwap);

    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterFill);
    QCOMPARE(ed.Label2->text(), QStringLiteral("Pro Design"));
    ed.RadioGroup1Items[0]->click();
    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterDrag);
    QCOMPARE(ed.ShownSection(), 512);
    QVERIFY(ed.RadioGroup1Items[3]->isChecked());
    QCOMPARE(Editing::shown(ed.StringGrid1, 0, 0), qm::ColorFind(0, 4));
    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), original);
    QCOMPARE(ed.ShownSection(), 0);
    keys(Qt::ControlModifier, Qt::Key_Z);  // nothing more to take back
    QCOMPARE(e.buffer(), original);

    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterDrag);
    keys(Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(e.buffer(), afterFill);
    QCOMPARE(ed.ShownSection(), 512);

    // A new edit drops what could be redone.
    e.pickRow(0);
    e.click(5, 5);
    QVERIFY(!ed.canRedo());
    keys(Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(PixelValueAt(e.buffer(), 1, 5, 5), 1);
    QVERIFY(ed.canUndo());

    // A fill that changes nothing is no step; a new opening has no history.
    ed.Undo();
    const Bytes before = e.buffer();
    e.pickRow(7);
    const bool hadUndo = ed.canUndo();
    e.click(9, 9, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(e.buffer(), before);
    QCOMPARE(ed.canUndo(), hadUndo);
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
    QCOMPARE(Editing::shown(e.editor->StringGrid1, 1, 2), qm::ColorFind(9, 4));
    e.editor->Undo();
    QCOMPARE(e.buffer(), original);
}

void TestPatternEditor::rightClickPicksColour() {
    Bytes original = Flat(1);
    SetPixelIn(original, 2, 7, 8, 9);
    Editing e(original);
    e.editor->RadioGroup1Items[1]->click();  // "2": record section 2
    e.click(7, 8, Qt::RightButton);
    QCOMPARE(e.editor->CurrentColour(), 9);
    QCOMPARE(e.editor->StringGrid2->currentCell(), QPoint(0, 8));
    QCOMPARE(e.buffer(), original);  // picking paints nothing
    e.click(0, 0);
    QCOMPARE(PixelValueAt(e.buffer(), 2, 0, 0), 9);
}

void TestPatternEditor::captionFollowsPointer() {
    Editing e(Flat(1));
    CellGrid* grid = e.editor->StringGrid1;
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
    e.drag({0, 0}, Centre(e.editor->StringGrid1, 31, 31));
    e.editor->Button4->click();
    e.editor->Button1->click();
    const Bytes edited = e.stored();
    QVERIFY(edited != original);

    e.f.prompts.answers.append(true);
    e.form().Image14Click();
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
    qm::WorkingCopy& copy = e.form().save().workingCopy();
    const int readOnly = ::open(e.f.workingCopy().c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(readOnly >= 0);
    QVERIFY(::dup2(readOnly, copy.fd()) >= 0);
    ::close(readOnly);
    e.editor->Button1->click();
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
    e.editor->Button1->click();
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.stored(), edits);
    QCOMPARE(e.workingCopyRecord(), edits);
    QCOMPARE(e.f.prompts.errors().size(), 1);
}

void TestPatternEditor::commandsOpenModalWindows() {
    Fixture f;
    TForm1& form = f.start();
    form.Form3 = new TForm3(form, f.prompts);
    form.Form5 = new TForm5(form, f.prompts);

    // Seen from inside the modal loop of each window.
    QWidget* seen = nullptr;
    auto closeWhenShown = [&seen](QDialog* window) {
        QTimer::singleShot(0, window, [&seen, window] {
            seen = QApplication::activeModalWidget();
            window->reject();
        });
    };
    closeWhenShown(form.Form3);
    QTest::mouseClick(form.Image6, Qt::LeftButton);
    QCOMPARE(seen, static_cast<QWidget*>(form.Form3));
    QVERIFY(!form.Form3->isVisible());

    seen = nullptr;
    closeWhenShown(form.Form5);
    QTest::mouseClick(form.Image8, Qt::LeftButton);
    QCOMPARE(seen, static_cast<QWidget*>(form.Form5));

    // An empty slot has nothing to edit; its names can still be changed.
    form.SelectSlot(qmtest::kEmptySlot);
    form.ListBox1Click();
    seen = nullptr;
    closeWhenShown(form.Form3);  // in case it opens after all
    form.Image6Click();
    QCOMPARE(seen, nullptr);
    QVERIFY(!form.Form3->isVisible());
    QVERIFY(f.prompts.errors().isEmpty());
}

void TestPatternEditor::commandsRefuseWithoutSave() {
    Fixture f;
    f.beforeLoad = [](TForm1&) { return false; };
    TForm1& form = f.start();
    f.prompts.openFiles.clear();
    form.Form3 = new TForm3(form, f.prompts);
    form.Form5 = new TForm5(form, f.prompts);
    form.Image6Click();
    form.Image8Click();
    QVERIFY(!form.Form3->isVisible());
    QVERIFY(!form.Form5->isVisible());
    QVERIFY(f.prompts.shown.isEmpty());
}

QTEST_MAIN(TestPatternEditor)
#include "tst_patterneditor.moc"
