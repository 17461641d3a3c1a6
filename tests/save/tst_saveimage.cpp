#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "filetraps.h"
#include "save/accfcrc.h"
#include "save/errors.h"
#include "save/saveimage.h"
#include "save/slots.h"
#include "synthsave.h"

using namespace qm;
using qmtest::Bytes;
using qmtest::FileSizeLimit;
namespace fs = std::filesystem;

namespace {

// The text of the qm::CopyFailed that `step` throws; the test fails when it
// throws none.
std::string CopyFailure(const std::function<void()>& step) {
    try {
        step();
    } catch (const CopyFailed& e) {
        return e.what();
    }
    QTest::qFail("no qm::CopyFailed was thrown", __FILE__, __LINE__);
    return {};
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Equal(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::span<const std::uint8_t> Range(const Bytes& b, std::size_t from, std::size_t to) {
    return std::span(b).subspan(from, to - from);
}

// Writes `bytes` over a file in place, keeping its modification time: a change
// that only the content tells.
void RewriteKeepingTime(const fs::path& path, const Bytes& bytes) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    qmtest::WriteFile(path, bytes);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// What the game might write while the save is open here.
Bytes GameProgress(const Bytes& save) {
    Bytes newer = save;
    qmtest::PutRecord(newer, 5, qmtest::KnownRecord(9));
    qmtest::FixChecksums(newer);
    return newer;
}

struct HookScope {
    HookScope() = default;
    ~HookScope() { TestHooks() = {}; }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
};

struct Fixture {
    qmtest::TempDir dir;
    fs::path exeDir = dir / "app";
    fs::path savePath = dir / "RVFORESTDATA.dat";
    Bytes original;

    explicit Fixture(std::size_t size = kFullSaveSize) {
        fs::create_directory(exeDir);
        original = qmtest::MakeSyntheticSave(size);
        qmtest::WriteFile(savePath, original);
    }
};

}  // namespace

class TestSaveImage : public QObject {
    Q_OBJECT
  private slots:
    void loadCopiesAndReadsTheWindow() {
        Fixture f;
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        QVERIFY(image.loaded());
        QCOMPARE(image.SaveFilePath(), fs::absolute(f.savePath));
        QCOMPARE(qmtest::ReadFile(f.exeDir / "save.tmp"), f.original);
        QVERIFY(Equal(image.window().all(), Range(f.original, kWindowStart, kWindowEnd)));
        QVERIFY(image.end());
        QVERIFY(!fs::exists(f.exeDir / "save.tmp"));
    }

    // The window owns its mapping: a copy is equal and apart, a move hands the
    // bytes over, and one moved from can take a copy again.
    void windowCopiesAndMoves() {
        SaveWindow window;
        QVERIFY(std::all_of(window.all().begin(), window.all().end(),
                            [](std::uint8_t b) { return b == 0; }));
        QCOMPARE(window.all().size(), std::size_t{kWindowSize});
        window.at(kWindowStart) = 1;
        window.at(kWindowEnd - 1) = 2;

        SaveWindow copy(window);
        QVERIFY(Equal(copy.all(), window.all()));
        copy.at(kWindowStart) = 3;
        QCOMPARE(window.at(kWindowStart), std::uint8_t{1});

        SaveWindow moved(std::move(copy));
        QCOMPARE(moved.at(kWindowStart), std::uint8_t{3});
        copy = window;  // into the one moved from
        QVERIFY(Equal(copy.all(), window.all()));
        moved = std::move(copy);
        QCOMPARE(moved.at(kWindowEnd - 1), std::uint8_t{2});

        window.clear();
        QCOMPARE(window.at(kWindowEnd - 1), std::uint8_t{0});
        QCOMPARE(moved.at(kWindowStart), std::uint8_t{1});
    }

    void sizeLimits_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loads");
        QTest::newRow("exactly the window") << int(kMinLoadableSize) << true;
        QTest::newRow("one byte short") << int(kMinLoadableSize - 1) << false;
        QTest::newRow("empty") << 0 << false;
    }
    void sizeLimits() {
        QFETCH(int, size);
        QFETCH(bool, loads);
        Fixture f(size);
        SaveImage image(f.exeDir);
        if (loads) {
            image.load(f.savePath);
            return;
        }
        try {
            image.load(f.savePath);
            QFAIL("a short save was loaded");
        } catch (const Error& e) {
            const QString text = e.what();
            QVERIFY2(text.contains("RVFORESTDATA.dat") &&
                         text.contains(QStringLiteral("it is %1 bytes long").arg(size)),
                     e.what());
        }
        QVERIFY(!image.loaded());
        QVERIFY_THROWS_EXCEPTION(Error, image.save());
        QVERIFY(!fs::exists(f.exeDir / "save.tmp"));
        QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
    }

    void badChoicesFailTheCopy_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a missing file") << "missing";
        QTest::newRow("working folder is a file") << "exe-not-a-folder";
        QTest::newRow("working folder missing") << "exe-missing";
    }
    void badChoicesFailTheCopy() {
        QFETCH(QString, what);
        Fixture f;
        fs::path chosen = f.savePath;
        fs::path exeDir = f.exeDir;
        if (what == "folder")
            chosen = f.dir.path();
        if (what == "missing")
            chosen = f.dir / "nothing.dat";
        if (what == "exe-not-a-folder")
            exeDir = f.savePath;
        if (what == "exe-missing")
            exeDir = f.dir / "gone";
        SaveImage image(exeDir);
        QVERIFY_THROWS_EXCEPTION(CopyFailed, image.load(chosen));
        QVERIFY(!image.loaded());
        QVERIFY_THROWS_EXCEPTION(Error, image.save());
        QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
        QVERIFY(image.end());  // nothing was left behind to delete
    }

