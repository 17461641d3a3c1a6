// Backups before a save is replaced, the unsaved-changes snapshot, the checksum
// check on load and where a save is looked for.

#include <QtTest>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <csignal>
#include <set>
#include <thread>

#include "filetraps.h"
#include "save/accfcrc.h"
#include "save/backup.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/saveimage.h"
#include "save/savelocation.h"
#include "save/snapshot.h"
#include "synthsave.h"

using namespace qm;
using qmtest::Bytes;
using qmtest::FileSizeLimit;
namespace fs = std::filesystem;

namespace {

// 2026-03-01 12:00:00 UTC; names are made in local time, so tests compare
// orders and counts, not exact names, except through Stamp below.
constexpr std::time_t kNoon = 1772366400;

std::string Stamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

// Clears the file layer's test hooks when it goes out of scope.
struct HookScope {
    ~HookScope() { TestHooks() = {}; }
};

// The text of the qm::Error that `f` throws; empty when it throws none.
template <typename F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return {};
}

std::vector<std::string> Names(const std::vector<fs::path>& paths) {
    std::vector<std::string> names;
    for (const fs::path& p : paths)
        names.push_back(p.filename().string());
    return names;
}

}  // namespace

class TestBackup : public QObject {
    Q_OBJECT

  private slots:
    void backupIsAFlushedCopyNamedAfterSaveAndTime() {
        qmtest::TempDir dir;
        const Bytes save = qmtest::MakeSyntheticSave();
        qmtest::WriteFile(dir / "rvforest.dat", save);
        // The folder does not exist yet, nor its parent.
        const fs::path folder = dir / "data" / "backups";

        const fs::path first = BackUpFile(dir / "rvforest.dat", folder, kNoon);
        QCOMPARE(first, folder / ("rvforest_" + Stamp(kNoon) + ".dat"));
        QVERIFY(qmtest::ReadFile(first) == save);
        // Same second: a number keeps both.
        const fs::path second = BackUpFile(dir / "rvforest.dat", folder, kNoon);
        QCOMPARE(second, folder / ("rvforest_" + Stamp(kNoon) + "-2.dat"));
        // Nothing but the backups in the folder (no temporary files).
        QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(folder), {})), 2);
        // The save itself is untouched.
        QVERIFY(qmtest::ReadFile(dir / "rvforest.dat") == save);
    }

    void keepsNewestTwentyOfEachName() {
        qmtest::TempDir dir;
        qmtest::WriteFile(dir / "a.dat", Bytes(10, 1));
        qmtest::WriteFile(dir / "b.dat", Bytes(10, 2));
        const fs::path folder = dir / "backups";
        BackUpFile(dir / "b.dat", folder, kNoon);
        // Files that merely look alike are no backups of "a.dat".
        qmtest::WriteFile(folder / "a_notes.dat", Bytes(1, 0));
        qmtest::WriteFile(folder / ("a_" + Stamp(kNoon) + ".txt"), Bytes(1, 0));
        qmtest::WriteFile(folder / ("ab_" + Stamp(kNoon) + ".dat"), Bytes(1, 0));

        std::vector<fs::path> made;
        for (int i = 0; i < 21; ++i) {
            // The 10th and 11th share a second: ordered by their number.
            const std::time_t when = kNoon + 60 * i - (i == 10 ? 60 : 0);
            qmtest::WriteFile(dir / "a.dat", Bytes(10, static_cast<std::uint8_t>(i)));
            made.push_back(BackUpIfChanged(dir / "a.dat", folder, kBackupsKept, when));
            if (i == 19)
                QCOMPARE(ListBackups(folder, "a.dat").size(), std::size_t(20));
        }
        // The 21st removed the oldest; the newest 20 stay, oldest first.
        const std::vector<fs::path> kept = ListBackups(folder, "a.dat");
        QCOMPARE(Names(kept), Names(std::vector(made.begin() + 1, made.end())));
        QVERIFY(!fs::exists(made.front()));
        QVERIFY(qmtest::ReadFile(kept.back()) == Bytes(10, 20));
        // Other names and other files are left alone.
        QCOMPARE(ListBackups(folder, "b.dat").size(), std::size_t(1));
        QVERIFY(fs::exists(folder / "a_notes.dat"));
        QVERIFY(fs::exists(folder / ("ab_" + Stamp(kNoon) + ".dat")));

        // The save as the newest backup holds it needs no other.
        QCOMPARE(BackUpIfChanged(dir / "a.dat", folder, kBackupsKept, kNoon + 7200), fs::path());
        QCOMPARE(ListBackups(folder, "a.dat").size(), std::size_t(20));

        // A clock set back never costs the backup just made.
        qmtest::WriteFile(dir / "a.dat", Bytes(10, 99));
        const fs::path early = BackUpIfChanged(dir / "a.dat", folder, 21, kNoon - 3600);
        QVERIFY(fs::exists(early));
        QCOMPARE(ListBackups(folder, "a.dat").size(), std::size_t(21));
        PruneBackups(folder, "a.dat", 20, early);
        QVERIFY(fs::exists(early));
        QCOMPARE(ListBackups(folder, "a.dat").size(), std::size_t(20));
        // Numbered names of older versions ("_2") count as backups too.
        qmtest::WriteFile(folder / ("a_" + Stamp(kNoon) + "_2.dat"), Bytes(1, 0));
        QCOMPARE(ListBackups(folder, "a.dat").size(), std::size_t(21));
    }

    // Writers that back up saves of the same name in the same second (two saves in
    // different folders, or two commands at once) each get a backup of their own.
    void concurrentBackupsNeverShareAName_data() {
        QTest::addColumn<bool>("named");  // a file system without unnamed files
        QTest::newRow("unnamed temporary files") << false;
        QTest::newRow("named temporary files") << true;
    }
    void concurrentBackupsNeverShareAName() {
        QFETCH(bool, named);
        const HookScope hooks;
        TestHooks().namedTemporaryFiles = named;
        qmtest::TempDir dir;
        const fs::path folder = dir / "backups";
        constexpr int kWriters = 2, kRounds = 25;
        for (int w = 0; w < kWriters; ++w) {
            fs::create_directory(dir / std::to_string(w));
            qmtest::WriteFile(dir / std::to_string(w) / "rvforest.dat",
                              Bytes(100000, static_cast<std::uint8_t>(w + 1)));
        }
        std::vector<fs::path> made[kWriters];
        for (int round = 0; round < kRounds; ++round) {
            std::atomic<int> ready{0};
            std::vector<std::thread> writers;
            for (int w = 0; w < kWriters; ++w) {
                writers.emplace_back([&, w] {
                    ++ready;
                    while (ready < kWriters) {
                    }
                    made[w].push_back(BackUpFile(dir / std::to_string(w) / "rvforest.dat", folder,
                                                 kNoon + round));
                });
            }
            for (std::thread& t : writers)
                t.join();
        }
        std::set<fs::path> names;
        for (int w = 0; w < kWriters; ++w) {
            for (const fs::path& p : made[w]) {
                names.insert(p);
                QVERIFY(qmtest::ReadFile(p) == Bytes(100000, static_cast<std::uint8_t>(w + 1)));
            }
        }
        QCOMPARE(names.size(), std::size_t(kWriters * kRounds));
        QCOMPARE(qmtest::FolderEntries(folder).size(), std::size_t(kWriters * kRounds));
    }

    // Backups hold a player's save: its owner alone may read them, whatever the
    // umask, also in a folder an older version made open to all.
    void backupsAreTheOwnersAlone_data() {
        QTest::addColumn<int>("folderBefore");  // 0: no folder yet
        QTest::newRow("new folder") << 0;
        QTest::newRow("folder open to everyone") << 0755;
    }
    void backupsAreTheOwnersAlone() {
        QFETCH(int, folderBefore);
        qmtest::TempDir dir;
        const fs::path folder = dir / "data" / "backups";
        if (folderBefore != 0) {
            fs::create_directories(folder);
            ::chmod(folder.c_str(), static_cast<mode_t>(folderBefore));
        }
        qmtest::WriteFile(dir / "save.dat", Bytes(100, 1));
        ::chmod((dir / "save.dat").c_str(), 0644);
        const mode_t oldMask = ::umask(022);
        const fs::path backup = BackUpFile(dir / "save.dat", folder);
        ::umask(oldMask);
        struct stat st {};
        QCOMPARE(::stat(backup.c_str(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QCOMPARE(::stat(folder.c_str(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(::stat((dir / "save.dat").c_str(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0644));  // the save keeps its own
    }

    // A replace that is refused or fails makes no backup and prunes none: the
    // folder is as it was. One that goes through adds one and prunes the oldest.
    void backupsOnlyForAReplaceThatHappens_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace goes through") << "ok" << true;
        QTest::newRow("another program wrote the save meanwhile") << "changed" << false;
        QTest::newRow("another program wrote the save while the backup was made")
            << "changed during the backup" << false;
        QTest::newRow("disk full while writing the new content") << "full" << false;
        QTest::newRow("the rename fails after the backup") << "rename" << false;
    }
    void backupsOnlyForAReplaceThatHappens() {
        QFETCH(QString, how);
        QFETCH(bool, replaced);
        const HookScope hooks;
        qmtest::TempDir dir;
        const fs::path save = dir / "save.dat";
        const fs::path folder = dir / "backups";
        const Bytes before(2 << 20, 0x11), after(2 << 20, 0x22), theirs(100, 0x33);
        for (int i = 0; i < kBackupsKept; ++i) {
            qmtest::WriteFile(save, Bytes(10, static_cast<std::uint8_t>(i)));
            BackUpFile(save, folder, kNoon - 3600 + i);
        }
        qmtest::WriteFile(save, before);
        const std::set<std::string> history = qmtest::FolderEntries(folder);

        LockedFile file(save, std::chrono::milliseconds(0));
        const FileFingerprint read = file.fingerprint();
        if (how.startsWith("changed")) {
            // The backup's copy is written (and flushed) before it gets its name.
            const std::string_view when = how == "changed" ? "replace: named" : "new file: written";
            TestHooks().step = [&, when](std::string_view at, const fs::path&) {
                if (at == when)
                    qmtest::WriteFile(save, theirs);
            };
        }
        const auto fill = [&](int fd) { WriteExactAt(fd, 0, after, save); };
        fs::path backup;
        const std::string error = ErrorOf([&] {
            backup = ReplaceWithBackup(
                save, folder,
                [&](const ReplaceOptions& options) {
                    if (how == "full") {
                        const FileSizeLimit limit(1 << 20);
                        file.replace(fill, read, options);
                    } else if (how == "rename") {
                        options.beforeRename();
                        throw Error("Cannot replace \"save.dat\": Input/output error");
                    } else {
                        file.replace(fill, read, options);
                    }
                },
                kBackupsKept, kNoon);
        });
        QCOMPARE(error.empty(), replaced);
        if (!replaced) {
            QCOMPARE(qmtest::FolderEntries(folder), history);
            QVERIFY(qmtest::ReadFile(save) == (how.startsWith("changed") ? theirs : before));
            return;
        }
        QVERIFY(qmtest::ReadFile(save) == after);
        QVERIFY(qmtest::ReadFile(backup) == before);
        const std::vector<fs::path> kept = ListBackups(folder, "save.dat");
        QCOMPARE(kept.size(), std::size_t(kBackupsKept));
        QCOMPARE(kept.back(), backup);
        QVERIFY(!history.empty() && !fs::exists(folder / *history.begin()));  // the oldest
    }

    // A backup killed before its copy got its name leaves a hidden copy; the next
    // backup of that save name removes it, and one left by an older version, but not
    // one that a backup still running holds.
    void leftoversOfKilledBackupsGo_data() {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("removed");
        QTest::newRow("killed before the link") << "killed: new file: written" << true;
        QTest::newRow("an older version's, named after the backup")
            << ".save_2026-01-01_10-00-00.dat.0badf00d.tmp" << true;
        QTest::newRow("a backup still running") << "held" << false;
        QTest::newRow("another save's") << ".other.dat.0badf00d.tmp" << false;
    }
    void leftoversOfKilledBackupsGo() {
        QFETCH(QString, leftover);
        QFETCH(bool, removed);
        const HookScope hooks;
        TestHooks().namedTemporaryFiles = true;
        qmtest::TempDir dir;
        const fs::path save = dir / "save.dat";
        const fs::path folder = dir / "backups";
        qmtest::WriteFile(save, Bytes(300000, 0x11));
        fs::create_directory(folder);
        FileHandle held;
        if (leftover.startsWith("killed: ")) {
            const std::string step = leftover.mid(8).toStdString();
            const pid_t pid = ::fork();
            if (pid == 0) {
                TestHooks().step = [&](std::string_view at, const fs::path&) {
                    if (at == step)
                        ::raise(SIGKILL);
                };
                BackUpFile(save, folder, kNoon);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            QVERIFY(WIFSIGNALED(status));
        } else if (leftover == "held") {
            held.reset(::open((folder / ".save.dat.0badf00d.tmp").c_str(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600));
            QCOMPARE(::flock(held.get(), LOCK_EX), 0);
        } else {
            qmtest::WriteFile(folder / leftover.toStdString(), Bytes(300000, 0x11));
        }
        const std::set<std::string> left = qmtest::FolderEntries(folder);
        QCOMPARE(left.size(), std::size_t(1));
        QVERIFY(left.begin()->starts_with("."));

        const fs::path backup = BackUpFile(save, folder, kNoon + 60);
        std::set<std::string> expected{backup.filename().string()};
        if (!removed)
            expected.insert(*left.begin());
        QCOMPARE(qmtest::FolderEntries(folder), expected);
    }

    // A save whose name is as long as a name may be is replaced and backed up, and
    // its backups are pruned: the hidden temporary names and the backups' names are
    // kept short enough whatever the save's name, and never cut inside a character.
    void longSaveNames_data() {
        QTest::addColumn<int>("length");  // bytes in the save's name
        QTest::addColumn<bool>("named");  // a file system without unnamed files
        QTest::addColumn<QString>("unit");
        QTest::newRow("250 bytes") << 250 << false << "x";
        QTest::newRow("255 bytes, named temporary files") << 255 << true << "x";
        QTest::newRow("255 bytes of two-byte characters, named temporary files")
            << 255 << true << QString(QChar(0xE9));
        QTest::newRow("241 bytes of three-byte characters")
            << 241 << false << QString(QChar(0x20AC));
    }
    void longSaveNames() {
        QFETCH(int, length);
        QFETCH(bool, named);
        QFETCH(QString, unit);
        const HookScope hooks;
        TestHooks().namedTemporaryFiles = named;
        const std::string piece = unit.toStdString();
        // Two bytes first, so that the cuts fall inside characters.
        std::string name = "ab";
        while (name.size() + piece.size() + 4 <= std::size_t(length))
            name += piece;
        name.append(std::size_t(length) - 4 - name.size(), 'x');
        name += ".dat";
        QCOMPARE(name.size(), std::size_t(length));
        qmtest::TempDir dir;
        const fs::path save = dir / name;
        const fs::path folder = dir / "backups";
        qmtest::WriteFile(save, Bytes(1000, 0x10));
        for (int round = 1; round <= 3; ++round) {
            LockedFile file(save, std::chrono::milliseconds(0));
            const FileFingerprint read = file.fingerprint();
            const Bytes next(1000, static_cast<std::uint8_t>(0x10 + round));
            const std::string error = ErrorOf([&] {
                ReplaceWithBackup(
                    save, folder,
                    [&](const ReplaceOptions& options) {
                        file.replace([&](int fd) { WriteExactAt(fd, 0, next, save); }, read,
                                     options);
                    },
                    2, kNoon + round);
            });
            QVERIFY2(error.empty(), error.c_str());
            QVERIFY(qmtest::ReadFile(save) == next);
        }
        QCOMPARE(qmtest::FolderEntries(dir.path()), (std::set<std::string>{"backups", name}));
        const std::vector<fs::path> kept = ListBackups(folder, name);
        QCOMPARE(kept.size(), std::size_t(2));
        QVERIFY(qmtest::ReadFile(kept.back()) == Bytes(1000, 0x12));
        QCOMPARE(qmtest::FolderEntries(folder).size(), std::size_t(2));
        for (const fs::path& backup : kept) {
            const std::string text = backup.filename().string();
            QVERIFY2(QString::fromUtf8(text.data(), qsizetype(text.size())).toStdString() == text,
                     text.c_str());
            QVERIFY(text.ends_with(".dat"));
        }
    }

    void failuresSayWhyAndLeaveTheSave_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("why");
        QTest::newRow("a file where the folder goes") << "file"
                                                      << "backups";
        QTest::newRow("disk full") << "limit"
                                   << "File too large";
        QTest::newRow("save is a folder") << "folder"
                                          << "it is not a file";
    }

    void failuresSayWhyAndLeaveTheSave() {
        QFETCH(QString, how);
        QFETCH(QString, why);
        qmtest::TempDir dir;
        const Bytes save = qmtest::MakeSyntheticSave();
        fs::path savePath = dir / "save.dat";
        qmtest::WriteFile(savePath, save);
        const fs::path folder = dir / "backups";
        if (how == "file")
            qmtest::WriteFile(folder, Bytes(1, 0));
        if (how == "folder")
            fs::create_directory(savePath = dir / "folder.dat");
        try {
            if (how == "limit") {
                const FileSizeLimit limit(1 << 20);
                BackUpFile(savePath, folder);
            } else {
                BackUpFile(savePath, folder);
            }
            QFAIL("no error");
        } catch (const Error& e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.startsWith(QStringLiteral("Could not back up \"%1\" before saving: ")
                                         .arg(QString::fromStdString(savePath.string()))),
                     qPrintable(text));
            QVERIFY2(text.contains(why), qPrintable(text));
            QVERIFY2(text.endsWith(". Your save was not changed."), qPrintable(text));
        }
        QVERIFY(qmtest::ReadFile(dir / "save.dat") == save);
        if (how == "limit")
            QVERIFY(fs::is_empty(folder));
    }

    void missingSaveNeedsNoBackup() {
        qmtest::TempDir dir;
        QCOMPARE(BackUpFile(dir / "gone.dat", dir / "backups"), fs::path());
        QCOMPARE(BackUpIfChanged(dir / "gone.dat", dir / "backups"), fs::path());
        QVERIFY(!fs::exists(dir / "backups"));
    }

    void snapshotSeesEveryWrite() {
        qmtest::TempDir dir;
        qmtest::WriteFile(dir / "save.dat", qmtest::MakeSyntheticSave());
        fs::create_directory(dir / "app");
        SaveImage image(dir / "app");
        image.load(dir / "save.dat");
        SaveSnapshot snapshot;
        QVERIFY(!snapshot.differs(image));  // nothing taken: nothing to compare
        snapshot.take(image);
        QVERIFY(!snapshot.differs(image));

        // A byte of the window, changed and changed back.
        image.window().at(0xFD21F) ^= 1;
        QVERIFY(snapshot.differs(image));
        image.window().at(0xFD21F) ^= 1;
        QVERIFY(!snapshot.differs(image));

        // A write straight into the working copy, outside the window, and the old
        // byte written back: the copy holds what it held when loaded again.
        std::uint8_t old[1] = {};
        image.workingCopy().readAt(0x10, old);
        const std::uint8_t other[1] = {static_cast<std::uint8_t>(old[0] ^ 0xA5)};
        image.workingCopy().writeAt(0x10, other);
        QVERIFY(snapshot.differs(image));
        image.workingCopy().writeAt(0x10, old);
        QVERIFY(!snapshot.differs(image));

        // Anything else writing to the file is seen as well, and undone, forgotten.
        const std::uint64_t size = image.workingCopy().size();
        {
            const int fd = ::open(image.workingCopy().path().c_str(), O_WRONLY | O_APPEND);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "x", 1), ssize_t{1});
            ::close(fd);
        }
        QVERIFY(snapshot.differs(image));
        QCOMPARE(::truncate(image.workingCopy().path().c_str(), static_cast<off_t>(size)), 0);
        QVERIFY(!snapshot.differs(image));

        const std::uint8_t byte[1] = {0x5A};
        image.workingCopy().writeAt(0x10, byte);
        QVERIFY(snapshot.differs(image));
        // Save makes it the new "unchanged".
        image.save();
        snapshot.take(image);
        QVERIFY(!snapshot.differs(image));
        snapshot.clear();
        image.window().at(0x1160) ^= 1;
        QVERIFY(!snapshot.differs(image));
        image.end();
    }

    void mismatchedChecksumsOnLoad_data() {
        QTest::addColumn<QList<int>>("broken");  // region indexes whose data is changed
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("good save") << QList<int>{} << 0x20F320 << QStringList{};
        QTest::newRow("player 2") << QList<int>{1} << 0x20F320 << QStringList{"player 2"};
        QTest::newRow("player 1 and region 6")
            << QList<int>{0, 5} << 0x20F320 << QStringList{"player 1", "region 6"};
        // Too short for region 6: it cannot be checked, the others can.
        QTest::newRow("short save") << QList<int>{4} << 0x100000 << QStringList{"region 5"};
    }

    void mismatchedChecksumsOnLoad() {
        QFETCH(QList<int>, broken);
        QFETCH(int, size);
        QFETCH(QStringList, found);
        qmtest::TempDir dir;
        Bytes save = qmtest::MakeSyntheticSave();
        for (int r : broken)
            save[kChecksumRegions[r].dataEnd() - 1] ^= 0x80;
        save.resize(static_cast<std::size_t>(size));
        qmtest::WriteFile(dir / "save.dat", save);
        WorkingCopy copy(dir.path());
        QVERIFY(copy.copyFrom(dir / "save.dat", 0));
        QStringList names;
        for (const ChecksumRegion* region : MismatchedChecksums(copy))
            names.append(QString::fromLatin1(region->name));
        QCOMPARE(names, found);
        copy.closeAndRemove();
    }

    void emulatorSaveFolder() {
        qmtest::TempDir dir;
        const fs::path data = dir / "data";
        const fs::path home = dir / "home";
        QCOMPARE(FindEmulatorSaveFolder(data, home), std::nullopt);

        auto title = [](const fs::path& user, const char* id) {
            return user / "Wii/title/00010000" / id / "data";
        };
        // A European folder without the save in the Flatpak folder...
        const fs::path flatpak = home / ".var/app/org.DolphinEmu.dolphin-emu/data/dolphin-emu";
        fs::create_directories(title(flatpak, "52555550"));
        QCOMPARE(FindEmulatorSaveFolder(data, home), title(flatpak, "52555550"));
        // ...then an empty American one in the XDG data home comes first...
        fs::create_directories(title(data / "dolphin-emu", "52555545"));
        QCOMPARE(FindEmulatorSaveFolder(data, home), title(data / "dolphin-emu", "52555545"));
        // ...but a folder that holds the save wins.
        fs::create_directories(title(home / ".dolphin-emu", "5255554B"));
        qmtest::WriteFile(title(home / ".dolphin-emu", "5255554B") / "rvforest.dat", Bytes(1, 0));
        QCOMPARE(FindEmulatorSaveFolder(data, home), title(home / ".dolphin-emu", "5255554B"));
    }

    void sameFileThroughLinks() {
        qmtest::TempDir dir;
        qmtest::WriteFile(dir / "save.dat", Bytes(4, 1));
        qmtest::WriteFile(dir / "other.dat", Bytes(4, 1));
        fs::create_hard_link(dir / "save.dat", dir / "hard.dat");
        fs::create_symlink(dir / "save.dat", dir / "soft.dat");
        QVERIFY(SameFile(dir / "save.dat", dir / "save.dat"));
        QVERIFY(SameFile(dir / "hard.dat", dir / "save.dat"));
        QVERIFY(SameFile(dir / "soft.dat", dir / "save.dat"));
        QVERIFY(SameFile(dir / "." / "save.dat", dir / "save.dat"));
        QVERIFY(!SameFile(dir / "other.dat", dir / "save.dat"));
        QVERIFY(!SameFile(dir / "gone.dat", dir / "gone.dat"));
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
