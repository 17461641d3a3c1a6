// The program as a Wayland client, on a headless Weston through Qt's Wayland
// platform plugin.
//
// Windows are seen from the compositor's side: Weston's debug protocol dumps its
// scene graph, which lists every mapped surface with its role, its client's
// process id, its title and its place. A view exists only once the client has
// committed a buffer to a configured surface, so one there is on screen.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>

#include "synthsave.h"

namespace {

constexpr const char* kSocket = "wayland-quiltmark-test";

// Runs `condition` until it holds or `ms` milliseconds have passed.
bool WaitFor(const std::function<bool()>& condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(100);
    }
    return true;
}

QString Output(QProcess& process) {
    return QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
}

struct View {
    QString role;  // "xdg_toplevel", "xdg_popup"
    qint64 pid = 0;
    QString title;  // empty for a pop-up
    QPoint at;
};

// A headless Weston in a runtime folder of its own, and the environment for
// its clients.
class Compositor {
  public:
    // Empty when it runs, else why not.
    QString start(const QString& weston, const QString& westonDebug) {
        westonDebug_ = westonDebug;
        if (!tmp_.isValid())
            return QStringLiteral("no temporary folder");
        const QString runtime = tmp_.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        env_.remove(QStringLiteral("DISPLAY"));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Not a user's weston.ini, nor their outputs; --debug for the scene graph.
        weston_.setProcessEnvironment(env_);
        weston_.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                               QStringLiteral("--socket=%1").arg(QLatin1String(kSocket)),
                               QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                               QStringLiteral("--use-pixman"), QStringLiteral("--width=1024"),
                               QStringLiteral("--height=768"), QStringLiteral("--debug")});
        if (!weston_.waitForStarted(10000))
            return QStringLiteral("weston did not start: ") + weston_.errorString();
        const QString socket = runtime + QLatin1Char('/') + QLatin1String(kSocket);
        WaitFor([&] { return QFileInfo::exists(socket) || !running(); }, 10000);
        if (!running() || !QFileInfo::exists(socket))
            return QStringLiteral("weston did not start: ") + Output(weston_);
        env_.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kSocket));
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // Settings, backups and caches of the clients stay in the test's folder.
        const QString home = tmp_.filePath(QStringLiteral("home"));
        env_.insert(QStringLiteral("HOME"), home);
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env_.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env_.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        return {};
    }
    ~Compositor() {
        weston_.terminate();
        if (!weston_.waitForFinished(5000))
            weston_.kill();
        weston_.waitForFinished(5000);
    }

    bool running() const { return weston_.state() == QProcess::Running; }
    QString output() { return Output(weston_); }
    const QProcessEnvironment& clientEnvironment() const { return env_; }
    QString filePath(const QString& name) const { return tmp_.filePath(name); }

    // The views of the clients' windows, and the dump they come from.
    QList<View> views(QString* dump = nullptr) {
        QProcess debug;
        debug.setProcessEnvironment(env_);
        debug.start(westonDebug_, {QStringLiteral("scene-graph")});
        debug.waitForFinished(5000);
        const QString scene = QString::fromLocal8Bit(debug.readAllStandardOutput());
        if (dump)
            *dump = scene;
        // View 1 (role xdg_toplevel, PID 42, surface ID 13, top-level window
        // 'Quiltmark' of org.quiltmark.Quiltmark, 0x...):
        //     position: (559, 268) -> (887, 490)
        static const QRegularExpression view(QStringLiteral(
            R"(View \d+ \(role (\w+), PID (\d+),[^\n]*?(?:'([^'\n]*)')?[^'\n]*\n\s*position: \((-?\d+), (-?\d+)\))"));
        QList<View> found;
        for (auto it = view.globalMatch(scene); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found.append({m.captured(1), m.captured(2).toLongLong(), m.captured(3),
                          QPoint(m.captured(4).toInt(), m.captured(5).toInt())});
        }
        return found;
    }

  private:
    QTemporaryDir tmp_;
    QString westonDebug_;
    QProcessEnvironment env_;
    QProcess weston_;
};

std::optional<View> Find(const QList<View>& views, qint64 pid, const QString& role,
                         const QString& title = {}) {
    for (const View& v : views)
        if (v.pid == pid && v.role == role && (title.isEmpty() || v.title == title))
            return v;
    return std::nullopt;
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void startsShowsWindowAndEndsOnSigterm();
    void garmentPopUpBesideMainWindow();

  private:
    std::unique_ptr<Compositor> compositor_;
};

