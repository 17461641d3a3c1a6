// The pattern editor: painting, sections, grid lines, palettes, Swap, Update and
// its failures, closing without Update, undo and redo, picking, filling, the
// drawing tools and whole-section edits against sections written out pixel by
// pixel, the keyboard cursor, zoom, the tiled preview and whole design, the
// tracing picture, and the Edit and Pattern Info commands of the main window.

#include <fcntl.h>
#include <unistd.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>

#include "formfixture.h"
#include "sectiontables.h"
#include "widgets/cellgrid.h"
#include "widgets/patterntoolbar.h"
#include "widgets/tiledpreview.h"
#include "widgets/wholedesignview.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"
#include "windows/replacecolourdialog.h"

using namespace uitest;
using qmtest::SectionRows;
// QtTest keeps table values in a QVariant, so a type used with addColumn and QFETCH must be known
// to Qt's metatype system. The macro has to stand outside any namespace and before the first use
// of the type.
Q_DECLARE_METATYPE(const SectionRows*)
Q_DECLARE_METATYPE(std::vector<qm::SectionEdit>)

namespace {

constexpr int kSlot = qmtest::kKnownSlot2;  // SP1-1

// A record whose pixels are all `value`, with the given palette and design kind;
// the rest is a known record's.
Bytes Flat(int value, std::uint8_t paletteIndex = 3, std::uint8_t designKind = 1) {
    // Starting from a known record keeps valid the fields a test does not set. paletteIndex counts
    // from 0 while the editor's palette box counts from 1, so the default 3 is shown as "4".
    Bytes record = qmtest::KnownRecord(2);
    // The first 0x800 bytes are the four sections of 0x200 bytes each, two pixels to a byte.
    // Multiplying by 0x11 puts the value in both nibbles, so 5 becomes 0x55; value must be 0 to
    // 15.
    std::fill(record.begin(), record.begin() + 0x800, static_cast<std::uint8_t>(value * 0x11));
    record[0x86F] = paletteIndex;
    record[0x870] = designKind;
    return record;
}

// A known record with every section holding `rows`.
Bytes WithSections(const SectionRows& rows) {
    // The pixels go through the program's own record type, so the tile order is left to
    // WriteSection and `rows` can be written in plain reading order. Bytes outside the sections
    // stay those of the known record.
    qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(2));
    for (int s = 0; s < 4; ++s)
        qm::WriteSection(record, s, qmtest::FromRows(rows));
    return Bytes(record.bytes.begin(), record.bytes.end());
}

// Builds the save in memory. The checksums are worked out last, because putting the record in
// changes the bytes they cover.
Bytes SaveWith(const Bytes& record, int slot = kSlot) {
    Bytes save = qmtest::MakeSyntheticSave();
    qmtest::PutRecord(save, slot, record);
    qmtest::FixChecksums(save);
    return save;
}

// Sets the nibble of pixel (x, y) of a section in a record.
void SetPixelIn(Bytes& record, int section, int x, int y, int value) {
    // A section is 4 x 4 tiles of 8 x 8 pixels, 32 bytes a tile and 4 bytes a tile row. Pixel (13,
    // 20) of section 1 is in tile 2 * 4 + 1 = 9, row 4, byte 2: 512 + 288 + 16 + 2 = 818. This is
    // worked out here apart from the program's own code, so the two check each other.
    const std::size_t offset = static_cast<std::size_t>(section) * 0x200 +
                               static_cast<std::size_t>((y / 8) * 4 + x / 8) * 32 +
                               static_cast<std::size_t>(y % 8) * 4 +
                               static_cast<std::size_t>(x % 8) / 2;
    // A reference, so that the assignment below changes the record itself and keeps the
    // neighbouring pixel that shares the byte.
    std::uint8_t& b = record[offset];
    // An even x is the high nibble and an odd x the low one. The value is not masked, so it must
    // be 0 to 15; at an odd x a larger one would spill into the neighbour.
    b = x % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | value << 4)
                   : static_cast<std::uint8_t>((b & 0xF0) | value);
}

// The cell is cut to the widget's rectangle less 2 pixels on each side before its middle is taken,
// so a cell that reaches into the border still gives a point well inside the widget. The arguments
// are column, then row.
QPoint Centre(const CellGrid* grid, int col, int row) {
    return (grid->cellRect(col, row) & grid->rect().adjusted(2, 2, -2, -2)).center();
}

// The event is delivered at once and handled before this returns, so a test can look at the result
// on its next line. `button` is the one that changed and `buttons` those held afterwards: a move
// during a drag has NoButton and LeftButton, a release LeftButton and NoButton.
void SendMouse(QWidget* to, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, pos, to->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(to, &event);
}

// The main window on a save whose slot SP1-1 holds `record`, showing that slot,
// with the pattern editor created and open (as modeless, so the test can go on).
class Editing {
  public:
    // The save is built and started first, then the slot and the palette are set on the main
    // window, and only then is the editor made, since it works on the document and selection that
    // exist once the fixture has started.
    explicit Editing(const Bytes& record, int palette = 0) : f(SaveWith(record)) {
        MainWindow& form = f.start();
        form.selectSlot(kSlot);
        form.paletteBox->setCurrentIndex(palette);
        form.onSlotChosen();
        // The main window's own pointer is set as well, so the program and the test work with the
        // same editor object. The form is its parent and deletes it.
        f.windows().patternEditor = editor =
            new PatternEditor(*f.document, *f.selection, f.prompts, &form);
        // Drops whatever was shown during start-up, so the tests can count errors and read the
        // first prompt from zero.
        f.prompts.clear();
        open();
    }

    // Used for the first opening and again after a close, when the editor must take up the stored
    // record afresh. Waiting for exposure matters to tests that look at painted pixels. QVERIFY
    // returns from this helper only: a failure is recorded, but the calling test runs on.
    void open() {
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }
    MainWindow& form() { return *f.form; }

    // The edits as the editor holds them. Three states are compared throughout: this one, stored()
    // for the slot's record as the fixture gives it, and workingCopyRecord() for the file. Before
    // Update only this one may differ from the original.
    Bytes buffer() const {
        return Bytes(editor->editedRecord().bytes.begin(), editor->editedRecord().bytes.end());
    }
    Bytes stored() const { return f.record(kSlot); }
    // Reads the file anew on each call, so a test sees what was really written and not what the
    // program remembers.
    Bytes workingCopyRecord() const {
        return qmtest::GetRecord(qmtest::ReadFile(f.workingCopy()), kSlot);
    }

