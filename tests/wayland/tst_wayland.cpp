// The program as a Wayland client: started on a headless Weston with Qt's
// Wayland platform plugin and a save on its command line, its main window must
// appear on the compositor, and SIGTERM must end it tidily (status 143, working
// copy gone), with nothing said on stderr.
//
// The window is seen from the compositor's side: Weston's debug protocol dumps
// its scene graph, which lists every mapped surface with its role, its client's
// process id and its title. A view exists only once the client has committed a
// buffer to a configured toplevel, so one there means the window is on screen.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "synthsave.h"

namespace {

constexpr const char* kSocket = "wayland-quiltmark-test";

// Runs `condition` until it holds or `ms` milliseconds have passed, letting the
// event loop run between tries.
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

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT

  private slots:
    void startsShowsWindowAndEndsOnSigterm();
};

void TestWayland::startsShowsWindowAndEndsOnSigterm() {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString westonDebug = QStandardPaths::findExecutable(QStringLiteral("weston-debug"));
    if (weston.isEmpty() || westonDebug.isEmpty())
        QSKIP("weston is missing, so the program is not tried on Wayland (Debian package weston)");

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString runtime = tmp.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // The compositor, without outputs of real hardware or a user's weston.ini.
    QProcessEnvironment westonEnv = QProcessEnvironment::systemEnvironment();
    westonEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    westonEnv.remove(QStringLiteral("WAYLAND_DISPLAY"));
    westonEnv.remove(QStringLiteral("DISPLAY"));
    QProcess compositor;
    compositor.setProcessEnvironment(westonEnv);
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--socket=%1").arg(QLatin1String(kSocket)),
                              QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                              QStringLiteral("--use-pixman"), QStringLiteral("--width=1024"),
                              QStringLiteral("--height=768"), QStringLiteral("--debug")});
    auto stopCompositor = qScopeGuard([&compositor] {
        compositor.terminate();
        if (!compositor.waitForFinished(5000))
            compositor.kill();
        compositor.waitForFinished(5000);
    });
    const QString socket = runtime + QLatin1Char('/') + QLatin1String(kSocket);
    QVERIFY2(
        WaitFor(
            [&] { return QFileInfo::exists(socket) || compositor.state() == QProcess::NotRunning; },
            10000) &&
            compositor.state() == QProcess::Running,
        qPrintable(QStringLiteral("weston did not start: ") + Output(compositor)));

    // A copy of the program in a folder of its own, so that its working copy
    // goes beside it there, and a save to open.
    const QString program = tmp.filePath(QStringLiteral("quiltmark"));
    QVERIFY(QFile::copy(QStringLiteral(QM_UI_BINARY), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qmtest::WriteFile(tmp.filePath(QStringLiteral("rvforest.dat")).toStdString(),
                      qmtest::MakeSyntheticSave());
    const QString workingCopy = tmp.filePath(QStringLiteral("save.tmp"));

    QProcessEnvironment env = westonEnv;
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kSocket));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Settings, backups and caches stay in the test's folder.
    const QString home = tmp.filePath(QStringLiteral("home"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    QProcess quiltmark;
    quiltmark.setProcessEnvironment(env);
    quiltmark.setWorkingDirectory(tmp.path());
    quiltmark.start(program, {QStringLiteral("rvforest.dat")});
    QVERIFY2(quiltmark.waitForStarted(10000), qPrintable(quiltmark.errorString()));
    auto stopProgram = qScopeGuard([&quiltmark] {
        if (quiltmark.state() != QProcess::NotRunning) {
            quiltmark.kill();
            quiltmark.waitForFinished(5000);
        }
    });

    // The main window, as the compositor sees it.
    QProcessEnvironment debugEnv = env;
    QString scene, seen;
    const QString ours = QStringLiteral("PID %1,").arg(quiltmark.processId());
    auto windowShown = [&] {
        QProcess dump;
        dump.setProcessEnvironment(debugEnv);
        dump.start(westonDebug, {QStringLiteral("scene-graph")});
        dump.waitForFinished(5000);
        scene = QString::fromLocal8Bit(dump.readAllStandardOutput());
        const QStringList lines = scene.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (line.contains(QLatin1String("role xdg_toplevel")) && line.contains(ours) &&
                line.contains(QLatin1String("'Quiltmark'"))) {
                seen = line.trimmed();
                return true;
            }
        return quiltmark.state() == QProcess::NotRunning;
    };
    QVERIFY2(WaitFor(windowShown, 20000) && quiltmark.state() == QProcess::Running,
             qPrintable(QStringLiteral("no main window on the compositor; program said: ") +
                        Output(quiltmark) + QStringLiteral("\nscene graph:\n") + scene));
    qInfo("on the compositor: %s", qPrintable(seen));
    QVERIFY(QFileInfo::exists(workingCopy));

    // SIGTERM, as a session that ends sends it.
    ::kill(static_cast<pid_t>(quiltmark.processId()), SIGTERM);
    QVERIFY2(quiltmark.waitForFinished(10000), "the program did not end on SIGTERM");
    const QString errors = QString::fromLocal8Bit(quiltmark.readAllStandardError());
    QCOMPARE(quiltmark.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quiltmark.exitCode(), 128 + SIGTERM);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY2(!QFileInfo::exists(workingCopy), "the working copy was left behind");
    QVERIFY2(compositor.state() == QProcess::Running, qPrintable(Output(compositor)));
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