    // Working copies that killed runs left are removed when a save is loaded, the
    // second one's ("save-2.tmp", after Open of another save) as well as the first's;
    // one a running instance holds, and files merely named alike, stay.
    void staleWorkingCopiesAreRemoved_data() {
        QTest::addColumn<QStringList>("left");  // "held:" marks one a running instance holds
        QTest::addColumn<QStringList>("after");
        QTest::newRow("save.tmp") << QStringList{"save.tmp"} << QStringList{"save.tmp"};
        QTest::newRow("a second one's, killed after Open of another save")
            << QStringList{"save.tmp", "save-2.tmp"} << QStringList{"save.tmp"};
        QTest::newRow("planted save-3.tmp and the last name")
            << QStringList{"save-3.tmp", "save-99.tmp"} << QStringList{"save.tmp"};
        QTest::newRow("one held by a running instance")
            << QStringList{"held:save-2.tmp", "save-4.tmp"}
            << QStringList{"save-2.tmp", "save.tmp"};
        QTest::newRow("names no working copy takes")
            << QStringList{"save-1.tmp", "save-02.tmp", "save-100.tmp", "save-x.tmp", "save.tmp2"}
            << QStringList{"save-02.tmp", "save-1.tmp", "save-100.tmp",
                           "save-x.tmp",  "save.tmp",   "save.tmp2"};
    }
    void staleWorkingCopiesAreRemoved() {
        QFETCH(QStringList, left);
        QFETCH(QStringList, after);
        Fixture f;
        std::vector<FileHandle> held;
        for (QString name : left) {
            const bool holds = name.startsWith("held:");
            name.remove("held:");
            const fs::path path = f.exeDir / name.toStdString();
            qmtest::WriteFile(path, Bytes(100, 0x77));
            if (holds) {
                held.emplace_back(::open(path.c_str(), O_RDWR | O_CLOEXEC));
                QCOMPARE(::flock(held.back().get(), LOCK_EX | LOCK_NB), 0);
            }
        }
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        QCOMPARE(qmtest::ReadFile(f.exeDir / "save.tmp"), f.original);
        std::vector<std::string> expected;
        for (const QString& name : after)
            expected.push_back(name.toStdString());
        QCOMPARE(FilesIn(f.exeDir), expected);
        if (!held.empty())
            QCOMPARE(qmtest::ReadFile(f.exeDir / "save-2.tmp"), Bytes(100, 0x77));
    }

