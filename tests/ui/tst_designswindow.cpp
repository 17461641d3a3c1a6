// The Designs window: its model of the 316 slots, the filter, the shared
// selection, the tile commands and drops reaching the document as undoable
// steps, repainting only what changed, and where it opens.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <optional>
#include <set>

#include "formfixture.h"
#include "patterns/patfile.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "widgets/commandactions.h"
#include "windows/designlistmodel.h"
#include "windows/designswindow.h"
#include "windows/importpicturedialog.h"

using namespace uitest;

namespace {

// Checks the gallery of design tiles against a document and a selection shared with the main
// window, largely through key, drop, menu and wheel events, and reads the outcome from the
// records, the undo stack, the selection and the scripted prompts. Gallery puts a DesignsWindow
// directly over the fixture, while the tests of start-up, titles and program commands use the
// window the program makes, reached through f.windows(). Slots run from 0 to 315, but the model
// also has ten heading rows, so a slot is turned into a row before a tile is addressed. Answers,
// file names and dialog results must be scripted before the action that asks for them.
QString LabelOf(int slot) {
    return QString::fromLatin1(qm::PatternSlotTable[static_cast<std::size_t>(slot)].labelText);
}

// A record with its own names, to find by the filter.
qm::PatternRecord Named(int seed, const char* name, const char* creator, const char* town) {
    // The pixels stay those of the seed; only the three texts the filter searches are replaced.
    // Records of different seeds with the same name therefore still differ.
    qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(seed));
    record.SetText(qm::kPatternNameField, QString::fromUtf8(name).toStdU16String());
    record.SetText(qm::kCreatorNameField, QString::fromUtf8(creator).toStdU16String());
    record.SetText(qm::kCreatorTownField, QString::fromUtf8(town).toStdU16String());
    return record;
}

// A gallery over the fixture's open save, shown at 900 x 700.
struct Gallery {
    // The window's dialog callback looks up f.runDialog at each call, so a test may set it after
    // the Gallery is made. The callback and the window refer to the fixture, which therefore has
    // to be declared before the Gallery and outlive it.
    explicit Gallery(Fixture& f)
        : window(*f.document, *f.selection,
                 {&f.prompts, nullptr, [&f](QDialog& d) { return f.runDialog(d); }}) {
        window.resize(900, 700);
        window.show();
        // Tests ask for tile rectangles and paint events right after this, and both need a window
        // that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    DesignListModel& model() { return window.model(); }
    QListView& view() { return *window.designView; }
    // Row and slot differ by the headings above the tile: slot 0 is row 1, under P1, and slot 60
    // (SP1-1) is row 67, with seven headings above it.
    QModelIndex tile(int slot) { return model().index(model().rowOfSlot(slot)); }
    // Headings count as shown rows and come in model order, so a list expected for one tile has
    // two entries, such as "NPC" and "NPC-9".
    QStringList shownSlots() {
        QStringList shown;
        for (int row = 0; row < model().rowCount(); ++row)
            if (!view().isRowHidden(row))
                shown.append(model().data(model().index(row), Qt::DisplayRole).toString());
        return shown;
    }
    // Drops `mime` on the tile of `slot`, as the pointer would; the drop comes
    // as a copy with Ctrl held, as a move otherwise, unless `action` says.
    void drop(QMimeData* mime, int slot, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              std::optional<Qt::DropAction> reported = std::nullopt) {
        const QPoint at = view().visualRect(tile(slot)).center();
        const Qt::DropAction action = reported.value_or(
            modifiers.testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
        // The drag enters first and drops second, the order in which a pointer's events arrive.
        // Both go straight to the viewport, since that is the widget the tiles lie on.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(view().viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
        // The event works out an action of its own when it is made. Setting it here lets a test
        // report what a platform might, such as a move although Ctrl is held.
        drop.setDropAction(action);
        QCoreApplication::sendEvent(view().viewport(), &drop);
        // The drop takes ownership of the mime data. A caller must hand over an object made with
        // new and must not touch it afterwards.
        delete mime;
    }
    DesignsWindow window;
};

// Notes what a widget paints.
class PaintWatch : public QObject {
  public:
    // A watch collects only what is painted after it is made, so it is created just before the
    // paint in question, once earlier painting is done.
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

  protected:
    // The regions are joined over all the paint events seen. Returning false lets each event go on
    // to the widget, which still paints as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The title a window shows (its mark of unsaved changes put in).
QString ShownTitle(QWidget& window) {
    // QWidget::windowTitle gives the text with its placeholder for the mark, so the title is read
    // from the native window, where the mark is already put in or taken out. A widget that was not
    // shown yet has no such window and gives an empty string.
    return window.windowHandle() ? window.windowHandle()->title() : QString();
}

// How many colours an image holds.
int ColoursIn(const QImage& image) {
    // Alpha is dropped first, so pixels are told apart by their red, green and blue alone.
    // Smoothed edges would mix neighbouring colours and raise this number.
    std::set<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    return static_cast<int>(colours.size());
}

// A picture of a design, enlarged four times, as another program would copy it.
QImage PictureOf(int seed) {
    // QImage scales without smoothing by default, so the enlarged picture brings in no colours
    // that the design does not have.
    return qmpic::DesignPicture(qmtest::KnownRecord(seed), 0).scaled(256, 256);
}

}  // namespace

class TestDesignsWindow : public QObject {
    Q_OBJECT
  private slots:
    // The clipboard belongs to the process and outlives the windows. A design left there by one
    // test would otherwise enable Paste at the start of the next, including between the rows of
    // one data table.
    void init() { QGuiApplication::clipboard()->clear(); }

    void modelHasEverySlotUnderItsGroup() {
        Fixture f;
        f.start();
        DesignListModel model(*f.document, *f.selection);
        // The ten extra rows are the group headings. The loop below counts tiles apart from them,
        // so a missing, repeated or misplaced slot shows up as a wrong number in SlotRole.
        QCOMPARE(model.rowCount(), qm::kSlotCount + 10);
        QStringList headings;
        int slot = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.isHeading(row)) {
                headings.append(index.data().toString());
                // With no flags at all a heading cannot be selected, dragged or made current, so
                // keys and clicks have to pass over it.
                QCOMPARE(model.flags(index), Qt::NoItemFlags);
                continue;
            }
            // List order, each slot once.
            QCOMPARE(index.data(DesignListModel::SlotRole).toInt(), slot);
            QCOMPARE(index.data().toString(), LabelOf(slot));
            QVERIFY(model.flags(index).testFlag(Qt::ItemIsSelectable));
            ++slot;
        }
        QCOMPARE(slot, qm::kSlotCount);
        QCOMPARE(headings,
                 QStringList({"P1", "P2", "P3", "P4", "NPC", "G", "SP1", "SP2", "SP3", "SP4"}));

        const QModelIndex known = model.index(model.rowOfSlot(qmtest::kKnownSlot2));
        QCOMPARE(known.data(DesignListModel::PatternNameRole).toString(), QStringLiteral("Name2"));
        QCOMPARE(known.data(Qt::AccessibleTextRole).toString(), QStringLiteral("SP1-1 Name2"));
        const Bytes record = qmtest::KnownRecord(2);
        QCOMPARE(known.data(DesignListModel::PictureRole).value<QImage>(),
                 qmpic::DesignPicture(record, 0));
        QVERIFY(!known.data(DesignListModel::EmptyRole).toBool());

        const QModelIndex empty = model.index(model.rowOfSlot(qmtest::kEmptySlot));
        QVERIFY(empty.data(DesignListModel::EmptyRole).toBool());
        // An empty slot gives a null image, not a blank picture, so whoever draws the tile can
        // tell the two apart.
        QVERIFY(empty.data(DesignListModel::PictureRole).value<QImage>().isNull());
        QCOMPARE(empty.data(Qt::AccessibleTextRole).toString(), QStringLiteral("P1-2 empty"));
        // An empty tile has nothing to drag.
        QVERIFY(!model.flags(empty).testFlag(Qt::ItemIsDragEnabled));
        QVERIFY(model.flags(known).testFlag(Qt::ItemIsDragEnabled));

        // The palette choice draws every picture again in that palette.
        f.selection->setPalette(5);
        QCOMPARE(known.data(DesignListModel::PictureRole).value<QImage>(),
                 qmpic::DesignPicture(record, 5));
    }

