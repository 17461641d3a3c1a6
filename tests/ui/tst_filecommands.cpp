// Import, Export and Save from the main window.

#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QtTest>

#include "formfixture.h"

using namespace uitest;

namespace {

// The full message text when copying back onto the save fails. The system's own reason is kept
// apart from it, in the prompt's detail.
const QString kError2 = QStringLiteral("Error 2: Error copying to temporary file");

}  // namespace

// Each test queues its scripted answers first and only then clicks a button or calls the handler,
// which uses them up before it returns. The checks then look in up to three places: the record
// held by the window, the save file, and the working copy, which an import leaves alone and a
// successful Save makes equal to the save file. Clearing the prompts just before the step under
// test keeps earlier ones out of the counts.
class TestFileCommands : public QObject {
    Q_OBJECT

  private slots:
    void importReplacesRecordUntilSave();
    void importRefusals_data();
    void importRefusals();
    void exportWritesRecord();
    void exportRefusals_data();
    void exportRefusals();
    void saveAnsweredNo();
    void saveAnsweredYes();
    void saveCopyBackFails_data();
    void saveCopyBackFails();
    void saveOfShortFileReportsReadError();
    void saveAsksBeforeReplacingNewerProgress_data();
    void saveAsksBeforeReplacingNewerProgress();
};

void TestFileCommands::importReplacesRecordUntilSave() {
    Fixture f;
    MainWindow& form = f.start();
    const Bytes imported = qmtest::KnownRecord(7);
    fs::create_directories(f.user / "patterns");
    const fs::path pat = f.user / "patterns" / "seven.pat";
    qmtest::WriteFile(pat, imported);
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();
    // A palette choice of 9 stays in force for the redraw.
    form.paletteBox->setCurrentIndex(9);
    f.prompts.clear();

    // The click runs the handler before it returns, so the file dialog's answer has to be waiting
    // already.
    f.prompts.openFiles.append(Q(pat));
    QTest::mouseClick(form.importButton, Qt::LeftButton);
    QCOMPARE(f.prompts.dialogs.size(), 1);
    const FileDialogSettings& dialog = f.prompts.dialogs.first();
    QCOMPARE(dialog.title, QStringLiteral("Open Pattern File"));
    // Patterns and pictures together first; nothing offered, in the save's folder.
    QCOMPARE(dialog.filter,
             QStringLiteral("Patterns and pictures (*.pat *.png *.jpg *.jpeg *.bmp *.gif *.webp);;"
                            "Quiltmark Pattern File (*.pat);;"
                            "Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    QVERIFY(dialog.selectedFilter.isEmpty());  // the first
    QVERIFY(dialog.fileName.isEmpty());
    // Compared as QDir objects, so two spellings of the same folder count as equal.
    QCOMPARE(QDir(dialog.directory), QDir(Q(f.savePath.parent_path())));
    QVERIFY(f.prompts.messages().isEmpty());
    QVERIFY(f.prompts.errors().isEmpty());

    QCOMPARE(f.record(qmtest::kKnownSlot2), imported);
    // An empty string means that no picture differs. The expected pictures use palette 9 from the
    // box, not the palette stored in the imported record.
    QCOMPARE(f.picturesDiffer(imported, 9), QString());
    // Only the window changed; the disk waits for Save.
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), f.original);

    // The next import opens in the folder of the file just chosen, with nothing
    // offered, even after Open and Export used their own dialogs.
    f.prompts.unsavedAnswers.append(Prompts::Unsaved::Discard);
    // The import left an unsaved change, which is why a Discard answer is queued ahead of this
    // one. The nullopt then cancels Open's own file dialog.
    f.prompts.openFiles.append(std::nullopt);
    form.onOpenClicked();
    f.prompts.openFiles.append(std::nullopt);
    form.onImportClicked();
    QVERIFY(f.prompts.dialogs.last().fileName.isEmpty());
    QCOMPARE(QDir(f.prompts.dialogs.last().directory), QDir(Q(pat.parent_path())));
}

