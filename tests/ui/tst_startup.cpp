// Start-up, the end of the run, Open, and a main window without a save.

#include <QtTest>

#include "app/saveopening.h"
#include "filetraps.h"
#include "formfixture.h"
#include "save/accfcrc.h"

using namespace uitest;

namespace {

// Sends a close request as the window manager does; true when the window took it.
bool RequestClose(MainWindow& form) {
    QCloseEvent event;
    QApplication::sendEvent(&form, &event);
    return event.isAccepted();
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

  private slots:
    void startsOnFirstSlotInDefaultPalette();
    void stepsRunBeforeAnyWindow();
    void replacesStaleWorkingCopy();
    void failedStartEndsProgram_data();
    void failedStartEndsProgram();
    void secondInstanceInSameFolder();
    void endOfRunRemovesWorkingCopy();
    void openChoosesTheFileFirst_data();
    void openChoosesTheFileFirst();
    void withoutSaveCommandsRefuse_data();
    void withoutSaveCommandsRefuse();
};

void TestStartup::startsOnFirstSlotInDefaultPalette() {
    Fixture f;
    MainWindow& form = f.start();

    QCOMPARE(f.prompts.dialogs.size(), 1);
    const FileDialogSettings& dialog = f.prompts.dialogs.first();
    QCOMPARE(dialog.title, QStringLiteral("Open Animal Crossing: City Folk Save"));
    QCOMPARE(dialog.filter, QStringLiteral("Animal Crossing Save (*.dat)"));
    QVERIFY(f.prompts.messages().isEmpty());
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(f.endRequests, 0);
    QCOMPARE(f.form.outcome(), StartupSequence::Outcome::Opened);

    QCOMPARE(form.currentSlot(), 0);
    QCOMPARE(form.slotList->currentItem()->text(), QStringLiteral("P1-1"));
    QCOMPARE(form.paletteChoice(), 0);
    QCOMPARE(form.paletteBox->currentText(), QStringLiteral("Default"));
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);

    // Pixel (0,0) of section 0 is the 2x2 block at the top left, (31,31) the bottom right.
    const Bytes record = qmtest::KnownRecord(1);
    const int palette = OwnPalette(record);
    const QImage& image1 = form.sectionPictures[0]->picture();
    QCOMPARE(image1.size(), QSize(64, 64));
    const QRgb first = 0xFF000000u | qm::PaletteColour((record[0] >> 4) - 1, palette);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
        QCOMPARE(image1.pixel(p), first);
    const QRgb second = 0xFF000000u | qm::PaletteColour((record[0] & 0x0F) - 1, palette);
    QCOMPARE(image1.pixel(2, 0), second);
    QCOMPARE(image1.pixel(3, 1), second);
    QCOMPARE(f.picturesDiffer(record, palette), QString());

    // A non-empty slot: all commands available.
    for (PictureButton* b : {form.editButton, form.importButton, form.exportButton, form.saveButton,
                             form.lettersButton, form.patternInfoButton})
        QVERIFY(b->isEnabled());
}

// The entry runs start-up before it makes a window: the update check, the open
// dialog and the checksum warning come, in that order, while there is none; the
// main window is made afterwards on the save they opened.
void TestStartup::stepsRunBeforeAnyWindow() {
    Bytes save = qmtest::MakeSyntheticSave();
    save[qm::kChecksumRegions[0].dataStart] ^= 0x01;
    Fixture f(save);
    QStringList steps;
    auto windows = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<MainWindow*>(widget) != nullptr;
        return count;
    };
    f.beforeLoad = [&](const StartupContext& context) {
        steps.append(QStringLiteral("check, windows: %1").arg(windows()));
        // Its questions stand over no window.
        return context.window == nullptr;
    };
    f.prompts.onShow = [&](const ScriptedPrompts::Shown& shown) {
        steps.append(QStringLiteral("%1, windows: %2")
                         .arg(shown.kind == ScriptedPrompts::Kind::OpenDialog
                                  ? QStringLiteral("dialog")
                                  : QStringLiteral("message"))
                         .arg(windows()));
    };
    MainWindow& form = f.start();
    QCOMPARE(steps,
             (QStringList{"check, windows: 0", "dialog, windows: 0", "message, windows: 0"}));
    QVERIFY(f.prompts.messages().first().contains(QStringLiteral("checksum")));
    QCOMPARE(windows(), 1);
    // The window shows what start-up opened and selected.
    QCOMPARE(f.form.outcome(), StartupSequence::Outcome::Opened);
    QCOMPARE(form.currentSlot(), 0);
    QCOMPARE(form.paletteBox->currentText(), QStringLiteral("Default"));
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QCOMPARE(f.picturesDiffer(qmtest::KnownRecord(1), OwnPalette(qmtest::KnownRecord(1))),
             QString());
    QVERIFY(form.saveButton->isEnabled());
}

