// What keeps a player's work safe: the backups before Save, the
// question before unsaved changes are dropped, the refusal to import the save
// itself, and the warning about a save whose checksums do not hold.

#include <signal.h>
#include <sys/resource.h>

#include <QCloseEvent>
#include <QtTest>

#include "formfixture.h"
#include "save/accfcrc.h"
#include "save/backup.h"
#include "translations/translations.h"

using namespace uitest;

namespace {

using Unsaved = Prompts::Unsaved;

const QString kQuestion = QStringLiteral("Save changes to \"save.dat\" before closing?");
const QString kSureToSave = QStringLiteral("Are you sure you want to save?");

// Imports KnownRecord(seed) into the current slot through the Import command.
void ImportKnown(Fixture& f, int seed) {
    const fs::path pat = f.user / ("known" + std::to_string(seed) + ".pat");
    qmtest::WriteFile(pat, qmtest::KnownRecord(seed));
    f.prompts.openFiles.append(Q(pat));
    f.form->onImportClicked();
}

// Sends a close request as the window manager does; true when the window took it.
bool RequestClose(MainWindow& form) {
    QCloseEvent event;
    QApplication::sendEvent(&form, &event);
    return event.isAccepted();
}

}  // namespace

Q_DECLARE_METATYPE(Prompts::Unsaved)

class TestSafety : public QObject {
    Q_OBJECT

  private slots:
    // English plural forms: "The checksum of player 2 … does", not "checksums … do".
    void initTestCase() { InstallTranslations(*qApp, QLocale(QLocale::English)); }
    void saveBacksUpWhatItReplaces();
    void backupFailureStopsSave_data();
    void backupFailureStopsSave();
    void everyKindOfChangeCounts_data();
    void everyKindOfChangeCounts();
    void questionBeforeClosingOrOpening_data();
    void questionBeforeClosingOrOpening();
    void noQuestionWithoutChanges();
    void saveItselfIsNoPattern_data();
    void saveItselfIsNoPattern();
    void checksumWarningOnLoad_data();
    void checksumWarningOnLoad();
};

void TestSafety::saveBacksUpWhatItReplaces() {
    Fixture f;
    MainWindow& form = f.start();
    QCOMPARE(FilesIn(f.backups), QStringList());  // loading backs nothing up
    ImportKnown(f, 7);
    f.prompts.answers.append(false);
    form.onSaveClicked();  // No: nothing written, nothing backed up
    QCOMPARE(FilesIn(f.backups), QStringList());

    f.prompts.answers.append(true);
    form.onSaveClicked();
    const QStringList backups = FilesIn(f.backups);
    QCOMPARE(backups.size(), 1);
    QVERIFY2(backups.first().startsWith("save_") && backups.first().endsWith(".dat"),
             qPrintable(backups.first()));
    QVERIFY(qmtest::ReadFile(f.backups / backups.first().toStdString()) == f.original);
    const Bytes firstSaved = qmtest::ReadFile(f.savePath);
    QCOMPARE(qmtest::GetRecord(firstSaved, 0), qmtest::KnownRecord(7));

    // The second Save of the run backs up what the first one wrote: the newest
    // backup no longer holds the file on disk.
    ImportKnown(f, 8);
    f.prompts.answers.append(true);
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), (QStringList{"Saved!", "Saved!"}));
    const QStringList after = FilesIn(f.backups);
    QCOMPARE(after.size(), 2);
    QVERIFY(after.contains(backups.first()));
    for (const QString& name : after)
        if (name != backups.first())
            QVERIFY(qmtest::ReadFile(f.backups / name.toStdString()) == firstSaved);
    QCOMPARE(qmtest::GetRecord(qmtest::ReadFile(f.savePath), 0), qmtest::KnownRecord(8));

    // The emulator writes the save between two Saves, and the player chooses to
    // replace its version: that version is kept as the newest backup.
    Bytes theirs = qmtest::ReadFile(f.savePath);
    qmtest::PutRecord(theirs, 5, qmtest::KnownRecord(9));
    qmtest::FixChecksums(theirs);
    qmtest::WriteFile(f.user / "new.dat", theirs);
    fs::rename(f.user / "new.dat", f.savePath);
    f.prompts.answers = {true, true};
    form.onSaveClicked();
    const QStringList last = FilesIn(f.backups);
    QCOMPARE(last.size(), 3);
    QVERIFY(qmtest::ReadFile(qm::ListBackups(f.backups, "save.dat").back()) == theirs);
}

void TestSafety::backupFailureStopsSave_data() {
    QTest::addColumn<bool>("sizeLimit");
    QTest::newRow("a file in the backup folder's place") << false;
    QTest::newRow("disk full (writes beyond 1 MiB fail)") << true;
}

