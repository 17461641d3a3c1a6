// The open save shared by the windows: every operation announces exactly what it
// changed, the modified state follows every kind of change, and the windows that
// show a slot follow a change made in another window.

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "app/designarranger.h"
#include "letterfixture.h"
#include "patterns/patfile.h"
#include "pictures/picture.h"
#include "pictures/png.h"
#include "save/accfcrc.h"
#include "save/errors.h"
#include "widgets/cellgrid.h"
#include "windows/designswindow.h"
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

// Every byte of the save being worked on: the in-memory window and the working copy.
struct SaveBytes {
    Bytes window;
    Bytes copy;
    bool operator==(const SaveBytes&) const = default;
};

SaveBytes BytesOf(Fixture& f) {
    const auto window = f.document->image().window().all();
    return {Bytes(window.begin(), window.end()), qmtest::ReadFile(f.workingCopy())};
}

// A stretch of the save a change may write, by file offset.
struct Stretch {
    bool inCopy;
    std::size_t offset;
    std::size_t length;
};

// Empty when `after` differs from `before` somewhere inside `allowed` and nowhere
// else; otherwise what is wrong.
QString ChangedOnlyIn(const SaveBytes& before, const SaveBytes& after,
                      const std::vector<Stretch>& allowed) {
    bool changedInside = false;
    for (bool inCopy : {false, true}) {
        const Bytes& b = inCopy ? before.copy : before.window;
        const Bytes& a = inCopy ? after.copy : after.window;
        const std::size_t base = inCopy ? 0 : qm::kWindowStart;
        if (a.size() != b.size())
            return QStringLiteral("size changed");
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i])
                continue;
            const std::size_t offset = base + i;
            const bool inside = std::any_of(allowed.begin(), allowed.end(), [&](const Stretch& s) {
                return s.inCopy == inCopy && offset >= s.offset && offset < s.offset + s.length;
            });
            if (!inside)
                return QStringLiteral("%1 changed at 0x%2")
                    .arg(inCopy ? "working copy" : "window")
                    .arg(offset, 0, 16);
            changedInside = true;
        }
    }
    return changedInside ? QString() : QStringLiteral("nothing changed");
}

// SP1-2 (61) and SP1-3 (62) empty, for a drop of two files.
Bytes SaveWithRoom() {
    Bytes save = qmtest::MakeSyntheticSave();
    qmtest::PutRecord(save, 61, Bytes(qm::kPatternRecordSize, 0));
    qmtest::PutRecord(save, 62, Bytes(qm::kPatternRecordSize, 0));
    qmtest::FixChecksums(save);
    return save;
}

}  // namespace

class TestSaveDocument : public QObject {
    Q_OBJECT
  private slots:
    void operationsAnnounceWhatChanged_data();
    void operationsAnnounceWhatChanged();
    void everyChangeIsOneStep_data();
    void everyChangeIsOneStep();
    void stepsOfTwoWindowsUndoInTurn();
    void saveKeepsTheSteps();
    void saveIsNoPatternFile_data();
    void saveIsNoPatternFile();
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
    f.windows().garmentPreview = popup;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.onSectionEntered(0);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QImage popupBefore = popup->composition();

