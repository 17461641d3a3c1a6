// Where the working copy, the screenshot and the download go, in a writable
// program folder and in an installed one that the user cannot write to.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QtTest>

#include "app/folders.h"
#include "formfixture.h"

using namespace uitest;

namespace {

// Sets the variables the folder choice reads and puts them back afterwards.
class Environment {
  public:
    // The old values are read before anything is changed, so an Environment has to exist before
    // the User that sets variables through it. Declared first, it is also destroyed last.
    Environment() {
        for (const char* name : kNames)
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    ~Environment() {
        for (const Saved& s : saved_) {
            // A variable that was not set is removed again instead of being left behind empty,
            // which programs may treat differently.
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    void set(const char* name, const fs::path& value) { qputenv(name, value.string().c_str()); }
    void unset(const char* name) { qunsetenv(name); }

  private:
    // Only these names are restored. A test that sets another one has to add it here, or the value
    // leaks into the tests that follow.
    static constexpr const char* kNames[] = {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME",
                                             "XDG_CONFIG_HOME", "TMPDIR"};
    struct Saved {
        const char* name;
        QByteArray value;
        // qgetenv returns an empty array both for an unset variable and for an empty one, so the
        // value alone cannot tell which to restore.
        bool set;
    };
    QList<Saved> saved_;
};

// Returns the permission bits, or 0 if the path cannot be examined. Because lstat does not follow
// links, a link is judged by its own mode and not by that of the folder it points to.
unsigned Mode(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return 0;
    // The mask drops the file type: a private folder's 040700 becomes 0700.
    return st.st_mode & 07777;
}

// A user's surroundings in a temporary folder: a session runtime folder, a home
// and a temporary folder, each present or not as a row asks.
struct User {
    explicit User(Environment& env) : env(env) {
        fs::create_directories(program);
        fs::create_directories(runtime);
        fs::create_directories(tmpRoot);
        fs::create_directories(config);  // no user-dirs.dirs: the usual names
        env.set("XDG_CONFIG_HOME", config);
        // Without this variable the cache folder falls back to .cache below HOME, which is where
        // the "cache" key looks.
        env.unset("XDG_CACHE_HOME");
        env.set("TMPDIR", tmpRoot);
        // The home is only named here, not created. Each test makes it as needed, or points HOME
        // at a place where none can be made.
        env.set("HOME", home);
        env.set("XDG_RUNTIME_DIR", runtime);
    }

    // Turns a key from the test table into the path it stands for. The choice itself is needed
    // only for "working", so other keys can be looked up with an empty one.
    fs::path where(const QString& key, const ProgramFolders& chosen) const {
        if (key == "program")
            return program;
        if (key == "runtime")
            return runtime / "quiltmark";
        if (key == "cache")
            return home / ".cache" / "quiltmark";
        // The temporary folder is shared between users, so the name carries the effective user id:
        // quiltmark-1000 for user 1000.
        if (key == "tmp")
            return tmpRoot / ("quiltmark-" + std::to_string(::geteuid()));
        if (key == "pictures")
            return home / "Pictures";
        if (key == "downloads")
            return home / "Downloads";
        if (key == "home")
            return home;
        // Without a usable home, pictures and downloads are expected in whichever working folder
        // was chosen.
        if (key == "working")
            return chosen.working.toStdString();
        // No real choice equals this, so a mistyped key in a row fails the comparison.
        return "?";
    }

    Environment& env;
    // Has to stay ahead of the paths below: members are initialized in order of declaration, and
    // those paths are built from this folder.
    qmtest::TempDir dir;
    fs::path program = dir / "program";
    fs::path runtime = dir / "run";
    fs::path home = dir / "home";
    fs::path tmpRoot = dir / "tmp";
    fs::path config = dir / "config";
};

}  // namespace

// ChooseFolders is told whether the program folder is writable, so the tests can play an installed
// program with an ordinary folder, even when run by root. ExecutableFolderWritable, which answers
// that question for a given folder, is tested apart. The last test hands the chosen folders to
// real windows and follows the working copy from start to end.
class TestFolders : public QObject {
    Q_OBJECT

  private slots:
    void writableProgramFolderHoldsEverything();
    void installedProgramUsesUserFolders_data();
    void installedProgramUsesUserFolders();
    void programFolderWritable_data();
    void programFolderWritable();
    void startUpFromInstalledProgram();
};

void TestFolders::writableProgramFolderHoldsEverything() {
    Environment env;
    User user(env);
    // Pictures exists, so the screenshot goes to the program folder by preference and not for lack
    // of another place.
    fs::create_directories(user.home / "Pictures");
    const QString program = Q(user.program);
    const ProgramFolders chosen = ChooseFolders(program, true);
    QCOMPARE(chosen.working, program);
    QCOMPARE(chosen.screenshot, program);
    QCOMPARE(chosen.download, program);
    // Choosing the program folder must not create an unused folder elsewhere as a side effect.
    QVERIFY(!fs::exists(user.runtime / "quiltmark"));
}

void TestFolders::installedProgramUsesUserFolders_data() {
    QTest::addColumn<QString>("runtime");  // "present", "unset" or "missing"
    QTest::addColumn<QString>("home");     // "full" (Pictures, Downloads), "bare" or "unusable"
    QTest::addColumn<QString>("taken");    // what is already where the working folder goes
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("screenshot");
    QTest::addColumn<QString>("download");

    QTest::newRow("session folder, Pictures and Downloads") << "present"
                                                            << "full"
                                                            << ""
                                                            << "runtime"
                                                            << "pictures"
                                                            << "downloads";
    QTest::newRow("no session folder, bare home") << "unset"
                                                  << "bare"
                                                  << ""
                                                  << "cache"
                                                  << "home"
                                                  << "home";
    // The variable is set but names a folder that does not exist, which counts the same as no
    // session folder.
    QTest::newRow("session folder gone") << "missing"
                                         << "full"
                                         << ""
                                         << "cache"
                                         << "pictures"
                                         << "downloads";
    QTest::newRow("session folder, no home") << "present"
                                             << "unusable"
                                             << ""
                                             << "runtime"
                                             << "working"
                                             << "working";
    // With neither session folder nor home, the temporary folder is the last place tried before
    // the program's own.
    QTest::newRow("no home, no session folder") << "unset"
                                                << "unusable"
                                                << ""
                                                << "tmp"
                                                << "working"
                                                << "working";
    // The user's own folder with too wide a mode is still used, but it must come back as 0700.
    QTest::newRow("own folder left open to others") << "present"
                                                    << "full"
                                                    << "open folder"
                                                    << "runtime"
                                                    << "pictures"
                                                    << "downloads";
    // Session folder and home are ruled out in this row and the next, so the temporary folder is
    // the only candidate. Once that is refused, everything falls back to the program folder.
    QTest::newRow("a link in the folder's place") << "unset"
                                                  << "unusable"
                                                  << "link"
                                                  << "program"
                                                  << "program"
                                                  << "program";
    QTest::newRow("a file in the folder's place") << "unset"
                                                  << "unusable"
                                                  << "file"
                                                  << "program"
                                                  << "program"
                                                  << "program";
}

void TestFolders::installedProgramUsesUserFolders() {
    QFETCH(QString, runtime);
    QFETCH(QString, home);
    QFETCH(QString, taken);
    QFETCH(QString, working);
    QFETCH(QString, screenshot);
    QFETCH(QString, download);

    Environment env;
    User user(env);
    // "present" needs no branch, since User has already created the folder and set the variable.
    if (runtime == "unset")
        env.unset("XDG_RUNTIME_DIR");
    else if (runtime == "missing")
        env.set("XDG_RUNTIME_DIR", user.dir / "run-gone");
    if (home == "full") {
        fs::create_directories(user.home / "Pictures");
        fs::create_directories(user.home / "Downloads");
    } else if (home == "bare") {
        fs::create_directories(user.home);
    } else {
        // A home below a plain file cannot be made, not even by root.
        qmtest::WriteFile(user.dir / "plain", qmtest::Bytes(1, 0));
        env.set("HOME", user.dir / "plain" / "home");
    }
    // The folder the row expects (or, for the taken ones, the temporary one).
    const fs::path target =
        taken == "open folder" ? user.runtime / "quiltmark" : user.where("tmp", {});
    if (taken == "open folder") {
        // The mode is set by a separate chmod because the umask trims it at creation: 0777 under a
        // umask of 022 would become 0755.
        fs::create_directories(target);
        ::chmod(target.c_str(), 0777);
    } else if (taken == "link") {
        // The link leads to a real, usable folder, so being a link is the only reason to refuse
        // it.
        fs::create_directories(user.dir / "elsewhere");
        fs::create_directory_symlink(user.dir / "elsewhere", target);
    } else if (taken == "file") {
        qmtest::WriteFile(target, qmtest::Bytes(1, 0));
    }

    const ProgramFolders chosen = ChooseFolders(Q(user.program), false);

    QCOMPARE(chosen.working, Q(user.where(working, chosen)));
    QCOMPARE(chosen.screenshot, Q(user.where(screenshot, chosen)));
    QCOMPARE(chosen.download, Q(user.where(download, chosen)));
    // The program folder is left out because it is taken as it is; the other working folders must
    // exist by now and be private to the user.
    if (working != "program") {
        QVERIFY(fs::is_directory(chosen.working.toStdString()));
        QCOMPARE(Mode(chosen.working.toStdString()), 0700u);
    }
    // Nothing may have been written through the refused link.
    if (taken == "link")
        QVERIFY(fs::is_empty(user.dir / "elsewhere"));
}

void TestFolders::programFolderWritable_data() {
    QTest::addColumn<QString>("folder");  // "<tmp>" is replaced with a fresh folder
    QTest::addColumn<bool>("writable");

    QTest::newRow("a folder of the user's") << "<tmp>" << true;
    QTest::newRow("a link to one") << "<tmp>/link" << true;
    QTest::newRow("missing") << "<tmp>/gone" << false;
    QTest::newRow("a file") << "<tmp>/file" << false;
    // System folders for programs, whoever runs it (root can write there).
    QTest::newRow("/usr/bin") << "/usr/bin" << false;
    QTest::newRow("/bin") << "/bin" << false;
    QTest::newRow("/usr/local/bin") << "/usr/local/bin" << false;
    QTest::newRow("a link to /usr/bin") << "<tmp>/system" << false;
}

void TestFolders::programFolderWritable() {
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    qmtest::TempDir tmp;
    fs::create_directories(tmp / "mine");
    fs::create_directory_symlink(tmp / "mine", tmp / "link");
    fs::create_directory_symlink("/usr/bin", tmp / "system");
    qmtest::WriteFile(tmp / "file", qmtest::Bytes(1, 0));
    // folder is this row's own copy, so it can be changed. The row "<tmp>/link", for example,
    // becomes the link inside the fresh folder.
    folder.replace(QStringLiteral("<tmp>"), Q(tmp.path()));
    // The bare placeholder means a folder without the other entries, so it is redirected to
    // "mine".
    if (folder == Q(tmp.path()))
        folder = Q(tmp / "mine");
    // Only system folders may be skipped for being absent. A missing path below the temporary
    // folder is a case to test and must go on to the comparison.
    if (folder.startsWith(QLatin1Char('/')) && !QFileInfo::exists(folder) &&
        !folder.startsWith(Q(tmp.path())))
        QSKIP("no such folder on this system");
    QCOMPARE(ExecutableFolderWritable(folder), writable);
}

void TestFolders::startUpFromInstalledProgram() {
    Environment env;
    User user(env);
    fs::create_directories(user.home / "Pictures");
    fs::create_directories(user.home / "Downloads");
    const ProgramFolders chosen = ChooseFolders(Q(user.program), false);
    // Replaces only the screenshot and download folders in a fixture's setup; the working folder
    // goes to makeWindow as a separate argument.
    auto withFolders = [&](Fixture& f) {
        ProgramSetup s = f.setup();
        s.screenshotFolder = chosen.screenshot;
        s.downloadFolder = chosen.download;
        return s;
    };

    const fs::path workingCopy = user.runtime / "quiltmark" / "save.tmp";
    {
        Fixture first;
        first.prompts.openFiles.append(Q(first.savePath));
        first.form = first.makeWindow(withFolders(first), chosen.working);
        QVERIFY(!first.form.startupEnded());
        QVERIFY(first.prompts.messages().isEmpty());
        QCOMPARE(qmtest::ReadFile(workingCopy), first.original);
        // With all three folders elsewhere, start-up must not write anything next to the program.
        QVERIFY(fs::is_empty(user.program));
        QCOMPARE(chosen.screenshot, Q(user.home / "Pictures"));
        QCOMPARE(chosen.download, Q(user.home / "Downloads"));

        // One instance per working folder, as beside the executable.
        Fixture second;
        // The second instance opens a save of its own, so the shared working folder is all that
        // stands in its way.
        second.prompts.openFiles.append(Q(second.savePath));
        second.form = second.makeWindow(withFolders(second), chosen.working);
        QVERIFY(second.form.startupEnded());
        // Ends the refused instance while the first still runs: its clean-up must not delete the
        // working copy that belongs to the other.
        second.form.reset();
        QCOMPARE(second.prompts.messages(),
                 QStringList({"Error 2: Error copying to temporary file"}));
        QCOMPARE(qmtest::ReadFile(workingCopy), first.original);
    }
    // The end of the run removes it from there.
    QVERIFY(!fs::exists(workingCopy));
    // Only the file is removed; the folder itself stays for the next run.
    QVERIFY(fs::exists(user.runtime / "quiltmark"));
}

QTEST_MAIN(TestFolders)
#include "tst_folders.moc"