void TestStartup::replacesStaleWorkingCopy() {
    Fixture f;
    qmtest::WriteFile(f.workingCopy(), Bytes(100, 0xEE));
    f.start();
    QVERIFY(f.prompts.messages().isEmpty());
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), f.original);
}

void TestStartup::failedStartEndsProgram_data() {
    QTest::addColumn<QString>("answer");  // "<cancel>" for a cancelled dialog
    QTest::addColumn<int>("saveSize");
    QTest::addColumn<bool>("programFolderIsFile");
    QTest::addColumn<QString>("message");  // plain message expected, or empty
    QTest::addColumn<bool>("errorBox");    // the standard error box expected
    QTest::addColumn<QString>("detail");   // the end of the reason shown beneath the message

    const QString error2 = QStringLiteral("Error 2: Error copying to temporary file");
    QTest::newRow("dialog cancelled")
        << "<cancel>" << 0x20F320 << false << "Error 1: No file chosen" << false << "";
    QTest::newRow("confirmed without a file")
        << "" << 0x20F320 << false << "Error 1: No file chosen" << false << "";
    QTest::newRow("chosen file missing") << "<missing>" << 0x20F320 << false << error2 << false
                                         << "gone.dat\": No such file or directory";
    QTest::newRow("program folder unusable")
        << "<save>" << 0x20F320 << true << error2 << false << "program/save.tmp\": Not a directory";
    QTest::newRow("save one byte too short") << "<save>" << 0xFD21F << false << "" << true << "";
    QTest::newRow("empty file") << "<save>" << 0 << false << "" << true << "";
    // Refused at once: nothing waits for a writer or reads forever.
    QTest::newRow("a named pipe") << "<pipe>" << 0x20F320 << false << error2 << false
                                  << "pipe.dat\": it is not a file";
    QTest::newRow("a device") << "<device>" << 0x20F320 << false << error2 << false
                              << "device.dat\": it is not a file";
    QTest::newRow("a folder") << "<folder>" << 0x20F320 << false << error2 << false
                              << "folder.dat\": it is not a file";
}

void TestStartup::failedStartEndsProgram() {
    QFETCH(QString, answer);
    QFETCH(int, saveSize);
    QFETCH(bool, programFolderIsFile);
    QFETCH(QString, message);
    QFETCH(bool, errorBox);
    QFETCH(QString, detail);

    Fixture f(qmtest::MakeSyntheticSave(static_cast<std::size_t>(saveSize)));
    if (programFolderIsFile) {
        // A folder that cannot hold files, whoever runs the program.
        fs::remove_all(f.program);
        qmtest::WriteFile(f.tmp / "notafolder", Bytes(1, 0));
        f.program = f.tmp / "notafolder" / "program";
    }
    std::optional<QString> reply;
    if (answer == "<save>")
        reply = Q(f.savePath);
    else if (answer == "<missing>")
        reply = Q(f.user / "gone.dat");
    else if (answer != "<cancel>")
        reply = answer;
    const fs::path odd = f.user / (answer.mid(1, answer.size() - 2).toStdString() + ".dat");
    if (answer == "<pipe>")
        qmtest::MakeFifo(odd);
    if (answer == "<device>")
        fs::create_symlink("/dev/zero", odd);
    if (answer == "<folder>")
        fs::create_directory(odd);
    if (answer == "<pipe>" || answer == "<device>" || answer == "<folder>")
        reply = Q(odd);
    const qmtest::FifoRescue rescue(odd, 5);
    f.prompts.openFiles.append(reply);
    f.form = f.makeWindow(f.setup());
    QVERIFY2(!rescue.rescued(), "start-up waited on the pipe");

    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!detail.isEmpty()) {
        // The reason, naming the file, beneath the message.
        const QString shown = f.prompts.shown.last().detail;
        QVERIFY2(shown.startsWith(QStringLiteral("Cannot ")) && shown.endsWith(detail),
                 qPrintable(shown));
    }
    QCOMPARE(f.prompts.errors().size(), errorBox ? 1 : 0);
    if (errorBox)  // the core's own text, naming the file
        QVERIFY2(f.prompts.errors().first().contains(QStringLiteral("save.dat")),
                 qPrintable(f.prompts.errors().first()));
    QCOMPARE(f.endRequests, 1);
    QVERIFY(f.form.startupEnded());
    // Asked for once the user has read why: the dialog and the message come first.
    QCOMPARE(f.shownAtEndRequest, 2);
    QCOMPARE(f.prompts.shown.size(), 2);
    // Nothing that could be saved back, and nothing left behind.
    QVERIFY(!f.document->loaded());
    QVERIFY(!fs::exists(f.workingCopy()));
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
}