    // Write-back covers ranges A and B only; the stretch between them (letters,
    // player 2's checksum field) comes from the working copy.
    void saveWritesBackRangesAndChecksums() {
        Fixture f;
        SaveImage image(f.exeDir);
        image.load(f.savePath);

        // Something written straight into the working copy between the ranges...
        const Bytes letter(16, 0xAB);
        image.workingCopy().writeAt(0x6000, letter);
        // ...while the window holds other bytes there, and edits in both ranges.
        auto w = image.window().all();
        std::fill(w.begin(), w.end(), std::uint8_t(0x11));
        const Bytes copyBefore = qmtest::ReadFile(f.exeDir / "save.tmp");

        image.save();
        const Bytes saved = qmtest::ReadFile(f.savePath);
        QCOMPARE(saved, qmtest::ReadFile(f.exeDir / "save.tmp"));
        QVERIFY(qmtest::ChecksumsValid(saved));

        QVERIFY(Equal(Range(saved, 0, 0x1140), Range(f.original, 0, 0x1140)));
        for (std::size_t i = 0x1160; i < 0x586E; ++i)
            QCOMPARE(saved[i], std::uint8_t(0x11));
        QVERIFY(Equal(Range(saved, 0x586E, 0x9800), Range(copyBefore, 0x586E, 0x9800)));
        QVERIFY(Equal(Range(saved, 0x9804, 0x9820), Range(copyBefore, 0x9804, 0x9820)));
        for (std::size_t i = 0x9820; i < 0xFD220; ++i) {
            const auto& regions = kChecksumRegions;
            const bool field = std::any_of(regions.begin(), regions.end(), [&](const auto& r) {
                return i >= r.field && i < r.field + 4;
            });
            if (!field && saved[i] != 0x11)
                QFAIL(qPrintable(QString("byte %1").arg(i)));
        }
        QVERIFY(
            Equal(Range(saved, 0xFD220, saved.size()), Range(f.original, 0xFD220, saved.size())));
        QVERIFY(Equal(Range(saved, 0x6000, 0x6010), letter));

        // The window was reloaded from the file.
        QVERIFY(Equal(image.window().all(), Range(saved, kWindowStart, kWindowEnd)));

        // A second Save in a row works on the same working copy; scattered edits,
        // the first and the last byte of both ranges among them, all arrive.
        const std::vector<std::uint32_t> edits{
            PatternOffset(200),      SaveImage::kRangeAStart, SaveImage::kRangeAEnd - 1,
            SaveImage::kRangeBStart, 0x9820 + 4096 * 7 + 5,   SaveImage::kRangeBEnd - 1};
        for (const std::uint32_t at : edits)
            image.window().at(at) = 0x42;
        image.save();
        const Bytes second = qmtest::ReadFile(f.savePath);
        for (const std::uint32_t at : edits)
            QCOMPARE(second[at], std::uint8_t(0x42));
        QCOMPARE(second, qmtest::ReadFile(f.exeDir / "save.tmp"));
        QVERIFY(qmtest::ChecksumsValid(second));
        QVERIFY(Equal(image.window().all(), Range(second, kWindowStart, kWindowEnd)));
        QVERIFY(image.end());
    }