    // Press and release on one cell. In these tests the left button paints with the current
    // colour, Shift with the left button fills, and the right button picks the colour under the
    // pointer.
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(editor->pixelGrid, button, modifiers, Centre(editor->pixelGrid, x, y));
    }
    // Rows count from 0 and pixel values from 1, so row 4 makes 5 the current colour. Value 0 has
    // no row.
    void pickRow(int row) {
        QTest::mouseClick(editor->paletteColumn, Qt::LeftButton, Qt::NoModifier,
                          Centre(editor->paletteColumn, 0, row));
    }
    // Press on one cell, one move to another point, release there.
    void drag(QPoint fromCell, QPoint to) {
        // `to` is a point in the widget and not a cell, so a drag can end outside the grid.
        CellGrid* grid = editor->pixelGrid;
        const QPoint from = Centre(grid, fromCell.x(), fromCell.y());
        SendMouse(grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(grid, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        SendMouse(grid, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Press on one cell, moves through other cells, release on the last, with
    // `modifiers` held throughout.
    void stroke(const std::vector<QPoint>& cells, Qt::KeyboardModifiers modifiers = {}) {
        // Needs at least one cell, as front() and back() are used unchecked. With a single cell
        // there are no moves, just a press and a release in the same place.
        CellGrid* grid = editor->pixelGrid;
        SendMouse(grid, QEvent::MouseButtonPress,
                  Centre(grid, cells.front().x(), cells.front().y()), Qt::LeftButton,
                  Qt::LeftButton, modifiers);
        // Starts at 1 because cell 0 was the press. The last cell gets a move as well as the
        // release, as with a real pointer.
        for (std::size_t i = 1; i < cells.size(); ++i)
            SendMouse(grid, QEvent::MouseMove, Centre(grid, cells[i].x(), cells[i].y()),
                      Qt::NoButton, Qt::LeftButton, modifiers);
        SendMouse(grid, QEvent::MouseButtonRelease,
                  Centre(grid, cells.back().x(), cells.back().y()), Qt::LeftButton, Qt::NoButton,
                  modifiers);
    }
    // The shown section's pixels in the edited record.
    qm::SectionPixels section() const {
        // shownSection() is a byte offset into the record, not an index: 1536 / 0x200 gives
        // section 3.
        return qm::ReadSection(editor->editedRecord(), editor->shownSection() / 0x200);
    }

    // Colour shown at a cell of a grid.
    static QRgb shown(CellGrid* grid, int col, int row) {
        // grab() has the widget paint itself into a picture, so this tells what the grid would
        // paint and not what is on the screen; screenShowsWhatInputPainted() compares the two. The
        // mask takes off the alpha byte, so the result can be compared with PaletteColour().
        return grid->grab().toImage().pixel(Centre(grid, col, row)) & 0xFFFFFF;
    }

    Fixture f;
    PatternEditor* editor = nullptr;  // owned by the main window
};

}  // namespace

// Each private slot is one test, and a slot ending in _data fills the table for the slot of the
// same name, which then runs once per row. Every test builds its own save, main window and editor,
// so none depends on what another left behind and they may be run singly.
class TestPatternEditor : public QObject {
    Q_OBJECT

  private slots:
    void layout();
    void paintsOneNibble_data();
    void paintsOneNibble();
    void displayPaletteAndUpdate_data();
    void displayPaletteAndUpdate();
    void viewingPaletteNeverRecolours();
    void swapTwice();
    void closeDiscardsEdits();
    void reopenResetsColourKeepsSectionAndGrid();
    void zeroPixelsStayZero();
    void dragPaintsEveryCellCrossed();
    void screenShowsWhatInputPainted();
    void arrowKeysMoveSpacePaints();
    void shapes_data();
    void shapes();
    void sectionEdits_data();
    void sectionEdits();
    void applyToAllSections();
    void previewsFollowDrawing();
    void zoom();
    void tracingPictureNeverReachesTheSave_data();
    void tracingPictureNeverReachesTheSave();
    void undoRedo();
    void fillFourConnectedInSection();
    void rightClickPicksColour();
    void captionFollowsPointer();
    void updateThenSaveKeepsChecksumsValid();
    void failedWriteKeepsEditorOpen();
    void commandsOpenModalWindows();
    void commandsRefuseWithoutSave();
};

// Checks the window as it first opens: fixed sizes, texts, tool names, shortcuts and the order of
// the Tab key. The grid's 419 pixels are 4 + 32 * 13 - 1: 32 cells of 12 pixels with a line each,
// and the border.
void TestPatternEditor::layout() {
    Editing e(Flat(1));
    PatternEditor& ed = *e.editor;
    QCOMPARE(ed.windowTitle(), QStringLiteral("Pattern Editor"));
    QCOMPARE(ed.pixelGrid->size(), QSize(419, 419));
    QCOMPARE(ed.paletteColumn->size(), QSize(24, 365));
    QCOMPARE(ed.paletteLabel->text(), QStringLiteral("Palette:"));
    QCOMPARE(ed.sectionGroup->size(), QSize(265, 46));
    QCOMPARE(ed.sectionGroup->title(), QStringLiteral("Pattern Section"));
    QCOMPARE(ed.gridGroup->size(), QSize(45, 55));
    QCOMPARE(ed.gridGroup->title(), QStringLiteral("Grid"));
    QCOMPARE(ed.swapButton->text(), QStringLiteral("Swap"));
    QVERIFY(ed.swapButton->toolTip().contains(QStringLiteral("simple design and a pro design")));
    QCOMPARE(ed.updateButton->text(), QStringLiteral("Update"));
    // The whole grid shows at first, and the window can be made larger.
    QVERIFY(
        ed.gridArea->viewport()->rect().contains(QRect(ed.pixelGrid->pos(), ed.pixelGrid->size())));
    // A window of fixed size would have its maximum equal to its present size.
    QVERIFY(ed.maximumWidth() > ed.width() && ed.maximumHeight() > ed.height());
    // Every label and item shows its whole text, and nothing overlaps the grid.
    for (QWidget* w :
         {static_cast<QWidget*>(ed.paletteLabel), static_cast<QWidget*>(ed.designKindLabel),
          static_cast<QWidget*>(ed.tiledLabel), static_cast<QWidget*>(ed.wholeLabel),
          static_cast<QWidget*>(ed.opacityLabel)})
        QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
    for (QRadioButton* item : ed.sectionButtons)
        QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
    // These buttons must also lie inside their group box, which is only 45 pixels wide.
    for (QRadioButton* item : ed.gridButtons) {
        QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->text()));
        QVERIFY(ed.gridGroup->rect().contains(item->geometry()));
    }

    // The tools: named as shown, each on a key its tooltip tells, each button whole.
    const QStringList names{"Pen",
                            "Fill",
                            "Pick colour",
                            "Line",
                            "Rectangle",
                            "Filled rectangle",
                            "Move tracing picture",
                            "Mirror left\u2013right",
                            "Mirror top\u2013bottom",
                            "Flip left\u2013right",
                            "Flip top\u2013bottom",
                            "Rotate right",
                            "Rotate left",
                            "Shift left",
                            "Shift right",
                            "Shift up",
                            "Shift down",
                            "Replace colour\u2026",
                            "Apply to all sections",
                            "Tiled preview",
                            "Whole design",
                            "Tracing picture\u2026",
                            "Hide tracing picture",
                            "Zoom in",
                            "Zoom out"};
    QStringList shown;
    // The names are gathered in tool bar order and compared as one list after the loop, so a
    // missing, added or moved tool fails the test just as a wrong name does.
    for (QAction* action : ed.toolBar->allActions()) {
        shown << action->text();
        QWidget* button = ed.toolBar->button(action);
        // A screen reader gets the tool's name from here, so it is checked apart from the visible
        // text.
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 action->text());
        QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
        // The native text is used because shortcuts are written differently from one platform to
        // another. The brackets keep a single letter from being found in some word of the tooltip.
        QVERIFY2(action->toolTip().contains(
                     "(" + action->shortcut().toString(QKeySequence::NativeText) + ")"),
                 qPrintable(action->toolTip()));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(action->text()));
        QVERIFY(ed.toolBar->rect().contains(button->geometry()));
        QVERIFY2(button->isVisible(), qPrintable(action->text()));
    }
    QCOMPARE(shown, names);
    // The hidden gestures are told.
    QVERIFY(ed.toolBar->toolAction(PatternToolBar::Pen)->toolTip().contains("Right-click picks"));
    QVERIFY(ed.toolBar->toolAction(PatternToolBar::Pen)->toolTip().contains("Shift+click fills"));

    // Keyboard order: grid, palette column, section selector, Update, grid selector,
    // Swap, then every tool that can be used and the tracing opacity.
    ed.pixelGrid->setFocus();
    QList<QWidget*> order{ed.focusWidget()};
    // Presses Tab until the focus is back at the grid. The size test lets the loop start, as the
    // list begins with the grid itself, and the limit of 40 ends it if the focus never comes
    // round.
    for (int i = 0; i < 40 && (order.size() < 2 || order.back() != ed.pixelGrid); ++i) {
        QTest::keyClick(ed.focusWidget(), Qt::Key_Tab);
        order.append(ed.focusWidget());
    }
    // Each group of radio buttons is a single Tab stop, taken by its checked button. In a fresh
    // editor that is item 0 of both groups.
    const QList<QWidget*> first{ed.pixelGrid,    ed.paletteColumn,  ed.sectionButtons[0],
                                ed.updateButton, ed.gridButtons[0], ed.swapButton,
                                ed.paletteBox};
    QCOMPARE(order.mid(0, 7), first);
    // Disabled tools are left out, since Tab passes over them.
    for (QAction* action : ed.toolBar->allActions())
        if (action->isEnabled())
            QVERIFY2(order.contains(ed.toolBar->button(action)), qPrintable(action->text()));
}