void TestSafety::backupFailureStopsSave() {
    QFETCH(bool, sizeLimit);
    Fixture f;
    MainWindow& form = f.start();
    ImportKnown(f, 7);
    f.prompts.clear();
    if (!sizeLimit)
        qmtest::WriteFile(f.backups, Bytes(1, 0));

    f.prompts.answers.append(true);
    if (sizeLimit) {
        const FileSizeLimit limit(1 << 20);
        form.onSaveClicked();
    } else {
        form.onSaveClicked();
    }
    QCOMPARE(f.prompts.errors().size(), 1);
    const QString error = f.prompts.errors().first();
    QVERIFY2(error.startsWith(
                 QStringLiteral("Could not back up \"%1\" before saving: ").arg(Q(f.savePath))),
             qPrintable(error));
    QVERIFY2(error.endsWith(QStringLiteral(". Your save was not changed.")), qPrintable(error));
    QVERIFY(f.prompts.messages().isEmpty());
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QVERIFY(form.hasUnsavedChanges());

    // Once the backup can be made, Save goes through.
    if (!sizeLimit)
        fs::remove(f.backups);
    f.prompts.clear();
    f.prompts.answers.append(true);
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QCOMPARE(FilesIn(f.backups).size(), 1);
    QVERIFY(!form.hasUnsavedChanges());
}

void TestSafety::everyKindOfChangeCounts_data() {
    // How a window changes the save: the import, the name editor's Apply (the
    // SaveWindow only), the pattern editor's Update (SaveWindow and working copy),
    // the letter editor's Apply (both, and the checksums in the working copy only).
    QTest::addColumn<QString>("change");
    QTest::newRow("import") << "import";
    QTest::newRow("window only") << "window";
    QTest::newRow("window and working copy") << "both";
    QTest::newRow("working copy only") << "copy";
}

void TestSafety::everyKindOfChangeCounts() {
    QFETCH(QString, change);
    Fixture f;
    MainWindow& form = f.start();
    QVERIFY(!form.hasUnsavedChanges());
    const std::uint32_t at = qm::PatternSlotTable[qmtest::kKnownSlot2].offset + 0x84D;
    const std::uint8_t was = form.document().imageForTests().window().at(at);
    const std::uint8_t now[1] = {static_cast<std::uint8_t>(was ^ 0x20)};
    if (change == "import") {
        ImportKnown(f, 9);
    } else if (change == "window") {
        form.document().imageForTests().window().at(at) = now[0];
    } else if (change == "both") {
        form.document().imageForTests().window().at(at) = now[0];
        form.document().imageForTests().workingCopy().writeAt(at, now);
    } else {
        const std::uint8_t crc[4] = {1, 2, 3, 4};
        form.document().imageForTests().workingCopy().writeAt(qm::kChecksumRegions[0].field, crc);
    }
    QVERIFY(form.hasUnsavedChanges());

    // Saved, it counts as unchanged again.
    f.prompts.answers.append(true);
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QVERIFY(!form.hasUnsavedChanges());

    // A change made and undone is no change.
    form.document().imageForTests().window().at(at) ^= 0x01;
    QVERIFY(form.hasUnsavedChanges());
    form.document().imageForTests().window().at(at) ^= 0x01;
    QVERIFY(!form.hasUnsavedChanges());
}

void TestSafety::questionBeforeClosingOrOpening_data() {
    QTest::addColumn<bool>("open");       // Open instead of closing the window
    QTest::addColumn<Unsaved>("answer");  // to the question
    QTest::addColumn<bool>("goesOn");     // the window closes / the file dialog comes
    QTest::addColumn<bool>("saved");      // the change reached the save file

    for (const bool open : {false, true}) {
        const char* what = open ? "open: " : "close: ";
        QTest::addRow("%ssave", what) << open << Unsaved::Save << true << true;
        QTest::addRow("%sdiscard", what) << open << Unsaved::Discard << true << false;
        QTest::addRow("%scancel", what) << open << Unsaved::Cancel << false << false;
    }
}

