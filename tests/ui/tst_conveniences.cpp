// The desktop conveniences of the main window: a save named on the command
// line, where the save dialog starts, drag and drop, keyboard shortcuts and what
// the slot list tells about each slot.

#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include "formfixture.h"
#include "widgets/windowlook.h"

using namespace uitest;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // The initialisers read the old state before the body calls qputenv. Members initialise in the
    // order they are declared, so had_ and old_ describe the variable as it was before this
    // object.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    // Unsetting differs from setting an empty value. A variable that did not exist before is
    // removed again, not left behind as an empty string.
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Needed beside old_ because qgetenv returns an empty array both for an unset variable and for
    // one set to nothing.
    bool had_;
    QByteArray old_;
};

// Drags `files` onto the window and, if it takes them, drops them there.
// Returns whether the window accepted the drag.
bool Drop(MainWindow& form, const QList<fs::path>& files) {
    // The mime data may live on the stack: both events only point to it, and sendEvent returns
    // after the window has handled them.
    QMimeData data;
    QList<QUrl> urls;
    for (const fs::path& file : files)
        urls.append(QUrl::fromLocalFile(Q(file)));
    data.setUrls(urls);
    const QPoint at(160, 90);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // A refused drag ends here, as no drop follows one on a real desktop. The result therefore
    // speaks of the drag only: a drop that ends in an error or a cancelled question still returns
    // true.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return true;
}

// Makes a design of 530 bytes, all 0x23 except the palette byte at offset 16. AcsFile(4) thus
// differs from a plain fill in that single byte.
Bytes AcsFile(std::uint8_t palette) {
    Bytes acs(530, 0x23);
    acs[16] = palette;
    return acs;
}

}  // namespace

// Each test builds what it needs itself, in most cases a Fixture with its own window and scripted
// prompts, so no state passes from one to the next. The _data slots fill the rows that Qt Test
// runs the slot of the same name with.
class TestConveniences : public QObject {
    Q_OBJECT

  private slots:
    void saveOnCommandLine();
    void saveOnCommandLineMissing();
    void programHelpAndVersion();
    void saveDialogStartFolder();
    void drops_data();
    void drops();
    void dropOfSaveAsksAboutChanges();
    void shortcuts_data();
    void shortcuts();
    void slotListShowsContent();
    void messageBoxesFitTheirTitle();
};

// Starts the window with a save argument and checks that the hook before loading ran once, while
// no save was loaded yet, and that the first slot then shows without a dialog.
void TestConveniences::saveOnCommandLine() {
    Fixture f;
    QStringList order;
    // The hook writes "loaded" if the document already holds a save when it is called, so the
    // comparison below catches a wrong order as well as a second call. Returning true lets startup
    // go on.
    f.beforeLoad = [&order, &f](const StartupContext&) {
        order.append(f.document->loaded() ? "loaded" : "update check");
        return true;
    };
    // Has to be set before setup() and makeWindow(), because the argument is used while the window
    // starts up.
    f.saveArgument = Q(f.savePath);
    f.form = f.makeWindow(f.setup());
    MainWindow& form = *f.form;
    // The update check first, then the save, without a dialog.
    QCOMPARE(order, QStringList{"update check"});
    QVERIFY(f.prompts.shown.isEmpty());
    QVERIFY(form.document().loaded());
    QCOMPARE(form.currentSlot(), 0);
    // picturesDiffer gives an empty string when the pictures match, so a failure prints what
    // differs.
    QCOMPARE(f.picturesDiffer(qmtest::KnownRecord(1), OwnPalette(qmtest::KnownRecord(1))),
             QString());

    // Import's dialog opens in the save's folder, as after choosing it.
    f.prompts.openFiles.append(std::nullopt);
    // The scripted nullopt cancels the dialog, but its settings are still recorded in
    // prompts.dialogs, which is all that is looked at here.
    form.onImportClicked();
    QVERIFY(f.prompts.dialogs.last().fileName.isEmpty());
    QCOMPARE(f.prompts.dialogs.last().directory, Q(f.savePath.parent_path()));
}

// The named file is never created. One error is expected, no file dialog comes up in its place,
// and startup counts as ended.
void TestConveniences::saveOnCommandLineMissing() {
    Fixture f;
    f.saveArgument = Q(f.user / "gone.dat");
    f.form = f.makeWindow(f.setup());
    QCOMPARE(f.prompts.messages(), QStringList{"Error 2: Error copying to temporary file"});
    QCOMPARE(f.prompts.dialogs.size(), 0);
    QVERIFY(f.form.startupEnded());
}

