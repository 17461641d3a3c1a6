// The Designs window: its model of the 316 slots, the filter, the shared
// selection, the tile commands and drops reaching the document as undoable
// steps, repainting only what changed, and where it opens.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "formfixture.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "widgets/commandactions.h"
#include "windows/designlistmodel.h"
#include "windows/designswindow.h"

using namespace uitest;

namespace {

QString LabelOf(int slot) {
    return QString::fromLatin1(qm::PatternSlotTable[static_cast<std::size_t>(slot)].labelText);
}

// A record with its own names, to find by the filter.
qm::PatternRecord Named(int seed, const char* name, const char* creator, const char* town) {
    qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(seed));
    record.SetText(qm::kPatternNameField, QString::fromUtf8(name).toStdU16String());
    record.SetText(qm::kCreatorNameField, QString::fromUtf8(creator).toStdU16String());
    record.SetText(qm::kCreatorTownField, QString::fromUtf8(town).toStdU16String());
    return record;
}

// A gallery over the fixture's open save, shown at 900 x 700.
struct Gallery {
    explicit Gallery(Fixture& f)
        : window(*f.document, *f.selection,
                 {&f.prompts, nullptr, [&f](QDialog& d) { return f.runDialog(d); }}) {
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    DesignListModel& model() { return window.model(); }
    QListView& view() { return *window.designView; }
    QModelIndex tile(int slot) { return model().index(model().rowOfSlot(slot)); }
    QStringList shownSlots() {
        QStringList shown;
        for (int row = 0; row < model().rowCount(); ++row)
            if (!view().isRowHidden(row))
                shown.append(model().data(model().index(row), Qt::DisplayRole).toString());
        return shown;
    }
    // Drops `mime` on the tile of `slot`, as the pointer would.
    void drop(QMimeData* mime, int slot, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPoint at = view().visualRect(tile(slot)).center();
        const Qt::DropAction action =
            modifiers.testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(view().viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, modifiers);
        drop.setDropAction(action);
        QCoreApplication::sendEvent(view().viewport(), &drop);
        delete mime;
    }
    DesignsWindow window;
};

// Notes what a widget paints.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

class TestDesignsWindow : public QObject {
    Q_OBJECT
  private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    void modelHasEverySlotUnderItsGroup() {
        Fixture f;
        f.start();
        DesignListModel model(*f.document, *f.selection);
        QCOMPARE(model.rowCount(), qm::kSlotCount + 10);
        QStringList headings;
        int slot = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.isHeading(row)) {
                headings.append(index.data().toString());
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
        QTest::newRow("label") << "sp4-6" << QStringList{"SP4",    "SP4-6",  "SP4-60", "SP4-61",
                                                         "SP4-62", "SP4-63", "SP4-64"};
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
        QCOMPARE(f.form->slotList->currentRow(), qmtest::kKnownSlot2);

        // Keys move it, over the headings and hidden tiles.
        struct Step {
            int from;
            Qt::Key key;
            int to;
        };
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
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle,
                                  g.view().viewport()->mapToGlobal(middle));
        for (int press = 0; press < 2; ++press) {
            if (press == 0)
                QCoreApplication::sendEvent(g.view().viewport(), &menuKey);
            else
                QTest::keyClick(&g.view(), Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(g.window.tileMenu->isVisible());
            QCOMPARE(f.selection->slot(), qmtest::kKnownSlot2);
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
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.view().setFocus();
        f.selection->setSlot(qmtest::kKnownSlot2);
        QVERIFY(g.window.copyAction->isEnabled());
        QTest::keyClick(&g.view(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(
            QString::fromLatin1(DesignArranger::kDesignMimeType)));
        f.selection->setSlot(qmtest::kEmptySlot);
        QVERIFY(g.window.pasteAction->isEnabled());
        QTest::keyClick(&g.view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.record(qmtest::kEmptySlot), qmtest::KnownRecord(2));
        QVERIFY(f.document->isModified());
        QVERIFY(g.window.editAction->isEnabled());  // it holds a design now

        // Pasting over a design asks first; No leaves it.
        f.selection->setSlot(qmtest::kKnownSlot);
        f.prompts.answers = {false};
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
        const Bytes p1 = f.record(qmtest::kKnownSlot);
        const Bytes sp1 = f.record(qmtest::kKnownSlot2);

        // A tile dragged onto another: the two change places.
        g.drop(g.model().mimeData({g.tile(qmtest::kKnownSlot)}), qmtest::kKnownSlot2);
        QCOMPARE(f.record(qmtest::kKnownSlot2), p1);
        QCOMPARE(f.record(qmtest::kKnownSlot), sp1);
        QCOMPARE(f.selection->slot(), qmtest::kKnownSlot2);
        QVERIFY(f.document->isModified());

        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.record(qmtest::kKnownSlot), p1);
        QCOMPARE(f.record(qmtest::kKnownSlot2), sp1);
        QVERIFY(!f.document->isModified());
        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.record(qmtest::kKnownSlot2), p1);
        QTest::keyClick(&g.view(), Qt::Key_Z, Qt::ControlModifier);

        // With Ctrl held: a copy, the source stays.
        g.drop(g.model().mimeData({g.tile(qmtest::kKnownSlot2)}), qmtest::kEmptySlot,
               Qt::ControlModifier);
        QCOMPARE(f.record(qmtest::kEmptySlot), sp1);
        QCOMPARE(f.record(qmtest::kKnownSlot2), sp1);

        // A .pat file dropped on a tile goes there.
        const fs::path pat = f.tmp / "known.pat";
        f.document->exportPatternFile(qmtest::kKnownSlot, Q(pat));
        auto* files = new QMimeData;
        files->setUrls({QUrl::fromLocalFile(Q(pat))});
        g.drop(files, qmtest::kEmptySlot2);
        QCOMPARE(f.record(qmtest::kEmptySlot2), p1);
        QCOMPARE(f.selection->slot(), qmtest::kEmptySlot2);

        // Other files are not taken.
        auto* other = new QMimeData;
        other->setUrls({QUrl::fromLocalFile(Q(f.tmp / "notes.txt"))});
        const Bytes before = f.record(qm::kSlotCount - 2);
        g.drop(other, qm::kSlotCount - 2);
        QCOMPARE(f.record(qm::kSlotCount - 2), before);
        ExpectNothingUnscripted(f.prompts);
    }