void TestFileCommands::importRefusals_data() {
    QTest::addColumn<QString>("answer");  // "<cancel>", "" or a file name in the user folder
    QTest::addColumn<int>("fileSize");    // of that file; -1: no file, -2 a pipe, -3 a device,
                                          // -4 a folder
    QTest::addColumn<QString>("message");
    // A row reports in at most one of two ways: confirming without a name gives a numbered
    // message, an unreadable or short file gives an error box, and a cancel gives neither.
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<bool>("changes");

    QTest::newRow("cancelled") << "<cancel>" << -1 << "" << false << false;
    QTest::newRow("no file name") << "" << -1 << "Error 4: No pattern file chosen" << false
                                  << false;
    // One less than the 2176 bytes of a record. Such a file is refused as a whole, and none of its
    // bytes may reach the record.
    QTest::newRow("file one byte short") << "short.pat" << 2175 << "" << true << false;
    QTest::newRow("empty file") << "empty.pat" << 0 << "" << true << false;
    QTest::newRow("file missing") << "missing.pat" << -1 << "" << true << false;
    QTest::newRow("longer file: first 2176 bytes") << "long.pat" << 5000 << "" << false << true;
    // Refused at once, without waiting for a writer or reading forever.
    QTest::newRow("a named pipe") << "pipe.pat" << -2 << "" << true << false;
    QTest::newRow("a device") << "zero.pat" << -3 << "" << true << false;
    QTest::newRow("a folder") << "folder.pat" << -4 << "" << true << false;
}

void TestFileCommands::importRefusals() {
    QFETCH(QString, answer);
    QFETCH(int, fileSize);
    QFETCH(QString, message);
    QFETCH(bool, errorBox);
    QFETCH(bool, changes);

    Fixture f;
    MainWindow& form = f.start();
    // Taken after start-up, as a refused import must leave exactly these bytes in the window.
    const Bytes before = f.record(0);
    // The negative codes must not reach the cast: -2 as a std::size_t would be an enormous length.
    // They give an empty buffer instead.
    Bytes content(fileSize > 0 ? static_cast<std::size_t>(fileSize) : 0);
    // Neighbouring bytes differ, so data read from a wrong offset would show: byte 0 is 1, byte 1
    // is 14, and byte 20 is 261, stored as 5.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 13 + 1);
    const fs::path file = f.user / answer.toStdString();
    // A size of 0 still creates an empty file, while -1 matches none of these branches and leaves
    // the path missing.
    if (fileSize >= 0)
        qmtest::WriteFile(file, content);
    else if (fileSize == -2)
        qmtest::MakeFifo(file);
    else if (fileSize == -3)
        fs::create_symlink("/dev/zero", file);
    else if (fileSize == -4)
        fs::create_directory(file);
    f.prompts.clear();
    // A nullopt is a cancelled dialog, and an optional holding an empty string is one confirmed
    // without a name. Import has to tell the two apart, since only the second brings Error 4.
    f.prompts.openFiles.append(answer == "<cancel>" ? std::nullopt
                               : answer.isEmpty()
                                   ? std::optional<QString>(QString())
                                   : std::optional<QString>(Q(f.user / answer.toStdString())));

    {
        // The import runs on this thread, so waiting for a writer on the pipe would hang the whole
        // test. The check after the call turns a needed rescue into a failure.
        const qmtest::FifoRescue rescue(file, 5);
        form.onImportClicked();
        QVERIFY2(!rescue.rescued(), "Import waited on the pipe");
    }
    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.prompts.errors().size(), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(f.prompts.errors().first().contains(answer),
                 qPrintable(f.prompts.errors().first()));
    // Selects the pipe, the device and the folder, which share one wording. For a missing or short
    // file only the name in the error is checked.
    if (fileSize < -1)
        QCOMPARE(f.prompts.errors().first(),
                 QStringLiteral("Cannot read \"%1\": it is not a file").arg(Q(file)));
    // The slice is evaluated only for the row with 5000 bytes, where the first 2176 count and the
    // other 2824 are ignored. For a shorter buffer its end would lie beyond the data.
    const Bytes expected =
        changes ? Bytes(content.begin(), content.begin() + qm::kPatternRecordSize) : before;
    QCOMPARE(f.record(0), expected);
    // Nothing was picked in the palette box here, so the pictures are expected in the record's own
    // palette, whether it was replaced or not.
    QCOMPARE(f.picturesDiffer(expected, OwnPalette(expected)), QString());
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
}