void TestConveniences::programHelpAndVersion() {
    // Neither needs a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The test itself may run with these set, and a child process inherits them. Without the
    // removal a program that needs a display could still pass.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Runs the built program once and returns its exit code with its standard output. The wait is
    // capped at 30 seconds so that a hanging program cannot block the test for good.
    auto run = [&env](const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QM_UI_BINARY), args);
        process.waitForFinished(30000);
        return std::pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()));
    };
    const auto [versionCode, version] = run({"--version"});
    QCOMPARE(versionCode, 0);
    // The version is compared whole, including the closing newline, while the help text only has
    // to contain two parts and can be reworded freely.
    QCOMPARE(version, QStringLiteral("Quiltmark " QM_VERSION "\n"));
    const auto [helpCode, help] = run({"--help"});
    QCOMPARE(helpCode, 0);
    QVERIFY2(help.contains("[SAVE]") && help.contains("--version"), qPrintable(help));
}

// Walks through the sources of the start folder from weakest to strongest: home, the emulator's
// folder, then the remembered folder. The steps build on each other through the shared settings
// and the folders created on the way.
void TestConveniences::saveDialogStartFolder() {
    Fixture f;
    const fs::path home = f.tmp / "home";
    const fs::path data = f.tmp / "xdg-data";
    fs::create_directories(home);
    // Both variables point into the fixture's folder, so a real home or emulator folder on the
    // machine cannot change the result. They must be set before the first window is made.
    const ScopedEnv homeEnv("HOME", QFile::encodeName(Q(home)));
    const ScopedEnv dataEnv("XDG_DATA_HOME", QFile::encodeName(Q(data)));
    // A settings file of its own, kept outside the windows, carries values from one simulated run
    // to the next.
    QSettings settings(Q(f.tmp / "settings.ini"), QSettings::IniFormat);
    // Plays one program start: the old window goes, a new one opens with the same settings, and
    // the scripted answer picks the fixture's save. Clearing the prompts first makes
    // dialogs.first() the startup dialog. Choosing the save also writes saveFolder, so a caller
    // that wants it unset must remove it before the next call.
    auto startFolder = [&f, &settings] {
        ProgramSetup setup = f.setup();
        setup.settings = &settings;
        f.prompts.clear();
        f.prompts.openFiles.append(Q(f.savePath));
        f.form.reset();
        f.form = f.makeWindow(setup);
        return f.prompts.dialogs.first();
    };

    // Nothing known: the home folder, never the program's folder.
    settings.setValue("saveFolder", Q(f.tmp / "gone"));  // a folder since removed
    FileDialogSettings dialog = startFolder();
    QCOMPARE(dialog.directory, Q(home));
    QCOMPARE(dialog.fileName, QString());

    // Choosing the save remembered its folder.
    QCOMPARE(settings.value("saveFolder").toString(), Q(f.user));
    // A remembered folder would win over the emulator's, so it has to go before that one can be
    // tested.
    settings.remove("saveFolder");

    // The emulator's save folder of the game, when there is one.
    const fs::path emulator = data / "dolphin-emu/Wii/title/00010000/52555550/data";
    fs::create_directories(emulator);
    dialog = startFolder();
    QCOMPARE(dialog.directory, Q(emulator));
    QCOMPARE(dialog.fileName, QString());
    // The game's save in it is offered.
    settings.remove("saveFolder");
    // One byte is enough: the file is only offered as a name, and the scripted answer opens the
    // fixture's save instead.
    qmtest::WriteFile(emulator / "rvforest.dat", Bytes(1, 0));
    dialog = startFolder();
    QCOMPARE(dialog.fileName, Q(emulator / "rvforest.dat"));
    settings.setValue("saveFolder", Q(f.user));

    // The folder chosen from last time wins over it.
    QCOMPARE(startFolder().directory, Q(f.user));

    // Import remembers the folder a file was last chosen from, across runs.
    fs::create_directories(f.user / "patterns");
    qmtest::WriteFile(f.user / "patterns" / "shirt.pat", qmtest::KnownRecord(5));
    f.prompts.openFiles.append(Q(f.user / "patterns" / "shirt.pat"));
    f.form->onImportClicked();
    QCOMPARE(settings.value("importFolder").toString(), Q(f.user / "patterns"));
    // A new window replaces the old one, so the folder seen below can only have come through the
    // settings.
    startFolder();
    f.prompts.openFiles.append(std::nullopt);
    f.form->onImportClicked();
    QCOMPARE(f.prompts.dialogs.last().directory, Q(f.user / "patterns"));
}