    void aChangeRepaintsOnlyItsTile() {
        Fixture f;
        f.start();
        Gallery g(f);
        g.view().viewport()->repaint();
        const int made = g.model().picturesMade();
        QVERIFY(made > 20);  // the visible tiles, not all 316
        QVERIFY(made < qm::kSlotCount);

        QSignalSpy changes(&g.model(), &QAbstractItemModel::dataChanged);
        f.document->importRecord(qmtest::kKnownSlot,
                                 qm::PatternRecord::FromBytes(qmtest::KnownRecord(9)));
        QCOMPARE(changes.count(), 1);
        const int row = g.model().rowOfSlot(qmtest::kKnownSlot);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), row);
        QCOMPARE(changes.first().at(1).toModelIndex().row(), row);
        // Only that tile is painted again, and only its picture made anew.
        PaintWatch watch(g.view().viewport());
        QTRY_VERIFY(!watch.painted.isEmpty());
        QCOMPARE(watch.painted, QRegion(g.view().visualRect(g.tile(qmtest::kKnownSlot))));
        QCOMPARE(g.model().picturesMade(), made + 1);
        QCOMPARE(g.tile(qmtest::kKnownSlot).data(DesignListModel::PictureRole).value<QImage>(),
                 qmpic::DesignPicture(qmtest::KnownRecord(9), 0));