void TestFileCommands::exportWritesRecord() {
    Fixture f;
    MainWindow& form = f.start();
    const fs::path pat = f.user / "first.pat";
    f.prompts.clear();
    f.prompts.saveFiles.append(Q(pat));
    QTest::mouseClick(form.exportButton, Qt::LeftButton);

    QCOMPARE(f.prompts.dialogs.size(), 1);
    QCOMPARE(f.prompts.dialogs.first().title, QStringLiteral("Save Pattern File"));
    QCOMPARE(
        f.prompts.dialogs.first().filter,
        QStringLiteral("Pattern File (*.pat);;PNG picture (*.png);;PNG picture, enlarged (*.png)"));
    QVERIFY(f.prompts.messages().isEmpty());
    QVERIFY(f.prompts.errors().isEmpty());
    // The whole file is compared, so an exported pattern is the bare record with no header or
    // trailer around it.
    QCOMPARE(qmtest::ReadFile(pat), qmtest::KnownRecord(1));

    // Into another slot it arrives whole: names, palette and kind included.
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();
    f.prompts.openFiles.append(Q(pat));
    form.onImportClicked();
    QCOMPARE(f.record(qmtest::kKnownSlot2), qmtest::KnownRecord(1));

    // Exporting over an existing file replaces it.
    f.prompts.saveFiles.append(Q(pat));
    // The old file is shorter than a record and differs from it, so leftovers would show:
    // appending, for instance, would give 2186 bytes instead of 2176.
    qmtest::WriteFile(pat, Bytes(10, 1));
    form.onExportClicked();
    QCOMPARE(qmtest::ReadFile(pat), qmtest::KnownRecord(1));
}

void TestFileCommands::exportRefusals_data() {
    QTest::addColumn<QString>("answer");  // "<cancel>", "" or "<unwritable>"
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("errorBox");
    QTest::newRow("cancelled") << "<cancel>"
                               << "" << false;
    QTest::newRow("no file name") << ""
                                  << "Error 5: No save file chosen" << false;
    QTest::newRow("folder cannot hold files") << "<unwritable>"
                                              << "" << true;
}

void TestFileCommands::exportRefusals() {
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, errorBox);

    Fixture f;
    MainWindow& form = f.start();
    // The parent of the chosen file is a regular file: no one can write there.
    qmtest::WriteFile(f.user / "plain", Bytes(1, 0));
    const fs::path unwritable = f.user / "plain" / "out.pat";
    f.prompts.clear();
    // As with import, nullopt is a cancelled dialog and stays silent, while a confirmed empty name
    // brings a numbered message.
    f.prompts.saveFiles.append(answer == "<cancel>" ? std::nullopt
                               : answer.isEmpty()   ? std::optional<QString>(QString())
                                                    : std::optional<QString>(Q(unwritable)));
    form.onExportClicked();
    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.prompts.errors().size(), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(f.prompts.errors().first().contains(QStringLiteral("out.pat")),
                 qPrintable(f.prompts.errors().first()));
    // A refused export leaves no partial file behind; "plain" was put there by the test itself.
    // The outer parentheses stop the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(FilesIn(f.user), (QStringList{"plain", "save.dat"}));
}

void TestFileCommands::saveAnsweredNo() {
    Fixture f;
    MainWindow& form = f.start();
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.onImportClicked();
    f.prompts.clear();

    f.prompts.answers.append(false);
    QTest::mouseClick(form.saveButton, Qt::LeftButton);
    // The question is the only prompt: after a No, neither "Saved!" nor an error may follow.
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown.first().kind, ScriptedPrompts::Kind::Question);
    QCOMPARE(f.prompts.shown.first().text, QStringLiteral("Are you sure you want to save?"));
    QCOMPARE(f.prompts.shown.first().parentCaption, QStringLiteral("Quiltmark - Saving..."));
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    // The answer comes before any write, so even the working copy still has its old bytes.
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), f.original);
    QCOMPARE(f.record(0), qmtest::KnownRecord(7));  // the import is kept for later
}

