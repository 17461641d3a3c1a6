// What screen readers and the keyboard find in the windows: every control with a
// role and a name, the picture buttons as push buttons reached with Tab and
// pressed with Space or Enter, the section pictures named after what they show,
// and the pattern editor's grid telling its cursor cell.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "formfixture.h"
#include "pictureio/picturefile.h"
#include "widgets/cellgrid.h"
#include "windows/converterwindow.h"
#include "windows/garmentpreview.h"
#include "windows/importpicturedialog.h"
#include "windows/lettereditor.h"
#include "windows/patterneditor.h"
#include "windows/patternnameeditor.h"
#include "windows/screenshotcomposer.h"

using namespace uitest;

namespace {

// Roles a user acts on; anything that takes the focus counts too.
bool Interactive(QAccessibleInterface* object) {
    // A listed role counts even if the object cannot take the focus, so a picture with the role
    // Graphic needs a name in any case. Other roles count only when focusable.
    switch (object->role()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::Canvas:
        case QAccessible::Graphic:
        case QAccessible::Link:
            return true;
        default:
            return object->state().focusable;
    }
}

QString Describe(QAccessibleInterface* object) {
    // An accessible object need not stand for a QObject (the items of a list view do not), so this
    // can be null.
    const QObject* o = object->object();
    // The accessible name goes in last, so a percent sign in it is not taken for a place marker.
    return QStringLiteral("%1 (%2, role 0x%3, name \"%4\")")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("?"),
             o ? o->objectName() : QString())
        .arg(static_cast<int>(object->role()), 0, 16)
        .arg(object->text(QAccessible::Name));
}

// Every interactive object below `object` (itself included) that lacks a role
// (a nameless "client" or "filler") or a name.
void FindUnnamed(QAccessibleInterface* object, QStringList& found, int depth = 0) {
    // QVERIFY fails the test but returns only from this call, so the callers further up go on with
    // their other children. The limit ends the walk if the tree ever loops back on itself.
    QVERIFY(depth < 30);
    // Client is what Qt reports for a plain widget that sets no role of its own, so it counts as
    // none.
    const bool noRole =
        object->role() == QAccessible::NoRole || object->role() == QAccessible::Client;
    const bool noName = object->text(QAccessible::Name).trimmed().isEmpty();
    // A client area that only holds other objects is a container, and the
    // toolkit's own parts of its widgets (a text field's viewport) are not
    // controls of their own.
    const QObject* o = object->object();
    // This exempts an object only from the second test below. A plain container with children, no
    // name and no focus passes; the same widget without children is reported, and so is a
    // container that takes the focus, because it then counts as a control.
    const bool part = (object->role() == QAccessible::Client && object->childCount() > 0) ||
                      (o && o->objectName().startsWith(QLatin1String("qt_")));
    // A control needs both; anything else with neither is an unnamed filler.
    if ((Interactive(object) && (noRole || noName)) || (!part && noRole && noName))
        found.append(Describe(object));
    for (int i = 0; i < object->childCount(); ++i)
        if (QAccessibleInterface* child = object->child(i))
            FindUnnamed(child, found, depth + 1);
}

