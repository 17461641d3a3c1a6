// SIGTERM, SIGINT and SIGHUP end the event loop, nested ones too, with 128 plus
// the signal's number; a signal ignored by the starter stays ignored. The
// program itself ends as tidily when the signal comes during its start-up.

#include <signal.h>

#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>

#include "app/endsignals.h"
#include "synthsave.h"

namespace {

void (*HandlerOf(int signal))(int) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

}  // namespace

class TestEndSignals : public QObject {
    Q_OBJECT

  private slots:
    void endsEveryLoop_data();
    void endsEveryLoop();
    void ignoredStaysIgnored();
    void duringStartupQuestion();
};

void TestEndSignals::endsEveryLoop_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("nested");  // raised inside a modal dialog's own loop
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGHUP inside a nested loop") << int(SIGHUP) << true;
}

void TestEndSignals::endsEveryLoop() {
    QFETCH(int, signal);
    QFETCH(bool, nested);
    int innerResult = 0;
    {
        EndOnSignals ends;
        QTimer::singleShot(0, [&] {
            if (!nested) {
                std::raise(signal);
                return;
            }
            QEventLoop inner;
            QTimer::singleShot(0, [signal] { std::raise(signal); });
            innerResult = inner.exec();
        });
        // A loop the signal failed to end ends here, with another status.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
        QCOMPARE(QCoreApplication::exec(), 128 + signal);
        QCOMPARE(ends.exitStatus(), 128 + signal);
        if (nested)
            QCOMPARE(innerResult, 128 + signal);
        QVERIFY(HandlerOf(signal) != SIG_DFL);
    }
    // Gone with the object: the default action again.
    QVERIFY(HandlerOf(signal) == SIG_DFL);
}

void TestEndSignals::ignoredStaysIgnored() {
    std::signal(SIGINT, SIG_IGN);
    {
        EndOnSignals ends;
        QVERIFY(HandlerOf(SIGINT) == SIG_IGN);
        QTimer::singleShot(0, [] { std::raise(SIGINT); });
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
        QCOMPARE(ends.exitStatus(), 0);
    }
    QVERIFY(HandlerOf(SIGINT) == SIG_IGN);
    std::signal(SIGINT, SIG_DFL);
}

// A session that logs out while the start-up's first message is open (here the
// warning about a save's checksums): the program ends with the signal's status
// and its working copy goes, as after closing the window.
void TestEndSignals::duringStartupQuestion() {
    namespace fs = std::filesystem;
    const qmtest::TempDir dir;
    // A copy of the program in a folder of its own keeps its working copy there.
    const fs::path program = dir / "quiltmark";
    fs::copy_file(QM_UI_BINARY, program);
    qmtest::Bytes save = qmtest::MakeSyntheticSave();
    save[0x2000] ^= 0xFF;  // in the first player's checksummed data
    QVERIFY(!qmtest::ChecksumsValid(save));
    qmtest::WriteFile(dir / "damaged.dat", save);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), QString::fromStdString(dir.path().string()));
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString(program.string()),
                  {QString::fromStdString((dir / "damaged.dat").string())});
    QVERIFY(process.waitForStarted());
    // The working copy is made after the handlers are in place, and the warning
    // keeps the start-up waiting until someone answers it, which no one does.
    const fs::path workingCopy = dir / "save.tmp";
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(workingCopy), 10000);
    QTest::qWait(200);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + SIGTERM);
    QVERIFY(!fs::exists(workingCopy));
}

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