// An empty outcome means that nothing happens. The names in angle brackets are special: "<save
// link>.pat" is a hard link that drops() makes, and "<two>" stands for two files dropped together.
void TestConveniences::drops_data() {
    QTest::addColumn<QString>("file");     // dropped, from the user folder
    QTest::addColumn<bool>("emptySlot");   // the current slot is empty
    QTest::addColumn<bool>("accepted");    // the window takes the drag
    QTest::addColumn<QString>("outcome");  // "imported", "refused", "converted", "opened"

    QTest::newRow(".pat imports") << "shirt.pat" << false << true << "imported";
    QTest::newRow(".PAT in capitals") << "SHIRT.PAT" << false << true << "imported";
    QTest::newRow(".pat on an empty slot") << "shirt.pat" << true << false << "";
    QTest::newRow("the save renamed .pat") << "<save link>.pat" << false << true << "refused";
    QTest::newRow(".acs converts") << "design.acs" << false << true << "converted";
    QTest::newRow(".dat opens that save here") << "other.dat" << false << true << "opened";
    QTest::newRow("a picture opens Import Picture")
        << "picture.png" << false << true << "picture dialog";
    QTest::newRow("a picture on an empty slot is not taken")
        << "picture.png" << true << false << "";
    QTest::newRow("a text file is not taken") << "notes.txt" << false << false << "";
    QTest::newRow("two files are not taken") << "<two>" << false << false << "";
}

// Writes the same set of files for each row, drops the ones the row names, and then checks record,
// messages, errors, dialogs and file path together. An effect that belongs to another outcome
// therefore fails the row too.
void TestConveniences::drops() {
    QFETCH(QString, file);
    QFETCH(bool, emptySlot);
    QFETCH(bool, accepted);
    QFETCH(QString, outcome);
    Fixture f;
    MainWindow& form = f.start();
    if (emptySlot) {
        form.selectSlot(qmtest::kEmptySlot);
        form.onSlotChosen();
    }
    const int slot = form.currentSlot();
    // Kept for the comparison after the drop: except for an import, the record must come out
    // unchanged.
    const Bytes before = f.record(slot);
    qmtest::WriteFile(f.user / "shirt.pat", qmtest::KnownRecord(5));
    qmtest::WriteFile(f.user / "SHIRT.PAT", qmtest::KnownRecord(5));
    qmtest::WriteFile(f.user / "design.acs", AcsFile(4));
    qmtest::WriteFile(f.user / "other.dat", f.original);
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(Q(f.user / "picture.png"), "PNG"));
    qmtest::WriteFile(f.user / "notes.txt", Bytes(100, 'x'));
    QString dialogShown;
    // Stands in for running the dialog: notes the title and rejects it, so the picture row proves
    // that the dialog opens without changing the pattern.
    f.runDialog = [&](QDialog& dialog) {
        dialogShown = dialog.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    };
    // A hard link is the same file under another name. The window can only refuse it by comparing
    // the files themselves, as neither name nor extension gives it away.
    fs::create_hard_link(f.savePath, f.user / "<save link>.pat");
    // Forgets what startup showed, so that the checks below count only what the drop caused.
    f.prompts.clear();

    const QList<fs::path> files = file == "<two>"
                                      ? QList<fs::path>{f.user / "shirt.pat", f.user / "SHIRT.PAT"}
                                      : QList<fs::path>{f.user / file.toStdString()};
    QCOMPARE(Drop(form, files), accepted);
    QCOMPARE(dialogShown,
             outcome == "picture dialog" ? QString("Import Picture into P1-1") : QString());

    // The "opened" row expects the old record as well, because other.dat is a copy of the original
    // save.
    const Bytes expected = outcome == "imported" ? qmtest::KnownRecord(5) : before;
    QCOMPARE(f.record(slot), expected);
    if (outcome == "imported")
        QCOMPARE(f.picturesDiffer(expected, OwnPalette(expected)), QString());
    QStringList messages, errors;
    if (outcome == "refused")
        errors << Q(files.first()) + " is the save you are editing, not a pattern file.";
    if (outcome == "converted")
        messages << ".PAT file exported to: " + Q(f.user / "design.pat");
    QCOMPARE(f.prompts.messages(), messages);
    QCOMPARE(f.prompts.errors(), errors);
    if (outcome == "converted")
        QCOMPARE(qmtest::ReadFile(f.user / "design.pat").size(), std::size_t(2176));
    // A save opens in this same program, without a dialog.
    QCOMPARE(f.newInstances, 0);
    QCOMPARE(f.endRequests, 0);
    QVERIFY(f.prompts.dialogs.isEmpty());
    QCOMPARE(form.document().filePath(),
             Q(outcome == "opened" ? f.user / "other.dat" : f.savePath));
    // Even an accepted import stays in memory; the save on disk keeps its bytes until the user
    // saves.
    QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
}

