// The main window's browsing: list, palette, previous/next, empty slots, hints,
// layout and the hidden key combinations.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <stdexcept>

#include "formfixture.h"
#include "windows/patterneditor.h"

using namespace uitest;

namespace {

// What the window shows on its (offscreen) screen right now.
QImage OnScreen(MainWindow& form) {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// Counts the presses of keys other than Ctrl, Alt, Shift and Meta that reach a
// control (QTest presses a click's modifier keys separately first).
class KeyPresses : public QObject {
  public:
    explicit KeyPresses(QObject* control) { control->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Shift:
            case Qt::Key_Meta:
                break;
            default:
                ++count;
        }
        return false;
    }
};

void SendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(to, &event);
}

// The hidden keys are shortcuts of the window: they act while it is the active one.
bool ShowActive(MainWindow& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

bool OnFrame(int x, int y) {
    for (const int left : {7, 87})
        for (const int top : {7, 87}) {
            const int right = left + 65, bottom = top + 65;
            const bool xs = x >= left && x <= right, ys = y >= top && y <= bottom;
            if (((y == top || y == bottom) && xs) || ((x == left || x == right) && ys))
                return true;
        }
    return false;
}

// Checks the window's own background (where no control lies): white except the
// four frames, drawn in the window's pen colour. Returns how many pixels differ.
int BackgroundDifferences(MainWindow& form, const QImage& shot) {
    const QRgb frame = form.penColour().rgb() | 0xFF000000u;
    int differences = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (form.childAt(x, y))
                continue;
            const QRgb want = OnFrame(x, y) ? frame : 0xFFFFFFFFu;
            if ((shot.pixel(x, y) | 0xFF000000u) != want)
                ++differences;
        }
    return differences;
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void window();
    void controlPlaces_data();
    void controlPlaces();
    void emptySlotDisablesCommands();
    void previousAndNextWrap_data();
    void previousAndNextWrap();
    void arrowKeysRedrawLikeClick();
    void currentRowStaysSelected_data();
    void currentRowStaysSelected();
    void paletteChoiceRedraws_data();
    void paletteChoiceRedraws();
    void keysWorkFromThePaletteBox();
    void hintsShowAtOnce();
    void creditKeys();
    void missedReleaseIsNoModifier();
    void errorInHiddenKeysIsShown();
    void scribbleGoesAtNextPaint();
    void scribbleNotBeforeWindowShows();
    void bothCombinationsCreditFirst();
};

void TestMainWindow::window() {
    Fixture f;
    MainWindow& form = f.start();
    QCOMPARE(form.size(), QSize(322, 189));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.slotList->count(), 316);
    QCOMPARE(form.slotList->item(315)->text(), QStringLiteral("SP4-64"));
    QCOMPARE(form.paletteBox->count(), 17);
    QCOMPARE(form.paletteBox->itemText(16), QStringLiteral("16"));
    QCOMPARE(form.slotList->visualItemRect(form.slotList->item(0)).height(), 13);
    QCOMPARE(form.slotList->visualItemRect(form.slotList->item(1)).top(), 13);

    // Every label fits its control.
    const QFontMetrics list(form.slotList->font());
    QVERIFY(list.horizontalAdvance(QStringLiteral("SP4-64")) < form.slotList->viewport()->width());
    const QFontMetrics combo(form.paletteBox->font());
    QStyleOptionComboBox option;
    option.initFrom(form.paletteBox);
    const QRect field = form.paletteBox->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, form.paletteBox);
    QVERIFY(combo.horizontalAdvance(QStringLiteral("Default")) < field.width());
    QVERIFY(combo.height() <= field.height());
    QVERIFY(!form.convertButton->pixmap().isNull());
    QCOMPARE(form.saveButton->pixmap().size(), QSize(40, 20));
}

