// The open save shared by the windows: every operation announces exactly what it
// changed, the modified state follows every kind of change, and the windows that
// show a slot follow a change made in another window.

#include <QSignalSpy>
#include <QtTest>

#include "letterfixture.h"
#include "patterns/patfile.h"
#include "save/errors.h"
#include "widgets/cellgrid.h"
#include "windows/garmentpreview.h"
#include "windows/patterneditor.h"

using namespace uitest;
using qmtest::kKnownSlot2;

namespace {

// What the document announced while one operation ran.
struct Announced {
    explicit Announced(SaveDocument& document)
        : records(&document, &SaveDocument::recordChanged),
          letters(&document, &SaveDocument::letterChanged),
          modified(&document, &SaveDocument::modifiedChanged),
          files(&document, &SaveDocument::fileChanged) {}

    QList<int> recordSlots() const {
        QList<int> changed;
        for (const QList<QVariant>& call : records)
            changed.append(call.at(0).toInt());
        return changed;
    }
    QList<int> letterIndexes() const {
        QList<int> indexes;
        for (const QList<QVariant>& call : letters)
            indexes.append(call.at(0).toInt());
        return indexes;
    }
    QList<bool> modifiedStates() const {
        QList<bool> states;
        for (const QList<QVariant>& call : modified)
            states.append(call.at(0).toBool());
        return states;
    }

    QSignalSpy records;
    QSignalSpy letters;
    QSignalSpy modified;
    QSignalSpy files;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

qm::PatternRecord Record(const Bytes& bytes) {
    return qm::PatternRecord::FromBytes(bytes);
}

}  // namespace

class TestSaveDocument : public QObject {
    Q_OBJECT
  private slots:
    void operationsAnnounceWhatChanged_data();
    void operationsAnnounceWhatChanged();
    void undoneChangeCountsAsNone();
    void failedOperationAnnouncesNothing();
    void viewsFollowAnEditInAnotherWindow();
    void titleFollowsTheDocument();
};

void TestSaveDocument::operationsAnnounceWhatChanged_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("changedSlots");
    QTest::addColumn<QList<int>>("changedLetters");
    QTest::newRow("import a pattern file") << "pattern file" << QList<int>{200} << QList<int>{};
    QTest::newRow("import a picture's record") << "record" << QList<int>{17} << QList<int>{};
    QTest::newRow("store an edited record") << "store" << QList<int>{315} << QList<int>{};
    QTest::newRow("store names") << "names" << QList<int>{kKnownSlot2} << QList<int>{};
    QTest::newRow("store a letter") << "letter" << QList<int>{} << QList<int>{39};
}

void TestSaveDocument::operationsAnnounceWhatChanged() {
    QFETCH(QString, operation);
    QFETCH(QList<int>, changedSlots);
    QFETCH(QList<int>, changedLetters);
    Fixture f;
    f.start();
    SaveDocument& document = *f.document;
    QVERIFY(!document.isModified());
    const fs::path pat = f.user / "known.pat";
    qmtest::WriteFile(pat, qmtest::KnownRecord(3));

    Announced announced(document);
    if (operation == "pattern file")
        document.importPatternFile(200, Q(pat));
    else if (operation == "record")
        document.importRecord(17, Record(qmtest::KnownRecord(3)));
    else if (operation == "store")
        document.storeRecord(315, Record(qmtest::KnownRecord(3)));
    else if (operation == "names")
        document.storePatternTexts(
            kKnownSlot2, {{qm::kPatternNameField, u"Quilt"}, {qm::kCreatorTownField, u"Elm"}});
    else if (operation == "letter")
        document.storeLetter(39, Letter(u"Dear", u"Ann", u"4", u"12", u"Hello", u"Bye"));

    QCOMPARE(announced.recordSlots(), changedSlots);
    QCOMPARE(announced.letterIndexes(), changedLetters);
    QCOMPARE(announced.modifiedStates(), QList<bool>{true});
    QCOMPARE(announced.files.count(), 0);
    QVERIFY(document.isModified());

    // Save makes it the unchanged state again, and says so.
    Announced saved(document);
    f.prompts.answers = {true};
    f.form->onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QCOMPARE(saved.modifiedStates(), QList<bool>{false});
    QCOMPARE(saved.files.count(), 1);
    QVERIFY(saved.recordSlots().isEmpty());
    QVERIFY(!document.isModified());
}