// Qt keeps and owns the interface, so callers must not delete it. The result is null when there is
// none for the object.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The window of `kind` over the fixture's open save; the main window owns it.
QWidget* MakeWindow(const QString& kind, Fixture& f) {
    // Needs f.start() first, since the form is empty until then. For "main" the result is the
    // fixture's own window, so a caller must not delete what it gets.
    MainWindow& main = *f.form;
    if (kind == QLatin1String("main"))
        return &main;
    if (kind == QLatin1String("pattern editor"))
        return new PatternEditor(*f.document, *f.selection, f.prompts, &main);
    if (kind == QLatin1String("pattern name editor"))
        return new PatternNameEditor(*f.document, f.prompts, &main);
    if (kind == QLatin1String("letter editor"))
        return new LetterEditor(*f.document, f.prompts, &main);
    if (kind == QLatin1String("converter"))
        return new ConverterWindow(f.prompts, &main);
    if (kind == QLatin1String("import picture")) {
        QImage image(32, 32, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled before it is used.
        image.fill(Qt::red);
        return new ImportPictureDialog(qmpic::PreparePicture(image, QStringLiteral("red.png")),
                                       f.document->record(0), QStringLiteral("red.png"), &main);
    }
    if (kind == QLatin1String("garment preview"))
        return new GarmentPreview(*f.document, *f.selection, main);
    if (kind == QLatin1String("screenshot composer"))
        return new ScreenshotComposer(*f.document, *f.selection, f.prompts, Q(f.program), main);
    // A kind that matches no branch ends here, and the test's check on the window then fails. A
    // new row in the data table needs a branch above with the same spelling.
    return nullptr;
}

}  // namespace

// Each test builds its own Fixture, with its own folder, save and main window, so the tests can
// run singly and in any order. The functions ending in _data fill the table for the test of the
// same name, which runs once per row.
class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    void everyControlHasRoleAndName_data();
    void everyControlHasRoleAndName();
    void pictureButtonsAreButtons();
    void tabGoesThroughTheMainWindow();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void disabledButtonIgnoresKeysAndPress();
    void sectionPicturesTellWhatTheyShow();
    void pixelGridTellsItsCursorCell();
};

void TestAccessibility::everyControlHasRoleAndName_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");  // the window's own
    QTest::newRow("main") << "main" << kOpenSaveTitle;
    QTest::newRow("pattern editor") << "pattern editor"
                                    << "Pattern Editor";
    QTest::newRow("pattern name editor") << "pattern name editor"
                                         << "Pattern Name Editor";
    QTest::newRow("letter editor") << "letter editor"
                                   << "Letter Editor";
    QTest::newRow("converter") << "converter"
                               << "ACS to PAT Converter";
    QTest::newRow("import picture") << "import picture"
                                    << "Import Picture";
    QTest::newRow("garment preview") << "garment preview"
                                     << "Garment preview";
    QTest::newRow("screenshot composer") << "screenshot composer"
                                         << "Screenshot composer";
}

void TestAccessibility::everyControlHasRoleAndName() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    Fixture f;
    f.start();
    QWidget* window = MakeWindow(kind, f);
    QVERIFY(window);
    QAccessibleInterface* root = Accessible(window);
    QVERIFY(root);
    QVERIFY2(root->role() == QAccessible::Window || root->role() == QAccessible::Dialog ||
                 root->role() == QAccessible::ToolTip,
             qPrintable(Describe(root)));
    // The title holds "[*]" as the place of the unsaved-changes mark. Taking it out on both sides
    // makes the check independent of whether the accessible name keeps it.
    QCOMPARE(root->text(QAccessible::Name).remove(QStringLiteral("[*]")),
             QString(name).remove(QStringLiteral("[*]")));
    QStringList unnamed;
    // The walk gathers everything it finds before the check, so one failed run names all the
    // controls to mend in that window.
    FindUnnamed(root, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("\n"))));
    // The pop-ups never take the focus from the window the user works in.
    if (kind == QLatin1String("garment preview") || kind == QLatin1String("screenshot composer")) {
        // Three separate things: the flag keeps the window system from activating the window, the
        // policy keeps Qt from giving it the focus, and the accessible state must tell the same.
        QVERIFY(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QCOMPARE(window->focusPolicy(), Qt::NoFocus);
        QVERIFY(!root->state().focusable);
    }
}