// Drops a second save twice while there are unsaved changes. Cancel must keep both the open save
// and the changes; Discard must open the dropped save and leave nothing unsaved.
void TestConveniences::dropOfSaveAsksAboutChanges() {
    Fixture f;
    MainWindow& form = f.start();
    qmtest::WriteFile(f.user / "shirt.pat", qmtest::KnownRecord(5));
    qmtest::WriteFile(f.user / "other.dat", f.original);
    // The import is only there to make the document count as changed.
    QVERIFY(Drop(form, {f.user / "shirt.pat"}));
    QVERIFY(form.hasUnsavedChanges());
    f.prompts.clear();

    f.prompts.unsavedAnswers.append(Prompts::Unsaved::Cancel);
    // The drag is accepted although the answer is Cancel, since the question comes with the drop.
    QVERIFY(Drop(form, {f.user / "other.dat"}));
    QCOMPARE(form.document().filePath(), Q(f.savePath));
    QVERIFY(form.hasUnsavedChanges());
    f.prompts.unsavedAnswers.append(Prompts::Unsaved::Discard);
    QVERIFY(Drop(form, {f.user / "other.dat"}));
    QCOMPARE(form.document().filePath(), Q(f.user / "other.dat"));
    QVERIFY(!form.hasUnsavedChanges());
    QCOMPARE(f.newInstances, 0);
    // One question for each drop and nothing else. The text names the save being left, not the one
    // dropped.
    QCOMPARE(f.prompts.shown.size(), 2);
    QCOMPARE(f.prompts.shown.last().text,
             QStringLiteral("Save changes to \"save.dat\" before closing?"));
}

// Import and export act on the current pattern and so do nothing on an empty slot, while Ctrl+S
// concerns the whole save and still asks there.
void TestConveniences::shortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("emptySlot");
    QTest::addColumn<QString>("shows");  // title or text of what comes up; empty: nothing

    QTest::newRow("Ctrl+S saves") << QKeySequence("Ctrl+S") << false
                                  << "Are you sure you want to save?";
    QTest::newRow("Ctrl+I imports") << QKeySequence("Ctrl+I") << false << "Open Pattern File";
    QTest::newRow("Ctrl+Shift+E exports")
        << QKeySequence("Ctrl+Shift+E") << false << "Save Pattern File";
    QTest::newRow("Ctrl+I on an empty slot") << QKeySequence("Ctrl+I") << true << "";
    QTest::newRow("Ctrl+Shift+E on an empty slot") << QKeySequence("Ctrl+Shift+E") << true << "";
    QTest::newRow("Ctrl+S on an empty slot")
        << QKeySequence("Ctrl+S") << true << "Are you sure you want to save?";
    QTest::newRow("Ctrl+O opens") << QKeySequence("Ctrl+O") << false
                                  << "Open Animal Crossing: City Folk Save";
}

void TestConveniences::shortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(bool, emptySlot);
    QFETCH(QString, shows);
    Fixture f;
    MainWindow& form = f.start();
    form.show();
    form.activateWindow();
    // Qt gives shortcuts to the active window only, so keys sent before this point could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (emptySlot) {
        form.selectSlot(qmtest::kEmptySlot);
        form.onSlotChosen();
    }
    f.prompts.clear();
    // One refusal is queued for each kind of prompt a row may bring up: "no" to the save question
    // and a cancel for either file dialog. No row gets past its first prompt, so nothing is saved,
    // opened or written.
    f.prompts.answers.append(false);
    f.prompts.openFiles.append(std::nullopt);
    f.prompts.saveFiles.append(std::nullopt);

    QTest::keySequence(&form, keys);
    QCOMPARE(f.prompts.shown.size(), shows.isEmpty() ? 0 : 1);
    if (!shows.isEmpty())
        QCOMPARE(f.prompts.shown.first().text, shows);
    // Open asks for the file in this same program.
    QCOMPARE(f.newInstances, 0);
    // The keys of the windows not built in yet do nothing harmful.
    for (const char* other : {"Ctrl+E", "Ctrl+L", "Ctrl+N", "Ctrl+K"})
        QTest::keySequence(&form, QKeySequence(other));
    // A row uses at most one of the queued answers, so the others are dropped before the fixture
    // goes away.
    f.prompts.answers.clear();
    f.prompts.openFiles.clear();
    f.prompts.saveFiles.clear();
    form.hide();
}

