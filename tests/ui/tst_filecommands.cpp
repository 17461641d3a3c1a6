// Import, Export and Save from the main window.

#include <signal.h>
#include <sys/resource.h>

#include <QtTest>

#include "formfixture.h"

using namespace uitest;

namespace {

const QString kError2 = QStringLiteral("Error 2: Error copying to temporary file");

// Writes beyond `bytes` fail with EFBIG for this process (root included) while
// it lives; the signal that would otherwise end the process is ignored.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

QStringList FilesIn(const fs::path& folder) {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.append(QString::fromStdString(entry.path().filename().string()));
    names.sort();
    return names;
}

}  // namespace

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
};

void TestFileCommands::importReplacesRecordUntilSave() {
    Fixture f;
    TForm1& form = f.start();
    const Bytes imported = qmtest::KnownRecord(7);
    const fs::path pat = f.user / "seven.pat";
    qmtest::WriteFile(pat, imported);
    form.SelectSlot(qmtest::kKnownSlot2);
    form.ListBox1Click();
    // A palette choice of 9 stays in force for the redraw.
    form.ComboBox1->setCurrentIndex(9);
    f.prompts.clear();

    f.prompts.openFiles.append(Q(pat));
    QTest::mouseClick(form.Image9, Qt::LeftButton);
    QCOMPARE(f.prompts.dialogs.size(), 1);
    const FileDialogSettings& dialog = f.prompts.dialogs.first();
    QCOMPARE(dialog.title, QStringLiteral("Open Pattern File"));
    QCOMPARE(
        dialog.filter,
        QStringLiteral(
            "Quiltmark Pattern File (*.pat);;Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    QCOMPARE(dialog.fileName, Q(f.savePath));  // the file chosen last: the save
    QVERIFY(f.prompts.messages().isEmpty());
    QVERIFY(f.prompts.errors().isEmpty());

    QCOMPARE(f.record(qmtest::kKnownSlot2), imported);
    QCOMPARE(f.picturesDiffer(imported, 9), QString());
    // Only the window changed; the disk waits for Save.
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), f.original);

    // The next import opens on the pattern file just chosen.
    f.prompts.openFiles.append(std::nullopt);
    form.Image9Click();
    QCOMPARE(f.prompts.dialogs.last().fileName, Q(pat));
}

void TestFileCommands::importRefusals_data() {
    QTest::addColumn<QString>("answer");  // "<cancel>", "" or a file name in the user folder
    QTest::addColumn<int>("fileSize");    // of that file; -1: no file
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<bool>("changes");

    QTest::newRow("cancelled") << "<cancel>" << -1 << "" << false << false;
    QTest::newRow("no file name") << "" << -1 << "Error 4: No pattern file chosen" << false
                                  << false;
    QTest::newRow("file one byte short") << "short.pat" << 2175 << "" << true << false;
    QTest::newRow("empty file") << "empty.pat" << 0 << "" << true << false;
    QTest::newRow("file missing") << "missing.pat" << -1 << "" << true << false;
    QTest::newRow("longer file: first 2176 bytes") << "long.pat" << 5000 << "" << false << true;
}

void TestFileCommands::importRefusals() {
    QFETCH(QString, answer);
    QFETCH(int, fileSize);
    QFETCH(QString, message);
    QFETCH(bool, errorBox);
    QFETCH(bool, changes);

    Fixture f;
    TForm1& form = f.start();
    const Bytes before = f.record(0);
    Bytes content(fileSize > 0 ? static_cast<std::size_t>(fileSize) : 0);
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 13 + 1);
    if (fileSize >= 0)
        qmtest::WriteFile(f.user / answer.toStdString(), content);
    f.prompts.clear();
    f.prompts.openFiles.append(answer == "<cancel>" ? std::nullopt
                               : answer.isEmpty()
                                   ? std::optional<QString>(QString())
                                   : std::optional<QString>(Q(f.user / answer.toStdString())));

    form.Image9Click();
    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.prompts.errors().size(), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(f.prompts.errors().first().contains(answer),
                 qPrintable(f.prompts.errors().first()));
    const Bytes expected =
        changes ? Bytes(content.begin(), content.begin() + qm::kPatternRecordSize) : before;
    QCOMPARE(f.record(0), expected);
    QCOMPARE(f.picturesDiffer(expected, OwnPalette(expected)), QString());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
}