    auto* editor = new PatternEditor(*f.document, *f.selection, f.prompts, &form);
    f.windows().patternEditor = editor;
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

void TestSaveDocument::everyChangeIsOneStep_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("stepName");
    QTest::addColumn<QList<int>>("touchedSlots");
    QTest::addColumn<QList<int>>("touchedLetters");
    QTest::addColumn<bool>("writesWorkingCopy");
    const QList<int> none;
    QTest::newRow("import a pattern file")
        << "pattern file"
        << "Import into SP4-64" << QList<int>{315} << none << false;
    QTest::newRow("import a picture") << "picture"
                                      << "Import into SP1-1" << QList<int>{60} << none << false;
    QTest::newRow("picture dropped on the main window")
        << "picture drop"
        << "Import into SP1-1" << QList<int>{60} << none << false;
    QTest::newRow("pattern editor's Update") << "update"
                                             << "Edit SP4-64" << QList<int>{315} << none << true;
    QTest::newRow("names, one Apply") << "names"
                                      << "Rename SP1-1" << QList<int>{60} << none << false;
    QTest::newRow("letter, one Apply") << "letter"
                                       << "Edit letter P4-10" << none << QList<int>{39} << true;
    QTest::newRow("swap") << "swap"
                          << "Swap P1-1 and SP1-1" << QList<int>{0, 60} << none << false;
    QTest::newRow("copy") << "copy"
                          << "Copy SP1-1 onto P1-2" << QList<int>{1} << none << false;
    QTest::newRow("paste") << "paste"
                           << "Paste into P1-2" << QList<int>{1} << none << false;
    QTest::newRow("drop of two files") << "drop"
                                       << "Drop onto SP1-2" << QList<int>{61, 62} << none << false;
}

// Do: the bytes it should change changed and no others; undo: every byte back;
// redo: every byte as after. Each announces what it touched and the unsaved mark.
void TestSaveDocument::everyChangeIsOneStep() {
    QFETCH(QString, operation);
    QFETCH(QString, stepName);
    QFETCH(QList<int>, touchedSlots);
    QFETCH(QList<int>, touchedLetters);
    QFETCH(bool, writesWorkingCopy);
    Fixture f(SaveWithRoom());
    MainWindow& form = f.start();
    SaveDocument& document = *f.document;
    DesignArranger arranger(document, f.prompts);
    const fs::path pat = f.user / "known.pat";
    qmtest::WriteFile(pat, qmtest::KnownRecord(3));
    const fs::path pat2 = f.user / "known2.pat";
    qmtest::WriteFile(pat2, qmtest::KnownRecord(4));
    const fs::path png = f.user / "picture.png";
    const Bytes pictured = qmtest::KnownRecord(5);
    qmtest::WriteFile(
        png, qm::EncodePng(qm::RenderPatternPicture(pictured, OwnPalette(pictured), 1, false)));
    f.runDialog = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
    const SaveBytes before = BytesOf(f);
    QCOMPARE(document.undoStack().count(), 0);

    Announced done(document);
    if (operation == "pattern file") {
        document.importPatternFile(315, Q(pat));
    } else if (operation == "picture") {
        document.importRecord(60, Record(qmtest::KnownRecord(3)));
    } else if (operation == "picture drop") {
        form.selectSlot(60);
        form.importPictureFile(Q(png));
    } else if (operation == "update") {
        document.storeRecord(315, Record(qmtest::KnownRecord(3)));
    } else if (operation == "names") {
        document.storePatternTexts(
            60, {{qm::kPatternNameField, u"Quilt"}, {qm::kCreatorTownField, u"Elm"}});
    } else if (operation == "letter") {
        document.storeLetter(39, Letter(u"Dear", u"Ann", u"4", u"12", u"Hello", u"Bye"));
    } else if (operation == "swap") {
        arranger.swap(0, 60);
    } else if (operation == "copy") {
        QVERIFY(arranger.copyOnto(nullptr, 60, 1));
    } else if (operation == "paste") {
        QVERIFY(arranger.paste(nullptr, 1, Record(qmtest::KnownRecord(7))));
    } else if (operation == "drop") {
        arranger.dropFiles(nullptr, 61, {Q(pat), Q(pat2)});
        QCOMPARE(f.prompts.messages().size(), 1);  // which file went where
        f.prompts.clear();
    }
    QVERIFY(f.prompts.errors().isEmpty());
    const SaveBytes after = BytesOf(f);

    std::vector<Stretch> allowed;
    for (int slot : touchedSlots) {
        allowed.push_back({false, qm::PatternOffset(slot), qm::kPatternRecordSize});
        if (writesWorkingCopy)
            allowed.push_back({true, qm::PatternOffset(slot), qm::kPatternRecordSize});
    }
    for (int letter : touchedLetters) {
        const std::size_t offset = qm::LetterSlotTable[letter].offset;
        allowed.push_back({false, offset, qm::kLetterRecordSize});
        allowed.push_back({true, offset, qm::kLetterRecordSize});
        for (int player = 0; player < 4; ++player)
            allowed.push_back({true, qm::kChecksumRegions[player].field, 4});
    }
    QCOMPARE(ChangedOnlyIn(before, after, allowed), QString());
    QCOMPARE(document.undoStack().count(), 1);
    QCOMPARE(document.undoStack().undoText(), stepName);
    QCOMPARE(done.recordSlots(), touchedSlots);
    QCOMPARE(done.letterIndexes(), touchedLetters);
    QCOMPARE(done.modifiedStates(), QList<bool>{true});
    QVERIFY(form.isWindowModified());
    // The main window names the step it would take back.
    QCOMPARE(form.undoAction->text(), "Undo " + stepName);

    Announced undone(document);
    form.undoAction->trigger();
    QVERIFY(BytesOf(f) == before);
    QCOMPARE(undone.recordSlots(), touchedSlots);
    QCOMPARE(undone.letterIndexes(), touchedLetters);
    QCOMPARE(undone.modifiedStates(), QList<bool>{false});
    QVERIFY(!form.isWindowModified());
    QVERIFY(!form.undoAction->isEnabled());
    QCOMPARE(form.redoAction->text(), "Redo " + stepName);

    Announced redone(document);
    form.redoAction->trigger();
    QVERIFY(BytesOf(f) == after);
    QCOMPARE(redone.recordSlots(), touchedSlots);
    QCOMPARE(redone.letterIndexes(), touchedLetters);
    QCOMPARE(redone.modifiedStates(), QList<bool>{true});
    QVERIFY(f.prompts.errors().isEmpty());
    // Nothing undone is lost on the way out: the changes are there to save.
    f.prompts.unsavedAnswers = {Prompts::Unsaved::Discard};
}