// Each row gives a pixel and the one byte and nibble that painting it must change. Together they
// cover both nibbles, the step to the next tile across and down, the last pixel and all four
// selector items.
void TestPatternEditor::paintsOneNibble_data() {
    QTest::addColumn<int>("item");  // section selector item, 0 for "1"
    QTest::addColumn<bool>("gridOn");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("byte");  // record offset
    QTest::addColumn<bool>("high");

    QTest::newRow("1: (0, 0)") << 0 << true << 0 << 0 << 0 << true;
    QTest::newRow("1: (1, 0)") << 0 << true << 1 << 0 << 0 << false;
    // x = 8 begins the second tile, so the offset jumps by a whole tile of 32 bytes, whereas y = 1
    // below moves on by just the 4 bytes of a tile row.
    QTest::newRow("1: (8, 0)") << 0 << true << 8 << 0 << 32 << true;
    QTest::newRow("1: (0, 1)") << 0 << true << 0 << 1 << 4 << true;
    QTest::newRow("1: (0, 8)") << 0 << true << 0 << 8 << 128 << true;
    // The last pixel of a section: tile 3 * 4 + 3 = 15, row 7, byte 3, so 480 + 28 + 3 = 511. As x
    // is odd it is the low nibble.
    QTest::newRow("1: (31, 31)") << 0 << true << 31 << 31 << 511 << false;
    // The selector does not follow the record's order: items "1", "2", "3" and "4" show record
    // sections 0, 2, 3 and 1, hence the offsets 1024, 1536 and 512.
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

    // Each byte starts as 0x11, so painting colour 5 must give 0x51 in the high nibble or 0x15 in
    // the low one. Comparing the whole record also catches a change anywhere else.
    const Bytes original = Flat(1);
    Editing e(original);
    e.editor->sectionButtons[static_cast<std::size_t>(item)]->click();
    e.editor->gridButtons[gridOn ? 0 : 1]->click();
    // Both settings keep a pitch of 13 pixels: 12 and a line, or 13 and no line. The last line
    // needs no pixel, so the width is 419 with lines and 420 without.
    QCOMPARE(e.editor->pixelGrid->width(), gridOn ? 419 : 420);
    QCOMPARE(e.editor->pixelGrid->cellWidth(), gridOn ? 12 : 13);
    e.pickRow(4);
    QCOMPARE(e.editor->currentColour(), 5);

    e.click(x, y);
    Bytes expected = original;
    expected[static_cast<std::size_t>(byte)] = high ? 0x51 : 0x15;
    QCOMPARE(e.buffer(), expected);
    // Colour value 5 is entry 4 of the palette, because PaletteColour() counts entries from 0 but
    // palettes from 1.
    QCOMPARE(Editing::shown(e.editor->pixelGrid, x, y), qm::PaletteColour(4, OwnPalette(original)));
    // Nothing is written before Update.
    QCOMPARE(e.stored(), original);
}

// `choice` 0 is the main window's Default and n views in palette n, while `chosen` is an item
// number from 0. Item 6 is therefore palette 7 and is stored as 6. A viewing choice must never
// reach the record; only the editor's own box may.
void TestPatternEditor::displayPaletteAndUpdate_data() {
    QTest::addColumn<int>("choice");   // the main window's palette selector item
    QTest::addColumn<int>("chosen");   // item chosen in the editor's palette box; -1 none
    QTest::addColumn<int>("palette");  // what both grids paint with
    QTest::addColumn<int>("stored");   // PaletteIndex after Update

    QTest::newRow("Default keeps the record's palette") << 0 << -1 << 4 << 3;
    QTest::newRow("viewing in 7 keeps the record's palette") << 7 << -1 << 4 << 3;
    QTest::newRow("7 chosen in the editor") << 0 << 6 << 7 << 6;
    QTest::newRow("16 chosen in the editor, viewing in 5") << 5 << 15 << 16 << 15;
}

void TestPatternEditor::displayPaletteAndUpdate() {
    QFETCH(int, choice);
    QFETCH(int, chosen);
    QFETCH(int, palette);
    QFETCH(int, stored);

    // The record holds palette index 3, so the editor must open on "4" whatever the main window is
    // then set to.
    Editing e(Flat(1, 3));
    MainWindow& form = e.form();
    form.paletteBox->setCurrentIndex(choice);
    // The editor shows the palette the record is stored with.
    QCOMPARE(e.editor->paletteBox->currentText(), QStringLiteral("4"));
    if (chosen >= 0) {
        e.editor->paletteBox->setCurrentIndex(chosen);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it to stand for that choice.
        emit e.editor->paletteBox->activated(chosen);
    }
    e.editor->pixelGrid->update();
    QCOMPARE(e.editor->displayPalette(), palette);
    // All 15 rows are compared, so the palette column is shown to follow the palette and not just
    // the grid.
    for (int row = 0; row < 15; ++row)
        QCOMPARE(Editing::shown(e.editor->paletteColumn, 0, row), qm::PaletteColour(row, palette));
    // Pixels of value 1 show entry 0 of the palette.
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 7, 7), qm::PaletteColour(0, palette));

    e.pickRow(10);
    e.click(3, 4);
    QTest::mouseClick(e.editor->updateButton, Qt::LeftButton);
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.editor->result(), int(QDialog::Accepted));
    QVERIFY(e.f.prompts.errors().isEmpty());

    Bytes expected = Flat(1, 3);
    // Row 10 is value 11, painted in section 0. The palette byte is set apart from the pixels, as
    // it changes only in the rows where the editor's box was used.
    SetPixelIn(expected, 0, 3, 4, 11);
    expected[0x86F] = static_cast<std::uint8_t>(stored);
    QCOMPARE(e.stored(), expected);
    QCOMPARE(e.workingCopyRecord(), expected);
    // The rest of the working copy is as it was.
    Bytes whole = e.f.original;
    qmtest::PutRecord(whole, kSlot, expected);
    QCOMPARE(qmtest::ReadFile(e.f.workingCopy()), whole);
    // The main window shows the new record in its own palette choice.
    QCOMPARE(e.f.picturesDiffer(expected, qm::EffectivePalette(form.paletteChoice(), stored)),
             QString());
}