void TestSafety::questionBeforeClosingOrOpening() {
    QFETCH(bool, open);
    QFETCH(Unsaved, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    Fixture f;
    MainWindow& form = f.start();
    ImportKnown(f, 7);
    f.prompts.clear();

    f.prompts.unsavedAnswers.append(answer);
    bool wentOn = false;
    const fs::path other = f.user / "other.dat";
    if (open) {
        // Open chooses another save in this same program.
        qmtest::WriteFile(other, f.original);
        f.prompts.openFiles.append(Q(other));
        QTest::mouseClick(form.openButton, Qt::LeftButton);
        wentOn = !f.prompts.dialogs.isEmpty();
        QCOMPARE(f.endRequests, 0);
        QCOMPARE(f.newInstances, 0);
        QCOMPARE(form.document().filePath(), Q(goesOn ? other : f.savePath));
    } else {
        wentOn = RequestClose(form);
    }
    QCOMPARE(wentOn, goesOn);

    QCOMPARE(f.prompts.shown.first().kind, ScriptedPrompts::Kind::UnsavedQuestion);
    QCOMPARE(f.prompts.shown.first().text, kQuestion);
    // Save in the question was the answer: no "Are you sure" after it, only "Saved!".
    for (const ScriptedPrompts::Shown& shown : f.prompts.shown)
        QVERIFY(shown.kind != ScriptedPrompts::Kind::Question);
    QCOMPARE(f.prompts.messages(), saved ? QStringList{"Saved!"} : QStringList());
    QCOMPARE(qmtest::ReadFile(f.savePath) == f.original, !saved);
    // After an Open that went on, the other save is open, unchanged.
    QCOMPARE(form.hasUnsavedChanges(), !saved && !(open && goesOn));
    if (open && goesOn)
        QVERIFY(RequestClose(form));
}

void TestSafety::noQuestionWithoutChanges() {
    Fixture f;
    MainWindow& form = f.start();
    f.prompts.clear();
    QVERIFY(RequestClose(form));
    f.prompts.openFiles.append(std::nullopt);
    form.onOpenClicked();
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown.first().kind, ScriptedPrompts::Kind::OpenDialog);

    // Nor after the changes were saved.
    Fixture g;
    MainWindow& second = g.start();
    ImportKnown(g, 7);
    g.prompts.answers.append(true);
    second.onSaveClicked();
    g.prompts.clear();
    QVERIFY(RequestClose(second));
    QVERIFY(g.prompts.shown.isEmpty());
}

void TestSafety::saveItselfIsNoPattern_data() {
    QTest::addColumn<QString>("name");  // what the dialog answers
    QTest::newRow("the save") << "save";
    QTest::newRow("a hard link to it") << "hard";
    QTest::newRow("a symbolic link to it") << "soft";
    QTest::newRow("the working copy") << "copy";
}

void TestSafety::saveItselfIsNoPattern() {
    QFETCH(QString, name);
    Fixture f;
    MainWindow& form = f.start();
    fs::path chosen = f.savePath;
    if (name == "hard")
        fs::create_hard_link(f.savePath, chosen = f.user / "hard.pat");
    else if (name == "soft")
        fs::create_symlink(f.savePath, chosen = f.user / "soft.pat");
    else if (name == "copy")
        chosen = f.workingCopy();
    const Bytes before = f.record(0);
    f.prompts.clear();

    // The dialog opens on the save: confirming it is the slip this catches.
    f.prompts.openFiles.append(Q(chosen));
    form.onImportClicked();
    QCOMPARE(f.prompts.errors(),
             QStringList{Q(chosen) + " is the save you are editing, not a pattern file."});
    QVERIFY(f.prompts.messages().isEmpty());
    QCOMPARE(f.record(0), before);
    QVERIFY(!form.hasUnsavedChanges());
    QVERIFY(form.importButton->isEnabled());
}

void TestSafety::checksumWarningOnLoad_data() {
    QTest::addColumn<QList<int>>("broken");  // regions whose data is changed
    QTest::addColumn<QString>("message");
    const QString tail = QStringLiteral(
        "\n\nThe game may reject the file as it is, or the file may be damaged. Save writes "
        "correct checksums.");
    QTest::newRow("good save") << QList<int>{} << QString();
    QTest::newRow("one region")
        << QList<int>{1}
        << "The checksum of player 2 in \"save.dat\" does not match the data it protects." + tail;
    QTest::newRow("three regions")
        << QList<int>{0, 4, 5}
        << "The checksums of player 1, region 5 and region 6 in \"save.dat\" do not match the "
           "data they protect." +
               tail;
}

void TestSafety::checksumWarningOnLoad() {
    QFETCH(QList<int>, broken);
    QFETCH(QString, message);
    Bytes save = qmtest::MakeSyntheticSave();
    for (int r : broken)
        save[qm::kChecksumRegions[r].dataStart] ^= 0x01;
    Fixture f(save);
    MainWindow& form = f.start();
    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The load goes on as ever.
    QVERIFY(form.document().loaded());
    QCOMPARE(f.endRequests, 0);
    QCOMPARE(form.currentSlot(), 0);
    QVERIFY(!form.hasUnsavedChanges());
}

QTEST_MAIN(TestSafety)
#include "tst_safety.moc"