void TestMainWindow::controlPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");  // client coordinates
    QTest::newRow("sectionPicture1") << "sectionPicture1" << QRect(8, 8, 64, 64);
    QTest::newRow("sectionPicture2") << "sectionPicture2" << QRect(88, 8, 64, 64);
    QTest::newRow("sectionPicture3") << "sectionPicture3" << QRect(8, 88, 64, 64);
    QTest::newRow("sectionPicture4") << "sectionPicture4" << QRect(88, 88, 64, 64);
    QTest::newRow("convertButton") << "convertButton" << QRect(196, 162, 25, 20);
    QTest::newRow("editButton") << "editButton" << QRect(227, 162, 25, 20);
    QTest::newRow("lettersButton") << "lettersButton" << QRect(258, 162, 25, 20);
    QTest::newRow("patternInfoButton") << "patternInfoButton" << QRect(289, 162, 25, 20);
    QTest::newRow("importButton") << "importButton" << QRect(158, 52, 30, 30);
    QTest::newRow("exportButton") << "exportButton" << QRect(158, 99, 30, 30);
    QTest::newRow("screenshotButton") << "screenshotButton" << QRect(158, 8, 30, 30);
    QTest::newRow("previousSlotButton") << "previousSlotButton" << QRect(8, 162, 20, 20);
    QTest::newRow("nextSlotButton") << "nextSlotButton" << QRect(132, 161, 20, 20);
    QTest::newRow("saveButton") << "saveButton" << QRect(34, 162, 40, 20);
    QTest::newRow("openButton") << "openButton" << QRect(86, 162, 40, 20);
    QTest::newRow("slotList") << "slotList" << QRect(193, 8, 121, 121);
    QTest::newRow("paletteBox") << "paletteBox" << QRect(193, 135, 121, 21);
}

void TestMainWindow::controlPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    Fixture f;
    MainWindow& form = f.start();
    const QWidget* widget = form.findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // Picture buttons show their pictures unscaled: the picture is the button's size.
    if (const auto* button = qobject_cast<const PictureButton*>(widget))
        QCOMPARE(button->pixmap().size(), place.size());
}

void TestMainWindow::emptySlotDisablesCommands() {
    Fixture f;
    MainWindow& form = f.start();
    f.prompts.clear();

    form.selectSlot(qmtest::kEmptySlot);
    form.onSlotChosen();
    for (PictureButton* b : {form.editButton, form.importButton, form.exportButton})
        QVERIFY(!b->isEnabled());
    // Save, Letters and Pattern Info do not depend on the slot.
    for (PictureButton* b : {form.saveButton, form.lettersButton, form.patternInfoButton})
        QVERIFY(b->isEnabled());

    // Clicks on the disabled ones start nothing.
    f.prompts.saveFiles.append(Q(f.user / "out.pat"));
    f.prompts.openFiles.append(Q(f.savePath));
    for (PictureButton* b : {form.editButton, form.importButton, form.exportButton})
        QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(f.prompts.shown.isEmpty());
    QVERIFY(!fs::exists(f.user / "out.pat"));
    QCOMPARE(f.record(qmtest::kEmptySlot), Bytes(qm::kPatternRecordSize, 0));

    // Back on a pattern (byte 0 set, PaletteIndex 0 is still a pattern) they return.
    Bytes record(qm::kPatternRecordSize, 0);
    record[0] = 0x11;
    qm::WriteRecord(form.document().imageForTests().window(), qmtest::kEmptySlot,
                    qm::PatternRecord::FromBytes(record));
    form.onSlotChosen();
    for (PictureButton* b : {form.editButton, form.importButton, form.exportButton})
        QVERIFY(b->isEnabled());
}

void TestMainWindow::previousAndNextWrap_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("to");
    QTest::newRow("previous from P1-1") << 0 << false << 315;
    QTest::newRow("next from SP4-64") << 315 << true << 0;
    QTest::newRow("previous from SP1-2") << 61 << false << 60;
    QTest::newRow("next from G-8") << 59 << true << 60;
    QTest::newRow("previous from nothing") << -1 << false << 315;
    QTest::newRow("next from nothing") << -1 << true << 0;
}