void TestPatternEditor::viewingPaletteNeverRecolours() {
    // The main window's palette box on "3": Update without drawing changes nothing.
    const Bytes original = Flat(2, 5);
    // The record's index 5 is palette "6", while the main window views in 3, so a mix-up of the
    // two would change byte 0x86F on Update.
    Editing e(original, 3);
    QCOMPARE(e.editor->paletteBox->currentText(), QStringLiteral("6"));
    QTest::mouseClick(e.editor->updateButton, Qt::LeftButton);
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.stored(), original);
    QCOMPARE(e.workingCopyRecord(), original);
    // An Update with nothing changed must leave no step behind, otherwise the document would count
    // as modified and ask to be saved.
    QVERIFY(!e.f.document->isModified());
    QCOMPARE(e.f.document->undoStack().count(), 0);

    // Palette 3 chosen in the editor: one step in the editor, Update stores it,
    // and one undo of the save puts the record back.
    e.open();
    QCOMPARE(e.editor->paletteBox->currentText(), QStringLiteral("6"));
    e.editor->paletteBox->setFocus();
    // Typing in a closed combo box selects the item that begins with that text and counts as a
    // choice by the user, so no signal has to be emitted by hand here.
    QTest::keyClick(e.editor->paletteBox, Qt::Key_3);
    QCOMPARE(e.editor->paletteBox->currentText(), QStringLiteral("3"));
    QCOMPARE(e.editor->displayPalette(), 3);
    Bytes recoloured = original;
    // Palette 3 is stored as 2.
    recoloured[0x86F] = 2;
    QCOMPARE(e.buffer(), recoloured);
    // The editor's own undo takes it back and the box follows.
    e.editor->undo();
    QCOMPARE(e.buffer(), original);
    QCOMPARE(e.editor->paletteBox->currentText(), QStringLiteral("6"));
    e.editor->redo();
    QCOMPARE(e.editor->paletteBox->currentText(), QStringLiteral("3"));

    QTest::mouseClick(e.editor->updateButton, Qt::LeftButton);
    QCOMPARE(e.stored(), recoloured);
    QVERIFY(e.f.document->isModified());
    // The choice, its undo and its redo in the editor must all arrive in the document as one step.
    QCOMPARE(e.f.document->undoStack().count(), 1);
    e.f.document->undo();
    QCOMPARE(e.stored(), original);
    // Undoing in the document must also write the old record back to the working copy's file, not
    // just to memory.
    QCOMPARE(e.workingCopyRecord(), original);
    QVERIFY(!e.f.document->isModified());
}

// Starts from design kind 2, which is shown as a pro design too. Swap turns it into 0 and then
// into 1, so two swaps bring back the kind shown but not the byte the record began with.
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
    // A second stroke, so that more than one kind of edit is waiting when the window closes: a
    // click, a drag and a swap.
    e.drag({1, 1}, Centre(e.editor->pixelGrid, 20, 1));
    e.editor->swapButton->click();
    QVERIFY(e.buffer() != original);

    // Closing with edits that were not applied asks what to do with them. The answer has to be
    // queued beforehand, since the question is put while close() runs.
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
    // Value 2 is entry 1, and index 5 is palette 6: the picture is the stored one again and not
    // just the record behind it.
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 0, 0), qm::PaletteColour(1, 6));
    // The history belongs to one opening; an undo here would otherwise bring back edits that were
    // thrown away.
    QVERIFY(!e.editor->canUndo());

    // Escape leaves the editor open with its edits.
    e.click(5, 5);
    QTest::keyClick(e.editor->pixelGrid, Qt::Key_Escape);
    QVERIFY(e.editor->isVisible());
    QVERIFY(e.buffer() != original);
}

// Closing puts the colour back to 1 but keeps the section and the grid lines as chosen. Nothing
// has been painted before the close, so it asks nothing and no answer is queued.
void TestPatternEditor::reopenResetsColourKeepsSectionAndGrid() {
    Editing e(Flat(1));
    QCOMPARE(e.editor->currentColour(), 1);
    QCOMPARE(e.editor->shownSection(), 0);
    e.pickRow(8);
    e.editor->sectionButtons[2]->click();
    e.editor->gridButtons[1]->click();
    // Item 2, labelled "3", is record section 3, which begins at 3 * 512 = 1536.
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
    // Row 6 is value 7. The pixel must land in section 3, which shows that the kept selector
    // button and the section being painted still agree after reopening.
    SetPixelIn(expected, 3, 4, 4, 7);
    QCOMPARE(e.buffer(), expected);
}

// Value 0 is no entry of the palette. It is shown as kNoColour, cannot be picked, and must come
// through an Update unchanged next to a painted pixel.
void TestPatternEditor::zeroPixelsStayZero() {
    Bytes original = Flat(0, 1);
    SetPixelIn(original, 0, 10, 10, 4);
    Editing e(original);
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 0, 0), qm::kNoColour);
    QCOMPARE(Editing::shown(e.editor->pixelGrid, 10, 10), qm::PaletteColour(3, 2));
    // A pick on a pixel of value 0 picks nothing.
    e.pickRow(2);
    // The current colour stays at 3, set by row 2, where taking over the 0 would leave no colour
    // to paint with.
    e.click(0, 0, Qt::RightButton);
    QCOMPARE(e.editor->currentColour(), 3);

    e.click(31, 0);
    e.editor->updateButton->click();
    Bytes expected = original;
    SetPixelIn(expected, 0, 31, 0, 3);
    QCOMPARE(e.stored(), expected);
    // Pixels (30, 0) and (31, 0) share a byte, so painting the second must leave the first at 0.
    QCOMPARE(PixelValueAt(e.stored(), 0, 30, 0), 0);
}

// A fast pointer gives few move events, so the grid has to fill in the cells between two of them.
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
    // The pointer ends 40 pixels right of the grid at the height of row 12. The stroke must go
    // down the diagonal to (31, 12), three cells across and three down, and not straight along row
    // 9 to the edge.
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
    // Reads the window's pixels from the screen, without asking the grid to paint. The grid's
    // place is worked out in the editor's coordinates because the whole window is what is grabbed.
    auto onScreen = [&] {
        const QRect at(grid->mapTo(e.editor, QPoint(0, 0)), grid->size());
        return e.editor->screen()
            ->grabWindow(e.editor->winId(), at.x(), at.y(), at.width(), at.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Both pictures are brought to the same format, so that the comparison is about colours alone.
    auto afresh = [&] { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    for (const int lines : {0, 1}) {
        e.editor->gridButtons[lines ? 0 : 1]->click();  // On, Off
        // Lets the repaint after the change of grid lines finish first. The cells painted
        // afterwards must reach the window by themselves and not as part of that repaint.
        QCoreApplication::processEvents();
        e.pickRow(6);
        e.click(3, 3);
        e.drag(QPoint(5, 5), Centre(grid, 9, 8));
        // Moving the cursor has to clean up the cell it leaves as well as mark the one it enters.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        e.click(31, 31);
        QCOMPARE(onScreen(), afresh());
    }

    // A child made after the others lies on top of them. It is on the stack and declared after
    // `e`, so it is destroyed first and takes itself out of the editor before the editor is
    // deleted.
    QWidget cover(e.editor);
    // Without this a plain child widget paints no background, and the grid would show through it.
    cover.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    cover.setPalette(red);
    cover.setGeometry(QRect(grid->mapTo(e.editor, Centre(grid, 14, 14)), QSize(30, 30)));
    cover.show();
    QCoreApplication::processEvents();
    e.drag(QPoint(12, 14), Centre(grid, 20, 14));  // along row 14, partly under the cover
    // The cover starts at the middle of cell (14, 14) and is 30 pixels square. The middle of cell
    // (15, 14), moved 3 pixels down, is thus under it and on the path of the stroke, so a grid
    // painting over its neighbours would show here.
    const QPoint inside = grid->mapTo(e.editor, Centre(grid, 15, 14) + QPoint(0, 3));
    QCOMPARE(e.editor->screen()
                 ->grabWindow(e.editor->winId(), inside.x(), inside.y(), 1, 1)
                 .toImage()
                 .pixel(0, 0),
             QColor(Qt::red).rgb());
}

void TestPatternEditor::arrowKeysMoveSpacePaints() {
    const Bytes original = Flat(1);
    Editing e(original);
    CellGrid* grid = e.editor->pixelGrid;
    e.pickRow(11);
    // The keyboard cursor starts from the cell last clicked, which lets the test begin one cell
    // away from the right edge.
    e.click(30, 0);  // paints (30, 0) and makes it the current cell
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);  // at the edge: stays
    QTest::keyClick(grid, Qt::Key_Down);
    Bytes expected = original;
    SetPixelIn(expected, 0, 30, 0, 12);
    QCOMPARE(e.buffer(), expected);  // the cursor moved without painting
    // From (30, 0): right to 31, right again without effect, then down to row 1. The cursor does
    // not wrap to the next row.
    QCOMPARE(grid->currentCell(), QPoint(31, 1));
    QTest::keyClick(grid, Qt::Key_Space);
    SetPixelIn(expected, 0, 31, 1, 12);
    QCOMPARE(e.buffer(), expected);

    // A line from the keyboard: Space at each end, Escape lets go of a first corner.
    e.editor->toolBar->setTool(PatternToolBar::Line);
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(e.editor, Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Space);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Down);
    // Moving the cursor away from the first corner may show a preview, but the record must not
    // change until the second Space.
    QCOMPARE(e.buffer(), expected);
    QTest::keyClick(grid, Qt::Key_Space);
    // The line runs from (30, 1) to (27, 2), three cells across and one down, so it changes rows
    // halfway: two cells in row 1 and two in row 2.
    for (const QPoint cell : {QPoint(30, 1), QPoint(29, 1), QPoint(28, 2), QPoint(27, 2)})
        SetPixelIn(expected, 0, cell.x(), cell.y(), 12);
    QCOMPARE(e.buffer(), expected);
    e.editor->undo();
    // One undo takes back all four cells, which return to the value 1 they had. The single pixels
    // painted earlier with Space stay.
    SetPixelIn(expected, 0, 30, 1, 1);
    SetPixelIn(expected, 0, 29, 1, 1);
    SetPixelIn(expected, 0, 28, 2, 1);
    SetPixelIn(expected, 0, 27, 2, 1);
    QCOMPARE(e.buffer(), expected);
    QVERIFY(e.editor->isVisible());
}