void TestStartup::secondInstanceInSameFolder() {
    Fixture first;
    first.start();

    // Another instance started from the same folder while the first still runs.
    ScriptedPrompts prompts;
    prompts.openFiles.append(Q(first.savePath));
    int ends = 0;
    StartupSequence::Setup setup;
    setup.prompts = &prompts;
    setup.requestEnd = [&ends] { ++ends; };
    SaveDocument secondDocument(Q(first.program), {});
    Selection secondSelection;
    QCOMPARE(StartupSequence(secondDocument, secondSelection, setup).run(),
             StartupSequence::Outcome::End);
    QCOMPARE(prompts.messages(), QStringList{"Error 2: Error copying to temporary file"});
    QCOMPARE(ends, 1);
    // Its end, as the entry ends a failed start, leaves the working copy it did
    // not make alone, without a word.
    EndRun(prompts, secondDocument);
    QCOMPARE(prompts.messages(), QStringList{"Error 2: Error copying to temporary file"});
    QVERIFY(prompts.shown.last().detail.endsWith("is in use by another running Quiltmark"));
    ExpectNothingUnscripted(prompts);

    // The first instance is unharmed and cleans up after itself.
    QCOMPARE(qmtest::ReadFile(first.workingCopy()), first.original);
    first.form.reset();
    QVERIFY(first.prompts.messages().isEmpty());
    QVERIFY(!fs::exists(first.workingCopy()));
}

void TestStartup::endOfRunRemovesWorkingCopy() {
    Fixture f;
    f.start();
    QVERIFY(fs::exists(f.workingCopy()));
    f.form->close();
    f.form.reset();
    QVERIFY(!fs::exists(f.workingCopy()));
    QVERIFY(f.prompts.shown.size() == 1);  // only the open dialog
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
}

void TestStartup::openChoosesTheFileFirst_data() {
    QTest::addColumn<QString>("answer");   // "<cancel>", or a file in the user folder
    QTest::addColumn<int>("size");         // of that file; -1: none
    QTest::addColumn<QString>("message");  // shown after the dialog
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<bool>("opened");

    QTest::newRow("cancelled") << "<cancel>" << -1 << "" << false << false;
    QTest::newRow("file missing") << "missing.dat" << -1
                                  << "Error 2: Error copying to temporary file" << false << false;
    QTest::newRow("too short to be a save") << "short.dat" << 1000 << "" << true << false;
    QTest::newRow("a good save") << "other.dat" << 0 << "" << false << true;
}