    void saveKeepsPermissionBits() {
        Fixture f;
        ::chmod(f.savePath.c_str(), 0640);
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        image.save();
        struct stat st {};
        QCOMPARE(::stat(f.savePath.c_str(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
    }

    // A save too short for region 6 loads, but Save stops at the read error and
    // leaves the user's file alone.
    void shortSaveFailsAtRegionSix() {
        Fixture f(0x100000);
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        image.window().at(0x1160) ^= 0xFF;
        try {
            image.save();
            QFAIL("Save of a short file succeeded");
        } catch (const Error& e) {
            const QString text = e.what();
            QVERIFY2(text.contains("RVFORESTDATA.dat") && text.contains("is 1048576 bytes long") &&
                         text.contains("not changed"),
                     e.what());
        }
        QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
        QVERIFY(image.workingCopy().isOpen());
        QCOMPARE(qmtest::ReadFile(f.exeDir / "save.tmp")[0x1160],
                 std::uint8_t(f.original[0x1160] ^ 0xFF));
    }

    // The copy back fails half-way: the user's file is exactly as it was, no
    // temporary file is left, and the program goes on working.
    void failedCopyBackLeavesTheSaveIntact() {
        Fixture f;
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        image.window().at(PatternOffset(100)) ^= 0xFF;
        std::string reason;
        {
            FileSizeLimit limit(1 << 20);  // the write-back fits, the 2 MiB copy does not
            reason = CopyFailure([&] { image.save(); });
        }
        QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
        QCOMPARE(reason,
                 "Cannot write to \"" + image.SaveFilePath().string() + "\": File too large");
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(f.dir.path()))
            ++files;
        QCOMPARE(files, std::size_t(2));  // the save and the app folder
        QVERIFY(image.loaded());
        QCOMPARE(image.window().at(PatternOffset(100)),
                 std::uint8_t(f.original[PatternOffset(100)] ^ 0xFF));

        image.save();
        const Bytes saved = qmtest::ReadFile(f.savePath);
        QCOMPARE(saved[PatternOffset(100)], std::uint8_t(f.original[PatternOffset(100)] ^ 0xFF));
        QVERIFY(qmtest::ChecksumsValid(saved));
    }

    void saveFolderGoneFailsTheCopy() {
        Fixture f;
        const fs::path folder = f.dir / "saves";
        fs::create_directory(folder);
        const fs::path savePath = folder / "data.dat";
        qmtest::WriteFile(savePath, f.original);
        SaveImage image(f.exeDir);
        image.load(savePath);
        fs::remove_all(folder);
        qmtest::WriteFile(folder, Bytes{1});  // now a file where the folder was
        const std::string reason = CopyFailure([&] { image.save(); });
        QVERIFY2(reason.ends_with("data.dat\": Not a directory"), reason.c_str());
        QVERIFY(image.loaded());
    }

    // A disk that fills up while the working copy is made: the reason is kept.
    void failedStartUpCopySaysWhy() {
        Fixture f;
        SaveImage image(f.exeDir);
        std::string reason;
        {
            FileSizeLimit limit(1 << 20);
            reason = CopyFailure([&] { image.load(f.savePath); });
        }
        QCOMPARE(reason,
                 "Cannot write to \"" + (f.exeDir / "save.tmp").string() + "\": File too large");
        QVERIFY(!image.loaded());
        QVERIFY(image.end());
        QVERIFY(!fs::exists(f.exeDir / "save.tmp"));
    }

    // Another program (the game) wrote the save after it was loaded: Save replaces
    // it only when told to replace exactly that version.
    void saveRefusesAFileChangedSinceLoad_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("rewritten in place, same size and time") << "in place";
        QTest::newRow("replaced by a new file") << "renamed";
        QTest::newRow("removed") << "removed";
    }
    void saveRefusesAFileChangedSinceLoad() {
        QFETCH(QString, how);
        Fixture f;
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        QVERIFY(!image.changedOnDisk());
        image.window().at(PatternOffset(200)) ^= 0xFF;
        const Bytes copyBefore = qmtest::ReadFile(f.exeDir / "save.tmp");

        const Bytes theirs = GameProgress(f.original);
        if (how == "in place") {
            RewriteKeepingTime(f.savePath, theirs);
        } else if (how == "renamed") {
            qmtest::WriteFile(f.dir / "new", theirs);
            fs::rename(f.dir / "new", f.savePath);
        } else {
            fs::remove(f.savePath);
        }

        if (how != "removed") {
            const std::optional<FileFingerprint> changed = image.changedOnDisk();
            QVERIFY(changed);
            QVERIFY_THROWS_EXCEPTION(FileChanged, image.save());
            QCOMPARE(qmtest::ReadFile(f.savePath), theirs);
            QCOMPARE(qmtest::ReadFile(f.exeDir / "save.tmp"), copyBefore);
            image.save(*changed);
        } else {
            // Nothing on disk to lose: Save puts the file back without asking.
            QVERIFY(!image.changedOnDisk());
            image.save();
        }
        const Bytes saved = qmtest::ReadFile(f.savePath);
        QCOMPARE(saved[PatternOffset(200)], std::uint8_t(f.original[PatternOffset(200)] ^ 0xFF));
        QVERIFY(qmtest::ChecksumsValid(saved));
        // What was just saved is the new reference.
        QVERIFY(!image.changedOnDisk());
        image.save();
    }

    // The game writes the save in the moment between Save's check and its rename.
    void saveRefusesAFileChangedDuringTheReplace() {
        const HookScope hooks;
        Fixture f;
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        image.window().at(PatternOffset(200)) ^= 0xFF;
        const Bytes theirs = GameProgress(f.original);
        bool written = false;
        TestHooks().step = [&](std::string_view step, const fs::path&) {
            if (step == "replace: named" && !written) {
                written = true;
                RewriteKeepingTime(f.savePath, theirs);
            }
        };
        const Bytes copyBefore = qmtest::ReadFile(f.exeDir / "save.tmp");
        const Bytes windowBefore(image.window().all().begin(), image.window().all().end());
        QVERIFY_THROWS_EXCEPTION(FileChanged, image.save());
        QCOMPARE(qmtest::ReadFile(f.savePath), theirs);
        // Nothing was saved, so nothing else changed either.
        QCOMPARE(qmtest::ReadFile(f.exeDir / "save.tmp"), copyBefore);
        QVERIFY(Equal(image.window().all(), windowBefore));
        QCOMPARE(qmtest::FolderEntries(f.dir.path()),
                 (std::set<std::string>{"RVFORESTDATA.dat", "app"}));

        const std::optional<FileFingerprint> changed = image.changedOnDisk();
        QVERIFY(changed);
        image.save(*changed);
        QCOMPARE(qmtest::ReadFile(f.savePath)[PatternOffset(200)],
                 std::uint8_t(f.original[PatternOffset(200)] ^ 0xFF));
    }

    // The lock on "save.tmp" is only worth something while the name still holds
    // the locked file: a name moved between the opening and the locking is refused.
    void workingCopyMustKeepItsName_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("renamed away") << false;
        QTest::newRow("renamed away and replaced") << true;
    }
    void workingCopyMustKeepItsName() {
        QFETCH(bool, replaced);
        const HookScope hooks;
        Fixture f;
        const fs::path tmp = f.exeDir / "save.tmp";
        const Bytes other(10, 0x42);
        bool moved = false;
        TestHooks().step = [&](std::string_view step, const fs::path& file) {
            if (step != "working copy: opened" || moved)
                return;
            moved = true;
            fs::rename(file, f.exeDir / "moved");
            if (replaced)
                qmtest::WriteFile(file, other);
        };
        SaveImage image(f.exeDir);
        QCOMPARE(CopyFailure([&] { image.load(f.savePath); }),
                 "\"" + tmp.string() + "\" is in use by another running Quiltmark");
        QVERIFY(!image.loaded());
        QCOMPARE(qmtest::ReadFile(f.exeDir / "moved"), Bytes());
        if (replaced)
            QCOMPARE(qmtest::ReadFile(tmp), other);
    }