void TestPatternEditor::undoRedo() {
    const Bytes original = Flat(1);
    Editing e(original);
    PatternEditor& ed = *e.editor;
    // Shortcuts work only in the active window, so the keys below would do nothing without this
    // wait.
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
    // The whole section has value 1, so the fill reaches all 32 x 32 pixels. The loop below writes
    // the same thing pixel by pixel into section 1.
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
    // Another section is put on show first, so that the undo which follows has to switch back to
    // the section of the fill by itself.
    ed.sectionButtons[0]->click();
    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), afterDrag);
    QCOMPARE(ed.shownSection(), 512);
    QVERIFY(ed.sectionButtons[3]->isChecked());
    // The fill is gone, so the pixel is value 1 again, which is entry 0 of palette 4.
    QCOMPARE(Editing::shown(ed.pixelGrid, 0, 0), qm::PaletteColour(0, 4));
    keys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(e.buffer(), original);
    QCOMPARE(ed.shownSection(), 0);
    // With the history used up, undo must do nothing and leave the record alone.
    keys(Qt::ControlModifier, Qt::Key_Z);  // nothing more to take back
    QCOMPARE(e.buffer(), original);

    // Redo answers to two shortcuts, Ctrl+Shift+Z and Ctrl+Y, and each is used once.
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
    // Compared with the state before the fill because earlier steps remain and canUndo() is true
    // either way. The record comparison above carries most of the check.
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
    // Starts inside the L. It must spread only through shared sides: (2, 3) touches (1, 2) at a
    // corner alone and keeps its value, as does (5, 5).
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
    // Item "2" shows record section 2, where the pixel of value 9 was put. A pick that read the
    // wrong section would find 1.
    e.editor->sectionButtons[1]->click();  // "2": record section 2
    e.click(7, 8, Qt::RightButton);
    QCOMPARE(e.editor->currentColour(), 9);
    // The palette column must move its mark along with the colour: value 9 is row 8.
    QCOMPARE(e.editor->paletteColumn->currentCell(), QPoint(0, 8));
    QCOMPARE(e.buffer(), original);  // picking paints nothing
    // Painting afterwards shows that the picked colour is the one in use and not just the one
    // marked.
    e.click(0, 0);
    QCOMPARE(PixelValueAt(e.buffer(), 2, 0, 0), 9);
}

void TestPatternEditor::captionFollowsPointer() {
    Editing e(Flat(1));
    CellGrid* grid = e.editor->pixelGrid;
    e.pickRow(4);
    // Neither button is held, so this is plain hovering, which must change the caption but not the
    // record.
    SendMouse(grid, QEvent::MouseMove, Centre(grid, 12, 30), Qt::NoButton, Qt::NoButton);
    // The caption changes at most every 30 ms, then shows the latest.
    QTRY_COMPARE(e.editor->windowTitle(),
                 QStringLiteral("Pattern Editor \u2014 (12, 30) colour 5"));
    e.click(12, 30, Qt::RightButton);  // the colour shown follows a pick
    QTRY_COMPARE(e.editor->windowTitle(),
                 QStringLiteral("Pattern Editor \u2014 (12, 30) colour 1"));
    // Sent by hand, as the real pointer is never over the grid in this test. Leaving must take the
    // position and colour out of the caption.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    QTRY_COMPARE(e.editor->windowTitle(), QStringLiteral("Pattern Editor"));
}

// Follows one edit all the way: editor, document, then the saved file, whose checksums must match
// the new bytes.
void TestPatternEditor::updateThenSaveKeepsChecksumsValid() {
    const Bytes original = Flat(3, 0, 0);
    Editing e(original);
    e.pickRow(14);
    e.drag({0, 0}, Centre(e.editor->pixelGrid, 31, 31));
    e.editor->swapButton->click();
    e.editor->updateButton->click();
    const Bytes edited = e.stored();
    QVERIFY(edited != original);

    // Queued before the save because the question is answered while onSaveClicked() runs.
    e.f.prompts.answers.append(true);
    e.form().onSaveClicked();
    QCOMPARE(e.f.prompts.messages(), QStringList{QStringLiteral("Saved!")});
    const Bytes saved = qmtest::ReadFile(e.f.savePath);
    QVERIFY(qmtest::ChecksumsValid(saved));
    // The saved file must hold just what Update stored. The design kind goes from 0 to 1 by the
    // swap.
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
    // dup2() puts a read-only opening of the same file behind the descriptor number the program
    // already has, so its next write fails. Changing the file's permissions would not do, as they
    // are checked on opening and not on each write.
    QVERIFY(::dup2(readOnly, copy.fd()) >= 0);
    ::close(readOnly);
    e.editor->updateButton->click();
    QCOMPARE(e.f.prompts.errors().size(), 1);
    QVERIFY2(e.f.prompts.errors().first().contains(QStringLiteral("save.tmp")),
             qPrintable(e.f.prompts.errors().first()));
    // The message must belong to the editor and not to the main window behind it. first() is the
    // right one because the prompts were cleared when the editor was set up.
    QCOMPARE(e.f.prompts.shown.first().parentCaption, QStringLiteral("Pattern Editor"));
    QVERIFY(e.editor->isVisible());
    // After the failure the edits are still in the editor and the document still has the old
    // record, so nothing is lost and nothing is half stored.
    QCOMPARE(e.buffer(), edits);
    QCOMPARE(e.stored(), original);
    QCOMPARE(e.f.picturesDiffer(original, OwnPalette(original)), QString());

    // Writable again: Update goes through.
    const int readWrite = ::open(e.f.workingCopy().c_str(), O_RDWR | O_CLOEXEC);
    QVERIFY(readWrite >= 0);
    // The same descriptor number is given a writable opening, so the program can carry on without
    // reopening anything.
    QVERIFY(::dup2(readWrite, copy.fd()) >= 0);
    ::close(readWrite);
    e.editor->updateButton->click();
    QVERIFY(!e.editor->isVisible());
    QCOMPARE(e.stored(), edits);
    QCOMPARE(e.workingCopyRecord(), edits);
    // Still the one error from before: the second Update raised none.
    QCOMPARE(e.f.prompts.errors().size(), 1);
}