// Open asks for the file in the running program; only a save that loads
// replaces the open one, which otherwise stays open, with its edits, usable.
void TestStartup::openChoosesTheFileFirst() {
    QFETCH(QString, answer);
    QFETCH(int, size);
    QFETCH(QString, message);
    QFETCH(bool, errorBox);
    QFETCH(bool, opened);
    Fixture f;
    MainWindow& form = f.start();
    // An edit not saved; Discard lets Open go on.
    const Bytes edited = qmtest::KnownRecord(7);
    form.document().importRecord(qmtest::kKnownSlot2, qm::PatternRecord::FromBytes(edited));
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();
    f.prompts.clear();

    const fs::path file = f.user / answer.toStdString();
    const Bytes other = qmtest::MakeSyntheticSave(qm::kFullSaveSize, 9);
    if (size > 0)
        qmtest::WriteFile(file, Bytes(static_cast<std::size_t>(size), 0x42));
    else if (size == 0)
        qmtest::WriteFile(file, other);
    f.prompts.unsavedAnswers.append(Prompts::Unsaved::Discard);
    f.prompts.openFiles.append(answer == "<cancel>" ? std::nullopt : std::optional(Q(file)));
    QTest::mouseClick(form.openButton, Qt::LeftButton);

    QCOMPARE(f.prompts.dialogs.size(), 1);
    QVERIFY(f.prompts.dialogs.first().fileName.isEmpty());
    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.prompts.errors().size(), errorBox ? 1 : 0);
    QCOMPARE(f.newInstances, 0);
    QCOMPARE(f.endRequests, 0);
    QVERIFY(!form.endRequested());
    QCOMPARE(form.currentSlot(), opened ? 0 : qmtest::kKnownSlot2);

    if (opened) {
        QCOMPARE(form.document().filePath(), Q(file));
        QVERIFY(!form.hasUnsavedChanges());
        QCOMPARE(f.record(qmtest::kKnownSlot2),
                 Bytes(other.begin() + qm::PatternSlotTable[qmtest::kKnownSlot2].offset,
                       other.begin() + qm::PatternSlotTable[qmtest::kKnownSlot2].offset +
                           qm::kPatternRecordSize));
        QVERIFY(form.windowTitle().startsWith("other.dat"));
        // The save opened before left no working copy behind.
        QCOMPARE(FilesIn(f.program), QStringList{"save-2.tmp"});
    } else {
        QCOMPARE(form.document().filePath(), Q(f.savePath));
        QVERIFY(form.hasUnsavedChanges());
        QCOMPARE(f.record(qmtest::kKnownSlot2), edited);
        QCOMPARE(FilesIn(f.program), QStringList{"save.tmp"});
    }

    // Whichever save is open, Save writes it.
    f.prompts.clear();
    form.document().importRecord(1, qm::PatternRecord::FromBytes(edited));
    f.prompts.answers.append(true);
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    const Bytes written = qmtest::ReadFile(opened ? file : f.savePath);
    QVERIFY(
        std::equal(edited.begin(), edited.end(), written.begin() + qm::PatternSlotTable[1].offset));
    if (!opened)
        QCOMPARE(qmtest::ReadFile(f.savePath).size(), f.original.size());
    QVERIFY(RequestClose(form));
    QVERIFY(form.document().close());
    QCOMPARE(FilesIn(f.program), QStringList());
}

void TestStartup::withoutSaveCommandsRefuse_data() {
    QTest::addColumn<QString>("thrown");  // what the step before the save throws; empty: refuses
    QTest::newRow("update check says no") << "";
    QTest::newRow("update check throws") << "Update check failed: no connection";
}

void TestStartup::withoutSaveCommandsRefuse() {
    QFETCH(QString, thrown);
    Fixture f;
    f.beforeLoad = [thrown](const StartupContext&) -> bool {
        if (!thrown.isEmpty())
            throw std::runtime_error(thrown.toStdString());
        return false;
    };
    MainWindow& form = f.start();
    f.prompts.openFiles.clear();

    // The save was never asked for; a failure was shown in the error box.
    QCOMPARE(f.prompts.errors(), thrown.isEmpty() ? QStringList() : QStringList{thrown});
    QCOMPARE(f.prompts.shown.size(), thrown.isEmpty() ? 0 : 1);
    QCOMPARE(f.endRequests, 0);
    QCOMPARE(f.form.outcome(), StartupSequence::Outcome::WithoutSave);
    QCOMPARE(form.currentSlot(), -1);
    QVERIFY(form.sectionPictures[0]->picture().isNull());
    for (PictureButton* off : {form.saveButton, form.editButton, form.lettersButton,
                               form.patternInfoButton, form.importButton, form.exportButton})
        QVERIFY(!off->isEnabled());
    for (PictureButton* on : {form.convertButton, form.screenshotButton, form.previousSlotButton,
                              form.nextSlotButton, form.openButton})
        QVERIFY(on->isEnabled());
    f.prompts.clear();

    // Clicked or called, the refused commands ask nothing and write nothing.
    QTest::mouseClick(form.saveButton, Qt::LeftButton);
    QTest::mouseClick(form.importButton, Qt::LeftButton);
    form.onSaveClicked();
    form.onImportClicked();
    form.onExportClicked();
    QVERIFY(f.prompts.shown.isEmpty());
    QVERIFY(!fs::exists(f.workingCopy()));

    // Browsing moves the selection but there is nothing to draw.
    QTest::mouseClick(form.nextSlotButton, Qt::LeftButton);
    QCOMPARE(form.currentSlot(), 0);
    QVERIFY(form.sectionPictures[0]->picture().isNull());
    QVERIFY(!form.importButton->isEnabled());

    QTest::mouseClick(form.openButton, Qt::LeftButton);
    QCOMPARE(f.newInstances, 1);
    QCOMPARE(f.endRequests, 1);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