void TestAccessibility::pictureButtonsAreButtons() {
    Fixture f;
    f.start(std::nullopt);  // no save: the commands that need one are disabled
    MainWindow& form = *f.form;
    const struct {
        PictureButton* button;
        const char* name;
        const char* shortcut;
    } buttons[] = {{form.saveButton, "Save", "Ctrl+S"},
                   {form.openButton, "Open", "Ctrl+O"},
                   {form.importButton, "Import", "Ctrl+I"},
                   {form.exportButton, "Export", "Ctrl+Shift+E"},
                   {form.editButton, "Edit", "Ctrl+E"},
                   {form.lettersButton, "Letters", "Ctrl+L"},
                   {form.patternInfoButton, "Pattern Info", "Ctrl+N"},
                   {form.convertButton, "Convert", "Ctrl+K"},
                   {form.screenshotButton, "Screenshot", nullptr},
                   {form.previousSlotButton, "Previous slot", nullptr},
                   {form.nextSlotButton, "Next slot", nullptr}};
    for (const auto& b : buttons) {
        QAccessibleInterface* a = Accessible(b.button);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(b.name));
        // Key names are compared in the platform's own notation, which on macOS uses symbols in
        // place of "Ctrl+S". A button without a shortcut must have an empty description and no key
        // bindings.
        const QString keys =
            b.shortcut
                ? QKeySequence(QString::fromLatin1(b.shortcut)).toString(QKeySequence::NativeText)
                : QString();
        QCOMPARE(a->text(QAccessible::Description),
                 keys.isEmpty() ? QString() : QStringLiteral("Shortcut: ") + keys);
        QAccessibleActionInterface* actions = a->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 keys.isEmpty() ? QStringList() : QStringList{keys});
        // Compared with the button itself, so the table needs no column for it. The checks on Save
        // and Open after the loop make sure that both states really occur.
        QCOMPARE(a->state().disabled, !b.button->isEnabled());
        // Holds for the disabled buttons too.
        QVERIFY(a->state().focusable);
    }
    // Without a save the disabled state is told; the hints have not been shown yet.
    QVERIFY(Accessible(form.saveButton)->state().disabled);
    QVERIFY(!Accessible(form.openButton)->state().disabled);
    // The tool tips are still empty although the descriptions above already gave the shortcuts, so
    // the descriptions cannot depend on the tool tips.
    QVERIFY(form.saveButton->toolTip().isEmpty());
    QVERIFY(form.previousSlotButton->toolTip().isEmpty());
}

void TestAccessibility::tabGoesThroughTheMainWindow() {
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    // Qt gives a widget the keyboard focus only in the active window, so the focus checks below
    // have to wait for the activation.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.slotList);

    // Starts after the slot list, which has the focus at first, and ends with it: thirteen Tabs go
    // once round the window and show that no control traps the focus.
    const QList<QWidget*> order = {
        form.paletteBox,   form.screenshotButton,   form.importButton,
        form.exportButton, form.previousSlotButton, form.saveButton,
        form.openButton,   form.nextSlotButton,     form.convertButton,
        form.editButton,   form.lettersButton,      form.patternInfoButton,
        form.slotList};
    auto focused = [] { return QApplication::focusWidget(); };
    for (QWidget* next : order) {
        // The key goes to whichever widget has the focus now, so the first wrong step stops the
        // test with the widget it reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focused(), form.patternInfoButton);

    // A click runs the command but leaves the focus where it was.
    form.slotList->setFocus();
    QTest::mouseClick(form.nextSlotButton, Qt::LeftButton);
    QCOMPARE(form.currentSlot(), 1);
    QCOMPARE(focused(), form.slotList);
}

void TestAccessibility::keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Serves both as the expected number of clicks and as the slot reached, because the program
    // starts on slot 0 and the button moves one slot on.
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // Enter is the key on the number pad and arrives with the keypad modifier. That modifier must
    // not stop the press, whereas Ctrl in the next row must.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
}