// Builds a save with one pattern name full of markup characters, then reads colour and tooltip
// straight from the list items, before and after an import.
void TestConveniences::slotListShowsContent() {
    Bytes save = qmtest::MakeSyntheticSave();
    // A name that looks like markup shows as it is.
    Bytes odd = qmtest::KnownRecord(4);
    const char16_t name[] = u"<b>&Co";
    // Writes the six characters as 16-bit units, low byte first: '<' (0x3C) goes to 0x84D with 0
    // at 0x84E, and 'b' starts at 0x84F.
    for (std::size_t i = 0; i < 6; ++i) {
        odd[0x84D + 2 * i] = static_cast<std::uint8_t>(name[i]);
        odd[0x84D + 2 * i + 1] = 0;
    }
    // Clears the other ten of the 16 units, up to 0x86C, so that nothing of the old name trails
    // the new one.
    for (std::size_t i = 6; i < 16; ++i)
        odd[0x84D + 2 * i] = odd[0x84D + 2 * i + 1] = 0;
    qmtest::PutRecord(save, 2, odd);
    // Has to come after PutRecord, as the checksums cover the changed data.
    qmtest::FixChecksums(save);
    Fixture f(save);
    MainWindow& form = f.start();
    QListWidget* list = form.slotList;
    // An item without a foreground of its own yields an invalid QColor, which does not equal the
    // grey, so normal slots answer false.
    auto grey = [list](int row) {
        return list->item(row)->data(Qt::ForegroundRole).value<QColor>() ==
               QColor(0x80, 0x80, 0x80);
    };
    auto tip = [list](int row) { return list->item(row)->data(Qt::ToolTipRole).toString(); };

    // Labels stay as they are.
    QCOMPARE(list->item(qmtest::kEmptySlot)->text(), QStringLiteral("P1-2"));
    QVERIFY(grey(qmtest::kEmptySlot));
    QVERIFY(grey(qmtest::kEmptySlot2));
    QVERIFY(!grey(qmtest::kKnownSlot));
    QCOMPARE(tip(qmtest::kEmptySlot), QStringLiteral("empty"));
    QCOMPARE(tip(qmtest::kKnownSlot),
             QStringLiteral("<p style='white-space:pre'>Name: Name1<br>Creator: Maker<br>Town: "
                            "Town</p>"));
    // The tooltip is rich text, so the name must be escaped: a raw "<b>" would turn the rest bold
    // instead of being shown.
    QVERIFY2(tip(2).contains("Name: &lt;b&gt;&amp;Co<br>"), qPrintable(tip(2)));

    // An import shows at once.
    qmtest::WriteFile(f.user / "shirt.pat", qmtest::KnownRecord(6));
    form.selectSlot(qmtest::kKnownSlot2);
    form.onSlotChosen();
    f.prompts.openFiles.append(Q(f.user / "shirt.pat"));
    form.onImportClicked();
    QVERIFY(tip(qmtest::kKnownSlot2).contains("Name: Name6<br>"));
}

// Uses the real prompts, not the scripted ones, because the width of an actual message box is
// measured.
void TestConveniences::messageBoxesFitTheirTitle() {
    // "Saved!" is far shorter than "Quiltmark" with the title bar's buttons.
    QtPrompts prompts;
    int width = 0, needed = 0;
    // Queued before message(), which blocks in the box's own event loop. The timer fires inside
    // that loop, measures the box and accepts it so that message() can return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            needed = TitleFitWidth(*box);
            box->accept();
        }
    });
    prompts.message(nullptr, QStringLiteral("Saved!"));
    // Proves that the timer found the box. Without this check both values could still be 0 and the
    // comparison below would pass.
    QVERIFY(needed > 0);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

// Supplies main() with the application object. The .moc file must be included after it because the
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestConveniences)
#include "tst_conveniences.moc"