void TestSaveDocument::undoneChangeCountsAsNone() {
    Fixture f;
    f.start();
    SaveDocument& document = *f.document;
    const qm::PatternRecord before = document.record(kKnownSlot2);

    Announced announced(document);
    document.importRecord(kKnownSlot2, Record(qmtest::KnownRecord(5)));
    QVERIFY(document.isModified());
    // The same bytes back: nothing differs from the save as opened.
    document.importRecord(kKnownSlot2, before);
    QVERIFY(!document.isModified());
    QCOMPARE(announced.recordSlots(), (QList<int>{kKnownSlot2, kKnownSlot2}));
    QCOMPARE(announced.modifiedStates(), (QList<bool>{true, false}));
    // Nothing to lose: closing asks nothing.
    QVERIFY(f.form->close());
}

void TestSaveDocument::failedOperationAnnouncesNothing() {
    Fixture f;
    f.start();
    SaveDocument& document = *f.document;
    const qm::PatternRecord before = document.record(kKnownSlot2);
    const fs::path shortFile = f.user / "short.pat";
    qmtest::WriteFile(shortFile, Bytes(100, 0x11));

    Announced announced(document);
    QVERIFY_THROWS_EXCEPTION(qm::Error, document.importPatternFile(kKnownSlot2, Q(shortFile)));
    QVERIFY(announced.records.isEmpty());
    QVERIFY(announced.modified.isEmpty());
    QVERIFY(document.record(kKnownSlot2).bytes == before.bytes);
    QVERIFY(!document.isModified());
}

// The main window's pictures and the garment pop-up show the same slot; the
// pattern editor changes it. Both follow without being told by the editor.
void TestSaveDocument::viewsFollowAnEditInAnotherWindow() {
    Fixture f;
    MainWindow& form = f.start();
    form.selectSlot(kKnownSlot2);
    auto* popup = new GarmentPreview(*f.document, *f.selection, form);
    form.garmentPreview = popup;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.onSectionEntered(0);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QImage popupBefore = popup->composition();

    auto* editor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    form.patternEditor = editor;
    editor->show();
    // The area around the first cell in another colour, then Update.
    const int colour = editor->editedRecord().Pixel(0, 0, 0) % 15 + 1;
    editor->onPaletteCellSelected(0, colour - 1);
    editor->onPixelCellFilled(0, 0);
    const Bytes edited(editor->editedRecord().bytes.begin(), editor->editedRecord().bytes.end());
    QCoreApplication::processEvents();
    PaintCounter popupPaints(popup);
    PaintCounter sectionPaints(form.sectionPictures[0]);
    editor->onUpdateClicked();
    QVERIFY(!editor->isVisible());
    QTRY_VERIFY(popupPaints.paints > 0);
    QTRY_VERIFY(sectionPaints.paints > 0);

    QCOMPARE(f.record(kKnownSlot2), edited);
    QCOMPARE(f.picturesDiffer(edited, OwnPalette(edited)), QString());
    const QImage popupAfter = popup->composition();
    QVERIFY(popupAfter != popupBefore);
    QCOMPARE(popupAfter.copy(24, 90, 64, 64).convertToFormat(QImage::Format_RGB32),
             ExpectedSection(edited, 0, OwnPalette(edited)));
}

// "<file>[*] — Quiltmark", the mark shown while there are unsaved changes.
void TestSaveDocument::titleFollowsTheDocument() {
    Fixture f;
    f.beforeLoad = [](const StartupContext&) { return false; };
    MainWindow& empty = f.start(std::nullopt);
    QCOMPARE(empty.windowTitle(), QStringLiteral("Quiltmark"));
    f.prompts.openFiles.clear();

    f.beforeLoad = {};
    MainWindow& form = f.start();
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QVERIFY(!form.isWindowModified());

    f.document->importRecord(kKnownSlot2, Record(qmtest::KnownRecord(4)));
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QVERIFY(form.isWindowModified());

    f.prompts.answers = {true};
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QVERIFY(!form.isWindowModified());
}

QTEST_MAIN(TestSaveDocument)
#include "tst_savedocument.moc"