void TestAccessibility::keysPressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.nextSlotButton->setFocus(Qt::TabFocusReason);
    QVERIFY(form.nextSlotButton->hasFocus());
    QSignalSpy spy(form.nextSlotButton, &PictureButton::clicked);
    QTest::keyClick(form.nextSlotButton, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(spy.count(), clicks);
    // The command itself ran: the next slot is selected and drawn.
    QCOMPARE(form.currentSlot(), clicks);
    // After a press this is slot 1, which is all zero: OwnPalette gives 0 + 1 = 1, and each pixel
    // value 0 is looked up as colour index -1. Without a press it is still the known record of
    // slot 0.
    QCOMPARE(f.picturesDiffer(f.record(clicks), OwnPalette(f.record(clicks))), QString());
    // An import key on its focused button opens the file dialog, as a click does.
    if (clicks) {
        form.importButton->setFocus(Qt::TabFocusReason);
        // The press above ended on slot 1, which is empty and disables Import, so the selection
        // goes back to a slot with a pattern before the key is sent.
        form.selectSlot(0);
        f.prompts.clear();
        // Cancels the file dialog, so nothing is imported. Without a scripted answer the fixture
        // would fail the test for an unexpected prompt.
        f.prompts.openFiles.append(std::nullopt);
        QTest::keyClick(form.importButton, static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(f.prompts.shown.size(), 1);
        QCOMPARE(f.prompts.shown[0].text, QStringLiteral("Open Pattern File"));
    }
}

void TestAccessibility::disabledButtonIgnoresKeysAndPress() {
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Import must really hold the focus first, or the check that it loses the focus would pass
    // without proving anything.
    form.importButton->setFocus(Qt::TabFocusReason);
    QVERIFY(form.importButton->hasFocus());
    // An empty slot disables Import; the focus leaves it.
    form.selectSlot(qmtest::kEmptySlot);
    QVERIFY(!form.importButton->isEnabled());
    QVERIFY(!form.importButton->hasFocus());
    // This one spy counts through the rest of the test: 0 while the button is disabled, 1 after
    // the press on the enabled button, and still 1 at the end.
    QSignalSpy spy(form.importButton, &PictureButton::clicked);
    f.prompts.clear();
    for (const int key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(form.importButton, static_cast<Qt::Key>(key));
    Accessible(form.importButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    form.importButton->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(f.prompts.shown.isEmpty());
    QVERIFY(Accessible(form.importButton)->state().disabled);

    // Enabled again, the press action runs the command: it answers at once, and the
    // command (here its file dialog) runs after, from the event loop.
    form.selectSlot(0);
    f.prompts.openFiles.append(std::nullopt);
    Accessible(form.importButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // No events have been handled since the press, so a press that ran the command directly would
    // already show as 1 here.
    QCOMPARE(spy.count(), 0);
    QVERIFY(f.prompts.shown.isEmpty());
    // Handles events until the queued press has run. The count is read between events, so the
    // click is over by then and its dialog can be checked without waiting.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(f.prompts.shown.size(), 1);

    // A press still waiting when the button is disabled does nothing.
    Accessible(form.importButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Must follow the press with no event handling in between, or the press would run while the
    // button is still enabled.
    form.selectSlot(qmtest::kEmptySlot);
    // Gives the queued press its chance to run; without this the count would be 1 simply because
    // nothing had been handled yet.
    QTest::qWait(10);
    QCOMPARE(spy.count(), 1);
}

void TestAccessibility::sectionPicturesTellWhatTheyShow() {
    Fixture f;
    MainWindow& form = f.start();
    // Asks for the names anew at each call, so each comparison sees what the pictures tell at that
    // moment.
    auto names = [&form] {
        QStringList list;
        for (SectionPicture* picture : form.sectionPictures) {
            QAccessibleInterface* a = Accessible(picture);
            // QVERIFY cannot be used in a lambda that returns a value. The extra entry makes the
            // list differ from the expected one instead, and the failure then shows the reason.
            if (a->role() != QAccessible::Graphic)
                list.append(QStringLiteral("not an image"));
            list.append(a->text(QAccessible::Name));
        }
        return list;
    };
    QCOMPARE(names(), QStringList({"Section 1 of P1-1: Name1", "Section 2 of P1-1: Name1",
                                   "Section 3 of P1-1: Name1", "Section 4 of P1-1: Name1"}));
    form.selectSlot(qmtest::kEmptySlot);
    QCOMPARE(names(), QStringList({"Section 1 of P1-2: empty", "Section 2 of P1-2: empty",
                                   "Section 3 of P1-2: empty", "Section 4 of P1-2: empty"}));
    // A new name given elsewhere shows at once.
    form.selectSlot(qmtest::kKnownSlot2);
    // The change goes straight to the document and no slot is selected afterwards, so the new name
    // appears only if the pictures follow the document.
    f.document->storePatternTexts(qmtest::kKnownSlot2, {{qm::kPatternNameField, u"Kimono"}});
    QCOMPARE(names().first(), QStringLiteral("Section 1 of SP1-1: Kimono"));

    // Without a save nothing is shown, and the names say so.
    Fixture none;
    // A second program in its own folder, started with the open dialog cancelled. Index 2 is read
    // out as section 3, and no slot is named because there is no save.
    MainWindow& empty = none.start(std::nullopt);
    QCOMPARE(Accessible(empty.sectionPictures[2])->text(QAccessible::Name),
             QStringLiteral("Section 3: empty"));
}

void TestAccessibility::pixelGridTellsItsCursorCell() {
    Fixture f;
    MainWindow& form = f.start();
    // Declared after the fixture and so destroyed before it. It thereby leaves its parent's list
    // of children in time, and the main window does not delete it a second time.
    PatternEditor editor(*f.document, *f.selection, f.prompts, &form);
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.pixelGrid->setFocus();
    const int palette = editor.displayPalette();
    // Pixel values are one above the palette's index: value 5 looks up index 4. The colour is
    // padded to six hex digits, so 0x00FF00 reads "#00ff00".
    auto colour = [palette](int value) {
        return QStringLiteral("colour %1 (#%2)")
            .arg(value)
            .arg(qm::PaletteColour(value - 1, palette), 6, 16, QLatin1Char('0'));
    };
    QAccessibleInterface* grid = Accessible(editor.pixelGrid);
    QCOMPARE(grid->role(), QAccessible::Canvas);
    // The cell right of the cursor, read before anything is painted; the name counts from 1, so
    // this is column 2, row 1.
    const int before = editor.editedRecord().Pixel(0, 1, 0);
    QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Pixel grid: column 1, row 1: ") +
                                                colour(editor.editedRecord().Pixel(0, 0, 0)));

    // Choosing colour 5 from the keyboard: the palette column says so.
    editor.paletteColumn->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(editor.paletteColumn, Qt::Key_Down);
    QCOMPARE(editor.currentColour(), 5);
    QCOMPARE(Accessible(editor.paletteColumn)->text(QAccessible::Name),
             QStringLiteral("Palette: ") + colour(5));

    // The arrow key moves the cursor, Space paints there, and the name tells the cell.
    editor.pixelGrid->setFocus();
    QTest::keyClick(editor.pixelGrid, Qt::Key_Right);
    QCOMPARE(editor.pixelGrid->currentCell(), QPoint(1, 0));
    // Moving alone must not paint: the colour chosen is already 5, but the cell keeps its old
    // value until Space is pressed.
    QCOMPARE(editor.editedRecord().Pixel(0, 1, 0), before);
    QCOMPARE(grid->text(QAccessible::Name),
             QStringLiteral("Pixel grid: column 2, row 1: ") + colour(before));
    QTest::keyClick(editor.pixelGrid, Qt::Key_Space);
    QCOMPARE(editor.editedRecord().Pixel(0, 1, 0), 5);
    // Had the cell held 5 from the start, the check above would pass even if Space painted
    // nothing.
    QVERIFY(before != 5);
    QCOMPARE(grid->text(QAccessible::Name),
             QStringLiteral("Pixel grid: column 2, row 1: ") + colour(5));
    editor.hide();
}

// Makes a main function that creates the application object and runs the tests. The moc include
// after it is needed because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
