// The file layer under faults: pipes and devices where a file should be, replaces
// killed half-way, two writers at once.

#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <thread>

#include "conversion/acs.h"
#include "filetraps.h"
#include "patterns/patfile.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/saveimage.h"
#include "synthsave.h"

using namespace qm;
using qmtest::Bytes;
namespace fs = std::filesystem;

namespace {

// Resets the file layer's test hooks when a test ends, however it ends.
struct HookScope {
    HookScope() = default;
    ~HookScope() { TestHooks() = {}; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

// Runs `body` in a child process and returns its wait status.
template <typename Body>
int InChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// What the fsync below saw while armed: flushes of files and of folders, and what
// the target held when its folder was flushed.
struct FlushLog {
    fs::path target;
    bool failFolders = false;  // folder flushes fail with EIO
    int files = 0;
    int folders = 0;
    std::vector<Bytes> targetAtFolderFlush;
};
FlushLog* g_flushLog = nullptr;

// Arms the fsync below for the time it lives.
struct FlushScope {
    explicit FlushScope(FlushLog& log) { g_flushLog = &log; }
    ~FlushScope() { g_flushLog = nullptr; }
    FlushScope(const FlushScope&) = delete;
    FlushScope& operator=(const FlushScope&) = delete;
};

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

}  // namespace

// Stands in for the C library's fsync in this program, which links the file layer
// in statically, so that a test can watch the flushes and fail some of them.
extern "C" int fsync(int fd) {
    if (FlushLog* log = g_flushLog) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ++log->folders;
            log->targetAtFolderFlush.push_back(qmtest::ReadFile(log->target));
            if (log->failFolders) {
                errno = EIO;
                return -1;
            }
        } else {
            ++log->files;
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

class TestFileIo : public QObject {
    Q_OBJECT
  private slots:
    // A pipe, a device or a folder where a save, a .pat or a .acs is expected is
    // refused at once: nothing waits for a writer or reads forever.
    void nonFilesAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reader");
        for (const char* kind : {"fifo", "device", "folder"})
            for (const char* reader : {"save", "pat", "acs"})
                QTest::addRow("%s as %s", kind, reader) << kind << reader;
    }
    void nonFilesAreRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, reader);
        qmtest::TempDir dir;
        const fs::path input = dir / ("input." + reader.toStdString());
        if (kind == "fifo")
            qmtest::MakeFifo(input);
        else if (kind == "device")
            fs::create_symlink("/dev/zero", input);
        else
            fs::create_directory(input);
        fs::create_directory(dir / "app");

        const qmtest::FifoRescue rescue(input, 5);
        std::string error;
        if (reader == "save") {
            SaveImage image(dir / "app");
            error = ErrorOf([&] { image.load(input); });
            QVERIFY(image.end());
        } else if (reader == "pat") {
            error = ErrorOf([&] { ReadPatFile(input); });
        } else {
            error = ErrorOf([&] { ConvertAcsFile(input); });
        }
        QVERIFY2(!rescue.rescued(), "the reader waited on the pipe");
        QVERIFY2(error == "Cannot read \"" + input.string() + "\": it is not a file",
                 error.c_str());
        QCOMPARE(qmtest::FolderEntries(dir.path()),
                 (std::set<std::string>{"app", input.filename().string()}));
    }