    // Permissions do not bind root, so these run as "nobody" when the tests run as
    // root: a read-only save is not replaced, an unwritable program folder gives
    // no working copy, and both say why.
    void permissionsAreHonoured() {
        const std::vector<std::string> drop = qmtest::UnprivilegedCommand();
        if (!drop.empty()) {
            qmtest::TempDir bin;
            const fs::path self =
                qmtest::CopyRunnable(fs::read_symlink("/proc/self/exe"), bin.path());
            std::vector<std::string> args = drop;
            args.push_back(self.string());
            args.push_back("permissionsAreHonoured");
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::execvp(argv[0], argv.data());
                ::_exit(127);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                     "the checks run as \"nobody\" failed (see above)");
            return;
        }
        QVERIFY(::geteuid() != 0);

        Fixture f;
        ::chmod(f.savePath.c_str(), 0444);
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        image.window().at(PatternOffset(3)) ^= 0xFF;
        QCOMPARE(CopyFailure([&] { image.save(); }),
                 "Cannot write to \"" + image.SaveFilePath().string() + "\": Permission denied");
        QCOMPARE(qmtest::ReadFile(f.savePath), f.original);
        struct stat st {};
        QCOMPARE(::stat(f.savePath.c_str(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
        QVERIFY(image.end());

        ::chmod(f.exeDir.c_str(), 0555);
        SaveImage locked(f.exeDir);
        QCOMPARE(CopyFailure([&] { locked.load(f.savePath); }),
                 "Cannot create \"" + (f.exeDir / "save.tmp").string() + "\": Permission denied");
        ::chmod(f.exeDir.c_str(), 0755);
    }

    // Saving through a symbolic link replaces the file it names; the link stays.
    void saveFollowsSymlink() {
        Fixture f;
        const fs::path link = f.dir / "link.dat";
        fs::create_symlink(f.savePath, link);
        SaveImage image(f.exeDir);
        image.load(link);
        image.window().at(PatternOffset(70)) ^= 0xFF;
        image.save();
        QVERIFY(fs::is_symlink(link));
        const Bytes saved = qmtest::ReadFile(f.savePath);
        QCOMPARE(saved[PatternOffset(70)], std::uint8_t(f.original[PatternOffset(70)] ^ 0xFF));
        QVERIFY(qmtest::ChecksumsValid(saved));
    }

    void saveKeepsOwner() {
        if (::geteuid() != 0)
            QSKIP("changing a file's owner needs root");
        Fixture f;
        QCOMPARE(::chown(f.savePath.c_str(), 1234, 2345), 0);
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        image.save();
        struct stat st {};
        QCOMPARE(::stat(f.savePath.c_str(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(1234));
        QCOMPARE(st.st_gid, gid_t(2345));
    }

    // Choosing the working copy itself must neither delete nor truncate it.
    void choosingTheWorkingCopyFails() {
        Fixture f;
        const fs::path tmp = f.exeDir / "save.tmp";
        qmtest::WriteFile(tmp, f.original);
        SaveImage image(f.exeDir);
        QVERIFY_THROWS_EXCEPTION(CopyFailed, image.load(tmp));
        QCOMPARE(qmtest::ReadFile(tmp), f.original);
    }

    // The lock is on a file, not a name: a "save.tmp" that is no longer ours is
    // left alone at the end.
    void endLeavesAReplacedWorkingCopyAlone() {
        Fixture f;
        SaveImage image(f.exeDir);
        image.load(f.savePath);
        const fs::path other = f.exeDir / "other";
        qmtest::WriteFile(other, Bytes(10, 0x42));
        fs::rename(other, f.exeDir / "save.tmp");
        QVERIFY(!image.end());
        QCOMPARE(qmtest::ReadFile(f.exeDir / "save.tmp"), Bytes(10, 0x42));
    }

    // This program opening another save while one is open makes a working copy of
    // its own beside the first; neither uses or removes the other's.
    void anotherSaveBesideTheOpenOne() {
        Fixture f;
        SaveImage first(f.exeDir);
        first.load(f.savePath);
        const fs::path firstCopy = f.exeDir / "save.tmp";

        // A copy that fails: nothing to delete at its end, the first's untouched.
        SaveImage failing(f.exeDir, firstCopy);
        QVERIFY_THROWS_EXCEPTION(CopyFailed, failing.load(f.dir / "missing.dat"));
        QVERIFY(failing.end());
        QCOMPARE(qmtest::ReadFile(firstCopy), f.original);
        QVERIFY(!fs::exists(f.exeDir / "save-2.tmp"));

        const fs::path otherSave = f.dir / "other.dat";
        const Bytes other = qmtest::MakeSyntheticSave(kFullSaveSize, 7);
        qmtest::WriteFile(otherSave, other);
        SaveImage second(f.exeDir, firstCopy);
        second.load(otherSave);
        QCOMPARE(second.workingCopy().path(), f.exeDir / "save-2.tmp");
        QCOMPARE(qmtest::ReadFile(f.exeDir / "save-2.tmp"), other);
        QCOMPARE(qmtest::ReadFile(firstCopy), f.original);
        // Beside the second, the first's name is another's: refused.
        SaveImage third(f.exeDir, second.workingCopy().path());
        QVERIFY_THROWS_EXCEPTION(CopyFailed, third.load(otherSave));
        QVERIFY(third.end());

        QVERIFY(first.end());
        QVERIFY(!fs::exists(firstCopy));
        second.save();
        QVERIFY(second.end());
        QVERIFY(!fs::exists(f.exeDir / "save-2.tmp"));
        // The name freed is the first one taken again.
        SaveImage fourth(f.exeDir, f.exeDir / "save-2.tmp");
        fourth.load(otherSave);
        QCOMPARE(fourth.workingCopy().path(), firstCopy);
        QVERIFY(fourth.end());
    }

    // A second instance in the same folder may neither use nor remove the first
    // one's working copy, nor take another name: one instance per folder. Its end
    // touches nothing.
    void secondInstanceLeavesTheFirstAlone() {
        Fixture f;
        const fs::path firstCopy = f.exeDir / "save.tmp";
        qmtest::WriteFile(firstCopy, f.original);
        // The other instance's lock, as it holds it.
        const int held = ::open(firstCopy.c_str(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

        const fs::path otherSave = f.dir / "other.dat";
        qmtest::WriteFile(otherSave, qmtest::MakeSyntheticSave(kFullSaveSize, 7));
        SaveImage second(f.exeDir);
        const std::string reason = CopyFailure([&] { second.load(otherSave); });
        QVERIFY2(reason.find("in use by another running Quiltmark") != std::string::npos,
                 reason.c_str());
        QVERIFY(second.end());
        QCOMPARE(qmtest::ReadFile(firstCopy), f.original);
        QCOMPARE(FilesIn(f.exeDir), std::vector<std::string>{"save.tmp"});
        ::close(held);
    }

    // A file named like the working copy that this one never held is left alone
    // at the end, whoever holds it.
    void endWithoutACopyTouchesNothing() {
        Fixture f;
        const fs::path stale = f.exeDir / "save.tmp";
        qmtest::WriteFile(stale, Bytes(10, 0x42));
        SaveImage image(f.exeDir);
        QVERIFY(image.end());
        QCOMPARE(qmtest::ReadFile(stale), Bytes(10, 0x42));
    }
};

QTEST_APPLESS_MAIN(TestSaveImage)
#include "tst_saveimage.moc"