// A swap in the Designs gallery, then an import in the main window: two undos
// in the main window take back both, in turn.
void TestSaveDocument::stepsOfTwoWindowsUndoInTurn() {
    Fixture f;
    MainWindow& form = f.start();
    SaveDocument& document = *f.document;
    DesignArranger gallery(document, f.prompts);
    const Bytes atKnown = f.record(qmtest::kKnownSlot), atKnown2 = f.record(kKnownSlot2);
    const SaveBytes before = BytesOf(f);

    gallery.swap(qmtest::kKnownSlot, kKnownSlot2);
    const SaveBytes swapped = BytesOf(f);
    const fs::path pat = f.user / "known.pat";
    qmtest::WriteFile(pat, qmtest::KnownRecord(9));
    form.selectSlot(kKnownSlot2);
    f.prompts.openFiles.append(Q(pat));
    form.onImportClicked();
    QCOMPARE(f.record(kKnownSlot2), qmtest::KnownRecord(9));
    QCOMPARE(f.record(qmtest::kKnownSlot), atKnown2);
    QCOMPARE(document.undoStack().count(), 2);
    QCOMPARE(form.undoAction->text(), QStringLiteral("Undo Import into SP1-1"));
    // The Designs window's Edit menu offers the same step.
    f.windows().showDesigns();
    QCOMPARE(f.windows().designsWindow->undoAction->text(),
             QStringLiteral("Undo Import into SP1-1"));

    form.undoAction->trigger();
    QVERIFY(BytesOf(f) == swapped);
    QCOMPARE(f.picturesDiffer(atKnown, OwnPalette(atKnown)), QString());
    QCOMPARE(form.undoAction->text(), QStringLiteral("Undo Swap P1-1 and SP1-1"));
    form.undoAction->trigger();
    QVERIFY(BytesOf(f) == before);
    QCOMPARE(f.picturesDiffer(atKnown2, OwnPalette(atKnown2)), QString());
    QVERIFY(!form.isWindowModified());
    QVERIFY(f.prompts.errors().isEmpty());
}