void TestMainWindow::previousAndNextWrap() {
    QFETCH(int, from);
    QFETCH(bool, next);
    QFETCH(int, to);
    Fixture f;
    MainWindow& form = f.start();
    form.selectSlot(from);
    // Changed without a redraw: the pictures can only match it if the click redraws.
    form.paletteBox->setCurrentIndex(3);

    QTest::mouseClick(next ? form.nextSlotButton : form.previousSlotButton, Qt::LeftButton);
    QCOMPARE(form.currentSlot(), to);
    QCOMPARE(f.picturesDiffer(f.record(to), 3), QString());
    QCOMPARE(form.paletteChoice(), 3);
}

void TestMainWindow::arrowKeysRedrawLikeClick() {
    Fixture f;
    MainWindow& form = f.start();
    form.selectSlot(58);
    form.onSlotChosen();

    QTest::keyClick(form.slotList, Qt::Key_Down);
    QCOMPARE(form.currentSlot(), 59);
    QCOMPARE(f.picturesDiffer(f.record(59), OwnPalette(f.record(59))), QString());
    QTest::keyClick(form.slotList, Qt::Key_Down);
    QCOMPARE(form.currentSlot(), 60);
    QCOMPARE(f.picturesDiffer(qmtest::KnownRecord(2), OwnPalette(qmtest::KnownRecord(2))),
             QString());
    QTest::keyClick(form.slotList, Qt::Key_Up);
    QCOMPARE(form.currentSlot(), 59);
    QCOMPARE(f.picturesDiffer(f.record(59), OwnPalette(f.record(59))), QString());
}

void TestMainWindow::currentRowStaysSelected_data() {
    QTest::addColumn<bool>("click");  // Ctrl+click; otherwise Ctrl+Space
    QTest::addColumn<int>("target");
    QTest::newRow("Ctrl+click on the current row") << true << qmtest::kKnownSlot2;
    QTest::newRow("Ctrl+Space on the current row") << false << qmtest::kKnownSlot2;
    QTest::newRow("Ctrl+click on another row") << true << qmtest::kKnownSlot2 + 1;
}

void TestMainWindow::currentRowStaysSelected() {
    QFETCH(bool, click);
    QFETCH(int, target);
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();

    QListWidgetItem* item = form.slotList->item(target);
    if (click)
        QTest::mouseClick(form.slotList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          form.slotList->visualItemRect(item).center());
    else
        QTest::keyClick(form.slotList, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(form.currentSlot(), target);
    QCOMPARE(form.slotList->selectedItems(), QList<QListWidgetItem*>{item});
    QCOMPARE(f.picturesDiffer(f.record(target), OwnPalette(f.record(target))), QString());
}

void TestMainWindow::paletteChoiceRedraws_data() {
    QTest::addColumn<int>("downKeys");  // picks from the drop-down with the arrow key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("palette");  // -1: the record's own
    QTest::newRow("picked 5") << 5 << "" << 5 << 5;
    QTest::newRow("picked 16") << 16 << "" << 16 << 16;
    QTest::newRow("typed 12") << 0 << "12" << 12 << 12;
    QTest::newRow("typed default") << 3 << "default" << 0 << -1;
    // Only palettes can be chosen: typing goes as far as an item matches.
    QTest::newRow("typed 99") << 0 << "99" << 9 << 9;
    QTest::newRow("typed text matching nothing") << 2 << "pink" << 2 << 2;
}

void TestMainWindow::paletteChoiceRedraws() {
    QFETCH(int, downKeys);
    QFETCH(QString, typed);
    QFETCH(int, choice);
    QFETCH(int, palette);
    Fixture f;
    MainWindow& form = f.start();
    const Bytes record = qmtest::KnownRecord(2);
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();

    for (int i = 0; i < downKeys; ++i)
        QTest::keyClick(form.paletteBox, Qt::Key_Down);
    if (!typed.isEmpty())
        QTest::keyClicks(form.paletteBox, typed);
    QVERIFY(!form.paletteBox->isEditable());
    QCOMPARE(form.paletteChoice(), choice);
    QCOMPARE(form.currentSlot(), qmtest::kKnownSlot2);
    QCOMPARE(f.picturesDiffer(record, palette == -1 ? OwnPalette(record) : palette), QString());
}

void TestMainWindow::keysWorkFromThePaletteBox() {
    // On X11 desktops Ctrl+E and Ctrl+K are a text field's editing keys (to the end
    // of the line, delete to it): run under xcb, an editable box took them. The
    // palette box has no text field, so the window's commands answer there as
    // anywhere in the window.
    Fixture f;
    MainWindow& form = f.start();
    f.windows().patternEditor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.paletteBox->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.paletteBox);

    QWidget* seen = nullptr;
    QTimer::singleShot(0, f.windows().patternEditor, [&] {
        seen = QApplication::activeModalWidget();
        f.windows().patternEditor->reject();
    });
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(seen, static_cast<QWidget*>(f.windows().patternEditor));

    f.prompts.clear();
    f.prompts.answers.append(false);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown.first().text, QStringLiteral("Are you sure you want to save?"));
    QCOMPARE(form.paletteChoice(), 0);

    // Undo of the last change to the save.
    const Bytes before = f.record(qmtest::kKnownSlot);
    f.document->importRecord(qmtest::kKnownSlot,
                             qm::PatternRecord::FromBytes(qmtest::KnownRecord(5)));
    QVERIFY(f.record(qmtest::kKnownSlot) != before);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(f.record(qmtest::kKnownSlot), before);
    form.hide();
}