    void filterKeepsMatchingTiles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        // The text is looked for anywhere in the label, in any case. "sp4-6" is part of SP4-6 and
        // of SP4-60 to SP4-64, where the group ends. The heading stays because some of its tiles
        // do.
        QTest::newRow("label") << "sp4-6" << QStringList{"SP4",    "SP4-6",  "SP4-60", "SP4-61",
                                                         "SP4-62", "SP4-63", "SP4-64"};
        // Slot 20 is P3-5, as P3 starts at 16, and slot 53 is G-2, as G starts at 52. "Tulips" and
        // "Red tulip" both contain the text, so the two groups show a heading and a tile each.
        QTest::newRow("pattern name, any case") << "tulip" << QStringList{"P3", "P3-5", "G", "G-2"};
        QTest::newRow("creator") << "KESTREL" << QStringList{"P3", "P3-5"};
        QTest::newRow("town") << "elmVALE" << QStringList{"G", "G-2"};
        QTest::newRow("nothing") << "no such design" << QStringList{};
    }
    void filterKeepsMatchingTiles() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        Fixture f;
        f.start();
        f.document->importRecord(20, Named(7, "Tulips", "Kestrel", "Ashby"));
        f.document->importRecord(53, Named(8, "Red tulip", "Wren", "Elmvale"));
        Gallery g(f);
        g.window.filterBox->setText(text);
        QCOMPARE(g.shownSlots(), shown);
        // Each heading on a line of its own, above its tiles, the first in sight.
        if (!shown.isEmpty())
            QVERIFY(g.view().visualRect(g.model().index(0)).top() >= 0);
        if (!shown.isEmpty())
            QVERIFY(g.view().visualRect(g.model().index(1)).top() >
                    g.view().visualRect(g.model().index(0)).bottom());
        // Cleared: everything again.
        g.window.filterBox->clear();
        QCOMPARE(g.shownSlots().size(), qm::kSlotCount + 10);
        QVERIFY(g.view().visualRect(g.model().index(0)).top() >= 0);
    }

    void filterFollowsRenamedDesigns() {
        Fixture f;
        f.start();
        Gallery g(f);
        // The filter is already on when the design arrives, so the import itself has to make the
        // window test the slot again. Slot 40 is NPC-9, since NPC starts at 32.
        g.window.filterBox->setText(QStringLiteral("Marigold"));
        QVERIFY(g.shownSlots().isEmpty());
        f.document->importRecord(40, Named(3, "Marigold", "A", "B"));
        QCOMPARE(g.shownSlots(), QStringList({"NPC", "NPC-9"}));
    }

    void selectionFollowsBothWays() {
        Fixture f;
        f.start();
        Gallery g(f);
        // The shared selection moves the tile.
        f.selection->setSlot(qmtest::kKnownSlot2);
        QCOMPARE(g.view().currentIndex(), g.tile(qmtest::kKnownSlot2));
        QVERIFY(g.view().selectionModel()->isSelected(g.tile(qmtest::kKnownSlot2)));
        // The main window's list has no headings, so there the row number is the slot itself. Both
        // views must agree after a change from either side.
        QCOMPARE(f.form->slotList->currentRow(), qmtest::kKnownSlot2);

        // Keys move it, over the headings and hidden tiles.
        struct Step {
            int from;
            Qt::Key key;
            int to;
        };
        // P1 has the eight slots 0 to 7, so Right from 7 and Down from 0 both cross the P2 heading
        // to slot 8. Right from 59 goes from G to SP1 in the same way. A target of -1 asks only
        // that the key moves forward, because the length of a page depends on the layout.
        const Step steps[] = {{7, Qt::Key_Right, 8},   {8, Qt::Key_Left, 7},
                              {40, Qt::Key_Home, 0},   {40, Qt::Key_End, 315},
                              {0, Qt::Key_Down, 8},    {8, Qt::Key_Up, 0},
                              {59, Qt::Key_Right, 60}, {0, Qt::Key_PageDown, -1}};
        for (const Step& step : steps) {
            f.selection->setSlot(step.from);
            QTest::keyClick(&g.view(), step.key);
            if (step.to >= 0)
                QVERIFY2(f.selection->slot() == step.to,
                         qPrintable(QStringLiteral("%1 from %2 gave %3")
                                        .arg(QKeySequence(step.key).toString())
                                        .arg(step.from)
                                        .arg(f.selection->slot())));
            else
                QVERIFY(f.selection->slot() > step.from);
            QCOMPARE(f.form->slotList->currentRow(), f.selection->slot());
        }

        g.window.filterBox->setText(QStringLiteral("sp2-"));
        // Left has nowhere to go from the first tile the filter shows and stays on it. End stops
        // at the last shown tile, 124 + 63 = 187, and not at slot 315.
        f.selection->setSlot(124);  // SP2-1
        QTest::keyClick(&g.view(), Qt::Key_Left);
        QCOMPARE(f.selection->slot(), 124);
        QTest::keyClick(&g.view(), Qt::Key_End);
        QCOMPARE(f.selection->slot(), 187);  // SP2-64
    }

    void enterOpensOnlyDesigns() {
        Fixture f;
        f.start();
        Gallery g(f);
        QSignalSpy edits(&g.window, &DesignsWindow::editRequested);
        // On an empty tile Edit is disabled, and Return must do no more than the action would. The
        // same key on a full tile sends one request with its slot.
        f.selection->setSlot(qmtest::kEmptySlot);
        QTest::keyClick(&g.view(), Qt::Key_Return);
        QVERIFY(!g.window.editAction->isEnabled());
        QCOMPARE(edits.count(), 0);
        f.selection->setSlot(qmtest::kKnownSlot2);
        QTest::keyClick(&g.view(), Qt::Key_Return);
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.first().first().toInt(), qmtest::kKnownSlot2);
    }

    void keyboardOpensTheCurrentTilesMenu() {
        Fixture f;
        f.start();
        Gallery g(f);
        f.selection->setSlot(qmtest::kKnownSlot2);
        // The Menu key's event names a point of the view (its middle), where
        // another tile may lie; Shift+F10 names none. Both are for the current tile.
        const QPoint middle = g.view().visualRect(g.tile(qmtest::kKnownSlot2 + 1)).center();
        // The point lies on the tile after the chosen one. A handler that went by the position
        // would move the selection there, and the check of the slot below would fail.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle,
                                  g.view().viewport()->mapToGlobal(middle));
        for (int press = 0; press < 2; ++press) {
            if (press == 0)
                QCoreApplication::sendEvent(g.view().viewport(), &menuKey);
            else
                QTest::keyClick(&g.view(), Qt::Key_F10, Qt::ShiftModifier);
            // The menu may take a turn of the event loop to show, so this waits for it instead of
            // looking once.
            QTRY_VERIFY(g.window.tileMenu->isVisible());
            QCOMPARE(f.selection->slot(), qmtest::kKnownSlot2);
            // Hidden again between the two rounds, so that the second wait cannot be met by the
            // menu of the first.
            g.window.tileMenu->hide();
        }
    }

    void tileCommandsOnEmptyAndFullSlots() {
        Fixture f;
        f.start();
        Gallery g(f);
        f.selection->setSlot(qmtest::kEmptySlot);
        // Nothing to edit, export or copy; somewhere to import and paste.
        for (QAction* a : {g.window.editAction, g.window.exportPatternAction,
                           g.window.exportPictureAction, g.window.copyAction})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        QVERIFY(g.window.importAction->isEnabled());
        QVERIFY(!g.window.pasteAction->isEnabled());  // the clipboard holds no design

        // Ctrl+C and Ctrl+V on the chosen tile.
        g.window.activateWindow();
        // Shortcuts reach their actions only in the active window, and these belong to the tile
        // view, which therefore takes the focus as well.
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.view().setFocus();
        f.selection->setSlot(qmtest::kKnownSlot2);
        QVERIFY(g.window.copyAction->isEnabled());
        QTest::keyClick(&g.view(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(
            QString::fromLatin1(DesignArranger::kDesignMimeType)));
        f.selection->setSlot(qmtest::kEmptySlot);
        // The action has to follow the clipboard too: it was off for this same empty tile before
        // the copy.
        QVERIFY(g.window.pasteAction->isEnabled());
        QTest::keyClick(&g.view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.record(qmtest::kEmptySlot), qmtest::KnownRecord(2));
        QVERIFY(f.document->isModified());
        QVERIFY(g.window.editAction->isEnabled());  // it holds a design now

        // Pasting over a design asks first; No leaves it.
        f.selection->setSlot(qmtest::kKnownSlot);
        f.prompts.answers = {false};
        // The earlier paste went into an empty slot. Counting from here shows that this second
        // paste asks exactly one question.
        const qsizetype asked = f.prompts.shown.size();
        g.window.pasteAction->trigger();
        QCOMPARE(f.record(qmtest::kKnownSlot), qmtest::KnownRecord(1));
        QCOMPARE(f.prompts.shown.size(), asked + 1);
        QCOMPARE(f.prompts.shown.last().text, QStringLiteral("Replace the design in P1-1?"));
        QVERIFY(f.prompts.shown.last().defaultNo);

        // Undo in the window takes the paste back.
        g.window.undoAction->trigger();
        QVERIFY(f.document->isEmpty(qmtest::kEmptySlot));
        QVERIFY(!f.document->isModified());

        // "Show in main window" asks for that slot.
        QSignalSpy shows(&g.window, &DesignsWindow::showInMainWindowRequested);
        // The selection still stands on the slot whose paste was refused, so that is the one the
        // request has to carry.
        g.window.showInMainWindowAction->trigger();
        QCOMPARE(shows.count(), 1);
        QCOMPARE(shows.first().first().toInt(), qmtest::kKnownSlot);
    }

    void dragsSwapAndCopyUndoneByKeys() {
        Fixture f;
        f.start();
        Gallery g(f);
        g.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        // Both records are copied before anything moves; the checks below compare with these
        // copies and not with the slots.
        const Bytes p1 = f.record(qmtest::kKnownSlot);
        const Bytes sp1 = f.record(qmtest::kKnownSlot2);

        // A tile dragged onto another: the two change places.
        g.drop(g.model().mimeData({g.tile(qmtest::kKnownSlot)}), qmtest::kKnownSlot2);
        QCOMPARE(f.record(qmtest::kKnownSlot2), p1);
        QCOMPARE(f.record(qmtest::kKnownSlot), sp1);
        // The selection follows the design to the slot it was dropped on, so a further command
        // acts on what was just moved.
        QCOMPARE(f.selection->slot(), qmtest::kKnownSlot2);
        QVERIFY(f.document->isModified());

        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.record(qmtest::kKnownSlot), p1);
        QCOMPARE(f.record(qmtest::kKnownSlot2), sp1);
        QVERIFY(!f.document->isModified());
        // With Shift the same key does the swap again. One more Ctrl+Z takes it back, so the copy
        // below starts from the save as it was opened.
        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.record(qmtest::kKnownSlot2), p1);
        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier);

        // With Ctrl held: a copy, the source stays.
        g.drop(g.model().mimeData({g.tile(qmtest::kKnownSlot2)}), qmtest::kEmptySlot,
               Qt::ControlModifier);
        // The target was empty, so the copy replaces nothing and needs no scripted answer.
        QCOMPARE(f.record(qmtest::kEmptySlot), sp1);
        QCOMPARE(f.record(qmtest::kKnownSlot2), sp1);

        // A .pat file dropped on a tile goes there.
        const fs::path pat = f.tmp / "known.pat";
        // The file is exported from the document itself, so dropping it must give back the very
        // bytes of the source slot.
        f.document->exportPatternFile(qmtest::kKnownSlot, Q(pat));
        auto* files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(Q(pat))});
        g.drop(files, qmtest::kEmptySlot2);
        QCOMPARE(f.record(qmtest::kEmptySlot2), p1);
        QCOMPARE(f.selection->slot(), qmtest::kEmptySlot2);

        // Other files are not taken.
        auto* other = new QMimeData;
        other->setUrls({QUrl::fromLocalFile(Q(f.tmp / "notes.txt"))});
        // The drop is aimed at the last slot but one, whose bytes are compared before and after,
        // so it does not matter whether that slot holds a design.
        const Bytes before = f.record(qm::kSlotCount - 2);
        g.drop(other, qm::kSlotCount - 2);
        QCOMPARE(f.record(qm::kSlotCount - 2), before);
        // The swap, the copy and the drops onto empty slots replace no design, so no question was
        // scripted. A prompt that came up all the same is caught here.
        ExpectNothingUnscripted(f.prompts);
    }

    void aChangeRepaintsOnlyItsTile() {
        Fixture f;
        f.start();
        Gallery g(f);
        // repaint() paints at once, without waiting for the event loop. The pictures of the
        // visible tiles are therefore all made before they are counted.
        g.view().viewport()->repaint();
        // Pictures are made when first painted and then kept, so this count shows how many tiles
        // needed work. It is the base for the count after the change.
        const int made = g.model().picturesMade();
        QVERIFY(made > 20);  // the visible tiles, not all 316
        QVERIFY(made < qm::kSlotCount);

        QSignalSpy changes(&g.model(), &QAbstractItemModel::dataChanged);
        f.document->importRecord(qmtest::kKnownSlot,
                                 qm::PatternRecord::FromBytes(qmtest::KnownRecord(9)));
        // One record gives one signal whose first and last row are the same. A wider range would
        // make the view paint tiles that did not change.
        QCOMPARE(changes.count(), 1);
        const int row = g.model().rowOfSlot(qmtest::kKnownSlot);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), row);
        QCOMPARE(changes.first().at(1).toModelIndex().row(), row);
        // Only that tile is painted again, and only its picture made anew.
        PaintWatch watch(g.view().viewport());
        // The import only schedules the paint. A watch made now still catches it, because the
        // event loop first runs inside this wait.
        QTRY_VERIFY(!watch.painted.isEmpty());
        QCOMPARE(watch.painted, QRegion(g.view().visualRect(g.tile(qmtest::kKnownSlot))));
        QCOMPARE(g.model().picturesMade(), made + 1);
        QCOMPARE(g.tile(qmtest::kKnownSlot).data(DesignListModel::PictureRole).value<QImage>(),
                 qmpic::DesignPicture(qmtest::KnownRecord(9), 0));

        // New pixels under the same name: only the picture is painted again, and
        // the texts stay on screen.
        qm::PatternRecord repainted = qm::PatternRecord::FromBytes(qmtest::KnownRecord(9));
        // For a value from 0 to 15 the result lies between 1 and 15 and always differs: 0 becomes
        // 1, 3 becomes 4 and 15 becomes 1. The pixel therefore changes whatever it was, and the
        // names in the record stay.
        repainted.SetPixel(0, 0, 0, repainted.Pixel(0, 0, 0) % 15 + 1);
        // Taken before the import, this is the picture of the screen that the unchanged texts are
        // compared with.
        const QImage before = g.view().viewport()->grab().toImage();
        QSignalSpy pictureChanges(&g.model(), &QAbstractItemModel::dataChanged);
        f.document->importRecord(qmtest::kKnownSlot, repainted);
        QCOMPARE(pictureChanges.count(), 1);
        // The third argument lists the roles that changed. Naming PictureRole alone is what lets
        // the view leave the label and the name as they are on screen.
        QCOMPARE(pictureChanges.first().at(2).value<QList<int>>(),
                 QList<int>{DesignListModel::PictureRole});
        PaintWatch pictureWatch(g.view().viewport());
        QTRY_VERIFY(!pictureWatch.painted.isEmpty());
        const QRect tile = g.view().visualRect(g.tile(qmtest::kKnownSlot));
        // The layout gives the picture's place within a tile, so it is moved to where this tile
        // lies in the viewport. The 1 is the zoom, which this test leaves as it was at the start.
        const QRect picture =
            qmpic::LayOutDesignTile(1, g.view().font()).picture.translated(tile.topLeft());
        QCOMPARE(pictureWatch.painted, QRegion(picture));
        const QImage after = g.view().viewport()->grab().toImage();
        const qreal ratio = after.devicePixelRatio();
        // A grabbed image is measured in device pixels, the layout in logical ones. At a ratio of
        // 2 a square of 64 at (10, 20) becomes one of 128 at (20, 40). Corner and size are scaled
        // apart because the right and bottom of a QRect lie one less than its full extent.
        auto scaled = [ratio](const QRect& r) {
            return QRect((r.topLeft() * ratio), r.size() * ratio);
        };
        // The strip from just under the picture to the bottom of the tile. With the picture ending
        // at 70 and the tile at 100, it starts at 71, is 30 high and ends at 100.
        const QRect texts = scaled(QRect(tile.left(), picture.bottom() + 1, tile.width(),
                                         tile.bottom() - picture.bottom()));
        QCOMPARE(after.copy(texts), before.copy(texts));
        QVERIFY(after.copy(scaled(picture)) != before.copy(scaled(picture)));
    }

    void zoomKeepsBetweenOneAndFour() {
        Fixture f;
        f.start();
        Gallery g(f);
        const QSize small = g.view().visualRect(g.tile(0)).size();
        g.window.zoomInAction->trigger();
        QCOMPARE(g.window.zoom(), 2);
        // One zoom step enlarges the picture by its own size at zoom 1, which is 64, while the
        // lines of text under it keep their height.
        QCOMPARE(g.view().visualRect(g.tile(0)).height() - small.height(), 64);
        // Five more triggers would lead from 2 to 7. The zoom stops at 4, and there the action
        // turns itself off.
        for (int i = 0; i < 5; ++i)
            g.window.zoomInAction->trigger();
        QCOMPARE(g.window.zoom(), 4);
        QVERIFY(!g.window.zoomInAction->isEnabled());
        // A wheel notch is 120 units, so -240 means two notches back: from 4 down to 2. Ctrl makes
        // the wheel zoom instead of scroll.
        QWheelEvent wheel(QPointF(50, 50), g.view().viewport()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, -240), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(g.view().viewport(), &wheel);
        QCOMPARE(g.window.zoom(), 2);
    }

    void opensOnFirstSaveAndRemembersWhereAndWhether() {
        Fixture f;
        // One settings file serves the three runs below, so each run finds what the one before it
        // stored. It lies in the temporary folder, away from the user's own settings.
        QSettings settings(Q(f.tmp / "settings.ini"), QSettings::IniFormat);
        ProgramSetup setup = f.setup();
        setup.settings = &settings;
        // The program asks for a save as it starts. Each run uses up one scripted answer, so the
        // path is added again before every makeWindow.
        f.prompts.openFiles.append(Q(f.savePath));
        f.form = f.makeWindow(setup);
        // Not made during the start-up, nor before the main window has painted.
        QTest::qWait(20);
        QVERIFY(!f.windows().designsWindow.made());
        f.form->show();
        QTRY_VERIFY(f.windows().designsWindow.made() && f.windows().designsWindow->isVisible());
        DesignsWindow& gallery = *f.windows().designsWindow.made();
        QCOMPARE(ShownTitle(gallery), QStringLiteral("Designs \u2014 save.dat \u2014 Quiltmark"));
        // The size differs from the default so that the third check, after a new start, can tell a
        // restored window from a fresh one.
        gallery.setGeometry(120, 140, 640, 480);
        gallery.close();
        // Closing this window by itself is the user's choice and is written down at once, while
        // the program still runs.
        QVERIFY(!settings.value(QStringLiteral("designs/shown")).toBool());

        // Next run: closed last time, so it stays closed; Ctrl+G puts it back.
        f.prompts.openFiles.append(Q(f.savePath));
        f.form = f.makeWindow(setup);
        QTest::qWait(20);
        QVERIFY(!f.windows().designsWindow.made());
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(f.windows().designsWindow.made() && f.windows().designsWindow->isVisible());
        QCOMPARE(f.windows().designsWindow->size(), QSize(640, 480));
        // Open at the end of a run: open again with the next save.
        f.form.reset();
        QVERIFY(settings.value(QStringLiteral("designs/shown")).toBool());
        f.prompts.openFiles.append(Q(f.savePath));
        f.form = f.makeWindow(setup);
        f.form->show();
        QTRY_VERIFY(f.windows().designsWindow.made() && f.windows().designsWindow->isVisible());
    }

    void editAndTheSlotListMenuReachTheMainWindow() {
        Fixture f;
        f.start();
        f.windows().showDesigns();
        DesignsWindow& gallery = *f.windows().designsWindow.made();
        // The slot list's menu has the command too.
        QStringList menu;
        for (QAction* a : f.form->slotList->actions())
            menu.append(a->text());
        QVERIFY(menu.contains(QStringLiteral("Show all designs")));
        // Its Edit is the program's own command, as in the main window.
        QCOMPARE(gallery.editAction, f.windows().commands().edit);
        QSignalSpy shown(f.form.get(), &MainWindow::editRequested);
        f.selection->setSlot(qmtest::kKnownSlot2);
        // Triggered from the gallery, yet the main window sends the request, and for the slot the
        // shared selection names.
        gallery.editAction->trigger();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(f.form->currentSlot(), qmtest::kKnownSlot2);
    }

    // Open when the program ends by the main window's close: it stays recorded
    // as open and comes back at the next start.
    void comesBackWhenOpenAtTheEnd() {
        Fixture f;
        QSettings settings(Q(f.tmp / "settings.ini"), QSettings::IniFormat);
        ProgramSetup setup = f.setup();
        setup.settings = &settings;
        f.prompts.openFiles.append(Q(f.savePath));
        f.form = f.makeWindow(setup);
        f.form->show();
        QTRY_VERIFY(f.windows().designsWindow.made() && f.windows().designsWindow->isVisible());

        // Nothing was changed, so closing raises no question about saving. The gallery goes out of
        // sight with the main window, but that must not be stored as if the user had closed it.
        QVERIFY(f.form->close());
        QVERIFY(settings.value(QStringLiteral("designs/shown")).toBool());
        QVERIFY(!f.windows().designsWindow->isVisible());
        f.form.reset();

        // The second start uses the same settings as the first, and this time nothing but the
        // stored value can bring the window back.
        f.prompts.openFiles.append(Q(f.savePath));
        f.form = f.makeWindow(setup);
        f.form->show();
        QTRY_VERIFY(f.windows().designsWindow.made() && f.windows().designsWindow->isVisible());
    }

    // The program's commands are one set of actions, in the Designs window's
    // menu too, and their keys work with that window in front.
    void programCommandsWorkFromTheDesignsWindow() {
        Fixture f;
        f.start();
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        f.windows().showDesigns();
        DesignsWindow& gallery = *f.windows().designsWindow.made();
        // The keys below are sent to the gallery's view and count only while its window is the
        // active one. Showing the main window first makes sure it is the other window that has to
        // give way.
        QVERIFY(QTest::qWaitForWindowActive(&gallery));
        // findChildren looks through nested menus as well, so a shared command is found however
        // deep in the menu bar it stands.
        QList<QAction*> menus;
        for (const QMenu* menu : gallery.menuBar->findChildren<QMenu*>())
            menus += menu->actions();
        for (QAction* shared : {f.form->saveAction, f.form->openAction})
            QVERIFY(menus.contains(shared));

        // Ctrl+S saves, with the Save command's question and word.
        f.form->document().importRecord(1, qm::PatternRecord::FromBytes(qmtest::KnownRecord(7)));
        QVERIFY(f.form->hasUnsavedChanges());
        // Earlier prompts are cleared, so the messages compared below come from this save alone.
        // The one answer is a Yes to the Save command's question.
        f.prompts.clear();
        f.prompts.answers.append(true);
        QTest::keyClick(gallery.designView, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
        QVERIFY(!f.form->hasUnsavedChanges());
        // Read from the file on disk and not from the document, which would hold the new record
        // even if nothing had been written.
        QCOMPARE(qmtest::GetRecord(qmtest::ReadFile(f.savePath), 1), qmtest::KnownRecord(7));

        // Ctrl+E edits the selected design, Ctrl+L opens the letters.
        QSignalSpy edit(f.form.get(), &MainWindow::editRequested);
        QSignalSpy letters(f.form.get(), &MainWindow::lettersRequested);
        f.selection->setSlot(qmtest::kKnownSlot2);
        QTest::keyClick(gallery.designView, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(gallery.designView, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(edit.count(), 1);
        QCOMPARE(letters.count(), 1);
        QCOMPARE(f.form->currentSlot(), qmtest::kKnownSlot2);

        // Ctrl+O asks for the save to open.
        f.prompts.clear();
        // An empty optional scripts a file dialog left without a choice. Only the dialog and its
        // title matter here, and no other save gets opened.
        f.prompts.openFiles.append(std::nullopt);
        QTest::keyClick(gallery.designView, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.prompts.dialogs.size(), 1);
        QCOMPARE(f.prompts.dialogs.first().title,
                 QStringLiteral("Open Animal Crossing: City Folk Save"));
    }

    // "Save design card…" on a tile and in the slot list's menu, with the dialog's
    // check box for the chart; "Save pattern book…" of the tiles the filter keeps.
    void cardsAndBooksOfTheShownDesigns() {
        Fixture f;
        f.start();
        f.windows().showDesigns();
        DesignsWindow& gallery = *f.windows().designsWindow.made();
        QVERIFY(gallery.tileMenu->actions().contains(gallery.saveCardAction));
        f.selection->setSlot(qmtest::kEmptySlot);
        QVERIFY(!gallery.saveCardAction->isEnabled());

        f.selection->setSlot(qmtest::kKnownSlot2);
        QVERIFY(gallery.saveCardAction->isEnabled());
        const fs::path card = f.user / "card.png";
        f.prompts.saveFiles = {Q(card)};
        // The scripted state of the dialog's check box: the first card is saved with the chart,
        // the second without it.
        f.prompts.checks = {true};
        gallery.saveCardAction->trigger();
        QVERIFY(f.prompts.unexpected.isEmpty());
        // This refers to an entry inside the list of dialogs and is used only before the next
        // dialog is added, which could move the entries.
        const FileDialogSettings& dialog = f.prompts.dialogs.last();
        QCOMPARE(dialog.title, QStringLiteral("Save Design Card"));
        QCOMPARE(dialog.checkBox, QStringLiteral("Chart"));
        QVERIFY2(dialog.fileName.endsWith(QStringLiteral("/SP1-1 Name2.png")),
                 qPrintable(dialog.fileName));
        QImage saved;
        QVERIFY(saved.load(Q(card)));
        // The expected card is drawn with the same record, label and font, and with the chart on.
        // The loaded file is brought to RGB32 before comparing, because a PNG may load in another
        // pixel format and images of different formats do not compare as equal.
        const QImage drawn = qmpic::DesignCardImage(
            {qm::PatternRecord::FromBytes(qmtest::KnownRecord(2)), QStringLiteral("SP1-1")},
            QApplication::font(), true, 1);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), drawn);

        // From the slot list, the chart left out this time.
        QAction* fromList = nullptr;
        for (QAction* a : f.form->slotList->actions())
            if (a->text() == QStringLiteral("Save design card\u2026"))
                fromList = a;
        QVERIFY(fromList);
        f.prompts.saveFiles = {Q(card)};
        f.prompts.checks = {false};
        fromList->trigger();
        QVERIFY(saved.load(Q(card)));
        // The same path is written again. The size of a card without a chart shows that the new
        // file took the place of the first one and that the check box was obeyed.
        QCOMPARE(saved.size(), qmpic::LayOutDesignCard(QApplication::font(), false).size);

        // The book: the designs the filter shows, a page each after the sheet.
        gallery.filterBox->setText(QStringLiteral("Name2"));
        const fs::path book = f.user / "book.pdf";
        f.prompts.saveFiles = {Q(book)};
        gallery.patternBookAction->trigger();
        QVERIFY(f.prompts.unexpected.isEmpty());
        QCOMPARE(f.prompts.dialogs.last().title, QStringLiteral("Save Pattern Book"));
        const Bytes pdf = qmtest::ReadFile(book);
        const QByteArray text(reinterpret_cast<const char*>(pdf.data()),
                              static_cast<qsizetype>(pdf.size()));
        QVERIFY(text.startsWith("%PDF-"));
        // One sheet and one design make two pages. The line break in the searched text matters:
        // without it the "/Type /Pages" entry of the page tree would be counted too.
        QCOMPARE(text.count("/Type /Page\n"), 2);

        // A filter that keeps no design: nothing to save.
        gallery.filterBox->setText(QStringLiteral("no such design anywhere"));
        // An empty book is refused before any file dialog opens, so no file name is scripted for
        // it.
        gallery.patternBookAction->trigger();
        QCOMPARE(f.prompts.messages().last(),
                 QStringLiteral("There are no designs to put in the book."));
    }

    // Paste takes what another program copies: a picture (through the "Import
    // Picture" dialog, for the chosen tile), a copied picture file (the same,
    // named after the file), a copied .pat file and a copied design (directly).
    // A drop of the same does the same. A picture keeps a design's maker, town
    // and kind; into an empty slot it starts blank.
    void pasteAndDropTakePicturesAndFiles_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<int>("slot");
        // Two ways in, four sources and two targets give 16 rows, named like "paste picture file
        // onto empty".
        for (bool drop : {false, true}) {
            const char* how = drop ? "drop" : "paste";
            for (const char* source : {"picture", "picture file", "pat file", "design"})
                for (int slot : {qmtest::kKnownSlot2, qmtest::kEmptySlot})
                    QTest::addRow("%s %s onto %s", how, source,
                                  slot == qmtest::kEmptySlot ? "empty" : "design")
                        << QString::fromLatin1(source) << drop << slot;
        }
    }
    void pasteAndDropTakePicturesAndFiles() {
        QFETCH(QString, source);
        QFETCH(bool, drop);
        QFETCH(int, slot);
        Fixture f;
        f.start();
        Gallery g(f);
        const Bytes before = f.record(slot);
        const qm::PatternRecord was = qm::PatternRecord::FromBytes(before);
        // Read before the action: it decides whether a question is expected and which record the
        // texts are compared with later.
        const bool filled = !was.Empty();
        const bool picture = source.startsWith(QLatin1String("picture"));

        auto* mime = new QMimeData;
        const qm::PatternRecord design = Named(12, "Copied", "Robin", "Hollow");
        if (source == QLatin1String("picture")) {
            mime->setImageData(PictureOf(5));
        } else if (source == QLatin1String("picture file")) {
            // The base name of this file matters: "Sunset" has to turn up as the name of the
            // imported design.
            QVERIFY(PictureOf(5).save(Q(f.user / "Sunset.png")));
            mime->setUrls({QUrl::fromLocalFile(Q(f.user / "Sunset.png"))});
        } else if (source == QLatin1String("pat file")) {
            qm::WritePatFile(f.user / "copied.pat", design);
            mime->setUrls({QUrl::fromLocalFile(Q(f.user / "copied.pat"))});
        } else {
            // The object made above is not needed here, because MimeForDesign returns one of its
            // own, so it is freed before the pointer is set anew.
            delete mime;
            mime = DesignArranger::MimeForDesign(design);
        }

        int dialogs = 0;
        // Counts the dialogs and accepts the import dialog alone. Any other dialog is rejected and
        // still counted, so it would show in the number compared below.
        f.runDialog = [&](QDialog& d) {
            ++dialogs;
            return qobject_cast<ImportPictureDialog*>(&d) ? int(QDialog::Accepted)
                                                          : int(QDialog::Rejected);
        };
        if (filled)
            f.prompts.answers = {true};  // "Replace the design in …?"
        f.selection->setSlot(slot);
        if (drop) {
            // Either way the mime data changes hands: the drop deletes it, and the clipboard takes
            // ownership of it in the other branch. The test must not free it.
            g.drop(mime, slot);
        } else {
            QGuiApplication::clipboard()->setMimeData(mime);
            QVERIFY(g.window.pasteAction->isEnabled());
            QCOMPARE(g.window.pasteAction->text(), QStringLiteral("Paste"));
            g.window.pasteAction->trigger();
        }
        // Pictures pass through the import dialog once. Files and copied designs already hold a
        // full record and go in directly.
        QCOMPARE(dialogs, picture ? 1 : 0);
        QVERIFY(f.prompts.errors().isEmpty());
        const qm::PatternRecord now = qm::PatternRecord::FromBytes(f.record(slot));
        // Replacing the pixels and setting the name together make one step, so the single undo at
        // the end brings back the old bytes.
        QCOMPARE(f.document->undoStack().count(), 1);
        QCOMPARE(f.document->undoStack().undoText(),
                 (drop ? QStringLiteral("Drop onto %1") : QStringLiteral("Paste into %1"))
                     .arg(LabelOf(slot)));
        if (!picture) {
            QCOMPARE(now.bytes, design.bytes);
        } else {
            QVERIFY(f.record(slot) != before);
            const qm::PatternRecord blank{};
            // A picture brings only pixels, so the other fields come from the design that was
            // there. For an empty slot the comparison is with a record of default values.
            const qm::PatternRecord& kept = filled ? was : blank;
            QCOMPARE(now.CreatorName(), kept.CreatorName());
            QCOMPARE(now.CreatorTown(), kept.CreatorTown());
            QCOMPARE(now.DesignKind(), kept.DesignKind());
            // Only a file has a name to give, taken without its extension. A bare picture keeps
            // the name found in the slot, which is empty for an empty one.
            QCOMPARE(QString::fromStdU16String(now.PatternName()),
                     source == QLatin1String("picture file")
                         ? QStringLiteral("Sunset")
                         : QString::fromStdU16String(kept.PatternName()));
        }
        f.document->undo();
        QCOMPARE(f.record(slot), before);
        ExpectNothingUnscripted(f.prompts);
    }

    // Paste stays grey for what no tile takes.
    void pasteRefusesOtherThings() {
        Fixture f;
        f.start();
        Gallery g(f);
        f.selection->setSlot(qmtest::kEmptySlot);
        auto* text = new QMimeData;
        text->setText(QStringLiteral("hello"));
        // The clipboard owns the data from here on, and setting new data frees the old. That is
        // why each of the three objects is made with new and never deleted.
        QGuiApplication::clipboard()->setMimeData(text);
        QVERIFY(!g.window.pasteAction->isEnabled());
        auto* notes = new QMimeData;
        // This is a file like those a tile takes, except for its extension, so being a local file
        // is not enough to enable Paste.
        notes->setUrls({QUrl::fromLocalFile(Q(f.user / "notes.txt"))});
        QGuiApplication::clipboard()->setMimeData(notes);
        QVERIFY(!g.window.pasteAction->isEnabled());
        auto* picture = new QMimeData;
        picture->setImageData(PictureOf(3));
        QGuiApplication::clipboard()->setMimeData(picture);
        // The same empty slot takes the picture, which shows that the two refusals came from what
        // was on the clipboard and not from the slot.
        QVERIFY(g.window.pasteAction->isEnabled());
    }

    // The keyboard's way to move a design: Ctrl+X on one tile, Ctrl+V on
    // another. The two designs change places as a drag does (into an empty
    // slot: a move), in one undo step, and the cut is used up.
    void cutThenPasteMovesTheDesign_data() {
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("pasteText");
        QTest::addColumn<QString>("step");
        // The text of Paste tells beforehand what will happen: an empty target makes it a move, a
        // full one a swap. The undo step names both slots in the same terms.
        QTest::newRow("onto an empty tile") << qmtest::kEmptySlot << "Move SP1-1 Here"
                                            << "Move SP1-1 to P1-2";
        QTest::newRow("onto a design") << qmtest::kKnownSlot << "Swap with SP1-1"
                                       << "Swap SP1-1 and P1-1";
    }
    void cutThenPasteMovesTheDesign() {
        QFETCH(int, to);
        QFETCH(QString, pasteText);
        QFETCH(QString, step);
        Fixture f;
        f.start();
        Gallery g(f);
        g.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.view().setFocus();
        const int from = qmtest::kKnownSlot2;
        // Both records are kept from before the cut. After the paste they must have changed
        // places, even when one of them is empty.
        const Bytes moved = f.record(from), there = f.record(to);
        // Clears what was shown so far, so that the check for no questions covers the cut and the
        // paste alone.
        f.prompts.clear();

        f.selection->setSlot(from);
        QCOMPARE(g.window.cutAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        QVERIFY(g.window.tileMenu->actions().contains(g.window.cutAction));
        // A cut only notes the design and its slot. The document is not written and no step is
        // pushed, so a cut that is never pasted changes nothing.
        QTest::keyClick(&g.view(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.record(from), moved);              // nothing moves before the paste
        QVERIFY(!g.window.pasteAction->isEnabled());  // not onto itself
        f.selection->setSlot(to);
        QCOMPARE(g.window.pasteAction->text(), pasteText);
        QTest::keyClick(&g.view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.record(to), moved);
        QCOMPARE(f.record(from), there);
        QCOMPARE(f.document->undoStack().count(), 1);
        QCOMPARE(f.document->undoStack().undoText(), step);
        // After the move the noted slot no longer holds what was cut. A second paste would start
        // from the wrong design, so the cut ends with the first.
        QVERIFY(!g.window.pasteAction->isEnabled());  // used up
        QVERIFY(f.prompts.shown.isEmpty());           // nothing is lost: no question

        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.record(to), there);
        QCOMPARE(f.record(from), moved);
        QVERIFY(!f.document->isModified());

        // Cut, then the design changed where it was: a paste is a copy of what
        // was cut (asking before it replaces), and nothing moves.
        f.selection->setSlot(from);
        g.window.cutAction->trigger();
        // The slot now differs from the record that was cut. Swapping would move a design the user
        // did not cut, so the cut record is pasted as a copy and the slot keeps its new content.
        f.document->importRecord(from, Named(9, "Changed", "A", "B"));
        const Bytes changed = f.record(from);
        f.selection->setSlot(to);
        QCOMPARE(g.window.pasteAction->text(), QStringLiteral("Paste"));
        // Only a full target has a design to lose, so only then is an answer scripted. An unused
        // or a missing answer would show as something unscripted.
        if (to != qmtest::kEmptySlot)
            f.prompts.answers = {true};
        g.window.pasteAction->trigger();
        QCOMPARE(f.record(to), moved);
        QCOMPARE(f.record(from), changed);
        ExpectNothingUnscripted(f.prompts);
    }

    // A cut in another running Quiltmark names a slot of another save: here it
    // is a copied design.
    void cutElsewhereIsACopy() {
        std::unique_ptr<QMimeData> mime(DesignArranger::MimeForCut(
            qm::PatternRecord::FromBytes(qmtest::KnownRecord(2)), qmtest::kKnownSlot2));
        QCOMPARE(DesignArranger::CutSlot(mime.get()), qmtest::kKnownSlot2);
        // The value holds the process number and the slot, as in "1234:60". With another process
        // number the 60 means nothing here, and CutSlot returns -1. The design itself is still in
        // the data and can be pasted as a copy.
        mime->setData(QStringLiteral("application/x-quiltmark-cut"),
                      QByteArray::number(QCoreApplication::applicationPid() + 1) + ":60");
        QCOMPARE(DesignArranger::CutSlot(mime.get()), -1);
    }

    // The unsaved-changes mark in both windows' titles follows every change
    // made in the Designs window, and its undo and redo.
    void titlesMarkEveryChange_data() {
        QTest::addColumn<QString>("operation");
        for (const char* operation : {"swap", "copy", "paste", "drop", "move"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }
    void titlesMarkEveryChange() {
        QFETCH(QString, operation);
        Fixture f;
        f.start();
        f.form->show();
        f.windows().showDesigns();
        DesignsWindow& gallery = *f.windows().designsWindow.made();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        // Reads both titles afresh at each call: the main window's first, the gallery's second, as
        // in the two expected lists.
        auto titles = [&] { return QStringList{ShownTitle(*f.form), ShownTitle(gallery)}; };
        const QStringList clean{QStringLiteral("save.dat \u2014 Quiltmark"),
                                QStringLiteral("Designs \u2014 save.dat \u2014 Quiltmark")};
        const QStringList marked{QStringLiteral("save.dat* \u2014 Quiltmark"),
                                 QStringLiteral("Designs \u2014 save.dat* \u2014 Quiltmark")};
        QCOMPARE(titles(), clean);

        // Gives the data a drag from this tile would carry. The caller owns it, so each use puts
        // it into the unique_ptr below.
        auto tile = [&](int slot) {
            return gallery.model().mimeData(
                {gallery.model().index(gallery.model().rowOfSlot(slot))});
        };
        const int a = qmtest::kKnownSlot2, b = qmtest::kEmptySlot;
        // dropOnSlot only reads the data, so the test keeps it, unlike in Gallery::drop. The
        // operations that go through the clipboard leave this pointer empty.
        std::unique_ptr<QMimeData> mime;
        if (operation == QLatin1String("swap")) {
            mime.reset(tile(a));
            // The flag tells whether the drop is a copy: false moves or swaps, true leaves the
            // source in place.
            gallery.dropOnSlot(mime.get(), false, b);
        } else if (operation == QLatin1String("copy")) {
            mime.reset(tile(a));
            gallery.dropOnSlot(mime.get(), true, b);
        } else if (operation == QLatin1String("paste")) {
            f.selection->setSlot(a);
            gallery.copyAction->trigger();
            f.selection->setSlot(b);
            gallery.pasteAction->trigger();
        } else if (operation == QLatin1String("drop")) {
            f.document->exportPatternFile(qmtest::kKnownSlot, Q(f.user / "p.pat"));
            mime = std::make_unique<QMimeData>();
            mime->setUrls({QUrl::fromLocalFile(Q(f.user / "p.pat"))});
            gallery.dropOnSlot(mime.get(), false, b);
        } else {
            f.selection->setSlot(a);
            gallery.cutAction->trigger();
            f.selection->setSlot(b);
            gallery.pasteAction->trigger();
        }
        // Each operation must be a single step, or one undo would not be enough to clear the mark
        // again.
        QCOMPARE(f.document->undoStack().count(), 1);
        QCOMPARE(titles(), marked);
        gallery.undoAction->trigger();
        QCOMPARE(titles(), clean);
        gallery.redoAction->trigger();
        QCOMPARE(titles(), marked);
        // The main window's Undo works on the same stack, so it takes back a step made and redone
        // in the gallery, and both titles follow.
        f.form->undoAction->trigger();
        QCOMPARE(titles(), clean);
    }

    // With a filter on, a design renamed or moved away from it goes, and one
    // that comes to match appears.
    void filterFollowsChangedDesigns_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("renamed into it")
            << "rename in" << QStringList{"NPC", "NPC-9", "SP1", "SP1-1"};
        QTest::newRow("renamed away") << "rename away" << QStringList{};
        // Slot 2 is P1-3 and was emptied beforehand. The swap puts the matching design there and
        // the empty record into SP1-1, so one group disappears and the other appears.
        QTest::newRow("swapped out of its slot") << "swap" << QStringList{"P1", "P1-3"};
        QTest::newRow("copied") << "copy" << QStringList{"P1", "P1-3", "SP1", "SP1-1"};
    }
    void filterFollowsChangedDesigns() {
        QFETCH(QString, change);
        QFETCH(QStringList, shown);
        Fixture f;
        f.start();
        // This import and the next come before the window exists and are steps of their own. The
        // single undo at the end therefore takes back only the change under test and leaves one
        // matching design.
        f.document->importRecord(qmtest::kKnownSlot2, Named(3, "Marigold", "A", "B"));
        f.document->importRecord(2, qm::PatternRecord{});  // P1-3 empty
        Gallery g(f);
        g.window.filterBox->setText(QStringLiteral("Marigold"));
        QCOMPARE(g.shownSlots(), QStringList({"SP1", "SP1-1"}));
        if (change == QLatin1String("rename in"))
            f.document->importRecord(40, Named(4, "Marigold", "A", "B"));
        else if (change == QLatin1String("rename away"))
            f.document->storePatternTexts(qmtest::kKnownSlot2, {{qm::kPatternNameField, u"Rose"}});
        else if (change == QLatin1String("swap"))
            g.window.arranger().swap(qmtest::kKnownSlot2, 2);
        else
            g.window.arranger().copyOnto(nullptr, qmtest::kKnownSlot2, 2);
        QCOMPARE(g.shownSlots(), shown);
        // The label and the list have to change together: it shows only in the row where no tile
        // is left.
        QCOMPARE(g.window.noMatchLabel->isVisible(), shown.isEmpty());
        f.document->undo();
        QCOMPARE(g.shownSlots(), QStringList({"SP1", "SP1-1"}));
    }

    // What a drop does: a tile of this window swaps, or copies with Ctrl held
    // or when the drop comes as a copy without it (as on some Wayland
    // compositors); a tile from another running Quiltmark is a design pasted.
    void dropsMoveOrCopy_data() {
        QTest::addColumn<bool>("otherProcess");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("result");
        QTest::newRow("move") << false << false << int(Qt::MoveAction) << "swap";
        QTest::newRow("Ctrl") << false << true << int(Qt::CopyAction) << "copy";
        QTest::newRow("copy reported without Ctrl")
            << false << false << int(Qt::CopyAction) << "copy";
        // Either sign is enough for a copy: the Ctrl key or the reported action. A swap needs both
        // to be absent.
        QTest::newRow("Ctrl, reported as a move") << false << true << int(Qt::MoveAction) << "copy";
        QTest::newRow("from another Quiltmark") << true << false << int(Qt::MoveAction) << "paste";
    }
    void dropsMoveOrCopy() {
        QFETCH(bool, otherProcess);
        QFETCH(bool, ctrl);
        QFETCH(int, action);
        QFETCH(QString, result);
        Fixture f;
        f.start();
        Gallery g(f);
        const int from = qmtest::kKnownSlot2, to = qmtest::kKnownSlot;
        const Bytes a = f.record(from), b = f.record(to);
        QMimeData* mime = g.model().mimeData({g.tile(from)});
        // Replaces the note of where the tile came from by one with another process number. The
        // slot in it must then be ignored, although 60 exists here too, and the design in the data
        // is used.
        if (otherProcess)
            mime->setData(QStringLiteral("application/x-quiltmark-slot"),
                          QByteArray::number(QCoreApplication::applicationPid() + 1) + ":60");
        // A swap loses no design and asks nothing. A copy and a paste replace the one in P1-1, so
        // each needs its answer.
        if (result != QLatin1String("swap"))
            f.prompts.answers = {true};  // "Replace the design in P1-1?"
        g.drop(mime, to, ctrl ? Qt::ControlModifier : Qt::NoModifier,
               static_cast<Qt::DropAction>(action));
        QCOMPARE(f.record(to), a);
        // Only a swap writes to the source, which then holds the target's old design. After a
        // copy, or a drop from elsewhere, it is unchanged.
        QCOMPARE(f.record(from), result == QLatin1String("swap") ? b : a);
        QCOMPARE(f.document->undoStack().undoText(),
                 result == QLatin1String("swap")   ? QStringLiteral("Swap SP1-1 and P1-1")
                 : result == QLatin1String("copy") ? QStringLiteral("Copy SP1-1 onto P1-1")
                                                   : QStringLiteral("Drop onto P1-1"));
        ExpectNothingUnscripted(f.prompts);
    }

    // The filter finds empty tiles by the word they show; a filter that keeps
    // no tile says so.
    void filterFindsEmptyTilesAndSaysWhenNothingMatches() {
        Fixture f;
        f.start();
        Gallery g(f);
        QVERIFY(!g.window.noMatchLabel->isVisible());
        // Empty tiles match by their shown word, in any case. This filter therefore leaves out
        // full tiles, even in the same group.
        g.window.filterBox->setText(QStringLiteral("EMPTY"));
        const QStringList shown = g.shownSlots();
        QVERIFY(shown.contains(LabelOf(qmtest::kEmptySlot)));
        QVERIFY(shown.contains(LabelOf(qmtest::kEmptySlot2)));
        QVERIFY(!shown.contains(LabelOf(qmtest::kKnownSlot)));
        QVERIFY(!g.window.noMatchLabel->isVisible());
        g.window.filterBox->setText(QStringLiteral("no such design"));
        QVERIFY(g.shownSlots().isEmpty());
        QVERIFY(g.window.noMatchLabel->isVisible());
        QCOMPARE(g.window.noMatchLabel->text(), QStringLiteral("No designs match"));
        g.window.filterBox->clear();
        // Clearing the filter has to take the label away again, not only bring the tiles back.
        QVERIFY(!g.window.noMatchLabel->isVisible());
    }

    // Page Down and Page Up move a screen of tiles at a time, each press, in
    // the same column as near as the tiles allow.
    void pageKeysMoveAScreenOfTiles() {
        Fixture f;
        f.start();
        Gallery g(f);
        // At zoom 2 a screen holds fewer lines than at zoom 1, so three presses in a row stay well
        // away from the end of the list.
        g.window.setZoom(2);
        f.selection->setSlot(0);
        const int page = g.view().viewport()->height();
        const int tileHeight = g.view().visualRect(g.tile(0)).height();
        // visualRect is measured from the top of the viewport and changes as the view scrolls.
        // Adding the scroll position gives the place in the whole list: a tile at 30 with the bar
        // at 500 lies at 530.
        auto contentY = [&] {
            return g.view().visualRect(g.view().currentIndex()).top() +
                   g.view().verticalScrollBar()->value();
        };
        QList<int> downs{contentY()};
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(&g.view(), Qt::Key_PageDown);
            downs.append(contentY());
            const int moved = downs.last() - downs[downs.size() - 2];
            // The move cannot be exactly a page, since it ends on a whole line and headings lie
            // between. With a page of 600 and tiles 180 high it must be more than 600 - 360 - 40 =
            // 200 and at most 640.
            QVERIFY2(moved > page - 2 * tileHeight - 40 && moved <= page + 40,
                     qPrintable(QStringLiteral("press %1 moved %2 (a page is %3)")
                                    .arg(press)
                                    .arg(moved)
                                    .arg(page)));
            // A press near the end would be cut short by the last tile and fail the bounds, so the
            // three presses must not get that far.
            QVERIFY(f.selection->slot() < 300);
            QVERIFY(
                g.view().viewport()->rect().contains(g.view().visualRect(g.view().currentIndex())));
        }
        const int column = g.view().visualRect(g.view().currentIndex()).center().x();
        QTest::keyClick(&g.view(), Qt::Key_PageUp);
        const int back = downs.last() - contentY();
        QVERIFY2(back > page - 2 * tileHeight - 40 && back <= page + 40,
                 qPrintable(QString::number(back)));
        // A group's last line may have no tile right above or below, so the column may shift, but
        // by less than the width of one tile.
        QVERIFY(std::abs(g.view().visualRect(g.view().currentIndex()).center().x() - column) <
                g.view().visualRect(g.tile(0)).width());
        // From the last line, the last tile; from the first, the first.
        f.selection->setSlot(qm::kSlotCount - 2);
        QTest::keyClick(&g.view(), Qt::Key_PageDown);
        QCOMPARE(f.selection->slot(), qm::kSlotCount - 1);
        f.selection->setSlot(1);
        QTest::keyClick(&g.view(), Qt::Key_PageUp);
        QCOMPARE(f.selection->slot(), 0);
    }

    // Zooming keeps the chosen tile in sight.
    void zoomKeepsTheChosenTileInSight_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // The rows zoom both ways, since the tile's place in the list grows or shrinks with the
        // tiles above it. Near the start or the end the scroll bar's limits come into play as
        // well.
        QTest::newRow("in, middle") << 150 << 1 << 4;
        QTest::newRow("in, near the end") << 300 << 1 << 3;
        QTest::newRow("out, middle") << 150 << 4 << 1;
        QTest::newRow("out, start") << 5 << 4 << 2;
    }
    void zoomKeepsTheChosenTileInSight() {
        QFETCH(int, slot);
        QFETCH(int, from);
        QFETCH(int, to);
        Fixture f;
        f.start();
        Gallery g(f);
        g.window.setZoom(from);
        f.selection->setSlot(slot);
        // The tile has to be in sight before zooming; otherwise the check at the end would say
        // nothing about what the zoom kept.
        QVERIFY(g.view().viewport()->rect().contains(g.view().visualRect(g.tile(slot))));
        // Each trigger changes the zoom by one, so going from 1 to 4 takes three and lays the
        // tiles out anew each time. The target has to lie between 1 and 4, or the loop would not
        // end.
        while (g.window.zoom() != to)
            (to > from ? g.window.zoomInAction : g.window.zoomOutAction)->trigger();
        // Gives layout and scrolling that are put off to the event loop time to finish, so the
        // tile is checked where it comes to rest.
        QTest::qWait(200);
        QVERIFY2(g.view().viewport()->rect().contains(g.view().visualRect(g.tile(slot))),
                 qPrintable(QStringLiteral("tile at %1, view %2 high")
                                .arg(g.view().visualRect(g.tile(slot)).top())
                                .arg(g.view().viewport()->height())));
    }

    // Every design is drawn crisp, each cell a square of one colour, at every
    // zoom (and, run at QT_SCALE_FACTOR=2, on a display at 200 %): a design of
    // 15 colours shows no more than 16 (the transparent cells' too).
    void tilesAreCrispAtEveryZoom() {
        Fixture f;
        f.start();
        Gallery g(f);
        for (int zoom = 1; zoom <= 4; ++zoom) {
            g.window.setZoom(zoom);
            f.selection->setSlot(qmtest::kEmptySlot);  // the chosen tile's wash aside
            // At the larger zooms the tile may lie below the viewport, and only what is in sight
            // can be grabbed.
            g.view().scrollTo(g.tile(qmtest::kKnownSlot2));
            QCoreApplication::processEvents();
            const QImage shot = g.view().viewport()->grab().toImage();
            const qreal ratio = shot.devicePixelRatio();
            const QRect picture =
                qmpic::LayOutDesignTile(zoom, g.view().font())
                    .picture.translated(g.view().visualRect(g.tile(qmtest::kKnownSlot2)).topLeft());
            // The layout is in logical pixels and the grabbed image in device pixels, so corner
            // and size are multiplied by the ratio: at 2, a picture 64 wide covers 128 pixels.
            const QRect inShot(picture.topLeft() * ratio, picture.size() * ratio);
            // Copying beyond the edge of an image fills the rest with one blank value, which would
            // lower the number of colours and let a blurred tile pass.
            QVERIFY(shot.rect().contains(inShot));
            const int colours = ColoursIn(shot.copy(inShot));
            QVERIFY2(colours <= 16, qPrintable(QStringLiteral("zoom %1 at %2x: %3 colours")
                                                   .arg(zoom)
                                                   .arg(ratio)
                                                   .arg(colours)));
        }
    }

    // The main window's slot list has Cut, Copy and Paste too, on its keys
    // while it has the focus: Cut then Paste moves a design, and a picture on
    // the clipboard opens the "Import Picture" dialog for the selected slot.
    void slotListCutsCopiesAndPastes() {
        Fixture f;
        MainWindow& form = f.start();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The gallery has the same keys for its own view. The list's Cut, Copy and Paste answer
        // only while the list has the focus.
        form.slotList->setFocus();
        // Looked up by text at each call and never kept, because the text of Paste changes: after
        // the cut it is "Move SP1-1 Here", and once the cut is used up it is "Paste" again. The
        // result is null when no action has the text.
        auto action = [&](const QString& text) -> QAction* {
            for (QAction* a : form.slotList->actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };
        QVERIFY(action("Cut") && action("Copy") && action("Paste"));
        QCOMPARE(action("Cut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(action("Paste")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));

        const Bytes moved = f.record(qmtest::kKnownSlot2);
        f.selection->setSlot(qmtest::kKnownSlot2);
        QTest::keyClick(form.slotList, Qt::Key_X, Qt::ControlModifier);
        f.selection->setSlot(qmtest::kEmptySlot);
        QVERIFY(action("Move SP1-1 Here"));
        QTest::keyClick(form.slotList, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.record(qmtest::kEmptySlot), moved);
        // The target was empty, so the move leaves the source empty. The picture below goes into
        // that slot and needs no answer to a question.
        QVERIFY(f.document->isEmpty(qmtest::kKnownSlot2));
        QCOMPARE(f.document->undoStack().undoText(), QStringLiteral("Move SP1-1 to P1-2"));

        auto* picture = new QMimeData;
        picture->setImageData(PictureOf(6));
        QGuiApplication::clipboard()->setMimeData(picture);
        int dialogs = 0;
        // Accepts whatever dialog opens and counts it. One call shows that the picture went
        // through a single dialog, with the settings it opened with.
        f.runDialog = [&](QDialog&) {
            ++dialogs;
            return int(QDialog::Accepted);
        };
        f.selection->setSlot(qmtest::kKnownSlot2);
        QVERIFY(action("Paste")->isEnabled());
        QTest::keyClick(form.slotList, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialogs, 1);
        QVERIFY(!f.document->isEmpty(qmtest::kKnownSlot2));
        // The import is named after the slot it was pasted into, just as a paste in the gallery
        // would be, since the list and the gallery share one undo stack.
        QCOMPARE(f.document->undoStack().undoText(), QStringLiteral("Paste into SP1-1"));
        ExpectNothingUnscripted(f.prompts);
    }
};

QTEST_MAIN(TestDesignsWindow)
#include "tst_designswindow.moc"