void TestFileCommands::saveAnsweredYes() {
    Fixture f;
    MainWindow& form = f.start();
    // One change in range A (P1-1) and one in range B (SP1-1).
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.onImportClicked();
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.onImportClicked();
    f.prompts.clear();

    f.prompts.answers.append(true);
    QTest::mouseClick(form.saveButton, Qt::LeftButton);
    // messages() leaves questions out, so "Saved!" stands alone here although the confirmation was
    // shown too.
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QCOMPARE(f.prompts.shown.last().parentCaption, QStringLiteral("Quiltmark - Saving..."));
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QVERIFY(f.prompts.errors().isEmpty());

    const Bytes saved = qmtest::ReadFile(f.savePath);
    QCOMPARE(saved.size(), f.original.size());
    // Both records changed, so checksums carried over from the old file would no longer match.
    // Save has to recompute them before the file goes back.
    QVERIFY(qmtest::ChecksumsValid(saved));
    QCOMPARE(qmtest::GetRecord(saved, qmtest::kKnownSlot), qmtest::KnownRecord(7));
    QCOMPARE(qmtest::GetRecord(saved, qmtest::kKnownSlot2), qmtest::KnownRecord(7));
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), saved);
    // Nothing else may stay in the user's folder after a Save, such as a partly written copy.
    QCOMPARE(FilesIn(f.user), (QStringList{"save.dat", "seven.pat"}));

    // A second Save works from the reopened working copy.
    f.prompts.answers.append(true);
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), (QStringList{"Saved!", "Saved!"}));
    // Nothing was edited between the two saves, so the second must produce the same bytes,
    // checksums included.
    QCOMPARE(qmtest::ReadFile(f.savePath), saved);
}

void TestFileCommands::saveCopyBackFails_data() {
    QTest::addColumn<bool>("sizeLimit");
    // The leading quote is part of the expected ending, so the check also covers the character
    // just before the system's reason.
    QTest::addColumn<QString>("reason");  // shown beneath "Error 2"
    QTest::newRow("writes beyond 1 MiB fail") << true << "\": File too large";
    QTest::newRow("save's folder replaced by a file") << false << "\": Not a directory";
}

void TestFileCommands::saveCopyBackFails() {
    QFETCH(bool, sizeLimit);
    QFETCH(QString, reason);
    Fixture f;
    // Here the copy back itself fails; a failed backup has tests of its own.
    f.backups.clear();
    MainWindow& form = f.start();
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.onImportClicked();
    f.prompts.clear();

    const fs::path moved = f.tmp / "user.moved";
    f.prompts.answers.append(true);
    if (sizeLimit) {
        // The working copy's write-back stays below 1 MiB; the 2 MiB copy does not.
        const FileSizeLimit limit(1 << 20);
        // The limit is a named object and so lasts through this call. It ends with the block,
        // which lets the second Save further down succeed.
        form.onSaveClicked();
    } else {
        // With a plain file where the folder was, the save's path can no longer be resolved. The
        // working copy lies outside this folder and is not affected.
        fs::rename(f.user, moved);
        qmtest::WriteFile(f.user, Bytes(1, 0));
        form.onSaveClicked();
        fs::remove(f.user);
        fs::rename(moved, f.user);
    }
    QCOMPARE(f.prompts.messages(), QStringList{kError2});
    const QString detail = f.prompts.shown.last().detail;
    QVERIFY2(detail.startsWith(QStringLiteral("Cannot ")) && detail.contains(Q(f.savePath)) &&
                 detail.endsWith(reason),
             qPrintable(detail));
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    // A failed copy back must leave the old save complete, not cut off at the limit, with no
    // partial file next to it.
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QCOMPARE(FilesIn(f.user), (QStringList{"save.dat", "seven.pat"}));

    // Still usable: the pattern is still there and the next Save goes through.
    QCOMPARE(f.record(0), qmtest::KnownRecord(7));
    QVERIFY(form.saveButton->isEnabled());
    f.prompts.clear();
    f.prompts.answers.append(true);
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    const Bytes saved = qmtest::ReadFile(f.savePath);
    QVERIFY(qmtest::ChecksumsValid(saved));
    QCOMPARE(qmtest::GetRecord(saved, 0), qmtest::KnownRecord(7));
}

