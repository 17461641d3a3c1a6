// Drives the built quiltmark-cli binary on synthetic saves and checks its exit
// codes, its output and the files it leaves behind.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "filetraps.h"
#include "letters/letters.h"
#include "patterns/palette.h"
#include "patterns/patternrecord.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "pictureio/picturefile.h"
#include "save/accfcrc.h"
#include "save/fileio.h"
#include "save/savewindow.h"
#include "save/slots.h"
#include "sectiontables.h"
#include "synthsave.h"
#include "testpictures.h"

#ifndef QM_CLI_BINARY
#error "QM_CLI_BINARY must name the quiltmark-cli executable"
#endif

using qmtest::Bytes;
Q_DECLARE_METATYPE(const qmtest::SectionRows*)
namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    QString out;
    QString err;
};

// Runs the binary. With `fileSizeLimit` set, the child may not write files larger
// than that (RLIMIT_FSIZE, with SIGXFSZ ignored so a write fails with EFBIG), which
// makes writes fail even for root. With `asUser` set it runs that copy of the binary
// as an unprivileged user when the tests run as root.
Result RunCli(const QStringList& args, rlim_t fileSizeLimit = 0, const fs::path& asUser = {}) {
    QProcess process;
    QString program = QStringLiteral(QM_CLI_BINARY);
    QStringList arguments = args;
    if (!asUser.empty()) {
        program = QString::fromStdString(asUser.string());
        const std::vector<std::string> drop = qmtest::UnprivilegedCommand();
        if (!drop.empty()) {
            QStringList prefix;
            for (std::size_t i = 1; i < drop.size(); ++i)
                prefix << QString::fromStdString(drop[i]);
            arguments = prefix + QStringList{program} + args;
            program = QString::fromStdString(drop[0]);
        }
    }
    if (fileSizeLimit != 0) {
        process.setChildProcessModifier([fileSizeLimit] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    Result r;
    r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

QString Q(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// Runs the binary in `folder` with arguments given as bytes, passed on as they
// are: QProcess would pass each through UTF-8, which some file names are not.
Result RunCliBytes(const std::vector<std::string>& args, const fs::path& folder) {
    const fs::path out = folder / ".out", err = folder / ".err";
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(QM_CLI_BINARY)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (::chdir(folder.c_str()) != 0 || o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0)
            ::_exit(127);
        ::execv(QM_CLI_BINARY, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto text = [](const fs::path& p) {
        const Bytes b = qmtest::ReadFile(p);
        fs::remove(p);
        return QString::fromUtf8(reinterpret_cast<const char*>(b.data()),
                                 static_cast<qsizetype>(b.size()));
    };
    r.out = text(out);
    r.err = text(err);
    return r;
}

// Pixel value of (x, y) in a section, straight from the tiled layout.
int PixelValue(const Bytes& record, int section, int x, int y) {
    const std::size_t byte =
        section * 0x200 + ((y / 8) * 4 + x / 8) * 32 + (y % 8) * 4 + (x % 8) / 2;
    return x % 2 == 0 ? record[byte] >> 4 : record[byte] & 0x0F;
}

bool IsEmptyRecord(const Bytes& record) {
    return record[0] == 0 && record[0x86F] == 0;
}

using qmtest::FolderEntries;

// Big-endian 16-bit units of a text, as letters store them.
void PutUnits(Bytes& save, std::size_t at, std::u16string_view text, std::size_t units) {
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t c = i < text.size() ? text[i] : 0;
        save[at + 2 * i] = static_cast<std::uint8_t>(c >> 8);
        save[at + 2 * i + 1] = static_cast<std::uint8_t>(c & 0xFF);
    }
}

}  // namespace

class TestCli : public QObject {
    Q_OBJECT

    qmtest::TempDir tmp_;
    Bytes save_;
    fs::path savePath_, shortSave_, windowSave_, hugeSave_, pat_, shortPat_, shortAcs_, blocker_;
    fs::path picture_, notPicture_, tinyPicture_, cutJpeg_, cutPng_, badCrcPng_, cutBmp_;
    Bytes patRecord_;
    fs::path backups_;
    qmtest::TempDir bin_;
    fs::path cliCopy_;  // the binary where an unprivileged user may run it

    // The fixture paths stand in for @-names in the data tables.
    QStringList Expand(const QStringList& args) const {
        QStringList out;
        for (QString a : args) {
            a.replace("@save", Q(savePath_));
            a.replace("@short-save", Q(shortSave_));
            a.replace("@window-save", Q(windowSave_));
            a.replace("@huge-save", Q(hugeSave_));
            a.replace("@short-pat", Q(shortPat_));
            a.replace("@pat", Q(pat_));
            a.replace("@short-acs", Q(shortAcs_));
            a.replace("@blocker", Q(blocker_));
            a.replace("@fifo-save", Q(tmp_ / "fifo.dat"));
            a.replace("@fifo-pat", Q(tmp_ / "fifo.pat"));
            a.replace("@fifo-acs", Q(tmp_ / "fifodesign.acs"));
            a.replace("@zero-save", Q(tmp_ / "zero.dat"));
            a.replace("@zero-pat", Q(tmp_ / "zero.pat"));
            a.replace("@zero-acs", Q(tmp_ / "zerodesign.acs"));
            a.replace("@picture", Q(picture_));
            a.replace("@not-picture", Q(notPicture_));
            a.replace("@tiny-picture", Q(tinyPicture_));
            a.replace("@fifo-picture", Q(tmp_ / "fifo.png"));
            a.replace("@cut-jpeg", Q(cutJpeg_));
            a.replace("@cut-png", Q(cutPng_));
            a.replace("@bad-crc-png", Q(badCrcPng_));
            a.replace("@cut-bmp", Q(cutBmp_));
            a.replace("@dir", Q(tmp_.path()));
            out << a;
        }
        return out;
    }

    // A private copy of the synthetic save, for commands that change it.
    fs::path CopyOfSave(const qmtest::TempDir& dir, const Bytes& bytes) {
        const fs::path p = dir / "copy.dat";
        qmtest::WriteFile(p, bytes);
        return p;
    }

  private slots:
    void initTestCase() {
        // The messages compared here are the English ones, whatever the language
        // of the session the tests run in.
        qputenv("LANGUAGE", "en");
        // Backups go to $XDG_DATA_HOME/Quiltmark/backups: here, never the real one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(Q(tmp_ / "xdg-data")));
        backups_ = tmp_ / "xdg-data" / "Quiltmark" / "backups";
        // sheet starts a QGuiApplication, which says so on standard error when a
        // session has no runtime folder (as under a bare root shell).
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            fs::create_directory(tmp_ / "runtime");
            fs::permissions(tmp_ / "runtime", fs::perms::owner_all);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Q(tmp_ / "runtime")));
        }
        save_ = qmtest::MakeSyntheticSave();
        QVERIFY(qmtest::ChecksumsValid(save_));
        savePath_ = tmp_ / "save.dat";
        qmtest::WriteFile(savePath_, save_);

        shortSave_ = tmp_ / "short.dat";
        qmtest::WriteFile(shortSave_, std::span(save_).first(qm::kMinLoadableSize - 1));
        windowSave_ = tmp_ / "window.dat";
        qmtest::WriteFile(windowSave_, std::span(save_).first(qm::kMinLoadableSize));
        // 64 GiB, nearly all of it a hole: far more than could be held in memory. The
        // synthetic save at its start has player 1's checksum broken.
        hugeSave_ = tmp_ / "huge.dat";
        Bytes broken = save_;
        broken[0x1144] ^= 0xFF;
        qmtest::WriteFile(hugeSave_, broken);
        fs::resize_file(hugeSave_, std::uintmax_t(64) << 30);

        patRecord_ = qmtest::KnownRecord(3);
        pat_ = tmp_ / "three.pat";
        qmtest::WriteFile(pat_, patRecord_);
        shortPat_ = tmp_ / "short.pat";
        qmtest::WriteFile(shortPat_, std::span(patRecord_).first(100));
        shortAcs_ = tmp_ / "short.acs";
        qmtest::WriteFile(shortAcs_, Bytes(529, 0x11));
        blocker_ = tmp_ / "blocker";
        qmtest::WriteFile(blocker_, Bytes{1});
        // Named pipes, which block a reader that opens them, and a device that never ends.
        for (const char* name : {"fifo.dat", "fifo.pat", "fifodesign.acs", "fifo.png"})
            qmtest::MakeFifo(tmp_ / name);
        for (const char* name : {"zero.dat", "zero.pat", "zerodesign.acs"})
            fs::create_symlink("/dev/zero", tmp_ / name);
        cliCopy_ = qmtest::CopyRunnable(QM_CLI_BINARY, bin_.path());

        picture_ = tmp_ / "picture.jpg";
        QImage photo(120, 80, QImage::Format_RGB32);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                photo.setPixel(x, y, qRgb(2 * x, 3 * y, 200 - x));
        QVERIFY(photo.save(Q(picture_), "JPEG"));
        notPicture_ = tmp_ / "notes.png";
        qmtest::WriteFile(notPicture_, Bytes{'h', 'e', 'l', 'l', 'o', '\n'});
        tinyPicture_ = tmp_ / "tiny.bmp";
        QVERIFY(QImage(31, 40, QImage::Format_RGB32).save(Q(tinyPicture_), "BMP"));
        // Pictures cut short half-way, and one with a byte of its pixel data changed.
        for (const char* format : {"JPEG", "PNG", "BMP"}) {
            const fs::path whole = tmp_ / ("whole." + QString(format).toLower().toStdString());
            QVERIFY(photo.save(Q(whole), format));
            Bytes bytes = qmtest::ReadFile(whole);
            fs::path& cut = format == QLatin1String("JPEG")  ? cutJpeg_
                            : format == QLatin1String("PNG") ? cutPng_
                                                             : cutBmp_;
            cut = tmp_ / ("cut-" + whole.filename().string());
            qmtest::WriteFile(cut, std::span(bytes).first(bytes.size() / 2));
            if (format == QLatin1String("PNG")) {
                bytes[bytes.size() - 20] ^= 0x01;  // in the last IDAT chunk
                badCrcPng_ = tmp_ / "bad-crc.png";
                qmtest::WriteFile(badCrcPng_, bytes);
            }
        }
    }

    void commandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");  // pattern the standard output must match
        QTest::addColumn<QString>("err");  // pattern standard error must match

        const QString noErr = "^$";
        // Help and usage.
        QTest::newRow("tool help")
            << QStringList{"--help"} << 0 << "(?s)^Usage: quiltmark-cli COMMAND.*\n  dump SAVE DIR"
            << noErr;
        QTest::newRow("command help")
            << QStringList{"import", "--help"} << 0
            << "^Usage: quiltmark-cli import SAVE SLOT IN.pat\\|PICTURE \\[--output OUT.dat\\] "
               "\\[--no-backup\\] \\[--palette auto\\|N\\] \\[--dither none\\|fs\\] "
               "\\[--layout all\\|grid\\]\n"
            << noErr;
        QTest::newRow("help COMMAND")
            << QStringList{"help", "render"} << 0 << "^Usage: quiltmark-cli render SOURCE" << noErr;
        QTest::newRow("version") << QStringList{"--version"} << 0 << "^quiltmark-cli \\d" << noErr;
        QTest::newRow("no command") << QStringList{} << 2 << "^$"
                                    << "^quiltmark-cli: no command given\nUsage: ";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "^$"
                                         << "^quiltmark-cli: frobnicate: unknown command\n";
        QTest::newRow("unknown option") << QStringList{"slots", "@save", "--bogus"} << 2 << "^$"
                                        << "^quiltmark-cli: slots: Unknown option 'bogus'";
        QTest::newRow("missing argument") << QStringList{"export", "@save", "P1-1"} << 2 << "^$"
                                          << "^quiltmark-cli: export: missing arguments\n"
                                             "Usage: quiltmark-cli export SAVE SLOT OUT.pat\n$";
        QTest::newRow("extra argument") << QStringList{"slots", "@save", "@save"} << 2 << "^$"
                                        << "^quiltmark-cli: slots: too many arguments\n";
        QTest::newRow("palette too high")
            << QStringList{"render", "@save", "P1-1", "@dir/x.png", "--palette", "17"} << 2 << "^$"
            << "^quiltmark-cli: render: --palette takes a whole number from 0 to 16, not \"17\"\n";
        QTest::newRow("palette not a number")
            << QStringList{"render", "@pat", "@dir/x.png", "--palette", "red"} << 2 << "^$"
            << "^quiltmark-cli: render: --palette takes";
        QTest::newRow("scale zero")
            << QStringList{"render", "@pat", "@dir/x.png", "--scale", "0"} << 2 << "^$"
            << "^quiltmark-cli: render: --scale takes a whole number from 1 to 64";
        // Pictures.
        QTest::newRow("convert a picture")
            << QStringList{"convert", "@picture", "@dir/pic.pat", "--dither", "fs"} << 0
            << "^converted \".*picture.jpg\" to \".*pic.pat\": palette \\d+, mean CIEDE2000 "
               "\\d+\\.\\d\\d\n$"
            << noErr;
        QTest::newRow("picture: --palette 17")
            << QStringList{"convert", "@picture", "@dir/x.pat", "--palette", "17"} << 2 << "^$"
            << "^quiltmark-cli: convert: --palette takes auto or a whole number from 1 to 16, not "
               "\"17\"\n";
        QTest::newRow("picture: --dither")
            << QStringList{"import", "@save", "P1-1", "@picture", "--dither", "atkinson"} << 2
            << "^$"
            << "^quiltmark-cli: import: --dither takes none or fs, not \"atkinson\"\n";
        QTest::newRow("picture: --layout")
            << QStringList{"convert", "@picture", "--layout", "2x2"} << 2 << "^$"
            << "^quiltmark-cli: convert: --layout takes all or grid, not \"2x2\"\n";
        QTest::newRow("picture options on a .pat")
            << QStringList{"import", "@save", "P1-1", "@pat", "--palette", "3"} << 2 << "^$"
            << "^quiltmark-cli: import: --palette, --dither and --layout apply to pictures only\n";
        QTest::newRow("picture options on a .acs")
            << QStringList{"convert", "@short-acs", "--layout", "all"} << 2 << "^$"
            << "^quiltmark-cli: convert: --palette, --dither and --layout apply to pictures only\n";
        QTest::newRow("frame wholly outside")
            << QStringList{"convert", "@picture", "@dir/x.pat", "--frame", "120,0,40"} << 2 << "^$"
            << "^quiltmark-cli: convert: --frame 120,0,40 lies wholly outside the picture, which "
               "is 120 x 80 pixels\n";
        QTest::newRow("frame wholly outside once turned")
            << QStringList{"import",  "@save",    "P1-1",     "@picture",
                           "--frame", "-5,100,5", "--rotate", "left"}
            << 2 << "^$"
            << "^quiltmark-cli: import: --frame -5,100,5 lies wholly outside the picture, which "
               "is 80 x 120 pixels once turned\n";
        QTest::newRow("frame of size 0")
            << QStringList{"convert", "@picture", "--frame", "1,2,0"} << 2 << "^$"
            << "^quiltmark-cli: convert: --frame 1,2,0: SIZE must be at least 1\n";
        QTest::newRow("frame not three numbers")
            << QStringList{"convert", "@picture", "--frame", "1,2"} << 2 << "^$"
            << "^quiltmark-cli: convert: --frame takes X,Y,SIZE, three whole numbers from "
               "-1000000 to 1000000, not \"1,2\"\n";
        QTest::newRow("frame and fit")
            << QStringList{"convert", "@picture", "--frame", "1,2,3", "--fit", "whole"} << 2 << "^$"
            << "^quiltmark-cli: convert: --frame and --fit cannot be given together\n";
        QTest::newRow("picture: --rotate")
            << QStringList{"convert", "@picture", "--rotate", "90"} << 2 << "^$"
            << "^quiltmark-cli: convert: --rotate takes left, right or 180, not \"90\"\n";
        QTest::newRow("picture: --resample")
            << QStringList{"convert", "@picture", "--resample", "nearest"} << 2 << "^$"
            << "^quiltmark-cli: convert: --resample takes smooth or pixel, not \"nearest\"\n";
        QTest::newRow("framing options on a .pat")
            << QStringList{"import", "@save", "P1-1", "@pat", "--flip"} << 2 << "^$"
            << "^quiltmark-cli: import: --frame, --fit, --rotate, --flip and --resample apply to "
               "pictures only\n";
        QTest::newRow("not a picture")
            << QStringList{"convert", "@not-picture", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: convert: \".*notes.png\" is not a picture Quiltmark can read: "
               ".+\n$";
        QTest::newRow("picture too small")
            << QStringList{"import", "@save", "P1-1", "@tiny-picture"} << 1 << "^$"
            << "^quiltmark-cli: import: \".*tiny.bmp\" is not a picture Quiltmark can read: it "
               "is 31 x 40 pixels; a pattern needs at least 32 x 32\n$";
        // A damaged picture is refused, not filled in with grey.
        QTest::newRow("cut-short JPEG: import")
            << QStringList{"import", "@save", "P1-1", "@cut-jpeg", "-o", "@dir/x.dat"} << 1 << "^$"
            << "^quiltmark-cli: import: \".*cut-whole.jpeg\" is damaged: .*premature end.*\n$";
        QTest::newRow("cut-short JPEG: convert")
            << QStringList{"convert", "@cut-jpeg", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: convert: \".*cut-whole.jpeg\" is damaged: ";
        QTest::newRow("cut-short PNG: convert")
            << QStringList{"convert", "@cut-png", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: convert: \".*cut-whole.png\" is damaged: it ends at byte \\d+, "
               "inside its IDAT chunk\n$";
        QTest::newRow("PNG with a changed byte: import")
            << QStringList{"import", "@save", "P1-1", "@bad-crc-png", "-o", "@dir/x.dat"} << 1
            << "^$"
            << "^quiltmark-cli: import: \".*bad-crc.png\" is damaged: its IDAT chunk at byte "
               "\\d+ fails its CRC check\n$";
        QTest::newRow("cut-short BMP: convert")
            << QStringList{"convert", "@cut-bmp", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: convert: \".*cut-whole.bmp\" is damaged: it is \\d+ bytes long, "
               "but its pixels reach to byte \\d+\n$";
        QTest::newRow("render a save without a slot")
            << QStringList{"render", "@save", "@dir/x.png"} << 2 << "^$"
            << "^quiltmark-cli: render: \".*save.dat\" is a save; name the SLOT";

        // Bad input: exit 1 and one line.
        QTest::newRow("missing save")
            << QStringList{"slots", "@dir/nowhere.dat"} << 1 << "^$"
            << "^quiltmark-cli: slots: Cannot open \".*nowhere.dat\": No such file or directory\n$";
        QTest::newRow("folder as save") << QStringList{"letters", "@dir"} << 1 << "^$"
                                        << "^quiltmark-cli: letters: .*it is not a file\n$";
        QTest::newRow("short save")
            << QStringList{"slots", "@short-save"} << 1 << "^$"
            << "^quiltmark-cli: slots: \".*short.dat\" is 1036831 bytes long, but a save holds "
               "at least 1036832 bytes\n$";
        QTest::newRow("window-sized save is enough to read")
            << QStringList{"export", "@window-save", "G-8", "@dir/g8.pat"} << 0
            << "^exported G-8 to \".*g8.pat\"\n$" << noErr;
        QTest::newRow("window-sized save is short for checksums")
            << QStringList{"checksums", "@window-save"} << 1 << "^$"
            << "^quiltmark-cli: checksums: \".*window.dat\" is 1036832 bytes long, but a save "
               "holds at least 2159392 bytes\n$";
        // A save is read only as far as a command needs; only rewriting a save reads it
        // whole, and that refuses a file no save could be.
        QTest::newRow("huge save: slots")
            << QStringList{"slots", "@huge-save"} << 0 << "^  0  P1-1    0x01160  used " << noErr;
        QTest::newRow("huge save: export")
            << QStringList{"export", "@huge-save", "SP4-63", "@dir/h.pat"} << 0
            << "^exported SP4-63 to" << noErr;
        QTest::newRow("huge save: render")
            << QStringList{"render", "@huge-save", "G-1", "@dir/h.png"} << 0 << "^rendered G-1 to"
            << noErr;
        QTest::newRow("huge save: letters")
            << QStringList{"letters", "@huge-save"} << 0 << "^P1-1\n  header " << noErr;
        QTest::newRow("huge save: dump")
            << QStringList{"dump", "@huge-save", "@dir/huge-dump", "--png"} << 0
            << "^\\d+ patterns written to" << noErr;
        QTest::newRow("huge save: checksums")
            << QStringList{"checksums", "@huge-save"} << 1
            << "^player 1  field 0x001140  .*  mismatch\n"
            << "^quiltmark-cli: checksums: 1 of 6 checksums do not match in \".*huge.dat\"";
        QTest::newRow("huge save: checksums --fix")
            << QStringList{"checksums", "@huge-save", "--fix"} << 1 << "^$"
            << "^quiltmark-cli: checksums: \".*huge.dat\" is 68719476736 bytes long, but a save "
               "that is rewritten holds at most 67108864 bytes \\(64 MiB\\)\n$";
        QTest::newRow("huge save: import")
            << QStringList{"import", "@huge-save", "P1-1", "@pat", "--output", "@dir/h.dat"} << 1
            << "^$"
            << "^quiltmark-cli: import: \".*huge.dat\" is 68719476736 bytes long, but a save "
               "that is rewritten holds at most 67108864 bytes \\(64 MiB\\)\n$";
        QTest::newRow("unknown label")
            << QStringList{"export", "@save", "XY-3", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: export: unknown slot \"XY-3\"; a slot is a label from P1-1 to "
               "SP4-64 or an index from 0 to 315\n$";
        QTest::newRow("index past the end")
            << QStringList{"render", "@save", "316", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: render: unknown slot \"316\"";
        QTest::newRow("label of another group size")
            << QStringList{"export", "@save", "G-9", "@dir/x.pat"} << 1 << "^$"
            << "unknown slot \"G-9\"";
        QTest::newRow("lower-case label") << QStringList{"export", "@save", "sp1-1", "@dir/a.pat"}
                                          << 0 << "^exported SP1-1 to" << noErr;
        QTest::newRow("index") << QStringList{"export", "@save", "60", "@dir/b.pat"} << 0
                               << "^exported SP1-1 to" << noErr;
        QTest::newRow("short pat")
            << QStringList{"render", "@short-pat", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: render: \".*short.pat\" is 100 bytes long, but a pattern file "
               "holds at least 2176 bytes\n$";
        // The same texts as the program's converter window, with or without a name given.
        QTest::newRow("short acs")
            << QStringList{"convert", "@short-acs", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: convert: \".*short.acs\" is 529 bytes long, but a design file "
               "holds at least 530 bytes\n$";
        QTest::newRow("short acs, output beside it")
            << QStringList{"convert", "@short-acs"} << 1 << "^$"
            << "^quiltmark-cli: convert: \".*short.acs\" is 529 bytes long, but a design file "
               "holds at least 530 bytes\n$";
        QTest::newRow("output in a missing folder")
            << QStringList{"export", "@save", "P1-1", "@dir/missing/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: export: .*missing/x.pat\": No such file or directory\n$";
        QTest::newRow("output below a file")
            << QStringList{"render", "@pat", "@blocker/x.png"} << 1 << "^$"
            << "^quiltmark-cli: render: .*blocker/x.png\": Not a directory\n$";
        QTest::newRow("output is a folder") << QStringList{"convert", "@pat", "@dir"} << 1 << "^$"
                                            << "^quiltmark-cli: convert: .*it is not a file\n$";
        QTest::newRow("dump into a file") << QStringList{"dump", "@save", "@blocker"} << 1 << "^$"
                                          << "^quiltmark-cli: dump: .*blocker";
        // A pipe, a device or a folder where a file is read is refused at once.
        const QString notAFile = ": Cannot read \"%1\": it is not a file\n$";
        QTest::newRow("pipe as save: slots")
            << QStringList{"slots", "@fifo-save"} << 1 << "^$"
            << "^quiltmark-cli: slots" + notAFile.arg(".*fifo.dat");
        QTest::newRow("pipe as save: import")
            << QStringList{"import", "@fifo-save", "P1-1", "@pat"} << 1 << "^$"
            << "^quiltmark-cli: import" + notAFile.arg(".*fifo.dat");
        QTest::newRow("pipe as save: checksums --fix")
            << QStringList{"checksums", "@fifo-save", "--fix"} << 1 << "^$"
            << "^quiltmark-cli: checksums" + notAFile.arg(".*fifo.dat");
        QTest::newRow("device as save: letters")
            << QStringList{"letters", "@zero-save"} << 1 << "^$"
            << "^quiltmark-cli: letters" + notAFile.arg(".*zero.dat");
        QTest::newRow("device as save: checksums")
            << QStringList{"checksums", "@zero-save"} << 1 << "^$"
            << "^quiltmark-cli: checksums" + notAFile.arg(".*zero.dat");
        QTest::newRow("folder as save: import")
            << QStringList{"import", "@dir", "P1-1", "@pat", "-o", "@dir/x.dat"} << 1 << "^$"
            << "^quiltmark-cli: import: .*it is not a file\n$";
        QTest::newRow("pipe as pat: import")
            << QStringList{"import", "@save", "P1-1", "@fifo-pat", "-o", "@dir/x.dat"} << 1 << "^$"
            << "^quiltmark-cli: import" + notAFile.arg(".*fifo.pat");
        QTest::newRow("pipe as pat: render")
            << QStringList{"render", "@fifo-pat", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: render" + notAFile.arg(".*fifo.pat");
        QTest::newRow("device as pat: render")
            << QStringList{"render", "@zero-pat", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: render" + notAFile.arg(".*zero.pat");
        QTest::newRow("folder as pat: render")
            << QStringList{"render", "@dir", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: render: .*not a file\n$";
        QTest::newRow("pipe as picture: import")
            << QStringList{"import", "@save", "P1-1", "@fifo-picture", "-o", "@dir/x.dat"} << 1
            << "^$"
            << "^quiltmark-cli: import" + notAFile.arg(".*fifo.png");
        QTest::newRow("pipe as picture: convert")
            << QStringList{"convert", "@fifo-picture"} << 1 << "^$"
            << "^quiltmark-cli: convert" + notAFile.arg(".*fifo.png");
        QTest::newRow("pipe as acs")
            << QStringList{"convert", "@fifo-acs"} << 1 << "^$"
            << "^quiltmark-cli: convert" + notAFile.arg(".*fifodesign.acs");
        QTest::newRow("device as acs")
            << QStringList{"convert", "@zero-acs", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: convert" + notAFile.arg(".*zerodesign.acs");
        QTest::newRow("folder as acs") << QStringList{"convert", "@dir", "@dir/x.pat"} << 1 << "^$"
                                       << "^quiltmark-cli: convert: .*not a file\n$";
        QTest::newRow("sheet: --columns 0")
            << QStringList{"sheet", "@save", "@dir/x.png", "--columns", "0"} << 2 << "^$"
            << "^quiltmark-cli: sheet: --columns takes a whole number from 1 to 64, not \"0\"\n"
               "Usage: quiltmark-cli sheet SAVE OUT.png ";
        QTest::newRow("sheet: --scale 5")
            << QStringList{"sheet", "@save", "@dir/x.png", "--scale", "5"} << 2 << "^$"
            << "^quiltmark-cli: sheet: --scale takes a whole number from 1 to 4, not \"5\"\n";
        QTest::newRow("sheet: --palette 17")
            << QStringList{"sheet", "@save", "@dir/x.png", "--palette", "17"} << 2 << "^$"
            << "^quiltmark-cli: sheet: --palette takes a whole number from 0 to 16, not \"17\"\n";
        QTest::newRow("sheet of a save too short")
            << QStringList{"sheet", "@short-save", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: sheet: \".*short.dat\" is 1036831 bytes long, but a save holds "
               "at least 1036832 bytes\n$";
        // What was given is shown escaped: a line break cannot split the message.
        QTest::newRow("label with a line break")
            << QStringList{"export", "@save", "P1\n-1", "@dir/x.pat"} << 1 << "^$"
            << "^quiltmark-cli: export: unknown slot \"P1\\\\n-1\"; a slot is a label from "
               "P1-1 to SP4-64 or an index from 0 to 315\n$";
        QTest::newRow("file name with a line break")
            << QStringList{"letters", "@dir/no\nwhere.dat"} << 1 << "^$"
            << "^quiltmark-cli: letters: Cannot open \".*no\\\\nwhere.dat\": No such file or "
               "directory\n$";
        QTest::newRow("unknown command with an escape character")
            << QStringList{"fr\x1bob"} << 2 << "^$"
            << "^quiltmark-cli: fr\\\\x1bob: unknown command\nUsage: [^\n]*\n$";
        QTest::newRow("option value with a tab and a carriage return")
            << QStringList{"render", "@pat", "@dir/x.png", "--scale", "1\t2\r"} << 2 << "^$"
            << "^quiltmark-cli: render: --scale takes a whole number from 1 to 64, not "
               "\"1\\\\t2\\\\r\"\nUsage: [^\n]*\n$";
        QTest::newRow("output named with a line break")
            << QStringList{"export", "@save", "P1-1", "@dir/a\nb.pat"} << 0
            << "^exported P1-1 to \"[^\n]*a\\\\nb.pat\"\n$" << noErr;
        QTest::newRow("card: --scale 9")
            << QStringList{"card", "@save", "P1-1", "@dir/x.png", "--scale", "9"} << 2 << "^$"
            << "^quiltmark-cli: card: --scale takes a whole number from 1 to 8, not \"9\"\n"
               "Usage: quiltmark-cli card SAVE SLOT OUT.png ";
        QTest::newRow("card of an empty slot")
            << QStringList{"card", "@save", "P1-2", "@dir/x.png"} << 1 << "^$"
            << "^quiltmark-cli: card: P1-2 is empty: there is no design to draw\n$";
        QTest::newRow("book: --paper a5")
            << QStringList{"book", "@save", "@dir/x.pdf", "--paper", "a5"} << 2 << "^$"
            << "^quiltmark-cli: book: --paper takes a4 or letter, not \"a5\"\n";
        QTest::newRow("book: an empty slot chosen")
            << QStringList{"book", "@save", "@dir/x.pdf", "--slots", "P1-1,P1-2"} << 1 << "^$"
            << "^quiltmark-cli: book: P1-2 is empty: there is no design to put in the book\n$";
        QTest::newRow("book: an unknown slot chosen")
            << QStringList{"book", "@save", "@dir/x.pdf", "--slots", "P1-1,P9-1"} << 1 << "^$"
            << "^quiltmark-cli: book: unknown slot \"P9-1\"";
        QTest::newRow("book: no slot in --slots")
            << QStringList{"book", "@save", "@dir/x.pdf", "--slots", ","} << 2 << "^$"
            << "^quiltmark-cli: book: --slots takes labels or indexes separated by commas";
        QTest::newRow("checksums of a good save")
            << QStringList{"checksums", "@save"} << 0
            << "^(\\S+ \\d  field 0x[0-9A-F]{6}  data 0x[0-9A-F]{6}\\.\\.0x[0-9A-F]{6}  stored "
               "(0x[0-9A-F]{8})  computed \\2  ok\n){6}$"
            << noErr;
    }

    void commandLines() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Result r = RunCli(Expand(args));
        QCOMPARE(r.code, code);
        QVERIFY2(QRegularExpression(out).match(r.out).hasMatch(), qPrintable(r.out));
        QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable(r.err));
        if (code == 1)
            QCOMPARE(r.err.count('\n'), qsizetype(1));
    }

    void slotsTextHasOneLinePerSlot() {
        // The synthetic save's random names hold line breaks and other control bytes.
        const Result r = RunCli({"slots", Q(savePath_)});
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), qm::kSlotCount);
        const QRegularExpression shape(
            "^ *(\\d+)  (\\S+) +(0x[0-9A-F]{5})  (empty|used )  +(\\d+)  (simple|pro   )  "
            "\"(.*)\"  \"(.*)\"  \"(.*)\"$");
        for (int i = 0; i < qm::kSlotCount; ++i) {
            const auto m = shape.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(m.captured(1).toInt(), i);
            const Bytes record = qmtest::GetRecord(save_, i);
            QCOMPARE(m.captured(4).trimmed() == "empty", IsEmptyRecord(record));
            QCOMPARE(m.captured(5).toInt(), int(record[0x86F]));
        }
        QCOMPARE(
            lines[0],
            QString("  0  P1-1    0x01160  used     1  pro     \"Name1\"  \"Maker\"  \"Town\""));
        QVERIFY(lines[1].contains("  P1-2    0x019E0  empty    0  simple  \"\"  \"\"  \"\""));
    }

    void slotsJson() {
        const Result r = RunCli({"slots", Q(savePath_), "--json"});
        QCOMPARE(r.code, 0);
        QJsonParseError error{};
        const QJsonArray array = QJsonDocument::fromJson(r.out.toUtf8(), &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(array.size(), qm::kSlotCount);
        const QStringList keys{"creator", "designKind", "empty",        "index", "label",
                               "name",    "offset",     "paletteIndex", "town"};
        for (int i = 0; i < qm::kSlotCount; ++i) {
            const QJsonObject o = array[i].toObject();
            QCOMPARE(o.keys(), keys);
            QCOMPARE(o["index"].toInt(), i);
            QCOMPARE(o["empty"].toBool(), IsEmptyRecord(qmtest::GetRecord(save_, i)));
        }
        const QJsonObject p11 = array[0].toObject();
        QCOMPARE(p11["label"].toString(), QString("P1-1"));
        QCOMPARE(p11["offset"].toInteger(), qint64(0x1160));
        QCOMPARE(p11["paletteIndex"].toInt(), 1);
        QCOMPARE(p11["designKind"].toInt(), 1);
        QCOMPARE(p11["name"].toString(), QString("Name1"));
        QCOMPARE(p11["creator"].toString(), QString("Maker"));
        QCOMPARE(p11["town"].toString(), QString("Town"));
        const QJsonObject sp11 = array[60].toObject();
        QCOMPARE(sp11["label"].toString(), QString("SP1-1"));
        QCOMPARE(sp11["offset"].toInteger(), qint64(0x74060));
        QCOMPARE(sp11["name"].toString(), QString("Name2"));
        QCOMPARE(array[315].toObject()["label"].toString(), QString("SP4-64"));
        QCOMPARE(array[315].toObject()["empty"].toBool(), true);
    }

    // A pattern drawn with --transparent, at any scale, comes back exactly through
    // import (which keeps the slot's names) and convert (whose header is zero).
    void pictureRoundTrip_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("8x") << 8;
    }
    void pictureRoundTrip() {
        QFETCH(int, scale);
        qmtest::TempDir dir;
        const int from = qmtest::kKnownSlot2, into = qmtest::kKnownSlot;
        Bytes source = save_;
        // Some pixels of value 0, which the picture shows transparent.
        Bytes drawn = qmtest::GetRecord(source, from);
        drawn[5] = 0x03;
        drawn[0x7FF] = 0x30;
        qmtest::PutRecord(source, from, drawn);
        const fs::path save = CopyOfSave(dir, source);
        const fs::path png = dir / "drawn.png";
        QCOMPARE(RunCli({"render", Q(save), "SP1-1", Q(png), "--transparent", "--scale",
                         QString::number(scale)})
                     .code,
                 0);

        const Result imported = RunCli({"import", Q(save), "P1-1", Q(png), "--no-backup"});
        QCOMPARE(imported.code, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^imported \".*drawn.png\" into P1-1 of \".*\" "
                                                   "\\(palette %1, mean CIEDE2000 0.00\\); "
                                                   "checksums updated\n$")
                                        .arg(drawn[0x86F] + 1))
                     .match(imported.out)
                     .hasMatch(),
                 qPrintable(imported.out));
        const Bytes after = qmtest::ReadFile(save);
        QVERIFY(qmtest::ChecksumsValid(after));
        const Bytes record = qmtest::GetRecord(after, into);
        const Bytes before = qmtest::GetRecord(source, into);
        QVERIFY(std::equal(drawn.begin(), drawn.begin() + 0x800, record.begin()));
        QCOMPARE(record[0x86F], drawn[0x86F]);
        QVERIFY(std::equal(before.begin() + 0x800, before.begin() + 0x86F, record.begin() + 0x800));
        QVERIFY(std::equal(before.begin() + 0x870, before.end(), record.begin() + 0x870));

        const fs::path pat = dir / "drawn.pat";
        QCOMPARE(RunCli({"convert", Q(png)}).code, 0);  // beside the picture
        const Bytes converted = qmtest::ReadFile(pat);
        QCOMPARE(converted.size(), std::size_t{2176});
        QVERIFY(std::equal(drawn.begin(), drawn.begin() + 0x800, converted.begin()));
        QCOMPARE(converted[0x86F], drawn[0x86F]);
        QCOMPARE(std::count(converted.begin() + 0x800, converted.end(), 0), 127);
    }

    // A framing gives exactly what the picture made by hand gives imported whole:
    // turned and mirrored by Qt, the frame cut out (transparent past the edges).
    void framingMatchesPreparedPicture_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("degrees");  // clockwise
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QRect>("cut");              // null: the whole turned picture
        QTest::addColumn<QStringList>("alsoGiven");  // to both conversions
        QTest::newRow("inside") << QStringList{"--frame", "30,10,40"} << 0 << false
                                << QRect(30, 10, 40, 40) << QStringList{};
        QTest::newRow("past the left and top") << QStringList{"--frame", "-10,-6,50"} << 0 << false
                                               << QRect(-10, -6, 50, 50) << QStringList{};
        QTest::newRow("past the right, grid")
            << QStringList{"--frame", "50,0,64"} << 0 << false << QRect(50, 0, 64, 64)
            << QStringList{"--layout", "grid"};
        QTest::newRow("rotate right")
            << QStringList{"--rotate", "right"} << 90 << false << QRect() << QStringList{};
        QTest::newRow("rotate 180, flip")
            << QStringList{"--rotate", "180", "--flip"} << 180 << true << QRect() << QStringList{};
        QTest::newRow("flip, frame") << QStringList{"--flip", "--frame", "5,5,33"} << 0 << true
                                     << QRect(5, 5, 33, 33) << QStringList{"--palette", "4"};
        QTest::newRow("rotate left, flip, frame, dithered")
            << QStringList{"--rotate", "left", "--flip", "--frame", "20,45,40"} << 270 << true
            << QRect(20, 45, 40, 40) << QStringList{"--dither", "fs"};
    }
    void framingMatchesPreparedPicture() {
        QFETCH(QStringList, options);
        QFETCH(int, degrees);
        QFETCH(bool, mirrored);
        QFETCH(QRect, cut);
        QFETCH(QStringList, alsoGiven);
        qmtest::TempDir dir;
        const QImage source =
            qmpic::ToQImage(qmtest::MakePicture(qmtest::PictureKind::Photo, 90, 60));
        QImage prepared = source.transformed(QTransform().rotate(degrees));
        if (mirrored)
            prepared = prepared.transformed(QTransform().scale(-1, 1));
        if (!cut.isNull())
            prepared = prepared.convertToFormat(QImage::Format_ARGB32).copy(cut);
        QVERIFY(source.save(Q(dir / "source.png"), "PNG"));
        QVERIFY(prepared.save(Q(dir / "prepared.png"), "PNG"));

        const Result framed =
            RunCli(QStringList{"convert", Q(dir / "source.png"), Q(dir / "framed.pat")} + options +
                   alsoGiven);
        QCOMPARE(framed.err, QString());
        QCOMPARE(framed.code, 0);
        QCOMPARE(RunCli(QStringList{"convert", Q(dir / "prepared.png"), Q(dir / "whole.pat")} +
                        alsoGiven)
                     .code,
                 0);
        QVERIFY(qmtest::ReadFile(dir / "framed.pat") == qmtest::ReadFile(dir / "whole.pat"));
    }

    void exportImportRoundTrip() {
        qmtest::TempDir dir;
        const fs::path pat = dir / "p11.pat";
        QCOMPARE(RunCli({"export", Q(savePath_), "P1-1", Q(pat)}).code, 0);
        QCOMPARE(qmtest::ReadFile(pat), qmtest::KnownRecord(1));

        // Into SP4-64 (region 6) of a new file; the source save stays as it is.
        const fs::path out = dir / "out.dat";
        const Result r = RunCli({"import", Q(savePath_), "SP4-64", Q(pat), "--output", Q(out)});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith("imported"));
        QCOMPARE(qmtest::ReadFile(savePath_), save_);
        const Bytes result = qmtest::ReadFile(out);
        QCOMPARE(result.size(), save_.size());
        QCOMPARE(qmtest::GetRecord(result, 315), qmtest::KnownRecord(1));
        QVERIFY(qmtest::ChecksumsValid(result));
        // Nothing else changed but the record and region 6's checksum.
        const std::size_t at = qm::PatternOffset(315), field = qm::kChecksumRegions[5].field;
        for (std::size_t i = 0; i < result.size(); ++i) {
            if ((i >= at && i < at + qm::kPatternRecordSize) || (i >= field && i < field + 4))
                continue;
            if (result[i] != save_[i])
                QFAIL(qPrintable(QString("byte 0x%1 changed").arg(i, 0, 16)));
        }

        // In place, into a player's slot: the file itself is replaced.
        const fs::path copy = CopyOfSave(dir, save_);
        QCOMPARE(RunCli({"import", Q(copy), "p3-2", Q(pat_)}).code, 0);
        const Bytes inPlace = qmtest::ReadFile(copy);
        QCOMPARE(qmtest::GetRecord(inPlace, 17), patRecord_);
        QVERIFY(qmtest::ChecksumsValid(inPlace));
        QVERIFY(qmtest::ZlibCrc(inPlace, 0x11EC4, 30108) != qmtest::ZlibCrc(save_, 0x11EC4, 30108));

        // Exporting that slot again gives the imported file back.
        const fs::path again = dir / "again.pat";
        QCOMPARE(RunCli({"export", Q(copy), "17", Q(again)}).code, 0);
        QCOMPARE(qmtest::ReadFile(again), patRecord_);
    }

    // copy and swap move whole records and store correct checksums; nothing else in
    // the file changes. With --output the save stays as it was.
    void copyAndSwapMoveWholeRecords_data() {
        QTest::addColumn<QStringList>("args");  // after "SAVE"; "@out" is another file
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("said");

        QTest::newRow("copy P1-1 into an empty slot of region 6")
            << QStringList{"copy", "P1-1", "SP4-64"} << 0 << 315
            << "copied P1-1 onto SP4-64 in \"@save\"; checksums updated\n";
        QTest::newRow("copy over a used slot, labels in any case, to another file")
            << QStringList{"copy", "sp1-1", "p3-2", "-o", "@out"} << 60 << 17
            << "copied SP1-1 onto P3-2 in \"@out\"; checksums updated\n";
        QTest::newRow("copy an empty slot: the target is emptied")
            << QStringList{"copy", "P1-2", "G-8", "--no-backup"} << 1 << 59
            << "copied P1-2 onto G-8 in \"@save\"; checksums updated\n";
        QTest::newRow("swap neighbours")
            << QStringList{"swap", "P1-1", "P1-2"} << 0 << 1
            << "swapped P1-1 and P1-2 in \"@save\"; checksums updated\n";
        QTest::newRow("swap by index across regions, to another file")
            << QStringList{"swap", "0", "60", "--output", "@out"} << 0 << 60
            << "swapped P1-1 and SP1-1 in \"@out\"; checksums updated\n";
        QTest::newRow("swap an NPC slot, which no checksum covers, and a player's")
            << QStringList{"swap", "NPC-3", "P4-8", "--no-backup"} << 34 << 31
            << "swapped NPC-3 and P4-8 in \"@save\"; checksums updated\n";
    }
    void copyAndSwapMoveWholeRecords() {
        QFETCH(QStringList, args);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, said);
        qmtest::TempDir dir;
        const fs::path copy = CopyOfSave(dir, save_);
        const fs::path out = dir / "out.dat";
        const bool toOutput = args.contains("@out");
        args.insert(1, Q(copy));
        args.replaceInStrings("@out", Q(out));

        const Result r = RunCli(args);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        QVERIFY2(r.out.startsWith(said.replace("@save", Q(copy)).replace("@out", Q(out))),
                 qPrintable(r.out));
        const Bytes after = qmtest::ReadFile(toOutput ? out : copy);
        if (toOutput)
            QVERIFY(qmtest::ReadFile(copy) == save_);

        Bytes expected = save_;
        qmtest::PutRecord(expected, b, qmtest::GetRecord(save_, a));
        if (args[0] == "swap")
            qmtest::PutRecord(expected, a, qmtest::GetRecord(save_, b));
        QVERIFY(qmtest::ChecksumsValid(after));
        // The checksum fields aside, the file is the save with the records moved.
        for (const qm::ChecksumRegion& region : qm::kChecksumRegions)
            std::copy_n(after.begin() + region.field, 4, expected.begin() + region.field);
        QVERIFY(after == expected);
    }

    // edit: the same flips, turns, shifts and replacements as the editor, in the
    // order given, on one section (numbered as the editor shows them) or on all.
    void editSections_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("section");  // "" for none given: all
        QTest::addColumn<const qmtest::SectionRows*>("expected");
        for (const auto* table : {&qmtest::TransformCases(), &qmtest::ReplaceCases()})
            for (const qmtest::TransformCase& c : *table) {
                QStringList options;
                for (const std::string& o : c.cliOptions)
                    options << QString::fromStdString(o);
                for (const QString section : {"2", ""})
                    QTest::addRow("%s, section %s", c.name, section.isEmpty() ? "all" : "2")
                        << options << section << c.expected;
            }
    }
    void editSections() {
        QFETCH(QStringList, options);
        QFETCH(QString, section);
        QFETCH(const qmtest::SectionRows*, expected);
        const qm::SectionPixels start = qmtest::FromRows(qmtest::kTransformStart);
        qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(2));
        for (int s = 0; s < 4; ++s)
            qm::WriteSection(record, s, start);
        Bytes before = save_;
        qmtest::PutRecord(before, qmtest::kKnownSlot2, record.bytes);
        qmtest::FixChecksums(before);
        qmtest::TempDir dir;
        const fs::path copy = CopyOfSave(dir, before);

        QStringList args{"edit", Q(copy), "SP1-1"};
        if (!section.isEmpty())
            args << "--section" << section;
        const Result r = RunCli(args + options + QStringList{"--no-backup"});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        QVERIFY2(
            r.out.startsWith(QStringLiteral("edited %1 of SP1-1 in \"%2\" (")
                                 .arg(section.isEmpty() ? "all sections" : "section 2", Q(copy))),
            qPrintable(r.out));
        const Bytes after = qmtest::ReadFile(copy);
        QVERIFY(qmtest::ChecksumsValid(after));
        const qm::PatternRecord edited =
            qm::PatternRecord::FromBytes(qmtest::GetRecord(after, qmtest::kKnownSlot2));
        // Item "2" of the editor is the third section in the record.
        for (int s = 0; s < 4; ++s) {
            const bool changed = section.isEmpty() || s == 2;
            const std::string differ = qmtest::RowsDiffer(
                qm::ReadSection(edited, s), changed ? qmtest::FromRows(*expected) : start);
            QVERIFY2(differ.empty(), (std::to_string(s) + ":\n" + differ).c_str());
        }
        // The header and the rest of the file, checksums aside, are as they were.
        Bytes expectedFile = before;
        qmtest::PutRecord(expectedFile, qmtest::kKnownSlot2, edited.bytes);
        for (const qm::ChecksumRegion& region : qm::kChecksumRegions)
            std::copy_n(after.begin() + region.field, 4, expectedFile.begin() + region.field);
        QVERIFY(after == expectedFile);
        QVERIFY(std::equal(edited.bytes.begin() + 0x800, edited.bytes.end(),
                           record.bytes.begin() + 0x800));
    }

    void editRefusals_data() {
        QTest::addColumn<QStringList>("args");  // after "edit SAVE"
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::newRow("no operation")
            << QStringList{"P1-1"} << 2 << "^quiltmark-cli: edit: no operation given";
        QTest::newRow("flip d") << QStringList{"P1-1", "--flip", "d"} << 2
                                << "^quiltmark-cli: edit: --flip takes h or v, not \"d\"\n";
        QTest::newRow("rotate 90") << QStringList{"P1-1", "--rotate", "90"} << 2
                                   << "^quiltmark-cli: edit: --rotate takes right, left or 180";
        QTest::newRow("shift one number") << QStringList{"P1-1", "--shift", "3"} << 2
                                          << "^quiltmark-cli: edit: --shift takes two whole";
        QTest::newRow("replace 16")
            << QStringList{"P1-1", "--flip", "h", "--replace", "3:16"} << 2
            << "^quiltmark-cli: edit: --replace takes two pixel values A:B from 0 to 15, not "
               "\"3:16\"\n";
        QTest::newRow("section 5") << QStringList{"P1-1", "--section", "5", "--flip", "h"} << 2
                                   << "^quiltmark-cli: edit: --section takes 1, 2, 3, 4 or all";
        QTest::newRow("an empty slot") << QStringList{"P1-2", "--replace", "0:3"} << 1
                                       << "^quiltmark-cli: edit: P1-2 is empty: there is no "
                                          "design to edit\n$";
    }
    void editRefusals() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        qmtest::TempDir dir;
        const fs::path copy = CopyOfSave(dir, save_);
        fs::remove_all(backups_);
        const Result r = RunCli(QStringList{"edit", Q(copy)} + args);
        QCOMPARE(r.code, code);
        QVERIFY2(QRegularExpression(err).match(r.err).hasMatch(), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QVERIFY(qmtest::ReadFile(copy) == save_);
        QCOMPARE(FolderEntries(dir.path()), std::set<std::string>{"copy.dat"});
        QVERIFY(!fs::exists(backups_));
    }

    // Nothing is written when the two slots are one, or a slot is unknown.
    void copyAndSwapThatChangeNothing_data() {
        QTest::addColumn<QStringList>("args");  // after "SAVE"; "@out" is another file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        QTest::newRow("copy onto itself")
            << QStringList{"copy", "SP2-40", "sp2-40"} << 0
            << "both slots are SP2-40: nothing to copy; no file written\n"
            << "";
        QTest::newRow("swap with itself, by label and index, to another file")
            << QStringList{"swap", "P1-1", "0", "-o", "@out"} << 0
            << "both slots are P1-1: nothing to swap; no file written\n"
            << "";
        QTest::newRow("copy from an unknown slot")
            << QStringList{"copy", "P5-1", "P1-1"} << 1 << ""
            << "quiltmark-cli: copy: unknown slot \"P5-1\"; a slot is a label from P1-1 to "
               "SP4-64 or an index from 0 to 315\n";
        QTest::newRow("swap with an unknown slot, to another file")
            << QStringList{"swap", "P1-1", "316", "-o", "@out"} << 1 << ""
            << "quiltmark-cli: swap: unknown slot \"316\"; a slot is a label from P1-1 to "
               "SP4-64 or an index from 0 to 315\n";
    }
    void copyAndSwapThatChangeNothing() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        qmtest::TempDir dir;
        const fs::path copy = CopyOfSave(dir, save_);
        args.insert(1, Q(copy));
        args.replaceInStrings("@out", Q(dir / "out.dat"));
        fs::remove_all(backups_);

        const Result r = RunCli(args);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, err);
        QVERIFY(qmtest::ReadFile(copy) == save_);
        QCOMPARE(FolderEntries(dir.path()), std::set<std::string>{"copy.dat"});
        QVERIFY(!fs::exists(backups_));
    }

    void failedImportLeavesTheSaveWhole_data() {
        QTest::addColumn<QStringList>("extra");  // after "import SAVE"
        QTest::addColumn<qint64>("saveSize");    // the synthetic save cut or padded; 0: as is
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("err");

        QTest::newRow("short pat")
            << QStringList{"P1-1", "@short-pat"} << qint64(0) << 0
            << "short.pat\" is 100 bytes long, but a pattern file holds at least 2176 bytes";
        QTest::newRow("missing pat")
            << QStringList{"P1-1", "@dir/none.pat"} << qint64(0) << 0 << "Cannot open";
        QTest::newRow("unknown slot")
            << QStringList{"Q1-1", "@pat"} << qint64(0) << 0 << "unknown slot \"Q1-1\"";
        QTest::newRow("save too short for the checksums")
            << QStringList{"P1-1", "@pat"} << qint64(qm::kMinLoadableSize) << 0
            << "copy.dat\" is 1036832 bytes long, but a save holds at least 2159392 bytes";
        QTest::newRow("save one byte over 64 MiB")
            << QStringList{"P1-1", "@pat"} << qint64((64 << 20) + 1) << 0
            << "copy.dat\" is 67108865 bytes long, but a save that is rewritten holds at most "
               "67108864 bytes (64 MiB)";
        QTest::newRow("output below a file")
            << QStringList{"P1-1", "@pat", "--output", "@blocker/out.dat"} << qint64(0) << 0
            << "Not a directory";
        QTest::newRow("disk full half-way")
            << QStringList{"SP1-1", "@pat"} << qint64(0) << (1 << 20) << "File too large";
        QTest::newRow("disk full half-way, no backup")
            << QStringList{"SP1-1", "@pat", "--no-backup"} << qint64(0) << (1 << 20)
            << "Cannot write to";
    }

    void failedImportLeavesTheSaveWhole() {
        QFETCH(QStringList, extra);
        QFETCH(qint64, saveSize);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, err);
        qmtest::TempDir dir;
        Bytes before = save_;
        if (saveSize != 0)
            before.resize(static_cast<std::size_t>(saveSize), 0);
        const fs::path copy = CopyOfSave(dir, before);
        const auto entries = FolderEntries(dir.path());
        const Result r = RunCli(QStringList{"import", Q(copy)} + Expand(extra),
                                static_cast<rlim_t>(fileSizeLimit));
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith("quiltmark-cli: import: ") && r.err.contains(err),
                 qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), qsizetype(1));
        QVERIFY(qmtest::ReadFile(copy) == before);
        QCOMPARE(FolderEntries(dir.path()), entries);  // no temporary file left behind
    }

    // Imports into different slots of one save, run at the same time, all land: each
    // waits for the save's lock instead of undoing the one before it.
    void concurrentImportsAllLand() {
        qmtest::TempDir dir;
        const fs::path copy = CopyOfSave(dir, save_);
        const QStringList slotLabels{"P1-1", "P2-1", "G-1", "SP1-1"};
        const int slotIndexes[] = {0, 8, 52, 60};
        for (int i = 0; i < slotLabels.size(); ++i)
            qmtest::WriteFile(dir / ("p" + std::to_string(i) + ".pat"),
                              qmtest::KnownRecord(20 + i));
        for (int round = 0; round < 3; ++round) {
            std::vector<std::unique_ptr<QProcess>> running;
            for (int i = 0; i < slotLabels.size(); ++i) {
                running.push_back(std::make_unique<QProcess>());
                running.back()->start(QStringLiteral(QM_CLI_BINARY),
                                      {"import", Q(copy), slotLabels[i],
                                       Q(dir / ("p" + std::to_string(i) + ".pat"))});
            }
            for (auto& p : running) {
                QVERIFY(p->waitForFinished(60000));
                QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            }
            const Bytes after = qmtest::ReadFile(copy);
            for (int i = 0; i < slotLabels.size(); ++i)
                QCOMPARE(qmtest::GetRecord(after, slotIndexes[i]), qmtest::KnownRecord(20 + i));
            QVERIFY(qmtest::ChecksumsValid(after));
            // The next round starts from the original slots again.
            qmtest::WriteFile(copy, save_);
        }
        QCOMPARE(FolderEntries(dir.path()),
                 (std::set<std::string>{"copy.dat", "p0.pat", "p1.pat", "p2.pat", "p3.pat"}));
    }

    // A read-only save is not replaced, even though its folder would allow the
    // rename. Run as an unprivileged user: root may write anything.
    // Refused, it makes no backup either, and prunes none: the backup folder keeps
    // its history however often it is tried.
    void readOnlySaveIsLeftAlone_data() {
        QTest::addColumn<QStringList>("args");  // after the save
        QTest::newRow("import") << QStringList{"import", "@copy", "P1-1", "@pat"};
        QTest::newRow("import --no-backup")
            << QStringList{"import", "@copy", "P1-1", "@pat", "--no-backup"};
        QTest::newRow("checksums --fix") << QStringList{"checksums", "@copy", "--fix"};
        QTest::newRow("swap") << QStringList{"swap", "@copy", "P1-1", "SP1-1"};
        QTest::newRow("edit") << QStringList{"edit", "@copy", "SP1-1", "--flip", "h"};
    }
    void readOnlySaveIsLeftAlone() {
        QFETCH(QStringList, args);
        qmtest::TempDir dir;
        const auto [uid, gid] = qmtest::UnprivilegedIds();
        // A backup folder of the unprivileged user's own, full: one more backup would
        // prune the oldest.
        const fs::path xdg = dir / "xdg";
        const fs::path backups = xdg / "Quiltmark" / "backups";
        fs::create_directories(backups);
        for (int i = 0; i < 20; ++i)
            qmtest::WriteFile(backups / QStringLiteral("copy_2026-01-01_10-00-%1.dat")
                                            .arg(i, 2, 10, QChar(u'0'))
                                            .toStdString(),
                              Bytes(10, static_cast<std::uint8_t>(i)));
        for (const fs::path& p : {xdg, xdg / "Quiltmark", backups})
            QCOMPARE(::chown(p.c_str(), uid, gid), 0);
        for (const std::string& name : FolderEntries(backups))
            QCOMPARE(::chown((backups / name).c_str(), uid, gid), 0);
        const std::set<std::string> history = FolderEntries(backups);
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(Q(xdg)));
        Bytes broken = save_;
        broken[0x1144] ^= 0xFF;  // something for --fix to fix
        const fs::path copy = CopyOfSave(dir, broken);
        const fs::path pat = dir / "in.pat";
        qmtest::WriteFile(pat, patRecord_);
        for (const fs::path& p : {dir.path(), copy, pat})
            QCOMPARE(::chown(p.c_str(), uid, gid), 0);
        ::chmod(copy.c_str(), 0444);
        for (QString& a : args)
            a.replace("@copy", Q(copy)).replace("@pat", Q(pat));

        for (int attempt = 0; attempt < 3; ++attempt) {
            const Result r = RunCli(args, 0, cliCopy_);
            QCOMPARE(r.code, 1);
            QVERIFY2(
                r.err.endsWith(
                    QStringLiteral("Cannot write to \"%1\": Permission denied\n").arg(Q(copy))),
                qPrintable(r.err));
        }
        qputenv("XDG_DATA_HOME", oldXdg);
        QVERIFY(qmtest::ReadFile(copy) == broken);
        QCOMPARE(FolderEntries(dir.path()), (std::set<std::string>{"copy.dat", "in.pat", "xdg"}));
        QCOMPARE(FolderEntries(backups), history);
    }

    // Rewriting a save longer than the checksummed part keeps the bytes past it; a
    // save of exactly 64 MiB is the largest taken.
    void rewritingKeepsBytesPastTheChecksums_data() {
        QTest::addColumn<QString>("command");

        QTest::newRow("import") << "import";
        QTest::newRow("checksums --fix") << "checksums";
    }

    void rewritingKeepsBytesPastTheChecksums() {
        QFETCH(QString, command);
        qmtest::TempDir dir;
        Bytes before = save_;
        before[0x73604] ^= 0x01;  // region 6's first data byte: its checksum breaks
        before.resize(64 << 20, 0);
        for (std::size_t i = qm::kFullSaveSize; i < before.size(); i += 4093)
            before[i] = static_cast<std::uint8_t>(i >> 12);
        before.back() = 0x5A;
        const fs::path copy = CopyOfSave(dir, before);

        const QStringList args = command == "import"
                                     ? QStringList{"import", Q(copy), "G-2", Q(pat_)}
                                     : QStringList{"checksums", Q(copy), "--fix"};
        const Result r = RunCli(args);
        QCOMPARE(r.code, 0);
        const Bytes after = qmtest::ReadFile(copy);
        QCOMPARE(after.size(), before.size());
        QVERIFY(qmtest::ChecksumsValid(after));
        QVERIFY(std::equal(after.begin() + qm::kFullSaveSize, after.end(),
                           before.begin() + qm::kFullSaveSize));
        if (command == "import")
            QCOMPARE(qmtest::GetRecord(after, 53), patRecord_);
    }

    // import and checksums --fix copy the file they replace into the backup folder
    // first, unless --no-backup; a backup that fails stops them.
    void backupBeforeRewriting_data() {
        QTest::addColumn<QStringList>("args");  // "@copy" is the save, "@out" another file
        QTest::addColumn<bool>("outExists");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("backedUp");  // "copy", "out" or "" for none

        QTest::newRow("import") << QStringList{"import", "@copy", "P1-1", "@pat"} << false << 0
                                << "copy";
        QTest::newRow("import --no-backup")
            << QStringList{"import", "@copy", "P1-1", "@pat", "--no-backup"} << false << 0 << "";
        QTest::newRow("import to a new file")
            << QStringList{"import", "@copy", "P1-1", "@pat", "-o", "@out"} << false << 0 << "";
        QTest::newRow("import over another file")
            << QStringList{"import", "@copy", "P1-1", "@pat", "-o", "@out"} << true << 0 << "out";
        QTest::newRow("checksums --fix")
            << QStringList{"checksums", "@copy", "--fix"} << false << 0 << "copy";
        QTest::newRow("checksums --fix --no-backup")
            << QStringList{"checksums", "@copy", "--fix", "--no-backup"} << false << 0 << "";
        QTest::newRow("copy") << QStringList{"copy", "@copy", "P1-1", "SP1-1"} << false << 0
                              << "copy";
        QTest::newRow("swap over another file")
            << QStringList{"swap", "@copy", "P1-1", "P2-1", "-o", "@out"} << true << 0 << "out";
        QTest::newRow("swap --no-backup")
            << QStringList{"swap", "@copy", "P1-1", "P2-1", "--no-backup"} << false << 0 << "";
        QTest::newRow("copy with --output the save's own path: in place")
            << QStringList{"copy", "@copy", "P1-1", "SP1-1", "--output", "@copy"} << false << 0
            << "copy";
        QTest::newRow("backup folder blocked")
            << QStringList{"import", "@copy", "P1-1", "@pat", "@block"} << false << 1 << "";
    }

    void backupBeforeRewriting() {
        QFETCH(QStringList, args);
        QFETCH(bool, outExists);
        QFETCH(int, code);
        QFETCH(QString, backedUp);
        qmtest::TempDir dir;
        Bytes before = save_;
        before[0x1144] ^= 0x01;  // player 1's checksum no longer holds
        const fs::path copy = CopyOfSave(dir, before);
        const fs::path out = dir / "out.dat";
        const Bytes outBefore(3000, 0x77);
        if (outExists)
            qmtest::WriteFile(out, outBefore);
        fs::remove_all(backups_);
        const bool block = args.removeAll("@block") > 0;
        if (block) {
            fs::create_directories(backups_.parent_path());
            qmtest::WriteFile(backups_, Bytes(1, 0));
        }
        args.replaceInStrings("@copy", Q(copy));
        args.replaceInStrings("@out", Q(out));
        args.replaceInStrings("@pat", Q(pat_));

        const Result r = RunCli(args);
        QCOMPARE(r.code, code);
        if (block) {
            fs::remove(backups_);
            // After the warning of the broken checksum.
            const QString error = r.err.section('\n', 1);
            QVERIFY2(error.startsWith(
                         QStringLiteral(
                             "quiltmark-cli: import: Could not back up \"%1\" before saving: ")
                             .arg(Q(copy))),
                     qPrintable(r.err));
            QVERIFY(r.err.endsWith(". Your save was not changed.\n"));
            QVERIFY(qmtest::ReadFile(copy) == before);
            return;
        }
        // Only the commands that change a slot warn of the checksum broken here (see
        // importWarnsOfBadChecksums).
        QVERIFY2(args[0] == "checksums" ? r.err.isEmpty()
                                        : r.err.startsWith("quiltmark-cli: " + args[0] +
                                                           ": warning: the checksum "
                                                           "of player 1 in "),
                 qPrintable(r.err));
        if (args[0] != "checksums")
            QVERIFY2(r.err.endsWith("; the " + args[0] + " goes on and stores correct checksums\n"),
                     qPrintable(r.err));
        const std::set<std::string> made =
            fs::exists(backups_) ? FolderEntries(backups_) : std::set<std::string>{};
        if (backedUp.isEmpty()) {
            QVERIFY(made.empty());
            QVERIFY(!r.out.contains("backup"));
            return;
        }
        QCOMPARE(made.size(), std::size_t(1));
        const fs::path backup = backups_ / *made.begin();
        QVERIFY2(made.begin()->starts_with(backedUp.toStdString() + "_"), made.begin()->c_str());
        QVERIFY(qmtest::ReadFile(backup) == (backedUp == "out" ? outBefore : before));
        QVERIFY2(
            r.out.contains(QStringLiteral("backup of the file before: \"%1\"\n").arg(Q(backup))),
            qPrintable(r.out));
    }

    // No command writes over a file it reads: an output that is the save (or the
    // pattern file, the picture, the design) by its own name or another one, through
    // a symbolic or a hard link, is refused, naming both, and every file stays as it
    // was; no backup is made.
    void outputThatIsAnInputIsRefused_data() {
        QTest::addColumn<QStringList>("args");  // "@save" is a copy of the save in its folder
        QTest::addColumn<QString>("what");      // how the message calls the input
        QTest::addColumn<QString>("input");     // the input's name as given; "" when the same

        QTest::newRow("sheet over the save") << QStringList{"sheet", "@save", "@save"} << "the save"
                                             << "";
        QTest::newRow("sheet over a symbolic link to the save")
            << QStringList{"sheet", "@save", "@dir/soft.png"} << "the save"
            << "@save";
        QTest::newRow("render over the save, named another way")
            << QStringList{"render", "@save", "P1-1", "@dir/./copy.dat"} << "the save"
            << "";
        QTest::newRow("render over a hard link to the pattern file")
            << QStringList{"render", "@dir/in.pat", "@dir/hard.png"} << "the pattern file"
            << "@dir/in.pat";
        QTest::newRow("export over the save")
            << QStringList{"export", "@save", "P1-1", "@save"} << "the save"
            << "";
        QTest::newRow("export over a hard link to the save")
            << QStringList{"export", "@save", "P1-1", "@dir/hard.dat"} << "the save"
            << "@save";
        QTest::newRow("dump into the save's folder, the save named like a pattern")
            << QStringList{"dump", "@dir/P1-1.pat", "@dir"} << "the save"
            << "";
        QTest::newRow("card over the save")
            << QStringList{"card", "@save", "P1-1", "@save"} << "the save"
            << "";
        QTest::newRow("book over a symbolic link to the save")
            << QStringList{"book", "@save", "@dir/soft.png"} << "the save"
            << "@save";
        QTest::newRow("edit with --output a hard link to the save")
            << QStringList{"edit", "@save", "P1-1", "--flip", "h", "--output", "@dir/hard.dat"}
            << "the save"
            << "@save";
        QTest::newRow("convert over the design")
            << QStringList{"convert", "@dir/in.acs", "@dir/in.acs"} << "the design file"
            << "";
        QTest::newRow("convert over the picture")
            << QStringList{"convert", "@dir/in.jpg", "@dir/in.jpg"} << "the picture"
            << "";
        QTest::newRow("import with --output the pattern file")
            << QStringList{"import", "@save", "P1-1", "@dir/in.pat", "-o", "@dir/in.pat"}
            << "the pattern file"
            << "";
        QTest::newRow("copy with --output a hard link to the save")
            << QStringList{"copy", "@save", "SP1-1", "P1-3", "--output", "@dir/hard.dat"}
            << "the save"
            << "@save";
        QTest::newRow("swap with --output a symbolic link to the save")
            << QStringList{"swap", "@save", "P1-1", "P1-2", "-o", "@dir/soft.dat"} << "the save"
            << "@save";
    }
    void outputThatIsAnInputIsRefused() {
        QFETCH(QStringList, args);
        QFETCH(QString, what);
        QFETCH(QString, input);
        qmtest::TempDir dir;
        // The save under the name the row reads it by, the other inputs, and the links.
        const fs::path save = args[1] == "@dir/P1-1.pat" ? dir / "P1-1.pat" : dir / "copy.dat";
        qmtest::WriteFile(save, save_);
        qmtest::WriteFile(dir / "in.pat", patRecord_);
        qmtest::WriteFile(dir / "in.acs", Bytes(600, 0x21));
        fs::copy_file(picture_, dir / "in.jpg");
        const fs::path linked = args[0] == "render" && args.size() == 3 ? dir / "in.pat" : save;
        fs::create_hard_link(linked,
                             dir / (args.last().endsWith(".png") ? "hard.png" : "hard.dat"));
        fs::create_symlink(save, dir / "soft.png");
        fs::create_symlink(save, dir / "soft.dat");
        const auto expand = [&](QString text) {
            return text.replace("@save", Q(save)).replace("@dir", Q(dir.path()));
        };
        args.replaceInStrings("@save", Q(save));
        args.replaceInStrings("@dir", Q(dir.path()));
        std::map<std::string, Bytes> before;
        for (const std::string& name : FolderEntries(dir.path()))
            if (!fs::is_symlink(dir / name))
                before[name] = qmtest::ReadFile(dir / name);
        fs::remove_all(backups_);

        const Result r = RunCli(args);
        QCOMPARE(r.code, 1);
        const QString output = args[0] == "dump" ? Q(save) : args.last();
        const QString expected =
            input.isEmpty() ? QStringLiteral(
                                  "quiltmark-cli: %1: the output \"%2\" is %3 itself; nothing was "
                                  "written\n")
                                  .arg(args[0], output, what)
                            : QStringLiteral(
                                  "quiltmark-cli: %1: the output \"%2\" is %3 \"%4\" under "
                                  "another name (the same file); nothing was written\n")
                                  .arg(args[0], output, what, expand(input));
        QCOMPARE(r.err, expected);
        QCOMPARE(r.out, QString());
        std::map<std::string, Bytes> after;
        for (const std::string& name : FolderEntries(dir.path()))
            if (!fs::is_symlink(dir / name))
                after[name] = qmtest::ReadFile(dir / name);
        QVERIFY(after == before);
        QVERIFY(!fs::exists(backups_) || FolderEntries(backups_).empty());
    }

    // A run whose standard output fails (a full disk) after it changed its files
    // says that the change was made, with an exit status of its own; one that
    // changed nothing fails.
    void reportThatFailsAfterTheChange_data() {
        QTest::addColumn<QStringList>("args");  // "@save" is a copy of the save
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");  // "@save" and "@dir" stand for the paths

        const QString full = ": " + QString::fromLocal8Bit(std::strerror(ENOSPC)) + "\n";
        QTest::newRow("copy in place")
            << QStringList{"copy", "@save", "SP1-1", "P1-3", "--no-backup"} << 3
            << "quiltmark-cli: copy: the change was made (\"@save\" was written), but its report "
               "could not be written to standard output" +
                   full;
        QTest::newRow("checksums --fix")
            << QStringList{"checksums", "@save", "--fix"} << 3
            << "quiltmark-cli: checksums: the change was made (\"@save\" was written), but its "
               "report could not be written to standard output" +
                   full;
        QTest::newRow("export")
            << QStringList{"export", "@save", "P1-1", "@dir/x.pat"} << 3
            << "quiltmark-cli: export: the change was made (\"@dir/x.pat\" was written), but its "
               "report could not be written to standard output" +
                   full;
        QTest::newRow("dump")
            << QStringList{"dump", "@save", "@dir/all"} << 3
            << "quiltmark-cli: dump: the change was made (%1 files were written), but its report "
               "could not be written to standard output" +
                   full;
        QTest::newRow("slots: nothing else to do")
            << QStringList{"slots", "@save"} << 1 << "quiltmark-cli: slots: standard output" + full;
        QTest::newRow("copy onto the same slot: nothing written")
            << QStringList{"copy", "@save", "P1-1", "0"} << 1
            << "quiltmark-cli: copy: standard output" + full;
        QTest::newRow("help") << QStringList{"--help"} << 1
                              << "quiltmark-cli: standard output" + full;
    }
    void reportThatFailsAfterTheChange() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        if (!fs::exists("/dev/full"))
            QSKIP("no /dev/full here");
        qmtest::TempDir dir;
        Bytes before = save_;
        if (args[0] == "checksums")
            before[0x1144] ^= 0x01;  // something for --fix to fix
        const fs::path save = CopyOfSave(dir, before);
        args.replaceInStrings("@save", Q(save));
        args.replaceInStrings("@dir", Q(dir.path()));
        int used = 0;
        for (const qm::PatternSlot& slot : qm::PatternSlotTable)
            used += IsEmptyRecord(qmtest::GetRecord(save_, slot.index)) ? 0 : 1;
        err.replace("@save", Q(save)).replace("@dir", Q(dir.path()));
        if (err.contains("%1"))
            err = err.arg(used);

        QProcess process;
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(QM_CLI_BINARY), args);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), code);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
        if (args[0] == "copy" && code == 3)
            QCOMPARE(qmtest::GetRecord(qmtest::ReadFile(save), 2), qmtest::GetRecord(save_, 60));
        if (args[0] == "checksums")
            QVERIFY(qmtest::ChecksumsValid(qmtest::ReadFile(save)));
    }

    // sheet without the platform plugin it draws with (here Qt is told to look for
    // plugins where there are none) fails in one line of its own, not with Qt's
    // account and an abort.
    void sheetWithoutItsPlatformPlugin() {
        qmtest::TempDir bin, dir;
        const fs::path cli = qmtest::CopyRunnable(QM_CLI_BINARY, bin.path());
        const std::string conf = "[Paths]\nPlugins = /nowhere\n";
        qmtest::WriteFile(bin / "qt.conf", Bytes(conf.begin(), conf.end()));
        QProcess process;
        process.start(Q(cli), {"sheet", Q(savePath_), Q(dir / "sheet.png")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(QRegularExpression("^quiltmark-cli: sheet: the contact sheet needs the fonts of "
                                    "Qt's \"offscreen\" platform, which could not be started"
                                    "(: [^\n]+)?\n$")
                     .match(err)
                     .hasMatch(),
                 qPrintable(err));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(FolderEntries(dir.path()), std::set<std::string>{});
    }

    // Two saves of the same name in different folders, imported into at the same
    // moment: each backup gets a name of its own, and none replaces another.
    void concurrentImportsKeepEveryBackup() {
        qmtest::TempDir dir;
        fs::remove_all(backups_);
        std::vector<fs::path> saves;
        for (const char* folder : {"a", "b"}) {
            fs::create_directory(dir / folder);
            saves.push_back(CopyOfSave(dir, save_));
            fs::rename(saves.back(), dir / folder / "rvforest.dat");
            saves.back() = dir / folder / "rvforest.dat";
        }
        std::set<QString> printed;
        constexpr int kRounds = 8;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> running;
            for (const fs::path& save : saves) {
                running.push_back(std::make_unique<QProcess>());
                running.back()->start(QStringLiteral(QM_CLI_BINARY),
                                      {"import", Q(save), QString::number(round), Q(pat_)});
            }
            for (auto& p : running) {
                QVERIFY(p->waitForFinished(60000));
                QCOMPARE(p->exitCode(), 0);
                const QString out = QString::fromUtf8(p->readAllStandardOutput());
                const qsizetype at = out.indexOf("backup of the file before: ");
                QVERIFY2(at >= 0, qPrintable(out));
                printed.insert(out.mid(at));
            }
        }
        QCOMPARE(printed.size(), std::size_t(2 * kRounds));
        QCOMPARE(FolderEntries(backups_).size(), std::size_t(2 * kRounds));
    }

    void checksumsFindAndFixMismatches() {
        qmtest::TempDir dir;
        Bytes tampered = save_;
        tampered[0x9804 + 30107] ^= 0xFF;              // last data byte of player 2
        tampered[qm::PatternOffset(200) + 5] ^= 0x01;  // a pixel in region 6
        tampered[qm::PatternOffset(40) + 7] ^= 0x01;   // an NPC slot: in no region
        const fs::path copy = CopyOfSave(dir, tampered);

        Result r = RunCli({"checksums", Q(copy)});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err,
                 QString("quiltmark-cli: checksums: 2 of 6 checksums do not match in \"%1\"; "
                         "--fix stores the computed values\n")
                     .arg(Q(copy)));
        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        for (int i = 0; i < 6; ++i) {
            const bool bad = i == 1 || i == 5;
            QVERIFY2(lines[i].endsWith(bad ? "  mismatch" : "  ok"), qPrintable(lines[i]));
        }

        r = RunCli({"checksums", Q(copy), "--json"});
        QCOMPARE(r.code, 1);
        const QJsonArray array = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(array.size(), 6);
        for (int i = 0; i < 6; ++i) {
            const QJsonObject o = array[i].toObject();
            const qm::ChecksumRegion& region = qm::kChecksumRegions[i];
            QCOMPARE(o["region"].toString(), QString(region.name));
            QCOMPARE(o["field"].toInteger(), qint64(region.field));
            QCOMPARE(o["computed"].toInteger(),
                     qint64(qmtest::ZlibCrc(tampered, region.dataStart, region.dataLength)));
            QCOMPARE(o["stored"].toInteger(),
                     qint64(qmtest::ZlibCrc(save_, region.dataStart, region.dataLength)));
            QCOMPARE(o["status"].toString(), QString(i == 1 || i == 5 ? "mismatch" : "ok"));
            QCOMPARE(o["fixed"].toBool(), false);
        }
        QCOMPARE(qmtest::ReadFile(copy), tampered);

        r = RunCli({"checksums", Q(copy), "--fix"});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains("  mismatch, fixed\n"));
        QVERIFY(r.out.endsWith(QString("stored 2 corrected checksums in \"%1\"\n").arg(Q(copy))));
        QVERIFY(r.err.isEmpty());
        Bytes expected = tampered;
        qmtest::FixChecksums(expected);
        QCOMPARE(qmtest::ReadFile(copy), expected);

        r = RunCli({"checksums", Q(copy), "--fix", "--json"});
        QCOMPARE(r.code, 0);
        for (const QJsonValue& v : QJsonDocument::fromJson(r.out.toUtf8()).array())
            QCOMPARE(v.toObject()["status"].toString(), QString("ok"));
    }

    void renderMatchesPaletteColour_data() {
        QTest::addColumn<QString>("source");  // "save" or "pat"
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("scale");

        QTest::newRow("P1-1, own palette, default scale") << "save" << 0 << 0 << 2;
        QTest::newRow("SP1-1, palette 7, scale 3") << "save" << 60 << 7 << 3;
        QTest::newRow("SP1-1, palette 14, scale 1") << "save" << 60 << 14 << 1;
        QTest::newRow("empty slot") << "save" << 315 << 0 << 2;
        QTest::newRow(".pat with gaps and a bad palette") << "pat" << -1 << 0 << 2;
        QTest::newRow(".pat in palette 16") << "pat" << -1 << 16 << 4;
    }

    void renderMatchesPaletteColour() {
        QFETCH(QString, source);
        QFETCH(int, slot);
        QFETCH(int, palette);
        QFETCH(int, scale);
        qmtest::TempDir dir;
        const fs::path png = dir / "out.png";

        Bytes record;
        QStringList args{"render"};
        if (source == "save") {
            record = qmtest::GetRecord(save_, slot);
            args << Q(savePath_) << QString::number(slot);
        } else {
            // Pixel value 0 in places, and a PaletteIndex no palette has.
            record = qmtest::KnownRecord(5);
            record[0] = 0x0F;
            record[0x2FF] = 0xF0;
            record[0x86F] = 20;
            qmtest::WriteFile(dir / "in.pat", record);
            args << Q(dir / "in.pat");
        }
        args << Q(png);
        if (palette != 0)
            args << "--palette" << QString::number(palette);
        if (scale != 2)
            args << "--scale" << QString::number(scale);
        const Result r = RunCli(args);
        QCOMPARE(r.code, 0);

        QImage image;
        QVERIFY(image.load(Q(png), "PNG"));
        QCOMPARE(image.size(), QSize(64 * scale, 64 * scale));
        QVERIFY(!image.hasAlphaChannel());
        const int paletteNumber = palette != 0 ? palette : record[0x86F] + 1;
        for (int section = 0; section < 4; ++section) {
            const int left = (section % 2) * 32 * scale, top = (section / 2) * 32 * scale;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb want =
                        0xFF000000u |
                        qm::PaletteColour(PixelValue(record, section, x, y) - 1, paletteNumber);
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) {
                            const QRgb got =
                                image.pixel(left + x * scale + dx, top + y * scale + dy);
                            if (got != want) {
                                QFAIL(qPrintable(QString("section %1 pixel (%2, %3): %4, not %5")
                                                     .arg(section)
                                                     .arg(x)
                                                     .arg(y)
                                                     .arg(got, 8, 16)
                                                     .arg(want, 8, 16)));
                            }
                        }
                    }
                }
            }
        }
    }

    void lettersShowTheEditorTexts() {
        qmtest::TempDir dir;
        Bytes save = save_;
        const std::size_t at = qm::LetterSlotTable[13].offset;  // P2-4
        PutUnits(save, at + qm::letter::kHeader, u"Hi", qm::letter::kHeaderUnits);
        PutUnits(save, at + qm::letter::kBody, u"A\nB \"q\"", qm::letter::kBodyUnits);
        PutUnits(save, at + qm::letter::kFooter, u"Bye", qm::letter::kFooterUnits);
        PutUnits(save, at + qm::letter::kName, u"Bob", qm::letter::kNameUnits);
        save[at + qm::letter::kNamePosition] = 2;
        save[at + qm::letter::kPaperStyle] = 5;
        save[at + qm::letter::kPresent] = 0xFF;
        save[at + qm::letter::kPresent + 1] = 0xF1;
        const fs::path copy = CopyOfSave(dir, save);

        Result r = RunCli({"letters", Q(copy), "--json"});
        QCOMPARE(r.code, 0);
        const QJsonArray array = QJsonDocument::fromJson(r.out.toUtf8()).array();
        QCOMPARE(array.size(), qm::kLetterSlotCount);
        QCOMPARE(array[0].toObject()["slot"].toString(), QString("P1-1"));
        QCOMPARE(array[39].toObject()["slot"].toString(), QString("P4-10"));
        const QJsonObject letter = array[13].toObject();
        QCOMPARE(letter.keys(), (QStringList{"body", "footer", "header", "name", "namePosition",
                                             "paperStyle", "present", "slot"}));
        QCOMPARE(letter["slot"].toString(), QString("P2-4"));
        QCOMPARE(letter["header"].toString(), QString("Hi"));
        QCOMPARE(letter["body"].toString(), QString("A\r\nB \"q\""));
        QCOMPARE(letter["footer"].toString(), QString("Bye"));
        QCOMPARE(letter["name"].toString(), QString("Bob"));
        QCOMPARE(letter["namePosition"].toString(), QString("2"));
        QCOMPARE(letter["paperStyle"].toString(), QString("05"));
        QCOMPARE(letter["present"].toString(), QString("FFF1"));

        r = RunCli({"letters", Q(copy)});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains("\nP2-4\n"
                                "  header        \"Hi\"\n"
                                "  name          \"Bob\"\n"
                                "  namePosition  2\n"
                                "  body          \"A\"\n"
                                "                \"B \\\"q\\\"\"\n"
                                "  footer        \"Bye\"\n"
                                "  paperStyle    05\n"
                                "  present       FFF1\n"),
                 qPrintable(r.out));
        QCOMPARE(
            r.out.count(QRegularExpression("^P\\d-\\d+$", QRegularExpression::MultilineOption)),
            qsizetype(qm::kLetterSlotCount));
    }

    void dumpWritesEveryNonEmptySlot() {
        qmtest::TempDir dir;
        const fs::path out = dir / "a" / "b";  // created on the way
        const Result r = RunCli({"dump", Q(savePath_), Q(out), "--png"});
        QCOMPARE(r.code, 0);

        std::set<std::string> expected;
        for (const qm::PatternSlot& slot : qm::PatternSlotTable) {
            if (IsEmptyRecord(qmtest::GetRecord(save_, slot.index)))
                continue;
            expected.insert(std::string(slot.label()) + ".pat");
            expected.insert(std::string(slot.label()) + ".png");
        }
        QVERIFY(!expected.count("P1-2.pat") && !expected.count("SP4-64.pat"));
        QCOMPARE(FolderEntries(out), expected);
        const int written = int(expected.size() / 2);
        QCOMPARE(r.out, QString("%1 patterns written to \"%2\" (%3 empty slots skipped)\n")
                            .arg(written)
                            .arg(Q(out))
                            .arg(qm::kSlotCount - written));
        QCOMPARE(qmtest::ReadFile(out / "SP1-1.pat"), qmtest::KnownRecord(2));
        QCOMPARE(qmtest::ReadFile(out / "NPC-20.pat"), qmtest::GetRecord(save_, 51));
        QImage image;
        QVERIFY(image.load(Q(out / "P1-1.png"), "PNG"));
        QCOMPARE(image.size(), QSize(128, 128));
        // One encoder makes all the pictures: later ones must come out as a picture
        // drawn on its own does.
        for (const char* label : {"SP1-1", "NPC-20", "SP4-63"}) {
            const fs::path single = dir / (std::string(label) + ".png");
            QCOMPARE(RunCli({"render", Q(savePath_), label, Q(single)}).code, 0);
            QImage fromDump, alone;
            QVERIFY(fromDump.load(Q(out / (std::string(label) + ".png")), "PNG"));
            QVERIFY(alone.load(Q(single), "PNG"));
            QVERIFY2(fromDump == alone, label);
        }

        // Without --png only the pattern files; existing ones are replaced.
        const fs::path patsOnly = dir / "pats";
        fs::create_directory(patsOnly);
        qmtest::WriteFile(patsOnly / "P1-1.pat", Bytes(5, 0));
        QCOMPARE(RunCli({"dump", Q(savePath_), Q(patsOnly)}).code, 0);
        QCOMPARE(FolderEntries(patsOnly).size(), std::size_t(written));
        QCOMPARE(qmtest::ReadFile(patsOnly / "P1-1.pat"), qmtest::KnownRecord(1));
    }

    // card draws the shared design card, with its chart when asked, at the scale
    // asked; book puts the chosen designs on their pages, on the paper asked.
    void cardIsTheSharedCard_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<int>("scale");
        QTest::newRow("defaults") << QStringList{} << false << 1;
        QTest::newRow("chart at 2x") << QStringList{"--chart", "--scale", "2"} << true << 2;
    }
    void cardIsTheSharedCard() {
        QFETCH(QStringList, options);
        QFETCH(bool, chart);
        QFETCH(int, scale);
        qmtest::TempDir dir;
        const fs::path png = dir / "card.png";
        const Result r = RunCli(QStringList{"card", Q(savePath_), "sp1-1", Q(png)} + options);
        QCOMPARE(r.code, 0);
        QImage card;
        QVERIFY(card.load(Q(png), "PNG"));
        QCOMPARE(r.out, QStringLiteral("design card of SP1-1 written to \"%1\" (%2 x %3)\n")
                            .arg(Q(png))
                            .arg(card.width())
                            .arg(card.height()));
        const QImage drawn = qmpic::DesignCardImage(
            {qm::PatternRecord::FromBytes(qmtest::KnownRecord(2)), QStringLiteral("SP1-1")},
            QGuiApplication::font(), chart, scale);
        QVERIFY(card.convertToFormat(QImage::Format_RGB32) ==
                drawn.convertToFormat(QImage::Format_RGB32));
    }

    void bookHoldsTheChosenDesigns() {
        qmtest::TempDir dir;
        const fs::path pdf = dir / "book.pdf";
        const Result r =
            RunCli({"book", Q(savePath_), Q(pdf), "--slots", "SP1-1, p1-1,0", "--paper", "letter"});
        QCOMPARE(r.code, 0);
        QCOMPARE(
            r.out,
            QStringLiteral("pattern book of 2 designs written to \"%1\" (Letter)\n").arg(Q(pdf)));
        const Bytes bytes = qmtest::ReadFile(pdf);
        const QByteArray text(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<qsizetype>(bytes.size()));
        QVERIFY(text.startsWith("%PDF-"));
        QCOMPARE(text.count("/Type /Page\n"), 3);  // the sheet, then each design
        QCOMPARE(text.count("/MediaBox [0 0 612.000000 792.000000]"), 3);
    }

    // sheet draws the shared contact sheet with the options given: as many tile
    // columns as asked, tiles as large as the scale says, the designs of the save
    // and no empty slot.
    void sheetDrawsTheDesigns_data() {
        QTest::addColumn<QList<int>>("designs");  // the slots left used; {-1}: the synthetic save
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("palette");

        QTest::newRow("synthetic save, defaults")
            << QList<int>{-1} << QStringList{} << 16 << 1 << 0;
        QTest::newRow("three groups, 3 columns at 2x, palette 12")
            << QList<int>{0, 1, 2, 3, 4, 31, 60}
            << QStringList{"--columns", "3", "--scale", "2", "--palette", "12"} << 3 << 2 << 12;
        QTest::newRow("one design, one column at 4x")
            << QList<int>{315} << QStringList{"--columns", "1", "--scale", "4"} << 1 << 4 << 0;
        QTest::newRow("a row filled exactly, 64 columns")
            << QList<int>{52, 53, 54, 55, 56, 57, 58, 59} << QStringList{"--columns=64"} << 64 << 1
            << 0;
        QTest::newRow("no design") << QList<int>{} << QStringList{"--scale", "3"} << 16 << 3 << 0;
    }
    void sheetDrawsTheDesigns() {
        QFETCH(QList<int>, designs);
        QFETCH(QStringList, options);
        QFETCH(int, columns);
        QFETCH(int, scale);
        QFETCH(int, palette);
        qmtest::TempDir dir;
        Bytes save = save_;
        if (designs != QList<int>{-1}) {
            const Bytes empty(qm::kPatternRecordSize, 0);
            for (int slot = 0; slot < qm::kSlotCount; ++slot)
                qmtest::PutRecord(save, slot,
                                  designs.contains(slot) ? qmtest::KnownRecord(slot) : empty);
        }
        const fs::path path = CopyOfSave(dir, save);
        const fs::path png = dir / "sheet.png";
        const Result r = RunCli(QStringList{"sheet", Q(path), Q(png)} + options);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());

        // Tile rows: each group with designs starts a row of its own.
        int count = 0, rows = 0, groups = 0;
        std::map<qm::SlotGroup, int> perGroup;
        for (const qm::PatternSlot& slot : qm::PatternSlotTable)
            if (!IsEmptyRecord(qmtest::GetRecord(save, slot.index)))
                ++perGroup[slot.group];
        for (const auto& [group, n] : perGroup) {
            count += n;
            rows += (n + columns - 1) / columns;
            ++groups;
        }
        QImage sheet;
        QVERIFY(sheet.load(Q(png), "PNG"));
        QCOMPARE(r.out, QStringLiteral("contact sheet of %1 design%2 written to \"%3\" (%4 x %5)\n")
                            .arg(count)
                            .arg(count == 1 ? "" : "s", Q(png))
                            .arg(sheet.width())
                            .arg(sheet.height()));
        const QFont font = QGuiApplication::font();
        const QSize tile = qmpic::LayOutDesignTile(scale, font).size;
        // Margins and headings aside, the sheet is the tiles' rows and columns.
        QVERIFY(sheet.width() >= columns * tile.width() &&
                sheet.width() < (columns + 1) * tile.width());
        QVERIFY(sheet.height() >= rows * tile.height());
        QVERIFY(sheet.height() < rows * tile.height() + (groups + 1) * tile.height());

        qm::SaveWindow window;
        std::copy(save.begin() + qm::kWindowStart, save.begin() + qm::kWindowEnd,
                  window.all().begin());
        const QImage drawn = qmpic::ContactSheet(window, palette, columns, scale, font);
        QVERIFY(sheet.convertToFormat(QImage::Format_RGB32) ==
                drawn.convertToFormat(QImage::Format_RGB32));
    }

    // A picture that is no file fails at once, before the save is locked: another
    // program holding the lock does not make the import wait for it.
    void pictureInputFailsBeforeTheSaveIsLocked() {
        qmtest::TempDir dir;
        const fs::path copy = CopyOfSave(dir, save_);
        const fs::path fifo = dir / "drawing.png";
        qmtest::MakeFifo(fifo);
        const qm::FileHandle held(::open(copy.c_str(), O_RDONLY | O_CLOEXEC));
        QCOMPARE(::flock(held.get(), LOCK_EX), 0);
        const qmtest::FifoRescue rescue(fifo, 20);
        QElapsedTimer timer;
        timer.start();
        const Result r = RunCli({"import", Q(copy), "P1-1", Q(fifo)});
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!rescue.rescued());
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err, QStringLiteral("quiltmark-cli: import: Cannot read \"%1\": it is not a "
                                       "file\n")
                            .arg(Q(fifo)));
        QVERIFY(qmtest::ReadFile(copy) == save_);
    }

    // File names that are not UTF-8 (here Latin-1 "\xe9") reach the file as given,
    // in every argument that names one.
    void fileNamesThatAreNotUtf8_data() {
        QTest::addColumn<QStringList>("args");  // "~" stands for the byte 0xE9
        QTest::addColumn<QString>("made");      // a file the command writes; "" for none
        QTest::newRow("import a .pat")
            << QStringList{"import", "caf~.dat", "P1-1", "pat~.pat"} << "";
        QTest::newRow("import a picture")
            << QStringList{"import", "caf~.dat", "P1-2", "pic~.jpg", "-o", "out~.dat"}
            << "out~.dat";
        QTest::newRow("export") << QStringList{"export", "caf~.dat", "P1-1", "exp~.pat"}
                                << "exp~.pat";
        QTest::newRow("convert beside") << QStringList{"convert", "pic~.jpg"} << "pic~.pat";
        QTest::newRow("render") << QStringList{"render", "pat~.pat", "ren~.png"} << "ren~.png";
        QTest::newRow("checksums --fix") << QStringList{"checksums", "caf~.dat", "--fix"} << "";
        QTest::newRow("dump") << QStringList{"dump", "caf~.dat", "dir~"} << "dir~/P1-1.pat";
    }
    void fileNamesThatAreNotUtf8() {
        QFETCH(QStringList, args);
        QFETCH(QString, made);
        const auto bytes = [](const QString& name) {
            std::string text = name.toStdString();
            std::replace(text.begin(), text.end(), '~', '\xe9');
            return text;
        };
        qmtest::TempDir dir;
        qmtest::WriteFile(dir / bytes("caf~.dat"), save_);
        qmtest::WriteFile(dir / bytes("pat~.pat"), patRecord_);
        fs::copy_file(picture_, dir / bytes("pic~.jpg"));
        std::vector<std::string> raw;
        for (const QString& a : args)
            raw.push_back(bytes(a));
        const Result r = RunCliBytes(raw, dir.path());
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(!r.err.contains("warning"), qPrintable(r.err));
        if (!made.isEmpty())
            QVERIFY2(fs::exists(dir / bytes(made)), qPrintable(r.out));
        if (args[0] == "import" && made.isEmpty()) {
            const Bytes after = qmtest::ReadFile(dir / bytes("caf~.dat"));
            QCOMPARE(qmtest::GetRecord(after, 0), patRecord_);
        }
        // Nothing was made under a name with U+FFFD in place of the byte.
        for (const std::string& name : qmtest::FolderEntries(dir.path()))
            QVERIFY2(name.find("\xEF\xBF\xBD") == std::string::npos, name.c_str());
    }

    // import into a save whose checksums were already wrong says so first, naming
    // the regions, and then goes on.
    void importWarnsOfBadChecksums_data() {
        QTest::addColumn<QList<int>>("broken");  // regions whose data is changed
        QTest::addColumn<bool>("toOutput");      // --output another file
        QTest::addColumn<QString>("warning");    // "" for none
        QTest::newRow("good save") << QList<int>{} << false << "";
        QTest::newRow("player 2") << QList<int>{1} << false
                                  << "the checksum of player 2 in \"@\" does not match the data "
                                     "it protects";
        QTest::newRow("player 1 and region 6, into another file")
            << QList<int>{0, 5} << true
            << "the checksums of player 1 and region 6 in \"@\" do not match the data they "
               "protect";
        QTest::newRow("three regions")
            << QList<int>{0, 3, 4} << false
            << "the checksums of player 1, player 4 and region 5 in \"@\" do not match";
    }
    void importWarnsOfBadChecksums() {
        QFETCH(QList<int>, broken);
        QFETCH(bool, toOutput);
        QFETCH(QString, warning);
        qmtest::TempDir dir;
        Bytes before = save_;
        for (int region : broken)
            before[qm::kChecksumRegions[region].dataEnd() - 1] ^= 0x40;
        const fs::path copy = CopyOfSave(dir, before);
        const fs::path written = toOutput ? dir / "out.dat" : copy;
        QStringList args{"import", Q(copy), "SP1-1", Q(pat_), "--no-backup"};
        if (toOutput)
            args << "-o" << Q(written);
        const Result r = RunCli(args);
        QCOMPARE(r.code, 0);
        if (warning.isEmpty()) {
            QCOMPARE(r.err, QString());
        } else {
            const QString start =
                "quiltmark-cli: import: warning: " + warning.replace("@", Q(copy));
            QVERIFY2(r.err.startsWith(start), qPrintable(r.err));
            QVERIFY2(r.err.endsWith("; the import goes on and stores correct checksums\n"),
                     qPrintable(r.err));
            QCOMPARE(r.err.count('\n'), qsizetype(1));
        }
        QVERIFY(r.out.startsWith("imported "));
        const Bytes after = qmtest::ReadFile(written);
        QVERIFY(qmtest::ChecksumsValid(after));
        QCOMPARE(qmtest::GetRecord(after, 60), patRecord_);
    }

    void convertWritesBesideOrWhereTold() {
        qmtest::TempDir dir;
        Bytes acs(600, 0xEE);
        acs[16] = 5;  // palette number
        acs[18] = 0x12;
        acs[19] = 0x34;
        acs[529] = 0x9A;
        qmtest::WriteFile(dir / "shirt.acs", acs);
        qmtest::WriteFile(dir / "shirt.pat", Bytes(10, 1));  // replaced

        Result r = RunCli({"convert", Q(dir / "shirt.acs")});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, ".PAT file exported to: " + Q(fs::absolute(dir / "shirt.pat")) + "\n");
        const Bytes pat = qmtest::ReadFile(dir / "shirt.pat");
        QCOMPARE(pat.size(), std::size_t(2176));
        for (std::size_t section : {0u, 512u, 1024u, 1536u}) {
            QCOMPARE(pat[section], std::uint8_t(0x12));
            QCOMPARE(pat[section + 1], std::uint8_t(0x34));
            QCOMPARE(pat[section + 511], std::uint8_t(0x9A));
        }
        QCOMPARE(pat[0x86F], std::uint8_t(4));
        QCOMPARE(std::count(pat.begin() + 0x800, pat.end(), 0), std::ptrdiff_t(127));

        // A name given is used as it is, extension and all.
        r = RunCli({"convert", Q(dir / "shirt.acs"), Q(dir / "out.bin")});
        QCOMPARE(r.code, 0);
        QCOMPARE(qmtest::ReadFile(dir / "out.bin"), pat);

        // A failed conversion creates no file.
        qmtest::WriteFile(dir / "tiny.acs", Bytes(100, 0));
        QCOMPARE(RunCli({"convert", Q(dir / "tiny.acs")}).code, 1);
        QVERIFY(!fs::exists(dir / "tiny.pat"));
    }

    // The messages follow the session's language; --json output and the exit
    // statuses are the same in every language.
    void languageChangesOnlyMessages_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("english");  // in the German run's standard error, not
        QTest::addColumn<QString>("german");   // and this instead; empty: no message
        QTest::newRow("slots --json") << QStringList{"slots", "@save", "--json"} << 0 << ""
                                      << "";
        QTest::newRow("letters --json") << QStringList{"letters", "@save", "--json"} << 0 << ""
                                        << "";
        QTest::newRow("checksums --json, mismatched")
            << QStringList{"checksums", "@huge", "--json"} << 1 << ""
            << "";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command"
                                         << "unbekannter Befehl";
        QTest::newRow("too many arguments")
            << QStringList{"slots", "@save", "extra"} << 2 << "too many arguments"
            << "zu viele Argumente";
    }
    void languageChangesOnlyMessages() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, english);
        QFETCH(QString, german);
        args.replaceInStrings("@save", Q(savePath_));
        args.replaceInStrings("@huge", Q(hugeSave_));
        const Result en = RunCli(args);
        qputenv("LANGUAGE", "de");
        const Result de = RunCli(args);
        qputenv("LANGUAGE", "en");
        QCOMPARE(en.code, code);
        QCOMPARE(de.code, code);
        QCOMPARE(de.out, en.out);
        if (german.isEmpty()) {
            QCOMPARE(de.err, en.err);
        } else {
            QVERIFY2(en.err.contains(english), qPrintable(en.err));
            QVERIFY2(de.err.contains(german) && !de.err.contains(english), qPrintable(de.err));
        }
    }
};

// A QGuiApplication: the test draws the contact sheet too, in the same fonts.
QTEST_MAIN(TestCli)
#include "tst_cli.moc"