// Each drawing tool, by the mouse, on section "3" (the fourth in the record):
// the section against one written out, the others untouched; the stroke is one
// step, and undoing it gives the section back.
void TestPatternEditor::shapes_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QList<QPoint>>("cells");  // pressed, moved through, released
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("mirror");  // 1 left-right, 2 top-bottom, 3 both
    QTest::addColumn<const SectionRows*>("start");
    QTest::addColumn<const SectionRows*>("expected");

    using T = PatternToolBar;
    // Most rows start from the same empty section; only the fill needs walls to stop it.
    const SectionRows* blank = &qmtest::kBlank;
    // The pointer goes by way of (30, 30) and is released at (20, 9). Only the line to the last
    // cell may remain, so whatever was shown on the way must leave no pixels.
    QTest::newRow("line") << int(T::Line) << QList<QPoint>{{2, 3}, {30, 30}, {20, 9}} << false << 0
                          << blank << &qmtest::kLineShallow;
    QTest::newRow("line, steep, upwards") << int(T::Line) << QList<QPoint>{{25, 30}, {21, 1}}
                                          << false << 0 << blank << &qmtest::kLineSteep;
    // Shift turns the line to the nearest of the allowed directions: 18 across and 3 down becomes
    // horizontal, and in the next row 9 across and 6 down becomes 45 degrees.
    QTest::newRow("line with Shift: horizontal") << int(T::Line) << QList<QPoint>{{2, 3}, {20, 6}}
                                                 << true << 0 << blank << &qmtest::kLineHorizontal;
    QTest::newRow("line with Shift: 45 degrees") << int(T::Line) << QList<QPoint>{{5, 5}, {14, 11}}
                                                 << true << 0 << blank << &qmtest::kLineDiagonal;
    QTest::newRow("rectangle") << int(T::Rectangle) << QList<QPoint>{{3, 4}, {25, 25}, {12, 20}}
                               << false << 0 << blank << &qmtest::kRectangle;
    // Drawn from the bottom right to the top left, to show that the corners may come in either
    // order.
    QTest::newRow("filled rectangle, from the far corner")
        << int(T::FilledRectangle) << QList<QPoint>{{12, 20}, {3, 4}} << false << 0 << blank
        << &qmtest::kFilledRectangle;
    // The corners are 9 columns and 16 rows apart; with Shift both sides must come out the same
    // length.
    QTest::newRow("rectangle with Shift: a square")
        << int(T::Rectangle) << QList<QPoint>{{3, 4}, {12, 20}} << true << 0 << blank
        << &qmtest::kSquare;
    QTest::newRow("pen, mirrored left-right") << int(T::Pen) << QList<QPoint>{{2, 5}, {9, 5}}
                                              << false << 1 << blank << &qmtest::kMirroredStroke;
    QTest::newRow("line, mirrored top-bottom")
        << int(T::Line) << QList<QPoint>{{1, 1}, {10, 6}} << false << 2 << blank
        << &qmtest::kMirroredLineTopBottom;
    QTest::newRow("rectangle, mirrored both ways")
        << int(T::Rectangle) << QList<QPoint>{{2, 3}, {6, 8}} << false << 3 << blank
        << &qmtest::kMirroredRectangleBoth;
    // A single cell, so the stroke is a plain click; with the mirror on, the fill must start from
    // the mirrored cell too.
    QTest::newRow("fill, mirrored left-right") << int(T::Fill) << QList<QPoint>{{4, 7}} << false
                                               << 1 << &qmtest::kWalls << &qmtest::kMirroredFill;
}

void TestPatternEditor::shapes() {
    QFETCH(int, tool);
    QFETCH(QList<QPoint>, cells);
    QFETCH(bool, shift);
    QFETCH(int, mirror);
    QFETCH(const SectionRows*, start);
    QFETCH(const SectionRows*, expected);

    // All four sections start alike, so a shape drawn in the wrong one shows up in the comparison
    // of the others.
    const Bytes original = WithSections(*start);
    Editing e(original);
    PatternEditor& ed = *e.editor;
    ed.sectionButtons[2]->click();
    ed.toolBar->setTool(static_cast<PatternToolBar::Tool>(tool));
    // The mirror value is a pair of bits: 1 checks the left-right button, 2 the top-bottom one,
    // and 3 both.
    ed.toolBar->mirrorLeftRight->setChecked(mirror & 1);
    ed.toolBar->mirrorTopBottom->setChecked(mirror & 2);
    e.pickRow(5);
    e.stroke({cells.begin(), cells.end()}, shift ? Qt::ShiftModifier : Qt::NoModifier);

    // RowsDiffer() gives an empty text when the sections agree and otherwise a description, which
    // becomes the failure message.
    const std::string differ = qmtest::RowsDiffer(e.section(), qmtest::FromRows(*expected));
    QVERIFY2(differ.empty(), differ.c_str());
    for (const int s : {0, 1, 2})
        QCOMPARE(qm::ReadSection(ed.editedRecord(), s), qmtest::FromRows(*start));
    // What the grid shows is the section.
    const QPoint last = cells.back();
    // The value is read back from the record and not taken to be the drawing colour, because with
    // Shift the pointer may be released beside the shape.
    QCOMPARE(Editing::shown(ed.pixelGrid, last.x(), last.y()),
             qm::PaletteColour(e.section()[last.y() * 32 + last.x()] - 1, OwnPalette(original)));
    ed.undo();
    QCOMPARE(e.buffer(), original);
    // One undo must empty the history, which shows that a stroke and its mirrored parts were
    // stored as a single step.
    QVERIFY(!ed.canUndo());
}

// Flips, turns, shifts and replacements from the tool bar (and the Replace colour
// dialog) on section "2" (the third in the record), each press one step.
void TestPatternEditor::sectionEdits_data() {
    QTest::addColumn<std::vector<qm::SectionEdit>>("edits");
    QTest::addColumn<const SectionRows*>("expected");
    // The two tables share one row type and are run as one list; each row keeps its own name in
    // the report.
    for (const auto* table : {&qmtest::TransformCases(), &qmtest::ReplaceCases()})
        for (const qmtest::TransformCase& c : *table) {
            // The dialog offers the palette's colours, 1 to 15.
            const bool zero = std::any_of(c.edits.begin(), c.edits.end(), [](const auto& edit) {
                const auto* r = std::get_if<qm::ReplaceColour>(&edit);
                return r && (r->from == 0 || r->to == 0);
            });
            // Rows that replace from or to the value 0 are passed over, since they cannot be asked
            // for through the window.
            if (!zero)
                QTest::newRow(c.name) << c.edits << c.expected;
        }
}