void TestFileCommands::saveOfShortFileReportsReadError() {
    // Long enough to load, too short for the checksum regions.
    Fixture f(qmtest::MakeSyntheticSave(0xFD220));
    MainWindow& form = f.start();
    // The file has 0xFD220 (1036832) bytes. It must load, or the Save below would fail for a
    // reason other than the missing checksum regions.
    QVERIFY(form.document().loaded());
    f.prompts.clear();

    f.prompts.answers.append(true);
    form.onSaveClicked();
    // The failure comes as an error box, and messages() stays empty, so neither "Saved!" nor
    // "Error 2" appears.
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY(f.prompts.messages().isEmpty());
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QVERIFY(form.document().loaded());
}

void TestFileCommands::saveAsksBeforeReplacingNewerProgress_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the game's file") << false;
    QTest::newRow("Yes replaces it") << true;
}

// The game wrote the save while it was open here.
void TestFileCommands::saveAsksBeforeReplacingNewerProgress() {
    QFETCH(bool, replace);
    Fixture f;
    MainWindow& form = f.start();
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.onImportClicked();
    Bytes theirs = f.original;
    qmtest::PutRecord(theirs, 5, qmtest::KnownRecord(9));
    // Putting a record in makes the stored checksums stale. Fixing them makes this a valid newer
    // save, so what Save notices is the change and not damage.
    qmtest::FixChecksums(theirs);
    qmtest::WriteFile(f.user / "new.dat", theirs);
    // The rename puts a different file under the same name in one step, so Save never meets a
    // half-written one.
    fs::rename(f.user / "new.dat", f.savePath);
    f.prompts.clear();

    // The first answer is for the usual confirmation, the second for the question about the newer
    // file.
    f.prompts.answers = {true, replace};
    form.onSaveClicked();
    // A Yes gives two questions and "Saved!", a No only the two questions.
    QCOMPARE(f.prompts.shown.size(), replace ? 3 : 2);
    const ScriptedPrompts::Shown& question = f.prompts.shown[1];
    QCOMPARE(question.kind, ScriptedPrompts::Kind::Question);
    QCOMPARE(question.text,
             QStringLiteral("save.dat has changed since Quiltmark opened it (the game or another "
                            "program wrote it). Saving now replaces those changes with the copy "
                            "you are editing. Save anyway?"));
    // No is the default because a Yes throws away what the other program wrote.
    QVERIFY(question.defaultNo);
    QCOMPARE(question.parentCaption, QStringLiteral("Quiltmark - Saving..."));
    QCOMPARE(form.windowTitle(), kOpenSaveTitle);
    if (!replace) {
        QVERIFY(f.prompts.messages().isEmpty());
        QCOMPARE(qmtest::ReadFile(f.savePath), theirs);
        // Refusing stops the Save before the working copy is written too; the import exists only
        // in the window.
        QCOMPARE(qmtest::ReadFile(f.workingCopy()), f.original);
        return;
    }
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    const Bytes saved = qmtest::ReadFile(f.savePath);
    QCOMPARE(qmtest::GetRecord(saved, 0), qmtest::KnownRecord(7));
    // Nothing is merged: slot 5 returns to what it was when the save was opened, and the record 9
    // written meanwhile is gone.
    QCOMPARE(qmtest::GetRecord(saved, 5), qmtest::GetRecord(f.original, 5));
    QVERIFY(qmtest::ChecksumsValid(saved));

    // Once replaced, the next Save asks only the usual question.
    f.prompts.clear();
    f.prompts.answers = {true};
    form.onSaveClicked();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    // One question and "Saved!". The file just written now counts as the known state, so it does
    // not raise the question about changes again.
    QCOMPARE(f.prompts.shown.size(), 2);
}

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