        // New pixels under the same name: only the picture is painted again, and
        // the texts stay on screen.
        qm::PatternRecord repainted = qm::PatternRecord::FromBytes(qmtest::KnownRecord(9));
        repainted.SetPixel(0, 0, 0, repainted.Pixel(0, 0, 0) % 15 + 1);
        const QImage before = g.view().viewport()->grab().toImage();
        QSignalSpy pictureChanges(&g.model(), &QAbstractItemModel::dataChanged);
        f.document->importRecord(qmtest::kKnownSlot, repainted);
        QCOMPARE(pictureChanges.count(), 1);
        QCOMPARE(pictureChanges.first().at(2).value<QList<int>>(),
                 QList<int>{DesignListModel::PictureRole});
        PaintWatch pictureWatch(g.view().viewport());
        QTRY_VERIFY(!pictureWatch.painted.isEmpty());
        const QRect tile = g.view().visualRect(g.tile(qmtest::kKnownSlot));
        const QRect picture =
            qmpic::LayOutDesignTile(1, g.view().font()).picture.translated(tile.topLeft());
        QCOMPARE(pictureWatch.painted, QRegion(picture));
        const QImage after = g.view().viewport()->grab().toImage();
        const qreal ratio = after.devicePixelRatio();
        auto scaled = [ratio](const QRect& r) {
            return QRect((r.topLeft() * ratio), r.size() * ratio);
        };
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
        QCOMPARE(g.view().visualRect(g.tile(0)).height() - small.height(), 64);
        for (int i = 0; i < 5; ++i)
            g.window.zoomInAction->trigger();
        QCOMPARE(g.window.zoom(), 4);
        QVERIFY(!g.window.zoomInAction->isEnabled());
        QWheelEvent wheel(QPointF(50, 50), g.view().viewport()->mapToGlobal(QPointF(50, 50)),
                          QPoint(), QPoint(0, -240), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(g.view().viewport(), &wheel);
        QCOMPARE(g.window.zoom(), 2);
    }

    void opensOnFirstSaveAndRemembersWhereAndWhether() {
        Fixture f;
        QSettings settings(Q(f.tmp / "settings.ini"), QSettings::IniFormat);
        ProgramSetup setup = f.setup();
        setup.settings = &settings;
        f.prompts.openFiles.append(Q(f.savePath));
        f.form = f.makeWindow(setup);
        // Not made during the start-up, nor before the main window has painted.
        QTest::qWait(20);
        QVERIFY(!f.windows().designsWindow.made());
        f.form->show();
        QTRY_VERIFY(f.windows().designsWindow.made() && f.windows().designsWindow->isVisible());
        DesignsWindow& gallery = *f.windows().designsWindow.made();
        QCOMPARE(gallery.windowTitle(), QStringLiteral("Designs \u2014 Quiltmark"));
        gallery.setGeometry(120, 140, 640, 480);
        gallery.close();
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

        QVERIFY(f.form->close());
        QVERIFY(settings.value(QStringLiteral("designs/shown")).toBool());
        QVERIFY(!f.windows().designsWindow->isVisible());
        f.form.reset();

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
        QVERIFY(QTest::qWaitForWindowActive(&gallery));
        QList<QAction*> menus;
        for (const QMenu* menu : gallery.menuBar->findChildren<QMenu*>())
            menus += menu->actions();
        for (QAction* shared : {f.form->saveAction, f.form->openAction})
            QVERIFY(menus.contains(shared));

        // Ctrl+S saves, with the Save command's question and word.
        f.form->document().importRecord(1, qm::PatternRecord::FromBytes(qmtest::KnownRecord(7)));
        QVERIFY(f.form->hasUnsavedChanges());
        f.prompts.clear();
        f.prompts.answers.append(true);
        QTest::keyClick(gallery.designView, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
        QVERIFY(!f.form->hasUnsavedChanges());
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
        f.prompts.checks = {true};
        gallery.saveCardAction->trigger();
        QVERIFY(f.prompts.unexpected.isEmpty());
        const FileDialogSettings& dialog = f.prompts.dialogs.last();
        QCOMPARE(dialog.title, QStringLiteral("Save Design Card"));
        QCOMPARE(dialog.checkBox, QStringLiteral("Chart"));
        QVERIFY2(dialog.fileName.endsWith(QStringLiteral("/SP1-1 Name2.png")),
                 qPrintable(dialog.fileName));
        QImage saved;
        QVERIFY(saved.load(Q(card)));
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
        QCOMPARE(text.count("/Type /Page\n"), 2);

        // A filter that keeps no design: nothing to save.
        gallery.filterBox->setText(QStringLiteral("no such design anywhere"));
        gallery.patternBookAction->trigger();
        QCOMPARE(f.prompts.messages().last(),
                 QStringLiteral("There are no designs to put in the book."));
    }
};

QTEST_MAIN(TestDesignsWindow)
#include "tst_designswindow.moc"