// Turns each edit of a row into the tool bar presses a user would need, checks the outcome, then
// undoes everything and counts the steps.
void TestPatternEditor::sectionEdits() {
    QFETCH(std::vector<qm::SectionEdit>, edits);
    QFETCH(const SectionRows*, expected);

    const Bytes original = WithSections(qmtest::kTransformStart);
    Editing e(original);
    PatternEditor& ed = *e.editor;
    ed.sectionButtons[1]->click();
    PatternToolBar& bar = *ed.toolBar;
    int presses = 0;
    // `times` may be 0, and then nothing is pressed or counted. Presses are counted so that the
    // number of undo steps can be held against them below.
    auto press = [&](QAction* action, int times = 1) {
        for (int i = 0; i < times; ++i, ++presses)
            action->trigger();
    };
    for (const qm::SectionEdit& edit : edits) {
        if (const auto* flip = std::get_if<qm::Flip>(&edit))
            press(*flip == qm::Flip::LeftRight ? bar.flipLeftRight : bar.flipTopBottom);
        else if (const auto* turn = std::get_if<qm::Turn>(&edit))
            press(*turn == qm::Turn::Left ? bar.rotateLeft : bar.rotateRight,
                  *turn == qm::Turn::HalfTurn ? 2 : 1);
        else if (const auto* by = std::get_if<qm::ShiftBy>(&edit)) {
            // The tools shift by one pixel a press, so a shift of (-3, 2) is three presses of
            // Shift left and two of Shift down. Where dx or dy is 0 a direction is still chosen
            // but pressed no times.
            press(bar.shift[by->dx < 0 ? PatternToolBar::ShiftLeft : PatternToolBar::ShiftRight],
                  std::abs(by->dx));
            press(bar.shift[by->dy < 0 ? PatternToolBar::ShiftUp : PatternToolBar::ShiftDown],
                  std::abs(by->dy));
        } else if (const auto* replace = std::get_if<qm::ReplaceColour>(&edit)) {
            // The dialog runs its own event loop, so the press below does not return until it is
            // closed. The timer is set beforehand and fires inside that loop, where it makes the
            // choice and accepts.
            QTimer::singleShot(0, &ed, [&ed, replace] {
                QVERIFY(ed.replaceDialog && ed.replaceDialog->isVisible());
                ed.replaceDialog->choose(replace->from, replace->to, false);
                ed.replaceDialog->accept();
            });
            press(bar.replaceColour);
        }
    }
    const std::string differ = qmtest::RowsDiffer(e.section(), qmtest::FromRows(*expected));
    QVERIFY2(differ.empty(), differ.c_str());
    // The section shown is record section 2, so the other three must still be as they began.
    for (const int s : {0, 1, 3})
        QCOMPARE(qm::ReadSection(ed.editedRecord(), s), qmtest::FromRows(qmtest::kTransformStart));
    // A press is one step (one that changes nothing is none).
    int steps = 0;
    while (ed.canUndo()) {
        ed.undo();
        ++steps;
    }
    // There may be fewer steps than presses, as a press that changes nothing adds none, but never
    // more.
    QVERIFY(steps <= presses);
    // At least one step is asked for, except where the expected section is the one it started
    // from.
    QVERIFY(steps >= 1 || *expected == qmtest::kTransformStart);
    QCOMPARE(e.buffer(), original);
}

void TestPatternEditor::applyToAllSections() {
    const Bytes original = WithSections(qmtest::kTransformStart);
    Editing e(original);
    PatternEditor& ed = *e.editor;
    // While this is on, an edit goes to all four sections whichever one is shown.
    ed.toolBar->applyToAll->setChecked(true);
    QTest::keyClick(&ed, Qt::Key_H);                       // Flip left-right
    QTest::keyClick(&ed, Qt::Key_Right, Qt::AltModifier);  // Shift right
    for (int s = 0; s < 4; ++s) {
        // The keys were pressed in the order flip, then shift, so the expected section is built in
        // that order from the flipped one written out in the tables.
        const qm::SectionPixels want =
            qm::Shifted(qmtest::FromRows(qmtest::kFlippedLeftRight), {1, 0});
        QCOMPARE(qm::ReadSection(ed.editedRecord(), s), want);
    }
    // Replace colour in all four, from the dialog's own choice.
    QTimer::singleShot(0, &ed, [&ed] {
        // The dialog must open with the tool bar's choice already made, so the user does not have
        // to set it twice.
        QVERIFY(ed.replaceDialog->allSectionsButton->isChecked());
        ed.replaceDialog->choose(5, 12, true);
        ed.replaceDialog->accept();
    });
    ed.toolBar->replaceColour->trigger();
    const qm::SectionPixels want =
        qm::Replaced(qm::Shifted(qmtest::FromRows(qmtest::kFlippedLeftRight), {1, 0}), {5, 12});
    for (int s = 0; s < 4; ++s)
        QCOMPARE(qm::ReadSection(ed.editedRecord(), s), want);
    // Three undos for the three edits: changing four sections at once is still one step.
    ed.undo();
    ed.undo();
    ed.undo();
    QCOMPARE(e.buffer(), original);
    // The header stays as it was throughout.
    const Bytes after = e.buffer();
    QVERIFY(std::equal(after.begin() + 0x800, after.end(), original.begin() + 0x800));
}

// The tiled preview shows the shown section 3 x 3 and the whole design the four
// sections, both following a stroke; a click on the whole design shows a section.
void TestPatternEditor::previewsFollowDrawing() {
    Editing e(WithSections(qmtest::kTransformStart));
    PatternEditor& ed = *e.editor;
    const int palette = OwnPalette(e.buffer());
    e.pickRow(13);
    e.stroke({{0, 0}, {3, 0}});
    // The previews are brought up to date from the event loop and not within the stroke, so they
    // are given a turn before being looked at.
    QCoreApplication::processEvents();
    const QImage tiled = ed.tiledPreview->grab().toImage();
    const int cell = ed.tiledPreview->cellSize();
    // The tile number is used for both column and row, so the three tiles on the diagonal are
    // looked at. In each, every third pixel of the section's top row is sampled at the middle of
    // its cell.
    for (const int tile : {0, 1, 2})
        for (int x = 0; x < 32; x += 3) {
            const int v = e.section()[x];
            const QPoint at(tile * 32 * cell + x * cell + cell / 2, tile * 32 * cell + cell / 2);
            QCOMPARE(tiled.pixel(at) & 0xFFFFFF, qm::PaletteColour(v - 1, palette));
        }
    const QImage whole = ed.wholeDesign->grab().toImage();
    for (int s = 0; s < 4; ++s) {
        const QRect r = ed.wholeDesign->sectionRect(s);
        const int v = ed.editedRecord().Pixel(s, 1, 0);
        // Samples pixel (1, 0) of each section, one cell and one pixel in from the corner of its
        // rectangle, to stay clear of the edge.
        QCOMPARE(whole.pixel(r.topLeft() + QPoint(ed.wholeDesign->cellSize() + 1, 1)) & 0xFFFFFF,
                 qm::PaletteColour(v - 1, palette));
    }
    // The bottom right section of the design is item "3".
    QTest::mouseClick(ed.wholeDesign, Qt::LeftButton, {}, ed.wholeDesign->sectionRect(3).center());
    QVERIFY(ed.sectionButtons[2]->isChecked());
    QCOMPARE(ed.shownSection(), 1536);
    // Hidden, the tiled preview is not kept up; shown again it is up to date.
    ed.toolBar->tiledPreview->setChecked(false);
    QVERIFY(!ed.tiledPreview->isVisible());
    e.click(0, 0);
    ed.toolBar->tiledPreview->setChecked(true);
    // The click above painted section 3 while the preview was hidden. Value 14 is entry 13, and it
    // must be there as soon as the preview is switched on again.
    QCOMPARE(ed.tiledPreview->section().pixel(0, 0) & 0xFFFFFF, qm::PaletteColour(13, palette));
}