void TestMainWindow::hintsShowAtOnce() {
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const struct {
        PictureButton* button;
        const char* hint;
    } buttons[] = {{form.convertButton, "Convert"},
                   {form.editButton, "Edit"},
                   {form.lettersButton, "Letters"},
                   {form.patternInfoButton, "Pattern Info"},
                   {form.importButton, "Import"},
                   {form.exportButton, "Export"},
                   {form.screenshotButton, "Screenshot"},
                   {form.saveButton, "Save"},
                   {form.openButton, "Open"}};
    for (const auto& b : buttons) {
        QToolTip::hideText();
        const QPoint local(3, 3);
        QEnterEvent enter(local, b.button->mapTo(&form, local), b.button->mapToGlobal(local));
        QApplication::sendEvent(b.button, &enter);
        QVERIFY2(QToolTip::isVisible(), b.hint);
        QCOMPARE(QToolTip::text(), QString::fromLatin1(b.hint));
        QCOMPARE(b.button->toolTip(), QString::fromLatin1(b.hint));
    }
    for (PictureButton* button : {form.previousSlotButton, form.nextSlotButton}) {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), button->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(button, &enter);
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(button->toolTip().isEmpty());
    }
    QToolTip::hideText();
}

void TestMainWindow::creditKeys() {
    Fixture f;
    MainWindow& form = f.start();
    QVERIFY(ShowActive(form));
    f.prompts.clear();
    const KeyPresses list(form.slotList);
    const KeyPresses edit(form.paletteBox);

    // Handled: the credit, and the focused control never sees the key.
    QTest::keyClick(form.slotList, Qt::Key_C, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(f.prompts.messages().first().contains(QStringLiteral("Quiltmark")));
    QCOMPARE(list.count, 0);

    // Ctrl+C (the list's Copy) or Alt+C alone, or Ctrl+Alt with another key, give
    // no credit; the last two go on to the list.
    QTest::keyClick(form.slotList, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.slotList, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(form.slotList, Qt::Key_X, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 1);
    QCOMPARE(list.count, 2);

    // From any control of the window.
    QTest::keyClick(form.paletteBox, Qt::Key_C, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 2);
    QCOMPARE(edit.count, 0);
    QCOMPARE(form.paletteBox->currentText(), QStringLiteral("Default"));
}

void TestMainWindow::missedReleaseIsNoModifier() {
    Fixture f;
    MainWindow& form = f.start();
    QVERIFY(ShowActive(form));
    f.prompts.clear();

    // Ctrl and Alt went down in the window; their releases were never seen.
    SendKey(form.slotList, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    SendKey(form.slotList, QEvent::KeyPress, Qt::Key_Alt, kCtrlAlt);
    QTest::keyClick(form.slotList, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(form.slotList, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form.slotList, Qt::Key_C);
    QVERIFY(f.prompts.messages().isEmpty());

    // The keys as the event reports them still count.
    QTest::keyClick(form.slotList, Qt::Key_C, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 1);
}

void TestMainWindow::errorInHiddenKeysIsShown() {
    Fixture f;
    MainWindow& form = f.start();
    QVERIFY(ShowActive(form));
    f.prompts.clear();
    f.prompts.onShow = [](const ScriptedPrompts::Shown& shown) {
        if (shown.kind == ScriptedPrompts::Kind::Message)
            throw std::runtime_error("no room for the credit");
    };

    // Raised inside the shortcut's handler, it ends in the error box.
    QTest::keyClick(form.slotList, Qt::Key_C, kCtrlAlt);
    QCOMPARE(f.prompts.errors(), QStringList{"no room for the credit"});
    // And the window goes on as before.
    f.prompts.onShow = nullptr;
    QTest::keyClick(form.slotList, Qt::Key_Down);
    QCOMPARE(form.currentSlot(), 1);
}

void TestMainWindow::scribbleGoesAtNextPaint() {
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    QCOMPARE(BackgroundDifferences(form, OnScreen(form)), 0);
    const QImage sectionBefore = OnScreen(form).copy(8, 8, 64, 64);

    QTest::keyClick(form.slotList, Qt::Key_P, kCtrlAlt);
    QVERIFY(f.prompts.shown.size() == 1);  // the open dialog only
    const QImage drawn = OnScreen(form);
    // 81 lines and texts over the background and over the controls.
    QVERIFY(BackgroundDifferences(form, drawn) > 100);
    QVERIFY(drawn.copy(8, 8, 64, 64) != sectionBefore);
    const QColor pen = form.penColour();
    QVERIFY(pen.rgb() != qRgb(255, 255, 255));

    // The next paint shows the window as before, frames in the last pen colour.
    form.repaint();
    const QImage after = OnScreen(form);
    QCOMPARE(BackgroundDifferences(form, after), 0);
    QCOMPARE(after.copy(8, 8, 64, 64), sectionBefore);
    QCOMPARE(after.pixelColor(7, 7).rgb(), pen.rgb());
    QCOMPARE(after.pixelColor(152, 152).rgb(), pen.rgb());
}

void TestMainWindow::scribbleNotBeforeWindowShows() {
    Fixture f;
    MainWindow& form = f.start();
    // Not shown yet, as while the start-up dialogs are open: the key goes on.
    const KeyPresses list(form.slotList);
    QTest::keyClick(form.slotList, Qt::Key_P, kCtrlAlt);
    QCOMPARE(list.count, 1);
    QCOMPARE(form.penColour(), QColor(Qt::black));

    // Nothing turns up when the window first paints.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(BackgroundDifferences(form, OnScreen(form)), 0);
}

void TestMainWindow::bothCombinationsCreditFirst() {
    Fixture f;
    MainWindow& form = f.start();
    QVERIFY(ShowActive(form));
    form.repaint();
    f.prompts.clear();

    // Ctrl, Alt, C and P go down in turn and stay down: C brings the credit, and
    // no drawing with it.
    QTest::keyPress(form.slotList, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(form.slotList, Qt::Key_Alt, kCtrlAlt);
    QVERIFY(f.prompts.messages().isEmpty());
    int drawnAtCredit = -1;
    f.prompts.onShow = [&](const ScriptedPrompts::Shown&) {
        drawnAtCredit = BackgroundDifferences(form, OnScreen(form));
    };
    QTest::keyPress(form.slotList, Qt::Key_C, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 1);
    QCOMPARE(drawnAtCredit, 0);
    QCOMPARE(BackgroundDifferences(form, OnScreen(form)), 0);

    // With C still held, P draws, after the credit: no second one.
    QTest::keyPress(form.slotList, Qt::Key_P, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 1);
    QVERIFY(BackgroundDifferences(form, OnScreen(form)) > 100);
    QTest::keyRelease(form.slotList, Qt::Key_P, kCtrlAlt);
    QTest::keyRelease(form.slotList, Qt::Key_C, kCtrlAlt);

    // Released keys count no more.
    QTest::keyClick(form.slotList, Qt::Key_X, kCtrlAlt);
    QCOMPARE(f.prompts.messages().size(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