void TestFileCommands::exportWritesRecord() {
    Fixture f;
    TForm1& form = f.start();
    const fs::path pat = f.user / "first.pat";
    f.prompts.clear();
    f.prompts.saveFiles.append(Q(pat));
    QTest::mouseClick(form.Image10, Qt::LeftButton);

    QCOMPARE(f.prompts.dialogs.size(), 1);
    QCOMPARE(f.prompts.dialogs.first().title, QStringLiteral("Save Pattern File"));
    QCOMPARE(
        f.prompts.dialogs.first().filter,
        QStringLiteral("Pattern File (*.pat);;PNG picture (*.png);;PNG picture, enlarged (*.png)"));
    QVERIFY(f.prompts.messages().isEmpty());
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(qmtest::ReadFile(pat), qmtest::KnownRecord(1));

    // Into another slot it arrives whole: names, palette and kind included.
    form.SelectSlot(qmtest::kKnownSlot2);
    form.ListBox1Click();
    f.prompts.openFiles.append(Q(pat));
    form.Image9Click();
    QCOMPARE(f.record(qmtest::kKnownSlot2), qmtest::KnownRecord(1));

    // Exporting over an existing file replaces it.
    f.prompts.saveFiles.append(Q(pat));
    qmtest::WriteFile(pat, Bytes(10, 1));
    form.Image10Click();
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
    TForm1& form = f.start();
    // The parent of the chosen file is a regular file: no one can write there.
    qmtest::WriteFile(f.user / "plain", Bytes(1, 0));
    const fs::path unwritable = f.user / "plain" / "out.pat";
    f.prompts.clear();
    f.prompts.saveFiles.append(answer == "<cancel>" ? std::nullopt
                               : answer.isEmpty()   ? std::optional<QString>(QString())
                                                    : std::optional<QString>(Q(unwritable)));
    form.Image10Click();
    QCOMPARE(f.prompts.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.prompts.errors().size(), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(f.prompts.errors().first().contains(QStringLiteral("out.pat")),
                 qPrintable(f.prompts.errors().first()));
    QCOMPARE(FilesIn(f.user), (QStringList{"plain", "save.dat"}));
}

void TestFileCommands::saveAnsweredNo() {
    Fixture f;
    TForm1& form = f.start();
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.Image9Click();
    f.prompts.clear();

    f.prompts.answers.append(false);
    QTest::mouseClick(form.Image14, Qt::LeftButton);
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown.first().kind, ScriptedPrompts::Kind::Question);
    QCOMPARE(f.prompts.shown.first().text, QStringLiteral("Are you sure you want to save?"));
    QCOMPARE(f.prompts.shown.first().parentCaption, QStringLiteral("Quiltmark - Saving..."));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), f.original);
    QCOMPARE(f.record(0), qmtest::KnownRecord(7));  // the import is kept for later
}

void TestFileCommands::saveAnsweredYes() {
    Fixture f;
    TForm1& form = f.start();
    // One change in range A (P1-1) and one in range B (SP1-1).
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.Image9Click();
    form.SelectSlot(qmtest::kKnownSlot2);
    form.ListBox1Click();
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.Image9Click();
    f.prompts.clear();

    f.prompts.answers.append(true);
    QTest::mouseClick(form.Image14, Qt::LeftButton);
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    QCOMPARE(f.prompts.shown.last().parentCaption, QStringLiteral("Quiltmark - Saving..."));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
    QVERIFY(f.prompts.errors().isEmpty());

    const Bytes saved = qmtest::ReadFile(f.savePath);
    QCOMPARE(saved.size(), f.original.size());
    QVERIFY(qmtest::ChecksumsValid(saved));
    QCOMPARE(qmtest::GetRecord(saved, qmtest::kKnownSlot), qmtest::KnownRecord(7));
    QCOMPARE(qmtest::GetRecord(saved, qmtest::kKnownSlot2), qmtest::KnownRecord(7));
    QCOMPARE(qmtest::ReadFile(f.workingCopy()), saved);
    QCOMPARE(FilesIn(f.user), (QStringList{"save.dat", "seven.pat"}));

    // A second Save works from the reopened working copy.
    f.prompts.answers.append(true);
    form.Image14Click();
    QCOMPARE(f.prompts.messages(), (QStringList{"Saved!", "Saved!"}));
    QCOMPARE(qmtest::ReadFile(f.savePath), saved);
}

void TestFileCommands::saveCopyBackFails_data() {
    QTest::addColumn<bool>("sizeLimit");
    QTest::newRow("writes beyond 1 MiB fail") << true;
    QTest::newRow("save's folder replaced by a file") << false;
}

void TestFileCommands::saveCopyBackFails() {
    QFETCH(bool, sizeLimit);
    Fixture f;
    TForm1& form = f.start();
    qmtest::WriteFile(f.user / "seven.pat", qmtest::KnownRecord(7));
    f.prompts.openFiles.append(Q(f.user / "seven.pat"));
    form.Image9Click();
    f.prompts.clear();

    const fs::path moved = f.tmp / "user.moved";
    f.prompts.answers.append(true);
    if (sizeLimit) {
        // The working copy's write-back stays below 1 MiB; the 2 MiB copy does not.
        const FileSizeLimit limit(1 << 20);
        form.Image14Click();
    } else {
        fs::rename(f.user, moved);
        qmtest::WriteFile(f.user, Bytes(1, 0));
        form.Image14Click();
        fs::remove(f.user);
        fs::rename(moved, f.user);
    }
    QCOMPARE(f.prompts.messages(), QStringList{kError2});
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QCOMPARE(FilesIn(f.user), (QStringList{"save.dat", "seven.pat"}));

    // Still usable: the pattern is still there and the next Save goes through.
    QCOMPARE(f.record(0), qmtest::KnownRecord(7));
    QVERIFY(form.Image14->isEnabled());
    f.prompts.clear();
    f.prompts.answers.append(true);
    form.Image14Click();
    QCOMPARE(f.prompts.messages(), QStringList{"Saved!"});
    const Bytes saved = qmtest::ReadFile(f.savePath);
    QVERIFY(qmtest::ChecksumsValid(saved));
    QCOMPARE(qmtest::GetRecord(saved, 0), qmtest::KnownRecord(7));
}

void TestFileCommands::saveOfShortFileReportsReadError() {
    // Long enough to load, too short for the checksum regions.
    Fixture f(qmtest::MakeSyntheticSave(0xFD220));
    TForm1& form = f.start();
    QVERIFY(form.save().loaded());
    f.prompts.clear();

    f.prompts.answers.append(true);
    form.Image14Click();
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY(f.prompts.messages().isEmpty());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiltmark"));
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    QVERIFY(form.save().loaded());
}

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