void TestPatternEditor::zoom() {
    Editing e(Flat(1));
    PatternEditor& ed = *e.editor;
    CellGrid* grid = ed.pixelGrid;
    QCOMPARE(ed.zoomPitch(), 13);
    QTest::keyClick(&ed, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ed.zoomPitch(), 16);
    // The pitch of 16 includes the line, which leaves 15 for the cell; with lines off the cell
    // takes all 16.
    QCOMPARE(grid->cellWidth(), 15);
    QCOMPARE(grid->width(), 4 + 32 * 16 - 1);
    ed.gridButtons[1]->click();  // grid lines off: the same pitch, no lines
    QCOMPARE(grid->cellWidth(), 16);
    QCOMPARE(grid->lineWidth(), 0);
    // A wheel notch is 120, so -240 is two notches, taking the pitch from 16 through 13 to 11.
    // With Ctrl the wheel zooms the grid; without it, it scales the tracing picture.
    QWheelEvent down(Centre(grid, 3, 3), grid->mapToGlobal(Centre(grid, 3, 3)), {}, {0, -240},
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid, &down);
    QCOMPARE(ed.zoomPitch(), 11);
    QTest::keyClick(&ed, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&ed, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&ed, Qt::Key_Minus, Qt::ControlModifier);  // the smallest already
    QCOMPARE(ed.zoomPitch(), 7);
    QVERIFY(!ed.toolBar->zoomOut->isEnabled());
    // Painting still hits the cell under the pointer.
    e.pickRow(6);
    e.click(31, 31);
    QCOMPARE(ed.editedRecord().Pixel(0, 31, 31), 7);
    // Ctrl with the equals key zooms in like Ctrl with plus, so no Shift is needed on keyboards
    // where they share a key.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&ed, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(ed.zoomPitch(), 27);
    // At this pitch the grid is larger than at first. The click goes straight to the widget, so
    // the cell is reached even if it is scrolled out of view.
    e.click(0, 31);
    QCOMPARE(ed.editedRecord().Pixel(0, 0, 31), 7);
}

// A picture to trace is drawn over the grid and may be moved, scaled and hidden;
// with only that shown, Update leaves the save's bytes as they were.
void TestPatternEditor::tracingPictureNeverReachesTheSave_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("PNG") << "PNG" << QSize(64, 64) << false;
    QTest::newRow("PNG, see-through") << "PNG" << QSize(200, 120) << true;
    QTest::newRow("JPEG, a large photo") << "JPEG" << QSize(2400, 1600) << false;
    QTest::newRow("BMP, tall") << "BMP" << QSize(40, 300) << false;
    QTest::newRow("WebP") << "WEBP" << QSize(100, 100) << false;
}

void TestPatternEditor::tracingPictureNeverReachesTheSave() {
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    // Qt writes some formats through plugins that may not be installed; such a row is skipped and
    // not failed.
    if (!QImageWriter::supportedImageFormats().contains(format.toLatin1().toLower()))
        QSKIP("no writer for this format");

    qmtest::TempDir dir;
    QImage picture(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             qRgba(255 * x / size.width(), 40, 255 * y / size.height(),
                                   alpha && x < size.width() / 2 ? 0 : 255));
    const QString path = Q(dir / ("trace." + format.toLower().toStdString()));
    QVERIFY(picture.save(path, format.toLatin1()));

    const Bytes original = WithSections(qmtest::kBlank);
    Editing e(original);
    PatternEditor& ed = *e.editor;
    // The colour of one cell before any picture is loaded, to compare with when it is shown and
    // when it is hidden.
    const QRgb plain = Editing::shown(ed.pixelGrid, 16, 20);
    // Queued as the answer to the file dialog, which is asked for while the action runs.
    e.f.prompts.openFiles.append(path);
    ed.toolBar->tracingPicture->trigger();
    QVERIFY(e.f.prompts.errors().isEmpty());
    QVERIFY(ed.tracing().shown());
    QCOMPARE(ed.opacitySlider->value(), 50);
    QVERIFY(ed.opacitySlider->isEnabled());
    QVERIFY(Editing::shown(ed.pixelGrid, 16, 20) != plain);
    // Moved and scaled with the mouse, hidden and shown again.
    ed.toolBar->setTool(PatternToolBar::MoveTracing);
    const QPointF before = ed.tracing().origin();
    e.stroke({{10, 10}, {13, 12}});
    // The origin is counted in cells and not in screen pixels: a drag from (10, 10) to (13, 12)
    // moves it by (3, 2).
    QCOMPARE(ed.tracing().origin(), before + QPointF(3, 2));
    QWheelEvent wheel(Centre(ed.pixelGrid, 16, 16),
                      ed.pixelGrid->mapToGlobal(Centre(ed.pixelGrid, 16, 16)), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    const double scale = ed.tracing().scale();
    QApplication::sendEvent(ed.pixelGrid, &wheel);
    QVERIFY(ed.tracing().scale() > scale);
    QTest::keyClick(&ed, Qt::Key_O, Qt::ShiftModifier);  // Hide tracing picture
    QVERIFY(!ed.tracing().shown());
    QCOMPARE(Editing::shown(ed.pixelGrid, 16, 20), plain);
    ed.toolBar->hideTracing->setChecked(false);
    QVERIFY(ed.tracing().shown());
    // The stroke and the wheel were used on the grid itself, so this shows that they moved the
    // picture and painted nothing.
    QCOMPARE(e.buffer(), original);
    QVERIFY(!ed.hasUnappliedChanges());

    ed.updateButton->click();
    QVERIFY(!ed.isVisible());
    QCOMPARE(e.stored(), original);
    // Update closes the window as usual, but the file stays the same byte for byte and the
    // document has nothing to save.
    QCOMPARE(qmtest::ReadFile(e.f.workingCopy()), e.f.original);
    QVERIFY(!e.f.document->isModified());
}

void TestPatternEditor::commandsOpenModalWindows() {
    Fixture f;
    MainWindow& form = f.start();
    // Made here without being shown: opening them is what the commands under test must do.
    f.windows().patternEditor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    f.windows().patternNameEditor = new PatternNameEditor(*f.document, f.prompts, &form);

    // Seen from inside the modal loop of each window.
    QWidget* seen = nullptr;
    // Has to be called before the command, which does not return while its window is open. The
    // timer fires in the window's own loop, notes which widget is modal, and closes it so that the
    // command can end.
    auto closeWhenShown = [&seen](QDialog* window) {
        QTimer::singleShot(0, window, [&seen, window] {
            seen = QApplication::activeModalWidget();
            window->reject();
        });
    };
    closeWhenShown(f.windows().patternEditor);
    QTest::mouseClick(form.editButton, Qt::LeftButton);
    QCOMPARE(seen, static_cast<QWidget*>(f.windows().patternEditor));
    QVERIFY(!f.windows().patternEditor->isVisible());

    // Cleared first, so that the value left from the pattern editor cannot pass for the next
    // window.
    seen = nullptr;
    closeWhenShown(f.windows().patternNameEditor);
    QTest::mouseClick(form.patternInfoButton, Qt::LeftButton);
    QCOMPARE(seen, static_cast<QWidget*>(f.windows().patternNameEditor));

    // An empty slot has nothing to edit; its names can still be changed.
    form.selectSlot(qmtest::kEmptySlot);
    form.onSlotChosen();
    seen = nullptr;
    closeWhenShown(f.windows().patternEditor);  // in case it opens after all
    form.onEditClicked();
    // The timer can only have run if a loop was entered, so a null pointer means that no window
    // opened. The command must also stay silent, without an error.
    QCOMPARE(seen, nullptr);
    QVERIFY(!f.windows().patternEditor->isVisible());
    QVERIFY(f.prompts.errors().isEmpty());
}

void TestPatternEditor::commandsRefuseWithoutSave() {
    Fixture f;
    // Set before start(), which is where the loading takes place, so the main window comes up with
    // no save behind it.
    f.beforeLoad = [](const StartupContext&) { return false; };
    MainWindow& form = f.start();
    f.prompts.openFiles.clear();
    f.windows().patternEditor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    f.windows().patternNameEditor = new PatternNameEditor(*f.document, f.prompts, &form);
    // The handlers are called directly, so the refusal is tested in the commands themselves,
    // whether or not their buttons can be clicked.
    form.onEditClicked();
    form.onPatternInfoClicked();
    QVERIFY(!f.windows().patternEditor->isVisible());
    QVERIFY(!f.windows().patternNameEditor->isVisible());
    // With no save the commands do nothing at all: no window, no message and no question.
    QVERIFY(f.prompts.shown.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestPatternEditor)
#include "tst_patterneditor.moc"