// Save keeps the steps: undoing past it makes the save modified again, and
// opening another save empties the stack.
void TestSaveDocument::saveKeepsTheSteps() {
    Fixture f;
    MainWindow& form = f.start();
    SaveDocument& document = *f.document;
    const Bytes opened = f.record(kKnownSlot2);
    document.importRecord(kKnownSlot2, Record(qmtest::KnownRecord(4)));
    f.prompts.answers = {true};
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QVERIFY(!form.isWindowModified());
    QCOMPARE(document.undoStack().count(), 1);

    form.undoAction->trigger();
    QCOMPARE(f.record(kKnownSlot2), opened);
    QVERIFY(form.isWindowModified());
    form.redoAction->trigger();
    QVERIFY(!form.isWindowModified());  // as saved

    const fs::path other = f.user / "other.dat";
    qmtest::WriteFile(other, f.original);
    QCOMPARE(document.open(Q(other)), SaveDocument::OpenResult::Opened);
    QCOMPARE(document.undoStack().count(), 0);
    QVERIFY(!form.undoAction->isEnabled());
}

void TestSaveDocument::saveIsNoPatternFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("windowReason");
    QTest::addColumn<QString>("cliReason");
    const QString editing = "is the save you are editing, not a pattern file.";
    const QString aSave = "is a save file (2159392 bytes), not a pattern file (2176 bytes)";
    QTest::newRow("the open save") << "save" << editing << aSave;
    QTest::newRow("its working copy") << "copy" << editing << aSave;
    QTest::newRow("another save") << "other" << aSave << aSave;
}

// The main window's Import, the Designs window's import and a drop on one of
// its tiles, and quiltmark-cli import: each refuses a save as a pattern file,
// with the reason, and leaves the slot (and the save) as it was.
void TestSaveDocument::saveIsNoPatternFile() {
    QFETCH(QString, file);
    QFETCH(QString, windowReason);
    QFETCH(QString, cliReason);
    Fixture f;
    MainWindow& form = f.start();
    fs::path chosen = f.savePath;
    if (file == "copy")
        chosen = f.workingCopy();
    if (file == "other")
        qmtest::WriteFile(chosen = f.user / "other.pat", f.original);
    form.selectSlot(kKnownSlot2);
    f.windows().showDesigns();
    QVERIFY(f.windows().designsWindow.made());
    const SaveBytes before = BytesOf(f);
    f.prompts.clear();

    f.prompts.openFiles.append(Q(chosen));
    form.onImportClicked();
    f.prompts.openFiles.append(Q(chosen));
    f.prompts.answers = {true};  // "Replace the design in SP1-1?"
    f.windows().designsWindow->importAction->trigger();
    DesignArranger gallery(*f.document, f.prompts);
    f.prompts.answers = {true};
    ShowErrors(f.prompts, nullptr, [&] { gallery.dropFiles(nullptr, kKnownSlot2, {Q(chosen)}); });

    const QStringList errors = f.prompts.errors();
    QCOMPARE(errors.size(), 3);
    for (const QString& error : errors) {
        QVERIFY2(error.contains(Q(chosen)), qPrintable(error));
        QVERIFY2(error.contains(windowReason), qPrintable(errors.join(" / ")));
    }
    QVERIFY(BytesOf(f) == before);
    QCOMPARE(f.document->undoStack().count(), 0);
    QVERIFY(!form.isWindowModified());

    // The command line: `quiltmark-cli import SAVE SP1-1 FILE`, with the file
    // itself as SAVE when it is the save.
    const fs::path cliSave = file == "save" ? chosen : f.user / "cli.dat";
    if (file != "save")
        qmtest::WriteFile(cliSave, f.original);
    QProcess cli;
    cli.start(QStringLiteral(QM_CLI_BINARY), {"import", Q(cliSave), "SP1-1", Q(chosen)});
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY(cli.exitCode() != 0);
    const QString said = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(said.contains(cliReason), qPrintable(said));
    QVERIFY(cli.readAllStandardOutput().isEmpty());
    QCOMPARE(qmtest::ReadFile(cliSave), f.original);
}

QTEST_MAIN(TestSaveDocument)
#include "tst_savedocument.moc"