    // Something other than a file at the target name is refused, not replaced:
    // a rename would put a file in place of a pipe or a socket without a word.
    void replaceRefusesNonFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("socket") << "socket";
    }
    void replaceRefusesNonFiles() {
        QFETCH(QString, kind);
        qmtest::TempDir dir;
        const fs::path target = dir / "save.dat";
        if (kind == "fifo") {
            qmtest::MakeFifo(target);
        } else {
            const int sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(sock >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(target.string().size() < sizeof address.sun_path);
            std::strcpy(address.sun_path, target.c_str());
            const int bound =
                ::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                    ? 0
                    : errno;
            ::close(sock);
            QVERIFY2(bound == 0, std::strerror(bound));
        }

        const std::string error = ErrorOf([&] { ReplaceFileAtomically(target, Bytes(100, 1)); });
        QVERIFY2(error == "Cannot replace \"" + target.string() + "\": it is not a file",
                 error.c_str());
        QVERIFY(kind == "fifo" ? fs::is_fifo(target) : fs::is_socket(target));
        QCOMPARE(qmtest::FolderEntries(dir.path()), std::set<std::string>{"save.dat"});
    }

    // The folder is flushed once the new file has its name, and a failure to flush
    // it is reported: until then a power cut can bring the old file back.
    void replaceFlushesTheFolder() {
        qmtest::TempDir dir;
        const fs::path target = dir / "save.dat";
        const Bytes before(1000, 0x11), first(1000, 0x22), second(1000, 0x33);
        qmtest::WriteFile(target, before);

        FlushLog log;
        log.target = target;
        {
            const FlushScope armed(log);
            ReplaceFileAtomically(target, first);
        }
        QVERIFY2(log.files > 0, "the fsync stand-in was not called at all");
        QVERIFY2(log.folders > 0, "the folder was not flushed");
        QVERIFY2(log.targetAtFolderFlush.back() == first,
                 "the folder was flushed before the new file had its name");

        FlushLog failing;
        failing.target = target;
        failing.failFolders = true;
        std::string error;
        {
            const FlushScope armed(failing);
            error = ErrorOf([&] { ReplaceFileAtomically(target, second); });
        }
        const std::string expected = "\"" + target.string() +
                                     "\" was replaced, but the change to its folder could not "
                                     "be written to disk: " +
                                     std::strerror(EIO);
        QVERIFY2(error == expected, error.c_str());
        QCOMPARE(qmtest::ReadFile(target), second);
        QCOMPARE(qmtest::FolderEntries(dir.path()), std::set<std::string>{"save.dat"});
    }

    // A replace killed at any step leaves the target as it was; what it may leave
    // beside it is gone after the next replace of the same target.
    void killedReplaceLeavesNothingBehind_data() {
        QTest::addColumn<bool>("named");  // a file system without unnamed files
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("leftOver");
        QTest::addColumn<int>("nameLength");  // of the target; 0: "save.dat"
        QTest::newRow("unnamed, killed after writing") << false << "replace: written" << 0 << 0;
        QTest::newRow("unnamed, killed once named") << false << "replace: named" << 1 << 0;
        QTest::newRow("named, killed after writing") << true << "replace: written" << 1 << 0;
        QTest::newRow("named, killed before the rename") << true << "replace: named" << 1 << 0;
        // The temporary file's name holds only the start of so long a name.
        QTest::newRow("unnamed, killed once named, 255-byte name")
            << false << "replace: named" << 1 << 255;
        QTest::newRow("named, killed before the rename, 250-byte name")
            << true << "replace: named" << 1 << 250;
    }
    void killedReplaceLeavesNothingBehind() {
        QFETCH(bool, named);
        QFETCH(QString, step);
        QFETCH(int, leftOver);
        QFETCH(int, nameLength);
        const HookScope hooks;
        qmtest::TempDir dir;
        const std::string name =
            nameLength == 0 ? "save.dat" : std::string(std::size_t(nameLength) - 4, 's') + ".dat";
        const fs::path target = dir / name;
        const Bytes before(300000, 0x11), killed(300000, 0x22), after(300000, 0x33);
        qmtest::WriteFile(target, before);
        TestHooks().namedTemporaryFiles = named;

        const int status = InChild([&] {
            TestHooks().step = [&](std::string_view at, const fs::path&) {
                if (at == step.toStdString())
                    ::raise(SIGKILL);
            };
            ReplaceFileAtomically(target, killed);
            return 0;
        });
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(qmtest::ReadFile(target), before);
        QCOMPARE(qmtest::FolderEntries(dir.path()).size(), std::size_t(1 + leftOver));

        ReplaceFileAtomically(target, after);
        QCOMPARE(qmtest::FolderEntries(dir.path()), std::set<std::string>{name});
        QCOMPARE(qmtest::ReadFile(target), after);
    }

    // Where a new temporary file cannot be locked (a file system without locks),
    // the replace fails and takes the file away with it: unlocked, no later
    // clean-up could ever tell it from one in use.
    void temporaryWhoseLockFailsIsRemoved_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("unnamed temporary file") << false;
        QTest::newRow("named temporary file") << true;
    }
    void temporaryWhoseLockFailsIsRemoved() {
        QFETCH(bool, named);
        const HookScope hooks;
        qmtest::TempDir dir;
        const fs::path target = dir / "save.dat";
        const Bytes before(1000, 0x11);
        qmtest::WriteFile(target, before);
        TestHooks().namedTemporaryFiles = named;
        TestHooks().temporaryLockError = ENOLCK;
        const std::string error = ErrorOf([&] { ReplaceFileAtomically(target, Bytes(1000, 2)); });
        QVERIFY2(error == "Cannot lock a temporary file for \"" + target.string() +
                              "\": No locks available",
                 error.c_str());
        QCOMPARE(qmtest::ReadFile(target), before);
        QCOMPARE(qmtest::FolderEntries(dir.path()), std::set<std::string>{"save.dat"});
    }

    // The clean-up takes only what no one holds: a replace stopped half-way by
    // another process still finishes once it goes on.
    void cleanUpSparesAReplaceInProgress_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("unnamed temporary file") << false;
        QTest::newRow("named temporary file") << true;
    }
    void cleanUpSparesAReplaceInProgress() {
        QFETCH(bool, named);
        const HookScope hooks;
        qmtest::TempDir dir;
        const fs::path target = dir / "save.dat";
        const Bytes before(1000, 0x11), slow(1000, 0x22), quick(1000, 0x33);
        qmtest::WriteFile(target, before);
        TestHooks().namedTemporaryFiles = named;

        const pid_t pid = ::fork();
        if (pid == 0) {
            TestHooks().step = [](std::string_view at, const fs::path&) {
                if (at == "replace: named")
                    ::raise(SIGSTOP);
            };
            try {
                ReplaceFileAtomically(target, slow);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, WUNTRACED);
        QVERIFY(WIFSTOPPED(status));
        ReplaceFileAtomically(target, quick);
        QCOMPARE(qmtest::ReadFile(target), quick);
        QCOMPARE(qmtest::FolderEntries(dir.path()).size(), std::size_t(2));

        ::kill(pid, SIGCONT);
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(qmtest::ReadFile(target), slow);
        QCOMPARE(qmtest::FolderEntries(dir.path()), std::set<std::string>{"save.dat"});
    }

    // A second locker waits for the first, and its lock lands on the file the first
    // one put in place, not on the one it replaced.
    void lockersTakeTurns() {
        qmtest::TempDir dir;
        const fs::path target = dir / "save.dat";
        const Bytes first(5000, 0x11), second(5000, 0x22);
        qmtest::WriteFile(target, first);

        std::optional<LockedFile> held;
        held.emplace(target, std::chrono::milliseconds(0));
        const FileFingerprint read = held->fingerprint();

        // Someone impatient gives up with a clear message.
        const int impatient = InChild([&] {
            const std::string error =
                ErrorOf([&] { LockedFile(target, std::chrono::milliseconds(100)); });
            return error.find("is locked by another program") != std::string::npos ? 0 : 1;
        });
        QVERIFY(WIFEXITED(impatient) && WEXITSTATUS(impatient) == 0);

        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                const LockedFile mine(target, std::chrono::seconds(10));
                std::vector<std::uint8_t> bytes;
                mine.fingerprint(&bytes);
                ::_exit(bytes == second ? 0 : 2);
            } catch (...) {
                ::_exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the child waits by now
        held->replace([&](int fd) { WriteExactAt(fd, 0, second, target); }, read);
        held.reset();
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A program that does not lock (the game) writes the file while it is being
    // replaced: the replace stops and leaves that program's file in place.
    void lockedReplaceKeepsAFileChangedMeanwhile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("rewritten in place, same size and time") << "in place";
        QTest::newRow("replaced by another file") << "renamed";
        QTest::newRow("grown") << "grown";
    }
    void lockedReplaceKeepsAFileChangedMeanwhile() {
        QFETCH(QString, how);
        const HookScope hooks;
        qmtest::TempDir dir;
        const fs::path target = dir / "save.dat";
        const Bytes before(5000, 0x11), ours(5000, 0x22);
        Bytes theirs = before;
        theirs[4000] = 0x99;
        if (how == "grown")
            theirs.push_back(0x99);
        qmtest::WriteFile(target, before);

        LockedFile file(target, std::chrono::milliseconds(0));
        const FileFingerprint read = file.fingerprint();
        TestHooks().step = [&](std::string_view at, const fs::path&) {
            if (at != "replace: named")
                return;
            if (how == "renamed") {
                qmtest::WriteFile(dir / "other", theirs);
                fs::rename(dir / "other", target);
                return;
            }
            struct stat st {};
            ::stat(target.c_str(), &st);
            qmtest::WriteFile(target, theirs);
            const timespec times[2] = {st.st_atim, st.st_mtim};
            ::utimensat(AT_FDCWD, target.c_str(), times, 0);
        };
        QVERIFY_THROWS_EXCEPTION(
            FileChanged, file.replace([&](int fd) { WriteExactAt(fd, 0, ours, target); }, read));
        QCOMPARE(qmtest::ReadFile(target), theirs);
        QCOMPARE(qmtest::FolderEntries(dir.path()), std::set<std::string>{"save.dat"});
    }
};

QTEST_APPLESS_MAIN(TestFileIo)
#include "tst_fileio.moc"