void TestWayland::init() {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString westonDebug = QStandardPaths::findExecutable(QStringLiteral("weston-debug"));
    if (weston.isEmpty() || westonDebug.isEmpty())
        QSKIP("weston is missing, so the program is not tried on Wayland (Debian package weston)");
    compositor_ = std::make_unique<Compositor>();
    const QString failed = compositor_->start(weston, westonDebug);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

// Started with a save, the program shows its main window; SIGTERM ends it with
// 143 and deletes its working copy; nothing is said on stderr.
void TestWayland::startsShowsWindowAndEndsOnSigterm() {
    Compositor& c = *compositor_;
    // A copy of the program in a folder of its own, so that its working copy
    // goes beside it there.
    const QString program = c.filePath(QStringLiteral("quiltmark"));
    QVERIFY(QFile::copy(QStringLiteral(QM_UI_BINARY), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qmtest::WriteFile(c.filePath(QStringLiteral("rvforest.dat")).toStdString(),
                      qmtest::MakeSyntheticSave());
    const QString workingCopy = c.filePath(QStringLiteral("save.tmp"));

    QProcess quiltmark;
    quiltmark.setProcessEnvironment(c.clientEnvironment());
    quiltmark.setWorkingDirectory(c.filePath({}));
    quiltmark.start(program, {QStringLiteral("rvforest.dat")});
    QVERIFY2(quiltmark.waitForStarted(10000), qPrintable(quiltmark.errorString()));
    auto stop = qScopeGuard([&quiltmark] {
        quiltmark.kill();
        quiltmark.waitForFinished(5000);
    });

    QString scene;
    const qint64 pid = quiltmark.processId();
    QVERIFY2(WaitFor(
                 [&] {
                     return Find(c.views(&scene), pid, QStringLiteral("xdg_toplevel"),
                                 QStringLiteral("rvforest.dat \u2014 Quiltmark")) ||
                            quiltmark.state() == QProcess::NotRunning;
                 },
                 20000) &&
                 quiltmark.state() == QProcess::Running,
             qPrintable(QStringLiteral("no main window on the compositor; the program said: ") +
                        Output(quiltmark) + QStringLiteral("\nscene graph:\n") + scene));
    QVERIFY(QFileInfo::exists(workingCopy));

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QVERIFY2(quiltmark.waitForFinished(10000), "the program did not end on SIGTERM");
    const QString errors = QString::fromLocal8Bit(quiltmark.readAllStandardError());
    QCOMPARE(quiltmark.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quiltmark.exitCode(), 128 + SIGTERM);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY2(!QFileInfo::exists(workingCopy), "the working copy was left behind");
    QVERIFY2(c.running(), qPrintable(c.output()));
}

// A compositor places top-level windows where it likes; the garment pop-up is a
// pop-up of the main window, at its offset from the main window's corner, also
// when it moves on to another section while shown.
void TestWayland::garmentPopUpBesideMainWindow() {
    Compositor& c = *compositor_;
    QProcess client;
    client.setProcessEnvironment(c.clientEnvironment());
    client.start(QStringLiteral(QM_POPUP_CLIENT), {});
    QVERIFY2(client.waitForStarted(10000), qPrintable(client.errorString()));
    auto stop = qScopeGuard([&client] {
        client.closeWriteChannel();
        if (!client.waitForFinished(5000))
            client.kill();
    });
    const qint64 pid = client.processId();
    QString scene;
    std::optional<View> main;
    QVERIFY2(WaitFor(
                 [&] {
                     main = Find(c.views(&scene), pid, QStringLiteral("xdg_toplevel"),
                                 QStringLiteral("save.dat \u2014 Quiltmark"));
                     return main || client.state() == QProcess::NotRunning;
                 },
                 20000) &&
                 main,
             qPrintable(Output(client) + scene));

    const struct {
        int section;
        QPoint offset;  // of the pop-up's corner from the main window's
    } cases[] = {{0, {-18, -60}}, {3, {70, 12}}, {2, {-18, 12}}};
    for (const auto& k : cases) {
        client.write(QByteArray::number(k.section) + '\n');
        std::optional<View> popup;
        QVERIFY2(WaitFor(
                     [&] {
                         const QList<View> views = c.views(&scene);
                         popup = Find(views, pid, QStringLiteral("xdg_popup"));
                         return popup && popup->at - main->at == k.offset;
                     },
                     10000),
                 qPrintable(QStringLiteral("section %1: ").arg(k.section) + scene));
    }
    client.closeWriteChannel();
    QVERIFY(client.waitForFinished(10000));
    QCOMPARE(client.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(client.readAllStandardError());
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
